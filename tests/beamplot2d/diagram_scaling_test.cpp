// Display rounding, the extents of a diagram outline and the mapping of an
// outline into its panel of the per-beam page.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beamplot2d/diagram_scaling.h"

namespace quorv::diagram_scaling_test {
namespace {

TEST(RoundForDisplay, RoundsAwayFromZeroAtTheDecimalOfItsMagnitude) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double in, out;
  } cases[] = {{2.3, 3},       {-2.3, -3},       {2.0, 2},        {0.25, 0.3},
               {0.004, 0.004}, {0.0041, 0.005},  {0.012, 0.02},   {7.3, 8},
               {-0.56, -0.6},  {2.005, 2},       {123456.2, 123457}, {0.0, 0.0},
               {nan, 1e50},    {-1e51, 1e50},    {1e50, 1e50},    {1.1e28, 1.1e28},
               {9.3e18, 9.3e18}, {-9.3e18, -9.3e18}};
  for (const auto& c : cases) {
    double v = c.in;
    RoundForDisplay(v);
    EXPECT_DOUBLE_EQ(v, c.out) << c.in;
  }
}

// Slot 0 stays unused, slot 1 starts on the base line, the values fill slots 2 to n + 2 and slot n
// + 3 returns to the base line. Five values give n = 4, with the closing point in slot 7. The n
// passed on to ComputeDiagramExtents is the number of intervals, one less than the number of
// values.
DiagramOutline Outline(const std::vector<double>& values, double step) {
  DiagramOutline o{};
  const int n = static_cast<int>(values.size()) - 1;
  o[1] = {0.0, 0.0};
  for (int i = 0; i <= n; ++i) o[static_cast<std::size_t>(i + 2)] = {i * step, values[i]};
  o[static_cast<std::size_t>(n + 3)] = {n * step, 0.0};
  return o;
}

// The mapping gets a height of 0.0001 to divide by, while the returned extremes stay the true
// zeros.
TEST(ComputeDiagramExtents, AllZeroValuesGiveAThinRangeAndZeroExtremes) {
  PlotMapping m;
  const DiagramValueRange r = ComputeDiagramExtents(m, Outline({0, 0, 0, 0, 0}, 1.0), 4);
  EXPECT_DOUBLE_EQ(m.PlotYMin, 0.0);
  EXPECT_DOUBLE_EQ(m.PlotYMax, 0.0001);
  EXPECT_DOUBLE_EQ(r.Max, 0.0);
  EXPECT_DOUBLE_EQ(r.Min, 0.0);
  EXPECT_DOUBLE_EQ(m.PlotXMin, 0.0);
  EXPECT_DOUBLE_EQ(m.PlotXMax, 4.0);
}

TEST(ComputeDiagramExtents, TheBaseLineHoldsZeroInTheRangeButNotInTheExtremes) {
  PlotMapping m;
  const DiagramValueRange r = ComputeDiagramExtents(m, Outline({2.3, 5.0, 7.3}, 0.5), 2);
  EXPECT_DOUBLE_EQ(m.PlotYMin, 0.0);
  EXPECT_DOUBLE_EQ(m.PlotYMax, 8.0);  // rounded for display
  EXPECT_DOUBLE_EQ(r.Min, 2.3);
  EXPECT_DOUBLE_EQ(r.Max, 7.3);
  // Negative values: the range runs up to the base line.
  const DiagramValueRange n = ComputeDiagramExtents(m, Outline({-1.2, -0.56}, 1.0), 1);
  // -1.2 rounds away from zero to -2; the returned extremes keep their unrounded values.
  EXPECT_DOUBLE_EQ(m.PlotYMin, -2.0);
  EXPECT_DOUBLE_EQ(m.PlotYMax, 0.0);
  EXPECT_DOUBLE_EQ(n.Max, -0.56);
}

TEST(ComputeDiagramExtents, ANotANumberValueKeepsTheExtentsFinite) {
  PlotMapping m;
  ComputeDiagramExtents(m, Outline({1.0, std::numeric_limits<double>::quiet_NaN(), 2.0}, 1.0), 2);
  EXPECT_TRUE(std::isfinite(m.PlotYMax));
  EXPECT_TRUE(std::isfinite(m.PlotYMin));
}

TEST(MapDiagramPanel2D, PanelsOfAThousandBySixHundredPage) {
  PlotMapping m;
  m.PlotMarginX = 90;
  m.PlotMarginBottom = 54;
  m.PlotXMin = 0.0, m.PlotXMax = 4.0, m.PlotYMin = -14.0, m.PlotYMax = 7.0;
  const QPoint moment =
      MapDiagramPanel2D(m, 1000, 600, DiagramPanel2D::UpperRight, DiagramScaleRule2D::Force);
  // The base point is the panel's lower left corner inside the margins: x = 500 + 90, y = 300 -
  // 54. A half page less both margins leaves 300 - 2 x 54 = 192 for the value range of 21 and 500
  // - 2 x 90 = 320 for the length of 4.
  EXPECT_EQ(moment, QPoint(590, 246));
  EXPECT_DOUBLE_EQ(m.PlotScaleY, 192.0 / 21.0);
  EXPECT_DOUBLE_EQ(m.PlotScaleX, 320.0 / 4.0);
  EXPECT_EQ(MapDiagramPanel2D(m, 1000, 600, DiagramPanel2D::LowerLeft, DiagramScaleRule2D::Force),
            QPoint(90, 546));
  EXPECT_EQ(MapDiagramPanel2D(m, 1000, 600, DiagramPanel2D::LowerRight,
                              DiagramScaleRule2D::Reinforcement),
            QPoint(590, 546));
  // The reinforcement rule keeps the base point but stretches the same range over 273 instead of
  // 192.
  EXPECT_DOUBLE_EQ(m.PlotScaleY, (300.0 - 27.0) / 21.0);
  // Larger values lie higher on the page.
  EXPECT_EQ(DiagramDevicePoint(m, moment, 0.0, -14.0), moment);
  EXPECT_LT(DiagramDevicePoint(m, moment, 0.0, 7.0).y(), moment.y());
}

TEST(MapDiagramPanel2D, DegenerateExtentsGiveFiniteScales) {
  PlotMapping m;
  m.PlotXMin = m.PlotXMax = 3.0;
  m.PlotYMin = m.PlotYMax = 0.0;
  MapDiagramPanel2D(m, 1000, 600, DiagramPanel2D::UpperRight, DiagramScaleRule2D::Force);
  // A zero length falls back to scale 1, and a zero height is spread to 1e-20 on either side, so
  // neither scale divides by zero.
  EXPECT_DOUBLE_EQ(m.PlotScaleX, 1.0);
  EXPECT_DOUBLE_EQ(m.PlotYMin, -1e-20);
  EXPECT_DOUBLE_EQ(m.PlotYMax, 1e-20);
  EXPECT_TRUE(std::isfinite(m.PlotScaleY));
}

}  // namespace
}  // namespace quorv::diagram_scaling_test
