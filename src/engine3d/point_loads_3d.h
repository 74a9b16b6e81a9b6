// Point loads on 3D beams: the X, Y and Z lists of every base case.
//
// A point load at distance a from the (eccentric) end I becomes the twelve
// equivalent end loads of its beam (the order of TEndLoads3D): its axial
// part is shared between the ends by the lever rule, its part along local y
// loads the bending plane of V_y and M_z, its part along local z the plane
// of V_z and M_y, each with the fixed-end case that the end releases of
// that plane give. The same formulas serve every strip of an arbitrary load.
#pragma once

#include <cstdint>

#include "engine3d/load_vectors_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The fixed-end case of one bending plane.
enum class PlaneCase3D { FixedFixed, ReleasedI, ReleasedJ, ReleasedBoth };

// The plane of loads along local y turns about local z, the plane of loads
// along local z about local y. A code releases the plane's rotation at its
// end; the state letter of the beam adds nothing to that, as a code that
// releases a rotation is always one of "1".."7".
PlaneCase3D PlaneCaseAlongY3D(const TBeamHingeCodes3D& codes);
PlaneCase3D PlaneCaseAlongZ3D(const TBeamHingeCodes3D& codes);

// Where the torque of a load goes. Lever: shared by the lever rule. ToJ:
// torsion released at I in state "L", J takes the load's whole torque. ToI
// likewise for "R". None: both ends release torsion (state "B"), the load's
// torque is dropped. Each rule acts on the load at hand only, so that the
// end loads do not depend on the order in which the loads were entered.
enum class TorsionRule3D { Lever, ToJ, ToI, None };
TorsionRule3D TorsionRuleOf3D(const TBeamHingeCodes3D& codes);

// Shear at I and J and moment at I and J of a load P at a on a span L in the
// sign convention of the plane along local y (a load along +y gives both
// shears positive, and fixed-fixed a positive moment at I); the plane along
// z takes the same shears and the negated moments. Terms divided by L are 0
// when L is 0, so the load then goes to J whole (to I when released at J).
struct TPlaneEndLoads3D {
  double VI = 0.0, VJ = 0.0, MI = 0.0, MJ = 0.0;
};
TPlaneEndLoads3D PointLoadPlane3D(PlaneCase3D c, double L, double a, double P);

// The end loads of one beam summed over loads that act at a point.
class PointLoadSums3D {
 public:
  void Clear() { f_ = {}; }
  const TEndLoads3D& Values() const { return f_; }

  // F along local x at a.
  void AddAxial(double L, double a, double F);
  void AddAlongY(PlaneCase3D c, double L, double a, double P);
  void AddAlongZ(PlaneCase3D c, double L, double a, double P);
  // The torque shares tI and tJ a load gives the ends by the lever rule,
  // passed on by `rule`: added as they are (Lever), their sum to one end
  // (ToJ, ToI) or nothing (None).
  void AddTorque(TorsionRule3D rule, double tI, double tJ);

 private:
  TEndLoads3D f_{};
};

// The equivalent end loads of every point load of every base case. The job
// may be changed: PointLoadCounts3D is lengthened to BaseCaseCount first.
void AddPointLoads3D(Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
