/*
 * Carries out the drop that ends a drag on the 3D picture, copying properties or loads from the
 * source beam or node to the target. DropCopy3D checks the drag state, registers the job entries
 * about to change with a DropJournal3D, runs the copy and then calls Finish, which turns the
 * differences into cancel entries. The order matters: Watch must run before the copy and Finish
 * after it. The load copiers also record undo entries in the edit history, but for some of their
 * changes only. Beam and node numbers are 1-based in the interfaces and become 0-based where
 * arrays are indexed.
 */
#include "view3d/drag_copy_3d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/beam_design_copy.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"
#include "view3d/click_input_3d.h"
#include "view3d/load_history_3d.h"

namespace quorv {

namespace {

// A small negative index turns into a huge value, so a plain "less than size" test rejects it too.
std::size_t Ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Takes a 1-based beam number. It also asks for an entry in BeamNodes, which BeamLengthOf reads
// without checking.
bool BeamInJob(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount && Ix(beam - 1) < job.BeamNodes.size();
}

// Copies only when both places exist and never grows the list, so an array shorter than the beam
// count is left as it is.
template <typename T>
void CopyEntry(std::vector<T>& list, std::int32_t from, std::int32_t to) {
  if (Ix(from) < list.size() && Ix(to) < list.size()) list[Ix(to)] = list[Ix(from)];
}

double BeamLengthOf(const Job& job, std::int32_t beam) {
  const auto& ends = job.BeamNodes[Ix(beam - 1)];
  std::array<double, 3> a{}, b{};
  if (ends[0] >= 1 && Ix(ends[0] - 1) < job.NodeCoords.size()) a = job.NodeCoords[Ix(ends[0] - 1)];
  if (ends[1] >= 1 && Ix(ends[1] - 1) < job.NodeCoords.size()) b = job.NodeCoords[Ix(ends[1] - 1)];
  if (job.EccentricConnections3D && Ix(beam - 1) < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[Ix(beam - 1)];
    for (int k = 0; k < 3; ++k) {
      a[Ix(k)] += e[Ix(k)];
      b[Ix(k)] += e[Ix(k + 3)];
    }
  }
  return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}

void Inform(UserInterface& ui, int text, const std::string& more = {}) {
  ui.Show(MessageKind::Information, text, Text(text) + more);
}

// The Cancel journal of a drop: each job entry the copy may write (one
// place of a per-beam or per-node array) is taken before the copy and after
// it, with the array's length, which a copy may grow; an entry that changed
// goes into the journal, so that Cancel takes the whole drop back, also the
// values the history keeps no entry for.
template <typename Vec>
struct DropEntry3D {
  // Length of the whole array, 0 when the array does not exist.
  std::size_t Size = 0;
  // Empty when the index lies past the end of the array or there is no array.
  std::optional<typename Vec::value_type> Value;
  // Compares length and value, so a copy that merely lengthened the array also counts as a change.
  bool operator==(const DropEntry3D&) const = default;
};

// The entry type follows from the pointer type that the accessor returns. Accessors take a
// non-const Job, hence the cast, but the array is only read here.
template <typename Access>
auto TakeDropEntry3D(const Job& job, const Access& access, std::size_t index) {
  using Vec = std::remove_pointer_t<decltype(access(std::declval<Job&>()))>;
  DropEntry3D<Vec> e;
  if (const Vec* v = access(const_cast<Job&>(job))) {
    e.Size = v->size();
    if (index < v->size()) e.Value = (*v)[index];
  }
  return e;
}

// Puts the old value back and then cuts the array to its old length; it never lengthens it. If an
// array of 3 grew to 6 for index 4, the entry holds size 3 and no value, and the array simply
// shrinks to 3 again.
template <typename Access, typename Entry>
void PutDropEntry3D(Job& job, const Access& access, std::size_t index, const Entry& e) {
  auto* v = access(job);
  if (v == nullptr) return;
  if (e.Value && index < v->size()) (*v)[index] = *e.Value;
  if (v->size() > e.Size) v->resize(e.Size);
}

// Keeps references to the journal and the job, so both must outlive it. The entries it adds carry
// their accessor and values by copy, so they stay usable after this object is gone.
class DropJournal3D {
 public:
  DropJournal3D(CancelJournal3D& journal, const Job& job) : journal_(journal), job_(job) {}
  template <typename Access>
  void Watch(Access access, std::size_t index) {
    // Taken at once, while the job still holds its state from before the copy.
    auto before = TakeDropEntry3D(job_, access, index);
    CancelJournal3D* journal = &journal_;
    finish_.push_back([journal, access, index, before](const Job& job) {
      auto after = TakeDropEntry3D(job, access, index);
      if (after == before) return;
      // The first function tells whether the job still holds exactly what the drop left there; the
      // second restores the state from before it.
      journal->Entries.push_back(
          {[access, index, after](const Job& j) { return TakeDropEntry3D(j, access, index) == after; },
           [access, index, before](Job& j) { PutDropEntry3D(j, access, index, before); }});
    });
  }
  // After the copy: what changed goes into the journal.
  void Finish() {
    for (auto& f : finish_) f(job_);
    // Emptying the list lets one object serve several copies in a row; otherwise a second Finish
    // would journal the first copy's changes again.
    finish_.clear();
  }

 private:
  CancelJournal3D& journal_;
  const Job& job_;
  std::vector<std::function<void(const Job&)>> finish_;
};

// An array of the job, null when it does not exist.
#define QUORV_DROP_ARRAY(expr) [](Job& j) { return &j.expr; }

// The entries a property copy writes: the row, the section data and the
// design data of every kind of check.
void WatchBeamProperties3D(DropJournal3D& w, std::size_t t) {
  // The index is the 0-based target beam. An array that CopyBeamPropertyRow3D or the design data
  // copy starts to write needs its own line here, or Cancel would leave the new value standing.
  w.Watch(QUORV_DROP_ARRAY(BeamProps.Descriptions), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.PropertyRows), t);
  w.Watch(QUORV_DROP_ARRAY(SectionCode3D), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.Moduli3D), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.StressLimits3D), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.TimberMaterialKind), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.TimberMaterialFactor), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.TimberServiceClass), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionTypeFlags.IOrH), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionTypeFlags.RectangularHollow), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionTypeFlags.RectangularSolid), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionTypeFlags.CircularHollow), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionTypeFlags.UShape), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.IWidth), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.IHeight), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.IWebThickness), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.IFlangeThickness), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.IRootRadius), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RHSWidth), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RHSHeight), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RHSThickness), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RHSRadius), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RectWidth), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.RectHeight), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.CHSThickness), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.U1), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.U2), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.U3), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.U4), t);
  w.Watch(QUORV_DROP_ARRAY(BeamProps.EC3SectionDimensions.U5), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.BucklingRatioIn), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.BucklingRatioOut), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.BucklingRatioByProgram), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.TimberRectangularSection), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.TimberHardwood), t);
  w.Watch(QUORV_DROP_ARRAY(Buckling2D.LateralBucklingRatio), t);
}

#undef QUORV_DROP_ARRAY

// One case's list of a per-case array of lists, null outside.
template <typename Outer>
auto CaseListOf3D(Outer& outer, std::size_t c) -> decltype(&outer[0]) {
  // Null makes the watched entry count as empty with size 0. If the copy then creates this case,
  // Cancel empties its list but leaves the case itself in the outer array.
  return c < outer.size() ? &outer[c] : nullptr;
}

// The entries a load copy of `kind` writes in case `c` for beam index `t`
// (the point loads, which a copy appends, the history journals itself).
void WatchBeamLoads3D(DropJournal3D& w, CopyLoadKind3D kind, std::size_t c, std::size_t t) {
  switch (kind) {
    // All three directions and the Global flag are watched, because CopyDistributed writes them
    // whatever direction is chosen.
    case CopyLoadKind3D::Distributed:
      w.Watch([c](Job& j) { return CaseListOf3D(j.DistLoads3D.LoadX, c); }, t);
      w.Watch([c](Job& j) { return CaseListOf3D(j.DistLoads3D.LoadY, c); }, t);
      w.Watch([c](Job& j) { return CaseListOf3D(j.DistLoads3D.LoadZ, c); }, t);
      w.Watch([c](Job& j) { return CaseListOf3D(j.DistLoads3D.Global, c); }, t);
      break;
    case CopyLoadKind3D::Temperature:
      w.Watch([c](Job& j) { return CaseListOf3D(j.TempLoads3D, c); }, t);
      break;
    case CopyLoadKind3D::Arbitrary:
      for (std::size_t d = 0; d < 3; ++d)
        w.Watch(
            [c, d](Job& j) -> std::vector<WilStaafBelTypN3D>* {
              return c < j.ArbitraryLoads3D.size() ? &j.ArbitraryLoads3D[c].Directions[d] : nullptr;
            },
            t);
      break;
    case CopyLoadKind3D::Point: break;
  }
}

bool CopyDistributed(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                     UserInterface& ui) {
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  // Sizing comes before any indexing below, and CopyBeamLoads3D has already checked the case
  // against BaseCaseCount.
  d.resize(Ix(job.BaseCaseCount), Ix(job.BeamCount) + 1);
  const std::array<std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>*, 3> lists{&d.LoadX, &d.LoadY, &d.LoadZ};
  const std::size_t cs = Ix(c.CaseIndex), from = Ix(s - 1), to = Ix(t - 1);
  // A nonzero value in any direction is enough, not only in the chosen one. A source without
  // values leaves the target's loads alone instead of clearing them.
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    const auto& pair = (*lists[Ix(k)])[cs][from];
    any = any || pair[0] != 0.0 || pair[1] != 0.0;
  }
  if (!any) {
    Inform(ui, 4092, c.CaseIndex == 0 ? Text(4110) : std::string());
    return false;
  }
  DistLoadValue3D before, after;
  const int dir = c.Direction;
  // The old value must be read before the loop below overwrites it. Undo gets one entry, for the
  // chosen direction; with all directions (3) it gets none, and the other lists are left to the
  // drop journal.
  if (dir >= 0 && dir <= 2) before = {(*lists[Ix(dir)])[cs][to], d.Global[cs][to]};
  for (int k = 0; k < 3; ++k) (*lists[Ix(k)])[cs][to] = (*lists[Ix(k)])[cs][from];
  // One flag per case and beam serves all three directions.
  d.Global[cs][to] = d.Global[cs][from];
  if (dir >= 0 && dir <= 2) {
    after = {(*lists[Ix(dir)])[cs][to], d.Global[cs][to]};
    if (RecordDistLoadUndo3D(h.Loads, c.CaseIndex, dir, {t, before, after})) h.UndoEnabled = true;
  }
  return true;
}

// Appends copies and keeps the point loads the target already has, so dropping twice adds the
// loads twice.
bool CopyPoint(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
               UserInterface& ui) {
  if (Ix(c.CaseIndex) >= job.PointLoads3D.size()) {
    Inform(ui, 4107);
    return false;
  }
  // The counts must reach as far as the load lists, since the count for this case is written
  // below.
  if (job.PointLoadCounts3D.size() < job.PointLoads3D.size()) job.PointLoadCounts3D.resize(job.PointLoads3D.size());
  bool any = false;
  for (std::size_t dir = 0; dir < 3; ++dir) {
    std::vector<TPuntBel3D>& list = job.PointLoads3D[Ix(c.CaseIndex)][dir];
    // The length is taken once, so that the appended copies are not scanned themselves. In a list
    // of 3 where records 0 and 2 belong to the source, the copies land at positions 3 and 4 and
    // the count becomes 5.
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (list[k].Beam != s) continue;
      TPuntBel3D copy = list[k];
      copy.Beam = t;
      // Everything but the beam number and this distance is carried over from the source; the
      // distance starts at zero.
      copy.ShearCentreDistance = 0.0;
      list.push_back(copy);
      any = true;
      // Each entry is filed under the list its load went into, so that Undo
      // in that direction finds it.
      PointLoadEdit3D edit;
      edit.Position = static_cast<std::int32_t>(list.size() - 1);
      edit.After = copy;
      if (RecordPointLoadUndo3D(h.Loads, c.CaseIndex, static_cast<std::int32_t>(dir), edit)) h.UndoEnabled = true;
    }
    // The count follows the list length in each direction, also where nothing was appended.
    job.PointLoadCounts3D[Ix(c.CaseIndex)][dir] = static_cast<std::int32_t>(list.size());
  }
  if (!any) Inform(ui, 4107);
  return any;
}

bool CopyTemperature(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                     UserInterface& ui) {
  TempBel3D& temp = job.TempLoads3D;
  // Both levels are grown before elements are read, as a resize could invalidate a reference taken
  // earlier.
  if (temp.size() < Ix(job.BaseCaseCount)) temp.resize(Ix(job.BaseCaseCount));
  std::vector<TTempBel3DValues>& row = temp[Ix(c.CaseIndex)];
  if (row.size() < Ix(job.BeamCount)) row.resize(Ix(job.BeamCount));
  const TTempBel3DValues source = row[Ix(s - 1)];
  // A record equal to a default-constructed one counts as no temperature load, and the target then
  // stays as it was.
  if (source == TTempBel3DValues{}) {
    Inform(ui, 4094);
    return false;
  }
  const TTempBel3DValues before = row[Ix(t - 1)];
  row[Ix(t - 1)] = source;
  if (RecordTempLoadUndo3D(h.Loads, c.CaseIndex, {t, before, source})) h.UndoEnabled = true;
  return true;
}

bool CopyArbitrary(Job& job, std::int32_t s, std::int32_t t, const BeamLoadCopy3D& c, EditHistory3D& h,
                   UserInterface& ui) {
  TWilBel3D& arb = job.ArbitraryLoads3D;
  if (arb.size() < Ix(job.BaseCaseCount)) arb.resize(Ix(job.BaseCaseCount));
  auto& dirs = arb[Ix(c.CaseIndex)].Directions;
  for (auto& list : dirs)
    if (list.size() < Ix(job.BeamCount)) list.resize(Ix(job.BeamCount));
  // One nonzero point in any of the three directions makes the source worth copying, whatever
  // direction is chosen.
  bool any = false;
  for (const auto& list : dirs)
    for (double v : list[Ix(s - 1)].Points) any = any || v != 0.0;
  if (!any) {
    Inform(ui, 4109);
    return false;
  }
  WilStaafBelTypN3D before;
  const int dir = c.Direction;
  // Saved before the loop overwrites the target. As with distributed loads, only the chosen
  // direction gets an undo entry, while all three are copied.
  if (dir >= 0 && dir <= 2) before = dirs[Ix(dir)][Ix(t - 1)];
  // Only Global and Points are taken over; anything else in the target's record stays its own.
  for (auto& list : dirs) {
    list[Ix(t - 1)].Global = list[Ix(s - 1)].Global;
    list[Ix(t - 1)].Points = list[Ix(s - 1)].Points;
  }
  if (dir >= 0 && dir <= 2 &&
      RecordArbitraryLoadUndo3D(h.Loads, c.CaseIndex, dir, {t, before, dirs[Ix(dir)][Ix(t - 1)]}))
    h.UndoEnabled = true;
  return true;
}

}  // namespace

void CopyBeamPropertyRow3D(Job& job, std::int32_t source, std::int32_t target) {
  if (!BeamInJob(job, source) || !BeamInJob(job, target) || source == target) return;
  TStEig& p = job.BeamProps;
  const std::int32_t s = source - 1, t = target - 1;
  CopyEntry(p.Descriptions, s, t);
  // Copies one column fewer than PropertyColumns3D, so the target keeps its own value in column
  // PropertyColumns3D - 1.
  if (Ix(s) < p.PropertyRows.size() && Ix(t) < p.PropertyRows.size())
    std::copy_n(p.PropertyRows[Ix(s)].begin(), PropertyColumns3D - 1, p.PropertyRows[Ix(t)].begin());
  CopyEntry(job.SectionCode3D, s, t);
  CopyEntry(p.Moduli3D, s, t);
  CopyEntry(p.StressLimits3D, s, t);
  // This call takes the 1-based beam numbers, unlike the CopyEntry calls above.
  CopyBeamDesignData3D(job, source, target);
}

bool SameBeamLength3D(const Job& job, std::int32_t source, std::int32_t target, CopyLoadKind3D kind) {
  if (kind == CopyLoadKind3D::Distributed || kind == CopyLoadKind3D::Temperature) return true;
  if (!BeamInJob(job, source) || !BeamInJob(job, target)) return false;
  const double ls = BeamLengthOf(job, source), lt = BeamLengthOf(job, target);
  const double sum = std::abs(ls + lt);
  // Without this, 0 / 0 would give NaN, and the comparison below would call the two beams
  // different.
  if (sum == 0.0) return true;  // two beams of no length
  return std::abs(lt - ls) / sum < 0.01;
}

bool CopyBeamLoads3D(Job& job, std::int32_t source, std::int32_t target, const BeamLoadCopy3D& copy,
                     EditHistory3D& history, UserInterface& ui) {
  // The copiers index their arrays by beam and case relying on these checks. False comes back both
  // here and when the source has nothing to copy.
  if (!BeamInJob(job, source) || !BeamInJob(job, target) || copy.CaseIndex < 0 ||
      copy.CaseIndex >= job.BaseCaseCount)
    return false;
  switch (copy.Kind) {
    case CopyLoadKind3D::Distributed: return CopyDistributed(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Point: return CopyPoint(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Temperature: return CopyTemperature(job, source, target, copy, history, ui);
    case CopyLoadKind3D::Arbitrary: return CopyArbitrary(job, source, target, copy, history, ui);
  }
  return false;
}

// Looks at the six values of one node, indexes 12..17 for node 3. A missing or short row counts as
// no load.
bool NodeHasLoads3D(const Job& job, std::int32_t node, std::int32_t caseIndex) {
  if (node < 1 || node > job.NodeCount || caseIndex < 0 || Ix(caseIndex) >= job.NodalLoads.size()) return false;
  const std::vector<double>& row = job.NodalLoads[Ix(caseIndex)];
  for (std::int32_t k = 0; k < 6; ++k) {
    const std::size_t i = Ix(6 * (node - 1) + k);
    if (i < row.size() && row[i] != 0.0) return true;
  }
  return false;
}

void CopyNodalLoads3D(Job& job, std::int32_t source, std::int32_t target, std::int32_t caseIndex,
                      EditHistory3D& history) {
  if (source < 1 || source > job.NodeCount || target < 1 || target > job.NodeCount || caseIndex < 0 ||
      caseIndex >= job.BaseCaseCount)
    return;
  // The outer array grows before the reference to its row is taken, and the row then grows so that
  // every node's six values exist.
  if (job.NodalLoads.size() <= Ix(caseIndex)) job.NodalLoads.resize(Ix(caseIndex) + 1);
  std::vector<double>& row = job.NodalLoads[Ix(caseIndex)];
  if (row.size() < Ix(6 * job.NodeCount + 1)) row.resize(Ix(6 * job.NodeCount + 1), 0.0);
  // The copied case becomes the job's current one, which is also the case WriteValue3D uses for
  // nodal values.
  job.LoadCaseIndex = caseIndex;
  for (std::int32_t k = 0; k < 6; ++k) {
    const double v = row[Ix(6 * (source - 1) + k)];
    double& slot = row[Ix(6 * (target - 1) + k)];
    const double before = slot;
    slot = v;
    // If the source has X 5 and Y 0 and the target X 2 and Y 3, the target ends with 5 and 0, but
    // the history gets only the change of X from 2 to 5.
    if (v != 0.0 && RecordNodalLoadEditUndo3D(history.Loads, caseIndex, {target, k, before, v}))
      history.UndoEnabled = true;
  }
}

DropOutcome3D DropCopy3D(Job& job, CursorHits3D& hits, const DropInput3D& in, EditHistory3D& history,
                         UserInterface& ui) {
  DropOutcome3D out;
  if (in.RightButton) out.ResetView = true;
  const bool dragging = hits.DragBeamProperties || hits.DragBeamLoads || hits.DragNodalLoads;
  // Without the multi-drag cursor nothing is copied, and only the drag flags at the end are reset.
  if (dragging && in.MultiDragCursor) {
    // The source and target must be different beams of the job; dropping a beam on itself copies
    // nothing and shows no message.
    const bool beams = hits.DragSourceBeam > 0 && hits.DragTargetBeam > 0 &&
                       hits.DragSourceBeam != hits.DragTargetBeam && BeamInJob(job, hits.DragSourceBeam) &&
                       BeamInJob(job, hits.DragTargetBeam);
    const bool nodes = hits.DragSourceNode > 0 && hits.DragTargetNode > 0 &&
                       hits.DragSourceNode != hits.DragTargetNode && hits.DragSourceNode <= job.NodeCount &&
                       hits.DragTargetNode <= job.NodeCount;
    DropJournal3D journal(history.Journal, job);
    if (beams && hits.DragBeamProperties) {
      WatchBeamProperties3D(journal, Ix(hits.DragTargetBeam - 1));
      CopyBeamPropertyRow3D(job, hits.DragSourceBeam, hits.DragTargetBeam);
      journal.Finish();
      out.Copied = true;
      if (in.Sounds) ui.BeepFor(MessageKind::Information);
    }
    if (beams && hits.DragBeamLoads && in.KindDown) {
      if (SameBeamLength3D(job, hits.DragSourceBeam, hits.DragTargetBeam, in.Loads.Kind)) {
        // A negative case would become a huge index, so case 0 is watched instead; CopyBeamLoads3D
        // refuses the negative case itself.
        WatchBeamLoads3D(journal, in.Loads.Kind, Ix(std::max(0, in.Loads.CaseIndex)), Ix(hits.DragTargetBeam - 1));
        const bool copied = CopyBeamLoads3D(job, hits.DragSourceBeam, hits.DragTargetBeam, in.Loads, history, ui);
        // Runs even when nothing was copied, because a copier may have lengthened arrays before it
        // found the source empty.
        journal.Finish();
        if (copied) {
          out.Copied = out.LoadsCopied = true;
          if (in.Sounds) ui.BeepFor(MessageKind::Information);
        }
      } else {
        ui.Show(MessageKind::Warning, 4101, Text(4101));
      }
    }
    if (nodes && hits.DragNodalLoads) {
      if (NodeHasLoads3D(job, hits.DragSourceNode, in.Loads.CaseIndex)) {
        // Zeros copied over values make no history entry: the journal has them.
        const std::size_t c = Ix(std::max(0, in.Loads.CaseIndex));
        // One watch per component: the target node's six values lie side by side in the case's
        // row.
        for (std::int32_t k = 0; k < 6; ++k)
          journal.Watch([c](Job& j) { return CaseListOf3D(j.NodalLoads, c); },
                        Ix(6 * (hits.DragTargetNode - 1) + k));
        CopyNodalLoads3D(job, hits.DragSourceNode, hits.DragTargetNode, in.Loads.CaseIndex, history);
        journal.Finish();
        out.Copied = out.LoadsCopied = out.NodalLoadsCopied = true;
        if (in.Sounds) ui.BeepFor(MessageKind::Information);
      } else {
        Inform(ui, 4100);
      }
    }
    // A source must be above 0 to count, so these values keep the finished drag from being copied
    // again.
    hits.DragSourceBeam = -2;
    hits.DragSourceNode = -2;
  }
  // Reached on every path, so each drop ends the drag, whether it copied anything or not.
  hits.LeftButtonDown3D = false;
  hits.DragBeamProperties = hits.DragBeamLoads = hits.DragNodalLoads = false;
  return out;
}

}  // namespace quorv
