/*
 * Turns stored beam end forces into the state that a 3D result view draws from.
 * FillBeamResultStore3D must run first, because GetBeamGeometry3D reads the forces from
 * BeamResultStore. For a combination, ForEachCombinationMember3D puts a case index and factor into
 * the shared TBeamEvaluation3D and calls back. GetBeamGeometry3D then scales the end forces by
 * that factor and leaves length and step beside them, and SetEarthquakeDistributions3D adds the
 * resulting lines to the distribution arrays. The remaining functions stand apart: end
 * coordinates, modal forces, node displacements and unit factors.
 */
#include "engine3d/beam_result_services_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine3d/result_store_3d.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// A value of the per-beam store; 0 outside it (a case the store does not
// hold reads nothing of another case or past the end).
double StoreValue(const Job& job, const Results& r, std::int64_t c, std::int64_t b,
                  std::int64_t k) {
  // A negative case is turned away before an index is formed. A negative index would become a huge
  // unsigned number below and fail the size test.
  if (c < 0) return 0.0;
  const std::int64_t i = ResultStoreIndex3D(job.BeamCount, c, b, k);
  return static_cast<std::uint64_t>(i) < r.BeamResultStore.size()
             ? r.BeamResultStore[static_cast<std::size_t>(i)]
             : 0.0;
}

}  // namespace

// With BaseCaseCount 3 and the earthquake on this gives 4, so case indices 0 to 3 are held; a
// negative BaseCaseCount counts as 0.
std::int32_t StoredCaseCount3D(const Job& job) {
  return std::max(job.BaseCaseCount, 0) + (job.Earthquake.SwitchedOn ? 1 : 0);
}

bool IsEarthquakeCase3D(const Job& job, std::int32_t CaseIndex) {
  return job.Earthquake.SwitchedOn && job.Earthquake.EarthquakeCaseNo == CaseIndex + 1;
}

void ForEachCombinationMember3D(const Job& job, TBeamEvaluation3D& state,
                                FunctionRef<void()> member) {
  WorkValues& w = state.Work;
  // The corrected number is written back into the state, so the caller sees 1 afterwards too.
  if (w.ShownCombination < 1 || w.ShownCombination > job.CombinationCount)
    w.ShownCombination = 1;
  const auto c = static_cast<std::size_t>(w.ShownCombination - 1);
  if (job.CombinationCount < 1 || c >= job.CombinationSizes.size() ||
      c >= job.CombinationCases.size() || c >= job.CombinationFactors.size())
    return;
  // The shortest of the three lengths rules, so no list is read past its end. A negative size
  // becomes 0 before the cast, which would otherwise make it enormous.
  const std::size_t members =
      std::min({static_cast<std::size_t>(std::max(job.CombinationSizes[c], 0)),
                job.CombinationCases[c].size(), job.CombinationFactors[c].size()});
  const std::int32_t stored = StoredCaseCount3D(job);
  for (std::size_t m = 0; m < members; ++m) {
    // Stored case numbers start at 1: case 3 becomes index 2.
    std::int32_t index = static_cast<std::int32_t>(job.CombinationCases[c][m]) - 1;
    if (index < 0 || index >= stored) {
      index = 0;
      // The combination being stepped through was fixed in c before the loop, so this reset
      // changes neither the remaining members nor the factor used with the replaced case.
      w.ShownCombination = 1;
    }
    state.LoadCaseIndex = index;
    w.ShownFactor = job.CombinationFactors[c][m];
    member();
  }
}

void FillBeamResultStore3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui) {
  FillBeamResultStore3D(job, results, state, ui, false);
}

void FillBeamResultStore3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                           UserInterface& ui, bool EarthquakeFromCombined) {
  // With the earthquake off both kinds of fill hold the same values, so the flag is dropped here
  // and cannot cause a needless refill.
  const bool combined = EarthquakeFromCombined && job.Earthquake.SwitchedOn;
  const std::int32_t cases = StoredCaseCount3D(job);
  const std::int32_t beams = std::max(job.BeamCount, 0);
  TBeamStoreFill3D& fill = state.StoreFill;
  const TEngineState3D& e = results.Engine3D;
  // Every input of the last fill has to match. The address and size of BeamResultStore are
  // compared as well, so a store that was reallocated or resized since then is filled again.
  if (fill.ResultsId == &results && fill.StoreData == results.SystemMatrix.data() &&
      fill.Version == e.EndForceStoreVersion3D && fill.Count == e.EndForceCount3D &&
      fill.Cases == cases && fill.Beams == beams &&
      fill.ResultStoreData == results.BeamResultStore.data() &&
      fill.ResultStoreSize == results.BeamResultStore.size() &&
      fill.EarthquakeFromCombined == combined)
    return;
  // Has to come before the writes below and before its address and size are noted at the end.
  AllocResultStore3D(results, cases, beams, ui);
  // The end-force store holds the values case by case, beam by beam, 12 per
  // beam; the result store gives every case block one spare entry.
  const std::int32_t fromStore = combined ? cases - 1 : cases;
  // j runs through the source without gaps: with 2 beams, case 1, beam 1, component 3 is read at
  // 1*24 + 12 + 3 = 39. The target has a spare entry per case, so it needs its own index.
  std::int64_t j = 0;
  for (std::int32_t c = 0; c < fromStore; ++c)
    for (std::int32_t b = 0; b < beams; ++b)
      for (std::int32_t k = 0; k < 12; ++k) SetResultStore3D(job, results, c, b, k,
                                                             GetSystemValue(results, j++));
  if (combined) {
    // A beam the earthquake data holds no forces for reads zeros.
    const auto& forces = job.Earthquake.CombinedEndForces;
    for (std::int32_t b = 0; b < beams; ++b)
      for (std::int32_t k = 0; k < 12; ++k)
        SetResultStore3D(job, results, fromStore, b, k,
                         static_cast<std::size_t>(b) < forces.size()
                             ? forces[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)]
                             : 0.0);
  }
  // Noted only after allocation and copying, so the record describes the store as it now stands.
  fill.ResultsId = &results;
  fill.StoreData = results.SystemMatrix.data();
  fill.Version = e.EndForceStoreVersion3D;
  fill.Count = e.EndForceCount3D;
  fill.Cases = cases;
  fill.Beams = beams;
  fill.ResultStoreData = results.BeamResultStore.data();
  fill.ResultStoreSize = results.BeamResultStore.size();
  fill.EarthquakeFromCombined = combined;
}

bool GetBeamGeometry3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                       std::int32_t Beam, std::int32_t CaseIndex) {
  if (Beam < 1 || Beam > job.BeamCount ||
      static_cast<std::size_t>(Beam) > job.BeamNodes.size())
    return false;
  const auto& nodes = job.BeamNodes[static_cast<std::size_t>(Beam - 1)];
  // A node number without coordinates also ends the call, still before any state is written; the
  // values of an earlier beam then remain.
  for (const std::int32_t n : nodes)
    if (n < 1 || static_cast<std::size_t>(n) > job.NodeCoords.size()) return false;
  TBeamGeometry3D& g = state.Geometry;
  ComputeBeamAxes3D(job, results.Engine3D.Renumbering.Order, g, Beam);
  // SetEarthquakeDistributions3D takes length and step from these work values.
  WorkValues& w = state.Work;
  w.BeamLength = g.BeamLength;
  w.BeamXI = g.BeamXI;
  w.BeamYI = g.BeamYI;
  w.BeamXJ = g.BeamXJ;
  w.BeamYJ = g.BeamYJ;
  // Without divisions the step is 0 instead of a division by zero; a length of 5000 in 10
  // divisions gives 500.
  w.DiagramStep = state.DivisionCount >= 1 ? g.BeamLength / state.DivisionCount : 0.0;
  const double f = w.ShownFactor;
  const std::int64_t b = Beam - 1;
  if (IsEarthquakeCase3D(job, CaseIndex))
    for (std::int64_t k = 0; k < 6; ++k)
      state.EndForcesI3D[static_cast<std::size_t>(k)] =
          -StoreValue(job, results, CaseIndex, b, k) * f;
  for (std::int64_t k = 0; k < 6; ++k)
    state.EndForcesJ3D[static_cast<std::size_t>(k)] =
        StoreValue(job, results, CaseIndex, b, 6 + k) * f;
  return true;
}

bool GetBeamEnds3D(const Job& job, std::int32_t Beam, TBeamEnds3D& ends) {
  ends = {};
  if (Beam < 1 || Beam > job.BeamCount || static_cast<std::size_t>(Beam) > job.BeamNodes.size())
    return false;
  const auto b = static_cast<std::size_t>(Beam - 1);
  ends.NodeI = job.BeamNodes[b][0];
  ends.NodeJ = job.BeamNodes[b][1];
  std::array<std::array<double, 3>, 2> xyz{};
  // One unknown node makes the result false, yet both node numbers and the coordinates of the
  // other end are still handed over.
  bool known = true;
  for (std::size_t e = 0; e < 2; ++e) {
    const std::int32_t node = job.BeamNodes[b][e];
    if (node >= 1 && static_cast<std::size_t>(node - 1) < job.NodeCoords.size())
      xyz[e] = job.NodeCoords[static_cast<std::size_t>(node - 1)];
    else
      known = false;
    if (job.EccentricConnections3D && b < job.BeamEccentricities.size())
      for (std::size_t k = 0; k < 3; ++k) xyz[e][k] += job.BeamEccentricities[b][3 * e + k];
  }
  ends.XI = xyz[0][0];
  ends.YI = xyz[0][1];
  ends.ZI = xyz[0][2];
  ends.XJ = xyz[1][0];
  ends.YJ = xyz[1][1];
  ends.ZJ = xyz[1][2];
  return known;
}

void SetEarthquakeDistributions3D(const Job& job, TBeamEvaluation3D& state,
                                  std::int32_t CaseIndex) {
  const std::int32_t n = state.DivisionCount;
  // GetBeamGeometry3D must have run for the same beam and case, since its end forces, length and
  // step are used below.
  if (n < 1) return;
  std::array<TKrachtsverdeling*, 6> lines{&state.DistributionN,  &state.DistributionVy,
                                          &state.DistributionVz, &state.DistributionM,
                                          &state.DistributionMy, &state.DistributionMz};
  // Arrays only grow. New places start at 0 and old ones keep their sums, so clearing them before
  // a new sum is up to the caller.
  for (TKrachtsverdeling* line : lines)
    if (line->size() < static_cast<std::size_t>(n) + 1) line->resize(static_cast<std::size_t>(n) + 1, 0.0);
  const auto& I = state.EndForcesI3D;
  const auto& J = state.EndForcesJ3D;
  WorkValues& w = state.Work;
  if (IsEarthquakeCase3D(job, CaseIndex)) {
    for (std::size_t k = 0; k < 6; ++k) {
      double* v = lines[k]->data();
      const double a = I[k], d = J[k] - I[k];
      for (std::int32_t i = 0; i <= n; ++i) v[i] += a + i * d / n;
    }
    return;
  }
  const double L = w.BeamLength, step = w.DiagramStep;
  double* N = state.DistributionN.data();
  double* Vy = state.DistributionVy.data();
  double* Vz = state.DistributionVz.data();
  double* Mx = state.DistributionM.data();
  double* My = state.DistributionMy.data();
  double* Mz = state.DistributionMz.data();
  for (std::int32_t i = 0; i <= n; ++i) {
    const double x = i * step;
    N[i] += J[0];
    Vy[i] += J[1];
    Vz[i] += J[2];
    Mx[i] += J[3];
    // The J moment is carried back over the remaining length by the shear force: with L = 4, x =
    // 1, J[2] = 10 and J[4] = 50 this adds 50 - 3*10 = 20. At x = L the J moment itself remains.
    My[i] += J[4] - (L - x) * J[2];
    Mz[i] += J[5] + (L - x) * J[1];
    w.DiagramX = x;
  }
}

bool InterpolateModalEndForces3D(const ModalResults3D& modal, TBeamEvaluation3D& state,
                                 std::int32_t Beam, std::int32_t Place, std::int32_t Count,
                                 bool Keep, std::int32_t Direction, std::int32_t Mode) {
  std::array<TKrachtsverdeling*, 6> lines{&state.DistributionN,  &state.DistributionVy,
                                          &state.DistributionVz, &state.DistributionM,
                                          &state.DistributionMy, &state.DistributionMz};
  if (Count < 1 || Place < 0 || Beam < 1) return false;
  // All six arrays are tested before the first write, so a false result leaves them untouched.
  for (TKrachtsverdeling* line : lines)
    if (static_cast<std::size_t>(Place) >= line->size()) return false;
  const std::int64_t base = 12 * std::int64_t{Beam - 1};
  for (std::size_t k = 0; k < 6; ++k) {
    const double FI = modal.ModeEndForcesByDirection3D(Direction, Mode, base + static_cast<std::int64_t>(k));
    const double FJ =
        modal.ModeEndForcesByDirection3D(Direction, Mode, base + 6 + static_cast<std::int64_t>(k));
    // Place 0 gives -FI and Place = Count gives FJ. With FI = 4, FJ = 6, Count = 2 and Place = 1
    // the value is -4 + 1*10/2 = 1. It replaces what the array held; nothing is summed.
    const double v = -FI + Place * (FJ + FI) / Count;
    (*lines[k])[static_cast<std::size_t>(Place)] = Keep ? v : -v;
  }
  return true;
}

double ReadNodeDisplacement3D(const Job& job, const Results& results, std::int32_t Case,
                              std::int32_t Dof) {
  return GetNodeDisplacement3D(job, results, Case, Dof);
}

void GetUnitFactors3D(const Job& job, double& First, double& Second, double& Third) {
  if (!job.UnitSystem.ISO_units) return;
  switch (job.UnitSystem.UnitNo) {
    case 1:  // kN, m
      First = 0.001, Second = 1e-6, Third = 1e-9;
      break;
    case 2:  // kN, mm
      First = 1.0, Second = 0.001, Third = 0.001;
      break;
    case 3:  // N, m: N mm to N m is 0.001
      First = 0.001, Second = 0.001, Third = 1e-6;
      break;
    case 4:  // N, mm
      First = 1.0, Second = 1.0, Third = 1.0;
      break;
    // An SI system with another number also leaves the three values alone, so callers set them
    // beforehand.
    default:
      break;
  }
}

double MomentsToNmm3D(const TUnitSystem& units) {
  // For SI units 1 to 4 this is the reciprocal of Second in GetUnitFactors3D, such as 1e6 against
  // 1e-6; the two must change together.
  if (units.ISO_units) {
    switch (units.UnitNo) {
      case 1:
        return 1e6;
      case 2:
      case 3:
        return 1e3;
      default:
        return 1.0;
    }
  }
  switch (units.UnitNo) {
    case 2:
      return 12.0;
    case 3:
      return 36.0;
    case 4:
      return 100.0;
    case 5:
      return 1200.0;
    case 6:
      return 3600.0;
    default:
      return 1.0;
  }
}

double ForcesToN3D(const TUnitSystem& units) {
  if (units.ISO_units) return units.UnitNo == 1 || units.UnitNo == 2 ? 1000.0 : 1.0;
  // Imperial units 4 to 6 carry the same factor 100 here as in MomentsToNmm3D, where they are 100
  // times units 1 to 3.
  return units.UnitNo >= 4 && units.UnitNo <= 6 ? 100.0 : 1.0;
}

}  // namespace quorv
