// The logic of the 3D nodal-load window (TForm100), without widgets: per
// base load case and node the forces along and the moments about the global
// X, Y and Z axes, edited in one grid that shows one case at a time and
// writes every edit into the job's NodalLoads at once; and its generator,
// which sets one component over a range of nodes.
//
// Grid: 7 columns, two header rows, data row r shows node r - 1;
// columns 1-3 the forces, 4-6 the moments, at 6 (node - 1) + column - 1.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads2d/nodal_load_copy.h"
#include "loads3d/load_grid_history.h"

namespace quorv {

class ShellWindow;
class SpreadsheetLink;
class UserInterface;
class View3DLink;
struct Job;
struct ProgramState;
struct TUnitSystem;

// " [kN]" .. " [cwt]" and " [kN.m]" .. " [cwt.yd]" by unit system.
std::string NodalForceUnit3D(const TUnitSystem& units);
std::string NodalMomentUnit3D(const TUnitSystem& units);

// OK's warnings: one per base case, node and component with a load on a
// fixed or prescribed component (below 1e25). Nothing is changed.
void WarnLoadsOnSupports3D(const Job& job, UserInterface& ui);

struct NodalLoadsLinks3D {
  UserInterface& ui;
  ShellWindow& items;
  View3DLink& view;
  SpreadsheetLink& sheet;
};

class NodalLoadsWindow3D : public NodalLoadCopyOwner {
 public:
  static constexpr int ColCount = 7;
  static constexpr int FirstRow = 2;

  NodalLoadsWindow3D(Job& job, ProgramState& state, NodalLoadsLinks3D links);

  // ---- Opening, refill, case switch -------------------------------------------------------
  // Sizes NodalLoads, takes the Cancel copy, switches to the first case,
  // refills and clears the per-case histories.
  void FormCreate();
  void StringGrid1Enter();
  // The case of tab `index` becomes current and is shown (no undo entry).
  void TabSet1Click(int index);
  int CurrentCase() const;  // 0-based
  std::string CaseLabel() const;
  std::string Caption() const;
  std::vector<std::string> TabTexts() const;
  std::optional<std::string> TabHint() const;

  // ---- Editing -------------------------------------------------------------------------------
  // Every value cell of the grid into the current case (the cell-edit rule).
  void StoreGridToModel();
  void UndoButtonClick();
  void RedoButtonClick();
  void Equal(int col);
  void SelectRow(int row);
  // Row drag: a press on a number cell arms it; the drop writes the row's six values.
  bool MouseDown(int col, int row);
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }
  void Drop(int row);

  // ---- Spreadsheet ---------------------------------------------------------------------------
  void CopyToSpreadsheet();
  void PasteFromSpreadsheet();
  bool PasteEnabled() const { return pasteEnabled_; }

  // ---- Closing ---------------------------------------------------------------------------------
  // OK: the case switch, the support warnings, the menu items, the 3D window
  // closed; true when the window may close.
  bool Ok(int selectedTab);
  void Cancel();
  // What closing does to the job and the menu.
  void Closing();
  bool AskOnClose() const { return askOnClose_; }
  void SetAskOnClose(bool on) { askOnClose_ = on; }

  // ---- Generator -------------------------------------------------------------------------------
  bool GenerationEnabled() const { return generationEnabled_; }
  void SetGeneratorOpen(bool open);

  // ---- NodalLoadCopyOwner ----------------------------------------------------------------------
  std::vector<double>& CurrentCaseLoadsForCopy() override;
  void CopyDone() override;
  int ValuesPerNode() const override { return 6; }
  int CaseNumber() const override { return CurrentCase() + 1; }

  InputGrid& Grid() { return grid_; }
  LoadGridHistory& History() { return history_; }
  bool Refreshing() const { return refreshing_; }

  // The view follows these (each may be empty).
  std::function<void()> onCaseShown;
  std::function<void()> onHistoryChanged;
  // Runs after a case switch, for the satellites' case labels.
  std::function<void()> onCaseChanged;

 private:
  void SizeLoads(std::size_t extra);
  void WriteHeaders();
  void Repaint();
  std::vector<double>& CaseRow();

  Job& job_;
  ProgramState& state_;
  NodalLoadsLinks3D links_;
  InputGrid grid_;
  LoadGridHistory history_;
  std::vector<std::vector<double>> cancelCopy_;
  std::array<double, 6> dragValues_{};
  bool dragArmed_ = false;
  bool refreshing_ = false;
  bool askOnClose_ = true;
  bool pasteEnabled_ = false;
  bool generationEnabled_ = false;
};

// The generator window (TForm106) over the nodal-load window.
class NodalGenerator3D {
 public:
  NodalGenerator3D(const Job& job, UserInterface& ui, NodalLoadsWindow3D& window);
  // The range box ("1-" and the node count at opening) and the value box.
  std::string range, value;
  int kind = 0;  // 0 force X .. 5 moment about Z
  // The case label of the nodal-load window's selected case (width 3).
  std::string CaseLabel() const;
  // True when loads were generated.
  bool Generate();

 private:
  const Job& job_;
  UserInterface& ui_;
  NodalLoadsWindow3D& window_;
};

}  // namespace quorv
