/*
 * Edits the nodal loads of one base case at a time in a grid and stores typed changes straight
 * into the job. Load k (0 to 5) of node p sits at 6 * (p - 1) + k in the row of its case and is
 * shown in column k + 1 of grid row p + 1. The grid shows three decimals only, so each reading
 * back goes through CellLoad, which compares the text with the load in the job; code that changes
 * loads must therefore keep job and cells in step. Cancel works from a copy taken at opening, and
 * the generator at the end writes into the same case row.
 */
#include "loads3d/nodal_loads_window_3d.h"

#include <algorithm>

#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/case_sheets.h"
#include "loads2d/nodal_load_sheets.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Maps negative numbers to 0 instead of letting them wrap to a huge unsigned index.
std::size_t Ix(long long n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

constexpr int Width = 9, Decimals = 3;

constexpr std::array<int, 7> HeaderTexts = {1387, 1388, 1389, 3239, 3240, 3241, 3242};

// A component below this is a fixed or prescribed degree of freedom; the
// free mark is 1.1e28.
constexpr double FreeBound = 1e25;

void WarningSound(UserInterface& ui) {
  if (AppSettings().SoundOnWarnings) ui.BeepFor(MessageKind::Warning);
}

}  // namespace

// UnitNo counts from 1 and is clamped to the length of the chosen list: 5 gives the fourth entry,
// N, in ISO units, but the fifth, cwt, otherwise. NodalMomentUnit3D clamps in the same way, so
// force and moment units stay paired.
std::string NodalForceUnit3D(const TUnitSystem& units) {
  static const char* si[] = {" [kN]", " [kN]", " [N]", " [N]"};
  static const char* imp[] = {" [lb]", " [lb]", " [lb]", " [cwt]", " [cwt]", " [cwt]"};
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  return units.ISO_units ? si[n] : imp[n];
}

std::string NodalMomentUnit3D(const TUnitSystem& units) {
  static const char* si[] = {" [kN.m]", " [kN.mm]", " [N.m]", " [N.mm]"};
  static const char* imp[] = {" [lb.in]",  " [lb.ft]",  " [lb.yd]",
                              " [cwt.in]", " [cwt.ft]", " [cwt.yd]"};
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  return units.ISO_units ? si[n] : imp[n];
}

void WarnLoadsOnSupports3D(const Job& job, UserInterface& ui) {
  static const std::array<std::pair<int, int>, 6> texts = {
      {{1393, 1394}, {1395, 1396}, {3243, 3244}, {3245, 1398}, {3246, 1398}, {3247, 1398}}};
  for (int c = 1; c <= job.BaseCaseCount; ++c) {
    if (Ix(c - 1) >= job.NodalLoads.size()) break;
    const std::vector<double>& row = job.NodalLoads[Ix(c - 1)];
    for (int p = 1; p <= job.NodeCount; ++p) {
      if (Ix(p) >= job.NodeSupports.size()) break;
      for (int k = 0; k < 6; ++k) {
        // Loads count nodes from 0 but NodeSupports from 1: for node 3 and k = 2 the load is at 14
        // and the support in row 3. A case row that is too short counts as zero load.
        const std::size_t at = Ix(6 * (p - 1) + k);
        const double load = at < row.size() ? row[at] : 0.0;
        if (!(job.NodeSupports[Ix(p)][Ix(k)] < FreeBound) || load == 0.0) continue;
        const auto [middle, closing] = texts[Ix(k)];
        ui.Show(MessageKind::Warning, 1391,
                Text(1391) + FormatInt(c) + Text(1392) + FormatInt(p) + Text(middle) +
                    FormatFixed(load, 10, 3) + Text(closing));
      }
    }
  }
}

// ---- The window --------------------------------------------------------------------------------

NodalLoadsWindow3D::NodalLoadsWindow3D(Job& job, ProgramState& state, NodalLoadsLinks3D links)
    : CaseGridModel3D(job, state, InputGrid(ColCount, FirstRow + 1, 1, 2),
                      [](std::int32_t col, std::int32_t row) {
                        // The same cells are tested in onSetEditText below; the two conditions
                        // must stay alike, or typing would be passed on for cells that have no
                        // entry.
                        return row >= FirstRow && col >= 1 && col <= 6;
                      }),
      links_(links) {
  for (int c = 1; c <= 6; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.onGetEditText = [this](int col, int row) {
    history_.EditorOpened(col, row, grid_.Cell(col, row), refreshing_);
    if (onHistoryChanged) onHistoryChanged();
  };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    // Stores the whole shown case, not just the typed cell; CellLoad keeps the hidden digits of
    // the cells that were not touched.
    StoreGridToModel();
    if (row >= FirstRow && col >= 1 && col <= 6) history_.TextChanged(col, row, text, refreshing_);
    Repaint();
  };
}

std::string NodalLoadsWindow3D::Caption() const { return Text(3238) + "; " + Text(4065); }

// Grows the arrays but never shortens them, so existing loads stay. It makes one row more than
// there are cases, and with 3 nodes and extra = 1 each row has at least 19 values.
void NodalLoadsWindow3D::SizeLoads(std::size_t extra) {
  const std::size_t length = Ix(6 * job_.NodeCount) + extra;
  const std::size_t rows = Ix(job_.BaseCaseCount) + 1;
  if (job_.NodalLoads.size() < rows) job_.NodalLoads.resize(rows);
  for (auto& row : job_.NodalLoads)
    if (row.size() < length) row.resize(length, 0.0);
}

// The reference leads into the job itself, so writing through it changes the loads; it must not be
// kept across a resize or replacement of NodalLoads.
std::vector<double>& NodalLoadsWindow3D::CaseRow() {
  SizeLoads(1);
  return job_.NodalLoads[Ix(CurrentCase())];
}

void NodalLoadsWindow3D::Repaint() {
  if (links_.view.IsOpen()) links_.view.Repaint();
}

void NodalLoadsWindow3D::FormCreate() {
  askOnClose_ = true;
  if (job_.BaseCaseCount < 1) {
    // Only a damaged file has no base case: the window gets one empty case.
    job_.BaseCaseCount = 1;
    SetCaseArrayLengths(job_);
  }
  if (links_.view.IsOpen()) links_.view.SelectCaseTab(0);
  // Must come before the copy: it guarantees the BaseCaseCount rows that the iterator range below
  // takes.
  SizeLoads(0);
  cancelCopy_.assign(job_.NodalLoads.begin(), job_.NodalLoads.begin() + job_.BaseCaseCount);
  for (auto& row : cancelCopy_) row.resize(Ix(6 * job_.NodeCount));
  links_.items.SetItemEnabled("Knoopbelastingen1", false);
  generationEnabled_ = job_.NodeCount > 0;
  history_.Clear();
  history_.SizeTo(job_.BaseCaseCount);
  ChooseCase(0);
  RefreshGrid();
  refreshing_ = false;
  pasteEnabled_ = false;
}

void NodalLoadsWindow3D::WriteHeaders() {
  for (int c = 0; c < ColCount; ++c) grid_.SetCell(c, 0, Text(HeaderTexts[Ix(c)]));
  grid_.SetCell(0, 1, "    [-]");
  const std::string force = NodalForceUnit3D(job_.UnitSystem);
  const std::string moment = NodalMomentUnit3D(job_.UnitSystem);
  // Columns 1 to 3 hold forces, 4 to 6 moments.
  for (int c = 1; c <= 6; ++c) grid_.SetCell(c, 1, c <= 3 ? force : moment);
}

void NodalLoadsWindow3D::RefreshGrid() {
  // Two header rows come before the nodes, so node n stands in row n + 1 and its component k in
  // column k + 1: value 9 of the case row (node 2, k = 3) goes to cell (4, 3).
  grid_.SetRowCount(job_.NodeCount + FirstRow);
  grid_.BeginFill();
  WriteHeaders();
  const std::vector<double>& row = CaseRow();
  for (int n = 1; n <= job_.NodeCount; ++n) {
    grid_.SetCell(0, n + 1, FormatInt(n, 7));
    for (int k = 0; k < 6; ++k)
      grid_.SetCell(k + 1, n + 1, FormatFixed(row[Ix(6 * (n - 1) + k)], Width, Decimals));
  }
  grid_.EndFill();
  if (onCaseShown) onCaseShown();
}

void NodalLoadsWindow3D::ChooseCase(int index) {
  try {
    // With 3 cases an index of 7 becomes 2; the inner max keeps the upper bound at 0 when there
    // are no cases, since clamp needs ordered bounds.
    job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
    // Keeps the history from recording editor events during the refill; the catch below resets it
    // too, or later typing would stay unrecorded.
    refreshing_ = true;
    RefreshGrid();
    refreshing_ = false;
    // Needs the new LoadCaseIndex, so it follows the assignment above. The page is 0 because this
    // window has no direction pages.
    history_.SwitchTo({CurrentCase(), 0});
    if (onHistoryChanged) onHistoryChanged();
    if (onCaseChanged) onCaseChanged();
    links_.view.SelectCaseTab(CurrentCase());
      SelectCaseSheet(links_.sheet, links_.ui, CurrentCase());
  } catch (...) {
    refreshing_ = false;
    WarningSound(links_.ui);
    links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

// ---- Editing -----------------------------------------------------------------------------------

// A cell that still shows its load as the grid writes it keeps every digit
// of that load: reading the three shown decimals back would cut 0.0004 to 0
// in every cell of the case whenever one cell is stored.
double NodalLoadsWindow3D::CellLoad(const std::string& text, double current) {
  const auto trimmed = [](std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  };
  // Blanks must not count, as the refill pads to width 9 and the paste to width 8. With a load of
  // 0.0004 the text 0.000 returns 0.0004, while 0.001 is read as a new value.
  if (trimmed(text) == trimmed(FormatFixed(current, Width, Decimals))) return current;
  return CellReal(text);
}

void NodalLoadsWindow3D::StoreGridToModel() {
  std::vector<double>& row = CaseRow();
  // Bounded by the grid's rows as well as by the nodes, so nodes without a row keep their loads.
  for (int n = 1; n <= job_.NodeCount && n + 1 < grid_.RowCount(); ++n)
    for (int k = 0; k < 6; ++k) {
      double& load = row[Ix(6 * (n - 1) + k)];
      load = CellLoad(grid_.Cell(k + 1, n + 1), load);
    }
}

void NodalLoadsWindow3D::Equal(int col) {
  if (col < 1 || col > 6 || job_.NodeCount < 1) return;
  const std::string first = grid_.Cell(col, FirstRow);
  for (int r = FirstRow + 1; r < grid_.RowCount(); ++r) grid_.SetCell(col, r, first);
  std::vector<double>& row = CaseRow();
  // Every node gets the first node's load, digits it does not show included.
  const double load = CellLoad(first, row[Ix(col - 1)]);
  // Writes the job directly instead of reading the cells back: for column 4 the places are 3, 9,
  // 15 and so on.
  for (int n = 1; n <= job_.NodeCount; ++n) row[Ix(6 * (n - 1) + col - 1)] = load;
}

void NodalLoadsWindow3D::SelectRow(int row) {
  if (row >= FirstRow && links_.view.IsOpen()) links_.view.RepaintMarkNode(row - 1);
}

bool NodalLoadsWindow3D::MouseDown(int col, int row) {
  // A press anywhere but on a node number of a data row also disarms an earlier drag.
  dragArmed_ = col == 0 && row >= FirstRow && row < grid_.RowCount();
  if (dragArmed_)
    for (int k = 0; k < 6; ++k) {
      const std::size_t at = Ix(6 * (row - FirstRow) + k);
      const std::vector<double>& loads = CaseRow();
      // Takes the load with its hidden digits at the moment of the press, so later changes to the
      // source row do not affect the drop.
      dragValues_[Ix(k)] = CellLoad(grid_.Cell(k + 1, row), at < loads.size() ? loads[at] : 0.0);
    }
  return dragArmed_;
}

void NodalLoadsWindow3D::Drop(int row) {
  if (!dragArmed_ || row < FirstRow || row >= grid_.RowCount()) return;
  std::vector<double>& loads = CaseRow();
  for (int k = 0; k < 6; ++k) {
    // The job gets the load before the cell gets its text. StoreGridToModel below then finds 0.000
    // matching a dropped 0.0004 and keeps it; without this write the cell would be read as 0.
    if (row - FirstRow < job_.NodeCount) loads[Ix(6 * (row - FirstRow) + k)] = dragValues_[Ix(k)];
    grid_.SetCell(k + 1, row, FormatFixed(dragValues_[Ix(k)], Width, Decimals));
  }
  dragArmed_ = false;
  StoreGridToModel();
  Repaint();
}

// ---- Spreadsheet ---------------------------------------------------------------------------------

void NodalLoadsWindow3D::CopyToSpreadsheet() {
  SpreadsheetLink& link = links_.sheet;
  ExportCaseSheets(link, links_.ui, job_.BaseCaseCount, CurrentCase(), [&] {
    WriteNodalLoadSheets(link, job_.NodalLoads, job_.BaseCaseCount, job_.NodeCount,
                         {6, {1303, 1388, 1389, 3239, 3240, 3241, 3242}, {255, 210, 210},
                          {255, 150, 150}});
    // Reached only after the sheets have been written without an exception.
    pasteEnabled_ = true;
  });
}

void NodalLoadsWindow3D::PasteFromSpreadsheet() {
  SpreadsheetLink& link = links_.sheet;
  UserInterface& ui = links_.ui;
  ImportCaseSheets(link, ui, [&] {
    // Every sheet is read before a case changes.
    std::vector<std::vector<double>> read =
        ReadNodalLoadSheets(link, job_.NodalLoads, job_.BaseCaseCount, job_.NodeCount, 6);
    // Worksheets count from 1, cases from 0.
    link.SelectWorksheet(CurrentCase() + 1);
    job_.NodalLoads = std::move(read);
    SizeLoads(1);
    // Fetched only after the move, since a reference taken earlier would point into the replaced
    // rows.
    std::vector<double>& row = CaseRow();
    for (int n = 1; n <= job_.NodeCount; ++n)
      for (int k = 0; k < 6; ++k)
        grid_.SetCell(k + 1, n + 1, FormatFixed(row[Ix(6 * (n - 1) + k)], 8, 3));
    ui.Show(MessageKind::Information, 4391, Text(4391));
    link.SpreadsheetCursorNormal(ui);
  });
}

// ---- Closing ---------------------------------------------------------------------------------------

bool NodalLoadsWindow3D::Ok(int selectedTab) {
  askOnClose_ = false;
  // Typed edits are already in the job, so nothing is read from the grid here; this only makes the
  // selected tab the current case.
  ChooseCase(selectedTab);
  SizeLoads(1);
  // The warnings inform only: they change no load and do not affect the result, which comes from
  // the spreadsheet question asked last.
  WarnLoadsOnSupports3D(job_, links_.ui);
  links_.items.SetItemEnabled("Controleplots1", true);
  links_.items.SetItemEnabled("plotKnoopbelastingen1", true);
  links_.items.SetItemChecked("Knoopbelastingen1", true);
  if (links_.view.IsOpen()) links_.view.Close();
  return links_.sheet.ConfirmCloseSpreadsheet(links_.ui);
}

void NodalLoadsWindow3D::Cancel() {
  askOnClose_ = false;
  // Makes sure each row is long enough for the copy below, which writes through an iterator and
  // does not grow its target.
  SizeLoads(0);
  for (std::size_t c = 0; c < cancelCopy_.size() && c < job_.NodalLoads.size(); ++c)
    std::copy(cancelCopy_[c].begin(), cancelCopy_[c].end(), job_.NodalLoads[c].begin());
}

void NodalLoadsWindow3D::Closing() {
  try {
    // A failing spreadsheet must not stop the steps below, which give the menu item back.
    links_.sheet.CloseSpreadsheet(links_.ui);
  } catch (...) {
  }
  // From here on Cancel has nothing to restore, so it has to run before Closing.
  cancelCopy_.clear();
  links_.items.SetItemEnabled("Knoopbelastingen1", true);
  history_.Clear();
}

void NodalLoadsWindow3D::SetGeneratorOpen(bool open) { generationEnabled_ = !open && job_.NodeCount > 0; }

std::vector<double>& NodalLoadsWindow3D::CurrentCaseLoadsForCopy() {
  // Brings the job level with the screen before the caller reads or changes the row.
  StoreGridToModel();
  return CaseRow();
}

void NodalLoadsWindow3D::CopyDone() {
  // Repeats the opening steps, so the edit history is emptied and the first case is shown again.
  FormCreate();
  RefreshGrid();
  Repaint();
}

// ---- Generator ----------------------------------------------------------------------------------------

NodalGenerator3D::NodalGenerator3D(const Job& job, UserInterface& ui, NodalLoadsWindow3D& window)
    : range("1-" + FormatInt(job.NodeCount)), job_(job), ui_(ui), window_(window) {}

std::string NodalGenerator3D::CaseLabel() const { return window_.CaseLabel(); }

bool NodalGenerator3D::Generate() {
  std::string digits;
  for (char c : value)
    if (InCharSet(RealNumberChars, c)) digits += c;
  const double v = CellReal(digits);
  // Also catches a box without a number, which reads as 0; the generator can therefore not be used
  // to clear loads.
  if (v == 0.0) {
    WarningSound(ui_);
    ui_.Show(MessageKind::Error, 1192, Text(1192));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  const TBereik nodes = ParseNodeRange(range, error, last, job_.NodeCount, ui_);
  if (error) return false;
  // Fetched only once value and range have passed, so a refused generation leaves the job
  // untouched.
  std::vector<double>& row = window_.CurrentCaseLoadsForCopy();
  for (std::int32_t i = 0; i <= last && Ix(i) < nodes.size(); ++i) {
    const std::int32_t p = nodes[Ix(i)];
    if (p < 1 || p > job_.NodeCount) continue;
    // Replaces the load instead of adding to it; node 4 with kind 2 goes to place 20.
    row[Ix(6 * (p - 1) + std::clamp(kind, 0, 5))] = v;
  }
  // Must follow the writes: the cells still show the old texts, and the next StoreGridToModel
  // would read those back over the generated loads.
  window_.RefreshGrid();
  ui_.Show(MessageKind::Information, 3257, Text(3257));
  return true;
}

}  // namespace quorv
