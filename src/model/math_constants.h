// Constants of plane geometry the engines and the member checks share.
#pragma once

#include <numbers>

namespace quorv {

// Degrees, as the user enters angles, to the radians of the trigonometry.
inline constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace quorv
