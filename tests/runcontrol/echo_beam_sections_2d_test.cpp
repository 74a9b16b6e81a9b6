/*
 * Checks the beam part of the input echo: which sections appear for a given job, what their rows
 * look like and what the echo does to the job's arrays. A small two-beam job is built, altered and
 * echoed into an in-memory file, whose lines are then searched for a text or taken from a known
 * starting line. The writers lengthen arrays of the job that are too short, so several tests look
 * at the job again after the echo. Beam numbers in the output start at 1; the per-beam arrays used
 * here are indexed from 0, except Prismatic, which is indexed by the beam number itself.
 */
#include "runcontrol/echo_beam_sections_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv::echo_beam_sections_2d_test {
namespace {

class EchoBeamSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  // Restores the settings after each test, which is why tests below may switch on scientific or
  // rich text output and leave it on at their end.
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

std::vector<std::string> Lines(const std::string& bytes) {
  return SplitCrLfLines(bytes);
}

// The job is passed by non-const reference because the writers resize its arrays, and tests check
// those afterwards. With no writer named, the whole 2D beam echo runs; the Eurocode 5 tables have
// writers of their own that are passed in.
std::vector<std::string> Echo(
    Job& job, const std::function<void(Job&, OutputTextFile&)>& write = WriteBeamSections2D) {
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return Lines(out.MemoryBytes());
}

// Finds the text anywhere in a line, unlike From, which matches the start of a line.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The lines from the first one that starts with `first`, `count` of them.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first,
                              std::size_t count) {
  // Without a match the result is empty, so a comparison with expected lines fails cleanly.
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.starts_with(first); });
  if (it == lines.end()) return {};
  // The lines left are counted before adding, because it + count must not be formed beyond the
  // end. A count larger than what is left returns everything up to the end, which a test can use
  // to show that nothing follows.
  const auto end = lines.end() - it < static_cast<std::ptrdiff_t>(count) ? lines.end() : it + count;
  return {it, end};
}

// Three nodes in a row and two steel beams between them, in kN-m.
Job TwoSteelBeams() {
  // Beam 1 runs from (0,0) to (4,0) and is 4 long, which is the 4.000 in the description row of
  // the rich text test; beam 2 runs up to (4,3) and is 3 long. Both beams count as prismatic until
  // a test clears their flag.
  Job job;
  job.NodeCount = 3;
  job.BeamCount = 2;
  // The lengths follow from the two counts, so the counts come first, and the arrays must be sized
  // before the index writes below.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeCoords[0] = {0, 0, 0};
  job.NodeCoords[1] = {4, 0, 0};
  job.NodeCoords[2] = {4, 3, 0};
  // Node numbers start at 1, so {1, 2} means NodeCoords[0] and NodeCoords[1].
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {2, 3};
  for (int i = 0; i < 2; ++i) {
    PropertyRow& v = job.BeamProps.PropertyRows[i];
    v[PropEModulus] = 2.1e8;
    // The meaning of these two values depends on the beam: area and moment of inertia when it is
    // prismatic, height at the start and at the end when it is not.
    v[PropVi] = 0.01;
    v[PropVj] = 0.0002;
    v[PropDensity] = 7850;
  }
  // Makes the two beams differ, so that the prismatic table lists both rows instead of closing
  // with the remark that they are equal.
  job.BeamProps.PropertyRows[1][PropVj] = 0.0003;
  return job;
}

const std::string kTitle = "** B E A M   I N P U T  **";

TEST_F(EchoBeamSectionsTest, EverySectionUnderItsCondition) {
  const std::string lengths = "Beam no.   Length ";
  const std::string prismatic = "Beam no.  Start node End node";
  const std::string tapered = "Beam   BeginNd. EndNd.";
  const std::string mixed = "Beam   Start nd. End nd.";
  const std::string thread = "** T E N S I O N  F O R C E S";
  const std::string moduli = "** S E C T I O N   M O D U L E S";
  const std::string reinforcement = Text(2783);
  const std::string shear = Text(2786);
  const std::string plastic = Text(2787);

  // The modulus goes to row 0, which is beam 1. The case with the modulus on a tapered beam
  // depends on that.
  auto withModuli = [](Job& j) {
    j.StressCalculation = true;
    j.BeamProps.PropertyRows[0][PropModulusAbove] = 1e-3;
  };
  // Takes a beam number from 1, which is the index into Prismatic but one more than the index of
  // the property row.
  auto tapering = [](Job& j, int beam) {
    j.BeamProps.Prismatic[static_cast<std::size_t>(beam)] = false;
    j.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)][PropWidth] = 0.3;
  };
  // Each case changes a fresh job and names a text that must, or must not, occur somewhere in the
  // echo. The cases come in pairs that differ in one condition, so a failure points to the
  // condition that broke.
  const struct {
    const char* name;
    std::function<void(Job&)> change;
    std::string marker;
    bool written;
  } cases[] = {
      {"a description", [](Job& j) { j.BeamProps.Descriptions[1] = "Column"; }, lengths, true},
      {"no description", [](Job&) {}, lengths, false},
      {"all prismatic", [](Job&) {}, prismatic, true},
      {"none prismatic", [&](Job& j) { tapering(j, 1), tapering(j, 2); }, tapered, true},
      {"mixed", [&](Job& j) { tapering(j, 2); }, mixed, true},
      {"mixed is not all prismatic", [&](Job& j) { tapering(j, 2); }, prismatic, false},
      {"tension-only beam", [](Job& j) { j.BeamProps.ThreadBeams[1].IsThread = true; }, thread,
       true},
      {"tension-only with an influence line",
       [](Job& j) {
         j.BeamProps.ThreadBeams[1].IsThread = true;
         j.InfluenceLineCount = 1;
       },
       thread, false},
      {"tension-only in an eigenfrequency job",
       [](Job& j) {
         j.BeamProps.ThreadBeams[1].IsThread = true;
         j.StaticCalculation = false;
       },
       thread, false},
      {"a modulus with stresses", withModuli, moduli, true},
      {"a modulus without stresses",
       [](Job& j) { j.BeamProps.PropertyRows[0][PropModulusUnder] = 1e-3; }, moduli, false},
      {"stresses with every modulus 0", [](Job& j) { j.StressCalculation = true; }, moduli, false},
      {"a modulus in an eigenfrequency job",
       [&](Job& j) {
         // Both conditions of the section are met apart from the static calculation, so this
         // isolates that switch.
         withModuli(j);
         j.StaticCalculation = false;
       },
       moduli, false},
      {"a modulus on a tapered beam only",
       [&](Job& j) {
         // Beam 1 holds the modulus but is no longer prismatic, and beam 2 is prismatic without a
         // modulus, so no beam meets both conditions.
         withModuli(j);
         tapering(j, 1);
       },
       moduli, false},
      {"reinforcement with a tapered beam",
       [&](Job& j) {
         // One beam that is not prismatic is enough to bring the section in; the case after this
         // one shows that prismatic beams alone do not.
         j.ReinforcementCalc = true;
         tapering(j, 2);
       },
       reinforcement, true},
      {"reinforcement with prismatic beams only", [](Job& j) { j.ReinforcementCalc = true; },
       reinforcement, false},
      {"a shape factor", [](Job& j) { j.BeamProps.PropertyRows[1][PropShearFactor] = 1.2; }, shear,
       true},
      {"a shape factor in an eigenfrequency job",
       [](Job& j) {
         j.BeamProps.PropertyRows[1][PropShearFactor] = 1.2;
         j.StaticCalculation = false;
       },
       shear, false},
      {"plastic hinges in an eigenfrequency job",
       [](Job& j) {
         // Plastic hinges are echoed even without a static calculation, unlike the tension-only
         // beams, the moduli and the shape factors in the cases above.
         j.PlasticHinges = true;
         j.StaticCalculation = false;
       },
       plastic, true},
      {"no plastic hinges", [](Job&) {}, plastic, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = TwoSteelBeams();
    c.change(job);
    const std::vector<std::string> lines = Echo(job);
    // Stops the case before lines[0] is read from an empty result.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kTitle);  // section 4, whatever follows
    EXPECT_EQ(Has(lines, c.marker), c.written);
  }
}

TEST_F(EchoBeamSectionsTest, PrismaticTableRowsAndTheirCompression) {
  const std::string head =
      "Beam no.  Start node End node  E-modulus  Spec.mass   Area     Moment of inertia";
  const std::string units =
      "                                [kN/m2]    [kg/m3]     [m2]        [m4]";
  const std::string rule =
      "--------+-----------+-------+-----------+----------+--------------+-------------";
  // Shows the fixed formats: 2.1e8 without decimals, the density with three, and 0.01 and 0.0002
  // with ten. The spacing is part of what is checked.
  const std::string row1 =
      "  1             1       2    210000000   7850.000   0.0100000000   0.0002000000";
  {
    SCOPED_TRACE("one beam: its row and no remark");
    Job job = TwoSteelBeams();
    // Only the count is lowered; the arrays keep their entries for two beams, and the echo has to
    // go by the count.
    job.BeamCount = 1;
    EXPECT_EQ(Echo(job), (std::vector<std::string>{kTitle, head, units, rule, row1}));
  }
  {
    SCOPED_TRACE("equal beams between other nodes: beam 1's row and the remark");
    Job job = TwoSteelBeams();
    // Beam 2 now equals beam 1 in the listed properties. Its nodes are still 2 and 3 instead of 1
    // and 2, so the remark does not depend on the node numbers.
    job.BeamProps.PropertyRows[1][PropVj] = 0.0002;
    job.BeamProps.PropertyRows[1][PropModulusAbove] = 5;  // not one of the compared values
    EXPECT_EQ(Echo(job),
              (std::vector<std::string>{kTitle, head, units, rule, row1,
                                        "All beams have the same properties as listed above"}));
  }
  {
    SCOPED_TRACE("beams that differ: every row");
    Job job = TwoSteelBeams();
    EXPECT_EQ(
        Echo(job),
        (std::vector<std::string>{
            kTitle, head, units, rule, row1,
            "  2             2       3    210000000   7850.000   0.0100000000   0.0003000000"}));
  }
  {
    SCOPED_TRACE("scientific notation");
    // Stays on until the test ends, so a block that expects fixed numbers has to come before this
    // one.
    AppSettings().ScientificFormat = true;
    Job job = TwoSteelBeams();
    job.BeamCount = 1;
    EXPECT_EQ(Echo(job).back(),
              "  1             1       2     2.100E+08   7.85E+03    1.000E-02     2.000E-04");
  }
}

TEST_F(EchoBeamSectionsTest, TaperedAndMixedTables) {
  Job job = TwoSteelBeams();
  // Beam 2, whose property row below has index 1. One prismatic and one tapered beam together
  // select the mixed table with its two legend lines.
  job.BeamProps.Prismatic[2] = false;
  PropertyRow& concrete = job.BeamProps.PropertyRows[1];
  concrete[PropEModulus] = 3e7;
  concrete[PropDensity] = 2500;
  concrete[PropVi] = 0.5;
  concrete[PropVj] = 0.4;
  concrete[PropWidth] = 0.3;
  // In the expected row of beam 1 both value columns are missing, although PropVj is still 0.0002,
  // and the Y follows the density directly. The dashes stand where a tapered beam has its width.
  job.BeamProps.PropertyRows[0][PropVi] = 1e-9;  // too small to be listed
  const std::vector<std::string> lines = Echo(job);
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          kTitle,
          "Prismatic beams:      Value   i= Area         [m2];   Value j= Moment of inertia [m4]",
          "NON prismatic beams:  Value   i= height start    [m]; Value j= height end [m]", "",
          "Beam   Start nd. End nd. E-modulus  Spec.mass   Value  i     Value  j  Prismatic Width",
          "                          [kN/m2]    [kg/m3]     [..]         [..]       (Y/N)    [m])",
          "-------+--------+-----+-------------+-------+-------------+-------------+--------+----",
          "  1        1       2     210000000    7850  Y       ---",
          "  2        2       3      30000000    2500  0.5000000000  0.4000000000   N       "
          "0.300"}));

  // With beam 1 tapered as well, the echo changes to the tapered table. The same heights now have
  // five decimals instead of ten, and the Y/N column is gone.
  job.BeamProps.Prismatic[1] = false;
  const std::vector<std::string> tapered = Echo(job);
  EXPECT_EQ(tapered[1], "");  // the paragraph before the heading
  EXPECT_EQ(tapered.back(),
            "  2      2       3        30000000   2500.000    0.50000     0.40000    0.300");
  AppSettings().ScientificFormat = true;
  EXPECT_EQ(Echo(job).back(),
            "  2      2       3       3.000E+07   2.50E+03   5.000E-01  4.000E-01   3.000E-01");
}

TEST_F(EchoBeamSectionsTest, TensionOnlyListNeedsTheSwitch) {
  Job job = TwoSteelBeams();
  job.BeamProps.ThreadBeams[1].IsThread = true;
  const std::vector<std::string> head = {
      "", "** T E N S I O N  F O R C E S  P O S S I B L E  O N L Y  **", "", "Beam no.",
      "-----------"};
  // Ten is more than the five lines expected, so the equality also shows that nothing follows the
  // rule when the switch is off. The range starts at begin() + 1 because From starts at the title
  // and not at the empty line before it.
  EXPECT_EQ(From(Echo(job), "** T E N S I O N", 10),
            std::vector<std::string>(head.begin() + 1, head.end()));
  job.ThreadBeamsOn = true;
  std::vector<std::string> listed(head.begin() + 1, head.end());
  // The flag sits at index 1, and the list shows the beam number, 2.
  listed.push_back("   2");
  EXPECT_EQ(From(Echo(job), "** T E N S I O N", 10), listed);
}

// Two prismatic steel beams with moduli under the Eurocode 3 check; beam 1
// has an I and a U flag (the U wins), beam 2 a hollow and a solid
// rectangle flag (the solid one wins).
Job EC3Job() {
  Job job = TwoSteelBeams();
  job.StressCalculation = true;
  // Selects the Eurocode 3 form of the section, with the Wp/We column and the plastic limits.
  job.ElasticStressCheck = false;
  for (int i = 0; i < 2; ++i) {
    PropertyRow& v = job.BeamProps.PropertyRows[i];
    v[PropModulusAbove] = 0.001;
    v[PropModulusUnder] = 0.0012;
    v[PropWpWe] = 1.14;
    v[PropMaxTension] = 235;
    v[PropMaxCompression] = -235;
  }
  auto& t = job.BeamProps.EC3SectionTypeFlags;
  auto& s = job.BeamProps.EC3StrongAxisFlags;
  auto& d = job.BeamProps.EC3SectionDimensions;
  t.IOrH[0] = t.UShape[0] = true;
  // The two shapes disagree on purpose: the Yes expected for beam 1 can come from the U flag
  // alone, so the axis flag is read from the shape that wins.
  s.IOrH[0] = false;
  s.UShape[0] = true;
  d.IWidth[0] = 9;
  // The row prints these in the order U1, U2, U4, U3, U5, that is 0.100, 0.200, 0.012, 0.008,
  // 0.010. Different values for all five make a swap visible.
  d.U1[0] = 0.1, d.U2[0] = 0.2, d.U3[0] = 0.008, d.U4[0] = 0.012, d.U5[0] = 0.01;
  t.RectangularHollow[1] = t.RectangularSolid[1] = true;
  // Set for the hollow shape only. The solid one wins, and its own flag is not set, so beam 2 is
  // expected to print No.
  s.RectangularHollow[1] = true;
  d.RectWidth[1] = 0.3, d.RectHeight[1] = 0.5;
  return job;
}

TEST_F(EchoBeamSectionsTest, EurocodeThreeModuliGeometryAndFactors) {
  Job job = EC3Job();
  job.BucklingCheckEC3 = true;
  const std::vector<std::string> lines = Echo(job);
  EXPECT_EQ(From(lines, "  1           0.0010000000", 2),
            (std::vector<std::string>{"  1           0.0010000000        0.0012000000     1.140    "
                                      "    235.000          -235.000",
                                      "  2           0.0010000000        0.0012000000     1.140    "
                                      "    235.000          -235.000"}));
  // A solid rectangle has just a width and a height; its other three columns say that no value is
  // available.
  EXPECT_EQ(From(lines, "  1  U-shaped", 2),
            (std::vector<std::string>{"  1  U-shaped             0.100      0.200      0.012       "
                                      "   0.008          0.010         Yes",
                                      "  2  Rect. massive        0.300      0.500   no avail       "
                                      "no avail       no avail         No"}));
  EXPECT_EQ(
      From(lines, "- with buckling", 7),
      (std::vector<std::string>{
          "- with buckling and lateral buckling checks", "** Partial factors according Eurocode 3",
          "Gamma_M0= 1.000", "Gamma_M1= 1.000", "Gamma_M2= 1.250",
          "** Interaction factors according Eurocode 3", "Annex B (alternative method  2)"}));
  // With the buckling checks switched off the line says so.
  job.BucklingCheckEC3 = false;
  const std::vector<std::string> unchecked = Echo(job);
  EXPECT_EQ(From(unchecked, "- with", 2),
            (std::vector<std::string>{"- without buckling and lateral buckling checks",
                                      "** Partial factors according Eurocode 3"}));
  // An interaction-factor method other than 1 or 2 names no annex.
  job.Buckling2D.InteractionFactorMethod = 0;
  const std::vector<std::string> noMethod = Echo(job);
  ASSERT_FALSE(noMethod.empty());
  EXPECT_EQ(noMethod.back(), "** Interaction factors according Eurocode 3");
}

TEST_F(EchoBeamSectionsTest, ElasticModuliAndBucklingRatios) {
  Job job = TwoSteelBeams();
  job.StressCalculation = true;
  job.ElasticBucklingCheck = true;
  job.BeamProps.PropertyRows[0][PropModulusAbove] = 0.001;
  job.BeamProps.PropertyRows[0][PropModulusUnder] = 0.002;
  job.BeamProps.PropertyRows[0][PropMaxTension] = 160;
  job.BeamProps.PropertyRows[0][PropMaxCompression] = -140;
  // One entry per beam and a spare one. Beam 2 is the beam whose in-plane ratio is left to the
  // program.
  job.Buckling2D.BucklingRatioByProgram = {false, true, false};
  job.Buckling2D.BucklingRatioIn = {0.7, 1, 0};
  job.Buckling2D.BucklingRatioOut = {1.5, 2, 0};
  // Printed with four decimals, so 0.00005 appears as 0.0001 in the out-of-plane row below.
  job.Buckling2D.InertiaOutOfPlane = {0.00005, 0, 0};
  const std::vector<std::string> lines = Echo(job);
  // Beam 1's modulus brings in the section, and beam 2 then gets a row as well: its moduli of 0
  // read as not applicable, while its limits of 0 are printed as numbers.
  EXPECT_EQ(From(lines, "  1           0.0010000000", 2),
            (std::vector<std::string>{
                "  1           0.0010000000        0.0020000000       160.000      -140.000",
                "  2           not applicable      not applicable       0.000         0.000"}));
  // Beam 2's ratio is the program's and, without reinforcement, not listed.
  EXPECT_EQ(
      From(lines, "Beam no.    Buckling length ratio", 4),
      (std::vector<std::string>{"Beam no.    Buckling length ratio", " [-]               [-]",
                                "-------------------------------", "  1             0.7000"}));
  // The out-of-plane table lists beam 2 with its entered 2.0000, although the program provides
  // that beam's in-plane ratio.
  EXPECT_EQ(From(lines, "  1             1.5000", 2),
            (std::vector<std::string>{"  1             1.5000                0.0001",
                                      "  2             2.0000                0.0000"}));
}

// The model sizes the per-beam arrays with a spare entry (BeamCount + 1) and
// the per-case ones with one more than BaseCaseCount; the echo lengthens
// short arrays but never cuts one, so those entries survive it.
TEST_F(EchoBeamSectionsTest, SizingNeverCutsTheModelsSpareEntries) {
  Job job = EC3Job();
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  TStEig& p = job.BeamProps;
  // Index 2 is the spare entry of a job with two beams. No row shows it, so these marks would be
  // lost unnoticed if an array were cut to the beam count.
  p.ThreadBeams[2].IsThread = true;
  p.EC3SectionTypeFlags.IOrH[2] = true;
  p.TimberMaterialFactor[2] = 1.1;
  p.LoadDurationClass[2][4] = true;
  job.Buckling2D.BucklingRatioIn[2] = 0.5;
  Echo(job);
  // The Eurocode 5 tables have their own writer, which must leave the same arrays uncut.
  Echo(job, WriteEC5MaterialTables);
  ASSERT_EQ(p.ThreadBeams.size(), 3u);
  EXPECT_TRUE(p.ThreadBeams[2].IsThread);
  ASSERT_EQ(p.EC3SectionTypeFlags.IOrH.size(), 3u);
  EXPECT_TRUE(p.EC3SectionTypeFlags.IOrH[2]);
  EXPECT_EQ(p.EC3SectionDimensions.U5.size(), 3u);
  ASSERT_EQ(p.TimberMaterialFactor.size(), 3u);
  EXPECT_EQ(p.TimberMaterialFactor[2], 1.1);
  ASSERT_EQ(p.LoadDurationClass.size(), 3u);
  EXPECT_TRUE(p.LoadDurationClass[2][4]);
  ASSERT_EQ(job.Buckling2D.BucklingRatioIn.size(), 3u);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[2], 0.5);
  EXPECT_EQ(p.Prismatic.size(), 3u);

  // Short arrays grow to the lengths the sections read.
  p.ThreadBeams.resize(1);
  p.EC3SectionTypeFlags.UShape.clear();
  p.LoadDurationClass.clear();
  Echo(job);
  Echo(job, WriteEC5MaterialTables);
  // Grown to the beam count of 2, without the spare entry that the model adds. The new entry's
  // list of cases has 3 elements, one more than the 2 base cases.
  ASSERT_EQ(p.ThreadBeams.size(), 2u);
  EXPECT_EQ(p.ThreadBeams[1].SwitchedOffInCase.size(), 3u);
  EXPECT_EQ(p.EC3SectionTypeFlags.UShape.size(), 2u);
  EXPECT_EQ(p.LoadDurationClass.size(), 2u);
}

TEST_F(EchoBeamSectionsTest, TimberMaterialAndLoadDuration) {
  Job job = TwoSteelBeams();
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.Earthquake.SwitchedOn = true;  // one row more than there are base cases
  TStEig& p = job.BeamProps;
  // Index 1 is beam 2 and kind 1 is glued laminated timber. Beam 1 has no kind set and is listed
  // as solid timber in service class 1.
  p.TimberMaterialKind[1][1] = true;
  // The difference from the default is what puts *) behind the value and adds the footnote. Beam 1
  // shows the same 1.300 without a mark.
  p.TimberMaterialFactor[1] = 1.3;  // the default of glulam is 1.25
  p.TimberServiceClass[1][1] = true;
  // Base case 2 becomes short-term. Case 1 and the earthquake row have no class set here and are
  // listed as permanent.
  p.LoadDurationClass[1][3] = true;
  // Emptied so that the checks below can tell whether a writer has sized it.
  job.Buckling2D.TimberHardwood.clear();
  EXPECT_EQ(
      Echo(job, WriteEC5MaterialTables),
      (std::vector<std::string>{"", "** Kind of material according Eurocode 5 (timber)",
                                "Beam no.    Description            Partial         Service class ",
                                "                                   material factor",
                                "-----------+-----------------------+---------------+-------------",
                                "   1        Solid timber               1.300             1",
                                "   2        Glued laminated timber     1.300*)           2",
                                "*) = value entered by the user", "",
                                "** Load-duration class according Eurocode 5 (timber)",
                                "Base load no.   Load-duration class",
                                "----------------+-----------------------------------",
                                "   1                Permanent", "   2                Short-term",
                                "   3                Permanent"}));
  EXPECT_EQ(p.LoadDurationClass.size(), 3u);
  // The lateral-buckling arrays are the 2D echo's business only with the
  // timber buckling check; the 3D echo always sizes them.
  EXPECT_TRUE(job.Buckling2D.TimberHardwood.empty());
  // Same writer and same job, now in 3D: the array gets its two entries although the timber
  // buckling check is still off.
  job.FrameMode = FrameMode3D;
  Echo(job, WriteEC5MaterialTables);
  EXPECT_EQ(job.Buckling2D.TimberHardwood.size(), 2u);

  // A concrete beam of a reinforcement job is no timber.
  job.ReinforcementCalc = true;
  // This flag takes effect together with the reinforcement switch set above; the row then names
  // the concrete beam and leaves out factor and service class.
  p.ConcreteBeam[0] = true;
  EXPECT_EQ(From(Echo(job, WriteEC5MaterialTables), "   1", 1),
            (std::vector<std::string>{"   1        Concrete reinforcement beam"}));
}

TEST_F(EchoBeamSectionsTest, TimberLateralBuckling) {
  Job job = TwoSteelBeams();
  job.TimberCheckEC5 = true;
  job.BucklingCheckEC5 = true;
  // One entry for two beams. Beam 2 has to come out as No with zeros, and the arrays have to be
  // lengthened to 2 before its row is read.
  job.Buckling2D.TimberRectangularSection = {true};
  job.Buckling2D.TimberTorsionInertia = {0.0004};
  job.Buckling2D.LateralBucklingRatio = {0.9};
  const std::vector<std::string> lines = Echo(job, WriteEC5LateralBuckling);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{
                "  1            Yes          No           0.0004           0.900",
                "  2            No           No           0.0000           0.000"}));
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio.size(), 2u);
  // Without the check the writer puts out nothing at all, not even the heading.
  job.BucklingCheckEC5 = false;
  EXPECT_TRUE(Echo(job, WriteEC5LateralBuckling).empty());
}

// Cells made of texts keep the columns of the English table in every
// language: the texts that stand before further columns have the width of
// the English ones.
TEST_F(EchoBeamSectionsTest, TextCellsKeepTheirColumnsInEveryLanguage) {
  for (const int language : {1, 2, 3}) {
    SCOPED_TRACE("language " + std::to_string(language));
    ScopedLanguage scoped(language);

    // Every kind of timber puts its factor in columns 36-45 and the
    // service class in column 57.
    for (int kind = 0; kind < 9; ++kind) {
      SCOPED_TRACE("timber kind " + std::to_string(kind));
      Job job = TwoSteelBeams();
      // A new job for each kind, so exactly one flag is set and the row shows that kind's text.
      job.BeamProps.TimberMaterialKind[0][static_cast<std::size_t>(kind)] = true;
      const std::vector<std::string> row = From(Echo(job, WriteEC5MaterialTables), "   1    ", 1);
      ASSERT_EQ(row.size(), 1u);
      // The service class is the last character, so a row that ends in column 57 has 58
      // characters. A text of another width would move both the factor and this end.
      EXPECT_EQ(row[0].size(), 58u) << row[0];
      // Stops at the decimal point, because the kinds need not share the same default factor;
      // solid timber has 1.3 and glued laminated timber 1.25.
      EXPECT_EQ(row[0].substr(36, 5), "   1.") << row[0];
      EXPECT_EQ(row[0].substr(57), "1") << row[0];
    }

    // Yes and no take the same width, so the torsion column stays put.
    Job timber = TwoSteelBeams();
    timber.TimberCheckEC5 = true;
    timber.BucklingCheckEC5 = true;
    // Beam 1 gets two times yes and beam 2 two times no, so equal row lengths mean that both words
    // are padded to one width.
    timber.Buckling2D.TimberRectangularSection = {true, false, false};
    timber.Buckling2D.TimberHardwood = {true, false, false};
    const std::vector<std::string> lateral = Echo(timber, WriteEC5LateralBuckling);
    ASSERT_GE(lateral.size(), 2u);
    EXPECT_EQ(lateral[lateral.size() - 2].size(), lateral.back().size());

    // The program's ratio puts the out-of-plane ratio where the English
    // table has it; the solid rectangle its width in the first value field.
    Job ec3 = EC3Job();
    ec3.BucklingCheckEC3 = true;
    // Beam 2 of the Eurocode 3 job. Its row shows text 2778 in place of a number for the in-plane
    // ratio, and the out-of-plane ratio has to follow at its usual place.
    ec3.Buckling2D.BucklingRatioByProgram[1] = true;
    ec3.Buckling2D.BucklingRatioOut[1] = 2;
    const std::vector<std::string> lines = Echo(ec3);
    const std::vector<std::string> computed =
        From(lines, "  2" + std::string(9, ' ') + Text(2778), 1);
    ASSERT_EQ(computed.size(), 1u);
    // 35 columns up to the end of the text plus a field of 10 for the ratio, which is four blanks
    // and 2.0000.
    EXPECT_EQ(computed[0].size(), 45u) << computed[0];
    EXPECT_EQ(computed[0].substr(35), "    2.0000") << computed[0];
    const std::vector<std::string> solid = From(lines, "  2  " + Text(2772), 1);
    ASSERT_EQ(solid.size(), 1u);
    // Two value fields of 11 characters each, starting in column 20 behind the shape's name.
    EXPECT_EQ(solid[0].substr(20, 22), "      0.300      0.500");
  }
}

TEST_F(EchoBeamSectionsTest, ReinforcementShearAndPlasticRows) {
  Job job = TwoSteelBeams();
  job.ReinforcementCalc = true;
  // The reinforcement table needs a beam that is not prismatic, and this makes it beam 2.
  job.BeamProps.Prismatic[2] = false;
  // The leading 0 is not printed. The row shows the other four in order: concrete grade 30, steel
  // grade 500, and the covers 0.05 and 0.04.
  job.BeamProps.ReinforcementRows[1] = {0, 30, 500, 0.05, 0.04};
  job.BeamProps.PropertyRows[1][PropShearFactor] = 1.2;
  job.BeamProps.PropertyRows[1][PropPoisson] = 0.2;
  job.PlasticHinges = true;
  // The row takes entries 0, 2, 4 and 5 (150, 900, 1 and 0.5) and skips the zeros at 1 and 3.
  job.BeamProps.PlasticData[0] = {150, 0, 900, 0, 1, 0.5};
  const std::vector<std::string> lines = Echo(job);
  EXPECT_EQ(
      From(lines, "Material factors according Eurocode", 6),
      (std::vector<std::string>{"Material factors according Eurocode EN 1992-1-1",
                                "C1       C2       C3       C4       C5       C6",
                                "-------+--------+--------+--------+--------+--------",
                                "1.000   1.500    1.000    1.150    0.180    0.150",
                                "Angle shear reinforcement with beam axis=    90.000 [degrees]",
                                "Angle compression diagonals in the concrete= 45.000 [degrees]"}));
  EXPECT_EQ(From(lines, "  2           30", 1),
            (std::vector<std::string>{
                "  2           30              500             0.0500         0.0400"}));
  EXPECT_EQ(From(lines, "  2         1.20000", 1),
            (std::vector<std::string>{"  2         1.20000            0.20000"}));
  EXPECT_EQ(From(lines, "  1            150.000", 1),
            (std::vector<std::string>{
                "  1            150.000           900.000           1.000    0.5000"}));

  // With both switches off the factors come under a title that names no standard, and there are
  // seven of them instead of six.
  job.ConcreteByEurocode = false;
  job.NenConcreteDefaultsInForce = false;
  EXPECT_EQ(From(Echo(job), "Material factors", 4),
            (std::vector<std::string>{
                "Material factors", "C1       C2       C3       C4       C5       C6       C7",
                "-------+--------+--------+--------+--------+---------+--------",
                "0.720   1.200    1.150    0.735    0.035    1.400    2.500  "}));
  AppSettings().ScientificFormat = true;
  EXPECT_EQ(From(Echo(job), "  1        1.50000E+02", 1),
            (std::vector<std::string>{
                "  1        1.50000E+02          9.00000E+02         1.00E+0   5.00E-1"}));
}

// The counts are set but the arrays are not sized, and the switches bring in sections that read
// them. The echo has to create the entries itself and must keep what is already there.
TEST_F(EchoBeamSectionsTest, UncheckedArraysAreSizedNotOverrun) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 2;
  job.StressCalculation = true;
  job.ReinforcementCalc = true;
  job.PlasticHinges = true;
  job.BeamProps.Descriptions = {"", "Rafter"};  // beam 2's text is kept
  const std::vector<std::string> lines = Echo(job);
  // One more than the two beams, because the flags are indexed by the beam number and entry 0
  // belongs to no beam.
  EXPECT_EQ(job.BeamProps.Prismatic.size(), 3u);
  EXPECT_EQ(job.BeamProps.Descriptions.size(), 3u);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "Rafter");
  ASSERT_EQ(job.BeamProps.ThreadBeams.size(), 2u);
  EXPECT_FALSE(job.BeamProps.ThreadBeams[1].IsThread);
  // New beams are not prismatic: the tapered table, with zeros.
  EXPECT_TRUE(Has(lines, "Beam   BeginNd. EndNd."));
  // Beam 2 was never given nodes, so its new entry shows 0 for both.
  EXPECT_TRUE(Has(lines, "  2      0       0"));
  EXPECT_TRUE(Has(lines, "Rafter"));
}

TEST_F(EchoBeamSectionsTest, RichTextTitleAndDescriptions) {
  AppSettings().RtfOutput = true;
  Job job = TwoSteelBeams();
  job.BeamCount = 1;
  // Braces open and close groups in RTF and need a backslash when they are meant as text; the
  // plain output at the end must show them unchanged.
  job.BeamProps.Descriptions[0] = "{A}";
  const std::vector<std::string> lines = Echo(job);
  // The title's run goes on in the heading's style line.
  EXPECT_EQ(lines[0],
            "\\par \\plain\\f4\\fs24\\cf0\\b " + kTitle + "\\par \\plain\\f3\\fs20\\cf0\\b ");
  // Index 3 is the first description row, after the title, the column heads and the rule. It has a
  // run of its own, without \b, so it is not bold.
  EXPECT_EQ(lines[3],
            "\\par \\plain\\f3\\fs20\\cf0 "
            "  1         4.000         \\{A\\}");
  AppSettings().RtfOutput = false;
  EXPECT_EQ(Echo(job)[3], "  1         4.000         {A}");
}

}  // namespace
}  // namespace quorv::echo_beam_sections_2d_test
