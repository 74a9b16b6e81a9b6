// The shape letter of a moment line and its largest value in N mm or lb in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/moment_shape.h"

namespace quorv::moment_shape_test {
namespace {

std::vector<double> Line(int n, const std::function<double(double)>& f) {
  std::vector<double> v;
  for (int i = 0; i <= n; ++i) v.push_back(f(static_cast<double>(i) / n));
  return v;
}

double Triangle(double x) { return x <= 0.5 ? 2.0 * x : 2.0 * (1.0 - x); }

TEST(MomentShape, LettersByTheFormOfTheLine) {
  const TUnitSystem kNm{true, 1};
  struct Row {
    std::string what;
    std::vector<double> values;
    std::int32_t count;
    char letter;
    double max;
  };
  const std::vector<Row> rows{
      {"constant", Line(200, [](double) { return 7.0; }), 200, 'A', 7.0},
      {"linear 10 to -10", Line(200, [](double x) { return 10.0 - 20.0 * x; }), 200, 'A', 10.0},
      {"parabola, zero ends", Line(200, [](double x) { return 4.0 * x * (1 - x); }), 200, 'C',
       1.0},
      // Lifted so that both ends are -30 % of the peak.
      {"parabola, ends -30 %", Line(200, [](double x) { return 1.3 * 4.0 * x * (1 - x) - 0.3; }),
       200, 'B', 1.0},
      {"mid-peak triangle", Line(200, Triangle), 200, 'E', 1.0},
      {"triangle, ends -40 %", Line(200, [](double x) { return 1.4 * Triangle(x) - 0.4; }), 200,
       'D', 1.0},
      {"all zeros", Line(200, [](double) { return 0.0; }), 200, 'A', 0.0},
      {"count 0", {5.0, 9.0}, 0, 'A', 5.0},
      {"count below 0, no places", {}, -3, 'A', 0.0},
      // The middle place of 5 intervals is 2 (2.5 rounded to even): the
      // halves 0..2 and 2..5 are straight. Rounding half up (3) would see a
      // curve: "C".
      {"count 5, middle rounded to even", {0, 10, 20, 20, 20, 20}, 5, 'E', 20.0},
      // A count beyond the line reads only the places it has.
      {"count beyond the values", {1.0, 2.0, 3.0}, 10, 'A', 3.0},
  };
  for (const Row& r : rows) {
    const TMomentShape s = ClassifyDistributionShape(kNm, r.count, r.values);
    EXPECT_EQ(s.Letter, r.letter) << r.what;
    EXPECT_NEAR(s.ShapeMaxMoment, r.max, 1e-12) << r.what;
    EXPECT_NEAR(s.ShapeMaxMomentConverted, r.max * 1e6, 1e-6) << r.what;
  }
}

TEST(MomentShape, SignificantEndsAreStrictlyAboveFivePercent) {
  const TUnitSystem kNm{true, 1};
  // The parabola with its ends at exactly -5 % of the largest value: not
  // significant, so "C"; a little more makes "B".
  const auto lifted = [](double end) {
    return Line(200, [end](double x) { return (1.0 + end) * 4.0 * x * (1 - x) - end; });
  };
  EXPECT_EQ(ClassifyDistributionShape(kNm, 200, lifted(0.05)).Letter, 'C');
  EXPECT_EQ(ClassifyDistributionShape(kNm, 200, lifted(0.06)).Letter, 'B');
}

TEST(MomentShape, ConversionFactorOfEveryUnitSystem) {
  struct Row {
    TUnitSystem units;
    double factor;
  };
  const std::vector<Row> rows{{{true, 1}, 1e6},   {{true, 2}, 1e3},   {{true, 3}, 1e3},
                              {{true, 4}, 1.0},   {{false, 1}, 1.0},  {{false, 2}, 12.0},
                              {{false, 3}, 36.0}, {{false, 4}, 100.0}, {{false, 5}, 1200.0},
                              {{false, 6}, 3600.0}};
  for (const Row& r : rows) {
    const TMomentShape s = ClassifyDistributionShape(r.units, 2, {1.0, -2.5, 1.0});
    EXPECT_DOUBLE_EQ(s.ShapeMaxMomentConverted, 2.5 * r.factor)
        << (r.units.ISO_units ? "metric " : "imperial ") << int(r.units.UnitNo);
  }
}

}  // namespace
}  // namespace quorv::moment_shape_test
