// The generation of beam positions: one end node of a range of beams set to
// an arithmetic series of node numbers, node START at beam BEGIN and STEP
// more at each following beam, up to beam END.
#pragma once

#include <string>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

struct BeamPositionSeries {
  // The four boxes as typed: BEGIN beam, END beam, START node, STEP.
  std::string Begin, End, Start, Step;
  bool NodeI = true;  // else node J
};

// Reads the boxes by their digits only (a minus sign is dropped, no digits
// or more than 32 bits read 0) and tests them in order; every failing test
// is shown as an error, each after the warning beep when `sound`. When all
// pass, the chosen end node of the beams BEGIN .. END is written (2D: those
// beams made prismatic) and information 1211 or 1212 is shown. True when
// the series was written.
bool GenerateBeamPositions(Job& job, const BeamPositionSeries& series, UserInterface& ui,
                           bool sound);

}  // namespace quorv
