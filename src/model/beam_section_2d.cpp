/*
 * Picks a beam's property row and prismatic flag, with fallbacks for missing entries.
 */
#include "model/beam_section_2d.h"

#include <cstddef>

#include "model/job.h"

namespace quorv {

BeamSection2D BeamSection2D::Of(const Job& job, std::int32_t beam, double length) {
  // Static because the returned view keeps a pointer to this row after the call.
  static const PropertyRow none{};
  const TStEig& p = job.BeamProps;
  const auto b = static_cast<std::size_t>(beam);
  const bool known = beam >= 1 && b - 1 < p.PropertyRows.size();
  const bool prismatic = beam < 0 || b >= p.Prismatic.size() || p.Prismatic[b];
  return BeamSection2D(known ? p.PropertyRows[b - 1] : none, prismatic, length);
}

}  // namespace quorv
