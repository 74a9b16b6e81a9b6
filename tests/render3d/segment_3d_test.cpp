// Clipping and drawing by kind of the 3D segments, on the recording canvas,
// against device points worked out by hand.
#include "render3d/segment_3d.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "model/localized_texts.h"
#include "render_fixture_3d.h"

namespace quorv::segment_3d_test {
namespace {

using Kind = PlotRecord::Kind;

// A scene of an 800 x 600 plot with nine nodes and four beams, the device
// window set and the plot copy of the beam ends made.
struct SegmentScene : Scene3D {
  SegmentScene() {
    FrameBuilder3D f;
    for (int n = 1; n <= 9; ++n) f.Node(n, 0, 0);
    for (int b = 1; b <= 4; ++b) f.Beam(b, b + 1);
    job = f.Build();
  }
  Render3DContext& Start() {
    Render3DContext& c = Begin();
    CopyModel();
    SetDeviceWindow3D(c);
    return c;
  }
  // A segment between two device points (camera coordinates with W = 1).
  void Seg(std::int32_t code, TColour colour, QPoint a, QPoint b, std::string_view kind,
           bool arrow, double value = 0.0, bool link = false, bool useColour2 = false,
           TColour colour2 = ColourOlive) {
    const TDeviceWindow3D& d = ctx->DeviceWindow3D;
    DrawSegment3D(*ctx, code, colour, colour2, (a.x() - d.ox) / d.sx, (a.y() - d.oy) / d.sy, 1.0,
                  (b.x() - d.ox) / d.sx, (b.y() - d.oy) / d.sy, 1.0, kind, arrow, useColour2, link,
                  value);
  }
  std::vector<const PlotRecord*> Lines() const {
    return recording.Find([](const PlotRecord& r) { return r.kind == Kind::Line; });
  }
  std::vector<const PlotRecord*> AllTexts() const {
    return recording.Find([](const PlotRecord& r) { return r.kind == Kind::Text; });
  }
  const PlotRecord* OnlyText(const std::string& text) const {
    const auto found = recording.Texts(text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? nullptr : found[0];
  }
  QPoint Recorded(std::int32_t index) const {
    const TScreenPoints3D& p = state.Plot3D.ScreenPoints3D;
    return {p.X[static_cast<std::size_t>(index)], p.Y[static_cast<std::size_t>(index)]};
  }
};

// ---- Clipping ----------------------------------------------------------------------

TEST(ClipSegment3D, CutsAgainstTheViewPyramid) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  std::int32_t code = 0;
  const auto lineTo = [&](double X1, double Y1, double W1, double X2, double Y2, double W2,
                          std::string_view kind = "R") {
    s.recording.Clear();
    DrawSegment3D(ctx, code, ColourBlack, ColourBlack, X1, Y1, W1, X2, Y2, W2, kind, false, false,
                  false, 0.0);
    const auto lines = s.Lines();
    return lines.size() == 1 ? std::make_pair(lines[0]->p1, lines[0]->p2)
                             : std::make_pair(QPoint(-1, -1), QPoint(-1, -1));
  };
  // End 2 moved to X = W = 10: the right edge.
  EXPECT_EQ(lineTo(0, 0, 10, 20, 0, 10), std::make_pair(QPoint(400, 330), QPoint(799, 330)));
  // Y = -W at t = 1/3: the bottom edge.
  EXPECT_EQ(lineTo(0, 0, 10, 0, -30, 10), std::make_pair(QPoint(400, 330), QPoint(400, 599)));
  double X1 = 0, Y1 = 0, W1 = 10, X2 = 0, Y2 = -30, W2 = 10;
  ASSERT_TRUE(ClipSegment3D(X1, Y1, W1, X2, Y2, W2));
  EXPECT_DOUBLE_EQ(Y2, -10.0);
  EXPECT_DOUBLE_EQ(W2, 10.0);
  // Both ends cut, the lowest bit of end 1 first.
  EXPECT_EQ(lineTo(-30, 0, 10, 30, 0, 10), std::make_pair(QPoint(1, 330), QPoint(799, 330)));
  // A coordinate beyond 1e50 counts as 0.
  EXPECT_EQ(lineTo(1e60, 0, 10, 5, 0, 10), std::make_pair(QPoint(400, 330), QPoint(600, 330)));
  // A global axis is never clipped; its far end is clamped at the device.
  const auto axis = lineTo(0, 0, 10, 1000, 0, 10, "X");
  EXPECT_EQ(axis.second, QPoint(40300 + 3990, 330));

  // Wholly left, wholly behind the eye, a kind of no letter in the table:
  // nothing drawn, nothing recorded.
  s.recording.Clear();
  code = 4;
  DrawSegment3D(ctx, code, ColourBlue, ColourBlue, -20, 0, 10, -30, 5, 10, "G3,7,", false, false,
                false, 0.0);
  DrawSegment3D(ctx, code, ColourBlue, ColourBlue, 0, 0, -10, 1, 1, -5, "G3,7,", false, false,
                false, 0.0);
  EXPECT_TRUE(s.recording.records.empty());
  EXPECT_EQ(s.Recorded(3), QPoint(0, 0));
  DrawSegment3D(ctx, code, ColourBlue, ColourBlue, 0, 0, 10, 1, 1, 10, "F", true, false, false,
                5.0);
  EXPECT_TRUE(s.recording.records.empty());
}

TEST(ClipSegment3D, DegenerateCutsDropTheSegment) {
  // The chosen plane's denominator is 0 in floating point: dropped.
  const double eps = std::numeric_limits<double>::epsilon();
  double X1 = -(1 + eps), Y1 = 0, W1 = 1, X2 = 1e20, Y2 = 0, W2 = -1e20;
  EXPECT_FALSE(ClipSegment3D(X1, Y1, W1, X2, Y2, W2));
  // A NaN reaches no pixel.
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  std::int32_t code = 0;
  DrawSegment3D(ctx, code, ColourBlack, ColourBlack, std::nan(""), 0, 1, 0, 0, 1, "R", false,
                false, false, 0.0);
  EXPECT_TRUE(s.recording.records.empty());

  // Random segments, also behind the eye: the loop ends, and what is kept
  // lies inside the pyramid.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(-50.0, 50.0);
  for (int i = 0; i < 20000; ++i) {
    double a = u(random), b = u(random), c = u(random), d = u(random), e = u(random),
           f = u(random);
    if (!ClipSegment3D(a, b, c, d, e, f)) continue;
    const double tol = 1e-9 * (1 + std::fabs(c) + std::fabs(f));
    EXPECT_LE(std::fabs(a), c + tol);
    EXPECT_LE(std::fabs(b), c + tol);
    EXPECT_LE(std::fabs(d), f + tol);
    EXPECT_LE(std::fabs(e), f + tol);
  }
}

// ---- Arrow heads, axes -------------------------------------------------------------

TEST(DrawArrowHead3D, StrokesPointBackToEndOneInEveryQuadrant) {
  struct Case {
    QPoint from, to, a, b;
  };
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  for (const Case& c : {
           Case{{100, 100}, {200, 100}, {194, 94}, {194, 106}},
           Case{{200, 100}, {100, 100}, {106, 106}, {106, 94}},
           Case{{100, 100}, {100, 200}, {106, 194}, {94, 194}},
           Case{{100, 200}, {100, 100}, {94, 106}, {106, 106}},
           Case{{100, 100}, {200, 200}, {200, 192}, {192, 200}},
       }) {
    s.recording.Clear();
    DrawArrowHead3D(ctx, false, c.from.x(), c.from.y(), c.to.x(), c.to.y());
    const auto lines = s.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->p1, c.to);
    EXPECT_EQ(lines[0]->p2, c.a) << c.from.x() << "," << c.from.y();
    EXPECT_EQ(lines[1]->p2, c.b) << c.from.x() << "," << c.from.y();
  }
  // Double: the second tip at 90 %.
  s.recording.Clear();
  DrawArrowHead3D(ctx, true, 100, 100, 200, 100);
  const auto lines = s.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]->p1, QPoint(190, 100));
  EXPECT_EQ(lines[2]->p2, QPoint(184, 94));
  // An end off the plot: no head.
  s.recording.Clear();
  DrawArrowHead3D(ctx, false, -1, 100, 200, 100);
  DrawArrowHead3D(ctx, false, 100, 100, 801, 100);
  DrawArrowHead3D(ctx, false, 100, 601, 100, 100);
  EXPECT_TRUE(s.recording.records.empty());
}

TEST(DrawGlobalAxis3D, LengthenedAxisWithUnitAndScaleMarks) {
  SegmentScene s;
  s.settings.ShowAxisDivision3D = true;
  Render3DContext& ctx = s.Start();
  ctx.NodeExtents3D = {10, 0, 0, 0, 0, 0};
  DrawGlobalAxis3D(ctx, {100, 500, 300, 500}, 'X', ColourBlack);
  const auto lines = s.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0]->p1, QPoint(100, 500));
  EXPECT_EQ(lines[0]->p2, QPoint(320, 500));
  EXPECT_EQ(lines[1]->p1, QPoint(320, 500));  // the head at the lengthened end
  const PlotRecord* label = s.OnlyText("X-axis [m]");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->p1, QPoint(326, 499));
  EXPECT_EQ(label->font.Colour, ColourRed);
  EXPECT_EQ(label->font.Size, 8);

  const auto marks = s.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Ellipse; });
  ASSERT_EQ(marks.size(), 10u);
  for (int i = 1; i <= 10; ++i) {
    const PlotRecord& m = *marks[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(m.p1, QPoint(100 + 20 * i - 2, 498));
    EXPECT_EQ(m.p2, QPoint(100 + 20 * i + 2, 502));
    EXPECT_EQ(m.pen.Colour, ColourMaroon);
    EXPECT_EQ(m.brush.Style, BrushSolid);
    EXPECT_EQ(m.brush.Colour, ColourRed);
    const PlotRecord* t = s.OnlyText((i < 10 ? "   " : "  ") + std::to_string(i) + ".000");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->p1, QPoint(100 + 20 * i, 496));
    EXPECT_EQ(t->brush.Style, BrushClear);
  }
  // The brush is given back.
  EXPECT_EQ(s.canvas.Brush().Style, BrushClear);

  // Without the division, or outside the geometry plot: the bare label.
  s.recording.Clear();
  ctx.PlotKind = PlotBeamLoads;
  DrawGlobalAxis3D(ctx, {100, 500, 300, 500}, 'Z', ColourBlack);
  EXPECT_EQ(s.recording.Texts(Text(356)).size(), 1u);
  EXPECT_EQ(s.recording.Count(Kind::Ellipse), 0u);
}

TEST(DrawLocalAxis3D, BetaOfTheCurrentBeamAboveTheZTip) {
  SegmentScene s;
  s.job.BeamProps.PropertyRows[1][Prop3Beta] = 0.5;
  Render3DContext& ctx = s.Start();
  s.ctx->CurBeam = 2;
  DrawLocalAxis3D(ctx, {100, 100, 200, 300}, 'z');
  const PlotRecord* beta = s.OnlyText("Beta= 28.65");
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->p1, QPoint(200, 291));
  EXPECT_EQ(beta->font.Colour, ColourGreen);
  const PlotRecord* letter = s.OnlyText("z");
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->p1, QPoint(204, 297));
  EXPECT_EQ(letter->font.Colour, ColourBlack);
  // Beta 0, or the y axis: no Beta text.
  s.recording.Clear();
  s.ctx->CurBeam = 1;
  DrawLocalAxis3D(ctx, {100, 100, 200, 300}, 'z');
  DrawLocalAxis3D(ctx, {100, 100, 200, 300}, 'y');
  EXPECT_EQ(s.AllTexts().size(), 2u);
}

// ---- Kinds -------------------------------------------------------------------------

TEST(DrawSegment3D, NodalLoads) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  s.Seg(12, ColourBlack, {100, 300}, {200, 300}, "KY", true, 2.5);
  auto lines = s.Lines();
  ASSERT_EQ(lines.size(), 3u);  // two head strokes, then the line
  for (const PlotRecord* l : lines) {
    EXPECT_EQ(l->pen.Colour, ColourBlue);
    EXPECT_EQ(l->pen.Width, 2);
    EXPECT_EQ(l->pen.Mode, PenModeCopy);
  }
  EXPECT_EQ(lines[2]->p1, QPoint(100, 300));
  const PlotRecord* label = s.OnlyText("FY");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.Colour, ColourRed);
  EXPECT_EQ(label->p1, QPoint(206, 304));
  EXPECT_EQ(s.Recorded(12), QPoint(200, 300));
  EXPECT_EQ(s.state.Plot3D.ScreenPoints3D.Second[12], 'Y');

  // Values on: the value in the load's colour, no label.
  s.recording.Clear();
  ctx.ShowLoadValues3D = true;
  s.Seg(12, ColourBlack, {100, 300}, {200, 300}, "KY", true, 2.5);
  const PlotRecord* value = s.OnlyText("    2.500");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->font.Colour, ColourBlue);
  EXPECT_EQ(value->p1, QPoint(205, 300));
  EXPECT_TRUE(s.recording.Texts("FY").empty());

  // A moment: purple, two heads, "Mx" in purple; no record with graphical
  // nodal-load input on.
  s.recording.Clear();
  ctx.ShowLoadValues3D = false;
  ctx.GraphicalNodalLoadInput = true;
  s.Seg(13, ColourBlack, {100, 300}, {200, 300}, "Kx", true);
  lines = s.Lines();
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(s.recording.LineCount(ColourPurple, 2), 5u);
  EXPECT_EQ(lines[2]->p1, QPoint(190, 300));
  ASSERT_NE(s.OnlyText("Mx"), nullptr);
  EXPECT_EQ(s.OnlyText("Mx")->font.Colour, ColourPurple);
  EXPECT_EQ(s.Recorded(13), QPoint(0, 0));
}

TEST(DrawSegment3D, BeamLoadValuesAndTips) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  ctx.ShowLoadValues3D = true;
  s.Seg(3, ColourBlue, {100, 300}, {100, 200}, "PX", true, 0.0);
  EXPECT_EQ(s.recording.Texts("    0.000").size(), 1u);
  EXPECT_EQ(s.state.Plot3D.PointLoadTips3D.X[3], 100);
  EXPECT_EQ(s.state.Plot3D.PointLoadTips3D.Y[3], 200);
  s.recording.Clear();
  s.Seg(5, ColourRed, {100, 300}, {100, 200}, "QXI", true, 0.0);
  EXPECT_TRUE(s.AllTexts().empty());
  EXPECT_EQ(s.state.Plot3D.DistributedLoadTips3D.First[5], 'I');
  EXPECT_EQ(s.state.Plot3D.DistributedLoadTips3D.Y[5], 200);
  EXPECT_EQ(s.state.Plot3D.ScreenPoints3D.Second[5], 'X');
  // The arbitrary load "CN" has no head: one line.
  s.recording.Clear();
  s.Seg(6, ColourRed, {100, 300}, {100, 200}, "CN", true, 1.0);
  EXPECT_EQ(s.Lines().size(), 1u);
  EXPECT_EQ(s.recording.Texts("    1.000").size(), 1u);
  // Scientific values.
  s.recording.Clear();
  ctx.ScientificFormat = true;
  s.Seg(7, ColourGray, {100, 300}, {100, 200}, "WZJ", true, -1250.0);
  EXPECT_EQ(s.recording.Texts("-1.25E+03").size(), 1u);
  EXPECT_EQ(s.state.Plot3D.SelfWeightTips3D.First[7], 'J');
}

TEST(DrawSegment3D, FrameBeamRecordsNumbersAndPens) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  ctx.PlotEnds3D[3] = 3;
  ctx.PlotEnds3D[4] = -7;
  s.Seg(4, ColourBlue, {100, 300}, {300, 400}, "G3,7,", true);
  EXPECT_EQ(s.Recorded(3), QPoint(100, 300));
  EXPECT_EQ(s.Recorded(7), QPoint(300, 400));
  const PlotRecord* number = s.OnlyText("(2)");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->font.Colour, ColourFuchsia);
  EXPECT_EQ(number->p1, QPoint(200, 350));
  ASSERT_NE(s.OnlyText("3"), nullptr);
  EXPECT_EQ(s.OnlyText("3")->font.Colour, ColourBlue);
  EXPECT_EQ(s.OnlyText("7")->p1, QPoint(300, 400));
  const auto lines = s.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.Width, 2);
  EXPECT_EQ(lines[0]->pen.Colour, ColourBlue);
  const auto circles = s.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Ellipse; });
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->p2 - circles[0]->p1, QPoint(4, 4));

  // The marked beam (0-based 1 = beam 2) in red, width 3.
  s.recording.Clear();
  s.state.Plot3D.MarkBeamOn3D = true;
  s.state.Plot3D.MarkedBeam3D = 1;
  s.Seg(4, ColourBlue, {100, 300}, {300, 400}, "G3,7,", true);
  EXPECT_EQ(s.recording.LineCount(ColourRed, 3), 1u);
  // A link is never the marked beam and has no numbers.
  s.recording.Clear();
  s.Seg(4, ColourGreen, {100, 300}, {300, 400}, "G3,7,", false, 0.0, true);
  EXPECT_EQ(s.recording.LineCount(ColourGreen, 3), 1u);
  EXPECT_TRUE(s.AllTexts().empty());

  // The result style: dotted.
  s.recording.Clear();
  ctx.PlotKind = PlotBeamForces;
  s.Seg(2, ColourBlue, {100, 300}, {300, 400}, "G1,2,", true);
  EXPECT_EQ(s.Lines()[0]->pen.Style, PenDot);

  // The temperature pen: solid, width 2.
  s.recording.Clear();
  ctx.TemperaturePen3D = true;
  s.Seg(2, ColourBlue, {100, 300}, {300, 400}, "G1,2,", true);
  EXPECT_EQ(s.Lines()[0]->pen.Style, PenSolid);
  EXPECT_EQ(s.Lines()[0]->pen.Width, 2);
  ctx.TemperaturePen3D = false;

  // The record-only pass records and draws nothing; text that does not name
  // nodes, or nodes beyond the count, records nothing.
  s.recording.Clear();
  ctx.RecordOnlyPass3D = true;
  s.Seg(6, ColourBlue, {110, 310}, {320, 420}, "G3,4,", true);
  EXPECT_TRUE(s.recording.records.empty());
  EXPECT_EQ(s.Recorded(4), QPoint(320, 420));
  s.Seg(6, ColourBlue, {1, 1}, {2, 2}, "G3,x,", true);
  s.Seg(6, ColourBlue, {1, 1}, {2, 2}, "G3,99,", true);
  s.Seg(60, ColourBlue, {1, 1}, {2, 2}, "G3,4,", true);  // beam 30 does not exist
  EXPECT_EQ(s.Recorded(3), QPoint(110, 310));
  // With results shown, started and the chooser closed the ends are not recorded.
  ctx.ResultsShown3D = true;
  s.state.Plot3D.PlotStarted3D = true;
  s.Seg(6, ColourBlue, {5, 5}, {6, 6}, "G3,4,", true);
  EXPECT_EQ(s.Recorded(3), QPoint(110, 310));
}

TEST(DrawSegment3D, FrameBeamLeavingThePictureMarksOnlyItsVisibleNode) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  ctx.PlotEnds3D[3] = 3;
  ctx.PlotEnds3D[4] = -7;
  std::int32_t code = 4;
  const auto circles = [&] {
    return s.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Ellipse; });
  };
  // End 2 lies beyond the right edge: the line ends on the edge at (799, 330),
  // where there is no node.
  DrawSegment3D(ctx, code, ColourBlue, ColourBlue, 0, 0, 10, 20, 0, 10, "G3,7,", true, false,
                false, 0.0);
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_EQ(s.Lines()[0]->p2, QPoint(799, 330));
  ASSERT_EQ(circles().size(), 1u);
  EXPECT_EQ(circles()[0]->p1, QPoint(398, 328));
  EXPECT_EQ(s.OnlyText("3")->p1, QPoint(400, 330));
  EXPECT_TRUE(s.recording.Texts("7").empty());
  ASSERT_NE(s.OnlyText("(2)"), nullptr);  // in the middle of the visible part
  EXPECT_EQ(s.OnlyText("(2)")->p1, QPoint(600, 330));
  // The ends are still recorded where the line ends: the beam is picked on
  // the part that is seen.
  EXPECT_EQ(s.Recorded(3), QPoint(400, 330));
  EXPECT_EQ(s.Recorded(7), QPoint(799, 330));

  // End 1 beyond the left edge, end 2 seen.
  s.recording.Clear();
  DrawSegment3D(ctx, code, ColourBlue, ColourBlue, -20, 0, 10, 0, 0, 10, "G3,7,", true, false,
                false, 0.0);
  ASSERT_EQ(circles().size(), 1u);
  EXPECT_EQ(circles()[0]->p1, QPoint(398, 328));
  EXPECT_TRUE(s.recording.Texts("3").empty());
  EXPECT_EQ(s.OnlyText("7")->p1, QPoint(400, 330));
}

TEST(DrawSegment3D, DirectionArrowAtTheMiddle) {
  SegmentScene s;
  s.settings.ShowLocalAxisDirection = true;
  Render3DContext& ctx = s.Start();
  s.Seg(2, ColourBlue, {100, 300}, {300, 300}, "G1,2,", true);
  const auto green = s.recording.Find(
      [](const PlotRecord& r) { return r.kind == Kind::Line && r.pen.Colour == ColourGreen; });
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[0]->p1, QPoint(200, 300));
  EXPECT_EQ(green[0]->p2, QPoint(194, 294));
  // Not for a link, not in the force plot.
  s.recording.Clear();
  ctx.PlotKind = PlotBeamForces;
  s.Seg(2, ColourBlue, {100, 300}, {300, 300}, "G1,2,", true);
  EXPECT_EQ(s.recording.LineCount(ColourGreen), 0u);
}

TEST(DrawSegment3D, HingesSpringsDisplacementsAndDiagrams) {
  SegmentScene s;
  s.job.BeamHingeCodes3D[0] = {'3', '7'};
  s.job.BeamHingeCodes3D[1] = {'V', '9'};
  Render3DContext& ctx = s.Start();
  s.Seg(1, ColourNavy, {100, 300}, {300, 300}, "SI", true);
  s.Seg(1, ColourNavy, {400, 300}, {500, 300}, "SJ", true);
  const PlotRecord* hi = s.OnlyText("H(3)");
  const PlotRecord* hj = s.OnlyText("H(7)");
  ASSERT_TRUE(hi != nullptr && hj != nullptr);
  EXPECT_EQ(hi->p1, QPoint(102, 302));  // rnd(2) and rnd(1.5)
  EXPECT_EQ(hj->p1, QPoint(402, 302));
  EXPECT_TRUE(s.Lines().empty());
  s.Seg(2, ColourNavy, {100, 300}, {300, 300}, "SJ", true);
  EXPECT_EQ(s.recording.Texts("H()").size(), 1u);

  struct Spring {
    const char* kind;
    std::int32_t code;
    int width;
  };
  for (const Spring& c : {Spring{"VX", 1, 4}, Spring{"VX", -1, 1}, Spring{"Vz", 1, 4},
                          Spring{"VS", 1, 1}, Spring{"VV", 1, 1}}) {
    s.recording.Clear();
    s.Seg(c.code, ColourRed, {100, 300}, {300, 300}, c.kind, false);
    ASSERT_EQ(s.Lines().size(), 1u);
    EXPECT_EQ(s.Lines()[0]->pen.Width, c.width) << c.kind << c.code;
  }

  // Displacement lines: width 2, or thin copy-mode lines while animating.
  s.recording.Clear();
  s.Seg(1, ColourRed, {100, 300}, {300, 300}, "AA", false);
  EXPECT_EQ(s.recording.LineCount(ColourRed, 2), 1u);
  s.recording.Clear();
  ctx.AnimateEigenmodes = true;
  ctx.StaticCalculation3D = false;
  s.Seg(1, ColourRed, {100, 300}, {300, 300}, "AA", false);
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_EQ(s.Lines()[0]->pen.Width, 1);
  EXPECT_EQ(s.Lines()[0]->pen.Style, PenSolid);
  EXPECT_EQ(s.Lines()[0]->pen.Mode, PenModeCopy);
  s.recording.Clear();
  s.Seg(8, ColourRed, {100, 300}, {300, 250}, "AP", false);
  EXPECT_EQ(s.Lines()[0]->pen.Style, PenDot);
  EXPECT_EQ(s.Recorded(8), QPoint(300, 250));

  // Diagrams: the end letter and the position for the values at the cursor;
  // with rainbow colours and no hatching the line in Colour2, width 3.
  s.recording.Clear();
  ctx.ShowValuesAtCursor = true;
  ctx.RainbowColoursOn = true;
  ctx.HatchingOn = false;
  s.Seg(9, ColourBlue, {100, 300}, {300, 250}, "MYJ", true, 0.0, false, false, ColourTeal);
  EXPECT_EQ(s.state.Plot3D.ScreenPoints3D.First[9], 'J');
  EXPECT_EQ(s.Recorded(9), QPoint(300, 250));
  EXPECT_EQ(s.Lines().size(), 5u);  // a double head and the line
  EXPECT_EQ(s.recording.LineCount(ColourTeal, 3), 1u);
  // A reinforcement line "wB" is red; its value gets a black cross.
  s.recording.Clear();
  ctx.ShowLoadValues3D = true;
  ctx.RainbowColoursOn = false;
  s.Seg(10, ColourBlue, {100, 300}, {300, 250}, "wBI", false, 3.0);
  const PlotRecord* v = s.OnlyText("    3.000");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->font.Colour, ColourRed);
  EXPECT_EQ(s.recording.LineCount(ColourBlack, 2), 2u);  // the cross
}

TEST(DrawSegment3D, PlainLineKinds) {
  struct Case {
    const char* kind;
    bool dotted;  // SectionLinesDotted
    TColour colour;
    int style;
    int width;
    std::size_t lines;
  };
  for (const Case& c : {Case{"R", false, ColourSilver, PenSolid, 1, 1},
                        Case{"E", false, ColourMaroon, PenSolid, 1, 1},
                        Case{"H", true, ColourOlive, PenDot, 1, 1},
                        Case{"H", false, ColourOlive, PenSolid, 1, 1},
                        Case{"a", false, ColourFuchsia, PenDash, 7, 1},  // the pen in force
                        Case{"BY", false, ColourBlack, PenSolid, 1, 1},
                        Case{"LX", false, ColourBlack, PenSolid, 1, 3}}) {
    SegmentScene s;
    Render3DContext& ctx = s.Start();
    ctx.SectionLinesDotted = c.dotted;
    s.canvas.SetPlotPen(ColourFuchsia, PenDash, PenModeCopy, 7);
    const TColour given = c.kind[0] == 'a' || c.kind[0] == 'B' || c.kind[0] == 'L' ? ColourRed
                                                                                    : c.colour;
    s.Seg(-1, given, {100, 300}, {300, 300}, c.kind, true);
    const auto lines = s.Lines();
    ASSERT_EQ(lines.size(), c.lines) << c.kind;
    EXPECT_EQ(lines[0]->pen.Colour, c.colour) << c.kind;
    EXPECT_EQ(lines[0]->pen.Style, c.style) << c.kind;
    EXPECT_EQ(lines[0]->pen.Width, c.width) << c.kind;
  }
}

// ---- Nodes ------------------------------------------------------------------------

TEST(DrawNode3D, DrawsAndRecordsANodeOrALatticePoint) {
  SegmentScene s;
  Render3DContext& ctx = s.Start();
  TData3Dplot& p = s.state.Plot3D;
  p.EyePoint3D = {0, 0, 10};
  p.ViewPoint3D = {0, 0, 0};
  p.UpVector3D = {0, 1, 0};
  p.EyeAngleUsed3D = std::numbers::pi / 2;
  SetupCamera3D(ctx);
  DrawNode3D(ctx, {1, 2, 0}, 7, false);
  EXPECT_EQ(s.Recorded(7), QPoint(440, 276));
  const auto circle = s.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Ellipse; });
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0]->p1, QPoint(438, 274));
  EXPECT_EQ(circle[0]->pen.Colour, ColourRed);
  const PlotRecord* number = s.OnlyText("7");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->font.Size, 7);
  EXPECT_FALSE(number->font.Bold);

  // Highlighted: twice the circle, a bold number in the full size.
  s.recording.Clear();
  DrawNode3D(ctx, {1, 2, 0}, 8, true);
  const auto big = s.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Ellipse; });
  EXPECT_EQ(big[0]->p2 - big[0]->p1, QPoint(8, 8));
  EXPECT_TRUE(s.OnlyText("8")->font.Bold);
  EXPECT_EQ(s.OnlyText("8")->font.Size, 10);

  // With a lattice plane: gray, no number, into the lattice records; no
  // circle in the copy mode; an index outside the table is skipped.
  s.recording.Clear();
  p.LatticePlaneActive = true;
  p.LatticeScreenPoints3D.Resize(8);
  DrawNode3D(ctx, {1, 2, 0}, 7, false);
  EXPECT_EQ(p.LatticeScreenPoints3D.X[7], 440);
  EXPECT_EQ(s.recording.records.size(), 1u);
  EXPECT_EQ(s.recording.records[0].pen.Colour, ColourGray);
  // A free node drawn over the lattice stays among the nodes, where a click
  // snaps to it, and leaves the lattice point of its number where it was.
  p.ScreenPoints3D.X[7] = p.ScreenPoints3D.Y[7] = 0;
  p.LatticeScreenPoints3D.X[7] = 0;
  DrawNode3D(ctx, {1, 2, 0}, 7, true);
  EXPECT_EQ(s.Recorded(7), QPoint(440, 276));
  EXPECT_EQ(p.LatticeScreenPoints3D.X[7], 0);
  p.LatticeCopyMode = true;
  s.recording.Clear();
  DrawNode3D(ctx, {1, 2, 0}, 9, false);
  DrawNode3D(ctx, {1, 2, 0}, -1, false);
  EXPECT_TRUE(s.recording.records.empty());
}

// ---- Beams --------------------------------------------------------------------------

TEST(Draw3DBeam, EccentricEndsAndLinks) {
  SegmentScene s;
  s.job.EccentricConnections3D = true;
  s.job.BeamEccentricities[1] = {0, 0, 0, 0, 1, 0};  // beam 2: only J
  s.job.BeamEccentricities[2] = {0, -1, 0, 0, 1, 0};  // beam 3: both
  Render3DContext& ctx = s.Start();
  TData3Dplot& p = s.state.Plot3D;
  p.EyePoint3D = {0, 0, 10};
  p.UpVector3D = {0, 1, 0};
  p.EyeAngleUsed3D = std::numbers::pi / 2;
  SetupCamera3D(ctx);
  const auto device = [&](const Point3D& pt) {
    int x = 0, y = 0;
    ProjectPoint3D(ctx, pt, x, y);
    return QPoint(x, y);
  };
  const Point3D I{1, 0, 0}, J{3, 2, 0};
  struct Case {
    std::int32_t code;
    bool withBeam;
    std::size_t lines;
    Point3D end;  // the beam's drawn end J
  };
  for (const Case& c : {Case{4, true, 2, {3, 3, 0}}, Case{-4, true, 2, {3, 3, 0}},
                        Case{6, true, 3, {3, 3, 0}}, Case{2, true, 1, J}, Case{4, false, 1, J}}) {
    s.recording.Clear();
    std::int32_t code = c.code;
    Draw3DBeam(ctx, I, J, code, ColourBlue, ColourBlue, "R", true, false, c.withBeam, true, 0.0);
    const auto lines = s.Lines();
    ASSERT_EQ(lines.size(), c.lines) << c.code;
    EXPECT_EQ(lines[0]->pen.Colour, ColourBlue);
    EXPECT_EQ(lines[0]->p2, device(c.end));
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k]->pen.Colour, ColourGreen);
    if (c.lines == 2) {
      EXPECT_EQ(lines[1]->p1, device(J));
      EXPECT_EQ(lines[1]->p2, device({3, 3, 0}));
    }
    if (c.lines == 3) {
      EXPECT_EQ(lines[0]->p1, device({1, -1, 0}));
      EXPECT_EQ(lines[1]->p1, device(I));
    }
  }
  // Without eccentric connections the offsets are ignored.
  Scene3D plain;
  plain.job = s.job;
  plain.job.EccentricConnections3D = false;
  plain.Begin();
  SetDeviceWindow3D(*plain.ctx);
  plain.state.Plot3D = s.state.Plot3D;
  SetupCamera3D(*plain.ctx);
  std::int32_t code = 6;
  Draw3DBeam(*plain.ctx, I, J, code, ColourBlue, ColourBlue, "R", true, false, true, true, 0.0);
  EXPECT_EQ(plain.recording.Count(Kind::Line), 1u);
}

}  // namespace
}  // namespace quorv::segment_3d_test
