// The arithmetic of the 3D window's zoom steps and moving-figure arrows,
// the view boxes read back after a drag, and "New node:".
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "model/job.h"
#include "model/job_clearing.h"
#include "model/model_types.h"
#include "model/program_state.h"
#include "render3d/plot_pass_3d.h"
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

class Boxes : public CameraEdits3D {
 public:
  std::map<int, std::string> texts;
  std::string EditText(int n) const override {
    const auto it = texts.find(n);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetEditText(int n, const std::string& text) override { texts[n] = text; }
};

TEST(ViewBoxes3D, NumbersAreTakenAndMarkedTheRestKept) {
  TData3Dplot plot;
  plot.EyePoint3D = {7, 8, 9};
  plot.UserViewFixed[4] = true;
  Boxes b;
  b.texts = {{1, " 1.5"}, {2, "x"}, {3, "3"}, {4, "40"}, {5, "oops"}, {6, "1e999"},
             {7, "1.000"}, {8, "0"}, {9, "0.5"}, {10, "90"}};
  ApplyViewBoxes3D(plot, b);
  EXPECT_EQ(plot.ViewPoint3D, (std::array<double, 3>{1.5, 0, 3}));
  EXPECT_EQ(plot.EyePoint3D, (std::array<double, 3>{40, 8, 9}));
  EXPECT_EQ(plot.LastDefaultEye3D[0], 40.0);
  EXPECT_EQ(plot.LastDefaultEye3D[1], 0.0);
  EXPECT_EQ(plot.UpVector3D, (std::array<double, 3>{1, 0, 0.5}));
  EXPECT_DOUBLE_EQ(plot.EyeAngleUsed3D, std::numbers::pi / 2);
  const std::array<bool, 10> fixed{true, false, true, true, true, false, true, true, true, true};
  EXPECT_EQ(plot.UserViewFixed, fixed);
}

TEST(NewNode3D, SamePlaceNamedFullJobRefused) {
  Job job;
  job.FrameMode = FrameMode3D;
  SetNodeArrayLengths(job);
  TypedNode3D r = AddTypedNode3D(job, {1, 2, 3});
  ASSERT_TRUE(r.Added);
  EXPECT_EQ(job.NodeCount, 1);
  EXPECT_EQ(job.NodeSupports[1][5], FreeMarker);
  r = AddTypedNode3D(job, {1, 2, 3});
  EXPECT_FALSE(r.Added);
  EXPECT_EQ(r.SamePlace, (std::vector<std::int32_t>{1}));
  job.NodeCount = MaxNodeCount;
  r = AddTypedNode3D(job, {4, 5, 6});
  EXPECT_TRUE(r.Full);
  EXPECT_FALSE(r.Added);
  EXPECT_EQ(job.NodeCount, MaxNodeCount);
}

// What the view kept of the old job goes once a new job was made (the
// clearing of every new job sets RefitView); what outlives a job stays.
TEST(NewJobView3D, JobBoundFieldsStartAgainOnce) {
  ProgramState state;
  ClearStateForNewJob(state);
  View3DState view;
  view.VisibleBeamsText = "3-5";
  view.VisibleBeamsCount = 12;
  view.ReferenceView3D = {1, 2, 3, 4, 5, 6};
  view.LatticeCopyFrom = {1, 0, 0};
  view.LatticeCopyTo = {3, 0, 0};
  view.LatticeStartNode = 40;
  view.ShownCase3D = 2;
  view.EigenmodeNo3D = 3;
  view.DisplacementFactorBase = 50.0;
  view.SupportReactionsChosen3D = true;  // a choice of the user, not of the job
  View3DState expected;
  expected.SupportReactionsChosen3D = true;
  EXPECT_TRUE(StartViewOfNewJob3D(state.Plot3D, view));
  EXPECT_EQ(view, expected);
  EXPECT_FALSE(state.Plot3D.RefitView);
  // The same job opened again keeps what its window left.
  view.VisibleBeamsText = "1-4";
  EXPECT_FALSE(StartViewOfNewJob3D(state.Plot3D, view));
  EXPECT_EQ(view.VisibleBeamsText, "1-4");
}

}  // namespace
}  // namespace quorv::view_commands_3d_test
