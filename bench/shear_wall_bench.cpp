// Times a frame with a core wall through every stage of a 2D run with
// walls: the mesh, the merge into the frame (beam splits, node merge), the
// one node order over frame and wall nodes, the assembly of the triangles,
// the factorisation of the band and one substitution. The frame has 3 bays
// of 6 m and 10 or 30 storeys of 3.5 m; the wall fills the middle bay over
// the full height, its outline through the column nodes, the columns joined
// to the mesh. The counters give the mesh size, the splits, the merged node
// count, maxdiff, HB, the band's size and the peak resident memory, so that
// a band that grows with the wall's node count rather than its width shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "dynamics/wall_mesh_merge.h"
#include "dynamics/wall_mesher.h"
#include "engine2d/band_solver_2d.h"
#include "engine2d/beam_stiffness_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "engine2d/wall_assembly_2d.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/support_dofs_2d.h"

namespace quorv::shear_wall_bench {
namespace {

constexpr std::int32_t Bays = 3;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The frame with its core wall, before meshing.
Job CoreWallFrame(std::int32_t storeys, std::int32_t coarseness) {
  Job job = PortalGrid2D(Bays, storeys);
  const auto node = [](std::int32_t s, std::int32_t c) { return s * (Bays + 1) + c + 1; };
  // Counterclockwise: the base of the middle bay, up its right column, back
  // along the top and down its left column.
  std::vector<std::int32_t> outline{node(0, 1), node(0, 2)};
  for (std::int32_t s = 1; s <= storeys; ++s) outline.push_back(node(s, 2));
  for (std::int32_t s = storeys; s >= 1; --s) outline.push_back(node(s, 1));
  outline.push_back(outline.front());
  job.ShearWallCount = 1;
  job.CalculateShearWalls = true;
  job.WallPlaneStress = true;
  job.WallOutlines = {{static_cast<std::int32_t>(outline.size()), outline}};
  job.WallHoles = {{}};
  job.WallMeshCoarseness = {coarseness};
  job.WallMeshToBeams = {true};
  job.WallProperties = {{0.25, 3e7, 0.2, 2500.0}};
  TypePlotDriehoekenMesh mesh;
  mesh.SegmentSupports.assign(outline.size() - 1, {1.1e28, 1.1e28});
  job.WallMeshes = {mesh};
  // A horizontal load at every floor of the left column.
  for (std::int32_t s = 1; s <= storeys; ++s)
    job.NodalLoads[0][static_cast<std::size_t>(3 * (node(s, 0) - 1))] = 10.0;
  return job;
}

// One frame through every stage, timed once (the stages change the job, so
// each runs on the result of the one before).
struct Run {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::map<std::string, double> seconds;
  std::int32_t points = 0, triangles = 0, splits = 0;
  bool ok = true;

  Run(std::int32_t storeys, std::int32_t coarseness) : job(CoreWallFrame(storeys, coarseness)) {
    auto start = std::chrono::steady_clock::now();
    ok = ProgramWallMesher().GenerateWallMesh(job, 1, ui) == WallMeshOutcome::Meshed;
    seconds["mesh_s"] = Seconds(start);
    points = job.WallMeshes[0].PointCount;
    triangles = job.WallMeshes[0].TriangleCount;
    const std::int32_t beams = job.BeamCount;
    start = std::chrono::steady_clock::now();
    ok = ok && RenumberWallMeshNodes(job, ui);
    seconds["merge_s"] = Seconds(start);
    splits = job.BeamCount - beams;
    if (!ok) return;

    state.LogToProgressWindow = false;
    TEngineState2D& e = state.results.Engine2D;
    e.Renumbering.OptimiseNumbering = true;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    start = std::chrono::steady_clock::now();
    ok = BuildLoadVectors2D(job, state, ui, false);
    seconds["order_and_loads_s"] = Seconds(start);
    start = std::chrono::steady_clock::now();
    WallNodeOrder2D(job, e.Renumbering.Order, true);
    seconds["order_s"] = Seconds(start);
    AllocDisplacements2D(job, state.results);
    AllocStiffnessMatrix2D(job, state, ui);
    PrepareBeamPass2D(job, state.results);
    for (std::int32_t b = 1; b <= job.BeamCount; ++b) AssembleBeamStiffness2D(job, state, ui, b, 0);
    start = std::chrono::steady_clock::now();
    AssembleWallStiffness2D(job, state, ui, 1);
    seconds["wall_assembly_s"] = Seconds(start);
    ApplySupportsAndSprings2D(job, state);
    start = std::chrono::steady_clock::now();
    ok = ok && FactoriseSystem2D(job, state, ui);
    seconds["factor_s"] = Seconds(start);
    start = std::chrono::steady_clock::now();
    if (ok) SubstituteCase2D(job, state, 0);
    seconds["substitution_s"] = Seconds(start);
  }
};

void CoreWall(benchmark::State& s, std::int32_t storeys, std::int32_t coarseness) {
  std::unique_ptr<Run> run;
  for (auto _ : s) {
    run = std::make_unique<Run>(storeys, coarseness);
    if (!run->ok) s.SkipWithError("the wall frame did not solve");
  }
  if (!run) return;
  for (const auto& [name, value] : run->seconds) s.counters[name] = value;
  const TEngineState2D& e = run->state.results.Engine2D;
  s.counters["mesh_points"] = run->points;
  s.counters["triangles"] = run->triangles;
  s.counters["splits"] = run->splits;
  s.counters["WallNodeCount"] = run->job.WallNodeCount;
  s.counters["maxdiff"] = e.MaxDiff;
  s.counters["HB"] = 3 * (e.MaxDiff + 1);
  s.counters["StiffnessMatrixSize"] = static_cast<double>(e.StiffnessMatrixSize);
  s.counters["peak_RSS_MiB"] = quorv::bench::PeakResidentMiB();
}

BENCHMARK_CAPTURE(CoreWall, storeys10_coarseness6, 10, 6)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoreWall, storeys10_coarseness11, 10, 11)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoreWall, storeys30_coarseness11, 30, 11)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::shear_wall_bench
