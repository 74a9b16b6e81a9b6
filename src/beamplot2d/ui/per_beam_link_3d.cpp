#include "beamplot2d/ui/per_beam_link_3d.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <utility>

#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv {

namespace {

// The per-beam window directly; the envelope window through the link the
// program installs for it (closed while none is installed).
class PerBeamWindowLink3D final : public PerBeamLink3D {
 public:
  explicit PerBeamWindowLink3D(PerBeamWindowServices services) : services_(std::move(services)) {}

  bool IsOpen(PerBeamWindow3D w) const override {
    return w == PerBeamWindow3D::Envelope ? EnvelopeWindow2D().IsOpen() : Window(w) != nullptr;
  }
  void Create(PerBeamWindow3D w) override {
    if (w == PerBeamWindow3D::PerBeam) {
      OpenPerBeamWindow2D(services_);
      return;
    }
    if (services_.state == nullptr || services_.ui == nullptr || EnvelopeWindow2D().IsOpen()) return;
    // The envelope cases chosen for the shown kind of cases; the click
    // chooses the beam and the kind tab afterwards.
    const ProgramState& state = *services_.state;
    EnvelopeWindow2D().OpenOnBeam(
        MakeEnvelopePick(state.Display, -1, state.Work.ShowBaseCases, ResultChoice2D::SupportReactions),
        *services_.ui);
    pendingEnvelopeBeam_ = -1;
  }
  void Close(PerBeamWindow3D w) override {
    if (w == PerBeamWindow3D::Envelope) {
      EnvelopeWindow2D().Close();
      return;
    }
    if (PerBeamPlotWindow* f = Window(w)) f->close();
  }
  void SetCaseTab(PerBeamWindow3D w, int tab) override {
    if (PerBeamPlotWindow* f = Window(w)) f->SelectCaseTab(tab);
  }
  // Set as a program sets a tab: the click comes with KindTabClick. The
  // envelope window runs its tab's click as the tab changes.
  void SetKindTab(PerBeamWindow3D w, int tab) override {
    if (w == PerBeamWindow3D::Envelope) {
      EnvelopeWindow2D().SelectKindTab(tab);
      return;
    }
    PerBeamPlotWindow* f = Window(w);
    if (f == nullptr || tab < 0 || tab >= f->TabSet2()->count()) return;
    const QSignalBlocker quiet(f->TabSet2());
    f->TabSet2()->setCurrentIndex(tab);
  }
  void KindTabClick(PerBeamWindow3D w) override {
    if (PerBeamPlotWindow* f = Window(w)) f->ShowChosenKindPage();
  }
  // The beam box at beam index `index`; the change comes with BeamChange.
  void SetBeam(PerBeamWindow3D w, int index) override {
    if (w == PerBeamWindow3D::Envelope) {
      pendingEnvelopeBeam_ = index;
      return;
    }
    PerBeamPlotWindow* f = Window(w);
    if (f == nullptr || index < 0) return;
    QComboBox* box = f->ComboBox1();
    const QSignalBlocker quiet(box);
    if (index < box->count()) {
      box->setCurrentIndex(index);
    } else {
      box->setCurrentIndex(-1);
      box->setEditText(QString::number(index + 1));
    }
  }
  void BeamChange(PerBeamWindow3D w) override {
    if (w == PerBeamWindow3D::Envelope) {
      // The envelope window takes its beam and runs the change in one step.
      const int beam = pendingEnvelopeBeam_;
      pendingEnvelopeBeam_ = -1;
      if (beam >= 0)
        EnvelopeWindow2D().ShowBeam(beam);
      else
        EnvelopeWindow2D().BeamChange();
      return;
    }
    if (PerBeamPlotWindow* f = Window(w)) f->ChooseBeam(f->ComboBox1()->currentIndex());
  }

 private:
  static PerBeamPlotWindow* Window(PerBeamWindow3D w) {
    return w == PerBeamWindow3D::PerBeam ? perBeamPlot.data() : nullptr;
  }
  PerBeamWindowServices services_;
  int pendingEnvelopeBeam_ = -1;
};

}  // namespace

std::shared_ptr<PerBeamLink3D> MakePerBeamLink3D(PerBeamWindowServices services) {
  return std::make_shared<PerBeamWindowLink3D>(std::move(services));
}

}  // namespace quorv
