// The logic of the 3D point-load window (TDrieDPuntLastInvoer), without
// widgets: per base load case three lists of point loads (X, Y and Z), each
// edited in its own grid, one case shown at a time.
//
// Unlike the other 3D load grids, typed text does not reach the job on
// every keystroke: a grid is read back ("stored") only at the store points
// (case and direction changes, OK, insertion, deletion, the Equal buttons,
// undo and redo, the selection of a beam row while the 3D window is open).
//
// Grid of each direction: 9 columns, two header rows, four fixed columns;
// row p + 1 holds the load at position p.
//   0 position | 1 node I | 2 node J | 3 length | 4 beam | 5 Xp | 6 Fp |
//   7 global Y/N | 8 shear-centre distance
// The window (src/loads3d/ui) forwards the user's actions to the functions
// below; tests drive them directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads3d/load_grid_history.h"
#include "loads3d/load_window_links_3d.h"
#include "model/loads.h"

namespace quorv {

// "[m]", "[mm]" (SI 1-4) or "[in]", "[ft]", "[yd]" (imperial 1-6).
std::string PointLoadLengthUnit3D(const TUnitSystem& units);
// "[kN]", "[N]" (SI 1-4) or "[lb]", "[cwt]" (imperial 1-6).
std::string PointLoadForceUnit3D(const TUnitSystem& units);

struct PointLoadsLinks3D {
  UserInterface& ui;
  View3DLink& view;
  SpreadsheetLink& sheet;
  BeamLoadChooser3DLink& chooser;
};

class PointLoadsWindow3D {
 public:
  static constexpr int ColCount = 9;
  static constexpr int FirstRow = 2;
  static constexpr int ColBeam = 4;
  static constexpr int ColXp = 5;
  static constexpr int ColFp = 6;
  static constexpr int ColGlobal = 7;
  static constexpr int ColDistance = 8;
  // The most loads one case may hold in one direction: a larger count is
  // refused before any list is sized.
  static constexpr int MaxLoads = 100000;

  PointLoadsWindow3D(Job& job, ProgramState& state, PointLoadsLinks3D links);

  // ---- Opening -----------------------------------------------------------------------------
  // Sizes the load arrays (a job without base case gets one), selects case 1
  // and page X through the case change, builds and fills the three grids,
  // takes the working copy and clears every history.
  void Create();

  // ---- Case and direction --------------------------------------------------------------------
  int CaseIndex() const { return caseIndex_; }  // the tab, 0-based
  int Direction() const { return direction_; }  // the page: 0 X, 1 Y, 2 Z
  // The user chooses tab `index`: the three grids are stored into the old
  // case, then the new case is shown.
  void ChangeCase(int index);
  // Refreshes the window for its current case.
  void ChooseCase();
  // The user chooses page `page`: the three grids are stored, then the page is shown.
  void ChangeDirection(int page);
  void ShowChosenDirection();
  // Every direction of the current case into its grid.
  void ShowCaseValues();
  // Activation: after a mobile-load generation shows its first case and
  // direction; true when it did.
  bool FormActivate();

  // ---- Grids ----------------------------------------------------------------------------------
  InputGrid& Grid(int d) { return grids_[Z(d)]; }
  const InputGrid& Grid(int d) const { return grids_[Z(d)]; }
  // Refill of the grid of direction d from the job (the grid's enter event).
  void StringGridEnter(int d);
  void RefreshXGrid() { StringGridEnter(0); }
  void RefreshYGrid() { StringGridEnter(1); }
  void RefreshZGrid() { StringGridEnter(2); }
  // The focus came into the grid of direction d: what it shows is stored
  // first, so that coming back to a grid never throws typed loads away.
  void GridEntered(int d);
  // Reads the grid of direction d into the current case.
  void StoreGrid(int d);
  void StoreXGrid() { StoreGrid(0); }
  void StoreYGrid() { StoreGrid(1); }
  void StoreZGrid() { StoreGrid(2); }
  void StoreShownGrid() { StoreGrid(direction_); }
  void StoreShownGridAndRepaint();

  // ---- Count box -------------------------------------------------------------------------------
  // The box's text as the window shows it (3 characters).
  const std::string& CountText() const { return countText_; }
  void SetCountText(std::string text) { countText_ = std::move(text); }
  // Leaving the box; `modified`: the user changed its text.
  void ApplyLoadCount(bool modified);
  void SpinUp();
  void SpinDown();

  // ---- Editing tools ----------------------------------------------------------------------------
  // The position boxes' items: 1 .. count in 3 characters.
  std::vector<std::string> PositionItems() const;
  // A chosen insertion or deletion position (0: none).
  void InsertAt(int position);
  void DeleteAt(int position);
  // A mouse press on the all-global (true) or all-local (false) radio button.
  void SetAllAxes(bool global);
  bool RadioGlobalChecked() const { return radioGlobal_; }
  bool RadioLocalChecked() const { return radioLocal_; }
  // The grid of the shown direction: a mouse press, a double click, the
  // selection of a cell (always allowed).
  void MouseDown(int col, int row);
  void DoubleClick();
  void SelectCell(int col, int row);
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }
  bool AcceptsDrop(int col, int row, bool fromThisGrid) const;
  void Drop(int col, int row, bool fromThisGrid);
  // "Equal ^" of column 5, 6, 7 or 8.
  void EqualButton(int col);
  bool EqualButtonsEnabled() const { return equalEnabled_; }
  void UpdateEqualButtons();

  // ---- Undo and redo ----------------------------------------------------------------------------
  LoadGridHistory& History() { return history_; }
  bool UndoEnabled() const { return undoEnabled_; }
  bool RedoEnabled() const { return redoEnabled_; }
  void UndoButtonClick();
  void RedoButtonClick();
  static bool Recordable(int col, int row);

  // ---- Spreadsheet --------------------------------------------------------------------------------
  void NaarExcelClick();
  void VanExcelClick();
  bool PasteEnabled() const { return pasteEnabled_; }

  // ---- OK, Cancel, hints -----------------------------------------------------------------------------
  // The first faulty load's message, or none.
  std::optional<std::string> CheckPointLoads();
  // OK's own steps; true when the window may close.
  bool Ok();
  // Cancel's restore: the counts and lists of every case as at opening.
  void RestoreWorkingCopy();
  std::string CellHint(int d, int col, int row) const;
  std::optional<std::string> TabHint() const;

  // ---- What the window shows ---------------------------------------------------------------------------
  std::string CaseLabel() const;       // the case number in 3 characters
  std::string DirectionTitle() const;  // 370, 371 or 372
  bool Refilling() const { return refilling_; }
  int LastCol() const { return lastCol_; }
  int LastRow() const { return lastRow_; }
  int Count(int d) const;

  // The widgets follow these (each may be empty).
  std::function<void()> onCaseShown;       // tabs, case box, labels, undo buttons
  std::function<void()> onDirectionShown;  // page, label, pictures
  std::function<void()> onStateChanged;    // count box, radios, equal and undo buttons
  // The generation window's case and direction labels.
  std::function<void()> onGeneratorLabels;

 private:
  static std::size_t Z(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }
  std::vector<TPuntBel3D>& List(int c, int d);
  std::int32_t& CountRef(int c, int d);
  void SizeArrays();
  void ShowCountInBox();
  void SetRowsForCount(int d);
  void WritePositions(int d);
  void WriteHeaders(int d);
  void WriteLoadRow(int d, int row, const TPuntBel3D& load, bool withBeamColumns);
  void FillBeamColumns(int d, int row, std::int32_t beam);
  void ClearFirstRow(int d);
  std::int32_t ReadBeam(int d, int row) const;
  bool ReadGlobal(int d, int row) const;
  void StoreAll();
  void Changed();
  void Repaint();
  void WarningBeep();
  void ShowHistoryButtons();
  void WriteSheet(int c);

  Job& job_;
  ProgramState& state_;
  PointLoadsLinks3D links_;
  std::array<InputGrid, 3> grids_;
  LoadGridHistory history_;
  int caseIndex_ = 0;
  int direction_ = 0;
  std::string countText_;
  int insertPos_ = 0;
  int deletePos_ = 0;
  int lastCol_ = 0;
  int lastRow_ = 0;
  bool refilling_ = false;
  bool firstSelection_ = true;
  bool radioGlobal_ = false;
  bool radioLocal_ = false;
  bool equalEnabled_ = false;
  bool undoEnabled_ = false;
  bool redoEnabled_ = false;
  bool pasteEnabled_ = false;
  bool dragArmed_ = false;
  int dragGrid_ = -1;
  struct DragBuffer {
    std::int32_t nodeI = 0, nodeJ = 0, beam = 0;
    double length = 0.0, xp = 0.0, fp = 0.0, distance = 0.0;
    bool global = false;
  } drag_;
  std::vector<std::array<std::int32_t, 3>> copyCounts_;
  std::vector<TPuntBel3DPerCase> copyLoads_;
};

// The generation window (TQv2_3DPuntlastGeneratie) over the point-load
// window: one load on each beam of a range, inserted at a position of the
// point-load window's current case and direction.
class PointLoadGenerator3D {
 public:
  PointLoadGenerator3D(Job& job, UserInterface& ui, PointLoadsWindow3D& window);
  // The six boxes: start position, first beam, last beam, Xp, Fp, global.
  std::array<std::string, 6> box;
  // "Xp [m]" and "Fp [kN]" with the job's units.
  std::string XpLabel() const;
  std::string FpLabel() const;
  std::string BeamCountLabel() const;  // 3 characters
  std::string CaseLabel() const;       // of the point-load window, 3 characters
  std::string DirectionTitle() const;
  // The start box's default: the count of the current case and direction + 1.
  std::string DefaultStart() const;
  // True when loads were generated.
  bool Generate();

 private:
  Job& job_;
  UserInterface& ui_;
  PointLoadsWindow3D& window_;
};

}  // namespace quorv
