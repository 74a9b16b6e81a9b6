// A 3D picture for the tests: a job, the program state, the settings and a
// canvas on a recording target (or any other target), with the context of
// one pass. The job is compared with its copy when the scene goes away: a
// picture never changes the job.
#pragma once

#include <gtest/gtest.h>

#include <QSize>
#include <memory>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/recording_plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/camera_3d.h"
#include "render3d/render_context_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

struct Scene3D {
  explicit Scene3D(QSize size = QSize(800, 600)) : recording(size) {
    settings.ScientificFormat = false;
    settings.ShowLocalAxisDirection = false;
    job.FrameMode = FrameMode3D;
  }
  ~Scene3D() {
    if (kept) {
      EXPECT_TRUE(job == *kept) << "the picture changed the job";
    }
  }

  // The context for the job as it now stands, drawing on `target` (the
  // recording one by default).
  Render3DContext& Begin(PlotTarget* target = nullptr) {
    kept = std::make_unique<Job>(job);
    canvas.ImageMain = target != nullptr ? target : &recording;
    canvas.BeginPlotCanvas();
    SetPlotViewport(canvas, 0, 0, canvas.PlotWidth, canvas.PlotHeight, false);
    canvas.SetPlotBrush(BrushClear, ColourWhite);
    ctx = std::make_unique<Render3DContext>(job, state, settings, &canvas, &view);
    SizeScreenRecords3D(job, state);
    return *ctx;
  }

  // The plot copies of the nodes and beam ends as the pass builds them.
  void CopyModel() {
    ctx->PlotNodes3D.assign(static_cast<std::size_t>(job.NodeCount) + 1, Point3D{});
    for (std::int32_t n = 1; n <= job.NodeCount; ++n)
      ctx->PlotNodes3D[static_cast<std::size_t>(n)] = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    ctx->PlotEnds3D.assign(2 * static_cast<std::size_t>(job.BeamCount) + 2, 0);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
      ctx->PlotEnds3D[static_cast<std::size_t>(2 * b - 1)] = job.BeamNodes[static_cast<std::size_t>(b - 1)][0];
      ctx->PlotEnds3D[static_cast<std::size_t>(2 * b)] = -job.BeamNodes[static_cast<std::size_t>(b - 1)][1];
    }
    ctx->PlotEndCount3D = 2 * job.BeamCount;
    std::array<double, 6> e{-1e32, 1e32, -1e32, 1e32, -1e32, 1e32};
    for (std::size_t n = 1; n < ctx->PlotNodes3D.size(); ++n)
      for (std::size_t k = 0; k < 3; ++k) {
        e[2 * k] = std::max(e[2 * k], ctx->PlotNodes3D[n][k]);
        e[2 * k + 1] = std::min(e[2 * k + 1], ctx->PlotNodes3D[n][k]);
      }
    ctx->NodeExtents3D = e;
  }

  // The camera steps of a pass in their order.
  void SetUpView() {
    SetDeviceWindow3D(*ctx);
    ComputeViewPoint3D(*ctx);
    ComputeEyePoint3D(*ctx);
    SetupCamera3D(*ctx);
  }

  Job job;
  ProgramState state;
  View3DState view;  // the 3D window's, of this scene alone
  Settings settings;
  RecordingPlotTarget recording;
  PlotCanvas canvas;
  std::unique_ptr<Render3DContext> ctx;
  std::unique_ptr<Job> kept;
};

}  // namespace quorv
