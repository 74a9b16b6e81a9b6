// The arithmetic of the 3D window's zoom steps and moving-figure arrows.
#include <gtest/gtest.h>

#include <cmath>

#include "model/program_state.h"
#include "render3d/view_state_3d.h"
#include "view3d/view_commands_3d.h"
#include "view3d/view_layout_3d.h"

namespace quorv::view_commands_3d_test {
namespace {

TEST(ZoomSteps3D, InAndOutWithTheirBounds) {
  const QSize box(800, 600);
  double zoom = 1.0;
  for (int i = 0; i < 3; ++i) {
    const ZoomStepResult3D r = ZoomInStep3D(zoom, box);
    ASSERT_TRUE(r.Accepted);
    zoom = r.Zoom;
  }
  EXPECT_EQ(zoom, 1.953125);
  EXPECT_EQ(ZoomInStep3D(zoom, box).Picture, QSize(1953, 1465));  // 1171.875 rounds to even
  EXPECT_EQ(ZoomLabel3D(zoom), "Zoom:  1.953");
  // From 1.25 exactly 1; at 1 it stays; a chain back down ends at exactly 1 too.
  EXPECT_EQ(ZoomOutStep3D(1.25, box).Zoom, 1.0);
  EXPECT_EQ(ZoomOutStep3D(1.25, box).Picture, box);
  EXPECT_EQ(ZoomOutStep3D(1.0, box).Zoom, 1.0);
  const double z = ZoomOutStep3D(std::nextafter(1.25, 2.0), box).Zoom;
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(ZoomLabel3D(z), "");
  // Forty steps in stop where the picture would pass the largest one.
  zoom = 1.0;
  int accepted = 0;
  for (int i = 0; i < 40; ++i) {
    const ZoomStepResult3D r = ZoomInStep3D(zoom, box);
    if (r.Accepted) ++accepted;
    zoom = r.Zoom;
  }
  EXPECT_LT(accepted, 40);
  const QSize last = ZoomInStep3D(zoom / ZoomStep3D, box).Picture;
  EXPECT_EQ(CappedPictureSize3D(last), last);
  EXPECT_FALSE(ZoomInStep3D(zoom, box).Accepted);
}

TEST(PanArrows3D, CountersMultiplyTheStepOfTheLastPass) {
  TData3Dplot plot;
  View3DState view;
  // A model box of diagonal 10: the pass sets both steps to 0.2 x 10.
  view.PanStepX3D = view.PanStepY3D = 2.0;
  PanCounters3D c;
  for (int i = 0; i < 4; ++i) PanClick3D(plot, view, c, PanDirection3D::Right);
  EXPECT_DOUBLE_EQ(plot.PanX3D, 20.0);
  EXPECT_EQ(c.Right, 5);
  PanClick3D(plot, view, c, PanDirection3D::Left);
  EXPECT_DOUBLE_EQ(plot.PanX3D, 18.0);
  EXPECT_EQ(c.Right, 1);
  EXPECT_EQ(c.Left, 2);
  PanClick3D(plot, view, c, PanDirection3D::Up);
  EXPECT_DOUBLE_EQ(plot.PanY3D, -2.0);
  PanClick3D(plot, view, c, PanDirection3D::Down);
  PanClick3D(plot, view, c, PanDirection3D::Down);
  EXPECT_DOUBLE_EQ(plot.PanY3D, -2.0 + 2.0 + 4.0);
  EXPECT_DOUBLE_EQ(plot.PanX3D, 18.0);
}

}  // namespace
}  // namespace quorv::view_commands_3d_test
