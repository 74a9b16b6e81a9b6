/*
 * Keeps the temperature loads of one base case in a grid, a row for each beam, and writes typed
 * text to the job on each edit, so a change of case needs no separate store step. FormCreate has
 * to run first: it sizes the load arrays, takes the opening copy and shows case 0 through
 * ChooseCase, which refills the grid and moves the edit history along. Equal, Drop, the paste and
 * the generator change the job directly as well as the grid. The job's entered flag travels with
 * the loads: edits set it, Ok derives it again from the values, and Cancel puts it back together
 * with the opening copy.
 */
#include "loads3d/temperature_loads_window_3d.h"

#include <algorithm>
#include <cmath>

#include "host/beam_load_chooser_link.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/case_sheets.h"
#include "loads3d/cell_text_3d.h"
#include "loads3d/generator_boxes_3d.h"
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

// A negative count gives 0 here; a bare cast would turn -1 into a huge size.
std::size_t Z(long long n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

constexpr int TemperatureWidth = 8;
// Indexed by grid column. ReadCell compares a cell with the stored value at these decimals, so the
// refill and ReadCell must use the same table.
constexpr std::array<int, 5> TemperatureDecimals = {0, 3, 3, 3, 4};
constexpr std::array<int, 5> TemperatureHeaderTexts = {3079, 3601, 3216, 3217, 3602};

// Returns a reference, so the same mapping serves reading and writing. A column outside 1 to 3
// lands on Expansion, therefore callers keep col within 1 to 4.
double& Field(TTempBel3DValues& v, int col) {
  switch (col) {
    case 1: return v.MeanX;
    case 2: return v.GradientY;
    case 3: return v.GradientZ;
    default: return v.Expansion;
  }
}

bool IsValueCell(int col, int row) {
  return row >= TemperatureLoadsWindow3D::FirstRow && col >= 1 && col <= 4;
}

}  // namespace

std::string TemperatureUnit3D(const TUnitSystem& units) { return units.ISO_units ? "[°C]" : "[F]"; }

// In SI, units 2 and 4 measure per mm and the others per m. In imperial, units 2 and 5 give feet,
// 3 and 6 yards, and the rest, such as 1 and 4, inches.
std::string GradientUnit3D(const TUnitSystem& units) {
  if (units.ISO_units) return units.UnitNo == 2 || units.UnitNo == 4 ? "[°C/mm]" : "[°C/m]";
  switch (units.UnitNo) {
    case 2:
    case 5: return "[F/ft]";
    case 3:
    case 6: return "[F/yd]";
    default: return "[F/in]";
  }
}

// The factor is part of the unit: a cell showing 1.2 stands for 1.2E-5 per degree.
std::string ExpansionUnit3D(const TUnitSystem& units) {
  return units.ISO_units ? "[1/°C]*1E-5" : "[1/F]*1E-5";
}

// The grid starts with one row under the headers; FormCreate gives it the real number of rows. The
// callbacks below capture this, so they stay tied to this very object.
TemperatureLoadsWindow3D::TemperatureLoadsWindow3D(Job& job, ProgramState& state,
                                                   TempLoadsLinks3D links)
    : CaseGridModel3D(job, state, InputGrid(ColCount, FirstRow + 1, 1, FirstRow),
                      [](std::int32_t col, std::int32_t row) { return IsValueCell(col, row); }),
      links_(std::move(links)) {
  for (int c = 1; c <= 4; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.onGetEditText = [this](int col, int row) {
    history_.EditorOpened(col, row, grid_.Cell(col, row), switching_);
    if (onHistoryChanged) onHistoryChanged();
  };
  // The job is stored before the repaint, so that an open 3D view draws from the new values. Text
  // typed outside the value cells is not passed to the history.
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    MarkEntered();
    StoreGridToModel();
    if (IsValueCell(col, row)) history_.TextChanged(col, row, text, switching_);
    Repaint();
  };
}

// Arrays only grow, with one spare case and one spare beam: 3 cases and 10 beams give at least 4
// rows of 11. Index 0 thus exists even in a job without cases or beams.
void TemperatureLoadsWindow3D::SizeLoads() {
  const std::size_t rows = Z(job_.BaseCaseCount) + 1, beams = Z(job_.BeamCount) + 1;
  if (job_.TempLoads3D.size() < rows) job_.TempLoads3D.resize(rows);
  for (auto& row : job_.TempLoads3D)
    if (row.size() < beams) row.resize(beams);
}

// The reference lasts until the outer array is resized or replaced, so callers fetch it anew
// instead of keeping it.
std::vector<TTempBel3DValues>& TemperatureLoadsWindow3D::CaseRow() {
  SizeLoads();
  return job_.TempLoads3D[Z(CurrentCase())];
}

void TemperatureLoadsWindow3D::Repaint() {
  if (links_.view.IsOpen()) links_.view.Repaint();
}

// While this flag is off, the next FormCreate sets the means and gradients to zero, so each path
// that enters loads has to set it.
void TemperatureLoadsWindow3D::MarkEntered() { job_.TempLoadsEntered3D = true; }

void TemperatureLoadsWindow3D::FormCreate() {
  if (job_.BaseCaseCount < 1) {
    // Only a damaged file or a job built in code has no base case.
    job_.BaseCaseCount = 1;
    SetCaseArrayLengths(job_);
  }
  SizeLoads();
  // Loads that do not count as entered are wiped, so old numbers cannot show up in the grid. The
  // expansion coefficient is left as it is.
  if (!job_.TempLoadsEntered3D)
    for (std::size_t c = 0; c < Z(job_.BaseCaseCount); ++c)
      for (std::size_t b = 0; b < Z(job_.BeamCount); ++b) {
        TTempBel3DValues& v = job_.TempLoads3D[c][b];
        v.MeanX = v.GradientY = v.GradientZ = 0.0;
      }
  if (links_.view.IsOpen()) links_.view.SelectCaseTab(0);
  // The menu item stays disabled until Closing enables it again.
  links_.items.SetItemEnabled("Staafbelastingen1", false);
  // Two header rows come on top of the beams: 10 beams need 12 rows, and beam b sits in row b + 1.
  grid_.SetRowCount(job_.BeamCount + FirstRow);
  WriteHeaders();
  // The copy is taken before the refill turns coefficients of 0 into 1, so
  // that Cancel gives back what the job held.
  openingCopy_.assign(job_.TempLoads3D.begin(), job_.TempLoads3D.begin() + job_.BaseCaseCount);
  // The flag is kept beside the copy because Cancel has to restore both; the loads alone would not
  // tell whether they counted as entered.
  openingEntered_ = job_.TempLoadsEntered3D;
  history_.Clear();
  // The history gets its size before ChooseCase switches it to the first case.
  history_.SizeTo(job_.BaseCaseCount);
  ChooseCase(0);
  pasteEnabled_ = false;
}

void TemperatureLoadsWindow3D::WriteHeaders() {
  grid_.BeginFill();
  for (int c = 0; c < ColCount; ++c) grid_.SetCell(c, 0, Text(TemperatureHeaderTexts[Z(c)]));
  const TUnitSystem& u = job_.UnitSystem;
  grid_.SetCell(0, 1, "  [-]");
  grid_.SetCell(1, 1, "  " + TemperatureUnit3D(u));
  grid_.SetCell(2, 1, "  " + GradientUnit3D(u));
  grid_.SetCell(3, 1, "  " + GradientUnit3D(u));
  grid_.SetCell(4, 1, ExpansionUnit3D(u));
  for (int b = 1; b <= job_.BeamCount; ++b) grid_.SetCell(0, b + 1, FormatInt(b, 3));
  grid_.EndFill();
}

// Goes from the job to the grid, but also writes to the job: a negative case index becomes 0 and
// an empty coefficient gets its default. The double row limit keeps the loop inside the grid when
// it has fewer rows than there are beams.
void TemperatureLoadsWindow3D::RefreshGrid() {
  if (job_.LoadCaseIndex < 0) job_.LoadCaseIndex = 0;
  std::vector<TTempBel3DValues>& row = CaseRow();
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b) {
    TTempBel3DValues& v = row[Z(b - 1)];
    // A coefficient of 0 means none was entered: steel's 1.2 is not assumed,
    // the grid and the job get 1.
    if (v.Expansion == 0.0) v.Expansion = 1.0;
    for (int c = 1; c <= 4; ++c)
      grid_.SetCell(c, b + 1,
                    FormatFixed(Field(v, c), TemperatureWidth, TemperatureDecimals[Z(c)]));
  }
  grid_.EndFill();
  if (onCaseShown) onCaseShown();
}

void TemperatureLoadsWindow3D::ChooseCase(int index) {
  // The flag is up during the refill and the history switch, and the edit callbacks pass it on to
  // the history, which can then tell a change of case from typing.
  switching_ = true;
  // An index out of range goes to the nearest case: 7 with three cases gives 2, and a job without
  // cases gives 0.
  job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  RefreshGrid();
  if (links_.view.IsOpen()) links_.view.SelectCaseTab(CurrentCase());
  history_.SizeTo(job_.BaseCaseCount);
  history_.SwitchTo({CurrentCase(), 0});
  switching_ = false;
  if (onHistoryChanged) onHistoryChanged();
  if (onCaseChanged) onCaseChanged();
  SelectCaseSheet(links_.sheet, links_.ui, CurrentCase());
}

// ---- Editing ---------------------------------------------------------------------------------------

// A cell that still shows the stored value keeps it: reading the shown
// decimals back on every keystroke would round every load of the case.
double TemperatureLoadsWindow3D::ReadCell(int col, int row, double current) const {
  const std::string& text = grid_.Cell(col, row);
  // A stored 12.34567 shows as 12.346. Untouched, the cell returns 12.34567; after the user types
  // 12.5 it returns 12.5. Both sides are trimmed so that padding to the column width does not
  // count as a change.
  if (CellTrimmed(text) ==
      CellTrimmed(FormatFixed(current, TemperatureWidth, TemperatureDecimals[Z(col)])))
    return current;
  return CellReal(text);
}

// Reads the whole case back, not just the edited cell, and relies on ReadCell to leave untouched
// values at full precision.
void TemperatureLoadsWindow3D::StoreGridToModel() {
  std::vector<TTempBel3DValues>& row = CaseRow();
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b)
    for (int c = 1; c <= 4; ++c) {
      double& field = Field(row[Z(b - 1)], c);
      field = ReadCell(c, b + 1, field);
    }
}

void TemperatureLoadsWindow3D::Equal(int col) {
  if (col < 1 || col > 4 || job_.BeamCount < 1) return;
  const std::string first = grid_.Cell(col, FirstRow);
  grid_.BeginFill();
  for (int r = FirstRow + 1; r < grid_.RowCount(); ++r) grid_.SetCell(col, r, first);
  grid_.EndFill();
  std::vector<TTempBel3DValues>& row = CaseRow();
  // Read once from the first beam, so a stored 12.34567 goes to all beams in full although the
  // grid shows 12.346.
  const double value = ReadCell(col, FirstRow, Field(row[0], col));
  for (int b = 1; b <= job_.BeamCount; ++b) Field(row[Z(b - 1)], col) = value;
  // Making the coefficients equal adds no load, so column 4 leaves the flag alone.
  if (col <= 3) MarkEntered();
}

void TemperatureLoadsWindow3D::SelectRow(int row) {
  if (row < FirstRow || job_.BeamCount < 1 || !links_.view.IsOpen()) return;
  if (links_.portalToolsOpen && links_.portalToolsOpen()) return;
  // The view counts beams from 0, so grid row 2 marks beam 0.
  links_.view.RepaintMarkBeam(row - 2);
}

bool TemperatureLoadsWindow3D::MouseDown(int col, int row) {
  // A drag starts only from the position column of a beam row; a press anywhere else disarms an
  // earlier one.
  dragArmed_ = col == 0 && row >= FirstRow && row < grid_.RowCount();
  if (dragArmed_) {
    const std::vector<TTempBel3DValues>& r = CaseRow();
    const TTempBel3DValues& v = r[Z(row - FirstRow)];
    // The values are taken at the press, unrounded, so the drop does not depend on the source row
    // any more.
    dragValues_ = {ReadCell(1, row, v.MeanX), ReadCell(2, row, v.GradientY),
                   ReadCell(3, row, v.GradientZ), ReadCell(4, row, v.Expansion)};
  }
  return dragArmed_;
}

void TemperatureLoadsWindow3D::Drop(int row) {
  if (!dragArmed_ || row < FirstRow || row >= grid_.RowCount()) return;
  // One press allows one drop.
  dragArmed_ = false;
  grid_.BeginFill();
  for (int c = 1; c <= 4; ++c)
    grid_.SetCell(c, row,
                  FormatFixed(dragValues_[Z(c - 1)], TemperatureWidth, TemperatureDecimals[Z(c)]));
  grid_.EndFill();
  // The drop's values exactly, not their shown decimals.
  std::vector<TTempBel3DValues>& r = CaseRow();
  TTempBel3DValues& v = r[Z(row - FirstRow)];
  // This must come before StoreGridToModel. ReadCell then finds the cell text equal to the new
  // value and keeps 12.34567; in the other order the job would get 12.346.
  v = {dragValues_[0], dragValues_[1], dragValues_[2], dragValues_[3]};
  MarkEntered();
  StoreGridToModel();
  Repaint();
}

// ---- Spreadsheet -------------------------------------------------------------------------------------

void TemperatureLoadsWindow3D::CopyToSpreadsheet() {
  SpreadsheetLink& link = links_.sheet;
  ExportCaseSheets(link, links_.ui, job_.BaseCaseCount, CurrentCase(), [&] {
    const int n = job_.BeamCount;
    // Row 1 of the sheet holds the headings and beam b goes to row b + 1, so 10 beams end at row
    // 11.
    const std::string end = std::to_string(n + 1);
    for (int c = 1; c <= job_.BaseCaseCount; ++c) {
      link.SelectWorksheet(c);
      link.SetRangeNumberFormat("B2", "D" + end, "###0.000");
      link.SetRangeNumberFormat("E2", "E" + end, "###0.0000");
      link.FreezePanesAtCell("A2");
      for (int k = 0; k < 5; ++k) link.SetCellValue(1, k + 1, Text(TemperatureHeaderTexts[Z(k)]));
      const std::vector<TTempBel3DValues>& row = job_.TempLoads3D[Z(c - 1)];
      for (int b = 1; b <= n; ++b) {
        const TTempBel3DValues& v = row[Z(b - 1)];
        link.SetCellValue(b + 1, 1, static_cast<double>(b));
        link.SetCellValue(b + 1, 2, v.MeanX);
        link.SetCellValue(b + 1, 3, v.GradientY);
        link.SetCellValue(b + 1, 4, v.GradientZ);
        link.SetCellValue(b + 1, 5, v.Expansion);
      }
      link.SetRangeColor("A1", "E1", {255, 150, 150});
      link.SetRangeColor("A2", "A" + end, {255, 210, 210});
      link.SetRangeColor("B2", "E" + end, {210, 255, 210});
      // Headings and beam numbers are locked because the paste finds values by their place in the
      // sheet. The locks take effect through ProtectSheet below.
      link.SetRangeLocked("A1", "J1", true);
      link.SetRangeLocked("A2", "A" + end, true);
      link.SetRangeLocked("B2", "E" + end, false);
      link.SetColumnWidth("A1", "A" + end, 7);
      link.SetColumnWidth("B1", "E" + end, 14);
      for (int col = 1; col <= 5; ++col) link.BorderAroundCell(1, col, "Thin");
      for (int r = 2; r <= n + 1; ++r)
        for (int col = 1; col <= 5; ++col) link.BorderAroundCell(r, col, "Hairline");
      link.ProtectSheet();
    }
    // Set after the last sheet is filled, so an export that breaks off does not enable pasting.
    pasteEnabled_ = true;
  });
}

void TemperatureLoadsWindow3D::PasteFromSpreadsheet() {
  SpreadsheetLink& link = links_.sheet;
  UserInterface& ui = links_.ui;
  ImportCaseSheets(link, ui, [&] {
    // Every sheet is read into a copy before the job changes.
    SizeLoads();
    TempBel3D read = job_.TempLoads3D;
    for (int c = 1; c <= job_.BaseCaseCount; ++c) {
      link.SelectWorksheet(c);
      for (int b = 1; b <= job_.BeamCount; ++b)
        for (int k = 1; k <= 4; ++k) {
          const SpreadsheetValue v = link.GetCellValue(b + 1, k + 1);
          double value = 0.0;
          // An empty cell counts as 0. Text or a number that is not finite throws, which drops the
          // copy and leaves the job's loads as they were.
          if (!std::holds_alternative<std::monostate>(v)) {
            const double* d = std::get_if<double>(&v);
            if (!d || !std::isfinite(*d)) throw SpreadsheetError{"not a number"};
            value = *d;
          }
          Field(read[Z(c - 1)][Z(b - 1)], k) = value;
        }
    }
    link.SelectWorksheet(CurrentCase() + 1);
    // The sheet is selected before this point, so a failure there still leaves the job untouched.
    // The row is fetched after the move because the old rows are gone.
    job_.TempLoads3D = std::move(read);
    MarkEntered();
    std::vector<TTempBel3DValues>& row = CaseRow();
    grid_.BeginFill();
    for (int b = 1; b <= job_.BeamCount; ++b)
      for (int k = 1; k <= 4; ++k)
        grid_.SetCell(k, b + 1, FormatFixed(Field(row[Z(b - 1)], k), TemperatureWidth, 3));
    grid_.EndFill();
    link.SpreadsheetCursorNormal(ui);
    ui.Show(MessageKind::Information, 4391, Text(4391));
  });
  Repaint();
}

// ---- Closing -----------------------------------------------------------------------------------------

bool TemperatureLoadsWindow3D::Ok(int selectedTab) {
  ChooseCase(selectedTab);
  bool any = false;
  for (std::size_t c = 0; c < Z(job_.BaseCaseCount) && !any; ++c)
    for (std::size_t b = 0; b < Z(job_.BeamCount) && !any; ++b) {
      const TTempBel3DValues& v = job_.TempLoads3D[c][b];
      // The coefficient is left out: it becomes 1 by merely showing a case and is no load by
      // itself. A job with nothing but zero means and gradients ends up with the flag off.
      any = v.MeanX != 0.0 || v.GradientY != 0.0 || v.GradientZ != 0.0;
    }
  job_.TempLoadsEntered3D = any;
  links_.items.SetItemChecked("Staafbelastingen1", true);
  if (links_.view.IsOpen()) links_.view.Close();
  if (links_.chooser.ChooserOpen()) links_.chooser.MarkPresentLoadKinds();
  // The answer about the spreadsheet decides whether the window may close; the flag and the view
  // have been dealt with by then.
  return links_.sheet.ConfirmCloseSpreadsheet(links_.ui);
}

// Has to run before Closing, which empties the copy; afterwards only the flag would be put back.
// Sizing first makes sure the rows exist, and values are copied into them without changing their
// length.
void TemperatureLoadsWindow3D::RestoreOpeningCopy() {
  SizeLoads();
  for (std::size_t c = 0; c < openingCopy_.size() && c < job_.TempLoads3D.size(); ++c)
    std::copy(openingCopy_[c].begin(), openingCopy_[c].end(), job_.TempLoads3D[c].begin());
  job_.TempLoadsEntered3D = openingEntered_;
}

void TemperatureLoadsWindow3D::Closing() {
  // A failing spreadsheet must not stop the steps below, or the menu item would stay disabled.
  try {
    links_.sheet.CloseSpreadsheet(links_.ui);
  } catch (...) {
  }
  if (links_.view.IsOpen()) links_.view.Close();
  links_.items.SetItemEnabled("Staafbelastingen1", true);
  openingCopy_.clear();
  history_.Clear();
}

// ---- Generator and copy --------------------------------------------------------------------------------

void TemperatureLoadsWindow3D::Generate(int first, int last, const TTempBel3DValues& values) {
  std::vector<TTempBel3DValues>& row = CaseRow();
  // The range is cut to existing beams: 0 to 99 with 10 beams fills 1 to 10, and a reversed range
  // fills none. All four values are replaced, and a coefficient of 0 becomes 1 in the refresh.
  for (int b = std::max(first, 1); b <= std::min(last, job_.BeamCount); ++b) row[Z(b - 1)] = values;
  // Generated loads count as entered: without the flag an emergency close
  // would leave them out of the job file and the calculation.
  MarkEntered();
  RefreshGrid();
  Repaint();
}

// For loads copied straight into the job: the grid still shows the old ones and would write them
// back at the next keystroke, so it is refilled here.
void TemperatureLoadsWindow3D::CopyDone() {
  MarkEntered();
  RefreshGrid();
  Repaint();
}

TemperatureGenerator3D::TemperatureGenerator3D(const Job& job, UserInterface& ui,
                                               TemperatureLoadsWindow3D& window)
    : first("1"), last(FormatInt(job.BeamCount, 3)), job_(job), ui_(ui), window_(window) {}

std::string TemperatureGenerator3D::CaseLabel() const { return window_.CaseLabel(); }

bool TemperatureGenerator3D::Generate() {
  const auto range = CheckGeneratorBeamRange(first, last, job_.BeamCount, ui_);
  // Without a usable range nothing is written and the caller gets false.
  if (!range) return false;
  const TTempBel3DValues values{GeneratorValue(mean), GeneratorValue(gradientY),
                                GeneratorValue(gradientZ), GeneratorValue(coefficient)};
  window_.Generate(range->first, range->second, values);
  ui_.Show(MessageKind::Information, 1249, Text(1249));
  return true;
}

}  // namespace quorv
