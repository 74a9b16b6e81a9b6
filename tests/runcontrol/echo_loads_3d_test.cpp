// The loads of the 3D input echo: the heading lines of the eight load tables
// in several unit systems, and small jobs byte for byte, written by hand from
// the table layouts with numbers chosen to print exactly.
#include "runcontrol/echo_loads_3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"

namespace quorv::echo_loads_3d_test {
namespace {

using echo_test::B;
using echo_test::Lines;

// Checks the bytes that the 3D load writers put into an in-memory text file. Head runs a single
// heading writer on an empty job with a chosen unit system, while Echo runs WriteLoads3D on a
// small frame from Frame or on a job filled by hand. The expected echo is joined from LoadsTitle,
// one CaseHead per case and the tables between them, with the heading lines shared through the
// constants. The job is passed on by reference, so some tests also look at what the writer left in
// it. Format settings are global and must be set before writing.
const std::string kNodalColumns =
    "Node  no.  F-Xaxis    F-Yaxis    F-Zaxis  Moment-Xaxis  Moment-Yaxis  Moment-Zaxis";
const std::string kNodalUnits =
    "            [kN]       [kN]       [kN]       [kN.m]        [kN.m]        [kN.m]";
const std::string kNodalRule =
    "--------+----------+-----------+---------+------------+--------------+------------";
const std::string kSelfWeightColumns = "Beam no.     Q_self weight     Total";
const std::string kSelfWeightUnits = "                [kN/m]         [kN]";
const std::string kSelfWeightRule = "--------+-----------------+-----------";
// One row describes both ends of a beam: the part left of the bar is for the start node, the part
// right of it for the end node, and G/L applies to the whole row.
const std::string kDistributedColumns =
    "Beam no.  Node I  QX--Xaxis QY--Yaxis QZ--axis| Node J  QX--Xaxis QY--Yaxis QZ--Zaxis G/L";
const std::string kDistributedUnits =
    "                   [kN/m]    [kN/m]    [kN/m] |          [kN/m]    [kN/m]   [kN/m]    [-]";
const std::string kDistributedRule =
    "-------+---------+---------+---------+-----------------+---------+--------+----------+----";
// This table follows the distributed loads only when a beam has a distance to list; otherwise the
// single sentence in kNoShearCentre takes its place.
const std::string kShearCentreColumns = "Beam  no. Node I   SC--Xaxis  SC--Yaxis  SC--Zaxis";
const std::string kShearCentreUnits = "                      [m]        [m]        [m]";
const std::string kShearCentreRule = "-------+----------+----------+----------+----------";
// The unit line below is split after each \xB0 because a hex escape would take the C that follows
// as one more hex digit.
const std::string kTemperatureColumns =
    "Beam no.  Mean     Gradient Y-axis  Gradient Z-axis Expansion coeff.";
// The degree sign as the file holds it: one Windows-1252 byte.
const std::string kTemperatureUnits =
    "  [-]       [\xB0"
    "C]         [\xB0"
    "C/m]         [\xB0"
    "C/m]         (*1E-5)";
const std::string kTemperatureRule =
    "-------+-----------+----------------+---------------+--------------";
// Shared by the X, Y and Z directions. The direction is a separate line above it, given to the
// heading writer as text.
const std::string kPointColumns = "Beam no.    Place      Size     Global   Dist. Shear centre";
const std::string kPointUnits = "  [-]        [m]        [kN]     (Y/N)     [m]";
const std::string kPointRule = "-------+-----------+------------+------+-------------------";
const std::string kArbitraryRule =
    "---------+--------+----------+-- -----+----------+--------+----------+--------+----------+"
    "--------+-----";
// A load has ten points of place and value, split over two lines of five. The second pair line,
// with kPairs2 above it, is expected when a load goes past its fifth point.
const std::string kPairs1 =
    "  XCoord1  Value1     XCoord2  Value2     XCoord3  Value3     XCoord4  Value4     XCoord5  "
    "Value5";
const std::string kPairs2 =
    "  XCoord6  Value6     XCoord7  Value7     XCoord8  Value8     XCoord9  Value9    XCoord10  "
    "Value10";
// Stands in for a table of distances, both after the distributed loads and after each
// arbitrary-load direction where no distance counts.
const std::string kNoShearCentre =
    "Distance point of action of all loads to shear center is equal to zero";

// Plain text with fixed numbers in English unless a test switches; the
// user's settings and language come back afterwards.
class EchoLoads3D : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }

  // The job is not const because the writer grows short arrays in it and moves its case index.
  static std::string Echo(Job& job) {
    OutputTextFile out;
    out.CreateInMemory();
    WriteLoads3D(job, out);
    return out.MemoryBytes();
  }

  // Three nodes, beam 1 from node 1 to 2 (4 m along X), beam 2 from node 2
  // to 3 (3 m along Y), one base case without loads.
  static Job Frame(int cases = 1) {
    Job job;
    // The mode and the counts go in before the three calls at the end, which make room for nodes,
    // beams and cases. Tests then write into the load arrays by index without sizing them first.
    job.FrameMode = FrameMode3D;
    job.NodeCount = 3;
    job.BeamCount = 2;
    job.BaseCaseCount = cases;
    job.NodeCoords = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    // Node numbers start at 1 here, while the arrays for nodes, beams and cases start at 0.
    job.BeamNodes = {{1, 2}, {2, 3}};
    // Left on, the self weight would add its table to the first case of each expected echo; tests
    // that want it turn it on.
    job.SelfWeight = false;
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    SetCaseArrayLengths(job);
    return job;
  }

  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// Five lines for each case. A case without text keeps its empty text line, so the heading has the
// same length with or without one. The text must be given as printed, already trimmed.
std::string CaseHead(int number, const std::string& text) {
  return Lines({"", "Base load case number " + std::to_string(number), "", text, ""});
}

// Ends right after the title; the blank line below the title is the first line of CaseHead.
std::string LoadsTitle() {
  return Lines({"", "", "", "****    L O A D S      *****"});
}

using HeadWriter = std::function<void(const Job&, OutputTextFile&)>;

// The writer comes in as a function object, so the point-load heading, which needs a direction
// text as well, can be wrapped in a lambda and run in the same way.
std::string Head(const HeadWriter& write, const TUnitSystem& units) {
  Job job;
  job.UnitSystem = units;
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return out.MemoryBytes();
}

TEST_F(EchoLoads3D, HeadingsInKiloNewtonMetres) {
  const TUnitSystem kNm{true, 1};
  struct Case {
    const char* name;
    HeadWriter write;
    std::string expected;
  };
  // The two arbitrary-load headings start without a blank line; the other six open with one. The
  // nodal heading also states that its loads refer to the global axes, with another blank line
  // after that.
  const std::vector<Case> cases = {
      {"nodal", WriteNodalLoadHead3D,
       Lines({"", "(in relation to the global system of axes)", "", kNodalColumns, kNodalUnits,
              kNodalRule})},
      {"self weight", WriteSelfWeightHead3D,
       Lines({"", kSelfWeightColumns, kSelfWeightUnits, kSelfWeightRule})},
      {"distributed", WriteDistributedLoadHead3D,
       Lines({"", kDistributedColumns, kDistributedUnits, kDistributedRule})},
      {"shear centre", WriteShearCentreHead3D,
       Lines({"", kShearCentreColumns, kShearCentreUnits, kShearCentreRule})},
      {"temperature", WriteTemperatureLoadHead3D,
       Lines({"", kTemperatureColumns, kTemperatureUnits, kTemperatureRule})},
      {"point", [](const Job& j, OutputTextFile& o) { WritePointLoadHead3D(j, o, "Z-direction"); },
       Lines({"", "Z-direction", kPointColumns, kPointUnits, kPointRule})},
      {"arbitrary", WriteArbitraryLoadHead3D,
       Lines({"Beam no.  Global/local", " [-]      (G/L)", "------------------------------"})},
      {"arbitrary shear centre", WriteArbitraryShearCentreHead3D,
       Lines({"Beam  no.  Dist. Shear force centre", " [-]         [m]",
              "---------+---------------------------"})},
  };
  // The loop goes on after a mismatch, and the name tells which heading failed.
  for (const Case& c : cases) EXPECT_EQ(Head(c.write, kNm), c.expected) << c.name;
}

// The unit line (third-last line) of a heading in another system: its own
// tokens in the kN-m columns.
TEST_F(EchoLoads3D, UnitLinesOfOtherSystems) {
  struct Case {
    const char* name;
    HeadWriter write;
    TUnitSystem units;
    std::string unitLine;
  };
  // Picks tokens of different lengths to test the padding. In the nodal line [kN] with 7 blanks
  // and [cwt] with 6 both take 11 places, so the columns stay put. Temperature also changes its
  // degree unit, to [F] in imperial systems.
  const std::vector<Case> cases = {
      {"nodal kN-mm",
       WriteNodalLoadHead3D,
       {true, 2},
       "            [kN]       [kN]       [kN]       [kN.mm]       [kN.mm]       [kN.mm]"},
      {"nodal cwt-yd",
       WriteNodalLoadHead3D,
       {false, 6},
       "            [cwt]      [cwt]      [cwt]      [cwt.yd]      [cwt.yd]      [cwt.yd]"},
      {"self weight N-m", WriteSelfWeightHead3D, {true, 3}, "                [N/m]          [N]"},
      {"distributed lb-ft",
       WriteDistributedLoadHead3D,
       {false, 2},
       B(19) + "[lb/ft]   [lb/ft]   [lb/ft] |" + B(9) + "[lb/ft]   [lb/ft]  [lb/ft]   [-]"},
      {"shear centre N-mm",
       WriteShearCentreHead3D,
       {true, 4},
       "                      [mm]       [mm]       [mm]"},
      {"temperature kN-mm",
       WriteTemperatureLoadHead3D,
       {true, 2},
       "  [-]       [\xB0"
       "C]         [\xB0"
       "C/mm]        [\xB0"
       "C/mm]        (*1E-5)"},
      {"temperature lb-in",
       WriteTemperatureLoadHead3D,
       {false, 1},
       "  [-]       [F]          [F/in]         [F/in]         (*1E-5)"},
      {"temperature cwt-ft",
       WriteTemperatureLoadHead3D,
       {false, 5},
       "  [-]       [F]          [F/ft]         [F/ft]         (*1E-5)"},
      {"point cwt-in", [](const Job& j, OutputTextFile& o) { WritePointLoadHead3D(j, o, "X"); },
       TUnitSystem{false, 4}, "  [-]        [in]       [cwt]    (Y/N)     [in]"},
      {"point N-m", [](const Job& j, OutputTextFile& o) { WritePointLoadHead3D(j, o, "X"); },
       TUnitSystem{true, 3}, "  [-]        [m]        [N]      (Y/N)     [m]"},
  };
  for (const Case& c : cases) {
    const std::string bytes = Head(c.write, c.units);
    // With a line end on both sides the whole line must match, including its leading blanks. This
    // works because a unit line is never the first line of these headings.
    const std::string line = "\r\n" + c.unitLine + "\r\n";
    EXPECT_NE(bytes.find(line), std::string::npos) << c.name << "\n" << bytes;
  }
  // Compared in full instead, as the heading is short: the unit line changes and the lines around
  // it do not.
  EXPECT_EQ(Head(WriteArbitraryShearCentreHead3D, {false, 3}),
            Lines({"Beam  no.  Dist. Shear force centre", " [-]         [yd]",
                   "---------+---------------------------"}));
}

TEST_F(EchoLoads3D, UnknownUnitNumberWritesNoUnitLine) {
  // For a number outside the known systems the unit line is left out without a blank line in its
  // place, so the rule directly follows the columns.
  const TUnitSystem unknown{true, 7};
  EXPECT_EQ(
      Head(WriteNodalLoadHead3D, unknown),
      Lines({"", "(in relation to the global system of axes)", "", kNodalColumns, kNodalRule}));
  EXPECT_EQ(Head(WriteTemperatureLoadHead3D, unknown),
            Lines({"", kTemperatureColumns, kTemperatureRule}));
  EXPECT_EQ(
      Head(WriteArbitraryShearCentreHead3D, unknown),
      Lines({"Beam  no.  Dist. Shear force centre", "---------+---------------------------"}));
}

TEST_F(EchoLoads3D, EigenfrequencyJobGetsNothing) {
  Job job = Frame();
  job.StaticCalculation3D = false;
  // Turned on so that there would be a table to write. The empty result shows that even the title
  // is held back when the job is not a static calculation.
  job.SelfWeight = true;
  EXPECT_EQ(Echo(job), "");
}

// Case 1: a nodal load, the self weight (q = A x density x g / 1000: 0.01 m2
// x 7850 kg/m3 x 9.80665 gives 0.769822 kN/m, over 4 m 3.079288 kN; twice
// the area over 3 m gives 4.618932 kN), a distributed load with a shear-centre
// distance and point loads in X and Y. Case 2, whose text is blanks: only its
// heading lines.
TEST_F(EchoLoads3D, NodalSelfWeightDistributedAndPointLoads) {
  Job job = Frame(2);
  // Case texts are indexed from 1. Both are trimmed: the first becomes "Dead load", and the blanks
  // of the second leave an empty line.
  job.BaseCaseTexts = {"", "  Dead load  ", "   "};
  job.SelfWeight = true;
  // The small letter must come out as a capital in the gravity line, and the flag below selects
  // "negative".
  job.GravityAxis3D = 'y';
  job.GravityPositive3D = false;
  job.BeamProps.PropertyRows[0][Prop3Area] = 0.01;
  job.BeamProps.PropertyRows[1][Prop3Area] = 0.02;
  job.BeamProps.PropertyRows[0][Prop3Density] = 7850;
  job.BeamProps.PropertyRows[1][Prop3Density] = 7850;
  // Each node has six values, three forces and then three moments, so the place is 6 x (node - 1)
  // + component. Place 8 is the Z force of node 2 and place 10 its Y moment, which the row shows
  // in its third and fifth column. The zeros between them are printed here, unlike in the 2D nodal
  // row.
  job.NodalLoads[0][6 * 1 + 2] = -10;
  job.NodalLoads[0][6 * 1 + 4] = 2.5;
  // Indexed by case and then beam, both from 0. The pair holds the value at the start node and the
  // one at the end node, which land on either side of the bar.
  job.DistLoads3D.LoadZ[0][0] = {-5, -3};
  // A negative distance counts as well: it opens the shear-centre table instead of the sentence
  // that there is none.
  job.DistLoads3D.ShearCentreDistY[0][0] = -0.05;
  job.PointLoadCounts3D.assign(2, {0, 0, 0});
  // Counts per case for X, Y and Z. The Z count is 0, so no Z-direction heading is expected, and
  // the counts must agree with the lists filled below.
  job.PointLoadCounts3D[0] = {1, 1, 0};
  job.PointLoads3D.resize(2);
  // The values are beam, place, size, distance to the shear centre and the global flag. The flag
  // comes last here but is printed before the distance, as Y or N.
  job.PointLoads3D[0][0] = {TPuntBel3D{2, 1.5, 12, 0, true}};
  job.PointLoads3D[0][1] = {TPuntBel3D{1, 2, -8, 0.1, false}};

  // The total of 7.6982 is 3.0793 for beam 1 plus 4.6189 for beam 2. Case 2 adds its heading and
  // nothing else, since the self weight is not repeated there.
  const std::string expected =
      LoadsTitle() + CaseHead(1, "Dead load") +
      Lines(
          {"** N O D A L   L O A D S  **",
           "",
           "(in relation to the global system of axes)",
           "",
           kNodalColumns,
           kNodalUnits,
           kNodalRule,
           "  2" + B(4) + "    0.0000" + B(1) + "    0.0000" + B(1) + "  -10.0000" + B(1) +
               "    0.0000" + B(4) + "    2.5000" + B(4) + "    0.0000",
           "**** B E A M   L O A D S  ****",
           "",
           "** S E L F  W E I G H T **",
           "",
           "The gravity acts into the global negative Y-direction",
           "",
           kSelfWeightColumns,
           kSelfWeightUnits,
           kSelfWeightRule,
           "    1" + B(4) + "    0.7698" + B(4) + "    3.0793",
           "    2" + B(4) + "    1.5396" + B(4) + "    4.6189",
           "Total self weight is:     7.6982 [kN]",
           "",
           "** D I S T R I B U T E D   L O A D S  **",
           "",
           kDistributedColumns,
           kDistributedUnits,
           kDistributedRule,
           "    1" + B(5) + "  1" + B(3) + "   0.0000    0.0000   -5.0000 |   2" + B(3) +
               "   0.0000    0.0000   -3.0000" + B(4) + "L",
           "",
           kShearCentreColumns,
           kShearCentreUnits,
           kShearCentreRule,
           "    1" + B(5) + "  1" + B(6) + "   0.0000" + B(2) + "  -0.0500" + B(2) + "   0.0000",
           "",
           "** P O I N T  B E A M  L O A D S  **",
           "",
           "X-direction",
           kPointColumns,
           kPointUnits,
           kPointRule,
           "    2" + B(2) + "     1.500" + B(3) + "    12.000" + B(5) + "Y" + B(6) + "    0.000",
           "",
           "Y-direction",
           kPointColumns,
           kPointUnits,
           kPointRule,
           "    1" + B(2) + "     2.000" + B(3) + "    -8.000" + B(5) + "N" + B(6) + "    0.100"}) +
      CaseHead(2, "");
  EXPECT_EQ(Echo(job), expected);
  // Two cases, counted from 0, leave the index at 1 after the last one.
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(job.BaseCaseTexts.size(), 3u);
}

// The self weight with a positive gravity along an axis letter the job does
// not know: no letter; and only with the first case.
TEST_F(EchoLoads3D, GravityLineAndSelfWeightOnlyWithTheFirstCase) {
  Job job = Frame(2);
  // Lowered after Frame sized the arrays, so they stay longer than the count; beam 2 then takes no
  // part in the echo.
  job.BeamCount = 1;
  job.SelfWeight = true;
  job.GravityAxis3D = 'q';
  job.GravityPositive3D = true;
  const std::string bytes = Echo(job);
  // An unknown letter leaves a gap before "-direction" but the line is still written, with its
  // sign.
  EXPECT_NE(bytes.find("\r\nThe gravity acts into the global positive -direction\r\n"),
            std::string::npos);
  // The first and the last occurrence are the same place, so the table comes once. Two failed
  // searches would be equal too, but the gravity line above and the total below show that the
  // table is there.
  EXPECT_EQ(bytes.find("S E L F"), bytes.rfind("S E L F"));
  // Area and density were not set, so the weight is zero; the total is written all the same.
  EXPECT_NE(bytes.find("Total self weight is:     0.0000 [kN]"), std::string::npos);
}

TEST_F(EchoLoads3D, ShearCentreDistancesAllZero) {
  Job job = Frame();
  // One end that is not zero is enough for a row: beam 2 prints 0 at its start node and 1 at its
  // end node. Beam 1 has no load and gets no row.
  job.DistLoads3D.LoadX[0][1] = {0, 1};
  job.DistLoads3D.Global[0][1] = true;
  job.DistLoads3D.ShearCentreDistZ[0][0] = 1e-29;  // not above the limit
  EXPECT_EQ(
      Echo(job),
      LoadsTitle() + CaseHead(1, "") +
          Lines({"**** B E A M   L O A D S  ****", "", "** D I S T R I B U T E D   L O A D S  **",
                 "", kDistributedColumns, kDistributedUnits, kDistributedRule,
                 "    2" + B(5) + "  2" + B(3) + "   0.0000    0.0000    0.0000 |   3" + B(3) +
                     "   1.0000    0.0000    0.0000" + B(4) + "G",
                 kNoShearCentre}));
}

// Case 1 lists a temperature load and arbitrary loads: in X only positions
// 10 and up (the direction opens, no beam is listed), in Y a load past its
// fifth point with a shear-centre distance, in Z only place 1 (no section).
TEST_F(EchoLoads3D, TemperatureAndArbitraryLoads) {
  Job job = Frame();
  job.TempLoadsEntered3D = true;
  // The values are the mean, the gradients along Y and Z and the expansion coefficient, for case 1
  // and beam 2. The zero Y gradient is printed, and beam 1 without values is not listed.
  job.TempLoads3D[0][1] = {20, 0, 5, 1.2};
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D.resize(1);
  // A reference, so that the changes below reach the job. The index selects direction X, Y or Z,
  // then the beam.
  auto& dirs = job.ArbitraryLoads3D[0].Directions;
  for (auto& d : dirs) d.resize(2);
  // Points holds place and value by turns, so 12 and 13 are the seventh point. That opens the X
  // part, but as the first places are zero no beam row follows, only the sentence about the shear
  // centre.
  dirs[0][1].Points[12] = 1;
  dirs[0][1].Points[13] = 2;
  dirs[1][0].Global = true;
  // Six points in twelve numbers. The first ten go on the first pair line, and the sixth point,
  // 4.5 with -0.5, starts the second.
  dirs[1][0].Points = {0, -2, 1, -3, 2, -3, 3, -2, 4, -1, 4.5, -0.5};
  // One distance is enough for the Y table, which then lists both beams, with 0.000 for beam 2.
  dirs[1][0].ShearCentreDistance = 0.02;
  // A place without any value does not count as a load, so neither a Z heading nor its
  // shear-centre sentence is expected.
  dirs[2][1].Points[0] = 1;

  const std::string f0 = "    0.000 ";
  // Each number takes ten characters, the last of them a blank, so the line ends with a blank that
  // the comparison includes.
  std::string firstPairs = B(5);
  for (const char* v : {"    0.000 ", "   -2.000 ", "    1.000 ", "   -3.000 ", "    2.000 ",
                        "   -3.000 ", "    3.000 ", "   -2.000 ", "    4.000 ", "   -1.000 "})
    firstPairs += v;
  std::string secondPairs = B(5) + "    4.500 " + "   -0.500 ";
  // The second line holds five pairs, so after the two numbers of the sixth point eight zeros
  // remain.
  for (int i = 0; i < 8; ++i) secondPairs += f0;

  const std::string expected = LoadsTitle() + CaseHead(1, "") +
                               Lines({"**** B E A M   L O A D S  ****",
                                      "",
                                      "",
                                      "** T E M P E R A T U R E   B E A M   L O A D S  **",
                                      "",
                                      kTemperatureColumns,
                                      kTemperatureUnits,
                                      kTemperatureRule,
                                      "   2" + B(2) + "  20.000" + B(5) + "   0.000" + B(5) +
                                          "   5.000" + B(5) + "   1.200" + B(5) + " ",
                                      "",
                                      "",
                                      "** A R B I T R A R Y   D I S T R I B U T E D   L O A D  **",
                                      "-- Beam loads in X-direction",
                                      "Beam no.  Global/local",
                                      " [-]      (G/L)",
                                      "------------------------------",
                                      kNoShearCentre,
                                      "-- Beam loads in Y-direction",
                                      "Beam no.  Global/local",
                                      " [-]      (G/L)",
                                      "------------------------------",
                                      "  1        G     ",
                                      B(7) + kPairs1,
                                      firstPairs,
                                      B(7) + kPairs2,
                                      secondPairs,
                                      kArbitraryRule,
                                      "",
                                      "Beam  no.  Dist. Shear force centre",
                                      " [-]         [m]",
                                      "---------+---------------------------",
                                      "   1" + B(8) + "    0.020",
                                      "   2" + B(8) + "    0.000",
                                      ""});
  EXPECT_EQ(Echo(job), expected);
}

TEST_F(EchoLoads3D, ArbitraryLoadOfPlaceOneAloneOpensNoSection) {
  Job job = Frame();
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D.resize(1);
  job.ArbitraryLoads3D[0].Directions[1].resize(2);
  // The place of the first point is the one entry that is not zero. Even the general beam-load
  // heading must stay away, although the flag says that arbitrary loads were entered.
  job.ArbitraryLoads3D[0].Directions[1][0].Points[0] = 2.5;
  EXPECT_EQ(Echo(job), LoadsTitle() + CaseHead(1, ""));
}

// A job not yet checked: arrays shorter than the counts are read as zeros
// and grown on the job given, entries kept.
TEST_F(EchoLoads3D, ShortArraysAreGrownNotReadPast) {
  // Made without Frame, so the load arrays are still unsized while the counts ask for two cases
  // and one beam.
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = 2;
  job.SelfWeight = false;
  job.TempLoadsEntered3D = true;
  job.ArbitraryLoadsEntered3D = true;
  job.BaseCaseTexts = {"", "first"};
  // Both load flags are on, yet with nothing but zeros no table opens. The output equals that of a
  // job without loads.
  EXPECT_EQ(Echo(job), LoadsTitle() + CaseHead(1, "first") + CaseHead(2, ""));
  EXPECT_EQ(job.BaseCaseTexts.size(), 3u);
  EXPECT_EQ(job.BaseCaseTexts[1], "first");
  EXPECT_EQ(job.PointLoadCounts3D.size(), 2u);
  // Three for two cases and, below, two for one beam: the temperature arrays get one entry more
  // than needed. The arbitrary loads are sized exactly, with two cases and one beam. Each
  // assertion guards the index used after it.
  ASSERT_EQ(job.TempLoads3D.size(), 3u);
  EXPECT_EQ(job.TempLoads3D[2].size(), 2u);
  ASSERT_EQ(job.ArbitraryLoads3D.size(), 2u);
  EXPECT_EQ(job.ArbitraryLoads3D[1].Directions[2].size(), 1u);
}

TEST_F(EchoLoads3D, ScientificFormKeepsTheSelfWeightTotalFixed) {
  AppSettings().ScientificFormat = true;
  Job job = Frame();
  job.BeamCount = 1;
  job.SelfWeight = true;
  job.BeamProps.PropertyRows[0][Prop3Area] = 0.01;
  job.BeamProps.PropertyRows[0][Prop3Density] = 7850;
  job.NodalLoads[0][0] = -10;
  job.TempLoadsEntered3D = true;
  job.TempLoads3D[0][0] = {20, 0, 0, 1.2};
  const std::string bytes = Echo(job);
  // In scientific form a nodal value is still ten characters wide, with three decimals and a
  // two-digit exponent, so the blanks between the columns are the same as for fixed numbers.
  EXPECT_NE(bytes.find("\r\n  1" + B(4) + "-1.000E+01" + B(1) + " 0.000E+00" + B(1) + " 0.000E+00" +
                       B(1) + " 0.000E+00" + B(4) + " 0.000E+00" + B(4) + " 0.000E+00\r\n"),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("\r\n    1" + B(4) + " 7.698E-01" + B(4) + " 3.079E+00\r\n"),
            std::string::npos);
  // The rows above switch to scientific form but the total does not: it reads 3.0793 where the row
  // reads 3.079E+00. The 2D echo differs here and expects its total in scientific form too.
  EXPECT_NE(bytes.find("\r\nTotal self weight is:     3.0793 [kN]\r\n"), std::string::npos);
  // The temperature row uses the shorter pattern, two decimals and a one-digit exponent, to fit
  // its columns of eight characters.
  EXPECT_NE(bytes.find("\r\n   1" + B(2) + " 2.00E+1" + B(5) + " 0.00E+0" + B(5) + " 0.00E+0" +
                       B(5) + " 1.20E+0" + B(5) + " \r\n"),
            std::string::npos);
}

// In rich text the case title carries its run and a case text with control
// characters is escaped.
TEST_F(EchoLoads3D, RichTextRunsAndEscapedCaseText) {
  AppSettings().RtfOutput = true;
  Job job = Frame();
  // Holds one backslash besides the braces. All three characters have a meaning in RTF, so each
  // must come out with a backslash in front, after the outer blanks are trimmed.
  job.BaseCaseTexts = {"", " Wind {left} \\ "};
  // The runs are built with RtfPrefix, so this test checks which style goes where and not how a
  // run is spelled. The run for the case text stands alone on its line, and the text follows on
  // the next with a bare \par.
  const std::string expected =
      Lines({"\\par ", "\\par ", "\\par ",
             RtfPrefix("Times New Roman", 12, 0, false, true, false, false) +
                 "****    L O A D S      *****",
             "\\par ",
             RtfPrefix("Times New Roman", 14, RtfColour::Red, false, true, true, false) +
                 "Base load case number 1",
             RtfPrefix("Times New Roman", 10, 0, false, true, false, false),
             "\\par Wind \\{left\\} \\\\", "\\par "});
  EXPECT_EQ(Echo(job), expected);
}

}  // namespace
}  // namespace quorv::echo_loads_3d_test
