// The type-of-calculation window: a 2D or a 3D frame, and for it a static,
// an eigenfrequency, a geometrically non-linear or (for the 2D example) an
// influence-line calculation. OK switches the job-level flags, the menus and
// the caption; a loaded example is built again for the new choice. Cancel and
// the close box give back the job kind the window found.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Job;
struct ProgramState;
class MainWindow;
class UserInterface;

class CalculationTypeChoiceWindow : public QWidget {
  Q_OBJECT

 public:
  CalculationTypeChoiceWindow(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);
  ~CalculationTypeChoiceWindow() override;

  void FormActivate();
  // Choosing a functionality (0 2D, 1 3D), also when set in code.
  void ChooseFrameMode(int item);
  // Choosing a type of calculation.
  void ChooseCalculationType(int item);
  void SetShearWalls();
  void Ok();
  void Cancel();

  // The chosen type (-1: none) and the items offered.
  int TypeChoice() const;
  int TypeItemCount() const;
  QString TypeItemText(int item) const;
  void ChooseType(int item);  // -1 clears the choice
  QCheckBox* ConsistentMassBox() const { return checkBox2_; }
  QCheckBox* ShearWallBox() const { return checkBox1_; }
  QGroupBox* TypeGroup() const { return radioGroup1_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillTypes();
  void SelectCurrentAnalysis();
  void CloseWindow();

  MainWindow& main_;
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;

  QGroupBox* radioGroup2_ = nullptr;
  QRadioButton* functionality_[2] = {nullptr, nullptr};
  QGroupBox* radioGroup1_ = nullptr;
  QButtonGroup* types_ = nullptr;
  QRadioButton* typeItems_[4] = {nullptr, nullptr, nullptr, nullptr};
  QCheckBox* checkBox1_ = nullptr;
  QCheckBox* checkBox2_ = nullptr;
  QFrame* panel1_ = nullptr;
  QPushButton* ok_ = nullptr;

  bool closingWithoutOkOrCancel_ = true;
  bool nonLinearShown_ = false;
  bool wallsAtCreation_ = false;
  std::string frameModeAtCreation_;
  bool activated_ = false;
};

extern QPointer<CalculationTypeChoiceWindow> calculationTypeChoice;

// Registers the window with the table of window commands (Type of
// calculation, Panel2, Panel4).
void InstallCalculationTypeWindow(MainWindow& main, Job& job, ProgramState& state,
                                  UserInterface& ui);

}  // namespace quorv
