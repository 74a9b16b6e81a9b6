// Force distributions along calculated 2D beams against the statics of the
// beam and the beam tables: every load kind on simply supported, cantilever
// and fixed-fixed beams, combinations, beams on an elastic foundation and
// geometrically non-linear columns.
#include "engine2d/beam_distribution_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "beam_evaluation_fixture.h"

namespace quorv::beam_distribution_2d_test {
namespace {

constexpr double pi = std::numbers::pi;
// A span whose 200 places lie at exact binary steps (1/32).
constexpr double L = 6.25;

// The section forces of a straight beam from its end values at J and its
// loads, computed independently of the engine: N, V, M at x are the values
// at J plus the resultants of what lies between x and J (loads in +y and
// along +x positive), integrals by Simpson's rule (exact for linear loads).
struct Statics {
  struct Segment {
    double x1, x2, across1, across2, along1, along2;
  };
  struct Point {
    double a, across, along;
  };
  struct Couple {
    double a, m;
  };
  double length = L;
  double NJ = 0.0, VJ = 0.0, MJ = 0.0;
  // How close the ends come to the store: the engine sums a load spread
  // along a tapered beam from 100 partial resultants.
  double storeTolerance = 1e-9;
  std::vector<Segment> segments;
  std::vector<Point> points;
  std::vector<Couple> couples;

  // The shear at J of a simply supported beam (no end moments).
  void SimplySupported() {
    double moment = 0.0;
    for (const Segment& s : segments)
      moment += Integral(s, s.x1, [](double t) { return t; }, true);
    for (const Point& p : points) moment += p.a * p.across;
    for (const Couple& c : couples) moment += c.m;
    VJ = -moment / length;
  }

  static double Value(const Segment& s, double t, bool across) {
    const double r = (t - s.x1) / (s.x2 - s.x1);
    return across ? s.across1 + (s.across2 - s.across1) * r : s.along1 + (s.along2 - s.along1) * r;
  }
  static double Integral(const Segment& s, double from, const std::function<double(double)>& arm,
                         bool across) {
    const double lo = std::max(from, s.x1), hi = s.x2;
    if (hi <= lo) return 0.0;
    const double mid = (lo + hi) / 2;
    return (hi - lo) / 6 *
           (arm(lo) * Value(s, lo, across) + 4 * arm(mid) * Value(s, mid, across) +
            arm(hi) * Value(s, hi, across));
  }

  std::array<double, 3> At(double x) const {
    double n = NJ, v = VJ, m = MJ + (length - x) * VJ;
    for (const Segment& s : segments) {
      n += Integral(s, x, [](double) { return 1.0; }, false);
      v += Integral(s, x, [](double) { return 1.0; }, true);
      m += Integral(s, x, [x](double t) { return t - x; }, true);
    }
    for (const Point& p : points)
      if (p.a >= x) n += p.along, v += p.across, m += (p.a - x) * p.across;
    for (const Couple& c : couples)
      if (c.a > x) m += c.m;
    return {n, v, m};
  }
};

enum class Supports { Simple, Cantilever, Fixed };

struct Row {
  std::string name;
  Supports supports;
  // Adds the loads of case 1 to beam 1 (and changes the job where needed).
  std::function<void(FrameBuilder2D&)> load;
  Statics statics;
  // The beam's direction (degrees) and whether the tables' J values hold
  // (the simply supported ones are worked out from equilibrium).
  double direction = 0.0;
  bool eccentric = false;
};

const TSection2D Steel{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0};

std::vector<Row> Rows() {
  const double q = 10.0, P = 20.0, M0 = 12.0, Q = 8.0;
  const double a = L / 4, a2 = 3 * L / 4;
  std::vector<Row> rows;
  auto add = [&](std::string name, Supports s, std::function<void(FrameBuilder2D&)> load,
                 Statics st) {
    if (s == Supports::Simple) st.SimplySupported();
    rows.push_back({std::move(name), s, std::move(load), st});
  };
  const auto down = [](double value) { return -value; };
  {
    Statics st;
    st.segments = {{0, L, down(q), down(q), 0, 0}};
    add("simple uniform", Supports::Simple,
        [=](FrameBuilder2D& f) { f.DistributedLoad(1, 1, q, q, 270.0); }, st);
    add("cantilever uniform", Supports::Cantilever,
        [=](FrameBuilder2D& f) { f.DistributedLoad(1, 1, q, q, 270.0); }, st);
    st.VJ = q * L / 2, st.MJ = -q * L * L / 12;
    add("fixed uniform", Supports::Fixed,
        [=](FrameBuilder2D& f) { f.DistributedLoad(1, 1, q, q, 270.0); }, st);
  }
  {
    Statics st;
    st.segments = {{0, L, down(q), down(2 * q), 0, 0}};
    add("simple trapezoidal", Supports::Simple,
        [=](FrameBuilder2D& f) { f.DistributedLoad(1, 1, q, 2 * q, 270.0); }, st);
  }
  {
    Statics st;
    st.points = {{a, down(P), 0}};
    add("simple point at a place", Supports::Simple,
        [=](FrameBuilder2D& f) { f.PointLoad(1, 1, a, P, 270.0); }, st);
    Statics mid;
    mid.points = {{L / 2, down(P), 0}};
    mid.VJ = P / 2, mid.MJ = -P * L / 8;
    add("fixed midspan point", Supports::Fixed,
        [=](FrameBuilder2D& f) { f.PointLoad(1, 1, L / 2, P, 270.0); }, mid);
    // The tip load as a nodal load: the beam takes it through its end J.
    Statics tip;
    tip.VJ = -P;
    add("cantilever tip load", Supports::Cantilever,
        [=](FrameBuilder2D& f) { f.NodalLoad(1, 2, 0.0, -P, 0.0); }, tip);
  }
  {
    Statics st;
    st.couples = {{L / 2, M0}};
    add("simple moment at midspan", Supports::Simple,
        [=](FrameBuilder2D& f) { f.MomentLoad(1, 1, L / 2, M0); }, st);
  }
  {
    Statics st;
    st.segments = {{a, a2, down(q), down(2 * q), 0, 0}};
    add("simple block", Supports::Simple,
        [=](FrameBuilder2D& f) { f.BlockLoad(1, 1, a, q, a2, 2 * q, 270.0); }, st);
  }
  for (const double apex : {0.3 * L, 0.0, L}) {
    Statics st;
    if (apex > 0) st.segments.push_back({0, apex, 0, down(Q), 0, 0});
    if (apex < L) st.segments.push_back({apex, L, down(Q), 0, 0, 0});
    add("simple triangle apex " + std::to_string(apex), Supports::Simple,
        [=](FrameBuilder2D& f) { f.TriangularLoad(1, 1, apex, Q, 270.0); }, st);
  }
  {
    // Arbitrary points (0, 4), (3, 4), (5, 1), the rest (0, 0).
    Statics st;
    st.segments = {{0, 3, down(4), down(4), 0, 0}, {3, 5, down(4), down(1), 0, 0}};
    add("simple arbitrary", Supports::Simple,
        [=](FrameBuilder2D& f) { f.ArbitraryLoad(1, 1, 270.0, {{0, 4}, {3, 4}, {5, 1}}); }, st);
  }
  {
    // Self weight in kN and m: density x area x g / 1000 per metre.
    const double w = 7850.0 * 1e-2 * 9.80665e-3;
    Statics st;
    const double c = std::cos(pi / 6), s = std::sin(pi / 6);
    st.segments = {{0, L, -w * c, -w * c, -w * s, -w * s}};
    Row row{"inclined cantilever self weight", Supports::Cantilever,
            [](FrameBuilder2D& f) { f.job().BeamProps.PropertyRows[0][PropDensity] = 7850.0; },
            st, 30.0};
    rows.push_back(row);
    // A tapered beam 0.3 wide, 0.6 high at I and 0.3 at J, density 2500.
    const double perHeight = 2500.0 * 0.3 * 9.80665e-3;
    Statics tapered;
    tapered.segments = {{0, L, -perHeight * 0.6, -perHeight * 0.3, 0, 0}};
    tapered.storeTolerance = 1e-4;
    rows.push_back({"tapered cantilever self weight", Supports::Cantilever,
                    [](FrameBuilder2D& f) {
                      f.Tapered(1, 0.3, 0.6, 0.3);
                      f.job().BeamProps.PropertyRows[0][PropDensity] = 2500.0;
                    },
                    tapered});
  }
  for (const double direction : {0.0, 90.0, 180.0, 270.0}) {
    Statics st;
    st.points = {{L / 2, 5.0, 0}};
    rows.push_back({"local 90 on a beam at " + std::to_string(direction), Supports::Cantilever,
                    [](FrameBuilder2D& f) { f.PointLoad(1, 1, L / 2, 5.0, 90.0, false); }, st,
                    direction});
  }
  {
    Statics st;
    st.points = {{L / 2, 0, 5.0}};
    rows.push_back({"global 90 along a beam along Y", Supports::Cantilever,
                    [](FrameBuilder2D& f) { f.PointLoad(1, 1, L / 2, 5.0, 90.0); }, st, 90.0});
  }
  {
    // Offset ends 0.25 beyond both nodes: the beam overhangs its supports
    // by 0.25, the arms carry the reactions into its ends.
    const double Le = L + 0.5, R = q * Le / 2;
    Statics st;
    st.length = Le;
    st.segments = {{0, Le, down(q), down(q), 0, 0}};
    st.VJ = R, st.MJ = -0.25 * R;
    Row row{"eccentric simple uniform", Supports::Fixed,
            [=](FrameBuilder2D& f) {
              f.Support(1, 0.0, 0.0, FreeMarker);
              f.Support(2, FreeMarker, 0.0, FreeMarker);
              f.Eccentric(1, -0.25, 0.0, 0.25, 0.0);
              f.job().EccentricConnectionsPresent = true;
              f.DistributedLoad(1, 1, q, q, 270.0);
            },
            st};
    row.eccentric = true;
    rows.push_back(row);
  }
  {
    // End J on a roll rolling at 30 degrees: its reaction, across the
    // roll, has an axial part.
    Statics st;
    st.segments = {{0, L, down(q), down(q), 0, 0}};
    st.SimplySupported();
    st.NJ = -q * L / (2 * std::sqrt(3.0));
    rows.push_back({"simple uniform on a 30 degree roll", Supports::Fixed,
                    [=](FrameBuilder2D& f) {
                      f.Pin(1);
                      f.Roll(2, pi / 6);
                      f.DistributedLoad(1, 1, q, q, 270.0);
                    },
                    st});
  }
  return rows;
}

TEST(BeamForceDistribution2D, FollowsTheStaticsOfEveryLoadKindAndMeetsTheStore) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    const double phi = row.direction * pi / 180;
    FrameBuilder2D f;
    f.Node(0, 0);
    f.Node(L * std::cos(phi), L * std::sin(phi));
    f.Beam(1, 2, Steel);
    if (!row.eccentric) {
      switch (row.supports) {
        case Supports::Simple:
          f.Pin(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
          break;
        case Supports::Cantilever:
          f.Fix(1);
          break;
        case Supports::Fixed:
          f.Fix(1), f.Fix(2);
          break;
      }
    }
    row.load(f);
    f.job().GravityAngle = 270.0;
    f.job().SelfWeight = true;
    BeamEvaluationRun run(f.Build());
    ASSERT_TRUE(run.Calculate());
    run.Base(1);
    const TBeamEvaluation2D& s = run.s;
    const Statics& st = row.statics;
    double scale = 1e-12;
    for (int i = 0; i <= 200; ++i)
      for (double v : st.At(i * st.length / 200)) scale = std::max(scale, std::abs(v));
    const double tol = 1e-9 * scale;
    double lo[3] = {1e28, 1e28, 1e28}, hi[3] = {-1e28, -1e28, -1e28};
    for (int i = 0; i <= 200; ++i) {
      const auto e = st.At(i * s.Work.DiagramStep);
      EXPECT_NEAR(s.DistributionN[i], e[0], tol) << "N at place " << i;
      EXPECT_NEAR(s.DistributionV[i], e[1], tol) << "V at place " << i;
      EXPECT_NEAR(s.DistributionM[i], e[2], tol) << "M at place " << i;
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], e[k]), hi[k] = std::max(hi[k], e[k]);
    }
    EXPECT_NEAR(s.MinDistributionN, lo[0], tol);
    EXPECT_NEAR(s.MaxDistributionN, hi[0], tol);
    EXPECT_NEAR(s.MinDistributionV, lo[1], tol);
    EXPECT_NEAR(s.MaxDistributionV, hi[1], tol);
    EXPECT_NEAR(s.MinDistributionM, lo[2], tol);
    EXPECT_NEAR(s.MaxDistributionM, hi[2], tol);
    // The ends are the numbers of the end-force store.
    const double stol = st.storeTolerance * scale;
    EXPECT_NEAR(s.DistributionN[0], -run.Store(1, 0), stol);
    EXPECT_NEAR(s.DistributionV[0], -run.Store(1, 1), stol);
    EXPECT_NEAR(s.DistributionM[0], -run.Store(1, 2), stol);
    EXPECT_NEAR(s.DistributionN[200], run.Store(1, 3), stol);
    EXPECT_NEAR(s.DistributionV[200], run.Store(1, 4), stol);
    EXPECT_NEAR(s.DistributionM[200], run.Store(1, 5), stol);
  }
}

// A simply supported beam along X under `load`, calculated and evaluated
// for case 1.
std::unique_ptr<BeamEvaluationRun> SimplySupportedRun(
    double span, const std::function<void(FrameBuilder2D&)>& load) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(span, 0);
  f.Beam(1, 2, Steel);
  f.Pin(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
  load(f);
  auto run = std::make_unique<BeamEvaluationRun>(f.Build());
  EXPECT_TRUE(run->Calculate());
  run->Base(1);
  return run;
}

TEST(BeamForceDistribution2D, KeyValuesOfTheSimplySupportedBeam) {
  const double q = 10.0, P = 20.0, M0 = 12.0;
  const auto beam = [](const std::function<void(FrameBuilder2D&)>& load) {
    return SimplySupportedRun(L, load);
  };
  {
    auto run = beam([&](FrameBuilder2D& f) { f.DistributedLoad(1, 1, q, q, 270.0); });
    EXPECT_TRUE(Relative(run->s.DistributionM[100], q * L * L / 8, 1e-9));
    EXPECT_TRUE(Relative(run->s.MaxDistributionM, q * L * L / 8, 1e-9));
  }
  {
    // P at L/4 exactly on place 50: that place takes it.
    auto run = beam([&](FrameBuilder2D& f) { f.PointLoad(1, 1, L / 4, P, 270.0); });
    EXPECT_TRUE(Relative(run->s.DistributionM[50], 3 * P * L / 16, 1e-9));
    EXPECT_TRUE(Relative(run->s.DistributionV[50], -0.75 * P, 1e-9));
    EXPECT_TRUE(Relative(run->s.DistributionV[51], 0.25 * P, 1e-9));
  }
  {
    // A moment at L/2 on place 100: that place does not take it.
    auto run = beam([&](FrameBuilder2D& f) { f.MomentLoad(1, 1, L / 2, M0); });
    EXPECT_TRUE(Relative(run->s.DistributionM[99], M0 * 99 / 200, 1e-9));
    EXPECT_TRUE(Relative(run->s.DistributionM[100], -M0 / 2, 1e-9));
    for (int i : {0, 100, 200}) EXPECT_TRUE(Relative(run->s.DistributionV[i], -M0 / L, 1e-9));
  }
  {
    const double a = 0.3 * L, Q = 8.0;
    auto run = beam([&](FrameBuilder2D& f) { f.TriangularLoad(1, 1, a, Q, 270.0); });
    EXPECT_TRUE(Relative(run->s.DistributionM[60], Q * a * (L - a) / 3, 1e-9));
    auto atI = beam([&](FrameBuilder2D& f) { f.TriangularLoad(1, 1, 0.0, Q, 270.0); });
    EXPECT_TRUE(Relative(atI->s.DistributionM[100], Q * L * L / 16, 1e-9));
    for (double v : atI->s.DistributionM) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(BeamForceDistribution2D, ArbitraryLoadEqualsItsBlockAndShortSegmentsAddNothing) {
  const double span = 4.0;
  const auto run = [&](const std::function<void(FrameBuilder2D&)>& load) {
    return SimplySupportedRun(span, load);
  };
  auto arbitrary = run([](FrameBuilder2D& f) { f.ArbitraryLoad(1, 1, 270.0, {{0, 2}, {3, 2}}); });
  auto block = run([](FrameBuilder2D& f) { f.BlockLoad(1, 1, 0.0, 2.0, 3.0, 2.0, 270.0); });
  // A segment of 1e-4 (below L / 10000 = 4e-4) between two others.
  auto shortSegment = run([](FrameBuilder2D& f) {
    f.ArbitraryLoad(1, 1, 270.0, {{0, 2}, {3, 2}, {3.0001, 50}, {3.0001, 0}});
  });
  for (int i = 0; i <= 200; ++i) {
    EXPECT_NEAR(arbitrary->s.DistributionM[i], block->s.DistributionM[i], 1e-12);
    EXPECT_NEAR(arbitrary->s.DistributionV[i], block->s.DistributionV[i], 1e-12);
  }
  // Without the short segment the load is the block plus a triangle of 50
  // falling to 0 over 3.0001..3.0001: nothing.
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(shortSegment->s.DistributionM[i], block->s.DistributionM[i], 1e-9) << i;
}

TEST(BeamForceDistribution2D, BlockWithOppositeEndSizesFollowsItsLinearLoad) {
  const double q = 10.0, a1 = L / 4, a2 = 3 * L / 4;
  auto r = SimplySupportedRun(L, [&](FrameBuilder2D& f) { f.BlockLoad(1, 1, a1, q, a2, -q, 270.0); });
  BeamEvaluationRun& run = *r;
  Statics st;
  st.segments = {{a1, a2, -q, q, 0, 0}};
  st.SimplySupported();
  const double scale = q * (a2 - a1) * (a2 - a1) / 6;
  for (int i = 0; i <= 200; ++i) {
    ASSERT_TRUE(std::isfinite(run.s.DistributionM[i]));
    EXPECT_NEAR(run.s.DistributionM[i], st.At(i * L / 200)[2], 1e-5 * scale) << i;
  }
  // Before the block: the couple (a2 - a1)^2 (qL / 6 + qR / 3) with qL = -q, qR = q.
  EXPECT_NEAR(run.s.DistributionM[10] - run.s.DistributionM[0],
              st.At(10 * L / 200)[2] - st.At(0)[2], 1e-5 * scale);
}

TEST(BeamForceDistribution2D, CombinationIsTheFactoredSumOfItsCases) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, 10.0, 4.0, 270.0);
  f.PointLoad(2, 1, 2.0, 30.0, 250.0);
  f.MomentLoad(2, 1, 4.0, 7.0);
  f.job().CombinationCount = 1;
  SetCombination(f.job(), 1, {1, 2}, {1.5, 0.9});
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  std::array<TKrachtsverdeling, 3> one, two;
  run.Base(1, 1);
  one = {run.s.DistributionN, run.s.DistributionV, run.s.DistributionM};
  run.Base(1, 2);
  two = {run.s.DistributionN, run.s.DistributionV, run.s.DistributionM};
  run.Combination(1, 1);
  double lo = 1e28, hi = -1e28;
  const std::array<const TKrachtsverdeling*, 3> sum{&run.s.DistributionN, &run.s.DistributionV,
                                                    &run.s.DistributionM};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i <= 200; ++i) {
      const double e = 1.5 * one[k][i] + 0.9 * two[k][i];
      EXPECT_NEAR((*sum[k])[i], e, 1e-12 * (1 + std::abs(e))) << k << " place " << i;
      if (k == 2) lo = std::min(lo, e), hi = std::max(hi, e);
    }
  EXPECT_NEAR(run.s.MinDistributionM, lo, 1e-12 * std::abs(lo));
  EXPECT_NEAR(run.s.MaxDistributionM, hi, 1e-12 * std::abs(hi));
  EXPECT_EQ(run.s.LoadCaseIndex, 1);
  EXPECT_EQ(run.s.Work.ShownFactor, 0.9);

  // A combination without entries: zero arrays and their extremes, not
  // those of the beam before.
  SetCombination(run.run.job, 1, {}, {});
  run.Combination(1, 1);
  EXPECT_EQ(run.s.MaxDistributionM, 0.0);
  EXPECT_EQ(run.s.MinDistributionV, 0.0);
}

TEST(BeamForceDistribution2D, NegativeCaseIsCaseOneAndZeroLengthDividesByNothing) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Beam(2, 3, Steel);
  f.Fix(1), f.Fix(3);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.TriangularLoad(1, 2, 0.0, 5.0, 270.0);
  f.PointLoad(1, 2, 0.0, 5.0, 270.0);
  Job job = f.Build();
  BeamEvaluationRun run(job);
  ASSERT_TRUE(run.Calculate());
  run.s.Work.ShownBaseCase = 5;
  run.s.Work.ShownCombination = 7;
  ClearDistributionArrays2D(run.s);
  ComputeBeamForceDistribution2D(run.job(), run.results(), run.s, run.messages, true, true, 1, -3);
  EXPECT_EQ(run.s.Work.ShownBaseCase, 1);
  EXPECT_EQ(run.s.Work.ShownCombination, 1);
  EXPECT_NEAR(run.s.DistributionM[0], -run.Store(1, 2), 1e-9);
  // A beam of zero length keeps the direction of the beam before.
  run.s.Work.BeamCos = 0.6, run.s.Work.BeamSin = 0.8;
  run.Base(2);
  EXPECT_EQ(run.s.Work.BeamCos, 0.6);
  EXPECT_EQ(run.s.Work.BeamSin, 0.8);
  EXPECT_EQ(run.s.Work.DiagramStep, 0.0);
  for (int i = 0; i <= 200; ++i) {
    EXPECT_TRUE(std::isfinite(run.s.DistributionM[i]));
    EXPECT_TRUE(std::isfinite(run.s.DistributionV[i]));
  }
  ComputeBeamDisplacements2D(run.job(), run.results(), run.s, 2);
  for (double w : run.s.DeflectionW) EXPECT_TRUE(std::isfinite(w));
}

// The end values handed in (the engine's own during a run) take the place
// of the store's; NaN end values pass through to the arrays and the
// extremes; more divisions than the kept size enlarge the arrays.
TEST(BeamForceDistribution2D, GivenEndValuesNotANumberAndMoreDivisions) {
  auto stored = SimplySupportedRun(L, [](FrameBuilder2D& f) { f.DistributedLoad(1, 1, 10, 10, 270); });
  BeamEvaluationRun& run = *stored;
  const TKrachtsverdeling fromStore = run.s.DistributionM;
  run.s.GivenEndN = run.Store(1, 3), run.s.GivenEndV = run.Store(1, 4);
  run.s.GivenEndM = run.Store(1, 5);
  run.s.Work.ShowBaseCases = true;
  EvaluateBeamCase2D(run.job(), run.results(), run.s, run.messages, 1, false, true);
  EXPECT_EQ(run.s.DistributionM, fromStore);
  run.s.GivenEndV = std::numeric_limits<double>::quiet_NaN();
  EvaluateBeamCase2D(run.job(), run.results(), run.s, run.messages, 1, false, true);
  EXPECT_TRUE(std::isnan(run.s.DistributionV[7]));
  EXPECT_TRUE(std::isnan(run.s.MinDistributionV));
  EXPECT_EQ(run.s.MaxDistributionV, -1e28);
  EXPECT_TRUE(std::isfinite(run.s.MaxDistributionN));

  run.s.DivisionCount = 400;
  run.Base(1);
  ASSERT_EQ(run.s.DistributionM.size(), 401u);
  EXPECT_TRUE(Relative(run.s.DistributionM[200], 10 * L * L / 8, 1e-9));
  EXPECT_NEAR(run.s.DistributionM[400], 0.0, 1e-9);
}

// Job rows shorter than the counts read as zeros (a missing prismatic flag
// as prismatic); nothing is resized and nothing is read past an end.
TEST(BeamForceDistribution2D, ShortJobRowsReadAsZeros) {
  auto r = SimplySupportedRun(L, [](FrameBuilder2D& f) {
    f.DistributedLoad(1, 1, 10, 10, 270);
    f.PointLoad(1, 1, 2.0, 5.0, 270);
    f.ArbitraryLoad(1, 1, 270.0, {{0, 2}, {3, 2}});
  });
  Job& job = r->run.job;
  job.BeamProps.PropertyRows.clear();
  job.BeamProps.Prismatic.clear();
  job.BeamProps.ThreadBeams.clear();
  job.BeamEndStiffness2D.clear();
  job.PointLoadCounts.clear();
  job.ArbitraryLoads.Points.clear();
  job.SpringBeamsPresent = true;
  job.SpringBeamCount = 3;
  r->s.Work.ShowBaseCases = true;
  EvaluateBeamCase2D(job, r->results(), r->s, r->messages, 1, true, false);
  r->Deflection(1);
  EXPECT_TRUE(job.BeamProps.PropertyRows.empty());
  EXPECT_TRUE(job.ArbitraryLoads.Points.empty());
  // The point and arbitrary loads are gone; the distributed load and the
  // end values remain: from J the section forces of the uniform load.
  for (const int i : {0, 100, 200}) {
    const double x = i * L / 200;
    EXPECT_NEAR(r->s.DistributionM[i],
                r->Store(1, 5) + (L - x) * r->Store(1, 4) - 10 * (L - x) * (L - x) / 2, 1e-9);
  }
  for (int i = 0; i <= 200; ++i) EXPECT_TRUE(std::isfinite(r->s.DistributionM[i]));
  // Without a moment of inertia the line has no curvature to integrate.
  for (double w : r->s.DeflectionW) EXPECT_TRUE(std::isfinite(w));
}

// A straight beam of `beams` equal beams along X on a foundation, held
// along X at its first node only.
FrameBuilder2D FoundationBeam(int beams, double length, double k) {
  FrameBuilder2D f;
  for (int n = 0; n <= beams; ++n) f.Node(n * length / beams, 0.0);
  for (int b = 1; b <= beams; ++b) {
    f.Beam(b, b + 1, {2.1e8, 1e-2, 1e-4});
    f.Foundation(b, k);
  }
  f.Support(1, 0.0, FreeMarker, FreeMarker);
  return f;
}

TEST(BeamForceDistribution2D, FreeFoundationBeamUnderUniformLoadSinksWithoutBending) {
  const double k = 5.0e3, q = 20.0, length = 8.0;
  FrameBuilder2D f = FoundationBeam(2, length, k);
  for (int b = 1; b <= 2; ++b) f.DistributedLoad(1, b, q, q, 270.0);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  for (int b = 1; b <= 2; ++b) {
    run.Base(b);
    for (int i = 0; i <= 200; ++i) {
      EXPECT_NEAR(run.s.DistributionV[i], 0.0, 1e-9 * q * length);
      EXPECT_NEAR(run.s.DistributionM[i], 0.0, 1e-9 * q * length * length);
      EXPECT_TRUE(Relative(run.s.DiagTable[i][1], -q / k, 1e-9)) << i;
    }
    ComputeBeamDisplacements2D(run.job(), run.results(), run.s, b);
    EXPECT_TRUE(Relative(run.s.DeflectionW[100], -q / k, 1e-9));
  }
  EXPECT_TRUE(run.messages.events.empty());
}

TEST(BeamForceDistribution2D, LongFoundationBeamUnderAPointLoadIsTheInfiniteBeam) {
  const double k = 5.0e3, P = 100.0, E = 2.1e8, I = 1e-4;
  const double beta = std::pow(k / (4 * E * I), 0.25), length = 20.0 / beta;
  FrameBuilder2D f = FoundationBeam(2, length, k);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  for (int b = 1; b <= 2; ++b) {
    run.Base(b);
    const TBeamEvaluation2D& s = run.s;
    const int node = b == 1 ? 200 : 0;
    EXPECT_TRUE(Relative(s.DistributionM[node], P / (4 * beta), 1e-3)) << b;
    EXPECT_TRUE(Relative(s.DiagTable[node][1], -P * beta / (2 * k), 1e-3)) << b;
    for (const int quarter : {b == 1 ? 150 : 50}) {
      const double x = std::abs(quarter - node) * length / 2 / 200, bx = beta * x;
      const double exact = P / (4 * beta) * std::exp(-bx) * (std::cos(bx) - std::sin(bx));
      EXPECT_NEAR(s.DistributionM[quarter], exact, 1e-3 * P / (4 * beta)) << b;
    }
    const double tol = 1e-9 * P * length;
    EXPECT_NEAR(s.DistributionV[0], -run.Store(b, 1), 1e-9 * P);
    EXPECT_NEAR(s.DistributionM[0], -run.Store(b, 2), tol);
    EXPECT_NEAR(s.DistributionV[200], run.Store(b, 4), 1e-9 * P);
    EXPECT_NEAR(s.DistributionM[200], run.Store(b, 5), tol);
  }
}

TEST(BeamForceDistribution2D, FoundationMatrixBeyondTheDoubleRangeFailsWithItsMessage) {
  // e^(beta L) beyond the double range.
  const double k = 5.0e3, beta = std::pow(k / (4 * 2.1e8 * 1e-4), 0.25);
  FrameBuilder2D f = FoundationBeam(1, 800.0 / beta, k);
  f.DistributedLoad(1, 1, 3.0, 3.0, 0.0);
  BeamEvaluationRun run(f.Build());
  run.Calculate();
  run.Base(1);
  EXPECT_EQ(run.messages.TextNumbers(), std::vector<int>{2023});
  EXPECT_TRUE(run.s.FoundationFailed);
  for (int i = 0; i <= 200; ++i) {
    EXPECT_EQ(run.s.DistributionV[i], 0.0);
    EXPECT_EQ(run.s.DistributionM[i], 0.0);
    EXPECT_TRUE(std::isfinite(run.s.DistributionN[i]));
  }
  // N and its extremes are still computed: the axial load 3 along the beam.
  EXPECT_NEAR(run.s.DistributionN[0] - run.s.DistributionN[200], 3.0 * 800.0 / beta, 1e-6);
  EXPECT_EQ(run.s.MaxDistributionN, *std::max_element(run.s.DistributionN.begin(),
                                                      run.s.DistributionN.begin() + 201));
}

// A cantilever column from the origin along `phi` of `beams` beams under
// P = 0.5 Pcr along it and H across it at the top, computed geometrically
// non-linearly.
struct Column {
  std::unique_ptr<BeamEvaluationRun> run;
  double P, H, length, sway;
};
Column GnlColumn(double phi, int beams) {
  const double E = 2.1e8, I = 1e-4, length = 4.0, H = 2.0;
  const double P = 0.5 * pi * pi * E * I / (4 * length * length);
  const double c = std::cos(phi), s = std::sin(phi);
  FrameBuilder2D f;
  for (int n = 0; n <= beams; ++n) f.Node(n * length / beams * c, n * length / beams * s);
  for (int b = 1; b <= beams; ++b) f.Beam(b, b + 1, {E, 1e-2, I});
  f.Fix(1);
  // Compression along the column and H across it (local +y).
  f.NodalLoad(1, beams + 1, -P * c - H * s, -P * s + H * c, 0.0);
  Job job = f.Build();
  job.GeomNonLinear = true;
  job.BreakOffCriterion = 1e-10;
  Column col{std::make_unique<BeamEvaluationRun>(job), P, H, length, 0.0};
  EXPECT_TRUE(col.run->Calculate());
  col.sway = -col.run->run.D(beams + 1, 0) * s + col.run->run.D(beams + 1, 1) * c;
  return col;
}

TEST(BeamForceDistribution2D, GeometricallyNonLinearColumnCarriesThePDeltaMoment) {
  std::vector<double> upright;
  for (const int beams : {1, 4})
    for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
      SCOPED_TRACE(std::to_string(beams) + " beams turned by " + std::to_string(turn));
      Column col = GnlColumn(pi / 2 + turn * pi / 180, beams);
      BeamEvaluationRun& run = *col.run;
      run.Base(1);
      EXPECT_TRUE(Relative(std::abs(run.s.DistributionM[0]), col.H * col.length + col.P * col.sway,
                           1e-6));
      std::vector<double> values;
      for (int b = 1; b <= beams; ++b) {
        run.Base(b);
        const TBeamEvaluation2D& s = run.s;
        const TBeamEndDisplacements2D u =
            BeamEndDisplacements2D(run.job(), run.results(), s, b, 0);
        const double d = u.wJ - u.wI, Lb = col.length / beams, h = Lb / 200;
        for (int i = 1; i < 200; ++i) {
          const double slope = -(s.DistributionM[i + 1] - s.DistributionM[i - 1]) / (2 * h);
          EXPECT_NEAR(s.DistributionV[i], slope, 1e-6 * col.H) << "place " << i;
          EXPECT_NEAR(std::abs(s.DistributionV[i]), col.H + col.P * d / Lb, 1e-6 * col.H);
          EXPECT_NEAR(s.DistributionN[i], -col.P, 1e-6 * col.P);
        }
        // The store's shear turned onto the chord.
        EXPECT_NEAR(s.DistributionV[200], run.Store(b, 4) - run.Store(b, 3) * d / Lb, 1e-9);
        EXPECT_NEAR(s.DistributionV[0], -(run.Store(b, 1) - run.Store(b, 0) * d / Lb), 1e-9);
        values.push_back(s.DistributionM[100]);
        values.push_back(s.DistributionV[100]);
      }
      if (turn == 0.0) upright = values;
      for (std::size_t k = 0; k < values.size(); ++k)
        EXPECT_NEAR(values[k], upright[k], 1e-6 * std::abs(upright[k]) + 1e-12);
    }
}

TEST(BeamForceDistribution2D, NonLinearBeamWithoutNormalForceIsTheLinearOne) {
  auto run = [](bool gnl) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(L, 0);
    f.Beam(1, 2, Steel);
    f.Fix(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
    f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
    Job job = f.Build();
    job.GeomNonLinear = gnl;
    job.BreakOffCriterion = 1e-10;
    auto r = std::make_unique<BeamEvaluationRun>(job);
    EXPECT_TRUE(r->Calculate());
    r->Base(1);
    return r;
  };
  auto linear = run(false), gnl = run(true);
  for (int i = 0; i <= 200; i += 10) {
    EXPECT_NEAR(gnl->s.DistributionM[i], linear->s.DistributionM[i], 1e-9);
    EXPECT_NEAR(gnl->s.DistributionV[i], linear->s.DistributionV[i], 1e-9);
  }
}

TEST(BeamForceDistribution2D, PlasticMomentLoadsOfTheFailureCaseFixTheHingedEnds) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.MomentLoad(1, 1, 0.0, 30.0, true);
  f.MomentLoad(1, 1, 0.0, 35.0, true);
  f.MomentLoad(1, 1, L, 25.0, true);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.run.job.PlasticHinges = true;
  run.run.job.FailureBaseCase = 1;
  run.Base(1, 2);
  EXPECT_EQ(run.s.DistributionM[0], -35.0);
  EXPECT_EQ(run.s.DistributionM[200], 25.0);
  EXPECT_NE(run.s.DistributionM[1], -35.0);
}

TEST(BeamForceDistribution2D, TensionOnlyBeamTakesItsSelfWeightAndEndValuesOnly) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, Steel);
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(1, 1, 2.0, 10.0, 270.0);
  TensionOnlySteelUnderSelfWeight(f);
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  run.Base(1);
  // The self weight alone, fixed at both ends.
  const double w = 7850.0 * 1e-2 * 9.80665e-3;
  EXPECT_TRUE(Relative(run.s.DistributionM[100], w * L * L / 24, 1e-6));
  EXPECT_NEAR(run.s.DistributionM[200], run.Store(1, 5), 1e-9);
}

}  // namespace
}  // namespace quorv::beam_distribution_2d_test
