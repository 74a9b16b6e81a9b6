// The beam-snap settings as the snap window edits them: the kind of snap
// size (absolute length, part of the beam length, halfway the beam), the
// size read from its box and the check that decides whether a change is
// stored.
#pragma once

#include <string>

namespace quorv {

enum class SnapKind3D { Absolute = 0, Relative = 1, Halfway = 2 };

enum class SnapCheck3D {
  Store,                // valid: the four settings are written
  RelativeOutOfRange,   // a part of the beam length not within (0, 1)
  AbsoluteNotPositive,  // an absolute size of 0 or less
};

// Halfway stores whatever the size; a relative size must lie strictly
// between 0 and 1, an absolute one above 0.
SnapCheck3D CheckSnap3D(SnapKind3D kind, double size);

// The size box read without a check: a text that is not a finite number
// reads 0 (which the check refuses unless halfway).
double SnapSizeFromText(const std::string& text);

// The size as the box shows it: FloatFmtE3 when scientific, else 6:3.
std::string SnapSizeText(double size, bool scientific);

}  // namespace quorv
