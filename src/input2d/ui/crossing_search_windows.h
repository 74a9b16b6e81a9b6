// The windows the crossing search reaches: the beam-position window (open:
// every crossing is asked about), the 2D geometry window and the 3D window.
#pragma once

#include "model/crossing_beams.h"

namespace quorv {

// The program's host of the crossing search, on the open windows.
CrossingSearchHost& ProgramCrossingSearchHost();

}  // namespace quorv
