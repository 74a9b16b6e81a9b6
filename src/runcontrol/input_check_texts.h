// The input checks' own texts, for the findings no older message covers.
#pragma once

namespace quorv {

inline constexpr int TextNoBaseLoadCase = 9256;
inline constexpr int TextSpringNodeOutside = 9257;
inline constexpr int TextFoundationBeamOutside = 9258;
inline constexpr int TextTyingNodeOutside = 9259;
inline constexpr int TextPointLoadBeamOutside3D = 9260;

}  // namespace quorv
