// What the mouse finds on the 3D picture: the node snap test, the beam hit
// test, the beam snapping of beam input, the mode hints and cursors, and a
// mouse move over recorded positions (hints, drag rotation, rubber band).
#include <gtest/gtest.h>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/results.h"
#include "view3d/cursor_picks_3d.h"

namespace quorv::cursor_picks_3d_test {
namespace {

// Three nodes on a line and two beams 1-2, 2-3; the positions as a paint
// of a 600 x 400 picture would record them.
struct PickFixture {
  Job job;
  TData3Dplot plot;
  PickFixture() {
    job.FrameMode = FrameMode3D;
    job.NodeCount = 3;
    job.NodeCoords = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
    job.BeamCount = 2;
    job.BeamNodes = {{1, 2}, {2, 3}};
    job.BeamEccentricities.assign(2, {});
    job.BeamProps.Descriptions = {"HEA 200", "IPE 300"};
    plot.ScreenPoints3D.Resize(4);
    Place(1, 100, 200);
    Place(2, 300, 200);
    Place(3, 300, 100);
  }
  void Place(int node, int x, int y) {
    plot.ScreenPoints3D.X[static_cast<std::size_t>(node)] = x;
    plot.ScreenPoints3D.Y[static_cast<std::size_t>(node)] = y;
  }
};

TEST(CursorPicks3D, NodeSnapTakesTheFirstNumberWithinTheRadius) {
  PickFixture f;
  f.Place(2, 103, 200);  // 3 px from node 1's place, both within 4 of (101, 200)
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 3, 102, 200, 4), 1);
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 3, 106, 200, 4), 2);
  // sqrt(4^2 + 2^2) = 4.47 rounds to 4: still in; (5, 0) is out.
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 3, 300 + 4, 100 + 2, 4), 3);
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 3, 305, 100, 4), 0);
  // A count beyond the tables answers nothing past them.
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 99, 500, 500, 4), 0);
  // A node drawn left of the picture answers at its edge, and keeps the edge.
  f.Place(3, -30, 100);
  ClampNodePositions3D(f.plot.ScreenPoints3D, 3, 600, 400);
  EXPECT_EQ(f.plot.ScreenPoints3D.X[3], 0);
  EXPECT_EQ(NodeAtCursor3D(f.plot.ScreenPoints3D, 3, 1, 100, 4), 3);
}

TEST(CursorPicks3D, BeamHitTest) {
  PickFixture f;
  struct Case {
    int x, y;
    bool found;
    int index;
    double fraction;
  };
  const Case cases[] = {
      {200, 202, true, 0, 0.5},   // 2 px from the horizontal beam
      {200, 203, false, 0, 0.0},  // 3 px
      {50, 200, false, 0, 0.0},   // on the line beyond node I
      {300, 200, true, 0, 0.99},  // node J of beam 1 itself
      {302, 150, true, 1, 0.5},   // 2 px beside the vertical beam
      {400, 300, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    const BeamHit3D hit = HitTestBeam3D(f.job, f.plot.ScreenPoints3D, c.x, c.y);
    EXPECT_EQ(hit.Found, c.found) << c.x << "," << c.y;
    if (!c.found) continue;
    EXPECT_EQ(hit.Index, c.index) << c.x << "," << c.y;
    EXPECT_NEAR(hit.Fraction, c.fraction, 1e-12) << c.x << "," << c.y;
  }
  // Before the first paint every node is at (0, 0): nothing is hit.
  TData3Dplot unpainted;
  unpainted.ScreenPoints3D.Resize(4);
  EXPECT_FALSE(HitTestBeam3D(f.job, unpainted.ScreenPoints3D, 0, 0).Found);
  // A beam naming a node the tables do not hold is passed over.
  f.job.BeamNodes[0] = {1, 40};
  EXPECT_EQ(HitTestBeam3D(f.job, f.plot.ScreenPoints3D, 300, 150).Index, 1);
}

TEST(CursorPicks3D, BeamSnapping) {
  const BeamSnap3D absolute3{true, false, 3.0, false};
  const BeamSnap3D relativeQuarter{true, true, 0.25, false};
  struct Case {
    double distance;
    BeamSnap3D snap;
    double expected;
  };
  const Case cases[] = {
      {4.4, absolute3, 0.3},
      {4.6, absolute3, 0.6},
      {1.4, absolute3, -1.0},  // node I: no split point
      {4.5, absolute3, 0.3},   // a tie takes the lower end
      {6.3, relativeQuarter, 0.75},
      {9.5, {true, false, 6.0, false}, 1.2},  // the last step may pass the end
      {13.0, absolute3, 0.77},                // beyond the steps: unchanged
      {4.4, {true, false, 3.0, true}, 0.5},   // halfway
      {4.4, {false, false, 3.0, true}, 0.77},  // snapping off
      {4.4, {true, true, 0.0, true}, 0.77},    // no size: not even halfway
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SnapBeamFraction3D(0.77, c.distance, 10.0, c.snap), c.expected, 1e-12) << c.distance;
  EXPECT_EQ(SnapBeamFraction3D(0.77, 0.0, 0.0, absolute3), 0.77);
}

TEST(CursorPicks3D, BeamInputHint) {
  ScopedLanguage english(2);
  PickFixture f;
  const BeamPlace3D close = PlaceOnBeam3D(f.job, 0, 0.05);
  EXPECT_EQ(BeamInputHint3D(close, false), Text(1971) + " (" + FormatFixed(0.5, 10, 3) + "," +
                                               FormatFixed(0.0, 10, 3) + "," + FormatFixed(0.0, 10, 3) +
                                               "); " + Text(4500));
  const BeamPlace3D middle = PlaceOnBeam3D(f.job, 0, 0.4);
  EXPECT_NE(BeamInputHint3D(middle, false).find(Text(4499) + "1:   4.000 (" + Text(380) + "    10.000)"),
            std::string::npos);
  // Eccentric ends move the place and the length.
  f.job.EccentricConnections3D = true;
  f.job.BeamEccentricities[0] = {0, 0, 2, 0, 0, 2};
  EXPECT_DOUBLE_EQ(PlaceOnBeam3D(f.job, 0, 0.5).Point[2], 2.0);
  BeamPlace3D none;
  none.Distance = 0.0;
  EXPECT_EQ(BeamInputHint3D(none, false).substr(BeamInputHint3D(none, false).size() - 2), "; ");
  EXPECT_EQ(PlaceOnBeam3D(f.job, 5, 0.5).Length, 0.0);
}

TEST(CursorPicks3D, ModeHintByPlotKindAndState) {
  ScopedLanguage english(2);
  struct Case {
    const char* name;
    ModeButtons3D b;
    WindowView3D w;
    int caption;
    int hint;  // -1: kept
    HintColour3D colour = HintColour3D::Normal;
  };
  ModeButtons3D none, beams, hinges, beamLoads, nodal;
  beams.Beams = true;
  hinges.Hinges = true;
  beamLoads.BeamLoads = true;
  nodal.NodalLoads = true;
  WindowView3D geometry, envelopes, combinationBeams, loads, loadsCombined, nodalLoads, forces, forcesValues,
      displacements, supports, eigen;
  envelopes.EnvelopeWindowOpen = true;
  combinationBeams = envelopes;
  combinationBeams.CombinationBeamMode = true;
  loads.PlotKind = loadsCombined.PlotKind = PlotBeamLoads;
  loadsCombined.ShowBaseCases = false;
  nodalLoads.PlotKind = PlotNodalLoads;
  forces.PlotKind = forcesValues.PlotKind = PlotBeamForces;
  forcesValues.ValuesAtCursor = true;
  displacements.Results = true;
  supports.SupportKindsVisible = true;
  eigen.PlotKind = PlotEigenmodes3D;
  const Case cases[] = {
      {"geometry", none, geometry, 0, 3459},
      {"envelope window", none, envelopes, 0, 3458},
      {"combination beams", none, combinationBeams, 0, 3459},
      {"beam mode", beams, geometry, 3467, 3151},
      {"supports", none, supports, 3469, 3468},
      {"beam loads input", beamLoads, loads, 3461, 3460},
      {"beam loads", none, loads, 3461, 3463},
      {"beam loads combined", none, loadsCombined, 3461, 4439},
      {"nodal loads input", nodal, nodalLoads, 3462, 3464},
      {"nodal loads", none, nodalLoads, 3462, 3463},
      {"forces", none, forces, 3465, 4496},
      {"forces values", none, forcesValues, 3465, 3400},
      {"displacements", none, displacements, 3466, 3400},
      {"eigenmodes", none, eigen, 0, -1},
      {"hinges", hinges, geometry, 3471, 3470, HintColour3D::Yellow},
  };
  for (const Case& c : cases) {
    const ModeHint3D m = RefreshModeHint3D(c.b, c.w);
    EXPECT_EQ(m.Caption, c.caption) << c.name;
    EXPECT_EQ(m.KeepHint, c.hint < 0) << c.name;
    if (c.hint >= 0) {
      EXPECT_EQ(m.Hint, Text(c.hint)) << c.name;
    }
    EXPECT_EQ(m.Colour, c.colour) << c.name;
  }
}

TEST(CursorPicks3D, ModeCursors) {
  CursorHits3D hits;
  WindowView3D w;
  const auto cursor = [&](auto set) {
    ModeButtons3D b;
    set(b);
    return ModeCursor3D(b, w, hits);
  };
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Lattice = b.Beams = true; }), 99);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Supports = b.Fixed = true; }), 100);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Supports = b.Pinned = true; }), 101);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Beams = true; }), 102);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Hinges = true; }), 103);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.NodalLoads = b.Components[5] = true; }), 109);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.BeamLoads = b.LoadKinds[3] = true; }), 111);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.BeamLoads = b.LoadKinds[1] = true; }), 112);
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.Measure = true; }), 114);
  EXPECT_EQ(cursor([](ModeButtons3D&) {}), CursorDefault3D);
  hits.BeamUnderCursor3D = true;
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.BeamLoads = b.LoadKinds[0] = true; }), CursorCross3D);
  // Combinations in the load plots: the default whatever the mode.
  w.PlotKind = PlotBeamLoads;
  w.ShowBaseCases = false;
  EXPECT_EQ(cursor([](ModeButtons3D& b) { b.BeamLoads = b.LoadKinds[0] = true; }), CursorDefault3D);
}

struct MoveFixture : PickFixture {
  CursorHits3D hits;
  InputFlags3D flags;
  MoveInput3D in;
  MoveFixture() {
    flags.TwoNodesPresent = true;
    in.job = &job;
    in.plot = &plot;
    in.WindowPainted = true;
    in.Width = 600;
    in.Height = 400;
  }
  MoveFeedback3D Move(int x, int y) {
    in.X = x;
    in.Y = y;
    return CursorMove3D(in, hits, flags);
  }
};

TEST(CursorPicks3D, MoveOverNodesAndBeams) {
  ScopedLanguage english(2);
  MoveFixture f;
  MoveFeedback3D fb = f.Move(301, 101);
  EXPECT_TRUE(f.hits.NodeUnderCursor);
  EXPECT_EQ(f.hits.HitIndex3D, 3);
  EXPECT_EQ(fb.Hint, Text(1971) + " (" + FormatFixed(10, 10, 3) + "," + FormatFixed(0, 10, 3) + "," +
                         FormatFixed(5, 10, 3) + ")");
  EXPECT_EQ(fb.Screen, ScreenCursor3D::Cross);
  fb = f.Move(200, 201);
  EXPECT_FALSE(f.hits.NodeUnderCursor);
  EXPECT_TRUE(f.hits.BeamUnderCursor3D);
  EXPECT_EQ(fb.Hint, Text(347) + "1 (HEA 200)");
  // Beam input with an absolute snap of 3: 4.4 from node I snaps to 0.3,
  // the hint keeps the place under the cursor.
  f.in.buttons.Beams = true;
  f.in.Snap = {true, false, 3.0, false};
  fb = f.Move(188, 200);
  EXPECT_NEAR(f.hits.HitBeamFraction, 0.3, 1e-12);
  EXPECT_NE(fb.Hint.find(FormatFixed(4.4, 7, 3)), std::string::npos);
  EXPECT_EQ(fb.Picture, 102);
  // The rubber band from node 1, and the split test on the snapped place.
  f.flags.RubberBandActive3D = true;
  f.flags.FirstNodeOfLine = 1;
  fb = f.Move(250, 200);
  EXPECT_TRUE(fb.RubberBand);
  EXPECT_EQ(fb.RubberBandLine, (std::array<int, 4>{100, 200, 250, 200}));
  EXPECT_TRUE(f.hits.SplitPointValid);
  EXPECT_EQ(f.hits.RubberBandEnd3D, (std::array<int, 2>{250, 200}));
  // Empty space in beam mode.
  fb = f.Move(500, 350);
  EXPECT_EQ(fb.Hint, Text(4497));
  EXPECT_EQ(f.hits.DragTargetBeam, -2);
  // The tables are never read past their ends, and the job is left alone.
  const Job before = f.job;
  f.job.NodeCount = 50;
  f.job.BeamCount = 9;
  f.Move(10, 10);
  f.job.NodeCount = before.NodeCount;
  f.job.BeamCount = before.BeamCount;
  EXPECT_EQ(f.job.NodeCoords, before.NodeCoords);
}

TEST(CursorPicks3D, DragRotationAndForceTypeReadout) {
  ScopedLanguage english(2);
  MoveFixture f;
  f.hits.LeftButtonDown3D = true;
  f.hits.MouseDownX3D = 300;
  f.hits.MouseDownY3D = 200;
  MoveFeedback3D fb = f.Move(0, 200);
  EXPECT_TRUE(fb.Rotate);
  EXPECT_EQ(FormatFixed(fb.RotateX, 5, 3), "1.000");
  EXPECT_EQ(fb.Track3, 10);
  EXPECT_EQ(fb.Track4, 5);
  EXPECT_EQ(fb.Screen, ScreenCursor3D::SizeAll);
  EXPECT_TRUE(f.plot.ViewEditsChanged);

  // The force-type window: values at the cursor at the J end of beam 2.
  MoveFixture r;
  r.in.ForceTypeWindowOpen = true;
  r.in.view.PlotKind = PlotBeamForces;
  r.in.view.ValuesAtCursor = true;
  r.plot.ScreenPoints3D.Resize(4);
  r.plot.ScreenPoints3D.X[3] = 250;  // index BeamCount + 1: beam 2, end J
  r.plot.ScreenPoints3D.Y[3] = 90;
  r.plot.ScreenPoints3D.First[3] = 'J';
  const std::vector<double> endsI{1.0, 2.0, 0.0}, endsJ{-1.0, 3.25, 0.0};
  r.in.EndValuesI = &endsI;
  r.in.EndValuesJ = &endsJ;
  fb = r.Move(251, 90);
  EXPECT_EQ(fb.Hint, "Value:     3.250");
  EXPECT_EQ(fb.Colour, HintColour3D::Aqua);
  EXPECT_EQ(r.Move(500, 390).Hint, Text(3400));
  // The per-beam click mode names the beam under the cursor.
  r.in.view.ValuesAtCursor = false;
  r.Place(1, 100, 200);
  r.Place(2, 300, 200);
  r.Place(3, 300, 100);
  fb = r.Move(300, 150);
  EXPECT_EQ(fb.Hint, " Beam no. 2");
  EXPECT_EQ(r.hits.ResultBeamUnderCursor3D, 1);
  fb = r.Move(500, 390);
  EXPECT_EQ(fb.Hint, Text(4496));
  EXPECT_EQ(r.hits.ResultBeamUnderCursor3D, -1);
  // Support reactions: the way to the values, or nothing when they are shown.
  r.in.SupportReactionsChosen = true;
  EXPECT_EQ(r.Move(1, 1).Hint, Text(4611) + Text(2108) + "/" + Text(1288));
  r.in.ShowLoadValues3D = true;
  EXPECT_EQ(r.Move(1, 1).Hint, "");
}

TEST(CursorPicks3D, NodalLoadValuesAndTheDoubleClick) {
  MoveFixture f;
  f.in.view.PlotKind = PlotNodalLoads;
  f.job.NodalLoads = {std::vector<double>(6 * 3 + 1, 0.0)};
  f.job.NodalLoads[0][6 * (3 - 1) + 2] = -12.5;  // Fz of node 3
  f.plot.ScreenPoints3D.Resize(6 * 3 + 7);
  const auto tip = [&](int k, int x, int y) {
    f.plot.ScreenPoints3D.X[static_cast<std::size_t>(k)] = x;
    f.plot.ScreenPoints3D.Y[static_cast<std::size_t>(k)] = y;
  };
  tip(14, 500, 50);
  tip(17, 520, 60);  // the last component of the last node
  MoveFeedback3D fb = f.Move(501, 50);
  EXPECT_EQ(fb.Hint, "  -12.500");
  EXPECT_EQ(fb.Colour, HintColour3D::Aqua);
  EXPECT_EQ(f.hits.HitIndex3D, 14);
  fb = f.Move(520, 60);
  EXPECT_TRUE(f.hits.NodeUnderCursor);
  EXPECT_EQ(fb.Hint, "");
  // A pending double click is taken by a value that is not 0, once.
  f.flags.DoubleClickPending = true;
  EXPECT_FALSE(f.Move(520, 60).OpenValueWindow);
  EXPECT_TRUE(f.flags.DoubleClickPending);
  EXPECT_TRUE(f.Move(500, 50).OpenValueWindow);
  EXPECT_TRUE(f.hits.ValueWindowNodal3D);
  EXPECT_FALSE(f.flags.DoubleClickPending);
  // A case tab the job does not hold reads nothing.
  f.in.Tab = 4;
  EXPECT_EQ(f.Move(500, 50).Hint, "");
}

// In the beam-load plot the distributed-load tips (code b at node I, b +
// BeamCount at node J) and the point-load tips of the chosen direction
// answer with their value and its axes; a pending double click opens the
// value window on them.
TEST(CursorPicks3D, BeamLoadValuesAndTheDoubleClick) {
  ScopedLanguage english(2);
  MoveFixture f;
  f.in.view.PlotKind = PlotBeamLoads;
  f.in.Direction = 1;  // Y
  f.job.BaseCaseCount = 1;
  f.job.DistLoads3D.resize(1, 3);
  f.job.DistLoads3D.LoadY[0][1] = {2.5, -4.0};  // beam 2
  f.job.DistLoads3D.Global[0][1] = true;
  f.job.PointLoads3D.resize(1);
  f.job.PointLoadCounts3D.resize(1);
  f.job.PointLoads3D[0][1] = {TPuntBel3D{1, 2.0, 7.25, 0.0, false}};
  f.job.PointLoadCounts3D[0][1] = 1;
  f.plot.DistributedLoadTips3D.Resize(5);
  f.plot.DistributedLoadTips3D.X[1] = 400;  // beam 2 at I
  f.plot.DistributedLoadTips3D.Y[1] = 50;
  f.plot.DistributedLoadTips3D.X[3] = 450;  // beam 2 at J
  f.plot.DistributedLoadTips3D.Y[3] = 50;
  f.plot.PointLoadTips3D.Resize(2);
  f.plot.PointLoadTips3D.X[0] = 200;
  f.plot.PointLoadTips3D.Y[0] = 150;
  MoveFeedback3D fb = f.Move(401, 51);
  EXPECT_EQ(fb.Hint, "    2.500 (global)");
  EXPECT_EQ(fb.Colour, HintColour3D::Aqua);
  EXPECT_EQ(f.hits.HitIndex3D, 1);
  EXPECT_TRUE(f.hits.BeamUnderCursor3D);
  EXPECT_EQ(f.Move(450, 50).Hint, "   -4.000 (global)");
  EXPECT_EQ(f.hits.HitIndex3D, 3);
  fb = f.Move(200, 150);
  EXPECT_EQ(fb.Hint, "     7.250 (local)");
  EXPECT_FALSE(f.hits.ValueIsGlobal3D);
  // Direction Z holds nothing there: the distributed tip reads empty, the
  // point tip is not searched.
  f.in.Direction = 2;
  EXPECT_EQ(f.Move(400, 50).Hint, "");
  EXPECT_EQ(f.Move(200, 150).Hint.find("7.250"), std::string::npos);
  EXPECT_FALSE(f.hits.BeamUnderCursor3D);
  // The double click: a distributed value, then a point load.
  f.in.Direction = 1;
  f.flags.DoubleClickPending = true;
  EXPECT_TRUE(f.Move(450, 50).OpenValueWindow);
  EXPECT_FALSE(f.hits.ValueWindowNodal3D || f.hits.ValueWindowPointLoad3D);
  EXPECT_FALSE(f.flags.DoubleClickPending);
  f.flags.DoubleClickPending = true;
  EXPECT_TRUE(f.Move(200, 150).OpenValueWindow);
  EXPECT_TRUE(f.hits.ValueWindowPointLoad3D);
  EXPECT_EQ(f.hits.HitIndex3D, 0);
  // With the beam-load input on, or the per-beam window open, the values do not answer.
  f.flags.DoubleClickPending = true;
  f.in.view.PerBeamWindowOpen = true;
  EXPECT_FALSE(f.Move(450, 50).OpenValueWindow);
  EXPECT_TRUE(f.flags.DoubleClickPending);
}

// The self-weight arrows answer on the first tab only and only while the
// direction chosen is the gravity axis: w = A rho g = 0.01 x 7850 x 9.80665
// N/m = 0.770 kN/m, downwards. They come before the distributed loads.
TEST(CursorPicks3D, SelfWeightValues) {
  MoveFixture f;
  f.in.view.PlotKind = PlotBeamLoads;
  f.in.Direction = 2;  // Z, the gravity axis
  f.job.BaseCaseCount = 2;
  f.job.UnitSystem = {true, 1};
  f.job.BeamProps.PropertyRows.assign(2, PropertyRow{});
  f.job.BeamProps.PropertyRows[1][Prop3Area] = 0.01;
  f.job.BeamProps.PropertyRows[1][Prop3Density] = 7850.0;
  f.plot.SelfWeightTips3D.Resize(5);
  f.plot.SelfWeightTips3D.X[3] = 450;  // beam 2 at J, the last index
  f.plot.SelfWeightTips3D.Y[3] = 60;
  f.plot.SelfWeightTips3D.X[0] = 420;  // beam 1, no weight
  f.plot.SelfWeightTips3D.Y[0] = 60;
  f.in.Screen = ScreenCursor3D::Default;
  MoveFeedback3D fb = f.Move(451, 61);
  EXPECT_EQ(fb.Hint, "   -0.770");
  EXPECT_EQ(fb.Colour, HintColour3D::Aqua);
  EXPECT_EQ(fb.Screen, ScreenCursor3D::Cross);
  EXPECT_TRUE(f.hits.BeamUnderCursor3D);
  fb = f.Move(420, 60);
  EXPECT_TRUE(fb.HintSet);
  EXPECT_EQ(fb.Hint, "");
  // Another tab, another direction or no self weight: nothing there.
  for (int variant = 0; variant < 3; ++variant) {
    MoveFixture g = f;
    g.in.job = &g.job;
    g.in.plot = &g.plot;
    if (variant == 0) g.in.Tab = 1;
    if (variant == 1) g.in.Direction = 1;
    if (variant == 2) g.job.SelfWeight = false;
    fb = g.Move(450, 60);
    EXPECT_EQ(fb.Hint.find("0.770"), std::string::npos) << variant;
    EXPECT_FALSE(g.hits.BeamUnderCursor3D) << variant;
  }
  // A double click is not taken by the self weight.
  f.flags.DoubleClickPending = true;
  EXPECT_FALSE(f.Move(450, 60).OpenValueWindow);
  EXPECT_TRUE(f.flags.DoubleClickPending);
}

// The displacement readout: the node's place in the results' node order
// picks its values (the order is shuffled: node 2 is solved first), a
// combination sums the factored cases on free components and shows the
// last case's value on supported ones.
struct DisplacementFixture : MoveFixture {
  Results results;
  DisplacementFixture() {
    in.view.PlotKind = PlotDisplacements3D;
    in.view.Results = true;
    in.results = &results;
    job.BaseCaseCount = 2;
    job.NodeSupports.assign(4, std::array<double, 6>{});
    for (auto& row : job.NodeSupports) row.fill(1.1e28);
    job.NodeSupports[3][2] = 0.0;  // node 3 held in Z
    job.CombinationCount = 1;
    job.CombinationCases = {{1, 2}};
    job.CombinationFactors = {{1.35, 1.5}};
    job.CombinationSizes = {2};
    results.Engine3D.Renumbering.Order.NodePosition = {0, 3, 1, 2};  // node 1 third, 2 first, 3 second
    results.NodeDisplacements3D.assign(static_cast<std::size_t>(6 * 4 * 3 + 2), 0.0);
    // Case c (0-based) at place p: u = 0.001 (c + 1), v = -0.002 (c + 1), w = 0.0005 p.
    for (std::int32_t c = 0; c < 2; ++c)
      for (std::int32_t place = 1; place <= 3; ++place) {
        const std::int64_t dof = 6 * std::int64_t{place - 1};
        results.NodeDisplacements3D[static_cast<std::size_t>(NodeVectorIndexOf(c, dof))] = 0.001 * (c + 1) * place;
        results.NodeDisplacements3D[static_cast<std::size_t>(NodeVectorIndexOf(c, dof + 1))] = -0.002 * (c + 1);
        results.NodeDisplacements3D[static_cast<std::size_t>(NodeVectorIndexOf(c, dof + 2))] = 0.0005 * (c + 1);
      }
  }
  std::int64_t NodeVectorIndexOf(std::int64_t slot, std::int64_t dof) const {
    return 1 + dof + 6 * std::int64_t{job.NodeCount} * slot;
  }
};

TEST(CursorPicks3D, DisplacementReadout) {
  ScopedLanguage english(2);
  DisplacementFixture f;
  // Base case 2 at node 1, which the order solves third: u 0.006, v -0.004, w 0.001.
  f.in.Tab = 1;
  MoveFeedback3D fb = f.Move(101, 200);
  EXPECT_EQ(fb.Hint, "( 0.006000,-0.004000, 0.001000)");
  EXPECT_EQ(fb.Colour, HintColour3D::Aqua);
  EXPECT_EQ(fb.Screen, ScreenCursor3D::Cross);
  EXPECT_TRUE(f.hits.NodeUnderCursor);
  // Empty space: the plot's hint and the default cursor.
  fb = f.Move(500, 350);
  EXPECT_EQ(fb.Hint, Text(3400));
  EXPECT_EQ(fb.Screen, ScreenCursor3D::Default);
  // The combination 1.35 x case 1 + 1.5 x case 2 at node 3 (place 2):
  // u = 1.35 x 0.002 + 1.5 x 0.004 = 0.0087, v = 1.35 x -0.002 + 1.5 x -0.004
  // = -0.0087; w supported: the last case's 0.001 unfactored.
  f.in.Tab = 0;
  f.in.view.ShowBaseCases = false;
  fb = f.Move(300, 100);
  EXPECT_EQ(fb.Hint, "( 0.008700,-0.008700, 0.001000)");
  std::array<double, 3> u{};
  ASSERT_TRUE(NodeDisplacementAtCursor3D(f.job, f.results, 3, 0, true, u));
  EXPECT_NEAR(u[0], 0.0087, 1e-12);
  // Results that do not hold the case, or a node without a place, show nothing.
  EXPECT_FALSE(NodeDisplacementAtCursor3D(f.job, f.results, 1, 2, false, u));
  f.results.Engine3D.Renumbering.Order.NodePosition = {0, 0, 1, 2};
  EXPECT_FALSE(NodeDisplacementAtCursor3D(f.job, f.results, 1, 0, false, u));
  f.results.NodeDisplacements3D.resize(2);
  EXPECT_FALSE(NodeDisplacementAtCursor3D(f.job, f.results, 2, 0, false, u));
  f.in.view.ShowBaseCases = true;
  EXPECT_EQ(f.Move(300, 200).Hint, Text(3400));
}

}  // namespace
}  // namespace quorv::cursor_picks_3d_test
