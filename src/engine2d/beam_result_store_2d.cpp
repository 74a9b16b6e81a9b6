/*
 * Copies the solved system values into a store addressed by case, beam and component, and keeps
 * beside it the self weight of the beams and a per-case index of the loads on each beam.
 * FillBeamResultStore2D does this work and records in results.BeamStoreFill2D the state it was
 * done for, so a repeated call with matching state returns at once. ForEachBeamLoad2D then reads
 * that index, or scans the load list itself when the index does not fit the job. Filling, checking
 * and visiting take their load counts from the same helper, which keeps them comparable.
 */
#include "engine2d/beam_result_store_2d.h"

#include <algorithm>

#include "engine2d/equivalent_end_loads_2d.h"
#include "model/beam_section_2d.h"
#include "model/index_cast.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// The beam numbers of the loads of one kind in case c, and how many of them
// the count list gives (never more than are stored).
const std::vector<BeamNumber16>* LoadBeams(const Job& job, BeamLoadKind2D kind, std::size_t c,
                                           std::size_t& count) {
  const std::vector<BeamNumber16>* beams = nullptr;
  const TBereik* counts = nullptr;
  switch (kind) {
    case BeamLoadKind2D::Point:
      if (c < job.PointLoads.size()) beams = &job.PointLoads[c].Beam;
      counts = &job.PointLoadCounts;
      break;
    case BeamLoadKind2D::Block:
      if (c < job.BlockLoads.size()) beams = &job.BlockLoads[c].Beam;
      counts = &job.BlockLoadCounts;
      break;
    case BeamLoadKind2D::Moment:
      if (c < job.MomentLoads.size()) beams = &job.MomentLoads[c].Beam;
      counts = &job.MomentLoadCounts;
      break;
    case BeamLoadKind2D::Triangular:
      if (c < job.TriangularLoads.size()) beams = &job.TriangularLoads[c].Beam;
      counts = &job.TriangularLoadCounts;
      break;
    case BeamLoadKind2D::Distributed:
      if (c < job.DistributedLoads.size()) beams = &job.DistributedLoads[c].Beam;
      counts = &job.DistributedLoadCounts;
      break;
    case BeamLoadKind2D::Temperature:
      if (c < job.TemperatureLoads.Beams.size()) beams = &job.TemperatureLoads.Beams[c];
      counts = &job.TemperatureLoadCounts;
      // A temperature load needs both a beam number and a value, so the shorter list sets the
      // limit. With no values for this case, count keeps what the caller passed in, hence callers
      // must start it at 0.
      if (beams && c < job.TemperatureLoads.Values.size())
        count = std::min(job.TemperatureLoads.Beams[c].size(), job.TemperatureLoads.Values[c].size());
      break;
  }
  if (!beams) {
    count = 0;
    return nullptr;
  }
  const std::size_t stored = kind == BeamLoadKind2D::Temperature ? count : beams->size();
  // A case beyond the end of the count list has no loads, even when beam numbers are stored for
  // it.
  count = c < counts->size() ? std::min(ClampedIndex((*counts)[c]), stored) : 0;
  return beams;
}

// Temperature leaves the switch by break and shares the final return, so the function returns a
// reference on every path.
const TBeamLoadIndex2D& IndexOf(const TBeamStoreFill2D& fill, BeamLoadKind2D kind) {
  switch (kind) {
    case BeamLoadKind2D::Point:
      return fill.Point;
    case BeamLoadKind2D::Block:
      return fill.Block;
    case BeamLoadKind2D::Moment:
      return fill.Moment;
    case BeamLoadKind2D::Triangular:
      return fill.Triangular;
    case BeamLoadKind2D::Distributed:
      return fill.Distributed;
    case BeamLoadKind2D::Temperature:
      break;
  }
  return fill.Temperature;
}

// Counting sort of the loads by beam: stored order kept within a beam.
void BuildIndex(const Job& job, BeamLoadKind2D kind, TBeamLoadIndex2D& index) {
  const std::size_t cases = ClampedIndex(job.BaseCaseCount), beams = ClampedIndex(job.BeamCount);
  index.Start.assign(cases, {});
  index.Loads.assign(cases, {});
  index.Count.assign(cases, 0);
  for (std::size_t c = 0; c < cases; ++c) {
    std::size_t count = 0;
    const std::vector<BeamNumber16>* list = LoadBeams(job, kind, c, count);
    // This is the full usable count, including loads whose beam number is out of range and which
    // the index drops below; later comparisons are made against the same figure.
    index.Count[c] = static_cast<std::int32_t>(count);
    std::vector<std::int32_t>& start = index.Start[c];
    // One entry more than there are beams: once summed, the loads of beam b (from 1) lie in
    // loads[start[b-1]] up to but excluding loads[start[b]]. Entry 0 stays 0. With 3 beams and
    // loads on beams 2, 1, 2, the tallies 0,1,1+1,0 are held as 0,1,2,0 and sum to 0,1,3,3.
    start.assign(beams + 1, 0);
    for (std::size_t l = 0; l < count; ++l) {
      const std::size_t b = (*list)[l];
      if (b >= 1 && b <= beams) ++start[b];
    }
    for (std::size_t b = 1; b <= beams; ++b) start[b] += start[b - 1];
    std::vector<std::int32_t>& loads = index.Loads[c];
    loads.assign(ClampedIndex(start[beams]), 0);
    // A separate write position per beam, since start must survive unchanged as the range limits.
    // In the example next begins as 0,1,3 and loads becomes 1,0,2, so beam 2 finds loads 0 and 2
    // in stored order.
    std::vector<std::int32_t> next(start.begin(), start.end() - 1);
    for (std::size_t l = 0; l < count; ++l) {
      const std::size_t b = (*list)[l];
      if (b >= 1 && b <= beams) loads[ClampedIndex(next[b - 1]++)] = static_cast<std::int32_t>(l);
    }
  }
}

// Recounts the loads per kind and case and compares the totals with those kept by BuildIndex. Beam
// numbers are not compared.
bool LoadCountsUnchanged(const Job& job, const TBeamStoreFill2D& fill) {
  for (const BeamLoadKind2D kind :
       {BeamLoadKind2D::Point, BeamLoadKind2D::Block, BeamLoadKind2D::Moment,
        BeamLoadKind2D::Triangular, BeamLoadKind2D::Distributed, BeamLoadKind2D::Temperature}) {
    const TBeamLoadIndex2D& index = IndexOf(fill, kind);
    if (index.Count.size() != ClampedIndex(job.BaseCaseCount)) return false;
    for (std::size_t c = 0; c < index.Count.size(); ++c) {
      std::size_t count = 0;
      LoadBeams(job, kind, c, count);
      if (static_cast<std::size_t>(index.Count[c]) != count) return false;
    }
  }
  return true;
}

}  // namespace

std::array<double, 2> BeamSelfWeight2D(const Job& job, std::int32_t beam) {
  const std::size_t row = ClampedIndex(beam - 1);
  if (beam < 1 || row >= job.BeamProps.PropertyRows.size()) return {0.0, 0.0};
  const PropertyRow& p = job.BeamProps.PropertyRows[row];
  const auto& prismaticFlags = job.BeamProps.Prismatic;
  // The flags are indexed by the beam number itself, the property rows by beam number minus 1. A
  // beam beyond the end of the flags counts as prismatic.
  const bool prismatic =
      ClampedIndex(beam) >= prismaticFlags.size() || prismaticFlags[ClampedIndex(beam)];
  const double perArea = p[PropDensity] * job.NonLinearFactor * job.GravityAccel *
                         SelfWeightUnitFactor(job.UnitSystem);
  const BeamSection2D section(p, prismatic);
  if (prismatic) return {perArea * section.Area(), perArea * section.Area()};
  return {perArea * section.HeightI() * section.Width(),
          perArea * section.HeightJ() * section.Width()};
}

void FillBeamResultStore2D(const Job& job, Results& results, UserInterface& ui) {
  TBeamStoreFill2D& fill = results.BeamStoreFill2D;
  const TEngineState2D& e = results.Engine2D;
  // The cheap comparisons come first; the loads are recounted only when all of them match.
  if (fill.Version == e.EndForceStoreVersion && fill.StoreCount == e.EndForceStoreCount &&
      fill.BaseCases == job.BaseCaseCount && fill.Beams == job.BeamCount &&
      fill.StoreSize == results.BeamResultStore.size() && LoadCountsUnchanged(job, fill))
    return;

  AllocResultStore2D(results, job.BaseCaseCount, job.BeamCount, ui);
  // j runs on through the nested loops, so their order must match the layout of the system values:
  // case outermost, then beam, then six components. With 3 beams, case 1, beam 2, component 4 (all
  // from 0) reads value (1*3+2)*6+4 = 34.
  std::int64_t j = 0;
  for (std::int64_t k = 0; k < job.BaseCaseCount; ++k)
    for (std::int64_t b = 0; b < job.BeamCount; ++b)
      for (std::int64_t m = 0; m < 6; ++m)
        SetResultStore2D(job, results, k, b, m, GetSystemValue(results, j++));

  results.SelfWeightLoads2D.resize(ClampedIndex(job.BeamCount), {0.0, 0.0});
  if (job.SelfWeight)
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      results.SelfWeightLoads2D[ClampedIndex(b - 1)] = BeamSelfWeight2D(job, b);

  BuildIndex(job, BeamLoadKind2D::Point, fill.Point);
  BuildIndex(job, BeamLoadKind2D::Block, fill.Block);
  BuildIndex(job, BeamLoadKind2D::Moment, fill.Moment);
  BuildIndex(job, BeamLoadKind2D::Triangular, fill.Triangular);
  BuildIndex(job, BeamLoadKind2D::Distributed, fill.Distributed);
  BuildIndex(job, BeamLoadKind2D::Temperature, fill.Temperature);
  // The state is recorded after the work is done, and StoreSize has to be read after the
  // allocation to describe the store as it now stands.
  fill.Version = e.EndForceStoreVersion;
  fill.StoreCount = e.EndForceStoreCount;
  fill.BaseCases = job.BaseCaseCount;
  fill.Beams = job.BeamCount;
  fill.StoreSize = results.BeamResultStore.size();
}

// Calls visit with the zero-based position of each load of this kind on the beam, in stored order
// on both paths. The case counts from 0 and the beam from 1; values outside the range visit
// nothing.
void ForEachBeamLoad2D(const Job& job, const Results& results, BeamLoadKind2D kind,
                       std::int32_t caseIndex, std::int32_t beam,
                       FunctionRef<void(std::size_t)> visit) {
  if (caseIndex < 0 || beam < 1 || beam > job.BeamCount) return;
  const std::size_t c = ClampedIndex(caseIndex);
  std::size_t count = 0;
  const std::vector<BeamNumber16>* list = LoadBeams(job, kind, c, count);
  if (!list) return;
  const TBeamLoadIndex2D& index = IndexOf(results.BeamStoreFill2D, kind);
  // The index is used only if it was built for this number of beams and for the present load count
  // of the case. The size test on Start also keeps the reads at beam - 1 and beam within bounds.
  const bool indexed = results.BeamStoreFill2D.Beams == job.BeamCount && c < index.Count.size() &&
                       static_cast<std::size_t>(index.Count[c]) == count &&
                       index.Start[c].size() == ClampedIndex(job.BeamCount) + 1;
  if (indexed) {
    const std::vector<std::int32_t>& start = index.Start[c];
    for (std::int32_t k = start[ClampedIndex(beam - 1)]; k < start[ClampedIndex(beam)]; ++k)
      visit(ClampedIndex(index.Loads[c][ClampedIndex(k)]));
    return;
  }
  // Without a fitting index the whole list of the case is searched, which gives the same order at
  // the cost of a pass over every load per beam.
  for (std::size_t l = 0; l < count; ++l)
    if ((*list)[l] == beam) visit(l);
}

}  // namespace quorv
