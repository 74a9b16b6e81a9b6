// Where a 2D plot draws a node: at its coordinates as entered, or moved by
// its initial deviation while the deviated frame is shown.
#pragma once

#include <array>

#include "model/job.h"

namespace quorv {

// Node `number` (1-based): its X and Y, plus its initial deviation when
// `deviated`. A number outside the nodes gives (0, 0); a node without a
// deviation entry is drawn where it stands.
std::array<double, 2> DeviatedNodePosition(const Job& job, int number, bool deviated);

}  // namespace quorv
