// Allocation and addressing of the large result vectors: the band stiffness
// matrix, the nodal vectors and the beam end forces per base case, and the
// per-beam result store. Every allocation first compares the free memory with
// what it needs; a shortage ends the program with text 1598, because a frame
// computed with half its results would be worse than no answer.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// ---- Memory check ---------------------------------------------------------

// The free memory in bytes. The default reads MemAvailable from /proc/meminfo
// (no limit is known when it cannot be read).
using FreeMemoryQuery = std::function<std::uint64_t()>;
std::uint64_t FreeMemoryBytes();
std::uint64_t MemAvailableFromProcMeminfo();

// Replaces the free-memory query for the life of the object (tests).
class ScopedFreeMemoryQuery {
 public:
  explicit ScopedFreeMemoryQuery(FreeMemoryQuery query);
  ~ScopedFreeMemoryQuery();
  ScopedFreeMemoryQuery(const ScopedFreeMemoryQuery&) = delete;
  ScopedFreeMemoryQuery& operator=(const ScopedFreeMemoryQuery&) = delete;

 private:
  FreeMemoryQuery previous_;
};

// How HaltIfOutOfMemory ends the process, with the exit status. The default
// calls std::exit. A replacement (tests) must not return; it throws instead.
using ProcessEndHook = std::function<void(int exitStatus)>;
inline constexpr int OutOfMemoryExitStatus = 3;

class ScopedProcessEndHook {
 public:
  explicit ScopedProcessEndHook(ProcessEndHook hook);
  ~ScopedProcessEndHook();
  ScopedProcessEndHook(const ScopedProcessEndHook&) = delete;
  ScopedProcessEndHook& operator=(const ScopedProcessEndHook&) = delete;

 private:
  ProcessEndHook previous_;
};

// Ends the process with exitStatus through the end hook above: the road of
// every fatal stop of the program after its message.
[[noreturn]] void EndProcess(int exitStatus);

// True when fewer than 8 x entries bytes are free.
bool TooLittleMemoryFor(std::int64_t entries);

// When tooBig: error 1598 with OK, then the end of the process.
void HaltIfOutOfMemory(bool tooBig, UserInterface& ui);

// ---- Vectors ----------------------------------------------------------------

// Releases v, then gives it n + 1 zeroed entries. tooBig tells whether the
// memory was short; then v is left empty rather than risk an allocation that
// brings the system's out-of-memory killer before the message can show. A
// failed allocation counts as too big as well.
void AllocMatrixP(TMatrixP& v, std::int64_t n, bool& tooBig);
void FreeMatrixP(TMatrixP& v);

// A negative index is ignored on writing and reads as 0. An index at or past
// the end is a programming error: asserted in debug builds, ignored (and read
// as 0) otherwise, so that it can never write outside the vector.
inline void SetMatrixP(TMatrixP& v, std::int64_t index, double x) {
  if (static_cast<std::uint64_t>(index) < v.size()) {
    v[static_cast<std::size_t>(index)] = x;
  } else {
    assert(index < 0 && "result vector index past the end");
  }
}

inline double GetMatrixP(const TMatrixP& v, std::int64_t index) {
  if (static_cast<std::uint64_t>(index) < v.size()) return v[static_cast<std::size_t>(index)];
  assert(index < 0 && "result vector index past the end");
  return 0.0;
}

// ---- The 2D result sets -------------------------------------------------------

// Entries of the nodal vectors: (cases + 1) x (3 x nodes + 3), or with
// calculated shear walls (cases + 1) x (3 x (nodes + 1) + 2 x wall-mesh nodes
// beyond the frame's).
std::int64_t NodeResultSetSize(const Job& job);
// Entries of the end-force sets: (cases + 1) x (6 x beams + 12), plus the
// triangle results of the wall meshes when walls are calculated.
std::int64_t BeamResultSetSize(const Job& job);
// The wall-mesh part of the end-force sets.
std::int64_t WallTriangleResultCount(const Job& job);

// Allocate NodeVectors (and NodeVectorsEccentric with eccentric connections),
// resp. BeamEndForces (and BeamEndForcesEccentric); a shortage halts.
void AllocNodeResultSets(const Job& job, Results& results, UserInterface& ui);
void AllocBeamResultSets(const Job& job, Results& results, UserInterface& ui);
void FreeResultSets2D(const Job& job, Results& results);
void FreeResultSets3D(const Job& job, Results& results);

// caseIndex is the base case - 1; dof = 3 x (node - 1) + k (k 0 X, 1 Y,
// 2 rotation); beamIndex is the beam - 1; comp = 3 x end + k (end 0 node I,
// 1 node J; k 0 axial, 1 shear, 2 moment).
// The nodes of the 2D system: the frame nodes and, once the wall meshes are
// merged in, the wall-only nodes after them; each has three DOFs.
inline std::int64_t CalcNodeCount2D(const Job& job) {
  const bool walls = job.CalculateShearWalls && job.ShearWallCount > 0 && job.WallMeshMerged;
  return walls && job.WallNodeCount > job.NodeCount ? job.WallNodeCount : job.NodeCount;
}
inline std::int64_t NodeResultIndex(const Job& job, std::int64_t caseIndex, std::int64_t dof) {
  return 1 + dof + caseIndex * 3 * CalcNodeCount2D(job);
}
inline std::int64_t BeamResultIndex(const Job& job, std::int64_t caseIndex, std::int64_t beamIndex,
                                    std::int64_t comp) {
  return 1 + comp + 6 * beamIndex + caseIndex * 6 * job.BeamCount;
}

inline double GetSystemValue(const Results& r, std::int64_t i) {
  return GetMatrixP(r.SystemMatrix, i + 1);
}
inline void SetSystemValue(Results& r, std::int64_t i, double x) {
  SetMatrixP(r.SystemMatrix, i + 1, x);
}

inline double GetNodeResult(const Job& job, const Results& r, std::int64_t caseIndex,
                            std::int64_t dof) {
  return GetMatrixP(r.NodeVectors, NodeResultIndex(job, caseIndex, dof));
}
inline void SetNodeResult(const Job& job, Results& r, std::int64_t caseIndex, std::int64_t dof,
                          double x) {
  SetMatrixP(r.NodeVectors, NodeResultIndex(job, caseIndex, dof), x);
}
inline double GetNodeResultEcc(const Job& job, const Results& r, std::int64_t caseIndex,
                               std::int64_t dof) {
  return GetMatrixP(r.NodeVectorsEccentric, NodeResultIndex(job, caseIndex, dof));
}
inline void SetNodeResultEcc(const Job& job, Results& r, std::int64_t caseIndex, std::int64_t dof,
                             double x) {
  SetMatrixP(r.NodeVectorsEccentric, NodeResultIndex(job, caseIndex, dof), x);
}

inline double GetBeamResult(const Job& job, const Results& r, std::int64_t caseIndex,
                            std::int64_t beamIndex, std::int64_t comp) {
  return GetMatrixP(r.BeamEndForces, BeamResultIndex(job, caseIndex, beamIndex, comp));
}
inline void SetBeamResult(const Job& job, Results& r, std::int64_t caseIndex,
                          std::int64_t beamIndex, std::int64_t comp, double x) {
  SetMatrixP(r.BeamEndForces, BeamResultIndex(job, caseIndex, beamIndex, comp), x);
}
inline double GetBeamResultEcc(const Job& job, const Results& r, std::int64_t caseIndex,
                               std::int64_t beamIndex, std::int64_t comp) {
  return GetMatrixP(r.BeamEndForcesEccentric, BeamResultIndex(job, caseIndex, beamIndex, comp));
}
inline void SetBeamResultEcc(const Job& job, Results& r, std::int64_t caseIndex,
                             std::int64_t beamIndex, std::int64_t comp, double x) {
  SetMatrixP(r.BeamEndForcesEccentric, BeamResultIndex(job, caseIndex, beamIndex, comp), x);
}

// ---- The per-beam result store -------------------------------------------------
//
// Its layouts give every case block one spare entry: 2D Comp + Case +
// Case x 6 x beams + 6 x Beam, 3D the same with 12, Beam counted from 0.

// (cases + 1) x (beams + 1) x 6 + 1 entries, at least 2000, plus entry 0.
void AllocResultStore2D(Results& r, std::int32_t cases, std::int32_t beams, UserInterface& ui);
// 12 x beams x (cases + 1) entries, at least 1000, plus entry 0; and never
// fewer than the largest index of the 3D layout + 1, which the plain size
// misses once the cases outnumber 12 x beams + 2.
void AllocResultStore3D(Results& r, std::int32_t cases, std::int32_t beams, UserInterface& ui);

inline std::int64_t ResultStoreIndex2D(std::int32_t beamCount, std::int64_t caseIndex,
                                       std::int64_t beamIndex, std::int64_t comp) {
  return comp + caseIndex + caseIndex * 6 * beamCount + 6 * beamIndex;
}
inline std::int64_t ResultStoreIndex3D(std::int32_t beamCount, std::int64_t caseIndex,
                                       std::int64_t beamIndex, std::int64_t comp) {
  return comp + caseIndex + caseIndex * 12 * beamCount + 12 * beamIndex;
}

inline void SetResultStore2D(const Job& job, Results& r, std::int64_t caseIndex,
                             std::int64_t beamIndex, std::int64_t comp, double x) {
  SetMatrixP(r.BeamResultStore, ResultStoreIndex2D(job.BeamCount, caseIndex, beamIndex, comp), x);
}
inline double GetResultStore2D(const Job& job, const Results& r, std::int64_t caseIndex,
                               std::int64_t beamIndex, std::int64_t comp) {
  return GetMatrixP(r.BeamResultStore,
                    ResultStoreIndex2D(job.BeamCount, caseIndex, beamIndex, comp));
}
inline void SetResultStore3D(const Job& job, Results& r, std::int64_t caseIndex,
                             std::int64_t beamIndex, std::int64_t comp, double x) {
  SetMatrixP(r.BeamResultStore, ResultStoreIndex3D(job.BeamCount, caseIndex, beamIndex, comp), x);
}
inline double GetResultStore3D(const Job& job, const Results& r, std::int64_t caseIndex,
                               std::int64_t beamIndex, std::int64_t comp) {
  return GetMatrixP(r.BeamResultStore,
                    ResultStoreIndex3D(job.BeamCount, caseIndex, beamIndex, comp));
}

// Gives the per-beam result store one entry (program start).
void InitResultStore(Results& results);

// What clearing a job releases of the results: the stiffness matrix (and
// the sparse system of the 3D engine), the 3D displacements, the per-beam
// store and the work arrays of plots and diagrams. The result sets are
// freed by the calculation that made them.
void ReleaseResultsForNewJob(Results& results);

}  // namespace quorv
