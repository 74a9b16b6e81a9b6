// The loads of the 2D input echo: the column, unit and rule lines of the
// seven load tables in every unit system, the details of the rows, and a
// two-case job byte for byte, all written by hand from the table layouts.
#include "runcontrol/echo_loads_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::echo_loads_2d_test {
namespace {

// Checks the bytes that the 2D load writers put into an in-memory text file. The header tests run
// one table header at a time on an otherwise empty job, through Header, and compare it with fixed
// column and rule lines and a unit line kept per unit system. The echo tests build a small frame,
// let WriteLoads2D write the whole load part, and compare it in full or search it for whole lines.
// Expected texts are pieced together from B, a run of blanks, and Lines. Number format and rich
// text are global settings, so a test switches them before it writes.
std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Lines with CR LF ends, as the file holds them.
std::string Lines(std::initializer_list<std::string> lines) {
  // The last line gets its CR LF too, so a full comparison also pins the end of the output. An
  // empty string in the list stands for one blank line, and an empty list gives an empty text.
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// Plain text with fixed numbers in English unless a test switches; the
// user's settings and language come back afterwards.
class EchoLoads2D : public ::testing::Test {
 protected:
  // The fixture's members are constructed before SetUp runs, so settings_ already exists when
  // these two flags are changed. Setting the flags earlier than that guard would lose what it has
  // to bring back.
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }

  // Takes the job by non-const reference because the writer changes it: tests read LoadCaseIndex
  // and the grown per-case lists from the same job afterwards.
  static std::string Echo(Job& job) {
    OutputTextFile out;
    out.CreateInMemory();
    WriteLoads2D(job, out);
    return out.MemoryBytes();
  }

  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

using HeaderWriter = std::function<void(const Job&, OutputTextFile&)>;

// Sets nothing but the unit system on a default job, so a header writer has to manage without
// nodes, beams or load cases. The writers take the job as const, unlike WriteLoads2D.
std::string Header(const HeaderWriter& write, const TUnitSystem& units) {
  Job job;
  job.UnitSystem = units;
  OutputTextFile out;
  out.CreateInMemory();
  write(job, out);
  return out.MemoryBytes();
}

// Column and rule lines do not depend on the unit system, so each is kept once. A header is
// checked as column line, unit line, rule line, in that order.
const std::string kNodalColumns = "Node  no.           F-x             F-y           Moment";
const std::string kNodalRule = "---------+-------------------+--------------+---------------";
const std::string kPointColumns =
    "Beam no.   Start node  Distance-start node Angle(X-axis) Value   Global/Local";
const std::string kPointRule =
    "-------+-------------+---------------------+------------+--------+----------";
const std::string kDistributedColumns =
    "Beam no. Start node(1)  End node(2) Angle(X-axis) Value(1)    Value(2)    Gl/Loc";
const std::string kDistributedRule =
    "-------+-------------+--------------+-----------+-----------+------------+------";
const std::string kBlockColumns =
    "Beam no. Startnode  Startblock Endblock Blockangle(X-axis) 'Q1'      'Q2'   Gl/Loc";
const std::string kBlockRule =
    "-------+----------+-----------+---------+----------------+--------+---------+-----";
const std::string kMomentColumns =
    "Beam  no.  Start node  Dist. to start node    Value   (to GLOBAL system of axes)";
const std::string kMomentRule =
    "-------+--------------+--------------------+------------------------------------";
const std::string kTriangularColumns =
    "Beam no. Start node  Dist. top->start node Angle(X-axis) Value    Gl./Loc.";
const std::string kTriangularRule =
    "-------+------------+----------------------+------------+---------+---------";
// In the unit line below, the literal is closed right after \xB0 and reopened before the C. A hex
// escape takes in every hex digit that follows it, and C is one, so joining the pieces would
// change the character.
const std::string kTemperatureColumns =
    "Beam no.    Mean increase         Gradient above-under  Expansion coefficient";
const std::string kTemperatureRule =
    "--------+-------------------------+---------------------+----------------------";
// The degree sign as the file holds it: the Windows-1252 byte 0xB0.
const std::string kTemperatureUnits =
    "                   [\xB0"
    "C]                   [\xB0"
    "C/m]               [1/\xB0"
    "C] * 1E-5";

// One unit system with the unit lines it must give. The rows of kSystems fill the members by
// position, so the order of the strings here must match the order there; two swapped strings would
// still compile and show up as failing headers. Temperature has no member because its unit line is
// the same in each system.
struct SystemUnitLines {
  TUnitSystem units;
  std::string nodal, point, distributed, block, moment, triangular;
};

// Ten systems: SI numbers 1 to 4 and imperial numbers 1 to 6. A shorter token is followed by more
// blanks, so in the nodal line the second force column starts at the same place for [kN], [N] and
// [cwt]. Imperial lines start some columns one place earlier than SI lines, as with [in] against
// [m] in the point line, so one row cannot be made from another by swapping tokens alone.
const SystemUnitLines kSystems[] = {
    {
        {true, 1},
        "                    [kN]            [kN]          [kN.m]",
        "                            [m]              [degrees]     [kN]       [G/L]",
        "                                      [degrees]     [kN/m]      [kN/m]     [G/L]",
        "                      [m]        [m]         [degrees]     [kN/m]   [kN/m]   [G/L]",
        "                              [m]              [kN.m]",
        "                          [m]                [degrees]    [kN/m]    [G/L]",
    },
    {
        {true, 2},
        "                    [kN]            [kN]          [kN.mm]",
        "                            [mm]             [degrees]     [kN]       [G/L]",
        "                                      [degrees]     [kN/mm]     [kN/mm]    [G/L]",
        "                      [mm]       [mm]        [degrees]     [kN/mm]  [kN/mm]  [G/L]",
        "                              [mm]             [kN.mm]",
        "                          [mm]               [degrees]    [kN/mm]   [G/L]",
    },
    {
        {true, 3},
        "                    [N]             [N]           [N.m]",
        "                            [m]              [degrees]     [N]        [G/L]",
        "                                      [degrees]     [N/m]       [N/m]      [G/L]",
        "                      [m]        [m]         [degrees]     [N/m]    [N/m]    [G/L]",
        "                              [m]              [N.m]",
        "                          [m]                [degrees]    [N/m]     [G/L]",
    },
    {
        {true, 4},
        "                    [N]             [N]           [N.mm]",
        "                            [mm]             [degrees]     [N]        [G/L]",
        "                                      [degrees]     [N/mm]      [N/mm]     [G/L]",
        "                      [mm]       [mm]        [degrees]     [N/mm]   [N/mm]   [G/L]",
        "                              [mm]             [N.mm]",
        "                          [mm]               [degrees]    [N/mm]    [G/L]",
    },
    {
        {false, 1},
        "                    [lb]            [lb]         [lb.in]",
        "                           [in]              [degrees]     [lb]       [G/L]",
        "                                      [degrees]    [lb/in]     [lb/in]     [G/L]",
        "                     [in]       [in]         [degrees]    [lb/in]  [lb/in]   [G/L]",
        "                             [in]             [lb.in]",
        "                         [in]                [degrees]   [lb/in]    [G/L]",
    },
    {
        {false, 2},
        "                    [lb]            [lb]         [lb.ft]",
        "                           [ft]              [degrees]     [lb]       [G/L]",
        "                                      [degrees]    [lb/ft]     [lb/ft]     [G/L]",
        "                     [ft]       [ft]         [degrees]    [lb/ft]  [lb/ft]   [G/L]",
        "                             [ft]             [lb.ft]",
        "                         [ft]                [degrees]   [lb/ft]    [G/L]",
    },
    {
        {false, 3},
        "                    [lb]            [lb]         [lb.yd]",
        "                           [yd]              [degrees]     [lb]       [G/L]",
        "                                      [degrees]    [lb/yd]     [lb/yd]     [G/L]",
        "                     [yd]       [yd]         [degrees]    [lb/yd]  [lb/yd]   [G/L]",
        "                             [yd]             [lb.yd]",
        "                         [yd]                [degrees]   [lb/yd]    [G/L]",
    },
    {
        {false, 4},
        "                    [cwt]           [cwt]        [cwt.in]",
        "                           [in]              [degrees]     [cwt]      [G/L]",
        "                                      [degrees]    [cwt/in]    [cwt/in]    [G/L]",
        "                     [in]       [in]         [degrees]    [cwt/in] [cwt/in]  [G/L]",
        "                             [in]             [cwt.in]",
        "                         [in]                [degrees]   [cwt/in]   [G/L]",
    },
    {
        {false, 5},
        "                    [cwt]           [cwt]        [cwt.ft]",
        "                           [ft]              [degrees]     [cwt]      [G/L]",
        "                                      [degrees]    [cwt/ft]    [cwt/ft]    [G/L]",
        "                     [ft]       [ft]         [degrees]    [cwt/ft] [cwt/ft]  [G/L]",
        "                             [ft]             [cwt.ft]",
        "                         [ft]                [degrees]   [cwt/ft]   [G/L]",
    },
    {
        {false, 6},
        "                    [cwt]           [cwt]        [cwt.yd]",
        "                           [yd]              [degrees]     [cwt]      [G/L]",
        "                                      [degrees]    [cwt/yd]    [cwt/yd]    [G/L]",
        "                     [yd]       [yd]         [degrees]    [cwt/yd] [cwt/yd]  [G/L]",
        "                             [yd]             [cwt.yd]",
        "                         [yd]                [degrees]   [cwt/yd]   [G/L]",
    },
};

TEST_F(EchoLoads2D, HeadersWriteTheUnitLinesOfEverySystem) {
  for (const SystemUnitLines& s : kSystems) {
    // The same seven expectations run for ten systems, so the trace names the one that failed, for
    // example "imperial 4".
    SCOPED_TRACE(std::string(s.units.ISO_units ? "SI " : "imperial ") +
                 std::to_string(s.units.UnitNo));
    // The full bytes are compared, so an extra blank line before or after the header fails as well
    // as a wrong unit.
    EXPECT_EQ(Header(WriteNodalLoadHeader2D, s.units), Lines({kNodalColumns, s.nodal, kNodalRule}));
    EXPECT_EQ(Header(WritePointLoadHeader2D, s.units), Lines({kPointColumns, s.point, kPointRule}));
    EXPECT_EQ(Header(WriteDistributedLoadHeader2D, s.units),
              Lines({kDistributedColumns, s.distributed, kDistributedRule}));
    EXPECT_EQ(Header(WriteBlockLoadHeader2D, s.units), Lines({kBlockColumns, s.block, kBlockRule}));
    EXPECT_EQ(Header(WriteMomentLoadHeader2D, s.units),
              Lines({kMomentColumns, s.moment, kMomentRule}));
    EXPECT_EQ(Header(WriteTriangularLoadHeader2D, s.units),
              Lines({kTriangularColumns, s.triangular, kTriangularRule}));
    // Expects one and the same unit line for SI and imperial systems, unlike the other six
    // headers, which take theirs from the table row.
    EXPECT_EQ(Header(WriteTemperatureLoadHeader2D, s.units),
              Lines({kTemperatureColumns, kTemperatureUnits, kTemperatureRule}));
  }
}

TEST_F(EchoLoads2D, HeadersOfAnUnknownSystemHaveNoUnitLine) {
  // SI 5 and imperial 7 are the first numbers past the end of each family in kSystems. The number
  // is judged together with the ISO flag: 5 is unknown for SI but a known imperial system.
  for (const TUnitSystem units : {TUnitSystem{true, 5}, TUnitSystem{false, 7}}) {
    // The unit line drops out completely. No blank line takes its place, so the rule follows the
    // column line directly.
    EXPECT_EQ(Header(WriteNodalLoadHeader2D, units), Lines({kNodalColumns, kNodalRule}));
    EXPECT_EQ(Header(WritePointLoadHeader2D, units), Lines({kPointColumns, kPointRule}));
    EXPECT_EQ(Header(WriteDistributedLoadHeader2D, units),
              Lines({kDistributedColumns, kDistributedRule}));
    EXPECT_EQ(Header(WriteBlockLoadHeader2D, units), Lines({kBlockColumns, kBlockRule}));
    EXPECT_EQ(Header(WriteMomentLoadHeader2D, units), Lines({kMomentColumns, kMomentRule}));
    EXPECT_EQ(Header(WriteTriangularLoadHeader2D, units),
              Lines({kTriangularColumns, kTriangularRule}));
    EXPECT_EQ(Header(WriteTemperatureLoadHeader2D, units),
              Lines({kTemperatureColumns, kTemperatureRule}));
  }
}

// With rich text on, the column line is one Courier New 10 bold run.
TEST_F(EchoLoads2D, HeaderColumnLineIsOneBoldRun) {
  // Overrides the plain text chosen in SetUp; the writer reads the setting while it writes, so it
  // must be set before Header is called.
  AppSettings().RtfOutput = true;
  // In rich text each line opens with \par and a blank. The unit and rule lines name no style of
  // their own, and in RTF a style holds until it is changed, so they stay in the run opened by the
  // column line. The size after \fs counts half points: 20 is 10 points.
  EXPECT_EQ(Header(WriteMomentLoadHeader2D, {true, 1}),
            Lines({"\\par \\plain\\f3\\fs20\\cf0\\b " + kMomentColumns,
                   "\\par                               [m]              [kN.m]",
                   "\\par " + kMomentRule}));
}

// Two beams along and up from node 2, steel of 7850 kg/m3 with A = 0.01 m2:
// self weight g rho A = 9.80665 x 7850 x 0.01 x 0.001 = 0.7698 kN/m, 3.8491 kN
// on the 5 m beam, 2.3095 kN on the 3 m one, 6.1586 kN in all.
FrameBuilder2D TwoBeams(std::int32_t cases) {
  // Nodes and beams are numbered from 1 in the order they are added, which the rows rely on: the
  // first Beam call becomes beam 1 with nodes 1 and 2. Adding a node or beam in between would
  // shift the numbers in the expected texts.
  FrameBuilder2D f(cases);
  f.Node(0, 0);
  f.Node(5, 0);
  f.Node(5, 3);
  TSection2D steel;
  // Only the density is set here. The 0.01 m2 in the sum above comes from a default elsewhere, so
  // a change of that default moves the self-weight figures in these tests.
  steel.Density = 7850;
  f.Beam(1, 2, steel);
  f.Beam(2, 3, steel);
  f.Fix(1);
  return f;
}

// The title comes once, ahead of the first case, and is not repeated for case 2. The
// influence-line detail also uses it to show that nothing was written.
const std::string kLoadsTitle = "****    L O A D S      *****";

// The loads are spread over the cases so that each table appears: case 1 has nodal loads, self
// weight, point and distributed loads; case 2 has nodal loads, block, moment, triangular,
// arbitrary and temperature loads. The self weight belongs to case 1 alone.
TEST_F(EchoLoads2D, TwoCaseJobByteForByte) {
  FrameBuilder2D f = TwoBeams(2);
  // The arguments are case, node, two forces and the moment. A zero component is left blank in the
  // row, and no blanks trail after the last printed value: the force of 10 ends the row of node 3.
  f.NodalLoad(1, 3, 10, 0, 0);
  // The arguments are case, beam, distance, value and angle, whereas the row prints the angle
  // before the value. With no last argument the load counts as global, hence the G.
  f.PointLoad(1, 1, 2, -15, 90);
  f.DistributedLoad(1, 1, -5, -5, 90);
  f.NodalLoad(2, 2, 0, 0, 5);
  // Positions and values alternate in the call, 1 with -2 and 4 with -3, but the row prints both
  // positions, then the angle, then both values. The final false makes it a local load, printed as
  // L.
  f.BlockLoad(2, 1, 1, -2, 4, -3, 90, false);
  f.MomentLoad(2, 2, 1.5, 7);
  f.TriangularLoad(2, 2, 1, -4, 0, false);
  // Three points are given, but the point line always has room for five pairs, so the expected
  // line fills the last two with zeros. The angle of 30 comes before the points in the call.
  f.ArbitraryLoad(2, 2, 30, {{0, -1}, {1.5, -2}, {3, -1}});
  f.TemperatureLoad(2, 1, 20, 5, 1.2);
  Job job = f.Build();
  job.SelfWeight = true;
  // Case texts are indexed from 1 and entry 0 is unused, while the load lists used further down
  // are indexed from 0. Mixing the two puts a text under the wrong case.
  job.BaseCaseTexts[1] = "Dead load";
  // The surrounding blanks must be trimmed, giving "Live {x}". The braces stay as they are in
  // plain text; they are escaped only when rich text is on.
  job.BaseCaseTexts[2] = "  Live {x} ";

  // Row widths differ between tables: the nodal, point and arbitrary rows print the beam or node
  // number in 3 places, the others in 5. The blank lines are uneven too, with two after the point
  // forces and one after the other tables. The total of 6.1586 is the sum of 3.8491 and 2.3095.
  const std::string expected = Lines({
      "",
      "",
      kLoadsTitle,
      "",
      "Base load case number 1",
      "",
      "Dead load",
      "",
      "",
      "** N O D A L   L O A D S  **",
      kNodalColumns,
      "                    [kN]            [kN]          [kN.m]",
      kNodalRule,
      "  3" + B(14) + " 10.0000",
      "",
      "**** B E A M   L O A D S  ****",
      "",
      "** S E L F  W E I G H T **",
      "Angle of the force of gravity with the X-axis of the global system is:  90.00 [degrees]",
      "",
      "Beam no. Start node(1)  End node(2)    Value(1)    Value(2)     Total",
      "                                         [kN/m]      [kN/m]      [kN]",
      "--------+--------------+--------------+-----------+-----------+--------",
      "    1" + B(6) + "  1" + B(12) + "  2" + B(7) + "    0.7698  " + "    0.7698   " +
          "    3.8491",
      "    2" + B(6) + "  2" + B(12) + "  3" + B(7) + "    0.7698  " + "    0.7698   " +
          "    2.3095",
      "Total self weight is:     6.1586 [kN]",
      "",
      "** P O I N T   F O R C E S  **",
      kPointColumns,
      "                            [m]              [degrees]     [kN]       [G/L]",
      kPointRule,
      "  1" + B(7) + "  1" + B(8) + "   2.000" + B(15) + "   90.00" + B(4) + " -15.000" +
          "       G",
      "",
      "",
      "** D I S T R I B U T E D   L O A D S  **",
      kDistributedColumns,
      B(38) + "[degrees]     [kN/m]      [kN/m]     [G/L]",
      kDistributedRule,
      "    1" + B(6) + "  1" + B(11) + "  2" + B(9) + "   90.00" + B(4) + "  -5.000" + B(4) +
          "  -5.000" + "      G",
      "",
      "Base load case number 2",
      "",
      "Live {x}",
      "",
      "",
      "** N O D A L   L O A D S  **",
      kNodalColumns,
      "                    [kN]            [kN]          [kN.m]",
      kNodalRule,
      "  2" + B(44) + "  5.0000",
      "",
      "**** B E A M   L O A D S  ****",
      "",
      "** B L O C K   L O A D S  **",
      kBlockColumns,
      "                      [m]        [m]         [degrees]     [kN/m]   [kN/m]   [G/L]",
      kBlockRule,
      "    1" + B(5) + "  1" + B(5) + "   1.000" + B(3) + "   4.000" + B(6) + "   90.00" + B(6) +
          "  -2.000" + B(1) + "  -3.000" + "   L",
      "",
      "** M O M E N T S  **",
      kMomentColumns,
      "                              [m]              [kN.m]",
      kMomentRule,
      "    2" + B(4) + "  2" + B(13) + "   1.500" + B(12) + "   7.000",
      "",
      "** T R I A N G U L A R   L O A D S  **",
      kTriangularColumns,
      "                          [m]                [degrees]    [kN/m]    [G/L]",
      kTriangularRule,
      "    2" + B(4) + "  2" + B(12) + "   1.000" + B(12) + "    0.00" + B(4) + "  -4.000" +
          "     L",
      "",
      "** A R B I T R A R Y   D I S T R I B U T E D   L O A D  **",
      "",
      "Beam no. Gl./Loc. Angle(X-as)",
      " [-]      (G/L)    [degrees]",
      "-------+---------+------------",
      "  2        G       30.000",
      "  XCoord1  Value1     XCoord2  Value2     XCoord3  Value3     XCoord4  Value4     XCoord5  "
      "Value5",
      "    0.000    -1.000     1.500    -2.000     3.000    -1.000     0.000     0.000     0.000 "
      "    0.000 ",
      "---------+--------+----------+-- -----+----------+--------+----------+--------+----------+-"
      "-------+-----",
      "",
      "** T E M P E R A T U R E    L O A D S  **",
      kTemperatureColumns,
      kTemperatureUnits,
      kTemperatureRule,
      "    1" + B(11) + "  20.000" + B(15) + "   5.000" + B(15) + "   1.200",
  });
  EXPECT_EQ(Echo(job), expected);
  // The writer leaves the job on the last case it wrote, counted from 0, so two cases end at index
  // 1.
  EXPECT_EQ(job.LoadCaseIndex, 1);
}

// A job whose per-case lists were never sized: three cases, a nodal-load
// count for case 2 over a vector of one entry.
TEST_F(EchoLoads2D, SizesThePerCaseListsKeepingEntries) {
  // Built by hand instead of with FrameBuilder2D, so that no list has been sized for the counts.
  // The echo has to do the sizing itself before it reads them.
  Job job;
  job.SelfWeight = false;
  job.NodeCount = 2;
  job.BaseCaseCount = 3;
  job.BaseCaseTexts = {"", "first"};
  // Counts are indexed from 0, so the 1 belongs to case 2. It tells the writer to read the loads
  // of that case, whose vector holds a single entry and is too short for two nodes.
  job.NodalLoadCounts = {0, 1};
  job.NodalLoads = {{}, {0.0}};
  // Emptied outright, to cover growth from nothing next to growth of a list that is partly filled.
  job.PointLoadCounts.clear();
  job.ArbitraryLoadsPresent.clear();
  // This call does the growing as a side effect, so the size checks must come after it.
  const std::string text = Echo(job);
  EXPECT_EQ(job.LoadCaseIndex, 2);
  // Four entries for three cases, because entry 0 is unused. This has to be an assertion that
  // stops the test, as the next line reads entry 1.
  ASSERT_EQ(job.BaseCaseTexts.size(), 4u);
  EXPECT_EQ(job.BaseCaseTexts[1], "first");
  // At least one count per case is required, not an exact length, so a longer list also passes.
  for (const TBereik* counts :
       {&job.NodalLoadCounts, &job.PointLoadCounts, &job.DistributedLoadCounts,
        &job.BlockLoadCounts, &job.MomentLoadCounts, &job.TriangularLoadCounts,
        &job.TemperatureLoadCounts})
    EXPECT_GE(counts->size(), 3u);
  EXPECT_EQ(job.NodalLoadCounts[1], 1);
  EXPECT_EQ(job.ArbitraryLoadsPresent.size(), 3u);
  ASSERT_GE(job.NodalLoads.size(), 2u);
  // Grown from 1 entry to 7 for the two nodes. The count kept at 1 is then matched by enough
  // values to read a full row for each node.
  EXPECT_EQ(job.NodalLoads[1].size(), 7u);
  // Case 3 has no text and no loads, yet its heading is still written.
  EXPECT_NE(text.find("Base load case number 3\r\n"), std::string::npos);
}

// One detail per case: the job, then lines that must stand in the echo as
// whole lines, in this order, and texts that must not appear.
struct Detail {
  const char* name;
  // Runs on the builder before Build, and can also reach the job itself through f.job() for states
  // the builder's own calls do not give.
  std::function<void(FrameBuilder2D&)> make;
  std::vector<std::string> lines;
  // Searched as pieces of text anywhere in the echo, unlike the lines, which must match a whole
  // line.
  std::vector<std::string> absent;
  bool scientific = false;
  // How the echo ends, when that matters.
  std::string tail = {};
};

// The same sentence is expected for a beam number of 0 and for one above the beam count, and once
// for each such load.
const std::string kPointError =
    "For base load case no. 1 for the point shaped beam load no beam number has been entered. "
    "This is an error!!";

// Each entry is filled by position in the order of the members of Detail. A later member such as
// the tail can only be given when those before it are written out, which is why some entries spell
// out an empty list and a false.
std::vector<Detail> Details() {
  return {
      {"a node with only a moment: 44 blanks",
       [](FrameBuilder2D& f) { f.NodalLoad(1, 3, 0, 0, -2.25); },
       {kNodalRule, "  3" + B(44) + " -2.2500"},
       {"**** B E A M"}},
      {"-12.5 through the negative section of the short pattern",
       [](FrameBuilder2D& f) { f.PointLoad(1, 2, 1, -12.5, 90, false); },
       {"  2" + B(7) + "  2" + B(8) + "   1.000" + B(15) + "   90.00" + B(4) + "-1.25E+1" +
        "       L"},
       {},
       true},
      {"arbitrary load with points 6 to 10 zero: one point line",
       [](FrameBuilder2D& f) {
         // Five points fill the first point line exactly. The second line is written only when one
         // of the points 6 to 10 is not zero, so XCoord6 must not appear.
         f.ArbitraryLoad(1, 1, 0, {{0, 2}, {1, 2}, {2, 3}, {3, 3}, {5, 1}}, false);
       },
       {"  1        L        0.000",
        "    0.000     2.000     1.000     2.000     2.000     3.000     3.000     3.000     5.000 "
        "    1.000 ",
        "---------+--------+----------+-- "
        "-----+----------+--------+----------+--------+----------+-"
        "-------+-----"},
       {"XCoord6"}},
      {"arbitrary load with point 6 set: both point lines",
       [](FrameBuilder2D& f) {
         // The sixth point, at 5 with value 1, brings in the second line, where points 7 to 10 are
         // printed as zeros.
         f.ArbitraryLoad(1, 1, 0, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
       },
       {"  XCoord6  Value6     XCoord7  Value7     XCoord8  Value8     XCoord9  Value9    "
        "XCoord10  Value10",
        "    5.000     1.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000 "
        "    0.000 "},
       {}},
      {"ten zero points with an angle set: left out",
       [](FrameBuilder2D& f) { f.ArbitraryLoad(1, 2, 45, {}); },
       {"**** B E A M   L O A D S  ****",
        "** A R B I T R A R Y   D I S T R I B U T E D   L O A D  **"},
       {"Gl./Loc.", "XCoord1"}},
      {"beam numbers 0 and above the beam count: the error line, no row",
       [](FrameBuilder2D& f) {
         f.PointLoad(1, 1, 1, 5, 90);
         f.PointLoad(1, 2, 1, 6, 90);
         // The beam numbers are overwritten after the loads were added, because the calls above
         // need a beam to add them to. The frame has two beams, so 0 lies just below the valid
         // range and 3 just above it.
         f.job().PointLoads[0].Beam[0] = 0;
         f.job().PointLoads[0].Beam[1] = 3;
       },
       {kPointRule, "", kPointError, "", kPointError},
       {"   5.000", "   6.000"}},
      {"a load on a tension-only beam: the note, then the row",
       [](FrameBuilder2D& f) {
         f.job().ThreadBeamsOn = true;
         // Thread marks are indexed from 0, so entry 1 is beam 2, the beam that the moment load
         // and the note name. ThreadBeamsOn is set along with it.
         f.job().BeamProps.ThreadBeams[1].IsThread = true;
         f.MomentLoad(1, 2, 0.5, 3);
       },
       {"Pay attention: the beam load on beam no. 2 is acting on a thread like beam and will be "
        "neglected in the calculation.",
        "    2" + B(4) + "  2" + B(13) + "   0.500" + B(12) + "   3.000"},
       {}},
      {"self weight: case 1 its table without beam loads, case 2 only the beam-load heading",
       [](FrameBuilder2D& f) { f.job().SelfWeight = true; },
       {"Base load case number 1", "**** B E A M   L O A D S  ****", "** S E L F  W E I G H T **",
        "Total self weight is:     6.1586 [kN]", "", "Base load case number 2", "", "", "", "",
        "**** B E A M   L O A D S  ****"},
       {},
       false,
       "Base load case number 2\r\n\r\n\r\n\r\n\r\n**** B E A M   L O A D S  ****\r\n"},
      {"self weight in scientific notation: the three-digit pattern",
       [](FrameBuilder2D& f) { f.job().SelfWeight = true; },
       {"    1" + B(6) + "  1" + B(12) + "  2" + B(7) + " 7.698E-01" + "  " + " 7.698E-01" + "   " +
            " 3.849E+00",
        "Total self weight is:  6.159E+00 [kN]"},
       {},
       true},
      {"influence lines: no load echo at all",
       [](FrameBuilder2D& f) {
         // A load is entered so that the echo would have something to print; the influence line
         // count alone must then suppress it, title and case headings included.
         f.NodalLoad(1, 2, 1, 1, 1);
         f.job().InfluenceLineCount = 1;
       },
       {},
       {kLoadsTitle, "Base load case"}},
  };
}

// Whether `lines` stand in `text` as whole lines, in this order.
::testing::AssertionResult HasLinesInOrder(const std::string& text,
                                           const std::vector<std::string>& lines) {
  std::vector<std::string> all;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    // A last piece without CR LF is dropped, so an unfinished line never counts as a match.
    if (end == std::string::npos) break;
    all.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // Moves forward only, so a line that stands in the echo but before its predecessor in the list
  // is reported as missing. Other lines may stand between two matches.
  std::size_t next = 0;
  for (const std::string& line : lines) {
    while (next < all.size() && all[next] != line) ++next;
    if (next == all.size())
      return ::testing::AssertionFailure() << "missing in order: \"" << line << "\"\nin:\n" << text;
    // Steps past the match, so a line listed twice needs two occurrences. The entry with two wrong
    // beam numbers relies on this to see two error lines.
    ++next;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(EchoLoads2D, Details) {
  for (const Detail& d : Details()) {
    SCOPED_TRACE(d.name);
    // Set for each detail, on or off, so that a scientific one does not carry over to the next.
    AppSettings().ScientificFormat = d.scientific;
    // A new frame for each detail keeps loads from adding up. The change must come before Build,
    // which makes the job that is echoed.
    FrameBuilder2D f = TwoBeams(2);
    d.make(f);
    Job job = f.Build();
    const std::string text = Echo(job);
    EXPECT_TRUE(HasLinesInOrder(text, d.lines));
    for (const std::string& a : d.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
    if (!d.tail.empty()) {
      // Cutting the tail length down to the text length keeps the subtraction from wrapping round
      // when the echo is shorter than the tail. Without it substr would throw and end the test
      // instead of showing the difference.
      EXPECT_EQ(text.substr(text.size() - std::min(text.size(), d.tail.size())), d.tail);
    }
  }
}

// With rich text on every run carries its style; the case description is
// escaped.
TEST_F(EchoLoads2D, RichTextStylesOfTheCaseAndItsNodalLoads) {
  AppSettings().RtfOutput = true;
  FrameBuilder2D f = TwoBeams(1);
  f.NodalLoad(1, 3, 10, 0, 0);
  Job job = f.Build();
  job.BaseCaseTexts[1] = "Dead {load}";
  // The style for the case text is opened on a line without text, and "Dead \{load\}" follows with
  // no run of its own. The column line is bold and so are the unit and rule lines after it; the
  // row of node 3 opens a run without \b to end that.
  EXPECT_EQ(Echo(job), Lines({
                           "\\par ",
                           "\\par ",
                           "\\par \\plain\\f4\\fs24\\cf0\\b " + kLoadsTitle,
                           "\\par ",
                           "\\par \\plain\\f4\\fs28\\cf1\\b\\ul Base load case number 1",
                           "\\par \\plain\\f4\\fs20\\cf0\\b ",
                           "\\par Dead \\{load\\}",
                           "\\par ",
                           "\\par ",
                           "\\par \\plain\\f4\\fs24\\cf0\\b\\i ** N O D A L   L O A D S  **",
                           "\\par \\plain\\f3\\fs20\\cf0\\b " + kNodalColumns,
                           "\\par                     [kN]            [kN]          [kN.m]",
                           "\\par " + kNodalRule,
                           "\\par \\plain\\f3\\fs20\\cf0   3" + B(14) + " 10.0000",
                       }));
}

// The error line of a beam load without beam number carries no style prefix.
TEST_F(EchoLoads2D, BeamNumberErrorLineHasNoStylePrefix) {
  AppSettings().RtfOutput = true;
  FrameBuilder2D f = TwoBeams(1);
  f.TriangularLoad(1, 1, 1, 2, 90);
  Job job = f.Build();
  // Changed on the built job, where load and case are indexed from 0. Beam number 0 counts as not
  // entered and leads to the error line in place of a row.
  job.TriangularLoads[0].Beam[0] = 0;
  // The blank line before it does start with \par. Searching for that line end followed at once by
  // "For" shows that the error text itself has no \par and no style.
  EXPECT_NE(Echo(job).find("\\par \r\nFor base load case no. 1 for the triangular shaped beam "
                           "load no beam number has been entered. This is an error!!\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace quorv::echo_loads_2d_test
