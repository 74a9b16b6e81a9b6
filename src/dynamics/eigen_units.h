// The unit factors of the eigenfrequency analyses: they bring the input of
// every unit system to one consistent set (N, m, kg in SI; lb, inch and
// lb s2/in in the US systems), so that K and M give the frequencies in rad/s.
#pragma once

#include "model/job.h"

namespace quorv {

// 2D: modulus, area, moment of inertia, density, length and concentrated
// mass. The density is kg/m3 (SI) or a weight density lb/in3 (US).
struct UnitFactorsDyn2D {
  double Modulus = 1.0;
  double Area = 1.0;
  double Inertia = 1.0;
  double Density = 1.0;
  double Length = 1.0;
  double Mass = 1.0;
};

// 3D: length (to m or in), force (to N or lb) and concentrated mass.
struct UnitFactorsDyn3D {
  double Length = 1.0;
  double Force = 1.0;
  double Mass = 1.0;
};

// The factors of the unit system; a unit number outside the tables leaves
// `factors` as the caller set them.
void GetUnitFactorsDyn2D(const TUnitSystem& units, UnitFactorsDyn2D& factors);
void GetUnitFactorsDyn3D(const TUnitSystem& units, UnitFactorsDyn3D& factors);

// The gravitational acceleration in in/s2: in the US systems every length
// is in inches after the factors and every mass entered is a weight, so the
// masses are divided by it.
inline constexpr double GravityInchesPerSecond2 = 386.4;

// What every mass of the analyses is divided by: 1 in SI.
double MassDivisor(const TUnitSystem& units);

}  // namespace quorv
