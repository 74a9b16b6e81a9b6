/*
 * Sizes, allocates and releases the large result vectors, and ends the program when memory is
 * short. An allocation runs from a size function through AllocateZeroed, which asks
 * TooLittleMemoryFor and reports a shortage in a flag; HaltIfOutOfMemory then acts on that flag,
 * so it has to follow each allocation before the vector is used. The free-memory query and the
 * process-end hook are process-wide state, which the Scoped classes replace and put back.
 */
#include "model/result_vectors.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>

#include "model/localized_texts.h"

namespace quorv {

namespace {

// An empty function means the default. The object is shared by the whole process and has no lock,
// so replace it only while no other thread uses it.
FreeMemoryQuery& ActiveFreeMemoryQuery() {
  static FreeMemoryQuery query;
  return query;
}

ProcessEndHook& ActiveProcessEndHook() {
  static ProcessEndHook hook;
  return hook;
}

// Gives v count zeroed entries unless memory is short; tooBig says which.
void AllocateZeroed(std::vector<double>& v, std::int64_t count, bool& tooBig) {
  // The old values are lost even when the new size turns out not to fit.
  v.clear();
  v.shrink_to_fit();                   // the old vector's memory counts as free
  tooBig = TooLittleMemoryFor(count);  // also for a negative count
  if (tooBig) return;
  // The check is only an estimate, so the allocation can still fail. When the free memory is
  // unknown, a huge count passes the check and ends here in length_error.
  try {
    v.assign(static_cast<std::size_t>(count), 0.0);
  } catch (const std::bad_alloc&) {
    v.clear();
    tooBig = true;
  } catch (const std::length_error&) {
    v.clear();
    tooBig = true;
  }
}

void AllocStore(Results& r, std::int64_t n, UserInterface& ui) {
  bool tooBig = false;
  // n is the highest index needed, hence n + 1 entries.
  AllocateZeroed(r.BeamResultStore, n + 1, tooBig);
  HaltIfOutOfMemory(tooBig, ui);
}

}  // namespace

std::uint64_t MemAvailableFromProcMeminfo() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("MemAvailable:", 0) == 0) {
      // Skips the 13 characters of the label; a value of 2048 kB becomes 2097152 bytes.
      std::istringstream fields(line.substr(13));
      std::uint64_t kib = 0;
      if (fields >> kib) return kib * 1024;
    }
  }
  // With the largest value as answer the memory check passes, and a shortage shows only when the
  // allocation itself fails.
  return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t FreeMemoryBytes() {
  const FreeMemoryQuery& query = ActiveFreeMemoryQuery();
  return query ? query() : MemAvailableFromProcMeminfo();
}

// Scopes must end in the reverse order of their making, or an outdated query is put back.
ScopedFreeMemoryQuery::ScopedFreeMemoryQuery(FreeMemoryQuery query)
    : previous_(std::move(ActiveFreeMemoryQuery())) {
  ActiveFreeMemoryQuery() = std::move(query);
}

ScopedFreeMemoryQuery::~ScopedFreeMemoryQuery() {
  ActiveFreeMemoryQuery() = std::move(previous_);
}

ScopedProcessEndHook::ScopedProcessEndHook(ProcessEndHook hook)
    : previous_(std::move(ActiveProcessEndHook())) {
  ActiveProcessEndHook() = std::move(hook);
}

ScopedProcessEndHook::~ScopedProcessEndHook() {
  ActiveProcessEndHook() = std::move(previous_);
}

void EndProcess(int exitStatus) {
  // A hook that throws leaves here by its exception; one that returns still meets std::exit, which
  // keeps the function from returning.
  if (const ProcessEndHook& hook = ActiveProcessEndHook()) hook(exitStatus);
  std::exit(exitStatus);
}

bool TooLittleMemoryFor(std::int64_t entries) {
  if (entries < 0) return true;
  const std::uint64_t needed = static_cast<std::uint64_t>(entries);
  // Keeps 8 * needed from wrapping: 2^61 entries would come out as 0 bytes and seem to fit.
  if (needed > std::numeric_limits<std::uint64_t>::max() / 8) return true;
  // An exact fit is enough: 1000 entries pass with 8000 bytes free and fail with 7999.
  return FreeMemoryBytes() < 8 * needed;
}

void HaltIfOutOfMemory(bool tooBig, UserInterface& ui) {
  if (!tooBig) return;
  ui.Show(MessageKind::Error, 1598, Text(1598));
  if (const ProcessEndHook& hook = ActiveProcessEndHook()) hook(OutOfMemoryExitStatus);
  std::exit(OutOfMemoryExitStatus);
}

void AllocMatrixP(TMatrixP& v, std::int64_t n, bool& tooBig) {
  AllocateZeroed(v, n + 1, tooBig);
}

void FreeMatrixP(TMatrixP& v) {
  v.clear();
  v.shrink_to_fit();
}

std::int64_t WallTriangleResultCount(const Job& job) {
  std::int64_t count = 0;
  for (const TypePlotDriehoekenMesh& mesh : job.WallMeshes)
    count += static_cast<std::int64_t>(mesh.TriangleCount) * mesh.CornerCount;
  return count;
}

std::int64_t NodeResultSetSize(const Job& job) {
  const std::int64_t cases = job.BaseCaseCount + 1;
  // 2 cases and 4 nodes give 3 x (12 + 3) = 45. The node count can grow when the wall meshes are
  // merged, and NodeResultIndex uses it as its stride, so allocate after merging.
  return cases * (3 * CalcNodeCount2D(job) + 3);
}

std::int64_t BeamResultSetSize(const Job& job) {
  // 2 cases and 5 beams give 3 x (30 + 12) = 126; the wall triangles are added once, not per case.
  std::int64_t size = (job.BaseCaseCount + 1) * (6 * std::int64_t{job.BeamCount} + 12);
  if (job.CalculateShearWalls && job.ShearWallCount > 0) size += WallTriangleResultCount(job);
  return size;
}

namespace {

// One result set and, with eccentric connections, its eccentric twin.
void AllocResultSetPair(TMatrixP& plain, TMatrixP& eccentric, bool eccentricPresent,
                        std::int64_t size, UserInterface& ui) {
  bool tooBig = false;
  // AllocMatrixP adds one more, so a size of 45 gives 47 entries, indices 0 to 46.
  AllocMatrixP(plain, size + 1, tooBig);
  HaltIfOutOfMemory(tooBig, ui);
  if (eccentricPresent) {
    AllocMatrixP(eccentric, size + 1, tooBig);
    HaltIfOutOfMemory(tooBig, ui);
  }
}

}  // namespace

void AllocNodeResultSets(const Job& job, Results& results, UserInterface& ui) {
  AllocResultSetPair(results.NodeVectors, results.NodeVectorsEccentric,
                     job.EccentricConnectionsPresent, NodeResultSetSize(job), ui);
}

void AllocBeamResultSets(const Job& job, Results& results, UserInterface& ui) {
  AllocResultSetPair(results.BeamEndForces, results.BeamEndForcesEccentric,
                     job.EccentricConnectionsPresent, BeamResultSetSize(job), ui);
}

namespace {

void FreeResultSets(bool eccentricPresent, Results& results) {
  FreeMatrixP(results.BeamEndForces);
  FreeMatrixP(results.NodeVectors);
  // The flag must still be what it was at allocation, or the eccentric sets stay in memory. 2D and
  // 3D each pass their own flag.
  if (eccentricPresent) {
    FreeMatrixP(results.BeamEndForcesEccentric);
    FreeMatrixP(results.NodeVectorsEccentric);
  }
}

}  // namespace

void FreeResultSets2D(const Job& job, Results& results) {
  FreeResultSets(job.EccentricConnectionsPresent, results);
}

void FreeResultSets3D(const Job& job, Results& results) {
  FreeResultSets(job.EccentricConnections3D, results);
}

void AllocResultStore2D(Results& r, std::int32_t cases, std::int32_t beams, UserInterface& ui) {
  // Widened to 64 bits before multiplying, so large frames do not overflow. 10 cases and 50 beams
  // give 11 x 51 x 6 + 1 = 3367.
  const std::int64_t n =
      std::max<std::int64_t>((std::int64_t{cases} + 1) * (std::int64_t{beams} + 1) * 6 + 1, 2000);
  AllocStore(r, n, ui);
}

void AllocResultStore3D(Results& r, std::int32_t cases, std::int32_t beams, UserInterface& ui) {
  std::int64_t n =
      std::max<std::int64_t>(12 * std::int64_t{beams} * (std::int64_t{cases} + 1), 1000);
  // With 1 beam and 100 cases the plain size is 1212, but the last index is 11 + 99 + 1188 = 1298.
  // Without cases or beams there is no last index to take.
  if (cases > 0 && beams > 0) n = std::max(n, ResultStoreIndex3D(beams, cases - 1, beams - 1, 11));
  AllocStore(r, n, ui);
}

void InitResultStore(Results& results) {
  results.BeamResultStore.assign(1, 0.0);
}

void ReleaseResultsForNewJob(Results& results) {
  FreeMatrixP(results.SystemMatrix);
  FreeMatrixP(results.NodeDisplacements3D);
  // The sparse matrix and the analysis kept for the next run of the frame.
  results.Engine3D.Sparse3D.reset();
  results.Engine3D.SparsePath3D = false;
  // clear alone would keep the capacity; shrink_to_fit asks for the memory back.
  auto release = [](auto& v) {
    v.clear();
    v.shrink_to_fit();
  };
  release(results.BeamResultStore);
  release(results.SelfWeightLoads2D);
  // Reset together with the store, so that no fill state of the old job outlives its entries.
  results.BeamStoreFill2D = TBeamStoreFill2D{};
  release(results.DistributionVy);
  release(results.DistributionVz);
  release(results.DistributionMy);
  release(results.DistributionMz);
  release(results.DiagramValues);
  release(results.EnvelopeValues);
  release(results.ModeShapes);
  release(results.DynWork);
  release(results.SupportReactionsPlot);
}

}  // namespace quorv
