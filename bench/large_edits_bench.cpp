// Edits that walk a whole large job or table, on a small and a four times
// larger input: the beam-property generation over a range of beams (2D and
// 3D), the clicked beam's copy over a range, the wizards' continuous beam
// and grillage, the property calculator's catalogues and a user section
// library of 5,000 sections opened, sorted, saved and walked, and the
// spring grids of a 2D job filled, read back and assigned for up to the most
// spring positions a job holds. Each should
// take about four times as long on four times the input; a step that grows
// with its square shows sixteen. The tests check what these steps write;
// how long they take is measured here, where a busy machine fails nothing.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/beamprops2d/beam_props_test_support.h"
#include "beamprops2d/generation_window.h"
#include "beamprops3d/beam_props_window_3d.h"
#include "beamprops3d/clicked_beam_3d.h"
#include "beamprops3d/generation_window_3d.h"
#include "host/view3d_link.h"
#include "input2d/foundation_beams_2d.h"
#include "input2d/spring_nodes_2d.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "propcalc/catalogue.h"
#include "sections/user_section_library.h"
#include "wizards/beam_wizards.h"

namespace quorv::large_edits_bench {
namespace {

// The directory is made on the first call and lives until the program ends, when QTemporaryDir
// removes it with its contents. The settings file and the section library files of these
// benchmarks all lie in it.
const QTemporaryDir& Scratch() {
  static const QTemporaryDir dir;
  return dir;
}

// Gives the same path on every call, so the 2D and the 3D generation benchmark work with one
// settings file in the scratch directory.
QString SettingsFile() {
  return Scratch().filePath(QStringLiteral("settings.ini"));
}

// Args: beams.
void BM_Generation2D(benchmark::State& state) {
  const int beams = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The job and its windows are built anew for each iteration, because the generation writes
    // into the job. The clock is stopped meanwhile, as this setup grows with the beams too and
    // would blur the figure.
    state.PauseTiming();
    WindowFixture central(SteelBeams(beams));
    RecordingUserInterface ui;
    Settings settings;
    SettingsStore store(SettingsFile());
    GenerationRefresh refresh;
    GenerationWindow window(central.job, ui, central.window, settings, store, refresh);
    central.Open();
    window.FormCreate();
    window.density = "7850";
    window.eModulus = "2.1E8";
    window.vi = "5.38E-3";
    window.vj = "8.356E-5";
    window.above = "5.57E-4";
    window.under = "5.57E-4";
    window.tension = "235";
    window.compression = "-235";
    window.ratio = "1.13";
    // The range covers the whole job, for example "1-5000" for 5,000 beams, so the work grows with
    // the benchmark's argument.
    window.range = "1-" + std::to_string(beams);
    state.ResumeTiming();
    window.GenerateProperties();
    benchmark::DoNotOptimize(central.job.BeamProps.PropertyRows.back());
  }
}
BENCHMARK(BM_Generation2D)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A 3D job of `beams` beams in a row, each with a section of its own.
Job Beams3D(int beams) {
  Job job;
  job.FrameMode = FrameMode3D;
  // A row of n beams has n + 1 nodes: 5,000 beams need 5,001. Both counts must stand before the
  // SetNodeArrayLengths and SetBeamArrayLengths calls, because the loop below writes by index and
  // never grows an array.
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= beams; ++b) {
    // Beams are numbered from 1 but their rows start at 0: beam 1 fills row 0 and beam 5,000 row
    // 4,999.
    const auto i = static_cast<std::size_t>(b - 1);
    // Beam b runs from node b to node b + 1, so the highest number is beams + 1. Node numbers have
    // 16 bits, so an argument above 65,534 would wrap in the cast.
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    // The values are multiples of the beam number, so no two beams share a section: beam 1 gets an
    // area of 0.01 and beam 2 one of 0.02. Only the density is the same throughout.
    r[Prop3EModulus] = 1000.0 * b;
    r[Prop3ShearModulus] = 400.0 * b;
    r[Prop3Density] = 7850;
    r[Prop3Area] = 0.01 * b;
    r[Prop3Ixx] = 1e-6 * b;
    r[Prop3Iyy] = 2e-5 * b;
    r[Prop3Izz] = 1e-5 * b;
    r[Prop3Polar] = 9.0 * b;
    job.BeamProps.Descriptions[i] = "S" + std::to_string(b);
  }
  return job;
}

// Args: beams.
void BM_Generation3D(benchmark::State& state) {
  const int beams = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Job job = Beams3D(beams);
    ProgramState programState;
    RecordingUserInterface ui;
    View3DLink view;
    Settings settings;
    SettingsStore store(SettingsFile());
    BeamPropsWindow3D central(job, programState,
                              BeamPropsLinks3D{ui, view, nullptr, [] { return false; },
                                               [] { return false; }, [] {}, [] {}});
    // The links hold a plain pointer to the central window, which is declared before the
    // generation window and so is destroyed after it. The callbacks report the other windows as
    // closed and fill no grids, which keeps that work out of the measured time.
    GenerationLinks3D links;
    links.central = &central;
    links.eurocode3Open = [] { return false; };
    links.fillEurocode3Grids = [] {};
    links.warpingOpen = [] { return false; };
    links.loadWarpingGrids = [] {};
    GenerationWindow3D window(job, ui, settings, store, links);
    central.FormCreate();
    window.FormCreate();
    // Pairs each field index with the text a user would type. The loop below enters them through
    // Field, so a new input field needs only a new pair here.
    const std::pair<int, const char*> fields[] = {
        {Gen3Density, "7850"},      {Gen3EModulus, "2.1E8"},    {Gen3Poisson, "0.3"},
        {Gen3Area, "2.848E-3"},     {Gen3Ixx, "6.98E-8"},       {Gen3Iyy, "1.943E-5"},
        {Gen3Izz, "1.424E-6"},      {Gen3Beta, "90"},           {Gen3Warping, "1.299E-8"},
        {Gen3ShapeY, "1.2"},        {Gen3ShapeZ, "1.2"},        {Gen3YAbove, "1.943E-4"},
        {Gen3YUnder, "1.943E-4"},   {Gen3ZAbove, "2.847E-5"},   {Gen3ZUnder, "2.847E-5"},
        {Gen3Torsion, "8.2E-6"},    {Gen3Tension, "235"},       {Gen3Compression, "-235"},
        {Gen3RatioY, "1.135"},      {Gen3RatioZ, "1.567"}};
    for (const auto& [field, text] : fields) window.Field(field) = text;
    window.range = "1-" + std::to_string(beams);
    state.ResumeTiming();
    // A refusal returns early and would otherwise pass for a very fast run. SkipWithError does not
    // end a range-based loop by itself, hence the return.
    if (!window.GenerateProperties()) {
      state.SkipWithError("the generation was refused");
      return;
    }
  }
}
BENCHMARK(BM_Generation3D)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Args: beams.
void BM_ClickedBeamCopy3D(benchmark::State& state) {
  const int beams = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // The copy overwrites the sections that Beams3D made different for each beam, so a used job
    // would give the next iteration other input than the first.
    Job job = Beams3D(beams);
    ProgramState programState;
    RecordingUserInterface ui;
    Settings settings;
    ClickedBeamLinks3D links;
    links.repaint3D = [] {};
    // The 3D window is reported as open, but the repaint callback is empty, so no drawing is
    // timed.
    links.window3DOpen = [] { return true; };
    links.beamPositionsOpen = [] { return false; };
    links.refreshBeamPositions = [] {};
    ClickedBeamWindow3D window(job, programState, ui, settings, links, 0);
    window.FormCreate();
    window.copyRange = "1-" + std::to_string(beams);
    state.ResumeTiming();
    if (!window.CopyToBeams()) {
      state.SkipWithError("the copy was refused");
      return;
    }
  }
}
BENCHMARK(BM_ClickedBeamCopy3D)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Args: spans.
void BM_ContinuousBeamWizard(benchmark::State& state) {
  // The spans are the same for all iterations and are built once, outside the loop. Only the job
  // is renewed, since the wizard fills it.
  const std::vector<double> lengths(static_cast<std::size_t>(state.range(0)), 2.5);
  for (auto _ : state) {
    state.PauseTiming();
    Job job;
    ProgramState programState;
    NewJobDefaults(job, programState);
    state.ResumeTiming();
    if (!GenerateBeamWizardFrame(job, BeamWizardKind::ContinuousBeam, lengths, {})) {
      state.SkipWithError("the wizard refused the spans");
      return;
    }
  }
}
BENCHMARK(BM_ContinuousBeamWizard)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// Args: spans each way (50: 5,100 beams; 100: 20,200).
void BM_GrillageWizard(benchmark::State& state) {
  // One list serves both directions, so the beams grow with the square of the argument: n spans
  // each way give 2 n (n + 1) beams, 5,100 for 50 and 20,200 for 100. Doubling the argument is
  // therefore already the fourfold input.
  const std::vector<double> spans(static_cast<std::size_t>(state.range(0)), 1.0);
  for (auto _ : state) {
    state.PauseTiming();
    Job job;
    ProgramState programState;
    NewJobDefaults(job, programState);
    state.ResumeTiming();
    if (!GenerateGrillage(job, programState.Display, spans, spans)) {
      state.SkipWithError("the wizard refused the grillage");
      return;
    }
  }
}
BENCHMARK(BM_GrillageWizard)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Takes no argument, because the catalogues have no size to choose here. The time is an absolute
// figure, not one half of a comparison.
void BM_CalculatorCatalogues(benchmark::State& state) {
  for (auto _ : state) {
    const CalculatorCatalogues c = LoadCalculatorCatalogues();
    benchmark::DoNotOptimize(c.valueTable.size());
  }
}
BENCHMARK(BM_CalculatorCatalogues)->Unit(benchmark::kMillisecond);

// Args: categories of 50 sections each.
void BM_UserSectionLibrary(benchmark::State& state) {
  const int categories = static_cast<int>(state.range(0));
  // The tree text holds a line per category and a tabbed line per section; the data text gets a
  // two-line block for each section, in the same order. With 50 sections a category, 25 categories
  // make 1,250 sections and 100 make 5,000.
  std::string tree, data;
  for (int c = 0; c < categories; ++c) {
    tree += "Category " + std::to_string(c) + "\r\n";
    for (int s = 0; s < 50; ++s) {
      tree += "\tSection " + std::to_string(s) + "\r\n";
      data += "Section\r\n 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0\r\n";
    }
  }
  const std::string path = Scratch().filePath(QStringLiteral("big.USection")).toStdString();
  for (auto _ : state) {
    state.PauseTiming();
    // Both files are written again for each iteration, because Save below goes to the same path
    // and the next Open would otherwise start from a library already sorted. The streams are
    // temporaries, closed at the end of their statements, so the files are complete before Open
    // reads them. Binary mode keeps the line ends as they are in the texts.
    std::ofstream(path, std::ios::binary) << tree;
    std::ofstream(Scratch().filePath(QStringLiteral("big.DT2")).toStdString(), std::ios::binary)
        << data;
    RecordingUserInterface ui;
    UserSectionLibrary lib(false, ui);
    state.ResumeTiming();
    if (!lib.Open(path, false)) {
      state.SkipWithError("the library was refused");
      return;
    }
    lib.Sort();
    lib.Save(path, false);
    // Taking the first root needs at least one category, which both arguments give. The selection
    // comes before DesignRows is read.
    lib.Select(lib.Roots()[0].Id);
    benchmark::DoNotOptimize(lib.DesignRows().size());
  }
}
BENCHMARK(BM_UserSectionLibrary)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

// Args: spring positions (beams on a foundation and spring-supported nodes
// alike). The grids' rebuild and what every keystroke reads back.
void BM_SpringGrids2D(benchmark::State& state) {
  const auto positions = static_cast<std::int32_t>(state.range(0));
  Job job;
  job.FrameMode = FrameMode2D;
  job.NodeCount = positions;
  // A single beam is enough: the number of spring positions alone sets the size of the work.
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  // Supports are indexed by node number from 1, so the last write goes to index `positions` and
  // the array needs one entry more than there are nodes. Each node starts with all its components
  // free.
  for (std::int32_t n = 1; n <= positions; ++n) job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  job.BeamProps.Prismatic.assign(2, true);
  job.BeamProps.ThreadBeams.resize(1);
  // The count must be set before SizeSpringNodes2D, which gets nothing but the job to size from.
  // The loop after it then puts spring i on node i, so no node is used twice.
  job.SpringNodeCount = positions;
  SizeSpringNodes2D(job);
  for (std::int32_t i = 1; i <= positions; ++i) job.SpringNodes.Nodes[static_cast<std::size_t>(i)] = i;
  job.SpringBeamCount = positions;
  // One entry more than the count, as the positions are numbered from 1.
  job.SpringBeams.resize(static_cast<std::size_t>(positions) + 1);
  RecordingUserInterface ui;
  for (auto _ : state) {
    // The grids are new in each iteration and made with the clock running, so no iteration starts
    // with the rows of the one before. The job, in contrast, is kept: the beam springs stored into
    // it have just been filled from it.
    InputGrid beams(BeamSpringGridCols, 3, 1, 2);
    InputGrid linear(LinearSpringCols, 3, 1, 2), limitX(LimitSpringCols, 3, 1, 2),
        limitY(LimitSpringCols, 3, 1, 2), limitRotation(LimitSpringCols, 3, 1, 2);
    SpringGrids grids{linear, limitX, limitY, limitRotation};
    FillBeamSpringGrid(beams, job);
    StoreBeamSpringGrid(beams, job);
    FillLinearSpringGrid(linear, job);
    NumberSpringPositions(linear, job.SpringNodeCount);
    // Only the X limits are filled; the Y and rotation grids go to AssignSprings as they were
    // made.
    FillLimitGrid(limitX, job, 1, true);
    AssignSprings(grids, job, false, false, ui);
    benchmark::DoNotOptimize(job.SpringNodes.Nodes.back());
  }
}
// The larger size follows the job's own limit, so the growth to expect is MaxSpringPositions /
// 16384 and changes if that constant does.
BENCHMARK(BM_SpringGrids2D)->Arg(16384)->Arg(MaxSpringPositions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::large_edits_bench
