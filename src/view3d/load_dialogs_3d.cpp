/*
 * Fills the fields of the 3D load dialogs from a job and carries their button presses back into
 * it. A button first checks that the beam or node is still the one the dialog opened on, then
 * grows the load tables so that the item exists, and writes through Change or ChangeDistFlag.
 * These two feed the Cancel journal, which reaches an item again by its indices, while OK can also
 * record an edit in x.history.Loads. Case, beam and direction are 0-based indices here; beam and
 * node numbers in range lists, point-load entries and history edits are 1-based.
 */
#include "view3d/load_dialogs_3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

#include "loads3d/beam_load_geometry_3d.h"
#include "loads3d/cell_text_3d.h"
#include "loads3d/point_loads_window_3d.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/user_interface.h"
#include "view3d/cancel_journal_3d.h"
#include "view3d/click_input_3d.h"
#include "view3d/load_history_3d.h"

namespace quorv {

namespace {

// A cell's number; a text that is no number reads 0.
double CellNumber(const std::string& text) {
  double v = 0.0;
  // Infinity and NaN count as unreadable too, so a non-finite number can't get from a cell into
  // the job.
  if (!ParseReal(CellTrimmed(text), v) || !std::isfinite(v)) return 0.0;
  return v;
}

// A cell that converts gives its number, another keeps `old`.
double CellNumberOr(const std::string& text, double old) {
  double v = 0.0;
  if (!ParseReal(CellTrimmed(text), v) || !std::isfinite(v)) return old;
  return v;
}

void Refuse(LoadDialogContext3D& x, MessageKind kind, int textNo) {
  if (x.sounds) x.ui.Beep();
  x.ui.Show(kind, textNo, Text(textNo));
}

// Writes `after` into the item `access` answers (nothing when it answers
// null), into the Cancel journal with what it replaced, and marks the job
// changed. Answers what the item held before.
template <typename T, typename Access>
std::optional<T> Change(LoadDialogContext3D& x, Access access, const T& after) {
  // The pointer holds only for this call: a later resize of a load table can move the item. The
  // journal is therefore given `access` itself and not the address.
  T* item = access(x.job);
  if (item == nullptr) return std::nullopt;
  T before = *item;
  *item = after;
  // The call is made even when the value stays the same; only the saved mark below depends on a
  // real difference. An empty answer thus means that the item doesn't exist, not that nothing
  // changed.
  JournalValue3D(x.history.Journal, access, before, after);
  if (!(before == after)) x.state.JobSaved = false;
  return before;
}

// ---- Where the loads live, grown to hold a case and beam, never shrunk --------------------------

std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>& DistDirection(Job& job, int d) {
  return d == 0 ? job.DistLoads3D.LoadX : d == 1 ? job.DistLoads3D.LoadY : job.DistLoads3D.LoadZ;
}
const std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>& DistDirection(const Job& job, int d) {
  // The cast only lets both versions share one choice of table; the result goes out as a const
  // reference, so nothing is written through it.
  return DistDirection(const_cast<Job&>(job), d);
}

template <typename Rows>
bool Holds(const Rows& rows, int c, int b) {
  // The sign tests come first, so a negative index answers false before it is converted. The row
  // length is read only once the case is known to exist.
  return c >= 0 && b >= 0 && ClampedIndex(c) < rows.size() &&
         ClampedIndex(b) < rows[ClampedIndex(c)].size();
}

// Each table gets at least as many cases and beams as the job counts, and more when the index
// asked for lies beyond. With 3 base cases and c = 4 there are 5 rows; with 10 beams and b = 2
// each row has 10 places. Callers rely on this to write to every beam up to BeamCount after a
// single call.
void GrowDistLoads(Job& job, int c, int b) {
  const std::size_t cases = std::max(ClampedIndex(job.BaseCaseCount), ClampedIndex(c) + 1);
  const std::size_t beams = std::max(ClampedIndex(job.BeamCount), ClampedIndex(b) + 1);
  auto grow = [&](auto& field) {
    if (field.size() < cases) field.resize(cases);
    // Every case row is widened, not just row c, since rows added by the resize above start empty.
    for (auto& perCase : field)
      if (perCase.size() < beams) perCase.resize(beams);
  };
  grow(job.DistLoads3D.LoadX);
  grow(job.DistLoads3D.LoadY);
  grow(job.DistLoads3D.LoadZ);
  grow(job.DistLoads3D.ShearCentreDistX);
  grow(job.DistLoads3D.ShearCentreDistY);
  grow(job.DistLoads3D.ShearCentreDistZ);
  grow(job.DistLoads3D.Global);
}

void GrowTempLoads(Job& job, int c, int b) {
  const std::size_t cases = std::max(ClampedIndex(job.BaseCaseCount), ClampedIndex(c) + 1);
  const std::size_t beams = std::max(ClampedIndex(job.BeamCount), ClampedIndex(b) + 1);
  if (job.TempLoads3D.size() < cases) job.TempLoads3D.resize(cases);
  for (auto& perCase : job.TempLoads3D)
    if (perCase.size() < beams) perCase.resize(beams);
}

void GrowPointLoads(Job& job, int c) {
  const std::size_t cases = std::max(ClampedIndex(job.BaseCaseCount), ClampedIndex(c) + 1);
  if (job.PointLoads3D.size() < cases) job.PointLoads3D.resize(cases);
  // The counts are kept beside the lists, one per direction, and must have a row for every case
  // that can get an entry; a new row starts at zero.
  if (job.PointLoadCounts3D.size() < cases) job.PointLoadCounts3D.resize(cases, {0, 0, 0});
}

void GrowArbitraryLoads(Job& job, int c, int b) {
  const std::size_t cases = std::max(ClampedIndex(job.BaseCaseCount), ClampedIndex(c) + 1);
  const std::size_t beams = std::max(ClampedIndex(job.BeamCount), ClampedIndex(b) + 1);
  if (job.ArbitraryLoads3D.size() < cases) job.ArbitraryLoads3D.resize(cases);
  // All three directions of all cases are widened, so ArbitraryAt finds the beam whichever
  // direction the button works on.
  for (auto& perCase : job.ArbitraryLoads3D)
    for (auto& list : perCase.Directions)
      if (list.size() < beams) list.resize(beams);
}

void GrowNodalLoads(Job& job, int c) {
  const std::size_t cases = std::max(ClampedIndex(job.BaseCaseCount), ClampedIndex(c) + 1);
  // Six components for each node and one entry more. With 3 nodes the row has 19 entries, and the
  // last one the dialogs address is 6 * 2 + 5 = 17.
  const std::size_t length = 6 * ClampedIndex(job.NodeCount) + 1;
  if (job.NodalLoads.size() < cases) job.NodalLoads.resize(cases);
  for (auto& row : job.NodalLoads)
    if (row.size() < length) row.resize(length);
}

// The accessors the journal keeps: they answer null once the item is gone.
auto DistPairAt(int c, int d, int b) {
  // The indices are captured by value and the table is looked up at each call, so the accessor
  // keeps working after the tables have been resized.
  return [c, d, b](Job& job) -> TVerdeeldeStaafBel3D::Pair* {
    auto& rows = DistDirection(job, d);
    return Holds(rows, c, b) ? &rows[ClampedIndex(c)][ClampedIndex(b)] : nullptr;
  };
}

auto TempAt(int c, int b) {
  return [c, b](Job& job) -> TTempBel3DValues* {
    return Holds(job.TempLoads3D, c, b) ? &job.TempLoads3D[ClampedIndex(c)][ClampedIndex(b)]
                                        : nullptr;
  };
}

auto ArbitraryAt(int c, int d, int b) {
  return [c, d, b](Job& job) -> WilStaafBelTypN3D* {
    if (c < 0 || ClampedIndex(c) >= job.ArbitraryLoads3D.size()) return nullptr;
    auto& list = job.ArbitraryLoads3D[ClampedIndex(c)].Directions[ClampedIndex(d)];
    return b >= 0 && ClampedIndex(b) < list.size() ? &list[ClampedIndex(b)] : nullptr;
  };
}

auto PointListAt(int c, int d) {
  // `d` goes unchecked into the three directions, here and in the other accessors that take one;
  // callers clamp it to 0..2 first.
  return [c, d](Job& job) -> std::vector<TPuntBel3D>* {
    return c >= 0 && ClampedIndex(c) < job.PointLoads3D.size()
               ? &job.PointLoads3D[ClampedIndex(c)][ClampedIndex(d)]
               : nullptr;
  };
}

auto PointCountAt(int c, int d) {
  return [c, d](Job& job) -> std::int32_t* {
    return c >= 0 && ClampedIndex(c) < job.PointLoadCounts3D.size()
               ? &job.PointLoadCounts3D[ClampedIndex(c)][ClampedIndex(d)]
               : nullptr;
  };
}

auto NodalAt(int c, std::size_t entry) {
  return [c, entry](Job& job) -> double* {
    return c >= 0 && ClampedIndex(c) < job.NodalLoads.size() &&
                   entry < job.NodalLoads[ClampedIndex(c)].size()
               ? &job.NodalLoads[ClampedIndex(c)][entry]
               : nullptr;
  };
}

auto TempEnteredAt() {
  return [](Job& job) -> bool* { return &job.TempLoadsEntered3D; };
}
auto ArbitraryEnteredAt() {
  return [](Job& job) -> bool* { return &job.ArbitraryLoadsEntered3D; };
}

// The axes flag of a distributed load: bits of a vector<bool> have no
// address, so its journal entry reads and writes through the indices.
std::optional<bool> DistFlag(const Job& job, int c, int b) {
  // No value means that there is no such place, which ChangeDistFlag must tell apart from a flag
  // that is false.
  if (!Holds(job.DistLoads3D.Global, c, b)) return std::nullopt;
  return static_cast<bool>(job.DistLoads3D.Global[ClampedIndex(c)][ClampedIndex(b)]);
}

void ChangeDistFlag(LoadDialogContext3D& x, int c, int b, bool after) {
  const std::optional<bool> before = DistFlag(x.job, c, b);
  if (!before) return;
  x.job.DistLoads3D.Global[ClampedIndex(c)][ClampedIndex(b)] = after;
  if (*before == after) return;
  x.state.JobSaved = false;
  // The first function tells whether the flag still has the value written here, the second puts
  // the former value back. Both look the place up again, and the second does nothing when it no
  // longer exists.
  x.history.Journal.Entries.push_back(
      JournalEntry3D{[c, b, after](const Job& job) { return DistFlag(job, c, b) == after; },
                     [c, b, was = *before](Job& job) {
                       if (DistFlag(job, c, b))
                         job.DistLoads3D.Global[ClampedIndex(c)][ClampedIndex(b)] = was;
                     }});
}

DistLoadValue3D DistValue(const Job& job, int c, int d, int b) {
  DistLoadValue3D v;
  const auto& rows = DistDirection(job, d);
  // A place the tables don't reach keeps the default values and reads as not global, so a dialog
  // can open on a beam without loads and without growing the job.
  if (Holds(rows, c, b)) v.Values = rows[ClampedIndex(c)][ClampedIndex(b)];
  v.Global = DistFlag(job, c, b).value_or(false);
  return v;
}

// The beam list of a range text; false after the parser's message.
bool BeamList(LoadDialogContext3D& x, const std::string& text, TBereik& list) {
  bool error = false;
  std::int32_t last = -1;
  list.clear();
  ParseBeamRange(text, error, last, x.job.BeamCount, list, x.ui);
  if (error) return false;
  // `last` is the index of the last entry to keep: 4 keeps five beams, and the starting value -1
  // gives an empty list.
  list.resize(ClampedIndex(last + 1));
  return true;
}

bool NodeList(LoadDialogContext3D& x, const std::string& text, TBereik& list) {
  bool error = false;
  std::int32_t last = -1;
  list = ParseNodeRange(text, error, last, x.job.NodeCount, x.ui);
  if (error) return false;
  // The smaller of the two sizes is taken, so the list is only ever cut and never padded with
  // entries the parser didn't give.
  list.resize(std::min(list.size(), ClampedIndex(last + 1)));
  return true;
}

bool ValidNode(const Job& job, NodeNumber n) {
  // Node numbers start at 1. Both the count and the stored coordinates must cover the number,
  // because callers go on to read NodeCoords[n - 1].
  return n >= 1 && n <= job.NodeCount && ClampedIndex(n) <= job.NodeCoords.size();
}

double NodeDistance(const Job& job, const std::array<NodeNumber, 2>& ends) {
  // A missing end node gives length 0 instead of a read outside the coordinates. Otherwise it is
  // the straight distance: ends at (0, 0, 0) and (3, 4, 0) give 5.
  if (!ValidNode(job, ends[0]) || !ValidNode(job, ends[1])) return 0.0;
  const auto& a = job.NodeCoords[ClampedIndex(ends[0] - 1)];
  const auto& b = job.NodeCoords[ClampedIndex(ends[1] - 1)];
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                   (b[2] - a[2]) * (b[2] - a[2]));
}

std::string DegreeUnit(const TUnitSystem& u) { return u.ISO_units ? " [°C]" : " [°F]"; }

std::string GradientUnit(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 2 || u.UnitNo == 4 ? " [°C/mm]" : " [°C/m]";
  switch (u.UnitNo) {
    case 2:
    case 5: return " [°F/ft]";
    case 3:
    case 6: return " [°F/yd]";
    default: return " [°F/in]";
  }
}

std::string ExpansionUnit(const TUnitSystem& u) {
  return u.ISO_units ? " [1/°C]*1E-5" : " [1/°F]*1E-5";
}

// The line-load unit in brackets, without the blank before it.
std::string LineLoadUnit(const TUnitSystem& u) { return CellTrimmed(LoadPerLengthUnit3D(u)); }

}  // namespace

// ---- The frame -----------------------------------------------------------------------------------------

BeamLoadDialog3D::BeamLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction)
    : DialogBeam(beamIndex) {
  // The end nodes are kept as the mark by which BeamStillThere knows the beam again. An index
  // outside the job leaves both at 0, which are no valid nodes, so the length shown is 0.
  if (beamIndex >= 0 && beamIndex < job.BeamCount && ClampedIndex(beamIndex) < job.BeamNodes.size())
    ends_ = job.BeamNodes[ClampedIndex(beamIndex)];
  length_ = NodeDistance(job, ends_);
  // This length can differ from the one in Edit2. Places of point and arbitrary loads are checked
  // against this one. The call takes the beam number, hence the + 1.
  loadLength_ = BeamProjectedLengths3D(job, beamIndex + 1).L;
  Edit1 = FormatInt(beamIndex + 1, 3);
  Edit2 = FormatFixed(length_, 8, 3);
  Edit3 = FormatInt(ends_[0], 4);
  Edit4 = FormatInt(ends_[1], 4);
  Label1 = Text(380) + PointLoadLengthUnit3D(job.UnitSystem) + ":";
  ShowCase(caseIndex);
  ShowDirection(direction);
}

void BeamLoadDialog3D::ShowCase(int caseIndex) { Edit5 = FormatInt(caseIndex + 1, 4); }

void BeamLoadDialog3D::ShowDirection(int direction) {
  Label6 = Text(374) + Text(370 + std::clamp(direction, 0, 2));
}

bool BeamLoadDialog3D::BeamStillThere(LoadDialogContext3D& x) const {
  const Job& job = x.job;
  // The index alone isn't enough: when a beam before it is removed, another beam moves into its
  // place. Comparing the end nodes as well catches this unless the newcomer joins the same two
  // nodes in the same order.
  const bool there = DialogBeam >= 0 && DialogBeam < job.BeamCount &&
                     ClampedIndex(DialogBeam) < job.BeamNodes.size() &&
                     job.BeamNodes[ClampedIndex(DialogBeam)] == ends_;
  if (!there) Refuse(x, MessageKind::Error, TextDialogBeamGone3D);
  return there;
}

// ---- Distributed ---------------------------------------------------------------------------------------

DistLoadDialog3D::DistLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction)
    : BeamLoadDialog3D(job, beamIndex, caseIndex, direction) {
  const std::string unit = "        " + LineLoadUnit(job.UnitSystem);
  RowCaptions = {Text(2201) + unit, Text(2202) + unit};
  // The constructor has a const job and doesn't grow it; a load that isn't there yet shows as the
  // default values.
  const DistLoadValue3D v = DistValue(job, caseIndex, std::clamp(direction, 0, 2), beamIndex);
  Cells = {FormatFixed(v.Values[0], 9, 3), FormatFixed(v.Values[1], 9, 3)};
  Global = v.Global;
  RangeText = "1-" + std::to_string(job.BeamCount);
}

bool DistLoadDialog3D::Ok(LoadDialogContext3D& x, int c, int d) {
  // True closes the dialog, since its beam is gone and the message has been shown; the job stays
  // untouched.
  if (!BeamStillThere(x)) return true;
  d = std::clamp(d, 0, 2);
  const int b = DialogBeam;
  // Growing must come before the edit is started: Change and ChangeDistFlag do nothing on a place
  // that doesn't exist.
  GrowDistLoads(x.job, c, b);
  DistLoadEdit3D edit{b + 1, DistValue(x.job, c, d, b), {}};
  if (DeleteLoad) {
    // Only the pair of this direction is cleared. The axes flag stays, because one flag per case
    // and beam serves all three directions.
    Change(x, DistPairAt(c, d, b), TVerdeeldeStaafBel3D::Pair{0.0, 0.0});
  } else {
    ChangeDistFlag(x, c, b, Global);
    Change(x, DistPairAt(c, d, b), TVerdeeldeStaafBel3D::Pair{CellNumber(Cells[0]), CellNumber(Cells[1])});
  }
  // Read back from the job, so the history entry holds what was really stored, the flag included.
  edit.After = DistValue(x.job, c, d, b);
  RecordDistLoadUndo3D(x.history.Loads, c, d, edit);
  x.state.JobSaved = false;
  return true;
}

bool DistLoadDialog3D::CopyToBeams(LoadDialogContext3D& x, int c, int d) {
  d = std::clamp(d, 0, 2);
  const TVerdeeldeStaafBel3D::Pair values{CellNumber(Cells[0]), CellNumber(Cells[1])};
  // A pair of zeros would wipe loads instead of copying one, so it is refused; unreadable cells
  // also read 0 and end here. One value other than 0 is enough to go on.
  if (values[0] == 0.0 && values[1] == 0.0) {
    Refuse(x, MessageKind::Warning, 4118);
    return false;
  }
  if (!BeamStillThere(x)) return false;
  TBereik list;
  // The range is parsed before the first write, so a text the parser refuses leaves the job as it
  // was.
  if (!BeamList(x, RangeText, list)) return false;
  const int own = DialogBeam;
  GrowDistLoads(x.job, c, own);
  // The dialog's own beam gets the values whether or not the range names it; the loop then skips
  // it to avoid writing it twice.
  Change(x, DistPairAt(c, d, own), values);
  ChangeDistFlag(x, c, own, Global);
  for (std::int32_t beam : list) {
    // Numbers outside 1..BeamCount are passed over, and for the others the growth above has made a
    // place.
    if (beam - 1 == own || beam < 1 || beam > x.job.BeamCount) continue;
    Change(x, DistPairAt(c, d, beam - 1), values);
    ChangeDistFlag(x, c, beam - 1, Global);
  }
  x.ui.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

bool DistLoadDialog3D::RemoveFromBeams(LoadDialogContext3D& x, int c, int d) {
  d = std::clamp(d, 0, 2);
  if (x.ui.Ask(MessageKind::Confirmation, 4120, Text(4120), Buttons::YesNo) != Answer::Yes) return false;
  if (!BeamStillThere(x)) return false;
  TBereik list;
  if (!BeamList(x, RangeText, list)) return false;
  GrowDistLoads(x.job, c, DialogBeam);
  for (std::int32_t beam : list) {
    // The dialog's own beam keeps its load even when the range names it; that load is removed with
    // DeleteLoad and OK.
    if (beam - 1 == DialogBeam || beam < 1 || beam > x.job.BeamCount) continue;
    Change(x, DistPairAt(c, d, beam - 1), TVerdeeldeStaafBel3D::Pair{0.0, 0.0});
    ChangeDistFlag(x, c, beam - 1, Global);
  }
  x.ui.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

// ---- Point ---------------------------------------------------------------------------------------------

namespace {

// The 0-based position of the last entry of beam `beam` (number) in a list; -1: none.
int LastEntryOf(const std::vector<TPuntBel3D>& list, int beam) {
  // The index is tested before it is lowered, which lets an unsigned counter run down to 0: a list
  // of 3 is visited at 2, 1, 0, and an empty list not at all.
  for (std::size_t k = list.size(); k-- > 0;)
    if (list[k].Beam == beam) return static_cast<int>(k);
  return -1;
}

const std::vector<TPuntBel3D>* PointList(const Job& job, int c, int d) {
  if (c < 0 || ClampedIndex(c) >= job.PointLoads3D.size()) return nullptr;
  return &job.PointLoads3D[ClampedIndex(c)][ClampedIndex(d)];
}

}  // namespace

PointLoadDialog3D::PointLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction)
    : BeamLoadDialog3D(job, beamIndex, caseIndex, direction) {
  const std::string blanks = "        ";
  RowCaptions = {"Xp" + blanks + PointLoadLengthUnit3D(job.UnitSystem),
                 "Fp" + blanks + PointLoadForceUnit3D(job.UnitSystem)};
  TPuntBel3D shown;
  // A beam without a point load opens with the global axes chosen; an entry that is found replaces
  // this with its own flag.
  shown.Global = true;
  if (const auto* list = PointList(job, caseIndex, std::clamp(direction, 0, 2))) {
    const int k = LastEntryOf(*list, beamIndex + 1);
    if (k >= 0) {
      shown = (*list)[ClampedIndex(k)];
      PointDialogEntry3D = k + 1;
    }
  }
  Cells = {FormatFixed(shown.XP, 9, 4), FormatFixed(shown.FP, 9, 3)};
  Global = shown.Global;
}

bool PointLoadDialog3D::Ok(LoadDialogContext3D& x, int c, int d) {
  if (!BeamStillThere(x)) return true;
  d = std::clamp(d, 0, 2);
  const int beam = DialogBeam + 1;
  const auto* list = PointList(x.job, c, d);
  // The entry is searched again and not taken from PointDialogEntry3D, because the list, the case
  // or the direction may have changed since the dialog opened.
  const int k = list != nullptr ? LastEntryOf(*list, beam) : -1;
  if (DeleteLoad) {
    if (k < 0) return true;  // nothing of this beam to delete
    // The edit is made on a copy and the whole list is then replaced through Change, so the
    // journal holds one complete list before and one after.
    std::vector<TPuntBel3D> after = *list;
    const TPuntBel3D old = after[ClampedIndex(k)];
    after.erase(after.begin() + k);
    Change(x, PointListAt(c, d), after);
    // The count is a separate item with its own journal entry; it has to follow the list down and
    // is held at 0 or above.
    if (const std::int32_t* count = PointCountAt(c, d)(x.job))
      Change(x, PointCountAt(c, d), std::max(*count - 1, 0));
    RecordPointLoadUndo3D(x.history.Loads, c, d, PointLoadEdit3D{k, old, std::nullopt});
    x.state.JobSaved = false;
    return true;
  }
  const double place = CellNumber(Cells[0]);
  const double force = CellNumber(Cells[1]);
  const double length = beam >= 1 && beam <= x.job.BeamCount ? loadLength_ : 0.0;
  // Both ends are allowed. On a load length of 5, places 0 and 5 pass, 5.001 gives text 385 and
  // -0.001 gives text 384.
  if (place < 0.0 || place > length) {
    Refuse(x, MessageKind::Error, place < 0.0 ? 384 : 385);
    return false;
  }
  GrowPointLoads(x.job, c);
  // The list is fetched again because `list` may be null or point to storage that growing has
  // moved. The position `k` still holds, since growing leaves the entries in place.
  std::vector<TPuntBel3D> after = *PointList(x.job, c, d);
  PointLoadEdit3D edit;
  if (k >= 0) {
    edit.Position = k;
    edit.Before = after[ClampedIndex(k)];
  } else {
    // A new entry goes to the end and Before stays unset, which marks an addition, just as the
    // deletion above leaves After empty.
    edit.Position = static_cast<std::int32_t>(after.size());
    after.emplace_back();
  }
  // This reference is taken only after emplace_back, which could have moved the entries.
  TPuntBel3D& entry = after[ClampedIndex(edit.Position)];
  entry.Beam = beam;
  entry.XP = place;
  entry.FP = force;
  entry.Global = Global;
  edit.After = entry;
  Change(x, PointListAt(c, d), after);
  // Only an added entry raises the count; overwriting the beam's last entry leaves the number of
  // loads unchanged.
  if (k < 0)
    if (const std::int32_t* count = PointCountAt(c, d)(x.job)) Change(x, PointCountAt(c, d), *count + 1);
  RecordPointLoadUndo3D(x.history.Loads, c, d, edit);
  x.state.JobSaved = false;
  return true;
}

// ---- Temperature ---------------------------------------------------------------------------------------

TempLoadDialog3D::TempLoadDialog3D(LoadDialogContext3D& x, int beamIndex, int caseIndex)
    : BeamLoadDialog3D(x.job, beamIndex, caseIndex, 0) {
  const TUnitSystem& u = x.job.UnitSystem;
  RowCaptions = {Text(3221) + DegreeUnit(u), Text(3222) + GradientUnit(u), Text(3223) + GradientUnit(u),
                 Text(3218) + ExpansionUnit(u)};
  TTempBel3DValues v;
  if (beamIndex >= 0 && beamIndex < x.job.BeamCount) {
    GrowTempLoads(x.job, caseIndex, beamIndex);
    if (TTempBel3DValues* t = TempAt(caseIndex, beamIndex)(x.job)) {
      // Ok refuses a coefficient of 0, so without this step a beam with fresh values couldn't be
      // confirmed until the user had filled in that cell.
      if (t->Expansion == 0.0) {
        TTempBel3DValues one = *t;
        one.Expansion = 1.0;
        Change(x, TempAt(caseIndex, beamIndex), one);
      }
      // Read again after the possible change, so the cell shows the 1.0 just stored.
      v = *TempAt(caseIndex, beamIndex)(x.job);
    }
  }
  Cells = {FormatFixed(v.MeanX, 8, 3), FormatFixed(v.GradientY, 8, 3), FormatFixed(v.GradientZ, 8, 3),
           FormatFixed(v.Expansion, 8, 4)};
  RangeText = "1-" + std::to_string(x.job.BeamCount);
}

TTempBel3DValues TempLoadDialog3D::CellValues() const {
  return {CellNumber(Cells[0]), CellNumber(Cells[1]), CellNumber(Cells[2]), CellNumber(Cells[3])};
}

bool TempLoadDialog3D::Ok(LoadDialogContext3D& x, int c) {
  if (!BeamStillThere(x)) return true;
  const int b = DialogBeam;
  GrowTempLoads(x.job, c, b);
  TTempBel3DValues* t = TempAt(c, b)(x.job);
  if (t == nullptr) return true;
  const TTempBel3DValues before = *t;
  if (DeleteLoad) {
    // Deleting clears the mean and the two gradients but keeps the coefficient, which describes
    // the beam and not its load.
    Change(x, TempAt(c, b), TTempBel3DValues{0.0, 0.0, 0.0, before.Expansion});
    Change(x, TempEnteredAt(), true);
    x.state.JobSaved = false;
    return true;
  }
  const TTempBel3DValues after = CellValues();
  // Tested before anything is written. An unreadable coefficient cell reads 0 and is refused here
  // too.
  if (after.Expansion == 0.0) {
    Refuse(x, MessageKind::Error, 3224);
    return false;
  }
  Change(x, TempAt(c, b), after);
  RecordTempLoadUndo3D(x.history.Loads, c, TempLoadEdit3D{b + 1, before, after});
  Change(x, TempEnteredAt(), true);
  x.state.JobSaved = false;
  return true;
}

bool TempLoadDialog3D::CopyToBeams(LoadDialogContext3D& x, int c) {
  const TTempBel3DValues v = CellValues();
  // There must be a coefficient and at least one temperature value to copy. A mean of 20 with both
  // gradients 0 passes; a coefficient with three zeros doesn't.
  if (v.Expansion == 0.0 || (v.MeanX == 0.0 && v.GradientY == 0.0 && v.GradientZ == 0.0)) {
    Refuse(x, MessageKind::Warning, 4118);
    return false;
  }
  if (!BeamStillThere(x)) return false;
  TBereik list;
  if (!BeamList(x, RangeText, list)) return false;
  GrowTempLoads(x.job, c, DialogBeam);
  Change(x, TempAt(c, DialogBeam), v);
  for (std::int32_t beam : list)
    if (beam - 1 != DialogBeam && beam >= 1 && beam <= x.job.BeamCount) Change(x, TempAt(c, beam - 1), v);
  Change(x, TempEnteredAt(), true);
  x.ui.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

bool TempLoadDialog3D::RemoveFromBeams(LoadDialogContext3D& x, int c) {
  if (x.ui.Ask(MessageKind::Confirmation, 4120, Text(4120), Buttons::YesNo) != Answer::Yes) return false;
  if (!BeamStillThere(x)) return false;
  TBereik list;
  if (!BeamList(x, RangeText, list)) return false;
  GrowTempLoads(x.job, c, DialogBeam);
  for (std::int32_t beam : list)
    if (beam - 1 != DialogBeam && beam >= 1 && beam <= x.job.BeamCount)
      Change(x, TempAt(c, beam - 1), TTempBel3DValues{});
  Change(x, TempEnteredAt(), true);
  x.ui.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

// ---- Arbitrary -----------------------------------------------------------------------------------------

ArbitraryLoadDialog3D::ArbitraryLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction)
    : BeamLoadDialog3D(job, beamIndex, caseIndex, direction) {
  const TUnitSystem& u = job.UnitSystem;
  HeaderRow[0] = Text(484);
  UnitRow[0] = Text(2699);
  // Column 0 belongs to the axes cell, so pair i takes columns 2i - 1 and 2i: pair 1 has 1 and 2,
  // pair 10 has 19 and 20.
  for (int i = 1; i <= 10; ++i) {
    HeaderRow[ClampedIndex(2 * i - 1)] = Text(3121) + FormatInt(i, 2);
    HeaderRow[ClampedIndex(2 * i)] = Text(1347) + FormatInt(i, 2);
    UnitRow[ClampedIndex(2 * i - 1)] = "  " + PointLoadLengthUnit3D(u);
    UnitRow[ClampedIndex(2 * i)] = LoadPerLengthUnit3D(u);
  }
  WilStaafBelTypN3D load;
  // The accessor takes a job it may change, hence the cast; the load is only read and copied here.
  // Without a stored load the default one is shown.
  if (const WilStaafBelTypN3D* l = ArbitraryAt(caseIndex, std::clamp(direction, 0, 2), beamIndex)(const_cast<Job&>(job)))
    load = *l;
  AxesCell = Text(load.Global ? 3122 : 3123);
  for (std::size_t k = 0; k < 20; ++k) Cells[k] = FormatFixed(load.Points[k], 10, 3);
}

bool CheckArbitraryLoadPlaces3D(const std::array<double, 21>& points, double length, int direction,
                                UserInterface& ui, bool sounds) {
  // Each direction has four texts in a row: 3124 to 3127 for X, 3128 to 3131 for Y and 3132 to
  // 3135 for Z.
  const int base = 3124 + 4 * std::clamp(direction, 0, 2);
  auto message = [&](int textNo) {
    if (sounds) ui.Beep();
    ui.Show(MessageKind::Error, textNo, Text(textNo));
  };
  bool error = false;
  // This loop goes on after an error, so each negative place gives its own message; the later
  // checks stop at their first.
  for (std::size_t k = 0; k < 20; k += 2)
    if (points[k] < 0.0) {
      message(base);
      error = true;
    }
  if (error) return false;
  for (std::size_t k = 0; k < 20; k += 2)
    if (points[k] > length) {
      message(base + 1);
      return false;
    }
  int above = 0;
  for (std::size_t k = 0; k < 20; k += 2)
    if (points[k] > 0.0) ++above;
  // A single place above 0 is an error only in the first pair. Places 0 and 4 pass, as they span a
  // stretch from the start of the beam; 2 followed by zeros doesn't.
  if (above == 1 && points[0] > 0.0) {
    message(base + 2);
    return false;
  }
  for (std::size_t k = 2; k < 20; k += 2)
    if (points[k] > 0.0 && points[k] < points[k - 2]) {
      message(base + 3);
      return false;
    }
  return true;
}

bool ArbitraryLoadDialog3D::Ok(LoadDialogContext3D& x, int c, int d) {
  if (!BeamStillThere(x)) return true;
  d = std::clamp(d, 0, 2);
  const int b = DialogBeam;
  GrowArbitraryLoads(x.job, c, b);
  WilStaafBelTypN3D* load = ArbitraryAt(c, d, b)(x.job);
  if (load == nullptr) return true;
  const WilStaafBelTypN3D before = *load;
  WilStaafBelTypN3D after = before;
  if (DeleteLoad) {
    after.Global = false;
    for (std::size_t k = 0; k < 20; ++k) after.Points[k] = 0.0;
  } else {
    const std::string yes = Text(2892);
    after.Global = false;
    // The whole cell is searched for the first character of the text, so a leading blank or a
    // small letter doesn't matter; a cell without it means local axes. The cast to unsigned char
    // is needed because toupper isn't defined for negative values.
    for (char ch : AxesCell)
      if (!yes.empty() && static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) == yes[0])
        after.Global = true;
    // An unreadable cell keeps the stored number here, where the other dialogs would read 0.
    for (std::size_t k = 0; k < 20; ++k) after.Points[k] = CellNumberOr(Cells[k], before.Points[k]);
    // The check runs on the copy, so a refused load leaves the job unchanged and the dialog open.
    if (!CheckArbitraryLoadPlaces3D(after.Points, loadLength_, d, x.ui, x.sounds)) return false;
  }
  Change(x, ArbitraryAt(c, d, b), after);
  Change(x, ArbitraryEnteredAt(), true);
  RecordArbitraryLoadUndo3D(x.history.Loads, c, d, ArbitraryLoadEdit3D{b + 1, before, after});
  x.state.JobSaved = false;
  return true;
}

// ---- Nodal force ---------------------------------------------------------------------------------------

NodalForceDialog3D::NodalForceDialog3D(const Job& job, int node, const std::string& caption, double value)
    : node_(node) {
  // The coordinates are the mark by which NodeStillThere knows the node again, as the end nodes
  // are for a beam.
  if (ValidNode(job, node)) coords_ = job.NodeCoords[ClampedIndex(node - 1)];
  Label1 = caption;
  Label5 = std::to_string(node);
  Label10 = std::to_string(node);
  Edit1 = FormatFixed(value, 10, 3);
  RangeText = "1-" + std::to_string(job.NodeCount);
  ShowCase(job.LoadCaseIndex);
}

void NodalForceDialog3D::ShowCase(int caseIndex) { Label13 = " " + std::to_string(caseIndex + 1); }

bool NodalForceDialog3D::NodeStillThere(LoadDialogContext3D& x) const {
  const bool there =
      ValidNode(x.job, node_) && x.job.NodeCoords[ClampedIndex(node_ - 1)] == coords_;
  if (!there) Refuse(x, MessageKind::Error, TextDialogNodeGone3D);
  return there;
}

double NodalForceDialog3D::Value() const { return CellNumber(Edit1); }

bool NodalForceDialog3D::Ok(LoadDialogContext3D& x, int c, int k) {
  if (!NodeStillThere(x)) return true;
  k = std::clamp(k, 0, 5);
  GrowNodalLoads(x.job, c);
  // The components of a node lie side by side: node 3 with component 2 is entry 6 * 2 + 2 = 14.
  const std::size_t entry = 6 * ClampedIndex(node_ - 1) + ClampedIndex(k);
  const std::optional<double> before = Change(x, NodalAt(c, entry), Value());
  // No former value means that there was no entry to write, so there is nothing to record and the
  // dialog just closes.
  if (!before) return true;
  RecordNodalLoadEditUndo3D(x.history.Loads, c, NodalLoadEdit3D{node_, k, *before, Value()});
  x.state.JobSaved = false;
  return true;
}

bool NodalForceDialog3D::CopyToNodes(LoadDialogContext3D& x, int c, int k) {
  const double value = Value();
  // A value of 0, or a text that is no number, is refused, since copying it would clear the
  // component on the other nodes.
  if (value == 0.0) {
    Refuse(x, MessageKind::Warning, 4128);
    return false;
  }
  if (!NodeStillThere(x)) return false;
  k = std::clamp(k, 0, 5);
  GrowNodalLoads(x.job, c);
  Change(x, NodalAt(c, 6 * ClampedIndex(node_ - 1) + ClampedIndex(k)), value);
  TBereik list;
  if (!NodeList(x, RangeText, list)) return false;
  for (std::int32_t n : list)
    if (n != node_ && n >= 1 && n <= x.job.NodeCount)
      Change(x, NodalAt(c, 6 * ClampedIndex(n - 1) + ClampedIndex(k)), value);
  x.ui.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

bool NodalForceDialog3D::RemoveFromNodes(LoadDialogContext3D& x, int c, int k) {
  if (!NodeStillThere(x)) return false;
  k = std::clamp(k, 0, 5);
  TBereik list;
  if (!NodeList(x, RangeText, list)) return false;
  GrowNodalLoads(x.job, c);
  for (std::int32_t n : list)
    if (n != node_ && n >= 1 && n <= x.job.NodeCount)
      Change(x, NodalAt(c, 6 * ClampedIndex(n - 1) + ClampedIndex(k)), 0.0);
  x.ui.Show(MessageKind::Information, 4121, Text(4121));
  return true;
}

}  // namespace quorv
