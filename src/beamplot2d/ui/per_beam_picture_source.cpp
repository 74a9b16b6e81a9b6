#include "beamplot2d/ui/per_beam_picture_source.h"

#include <QTabBar>
#include <algorithm>
#include <memory>
#include <string>

#include "beamplot2d/beam_page_2d.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "grids/ui/plot_picture_sources.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

namespace {

class PerBeamPictureSource : public KeptPictureSource<PerBeamPlotWindow> {
 public:
  using KeptPictureSource::KeptPictureSource;

  int PageCount(const PictureRequest& r) override {
    if (!Show(r)) return 0;
    int pages = std::max(1, form_->TabSet2()->count());
    // A concrete beam's pages end before its reinforcement page, which the
    // numerical output does not write for it.
    const Job& shown = form_->ShownJob();
    if (shown.Is2D() && shown.ReinforcementCalc && ConcreteBeam2D(shown, r.beam))
      pages = std::min(pages, 2);
    return pages;
  }

 protected:
  PerBeamPlotWindow* Open() override {
    // The user's geometry and 3D windows are left as they are (no beam
    // marked, no camera moved).
    auto services = OffScreenServices<PerBeamWindowServices>(job_, state_, ui_);
    services.geometry.isOpen = [] { return false; };
    services.geometry.paint = [] {};
    services.geometry.close = [] {};
    services.geometry.setImageHint = [](const std::string&) {};
    services.view3D = &closed3D_;
    services.resultOptionsOpen = [] { return false; };
    services.forceChoiceOpen = [] { return false; };
    return OpenPerBeamWindow2D(services);
  }

  void Opened() override { form_->FormActivate(); }

  // The kind of case, the beam and the case, in the order a user chooses them.
  bool ShowBeamAndCase(const PictureRequest& r) override {
    if (r.baseCases)
      form_->CheckBaseCases();
    else
      form_->CheckCombinations();
    // Combinations the window refuses (tension-only beams) get no picture
    // rather than a base case's.
    if (form_->BaseCaseMode != r.baseCases) return false;
    if (r.beam >= 1 && form_->BeamNo != r.beam) form_->SetBeamText(std::to_string(r.beam));
    if (r.tab >= 0) form_->SelectCaseTab(r.tab);
    return true;
  }

  void SelectPage(int page) override { form_->SelectKindTab(page); }

 private:
  View3DLink closed3D_;
};

}  // namespace

void RegisterPerBeamPictureSource(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::PerBeam,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        return std::make_unique<PerBeamPictureSource>(job, state, ui);
      });
}

}  // namespace quorv
