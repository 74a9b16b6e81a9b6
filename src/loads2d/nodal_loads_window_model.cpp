/*
 * Runs the window that edits the nodal loads of a 2D job, one tab per base case, and the
 * generation window that gives one value to a list of nodes. ReadNodeRows takes the grid into
 * working_, RefreshGrid fills the grid from it, and edited values reach the job's loads only in
 * Ok. The current case is kept in the job and selects both the working row and the undo history.
 * Cells that have not been read into working_ are overwritten by the next refresh, so reading has
 * to come first.
 */
#include "loads2d/nodal_loads_window_model.h"

#include <algorithm>
#include <cmath>

#include "host/shell_window.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/kept_chars.h"
#include "loads2d/load_window_services.h"
#include "loads2d/moment_loads.h"
#include "loads2d/nodal_load_sheets.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

namespace {

// A support value below this marks a fixed or prescribed direction.
constexpr double FreeDirectionBound = 1e25;

}  // namespace

NodalLoadsWindowModel::NodalLoadsWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                             ShellWindow& items, LoadPlotWindow& plot,
                                             SpreadsheetLink& link, LoadWizards& wizards)
    : job_(job),
      state_(state),
      ui_(ui),
      items_(items),
      plot_(plot),
      link_(link),
      wizards_(wizards),
      grid_(4, 3, 1, 2) {
  askOnClose_ = true;
  formActive_ = false;
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  // Both working_ and undo_ are still empty here: every case is copied from the model, and the
  // histories are created further down.
  FollowCaseCount();
  items_.SetItemEnabled("Knoopbelastingen1", false);
  generationEnabled_ = job_.NodeCount > 0;
  for (int c = 1; c <= 3; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetUndoHistory(UndoHistory(false));
  undo_.assign(ClampedIndex(job_.BaseCaseCount) + 1, UndoHistory(false));
  gridRebuilding_ = false;
  plot_.DisableCombinationChoice();
  // The history is looked up when the event comes, because each case has its own. Header rows,
  // node numbers and events during a tab change are left out of it.
  grid_.onGetEditText = [this](std::int32_t col, std::int32_t row) {
    if (row < 2 || col < 1 || col > 3 || gridRebuilding_) return;
    undo_[ClampedIndex(CurrentCase())].EditorOpened(col, row, grid_.Cell(col, row));
  };
  grid_.onSetEditText = [this](std::int32_t col, std::int32_t row, const std::string& text) {
    // The whole grid is read at every text change. That is why SelectTab can refill the grid
    // without reading it first.
    ReadNodeRows();
    if (row >= 2 && col >= 1 && col <= 3)
      undo_[ClampedIndex(CurrentCase())].TextEdited(col, row, text);
    if (plot_.IsOpen()) plot_.Repaint();
  };
  RefreshGrid();
}

// Three values per node and one spare entry: 10 nodes give 31, of which the indexes 0 to 29 are
// used.
std::size_t NodalLoadsWindowModel::RowLength() const {
  return ClampedIndex(job_.NodeCount) * 3 + 1;
}

// The model's and the working copy's lists follow the case and node
// counts, contents kept; the working copy takes new cases from the model.
void NodalLoadsWindowModel::FollowCaseCount() {
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount) + 1;
  job_.NodalLoadCounts.resize(cases);
  job_.NodalLoads.resize(cases);
  for (auto& row : job_.NodalLoads) row.resize(RowLength());
  // Taken before the resize, since it tells the added cases from those that may already hold
  // edits.
  const std::size_t had = working_.size();
  working_.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    if (c >= had) working_[c] = job_.NodalLoads[c];
    working_[c].resize(RowLength());
  }
  if (!undo_.empty()) undo_.resize(cases, UndoHistory(false));
}

int NodalLoadsWindowModel::CurrentCase() const {
  // The stored index can lie past the last case; index 4 with 3 cases gives 2. The inner max keeps
  // the upper bound from falling below 0, which std::clamp does not allow.
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

std::string NodalLoadsWindowModel::Caption() const { return Text(70) + "; " + Text(4065); }

std::string NodalLoadsWindowModel::CaseLabel() const { return FormatInt(CurrentCase() + 1, 3); }

std::vector<std::string> NodalLoadsWindowModel::Tabs() const {
  std::vector<std::string> tabs;
  for (int c = 1; c <= job_.BaseCaseCount; ++c) tabs.push_back(Text(1399) + FormatInt(c));
  return tabs;
}

bool NodalLoadsWindowModel::CanUndo() const {
  return undo_[ClampedIndex(CurrentCase())].CanUndo();
}
bool NodalLoadsWindowModel::CanRedo() const {
  return undo_[ClampedIndex(CurrentCase())].CanRedo();
}

void NodalLoadsWindowModel::SetGenerationOpen(bool open) {
  generationEnabled_ = !open && job_.NodeCount > 0;
  if (!open) RefreshGrid();
}

std::string NodalLoadsWindowModel::GridHint(int col, int row, bool dragLocked) const {
  std::string hint = (col == 0 && row >= 2) ? Text(440) : Text(1400);
  if (dragLocked) hint += Text(4451);
  return hint;
}

std::string NodalLoadsWindowModel::TabHint() const {
  if (state_.PlotKind == PlotDisplacements2D || job_.InfluenceLineCount > 0) return {};
  // The case texts are looked up by the 1-based case number, unlike the load rows, which start at
  // 0. A missing text gives an empty hint.
  const std::size_t n = ClampedIndex(CurrentCase() + 1);
  return n < job_.BaseCaseTexts.size() ? TrimText(job_.BaseCaseTexts[n]) : std::string();
}

void NodalLoadsWindowModel::FormActivate() {
  FollowCaseCount();
  // Activation goes back to the first case, whichever tab was shown before.
  SelectTab(0);
  formActive_ = true;
}

void NodalLoadsWindowModel::RefreshGrid() {
  FollowCaseCount();
  const std::string force = " [" + ForceUnitName(job_) + "]";
  // Taken after FollowCaseCount, whose resizing can move the rows and would leave an earlier
  // reference dangling.
  const std::vector<double>& w = working_[ClampedIndex(CurrentCase())];
  grid_.BeginFill();
  // Two header rows come first, so node 1 is in grid row 2 and node n in row n + 1.
  grid_.SetRowCount(job_.NodeCount + 2);
  grid_.SetCell(0, 0, Text(1387));
  grid_.SetCell(0, 1, "    [-]");
  grid_.SetCell(1, 0, Text(1388));
  grid_.SetCell(2, 0, Text(1389));
  grid_.SetCell(3, 0, Text(1191));
  grid_.SetCell(1, 1, force);
  grid_.SetCell(2, 1, force);
  grid_.SetCell(3, 1, " [" + MomentUnitName(job_) + "]");
  for (int n = 1; n <= job_.NodeCount; ++n) {
    grid_.SetCell(0, n + 1, GridNumber(n, 7));
    for (int k = 0; k < 3; ++k)
      grid_.SetCell(k + 1, n + 1, GridReal(w[ClampedIndex(3 * (n - 1) + k)], 8, 3));
  }
  grid_.EndFill();
}

void NodalLoadsWindowModel::SelectTab(int index) {
  FollowCaseCount();
  job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  // While this is set, an editor opened by the refill is not entered in the undo history.
  gridRebuilding_ = true;
  RefreshGrid();
  gridRebuilding_ = false;
  if (plot_.IsOpen()) {
    plot_.SelectCaseTab(job_.LoadCaseIndex);
    plot_.Repaint();
  }
  // An open spreadsheet follows the tab, with worksheets counted from 1. If that fails a message
  // is shown and the tab change still stands.
  if (link_.IsSpreadsheetOpen()) {
    try {
      link_.SelectWorksheet(job_.LoadCaseIndex + 1);
    } catch (...) {
      ui_.Show(MessageKind::Error, 4400, Text(4400));
    }
  }
}

// A negative onlyCol reads all three columns; otherwise it is the grid column, 1 to 3, and the
// other two keep their working values.
void NodalLoadsWindowModel::ReadNodeRows(int onlyCol) {
  FollowCaseCount();
  std::vector<double>& w = working_[ClampedIndex(CurrentCase())];
  // The second bound stays inside the grid when the node count has grown since the last fill.
  for (int n = 1; n <= job_.NodeCount && n + 1 < grid_.RowCount(); ++n)
    for (int k = 0; k < 3; ++k) {
      if (onlyCol >= 0 && k + 1 != onlyCol) continue;
      // The stored value goes along as the fallback, with the same 8 and 3 that RefreshGrid uses
      // to write the cell.
      w[ClampedIndex(3 * (n - 1) + k)] =
          CellValueOr(grid_.Cell(k + 1, n + 1), w[ClampedIndex(3 * (n - 1) + k)], 8, 3);
    }
}

void NodalLoadsWindowModel::EditorOpened(int col, int row) { grid_.EditorOpened(col, row); }

std::string NodalLoadsWindowModel::TextEdited(int col, int row, const std::string& typed) {
  return grid_.EditorTextEdited(col, row, typed);
}

void NodalLoadsWindowModel::SelectRow(int row) {
  if (!plot_.IsOpen() || row < 2) return;
  state_.Display.MarkedNodeNo = row - 1;
  // The mark is on for this one repaint only, so later repaints do not find it set.
  state_.Display.MarkNodeOn = true;
  plot_.RepaintMarkedNode(row - 1);
  state_.Display.MarkNodeOn = false;
}

void NodalLoadsWindowModel::Equal(int col) {
  if (col < 1 || col > 3) return;
  if (job_.NodeCount > 1) {
    // The text of node 1 is put in the column for all other nodes. Only that column is then read
    // back.
    const std::string first = grid_.Cell(col, 2);
    for (int n = 2; n <= job_.NodeCount; ++n) grid_.SetCell(col, n + 1, first);
  }
  ReadNodeRows(col);
}

void NodalLoadsWindowModel::MouseDown(int col, int row) {
  // A drag starts at a node number only. The three values are taken at that moment, so the drop
  // does not depend on the source row any more.
  if (col == 0 && row >= 2 && row < grid_.RowCount()) {
    dragRow_.clear();
    for (int k = 1; k <= 3; ++k) dragRow_.push_back(CellReal(grid_.Cell(k, row)));
    dragArmed_ = true;
  } else {
    dragArmed_ = false;
  }
}

bool NodalLoadsWindowModel::AcceptsDrop(int col, int row) const {
  return col == 0 && row >= 2 && row < grid_.RowCount();
}

void NodalLoadsWindowModel::DropRow(int col, int row) {
  if (!dragArmed_ || !AcceptsDrop(col, row)) return;
  for (int k = 0; k < 3 && ClampedIndex(k) < dragRow_.size(); ++k)
    grid_.SetCell(k + 1, row, GridReal(dragRow_[ClampedIndex(k)], 8, 3));
  // The drop has changed the grid only, so the rows are read into working_ before the plot is
  // repainted.
  ReadNodeRows();
  if (plot_.IsOpen()) plot_.Repaint();
  dragArmed_ = false;
  if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
}

void NodalLoadsWindowModel::Undo() {
  // The history works on the grid and knows nothing of working_, hence the reading afterwards.
  undo_[ClampedIndex(CurrentCase())].Undo(grid_);
  ReadNodeRows();
  if (plot_.IsOpen()) plot_.Repaint();
}

void NodalLoadsWindowModel::Redo() {
  undo_[ClampedIndex(CurrentCase())].Redo(grid_);
  ReadNodeRows();
  if (plot_.IsOpen()) plot_.Repaint();
}

void NodalLoadsWindowModel::CopyToSpreadsheet() {
  if (link_.IsSpreadsheetOpen()) {
    ui_.Show(MessageKind::Warning, 4398, Text(4398));
    return;
  }
  // The sheets are written from working_, so the grid has to be read into it first.
  ReadNodeRows();
  bool ok = false;
  link_.OpenSpreadsheetSheet(Text(1399), job_.BaseCaseCount, ok, false, ui_);
  if (!ok) return;
  try {
    link_.SpreadsheetCursorWait(ui_);
    WriteNodalLoadSheets(link_, working_, job_.BaseCaseCount, job_.NodeCount,
                         {3, {1303, 1388, 1389, 1198}, {210, 210, 255}, {150, 150, 255}});
    // Set only when every sheet has been written; an exception skips it and closes the spreadsheet
    // again.
    pasteEnabled_ = true;
    link_.SelectWorksheet(CurrentCase() + 1);
    link_.SpreadsheetCursorNormal(ui_);
  } catch (...) {
    link_.SpreadsheetCursorNormal(ui_);
    ui_.Show(MessageKind::Error, 4401, Text(4401));
    link_.CloseSpreadsheet(ui_);
  }
}

void NodalLoadsWindowModel::PasteFromSpreadsheet() {
  if (!link_.IsSpreadsheetOpen()) {
    ui_.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  link_.SpreadsheetCursorWait(ui_);
  try {
    // Every sheet is read before the working copy changes.
    std::vector<std::vector<double>> read =
        ReadNodalLoadSheets(link_, working_, job_.BaseCaseCount, job_.NodeCount, 3);
    // Still ahead of the move, so a link failure here leaves the working copy unchanged as well.
    link_.SelectWorksheet(CurrentCase() + 1);
    working_ = std::move(read);
    RefreshGrid();
    ui_.Show(MessageKind::Information, 4391, Text(4391));
    link_.SpreadsheetCursorNormal(ui_);
  } catch (...) {
    link_.SpreadsheetCursorNormal(ui_);
    ui_.Show(MessageKind::Error, 4400, Text(4400));
  }
}

void NodalLoadsWindowModel::Ok() {
  askOnClose_ = false;
  // Has to come before SelectTab, which refills the grid from working_.
  ReadNodeRows();
  SelectTab(CurrentCase());
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount) + 1;
  job_.NodalLoads.resize(cases);
  job_.NodalLoadsPresent.resize(cases);
  job_.NodalLoadCounts.resize(cases);
  const std::size_t entries = ClampedIndex(job_.NodeCount) * 3;
  for (std::size_t c = 0; c < cases; ++c) {
    job_.NodalLoads[c].resize(RowLength());
    job_.NodalLoadsPresent[c].assign(RowLength(), false);
    std::int32_t count = 0;
    for (std::size_t j = 0; j < entries; ++j) {
      job_.NodalLoads[c][j] = c < working_.size() ? working_[c][j] : 0.0;
      // Counts values and not nodes: a node with a force and a moment adds 2.
      if (job_.NodalLoads[c][j] != 0.0) ++count;
    }
    job_.NodalLoadCounts[c] = count;
  }
  static const int componentTexts[3][2] = {{1393, 1394}, {1395, 1396}, {1397, 1398}};
  // These are warnings only. The loads are already in the job, and a load on a supported direction
  // is kept.
  for (int c = 0; c < job_.BaseCaseCount; ++c)
    for (int n = 1; n <= job_.NodeCount; ++n) {
      // The supports are indexed by the node number itself, the loads by number less one. A
      // support list that is too short ends the check for this case.
      if (ClampedIndex(n) >= job_.NodeSupports.size()) break;
      for (int k = 0; k < 3; ++k) {
        const double load = job_.NodalLoads[ClampedIndex(c)][ClampedIndex(3 * (n - 1) + k)];
        if (job_.NodeSupports[ClampedIndex(n)][ClampedIndex(k)] < FreeDirectionBound && load != 0.0)
          ui_.Show(MessageKind::Warning, 1391,
                   Text(1391) + FormatInt(c + 1) + Text(1392) + FormatInt(n) +
                       Text(componentTexts[k][0]) + FormatFixed(load, 10, 3) +
                       Text(componentTexts[k][1]));
      }
    }
  items_.SetItemEnabled("Controleplots1", true);
  items_.SetItemEnabled("plotKnoopbelastingen1", true);
  items_.SetItemChecked("Knoopbelastingen1", true);
  items_.SetItemEnabled("ToolButton9", true);
  // The window stays open if the spreadsheet is not given up, yet the loads are stored and the
  // plot is opened either way.
  if (link_.ConfirmCloseSpreadsheet(ui_)) Close();
  OpenWizardLoadPlot(wizards_, plot_, PlotNodalLoads, true);
}

void NodalLoadsWindowModel::Cancel() {
  askOnClose_ = false;
  Close();
}

bool NodalLoadsWindowModel::RequestClose() {
  if (closed_) return true;
  // Ok and Cancel clear askOnClose_, so the question comes only when the window is closed in
  // another way.
  if (askOnClose_ && !ConfirmEmergencyClose(ui_)) return false;
  Close();
  return true;
}

void NodalLoadsWindowModel::Close() {
  if (closed_) return;
  // Set before the calls below, so a second Close made during one of them returns at once.
  closed_ = true;
  try {
    // A failing link must not stop the menu item from being enabled again or onClose from being
    // called.
    link_.CloseSpreadsheet(ui_);
  } catch (...) {
  }
  items_.SetItemEnabled("Knoopbelastingen1", true);
  if (onClose) onClose();
}

// The reference holds until working_ is resized or replaced, so the caller should not keep it
// beyond the copy.
std::vector<double>& NodalLoadsWindowModel::CurrentCaseLoadsForCopy() {
  ReadNodeRows();
  return working_[ClampedIndex(CurrentCase())];
}

void NodalLoadsWindowModel::CopyDone() {
  FollowCaseCount();
  RefreshGrid();
}

// ---- Generation -----------------------------------------------------------------------------

NodalGenerationModel::NodalGenerationModel(Job& job, UserInterface& ui,
                                           NodalLoadsWindowModel& window)
    : job_(job), ui_(ui), window_(window) {
  window_.SetGenerationOpen(true);
  FormActivate();
}

// The window is asked whether it has closed, so it must outlive this object.
NodalGenerationModel::~NodalGenerationModel() {
  if (!window_.Closed()) window_.SetGenerationOpen(false);
}

// The choice is static, so a generation window opened later starts with the kind last used.
int& NodalGenerationModel::GenerationKind() {
  static int kind = 0;
  return kind;
}

void NodalGenerationModel::FormActivate() {
  SetKind(GenerationKind());
  // The range starts as the whole job: 12 nodes give "1-12".
  range = "1-" + FormatInt(job_.NodeCount);
}

void NodalGenerationModel::SetKind(int kind) { GenerationKind() = std::clamp(kind, 0, 2); }

std::string NodalGenerationModel::PropertyLabel() const {
  const int kind = GenerationKind();
  if (kind == 2) return Text(1191) + "[" + MomentUnitName(job_) + "]";
  return Text(kind == 0 ? 1189 : 1190) + "[" + ForceUnitName(job_) + "]";
}

std::string NodalGenerationModel::CaseLabel() const { return FormatInt(window_.CurrentCase() + 1); }

std::string NodalGenerationModel::NodeCountLabel() const { return FormatInt(job_.NodeCount); }

bool NodalGenerationModel::Generate() {
  const double v = CellReal(KeepChars(value, RealNumberCharsNoBlank));
  // Zero is refused, so a generation cannot be used to clear loads.
  if (v == 0.0) {
    WarningBeep(ui_);
    ui_.Show(MessageKind::Error, 1192, Text(1192));
    return false;
  }
  bool error = false;
  std::int32_t lastIndex = -1;
  const TBereik nodes = ParseNodeRange(range, error, lastIndex, job_.NodeCount, ui_);
  if (error) return false;
  std::vector<double>& w = window_.MutableWorking(window_.CurrentCase());
  for (std::int32_t i = 0; i <= lastIndex && ClampedIndex(i) < nodes.size(); ++i) {
    const int n = nodes[ClampedIndex(i)];
    // Numbers outside the nodes are skipped and the rest of the list is still filled.
    if (n < 1 || n > job_.NodeCount) continue;
    // The kind is also the offset within the node, 0 and 1 for the forces and 2 for the moment:
    // kind 1 on node 5 goes to index 13. The other two values of the node stay.
    w[ClampedIndex(3 * (n - 1) + GenerationKind())] = v;
  }
  window_.RefreshGrid();
  ui_.Show(MessageKind::Information, 1193, Text(1193));
  return true;
}

}  // namespace quorv
