// Input windows on the largest job, on their real widgets (offscreen): the
// node window's opening with all its rows filled, a keystroke in the
// concentrated-mass window that converts every row, and the section
// calculator's first opening with its catalogue trees. The window tests
// check what these fill; their time is measured here, where a busy machine
// fails nothing. Each figure is the processor time of the thread
// (ThreadSeconds counter) beside the wall time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <ctime>

#include "../../tests/host/ui/recording_input_host.h"
#include "dynamics/wall_mesher.h"
#include "input2d/ui/concentrated_masses_window.h"
#include "input2d/ui/node_coordinates_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "propcalc/ui/property_calculator_window.h"

namespace quorv::input_windows_bench {
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "quorv_ui_bench";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}

void Settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

class NoMesher : public WallMesher {
 public:
  WallMeshOutcome GenerateWallMesh(Job&, int, UserInterface&) override {
    return WallMeshOutcome::NotAvailable;
  }
};

void BM_NodeWindowOpensLargestJob(benchmark::State& state) {
  EnsureApplication();
  Job filled;
  filled.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(filled);
  for (int n = 0; n < MaxNodeCount; ++n) filled.NodeCoords[n] = {double(n), 1.0, 0.0};
  double cpu = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    Job job = filled;
    ProgramState programState;
    RecordingUserInterface ui;
    host_test::RecordingInputHost host;
    MemorySpreadsheetLink link;
    NoMesher mesher;
    const double start = ThreadSeconds();
    state.ResumeTiming();
    auto* window = new NodeCoordinatesWindow2D(job, programState, ui, host, link, mesher);
    nodeCoordinates2D = window;
    FillCoordinateGrid(job, host);
    window->show();
    state.PauseTiming();
    cpu += ThreadSeconds() - start;
    delete window;
    Settle();
    state.ResumeTiming();
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NodeWindowOpensLargestJob)->Unit(benchmark::kMillisecond);

void BM_MassWindowKeystrokeLargestJob(benchmark::State& state) {
  EnsureApplication();
  Job job;
  job.NodeCount = MaxNodeCount;
  SetNodeArrayLengths(job);
  for (int n = 0; n < MaxNodeCount; ++n) job.NodeMasses[n] = {1.0 / 3.0, 2.0, 0, 0};
  ProgramState programState;
  RecordingUserInterface ui;
  host_test::RecordingInputHost host;
  auto* window = new ConcentratedMassesWindow2D(job, programState, ui, host);
  int key = 0;
  for (auto _ : state)
    window->Grid().EditorTextEdited(1, MaxNodeCount + 1, std::to_string(4 + key++ % 5));
  delete window;
  Settle();
}
BENCHMARK(BM_MassWindowKeystrokeLargestJob)->Unit(benchmark::kMillisecond);

void BM_SectionCalculatorFirstOpening(benchmark::State& state) {
  EnsureApplication();
  QTemporaryDir places;
  TQV2_property_edit::placeFile = places.filePath(QStringLiteral("places.ini"));
  Job job;
  job.ElasticStressCheck = true;
  RecordingUserInterface ui;
  for (auto _ : state) {
    auto* owner = new QWidget;
    benchmark::DoNotOptimize(OpenPropertyCalculatorWindow(job, ui, owner, nullptr));
    state.PauseTiming();
    delete owner;
    Settle();
    state.ResumeTiming();
  }
  TQV2_property_edit::placeFile.clear();
}
BENCHMARK(BM_SectionCalculatorFirstOpening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::input_windows_bench
