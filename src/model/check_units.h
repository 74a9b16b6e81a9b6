// The factors by which the member checks bring forces and lengths of the
// user's unit system to N and mm (metric systems) or lb and in (imperial
// systems), the units in which strengths and allowable stresses are
// entered. Stresses, moments, areas and the like follow from the two.
#pragma once

#include "model/job.h"

namespace quorv {

// kN to N 1000, N 1; lb 1, cwt 100.
inline double CheckForceFactor(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 1 || u.UnitNo == 2 ? 1000.0 : 1.0;
  return u.UnitNo >= 4 && u.UnitNo <= 6 ? 100.0 : 1.0;
}

// m to mm 1000, mm 1; in 1, ft 12, yd 36.
inline double CheckLengthFactor(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 1 || u.UnitNo == 3 ? 1000.0 : 1.0;
  switch (u.UnitNo) {
    case 2:
    case 5:
      return 12.0;
    case 3:
    case 6:
      return 36.0;
    default:
      return 1.0;
  }
}

// Force / area of the unit system to N/mm2 or lb/in2.
inline double CheckStressFactor(const TUnitSystem& u) {
  const double l = CheckLengthFactor(u);
  return CheckForceFactor(u) / (l * l);
}

// Force x length of the unit system to N mm or lb in.
inline double CheckMomentFactor(const TUnitSystem& u) {
  return CheckForceFactor(u) * CheckLengthFactor(u);
}

// The stress unit of the checks (N/mm2 or lb/in2) to N/mm2, the unit of
// the dimensional code relations (EN 338 strengths, the 235 of epsilon).
inline constexpr double PoundPerSquareInchInNmm2 = 0.006894757293168361;
inline double CheckStressToNmm2(const TUnitSystem& u) {
  return u.ISO_units ? 1.0 : PoundPerSquareInchInNmm2;
}

// An imperial check unit (lb, in) in its metric one (N, mm).
inline constexpr double PoundInNewton = 4.4482216152605;
inline constexpr double InchInMm = 25.4;

// The job's force and length units to N and mm, whatever the system.
inline double ForceToN(const TUnitSystem& u) {
  return CheckForceFactor(u) * (u.ISO_units ? 1.0 : PoundInNewton);
}
inline double LengthToMm(const TUnitSystem& u) {
  return CheckLengthFactor(u) * (u.ISO_units ? 1.0 : InchInMm);
}

}  // namespace quorv
