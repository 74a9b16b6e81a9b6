// The settings of the geometrically non-linear 2D calculation (NonLinearSettingsWindow): the
// switch for initial deviations of the nodes, a grid of the deviation of
// every node in X and Y (node n in row n + 1, written into the job on OK or
// Plot only), a plot of the deviated frame and the deviation generator
// (DeviationGenerationWindow), which fills one component for every node along a straight line
// through two points.
//
// The node coordinates never change here: Plot stores the grid and sets the
// display flag under which the 2D plots draw every node moved by its
// deviation; OK, Cancel and closing clear the flag again. The settings
// window is owned by the type-of-calculation window that opens it and goes
// with it; the generator is owned by the settings window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorv {

class InputGridView;
class WindowHost;

class NonLinearSettingsWindow : public InputWindow {
  Q_OBJECT

 public:
  NonLinearSettingsWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          QWidget* parent = nullptr);
  ~NonLinearSettingsWindow() override;

  // Fills the grid from NodeDeviations when the job's deviations or node
  // count differ from what the grid last showed, so that values typed but
  // not yet stored survive switching windows, while the generator's results
  // and nodes added meanwhile appear.
  void FormActivate();
  void SetMarkedDeviation();
  void OpenDeviationGeneration();  // Generation
  void PlotDeviations();           // Plot deviations
  void AcceptSettings();           // OK
  void CancelAndClose();           // Cancel
  // The owner went: the window goes without the closing question.
  void OwnerGone();
  // A close other than OK or Cancel: the closing question is asked.
  void CloseFrame();

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }

 protected:
  bool event(QEvent* event) override;
  void FormClose() override;

 private:
  void Fill();
  // Grid rows into NodeDeviations, for nodes 1 .. min(rows, NodeCount).
  void Store();
  void ShowDeviationControls();
  void Release();

  InputGrid grid_;
  InputGridView* view_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QPushButton* bitBtn3_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  // What the grid last showed of the job.
  int shownCount_ = -1;
  std::vector<std::array<double, 2>> shown_;
  bool released_ = false;
};

class DeviationGenerationWindow : public QWidget {
  Q_OBJECT

 public:
  DeviationGenerationWindow(Job& job, ProgramState& state, UserInterface& ui,
                            NonLinearSettingsWindow& owner);
  ~DeviationGenerationWindow() override;

  // 0: deviations in X along Y; 1: deviations in Y along X.
  void ChooseDeviationDirection(int item);
  // Generation: true when the deviations were written (the window then closes).
  bool GenerateDeviationsFromPoints();
  void Close();

  InputGrid& Grid() { return grid_; }
  QRadioButton* Direction(int item) const { return direction_[item]; }
  QLabel* Image1() const { return image1_; }

 private:
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  QPointer<NonLinearSettingsWindow> owner_;
  InputGrid grid_;
  InputGridView* view_ = nullptr;
  QGroupBox* radioGroup1_ = nullptr;
  QRadioButton* direction_[2] = {nullptr, nullptr};
  QLabel* image1_ = nullptr;
};

// The windows, null while closed.
extern QPointer<NonLinearSettingsWindow> nonLinearSettings;
extern QPointer<DeviationGenerationWindow> deviationGeneration;

// Registers the settings window with the table of window commands; the
// type-of-calculation window opens it there.
void InstallNonLinearSettingsWindows(WindowHost& main, Job& job, ProgramState& state,
                                     UserInterface& ui);

}  // namespace quorv
