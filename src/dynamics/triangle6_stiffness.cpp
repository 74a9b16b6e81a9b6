/*
 * Builds the 12 x 12 stiffness of one six-node plane triangle as a sum over three points of weight
 * times B-transposed D B. StiffnessTriangle6 gets D once from WallMaterialMatrix, since it is
 * constant over the element, but calls ShapeDerivativesTriangle6 at each point, because a mid-side
 * node off the straight side makes the Jacobian vary. Nothing is kept between calls.
 */
#include "dynamics/triangle6_stiffness.h"

namespace quorv {

void ShapeDerivativesTriangle6(const Triangle6Coords& c, std::array<double, 6>& n,
                               std::array<double, 6>& dNdx, double l1, double l2, double l3,
                               std::array<double, 6>& dNdy, double& detJ) {
  n = {l1 * (2.0 * l1 - 1.0), l2 * (2.0 * l2 - 1.0), l3 * (2.0 * l3 - 1.0),
       4.0 * l1 * l2,         4.0 * l2 * l3,         4.0 * l3 * l1};
  // d/dxi and d/deta with L1 = 1 - xi - eta, L2 = xi, L3 = eta.
  const std::array<double, 6> dXi = {-(4.0 * l1 - 1.0), 4.0 * l2 - 1.0, 0.0,
                                     4.0 * (l1 - l2),   4.0 * l3,       -4.0 * l3};
  const std::array<double, 6> dEta = {-(4.0 * l1 - 1.0), 0.0, 4.0 * l3 - 1.0,
                                      -4.0 * l2,         4.0 * l2, 4.0 * (l1 - l3)};
  double xXi = 0.0, xEta = 0.0, yXi = 0.0, yEta = 0.0;
  for (std::size_t k = 0; k < 6; ++k) {
    xXi += c[2 * k] * dXi[k];
    xEta += c[2 * k] * dEta[k];
    yXi += c[2 * k + 1] * dXi[k];
    yEta += c[2 * k + 1] * dEta[k];
  }
  // Twice the area for a straight-sided triangle, and positive while the corners run
  // counterclockwise; the divisions below need it nonzero.
  detJ = xXi * yEta - xEta * yXi;
  for (std::size_t k = 0; k < 6; ++k) {
    dNdx[k] = (dXi[k] * yEta - dEta[k] * yXi) / detJ;
    dNdy[k] = (dEta[k] * xXi - dXi[k] * xEta) / detJ;
  }
}

std::array<double, 9> WallMaterialMatrix(bool planeStress, double e, double nu) {
  if (planeStress) {
    const double f = e / (1.0 - nu * nu);
    // The shear term equals E / (2 (1 + nu)) in both cases: nu = 0.2 gives f = E / 0.96 and 0.8 f
    // / 2 = 0.4167 E.
    return {f, nu * f, 0.0, nu * f, f, 0.0, 0.0, 0.0, (1.0 - nu) * f / 2.0};
  }
  // Plane strain divides by 1 - 2 nu, so nu must stay below 0.5.
  const double f = e * (1.0 - nu) / ((1.0 + nu) * (1.0 - 2.0 * nu));
  const double off = nu * f / (1.0 - nu);
  return {f, off, 0.0, off, f, 0.0, 0.0, 0.0, (1.0 - 2.0 * nu) * f / (2.0 * (1.0 - nu))};
}

void StiffnessTriangle6(const Triangle6Coords& coords, bool planeStress, Triangle6Matrix& k,
                        double thickness, double eModulus, double poisson) {
  const std::array<double, 9> d = WallMaterialMatrix(planeStress, eModulus, poisson);
  k.fill(0.0);
  static constexpr double points[3][3] = {{0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}, {0.5, 0.5, 0.0}};
  const double third = 1.0 / 3.0;
  for (const auto& p : points) {
    std::array<double, 6> n{}, dx{}, dy{};
    double detJ = 0.0;
    ShapeDerivativesTriangle6(coords, n, dx, p[0], p[1], p[2], dy, detJ);
    // The three points share the area detJ / 2 equally.
    const double w = third * (detJ / 2.0) * thickness;
    std::array<double, 36> b{};  // 3 x 12
    for (std::size_t node = 0; node < 6; ++node) {
      b[2 * node] = dx[node];
      b[12 + 2 * node + 1] = dy[node];
      // Third strain row, gamma-xy = du/dy + dv/dx: the y derivative goes under u, the x
      // derivative under v.
      b[24 + 2 * node] = dy[node];
      b[24 + 2 * node + 1] = dx[node];
    }
    std::array<double, 36> db{};  // D B
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t col = 0; col < 12; ++col)
        db[12 * r + col] = d[3 * r] * b[col] + d[3 * r + 1] * b[12 + col] + d[3 * r + 2] * b[24 + col];
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j)
        k[12 * i + j] += w * (b[i] * db[j] + b[12 + i] * db[12 + j] + b[24 + i] * db[24 + j]);
  }
}

}  // namespace quorv
