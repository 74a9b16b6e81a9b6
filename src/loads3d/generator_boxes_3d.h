// What the generator windows of the 3D beam loads share: the beam range
// boxes checked against BeamCount, and the value boxes read as numbers.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quorv {

class UserInterface;

// The first and last beam of a generation: the digits of each box as an
// integer, checked with 1148-1152. Every failing check shows its error
// after the warning beep, so several may follow each other; no value when
// one failed.
std::optional<std::pair<int, int>> CheckGeneratorBeamRange(const std::string& firstBox,
                                                           const std::string& lastBox,
                                                           int beamCount, UserInterface& ui);

// The characters of `box` that are in RealNumberChars, as a real (an empty
// box, or one that is no number, gives 0).
double GeneratorValue(const std::string& box);

}  // namespace quorv
