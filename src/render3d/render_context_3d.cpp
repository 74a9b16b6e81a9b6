/*
 * Prepares the context of one 3D drawing pass and passes its messages on afterwards. The
 * constructor copies canvas sizes, settings and display flags, so a setting changed during the
 * pass doesn't reach those copies, and it binds the force distributions to the results. Drawing
 * code reports through Notice, and the window then takes the messages out with TakeRender3DNotices
 * or shows them directly. The position tables that drawing fills must have been sized by
 * SizeScreenRecords3D, because the recorders drop indices outside them.
 */
#include "render3d/render_context_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"

namespace quorv {

Render3DContext::Render3DContext(const Job& job, ProgramState& state, const Settings& settings,
                                 PlotCanvas* canvas, View3DState* view)
    : job(job), State(state), Canvas(canvas), View(view != nullptr ? view : &AppView3DState()) {
  if (canvas != nullptr) {
    PlotWidth = canvas->PlotWidth;
    PlotHeight = canvas->PlotHeight;
    PageOffsetX = canvas->PageOffsetX;
    PageOffsetY = canvas->PageOffsetY;
    PlotFontSize = canvas->PlotFontSize;
    PlotPenWidth = canvas->PlotPenWidth;
    RainbowColoursOn = canvas->RainbowColoursOn;
    HatchingOn = canvas->HatchingOn;
  }
  FullScreen3D = settings.FullScreen3D;
  ShowAxisDivision3D = settings.ShowAxisDivision3D;
  ShowLocalAxisDirection = settings.ShowLocalAxisDirection;
  PlotLocalAxes = settings.PlotLocalAxes;
  ShowLoadValues3D = settings.ShowLoadValues3D;
  ScientificFormat = settings.ScientificFormat;
  SoundOnWarnings = settings.SoundOnWarnings;
  FillPlotWindow = state.Display.FillPlotWindow;
  ShowNodeNumbers = state.Display.ShowNodeNumbers;
  ShowBeamNumbers = state.Display.ShowBeamNumbers;
  AxisNormalDirection = state.Display.AxisNormalDirection;
  ResultsShown3D = state.Display.ResultPlot3D;
  AnimateEigenmodes = state.AnimateEigenmodes;
  StaticCalculation3D = job.StaticCalculation3D;
  PlotKind = state.PlotKind;
  ShowSupports3D = settings.ShowSupports3D;
  ShowHinges3D = settings.ShowHinges3D;
  DisplacementView3D = View->DisplacementView3D;
  PlotForTextInsert = View->PlotForTextInsert;
  VectorFormatToClipboard = settings.VectorFormatToClipboard;
  DiagramBackgroundFill = state.Display.DiagramBackgroundFill;
  DiagramFillColour = MakeRGB(state.Display.DiagramFillR, state.Display.DiagramFillG,
                              state.Display.DiagramFillB);
  ShowLattice3D = settings.ShowLattice3D;
  ShowSectionHeight3D = settings.ShowSectionHeight3D;
  ShowBeamLengths3D = settings.ShowBeamLengths3D;
  ScaleLoadsOverCases3D = settings.ScaleLoadsOverCases3D;
  const double scale = job.PlotLayout3D.SectionHeightScale;
  // An unset, negative or non-finite scale reads as 1, and a positive one is held at 0.001 or
  // more: 0 gives 1.0, but 0.0002 gives 0.001.
  SectionHeightScale = std::isfinite(scale) && scale > 0.0 ? std::max(scale, 0.001) : 1.0;
  ShowBaseCases = state.Work.ShowBaseCases;
  Results& results = state.results;
  // The results belong to the job they were calculated from, which may differ from the one being
  // drawn; the drawn job serves only while there is no calculated copy.
  Distributions.Bind(results.CalculatedJob ? *results.CalculatedJob : job, results);
  Distributions.PlotKind = state.PlotKind;
  Distributions.EnvelopesChosen = state.Display.EnvelopesChosen;
}

void Render3DContext::Notice(int textNo, const std::string& text) {
  // A problem met on a hundred beams is kept as one entry; number and text must both match to
  // count as a repeat.
  for (const Render3DNotice& n : Notices)
    if (n.TextNo == textNo && n.Text == text) return;
  Notices.push_back({textNo, text});
}

Render3DMessages TakeRender3DNotices(Render3DContext& ctx) {
  Render3DMessages m;
  m.Notices = std::move(ctx.Notices);
  m.Distribution = std::move(ctx.Distributions.Messages.Messages);
  m.SoundOnWarnings = ctx.SoundOnWarnings;
  // A moved-from vector has unspecified content, so both are cleared to let the context collect
  // afresh.
  ctx.Notices.clear();
  ctx.Distributions.Messages.Messages.clear();
  return m;
}

void ShowRender3DNotices(Render3DMessages& m, UserInterface& ui) {
  for (const Render3DNotice& n : m.Notices) {
    if (n.Kind == MessageKind::Warning && m.SoundOnWarnings) ui.Beep();
    ui.Show(n.Kind, n.TextNo, n.Text);
  }
  for (const DeferredMessages3D::Message& d : m.Distribution) ui.Show(d.Kind, d.TextNo, d.Text);
  m.Notices.clear();
  m.Distribution.clear();
}

void ShowRender3DNotices(Render3DContext& ctx, UserInterface& ui) {
  Render3DMessages m = TakeRender3DNotices(ctx);
  ShowRender3DNotices(m, ui);
}

void SizeScreenRecords3D(const Job& job, ProgramState& state) {
  const auto nodes = static_cast<std::size_t>(std::max<std::int32_t>(0, job.NodeCount));
  const auto beams = static_cast<std::size_t>(std::max<std::int32_t>(0, job.BeamCount));
  // With 10 nodes and 40 beams this is max(68, 82) = 82, so indices 0 to 81 fit.
  const std::size_t size = std::max(6 * (nodes + 1) + 2, 2 * beams + 2);
  TData3Dplot& plot = state.Plot3D;
  plot.ScreenPoints3D.Resize(size);
  plot.PointLoadTips3D.Resize(size);
  plot.DistributedLoadTips3D.Resize(size);
  plot.SelfWeightTips3D.Resize(size);
}

}  // namespace quorv
