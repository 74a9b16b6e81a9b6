// The continuation tests that join beams into reinforcement chains.
#include "design/node_on_beam_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine2d/frame_generators.h"
#include "model/program_state.h"
#include "runcontrol/input_check.h"
#include "runcontrol/error_message_sink.h"
#include "model/recording_user_interface.h"

namespace quorv::node_on_beam_checks_test {
namespace {

// Two tapered concrete beams of 5 m: 1 -> 2 -> 3, node 3 `offset` x 5 m
// off the line of beam 1 (across it; along x for a vertical pair).
Job Pair(double offset, bool vertical = false) {
  FrameBuilder2D f;
  const double L = 5.0;
  if (vertical) {
    f.Node(0, 0), f.Node(0, L), f.Node(offset * L, 2 * L);
  } else {
    f.Node(0, 0), f.Node(L, 0), f.Node(2 * L, offset * L);
  }
  f.Beam(1, 2), f.Beam(2, 3);
  f.Tapered(1, 0.3, 0.5, 0.5), f.Tapered(2, 0.3, 0.5, 0.5);
  f.Pin(1);
  f.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam = {true, true, true};
  return job;
}

struct Answer {
  bool found;
  std::int32_t a, b;
};

Answer Ask2D(const Job& job, std::int32_t beam, bool open = true) {
  Answer r{};
  NodeOnBeamCheck2D(job, beam, std::vector<bool>(4, open), r.found, r.a, r.b);
  return r;
}

TEST(NodeOnBeamChecks, CollinearTaperedConcreteBeamsContinue) {
  const Job job = Pair(0.0);
  // Beam 1: its neighbour starts at its node J; beam 2: the neighbour ends
  // at its node I, found by the second search.
  const Answer one = Ask2D(job, 1), two = Ask2D(job, 2);
  EXPECT_TRUE(one.found);
  EXPECT_EQ(one.a, 2);
  EXPECT_TRUE(two.found);
  EXPECT_EQ(two.a, -1);
  EXPECT_EQ(two.b, 1);
  // Closed for the second search: not found.
  EXPECT_FALSE(Ask2D(job, 2, false).found);

  // The far node 0.0009 L off the line is in line, 0.0011 L is not; a
  // vertical pair compares x only.
  const struct {
    double offset;
    bool vertical, found;
  } rows[] = {{0.0009, false, true}, {0.0011, false, false}, {0.0009, true, true},
              {0.0011, true, false}};
  for (const auto& r : rows)
    EXPECT_EQ(Ask2D(Pair(r.offset, r.vertical), 1).found, r.found) << r.offset << r.vertical;
}

TEST(NodeOnBeamChecks, OnlyAPlainJointJoins) {
  const std::function<void(Job&)> spoil[] = {
      [](Job& j) { j.NodeSupports[2][1] = 0.0; },  // a support component at node 2
      [](Job& j) {
        j.SpringNodeCount = 1;
        j.SpringNodes.resize(1);
        j.SpringNodes.Nodes[1] = 2;
      },
      [](Job& j) {  // a third beam at node 2
        j.NodeCoords.push_back({5.0, 3.0, 0.0});
        j.NodeCount = 4;
        j.BeamNodes.push_back({2, 4});
        j.BeamCount = 3;
      },
  };
  for (const auto& s : spoil) {
    Job job = Pair(0.0);
    s(job);
    const Answer one = Ask2D(job, 1);
    EXPECT_FALSE(one.found);
    EXPECT_EQ(one.a, 2);  // examined, returned all the same
  }
  // A prismatic or steel neighbour is no candidate.
  Job steel = Pair(0.0);
  steel.BeamProps.ConcreteBeam = {true, false, true};
  EXPECT_EQ(Ask2D(steel, 1).a, -1);
}

// 3D: beams in space, the far end's distance from the beam's line below
// 0.001 of its length.
Job Pair3D(const std::array<double, 3>& a, const std::array<double, 3>& b,
           const std::array<double, 3>& c) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 3, job.BeamCount = 2;
  job.NodeCoords = {a, b, c};
  job.NodeSupports.assign(4, {1e28, 1e28, 1e28, 1e28, 1e28, 1e28});
  job.BeamNodes = {{1, 2}, {2, 3}};
  return job;
}

TEST(NodeOnBeamChecks, ChainsInSpace) {
  const auto found = [](const Job& job) {
    Answer r{};
    NodeOnBeamCheck3D(job, 1, std::vector<bool>(3, true), r.found, r.a, r.b);
    return r.found;
  };
  EXPECT_TRUE(found(Pair3D({0, 0, 0}, {5, 0, 0}, {10, 0, 0})));
  // A skew line whose coordinates do not round exactly.
  EXPECT_TRUE(found(Pair3D({0.1, 0.2, 0.3}, {0.4, 0.8, 1.2}, {0.7, 1.4, 2.1})));
  // Along Z with the neighbour bending away in x.
  EXPECT_FALSE(found(Pair3D({0, 0, 0}, {0, 0, 5}, {1, 0, 10})));
  // One fixed support component at the joint breaks the chain.
  Job held = Pair3D({0, 0, 0}, {5, 0, 0}, {10, 0, 0});
  held.NodeSupports[2][4] = 0.0;
  EXPECT_FALSE(found(held));
}

// The input check's chain loop, answered by the default checks, numbers
// the two beams as one reinforcement chain.
TEST(NodeOnBeamChecks, InputCheckFindsTheChain) {
  Job job = Pair(0.0);
  job.ShiftedMomentLines = true;
  job.BeamProps.ReinforcementRows.assign(2, ReinforcementRow{0, 25, 435, 0.05, 0.05});
  RecordingUserInterface ui;
  struct Sink : ErrorMessageSink {
    void AddErrorMessage(const std::string&) override {}
  } sink;
  ProgramState state;
  CheckInput2D(job, state, ui, sink);
  ASSERT_GE(job.BeamProps.ReinforcementCombinationNo.size(), 2u);
  EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[0], 1);
  EXPECT_EQ(job.BeamProps.ReinforcementCombinationNo[1], 2);
}

}  // namespace
}  // namespace quorv::node_on_beam_checks_test
