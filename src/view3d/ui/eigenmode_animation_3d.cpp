/*
 * Plays the swing of an eigenmode over a finished picture of the 3D window. A paint hands its
 * camera to KeepView; from then on each timer tick computes the mode's lines if needed, takes the
 * current fraction of the swing, and gives the window an overlay that draws those lines through
 * the kept camera. The drawn factor is remembered, so that a copy or a print repeats the frame on
 * the screen.
 */
#include "view3d/ui/eigenmode_animation_3d.h"

#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "draw2d/plot_canvas.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/plot_target.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/window_3d.h"

namespace quorv {

EigenmodeAnimation3D::EigenmodeAnimation3D(Window3D& window) : QObject(&window), window_(window) {
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer2");
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}

// Read again on every tick, so a changed factor shows at the next frame without computing the
// lines anew.
double EigenmodeAnimation3D::Amplitude() const {
  return window_.EigenmodeFactor3D();
}

// Until this has run once, Tick draws nothing, because there is no camera to draw through.
void EigenmodeAnimation3D::KeepView(const Render3DContext& ctx) {
  view_ = KeepModeShapeView3D(ctx);
  viewKept_ = true;
}

void EigenmodeAnimation3D::Tick() {
  Window3D& w = window_;
  try {
    const ProgramState& state = w.state_;
    // The timer keeps running while these conditions fail; a tick then simply does nothing.
    if (!state.AnimateEigenmodes || state.PlotKind != PlotEigenmodes3D ||
        w.PlotJob().StaticCalculation3D || !viewKept_)
      return;
    View3DState& view = w.view_;
    const Job& job = w.PlotJob();
    // The mode of the tab, as the picture under the frame shows it.
    const std::int32_t mode = std::max(1, w.tabSet_->currentIndex() + 1);
    // linesOf_ only tells which results object the lines came from, not whether its contents
    // changed. Clearing AnimationPrimed3D is what forces new lines from the same object.
    if (!view.AnimationPrimed3D || linesOf_ != &state.results || lines_.Mode != mode) {
      ComputeLines(job, state.results, mode, EigenmodeIntervalCount3D(job.BeamCount), lines_);
      linesOf_ = &state.results;
    }
    if (!view.AnimationPrimed3D) frames_.Start();
    view.AnimationPrimed3D = true;
    // The fraction is read before Step moves on, so the first frame after Start shows the start of
    // the swing.
    shownFraction_ = frames_.Fraction();
    shownFactor_ = shownFraction_ * Amplitude();
    frameShown_ = true;
    const double factor = shownFactor_;
    // The factor is captured by value, so a repaint between two ticks draws the same frame again;
    // the lines and the camera are read from the members.
    w.SetOverlay([this, factor](QPainter& p) { DrawFrameOn(p, factor); });
    frames_.Step();
    ++framesDrawn_;
  } catch (const std::exception&) {
    // Neither a hidden failure nor a message every 50 ms.
    timer_->stop();
    if (w.Sounds()) w.ui_.Beep();
    w.ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

// Draws into the caller's context with the camera already set there; it does not apply view_.
void EigenmodeAnimation3D::DrawShownFrame(Render3DContext& ctx) const {
  if (frameShown_) DrawModeShapeFrame3D(ctx, lines_, shownFactor_);
}

void EigenmodeAnimation3D::DrawFrameOn(QPainter& painter, double factor) const {
  // A frame is drawn inside a paint event: a failure loses the frame only.
  try {
    PainterPlotTarget target(painter, window_.Image().size());
    PlotCanvas canvas;
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    SetPlotViewport(canvas, 0, 0, canvas.PlotWidth, canvas.PlotHeight, false);
    Render3DContext ctx(window_.PlotJob(), window_.state_, window_.settings_, &canvas, &window_.view_);
    // The context is new for each frame, so the kept camera must be applied before the lines are
    // drawn.
    ApplyModeShapeView3D(ctx, view_);
    DrawModeShapeFrame3D(ctx, lines_, factor);
  } catch (const std::exception&) {
  }
}

}  // namespace quorv
