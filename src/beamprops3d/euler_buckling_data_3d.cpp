/*
 * Lets the user edit two buckling-length ratios per beam and a flag that hands the beam to the
 * program. FormCreate has to run first: it sets beams_, grows the job's arrays to that count,
 * keeps copies for CancelChanges and fills the grid. From then on the flags change directly in the
 * job, while typed ratios wait in the grid until StoreRatios or AcceptBucklingData reads them. A
 * flagged beam is passed over by both, so its ratios in the job stay as they were. Press and Drop
 * share armed_ and the two drag values to copy one beam's ratios to another.
 */
#include "beamprops3d/euler_buckling_data_3d.h"

#include <algorithm>

#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The job gets its ratios back from these cell texts, so the form chosen here also decides how
// many decimals survive opening and OK.
std::string Ratio(double v) { return FormatFixed(v, 6, 4); }
// Beam 1 is slot 0. Beam 0 would wrap to the largest std::size_t, which the size test in ByProgram
// turns into "not flagged".
std::size_t BeamSlot(int b) { return static_cast<std::size_t>(b - 1); }

}  // namespace

EulerBucklingData3DModel::EulerBucklingData3DModel(Job& job, UserInterface& ui)
    : job_(job), ui_(ui), grid_(4, 2, 1, 2) {
  // Any text is taken as typed: OK reads what is no number as 0.
  static const std::string printable = [] {
    std::string s;
    // Space to tilde is the printable ASCII range, 95 characters. The loop ends with c at 127,
    // which still fits a signed char.
    for (char c = ' '; c <= '~'; ++c) s.push_back(c);
    return s;
  }();
  grid_.SetColumnFilter(1, printable);
  grid_.SetColumnFilter(2, printable);
  grid_.SetUndoHistory(UndoHistory(false));
  grid_.onSelectCell = [this](int col, int row) { return CanSelect(col, row); };
}

// A beam without an entry in the flag array counts as not flagged.
bool EulerBucklingData3DModel::ByProgram(int b) const {
  const auto& f = job_.Buckling2D.BucklingRatioByProgram;
  return BeamSlot(b) < f.size() && f[BeamSlot(b)];
}

void EulerBucklingData3DModel::FormCreate() {
  TKnikEnKip2D& k = job_.Buckling2D;
  beams_ = std::max(job_.BeamCount, 0);
  const auto n = static_cast<std::size_t>(beams_);
  // Arrays only grow: entries beyond the count are no concern of this window.
  for (auto* v : {&k.BucklingRatioIn, &k.BucklingRatioOut})
    if (v->size() < n) v->resize(n);
  // The growth comes before the copies, so Cancel puts back arrays that still cover beams_, with 0
  // and false for beams that had no entry.
  if (k.BucklingRatioByProgram.size() < n) k.BucklingRatioByProgram.resize(n);
  // The copies come before the defaults: a mere open and Cancel must not
  // leave 0.5, the unconservative clamped-clamped ratio, on beams the user
  // never gave one.
  copies_ = {k.BucklingRatioIn, k.BucklingRatioOut, k.BucklingRatioByProgram, k.BucklingOutOfPlane};
  grid_.BeginFill();
  // Two header rows stand above the beams: three beams need five rows, and beam 3 sits in row 4.
  grid_.SetRowCount(beams_ + 2);
  grid_.SetCell(0, 0, Text(2292));
  grid_.SetCell(0, 1, " [-]");
  grid_.SetCell(1, 0, Text(3776));
  grid_.SetCell(1, 1, Text(3843));
  grid_.SetCell(2, 0, Text(3776));
  grid_.SetCell(2, 1, Text(3844));
  grid_.SetCell(3, 0, Text(3778));
  grid_.SetCell(3, 1, Text(3779));
  for (int b = 1; b <= beams_; ++b) {
    // These are references, so a default of 0.5 goes into the job at once and not just into the
    // grid. That is why the copies had to be taken earlier.
    double& y = k.BucklingRatioIn[BeamSlot(b)];
    double& z = k.BucklingRatioOut[BeamSlot(b)];
    // A negative Y ratio stays, so that OK tells the user about it.
    if (y == 0.0) y = 0.5;
    // Written as a negated comparison so that zero, negative values and NaN all become 0.5.
    if (!(z > 0.0)) z = 0.5;
    grid_.SetCell(0, b + 1, FormatInt(b, 3));
    grid_.SetCell(1, b + 1, Ratio(y));
    grid_.SetCell(2, b + 1, Ratio(z));
  }
  grid_.EndFill();
  // Without this an undo could step back past the filling to the empty grid.
  grid_.Undo().Clear();
  armed_ = false;
}

// The ratio cells of a flagged beam cannot be entered. Header rows fall outside DataRow, which
// keeps ByProgram from being asked about them.
bool EulerBucklingData3DModel::CanSelect(int col, int row) const {
  if (col == 1 || col == 2) return !DataRow(row) || !ByProgram(row - 1);
  return true;
}

std::string EulerBucklingData3DModel::HintAt(int col, int row) const {
  std::string hint;
  if (col == 0 && DataRow(row) && !ByProgram(row - 1)) hint = Text(440);
  else if (col == 3 && DataRow(row)) hint = Text(4917);
  else hint = Text(3841);
  if (armed_) hint += Text(4451);
  return hint;
}

void EulerBucklingData3DModel::Press(int col, int row) {
  if (col == 3 && DataRow(row)) {
    auto& f = job_.Buckling2D.BucklingRatioByProgram;
    f[BeamSlot(row - 1)] = !f[BeamSlot(row - 1)];
  }
  // A press outside column 0 disarms a pending drag, and so does one on a flagged beam.
  armed_ = col == 0 && DataRow(row) && !ByProgram(row - 1);
  if (armed_) {
    // The numbers are taken at the press, so the drop gives what the source row held then.
    dragY_ = CellReal(grid_.Cell(1, row));
    dragZ_ = CellReal(grid_.Cell(2, row));
  }
}

bool EulerBucklingData3DModel::AcceptsDrop(int col, int row) const {
  return col == 0 && DataRow(row) && !ByProgram(row - 1);
}

bool EulerBucklingData3DModel::Drop(int row) {
  // A refused drop leaves the drag armed, so another row can still be tried. An accepted one
  // changes the grid; the job follows on OK, undo or redo.
  if (!armed_ || !AcceptsDrop(0, row)) return false;
  grid_.BeginFill();
  grid_.SetCell(1, row, Ratio(dragY_));
  grid_.SetCell(2, row, Ratio(dragZ_));
  grid_.EndFill();
  armed_ = false;
  if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
  return true;
}

void EulerBucklingData3DModel::Equal(int col) {
  // Beam 1 is the source for all three columns, so without beams there is nothing to read.
  if (beams_ < 1) return;
  if (col == 3) {
    // Beam 1's flag, on or off, goes to every beam.
    auto& f = job_.Buckling2D.BucklingRatioByProgram;
    // f[0] of a vector<bool> is a proxy into the range being filled; the cast makes it a plain
    // value first.
    std::fill(f.begin(), f.begin() + beams_, static_cast<bool>(f[0]));
    return;
  }
  if (col != 1 && col != 2) return;
  // The text is copied unconverted, also to flagged beams, whose cells are skipped when the ratios
  // are stored.
  const std::string text = grid_.Cell(col, 2);
  grid_.BeginFill();
  for (int b = 2; b <= beams_; ++b) grid_.SetCell(col, b + 1, text);
  grid_.EndFill();
}

void EulerBucklingData3DModel::StoreRatios() {
  TKnikEnKip2D& k = job_.Buckling2D;
  for (int b = 1; b <= beams_; ++b) {
    if (ByProgram(b)) continue;
    k.BucklingRatioIn[BeamSlot(b)] = CellReal(grid_.Cell(1, b + 1));
    k.BucklingRatioOut[BeamSlot(b)] = CellReal(grid_.Cell(2, b + 1));
  }
}

void EulerBucklingData3DModel::Undo() {
  grid_.Undo().Undo(grid_);
  // The undo changes the grid alone, so the job is brought level here. Nothing is checked at this
  // point; the test for values above 0 waits for OK.
  StoreRatios();
}

void EulerBucklingData3DModel::Redo() {
  grid_.Undo().Redo(grid_);
  StoreRatios();
}

bool EulerBucklingData3DModel::AcceptBucklingData() {
  TKnikEnKip2D& k = job_.Buckling2D;
  const auto fail = [this](int b, int textNo) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Error, 3845, Text(3845) + FormatInt(b) + Text(textNo));
    return false;
  };
  // Stops at the first bad beam. Earlier beams and the refused value itself are already in the job
  // then, and Cancel takes them back. Text that is no number reads as 0: "abc" for beam 4's Y
  // ratio ends in fail(4, 3846).
  for (int b = 1; b <= beams_; ++b) {
    if (ByProgram(b)) continue;
    double& y = k.BucklingRatioIn[BeamSlot(b)];
    y = CellReal(grid_.Cell(1, b + 1));
    if (!(y > 0.0)) return fail(b, 3846);
    double& z = k.BucklingRatioOut[BeamSlot(b)];
    z = CellReal(grid_.Cell(2, b + 1));
    if (!(z > 0.0)) return fail(b, 3847);
  }
  return true;
}

void EulerBucklingData3DModel::CancelChanges() {
  TKnikEnKip2D& k = job_.Buckling2D;
  k.BucklingRatioIn = copies_.in;
  k.BucklingRatioOut = copies_.out;
  k.BucklingRatioByProgram = copies_.byProgram;
  k.BucklingOutOfPlane = copies_.outOfPlane;
}

}  // namespace quorv
