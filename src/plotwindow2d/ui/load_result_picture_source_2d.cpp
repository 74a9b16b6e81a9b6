#include "plotwindow2d/ui/load_result_picture_source_2d.h"

#include <QApplication>
#include <QLayout>
#include <QResizeEvent>
#include <memory>

#include "model/job.h"
#include "model/program_state.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

class LoadResultPictureSource2D : public PastePictureSource {
 public:
  LoadResultPictureSource2D(Job& job, ProgramState& state, UserInterface& ui)
      : job_(job), state_(state), ui_(ui) {}
  ~LoadResultPictureSource2D() override { delete form_.data(); }

  QSize OwnSize() const override { return ownSize_; }

  QImage Paint(const PictureRequest& r) override {
    state_.PlotKind = r.plotKind;
    state_.Work.ShowBaseCases = r.baseCases;
    state_.Display.ResultPlot2D = r.resultPlot;
    LoadResultWindowServices services;
    services.job = &job_;
    services.state = &state_;
    services.ui = &ui_;
    // An open window is closed first; this one is never shown.
    services.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    form_ = OpenLoadResultWindow2D(services, true);
    if (!form_) return {};
    ownSize_ = form_->size();
    Resize(r.size);
    if (r.baseCases)
      form_->CheckBaseCases();
    else
      form_->CheckCombinations();
    if (r.tab >= 0) form_->SelectCaseTab(r.tab);
    form_->FormPaint();
    return form_->Image().copy();
  }

  void Close(QSize size) override {
    if (!form_) return;
    Resize(size);
    form_->close();
    delete form_.data();
  }

 private:
  // The size as a user's drag gives it: the layout places the plot box and
  // the window's resize handler sizes the plot to it.
  void Resize(QSize size) {
    const QSize old = form_->size();
    form_->resize(size);
    if (form_->layout()) form_->layout()->activate();
    QResizeEvent event(size, old);
    QApplication::sendEvent(form_.data(), &event);
  }

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  QPointer<TForm44> form_;
  QSize ownSize_;
};

}  // namespace

void RegisterLoadResultPictureSource2D(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(PictureWindow::LoadResult2D,
                               [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
                                 if (!job.Is2D()) return nullptr;
                                 return std::make_unique<LoadResultPictureSource2D>(job, state, ui);
                               });
}

}  // namespace quorv
