// The sparse path of the solvers of wide frames: a supernodal Cholesky
// factor with a fill-reducing ordering (CHOLMOD of SuiteSparse), beside the
// band factor of model/band_cholesky.h.
//
// A band solver's work grows with the rows times the band squared; a frame
// that is wide in both plan directions has the whole floor in its band. A
// sparse factor orders the freedoms so that little fills in and works on
// dense blocks of columns (supernodes) with the BLAS, so that such a frame
// needs a fraction of the band's operations and memory.
//
// The matrix is held as the upper triangle in compressed columns, rows
// ascending in each column. Its pattern is fixed when it is set, so that one
// symbolic analysis (the ordering and the factor's structure) serves every
// factorisation of matrices of that pattern; values are written in place.
// Nothing here prints.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quorv {

struct SparseUpperPattern {
  std::int64_t n = 0;
  // n + 1 offsets into Rows; column j holds Rows[ColumnStart[j] ..
  // ColumnStart[j + 1]), ascending, every row at most j.
  std::vector<std::int64_t> ColumnStart{0};
  std::vector<std::int64_t> Rows;
  bool operator==(const SparseUpperPattern&) const = default;
};

// The fill-reducing ordering of the analysis. On the 20 x 20 x 10 building
// METIS's nested dissection left a third fewer operations than AMD (8.4e9
// against 1.3e10) for 0.03 s more of analysis; for the frames that take
// the sparse path the operations weigh more.
enum class SparseOrdering { Metis, Amd };

enum class SparseFactorOutcome {
  Accepted,     // every pivot positive and above the guard
  NotPositive,  // a pivot not above 0 (CHOLMOD's not-positive-definite status)
  WithinGuard,  // a pivot within the guard of its diagonal
  OutOfMemory,  // CHOLMOD could not allocate the factor or its workspace
};

class SparseCholesky {
 public:
  SparseCholesky();
  ~SparseCholesky();
  SparseCholesky(const SparseCholesky&) = delete;
  SparseCholesky& operator=(const SparseCholesky&) = delete;

  // Takes a pattern, with every value 0. An analysis of the same pattern is
  // kept; of another, dropped. False when the values could not be allocated.
  bool SetPattern(SparseUpperPattern pattern);
  const SparseUpperPattern& Pattern() const;
  std::int64_t Size() const;
  // The values, in the order of the pattern's rows.
  double* Values();
  const double* Values() const;
  void ZeroValues();

  // The symbolic analysis; false when CHOLMOD ran out of memory or failed
  // (OutOfMemory tells which). Kept until the pattern changes. With
  // `block` above 1 (a divisor of the size), the matrix is taken as blocks
  // of block x block entries (a frame's node freedoms) and ordered by the
  // graph of its blocks.
  bool Analyse(SparseOrdering ordering = SparseOrdering::Metis, std::int64_t block = 1);
  bool Analysed() const;
  bool AnalysisRanOutOfMemory() const;
  // From the analysis: the doubles of the factor, the operations of its
  // factorisation (CHOLMOD's count), and the bytes the factorisation will
  // allocate (the factor and its largest update matrix).
  double FactorEntries() const;
  double FactorFlops() const;
  std::uint64_t FactorBytes() const;

  // The numeric factor of the values, with `threads` BLAS threads (0: the
  // rule of SparseSolverThreads). A pivot L_kk^2 at most `guard` times the
  // diagonal of its row before factorisation is WithinGuard.
  SparseFactorOutcome Factorise(double guard, int threads = 0);
  // The smallest L_kk^2 / |A_kk| of the last factor that was accepted or
  // within the guard (the pivots of Gauss elimination against their
  // diagonals); 0 when the last factorisation failed as NotPositive.
  double SmallestRelativePivot() const;
  bool Factorised() const;

  // Solves A x = b in place for `count` right-hand sides `stride` apart.
  // False, b left as it was, without a factor or when CHOLMOD could not
  // allocate its solution.
  bool Solve(double* b, std::int64_t count, std::int64_t stride);
  // y = A x of the symmetric matrix (both triangles).
  void Multiply(const double* x, double* y) const;
  // The largest row sum of absolute values of the symmetric matrix.
  double InfinityNorm() const;

  // Frees the numeric factor; the analysis stays for the next factorisation.
  void ReleaseFactor();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The choice between a band and a sparse factor of one matrix, for every
// solver that has both. Below this many operations of the band factor the
// band is taken without analysing the sparse factor: the analysis (the
// ordering of the freedoms) would cost about what the band's factorisation
// does.
inline constexpr double SparseTrialBandFlops = 2e9;
// With both open, the sparse factor is taken when its factorisation needs
// at most this share of the band's operations: its small dense blocks run
// at a lower rate than the band's long columns.
inline constexpr double SparseFlopShare = 0.25;
inline bool SparseFactorPays(double bandFlops, double sparseFlops) {
  return sparseFlops <= SparseFlopShare * bandFlops;
}

// The BLAS threads of a sparse factorisation, set by measurement on the 3D
// buildings on 8 cores, with the factor on large pages (model/large_pages.h):
// - a BLAS thread on every free core: 8 threads factorised the 10 x 10 x 10
//   building (5.8e8 operations) in 0.055 s against 0.08 s on one, the
//   20 x 20 x 10 (9.6e9) in 0.22 s against 0.38 s, the 50 x 50 x 10
//   (2.3e11) in 3.3 s against 9.4 s;
// - CHOLMOD's own loops over a supernode (clearing and assembling its
//   update blocks) stay on one thread: its team of four threads beside four
//   BLAS threads was no faster (0.24-0.36 s and 3.2-3.4 s), and beside
//   eight the largest building took 28-33 s, both kinds of thread spinning
//   while the other works.
// At most MaxSparseBlasThreads; below ThreadedSparseFlops one thread.
// The printed digits do not depend on the count: the report of the
// 20 x 20 x 10 building was the same bytes with 1, 4 and 8 BLAS threads.
inline constexpr int MaxSparseBlasThreads = 8;
inline constexpr double ThreadedSparseFlops = 2e8;
// For `flops` operations on `freeCores` cores not busy with other programs.
int SparseSolverThreads(double flops, int freeCores);

// How many sparse factorisations were made since the program started
// (tests see which path a solution took).
std::int64_t SparseFactorCount();

}  // namespace quorv
