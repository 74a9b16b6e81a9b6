// What the models of the 3D load windows with one grid of the current base
// case (nodal loads, temperature loads) share: the grid and its per-case
// history, the case the job shows and its tab texts, Undo and Redo, the row
// drag's mark, the paste flag, and the callbacks the window follows. Each
// model keeps its own columns, cells, checks and stores.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads3d/load_grid_history.h"
#include "loads3d/load_window_links_3d.h"

namespace quorv {

class CaseGridModel3D {
 public:
  static constexpr int FirstRow = 2;  // below the two header rows
  virtual ~CaseGridModel3D() = default;

  // ---- The case ----------------------------------------------------------------------------
  // The value cells from the current case.
  virtual void RefreshGrid() = 0;
  // The case of tab `index` becomes current and is shown.
  virtual void ChooseCase(int index) = 0;
  int CurrentCase() const;  // 0-based
  std::string CaseLabel() const;
  std::vector<std::string> TabTexts() const;
  // The description of the shown case, trimmed; none while the plot or the
  // influence lines own the tabs' hint.
  std::optional<std::string> TabHint() const;

  // ---- Editing -----------------------------------------------------------------------------
  // Every value cell of the grid into the current case.
  virtual void StoreGridToModel() = 0;
  // "Equal" on a value column: the first row's text down the column, into the case.
  virtual void Equal(int col) = 0;
  // The row's node or beam marked in the 3D window.
  virtual void SelectRow(int row) = 0;
  // Row drag: a press that arms it, and the drop that writes the row's values.
  virtual bool MouseDown(int col, int row) = 0;
  virtual void Drop(int row) = 0;
  // A step back or forward in the case's history, into the case, and the
  // 3D window repainted.
  void UndoButtonClick();
  void RedoButtonClick();
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }

  // ---- Spreadsheet -------------------------------------------------------------------------
  virtual void CopyToSpreadsheet() = 0;
  virtual void PasteFromSpreadsheet() = 0;
  bool PasteEnabled() const { return pasteEnabled_; }

  InputGrid& Grid() { return grid_; }
  const InputGrid& Grid() const { return grid_; }
  LoadGridHistory& History() { return history_; }

  // The view follows these (each may be empty).
  std::function<void()> onCaseShown;
  std::function<void()> onHistoryChanged;
  // After a case switch, for the satellites' case labels.
  std::function<void()> onCaseChanged;

 protected:
  CaseGridModel3D(Job& job, ProgramState& state, InputGrid grid,
                  LoadGridHistory::Recordable recordable);
  virtual void Repaint() = 0;

  Job& job_;
  ProgramState& state_;
  InputGrid grid_;
  LoadGridHistory history_;
  bool dragArmed_ = false;
  bool pasteEnabled_ = false;
};

}  // namespace quorv
