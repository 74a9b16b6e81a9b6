// The lowest modes of a large frame: shift-invert Lanczos (ARPACK's
// symmetric driver, sigma = 0) on the band Cholesky factor of K, under a
// node-independent band ordering of the free DOFs. The dense solver stays
// for small frames, for a run that wants every mode, and as the fallback.
#pragma once

#include <cstdint>
#include <vector>

#include <libalglib/ap.h>

#include "dynamics/sparse_symmetric.h"

namespace quorv {

// From this many free DOFs on, a run that wants fewer modes than the DOFs
// with mass takes the Lanczos path. Measured with the eigenfrequency
// benchmarks: on 3D buildings the two paths cost the same near 300 free
// DOFs (about 0.05 s each); from 600 on the Lanczos path is clearly faster.
inline constexpr std::int32_t LanczosDofThreshold = 600;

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

// How a Lanczos solution ended.
enum class LanczosOutcome {
  Solved,
  NotPositiveDefinite,  // a pivot of K not above 0: message 4343
  Unreliable,           // a pivot within the guard, no convergence, a residual above the limit
};

// The lowest `modes` modes of K phi = omega^2 M phi: `dynWork` gets
// lambda = 1/omega^2 (entries 0..modes-1 ascending in omega, the rest 0;
// size `dynWorkSize`) and `vectors` the modes as columns (n x modes) by free
// DOF. Nothing is written unless Solved. The caller has checked the memory
// (LanczosWorkEntries).
LanczosOutcome SolveLowestModes(const SparseSymmetric& K, const SparseSymmetric& M,
                                const BandOrder& order, std::int32_t modes,
                                std::vector<double>& dynWork, std::size_t dynWorkSize,
                                alglib::real_2d_array& vectors);

// The relative residual of mode (omega2, phi) as above.
double ModeResidual(const SparseSymmetric& K, const SparseSymmetric& M, double omega2,
                    const double* phi);

}  // namespace quorv
