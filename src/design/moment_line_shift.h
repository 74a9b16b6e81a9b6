// The shift of a moment line over a line of beams laid end to end, for the
// bending reinforcement of concrete members: each moment is carried over
// its shift distance (the effective depth) towards the side of smaller
// moments, separately for the positive and the negative moments. The 2D
// and the 3D lines share it; it needs neither engine.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace quorv {

// A line of places over one or more beams laid end to end, each beam with
// Places + 1 places (0..Places); the last place of one beam and the first
// of the next are the same point of the member.
struct TChainLine {
  std::int32_t Places = 0;          // intervals per beam
  std::vector<double> Steps;        // per beam: its length / Places
  std::size_t Size() const { return Steps.size() * (static_cast<std::size_t>(Places) + 1); }
  // The place `distance` away from place k towards the end (forward) or the
  // start, walking into the neighbouring beams with their own steps; -1
  // beyond the ends of the line.
  std::int64_t Walk(std::int64_t k, double distance, bool forward) const;
  // The distance of every place from the start (the joints counted once).
  std::vector<double> Positions() const;
};

// The shift of the moment line M of `line` (values by place): each place k
// carries its moment a distance `shiftPositive`[k] (for M[k] > 0) or
// `shiftNegative`[k] (else) towards the side of smaller moments. Distances
// not above 0 shift nothing. P gets the positive, Q the negative line.
// The 2D plots clear the values a larger moment covers after both walks;
// the 3D lines clear them between the forward and the backward walk, so a
// value the forward walk carried too far is not carried on backwards.
// The run of positive reinforcement-combination entries (`numbers`, by beam
// number - 1, walked in beam-number order; a non-positive entry ends a run)
// that holds `beam`: the beams designed with it as one member, unsorted.
// Just the beam when it is in no run of two or more.
std::vector<std::int32_t> ReinforcementRun(const std::vector<std::int32_t>& numbers,
                                           std::int32_t beamCount, std::int32_t beam);

// The whole number nearest to x, halves to even.
inline std::int64_t NearestIndex(double x) {
  return static_cast<std::int64_t>(std::nearbyint(x));
}

enum class ShiftPassOrder { ClearAfterBothWalks, ClearBetweenWalks };
void ShiftMomentLine(const TChainLine& line, const std::vector<double>& M,
                     const std::vector<double>& shiftPositive,
                     const std::vector<double>& shiftNegative, std::vector<double>& P,
                     std::vector<double>& Q,
                     ShiftPassOrder order = ShiftPassOrder::ClearAfterBothWalks);

}  // namespace quorv
