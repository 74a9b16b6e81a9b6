// The factor of density x area x gravity that gives a self weight per unit
// length in the job's units, which the 2D and the 3D engines share.
#pragma once

#include "model/job.h"

namespace quorv {

// Metric (density in kg/m3): kN,m 0.001, kN,mm 1e-12, N,m 1, N,mm 1e-9.
// Imperial (density in lb/in3 in every system, g = 1): lb,in 1, lb,ft 1728,
// lb,yd 46656, and a hundredth of these in the cwt systems, a hundredweight
// being 100 lb. 0 for a unit number outside the ten systems.
inline double SelfWeightFactorOfUnits(const TUnitSystem& units) {
  if (units.ISO_units) {
    switch (units.UnitNo) {
      case 1:
        return 0.001;
      case 2:
        return 1e-12;
      case 3:
        return 1.0;
      case 4:
        return 1e-9;
      default:
        return 0.0;
    }
  }
  switch (units.UnitNo) {
    case 1:
      return 1.0;
    case 2:
      return 1728.0;
    case 3:
      return 46656.0;
    case 4:
      return 0.01;
    case 5:
      return 17.28;
    case 6:
      return 466.56;
    default:
      return 0.0;
  }
}

}  // namespace quorv
