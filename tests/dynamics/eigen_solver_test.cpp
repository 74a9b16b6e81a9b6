// The ordering and scaling of the modes and the reading of a mode count.
#include "dynamics/eigen_solver.h"

#include <gtest/gtest.h>

namespace quorv::eigen_solver_test {
namespace {

TEST(EigenSolver, SortingTakesALaterEqualValueAndMovesTheColumns) {
  std::vector<double> D{0.5, 2.0, 1.0, 2.0, 9.0};
  alglib::real_2d_array Z;
  Z.setlength(2, 5);
  for (int c = 0; c < 5; ++c) {
    Z[0][c] = c;  // the column's tag
    Z[1][c] = 10.0 * c;
  }
  // Only the first four take part.
  SortEigenvalues(D, Z, 4);
  EXPECT_EQ(D, (std::vector<double>{2.0, 2.0, 1.0, 0.5, 9.0}));
  const std::vector<double> tags{Z[0][0], Z[0][1], Z[0][2], Z[0][3], Z[0][4]};
  EXPECT_EQ(tags, (std::vector<double>{3, 1, 2, 0, 4}));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Z[1][c], 10.0 * Z[0][c]);
}

TEST(EigenSolver, NormalisingDividesByTheFirstLargestComponentWithItsSign) {
  alglib::real_2d_array Z;
  Z.setlength(4, 3);
  const double columns[3][4] = {{0.5, -2.0, 2.0, 1.0}, {0.0, 0.0, 0.0, 0.0}, {1.0, 3.0, -3.0, 0.0}};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) Z[r][c] = columns[c][r];
  NormaliseEigenvectors(Z, 3);
  const double expected[3][4] = {{-0.25, 1.0, -1.0, -0.5}, {0, 0, 0, 0}, {1.0 / 3, 1.0, -1.0, 0}};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(Z[r][c], expected[c][r]) << c << ", " << r;
}

TEST(EigenSolver, ModeCountsAreReadAndCheckedAgainstTheMaximum) {
  struct Case {
    const char* text;
    std::int32_t maximum;
    std::int32_t count;
    int message;
  };
  for (const Case& c : {Case{"  10", 12, 10, 0}, Case{"  10", 9, 10, 1620}, Case{"5x", 6, 5, 0},
                        Case{"x", 6, 0, 1621}, Case{"", 6, 0, 1621}, Case{" -3", 6, 0, 1621},
                        Case{" 7 3", 7, 7, 0}, Case{"0", 0, 0, 1621}, Case{"1", 0, 1, 1620},
                        Case{"99999999999999", 5, 1'000'000'000, 1620}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadModeCount(c.text), c.count);
    EXPECT_EQ(ModeCountMessage(ReadModeCount(c.text), c.maximum), c.message);
  }
}

TEST(EigenSolver, ModesFarBelowTheLargestEigenvalueHaveNoMass) {
  const std::vector<double> D{4.0, 1e-3, 3e-12, -2e-15, 0.0};
  EXPECT_FALSE(ModeWithoutMass(D, 1));
  EXPECT_FALSE(ModeWithoutMass(D, 2));
  EXPECT_TRUE(ModeWithoutMass(D, 3));
  EXPECT_TRUE(ModeWithoutMass(D, 4));
  EXPECT_TRUE(ModeWithoutMass(D, 5));
  EXPECT_TRUE(ModeWithoutMass(D, 6));  // not computed
}

}  // namespace
}  // namespace quorv::eigen_solver_test
