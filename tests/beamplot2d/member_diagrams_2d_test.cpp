// The unity-check and stress diagrams on a recording canvas of 1000 x 600,
// on outlines made by hand: segment colours around 1.0 and the allowable
// stresses, the limit lines inside and outside the range, the hatching of
// every fifth place, the rainbow band put back, node numbers at both ends,
// and the zero range that draws nothing.
#include <gtest/gtest.h>

#include <functional>

#include "beamplot2d/diagram_scaling.h"
#include "beamplot2d/member_diagrams_2d.h"
#include "draw2d/recording_plot_target.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv::member_diagrams_2d_test {
namespace {

constexpr int N = 200;

struct DiagramRun {
  DiagramRun() : target({1000, 600}) {
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    mapping.PlotMarginX = 100;
    mapping.PlotMarginBottom = 75;
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(4, 0), f.Node(8, 0);
    f.Beam(2, 3);
    job = f.Build();
    job.BeamProps.PropertyRows[0][PropMaxTension] = 235.0;
    job.BeamProps.PropertyRows[0][PropMaxCompression] = -235.0;
  }
  // Values v(i) at the places i = 0..N of a beam of length 4.
  void Fill(const std::function<double(int)>& v) {
    outline[1] = {0.0, 0.0};
    for (int i = 0; i <= N; ++i) outline[static_cast<std::size_t>(i + 2)] = {i * 0.02, v(i)};
    outline[N + 3] = {4.0, 0.0};
    const DiagramValueRange r = ComputeDiagramExtents(mapping, outline, N);
    page.DiagramValueMax = r.Max;
    page.DiagramValueMin = r.Min;
  }
  std::vector<const PlotRecord*> Lines(TColour colour, int width, int style = PenSolid) const {
    return target.Find([&](const PlotRecord& p) {
      return p.kind == PlotRecord::Kind::Line && p.pen.Colour == colour && p.pen.Width == width &&
             p.pen.Style == style;
    });
  }

  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping mapping;
  ProgramState state;
  Settings settings;
  BeamPlotPage2D page{canvas, mapping, state, settings};
  Job job;
  DiagramOutline outline{};
  std::vector<double> above = std::vector<double>(N + 1, 0.0);
  std::vector<double> under = std::vector<double>(N + 1, 0.0);
};

TEST(UnityDiagram, RedAboveOneGreenBelowWithTheLineAtOne) {
  DiagramRun d;
  // A parabola that reaches 1.2 at midspan: above 1 between places 60 and 140.
  d.Fill([](int i) { return 1.2 * 4.0 * i * (N - i) / (N * N); });
  EXPECT_FALSE(DrawUnityCheckDiagram(d.page, d.job, 1, d.outline, N, false, true));
  std::size_t red = 0, green = 0;
  for (const PlotRecord& p : d.target.records)
    if (p.kind == PlotRecord::Kind::Line && p.pen.Width == 2 && p.pen.Style == PenSolid)
      (p.pen.Colour == ColourRed ? red : green) += 1;
  // Segments ending at places 0..200 and the closing one: 1.2 x 4t(1 - t) > 1
  // for t in (0.2959, 0.7041), places 60..140.
  EXPECT_EQ(red, 81u);
  EXPECT_EQ(red + green, static_cast<std::size_t>(N + 2));
  // The red dotted line at 1.0 across the beam, under the polyline.
  const auto one = d.Lines(ColourRed, 1, PenDot);
  ASSERT_EQ(one.size(), 1u);
  const int y1 = 600 - 75 - DeviceRound((1.0 - d.mapping.PlotYMin) * d.mapping.PlotScaleY);
  EXPECT_EQ(one[0]->p1, QPoint(100, y1));
  EXPECT_EQ(one[0]->p2.y(), y1);
  EXPECT_EQ(&d.target.records.front(), one[0]);
  // Node numbers 2 and 3 beside the ends of the base line.
  EXPECT_EQ(d.target.Texts("2").size(), 1u);
  EXPECT_EQ(d.target.Texts("3").size(), 1u);
  EXPECT_EQ(d.target.Texts(Text(1835)).size(), 1u);
}

TEST(UnityDiagram, NoLineAtOneUpToOneAndEveryFifthPlaceHatched) {
  DiagramRun d;
  d.canvas.HatchingOn = true;
  d.Fill([](int) { return 0.95; });
  DrawUnityCheckDiagram(d.page, d.job, 1, d.outline, N, false, true);
  EXPECT_TRUE(d.Lines(ColourRed, 1, PenDot).empty());
  EXPECT_TRUE(d.Lines(ColourRed, 2).empty());
  // Places 5, 10, .., 200, from the value down to the base line.
  const auto hatch = d.Lines(ColourSilver, 1);
  ASSERT_EQ(hatch.size(), 40u);
  EXPECT_EQ(hatch[0]->p1.y(), 600 - 75);
  // Without Main (an envelope) there is no hatching.
  d.target.Clear();
  DrawUnityCheckDiagram(d.page, d.job, 1, d.outline, N, false, false);
  EXPECT_TRUE(d.Lines(ColourSilver, 1).empty());
}

TEST(UnityDiagram, RainbowColoursUseTheirOwnBandsAndPutThePlotBandBack) {
  DiagramRun d;
  d.canvas.RainbowColoursOn = true;
  d.Fill([](int i) { return i < 100 ? 0.5 : 1.5; });
  DrawUnityCheckDiagram(d.page, d.job, 1, d.outline, N, false, true);
  EXPECT_EQ(d.canvas.RainbowWavelengthMin, 400);
  EXPECT_EQ(d.canvas.RainbowWavelengthMax, 730);
  // Below 1 a green or yellow, from 1 on a red: no blue in either.
  for (const PlotRecord& p : d.target.records)
    if (p.kind == PlotRecord::Kind::Line && p.pen.Width == 3) {
      EXPECT_LT((p.pen.Colour >> 16) & 0xFF, 0x40u) << std::hex << p.pen.Colour;
    }
}

TEST(UnityDiagram, AZeroRangeDrawsNothingAndLeavesItsMessage) {
  DiagramRun d;
  d.Fill([](int) { return 0.0; });
  d.mapping.PlotYMax = d.mapping.PlotYMin;  // what the measuring step never leaves
  EXPECT_TRUE(DrawUnityCheckDiagram(d.page, d.job, 1, d.outline, N, false, true));
  EXPECT_TRUE(d.target.records.empty());
  ASSERT_EQ(d.page.Notices.size(), 1u);
  EXPECT_EQ(d.page.Notices[0].TextNo, 2173);
  EXPECT_TRUE(DrawStressAboveDiagram(d.page, d.job, 1, d.outline, N, false, true, d.above,
                                     d.under));
  EXPECT_EQ(d.page.Notices.back().TextNo, 2176);
}

TEST(StressDiagram, LimitLinesOnlyInsideTheRange) {
  const struct {
    double top;  // the largest stress
    bool upperLine;
  } cases[] = {{200.0, false}, {240.0, true}, {235.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    DiagramRun d;
    d.Fill([&](int i) { return c.top * 4.0 * i * (N - i) / (N * N); });
    DrawStressUnderDiagram(d.page, d.job, 1, d.outline, N, false, true, d.above, d.under);
    const auto limits = d.Lines(ColourRed, 1, PenDot);
    // -235 lies below the range's 0 and is never drawn.
    EXPECT_EQ(limits.size(), c.upperLine ? 1u : 0u);
    if (!limits.empty()) {
      EXPECT_EQ(limits[0]->p1.x(), 600);  // the right half's base x
      const int y = 525 - DeviceRound((235.0 - d.mapping.PlotYMin) * d.mapping.PlotScaleY);
      EXPECT_EQ(limits[0]->p1.y(), y);
    }
    EXPECT_EQ(d.target.Texts(Text(2177)).size(), 1u);
  }
}

TEST(StressDiagram, SegmentsColouredByLimitsOrByTheTimberRatios) {
  DiagramRun d;
  // Above: from -100 to -300 over the beam.
  d.Fill([](int i) { return -100.0 - i; });
  DrawStressAboveDiagram(d.page, d.job, 1, d.outline, N, false, true, d.above, d.under);
  // Down to -235 green (places 0..134), beyond it red (135..200).
  EXPECT_EQ(d.Lines(ColourGreen, 2).size(), 135u);
  EXPECT_EQ(d.Lines(ColourRed, 2).size(), 66u + 1u);  // and the closing segment at 0
  // A positive limit of 0: every positive segment red, no upper limit line.
  d.target.Clear();
  d.job.BeamProps.PropertyRows[0][PropMaxTension] = 0.0;
  d.Fill([](int i) { return 1.0 + i; });
  DrawStressAboveDiagram(d.page, d.job, 1, d.outline, N, false, true, d.above, d.under);
  EXPECT_TRUE(d.Lines(ColourGreen, 2).empty());
  EXPECT_TRUE(d.Lines(ColourRed, 1, PenDot).empty());
  // Timber: the ratio of the place decides, and there are no limit lines.
  d.target.Clear();
  d.job.TimberCheckEC5 = true;
  for (int i = 0; i <= N; ++i) d.above[static_cast<std::size_t>(i)] = i < 50 ? 0.5 : 1.0;
  DrawStressAboveDiagram(d.page, d.job, 1, d.outline, N, false, true, d.above, d.under);
  EXPECT_EQ(d.Lines(ColourGreen, 2).size(), 50u);
  EXPECT_EQ(d.Lines(ColourRed, 2).size(), 151u + 1u);
}

TEST(UnityEnvelopeDiagram, MaximumOfOneIsGreenWithTheLineAtOneDrawnLast) {
  struct Row {
    double peak;
    const char* label;
    TColour colour;
    bool line;
  };
  for (const Row& r : {Row{1.0, "    1.0000", ColourGreen, true},
                       Row{1.0001, "    1.0001", ColourRed, true},
                       Row{0.9, "    0.9000", ColourGreen, false}}) {
    SCOPED_TRACE(r.label);
    DiagramRun d;
    d.settings.ScientificFormat = false;
    d.canvas.HatchingOn = true;
    d.Fill([&](int i) { return r.peak * 4.0 * i * (N - i) / (N * N); });
    EXPECT_FALSE(DrawUnityCheckEnvelopeDiagram(d.page, d.job, 1, d.outline, N, false, true));
    const auto labels = d.target.Texts(r.label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->font.Colour, r.colour);
    EXPECT_EQ(labels[0]->p1, QPoint(735, 60));
    EXPECT_EQ(d.target.Texts(Text(2174)).size(), 1u);
    const auto one = d.Lines(ColourRed, 1, PenDot);
    EXPECT_EQ(one.size(), r.line ? 1u : 0u);
    if (r.line) {
      EXPECT_EQ(one[0], &d.target.records.back()) << "the line at 1.0 comes last";
    }
    // Hatching at the places 5, 10, .., 200 only.
    EXPECT_EQ(d.Lines(ColourSilver, 1).size(), 40u);
    // No green segment: the envelope is red.
    EXPECT_TRUE(d.Lines(ColourGreen, 2).empty());
  }
}

TEST(ReinforcementEnvelopeDiagram, TwoLinesAndLabelsInAFixedPitchFont) {
  DiagramRun d;
  d.settings.ScientificFormat = false;
  d.canvas.PlotFontName = "Arial";
  TKrachtsverdeling upper(N + 1), lower(N + 1);
  for (int i = 0; i <= N; ++i) {
    upper[static_cast<std::size_t>(i)] = 500.0 * 4.0 * i * (N - i) / (N * N);
    lower[static_cast<std::size_t>(i)] = 200.0;
  }
  d.Fill([&](int i) { return upper[static_cast<std::size_t>(i)]; });
  EXPECT_FALSE(DrawReinforcementAboveDiagram(d.page, d.job, 1, upper, lower, 0.02, N, true, 200.0,
                                             500.0));
  // Line 2 and then line 1: two polylines of N + 2 segments each.
  EXPECT_EQ(d.Lines(ColourRed, 2).size(), 2u * (N + 2));
  const auto max = d.target.Texts(Text(4846) + "   500.000 [mm2]");
  ASSERT_EQ(max.size(), 1u);
  EXPECT_EQ(max[0]->font.Name, "Courier New");
  EXPECT_EQ(max[0]->p1, QPoint(525, 117));
  EXPECT_EQ(d.target.Texts(Text(4848) + "   200.000 [mm2]").size(), 1u);
  EXPECT_EQ(d.canvas.PlotFontName, "Arial");
  EXPECT_EQ(d.canvas.Font().Name, "Arial");
  // Node numbers of beam 1 (nodes 2 and 3) with Nodes on.
  EXPECT_EQ(d.target.Texts("2").size(), 1u);

  // Nothing above 1e-5 mm2: no label at all, under the right half.
  d.target.Clear();
  for (auto& v : upper) v = 1e-6;
  d.Fill([](int) { return 1e-6; });
  EXPECT_FALSE(DrawReinforcementUnderDiagram(d.page, d.job, 1, upper, upper, 0.02, N, false,
                                             1e-6, 1e-6));
  EXPECT_TRUE(d.target.Texts(Text(4847) + "     0.000 [mm2]").empty());
  EXPECT_EQ(d.target.Find([](const PlotRecord& p) {
              return p.kind == PlotRecord::Kind::Text && p.font.Name == "Courier New";
            }).size(),
            0u);
}

TEST(EnvelopeDiagrams, AZeroRangeDrawsNothingAndLeavesItsMessage) {
  DiagramRun d;
  d.Fill([](int) { return 0.5; });
  d.mapping.PlotYMax = d.mapping.PlotYMin = 0.0;
  TKrachtsverdeling line(N + 1, 0.0);
  EXPECT_TRUE(DrawUnityCheckEnvelopeDiagram(d.page, d.job, 1, d.outline, N, false, true));
  EXPECT_TRUE(DrawReinforcementAboveDiagram(d.page, d.job, 1, line, line, 0.02, N, true, 0.0, 0.0));
  EXPECT_TRUE(d.target.records.empty());
  ASSERT_EQ(d.page.Notices.size(), 2u);
  EXPECT_EQ(d.page.Notices[0].TextNo, 2173);
  EXPECT_EQ(d.page.Notices[1].TextNo, 2176);
}

TEST(StressDiagram, WithoutMainTheLineStaysRedAndUnhatched) {
  DiagramRun d;
  d.canvas.HatchingOn = true;
  d.Fill([](int i) { return -100.0 - i; });
  EXPECT_FALSE(DrawStressAboveDiagram(d.page, d.job, 1, d.outline, N, true, false, d.above, d.under));
  EXPECT_EQ(d.Lines(ColourRed, 2).size(), static_cast<std::size_t>(N + 2));
  EXPECT_TRUE(d.Lines(ColourGreen, 2).empty());
  EXPECT_TRUE(d.Lines(ColourSilver, 1).empty());
  // The lower limit -235 lies in the range: its line is drawn all the same.
  EXPECT_EQ(d.Lines(ColourRed, 1, PenDot).size(), 1u);
}

}  // namespace
}  // namespace quorv::member_diagrams_2d_test
