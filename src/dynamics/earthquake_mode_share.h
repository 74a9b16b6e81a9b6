// How many modes the earthquake road combines. Every mode, as long as the
// frame fits the memory that takes (the dense eigensolver, every mode
// shape and the end forces of every mode's runs); a frame beyond that takes
// the lowest modes until their effective masses carry 90 % of the frame's
// mass in each horizontal direction, with every mode of more than 5 % of a
// direction's mass among them (EN 1998-1 4.3.3.3.1(3), which governs the
// horizontal action). The vertical direction's share is what those modes
// carry: the modes that move a building's mass vertically are its columns'
// axial modes, which lie above thousands of others; the mass they leave out
// enters the response as a static term (dynamics/missing_mass_3d.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/job.h"

namespace quorv {

inline constexpr double ModalMassShareWanted = 0.90;
inline constexpr double ModalMassShareOfAMode = 0.05;

// The doubles the all-modes road holds at its peaks: the dense eigensolver
// beside every mode shape, and later the shapes beside the modal response
// and the end forces of every mode's runs; -1 for a size no machine holds.
std::int64_t AllModesRoadEntries(const Job& job);

// Which road a run takes: by the memory (the program), or forced (tests
// and benchmarks).
enum class EarthquakeModeRoad { ByMemory, AllModes, MassShare };
void SetEarthquakeModeRoad(EarthquakeModeRoad road);
EarthquakeModeRoad EarthquakeModeRoadInForce();
class ScopedEarthquakeModeRoad {
 public:
  explicit ScopedEarthquakeModeRoad(EarthquakeModeRoad road);
  ~ScopedEarthquakeModeRoad();
  ScopedEarthquakeModeRoad(const ScopedEarthquakeModeRoad&) = delete;
  ScopedEarthquakeModeRoad& operator=(const ScopedEarthquakeModeRoad&) = delete;

 private:
  EarthquakeModeRoad before_;
};

// Whether the run combines the lowest modes by their mass share: where the
// all-modes road would not fit the free memory, unless forced.
bool MassShareRoadWanted(const Job& job);

// What the rule makes of the lowest modes computed so far. `meff` holds
// their effective masses in frequency order, by direction X, Y, Z; `mass`
// the frame's mass that the modes share in each direction (the sum of the
// effective masses of every mode). The count is settled when the modes
// reach 90 % in X and in Y, or in either that has mass (a direction whose
// mass is 0 asks for no mode); it is then the first count that reaches
// 90 % in both, or more where a mode computed beyond that carries more than
// 5 % of a direction's mass.
struct ModeShareVerdict {
  bool Settled = false;
  std::int32_t Modes = 0;          // the modes to combine: all computed when not settled
  std::array<double, 3> Share{};   // of each direction's mass, carried by those modes
  std::array<bool, 3> WithMass{};  // the directions that have mass
};
ModeShareVerdict ModesForMassShare(const std::vector<std::array<double, 3>>& meff,
                                   const std::array<double, 3>& mass);

// The count to compute next when `computed` lowest modes did not settle
// it: half as many again (rounded up), at most `limit`.
std::int32_t NextModeCount(std::int32_t computed, std::int32_t limit);

}  // namespace quorv
