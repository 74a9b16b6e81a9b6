// The one operation that adds a beam's equivalent end loads (the forces the
// loaded beam puts on its held end nodes) to the load vector of a base case
// and to the beam's end-force sets.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/results.h"

namespace quorv {

// Adds, for base case `caseIndex` (0-based), X, Y and M at I to the node
// vector entries posI - 3 .. posI - 1 and those at J to posJ - 3 .. posJ - 1
// (posI, posJ: three times the solving positions), the node moments with
// the moment of the eccentric offsets (M + Y dX - X dY, X, Y and the
// offsets in the end node's axes: the roll axes at a roll support); and the
// same six values to the beam's end forces. With eccentric connections the
// eccentric sets get the six values without the offset terms. The kept
// copy of the last load-vector build (TEngineState2D::KeptEndLoads) gets
// the same additions as the end-force sets once allocated. Every
// addition accumulates. An end without a position adds nothing to the node
// vector.
void AddEquivalentEndLoads2D(const Job& job, Results& results, std::int32_t beam, std::int32_t posI,
                             std::int32_t posJ, std::int32_t caseIndex, double xI, double yI,
                             double mI, double xJ, double yJ, double mJ);

// Local end loads (axial n, transverse v) into components along the axes
// whose direction cosines of the beam are (c, s): X = n c - v s, Y = n s + v c.
inline void RotateLoadPair2D(double n, double v, double c, double s, double& x, double& y) {
  x = n * c - v * s;
  y = n * s + v * c;
}

// The factor of density x area x gravity that gives a self weight per unit
// length in the job's units: SI kN,m 0.001, kN,mm 1e-12, N,m 1, N,mm 1e-9;
// imperial (density in lb/in3) by the length unit: lb,in 1, lb,ft 1728,
// lb,yd 46656, and a hundredth of these in the cwt systems.
double SelfWeightUnitFactor(const TUnitSystem& units);

}  // namespace quorv
