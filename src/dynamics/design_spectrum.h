// The design response spectrum of EN 1998-1 (3.2.2.5) for the earthquake
// data of a 3D job, the CQC correlation coefficient of two modes, and the
// norm of a vector under a matrix that the earthquake checks use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/special_elements.h"

namespace quorv {

// Modal damping ratio of every mode in the CQC combination.
inline constexpr double ModalDamping = 0.05;

// The vertical spectrum's own values (EN 1998-1 Table 3.4 and 3.2.2.5(5),
// (6)): corner periods, avg / ag per spectrum type, and the largest
// behaviour factor it takes.
inline constexpr double VerticalTB = 0.05;
inline constexpr double VerticalTC = 0.15;
inline constexpr double VerticalTD = 1.0;
inline constexpr double VerticalRatioType1 = 0.90;
inline constexpr double VerticalRatioType2 = 0.45;
inline constexpr double VerticalMaxBehaviourFactor = 1.5;

// Whether the data select a spectrum and give finite values with it: ground
// type A..E (either case), spectrum type 1 or 2, q > 0, gamma_I and a_gR
// finite and not negative, and in the selected row S > 0 and
// 0 < TB <= TC <= TD.
bool EarthquakeSpectrumUsable(const TAardbeving& quake);

// The row S, TB, TC, TD of the selected ground type and spectrum type;
// false when the data select none.
bool SpectrumRowOf(const TAardbeving& quake, TSpectrumRow& row);

// The design spectral acceleration Sd(T) in the unit of PeakAcceleration.
// Horizontal: expressions (3.13)-(3.16) with S, TB, TC, TD of the selected
// row, ag = gamma_I a_gR, q and the floor beta ag in the two long-period
// branches; a period equal to a corner period falls in the lower branch.
// Vertical: S = 1, avg = 0.90 ag (type 1) or 0.45 ag (type 2), the corner
// periods 0.05, 0.15 and 1.0 s, q limited to 1.5 and the floor beta avg.
// 0 when the data select no spectrum.
double DesignSpectrumEC8(const TAardbeving& quake, bool Vertical, double T);

// The largest Sd over the periods 0 .. T: the acceleration that bounds every
// mode of a period up to T, whatever branch it falls in (the spectrum is
// linear up to TB, flat to TC and falls beyond, so the largest value lies
// at 0, at a corner period or at T).
double LargestDesignAcceleration(const TAardbeving& quake, bool Vertical, double T);

// The CQC coefficient of two modes with periods Ti, Tj and equal damping
// zeta: 1 for equal periods, the same for r and 1/r. 0 when a period is
// not positive.
double CqcCoefficient(double Ti, double Tj, double zeta = ModalDamping);

// sqrt(sum_i sum_j M[i][j] X[i] X[j]) over i, j = 1..Count (1-based; entries
// outside the vectors read 0); 0 for Count 0 and for a sum that round-off
// makes negative.
double ModalNorm(std::int32_t Count, const std::vector<double>& X,
                 const std::vector<std::vector<double>>& M);

// The modes 1..m that take part in a CQC sum: those with an eigenvalue
// (DynWork entry j - 1, B19's rule for modes without mass) below `limit`.
std::vector<std::int32_t> ModesWithEigenvalue(const std::vector<double>& dynWork, std::int32_t m,
                                              std::size_t limit);

// Sum_i Sum_j rho[i][j] v(i)[l] v(j)[l] over the modes in `modes` for each
// of `Lanes` sums at once (the components of a beam's end forces): v(i)
// gives the lanes' values of mode i, each asked once. From the upper
// triangle (rho is symmetric), so m^2 / 2 products per lane; each lane is
// summed in the order CqcSum takes, so that it gives the same digits, and
// a row of rho is read once for all lanes.
template <std::size_t Lanes, typename Values>
std::array<double, Lanes> CqcSums(const std::vector<std::int32_t>& modes,
                                  const std::vector<std::vector<double>>& rho, Values v) {
  thread_local std::vector<std::array<double, Lanes>> values;
  values.resize(modes.size());
  for (std::size_t a = 0; a < modes.size(); ++a) values[a] = v(modes[a]);
  std::array<double, Lanes> sum{};
  for (std::size_t a = 0; a < modes.size(); ++a) {
    const auto i = static_cast<std::size_t>(modes[a]);
    const std::array<double, Lanes>& vi = values[a];
    bool any = false;
    for (std::size_t l = 0; l < Lanes; ++l) any = any || vi[l] != 0.0;
    if (!any) continue;
    const auto& row = rho[i];
    std::array<double, Lanes> cross{};
    for (std::size_t b = a + 1; b < modes.size(); ++b) {
      const double r = row[static_cast<std::size_t>(modes[b])];
      const std::array<double, Lanes>& vb = values[b];
      for (std::size_t l = 0; l < Lanes; ++l) cross[l] += r * vb[l];
    }
    for (std::size_t l = 0; l < Lanes; ++l)
      if (vi[l] != 0.0) sum[l] += vi[l] * (row[i] * vi[l] + 2.0 * cross[l]);
  }
  return sum;
}

// The same for one value per mode.
template <typename Value>
double CqcSum(const std::vector<std::int32_t>& modes, const std::vector<std::vector<double>>& rho,
              Value v) {
  return CqcSums<1>(modes, rho, [&v](std::int32_t i) { return std::array<double, 1>{v(i)}; })[0];
}

// The square root of a sum of squares or of a quadratic form, with a
// radicand that round-off made negative counted as 0.
double RootOfSum(double sum);

}  // namespace quorv
