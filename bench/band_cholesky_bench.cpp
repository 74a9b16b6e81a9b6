// Measures where the BLAS threads start to pay in the band factorisation:
// LAPACK's banded Cholesky of a generated positive definite band of 30,000
// rows on one thread and on 2, 4 and every core, for half bands from 32 to
// 1,259 (the renumbered 3D 20 x 20 x 10 building). The counters give both
// times, the speed-up and the GFLOP/s of each (n kd^2 flops); the solvers'
// rule (ThreadedHalfBand) is set from where the speed-up passes 1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "model/band_cholesky.h"

namespace quorv::band_cholesky_bench {
namespace {

constexpr std::int64_t Rows = 30000;

// A band of rows of bw entries with off-diagonals of a chain of springs in
// every distance and a dominant diagonal, so that it is positive definite
// and its factor is dense within the band.
std::vector<double> GeneratedBand(std::int64_t bw) {
  std::vector<double> band(static_cast<std::size_t>(Rows * bw), 0.0);
  for (std::int64_t i = 0; i < Rows; ++i) {
    band[static_cast<std::size_t>(i * bw)] = 4.0 * static_cast<double>(bw);
    for (std::int64_t k = 1; k < bw && i + k < Rows; ++k)
      band[static_cast<std::size_t>(i * bw + k)] = -1.0 / static_cast<double>(k);
  }
  return band;
}

double SecondsOf(std::vector<double>& band, const std::vector<double>& original, std::int64_t bw,
                 int threads, std::vector<double>& scratch, benchmark::State& state) {
  band = original;
  const auto start = std::chrono::steady_clock::now();
  if (!FastBandCholesky(band.data(), Rows, bw, scratch, threads))
    state.SkipWithError("the generated band was not positive definite");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Args: half band kd, threads (0: every core).
void BM_BandCholeskyThreads(benchmark::State& state) {
  const std::int64_t kd = state.range(0), bw = kd + 1;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : cores;
  const std::vector<double> original = GeneratedBand(bw);
  std::vector<double> band, scratch;
  double one = 0.0, many = 0.0;
  for (auto _ : state) {
    one = SecondsOf(band, original, bw, 1, scratch, state);
    many = SecondsOf(band, original, bw, threads, scratch, state);
    state.SetIterationTime(many);
  }
  const double flops = BandCholeskyFlops(Rows, kd);
  state.counters["one_thread_s"] = one;
  state.counters["threads_s"] = many;
  state.counters["threads"] = threads;
  state.counters["speedup"] = one / many;
  state.counters["GFLOPs_one"] = flops / one / 1e9;
  state.counters["GFLOPs_threads"] = flops / many / 1e9;
  state.counters["rule_threads"] = BandSolverThreads(Rows, bw);
}

BENCHMARK(BM_BandCholeskyThreads)
    ->ArgNames({"kd", "threads"})
    ->ArgsProduct({{32, 64, 128, 256, 384, 512, 600, 1259}, {2, 4, 0}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::band_cholesky_bench
