// The calculation start dialog: the non-modal MDI child that stands between
// a successful input check and the calculation. It shows the options that
// apply to the job (start_options.h holds their logic), runs the calculation
// on OK and closes when the run says so; Cancel closes it. Its place is kept
// between sessions.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <functional>

#include "model/help_topics.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "runcontrol/run_sequence.h"
#include "runcontrol/start_options.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace quorv {

class TStartBerekening : public QMdiSubWindow {
 public:
  // The help topic of the dialog.
  static constexpr HelpTopic HelpContext = HelpTopic::StartCalculation;
  // Client area sizes: the short window, and the one with the non-linear group.
  static constexpr int ClientWidth = 600;
  static constexpr int ShortClientHeight = 125;
  static constexpr int LongClientHeight = 286;

  // Prepares the options from the job (the creation steps) and shows the
  // dialog in `area`, centred there unless `placeFile` (an INI file; empty:
  // the program's "SettingsQuorvel.ini") holds a kept placement.
  TStartBerekening(QMdiArea* area, Job& job, ProgramState& state, UserInterface& ui,
                   RunServices& services, const QString& placeFile = {});
  ~TStartBerekening() override;

  // The fields as the logic sees them (kept in step with the widgets).
  const StartDialogFields& Fields() const { return fields_; }

  // The calculation OK runs: RunCalculation, unless a test puts its own.
  std::function<RunResult(Job&, ProgramState&, UserInterface&, RunServices&, StartDialogFields&)>
      run;

  QWidget* Client = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* MaskEdit3 = nullptr;
  QLineEdit* MaskEdit4 = nullptr;
  QFrame* Bevel2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;

  // The handlers of the controls.
  void StartCalculation();
  void CancelAndClose();
  void ChooseBaseCase();
  void ToggleUltimateLoad();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  // Writes the fields into the widgets, and reads the widgets back.
  void ShowFields();
  void TakeFields();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  RunServices& services_;
  QString placeFile_;
  StartDialogFields fields_;
  // Set while the widgets are being filled, so that their change signals
  // do not count as the user's input.
  bool filling_ = false;
  bool running_ = false;
};

// The open dialog, nil while it is closed.
extern QPointer<TStartBerekening> StartBerekening;

// "Start calculation" after a successful input check: creates the dialog,
// stores it in StartBerekening and returns at once. `close3DWindow` closes
// the 3D window when the dialog's opening asks for it (Fields().Close3DWindow).
TStartBerekening* ShowStartDialog(QMdiArea* area, Job& job, ProgramState& state, UserInterface& ui,
                                  RunServices& services,
                                  const std::function<void()>& close3DWindow = {});

}  // namespace quorv
