/*
 * Gathers a job's loads into the lists a load plot draws, indexed by case. BuildPlotLoadCopy
 * empties the copy first, then fills nodal loads, beam loads and temperatures. Each beam-load kind
 * decides for itself between base cases and combinations, so one kind can list base cases while
 * the others list combinations. CombinationParts supplies the cases and factors behind every
 * combination branch. The job's lists may be shorter than their counts, so missing cases read as
 * empty. SetCurrentPlotBeam stands apart: it sets a beam's end points, length and direction.
 */
#include "plotwindow2d/plot_load_copy.h"

#include <algorithm>
#include <cmath>

#include "model/job.h"
#include "plotwindow2d/plot_helpers_2d.h"

namespace quorv {

namespace {

// One empty element per container type. It is static because At returns a reference to it, which
// must stay valid after the call.
template <class V>
const typename V::value_type& EmptyOf() {
  static const typename V::value_type empty{};
  return empty;
}

// A negative or too large `c` gives the shared empty element, so callers can loop over the result
// without a check of their own.
template <class V>
const typename V::value_type& At(const V& v, int c) {
  return Has(v, c) ? v[static_cast<std::size_t>(c)] : EmptyOf<V>();
}

// The number of loads of case `c` (0-based) that can be read: the count,
// limited to what the lists hold.
int CountOf(const TBereik& counts, int c, std::size_t listed) {
  // A missing count means no loads and a negative one is raised to 0. A count of 5 with 3 entries
  // listed gives 3.
  if (!Has(counts, c)) return 0;
  const long long n = std::max<long long>(0, counts[static_cast<std::size_t>(c)]);
  return static_cast<int>(std::min<long long>(n, static_cast<long long>(listed)));
}

// Only places and values, slots 2 to 21, are tested: a beam with nothing but an angle in slot 1
// counts as unloaded.
bool ArbitraryLoadOnBeam(const std::array<double, 22>& p) {
  for (int k = 2; k <= 21; ++k)
    if (p[static_cast<std::size_t>(k)] != 0.0) return true;
  return false;
}

// Appends entry `k` of `from`, its load values times `f`.
void Append(TStaafVerdeeldeBelasting& to, const TStaafVerdeeldeBelasting& from, std::size_t k,
            double f) {
  // The fields lie in parallel lists sharing one index, so each entry must be pushed to all of
  // them. Only sizes take the factor: size 10 at angle 30 with f = 1.5 becomes 15, still at angle
  // 30.
  to.Beam.push_back(from.Beam[k]);
  to.SizeI.push_back(from.SizeI[k] * f);
  to.SizeJ.push_back(from.SizeJ[k] * f);
  to.Angle.push_back(from.Angle[k]);
  to.Global.push_back(from.Global[k]);
}
void Append(TStaafBlokBelasting& to, const TStaafBlokBelasting& from, std::size_t k, double f) {
  // Both end values are scaled but not the distances: 4 to 8 with f = 0.5 becomes 2 to 4 over the
  // same stretch.
  to.Beam.push_back(from.Beam[k]);
  to.DistanceLeft.push_back(from.DistanceLeft[k]);
  to.SizeLeft.push_back(from.SizeLeft[k] * f);
  to.DistanceRight.push_back(from.DistanceRight[k]);
  to.SizeRight.push_back(from.SizeRight[k] * f);
  to.Angle.push_back(from.Angle[k]);
  to.Global.push_back(from.Global[k]);
}
void Append(TStaafDriehoekBelasting& to, const TStaafDriehoekBelasting& from, std::size_t k,
            double f) {
  to.Beam.push_back(from.Beam[k]);
  to.Distance.push_back(from.Distance[k]);
  to.Size.push_back(from.Size[k] * f);
  to.Angle.push_back(from.Angle[k]);
  to.Global.push_back(from.Global[k]);
}
void Append(TStaafPuntBelasting& to, const TStaafPuntBelasting& from, std::size_t k, double f) {
  to.Beam.push_back(from.Beam[k]);
  to.Distance.push_back(from.Distance[k]);
  to.Angle.push_back(from.Angle[k]);
  to.Size.push_back(from.Size[k] * f);
  to.Global.push_back(from.Global[k]);
}
void Append(TStaafMomentBelasting& to, const TStaafMomentBelasting& from, std::size_t k, double f,
            bool keepMark) {
  to.Beam.push_back(from.Beam[k]);
  to.Distance.push_back(from.Distance[k]);
  to.Size.push_back(from.Size[k] * f);
  // The mark list may be shorter than the others; an entry past its end counts as unmarked. False
  // is pushed too, which keeps the marks in step with the beams.
  to.PlasticMark.push_back(keepMark && k < from.PlasticMark.size() && from.PlasticMark[k]);
}
// The form that fits CopyKind's function pointer, which has no place for keepMark; the marks are
// dropped.
void Append(TStaafMomentBelasting& to, const TStaafMomentBelasting& from, std::size_t k, double f) {
  Append(to, from, k, f, false);
}

// One kind: per case of the copy, the base case itself (base-case mode, or
// the kind's grid window open in the chooser) or the combination.
template <class Record>
void CopyKind(const Job& job, const std::vector<Record>& lists, const TBereik& counts,
              bool baseCopy, const PlotLoadCopyRequest& req, int cases, std::vector<Record>& out,
              void (*append)(Record&, const Record&, std::size_t, double)) {
  // Every case gets a record even if nothing is added, so `out` can be indexed by case also when
  // the window is closed.
  out.assign(static_cast<std::size_t>(cases), Record{});
  if (baseCopy) {
    // A base-case copy lists every base case, whatever the copy holds.
    out.assign(static_cast<std::size_t>(std::max(cases, job.BaseCaseCount)), Record{});
    // Here `out` is indexed by base case, even while the plot shows combinations.
    for (int c = 0; c < job.BaseCaseCount; ++c) {
      const Record& from = At(lists, c);
      const int n = CountOf(counts, c, from.size());
      for (int k = 0; k < n; ++k) append(out[static_cast<std::size_t>(c)], from, static_cast<std::size_t>(k), 1.0);
    }
    return;
  }
  if (!req.WindowOpen) return;
  // Loads are listed, not summed. Case 1 with two loads and factor 1.2 plus case 3 with one load
  // and factor 1.5 give three entries: two times 1.2, then one times 1.5.
  for (int c = 0; c < cases; ++c)
    for (const auto& [caseNo, f] : CombinationParts(job, c)) {
      const Record& from = At(lists, caseNo - 1);
      const int n = CountOf(counts, caseNo - 1, from.size());
      for (int k = 0; k < n; ++k) append(out[static_cast<std::size_t>(c)], from, static_cast<std::size_t>(k), f);
    }
}

// All three must hold: a grid window of another kind than the one the chooser opened last does not
// count.
bool KindFromOpenGrid(const PlotLoadSources& s, int kind) {
  return s.ChooserOpen() && s.ChooserOpenKind() == kind && s.KindWindowOpen(kind);
}

}  // namespace

std::vector<std::pair<int, double>> CombinationParts(const Job& job, int c) {
  std::vector<std::pair<int, double>> parts;
  if (!Has(job.CombinationCases, c)) return parts;
  const auto& cases = job.CombinationCases[static_cast<std::size_t>(c)];
  const std::vector<double>& factors = At(job.CombinationFactors, c);
  std::size_t n = cases.size();
  // The stored size can shorten the list but not lengthen it; a negative size leaves no parts.
  if (Has(job.CombinationSizes, c))
    n = std::min<std::size_t>(n, static_cast<std::size_t>(
                                     std::max(0, job.CombinationSizes[static_cast<std::size_t>(c)])));
  // Factors are found by the position in the stored list, so a skipped case does not shift them.
  // With 3 base cases, cases 2, 9, 1 and factors 1.2, 1.5, 0.9 give (2, 1.2) and (1, 0.9).
  for (std::size_t k = 0; k < n; ++k) {
    const int caseNo = cases[k];
    // A combination may still name a case above the count after the cases
    // were lowered: it has no loads.
    if (caseNo < 1 || caseNo > job.BaseCaseCount) continue;
    // A case without a stored factor stays in as factor 0: its beam loads are listed with size 0
    // and its nodal loads add nothing.
    parts.emplace_back(caseNo, k < factors.size() ? factors[k] : 0.0);
  }
  return parts;
}

// The accessors return references into the copy, or to the shared empty element. Rebuilding or
// clearing the copy ends the former, so they must not be kept across a paint.
const TStaafVerdeeldeBelasting& PlotLoadCopy::DistributedOf(int c) const { return At(Distributed, c); }
const TStaafBlokBelasting& PlotLoadCopy::BlockOf(int c) const { return At(Block, c); }
const TStaafDriehoekBelasting& PlotLoadCopy::TriangularOf(int c) const { return At(Triangular, c); }
const TStaafPuntBelasting& PlotLoadCopy::PointOf(int c) const { return At(Point, c); }
const TStaafMomentBelasting& PlotLoadCopy::MomentOf(int c) const { return At(Moment, c); }
const std::vector<PlotArbitraryLoad>& PlotLoadCopy::ArbitraryOf(int c) const {
  return At(Arbitrary, c);
}

std::vector<double> PlotLoadCopy::NodalOf(int c, int nodeCount) const {
  // The result has a fixed length: with 4 nodes and 9 stored values the last 3 are zero, while a
  // stored row of 15 is cut to 12.
  std::vector<double> row(static_cast<std::size_t>(3 * std::max(0, nodeCount)), 0.0);
  const std::vector<double>& from = At(Nodal, c);
  std::copy_n(from.begin(), std::min(from.size(), row.size()), row.begin());
  return row;
}

void BuildPlotLoadCopy(const Job& job, const PlotLoadCopyRequest& req,
                       const PlotLoadSources& sources, PlotLoadCopy& copy) {
  // Needed before filling: ArbitraryInModel is only ever set to true below, and temperature
  // entries are appended to what is there.
  ClearPlotLoadCopy(copy);
  const bool base = req.ShowBaseCases;
  const int cases = std::max(0, base ? job.BaseCaseCount : job.CombinationCount);
  const int current = std::max(0, req.CaseIndex);
  const std::size_t row = static_cast<std::size_t>(3 * std::max(0, job.NodeCount));
  copy.BaseCases = base;
  copy.CaseCount = cases;

  // ---- Nodal loads ----
  copy.Nodal.assign(static_cast<std::size_t>(cases) + 1, std::vector<double>(row, 0.0));
  // While the nodal window is open no combination is composed. Those rows stay zero, except the
  // current one if the working copy is taken over below.
  const bool nodalWindow = sources.NodalWindowOpen();
  if (base) {
    for (int c = 0; c < cases; ++c) {
      const std::vector<double>& from = At(job.NodalLoads, c);
      std::copy_n(from.begin(), std::min(from.size(), row), copy.Nodal[static_cast<std::size_t>(c)].begin());
    }
  } else if (!nodalWindow && req.WindowOpen) {
    for (int c = 0; c < cases; ++c)
      for (const auto& [caseNo, f] : CombinationParts(job, c)) {
        const std::vector<double>& from = At(job.NodalLoads, caseNo - 1);
        std::vector<double>& to = copy.Nodal[static_cast<std::size_t>(c)];
        // Summed per value: 10 with factor 1.2 and 4 with factor 1.5 give 12 + 6 = 18. Values past
        // the last node are dropped.
        for (std::size_t k = 0; k < std::min(from.size(), row); ++k) to[k] += f * from[k];
      }
  }
  // Runs after both branches above, so that the window's values replace the row of the current
  // case. Without a working copy the row stays as filled.
  if (nodalWindow && sources.NodalFormActive()) {
    if (const std::vector<double>* working = sources.WorkingNodalLoads(current)) {
      // CaseIndex has no upper limit here, so the list may have to grow before the row is written.
      if (copy.Nodal.size() <= static_cast<std::size_t>(current))
        copy.Nodal.resize(static_cast<std::size_t>(current) + 1, std::vector<double>(row, 0.0));
      std::vector<double>& to = copy.Nodal[static_cast<std::size_t>(current)];
      // Zeroed first, so that a working copy shorter than the row leaves no earlier values behind
      // its end.
      to.assign(row, 0.0);
      std::copy_n(working->begin(), std::min(working->size(), row), to.begin());
    }
  }

  // ---- Beam loads, in the order distributed, block, arbitrary, triangular,
  // point, moment, temperature ----
  auto baseCopy = [&](int kind) { return base || KindFromOpenGrid(sources, kind); };
  // Naming the record type fixes the signature of the function pointer, which lets &Append pick
  // the matching overload.
  CopyKind<TStaafVerdeeldeBelasting>(job, job.DistributedLoads, job.DistributedLoadCounts,
                                     baseCopy(PlotKindDistributed), req, cases, copy.Distributed,
                                     &Append);
  CopyKind<TStaafBlokBelasting>(job, job.BlockLoads, job.BlockLoadCounts, baseCopy(PlotKindBlock),
                                req, cases, copy.Block, &Append);

  // Arbitrary loads: at most one per beam and base case in the job.
  for (const auto& perCase : job.ArbitraryLoads.Points) {
    // Searches the whole job and stops at the first hit, whatever is shown; the flag can be true
    // while the copied lists are empty.
    for (const auto& p : perCase) {
      for (int k = 2; k <= 21 && !copy.ArbitraryInModel; ++k)
        if (p[static_cast<std::size_t>(k)] != 0.0) copy.ArbitraryInModel = true;
      if (copy.ArbitraryInModel) break;
    }
    if (copy.ArbitraryInModel) break;
  }
  // Takes case and beam 1-based. On false `load` is untouched and the caller skips it. A missing
  // Global entry reads as false.
  auto arbitraryOf = [&](int caseNo, int beam, PlotArbitraryLoad& load) {
    const auto& points = job.ArbitraryLoads.Points;
    if (!Has(points, caseNo - 1) || !Has(points[static_cast<std::size_t>(caseNo - 1)], beam - 1))
      return false;
    const auto& p = points[static_cast<std::size_t>(caseNo - 1)][static_cast<std::size_t>(beam - 1)];
    if (!ArbitraryLoadOnBeam(p)) return false;
    load.Beam = beam;
    const auto& g = At(job.ArbitraryLoads.Global, caseNo - 1);
    load.Global = Has(g, beam - 1) && g[static_cast<std::size_t>(beam - 1)];
    load.Points = p;
    load.Points[0] = 0.0;
    return true;
  };
  const bool arbitraryBase = baseCopy(PlotKindArbitrary);
  const int arbitraryCases = arbitraryBase ? std::max(cases, job.BaseCaseCount) : cases;
  copy.Arbitrary.assign(static_cast<std::size_t>(arbitraryCases), {});
  if (arbitraryBase || req.WindowOpen) {
    for (int c = 0; c < arbitraryCases; ++c) {
      std::vector<std::pair<int, double>> parts;
      // A base case runs through the same loop as a combination, as a single part with factor 1.
      if (arbitraryBase)
        parts.emplace_back(c + 1, 1.0);
      else
        parts = CombinationParts(job, c);
      std::vector<PlotArbitraryLoad>& to = copy.Arbitrary[static_cast<std::size_t>(c)];
      // Beam by beam, the loads of one beam in the combination's order.
      int beams = 0;
      // The longest beam list among the parts counts, then BeamCount limits it: lists of 4 and 7
      // in a frame of 6 beams give 6. Where a part's list is shorter, arbitraryOf returns false.
      for (const auto& [caseNo, f] : parts)
        beams = std::max<int>(beams, static_cast<int>(At(job.ArbitraryLoads.Points, caseNo - 1).size()));
      beams = std::min(beams, std::max(0, job.BeamCount));
      for (int beam = 1; beam <= beams; ++beam)
        for (const auto& [caseNo, f] : parts) {
          PlotArbitraryLoad load;
          if (!arbitraryOf(caseNo, beam, load)) continue;
          // The odd slots from 3 on hold the values; places and the angle stay. With f = 1.5,
          // place 0.5 and value 10 become 0.5 and 15.
          for (int k = 3; k <= 21; k += 2) load.Points[static_cast<std::size_t>(k)] *= f;
          to.push_back(load);
        }
    }
  }

  CopyKind<TStaafDriehoekBelasting>(job, job.TriangularLoads, job.TriangularLoadCounts,
                                    baseCopy(PlotKindTriangular), req, cases, copy.Triangular,
                                    &Append);
  CopyKind<TStaafPuntBelasting>(job, job.PointLoads, job.PointLoadCounts, baseCopy(PlotKindPoint),
                                req, cases, copy.Point, &Append);
  if (baseCopy(PlotKindMoment)) {
    // Base cases keep the marks of the moments the plastic-hinge run added.
    copy.Moment.assign(static_cast<std::size_t>(std::max(cases, job.BaseCaseCount)), {});
    for (int c = 0; c < job.BaseCaseCount; ++c) {
      const TStaafMomentBelasting& from = At(job.MomentLoads, c);
      const int n = CountOf(job.MomentLoadCounts, c, from.size());
      for (int k = 0; k < n; ++k)
        Append(copy.Moment[static_cast<std::size_t>(c)], from, static_cast<std::size_t>(k), 1.0, true);
    }
  } else {
    CopyKind<TStaafMomentBelasting>(job, job.MomentLoads, job.MomentLoadCounts, false, req, cases,
                                    copy.Moment, &Append);
  }

  // Temperature: a base-case copy holds the current case only. The entries
  // are sized by the case's own count (not by the number of beams).
  auto temperatureOf = [&](int c, std::vector<BeamNumber16>& beams,
                           std::vector<std::array<double, 3>>& values, double f) {
    const auto& fromBeams = At(job.TemperatureLoads.Beams, c);
    const auto& fromValues = At(job.TemperatureLoads.Values, c);
    // Beams and values are read at the same index, so the shorter list sets the limit.
    const int n = CountOf(job.TemperatureLoadCounts, c, std::min(fromBeams.size(), fromValues.size()));
    for (int k = 0; k < n; ++k) {
      beams.push_back(fromBeams[static_cast<std::size_t>(k)]);
      auto v = fromValues[static_cast<std::size_t>(k)];
      // All three values take the factor; `v` is a copy, so the job's values stay unscaled.
      for (double& x : v) x *= f;
      values.push_back(v);
    }
  };
  const bool temperatureBase = baseCopy(PlotKindTemperature);
  const int temperatureCases = temperatureBase ? std::max(cases, job.BaseCaseCount) : cases;
  copy.Temperature.resizeCases(static_cast<std::size_t>(temperatureCases) + 1);
  if (temperatureBase) {
    // A current case above the base cases gets no entries; the test also keeps the index inside
    // the lists sized above.
    if (current < job.BaseCaseCount)
      temperatureOf(current, copy.Temperature.Beams[static_cast<std::size_t>(current)],
                    copy.Temperature.Values[static_cast<std::size_t>(current)], 1.0);
  } else if (req.WindowOpen) {
    // A beam loaded in two cases of the combination gets two entries, each with its own factor.
    for (int c = 0; c < cases; ++c)
      for (const auto& [caseNo, f] : CombinationParts(job, c))
        temperatureOf(caseNo - 1, copy.Temperature.Beams[static_cast<std::size_t>(c)],
                      copy.Temperature.Values[static_cast<std::size_t>(c)], f);
  }
}

void ClearPlotLoadCopy(PlotLoadCopy& copy) {
  copy = PlotLoadCopy{};
}

bool SetCurrentPlotBeam(const Job& job, int beam, PlotBeamState& s) {
  // Every check comes before the first write to `s`, which is what leaves it unchanged on failure.
  if (beam < 1 || beam > job.BeamCount || !Has(job.BeamNodes, beam - 1)) return false;
  const auto& nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  const long long ni = nodes[0], nj = nodes[1];
  if (!Has(job.NodeCoords, ni - 1) || !Has(job.NodeCoords, nj - 1)) return false;
  double xi = job.NodeCoords[static_cast<std::size_t>(ni - 1)][0];
  double yi = job.NodeCoords[static_cast<std::size_t>(ni - 1)][1];
  double xj = job.NodeCoords[static_cast<std::size_t>(nj - 1)][0];
  double yj = job.NodeCoords[static_cast<std::size_t>(nj - 1)][1];
  // The offsets are added directly to the node coordinates, first end I, then end J: a node at (2,
  // 3) with offsets 0.1 and -0.2 gives (2.1, 2.8). Length and direction below follow from the
  // shifted ends.
  if (job.EccentricConnectionsPresent && Has(job.BeamEccentricities, beam - 1)) {
    const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
    xi += e[0];
    yi += e[1];
    xj += e[2];
    yj += e[3];
  }
  s.BeamXI = xi;
  s.BeamYI = yi;
  s.BeamXJ = xj;
  s.BeamYJ = yj;
  s.BeamLength = std::sqrt((xi - xj) * (xi - xj) + (yi - yj) * (yi - yj));
  // Avoids a division by zero. Ends (0, 0) and (3, 4) give length 5, cosine 0.6 and sine 0.8.
  if (s.BeamLength != 0.0) {
    s.BeamCos = (xj - xi) / s.BeamLength;
    s.BeamSin = (yj - yi) / s.BeamLength;
  }
  return true;
}

}  // namespace quorv
