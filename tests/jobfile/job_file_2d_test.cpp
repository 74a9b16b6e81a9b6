// The sections of the 2D job file: the golden fixture, written by hand from
// the line layouts, read, written and read again; pinned rows; edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "job_file_test_support.h"
#include "model/job_clearing.h"

namespace quorv::job_file_2d_test {
namespace {

using testing::Bytes2D;
using testing::FixtureBytes;
using testing::LinesOf;
using testing::Read2D;
using testing::ReadText2D;
using testing::TempFolder;
using testing::Write2D;

// The file holds this marker as 1.10000000000000E+0028, and the tests compare it exactly, so
// parsing those digits has to give the same double as the literal.
constexpr double F = 1.1e28;

// Read2D fills both parts, and Write2D needs both again, so they travel together.
struct ReadJob {
  Job job;
  ProgramState state;
};

// The fixture is copied to a file of its own and read from there. A failed read is reported with
// EXPECT, as a function with a return value cannot use ASSERT, and the job is returned all the
// same.
ReadJob ReadFixture() {
  TempFolder folder;
  const std::string path = folder.Path("portal.qvi");
  testing::WriteFileBytes(path, FixtureBytes("portal_2d.qvi"));
  ReadJob r;
  RecordingUserInterface ui;
  const JobFileStatus status = Read2D(path, r.job, r.state, ui);
  EXPECT_TRUE(status.done()) << status.message;
  return r;
}

TEST(JobFile2DTest, FixtureReadsIntoTheModel) {
  const ReadJob r = ReadFixture();
  const Job& job = r.job;
  // Each header line ends in a CR, so the blank second line shows as two CRs in a row. The en dash
  // also checks a character outside ASCII.
  EXPECT_EQ(job.HeaderText, "Portal frame \u2013 hall 3\r\rSecond line\r");

  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_TRUE(job.StaticCalculation);
  EXPECT_TRUE(job.LumpedMassMatrix);
  EXPECT_TRUE(job.GeomNonLinear);
  EXPECT_EQ(job.BreakOffCriterion, 1e-4);
  EXPECT_TRUE(job.MarkedDeviation);
  EXPECT_FALSE(job.DeviationsApplied);
  // Guards the index used next; a size mismatch ends the test here instead of reading past the
  // end.
  ASSERT_EQ(job.NodeDeviations.size(), 3u);
  EXPECT_EQ(job.NodeDeviations[1][0], 0.01);
  EXPECT_EQ(job.NodeDeviations[1][1], -0.005);
  EXPECT_EQ(job.NonLinearFactor, 1.5);
  EXPECT_TRUE(job.FailureCalculation);
  EXPECT_EQ(job.FailureLowerFactor, 0.5);
  EXPECT_EQ(job.FailureUpperFactor, 3.0);
  EXPECT_TRUE(job.UnitSystem.ISO_units);
  EXPECT_EQ(job.UnitSystem.UnitNo, 2);
  const JobDisplayState& d = r.state.Display;
  EXPECT_EQ(d.LatticeXMin, -1.0);
  EXPECT_EQ(d.LatticeXMax, 12.0);
  EXPECT_EQ(d.LatticeYMin, -2.0);
  EXPECT_EQ(d.LatticeYMax, 8.0);
  EXPECT_EQ(d.LatticeStepX, 0.5);
  EXPECT_EQ(d.LatticeStepY, 0.25);
  EXPECT_EQ(d.NodePickRadius, 0.05);

  EXPECT_EQ(job.BaseCaseCount, 3);
  // Texts are indexed by case number, so slot 0 is empty and three cases need four entries.
  EXPECT_EQ(job.BaseCaseTexts,
            (std::vector<std::string>{"", "Dead load", "Snow \u2013 drift", "Wind"}));
  EXPECT_EQ(job.CombinationCount, 2);
  // Combination texts go by number, but the sizes, cases and factors below by number - 1: "ULS 1"
  // at index 1 is the combination whose size 2 stands at index 0.
  EXPECT_EQ(job.CombinationTexts[1], "ULS 1");
  EXPECT_EQ(job.CombinationTexts[2], "Empty");
  EXPECT_EQ(job.CombinationSizes[0], 2);
  EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{3, 1}));  // in the order entered
  // Factors stand in the same places as the cases: case 3 counts 1.5 times and case 1 counts 1.35
  // times. Sorting one list without the other would break the pairs.
  EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.5, 1.35}));
  EXPECT_EQ(job.CombinationSizes[1], 0);
  // A combination may be empty: it keeps its number and text, with size 0 and no cases.
  EXPECT_TRUE(job.CombinationCases[1].empty());

  ASSERT_EQ(job.NodeCoords.size(), 3u);
  EXPECT_EQ(job.NodeCoords[2][0], 6.0);
  EXPECT_EQ(job.NodeCoords[2][1], -0.025);
  ASSERT_EQ(job.DeviatedCoords.size(), 3u);
  // Node 2 has the deviations 0.01 and -0.005, yet both sets of coordinates agree: reading stores
  // the deviations without adding them, in keeping with DeviationsApplied being false.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(job.DeviatedCoords[i][0], job.NodeCoords[i][0]);
    EXPECT_EQ(job.DeviatedCoords[i][1], job.NodeCoords[i][1]);
  }
  // The row is at number - 1, but the node numbers in it count from 1: beam 2 runs from node 2 to
  // node 3.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{2, 3}));

  // Roll support flags by number - 1, supports and roll angles by number.
  EXPECT_EQ(job.NodeRollSupport, (std::vector<bool>{false, false, true, false}));
  // Three nodes give four entries, so that a node's own number can be the index.
  ASSERT_EQ(job.NodeSupports.size(), 4u);
  EXPECT_EQ(job.NodeSupports[2][0], F);  // the free marker exactly
  EXPECT_EQ(job.NodeSupports[3][0], F);
  EXPECT_EQ(job.NodeSupports[3][1], 0.0);
  EXPECT_EQ(job.NodeRollAngle[3], 0.3);

  ASSERT_EQ(job.BeamEndStiffness2D.size(), 3u);
  EXPECT_EQ(job.BeamEndStiffness2D[1].FlexuralI, 5000.0);
  EXPECT_EQ(job.BeamEndStiffness2D[1].FlexuralJ, 0.0);
  EXPECT_EQ(job.BeamEndStiffness2D[1].AxialJ, F);
  EXPECT_EQ(job.BeamEccentricities[1][3], -0.15);
  EXPECT_TRUE(job.EccentricConnectionsPresent);

  // Case 1 node 2 force X; case 3 node 3 force Y and moment.
  ASSERT_EQ(job.NodalLoads.size(), 4u);
  // Three values for each of three nodes and one spare make 10. A value is at 3 * (node - 1) +
  // direction: force X of node 2 at 3, force Y of node 3 at 7 and its moment at 8. The outer index
  // is case - 1.
  EXPECT_EQ(job.NodalLoads[0].size(), 10u);
  EXPECT_EQ(job.NodalLoads[0][3], 10.0);
  EXPECT_EQ(job.NodalLoads[2][7], -20.0);
  EXPECT_EQ(job.NodalLoads[2][8], 5.0);
  // A case without nodal loads has a full row of zeros, not an empty one.
  EXPECT_EQ(std::count(job.NodalLoads[1].begin(), job.NodalLoads[1].end(), 0.0), 10);

  // Counts are per case at index case - 1, with a spare last entry: cases 1 and 3 have one point
  // load each, case 2 has none.
  EXPECT_EQ(job.PointLoadCounts, (TBereik{1, 0, 1, 0}));
  EXPECT_EQ(job.DistributedLoadCounts, (TBereik{1, 2, 0, 0}));
  EXPECT_EQ(job.MomentLoads[0].Beam[0], 1);
  EXPECT_EQ(job.MomentLoads[0].Size[0], 15.0);
  EXPECT_EQ(job.MomentLoads[0].size(), 2u);  // count + 1
  EXPECT_TRUE(job.TriangularLoads[0].Global[0]);
  EXPECT_EQ(job.TriangularLoads[0].Size[0], -4.0);
  EXPECT_FALSE(job.PointLoads[0].Global[0]);
  EXPECT_EQ(job.PointLoads[0].Angle[0], 270.0);
  EXPECT_EQ(job.PointLoads[2].Size[0], -7.5);
  // Case 2 has two distributed loads; this is the second, at index 1.
  EXPECT_EQ(job.DistributedLoads[1].SizeJ[1], -2.0);
  EXPECT_FALSE(job.DistributedLoads[1].Global[0]);
  EXPECT_EQ(job.BlockLoads[0].DistanceRight[0], 4.0);
  EXPECT_EQ(job.BlockLoads[0].SizeRight[0], -2.5);
  EXPECT_EQ(job.TemperatureLoads.Beams[2][0], 2);
  EXPECT_EQ(job.TemperatureLoads.Values[0][0][2], 1.2e-5);

  // Indexed by case - 1, so the set flag is case 2's, and the points of that case are at index 1
  // as well.
  EXPECT_EQ(job.ArbitraryLoadsPresent, (std::vector<bool>{false, true, false, false}));
  const auto& points = job.ArbitraryLoads.Points;
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1][0][0], 0.0);  // value 0 is not carried
  EXPECT_EQ(points[1][0][1], 90.0);
  EXPECT_EQ(points[1][0][4], 1.0);
  EXPECT_EQ(points[1][0][5], -1.0);
  EXPECT_EQ(points[1][0][9], -0.5);
  EXPECT_TRUE(job.ArbitraryLoads.Global[1][0]);
  EXPECT_FALSE(job.ArbitraryLoads.Global[1][1]);
  // A case without arbitrary loads still has its rows, filled with zeros, so they can be indexed
  // without looking at the flag.
  EXPECT_EQ(points[0][0], (std::array<double, 22>{}));  // no arbitrary loads in case 1

  // Beam properties: a row holds density, E, Vi, Vj, the prismatic flag and
  // the width, the stress rows the moduli and limits; the model's columns differ.
  const TStEig& props = job.BeamProps;
  EXPECT_TRUE(job.SelfWeight);
  EXPECT_EQ(job.GravityAngle, 270.0);
  EXPECT_EQ(props.Descriptions[0], "Column");
  EXPECT_EQ(props.Descriptions[1], "Rafter");
  // Only a lower limit is asserted, enough for the rows 0 and 1 used below.
  ASSERT_GE(props.PropertyRows.size(), 2u);
  const PropertyRow& rafter = props.PropertyRows[1];
  EXPECT_EQ(rafter[PropEModulus], 2.1e8);
  EXPECT_EQ(rafter[PropVi], 0.6);
  EXPECT_EQ(rafter[PropVj], 0.3);
  EXPECT_EQ(rafter[PropDensity], 7850.0);
  EXPECT_EQ(rafter[PropWidth], 0.2);
  EXPECT_EQ(rafter[PropModulusAbove], 1e-3);
  EXPECT_EQ(rafter[PropModulusUnder], 1.2e-3);
  EXPECT_EQ(rafter[PropMaxTension], 3.55e5);
  EXPECT_EQ(rafter[PropMaxCompression], 3e5);
  EXPECT_EQ(rafter[PropWpWe], 1.5);
  EXPECT_EQ(rafter[PropShearFactor], 1.2);
  EXPECT_EQ(rafter[PropPoisson], 0.28);
  EXPECT_EQ(props.PropertyRows[0][PropVi], 5.38e-3);
  EXPECT_EQ(props.Prismatic, (std::vector<bool>{false, true, false}));  // by number
  EXPECT_TRUE(job.StressCalculation);
  EXPECT_TRUE(job.ElasticBucklingCheck);
  EXPECT_FALSE(props.TorsionalBucklingIncluded);
  EXPECT_TRUE(job.BucklingCheckEC3);
  // One entry per beam from index 0, while Prismatic above and DesignChangeable below start with
  // beam 1 at index 1.
  EXPECT_EQ(job.Buckling2D.BucklingRatioByProgram, (std::vector<bool>{true, false}));
  EXPECT_FALSE(job.Buckling2D.BucklingOutOfPlane);
  EXPECT_EQ(job.Buckling2D.InteractionFactorMethod, 2);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], 2.0);
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut[1], 0.5);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[0], 6.04e-6);
  EXPECT_EQ(job.DesignOption.DesignListCount, 0);
  EXPECT_EQ(props.DesignChangeable, (std::vector<bool>{false, false, true}));  // by number
  ASSERT_EQ(props.ThreadBeams.size(), 2u);
  EXPECT_FALSE(props.ThreadBeams[0].IsThread);
  EXPECT_TRUE(props.ThreadBeams[1].IsThread);
  EXPECT_FALSE(job.ReinforcementCalc);
  EXPECT_FALSE(job.PlasticHinges);

  // Special elements: a mass at node 2, no springs, tyings, influence lines or walls.
  ASSERT_GE(job.NodeMasses.size(), 3u);
  // Masses are at node number - 1: node 2 is at index 1, and the zero at index 2 is node 3's.
  EXPECT_EQ(job.NodeMasses[1][0], 1.25);
  EXPECT_EQ(job.NodeMasses[1][1], 0.5);
  EXPECT_EQ(job.NodeMasses[2][0], 0.0);
  EXPECT_TRUE(job.MassesPresent);
  EXPECT_EQ(job.SpringNodeCount, 0);
  EXPECT_EQ(job.TyingCount, 0);
  EXPECT_EQ(job.InfluenceLineCount, 0);
  EXPECT_EQ(job.ShearWallCount, 0);
}

TEST(JobFile2DTest, FixtureWritesBackByteForByteAndRereadsTheSameJob) {
  const std::string fixture = FixtureBytes("portal_2d.qvi");
  ReadJob first = ReadFixture();
  // Taken before writing, so the later comparison is with what was read, whatever the writer does
  // to the job it is given.
  const Job asRead = first.job;

  TempFolder folder;
  const std::string path = folder.Path("written.qvi");
  RecordingUserInterface ui;
  ASSERT_TRUE(Write2D(path, first.job, first.state, ui).done());
  const std::string written = testing::ReadFileBytes(path);
  EXPECT_EQ(LinesOf(written), LinesOf(fixture));  // shows the first differing line
  EXPECT_EQ(written, fixture);

  // A new job and state, so equal values can only come from the written file and not from the
  // first reading.
  Job second;
  ProgramState secondState;
  ASSERT_TRUE(Read2D(path, second, secondState, ui).done());
  EXPECT_EQ(second, asRead);
  // The display state is not part of Job, so comparing the jobs would not cover the lattice
  // settings.
  EXPECT_EQ(secondState.Display, first.state.Display);

  ASSERT_TRUE(Write2D(path, second, secondState, ui).done());
  EXPECT_EQ(testing::ReadFileBytes(path), fixture);
}

// Which heading and label lines the reader compares and which it reads
// unchecked: stored files rely on both, e.g. on the mis-typed labels of the
// distributed and block loads reading back.
TEST(JobFile2DTest, ComparedAndUncheckedLines) {
  // Each case changes one piece of text in the fixture and tests one value that shows whether the
  // reader still took in the data after it. The read has to succeed each time: a heading that does
  // not match costs its data, not the whole job.
  struct Case {
    const char* what;
    std::string find;  // in the fixture, first occurrence
    std::string replace;
    std::function<void(const Job&, const ProgramState&)> check;
  };
  const Case cases[] = {
      {"lattice heading: read unchecked", "   MinXCoordRaster ", "   Garbled ",
       [](const Job&, const ProgramState& s) { EXPECT_EQ(s.Display.LatticeXMax, 12.0); }},
      {"point-load label: read unchecked", "  GlobalAngle (Y/N)", "  garbled",
       [](const Job& job, const ProgramState&) { EXPECT_EQ(job.PointLoads[0].Angle[0], 270.0); }},
      {"distributed-load label: read unchecked", "AngleGlobal Y/N)", "garbled",
       [](const Job& job, const ProgramState&) {
         // Had the reader compared the label, the load would have been passed over and its size
         // would not be -3.0.
         EXPECT_EQ(job.DistributedLoads[0].SizeI[0], -3.0);
       }},
      {"block-load label: read unchecked", "\r\nAngleGlobal (Y/N)\r\n", "\r\ngarbled\r\n",
       [](const Job& job, const ProgramState&) {
         // The line ends are part of the search text because the label alone also occurs in the
         // triangular-load label, which has two blanks before it; replacing that one would test
         // another group.
         EXPECT_EQ(job.BlockLoads[0].SizeRight[0], -2.5);
       }},
      {"triangular-load label: compared, the load passed over", "  AngleGlobal (Y/N)",
       "  AngleGlobal (y/n)",
       [](const Job& job, const ProgramState&) {
         // The entry exists, since the loads were counted earlier in the file, but keeps its zero
         // because the row is not read.
         EXPECT_EQ(job.TriangularLoads[0].Size[0], 0.0);
         EXPECT_EQ(job.PointLoads[0].Angle[0], 270.0);  // the next group is found again
       }},
      {"combination heading: compared on the current line", "  BaseLoads  MultiplyingFactor",
       "  BaseLoads MultiplyingFactor",
       [](const Job& job, const ProgramState&) {
         // The combination keeps its two places, but both case numbers stay 0 as the rows under
         // the heading are not taken in.
         EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{0, 0}));
       }},
      {"supports heading: compared on a fresh line", "  DeltaX ", "  Delta X ",
       [](const Job& job, const ProgramState&) {
         EXPECT_TRUE(job.NodeSupports.empty());
         // The roll support flag of node 3 does not depend on this heading and survives, while the
         // supports themselves stay empty.
         EXPECT_EQ(job.NodeRollSupport[2], true);
       }},
      {"end-connection heading: compared on the current line", "  NodeI: Flexural",
       "  NodeI:  Flexural",
       [](const Job& job, const ProgramState&) { EXPECT_TRUE(job.BeamEndStiffness2D.empty()); }},
      {"beam-load counts heading: compared on a fresh line", "   Moment   Triangular",
       "   Moment  Triangular",
       [](const Job& job, const ProgramState&) {
         // The count row is skipped, so all three cases and the spare entry stay at zero.
         EXPECT_EQ(job.PointLoadCounts, (TBereik{0, 0, 0, 0}));
       }},
  };
  const std::string fixture = FixtureBytes("portal_2d.qvi");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = fixture;
    const std::size_t at = bytes.find(c.find);
    // Without this check a changed fixture could lack the search text, and std::string::replace
    // would throw on npos.
    ASSERT_NE(at, std::string::npos);
    // The replacement may differ in length; only the first occurrence changes.
    bytes.replace(at, c.find.size(), c.replace);
    TempFolder folder;
    testing::WriteFileBytes(folder.Path("job.qvi"), bytes);
    Job job;
    ProgramState state;
    RecordingUserInterface ui;
    const JobFileStatus status = Read2D(folder.Path("job.qvi"), job, state, ui);
    ASSERT_TRUE(status.done()) << status.message;
    // Job and state are new in each round, so no check sees values of the case before it.
    c.check(job, state);
  }
}

// A job of two nodes, one beam and two cases for the pinned rows.
Job SmallJob() {
  // The counts come first because the calls below size the arrays from them; only then can single
  // entries be set.
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = 3;
  job.CombinationCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  job.NodeCoords[0] = {1.0, -0.025, 0.0};
  job.BeamNodes[0] = {1, 2};
  job.NodeSupports[1] = {F, 0.0, 0.0};
  // Combination 1 holds case 3 with factor 1.35, which is the row "    3
  // 1.35000000000000E+0000" in the pinned lines.
  SetCombination(job, 1, {3}, {1.35});
  // The count and the list are set together, so the writer finds a load for the one it is told to
  // write.
  job.PointLoadCounts[0] = 1;
  job.PointLoads[0].resize(1);
  return job;
}

// The expected rows are spelled out here: a round trip alone would still pass if the writer and
// the reader changed a layout in the same way.
TEST(JobFile2DTest, PinnedRows) {
  const std::vector<std::string> lines = LinesOf(Bytes2D(SmallJob()));
  // Looks for a whole line, so leading and trailing blanks count as well as the digits.
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The node (1.0, -0.025, 0.0) gives two numbers, as the third coordinate is not in the row. The
  // exponent has four digits, so -0.025 becomes -2.50000000000000E-0002.
  EXPECT_TRUE(has("    1.00000000000000E+0000  -2.50000000000000E-0002"));
  EXPECT_TRUE(has("    1       2"));
  EXPECT_TRUE(has("    3         1.35000000000000E+0000"));
  EXPECT_TRUE(
      has("   1.10000000000000E+0028  0.00000000000000E+0000  0.00000000000000E+0000  "
          "0.00000000000000E+0000"));
  // The single point load of case 1 is the 1 in the third column, after the moment and triangular
  // loads.
  EXPECT_TRUE(has("    0        0          1       0           0     0"));
  const auto statical = std::find(lines.begin(), lines.end(), "  StaticalCalculation");
  ASSERT_NE(statical, lines.end());
  // The blank after the Y is part of the line. The check above makes sure there is a heading
  // before the line after it is looked at.
  EXPECT_EQ(*(statical + 1), "   Y ");
}

TEST(JobFile2DTest, NonLinearOffWritesNoGroupAndKeepsTheLeftAloneValues) {
  Job job = SmallJob();
  job.GeomNonLinear = false;
  const std::string bytes = Bytes2D(job);
  // None of the three texts may occur anywhere in the file, so a later reading finds no values for
  // this group.
  EXPECT_EQ(bytes.find("BreakOffCriterion"), std::string::npos);
  EXPECT_EQ(bytes.find("Deviations"), std::string::npos);
  EXPECT_EQ(bytes.find("LowerMultiplyer"), std::string::npos);

  // The values clearing leaves alone come from the open job.
  Job open;
  // These values are not in the file, so finding them again after the read shows that reading
  // neither cleared nor replaced them.
  open.BreakOffCriterion = 0.125;
  open.FailureCalculation = true;
  open.FailureLowerFactor = 0.75;
  open.FailureUpperFactor = 4.0;
  open.FrameMode = FrameMode3D;  // the job kind is the after-read steps' to set
  ProgramState state;
  TempFolder folder;
  testing::WriteFileBytes(folder.Path("job.qvi"), bytes);
  RecordingUserInterface ui;
  ASSERT_TRUE(Read2D(folder.Path("job.qvi"), open, state, ui).done());
  // Shows that the file was really read into the open job; otherwise the kept values would prove
  // nothing.
  EXPECT_EQ(open.NodeCount, 2);
  EXPECT_EQ(open.BreakOffCriterion, 0.125);
  EXPECT_TRUE(open.FailureCalculation);
  EXPECT_EQ(open.FailureLowerFactor, 0.75);
  EXPECT_EQ(open.FailureUpperFactor, 4.0);
  EXPECT_EQ(open.FrameMode, FrameMode3D);
  // Not everything is kept: the deviations are empty after the read.
  EXPECT_TRUE(open.NodeDeviations.empty());
}

TEST(JobFile2DTest, ReadReplacesTheDisplayStateThatClearingResets) {
  Job job;
  ProgramState state;
  // Set to values other than those expected after the read, so that a reset can be told from a
  // state left alone.
  state.Display.ShowNodeNumbers = false;
  state.Display.LatticeXMax = 99.0;
  state.results.SystemMatrix.assign(5, 1.0);
  state.JobFileName = "/kept.qvi";
  // The first line stands before the sections and may be any text here. The file has no lattice
  // data, so the 10.0 checked below comes from the reset, not from the file.
  ASSERT_TRUE(ReadText2D("x\n&SetUps\n  NumberOfCoordinates\n   1\n&End\n", job, state).done());
  EXPECT_TRUE(state.Display.ShowNodeNumbers);
  EXPECT_EQ(state.Display.LatticeXMax, 10.0);
  EXPECT_TRUE(state.results.SystemMatrix.empty());
  // The file name is outside the reset, while the results of the previous job are dropped.
  EXPECT_EQ(state.JobFileName, "/kept.qvi");
}

TEST(JobFile2DTest, StaticalNReadsAsEigenfrequencyJob) {
  Job job;
  ProgramState state;
  // The N has blanks on both sides, as the written Y has, and must still be recognised.
  ASSERT_TRUE(ReadText2D("x\n&SetUps\n  StaticalCalculation\n   N \n&End\n", job, state).done());
  EXPECT_FALSE(job.StaticCalculation);
}

TEST(JobFile2DTest, HeaderText) {
  struct Case {
    const char* what;
    std::string header;
    std::vector<std::string> lines;  // between "&HeaderText" and "&End"
    // May differ from the text written: a header without a final CR gets one, so "One\rTwo"
    // returns as "One\rTwo\r".
    std::string readBack;
  };
  const Case cases[] = {
      {"three lines", "One\rTwo\rThree\r", {"  One", "  Two", "  Three"}, "One\rTwo\rThree\r"},
      {"none", "", {"  "}, ""},
      {"blank middle line", "One\r\rThree\r", {"  One", "  ", "  Three"}, "One\r\rThree\r"},
      {"ending without a CR", "One\rTwo", {"  One", "  Two"}, "One\rTwo\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job job;
    job.HeaderText = c.header;
    const std::vector<std::string> lines = LinesOf(Bytes2D(job));
    // The three extra lines are the first line of the file, "&HeaderText" and "&End"; the ranges
    // below rely on them being there.
    ASSERT_GE(lines.size(), 3u + c.lines.size());
    EXPECT_EQ(lines[1], "&HeaderText");
    // Header lines start at index 2. With three of them they fill 2 to 4, and "&End" is at 5. An
    // empty header still writes one line of two blanks.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + c.lines.size()),
              c.lines);
    EXPECT_EQ(lines[2 + c.lines.size()], "&End");

    Job read;
    ProgramState state;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(ReadText2D(text, read, state).done());
    // The line of two blanks reads as no text when it stands alone, but as an empty line with its
    // own CR between two others.
    EXPECT_EQ(read.HeaderText, c.readBack);
  }
}

TEST(JobFile2DTest, HeaderTextEndsAtASectionLineWithoutEnd) {
  Job job;
  ProgramState state;
  ASSERT_TRUE(
      ReadText2D("x\n&HeaderText\n  Hall\n&SetUps\n  NumberOfCoordinates\n   1\n&End\n", job, state)
          .done());
  // The section line ends the header and is not taken into its text. It is not lost either: the
  // node count below comes from the section it opens.
  EXPECT_EQ(job.HeaderText, "Hall\r");
  EXPECT_EQ(job.NodeCount, 1);
}

TEST(JobFile2DTest, EccentricitiesSetTheFlagOnlyForANonZeroOffset) {
  // Both rounds start with the flag set, so the zero offset shows the section clearing it and
  // 0.0001 shows that a small offset is enough to keep it.
  for (const double offset : {0.0, 0.0001}) {
    Job job = SmallJob();
    // One beam needs two rows here, one more than the count; the offset goes into the first.
    job.BeamEccentricities.assign(2, {});
    job.BeamEccentricities[0][1] = offset;
    const std::string bytes = Bytes2D(job);
    Job read;
    read.EccentricConnectionsPresent = true;  // kept by clearing; the section decides
    ProgramState state;
    TempFolder folder;
    testing::WriteFileBytes(folder.Path("e.qvi"), bytes);
    RecordingUserInterface ui;
    ASSERT_TRUE(Read2D(folder.Path("e.qvi"), read, state, ui).done());
    EXPECT_EQ(read.EccentricConnectionsPresent, offset != 0.0) << offset;
  }
}

TEST(JobFile2DTest, ACaseWithoutLoadsOfAKindWritesItsBaseLoadLineOnly) {
  const std::vector<std::string> lines = LinesOf(Bytes2D(SmallJob()));
  const auto group = std::find(lines.begin(), lines.end(), "  MomentLoads per baseload");
  ASSERT_NE(group, lines.end());
  // SmallJob has three cases and no moment loads: three "BaseLoad" lines follow each other and the
  // next group starts at once, without rows between them.
  EXPECT_EQ(*(group + 2), "  BaseLoad");
  EXPECT_EQ(*(group + 3), "  BaseLoad");
  EXPECT_EQ(*(group + 4), "  BaseLoad");
  EXPECT_EQ(*(group + 5), "  TriangularLoads per baseload");
  // Without arbitrary loads a case has its "BaseLoad" line and no rows.
  const auto arbitrary = std::find(lines.begin(), lines.end(), "  ArbitraryBeamLoads");
  ASSERT_NE(arbitrary, lines.end());
  // Searched from the group onwards, because earlier sections end in "&End" too.
  const auto sectionEnd = std::find(arbitrary, lines.end(), "&End");
  ASSERT_NE(sectionEnd, lines.end());
  // The range runs to sectionEnd + 1 so that it includes "&End"; any load row after the first
  // "BaseLoad" would make it longer and fail.
  EXPECT_EQ(std::vector<std::string>(arbitrary + 6, sectionEnd + 1),
            (std::vector<std::string>{"  BaseLoad", "  BaseLoad", "  BaseLoad", "&End"}));
  EXPECT_EQ(*(sectionEnd + 1), "&SpringSupportedNodes");  // the next section follows at once
}

TEST(JobFile2DTest, WriterSizesTheArraysToTheCountsKeepingValues) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = 2;
  // One row for two nodes, and the other arrays not sized at all: the writer has to bring them to
  // the counts before it can write complete sections.
  job.NodeCoords = {{5.0, 6.0, 0.0}};
  const std::string bytes = Bytes2D(job);
  Job read;
  ProgramState state;
  TempFolder folder;
  testing::WriteFileBytes(folder.Path("s.qvi"), bytes);
  RecordingUserInterface ui;
  ASSERT_TRUE(Read2D(folder.Path("s.qvi"), read, state, ui).done());
  ASSERT_EQ(read.NodeCoords.size(), 2u);
  EXPECT_EQ(read.NodeCoords[0][0], 5.0);
  // The added second node has zero coordinates, while the first keeps its 5.0.
  EXPECT_EQ(read.NodeCoords[1][0], 0.0);
  EXPECT_EQ(read.BeamNodes.size(), 1u);
  // Two cases and the spare entry make three, though the job given to the writer had no nodal
  // loads.
  EXPECT_EQ(read.NodalLoads.size(), 3u);
}

}  // namespace
}  // namespace quorv::job_file_2d_test
