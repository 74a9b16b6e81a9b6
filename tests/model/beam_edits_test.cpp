/*
 * Exercises inserting, deleting and splitting beams in 2D and 3D frames. Small builders make a job
 * and append loads to it; a test then runs one edit and checks that beam data, loads, hinges,
 * spring beams and influence lines still belong to the right beam. Beam and node numbers start at
 * 1, while most arrays start at index 0; node supports, the prismatic flags and influence lines
 * are indexed by number instead. Insert and delete take a beam number and a count, SplitBeam2D and
 * SplitBeam3D a beam index from 0, and the splits at a node or point a beam number again.
 */
#include "model/beam_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "model/program_state.h"
#include "model/support_dofs_2d.h"

namespace quorv::beam_edits_test {
namespace {

// A 2D frame of `beams` beams along the X axis, beam k from node k to node
// k + 1 (1 m each), in `cases` base cases; beam k carries property value
// 100 + k, description "B<k>" and Eurocode 3 width 10 k.
Job Chain2D(int beams, int cases = 1) {
  Job job;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  job.BaseCaseCount = cases;
  // The lengths follow from the counts above, so these calls come after them and before the first
  // element is written.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 1; n <= job.NodeCount; ++n) job.NodeCoords[n - 1] = {double(n - 1), 0.0, 0.0};
  for (int b = 1; b <= beams; ++b) {
    job.BeamNodes[b - 1] = {NodeNumber(b), NodeNumber(b + 1)};
    job.BeamProps.PropertyRows[b - 1][0] = 100 + b;
    job.BeamProps.Descriptions[b - 1] = "B" + std::to_string(b);
    job.BeamProps.EC3SectionDimensions.IWidth[b - 1] = 10.0 * b;
  }
  return job;
}

// A straight 2D beam of length 10 (beam 1, nodes 1 and 2) in a static job.
Job Beam10() {
  Job job = Chain2D(1);
  // Moves node 2 from x = 1 to x = 10; distances along the beam then equal x coordinates.
  job.NodeCoords[1] = {10.0, 0.0, 0.0};
  return job;
}

// The old count is the index of the new entry and is raised in the same step. The list is sized
// one entry beyond what is used, so its length says nothing about the number of loads; the count
// does.
void AddDistributed(Job& job, int c, int beam, double qi, double qj) {
  auto& r = job.DistributedLoads[c];
  const int k = job.DistributedLoadCounts[c]++;
  r.resize(std::size_t(k) + 2);
  r.Beam[k] = BeamNumber16(beam);
  r.SizeI[k] = qi;
  r.SizeJ[k] = qj;
  r.Angle[k] = 90.0;
}

void AddPoint(Job& job, int c, int beam, double a, double size) {
  auto& r = job.PointLoads[c];
  const int k = job.PointLoadCounts[c]++;
  r.resize(std::size_t(k) + 1);
  r.Beam[k] = BeamNumber16(beam);
  r.Distance[k] = a;
  r.Size[k] = size;
}

// The load runs in a straight line from qa at distance a to qb at distance b, both measured from
// node I.
void AddBlock(Job& job, int c, int beam, double a, double qa, double b, double qb) {
  auto& r = job.BlockLoads[c];
  const int k = job.BlockLoadCounts[c]++;
  r.resize(std::size_t(k) + 1);
  r.Beam[k] = BeamNumber16(beam);
  r.DistanceLeft[k] = a;
  r.SizeLeft[k] = qa;
  r.DistanceRight[k] = b;
  r.SizeRight[k] = qb;
}

void AddTriangle(Job& job, int c, int beam, double t, double q) {
  auto& r = job.TriangularLoads[c];
  const int k = job.TriangularLoadCounts[c]++;
  r.resize(std::size_t(k) + 1);
  r.Beam[k] = BeamNumber16(beam);
  r.Distance[k] = t;
  r.Size[k] = q;
}

// Temperature loads of all cases sit in one structure, so the case index goes into the resize call
// as well, instead of picking a list first.
void AddTemperature(Job& job, int c, int beam, double rise) {
  const int k = job.TemperatureLoadCounts[c]++;
  job.TemperatureLoads.resizeLoads(std::size_t(c), std::size_t(k) + 2);
  job.TemperatureLoads.Beams[c][k] = BeamNumber16(beam);
  job.TemperatureLoads.Values[c][k] = {rise, 0.0, 1.2e-5};
}

// Cuts the list down to its counted entries, as the vector may hold spare ones. The count must not
// exceed the length of the vector.
std::vector<int> BeamsOf(const std::vector<BeamNumber16>& beams, int count) {
  return std::vector<int>(beams.begin(), beams.begin() + count);
}

// ---- Insertion and deletion -----------------------------------------------------------

TEST(InsertBeam2D, InsertedInTheMiddleEveryDatumMovesAndReferencesFollow) {
  Job job = Chain2D(4, 2);
  ProgramState state;
  // A flexural stiffness of 0 at an end is what makes it a hinge. The index is 1 for beam 2.
  job.BeamEndStiffness2D[1].FlexuralJ = 0.0;  // beam 2 hinged at J
  job.BeamEndStiffness2D[1].FlexuralI = 5.0e3;
  job.BeamProps.Prismatic[2] = false;
  AddPoint(job, 0, 3, 0.5, 10.0);
  AddPoint(job, 0, 1, 0.5, 11.0);
  AddDistributed(job, 1, 4, 1.0, 2.0);
  AddTemperature(job, 1, 2, 20.0);
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(3);
  job.SpringBeams.Beams[0] = 3;
  job.InfluenceLineCount = 1;
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 2;
  state.Display.OutputBeamRange = {1, 2, 4};
  job.ElasticStressCheck = false;
  job.TimberCheckEC5 = true;  // the Eurocode 3 data moves all the same

  // The count is already raised here, while the append test below leaves it at the old value. Both
  // work because the new count is also passed as an argument.
  job.BeamCount = 5;
  ASSERT_TRUE(InsertBeam2D(job, state, 5, 2));

  EXPECT_EQ(job.BeamCount, 5);
  // The new beam gets node 1 at both ends, and the beams from the old number 2 onwards shift up by
  // one place.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{1, 1}));
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_EQ(job.BeamNodes[4], (std::array<NodeNumber, 2>{4, 5}));
  const double props[] = {101, 102, 102, 103, 104};  // the new beam copies the one after it
  for (int b = 0; b < 5; ++b) EXPECT_EQ(job.BeamProps.PropertyRows[b][0], props[b]) << b;
  EXPECT_EQ(job.BeamProps.Descriptions[1], "B2");
  // Former beam 3, with width 10 * 3, is now beam 4 at index 3.
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IWidth[3], 30.0);
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);   // the new beam
  EXPECT_FALSE(job.BeamProps.Prismatic[3]);  // the former beam 2
  // Unlike the properties, the end stiffness is not taken from the next beam: a copy would have
  // given the new beam a hinge.
  EXPECT_EQ(job.BeamEndStiffness2D[1], RigidBeamEnds2D());
  EXPECT_EQ(job.BeamEndStiffness2D[2].FlexuralI, 5.0e3);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{3, 2}));
  EXPECT_EQ(BeamsOf(job.PointLoads[0].Beam, 2), (std::vector<int>{4, 1}));
  EXPECT_EQ(BeamsOf(job.DistributedLoads[1].Beam, 1), (std::vector<int>{5}));
  EXPECT_EQ(job.TemperatureLoads.Beams[1][0], 3);
  EXPECT_EQ(job.SpringBeams.Beams[0], 4);
  EXPECT_EQ(job.InfluenceLines.Beams[1], 3);
  // The list holds beam numbers: 1 lies before the insertion and stays, 2 and 4 become 3 and 5.
  EXPECT_EQ(state.Display.OutputBeamRange, (TBereik{1, 3, 5}));
}

TEST(InsertBeam2D, AppendedBeamGetsFreshEntries) {
  Job job = Chain2D(2);
  ProgramState state;
  // The last existing beam gets an eccentricity so that a new entry wrongly filled from its
  // neighbour would show. With no beam after the new one, there are no properties to copy and the
  // row stays zero.
  job.BeamEccentricities[1] = {0.1, 0.2, 0.3, 0.4, 0, 0};
  ASSERT_TRUE(InsertBeam2D(job, state, 3, 3));
  EXPECT_EQ(job.BeamNodes.size(), 3u);
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{1, 1}));
  EXPECT_EQ(job.BeamProps.PropertyRows[2], PropertyRow{});
  EXPECT_EQ(job.BeamProps.Descriptions[2], "");
  EXPECT_EQ(job.BeamEccentricities[2], (std::array<double, 6>{}));
  EXPECT_EQ(job.BeamEccentricities[1][3], 0.4);
  EXPECT_TRUE(job.BeamProps.Prismatic[3]);
  EXPECT_EQ(job.BeamEndStiffness2D[2], RigidBeamEnds2D());
}

TEST(DeleteBeam2D, LoadsOfTheBeamGoAndTheOthersKeepTheirOrder) {
  Job job = Chain2D(5, 2);
  ProgramState state;
  // The loads are on beams 2, 1, 2 and 5. Removing an entry slides the next one into its place, so
  // a loop that always stepped on could miss a load. Afterwards the list reads 1, 4, the latter
  // being former beam 5.
  AddPoint(job, 0, 2, 0.1, 1.0);
  AddPoint(job, 0, 1, 0.2, 2.0);  // after a load of beam 2: stays after it
  AddPoint(job, 0, 2, 0.3, 3.0);  // a second load of beam 2 in the same case
  AddPoint(job, 0, 5, 0.4, 4.0);
  AddDistributed(job, 1, 3, 1.0, 1.0);
  AddDistributed(job, 1, 2, 1.0, 1.0);
  AddTemperature(job, 1, 2, 15.0);
  AddTemperature(job, 1, 4, 25.0);
  job.BeamEndStiffness2D[1].FlexuralJ = 0.0;  // beam 2 hinged at J
  job.BeamEndStiffness2D[3].FlexuralI = 0.0;  // beam 4 hinged at I
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 2;
  job.SpringBeams.resize(4);
  job.SpringBeams.Beams[0] = 2;
  job.SpringBeams.Beams[1] = 3;
  job.SpringBeams.Moduli[1][1] = 7.0;
  job.InfluenceLineCount = 2;
  // Influence lines are stored from index 1, so two lines need three entries.
  job.InfluenceLines.resize(3);
  job.InfluenceLines.Beams[1] = 2;
  job.InfluenceLines.Beams[2] = 4;
  job.InfluenceLines.Places[2] = 0.25;
  state.Display.OutputBeamRange = {2, 3, 5};

  // The count passed is the one before the deletion, whereas an insertion takes the count after
  // it.
  ASSERT_TRUE(DeleteBeam2D(job, state, 5, 2));

  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.PointLoadCounts[0], 2);
  EXPECT_EQ(BeamsOf(job.PointLoads[0].Beam, 2), (std::vector<int>{1, 4}));
  // The sizes are checked along with the beam numbers, because a load must move as a whole when
  // the list closes up.
  EXPECT_EQ(job.PointLoads[0].Size[0], 2.0);
  EXPECT_EQ(job.PointLoads[0].Size[1], 4.0);
  EXPECT_EQ(BeamsOf(job.DistributedLoads[1].Beam, job.DistributedLoadCounts[1]),
            (std::vector<int>{2}));
  EXPECT_EQ(job.TemperatureLoadCounts[1], 1);
  EXPECT_EQ(job.TemperatureLoads.Beams[1][0], 3);
  EXPECT_EQ(job.TemperatureLoads.Values[1][0][0], 25.0);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{3, 1}));
  EXPECT_EQ(job.BeamProps.PropertyRows[1][0], 103.0);
  EXPECT_EQ(job.BeamProps.Descriptions[3], "B5");
  EXPECT_EQ(job.SpringBeamCount, 1);
  EXPECT_EQ(job.SpringBeams.Beams[0], 2);
  // The modulus belonged to the second entry and must follow its beam to the first.
  EXPECT_EQ(job.SpringBeams.Moduli[0][1], 7.0);
  EXPECT_EQ(job.InfluenceLineCount, 1);
  EXPECT_EQ(job.InfluenceLines.Beams[1], 3);
  EXPECT_EQ(job.InfluenceLines.Places[1], 0.25);
  // Beam 2 drops out of {2, 3, 5}, and the remaining 3 and 5 become 2 and 4.
  EXPECT_EQ(state.Display.OutputBeamRange, (TBereik{2, 4}));
}

TEST(DeleteBeam2D, LastBeamAndTheOnlySpringBeam) {
  Job job = Chain2D(3);
  ProgramState state;
  AddPoint(job, 0, 3, 0.5, 1.0);
  AddPoint(job, 0, 1, 0.5, 2.0);
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(3);
  job.SpringBeams.Beams[0] = 3;
  // No beam follows the deleted one, so nothing is renumbered, but its loads and its spring entry
  // still have to go. With the last spring beam gone, the flag that announces them must fall too.
  ASSERT_TRUE(DeleteBeam2D(job, state, 3, 3));
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.PointLoadCounts[0], 1);
  EXPECT_EQ(job.PointLoads[0].Beam[0], 1);
  EXPECT_EQ(job.BeamProps.PropertyRows[1][0], 102.0);
  EXPECT_EQ(job.SpringBeamCount, 0);
  EXPECT_FALSE(job.SpringBeamsPresent);
}

TEST(BeamEdits, ArgumentsOutsideTheirRangeChangeNothing) {
  Job job = Chain2D(3);
  ProgramState state;
  const Job before = job;
  // With a new count of 4, a beam can go in at 1 to 4; 0 and 5 are the first values outside.
  // Deletion from three beams accepts 1 to 3.
  EXPECT_FALSE(InsertBeam2D(job, state, 4, 0));
  EXPECT_FALSE(InsertBeam2D(job, state, 4, 5));
  EXPECT_FALSE(InsertBeam3D(job, state, MaxBeamCount + 1, 1));
  EXPECT_FALSE(DeleteBeam2D(job, state, 3, 0));
  EXPECT_FALSE(DeleteBeam2D(job, state, 3, 4));
  // The split takes an index, so for three beams -1 and 3 lie just outside the range.
  EXPECT_FALSE(SplitBeam2D(job, -1, 0.5));
  EXPECT_FALSE(SplitBeam2D(job, 3, 0.5));
  // Every ordered comparison with NaN is false, so a test that merely looks for values too small
  // or too large would let it through.
  EXPECT_FALSE(SplitBeam2D(job, 0, std::nan("")));
  job.NodeCoords[1] = job.NodeCoords[0];  // beam 1 of length 0
  const Job zero = job;
  EXPECT_FALSE(SplitBeam2D(job, 0, 0.5));
  EXPECT_EQ(job, zero);
  job = before;
  // The job has four nodes, so number 9 has no coordinates from which a length could be worked
  // out.
  job.BeamNodes[0][1] = 9;  // a node outside the list
  EXPECT_FALSE(SplitBeam2D(job, 0, 0.5));
  job = before;
  EXPECT_EQ(job, before);
}

TEST(DeleteBeam3D, FirstBeamMovesModuliLoadsAndPointLoads) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 3;
  job.BeamCount = 3;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  ProgramState state;
  // Each value contains the beam index, so a shift by one place can be read off: after deleting
  // beam 1, the first modulus must be 1 and the second stress limit 102.
  for (int b = 0; b < 3; ++b) {
    job.BeamNodes[b] = {1, 2};
    job.BeamProps.Moduli3D[b] = {double(b), 0, 0, 0, 0};
    job.BeamProps.StressLimits3D[b] = {100.0 + b, 0};
    job.DistLoads3D.LoadZ[0][b] = {double(b), double(b)};
    job.TempLoads3D[0][b].Expansion = 1e-5 * (b + 1);
  }
  // Distributed and temperature loads have a slot for each beam, but 3D point loads form a counted
  // list that names its beams. So one entry must be removed and the other renumbered from 3 to 2.
  job.PointLoadCounts3D[0][2] = 2;
  job.PointLoads3D[0][2] = {TPuntBel3D{1, 0.5, 1.0}, TPuntBel3D{3, 0.5, 2.0}};
  ASSERT_TRUE(DeleteBeam3D(job, state, 3, 1));
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.BeamProps.Moduli3D[0][0], 1.0);
  EXPECT_EQ(job.BeamProps.StressLimits3D[1].MaxTension, 102.0);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][0][0], 1.0);
  EXPECT_EQ(job.TempLoads3D[0][0].Expansion, 2e-5);  // the coefficient moves too
  ASSERT_EQ(job.PointLoadCounts3D[0][2], 1);
  EXPECT_EQ(job.PointLoads3D[0][2][0].Beam, 2);
  EXPECT_EQ(job.PointLoads3D[0][2][0].FP, 2.0);
  EXPECT_EQ(job.BeamProps.PropertyRows[0].size(), 14u);
  EXPECT_EQ(job.BeamEccentricities[0].size(), 6u);
}

TEST(InsertBeam3D, NewBeamHasGlobalZeroDistributedLoads) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  ProgramState state;
  job.BeamNodes[0] = {1, 2};
  job.DistLoads3D.LoadY[0][0] = {3.0, 4.0};
  job.BeamHingeCodes3D[0] = {'3', '5'};
  job.BeamPlotState3D[0] = {false, 255};  // hidden in the 3D plot
  // The new beam takes number 1, pushing the existing one to index 1. The job still counts one
  // beam; the argument 2 is the new count.
  ASSERT_TRUE(InsertBeam3D(job, state, 2, 1));
  // Visibility is not inherited from the hidden beam after it, so a new beam can be seen at once.
  EXPECT_TRUE(job.BeamPlotState3D[0].Visible);
  EXPECT_EQ(job.BeamPlotState3D[1], (TBeamPlotState3D{false, 255}));
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{1, 1}));
  // Loads are not inherited either: the new beam starts at zero, and 3.0 to 4.0 moves along with
  // its own beam.
  EXPECT_EQ(job.DistLoads3D.LoadY[0][0], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  EXPECT_TRUE(job.DistLoads3D.Global[0][0]);
  EXPECT_EQ(job.DistLoads3D.LoadY[0][1], (TVerdeeldeStaafBel3D::Pair{3.0, 4.0}));
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'3', '5'}));  // as the beam after it
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'3', '5'}));
}

// ---- Splitting --------------------------------------------------------------------

TEST(SplitBeam2D, NewNodeAndBeamOfTheMiddleBeam) {
  Job job = Chain2D(5);
  for (int n = 0; n < job.NodeCount; ++n) job.NodeCoords[n] = {3.0 * n, 0.0, 0.0};
  job.NodeSupports[4][0] = 0.0;  // a support at former node J stays there
  job.BeamEndStiffness2D[2].FlexuralJ = 0.0;
  // Index 2 is beam 3, from node 3 to node 4. The new node and beam take the next free numbers, 7
  // and 6, so existing numbers and the references to them stay valid.
  ASSERT_TRUE(SplitBeam2D(job, 2, 2.0));
  EXPECT_EQ(job.NodeCount, 7);
  EXPECT_EQ(job.BeamCount, 6);
  EXPECT_DOUBLE_EQ(job.NodeCoords[6][0], 8.0);  // node 3 at x = 6, plus 2
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{3, 7}));
  EXPECT_EQ(job.BeamNodes[5], (std::array<NodeNumber, 2>{7, 4}));
  EXPECT_EQ(job.NodeSupports[7][0], FreeMarker);
  EXPECT_EQ(job.NodeSupports[4][0], 0.0);
  EXPECT_EQ(job.BeamProps.PropertyRows[5][0], 103.0);
  EXPECT_EQ(job.BeamProps.Descriptions[5], "B3");
  // The hinge at the former node J goes with that node to the new beam.
  EXPECT_EQ(job.BeamEndStiffness2D[2], RigidBeamEnds2D());
  EXPECT_EQ(job.BeamEndStiffness2D[5].FlexuralJ, 0.0);
  // The marker that means free for a support stands here for an end without a hinge. The cut
  // itself must not introduce one.
  EXPECT_EQ(job.BeamEndStiffness2D[5].FlexuralI, FreeMarker);
}

// The geometry window of a non-linear job writes the copy of the entered
// coordinates back when it closes: a new node whose copy stayed at the origin
// jumped there.
TEST(SplitBeam2D, NewNodeCopyOfTheEnteredCoordinatesIsItsPlace) {
  Job job = Chain2D(3);
  // The height of 1.5 makes a copy left at the origin fail in both coordinates. Beam 2 starts at x
  // = 3, so the new node 5 belongs at x = 4.
  for (int n = 0; n < job.NodeCount; ++n) job.NodeCoords[n] = {3.0 * n, 1.5, 0.0};
  ASSERT_TRUE(SplitBeam2D(job, 1, 1.0));
  ASSERT_EQ(job.DeviatedCoords.size(), 5u);
  EXPECT_DOUBLE_EQ(job.DeviatedCoords[4][0], 4.0);
  EXPECT_DOUBLE_EQ(job.DeviatedCoords[4][1], 1.5);
}

TEST(SplitBeam2D, LoadsAreSharedOutOverBothParts) {
  Job job = Beam10();
  AddDistributed(job, 0, 1, 0.0, 10.0);  // linear 0..10, cut at 4
  AddPoint(job, 0, 1, 4.0, 1.0);         // at the cut: stays
  AddPoint(job, 0, 1, 4.001, 2.0);       // just beyond: moves
  // The load at the cut is 1 + (5 - 1) * (4 - 2) / (6 - 2) = 3. The first beam keeps 2 to 4, and
  // the rest starts at 0 on the new beam and ends at 6 - 4 = 2.
  AddBlock(job, 0, 1, 2.0, 1.0, 6.0, 5.0);  // cut: 2..4 and 0..2, 3 at the cut
  AddBlock(job, 0, 1, 5.0, 1.0, 8.0, 1.0);  // moves whole: 1..4
  AddBlock(job, 0, 1, 1.0, 1.0, 3.0, 1.0);  // the one after: still examined, stays
  AddTemperature(job, 0, 1, 30.0);
  ASSERT_TRUE(SplitBeam2D(job, 0, 4.0));

  const auto& d = job.DistributedLoads[0];
  ASSERT_EQ(job.DistributedLoadCounts[0], 2);
  EXPECT_DOUBLE_EQ(d.SizeJ[0], 4.0);
  EXPECT_EQ(d.Beam[1], 2);
  EXPECT_DOUBLE_EQ(d.SizeI[1], 4.0);
  EXPECT_DOUBLE_EQ(d.SizeJ[1], 10.0);
  EXPECT_EQ(d.Angle[1], 90.0);

  const auto& p = job.PointLoads[0];
  EXPECT_EQ(p.Beam[0], 1);
  EXPECT_EQ(p.Distance[0], 4.0);
  EXPECT_EQ(p.Beam[1], 2);
  // A tolerance is needed because 4.001 - 4.0 is not exactly 0.001 in floating point.
  EXPECT_NEAR(p.Distance[1], 0.001, 1e-12);

  const auto& b = job.BlockLoads[0];
  ASSERT_EQ(job.BlockLoadCounts[0], 4);
  // In list order: the cut block, the untouched one, then the two appended.
  EXPECT_EQ(BeamsOf(b.Beam, 4), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(b.DistanceRight[0], 4.0);
  EXPECT_DOUBLE_EQ(b.SizeRight[0], 3.0);
  EXPECT_EQ(b.DistanceLeft[1], 1.0);
  EXPECT_EQ(b.DistanceRight[1], 3.0);
  EXPECT_EQ(b.DistanceLeft[2], 0.0);
  EXPECT_DOUBLE_EQ(b.SizeLeft[2], 3.0);
  EXPECT_DOUBLE_EQ(b.DistanceRight[2], 2.0);
  EXPECT_EQ(b.SizeRight[2], 5.0);
  EXPECT_DOUBLE_EQ(b.DistanceLeft[3], 1.0);
  EXPECT_DOUBLE_EQ(b.DistanceRight[3], 4.0);

  ASSERT_EQ(job.TemperatureLoadCounts[0], 2);
  EXPECT_EQ(job.TemperatureLoads.Beams[0][1], 2);
  // A temperature rise is repeated in full on the new beam, not divided according to length.
  EXPECT_EQ(job.TemperatureLoads.Values[0][1][0], 30.0);
}

TEST(SplitBeam2D, TriangularLoadsBecomeDistributedAndBlockLoads) {
  // After a cut, a part without the top is a straight line over its full length and becomes a
  // distributed load. A part with the top inside it needs two blocks, one rising and one falling.
  // Neither is stored as a triangle again, so that list must end up empty.
  struct Case {
    double top;
    std::vector<int> distBeams;
    std::vector<std::array<double, 2>> dist;  // qI, qJ
    std::vector<int> blockBeams;
    std::vector<std::array<double, 4>> blocks;  // a, qa, b, qb
  };
  // With the top at 3 the falling side is 7 long, so q = 7 gives a slope of 1 per metre and a
  // round value of 5 at the cut.
  const double q = 7.0;
  const Case cases[] = {
      // Top at 3 on 10, cut at 5: the value at 5 is 7 * 5 / 7 = 5.
      {3.0, {2}, {{5.0, 0.0}}, {1, 1}, {{0, 0, 3, q}, {3, q, 5, 5.0}}},
      // Top at the cut: rising on the first part, falling on the second.
      {5.0, {1, 2}, {{0.0, q}, {q, 0.0}}, {}, {}},
      // Top at 8: the cut on the rising side, 7 * 5 / 8 at the cut.
      {8.0, {1}, {{0.0, q * 5 / 8}}, {2, 2}, {{0, q * 5 / 8, 3, q}, {3, q, 5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    Job job = Beam10();
    AddTriangle(job, 0, 1, c.top, q);
    ASSERT_TRUE(SplitBeam2D(job, 0, 5.0));
    EXPECT_EQ(job.TriangularLoadCounts[0], 0);
    ASSERT_EQ(job.DistributedLoadCounts[0], int(c.dist.size()));
    for (std::size_t k = 0; k < c.dist.size(); ++k) {
      EXPECT_EQ(job.DistributedLoads[0].Beam[k], c.distBeams[k]);
      EXPECT_DOUBLE_EQ(job.DistributedLoads[0].SizeI[k], c.dist[k][0]);
      EXPECT_DOUBLE_EQ(job.DistributedLoads[0].SizeJ[k], c.dist[k][1]);
    }
    ASSERT_EQ(job.BlockLoadCounts[0], int(c.blocks.size()));
    for (std::size_t k = 0; k < c.blocks.size(); ++k) {
      const auto& b = job.BlockLoads[0];
      EXPECT_EQ(b.Beam[k], c.blockBeams[k]);
      EXPECT_DOUBLE_EQ(b.DistanceLeft[k], c.blocks[k][0]);
      EXPECT_DOUBLE_EQ(b.SizeLeft[k], c.blocks[k][1]);
      EXPECT_DOUBLE_EQ(b.DistanceRight[k], c.blocks[k][2]);
      EXPECT_DOUBLE_EQ(b.SizeRight[k], c.blocks[k][3]);
    }
  }
}

TEST(SplitBeam2D, ArbitraryLoadPointsAreCutAtTheNewNode) {
  using Points = std::vector<std::array<double, 2>>;
  struct Case {
    Points before, kept, moved;
  };
  // In the first case the cut at 5 lies between points of value 4, so a point (5, 4) closes the
  // old part and (0, 4) opens the new one; 6 and 8 become 1 and 3. In the others all points lie on
  // one side, and no point is added at the cut.
  const Case cases[] = {
      {{{1, 2}, {3, 4}, {6, 4}, {8, 0}}, {{1, 2}, {3, 4}, {5, 4}}, {{0, 4}, {1, 4}, {3, 0}}},
      {{{6, 0}, {8, 5}}, {}, {{1, 0}, {3, 5}}},
      {{{1, 1}, {4, 2}}, {{1, 1}, {4, 2}}, {}},
  };
  for (const Case& c : cases) {
    Job job = Beam10();
    job.ArbitraryLoadsPresent[0] = true;
    // Element 1 of a beam's row is the angle, and the position and value pairs follow from element
    // 2.
    auto& pts = job.ArbitraryLoads.Points[0];
    pts[0][1] = 30.0;  // the angle
    for (std::size_t k = 0; k < c.before.size(); ++k) {
      pts[0][2 + 2 * k] = c.before[k][0];
      pts[0][3 + 2 * k] = c.before[k][1];
    }
    ASSERT_TRUE(SplitBeam2D(job, 0, 5.0));
    // Reads the ten pairs of a beam through the job again, after the split. A zero pair counts as
    // an unused slot, except the first, which is kept for the moment; if it is all that was found,
    // the beam has no points.
    auto points = [&](int beam) {
      Points out;
      for (std::size_t k = 0; k < 10; ++k) {
        const double x = job.ArbitraryLoads.Points[0][beam][2 + 2 * k];
        const double v = job.ArbitraryLoads.Points[0][beam][3 + 2 * k];
        if (x != 0.0 || v != 0.0 || k == 0) out.push_back({x, v});
      }
      if (out.size() == 1 && out[0] == std::array<double, 2>{}) out.clear();
      return out;
    };
    EXPECT_EQ(points(0), c.kept);
    EXPECT_EQ(points(1), c.moved);
    if (!c.moved.empty()) {
      EXPECT_EQ(job.ArbitraryLoads.Points[0][1][1], 30.0);
    }
  }
}

TEST(SplitBeam2D, EigenfrequencyAndInfluenceLineJobsKeepTheirLoads) {
  // Round 0 switches the static calculation off, round 1 adds an influence line. In either kind of
  // job the split leaves the loads alone.
  for (int kind = 0; kind < 2; ++kind) {
    Job job = Beam10();
    AddDistributed(job, 0, 1, 1.0, 1.0);
    AddPoint(job, 0, 1, 8.0, 1.0);
    job.SpringBeamsPresent = true;
    job.SpringBeamCount = 1;
    job.SpringBeams.resize(3);
    job.SpringBeams.Beams[0] = 1;
    if (kind == 0) {
      job.StaticCalculation = false;
    } else {
      job.InfluenceLineCount = 1;
      job.InfluenceLines.resize(2);
      job.InfluenceLines.Beams[1] = 1;
    }
    ASSERT_TRUE(SplitBeam2D(job, 0, 5.0));
    EXPECT_EQ(job.DistributedLoadCounts[0], 1);
    EXPECT_EQ(job.PointLoads[0].Beam[0], 1);
    // The load keeps its distance of 8 although beam 1 is now 5 long: nothing is moved or
    // converted. The spring beam is not doubled either.
    EXPECT_EQ(job.PointLoads[0].Distance[0], 8.0);
    EXPECT_EQ(job.SpringBeamCount, 1);
  }
}

TEST(SplitBeam2D, SpringBeamInTheMiddleOfTheListGivesItsModulus) {
  Job job = Chain2D(3);
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 2;
  job.SpringBeams.resize(4);
  // Beam 2 comes first in the list with 500 and beam 3 last with 900. The new beam 4 must take the
  // modulus of the beam that was split, not that of the entry just before its own.
  job.SpringBeams.Beams[0] = 2;
  job.SpringBeams.Moduli[0][1] = 500.0;
  job.SpringBeams.Beams[1] = 3;
  job.SpringBeams.Moduli[1][1] = 900.0;
  ASSERT_TRUE(SplitBeam2D(job, 1, 0.5));
  ASSERT_EQ(job.SpringBeamCount, 3);
  EXPECT_EQ(job.SpringBeams.Beams[2], 4);
  EXPECT_EQ(job.SpringBeams.Moduli[2][1], 500.0);
}

TEST(SplitBeam2D, TaperedBeamHeightsAreInterpolated) {
  Job job = Beam10();
  // This flag is indexed by beam number, while the property rows below start at 0, so both lines
  // concern beam 1.
  job.BeamProps.Prismatic[1] = false;
  job.BeamProps.PropertyRows[0][PropVi] = 0.4;
  job.BeamProps.PropertyRows[0][PropVj] = 0.8;
  ASSERT_TRUE(SplitBeam2D(job, 0, 5.0));
  EXPECT_FALSE(job.BeamProps.Prismatic[2]);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][PropVi], 0.4);
  // Halfway along, the height is (0.4 + 0.8) / 2 = 0.6. Both parts get it at the cut, so the taper
  // runs on without a step.
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][PropVj], 0.6);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVi], 0.6);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVj], 0.8);
}

TEST(SplitBeam2D, EccentricBeamStaysOnItsAxis) {
  Job job = Beam10();
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0] = {0.0, 1.0, 0.0, 1.0, 0, 0};
  AddDistributed(job, 0, 1, 0.0, 10.0);
  ASSERT_TRUE(SplitBeam2D(job, 0, 4.0));
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][0], 4.0);
  // The new node is placed on the axis itself, so the two ends that meet there need no offset,
  // while the outer ends keep theirs. Otherwise the beam would get a kink at the cut.
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][1], 1.0);
  EXPECT_DOUBLE_EQ(BeamEndPointLength(job, 1), 4.0);
  EXPECT_DOUBLE_EQ(BeamEndPointLength(job, 2), 6.0);
  EXPECT_EQ(job.BeamEccentricities[0], (std::array<double, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(job.BeamEccentricities[1], (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
  EXPECT_DOUBLE_EQ(job.DistributedLoads[0].SizeJ[0], 4.0);
}

TEST(SplitBeam3D, DistributedAndPointLoadsAndTheSpringBeam) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // The length is the root of 36 + 64, which is 10, so a cut at 5 falls halfway: the new node is
  // at (0, 3, 4) and the load from 2 to 12 is 7 there.
  job.NodeCoords[1] = {0.0, 6.0, 8.0};  // length 10
  job.BeamNodes[0] = {1, 2};
  job.BeamHingeCodes3D[0] = {'1', '2'};
  job.BeamProps.Moduli3D[0] = {1, 2, 3, 4, 5};
  job.DistLoads3D.LoadZ[0][0] = {2.0, 12.0};
  job.DistLoads3D.Global[0][0] = true;
  job.PointLoadCounts3D[0][1] = 2;
  job.PointLoads3D[0][1] = {TPuntBel3D{1, 3.0, 1.0}, TPuntBel3D{1, 7.5, 2.0}};
  job.TempLoads3D[0][0] = {20.0, 1.0, 2.0, 1e-5};
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(3);
  job.SpringBeams.Beams[0] = 1;
  job.SpringBeams.Moduli[0] = {0.0, 40.0, 60.0};
  ASSERT_TRUE(SplitBeam3D(job, 0, 5.0));
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][1], 3.0);
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][2], 4.0);
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 2}));
  // The outer ends keep their codes and both ends at the cut get V, so the original codes are not
  // repeated at the new node.
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'1', 'V'}));
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'V', '2'}));
  EXPECT_EQ(job.BeamProps.Moduli3D[1][4], 5.0);
  EXPECT_TRUE(job.BeamPlotState3D[1].Visible);
  EXPECT_EQ(job.NodeSupports[3][5], FreeMarker);
  EXPECT_DOUBLE_EQ(job.DistLoads3D.LoadZ[0][0][1], 7.0);
  EXPECT_DOUBLE_EQ(job.DistLoads3D.LoadZ[0][1][0], 7.0);
  EXPECT_DOUBLE_EQ(job.DistLoads3D.LoadZ[0][1][1], 12.0);
  EXPECT_TRUE(job.DistLoads3D.Global[0][1]);
  EXPECT_EQ(job.PointLoads3D[0][1][0].Beam, 1);
  EXPECT_EQ(job.PointLoads3D[0][1][1].Beam, 2);
  // The load at 7.5 lies past the cut and is 7.5 - 5 = 2.5 from the new node.
  EXPECT_DOUBLE_EQ(job.PointLoads3D[0][1][1].XP, 2.5);
  EXPECT_EQ(job.TempLoads3D[0][1], job.TempLoads3D[0][0]);
  ASSERT_EQ(job.SpringBeamCount, 2);
  EXPECT_EQ(job.SpringBeams.Beams[1], 2);
  EXPECT_EQ(job.SpringBeams.Moduli[1], (std::array<double, 3>{0.0, 40.0, 60.0}));
}

TEST(SplitArbitraryLoads3D, EachDirectionIsCutWithItsFlag) {
  Job job;
  job.FrameMode = FrameMode3D;
  // This function shares out loads and adds no beam, so the second beam must already have its
  // slots when it is called.
  job.BeamCount = 2;
  SetCaseArrayLengths(job);
  SetBeamArrayLengths(job);
  auto& y = job.ArbitraryLoads3D[0].Directions[1];
  y[0].Global = true;
  y[0].ShearCentreDistance = 0.05;
  const double before[] = {1, 2, 3, 4, 6, 4, 8, 0};
  for (int k = 0; k < 8; ++k) y[0].Points[std::size_t(k)] = before[k];
  // Takes case 0, beam index 0 with the added beam at index 1, the length 10 and the cut at 5. The
  // pairs start at element 0 here, with no angle in front.
  SplitArbitraryLoads3D(job, 0, 0, 1, 10.0, 5.0);
  const auto& own = job.ArbitraryLoads3D[0].Directions[1][0];
  const auto& added = job.ArbitraryLoads3D[0].Directions[1][1];
  // The cut falls between (3, 4) and (6, 4), so both parts get the value 4 there. Slots no longer
  // used must be cleared, or the old points at 6 and 8 would remain on the shortened beam.
  const double kept[] = {1, 2, 3, 4, 5, 4, 0, 0};
  const double moved[] = {0, 4, 1, 4, 3, 0, 0, 0};
  for (int k = 0; k < 8; ++k) {
    EXPECT_DOUBLE_EQ(own.Points[std::size_t(k)], kept[k]) << k;
    EXPECT_DOUBLE_EQ(added.Points[std::size_t(k)], moved[k]) << k;
  }
  EXPECT_TRUE(added.Global);
  EXPECT_EQ(own.ShearCentreDistance, 0.05);
  // The global flag is copied to the added beam, but the shear centre distance stays with the
  // original one.
  EXPECT_EQ(added.ShearCentreDistance, 0.0);
  EXPECT_EQ(job.ArbitraryLoads3D[0].Directions[0][1], WilStaafBelTypN3D{});
}

// ---- Splitting at a node and at a point ---------------------------------------------

// A 10 m beam from node 2 to node 3 with node 1 at 4 m on it: node 1 has a
// lower number than the beam's node I.
Job BeamWithNodeOnIt(bool is3D) {
  Job job;
  // The mode is set before the length functions run, so they see the kind of frame they are sizing
  // for.
  if (is3D) job.FrameMode = FrameMode3D;
  job.NodeCount = 3;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.NodeCoords[0] = {4.0, 0.0, 0.0};
  job.NodeCoords[1] = {0.0, 0.0, 0.0};
  job.NodeCoords[2] = {10.0, 0.0, 0.0};
  job.BeamNodes[0] = {2, 3};
  job.BeamProps.Prismatic[1] = true;
  job.BeamEndStiffness2D[0] = RigidBeamEnds2D();
  job.BeamProps.PropertyRows[0][0] = 210.0;
  return job;
}

TEST(SplitBeamAtNode2D, TheBeamKeepsNodeIAndTheLoadsBeyondMove) {
  Job job = BeamWithNodeOnIt(false);
  AddPoint(job, 0, 1, 7.0, 5.0);
  // Takes a beam number and then a node number. The node already exists, so just a beam is added,
  // and the cut distance of 4 follows from the coordinates: the point load at 7 ends up 3 from the
  // new beam's start.
  ASSERT_TRUE(SplitBeamAtNode2D(job, 1, 1));
  EXPECT_EQ(job.NodeCount, 3);
  ASSERT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{2, 1}));
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(job.PointLoads[0].Beam[0], 2);
  EXPECT_DOUBLE_EQ(job.PointLoads[0].Distance[0], 3.0);
  EXPECT_EQ(job.BeamProps.PropertyRows[1][0], 210.0);
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);
}

TEST(SplitBeamAtNode3D, ASupportedNodeKeepsItsSupport) {
  Job job = BeamWithNodeOnIt(true);
  job.NodeCoords[0] = {4.0, 0.0, 0.0};
  // Node 3, the last node, is a supported end of the beam; node 1 is fixed too.
  job.NodeSupports[3] = {0, 0, 0, 0, 0, 0};
  job.NodeSupports[1] = {0, 0, 0, FreeMarker, FreeMarker, FreeMarker};
  ASSERT_TRUE(SplitBeamAtNode3D(job, 1, 1));
  // A split that makes its own node leaves that last node free. Here the last node is an old one,
  // so freeing it would remove a real support.
  EXPECT_EQ(job.NodeSupports[3], (std::array<double, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
}

TEST(SplitBeamAtNode2D, RefusedSplitsChangeNothing) {
  Job job = BeamWithNodeOnIt(false);
  const Job before = job;
  EXPECT_FALSE(SplitBeamAtNode2D(job, 1, 2));  // its own end node
  EXPECT_FALSE(SplitBeamAtNode2D(job, 1, 4));  // no such node
  EXPECT_FALSE(SplitBeamAtNode2D(job, 2, 1));  // no such beam
  // Places node 1 two metres past the end of the beam. Each changed coordinate is put back further
  // on, so the final comparison covers the whole job.
  job.NodeCoords[0] = {12.0, 0.0, 0.0};
  EXPECT_FALSE(SplitBeamAtNode2D(job, 1, 1));  // beyond the beam
  job.NodeCoords[0] = {4.0, 0.0, 0.0};
  job.NodeCoords[2] = {0.0, 0.0, 0.0};
  EXPECT_FALSE(SplitBeamAtNode2D(job, 1, 1));  // a beam of length 0
  EXPECT_FALSE(SplitBeamAtPoint2D(job, 1, 1, {0.0, 0.0, 0.0}));
  job.NodeCoords[2] = {10.0, 0.0, 0.0};
  // The point lies one metre before node I, the counterpart of the node beyond the far end.
  EXPECT_FALSE(SplitBeamAtPoint2D(job, 1, 1, {-1.0, 0.0, 0.0}));
  EXPECT_EQ(job, before);
}

TEST(SplitBeam2D, AHingeAtJStaysAtTheFormerNodeJ) {
  Job job = Beam10();
  job.BeamEndStiffness2D[0].FlexuralJ = 0.0;
  job.BeamEndStiffness2D[0].ReconnectedJ = true;
  // Lists the hinge under beam 1 before the split. Afterwards one entry must remain, under beam 2
  // at end J: the list has to be rebuilt or changed, not just extended.
  ListBeamEndReleases2D(job);
  ASSERT_TRUE(SplitBeam2D(job, 0, 4.0));
  EXPECT_EQ(job.BeamEndStiffness2D[0], RigidBeamEnds2D());
  // The expected new beam is rigid except for what concerned end J, so the reconnection flag has
  // to travel together with the zero stiffness.
  TBeamEndStiffness2D hinged = RigidBeamEnds2D();
  hinged.FlexuralJ = 0.0;
  hinged.ReconnectedJ = true;
  EXPECT_EQ(job.BeamEndStiffness2D[1], hinged);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{2, 2}));
}

TEST(SplitBeam3D, HingeCodesAtJGoToTheNewBeam) {
  for (const auto& [codes, own, added] :
       {std::tuple{TBeamHingeCodes3D{'1', 'V'}, TBeamHingeCodes3D{'1', 'V'}, TBeamHingeCodes3D{'V', 'V'}},
        std::tuple{TBeamHingeCodes3D{'V', '7'}, TBeamHingeCodes3D{'V', 'V'}, TBeamHingeCodes3D{'V', '7'}}}) {
    Job job = BeamWithNodeOnIt(true);
    job.BeamHingeCodes3D[0] = codes;
    ASSERT_TRUE(SplitBeam3D(job, 0, 4.0));
    EXPECT_EQ(job.BeamHingeCodes3D[0], own);
    EXPECT_EQ(job.BeamHingeCodes3D[1], added);
  }
}

}  // namespace
}  // namespace quorv::beam_edits_test
