// The lattice planes of the 3D node input: the proposal on opening, the
// checks before a lattice is applied, the plane test, the removal of a
// plane's free nodes (every datum moving with its node) and the plane copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/model_types.h"
#include "model/node_edits.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "view3d/lattice_planes_3d.h"

namespace quorv::lattice_planes_3d_test {
namespace {

TEST(LatticePlanes3D, ProposalRowsAndAxes) {
  TData3Dplot p;
  p.PlaneXMin = p.PlaneXMax = p.PlaneYMin = p.PlaneYMax = 0.0;
  EXPECT_EQ(ProposedLattice3D(p, LatticeKindXY), (LatticeValues3D{0, 10, 0, 10, 1.0, 1.0}));
  p.PlaneXMax = 40.0;
  p.PlaneYMin = 2.0;
  p.PlaneYMax = 2.5;  // round(0.5) is 0: step 1.0
  EXPECT_EQ(ProposedLattice3D(p, LatticeKindXY), (LatticeValues3D{0, 40, 2, 2.5, 1.6, 1.0}));
  p.PlaneYMax = 3.5;  // round(1.5) is 2
  EXPECT_DOUBLE_EQ(ProposedLattice3D(p, LatticeKindXY)[BStep], 2.0 / 25.0);
  EXPECT_EQ(LatticeRowTexts3D(LatticeKindYZ), (std::array<int, 6>{2395, 2396, 2399, 2400, 2398, 2401}));
  EXPECT_EQ(LatticeRowTexts3D(LatticeKindXZ), (std::array<int, 6>{2393, 2394, 2399, 2400, 2397, 2401}));
  StoreLattice3D(p, LatticeKindYZ, {1, 2, 3, 4, 0.5, 0.25});
  EXPECT_EQ(p.PlaneYMin, 1.0);
  EXPECT_EQ(p.PlaneZMax, 4.0);
  EXPECT_EQ(p.PlaneZStep, 0.25);
  EXPECT_EQ(StoredLattice3D(p, LatticeKindYZ), (LatticeValues3D{1, 2, 3, 4, 0.5, 0.25}));
}

TEST(LatticePlanes3D, ValidationInItsOrder) {
  struct Case {
    const char* name;
    LatticeValues3D v;
    bool copy;
    double from, to;
    std::vector<Answer> answers;
    bool ok;
    std::vector<int> texts;
  };
  const Case cases[] = {
      {"large, No", {0, 40, 0, 1, 0.004, 1}, false, 0, 0, {Answer::No}, false, {4351}},
      {"large, Yes", {0, 40, 0, 1, 0.004, 1}, false, 0, 0, {Answer::Yes}, true, {4351}},
      {"two million", {0, 1999, 0, 999, 1, 1}, false, 0, 0, {Answer::Yes}, false, {4351, 9711}},
      {"equal", {0, 0, 0, 1, 1, 1}, false, 0, 0, {}, false, {4214}},
      {"min above max", {5, 1, 0, 1, 1, 1}, false, 0, 0, {}, false, {4215}},
      {"same planes", {0, 1, 0, 1, 1, 1}, true, 2, 2, {}, false, {4217}},
      {"step 0", {0, 1, 0, 1, 0, 1}, false, 0, 0, {}, false, {4216}},
      {"fine", {0, 10, 0, 4, 2.5, 2}, true, 0, 3, {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUserInterface ui;
    for (Answer a : c.answers) ui.answers.push_back(a);
    EXPECT_EQ(ValidateLattice3D(c.v, c.copy, c.from, c.to, ui, true), c.ok);
    EXPECT_EQ(ui.TextNumbers(), c.texts);
    const bool error = !c.ok && c.texts.back() != 4351;
    EXPECT_EQ(ui.beeps, error ? 1 : 0);
  }
  EXPECT_EQ(LatticePointCount3D({0, 40, 0, 1, 0.004, 1}), 20002.0);
}

TEST(LatticePlanes3D, ThePlaneTestIsExactAndInclusive) {
  const LatticeValues3D v{0, 10, 0, 4, 1, 1};
  EXPECT_TRUE(NodeInPlane3D({5, 0, 4}, LatticeKindYZ, 5.0, v));
  EXPECT_FALSE(NodeInPlane3D({5.001, 0, 4}, LatticeKindYZ, 5.0, v));
  EXPECT_FALSE(NodeInPlane3D({5, 0, 4.0001}, LatticeKindYZ, 5.0, v));
  EXPECT_TRUE(NodeInPlane3D({10, 7, 0}, LatticeKindXZ, 7.0, v));
}

// Nodes 1-6 with 2, 3 and 5 in the plane Z = 0; beams 4-6 and 1-3; a support
// on node 6 and a nodal load on node 4.
Job RemovalJob() {
  FrameBuilder3D f;
  f.Node(0, 0, 1);
  f.Node(1, 0, 0);
  f.Node(2, 0, 0);
  f.Node(3, 0, 1);
  f.Node(4, 0, 0);
  f.Node(5, 0, 1);
  f.Beam(4, 6);
  f.Beam(1, 3);
  f.Fix(6);
  f.NodalLoad(1, 4, {7, 0, 0, 0, 0, 0});
  return f.Build();
}

std::int32_t NodeAt(const Job& job, const std::array<double, 3>& p) {
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)] == p) return n;
  return 0;
}

TEST(LatticePlanes3D, RemovalTakesEveryDatumWithItsNode) {
  const LatticeValues3D v{0, 10, -1, 1, 1, 1};
  Job job = RemovalJob();
  const auto support = job.NodeSupports[6];
  RecordingUserInterface ui;
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(RemovePlaneNodes3D(job, LatticeKindXY, 0.0, v, ui, true));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4211, 4212}));
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(NodeAt(job, {1, 0, 0}), 0);
  EXPECT_EQ(NodeAt(job, {4, 0, 0}), 0);
  EXPECT_NE(NodeAt(job, {2, 0, 0}), 0);  // beam 1-3 holds it
  // The beam that was 4-6 runs between the same places; support and load moved along.
  const auto& b = job.BeamNodes[0];
  EXPECT_EQ(job.NodeCoords[b[0] - 1u], (std::array<double, 3>{3, 0, 1}));
  EXPECT_EQ(job.NodeCoords[b[1] - 1u], (std::array<double, 3>{5, 0, 1}));
  EXPECT_EQ(job.NodeSupports[static_cast<std::size_t>(NodeAt(job, {5, 0, 1}))], support);
  EXPECT_EQ(job.NodalLoads[0][6u * static_cast<std::size_t>(NodeAt(job, {3, 0, 1}) - 1)], 7.0);

  // An empty plane; No to the question.
  Job again = RemovalJob();
  RecordingUserInterface ui2;
  EXPECT_FALSE(RemovePlaneNodes3D(again, LatticeKindXY, 9.0, v, ui2, false));
  EXPECT_EQ(ui2.TextNumbers(), std::vector<int>{4213});
  ui2.answers.push_back(Answer::No);
  EXPECT_FALSE(RemovePlaneNodes3D(again, LatticeKindXY, 0.0, v, ui2, false));
  EXPECT_TRUE(again == RemovalJob());
}

// A plane Z = 0 of four nodes and three beams.
Job CopyJob() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Node(4, 3, 0);
  f.Node(0, 3, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(3, 4);
  Job job = f.Build();
  job.BeamProps.Descriptions.resize(4);
  job.BeamProps.Descriptions[2] = "HEA 200";
  job.BeamProps.PropertyRows[2][Prop3Area] = 5.4e-3;
  return job;
}

TEST(LatticePlanes3D, CopyAddsFreeNodesAndBeamsWithThePropertiesBeforeThem) {
  const LatticeValues3D v{-1, 10, -1, 10, 1, 1};
  Job job = CopyJob();
  ProgramState state;
  const PlaneCopy3D c = CopyPlane3D(job, state, LatticeKindXY, 0.0, 3.0, v, 0, 0, true);
  EXPECT_EQ(c.NodesQualified, 4);
  EXPECT_EQ(c.NodesAdded, 4);
  EXPECT_EQ(c.BeamsAdded, 3);
  ASSERT_EQ(job.NodeCount, 8);
  EXPECT_EQ(job.NodeCoords[6], (std::array<double, 3>{4, 3, 3}));
  for (std::size_t k = 0; k < 6; ++k) EXPECT_GE(job.NodeSupports[8][k], 1e28);
  ASSERT_EQ(job.BeamCount, 6);
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{5, 6}));
  EXPECT_EQ(job.BeamNodes[5], (std::array<NodeNumber, 2>{7, 8}));
  for (std::size_t b = 3; b < 6; ++b) {
    EXPECT_TRUE(job.BeamPlotState3D[b].Visible);
    EXPECT_EQ(job.BeamProps.PropertyRows[b], job.BeamProps.PropertyRows[b - 1]);
  }
  EXPECT_EQ(job.BeamProps.Descriptions[4], job.BeamProps.Descriptions[3]);
}

TEST(LatticePlanes3D, CopyLeavesPlacesThatAreTakenAndOlderNodesAlone) {
  const LatticeValues3D v{-1, 10, -1, 10, 1, 1};
  // A node already at the target place of node 2: the copy joins it.
  Job job = CopyJob();
  SetNodeCount(job, 5, 4);
  job.NodeCoords[4] = {4, 0, 3};
  ProgramState state;
  PlaneCopy3D c = CopyPlane3D(job, state, LatticeKindXY, 0.0, 3.0, v, 0, 0, true);
  EXPECT_EQ(c.NodesAdded, 3);
  EXPECT_EQ(job.NodeCount, 8);
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{6, 5}));  // ends on the node there
  // Two source nodes on one place give one node.
  Job twins = CopyJob();
  twins.NodeCoords[1] = twins.NodeCoords[0];
  const Job before = twins;
  c = CopyPlane3D(twins, state, LatticeKindXY, 0.0, 3.0, v, 0, 0, false);
  EXPECT_EQ(c.NodesQualified, 4);
  EXPECT_EQ(c.NodesAdded, 3);
  EXPECT_EQ(twins.NodeCoords[0], before.NodeCoords[0]);
  EXPECT_EQ(twins.NodeCoords[1], before.NodeCoords[1]);  // the older twins stay
  // Nothing on the source plane.
  Job none = CopyJob();
  c = CopyPlane3D(none, state, LatticeKindXY, 1.0, 3.0, v, 0, 0, true);
  EXPECT_EQ(c.NodesQualified, 0);
  EXPECT_TRUE(none == CopyJob());
  // A job at the most nodes it can hold gets no more.
  Job full = CopyJob();
  SetNodeCount(full, MaxNodeCount, 4);
  for (std::int32_t n = 5; n <= MaxNodeCount; ++n) full.NodeCoords[static_cast<std::size_t>(n - 1)] = {n * 1.0, 50, 1};
  c = CopyPlane3D(full, state, LatticeKindXY, 0.0, 3.0, v, 0, 0, true);
  EXPECT_EQ(c.NodesAdded, 0);
  EXPECT_EQ(c.BeamsAdded, 0);
  EXPECT_EQ(full.NodeCount, MaxNodeCount);
}

}  // namespace
}  // namespace quorv::lattice_planes_3d_test
