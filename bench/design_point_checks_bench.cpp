// Times the elastic and timber checks at every place (201) of every beam of
// a 100 x 50 portal grid (10,050 beams) and of its first half, with the
// buckling-length ratio by the program and the buckling checks on, on one
// compressed and bent line per beam, and the moment shape once per beam.
// The counter per_place is the time per place; the totals of the full grid
// and of its half must stand as 2 : 1.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "design/point_checks_2d.h"
#include "engine2d/frame_generators.h"
#include "model/moment_shape.h"

namespace quorv::design_point_checks_bench {
namespace {

Job Grid(bool timber) {
  Job job = PortalGrid2D(100, 50);
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  for (PropertyRow& r : job.BeamProps.PropertyRows) {
    r[PropModulusAbove] = r[PropModulusUnder] = timber ? 1e-3 : 5e-4;
    r[PropMaxTension] = timber ? 24 : 235;
    r[PropMaxCompression] = timber ? -24 : -235;
    if (timber) r[PropEModulus] = 1.1e7;
  }
  TKnikEnKip2D& b = job.Buckling2D;
  b.BucklingOutOfPlane = true;
  b.BucklingRatioByProgram.assign(beams, true);
  b.BucklingRatioOut.assign(beams, 1.0);
  b.InertiaOutOfPlane.assign(beams, 5e-5);
  b.TimberTorsionInertia.assign(beams, 1e-5);
  b.TimberRectangularSection.assign(beams, timber);
  job.ElasticBucklingCheck = !timber;
  job.TimberCheckEC5 = job.BucklingCheckEC5 = timber;
  return job;
}

TBeamEvaluation2D Lines() {
  TBeamEvaluation2D e;
  e.DivisionCount = 200;
  e.Work.BeamLength = 3.5;
  for (int i = 0; i <= 200; ++i) {
    const double x = i / 200.0;
    e.DistributionN.push_back(-150.0);
    e.DistributionM.push_back(40.0 * x * (1 - x) - 5.0);
    e.DistributionV.push_back(0.0);
  }
  return e;
}

void CheckAllPlaces(benchmark::State& s, bool timber, bool half) {
  static const Job elastic = Grid(false), wood = Grid(true);
  const Job& job = timber ? wood : elastic;
  const TBeamEvaluation2D e = Lines();
  const std::int32_t beams = half ? job.BeamCount / 2 : job.BeamCount;
  TPointCheckState2D state;
  std::vector<TKnikKipMaatgevend> marks(201);
  double sum = 0.0;
  for (auto _ : s) {
    for (std::int32_t b = 1; b <= beams; ++b) {
      const PropertyRow& r = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
      const TMomentShape shape = ClassifyDistributionShape(job.UnitSystem, 200, e.DistributionM);
      sum += shape.ShapeMaxMoment;
      for (std::int32_t p = 0; p <= 200; ++p) {
        TPointCheck2D out;
        UnityCheckAtPoint2D(job, e, state, b, p, e.DistributionN[static_cast<std::size_t>(p)],
                            e.DistributionM[static_cast<std::size_t>(p)], r[PropModulusAbove],
                            r[PropModulusUnder], r[PropVi], marks, out);
        sum += out.Unity;
      }
    }
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = beams;
  s.counters["per_place"] = benchmark::Counter(
      201.0 * beams, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(CheckAllPlaces, elastic_half, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, elastic_full, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, timber_half, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, timber_full, true, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::design_point_checks_bench
