#include "engine3d/earthquake_case_3d.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine3d/result_store_3d.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {
std::size_t Ix(std::int64_t i) { return static_cast<std::size_t>(i); }
}  // namespace

void PlaceEarthquakeCase3D(const Job& calc, Results& r) {
  const TAardbeving& quake = calc.Earthquake;
  const std::int64_t N = calc.BaseCaseCount;
  const std::int64_t beams = calc.BeamCount;
  const std::int64_t needed = 12 * beams * (N + 1) + 2;
  if (static_cast<std::int64_t>(r.SystemMatrix.size()) < needed + 1)
    r.SystemMatrix.resize(Ix(needed) + 1, 0.0);
  for (std::int64_t b = 0; b < beams && Ix(b) < quake.CombinedEndForces.size(); ++b)
    for (std::int64_t c = 0; c < 12; ++c) {
      const double f = quake.CombinedEndForces[Ix(b)][Ix(c)];
      const double v = c < 6 ? -f : f;
      SetSystemValue(r, 12 * beams * N + 12 * b + c, v);
      SetBeamEndForce3D(calc, r, N, b, c, v);
    }
  TEngineState3D& s = r.Engine3D;
  s.EndForceCount3D = std::max(s.EndForceCount3D, 12 * beams * (N + 1));
  // The per-beam store copies the end-force store again only when its
  // version moved: the earthquake slot is new content.
  BumpEndForceStoreVersion3D(r);
  for (std::int32_t k = 1; k <= calc.NodeCount && Ix(k) < quake.CombinedDisplacements.size();
       ++k) {
    const std::int32_t p = s.Renumbering.Order.PositionOf(k);
    if (p < 1) continue;
    for (std::int64_t c = 0; c < 6; ++c)
      SetNodeDisplacement3D(calc, r, N, 6 * std::int64_t{p - 1} + c,
                            quake.CombinedDisplacements[Ix(k)][Ix(c)]);
  }
}

}  // namespace quorv
