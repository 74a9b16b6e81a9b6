// The check every static solution of the engines passes, whichever factor
// solved it: the relative residual |f - K u| / (|K| |u| + |f|) (infinity
// norms) of each case, with K and f as the factorisation received them
// (supports and springs in). Where a case is above the limit, every case is
// refined once with the factor (u += K^-1 (f - K u)) and measured again; a
// solution still above it is refused by its road.
#pragma once

#include <cstdint>
#include <vector>

#include "model/function_ref.h"

namespace quorv {

// A solution is accepted when |K u - f| is below this share of
// |K| |u| + |f|: a few hundred round-offs of the largest terms, far below
// what any printed digit shows, far above what a sound factor leaves.
inline constexpr double SolveResidualLimit = 1e-10;

// y = K x of the system's n equations.
using SystemProduct = FunctionRef<void(const double* x, double* y)>;
// K^-1 b in place by the factor, for `count` vectors `stride` entries apart.
using FactorSolution = FunctionRef<void(double* b, std::int64_t count, std::int64_t stride)>;
// The n entries of case c's right-hand side, of its solution.
using CaseRightHandSide = FunctionRef<const double*(std::int64_t c)>;
using CaseSolution = FunctionRef<double*(std::int64_t c)>;

// Checks the solutions of cases 0 .. count - 1 and refines them as above;
// each case's relative residual as it finally stands goes to the run
// statistics (LastSolveResiduals). True when every case is below the limit
// (not a number counts as above it).
bool CheckSolutions(std::int64_t n, double normK, SystemProduct multiply, FactorSolution solve,
                    CaseRightHandSide rhs, CaseSolution solution, std::int64_t count);

// The run statistics of the last static solution: the relative residual of
// each case it solved, in order; not a number for `count` cases whose
// solution could not be checked (RecordUncheckedSolution: the copy of the
// system did not fit in the memory).
std::vector<double> LastSolveResiduals();
void RecordUncheckedSolution(std::int64_t count);
// The largest of `residuals`, 0 for none (not a number gives infinity).
double WorstResidual(const std::vector<double>& residuals);

// The system a band road keeps for its check, taken after its supports and
// springs and before the factorisation: the band (n rows of bw entries) and
// the right-hand sides of `count` cases. Kept is false, and nothing held,
// when the copy does not fit in the free memory.
struct KeptBandSystem {
  bool Kept = false;
  std::int64_t n = 0, bw = 0, count = 0;
  double NormK = 0.0;  // |K|, infinity norm
  std::vector<double> Band;
  std::vector<double> RightHandSides;  // case c at c n

  void Keep(const double* band, std::int64_t rows, std::int64_t width, CaseRightHandSide rhs,
            std::int64_t cases);
  // Puts the band and the right-hand sides back, for the reference path.
  void Restore(double* band, CaseSolution rhs) const;
  const double* RightHandSide(std::int64_t c) const { return RightHandSides.data() + c * n; }
  // CheckSolutions against the kept system, with its Cholesky factor R
  // (K = R^T R, the band's layout) now in `factor` for the refinement; a
  // system that could not be kept passes unchecked.
  bool Check(const double* factor, CaseSolution solution) const;
};

// Tests: while one is in force, factor and system of every static solution
// disagree (the band factor's diagonal, the sparse matrix's diagonal scaled
// by 1 + error once the factor is formed), so that the check meets
// solutions it must refuse.
class ScopedSpoiltFactor {
 public:
  explicit ScopedSpoiltFactor(double error);
  ~ScopedSpoiltFactor();
  ScopedSpoiltFactor(const ScopedSpoiltFactor&) = delete;
  ScopedSpoiltFactor& operator=(const ScopedSpoiltFactor&) = delete;

 private:
  double before_;
};
// Scales entries (i, i) of n equations by 1 + FactorSpoilage() while one is
// in force.
void SpoilDiagonalForTests(FunctionRef<double&(std::int64_t i)> diagonal, std::int64_t n);
// The same on a band of rows with bw entries.
void SpoilBandForTests(double* band, std::int64_t n, std::int64_t bw);

}  // namespace quorv
