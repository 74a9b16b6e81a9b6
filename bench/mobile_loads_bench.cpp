// Times a generation of the mobile-load generator through the model: a
// chain of N beams of 5 m, every beam checked with 50 places, a system of
// 10 loads carried on over the connected beams (about 50 N cases). The
// placement alone is linear (BM_PlaceMobileLoads: twice the beams, about
// twice the time; 400 beams took well under a second); what the whole generation
// costs beside it is the commit, which sizes every per-case array of the
// job to the new case count once. The counter per_case must stay flat as
// the chain grows; the arrays of the job are [case][beam] and [case][node
// dof], so their size grows with cases x beams and shows in the time.
#include <benchmark/benchmark.h>

#include "engine2d/frame_generators.h"
#include "loadcases/mobile_loads.h"
#include "model/job.h"
#include "model/recording_user_interface.h"

namespace quorv::mobile_loads_bench {
namespace {

Job Chain(std::int32_t beams) {
  Job job = ContinuousBeam2D(beams, 5.0);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 1;
  SetCaseArrayLengths(job);
  TMobielLaststelsel& m = job.MobileLoadSystem;
  m.BeamChecked.assign(static_cast<std::size_t>(beams), true);
  m.PlacesOnBeam.assign(static_cast<std::size_t>(beams), 50);
  m.AnyBeamChecked = true;
  m.AlongConnectedBeams = true;
  m.LoadCount = 10;
  m.Loads.clear();
  for (int k = 0; k < 10; ++k) m.Loads.push_back({0.8 * k, 100.0});
  return job;
}

void BM_GenerateMobileLoads2D(benchmark::State& st) {
  const auto beams = static_cast<std::int32_t>(st.range(0));
  const Job start = Chain(beams);
  RecordingUserInterface ui;
  std::int32_t cases = 0;
  for (auto _ : st) {
    st.PauseTiming();
    Job job = start;
    st.ResumeTiming();
    if (!GenerateMobileLoads2D(job, ui)) {
      st.SkipWithError("the generation was refused");
      return;
    }
    cases = job.BaseCaseCount - job.EnteredBaseCaseCount;
    st.PauseTiming();
    job = Job();  // the freeing is not the generation's
    st.ResumeTiming();
  }
  st.counters["cases"] = cases;
  st.counters["per_case"] = benchmark::Counter(
      cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_GenerateMobileLoads2D)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(
    benchmark::kMillisecond);

// The placement and clean-up alone on a chain of N beams of 5 m, 50 places
// each and a system of 10 loads carried on: about 49 N cases.
void BM_PlaceMobileLoads(benchmark::State& st) {
  const auto beams = static_cast<std::int32_t>(st.range(0));
  MobilePlacementInput in;
  for (std::int32_t b = 1; b <= beams; ++b) {
    in.beams.push_back({b, b, b + 1, 5.0});
    in.checked.push_back(true);
    in.places.push_back(50);
  }
  for (int i = 0; i < 10; ++i) in.loads.push_back({0.7 * i, 10.0 + i});
  in.alongConnected = true;
  std::size_t cases = 0;
  for (auto _ : st) {
    std::vector<MobileCase> placed = PlaceMobileLoads(in);
    CleanUpMobileCases(placed);
    cases = placed.size();
    benchmark::DoNotOptimize(placed.data());
  }
  st.counters["cases"] = static_cast<double>(cases);
}

BENCHMARK(BM_PlaceMobileLoads)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::mobile_loads_bench
