#include "design/moment_line_shift.h"

#include <algorithm>
#include <cmath>

#include "model/index_cast.h"

namespace quorv {

namespace {

bool SameSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// Values not above the bound count as no moment.
constexpr double NoMoment = 1e-10;

}  // namespace

std::int64_t TChainLine::Walk(std::int64_t k, double distance, bool forward) const {
  const std::int64_t per = static_cast<std::int64_t>(Places) + 1;
  const std::int64_t beams = static_cast<std::int64_t>(Steps.size());
  if (per < 2 || k < 0 || k >= beams * per) return -1;
  std::int64_t beam = k / per, i = k % per;
  double rest = distance;
  for (;;) {
    const double step = Steps[ClampedIndex(beam)];
    if (!(step > 0.0)) return -1;
    const double places = rest / step;
    if (!(places < 1e15)) return -1;
    const std::int64_t need = NearestIndex(places);
    if (forward ? i + need <= Places : i - need >= 0) return beam * per + (forward ? i + need : i - need);
    // Into the neighbouring beam; its first (last) place is the joint.
    rest -= static_cast<double>(forward ? Places - i : i) * step;
    beam += forward ? 1 : -1;
    if (beam < 0 || beam >= beams) return -1;
    i = forward ? 0 : Places;
  }
}

std::vector<double> TChainLine::Positions() const {
  std::vector<double> x;
  x.reserve(Size());
  double start = 0.0;
  for (const double step : Steps) {
    for (std::int32_t i = 0; i <= Places; ++i) x.push_back(start + i * step);
    start += Places * step;
  }
  return x;
}

void ShiftMomentLine(const TChainLine& line, const std::vector<double>& M,
                     const std::vector<double>& shiftPositive,
                     const std::vector<double>& shiftNegative, std::vector<double>& P,
                     std::vector<double>& Q, ShiftPassOrder order) {
  const std::size_t size = std::min({line.Size(), M.size(), shiftPositive.size(),
                                     shiftNegative.size()});
  P.assign(size, 0.0);
  Q.assign(size, 0.0);
  if (size == 0) return;
  const std::int64_t m = static_cast<std::int64_t>(size) - 1;
  // The end places keep their own moment, unless it is none: a free end's
  // rounding rest (1e-14) would otherwise block the moment carried onto it.
  for (const std::int64_t end : {std::int64_t{0}, m})
    if (std::abs(M[ClampedIndex(end)]) > NoMoment)
      (M[ClampedIndex(end)] > 0.0 ? P : Q)[ClampedIndex(end)] = M[ClampedIndex(end)];

  const auto carry = [&](std::int64_t k, bool forward) {
    const double value = M[ClampedIndex(k)];
    if (!(std::abs(value) > NoMoment)) return;
    const std::int64_t next = forward ? k + 1 : k - 1;
    if (next < 0 || next > m) return;
    const double neighbour = M[ClampedIndex(next)];
    if (!(std::abs(value) > std::abs(neighbour)) || !SameSign(value, neighbour)) return;
    const double a = value > 0.0 ? shiftPositive[ClampedIndex(k)] : shiftNegative[ClampedIndex(k)];
    if (!(a > 0.0)) return;
    const std::int64_t t = line.Walk(k, a, forward);
    if (t < 0 || t > m) return;
    std::vector<double>& target = value > 0.0 ? P : Q;
    for (std::int64_t j = std::min(k, t); j <= std::max(k, t); ++j)
      if (target[ClampedIndex(j)] == 0.0) target[ClampedIndex(j)] = value;
  };
  const auto clear = [&] {
    for (std::size_t k = 0; k < size; ++k)
      for (std::vector<double>* line2 : {&P, &Q}) {
        double& v = (*line2)[k];
        if (SameSign(v, M[k]) && std::abs(v) < std::abs(M[k])) v = 0.0;
      }
  };
  for (std::int64_t k = 0; k <= m; ++k) carry(k, true);
  if (order == ShiftPassOrder::ClearBetweenWalks) clear();
  for (std::int64_t k = m; k >= 0; --k) carry(k, false);
  if (order == ShiftPassOrder::ClearAfterBothWalks) clear();
  for (std::size_t k = 0; k < size; ++k) {
    if (P[k] == 0.0 && M[k] > 0.0) P[k] = M[k];
    if (Q[k] == 0.0 && M[k] < 0.0) Q[k] = M[k];
  }
}

std::vector<std::int32_t> ReinforcementRun(const std::vector<std::int32_t>& numbers,
                                           std::int32_t beamCount, std::int32_t beam) {
  const auto entry = [&](std::int32_t b) {
    return ClampedIndex(b - 1) < numbers.size() ? numbers[ClampedIndex(b - 1)] : 0;
  };
  if (beam < 1 || beam > beamCount || entry(beam) <= 0) return {beam};
  std::vector<std::int32_t> chain;
  bool found = false;
  for (std::int32_t b = 1; b <= beamCount; ++b) {
    const std::int32_t e = entry(b);
    if (e > 0) {
      chain.push_back(e);
      if (e == beam) found = true;
    } else if (found) {
      break;
    } else {
      chain.clear();
    }
  }
  if (!found || chain.size() < 2) return {beam};
  return chain;
}

}  // namespace quorv
