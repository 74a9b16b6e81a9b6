/*
 * Forms the element matrix of a beam on an elastic foundation and the end loads of what it
 * carries. The deflection line is a sum of four functions with unknown constants: one matrix takes
 * the constants to the end displacements, another to the end forces, and the second times the
 * inverse of the first is the bending stiffness. FoundationElement2D adds the axial part, turns
 * the result into the end nodes' axes and, in LoadTermsMode, hands each load to
 * FoundationLoadTerms2D. The loads use the same bending stiffness, so releases and springs have to
 * be worked into it first.
 */
#include "engine2d/foundation_element_2d.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine2d/band_solver_2d.h"
#include "engine2d/equivalent_end_loads_2d.h"

namespace quorv {

namespace {

// Below this a flexural connection is an elastic spring.
constexpr double SpringBound = 1e20;

// Condenses the moment at row r (1: end I, 3: end J; 0-based) out of the
// constants: the end moment becomes 0 and its rotation a free unknown.
void Release(Matrix4& gamma, Matrix4& lambda, int r) {
  // Row r and column r are needed as they were, so the sums read from copies. Setting the moment
  // in row r to zero expresses constant r in the other three.
  const Matrix4 g = gamma;
  const Matrix4 l = lambda;
  const double pivot = g[r][r];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      gamma[i][j] = g[i][j] - g[r][j] * g[i][r] / pivot;
      lambda[i][j] = l[i][j] - g[r][j] * l[i][r] / pivot;
    }
  for (int i = 0; i < 4; ++i) {
    gamma[r][i] = gamma[i][r] = 0.0;
    lambda[r][i] = lambda[i][r] = 0.0;
  }
  // Constant r now stands for the end rotation itself; as its row and column in gamma are zero,
  // row and column r of the final stiffness come out zero.
  lambda[r][r] = 1.0;
}

// Gauss-Jordan inversion in place, pivots on the diagonal in row order.
bool InvertInPlace(Matrix4& a) {
  for (int p = 0; p < 4; ++p) {
    const double pivot = a[p][p];
    if (pivot == 0.0) return false;
    a[p][p] = 1.0;
    for (int j = 0; j < 4; ++j) a[p][j] /= pivot;
    for (int i = 0; i < 4; ++i) {
      if (i == p) continue;
      const double f = a[i][p];
      a[i][p] = 0.0;
      for (int j = 0; j < 4; ++j) a[i][j] -= f * a[p][j];
    }
  }
  return true;
}

// A flexural spring k in series with the beam end at row r.
void SpringInSeries(Matrix4& k4, int r, double k) {
  // With a for s[r][r] the diagonal becomes a k / (a + k): a = 4 and k = 4 leave 2. With k = 0 row
  // and column r vanish, which is a hinge.
  const Matrix4 s = k4;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) k4[i][j] = s[i][j] - s[r][j] * s[i][r] / (s[r][r] + k);
}

}  // namespace

bool FoundationBendingStiffness2D(double ei, double k, double L, std::uint8_t hingeCode, double kI,
                                  double kJ, Matrix4& k4) {
  const double b = std::pow(k / (4.0 * ei), 0.25);
  const double ep = std::exp(b * L), em = std::exp(-b * L);
  const double ec = ep * std::cos(b * L), es = ep * std::sin(b * L);
  const double fc = em * std::cos(b * L), fs = em * std::sin(b * L);
  // Rows are the deflection and slope at I, then at J; columns are the constants of e^bx cos bx,
  // e^bx sin bx, e^-bx cos bx and e^-bx sin bx.
  Matrix4 lambda{{{1.0, 0.0, 1.0, 0.0},
                  {b, b, -b, b},
                  {ec, es, fc, fs},
                  {b * (ec - es), b * (ec + es), -b * (fc + fs), b * (fc - fs)}}};
  const double b2 = 2.0 * b * b * ei, b3 = 2.0 * b * b * b * ei;
  Matrix4 gamma{{{-b3, b3, b3, b3},
                 {0.0, -b2, 0.0, b2},
                 {b3 * (ec + es), -b3 * (ec - es), -b3 * (fc - fs), -b3 * (fc + fs)},
                 {-b2 * es, b2 * ec, b2 * fs, -b2 * fc}}};
  // A hinge opposite a flexible connection is left to the series step below: with code 1, kI = 0
  // and kJ = 5e4 that step condenses both ends, k = 0 acting as the release.
  if (hingeCode == 1 && kJ >= RigidConnection) Release(gamma, lambda, 1);
  if (hingeCode == 2 && kI >= RigidConnection) Release(gamma, lambda, 3);
  if (hingeCode == 3) {
    Release(gamma, lambda, 1);
    Release(gamma, lambda, 3);
  }
  if (!InvertInPlace(lambda)) return false;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int m = 0; m < 4; ++m) sum += gamma[i][m] * lambda[m][j];
      k4[i][j] = sum;
    }
  if ((kI < SpringBound && kI > 0.0) || (kJ < SpringBound && kJ > 0.0)) {
    if (kI < SpringBound) SpringInSeries(k4, 1, kI);
    if (kJ < SpringBound) SpringInSeries(k4, 3, kJ);
  }
  return true;
}

bool FoundationElement2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t beam,
                         std::int32_t entry, const TBeamGeometry2D& g, const TElementData2D& d,
                         ElementMatrix2D& k) {
  const std::size_t e = static_cast<std::size_t>(entry);
  const double subgrade = job.SpringBeams.Moduli[e][1];
  const double ei = d.E * d.Vj;
  Matrix4 k4{};
  if (!FoundationBendingStiffness2D(ei, subgrade, d.L, d.HingeCode, d.kI, d.kJ, k4)) {
    state.results.Engine2D.ElementFailed = true;
    ReportSingularSystem2D(job, state, ui, "1");
    // The step of the ultimate-load search has no solution then: it must not
    // pass for a stable one.
    if (job.FailureCalculation) state.StructureUnstable = true;
    return false;
  }
  // Local element on (uI, vI, phiI, uJ, vJ, phiJ).
  ElementMatrix2D local{};
  if (d.L != 0.0) {
    const double axial = AxialSpringFactor2D(d) * d.E * d.Vi / d.L;
    local[0][0] = local[3][3] = axial;
    local[0][3] = local[3][0] = -axial;
  }
  constexpr std::array<int, 4> bending{1, 2, 4, 5};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) local[bending[i]][bending[j]] = k4[i][j];
  // Rotation into the end nodes' axes.
  ElementMatrix2D r{};
  r[0][0] = g.EndCosI, r[0][1] = g.EndSinI;
  r[1][0] = -g.EndSinI, r[1][1] = g.EndCosI;
  r[2][2] = 1.0;
  r[3][3] = g.EndCosJ, r[3][4] = g.EndSinJ;
  r[4][3] = -g.EndSinJ, r[4][4] = g.EndCosJ;
  r[5][5] = 1.0;
  // r turns end-node components into beam components, so this is r transposed x local x r. Each
  // end has its own angle, as a roll support may turn one end's axes only.
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      double sum = 0.0;
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) sum += r[i][a] * local[i][j] * r[j][b];
      k[a][b] = sum;
    }

  const TEngineState2D& es = state.results.Engine2D;
  if (!es.LoadTermsMode) return true;
  // FoundationLoadTerms2D adds to the case in LoadCaseIndex, so the index moves from load to load
  // and has to be put back for the caller.
  const std::int32_t savedCase = job.LoadCaseIndex;
  if (job.SelfWeight && job.BaseCaseCount >= 1) {
    job.LoadCaseIndex = 0;
    const std::size_t row = static_cast<std::size_t>(beam - 1);
    const double density = row < job.BeamProps.PropertyRows.size()
                               ? job.BeamProps.PropertyRows[row][PropDensity]
                               : 0.0;
    const double q = job.NonLinearFactor * density * d.Vi * job.GravityAccel *
                     SelfWeightUnitFactor(job.UnitSystem);
    FoundationLoadTerms2D(job, state.results, beam, g, k4, subgrade,
                          job.GravityAngle * std::numbers::pi / 180.0, q, q);
  }
  if (e < es.FoundationLoads.size()) {
    for (const auto& [c, l] : es.FoundationLoads[e]) {
      const TStaafVerdeeldeBelasting& loads = job.DistributedLoads[static_cast<std::size_t>(c)];
      const std::size_t i = static_cast<std::size_t>(l);
      job.LoadCaseIndex = c;
      double phi = loads.Angle[i] * std::numbers::pi / 180.0;
      // A load not in global axes counts its angle from the beam: -90 degrees on a beam at 30
      // degrees acts at -60.
      if (!loads.Global[i]) phi += g.Angle;
      FoundationLoadTerms2D(job, state.results, beam, g, k4, subgrade, phi,
                            job.NonLinearFactor * loads.SizeI[i],
                            job.NonLinearFactor * loads.SizeJ[i]);
    }
  }
  job.LoadCaseIndex = savedCase;
  return true;
}

void FoundationLoadTerms2D(const Job& job, Results& results, std::int32_t beam,
                           const TBeamGeometry2D& g, const Matrix4& k4, double k, double phi,
                           double p1, double p2) {
  const double L = g.Length;
  if (L == 0.0 || k == 0.0) return;
  const double along = std::cos(phi - g.Angle), across = std::sin(phi - g.Angle);
  const double nI = (p1 / 3.0 + p2 / 6.0) * L * along;
  const double nJ = (p1 / 6.0 + p2 / 3.0) * L * along;
  // The particular solution q/k moves the held ends by d; the beam puts K4 d
  // on its nodes.
  const double slope = (p2 - p1) * across / (k * L);
  // q/k solves the equation exactly because a linear load has no fourth derivative. A uniform 10
  // across the beam with k = 1000 gives 0.01 at both ends and slope 0.
  const std::array<double, 4> dp{p1 * across / k, slope, p2 * across / k, slope};
  std::array<double, 4> f{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) f[i] += k4[i][j] * dp[j];
  double xI = 0.0, yI = 0.0, xJ = 0.0, yJ = 0.0;
  // In the end nodes' own axes, so that a roll-supported end gets its loads
  // along the roll.
  RotateLoadPair2D(nI, f[0], g.EndCosI, g.EndSinI, xI, yI);
  RotateLoadPair2D(nJ, f[2], g.EndCosJ, g.EndSinJ, xJ, yJ);
  AddEquivalentEndLoads2D(job, results, beam, g.PosI, g.PosJ, job.LoadCaseIndex, xI, yI, f[1], xJ,
                          yJ, f[3]);
}

}  // namespace quorv
