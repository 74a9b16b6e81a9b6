/*
 * Keeps the point loads on the beams of a 3D job, per base load case and direction, in step with
 * three text grids, one per direction. The job holds each list with a separate count; the store
 * methods read the cells into the records of the current case, and the refill methods write the
 * records back into the cells. A refill overwrites whatever was typed since the last store, so
 * insertion, deletion, the spin buttons and the generator store first, then change count and list,
 * then refill. A list may run past its count, and the count decides which records are loads. OK
 * checks the loads of all cases in the job.
 */
#include "loads3d/point_loads_window_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/beam_load_chooser_link.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads3d/cell_text_3d.h"
#include "model/beam_geometry.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

constexpr int LengthWidth = 7;
constexpr int BeamWidth = 6;
constexpr int ValueWidth = 10;  // Xp and Fp
constexpr int DistanceWidth = 7;
// Cells are written and compared with the same number of decimals. If the two differed, ReadValue
// would take an untouched cell for an edited one and round the load.
constexpr int PointDecimals = 3;

// The first character of the trimmed text, upper-cased, against the trimmed
// text `textNo` ("Y" / "J", "N").
bool FirstLetterIs(const std::string& text, int textNo) {
  const std::string t = CellTrimmed(text);
  const std::string letter = CellTrimmed(Text(textNo));
  // An empty cell matches neither letter. One letter of the cell is compared with the whole text,
  // so the text has to be a single upper-case letter: a cell "yes" matches "Y".
  return !t.empty() && std::string(1, CellUpperChar(t[0])) == letter;
}

// Every character in the column's editor, the Global cell being free text.
const std::string& AnyChars() {
  // Built once, from code 32 to 126, and static because the column filter is set through a view,
  // which needs the string behind it to stay alive.
  static const std::string chars = [] {
    std::string s;
    for (int c = 32; c < 127; ++c) s.push_back(static_cast<char>(c));
    return s;
  }();
  return chars;
}

// A beam cell: the value truncated toward zero; beyond the 32-bit range 0,
// so that the OK check refuses it.
std::int32_t BeamOfText(const std::string& text) {
  const double v = std::trunc(CellReal(text));
  // The range is tested on the double, since converting a double that does not fit in 32 bits is
  // undefined. A cell 12.9 gives beam 12, and 3000000000 gives 0.
  if (v < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      v > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(v);
}

// A value cell that still shows the stored value keeps it: reading the
// three decimals back at every store would round the loads.
double ReadValue(const std::string& text, double current, int width) {
  // A stored 1.23456 shows as 1.235; as long as the cell reads 1.235 the load keeps 1.23456, while
  // a cell changed to 1.240 gives 1.24. Blanks around the number are no change.
  if (CellTrimmed(text) == CellTrimmed(GridReal(current, width, PointDecimals))) return current;
  return CellReal(text);
}

// Brings a list to the length of its count, which also drops the spare record that a refill leaves
// behind. A negative count gives an empty list.
void Fit(std::vector<TPuntBel3D>& list, int count) { list.resize(static_cast<std::size_t>(std::max(count, 0))); }

std::string Plain(long long n) { return std::to_string(n); }

const char* const BlockStart[3] = {"A", "F", "K"};

}  // namespace

// UnitNo counts from 1 and is clamped to the table in use, 4 entries for ISO and 6 otherwise, so a
// number out of range still gives a unit: 0 reads as 1, and 9 without ISO units reads as 6,
// "[yd]".
std::string PointLoadLengthUnit3D(const TUnitSystem& units) {
  static const char* si[] = {"[m]", "[mm]", "[m]", "[mm]"};
  static const char* imp[] = {"[in]", "[ft]", "[yd]", "[in]", "[ft]", "[yd]"};
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  return units.ISO_units ? si[n] : imp[n];
}

// Uses the same clamped index as the length unit, so the two tables must stay in the same order:
// number 4 without ISO units gives "[in]" there and "[cwt]" here.
std::string PointLoadForceUnit3D(const TUnitSystem& units) {
  static const char* si[] = {"[kN]", "[kN]", "[N]", "[N]"};
  static const char* imp[] = {"[lb]", "[lb]", "[lb]", "[cwt]", "[cwt]", "[cwt]"};
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  return units.ISO_units ? si[n] : imp[n];
}

// The handlers set here capture this, so the window has to stay at its address while the grids can
// call them. The editor-opening handler also captures its own direction; the selection handler
// works on the shown direction through SelectCell.
PointLoadsWindow3D::PointLoadsWindow3D(Job& job, ProgramState& state, PointLoadsLinks3D links)
    : job_(job),
      state_(state),
      links_(links),
      grids_{InputGrid(ColCount, FirstRow + 1, 4, FirstRow), InputGrid(ColCount, FirstRow + 1, 4, FirstRow),
             InputGrid(ColCount, FirstRow + 1, 4, FirstRow)},
      history_([](std::int32_t col, std::int32_t row) { return Recordable(col, row); }) {
  for (int d = 0; d < 3; ++d) {
    InputGrid& g = grids_[Z(d)];
    for (int c = ColBeam; c < ColCount; ++c)
      g.SetColumnFilter(c, c == ColGlobal ? std::string_view(AnyChars()) : GridCodeChars);
    g.onSelectCell = [this](int col, int row) {
      SelectCell(col, row);
      return true;
    };
    g.onGetEditText = [this, d](int col, int row) {
      InputGrid& grid = grids_[Z(d)];
      if (row >= FirstRow && row < grid.RowCount()) {
        // Nodes and length follow from the beam number, so opening an editor anywhere on a data
        // row brings them up to date. A number outside 1 to BeamCount leaves the three cells as
        // they are.
        const std::int32_t beam = ReadBeam(d, row);
        if (beam >= 1 && beam <= job_.BeamCount) FillBeamColumns(d, row, beam);
      }
      // The history is handed the text as it stands before typing starts, together with
      // refilling_, which tells it whether the program is filling the grid at that moment.
      history_.EditorOpened(col, row, grid.Cell(col, row), refilling_);
      ShowHistoryButtons();
    };
    g.onSetEditText = [this](int col, int row, const std::string& text) {
      if (Recordable(col, row)) history_.TextChanged(col, row, text, refilling_);
    };
  }
}

// Columns 0 to 3 follow from the row and its beam number, so their texts are not recorded; an
// entry in the history stands for something the user can type as load data.
bool PointLoadsWindow3D::Recordable(int col, int row) {
  return row >= FirstRow && col >= ColBeam && col <= ColDistance;
}

std::vector<TPuntBel3D>& PointLoadsWindow3D::List(int c, int d) { return job_.PointLoads3D[Z(c)][Z(d)]; }

// Indexes without a check, as List does, so SizeArrays must have grown the case arrays to cover
// the case.
std::int32_t& PointLoadsWindow3D::CountRef(int c, int d) { return job_.PointLoadCounts3D[Z(c)][Z(d)]; }

// Gives 0 for a case the arrays do not reach and for a negative count, so callers can use the
// result directly as a size or a loop bound.
int PointLoadsWindow3D::Count(int d) const {
  if (Z(caseIndex_) >= job_.PointLoadCounts3D.size()) return 0;
  return std::max(job_.PointLoadCounts3D[Z(caseIndex_)][Z(d)], 0);
}

// Grows the case arrays to the number of base cases and brings each of their counts into 0 to
// MaxLoads, so that List and CountRef can index them. Nothing is shortened here: records beyond
// the count stay until Fit cuts them.
void PointLoadsWindow3D::SizeArrays() {
  if (job_.BaseCaseCount < 1) {
    // Only a damaged file has no base case: the window works on one empty case.
    job_.BaseCaseCount = 1;
    SetCaseArrayLengths(job_);
  }
  const std::size_t cases = Z(job_.BaseCaseCount);
  if (job_.PointLoadCounts3D.size() < cases) job_.PointLoadCounts3D.resize(cases, {0, 0, 0});
  if (job_.PointLoads3D.size() < cases) job_.PointLoads3D.resize(cases);
  for (std::size_t c = 0; c < cases; ++c)
    for (int d = 0; d < 3; ++d) {
      std::int32_t& n = job_.PointLoadCounts3D[c][Z(d)];
      if (n < 0) n = 0;
      // A count that no list can hold (a damaged file) is not sized: the loads are dropped.
      if (n > MaxLoads) n = 0;
      auto& list = job_.PointLoads3D[c][Z(d)];
      if (list.size() < Z(n)) list.resize(Z(n));
    }
}

void PointLoadsWindow3D::Create() {
  firstSelection_ = true;
  SizeArrays();
  history_.Clear();
  // Creation selects case 1 and page X by code, which raises no change
  // event: the case change runs here, and its stores store nothing.
  direction_ = 0;
  // With firstSelection_ set, this pass over the three grids stores nothing and clears the flag at
  // the third. Without the flag the grids, not yet filled, would be read over the loads in the
  // job.
  StoreAll();
  caseIndex_ = 0;
  ChooseCase();
  ShowCountInBox();
  for (int d = 0; d < 3; ++d) {
    SetRowsForCount(d);
    WriteHeaders(d);
    StringGridEnter(d);
    WritePositions(d);
  }
  // Counts and lists are copied as a pair and after SizeArrays has corrected them, so that
  // RestoreWorkingCopy puts back a state in which the two agree.
  copyCounts_ = job_.PointLoadCounts3D;
  copyLoads_ = job_.PointLoads3D;
  UpdateEqualButtons();
  // Cleared once more after the fills above, then sized to the cases and pointed at the shown case
  // and direction, so that the user starts with fresh histories.
  history_.Clear();
  history_.SizeTo(job_.BaseCaseCount);
  history_.SwitchTo({caseIndex_, direction_});
  ShowHistoryButtons();
  pasteEnabled_ = false;
  Changed();
}

void PointLoadsWindow3D::WriteHeaders(int d) {
  InputGrid& g = grids_[Z(d)];
  const std::string length = PointLoadLengthUnit3D(job_.UnitSystem);
  const std::string force = PointLoadForceUnit3D(job_.UnitSystem);
  const std::string row0[ColCount] = {Text(408), Text(480),  Text(480), Text(481),      Text(2292),
                                      "Xp",      "Fp",       Text(484), Text(4910 + d)};
  const std::string row1[ColCount] = {"", "i", "j", length, "[-]", length, force, Text(485), length};
  g.BeginFill();
  for (int c = 0; c < ColCount; ++c) {
    g.SetCell(c, 0, row0[c]);
    g.SetCell(c, 1, row1[c]);
  }
  g.EndFill();
}

void PointLoadsWindow3D::ShowCountInBox() { countText_ = GridNumber(Count(direction_), 3); }

// An empty list still gets one data row, the one ClearFirstRow blanks. Otherwise load n stands in
// row n + 1 below the two header rows, so 3 loads need 5 rows.
void PointLoadsWindow3D::SetRowsForCount(int d) {
  const int n = Count(d);
  grids_[Z(d)].SetRowCount(n < 1 ? FirstRow + 1 : n + FirstRow);
}

void PointLoadsWindow3D::WritePositions(int d) {
  InputGrid& g = grids_[Z(d)];
  g.BeginFill();
  for (int r = FirstRow; r < g.RowCount(); ++r) g.SetCell(0, r, GridNumber(r - 1, 3));
  g.EndFill();
}

void PointLoadsWindow3D::ClearFirstRow(int d) {
  InputGrid& g = grids_[Z(d)];
  for (int c = 1; c <= ColGlobal; ++c) g.SetCell(c, FirstRow, "");
}

// Beam numbers count from 1 and BeamNodes from 0. A number that is no beam, such as the 0 of an
// inserted row, blanks the three cells so that the nodes and length of an earlier beam do not stay
// visible.
void PointLoadsWindow3D::FillBeamColumns(int d, int row, std::int32_t beam) {
  InputGrid& g = grids_[Z(d)];
  if (beam >= 1 && beam <= job_.BeamCount && Z(beam) <= job_.BeamNodes.size()) {
    g.SetCell(1, row, GridNumber(job_.BeamNodes[Z(beam - 1)][0], 3));
    g.SetCell(2, row, GridNumber(job_.BeamNodes[Z(beam - 1)][1], 3));
    g.SetCell(3, row, GridReal(BeamGeometry3D(job_, beam), LengthWidth, PointDecimals));
  } else {
    for (int c = 1; c <= 3; ++c) g.SetCell(c, row, "");
  }
}

void PointLoadsWindow3D::WriteLoadRow(int d, int row, const TPuntBel3D& load, bool withBeamColumns) {
  InputGrid& g = grids_[Z(d)];
  if (withBeamColumns) FillBeamColumns(d, row, load.Beam);
  g.SetCell(ColBeam, row, GridNumber(load.Beam, BeamWidth));
  g.SetCell(ColXp, row, GridReal(load.XP, ValueWidth, PointDecimals));
  g.SetCell(ColFp, row, GridReal(load.FP, ValueWidth, PointDecimals));
  g.SetCell(ColGlobal, row, Text(load.Global ? 489 : 490));
  g.SetCell(ColDistance, row, GridReal(load.ShearCentreDistance, DistanceWidth, PointDecimals));
}

// ---- Case and direction ---------------------------------------------------------------------------

void PointLoadsWindow3D::StoreAll() {
  // All three grids are stored, not just the shown one, because a case or direction change refills
  // all three from the job afterwards.
  for (int d = 0; d < 3; ++d) StoreGrid(d);
}

// The store has to come before caseIndex_ changes, since the grids are written into the case it
// names; the other way round, the cells of the old case would overwrite the loads of the new one.
// A store that throws is reported and the switch still goes on.
void PointLoadsWindow3D::ChangeCase(int index) {
  try {
    StoreAll();
  } catch (...) {
    WarningBeep();
    links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
  caseIndex_ = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  ChooseCase();
}

// Shows the case in caseIndex_ without storing anything, so a caller with typed cells has to store
// them first. The choice is passed on to the job, the 3D view and the spreadsheet when these are
// open, and the generator's labels.
void PointLoadsWindow3D::ChooseCase() {
  SizeArrays();
  caseIndex_ = std::clamp(caseIndex_, 0, std::max(job_.BaseCaseCount - 1, 0));
  const int c = caseIndex_, d = direction_;
  job_.LoadCaseIndex = c;
  // While this is set, the editor handlers mark what they pass to the history as a refill and not
  // as typing.
  refilling_ = true;
  ShowCountInBox();
  SetRowsForCount(d);
  if (Count(d) == 0) ClearFirstRow(d);
  WritePositions(d);
  history_.SizeTo(job_.BaseCaseCount);
  history_.SwitchTo({c, d});
  ShowHistoryButtons();
  ShowCaseValues();
  if (links_.view.IsOpen()) links_.view.SelectCaseTab(c);
  if (onGeneratorLabels) onGeneratorLabels();
  // The two buttons stand for one choice applied to all loads. A newly shown case can mix global
  // and local loads, so neither is marked.
  radioGlobal_ = radioLocal_ = false;
  UpdateEqualButtons();
  refilling_ = false;
  if (onCaseShown) onCaseShown();
  if (links_.sheet.IsSpreadsheetOpen()) {
    try {
      // Worksheets count from 1, so case index 0 is worksheet 1. A failure here is reported, but
      // the case stays switched.
      links_.sheet.SelectWorksheet(c + 1);
    } catch (...) {
      links_.ui.Show(MessageKind::Error, 4400, Text(4400));
    }
  }
  Changed();
}

// Each grid gets the rows of its own count, so that no grid keeps rows, or
// a first row, of the case shown before.
void PointLoadsWindow3D::ShowCaseValues() {
  const int c = caseIndex_;
  for (int d = 0; d < 3; ++d) {
    const int n = Count(d);
    auto& list = List(c, d);
    // Cuts the spare record of an earlier refill and gives every counted load a record, so that
    // the loop below can index up to n.
    Fit(list, n);
    InputGrid& g = grids_[Z(d)];
    g.BeginFill();
    SetRowsForCount(d);
    if (n == 0) ClearFirstRow(d);
    WritePositions(d);
    for (int i = 1; i <= n; ++i) WriteLoadRow(d, i + 1, list[Z(i - 1)], true);
    g.EndFill();
  }
}

// The typed cells must be in the job before the new direction is shown, because showing it refills
// all three grids from the job. As with a case change, a failing store is reported and does not
// stop the switch.
void PointLoadsWindow3D::ChangeDirection(int page) {
  try {
    StoreAll();
  } catch (...) {
    WarningBeep();
    links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
  }
  direction_ = std::clamp(page, 0, 2);
  ShowChosenDirection();
}

// Refills from the job without storing; both callers, ChangeDirection and FormActivate, have
// stored the grids by the time they get here.
void PointLoadsWindow3D::ShowChosenDirection() {
  const int d = direction_;
  if (links_.view.IsOpen()) links_.view.SetDirectionGroup(d);
  // Undo and redo act on the shown direction's history, but the buttons keep
  // what they showed.
  history_.SwitchTo({caseIndex_, d});
  if (onDirectionShown) onDirectionShown();
  ShowCaseValues();
  ShowCountInBox();
  if (onGeneratorLabels) onGeneratorLabels();
  if (Count(d) == 0) {
    grids_[Z(d)].SetRowCount(FirstRow + 1);
    ClearFirstRow(d);
  }
  radioGlobal_ = radioLocal_ = false;
  UpdateEqualButtons();
  Changed();
}

// Acts once each time the job's flag is set and clears it; without the flag nothing changes and
// the result is false. The direction in the job counts from 1, the pages from 0. The number of
// entered cases serves as the index of the first case after them: with 3 entered cases, index 3 is
// case 4, as far as that case exists.
bool PointLoadsWindow3D::FormActivate() {
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  if (!mobile.ShowGeneratedCases3D) return false;
  direction_ = std::clamp(mobile.Direction - 1, 0, 2);
  ChangeCase(job_.EnteredBaseCaseCount);
  mobile.ShowGeneratedCases3D = false;
  if (links_.view.IsOpen()) links_.view.SetDirectionGroup(direction_);
  StringGridEnter(direction_);
  ShowChosenDirection();
  // The generated loads act in global axes: the refresh above clears the
  // radio buttons, so the check comes after it.
  radioGlobal_ = true;
  radioLocal_ = false;
  Changed();
  return true;
}

// ---- Refill and store -----------------------------------------------------------------------------

void PointLoadsWindow3D::StringGridEnter(int d) {
  // Refills one grid from the job. When insertPos_ or deletePos_ is set, the rows are written
  // already shifted although the list is not; InsertAt and DeleteAt shift the list right
  // afterwards.
  SizeArrays();
  const int c = caseIndex_;
  const int n = Count(d);
  InputGrid& g = grids_[Z(d)];
  g.BeginFill();
  if (n == 0) ClearFirstRow(d);
  // Our grid keeps no cells beyond its rows: every load needs its row.
  if (g.RowCount() < n + FirstRow) g.SetRowCount(n + FirstRow);
  auto& list = List(c, d);
  // Deleting the last load moves p to n + 1, and this extra record is then the one read. It also
  // leaves the list one longer than its count until the next Fit.
  list.resize(Z(n + 1));  // one zero spare record
  // Here i walks the rows and p the records. Inserting at 2 into A, B, C with the count already 4
  // gives A, empty, B, C, as p stands still at the new row. Deleting at 2 with the count still 3
  // makes p jump to 3, giving A, C, and the loop stops with p at 4.
  int p = 1;
  for (int i = 1; i <= n && p <= n; ++i) {
    const int r = i + 1;
    g.SetCell(0, r, GridNumber(i, 3));
    if (i == insertPos_) {
      for (int col = 1; col <= 3; ++col) g.SetCell(col, r, "");
      g.SetCell(ColBeam, r, GridNumber(0, BeamWidth));
      g.SetCell(ColXp, r, GridReal(0.0, ValueWidth, PointDecimals));
      g.SetCell(ColFp, r, GridReal(0.0, ValueWidth, PointDecimals));
      g.SetCell(ColGlobal, r, Text(490));
      continue;
    }
    if (i == deletePos_) ++p;
    WriteLoadRow(d, r, list[Z(p - 1)], true);
    ++p;
  }
  // Each position serves a single refill. If it stayed set, the next refill would shift the rows a
  // second time.
  insertPos_ = deletePos_ = 0;
  g.EndFill();
}

// Typed cells of the shown grid are saved before the refill overwrites them. A grid that is not
// the shown one is refilled from the job as it stands.
void PointLoadsWindow3D::GridEntered(int d) {
  if (d == direction_) StoreGrid(d);
  StringGridEnter(d);
}

std::int32_t PointLoadsWindow3D::ReadBeam(int d, int row) const {
  return BeamOfText(grids_[Z(d)].Cell(ColBeam, row));
}

// The X grid and the Y and Z grids have always read the flag differently:
// X by the first letter against "Y" ("J" in Dutch and German), Y and Z by
// any letter against the one-letter text.
bool PointLoadsWindow3D::ReadGlobal(int d, int row) const {
  // With "Y" as both texts, a cell "xy" is local in the X grid but global in the Y and Z grids. An
  // empty cell is local in all three.
  const std::string& text = grids_[Z(d)].Cell(ColGlobal, row);
  if (d == 0) return FirstLetterIs(text, 489);
  const std::string yes = Text(2892);
  for (char ch : text)
    if (std::string(1, CellUpperChar(ch)) == yes) return true;
  return false;
}

void PointLoadsWindow3D::StoreGrid(int d) {
  // The flag set by Create falls at the third grid, so the first pass has to run through to
  // direction 2; until then nothing is stored.
  if (firstSelection_) {
    if (d == 2) firstSelection_ = false;
    return;
  }
  if (Z(caseIndex_) >= job_.PointLoadCounts3D.size() || Z(caseIndex_) >= job_.PointLoads3D.size())
    return;
  std::int32_t& count = CountRef(caseIndex_, d);
  if (count < 0) count = 0;
  if (count == 0) return;
  auto& list = List(caseIndex_, d);
  Fit(list, count);
  const InputGrid& g = grids_[Z(d)];
  // Row i + 1 is read against record i, whose present value decides in ReadValue whether the cell
  // was edited. Rows and records must be in the same order here, which is why insertion and
  // deletion shift both before they store.
  for (int i = 1; i <= count; ++i) {
    const int r = i + 1;
    TPuntBel3D& load = list[Z(i - 1)];
    load.Beam = ReadBeam(d, r);
    load.XP = ReadValue(g.Cell(ColXp, r), load.XP, ValueWidth);
    load.FP = ReadValue(g.Cell(ColFp, r), load.FP, ValueWidth);
    load.ShearCentreDistance = ReadValue(g.Cell(ColDistance, r), load.ShearCentreDistance, DistanceWidth);
    load.Global = ReadGlobal(d, r);
  }
}

void PointLoadsWindow3D::StoreShownGridAndRepaint() {
  StoreShownGrid();
  Repaint();
}

// ---- Count box -----------------------------------------------------------------------------------

void PointLoadsWindow3D::ApplyLoadCount(bool modified) {
  // With modified set, the count comes from the text in the box. Otherwise the caller has already
  // put it in the job, and just the list, the rows and their positions are brought into line. Load
  // cells are neither stored nor refilled here.
  SizeArrays();
  const int d = direction_;
  if (modified) {
    const std::int32_t n = CellDigits(countText_);
    if (n > MaxLoads) {
      WarningBeep();
      links_.ui.Show(MessageKind::Warning, 9470, Text(9470) + Plain(MaxLoads));
      ShowCountInBox();  // the refused text must not stand for the count
    } else {
      CountRef(caseIndex_, d) = n;
    }
  }
  UpdateEqualButtons();
  // A lower count removes the loads beyond it from the job at once, and raising it again does not
  // bring them back: going from 5 to 3 and back to 5 gives empty records for loads 4 and 5.
  Fit(List(caseIndex_, d), Count(d));
  SetRowsForCount(d);
  WritePositions(d);
  Changed();
}

// The spin buttons end with a refill from the job: the shown grid is stored
// first, so that loads typed since the last store point are not thrown away.
void PointLoadsWindow3D::SpinUp() {
  StoreShownGrid();
  std::int32_t& n = CountRef(caseIndex_, direction_);
  if (n >= MaxLoads) {
    WarningBeep();
    links_.ui.Show(MessageKind::Warning, 9470, Text(9470) + Plain(MaxLoads));
    return;
  }
  // n refers to the count in the job itself, so box, list and rows can follow from it. The refill
  // comes last, when the list has its new record.
  ++n;
  ShowCountInBox();
  ApplyLoadCount(false);
  StringGridEnter(direction_);
}

void PointLoadsWindow3D::SpinDown() {
  StoreShownGrid();
  std::int32_t& n = CountRef(caseIndex_, direction_);
  // The load that goes is the last one. At 0 the count stays, and the steps below merely show the
  // same state again.
  if (n > 0) --n;
  ShowCountInBox();
  ApplyLoadCount(false);
  StringGridEnter(direction_);
}

// ---- Insertion and deletion -------------------------------------------------------------------------

std::vector<std::string> PointLoadsWindow3D::PositionItems() const {
  std::vector<std::string> items;
  for (int i = 1; i <= Count(direction_); ++i) items.push_back(GridNumber(i, 3));
  return items;
}

void PointLoadsWindow3D::InsertAt(int position) {
  const int d = direction_;
  // An insertion needs an existing load to push down, so an empty list or the position after the
  // last load is ignored. A position left over from before is cleared, so that no later refill
  // acts on it.
  if (position < 1 || position > Count(d)) {
    insertPos_ = 0;
    return;
  }
  if (Count(d) >= MaxLoads) {
    WarningBeep();
    links_.ui.Show(MessageKind::Warning, 9470, Text(9470) + Plain(MaxLoads));
    return;
  }
  insertPos_ = position;
  // Stored while rows and records still line up. Once the count is raised and the refill has
  // shifted the rows, they no longer match until the empty record is put into the list below.
  StoreShownGrid();
  ++CountRef(caseIndex_, d);
  ShowCountInBox();
  StringGridEnter(d);
  // The records follow their rows, so that each row is read back against its
  // own load and the loads that moved keep their full values.
  auto& list = List(caseIndex_, d);
  list.insert(list.begin() + (position - 1), TPuntBel3D{});
  StoreShownGrid();
  ApplyLoadCount(false);
}

void PointLoadsWindow3D::DeleteAt(int position) {
  const int d = direction_;
  if (position < 1 || position > Count(d)) {
    deletePos_ = 0;
    return;
  }
  deletePos_ = position;
  StoreShownGrid();
  // This refill needs the old count and the full list, since it skips the deleted record itself.
  // Only then is the record erased and the count lowered, so the rows are read back against
  // records in the same order. The surplus last row disappears in ApplyLoadCount.
  StringGridEnter(d);
  auto& list = List(caseIndex_, d);
  list.erase(list.begin() + (position - 1));
  --CountRef(caseIndex_, d);
  StoreShownGrid();
  ShowCountInBox();
  ApplyLoadCount(false);
}

// ---- Global or local ------------------------------------------------------------------------------

void PointLoadsWindow3D::SetAllAxes(bool global) {
  const int d = direction_, n = Count(d);
  auto& list = List(caseIndex_, d);
  if (list.size() < Z(n)) list.resize(Z(n));
  InputGrid& g = grids_[Z(d)];
  if (g.RowCount() < n + FirstRow) g.SetRowCount(n + FirstRow);
  g.BeginFill();
  // Cell and record are set together, so no store is needed, and cells typed in other columns are
  // left as they are.
  for (int i = 1; i <= n; ++i) {
    g.SetCell(ColGlobal, i + 1, Text(global ? 489 : 490));
    list[Z(i - 1)].Global = global;
  }
  g.EndFill();
  radioGlobal_ = global;
  radioLocal_ = !global;
  Changed();
}

void PointLoadsWindow3D::DoubleClick() {
  InputGrid& g = grids_[Z(direction_)];
  // A double click goes by the cell MouseDown saw last, so MouseDown has to run before it. Outside
  // the Global column or the data rows nothing happens.
  if (lastCol_ != ColGlobal || lastRow_ < FirstRow || lastRow_ >= g.RowCount()) return;
  const std::string& now = g.Cell(ColGlobal, lastRow_);
  // A text that does not start with the letter of text 490, an empty one included, turns into that
  // text; the next double click turns it back. The job takes the change at the next store.
  g.SetCell(ColGlobal, lastRow_, Text(FirstLetterIs(now, 490) ? 489 : 490));
  radioGlobal_ = radioLocal_ = false;
  Changed();
}

void PointLoadsWindow3D::SelectCell(int col, int row) {
  // The user may be about to change one load's axes here, after which neither button would be true
  // for all loads.
  if (col == ColGlobal) {
    radioGlobal_ = radioLocal_ = false;
    Changed();
  }
  const InputGrid& g = grids_[Z(direction_)];
  if (!links_.view.IsOpen() || row < FirstRow || row >= g.RowCount()) return;
  const std::int32_t beam = ReadBeam(direction_, row);
  if (beam < 1 || beam > job_.BeamCount) return;
  // The typed cells go into the job before the view repaints. The view is given the beam as an
  // index from 0, hence the minus one.
  StoreShownGrid();
  links_.view.RepaintMarkBeam(beam - 1);
}

// ---- Row drag ------------------------------------------------------------------------------------

void PointLoadsWindow3D::MouseDown(int col, int row) {
  lastCol_ = col;
  lastRow_ = row;
  const InputGrid& g = grids_[Z(direction_)];
  // A press on columns 0 to 3 of a data row picks the row up; a press anywhere else drops an
  // earlier pick-up. The values are copied at the press, so a drop writes the row as it was then.
  if (col < 0 || col > 3 || row < FirstRow || row >= g.RowCount()) {
    dragArmed_ = false;
    return;
  }
  drag_.nodeI = CellDigits(g.Cell(1, row));
  drag_.nodeJ = CellDigits(g.Cell(2, row));
  drag_.beam = BeamOfText(g.Cell(ColBeam, row));
  drag_.length = CellReal(g.Cell(3, row));
  drag_.xp = CellReal(g.Cell(ColXp, row));
  drag_.fp = CellReal(g.Cell(ColFp, row));
  drag_.distance = CellReal(g.Cell(ColDistance, row));
  // A text without an N counts as global here, so an empty cell is picked up as global, unlike in
  // ReadGlobal.
  drag_.global = g.Cell(ColGlobal, row).find_first_of("Nn") == std::string::npos;
  dragGrid_ = direction_;
  dragArmed_ = true;
}

bool PointLoadsWindow3D::AcceptsDrop(int col, int row, bool fromThisGrid) const {
  const InputGrid& g = grids_[Z(direction_)];
  return fromThisGrid && col >= 0 && col <= 3 && row >= FirstRow && row < g.RowCount();
}

void PointLoadsWindow3D::Drop(int col, int row, bool fromThisGrid) {
  // A row picked up in one direction's grid cannot be dropped in another's. One press serves one
  // drop, which writes the cells; the job follows at the next store.
  if (!AcceptsDrop(col, row, fromThisGrid) || !dragArmed_ || dragGrid_ != direction_) return;
  InputGrid& g = grids_[Z(direction_)];
  g.BeginFill();
  g.SetCell(1, row, Plain(drag_.nodeI));
  g.SetCell(2, row, Plain(drag_.nodeJ));
  g.SetCell(3, row, GridReal(drag_.length, LengthWidth, PointDecimals));
  g.SetCell(ColBeam, row, GridNumber(drag_.beam, BeamWidth));
  g.SetCell(ColXp, row, GridReal(drag_.xp, ValueWidth, PointDecimals));
  g.SetCell(ColFp, row, GridReal(drag_.fp, ValueWidth, PointDecimals));
  g.SetCell(ColDistance, row, GridReal(drag_.distance, DistanceWidth, PointDecimals));
  g.SetCell(ColGlobal, row, Text(drag_.global ? 489 : 490));
  g.EndFill();
  dragArmed_ = false;
  if (direction_ == 0 && AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Information);
}

// ---- Equal buttons -----------------------------------------------------------------------------------

void PointLoadsWindow3D::UpdateEqualButtons() { equalEnabled_ = Count(direction_) >= 2; }

void PointLoadsWindow3D::EqualButton(int col) {
  const int d = direction_, n = Count(d);
  // Besides refusing columns that cannot be made equal, this keeps an empty list out, because the
  // first record is read below.
  if (col < ColXp || col > ColDistance || n < 1) return;
  InputGrid& g = grids_[Z(d)];
  if (g.RowCount() < n + FirstRow) g.SetRowCount(n + FirstRow);
  const std::string first = g.Cell(col, FirstRow);
  auto& list = List(caseIndex_, d);
  if (list.size() < Z(n)) list.resize(Z(n));
  g.BeginFill();
  for (int r = FirstRow + 1; r <= n + 1; ++r) g.SetCell(col, r, first);
  g.EndFill();
  // The first load's value as it stands, so that every load gets exactly it.
  const TPuntBel3D& head = list[0];
  const double value = col == ColXp         ? ReadValue(first, head.XP, ValueWidth)
                       : col == ColFp       ? ReadValue(first, head.FP, ValueWidth)
                       : col == ColDistance ? ReadValue(first, head.ShearCentreDistance, DistanceWidth)
                                            : 0.0;
  const bool global = ReadGlobal(d, FirstRow);
  // The records are set before the store on purpose. If the first load holds 1.23456 and shows
  // 1.235, the others get 1.23456 here, and StoreShownGrid then finds cells that agree with their
  // records and keeps that value; a store alone would give them 1.235.
  for (int i = 0; i < n; ++i) {
    TPuntBel3D& load = list[Z(i)];
    if (col == ColXp) load.XP = value;
    else if (col == ColFp) load.FP = value;
    else if (col == ColDistance) load.ShearCentreDistance = value;
    else load.Global = global;
  }
  StoreShownGrid();
  Changed();
}

// ---- Undo and redo ------------------------------------------------------------------------------------

void PointLoadsWindow3D::ShowHistoryButtons() {
  undoEnabled_ = history_.UndoEnabled();
  redoEnabled_ = history_.RedoEnabled();
}

void PointLoadsWindow3D::UndoButtonClick() {
  // The history changes the cells of the shown grid; the job receives the result through the store
  // that follows, and the 3D view is repainted after that.
  history_.Undo(grids_[Z(direction_)]);
  ShowHistoryButtons();
  StoreShownGridAndRepaint();
  Changed();
}

void PointLoadsWindow3D::RedoButtonClick() {
  history_.Redo(grids_[Z(direction_)]);
  ShowHistoryButtons();
  StoreShownGridAndRepaint();
  Changed();
}

// ---- OK and Cancel -------------------------------------------------------------------------------------

std::optional<std::string> PointLoadsWindow3D::CheckPointLoads() {
  SizeArrays();
  // The check reads the job and not the grids, so the shown grid has to be stored beforehand, as
  // Ok does. The first fault found ends the search and names its case, direction and load.
  for (int c = 0; c < job_.BaseCaseCount; ++c)
    for (int d = 0; d < 3; ++d) {
      const int n = std::max(CountRef(c, d), 0);
      auto& list = List(c, d);
      Fit(list, n);
      for (int p = 1; p <= n; ++p) {
        const TPuntBel3D& load = list[Z(p - 1)];
        std::string fault;
        // The beam number is tested first because the length further down is looked up by it. The
        // comparisons are negated so that a value that is not a number is refused too. On a beam
        // of length 5, an Xp of 0 or 5 is refused and 2.5 passes.
        if (load.Beam < 1)
          fault = Text(3701) + Plain(p) + Text(656);
        else if (load.FP == 0.0)
          fault = Text(3702) + Plain(p) + Text(3703);
        else if (!(load.XP > 0.0))
          fault = Text(3704) + Plain(p) + Text(656);
        else if (!(load.XP < BeamGeometry3D(job_, load.Beam)))
          fault = Text(3704) + Plain(p) + Text(3705);
        if (!fault.empty()) return Text(3700) + Plain(c + 1) + Text(3697 + d) + fault;
      }
    }
  return std::nullopt;
}

bool PointLoadsWindow3D::Ok() {
  // A fault keeps the window, the view and the spreadsheet open. Without one, the view is closed
  // and the chooser's marks are renewed, and the outcome of the spreadsheet question becomes the
  // result.
  StoreShownGrid();
  if (const std::optional<std::string> fault = CheckPointLoads()) {
    WarningBeep();
    links_.ui.Show(MessageKind::Error, 3700, *fault);
    return false;
  }
  if (links_.view.IsOpen()) links_.view.Close();
  if (links_.chooser.ChooserOpen()) links_.chooser.MarkPresentLoadKinds();
  return links_.sheet.ConfirmCloseSpreadsheet(links_.ui);
}

void PointLoadsWindow3D::RestoreWorkingCopy() {
  // The copy was taken after the arrays were grown to the cases: only the
  // lists are cut back to their counts (the refills leave a spare record).
  job_.PointLoadCounts3D = copyCounts_;
  job_.PointLoads3D = copyLoads_;
  for (std::size_t c = 0; c < job_.PointLoads3D.size() && c < job_.PointLoadCounts3D.size(); ++c)
    for (int d = 0; d < 3; ++d)
      Fit(job_.PointLoads3D[c][Z(d)], std::max(job_.PointLoadCounts3D[c][Z(d)], 0));
}

// ---- Hints -----------------------------------------------------------------------------------------------

std::string PointLoadsWindow3D::CellHint(int d, int col, int row) const {
  const InputGrid& g = grids_[Z(d)];
  const bool data = row >= FirstRow && row < g.RowCount();
  std::string hint;
  const std::int32_t beam = data ? ReadBeam(d, row) : 0;
  const TStEig& props = job_.BeamProps;
  // Beam numbers count from 1 and the flags from 0. A beam beyond the end of the flags counts as
  // having no U shape.
  const bool uShape = beam >= 1 && beam <= job_.BeamCount &&
                      Z(beam - 1) < props.EC3SectionTypeFlags.UShape.size() &&
                      props.EC3SectionTypeFlags.UShape[Z(beam - 1)];
  // The shear-centre hint comes before the hints by column, so on the row of such a beam it
  // appears whatever the column.
  if (uShape) {
    const auto& ym = props.EC3SectionDimensions.ShearCentre;
    const double value = Z(beam - 1) < ym.size() ? ym[Z(beam - 1)] : 0.0;
    hint = Text(4916) + GridReal(value, 6, 3) + (job_.UnitSystem.ISO_units ? " [mm]" : " [in]");
  } else if (data && col >= 0 && col <= 3) {
    hint = Text(440);
  } else if (col == ColDistance) {
    hint = Text(4914);
  } else {
    hint = Text(2296);
  }
  if (dragArmed_) hint += Text(4451);
  return hint;
}

std::optional<std::string> PointLoadsWindow3D::TabHint() const {
  try {
    // The text of case index c stands at c + 1, which is why one element more than the number of
    // cases is needed. The method is const, yet this resizes the job's own list, which is possible
    // because job_ is a reference.
    job_.BaseCaseTexts.resize(Z(job_.BaseCaseCount + 1));
    if (state_.PlotKind == 4 || job_.InfluenceLineCount != 0) return std::nullopt;
    return CellTrimmed(job_.BaseCaseTexts.at(Z(caseIndex_ + 1)));
  } catch (...) {
    if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Warning);
    links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
    return std::nullopt;
  }
}

// ---- Spreadsheet ----------------------------------------------------------------------------------------

void PointLoadsWindow3D::WriteSheet(int c) {
  SpreadsheetLink& s = links_.sheet;
  s.SetRangeNumberFormat("B3", "E65535", "###0.000");
  s.FreezePanesAtCell("A3");
  for (int d = 0; d < 3; ++d) {
    // Each direction takes five columns, starting at 1 (A), 6 (F) and 11 (K), and load i stands in
    // row i + 2 under two heading rows. VanExcelClick reads by the same layout, so the two have to
    // change together.
    const int col0 = 1 + 5 * d;
    s.SetCellValue(1, col0, Text(370 + d));
    const std::string heads[5] = {Text(408), Text(2292), "Xp", "Fp", Text(484)};
    for (int k = 0; k < 5; ++k) s.SetCellValue(2, col0 + k, heads[k]);
    const int n = std::max(CountRef(c, d), 0);
    auto& list = List(c, d);
    if (list.size() < Z(n)) list.resize(Z(n));
    for (int i = 1; i <= n; ++i) {
      const TPuntBel3D& load = list[Z(i - 1)];
      s.SetCellValue(i + 2, col0, static_cast<double>(i));
      s.SetCellValue(i + 2, col0 + 1, static_cast<double>(load.Beam));
      s.SetCellValue(i + 2, col0 + 2, load.XP);
      s.SetCellValue(i + 2, col0 + 3, load.FP);
      s.SetCellValue(i + 2, col0 + 4, Text(load.Global ? 489 : 490));
    }
  }
  s.SetRangeColor("A1", "O2", {255, 150, 150});
  for (const char* a : {"A", "F", "K"}) s.SetRangeColor(std::string(a) + "3", std::string(a) + "65535", {255, 210, 210});
  const char* const data[3][2] = {{"B3", "E65535"}, {"G3", "J65535"}, {"L3", "O65535"}};
  for (const auto& r : data) s.SetRangeColor(r[0], r[1], {210, 255, 210});
  // Headings and position columns are locked and the entry cells unlocked. This takes effect when
  // NaarExcelClick protects the sheet, which it does after the writing is done.
  s.SetRangeLocked("A1", "O2", true);
  for (const char* a : {"A", "F", "K"}) s.SetRangeLocked(std::string(a) + "3", std::string(a) + "65535", true);
  for (const auto& r : data) s.SetRangeLocked(r[0], r[1], false);
  const std::pair<const char*, double> widths[] = {{"A", 9}, {"F", 9}, {"K", 9}, {"B", 10}, {"G", 10},
                                                   {"L", 10}, {"C", 14}, {"D", 14}, {"H", 14}, {"I", 14},
                                                   {"M", 14}, {"N", 14}, {"E", 7}, {"J", 7}, {"O", 7}};
  for (const auto& [column, width] : widths)
    s.SetColumnWidth(std::string(column) + "1", std::string(column) + "1", width);
  if (s.IsExcelVersion14()) {
    s.BorderAroundRange("A1", "E1", "Thin");
    s.BorderAroundRange("F1", "J1", "Thin");
    s.BorderAroundRange("K1", "O1", "Thin");
  }
  for (int col = 1; col <= 15; ++col) s.BorderAroundCell(2, col, "Thin");
  for (int d = 0; d < 3; ++d) {
    const int n = std::max(CountRef(c, d), 0);
    for (int i = 1; i <= n; ++i)
      for (int k = 0; k < 5; ++k) s.BorderAroundCell(i + 2, 1 + 5 * d + k, "Hairline");
  }
}

void PointLoadsWindow3D::NaarExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4398, Text(4398));
    return;
  }
  // The sheet shows what the grid shows, loads typed since the last store included.
  StoreShownGrid();
  bool ok = false;
  s.OpenSpreadsheetSheet(Text(1399), job_.BaseCaseCount, ok, false, links_.ui);
  if (!ok) return;
  try {
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      // Worksheet k belongs to case index k - 1, the pairing that ChooseCase and VanExcelClick
      // also go by.
      s.SelectWorksheet(k);
      WriteSheet(k - 1);
      s.ProtectSheet();
      pasteEnabled_ = true;
    }
    s.SelectWorksheet(job_.LoadCaseIndex + 1);
    s.SpreadsheetCursorNormal(links_.ui);
  } catch (...) {
    s.SpreadsheetCursorNormal(links_.ui);
    links_.ui.Show(MessageKind::Error, 4401, Text(4401));
    // A spreadsheet that was written halfway is not left open, since a later paste would read its
    // unwritten rows as cases without loads.
    s.CloseSpreadsheet(links_.ui);
  }
  Changed();
}

namespace {

// Ends a paste when a number cell holds text, and falls to the general handler there. PasteTooMany
// has a handler of its own, because its message gives the limit.
struct PasteRefused {};
struct PasteTooMany {};

// A number cell of the sheet: empty reads 0, a text is refused.
double SheetNumber(const SpreadsheetValue& v) {
  if (const double* x = std::get_if<double>(&v)) return *x;
  if (const std::string* t = std::get_if<std::string>(&v)) {
    if (CellTrimmed(*t).empty()) return 0.0;
    throw PasteRefused{};
  }
  return 0.0;
}

// A number becomes a text such as "1.000000", so a numeric 1 reads as local, and so does an empty
// cell.
bool SheetGlobal(const SpreadsheetValue& v) {
  std::string text;
  if (const std::string* t = std::get_if<std::string>(&v)) text = *t;
  else if (const double* x = std::get_if<double>(&v)) text = std::to_string(*x);
  return FirstLetterIs(text, 489);
}

}  // namespace

void PointLoadsWindow3D::VanExcelClick() {
  SpreadsheetLink& s = links_.sheet;
  if (!s.IsSpreadsheetOpen()) {
    links_.ui.Show(MessageKind::Warning, 4392, Text(4392) + Text(4393));
    return;
  }
  s.SpreadsheetCursorWait(links_.ui);
  try {
    SizeArrays();
    // Every sheet is read first; the job changes only when all were read.
    std::vector<std::array<std::int32_t, 3>> counts = job_.PointLoadCounts3D;
    std::vector<TPuntBel3DPerCase> loads = job_.PointLoads3D;
    static const char* const keyColumn[3] = {"B65535", "G65535", "L65535"};
    for (int k = 1; k <= job_.BaseCaseCount; ++k) {
      s.SelectWorksheet(k);
      for (int d = 0; d < 3; ++d) {
        // The beam column decides how many loads there are, so a row below the last beam number
        // that holds just an Xp or Fp is not read.
        const int n = std::max(s.LastFilledRow(keyColumn[d], 2), 0);
        if (n > MaxLoads) throw PasteTooMany{};
        counts[Z(k - 1)][Z(d)] = n;
        auto& list = loads[Z(k - 1)][Z(d)];
        // Records that were there keep their place and with it the shear-centre distance, which
        // the sheet does not carry; added ones start empty. Going from 2 loads to 5, the first 2
        // are kept and 3 are new.
        const std::size_t kept = std::min(list.size(), Z(n));
        list.resize(Z(n));
        for (std::size_t j = kept; j < list.size(); ++j) list[j] = TPuntBel3D{};
        const int col0 = 1 + 5 * d;
        for (int j = 1; j <= n; ++j) {
          TPuntBel3D& load = list[Z(j - 1)];
          const double beam = std::trunc(SheetNumber(s.GetCellValue(j + 2, col0 + 1)));
          // A beam number that is negative or does not fit in 32 bits becomes 0, which
          // CheckPointLoads refuses at OK.
          load.Beam = beam >= 0.0 && beam <= static_cast<double>(std::numeric_limits<std::int32_t>::max())
                          ? static_cast<std::int32_t>(beam)
                          : 0;
          load.XP = SheetNumber(s.GetCellValue(j + 2, col0 + 2));
          load.FP = SheetNumber(s.GetCellValue(j + 2, col0 + 3));
          load.Global = SheetGlobal(s.GetCellValue(j + 2, col0 + 4));
        }
      }
    }
    // This still comes before the job is assigned: if selecting the sheet throws, the job keeps
    // its loads.
    s.SelectWorksheet(job_.LoadCaseIndex + 1);
    job_.PointLoadCounts3D = std::move(counts);
    job_.PointLoads3D = std::move(loads);
    const int c = caseIndex_;
    for (int d = 0; d < 3; ++d) {
      const int n = Count(d);
      InputGrid& g = grids_[Z(d)];
      SetRowsForCount(d);
      if (n == 0) ClearFirstRow(d);
      WritePositions(d);
      auto& list = List(c, d);
      for (int i = 1; i <= n; ++i) {
        TPuntBel3D& load = list[Z(i - 1)];
        // A beam number of the shown case beyond the last beam is reported and lowered in the
        // record before its cells are written: with 12 beams, 15 becomes 12.
        if (load.Beam > job_.BeamCount) {
          links_.ui.Show(MessageKind::Error, 4405,
                         Text(4405) + " (<= " + Plain(job_.BeamCount) + "). " + Text(4406) +
                             Plain(job_.BeamCount));
          load.Beam = job_.BeamCount;
        }
        const int r = i + 1;
        g.SetCell(ColBeam, r, GridNumber(load.Beam, BeamWidth));
        if (load.Beam > 0) {
          g.SetCell(0, r, GridNumber(i, 3));
          FillBeamColumns(d, r, load.Beam);
          g.SetCell(ColXp, r, GridReal(load.XP, ValueWidth, PointDecimals));
          g.SetCell(ColFp, r, GridReal(load.FP, ValueWidth, PointDecimals));
          g.SetCell(ColGlobal, r, Text(load.Global ? 489 : 490));
        }
      }
    }
    ShowCountInBox();
    UpdateEqualButtons();
    links_.ui.Show(MessageKind::Information, 4391, Text(4391));
  } catch (const PasteTooMany&) {
    // This exception comes out of the reading loop, so the job is still as it was. The general
    // handler below can also be reached after the job was replaced, and therefore it calls
    // Changed.
    s.SpreadsheetCursorNormal(links_.ui);
    WarningBeep();
    links_.ui.Show(MessageKind::Warning, 9470, Text(9470) + Plain(MaxLoads));
    return;
  } catch (...) {
    s.SpreadsheetCursorNormal(links_.ui);
    links_.ui.Show(MessageKind::Error, 4400, Text(4400));
    Changed();
    return;
  }
  s.SpreadsheetCursorNormal(links_.ui);
  Changed();
}

// ---- What the window shows ---------------------------------------------------------------------------

std::string PointLoadsWindow3D::CaseLabel() const { return GridNumber(caseIndex_ + 1, 3); }

std::string PointLoadsWindow3D::DirectionTitle() const { return Text(370 + direction_); }

void PointLoadsWindow3D::Changed() {
  if (onStateChanged) onStateChanged();
}

void PointLoadsWindow3D::Repaint() {
  if (links_.view.IsOpen()) links_.view.Repaint();
}

void PointLoadsWindow3D::WarningBeep() {
  if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Warning);
}

// ---- Generation ------------------------------------------------------------------------------------------

PointLoadGenerator3D::PointLoadGenerator3D(Job& job, UserInterface& ui, PointLoadsWindow3D& window)
    : job_(job), ui_(ui), window_(window) {
  // The start box opens at the place after the last load, 4 when there are 3 loads, so that
  // generating without touching it appends.
  box[0] = DefaultStart();
}

std::string PointLoadGenerator3D::XpLabel() const { return "Xp " + PointLoadLengthUnit3D(job_.UnitSystem); }
std::string PointLoadGenerator3D::FpLabel() const { return "Fp " + PointLoadForceUnit3D(job_.UnitSystem); }
std::string PointLoadGenerator3D::BeamCountLabel() const { return GridNumber(job_.BeamCount, 3); }
std::string PointLoadGenerator3D::CaseLabel() const { return window_.CaseLabel(); }
std::string PointLoadGenerator3D::DirectionTitle() const { return window_.DirectionTitle(); }

std::string PointLoadGenerator3D::DefaultStart() const {
  return GridNumber(window_.Count(window_.Direction()) + 1, 3);
}

namespace {

// Characters outside the set are dropped rather than refused, and the remaining ones close up.
std::string Kept(const std::string& text, std::string_view chars) {
  std::string out;
  for (char c : text)
    if (chars.find(c) != std::string_view::npos) out.push_back(c);
  return out;
}

}  // namespace

bool PointLoadGenerator3D::Generate() {
  const std::int32_t start = CellDigits(box[0]);
  const std::int32_t first = CellDigits(box[1]);
  const std::int32_t last = CellDigits(box[2]);
  const double xp = CellReal(Kept(box[3], RealNumberCharsNoBlank));
  const double fp = CellReal(Kept(box[4], RealNumberCharsNoBlank));
  const std::string yesNo = Kept(box[5], YesNoChars);
  // J and Y both mean global, whatever the language; an empty box means local axes.
  const bool global = yesNo.find_first_of("JYjy") != std::string::npos;
  bool failed = false;
  // Notes the failure without leaving Generate, so that the checks on the boxes below are all
  // reported in one go: first beam 5 and last beam 0, in a job with at least 5 beams, give both
  // messages 951 and 953.
  const auto fail = [&](int textNo, const std::string& text) {
    failed = true;
    if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Warning);
    ui_.Show(MessageKind::Error, textNo, text);
  };
  const std::string beams = std::to_string(job_.BeamCount);
  if (start <= 0) fail(948, Text(948));
  if (first <= 0) fail(949, Text(949));
  if (first > job_.BeamCount) fail(950, Text(950) + beams);
  if (last <= 0) fail(951, Text(951));
  if (last > job_.BeamCount) fail(952, Text(952) + beams);
  if (last < first) fail(953, Text(953));
  if (failed) return false;
  const int d = window_.Direction();
  const int count = window_.Count(d);
  // The start may lie at most one past the last load, so that no gap arises: with 3 loads, 4
  // appends and 5 is refused.
  if (start > count + 1) {
    fail(9471, Text(9471) + std::to_string(count + 1));
    return false;
  }
  // One load is made for each beam of the range, both ends included: beams 4 to 9 give 6 loads.
  const int n = last - first + 1;
  if (count + n > PointLoadsWindow3D::MaxLoads) {
    fail(9470, Text(9470) + std::to_string(PointLoadsWindow3D::MaxLoads));
    return false;
  }
  // What the grid shows goes in first, so that the refill below loses no typed load.
  window_.StoreShownGrid();
  // The loads go in at the start position; those from there on move down.
  const std::size_t c = static_cast<std::size_t>(window_.CaseIndex());
  auto& list = job_.PointLoads3D[c][static_cast<std::size_t>(d)];
  // Cuts the spare record a refill may have left. Otherwise an insertion after the last load would
  // stand before that record, and the list would be longer than its new count.
  list.resize(static_cast<std::size_t>(count));
  std::vector<TPuntBel3D> generated;
  for (int t = 0; t < n; ++t) generated.push_back(TPuntBel3D{first + t, xp, fp, 0.0, global});
  list.insert(list.begin() + (start - 1), generated.begin(), generated.end());
  // Until StringGridEnter has run, the rows show the loads in the old order, so no store may come
  // in between: it would read old cells into the shifted records. ApplyLoadCount stores nothing
  // and may therefore run first to size the grid.
  job_.PointLoadCounts3D[c][static_cast<std::size_t>(d)] = count + n;
  window_.SetCountText(GridNumber(count + n, 3));
  window_.ApplyLoadCount(false);
  window_.StringGridEnter(d);
  ui_.Show(MessageKind::Information, 1230, Text(1230));
  return true;
}

}  // namespace quorv
