/*
 * Edits the distributed beam loads of the current case in a grid and keeps the job, the cells and
 * a set of before-conversion values in step. An edit runs from the cells into the job, then to the
 * axes states and the before-conversion values, and last to the 3D window; a case switch runs the
 * other way, from job to cells. Create comes first, because it sizes the arrays that later
 * indexing relies on and takes the copy that RestoreOpeningCopy puts back. Beams count from 1,
 * cases and directions from 0, and beam b sits in row b + 1.
 */
#include "loads3d/distributed_loads_window_3d.h"

#include <algorithm>

#include "grids/grid_tools.h"
#include "grids/node_input_rules.h"
#include "host/beam_load_chooser_link.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/case_sheets.h"
#include "loads2d/load_window_services.h"
#include "loads3d/beam_load_geometry_3d.h"
#include "loads3d/cell_text_3d.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// A typed flag: local axes when the cell holds an "N" anywhere.
bool GlobalFromTyped(const std::string& text) {
  // An empty cell, or one with any text free of N and n, counts as global axes.
  return text.find_first_of("Nn") == std::string::npos;
}

// A cell read back into the model. A cell that still shows the stored value
// keeps it: reading the shown three decimals back on every keystroke would
// round every load of the case.
double ReadCell(const std::string& text, double current) {
  // A stored 1.23456 shown as 1.235 stays 1.23456 for as long as the cell reads 1.235. Both sides
  // are trimmed, so the padding of the column width does not make an untouched cell look edited.
  const std::string t = CellTrimmed(text);
  if (t == CellTrimmed(GridReal(current, 1, DistributedLoadsWindow3D::LoadDecimals)))
    return current;
  return CellReal(text);
}

bool IsLoadCol(int col) { return (col >= 2 && col <= 4) || (col >= 6 && col <= 8); }
bool IsDistanceCol(int col) { return col >= 14 && col <= 16; }
bool IsConversionCol(int col) { return col >= 11 && col <= 13; }
bool IsFixedDataCol(int col) { return col == 1 || col == 5 || col == DistributedLoadsWindow3D::ColLength; }
// X, Y or Z for the load, conversion and distance columns.
int DirectionOfCol(int col) {
  if (col >= 2 && col <= 4) return col - 2;
  if (col >= 6 && col <= 8) return col - 6;
  if (IsConversionCol(col)) return col - 11;
  if (IsDistanceCol(col)) return col - 14;
  return -1;
}

}  // namespace

// The grid callbacks capture `this`, so they are bound to this object's address. The grid starts
// with a single data row; Create gives it one row per beam.
DistributedLoadsWindow3D::DistributedLoadsWindow3D(Job& job, ProgramState& state,
                                                   DistLoadsWindowLinks3D links)
    : job_(job),
      state_(state),
      links_(std::move(links)),
      grid_(ColCount, FirstRow + 1, 1, FirstRow),
      history_([](std::int32_t col, std::int32_t row) { return Recordable(col, row); }) {
  for (int c = 2; c <= 16; ++c)
    if (IsLoadCol(c) || IsDistanceCol(c)) grid_.SetColumnFilter(c, RealNumberChars);
  grid_.SetColumnFilter(ColGlobal, YesNoChars);
  grid_.SetTabStop(1, false);
  grid_.SetTabStop(5, false);
  grid_.onSelectCell = [this](int col, int row) { return SelectCell(col, row); };
  grid_.onGetEditText = [this](int col, int row) {
    // The unrounded value is noted while the cell still shows it, before a keystroke can replace
    // it in the job. ReadNumberCell needs it to bring back the full value after an undo.
    RememberOpenedValue(col, row);
    history_.EditorOpened(col, row, grid_.Cell(col, row), refilling_);
    if (onHistoryChanged) onHistoryChanged();
  };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    if (!grid_.IsDataCell(col, row) || IsConversionCol(col)) return;
    // Node and length columns are not input: the text SelectCell saved when the cell was chosen is
    // written back over whatever was typed.
    if (IsFixedDataCol(col)) {
      grid_.SetCell(col, row, savedText_);
      return;
    }
    // Each keystroke reads the whole grid, not just the edited cell. The job has to be up to date
    // before the axes states and the before-conversion values are derived from it, and the repaint
    // comes last so that it draws the new loads.
    ReadRows();
    UpdateAxesStates();
    RefreshBeforeConversion();
    if (Recordable(col, row)) history_.TextChanged(col, row, text, refilling_);
    Repaint();
  };
}

bool DistributedLoadsWindow3D::Recordable(int col, int row) {
  return row >= FirstRow && (IsLoadCol(col) || col == ColGlobal || IsDistanceCol(col));
}

int DistributedLoadsWindow3D::CurrentCase() const {
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

int DistributedLoadsWindow3D::BeamOfRow(int row) const {
  // Row 2 is beam 1. Header rows are pulled up to beam 1 and rows past the end down to the last
  // beam; with no beams the answer is still 1, so callers check BeamCount themselves.
  return std::clamp(row - 1, 1, std::max(job_.BeamCount, 1));
}

std::string DistributedLoadsWindow3D::CaseLabel() const { return GridNumber(CurrentCase() + 1, 3); }

TVerdeeldeStaafBel3D::Pair& DistributedLoadsWindow3D::Load(int c, int beam, int direction) {
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  auto& field = direction == 0 ? d.LoadX : direction == 1 ? d.LoadY : d.LoadZ;
  return field[ClampedIndex(c)][ClampedIndex(beam - 1)];
}

// An unknown case or beam throws here through at(), whereas ConversionSwitch answers false for
// one.
const TVoorConversie& DistributedLoadsWindow3D::ValuesBeforeConversion(int c, int beam) const {
  return beforeConversion_.at(ClampedIndex(c)).at(ClampedIndex(beam - 1));
}

bool DistributedLoadsWindow3D::ConversionSwitch(int c, int beam, int direction) const {
  if (ClampedIndex(c) >= switches_.size() || beam < 1 ||
      ClampedIndex(beam - 1) >= switches_[ClampedIndex(c)].size())
    return false;
  return switches_[ClampedIndex(c)][ClampedIndex(beam - 1)][ClampedIndex(direction)];
}

// Every case and beam gets an entry; what exists is kept, and arrays longer
// than the counts are not cut.
void DistributedLoadsWindow3D::SizeLoads() {
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  std::size_t beams = ClampedIndex(job_.BeamCount);
  for (const auto& perCase : d.LoadX) beams = std::max(beams, perCase.size());
  d.resize(std::max(d.LoadX.size(), ClampedIndex(job_.BaseCaseCount)), beams);
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount), count = ClampedIndex(job_.BeamCount);
  // These two follow the counts exactly, unlike the job's loads: entries beyond a reduced case or
  // beam count are dropped, and new beams start with all switches off.
  beforeConversion_.resize(cases);
  switches_.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    beforeConversion_[c].resize(count);
    switches_[c].resize(count, {false, false, false});
  }
}

void DistributedLoadsWindow3D::Create() {
  SizeLoads();
  // Copied after the sizing, so that restoring it gives back arrays that still cover every case
  // and beam.
  openingCopy_ = job_.DistLoads3D;
  for (auto& perCase : switches_) std::fill(perCase.begin(), perCase.end(), std::array<bool, 3>{});
  const TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  // With all switches off, the stored loads are themselves the before-conversion values, so they
  // are taken over for every case at once. Later updates touch the current case alone.
  for (std::size_t c = 0; c < beforeConversion_.size(); ++c)
    for (std::size_t b = 0; b < beforeConversion_[c].size(); ++b) {
      TVoorConversie& v = beforeConversion_[c][b];
      v.Load = {d.LoadX[c][b], d.LoadY[c][b], d.LoadZ[c][b]};
      v.Global = d.Global[c][b];
    }
  conversionOn_ = false;
  conversionBoxEnabled_ = true;
  dragArmed_ = false;
  history_.Clear();
  openedValues_.clear();
  // At least one data row remains when the job has no beams. The row count is set before
  // ChooseCase fills the value cells, since those need their rows.
  grid_.SetRowCount(std::max(job_.BeamCount, 1) + FirstRow);
  WriteHeaders();
  WriteFixedColumns();
  ChooseCase(0);
}

void DistributedLoadsWindow3D::WriteHeaders() {
  // One text number per column, in column order. A column added without its number here would get
  // 0, as the rest of the array is zero-filled.
  static constexpr int heads[ColCount] = {3079, 864,  3577, 3578, 3579, 865, 3580, 3581, 3582,
                                          484,  481,  486,  486,  486,  4910, 4911, 4912};
  const std::string load = LoadPerLengthUnit3D(job_.UnitSystem);
  const std::string length = BracketedLengthUnit(job_.UnitSystem);
  grid_.BeginFill();
  for (int c = 0; c < ColCount; ++c) {
    grid_.SetCell(c, 0, Text(heads[c]));
    std::string unit;
    if (c == 0 || c == 1 || c == 5) unit = "  [-]";
    else if (IsLoadCol(c)) unit = load;
    else if (c == ColGlobal) unit = Text(485);
    else if (c == ColLength || IsDistanceCol(c)) unit = length;
    else unit = Text(c == 11 ? 3423 : c == 12 ? 3422 : 3421);
    grid_.SetCell(c, 1, unit);
  }
  grid_.EndFill();
}

void DistributedLoadsWindow3D::WriteFixedColumns() {
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const int r = b + 1;
    grid_.SetCell(0, r, GridNumber(b, 3));
    std::string nodeI, nodeJ;
    // A beam without an entry in BeamNodes keeps its row with blank node cells, and a length that
    // cannot be determined is left blank too, instead of showing a 0 that looks like data.
    if (ClampedIndex(b) <= job_.BeamNodes.size()) {
      nodeI = GridNumber(job_.BeamNodes[ClampedIndex(b - 1)][0], 3);
      nodeJ = GridNumber(job_.BeamNodes[ClampedIndex(b - 1)][1], 3);
    }
    grid_.SetCell(1, r, nodeI);
    grid_.SetCell(5, r, nodeJ);
    const BeamProjections3D p = BeamProjectedLengths3D(job_, b);
    grid_.SetCell(ColLength, r, p.valid ? GridReal(p.L, 7, 3) : std::string());
  }
  grid_.EndFill();
}

void DistributedLoadsWindow3D::ShowBeamRow(int c, int beam) {
  // A beam or case outside the stored arrays is skipped silently, so the row keeps what it showed.
  if (beam < 1 || beam > job_.BeamCount || ClampedIndex(c) >= job_.DistLoads3D.LoadX.size()) return;
  const int r = beam + 1;
  const TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  const std::size_t b = ClampedIndex(beam - 1);
  for (int k = 0; k < 3; ++k) {
    const auto& pair = Load(c, beam, k);
    grid_.SetCell(2 + k, r, GridReal(pair[0], LoadWidth, LoadDecimals));
    grid_.SetCell(6 + k, r, GridReal(pair[1], LoadWidth, LoadDecimals));
  }
  grid_.SetCell(ColGlobal, r, Text(d.Global[ClampedIndex(c)][b] ? 2892 : 3576));
  grid_.SetCell(14, r, GridReal(d.ShearCentreDistX[ClampedIndex(c)][b], LoadWidth, LoadDecimals));
  grid_.SetCell(15, r, GridReal(d.ShearCentreDistY[ClampedIndex(c)][b], LoadWidth, LoadDecimals));
  grid_.SetCell(16, r, GridReal(d.ShearCentreDistZ[ClampedIndex(c)][b], LoadWidth, LoadDecimals));
}

void DistributedLoadsWindow3D::RefreshGrid() {
  // The counts may have grown since the last fill, so the arrays are sized before any row is read
  // from them.
  SizeLoads();
  const int c = CurrentCase();
  grid_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) ShowBeamRow(c, b);
  grid_.EndFill();
  UpdateAxesStates();
}

void DistributedLoadsWindow3D::UpdateAxesStates() {
  const auto& flags = job_.DistLoads3D.Global[ClampedIndex(CurrentCase())];
  // The flags can outnumber the beams, because the arrays are not cut; only the first BeamCount
  // are judged. Mixed flags make both results false, and with no beams both are true.
  const auto end = flags.begin() + std::min<std::ptrdiff_t>(job_.BeamCount, static_cast<std::ptrdiff_t>(flags.size()));
  allGlobal_ = std::all_of(flags.begin(), end, [](bool g) { return g; });
  allLocal_ = std::none_of(flags.begin(), end, [](bool g) { return g; });
  if (onRadiosChanged) onRadiosChanged();
}

void DistributedLoadsWindow3D::ChooseCase(int index) {
  // While this is set, the history is told that cell events come from a refill and not from
  // typing. It covers the cell filling, the tab change in the 3D window and the switch of history,
  // and is cleared before the view is notified.
  refilling_ = true;
  job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  RefreshGrid();
  if (links_.view.IsOpen()) links_.view.SelectCaseTab(CurrentCase());
  // The history gets room for every case before it is switched to the current one.
  history_.SizeTo(job_.BaseCaseCount);
  history_.SwitchTo({CurrentCase(), 0});
  refilling_ = false;
  SelectCaseSheet(links_.sheet, links_.ui, CurrentCase());
  if (onCaseShown) onCaseShown();
}

// ---- Reading the grid --------------------------------------------------------------------------

void DistributedLoadsWindow3D::ReadRows() {
  const int c = CurrentCase();
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  const std::size_t cz = ClampedIndex(c);
  // The second bound stops at the grid's last row, which matters when the job has gained beams
  // since Create set the row count. Rows that were not edited pass through ReadNumberCell and keep
  // their full precision.
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b) {
    const int r = b + 1;
    const std::size_t bz = ClampedIndex(b - 1);
    for (int k = 0; k < 3; ++k) {
      auto& pair = Load(c, b, k);
      pair[0] = ReadNumberCell(2 + k, r, pair[0]);
      pair[1] = ReadNumberCell(6 + k, r, pair[1]);
    }
    d.ShearCentreDistX[cz][bz] = ReadNumberCell(14, r, d.ShearCentreDistX[cz][bz]);
    d.ShearCentreDistY[cz][bz] = ReadNumberCell(15, r, d.ShearCentreDistY[cz][bz]);
    d.ShearCentreDistZ[cz][bz] = ReadNumberCell(16, r, d.ShearCentreDistZ[cz][bz]);
    d.Global[cz][bz] = GlobalFromTyped(grid_.Cell(ColGlobal, r));
  }
}

void DistributedLoadsWindow3D::RememberOpenedValue(int col, int row) {
  if (!grid_.IsDataCell(col, row) || !(IsLoadCol(col) || IsDistanceCol(col))) return;
  const int b = row - 1;
  if (b < 1 || b > job_.BeamCount) return;
  const int c = CurrentCase();
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  double value = 0.0;
  if (IsLoadCol(col)) {
    value = Load(c, b, DirectionOfCol(col))[col <= 4 ? 0 : 1];
  } else {
    const int k = DirectionOfCol(col);
    auto& field = k == 0 ? d.ShearCentreDistX : k == 1 ? d.ShearCentreDistY : d.ShearCentreDistZ;
    value = field[ClampedIndex(c)][ClampedIndex(b - 1)];
  }
  // Keyed by case, column and row, so equal cells of two cases do not mix. Opening a cell again
  // with the same text and value adds nothing; a change in either adds a new entry, as different
  // values can round to the same text.
  std::vector<OpenedValue>& seen = openedValues_[{c, col, row}];
  const std::string& text = grid_.Cell(col, row);
  if (seen.empty() || seen.back().text != text || seen.back().value != value)
    seen.push_back(OpenedValue{text, value});
}

// A cell that shows the text its editor opened on (an undo writes it back)
// gets the value it held then; any other text reads as ReadCell does.
double DistributedLoadsWindow3D::ReadNumberCell(int col, int row, double current) const {
  const std::string& text = grid_.Cell(col, row);
  const auto at = openedValues_.find({CurrentCase(), col, row});
  // Say 1.23456 was shown as 1.235 when the editor opened, and 2 was typed and stored. An undo
  // writes 1.235 back; that differs from the current 2, so the list is searched and 1.23456
  // returns instead of 1.235. The search runs from the newest entry, so the latest value wins when
  // one text stood for several.
  if (at != openedValues_.end() &&
      CellTrimmed(text) != CellTrimmed(GridReal(current, 1, LoadDecimals)))
    for (auto seen = at->second.rbegin(); seen != at->second.rend(); ++seen)
      if (seen->text == text) return seen->value;
  return ReadCell(text, current);
}

// The before-conversion values follow what was stored from the grid, except
// for a direction whose conversion is on: there the grid shows the converted
// load, and taking it would leave nothing to switch back to (and switching
// on again would multiply twice). The flag is kept while any conversion of
// the beam is on, since each forces global axes.
void DistributedLoadsWindow3D::RefreshBeforeConversion() {
  const int c = CurrentCase();
  const TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    TVoorConversie& v = beforeConversion_[ClampedIndex(c)][ClampedIndex(b - 1)];
    const auto& sw = switches_[ClampedIndex(c)][ClampedIndex(b - 1)];
    for (int k = 0; k < 3; ++k)
      if (!sw[ClampedIndex(k)]) v.Load[ClampedIndex(k)] = Load(c, b, k);
    if (!sw[0] && !sw[1] && !sw[2]) v.Global = d.Global[ClampedIndex(c)][ClampedIndex(b - 1)];
  }
}

void DistributedLoadsWindow3D::GridToDistributedLoads() {
  ReadRows();
  UpdateAxesStates();
  RefreshBeforeConversion();
  Repaint();
}

void DistributedLoadsWindow3D::AfterGeneration() {
  // The generator writes to the job directly, so the cells are refilled from it and not read.
  // Directions with a conversion on keep their earlier before-conversion values.
  RefreshGrid();
  RefreshBeforeConversion();
}

void DistributedLoadsWindow3D::UndoButtonClick() {
  // The history changes cells, not the job. Reading the grid afterwards is what carries the step
  // into the loads.
  history_.Undo(grid_);
  GridToDistributedLoads();
}

void DistributedLoadsWindow3D::RedoButtonClick() {
  history_.Redo(grid_);
  GridToDistributedLoads();
}

// ---- Selection and the editing aids ------------------------------------------------------------

bool DistributedLoadsWindow3D::SelectCell(int col, int row) {
  // The text is saved before the selection is refused, because the edit handler uses it to restore
  // the cell.
  if (grid_.IsDataCell(col, row) && IsFixedDataCol(col)) {
    savedText_ = grid_.Cell(col, row);
    return false;
  }
  if (IsConversionCol(col) && !conversionOn_) return false;
  lastCol_ = col;
  lastRow_ = row;
  SetDirectionGroupForCol(col);
  // The 3D window takes a 0-based beam, so row 2 marks beam 0. The mark is left out while the
  // portal tools are open.
  if (!(links_.portalToolsOpen && links_.portalToolsOpen()) && job_.BeamCount > 0 &&
      links_.view.IsOpen())
    links_.view.RepaintMarkBeam(row - 2);
  return true;
}

void DistributedLoadsWindow3D::SetDirectionGroupForCol(int col) {
  if (!links_.view.IsOpen() || IsDistanceCol(col)) return;
  const int k = DirectionOfCol(col);
  if (k < 0) return;
  links_.view.SetDirectionGroup(k);
  links_.view.Repaint();
}

void DistributedLoadsWindow3D::GridClick() {
  if (job_.BeamCount >= 1 && !job_.BeamNodes.empty())
    grid_.SetCell(1, FirstRow, GridNumber(job_.BeamNodes[0][0], 3));
}

void DistributedLoadsWindow3D::DoubleClick() {
  if (lastCol_ != ColGlobal || !grid_.IsDataCell(lastCol_, lastRow_)) return;
  const std::string now = grid_.Cell(ColGlobal, lastRow_);
  const std::string next = Text(CellUpper(now) == "N" ? 2892 : 3576);
  grid_.SetCell(ColGlobal, lastRow_, next);
  const int b = BeamOfRow(lastRow_);
  // The flag is derived from the text just written, so the cell and the job agree when the next
  // edit reads the grid back.
  if (b <= job_.BeamCount)
    job_.DistLoads3D.Global[ClampedIndex(CurrentCase())][ClampedIndex(b - 1)] =
        GlobalFromTyped(next);
  UpdateAxesStates();
  RefreshBeforeConversion();
  Repaint();
}

void DistributedLoadsWindow3D::SetAllAxes(bool global) {
  auto& flags = job_.DistLoads3D.Global[ClampedIndex(CurrentCase())];
  for (int b = 1; b <= job_.BeamCount; ++b) flags[ClampedIndex(b - 1)] = global;
  // A beam with a conversion on keeps its earlier flag as the before-conversion one, so this
  // choice does not overwrite what switching off returns to.
  RefreshBeforeConversion();
  RefreshGrid();
  Repaint();
}

void DistributedLoadsWindow3D::EqualButton(int col) {
  if (job_.BeamCount < 1 || !(IsLoadCol(col) || IsDistanceCol(col) || col == ColGlobal)) return;
  CopyFirstRowDown(grid_, col);
  const int c = CurrentCase();
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  const std::size_t cz = ClampedIndex(c);
  const std::string& first = grid_.Cell(col, FirstRow);
  if (col == ColGlobal) {
    const bool local = CellUpper(CellTrimmed(first)) == "N";
    for (int b = 1; b <= job_.BeamCount; ++b) d.Global[cz][ClampedIndex(b - 1)] = !local;
  } else {
    const int k = DirectionOfCol(col);
    auto value = [&](int beam) -> double& {
      if (IsDistanceCol(col)) {
        auto& field = k == 0 ? d.ShearCentreDistX : k == 1 ? d.ShearCentreDistY : d.ShearCentreDistZ;
        return field[cz][ClampedIndex(beam - 1)];
      }
      return Load(c, beam, k)[col <= 4 ? 0 : 1];
    };
    // Beam 1's value as it stands, so that every beam gets exactly the same value.
    const double v = ReadCell(first, value(1));
    for (int b = 1; b <= job_.BeamCount; ++b) value(b) = v;
  }
  UpdateAxesStates();
  RefreshBeforeConversion();
  Repaint();
}

// ---- Projection conversion ----------------------------------------------------------------------

void DistributedLoadsWindow3D::SetConversionOption(bool on) {
  conversionOn_ = on;
  if (onConversionChanged) onConversionChanged();
}

void DistributedLoadsWindow3D::ConversionCellClick(int col, int row) {
  if (!conversionOn_ || !IsConversionCol(col) || row < FirstRow || job_.BeamCount < 1) return;
  const int c = CurrentCase();
  const int b = BeamOfRow(row);
  const int k = col - 11;
  bool& on = switches_[ClampedIndex(c)][ClampedIndex(b - 1)][ClampedIndex(k)];
  on = !on;
  const TVoorConversie& v = beforeConversion_[ClampedIndex(c)][ClampedIndex(b - 1)];
  auto& pair = Load(c, b, k);
  if (on) {
    // With L = 5 and LYZ = 3 the factor is 0.6, so an X load of 10 becomes 6. The product starts
    // from the before-conversion load and not from the shown one, so switching on and off
    // repeatedly does not multiply again. A beam of zero length gets factor 0 and thus no load.
    const BeamProjections3D p = BeamProjectedLengths3D(job_, b);
    const double projected = k == 0 ? p.LYZ : k == 1 ? p.LXZ : p.LXY;
    const double f = p.L > 0.0 ? projected / p.L : 0.0;
    pair = {f * v.Load[ClampedIndex(k)][0], f * v.Load[ClampedIndex(k)][1]};
    job_.DistLoads3D.Global[ClampedIndex(c)][ClampedIndex(b - 1)] = true;
  } else {
    // The stored pair is put back as it was, not divided by the factor, which would fail for a
    // factor of 0.
    pair = v.Load[ClampedIndex(k)];
    job_.DistLoads3D.Global[ClampedIndex(c)][ClampedIndex(b - 1)] = v.Global;
  }
  Repaint();
  // Just this beam's row changed, so one row is rewritten; the axes states come after it because
  // the conversion may have changed the beam's flag.
  ShowBeamRow(c, b);
  UpdateAxesStates();
  if (onConversionChanged) onConversionChanged();
}

// ---- Drag and drop -------------------------------------------------------------------------------

bool DistributedLoadsWindow3D::MouseDown(int col, int row) {
  // A press that does not qualify also cancels a drag armed earlier.
  dragArmed_ = false;
  if (!(col == 0 || col == 1) || row < FirstRow || row >= grid_.RowCount() || job_.BeamCount < 1)
    return false;
  const int c = CurrentCase();
  const int b = BeamOfRow(row);
  const TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  for (int k = 0; k < 3; ++k) {
    dragValues_[ClampedIndex(k)] = Load(c, b, k)[0];
    dragValues_[ClampedIndex(3 + k)] = Load(c, b, k)[1];
  }
  dragValues_[6] = d.ShearCentreDistX[ClampedIndex(c)][ClampedIndex(b - 1)];
  dragValues_[7] = d.ShearCentreDistY[ClampedIndex(c)][ClampedIndex(b - 1)];
  dragValues_[8] = d.ShearCentreDistZ[ClampedIndex(c)][ClampedIndex(b - 1)];
  dragGlobal_ = d.Global[ClampedIndex(c)][ClampedIndex(b - 1)];
  dragArmed_ = true;
  return true;
}

bool DistributedLoadsWindow3D::AcceptsDrop(int col, int row, bool fromThisGrid) const {
  if (row < FirstRow || row >= grid_.RowCount() || job_.BeamCount < 1) return false;
  // The open load windows decide what may land here: snow on the two Z load columns, wind on any
  // load column, and neither on this grid's own rows, dropped on the beam number. With both open
  // the source would be ambiguous, so the drop is refused.
  const bool snow = links_.drops.SnowWindowOpen(), wind = links_.drops.WindWindowOpen();
  if (snow && wind) return false;
  if (snow) return !fromThisGrid && (col == 4 || col == 8);
  if (wind) return !fromThisGrid && IsLoadCol(col);
  return fromThisGrid && col == 0;
}

void DistributedLoadsWindow3D::StoreRowFromBuffer(int beam) {
  const int c = CurrentCase();
  const int r = beam + 1;
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  // In the order of the buffer MouseDown filled; both lists have to change together.
  static constexpr int cols[9] = {2, 3, 4, 6, 7, 8, 14, 15, 16};
  for (int i = 0; i < 9; ++i)
    grid_.SetCell(cols[i], r, GridReal(dragValues_[ClampedIndex(i)], LoadWidth, LoadDecimals));
  grid_.SetCell(ColGlobal, r, Text(dragGlobal_ ? 3122 : 3123));
  for (int k = 0; k < 3; ++k)
    Load(c, beam, k) = {dragValues_[ClampedIndex(k)], dragValues_[ClampedIndex(3 + k)]};
  d.ShearCentreDistX[ClampedIndex(c)][ClampedIndex(beam - 1)] = dragValues_[6];
  d.ShearCentreDistY[ClampedIndex(c)][ClampedIndex(beam - 1)] = dragValues_[7];
  d.ShearCentreDistZ[ClampedIndex(c)][ClampedIndex(beam - 1)] = dragValues_[8];
  d.Global[ClampedIndex(c)][ClampedIndex(beam - 1)] = grid_.Cell(ColGlobal, r) != " N";
}

void DistributedLoadsWindow3D::Drop(int col, int row, bool fromThisGrid) {
  if (!AcceptsDrop(col, row, fromThisGrid)) return;
  const int c = CurrentCase();
  TVerdeeldeStaafBel3D& d = job_.DistLoads3D;
  const bool snow = links_.drops.SnowWindowOpen(), wind = links_.drops.WindWindowOpen();
  if (!snow && !wind) {
    // A drop without an armed drag writes no row, since the buffer would hold values of an earlier
    // press.
    if (dragArmed_) StoreRowFromBuffer(BeamOfRow(row));
  } else if (snow) {
    conversionBoxEnabled_ = false;
    // The beam is taken from the number shown in the row's first column and kept within 1 to
    // BeamCount.
    const int b = std::clamp(CellDigits(grid_.Cell(0, row)), 1, job_.BeamCount);
    const BeamProjections3D p = BeamProjectedLengths3D(job_, b);
    // The dragged value is scaled by the ratio of LXY to the beam's length and stored as negative:
    // 2 on a beam with L = 5 and LXY = 4 becomes -1.6. The job receives the unrounded value, the
    // cell three decimals.
    const double f = p.L > 0.0 ? p.LXY / p.L : 0.0;
    const double value = -CellReal(links_.drops.DragValueText()) * f;
    Load(c, b, 2)[col == 4 ? 0 : 1] = value;
    grid_.SetCell(col, row, GridReal(value, 6, 3));
    d.Global[ClampedIndex(c)][ClampedIndex(b - 1)] = true;
    grid_.SetCell(ColGlobal, row, Text(489));
    if (links_.view.IsOpen()) {
      links_.view.SetDirectionGroup(1);
      links_.view.SetDirectionGroup(2);
    }
  } else {
    conversionBoxEnabled_ = false;
    const int b = BeamOfRow(row);
    const std::string text = links_.drops.DragValueText();
    grid_.SetCell(col, row, text);
    grid_.SetCell(ColGlobal, row, Text(490));
    // A wind value is stored unscaled and with its own sign, and the beam goes to local axes,
    // where a snow drop sets global ones.
    Load(c, b, DirectionOfCol(col))[col <= 4 ? 0 : 1] = CellReal(text);
    d.Global[ClampedIndex(c)][ClampedIndex(b - 1)] = false;
  }
  dragArmed_ = false;
  InfoBeep();
  UpdateAxesStates();
  RefreshBeforeConversion();
  Repaint();
  if (onConversionChanged) onConversionChanged();
}

// ---- Hints -----------------------------------------------------------------------------------------

std::string DistributedLoadsWindow3D::CellHint(int col, int row) const {
  std::string hint;
  const bool data = row >= FirstRow && row < grid_.RowCount();
  const int b = BeamOfRow(row);
  const TStEig& props = job_.BeamProps;
  const bool uShape = data && b <= job_.BeamCount &&
                      ClampedIndex(b - 1) < props.EC3SectionTypeFlags.UShape.size() &&
                      props.EC3SectionTypeFlags.UShape[ClampedIndex(b - 1)];
  if (data && (col == 0 || col == 1)) {
    hint = Text(440);
  } else if (col == ColGlobal) {
    hint = Text(3585);
  } else if (uShape) {
    const auto& ym = props.EC3SectionDimensions.ShearCentre;
    const double value = ClampedIndex(b - 1) < ym.size() ? ym[ClampedIndex(b - 1)] : 0.0;
    hint = Text(4916) + GridReal(value, 6, 3) + (job_.UnitSystem.ISO_units ? " [mm]" : " [in]");
  } else {
    hint = Text(IsDistanceCol(col) ? 4914 : 3586);
  }
  if (dragArmed_) hint += Text(4451);
  return hint;
}

std::optional<std::string> DistributedLoadsWindow3D::TabHint() const {
  if (state_.PlotKind == 4 || job_.InfluenceLineCount != 0) return std::nullopt;
  try {
    // Case 0 reads entry 1. A list too short for the case makes at() throw, and the handler turns
    // that into a warning and no hint.
    return CellTrimmed(job_.BaseCaseTexts.at(ClampedIndex(CurrentCase() + 1)));
  } catch (...) {
    if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Warning);
    links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
    return std::nullopt;
  }
}

// ---- OK and Cancel -----------------------------------------------------------------------------------

bool DistributedLoadsWindow3D::Ok(int selectedTab) {
  // The chosen tab becomes the job's current case before the window closes. The result is the
  // answer of the spreadsheet's close confirmation, so the caller learns whether closing may go
  // on.
  ChooseCase(selectedTab);
  SizeLoads();
  links_.items.SetItemEnabled("Controleplots1", true);
  links_.items.SetItemChecked("Staafbelastingen1", true);
  if (links_.view.IsOpen()) links_.view.Close();
  if (BeamLoadChooser3D().ChooserOpen()) BeamLoadChooser3D().MarkPresentLoadKinds();
  return links_.sheet.ConfirmCloseSpreadsheet(links_.ui);
}

// Every case returns to its state at Create, not just the current one. The cells and the
// before-conversion values are left alone, so a window that stays open needs them refreshed.
void DistributedLoadsWindow3D::RestoreOpeningCopy() { job_.DistLoads3D = openingCopy_; }

void DistributedLoadsWindow3D::Repaint() {
  if (links_.view.IsOpen()) links_.view.Repaint();
}

void DistributedLoadsWindow3D::InfoBeep() {
  if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Information);
}

}  // namespace quorv
