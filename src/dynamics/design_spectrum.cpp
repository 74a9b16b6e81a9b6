/*
 * Computes design accelerations from the earthquake data, and the correlation and norm used to
 * combine modes. SpectrumRowOf picks the parameter row; the horizontal and vertical spectra then
 * share one branch formula with different parameters. DesignSpectrumEC8 checks just that a row
 * exists, so EarthquakeSpectrumUsable has to accept the data first: it rules out a zero q and zero
 * corner periods, which the formula divides by or compares with.
 */
#include "dynamics/design_spectrum.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dynamics/eigen_solver.h"

namespace quorv {

namespace {

bool FiniteNotNegative(double v) { return std::isfinite(v) && v >= 0.0; }

// (3.13)-(3.16) for one set of parameters; `floor` is beta times the
// design ground acceleration.
double Branches(double T, double ag, double S, double TB, double TC, double TD, double q,
                double floor) {
  // With ag = 1, S = 1.2 and q = 1.5 the plateau is 2.0; with TC = 0.6 and TD = 2.0, a period of
  // 1.2 gives 2.0 * 0.6 / 1.2 = 1.0, or the floor if that is higher.
  const double plateau = ag * S * 2.5 / q;
  // Linear from 2/3 ag S at T = 0 to the plateau at TB. It falls instead of rising when q exceeds
  // 3.75, which is why LargestDesignAcceleration also evaluates period 0.
  if (T <= TB) return ag * S * (2.0 / 3.0 + (T / TB) * (2.5 / q - 2.0 / 3.0));
  if (T <= TC) return plateau;
  if (T <= TD) return std::max(plateau * TC / T, floor);
  return std::max(plateau * TC * TD / (T * T), floor);
}

}  // namespace

// Either letter case gives the same index, so 'C' and 'c' both give 2. On false, `row` keeps what
// the caller put in it.
bool SpectrumRowOf(const TAardbeving& quake, TSpectrumRow& row) {
  const char g = quake.GroundType;
  const int index = g >= 'A' && g <= 'E' ? g - 'A' : g >= 'a' && g <= 'e' ? g - 'a' : -1;
  if (index < 0) return false;
  if (quake.SpectrumType == 1)
    row = quake.UserSpectrumType1[static_cast<std::size_t>(index)];
  else if (quake.SpectrumType == 2)
    row = quake.UserSpectrumType2[static_cast<std::size_t>(index)];
  else
    return false;
  return true;
}

bool EarthquakeSpectrumUsable(const TAardbeving& quake) {
  TSpectrumRow row{};
  if (!SpectrumRowOf(quake, row)) return false;
  const double q = quake.BehaviourFactor;
  if (!(std::isfinite(q) && q > 0.0)) return false;
  if (!FiniteNotNegative(quake.ImportanceFactor) || !FiniteNotNegative(quake.PeakAcceleration))
    return false;
  const auto [S, TB, TC, TD] = row;
  if (!(std::isfinite(S) && S > 0.0)) return false;
  // TB and TC need no finiteness test of their own: a NaN fails the comparisons, and a finite TD
  // bounds both from above.
  return std::isfinite(TD) && TB > 0.0 && TB <= TC && TC <= TD;
}

double DesignSpectrumEC8(const TAardbeving& quake, bool Vertical, double T) {
  TSpectrumRow row{};
  if (!SpectrumRowOf(quake, row)) return 0.0;
  const double ag = quake.ImportanceFactor * quake.PeakAcceleration;
  const double q = quake.BehaviourFactor;
  const double beta = quake.LowerBound;
  if (!Vertical) return Branches(T, ag, row[0], row[1], row[2], row[3], q, beta * ag);
  const double avg =
      (quake.SpectrumType == 1 ? VerticalRatioType1 : VerticalRatioType2) * ag;
  const double qv = std::min(q, VerticalMaxBehaviourFactor);
  return Branches(T, avg, 1.0, VerticalTB, VerticalTC, VerticalTD, qv, beta * avg);
}

double LargestDesignAcceleration(const TAardbeving& quake, bool Vertical, double T) {
  TSpectrumRow row{};
  if (!SpectrumRowOf(quake, row)) return 0.0;
  const double upTo = std::max(T, 0.0);
  const std::array<double, 3> corners =
      Vertical ? std::array<double, 3>{VerticalTB, VerticalTC, VerticalTD}
               : std::array<double, 3>{row[1], row[2], row[3]};
  double largest = std::max(DesignSpectrumEC8(quake, Vertical, 0.0),
                            DesignSpectrumEC8(quake, Vertical, upTo));
  // A corner beyond the range is left out, since no period up to T reaches it.
  for (const double corner : corners)
    if (corner <= upTo) largest = std::max(largest, DesignSpectrumEC8(quake, Vertical, corner));
  return largest;
}

double CqcCoefficient(double Ti, double Tj, double zeta) {
  // The negated comparisons also turn away a NaN period.
  if (!(Ti > 0.0) || !(Tj > 0.0)) return 0.0;
  const double r = Ti / Tj;
  const double zz = zeta * zeta;
  const double one = 1.0 - r * r;
  // The general form with zeta_i = zeta_j = zeta.
  const double numerator = 8.0 * zeta * (zeta + r * zeta) * std::pow(r, 1.5);
  // For r = 1 the first term vanishes and the others give 8 zz + 8 zz, equal to the numerator's 16
  // zz, so the coefficient is 1. For r = 2 and zeta = 0.05 it is about 0.170 / 9.18 = 0.018.
  const double denominator =
      one * one + 4.0 * zz * r * (1.0 + r * r) + 4.0 * (zz + zz) * r * r;
  return numerator / denominator;
}

// The modes come out in ascending order, so CqcSums, which pairs each mode with the later ones,
// stays in the upper triangle of rho.
std::vector<std::int32_t> ModesWithEigenvalue(const std::vector<double>& dynWork, std::int32_t m,
                                              std::size_t limit) {
  std::vector<std::int32_t> modes;
  for (std::int32_t j = 1; j <= m; ++j)
    if (!ModeWithoutMass(dynWork, j) && static_cast<std::size_t>(j) < limit) modes.push_back(j);
  return modes;
}

// A NaN sum fails the comparison too and gives 0.
double RootOfSum(double sum) { return sum > 0.0 ? std::sqrt(sum) : 0.0; }

double ModalNorm(std::int32_t Count, const std::vector<double>& X,
                 const std::vector<std::vector<double>>& M) {
  auto x = [&X](std::int32_t i) {
    return static_cast<std::size_t>(i) < X.size() ? X[static_cast<std::size_t>(i)] : 0.0;
  };
  double sum = 0.0;
  for (std::int32_t i = 1; i <= Count; ++i) {
    // Later rows are missing as well and would add nothing, so the sum can stop here.
    if (static_cast<std::size_t>(i) >= M.size()) break;
    const auto& row = M[static_cast<std::size_t>(i)];
    for (std::int32_t j = 1; j <= Count && static_cast<std::size_t>(j) < row.size(); ++j)
      sum += row[static_cast<std::size_t>(j)] * x(i) * x(j);
  }
  return RootOfSum(sum);
}

}  // namespace quorv
