#include "plotwindow2d/shape_plot_paint_2d.h"

#include <memory>
#include <utility>

#include "draw2d/frame_plot_2d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/results.h"
#include "plotwindow2d/frame_result_plots_2d.h"
#include "plotwindow2d/load_result_window_model.h"

namespace quorv {

namespace {

constexpr int ShapePlotFailedText = 4466;

// The window's choices for this paint.
void ReadWindow(LoadResultWindowModel& model, ShapePlotState2D& s) {
  const LoadResultControls& c = model.Controls();
  ProgramState& state = model.State();
  s.BaseCasesShown = !c.RadioButton2;
  s.LoadCaseIndex = model.ShownCaseIndex();
  s.Zoomed = model.WindowState().ZoomRectActive;
  s.ShowPlotValues = state.Display.ShowPlotValues;
  s.FactorText = c.Edit1.empty() ? std::string("1") : c.Edit1;
  s.AutoMagnificationDone = model.AutoMagnificationDone;
  s.ModeNumber = model.ModeNumber;
  s.ModeMagnification = model.ModeMagnification;
  // The factor as typed; a text that is no number keeps the previous one.
  if (const auto typed = ParseFactorText(c.Edit1); typed && model.job().StaticCalculation)
    state.Display.DisplacementFactor = *typed;
  s.DisplacementFactor = state.Display.DisplacementFactor;
}

// Runs one plot on the job the results were calculated with, so that beam
// and node numbers match the results whatever was edited since.
template <typename Draw>
void OnCalculatedJob(FramePlot2D& plot, Results& results, const std::string& baseTitle,
                     bool rulers, Draw draw) {
  if (!results.CalculatedJob) {
    PrepareShapePlot2D(plot);
    DrawFrameBase2D(plot, 2, baseTitle, rulers);
    return;
  }
  FramePlot2D calculated(plot.Canvas, plot.Mapping, *results.CalculatedJob, plot.State,
                         plot.Options, plot.Windows);
  try {
    draw(calculated);
  } catch (...) {
    calculated.Notice(ShapePlotFailedText, Text(ShapePlotFailedText));
  }
  plot.NodeScreenPositions = std::move(calculated.NodeScreenPositions);
  plot.PlotModelMode = calculated.PlotModelMode;
  for (const PlotNotice& n : calculated.Notices) plot.Notice(n.TextNo, n.Text);
}

}  // namespace

void PaintDisplacements2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s) {
  ReadWindow(model, s);
  s.AutoFactor.reset();
  Results& results = model.State().results;
  OnCalculatedJob(plot, results, Text(2040), true,
                  [&](FramePlot2D& p) { PlotFrameDisplacements2D(p, results, s); });
  if (!s.AutoFactor) return;
  // The factor chosen goes into the box (which the paint already used) and
  // becomes the base of the up-down steps; the tab keeps it from now on.
  model.AutoMagnificationDone = true;
  model.MagnificationBase = *s.AutoFactor;
  model.State().Display.DisplacementFactor = *s.AutoFactor;
  model.Controls().Edit1 = FormatFixed(*s.AutoFactor, 8, 3);
}

void PaintEigenmode2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s) {
  ReadWindow(model, s);
  s.AnimationReady = false;
  s.MagnificationBase.reset();
  Results& results = model.State().results;
  OnCalculatedJob(plot, results, Text(2036), false,
                  [&](FramePlot2D& p) { PlotEigenmode2D(p, results, s); });
  LoadResultControls& c = model.Controls();
  c.Label1 = Text(557);
  c.Label2 = FormatInt(s.ModeNumber, 2);
  if (s.MagnificationBase) model.MagnificationBase = *s.MagnificationBase;
}

void PaintInfluenceLine2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s) {
  ReadWindow(model, s);
  Results& results = model.State().results;
  OnCalculatedJob(plot, results, std::string(), true,
                  [&](FramePlot2D& p) { PlotInfluenceLine2D(p, results, s); });
}

void AnimationTick2D(FramePlot2D& plot, LoadResultWindowModel& model, ShapePlotState2D& s) {
  const Results& results = model.State().results;
  if (!results.CalculatedJob || !s.AnimationReady) return;
  // The factor may have been typed since the static plot; the swing
  // follows the plot it was started with.
  FramePlot2D calculated(plot.Canvas, plot.Mapping, *results.CalculatedJob, plot.State,
                         plot.Options, plot.Windows);
  AnimateEigenmode2D(calculated, results, s);
}

void RegisterShapePlots2D() {
  auto state = std::make_shared<ShapePlotState2D>();
  PlotKindHooks& hooks = AppPlotKindHooks();
  hooks.Displacements = [state](FramePlot2D& plot, LoadResultWindowModel& model) {
    PaintDisplacements2D(plot, model, *state);
  };
  hooks.Eigenmode = [state](FramePlot2D& plot, LoadResultWindowModel& model) {
    PaintEigenmode2D(plot, model, *state);
  };
  hooks.InfluenceLines = [state](FramePlot2D& plot, LoadResultWindowModel& model) {
    PaintInfluenceLine2D(plot, model, *state);
  };
  hooks.AnimateEigenmode = [state](FramePlot2D& plot, LoadResultWindowModel& model) {
    AnimationTick2D(plot, model, *state);
  };
}

}  // namespace quorv
