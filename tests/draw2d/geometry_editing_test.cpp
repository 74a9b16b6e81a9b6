// The graphical editing of the 2D geometry window without widgets: hit
// tests, snapping, the lattice point, the model changes of the input modes
// and the undo and redo stores.
#include <gtest/gtest.h>

#include <cmath>

#include "draw2d/beam_properties_edit_2d.h"
#include "draw2d/geometry_editing_2d.h"
#include "frame_fixtures.h"
#include "model/node_edits.h"
#include "model/program_state.h"

namespace quorv::geometry_editing_test {
namespace {

using testing::Free;
using testing::Frame;

// Four nodes, three beams, two base cases with nodal loads on every node.
Job Fixture() {
  // A column from node 1 to node 2 and two level beams from there to the right. Node and beam
  // numbers count from 1.
  Job job = Frame({{0, 0}, {0, 4}, {4, 4}, {8, 4}}, {{1, 2}, {2, 3}, {3, 4}});
  job.BaseCaseCount = 2;
  // Needs the case count set just above; the loop below writes into the load arrays of both cases.
  SetCaseArrayLengths(job);
  // Node n + 1 has its three load components from index 3n on. The values differ per node and
  // case, for example 13 for node 4 in case 1 and 23 in case 2, so a load that moved to another
  // node would show.
  for (int c = 0; c < 2; ++c)
    for (int n = 0; n < 4; ++n) job.NodalLoads[c][3 * n] = 10.0 * (c + 1) + n;
  testing::Support(job, 1, 0, 0, 0);
  return job;
}

// A point load of `size` on beam `beam` in case c (0-based).
void PointLoad(Job& job, int c, int beam, double size) {
  // The new load goes to index n, the count before the call. n is a reference into the job, so
  // raising it at the end registers the load; raised earlier, it would point past the row just
  // added.
  auto& r = job.PointLoads[static_cast<std::size_t>(c)];
  auto& n = job.PointLoadCounts[static_cast<std::size_t>(c)];
  r.resize(static_cast<std::size_t>(n) + 1);
  r.Beam[static_cast<std::size_t>(n)] = static_cast<BeamNumber16>(beam);
  r.Size[static_cast<std::size_t>(n)] = size;
  r.Distance[static_cast<std::size_t>(n)] = 1.0;
  ++n;
}

// Sizes of the loads on one beam, in stored order. The loop runs to the count kept in the job and
// not to the length of the array.
std::vector<double> PointLoadsOf(const Job& job, int c, int beam) {
  std::vector<double> sizes;
  const auto& r = job.PointLoads[static_cast<std::size_t>(c)];
  for (int k = 0; k < job.PointLoadCounts[static_cast<std::size_t>(c)]; ++k)
    if (r.Beam[static_cast<std::size_t>(k)] == beam) sizes.push_back(r.Size[static_cast<std::size_t>(k)]);
  return sizes;
}

// NodeSupports is indexed by the node number itself, whereas NodeCoords and NodeMasses have node n
// at n - 1. The three values are copied into a plain array so that one comparison covers them.
std::array<double, 3> SupportOf(const Job& job, int n) {
  const auto& s = job.NodeSupports[static_cast<std::size_t>(n)];
  return {s[0], s[1], s[2]};
}

// ---- Hit tests ------------------------------------------------------------------------------

TEST(GeometryEditingHitTests, NodesAndBeamsWithinTheRadius) {
  constexpr double r = 0.0625;
  // Nodes 2 and 3 both lie within the radius of (1.0, 0).
  Job nodes = Frame({{5, 5}, {0.97, 0}, {1.03, 0}}, {});
  // Both nodes are 0.03 away, so distance does not decide: one search returns the lowest number in
  // reach, the other the highest. 0 stands for no node.
  EXPECT_EQ(FirstNodeWithin(nodes, 1.0, 0, r), 2);  // supports, double click
  EXPECT_EQ(LastNodeWithin(nodes, 1.0, 0, r), 3);   // the drag
  EXPECT_EQ(FirstNodeWithin(nodes, 2.0, 0, r), 0);

  // One level, one vertical and one inclined beam, with no nodes in common, so a hit can belong to
  // one of them at most.
  Job beams = Frame({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {30, 0}, {40, 10}}, {{1, 2}, {3, 4}, {5, 6}});
  // A hit needs a distance within r, here 0.05 but not 0.07, and a foot point on the beam itself:
  // (10.03, 0) is only 0.03 from the end of beam 1 and still misses. t is the place of the foot
  // along the beam, 0 at its first node and 1 at its second.
  struct Case {
    double x, y;
    int beam;  // number - 1, -1 for none
    double t;
  } cases[] = {
      {5, 0.05, 0, 0.5},     {5, 0.07, -1, 0},      {10.03, 0, -1, 0},  // horizontal
      {20.05, 5, 1, 0.5},    {20.05, 10.05, -1, 0}, {20.05, -0.05, -1, 0},  // vertical
      {1.0, 0, 0, 0.1},      {9.0, 0, 0, 0.9},      {9.99, 0, 0, 0.999},
  };
  for (const Case& c : cases) {
    const BeamHit hit = FindBeamAtPoint2D(beams, c.x, c.y, r, false);
    EXPECT_EQ(hit.Beam, c.beam) << c.x << "," << c.y;
    if (c.beam >= 0) {
      EXPECT_NEAR(hit.T, c.t, 1e-4) << c.x;
    }
  }
  // Exactly at 10 % and 90 % a pick does not split.
  EXPECT_FALSE(FindBeamAtPoint2D(beams, 1.0, 0, r, false).SplitZone());
  EXPECT_FALSE(FindBeamAtPoint2D(beams, 9.0, 0, r, false).SplitZone());
  // 1.01 on a beam of length 10 is t = 0.101, just inside the zone; t = 0.1 and t = 0.9 themselves
  // are outside it.
  EXPECT_TRUE(FindBeamAtPoint2D(beams, 1.01, 0, r, false).SplitZone());
  // The inclined beam (30,0)-(40,10): the foot of (34, 6) lies at (35, 5).
  const BeamHit inclined = FindBeamAtPoint2D(beams, 34.96, 5.04, r, false);
  // The pick (34.96, 5.04) is on the same perpendicular as (34, 6) but 0.057 from the beam, within
  // the radius of 0.0625. Its foot (35, 5) is halfway, hence T = 0.5.
  EXPECT_EQ(inclined.Beam, 2);
  EXPECT_NEAR(inclined.FootX, 35.0, 1e-9);
  EXPECT_NEAR(inclined.FootY, 5.0, 1e-9);
  EXPECT_NEAR(inclined.Length, std::sqrt(200.0), 1e-12);
  EXPECT_NEAR(inclined.T, 0.5, 1e-9);
  // The section window or the set filter: nothing is found.
  EXPECT_FALSE(FindBeamAtPoint2D(beams, 5, 0, r, true).Found());
  // A row being typed (node 0) ends the search, even before a beam that fits.
  beams.BeamNodes[1] = {3, 0};
  EXPECT_FALSE(FindBeamAtPoint2D(beams, 35, 5, r, false).Found());
  // Beam 1 comes before the unfinished row 2, so the search still reaches it.
  EXPECT_TRUE(FindBeamAtPoint2D(beams, 5, 0, r, false).Found());
}

TEST(GeometryEditingHitTests, HoveredNodeWithinFourPixels) {
  // Index 0 is a filler, as node n has its pixel position at index n.
  const std::vector<std::array<int, 2>> screen{{0, 0}, {100, 100}, {103, 102}, {-20, 50}};
  // Node 2 is the nearer one, 1 pixel off in x and y against 2 and 1 for node 1, yet the first
  // node in reach is returned.
  EXPECT_EQ(HoveredNode(screen, 3, {102, 101}, {200, 200}), 1);
  EXPECT_EQ(HoveredNode(screen, 3, {106, 104}, {200, 200}), 2);
  // Node 3 lies at x = -20, off the image. It is treated as if at (0, 50), so it can still be
  // pointed at from the edge.
  EXPECT_EQ(HoveredNode(screen, 3, {0, 50}, {200, 200}), 3);  // clamped to the image
  EXPECT_EQ(HoveredNode(screen, 3, {150, 150}, {200, 200}), 0);
}

// Covers the search for the lattice point under the mouse and the rounding of a coordinate to a
// step.
TEST(GeometryEditingHitTests, LatticePointAndRounding) {
  JobDisplayState d;
  d.LatticeXMin = 0, d.LatticeXMax = 1, d.LatticeYMin = 0, d.LatticeYMax = 1;
  d.LatticeStepX = d.LatticeStepY = 0.1;
  d.NodePickRadius = 0.04;
  // The nearest point is (1.0, 0.3), 0.02 and 0.01 away, well inside the radius of 0.04.
  const auto p = LatticePointNear(d, 0.98, 0.31);
  ASSERT_TRUE(p.has_value());
  // Ten additions of 0.1, as the drawn lattice steps.
  double ten = 0;
  // Repeated addition ends at 0.9999999999999999 and not at 1.0. The test compares exactly, so
  // working the point out as 10 x 0.1 would fail here.
  for (int k = 0; k < 10; ++k) ten += 0.1;
  EXPECT_EQ(p->X, ten);
  EXPECT_NEAR(p->Y, 0.3, 1e-12);
  // The middle of a lattice square, 0.05 from the lines around it and about 0.07 from its corners,
  // out of reach of 0.04.
  EXPECT_FALSE(LatticePointNear(d, 0.95, 0.35).has_value());
  // The last point within a radius that holds two.
  d.NodePickRadius = 0.06;
  // 0.15 is 0.05 from both 0.1 and 0.2, and the later one wins.
  EXPECT_NEAR(LatticePointNear(d, 0.15, 0.0)->X, 0.2, 1e-12);
  // Steps or a snap size of 0 from a job file: no point, no endless loop.
  for (double JobDisplayState::*field :
       {&JobDisplayState::LatticeStepX, &JobDisplayState::LatticeStepY,
        &JobDisplayState::NodePickRadius}) {
    // Each round zeroes one field in a fresh copy. With the other values as they are, (0.2, 0.2)
    // is itself a lattice point, so the zero alone is what prevents a find.
    JobDisplayState zero = d;
    zero.*field = 0;
    EXPECT_FALSE(LatticePointNear(zero, 0.2, 0.2).has_value());
  }
  // 1.13 / 0.25 = 4.52 goes to 5 steps, and -0.4 / 0.25 = -1.6 to -2 steps. A step of 0 returns
  // the value unchanged.
  EXPECT_DOUBLE_EQ(RoundToStep(1.13, 0.25), 1.25);
  EXPECT_DOUBLE_EQ(RoundToStep(-0.4, 0.25), -0.5);
  EXPECT_DOUBLE_EQ(RoundToStep(1.13, 0.0), 1.13);
}

TEST(GeometryEditingHitTests, BeamSnapping) {
  struct Case {
    const char* what;
    // The four settings are, in order: snapping on, halfway only, size relative to the beam
    // length, and the size. A relative 0.25 on a length of 8 offers 0, 2, 4, 6 and 8, so 5.1 goes
    // to 6. An absolute 1.5 has 7.5 as its last point on the beam.
    BeamSnap snap;
    double length, pick, splitAt;
  } cases[] = {
      {"relative, nearer end", {true, false, true, 0.25}, 8, 5.1, 6.0},
      {"relative, tie to the lower end", {true, false, true, 0.25}, 8, 5.0, 4.0},
      {"halfway", {true, true, true, 0.25}, 8, 1.3, 4.0},
      {"absolute, last interval passes the end", {true, false, false, 1.5}, 8, 7.9, 7.5},
      {"off", {false, false, true, 0.25}, 8, 5.1, 5.1},
      {"size 0", {true, false, true, 0.0}, 8, 5.1, 5.1},
  };
  // SnappedBeamT takes and returns a fraction of the length, so the pick is divided by the length
  // first and the result multiplied back for the comparison.
  for (const Case& c : cases)
    EXPECT_NEAR(SnappedBeamT(c.pick / c.length, c.length, c.snap) * c.length, c.splitAt, 1e-12)
        << c.what;
}

// ---- Model changes ------------------------------------------------------------------------

TEST(GeometryEditingChanges, ANewNodeIsFreeAndUnloadedInEveryCase) {
  Job job = Fixture();
  // With both switches on the job also keeps deviated coordinates. That list has to grow with the
  // node list, and the new node starts there without a deviation.
  job.GeomNonLinear = job.MarkedDeviation = true;
  job.DeviatedCoords.assign(4, {0, 0});
  ASSERT_TRUE(AddNode2D(job, 2.0, 6.0));
  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.NodeCoords[4][0], 2.0);
  EXPECT_EQ(job.NodeCoords[4][1], 6.0);
  EXPECT_EQ(job.DeviatedCoords[4], (std::array<double, 2>{2.0, 6.0}));
  EXPECT_EQ(SupportOf(job, 5), (std::array<double, 3>{Free, Free, Free}));
  for (int c = 0; c < 2; ++c) {
    // Node 5 has its loads at 12 to 14, three for each of the four nodes before it.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(job.NodalLoads[c][12 + k], 0.0);
    EXPECT_EQ(job.NodalLoads[c][9], 10.0 * (c + 1) + 3);  // node 4 keeps its load
  }
}

// Follows what a drawn beam inherits from the beam already there and what it starts afresh. The
// properties of beam 1 are changed after it was made, to show that the second beam takes the
// values of that moment.
TEST(GeometryEditingChanges, BeamsDrawnBetweenNodes) {
  Job job = Frame({{0, 0}, {0, 4}, {4, 4}}, {});
  ProgramState state;
  job.BeamProps.PropertyRows[0][PropEModulus] = 2.1e8;
  EXPECT_EQ(AddBeam2D(job, state, 1, 2), BeamDrawing::Made);
  job.BeamProps.PropertyRows[0][PropEModulus] = 3.0e7;
  job.BeamProps.Descriptions[0] = "column";
  // Prismatic is indexed by beam number, whereas PropertyRows and Descriptions have beam 1 at
  // index 0.
  job.BeamProps.Prismatic[1] = false;
  EXPECT_EQ(AddBeam2D(job, state, 1, 2), BeamDrawing::Duplicate);
  // The direction does not matter: 2-1 is the same beam as 1-2.
  EXPECT_EQ(AddBeam2D(job, state, 2, 1), BeamDrawing::Duplicate);
  // A beam from a node to itself is refused, and so is one to node 4 in a job of three nodes. The
  // count below confirms that neither they nor the duplicates added anything.
  EXPECT_EQ(AddBeam2D(job, state, 2, 2), BeamDrawing::Refused);
  EXPECT_EQ(AddBeam2D(job, state, 2, 4), BeamDrawing::Refused);
  EXPECT_EQ(job.BeamCount, 1);
  // The hinge and the eccentricity belong to beam 1's own ends; beam 2 must come out with rigid
  // ends and zero eccentricities. The hinge is set through the stiffness alone, so its place in
  // the list checked at the end is not the test's doing.
  job.BeamEndStiffness2D[0].FlexuralJ = 0;
  job.BeamEccentricities[0] = {0.1, 0, 0, 0, 0, 0};
  EXPECT_EQ(AddBeam2D(job, state, 2, 3), BeamDrawing::Made);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_TRUE(job.BeamProps.Prismatic[1]);  // beam 1 made prismatic with the second beam
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);
  EXPECT_EQ(job.BeamProps.PropertyRows[1][PropEModulus], 3.0e7);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "column");
  EXPECT_EQ(job.BeamEndStiffness2D[1], RigidBeamEnds2D());
  EXPECT_EQ(job.BeamEccentricities[1], (std::array<double, 6>{}));
  EXPECT_EQ(job.HingeCount, 1);  // beam 1's hinge stays listed
}

// Places each kind of support in turn, then takes one placing back and does it again.
TEST(GeometryEditingChanges, SupportKindsAndTheirUndo) {
  struct Case {
    SupportKind kind;
    std::array<double, 3> support;
    bool roll;
  } cases[] = {
      {SupportKind::Fixed, {0, 0, 0}, false},        {SupportKind::Pinned, {0, 0, Free}, false},
      {SupportKind::RollX, {Free, 0, Free}, false},  {SupportKind::RollY, {0, Free, Free}, false},
      {SupportKind::RollAngle, {0, Free, Free}, true},
  };
  for (const Case& c : cases) {
    Job job = Fixture();
    // Set beforehand so that the kinds without a roll have something to clear. RollY and RollAngle
    // give the same three values and can be told apart by this flag alone.
    job.NodeRollSupport[2] = true;
    PlaceSupport2D(job, 3, c.kind);
    EXPECT_EQ(SupportOf(job, 3), c.support);
    EXPECT_EQ(job.NodeRollSupport[2], c.roll);
    // Placing a support also updates the calculated supports, not just the entered ones.
    EXPECT_EQ(job.CalcSupports[3][1], c.support[1]);
  }
  // Pinned on a fixed node: undo gives the fixed support back, redo pins it.
  Job job = Fixture();
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  EXPECT_FALSE(stores.CanUndoSupport());
  // Called before the change, while the old support can still be read; SupportPlaced follows the
  // change and takes the new one. Undo writes back the first, redo the second.
  stores.SupportPlacing(job, 1);
  PlaceSupport2D(job, 1, SupportKind::Pinned);
  stores.SupportPlaced(job);
  ASSERT_TRUE(stores.UndoSupport(job));
  EXPECT_EQ(SupportOf(job, 1), (std::array<double, 3>{0, 0, 0}));
  // One placing gives one step back, so a second undo has nothing left.
  EXPECT_FALSE(stores.UndoSupport(job));
  ASSERT_TRUE(stores.RedoSupport(job));
  EXPECT_EQ(SupportOf(job, 1), (std::array<double, 3>{0, 0, Free}));
  EXPECT_FALSE(stores.CanRedoSupport());
}

TEST(GeometryEditingChanges, HingesAtTheNearerEndAndTheirUndo) {
  Job job = Fixture();
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  BeamHit hit = FindBeamAtPoint2D(job, 4.0 + 3.0, 4.0, 0.1, false);  // beam 3, near J
  // The hit counts beams from 0, so index 2 is the beam that the calls below name as number 3.
  ASSERT_EQ(hit.Beam, 2);
  // x = 7 on the beam from 4 to 8 is t = 0.75, nearer to end 2; x = 5 is t = 0.25, nearer to end
  // 1.
  EXPECT_EQ(NearerBeamEnd(hit), 2);
  EXPECT_EQ(NearerBeamEnd(FindBeamAtPoint2D(job, 5.0, 4.0, 0.1, false)), 1);
  SetBeamEndHinge2D(job, 3, 2, true);
  // The store is given the stiffness before and after: FreeMarker is an end without a hinge, 0 an
  // end with one. Undo and redo switch between the two and keep the hinge list in step.
  stores.HingePlaced(3, 2, FreeMarker, 0.0);
  EXPECT_EQ(job.BeamEndStiffness2D[2].FlexuralJ, 0.0);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{3, 2}));
  ASSERT_TRUE(stores.UndoHinge(job));
  EXPECT_EQ(job.HingeCount, 0);
  ASSERT_TRUE(stores.RedoHinge(job));
  EXPECT_EQ(job.HingeCount, 1);
  SetBeamEndHinge2D(job, 3, 2, false);  // the double click
  EXPECT_EQ(job.BeamEndStiffness2D[2].FlexuralJ, FreeMarker);
  EXPECT_EQ(job.HingeCount, 0);
}

// Copies from beam 2 to beam 5, which have their rows at indexes 1 and 4. The target gets the
// twelve property values, the description, the thread data and the flags, but keeps parts of its
// own.
TEST(GeometryEditingChanges, PropertiesDraggedFromOneBeamToAnother) {
  Job job = Frame({{0, 0}, {0, 4}, {4, 4}, {8, 4}, {8, 0}, {12, 0}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  TStEig& p = job.BeamProps;
  for (int k = 0; k < 12; ++k) p.PropertyRows[1][static_cast<std::size_t>(k)] = 100.0 + k;
  p.PropertyRows[1][12] = 7;  // beyond the 12 values: not copied
  p.ReinforcementRows[1] = {9, 2, 3, 4, 5, 0, 0, 0};
  p.Descriptions[1] = "rafter";
  p.ThreadBeams[1].IsThread = true;
  // Indexed by beam number, so this is beam 2 again, like index 1 in the rows above.
  p.Prismatic[2] = true;
  // A value of the target's own in column 0. The copy leaves that column alone, so 42 must survive
  // although the source has 9 there.
  p.ReinforcementRows[4][0] = 42;
  CopyBeamProperties2D(job, 2, 5);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(p.PropertyRows[4][static_cast<std::size_t>(k)], 100.0 + k);
  EXPECT_EQ(p.PropertyRows[4][12], 0.0);
  EXPECT_EQ(p.ReinforcementRows[4], (ReinforcementRow{42, 2, 3, 4, 5, 0, 0, 0}));
  EXPECT_TRUE(p.ConcreteBeam[4]);  // from column 1
  EXPECT_EQ(p.Descriptions[4], "rafter");
  EXPECT_TRUE(p.ThreadBeams[4].IsThread);
  // A switch for the whole job: giving one beam thread data turns it on.
  EXPECT_TRUE(job.ThreadBeamsOn);
  EXPECT_TRUE(p.Prismatic[5]);
  // Onto the source itself or outside the list: nothing.
  const Job before = job;
  CopyBeamProperties2D(job, 2, 2);
  CopyBeamProperties2D(job, 2, 0);
  CopyBeamProperties2D(job, 2, 9);
  EXPECT_TRUE(job.BeamProps == before.BeamProps);
}

// ---- Undo and redo ---------------------------------------------------------------------

TEST(GeometryEditingUndo, NodesByFloorAndCeiling) {
  Job job = Fixture();
  // The counts at this moment become the floor. Undo can take back what is added later, but not
  // the four nodes of the opening.
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  for (double x : {20.0, 21.0, 22.0}) {
    ASSERT_TRUE(AddNode2D(job, x, 0));
    // Reports the new node to the store. Without it redo would not know how far up it may go.
    stores.NodeDrawn(job);
  }
  // Output that tells why an undo was refused: it stays 0 when there is nothing left to take back
  // and becomes 522 when a beam uses the node.
  int refusal = 0;
  EXPECT_TRUE(stores.UndoNode(job, refusal));
  EXPECT_TRUE(stores.UndoNode(job, refusal));
  // Two undos bring seven nodes back to five, and this redo makes it six. Node 6 returns with its
  // own x of 21 and without supports, and the node at 22 can still follow.
  EXPECT_TRUE(stores.RedoNode(job));
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(job.NodeCoords[5][0], 21.0);
  EXPECT_EQ(SupportOf(job, 6), (std::array<double, 3>{Free, Free, Free}));
  EXPECT_TRUE(stores.CanRedoNode(job));
  // Never below the nodes of the opening.
  EXPECT_TRUE(stores.UndoNode(job, refusal));
  EXPECT_TRUE(stores.UndoNode(job, refusal));
  EXPECT_FALSE(stores.UndoNode(job, refusal));
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(refusal, 0);
}

// Undo takes the last node away, which would leave a beam pointing at a number that no longer
// exists. It therefore refuses and changes nothing.
TEST(GeometryEditingUndo, ANodeUsedByABeamIsNotTakenBack) {
  Job job = Fixture();
  ProgramState state;
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  ASSERT_TRUE(AddNode2D(job, 12, 4));
  stores.NodeDrawn(job);
  ASSERT_EQ(AddBeam2D(job, state, 4, 5), BeamDrawing::Made);
  int refusal = 0;
  EXPECT_FALSE(stores.UndoNode(job, refusal));
  EXPECT_EQ(refusal, 522);
  EXPECT_EQ(job.NodeCount, 5);
}

TEST(GeometryEditingUndo, BeamsByFloorAndCeiling) {
  Job job = Fixture();
  ProgramState state;
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  ASSERT_EQ(AddBeam2D(job, state, 1, 3), BeamDrawing::Made);
  stores.BeamDrawn(job);
  EXPECT_TRUE(stores.UndoBeam(job));
  EXPECT_FALSE(stores.UndoBeam(job));  // the beams of the opening stay
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_TRUE(stores.RedoBeam(job, state));
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{1, 3}));
  // All drawn beams are back, so the count has reached the ceiling and redo ends.
  EXPECT_FALSE(stores.RedoBeam(job, state));
}

// First checks which beams go and how the floor and ceiling move, then that loads and descriptions
// return with their beams.
TEST(GeometryEditingUndo, DeletedBeamsAreTheSelectedOnesAndComeBackWithTheirData) {
  Job job = Frame({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}});
  job.BaseCaseCount = 1;
  SetCaseArrayLengths(job);
  ProgramState state;
  {
    // A copy, so that the second half starts from a job nothing was deleted from.
    Job six = job;
    GeometryEditStores2D stores(six.NodeCount, six.BeamCount);
    // The numbers are those before the deletion and need not be sorted. Beams 1, 4 and 6 remain
    // and close up to 1, 2 and 3.
    ASSERT_TRUE(stores.DeleteBeams(six, state, {2, 5, 3}));
    ASSERT_EQ(six.BeamCount, 3);
    EXPECT_EQ(six.BeamNodes[0], (std::array<NodeNumber, 2>{1, 2}));
    EXPECT_EQ(six.BeamNodes[1], (std::array<NodeNumber, 2>{4, 5}));
    EXPECT_EQ(six.BeamNodes[2], (std::array<NodeNumber, 2>{6, 7}));
    // The floor drops with the deletion to the three beams left, while the ceiling stays at six.
    EXPECT_EQ(stores.BeamFloor(), 3);
    EXPECT_EQ(stores.BeamCeiling(), 6);
  }
  // Beams 2 and 4 of five, with their loads and descriptions.
  job.BeamCount = 5;
  SetBeamArrayLengths(job);
  for (int b = 0; b < 5; ++b) {
    job.BeamProps.Descriptions[static_cast<std::size_t>(b)] = "beam " + std::to_string(b + 1);
    // Size is ten times the beam number, so after renumbering a load still tells which beam it
    // came from.
    PointLoad(job, 0, b + 1, 10.0 * (b + 1));
  }
  const Job before = job;
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  ASSERT_TRUE(stores.DeleteBeams(job, state, {2, 4}));
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_TRUE(stores.BeamDeletionPending());
  // While deleted beams wait to come back, redo restores them and undo is not available.
  EXPECT_FALSE(stores.CanUndoBeam(job));
  // Brings back one beam per call, beam 2 first, at its old number. The beams behind it move up
  // again: the load of 30 is back on beam 3.
  ASSERT_TRUE(stores.RedoBeam(job, state));
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_EQ(job.BeamProps.Descriptions[1], "beam 2");
  EXPECT_EQ(PointLoadsOf(job, 0, 2), std::vector<double>{20.0});
  EXPECT_EQ(PointLoadsOf(job, 0, 3), std::vector<double>{30.0});
  ASSERT_TRUE(stores.RedoBeam(job, state));
  EXPECT_FALSE(stores.BeamDeletionPending());
  EXPECT_EQ(job.BeamCount, 5);
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
  EXPECT_EQ(job.BeamProps.Descriptions, before.BeamProps.Descriptions);
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(PointLoadsOf(job, 0, b), std::vector<double>{10.0 * b});
}

TEST(GeometryEditingUndo, ADeletedLooseNodeComesBackWithItsOwnData) {
  // Node 3 belongs to no beam, so it can be deleted; nodes 4 and 5 follow it and have to be
  // renumbered.
  Job job = Frame({{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 0}}, {{1, 2}, {4, 5}});
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  for (int n = 1; n <= 5; ++n) {
    testing::Support(job, n, n, 0, Free);
    job.NodeMasses[static_cast<std::size_t>(n - 1)][0] = 100.0 * n;
    // Differs per node and case: node 4 has 4 in case 1 and 14 in case 2.
    for (int c = 0; c < 2; ++c) job.NodalLoads[static_cast<std::size_t>(c)][3 * (n - 1) + 1] = n + 10.0 * c;
  }
  const Job before = job;
  GeometryEditStores2D stores(job.NodeCount, job.BeamCount);
  int refusal = 0;
  EXPECT_FALSE(stores.DeleteNodes(job, {2}, refusal));  // used by beam 1
  EXPECT_EQ(refusal, 522);
  ASSERT_TRUE(stores.DeleteNodes(job, {3}, refusal));
  ASSERT_EQ(job.NodeCount, 4);
  // The beam from 4 to 5 keeps its ends in space, so its node numbers drop by one.
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 4}));
  // Nodes 3 and 4 are the former 4 and 5, so support, mass and load must all show the value of n +
  // 1.
  for (int n : {3, 4}) {
    EXPECT_EQ(job.NodeSupports[static_cast<std::size_t>(n)][0], n + 1.0);
    EXPECT_EQ(job.NodeMasses[static_cast<std::size_t>(n - 1)][0], 100.0 * (n + 1));
    EXPECT_EQ(job.NodalLoads[1][3 * (n - 1) + 1], n + 1 + 10.0);
  }
  // Redo is also the way back from a deletion: node 3 is put in again at its old place and the
  // beam gets its old numbers back.
  ASSERT_TRUE(stores.RedoNode(job));
  EXPECT_FALSE(stores.NodeDeletionPending());
  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.NodeCoords, before.NodeCoords);
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
  EXPECT_EQ(job.NodeMasses, before.NodeMasses);
  EXPECT_EQ(job.NodalLoads, before.NodalLoads);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(SupportOf(job, n), SupportOf(before, n));
}

// ---- The beam dialog's values ----------------------------------------------------------------

TEST(BeamDialogValues, OkWritesTheSectionOfItsKindOnly) {
  Job job = Fixture();
  // Twelve values from 1 to 12. After 100 is added to the dialog's copy below, a number above 100
  // in the row was written by the store and a lower one was left alone.
  for (int k = 0; k < 12; ++k) job.BeamProps.PropertyRows[1][static_cast<std::size_t>(k)] = 1.0 + k;
  BeamDialogValues2D v = BeamDialogValuesOf(job, 2);
  EXPECT_FALSE(v.Prismatic);
  for (double& x : v.Row) x += 100.0;
  v.Reinforcement = {35, 500, 0.02, 0.03};
  StoreBeamDialogValues2D(job, 2, v);
  // A reference into the job, so it also shows the second store further down.
  const auto& row = job.BeamProps.PropertyRows[1];
  // Given by its heights: the width is written, the moduli and the plastic
  // ratio are not.
  EXPECT_EQ(row[PropWidth], 111.0);
  EXPECT_EQ(row[PropModulusAbove], 5.0);
  EXPECT_EQ(row[PropWpWe], 12.0);
  EXPECT_EQ(row[PropMaxCompression], 110.0);
  // The dialog's four values go to columns 1 to 4 of the row.
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][1], 35.0);
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][4], 0.03);
  v.Prismatic = true;
  // A value that must not arrive. For a prismatic beam the moduli are written, 5 becoming 105, and
  // the width keeps the 111 of the first store.
  v.Row[PropWidth] = 0.0;
  StoreBeamDialogValues2D(job, 2, v);
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);
  EXPECT_EQ(row[PropModulusAbove], 105.0);
  EXPECT_EQ(row[PropWidth], 111.0);
  // A beam outside the job is left alone.
  const Job before = job;
  StoreBeamDialogValues2D(job, 4, v);
  EXPECT_TRUE(job == before);
}

// The units of area and modulus follow the chosen length unit. The stress does not: it is N/mm2
// throughout the metric rows and lb/in2 throughout the others.
TEST(BeamDialogValues, UnitsOfEachSystem) {
  struct Case {
    bool si;
    int unit;
    const char *e, *area, *modulus, *stress;
  };
  const Case cases[] = {{true, 1, "[kN/m2]", "[m2]", " [m3]", " [N/mm2]"},
                        {true, 2, "[kN/mm2]", "[mm2]", " [mm3]", " [N/mm2]"},
                        {true, 3, "[N/m2]", "[m2]", " [m3]", " [N/mm2]"},
                        {false, 1, "[lb/in2]", "[in2]", " [in3]", " [lb/in2]"},
                        {false, 5, "[cwt/ft2]", "[ft2]", " [ft3]", " [lb/in2]"},
                        {false, 6, "[cwt/yd2]", "[yd2]", " [yd3]", " [lb/in2]"}};
  for (const Case& c : cases) {
    Job job;
    job.UnitSystem.ISO_units = c.si;
    job.UnitSystem.UnitNo = static_cast<std::uint8_t>(c.unit);
    const BeamDialogUnits2D u = BeamDialogUnitsOf(job);
    SCOPED_TRACE(c.e);
    EXPECT_EQ(u.EModulus, c.e);
    EXPECT_EQ(u.Area, c.area);
    EXPECT_EQ(u.Modulus, c.modulus);
    EXPECT_EQ(u.Stress, c.stress);
  }
}

}  // namespace
}  // namespace quorv::geometry_editing_test
