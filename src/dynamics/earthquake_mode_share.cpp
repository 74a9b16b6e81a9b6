/*
 * Decides whether an earthquake run combines all modes or just the lowest ones, and how many of
 * those are enough. A forced road is obeyed at once; otherwise the estimated storage is held
 * against the available memory. On the mass-share road, ModesForMassShare judges the modes
 * computed so far, and NextModeCount gives the larger count to try while the verdict is not
 * settled.
 */
#include "dynamics/earthquake_mode_share.h"

#include <algorithm>
#include <atomic>

#include "dynamics/eigen_analysis_3d.h"
#include "dynamics/eigen_report_parts.h"
#include "dynamics/eigen_solver.h"
#include "dynamics/modal_response_3d.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {

// One setting for the whole process: atomic access makes concurrent reads and writes well defined,
// but a scoped override is still seen by every thread.
std::atomic<EarthquakeModeRoad> roadInForce{EarthquakeModeRoad::ByMemory};

// A direction whose mass is this small beside the largest has none: a
// consistent mass matrix couples the rotations to a direction that the
// supports hold everywhere by round-off and little more.
constexpr double NoMassBelow = 1e-9;

}  // namespace

std::int64_t AllModesRoadEntries(const Job& job) {
  EigenArrays a;
  NumberFreeDofsDyn3D(job, a);
  const std::int64_t n = a.DofCount;
  const std::int64_t m = EarthquakeModeCount3D(job);
  const std::int64_t nodes = std::max(job.NodeCount, 0);
  const std::int64_t beams = std::max(job.BeamCount, 0);
  const std::int64_t dense = EigenWorkEntries(n);
  const std::int64_t allShapes = ModeShapeEntries(n, nodes, 7);
  const std::int64_t shapes = ModeShapeEntries(m, nodes, 7);
  if (dense < 0 || allShapes < 0 || shapes < 0) return -1;
  // The modal displacements, the correlation and the tables; then the end
  // forces of every mode's runs in the three directions.
  const std::int64_t response = 4 * (m + 1) * (nodes + 1) + (m + 1) * (m + 1) + 6 * (nodes + 1) +
                                17 * (m + 1);
  const std::int64_t endForces = 3 * 12 * m * beams;
  // The two peaks do not occur together, so the larger one counts, not their sum.
  return std::max(dense + allShapes, shapes + response + endForces);
}

void SetEarthquakeModeRoad(EarthquakeModeRoad road) {
  roadInForce = road;
}

EarthquakeModeRoad EarthquakeModeRoadInForce() {
  return roadInForce;
}

// The earlier road is saved before the new one is set, so nested scopes restore correctly when
// they end in reverse order.
ScopedEarthquakeModeRoad::ScopedEarthquakeModeRoad(EarthquakeModeRoad road)
    : before_(EarthquakeModeRoadInForce()) {
  SetEarthquakeModeRoad(road);
}

ScopedEarthquakeModeRoad::~ScopedEarthquakeModeRoad() {
  SetEarthquakeModeRoad(before_);
}

bool MassShareRoadWanted(const Job& job) {
  switch (EarthquakeModeRoadInForce()) {
    case EarthquakeModeRoad::AllModes:
      return false;
    case EarthquakeModeRoad::MassShare:
      return true;
    case EarthquakeModeRoad::ByMemory:
      break;
  }
  return TooLittleMemoryFor(AllModesRoadEntries(job));
}

ModeShareVerdict ModesForMassShare(const std::vector<std::array<double, 3>>& meff,
                                   const std::array<double, 3>& mass) {
  ModeShareVerdict v;
  const auto computed = static_cast<std::int32_t>(meff.size());
  const double largest = std::max({mass[0], mass[1], mass[2]});
  std::int32_t needed = 0;
  bool reached = true;
  for (std::size_t d = 0; d < 3; ++d) {
    // With masses 1e6, 1e6 and 1e-4 the limit is 1e-3, so the third direction counts as having
    // none. The test on `largest` covers a frame without any mass.
    v.WithMass[d] = largest > 0.0 && mass[d] > NoMassBelow * largest;
    if (!v.WithMass[d]) continue;
    const bool horizontal = d < 2;
    double sum = 0.0;
    std::int32_t at90 = 0;
    for (std::int32_t j = 0; j < computed; ++j) {
      const double share = meff[static_cast<std::size_t>(j)][d];
      sum += share;
      // at90 keeps the first count that reaches the share, 0 meaning not reached. For a mass of
      // 100 and shares 80, 12, 2, 6 it becomes 2, but the fourth mode exceeds 5 and raises
      // `needed` to 4.
      if (at90 == 0 && sum >= ModalMassShareWanted * mass[d]) at90 = j + 1;
      if (share > ModalMassShareOfAMode * mass[d]) needed = std::max(needed, j + 1);
    }
    // The vertical direction can raise `needed` through a heavy mode, but it never keeps the count
    // from settling.
    if (!horizontal) continue;
    if (at90 == 0) reached = false;
    needed = std::max(needed, at90);
  }
  // If neither horizontal direction has mass, `reached` stays true and one computed mode is enough
  // to settle.
  v.Settled = reached && computed > 0;
  v.Modes = v.Settled ? std::max(needed, 1) : computed;
  // A second pass, because the shares are summed over the final count, which is known only after
  // all directions have been judged.
  for (std::size_t d = 0; d < 3; ++d) {
    if (!v.WithMass[d]) continue;
    double sum = 0.0;
    for (std::int32_t j = 0; j < v.Modes; ++j) sum += meff[static_cast<std::size_t>(j)][d];
    v.Share[d] = sum / mass[d];
  }
  return v;
}

// 5 computed modes give 5 + 3 = 8, and 0 is treated as 1 and gives 2. At the limit the same count
// comes back, so a caller that repeats must stop there itself.
std::int32_t NextModeCount(std::int32_t computed, std::int32_t limit) {
  const std::int64_t more = std::int64_t{std::max(computed, 1)} + (std::max(computed, 1) + 1) / 2;
  return static_cast<std::int32_t>(std::min<std::int64_t>(more, limit));
}

}  // namespace quorv
