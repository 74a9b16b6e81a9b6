// Times the earthquake road of a 3D job on building frames with a lumped
// mass matrix, beam masses and a node mass at every floor node. The
// all-modes road on 2 x 2 bays and 4, 8 and 16 storeys (45, 81 and 153
// nodes): the modes are the free translations, m = 108, 216 and 432, and
// the quiet static runs 1 + 3m = 325, 649 and 1297. The mass-share road of
// a frame too large for that (forced on the smaller ones; the 20 x 20 x 10
// building takes it by the memory): the lowest modes to 90 % of the mass in
// X and Y (from the block iteration on one factor, lanczos_blocks 1; the
// solves count columns), the missing-mass term of Z, and four quiet runs,
// one factor per direction and the combined run. The stages apart: the eigen run (dense, O(n^3), or Lanczos), the
// modal response report, the quiet runs (in total and per run), the CQC of
// the end forces (about 36 BeamCount m^2 products) and the final run of the
// base cases.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>

#include "bench_support.h"
#include "massive_building.h"
#include "dynamics/earthquake_mode_share.h"
#include "dynamics/eigen_lanczos.h"
#include "model/recording_user_interface.h"
#include "runcontrol/earthquake_road_3d.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/run_sequence.h"

namespace quorv::earthquake_bench {
namespace {

using Clock = std::chrono::steady_clock;

double Between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// Records when each engine call starts and ends.
class TimedEngine : public EarthquakeEngine3D {
 public:
  Clock::time_point eigenStart, eigenEnd, firstQuiet, lastQuiet, finalStart, finalEnd;
  int quietRuns = 0;
  void Calculate3D(Job& job, ProgramState& state, UserInterface& ui, const std::string& file,
                   bool& Err, bool StoreOnly, bool InitArrays, const ResultStages3D& stages) override {
    const auto start = Clock::now();
    if (StoreOnly && quietRuns++ == 0) firstQuiet = start;
    if (!StoreOnly) finalStart = start;
    EarthquakeEngine3D::Calculate3D(job, state, ui, file, Err, StoreOnly, InitArrays, stages);
    (StoreOnly ? lastQuiet : finalEnd) = Clock::now();
  }
  EarthquakeEigenRun3D RunEigenfrequencies(Job& job, ProgramState& state, UserInterface& ui,
                                           const EigenRunSteps& steps) override {
    eigenStart = Clock::now();
    EarthquakeEigenRun3D run = EarthquakeEngine3D::RunEigenfrequencies(job, state, ui, steps);
    eigenEnd = Clock::now();
    return run;
  }
  EarthquakeEigenRun3D RunLowestEigenfrequencies(Job& job, ProgramState& state, UserInterface& ui,
                                                 const EigenRunSteps& steps) override {
    eigenStart = Clock::now();
    EarthquakeEigenRun3D run =
        EarthquakeEngine3D::RunLowestEigenfrequencies(job, state, ui, steps);
    eigenEnd = Clock::now();
    return run;
  }
};

using bench::MassiveBuilding;
using bench::MassiveBuildingRun;

class NoErrors : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

// One road through the earthquake of `job`, its stages as counters.
void TimeRoad(benchmark::State& state, const Job& job) {
  QTemporaryDir dir;
  for (auto _ : state) {
    ProgramState ps;
    ps.OutputFileName = (dir.path() + "/bench.q3u").toStdString();
    ps.JobFileName = (dir.path() + "/bench.q3i").toStdString();
    RecordingUserInterface ui;
    NoErrors sink;
    EngineRunServices services(sink);
    services.Stages3D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&,
                                          const std::string&) {};
    TimedEngine engine;
    Job calc = job;
    if (!RunEarthquakeRoad3D(calc, ps, ui, services, services.Stages3D, services.EigenSteps(true),
                             &engine)) {
      state.SkipWithError("the earthquake road stopped");
      return;
    }
    const TAardbeving& e = calc.Earthquake;
    const double m = e.EarthquakeModeCut ? e.EarthquakeModesUsed : e.MaxEigenfrequencies;
    state.counters["modes"] = m;
    state.counters["quiet_runs"] = engine.quietRuns;
    state.counters["eigen_s"] = Between(engine.eigenStart, engine.eigenEnd);
    state.counters["modal_report_s"] = Between(engine.eigenEnd, engine.firstQuiet);
    const double quiet = Between(engine.firstQuiet, engine.lastQuiet);
    state.counters["quiet_total_s"] = quiet;
    state.counters["quiet_per_run_s"] = quiet / std::max(engine.quietRuns, 1);
    state.counters["cqc_s"] = Between(engine.lastQuiet, engine.finalStart);
    state.counters["final_run_s"] = Between(engine.finalStart, engine.finalEnd);
    const double modalBytes =
        8.0 * (3.0 * 12.0 * m * calc.BeamCount + 4.0 * (m + 1) * (calc.NodeCount + 1) +
               (m + 1) * (m + 1) + 30.0 * calc.BeamCount + 6.0 * (calc.NodeCount + 1));
    state.counters["modal_arrays_MiB"] = modalBytes / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
    if (e.EarthquakeModeCut) {
      const LanczosRunStats lanczos = LastLanczosStats();
      state.counters["lanczos_solves"] = static_cast<double>(lanczos.Solves);
      state.counters["lanczos_blocks"] = lanczos.Blocks ? 1.0 : 0.0;
      state.counters["lanczos_factor_s"] = lanczos.FactorSeconds;
      state.counters["lanczos_last_iteration_s"] = lanczos.IterationSeconds;
    }
  }
}

// Args: storeys (2 x 2 bays).
void BM_EarthquakeRoad3D(benchmark::State& state) {
  Job job = MassiveBuilding(2, 2, static_cast<std::int32_t>(state.range(0)),
                            MassiveBuildingRun::Earthquake);
  TimeRoad(state, job);
  state.SetLabel(
      "1 + 3m full static solutions and ~36 BeamCount m^2 for the end-force CQC, on top of the "
      "O(n^3) eigen run");
}
BENCHMARK(BM_EarthquakeRoad3D)->Arg(4)->Arg(8)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond);

// Args: nx = ny bays, storeys. A frame too large for every mode: the lowest
// modes to 90 % of the horizontal mass, one factor per direction.
void BM_EarthquakeRoadMassShare3D(benchmark::State& state) {
  const auto bays = static_cast<std::int32_t>(state.range(0));
  const Job job = MassiveBuilding(bays, bays, static_cast<std::int32_t>(state.range(1)),
                                  MassiveBuildingRun::Earthquake);
  const ScopedEarthquakeModeRoad road(EarthquakeModeRoad::MassShare);
  TimeRoad(state, job);
  state.SetLabel("the lowest modes to 90 % of X and Y; 4 factorisations");
}
BENCHMARK(BM_EarthquakeRoadMassShare3D)
    ->Args({4, 4})
    ->Args({10, 10})
    ->Args({20, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorv::earthquake_bench
