// Copying all data of one beam to other beams, and the page generators.
#include <gtest/gtest.h>

#include <string>

#include "beam_props_test_support.h"
#include "beamprops2d/beam_copy.h"
#include "beamprops2d/page_generators.h"
#include "model/settings.h"

namespace quorv::beam_copy_test {
namespace {

// Members are built in declaration order, so job and ui must stay above copy, which is constructed
// from them. The window works on this job, so tests read the result from f.job afterwards.
struct CopyFixture {
  explicit CopyFixture(Job j) : job(std::move(j)), copy(job, ui) { copy.FormCreate(); }
  // Returns what the window returns. The Yes is queued before the call because the question comes
  // up inside CopyBeamProperties.
  bool Copy(int source, const std::string& targets) {
    copy.ChooseSourceBeam(std::to_string(source));
    copy.FilterTargetBeams(targets);
    ui.answers.push_back(Answer::Yes);
    return copy.CopyBeamProperties();
  }
  Job job;
  RecordingUserInterface ui;
  BeamCopyWindow copy;
};

// Gives each property a value that tells its beam and column: beam 2, column 3 holds 2 * 100 + 3 =
// 203. A value taken from the wrong beam or column therefore shows at once.
Job Distinct(int n) {
  Job job = SteelBeams(n);
  for (int b = 1; b <= n; ++b) {
    PropertyRow& p = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    for (int c = 0; c < 12; ++c) p[static_cast<std::size_t>(c)] = b * 100 + c;
    job.BeamProps.Descriptions[static_cast<std::size_t>(b - 1)] = "beam " + std::to_string(b);
    job.BeamProps.ReinforcementRows[static_cast<std::size_t>(b - 1)] = {0, 20.0 + b, 400, 0.01 * b, 0.02, 0, 0, 0};
  }
  return job;
}

TEST(BeamCopy, SourceToRangeCopiesDescriptionValuesAndReinforcement) {
  CopyFixture f(Distinct(10));
  const Job before = f.job;
  // The target list mixes single beams, a range and the source itself. Beam 6 lies in the gap
  // between 5 and 7-9 and must keep its own values, as must source beam 2.
  ASSERT_TRUE(f.Copy(2, "5,7-9,2"));
  for (int t : {5, 7, 8, 9}) {
    SCOPED_TRACE(t);
    const auto i = static_cast<std::size_t>(t - 1);
    EXPECT_EQ(f.job.BeamProps.Descriptions[i], "beam 2");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(f.job.BeamProps.PropertyRows[i][static_cast<std::size_t>(c)], 200 + c);
    EXPECT_EQ(f.job.BeamProps.ReinforcementRows[i][1], 22.0);
  }
  EXPECT_EQ(f.job.BeamProps.PropertyRows[1], before.BeamProps.PropertyRows[1]);
  EXPECT_EQ(f.job.BeamProps.PropertyRows[5], before.BeamProps.PropertyRows[5]);  // beam 6
  EXPECT_EQ(f.ui.TextNumbers().back(), 4468);
}

TEST(BeamCopy, RefusalsCopyNothing) {
  struct Case {
    const char* source;
    const char* target;
    Answer answer;
    int text;
  };
  // With four beams, sources 0 and 12 are out of range and "x" is no number; these give 4474. A
  // blank target gives 4469, and answering No ends with 2209.
  for (const Case& c : {Case{"0", "3", Answer::Yes, 4474}, Case{"12", "3", Answer::Yes, 4474},
                        Case{"2", "  ", Answer::Yes, 4469}, Case{"2", "3", Answer::No, 2209},
                        Case{"x", "3", Answer::Yes, 4474}}) {
    SCOPED_TRACE(std::string(c.source) + "/" + c.target);
    CopyFixture f(Distinct(4));
    const Job before = f.job;
    f.copy.ChooseSourceBeam(c.source);
    // The target goes straight into the field, not through FilterTargetBeams, so the two spaces
    // reach the copy as they are.
    f.copy.TargetText = c.target;
    f.ui.answers.push_back(c.answer);
    EXPECT_FALSE(f.copy.CopyBeamProperties());
    EXPECT_TRUE(f.job == before);
    EXPECT_EQ(f.ui.TextNumbers().back(), c.text);
  }
  // The filter drops letters and keeps digits, commas and hyphens.
  EXPECT_EQ(CopyFixture(Distinct(1)).copy.FilterTargetBeams("1a,2-b3"), "1,2-3");
}

TEST(BeamCopy, Eurocode3DataByTypeAndBuckling) {
  Job job = Distinct(3);
  job.StressCalculation = true;
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = false;
  GiveISections(job);
  auto& ty = job.BeamProps.EC3SectionTypeFlags;
  // Beam 2 starts as a rectangular hollow section, so the copy has to set one type flag and clear
  // another to match beam 1.
  ty.RectangularHollow.assign(3, false);
  ty.IOrH[1] = false;
  ty.RectangularHollow[1] = true;
  // The flag is false for the source as well, so the true expected for beam 2 is set by the copy
  // and not taken over from beam 1.
  job.Buckling2D.BucklingRatioByProgram.assign(3, false);
  job.Buckling2D.InertiaOutOfPlane = {1.0, 2.0, 3.0};
  CopyFixture f(job);
  ASSERT_TRUE(f.Copy(1, "2"));
  EXPECT_TRUE(f.job.BeamProps.EC3SectionTypeFlags.IOrH[1]);
  EXPECT_FALSE(f.job.BeamProps.EC3SectionTypeFlags.RectangularHollow[1]);
  EXPECT_TRUE(f.job.Buckling2D.BucklingRatioByProgram[1]);
  EXPECT_EQ(f.job.Buckling2D.InertiaOutOfPlane[1], 1.0);
  // Stress calculation off: no design data move.
  Job off = job;
  // The first fixture received its own copy of job, so this run starts from the same unchanged
  // data and differs in the stress switch alone.
  off.StressCalculation = false;
  CopyFixture g(off);
  ASSERT_TRUE(g.Copy(1, "2"));
  EXPECT_FALSE(g.job.BeamProps.EC3SectionTypeFlags.IOrH[1]);
  EXPECT_EQ(g.job.Buckling2D.InertiaOutOfPlane[1], 2.0);
}

TEST(BeamCopy, ThreeDWithReinforcementCopiesItsRowOnly) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 4;
  job.BeamCount = 3;
  // The per-beam lists get their lengths here, before the rows below are assigned by index.
  SetBeamArrayLengths(job);
  job.ReinforcementData3D = true;
  SizeBeamCopyLists(job);
  job.BeamProps.ReinforcementRows[0] = {1, 2, 3, 4, 5, 6, 35, 500};
  // The nines make beam 1 differ from beam 3, so moduli that moved along with the reinforcement
  // row would be noticed.
  job.BeamProps.Moduli3D[0] = {9, 9, 9, 9, 9};
  job.SectionCode3D[0] = 'F';
  CopyFixture f(job);
  ASSERT_TRUE(f.Copy(1, "3"));
  EXPECT_EQ(f.job.BeamProps.ReinforcementRows[2], job.BeamProps.ReinforcementRows[0]);
  EXPECT_EQ(f.job.BeamProps.Moduli3D[2], job.BeamProps.Moduli3D[2]);
  EXPECT_EQ(f.job.SectionCode3D[2], 'F');
}

// ---- Page generators ---------------------------------------------------------------------

struct GeneratorFixture {
  // The generator edits the job inside the window fixture, so window is declared first. The
  // callbacks hold this, which ties them to the fixture's address.
  GeneratorFixture(PageGeneratorKind kind, Job j)
      : window(std::move(j)), gen(kind, window.job, window.ui) {
    window.Open();
    gen.FormCreate();
    gen.onRefresh = [this](int page) {
      window.window.SetPage(page);
      window.window.ApplyPageRules();
      refreshed = page;
    };
    gen.onClose = [this] { closed = true; };
    window.window.SetPage(gen.Page());
    window.window.ApplyPageRules();
    gen.FormActivate(window.window.PageGrid(gen.Page()));
  }
  WindowFixture window;
  PageGenerator gen;
  // Starts at -1, which is no page, so a refresh that did not happen cannot pass for one.
  int refreshed = -1;
  bool closed = false;
};

TEST(PageGenerators, RangeIsClampedAndRefusedValuesSkipped) {
  GeneratorFixture f(PageGeneratorKind::SectionModulus, SteelBeams(20));
  EXPECT_EQ(f.gen.First, "  1");
  EXPECT_EQ(f.gen.Last, " 20");
  // -3 and 999 are pulled in to beams 1 and 20, which is why the first and last rows are checked
  // below.
  f.gen.First = "-3";
  f.gen.Last = "999";
  // The -1 is refused with 1252, reported once for the whole range, and the old modulus 5.57e-4
  // stays. The other three values are still stored.
  f.gen.Values = {"-1", "0.002", "300", "-300"};
  f.gen.GenerateForRange();
  EXPECT_EQ(f.window.ui.TextNumbers(), std::vector<int>{1252});
  for (std::size_t i : {0u, 19u}) {
    const PropertyRow& p = f.window.job.BeamProps.PropertyRows[i];
    EXPECT_EQ(p[PropModulusAbove], 5.57e-4);
    EXPECT_EQ(p[PropModulusUnder], 0.002);
    EXPECT_EQ(p[PropMaxTension], 300.0);
    EXPECT_EQ(p[PropMaxCompression], -300.0);
  }
  EXPECT_EQ(f.refreshed, PageStresses);
  EXPECT_TRUE(f.closed);
}

TEST(PageGenerators, FirstAfterLastStoresNothingAndPoissonChecked) {
  GeneratorFixture f(PageGeneratorKind::Shear, SteelBeams(6));
  const auto before = f.window.job.BeamProps.PropertyRows;
  // A range from 5 to 3 is empty: nothing is stored, yet the window closes.
  f.gen.First = "5";
  f.gen.Last = "3";
  f.gen.Values[0] = "2";
  f.gen.GenerateForRange();
  EXPECT_EQ(f.window.job.BeamProps.PropertyRows, before);
  EXPECT_TRUE(f.closed);
  GeneratorFixture g(PageGeneratorKind::Shear, SteelBeams(6));
  // Poisson 0.6 is refused and 0.3 stays, while the shear factor 1.5 goes through. The empty
  // fields raise no message.
  g.gen.Values = {"1.5", "0.6", "", ""};
  g.gen.GenerateForRange();
  EXPECT_EQ(g.window.ui.TextNumbers(), std::vector<int>{966});
  EXPECT_EQ(g.window.job.BeamProps.PropertyRows[3][PropShearFactor], 1.5);
  EXPECT_EQ(g.window.job.BeamProps.PropertyRows[3][PropPoisson], 0.3);
}

TEST(PageGenerators, ReinforcementWritesTaperedBeamsOnly) {
  Job job = SteelBeams(3);
  MakeTapered(job, 2, 0.3, 0.4, 0.2);
  GeneratorFixture f(PageGeneratorKind::Reinforcement, job);
  EXPECT_EQ(f.gen.Values[0], "35");
  EXPECT_EQ(f.gen.Values[1], "500");
  EXPECT_EQ(f.gen.Values[2], "0.05");
  f.gen.GenerateForRange();
  EXPECT_EQ(f.window.job.BeamProps.ReinforcementRows[1][1], 35.0);
  EXPECT_EQ(f.window.job.BeamProps.ReinforcementRows[1][3], 0.05);
  EXPECT_EQ(f.window.job.BeamProps.ReinforcementRows[0][1], 0.0);
  // Row 3 is beam 2, since two heading rows come first. Prismatic beam 1 in row 2 shows text 747
  // instead of a number.
  EXPECT_EQ(f.window.window.Reinforcement().Cell(1, 3), " 35");
  EXPECT_EQ(f.window.window.Reinforcement().Cell(1, 2), Text(747));
}

TEST(PageGenerators, TimberLabels) {
  Job job = SteelBeams(1);
  job.TimberCheckEC5 = true;
  GeneratorFixture f(PageGeneratorKind::SectionModulus, job);
  EXPECT_EQ(f.gen.Labels[2], Text(859));
  EXPECT_EQ(f.gen.Labels[3], Text(860));
}

}  // namespace
}  // namespace quorv::beam_copy_test
