// The lowest modes of a large frame: shift-invert Lanczos (ARPACK's
// symmetric driver, sigma = 0) on a Cholesky factor of K: the band factor
// under a node-independent band ordering of the free DOFs, or for a frame
// wide in both plan directions the supernodal sparse factor of
// model/sparse_cholesky.h, chosen by the same rule as the static solvers.
// A run that grows its mode count as the modes come (LanczosMoreModes, the
// earthquake's mass-share rule) takes a block iteration on the same factor
// instead, sixteen right-hand sides per solve, with ARPACK behind it.
// The dense solver stays for small frames, for a run that wants every mode,
// and as the fallback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <libalglib/ap.h>

#include "dynamics/sparse_symmetric.h"
#include "model/factor_choice.h"
#include "model/sparse_cholesky.h"

namespace quorv {

// From this many free DOFs on, a run that wants fewer modes than the DOFs
// with mass takes the Lanczos path. Measured with the eigenfrequency
// benchmark (3D buildings, 10 modes): below it both roads take a few
// milliseconds to a few tens (48 DOFs: 20 ms dense, 2 ms Lanczos), so the
// dense road keeps the small jobs and examples; at 216 DOFs the dense road
// takes 50-110 ms against 2-3 ms, and the gap grows with n^3 from there.
inline constexpr std::int32_t LanczosDofThreshold = 200;

// The relative residual every returned mode must meet:
// |K phi - omega^2 M phi| / ((|K| + omega^2 |M|) |phi|).
inline constexpr double LanczosResidualLimit = 1e-10;

// Which path a run takes: by the size (the program), or forced (tests and
// benchmarks). A forced Lanczos path still needs fewer modes than the DOFs
// with mass.
enum class EigenPath { BySize, Dense, Lanczos };
void SetEigenPath(EigenPath path);
EigenPath EigenPathInForce();
class ScopedEigenPath {
 public:
  explicit ScopedEigenPath(EigenPath path);
  ~ScopedEigenPath();
  ScopedEigenPath(const ScopedEigenPath&) = delete;
  ScopedEigenPath& operator=(const ScopedEigenPath&) = delete;

 private:
  EigenPath before_;
};

// The runs of each path since the program started (a Lanczos run that fell
// back to the dense solver counts as a fallback and as a dense run).
struct EigenPathTally {
  std::int64_t dense = 0;
  std::int64_t lanczos = 0;
  std::int64_t fallbacks = 0;
};
EigenPathTally EigenPathCounts();
enum class EigenRunKind { Dense, Lanczos, Fallback };
void CountEigenRun(EigenRunKind kind);

// The free DOFs whose mass diagonal is above 0.
std::int32_t DofsWithMass(const SparseSymmetric& M);

// Whether `modes` of n free DOFs go to the Lanczos path.
bool LanczosPathWanted(std::int32_t n, std::int32_t modes, std::int32_t dofsWithMass);

// The band order of the free DOFs: positions 0..n-1 by DOF row
// (Cuthill-McKee from a pseudo-peripheral DOF of each connected part, kept
// only when it narrows the band of the ascending order), and the half band
// (largest position difference of an entry).
struct BandOrder {
  std::vector<std::int32_t> Position;
  std::int64_t HalfBand = 0;
};
BandOrder OrderForBand(const SparseSymmetric& K);

// The doubles the Lanczos path allocates for `modes` modes on n DOFs under a
// half band: the band, the Lanczos basis and the work arrays.
std::int64_t LanczosWorkEntries(std::int64_t n, std::int64_t halfBand, std::int32_t modes);

// The doubles the Lanczos path allocates for `modes` modes on n DOFs beside
// a sparse factor of `factorBytes` (SparseCholesky::FactorBytes): the factor,
// the Lanczos basis and the work arrays.
std::int64_t LanczosSparseWorkEntries(std::int64_t n, std::uint64_t factorBytes,
                                      std::int32_t modes);

// Which factor of K a Lanczos run takes: by the estimates (the program), or
// forced (tests and benchmarks). A forced sparse factor still needs room in
// the memory; a forced band is taken as the band alone always was.
enum class LanczosFactor { ByEstimate, Band, Sparse };
void SetLanczosFactor(LanczosFactor factor);
LanczosFactor LanczosFactorInForce();
class ScopedLanczosFactor {
 public:
  explicit ScopedLanczosFactor(LanczosFactor factor);
  ~ScopedLanczosFactor();
  ScopedLanczosFactor(const ScopedLanczosFactor&) = delete;
  ScopedLanczosFactor& operator=(const ScopedLanczosFactor&) = delete;

 private:
  LanczosFactor before_;
};

// The factor of K for a Lanczos run, chosen before anything large is
// allocated, by the static solvers' rule (model/factor_choice.h): the band
// where its factorisation is cheap (SparseTrialBandFlops), without
// analysing the sparse factor; otherwise the sparse factor where its
// analysis says it pays (SparseFactorPays) or where the band would not fit
// the free memory, provided the sparse factor does. `frameBand`, where it is
// not empty, is the band the statics would factor for the same frame
// (engine3d's FrameBandOf3D): the rule then weighs the sparse factor against
// it, so that a frame gets the factor the statics would give it, whatever
// this road's own band order narrows; without it, against this band.
struct LanczosFactorChoice {
  // The upper triangle of K, analysed, when the sparse factor was chosen;
  // null for the band.
  std::unique_ptr<SparseCholesky> Sparse;
  // Whether the band path's work fits the free memory (LanczosWorkEntries).
  bool BandFits = false;
  // Whether the sparse factor was analysed, and the analysis succeeded
  // (none is made for a cheap band).
  bool Analysed = false;
  double BandFlops = 0.0;
  double SparseFlops = 0.0;       // 0 unless analysed
  std::uint64_t SparseBytes = 0;  // 0 unless analysed
  // What the rule weighed, for the calculation log (FactorChoiceLogLine).
  FactorEstimates Estimates;
};
struct FrameBandEstimate {
  double Entries = 0.0;
  double Flops = 0.0;
};
LanczosFactorChoice ChooseLanczosFactor(const SparseSymmetric& K, const BandOrder& order,
                                        std::int32_t modes, FrameBandEstimate frameBand = {});

// The upper triangle of K in compressed columns (column j: the entries of
// row j up to the diagonal) with its values, into `solver`; false when the
// memory was short.
bool SetUpperTriangle(const SparseSymmetric& K, SparseCholesky& solver);

// How a Lanczos solution ended.
enum class LanczosOutcome {
  Solved,
  NotPositiveDefinite,  // a pivot of K not above 0: message 4343
  Unreliable,           // a pivot within the guard, no convergence, a residual above the limit;
                        // on the sparse factor also a factor or a solve the memory refused
};

// Asked after a solution of `solved` modes (their vectors by free DOF, as
// columns, unscaled): the count to solve for instead on the same factor,
// or 0 when these are enough. A larger count that does not fit the free
// memory, or whose solution cannot be trusted, keeps the modes solved.
// Given, the modes come from the block iteration (its basis grows to the
// larger count), or from ARPACK where that iteration cannot find them.
using LanczosMoreModes =
    std::function<std::int32_t(std::int32_t solved, const alglib::real_2d_array& vectors)>;

// The lowest `modes` modes of K phi = omega^2 M phi: `dynWork` gets
// lambda = 1/omega^2 (entries 0..modes-1 ascending in omega, the rest 0;
// size `dynWorkSize`) and `vectors` the modes as columns (n x modes) by free
// DOF. Nothing is written unless Solved. The caller has checked the memory
// (LanczosWorkEntries).
// `staticLoads`, when given, holds right-hand sides by free DOF, n after n:
// once the modes are Solved they are replaced by K^-1 of themselves on the
// same factor (the static response the modes leave out needs them); a
// solve that fails empties the vector.
LanczosOutcome SolveLowestModes(const SparseSymmetric& K, const SparseSymmetric& M,
                                const BandOrder& order, std::int32_t modes,
                                std::vector<double>& dynWork, std::size_t dynWorkSize,
                                alglib::real_2d_array& vectors,
                                const LanczosMoreModes& more = {},
                                std::vector<double>* staticLoads = nullptr);
// The same on the sparse factor of K (`factor` holds K's upper triangle, as
// ChooseLanczosFactor leaves it); its numeric factor is released at the end.
// The caller has checked the memory (LanczosSparseWorkEntries).
LanczosOutcome SolveLowestModesSparse(const SparseSymmetric& K, const SparseSymmetric& M,
                                      SparseCholesky& factor, std::int32_t modes,
                                      std::vector<double>& dynWork, std::size_t dynWorkSize,
                                      alglib::real_2d_array& vectors,
                                      const LanczosMoreModes& more = {},
                                      std::vector<double>* staticLoads = nullptr);

// The BLAS threads of the band and of the sparse factor. One, always: the
// iteration carries the factor's rounding into the last printed digits of
// the small mode components (with 6 threads on the band, components below
// 1e-4 of the 20 x 20 x 10 building changed in their sixth digit), so a
// thread count that followed the free cores would print other digits under
// another load. Benchmarks set other counts to measure this.
inline constexpr int LanczosFactorThreads = 1;
void SetLanczosFactorThreads(int threads);

// What the last Lanczos solution took (benchmarks): which factor and
// iteration, the half
// band (of the band factor), the solves with the factor, the estimates and
// the seconds of the choice that came before it (0 for a solution without
// one; the sparse estimates 0 without an analysis), and the seconds of the
// factor and of the iteration with the extraction and the residual checks.
struct LanczosRunStats {
  bool SparseFactor = false;
  // Whether the modes came from the block iteration of a growing run
  // (LanczosMoreModes given) rather than from ARPACK.
  bool Blocks = false;
  std::int64_t HalfBand = 0;
  std::int64_t Solves = 0;
  double BandFlops = 0.0;
  double SparseFlops = 0.0;
  double AnalysisSeconds = 0.0;
  double FactorSeconds = 0.0;
  double IterationSeconds = 0.0;
};
LanczosRunStats LastLanczosStats();

// The relative residual of mode (omega2, phi) as above.
double ModeResidual(const SparseSymmetric& K, const SparseSymmetric& M, double omega2,
                    const double* phi);
// The same with the norms |K| and |M| (OneNorm) given, for many modes.
double ModeResidual(const SparseSymmetric& K, const SparseSymmetric& M, double normK,
                    double normM, double omega2, const double* phi);

}  // namespace quorv
