// What the OK checks of the point, block and triangular loads share: the
// beam number corrected in place, the beam's length and the unit suffix.
#pragma once

#include <string>

#include "loads2d/load_grid_window_model.h"

namespace quorv {

// Checks the beam of entry k: below 1 gives text 410 + position (3) +
// `belowText` and the beam becomes 1; above BeamCount gives 410 + position
// + 412 + BeamCount (3) and the beam becomes BeamCount. True when a message
// was shown.
bool CorrectLoadBeam(const Job& job, WorkingLoadCase& loads, int k, int belowText,
                     UserInterface& ui);
// The length of beam `beam` with its eccentric offsets; 0 for a beam that
// does not exist.
double LoadBeamLength(const Job& job, int beam);
// " [m]", " [mm]", " [in]", " [ft]" or " [yd]".
std::string LengthSuffix(const Job& job);
// "[kN/m]" and the like: the force per length of the job's units.
std::string IntensityUnit(const Job& job);
// The warning beep, then the error.
void LoadCheckError(UserInterface& ui, int textNo, const std::string& text);

}  // namespace quorv
