// Span loads on a shear-flexible 3D beam, through the load step and the
// solution of a single-element cantilever (fixed at I, free at J). The
// element is exact for the shear-flexible beam, so the tip displacements are
// exact exactly when the fixed-end forces of the loads are those of the
// shear-flexible fixed-fixed beam. They are checked against the Timoshenko
// cantilever: a load P at a moves the tip by P a^2 (3L - a) / (6EI) + P a /
// (G As) and turns it by P a^2 / (2EI), As = A / shape factor; distributed
// loads integrate these forms.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine3d/assemble_solve_3d.h"
#include "engine_3d_fixture.h"

namespace quorv::shear_flexible_span_loads_3d_test {
namespace {

constexpr double L = 6.0;

TSection3D Section(double phiZ, double phiY) {
  TSection3D s;
  s.E = 2.1e8;
  s.G = 8.1e7;
  s.A = 1e-2;
  s.Iy = 3e-4;
  s.Iz = 1e-4;
  s.It = 1e-6;
  // Phi = 12 ks E I / (G A L^2) in each plane.
  s.ShapeZ = phiZ * s.G * s.A * L * L / (12.0 * s.E * s.Iz);
  s.ShapeY = phiY * s.G * s.A * L * L / (12.0 * s.E * s.Iy);
  return s;
}

// A load across the beam: direction 1 local y, 2 local z; pieces of a line
// load (x1, x2, q1, q2) or a point load (x1 = x2, q1 = P).
struct Piece {
  double x1, x2, q1, q2;
};
struct SpanLoad {
  const char* name;
  int direction;
  std::vector<Piece> pieces;
  std::function<void(Job&)> put;
  double tolerance;  // relative; the arbitrary loads are summed from 100 strips per segment
};

// Tip deflection and rotation (uy, phiz) or (uz, phiy) of the Timoshenko
// cantilever, Gauss-integrated over the line loads.
std::array<double, 2> TimoshenkoTip(const TSection3D& s, bool shear, const SpanLoad& load) {
  const bool alongY = load.direction == 1;
  const double EI = s.E * (alongY ? s.Iz : s.Iy);
  const double GAs = shear ? s.G * s.A / (alongY ? s.ShapeZ : s.ShapeY) : 0.0;
  double u = 0.0, phi = 0.0;
  const auto point = [&](double a, double P) {
    u += P * a * a * (3 * L - a) / (6 * EI) + (shear ? P * a / GAs : 0.0);
    phi += P * a * a / (2 * EI);
  };
  static constexpr std::array<double, 3> nodes{-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr std::array<double, 3> weights{5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (const Piece& p : load.pieces) {
    if (p.x1 == p.x2) {
      point(p.x1, p.q1);
      continue;
    }
    const int parts = 64;
    const double h = (p.x2 - p.x1) / parts;
    for (int k = 0; k < parts; ++k)
      for (int g = 0; g < 3; ++g) {
        const double x = p.x1 + h * (k + 0.5 + 0.5 * nodes[static_cast<std::size_t>(g)]);
        const double q = p.q1 + (p.q2 - p.q1) * (x - p.x1) / (p.x2 - p.x1);
        point(x, q * h / 2 * weights[static_cast<std::size_t>(g)]);
      }
  }
  // A deflection along +z turns the section about -y.
  return {u, alongY ? phi : -phi};
}

void PutPoint(Job& job, int direction, double a, double P) {
  job.PointLoads3D[0][static_cast<std::size_t>(direction)] = {{1, a, P, 0.0, false}};
  job.PointLoadCounts3D[0][direction] = 1;
}

void PutArbitrary(Job& job, int direction, const std::vector<std::array<double, 2>>& points) {
  WilStaafBelTypN3D r;
  std::size_t i = 0;
  for (const auto& [x, q] : points) {
    r.Points[i++] = x;
    r.Points[i++] = q;
  }
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D[0].Directions[static_cast<std::size_t>(direction)][0] = r;
}

const std::vector<SpanLoad>& Loads() {
  static const std::vector<SpanLoad> loads{
      {"point along y at L/4", 1, {{1.5, 1.5, 10.0, 0.0}},
       [](Job& j) { PutPoint(j, 1, 1.5, 10.0); }, 1e-9},
      {"point along z at 0.7 L", 2, {{4.2, 4.2, -8.0, 0.0}},
       [](Job& j) { PutPoint(j, 2, 4.2, -8.0); }, 1e-9},
      {"linear along y over the beam", 1, {{0.0, L, 2.0, 9.0}},
       [](Job& j) { j.DistLoads3D.LoadY[0][0] = {2.0, 9.0}; }, 1e-9},
      {"linear along z over the beam", 2, {{0.0, L, -4.0, 1.0}},
       [](Job& j) { j.DistLoads3D.LoadZ[0][0] = {-4.0, 1.0}; }, 1e-9},
      {"partial uniform along z", 2, {{1.0, 4.0, 5.0, 5.0}},
       [](Job& j) { PutArbitrary(j, 2, {{1.0, 5.0}, {4.0, 5.0}}); }, 1e-4},
      {"block along y", 1, {{0.5, 5.0, 3.0, 8.0}},
       [](Job& j) { PutArbitrary(j, 1, {{0.5, 3.0}, {5.0, 8.0}}); }, 1e-4},
      {"triangular along z", 2, {{0.0, 2.5, 0.0, 6.0}, {2.5, L, 6.0, 0.0}},
       [](Job& j) { PutArbitrary(j, 2, {{0.0, 0.0}, {2.5, 6.0}, {L, 0.0}}); }, 1e-4},
  };
  return loads;
}

// The tip displacements of the loaded cantilever, as the engine finds them.
std::array<double, 2> EngineTip(const TSection3D& s, bool shear, const SpanLoad& load,
                                char codeJ = 'V') {
  FrameBuilder3D f;
  f.Node(0, 0, 0), f.Node(L, 0, 0);
  f.Beam(1, 2, s);
  f.Fix(1);
  if (codeJ != 'V') {
    // Released about z at J: the node's own rotation is held.
    f.Hinges(1, 'V', codeJ);
    f.Support(2, {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, 0.0});
  }
  Job& job = f.job();
  job.SelfWeight = false;
  job.ShearDeformation = shear;
  load.put(job);
  EngineRun3D run(job);
  run.Prepare();
  EXPECT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
  EXPECT_TRUE(AssembleAndSolve3D(run.job, run.results, run.ui));
  return load.direction == 1 ? std::array<double, 2>{run.D(2, 1), run.D(2, 5)}
                             : std::array<double, 2>{run.D(2, 2), run.D(2, 4)};
}

void ExpectTip(const std::array<double, 2>& got, const std::array<double, 2>& want, double rel) {
  EXPECT_NEAR(got[0], want[0], rel * std::abs(want[0])) << "deflection";
  EXPECT_NEAR(got[1], want[1], rel * std::abs(want[1])) << "rotation";
}

TEST(ShearFlexibleSpanLoads3D, SpanLoadsOnACantileverGiveTheTimoshenkoTip) {
  for (const double phi : {0.0, 0.05, 0.5}) {
    // The two planes with different Phi, so that neither takes the other's.
    const TSection3D s = Section(phi, 0.6 * phi);
    for (const SpanLoad& load : Loads()) {
      SCOPED_TRACE(std::string(load.name) + ", Phi " + std::to_string(phi));
      ExpectTip(EngineTip(s, true, load), TimoshenkoTip(s, true, load), load.tolerance);
    }
  }
}

TEST(ShearFlexibleSpanLoads3D, WithoutShearDeformationTheShapeFactorsDoNotCount) {
  const TSection3D s = Section(0.5, 0.3);
  for (const SpanLoad& load : Loads()) {
    SCOPED_TRACE(load.name);
    ExpectTip(EngineTip(s, false, load), TimoshenkoTip(s, false, load), load.tolerance);
  }
}

// Released about z at the tip, the cantilever deflects as before: the
// released end's fixed-end forces are the shear-flexible beam's too. The
// element's release with shear deformation is a very weak spring.
TEST(ShearFlexibleSpanLoads3D, AReleasedEndTakesTheShearFlexibleForms) {
  const TSection3D s = Section(0.5, 0.0);
  for (const SpanLoad& load : Loads()) {
    if (load.direction != 1) continue;
    SCOPED_TRACE(load.name);
    const std::array<double, 2> got = EngineTip(s, true, load, '3');
    const double want = TimoshenkoTip(s, true, load)[0];
    EXPECT_NEAR(got[0], want, std::max(load.tolerance, 1e-4) * std::abs(want));
  }
}

}  // namespace
}  // namespace quorv::shear_flexible_span_loads_3d_test
