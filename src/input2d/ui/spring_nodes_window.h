// The spring-supported nodes window of a 2D job (SpringNodesWindow2D) and its generator
// (SpringNodeGenerationWindow2D). Four pages: the linear springs (node and stiffness in X, Y
// and rotation per position) and, for elasto-plastic springs, the limits of
// each direction. Grid edits reach the job while the geometry window is
// open; limits by the assignment pass, a page change, the Equal buttons,
// Undo and Redo and OK.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"
#include "input2d/spring_nodes_2d.h"
#include "model/special_elements.h"

namespace quorv {

class SpreadsheetLink;
class SpringNodeGenerationWindow2D;
struct InputWindowContext;

class SpringNodesWindow2D : public InputWindow {
  Q_OBJECT

 public:
  SpringNodesWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                      SpreadsheetLink& link, QWidget* parent = nullptr);
  ~SpringNodesWindow2D() override;

  // The opening, once the window is among the child windows.
  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  // The grids rebuilt from the job.
  void RefreshGrid();
  void LimitGridEnter(int direction);
  // The assignment pass; the page of a limit error is shown.
  bool Toekennen(bool showMessages);
  void RefreshCount();
  void TakeSpringNodeCount();
  void AddSpringNode();
  void RemoveLastSpringNode();
  // The page change, seen as the page left and the page shown.
  void LeaveSpringPage(int leaving);
  void ShowChosenSpringPage(int shown);
  void SetPlasticSprings();
  void EqualClick(int button);  // Button1 .. Button9
  // Undo and redo of the grid on page `page` (0 linear, 1 .. 3 limits).
  void UndoPage(int page);
  void RedoPage(int page);
  void AcceptSpringNodes();         // OK
  void CancelChanges();             // Cancel
  void OpenSpringNodeGeneration();  // the generator
  void NaarExcelClick();
  void VanExcelClick();
  void CloseForReplacement();

  InputGrid& Linear() { return linear_; }
  InputGrid& LimitGrid(int direction) { return grids_.Limit(direction); }
  InputGridView* GridView(int page) const { return views_[static_cast<std::size_t>(page)]; }
  QTabWidget* TabbedNotebook1() const { return tabs_; }
  CountBox* MaskEdit1() const { return countBox_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QPushButton* BitBtn4() const { return generation_; }
  SpringNodeGenerationWindow2D* Generator() const { return generator_; }
  int ActivePage() const;

 protected:
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildPage(int page);
  void UpdateLinearEqualButtons();
  void UpdateUndoButtons();
  void AfterDrop();
  void AfterUndoOrRedo(int page);
  void BlinkPlasticBox();
  InputGrid& GridOf(int page) { return page == 0 ? linear_ : grids_.Limit(page); }

  SpreadsheetLink& link_;
  InputGrid linear_;
  InputGrid limitX_;
  InputGrid limitY_;
  InputGrid limitRotation_;
  SpringGrids grids_;
  std::array<InputGridView*, 4> views_{};
  std::array<QPushButton*, 4> undo_{};
  std::array<QPushButton*, 4> redo_{};
  std::array<QPushButton*, 9> equal_{};
  QTabWidget* tabs_ = nullptr;
  int shownPage_ = 0;
  bool pageByCode_ = false;
  CountBox* countBox_ = nullptr;
  QLabel* nodeCount_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QTimer* timer2_ = nullptr;
  bool silver_ = false;
  QPushButton* generation_ = nullptr;
  QPushButton* paste_ = nullptr;
  // The snapshot taken at opening.
  std::int32_t countAtOpen_ = 0;
  VerendeKnopenTyp snapshot_;
  // The nine texts a row drag carries: three stiffnesses, then the two
  // limits of each direction.
  std::array<std::string, 9> dragTexts_{};
  QPointer<SpringNodeGenerationWindow2D> generator_;
};

// The generator: the same springs (and limits) for every node of a range,
// appended as new positions; it stays open for further ranges.
class SpringNodeGenerationWindow2D : public QWidget {
  Q_OBJECT

 public:
  SpringNodeGenerationWindow2D(Job& job, UserInterface& ui, SpringNodesWindow2D& owner);
  ~SpringNodeGenerationWindow2D() override;

  void FormActivate();
  void GenerateForNodeRange();  // Generation

  QLineEdit* MaskEdit(int n) const;  // 1 .. 10 as the boxes are named

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void EnableLimits();

  Job& job_;
  UserInterface& ui_;
  QPointer<SpringNodesWindow2D> owner_;
  std::array<QLineEdit*, 11> boxes_{};
  std::vector<QWidget*> limitParts_;
};

extern QPointer<SpringNodesWindow2D> springNodes2D;
extern QPointer<SpringNodeGenerationWindow2D> springNodeGeneration2D;

// "Spring supported nodes" (Verendondersteundeknopen1) of a 2D job: the
// two-node guard; with the numeric-plus-graphic setting the geometry window
// first, its side panel 135 wide; an open window closed; a new one; the job
// counts as changed.
void OpenSpringNodes(const InputWindowContext& c);

// Connects both spring commands of a 2D job to the main window.
class WindowHost;
struct ProgramState;
void InstallSpringWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
