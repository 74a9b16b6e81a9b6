// Constants of geometry the engines and the member checks share.
#pragma once

#include <numbers>

namespace quorv {

// Degrees, as the user enters angles, to the radians of the trigonometry.
inline constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

inline constexpr double Pi = std::numbers::pi;
// The pi squared of the buckling loads.
inline constexpr double Pi2 = std::numbers::pi * std::numbers::pi;
inline constexpr double Sqrt3 = 1.7320508075688772;

}  // namespace quorv
