// What the beam-properties windows of 2D and 3D jobs do alike, without
// widgets: the frame of a page switch, undo and redo of a grid by the keys,
// the buckling box, and the design-list page (the count box and its spin
// arrows, the marks of the entries and of the adjustable beams, the
// design-option box). Each kind of job adds a layer over it for what makes
// it different: its grids and their columns, its pages, its ways of check
// and code data, and the job fields they edit.
//
// Entry k of the design list sits in row k + 1 of the list grid, beam b in
// row b + 1 of the adjustable-beam grid (two header rows).
#pragma once

#include <string>
#include <vector>

#include "grids/input_grid.h"

namespace quorv {

struct Job;
class SpreadsheetLink;
class UserInterface;

// The controls both windows show alike; each window's own controls add the rest.
struct BeamPropsSharedControls {
  bool bucklingBox = false;
  std::string designCount;
  int designListAllNoneTextNo = 4350;  // "None" / "All" under the design list
  int adjustableAllNoneTextNo = 4350;  // "None" / "All" under the adjustable beams
};

class BeamPropsWindowBase {
 public:
  virtual ~BeamPropsWindowBase() = default;
  BeamPropsWindowBase(const BeamPropsWindowBase&) = delete;
  BeamPropsWindowBase& operator=(const BeamPropsWindowBase&) = delete;

  // The value list over a cell of a grid.
  struct ValueList {
    bool visible = false;
    int col = 0, row = 0;  // the cell it lies over
    std::vector<std::string> items;
    std::string text;
  };

  InputGrid& DesignList() { return designList_; }
  InputGrid& Adjustable() { return adjustable_; }

  // ---- Pages ------------------------------------------------------------------
  int Page() const { return page_; }
  // Sets the page without running any handler (what other code does before
  // it calls ApplyPageRules).
  void SetPage(int page) { page_ = page; }
  // The user's tab click: the page being left, the switch, the new page's
  // rules. A click on the page shown, or past the last page, does nothing.
  void SelectPageByUser(int page);
  virtual void LeavePage() = 0;
  virtual void ApplyPageRules() = 0;

  bool AskOnClose() const { return askOnClose_; }
  bool Activated() const { return activated_; }

  // ---- The buckling box ---------------------------------------------------------
  // Sets the box; its handler runs when the state changes.
  void SetBucklingBox(bool on);
  virtual void ApplyBucklingCheck() = 0;
  // The box into the buckling flag of the job's way of check.
  void StoreBucklingBox();

  // ---- Undo and redo --------------------------------------------------------------
  // One step of history `history` back or forth, then the store of its grid
  // (also after a step that had nothing to do).
  void UndoButtonClick(int history);
  void RedoButtonClick(int history);
  // A key released: with Ctrl, Z undoes and Y redoes the active page's history.
  void FormKeyUp(bool ctrl, char key);
  // The history the keyboard acts on for `page`; one that HasHistory refuses: none.
  virtual int HistoryOfPage(int page) const = 0;

  // ---- The design-list page ---------------------------------------------------------
  // The count box: entering shows the count; typing changes it (what the
  // layer keeps of the typed text); leaving takes a changed count (no
  // digits, a negative number or below 2 becomes 2) and reads the entries
  // back from the grid.
  void ShowDesignListCount();
  void TypeDesignListCount(std::string text);
  void ApplyDesignListCount();
  // The spin arrows beside the count box: a count typed and not yet left
  // counts first, then one entry more or fewer, and the grid anew.
  void AddDesignListEntry() { SpinDesignList(true); }
  void RemoveLastDesignListEntry() { SpinDesignList(false); }
  // The count as the box shows it.
  const std::string& DesignCountText() { return SharedControls().designCount; }
  // The box left (or Return in it): the count typed is taken, and the list
  // grid is built anew when its rows no longer match the count.
  void LeaveDesignCount();
  // Rebuilds the design-list grid from the job.
  virtual void RefreshDesignListGrid() = 0;
  // The check-box cells: the mark of the entry in design-list row `row`, and
  // whether the beam in adjustable-grid row `row` may be changed by the design.
  bool DesignListActive(int row) const;
  bool BeamAdjustable(int row) const;
  void ToggleDesignListActive(int row);
  void ToggleBeamAdjustable(int row);
  // "None"/"All" of the design list and of the adjustable beams.
  void ToggleAllDesignListEntries();
  void ToggleAllAdjustableBeams();
  // The design-option box: a list of one entry refuses it; without stress
  // calculations the stresses page is shown.
  void ApplyDesignOption(bool on);

  // Set before a code-data window opens: true when it edits the design-list
  // entries, false when it edits the beams.
  bool CodeDataForDesignList = false;

  // ---- Cancel -------------------------------------------------------------------------------
  // True when the user confirmed (4230) and the job is back as it was when
  // the window opened; the close that follows asks nothing either way.
  bool CancelChanges();

  // ---- Worksheet copy and paste -------------------------------------------------------
  // The page's store, then its sheet (4398 while one is open, 4401 and the
  // sheet closed on a failure); only that sheet's paste is enabled after.
  void CopyPageToSheet(int sheet);
  // The sheet named 4399 read back whole (4392 + 4393 without a sheet, 4392
  // for another sheet, 4400 with the job as it was when a cell does not
  // read), then 4391.
  void PasteSheetToPage(int sheet);
  bool PasteEnabled(int sheet) const;

 protected:
  // The grids of the list have `designListColumns` columns and start with
  // `gridRows` rows.
  BeamPropsWindowBase(Job& job, UserInterface& ui, int designListColumns, int gridRows);

  virtual BeamPropsSharedControls& SharedControls() = 0;
  // Writes the copy taken at opening back into the job.
  virtual void RestoreSnapshot() = 0;
  // What the count box keeps of a typed text; by default all of it.
  virtual void KeepCountChars(std::string& /*text*/) const {}
  virtual int PageCount() const = 0;
  // Entries 1..count from the grid as typed.
  virtual void ReadDesignListBack() = 0;
  // The histories, their grids and the store after a step.
  virtual bool HasHistory(int history) const = 0;
  virtual InputGrid& HistoryGrid(int history) = 0;
  virtual void StoreOfHistory(int history) = 0;
  // The design-option boxes as the design option is switched on or off.
  virtual void ShowDesignOption(bool on) = 0;
  // The stress-calculation box as it stands in the window (the job takes it on OK).
  virtual bool StressBoxOn() const = 0;
  // The stresses page shown because the design needs stresses.
  virtual void ShowStressesPage() = 0;
  // The worksheet link (null: none), which sheets there are, what a copy
  // stores first, the writing of a sheet and its reading back: every cell
  // into temporaries first, the job changed only when all were read (false:
  // the paste stopped with its own message). A link call that fails throws.
  virtual SpreadsheetLink* Sheet() const = 0;
  virtual bool HasSheet(int sheet) const = 0;
  virtual void StoreBeforeCopy(int /*sheet*/) {}
  virtual void WriteSheet(SpreadsheetLink& link, int sheet) = 0;
  virtual bool ReadSheet(SpreadsheetLink& link, int sheet) = 0;
  virtual void AfterPaste() {}
  // A value cell: a finite number, else the read fails; a text cell, a
  // number written as text.
  static double SheetNumberAt(SpreadsheetLink& link, int row, int col);
  static std::string SheetTextAt(SpreadsheetLink& link, int row, int col);

  bool Sound() const;
  static std::string Text(int n);

  Job& job_;
  UserInterface& ui_;
  InputGrid designList_, adjustable_;
  int page_ = 0;
  bool askOnClose_ = true;
  bool activated_ = false;
  std::vector<bool> pasteEnabled_;  // by sheet; empty: no paste

 private:
  void SpinDesignList(bool up);
  bool designCountEdited_ = false;
  bool adjustableAllNone_ = true;  // the next press of Button25 clears every beam
};

}  // namespace quorv
