#include "render3d/ui/force_choice_picture_source_3d.h"

#include <QCheckBox>
#include <QRadioButton>
#include <memory>

#include "grids/ui/child_window.h"
#include "model/job.h"
#include "model/program_state.h"
#include "render3d/ui/force_choice_window_3d.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

class ForceChoicePictureSource3D : public PastePictureSource {
 public:
  ForceChoicePictureSource3D(Job& job, ProgramState& state, UserInterface& ui) : state_(state) {
    ForceChoiceServices3D services;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    // Never shown; its "Open" has no 3D window of its own to make.
    services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    form_ = OpenForceChoiceWindow3D(services);
    if (form_) ownSize_ = form_->size();
  }
  ~ForceChoicePictureSource3D() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }
  QImage Paint(const PictureRequest&) override { return {}; }

  void Choose(const PictureRequest& r) override {
    if (!form_) return;
    if (QRadioButton* item = form_->Item(r.kindItem)) item->click();
    QCheckBox* envelopes = form_->CheckBox1();
    if (envelopes->isChecked() != r.envelopes) {
      envelopes->setChecked(r.envelopes);
      form_->Model().TickEnvelopes(r.envelopes);
    }
    // The envelope picture of a pass is asked for also where the box is
    // disabled (a single base case before the combinations).
    state_.Display.EnvelopesChosen = r.envelopes;
  }

  void Close(QSize size) override { CloseAndDeleteChild(form_.data(), size); }

 private:
  ProgramState& state_;
  QPointer<ForceChoiceWindow3D> form_;
  QSize ownSize_;
};

}  // namespace

void RegisterForceChoicePictureSource3D(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::ForceKind3D,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        if (!job.Is3D()) return nullptr;
        return std::make_unique<ForceChoicePictureSource3D>(job, state, ui);
      });
}

}  // namespace quorv
