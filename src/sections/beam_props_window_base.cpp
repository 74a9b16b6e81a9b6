/*
 * Holds the behaviour of a beam properties window that does not depend on one page's contents:
 * changing pages, undo and redo, the design list and the exchange with a spreadsheet. Methods
 * change job_ directly and bring SharedControls(), which holds what the user sees, in line with
 * it. A typed list count waits in the controls until ApplyDesignListCount moves it into the job.
 * Copying a page to a sheet is what enables pasting from that sheet.
 */
#include "sections/beam_props_window_base.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "jobfile/spreadsheet_link.h"
#include "model/design_list_entry.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

BeamPropsWindowBase::BeamPropsWindowBase(Job& job, UserInterface& ui, int designListColumns,
                                         int gridRows)
    : job_(job),
      ui_(ui),
      designList_(designListColumns, gridRows, 1, 2),
      adjustable_(2, gridRows, 1, 2) {}

// The namespace prefix selects the free function; without it the method would call itself.
std::string BeamPropsWindowBase::Text(int n) { return quorv::Text(n); }
bool BeamPropsWindowBase::Sound() const { return AppSettings().SoundOnWarnings; }

// ---- Pages --------------------------------------------------------------------------

void BeamPropsWindowBase::SelectPageByUser(int page) {
  if (page == page_ || page < 0 || page >= PageCount()) return;
  // LeavePage must run while page_ still names the old page, and ApplyPageRules after it names the
  // new one.
  LeavePage();
  page_ = page;
  ApplyPageRules();
}

// ---- The buckling box -------------------------------------------------------------------

void BeamPropsWindowBase::SetBucklingBox(bool on) {
  BeamPropsSharedControls& c = SharedControls();
  // Setting the same state again does not run ApplyBucklingCheck.
  if (c.bucklingBox == on) return;
  c.bucklingBox = on;
  ApplyBucklingCheck();
}

// One box serves three job settings. The timber check decides first, whatever the elastic check
// says; without timber the elastic check chooses between ElasticBucklingCheck and
// BucklingCheckEC3.
void BeamPropsWindowBase::StoreBucklingBox() {
  const bool on = SharedControls().bucklingBox;
  if (!job_.ElasticStressCheck && !job_.TimberCheckEC5)
    job_.BucklingCheckEC3 = on;
  else if (!job_.TimberCheckEC5)
    job_.ElasticBucklingCheck = on;
  else
    job_.BucklingCheckEC5 = on;
}

// ---- Undo and redo --------------------------------------------------------------------------

void BeamPropsWindowBase::UndoButtonClick(int history) {
  if (!HasHistory(history)) return;
  InputGrid& grid = HistoryGrid(history);
  grid.Undo().Undo(grid);
  // Runs after the grid has been changed back, so that it works on the restored cells.
  StoreOfHistory(history);
}

void BeamPropsWindowBase::RedoButtonClick(int history) {
  if (!HasHistory(history)) return;
  InputGrid& grid = HistoryGrid(history);
  grid.Undo().Redo(grid);
  StoreOfHistory(history);
}

void BeamPropsWindowBase::FormKeyUp(bool ctrl, char key) {
  if (!ctrl) return;
  // Acts on the history of the current page; a page without one is passed over by the HasHistory
  // test.
  if (key == 'Z' || key == 'z') UndoButtonClick(HistoryOfPage(page_));
  if (key == 'Y' || key == 'y') RedoButtonClick(HistoryOfPage(page_));
}

// ---- The design-list page ---------------------------------------------------------------------

void BeamPropsWindowBase::ShowDesignListCount() {
  SharedControls().designCount = FormatInt(job_.DesignOption.DesignListCount, 3);
  // The text now comes from the job, so there is no input waiting to be applied.
  designCountEdited_ = false;
}

void BeamPropsWindowBase::TypeDesignListCount(std::string text) {
  // Filtering comes before the comparison, so a keystroke that is filtered out does not mark the
  // count as edited.
  KeepCountChars(text);
  std::string& shown = SharedControls().designCount;
  if (text != shown) designCountEdited_ = true;
  shown = std::move(text);
}

void BeamPropsWindowBase::ApplyDesignListCount() {
  if (!designCountEdited_) return;
  // Cleared first, so a further call does nothing until the count is edited again.
  designCountEdited_ = false;
  job_.DesignOption.DesignListCount = TypedDesignListCount(SharedControls().designCount);
  // Shows the count the job actually received, which need not be the text as typed.
  SharedControls().designCount = FormatInt(job_.DesignOption.DesignListCount, 3);
  ReadDesignListBack();
}

void BeamPropsWindowBase::LeaveDesignCount() {
  ApplyDesignListCount();
  // The grid has two rows more than the list has entries: five entries need seven rows.
  if (designList_.RowCount() != job_.DesignOption.DesignListCount + 2) RefreshDesignListGrid();
}

void BeamPropsWindowBase::SpinDesignList(bool up) {
  // A count typed into the box and not yet left counts first.
  ApplyDesignListCount();
  TOntwerpOptie& d = job_.DesignOption;
  if (up)
    DesignListSpinUp(d);
  else
    DesignListSpinDown(d);
  SharedControls().designCount = FormatInt(d.DesignListCount, 3);
  // Set by hand because nothing was typed; without it ApplyDesignListCount would return before
  // ReadDesignListBack.
  designCountEdited_ = true;
  ApplyDesignListCount();
  RefreshDesignListGrid();
}

namespace {

// Flag `n` of a list by number (index 0 unused); a flag the list does not
// hold reads as off.
bool FlagOf(const std::vector<bool>& flags, int n) {
  return n >= 1 && PlainIndex(n) < flags.size() && flags[PlainIndex(n)];
}

void ToggleFlag(std::vector<bool>& flags, int n) {
  // A list that is too short grows with flags that are off, so the toggle then turns this one on.
  // n must not be negative.
  if (flags.size() <= PlainIndex(n)) flags.resize(PlainIndex(n) + 1);
  flags[PlainIndex(n)] = !flags[PlainIndex(n)];
}

// Flags 1..n set to `on`; the list keeps what it holds beyond n.
void SetFlags(std::vector<bool>& flags, int n, bool on) {
  const std::size_t count = PlainIndex(std::max(n, 0));
  // Grows but never shrinks: with n = 3 a list of two becomes four long, index 0 included.
  flags.resize(std::max(flags.size(), count + 1));
  for (std::size_t k = 1; k <= count; ++k) flags[k] = on;
}

}  // namespace

// Grid row 2 holds entry 1; the two rows above it give 0 and -1, which read as off.
bool BeamPropsWindowBase::DesignListActive(int row) const {
  return FlagOf(job_.DesignOption.DesignListActive, row - 1);
}

bool BeamPropsWindowBase::BeamAdjustable(int row) const {
  return FlagOf(job_.BeamProps.DesignChangeable, row - 1);
}

void BeamPropsWindowBase::ToggleDesignListActive(int row) {
  const int k = row - 1;
  // Keeps a click on a heading row or below the last entry from growing the flag list.
  if (k < 1 || k > job_.DesignOption.DesignListCount) return;
  ToggleFlag(job_.DesignOption.DesignListActive, k);
}

void BeamPropsWindowBase::ToggleBeamAdjustable(int row) {
  const int b = row - 1;
  if (b < 1 || b > job_.BeamCount) return;
  ToggleFlag(job_.BeamProps.DesignChangeable, b);
}

void BeamPropsWindowBase::ToggleAllDesignListEntries() {
  int& caption = SharedControls().designListAllNoneTextNo;
  // The caption number doubles as the state: 4350 means that this press clears all entries, after
  // which the caption becomes 869.
  const bool clear = caption == 4350;
  SetFlags(job_.DesignOption.DesignListActive, job_.DesignOption.DesignListCount, !clear);
  caption = clear ? 869 : 4350;
}

void BeamPropsWindowBase::ToggleAllAdjustableBeams() {
  // Here a member holds the state and the caption only follows it.
  const bool clear = adjustableAllNone_;
  adjustableAllNone_ = !adjustableAllNone_;
  SharedControls().adjustableAllNoneTextNo = clear ? 869 : 4350;
  SetFlags(job_.BeamProps.DesignChangeable, job_.BeamCount, !clear);
}

void BeamPropsWindowBase::ApplyDesignOption(bool on) {
  TOntwerpOptie& d = job_.DesignOption;
  d.SwitchedOn = on;
  ShowDesignOption(on);
  if (!on) return;
  auto& changeable = job_.BeamProps.DesignChangeable;
  // Index 0 is unused, so 12 beams need 13 flags.
  changeable.resize(std::max(changeable.size(), PlainIndex(std::max(job_.BeamCount, 0)) + 1));
  if (d.DesignListCount == 1) {
    ui_.Show(MessageKind::Error, 908, Text(908));
    // The option is already stored and shown as on, so the method calls itself to turn both off;
    // that call ends at the return for off.
    ApplyDesignOption(false);
    return;
  }
  // Only a warning: the option stays on and the user is taken to the stresses page.
  if (!StressBoxOn()) {
    ui_.Show(MessageKind::Warning, 891, Text(891));
    ShowStressesPage();
  }
}

// ---- Worksheet copy and paste ---------------------------------------------------------------

bool BeamPropsWindowBase::CancelChanges() {
  askOnClose_ = false;
  if (ui_.Ask(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return false;
  RestoreSnapshot();
  return true;
}

bool BeamPropsWindowBase::PasteEnabled(int sheet) const {
  return sheet >= 0 && PlainIndex(sheet) < pasteEnabled_.size() && pasteEnabled_[PlainIndex(sheet)];
}

void BeamPropsWindowBase::CopyPageToSheet(int sheet) {
  SpreadsheetLink* link = Sheet();
  if (link == nullptr || !HasSheet(sheet)) return;
  // The sheet holds the grid as the user sees it.
  StoreBeforeCopy(sheet);
  if (link->IsSpreadsheetOpen()) {
    ui_.Show(MessageKind::Warning, 4398, Text(4398));
    return;
  }
  bool ok = false;
  link->OpenSpreadsheetSheet(Text(4399), 1, ok, false, ui_);
  if (!ok) return;
  try {
    WriteSheet(*link, sheet);
  } catch (const SpreadsheetError& e) {
    // The link may have reported the error itself, and then no second message is shown. The partly
    // written spreadsheet is closed either way.
    if (!e.shownByLink) ui_.Show(MessageKind::Error, 4401, Text(4401));
    link->CloseSpreadsheet(ui_);
    return;
  }
  // Turns off every sheet before enabling this one, so only the latest copied page can be pasted.
  // A failed copy returns earlier and leaves the flags as they were.
  pasteEnabled_.assign(std::max(pasteEnabled_.size(), PlainIndex(sheet) + 1), false);
  pasteEnabled_[PlainIndex(sheet)] = true;
}

void BeamPropsWindowBase::PasteSheetToPage(int sheet) {
  SpreadsheetLink* link = Sheet();
  if (link == nullptr || !HasSheet(sheet)) return;
  if (!link->IsSpreadsheetOpen()) {
    ui_.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  link->SpreadsheetCursorWait(ui_);
  // The destructor restores the cursor on every way out below, including the early returns.
  struct CursorBack {
    SpreadsheetLink& link;
    UserInterface& ui;
    ~CursorBack() { link.SpreadsheetCursorNormal(ui); }
  } back{*link, ui_};
  try {
    // The name given when copying is the only sign that the open sheet belongs to this window.
    if (link->GetSheetName() != Text(4399)) {
      ui_.Show(MessageKind::Warning, 4392, Text(4392));
      return;
    }
    if (!ReadSheet(*link, sheet)) return;
  } catch (const SpreadsheetError& e) {
    // Nothing of the job changed: the cells were read into temporaries.
    if (!e.shownByLink) ui_.Show(MessageKind::Error, 4400, Text(4400));
    return;
  }
  ui_.Show(MessageKind::Information, 4391, Text(4391));
  AfterPaste();
}

// Text, an empty cell or a number that is not finite throws, so even "12" stored as text is
// refused. PasteSheetToPage catches the error when it comes out of ReadSheet.
double BeamPropsWindowBase::SheetNumberAt(SpreadsheetLink& link, int row, int col) {
  const SpreadsheetValue v = link.GetCellValue(row, col);
  if (const double* d = std::get_if<double>(&v); d != nullptr && std::isfinite(*d)) return *d;
  throw SpreadsheetError{"not a number"};
}

// More lenient than SheetNumberAt: a number is turned into text, and a cell with neither gives an
// empty string.
std::string BeamPropsWindowBase::SheetTextAt(SpreadsheetLink& link, int row, int col) {
  const SpreadsheetValue v = link.GetCellValue(row, col);
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  if (const double* d = std::get_if<double>(&v)) return FormatReal(*d);
  return {};
}

}  // namespace quorv
