// Small jobs and a plot set-up shared by the frame-plot tests.
#pragma once

#include <QSize>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/recording_plot_target.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv::testing {

inline constexpr double Free = 1.1e28;

// Nodes and beams with the per-node and per-beam arrays sized; every node
// free, every beam end rigid.
inline Job Frame(const std::vector<std::array<double, 2>>& nodes,
                 const std::vector<std::array<NodeNumber, 2>>& beams) {
  Job job;
  job.NodeCount = static_cast<std::int32_t>(nodes.size());
  job.BeamCount = static_cast<std::int32_t>(beams.size());
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  for (std::size_t i = 0; i < nodes.size(); ++i) job.NodeCoords[i] = {nodes[i][0], nodes[i][1], 0};
  for (std::size_t i = 0; i < beams.size(); ++i) job.BeamNodes[i] = beams[i];
  for (auto& s : job.NodeSupports) s = {Free, Free, Free, Free, Free, Free};
  for (auto& e : job.BeamEndStiffness2D) e = RigidBeamEnds2D();
  for (auto& row : job.BeamProps.PropertyRows) row[PropEModulus] = 2.1e8;
  // Sections given by their heights unless a test says otherwise.
  job.BeamProps.Prismatic.assign(job.BeamProps.Prismatic.size(), false);
  return job;
}

inline void Support(Job& job, int node, double x, double y, double phi) {
  job.NodeSupports[static_cast<std::size_t>(node)][0] = x;
  job.NodeSupports[static_cast<std::size_t>(node)][1] = y;
  job.NodeSupports[static_cast<std::size_t>(node)][2] = phi;
}

// Seven bays, eight columns standing on Y = 4 (world Y grows down the
// screen), one support kind under each column.
inline Job PortalWithEverySupport() {
  std::vector<std::array<double, 2>> nodes;
  std::vector<std::array<NodeNumber, 2>> beams;
  for (int k = 0; k < 8; ++k) {
    nodes.push_back({4.0 * k, 4.0});
    nodes.push_back({4.0 * k, 0.0});
  }
  for (int k = 0; k < 8; ++k)
    beams.push_back({static_cast<NodeNumber>(2 * k + 1), static_cast<NodeNumber>(2 * k + 2)});
  for (int k = 0; k < 7; ++k)
    beams.push_back({static_cast<NodeNumber>(2 * k + 2), static_cast<NodeNumber>(2 * k + 4)});
  Job job = Frame(nodes, beams);
  Support(job, 1, 0, 0, 0);         // fixed
  Support(job, 3, 0, 0, Free);      // pinned
  Support(job, 5, 0, Free, Free);   // roller, X held
  Support(job, 7, Free, 0, Free);   // roller, Y held
  Support(job, 9, Free, 0, 0);      // sliding clamp along X
  Support(job, 11, 0, Free, 0);     // sliding clamp along Y
  Support(job, 13, Free, 0, Free);  // inclined roller
  job.NodeRollSupport[12] = true;
  job.NodeRollAngle[13] = 0.5;
  Support(job, 15, 0, 0, 0.001);  // prescribed values
  return job;
}

// A printer page as the pen scaling and the page layout see it.
class PageTarget : public RecordingPlotTarget {
 public:
  PageTarget(QSize page, bool landscape)
      : RecordingPlotTarget(page), page_(page), landscape_(landscape) {}
  QSize PageSize() const override { return page_; }
  bool Landscape() const override { return landscape_; }

 private:
  QSize page_;
  bool landscape_;
};

// A plot of `size` on a recording target, set up as the geometry window
// paints: window open and refit requested.
struct RecordedPlot {
  explicit RecordedPlot(const Job& job, QSize size = QSize(1000, 600))
      : target(size), plot(canvas, mapping, job, state, settings, windows) {
    canvas.ImageMain = &target;
    canvas.LogoFileName = "/nonexistent/Logo16.bmp";
    windows.GeometryWindow.Open = true;
    windows.GeometryWindow.RefitRequested = true;
    windows.LoadResultWindow.Open = true;
    windows.LoadResultWindow.RefitRequested = true;
    state.JobFileName = "/jobs/portal.qv2";
  }
  void Draw(int kind = 1, const std::string& title = "Portal") {
    PreparePlotModel2D(plot);
    DrawFrameBase2D(plot, kind, title, true);
  }

  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping mapping;
  ProgramState state;
  Settings settings;
  FramePlotWindows windows;
  FramePlot2D plot;
};

}  // namespace quorv::testing
