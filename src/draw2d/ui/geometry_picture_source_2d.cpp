#include "draw2d/ui/geometry_picture_source_2d.h"

#include <QMdiSubWindow>
#include <memory>

#include "draw2d/ui/geometry_window_2d.h"
#include "grids/ui/child_window.h"
#include "model/job.h"
#include "model/program_state.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

class GeometryPictureSource2D : public PastePictureSource {
 public:
  GeometryPictureSource2D(Job& job, ProgramState& state, UserInterface& ui)
      : job_(job), state_(state), ui_(ui) {}
  ~GeometryPictureSource2D() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }

  QImage Paint(const PictureRequest& r) override {
    if (Form43) {
      // One geometry window at a time: an open one is closed first.
      if (auto* frame = qobject_cast<QMdiSubWindow*>(Form43->parentWidget()))
        frame->close();
      else
        Form43->close();
      delete Form43.data();
    }
    state_.PlotKind = r.plotKind;
    GeometryWindowServices services;
    services.job = &job_;
    services.state = &state_;
    services.ui = &ui_;
    services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    form_ = OpenGeometryWindow2D(services, false);
    if (!form_) return {};
    ownSize_ = form_->size();
    ResizeAsDragged(*form_, r.size);
    form_->FormPaint();
    return form_->Image().copy();
  }

  void Close(QSize size) override { CloseAndDeleteChild(form_.data(), size); }

 private:
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  QPointer<GeometryWindow2D> form_;
  QSize ownSize_;
};

}  // namespace

void RegisterGeometryPictureSource2D(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::Geometry2D,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        if (!job.Is2D()) return nullptr;
        return std::make_unique<GeometryPictureSource2D>(job, state, ui);
      });
}

}  // namespace quorv
