#include "plotwindow2d/ui/result_kind_picture_source_2d.h"

#include <QCheckBox>
#include <QRadioButton>
#include <memory>

#include "grids/ui/child_window.h"
#include "model/job.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

FrameResultKind FrameResultKindOfItem(int item) {
  switch (item) {
    case Reactions2D: return FrameResultKind::SupportReactions;
    case Shear2D: return FrameResultKind::ShearForces;
    case Normal2D: return FrameResultKind::NormalForces;
    default: return FrameResultKind::Moments;
  }
}

class ResultKindPictureSource2D : public PastePictureSource {
 public:
  ResultKindPictureSource2D(Job& job, ProgramState& state, UserInterface& ui) {
    ResultOptionsServices services;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    // The plot window of each picture is the picture source's own: this
    // window's "Open" opens none.
    services.openPlotWindow = []() -> LoadResultWindow2D* { return nullptr; };
    form_ = OpenResultOptionsWindow2D(services);
    if (form_) ownSize_ = form_->size();
  }
  ~ResultKindPictureSource2D() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }
  QImage Paint(const PictureRequest&) override { return {}; }

  void Choose(const PictureRequest& r) override {
    if (!form_) return;
    const FrameResultKind kind = FrameResultKindOfItem(r.kindItem);
    if (QRadioButton* radio = form_->Radio(kind)) {
      radio->setChecked(true);
      form_->RadioClick(kind);
    }
    // The box's click stores the envelope choice and the reaction choice
    // that the plot reads.
    form_->CheckBox1()->setChecked(r.envelopes);
    form_->ChooseEnvelopes();
  }

  void Close(QSize size) override {
    // The window's close leaves the envelope choice as it is: it is cleared
    // first, so that the plots after the run show single cases.
    if (form_ && form_->CheckBox1()->isChecked()) {
      form_->CheckBox1()->setChecked(false);
      form_->ChooseEnvelopes();
    }
    CloseAndDeleteChild(form_.data(), size);
  }

 private:
  QPointer<ResultOptionsWindow2D> form_;
  QSize ownSize_;
};

}  // namespace

void RegisterResultKindPictureSource2D(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::ResultKind2D,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        if (!job.Is2D()) return nullptr;
        return std::make_unique<ResultKindPictureSource2D>(job, state, ui);
      });
}

}  // namespace quorv
