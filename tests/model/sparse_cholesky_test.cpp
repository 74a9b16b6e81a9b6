// The sparse Cholesky factor: solutions of matrices with known answers, the
// outcomes the solvers act on (not positive definite, a pivot within the
// guard), and the analysis kept across factorisations of one pattern.
#include "model/sparse_cholesky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quorv::sparse_cholesky_test {
namespace {

// The upper triangle of tridiag(-1, d, -1) of order n.
SparseUpperPattern Tridiagonal(std::int64_t n) {
  SparseUpperPattern p;
  p.n = n;
  p.ColumnStart = {0};
  for (std::int64_t j = 0; j < n; ++j) {
    if (j > 0) p.Rows.push_back(j - 1);
    p.Rows.push_back(j);
    p.ColumnStart.push_back(static_cast<std::int64_t>(p.Rows.size()));
  }
  return p;
}

void FillTridiagonal(SparseCholesky& s, double diagonal) {
  const SparseUpperPattern& p = s.Pattern();
  for (std::int64_t j = 0; j < p.n; ++j)
    for (std::int64_t e = p.ColumnStart[j]; e < p.ColumnStart[j + 1]; ++e)
      s.Values()[e] = p.Rows[e] == j ? diagonal : -1.0;
}

// A 2 x 2 matrix [a b; b c].
void Two(SparseCholesky& s, double a, double b, double c) {
  SparseUpperPattern p;
  p.n = 2;
  p.ColumnStart = {0, 1, 3};
  p.Rows = {0, 0, 1};
  ASSERT_TRUE(s.SetPattern(p));
  s.Values()[0] = a;
  s.Values()[1] = b;
  s.Values()[2] = c;
}

TEST(SparseCholesky, SolvesSeveralRightHandSidesWithEitherOrdering) {
  for (SparseOrdering ordering : {SparseOrdering::Metis, SparseOrdering::Amd}) {
    SparseCholesky s;
    const std::int64_t n = 200;
    ASSERT_TRUE(s.SetPattern(Tridiagonal(n)));
    FillTridiagonal(s, 2.0);
    ASSERT_TRUE(s.Analyse(ordering));
    // The factor of the 1D Laplacian has no fill: n diagonals and n - 1
    // below them, n - 1 + n^2 ... operations of a few per column.
    EXPECT_GE(s.FactorEntries(), 2.0 * n - 1);
    ASSERT_EQ(s.Factorise(1e-9, 1), SparseFactorOutcome::Accepted);
    // x_i = i + 1 and x_i = (i + 1)^2, one system of 3 n entries apart.
    const std::int64_t stride = n + 7;
    std::vector<double> b(static_cast<std::size_t>(2 * stride)), expected(b.size());
    for (std::int64_t i = 0; i < n; ++i) {
      expected[i] = static_cast<double>(i + 1);
      expected[stride + i] = static_cast<double>((i + 1) * (i + 1));
    }
    s.Multiply(expected.data(), b.data());
    s.Multiply(expected.data() + stride, b.data() + stride);
    // The tridiagonal of x_i = i + 1: 0 inside, 1 at the first row, n + 1 at the last.
    EXPECT_EQ(b[0], 0.0);
    EXPECT_EQ(b[n / 2], 0.0);
    EXPECT_EQ(b[n - 1], n + 1.0);
    s.Solve(b.data(), 2, stride);
    for (std::int64_t i = 0; i < n; ++i) {
      EXPECT_NEAR(b[i], expected[i], 1e-9 * n);
      EXPECT_NEAR(b[stride + i], expected[stride + i], 1e-9 * n * n);
    }
    EXPECT_EQ(s.InfinityNorm(), 4.0);
  }
}

TEST(SparseCholesky, TellsAMatrixThatIsNotPositiveDefiniteFromAPivotWithinTheGuard) {
  struct Row {
    const char* name;
    double a, b, c;
    SparseFactorOutcome outcome;
    double pivot;  // L_22^2 / c
  };
  const Row rows[] = {
      {"sound", 4.0, 2.0, 5.0, SparseFactorOutcome::Accepted, 4.0 / 5.0},
      {"negative diagonal", -1.0, 0.0, 1.0, SparseFactorOutcome::NotPositive, 0.0},
      {"singular", 1.0, 1.0, 1.0, SparseFactorOutcome::NotPositive, 0.0},
      {"a pivot of 1e-10 of its diagonal", 1.0, 1.0, 1.0 + 1e-10, SparseFactorOutcome::WithinGuard,
       1e-10},
  };
  for (const Row& r : rows) {
    SparseCholesky s;
    Two(s, r.a, r.b, r.c);
    EXPECT_EQ(s.Factorise(1e-9, 1), r.outcome) << r.name;
    EXPECT_NEAR(s.SmallestRelativePivot(), r.pivot, 1e-3 * r.pivot) << r.name;
    EXPECT_EQ(s.Factorised(), r.outcome != SparseFactorOutcome::NotPositive) << r.name;
  }
}

TEST(SparseCholesky, OneAnalysisServesEveryFactorOfItsPattern) {
  SparseCholesky s;
  ASSERT_TRUE(s.SetPattern(Tridiagonal(50)));
  FillTridiagonal(s, 2.0);
  ASSERT_EQ(s.Factorise(1e-9, 1), SparseFactorOutcome::Accepted);
  const std::int64_t factors = SparseFactorCount();
  s.ReleaseFactor();
  EXPECT_FALSE(s.Factorised());
  EXPECT_TRUE(s.Analysed());
  // Without a factor a solve says so and leaves the right-hand side.
  std::vector<double> unsolved(50, 1.0);
  EXPECT_FALSE(s.Solve(unsolved.data(), 1, 50));
  EXPECT_EQ(unsolved, std::vector<double>(50, 1.0));
  // The same pattern with other values keeps the analysis.
  ASSERT_TRUE(s.SetPattern(Tridiagonal(50)));
  EXPECT_TRUE(s.Analysed());
  FillTridiagonal(s, 3.0);
  ASSERT_EQ(s.Factorise(1e-9, 1), SparseFactorOutcome::Accepted);
  EXPECT_EQ(SparseFactorCount(), factors + 1);
  std::vector<double> b(50, 1.0), x(50);
  EXPECT_TRUE(s.Solve(b.data(), 1, 50));
  s.Multiply(b.data(), x.data());
  for (double v : x) EXPECT_NEAR(v, 1.0, 1e-13);
  // Another pattern drops it.
  ASSERT_TRUE(s.SetPattern(Tridiagonal(51)));
  EXPECT_FALSE(s.Analysed());
}

TEST(SparseCholesky, ABlasThreadOnEveryFreeCoreForALargeFactor) {
  struct Row {
    double flops;
    int freeCores;
    int blas;
  };
  const Row rows[] = {
      {1e7, 8, 1},                                              // a small factor: one BLAS thread
      {1e11, 8, 8},                                             // every free core
      {1e11, 16, 8},                                            // no more than eight
      {5e8, 6, 6},   {1e11, 2, 2}, {1e11, 1, 1}, {1e11, 0, 1},  // a busy machine still gets one
  };
  for (const Row& r : rows)
    EXPECT_EQ(SparseSolverThreads(r.flops, r.freeCores), r.blas)
        << r.flops << " on " << r.freeCores;
}

}  // namespace
}  // namespace quorv::sparse_cholesky_test
