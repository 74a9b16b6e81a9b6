/*
 * Tests how a Job's arrays are sized and indexed. A test that works on a job sets counts such as
 * NodeCount, BeamCount or BaseCaseCount first and then calls the matching array length function,
 * which sizes the arrays from those counts and, where it matters, from FrameMode. Calling it again
 * after a count or the mode has changed grows the arrays and keeps what they hold. Some arrays are
 * indexed by number with entry 0 spare, others by number minus one, and the size checks tell the
 * two apart.
 */
#include "model/job.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/job_clearing.h"

namespace quorv::job_test {
namespace {

// The ProgramState is needed only for the call to NewJobDefaults and is dropped on return; the
// tests look at the job alone.
Job NewJob() {
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  return job;
}

// A 3-node 2D frame whose node 2 is fully fixed: supports are stored by node
// number, coordinates by node number - 1.
TEST(JobIndexConventions, SupportsByNumberCoordinatesByNumberMinusOne) {
  Job job = NewJob();
  job.NodeCount = 3;
  SetNodeArrayLengths(job);
  job.NodeCoords[0] = {0.0, 0.0};
  job.NodeCoords[1] = {4.0, 0.0};
  job.NodeCoords[2] = {8.0, 3.0};
  job.NodeSupports[2] = {0.0, 0.0, 0.0};

  // Three nodes give 4 support entries, because entry 0 is spare, but 3 coordinate entries.
  ASSERT_EQ(job.NodeSupports.size(), 4u);
  ASSERT_EQ(job.NodeCoords.size(), 3u);
  EXPECT_EQ(job.NodeCoords[0][0], 0.0);  // node 1
  EXPECT_EQ(job.NodeCoords[2][1], 3.0);  // node 3
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(job.NodeSupports[2][k], 0.0);
    EXPECT_EQ(job.NodeSupports[1][k], FreeMarker) << "node 1 is free";
    EXPECT_EQ(job.NodeSupports[3][k], FreeMarker) << "node 3 is free";
    EXPECT_TRUE(IsFreeValue(job.NodeSupports[3][k]));
  }
  // A support value of 0 means held in place, so it must not read as free. The limit lies above
  // 9.9e19 and no higher than 1e20.
  EXPECT_FALSE(IsFreeValue(0.0));
  EXPECT_TRUE(IsFreeValue(1e20));
  EXPECT_FALSE(IsFreeValue(9.9e19));
}

TEST(JobIndexConventions, CombinationKeepsTheOrderEntered) {
  Job job = NewJob();
  job.BaseCaseCount = 3;
  job.CombinationCount = 1;
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  // Combination 1 is stored in row 0. Cases and factors are matched by position, so sorting the
  // cases to 1, 3 without the factors would give case 1 the factor 1.35.
  SetCombination(job, 1, {3, 1}, {1.35, 1.5});
  EXPECT_EQ(job.CombinationSizes[0], 2);
  EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{3, 1}));
  EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.35, 1.5}));
  // CombinationCount is 1, so number 2 has no row; the next call fails because two cases come with
  // a single factor.
  EXPECT_THROW(SetCombination(job, 2, {1}, {1.0}), std::out_of_range);
  EXPECT_THROW(SetCombination(job, 1, {1, 2}, {1.0}), std::invalid_argument);
}

TEST(JobIndexConventions, NodalLoadComponentsPerJobKind) {
  Job job = NewJob();
  job.NodeCount = 2;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  // 2D: three values per node; the moment of node 1 is entry 2.
  ASSERT_EQ(job.NodalLoads[0].size(), 3u * 2 + 1);
  job.NodalLoads[0][3 * (1 - 1) + 2] = 12.5;
  EXPECT_EQ(job.NodalLoads[0][2], 12.5);

  // 3D: six per node; the moment about Z of node 2 is entry 11.
  job.FrameMode = FrameMode3D;
  // The rows follow the mode only when the lengths are set again: from 3 * 2 + 1 = 7 entries to 6
  // * 2 + 1 = 13.
  SetCaseArrayLengths(job);
  ASSERT_EQ(job.NodalLoads[0].size(), 6u * 2 + 1);
  // Entries keep their index, not their node: entries 3 to 5 belong to node 2 in a 2D row but to
  // node 1 in a 3D row.
  EXPECT_EQ(job.NodalLoads[0][2], 12.5) << "growing a row keeps its entries";
  job.NodalLoads[0][6 * (2 - 1) + 5] = -4.0;
  EXPECT_EQ(job.NodalLoads[0][11], -4.0);
}

TEST(JobSizing, NewBeamsArePrismaticAndRigidlyConnected) {
  Job job = NewJob();
  job.BeamCount = 2;
  SetBeamArrayLengths(job);
  job.BeamEndStiffness2D[0].FlexuralI = 0.0;  // a hinge at node I of beam 1
  job.BeamProps.PropertyRows[0][PropEModulus] = 2.1e8;

  job.BeamCount = 3;
  // Only beam 3 is new here. It must get the defaults without resetting the hinge and the modulus
  // entered for beam 1.
  SetBeamArrayLengths(job);
  EXPECT_EQ(job.BeamEndStiffness2D[0].FlexuralI, 0.0) << "existing entries are kept";
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropEModulus], 2.1e8);
  EXPECT_EQ(job.BeamEndStiffness2D[2], RigidBeamEnds2D());
  EXPECT_TRUE(job.BeamProps.Prismatic[3]);  // by number
  EXPECT_EQ(job.BeamProps.PropertyRows[2][PropVi], 0.0) << "new rows are zero";
  EXPECT_EQ(job.BeamProps.ThreadBeams[2].SwitchedOffInCase.size(), 2u);
  EXPECT_EQ(job.BeamHingeCodes3D[2].CodeI, 'V');
  EXPECT_EQ(job.BeamNodes.size(), 3u);
}

TEST(JobSizing, ATaperedBeamKeepsHeightsInTheAreaAndInertiaColumns) {
  Job job = NewJob();
  job.BeamCount = 1;
  SetBeamArrayLengths(job);
  // The flag is indexed by number and the property row by number minus one, so beam 1 is entry 1
  // here and row 0 below.
  job.BeamProps.Prismatic[1] = false;
  auto& row = job.BeamProps.PropertyRows[0];
  row[PropVi] = 0.3;     // height at node I
  row[PropVj] = 0.6;     // height at node J
  row[PropWidth] = 0.2;  // width
  EXPECT_EQ(PropertyColumns2D, 12);
  EXPECT_EQ(PropWidth, 10);
  EXPECT_FALSE(job.BeamProps.Prismatic[1]);
}

TEST(JobSizing, CaseRecordsStayParallel) {
  Job job = NewJob();
  job.BeamCount = 4;
  job.BaseCaseCount = 2;
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // Two point loads on beam 3 in case 2.
  job.PointLoadCounts[1] = 2;
  // A record's length is separate from its load count: three entries are allocated here while the
  // count says two.
  job.PointLoads[1].resize(3);
  job.PointLoads[1].Beam[0] = job.PointLoads[1].Beam[1] = 3;
  EXPECT_EQ(job.PointLoads[1].Distance.size(), 3u);
  EXPECT_EQ(job.PointLoads[1].Global.size(), 3u);
  EXPECT_EQ(job.PointLoads[1].Beam[1], 3);
  EXPECT_EQ(job.PointLoads[0].size(), 1u) << "case 1 kept its one-entry record";
  // Both dimensions have a spare entry 0: 2 cases + 1 = 3 rows of 4 beams + 1 = 5 entries.
  EXPECT_EQ(job.ArbitraryLoads.Points.size(), 3u);
  EXPECT_EQ(job.ArbitraryLoads.Points[1].size(), 5u);
  EXPECT_TRUE(job.DistLoads3D.LoadX.empty()) << "no 3D loads in a 2D job";

  job.FrameMode = FrameMode3D;
  SetCaseArrayLengths(job);
  EXPECT_EQ(job.DistLoads3D.LoadZ.size(), 3u);
  EXPECT_EQ(job.DistLoads3D.Global[2].size(), 5u);
  EXPECT_EQ(job.ArbitraryLoads3D[1].Directions[2].size(), 5u);
  EXPECT_EQ(job.TempLoads3D[2].size(), 5u);
}

TEST(JobSizing, SwitchingJobKindLeavesTheOtherWidthInPlace) {
  Job job = NewJob();
  job.FrameMode = FrameMode3D;
  job.NodeCount = 1;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.BeamEccentricities[0] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  // Only the mode changes, with no new call for the array lengths. The sixth components must stay
  // readable, so that a job switched back to 3D finds its values again.
  job.FrameMode = FrameMode2D;
  EXPECT_EQ(job.NodeSupports[1][5], 0.0);
  EXPECT_EQ(job.BeamEccentricities[0][5], 0.6);
}

TEST(JobRecords, ParallelListsResizeTogether) {
  TStaafBlokBelasting block;
  block.resize(2);
  block.DistanceRight[1] = 6.0;
  block.resize(3);
  EXPECT_EQ(block.Beam.size(), 3u);
  EXPECT_EQ(block.SizeRight.size(), 3u);
  EXPECT_EQ(block.Global.size(), 3u);
  EXPECT_EQ(block.DistanceRight[1], 6.0);

  VerendeKnopenTyp springs;
  // Unlike the block loads above, where resize(3) gives 3 entries, this resize takes the number of
  // springs and adds the spare entry.
  springs.resize(2);  // springs by number: entry 0 empty
  EXPECT_EQ(springs.Constants.size(), 3u);
  EXPECT_EQ(springs.PlasticStateRotation.size(), 3u);

  // Foundation entries keep the order entered: beam 7's modulus is at position 0.
  BeddingConstant foundation;
  foundation.resize(2);
  foundation.Beams = {7, 2};
  foundation.Moduli[0][1] = 5000.0;
  EXPECT_EQ(foundation.Beams[0], 7);
  EXPECT_EQ(foundation.Moduli[0][1], 5000.0);
}

}  // namespace
}  // namespace quorv::job_test
