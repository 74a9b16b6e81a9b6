#include "model/moment_shape.h"

#include <algorithm>
#include <cmath>

#include "model/check_units.h"

namespace quorv {

TMomentShape ClassifyDistributionShape(const TUnitSystem& units, std::int32_t count,
                                       const std::vector<double>& p) {
  TMomentShape shape;
  const std::int32_t available = static_cast<std::int32_t>(p.size()) - 1;
  const std::int32_t n = std::min(count, available);
  for (std::int32_t i = 0; i <= n; ++i)
    shape.ShapeMaxMoment = std::max(shape.ShapeMaxMoment, std::fabs(p[static_cast<std::size_t>(i)]));
  shape.ShapeMaxMomentConverted = shape.ShapeMaxMoment * CheckMomentFactor(units);
  if (n < 1) return shape;

  const auto at = [&](std::int32_t i) { return p[static_cast<std::size_t>(i)]; };
  const double e = 0.05 * shape.ShapeMaxMoment;
  // Every place i in [from, to] within e of the line value line(i).
  const auto straight = [&](std::int32_t from, std::int32_t to, auto line) {
    for (std::int32_t i = from; i <= to; ++i)
      if (std::fabs(line(i) - at(i)) > e) return false;
    return true;
  };
  const double p0 = at(0), pn = at(n);
  if (straight(0, n, [&](std::int32_t i) { return p0 + i * (pn - p0) / n; })) return shape;

  // The middle place rounds halves to even, as the program always rounded.
  const auto h = static_cast<std::int32_t>(std::nearbyint(n * 0.5));
  const double ph = at(h);
  const bool first =
      h == 0 ? true : straight(0, h, [&](std::int32_t i) { return p0 + i * (ph - p0) / h; });
  // The second half's line runs through place h with the slope from there
  // to the end over half the beam, measured from the true middle.
  const bool second = straight(
      h, n, [&](std::int32_t i) { return ph + (i - n / 2.0) * 2.0 * (pn - ph) / n; });
  const bool bothEnds = std::fabs(p0) > e && std::fabs(pn) > e;
  if (first && second)
    shape.Letter = bothEnds ? 'D' : 'E';
  else
    shape.Letter = bothEnds ? 'B' : 'C';
  return shape;
}

}  // namespace quorv
