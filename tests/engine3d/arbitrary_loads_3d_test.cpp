// Arbitrary (polyline) loads on a 3D beam. The 100-strip sum is compared
// with closed forms that include the strip rule's own error where it has
// one, so the expected values are sharp.
#include "engine3d/arbitrary_loads_3d.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "beam_load_fixture_3d.h"
#include "model/localized_texts.h"

namespace quorv::arbitrary_loads_3d_test {
namespace {

constexpr double kTol = 1e-12;

WilStaafBelTypN3D Record(std::initializer_list<std::pair<double, double>> points, double e = 0.0,
                         bool global = false) {
  WilStaafBelTypN3D r;
  std::size_t i = 0;
  for (const auto& [x, q] : points) {
    r.Points[i++] = x;
    r.Points[i++] = q;
  }
  r.Global = global;
  r.ShearCentreDistance = e;
  return r;
}

void LoadArbitrary(LoadedBeam3D& beam, int direction, const WilStaafBelTypN3D& record) {
  Job& job = beam.job();
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D[0].Directions[static_cast<std::size_t>(direction)][0] = record;
  AddArbitraryLoads3D(job, beam.run.results, beam.run.ui);
}

TEST(ArbitraryLoads3D, UniformSegmentGivesTheFixedEndLoadsOfTheStripRule) {
  // The strips are point loads of h q at their centres; summing the fixed-end
  // moment P a b^2 / L^2 of a cubic in a by the midpoint rule gives q L^2 /
  // 12 + q h^2 / 24 exactly, and the shears q L / 2.
  constexpr double q = 3.0, L = 4.0, h = L / 100;
  const double M = q * L * L / 12 + q * h * h / 24;
  for (int direction : {1, 2}) {
    SCOPED_TRACE(direction == 1 ? "along y" : "along z");
    LoadedBeam3D beam(L);
    LoadArbitrary(beam, direction, Record({{0.0, q}, {L, q}}));
    std::array<double, 12> expected{};
    if (direction == 1) {
      expected[VyI] = expected[VyJ] = q * L / 2, expected[MzI] = M, expected[MzJ] = -M;
    } else {
      expected[VzI] = expected[VzJ] = q * L / 2, expected[MyI] = -M, expected[MyJ] = M;
    }
    const std::array<double, 12> got = beam.All();
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(got[k], expected[k], kTol) << "component " << k;
    EXPECT_EQ(beam.run.ui.log, std::vector<std::string>{Text(3556)});
  }
}

TEST(ArbitraryLoads3D, SegmentsThatAddNothingAndTheNinthSegmentLimit) {
  {
    SCOPED_TRACE("(0,5) (2,5) (1,5): the backward segment adds nothing");
    // Both ends released about z: the lever rule, exact for a uniform load
    // on [0, 2] of a beam of 4: V_I = 5 (2 - 4/8) = 7.5, V_J = 2.5.
    LoadedBeam3D beam(4.0, '3', '3');
    LoadArbitrary(beam, 1, Record({{0.0, 5.0}, {2.0, 5.0}, {1.0, 5.0}}));
    EXPECT_NEAR(beam.F(VyI), 7.5, kTol);
    EXPECT_NEAR(beam.F(VyJ), 2.5, kTol);
    EXPECT_NEAR(beam.F(MzI), 0.0, kTol);
    EXPECT_NEAR(beam.F(MzJ), 0.0, kTol);
  }
  {
    SCOPED_TRACE("every load value 0: nothing, though positions are set");
    LoadedBeam3D beam(4.0);
    LoadArbitrary(beam, 1, Record({{0.0, 0.0}, {2.0, 0.0}, {4.0, 0.0}}));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(beam.F(k), 0.0) << "component " << k;
    for (double v : beam.run.results.NodeVectors) EXPECT_EQ(v, 0.0);
  }
  {
    SCOPED_TRACE("ten points and a spare entry: nine segments, nothing read beyond");
    // q = 2 on [0, 9] of a beam of 12; a tenth segment would run from 9 to
    // the spare entry's 12 and add load. Lever rule: V_I = 2 (9 - 81/24).
    WilStaafBelTypN3D r;
    for (int k = 0; k < 10; ++k) {
      r.Points[static_cast<std::size_t>(2 * k)] = k;
      r.Points[static_cast<std::size_t>(2 * k + 1)] = 2.0;
    }
    r.Points[20] = 12.0;
    EXPECT_EQ(ArbitraryLoadSegments3D(r), 9);
    LoadedBeam3D beam(12.0, '3', '3');
    LoadArbitrary(beam, 1, r);
    EXPECT_NEAR(beam.F(VyI), 11.25, kTol);
    EXPECT_NEAR(beam.F(VyJ), 6.75, kTol);
  }
}

TEST(ArbitraryLoads3D, GlobalLoadOnAColumnIsAxial) {
  // A triangle 0 -> p along global Z on a column along Z: only N. The lever
  // share of I over the strips is p L / 6 + p h^2 / (12 L) (midpoint rule on
  // a quadratic), the rest goes to J.
  constexpr double p = 6.0, L = 4.0, h = L / 100;
  LoadedBeam3D column(L, 'V', 'V', 2);
  LoadArbitrary(column, 2, Record({{0.0, 0.0}, {L, p}}, 0.0, true));
  const double nI = p * L / 6 + p * h * h / (12 * L);
  const std::array<double, 12> got = column.All();
  for (int k = 0; k < 12; ++k) {
    const double want = k == 2 ? nI : k == 8 ? p * L / 2 - nI : 0.0;
    EXPECT_NEAR(got[k], want, 1e-9) << "component " << k;
  }
}

TEST(ArbitraryLoads3D, TorqueOfARecord) {
  // q = 3 on the whole beam of 4 at e = 0.5: e q L = 6, shared by the lever
  // rule (exact for a uniform load), or wholly to the end that holds torsion.
  constexpr double q = 3.0, L = 4.0, e = 0.5;
  struct Row {
    const char* what;
    char codeI, codeJ;
    int direction;
    std::vector<std::pair<double, double>> points;
    double TI, TJ;
  };
  const std::vector<Row> rows = {
      {"lever rule", 'V', 'V', 1, {{0, q}, {L, q}}, 3.0, 3.0},
      {"torsion released at I", '1', 'V', 1, {{0, q}, {L, q}}, 0.0, 6.0},
      {"released at I, two segments", '1', 'V', 1, {{0, q}, {1, q}, {L, q}}, 0.0, 6.0},
      {"torsion released at J", 'V', '4', 2, {{0, q}, {L, q}}, 6.0, 0.0},
      {"torsion released at both", '1', '1', 1, {{0, q}, {L, q}}, 0.0, 0.0},
      {"local X: lever rule also when released at I", '1', 'V', 0, {{0, q}, {L, q}}, 3.0, 3.0},
      {"local X: no torque when released at both", '1', '1', 0, {{0, q}, {L, q}}, 0.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LoadedBeam3D beam(L, row.codeI, row.codeJ);
    WilStaafBelTypN3D r;
    std::size_t i = 0;
    for (const auto& [x, v] : row.points) r.Points[i++] = x, r.Points[i++] = v;
    r.ShearCentreDistance = e;
    LoadArbitrary(beam, row.direction, r);
    EXPECT_NEAR(beam.F(TI), row.TI, kTol);
    EXPECT_NEAR(beam.F(TJ), row.TJ, kTol);
  }
}

}  // namespace
}  // namespace quorv::arbitrary_loads_3d_test
