// One pair of allowable stresses for a run of consecutive 3D beams: the
// logic of the generation window of the stresses page.
#pragma once

#include <string>

namespace quorv {

class InputGrid;
class UserInterface;
struct Job;

// The four boxes as typed.
struct StressGenerationBoxes3D {
  std::string first, last, maximum, minimum;
};

// Runs every check in order, each failing one reported (after the warning
// beep); when all pass, beams first..last get the two limits, the stress
// grid (when given) the two texts as typed in columns 1 and 2, and 3165 is
// shown. Returns whether anything was written.
bool GenerateStressLimits3D(Job& job, UserInterface& ui, const StressGenerationBoxes3D& boxes,
                            InputGrid* stressGrid);

}  // namespace quorv
