/*
 * Edits loads given as up to ten points per beam, one grid row for each beam and one load case at
 * a time. FillCase puts the current case into the grid, typed texts go to the job through
 * OnTextEdited, and changes made by mouse or undo follow when WriteRow reads the rows back.
 * shownCase_ records which case the grid holds, so its rows must be written back before another
 * case is filled in. GridToArbitraryLoads also renews the presence flags. Ok checks the rows
 * first, Cancel restores the snapshots taken at opening, and all ways of closing end in Close.
 */
#include "loads2d/arbitrary_loads.h"

#include <algorithm>
#include <cmath>

#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/beam_load_checks.h"
#include "loads2d/case_sheets.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/load_window_services.h"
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

// From here on the columns alternate between a point's X and its value. A column's entry in the
// model's point array is its number less 4: the second point has X in column 8 and its value in
// column 9, which are entries 4 and 5. The angle is entry 1.
constexpr int FirstPointColumn = 6;
constexpr int LastColumn = ArbitraryLoadsWindowModel::ColumnCount - 1;

// Values stand in the odd columns, X-coordinates in the even ones.
bool IsValueColumn(int col) { return col >= 7 && col <= LastColumn && col % 2 == 1; }

std::string FlagCellText(bool global) { return Text(global ? 3001 : 3002); }

}  // namespace

ArbitraryLoadsWindowModel::ArbitraryLoadsWindowModel(Job& job, ProgramState& state,
                                                     UserInterface& ui, LoadWindowEnvironment env)
    : job_(job), state_(state), ui_(ui), env_(env), grid_(ColumnCount, 3, 4, 2) {
  askOnClose_ = true;
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  SizeModel();
  // The snapshots cover every case as it stood on opening and are taken before the grid can change
  // anything; Cancel puts them back.
  snapshotGlobal_ = job_.ArbitraryLoads.Global;
  snapshotPoints_ = job_.ArbitraryLoads.Points;
  snapshotPresent_ = job_.ArbitraryLoadsPresent;
  if (env_.chooser) env_.chooser->SetKindButtonEnabled(ChooserKind, false);
  // Two heading rows come first, so beam b stands in row b + 1. Without beams one blank row
  // remains, which OnTextEdited keeps out of the model.
  grid_.SetRowCount(std::max(job_.BeamCount, 1) + 2);
  grid_.SetColumnFilter(FlagColumn, YesNoChars);
  for (int c = AngleColumn; c <= LastColumn; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetUndoHistory(UndoHistory(false));
  // Each load case has its own history, so an undo cannot put the texts of one case into another.
  undo_.assign(ClampedIndex(job_.BaseCaseCount) + 1, UndoHistory(false));
  flagColour_.assign(ClampedIndex(grid_.RowCount()), TextColour::Black);
  const std::string length = LengthUnitName(job_);
  const std::string intensity = ForceUnitName(job_) + "/" + length;
  const std::vector<std::pair<std::string, std::string>> heads{
      {Text(2292), "  [-]"}, {Text(864), " [-]"}, {Text(865), " [-]"},
      {Text(481), " [" + length + "]"}, {Text(484), Text(485)}, {Text(2931), Text(2999)}};
  for (std::size_t c = 0; c < heads.size(); ++c) {
    grid_.SetCell(static_cast<int>(c), 0, heads[c].first);
    grid_.SetCell(static_cast<int>(c), 1, heads[c].second);
  }
  for (int k = 1; k <= 10; ++k) {
    grid_.SetCell(FirstPointColumn + 2 * (k - 1), 0, "X-Coord. " + FormatInt(k));
    grid_.SetCell(FirstPointColumn + 2 * (k - 1), 1, "  [" + length + "]");
    grid_.SetCell(FirstPointColumn + 2 * k - 1, 0, Text(3000) + FormatInt(k));
    grid_.SetCell(FirstPointColumn + 2 * k - 1, 1, " [" + intensity + "]");
  }
  // The callbacks are connected after the headings are written and before the first case is filled
  // in.
  grid_.onGetEditText = [this](std::int32_t col, std::int32_t row) { OnEditorOpened(col, row); };
  grid_.onSetEditText = [this](std::int32_t col, std::int32_t row, const std::string& text) {
    OnTextEdited(col, row, text);
  };
  grid_.onSelectCell = [this](std::int32_t col, std::int32_t row) { return SelectCell(col, row); };
  FillCase();
  SetOpenCopyOwner(Kind::Arbitrary2D, this);
}

ArbitraryLoadsWindowModel::~ArbitraryLoadsWindowModel() { ClearOpenCopyOwner(this); }

// FormActivate saves the rows of a case left behind and fills in the current one; the presence
// flags are then taken from that grid.
void ArbitraryLoadsWindowModel::RefillGrid() {
  FormActivate();
  GridToArbitraryLoads();
}

// ---- Model ---------------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::SizeModel() {
  // One more than the counts is kept. Methods that index the loads call this first, since cases or
  // beams may have been added while the window is open.
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount) + 1;
  const std::size_t beams = ClampedIndex(job_.BeamCount) + 1;
  auto& a = job_.ArbitraryLoads;
  // Never shortened: a case or beam beyond the counts keeps its data.
  if (a.Global.size() < cases) a.Global.resize(cases);
  // Points follows the length of Global, which may exceed the case count, so that the loop below
  // finds both for each case.
  if (a.Points.size() < a.Global.size()) a.Points.resize(a.Global.size());
  for (std::size_t c = 0; c < a.Global.size(); ++c) {
    if (a.Global[c].size() < beams) a.Global[c].resize(beams);
    if (a.Points[c].size() < beams) a.Points[c].resize(beams);
  }
  if (job_.ArbitraryLoadsPresent.size() < cases) job_.ArbitraryLoadsPresent.resize(cases);
}

// The result counts from 0 and stays within the base cases; an index of 7 with 3 cases gives 2,
// and no cases at all give 0.
int ArbitraryLoadsWindowModel::CurrentCase() const {
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

UndoHistory& ArbitraryLoadsWindowModel::History() {
  // Cases added after the window opened get their history here. CanUndo and CanRedo cannot grow
  // the list and answer false for such a case.
  if (undo_.size() < ClampedIndex(job_.BaseCaseCount) + 1)
    undo_.resize(ClampedIndex(job_.BaseCaseCount) + 1, UndoHistory(false));
  return undo_[ClampedIndex(CurrentCase())];
}

bool ArbitraryLoadsWindowModel::CanUndo() const {
  const auto c = ClampedIndex(CurrentCase());
  return c < undo_.size() && undo_[c].CanUndo();
}

bool ArbitraryLoadsWindowModel::CanRedo() const {
  const auto c = ClampedIndex(CurrentCase());
  return c < undo_.size() && undo_[c].CanRedo();
}

// Row `beam` + 1 of the grid into case `c`: the flag, the angle and, with
// `allEntries`, every point; otherwise only what the edited column holds.
void ArbitraryLoadsWindowModel::WriteRow(int c, int beam, bool allEntries) {
  SizeModel();
  // Beam 1 stands in grid row 2 but at index 0 in the model, hence the + 1 here and the - 1 below.
  // Numbers are read from the cell texts, so a value that FillCase showed as 1.235 is stored as
  // 1.235 even if the model held 1.23456.
  const int row = beam + 1;
  auto& a = job_.ArbitraryLoads;
  a.Global[ClampedIndex(c)][ClampedIndex(beam - 1)] = GridGlobalFlag(grid_.Cell(FlagColumn, row));
  auto& p = a.Points[ClampedIndex(c)][ClampedIndex(beam - 1)];
  if (!allEntries) return;
  for (int col = AngleColumn; col <= LastColumn; ++col)
    p[ClampedIndex(col - 4)] = CellReal(grid_.Cell(col, row));
}

void ArbitraryLoadsWindowModel::WriteShownCase() {
  // After Close nothing may be written from the grid, or the loads that Cancel has just restored
  // would be overwritten.
  if (shownCase_ < 0 || closed_) return;
  for (int b = 1; b <= job_.BeamCount; ++b) WriteRow(shownCase_, b, true);
}

// Data goes from the grid into the job here, and no cell changes. The grid must already hold the
// current case, since its rows are stored under that case.
void ArbitraryLoadsWindowModel::RefreshGrid() {
  shownCase_ = CurrentCase();
  WriteShownCase();
}

void ArbitraryLoadsWindowModel::GridToArbitraryLoads() {
  // The rows are stored under the current case, so the grid must be showing it when this is
  // called.
  SizeModel();
  const int shown = CurrentCase();
  shownCase_ = shown;
  auto& present = job_.ArbitraryLoadsPresent;
  present[ClampedIndex(shown)] = false;
  const auto& points = job_.ArbitraryLoads.Points;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    WriteRow(shown, b, true);
    const auto& p = points[ClampedIndex(shown)][ClampedIndex(b - 1)];
    // Entries 2 to 21 are the ten points. The angle in entry 1 does not count, so a beam with just
    // an angle is no load.
    if (std::any_of(p.begin() + 2, p.begin() + 22, [](double v) { return v != 0.0; }))
      present[ClampedIndex(shown)] = true;
  }
  // The other cases count from the first value on: an X1 alone is no load.
  for (int c = 0; c < job_.BaseCaseCount; ++c) {
    if (c == shown) continue;
    bool any = false;
    for (int b = 0; b < job_.BeamCount && !any; ++b) {
      const auto& p = points[ClampedIndex(c)][ClampedIndex(b)];
      any = std::any_of(p.begin() + 3, p.begin() + 22, [](double v) { return v != 0.0; });
    }
    present[ClampedIndex(c)] = any;
  }
}

// ---- Showing a case --------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::SetFlagCell(int row, bool global) {
  // This changes the cell and its colour; the flag reaches the job when WriteRow reads the cell
  // back.
  grid_.SetCell(FlagColumn, row, FlagCellText(global));
  flagColour_[ClampedIndex(row)] = global ? TextColour::Red : TextColour::Green;
}

void ArbitraryLoadsWindowModel::FillCase() {
  SizeModel();
  const int c = CurrentCase();
  shownCase_ = c;
  const auto& a = job_.ArbitraryLoads;
  // A global beam clears none and a local one clears all. A mixed case clears both, and then
  // allGlobal_ and allLocal_ keep what they had.
  bool all = true, none = true;
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int row = b + 1;
    const bool global = a.Global[ClampedIndex(c)][ClampedIndex(b - 1)];
    const auto& p = a.Points[ClampedIndex(c)][ClampedIndex(b - 1)];
    grid_.SetCell(0, row, FormatInt(b, 5));
    // The node list may be shorter than the beam count; the node cells of the beams beyond it are
    // left alone.
    if (ClampedIndex(b) <= job_.BeamNodes.size()) {
      grid_.SetCell(1, row, FormatInt(job_.BeamNodes[ClampedIndex(b - 1)][0], 5));
      grid_.SetCell(2, row, FormatInt(job_.BeamNodes[ClampedIndex(b - 1)][1], 5));
    }
    grid_.SetCell(3, row, FormatFixed(LoadBeamLength(job_, b), 8, 3));
    grid_.SetCell(FlagColumn, row, FlagCellText(global));
    grid_.SetCell(AngleColumn, row, FormatFixed(p[1], 8, 3));
    for (int col = FirstPointColumn; col <= LastColumn; ++col)
      grid_.SetCell(col, row, FormatFixed(p[ClampedIndex(col - 4)], 10, 3));
    (global ? none : all) = false;
  }
  grid_.EndFill();
  // Without beams the loop clears neither flag; this line makes such a case count as all local.
  if (job_.BeamCount < 1) all = false;
  if (all) {
    allGlobal_ = true;
    allLocal_ = false;
  } else if (none) {
    allGlobal_ = false;
    allLocal_ = true;
  }
}

void ArbitraryLoadsWindowModel::FormActivate() {
  if (closed_) return;
  if (job_.BaseCaseCount < 1) job_.BaseCaseCount = 1;
  // What the mouse changed in the grid belongs to the case it showed.
  if (shownCase_ >= 0 && shownCase_ != CurrentCase() && shownCase_ < job_.BaseCaseCount)
    WriteShownCase();
  // This has to come after the write-back above, because it replaces the rows and sets shownCase_
  // to the current case.
  FillCase();
}

void ArbitraryLoadsWindowModel::FormDeactivate() {
  if (closed_) return;
  // A case number beyond the present count is not written back. The presence flags are not renewed
  // here.
  if (shownCase_ >= 0 && shownCase_ < job_.BaseCaseCount) WriteShownCase();
}

std::string ArbitraryLoadsWindowModel::Caption() const {
  std::string caption = Text(3003);
  if (env_.plot.IsOpen()) caption += Text(2625);
  return caption;
}

std::string ArbitraryLoadsWindowModel::CaseLabel() const { return FormatInt(CurrentCase() + 1, 3); }

std::string ArbitraryLoadsWindowModel::GridHint(int col, int row) const {
  std::string hint = Text(row >= 2 && col <= 3 ? 440 : 3010);
  if (dragSource_) hint += Text(4451);
  return hint;
}

ArbitraryLoadsWindowModel::TextColour ArbitraryLoadsWindowModel::CellTextColour(int col,
                                                                               int row) const {
  // The headings, the other columns and rows without a stored colour are drawn in black.
  if (col != FlagColumn || row < 2 || ClampedIndex(row) >= flagColour_.size())
    return TextColour::Black;
  return flagColour_[ClampedIndex(row)];
}

// ---- Editing -------------------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::EditorOpened(int col, int row) { grid_.EditorOpened(col, row); }

std::string ArbitraryLoadsWindowModel::TextEdited(int col, int row, const std::string& typed) {
  return grid_.EditorTextEdited(col, row, typed);
}

void ArbitraryLoadsWindowModel::OnEditorOpened(int col, int row) {
  // DoubleClick has no position of its own and acts on the cell remembered here, so it is kept
  // even for cells that cannot be edited.
  lastCol_ = col;
  lastRow_ = row;
  if (row < 2 || row >= grid_.RowCount() || col < FlagColumn) return;
  // While the chooser switches cases, texts entering the grid are not edits by the user and must
  // stay out of the undo history.
  const bool switching = env_.chooser && env_.chooser->CaseSwitching();
  if (!switching && !TrimText(grid_.Cell(col, row)).empty())
    History().EditorOpened(col, row, grid_.Cell(col, row));
}

void ArbitraryLoadsWindowModel::OnTextEdited(int col, int row, const std::string& text) {
  if (row < 2 || row >= grid_.RowCount() || col < FlagColumn) return;
  const bool switching = env_.chooser && env_.chooser->CaseSwitching();
  if (!switching) History().TextEdited(col, row, text);
  SizeModel();
  const int beam = row - 1, c = CurrentCase();
  if (beam < 1 || beam > job_.BeamCount) return;
  auto& a = job_.ArbitraryLoads;
  auto& p = a.Points[ClampedIndex(c)][ClampedIndex(beam - 1)];
  if (col == FlagColumn) {
    a.Global[ClampedIndex(c)][ClampedIndex(beam - 1)] = TypedGlobalFlag(text);
  } else if (col == AngleColumn) {
    p[1] = CellReal(text);
  } else {
    // All ten points of the row are taken over, not just the edited one, which also brings in
    // point cells changed earlier by mouse. The typed text is used for the edited column, so the
    // result does not depend on whether the grid already holds it.
    for (int k = FirstPointColumn; k <= LastColumn; ++k)
      p[ClampedIndex(k - 4)] = CellReal(k == col ? text : grid_.Cell(k, row));
  }
}

bool ArbitraryLoadsWindowModel::SelectCell(int col, int row) {
  (void)col;
  if (env_.plot.IsOpen() && row >= 2 && row < grid_.RowCount()) {
    state_.Display.MarkedBeamNo = row - 1;
    // The mark is on just for this repaint. The return value is true in any case, so a selection
    // is never refused.
    state_.Display.MarkBeamOn = true;
    env_.plot.RepaintMarkedBeam(row - 1);
    state_.Display.MarkBeamOn = false;
  }
  return true;
}

void ArbitraryLoadsWindowModel::DoubleClick() {
  if (lastCol_ != FlagColumn || lastRow_ < 2 || lastRow_ >= grid_.RowCount()) return;
  // The flag turns global if the cell holds exactly the local text; any other text turns it local.
  SetFlagCell(lastRow_, grid_.Cell(FlagColumn, lastRow_) == FlagCellText(false));
  // One beam has changed on its own, so neither "all" state may be claimed any more.
  allGlobal_ = allLocal_ = false;
}

void ArbitraryLoadsWindowModel::AllGlobal() {
  for (int row = 2; row < grid_.RowCount(); ++row) SetFlagCell(row, true);
  allGlobal_ = true;
  allLocal_ = false;
}

void ArbitraryLoadsWindowModel::AllLocal() {
  for (int row = 2; row < grid_.RowCount(); ++row) SetFlagCell(row, false);
  allGlobal_ = false;
  allLocal_ = true;
}

// ---- Drag and drop --------------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::MouseDown(int col, int row) {
  if (col >= 0 && col <= 3 && row >= 2 && row < grid_.RowCount()) {
    // The row is copied as text at the press, 22 cells from the flag to the tenth value, so the
    // drop does not depend on later changes to the source row. A press anywhere else ends the
    // row's role as source.
    dragRow_.clear();
    for (int c = FlagColumn; c <= LastColumn; ++c) dragRow_.push_back(grid_.Cell(c, row));
    dragSource_ = true;
  } else {
    dragSource_ = false;
  }
}

bool ArbitraryLoadsWindowModel::AcceptsDrop(int col, int row) const {
  if (row < 2 || row >= grid_.RowCount()) return false;
  // An open wind window changes what a drop means: a single value for a value column. Otherwise
  // whole rows are dropped on the four leading columns.
  if (env_.drops.WindWindowOpen()) return IsValueColumn(col);
  return col >= 0 && col <= 3;
}

void ArbitraryLoadsWindowModel::DropRow(int col, int row) {
  if (!dragSource_ || env_.drops.WindWindowOpen() || !AcceptsDrop(col, row)) return;
  const auto cell = [this](int c) {
    const std::size_t at = ClampedIndex(c - FlagColumn);
    return at < dragRow_.size() ? dragRow_[at] : std::string();
  };
  // The texts go through the readers and are formatted afresh, so the target row looks as FillCase
  // would write it. A cell missing from the copy counts as an empty text.
  grid_.SetCell(FlagColumn, row, FlagCellText(GridGlobalFlag(cell(FlagColumn))));
  grid_.SetCell(AngleColumn, row, FormatFixed(CellReal(cell(AngleColumn)), 8, 3));
  for (int c = FirstPointColumn; c <= LastColumn; ++c)
    grid_.SetCell(c, row, FormatFixed(CellReal(cell(c)), 10, 3));
  dragSource_ = false;
  if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
}

void ArbitraryLoadsWindowModel::DropWindValue(int col, int row) {
  if (!env_.drops.WindWindowOpen() || !AcceptsDrop(col, row)) return;
  grid_.SetCell(col, row, env_.drops.DragValueText());
  // Flag and angle belong to the beam as a whole, so this drop resets them for all of its points.
  // The X beside the value keeps its entry.
  grid_.SetCell(FlagColumn, row, Text(490));
  grid_.SetCell(AngleColumn, row, " 90");
  dragSource_ = false;
  if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
}

// ---- Undo and redo ----------------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::Undo() {
  History().Undo(grid_);
  // The history works on the grid's texts; this brings the loads and presence flags of the job
  // into line with them.
  GridToArbitraryLoads();
}

void ArbitraryLoadsWindowModel::Redo() {
  History().Redo(grid_);
  GridToArbitraryLoads();
}

// ---- Spreadsheet --------------------------------------------------------------------------------------

void ArbitraryLoadsWindowModel::CopyToSpreadsheet() {
  SpreadsheetLink& link = env_.link;
  const std::string yes = Text(2892);
  const std::string yesLetter = yes.empty() ? "Y" : yes.substr(0, 1);
  // The sheet has one heading row where the grid has two, so beam b stands in sheet row b + 1 and
  // the last one in BeamCount + 1.
  const std::string lastRow = std::to_string(job_.BeamCount + 1);
  const auto& a = job_.ArbitraryLoads;
  ExportCaseSheets(
      link, ui_, job_.BaseCaseCount, CurrentCase(),
      [&] {
        for (int c = 1; c <= job_.BaseCaseCount; ++c) {
          link.SelectWorksheet(c);
          link.SetRangeNumberFormat("B2", "W" + lastRow, "###0.000");
          link.FreezePanesAtCell("A2");
          link.SetCellValue(1, 1, Text(347));
          link.SetCellValue(1, 2, Text(484));
          link.SetCellValue(1, 3, Text(482));
          for (int k = 1; k <= 10; ++k) {
            // Column A holds the beam, B the flag and C the angle. Entry e of the points goes to
            // column e + 2, so X1 is in D and the tenth value in W. PasteFromSpreadsheet reads by
            // the same layout, and the two must change together.
            link.SetCellValue(1, 2 + 2 * k, "X-Coord. " + FormatInt(k));
            link.SetCellValue(1, 3 + 2 * k, Text(3000) + FormatInt(k));
          }
          for (int b = 1; b <= job_.BeamCount; ++b) {
            const int row = b + 1;
            const auto& p = a.Points[ClampedIndex(c - 1)][ClampedIndex(b - 1)];
            link.SetCellValue(row, 1, static_cast<double>(b));
            link.SetCellValue(
                row, 2,
                "  " + (a.Global[ClampedIndex(c - 1)][ClampedIndex(b - 1)] ? yesLetter
                                                                           : std::string("N")));
            for (int e = 1; e <= 21; ++e) link.SetCellValue(row, e + 2, p[ClampedIndex(e)]);
          }
          link.SetRangeColor("A1", "W1", {150, 150, 255});
          link.SetRangeColor("A2", "A" + lastRow, {210, 210, 255});
          link.SetRangeColor("B2", "W" + lastRow, {210, 255, 210});
          link.SetRangeLocked("A1", "W1", true);
          // The input cells are unlocked before the sheet is protected, as protection would
          // otherwise close them to the user too.
          link.SetRangeLocked("B2", "W" + lastRow, false);
          link.SetColumnWidth("A1", "A65535", 9);
          link.SetColumnWidth("B1", "B65535", 7);
          link.SetColumnWidth("C1", "W65535", 10);
          for (int col = 1; col <= 23; ++col) link.BorderAroundCell(1, col, "Thin");
          for (int b = 1; b <= job_.BeamCount; ++b)
            for (int col = 1; col <= 23; ++col) link.BorderAroundCell(b + 1, col, "Hairline");
          link.ProtectSheet();
        }
        pasteEnabled_ = true;
      },
      // The sheet of the shown case holds what the grid shows.
      [&] { WriteShownCase(); });
}

void ArbitraryLoadsWindowModel::PasteFromSpreadsheet() {
  SpreadsheetLink& link = env_.link;
  ImportCaseSheets(
      link, ui_,
      [&] {
        // Every sheet is read before any case changes.
        auto global = job_.ArbitraryLoads.Global;
        // The import works on copies, so an error thrown in the loops below leaves the job as it
        // was. Entry 0 and any cases or beams beyond the counts are carried over unchanged.
        auto points = job_.ArbitraryLoads.Points;
        for (int c = 1; c <= job_.BaseCaseCount; ++c) {
          link.SelectWorksheet(c);
          for (int b = 1; b <= job_.BeamCount; ++b) {
            const int row = b + 1;
            const SpreadsheetValue flag = link.GetCellValue(row, 2);
            const std::string* text = std::get_if<std::string>(&flag);
            // A flag cell that does not hold text is read as an empty text, while a bad number
            // below stops the import.
            global[ClampedIndex(c - 1)][ClampedIndex(b - 1)] =
                TypedGlobalFlag(text ? *text : std::string());
            auto& p = points[ClampedIndex(c - 1)][ClampedIndex(b - 1)];
            for (int e = 1; e <= 21; ++e) {
              const SpreadsheetValue value = link.GetCellValue(row, e + 2);
              const double* d = std::get_if<double>(&value);
              if (!d || !std::isfinite(*d)) throw SpreadsheetError{"not a number"};
              p[ClampedIndex(e)] = *d;
            }
          }
        }
        link.SelectWorksheet(CurrentCase() + 1);
        job_.ArbitraryLoads.Global = std::move(global);
        job_.ArbitraryLoads.Points = std::move(points);
        // The grid must be filled straight away; the next write-back of the shown case would
        // otherwise replace the imported loads with the old rows.
        FillCase();
        ui_.Show(MessageKind::Information, 4391, Text(4391));
        link.SpreadsheetCursorNormal(ui_);
      },
      [&] { SizeModel(); });
}

// ---- OK, Cancel, close -----------------------------------------------------------------------------------

int ArbitraryPointAfterGap(const std::array<double, 22>& points) {
  bool gap = false;
  // The first point is left out, because X = 0 with value 0 is a valid start of a load. With
  // points 1, 2 and 4 filled, k = 2 sets the gap and k = 3 returns point number 4; 0 means that
  // there is no such point.
  for (std::size_t k = 1; k < 10; ++k) {
    const bool empty = points[2 + 2 * k] == 0.0 && points[3 + 2 * k] == 0.0;
    if (empty) gap = true;
    else if (gap) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool ArbitraryLoadsWindowModel::CheckArbitraryRows() {
  const auto fail = [this](int textNo, const std::string& text) {
    LoadCheckError(ui_, textNo, text);
    return false;
  };
  // The check reads the grid and not the job, so it also covers cells changed by mouse. It stops
  // at the first fault it reports.
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b) {
    const int row = b + 1;
    const std::string at = Text(3004) + FormatInt(b);
    const double length = LoadBeamLength(job_, b);
    std::array<double, 10> x{};
    std::array<double, 22> points{};
    int entered = 0;
    for (int k = 0; k < 10; ++k) {
      x[ClampedIndex(k)] = CellReal(grid_.Cell(FirstPointColumn + 2 * k, row));
      const double value = CellReal(grid_.Cell(FirstPointColumn + 2 * k + 1, row));
      points[ClampedIndex(2 + 2 * k)] = x[ClampedIndex(k)];
      points[ClampedIndex(3 + 2 * k)] = value;
      if (x[ClampedIndex(k)] < 0.0) return fail(3005, at + Text(3005));
      // The small margin lets rounding pass at the beam's end: a length of 5 m accepts an X of up
      // to 5.000005.
      if (x[ClampedIndex(k)] > 1.000001 * length)
        return fail(3006, at + Text(3006) + " (" + FormatFixed(length, 10, 3) + "m). " + Text(3007));
      if (x[ClampedIndex(k)] != 0.0 || value != 0.0) ++entered;
    }
    // A row without any points is valid and means no load, but a single filled point does not make
    // a line load. A point counts as filled once its X or its value is not zero.
    if (entered == 1) return fail(3008, at + Text(3008));
    // A zero X is passed over, since unused points at the end hold 0. Equal coordinates are
    // allowed and give a jump in the load: 1, 3, 3, 0 passes, 1, 3, 2 fails.
    for (int k = 1; k < 10; ++k)
      if (x[ClampedIndex(k)] > 0.0 && x[ClampedIndex(k)] < x[ClampedIndex(k - 1)])
        return fail(3009, at + Text(3009));
    // A point behind a line of zeros would be dropped by the analysis.
    if (const int n = ArbitraryPointAfterGap(points); n > 0)
      return fail(ArbitraryGapTextNo,
                  at + ": " + Text(1366) + FormatInt(n) + Text(ArbitraryGapTextNo));
  }
  return true;
}

void ArbitraryLoadsWindowModel::Ok() {
  askOnClose_ = false;
  SizeModel();
  if (!CheckArbitraryRows()) return;
  // The loads are stored before the spreadsheet question, so they are kept even if the user
  // declines and the window stays open.
  GridToArbitraryLoads();
  if (env_.chooser) env_.chooser->UpdateLoadKindColours();
  if (env_.link.ConfirmCloseSpreadsheet(ui_)) Close();
}

void ArbitraryLoadsWindowModel::Cancel() {
  // Any answer but Yes leaves the window open and the edits in place.
  if (ui_.Ask(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  askOnClose_ = false;
  // The presence flags go back with the loads, so that they agree.
  job_.ArbitraryLoads.Global = snapshotGlobal_;
  job_.ArbitraryLoads.Points = snapshotPoints_;
  job_.ArbitraryLoadsPresent = snapshotPresent_;
  if (env_.chooser) env_.chooser->ClearOpenLoadKind();
  Close();
}

bool ArbitraryLoadsWindowModel::RequestClose() {
  if (closed_) return true;
  // False tells the caller that the window stays open. Ok and Cancel clear askOnClose_, so their
  // own closing raises no second question.
  if (askOnClose_ && !ConfirmEmergencyClose(ui_)) return false;
  // Every edit has already reached the model, and a window closed without OK
  // keeps them. The presence flags must follow, or the job writer, which
  // writes only the cases flagged present, would leave those loads out.
  GridToArbitraryLoads();
  if (env_.chooser) env_.chooser->UpdateLoadKindColours();
  Close();
  return true;
}

// This closes without a question and, unlike RequestClose, without reading the grid back or
// renewing the presence flags.
void ArbitraryLoadsWindowModel::Discard() { Close(); }

void ArbitraryLoadsWindowModel::Close() {
  if (closed_) return;
  // Set before anything else is called, so that a second Close from one of the calls below returns
  // at once.
  closed_ = true;
  ClearOpenCopyOwner(this);
  // A spreadsheet that fails to close must not keep the chooser's button disabled or stop onClose
  // from running.
  try {
    env_.link.CloseSpreadsheet(ui_);
  } catch (...) {
  }
  flagColour_.assign(flagColour_.size(), TextColour::Black);
  if (env_.chooser) env_.chooser->SetKindButtonEnabled(ChooserKind, true);
  if (onClose) onClose();
}

}  // namespace quorv
