/*
 * Chooses a length factor by unit number; an unlisted number gives 0.001 in ISO jobs and 1
 * otherwise.
 */
#include "model/section_units.h"

namespace quorv {

double SectionDimensionToJobLength(const TUnitSystem& units) {
  if (units.ISO_units) return units.UnitNo == 2 || units.UnitNo == 4 ? 1.0 : 0.001;
  switch (units.UnitNo) {
    case 2:
    case 5:
      return 1.0 / 12.0;
    case 3:
    case 6:
      return 1.0 / 36.0;
    default:
      return 1.0;
  }
}

}  // namespace quorv
