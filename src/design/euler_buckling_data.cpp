/*
 * Moves buckling data between the job's 2D buckling arrays and two text grids. FormCreate has to
 * run first: it sizes the arrays, takes the copies that CancelChanges restores and fills the grids
 * the other methods read. Press arms a drag by taking numbers from a row, and Drop writes them as
 * text into another. Drops and Equal on a number column change grid text alone; ReadGrid carries
 * that text into the job, called from Undo, Redo and AcceptBucklingData. Flags and the
 * out-of-plane switch skip the grids and change the job directly.
 */
#include "design/euler_buckling_data.h"

#include <algorithm>

#include "design/code_data_checks.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

std::string InertiaUnitSuffix(bool metric, int unitNo) {
  if (metric) return unitNo == 2 || unitNo == 4 ? " [mm4]" : " [m4]";
  switch (unitNo) {
    case 2: case 5: return " [ft4]";
    case 3: case 6: return " [yd4]";
    default: return " [in4]";
  }
}

namespace {

std::string Ratio(double v) {
  return FormatFixed(v, 6, 4);
}

// A cell that still shows `current` keeps it: reading the shown digits back
// would cut the value to them.
double ReadInertia(const std::string& text, double current) {
  return text == InertiaText(current) ? current : CellReal(text);
}

}  // namespace

EulerBucklingDataModel::EulerBucklingDataModel(Job& job, UserInterface& ui, bool designListEntries)
    : job_(job), ui_(ui), designList_(designListEntries), in_(3, 2, 1, 2), out_(3, 2, 1, 2) {
  // Column 2 of the in-plane grid gets no filter, because it stands for the by-program flags and
  // holds no typed number.
  in_.SetColumnFilter(1, RealNumberChars);
  out_.SetColumnFilter(1, RealNumberChars);
  out_.SetColumnFilter(2, RealNumberChars);
}

// Beams count from 1. For b = 0 the cast turns -1 into a huge index, so the size test gives false
// instead of a read outside the vector.
bool EulerBucklingDataModel::ByProgram(int b) const {
  const auto& f = job_.Buckling2D.BucklingRatioByProgram;
  return static_cast<std::size_t>(b - 1) < f.size() && f[static_cast<std::size_t>(b - 1)];
}

void EulerBucklingDataModel::FormCreate() {
  TKnikEnKip2D& k = job_.Buckling2D;
  beams_ = std::max(job_.BeamCount, 0);
  const auto n = static_cast<std::size_t>(beams_);
  // Arrays only grow: the job keeps a spare entry per beam array, and
  // entries beyond the count are no concern of this window.
  for (auto* v : {&k.BucklingRatioIn, &k.BucklingRatioOut, &k.InertiaOutOfPlane})
    if (v->size() < n) v->resize(n);
  if (k.BucklingRatioByProgram.size() < n) k.BucklingRatioByProgram.resize(n);
  // The copies come before the defaults: a mere open and Cancel must not
  // leave 0.5, the unconservative clamped-clamped ratio, on beams the user
  // never gave one.
  copies_ = {k.BucklingRatioIn, k.BucklingRatioOut, k.InertiaOutOfPlane, k.BucklingRatioByProgram,
             k.BucklingOutOfPlane};
  for (std::size_t i = 0; i < n; ++i) {
    // Only an exact zero is replaced in-plane, so a negative ratio stays; the out-of-plane test
    // also replaces negative values and NaN.
    if (k.BucklingRatioIn[i] == 0.0) k.BucklingRatioIn[i] = 0.5;
    if (!(k.BucklingRatioOut[i] > 0.0)) k.BucklingRatioOut[i] = 0.5;
  }
  for (InputGrid* g : {&in_, &out_}) {
    g->BeginFill();
    g->SetRowCount(beams_ + 2);
  }
  in_.SetCell(0, 0, Text(2292));
  in_.SetCell(1, 0, Text(3776));
  in_.SetCell(1, 1, Text(3777) + " [-]");
  in_.SetCell(2, 0, Text(3778));
  in_.SetCell(2, 1, Text(3779));
  out_.SetCell(0, 0, Text(2292));
  out_.SetCell(1, 0, Text(3776));
  out_.SetCell(1, 1, Text(3780) + " [-]");
  out_.SetCell(2, 0, Text(824));
  out_.SetCell(2, 1, Text(1268) + InertiaUnitSuffix(job_.UnitSystem.ISO_units, job_.UnitSystem.UnitNo));
  for (int b = 1; b <= beams_; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    in_.SetCell(0, b + 1, GridNumber(b, 3));
    in_.SetCell(1, b + 1, Ratio(k.BucklingRatioIn[i]));
    out_.SetCell(0, b + 1, GridNumber(b, 3));
    out_.SetCell(1, b + 1, Ratio(k.BucklingRatioOut[i]));
    out_.SetCell(2, b + 1, InertiaText(k.InertiaOutOfPlane[i]));
  }
  in_.EndFill();
  out_.EndFill();
  // Steps recorded against earlier cell contents would put old texts into the newly filled grids.
  for (UndoHistory& h : histories_) h.Clear();
  armed_ = {};
}

bool EulerBucklingDataModel::CheckBoxesDrawn() const { return job_.Is2D() && !designList_; }

bool EulerBucklingDataModel::Ticked(int row) const { return DataRow(row) && ByProgram(row - 1); }

bool EulerBucklingDataModel::OutOfPlaneOn() const { return job_.Buckling2D.BucklingOutOfPlane; }

bool EulerBucklingDataModel::Greyed(int g, int col, int row) const {
  if (!DataRow(row)) return false;
  // Grey does not lock the cell: CanSelect still admits an in-plane ratio that the program
  // calculates.
  if (g == InPlane) return col == 1 && ByProgram(row - 1);
  return col >= 1 && !OutOfPlaneOn();
}

bool EulerBucklingDataModel::CanSelect(int g, int, int) const {
  return g == InPlane || OutOfPlaneOn();
}

std::string EulerBucklingDataModel::HintAt(int g, int col, int row) const {
  std::string hint;
  if (g == InPlane) {
    if (col == 0 && DataRow(row) && !ByProgram(row - 1)) hint = Text(440);
    else if (col == 2 && DataRow(row)) hint = Text(4917);
    else hint = Text(3841);
  } else {
    hint = col == 0 && DataRow(row) && OutOfPlaneOn() ? Text(440) : Text(3842);
  }
  if (Armed(g)) hint += Text(4451);
  return hint;
}

void EulerBucklingDataModel::Press(int g, int col, int row) {
  TKnikEnKip2D& k = job_.Buckling2D;
  if (g == InPlane) {
    if (col == 2 && DataRow(row)) {
      const auto i = static_cast<std::size_t>(row - 2);
      k.BucklingRatioByProgram[i] = !k.BucklingRatioByProgram[i];
    }
    // Set anew on each in-plane press, so pressing anywhere but the number cell of a beam with its
    // own ratio cancels an earlier arming. The ratio is read at the press; later edits of the
    // source row do not change what is dropped.
    armed_[InPlane] = col == 0 && DataRow(row) && !ByProgram(row - 1);
    if (armed_[InPlane]) dragRatio_ = CellReal(in_.Cell(1, row));
    return;
  }
  armed_[OutOfPlane] = col == 0 && DataRow(row) && OutOfPlaneOn();
  if (armed_[OutOfPlane]) {
    dragRatio_ = CellReal(out_.Cell(1, row));
    dragInertia_ = CellReal(out_.Cell(2, row));
  }
}

bool EulerBucklingDataModel::Drop(int g, int row) {
  if (!Armed(g) || !DataRow(row)) return false;
  if (g == InPlane) {
    in_.SetCell(1, row, Ratio(dragRatio_));
  } else {
    out_.SetCell(1, row, Ratio(dragRatio_));
    out_.SetCell(2, row, InertiaText(dragInertia_));
  }
  // Each arming serves one drop; the next needs a new press.
  armed_[static_cast<std::size_t>(g)] = false;
  ui_.WarningBeepFor(MessageKind::Information);
  return true;
}

void EulerBucklingDataModel::SetOutOfPlane(bool on) {
  job_.Buckling2D.BucklingOutOfPlane = on;
  if (!on) armed_[OutOfPlane] = false;
}

void EulerBucklingDataModel::EditorOpened(int g, int col, int row) {
  // Header rows, beam numbers and the in-plane flag column stay out of the undo history.
  if (!DataRow(row) || col < 1 || (g == InPlane && col != 1)) return;
  History(g).EditorOpened(col, row, Grid(g).Cell(col, row));
}

void EulerBucklingDataModel::TextEdited(int g, int col, int row, const std::string& text) {
  if (!DataRow(row) || col < 1 || (g == InPlane && col != 1)) return;
  History(g).TextEdited(col, row, text);
}

void EulerBucklingDataModel::Equal(int g, int col) {
  if (beams_ < 1) return;
  if (g == InPlane && col == 2) {
    auto& f = job_.Buckling2D.BucklingRatioByProgram;
    const bool first = f[0];
    // Fills the whole vector, spare entries past the last beam included.
    std::fill(f.begin(), f.end(), first);
    return;
  }
  InputGrid& grid = Grid(g);
  const std::string text = grid.Cell(col, 2);
  grid.BeginFill();
  // With three beams the text of row 2 (beam 1) goes to rows 3 and 4.
  for (int b = 2; b <= beams_; ++b) grid.SetCell(col, b + 1, text);
  grid.EndFill();
}

void EulerBucklingDataModel::ReadGrid(int g) {
  TKnikEnKip2D& k = job_.Buckling2D;
  for (int b = 1; b <= beams_; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    if (g == InPlane) {
      k.BucklingRatioIn[i] = CellValueOr(in_.Cell(1, b + 1), k.BucklingRatioIn[i], 6, 4);
    } else {
      k.BucklingRatioOut[i] = CellValueOr(out_.Cell(1, b + 1), k.BucklingRatioOut[i], 6, 4);
      k.InertiaOutOfPlane[i] = ReadInertia(out_.Cell(2, b + 1), k.InertiaOutOfPlane[i]);
    }
  }
}

void EulerBucklingDataModel::Undo(int g) {
  History(g).Undo(Grid(g));
  // The whole grid is read, not just the restored cell, so other texts typed so far reach the job
  // too.
  ReadGrid(g);
}

void EulerBucklingDataModel::Redo(int g) {
  History(g).Redo(Grid(g));
  ReadGrid(g);
}

void EulerBucklingDataModel::RefreshOutOfPlaneInertia() {
  const auto& v = job_.Buckling2D.InertiaOutOfPlane;
  out_.BeginFill();
  for (int b = 1; b <= beams_; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    // The job's value replaces whatever was typed in this column; a beam without an entry shows
    // zero.
    out_.SetCell(2, b + 1, InertiaText(i < v.size() ? v[i] : 0.0));
  }
  out_.EndFill();
}

bool EulerBucklingDataModel::AcceptBucklingData() {
  // Both grids are read before the check, which gets only the job and not the grid texts. The
  // out-of-plane texts are read even while the switch is off. After a failed check the job keeps
  // the values read, and CancelChanges can still restore the old ones.
  ReadGrid(InPlane);
  ReadGrid(OutOfPlane);
  const bool failed = CheckEulerBucklingData(job_, ui_);
  ui_.WarningBeep();
  return !failed;
}

void EulerBucklingDataModel::CancelChanges() {
  TKnikEnKip2D& k = job_.Buckling2D;
  // The copies were taken after the arrays had grown, so they keep at least one entry per beam.
  // The grids are not refilled here and still show the edited texts.
  k.BucklingRatioIn = copies_.in;
  k.BucklingRatioOut = copies_.out;
  k.InertiaOutOfPlane = copies_.inertia;
  k.BucklingRatioByProgram = copies_.byProgram;
  k.BucklingOutOfPlane = copies_.outOfPlane;
}

}  // namespace quorv
