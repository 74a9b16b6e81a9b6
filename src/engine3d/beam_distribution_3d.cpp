#include "engine3d/beam_distribution_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine3d/arbitrary_loads_3d.h"
#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/point_loads_3d.h"
#include "model/localized_texts.h"
#include "model/material_factor.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

constexpr double ZeroSubgrade = 1e-10;
constexpr int Strips = 100;

std::size_t Places(const TBeamEvaluation3D& st) {
  return static_cast<std::size_t>(std::max(st.DivisionCount, 0)) + 1;
}

std::array<TKrachtsverdeling*, 6> Lines(TBeamEvaluation3D& st) {
  return {&st.DistributionN,  &st.DistributionVy, &st.DistributionVz,
          &st.DistributionM,  &st.DistributionMy, &st.DistributionMz};
}

// The six arrays hold at least DivisionCount + 1 places.
void EnsureSized(TBeamEvaluation3D& st) {
  const std::size_t n = Places(st);
  for (TKrachtsverdeling* line : Lines(st))
    if (line->size() < n) line->resize(n, 0.0);
  for (TKrachtsverdeling* jump : {&st.ShearJumpVy3D, &st.ShearJumpVz3D})
    if (jump->size() < n) jump->resize(n, 0.0);
  if (st.DiagTable.size() < n) st.DiagTable.resize(n, {0.0, 0.0, 0.0});
}

// The places next to a point load at a that stand at it (within 1e-9 of
// the span): the last place that took the load (x <= a) sees the other
// side without it, the first one beyond with it.
void AddShearJumps(TBeamEvaluation3D& st, double a, double py, double pz) {
  const double step = st.Work.DiagramStep, near = 1e-9 * st.Work.BeamLength;
  const std::int32_t n = st.DivisionCount;
  if (!(step > 0.0)) return;
  const auto last = static_cast<std::int32_t>(std::floor(a / step));
  for (std::int32_t i = last - 1; i <= last + 1; ++i) {
    if (i < 0 || i > n) continue;
    const auto k = static_cast<std::size_t>(i);
    if (k >= st.ShearJumpVy3D.size() || k >= st.ShearJumpVz3D.size()) continue;
    const double x = i * step;
    if (std::abs(x - a) > near) continue;
    const double sign = x <= a ? -1.0 : 1.0;
    st.ShearJumpVy3D[k] += sign * py;
    st.ShearJumpVz3D[k] += sign * pz;
  }
}

// The local components of a unit load along global axis `axis` (0 X, 1 Y,
// 2 Z): the column of the axis matrix.
std::array<double, 3> GlobalAxisInLocal(const TDirectionCosines3D& k, int axis) {
  if (axis == 0) return {k.lx, k.ly, k.lz};
  if (axis == 1) return {k.mx, k.my, k.mz};
  return {k.nx, k.ny, k.nz};
}

int GravityAxisIndex(char axis) {
  switch (axis) {
    case 'X':
    case 'x':
      return 0;
    case 'Y':
    case 'y':
      return 1;
    case 'Z':
    case 'z':
      return 2;
    default:
      return -1;
  }
}

// A load varying linearly from node I to node J along local x, y and z,
// added to N, Vy, Vz, My and Mz by the closed forms of its resultant
// between each place and node J.
void AddLinearLoad(TBeamEvaluation3D& st, const TLinearLoad3D& q) {
  const double L = st.Work.BeamLength;
  if (L == 0.0) return;
  const double step = st.Work.DiagramStep;
  const std::int32_t n = st.DivisionCount;
  double* N = st.DistributionN.data();
  double* Vy = st.DistributionVy.data();
  double* Vz = st.DistributionVz.data();
  double* My = st.DistributionMy.data();
  double* Mz = st.DistributionMz.data();
  const double dx = (q.xJ - q.xI) / L, dy = (q.yJ - q.yI) / L, dz = (q.zJ - q.zI) / L;
  for (std::int32_t i = 0; i <= n; ++i) {
    const double x = i * step, r = L - x;
    const double qx = q.xI + x * dx, qy = q.yI + x * dy, qz = q.zI + x * dz;
    N[i] += r * (q.xJ + qx) / 2.0;
    Vy[i] += r * (q.yJ + qy) / 2.0;
    Vz[i] += r * (q.zJ + qz) / 2.0;
    My[i] += r * r * ((q.zJ - qz) / 6.0 - q.zJ / 2.0);
    Mz[i] += r * r * ((qy - q.yJ) / 6.0 + q.yJ / 2.0);
  }
}

// A force with local components (px, py, pz) and torque t at a, on every
// place x <= a (inclusive) or x < a (strict).
void AddPointLoadAt(TBeamEvaluation3D& st, double a, double px, double py, double pz, double t,
                    bool inclusive) {
  const double step = st.Work.DiagramStep;
  const std::int32_t n = st.DivisionCount;
  double* N = st.DistributionN.data();
  double* Vy = st.DistributionVy.data();
  double* Vz = st.DistributionVz.data();
  double* Mx = st.DistributionM.data();
  double* My = st.DistributionMy.data();
  double* Mz = st.DistributionMz.data();
  for (std::int32_t i = 0; i <= n; ++i) {
    const double x = i * step;
    if (inclusive ? x > a : !(x < a)) break;
    N[i] += px;
    Vy[i] += py;
    Vz[i] += pz;
    Mx[i] += t;
    My[i] -= (a - x) * pz;
    Mz[i] += (a - x) * py;
  }
}

// One bending plane of a beam on an elastic foundation: the homogeneous
// solution fitted to the plane's four end forces F (shear and moment at I,
// at J), with the load over k added to the deflection column. Plane y
// (column 1) writes Vy and Mz, plane z (column 2) Vz and My and the axial
// resultant of qx into N. False, with nothing written, when the system
// cannot be solved.
bool FoundationPlane(TBeamEvaluation3D& st, bool planeY, double E, double I, double k,
                     const std::array<double, 4>& F, double qI, double qJ, double qxI,
                     double qxJ) {
  if (k == 0.0) k = ZeroSubgrade;
  st.SteelEModulus = E;
  st.WorkingInertia = I;
  const double EI = E * I;
  if (!(k > 0.0) || !(EI > 0.0) || !std::isfinite(EI)) return false;
  const double L = st.Work.BeamLength;
  const double lam = std::pow(k / (4.0 * EI), 0.25);
  if (!std::isfinite(lam) || !std::isfinite(lam * L)) return false;
  const double l2 = 2.0 * lam * lam * EI, l3 = l2 * lam;
  const double c = std::cos(lam * L), s = std::sin(lam * L);
  const double ep = std::exp(lam * L), em = std::exp(-lam * L);
  std::array<std::array<double, 4>, 4> A{{
      {-l3, l3, l3, l3},
      {0.0, -l2, 0.0, l2},
      {l3 * ep * (c + s), -l3 * ep * (c - s), -l3 * em * (c - s), -l3 * em * (c + s)},
      {-l2 * ep * s, l2 * ep * c, l2 * em * s, -l2 * em * c},
  }};
  if (!InvertWithoutPivoting4(A)) return false;
  std::array<double, 4> C{};
  for (int r = 0; r < 4; ++r) {
    for (int j = 0; j < 4; ++j) C[r] += A[r][j] * F[j];
    if (!std::isfinite(C[r])) return false;
  }
  const double step = st.Work.DiagramStep;
  const std::int32_t n = st.DivisionCount;
  const std::size_t column = planeY ? 1 : 2;
  double* V = planeY ? st.DistributionVy.data() : st.DistributionVz.data();
  double* M = planeY ? st.DistributionMz.data() : st.DistributionMy.data();
  double* N = st.DistributionN.data();
  const double sign = planeY ? 1.0 : -1.0;
  for (std::int32_t i = 0; i <= n; ++i) {
    const double x = i * step;
    const double cx = std::cos(lam * x), sx = std::sin(lam * x);
    const double e1 = std::exp(lam * x), e2 = std::exp(-lam * x);
    const double f1 = e1 * cx, f2 = e1 * sx, f3 = e2 * cx, f4 = e2 * sx;
    const double w = C[0] * f1 + C[1] * f2 + C[2] * f3 + C[3] * f4;
    const double EIw2 = l2 * (-C[0] * f2 + C[1] * f1 + C[2] * f4 - C[3] * f3);
    const double EIw3 =
        l3 * (-(f1 + f2) * C[0] + (f1 - f2) * C[1] + (f3 - f4) * C[2] + (f3 + f4) * C[3]);
    const double load = L != 0.0 ? ((L - x) * qI + x * qJ) / (L * k) : qI / k;
    st.DiagTable[static_cast<std::size_t>(i)][column] += w + load;
    V[i] -= EIw3;
    M[i] += sign * EIw2;
    if (!planeY && L != 0.0) {
      const double qx = qxI + (qxJ - qxI) * x / L;
      N[i] += (qx + qxJ) * (L - x) / 2.0;
    }
  }
  return true;
}

std::int64_t PointLoadTotal(const Job& job) {
  std::int64_t total = 0;
  for (std::size_t c = 0; c < job.PointLoads3D.size(); ++c)
    for (const auto& list : job.PointLoads3D[c]) total += static_cast<std::int64_t>(list.size());
  for (const auto& counts : job.PointLoadCounts3D)
    for (const std::int32_t n : counts) total += n;
  return total;
}

void BuildLookup(const Job& job, TBeamLoadLookup3D& k) {
  const std::int32_t beams = std::max(job.BeamCount, 0);
  const auto cases = static_cast<std::size_t>(std::max(job.BaseCaseCount, 0));
  k.PointStart.resize(cases);
  k.Points.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    std::vector<std::int32_t>& start = k.PointStart[c];
    std::vector<TBeamLoadLookup3D::PointRef>& points = k.Points[c];
    start.assign(static_cast<std::size_t>(beams) + 2, 0);
    points.clear();
    if (c >= job.PointLoads3D.size() || c >= job.PointLoadCounts3D.size()) continue;
    // The counted loads of each list; a count beyond its list reads no further.
    const auto each = [&](auto&& f) {
      for (int d = 0; d < 3; ++d) {
        const std::vector<TPuntBel3D>& list = job.PointLoads3D[c][static_cast<std::size_t>(d)];
        const auto count = static_cast<std::size_t>(std::max(job.PointLoadCounts3D[c][static_cast<std::size_t>(d)], 0));
        const std::size_t used = std::min(count, list.size());
        for (std::size_t i = 0; i < used; ++i)
          if (list[i].Beam >= 1 && list[i].Beam <= beams) f(list[i], d);
      }
    };
    each([&](const TPuntBel3D& p, int) { ++start[static_cast<std::size_t>(p.Beam) + 1]; });
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    points.resize(static_cast<std::size_t>(start.back()));
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    each([&](const TPuntBel3D& p, int d) {
      points[static_cast<std::size_t>(fill[static_cast<std::size_t>(p.Beam)]++)] = {&p, d};
    });
  }

  // The foundation entry of every beam, the last one naming it, as the
  // engine takes it.
  k.SpringEntry.assign(static_cast<std::size_t>(beams) + 1, -1);
  if (job.SpringBeamsPresent) {
    const std::int32_t count = std::min<std::int32_t>(
        job.SpringBeamCount, static_cast<std::int32_t>(job.SpringBeams.Beams.size()));
    for (std::int32_t e = 0; e < count; ++e) {
      const std::int32_t beam = job.SpringBeams.Beams[static_cast<std::size_t>(e)];
      if (beam >= 1 && beam <= beams) k.SpringEntry[static_cast<std::size_t>(beam)] = e;
    }
  }

  k.NodeBeamEnds.assign(static_cast<std::size_t>(std::max(job.NodeCount, 0)) + 1, 0);
  const std::size_t used = std::min(static_cast<std::size_t>(beams), job.BeamNodes.size());
  for (std::size_t b = 0; b < used; ++b)
    for (const std::int32_t node : job.BeamNodes[b])
      if (node >= 1 && node <= job.NodeCount) ++k.NodeBeamEnds[static_cast<std::size_t>(node)];
}

// The combination branch: every member on cleared arrays, summed with the
// deflection columns, the sums copied back.
void SumCombination(const Job& job, const Results& results, TBeamEvaluation3D& st,
                    UserInterface& ui) {
  ClearCombinationSums3D(st);
  const std::size_t n = Places(st);
  TKrachtsverdeling jumpVy(n, 0.0), jumpVz(n, 0.0);
  ForEachCombinationMember3D(job, st, [&] {
    ClearDistributionArrays3D(st);
    ComputeDistributions3D(job, results, st, ui);
    for (std::size_t i = 0; i < n; ++i) {
      jumpVy[i] += st.ShearJumpVy3D[i];
      jumpVz[i] += st.ShearJumpVz3D[i];
    }
    auto lines = Lines(st);
    for (std::size_t k = 0; k < 6; ++k) {
      double* sum = st.CombinationSums3D.Lines[k].data();
      const double* v = lines[k]->data();
      for (std::size_t i = 0; i < n; ++i) sum[i] += v[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
      st.CombinationSums3D.Deflections[i][1] += st.DiagTable[i][1];
      st.CombinationSums3D.Deflections[i][2] += st.DiagTable[i][2];
    }
  });
  ClearDistributionArrays3D(st);
  auto lines = Lines(st);
  for (std::size_t k = 0; k < 6; ++k)
    std::copy_n(st.CombinationSums3D.Lines[k].begin(), n, lines[k]->begin());
  st.ShearJumpVy3D = jumpVy;
  st.ShearJumpVz3D = jumpVz;
  for (std::size_t i = 0; i < n; ++i) {
    st.DiagTable[i][1] = st.CombinationSums3D.Deflections[i][1];
    st.DiagTable[i][2] = st.CombinationSums3D.Deflections[i][2];
  }
  DistributionExtremes3D(st);
}

// The shown base case or combination of CurBeam; `running` widens the
// running extremes with what is shown.
bool ComputeShown(const Job& job, const Results& results, TBeamEvaluation3D& st,
                  UserInterface& ui, bool running) {
  WorkValues& w = st.Work;
  if (st.DivisionCount < 1 || !BeamInJob(job, w.CurBeam)) return false;
  if (w.ShowBaseCases) {
    w.ShownFactor = 1.0;
    ClearDistributionArrays3D(st);
    st.LoadCaseIndex = w.ShownBaseCase - 1;
    if (st.LoadCaseIndex < 0 || st.LoadCaseIndex >= StoredCaseCount3D(job)) {
      st.LoadCaseIndex = 0;
      w.ShownBaseCase = 1;
    }
    if (!ComputeDistributions3D(job, results, st, ui)) return false;
  } else {
    SumCombination(job, results, st, ui);
  }
  if (running) UpdateDistributionExtremes3D(st);
  return true;
}

}  // namespace

void EnsureBeamLoadLookup3D(const Job& job, const Results& results, TBeamEvaluation3D& st) {
  TBeamLoadLookup3D& k = st.Lookup;
  const std::int64_t points = PointLoadTotal(job);
  if (k.JobId == &job && k.ResultsId == &results &&
      k.Version == results.Engine3D.EndForceStoreVersion3D && k.BaseCases == job.BaseCaseCount &&
      k.Beams == job.BeamCount && k.Nodes == job.NodeCount &&
      k.SpringBeams == job.SpringBeamCount && k.SpringsPresent == job.SpringBeamsPresent &&
      k.PointLoadTotal == points)
    return;
  BuildLookup(job, k);
  k.JobId = &job;
  k.ResultsId = &results;
  k.Version = results.Engine3D.EndForceStoreVersion3D;
  k.BaseCases = job.BaseCaseCount;
  k.Beams = job.BeamCount;
  k.Nodes = job.NodeCount;
  k.SpringBeams = job.SpringBeamCount;
  k.SpringsPresent = job.SpringBeamsPresent;
  k.PointLoadTotal = points;
}

void ClearDistributionArrays3D(TBeamEvaluation3D& st) {
  const std::size_t n = Places(st);
  for (TKrachtsverdeling* line : Lines(st)) line->assign(n, 0.0);
  st.ShearJumpVy3D.assign(n, 0.0);
  st.ShearJumpVz3D.assign(n, 0.0);
  st.DiagTable.resize(n, {0.0, 0.0, 0.0});
  for (auto& row : st.DiagTable) row[1] = row[2] = 0.0;
}

void ClearCombinationSums3D(TBeamEvaluation3D& st) {
  const std::size_t n = Places(st);
  for (TKrachtsverdeling& line : st.CombinationSums3D.Lines) line.assign(n, 0.0);
  st.CombinationSums3D.Deflections.assign(n, {0.0, 0.0, 0.0});
  st.DiagTable.resize(n, {0.0, 0.0, 0.0});
}

bool ComputeDistributions3D(const Job& job, const Results& results, TBeamEvaluation3D& st,
                            UserInterface& ui) {
  WorkValues& w = st.Work;
  if (st.DivisionCount < 1 || !BeamInJob(job, w.CurBeam)) return false;
  EnsureBeamLoadLookup3D(job, results, st);
  EnsureSized(st);
  if (st.LoadCaseIndex < 0 || st.LoadCaseIndex >= StoredCaseCount3D(job)) {
    st.LoadCaseIndex = 0;
    w.ShownBaseCase = 1;
    w.ShownCombination = 1;
  }
  if (!GetBeamGeometry3D(job, results, st, w.CurBeam, st.LoadCaseIndex)) return false;
  st.FoundationFailed = false;
  bool onSprings = false;
  if (!IsEarthquakeCase3D(job, st.LoadCaseIndex)) {
    onSprings = AddDistributedLoadsAlongBeam3D(job, results, st, ui);
    AddPointLoadsAlongBeam3D(job, results, st);
    if (job.ArbitraryLoadsEntered3D) AddArbitraryLoadsAlongBeam3D(job, st);
  }
  if (onSprings) {
    // The foundation solution holds the shear forces and bending moments.
    double* N = st.DistributionN.data();
    double* Mx = st.DistributionM.data();
    for (std::int32_t i = 0; i <= st.DivisionCount; ++i) {
      N[i] += st.EndForcesJ3D[0];
      Mx[i] += st.EndForcesJ3D[3];
    }
  } else {
    SetEarthquakeDistributions3D(job, st, st.LoadCaseIndex);
  }
  DistributionExtremes3D(st);
  return true;
}

bool ComputeCaseDistributions3D(const Job& job, const Results& results, TBeamEvaluation3D& st,
                                UserInterface& ui) {
  if (!ComputeDistributions3D(job, results, st, ui)) return false;
  if (st.Work.ShowBaseCases) UpdateDistributionExtremes3D(st);
  return true;
}

bool AddDistributedLoadsAlongBeam3D(const Job& job, const Results& results,
                                    TBeamEvaluation3D& st, UserInterface& ui) {
  const std::int32_t beam = st.Work.CurBeam;
  if (!BeamInJob(job, beam) || st.DivisionCount < 1) return false;
  EnsureBeamLoadLookup3D(job, results, st);
  EnsureSized(st);
  const auto b = static_cast<std::size_t>(beam - 1);
  const auto c = static_cast<std::size_t>(std::max(st.LoadCaseIndex, 0));
  const std::int32_t entry = static_cast<std::size_t>(beam) < st.Lookup.SpringEntry.size()
                                 ? st.Lookup.SpringEntry[static_cast<std::size_t>(beam)]
                                 : -1;
  const bool onSprings = entry >= 0;
  const double L = st.Work.BeamLength, f = st.Work.ShownFactor;
  if (L == 0.0) return false;  // a beam of length 0 carries no span load
  const TDirectionCosines3D T = BeamDirectionCosines3D(st.Geometry);
  const auto& rows = job.BeamProps.PropertyRows;

  // Self weight, base case 1 only.
  std::array<double, 3> self{};
  bool selfWeight = false;
  const int axis = GravityAxisIndex(job.GravityAxis3D);
  const double U = SelfWeightUnitFactor3D(job.UnitSystem);
  if (st.LoadCaseIndex == 0 && job.SelfWeight && axis >= 0 && U != 0.0 && b < rows.size()) {
    const double weight = rows[b][Prop3Area] * rows[b][Prop3Density] * job.GravityAccel * U;
    const double q = job.GravityPositive3D ? weight : -weight;
    const std::array<double, 3> u = GlobalAxisInLocal(T, axis);
    for (std::size_t k = 0; k < 3; ++k) self[k] = q * u[k] * f;
    selfWeight = q != 0.0;
  }
  if (selfWeight && !onSprings)
    AddLinearLoad(st, {self[0], self[0], self[1], self[1], self[2], self[2]});

  // The distributed load of the case, local, times ShownFactor.
  const TVerdeeldeStaafBel3D& loads = job.DistLoads3D;
  const auto* X = Entry(loads.LoadX, c, b);
  const auto* Y = Entry(loads.LoadY, c, b);
  const auto* Z = Entry(loads.LoadZ, c, b);
  const std::array<std::array<double, 2>, 3> stored{
      X ? *X : std::array<double, 2>{}, Y ? *Y : std::array<double, 2>{},
      Z ? *Z : std::array<double, 2>{}};
  std::array<std::array<double, 2>, 3> local = stored;
  if (c < loads.Global.size() && b < loads.Global[c].size() && loads.Global[c][b])
    for (std::size_t end = 0; end < 2; ++end) {
      const double QX = stored[0][end], QY = stored[1][end], QZ = stored[2][end];
      local[0][end] = T.lx * QX + T.mx * QY + T.nx * QZ;
      local[1][end] = T.ly * QX + T.my * QY + T.ny * QZ;
      local[2][end] = T.lz * QX + T.mz * QY + T.nz * QZ;
    }
  for (auto& pair : local)
    for (double& v : pair) v *= f;

  // Torsion from the distances to the shear centre, added (several base
  // cases may be summed into the same arrays). As in the engine, a
  // direction whose stored pair is zero adds none, and a beam free to twist
  // at both ends carries none.
  const std::array<double, 3> e{
      Entry(loads.ShearCentreDistX, c, b) ? *Entry(loads.ShearCentreDistX, c, b) : 0.0,
      Entry(loads.ShearCentreDistY, c, b) ? *Entry(loads.ShearCentreDistY, c, b) : 0.0,
      Entry(loads.ShearCentreDistZ, c, b) ? *Entry(loads.ShearCentreDistZ, c, b) : 0.0};
  const bool eccentric = std::abs(e[0]) > Tiny || std::abs(e[1]) > Tiny || std::abs(e[2]) > Tiny;
  if (eccentric && TorsionRuleOf3D(CodesOf(job, beam)) != TorsionRule3D::None) {
    std::array<double, 3> lever{};
    for (std::size_t d = 0; d < 3; ++d)
      if (std::abs(stored[d][0]) > Tiny || std::abs(stored[d][1]) > Tiny) lever[d] = e[d];
    double* Mx = st.DistributionM.data();
    const double step = st.Work.DiagramStep;
    for (std::int32_t i = 0; i <= st.DivisionCount; ++i) {
      const double x = i * step, r = L - x;
      double t = 0.0;
      for (std::size_t d = 0; d < 3; ++d) {
        const double q = local[d][0] + x * (local[d][1] - local[d][0]) / L;
        t += r * (local[d][1] + q) / 2.0 * lever[d];
      }
      Mx[i] += t;
    }
  }

  if (!onSprings) {
    AddLinearLoad(st, {local[0][0], local[0][1], local[1][0], local[1][1], local[2][0],
                       local[2][1]});
    return false;
  }

  // A beam on springs: its self weight joins the load, then both planes.
  if (selfWeight)
    for (std::size_t d = 0; d < 3; ++d) {
      local[d][0] += self[d];
      local[d][1] += self[d];
    }
  const PropertyRow row = b < rows.size() ? rows[b] : PropertyRow{};
  const double E =
      row[Prop3EModulus] / (job.TimberCheckEC5 ? GetMaterialFactor(job, beam) : 1.0);
  const auto& moduli = job.SpringBeams.Moduli;
  const std::array<double, 3> k =
      static_cast<std::size_t>(entry) < moduli.size() ? moduli[static_cast<std::size_t>(entry)]
                                                      : std::array<double, 3>{};
  const auto store = [&](std::int64_t comp) {
    const std::int64_t i = ResultStoreIndex3D(job.BeamCount, st.LoadCaseIndex, beam - 1, comp);
    return static_cast<std::uint64_t>(i) < results.BeamResultStore.size()
               ? results.BeamResultStore[static_cast<std::size_t>(i)] * f
               : 0.0;
  };
  const bool done =
      FoundationPlane(st, true, E, row[Prop3Izz], k[1], {store(1), store(5), store(7), store(11)},
                      local[1][0], local[1][1], 0.0, 0.0) &&
      FoundationPlane(st, false, E, row[Prop3Iyy], k[2],
                      {store(2), -store(4), store(8), -store(10)}, local[2][0], local[2][1],
                      local[0][0], local[0][1]);
  if (!done) {
    st.FoundationFailed = true;
    ui.Show(MessageKind::Error, 2023, Text(2023));
  }
  return true;
}

void AddPointLoadsAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& st) {
  const std::int32_t beam = st.Work.CurBeam;
  if (!BeamInJob(job, beam) || st.DivisionCount < 1 || st.Work.BeamLength == 0.0) return;
  EnsureBeamLoadLookup3D(job, results, st);
  EnsureSized(st);
  const auto c = static_cast<std::size_t>(std::max(st.LoadCaseIndex, 0));
  const TBeamLoadLookup3D& k = st.Lookup;
  if (c >= k.PointStart.size()) return;
  const std::int32_t* start = k.PointStart[c].data();
  const auto first = static_cast<std::size_t>(start[beam]), last = static_cast<std::size_t>(start[beam + 1]);
  if (first == last) return;
  const TDirectionCosines3D T = BeamDirectionCosines3D(st.Geometry);
  const bool torsion = TorsionRuleOf3D(CodesOf(job, beam)) != TorsionRule3D::None;
  const double f = st.Work.ShownFactor;
  for (std::size_t i = first; i < last; ++i) {
    const TPuntBel3D& p = *k.Points[c][i].Load;
    const int d = k.Points[c][i].Direction;
    const double P = p.FP * f, e = p.ShearCentreDistance;
    double px = 0.0, py = 0.0, pz = 0.0, t = 0.0;
    if (p.Global) {
      const std::array<double, 3> u = GlobalAxisInLocal(T, d);
      px = u[0] * P;
      py = u[1] * P;
      pz = u[2] * P;
      if (torsion) t = (px + py + pz) * e;
    } else if (d == 0) {
      px = P;
      t = P * e;  // a local axial load keeps its lever torque in every state
    } else {
      (d == 1 ? py : pz) = P;
      if (torsion) t = P * e;
    }
    AddPointLoadAt(st, p.XP, px, py, pz, t, true);
    AddShearJumps(st, p.XP, py, pz);
  }
}

void AddArbitraryLoadsAlongBeam3D(const Job& job, TBeamEvaluation3D& st) {
  const std::int32_t beam = st.Work.CurBeam;
  if (!BeamInJob(job, beam) || st.DivisionCount < 1 || st.Work.BeamLength == 0.0) return;
  const auto c = static_cast<std::size_t>(std::max(st.LoadCaseIndex, 0));
  if (c >= job.ArbitraryLoads3D.size()) return;
  EnsureSized(st);
  const auto b = static_cast<std::size_t>(beam - 1);
  const TDirectionCosines3D T = BeamDirectionCosines3D(st.Geometry);
  const bool torsion = TorsionRuleOf3D(CodesOf(job, beam)) != TorsionRule3D::None;
  const double f = st.Work.ShownFactor;
  for (int d = 0; d < 3; ++d) {
    const auto& list = job.ArbitraryLoads3D[c].Directions[static_cast<std::size_t>(d)];
    if (b >= list.size()) continue;
    const WilStaafBelTypN3D& record = list[b];
    const std::int32_t segments = ArbitraryLoadSegments3D(record);
    if (segments == 0) continue;
    std::array<double, 3> u{};
    if (record.Global)
      u = GlobalAxisInLocal(T, d);
    else
      u[static_cast<std::size_t>(d)] = 1.0;
    // Every strip's torque as the engine gives it, local x strips included.
    const double lever = torsion ? record.ShearCentreDistance * (u[0] + u[1] + u[2]) : 0.0;
    for (std::int32_t m = 0; m < segments; ++m) {
      const auto i = static_cast<std::size_t>(2 * m);
      const double xs = record.Points[i], qs = record.Points[i + 1];
      const double xe = record.Points[i + 2], qe = record.Points[i + 3];
      if (!(xe - xs > 0.0)) continue;  // a segment that does not advance adds nothing
      const double h = (xe - xs) / Strips, slope = (qe - qs) / (xe - xs);
      for (int s = 0; s < Strips; ++s) {
        const double x = xs + h / 2.0 + s * h;
        const double P =
            h * (qs + slope * (x - h / 2.0 - xs) + qs + slope * (x + h / 2.0 - xs)) / 2.0 * f;
        AddPointLoadAt(st, x, u[0] * P, u[1] * P, u[2] * P, lever * P, false);
      }
    }
  }
}

void DistributionExtremes3D(TBeamEvaluation3D& st) {
  std::array<double*, 12> ext{&st.DistributionMinN3D, &st.DistributionMaxN3D,
                              &st.DistributionMinVy,  &st.DistributionMaxVy,
                              &st.DistributionMinVz,  &st.DistributionMaxVz,
                              &st.DistributionMinMx,  &st.DistributionMaxMx,
                              &st.DistributionMinMy,  &st.DistributionMaxMy,
                              &st.DistributionMinMz,  &st.DistributionMaxMz};
  const auto lines = Lines(st);
  const std::size_t n = Places(st);
  for (std::size_t k = 0; k < 6; ++k) {
    double lo = 1e28, hi = -1e28;
    const std::size_t used = std::min(n, lines[k]->size());
    for (std::size_t i = 0; i < used; ++i) {
      const double v = (*lines[k])[i];
      if (v < lo) lo = v;
      if (v > hi) hi = v;
    }
    *ext[2 * k] = lo;
    *ext[2 * k + 1] = hi;
  }
}

void UpdateDistributionExtremes3D(TBeamEvaluation3D& st) {
  const auto lines = Lines(st);
  const std::size_t n = Places(st);
  for (std::size_t k = 0; k < 6; ++k) {
    auto& [lo, hi] = st.RunningExtremes3D[k];
    const std::size_t used = std::min(n, lines[k]->size());
    for (std::size_t i = 0; i < used; ++i) {
      const double v = (*lines[k])[i];
      if (v < lo) lo = v;
      if (v > hi) hi = v;
    }
  }
}

bool ComputeCaseOrCombination3D(const Job& job, Results& results, TBeamEvaluation3D& st,
                                UserInterface& ui) {
  FillBeamResultStore3D(job, results, st, ui);
  return ComputeShown(job, results, st, ui, false);
}

void PrepareBeamDistributions3D(const Job& job, Results& results, TBeamEvaluation3D& st,
                                UserInterface& ui) {
  FillBeamResultStore3D(job, results, st, ui);
  for (auto& pair : st.RunningExtremes3D) pair = {1e28, -1e28};
}

bool ComputeShownDistributions3D(const Job& job, const Results& results, TBeamEvaluation3D& st,
                                 UserInterface& ui, bool Draw) {
  const bool ok = ComputeShown(job, results, st, ui, true);
  if (ok && Draw && st.Drawing) st.Drawing->DrawForceDiagrams3D(job, st);
  return ok;
}

bool ComputeBeamForceDistribution3D(const Job& job, Results& results, TBeamEvaluation3D& st,
                                    UserInterface& ui, std::int32_t Beam, std::int32_t CaseIndex,
                                    bool IsBaseCase, bool Draw) {
  WorkValues& w = st.Work;
  w.ShowBaseCases = IsBaseCase;
  PrepareBeamDistributions3D(job, results, st, ui);
  w.ShownBaseCase = CaseIndex + 1;
  w.ShownCombination = CaseIndex + 1;
  w.CurBeam = Beam;
  st.SectionCount = 25;
  st.Plot3DValue = 200;
  st.DivisionCount =
      st.SectionCount * static_cast<std::int32_t>(std::nearbyint(
                            static_cast<double>(st.Plot3DValue) / st.SectionCount));
  EnsureSized(st);
  const bool ok = ComputeShownDistributions3D(job, results, st, ui, Draw);
  if (Draw)
    for (TKrachtsverdeling* line : Lines(st)) line->clear();
  return ok;
}

void ZeroBeamDistributions3D(TBeamEvaluation3D& st) {
  const std::size_t n = Places(st);
  for (TKrachtsverdeling* line : Lines(st))
    std::fill_n(line->begin(), std::min(n, line->size()), 0.0);
  st.ShearJumpVy3D.assign(n, 0.0);
  st.ShearJumpVz3D.assign(n, 0.0);
  st.DiagTable.resize(n, {0.0, 0.0, 0.0});
  for (auto& row : st.DiagTable) row[1] = row[2] = 0.0;
}

bool EnvelopeBaseCaseDistributions3D(const Job& job, Results& results, TBeamEvaluation3D& st,
                                     UserInterface& ui) {
  FillBeamResultStore3D(job, results, st, ui);
  WorkValues& w = st.Work;
  w.ShownFactor = 1.0;
  ZeroBeamDistributions3D(st);
  st.LoadCaseIndex = w.ShownBaseCase - 1;
  if (st.LoadCaseIndex < 0 || st.LoadCaseIndex >= StoredCaseCount3D(job)) {
    st.LoadCaseIndex = 0;
    w.ShownBaseCase = 1;
  }
  return ComputeDistributions3D(job, results, st, ui);
}

bool EnvelopeCombinationDistributions3D(const Job& job, Results& results,
                                        TBeamEvaluation3D& st, UserInterface& ui) {
  FillBeamResultStore3D(job, results, st, ui);
  if (st.DivisionCount < 1 || !BeamInJob(job, st.Work.CurBeam)) return false;
  SumCombination(job, results, st, ui);
  return true;
}

double ShearOtherSide3D(const TBeamEvaluation3D& st, bool alongZ, std::size_t place) {
  const TKrachtsverdeling& v = alongZ ? st.DistributionVz : st.DistributionVy;
  const TKrachtsverdeling& jump = alongZ ? st.ShearJumpVz3D : st.ShearJumpVy3D;
  const double value = place < v.size() ? v[place] : 0.0;
  return place < jump.size() ? value + jump[place] : value;
}

void ResetEnvelopeExtremes3D(TBeamEvaluation3D& st) {
  const std::size_t n = Places(st);
  for (TKrachtsverdeling* v : {&st.EnvelopeMinN3D, &st.EnvelopeMinVy3D, &st.EnvelopeMinVz3D,
                               &st.EnvelopeMinMx3D, &st.EnvelopeMinMy3D, &st.EnvelopeMinMz3D})
    v->assign(n, 1e28);
  for (TKrachtsverdeling* v : {&st.EnvelopeMaxN3D, &st.EnvelopeMaxVy3D, &st.EnvelopeMaxVz3D,
                               &st.EnvelopeMaxMx3D, &st.EnvelopeMaxMy3D, &st.EnvelopeMaxMz3D})
    v->assign(n, -1e28);
}

bool InvertWithoutPivoting4(std::array<std::array<double, 4>, 4>& a) {
  for (std::size_t p = 0; p < 4; ++p) {
    const double pivot = a[p][p];
    if (pivot == 0.0) return false;
    for (std::size_t l = 0; l < 4; ++l)
      if (l != p) a[p][l] /= pivot;
    a[p][p] = 1.0 / pivot;
    for (std::size_t k = 0; k < 4; ++k) {
      if (k == p) continue;
      for (std::size_t l = 0; l < 4; ++l)
        if (l != p) a[k][l] -= a[p][l] * a[k][p];
    }
    for (std::size_t k = 0; k < 4; ++k)
      if (k != p) a[k][p] = -a[k][p] * a[p][p];
  }
  return true;
}

}  // namespace quorv
