/*
 * Edits loads of ten position and value pairs per beam in three grids, one per direction, and
 * moves them between the grid texts and the job's ArbitraryLoads3D. FormCreate sizes the model,
 * keeps an opening copy and fills the first page; FormActivate sets ready_, without which
 * StoreBeforeSwitch does nothing. A switch of case or direction first stores the shown grid and
 * then refills it from the model. Ok stores and validates the loads, RestoreOpeningCopy puts the
 * opening state back, and Closing releases the copy and the histories. A separate class copies the
 * load of one beam to a range of beams.
 */
#include "loads3d/arbitrary_loads_window_3d.h"

#include <algorithm>
#include <cmath>

#include "host/beam_load_chooser_link.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/load_window_services.h"
#include "loads3d/beam_load_geometry_3d.h"
#include "loads3d/cell_text_3d.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Relative margin on the beam length, so that a position at the beam end is not refused over
// rounding. With a length of 5 a position up to 5.000005 passes.
constexpr double Tolerance = 1.000001;

// The pairs fill columns 5 to 24: the position in the odd column, its load value in the even one
// after it. Pair 1 is in 5 and 6, pair 10 in 23 and 24.
bool IsPointCol(int col) { return col >= 5 && col <= 24; }
bool IsValueCol(int col) { return IsPointCol(col) && col % 2 == 0; }
bool IsEditCol(int col) { return col >= ArbitraryLoadsWindow3D::ColGlobal && col <= ArbitraryLoadsWindow3D::ColDistance; }

// A beam number below 1 is read as beam 1.
double BeamLength(const Job& job, int beam) { return BeamProjectedLengths3D(job, std::max(beam, 1)).L; }

// The length unit of the grids by unit system, without blanks or brackets.
std::string LengthUnitName(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 2 || u.UnitNo == 4 ? "mm" : "m";
  switch (u.UnitNo) {
    case 2:
    case 5: return "ft";
    case 3:
    case 6: return "yd";
    default: return "in";
  }
}

// A row for each error kind and a column for each direction 0 to 2. The kind is cast to the row
// index, so the rows must keep the order of the enumeration.
constexpr std::array<std::array<int, 3>, 4> ErrorTexts = {{
    {3606, 3611, 3615},  // A
    {3607, 3612, 3616},  // B
    {3609, 3613, 3617},  // C
    {3610, 3614, 3618},  // D
}};

}  // namespace

// ---- Validation ----------------------------------------------------------------------------------

std::optional<ArbitraryLoadError3D> FindArbitraryLoadError3D(const Job& job) {
  using Kind = ArbitraryLoadError3D::Kind;
  // The first error found is returned, going by case, then beam, then direction. Loads the arrays
  // do not hold yet count as correct, so the check does not need SizeLoads to have run.
  for (int k = 1; k <= job.BaseCaseCount; ++k) {
    if (ClampedIndex(k - 1) >= job.ArbitraryLoads3D.size()) break;
    const TypeWilBel3DPerBelastinggeval& perCase = job.ArbitraryLoads3D[ClampedIndex(k - 1)];
    for (int b = 1; b <= job.BeamCount; ++b) {
      double length = -1.0;  // computed once per beam, when a direction needs it
      for (int d = 0; d < 3; ++d) {
        const auto& list = perCase.Directions[ClampedIndex(d)];
        if (ClampedIndex(b - 1) >= list.size()) continue;
        const auto& p = list[ClampedIndex(b - 1)].Points;
        // Collects the positions only: x[0] to x[9] come from Points 0, 2, up to 18. x[10] comes
        // from Points[20], which has no grid column; it counts in the last two checks but is not
        // tested against the beam length.
        std::array<double, 11> x{};
        for (int i = 0; i < 10; ++i) x[ClampedIndex(i)] = p[ClampedIndex(2 * i)];
        x[10] = p[20];
        // An error carries the beam length whatever its kind, so the length is worked out here if
        // no check has needed it yet.
        const auto fail = [&](Kind kind) {
          if (length < 0.0) length = BeamLength(job, b);
          return ArbitraryLoadError3D{kind, k, b, d, length};
        };
        // Both tests run point by point, so a position too large at point 1 is reported before a
        // negative one at point 2.
        for (int i = 0; i < 10; ++i) {
          if (x[ClampedIndex(i)] < 0.0) return fail(Kind::A);
          if (length < 0.0) length = BeamLength(job, b);
          if (x[ClampedIndex(i)] > Tolerance * length) return fail(Kind::B);
        }
        // A single positive position in the first pair means that the load has a start but no end.
        // Positions 2, 0, 0 fail, while 0, 3, 0 pass, because there the load starts at the beam's
        // beginning.
        int positive = 0;
        for (int i = 0; i <= 10; ++i)
          if (x[ClampedIndex(i)] > 0.0) ++positive;
        if (positive == 1 && x[0] > 0.0) return fail(Kind::C);
        // Positions must not decrease, and a zero is skipped as an unused pair. Positions 1, 3, 2
        // fail at the third; 1, 2, 2 pass, so two values may stand at the same place.
        for (int i = 1; i <= 10; ++i)
          if (x[ClampedIndex(i)] > 0.0 && x[ClampedIndex(i)] < x[ClampedIndex(i - 1)])
            return fail(Kind::D);
      }
    }
  }
  return std::nullopt;
}

std::string ArbitraryLoadErrorText3D(const Job& job, const ArbitraryLoadError3D& e) {
  std::string text = Text(1474) + FormatInt(e.loadCase) + Text(3605) + FormatInt(e.beam) +
                     Text(ErrorTexts[static_cast<std::size_t>(e.kind)][ClampedIndex(e.direction)]);
  if (e.kind == ArbitraryLoadError3D::Kind::B) {
    // The length is stated in the job's unit; the message's own closing
    // text only fits a metre job.
    const std::string unit = LengthUnitName(job.UnitSystem);
    text += " (" + FormatFixed(e.length, 10, 3) + (unit == "m" ? Text(1369) : unit + Text(9710));
  }
  return text;
}

// ---- The window -------------------------------------------------------------------------------------

ArbitraryLoadsWindow3D::ArbitraryLoadsWindow3D(Job& job, ProgramState& state, ArbitraryLoadsLinks3D links)
    : job_(job),
      state_(state),
      links_(std::move(links)),
      grids_{InputGrid(ColCount, FirstRow + 1, 4, FirstRow), InputGrid(ColCount, FirstRow + 1, 4, FirstRow),
             InputGrid(ColCount, FirstRow + 1, 4, FirstRow)},
      histories_{LoadGridHistory([](std::int32_t col, std::int32_t row) { return row >= FirstRow && IsEditCol(col); }),
                 LoadGridHistory([](std::int32_t col, std::int32_t row) { return row >= FirstRow && IsEditCol(col); }),
                 LoadGridHistory([](std::int32_t col, std::int32_t row) { return row >= FirstRow && IsEditCol(col); })} {
  // The callbacks capture this and the page number, so the window object must stay at one address
  // for as long as the grids can call them.
  for (int p = 0; p < 3; ++p) {
    InputGrid& g = grids_[ClampedIndex(p)];
    for (int c = 5; c <= ColDistance; ++c) g.SetColumnFilter(c, RealNumberChars);
    g.SetColumnFilter(ColGlobal, YesNoChars);
    g.onGetEditText = [this, p](int col, int row) {
      // DoubleClick later reads this to know which cell was opened.
      lastEditor_[ClampedIndex(p)] = {col, row};
      if (row >= FirstRow && IsEditCol(col))
        histories_[ClampedIndex(p)].EditorOpened(col, row, grids_[ClampedIndex(p)].Cell(col, row),
                                                 refilling_);
      if (onHistoryChanged) onHistoryChanged();
    };
    g.onSetEditText = [this, p](int col, int row, const std::string& text) {
      if (p != page_ || !IsEditCol(col)) return;
      // The whole page is stored at each edit. A text that is not a number yet leaves the stored
      // value as it was, so half-typed input does not reach the model.
      StoreBeforeSwitch(CurrentCase(), page_);
      if (row >= FirstRow && !refilling_)
        histories_[ClampedIndex(p)].TextChanged(col, row, text, refilling_);
      Repaint();
    };
  }
}

// The case index counts from 0 and is held within the existing cases: index 7 with 3 cases gives
// 2, and without cases the result is 0.
int ArbitraryLoadsWindow3D::CurrentCase() const {
  return std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
}

std::string ArbitraryLoadsWindow3D::CaseLabel() const { return FormatInt(CurrentCase() + 1, 3); }

// Makes room for each case and beam and never shrinks, so the arrays can be longer than the
// current counts. Load indexes without a check of its own and relies on this having run.
void ArbitraryLoadsWindow3D::SizeLoads() {
  const std::size_t cases = ClampedIndex(job_.BaseCaseCount), beams = ClampedIndex(job_.BeamCount);
  if (job_.ArbitraryLoads3D.size() < cases) job_.ArbitraryLoads3D.resize(cases);
  for (auto& perCase : job_.ArbitraryLoads3D)
    for (auto& list : perCase.Directions)
      if (list.size() < beams) list.resize(beams);
}

// Case and page count from 0, the beam from 1. The reference does not survive a SizeLoads that
// enlarges the arrays.
WilStaafBelTypN3D& ArbitraryLoadsWindow3D::Load(int c, int page, int beam) {
  return job_.ArbitraryLoads3D[ClampedIndex(c)]
      .Directions[ClampedIndex(page)][ClampedIndex(beam - 1)];
}

void ArbitraryLoadsWindow3D::Repaint() {
  if (links_.view.IsOpen()) links_.view.Repaint();
}

void ArbitraryLoadsWindow3D::InfoBeep() {
  if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Information);
}

void ArbitraryLoadsWindow3D::Unexpected() {
  if (AppSettings().SoundOnWarnings) links_.ui.BeepFor(MessageKind::Warning);
  links_.ui.Show(MessageKind::Warning, 4466, Text(4466));
}

void ArbitraryLoadsWindow3D::FormCreate() {
  emergency_ = true;
  // Taken before the flag is set on the next line, so that RestoreOpeningCopy can bring back the
  // earlier state.
  openingEntered_ = job_.ArbitraryLoadsEntered3D;
  job_.ArbitraryLoadsEntered3D = true;
  if (job_.BaseCaseCount < 1) {
    job_.BaseCaseCount = 1;
    SetCaseArrayLengths(job_);
  }
  ready_ = false;
  page_ = 0;
  shownCase_ = 0;
  job_.LoadCaseIndex = 0;
  SizeLoads();
  // Copied after SizeLoads, so a restored copy already has room for the present cases and beams.
  openingCopy_ = job_.ArbitraryLoads3D;
  for (int p = 0; p < 3; ++p) {
    InputGrid& g = grids_[ClampedIndex(p)];
    // Keeps one beam row even in a job without beams.
    g.SetRowCount(std::max(job_.BeamCount, 1) + FirstRow);
    colours_[ClampedIndex(p)].assign(ClampedIndex(g.RowCount()), Colour::Black);
    WriteHeaders(p);
    histories_[ClampedIndex(p)].Clear();
    histories_[ClampedIndex(p)].SizeTo(job_.BaseCaseCount);
    lastEditor_[ClampedIndex(p)] = {0, 0};
  }
  // Only the first page is filled here; the others are filled by ChooseDirection when they are
  // chosen.
  FillGrid(0);
}

void ArbitraryLoadsWindow3D::WriteHeaders(int page) {
  InputGrid& g = grids_[ClampedIndex(page)];
  const TUnitSystem& u = job_.UnitSystem;
  const std::string unitA = " [" + LengthUnitName(u) + "]", unitB = " " + unitA;
  g.BeginFill();
  g.SetCell(0, 0, Text(2292));
  g.SetCell(1, 0, Text(864));
  g.SetCell(2, 0, Text(865));
  g.SetCell(3, 0, Text(481));
  g.SetCell(4, 0, Text(484));
  g.SetCell(0, 1, "  [-]");
  g.SetCell(1, 1, " [-]");
  g.SetCell(2, 1, " [-]");
  g.SetCell(3, 1, unitA);
  g.SetCell(4, 1, Text(485));
  const std::string load = LoadPerLengthUnit3D(u);
  for (int i = 0; i < 10; ++i) {
    g.SetCell(5 + 2 * i, 0, "X-Coord. " + FormatInt(i + 1));
    g.SetCell(6 + 2 * i, 0, Text(3000) + FormatInt(i + 1));
    g.SetCell(5 + 2 * i, 1, unitB);
    g.SetCell(6 + 2 * i, 1, load);
  }
  // The three pages take texts 4910, 4911 and 4912.
  g.SetCell(ColDistance, 0, Text(4910 + page));
  g.SetCell(ColDistance, 1, unitA);
  g.EndFill();
}

void ArbitraryLoadsWindow3D::WriteFixedColumns() {
  for (int p = 0; p < 3; ++p) {
    InputGrid& g = grids_[ClampedIndex(p)];
    g.BeginFill();
    // Beam b stands in row b + 1, under the two header rows, on each of the three pages.
    for (int b = 1; b <= job_.BeamCount && b + 1 < g.RowCount(); ++b) {
      const auto& nodes = job_.BeamNodes[ClampedIndex(b - 1)];
      g.SetCell(0, b + 1, FormatInt(b, 5));
      g.SetCell(1, b + 1, FormatInt(nodes[0], 5));
      g.SetCell(2, b + 1, FormatInt(nodes[1], 5));
      g.SetCell(3, b + 1, FormatFixed(BeamLength(job_, b), 8, 3));
    }
    g.EndFill();
  }
}

// Writes one beam of the current case; a beam number outside the job is ignored. The cells show
// three decimals only, which ReadCell takes into account when it reads them back.
void ArbitraryLoadsWindow3D::ShowBeamRow(int page, int beam) {
  InputGrid& g = grids_[ClampedIndex(page)];
  if (beam < 1 || beam > job_.BeamCount || beam + 1 >= g.RowCount()) return;
  const WilStaafBelTypN3D& l = Load(CurrentCase(), page, beam);
  g.BeginFill();
  g.SetCell(ColGlobal, beam + 1, Text(l.Global ? 3001 : 3002));
  for (int i = 0; i < 20; ++i)
    g.SetCell(5 + i, beam + 1, FormatFixed(l.Points[ClampedIndex(i)], 10, 3));
  g.SetCell(ColDistance, beam + 1, FormatFixed(l.ShearCentreDistance, 7, 3));
  g.EndFill();
}

void ArbitraryLoadsWindow3D::FillGrid(int page) {
  SizeLoads();
  for (int b = 1; b <= job_.BeamCount; ++b) ShowBeamRow(page, b);
}

void ArbitraryLoadsWindow3D::FormActivate() {
  WriteFixedColumns();
  // From here on the grids hold real data, so StoreBeforeSwitch may write them to the model.
  ready_ = true;
  ShowAllAxesButtons();
  if (onCaseShown) onCaseShown();
}

// ---- Switches --------------------------------------------------------------------------------------

void ArbitraryLoadsWindow3D::SwitchTab(int index) {
  // Stores under shownCase_ and not under the current case: the job's case index may have moved
  // already, while the grid still holds the figures of the case shown before.
  StoreBeforeSwitch(shownCase_, page_);
  ChooseCase(index);
}

void ArbitraryLoadsWindow3D::SwitchPage(int page) {
  // Must come before ChooseDirection changes page_, since the edits belong to the page being left.
  StoreBeforeSwitch(shownCase_, page_);
  ChooseDirection(page);
}

void ArbitraryLoadsWindow3D::ChooseCase(int index) {
  job_.LoadCaseIndex = std::clamp(index, 0, std::max(job_.BaseCaseCount - 1, 0));
  // Marks the cell changes that follow as a refill, so that the edit callback does not record them
  // in the undo history as typed text.
  refilling_ = true;
  if (ready_) {
    try {
      FillGrid(page_);
      // Set only after the grid has been filled, so that shownCase_ keeps naming the case whose
      // figures are in the grid.
      shownCase_ = CurrentCase();
      LoadGridHistory& h = histories_[ClampedIndex(page_)];
      h.SizeTo(job_.BaseCaseCount);
      h.SwitchTo({CurrentCase(), 0});
      ShowAllAxesButtons();
      if (links_.view.IsOpen()) links_.view.SelectCaseTab(CurrentCase());
    } catch (...) {
      refilling_ = false;
      Unexpected();
    }
  }
  refilling_ = false;
  if (links_.sheet.IsSpreadsheetOpen()) {
    try {
      // Each case has three consecutive worksheets, one per direction, counted from 1. Case index
      // 0 with page 0 gives sheet 1, case index 1 with page 2 gives sheet 6.
      links_.sheet.SelectWorksheet(3 * CurrentCase() + page_ + 1);
    } catch (...) {
      links_.ui.Show(MessageKind::Error, 4400, Text(4400));
    }
  }
  if (onHistoryChanged) onHistoryChanged();
  if (onCaseShown) onCaseShown();
}

void ArbitraryLoadsWindow3D::ChooseDirection(int page) {
  // page_ is set first, because ChooseCase fills the grid and selects the history of that page.
  page_ = std::clamp(page, 0, 2);
  ChooseCase(CurrentCase());
  if (links_.view.IsOpen()) links_.view.SetDirectionGroup(page_);
}

// ---- Storing ------------------------------------------------------------------------------------

// A number cell into the model only when its whole text is a number; one
// that still shows the stored value keeps it (its three decimals would
// round it).
double ArbitraryLoadsWindow3D::ReadCell(int page, int col, int row, double current, bool& ok) const {
  std::string text = grids_[ClampedIndex(page)].Cell(col, row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  double value = 0.0;
  ok = ParseReal(text, value) && std::isfinite(value);
  if (!ok) return current;
  // These formats must match the ones ShowBeamRow writes. A stored 1.23456 is shown as 1.235; if
  // the cell still reads 1.235 the result is 1.23456, and if it reads 1.24 the result is 1.24.
  const int decimals = 3, width = col == ColDistance ? 7 : 10;
  if (CellTrimmed(text) == CellTrimmed(FormatFixed(current, width, decimals))) return current;
  return value;
}

void ArbitraryLoadsWindow3D::StoreBeforeSwitch(int c, int page) {
  if (!ready_) return;
  try {
    SizeLoads();
    const InputGrid& g = grids_[ClampedIndex(page)];
    // The yes letter comes from the language texts, with Y as the fallback when that text is
    // empty.
    const char yes = Text(2892).empty() ? 'Y' : CellUpperChar(Text(2892)[0]);
    for (int b = 1; b <= job_.BeamCount && b + 1 < g.RowCount(); ++b) {
      WilStaafBelTypN3D& l = Load(c, page, b);
      const std::string flag = CellTrimmed(g.Cell(ColGlobal, b + 1));
      // An empty cell leaves the stored axis choice unchanged; otherwise the first letter decides.
      if (!flag.empty()) l.Global = CellUpperChar(flag[0]) == yes;
      bool ok = false;
      for (int i = 0; i < 20; ++i)
        l.Points[ClampedIndex(i)] = ReadCell(page, 5 + i, b + 1, l.Points[ClampedIndex(i)], ok);
      l.ShearCentreDistance = ReadCell(page, ColDistance, b + 1, l.ShearCentreDistance, ok);
    }
  } catch (...) {
    Unexpected();
  }
}

void ArbitraryLoadsWindow3D::StoreActivePage() {
  try {
    SizeLoads();
    const InputGrid& g = grids_[ClampedIndex(page_)];
    const std::string yes = CellUpper(Text(2892));
    const int c = CurrentCase();
    for (int b = 1; b <= job_.BeamCount && b + 1 < g.RowCount(); ++b) {
      WilStaafBelTypN3D& l = Load(c, page_, b);
      const std::string flag = CellUpper(g.Cell(ColGlobal, b + 1));
      // The yes letter may stand anywhere in the cell here, and a cell without it, the empty one
      // included, makes the load local.
      l.Global = !yes.empty() && flag.find(yes[0]) != std::string::npos;
      bool ok = false;
      for (int i = 0; i < 20; ++i)
        l.Points[ClampedIndex(i)] = ReadCell(page_, 5 + i, b + 1, l.Points[ClampedIndex(i)], ok);
      l.ShearCentreDistance = ReadCell(page_, ColDistance, b + 1, l.ShearCentreDistance, ok);
    }
  } catch (...) {
    Unexpected();
  }
  Repaint();
}

// ---- Editing -------------------------------------------------------------------------------------

void ArbitraryLoadsWindow3D::DoubleClick(int page) {
  // These are references into lastEditor_, so the reset at the end clears the remembered cell. The
  // next toggle then needs a newly opened editor.
  auto& [col, row] = lastEditor_[ClampedIndex(page)];
  InputGrid& g = grids_[ClampedIndex(page)];
  if (col != ColGlobal || row < FirstRow || row >= g.RowCount()) return;
  // Every page compares the trimmed cell, so that a typed "N" toggles on
  // the Y and Z pages as it does on the X page.
  const bool local = CellTrimmed(g.Cell(ColGlobal, row)) == Text(3576);
  g.SetCell(ColGlobal, row, Text(local ? 3001 : 3002));
  colours_[ClampedIndex(page)][ClampedIndex(row)] = Colour::Black;
  if (page == page_) {
    // After a single row has changed, neither "all global" nor "all local" is claimed any more.
    allGlobal_ = allLocal_ = false;
    if (onRadiosChanged) onRadiosChanged();
  }
  col = row = 0;
}

void ArbitraryLoadsWindow3D::SetAllAxes(bool global) {
  InputGrid& g = grids_[ClampedIndex(page_)];
  g.BeginFill();
  // Row r belongs to beam r - 1, so the loop ends at the last beam even if the grid has more rows.
  // Only the shown page is changed.
  for (int r = FirstRow; r < g.RowCount() && r - 1 <= job_.BeamCount; ++r) {
    g.SetCell(ColGlobal, r, global ? Text(3001) : "   N");
    colours_[ClampedIndex(page_)][ClampedIndex(r)] = global ? Colour::Green : Colour::Red;
  }
  g.EndFill();
  allGlobal_ = global;
  allLocal_ = !global;
  if (onRadiosChanged) onRadiosChanged();
}

void ArbitraryLoadsWindow3D::ShowAllAxesButtons() {
  SizeLoads();
  const auto& list =
      job_.ArbitraryLoads3D[ClampedIndex(CurrentCase())].Directions[ClampedIndex(page_)];
  // The list may be longer than the beam count, as SizeLoads never shrinks it, so the tests stop
  // at the last existing beam. Without beams both results are true; with mixed rows both are
  // false.
  const auto end = list.begin() + std::min<std::ptrdiff_t>(job_.BeamCount, static_cast<std::ptrdiff_t>(list.size()));
  allGlobal_ = std::all_of(list.begin(), end, [](const WilStaafBelTypN3D& l) { return l.Global; });
  allLocal_ = std::none_of(list.begin(), end, [](const WilStaafBelTypN3D& l) { return l.Global; });
  if (onRadiosChanged) onRadiosChanged();
}

ArbitraryLoadsWindow3D::Colour ArbitraryLoadsWindow3D::CellColour(int page, int col, int row) const {
  const auto& colours = colours_[ClampedIndex(page)];
  if (col != ColGlobal || ClampedIndex(row) >= colours.size()) return Colour::Black;
  return colours[ClampedIndex(row)];
}

void ArbitraryLoadsWindow3D::SelectCell(int row) {
  if (row < FirstRow || job_.BeamCount < 1 || !links_.view.IsOpen()) return;
  if (links_.portalToolsOpen && links_.portalToolsOpen()) return;
  // The view counts beams from 0, so row 2, the first beam, becomes 0.
  links_.view.RepaintMarkBeam(row - 2);
}

void ArbitraryLoadsWindow3D::UndoButtonClick() {
  ActiveHistory().Undo(grids_[ClampedIndex(page_)]);
  // The history changes the grid texts only; storing the page brings the model and the 3D view in
  // line with them.
  StoreActivePage();
  if (onHistoryChanged) onHistoryChanged();
}

void ArbitraryLoadsWindow3D::RedoButtonClick() {
  ActiveHistory().Redo(grids_[ClampedIndex(page_)]);
  StoreActivePage();
  if (onHistoryChanged) onHistoryChanged();
}

bool ArbitraryLoadsWindow3D::MouseDown(int page, int col, int row) {
  const InputGrid& g = grids_[ClampedIndex(page)];
  // A drag of a whole beam row starts only in the first four columns, which identify the beam, and
  // only on a row that belongs to an existing beam.
  dragArmed_ = col >= 0 && col <= 3 && row >= FirstRow && row < g.RowCount() && row - 1 <= job_.BeamCount;
  if (!dragArmed_) return false;
  dragBuffer_.Global = CellUpper(CellTrimmed(g.Cell(ColGlobal, row))) != CellUpper(Text(3576));
  // The buffer is filled from the cell texts, so a dragged row carries the displayed decimals and
  // not the full stored values.
  for (int i = 0; i < 20; ++i) dragBuffer_.Points[ClampedIndex(i)] = CellReal(g.Cell(5 + i, row));
  dragBuffer_.ShearCentreDistance = CellReal(g.Cell(ColDistance, row));
  return true;
}

bool ArbitraryLoadsWindow3D::AcceptsDrop(int col, int row, bool fromThisGrid) const {
  const InputGrid& g = grids_[ClampedIndex(page_)];
  if (row < FirstRow || row >= g.RowCount()) return false;
  // While the wind window is open only the load value columns take a drop, and dragging a row
  // within the grid is not accepted.
  if (links_.drops.WindWindowOpen()) return IsValueCol(col);
  return fromThisGrid && col >= 0 && col <= 3;
}

void ArbitraryLoadsWindow3D::Drop(int page, int col, int row, bool fromThisGrid) {
  InputGrid& g = grids_[ClampedIndex(page)];
  if (row < FirstRow || row >= g.RowCount()) return;
  g.BeginFill();
  // Copies a whole row, and only when MouseDown has filled the buffer before.
  if (col >= 0 && col <= 3 && fromThisGrid && dragArmed_) {
    g.SetCell(ColGlobal, row, Text(dragBuffer_.Global ? 3001 : 3002));
    for (int i = 0; i < 20; ++i)
      g.SetCell(5 + i, row, FormatFixed(dragBuffer_.Points[ClampedIndex(i)], 10, 3));
    g.SetCell(ColDistance, row, FormatFixed(dragBuffer_.ShearCentreDistance, 7, 3));
  } else if (IsValueCol(col) && links_.drops.WindWindowOpen()) {
    // A value from the wind window makes the beam's load local and replaces just the one cell
    // dropped on.
    g.SetCell(ColGlobal, row, "   N");
    g.SetCell(col, row, links_.drops.DragValueText());
  }
  g.EndFill();
  dragArmed_ = false;
  InfoBeep();
}

std::string ArbitraryLoadsWindow3D::CellHint(int page, int col, int row) const {
  const InputGrid& g = grids_[ClampedIndex(page)];
  if (row < FirstRow || row >= g.RowCount()) return {};
  const int b = row - 1;
  const TStEig& props = job_.BeamProps;
  const bool uShape = b >= 1 && b <= job_.BeamCount &&
                      ClampedIndex(b - 1) < props.EC3SectionTypeFlags.UShape.size() &&
                      props.EC3SectionTypeFlags.UShape[ClampedIndex(b - 1)];
  std::string hint;
  if (col >= 0 && col <= 3) {
    hint = Text(440);
  } else if (uShape) {
    const auto& ym = props.EC3SectionDimensions.ShearCentre;
    // A beam without a stored shear centre shows 0.
    const double value = ClampedIndex(b - 1) < ym.size() ? ym[ClampedIndex(b - 1)] : 0.0;
    hint = Text(4916) + FormatFixed(value, 6, 3) + (job_.UnitSystem.ISO_units ? " [mm]" : " [in]");
  } else {
    hint = Text(col == ColDistance ? 4914 : 3010);
  }
  if (dragArmed_) hint += Text(4451);
  return hint;
}

std::optional<std::string> ArbitraryLoadsWindow3D::TabHint() const {
  if (state_.PlotKind == 4 || job_.InfluenceLineCount != 0) return std::nullopt;
  // The case texts are read from index 1: the first case, index 0, uses element 1. A missing text
  // gives an empty hint, unlike the nullopt above.
  const std::size_t at = ClampedIndex(CurrentCase() + 1);
  if (at >= job_.BaseCaseTexts.size()) return std::string();
  return CellTrimmed(job_.BaseCaseTexts[at]);
}

// ---- Closing -------------------------------------------------------------------------------------

bool ArbitraryLoadsWindow3D::Ok() {
  emergency_ = false;
  job_.ArbitraryLoadsEntered3D = true;
  // Stored before the check, so that the check covers what is on the screen, including the last
  // edit.
  StoreActivePage();
  if (const auto error = FindArbitraryLoadError3D(job_)) {
    if (error->kind != ArbitraryLoadError3D::Kind::B && AppSettings().SoundOnWarnings)
      links_.ui.BeepFor(MessageKind::Warning);
    links_.ui.Show(MessageKind::Error, 1474, ArbitraryLoadErrorText3D(job_, *error));
    // The faulty page and case are shown; the switch stores the shown grid.
    if (error->direction != page_) SwitchPage(error->direction);
    if (error->loadCase - 1 != CurrentCase()) SwitchTab(error->loadCase - 1);
    if (onShowPlace) onShowPlace(page_, CurrentCase());
    return false;
  }
  if (links_.chooser.ChooserOpen()) links_.chooser.MarkPresentLoadKinds();
  return links_.sheet.ConfirmCloseSpreadsheet(links_.ui);
}

// Must run before Closing, which empties the copy; a later call would replace the loads with an
// empty list.
void ArbitraryLoadsWindow3D::RestoreOpeningCopy() {
  emergency_ = false;
  job_.ArbitraryLoadsEntered3D = openingEntered_;
  job_.ArbitraryLoads3D = openingCopy_;
}

void ArbitraryLoadsWindow3D::Closing() {
  try {
    // A failure to close the spreadsheet is swallowed so that the view, the copy and the histories
    // are still released.
    links_.sheet.CloseSpreadsheet(links_.ui);
  } catch (...) {
  }
  if (links_.view.IsOpen()) links_.view.Close();
  openingCopy_.clear();
  ready_ = false;
  for (auto& h : histories_) h.Clear();
}

// ---- The copy window --------------------------------------------------------------------------------

ArbitraryLoadCopy3D::ArbitraryLoadCopy3D(Job& job, UserInterface& ui, ArbitraryLoadsWindow3D* window)
    : job_(job), ui_(ui), window_(window) {}

void ArbitraryLoadCopy3D::SetSource(const std::string& text) {
  double v = 0.0;
  // Accepts whole numbers only: "3" gives 3, while "2.5" and "abc" give 0, which the range tests
  // treat as no beam. The limit of 2e9 keeps the cast within the range of int.
  source_ = ParseReal(CellTrimmed(text), v) && std::isfinite(v) && v == std::floor(v) &&
                    std::fabs(v) < 2e9
                ? static_cast<int>(v)
                : 0;
}

void ArbitraryLoadCopy3D::SourceChanged(const std::string& text) {
  SetSource(text);
  if (source_ < 1 || source_ > job_.BeamCount) ui_.Show(MessageKind::Warning, 4474, Text(4474));
}

std::string ArbitraryLoadCopy3D::CaseLabel() const {
  const int c = std::clamp(job_.LoadCaseIndex, 0, std::max(job_.BaseCaseCount - 1, 0));
  return Text(377) + "  " + FormatInt(c + 1, 3);
}

std::string ArbitraryLoadCopy3D::DirectionLabel() const {
  return Text(370 + (window_ ? window_->Page() : 0));
}

bool ArbitraryLoadCopy3D::Copy(const std::string& targets) {
  if (ui_.Ask(MessageKind::Information, 2209, Text(2209), Buttons::YesNo) != Answer::Yes) return false;
  // Brings values still standing only in the grid into the model, as the copy below reads the
  // source beam from there.
  if (window_) window_->StoreActivePage();
  const auto beep = [this] {
    if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Warning);
  };
  if (CellTrimmed(targets).empty()) {
    beep();
    ui_.Show(MessageKind::Warning, 4469, Text(4469));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(targets, error, last, job_.BeamCount, list, ui_);
  // A negative last index means that the range text gave no beams.
  if (error || last < 0) return false;
  if (source_ < 1 || source_ > job_.BeamCount) {
    ui_.Show(MessageKind::Warning, 4474, Text(4474));
    return false;
  }
  if (!window_) return false;
  try {
    const int c = window_->CurrentCase(), d = window_->Page();
    auto& perDirection = job_.ArbitraryLoads3D.at(ClampedIndex(c)).Directions[ClampedIndex(d)];
    // Taken by value, so the source stays separate from the targets even when the range includes
    // the source beam itself.
    const WilStaafBelTypN3D source = perDirection.at(ClampedIndex(source_ - 1));
    for (std::int32_t i = 0; i <= last && ClampedIndex(i) < list.size(); ++i) {
      const std::int32_t t = list[ClampedIndex(i)];
      if (t < 1) break;
      // The checked access throws for a beam outside the list and ends the copy in the handler
      // below; targets already written keep their new load.
      WilStaafBelTypN3D& target = perDirection.at(ClampedIndex(t - 1));
      target.Global = source.Global;
      // Copies the ten pairs only. The target keeps its own shear centre distance and its
      // Points[20].
      std::copy(source.Points.begin(), source.Points.begin() + 20, target.Points.begin());
      window_->ShowBeamRow(d, t);
    }
    if (repaint3D) repaint3D();
    ui_.Show(MessageKind::Warning, 4476, Text(4476));
    return true;
  } catch (...) {
    beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return false;
  }
}

}  // namespace quorv
