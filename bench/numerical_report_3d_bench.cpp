// Times the 3D numerical output file of building frames of 10 x 10 x 10 and
// 20 x 20 x 10 bays (two base cases, one combination, 10 sections): steel
// with the Eurocode 3 check, buckling, warping and displacements, and the
// same frames in concrete with the reinforcement tables. The time per beam
// must stay flat as the frame grows.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench_support.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_3d.h"

namespace quorv::numerical_report_3d_bench {
namespace {

// Solves a 3D building frame in steel or concrete, then times only the writing of its numerical
// output. The constructor sets loads, section data and checks before Calculate3D, and the output
// choices after it; Report caches the solved frame and passes its job, state and results to the
// writer. Material decides both which checks are calculated and which tables are asked for, so the
// two must be changed together.
struct SolvedBuilding {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  QTemporaryDir folder;
  bool solved = false;

  SolvedBuilding(std::int32_t n, std::int32_t storeys, bool concrete) {
    job = BuildingFrame3D(n, n, storeys);
    job.BaseCaseCount = 2;
    SetCaseArrayLengths(job);
    // Case 2 repeats the nodal loads of case 1, so the combination below carries them 1.35 + 1.5 =
    // 2.85 times.
    job.NodalLoads[1] = job.NodalLoads[0];
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.35, 1.5});
    job.StressCalculation3D = true;
    const auto beams = static_cast<std::size_t>(job.BeamCount);
    // The per-beam tables get one row for each beam, and therefore need the final beam count of
    // the frame.
    job.BeamProps.Moduli3D.assign(beams, {1e-3, 1e-3, 5e-4, 5e-4, 1e-5});
    job.BeamProps.StressLimits3D.assign(beams, {235.0, -235.0});
    // The two materials exclude each other: concrete takes the elastic check with reinforcement
    // data, steel takes the Eurocode 3 check with the elastic check off.
    if (concrete) {
      job.ElasticStressCheck = true;
      job.ReinforcementData3D = true;
      job.BeamProps.ReinforcementRows.assign(beams, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
      job.BeamProps.ReinforcementCombinationNo.assign(beams, 0);
    } else {
      job.ElasticStressCheck = false;
      job.BucklingCheckEC3 = true;
    }
    state.LogToProgressWindow = false;
    ResultStages3D stages;
    // An empty stage stands in for showing the output file, so the calculation can run unattended.
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    bool failed = false;
    Calculate3D(job, state, ui, folder.filePath("frame.out").toStdString(), failed, false, true,
                stages);
    solved = !failed;
    JobDisplayState& d = state.Display;
    d.OutputBaseCases = d.OutputCombinations = true;
    d.OutputBaseCaseRange = {1, 2};
    d.OutputBaseCaseLast = 1;
    d.OutputCombinationRange = {1};
    // The index of the last entry, not a count: the single combination gives 0, the two base cases
    // above give 1.
    d.OutputCombinationLast = 0;
    d.OutputBeamRange.clear();
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) d.OutputBeamRange.push_back(b);
    d.OutputBeamLast = job.BeamCount - 1;
    d.OutputDisplacements = d.OutputWarping = !concrete;
  }
};

void Report(benchmark::State& s, std::int32_t n, bool concrete) {
  // Size and material form the key, since each size is solved in both materials; the storeys are
  // fixed at 10 and need no place in it.
  static std::map<std::pair<std::int32_t, bool>, std::unique_ptr<SolvedBuilding>> frames;
  auto& frame = frames[{n, concrete}];
  if (!frame) frame = std::make_unique<SolvedBuilding>(n, 10, concrete);
  if (!frame->solved) s.SkipWithError("the frame did not solve");
  ScopedSettings settings;
  AppSettings().RtfOutput = true;
  AppSettings().ScientificFormat = false;
  const std::string path = frame->folder.filePath("frame.qvs").toStdString();
  InputEchoEnvironment env;
  double seconds = 0.0;
  for (auto _ : s) {
    // The clock is read around the writer alone, so building and solving the frame never enter the
    // counter.
    const double start = quorv::bench::ThreadSeconds();
    if (!WriteNumericalOutput(frame->job, frame->state, frame->state.results, frame->ui, path, 10,
                              env))
      s.SkipWithError("the report was not written");
    seconds += quorv::bench::ThreadSeconds() - start;
  }
  s.counters["beams"] = frame->job.BeamCount;
  // One pass of 0.5 s on 10000 beams gives 50 us per beam.
  s.counters["us_per_beam"] = 1e6 * seconds / static_cast<double>(s.iterations()) /
                              static_cast<double>(frame->job.BeamCount);
  s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
}

BENCHMARK_CAPTURE(Report, steel_10x10x10, 10, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report, steel_20x20x10, 20, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report, concrete_10x10x10, 10, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report, concrete_20x20x10, 20, true)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorv::numerical_report_3d_bench
