/*
 * Inserts, deletes, splits and restores beams in a job whose data lie in many parallel arrays,
 * next to lists that name beams by number. Insertion and deletion shift the arrays and then
 * renumber the lists. A split appends a new last beam, copies the old beam's row to it and divides
 * connections, offsets and loads at the cut. These edits work on a copy that replaces the job at
 * the end, except the split in place. The record functions at the end change a 3D job directly:
 * they take a beam out as type-erased values and put it back by the order of the visits.
 */
#include "model/beam_edits.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/program_state.h"
#include "model/support_dofs_2d.h"

namespace quorv {

namespace {

using Index = std::size_t;

// What an inserted beam finds in an array: a copy of the entry of the beam
// that now follows it (section and check data), or the entry a beam added
// by the count box gets (results, markers, data of the other job kind).
enum class NewEntry { Copy, Default };

// Every per-beam array of the job but the node pairs, the prismatic flags,
// the end connections and the per-case load arrays, which get values of
// their own: f(array, offset, new entry), where offset 0 holds beam n at
// index n - 1 and offset 1 at index n.
template <class F>
void ForEachBeamArray(Job& job, bool is3D, F&& f) {
  // The order of the visits is a contract: Zipped pairs the arrays of two jobs by it, and a
  // BeamRecord3D stores its values by it. is3D changes the entry a new beam gets, not which arrays
  // are visited, so 2D arrays are shifted in a 3D job too and stay in step.
  const NewEntry copy = NewEntry::Copy;
  const NewEntry none = NewEntry::Default;
  const NewEntry only3D = is3D ? copy : none;
  const NewEntry only2D = is3D ? none : copy;
  TStEig& p = job.BeamProps;
  f(job.BeamHingeCodes3D, 0, only3D);
  f(job.BeamEccentricities, 0, copy);
  f(job.SectionCode3D, 0, only3D);
  f(job.BeamPlotState3D, 0, none);
  f(p.PropertyRows, 0, copy);
  f(p.ReinforcementRows, 0, copy);
  f(p.BucklingResults, 0, none);
  f(p.ThreadBeams, 0, only2D);
  f(p.Descriptions, 0, copy);
  f(p.PlasticData, 0, only2D);
  f(p.Moduli3D, 0, only3D);
  f(p.StressLimits3D, 0, only3D);
  f(p.ConcreteBeam, 0, only2D);
  // With offset 1, beam 3 lies at index 3; index 0 belongs to no beam and stays in place when
  // beams are shifted.
  f(p.AdjustedBeam, 1, none);
  f(p.DesignChangeable, 1, none);
  f(p.BeamCheckFlags, 0, none);
  f(p.ReinforcementCombinationNo, 0, none);
  auto& types = p.EC3SectionTypeFlags;
  f(types.RectangularSolid, 0, copy);
  f(types.IOrH, 0, copy);
  f(types.CircularHollow, 0, copy);
  f(types.RectangularHollow, 0, copy);
  f(types.UShape, 0, copy);
  f(types.Undetermined, 0, only2D);
  auto& strong = p.EC3StrongAxisFlags;
  f(strong.RectangularHollow, 0, only2D);
  f(strong.IOrH, 0, only2D);
  f(strong.RectangularSolid, 0, only2D);
  f(strong.UShape, 0, none);
  auto& d = p.EC3SectionDimensions;
  for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                  &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth,
                  &d.RectHeight, &d.U1, &d.U2, &d.U3, &d.U4, &d.U5})
    f(*v, 0, copy);
  f(d.CHSThickness, 0, only3D);
  f(d.U6, 0, none);
  f(d.CentreOfGravity, 0, none);
  f(d.ShearCentre, 0, none);
  f(p.TimberMaterialKind, 0, none);
  f(p.TimberServiceClass, 0, none);
  f(p.TimberMaterialFactor, 0, only3D);
  TKnikEnKip2D& k = job.Buckling2D;
  f(k.BucklingRatioByProgram, 0, copy);
  f(k.TimberRectangularSection, 0, only2D);
  f(k.TimberHardwood, 0, none);
  f(k.BucklingRatioIn, 0, copy);
  f(k.BucklingRatioOut, 0, copy);
  f(k.InertiaOutOfPlane, 0, only2D);
  f(k.TimberTorsionInertia, 0, only3D);
  f(k.LateralBucklingRatio, 0, only3D);
  TOntwerpOptie& o = job.DesignOption;
  f(o.WeakestByModulus, 1, none);
  f(o.StrongestByModulus, 1, none);
  f(o.WeakestByArea, 1, none);
  f(o.StrongestByArea, 1, none);
  for (auto& flags : o.DesignAtLimitFlags) f(flags, 1, none);
  f(job.MobileLoadSystem.BeamChecked, 0, none);
  f(job.MobileLoadSystem.PlacesOnBeam, 0, none);
}

template <class V, class T>
void InsertValueAt(V& v, Index at, const T& value) {
  // An array too short to reach the place is first filled with default entries, so that the value
  // still lands at index `at`. With 2 entries and `at` 4, it grows to 4 and ends with 5.
  if (v.size() < at) v.resize(at);
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), value);
}

template <class V>
void InsertAt(V& v, Index at, NewEntry how) {
  using T = typename V::value_type;
  T value{};
  // The entry now at `at` belongs to the beam that is about to move one place up, so the new beam
  // becomes its double. Past the end there is nothing to copy and the default stays.
  if (how == NewEntry::Copy && at < v.size()) value = v[at];
  InsertValueAt(v, at, value);
}

template <class V>
void EraseAt(V& v, Index at) {
  // An array too short to hold the beam has nothing to lose and keeps its length.
  if (at < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
}

// The per-case arrays with one entry per beam (by number - 1), with the
// entry a new beam gets: f(array, new value).
template <class F>
void ForEachCaseBeamArray(Job& job, F&& f) {
  // A new beam carries no load, but its Global flags start as true. One visit is made per load
  // case, so a record taken through this list fits only a job that gives the same number of
  // visits.
  for (auto& g : job.ArbitraryLoads.Global) f(g, true);
  for (auto& p : job.ArbitraryLoads.Points) f(p, std::array<double, 22>{});
  TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  for (auto* field : {&dl.LoadX, &dl.LoadY, &dl.LoadZ})
    for (auto& perCase : *field) f(perCase, TVerdeeldeStaafBel3D::Pair{});
  for (auto* field : {&dl.ShearCentreDistX, &dl.ShearCentreDistY, &dl.ShearCentreDistZ})
    for (auto& perCase : *field) f(perCase, 0.0);
  for (auto& perCase : dl.Global) f(perCase, true);
  for (auto& perCase : job.TempLoads3D) f(perCase, TTempBel3DValues{});
  WilStaafBelTypN3D fresh;
  fresh.Global = true;
  for (auto& perCase : job.ArbitraryLoads3D)
    for (auto& dir : perCase.Directions) f(dir, fresh);
}

// The fields of each 2D beam-load record, for moving whole loads.
template <class F>
void ForFields(TStaafMomentBelasting& r, F f) {
  // These lists must name the fields of the record completely and in a fixed order: erasing,
  // compacting and restoring loads go through them, and a field left out would fall out of step
  // with the others.
  f(r.Beam), f(r.Distance), f(r.Size), f(r.PlasticMark);
}
template <class F>
void ForFields(TStaafDriehoekBelasting& r, F f) {
  f(r.Beam), f(r.Distance), f(r.Size), f(r.Angle), f(r.Global);
}
template <class F>
void ForFields(TStaafPuntBelasting& r, F f) {
  f(r.Beam), f(r.Distance), f(r.Angle), f(r.Size), f(r.Global);
}
template <class F>
void ForFields(TStaafVerdeeldeBelasting& r, F f) {
  f(r.Beam), f(r.SizeI), f(r.SizeJ), f(r.Angle), f(r.Global);
}
template <class F>
void ForFields(TStaafBlokBelasting& r, F f) {
  f(r.Beam), f(r.DistanceLeft), f(r.SizeLeft), f(r.DistanceRight), f(r.SizeRight), f(r.Angle),
      f(r.Global);
}

// The count of case c in a count list (0 when the list is short).
std::int32_t& CountOf(TBereik& counts, Index c) {
  // Case 3 in a list of 2 entries makes it 4 long, the new counts being 0. The reference holds
  // until the same list grows again, so a caller keeps one per list and case.
  if (counts.size() <= c) counts.resize(c + 1);
  return counts[c];
}

// Every 2D beam-load record of case c with its count: f(record, count, spare),
// `spare` the entries a list holds beyond its count.
template <class F>
void ForEachLoadKind2D(Job& job, Index c, F&& f) {
  // The records are indexed without a test, so c must lie below CaseCount2D of the same job.
  f(job.DistributedLoads[c], CountOf(job.DistributedLoadCounts, c), 1);
  f(job.BlockLoads[c], CountOf(job.BlockLoadCounts, c), 0);
  f(job.TriangularLoads[c], CountOf(job.TriangularLoadCounts, c), 0);
  f(job.PointLoads[c], CountOf(job.PointLoadCounts, c), 0);
  f(job.MomentLoads[c], CountOf(job.MomentLoadCounts, c), 0);
}

Index CaseCount2D(const Job& job) {
  // The smallest of the case count and the five list lengths: below it, a case index is valid in
  // each of the five.
  return std::min({ClampedIndex(job.BaseCaseCount), job.DistributedLoads.size(),
                   job.BlockLoads.size(), job.TriangularLoads.size(), job.PointLoads.size(),
                   job.MomentLoads.size()});
}

// Loads of beam `beam` removed, of later beams renumbered down; order kept.
template <class R>
void CompactLoads(R& r, std::int32_t& count, std::int32_t beam) {
  // The count may run ahead of the stored entries; growing first keeps the reads below within the
  // arrays.
  if (r.size() < ClampedIndex(count)) r.resize(ClampedIndex(count));
  Index kept = 0;
  for (Index k = 0; k < ClampedIndex(count); ++k) {
    const std::int32_t b = r.Beam[k];
    if (b == beam) continue;
    // Loads on beams 2, 3 and 4 with beam 3 deleted: the first stays, the second is passed over,
    // the third moves to index 1 and becomes beam 3, and the count ends at 2. What lies past the
    // count is left over and has no meaning.
    if (kept != k) ForFields(r, [&](auto& field) { field[kept] = field[k]; });
    r.Beam[kept] = static_cast<BeamNumber16>(b > beam ? b - 1 : b);
    ++kept;
  }
  count = static_cast<std::int32_t>(kept);
}

template <class B>
void ShiftBeamNumbers(std::vector<B>& beams, std::int32_t count, std::int32_t position) {
  // The beam at `position` is itself pushed up, so its number counts too: with position 3, the
  // numbers 2, 3, 5 become 2, 4, 6. Entries past the count are left alone.
  for (Index k = 0; k < std::min(ClampedIndex(count), beams.size()); ++k)
    if (static_cast<std::int32_t>(beams[k]) >= position) beams[k] = static_cast<B>(beams[k] + 1);
}

bool ValidNode(const Job& job, std::int32_t n) {
  // The count and the coordinate array are both tested, since either may be the shorter.
  return n >= 1 && n <= job.NodeCount && ClampedIndex(n) <= job.NodeCoords.size();
}

struct EndPoints {
  std::array<double, 3> I{};
  std::array<double, 3> J{};
  double Length = 0.0;
};

// The end points of beam index b with the offsets where the job uses them.
bool BeamEnds(const Job& job, Index b, bool is3D, EndPoints& e) {
  if (b >= ClampedIndex(job.BeamCount) || b >= job.BeamNodes.size()) return false;
  const std::int32_t ni = job.BeamNodes[b][0];
  const std::int32_t nj = job.BeamNodes[b][1];
  if (!ValidNode(job, ni) || !ValidNode(job, nj)) return false;
  const int dims = is3D ? 3 : 2;
  e.I = job.NodeCoords[ClampedIndex(ni - 1)];
  e.J = job.NodeCoords[ClampedIndex(nj - 1)];
  // In a 2D job the third coordinate is dropped, so that the length is measured in the plane.
  if (!is3D) e.I[2] = e.J[2] = 0.0;
  const bool eccentric = is3D ? job.EccentricConnections3D : job.EccentricConnectionsPresent;
  if (eccentric && b < job.BeamEccentricities.size()) {
    const auto& off = job.BeamEccentricities[b];
    for (int k = 0; k < dims; ++k) {
      e.I[ClampedIndex(k)] += off[ClampedIndex(k)];
      e.J[ClampedIndex(k)] += off[ClampedIndex(k + dims)];
    }
  }
  double sum = 0.0;
  for (Index k = 0; k < 3; ++k) sum += (e.J[k] - e.I[k]) * (e.J[k] - e.I[k]);
  // A length of 0 is still a valid answer here; SplitAllowed is what refuses such a beam, because
  // the split divides by the length.
  e.Length = std::sqrt(sum);
  return true;
}

// ---- Insertion and deletion -----------------------------------------------------

void RenumberReferencesAfterInsert(Job& job, TBereik& outputBeams, std::int32_t position) {
  // The lists still hold the old numbers at this point. The inserted beam has no entry in them, so
  // raising the numbers from `position` on is enough.
  for (Index c = 0; c < CaseCount2D(job); ++c)
    ForEachLoadKind2D(job, c, [&](auto& r, std::int32_t& count, int) {
      ShiftBeamNumbers(r.Beam, count, position);
    });
  for (Index c = 0;
       c < std::min(ClampedIndex(job.BaseCaseCount), job.TemperatureLoads.Beams.size()); ++c)
    ShiftBeamNumbers(job.TemperatureLoads.Beams[c], CountOf(job.TemperatureLoadCounts, c), position);
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d) {
      auto& list = job.PointLoads3D[c][d];
      for (Index k = 0; k < std::min(ClampedIndex(job.PointLoadCounts3D[c][d]), list.size()); ++k)
        if (list[k].Beam >= position) ++list[k].Beam;
    }
  ShiftBeamNumbers(job.SpringBeams.Beams, job.SpringBeamCount, position);
  auto& lines = job.InfluenceLines.Beams;
  // Influence lines are numbered from 1, so index 0 is passed over here and in the deletion below.
  for (Index l = 1; l <= ClampedIndex(job.InfluenceLineCount) && l < lines.size(); ++l)
    if (lines[l] >= position) ++lines[l];
  for (auto& b : outputBeams)
    if (b >= position) ++b;
}

void RenumberReferencesAfterDelete(Job& job, TBereik& outputBeams, std::int32_t beam) {
  for (Index c = 0; c < CaseCount2D(job); ++c)
    ForEachLoadKind2D(job, c, [&](auto& r, std::int32_t& count, int) {
      CompactLoads(r, count, beam);
    });
  TempBel2D& t = job.TemperatureLoads;
  for (Index c = 0;
       c < std::min({ClampedIndex(job.BaseCaseCount), t.Beams.size(), t.Values.size()}); ++c) {
    std::int32_t& count = CountOf(job.TemperatureLoadCounts, c);
    // Temperature loads keep beams and values in two separate lists, so they are compacted by hand
    // instead of through ForFields.
    if (t.Beams[c].size() < ClampedIndex(count)) t.resizeLoads(c, ClampedIndex(count));
    Index kept = 0;
    for (Index k = 0; k < ClampedIndex(count); ++k) {
      const std::int32_t b = t.Beams[c][k];
      if (b == beam) continue;
      t.Values[c][kept] = t.Values[c][k];
      t.Beams[c][kept++] = static_cast<BeamNumber16>(b > beam ? b - 1 : b);
    }
    count = static_cast<std::int32_t>(kept);
  }
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d) {
      auto& list = job.PointLoads3D[c][d];
      std::int32_t& count = job.PointLoadCounts3D[c][d];
      if (list.size() < ClampedIndex(count)) list.resize(ClampedIndex(count));
      Index kept = 0;
      for (Index k = 0; k < ClampedIndex(count); ++k) {
        if (list[k].Beam == beam) continue;
        list[kept] = list[k];
        if (list[kept].Beam > beam) --list[kept].Beam;
        ++kept;
      }
      count = static_cast<std::int32_t>(kept);
    }

  // The number of springs read is bounded by both lists as well as by the count, because a beam
  // and its moduli must move together.
  BeddingConstant& s = job.SpringBeams;
  Index kept = 0;
  for (Index k = 0;
       k < std::min({ClampedIndex(job.SpringBeamCount), s.Beams.size(), s.Moduli.size()}); ++k) {
    if (s.Beams[k] == beam) continue;
    s.Moduli[kept] = s.Moduli[k];
    s.Beams[kept++] = s.Beams[k] > beam ? s.Beams[k] - 1 : s.Beams[k];
  }
  // A count of 0 leaves the count and the switch as they stand. The switch goes off when the
  // deletion takes the last spring.
  if (job.SpringBeamCount > 0) {
    job.SpringBeamCount = static_cast<std::int32_t>(kept);
    if (kept == 0) job.SpringBeamsPresent = false;
  }

  InvloedslijnenTypeN2D& lines = job.InfluenceLines;
  Index line = 0;
  for (Index l = 1; l <= ClampedIndex(job.InfluenceLineCount) && l < lines.Beams.size() &&
                    l < lines.Places.size();
       ++l) {
    if (lines.Beams[l] == beam) continue;
    ++line;
    lines.Places[line] = lines.Places[l];
    lines.Beams[line] = lines.Beams[l] > beam ? lines.Beams[l] - 1 : lines.Beams[l];
  }
  if (job.InfluenceLineCount > 0) job.InfluenceLineCount = static_cast<std::int32_t>(line);

  auto& range = outputBeams;
  // The deleted beam goes out before the numbers drop. The other way round, the beam after it
  // would take its number and be removed as well.
  range.erase(std::remove(range.begin(), range.end(), beam), range.end());
  for (auto& b : range)
    if (b > beam) --b;
}

// Runs `edit` on a copy of the job and of the output beam range and takes
// both once it has gone through (a 2D job with its end releases listed
// anew); a failed edit leaves the job as it was.
template <class Edit>
bool EditBeamsOnCopy(Job& job, ProgramState& state, bool is3D, Edit edit) {
  try {
    Job work = job;
    TBereik range = state.Display.OutputBeamRange;
    edit(work, range);
    if (!is3D) ListBeamEndReleases2D(work);
    // Up to here the caller's job and state are untouched, the list of end releases included; what
    // remains is two moves, so both change together.
    job = std::move(work);
    state.Display.OutputBeamRange = std::move(range);
    return true;
  } catch (...) {
    return false;
  }
}

bool InsertBeam(Job& job, ProgramState& state, std::int32_t count, std::int32_t position,
                bool is3D) {
  // `count` is the number of beams after the insertion, and `position` may equal it, which appends
  // the beam.
  if (count < 1 || count > MaxBeamCount || position < 1 || position > count) return false;
  return EditBeamsOnCopy(job, state, is3D, [&](Job& work, TBereik& range) {
    // The arrays are first set up for the old number of beams, whatever BeamCount the job came
    // with, so that the single insertion below brings them to the new one.
    work.BeamCount = count - 1;
    SetBeamArrayLengths(work);
    const Index at = ClampedIndex(position - 1);
    // Both ends name node 1 at first. RestoreBeamFromJob2D, for one, writes the real pair straight
    // after the insertion.
    InsertValueAt(work.BeamNodes, at, std::array<NodeNumber, 2>{1, 1});
    // An appended beam has no beam after it to take data from.
    const bool appended = position == count;
    ForEachBeamArray(work, is3D, [&](auto& v, int offset, NewEntry how) {
      InsertAt(v, at + ClampedIndex(offset), appended ? NewEntry::Default : how);
    });
    // Drawn in the 3D plot, as a beam the count box adds.
    work.BeamPlotState3D[at].Visible = true;
    // Prismatic holds beam n at index n, hence at + 1. It is kept out of ForEachBeamArray because
    // a new beam starts as prismatic, not as the default false.
    InsertValueAt(work.BeamProps.Prismatic, at + 1, true);
    InsertValueAt(work.BeamEndStiffness2D, at, RigidBeamEnds2D());
    ForEachCaseBeamArray(work, [&](auto& v, const auto& fresh) { InsertValueAt(v, at, fresh); });
    work.BeamCount = count;
    SetBeamArrayLengths(work);

    RenumberReferencesAfterInsert(work, range, position);
  });
}

bool DeleteBeam(Job& job, ProgramState& state, std::int32_t oldCount, std::int32_t beam,
                bool is3D) {
  if (oldCount < 1 || oldCount > MaxBeamCount || beam < 1 || beam > oldCount) return false;
  return EditBeamsOnCopy(job, state, is3D, [&](Job& work, TBereik& range) {
    // `oldCount` is the number of beams before the deletion. It replaces the job's own count, so
    // that the arrays have an entry to erase for the last beam too.
    work.BeamCount = oldCount;
    SetBeamArrayLengths(work);
    const Index at = ClampedIndex(beam - 1);
    EraseAt(work.BeamNodes, at);
    ForEachBeamArray(work, is3D,
                     [&](auto& v, int offset, NewEntry) { EraseAt(v, at + ClampedIndex(offset)); });
    EraseAt(work.BeamProps.Prismatic, at + 1);
    EraseAt(work.BeamEndStiffness2D, at);
    ForEachCaseBeamArray(work, [&](auto& v, const auto&) { EraseAt(v, at); });
    work.BeamCount = oldCount - 1;
    SetBeamArrayLengths(work);

    // The lists are renumbered once the arrays are shifted; both then use the new numbering.
    RenumberReferencesAfterDelete(work, range, beam);
  });
}

// ---- Splitting -----------------------------------------------------------------------

bool SplitAllowed(const Job& job, std::int32_t index, double x, bool is3D, EndPoints& e) {
  // x need only be finite here. SplitAtNode and SplitAtPoint pass 0 and test the real distance
  // with DistanceInside; for the direct splits the caller must give a distance within the beam.
  if (index < 0 || !std::isfinite(x)) return false;
  if (job.NodeCount >= MaxNodeCount || job.BeamCount >= MaxBeamCount) return false;
  if (!BeamEnds(job, ClampedIndex(index), is3D, e)) return false;
  return e.Length > 0.0;
}

// The new node at distance x along the beam's axis, with fresh per-node data
// (or, for `existing` above 0, that node); the split beam ends there and the
// new beam runs from it to the former node J. Returns the new beam's index.
Index AddNodeAndBeam(Job& job, Index b, double x, const EndPoints& e, bool is3D,
                     std::int32_t existing = 0) {
  // Read now, because the old beam's J entry is overwritten before the new beam is given its
  // nodes.
  const NodeNumber formerJ = job.BeamNodes[b][1];
  Index node = ClampedIndex(existing);
  if (existing <= 0) {
    job.NodeCount += 1;
    SetNodeArrayLengths(job);
    SetCaseArrayLengths(job);
    node = ClampedIndex(job.NodeCount);
    std::array<double, 3> p{};
    // The end points include any offsets, so the node lies on the beam's real axis: from (0, 0, 0)
    // to (4, 0, 0) with x = 1 it comes at (1, 0, 0).
    for (Index k = 0; k < 3; ++k) p[k] = e.I[k] + (x / e.Length) * (e.J[k] - e.I[k]);
    if (!is3D) p[2] = 0.0;
    job.NodeCoords[node - 1] = p;
    std::array<double, 6> freeRow;
    // The new node starts without supports. The support and roll angle arrays hold node n at index
    // n, while coordinates, masses and deviations hold it at n - 1.
    freeRow.fill(FreeMarker);
    job.NodeSupports[node] = freeRow;
    job.NodeRollSupport[node - 1] = false;
    if (node < job.NodeRollSupport.size()) job.NodeRollSupport[node] = false;
    job.NodeRollAngle[node] = 0.0;
    job.NodeMasses[node - 1] = {};
    job.NodeDeviations[node - 1] = {};
    // The copy of the entered coordinates follows the new node: the geometry
    // window writes it back on closing in a non-linear job.
    job.DeviatedCoords[node - 1] = {p[0], p[1]};
    // A load row holds the nodes one after another, dof entries each: with 3 per node, node 4 has
    // entries 9 to 11. The bound in the loops leaves short rows as they are.
    const Index dof = ClampedIndex(job.NodeDofCount());
    for (auto& row : job.NodalLoads)
      for (Index d = 0; d < dof && dof * (node - 1) + d < row.size(); ++d) row[dof * (node - 1) + d] = 0.0;
    for (auto& row : job.NodalLoadsPresent)
      for (Index d = 0; d < dof && dof * (node - 1) + d < row.size(); ++d) row[dof * (node - 1) + d] = false;
    if (job.CalcSupports.size() < node + 1) job.CalcSupports.resize(node + 1);
    if (job.CalcRollAngle.size() < node + 1) job.CalcRollAngle.resize(node + 1);
    job.CalcSupports[node] = freeRow;
    job.CalcRollAngle[node] = 0.0;
  }

  job.BeamNodes[b][1] = static_cast<NodeNumber>(node);
  job.BeamCount += 1;
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  const Index nb = ClampedIndex(job.BeamCount - 1);
  job.BeamNodes[nb] = {static_cast<NodeNumber>(node), formerJ};
  return nb;
}

// The connection at the former node J moves with that node to the new beam;
// the two parts meet rigidly at the split point, so a beam hinged at J is
// still hinged there and not in the middle.
void ShareEndConnections(Job& job, Index b, Index nb, bool is3D) {
  if (is3D) {
    auto& codes = job.BeamHingeCodes3D;
    if (codes.size() <= nb) codes.resize(nb + 1);
    // The J code is read here before the next line overwrites it; in the other order the hinge at
    // the far end would be lost.
    codes[nb] = {'V', codes[b].CodeJ};
    codes[b].CodeJ = 'V';
    return;
  }
  auto& ends = job.BeamEndStiffness2D;
  if (ends.size() <= nb) ends.resize(nb + 1, RigidBeamEnds2D());
  // Taken after the resize, which may move the entries and would leave an earlier reference
  // dangling.
  TBeamEndStiffness2D& own = ends[b];
  TBeamEndStiffness2D added = RigidBeamEnds2D();
  added.FlexuralJ = own.FlexuralJ;
  added.AxialJ = own.AxialJ;
  added.ReconnectedJ = own.ReconnectedJ;
  added.PlasticHingeJ = own.PlasticHingeJ;
  own.FlexuralJ = FreeMarker;
  own.AxialJ = FreeMarker;
  own.ReconnectedJ = false;
  own.PlasticHingeJ = false;
  ends[nb] = added;
}

// Both parts on the former axis: the shortened beam ends at the new node
// without offset, the new beam starts there without one and keeps the former
// offset at J.
void ShareOffsets(Job& job, Index b, Index nb, bool is3D) {
  const Index dims = is3D ? 3 : 2;
  auto& off = job.BeamEccentricities;
  // Clearing the whole row first gives the new beam no offset at I. In 2D, (a, b, c, d) becomes
  // (a, b, 0, 0) for the old beam and (0, 0, c, d) for the new one.
  off[nb] = {};
  for (Index k = 0; k < dims; ++k) {
    off[nb][dims + k] = off[b][dims + k];
    off[b][dims + k] = 0.0;
  }
}

template <class R>
Index AppendLoad(R& r, std::int32_t& count, Index spare) {
  // The returned slot may hold a leftover of a removed load, so the caller has to write all its
  // fields. `spare` entries are kept behind it.
  const Index at = ClampedIndex(count);
  if (r.size() < at + 1 + spare) r.resize(at + 1 + spare);
  ++count;
  return at;
}

template <class R>
void EraseLoad(R& r, std::int32_t& count, Index k) {
  // Later loads move down one place, so index k then names the next load, and indices above k that
  // a caller still holds are one too high.
  ForFields(r, [&](auto& field) { field.erase(field.begin() + static_cast<std::ptrdiff_t>(k)); });
  --count;
}

// The ten (place, value) points of an arbitrary load, split at l1: what
// stays, what goes to the new beam, and whether the whole load moved.
struct PointSplit {
  enum class Kind { Untouched, Moved, Cut } kind = Kind::Untouched;
};
using Points10 = std::array<std::array<double, 2>, 10>;

// `l` is the length before the split and `l1` that of the part that stays. Points run in rising
// order of place, and a place of 0 past the first marks a slot not in use.
PointSplit::Kind SplitPoints(Points10& own, Points10& added, double l, double l1) {
  added = {};
  bool any = false, beyond = false;
  double vmax = 0.0;
  for (const auto& pt : own) {
    any = any || pt[0] != 0.0;
    beyond = beyond || pt[0] > l1;
    vmax = std::max(vmax, std::fabs(pt[1]));
  }
  // With no place set there is no load to divide.
  if (!any) return PointSplit::Kind::Untouched;
  // The first point lies at or past the cut, so the whole load moves. Slots with place 0 are
  // passed over, as they would otherwise get the place -l1.
  if (own[0][0] >= l1) {
    for (Index k = 0; k < 10; ++k)
      if (own[k][0] != 0.0) added[k] = {own[k][0] - l1, own[k][1]};
    own = {};
    return PointSplit::Kind::Moved;
  }
  if (!beyond) return PointSplit::Kind::Untouched;
  // The first point lies before the cut and at least one lies beyond it, so the search stops
  // within the ten points.
  Index first = 1;
  while (own[first][0] <= l1) ++first;
  const auto& a = own[first - 1];
  const auto& c = own[first];
  // Linear value at the cut. The divisor is above 0, because a lies at or before l1 and c beyond
  // it. Points (1, 10) and (5, 30) cut at 3 give 20: the old part keeps (1, 10), (3, 20) and the
  // new one gets (0, 20), (2, 30).
  const double v = a[1] + (c[1] - a[1]) * (l1 - a[0]) / (c[0] - a[0]);
  const Points10 before = own;
  added[0] = {0.0, v};
  Index to = 1;
  for (Index k = first; k < 10 && to < 10; ++k, ++to) {
    // Unused slots have place 0 and come out negative, which turns them back into empty slots.
    const double shifted = before[k][0] - l1;
    added[to] = shifted < 0.0 ? std::array<double, 2>{} : std::array<double, 2>{shifted, before[k][1]};
  }
  // The first point beyond the cut becomes the end point at l1; the points after it belong to the
  // new part and are cleared.
  own[first] = {l1, v};
  for (Index k = first + 1; k < 10; ++k)
    if (own[k][0] > l1) own[k] = {};
  // Coincident points of the new part are merged.
  if (vmax == 0.0) vmax = 1.0;
  const double tolX = 0.0001 * (l - l1);
  // A largest value of 0 was replaced by 1 above, because with a tolerance of 0 the strict
  // comparison below could not merge even equal points. With l = 10, l1 = 4 and a largest value of
  // 50, the tolerances are 0.0006 and 0.005.
  const double tolV = 0.0001 * vmax;
  for (Index k = 0; k + 1 < 10; ++k) {
    if (std::fabs(added[k][0] - added[k + 1][0]) < tolX &&
        std::fabs(added[k][1] - added[k + 1][1]) < tolV) {
      // The later points close up over the dropped one, and the last slot becomes empty.
      for (Index m = k + 1; m + 1 < 10; ++m) added[m] = added[m + 1];
      added[9] = {};
    }
  }
  return PointSplit::Kind::Cut;
}

void SplitLoads2D(Job& job, Index b, Index nb, double l, double l1) {
  // The lists store beam numbers from 1, while b and nb are indices from 0.
  const auto beam = static_cast<BeamNumber16>(b + 1);
  const auto newBeam = static_cast<BeamNumber16>(nb + 1);
  for (Index c = 0; c < CaseCount2D(job); ++c) {
    // Distributed loads.
    {
      auto& r = job.DistributedLoads[c];
      std::int32_t& count = CountOf(job.DistributedLoadCounts, c);
      if (r.size() < ClampedIndex(count)) r.resize(ClampedIndex(count));
      // The number of loads is fixed before the loop, so the ones it appends are not visited.
      const Index n = ClampedIndex(count);
      for (Index k = 0; k < n; ++k) {
        if (r.Beam[k] != beam) continue;
        // Linear value at the cut, shared by both parts: a load from 2 to 8 on length 6 cut at 2
        // has slope 1 and value 4 there, so the old beam keeps 2 to 4 and the new one gets 4 to 8.
        const double s = l == 0.0 ? 0.0 : (r.SizeJ[k] - r.SizeI[k]) / l;
        const double q1 = r.SizeI[k] + s * l1;
        const Index at = AppendLoad(r, count, 1);
        r.Beam[at] = newBeam;
        r.SizeI[at] = q1;
        r.SizeJ[at] = r.SizeJ[k];
        r.Angle[at] = r.Angle[k];
        r.Global[at] = r.Global[k];
        r.SizeJ[k] = q1;
      }
    }
    // Arbitrary loads.
    if (c < job.ArbitraryLoadsPresent.size() && job.ArbitraryLoadsPresent[c] &&
        c < job.ArbitraryLoads.Points.size()) {
      auto& pts = job.ArbitraryLoads.Points[c];
      auto& glob = job.ArbitraryLoads.Global[c];
      glob[nb] = static_cast<bool>(glob[b]);
      pts[nb] = {};
      Points10 own, added;
      // The ten points start at entry 2 of the row, place and value in turn: point k lies at 2 +
      // 2k and 3 + 2k.
      for (Index k = 0; k < 10; ++k) own[k] = {pts[b][2 + 2 * k], pts[b][3 + 2 * k]};
      const auto kind = SplitPoints(own, added, l, l1);
      if (kind != PointSplit::Kind::Untouched) {
        // Entry 1 goes along to the new beam; the old beam loses its own only when the whole load
        // has moved.
        pts[nb][1] = pts[b][1];
        if (kind == PointSplit::Kind::Moved) pts[b][1] = 0.0;
        for (Index k = 0; k < 10; ++k) {
          pts[b][2 + 2 * k] = own[k][0];
          pts[b][3 + 2 * k] = own[k][1];
          pts[nb][2 + 2 * k] = added[k][0];
          pts[nb][3 + 2 * k] = added[k][1];
        }
      }
    }
    // Moment and point loads beyond the cut go to the new beam.
    auto moveBeyond = [&](auto& r, std::int32_t count) {
      // A load exactly at the cut stays at the end of the old beam. One at 5 with the cut at 3
      // moves to 2 on the new beam.
      for (Index k = 0; k < std::min(ClampedIndex(count), r.size()); ++k)
        if (r.Beam[k] == beam && r.Distance[k] > l1) {
          r.Beam[k] = newBeam;
          r.Distance[k] -= l1;
        }
    };
    moveBeyond(job.MomentLoads[c], CountOf(job.MomentLoadCounts, c));
    moveBeyond(job.PointLoads[c], CountOf(job.PointLoadCounts, c));
    // Block loads.
    {
      auto& r = job.BlockLoads[c];
      std::int32_t& count = CountOf(job.BlockLoadCounts, c);
      if (r.size() < ClampedIndex(count)) r.resize(ClampedIndex(count));
      Index k = 0;
      // `left` counts the loads present at the start, so the appended ones are not visited. k
      // moves on only past a load that stays, because an erased load is replaced at k by the next
      // one.
      for (std::int32_t left = count; left > 0; --left) {
        if (r.Beam[k] != beam || r.DistanceRight[k] < l1) {
          ++k;
          continue;
        }
        const double a = r.DistanceLeft[k], qa = r.SizeLeft[k];
        const double bb = r.DistanceRight[k], qb = r.SizeRight[k];
        const double angle = r.Angle[k];
        const bool global = r.Global[k];
        const Index at = AppendLoad(r, count, 0);
        r.Beam[at] = newBeam;
        r.Angle[at] = angle;
        r.Global[at] = global;
        r.DistanceRight[at] = bb - l1;
        r.SizeRight[at] = qb;
        if (a > l1) {
          r.DistanceLeft[at] = a - l1;
          r.SizeLeft[at] = qa;
          // Erased after the new record is filled, since the removal moves that record down one
          // place and `at` would then miss it.
          EraseLoad(r, count, k);
        } else {
          // A block from 1 (value 10) to 5 (value 30) cut at 3 has slope 5 and value 20 at the
          // cut: the old beam keeps 1 to 3 with 10 to 20, the new one gets 0 to 2 with 20 to 30.
          const double s = bb == a ? 0.0 : (qb - qa) / (bb - a);
          const double q1 = qa - s * a + s * l1;
          r.DistanceLeft[at] = 0.0;
          r.SizeLeft[at] = q1;
          r.DistanceRight[k] = l1;
          r.SizeRight[k] = q1;
          ++k;
        }
      }
    }
    // Triangular loads become distributed and block loads.
    {
      // This step must follow the distributed and block steps. What it appends is already cut: its
      // block ending at l1 on the old beam would pass the block step's test and be cut again, and
      // its distributed loads would be halved once more.
      auto& r = job.TriangularLoads[c];
      std::int32_t& count = CountOf(job.TriangularLoadCounts, c);
      if (r.size() < ClampedIndex(count)) r.resize(ClampedIndex(count));
      auto& dist = job.DistributedLoads[c];
      std::int32_t& distCount = CountOf(job.DistributedLoadCounts, c);
      auto& block = job.BlockLoads[c];
      std::int32_t& blockCount = CountOf(job.BlockLoadCounts, c);
      auto addDist = [&](BeamNumber16 on, double qi, double qj, double angle, bool global) {
        const Index at = AppendLoad(dist, distCount, 1);
        dist.Beam[at] = on;
        dist.SizeI[at] = qi;
        dist.SizeJ[at] = qj;
        dist.Angle[at] = angle;
        dist.Global[at] = global;
      };
      auto addBlock = [&](BeamNumber16 on, double a, double qa, double bb, double qb, double angle,
                          bool global) {
        const Index at = AppendLoad(block, blockCount, 0);
        block.Beam[at] = on;
        block.DistanceLeft[at] = a;
        block.SizeLeft[at] = qa;
        block.DistanceRight[at] = bb;
        block.SizeRight[at] = qb;
        block.Angle[at] = angle;
        block.Global[at] = global;
      };
      Index k = 0;
      for (std::int32_t left = count; left > 0; --left) {
        if (r.Beam[k] != beam) {
          ++k;
          continue;
        }
        const double t = r.Distance[k], q = r.Size[k], angle = r.Angle[k];
        const bool global = r.Global[k];
        // The peak q lies at t and the load falls to 0 at both ends. Here the peak is on the old
        // beam: with l = 10, t = 4, q = 12 and l1 = 7 the value at the cut is 6, giving two blocks
        // on the old beam (0 to 12, then 12 to 6) and a load from 6 to 0 over the new one.
        if (l1 > t || t <= 0.0) {
          const double e = t == l ? 0.0 : q / (t - l);
          const double q1 = e * (l1 - l);
          addDist(newBeam, q1, 0.0, angle, global);
          addBlock(beam, 0.0, 0.0, t, q, angle, global);
          addBlock(beam, t, q, l1, q1, angle, global);
        } else {
          // The cut lies on the rising side or at the peak. With l = 10, t = 8, q = 16 and l1 = 5
          // the value is 10: the old beam gets 0 to 10 over its whole length, the new one a block
          // from 10 to 16 over 3 and one from 16 to 0 over the last 2.
          const double q1 = q * l1 / t;
          addDist(beam, 0.0, q1, angle, global);
          if (l1 == t) {
            addDist(newBeam, q, 0.0, angle, global);
          } else {
            addBlock(newBeam, 0.0, q1, t - l1, q, angle, global);
            addBlock(newBeam, t - l1, q, l - l1, 0.0, angle, global);
          }
        }
        // The pieces replace the triangle. k stays, as it now names the next load.
        EraseLoad(r, count, k);
      }
    }
    // Temperature loads hold on both parts.
    if (c < job.TemperatureLoads.Beams.size()) {
      TempBel2D& t = job.TemperatureLoads;
      std::int32_t& count = CountOf(job.TemperatureLoadCounts, c);
      if (t.Beams[c].size() < ClampedIndex(count) + 1) t.resizeLoads(c, ClampedIndex(count) + 1);
      // A temperature load is repeated with the same values, because it does not depend on the
      // length. Fixing n first keeps the repeats out of the loop.
      const Index n = ClampedIndex(count);
      for (Index k = 0; k < n; ++k) {
        if (t.Beams[c][k] != beam) continue;
        const Index at = ClampedIndex(count);
        if (t.Beams[c].size() < at + 2) t.resizeLoads(c, at + 2);
        t.Beams[c][at] = newBeam;
        t.Values[c][at] = t.Values[c][k];
        ++count;
      }
    }
  }
}

void SplitLoads3D(Job& job, Index b, Index nb, double l, double l1) {
  const Index cases = ClampedIndex(job.BaseCaseCount);
  // Sized before the loop, which indexes the distributed loads by case and beam without a test;
  // cases held beyond BaseCaseCount are kept.
  job.DistLoads3D.resize(std::max(job.DistLoads3D.LoadX.size(), cases),
                         ClampedIndex(job.BeamCount) + 1);
  TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  for (Index c = 0; c < cases; ++c) {
    dl.Global[c][nb] = static_cast<bool>(dl.Global[c][b]);
    dl.ShearCentreDistX[c][nb] = dl.ShearCentreDistX[c][b];
    dl.ShearCentreDistY[c][nb] = dl.ShearCentreDistY[c][b];
    dl.ShearCentreDistZ[c][nb] = dl.ShearCentreDistZ[c][b];
    for (auto* field : {&dl.LoadX, &dl.LoadY, &dl.LoadZ}) {
      auto& q = (*field)[c];
      const double s = l == 0.0 ? 0.0 : (q[b][1] - q[b][0]) / l;
      // Both parts share the value at the cut. The J value goes to the new beam first and is then
      // replaced on the old one.
      const double q1 = q[b][0] + s * l1;
      q[nb] = {q1, q[b][1]};
      q[b][1] = q1;
    }
    if (c < job.TempLoads3D.size() && nb < job.TempLoads3D[c].size())
      job.TempLoads3D[c][nb] = job.TempLoads3D[c][b];
    if (c < job.PointLoads3D.size() && c < job.PointLoadCounts3D.size())
      for (Index d = 0; d < 3; ++d) {
        auto& list = job.PointLoads3D[c][d];
        // As in 2D, a point load exactly at the cut stays on the old beam. Moving it changes its
        // number and place but not its position in the list, so the count stays.
        for (Index k = 0; k < std::min(ClampedIndex(job.PointLoadCounts3D[c][d]), list.size()); ++k)
          if (list[k].Beam == static_cast<std::int32_t>(b + 1) && list[k].XP > l1) {
            list[k].Beam = static_cast<std::int32_t>(nb + 1);
            list[k].XP -= l1;
          }
      }
    if (c < job.ArbitraryLoads3D.size())
      SplitArbitraryLoads3D(job, static_cast<std::int32_t>(c), static_cast<std::int32_t>(b),
                            static_cast<std::int32_t>(nb), l, l1);
  }
}

void SplitSpringBeam(Job& job, Index b, Index nb, bool bothModuli) {
  BeddingConstant& s = job.SpringBeams;
  const Index n = std::min({ClampedIndex(job.SpringBeamCount), s.Beams.size(), s.Moduli.size()});
  for (Index k = 0; k < n; ++k) {
    if (s.Beams[k] != static_cast<std::int32_t>(b + 1)) continue;
    // Taken as a copy, because the resize below may move the list.
    const auto moduli = s.Moduli[k];
    const Index at = ClampedIndex(job.SpringBeamCount);
    if (s.Beams.size() < at + 2) s.resize(at + 2);
    s.Beams[at] = static_cast<std::int32_t>(nb + 1);
    // The new entry starts empty and takes modulus 1, and modulus 2 when both are asked for; the
    // value at index 0 is not carried over.
    s.Moduli[at] = {};
    s.Moduli[at][1] = moduli[1];
    if (bothModuli) s.Moduli[at][2] = moduli[2];
    ++job.SpringBeamCount;
    // The first spring found for the beam is the one repeated; the search ends there.
    return;
  }
}

// Grows v to n entries and copies entry `from` to `to`.
template <class V>
void CopyEntry(V& v, Index n, Index from, Index to) {
  if (v.size() < n) v.resize(n);
  // Covers a caller whose n does not reach one of the two indices, so that the copy stays within
  // the array.
  if (v.size() <= std::max(from, to)) v.resize(std::max(from, to) + 1);
  v[to] = static_cast<typename V::value_type>(v[from]);
}

}  // namespace

namespace {

// The same member of two jobs, in the order ForEachBeamArray (or ForFields)
// visits them: the first pass lists the target's arrays, the second hands
// each source array with its target.
template <class Visit, class F>
void Zipped(Visit visit, F&& f) {
  // The pointers lose their type and the second pass gives it back, which is right only while both
  // passes visit arrays of the same types in the same order. An order that depended on a job's
  // contents would pair unlike arrays.
  std::vector<void*> targets;
  visit(true, [&](auto& v, int, NewEntry) { targets.push_back(&v); });
  std::size_t k = 0;
  visit(false, [&](auto& v, int offset, NewEntry) {
    f(*static_cast<std::remove_reference_t<decltype(v)>*>(targets[k++]), v, offset);
  });
}

}  // namespace

bool RestoreBeamFromJob2D(Job& job, ProgramState& state, std::int32_t position, Job& source,
                          std::int32_t from) {
  if (from < 1 || from > source.BeamCount || ClampedIndex(from) > source.BeamNodes.size())
    return false;
  const std::int32_t count = job.BeamCount + 1;
  // The insertion works on a copy, so a refusal or failure here leaves the job as it was. The
  // steps after it change the job directly.
  if (!InsertBeam2D(job, state, count, position)) return false;
  const Index to = ClampedIndex(position - 1), at = ClampedIndex(from - 1);
  // This changes the source too: its arrays get their full lengths, which is why it is not taken
  // as const.
  SetBeamArrayLengths(source);
  // The node numbers are taken as they are, so they must name the same nodes in both jobs.
  job.BeamNodes[to] = source.BeamNodes[at];
  Zipped([&](bool target, auto&& f) { ForEachBeamArray(target ? job : source, false, f); },
         [&](auto& dst, auto& src, int offset) {
           if (at + ClampedIndex(offset) < src.size() && to + ClampedIndex(offset) < dst.size())
             dst[to + ClampedIndex(offset)] = src[at + ClampedIndex(offset)];
         });
  // These two arrays are outside ForEachBeamArray and are copied by hand, Prismatic with beam n at
  // index n.
  if (ClampedIndex(from) < source.BeamProps.Prismatic.size())
    job.BeamProps.Prismatic[to + 1] = source.BeamProps.Prismatic[at + 1];
  if (at < source.BeamEndStiffness2D.size())
    job.BeamEndStiffness2D[to] = source.BeamEndStiffness2D[at];
  // The loads of the beam in every base case, appended to their lists.
  const Index cases = std::min(CaseCount2D(job), CaseCount2D(source));
  for (Index c = 0; c < cases; ++c) {
    // The five lists of the target and their counts are noted first, in the order in which the
    // source's lists follow, so that `kind` pairs them.
    std::vector<std::pair<void*, std::int32_t*>> lists;
    ForEachLoadKind2D(job, c, [&](auto& r, std::int32_t& n, Index) { lists.emplace_back(&r, &n); });
    std::size_t kind = 0;
    ForEachLoadKind2D(source, c, [&](auto& src, std::int32_t& srcCount, Index spare) {
      auto& dst = *static_cast<std::remove_reference_t<decltype(src)>*>(lists[kind].first);
      std::int32_t& dstCount = *lists[kind++].second;
      if (src.size() < ClampedIndex(srcCount)) src.resize(ClampedIndex(srcCount));
      for (Index k = 0; k < ClampedIndex(srcCount); ++k) {
        if (src.Beam[k] != from) continue;
        // The insertion has already renumbered the loads present, so the restored ones can simply
        // go to the end.
        const Index put = ClampedIndex(dstCount);
        if (dst.size() < put + 1 + spare) dst.resize(put + 1 + spare);
        std::vector<void*> fields;
        ForFields(dst, [&](auto& field) { fields.push_back(&field); });
        std::size_t f = 0;
        ForFields(src, [&](auto& field) {
          (*static_cast<std::remove_reference_t<decltype(field)>*>(fields[f++]))[put] = field[k];
        });
        // The fields were copied with the source's beam number; the load must name the beam's
        // place in this job.
        dst.Beam[put] = static_cast<BeamNumber16>(position);
        ++dstCount;
      }
    });
  }
  // The insertion listed the releases for rigid ends; the end connections have been restored
  // since.
  ListBeamEndReleases2D(job);
  return true;
}

bool InsertBeam2D(Job& job, ProgramState& state, std::int32_t count, std::int32_t position) {
  return InsertBeam(job, state, count, position, false);
}
bool InsertBeam3D(Job& job, ProgramState& state, std::int32_t count, std::int32_t position) {
  return InsertBeam(job, state, count, position, true);
}
bool DeleteBeam2D(Job& job, ProgramState& state, std::int32_t oldCount, std::int32_t beam) {
  return DeleteBeam(job, state, oldCount, beam, false);
}
bool DeleteBeam3D(Job& job, ProgramState& state, std::int32_t oldCount, std::int32_t beam) {
  return DeleteBeam(job, state, oldCount, beam, true);
}

void CopyBeamRow2D(Job& job, std::int32_t count, std::int32_t src, std::int32_t dst, double l,
                   double x) {
  if (src < 0 || dst < 0) return;
  // Both rows are indices from 0, and n is large enough to hold either even when `count` is not.
  const Index n = std::max(ClampedIndex(count), std::max(ClampedIndex(src), ClampedIndex(dst)) + 1);
  const Index s = ClampedIndex(src), d = ClampedIndex(dst);
  TStEig& p = job.BeamProps;
  CopyEntry(p.Descriptions, n + 1, s, d);
  CopyEntry(p.PropertyRows, n + 1, s, d);
  CopyEntry(p.ConcreteBeam, n, s, d);
  if (p.ThreadBeams.size() < n + 1) p.ThreadBeams.resize(n + 1);
  // Only the IsThread member is taken over; the rest of the target's entry stays as it is. The
  // reinforcement row below likewise copies its entries 1 to 4.
  p.ThreadBeams[d].IsThread = p.ThreadBeams[s].IsThread;
  CopyEntry(p.Prismatic, n + 1, s + 1, d + 1);
  if (p.ReinforcementRows.size() < n + 1) p.ReinforcementRows.resize(n + 1);
  for (Index k = 1; k <= 4; ++k) p.ReinforcementRows[d][k] = p.ReinforcementRows[s][k];

  if (!p.Prismatic[d + 1]) {
    auto& from = p.PropertyRows[s];
    auto& to = p.PropertyRows[d];
    const double h = BeamSection2D(from, false, l).HeightBySlope(x);
    to[PropVi] = h;
    to[PropVj] = from[PropVj];
    from[PropVj] = h;
  }

  auto copy = [&](auto&... arrays) { (CopyEntry(arrays, n, s, d), ...); };
  TKnikEnKip2D& k = job.Buckling2D;
  auto& types = p.EC3SectionTypeFlags;
  auto& strong = p.EC3StrongAxisFlags;
  auto& dim = p.EC3SectionDimensions;
  const bool elastic = job.ElasticStressCheck;
  const bool timber = job.TimberCheckEC5;
  const bool outOfPlane = k.BucklingOutOfPlane;
  if (!elastic && !timber) {
    // The flag is copied in any case, so that the target loses a type the source lacks; the
    // dimensions follow only for a type the source has.
    auto type = [&](std::vector<bool>& flag, auto&... dims) {
      CopyEntry(flag, n, s, d);
      if (flag[s]) copy(dims...);
    };
    type(types.RectangularSolid, dim.RectWidth, dim.RectHeight, strong.RectangularSolid);
    type(types.IOrH, dim.IWidth, dim.IHeight, dim.IWebThickness, dim.IFlangeThickness,
         dim.IRootRadius, strong.IOrH);
    type(types.CircularHollow, dim.CHSThickness);
    type(types.RectangularHollow, dim.RHSWidth, dim.RHSHeight, dim.RHSThickness,
         strong.RectangularHollow);
    type(types.UShape, dim.U1, dim.U2, dim.U3, dim.U4, strong.UShape);
  }
  if (outOfPlane && elastic && job.ElasticBucklingCheck)
    copy(k.BucklingRatioOut, k.InertiaOutOfPlane, k.BucklingRatioByProgram);
  if (job.StressCalculation && timber && outOfPlane && job.BucklingCheckEC5)
    copy(k.TimberRectangularSection, k.LateralBucklingRatio, k.TimberTorsionInertia,
         k.BucklingRatioIn);
  if (job.BucklingCheckEC3 && job.StressCalculation && !elastic)
    copy(k.BucklingRatioByProgram, k.BucklingRatioIn, k.BucklingRatioOut);
  // Without a stress calculation the remaining check data are left alone.
  if (!job.StressCalculation) return;
  if (elastic && job.ElasticBucklingCheck && !timber) {
    copy(k.BucklingRatioIn);
    if (outOfPlane) copy(k.BucklingRatioOut, k.InertiaOutOfPlane);
  }
  if (!elastic && !timber) {
    // Copied first, because the next test reads the target's entry and needs it to match the
    // source.
    copy(k.BucklingRatioByProgram);
    if (job.BucklingCheckEC3 && !k.BucklingRatioByProgram[d]) {
      copy(k.BucklingRatioIn);
      if (outOfPlane) copy(k.BucklingRatioOut);
    }
  }
  if (timber && elastic) {
    copy(p.TimberMaterialKind, p.TimberServiceClass, k.TimberHardwood, p.TimberMaterialFactor);
    if (job.BucklingCheckEC5) copy(k.BucklingRatioIn, k.BucklingRatioByProgram);
    if (outOfPlane) copy(k.InertiaOutOfPlane, k.TimberTorsionInertia, k.LateralBucklingRatio);
  }
}

void CopyBeamRow3D(Job& job, std::int32_t count, std::int32_t src, std::int32_t dst) {
  if (src < 0 || dst < 1) return;
  // `src` is an index from 0 but `dst` a beam number from 1: SplitAt passes the old beam's index
  // and the new BeamCount.
  const Index s = ClampedIndex(src), d = ClampedIndex(dst - 1);
  const Index n = std::max(ClampedIndex(count), std::max(s, d) + 1);
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;
  auto copy = [&](auto&... arrays) { (CopyEntry(arrays, n + 1, s, d), ...); };
  copy(p.Descriptions, p.PropertyRows, p.Moduli3D, p.StressLimits3D, job.BeamHingeCodes3D);
  const bool elastic = job.ElasticStressCheck;
  const bool timber = job.TimberCheckEC5;
  const bool reinforcement = job.ReinforcementData3D;
  if (elastic && job.ElasticBucklingCheck && !reinforcement)
    copy(k.BucklingRatioIn, k.BucklingRatioOut, k.BucklingRatioByProgram);
  if (reinforcement && !elastic && !timber) copy(p.ReinforcementRows);
  if (!elastic && !reinforcement && !timber) {
    auto& types = p.EC3SectionTypeFlags;
    auto& dim = p.EC3SectionDimensions;
    auto type = [&](std::vector<bool>& flag, auto&... dims) {
      CopyEntry(flag, n + 1, s, d);
      if (flag[s]) copy(dims...);
    };
    type(types.IOrH, dim.IWidth, dim.IHeight, dim.IWebThickness, dim.IFlangeThickness,
         dim.IRootRadius);
    type(types.RectangularHollow, dim.RHSWidth, dim.RHSHeight, dim.RHSThickness, dim.RHSRadius);
    type(types.RectangularSolid, dim.RectWidth, dim.RectHeight);
    type(types.CircularHollow, dim.CHSThickness);
    type(types.UShape, dim.U1, dim.U2, dim.U3, dim.U4, dim.U5);
    copy(k.BucklingRatioOut);
  }
  if (elastic && timber && !reinforcement)
    copy(p.TimberMaterialKind, p.TimberServiceClass, p.TimberMaterialFactor, k.BucklingRatioIn,
         k.BucklingRatioByProgram, k.BucklingRatioOut, k.InertiaOutOfPlane,
         k.TimberTorsionInertia, k.LateralBucklingRatio);

  // The supports of a node are freed only by the operation that made it:
  // node NodeCount may be a real, supported node.
  if (job.BeamEndStiffness2D.size() < n) job.BeamEndStiffness2D.resize(n, RigidBeamEnds2D());
  if (job.BeamEccentricities.size() < n) job.BeamEccentricities.resize(n);
  // The new beam starts without offsets here; ShareOffsets fills in those at J afterwards.
  job.BeamEccentricities[d] = {};
  // In 3D the spring is repeated here with both moduli; in 2D, SplitAt does it with the first
  // alone.
  if (job.StaticCalculation3D && job.SpringBeamsPresent) SplitSpringBeam(job, s, d, true);
}

void SplitArbitraryLoads3D(Job& job, std::int32_t caseIndex, std::int32_t index,
                           std::int32_t newIndex, double l, double l1) {
  if (caseIndex < 0 || index < 0 || newIndex < 0 ||
      ClampedIndex(caseIndex) >= job.ArbitraryLoads3D.size())
    return;
  const Index b = ClampedIndex(index), nb = ClampedIndex(newIndex);
  // A working copy of the case's three lists, written back at the end.
  TypeWilBel3DPerBelastinggeval work = job.ArbitraryLoads3D[ClampedIndex(caseIndex)];
  for (auto& dir : work.Directions) {
    // The list is lengthened before the two references are taken, since growing it may move its
    // entries.
    if (dir.size() < std::max(b, nb) + 1) dir.resize(std::max(b, nb) + 1);
    WilStaafBelTypN3D& own = dir[b];
    WilStaafBelTypN3D& added = dir[nb];
    added = {};
    // The new beam takes over the Global flag even when the load lies wholly on the old one and
    // the points below are left untouched.
    added.Global = own.Global;
    Points10 mine, theirs;
    for (Index k = 0; k < 10; ++k) mine[k] = {own.Points[2 * k], own.Points[2 * k + 1]};
    if (SplitPoints(mine, theirs, l, l1) == PointSplit::Kind::Untouched) continue;
    for (Index k = 0; k < 10; ++k) {
      own.Points[2 * k] = mine[k][0];
      own.Points[2 * k + 1] = mine[k][1];
      added.Points[2 * k] = theirs[k][0];
      added.Points[2 * k + 1] = theirs[k][1];
    }
  }
  // Writing back at the end means that running out of memory above leaves the case as it was.
  job.ArbitraryLoads3D[ClampedIndex(caseIndex)] = std::move(work);
}

namespace {

// The split of beam index b at distance x from its end point at I, at a new
// node or, for `existing` above 0, at that node. Works on a copy, so that a
// failure leaves the job as it was; `inPlace` changes the job itself (the
// arguments are checked before, so only a lack of memory can stop it).
bool SplitAt(Job& job, Index b, double x, const EndPoints& e, bool is3D, std::int32_t existing,
             bool inPlace = false) {
  try {
    Job copy;
    // The in-place split leaves `copy` empty and so avoids copying the whole job.
    if (!inPlace) copy = job;
    Job& work = inPlace ? job : copy;
    const Index nb = AddNodeAndBeam(work, b, x, e, is3D, existing);
    const std::int32_t index = static_cast<std::int32_t>(b);
    if (is3D) {
      work.BeamPlotState3D[nb].Visible = true;
      CopyBeamRow3D(work, work.BeamCount + 1, index, work.BeamCount);
    } else {
      CopyBeamRow2D(work, work.BeamCount + 1, index, static_cast<std::int32_t>(nb), e.Length, x);
    }
    // The connections and offsets come after the row copy, which writes the hinge codes and
    // offsets of the new beam in 3D and would undo them.
    ShareEndConnections(work, b, nb, is3D);
    ShareOffsets(work, b, nb, is3D);
    EndPoints shortened;
    // The length of the old part is measured from the changed beam, not taken as x: an existing
    // node may lie beside the axis. With x = 4 and the node 3 off the axis it is 5. ShareOffsets
    // must have run, or the old J offset would be added to the new node.
    BeamEnds(work, b, is3D, shortened);
    if (is3D) {
      SplitLoads3D(work, b, nb, e.Length, shortened.Length);
    } else {
      // In a 2D job with influence lines, or without the static calculation, loads and springs are
      // not divided and stay with the old beam number.
      if (work.StaticCalculation && work.InfluenceLineCount <= 0) {
        if (work.SpringBeamsPresent) SplitSpringBeam(work, b, nb, false);
        SplitLoads2D(work, b, nb, e.Length, shortened.Length);
      }
      ListBeamEndReleases2D(work);
    }
    if (!inPlace) job = std::move(copy);
    return true;
  } catch (...) {
    return false;
  }
}

// The distance from the end point at I of beam index b to the projection of
// point p on its axis, when the projection lies strictly inside the beam.
bool DistanceInside(const EndPoints& e, const std::array<double, 3>& p, double& x) {
  double dot = 0.0;
  // Dividing the dot product by the length gives the distance along the axis: for a beam from (0,
  // 0, 0) to (4, 0, 0) and p = (1, 2, 0) it is 4 / 4 = 1. How far p lies beside the axis is not
  // tested. The length must be above 0, which SplitAllowed ensures.
  for (Index k = 0; k < 3; ++k) dot += (p[k] - e.I[k]) * (e.J[k] - e.I[k]);
  x = dot / e.Length;
  return std::isfinite(x) && x > 0.0 && x < e.Length;
}

bool SplitAtNode(Job& job, std::int32_t beam, std::int32_t node, bool is3D) {
  EndPoints e;
  // The distance is not known yet; 0 merely passes the finite test while the end points are worked
  // out.
  if (beam < 1 || !SplitAllowed(job, beam - 1, 0.0, is3D, e)) return false;
  if (!ValidNode(job, node) || job.BeamCount >= MaxBeamCount) return false;
  const Index b = ClampedIndex(beam - 1);
  // With offsets at its ends, a beam's own end node can project inside it, so the distance test
  // alone would not refuse it.
  if (job.BeamNodes[b][0] == node || job.BeamNodes[b][1] == node) return false;
  std::array<double, 3> p = job.NodeCoords[ClampedIndex(node - 1)];
  if (!is3D) p[2] = 0.0;
  double x = 0.0;
  if (!DistanceInside(e, p, x)) return false;
  return SplitAt(job, b, x, e, is3D, node);
}

bool SplitAtPoint(Job& job, std::int32_t first, std::int32_t second, std::array<double, 3> p,
                  bool is3D) {
  EndPoints e;
  // The second beam is merely tested for its number; the cut is made in the first, at a new node.
  if (first < 1 || second < 1 || second > job.BeamCount) return false;
  if (!SplitAllowed(job, first - 1, 0.0, is3D, e)) return false;
  if (!is3D) p[2] = 0.0;
  double x = 0.0;
  if (!DistanceInside(e, p, x)) return false;
  return SplitAt(job, ClampedIndex(first - 1), x, e, is3D, 0);
}

}  // namespace

bool SplitBeam2D(Job& job, std::int32_t index, double x) {
  EndPoints e;
  if (!SplitAllowed(job, index, x, false, e)) return false;
  return SplitAt(job, ClampedIndex(index), x, e, false, 0);
}

bool SplitBeam3D(Job& job, std::int32_t index, double x) {
  EndPoints e;
  if (!SplitAllowed(job, index, x, true, e)) return false;
  return SplitAt(job, ClampedIndex(index), x, e, true, 0);
}

bool SplitBeamInPlace3D(Job& job, std::int32_t index, double x) {
  EndPoints e;
  if (!SplitAllowed(job, index, x, true, e)) return false;
  // Unlike SplitBeam3D, a false after the checks can leave the job partly changed.
  return SplitAt(job, ClampedIndex(index), x, e, true, 0, true);
}

bool SplitBeamAtNode2D(Job& job, std::int32_t beam, std::int32_t node) {
  return SplitAtNode(job, beam, node, false);
}
bool SplitBeamAtNode3D(Job& job, std::int32_t beam, std::int32_t node) {
  return SplitAtNode(job, beam, node, true);
}
bool SplitBeamAtPoint2D(Job& job, std::int32_t firstBeam, std::int32_t secondBeam,
                        const std::array<double, 3>& p) {
  return SplitAtPoint(job, firstBeam, secondBeam, p, false);
}
bool SplitBeamAtPoint3D(Job& job, std::int32_t firstBeam, std::int32_t secondBeam,
                        const std::array<double, 3>& p) {
  return SplitAtPoint(job, firstBeam, secondBeam, p, true);
}

double BeamEndPointLength(const Job& job, std::int32_t beam) {
  EndPoints e;
  // A negative result marks a beam that cannot be measured, as 0 can be a true length. Offsets
  // count where the job uses them.
  if (beam < 1 || !BeamEnds(job, ClampedIndex(beam - 1), job.Is3D(), e)) return -1.0;
  return e.Length;
}


// ---- Whole records of 3D beams ------------------------------------------------------

namespace {

// Every per-beam and per-case array of a 3D job in a fixed order: f(array, offset).
template <class F>
void ForEachRecordArray3D(Job& job, F&& f) {
  // The slots of a BeamRecord3D follow this order, so taking, testing and putting back must all go
  // through this function.
  f(job.BeamNodes, Index{0});
  ForEachBeamArray(job, true, [&](auto& v, int offset, NewEntry) { f(v, ClampedIndex(offset)); });
  f(job.BeamProps.Prismatic, Index{1});
  f(job.BeamEndStiffness2D, Index{0});
  ForEachCaseBeamArray(job, [&](auto& v, const auto&) { f(v, Index{0}); });
}

template <class V>
using ValueOf = typename std::decay_t<V>::value_type;

// The entries of the marked beams removed in one pass; order kept.
template <class V>
void EraseMarked(V& v, const std::vector<char>& gone, Index offset) {
  Index kept = 0;
  for (Index k = 0; k < v.size(); ++k) {
    // `gone` is indexed by beam number - 1. With offset 1, beam 2 lies at index 2 and index 0 is
    // kept; entries past the last beam are kept too.
    if (k >= offset && k - offset < gone.size() && gone[k - offset]) continue;
    if (kept != k) {
      if constexpr (std::is_same_v<V, std::vector<bool>>)
        v[kept] = static_cast<bool>(v[k]);
      else
        v[kept] = std::move(v[k]);
    }
    ++kept;
  }
  v.resize(kept);
}

// Whether every value of the record fits the arrays of this job.
bool RecordFits3D(Job& job, const BeamRecord3D& record) {
  std::size_t k = 0;
  bool fits = true;
  ForEachRecordArray3D(job, [&](auto& v, Index) {
    using T = ValueOf<decltype(v)>;
    // An empty slot fits any array. A filled one must hold exactly the array's entry type, which
    // lets the callers read the value without testing it again.
    if (k >= record.Values.size() || (record.Values[k].has_value() && std::any_cast<T>(&record.Values[k]) == nullptr))
      fits = false;
    ++k;
  });
  // The number of arrays must match too: a record taken with another number of load cases is
  // refused.
  return fits && k == record.Values.size();
}

// How many list entries of the records still missing lay before `position`.
template <class Select>
Index MissingBefore(const std::vector<const BeamRecord3D*>& missing, Index position, Select select) {
  // Positions are stored as they were when the record was taken. If an entry stood at 5 and
  // records still missing held 1 and 7, one lay before it and it goes back at 4. The record being
  // put back must not be in `missing`, since its own earlier entries are in the list by then.
  Index n = 0;
  for (const BeamRecord3D* r : missing)
    if (r != nullptr) n += select(*r, position);
  return n;
}

void PutPointLoads3D(Job& job, const BeamRecord3D& record, std::int32_t beam,
                     const std::vector<const BeamRecord3D*>& missing) {
  for (const BeamRecord3D::PointLoad& pl : record.PointLoads) {
    if (pl.Case >= job.PointLoads3D.size() || pl.Case >= job.PointLoadCounts3D.size() || pl.Direction > 2)
      continue;
    auto& list = job.PointLoads3D[pl.Case][pl.Direction];
    std::int32_t& count = job.PointLoadCounts3D[pl.Case][pl.Direction];
    if (list.size() < ClampedIndex(count)) list.resize(ClampedIndex(count));
    const Index before = MissingBefore(missing, pl.Position, [&](const BeamRecord3D& r, Index at) {
      Index n = 0;
      for (const auto& other : r.PointLoads)
        if (other.Case == pl.Case && other.Direction == pl.Direction && other.Position < at) ++n;
      return n;
    });
    // The inner minimum keeps the unsigned difference from going below 0, and the outer one puts
    // an entry at the end when the list has become shorter.
    const Index at = std::min(pl.Position - std::min(before, pl.Position), ClampedIndex(count));
    TPuntBel3D load = pl.Load;
    // The beam may return under another number than the one it had when the record was taken.
    load.Beam = beam;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), load);
    ++count;
  }
}

void PutSprings3D(Job& job, const BeamRecord3D& record, std::int32_t beam,
                  const std::vector<const BeamRecord3D*>& missing) {
  BeddingConstant& s = job.SpringBeams;
  for (const BeamRecord3D::Spring& spring : record.Springs) {
    const Index count = ClampedIndex(job.SpringBeamCount);
    if (s.Beams.size() < count) s.Beams.resize(count);
    if (s.Moduli.size() < count) s.Moduli.resize(count);
    const Index before = MissingBefore(missing, spring.Position, [](const BeamRecord3D& r, Index at) {
      Index n = 0;
      for (const auto& other : r.Springs) n += other.Position < at ? 1 : 0;
      return n;
    });
    const Index at = std::min(spring.Position - std::min(before, spring.Position), count);
    s.Beams.insert(s.Beams.begin() + static_cast<std::ptrdiff_t>(at), beam);
    s.Moduli.insert(s.Moduli.begin() + static_cast<std::ptrdiff_t>(at), spring.Moduli);
    ++job.SpringBeamCount;
    // Deleting the last spring turned the switch off, so a returning spring has to turn it on.
    job.SpringBeamsPresent = true;
  }
}

void PutOutputBeams3D(TBereik& range, const BeamRecord3D& record, std::int32_t beam,
                      const std::vector<const BeamRecord3D*>& missing) {
  for (Index position : record.OutputPositions) {
    // The output range has no count of its own; its size is the limit below.
    const Index before = MissingBefore(missing, position, [](const BeamRecord3D& r, Index at) {
      Index n = 0;
      for (Index other : r.OutputPositions) n += other < at ? 1 : 0;
      return n;
    });
    const Index at = std::min(position - std::min(before, position), range.size());
    range.insert(range.begin() + static_cast<std::ptrdiff_t>(at), beam);
  }
}

}  // namespace

BeamRecord3D TakeBeamRecord3D(const Job& cjob, const ProgramState& state, std::int32_t beam) {
  BeamRecord3D r;
  // A number outside the job gives a record without values or list entries.
  if (beam < 1 || beam > cjob.BeamCount) return r;
  r.Beam = beam;
  // Read only: the visitor serves the editing functions too.
  Job& job = const_cast<Job&>(cjob);
  const Index at = ClampedIndex(beam - 1);
  // Each array gets a slot, empty where the array is too short, so that slot k belongs to the same
  // array when the record is put back.
  ForEachRecordArray3D(job, [&](auto& v, Index offset) {
    using T = ValueOf<decltype(v)>;
    // An array the job does not use (shorter than the beam list) stays so.
    if (at + offset < v.size())
      r.Values.emplace_back(T(v[at + offset]));
    else
      r.Values.emplace_back();
  });
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d) {
      const auto& list = job.PointLoads3D[c][d];
      // The place k in the list is stored with the load, so that it can return to the same order
      // among the loads of other beams.
      for (Index k = 0; k < std::min(ClampedIndex(job.PointLoadCounts3D[c][d]), list.size()); ++k)
        if (list[k].Beam == beam) r.PointLoads.push_back({c, d, k, list[k]});
    }
  const BeddingConstant& s = job.SpringBeams;
  for (Index k = 0;
       k < std::min({ClampedIndex(job.SpringBeamCount), s.Beams.size(), s.Moduli.size()}); ++k)
    if (s.Beams[k] == beam) r.Springs.push_back({k, s.Moduli[k]});
  const TBereik& range = state.Display.OutputBeamRange;
  for (Index k = 0; k < range.size(); ++k)
    if (range[k] == beam) r.OutputPositions.push_back(k);
  return r;
}

bool DeleteBeamsInPlace3D(Job& job, ProgramState& state, const std::vector<std::int32_t>& beams) {
  const std::int32_t count = job.BeamCount;
  if (count < 1 || count > MaxBeamCount) return false;
  std::vector<char> gone(ClampedIndex(count), 0);
  for (std::int32_t b : beams) {
    // A repeated number is refused like one out of range. This happens before the first change,
    // and it lets the size of `beams` stand for the number of beams removed.
    if (b < 1 || b > count || gone[ClampedIndex(b - 1)]) return false;
    gone[ClampedIndex(b - 1)] = 1;
  }
  if (beams.empty()) return true;
  // Every array loses exactly the entries of the beams, so that putting the
  // records back gives each array the length it had.
  ForEachRecordArray3D(job, [&](auto& v, Index offset) { EraseMarked(v, gone, offset); });
  // The lists that held no spare entries keep none.
  std::vector<char> pointListsExact;
  // Noted before the loads are compacted: afterwards the counts have dropped while the lists keep
  // their lengths, and the two cases could no longer be told apart.
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d)
      pointListsExact.push_back(job.PointLoads3D[c][d].size() ==
                                ClampedIndex(job.PointLoadCounts3D[c][d]));
  const bool springsExact = job.SpringBeams.Beams.size() == ClampedIndex(job.SpringBeamCount) &&
                            job.SpringBeams.Moduli.size() == ClampedIndex(job.SpringBeamCount);
  // Highest first, so that each number still names the beam it named.
  for (std::int32_t b = count; b >= 1; --b)
    if (gone[ClampedIndex(b - 1)])
      RenumberReferencesAfterDelete(job, state.Display.OutputBeamRange, b);
  // The same order of cases and directions as above, so that `list` finds the note of each list.
  Index list = 0;
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d)
      if (list < pointListsExact.size() && pointListsExact[list++])
        job.PointLoads3D[c][d].resize(ClampedIndex(job.PointLoadCounts3D[c][d]));
  if (springsExact) job.SpringBeams.resize(ClampedIndex(job.SpringBeamCount));
  // The count drops last, as `gone` and the loop over the numbers are built on the old one.
  job.BeamCount = count - static_cast<std::int32_t>(beams.size());
  return true;
}

bool InsertBeamRecord3D(Job& job, ProgramState& state, std::int32_t position, const BeamRecord3D& record,
                        const std::vector<const BeamRecord3D*>& missing) {
  if (record.Beam < 1 || position < 1 || position > job.BeamCount + 1 || job.BeamCount >= MaxBeamCount)
    return false;
  // Tested before anything is changed, so that a record that does not fit leaves the job whole.
  if (!RecordFits3D(job, record)) return false;
  // The numbers are raised before the record's own entries come in. Afterwards, those entries
  // would carry `position` and be raised with the rest.
  RenumberReferencesAfterInsert(job, state.Display.OutputBeamRange, position);
  const Index at = ClampedIndex(position - 1);
  std::size_t k = 0;
  ForEachRecordArray3D(job, [&](auto& v, Index offset) {
    using T = ValueOf<decltype(v)>;
    const std::any& value = record.Values[k++];
    // An array that was too short when the record was taken has no value and stays short. One that
    // ends just before the place gets the value appended.
    if (value.has_value() && v.size() >= at + offset) v.insert(v.begin() + static_cast<std::ptrdiff_t>(at + offset), *std::any_cast<T>(&value));
  });
  job.BeamCount += 1;
  PutPointLoads3D(job, record, position, missing);
  PutSprings3D(job, record, position, missing);
  PutOutputBeams3D(state.Display.OutputBeamRange, record, position, missing);
  return true;
}

bool SetBeamRecord3D(Job& job, ProgramState& state, const BeamRecord3D& record) {
  const std::int32_t beam = record.Beam;
  if (beam < 1 || beam > job.BeamCount || !RecordFits3D(job, record)) return false;
  const Index at = ClampedIndex(beam - 1);
  std::size_t k = 0;
  ForEachRecordArray3D(job, [&](auto& v, Index offset) {
    using T = ValueOf<decltype(v)>;
    const std::any& value = record.Values[k++];
    // The beam keeps its number, so values are overwritten and nothing is shifted. An empty slot
    // leaves the present entry as it is.
    if (value.has_value() && at + offset < v.size()) v[at + offset] = *std::any_cast<T>(&value);
  });
  for (Index c = 0; c < std::min(job.PointLoads3D.size(), job.PointLoadCounts3D.size()); ++c)
    for (Index d = 0; d < 3; ++d) {
      auto& list = job.PointLoads3D[c][d];
      std::int32_t& count = job.PointLoadCounts3D[c][d];
      // The beam's present loads are taken out of the counted part alone; spare entries behind it
      // move down but are not looked at.
      const Index n = std::min(ClampedIndex(count), list.size());
      const auto end = std::remove_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n),
                                      [&](const TPuntBel3D& p) { return p.Beam == beam; });
      const auto removed = (list.begin() + static_cast<std::ptrdiff_t>(n)) - end;
      list.erase(end, list.begin() + static_cast<std::ptrdiff_t>(n));
      count -= static_cast<std::int32_t>(removed);
    }
  BeddingConstant& s = job.SpringBeams;
  // Runs backwards, so that erasing an entry does not move one that is still to be tested.
  for (Index i = std::min({ClampedIndex(job.SpringBeamCount), s.Beams.size(), s.Moduli.size()});
       i-- > 0;)
    if (s.Beams[i] == beam) {
      s.Beams.erase(s.Beams.begin() + static_cast<std::ptrdiff_t>(i));
      s.Moduli.erase(s.Moduli.begin() + static_cast<std::ptrdiff_t>(i));
      --job.SpringBeamCount;
    }
  TBereik& range = state.Display.OutputBeamRange;
  range.erase(std::remove(range.begin(), range.end(), beam), range.end());
  // The old entries are gone, so the stored ones do not appear twice. No other beam is missing,
  // hence the empty list, and the stored positions are used as they are.
  PutPointLoads3D(job, record, beam, {});
  PutSprings3D(job, record, beam, {});
  PutOutputBeams3D(range, record, beam, {});
  return true;
}

}  // namespace quorv
