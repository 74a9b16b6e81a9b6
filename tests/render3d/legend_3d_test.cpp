// The colour legend of the 3D force plots and the unity colour scale.
#include "render3d/legend_3d.h"

#include <gtest/gtest.h>

#include <string>

#include "render_fixture_3d.h"

namespace quorv::legend_3d_test {
namespace {

using Kind = PlotRecord::Kind;

TEST(DrawLegend3D, EightBarsWithTheirValuesInTheirColours) {
  Scene3D scene(QSize(1000, 600));
  Render3DContext& ctx = scene.Begin();
  DrawLegend3D(ctx, false, 1000, 600, 10.0, 3.0, "Moment");
  const auto bars = scene.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Line; });
  ASSERT_EQ(bars.size(), 8u);
  // Bars are 57 pixels long. The eighth starts at 480, so the spacing is 470 / 7, about 67.1
  // pixels, and a gap of about 10 remains between neighbours.
  EXPECT_EQ(bars[0]->p1, QPoint(10, 40));
  EXPECT_EQ(bars[0]->p2, QPoint(67, 40));
  EXPECT_EQ(bars[7]->p1, QPoint(480, 40));
  EXPECT_EQ(bars[7]->p2, QPoint(537, 40));
  // The seven steps divide 10 - 3 evenly, so bar k shows 10 - k. Labels are padded to eight
  // characters, and the leading blanks are part of the text searched for.
  const char* labels[] = {"  10.000", "   9.000", "   8.000", "   7.000",
                          "   6.000", "   5.000", "   4.000", "   3.000"};
  for (int k = 0; k < 8; ++k) {
    const PlotRecord& bar = *bars[static_cast<std::size_t>(k)];
    EXPECT_EQ(bar.pen.Width, 5);
    EXPECT_EQ(bar.p1.y(), 40);
    // Colour follows the position in the legend, not the value itself: the largest value takes 1.0
    // and the smallest 0.0.
    EXPECT_EQ(bar.pen.Colour, scene.canvas.RainbowColourOf(1.0 - k / 7.0)) << k;
    const auto t = scene.recording.Texts(labels[k]);
    ASSERT_EQ(t.size(), 1u) << labels[k];
    EXPECT_EQ(t[0]->p1, QPoint(bar.p1.x(), 22));  // 22.5 to even
    EXPECT_EQ(t[0]->font.Colour, bar.pen.Colour);
    EXPECT_EQ(t[0]->font.Size, 8);
  }
  const auto title = scene.recording.Texts("LEGEND Moment");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->p1, QPoint(10, 43));
  EXPECT_EQ(title[0]->font.Colour, ColourBlack);
  EXPECT_EQ(title[0]->font.Size, 9);
  EXPECT_NE(bars[0]->pen.Colour, bars[7]->pen.Colour);
}

// Equal limits leave no range to divide into steps, so a single bar stands for the value. An empty
// title still leaves the blank after LEGEND, and scientific labels keep the width of eight
// characters.
TEST(DrawLegend3D, OneBarForOneValueAndScientificLabels) {
  Scene3D scene(QSize(1000, 600));
  Render3DContext& ctx = scene.Begin();
  DrawLegend3D(ctx, false, 1000, 600, 2.5, 2.5, "");
  EXPECT_EQ(scene.recording.Count(Kind::Line), 1u);
  EXPECT_EQ(scene.recording.Texts("   2.500").size(), 1u);
  EXPECT_EQ(scene.recording.Texts("LEGEND ").size(), 1u);
  scene.recording.Clear();
  ctx.ScientificFormat = true;
  DrawLegend3D(ctx, false, 1000, 600, 1250.0, 1250.0, "N");
  EXPECT_EQ(scene.recording.Texts(" 1.25E+3").size(), 1u);
}

// The value 1.0 itself belongs to the upper range and 0.999 already to the lower one. The limits
// are stored on the canvas, so they also affect whatever is coloured after the call.
TEST(SetUnityColourRange3D, NarrowsTheScaleAroundOne) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  SetUnityColourRange3D(ctx, 1.0);
  EXPECT_EQ(scene.canvas.RainbowWavelengthMin, 620);
  EXPECT_EQ(scene.canvas.RainbowWavelengthMax, 750);
  SetUnityColourRange3D(ctx, 0.999);
  EXPECT_EQ(scene.canvas.RainbowWavelengthMin, 495);
  EXPECT_EQ(scene.canvas.RainbowWavelengthMax, 570);
}

TEST(DrawLegend3D, UnityLegendTakesEachColourBeforeNarrowingForTheNextBar) {
  Scene3D scene(QSize(1000, 600));
  Render3DContext& ctx = scene.Begin();
  // The values fall by 1.2 / 7 per bar: 1.2, 1.029, 0.857 and so on to 0. Only the first two reach
  // 1, so the scale has to change between bars 1 and 2. Narrowing one bar late would paint bar 2
  // on the upper scale.
  DrawLegend3D(ctx, true, 1000, 600, 1.2, 0.0, "U.C.");
  const auto bars = scene.recording.Find([](const PlotRecord& r) { return r.kind == Kind::Line; });
  ASSERT_EQ(bars.size(), 8u);
  std::uint8_t r = 0, g = 0, b = 0;
  for (int k = 0; k < 8; ++k) {
    // Bars 0 and 1 on the 620..750 nm scale, bars 2 to 7 on 495..570 nm.
    const bool high = k <= 1;
    // The expected colour is computed from explicit limits, independent of what the canvas holds
    // by now. The position stays 1 - k / 7 over all eight bars and does not restart where the
    // scale changes.
    RainbowColour(r, g, b, 1.0 - k / 7.0, high ? 620 : 495, high ? 750 : 570);
    EXPECT_EQ(bars[static_cast<std::size_t>(k)]->pen.Colour, MakeRGB(r, g, b)) << k;
  }
  // The limits stay narrowed; the caller puts them back.
  EXPECT_EQ(scene.canvas.RainbowWavelengthMin, 495);
}

}  // namespace
}  // namespace quorv::legend_3d_test
