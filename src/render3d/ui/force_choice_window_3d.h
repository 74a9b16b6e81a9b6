// The chooser of the whole-frame result plot of a 3D job ("Type of force
// distribution (local) ?"): the result items in one radio group, the
// Envelopes box with its load-case choice, the two click modes and the
// buttons. Its logic is ForceChoiceModel3D; this window shows the model's
// controls and hands it every click.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "render3d/force_choice_3d.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

class WindowHost;
class UserInterface;

struct ForceChoiceServices3D;

// Opens the load-case window of the envelopes (the 2D result options' own;
// an open one is closed first) for the chooser of `services` and returns it
// unplaced; that window tells an open chooser when it stored new cases.
using EnvelopeCasesOpener3D = std::function<QWidget*(const ForceChoiceServices3D& services)>;

struct ForceChoiceServices3D {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  std::function<void(QWidget*)> placeChild;
  std::function<void(const char*, bool)> setMainItemEnabled;
  // Opens the 3D window on the state's plot kind; null when none opened.
  std::function<QWidget*()> openWindow3D;
  // The load cases of the envelopes (BitBtn4); empty: the button opens nothing.
  EnvelopeCasesOpener3D openEnvelopeCases;
  std::function<void(int topic)> showHelp;  // nothing until the help service comes
};

class ForceChoiceWindow3D : public QWidget {
  Q_OBJECT

 public:
  explicit ForceChoiceWindow3D(ForceChoiceServices3D services, QWidget* parent = nullptr);
  ~ForceChoiceWindow3D() override;

  ForceChoiceModel3D& Model() { return *model_; }
  QRadioButton* Item(int index) const;
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QPushButton* BitBtn1() const { return open_; }
  QPushButton* BitBtn4() const { return loadCases_; }
  QRadioButton* RadioButton1() const { return values_; }
  QRadioButton* RadioButton2() const { return window_; }
  QWidget* Panel2() const { return panel2_; }
  QWidget* OwnedWindow3D() const { return owned3D_.data(); }

  // The 3D window's case tab; reached by name, as the window includes no
  // header of this one.
  Q_INVOKABLE void SetCaseTab(int tab);

  void LoadCases();  // BitBtn4
  void CloseButton();  // BitBtn2

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowControls();
  // Runs a handler; an exception ends it quietly (the model wrote nothing
  // it had not settled).
  void Guarded(const std::function<void()>& handler);

  ForceChoiceServices3D services_;
  std::unique_ptr<ForceChoiceModel3D> model_;
  QGroupBox* group_ = nullptr;
  QButtonGroup* items_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QPushButton* loadCases_ = nullptr;
  QWidget* panel2_ = nullptr;
  QRadioButton* values_ = nullptr;
  QRadioButton* window_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* help_ = nullptr;
  bool showing_ = false;
  bool closed_ = false;
  QPointer<QWidget> owned3D_;
  QPointer<QWidget> ownedSetUp_;
};

// The chooser, null while closed.
extern QPointer<ForceChoiceWindow3D> forceChoice3D;

// Closes an open chooser and opens a new one.
ForceChoiceWindow3D* OpenForceChoiceWindow3D(const ForceChoiceServices3D& services);

// The 3D window of "Total quorvel": the chooser through the table of window
// commands, and the least of the per-beam and envelope windows' links;
// `openEnvelopeCases` is its "Load cases".
void InstallForceChoiceWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                                EnvelopeCasesOpener3D openEnvelopeCases);

}  // namespace quorv
