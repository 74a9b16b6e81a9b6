// Supports, springs, hinges, lattice, axes and bedding lines on a frame
// whose model diagonal is 5 (nodes (0, 0, 0), (3, 0, 0), (3, 4, 0)), sizes
// worked out by hand from the fractions of the diagonal.
#include "render3d/frame_symbols_3d.h"

#include <gtest/gtest.h>

#include <set>

#include "model/localized_texts.h"
#include "render3d/plot_pass_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::frame_symbols_3d_test {
namespace {

// Supports with a value from 9e27 up draw nothing, so this constant lies clear of that bound.
// Spring constants follow another rule: the same 1.1e28 in a spring entry is still drawn.
constexpr double Free = 1.1e28;

// Only two sides are beams; the box is 3 by 4 by 0, which gives the diagonal of 5. A fraction of
// 0.012 therefore shows up as 0.06 in the expectations, 0.015 as 0.075 and 0.024 as 0.12. Changing
// a node here invalidates all these numbers.
Job Triangle() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Node(3, 4, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  return f.Build();
}

// Rows of NodeSupports are indexed by node number, so row 1 is node 1 at the origin and expected
// coordinates need no offset. The six entries are the translations X, Y, Z and then the rotations
// about X, Y, Z. The job is complete before Start, and the symbols are drawn on the context
// afterwards.
struct SupportScene : SymbolScene3D {
  explicit SupportScene(const std::array<double, 6>& node1) {
    job = Triangle();
    job.NodeSupports[1] = node1;
    Start();
    DrawSupportSymbols3D(*ctx);
  }
};

TEST(DrawSupportSymbols3D, PinnedNodeIsAFuchsiaPyramidUnderTheNode) {
  SupportScene s({0, 0, 0, Free, Free, Free});
  const auto vs = s.Of("VS");
  ASSERT_EQ(vs.size(), 8u);
  int base = 0, toNode = 0;
  for (const TSegmentCall3D& seg : vs) {
    EXPECT_EQ(seg.Colour, ColourFuchsia);
    EXPECT_EQ(seg.Colour2, ColourSilver);
    // A sloping edge must be logged with the node as its B end; one logged the other way round
    // would count in neither group, and the totals of 4 would fail. The signs of X and Y differ
    // from corner to corner, hence the absolute values: 0.012 * 5 = 0.06 sideways and 0.024 * 5 =
    // 0.12 down.
    if (Near(seg.B, {0, 0, 0})) {
      ++toNode;
      EXPECT_NEAR(std::fabs(seg.A[0]), 0.06, 1e-12);
      EXPECT_NEAR(std::fabs(seg.A[1]), 0.06, 1e-12);
      EXPECT_NEAR(seg.A[2], -0.12, 1e-12);
    } else if (std::fabs(seg.A[2] + 0.12) < 1e-12 && std::fabs(seg.B[2] + 0.12) < 1e-12) {
      ++base;
      for (const Point3D& p : {seg.A, seg.B}) {
        EXPECT_NEAR(std::fabs(p[0]), 0.06, 1e-12);
        EXPECT_NEAR(std::fabs(p[1]), 0.06, 1e-12);
      }
    }
  }
  EXPECT_EQ(base, 4);
  EXPECT_EQ(toNode, 4);
  // The whole log is no longer than the pyramid, so the three fixed translations add no symbols of
  // their own and nodes 2 and 3 stay bare.
  EXPECT_EQ(s.log.size(), 8u);
}

TEST(DrawSupportSymbols3D, FixedNodeIsABlackCube) {
  SupportScene s({0, 0, 0, 0, 0, 0});
  const auto vv = s.Of("VV");
  ASSERT_EQ(vv.size(), 12u);
  // The set compares doubles exactly. It ends with 8 entries only if the three edges meeting at a
  // corner log bit-identical coordinates, so computing a corner in different ways per edge would
  // fail here even when the picture looks right.
  std::set<std::array<double, 3>> corners;
  for (const TSegmentCall3D& seg : vv) {
    EXPECT_EQ(seg.Colour, ColourBlack);
    // An edge changes one coordinate only.
    int changed = 0;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(std::fabs(seg.A[k]), 0.06, 1e-12);
      changed += seg.A[k] != seg.B[k] ? 1 : 0;
    }
    EXPECT_EQ(changed, 1);
    corners.insert(seg.A);
    corners.insert(seg.B);
  }
  EXPECT_EQ(corners.size(), 8u);
}

TEST(DrawSupportSymbols3D, OneComponentGetsASquareAndAThickStem) {
  {
    SCOPED_TRACE("Z fixed");
    SupportScene s({Free, Free, 0, Free, Free, Free});
    const auto vz = s.Of("VZ");
    ASSERT_EQ(vz.size(), 5u);
    // The order in the log matters: the four edges of the square come first and the stem is the
    // fifth segment. The square lies 0.015 * 5 = 0.075 below the node, with a half side of 0.0075
    // * 5 = 0.0375.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(vz[k].Code, -1);
      EXPECT_EQ(vz[k].Colour, ColourMaroon);
      for (const Point3D& p : {vz[k].A, vz[k].B}) {
        EXPECT_NEAR(p[2], -0.075, 1e-12);
        EXPECT_NEAR(std::fabs(p[0]), 0.0375, 1e-12);
        EXPECT_NEAR(std::fabs(p[1]), 0.0375, 1e-12);
      }
    }
    EXPECT_EQ(vz[4].Code, 1);
    EXPECT_TRUE(Near(vz[4].A, {0, 0, -0.075})) << Str(vz[4].A);
    EXPECT_TRUE(Near(vz[4].B, {0, 0, 0}));
    // The stem is drawn 4 pixels wide, the square 1 pixel.
    EXPECT_EQ(s.recording.LineCount(ColourMaroon, 4), 1u);
    EXPECT_EQ(s.recording.LineCount(ColourMaroon, 1), 4u);
  }
  {
    SCOPED_TRACE("rotation about Y fixed");
    SupportScene s({Free, Free, Free, Free, 0, Free});
    // Tags differ only in case: a capital last letter stands for a translation, a small one for a
    // rotation, so VY and Vy are separate symbols.
    const auto vy = s.Of("Vy");
    ASSERT_EQ(vy.size(), 7u);  // four edges, two diagonals, the stem
    // Six segments have twelve end points. If the figure is centred on the axis, X and Z cancel
    // and Y adds up to 12 * -0.08625 = -1.035, where 0.08625 is 0.01725 * 5.
    Point3D sum{};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(vy[k].Colour, ColourGreen);
      EXPECT_NEAR(vy[k].A[1], -0.08625, 1e-12);
      for (int c = 0; c < 3; ++c) sum[c] += vy[k].A[c] + vy[k].B[c];
    }
    EXPECT_TRUE(Near(sum, {0, 12 * -0.08625, 0}, 1e-9)) << "centred on the axis";
    int diagonals = 0;
    // A diagonal has its midpoint at the centre of the square, while the midpoint of an edge lies
    // half a side away. This finds the two diagonals wherever they stand among the first six
    // segments; only the stem has to be last.
    for (int k = 0; k < 6; ++k) {
      const Point3D mid{0.5 * (vy[k].A[0] + vy[k].B[0]), 0.5 * (vy[k].A[1] + vy[k].B[1]),
                        0.5 * (vy[k].A[2] + vy[k].B[2])};
      if (Near(mid, {0, -0.08625, 0})) ++diagonals;
    }
    EXPECT_EQ(diagonals, 2);
    EXPECT_EQ(vy[6].Code, 1);
  }
}

// The bound is exclusive: 8.99e27 still draws the square and stem, 9e27 draws nothing. Small
// nonzero values of either sign count as fixed too, so a test for exactly 0 would lose the rows
// 0.01 and -0.02.
TEST(DrawSupportSymbols3D, FixedBelowTheFreeBoundOnly) {
  const struct {
    double value;
    std::size_t segments;
  } rows[] = {{0.01, 5}, {-0.02, 5}, {8.99e27, 5}, {9e27, 0}, {Free, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    SupportScene s({row.value, Free, Free, Free, Free, Free});
    EXPECT_EQ(s.Of("VX").size(), row.segments);
    EXPECT_EQ(s.log.size(), row.segments);
  }
}

TEST(DrawSupportSymbols3D, HiddenBeamsKeepTheirSupportsAndShortRowsAreFree) {
  SymbolScene3D s;
  s.job = Triangle();
  s.job.NodeSupports[3] = {0, 0, 0, 0, 0, 0};
  s.Start();
  s.Hide(1);
  s.Hide(2);
  DrawSupportSymbols3D(*s.ctx);
  ASSERT_EQ(s.Of("VV").size(), 12u);
  // Node 3 lies at Y = 4 and the cube reaches 0.06 to either side, so a tolerance of 0.07 accepts
  // any corner but no other node.
  EXPECT_NEAR(s.Of("VV")[0].A[1], 4.0, 0.07);

  // A job whose support rows stop before its last node: that node is free.
  SymbolScene3D t;
  t.job = Triangle();
  // Two rows are row 0 and node 1, so nodes 2 and 3 lie past the end of the array. The 12 segments
  // expected below are the cube of node 1 alone.
  t.job.NodeSupports.resize(2);
  t.job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  t.Start();
  DrawSupportSymbols3D(*t.ctx);
  EXPECT_EQ(t.log.size(), 12u);
}

TEST(DrawSpringNodeSymbols3D, EachConstantOfTheLastEntryOfANode) {
  SymbolScene3D s;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 0, 0);
  f.Node(3, 4, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Spring(1, {100, 0, 0, 0, 0, 50});
  f.Spring(2, {0, 0, 7, 0, 0, 0});
  f.Spring(2, {0, 1.1e28, 0, 0, 0, 0});  // the last entry of node 2 counts; rigid is drawn
  f.Spring(9, {1, 1, 1, 1, 1, 1});       // no such node
  s.job = f.Build();
  s.Start();
  DrawSpringNodeSymbols3D(*s.ctx);
  // Node 1 gives two lines, for 100 and 50. Node 2 gives one, since its earlier entry with the 7
  // along Z is replaced as a whole and not merged. Node 9 gives none.
  ASSERT_EQ(s.log.size(), 3u);
  const auto vx = s.Of("VX"), vz = s.Of("Vz"), vy = s.Of("VY");
  ASSERT_EQ(vx.size(), 1u);
  ASSERT_EQ(vz.size(), 1u);
  ASSERT_EQ(vy.size(), 1u);
  // A is the free end and B the node. A translation line is 0.015 * 5 = 0.075 long, a rotation
  // line twice that, 0.15, which keeps the two apart on the same axis.
  EXPECT_TRUE(Near(vx[0].A, {0.075, 0, 0}));
  EXPECT_TRUE(Near(vx[0].B, {0, 0, 0}));
  EXPECT_TRUE(Near(vz[0].A, {0, 0, 0.15}));
  EXPECT_TRUE(Near(vy[0].A, {3, 0.075, 0}));
  for (const TSegmentCall3D& seg : s.log) {
    EXPECT_EQ(seg.Colour, ColourRed);
    EXPECT_EQ(seg.Code, -1);
  }
}

TEST(DrawHingeSymbols3D, CirclesAtFiveAndNinetyFivePercentOfTheOwnBeam) {
  SymbolScene3D s;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(10, 0, 0);
  f.Node(10, 5, 0);
  f.Node(10, 5, 3);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(3, 4);
  f.Hinges(1, '3', 'V');
  f.Hinges(2, 'x', 'q');  // neither a hinge nor rigid: drawn as rigid
  f.Hinges(3, 'v', '7');
  s.job = f.Build();
  s.Start();
  s.Hide(3);  // a hidden beam keeps its hinges
  DrawHingeSymbols3D(*s.ctx);
  const auto si = s.Of("SI"), sj = s.Of("SJ");
  ASSERT_EQ(si.size(), 1u);
  ASSERT_EQ(sj.size(), 1u);
  // Code holds the beam number here, not the hinge digit: beam 1 has the digit 3, and beam 3 has
  // the digit 7. The positions follow from each beam's own length: 0.05 * 10 = 0.5 along beam 1
  // and 0.95 * 3 = 2.85 up beam 3.
  EXPECT_EQ(si[0].Code, 1);
  EXPECT_TRUE(Near(si[0].A, {0.5, 0, 0}));
  EXPECT_EQ(sj[0].Code, 3);
  EXPECT_TRUE(Near(sj[0].A, {10, 5, 2.85})) << Str(sj[0].A);
  EXPECT_EQ(si[0].Colour, ColourNavy);
  EXPECT_EQ(s.recording.Texts(Text(2586) + "(3)").size(), 1u);
  EXPECT_EQ(s.recording.Texts(Text(2586) + "(7)").size(), 1u);
  EXPECT_EQ(s.log.size(), 2u);
}

TEST(DrawHingeSymbols3D, OffsetsMoveTheCirclesOnlyWhileEccentricConnectionsAreOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    SymbolScene3D s;
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(10, 0, 0);
    f.Beam(1, 2);
    f.Hinges(1, '1', '1');
    // The beam is shifted by 1 along Z at its start and by 3 at its end. The circles lie on the
    // line between the shifted ends, at 0.95 + 0.15 = 1.1 and 0.05 + 2.85 = 2.9; with the switch
    // off, the stored offsets must have no effect.
    f.Eccentric(1, {0, 0, 1, 0, 0, 3});
    s.job = f.Build();
    s.job.EccentricConnections3D = on;
    s.Start();
    DrawHingeSymbols3D(*s.ctx);
    ASSERT_EQ(s.Of("SI").size(), 1u);
    ASSERT_EQ(s.Of("SJ").size(), 1u);
    EXPECT_NEAR(s.Of("SI")[0].A[2], on ? 0.95 * 1 + 0.05 * 3 : 0.0, 1e-12);
    EXPECT_NEAR(s.Of("SJ")[0].A[2], on ? 0.05 * 1 + 0.95 * 3 : 0.0, 1e-12);
  }
}

// The plot kind has to be set to geometry, because load, force and displacement plots leave the
// lattice out.
struct LatticeScene : SymbolScene3D {
  explicit LatticeScene(std::array<std::int32_t, 3> divisions) {
    job = Triangle();
    job.GraphicalLattice = divisions;
    state.PlotKind = PlotGeometry;
    Start();
    DrawLatticeAxesBedding3D(*ctx);
  }
};

TEST(DrawLatticeAxesBedding3D, ThreeGridsOfSilverLines) {
  LatticeScene s({10, 10, 10});
  const auto r = s.Of("R");
  // Ten intervals need 11 lines in each of the two directions of a grid, so three grids give 3 *
  // 22 = 66.
  EXPECT_EQ(r.size(), 66u);
  for (const TSegmentCall3D& seg : r) EXPECT_EQ(seg.Colour, ColourSilver);
  // The grid in the plane Z = 0 has lines at X = 0, 0.3, .., 3 from Y 4 to Y 0.
  int along = 0;
  for (const TSegmentCall3D& seg : r)
    if (seg.A[2] == 0.0 && seg.B[2] == 0.0 && seg.A[1] == 4.0 && seg.B[1] == 0.0 && seg.A[0] == seg.B[0])
      ++along;
  // The box has no height, so lines along Y from the grid across X also lie at Z = 0 and can
  // match; hence a lower limit and not an exact count.
  EXPECT_GE(along, 11);

  // A stored count of 0 is one interval: 2 + 5 lines in the Y and Z planes, 5 + 5 in X.
  LatticeScene t({0, 4, 4});
  // The sum is 7 + 7 + 10 = 24. Dividing by the stored 0 would give coordinates that are not
  // finite, which the next check would catch.
  EXPECT_EQ(t.Of("R").size(), 24u);
  EXPECT_TRUE(AllFinite(t.log));
}

TEST(DrawLatticeAxesBedding3D, LatticeOnlyInTheGeometryAndEigenmodePlots) {
  for (const std::int32_t kind : {PlotBeamLoads, PlotNodalLoads, PlotBeamForces, PlotDisplacements3D}) {
    SymbolScene3D s;
    s.job = Triangle();
    s.state.PlotKind = kind;
    s.Start();
    DrawLatticeAxesBedding3D(*s.ctx);
    EXPECT_TRUE(s.Of("R").empty()) << kind;
    EXPECT_EQ(s.Of("X").size(), 1u) << "the axes are drawn in every kind";
  }
  SymbolScene3D off;
  off.job = Triangle();
  off.settings.ShowLattice3D = false;
  off.Start();
  DrawLatticeAxesBedding3D(*off.ctx);
  EXPECT_TRUE(off.Of("R").empty());
}

// Each axis spans the box along its own direction. Its other two coordinates are the box minimum
// where that is positive and 0 otherwise, here X = 1, Y = 0 and Z = 0.5. The box is flat in Z, so
// the Z axis has zero length but is still logged.
TEST(DrawLatticeAxesBedding3D, GlobalAxesFromTheBoxMinimumWhereItIsPositive) {
  SymbolScene3D s;
  FrameBuilder3D f;
  f.Node(1, -2, 0.5);
  f.Node(4, 2, 0.5);
  f.Beam(1, 2);
  s.job = f.Build();
  s.Start();
  DrawLatticeAxesBedding3D(*s.ctx);
  const auto x = s.Of("X"), y = s.Of("Y"), z = s.Of("Z");
  ASSERT_EQ(x.size(), 1u);
  ASSERT_EQ(y.size(), 1u);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(Near(x[0].A, {1, 0, 0.5}) && Near(x[0].B, {4, 0, 0.5})) << Str(x[0].A) << Str(x[0].B);
  EXPECT_TRUE(Near(y[0].A, {1, -2, 0.5}) && Near(y[0].B, {1, 2, 0.5})) << Str(y[0].A);
  EXPECT_TRUE(Near(z[0].A, {1, 0, 0.5}) && Near(z[0].B, {1, 0, 0.5})) << Str(z[0].A);
  EXPECT_EQ(x[0].Colour, ColourRed);
}

TEST(DrawLatticeAxesBedding3D, LocalAxesOfShownBeamsOnly) {
  SymbolScene3D s;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(5, 0, 0);
  // Beam 2 is only 1e-9 long and is hidden below; beam 3 has no valid end node. Neither may add
  // axes, so one set remains, starting at the middle of beam 1 with a length of 0.025 * 5 = 0.125.
  f.Node(5, 0, -1e-9);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(2, 7);  // an end node outside the job
  s.job = f.Build();
  s.settings.PlotLocalAxes = true;
  s.Start();
  s.Hide(2);
  DrawLatticeAxesBedding3D(*s.ctx);
  const auto lx = s.Of("LX"), ly = s.Of("LY"), lz = s.Of("LZ");
  ASSERT_EQ(lx.size(), 1u);
  ASSERT_EQ(ly.size(), 1u);
  ASSERT_EQ(lz.size(), 1u);
  EXPECT_TRUE(Near(lx[0].A, {2.5, 0, 0}));
  EXPECT_TRUE(Near(lx[0].B, {2.625, 0, 0})) << Str(lx[0].B);
  EXPECT_NEAR(Length(ly[0]), 0.125, 1e-9);
  EXPECT_NEAR(Length(lz[0]), 0.125, 1e-9);
  EXPECT_NEAR(ly[0].B[0], 2.5, 1e-9) << "local y is square to the beam";
  EXPECT_EQ(lx[0].Colour, ColourRed);
  EXPECT_TRUE(AllFinite(s.log));
}

TEST(DrawLatticeAxesBedding3D, TwentySixBeddingLinesPerFoundationDirection) {
  SymbolScene3D s;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(5, 0, 0);
  f.Node(5, 3, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Foundation(1, 0, 100);  // local z only
  f.Foundation(2, 50, 50);  // hidden below
  f.Foundation(9, 50, 50);  // no such beam
  s.job = f.Build();
  s.Start();
  s.Hide(2);
  DrawLatticeAxesBedding3D(*s.ctx);
  const auto bz = s.Of("BZ");
  EXPECT_TRUE(s.Of("BY").empty());
  ASSERT_EQ(bz.size(), 26u);
  // Both beam ends carry a line, so 26 lines leave 25 intervals of 5 / 25 = 0.2. Each line is
  // centred on the beam and reaches 0.0075 of the diagonal to either side; the diagonal comes from
  // the whole box, 5 by 3, although beam 2 is hidden.
  for (std::size_t k = 0; k < 26; ++k) {
    const TSegmentCall3D& seg = bz[k];
    EXPECT_NEAR(0.5 * (seg.A[0] + seg.B[0]), 0.2 * static_cast<double>(k), 1e-9);
    EXPECT_NEAR(Length(seg), 2 * 0.0075 * std::hypot(5.0, 3.0), 1e-9);
    EXPECT_NEAR(seg.A[1], seg.B[1], 1e-12) << "along local z";
    EXPECT_EQ(seg.Colour, ColourMaroon);
  }
}

// Odd arrays as a job file or code can leave them, painted in every plot
// kind: nothing is resized or rewritten (the scene compares the job), and
// nothing non-finite reaches the drawing.
TEST(Paint3DPlot, OddArraysInEveryPlotKindLeaveTheJobAsItWas) {
  for (const std::int32_t kind : {0, 1, 2, 3, 6, 7}) {
    SCOPED_TRACE(kind);
    SymbolScene3D s;
    FrameBuilder3D f(2);
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Node(4, 3, 2);
    f.Beam(1, 2);
    f.Beam(2, 3);
    f.Hinges(1, 'x', '5');
    f.Spring(7, {1, 1, 1, 1, 1, 1});
    f.Foundation(5, 1, 1);
    f.NodalLoad(2, 3, {1, 2, 3, 4, 5, 6});
    s.job = f.Build();
    s.job.NodeSupports.resize(2);  // nodes 2 and 3 without a support row
    s.job.NodeSupports[1] = {0, 0, 0, 1.1e28, 1.1e28, 1.1e28};
    s.job.BeamHingeCodes3D.resize(1);  // beam 2 without hinge codes
    // A count of 0 and a negative one both reach the lattice code, which must not divide by them
    // or loop on them as they stand.
    s.job.GraphicalLattice = {0, -3, 2};
    s.job.CombinationCount = 1;
    s.job.CombinationSizes = {3};
    s.job.CombinationCases = {{0, 2, 9}};
    s.job.CombinationFactors = {{1.0, 2.0, 3.0}};
    s.settings.PlotLocalAxes = true;
    s.state.PlotKind = kind;
    s.view.ForceTypeWindowOpen = true;
    s.view.Window3DOpen = true;
    Render3DContext& ctx = s.Begin();
    ctx.SegmentLog = &s.log;
    PlotPassWindow3D w;
    w.Open = true;
    w.TabIndex = 7;
    Paint3DPlot(ctx, w);
    EXPECT_TRUE(AllFinite(s.log));
    // Without this check an empty log would pass the finite test above and prove nothing.
    EXPECT_FALSE(s.log.empty());
  }
}

}  // namespace
}  // namespace quorv::frame_symbols_3d_test
