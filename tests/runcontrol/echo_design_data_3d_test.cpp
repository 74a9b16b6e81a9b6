// The design-data block of the 3D input echo: the Eurocode 3 road with its
// geometry, moduli, buckling and stress tables and factors; the elastic road;
// the reinforcement road; the headings in other unit systems and in rich
// text. Expected bytes are written by hand from the table layouts; the three
// buckling headings shared with the 2D echo are taken from their writers.
#include "runcontrol/echo_design_data_3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "runcontrol/echo_headings.h"

namespace quorv::echo_design_data_3d_test {
namespace {

using echo_test::B;
using echo_test::Lines;

// The tests append this rule straight to the unit line, with no line end between them, because the
// geometry heading writes both on one line. Moving it to an element of its own in the expected
// list would add a line break.
const std::string kGeometryRule =
    "-----+-----------------+----------+--------+---------------+--------------+-----------";
// Unit line for the metric systems. HeadingsInOtherUnitSystems finds it again for {true, 4}, so
// the section sizes stay in millimetres there.
const std::string kGeometryUnitsMm =
    B(25) + "[mm]      [mm]       [mm]             [mm]           [mm]";
// Rule of the Eurocode 3 moduli table, which has a ratio column after each direction's two moduli
// and therefore needs more width than the elastic rule below.
const std::string kPlasticModulusRule =
    "--------+----------------+-------------+---------------|--------------+-------------+-------"
    "---------|---------";
// Rule of the elastic moduli table: five number columns, without the ModPlas/ModElas ratios.
const std::string kElasticModulusRule =
    "----------+--------------+-------------|----------------+-------------|-----------";
// Units in the default unit system, where widths, heights and covers are in metres. Unit system
// {true, 2} gives millimetres for the same six columns.
const std::string kReinforcementUnits =
    "  [m]       [m]          [m]          |   [m]      [m]           [m]        |   [N/mm2]      "
    "    [N/mm2]";
const std::string kReinforcementRule =
    "-----------+-----------+--------------+----------+------------+-----------------+-----------"
    "-----+------------";

// Each test fills a Job, runs either the whole block through Echo or a single heading through
// Written, and compares the bytes. The scoped members are built before SetUp runs, so changes to
// the shared settings in SetUp and in a test body happen while they are alive.
class EchoDesignData3D : public ::testing::Test {
 protected:
  // The base is plain text with fixed decimals. A test that needs rich text or scientific numbers
  // switches the flag in its own body, which runs after this.
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }

  // The job is passed by non-const reference because WriteDesignData3D changes it: it sets or
  // clears StressLimitsPresent and grows short arrays. A second Echo on the same job therefore
  // starts from what the first one left behind. The output file is new for each call, so bytes
  // never carry over.
  static std::string Echo(Job& job) {
    OutputTextFile out;
    out.CreateInMemory();
    WriteDesignData3D(job, out);
    return out.MemoryBytes();
  }

  // Runs one heading writer alone on an unchanged job. The tests also use it to build expected
  // text for the shared buckling headings, so a change in their wording moves both sides of the
  // comparison and does not fail here.
  static std::string Written(const std::function<void(const Job&, OutputTextFile&)>& write,
                             const Job& job) {
    OutputTextFile out;
    out.CreateInMemory();
    write(job, out);
    return out.MemoryBytes();
  }

  // A static job with stress checks and two beams, Eurocode 3 unless a test
  // says otherwise.
  static Job TwoBeams() {
    Job job;
    job.FrameMode = FrameMode3D;
    job.NodeCount = 3;
    job.BeamCount = 2;
    // Node numbers in BeamNodes count from 1: beam 1 runs from node 1 to node 2 with length 4,
    // beam 2 from node 2 to node 3 with length 3.
    job.NodeCoords = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    job.BeamNodes = {{1, 2}, {2, 3}};
    // The counts must be set before these two calls. The tests index PropertyRows[0] and
    // PropertyRows[1] directly afterwards and rely on the beam arrays having two entries.
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    // Both flags are needed: with either one off the echo is empty, as
    // NothingWithoutStressCalculationOrStaticJob checks.
    job.StressCalculation3D = true;
    job.StaticCalculation3D = true;
    job.ElasticStressCheck = false;
    return job;
  }

  ScopedSettings settings_;
  // The expected strings are the English texts, so they hold only under the language number chosen
  // here.
  ScopedLanguage language_{2};
};

// The Eurocode 3 road: an I section and a beam without shape; two different
// moduli rows with their ratios; buckling ratios with one beam by the
// program; equal stress limits (one row and 4588); the last beam's ratios by
// the program, so the buckling lengths give way to text 2878 and the
// out-of-plane ratios; the factors with Annex A.
TEST_F(EchoDesignData3D, EurocodeThreeBlock) {
  Job job = TwoBeams();
  job.BucklingCheckEC3 = true;
  auto& t = job.BeamProps.EC3SectionTypeFlags;
  // Beam 2 has neither a shape flag nor dimensions. Its row leaves out the shape name without
  // padding and shows "no avail" in all five size columns, so those fields start further left than
  // beam 1's.
  t.IOrH = {true, false};
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.IWidth = {200, 0};
  d.IHeight = {400, 0};
  d.IFlangeThickness = {13.5, 0};
  d.IWebThickness = {8.6, 0};
  d.IRootRadius = {21, 0};
  // The order is Y above, Y under, Z above, Z under, torsion. On this road torsion is printed with
  // eight decimals, so 0.0000123 becomes 0.00001230, while the other four get nine. The elastic
  // table prints torsion with nine as well.
  job.BeamProps.Moduli3D = {{0.001156, 0.001156, 0.000146, 0.000146, 0.0000123},
                            {0.0005, 0.0005, 0.0001, 0.0001, 0.00001}};
  // The plastic to elastic ratios live in PropertyRows, apart from the moduli, and are printed
  // with three decimals behind the two moduli of their direction.
  job.BeamProps.PropertyRows[0][Prop3WpWeY] = 1.14;
  job.BeamProps.PropertyRows[0][Prop3WpWeZ] = 1.5;
  job.BeamProps.PropertyRows[1][Prop3WpWeY] = 1.1;
  job.BeamProps.PropertyRows[1][Prop3WpWeZ] = 1.5;
  // Beam 1 prints its stored ratios 0.7000 and 1.0000; beam 2 prints a sentence instead of its
  // zeros. Because the flag of the last beam is set, the buckling-length table is also replaced by
  // a single line.
  job.Buckling2D.BucklingRatioByProgram = {false, true};
  job.Buckling2D.BucklingRatioIn = {0.7, 0};
  // The out-of-plane table prints the stored value for both beams, so beam 2 shows 0.0000 there
  // although the first ratio table says its ratios will be calculated.
  job.Buckling2D.BucklingRatioOut = {1.0, 0};
  job.Buckling2D.BucklingOutOfPlane = true;
  // Method 1 gives the closing Annex A line. ElasticBlock uses 3, for which the heading text
  // appears a second time instead.
  job.Buckling2D.InteractionFactorMethod = 1;
  // Both pairs are equal, so the table holds the row of beam 1 and the line saying that all beams
  // have the same properties.
  job.BeamProps.StressLimits3D = {{235, -235}, {235, -235}};
  job.BeamProps.GammaM0 = 1.0;
  job.BeamProps.GammaM1 = 1.0;
  job.BeamProps.GammaM2 = 1.25;

  // The pieces stand in the order of writing: geometry, moduli, buckling ratios, stress limits,
  // out-of-plane ratios, design line and factors. The empty strings are blank lines and part of
  // the layout.
  const std::string expected =
      Lines(
          {"",
           "** G E O M E T R I C A L   D E T A I L S   S E C T I O N S - for PRISMATIC beams "
           "only **",
           "For stress check sections according Eurocode 3 EN 1993-1-1 (steel)",
           "Beam no.   shape        width     height  thickness flange thickness web  radius root",
           kGeometryUnitsMm + kGeometryRule,
           "  1" + B(2) + "I or H section " + B(1) + "   200.000" + B(1) + "   400.000" + B(3) +
               "  13.500" + B(7) + "   8.600" + B(7) + "  21.000",
           "  2" + B(2) + B(1) + "no avail" + B(1) + "no avail" + B(3) + "no avail" + B(7) +
               "no avail" + B(7) + "no avail",
           "",
           "** MODULUS **                Y-direction                            |           "
           "Z-direction                       | Torsion",
           "Beam no.  Modulus ABOVE  Modulus UNDER ModPlas/ModElas |Modulus ABOVE Modulus UNDER "
           "ModPlas/ModElas  | Modulus",
           "             [m3]           [m3]            [-]        |    [m3]           [m3]      "
           "     [-]        |   [m3]",
           kPlasticModulusRule,
           "  1" + B(6) + " 0.001156000" + B(3) + " 0.001156000" + B(6) + " 1.140" + B(8) +
               " 0.000146000" + B(4) + " 0.000146000" + B(3) + " 1.500" + B(8) + " 0.00001230",
           "  2" + B(6) + " 0.000500000" + B(3) + " 0.000500000" + B(6) + " 1.100" + B(8) +
               " 0.000100000" + B(4) + " 0.000100000" + B(3) + " 1.500" + B(8) + " 0.00001000",
           ""}) +
      Written(WriteBucklingYZHead, job) +
      Lines({"  1" + B(10) + "    0.7000" + B(12) + "    1.0000",
             "  2" + B(10) + "Buckling ratios will be calculated", "", "",
             "** Maximum-minimum stresses  **" + B(10) +
                 "Yield stress TENSION| Yield stress COMPRESSION",
             "Beam no.        [N/mm2]       |        [N/mm2]",
             "------------------------------|-------------------------",
             "  1" + B(13) + "   235.000" + B(12) + "  -235.000",
             "All beams have the same properties as listed above", "",
             "** Buckling ratios IN and OUT of plane are calculated **"}) +
      Written(WriteBucklingOutOfPlaneHead, job) +
      Lines({"  1" + B(9) + "    1.0000", "  2" + B(9) + "    0.0000", "",
             "- with buckling and lateral buckling checks",
             "** Partial factors according Eurocode 3", "Gamma_M0= 1.000", "Gamma_M1= 1.000",
             "Gamma_M2= 1.250", "** Interaction factors according Eurocode 3",
             "Annex A (alternative method  1)"});
  EXPECT_EQ(Echo(job), expected);
  // The test never sets this flag, so the echo itself must have raised it on finding stress
  // limits.
  EXPECT_TRUE(job.StressLimitsPresent);
}

// Only the last beam's flag decides: beam 1 by the program still gets the
// buckling-length table, with its stored ratios.
TEST_F(EchoDesignData3D, LastBeamDecidesTheBucklingLengthTable) {
  Job job = TwoBeams();
  job.BucklingCheckEC3 = true;
  // The mirror image of EurocodeThreeBlock: the first beam is flagged and the last is not. Beam 1
  // still prints 0.5000 and 0.6000, since this table has no sentence for flagged beams.
  job.Buckling2D.BucklingRatioByProgram = {true, false};
  job.Buckling2D.BucklingRatioIn = {0.5, 0.8};
  job.Buckling2D.BucklingRatioOut = {0.6, 0.9};
  const std::string table = Written(WriteBucklingInOutPlaneHead, job) +
                            Lines({"  1" + B(9) + "    0.5000" + B(11) + "    0.6000",
                                   "  2" + B(9) + "    0.8000" + B(11) + "    0.9000"});
  const std::string bytes = Echo(job);
  EXPECT_NE(bytes.find(table), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("IN and OUT of plane are calculated"), std::string::npos);
  // The same flags without the Eurocode 3 buckling check: text 2878 instead.
  job.BucklingCheckEC3 = false;
  // The length table thus needs both the Eurocode 3 buckling check and an unflagged last beam. The
  // line ends on both sides make the search match a complete line.
  EXPECT_NE(Echo(job).find("\r\n** Buckling ratios IN and OUT of plane are calculated **\r\n"),
            std::string::npos);
}

// The elastic road: no geometry, no buckling lengths; equal moduli give one
// row and 4588; no stress limits, no stress table; an unknown interaction
// method repeats text 2780.
TEST_F(EchoDesignData3D, ElasticBlock) {
  Job job = TwoBeams();
  job.ElasticStressCheck = true;
  job.Buckling2D.InteractionFactorMethod = 3;
  // The five values within a row differ, so swapped columns would show. The two rows are equal,
  // which leads to one printed row.
  job.BeamProps.Moduli3D = {{0.002, 0.001, 0.0005, 0.0004, 0.0001},
                            {0.002, 0.001, 0.0005, 0.0004, 0.0001}};
  // Ratios are not compared on this road.
  job.BeamProps.PropertyRows[1][Prop3WpWeY] = 1.2;
  // Set beforehand so that the last check proves the echo clears the flag when there are no stress
  // limits, rather than finding it already false.
  job.StressLimitsPresent = true;
  const std::string expected = Lines(
      {"",
       "** MODULUS **                Y-direction            |           Z-direction        |  "
       "Torsion",
       "Beam no.  Modulus ABOVE  Modulus UNDER | Modulus ABOVE  Modulus UNDER |  Modulus",
       "             [m3]           [m3]       |    [m3]           [m3]       |   [m3]",
       kElasticModulusRule,
       "  1" + B(6) + " 0.002000000" + B(3) + " 0.001000000" + B(4) + " 0.000500000" + B(4) +
           " 0.000400000" + B(3) + " 0.000100000",
       "All beams have the same properties as listed above", "",
       "- without buckling checks", "** Partial factors according Eurocode 3",
       "Gamma_M0= 1.000", "Gamma_M1= 1.000", "Gamma_M2= 1.250",
       "** Interaction factors according Eurocode 3",
       "** Interaction factors according Eurocode 3"});
  EXPECT_EQ(Echo(job), expected);
  EXPECT_FALSE(job.StressLimitsPresent);
}

// The line above the partial factors says what the job checks, whichever
// check is chosen and whether its buckling check is on.
TEST_F(EchoDesignData3D, TheDesignLineSaysWhatIsChecked) {
  struct Case {
    bool elastic, elasticBuckling, ec3Buckling;
    const char* line;
  };
  // Only the buckling flag of the chosen road counts. The third case sets the elastic flag on the
  // Eurocode 3 road and still reads "without"; the last sets the Eurocode 3 flag on the elastic
  // road, with the same result.
  const Case cases[] = {
      {false, false, true, "- with buckling and lateral buckling checks"},
      {false, false, false, "- without buckling and lateral buckling checks"},
      {false, true, false, "- without buckling and lateral buckling checks"},
      {true, true, false, "- with elastic buckling checks"},
      {true, false, true, "- without buckling checks"},
  };
  for (const Case& c : cases) {
    Job job = TwoBeams();
    job.ElasticStressCheck = c.elastic;
    job.ElasticBucklingCheck = c.elasticBuckling;
    job.BucklingCheckEC3 = c.ec3Buckling;
    const std::string bytes = Echo(job);
    const std::string line = std::string("\r\n") + c.line + "\r\n";
    EXPECT_NE(bytes.find(line), std::string::npos) << c.line;
    // The searched ending is shared by the "with" and "without" lines of the Eurocode 3 road. It
    // must be present in the first three cases and absent in the two elastic ones, which catches a
    // line from the wrong road being written as well.
    EXPECT_EQ(bytes.find("buckling and lateral buckling checks\r\n") != std::string::npos,
              std::string(c.line).find("lateral") != std::string::npos)
        << c.line;
  }
}

// Unequal rows on the elastic road, written in scientific format. The moduli get a spacing of
// their own, while the stress columns keep the positions of the fixed format, since both forms are
// ten characters wide there.
TEST_F(EchoDesignData3D, ElasticStressHeadingsAndScientificRows) {
  AppSettings().ScientificFormat = true;
  Job job = TwoBeams();
  job.ElasticStressCheck = true;
  job.TimberCheckEC5 = true;
  // The second row is all zeros and so differs from the first, which keeps the table from
  // shrinking to one row.
  job.BeamProps.Moduli3D = {{0.002, 0.001, 0.0005, 0.0004, 0.0001}, {0, 0, 0, 0, 0}};
  // One beam with limits is enough for the table to appear. Beam 2 is then listed too, with zeros.
  job.BeamProps.StressLimits3D = {{10, -12}, {0, 0}};
  const std::string bytes = Echo(job);
  EXPECT_NE(bytes.find("\r\n  1" + B(7) + " 2.000E-03" + B(5) + " 1.000E-03" + B(5) + " 5.000E-04" +
                       B(6) + " 4.000E-04" + B(4) + " 1.000E-04\r\n"),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find(Lines({"",
                              "** Maximum and minimum stresses **" + B(10) +
                                  "Max. BENDING stress | Min. BENDING stress",
                              "Beam no.       [N/mm2]        |        [N/mm2]",
                              "----------+-------------------|--------------------",
                              "  1" + B(13) + " 1.000E+01" + B(12) + "-1.200E+01",
                              "  2" + B(13) + " 0.000E+00" + B(12) + " 0.000E+00"})),
            std::string::npos)
      << bytes;
}

// With reinforcement data the table and the Eurocode 2 factors are the whole
// block; the rows carry no beam number.
TEST_F(EchoDesignData3D, ReinforcementBlock) {
  Job job = TwoBeams();
  job.ReinforcementData3D = true;
  // Switched on to show that reinforcement data takes precedence: no steel table, design line or
  // Gamma factor may appear.
  job.BucklingCheckEC3 = true;
  // The order is width, cover left, cover right, height, cover above, cover under, concrete
  // strength, steel strength. Sizes are printed with three decimals, strengths as whole numbers,
  // so 30 becomes " 30".
  job.BeamProps.ReinforcementRows = {{0.3, 0.03, 0.03, 0.5, 0.035, 0.035, 30, 500},
                                     {0.25, 0.025, 0.025, 0.45, 0.03, 0.03, 25, 435}};
  const std::string expected = Lines(
      {"", "**  R E I N F O R C E M E N T   P R O P E R T I E S **",
       "Width    cover Left    Cover Right    | Height  cover Above   cover Under   | Concrete "
       "strength Steel strength",
       kReinforcementUnits, kReinforcementRule,
       "     0.300" + B(1) + "     0.030" + B(2) + "     0.030" + B(5) + "     0.500" + B(1) +
           "     0.035" + B(3) + "     0.035" + B(9) + " 30" + B(15) + "500",
       "     0.250" + B(1) + "     0.025" + B(2) + "     0.025" + B(5) + "     0.450" + B(1) +
           "     0.030" + B(3) + "     0.030" + B(9) + " 25" + B(15) + "435",
       "", "Material factors according Eurocode EN 1992-1-1",
       "C1       C2       C3       C4       C5       C6",
       "---------------------------------------------------",
       "1.000" + B(3) + "1.500" + B(4) + "1.000" + B(4) + "1.150" + B(4) + "0.180" + B(4) + "0.150",
       ""});
  EXPECT_EQ(Echo(job), expected);
  // The echo enlarges the two given rows to three, yet the table above lists only two.
  EXPECT_EQ(job.BeamProps.ReinforcementRows.size(), 3u);
}

// Each condition is tested alone, which is why the stress flag is restored before the static flag
// is cleared. The result must be completely empty, without even the leading blank line.
TEST_F(EchoDesignData3D, NothingWithoutStressCalculationOrStaticJob) {
  Job job = TwoBeams();
  job.StressCalculation3D = false;
  EXPECT_EQ(Echo(job), "");
  job.StressCalculation3D = true;
  job.StaticCalculation3D = false;
  EXPECT_EQ(Echo(job), "");
}

// No beams: the compressed tables write no row and no 4588 line; arrays
// shorter than the counts are grown, not read past.
TEST_F(EchoDesignData3D, NoBeamsAndShortArrays) {
  // Built from a bare Job instead of TwoBeams, so no array has been sized for the beams.
  Job job;
  job.FrameMode = FrameMode3D;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = false;
  job.BeamCount = 0;
  EXPECT_EQ(Echo(job).find("All beams"), std::string::npos);
  // The count is raised without calling SetBeamArrayLengths, leaving the growing to the echo. The
  // row for beam 3 shows that the loop reaches the last beam.
  job.BeamCount = 3;
  const std::string bytes = Echo(job);
  EXPECT_NE(bytes.find("\r\n  3" + B(2) + B(1) + "no avail"), std::string::npos);
  EXPECT_EQ(job.BeamProps.Moduli3D.size(), 3u);
  EXPECT_EQ(job.BeamProps.StressLimits3D.size(), 3u);
  EXPECT_EQ(job.Buckling2D.BucklingRatioByProgram.size(), 3u);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.U5.size(), 3u);
}

TEST_F(EchoDesignData3D, HeadingsInOtherUnitSystems) {
  // Only the unit system and the road matter to the headings, so the job needs no nodes or beams.
  // In the unit pair, true selects metric and false imperial units; the number selects the unit
  // within that system.
  auto with = [](TUnitSystem units, bool elastic) {
    Job job;
    job.UnitSystem = units;
    job.ElasticStressCheck = elastic;
    return job;
  };
  auto has = [](const std::string& bytes, const std::string& line) {
    return bytes.find(line) != std::string::npos;
  };
  // Inches for every imperial system, whatever its length unit.
  EXPECT_TRUE(
      has(Written(WriteSectionGeometryHead3D, with({false, 2}, false)),
          "\r\n" + B(25) + "[in]      [in]       [in]             [in]           [in]-----"));
  // The dashes directly after the units confirm that the rule follows on the same line.
  EXPECT_TRUE(has(Written(WriteSectionGeometryHead3D, with({true, 4}, false)),
                  "\r\n" + kGeometryUnitsMm + "-----"));
  EXPECT_TRUE(has(Written(WriteReinforcementHead3D, with({true, 2}, false)),
                  "\r\n  [mm]      [mm]         [mm]         |   [mm]     [mm]          [mm]       "
                  "|   [N/mm2]          [N/mm2]\r\n"));
  // These two imperial systems are checked only for not showing the metric strength unit; the text
  // they do show is left open.
  for (const std::uint8_t unit : {5, 6})
    EXPECT_EQ(Written(WriteReinforcementHead3D, with({false, unit}, false)).find("[N/mm2]"),
              std::string::npos);
  EXPECT_TRUE(has(Written(WriteModulusHead3D, with({true, 2}, true)),
                  "\r\n             [mm3]          [mm3]      |    [mm3]          [mm3]      |   "
                  "[mm3]\r\n"));
  // The non-elastic heading, so the unit line also carries the two dimensionless ratio columns,
  // which stay [-] in every unit system.
  EXPECT_TRUE(has(Written(WriteModulusHead3D, with({false, 3}, false)),
                  "\r\n             [yd3]          [yd3]           [-]        |    [yd3]          "
                  "[yd3]          [-]        |   [yd3]\r\n"));
  EXPECT_TRUE(has(Written(WriteStressLimitHead3D, with({false, 1}, true)),
                  "\r\nBeam no.       [lb/in2]      |        [lb/in2]\r\n"));
  // A unit number outside the tables: no unit line.
  EXPECT_EQ(Written(WriteModulusHead3D, with({true, 9}, true)),
            Lines({"** MODULUS **                Y-direction            |           Z-direction"
                   "        |  Torsion",
                   "Beam no.  Modulus ABOVE  Modulus UNDER | Modulus ABOVE  Modulus UNDER |  "
                   "Modulus",
                   kElasticModulusRule}));
}

// In rich text the geometry columns continue the paragraph of the line
// before, and the unit line stays open until the rule's run.
TEST_F(EchoDesignData3D, RichTextGeometryHeading) {
  // Must be set before the prefixes below are built and the heading is written, since SetUp has
  // just turned rich text off.
  AppSettings().RtfOutput = true;
  Job job;
  // The last list element joins the unit line and the rule with only a font prefix between them.
  // Splitting it in two would put a line end where the writer keeps the line open.
  const std::string expected =
      Lines({RtfPrefix("Times New Roman", 12, 0, false, true, false, false) +
                 "** G E O M E T R I C A L   D E T A I L S   S E C T I O N S - for PRISMATIC beams "
                 "only **",
             RtfPrefix("Courier New", 8, RtfColour::Blue, false, true, false, false) +
                 "For stress check sections according Eurocode 3 EN 1993-1-1 (steel)",
             RtfPrefix("Courier New", 9, 0, false, true, false, true) + "\\par " +
                 "Beam no.   shape        width     height  thickness flange thickness web  radius "
                 "root",
             "\\par " + kGeometryUnitsMm +
                 RtfPrefix("Courier New", 9, 0, false, true, false, false) + kGeometryRule});
  EXPECT_EQ(Written(WriteSectionGeometryHead3D, job), expected);
}

}  // namespace
}  // namespace quorv::echo_design_data_3d_test
