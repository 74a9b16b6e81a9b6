// Times the member checks along every beam of calculated 3D building
// frames for one base case: the elastic check with Euler buckling, the
// Eurocode 5 check with column buckling and the Eurocode 3 check with
// member buckling (Annex B) at the 201 places of each beam, on the force
// distributions of the along-beam core. The counters elastic_per_beam_us,
// timber_per_beam_us and steel_per_beam_us (thread CPU time) must stay
// flat from the smaller frame to the larger: the beam-level buckling
// values are computed once per beam, not per place.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "design/point_checks_3d.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "bench_support.h"
#include "solved_frame_3d.h"

namespace quorv::design_point_checks_3d_bench {
namespace {

using bench::SolvedFrame3D;
using bench::ThreadSeconds;

// Steel-like I sections (kN and m) with their Eurocode 3 and timber data.
Job CheckedFrame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  job.SelfWeight = false;
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  auto& p = job.BeamProps;
  p.StressLimits3D.assign(beams, {235.0, -235.0});
  p.Moduli3D.assign(beams, {5e-4, 5e-4, 2e-4, 2e-4, 1e-5});
  job.Buckling2D.BucklingRatioByProgram.assign(beams, true);
  job.Buckling2D.InteractionFactorMethod = 2;
  auto& f = p.EC3SectionTypeFlags;
  f.IOrH.assign(beams, true);
  auto& d = p.EC3SectionDimensions;
  d.IWidth.assign(beams, 150.0);
  d.IHeight.assign(beams, 300.0);
  d.IWebThickness.assign(beams, 7.1);
  d.IFlangeThickness.assign(beams, 10.7);
  d.IRootRadius.assign(beams, 15.0);
  p.TimberMaterialKind.assign(beams, {true});
  p.TimberServiceClass.assign(beams, {true});
  for (auto& c : p.LoadDurationClass) c = {false, false, true, false, false};
  job.SectionCode3D.assign(beams, 'F');
  return job;
}

SolvedFrame3D& Frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<SolvedFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) f = std::make_unique<SolvedFrame3D>(CheckedFrame(nx, ny, nz));
  return *f;
}

void BM_PointChecks3D(benchmark::State& s) {
  SolvedFrame3D& f = Frame(static_cast<std::int32_t>(s.range(0)),
                         static_cast<std::int32_t>(s.range(1)),
                         static_cast<std::int32_t>(s.range(2)));
  if (!f.solved) {
    s.SkipWithError("the frame was not solved");
    return;
  }
  TBeamEvaluation3D e;
  TPointChecks3D checks;
  RecordingUserInterface messages;
  std::array<double, 3> seconds{};
  double sum = 0.0;
  for (auto _ : s) {
    seconds = {};
    for (std::int32_t b = 1; b <= f.job.BeamCount; ++b) {
      ComputeBeamForceDistribution3D(f.job, f.results, e, messages, b, 0, true, false);
      const TBeamMomentShapes3D shapes = BeamMomentShapes3D(
          ClassifyMomentShape3D(f.job, e, e.DivisionCount, e.DistributionMy, e.DistributionMz),
          e);
      const double L = e.Work.BeamLength;
      for (int mode = 0; mode < 3; ++mode) {
        Job& job = f.job;
        job.ElasticStressCheck = mode < 2;
        job.TimberCheckEC5 = mode == 1;
        job.BucklingCheckEC5 = true;
        const double t0 = ThreadSeconds();
        TPlaceCheck3D r;
        for (std::int32_t p = 0; p <= e.DivisionCount; ++p) {
          const double x = p * e.Work.DiagramStep;
          if (mode < 2)
            StressCheckAtPlace3D(job, f.results, e, checks, b, p, true, L, x, r);
          else
            Eurocode3CheckAtPlace3D(job, f.results, e, checks, b, p, true, L, x,
                                    PlaceForces3D(e, p), shapes, r);
          sum += r.Unity;
        }
        seconds[static_cast<std::size_t>(mode)] += ThreadSeconds() - t0;
      }
    }
    s.SetIterationTime(seconds[0] + seconds[1] + seconds[2]);
  }
  benchmark::DoNotOptimize(sum);
  const double beams = f.job.BeamCount;
  s.counters["beams"] = beams;
  s.counters["elastic_per_beam_us"] = 1e6 * seconds[0] / beams;
  s.counters["timber_per_beam_us"] = 1e6 * seconds[1] / beams;
  s.counters["steel_per_beam_us"] = 1e6 * seconds[2] / beams;
}

BENCHMARK(BM_PointChecks3D)
    ->ArgNames({"nx", "ny", "nz"})
    ->Args({10, 10, 10})
    ->Args({20, 20, 10})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::design_point_checks_3d_bench
