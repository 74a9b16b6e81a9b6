// The properties window of a beam double-clicked in the 3D window (ClickedBeamPropertiesWindow3D):
// the widgets over the clicked-beam model of beamprops3d, owned by the 3D
// window, on top of the other windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "beamprops3d/clicked_beam_3d.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quorv {

class InputGridView;
class UserInterface;
struct Job;
struct ProgramState;

class ClickedBeamPropertiesWindow3D : public QWidget {
  Q_OBJECT

 public:
  ClickedBeamPropertiesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                ClickedBeamLinks3D links, int beamIndex, QWidget* owner);
  ~ClickedBeamPropertiesWindow3D() override;

  ClickedBeamWindow3D& Model() { return model_; }
  void AcceptClickedBeam();  // OK
  void CopyToBeams();        // Copy to beams
  // Shows the page whose caption is `title`, when there is one (the 3D
  // beam-properties window's page changed).
  void ShowPageTitled(const QString& title);

  QTabWidget* TabbedNotebook1 = nullptr;
  InputGridView *StringGrid1 = nullptr, *StringGrid2 = nullptr;
  QLabel *Label3 = nullptr, *Label6 = nullptr, *Label10 = nullptr;
  QLineEdit *MaskEdit1 = nullptr, *MaskEdit8 = nullptr, *MaskEdit9 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

  static QString placeFile;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CommitEditors();
  void FollowPageInPropertiesWindow();

  ClickedBeamWindow3D model_;
  bool following_ = false;
};

extern QPointer<ClickedBeamPropertiesWindow3D> clickedBeamProperties3D;

// Opens the window for beam index `beamIndex` (beam number - 1) owned by
// `owner`, an open one closed first; nothing opens for an index outside the
// job's beams.
ClickedBeamPropertiesWindow3D* OpenClickedBeamWindow3D(Job& job, ProgramState& state,
                                                       UserInterface& ui, ClickedBeamLinks3D links,
                                                       int beamIndex, QWidget* owner);

class WindowHost;
// The 3D window's openers of this window (its double click on a beam, and
// the close before a drawing tool).
void InstallClickedBeamWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
