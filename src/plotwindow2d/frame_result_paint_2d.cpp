/*
 * Bridges the load and result window and the whole-frame plots. Each paint first copies the
 * window's and options' choices into the plot state, then draws through a temporary plot bound to
 * the calculated job, and finally carries that plot's node positions, mode, notices and caption
 * back to the window. The registered hook keeps one plot state alive between paints.
 */
#include "plotwindow2d/frame_result_paint_2d.h"

#include <memory>
#include <utility>

#include "draw2d/frame_plot_2d.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/settings.h"
#include "plotwindow2d/load_result_window_model.h"

namespace quorv {

void PaintFrameResults2D(FramePlot2D& plot, LoadResultWindowModel& model,
                         const FrameResultChoice& choice, FrameResultPlotState& s) {
  ProgramState& state = model.State();
  Results& results = state.results;
  const LoadResultControls& c = model.Controls();
  s.ResultWindowOpen = true;
  s.BaseCasesShown = !c.RadioButton2;
  s.LoadCaseIndex = model.ShownCaseIndex();
  s.EnvelopeMode = model.EnvelopeMode;
  s.DiagramScale = model.DiagramScale;
  s.DiagramScaleText = c.MaskEdit1;
  s.Zoomed = model.WindowState().ZoomRectActive;
  s.OptionsOpen = choice.OptionsOpen;
  s.Kind = choice.Kind;
  s.StressCalculationOverride = choice.StressCalculationOverride;
  // Cleared so that a paint that sets no caption leaves the window's own caption alone, instead of
  // writing the previous paint's again.
  s.Caption.clear();

  FramePlotWindows& w = plot.Windows;
  const LoadResultSession& session = AppLoadResultSession();
  w.EnvelopeCaptionShown = s.EnvelopeMode && s.OptionsOpen;
  w.EnvelopeBaseCaseChoice = s.BaseCasesShown;
  w.EnvelopeReinforcementChoice = s.Kind == FrameResultKind::Reinforcement;
  w.EnvelopeBaseCaseRangeText = session.EnvelopeBaseCaseRangeText;
  w.EnvelopeCombinationRangeText = session.EnvelopeCombinationRangeText;
  plot.Canvas.HatchingOn = plot.Options.HatchingOn;
  plot.Canvas.RainbowColoursOn = plot.Options.RainbowColoursOn;

  if (!results.CalculatedJob) {
    PrepareFramePlot2D(plot, s);
    if (s.OptionsOpen) DrawFrameBase2D(plot, 2, FrameResultTitle(s.Kind), false);
    return;
  }
  // Beam and node numbers always match the results: the plot draws the job
  // they were calculated with, whatever was edited since.
  FramePlot2D calculated(plot.Canvas, plot.Mapping, *results.CalculatedJob, plot.State,
                         plot.Options, plot.Windows);
  PlotForceDiagrams2D(calculated, results, s);
  // The temporary plot dies at the end of this function, so what the window needs afterwards is
  // moved or copied out here. Canvas, mapping, state, options and windows are handed to it from
  // `plot` itself.
  plot.NodeScreenPositions = std::move(calculated.NodeScreenPositions);
  plot.PlotModelMode = calculated.PlotModelMode;
  for (const PlotNotice& n : calculated.Notices) plot.Notice(n.TextNo, n.Text);
  if (!s.Caption.empty()) model.Controls().Caption = s.Caption;
}

void RegisterFrameResultPlot2D(std::function<FrameResultChoice()> choice,
                               BeamPointChecks2D* checks) {
  // Shared ownership lets the hook keep the state after this function returns. `checks` is kept as
  // a plain pointer, so its object must outlive the hook.
  auto state = std::make_shared<FrameResultPlotState>();
  state->Checks = checks;
  AppPlotKindHooks().ResultPlot = [choice = std::move(choice), state](
                                      FramePlot2D& plot, LoadResultWindowModel& model) {
    // An empty `choice` function gives the default choice, in which the options window counts as
    // closed.
    PaintFrameResults2D(plot, model, choice ? choice() : FrameResultChoice{}, *state);
  };
}

}  // namespace quorv
