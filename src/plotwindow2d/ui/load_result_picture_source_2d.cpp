#include "plotwindow2d/ui/load_result_picture_source_2d.h"

#include <memory>

#include "grids/ui/plot_picture_sources.h"
#include "model/job.h"
#include "model/program_state.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"
#include "reports/picture_paste.h"

namespace quorv {

namespace {

// The whole-frame plots of a picture draw the kind of the result-kind
// window that the run holds open beside it.
class PictureHost2D : public LoadResultWindowHost {
 public:
  bool ResultWindowOpen() const override { return !resultOptions2D.isNull(); }
  bool ResultOptionsOpen() const override { return !resultOptions2D.isNull(); }
  ResultChoice2D ResultOptionsChoice() const override {
    return resultOptions2D ? ResultChoiceOfKind2D(resultOptions2D->ChosenKind())
                           : LoadResultWindowHost::ResultOptionsChoice();
  }
};

class LoadResultPictureSource2D : public PictureWindowSource<LoadResultWindow2D> {
 public:
  using PictureWindowSource::PictureWindowSource;

  QImage Paint(const PictureRequest& r) override {
    state_.PlotKind = r.plotKind;
    state_.Work.ShowBaseCases = r.baseCases;
    state_.Display.ResultPlot2D = r.resultPlot;
    auto services = OffScreenServices<LoadResultWindowServices>(job_, state_, ui_);
    services.host = &host_;
    // An open window is closed first.
    if (!Take(OpenLoadResultWindow2D(services, true))) return {};
    // Shown without reaching the screen: the window sizes its plot box and
    // reads the job's cases on its activation, as it does on screen, so that
    // its paint draws the loads and results of the tab chosen.
    form_->show();
    ResizeAsDragged(*form_, r.size);
    form_->FormActivate();
    if (r.baseCases)
      form_->CheckBaseCases();
    else
      form_->CheckCombinations();
    if (r.tab >= 0) form_->SelectCaseTab(r.tab);
    return Painted();
  }

 private:
  PictureHost2D host_;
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
