// The input checks' own texts, for the findings no older message covers.
#pragma once

namespace quorv {

inline constexpr int TextNoBaseLoadCase = 9256;
inline constexpr int TextSpringNodeOutside = 9257;
inline constexpr int TextFoundationBeamOutside = 9258;
inline constexpr int TextTyingNodeOutside = 9259;
inline constexpr int TextPointLoadBeamOutside3D = 9260;
// What the tied-node solver cannot compute.
inline constexpr int TextTyingSameNodes = 9980;
inline constexpr int TextTyingDependentTwice = 9981;
inline constexpr int TextTyingChain = 9982;
inline constexpr int TextTyingNotFinite = 9983;
inline constexpr int TextTiedGeomNonLinear = 9984;
inline constexpr int TextTiedPlasticHinges = 9985;
inline constexpr int TextTiedPlasticSprings = 9986;
inline constexpr int TextTiedThreadBeam = 9987;
inline constexpr int TextTiedRollSupport = 9988;
inline constexpr int TextTiedDesignOption = 9989;
inline constexpr int TextTiedEigenfrequencies = 9970;

}  // namespace quorv
