// The outline, the measuring and the band every envelope diagram shares,
// on outlines made by hand.
#include "diagrams/envelope_band.h"

#include <gtest/gtest.h>

#include "draw2d/recording_plot_target.h"

namespace quorv::envelope_band_test {
namespace {

constexpr int n = 200;
constexpr double step = 0.02;

TEST(EnvelopeBand, MeasuringAndTheClosingPoint) {
  DiagramOutline o{};
  PlotMapping m;
  EnvelopeExtremes e;
  const TKrachtsverdeling zero(201, 0.0);
  FillEnvelopeOutline(o, zero, step, n);
  MeasureEnvelopeOutline2D(m, e, o, n, true);
  EXPECT_EQ(m.PlotYMin, 0.0);
  EXPECT_EQ(m.PlotYMax, 0.0001);
  EXPECT_EQ(e.ValueMax, 0.0);
  // The 3D measuring counts no zeros: the extremes keep their start values
  // and the closing point stays on the axis.
  EnvelopeExtremes e3;
  MeasureEnvelopeOutline3D(m, e3, o, n, true);
  EXPECT_EQ(e3.ValueMax, -1e35);
  EXPECT_EQ(e3.ShownMax(), 0.0);  // what a page prints then
  SetEnvelopeClosingPoint(o, n, e3);
  EXPECT_EQ(o[n + 3].Y, 0.0);

  // Maximum 10 and minimum -4: the closing point 1 % of 14 beyond the axis,
  // opposite the last value.
  TKrachtsverdeling hi(201, 10.0), lo(201, -4.0);
  FillEnvelopeOutline(o, hi, step, n);
  MeasureEnvelopeOutline2D(m, e, o, n, true);
  ReplaceEnvelopeValues(o, lo, n);
  MeasureEnvelopeOutline2D(m, e, o, n, false);
  EXPECT_EQ(e.ValueMax, 10.0);
  EXPECT_EQ(e.ValueMin, -4.0);
  SetEnvelopeClosingPoint(o, n, e);
  EXPECT_DOUBLE_EQ(o[n + 3].Y, 0.14);  // last value -4
  ReplaceEnvelopeValues(o, hi, n);
  SetEnvelopeClosingPoint(o, n, e);
  EXPECT_DOUBLE_EQ(o[n + 3].Y, -0.14);  // last value 10
  // 3D: a line 0 at its ends prints its smallest non-zero value.
  TKrachtsverdeling sag(201, 0.0);
  for (int i = 1; i < 200; ++i) sag[static_cast<std::size_t>(i)] = -0.01 * i * (200 - i);
  FillEnvelopeOutline(o, sag, step, n);
  MeasureEnvelopeOutline3D(m, e3, o, n, true);
  EXPECT_DOUBLE_EQ(e3.ValueMax, -1.99);
  EXPECT_DOUBLE_EQ(e3.ValueMin, -100.0);
}

TEST(EnvelopeBand, PanelsAndStrokes) {
  PlotMapping m;
  m.PlotMarginX = 90, m.PlotMarginBottom = 54;
  m.PlotXMin = 0.0, m.PlotXMax = 4.0, m.PlotYMin = -4.0, m.PlotYMax = 10.0;
  struct Row {
    int type, x, y;
    double scaleY;
  };
  for (const Row& r : {Row{1, 590, 246, (300 - 108) / 14.0}, Row{2, 90, 546, (300 - 108) / 14.0},
                       Row{3, 590, 546, (300 - 108) / 14.0}, Row{4, 90, 546, (360 - 108) / 14.0},
                       Row{5, 590, 546, (360 - 108) / 14.0}, Row{6, 90, 546, (480 - 108) / 14.0}}) {
    int x = 0, y = 0;
    EnvelopePanelScales(m, 1000, 600, r.type, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(r.x, r.y)) << r.type;
    EXPECT_DOUBLE_EQ(m.PlotScaleY, r.scaleY) << r.type;
    EXPECT_DOUBLE_EQ(m.PlotScaleX, (r.type == 6 ? 1000 - 180 : 500 - 180) / 4.0) << r.type;
  }

  RecordingPlotTarget target({1000, 600});
  PlotCanvas c;
  c.ImageMain = &target;
  c.BeginPlotCanvas();
  const TKrachtsverdeling hi(201, 10.0), lo(201, -4.0);
  DrawEnvelopeBand(c, m, 2, hi, lo, step, n);
  const auto strokes = target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Line && p.pen.Colour == MakeRGB(255, 255, 0) &&
           p.pen.Width == 4;
  });
  ASSERT_EQ(strokes.size(), 201u);
  // From the minimum at the base line (the lowest extent) to the maximum.
  EXPECT_EQ(strokes[0]->p1, QPoint(90, 546));
  EXPECT_EQ(strokes[0]->p2, QPoint(90, 546 - 192));
  EXPECT_EQ(strokes[200]->p1.x(), 90 + 320);
}

TEST(EnvelopeBand, TheSequenceOfADiagram) {
  PlotMapping m;
  RecordingPlotTarget target({1000, 600});
  PlotCanvas c;
  c.ImageMain = &target;
  c.BeginPlotCanvas();
  DiagramOutline o{};
  EnvelopeExtremes e;
  const TKrachtsverdeling hi(201, 10.0), lo(201, -4.0);
  std::vector<std::pair<bool, double>> passes;  // line drawn, its closing Y
  const auto draw = [&](bool maximum) { passes.emplace_back(maximum, o[n + 3].Y); };
  DrawEnvelopeDiagram(c, m, e, o, hi, lo, step, n, {}, draw);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_FALSE(passes[0].first);
  EXPECT_DOUBLE_EQ(passes[0].second, 0.14);
  EXPECT_TRUE(passes[1].first);
  EXPECT_DOUBLE_EQ(passes[1].second, -0.14);
  EXPECT_EQ(m.PlotYMin, -4.0);
  EXPECT_EQ(target.LineCount(MakeRGB(255, 255, 0), 4), 201u);
  // A minimum left out: no band, only the maximum's line.
  passes.clear();
  target.Clear();
  EnvelopeDiagramSteps steps;
  steps.MinimumShown = false;
  DrawEnvelopeDiagram(c, m, e, o, hi, lo, step, n, steps, draw);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_TRUE(passes[0].first);
  EXPECT_EQ(target.LineCount(MakeRGB(255, 255, 0), 4), 0u);
}

}  // namespace
}  // namespace quorv::envelope_band_test
