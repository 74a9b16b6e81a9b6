/*
 * Supplies envelope pictures from a window that is kept between requests. The registered factory
 * builds the source, Open makes its window, and a request hands over beam and cases only if they
 * differ from the last ones; the page number is the index of the window's tab.
 */
#include "diagrams/ui/envelope_picture_source.h"

#include <QTabBar>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/ui/envelope_window.h"
#include "grids/ui/plot_picture_sources.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

namespace {

class EnvelopePictureSource : public KeptPictureSource<EnvelopeWindow> {
 public:
  using KeptPictureSource::KeptPictureSource;

  int PageCount(const PictureRequest& r) override {
    return Show(r) ? std::max(1, form_->TabSet2()->count()) : 0;
  }

 protected:
  EnvelopeWindow* Open() override {
    // The user's 3D window keeps its view.
    auto services = OffScreenServices<EnvelopeWindowServices>(job_, state_, ui_);
    // Link3D() prefers this link to the program-wide one, so the window's 3D calls end here.
    services.view3D = &closed3D_;
    return OpenEnvelopeWindow(services);
  }

  // The beam and the cases handed over as the other windows hand them, on
  // the first page; only what changed.
  bool ShowBeamAndCase(const PictureRequest& r) override {
    // The last two flags have opposite senses, so unequal means the same kind: false for
    // combinations shown matches true for base cases asked.
    if (shownBeam_ == r.beam && shownCases_ == r.cases && shownCombinations_ != r.baseCases)
      return true;
    EnvelopeHandOver handOver;
    handOver.Beam = r.beam;
    handOver.Cases.assign(r.cases.begin(), r.cases.end());
    handOver.Combinations = !r.baseCases;
    // Cases 1, 2 and 5 become "1,2,5".
    for (const int c : r.cases)
      handOver.ListText += (handOver.ListText.empty() ? "" : ",") + std::to_string(c);
    form_->HandOver(handOver, 0);
    shownBeam_ = r.beam;
    shownCases_ = r.cases;
    shownCombinations_ = !r.baseCases;
    return true;
  }

  void SelectPage(int page) override {
    // A change of tab repaints the window through currentChanged; a page already current emits
    // nothing and keeps its picture.
    if (page < form_->TabSet2()->count()) form_->TabSet2()->setCurrentIndex(page);
  }

 private:
  View3DLink closed3D_;
  int shownBeam_ = -1;
  std::vector<int> shownCases_;
  bool shownCombinations_ = false;
};

}  // namespace

// The factory holds references, so job, state and ui must live as long as the registration.
void RegisterEnvelopePictureSource(Job& job, ProgramState& state, UserInterface& ui) {
  AppPictureSources().Register(
      PictureWindow::Envelope,
      [&job, &state, &ui](const Job&) -> std::unique_ptr<PastePictureSource> {
        return std::make_unique<EnvelopePictureSource>(job, state, ui);
      });
}

}  // namespace quorv
