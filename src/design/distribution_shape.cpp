#include "design/distribution_shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quorv {

TDistributionShape ClassifyDistributionShape(std::int32_t count, const TKrachtsverdeling& p) {
  TDistributionShape shape;
  if (count < 1 || p.size() < static_cast<std::size_t>(count) + 1) return shape;
  const std::int32_t n = count;
  for (std::int32_t i = 0; i <= n; ++i) shape.MaxAbs = std::max(shape.MaxAbs, std::abs(p[i]));
  const double tol = 0.05 * shape.MaxAbs;
  const auto within = [&](std::int32_t from, std::int32_t to, auto&& line) {
    for (std::int32_t i = from; i <= to; ++i)
      if (std::abs(line(i) - p[i]) > tol) return false;
    return true;
  };
  if (within(0, n, [&](std::int32_t i) { return p[0] + i * (p[n] - p[0]) / n; })) return shape;
  const auto h = static_cast<std::int32_t>(std::nearbyint(n * 0.5));
  const bool first =
      h == 0 || within(0, h, [&](std::int32_t i) { return p[0] + i * (p[h] - p[0]) / h; });
  const double slope = 2.0 * (p[n] - p[h]) / n;
  const bool second = within(h, n, [&](std::int32_t i) { return p[n] + (i - n) * slope; });
  const bool endsSignificant = std::abs(p[0]) > tol && std::abs(p[n]) > tol;
  if (first && second)
    shape.Letter = endsSignificant ? 'D' : 'E';
  else
    shape.Letter = endsSignificant ? 'B' : 'C';
  return shape;
}

}  // namespace quorv
