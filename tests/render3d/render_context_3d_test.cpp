// What a 3D pass reads once when it starts, the size of the position
// records, and the messages collected while drawing.
#include "render3d/render_context_3d.h"

#include <gtest/gtest.h>

#include "model/recording_user_interface.h"
#include "render_fixture_3d.h"

namespace quorv::render_context_3d_test {
namespace {

TEST(Render3DContext, ReadsTheFlagsOnceAndSizesTheRecords) {
  Scene3D scene(QSize(640, 480));
  scene.job = BuildingFrame3D(1, 1, 1);  // 8 nodes, 8 beams
  scene.settings.FullScreen3D = false;
  scene.settings.ShowLoadValues3D = true;
  scene.state.Display.ShowBeamNumbers = false;
  scene.state.Display.ResultPlot3D = true;
  scene.state.PlotKind = PlotDisplacements3D;
  scene.canvas.PlotFontSize = 14;
  Render3DContext& ctx = scene.Begin();
  EXPECT_EQ(ctx.PlotWidth, 640);
  EXPECT_EQ(ctx.PlotHeight, 480);
  EXPECT_EQ(ctx.PlotFontSize, 14);
  EXPECT_FALSE(ctx.FullScreen3D);
  EXPECT_TRUE(ctx.ShowLoadValues3D);
  EXPECT_FALSE(ctx.ShowBeamNumbers);
  EXPECT_TRUE(ctx.ResultsShown3D);
  EXPECT_EQ(ctx.PlotKind, PlotDisplacements3D);
  // Room for every node-load code and every beam code: 6 (8 + 1) + 2.
  EXPECT_EQ(scene.state.Plot3D.ScreenPoints3D.Size(), 56u);
  EXPECT_EQ(scene.state.Plot3D.PointLoadTips3D.Size(), 56u);
  Job many;
  many.NodeCount = 2;
  many.BeamCount = 100;
  SizeScreenRecords3D(many, scene.state);
  EXPECT_EQ(scene.state.Plot3D.ScreenPoints3D.Size(), 202u);
  EXPECT_EQ(scene.state.Plot3D.ScreenPoints3D.First.size(), 202u);
}

TEST(Render3DContext, NoticesAreShownOnceAfterThePass) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  ctx.Notice(4466, "An unanticipated error");
  ctx.Notice(4466, "An unanticipated error");
  RecordingUserInterface ui;
  ShowRender3DNotices(ctx, ui);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.events[0].textNo, 4466);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(ctx.Notices.empty());
  ctx.SoundOnWarnings = false;
  ctx.Notice(4466, "again");
  ShowRender3DNotices(ctx, ui);
  EXPECT_EQ(ui.beeps, 1);
}

}  // namespace
}  // namespace quorv::render_context_3d_test
