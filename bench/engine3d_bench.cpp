// Times the stages of the 3D engine on rectangular building frames, as a
// user numbers them and once more with the node numbers shuffled: the node
// order, the band's sizing and allocation, the assembly of every beam,
// supports and springs, the factorisation and the substitution of one
// case. The counters give the frame's size, HalfBand3D and BandWidth of the
// user's numbering and after renumbering, the band's entries and bytes,
// and the peak resident memory, so that growth beyond DOFs x BandWidth^2
// for the factor and DOFs x BandWidth per case shows.
//
// The stages time the fast path (LAPACK); the band is then assembled again
// and factorised and substituted by the reference elimination in the same
// run: the counters *_ref_s, the ratios reference/fast, the GFLOP/s of both
// factorisations (n kd^2 flops), the BLAS threads and the largest
// difference of the two solutions relative to the largest displacement.
// The peak memory is taken after the fast solve.
//
// A second benchmark loads the same frames with beam loads: a uniform load
// along global Z and one point load on every floor beam and the self
// weight in case 1, horizontal nodal loads in case 2, and the combination
// 1.35 x 1 + 1.5 x 2. It times each load kind, the solution, the back
// substitution of both cases and the combination; all but the solution
// grow linearly with the beams.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/distributed_loads_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/point_loads_3d.h"
#include "engine3d/result_store_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "model/band_cholesky.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/solve_residual.h"

namespace quorv::engine3d_bench {
namespace {

class Stopwatch {
 public:
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return s;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// The largest difference of two solutions relative to the largest value of
// the first.
double RelativeDifference(const TMatrixP& a, const TMatrixP& b) {
  double largest = 0.0, difference = 0.0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    largest = std::max(largest, std::abs(a[i]));
    difference = std::max(difference, std::abs(a[i] - b[i]));
  }
  return largest > 0.0 ? difference / largest : difference;
}

// Args: bays along X and Y, storeys, shuffled (0/1).
void BM_BuildingFrame3D(benchmark::State& state) {
  Job job = BuildingFrame3D(static_cast<std::int32_t>(state.range(0)),
                            static_cast<std::int32_t>(state.range(1)),
                            static_cast<std::int32_t>(state.range(2)));
  if (state.range(3) != 0) ShuffleNodeNumbers3D(job, 20261215);
  TNodeOrder identity;
  SetIdentityNodeOrder(job, identity);
  const std::int32_t userHalfBand = BandwidthOf(job, identity);

  // The stages of the band path: its choice is forced.
  ScopedSolverPath3D band(SolverPath3D::Band);
  for (auto _ : state) {
    auto results = std::make_unique<Results>();
    TEngineState3D& s = results->Engine3D;
    RecordingUserInterface ui;
    Stopwatch watch;
    double total = 0.0;
    const auto lap = [&](const char* name) {
      const double t = watch.Lap();
      total += t;
      state.counters[name] = t;
    };
    OptimiseBandwidth(job, s.Renumbering, false, ui);
    lap("renumber_s");
    InitResultArrays3D(job, *results, ui);
    CheckSystemMatrixSize3D(job, *results, ui);
    lap("band_alloc_s");
    PrepareBeamPass3D(job, s);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness3D(job, *results, ui, b);
    lap("assembly_s");
    ApplySupportsAndSprings3D(job, *results);
    lap("supports_s");
    const TMatrixP loads = results->NodeVectors;
    const BeamBandAssembly3D assembleAgain{job, *results, ui};
    const bool solved = FactoriseBandSystem3D(job, *results, ui, assembleAgain);
    const double factor = watch.Lap();
    total += factor;
    state.counters["factor_s"] = factor;
    SubstituteCase3D(job, *results, 0);
    const double substitution = watch.Lap();
    total += substitution;
    state.counters["subst_per_case_s"] = substitution;
    state.SetIterationTime(total);
    state.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
    if (!solved) state.SkipWithError("the frame was not solved");
    const TMatrixP fast = results->NodeDisplacements3D;

    // The reference path on the same band and loads.
    ScopedReferenceBandSolver reference;
    std::fill(results->SystemMatrix.begin(), results->SystemMatrix.end(), 0.0);
    assembleAgain();
    ApplySupportsAndSprings3D(job, *results);
    results->NodeVectors = loads;
    watch.Lap();
    if (!FactoriseBandSystem3D(job, *results, ui)) state.SkipWithError("no reference solution");
    const double factorRef = watch.Lap();
    SubstituteCase3D(job, *results, 0);
    const double substitutionRef = watch.Lap();
    const std::int64_t n = 6 * std::int64_t{job.NodeCount},
                       kd = std::min<std::int64_t>(s.BandWidth, n) - 1;
    state.counters["factor_ref_s"] = factorRef;
    state.counters["subst_ref_s"] = substitutionRef;
    state.counters["factor_ratio"] = factorRef / factor;
    state.counters["subst_ratio"] = substitutionRef / substitution;
    state.counters["GFLOPs_fast"] = BandCholeskyFlops(n, kd) / factor / 1e9;
    state.counters["GFLOPs_ref"] = BandCholeskyFlops(n, kd) / factorRef / 1e9;
    state.counters["threads"] = BandSolverThreads(n, s.BandWidth);
    state.counters["max_rel_diff"] = RelativeDifference(results->NodeDisplacements3D, fast);

    state.counters["nodes"] = job.NodeCount;
    state.counters["beams"] = job.BeamCount;
    state.counters["dofs"] = 6.0 * job.NodeCount;
    state.counters["HB_user"] = userHalfBand;
    state.counters["BW_user"] = 6.0 * (userHalfBand + 1);
    state.counters["HB_renum"] = s.HalfBand3D;
    state.counters["BW_renum"] = s.BandWidth;
    state.counters["band_entries"] = static_cast<double>(s.StiffnessMatrixSize);
    state.counters["band_MiB"] = 8.0 * static_cast<double>(s.StiffnessMatrixSize) / 1048576.0;
  }
}

BENCHMARK(BM_BuildingFrame3D)
    ->ArgNames({"nx", "ny", "nz", "shuffled"})
    ->Args({10, 10, 10, 0})
    ->Args({10, 10, 10, 1})
    ->Args({20, 20, 10, 0})
    ->Args({20, 20, 10, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The building frame with the beam loads of the second benchmark.
Job LoadedBuildingFrame3D(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.SelfWeight = true;
  job.UnitSystem = {true, 1};
  job.GravityAxis3D = 'Z';
  for (auto& row : job.BeamProps.PropertyRows) row[Prop3Density] = 7850.0;
  // Case 2: the horizontal loads at every floor node, along X.
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][2] > 0.0)
      job.NodalLoads[1][6 * static_cast<std::size_t>(n - 1)] = 5.0;
  auto& points = job.PointLoads3D[0][2];
  points.clear();
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    const double zI = job.NodeCoords[static_cast<std::size_t>(ends[0] - 1)][2];
    const double zJ = job.NodeCoords[static_cast<std::size_t>(ends[1] - 1)][2];
    if (zI != zJ) continue;  // a column
    job.DistLoads3D.LoadZ[0][static_cast<std::size_t>(b - 1)] = {-8.0, -8.0};
    job.DistLoads3D.Global[0][static_cast<std::size_t>(b - 1)] = true;
    points.push_back({b, 2.0, -20.0, 0.0, true});
  }
  job.PointLoadCounts3D[0][2] = static_cast<std::int32_t>(points.size());
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});
  return job;
}

// Args: bays along X and Y, storeys.
void BM_BuildingFrameLoads3D(benchmark::State& state) {
  const Job loaded = LoadedBuildingFrame3D(static_cast<std::int32_t>(state.range(0)),
                                           static_cast<std::int32_t>(state.range(1)),
                                           static_cast<std::int32_t>(state.range(2)));
  for (auto _ : state) {
    Job job = loaded;
    auto results = std::make_unique<Results>();
    TEngineState3D& s = results->Engine3D;
    s.Renumbering.OptimiseNumbering = true;
    RecordingUserInterface ui;
    OptimiseBandwidth(job, s.Renumbering, false, ui);
    InitResultArrays3D(job, *results, ui);
    CheckSystemMatrixSize3D(job, *results, ui);
    PrepareBeamPass3D(job, s);
    Stopwatch watch;
    double total = 0.0;
    const auto lap = [&](const char* name) {
      const double t = watch.Lap();
      total += t;
      state.counters[name] = t;
    };
    AddSelfWeight3D(job, *results, ui);
    lap("self_weight_s");
    AddDistributedLoads3D(job, *results, ui);
    lap("distributed_s");
    AddPointLoads3D(job, *results, ui);
    lap("point_s");
    s.AssemblyMode3D = true;
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness3D(job, *results, ui, b);
    const bool solved = SolveBandSystem3D(job, *results, ui, BeamBandAssembly3D{job, *results, ui});
    lap("assembly_and_solve_s");
    s.EndForceCount3D = 0;
    for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
      s.LoadCaseIndex = c;
      BackSubstitute3D(job, *results, ui);
      AppendLocalEndForces3D(job, *results, ui);
    }
    lap("backsubst_2_cases_s");
    FormCombination3D(job, *results, 0);
    lap("combination_s");
    state.SetIterationTime(total);
    if (!solved) state.SkipWithError("the frame was not solved");
    state.counters["beams"] = job.BeamCount;
    state.counters["dofs"] = 6.0 * job.NodeCount;
    state.counters["store_values"] = static_cast<double>(s.EndForceCount3D);
    state.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
  }
}

BENCHMARK(BM_BuildingFrameLoads3D)
    ->ArgNames({"nx", "ny", "nz"})
    ->Args({10, 10, 10})
    ->Args({20, 20, 10})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The loaded building through the whole static run in this process (node
// order, result arrays, the choice, loads, assembly, solution, the end
// forces of both cases and the combination) on the path forced: 0 the
// band, 1 the sparse factor, 2 the choice by the estimates. The counters
// give the path taken, the factorisation's share, the sizes and flops of
// both factors, and the largest relative residual of the solution.
// Args: bays along X and Y, storeys, path.
void BM_StaticPaths3D(benchmark::State& state) {
  const Job loaded = LoadedBuildingFrame3D(static_cast<std::int32_t>(state.range(0)),
                                           static_cast<std::int32_t>(state.range(1)),
                                           static_cast<std::int32_t>(state.range(2)));
  const SolverPath3D path = state.range(3) == 0   ? SolverPath3D::Band
                            : state.range(3) == 1 ? SolverPath3D::Sparse
                                                  : SolverPath3D::ByEstimate;
  ScopedSolverPath3D forced(path);
  for (auto _ : state) {
    Job job = loaded;
    auto results = std::make_unique<Results>();
    TEngineState3D& s = results->Engine3D;
    s.Renumbering.OptimiseNumbering = true;
    RecordingUserInterface ui;
    Stopwatch watch;
    OptimiseBandwidth(job, s.Renumbering, false, ui);
    InitResultArrays3D(job, *results, ui);
    const bool sized = CheckSystemMatrixSize3D(job, *results, ui);
    const double choice = watch.Lap();
    const bool solved = sized && AssembleAndSolve3D(job, *results, ui);
    const double solve = watch.Lap();
    CombineLoadCases3D(job, *results, ui);
    const double endForces = watch.Lap();
    state.SetIterationTime(choice + solve + endForces);
    if (!solved) state.SkipWithError("the frame was not solved");
    state.counters["sparse"] = s.SparsePath3D ? 1 : 0;
    state.counters["order_choice_s"] = choice;
    state.counters["assembly_solve_s"] = solve;
    state.counters["end_forces_s"] = endForces;
    state.counters["log_entries"] = static_cast<double>(s.StiffnessMatrixSize);
    state.counters["band_entries"] =
        static_cast<double>(StiffnessMatrixSize3D(job.NodeCount, s.HalfBand3D));
    state.counters["band_flops"] =
        BandCholeskyFlops(6 * std::int64_t{job.NodeCount}, 6 * std::int64_t{s.HalfBand3D} + 5);
    state.counters["residual"] = WorstResidual(LastSolveResiduals());
    state.counters["beams"] = job.BeamCount;
    state.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
  }
}

BENCHMARK(BM_StaticPaths3D)
    ->ArgNames({"nx", "ny", "nz", "path"})
    ->Args({10, 10, 10, 0})
    ->Args({10, 10, 10, 1})
    ->Args({10, 10, 10, 2})
    ->Args({20, 20, 10, 0})
    ->Args({20, 20, 10, 1})
    ->Args({20, 20, 10, 2})
    ->Args({50, 50, 10, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::engine3d_bench
