// The 3D beam-load chooser (TQV2_3D_Keuzestaafbel): the "Beam loads"
// command of a 3D job opens it; it offers the five load kinds, opens one
// load window at a time, owns it, and colours the kinds the job holds.
//
// The load windows are MDI children and so belong to the document area,
// not to the chooser: the chooser keeps them in QPointers and closes them
// through their own close handling before it closes itself.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "host/beam_load_chooser_link.h"
#include "loads3d/beam_load_kinds_3d.h"
#include "loads3d/ui/distributed_loads_form_3d.h"

class QPushButton;
class QRadioButton;

namespace quorv {

class InputWindowHost;
class UserInterface;
struct Job;
struct ProgramState;

struct BeamLoadChooserContext3D {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  DistLoadsFormLinks3D links;
  // Opens the earthquake window owned by `owner` (the program's, given by
  // InstallLoadWindows3D); empty, the earthquake kind opens nothing.
  std::function<QWidget*(QWidget* owner)> openEarthquake;
};

class TQV2_3D_Keuzestaafbel : public QWidget, public BeamLoadChooser3DLink {
  Q_OBJECT

 public:
  explicit TQV2_3D_Keuzestaafbel(BeamLoadChooserContext3D context, QWidget* parent = nullptr);
  ~TQV2_3D_Keuzestaafbel() override;

  // Creation, once the chooser is among the child windows: the other child
  // windows closed when too many are open, the menu item, the kinds marked,
  // the link installed.
  void FormCreate();
  void FormActivate();

  // BeamLoadChooser3DLink
  bool ChooserOpen() const override { return !closing_; }
  void MarkPresentLoadKinds() override;

  // Opens the load window of a kind (the radio buttons' double click).
  void OpenKind(BeamLoadKind3D kind);
  void OpenDistributedLoads() { OpenKind(BeamLoadKind3D::Distributed); }
  void OpenTemperatureLoads() { OpenKind(BeamLoadKind3D::Temperature); }
  void OpenPointLoads() { OpenKind(BeamLoadKind3D::Point); }
  void OpenArbitraryLoads() { OpenKind(BeamLoadKind3D::Arbitrary); }
  void OpenEarthquakeLoads() { OpenKind(BeamLoadKind3D::Earthquake); }
  void OpenChosenKind();   // Open
  void CloseChooser();     // Close
  void OpenMobileLoads();  // Mobile loads
  // The 3D window anew in beam-load mode.
  void PlotTonen();

  QRadioButton* RadioButton(int n) const { return radios_[static_cast<std::size_t>(n - 1)]; }
  QWidget* OwnedWindow(BeamLoadKind3D kind) const {
    return owned_[static_cast<std::size_t>(kind)].data();
  }
  bool KindPresent(BeamLoadKind3D kind) const { return present_[static_cast<std::size_t>(kind)]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every owned load window closed through its own close handling; false
  // when one refused and stays open.
  bool CloseOwnedWindows();
  QWidget* CreateWindow(BeamLoadKind3D kind);

  BeamLoadChooserContext3D c_;
  std::array<QRadioButton*, BeamLoadKindCount3D> radios_{};
  std::array<QPointer<QWidget>, BeamLoadKindCount3D> owned_;
  PresentLoadKinds3D present_{};
  bool closing_ = false;
};

extern QPointer<TQV2_3D_Keuzestaafbel> QV2_3D_Keuzestaafbel;

// "Beam loads" of a 3D job: the one-beam guard; 4032 unless the beam
// properties carry their check mark or the grillage wizard is open; with
// the numeric-plus-graphic setting "plot Beam loads" first; an open chooser
// closed; the chooser; a 3D window without its case tabs closed; the job
// counts as changed.
void OpenBeamLoadChooser3D(const BeamLoadChooserContext3D& context);

// Closes `window` as its title bar would (through its own close handling);
// true when it closed.
bool CloseChildThroughItsHandling(QWidget* window);

}  // namespace quorv
