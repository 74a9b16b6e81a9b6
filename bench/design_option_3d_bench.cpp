// Times the member checks of the 3D design option on calculated building
// frames of 10 x 10 x 10 and 20 x 20 x 10 bays: the unity check at the 201
// places of every beam for one combination under Eurocode 3 with member
// buckling; the earthquake case with 12 modes on synthetic modal arrays
// (6 x 12 point checks per place; a fixed sample of beams, since the case
// costs 72 checks per place); the displacement lines of every beam; and
// one evaluation pass of the design option over every changeable beam
// (two base cases and one combination). Every counter is a time per beam
// (thread CPU time) and must stay flat from the smaller frame to the
// larger: nothing per place or per beam grows with the frame.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench_support.h"
#include "solved_frame_3d.h"
#include "design/design_passes_3d.h"
#include "design/unity_along_beam_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/displacement_lines_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/recording_user_interface.h"

namespace quorv::design_option_3d_bench {
namespace {

using bench::SolvedFrame3D;
using bench::ThreadSeconds;

constexpr std::int32_t Modes = 12;
// The earthquake case is timed on every EarthquakeSample-th beam.
constexpr std::int32_t EarthquakeSample = 50;

// Two base cases (floor loads, horizontal nodal loads) and 1.35 x 1 + 1.5 x 2,
// steel I sections with their Eurocode 3 data and a short design list.
Job DesignFrame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  job.BaseCaseCount = job.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.SelfWeight = false;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][2] > 0.0)
      job.NodalLoads[1][6 * static_cast<std::size_t>(n - 1)] = 5.0;
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto bi = static_cast<std::size_t>(b - 1);
    const auto& ends = job.BeamNodes[bi];
    if (job.NodeCoords[static_cast<std::size_t>(ends[0] - 1)][2] !=
        job.NodeCoords[static_cast<std::size_t>(ends[1] - 1)][2])
      continue;  // a column
    job.DistLoads3D.LoadZ[0][bi] = {-8.0, -8.0};
    job.DistLoads3D.Global[0][bi] = true;
  }
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.35, 1.5});

  const auto beams = static_cast<std::size_t>(job.BeamCount);
  auto& p = job.BeamProps;
  p.StressLimits3D.assign(beams, {235.0, -235.0});
  p.Moduli3D.assign(beams, {5e-4, 5e-4, 2e-4, 2e-4, 1e-5});
  job.Buckling2D.BucklingRatioByProgram.assign(beams, true);
  job.Buckling2D.InteractionFactorMethod = 2;
  p.EC3SectionTypeFlags.IOrH.assign(beams, true);
  auto& d = p.EC3SectionDimensions;
  d.IWidth.assign(beams, 150.0);
  d.IHeight.assign(beams, 300.0);
  d.IWebThickness.assign(beams, 7.1);
  d.IFlangeThickness.assign(beams, 10.7);
  d.IRootRadius.assign(beams, 15.0);
  job.SectionCode3D.assign(beams, 'F');
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;

  TOntwerpOptie& o = job.DesignOption;
  o.SwitchedOn = true;
  o.SmallerBeamsToo = true;
  o.DesignListCount = 3;
  o.DesignListNames = {"", "I 1", "I 2", "I 3"};
  o.DesignListActive.assign(4, true);
  o.DesignListProps3D.assign(4, {});
  for (std::size_t l = 1; l <= 3; ++l) {
    TDesignListProps3D& e = o.DesignListProps3D[l];
    const double s = 0.5 * static_cast<double>(l);
    e.Area = 5e-3 * s;
    e.TorsionConstant = 2e-7 * s;
    e.Iy = 8e-5 * s;
    e.Iz = 6e-6 * s;
    e.WyAbove = e.WyUnder = 5e-4 * s;
    e.WzAbove = e.WzUnder = 8e-5 * s;
    e.WpWeY = 1.13;
    e.WpWeZ = 1.5;
  }
  p.DesignChangeable.assign(beams + 1, true);
  p.DesignChangeable[0] = false;
  return job;
}

SolvedFrame3D& Frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<SolvedFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) f = std::make_unique<SolvedFrame3D>(DesignFrame(nx, ny, nz));
  return *f;
}

SolvedFrame3D* SolvedFrame(benchmark::State& s) {
  SolvedFrame3D& f = Frame(static_cast<std::int32_t>(s.range(0)),
                           static_cast<std::int32_t>(s.range(1)),
                           static_cast<std::int32_t>(s.range(2)));
  if (!f.solved) {
    s.SkipWithError("the frame was not solved");
    return nullptr;
  }
  return &f;
}

// Synthetic modal end forces: mode m of direction d a fraction of case 2's
// end forces, so that every mode bends every beam.
ModalResultsInMemory3D SyntheticModes(const Job& job, const Results& results) {
  ModalResultsInMemory3D modal;
  modal.MaxEigenfrequencies = Modes;
  modal.ModeCount = Modes;
  const auto values = static_cast<std::size_t>(12 * job.BeamCount);
  modal.ModeEndForces.assign(3, std::vector<std::vector<double>>(Modes, std::vector<double>(values)));
  for (std::size_t d = 0; d < 3; ++d)
    for (std::size_t m = 0; m < static_cast<std::size_t>(Modes); ++m)
      for (std::size_t v = 0; v < values; ++v)
        modal.ModeEndForces[d][m][v] =
            GetBeamEndForce3D(job, results, 1, static_cast<std::int64_t>(v / 12),
                              static_cast<std::int64_t>(v % 12)) /
            static_cast<double>((m + 1) * (d + 1));
  return modal;
}

void EarthquakeOn(Job& job) {
  TAardbeving& e = job.Earthquake;
  e.SwitchedOn = true;
  e.EarthquakeCaseNo = job.BaseCaseCount + 1;
  e.EarthquakeModeCut = false;
  e.ModalCorrelation.assign(Modes + 1, std::vector<double>(Modes + 1, 0.0));
  for (std::size_t i = 1; i <= static_cast<std::size_t>(Modes); ++i)
    for (std::size_t j = 1; j <= static_cast<std::size_t>(Modes); ++j)
      e.ModalCorrelation[i][j] = i == j ? 1.0 : 0.05;
}

void Report(benchmark::State& s, double seconds, double beams, const char* counter) {
  s.SetIterationTime(seconds);
  s.counters["beams"] = beams;
  s.counters[counter] = 1e6 * seconds / beams;
}

// Combination 1 under Eurocode 3 with member buckling, 201 places a beam.
void BM_UnityAlongBeam3D(benchmark::State& s) {
  SolvedFrame3D* f = SolvedFrame(s);
  if (!f) return;
  TBeamEvaluation3D e;
  TPointChecks3D checks;
  UnityAlongBeam3D driver;
  std::vector<std::int32_t> codes;
  RecordingUserInterface messages;
  double seconds = 0.0, sum = 0.0;
  for (auto _ : s) {
    seconds = 0.0;
    for (std::int32_t b = 1; b <= f->job.BeamCount; ++b) {
      const double t0 = ThreadSeconds();
      ComputeBeamForceDistribution3D(f->job, f->results, e, messages, b, 0, false, false);
      const TBeamMomentShapes3D shapes = BeamMomentShapes3D(
          ClassifyMomentShape3D(f->job, e, e.DivisionCount, e.DistributionMy, e.DistributionMz),
          e);
      TUnityExtremes3D extremes;
      for (std::int32_t p = 0; p <= e.DivisionCount; ++p) {
        TUnityAtPlace3D out;
        driver.Check(f->job, f->results, e, checks, messages, CurrentModalResults3D(), p, shapes,
                     p * e.Work.DiagramStep, e.Work.BeamLength, out, extremes, codes);
        sum += out.Unity;
      }
      seconds += ThreadSeconds() - t0;
    }
  }
  benchmark::DoNotOptimize(sum);
  Report(s, seconds, f->job.BeamCount, "per_beam_us");
}

// The earthquake case shown, 12 modes: 72 point checks per place.
void BM_EarthquakeUnityAlongBeam3D(benchmark::State& s) {
  SolvedFrame3D* f = SolvedFrame(s);
  if (!f) return;
  Job job = f->job;
  EarthquakeOn(job);
  const ModalResultsInMemory3D modal = SyntheticModes(job, f->results);
  TBeamEvaluation3D e;
  TPointChecks3D checks;
  UnityAlongBeam3D driver;
  std::vector<std::int32_t> codes;
  RecordingUserInterface messages;
  double seconds = 0.0, sum = 0.0, timed = 0.0;
  for (auto _ : s) {
    seconds = 0.0;
    timed = 0.0;
    for (std::int32_t b = 1; b <= job.BeamCount; b += EarthquakeSample) {
      const double t0 = ThreadSeconds();
      ComputeBeamForceDistribution3D(job, f->results, e, messages, b, 0, true, false);
      e.Work.ShowBaseCases = true;
      e.Work.ShownBaseCase = job.Earthquake.EarthquakeCaseNo;
      const TBeamMomentShapes3D shapes = BeamMomentShapes3D(
          ClassifyMomentShape3D(job, e, e.DivisionCount, e.DistributionMy, e.DistributionMz), e);
      TUnityExtremes3D extremes;
      for (std::int32_t p = 0; p <= e.DivisionCount; ++p) {
        TUnityAtPlace3D out;
        driver.Check(job, f->results, e, checks, messages, modal, p, shapes,
                     p * e.Work.DiagramStep, e.Work.BeamLength, out, extremes, codes);
        sum += out.Unity;
      }
      seconds += ThreadSeconds() - t0;
      timed += 1.0;
    }
  }
  benchmark::DoNotOptimize(sum);
  Report(s, seconds, timed, "per_beam_us");
}

// The displacement lines of base case 1 for every beam.
void BM_DisplacementLines3D(benchmark::State& s) {
  SolvedFrame3D* f = SolvedFrame(s);
  if (!f) return;
  TBeamEvaluation3D e;
  TBeamDisplacementLines3D lines;
  RecordingUserInterface messages;
  double seconds = 0.0, sum = 0.0;
  for (auto _ : s) {
    seconds = 0.0;
    for (std::int32_t b = 1; b <= f->job.BeamCount; ++b) {
      const double t0 = ThreadSeconds();
      ComputeBeamForceDistribution3D(f->job, f->results, e, messages, b, 0, true, false);
      ComputeBeamDisplacements3D(f->job, f->results, e, lines);
      seconds += ThreadSeconds() - t0;
      sum += lines.DisplacementLineZ3D[lines.DisplacementLineZ3D.size() / 2];
    }
  }
  benchmark::DoNotOptimize(sum);
  Report(s, seconds, f->job.BeamCount, "per_beam_us");
}

// One evaluation pass of the design option: every changeable beam over
// the two base cases and the combination (no section is changed).
void BM_DesignEvaluationPass3D(benchmark::State& s) {
  SolvedFrame3D* f = SolvedFrame(s);
  if (!f) return;
  TBeamEvaluation3D e;
  TPointChecks3D checks;
  UnityAlongBeam3D driver;
  RecordingUserInterface messages;
  double seconds = 0.0, sum = 0.0;
  for (auto _ : s) {
    const double t0 = ThreadSeconds();
    for (std::int32_t b = 1; b <= f->job.BeamCount; ++b) {
      const TBeamDesignValues3D v = EvaluateBeamForDesign3D(
          f->job, f->results, e, checks, driver, messages, CurrentModalResults3D(), b);
      sum += v.U;
    }
    seconds = ThreadSeconds() - t0;
  }
  benchmark::DoNotOptimize(sum);
  Report(s, seconds, f->job.BeamCount, "per_beam_us");
}

#define FRAMES(bm)                     \
  BENCHMARK(bm)                        \
      ->ArgNames({"nx", "ny", "nz"})   \
      ->Args({10, 10, 10})             \
      ->Args({20, 20, 10})             \
      ->UseManualTime()                \
      ->Iterations(1)                  \
      ->Unit(benchmark::kMillisecond)

FRAMES(BM_UnityAlongBeam3D);
FRAMES(BM_EarthquakeUnityAlongBeam3D);
FRAMES(BM_DisplacementLines3D);
FRAMES(BM_DesignEvaluationPass3D);

}  // namespace
}  // namespace quorv::design_option_3d_bench
