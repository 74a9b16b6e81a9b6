/*
 * Answers a picture request by closing an open geometry window, opening a fresh one with
 * off-screen services, sizing it and returning its image. The registered factory keeps references,
 * so job, state and ui must outlive the registration.
 */
#include "draw2d/ui/geometry_picture_source_2d.h"

#include <QMdiSubWindow>
#include <memory>

#include "draw2d/ui/geometry_window_2d.h"
#include "grids/ui/plot_picture_sources.h"
#include "model/job.h"
#include "model/program_state.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

class GeometryPictureSource2D : public PictureWindowSource<GeometryWindow2D> {
 public:
  using PictureWindowSource::PictureWindowSource;

  QImage Paint(const PictureRequest& r) override {
    if (geometry2D) {
      // One geometry window at a time: an open one is closed first.
      if (auto* frame = qobject_cast<QMdiSubWindow*>(geometry2D->parentWidget()))
        frame->close();
      else
        geometry2D->close();
      // closeEvent has already set geometry2D to null, so after a completed close this deletes
      // nothing.
      delete geometry2D.data();
    }
    state_.PlotKind = r.plotKind;
    const auto services = OffScreenServices<GeometryWindowServices>(job_, state_, ui_);
    if (!Take(OpenGeometryWindow2D(services, false))) return {};
    ResizeAsDragged(*form_, r.size);
    return Painted();
  }
};

}  // namespace

void RegisterGeometryPictureSource2D(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::Geometry2D,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        // A job that is not 2D gets no source.
        if (!job.Is2D()) return nullptr;
        return std::make_unique<GeometryPictureSource2D>(job, state, ui);
      });
}

}  // namespace quorv
