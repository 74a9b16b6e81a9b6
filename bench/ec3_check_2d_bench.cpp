// Times the Eurocode 3 check at every place (201) of every beam of a 100 x
// 50 portal grid (10,050 IPE 300 beams) and of a quarter of it, buckling on,
// with Annex A and with Annex B, on one compressed and bent line per beam;
// and the shifted moment lines of every beam of a continuous tapered
// concrete beam in one chain of 100 and of 400 pieces. The counters
// per_place and per_beam must stay flat from the quarter to the whole.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "design/beam_distributions_2d.h"
#include "design/ec3_check_2d.h"
#include "design/point_checks_2d.h"
#include "design/shifted_moment_lines.h"
#include "solved_frame_2d.h"

namespace quorv::ec3_check_2d_bench {
namespace {

// Puts the same steel section on every beam of the grid, so that the places differ only in their
// forces. The moduli are in m3 but the section dimensions in mm, and each array assigned here
// holds one entry per beam. `method` ends up in InteractionFactorMethod: 1 for Annex A, 2 for
// Annex B.
Job SteelGrid(int method) {
  Job job = PortalGrid2D(100, 50);
  const auto beams = static_cast<std::size_t>(job.BeamCount);
  for (PropertyRow& r : job.BeamProps.PropertyRows) {
    r[PropVi] = 5.381e-3, r[PropVj] = 8.356e-5;
    r[PropModulusAbove] = r[PropModulusUnder] = 557.1e-6;
    r[PropMaxTension] = 235, r[PropMaxCompression] = -235, r[PropWpWe] = 628.4 / 557.1;
  }
  auto& p = job.BeamProps;
  p.EC3SectionTypeFlags.IOrH.assign(beams, true);
  p.EC3StrongAxisFlags.IOrH.assign(beams, true);
  auto& d = p.EC3SectionDimensions;
  d.IWidth.assign(beams, 150), d.IHeight.assign(beams, 300), d.IWebThickness.assign(beams, 7.1);
  d.IFlangeThickness.assign(beams, 10.7), d.IRootRadius.assign(beams, 15);
  TKnikEnKip2D& b = job.Buckling2D;
  b.BucklingOutOfPlane = true;
  b.InteractionFactorMethod = method;
  // The ratios are given as 1.0 in both directions instead of being left to the program, so
  // finding them is no part of the measured work.
  b.BucklingRatioByProgram.assign(beams, false);
  b.BucklingRatioIn.assign(beams, 1.0);
  b.BucklingRatioOut.assign(beams, 1.0);
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;
  return job;
}

void CheckAllPlaces(benchmark::State& s, int method, bool quarter) {
  // Static, so both grids are built once, on the first call, and shared by all four benchmarks.
  static const Job annexA = SteelGrid(1), annexB = SteelGrid(2);
  const Job& job = method == 1 ? annexA : annexB;
  TBeamEvaluation2D e;
  e.DivisionCount = 200;
  e.Work.BeamLength = 3.5;
  // 201 places need 200 divisions. N is constant; M runs from -5 at the ends to 40 * 0.25 - 5 = +5
  // at the middle, and V from 20 through 0 to -20.
  for (int i = 0; i <= 200; ++i) {
    const double x = i / 200.0;
    e.DistributionN.push_back(-150.0);
    e.DistributionM.push_back(40.0 * x * (1 - x) - 5.0);
    e.DistributionV.push_back(20.0 * (1 - 2 * x));
  }
  // Whole-number division: 10,050 / 4 gives 2,512 beams. The counter uses this same number, so the
  // rounding does not distort the time per place.
  const std::int32_t beams = quarter ? job.BeamCount / 4 : job.BeamCount;
  TPointCheckState2D state;
  double sum = 0.0;
  for (auto _ : s) {
    for (std::int32_t b = 1; b <= beams; ++b)
      for (std::int32_t p = 0; p <= 200; ++p) {
        const auto k = static_cast<std::size_t>(p);
        sum += UnityCheckEC3Point(job, e, state, b, p, 'B', e.DistributionV[k],
                                  e.DistributionN[k], e.DistributionM[k])
                   .Unity;
      }
  }
  benchmark::DoNotOptimize(sum);
  s.counters["beams"] = beams;
  // The rate is inverted, so the counter reads as seconds per place.
  s.counters["per_place"] = benchmark::Counter(
      201.0 * beams, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(CheckAllPlaces, annexA_quarter, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, annexA_full, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, annexB_quarter, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAllPlaces, annexB_full, 2, false)->Unit(benchmark::kMillisecond);

// Pieces of 2.5 m in a row, `pieces` beams on `pieces` + 1 nodes, all under base case 1.
Job ConcreteChain(std::int32_t pieces) {
  FrameBuilder2D f;
  for (std::int32_t i = 0; i <= pieces; ++i) f.Node(2.5 * i, 0);
  for (std::int32_t i = 1; i <= pieces; ++i) {
    f.Beam(i, i + 1);
    f.Tapered(i, 0.3, 0.5, 0.6);
    f.DistributedLoad(1, i, 10.0, 10.0, 270.0);
  }
  // A support at every fourth node makes spans of 10 m: 100 pieces give nodes 1, 5, ... 101. The
  // last node is supported only if `pieces` is a multiple of 4. These supports hold only
  // vertically; the pin at node 1 keeps the chain from sliding.
  for (std::int32_t i = 1; i <= pieces + 1; i += 4) f.Support(i, FreeMarker, 0.0, FreeMarker);
  f.Pin(1);
  Job job = f.Build();
  job.SelfWeight = false;
  job.ReinforcementCalc = true;
  auto& p = job.BeamProps;
  p.ConcreteBeam.assign(static_cast<std::size_t>(pieces) + 1, true);
  p.ReinforcementRows.assign(static_cast<std::size_t>(pieces), ReinforcementRow{0, 25, 435, 0.05, 0.05});
  p.ReinforcementCombinationNo.resize(static_cast<std::size_t>(pieces));
  // Each beam gets its own number, so no two pieces share one.
  for (std::int32_t i = 1; i <= pieces; ++i) p.ReinforcementCombinationNo[static_cast<std::size_t>(i - 1)] = i;
  return job;
}

void ShiftEveryBeam(benchmark::State& s, std::int32_t pieces) {
  bench::SolvedFrame2D frame(ConcreteChain(pieces));
  TBeamEvaluation2D e;
  e.Work.ShowBaseCases = true;
  e.Work.ShownBaseCase = 1;
  TShiftedChainCache cache;
  double sum = 0.0;
  for (auto _ : s) {
    // Emptied in every iteration, or later ones would start with the chain already stored. Within
    // an iteration the beams share it.
    cache = {};
    for (std::int32_t b = 1; b <= pieces; ++b) {
      // Must come before the shift, which reads the M and V lines this call puts in `e` for beam
      // b.
      BeamDistributionsForCase2D(frame.job, frame.state.results, e, frame.ui, b, false);
      TShiftedLines2D out;
      ShiftedMomentLines2D(frame.job, &frame.state.results, &frame.ui, e, b, e.DistributionM,
                           e.DistributionV, out, &cache);
      sum += out.PositiveLine[100];
    }
  }
  benchmark::DoNotOptimize(sum);
  // If each beam worked through its whole chain anew, this would grow about fourfold from 100 to
  // 400 pieces.
  s.counters["per_beam"] = benchmark::Counter(
      pieces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(ShiftEveryBeam, chain_100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShiftEveryBeam, chain_400, 400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::ec3_check_2d_bench
