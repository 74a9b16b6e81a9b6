// The numerical-output dialog: which base cases, combinations, envelopes and
// beams go into the numerical output file, with displacements, warping (3D)
// and the number of sections per beam. "Apply" writes and shows the file;
// "Unity quick scan" writes it without displacements and envelopes and then
// the summary of the largest unity check of every chosen beam.
//
// The choices live in the program state, where the writers read them; the
// writers read the calculated copy of the job, never the user's job.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "runcontrol/input_echo_2d.h"
#include "runcontrol/numerical_output.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;
class WindowHost;

// What the dialog takes from around it; tests replace the pieces.
struct NumericalOutputServices {
  InputEchoEnvironment Environment = DefaultInputEchoEnvironment();
  NumericalOutputWriters Writers;
  // Shows an output file (default: the viewer of the settings).
  std::function<void(const std::string&)> ShowFile;
  // Closes the output text window, if one is open.
  std::function<void()> CloseOutputWindow;
  // Trims the output text window that shows the quick-scan summary.
  std::function<void()> TrimQuickScanWindow;
  // Repaints the main window after an Apply.
  std::function<void()> RepaintMain;
};

class NumericalOutputWindow : public QWidget {
  Q_OBJECT

 public:
  NumericalOutputWindow(Job& job, ProgramState& state, UserInterface& ui,
                        NumericalOutputServices services, QWidget* parent = nullptr);
  ~NumericalOutputWindow() override;

  void FormActivate();
  void ChooseBaseCaseOutput();
  void ChooseEnvelopeOutput();
  void ChooseCombinationOutput();
  void ChooseDisplacementOutput();
  void ChooseWarpingOutput();
  // Apply; true when the file was written and shown.
  bool ApplyOutputChoices();
  // The unity quick scan; true when the summary was written and shown.
  bool RunUnityQuickScan();

  // The file name the next Apply writes.
  std::string NumericalOutputFileName() const;

  QGroupBox* GroupBox1 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
            *CheckBox4 = nullptr, *CheckBox5 = nullptr;
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
         *Panel5 = nullptr, *Panel6 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
            *Edit5 = nullptr, *Edit6 = nullptr;
  QLabel *Label6 = nullptr, *Label7 = nullptr, *LabelEffect2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWidgets();
  void FormCreate();
  void UpdateEnvelopePanels();
  const Job& ResultJob() const;

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  NumericalOutputServices services_;
  bool combinationsAllowed_ = true;
  bool quickScanInProgress_ = false;
  bool rangeError_ = false;
  bool stressCalculationAtCreation_ = false;
  // The "Envelopes" box asks the writers for stresses.
  bool envelopeStresses_ = false;
  std::int32_t e_ = 0;
};

inline QPointer<NumericalOutputWindow> numericalOutput;

// Registers the dialog with the main window's "Numerical" command.
void InstallNumericalOutputWindow(WindowHost& host, Job& job, ProgramState& state,
                                  UserInterface& ui);

}  // namespace quorv
