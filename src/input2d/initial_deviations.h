// The initial deviations of a geometrically non-linear 2D job: the generator
// that fills one component of every node's deviation by a straight line
// through two points, and the node positions a plot of the deviated frame
// draws.
#pragma once

#include <array>

#include "model/deviated_nodes.h"
#include "model/job.h"

namespace quorv {

// Which component the generator writes: the X deviation, varying with the
// node's Y coordinate, or the Y deviation, varying with its X coordinate.
enum class DeviationDirection { X, Y };

// Two points of (deviation, coordinate), as the generator's grid holds them.
using DeviationPointPair = std::array<std::array<double, 2>, 2>;

inline constexpr int EqualCoordinatesTextNo = 9323;
inline constexpr int DeviationTooLargeTextNo = 9325;

// Writes the chosen component of NodeDeviations for nodes 1..NodeCount by
// d1 + (c - c1)(d2 - d1)/(c2 - c1) and leaves the other component. Equal
// coordinates give d1 everywhere when the deviations are equal too. Returns
// 0 when written, else the text of the refusal (nothing is written): equal
// coordinates with different deviations, or a deviation that is not finite
// or above 1e20 in size.
int GenerateDeviations(Job& job, const DeviationPointPair& points, DeviationDirection direction);

}  // namespace quorv
