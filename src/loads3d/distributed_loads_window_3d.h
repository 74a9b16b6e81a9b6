// The logic of the 3D distributed beam-load window (DistributedLoadInputWindow3D), without
// widgets: per base load case and beam the loads in X, Y and Z at node I and
// node J, the global-axes flag and the shear-centre distances, edited in one
// grid that shows one case at a time and writes every edit into the job at
// once.
//
// Grid: 17 columns, two header rows, data row r shows beam r - 1.
//   0 beam | 1 node I | 2-4 loads at I | 5 node J | 6-8 loads at J |
//   9 global Y/N | 10 length | 11-13 conversion switches X, Y, Z |
//   14-16 shear-centre distances.
// The window (src/loads3d/ui) forwards the user's actions to the functions
// below; tests drive them directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads3d/load_grid_history.h"
#include "loads3d/load_window_links_3d.h"
#include "model/loads.h"

namespace quorv {

// One beam's loads as last stored from the grid, kept so that a projection
// conversion can be switched off again.
struct TVoorConversie {
  std::array<TVerdeeldeStaafBel3D::Pair, 3> Load{};  // X, Y, Z: at I, at J
  bool Global = true;
  bool operator==(const TVoorConversie&) const = default;
};

// What the window reaches beyond the job.
struct DistLoadsWindowLinks3D {
  UserInterface& ui;
  ShellWindow& items;
  View3DLink& view;
  LoadDropSources& drops;
  SpreadsheetLink& sheet;
  PortalToolsOpen3D portalToolsOpen;
};

class DistributedLoadsWindow3D {
 public:
  static constexpr int ColCount = 17;
  static constexpr int FirstRow = 2;
  static constexpr int ColGlobal = 9;
  static constexpr int ColLength = 10;
  static constexpr int LoadWidth = 9;
  static constexpr int LoadDecimals = 3;

  DistributedLoadsWindow3D(Job& job, ProgramState& state, DistLoadsWindowLinks3D links);

  // ---- Opening, refill, case switch -----------------------------------------------------
  // Sizes DistLoads3D for every case and beam, takes the opening copy and the
  // before-conversion values, clears the switches and the history, writes
  // the headers and the fixed columns, and switches to the first case.
  void Create();
  // Columns 2-4, 6-9 and 14-16 of every beam from the current case, and the
  // all-global / all-local states.
  void RefreshGrid();
  // The case of tab `index` becomes current (LoadCaseIndex) and is shown.
  void ChooseCase(int index);

  // ---- Editing ------------------------------------------------------------------------------
  // The grid's events (wired in the constructor): selection, editor opening,
  // a typed change.
  bool SelectCell(int col, int row);
  // A click on the grid.
  void GridClick();
  void DoubleClick();
  // The all-global (true) or all-local (false) radio button pressed.
  void SetAllAxes(bool global);
  // An "Equal ^" button of column `col`.
  void EqualButton(int col);
  // Every data row into the current case (the edit's reading rules) and a repaint.
  void GridToDistributedLoads();
  // Columns 2-4, 6-9 and 14-16 of beam `beam` (1-based) from case `c`.
  void ShowBeamRow(int c, int beam);
  void UndoButtonClick();
  void RedoButtonClick();
  // After the generator wrote loads of the current case into the job: the
  // refill, and the before-conversion values taken as after an edit (the
  // beams whose conversion switches are on keep theirs).
  void AfterGeneration();

  // ---- Projection conversion ----------------------------------------------------------------
  void SetConversionOption(bool on);
  bool ConversionOption() const { return conversionOn_; }
  bool ConversionBoxEnabled() const { return conversionBoxEnabled_; }
  // A click on a data cell of column 11, 12 or 13.
  void ConversionCellClick(int col, int row);
  bool ConversionSwitch(int c, int beam, int direction) const;

  // ---- Drag and drop -------------------------------------------------------------------------
  // A mouse press on (col, row): arms the row drag on columns 0-1 of a data row.
  bool MouseDown(int col, int row);
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }
  // Whether a drag from this grid (`fromThisGrid`) or from a generator window
  // may be dropped on (col, row), by the generator windows that are open.
  bool AcceptsDrop(int col, int row, bool fromThisGrid) const;
  // The drop itself; nothing when not accepted.
  void Drop(int col, int row, bool fromThisGrid);

  // ---- Hints ---------------------------------------------------------------------------------------
  std::string CellHint(int col, int row) const;
  // The tab strip's hint for the selected case; no value: left as it is.
  std::optional<std::string> TabHint() const;

  // ---- Spreadsheet exchange (beam_load_sheets_3d.cpp) ----------------------------------------
  // NaarExcel: the shown grid stored, then every base case (one sheet per case) on its
  // worksheet; the sheet of the current case selected. 4398 while a
  // spreadsheet is open; 4401 and the spreadsheet closed on a failure.
  void NaarExcelClick();
  // VanExcel: every case read whole (4392 + 4393 without a spreadsheet,
  // 4400 with the job as it was), the shown rows rewritten, then 4391.
  void VanExcelClick();
  // VanExcel is enabled by the first copy.
  bool PasteEnabled() const { return pasteEnabled_; }

  // ---- Closing ---------------------------------------------------------------------------------------
  // OK's own steps; true when the window may close.
  bool Ok(int selectedTab);
  // Cancel's restore: the opening copy back for every case and beam.
  void RestoreOpeningCopy();

  // ---- State -------------------------------------------------------------------------------------------
  InputGrid& Grid() { return grid_; }
  const InputGrid& Grid() const { return grid_; }
  LoadGridHistory& History() { return history_; }
  int CurrentCase() const;
  bool AllGlobalInCase() const { return allGlobal_; }
  bool AllLocalInCase() const { return allLocal_; }
  bool Refilling() const { return refilling_; }
  int LastCol() const { return lastCol_; }
  int LastRow() const { return lastRow_; }
  const TVoorConversie& ValuesBeforeConversion(int c, int beam) const;
  // A case label as Label3 shows it (width 3).
  std::string CaseLabel() const;
  // Whether (col, row) is a cell whose typing the history records.
  static bool Recordable(int col, int row);

  // The view of the grid follows these (each may be empty).
  std::function<void()> onRadiosChanged;
  std::function<void()> onConversionChanged;
  std::function<void()> onCaseShown;
  // An editor opening may have recorded an entry (the Undo button's state).
  std::function<void()> onHistoryChanged;

 private:
  void SizeLoads();
  void WriteHeaders();
  void WriteFixedColumns();
  void ReadRows();
  void ReadAllFlags();
  void RefreshBeforeConversion();
  void UpdateAxesStates();
  void StoreRowFromBuffer(int beam);
  void SetDirectionGroupForCol(int col);
  void Repaint();
  void InfoBeep();
  int BeamOfRow(int row) const;
  TVerdeeldeStaafBel3D::Pair& Load(int c, int beam, int direction);

  Job& job_;
  ProgramState& state_;
  DistLoadsWindowLinks3D links_;
  bool pasteEnabled_ = false;
  InputGrid grid_;
  LoadGridHistory history_;
  TVerdeeldeStaafBel3D openingCopy_;
  std::vector<std::vector<TVoorConversie>> beforeConversion_;  // [case][beam - 1]
  std::vector<std::vector<std::array<bool, 3>>> switches_;     // [case][beam - 1]: X, Y, Z
  bool conversionOn_ = false;
  bool conversionBoxEnabled_ = true;
  bool refilling_ = false;
  bool allGlobal_ = false;
  bool allLocal_ = false;
  std::string savedText_;
  int lastCol_ = 0;
  int lastRow_ = 0;
  bool dragArmed_ = false;
  std::array<double, 9> dragValues_{};  // QX, QY, QZ at I, at J, three distances
  bool dragGlobal_ = true;
  // The exact values behind the texts a number cell showed when its editor
  // opened, per case, newest last: an undo writes such a text back, and its
  // three decimals alone would round the value the cell held before the edit.
  struct OpenedValue {
    std::string text;
    double value = 0.0;
  };
  std::map<std::array<int, 3>, std::vector<OpenedValue>> openedValues_;  // [case, col, row]
  void RememberOpenedValue(int col, int row);
  double ReadNumberCell(int col, int row, double current) const;
};

}  // namespace quorv
