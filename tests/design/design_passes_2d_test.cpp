// The choice of sections by the 2D design passes, with scripted unity
// values, and the adjusted-beams block they write.
#include "design/design_passes_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../engine2d/beam_evaluation_fixture.h"
#include "design/adjusted_beams_report_2d.h"
#include "engine2d/frame_generators.h"
#include "model/design_list_entry.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::design_passes_2d_test {
namespace {

// Tests how a beam's section is chosen from a design list, and what the design runs leave in the
// job, the log and the report file. Entry rows pass through OneBeamJob into a Job, which goes
// either straight to ChooseDesignSection2D or into a ScriptedRun. ScriptedRun puts lambdas in
// place of the unity check and the recalculation: a test scripts the unity values first, then
// calls DesignSections2D or OptimiseSections2D, and finally reads back the section, the recorded
// final-pass flags and the file. The report settings are shared by the whole process, so the tests
// that compare file lines hold a PlainReport while they run.
struct Entry {
  // The text is not owned: it must outlive both the Entry and the call to OneBeamJob, which copies
  // it into the job's strings.
  const char* name;
  double area, modulus;
  bool active = true;
};

// One prismatic, changeable beam whose section is entry `start` of `list`.
Job OneBeamJob(const std::vector<Entry>& list, std::size_t start, bool smaller = true) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2);
  Job job = f.Build();
  // Indexed by beam number, so element 0 is a filler and element 1 is the beam. PropertyRows and
  // Descriptions below count from 0 instead, so the same beam sits there at index 0.
  job.BeamProps.DesignChangeable = {false, true};
  TOntwerpOptie& d = job.DesignOption;
  d.SwitchedOn = true;
  d.SmallerBeamsToo = smaller;
  d.DesignListCount = static_cast<std::int32_t>(list.size());
  // The three lists start with a filler at index 0, so that entry numbers count from 1 and entry k
  // of `list` lands at index k. DesignListCount leaves the filler out.
  d.DesignListNames = {""};
  d.DesignListProps2D = {{}};
  d.DesignListActive = {false};
  for (const Entry& e : list) {
    d.DesignListNames.push_back(e.name);
    // The second value, ten times the area, is the inertia, so an area of 2.0 gives 20.0 in PropVj
    // once that entry is chosen. The modulus is given twice because above and under are equal
    // here.
    d.DesignListProps2D.push_back({e.area, e.area * 10, e.modulus, e.modulus, 1.1, e.area * 2});
    d.DesignListActive.push_back(e.active);
  }
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  // The beam's current values must match entry `start`, since the choice looks for the next entry
  // up or down from what the beam has now.
  row[PropVi] = list[start - 1].area;
  row[PropModulusAbove] = row[PropModulusUnder] = list[start - 1].modulus;
  job.BeamProps.Descriptions = {list[start - 1].name, ""};
  return job;
}

// The opposite orders make the two criteria point to different neighbours: from C, a larger area
// leads to D while a larger modulus leads to B.
const std::vector<Entry> Five = {
    {"A", 1.0, 50.0}, {"B", 2.0, 40.0}, {"C", 3.0, 30.0}, {"D", 4.0, 20.0}, {"E", 5.0, 10.0}};

// A unity above 1 asks for the next larger value and one of 0.97 or less for the next smaller,
// with 0.98 still left alone. Code 3 compares moduli, codes 0 and 1 compare areas. From C (area 3,
// modulus 30), unity 1.01 with code 3 gives B (40), with code 1 it gives D (area 4), and unity
// 0.97 with code 3 gives D (20).
TEST(DesignPasses2D, OneChoiceByUnityAndCode) {
  struct Case {
    const char* what;
    std::vector<Entry> list;
    std::size_t start;
    bool smaller;
    double unity;
    int code;
    const char* expected;  // "" = no change
  };
  // Areas rise along the list, moduli fall: the code tells which was used.
  const std::vector<Case> cases = {
      {"exactly 1 keeps", Five, 3, true, 1.0, 3, ""},
      {"0.98 is not reduced", Five, 3, true, 0.98, 3, ""},
      {"0.97 reduces by modulus", Five, 3, true, 0.97, 3, "D"},
      {"0.97 without smaller beams", Five, 3, false, 0.97, 3, ""},
      {"enlarged by modulus", Five, 3, true, 1.01, 3, "B"},
      {"enlarged by area (code 1)", Five, 3, true, 1.01, 1, "D"},
      {"code 0 counts as 2: area", Five, 3, true, 1.01, 0, "D"},
      {"strongest modulus already", Five, 1, true, 1.5, 3, ""},
      {"equal values: lower entry", {{"A", 1, 10}, {"B", 2, 20}, {"C", 2, 30}, {"D", 2, 30}}, 2,
       true, 1.2, 3, "C"},
      {"inactive skipped", {{"A", 1, 10}, {"B", 2, 20}, {"C", 3, 30, false}, {"D", 4, 40}}, 2,
       true, 1.2, 3, "D"},
      {"all inactive", {{"A", 1, 10, false}, {"B", 2, 20, false}}, 1, true, 1.2, 3, ""},
      {"an entry of 0 is never chosen", {{"A", 0, 0}, {"B", 2, 20}}, 2, true, 0.5, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh job and run for each case, because a choice overwrites the beam's row and marks it
    // as adjusted.
    Job job = OneBeamJob(c.list, c.start, c.smaller);
    TDesignRun2D run;
    StartDesignRun2D(job, run, false);
    const bool chosen = ChooseDesignSection2D(job, run, 1, {c.unity, c.code});
    // An empty expected name stands for no change, so the returned flag must be false exactly for
    // those cases, and the AdjustedBeam mark must agree with it.
    EXPECT_EQ(chosen, *c.expected != '\0');
    EXPECT_EQ(job.BeamProps.AdjustedBeam[1], chosen);
    if (chosen) {
      EXPECT_EQ(job.BeamProps.Descriptions[0], c.expected);
    }
  }
}

// An IPE 300 of 6 m under 20 kN/m, Eurocode 3, laterally restrained: at
// mid-span M / (Wpl fy) = 90e6 / (628.4e3 x 235) = 0.60946 by bending
// (code 3). The last place is made pure compression (code 2, far smaller):
// the bending place governs, so the choice goes by modulus.
TEST(DesignPasses2D, TheGoverningPlaceChoosesTheCode) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 53.81e-4, 8356e-8, 0.0, 0.3, 0.0});
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, 20.0, 20.0, 270.0);
  Job job = f.Build();
  job.SelfWeight = false;
  job.StressCalculation = true;
  job.ElasticStressCheck = false;
  PropertyRow& r = job.BeamProps.PropertyRows[0];
  // The row holds the elastic modulus. Multiplied by the ratio on the next line it gives the
  // plastic one: 557.1e-6 x 628.4 / 557.1 = 628.4e-6 m3, the value used in the expected unity.
  r[PropModulusAbove] = r[PropModulusUnder] = 557.1e-6;
  r[PropMaxTension] = 235.0, r[PropMaxCompression] = -235.0, r[PropWpWe] = 628.4 / 557.1;
  TStEig& p = job.BeamProps;
  p.EC3SectionTypeFlags.IOrH = {true};
  p.EC3StrongAxisFlags.IOrH = {true};
  TEC3SectionDimensions& d = p.EC3SectionDimensions;
  d.IWidth = {150}, d.IHeight = {300}, d.IWebThickness = {7.1}, d.IFlangeThickness = {10.7};
  d.IRootRadius = {15};
  job.Buckling2D.BucklingRatioIn = {1.0};
  job.Buckling2D.BucklingRatioOut = {0.0};
  job.Buckling2D.BucklingRatioByProgram = {false};
  BeamEvaluationRun run(job);
  ASSERT_TRUE(run.Calculate());
  // Fills the distributions along the beam, so it has to come before the state is handed to the
  // evaluator.
  run.Base(1);
  BeamUnityEvaluator2D evaluator;
  evaluator.State = run.s;
  TBeamEvaluation2D& s = evaluator.State;
  const std::size_t last = static_cast<std::size_t>(s.DivisionCount);
  // 10 kN of compression on 5381 mm2 at 235 N/mm2 (1264.5 kN) is a unity of about 0.008 before
  // buckling, against 0.609 at mid-span. If the last place visited won instead of the largest, the
  // code would come out as 2.
  s.DistributionN[last] = -10.0, s.DistributionV[last] = 0.0, s.DistributionM[last] = 0.0;
  const TBeamUnity2D u = evaluator.UnityCheckAlongBeam2D(run.job(), 1);
  EXPECT_NEAR(u.Unity, 90e6 / (628.4e3 * 235.0), 1e-4);
  EXPECT_EQ(u.Code, 3);
}

// The expected caps are one and a half times the number of entries, with halves going to the even
// neighbour: 3 gives 4.5 and so 4, 5 gives 7.5 and so 8, 7 gives 10.5 and so 10. The limit holds
// the cap down (4 entries give 6, held at 5), but not below the number of entries: 5 entries with
// limit 2 stay at 5.
TEST(DesignPasses2D, ReductionCapRoundsHalvesToEven) {
  struct Case {
    std::int32_t entries, limit, cap;
  };
  for (const Case c : {Case{3, 1000, 4}, Case{5, 1000, 8}, Case{5, 2, 5}, Case{1, 1000, 2},
                       Case{7, 1000, 10}, Case{4, 5, 5}})
    EXPECT_EQ(DesignReductionCap(c.entries, c.limit), c.cap) << c.entries << " " << c.limit;
}

TEST(DesignPasses2D, ChosenEntryBringsItsShapeAndRatio) {
  Job job = OneBeamJob(Five, 3);
  TDesignListEC3Data& ec3 = job.DesignOption.DesignListEC3Data;
  // Six elements for five entries, as index 0 is the filler here too.
  ec3.IOrH.assign(6, false);
  ec3.IOrH[2] = true;  // entry B
  ec3.StrongIOrH.assign(6, true);
  ec3.IHeight.assign(6, 0.0);
  ec3.IHeight[2] = 270.0;
  TEC3SectionTypeFlags& t = job.BeamProps.EC3SectionTypeFlags;
  // The beam starts with another shape, to show that a chosen entry's type replaces the old flag
  // rather than being added to it.
  t.RectangularHollow = {true};
  job.DesignOption.DesignListProps2D[2].WpWe = 1.13;
  job.DesignOption.DesignListProps2D[2].InertiaOutOfPlane = 7.5;
  TDesignRun2D run;
  StartDesignRun2D(job, run, false);
  // The beam is at C with modulus 30, so an enlargement by modulus lands on B, the entry that was
  // given a shape, a height and its own ratios above.
  ASSERT_TRUE(ChooseDesignSection2D(job, run, 1, {1.2, 3}));
  const PropertyRow& row = job.BeamProps.PropertyRows[0];
  EXPECT_EQ(row[PropVi], 2.0);
  EXPECT_EQ(row[PropVj], 20.0);
  EXPECT_EQ(row[PropModulusAbove], 40.0);
  EXPECT_EQ(row[PropWpWe], 1.13);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[0], 7.5);
  EXPECT_TRUE(t.IOrH[0]);
  EXPECT_FALSE(t.RectangularHollow[0]);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IHeight[0], 270.0);
  // An entry without a type leaves the beam's as it was.
  ASSERT_TRUE(ChooseDesignSection2D(job, run, 1, {1.2, 3}));
  // From B (40) the next larger modulus is A (50). No type flag is set for A, so the flag brought
  // by B must survive.
  EXPECT_EQ(job.BeamProps.Descriptions[0], "A");
  EXPECT_TRUE(t.IOrH[0]);
}

// A scripted run: the unity of the beam's current section, and the
// recalculations recorded.
struct ScriptedRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string file;
  std::map<std::string, double> unity;
  std::vector<bool> recalculations;  // their final-pass flags
  int failAt = 0;                    // the recalculation that fails (1-based)
  int stopAfter = 0;                 // the user stops after this recalculation
  DesignPassSteps2D steps;

  ScriptedRun(Job j, const std::string& name) : job(std::move(j)) {
    file = ::testing::TempDir() + name;
    // Creates the file empty, so that lines left by an earlier run under the same name cannot
    // reach the comparison.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
    steps.Unity = [this](Job& jb, ProgramState&, UserInterface&, std::int32_t) {
      const auto it = unity.find(jb.BeamProps.Descriptions[0]);
      // A section without a scripted unity gets exactly 1.0, which neither enlarges nor reduces
      // it, so the run settles there. The code is fixed at 3, so the choice goes by modulus.
      return TBeamUnity2D{it == unity.end() ? 1.0 : it->second, 3};
    };
    steps.Recalculate = [this](Job&, ProgramState&, UserInterface& u, std::string&, bool& failed,
                               bool finalPass) {
      // Recorded before the failure and stop tests, so a failing call counts too and `n` is its
      // 1-based number. With failAt and stopAfter left at 0 neither test can match.
      recalculations.push_back(finalPass);
      const int n = static_cast<int>(recalculations.size());
      if (n == failAt) {
        u.Show(MessageKind::Error, 2002, "the frame is unstable");
        failed = true;
      }
      if (n == stopAfter) ui.stopRequested = true;
    };
    steps.Stages.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&,
                                         const std::string&) { ++shown; };
  }
  int shown = 0;

  // Opened in binary, so a carriage return stays at the end of each line and is taken off here. A
  // final line break adds no empty last element.
  std::vector<std::string> Lines() const {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
};

// Sets plain text and fixed notation for one scope and restores the earlier settings at its end,
// even when an ASSERT leaves the test early. A test may change a setting after building it, and
// that is undone as well.
struct PlainReport {
  PlainReport() {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ~PlainReport() {
    AppSettings().RtfOutput = rtf;
    AppSettings().ScientificFormat = scientific;
  }
  // These initialisers run before the constructor's body, so they hold the settings as they were
  // before it overwrote them.
  bool rtf = AppSettings().RtfOutput, scientific = AppSettings().ScientificFormat;
};

TEST(DesignPasses2D, OptimiseRecalculatesUntilNothingChanges) {
  PlainReport plain;
  ScriptedRun r(OneBeamJob(Five, 5), "optimise_2d.qvu");
  // E (modulus 10) fails, D passes: one change, then an iteration without.
  r.unity = {{"E", 2.0}, {"D", 0.99}};
  bool failed = false;
  OptimiseSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
  EXPECT_FALSE(failed);
  EXPECT_EQ(r.job.BeamProps.Descriptions[0], "D");
  // The change from E to D is recalculated with the flag false. The second iteration finds D at
  // 0.99 and changes nothing, which leads to the final pass with the flag true.
  EXPECT_EQ(r.recalculations, (std::vector<bool>{false, true}));
  EXPECT_EQ(r.shown, 0);  // the final report shows the file
  const auto lines = r.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), Text(2450));
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2482)), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2488) + "2"), lines.end());
  EXPECT_EQ(r.ui.logButtonTexts.front(), 2491);
  EXPECT_NE(std::find(r.ui.log.begin(), r.ui.log.end(), Text(2494) + "1"), r.ui.log.end());
}

TEST(DesignPasses2D, DesignSectionsStopsAfter251PassesOfABeam) {
  std::vector<Entry> list;
  std::vector<std::string> names;
  // All names are built before the first c_str() is taken, because a growing vector moves its
  // strings and would leave the pointers in `list` dangling. The two loops must not be merged.
  for (int l = 1; l <= 300; ++l) names.push_back("S" + std::to_string(l));
  for (int l = 1; l <= 300; ++l) list.push_back({names[l - 1].c_str(), double(l), double(l)});
  ScriptedRun r(OneBeamJob(list, 1), "passes_2d.qvu");
  r.steps.Unity = [](Job&, ProgramState&, UserInterface&, std::int32_t) {
    return TBeamUnity2D{1.5, 3};  // never settles
  };
  bool failed = false;
  DesignSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
  // Each pass moves up one entry, so 251 passes from S1 end at S252. The list of 300 is longer
  // than that, so it is the pass limit that ends the run and not the end of the list.
  EXPECT_EQ(r.job.BeamProps.Descriptions[0], "S252");
  EXPECT_EQ(r.recalculations, (std::vector<bool>{true}));
}

TEST(DesignPasses2D, IterationLimitWarnsAndReports) {
  PlainReport plain;
  ScriptedRun r(OneBeamJob(Five, 5), "limit_2d.qvu");
  r.job.MaxDesignIterations = 1;
  // Each recalculation makes the section just chosen fail again.
  r.steps.Unity = [&r](Job& jb, ProgramState&, UserInterface&, std::int32_t) {
    const std::string& name = jb.BeamProps.Descriptions[0];
    const char failing = r.recalculations.empty() ? 'E' : 'D';
    return TBeamUnity2D{name[0] == failing ? 2.0 : 0.99, 3};
  };
  bool failed = false;
  OptimiseSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
  const auto texts = r.ui.TextNumbers();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], 2492);
  // The number between the two texts is the limit itself, here 1.
  EXPECT_EQ(r.ui.events[0].text, Text(2492) + "1" + Text(2493));
  EXPECT_EQ(r.recalculations, (std::vector<bool>{false, true}));
  const auto lines = r.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2488) + "2"), lines.end());
}

TEST(DesignPasses2D, StoppedOrFailedRunEndsItsFile) {
  PlainReport plain;
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "stopped at iteration 1" : "recalculation 2 fails");
    ScriptedRun r(OneBeamJob(Five, 5), stop ? "stop_2d.qvu" : "fail_2d.qvu");
    // Three failing sections in a row keep the run changing: E to D before recalculation 1, D to C
    // before recalculation 2. It therefore cannot settle before the stop or the failure comes.
    r.unity = {{"E", 2.0}, {"D", 2.0}, {"C", 2.0}};
    if (stop)
      r.stopAfter = 1;
    else
      r.failAt = 2;
    bool failed = false;
    OptimiseSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
    // A stop by the user is not a failure: it sets CalculationAborted and leaves `failed` false,
    // while a failing recalculation does the reverse.
    EXPECT_EQ(failed, !stop);
    EXPECT_EQ(r.job.CalculationAborted, stop);
    EXPECT_EQ(r.recalculations.size(), stop ? 1u : 2u);
    const auto lines = r.Lines();
    ASSERT_GE(lines.size(), 3u);
    // The reason stands two lines above the closing text. For a failure it is the message the
    // recalculation showed, carried over into the file.
    EXPECT_EQ(lines[lines.size() - 3], stop ? Text(2495) : "the frame is unstable");
    EXPECT_EQ(lines.back(), Text(1775));
    if (stop) {
      EXPECT_EQ(r.ui.TextNumbers(), (std::vector<int>{2495}));
    }
  }
}

TEST(DesignPasses2D, ReportOfOneAdjustedBeamByHand) {
  PlainReport plain;
  const std::vector<Entry> ipe = {{"IPE 300", 53.81e-4, 557.1e-6}, {"IPE 330", 62.61e-4, 713.1e-6}};
  ScriptedRun r(OneBeamJob(ipe, 1), "report_2d.qvu");
  // Replaces the ten-times-area inertia from OneBeamJob for entry 2, IPE 330, so that the row
  // shows 0.0001177000.
  r.job.DesignOption.DesignListProps2D[2].Inertia = 11770e-8;
  // 1.0097 enlarges IPE 300 to IPE 330. Taken alone, 0.7888 would ask for a smaller section, yet
  // the expected row keeps IPE 330: the beam must not swing back to the section that failed.
  r.unity = {{"IPE 300", 1.0097}, {"IPE 330", 0.7888}};
  bool failed = false;
  DesignSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
  // The blanks in the row add up from padding and field width. After "IPE 330" come 11 to fill 18
  // places and 1 because 0.0062610000 takes 12 of its 13 places. The later gaps of 2, 5 and 6
  // likewise grow to 3, 6 and 7.
  const std::vector<std::string> expected = {
      "",
      "",
      Text(2479),
      Text(2480),
      Text(2481),
      "",
      Text(2483),
      Text(2478),
      "                             [m2]            [m4]              [m3]             [m3]",
      "-------+--------------------+-------------+---------------+----------------+-------------",
      // 3 + 4 places, the name padded to 18, then 13.10 numbers 2, 5 and 6 apart.
      "  1    IPE 330" + std::string(12, ' ') + "0.0062610000" + std::string(3, ' ') +
          "0.0001177000" + std::string(6, ' ') + "0.0007131000" + std::string(7, ' ') +
          "0.0007131000",
      Text(2487),
      "",
      "",
      Text(2450)};
  EXPECT_EQ(r.Lines(), expected);
  EXPECT_EQ(r.shown, 0);
  // The log's end-of-run lines.
  ASSERT_GE(r.ui.log.size(), 4u);
  EXPECT_EQ(r.ui.log[r.ui.log.size() - 4], " ");
  EXPECT_EQ(r.ui.log[r.ui.log.size() - 3], Text(2477));
}

// The single-pass run of ReportOfOneAdjustedBeamByHand and the lines its
// report holds around the row of beam 1.
std::vector<std::string> OneIpeReport(const char* file) {
  const std::vector<Entry> ipe = {{"IPE 300", 53.81e-4, 557.1e-6}, {"IPE 330", 62.61e-4, 713.1e-6}};
  ScriptedRun r(OneBeamJob(ipe, 1), file);
  r.job.DesignOption.DesignListProps2D[2].Inertia = 11770e-8;
  r.unity = {{"IPE 300", 1.0097}, {"IPE 330", 0.7888}};
  bool failed = false;
  DesignSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
  return r.Lines();
}

TEST(DesignPasses2D, ReportRowInTheScientificForm) {
  PlainReport plain;
  // Has to follow PlainReport, which would otherwise set it back to false.
  AppSettings().ScientificFormat = true;
  const std::vector<std::string> lines = OneIpeReport("report_2d_sci.qvu");
  ASSERT_EQ(lines.size(), 15u);
  // The head stays; the row has three decimals and the exponent, 2, 5 and 5
  // blanks apart.
  EXPECT_EQ(lines[8],
            "                             [m2]            [m4]              [m3]             [m3]");
  // Each number takes 9 characters in a field of 10, so the gaps show one blank more than the
  // spacing: 3, 6 and 6.
  EXPECT_EQ(lines[10], "  1    IPE 330" + std::string(12, ' ') + "6.261E-03" +
                           std::string(3, ' ') + "1.177E-04" + std::string(6, ' ') + "7.131E-04" +
                           std::string(6, ' ') + "7.131E-04");
  EXPECT_EQ(lines[11], Text(2487));
  EXPECT_EQ(lines[14], Text(2450));
}

TEST(DesignPasses2D, NoChangeEndsAndShowsTheFile) {
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf ? "rich text" : "plain");
    PlainReport plain;
    AppSettings().RtfOutput = rtf;
    // Smaller beams are switched off, so C at 0.5 stays as it is although its unity would allow a
    // reduction, and nothing is adjusted.
    ScriptedRun r(OneBeamJob(Five, 3, /*smaller=*/false), "nochange_2d.qvu");
    r.unity = {{"C", 0.5}};
    bool failed = false;
    DesignSections2D(r.job, r.state, r.ui, r.file, failed, r.steps);
    EXPECT_TRUE(r.recalculations.empty());
    // With no change there is no recalculation and no final report to show the file, so the run
    // shows it itself, once.
    EXPECT_EQ(r.shown, 1);
    const auto lines = r.Lines();
    if (!rtf) {
      EXPECT_EQ(lines, (std::vector<std::string>{Text(2489), Text(2490), "", Text(1775)}));
    } else {
      ASSERT_EQ(lines.size(), 5u);
      // In rich text the lines carry markup around the texts, so they are searched for the text
      // and not compared whole. The extra fifth line closes the document.
      EXPECT_NE(lines[0].find(Text(2489)), std::string::npos);
      EXPECT_NE(lines[3].find(Text(1775)), std::string::npos);
      EXPECT_EQ(lines[4], "\\par }");
    }
  }
}

TEST(DesignPasses2D, UnitLinesOfTheTableHead) {
  const std::string metre =
      "                             [m2]            [m4]              [m3]             [m3]";
  const std::string mm =
      "                             [mm2]           [mm4]             [mm3]            [mm3]";
  // Builds the head for inches, feet or yards from the millimetre line. The replacements have two
  // letters like "mm", so the columns stay in place and the search can go on at p + 2.
  const auto with = [&](const std::string& u) {
    std::string s = mm;
    for (std::size_t p = s.find("mm"); p != std::string::npos; p = s.find("mm", p + 2))
      s.replace(p, 2, u);
    return s;
  };
  struct Case {
    bool si;
    std::uint8_t unit;
    std::string line;
  };
  // The same unit number means different things in the two systems: 1 gives metres with `si` true
  // and inches with it false. Number 7 has no unit and gives an empty line.
  for (const Case& c : {Case{true, 1, metre}, Case{true, 3, metre}, Case{true, 2, mm},
                        Case{true, 4, mm}, Case{false, 1, with("in")}, Case{false, 4, with("in")},
                        Case{false, 2, with("ft")}, Case{false, 5, with("ft")},
                        Case{false, 3, with("yd")}, Case{false, 6, with("yd")},
                        Case{true, 7, ""}})
    EXPECT_EQ(AdjustedBeamsUnitLine2D({c.si, c.unit}), c.line) << c.si << int(c.unit);
}

}  // namespace
}  // namespace quorv::design_passes_2d_test
