// Times the load vectors, the end forces and the silent results of the 2D
// engine on generated frames with loads: the portal grid (100 x 50, and
// 25 x 12 and 50 x 25 bays to show that the time per beam stays flat) with
// a distributed load on every beam in case 1, a point load on every beam in
// case 2, self weight, flexural springs at both ends of every tenth beam
// (so that the 100-segment summation runs) and two combinations; and the
// 20,000-span continuous beam with a distributed load per span in 10 base
// cases. The counter per_beam is the time of one pass divided by the
// beams.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine2d/calculate_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"
#include "solved_frame_2d.h"

namespace quorv::engine2d_loads_bench {
namespace {

// Flexural springs at both ends of every tenth beam, so that the
// 100-segment summation runs.
Job LoadedGrid(std::int32_t bays, std::int32_t storeys) {
  return bench::LoadedPortalGrid2D(bays, storeys, [](FrameBuilder2D& f, std::int32_t b) {
    if (b % 10 == 0) {
      f.EndI(b, 5000.0);
      f.EndJ(b, 5000.0);
    }
  });
}

Job LoadedBeam() {
  constexpr std::int32_t cases = 10;
  FrameBuilder2D f(cases);
  f.job() = ContinuousBeam2D(20000);
  f.job().BaseCaseCount = cases;
  SetCaseArrayLengths(f.job());
  for (std::int32_t b = 1; b <= f.job().BeamCount; ++b)
    f.DistributedLoad(1 + (b - 1) % cases, b, 4.0, 4.0, 270.0);
  return f.Build();
}

using Solved = bench::SolvedFrame2D;

Solved& Frame(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Solved>> frames;
  auto& f = frames[name];
  if (!f) {
    if (name == "beam")
      f = std::make_unique<Solved>(LoadedBeam());
    else if (name == "grid25x12")
      f = std::make_unique<Solved>(LoadedGrid(25, 12));
    else if (name == "grid50x25")
      f = std::make_unique<Solved>(LoadedGrid(50, 25));
    else
      f = std::make_unique<Solved>(LoadedGrid(100, 50));
  }
  return *f;
}

void PerBeam(benchmark::State& s, const Job& job) {
  s.counters["beams"] = job.BeamCount;
  s.counters["per_beam"] = benchmark::Counter(
      job.BeamCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BuildLoads(benchmark::State& s, const std::string& name) {
  Solved& f = Frame(name);
  for (auto _ : s) {
    s.PauseTiming();
    AllocNodeResultSets(f.job, f.state.results, f.ui);
    s.ResumeTiming();
    BuildLoadVectors2D(f.job, f.state, f.ui, false);
  }
  PerBeam(s, f.job);
}

// The same without the node order, which BuildLoadVectors2D makes first.
void AssembleLoads(benchmark::State& s, const std::string& name) {
  Solved& f = Frame(name);
  for (auto _ : s) {
    s.PauseTiming();
    AllocNodeResultSets(f.job, f.state.results, f.ui);
    s.ResumeTiming();
    AssembleLoadVectors2D(f.job, f.state, f.ui, false);
  }
  PerBeam(s, f.job);
}

void EndForces(benchmark::State& s, const std::string& name) {
  Solved& f = Frame(name);
  for (auto _ : s)
    for (std::int32_t c = 0; c < f.job.BaseCaseCount; ++c) {
      f.job.LoadCaseIndex = c;
      ComputeEndForces2D(f.job, f.state, f.ui, c);
    }
  PerBeam(s, f.job);
  s.counters["cases"] = f.job.BaseCaseCount;
}

void ResultsSilent(benchmark::State& s, const std::string& name) {
  Solved& f = Frame(name);
  for (auto _ : s) ComputeResultsSilent2D(f.job, f.state, f.ui);
  PerBeam(s, f.job);
  s.counters["store_values"] = static_cast<double>(f.state.results.Engine2D.EndForceStoreCount);
}

int Register() {
  for (const char* name : {"grid25x12", "grid50x25", "grid", "beam"}) {
    const std::string n = name;
    benchmark::RegisterBenchmark(("Engine2DLoads/BuildLoadVectors/" + n).c_str(), BuildLoads, n)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Engine2DLoads/AssembleLoadVectors/" + n).c_str(), AssembleLoads,
                                 n)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Engine2DLoads/EndForcesAllCases/" + n).c_str(), EndForces, n)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Engine2DLoads/ResultsSilent/" + n).c_str(), ResultsSilent, n)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}

const int registered = Register();

}  // namespace
}  // namespace quorv::engine2d_loads_bench
