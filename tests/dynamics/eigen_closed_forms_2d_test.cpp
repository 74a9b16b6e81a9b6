// 2D eigenfrequencies against closed forms: one element, the convergence
// of cantilevers and simply supported beams, a two-storey shear frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "eigen_test_support.h"

namespace quorv::eigen_closed_forms_2d_test {
namespace {

constexpr double Pi = std::numbers::pi;

TEST(EigenClosedForms2D, OneElementCantileverConsistentAndLumped) {
  struct Case {
    bool lumped;
    std::vector<double> omegas;
    int withoutMass;
  };
  for (const Case& c : {Case{false, {std::sqrt(3.0), 3.532732, 34.806893}, 0},
                        Case{true, {std::sqrt(2.0), std::sqrt(6.0)}, 1}}) {
    SCOPED_TRACE(c.lumped);
    FrameBuilder2D b = Beam2D(1, 1.0, 1.0, 1.0, 1.0, 1.0);
    b.Fix(1);
    Job job = b.Build();
    job.LumpedMassMatrix = c.lumped;
    EigenRun run;
    Solve2D(job, run);
    ASSERT_FALSE(run.failed);
    ASSERT_EQ(run.a.DofCount, 3);
    EXPECT_EQ(MaxEigenModes2D(job, run.a), c.lumped ? 2 : 3);
    const std::vector<double> w = run.Omegas();
    ASSERT_EQ(w.size(), c.omegas.size());
    for (std::size_t k = 0; k < w.size(); ++k) EXPECT_NEAR(w[k], c.omegas[k], 2e-6) << k;
    EXPECT_EQ(3 - static_cast<int>(w.size()), c.withoutMass);
    // Every mode scaled to +1 at its largest component.
    for (int j = 1; j <= 3; ++j) {
      double largest = 0.0;
      for (int comp = 0; comp < 3; ++comp)
        if (std::abs(run.Component(j, 2, comp)) > std::abs(largest))
          largest = run.Component(j, 2, comp);
      EXPECT_DOUBLE_EQ(largest, 1.0) << j;
    }
  }
}

// The first two bending modes of a beam of n elements along X, picked by
// their shape (no axial component), and the first two axial modes.
struct BeamModes {
  std::vector<double> bending, axial;
};
BeamModes ModesOf(int elements, bool cantilever, bool lumped) {
  // E = I = rho = L = 1 and a large area: m per length = A.
  const double A = 1e4;
  FrameBuilder2D b = Beam2D(elements, 1.0, 1.0, A, 1.0, 1.0);
  if (cantilever) {
    b.Fix(1);
  } else {
    b.Pin(1);
    b.Support(elements + 1, FreeMarker, 0.0, FreeMarker);
  }
  Job job = b.Build();
  job.LumpedMassMatrix = lumped;
  EigenRun run;
  Solve2D(job, run);
  EXPECT_FALSE(run.failed);
  BeamModes m;
  for (int j = 1; j <= run.a.DofCount; ++j) {
    if (ModeWithoutMass(run.state.results.DynWork, j)) continue;
    double ux = 0.0, uy = 0.0;
    for (int k = 1; k <= elements + 1; ++k) {
      ux = std::max(ux, std::abs(run.Component(j, k, 0)));
      uy = std::max(uy, std::abs(run.Component(j, k, 1)));
    }
    (ux < 1e-9 ? m.bending : m.axial).push_back(run.Omega(j));
  }
  return m;
}

TEST(EigenClosedForms2D, RefinedBeamsConvergeFromAboveConsistentAndFromBelowLumped) {
  const double mBar = 1e4;
  const double bendingScale = std::sqrt(1.0 / mBar);
  struct Case {
    const char* name;
    bool cantilever;
    std::array<double, 2> betaL;
  };
  for (const Case& c : {Case{"cantilever", true, {1.8751040687, 4.6940911330}},
                        Case{"simply supported", false, {Pi, 2 * Pi}}}) {
    for (const bool lumped : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (lumped ? " lumped" : " consistent"));
      std::array<std::array<double, 4>, 2> error{};
      const std::array<int, 4> counts{4, 8, 16, 32};
      for (std::size_t n = 0; n < counts.size(); ++n) {
        const BeamModes m = ModesOf(counts[n], c.cantilever, lumped);
        ASSERT_GE(m.bending.size(), 2u);
        ASSERT_GE(m.axial.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
          const double exact = c.betaL[k] * c.betaL[k] * bendingScale;
          error[k][n] = (m.bending[k] - exact) / exact;
          // Consistent masses give upper bounds, lumped ones lower bounds.
          if (lumped)
            EXPECT_LT(error[k][n], 0.0) << counts[n] << " elements, mode " << k + 1;
          else
            EXPECT_GT(error[k][n], 0.0) << counts[n] << " elements, mode " << k + 1;
        }
        // Axial: a rod held at one end, free at the other, (2k - 1) pi/2
        // sqrt(EA/m)/L; its error (k h)^2/24 from above or below.
        for (std::size_t k = 0; k < 2; ++k) {
          const double kh = (2.0 * k + 1) * (Pi / 2) / counts[n];
          const double axial = (2.0 * k + 1) * (Pi / 2) * std::sqrt(1.0 * 1e4 / mBar);
          EXPECT_NEAR(m.axial[k] / axial - 1, (lumped ? -1 : 1) * kh * kh / 24, 0.1 * kh * kh / 24)
              << counts[n] << " elements, axial mode " << k + 1;
        }
      }
      // The error falls about 16x (consistent) or 4x (lumped cantilever) per halving.
      for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t n = 1; n + 1 < counts.size(); ++n) {
          const double ratio = error[k][n] / error[k][n + 1];
          // Lumped masses on the simply supported beam turn out to converge
          // like consistent ones; on the cantilever they converge 4x.
          const double order = lumped && c.cantilever ? 4.0 : 16.0;
          EXPECT_NEAR(ratio, order, 0.15 * order) << "mode " << k + 1 << " at " << counts[n];
        }
      EXPECT_LT(std::abs(error[0][3]), lumped ? 5e-4 : 1e-7);
    }
  }
}

TEST(EigenClosedForms2D, CantileverOfUnitValuesMatchesTheRefinedFirstBendingMode) {
  // E = I = rho = A = L = 1: the first bending mode by its shape.
  struct Case {
    int elements;
    bool lumped;
    double omega;
  };
  for (const Case& c : {Case{2, false, 3.517715}, Case{4, false, 3.516130},
                        Case{8, false, 3.516023}, Case{2, true, 3.156232},
                        Case{4, true, 3.418039}, Case{8, true, 3.490988}}) {
    SCOPED_TRACE(testing::Message() << c.elements << (c.lumped ? " lumped" : " consistent"));
    FrameBuilder2D b = Beam2D(c.elements, 1.0, 1.0, 1.0, 1.0, 1.0);
    b.Fix(1);
    Job job = b.Build();
    job.LumpedMassMatrix = c.lumped;
    EigenRun run;
    Solve2D(job, run);
    double first = 0.0;
    for (int j = 1; j <= run.a.DofCount && first == 0.0; ++j) {
      if (ModeWithoutMass(run.state.results.DynWork, j)) continue;
      if (std::abs(run.Component(j, c.elements + 1, 0)) < 1e-9) first = run.Omega(j);
    }
    EXPECT_NEAR(first, c.omega, 2e-6);
  }
}

// The two sway modes of a two-storey shear frame of floor masses m and
// storey stiffness k: omega^2 = (3 -/+ sqrt 5)/2 k/m, shapes (0.618034, 1)
// and (1, -0.618034).
constexpr double E = 2.1e11, I = 8e-5, H = 3.0, FloorMass = 5000.0;
const double Golden = (std::sqrt(5.0) - 1.0) / 2.0;
std::array<double, 2> ShearFrameOmegas(double k) {
  return {std::sqrt((3 - std::sqrt(5.0)) / 2 * k / FloorMass),
          std::sqrt((3 + std::sqrt(5.0)) / 2 * k / FloorMass)};
}

TEST(EigenClosedForms2D, ShearFrameAsAColumnWithItsFloorsHeldInYAndRotation) {
  FrameBuilder2D b;
  for (int s = 0; s <= 2; ++s) b.Node(0.0, s * H);
  TSection2D column;
  column.E = E;
  column.I = I;
  column.A = 1e-2;
  b.Beam(1, 2, column);
  b.Beam(2, 3, column);
  b.Fix(1);
  // Held in Y and rotation, free in X: the supports the fixed rule keeps.
  b.Support(2, FreeMarker, 0.0, 0.0);
  b.Support(3, FreeMarker, 0.0, 0.0);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.MassesPresent = true;
  job.NodeMasses[1] = {FloorMass, 0, 0, 0};
  job.NodeMasses[2] = {FloorMass, 0, 0, 0};
  EigenRun run;
  Solve2D(job, run);
  ASSERT_FALSE(run.failed);
  ASSERT_EQ(run.a.DofCount, 2);
  const auto w = ShearFrameOmegas(12 * E * I / (H * H * H));
  EXPECT_NEAR(run.Omega(1), w[0], 1e-9 * w[0]);
  EXPECT_NEAR(run.Omega(2), w[1], 1e-9 * w[1]);
  EXPECT_NEAR(run.Component(1, 2, 0), Golden, 1e-9);
  EXPECT_NEAR(run.Component(1, 3, 0), 1.0, 1e-12);
  EXPECT_NEAR(run.Component(2, 2, 0), 1.0, 1e-12);
  EXPECT_NEAR(run.Component(2, 3, 0), -Golden, 1e-9);
}

TEST(EigenClosedForms2D, ShearFrameAsAPortalWithStiffFloors) {
  FrameBuilder2D b;
  const double bay = 4.0;
  for (int s = 0; s <= 2; ++s) {
    b.Node(0.0, s * H);
    b.Node(bay, s * H);
  }
  TSection2D column;
  column.E = E;
  column.I = I;
  column.A = 1e-2 * 1e6;
  TSection2D floor = column;
  floor.I = I * 1e6;
  for (int s = 1; s <= 2; ++s) {
    const int left = 2 * s + 1, right = 2 * s + 2;
    b.Beam(left - 2, left, column);
    b.Beam(right - 2, right, column);
    b.Beam(left, right, floor);
  }
  b.Fix(1);
  b.Fix(2);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.MassesPresent = true;
  for (int n = 3; n <= 6; ++n) job.NodeMasses[static_cast<std::size_t>(n - 1)] = {FloorMass / 2, 0, 0, 0};
  EigenRun run;
  Solve2D(job, run);
  ASSERT_FALSE(run.failed);
  const auto w = ShearFrameOmegas(2 * 12 * E * I / (H * H * H));
  EXPECT_NEAR(run.Omega(1), w[0], 1e-5 * w[0]);
  EXPECT_NEAR(run.Omega(2), w[1], 1e-5 * w[1]);
  EXPECT_NEAR(run.Component(1, 3, 0), Golden, 1e-5);
  EXPECT_NEAR(run.Component(1, 5, 0), 1.0, 1e-12);
  EXPECT_NEAR(run.Component(2, 3, 0), 1.0, 1e-12);
  EXPECT_NEAR(run.Component(2, 5, 0), -Golden, 1e-5);
}

}  // namespace
}  // namespace quorv::eigen_closed_forms_2d_test
