/*
 * Exercises the search for beams that cross without a common node, or that have another beam's end
 * node resting on them, and the connection made when the user agrees. Each test passes a Job with
 * a RecordingUserInterface holding scripted answers and a RecordingHost, then compares the job,
 * the messages and the repaints. A Yes splits the beams and appends the new parts, with a new node
 * for a true crossing. The last test compares the grid search with a search over every pair on
 * random frames.
 */
#include "model/crossing_beams.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::crossing_beams_test {
namespace {

using Nodes = std::vector<Point3>;
using Beams = std::vector<std::array<int, 2>>;

// A static frame of the given nodes and beams; beam k has E-modulus 100 + k.
Job Frame(const Nodes& nodes, const Beams& beams, bool is3D = false) {
  Job job;
  if (is3D) job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<int>(nodes.size());
  job.BeamCount = static_cast<int>(beams.size());
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  // Coordinates count from 0 but supports from 1, so node n + 1 has its coordinates in row n. The
  // beam loop below has the same shift between the property rows and the prismatic flags.
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    job.NodeCoords[n] = nodes[n];
    job.NodeSupports[n + 1].fill(FreeMarker);
  }
  // With the spare row in place from the start, a job that the search leaves alone still equals
  // the copy taken before it.
  job.BeamNodes.resize(beams.size() + 1);  // as the search sizes it
  for (std::size_t b = 0; b < beams.size(); ++b) {
    job.BeamNodes[b] = {NodeNumber(beams[b][0]), NodeNumber(beams[b][1])};
    job.BeamProps.PropertyRows[b][0] = 101.0 + double(b);
    job.BeamProps.Prismatic[b + 1] = true;
    job.BeamEndStiffness2D[b] = RigidBeamEnds2D();
  }
  return job;
}

// Records what the search asks of the windows. When ui is set, a refill also notes how many
// messages had been shown by then, which places the refill between two messages. The pointer is
// not owned and may stay null.
struct RecordingHost : CrossingSearchHost {
  bool form2 = false;
  int repaints2D = 0;
  std::vector<std::string> list;
  int refills = 0;
  std::size_t eventsAtRefill = 0;
  RecordingUserInterface* ui = nullptr;
  bool BeamPositionWindowOpen() override { return form2; }
  void Repaint2D() override { ++repaints2D; }
  void RefillAndRepaint3D(const std::vector<std::string>& numbers) override {
    list = numbers;
    ++refills;
    if (ui) eventsAtRefill = ui->events.size();
  }
};

// Beams are numbered from 1 and their rows from 0.
std::array<NodeNumber, 2> Ends(const Job& job, int beam) { return job.BeamNodes[beam - 1]; }

// Two beams crossing in an X at (5, 5), and the frame with a second X beside it.
Job Cross() { return Frame({{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}}, {{1, 2}, {3, 4}}); }
Job TwoCrosses() {
  return Frame({{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, {20, 0, 0}, {30, 10, 0},
                {20, 10, 0}, {30, 0, 0}},
               {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
}
// A beam along X with the end nodes of two upright beams on it.
Job Tees() {
  return Frame({{0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {4, 5, 0}, {7, 0, 0}, {7, 5, 0}},
               {{1, 2}, {3, 4}, {5, 6}});
}

TEST(ClosestPoints, SkewLinesAndTheirParameters) {
  Point3 pa, pb;
  double t = 0, s = 0, tol = 0;
  // The first line runs along x, the second along y one unit above it. They are nearest at x = 1,
  // halfway along the first and a quarter of the way from y = -1 to 3 on the second. The result is
  // true although the points lie 1 apart, so comparing the distance with the tolerance is left to
  // the caller.
  ASSERT_TRUE(ClosestPoints3D({0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 3, 1}, pa, pb, t, s, tol));
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_DOUBLE_EQ(s, 0.25);
  EXPECT_EQ(pa, (Point3{1, 0, 0}));
  EXPECT_EQ(pb, (Point3{1, 0, 1}));
  Point2 qa, qb;
  ASSERT_TRUE(ClosestPoints2D({0, 0}, {4, 0}, {3, -1}, {3, 3}, qa, qb, t, s, tol));
  EXPECT_DOUBLE_EQ(t, 0.75);
  EXPECT_DOUBLE_EQ(s, 0.25);
  EXPECT_EQ(qa, (Point2{3, 0}));
}

TEST(ClosestPoints, ParallelAndDegenerateLinesAndTheTolerance) {
  struct Row {
    const char* what;
    Point3 a, b, c, d;
    bool found;
    double tol;
  };
  // The tolerance is a millionth of the two lengths added, kept between 0.00001 and 0.001: 10 + 20
  // gives 0.00003, 1 + 1 is raised to 0.00001, and 2000 + 2000 is cut from 0.004 to 0.001. It is
  // set even when no closest points are found.
  for (const Row& r : {Row{"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, 1e-5},
                       Row{"collinear overlap", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false, 1e-5},
                       Row{"zero length", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}, false, 1e-5},
                       Row{"10 + 20", {0, 0, 0}, {10, 0, 0}, {5, -10, 0}, {5, 10, 0}, true, 0.00003},
                       Row{"5 + 5", {0, 0, 0}, {5, 0, 0}, {2, -2, 3}, {2, 2, 0}, true, 0.00001},
                       Row{"2000 + 2000", {0, 0, 0}, {2000, 0, 0}, {1000, -1000, 0}, {1000, 1000, 0}, true, 0.001}}) {
    SCOPED_TRACE(r.what);
    Point3 pa, pb;
    double t = 0, s = 0, tol = 0;
    EXPECT_EQ(ClosestPoints3D(r.a, r.b, r.c, r.d, pa, pb, t, s, tol), r.found);
    EXPECT_NEAR(tol, r.tol, 1e-15);
  }
}

class CrossingSearch : public ::testing::Test {
 protected:
  ScopedLanguage english{2};
  RecordingUserInterface ui;
  RecordingHost host;
};

TEST_F(CrossingSearch, NoPairsNoSearch) {
  // No beam at all and a single beam both leave no pair to compare.
  for (Job job : {Frame({}, {}), Frame({{0, 0, 0}, {1, 0, 0}}, {{1, 2}})}) {
    const Job before = job;
    const CrossingSearchResult r = CheckCrossingBeams2D(job, ui, host, true, -1);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(job, before);
  }
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CrossingSearch, AnXAnsweredYesMeetsAtOneNewNode) {
  Job job = Cross();
  job.BeamProps.Prismatic[2] = false;  // beam 2 tapered from 0.4 to 0.8
  job.BeamProps.PropertyRows[1][PropVi] = 0.4;
  job.BeamProps.PropertyRows[1][PropVj] = 0.8;
  ui.answers = {Answer::Yes};
  const CrossingSearchResult r = CheckCrossingBeams2D(job, ui, host, false, -1);
  EXPECT_TRUE(r.Found);
  EXPECT_EQ(r.FirstBeam, 1);
  EXPECT_EQ(r.SecondBeam, 2);
  ASSERT_EQ(job.NodeCount, 5);
  ASSERT_EQ(job.BeamCount, 4);
  EXPECT_NEAR(job.NodeCoords[4][0], 5.0, 1e-12);
  EXPECT_NEAR(job.NodeCoords[4][1], 5.0, 1e-12);
  // The parts at the first nodes keep the numbers 1 and 2; the parts at the second nodes are
  // appended as 3 and 4 in the same order. Node 5 is the new one at the crossing.
  EXPECT_EQ(Ends(job, 1), (std::array<NodeNumber, 2>{1, 5}));
  EXPECT_EQ(Ends(job, 2), (std::array<NodeNumber, 2>{3, 5}));
  EXPECT_EQ(Ends(job, 3), (std::array<NodeNumber, 2>{5, 2}));
  EXPECT_EQ(Ends(job, 4), (std::array<NodeNumber, 2>{5, 4}));
  // Each part carries its own beam's section; the tapered one is cut at its middle.
  EXPECT_EQ(job.BeamProps.PropertyRows[2][0], 101.0);
  EXPECT_EQ(job.BeamProps.PropertyRows[3][0], 102.0);
  EXPECT_FALSE(job.BeamProps.Prismatic[4]);
  // The cut is halfway along, so both new ends of beam 2 get 0.4 + 0.5 * (0.8 - 0.4) = 0.6.
  EXPECT_NEAR(job.BeamProps.PropertyRows[1][PropVj], 0.6, 1e-12);
  EXPECT_NEAR(job.BeamProps.PropertyRows[3][PropVi], 0.6, 1e-12);
  EXPECT_NEAR(job.BeamProps.PropertyRows[3][PropVj], 0.8, 1e-12);
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text,
            " Beam no. 1 crosses beam no. 2" + Text(349) + "  Do you wish to connect the crossing beams?");
  EXPECT_EQ(ui.events[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(ui.events[1].textNo, 4435);
  EXPECT_EQ(host.repaints2D, 1);
}

TEST_F(CrossingSearch, NoAndCancelLeaveTheFrame) {
  for (Answer a : {Answer::No, Answer::Cancel}) {
    RecordingUserInterface answers;
    answers.answers = {a};
    Job job = Cross();
    const Job before = job;
    EXPECT_TRUE(CheckCrossingBeams2D(job, answers, host, false, -1).Found);
    EXPECT_EQ(job, before);
    // Only the question appears; the closing message 4435 belongs to a connection that was made.
    EXPECT_EQ(answers.TextNumbers(), std::vector<int>{347});
  }
  EXPECT_EQ(host.repaints2D, 0);
}

TEST_F(CrossingSearch, SharedAndCoincidentNodesAreNoCrossing) {
  // Beams 1 and 2 share node 2, and beam 3 starts at node 4, which lies at the same place. Meeting
  // at end points does not count as a crossing, even by position alone.
  Job job = Frame({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {5, 0, 0}, {10, 3, 0}},
                  {{1, 2}, {2, 3}, {4, 5}});
  const Job before = job;
  EXPECT_FALSE(CheckCrossingBeams2D(job, ui, host, true, -1).Found);
  EXPECT_EQ(job, before);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CrossingSearch, OneYesConnectsEveryNodeOnABeam) {
  Job job = Tees();
  // Row 2 is node 3. The lengths 10 and 5 give a tolerance of 0.000015, so a height of 0.000004
  // still counts as lying on beam 1.
  job.NodeCoords[2][1] = 0.000004;  // within the tolerance of beams 10 and 5 long
  ui.answers = {Answer::Yes};
  const CrossingSearchResult r = CheckCrossingBeams2D(job, ui, host, false, -1);
  // A node resting on a beam is connected but not reported as a crossing.
  EXPECT_FALSE(r.Found);
  // The single Yes covers nodes 3 and 5, which cut beam 1 into 1-3, 3-5 and 5-2. Two beams are
  // added and no node, since both nodes existed already.
  ASSERT_EQ(job.BeamCount, 5);
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(Ends(job, 1), (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(Ends(job, 4), (std::array<NodeNumber, 2>{3, 5}));
  EXPECT_EQ(Ends(job, 5), (std::array<NodeNumber, 2>{5, 2}));
  ASSERT_EQ(ui.TextNumbers(), (std::vector<int>{1529, 4435}));
  EXPECT_EQ(ui.events[0].text,
            "Node no. 3 of beam no. 2 does rest onto beam no. 1; this node is not physically "
            "connected to beam no. 1. A beam is the connection between 2 nodes; " + Text(4434));
}

TEST_F(CrossingSearch, ACrossingAfterAnAnswerWaitsForTheNextSearch) {
  Job job = TwoCrosses();
  ui.answers = {Answer::Yes};
  CheckCrossingBeams2D(job, ui, host, false, -1);
  // Only the crossing of beams 1 and 2 was connected, giving 4 + 2 beams; beams 3 and 4 still
  // cross and come up in the second search.
  EXPECT_EQ(job.BeamCount, 6);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{347, 4435}));
  RecordingUserInterface next;
  next.answers = {Answer::No};
  const CrossingSearchResult r = CheckCrossingBeams2D(job, next, host, false, -1);
  EXPECT_EQ(next.TextNumbers(), std::vector<int>{347});
  EXPECT_EQ(next.events[0].text.substr(0, 30), " Beam no. 3 crosses beam no. 4");
  EXPECT_EQ(r.FirstBeam, 3);
}

TEST_F(CrossingSearch, WhoIsAskedAboutACrossing) {
  struct Row {
    const char* what;
    bool ask;
    int askBeam;
    bool form2;
    bool asked;
  };
  // The crossing is between beams 1 and 2. An askBeam of -1 asks even with ask off; otherwise ask
  // must be on, together with an open window or a matching beam number. Beam 2 matches and beam 1
  // does not, although both take part, so it is the second beam of the pair that counts here.
  for (const Row& r : {Row{"silent", false, 0, false, false},
                       Row{"every crossing", false, -1, false, true},
                       Row{"crossings of beam 2", true, 2, false, true},
                       Row{"crossings of beam 1", true, 1, false, false},
                       Row{"beam-position window open", true, 0, true, true},
                       Row{"window open, not asking", false, 0, true, false}}) {
    SCOPED_TRACE(r.what);
    RecordingUserInterface answers;
    answers.answers = {Answer::No};
    host.form2 = r.form2;
    Job job = Cross();
    const CrossingSearchResult result = CheckCrossingBeams2D(job, answers, host, r.ask, r.askBeam);
    // The crossing is reported whether or not the user was asked.
    EXPECT_TRUE(result.Found);
    EXPECT_EQ(result.SecondBeam, 2);
    EXPECT_EQ(answers.events.size(), r.asked ? 1u : 0u);
  }
}

TEST_F(CrossingSearch, TheSilentSearchStillAsksAboutNodesOnBeams) {
  Job job = Tees();
  ui.answers = {Answer::No, Answer::No};
  const Job before = job;
  // These are the arguments that keep a crossing silent, yet each of the two resting nodes raises
  // its own question, as a No does not cover the next node.
  CheckCrossingBeams2D(job, ui, host, false, 0);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1529, 1529}));
  EXPECT_EQ(job, before);
}

TEST_F(CrossingSearch, RowsNotCompletelyEnteredArePassedOver) {
  Job job = Cross();
  // First an end without a node number, then a node 9 in a frame of four nodes. Such a row has to
  // be skipped before its coordinates are looked up.
  job.BeamNodes[1] = {0, 4};
  CheckCrossingBeams2D(job, ui, host, false, -1);
  job.BeamNodes[1] = {3, 9};
  CheckCrossingBeams2D(job, ui, host, false, -1);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CrossingSearch, ThreeDimensionalBeamsApartAreNoCrossing) {
  // Seen from above the beams cross at (5, 5), but they lie 0.01 apart in height, far more than
  // the tolerance of about 0.00003 for their lengths.
  Job apart = Frame({{0, 0, 0}, {10, 10, 0}, {0, 10, 0.01}, {10, 0, 0.01}}, {{1, 2}, {3, 4}}, true);
  EXPECT_FALSE(CheckCrossingBeams3D(apart, ui, host, false, -1).Found);
  EXPECT_TRUE(ui.events.empty());

  // These two diagonals do meet, at (5, 5, 5).
  Job job = Frame({{0, 0, 0}, {10, 10, 10}, {0, 10, 10}, {10, 0, 0}}, {{1, 2}, {3, 4}}, true);
  job.BeamHingeCodes3D[0] = {'1', '3'};
  ui.answers = {Answer::Yes};
  host.ui = &ui;
  CheckCrossingBeams3D(job, ui, host, false, -1);
  ASSERT_EQ(job.BeamCount, 4);
  EXPECT_NEAR(job.NodeCoords[4][2], 5.0, 1e-12);
  // The list is filled after the split, so it holds all four beams, each number padded to three
  // characters.
  EXPECT_EQ(host.list, (std::vector<std::string>{"  1", "  2", "  3", "  4"}));
  EXPECT_EQ(host.eventsAtRefill, 1u);  // after the question, before the closing message
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{347, 4435}));
  // The outer ends keep their codes '1' and '3', and the two ends made by the cut get 'V'. Beam 3,
  // in row 2, is the second part of beam 1.
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'1', 'V'}));
  EXPECT_EQ(job.BeamHingeCodes3D[2], (TBeamHingeCodes3D{'V', '3'}));
}

TEST_F(CrossingSearch, AFrameAtTheNodeLimitStopsBeforeTheConnection) {
  Job job = Cross();
  // The count is raised to the limit without real nodes, leaving no room for the one a crossing
  // needs. The arrays are resized to match before the copy is taken.
  job.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(job);
  ui.answers = {Answer::Yes};
  const Job before = job;
  CheckCrossingBeams2D(job, ui, host, false, -1);
  EXPECT_EQ(job, before);
  // The limit is met only after the user has said Yes; message 9411 then takes the place of the
  // closing one.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{347, 9411}));
}

TEST_F(CrossingSearch, TheNewBeamHelperAsksAboutTheNewBeamOnly) {
  Job job = TwoCrosses();
  ui.answers = {Answer::Yes};
  CheckCrossingsOfNewBeam2D(job, ui, host);
  // The silent search finds the last crossing (3, 4), so the search of beam 4 asks.
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{347, 4435}));
  EXPECT_EQ(ui.events[0].text.substr(0, 30), " Beam no. 3 crosses beam no. 4");
  // The crossing of beams 1 and 2 stays as it was, so only two beams are added to the four.
  EXPECT_EQ(job.BeamCount, 6);
}

// The grid search against the search over every pair, on random frames whose
// nodes lie on a coarse lattice (so that crossings, nodes on beams, shared
// and collinear beams all occur), with random answers.
TEST_F(CrossingSearch, TheGridSearchMatchesTheSearchOverEveryPair) {
  // The fixed seed makes a failure repeatable, and the trace below names the frame. Taking
  // remainders avoids the standard distributions, whose results may differ between libraries.
  std::mt19937 random(12345);
  int connected = 0, asked = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // Frames 3, 7, 11 and so on are 3D, a quarter of the 200.
    const bool is3D = frame % 4 == 3;
    Nodes nodes;
    for (int n = 0; n < 24; ++n)
      nodes.push_back({double(random() % 7), double(random() % 7), is3D ? double(random() % 3) : 0.0});
    Beams beams;
    for (int b = 0; b < 30; ++b) {
      // Both ends are drawn independently, so a beam may start and end at the same node or repeat
      // another beam.
      const int i = 1 + int(random() % 24);
      const int j = 1 + int(random() % 24);
      beams.push_back({i, j});
    }
    Job grid = Frame(nodes, beams, is3D);
    // Copied before either search runs, because both change the job they are given.
    Job reference = grid;
    std::deque<Answer> answers;
    for (int k = 0; k < 60; ++k) {
      // Of the ten values 0 to 5 mean Yes, 6 to 8 No and 9 Cancel.
      const unsigned r = random() % 10;
      answers.push_back(r < 6 ? Answer::Yes : r < 9 ? Answer::No : Answer::Cancel);
    }
    const bool ask = frame % 3 == 0;
    // Even frames ask about every crossing; odd ones take a number from 0 to 30, where 0 matches
    // no beam.
    const int askBeam = frame % 2 == 0 ? -1 : int(random() % 31);
    RecordingUserInterface a, b;
    a.answers = answers;
    b.answers = answers;
    RecordingHost hostA, hostB;
    const CrossingSearchResult ra = is3D ? CheckCrossingBeams3D(grid, a, hostA, ask, askBeam)
                                         : CheckCrossingBeams2D(grid, a, hostA, ask, askBeam);
    const CrossingSearchResult rb =
        crossing_detail::CheckCrossingBeamsAllPairs(reference, b, hostB, ask, askBeam, is3D);
    SCOPED_TRACE(frame);
    // This has to stop the test on a difference, since the loop below indexes both lists by the
    // length of the first.
    ASSERT_EQ(a.events.size(), b.events.size());
    for (std::size_t e = 0; e < a.events.size(); ++e) EXPECT_EQ(a.events[e].text, b.events[e].text);
    EXPECT_TRUE(grid == reference);
    EXPECT_EQ(ra.Found, rb.Found);
    EXPECT_EQ(ra.FirstBeam, rb.FirstBeam);
    EXPECT_EQ(ra.SecondBeam, rb.SecondBeam);
    // Each frame starts with 30 beams, so any surplus comes from splits.
    connected += grid.BeamCount - 30;
    asked += static_cast<int>(a.events.size());
  }
  // The frames exercise the connections, not only the passes.
  EXPECT_GT(connected, 100);
  EXPECT_GT(asked, 200);
}

}  // namespace
}  // namespace quorv::crossing_beams_test
