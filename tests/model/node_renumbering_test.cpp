/*
 * Tests the internal renumbering of nodes that keeps the band width small, which is the largest
 * difference in position between the two ends of a beam. Small helpers build frames from beam
 * lists; OptimiseBandwidth turns a frame into an order held in RenumberingData, and
 * RenumberedBeamEndPositions reads beam ends back through that order. The fixture's Run wraps the
 * first call and checks the rules a successful result must obey, so the tests themselves can look
 * at positions, log lines and messages. Where renumbering is turned off, impossible or without
 * gain, the user's own numbering is the expected order.
 */
#include "model/node_renumbering.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::node_renumbering_test {
namespace {

// A frame whose beams join the given node pairs, in that order.
Job Frame(std::int32_t nodeCount, const std::vector<std::array<NodeNumber, 2>>& beams) {
  // Only the counts and the beam ends are filled; coordinates, supports and loads keep their
  // initial state.
  Job job;
  job.NodeCount = nodeCount;
  job.BeamCount = static_cast<std::int32_t>(beams.size());
  job.BeamNodes = beams;
  return job;
}

// Beams along the nodes in the order given.
Job Chain(const std::vector<NodeNumber>& along) {
  // The list must name each node from 1 up to its length once, since that length becomes the node
  // count. {1, 3, 5, 2, 4} gives the beams 1-3, 3-5, 5-2 and 2-4.
  std::vector<std::array<NodeNumber, 2>> beams;
  for (std::size_t k = 1; k < along.size(); ++k) beams.push_back({along[k - 1], along[k]});
  return Frame(static_cast<std::int32_t>(along.size()), beams);
}

// A chain of n beams has n + 1 nodes, numbered from one end to the other, so its band width is 1.
Job StraightChain(int beams) {
  std::vector<NodeNumber> along;
  for (int n = 1; n <= beams + 1; ++n) along.push_back(static_cast<NodeNumber>(n));
  return Chain(along);
}

// Node 1 with `beams` beams to nodes 2, 3, ...
Job Star(int beams) {
  // The centre is node 1 and the last leaf is node beams + 1, which makes the user's band width
  // equal to the number of beams.
  std::vector<std::array<NodeNumber, 2>> b;
  for (int k = 0; k < beams; ++k) b.push_back({1, static_cast<NodeNumber>(k + 2)});
  return Frame(beams + 1, b);
}

class Renumbering : public ::testing::Test {
 protected:
  // The fixture's members are constructed before SetUp runs, so the settings guard is already in
  // place when this option changes. The tests that count beeps need the sound on.
  void SetUp() override { AppSettings().SoundOnWarnings = true; }

  // Runs the renumbering and checks what every order must satisfy: each
  // beam end has exactly one position, and the band width of the order is
  // the one logged and never above the user's.
  bool Run(Job& job, bool log = true) {
    const bool ok = OptimiseBandwidth(job, data, log, ui);
    // After an abort the order is empty and none of the rules below apply.
    if (!ok) return ok;
    const TNodeOrder& order = data.Order;
    // The length follows the larger of the two counts: 5 nodes and 4 beams give 55.
    EXPECT_EQ(order.NodeOrderLength, std::max(job.NodeCount, job.BeamCount) + 50);
    // The positions read from the position -> node array alone.
    std::map<std::int32_t, std::int32_t> positionOf;
    // Positions start at 1, and a node number of 0 marks an unused position.
    for (std::size_t p = 1; p < order.NodeOrder.size(); ++p)
      if (order.NodeOrder[p] != 0) {
        // The insertion fails when the node already has a position, which would mean it occurs
        // twice in the order.
        EXPECT_TRUE(positionOf.emplace(order.NodeOrder[p], static_cast<std::int32_t>(p)).second)
            << "node " << order.NodeOrder[p] << " twice";
      }
    std::int32_t width = 0;
    for (const auto& ends : job.BeamNodes) {
      for (const NodeNumber n : ends) {
        EXPECT_TRUE(positionOf.contains(n)) << "node " << n;
        // PositionOf must be the exact inverse of the NodeOrder array.
        EXPECT_EQ(order.PositionOf(n), positionOf[n]) << "node " << n;
      }
      // The width is worked out again from the positions, independently of the value that
      // OptimiseBandwidth reports.
      width = std::max(width, std::abs(positionOf[ends[0]] - positionOf[ends[1]]));
    }
    EXPECT_EQ(width, data.Bandwidth);
    EXPECT_EQ(BandwidthOf(job, order), width);
    EXPECT_LE(data.Bandwidth, data.InitialBandwidth);
    // The closing log line appears only when renumbering was attempted; it is also the last line
    // after a fallback to the user's numbering.
    if (log && data.OptimiseNumbering && !job.TyingsPresent) {
      EXPECT_EQ(ui.log.back(), Text(1884) + std::to_string(data.Bandwidth));
    }
    return ok;
  }

  // Element k of the result is the position of node k + 1.
  std::vector<std::int32_t> Positions(const Job& job) const {
    std::vector<std::int32_t> p;
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) p.push_back(data.Order.PositionOf(n));
    return p;
  }

  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  // Kept between the calls within a test, so a second run must replace the results of the first.
  RenumberingData data;
};

TEST_F(Renumbering, AChainNumberedFromOneEndKeepsItsNumbering) {
  Job job = StraightChain(4);
  ASSERT_TRUE(Run(job));
  // The two vectors stand for the two start nodes tried, the chain's ends, which have the fewest
  // connections. A new width equal to the initial one is no failure, so no message follows.
  EXPECT_EQ(ui.log, (std::vector<std::string>{
                        "Optimal bandwidth is calculated by renumbering the nodes internally.",
                        "Total of 2 node-beam relation vectors have to be adjusted.",
                        "Initial bandwidth:  1", "The new bandwidth becomes: 1"}));
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(Positions(job), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(Renumbering, AChainNumberedAcrossGetsTheOrderOfTheFirstStartNode) {
  // 1-3-5-2-4: differences 2, 2, 3, 2. From node 1 and from node 4 the
  // breadth-first pass gives 1 each; the tie keeps node 1's order.
  Job job = Chain({1, 3, 5, 2, 4});
  ASSERT_TRUE(Run(job));
  EXPECT_EQ(data.InitialBandwidth, 3);
  EXPECT_EQ(data.Bandwidth, 1);
  EXPECT_EQ(ui.log[2], "Initial bandwidth:  3");
  // Read by position the order is 1, 3, 5, 2, 4; read by node, node 2 is therefore at position 4
  // and node 3 at position 2.
  EXPECT_EQ(Positions(job), (std::vector<std::int32_t>{1, 4, 2, 5, 3}));
  EXPECT_EQ(data.Order.NodeOrder[1], 1);
  EXPECT_EQ(data.Order.NodeOrder[5], 4);
  EXPECT_EQ(data.Order.NodeOrder[6], 0) << "positions past the last node hold 0";
}

TEST_F(Renumbering, FiftyConnectionsAtANodeAreAcceptedAndFiftyOneStopTheCalculation) {
  // From leaf 2: leaf, centre, then the other leaves up to position 51,
  // 49 away from the centre; the user's numbering has 50.
  Job fifty = Star(50);
  ASSERT_TRUE(Run(fifty));
  EXPECT_EQ(data.InitialBandwidth, 50);
  EXPECT_EQ(data.Bandwidth, 49);
  EXPECT_FALSE(fifty.CalculationAborted);

  // A fresh recorder keeps the log and messages of the first star out of the checks on the second.
  ui = RecordingUserInterface();
  Job fiftyOne = Star(51);
  EXPECT_FALSE(Run(fiftyOne));
  EXPECT_TRUE(fiftyOne.CalculationAborted);
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{1877});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.events[0].text,
            "** The job is too big for the program. At a certain node there are more than 50 "
            "beam connections.");
  EXPECT_EQ(ui.log.size(), 1u) << "nothing logged after the error";
  // The order found for the first star must not survive the abort; without an order each lookup
  // gives 0.
  EXPECT_TRUE(data.Order.NodeOrder.empty());
  EXPECT_EQ(data.Order.PositionOf(1), 0);
}

TEST_F(Renumbering, TwoBeamsBetweenTheSameNodesCountTwice) {
  std::vector<std::array<NodeNumber, 2>> beams(25, {1, 2});
  for (int k = 0; k < 26; ++k) beams.push_back({1, static_cast<NodeNumber>(k + 3)});
  // The limit counts beam ends, not neighbours: node 1 has only 27 different neighbours here.
  Job job = Frame(28, beams);  // node 1: 25 + 26 = 51 entries
  EXPECT_FALSE(Run(job));
  EXPECT_TRUE(job.CalculationAborted);
}

TEST_F(Renumbering, SeparatePartsOrALooseNodeGiveTheNoticeAndTheIdentity) {
  struct Case {
    const char* name;
    Job job;
  };
  // In both frames a search from one node along the beams cannot reach all four nodes.
  Case cases[] = {{"two parts", Frame(4, {{1, 2}, {3, 4}})},
                  {"a node that ends no beam", Frame(4, {{1, 2}, {2, 3}})}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui = RecordingUserInterface();
    ASSERT_TRUE(Run(c.job));
    ASSERT_EQ(ui.TextNumbers(), std::vector<int>{4447});
    EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.events[0].text, Text(4447) + Text(1883));
    // The beep comes with the warning because SetUp turned the sound on.
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(data.RenumberMessageShown);
    EXPECT_EQ(data.Bandwidth, data.InitialBandwidth);
    // Nodes 1 to 3 end a beam in both frames; node 4 does so only in the first.
    for (std::int32_t n = 1; n <= 3; ++n) EXPECT_EQ(data.Order.PositionOf(n), n);
  }
  // In the identity order a node that ends no beam has no internal number.
  EXPECT_EQ(data.Order.PositionOf(4), 0);
  EXPECT_EQ(data.Order.NodeOrder[4], 0);
}

TEST_F(Renumbering, NoGainFallsBackToTheUsersNumberingOncePerCall) {
  // 1-2-3-4-5 with the end beams tripled: node 3 alone has the fewest
  // connections, and from it node 4 lands two places away.
  Job job = Frame(5, {{1, 2}, {1, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 5}, {4, 5}});
  // Node 3 has 2 connections, the others 3 or 4. From it the order is 3, 2, 4, 1, 5: beam 3-4
  // spans positions 1 and 3, so the best width is 2 against the user's 1.
  ASSERT_TRUE(Run(job));
  EXPECT_EQ(ui.log[1], "Total of 1 node-beam relation vectors have to be adjusted.");
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{1882});
  EXPECT_EQ(ui.events[0].text,
            "The process of node renumbering was no success; the optimisation is turned off. "
            "Node renumbering is skipped; the calculation results are reliable still however.");
  EXPECT_EQ(data.Bandwidth, 1);
  EXPECT_EQ(Positions(job), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

  ASSERT_TRUE(Run(job));  // the next call may show it again
  // The recorder was not replaced, so it holds the message of both calls.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1882, 1882}));
}

TEST_F(Renumbering, ABestWidthOfZeroFallsBackToo) {
  // A beam from node 1 to itself has both ends at one position, which gives a width of 0.
  Job job = Frame(1, {{1, 1}});
  ASSERT_TRUE(Run(job));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1882});
  EXPECT_EQ(data.Order.PositionOf(1), 1);
}

TEST_F(Renumbering, OptionOffOrTyingsGiveTheIdentityWithOneLineAtMost) {
  struct Case {
    const char* name;
    bool option, tyings;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"option off", false, false, {"Calculation optimal bandwidth is NOT performed."}},
      {"tyings, option on",
       true,
       true,
       {"Optimal bandwidth is calculated by renumbering the nodes internally."}},
      {"tyings, option off", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui = RecordingUserInterface();
    // Renumbering would bring this chain from 3 to 1, so a width of 3 proves that the user's order
    // was kept.
    Job job = Chain({1, 3, 5, 2, 4});
    job.TyingsPresent = c.tyings;
    data.OptimiseNumbering = c.option;
    ASSERT_TRUE(Run(job));
    // Tyings suppress the line about the option being off, but not the opening line when it is on.
    EXPECT_EQ(ui.log, c.log);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(Positions(job), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(data.Bandwidth, 3);
  }
}

TEST_F(Renumbering, WithoutItsLogSwitchNothingIsWritten) {
  Job job = Chain({1, 3, 5, 2, 4});
  ASSERT_TRUE(Run(job, false));
  EXPECT_TRUE(ui.log.empty());
  // The switch affects the log only; the width found is the same as with logging.
  EXPECT_EQ(data.Bandwidth, 1);
}

TEST_F(Renumbering, MoreThan255BeamsEndTheCountLineWithTheLongForm) {
  // The long form depends on the number of beams, not nodes: the chain of 255 beams further down
  // already has 256 nodes and still gets the short line.
  Job job = StraightChain(256);
  ASSERT_TRUE(Run(job));
  EXPECT_EQ(ui.log[1],
            "Total of 2 node-beam relation vectors have to be adjusted; a moment of patience "
            "please.");
  EXPECT_EQ(data.Order.PositionOf(257), 257);
  Job shorter = StraightChain(255);
  ui = RecordingUserInterface();
  ASSERT_TRUE(Run(shorter));
  EXPECT_EQ(ui.log[1], "Total of 2 node-beam relation vectors have to be adjusted.");
}

TEST_F(Renumbering, AnEmptyJobDoesNotBreakIt) {
  Job job;
  EXPECT_TRUE(OptimiseBandwidth(job, data, true, ui));
  // With no nodes and no beams only the fixed margin of 50 positions is left.
  EXPECT_EQ(data.Order.NodeOrderLength, 50);
  EXPECT_EQ(data.Order.PositionOf(1), 0);
}

TEST(RenumberedBeamEndPositions, TellsWhichEndLiesAtTheNode) {
  Job job = Frame(9, {{4, 9}, {3, 3}});
  TNodeOrder order;
  // In the identity order a position equals its node number, so the expected values can be read
  // from the beam list.
  SetIdentityNodeOrder(job, order);
  std::int32_t posI = -1, posJ = -1, atEnd = -1;
  struct Case {
    std::int32_t beam, nodePos, atEnd;
  };
  // The answer is 1 when the second end lies at the given position, and 0 otherwise. Position 5 is
  // at neither end of beam 1 and also gives 0; beam 2 has both ends at 3, and the second end
  // decides.
  for (const Case c : {Case{1, 9, 1}, Case{1, 4, 0}, Case{1, 5, 0}, Case{2, 3, 1}}) {
    RenumberedBeamEndPositions(job, order, c.beam, posI, posJ, atEnd, c.nodePos);
    EXPECT_EQ(atEnd, c.atEnd) << c.beam << " at " << c.nodePos;
  }
  // Both end positions are filled in even when the given position, 0 here, belongs to no node.
  RenumberedBeamEndPositions(job, order, 1, posI, posJ, atEnd, 0);
  EXPECT_EQ(posI, 4);
  EXPECT_EQ(posJ, 9);
}

TEST(RenumberedBeamEndPositions, AnswersForNodesAbove255AndWithGaps) {
  RecordingUserInterface ui;
  RenumberingData data;
  // With the option off the order is the identity, so positions above 255 can be checked against
  // the node numbers.
  data.OptimiseNumbering = false;
  std::int32_t posI = 0, posJ = 0, atEnd = 0;
  // A chain of 255 beams has 256 nodes; with 256 beams the shared beams keep
  // their positions.
  for (const int beams : {255, 256}) {
    Job job = StraightChain(beams);
    ASSERT_TRUE(OptimiseBandwidth(job, data, false, ui));
    // Beam 255 joins nodes 255 and 256 in both chains, and position 256 is its second end.
    RenumberedBeamEndPositions(job, data.Order, 255, posI, posJ, atEnd, 256);
    EXPECT_EQ(posI, 255) << beams;
    EXPECT_EQ(posJ, 256) << beams;
    EXPECT_EQ(atEnd, 1);
  }
  // 200 beams, the last one ending at node 300.
  Job job = StraightChain(199);
  // The chain of 199 beams ends at node 200. The extra beam runs from there to node 300, which
  // leaves nodes 201 to 299 without a beam.
  job.NodeCount = 300;
  job.BeamNodes.push_back({200, 300});
  job.BeamCount = 200;
  ASSERT_TRUE(OptimiseBandwidth(job, data, false, ui));
  RenumberedBeamEndPositions(job, data.Order, 200, posI, posJ, atEnd, 300);
  EXPECT_EQ(posJ, 300);
  EXPECT_EQ(atEnd, 1);

  // In a renumbered order: 1-3-5-2-4 numbered from node 1, beam 3 is 5-2.
  Job across = Chain({1, 3, 5, 2, 4});
  data.OptimiseNumbering = true;
  ASSERT_TRUE(OptimiseBandwidth(across, data, false, ui));
  // Node 5 is at position 3 and node 2 at position 4, so position 3 is the first end of the beam
  // and the answer is 0.
  RenumberedBeamEndPositions(across, data.Order, 3, posI, posJ, atEnd, 3);
  EXPECT_EQ(posI, 3);
  EXPECT_EQ(posJ, 4);
  EXPECT_EQ(atEnd, 0);
}

}  // namespace
}  // namespace quorv::node_renumbering_test
