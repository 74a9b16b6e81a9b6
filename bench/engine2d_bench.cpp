// Times the stages of the 2D engine on large generated frames: the node
// order, the assembly of every beam into the band, the factorisation, and
// the substitution of 1 and of 10 base cases. The counters give the band
// widths before and after renumbering, HB, the band's size and the peak
// resident memory, so that growth beyond O(n HB^2) shows.
//
// The factorisation and the substitution time the fast path (LAPACK) and
// the reference elimination in one run: the counters *_ref_s, the ratio
// reference/fast, the GFLOP/s of both factorisations (n kd^2 flops) and the
// largest difference of the two solutions relative to the largest
// displacement. The geometric iteration runs once more on the reference
// path for its ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "engine2d/solution_iteration_2d.h"
#include "model/band_cholesky.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::engine2d_bench {
namespace {

constexpr int Cases = 10;

// A frame with its order, result sets and an assembled, loaded band, built
// once per frame and shared by the benchmarks.
struct Prepared {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::int32_t maxDiffBefore = 0;
  TMatrixP assembled;
  TMatrixP loads;

  explicit Prepared(Job j, bool renumber) : job(std::move(j)) {
    job.BaseCaseCount = Cases;
    SetCaseArrayLengths(job);
    state.LogToProgressWindow = false;
    TEngineState2D& e = state.results.Engine2D;
    e.Renumbering.OptimiseNumbering = renumber;
    CountSupportDofs2D(job);
    TNodeOrder identity;
    SetIdentityNodeOrder(job, identity);
    maxDiffBefore = MaxPositionDifference2D(job, identity);
    OptimiseBandwidth(job, e.Renumbering, false, ui);
    AllocNodeResultSets(job, state.results, ui);
    // A horizontal load at every node position in every case.
    for (int c = 0; c < Cases; ++c)
      for (std::int32_t p = 1; p <= job.NodeCount; ++p)
        SetNodeResult(job, state.results, c, 3 * (p - 1), 1.0 + c);
    loads = state.results.NodeVectors;
    AllocDisplacements2D(job, state.results);
    AllocStiffnessMatrix2D(job, state, ui);
    PrepareBeamPass2D(job, state.results);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness2D(job, state, ui, b, 0);
    ApplySupportsAndSprings2D(job, state);
    assembled = state.results.SystemMatrix;
  }

  // The band of every beam, for the fast path's fall-back.
  bool AssembleAgain() {
    PrepareBeamPass2D(job, state.results);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness2D(job, state, ui, b, 0);
    return true;
  }

  std::int64_t Dofs() const { return 3 * std::int64_t{job.NodeCount}; }
  std::int64_t HalfBand() const {
    return std::min<std::int64_t>(3 * (state.results.Engine2D.MaxDiff + 1), Dofs()) - 1;
  }

  void Counters(benchmark::State& s) const {
    const TEngineState2D& e = state.results.Engine2D;
    s.counters["maxdiff_before"] = maxDiffBefore;
    s.counters["maxdiff_after"] = e.MaxDiff;
    s.counters["HB"] = 3 * (e.MaxDiff + 1);
    s.counters["StiffnessMatrixSize"] = static_cast<double>(e.StiffnessMatrixSize);
    s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
  }
};

Job MakeFrame(const std::string& name) {
  if (name == "grid") return PortalGrid2D(100, 50);
  if (name == "shuffled") {
    Job job = PortalGrid2D(100, 50);
    ShuffleNodeNumbers2D(job, 12345);
    return job;
  }
  return ContinuousBeam2D(20000);
}

Prepared& Frame(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Prepared>> frames;
  auto& f = frames[name];
  if (!f) f = std::make_unique<Prepared>(MakeFrame(name), true);
  return *f;
}

void NodeOrder(benchmark::State& s, const std::string& name) {
  Prepared& f = Frame(name);
  RenumberingData data;
  for (auto _ : s) {
    OptimiseBandwidth(f.job, data, false, f.ui);
    benchmark::DoNotOptimize(data.Order.NodePosition.data());
  }
  f.Counters(s);
}

void Assembly(benchmark::State& s, const std::string& name) {
  Prepared& f = Frame(name);
  for (auto _ : s) {
    s.PauseTiming();
    std::fill(f.state.results.SystemMatrix.begin(), f.state.results.SystemMatrix.end(), 0.0);
    s.ResumeTiming();
    PrepareBeamPass2D(f.job, f.state.results);
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b)
      AssembleBeamStiffness2D(f.job, f.state, f.ui, b, 0);
  }
  s.counters["beams"] = f.job.BeamCount;
  f.Counters(s);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The factorisation of the assembled band by the fast path (or, with
// `reference`, the elimination), in seconds.
double TimedFactorisation(Prepared& f, benchmark::State& s, bool reference) {
  ScopedReferenceBandSolver path(reference);
  f.state.results.SystemMatrix = f.assembled;
  const auto start = std::chrono::steady_clock::now();
  if (!FactoriseSystem2D(f.job, f.state, f.ui, [&f] { return f.AssembleAgain(); }))
    s.SkipWithError("singular");
  return Seconds(start);
}

void Factorisation(benchmark::State& s, const std::string& name) {
  Prepared& f = Frame(name);
  double fast = 0.0, reference = 0.0;
  for (auto _ : s) {
    fast = TimedFactorisation(f, s, false);
    reference = TimedFactorisation(f, s, true);
    s.SetIterationTime(fast);
  }
  const double flops = BandCholeskyFlops(f.Dofs(), f.HalfBand());
  s.counters["factor_s"] = fast;
  s.counters["factor_ref_s"] = reference;
  s.counters["factor_ratio"] = reference / fast;
  s.counters["GFLOPs_fast"] = flops / fast / 1e9;
  s.counters["GFLOPs_ref"] = flops / reference / 1e9;
  s.counters["threads"] = BandSolverThreads(f.Dofs(), f.HalfBand() + 1);
  f.Counters(s);
}

// The substitution of `cases` base cases by the fast kernels (or the
// reference's) on the factor of the same path, in seconds; the
// displacements are left in the frame.
double TimedSubstitution(Prepared& f, benchmark::State& s, int cases, bool reference) {
  ScopedReferenceBandSolver path(reference);
  f.state.results.SystemMatrix = f.assembled;
  if (!FactoriseSystem2D(f.job, f.state, f.ui, [&f] { return f.AssembleAgain(); }))
    s.SkipWithError("singular");
  f.state.results.NodeVectors = f.loads;
  const auto start = std::chrono::steady_clock::now();
  for (int c = 0; c < cases; ++c) SubstituteCase2D(f.job, f.state, c);
  return Seconds(start);
}

void Substitution(benchmark::State& s, const std::string& name, int cases) {
  Prepared& f = Frame(name);
  double fast = 0.0, reference = 0.0, difference = 0.0;
  for (auto _ : s) {
    reference = TimedSubstitution(f, s, cases, true);
    const auto referenceSolution = f.state.results.Engine2D.Displacements2D;
    fast = TimedSubstitution(f, s, cases, false);
    s.SetIterationTime(fast);
    double largest = 0.0, gap = 0.0;
    for (int c = 0; c < cases; ++c) {
      const auto& a = referenceSolution[static_cast<std::size_t>(c)];
      const auto& b = f.state.results.Engine2D.Displacements2D[static_cast<std::size_t>(c)];
      for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i]));
        gap = std::max(gap, std::abs(a[i] - b[i]));
      }
    }
    difference = largest > 0.0 ? gap / largest : gap;
  }
  s.counters["cases"] = cases;
  s.counters["subst_s"] = fast;
  s.counters["subst_ref_s"] = reference;
  s.counters["subst_ratio"] = reference / fast;
  s.counters["max_rel_diff"] = difference;
  f.Counters(s);
}

// The shuffled grid in the user's numbering needs a band beyond the limit:
// its size is reported, the calculation is not run.
void ShuffledWithoutRenumbering(benchmark::State& s) {
  Job job = MakeFrame("shuffled");
  TNodeOrder identity;
  SetIdentityNodeOrder(job, identity);
  const std::int32_t maxDiff = MaxPositionDifference2D(job, identity);
  const std::int64_t size = StiffnessMatrixEntries2D(job.NodeCount, maxDiff);
  for (auto _ : s) benchmark::DoNotOptimize(size);
  s.counters["maxdiff_before"] = maxDiff;
  s.counters["StiffnessMatrixSize"] = static_cast<double>(size);
  s.SetLabel(StiffnessMatrixSizeAllowed(size) ? "within the limit"
                                              : "beyond 167772160 entries: message 2410, not run");
}

// The geometrically non-linear iteration of the portal grid under gravity
// and a sway load at every floor node: every pass rebuilds the load
// vectors and the band, assembles with the normal forces and solves.
void GeometricIteration(benchmark::State& s) {
  Job base = PortalGrid2D(100, 50);
  base.GeomNonLinear = true;
  CountSupportDofs2D(base);
  for (std::int32_t n = 1; n <= base.NodeCount; ++n) {
    if (base.NodeCoords[static_cast<std::size_t>(n - 1)][1] == 0.0) continue;
    base.NodalLoads[0][static_cast<std::size_t>(3 * (n - 1))] = 1.0;
    base.NodalLoads[0][static_cast<std::size_t>(3 * (n - 1) + 1)] = -20.0;
  }
  std::int32_t solutions = 0;
  // One iteration in seconds on the fast path (or the reference path).
  const auto iterate = [&](bool reference) {
    ScopedReferenceBandSolver path(reference);
    auto job = std::make_unique<Job>(base);
    auto state = std::make_unique<ProgramState>();
    RecordingUserInterface ui;
    state->LogToProgressWindow = false;
    CountSupportDofs2D(*job);
    AllocNodeResultSets(*job, state->results, ui);
    BuildLoadVectors2D(*job, *state, ui, false);
    AllocDisplacements2D(*job, state->results);
    AllocStiffnessMatrix2D(*job, *state, ui);
    const auto start = std::chrono::steady_clock::now();
    if (!IterateSolution2D(*job, *state, ui)) s.SkipWithError("not solved");
    const double seconds = Seconds(start);
    solutions = state->results.Engine2D.IterationCount;
    return seconds;
  };
  double fast = 0.0, reference = 0.0;
  for (auto _ : s) {
    fast = iterate(false);
    s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
    reference = iterate(true);
    s.SetIterationTime(fast);
  }
  s.counters["solutions"] = solutions;
  s.counters["iteration_s"] = fast;
  s.counters["iteration_ref_s"] = reference;
  s.counters["ratio"] = reference / fast;
}

const char* const Frames[] = {"grid", "shuffled", "beam"};

int Register() {
  for (const char* name : Frames) {
    const std::string n = name;
    benchmark::RegisterBenchmark(("Engine2D/NodeOrder/" + n).c_str(), NodeOrder, n)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Engine2D/Assembly/" + n).c_str(), Assembly, n)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Engine2D/Factorisation/" + n).c_str(), Factorisation, n)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    for (int cases : {1, Cases})
      benchmark::RegisterBenchmark(
          ("Engine2D/Substitution/" + n + "/" + std::to_string(cases)).c_str(), Substitution, n,
          cases)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(3);
  }
  benchmark::RegisterBenchmark("Engine2D/ShuffledWithoutRenumbering", ShuffledWithoutRenumbering)
      ->Iterations(1);
  benchmark::RegisterBenchmark("Engine2D/GeometricIteration/grid", GeometricIteration)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
  return 0;
}

const int registered = Register();

}  // namespace
}  // namespace quorv::engine2d_bench
