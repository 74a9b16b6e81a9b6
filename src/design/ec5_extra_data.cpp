/*
 * Runs four input grids for the timber data of a job: tick columns for material kind, service
 * class and load duration, and a buckling grid that mixes numbers and ticks. FormCreate sizes the
 * job arrays, copies them, puts in defaults and fills the grids, so it has to come before the
 * other calls. Ticks go into the job at once, while typed numbers stay in the cells until
 * ReadGrids moves them over, which Undo, Redo and AcceptTimberData ask for. CancelChanges puts the
 * copies back. The buckling grid has one column layout for 2D and another for 3D, chosen at
 * construction.
 */
#include "design/ec5_extra_data.h"

#include <algorithm>

#include "design/code_data_checks.h"
#include "design/euler_buckling_data.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The 6 and 4 here, and the 6 and 3 in Lateral, come back as arguments to CellValueOr in
// ReadGrids; change both places together.
std::string RatioCell(double v) {
  return FormatFixed(v, 6, 4);
}
std::string Lateral(double v) { return FormatFixed(v, 6, 3); }
std::string InertiaCell(double v) {
  return FormatFloat(v, FloatFmtE4);
}
// A zero factor shows as an empty cell, so a beam without a factor of its own does not display
// 0.000.
std::string Factor(double v) { return v == 0.0 ? std::string() : FormatFixed(v, 8, 3); }

// The cell holds a shortened form of the stored number. When its text still equals what the stored
// value would print, the stored value is returned, so opening and accepting the window does not
// round an inertia nobody edited.
double ReadInertiaCell(const std::string& text, double current) {
  return text == InertiaCell(current) ? current : CellReal(text);
}

// Only lengthens: a vector already longer than n keeps its tail. New entries are
// value-initialised, so flags start false and numbers 0.0, which is what the defaults in
// FormCreate test for.
template <class T>
void GrowTo(std::vector<T>& v, int n) {
  if (v.size() < static_cast<std::size_t>(n)) v.resize(static_cast<std::size_t>(n));
}

template <std::size_t N>
bool Any(const std::array<bool, N>& a) {
  return std::find(a.begin(), a.end(), true) != a.end();
}

// The 2D buckling columns; 3D uses its own five and keeps the lateral ratio
// in a hidden sixth.
constexpr int C2In = 1, C2ByProgram = 2, C2Out = 3, C2Inertia = 4, C2Rect = 5, C2Hard = 6,
              C2Torsion = 7, C2Lateral = 8;
// C2In and C3In are both 1, and Click, Drop, CanSelect and ReadGrids rely on that by using a plain
// 1 for the in-plane ratio. The other columns differ: by-program is 2 in 2D and 3 in 3D, so these
// need the threeD_ choice.
constexpr int C3In = 1, C3Out = 2, C3ByProgram = 3, C3Hard = 4, C3Lateral = 5;

}  // namespace

// The column count of buckling_ depends on threeD_, so threeD_ has to be declared before buckling_
// in the class: members are initialised in declaration order, not in the order of this list.
// grids_ holds the addresses of the four grid members.
Eurocode5ExtraDataModel::Eurocode5ExtraDataModel(Job& job, UserInterface& ui)
    : job_(job),
      ui_(ui),
      threeD_(job.Is3D()),
      material_(11, 2, 1, 2),
      service_(4, 2, 1, 2),
      duration_(6, 1, 1, 1),
      buckling_(threeD_ ? 6 : 9, 2, 1, 2),
      grids_{&material_, &service_, &duration_, &buckling_} {
  material_.SetColumnFilter(UserFactorColumn, RealNumberChars);
  // Only columns that take typed numbers get the filter. Tick columns hold no text, and the
  // lateral column of 3D is hidden.
  for (int c : threeD_ ? std::vector<int>{C3In, C3Out} : std::vector<int>{C2In, C2Out, C2Inertia, C2Torsion, C2Lateral})
    buckling_.SetColumnFilter(c, RealNumberChars);
}

// The duration grid has one header row, so case c sits in row c. The other grids have two, so beam
// b sits in row b + 1: with 5 beams the data rows are 2 to 6. Other methods use this as the bounds
// test before they index the job arrays.
bool Eurocode5ExtraDataModel::DataRow(int g, int row) const {
  if (g == LoadDuration) return row >= 1 && row <= std::max(job_.BaseCaseCount, 0);
  return row >= 2 && row <= beams_ + 1;
}

// Takes a beam number counted from 1, so callers pass row - 1. A number outside the array gives
// false instead of an invalid read.
bool Eurocode5ExtraDataModel::ByProgram(int b) const {
  const auto& f = job_.Buckling2D.BucklingRatioByProgram;
  return b >= 1 && static_cast<std::size_t>(b - 1) < f.size() && f[static_cast<std::size_t>(b - 1)];
}

void Eurocode5ExtraDataModel::FormCreate() {
  TStEig& p = job_.BeamProps;
  TKnikEnKip2D& k = job_.Buckling2D;
  // The earthquake case, when switched on, counts as one more case after the base cases. With 3
  // base cases cases_ becomes 4, but the duration grid shows rows 1 to 3 only; the last entry gets
  // its class from the default below or from Equal.
  beams_ = std::max(job_.BeamCount, 0);
  cases_ = std::max(job_.BaseCaseCount, 0) + (job_.Earthquake.SwitchedOn ? 1 : 0);
  // Arrays only grow here: an entry beyond the counts is no concern of this
  // window, and dropping it would lose data the job files carry.
  GrowTo(p.TimberMaterialKind, beams_);
  GrowTo(p.TimberMaterialFactor, beams_);
  GrowTo(p.TimberServiceClass, beams_);
  GrowTo(p.LoadDurationClass, cases_);
  for (auto* v : {&k.BucklingRatioIn, &k.BucklingRatioOut, &k.InertiaOutOfPlane,
                  &k.TimberTorsionInertia, &k.LateralBucklingRatio})
    GrowTo(*v, beams_);
  for (auto* v : {&k.BucklingRatioByProgram, &k.TimberRectangularSection, &k.TimberHardwood})
    GrowTo(*v, beams_);
  // The copies come before the defaults, so that Cancel gives back a job in
  // which the user chose nothing and the check still asks.
  copies_ = {p.TimberMaterialKind, p.TimberMaterialFactor, p.TimberServiceClass,
             p.LoadDurationClass, k.TimberRectangularSection, k.TimberHardwood,
             k.BucklingRatioByProgram, k.BucklingRatioIn, k.BucklingRatioOut,
             k.InertiaOutOfPlane, k.TimberTorsionInertia, k.LateralBucklingRatio,
             k.BucklingOutOfPlane};
  for (int b = 0; b < beams_; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (!Any(p.TimberMaterialKind[i])) p.TimberMaterialKind[i][0] = true;
    if (!Any(p.TimberServiceClass[i])) p.TimberServiceClass[i][0] = true;
    // Written as a negated comparison so that zero, negative values and NaN all become 0.5. The
    // lateral ratio below is replaced only when it is exactly 0.
    if (!(k.BucklingRatioIn[i] > 0.0)) k.BucklingRatioIn[i] = 0.5;
    if (k.LateralBucklingRatio[i] == 0.0) k.LateralBucklingRatio[i] = 1.0;
  }
  // Runs to cases_ and not to the rows shown, so the earthquake case also has a class although no
  // row displays it.
  for (int c = 0; c < cases_; ++c)
    if (!Any(p.LoadDurationClass[static_cast<std::size_t>(c)]))
      p.LoadDurationClass[static_cast<std::size_t>(c)][0] = true;

  // Headers and rows.
  const int shownCases = std::max(job_.BaseCaseCount, 0);
  material_.BeginFill();
  service_.BeginFill();
  duration_.BeginFill();
  // Two header rows plus one row for each beam.
  material_.SetRowCount(beams_ + 2);
  service_.SetRowCount(beams_ + 2);
  duration_.SetRowCount(shownCases + 1);
  material_.SetCell(0, 0, Text(2292));
  // The nine headers in pairs: the three fibreboards share their top line.
  static constexpr std::array<std::array<int, 2>, 9> heads{{{3896, 3897}, {3898, 3899}, {3900, 3901},
                                                            {3902, 0}, {3903, 3904}, {3905, 3906},
                                                            {3907, 3908}, {3907, 3909}, {3907, 3910}}};
  // Column c takes pair c - 1. A 0 in second place means a one-line header, as in column 4, and
  // the lower cell is then cleared.
  for (int c = 1; c <= 9; ++c) {
    material_.SetCell(c, 0, Text(heads[static_cast<std::size_t>(c - 1)][0]));
    const int low = heads[static_cast<std::size_t>(c - 1)][1];
    material_.SetCell(c, 1, low != 0 ? Text(low) : std::string());
  }
  material_.SetCell(10, 0, Text(3911));
  material_.SetCell(10, 1, Text(2660));
  service_.SetCell(0, 0, Text(2292));
  service_.SetCell(1, 0, Text(3912));
  for (int c = 1; c <= 3; ++c) service_.SetCell(c, 1, GridNumber(c, 3));
  duration_.SetCell(0, 0, Text(3913));
  for (int c = 1; c <= 4; ++c) duration_.SetCell(c, 0, Text(3913 + c));
  duration_.SetCell(5, 0, Text(2678));
  for (int b = 1; b <= beams_; ++b) {
    material_.SetCell(0, b + 1, GridNumber(b, 3));
    material_.SetCell(UserFactorColumn, b + 1,
                      Factor(p.TimberMaterialFactor[static_cast<std::size_t>(b - 1)]));
    service_.SetCell(0, b + 1, GridNumber(b, 3));
  }
  for (int c = 1; c <= shownCases; ++c) duration_.SetCell(0, c, GridNumber(c, 3));
  material_.EndFill();
  service_.EndFill();
  duration_.EndFill();
  FillBuckling();
  // The recorded edits belong to the cells as they were before this fill, so they are dropped once
  // the new contents are in place.
  history_.Clear();
  armed_ = false;
}

// Writes headers, numbers and beam numbers only. The tick columns get no cell text in the data
// rows, because their state is asked from the job through Ticked. The unit suffix is worked out
// here, so the headers follow the unit system set at the time of the fill.
void Eurocode5ExtraDataModel::FillBuckling() {
  TKnikEnKip2D& k = job_.Buckling2D;
  const std::string unit = InertiaUnitSuffix(job_.UnitSystem.ISO_units, job_.UnitSystem.UnitNo);
  InputGrid& g = buckling_;
  g.BeginFill();
  g.SetRowCount(beams_ + 2);
  g.SetCell(0, 0, Text(2292));
  if (threeD_) {
    g.SetCell(C3In, 0, Text(3776));
    g.SetCell(C3In, 1, Text(3781));
    g.SetCell(C3Out, 0, Text(3776));
    g.SetCell(C3Out, 1, Text(3782));
    g.SetCell(C3ByProgram, 0, Text(3778));
    g.SetCell(C3ByProgram, 1, Text(3779));
    g.SetCell(C3Hard, 0, Text(9671));
    g.SetCell(C3Lateral, 0, Text(9672));
    g.SetCell(C3Lateral, 1, Text(9673));
  } else {
    g.SetCell(C2In, 0, Text(3776));
    g.SetCell(C2In, 1, Text(3777) + " [-]");
    g.SetCell(C2ByProgram, 0, Text(3778));
    g.SetCell(C2ByProgram, 1, Text(3779));
    g.SetCell(C2Out, 0, Text(3776));
    g.SetCell(C2Out, 1, Text(3780) + " [-]");
    g.SetCell(C2Inertia, 0, Text(824));
    g.SetCell(C2Inertia, 1, Text(1268) + unit);
    g.SetCell(C2Rect, 0, Text(3751));
    g.SetCell(C2Rect, 1, Text(9670));
    g.SetCell(C2Hard, 0, Text(9671));
    g.SetCell(C2Torsion, 0, Text(1269));
    g.SetCell(C2Torsion, 1, Text(1270) + unit);
    g.SetCell(C2Lateral, 0, Text(9672));
    g.SetCell(C2Lateral, 1, Text(9673));
  }
  for (int b = 1; b <= beams_; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    const int r = b + 1;
    g.SetCell(0, r, GridNumber(b, 3));
    if (threeD_) {
      g.SetCell(C3In, r, RatioCell(k.BucklingRatioIn[i]));
      g.SetCell(C3Out, r, RatioCell(k.BucklingRatioOut[i]));
      g.SetCell(C3Lateral, r, Lateral(k.LateralBucklingRatio[i]));
    } else {
      g.SetCell(C2In, r, RatioCell(k.BucklingRatioIn[i]));
      g.SetCell(C2Out, r, RatioCell(k.BucklingRatioOut[i]));
      g.SetCell(C2Inertia, r, InertiaCell(k.InertiaOutOfPlane[i]));
      g.SetCell(C2Torsion, r, InertiaCell(k.TimberTorsionInertia[i]));
      g.SetCell(C2Lateral, r, Lateral(k.LateralBucklingRatio[i]));
    }
  }
  g.EndFill();
}

// ---- Display -----------------------------------------------------------------------------

bool Eurocode5ExtraDataModel::BucklingPanelVisible() const { return job_.BucklingCheckEC5; }

// The switch counts in 2D only. In 3D this is false whatever the job holds, so callers test
// threeD_ separately where the out-of-plane column must stay usable.
bool Eurocode5ExtraDataModel::OutOfPlaneOn() const {
  return !threeD_ && job_.Buckling2D.BucklingOutOfPlane;
}

// The default branch is the buckling grid. The user factor in material column 10 is typed text, so
// the range stops at 9; 3D has no column for the rectangular section.
bool Eurocode5ExtraDataModel::IsCheckCell(int g, int col, int row) const {
  if (!DataRow(g, row)) return false;
  switch (g) {
    case Material: return col >= 1 && col <= 9;
    case ServiceClass: return col >= 1 && col <= 3;
    case LoadDuration: return col >= 1 && col <= 5;
    default:
      return threeD_ ? (col == C3ByProgram || col == C3Hard)
                     : (col == C2ByProgram || col == C2Rect || col == C2Hard);
  }
}

bool Eurocode5ExtraDataModel::Ticked(int g, int col, int row) const {
  // This test also bounds both indices below: it admits data rows and existing tick columns only,
  // so i and c fall inside the job arrays that FormCreate has grown.
  if (!IsCheckCell(g, col, row)) return false;
  const TStEig& p = job_.BeamProps;
  const TKnikEnKip2D& k = job_.Buckling2D;
  const auto i = static_cast<std::size_t>(ItemOf(g, row) - 1);
  const auto c = static_cast<std::size_t>(col - 1);
  switch (g) {
    case Material: return p.TimberMaterialKind[i][c];
    case ServiceClass: return p.TimberServiceClass[i][c];
    case LoadDuration: return p.LoadDurationClass[i][c];
    default:
      if (col == (threeD_ ? C3ByProgram : C2ByProgram)) return k.BucklingRatioByProgram[i];
      if (col == (threeD_ ? C3Hard : C2Hard)) return k.TimberHardwood[i];
      return k.TimberRectangularSection[i];
  }
}

// These cells also satisfy Greyed, since both columns lie beyond C2Out and the out-of-plane switch
// is off.
bool Eurocode5ExtraDataModel::WarmBackground(int col, int row) const {
  return !threeD_ && (col == C2Rect || col == C2Hard) && DataRow(Buckling, row) && !OutOfPlaneOn();
}

// A ratio that the program determines is greyed. In 3D that flag covers both ratio columns, in 2D
// the in-plane one alone, because the out-of-plane column there follows the switch instead.
bool Eurocode5ExtraDataModel::Greyed(int col, int row) const {
  if (threeD_) return DataRow(Buckling, row) && (col == C3In || col == C3Out) && ByProgram(row - 1);
  if (col >= C2Out && !OutOfPlaneOn()) return true;  // headers included
  return col == C2In && DataRow(Buckling, row) && ByProgram(row - 1);
}

bool Eurocode5ExtraDataModel::CanSelect(int g, int col, int row) const {
  if (g != Buckling || !DataRow(Buckling, row)) return true;
  if (col == 1 || (threeD_ && col == C3Out)) return !ByProgram(row - 1);
  if (!threeD_ && col >= 2) return OutOfPlaneOn();
  return true;
}

// In 2D the in-plane ratio and its by-program tick can be copied at any time; the columns from
// C2Out on belong to the out-of-plane check and need its switch.
bool Eurocode5ExtraDataModel::BucklingEqualEnabled(int col) const {
  return threeD_ || col < C2Out || OutOfPlaneOn();
}

std::string Eurocode5ExtraDataModel::HintAt(int g, int col, int row) const {
  if (g == Material) {
    if (!DataRow(g, row)) return {};
    if (col >= 1 && col <= 9) {
      static constexpr std::array<const char*, 9> factors{"1.3", "1.25", "1.2", "1.2", "1.2",
                                                          "1.3", "1.3", "1.3", "1.3"};
      return Text(3929) + factors[static_cast<std::size_t>(col - 1)];
    }
    return col == UserFactorColumn ? Text(3930) : std::string();
  }
  if (g == ServiceClass) return DataRow(g, row) && col >= 1 ? Text(3933) : std::string();
  if (g == LoadDuration) return DataRow(g, row) && col >= 1 ? Text(3934) : std::string();
  std::string hint;
  if (col == 0 && DataRow(g, row) && OutOfPlaneOn())
    hint = Text(440);
  else if (col == (threeD_ ? C3ByProgram : C2ByProgram) && DataRow(g, row))
    hint = Text(4917);
  else
    hint = Text(3815);
  // Added while a row's ratios are picked up and wait for Drop.
  if (armed_) hint += Text(4451);
  return hint;
}

// ---- Events ---------------------------------------------------------------------------------

// Whether kind column `kindColumn` (1..9) may go with service class column
// `serviceColumn` (1..3): the boards from OSB on do not stand class 3, the
// medium fibreboards and MDF not class 2.
bool Eurocode5ExtraDataModel::Allowed(int kindColumn, int serviceColumn) const {
  // A choice not yet made arrives as column 0 from SetColumn and passes both tests, so it blocks
  // nothing. For example, kind 6 is accepted with class 2 and refused with class 3, while kind 8
  // is refused with both.
  if (serviceColumn == 3 && kindColumn >= 5) return false;
  if (serviceColumn == 2 && kindColumn >= 8) return false;
  return true;
}

namespace {

template <std::size_t N>
int SetColumn(const std::array<bool, N>& a) {
  // Returns the first ticked column counted from 1, or 0 when none is ticked.
  for (std::size_t i = 0; i < N; ++i)
    if (a[i]) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// Pressing a beam number in column 0 picks up that row's two ratios for a later Drop. They are
// read from the cells, so edits not yet stored in the job are carried along. A press on another
// buckling column, or on a header of column 0, lets go of them.
void Eurocode5ExtraDataModel::Click(int g, int col, int row) {
  if (g == Buckling && col == 0) {
    armed_ = DataRow(g, row);
    if (armed_) {
      dragged_[0] = CellReal(buckling_.Cell(1, row));
      dragged_[1] = CellReal(buckling_.Cell(threeD_ ? C3Out : C2Out, row));
    }
    return;
  }
  if (g == Buckling) armed_ = false;
  if (!IsCheckCell(g, col, row)) return;
  Toggle(g, col, row);
}

void Eurocode5ExtraDataModel::Toggle(int g, int col, int row) {
  TStEig& p = job_.BeamProps;
  TKnikEnKip2D& k = job_.Buckling2D;
  const auto i = static_cast<std::size_t>(ItemOf(g, row) - 1);
  const auto c = static_cast<std::size_t>(col - 1);
  // Ticking clears the other flags of the row, so at most one stays on. Clicking a ticked cell
  // again only clears it, which leaves the row without a choice.
  auto flip = [c](auto& flags) {
    flags[c] = !flags[c];
    if (flags[c])
      for (std::size_t o = 0; o < flags.size(); ++o)
        if (o != c) flags[o] = false;
  };
  if (g == Material) {
    // Kept because flip also clears the earlier choice. If beam 1 has class 3 and kind 2 and the
    // user clicks kind 5, the click is refused and kind 2 comes back with the message.
    const auto before = p.TimberMaterialKind[i];
    flip(p.TimberMaterialKind[i]);
    if (p.TimberMaterialKind[i][c] && !Allowed(col, SetColumn(p.TimberServiceClass[i]))) {
      p.TimberMaterialKind[i] = before;
      p.TimberMaterialKind[i][c] = false;
      ui_.Show(MessageKind::Error, 3931, Text(3931));
    }
  } else if (g == ServiceClass) {
    const auto before = p.TimberServiceClass[i];
    flip(p.TimberServiceClass[i]);
    if (p.TimberServiceClass[i][c] && !Allowed(SetColumn(p.TimberMaterialKind[i]), col)) {
      p.TimberServiceClass[i] = before;
      p.TimberServiceClass[i][c] = false;
      ui_.Show(MessageKind::Error, 3932, Text(3932));
    }
  } else if (g == LoadDuration) {
    flip(p.LoadDurationClass[i]);
  } else if (col == (threeD_ ? C3ByProgram : C2ByProgram)) {
    k.BucklingRatioByProgram[i] = !k.BucklingRatioByProgram[i];
  } else if (threeD_ ? col == C3Hard : (col == C2Hard && OutOfPlaneOn())) {
    k.TimberHardwood[i] = !k.TimberHardwood[i];
  } else if (!threeD_ && col == C2Rect && OutOfPlaneOn()) {
    k.TimberRectangularSection[i] = !k.TimberRectangularSection[i];
  }
}

// Writes the picked-up ratios into the cells of the target row; the job receives them at the next
// ReadGrids. In 2D the second ratio is left out while its column is switched off. A drop outside
// the data rows returns false and keeps the ratios armed.
bool Eurocode5ExtraDataModel::Drop(int row) {
  if (!armed_ || !DataRow(Buckling, row)) return false;
  buckling_.SetCell(1, row, RatioCell(dragged_[0]));
  if (threeD_)
    buckling_.SetCell(C3Out, row, RatioCell(dragged_[1]));
  else if (OutOfPlaneOn())
    buckling_.SetCell(C2Out, row, RatioCell(dragged_[1]));
  armed_ = false;
  ui_.WarningBeepFor(MessageKind::Information);
  return true;
}

// Changes the job directly, without waiting for acceptance; CancelChanges restores the old setting
// from the copies.
void Eurocode5ExtraDataModel::SetOutOfPlane(bool on) {
  if (threeD_) return;
  job_.Buckling2D.BucklingOutOfPlane = on;
}

// The typed number columns of the buckling grid. Edits elsewhere, such as ticks or the user
// factor, are not passed to the history.
bool Eurocode5ExtraDataModel::Recorded(int col) const {
  if (threeD_) return col == C3In || col == C3Out;
  return col == C2In || col == C2Out || col == C2Inertia || col == C2Torsion || col == C2Lateral;
}

// Hands over the cell text as it stands before typing begins; TextEdited then supplies the new
// text for the same cell.
void Eurocode5ExtraDataModel::EditorOpened(int g, int col, int row) {
  if (g != Buckling || !DataRow(g, row) || !Recorded(col)) return;
  history_.EditorOpened(col, row, buckling_.Cell(col, row));
}

void Eurocode5ExtraDataModel::TextEdited(int g, int col, int row, const std::string& text) {
  if (g != Buckling || !DataRow(g, row) || !Recorded(col)) return;
  history_.TextEdited(col, row, text);
}

// Copies the first row's entry of one column to the rows below. Ticks and the user factor go
// straight into the job, whereas buckling numbers are copied from cell to cell and wait for
// ReadGrids.
void Eurocode5ExtraDataModel::Equal(int g, int col) {
  TStEig& p = job_.BeamProps;
  TKnikEnKip2D& k = job_.Buckling2D;
  if (g == LoadDuration) {
    // Entry 0 is read next, so there has to be at least one case.
    if (cases_ < 1 || col < 1 || col > 5) return;
    const auto c = static_cast<std::size_t>(col - 1);
    const bool first = p.LoadDurationClass[0][c];
    for (int n = 2; n <= cases_; ++n) {  // the earthquake case too
      auto& f = p.LoadDurationClass[static_cast<std::size_t>(n - 1)];
      // If the first case has this column unticked, only this flag is cleared and a different
      // class chosen for case n survives. If it is ticked, the other flags of case n are cleared
      // as well.
      f[c] = first;
      if (first)
        for (std::size_t o = 0; o < f.size(); ++o)
          if (o != c) f[o] = false;
    }
    return;
  }
  if (beams_ < 1) return;
  if (g == Material && col == UserFactorColumn) {
    // The text is taken from the cell, not the job, so a factor just typed in the first row is
    // used. The loop starts at beam 1 to store it there too.
    const std::string text = material_.Cell(col, 2);
    const double value = CellReal(text);
    material_.BeginFill();
    for (int b = 1; b <= beams_; ++b) {
      p.TimberMaterialFactor[static_cast<std::size_t>(b - 1)] = value;
      material_.SetCell(col, b + 1, text);
    }
    material_.EndFill();
    return;
  }
  if (g == Material || g == ServiceClass) {
    // The copy keeps the rule of a click: a row whose class (or kind) does
    // not allow the copied choice keeps its own, and one message says so.
    const auto c = static_cast<std::size_t>(col - 1);
    bool left = false;
    for (int b = 2; b <= beams_; ++b) {
      const auto i = static_cast<std::size_t>(b - 1);
      // Only a ticked first row can be refused; copying an unticked one just clears that flag.
      // With kind 8 in row 1 and beam 3 in class 2, beam 3 keeps its own kind, the remaining beams
      // are still handled, and left brings up the message after the loop.
      auto copy = [&](auto& flags, bool first, bool allowed) {
        if (first && !allowed) {
          left = true;
          return;
        }
        flags[c] = first;
        if (first)
          for (std::size_t o = 0; o < flags.size(); ++o)
            if (o != c) flags[o] = false;
      };
      if (g == Material)
        copy(p.TimberMaterialKind[i], p.TimberMaterialKind[0][c],
             Allowed(col, SetColumn(p.TimberServiceClass[i])));
      else
        copy(p.TimberServiceClass[i], p.TimberServiceClass[0][c],
             Allowed(SetColumn(p.TimberMaterialKind[i]), col));
    }
    if (left) {
      const int textNo = g == Material ? 3931 : 3932;
      ui_.Show(MessageKind::Error, textNo, Text(textNo));
    }
    return;
  }
  // Buckling grid.
  if (!BucklingEqualEnabled(col)) return;
  std::vector<bool>* flags = nullptr;
  if (col == (threeD_ ? C3ByProgram : C2ByProgram)) flags = &k.BucklingRatioByProgram;
  else if (col == (threeD_ ? C3Hard : C2Hard)) flags = &k.TimberHardwood;
  else if (!threeD_ && col == C2Rect) flags = &k.TimberRectangularSection;
  if (flags != nullptr) {
    // Reading entry 0 is valid because beams_ is at least 1 here and FormCreate has grown these
    // vectors to beams_.
    const bool first = (*flags)[0];
    for (int b = 2; b <= beams_; ++b) (*flags)[static_cast<std::size_t>(b - 1)] = first;
    return;
  }
  const std::string text = buckling_.Cell(col, 2);
  auto prismatic = [this](int b) {
    const auto& f = job_.BeamProps.Prismatic;
    return static_cast<std::size_t>(b) < f.size() && f[static_cast<std::size_t>(b)];
  };
  buckling_.BeginFill();
  for (int b = 2; b <= beams_; ++b) {
    // A tapered beam's in-plane ratio is its own.
    if (!threeD_ && col == C2In && !prismatic(b)) continue;
    buckling_.SetCell(col, b + 1, text);
  }
  buckling_.EndFill();
}

// The history changes cells only, so ReadGrids has to follow to bring the job in line with them.
// Redo works the same way.
void Eurocode5ExtraDataModel::Undo() {
  history_.Undo(buckling_);
  ReadGrids();
}

void Eurocode5ExtraDataModel::Redo() {
  history_.Redo(buckling_);
  ReadGrids();
}

// Moves the typed numbers of both grids with beam rows into the job. Cells are compared with, or
// read against, the stored value, so the order matters: the current job value has to be still in
// place when its cell is read.
void Eurocode5ExtraDataModel::ReadGrids() {
  TStEig& p = job_.BeamProps;
  TKnikEnKip2D& k = job_.Buckling2D;
  for (int b = 1; b <= beams_; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    const int r = b + 1;
    const std::string& factor = material_.Cell(UserFactorColumn, r);
    // An unchanged text keeps the stored factor with its full precision; otherwise the text is
    // converted.
    p.TimberMaterialFactor[i] = factor == Factor(p.TimberMaterialFactor[i]) ? p.TimberMaterialFactor[i]
                                                                            : CellReal(factor);
    k.BucklingRatioIn[i] = CellValueOr(buckling_.Cell(1, r), k.BucklingRatioIn[i], 6, 4);
    const int outCol = threeD_ ? C3Out : C2Out;
    k.BucklingRatioOut[i] = CellValueOr(buckling_.Cell(outCol, r), k.BucklingRatioOut[i], 6, 4);
    if (threeD_) {
      k.LateralBucklingRatio[i] = CellValueOr(buckling_.Cell(C3Lateral, r), k.LateralBucklingRatio[i], 6, 3);
    } else if (job_.BucklingCheckEC5) {
      k.InertiaOutOfPlane[i] =
          ReadInertiaCell(buckling_.Cell(C2Inertia, r), k.InertiaOutOfPlane[i]);
      if (k.BucklingOutOfPlane)
        k.TimberTorsionInertia[i] =
            ReadInertiaCell(buckling_.Cell(C2Torsion, r), k.TimberTorsionInertia[i]);
      k.LateralBucklingRatio[i] = CellValueOr(buckling_.Cell(C2Lateral, r), k.LateralBucklingRatio[i], 6, 3);
    }
  }
}

// The cells have to be read first, because the check looks at the job. CheckEurocode5Data returns
// true on failure, hence the negation. A failed check does not undo the values read; that takes
// CancelChanges.
bool Eurocode5ExtraDataModel::AcceptTimberData() {
  ReadGrids();
  const bool failed = CheckEurocode5Data(job_, ui_);
  ui_.WarningBeep();
  return !failed;
}

// Needed because ticks, the out-of-plane switch and Undo or Redo have already altered the job.
// Whole arrays are replaced, including entries beyond the beam and case counts, so FormCreate must
// have filled copies_ first. The grid cells are not refilled here.
void Eurocode5ExtraDataModel::CancelChanges() {
  TStEig& p = job_.BeamProps;
  TKnikEnKip2D& k = job_.Buckling2D;
  p.TimberMaterialKind = copies_.kinds;
  p.TimberMaterialFactor = copies_.factors;
  p.TimberServiceClass = copies_.classes;
  p.LoadDurationClass = copies_.durations;
  k.TimberRectangularSection = copies_.rectangular;
  k.TimberHardwood = copies_.hardwood;
  k.BucklingRatioByProgram = copies_.byProgram;
  k.BucklingRatioIn = copies_.in;
  k.BucklingRatioOut = copies_.out;
  k.InertiaOutOfPlane = copies_.inertia;
  k.TimberTorsionInertia = copies_.torsion;
  k.LateralBucklingRatio = copies_.lateral;
  k.BucklingOutOfPlane = copies_.outOfPlane;
}

}  // namespace quorv
