// Span loads on a shear-flexible 2D beam fixed at both ends, through the
// whole engine. Point loads and moments are checked against the same beam
// split at the load with the load as a nodal load: the element is exact for
// a beam without span loads, so the split beam's end forces are the exact
// fixed-end forces of the shear-flexible beam. Distributed loads are checked
// against the Timoshenko fixed-end moments of a point load, M_I = [P a b^2 /
// L^2 + Phi P a b / (2 L)] / (1 + Phi), integrated over the load.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine2d/calculate_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::shear_flexible_span_loads_2d_test {
namespace {

constexpr double E = 2.1e8, A = 1e-2, I = 2e-4, Poisson = 0.3, L = 6.0;

// The shape factor that gives the whole beam its Phi = 12 ks E I / (G A L^2).
TSection2D Section(double phi) {
  const double G = E * 0.5 / (Poisson + 1.0);
  TSection2D s{E, A, I};
  s.Poisson = Poisson;
  s.ShapeFactor = phi * G * A * L * L / (12.0 * E * I);
  return s;
}

struct Run {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;

  explicit Run(const Job& j) : job(j) { state.LogToProgressWindow = false; }

  bool Calculate() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    ResultStages2D stages;
    stages.WriteResults2D = ComputeResultsSilent2D;
    std::string output;
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false, stages);
    return !failed;
  }
  // Local end force k (N, V, M at I, then at J) of `beam`, acting on the beam.
  double Store(std::int32_t beam, int k) {
    return GetSystemValue(state.results, std::int64_t{beam - 1} * 6 + k);
  }
};

// V and M at node I and at node J of the loaded beam (beams 1 .. last).
std::array<double, 4> EndForces(const Job& job) {
  Run run(job);
  EXPECT_TRUE(run.Calculate());
  const std::int32_t last = run.job.BeamCount;
  return {run.Store(1, 1), run.Store(1, 2), run.Store(last, 4), run.Store(last, 5)};
}

void ExpectEndForces(const std::array<double, 4>& got, const std::array<double, 4>& expected,
                     double relative) {
  double scale = 0.0;
  for (double v : expected) scale = std::max(scale, std::abs(v));
  const char* names[4] = {"VI", "MI", "VJ", "MJ"};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], expected[k], relative * scale) << names[k];
}

// A point load P (downwards) or a moment m at a.
struct Concentrated {
  const char* name;
  double a, P, m;
  std::uint16_t hinge;  // hinge code of the beam, 0 none
};

Job Whole(double phi, const Concentrated& c) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Section(phi));
  f.Fix(1), f.Fix(2);
  if (c.hinge != 0) f.Hinge(1, c.hinge);
  if (c.P != 0.0) f.PointLoad(1, 1, c.a, c.P, 270.0);
  if (c.m != 0.0) f.MomentLoad(1, 1, c.a, c.m);
  return f.Build();
}

Job Split(double phi, const Concentrated& c) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(c.a, 0), f.Node(L, 0);
  const TSection2D s = Section(phi);  // the same beam: its shape factor, not its Phi
  f.Beam(1, 2, s), f.Beam(2, 3, s);
  f.Fix(1), f.Fix(3);
  if (c.hinge == 1 || c.hinge == 3) f.Hinge(1, 1);
  if (c.hinge == 2 || c.hinge == 3) f.Hinge(2, 2);
  f.NodalLoad(1, 2, 0.0, -c.P, c.m);
  return f.Build();
}

TEST(ShearFlexibleSpanLoads2D, PointLoadsAndMomentsEqualTheBeamSplitAtTheLoad) {
  const std::vector<Concentrated> loads{
      {"point at L/4", L / 4, 10.0, 0.0, 0},
      {"point at 0.7 L", 0.7 * L, 10.0, 0.0, 0},
      {"moment at L/3", L / 3, 0.0, 7.0, 0},
      {"moment at 0.8 L", 0.8 * L, 0.0, -7.0, 0},
      {"point at L/4, hinged at I", L / 4, 10.0, 0.0, 1},
      {"moment at L/3, hinged at J", L / 3, 0.0, 7.0, 2},
  };
  for (const double phi : {0.0, 0.05, 0.5}) {
    for (const Concentrated& c : loads) {
      SCOPED_TRACE(std::string(c.name) + ", Phi " + std::to_string(phi));
      // A hinge of the shear-flexible element is a very weak spring, not an
      // exact release: a little room for it (the plain beam's carry-over
      // would be 1 % off at Phi 0.05).
      ExpectEndForces(EndForces(Whole(phi, c)), EndForces(Split(phi, c)),
                      c.hinge != 0 && phi != 0.0 ? 5e-4 : 1e-9);
    }
  }
  // The figure that showed the fault: a point load at L/4 with Phi 0.5
  // gives M_I = [P a b^2 / L^2 + Phi P a b / (2 L)] / (1 + Phi), 11 % below
  // the plain beam's P a b^2 / L^2.
  const double a = L / 4, b = L - a, P = 10.0, phi = 0.5;
  EXPECT_NEAR(EndForces(Whole(phi, {"", a, P, 0.0, 0}))[1],
              (P * a * b * b / (L * L) + phi * P * a * b / (2 * L)) / (1 + phi), 1e-9);
}

// A line load (downwards) from x1 to x2, varying linearly from q1 to q2.
struct Piece {
  double x1, x2, q1, q2;
};
struct Distributed {
  const char* name;
  std::vector<Piece> pieces;
  std::function<void(FrameBuilder2D&)> load;
};

// The Timoshenko fixed-end forces (acting on the beam) of the pieces: the
// point-load forms integrated by a composite Gauss rule, exact here.
std::array<double, 4> TimoshenkoEndForces(double phi, const std::vector<Piece>& pieces) {
  static constexpr std::array<double, 3> nodes{-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr std::array<double, 3> weights{5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double mI = 0.0, mJ = 0.0, staticI = 0.0, total = 0.0;
  for (const Piece& p : pieces) {
    const int parts = 64;
    const double h = (p.x2 - p.x1) / parts;
    for (int k = 0; k < parts; ++k)
      for (int g = 0; g < 3; ++g) {
        const double x = p.x1 + h * (k + 0.5 + 0.5 * nodes[static_cast<std::size_t>(g)]);
        const double q = p.q1 + (p.q2 - p.q1) * (x - p.x1) / (p.x2 - p.x1);
        const double w = q * h / 2 * weights[static_cast<std::size_t>(g)];
        const double b = L - x;
        mI += w * (x * b * b / (L * L) + phi * x * b / (2 * L)) / (1 + phi);
        mJ -= w * (x * x * b / (L * L) + phi * x * b / (2 * L)) / (1 + phi);
        staticI += w * b / L;
        total += w;
      }
  }
  const double vI = staticI + (mI + mJ) / L;
  // On the beam: the walls hold a downward load up and turn against it.
  return {vI, mI, total - vI, mJ};
}

TEST(ShearFlexibleSpanLoads2D, DistributedLoadsGiveTheTimoshenkoFixedEndForces) {
  const std::vector<Distributed> loads{
      {"partial uniform", {{1.0, 4.0, 5.0, 5.0}},
       [](FrameBuilder2D& f) { f.BlockLoad(1, 1, 1.0, 5.0, 4.0, 5.0, 270.0); }},
      {"block 3 to 8", {{0.5, 5.0, 3.0, 8.0}},
       [](FrameBuilder2D& f) { f.BlockLoad(1, 1, 0.5, 3.0, 5.0, 8.0, 270.0); }},
      {"triangular, apex at 2.5", {{0.0, 2.5, 0.0, 6.0}, {2.5, L, 6.0, 0.0}},
       [](FrameBuilder2D& f) { f.TriangularLoad(1, 1, 2.5, 6.0, 270.0); }},
      {"linear over the beam", {{0.0, L, 2.0, 9.0}},
       [](FrameBuilder2D& f) { f.DistributedLoad(1, 1, 2.0, 9.0, 270.0); }},
      {"arbitrary", {{0.0, 2.0, 4.0, 4.0}, {2.0, 5.0, 4.0, 1.0}},
       [](FrameBuilder2D& f) { f.ArbitraryLoad(1, 1, 270.0, {{0.0, 4.0}, {2.0, 4.0}, {5.0, 1.0}}); }},
  };
  for (const double phi : {0.0, 0.05, 0.5}) {
    for (const Distributed& d : loads) {
      SCOPED_TRACE(std::string(d.name) + ", Phi " + std::to_string(phi));
      FrameBuilder2D f;
      f.Node(0, 0), f.Node(L, 0);
      f.Beam(1, 2, Section(phi));
      f.Fix(1), f.Fix(2);
      d.load(f);
      ExpectEndForces(EndForces(f.Build()), TimoshenkoEndForces(phi, d.pieces), 1e-9);
    }
  }
}

}  // namespace
}  // namespace quorv::shear_flexible_span_loads_2d_test
