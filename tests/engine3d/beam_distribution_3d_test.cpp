// The rules of the force distributions along a 3D beam, each on a store
// filled by hand: statics from node J for every load kind, the torsion of
// the loads, global loads and self weight, combinations and the shown
// case, the earthquake lines and the beam on an elastic foundation.
// Expected values are the closed forms of the statics, written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "beam_evaluation_fixture_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"

namespace quorv::beam_distribution_3d_test {
namespace {

constexpr double L = 25.0;  // places every 0.125, strips of 0.25 centred at 0.125 + 0.25 j

enum : std::size_t { N = 0, Vy, Vz, Mx, My, Mz };

struct Beam25 : HandStore3D {
  explicit Beam25(std::int32_t cases = 1) : HandStore3D(SingleBeam3D({L, 0, 0}, cases)) {}
  const TKrachtsverdeling& line(std::size_t k) const { return *SixLines(st)[k]; }
};

TEST(BeamDistribution3D, WithoutLoadsTheLinesAreTheNodeJStatics) {
  Beam25 b;
  b.SetEnds(0, 1, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(b.Base(1));
  ASSERT_EQ(b.st.DistributionN.size(), 201u);
  for (const std::int32_t i : {0, 25, 100, 200}) {
    const double x = b.x(i);
    EXPECT_EQ(b.line(N)[i], 1.0);
    EXPECT_EQ(b.line(Vy)[i], 2.0);
    EXPECT_EQ(b.line(Vz)[i], 3.0);
    EXPECT_EQ(b.line(Mx)[i], 4.0);
    // Equilibrium is taken from the J end with the arm L - x: at x = 0 the shears 3 and 2 act over
    // 25, giving My = 5 - 75 = -70 and Mz = 6 + 50 = 56. Both lines are linear, so their extremes
    // lie at the ends.
    EXPECT_DOUBLE_EQ(b.line(My)[i], 5.0 - (L - x) * 3.0);
    EXPECT_DOUBLE_EQ(b.line(Mz)[i], 6.0 + (L - x) * 2.0);
  }
  EXPECT_DOUBLE_EQ(b.line(My)[0], -70.0);
  EXPECT_DOUBLE_EQ(b.line(Mz)[0], 56.0);
  EXPECT_DOUBLE_EQ(b.x(25), L / 8.0);
  EXPECT_DOUBLE_EQ(b.st.DistributionMinMy, -70.0);
  EXPECT_DOUBLE_EQ(b.st.DistributionMaxMy, 5.0);
}

// One load on beam 1 of case 1 and the place values it must give.
struct StaticsCase {
  const char* name;
  // Plain function pointers, so the lambdas in the table cannot capture; they get the geometry
  // from L and X instead.
  void (*load)(Job&);
  // Expected N, Vy, Vz, Mx, My, Mz at place i.
  std::array<double, 6> (*expect)(std::int32_t i);
};

double X(std::int32_t i) {
  return i * L / 200.0;
}

const StaticsCase kStatics[] = {
    {"uniform load along local z",
     [](Job& j) { j.DistLoads3D.LoadZ[0][0] = {2.0, 2.0}; },
     [](std::int32_t i) -> std::array<double, 6> {
       // r is the loaded length between the section and node J; at x = 0 this gives Vz = 50 and My
       // = -625.
       const double r = L - X(i);
       return {0, 0, 2.0 * r, 0, -2.0 * r * r / 2.0, 0};
     }},
    {"trapezoid along local y and x",
     [](Job& j) {
       j.DistLoads3D.LoadY[0][0] = {1.0, 3.0};
       j.DistLoads3D.LoadX[0][0] = {-2.0, 4.0};
     },
     [](std::int32_t i) -> std::array<double, 6> {
       // R(x) = (q(x) + qJ)(L - x) / 2 and m(x) = (L - x)^2 (q(x) / 6 + qJ / 3).
       const double x = X(i), r = L - x;
       const double qy = 1.0 + 2.0 * x / L, qx = -2.0 + 6.0 * x / L;
       // The average intensity times r gives the force, and the moment weighs the J end twice as
       // much as the section end. At x = 0, Vy = (1 + 3) * 25 / 2 = 50 and Mz = 625 * (1 / 6 + 1)
       // = 729.17.
       return {(qx + 4.0) * r / 2.0, (qy + 3.0) * r / 2.0, 0, 0, 0,
               r * r * (qy / 6.0 + 3.0 / 3.0)};
     }},
    {"point load along z at a place (a = 3.125)",
     [](Job& j) {
       // A record holds beam number, distance from node I, value, shear-centre distance and the
       // global flag; the three counts are for x, y and z.
       j.PointLoads3D[0][2] = {{1, 3.125, 4.0, 0.0, false}};
       j.PointLoadCounts3D[0] = {0, 0, 1};
     },
     [](std::int32_t i) -> std::array<double, 6> {
       // Place 25 lies exactly at 3.125 and still carries the load, so the step to zero is between
       // places 25 and 26.
       if (i > 25) return {};
       return {0, 0, 4.0, 0, -(3.125 - X(i)) * 4.0, 0};
     }},
    {"point load along z between places (a = 3.2)",
     [](Job& j) {
       j.PointLoads3D[0][2] = {{1, 3.2, 4.0, 0.0, false}};
       j.PointLoadCounts3D[0] = {0, 0, 1};
     },
     [](std::int32_t i) -> std::array<double, 6> {
       // With a = 3.2 the last loaded place is again 25, since the next one is at 3.25. At place
       // 25 the lever arm is 0.075, so My is -0.3 there.
       if (X(i) > 3.2) return {};
       return {0, 0, 4.0, 0, -(3.2 - X(i)) * 4.0, 0};
     }},
    {"point load along local y",
     [](Job& j) {
       j.PointLoads3D[0][1] = {{1, 10.0, -3.0, 0.0, false}};
       j.PointLoadCounts3D[0] = {0, 1, 0};
     },
     [](std::int32_t i) -> std::array<double, 6> {
       if (X(i) > 10.0) return {};
       return {0, -3.0, 0, 0, 0, (10.0 - X(i)) * -3.0};
     }},
    {"a count beyond its list and a load on no beam read as absent",
     [](Job& j) {
       // The record names beam 7 of a one-beam job, and the y count claims 3 loads for a list of
       // one.
       j.PointLoads3D[0][1] = {{7, 10.0, -3.0, 0.0, false}};
       j.PointLoadCounts3D[0] = {5, 3, 0};
     },
     [](std::int32_t) -> std::array<double, 6> { return {}; }},
};

TEST(BeamDistribution3D, StaticsFromNodeJForEachLoadKind) {
  for (const StaticsCase& c : kStatics) {
    SCOPED_TRACE(c.name);
    Beam25 b;
    c.load(b.job);
    // Zero end forces leave the load as the only contribution to the lines.
    b.SetEnds(0, 1, {});
    ASSERT_TRUE(b.Base(1));
    for (std::int32_t i = 0; i <= 200; ++i) {
      const auto want = c.expect(i);
      for (std::size_t k = 0; k < 6; ++k)
        ASSERT_NEAR(b.line(k)[static_cast<std::size_t>(i)], want[k], 1e-10)
            << "component " << k << " place " << i;
    }
  }
}

// An arbitrary load along local z: the points as given, the record used
// with the job's arbitrary loads entered.
Beam25 Arbitrary(const std::array<double, 21>& points) {
  Beam25 b;
  b.job.ArbitraryLoadsEntered3D = true;
  b.job.ArbitraryLoads3D[0].Directions[2][0].Points = points;
  b.SetEnds(0, 1, {});
  // ASSERT_TRUE would return without a value, which a function with a result does not allow, so
  // EXPECT_TRUE is used.
  EXPECT_TRUE(b.Base(1));
  return b;
}

TEST(BeamDistribution3D, ArbitraryLoadStripsAndSegments) {
  const double q = 3.0, h = L / 100.0;
  {
    SCOPED_TRACE("one segment over the beam");
    const Beam25 b = Arbitrary({0.0, q, L, q});
    for (std::int32_t i = 0; i <= 200; ++i) {
      // At an odd place the strip centred there does not count yet.
      const double want = q * (L - X(i)) - (i % 2 == 1 ? q * h / 2.0 : 0.0);
      // There are 100 strips of q * h = 0.75 each. At place 1 the first strip is left out and 99
      // count: 74.625 - 0.375 = 74.25 = 99 * 0.75. Even places lie on strip edges, where the sum
      // equals the exact value.
      ASSERT_NEAR(b.line(Vz)[static_cast<std::size_t>(i)], want, 1e-10) << "place " << i;
    }
    EXPECT_NEAR(b.line(My)[0], -q * L * L / 2.0, 1e-9);
  }
  // Points are pairs of distance and load, and the entries left out are 0. A segment from 2 back
  // to 0 or 1 adds nothing, so vz0 stays 5 * 2 = 10.
  const struct {
    const char* name;
    std::array<double, 21> points;
    double vz0;
  } cases[] = {
      {"points 2 to 9 at 0: one segment", {0.0, 5.0, 2.0, 5.0}, 10.0},
      {"a backward second segment adds nothing", {0.0, 5.0, 2.0, 5.0, 1.0, 5.0}, 10.0},
      {"a value in the spare slot 20 adds nothing",
       {0.0, 5.0, 2.0, 5.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.0},
       10.0},
      {"all load values 0", {0.0, 0.0, 2.0, 0.0, 4.0, 0.0}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Beam25 b = Arbitrary(c.points);
    EXPECT_NEAR(b.line(Vz)[0], c.vz0, 1e-12);
  }
}

TEST(BeamDistribution3D, TorsionOfTheLoads) {
  // Runs one job with zero end forces and returns a copy of its torsion line. Loads, hinge codes
  // and beta go into the job before the store is built from it.
  const auto run = [](auto&& load, char codeI = 'V', char codeJ = 'V',
                      double beta = 0.0) -> TKrachtsverdeling {
    Job job = SingleBeam3D({L, 0, 0});
    job.BeamHingeCodes3D[0] = {codeI, codeJ};
    job.BeamProps.PropertyRows[0][Prop3Beta] = beta;
    load(job);
    HandStore3D s(job);
    s.SetEnds(0, 1, {});
    EXPECT_TRUE(s.Base(1));
    return s.st.DistributionM;
  };
  const auto xAt = [](std::int32_t i) { return X(i); };
  {
    SCOPED_TRACE("a uniform load with its shear-centre distance");
    const auto mx = run([](Job& j) {
      j.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
      j.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
    });
    // Torque is the load beyond the section times its distance to the shear centre: 0.1 * 2 * 25 =
    // 5 at node I, 3.075 at place 77 and 0 at node J.
    for (const std::int32_t i : {0, 77, 200}) EXPECT_NEAR(mx[i], 0.1 * 2.0 * (L - xAt(i)), 1e-12);
  }
  {
    SCOPED_TRACE("distances of at most 1e-28");
    const auto mx = run([](Job& j) {
      j.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
      // Without the threshold the line would start at 50 * 1e-28 = 5e-27, which the exact
      // comparison with 0 would reject.
      j.DistLoads3D.ShearCentreDistZ[0][0] = 1e-28;
    });
    EXPECT_EQ(mx[0], 0.0);
  }
  {
    SCOPED_TRACE("a local x point load");
    const auto mx = run([](Job& j) {
      j.PointLoads3D[0][0] = {{1, 10.0, 3.0, 0.2, false}};
      j.PointLoadCounts3D[0] = {1, 0, 0};
    });
    // Even an axial load gives torque, 3 * 0.2, and the place at the load itself, 80 at x = 10, is
    // still inside.
    EXPECT_NEAR(mx[0], 0.6, 1e-15);
    EXPECT_NEAR(mx[80], 0.6, 1e-15);
    EXPECT_EQ(mx[81], 0.0);
  }
  {
    SCOPED_TRACE("a local x arbitrary load: e times every strip");
    const auto mx = run([](Job& j) {
      j.ArbitraryLoadsEntered3D = true;
      auto& r = j.ArbitraryLoads3D[0].Directions[0][0];
      r.Points = {0.0, 2.0, L, 2.0};
      r.ShearCentreDistance = 0.5;
    });
    EXPECT_NEAR(mx[0], 0.5 * 2.0 * L, 1e-10);
    EXPECT_NEAR(mx[100], 0.5 * 2.0 * L / 2.0, 1e-10);
  }
  {
    SCOPED_TRACE("a global point load on a turned beam");
    const double beta = 30.0 * std::numbers::pi / 180.0;
    const auto mx = run(
        [](Job& j) {
          // Both local components use the one distance of the record and their torques add: 4 *
          // (0.5 + 0.866) * 0.25 = 1.366.
          j.PointLoads3D[0][2] = {{1, 5.0, 4.0, 0.25, true}};
          j.PointLoadCounts3D[0] = {0, 0, 1};
        },
        'V', 'V', beta);
    // Global Z on a beam along X: local y sin(beta), local z cos(beta).
    EXPECT_NEAR(mx[0], 4.0 * (std::sin(beta) + std::cos(beta)) * 0.25, 1e-14);
  }
  {
    SCOPED_TRACE("the self weight adds none");
    const auto mx = run([](Job& j) {
      j.SelfWeight = true;
      j.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
      j.DistLoads3D.ShearCentreDistZ[0][0] = 0.3;
    });
    EXPECT_EQ(mx[0], 0.0);
  }
  {
    SCOPED_TRACE("a beam free to twist at both ends carries no load torque");
    // Uniform, point and arbitrary loads all have a distance here, so a torque left in by one of
    // the three would show as a nonzero value.
    const auto mx = run(
        [](Job& j) {
          j.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
          j.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
          j.PointLoads3D[0][1] = {{1, 5.0, 4.0, 0.25, false}};
          j.PointLoadCounts3D[0] = {0, 1, 0};
          j.ArbitraryLoadsEntered3D = true;
          auto& r = j.ArbitraryLoads3D[0].Directions[2][0];
          r.Points = {0.0, 2.0, L, 2.0};
          r.ShearCentreDistance = 0.5;
        },
        '1', '1');
    for (const double v : mx) ASSERT_EQ(v, 0.0);
  }
}

TEST(BeamDistribution3D, TwoCasesSummedIntoTheSameArraysKeepBothTorsions) {
  Job job = SingleBeam3D({L, 0, 0}, 2);
  job.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
  job.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
  job.DistLoads3D.LoadY[1][0] = {1.0, 1.0};
  job.DistLoads3D.ShearCentreDistY[1][0] = -0.4;
  HandStore3D s(job);
  s.SetEnds(1, 1, {});
  FillBeamResultStore3D(s.job, s.results, s.st, s.ui);
  s.st.Work.CurBeam = 1;
  ClearDistributionArrays3D(s.st);
  for (const std::int32_t c : {0, 1}) {
    s.st.LoadCaseIndex = c;
    ASSERT_TRUE(ComputeDistributions3D(s.job, s.results, s.st, s.ui));
  }
  EXPECT_NEAR(s.st.DistributionM[0], (0.1 * 2.0 - 0.4 * 1.0) * L, 1e-12);
}

TEST(BeamDistribution3D, GlobalLoadsAndSelfWeightTurnIntoLocalAxes) {
  const auto vz0 = [](const std::array<double, 3>& end, double beta, std::size_t k) {
    Job job = SingleBeam3D(end);
    job.BeamProps.PropertyRows[0][Prop3Beta] = beta;
    job.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
    job.DistLoads3D.Global[0][0] = true;
    HandStore3D s(job);
    s.SetEnds(0, 1, {});
    EXPECT_TRUE(s.Base(1));
    return (*SixLines(s.st)[k])[0];
  };
  EXPECT_NEAR(vz0({L, 0, 0}, 0.0, Vz), 2.0 * L, 1e-12);
  EXPECT_NEAR(vz0({L, 0, 0}, std::numbers::pi / 2.0, Vy), 2.0 * L, 1e-12);
  // Turned by 90 degrees, local y points along global Z, so the full 50 goes to Vy and local z
  // gets nothing but round-off.
  EXPECT_NEAR(vz0({L, 0, 0}, std::numbers::pi / 2.0, Vz), 0.0, 1e-12);
  // A vertical beam going up: global Z is its local x.
  EXPECT_NEAR(vz0({0, 0, L}, 0.0, N), 2.0 * L, 1e-12);

  // 0.01 m2 of steel at 7850 in kN and m weighs 0.76982 kN/m, downwards.
  TSection3D section;
  section.A = 0.01;
  Job job = SingleBeam3D({L, 0, 0}, 2, section);
  job.SelfWeight = true;
  job.UnitSystem = {true, 1};
  job.GravityAxis3D = 'Z';
  job.GravityPositive3D = false;
  job.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  HandStore3D s(job);
  s.SetEnds(1, 1, {});
  ASSERT_TRUE(s.Base(1));
  EXPECT_NEAR(s.st.DistributionVz[0] / L, -0.769822, 5e-7);
  ASSERT_TRUE(s.Base(2));
  // Self weight acts in the first base case and not in the second; the combination therefore meets
  // it once, with the factor 1.35, giving 1.0393 per unit length.
  EXPECT_EQ(s.st.DistributionVz[0], 0.0);
  ASSERT_TRUE(s.Combination(1));
  EXPECT_NEAR(s.st.DistributionVz[0] / L, -1.35 * 0.01 * 7850.0 * 9.80665 * 0.001, 1e-12);
}

// Two beams, beam 2 on an elastic foundation, two base cases and the
// combination 1.35 x 1 + 1.5 x 2.
struct TwoCases : HandStore3D {
  TwoCases() : HandStore3D(Make()) {
    SetEnds(0, 1, {-1, 2, 0.5, 0.3, 4, -2, 1, 3, -0.5, 0.2, -1, 6});
    SetEnds(1, 1, {2, -1, 0.4, 0.1, 3, 1, -2, 0.5, 0.2, -0.3, 2, -4});
    SetEnds(0, 2, {0.5, 3, -1, 0, 2, 5, -0.5, 1, 2, 0, -3, 1});
    SetEnds(1, 2, {1, -2, 1.5, 0, -1, 2, -1, 4, -0.5, 0, 2, -3});
  }
  static Job Make() {
    FrameBuilder3D f(2);
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Node(L, 8, 0);
    TSection3D s;
    s.E = 2.1e4, s.Iy = 1.0, s.Iz = 0.5;
    f.Beam(1, 2, s);
    f.Beam(2, 3, s);
    f.Foundation(2, 50.0, 80.0);
    Job job = f.Build();
    job.SelfWeight = false;
    job.DistLoads3D.LoadZ[0][0] = {2.0, -1.0};
    job.DistLoads3D.LoadY[0][1] = {0.5, 0.5};
    job.DistLoads3D.LoadZ[1][1] = {-1.0, 2.0};
    job.PointLoads3D[1][1] = {{1, 7.0, -3.0, 0.1, false}};
    job.PointLoadCounts3D[1] = {0, 1, 0};
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.35, 1.5});
    return job;
  }
  // The six lines and both deflection columns of the shown case.
  std::array<TKrachtsverdeling, 8> Snapshot() const {
    std::array<TKrachtsverdeling, 8> v;
    for (std::size_t k = 0; k < 6; ++k) v[k] = *SixLines(st)[k];
    // Column 1 is the deflection along local y and column 2 along local z; copies are taken
    // because the next computation overwrites the arrays.
    for (const auto& row : st.DiagTable) {
      v[6].push_back(row[1]);
      v[7].push_back(row[2]);
    }
    return v;
  }
};

TEST(BeamDistribution3D, ACombinationIsTheFactoredSumOfItsCases) {
  for (const std::int32_t beam : {1, 2}) {
    SCOPED_TRACE(beam == 1 ? "plain beam" : "beam on a foundation");
    TwoCases t;
    ASSERT_TRUE(t.Base(1, beam));
    const auto one = t.Snapshot();
    ASSERT_TRUE(t.Base(2, beam));
    const auto two = t.Snapshot();
    ASSERT_TRUE(t.Combination(1, beam));
    const auto sum = t.Snapshot();
    double scale = 0.0;
    for (std::size_t k = 0; k < 8; ++k)
      for (std::size_t i = 0; i < 201; ++i) {
        ASSERT_NEAR(sum[k][i], 1.35 * one[k][i] + 1.5 * two[k][i],
                    1e-12 * (1.0 + std::abs(sum[k][i])))
            << "line " << k << " place " << i;
        // The largest value is tracked because all-zero lines would satisfy the sum as well.
        scale = std::max(scale, std::abs(sum[k][i]));
      }
    EXPECT_GT(scale, 0.0);
    // Both values are those of the last member processed, case 2 with index 1.
    EXPECT_EQ(t.st.Work.ShownFactor, 1.5);
    EXPECT_EQ(t.st.LoadCaseIndex, 1);
    if (beam == 2) {
      EXPECT_NE(sum[7][100], 0.0) << "the deflections were summed";
    }
    // The twelve extremes are those of the summed arrays.
    double lo = 1e28, hi = -1e28;
    for (const double v : t.st.DistributionMy) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_EQ(t.st.DistributionMinMy, lo);
    EXPECT_EQ(t.st.DistributionMaxMy, hi);
  }
}

TEST(BeamDistribution3D, OutOfRangeNumbersReadAsTheFirstCase) {
  TwoCases t;
  ASSERT_TRUE(t.Base(1));
  const auto first = t.Snapshot();
  // Two base cases exist, so 1 and 2 are the valid numbers; these four read as case 1 and the
  // stored number is corrected to 1.
  for (const std::int32_t shown : {0, -3, 3, 99}) {
    ASSERT_TRUE(t.Base(shown));
    EXPECT_EQ(t.Snapshot(), first) << "base case " << shown;
    EXPECT_EQ(t.st.Work.ShownBaseCase, 1);
  }
  // A combination member numbered 0 reads case 1 and sets the shown number to 1.
  t.job.CombinationCases[0] = {0};
  t.job.CombinationFactors[0] = {1.0};
  t.job.CombinationSizes[0] = 1;
  ASSERT_TRUE(t.Combination(1));
  EXPECT_EQ(t.Snapshot(), first);
  EXPECT_EQ(t.st.Work.ShownCombination, 1);
  ASSERT_TRUE(t.Combination(5));
  EXPECT_EQ(t.st.Work.ShownCombination, 1);
  // An empty combination gives zeros and leaves ShownFactor.
  t.job.CombinationSizes[0] = 0;
  t.st.Work.ShownFactor = 0.7;
  ASSERT_TRUE(t.Combination(1));
  for (const auto* line : SixLines(t.st))
    for (const double v : *line) ASSERT_EQ(v, 0.0);
  EXPECT_EQ(t.st.Work.ShownFactor, 0.7);
  // A beam outside the job and no places: nothing computed.
  EXPECT_FALSE(t.Base(1, 3));
  EXPECT_FALSE(t.Base(1, 0));
  t.st.DivisionCount = 0;
  EXPECT_FALSE(t.Base(1));
}

struct RecordingDrawing : BeamForceDrawing3D {
  int calls = 0;
  double myAt0 = 0.0;
  void DrawForceDiagrams3D(const Job&, const TBeamEvaluation3D& st) override {
    ++calls;
    // The call at(0) throws on an empty array, so a drawing call made after the arrays are emptied
    // would not go unnoticed.
    myAt0 = st.DistributionMy.at(0);
  }
};

TEST(BeamDistribution3D, TheEntrySeesTheShownCaseAndItsRunningExtremes) {
  TwoCases t;
  ASSERT_TRUE(t.Base(1));
  const auto one = t.Snapshot();
  ASSERT_TRUE(t.Combination(1));
  const auto sum = t.Snapshot();

  t.st.DivisionCount = 40;
  // A division count of 40 is put back to 200 by the entry, so the arrays compare place by place
  // with the earlier snapshot.
  ASSERT_TRUE(ComputeBeamForceDistribution3D(t.job, t.results, t.st, t.ui, 1, 0, false, false));
  EXPECT_EQ(t.st.DivisionCount, 200);
  EXPECT_EQ(t.st.Work.ShownCombination, 1);
  EXPECT_EQ(t.Snapshot(), sum);
  // The running extremes see the sum only, not its members.
  double lo = 1e28, hi = -1e28;
  for (const double v : sum[My]) lo = std::min(lo, v), hi = std::max(hi, v);
  EXPECT_EQ(t.st.RunningExtremes3D[My][0], lo);
  EXPECT_EQ(t.st.RunningExtremes3D[My][1], hi);
  // The per-case computation of a combination member leaves them alone.
  ASSERT_TRUE(ComputeShownDistributions3D(t.job, t.results, t.st, t.ui, false));
  // With ShowBaseCases off, case index 0 is computed as a member of the combination, so it may not
  // widen the running extremes; those belong to the finished sum.
  t.st.Work.ShowBaseCases = false;
  const auto before = t.st.RunningExtremes3D;
  t.st.LoadCaseIndex = 0;
  ASSERT_TRUE(ComputeCaseDistributions3D(t.job, t.results, t.st, t.ui));
  EXPECT_EQ(t.st.RunningExtremes3D, before);

  RecordingDrawing drawing;
  t.st.Drawing = &drawing;
  ASSERT_TRUE(ComputeBeamForceDistribution3D(t.job, t.results, t.st, t.ui, 1, 0, true, true));
  EXPECT_EQ(drawing.calls, 1);
  // The drawing saw the first value of case 1 while the arrays were still filled; they are emptied
  // only after it returns.
  EXPECT_EQ(drawing.myAt0, one[My][0]);
  for (const auto* line : SixLines(t.st)) EXPECT_TRUE(line->empty());
}

TEST(BeamDistribution3D, EnvelopeOperationsComputeTheSameWithoutTheExtremes) {
  TwoCases t;
  ASSERT_TRUE(t.Combination(1));
  const auto sum = t.Snapshot();
  ASSERT_TRUE(t.Base(2));
  const auto two = t.Snapshot();
  // Markers of -5 and 5 would be replaced if an envelope operation entered its larger values in
  // the running extremes.
  for (auto& pair : t.st.RunningExtremes3D) pair = {-5.0, 5.0};
  const auto marked = t.st.RunningExtremes3D;

  t.st.Work.ShownBaseCase = 2;
  ZeroBeamDistributions3D(t.st);
  ASSERT_TRUE(EnvelopeBaseCaseDistributions3D(t.job, t.results, t.st, t.ui));
  EXPECT_EQ(t.Snapshot(), two);
  t.st.Work.ShownCombination = 1;
  // No clearing by hand comes before this call, so the values of case 2 still in the arrays must
  // not end up in the sum.
  ASSERT_TRUE(EnvelopeCombinationDistributions3D(t.job, t.results, t.st, t.ui));
  EXPECT_EQ(t.Snapshot(), sum);
  EXPECT_EQ(t.st.RunningExtremes3D, marked);

  ResetEnvelopeExtremes3D(t.st);
  ASSERT_EQ(t.st.EnvelopeMinMz3D.size(), 201u);
  // The minimum starts at 1e28 and the maximum at -1e28, so the first value compared replaces
  // both.
  EXPECT_EQ(t.st.EnvelopeMinMz3D[7], 1e28);
  EXPECT_EQ(t.st.EnvelopeMaxN3D[200], -1e28);
}

TEST(BeamDistribution3D, CombinationSumsFollowDivisionCountsAbove200) {
  TwoCases t;
  t.st.DivisionCount = 400;
  ASSERT_TRUE(t.Combination(1));
  ASSERT_EQ(t.st.DistributionMz.size(), 401u);
  // The last place, 400, lies at node J, where Mz is the end moment itself: 8.1 - 6 = 2.1.
  EXPECT_DOUBLE_EQ(t.st.DistributionMz[400], 1.35 * 6.0 + 1.5 * -4.0);
}

TEST(BeamDistribution3D, EarthquakeCaseGivesStraightLinesAddedToTheArrays) {
  Job job = SingleBeam3D({L, 0, 0}, 2);
  job.Earthquake.SwitchedOn = true;
  // Case number 2 is index 1 in the load arrays and in SetEnds.
  job.Earthquake.EarthquakeCaseNo = 2;
  // Loads stored for the earthquake case are ignored.
  job.DistLoads3D.LoadZ[1][0] = {7.0, 7.0};
  job.PointLoads3D[1][1] = {{1, 3.0, 5.0, 0.0, false}};
  job.PointLoadCounts3D[1] = {0, 1, 0};
  job.DistLoads3D.LoadZ[0][0] = {2.0, 2.0};
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.0, 2.0});
  HandStore3D s(job);
  const std::array<double, 12> quake{1, 2, 3, 4, 5, 6, -7, 8, 9, -10, 11, 12};
  s.SetEnds(0, 1, {});
  s.SetEnds(1, 1, quake);
  ASSERT_TRUE(s.Base(2));
  for (std::size_t k = 0; k < 6; ++k)
    for (const std::int32_t i : {0, 50, 200}) {
      const double a = -quake[k], d = quake[6 + k] - a;
      EXPECT_NEAR((*SixLines(s.st)[k])[static_cast<std::size_t>(i)], a + i * d / 200.0, 1e-12);
    }
  // Added onto arrays that hold a member already.
  ASSERT_TRUE(s.Base(1));
  const TKrachtsverdeling vzOne = s.st.DistributionVz;
  s.st.LoadCaseIndex = 1;
  ASSERT_TRUE(ComputeDistributions3D(s.job, s.results, s.st, s.ui));
  EXPECT_NEAR(s.st.DistributionVz[0], vzOne[0] - 3.0, 1e-12);
  EXPECT_NEAR(s.st.DistributionVz[200], vzOne[200] + 9.0, 1e-12);
  // Summed in a combination like any member.
  ASSERT_TRUE(s.Combination(1));
  EXPECT_NEAR(s.st.DistributionVz[0], vzOne[0] + 2.0 * -3.0, 1e-12);
}

// ---- Beam on an elastic foundation -------------------------------------------

// A beam along X on a foundation with constants ky (local y) and kz.
struct FoundationBeam : HandStore3D {
  FoundationBeam(double length, double EI, double ky, double kz)
      : HandStore3D(Make(length, EI, ky, kz)) {}
  static Job Make(double length, double EI, double ky, double kz) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(length, 0, 0);
    TSection3D s;
    // With both inertias 1, E itself is the bending stiffness in either plane.
    s.E = EI, s.Iy = 1.0, s.Iz = 1.0;
    f.Beam(1, 2, s);
    f.Foundation(1, ky, kz);
    Job job = f.Build();
    job.SelfWeight = false;
    return job;
  }
};

TEST(BeamDistribution3D, FoundationUnderUniformLoadWithoutEndForcesSinksByQOverK) {
  FoundationBeam b(10.0, 21000.0, 5000.0, 5000.0);
  b.job.DistLoads3D.LoadY[0][0] = {3.0, 3.0};
  b.job.DistLoads3D.LoadX[0][0] = {1.0, 1.0};
  b.SetEnds(0, 1, {});
  ASSERT_TRUE(b.Base(1));
  // A uniform load sinks the whole beam by 3 / 5000 = 6e-4 without curvature, so shear and moment
  // are exactly 0, while N still comes from the axial load.
  for (std::size_t i = 0; i <= 200; ++i) {
    ASSERT_NEAR(b.st.DiagTable[i][1], 3.0 / 5000.0, 1e-15);
    ASSERT_EQ(b.st.DiagTable[i][2], 0.0);
    ASSERT_EQ(b.st.DistributionVy[i], 0.0);
    ASSERT_EQ(b.st.DistributionMz[i], 0.0);
    ASSERT_NEAR(b.st.DistributionN[i], 1.0 * (10.0 - i * 0.05), 1e-12);
  }
}

TEST(BeamDistribution3D, LongFoundationBeamIsTheSemiInfiniteBeam) {
  // k = 5000, EI = 21000: lambda = (k / 4EI)^(1/4) = 0.49394; lambda L = 10.
  const double k = 5000.0, EI = 21000.0, P = 12.0;
  const double lambda = std::pow(k / (4.0 * EI), 0.25);
  EXPECT_NEAR(lambda, 0.49394, 5e-6);
  for (const bool timber : {false, true}) {
    SCOPED_TRACE(timber ? "timber" : "steel");
    // Timber divides the bending stiffness by 1.3, so lambda grows by 1.3^(1/4) = 1.068 and with
    // it the end deflection 2 P lambda / k, which is 2.37e-3 for steel.
    const double lam = timber ? lambda * std::pow(1.3, 0.25) : lambda;  // solid timber 1.3
    // At lambda L = 10 the decay factor at the far end is about e^-10 = 4.5e-5, which is why the
    // formulas of the endless beam hold within these tolerances.
    FoundationBeam b(10.0 / lambda, EI, k, k);
    b.job.TimberCheckEC5 = timber;
    b.SetEnds(0, 1, {0, P, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(b.Base(1));
    EXPECT_NEAR(std::abs(b.st.DiagTable[0][1]), 2.0 * P * lam / k, 2e-4 * 2.0 * P * lam / k);
    // The moment curve below is written with the steel lambda.
    if (timber) continue;
    // The moment is greatest where lambda x = pi / 4, about 7.83 here, and the tolerance is tied
    // to that because the curve itself passes through zero.
    const double peak = P / lambda * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
    for (std::size_t i = 0; i <= 200; ++i) {
      const double x = b.x(static_cast<std::int32_t>(i));
      ASSERT_NEAR(std::abs(b.st.DistributionMz[i]),
                  P / lambda * std::exp(-lambda * x) * std::abs(std::sin(lambda * x)), 1e-4 * peak)
          << "place " << i;
    }
    EXPECT_NEAR(b.st.DistributionVy[0], -P, 1e-9 * P);
    EXPECT_NEAR(b.st.DistributionVy[200], 0.0, 1e-9 * P);
  }
}

TEST(BeamDistribution3D, FoundationFailureShowsText2023AndKeepsThePartialResults) {
  for (const bool failY : {true, false}) {
    SCOPED_TRACE(failY ? "plane y fails" : "plane z fails");
    // A negative foundation constant is what makes the chosen plane fail; the other plane keeps
    // 100.
    FoundationBeam b(10.0, 21000.0, failY ? -1.0 : 100.0, failY ? 100.0 : -1.0);
    b.job.DistLoads3D.LoadX[0][0] = {1.0, 1.0};
    b.job.PointLoads3D[0][2] = {{1, 5.0, 2.0, 0.0, false}};
    b.job.PointLoadCounts3D[0] = {0, 0, 1};
    b.SetEnds(0, 1, {0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(b.Base(1));
    EXPECT_TRUE(b.st.FoundationFailed);
    ASSERT_EQ(b.ui.events.size(), 1u);
    EXPECT_EQ(b.ui.events[0].textNo, 2023);
    EXPECT_EQ(b.ui.events[0].kind, MessageKind::Error);
    // Plane y first: when it fails neither plane is written and N has no
    // axial integral; the point load and the node-J N and Mx still come.
    for (std::size_t i = 0; i <= 200; ++i) {
      ASSERT_EQ(b.st.DistributionVz[i], b.x(static_cast<std::int32_t>(i)) <= 5.0 ? 2.0 : 0.0);
      // The axial load would add 10 at node I; a constant 5 shows that its integral was left out.
      ASSERT_EQ(b.st.DistributionN[i], 5.0);
      ASSERT_EQ(b.st.DistributionM[i], 8.0);
      if (failY) {
        ASSERT_EQ(b.st.DistributionVy[i], 0.0);
        ASSERT_EQ(b.st.DistributionMz[i], 0.0);
      }
    }
    if (!failY) {
      EXPECT_NEAR(b.st.DistributionVy[0], -1.0, 1e-8);
      EXPECT_NEAR(b.st.DistributionMz[0], -4.0, 1e-8);
      EXPECT_NEAR(b.st.DistributionVy[200], 6.0, 1e-8);
      EXPECT_NEAR(b.st.DistributionMz[200], 10.0, 1e-8);
    }
    // The message comes on every call.
    ASSERT_TRUE(b.Base(1));
    EXPECT_EQ(b.ui.events.size(), 2u);
  }
}

TEST(BeamDistribution3D, PivotFreeInversion) {
  // This matrix has an inverse, but its first pivot is 0 and rows are not exchanged, so it is
  // refused.
  std::array<std::array<double, 4>, 4> zero{{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  EXPECT_FALSE(InvertWithoutPivoting4(zero));

  // The foundation matrix of lambda = 0.5, L = 4, EI = 1, written from the
  // conditions EI w'''(0), -EI w''(0), -EI w'''(L), EI w''(L).
  const double l = 0.5, Lb = 4.0, c = std::cos(l * Lb), s = std::sin(l * Lb);
  const double ep = std::exp(l * Lb), em = std::exp(-l * Lb), l2 = 2 * l * l, l3 = l2 * l;
  const std::array<std::array<double, 4>, 4> M{{
      {-l3, l3, l3, l3},
      {0, -l2, 0, l2},
      {l3 * ep * (c + s), -l3 * ep * (c - s), -l3 * em * (c - s), -l3 * em * (c + s)},
      {-l2 * ep * s, l2 * ep * c, l2 * em * s, -l2 * em * c},
  }};
  // The inversion overwrites its argument, so M is kept to multiply back to the identity.
  auto inverse = M;
  ASSERT_TRUE(InvertWithoutPivoting4(inverse));
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      double v = 0.0;
      for (std::size_t k = 0; k < 4; ++k) v += M[i][k] * inverse[k][j];
      EXPECT_NEAR(v, i == j ? 1.0 : 0.0, 1e-9) << i << "," << j;
    }
}

}  // namespace
}  // namespace quorv::beam_distribution_3d_test
