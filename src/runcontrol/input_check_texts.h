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
// An eigenfrequency job without a density or a concentrated mass anywhere.
inline constexpr int TextEigenJobWithoutMass = 9060;
// The width of a tapered 2D beam (a lead like "The surface area (A= "), a 3D
// beam rotation far beyond any angle, a wall outline that is no closed
// polygon, influence lines that a non-linear run does not compute.
inline constexpr int TextTaperedWidth = 9305;
inline constexpr int TextBeamRotationBeyondAngles = 9306;
inline constexpr int TextWallOutlineNotClosed = 9307;
inline constexpr int TextInfluenceLinesNonLinear = 9308;
// Radians: a thousand turns and more are no angle anybody means.
inline constexpr double kMaxBeamRotation = 2000.0 * 3.14159265358979;

}  // namespace quorv
