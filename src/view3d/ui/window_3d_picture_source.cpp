#include "view3d/ui/window_3d_picture_source.h"

#include <algorithm>
#include <memory>

#include "grids/ui/child_window.h"
#include "model/job.h"
#include "model/program_state.h"
#include "render3d/view_state_3d.h"
#include "reports/picture_paste.h"
#include "view3d/ui/window_3d.h"

namespace quorv {

namespace {

// Blue, as the renderer stores it: every beam of a pasted geometry or load
// picture is drawn in it.
constexpr std::int32_t PastedBeamColour3D = 16711680;

class Window3DPictureSource : public PastePictureSource {
 public:
  Window3DPictureSource(Job& job, ProgramState& state, UserInterface& ui)
      : job_(job), state_(state), ui_(ui) {}
  ~Window3DPictureSource() override {
    delete form_.data();
    Restore();
  }

  QSize OwnSize() const override { return ownSize_; }

  QImage Paint(const PictureRequest& r) override {
    View3DState& view = AppView3DState();
    // One 3D window at a time: an open one is closed first (its close keeps
    // its view in the job, which this window then starts from).
    if (PlotGeometrie3D) {
      QPointer<Window3D> open(PlotGeometrie3D);
      CloseChildNow(open.data());
      delete open.data();
    }
    state_.PlotKind = r.plotKind;
    state_.Work.ShowBaseCases = r.baseCases;
    state_.Display.ResultPlot3D = r.resultPlot;
    state_.AnimateEigenmodes = false;
    view.DisplacementView3D = r.displacements3D;
    view.PlotForTextInsert = r.forTextInsert;
    // The paint must not move the camera of the view boxes into the job.
    view.CameraWriteBackOn = false;
    touched_ = true;
    if (r.forTextInsert) {
      job_.BeamPlotState3D.resize(static_cast<std::size_t>(std::max(0, job_.BeamCount)));
      for (TBeamPlotState3D& b : job_.BeamPlotState3D) b.Colour = PastedBeamColour3D;
    }
    Window3DServices services;
    services.job = &job_;
    services.state = &state_;
    services.ui = &ui_;
    services.view = &view;
    services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    form_ = OpenWindow3D(services);
    if (!form_) return {};
    ownSize_ = form_->size();
    form_->show();
    ResizeAsDragged(*form_, r.size);
    form_->FormActivate();
    if (r.plotKind == PlotBeamLoads || r.plotKind == PlotNodalLoads || r.resultPlot) {
      form_->PressButton(r.baseCases ? "RadioButton1" : "RadioButton2");
      if (r.tab >= 0) form_->SelectCaseTab(r.tab);
    } else if (r.tab >= 0) {
      form_->SelectCaseTab(r.tab);
    }
    if (r.loadItem >= 0) form_->SetDirectionItem(r.loadItem);
    form_->FormPaint();
    return form_->Image().copy();
  }

  void Close(QSize size) override {
    CloseAndDeleteChild(form_.data(), size);
    Restore();
  }

 private:
  // The flags of the text's pictures go back once the window is gone.
  void Restore() {
    if (!touched_) return;
    touched_ = false;
    View3DState& view = AppView3DState();
    view.PlotForTextInsert = false;
    view.CameraWriteBackOn = true;
  }

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  QPointer<Window3D> form_;
  QSize ownSize_;
  bool touched_ = false;
};

}  // namespace

void RegisterWindow3DPictureSource(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::View3D, [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        if (!job.Is3D()) return nullptr;
        return std::make_unique<Window3DPictureSource>(job, state, ui);
      });
}

}  // namespace quorv
