/*
 * Looks up the multipliers for a unit number, from fixed tables in SI and from a force and a
 * length unit in the US systems; MassDivisor then turns entered US weights into masses.
 */
#include "dynamics/eigen_units.h"

namespace quorv {

void GetUnitFactorsDyn2D(const TUnitSystem& units, UnitFactorsDyn2D& f) {
  const int no = units.UnitNo;
  if (units.ISO_units) {
    switch (no) {
      case 1: f = {1000.0, 1.0, 1.0, 1.0, 1.0, 1.0}; break;
      case 2: f = {1e9, 1e-6, 1e-12, 1.0, 0.001, 1.0}; break;
      case 3: f = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}; break;
      case 4: f = {1e6, 1e-6, 1e-12, 1.0, 0.001, 1.0}; break;
      default: break;
    }
    return;
  }
  // lb or cwt (100 lb), and in, ft (12 in) or yd (36 in).
  if (no < 1 || no > 6) return;
  // Units 1 to 6 run through the three lengths for lb and then again for cwt. Unit 5 gives 100 lb
  // and 12 in, hence a modulus factor of 100 / 144 = 0.694, area 144 and inertia 20736.
  const double force = no <= 3 ? 1.0 : 100.0;
  const double length = (no - 1) % 3 == 0 ? 1.0 : (no - 1) % 3 == 1 ? 12.0 : 36.0;
  f = {force / (length * length), length * length, length * length * length * length, 1.0,
       length, force};
}

void GetUnitFactorsDyn3D(const TUnitSystem& units, UnitFactorsDyn3D& f) {
  const int no = units.UnitNo;
  if (units.ISO_units) {
    switch (no) {
      case 1: f = {1.0, 1000.0, 1.0}; break;
      case 2: f = {0.001, 1000.0, 1.0}; break;
      case 3: f = {1.0, 1.0, 1.0}; break;
      case 4: f = {0.001, 1.0, 1.0}; break;
      default: break;
    }
    return;
  }
  if (no < 1 || no > 6) return;
  const double force = no <= 3 ? 1.0 : 100.0;
  const double length = (no - 1) % 3 == 0 ? 1.0 : (no - 1) % 3 == 1 ? 12.0 : 36.0;
  f = {length, force, force};
}

double MassDivisor(const TUnitSystem& units) {
  return units.ISO_units ? 1.0 : GravityInchesPerSecond2;
}

}  // namespace quorv
