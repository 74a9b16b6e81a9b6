// Times the envelope reports of the numerical output file, alone in the
// file: the 2D report of every beam of portal grids of 25 x 12, 50 x 25 and
// 100 x 50 bays over 10 base cases with the elastic stress check, and the
// 3D report of every beam of building frames of 5 x 5 x 10 and 10 x 10 x 10
// bays over 3 base cases with the reinforcement, 10 sections each. The time
// per beam and case must stay flat as the frame grows.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench_support.h"
#include "diagrams/envelope_report.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/settings.h"
#include "solved_frame_2d.h"

namespace quorv::envelope_report_bench {
namespace {

constexpr std::int32_t EnvelopeBenchSections = 10;

// Every beam in the output range and every base case in the envelope range.
// The base-case envelopes are written only when the per-beam base-case
// results are chosen too, so that choice is on; the per-beam writer itself
// does not run here, only the envelope writer, which opens and closes the file.
void ChooseEveryBeamAndCase(JobDisplayState& d, std::int32_t beams, std::int32_t cases) {
  d.OutputBaseCases = true;
  d.OutputCombinations = false;
  d.OutputEnvelopesBaseCases = true;
  d.OutputEnvelopesCombinations = false;
  d.OutputEnvelopeBaseCaseRange.clear();
  for (std::int32_t c = 1; c <= cases; ++c) d.OutputEnvelopeBaseCaseRange.push_back(c);
  d.OutputEnvelopeBaseCaseLast = cases - 1;
  d.OutputBeamRange.clear();
  for (std::int32_t b = 1; b <= beams; ++b) d.OutputBeamRange.push_back(b);
  d.OutputBeamLast = beams - 1;
}

// A solved frame with its envelope choices and a folder for its file.
struct EnvelopeFrame {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  RecordingUserInterface* ui = nullptr;
  QTemporaryDir folder;
  bool solved = false;
};

// The 2D grid: its own solved frame, 10 base cases of nodal loads on every
// node above the supports, every beam checked elastically.
struct Grid2D : EnvelopeFrame {
  std::unique_ptr<bench::SolvedFrame2D> solved2D;
  Grid2D(std::int32_t bays, std::int32_t storeys) {
    constexpr std::int32_t cases = 10;
    FrameBuilder2D f(cases);
    f.job() = PortalGrid2D(bays, storeys);
    f.job().BaseCaseCount = cases;
    SetCaseArrayLengths(f.job());
    const std::int32_t nodes = f.job().NodeCount;
    for (std::int32_t c = 1; c <= cases; ++c)
      for (std::int32_t n = bays + 2; n <= nodes; ++n)
        f.NodalLoad(c, n, 0.2 * c, -1.0 - 0.1 * c, 0.0);
    Job grid = f.Build();
    grid.SelfWeight = false;
    grid.StressCalculation = true;
    grid.ElasticStressCheck = true;
    for (PropertyRow& row : grid.BeamProps.PropertyRows) {
      row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
      row[PropMaxTension] = 235.0;
      row[PropMaxCompression] = -235.0;
    }
    solved2D = std::make_unique<bench::SolvedFrame2D>(std::move(grid));
    job = &solved2D->job;
    state = &solved2D->state;
    ui = &solved2D->ui;
    solved = true;  // a grid that did not solve leaves the report unwritten
    ChooseEveryBeamAndCase(state->Display, job->BeamCount, cases);
  }
};

// The 3D building: 3 base cases of the generator's nodal loads, growing by
// half each case, with stresses and the reinforcement of every beam.
struct Building3D : EnvelopeFrame {
  Job building;
  ProgramState buildingState;
  RecordingUserInterface buildingUi;
  explicit Building3D(std::int32_t n) {
    constexpr std::int32_t cases = 3;
    job = &building;
    state = &buildingState;
    ui = &buildingUi;
    building = BuildingFrame3D(n, n, 10);
    building.BaseCaseCount = cases;
    SetCaseArrayLengths(building);
    for (std::size_t c = 1; c < cases; ++c) {
      building.NodalLoads[c] = building.NodalLoads[0];
      for (double& v : building.NodalLoads[c]) v *= 1.0 + 0.5 * static_cast<double>(c);
    }
    building.StressCalculation3D = true;
    building.ElasticStressCheck = true;
    building.ReinforcementData3D = true;
    const auto beams = static_cast<std::size_t>(building.BeamCount);
    building.BeamProps.Moduli3D.assign(beams, {1e-3, 1e-3, 5e-4, 5e-4, 1e-5});
    building.BeamProps.StressLimits3D.assign(beams, {235.0, -235.0});
    building.BeamProps.ReinforcementRows.assign(beams, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
    building.BeamProps.ReinforcementCombinationNo.assign(beams, 0);
    buildingState.LogToProgressWindow = false;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    bool failed = false;
    Calculate3D(building, buildingState, buildingUi, folder.filePath("frame.out").toStdString(),
                failed, false, true, stages);
    solved = !failed;
    ChooseEveryBeamAndCase(buildingState.Display, building.BeamCount, cases);
  }
};

// What the report says while it runs goes nowhere: the tests' recording user
// interface keeps every progress step (one per beam and case), which grew the
// process by megabytes each repetition.
class SilentUserInterface final : public UserInterface {
 public:
  void Show(MessageKind, int, const std::string&) override {}
  Answer Ask(MessageKind, int, const std::string&, Buttons buttons) override {
    return SafeAnswer(buttons);
  }
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  void AppendLog(const std::string&) override {}
  void RewriteLastLogLine(const std::string&) override {}
  bool StopRequested() override { return false; }
};

void EnvelopeReport(benchmark::State& s, EnvelopeFrame& frame) {
  if (!frame.solved) s.SkipWithError("the frame did not solve");
  SilentUserInterface silent;
  ScopedSettings settings;
  AppSettings().RtfOutput = true;
  AppSettings().ScientificFormat = false;
  const std::string path = frame.folder.filePath("frame.qvs").toStdString();
  const InputEchoEnvironment env;
  double seconds = 0.0;
  qint64 written = 0;
  for (auto _ : s) {
    QFile::remove(QString::fromStdString(path));  // the 2D writer appends to a file it finds
    NumericalOutputFile file;
    const double start = quorv::bench::ThreadSeconds();
    if (WriteEnvelopeReport(*frame.job, *frame.state, frame.state->results, silent, file, path,
                            EnvelopeBenchSections, ReportRunPosition{true},
                            env) != ReportOutcome::Written)
      s.SkipWithError("the report was not written");
    seconds += quorv::bench::ThreadSeconds() - start;
    written = QFileInfo(QString::fromStdString(path)).size();
  }
  // A table per beam and case takes far more than 100 bytes: less means the
  // sections were left out and the time says nothing.
  if (written < 100 * static_cast<qint64>(frame.job->BeamCount))
    s.SkipWithError("the envelope sections were not written");
  const double beamCases = static_cast<double>(frame.job->BeamCount) *
                           static_cast<double>(frame.job->BaseCaseCount);
  s.counters["beams"] = frame.job->BeamCount;
  s.counters["us_per_beam_case"] =
      1e6 * seconds / static_cast<double>(s.iterations()) / beamCases;
  s.counters["file_MiB"] = static_cast<double>(written) / (1024.0 * 1024.0);
  s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
}

void Report2D(benchmark::State& s, std::int32_t bays, std::int32_t storeys) {
  static std::map<std::int32_t, std::unique_ptr<Grid2D>> grids;
  auto& grid = grids[bays];
  if (!grid) grid = std::make_unique<Grid2D>(bays, storeys);
  EnvelopeReport(s, *grid);
}

void Report3D(benchmark::State& s, std::int32_t n) {
  static std::map<std::int32_t, std::unique_ptr<Building3D>> frames;
  auto& frame = frames[n];
  if (!frame) frame = std::make_unique<Building3D>(n);
  EnvelopeReport(s, *frame);
}

BENCHMARK_CAPTURE(Report2D, grid_25x12, 25, 12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report2D, grid_50x25, 50, 25)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report2D, grid_100x50, 100, 50)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report3D, building_5x5x10, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Report3D, building_10x10x10, 10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorv::envelope_report_bench
