// The structure wizards as child windows of the main window: the
// continuous-beam and spring-supported beam wizards (one window, two
// layouts) and the grillage wizard. Every edit regenerates the frame in the
// job (wizards/beam_wizards.h); the buttons lead through the ordinary input
// windows.
#pragma once

#include <QPointer>
#include <functional>
#include <string_view>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "wizards/beam_wizards.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quorv {

class InputGridView;
class WindowHost;

// Help contexts of the wizards.
inline constexpr int ContinuousBeamWizardHelp = 3013;
inline constexpr int SpringBeamWizardHelp = 3014;
inline constexpr int GrillageWizardHelp = 3015;

// What the wizards reach beyond the input host: another room's window by its
// name ("distributedLoads2D"), whether one is open, closing it.
struct WizardWindowLinks {
  std::function<bool(std::string_view)> openWindow;
  std::function<bool(std::string_view)> windowOpen;
  std::function<void(std::string_view)> closeWindow;
};

// One span grid with its count box: the rows of the spans (from row 2), the
// number column, the length column and, for the spring wizard, the
// stiffness column.
class SpanGrid {
 public:
  SpanGrid(int columns) : grid(columns, 3, 1, 2) {}
  InputGrid grid;
  InputGridView* view = nullptr;
  QLineEdit* count = nullptr;
  QWidget* upDown = nullptr;  // its two arrows
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
  // One step of the arrows: the count the box shows (1 when it shows none)
  // moved by `delta`, within 1..10000.
  void StepCount(int delta);
  // The values of column `col` of every span row, 0 where not a number.
  std::vector<double> Column(int col) const;
  // Rows for `spans` spans, each with its number (3 wide) and the values.
  void ShowSpans(int spans, const std::vector<std::vector<double>>& columns,
                 const std::vector<int>& widths);
};

class BeamWizardWindow : public InputWindow {
  Q_OBJECT

 public:
  BeamWizardWindow(BeamWizardKind kind, Job& job, ProgramState& state, UserInterface& ui,
                   InputWindowHost& host, WizardWindowLinks links, QWidget* parent = nullptr);
  ~BeamWizardWindow() override;

  BeamWizardKind Kind() const { return kind_; }
  // The handlers.
  void TakeSpanCount();
  void StoreTypedSpans(int col, int row);
  void MakeLengthsEqual();      // the lengths equal
  void MakeStiffnessesEqual();  // the stiffnesses equal
  void OpenLoadCases();
  void OpenCombinations();
  void OpenBeamProperties();
  void OpenBeamLoads();
  void OpenNodalLoads();
  void OpenSpringNodes();
  void FinishWizard();
  // The load-case windows' calls.
  void ShowBaseCaseCount(int count);
  void ShowCombinationCount(int count);
  int ChosenCase() const;

  InputGrid& Grid() { return spans_.grid; }
  QLineEdit* CountEdit() const { return spans_.count; }

 protected:
  void FormClose() override;

 private:
  void Generate();
  // Runs `open` unless a window named `objectName` is among the child
  // windows; the window it opened is the wizard's and closes with it.
  void OpenOwned(const char* objectName, const std::function<void()>& open);
  QWidget* ChildWindowNamed(const char* objectName) const;

  BeamWizardKind kind_;
  WizardWindowLinks links_;
  SpanGrid spans_;
  int spanCount_ = 1;
  std::vector<double> lengths_;
  std::vector<double> stiffness_;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QComboBox* cases_ = nullptr;
  std::vector<QPushButton*> inputButtons_;
  // The geometry, load and spring windows the wizard opened; windows the
  // user opened from the main menu are not among them and stay open.
  std::vector<QPointer<QWidget>> owned_;
};

class GrillageWizardWindow : public InputWindow {
  Q_OBJECT

 public:
  GrillageWizardWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                       WizardWindowLinks links, QWidget* parent = nullptr);
  ~GrillageWizardWindow() override;

  void CountChange(int direction);  // TakeSpanCount (0) and FilterTargetBeams (1)
  void LengthEdit(int direction);   // StoreTypedSpans and EditStressCell
  void EqualClick(int direction);   // MakeLengthsEqual and MakeStiffnessesEqual
  // Reads both grids and generates; false when the grids give no frame.
  bool ReadAndGenerate();
  void OpenBeamProperties();
  void OpenBeamLoads();
  void ShowGrillage();
  void OpenNodalLoads();
  void FinishWizard();
  void ShowBaseCaseCount(int count);
  void ShowCombinationCount(int count);

  InputGrid& Grid(int direction) { return grids_[direction].grid; }
  QLineEdit* CountEdit(int direction) const { return grids_[direction].count; }

 protected:
  void FormClose() override;

 private:
  WizardWindowLinks links_;
  SpanGrid grids_[2]{SpanGrid(2), SpanGrid(2)};
  int counts_[2] = {1, 1};
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  std::vector<QPushButton*> inputButtons_;
};

extern QPointer<BeamWizardWindow> WizardDoorgaandeLiggers;
extern QPointer<BeamWizardWindow> WizardVerendOndersteund2D;
extern QPointer<GrillageWizardWindow> WizardBalkrooster;

// Registers the three wizards under their class names (TWizardDoorgaandeLiggers,
// TWizardVerendOndersteund2D, TWizardBalkrooster) and makes them known to the
// load windows and the spring-node window.
void InstallWizardWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
