// The tyings window of a 2D frame (TyingsWindow): the number of tyings, the node
// pair of each (independent node, dependent node) and, for the tying whose
// row was last edited, its matrix T and vector C of u_dep = T u_ind + C.
// T and C reach the model on every change of the matrix grid; the node
// numbers when the node grid is left and by OK. While the window is open
// TyingsPresent is False; OK sets it from the count, Cancel and the close
// box give it back.
#pragma once

#include <QPointer>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "model/job.h"

class QLineEdit;

namespace quorv {

class InputGridView;
class WindowHost;
struct InputWindowContext;

class TyingsWindow : public InputWindow {
  Q_OBJECT

 public:
  TyingsWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
               QWidget* parent = nullptr);
  ~TyingsWindow() override;

  // The close-others rule, once the window is among the child windows.
  void CloseOthers();
  // The count box: its exit sizes the tyings to the count; the spin
  // buttons change the count and rebuild the node grid.
  void ApplyTyingCount();
  void AddTying();
  void RemoveLastTying();
  // The node grid from the tyings: one row per tying, at least one data row.
  void RefreshGrid();
  // Leaving the node grid: every row stored and tested.
  void ReadTyingGrid();
  void AcceptTyings();   // OK
  void CancelChanges();  // Cancel

  InputGrid& NodeGrid() { return nodes_; }
  InputGrid& MatrixGrid() { return matrix_; }
  InputGridView* StringGrid1() const { return nodeView_; }
  InputGridView* StringGrid2() const { return matrixView_; }
  CountBox* Count() const { return countBox_; }
  QLineEdit* Edit1() const { return edit1_; }
  QLineEdit* Edit2() const { return edit2_; }
  QLineEdit* Edit3() const { return edit3_; }
  int CurrentTying() const { return current_; }

 protected:
  void FormClose() override;

 private:
  // Rows 1 .. TyingCount stored and tested; `onOk` gives OK's texts and
  // beeps. False when a row failed.
  bool StoreAndTestRows(bool onOk);
  // T and C of record `tying` into the matrix grid (nothing for a row
  // beyond the records).
  void ShowMatrix(int tying);
  void ShowPair(int row);
  bool HasRecord(int tying) const;

  InputGrid nodes_;
  InputGrid matrix_;
  InputGridView* nodeView_ = nullptr;
  InputGridView* matrixView_ = nullptr;
  CountBox* countBox_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit3_ = nullptr;
  bool savedTyingsPresent_ = false;
  bool accepted_ = false;
  std::int32_t countAtOpening_ = 0;
  std::vector<NGekoppeldeKNP> snapshot_;  // records 1 .. count at opening (index 0 unused)
  int current_ = 1;
};

extern QPointer<TyingsWindow> tyingsWindow;

// The node number of a node-grid cell: its leading digits (after blanks and
// an optional sign); none read 0.
std::int32_t TyingCellNode(const std::string& text);

// The main-menu command "Tyings" (Gekoppeldeknopen1) of a 2D job: the
// two-node guard, with the numeric-plus-graphic setting the geometry window
// first (its button panel 135 pixels wide), an open tyings window closed,
// then a new one; the job counts as changed.
void OpenTyings(const InputWindowContext& c);

// Connects the command to the main window's menu item.
void InstallTyingsWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
