#include "engine3d/displacement_lines_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine3d/arbitrary_loads_3d.h"
#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "model/material_factor.h"

namespace quorv {

namespace {

std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

// Calls member(caseIndex, factor) for the base case shown (factor 1) or for
// every member of the combination shown, in stored order. A member number
// below 1, or one the store does not hold, reads as case 1 and makes the
// combination read as number 1, as the force distributions do.
template <class F>
void ForEachShownMember(const Job& job, const TBeamEvaluation3D& state, TDisplacementCase3D& shown,
                        F&& member) {
  if (state.Work.ShowBaseCases) {
    shown.ShownFactor = 1.0;
    member(shown.LoadCaseIndex, 1.0);
    return;
  }
  std::int32_t c = shown.ShownCombination;
  if (c < 1 || c > job.CombinationCount) c = 1;
  const auto ci = Index(c - 1);
  if (ci >= job.CombinationCases.size() || ci >= job.CombinationFactors.size()) return;
  const auto& cases = job.CombinationCases[ci];
  const auto& factors = job.CombinationFactors[ci];
  std::size_t size = std::min(cases.size(), factors.size());
  if (ci < job.CombinationSizes.size())
    size = std::min(size, static_cast<std::size_t>(std::max(job.CombinationSizes[ci], 0)));
  const std::int32_t stored = StoredCaseCount3D(job);
  for (std::size_t k = 0; k < size; ++k) {
    std::int32_t index = static_cast<std::int32_t>(cases[k]) - 1;
    if (index < 0 || index >= stored) {
      index = 0;
      shown.ShownCombination = 1;
    }
    shown.LoadCaseIndex = index;
    shown.ShownFactor = factors[k];
    member(index, factors[k]);
  }
}

// What a beam's row gives the lines: E' (E over the timber material factor
// in the Eurocode 5 mode, as the element and the temperature loads take it).
double EffectiveModulus(const Job& job, std::int32_t beam) {
  const auto b = Index(beam - 1);
  if (b >= job.BeamProps.PropertyRows.size()) return 0.0;
  double E = job.BeamProps.PropertyRows[b][Prop3EModulus];
  if (job.TimberCheckEC5) {
    const double gamma = GetMaterialFactor(job, beam);
    if (gamma > 0.0) E /= gamma;
  }
  return E;
}

double Inertia(const Job& job, std::int32_t beam, int column) {
  const auto b = Index(beam - 1);
  if (b >= job.BeamProps.PropertyRows.size()) return 0.0;
  return job.BeamProps.PropertyRows[b][static_cast<std::size_t>(column)];
}

const TTempBel3DValues* TemperatureOf(const Job& job, std::int32_t caseIndex,
                                      std::int32_t beam) {
  if (!job.TempLoadsEntered3D || caseIndex < 0) return nullptr;
  const auto c = Index(caseIndex);
  if (c >= job.TempLoads3D.size()) return nullptr;
  const auto b = Index(beam - 1);
  if (b >= job.TempLoads3D[c].size()) return nullptr;
  return &job.TempLoads3D[c][b];
}

// The interior of `w` replaced by the polynomial through both end values
// and the end slopes that a held end gives.
void TemperaturePolynomial(TKrachtsverdeling& w, std::int32_t n, double h, double L,
                           bool releasedI, bool releasedJ, double slopeI, double slopeJ) {
  if (L == 0.0) return;
  const double wI = w[0], wJ = w[Index(n)];
  for (std::int32_t i = 1; i < n; ++i) {
    const double x = i * h;
    double v;
    if (!releasedI && !releasedJ) {
      const double A = (slopeI + slopeJ - 2.0 * (wJ - wI) / L) / (L * L);
      const double B = (wJ - wI - slopeI * L - A * L * L * L) / (L * L);
      v = ((A * x + B) * x + slopeI) * x + wI;
    } else if (releasedI && !releasedJ) {
      const double C = (slopeJ - (wJ - wI) / L) / L;
      const double D = (wJ - C * L * L - wI) / L;
      v = (C * x + D) * x + wI;
    } else if (!releasedI && releasedJ) {
      const double C = (wJ - slopeI * L - wI) / (L * L);
      v = (C * x + slopeI) * x + wI;
    } else {
      continue;
    }
    w[Index(i)] = v;
  }
}

// One bending line by double integration of the curvature sign * M / (E'I):
// the slope by the trapezoid from the held end (end J when end I is
// released), the line forward from end I with the Taylor step of a
// linearly varying curvature, h^2 (2 k(i-1) + k(i)) / 6, which is exact for
// the straight moment lines of unloaded spans. Both end places keep the end
// displacements.
void IntegrateLine(TKrachtsverdeling& w, const TKrachtsverdeling& M, std::int32_t n, double h,
                   double sign, double EI, bool fromJ, double slopeI, double slopeJ,
                   TKrachtsverdeling& k, TKrachtsverdeling& s) {
  for (std::int32_t i = 0; i <= n; ++i) {
    const auto p = Index(i);
    k[p] = EI > 0.0 && p < M.size() ? sign * M[p] / EI : 0.0;
  }
  if (fromJ) {
    s[Index(n)] = slopeJ;
    for (std::int32_t i = n; i >= 1; --i)
      s[Index(i - 1)] = s[Index(i)] - h * (k[Index(i)] + k[Index(i - 1)]) / 2.0;
  } else {
    s[0] = slopeI;
    for (std::int32_t i = 0; i < n; ++i)
      s[Index(i + 1)] = s[Index(i)] + h * (k[Index(i)] + k[Index(i + 1)]) / 2.0;
  }
  for (std::int32_t i = 1; i < n; ++i) {
    const auto p = Index(i), q = Index(i - 1);
    w[p] = w[q] + h * s[q] + h * h * (2.0 * k[q] + k[p]) / 6.0;
  }
}

// Plane data of the hinged lines: which distributed values, point and
// arbitrary lists, gradient and foundation column belong to it.
struct Plane {
  int axis;          // 1 local y, 2 local z
  int inertiaColumn;
  std::array<double, 3> direction;  // the local axis in global components
};

Plane PlaneOf(const TBeamGeometry3D& g, int axis) {
  const TDirectionCosines3D c = BeamDirectionCosines3D(g);
  if (axis == 2) return {2, Prop3Iyy, {c.lz, c.mz, c.nz}};
  return {1, Prop3Izz, {c.ly, c.my, c.ny}};
}

// The simply supported deflection at x of a point load P at a.
double PointTerm(double P, double a, double L, double x, double EI) {
  const double b = L - a;
  if (x <= a) return P * b * x * (L * L - b * b - x * x) / (6.0 * EI * L);
  const double r = L - x;
  return P * a * r * (2.0 * L * b - b * b - r * r) / (6.0 * EI * L);
}

void HingedLine(const Job& job, const TBeamEvaluation3D& state, int axis, double WI, double WJ,
                TKrachtsverdeling& line) {
  const std::int32_t n = state.DivisionCount;
  const std::int32_t beam = state.Work.CurBeam;
  if (n < 1 || beam < 1 || beam > job.BeamCount) return;
  const auto places = Index(n) + 1;
  if (line.size() < places) line.resize(places, 0.0);
  const double L = state.Geometry.BeamLength;
  const double h = L / n;

  if (!IsNotOnFoundation3D(job, beam)) {
    for (std::size_t i = 0; i < places; ++i)
      line[i] = i < state.DiagTable.size() ? state.DiagTable[i][Index(axis)] : 0.0;
    return;
  }

  line[0] = WI;
  line[Index(n)] = WJ;
  if (L == 0.0) {
    for (std::int32_t i = 1; i < n; ++i) line[Index(i)] = WI;
    return;
  }
  for (std::int32_t i = 1; i < n; ++i) line[Index(i)] = WI + (WJ - WI) / L * (i * h);

  const Plane plane = PlaneOf(state.Geometry, axis);
  const double EI = EffectiveModulus(job, beam) * Inertia(job, beam, plane.inertiaColumn);
  const auto b = Index(beam - 1);

  TDisplacementCase3D shown{state.LoadCaseIndex, state.Work.ShownFactor,
                            state.Work.ShownCombination};
  ForEachShownMember(job, state, shown, [&](std::int32_t caseIndex, double f) {
    const auto c = Index(caseIndex);
    // A span of no stiffness takes no load term: nothing to divide by.
    if (EI > 0.0) {
      // The simply supported line of a uniform load q: q x (L^3 - 2 L x^2 +
      // x^3) / (24 E I), zero at both supports.
      const auto uniform = [&](double q) {
        for (std::int32_t i = 0; i <= n; ++i) {
          const double x = i * h;
          line[Index(i)] += q * x * (L * L * L - 2.0 * L * x * x + x * x * x) / (24.0 * EI);
        }
      };
      const auto point = [&](double P, double a) {
        for (std::int32_t i = 0; i <= n; ++i) line[Index(i)] += PointTerm(P, a, L, i * h, EI);
      };

      // Self weight, carried by base case 1 only.
      if (caseIndex == 0 && job.SelfWeight && b < job.BeamProps.PropertyRows.size()) {
        int g = -1;
        switch (job.GravityAxis3D) {
          case 'X': case 'x': g = 0; break;
          case 'Y': case 'y': g = 1; break;
          case 'Z': case 'z': g = 2; break;
          default: break;
        }
        const double U = SelfWeightUnitFactor3D(job.UnitSystem);
        if (g >= 0 && U != 0.0) {
          const PropertyRow& row = job.BeamProps.PropertyRows[b];
          double w = row[Prop3Area] * row[Prop3Density] * job.GravityAccel * U;
          if (!job.GravityPositive3D) w = -w;
          const double q = plane.direction[Index(g)] * w * f;
          if (q != 0.0) uniform(q);
        }
      }

      // Distributed load.
      const auto& dl = job.DistLoads3D;
      if (c < dl.LoadX.size() && c < dl.LoadY.size() && c < dl.LoadZ.size() &&
          b < dl.LoadX[c].size() && b < dl.LoadY[c].size() && b < dl.LoadZ[c].size()) {
        const auto& X = dl.LoadX[c][b];
        const auto& Y = dl.LoadY[c][b];
        const auto& Z = dl.LoadZ[c][b];
        if (X[0] != 0.0 || X[1] != 0.0 || Y[0] != 0.0 || Y[1] != 0.0 || Z[0] != 0.0 ||
            Z[1] != 0.0) {
          const bool global = c < dl.Global.size() && b < dl.Global[c].size() && dl.Global[c][b];
          double qI, qJ;
          if (global) {
            const auto& d = plane.direction;
            qI = d[0] * X[0] + d[1] * Y[0] + d[2] * Z[0];
            qJ = d[0] * X[1] + d[1] * Y[1] + d[2] * Z[1];
          } else {
            qI = axis == 2 ? Z[0] : Y[0];
            qJ = axis == 2 ? Z[1] : Y[1];
          }
          qI *= f;
          qJ *= f;
          uniform(qI);
          if (qJ != qI) {
            const double W = (qJ - qI) * L / 2.0;
            for (std::int32_t i = 0; i <= n; ++i) {
              const double x = i * h;
              line[Index(i)] += W * x * (7.0 * L * L * L * L - 10.0 * L * L * x * x +
                                         3.0 * x * x * x * x) /
                                (180.0 * EI * L * L);
            }
          }
        }
      }

      // The size of a load of list d on this plane: a local load only in
      // the plane's own list, a global one by its component.
      const auto sizeOf = [&](int d, bool global, double F) {
        if (!global) return d == axis ? F : 0.0;
        return F * plane.direction[Index(d)];
      };

      // Only the counted entries of a list are loads: the calculation reads
      // no further, so neither may the line.
      if (c < job.PointLoads3D.size() && c < job.PointLoadCounts3D.size()) {
        for (int d = 0; d < 3; ++d) {
          const std::vector<TPuntBel3D>& list = job.PointLoads3D[c][Index(d)];
          const std::size_t count = std::min(
              list.size(), static_cast<std::size_t>(std::max(job.PointLoadCounts3D[c][Index(d)], 0)));
          for (std::size_t i = 0; i < count; ++i) {
            const TPuntBel3D& p = list[i];
            if (p.Beam != beam) continue;
            const double P = sizeOf(d, p.Global, p.FP) * f;
            if (P != 0.0) point(P, p.XP);
          }
        }
      }

      if (job.ArbitraryLoadsEntered3D && c < job.ArbitraryLoads3D.size()) {
        for (int d = 0; d < 3; ++d) {
          const auto& list = job.ArbitraryLoads3D[c].Directions[Index(d)];
          if (b >= list.size()) continue;
          const WilStaafBelTypN3D& r = list[b];
          const double unit = sizeOf(d, r.Global, 1.0) * f;
          if (unit == 0.0) continue;
          const std::int32_t segments = ArbitraryLoadSegments3D(r);
          for (std::int32_t j = 1; j <= segments; ++j) {
            const double xa = r.Points[Index(2 * j - 2)], qa = r.Points[Index(2 * j - 1)];
            const double xb = r.Points[Index(2 * j)], qb = r.Points[Index(2 * j + 1)];
            if (!(xb - xa > 0.0)) continue;
            const double width = (xb - xa) / 100.0;
            const auto q = [&](double x) { return qa + (qb - qa) * (x - xa) / (xb - xa); };
            for (int s = 1; s <= 100; ++s) {
              const double mid = xa + (s - 0.5) * width;
              const double P = (q(mid - width / 2.0) + q(mid + width / 2.0)) * width / 2.0;
              point(P * unit, mid);
            }
          }
        }
      }
    }

    // The curvature of a temperature gradient bends the line between its
    // supports; it needs no stiffness. The calculation's temperature load
    // curves a free beam by -k (a cantilever's tip goes to -k L^2 / 2 in
    // both planes), so the hinged line takes the same sense: otherwise a
    // beam released at both ends would bow opposite to the same beam on
    // pinned supports.
    if (const TTempBel3DValues* t = TemperatureOf(job, caseIndex, beam)) {
      const double gradient = axis == 2 ? t->GradientZ : t->GradientY;
      if (gradient != 0.0) {
        const double k = gradient * t->Expansion * 1e-5 * f;
        for (std::int32_t i = 1; i < n; ++i) {
          const double x = i * h;
          line[Index(i)] += k * x * (L - x) / 2.0;
        }
      }
    }
  });
}

}  // namespace

bool BeamDisplacementLines3D(const Job& job, const Results& results,
                             const TBeamEvaluation3D& state, TDisplacementCase3D& shown,
                             TBeamDisplacementLines3D& lines) {
  const std::int32_t n = state.DivisionCount;
  const std::int32_t beam = state.Work.CurBeam;
  if (n < 1 || beam < 1 || beam > job.BeamCount) return false;
  const TBeamGeometry3D& g = state.Geometry;
  const double L = g.BeamLength;
  const double h = L / n;
  const auto places = Index(n) + 1;
  for (TKrachtsverdeling* line :
       {&lines.DiagAux, &lines.DisplacementLineY3D, &lines.DisplacementLineZ3D})
    line->assign(places, 0.0);

  // 1. End values in global axes, the factored sum for a combination.
  std::array<double, 12> ends{};
  bool gradientY = false, gradientZ = false;
  ForEachShownMember(job, state, shown, [&](std::int32_t caseIndex, double f) {
    for (int k = 0; k < 6; ++k) {
      ends[Index(k)] += f * ReadNodeDisplacement3D(job, results, caseIndex, g.BeamDofBaseI + k);
      ends[Index(6 + k)] +=
          f * ReadNodeDisplacement3D(job, results, caseIndex, g.BeamDofBaseJ + k);
    }
    if (const TTempBel3DValues* t = TemperatureOf(job, caseIndex, beam)) {
      gradientY = gradientY || t->GradientY != 0.0;
      gradientZ = gradientZ || t->GradientZ != 0.0;
    }
  });
  // 2. The rotations as the nodes have them.
  lines.EndRotations = {ends[3], ends[4], ends[5], ends[9], ends[10], ends[11]};

  // 3. Eccentric ends: the rigid arm e moves the beam end by r x e.
  const auto bi = Index(beam - 1);
  if (job.EccentricConnections3D && bi < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[bi];
    for (int end = 0; end < 2; ++end) {
      const auto o = Index(6 * end);
      const double ex = e[Index(3 * end)], ey = e[Index(3 * end + 1)], ez = e[Index(3 * end + 2)];
      const double rx = ends[o + 3], ry = ends[o + 4], rz = ends[o + 5];
      ends[o + 0] += ez * ry - ey * rz;
      ends[o + 1] += -ez * rx + ex * rz;
      ends[o + 2] += ey * rx - ex * ry;
    }
  }

  // 4. Local values at both ends.
  const TDirectionCosines3D c = BeamDirectionCosines3D(g);
  std::array<std::array<double, 6>, 2> local{};
  for (int end = 0; end < 2; ++end) {
    const auto o = Index(6 * end);
    for (int part = 0; part < 2; ++part) {
      const double X = ends[o + Index(3 * part)], Y = ends[o + Index(3 * part + 1)],
                   Z = ends[o + Index(3 * part + 2)];
      auto& v = local[Index(end)];
      v[Index(3 * part + 0)] = c.lx * X + c.mx * Y + c.nx * Z;
      v[Index(3 * part + 1)] = c.ly * X + c.my * Y + c.ny * Z;
      v[Index(3 * part + 2)] = c.lz * X + c.mz * Y + c.nz * Z;
    }
  }
  const auto& I = local[0];
  const auto& J = local[1];

  // A beam of no length has one place: every place holds the end-I values.
  if (L == 0.0) {
    std::fill(lines.DiagAux.begin(), lines.DiagAux.end(), I[0]);
    std::fill(lines.DisplacementLineY3D.begin(), lines.DisplacementLineY3D.end(), I[1]);
    std::fill(lines.DisplacementLineZ3D.begin(), lines.DisplacementLineZ3D.end(), I[2]);
    return true;
  }

  // 5., 6. The axial line and the end values of the bending lines.
  for (std::int32_t i = 0; i <= n; ++i)
    lines.DiagAux[Index(i)] = I[0] + (J[0] - I[0]) * (i * h) / L;
  lines.DiagAux[Index(n)] = J[0];
  lines.DisplacementLineZ3D[0] = I[2];
  lines.DisplacementLineZ3D[Index(n)] = J[2];
  lines.DisplacementLineY3D[0] = I[1];
  lines.DisplacementLineY3D[Index(n)] = J[1];

  // 7. Releases; the end-J flags need the end-I one.
  TBeamHingeCodes3D codes;
  if (bi < job.BeamHingeCodes3D.size()) codes = job.BeamHingeCodes3D[bi];
  const bool YI = ReleasesPlaneY3D(codes.CodeI), ZI = ReleasesPlaneZ3D(codes.CodeI);
  const bool BothY = YI && ReleasesPlaneY3D(codes.CodeJ);
  const bool BothZ = ZI && ReleasesPlaneZ3D(codes.CodeJ);

  // 8., 9., 10. The integrated lines.
  const double E = EffectiveModulus(job, beam);
  TKrachtsverdeling k(places, 0.0), s(places, 0.0);
  if (!BothY) {
    IntegrateLine(lines.DisplacementLineZ3D, state.DistributionMy, n, h, -1.0,
                  E * Inertia(job, beam, Prop3Iyy), YI, -I[4], -J[4], k, s);
    if (gradientZ)
      TemperaturePolynomial(lines.DisplacementLineZ3D, n, h, L, YI, ReleasesPlaneY3D(codes.CodeJ),
                            -I[4], -J[4]);
  }
  if (!BothZ) {
    IntegrateLine(lines.DisplacementLineY3D, state.DistributionMz, n, h, 1.0,
                  E * Inertia(job, beam, Prop3Izz), ZI, I[5], J[5], k, s);
    if (gradientY)
      TemperaturePolynomial(lines.DisplacementLineY3D, n, h, L, ZI, ReleasesPlaneZ3D(codes.CodeJ),
                            I[5], J[5]);
  }

  // 12. Planes released at both ends.
  if (BothY) HingedBeamDeflectionZ3D(job, state, I[2], J[2], lines);
  if (BothZ) HingedBeamDeflectionY3D(job, state, I[1], J[1], lines);
  return true;
}

bool ComputeBeamDisplacements3D(const Job& job, const Results& results,
                                TBeamEvaluation3D& state, TBeamDisplacementLines3D& lines) {
  if (state.DivisionCount < 1) return false;
  TDisplacementCase3D shown{state.LoadCaseIndex, state.Work.ShownFactor,
                            state.Work.ShownCombination};
  if (!BeamDisplacementLines3D(job, results, state, shown, lines)) return false;
  state.Work.DiagramStep = state.Geometry.BeamLength / state.DivisionCount;
  state.LoadCaseIndex = shown.LoadCaseIndex;
  state.Work.ShownFactor = shown.ShownFactor;
  state.Work.ShownCombination = shown.ShownCombination;
  return true;
}

void HingedBeamDeflectionZ3D(const Job& job, const TBeamEvaluation3D& state, double WI,
                             double WJ, TBeamDisplacementLines3D& lines) {
  HingedLine(job, state, 2, WI, WJ, lines.DisplacementLineZ3D);
}

void HingedBeamDeflectionY3D(const Job& job, const TBeamEvaluation3D& state, double VI,
                             double VJ, TBeamDisplacementLines3D& lines) {
  HingedLine(job, state, 1, VI, VJ, lines.DisplacementLineY3D);
}

}  // namespace quorv
