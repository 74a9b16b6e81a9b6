// Local axes, length and rotation of 3D beams.
#include "engine3d/beam_axes_3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "model/node_renumbering.h"

namespace quorv::beam_axes_3d_test {
namespace {

using Vec3 = std::array<double, 3>;

struct Axes {
  Vec3 x, y, z;
  double length;
};

// Beam 1 from node I to node J (and the axes the engine leaves).
Axes AxesOf(const Vec3& from, const Vec3& to, double beta = 0.0,
            const std::array<double, 6>* offsets = nullptr) {
  FrameBuilder3D f;
  f.Node(from[0], from[1], from[2]);
  f.Node(to[0], to[1], to[2]);
  TSection3D s;
  s.Beta = beta;
  f.Beam(1, 2, s);
  if (offsets) f.Eccentric(1, *offsets);
  const Job& job = f.Build();
  TEngineState3D state;
  // Axes are computed through node positions, so the order must exist first; the identity order
  // makes position and node number equal.
  SetIdentityNodeOrder(job, state.Renumbering.Order);
  ComputeBeamAxes3D(job, state, 1);
  // The letter l, m or n is the component along global X, Y or Z and the suffix names the local
  // axis, so each local axis is gathered as one vector.
  const TDirectionCosines3D d = BeamDirectionCosines3D(state);
  return {{d.lx, d.mx, d.nx}, {d.ly, d.my, d.ny}, {d.lz, d.mz, d.nz}, state.BeamLength3D};
}

void ExpectVec(const Vec3& actual, const Vec3& expected, double tol, const char* what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], tol) << what << " [" << k << "]";
}

// With beta 0 local y stays horizontal and z is x cross y. A vertical beam has no plan direction,
// so y is global Y, and a beam 1e-6 of its length off vertical is treated the same; by the general
// rule its y would be -X. A beta of 90 degrees moves y onto the old z and z onto the old -y.
TEST(BeamAxes3D, LocalAxesOfBeamsInEveryDirection) {
  const double r2 = 1.0 / std::sqrt(2.0), r3 = 1.0 / std::sqrt(3.0), r6 = 1.0 / std::sqrt(6.0);
  const double h = std::numbers::pi / 2;
  struct Row {
    const char* what;
    Vec3 from, to;
    double beta;
    Vec3 x, y, z;
  };
  const std::vector<Row> rows = {
      {"+X", {0, 0, 0}, {2, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"-X", {2, 0, 0}, {0, 0, 0}, 0, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {"+Y", {0, 0, 0}, {0, 3, 0}, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {"-Y", {0, 3, 0}, {0, 0, 0}, 0, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {"up Z", {0, 0, 0}, {0, 0, 4}, 0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"down Z", {0, 0, 4}, {0, 0, 0}, 0, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"1e-6 L off vertical", {0, 0, 0}, {0, 4e-6, 4}, 0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"plan diagonal", {0, 0, 0}, {1, 1, 0}, 0, {r2, r2, 0}, {-r2, r2, 0}, {0, 0, 1}},
      {"space diagonal", {0, 0, 0}, {1, 1, 1}, 0, {r3, r3, r3}, {-r2, r2, 0}, {-r6, -r6, 2 * r6}},
      {"+X beta 90", {0, 0, 0}, {2, 0, 0}, h, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"sloping beta 90", {0, 0, 0}, {3, 0, 4}, h, {0.6, 0, 0.8}, {-0.8, 0, 0.6}, {0, -1, 0}},
  };
  for (const Row& row : rows) {
    const Axes a = AxesOf(row.from, row.to, row.beta);
    // The almost vertical beam leans by 1e-6, which x and z may show within 1e-5, while y has to
    // follow the vertical rule to 1e-12.
    ExpectVec(a.x, row.x, 1e-5, row.what);
    ExpectVec(a.y, row.y, 1e-12, row.what);
    ExpectVec(a.z, row.z, 1e-5, row.what);
  }
}

TEST(BeamAxes3D, AxesAreAlwaysARightHandedOrthonormalSet) {
  for (double beta : {0.0, 0.4, 2.0})
    for (const Vec3& to : {Vec3{3, -2, 1}, Vec3{-1, -4, -6}, Vec3{0.5, 0, -2}}) {
      const Axes a = AxesOf({1, 1, 1}, {1 + to[0], 1 + to[1], 1 + to[2]}, beta);
      const double len = std::sqrt(to[0] * to[0] + to[1] * to[1] + to[2] * to[2]);
      EXPECT_NEAR(a.length, len, 1e-12);
      ExpectVec(a.x, {to[0] / len, to[1] / len, to[2] / len}, 1e-12, "x");
      const Vec3 cross{a.x[1] * a.y[2] - a.x[2] * a.y[1], a.x[2] * a.y[0] - a.x[0] * a.y[2],
                       a.x[0] * a.y[1] - a.x[1] * a.y[0]};
      ExpectVec(cross, a.z, 1e-12, "x cross y");
    }
}

TEST(BeamAxes3D, EccentricEndsGiveTheAxesOfTheElasticPart) {
  // The elastic part runs from (0, 0, 1) to (2, 0, -1), a vector (2, 0, -2) of length 2.828, not
  // the node distance 2.
  const std::array<double, 6> offsets{0, 0, 1, 0, 0, -1};  // I raised, J lowered
  const Axes a = AxesOf({0, 0, 0}, {2, 0, 0}, 0.0, &offsets);
  EXPECT_NEAR(a.length, std::sqrt(8.0), 1e-12);
  ExpectVec(a.x, {1 / std::sqrt(2.0), 0, -1 / std::sqrt(2.0)}, 1e-12, "x");
}

TEST(BeamAxes3D, BeamFromFiveToTwoPointsFromFiveAndRotatesEndValues) {
  FrameBuilder3D f;
  for (int n = 0; n < 5; ++n) f.Node(n, 0, 0);
  f.Beam(5, 2);
  const Job& job = f.Build();
  TEngineState3D s;
  SetIdentityNodeOrder(job, s.Renumbering.Order);
  std::array<double, 6> v{1, 2, 3, 4, 5, 6};
  TransformLocalToGlobal3D(job, s, 1, v);
  EXPECT_EQ(s.BeamPosI3D, 5);
  EXPECT_EQ(s.BeamDofJ3D, 12);
  EXPECT_DOUBLE_EQ(s.BeamLength3D, 3.0);
  // Local x = -X, y = -Y, z = Z.
  const std::array<double, 6> expected{-1, -2, 3, -4, -5, 6};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(v[k], expected[k], 1e-15) << k;
}

}  // namespace
}  // namespace quorv::beam_axes_3d_test
