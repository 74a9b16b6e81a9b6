// The six-node (linear-strain) plane triangle of the shear walls: nodes 1, 2,
// 3 at the corners counterclockwise, 4, 5, 6 on sides 1-2, 2-3, 3-1; element
// degrees of freedom u1, v1, u2, v2, ..., u6, v6.
#pragma once

#include <array>

namespace quorv {

using Triangle6Coords = std::array<double, 12>;   // x1, y1, ..., x6, y6
using Triangle6Matrix = std::array<double, 144>;  // 12 x 12, row-major

// Shape functions, their derivatives to X and Y and the Jacobian determinant
// at area coordinates (L1, L2, L3); the natural coordinates are xi = L2 and
// eta = L3, and mid-side nodes may lie off the straight side.
void ShapeDerivativesTriangle6(const Triangle6Coords& coords, std::array<double, 6>& n,
                               std::array<double, 6>& dNdx, double l1, double l2, double l3,
                               std::array<double, 6>& dNdy, double& detJ);

// Material matrix for strains (eps-x, eps-y, gamma-xy), row-major.
std::array<double, 9> WallMaterialMatrix(bool planeStress, double eModulus, double poisson);

// The full symmetric element stiffness, integrated at the three mid-side points.
void StiffnessTriangle6(const Triangle6Coords& coords, bool planeStress, Triangle6Matrix& k,
                        double thickness, double eModulus, double poisson);

}  // namespace quorv
