#include "beamplot2d/ui/per_beam_link_3d.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <utility>

namespace quorv {

namespace {

class PerBeamWindowLink3D final : public PerBeamLink3D {
 public:
  explicit PerBeamWindowLink3D(PerBeamWindowServices services) : services_(std::move(services)) {}

  bool IsOpen(PerBeamWindow3D w) const override { return Window(w) != nullptr; }
  void Create(PerBeamWindow3D w) override {
    if (w == PerBeamWindow3D::PerBeam) OpenPerBeamWindow2D(services_);
  }
  void Close(PerBeamWindow3D w) override {
    if (TForm51* f = Window(w)) f->close();
  }
  void SetCaseTab(PerBeamWindow3D w, int tab) override {
    if (TForm51* f = Window(w)) f->SelectCaseTab(tab);
  }
  // Set as a program sets a tab: the click comes with KindTabClick.
  void SetKindTab(PerBeamWindow3D w, int tab) override {
    TForm51* f = Window(w);
    if (f == nullptr || tab < 0 || tab >= f->TabSet2()->count()) return;
    const QSignalBlocker quiet(f->TabSet2());
    f->TabSet2()->setCurrentIndex(tab);
  }
  void KindTabClick(PerBeamWindow3D w) override {
    if (TForm51* f = Window(w)) f->TabSet2Click();
  }
  // The beam box at beam index `index`; the change comes with BeamChange.
  void SetBeam(PerBeamWindow3D w, int index) override {
    TForm51* f = Window(w);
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
    if (TForm51* f = Window(w)) f->ComboBox1Change(f->ComboBox1()->currentIndex());
  }

 private:
  static TForm51* Window(PerBeamWindow3D w) { return w == PerBeamWindow3D::PerBeam ? Form51.data() : nullptr; }
  PerBeamWindowServices services_;
};

}  // namespace

std::shared_ptr<PerBeamLink3D> MakePerBeamLink3D(PerBeamWindowServices services) {
  return std::make_shared<PerBeamWindowLink3D>(std::move(services));
}

}  // namespace quorv
