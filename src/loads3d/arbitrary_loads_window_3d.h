// The logic of the 3D arbitrary beam-load window (ArbitraryLoadInputWindow3D), without
// widgets: per base load case, direction (X, Y, Z) and beam a piecewise
// linear load of up to ten points, the global-axes flag and the distance to
// the shear centre, edited in one grid per direction page that shows one
// case at a time; the validation of the X-coordinates on OK; and the copy
// of one beam's load to a list of beams (TKopieerWilBel3D).
//
// Grids: 26 columns, 4 fixed columns, two header rows, data row r shows
// beam r - 1: 0 beam | 1 node I | 2 node J | 3 length | 4 global Y/N |
// 5 + 2i X-coordinate and 6 + 2i value of point i + 1 | 25 shear-centre distance.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "loads3d/load_grid_history.h"
#include "loads3d/load_window_links_3d.h"
#include "model/loads.h"

namespace quorv {

// The first faulty X-coordinate of the arbitrary loads, over every case,
// beam and direction in that order: A below 0, B beyond 1.000001 L, C a
// single point that is not at 0... (exactly one x above 0, and it is x0),
// D a point above 0 before the one in front of it.
struct ArbitraryLoadError3D {
  enum class Kind { A, B, C, D };
  Kind kind = Kind::A;
  int loadCase = 1;   // 1-based
  int beam = 1;       // 1-based
  int direction = 0;  // 0 X, 1 Y, 2 Z
  double length = 0.0;
};
std::optional<ArbitraryLoadError3D> FindArbitraryLoadError3D(const Job& job);
// Its message (1474 + case + 3605 + beam + the direction's text).
std::string ArbitraryLoadErrorText3D(const Job& job, const ArbitraryLoadError3D& error);

struct ArbitraryLoadsLinks3D {
  UserInterface& ui;
  ShellWindow& items;
  View3DLink& view;
  SpreadsheetLink& sheet;
  BeamLoadChooser3DLink& chooser;
  LoadDropSources& drops;
  PortalToolsOpen3D portalToolsOpen;
};

class ArbitraryLoadsWindow3D {
 public:
  static constexpr int ColCount = 26;
  static constexpr int FirstRow = 2;
  static constexpr int ColGlobal = 4;
  static constexpr int ColDistance = 25;
  enum class Colour { Black, Red, Green };

  ArbitraryLoadsWindow3D(Job& job, ProgramState& state, ArbitraryLoadsLinks3D links);

  // ---- Opening ------------------------------------------------------------------------------
  // The emergency mark, ArbitraryLoadsEntered3D kept and set, the headers,
  // the arrays sized, the opening copy, the X grid from case 1.
  void FormCreate();
  // Every activation: columns 0-3 of the grids, the window ready.
  void FormActivate();
  bool Ready() const { return ready_; }

  // ---- Switches (Qt reports them after the fact) -----------------------------------------------
  // The user chose tab `index`: the shown grid into the case and page shown
  // before, then the new case.
  void SwitchTab(int index);
  // The user chose page `page` (0 X, 1 Y, 2 Z).
  void SwitchPage(int page);
  // The refill of the active page from case `index` (also the 3D window's road).
  void ChooseCase(int index);
  void ChooseDirection(int page);
  int CurrentCase() const;  // 0-based
  int Page() const { return page_; }

  // ---- Storing ---------------------------------------------------------------------------------
  // The active grid into case `c`, page `page`, by the switch rule: a
  // Global cell holding text starts with the yes letter or not; a blank one
  // leaves the flag.
  void StoreBeforeSwitch(int c, int page);
  // The active grid into the current case by the OK rule: global when any
  // letter is the yes letter, local for an empty cell; then a repaint.
  void StoreActivePage();

  // ---- Editing ---------------------------------------------------------------------------------
  void DoubleClick(int page);
  // The all-global (true) or all-local (false) button of the active page.
  void SetAllAxes(bool global);
  void ShowAllAxesButtons();
  bool AllGlobal() const { return allGlobal_; }
  bool AllLocal() const { return allLocal_; }
  void SelectCell(int row);
  void UndoButtonClick();
  void RedoButtonClick();
  bool MouseDown(int page, int col, int row);
  bool DragArmed() const { return dragArmed_; }
  void DisarmDrag() { dragArmed_ = false; }
  bool AcceptsDrop(int col, int row, bool fromThisGrid) const;
  void Drop(int page, int col, int row, bool fromThisGrid);
  std::string CellHint(int page, int col, int row) const;
  std::optional<std::string> TabHint() const;
  Colour CellColour(int page, int col, int row) const;

  // ---- Spreadsheet exchange (beam_load_sheets_3d.cpp) ----------------------------------------
  // NaarExcel: the shown grid stored, then every base case (in the directions X, Y and Z) on its
  // worksheet; the sheet of the current case and page selected. 4398 while a
  // spreadsheet is open; 4401 and the spreadsheet closed on a failure.
  void NaarExcelClick();
  // VanExcel: every case read whole (4392 + 4393 without a spreadsheet,
  // 4400 with the job as it was), the shown rows rewritten, then 4391.
  void VanExcelClick();
  // VanExcel is enabled by the first copy.
  bool PasteEnabled() const { return pasteEnabled_; }

  // ---- Closing -----------------------------------------------------------------------------------
  // OK's steps; true when the window may close (a validation error keeps it).
  bool Ok();
  // Cancel after Yes to 4230: every case, direction and beam and the flag back.
  void RestoreOpeningCopy();
  void Closing();
  bool EmergencyMark() const { return emergency_; }

  InputGrid& Grid(int page) { return grids_[static_cast<std::size_t>(page)]; }
  const InputGrid& Grid(int page) const { return grids_[static_cast<std::size_t>(page)]; }
  LoadGridHistory& History(int page) { return histories_[static_cast<std::size_t>(page)]; }
  LoadGridHistory& ActiveHistory() { return History(page_); }
  bool Refilling() const { return refilling_; }
  // Row beam + 1 of page `page` from the current case (Global, the ten points, the distance).
  void ShowBeamRow(int page, int beam);
  std::string CaseLabel() const;  // width 3

  // The view follows these (each may be empty).
  std::function<void()> onCaseShown;     // after a tab or page switch
  std::function<void()> onRadiosChanged;
  std::function<void()> onHistoryChanged;
  // Validation moved to the faulty page and case: show them.
  std::function<void(int page, int caseIndex)> onShowPlace;

 private:
  void SizeLoads();
  void WriteHeaders(int page);
  void WriteFixedColumns();
  void FillGrid(int page);
  void Repaint();
  void InfoBeep();
  void Unexpected();
  WilStaafBelTypN3D& Load(int c, int page, int beam);
  double ReadCell(int page, int col, int row, double current, bool& ok) const;

  Job& job_;
  ProgramState& state_;
  ArbitraryLoadsLinks3D links_;
  bool pasteEnabled_ = false;
  std::array<InputGrid, 3> grids_;
  std::array<LoadGridHistory, 3> histories_;
  std::array<std::vector<Colour>, 3> colours_;
  TWilBel3D openingCopy_;
  bool openingEntered_ = false;
  bool ready_ = false;
  bool emergency_ = true;
  bool refilling_ = false;
  int page_ = 0;
  int shownCase_ = 0;
  std::array<std::pair<int, int>, 3> lastEditor_{};  // (col, row); (0, 0) none
  bool allGlobal_ = false;
  bool allLocal_ = false;
  bool dragArmed_ = false;
  WilStaafBelTypN3D dragBuffer_;
};

// The copy of one beam's arbitrary load within the shown case and page.
class ArbitraryLoadCopy3D {
 public:
  ArbitraryLoadCopy3D(Job& job, UserInterface& ui, ArbitraryLoadsWindow3D* window);
  int Source() const { return source_; }
  // The combo box's text: the number typed or chosen (4474 when outside 1..BeamCount).
  void SourceChanged(const std::string& text);
  // The same without the message (the copy checks the source itself).
  void SetSource(const std::string& text);
  std::string CaseLabel() const;       // 377, two blanks, the case in 3
  std::string DirectionLabel() const;  // 370, 371 or 372
  // True when loads were copied (4476 shown).
  bool Copy(const std::string& targets);
  std::function<void()> repaint3D;

 private:
  Job& job_;
  UserInterface& ui_;
  ArbitraryLoadsWindow3D* window_;
  int source_ = 1;
};

}  // namespace quorv
