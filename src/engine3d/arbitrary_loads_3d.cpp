/*
 * Turns polyline loads on beams into end loads and adds them to the results, base case by base
 * case. For a loaded beam the axes are computed first, because the length and direction cosines
 * used afterwards come from the engine state; then the strips of its three load directions
 * accumulate in one sum. That sum is passed through the shear flexibility step once and added at
 * the DOFs of both beam ends.
 */
#include "engine3d/arbitrary_loads_3d.h"

#include <algorithm>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "engine3d/point_loads_3d.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

constexpr int kStrips = 100;
constexpr std::int32_t kMaxSegments = 9;

// Adds the strips of segment m of `record`, its groups weighted by
// fx, fy, fz (axial, along y, along z), and the segment's torque.
void AddSegment(PointLoadSums3D& sums, const WilStaafBelTypN3D& record, std::int32_t m, double L,
                PlaneCase3D caseY, PlaneCase3D caseZ, TorsionRule3D torsion, double fx, double fy,
                double fz) {
  // Segment 2 reads Points[4] to Points[7]: position and load at its start, then position and load
  // at its end.
  const auto i = static_cast<std::size_t>(2 * m);
  const double xs = record.Points[i], qs = record.Points[i + 1];
  const double xe = record.Points[i + 2], qe = record.Points[i + 3];
  if (!(xe - xs > 0.0)) return;  // a segment that does not advance adds nothing
  const double h = (xe - xs) / kStrips, slope = (qe - qs) / (xe - xs);
  double shareI = 0.0, shareJ = 0.0;
  for (int k = 0; k < kStrips; ++k) {
    const double x = xs + h / 2.0 + k * h;
    // The mean of the loads at both strip edges times the strip width. For a load rising from 0 at
    // x = 0 to 10 at x = 2, h is 0.02 and slope 5, so the first strip gives 0.02 * (0 + 0.1) / 2 =
    // 0.001.
    const double P = h * (qs + slope * (x - h / 2.0 - xs) + qs + slope * (x + h / 2.0 - xs)) / 2.0;
    if (fx != 0.0) sums.AddAxial(L, x, fx * P);
    if (fy != 0.0) sums.AddAlongY(caseY, L, x, fy * P);
    if (fz != 0.0) sums.AddAlongZ(caseZ, L, x, fz * P);
    const double sI = L != 0.0 ? P * (L - x) / L : 0.0;
    shareI += sI;
    shareJ += P - sI;
  }
  const double lever = record.ShearCentreDistance * (fx + fy + fz);
  sums.AddTorque(torsion, lever * shareI, lever * shareJ);
}

}  // namespace

std::int32_t ArbitraryLoadSegments3D(const WilStaafBelTypN3D& record) {
  bool loaded = false;
  for (std::size_t i = 1; i <= 19; i += 2) loaded = loaded || record.Points[i] != 0.0;
  if (!loaded) return 0;
  std::int32_t n = 1;
  // Counting starts at the third point's position: positions 0, 2 and 5 set only Points[4], which
  // gives 2 segments.
  for (std::size_t i = 4; i <= 20; i += 2) n += record.Points[i] != 0.0 ? 1 : 0;
  return std::min(n, kMaxSegments);
}

void AddArbitraryLoads3D(const Job& job, Results& r, UserInterface& ui) {
  ui.AppendLog(Text(3556));
  TEngineState3D& s = r.Engine3D;
  const auto cases = std::min(job.ArbitraryLoads3D.size(),
                              static_cast<std::size_t>(std::max(job.BaseCaseCount, 0)));
  PointLoadSums3D sums;
  for (std::size_t c = 0; c < cases; ++c) {
    // The case travels in the engine state, since the calls below take no case number as an
    // argument.
    s.LoadCaseIndex = static_cast<std::int32_t>(c);
    const auto& directions = job.ArbitraryLoads3D[c].Directions;
    for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
      const auto b = static_cast<std::size_t>(beam - 1);
      bool loaded = false;
      for (int d = 0; d < 3; ++d) {
        const auto& list = directions[static_cast<std::size_t>(d)];
        if (b >= list.size()) continue;
        const WilStaafBelTypN3D& record = list[b];
        const std::int32_t segments = ArbitraryLoadSegments3D(record);
        if (segments == 0) continue;
        const TBeamHingeCodes3D codes =
            b < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[b] : TBeamHingeCodes3D{};
        // Done once per beam, at its first loaded direction: clearing again for a later direction
        // would drop the strips already summed.
        if (!loaded) {
          ComputeBeamAxes3D(job, s, beam);
          sums.Clear();
          loaded = true;
        }
        double fx = d == 0 ? 1.0 : 0.0, fy = d == 1 ? 1.0 : 0.0, fz = d == 2 ? 1.0 : 0.0;
        if (record.Global) {
          // The cosines of the load's global axis with local x, y and z.
          const TDirectionCosines3D k = BeamDirectionCosines3D(s);
          fx = d == 0 ? k.lx : d == 1 ? k.mx : k.nx;
          fy = d == 0 ? k.ly : d == 1 ? k.my : k.ny;
          fz = d == 0 ? k.lz : d == 1 ? k.mz : k.nz;
        }
        // A local axial load shares its torque by the lever rule, except on a
        // beam free to twist at both ends, which carries no torque at all.
        const TorsionRule3D rule = TorsionRuleOf3D(codes);
        const TorsionRule3D torsion =
            !record.Global && d == 0 && rule != TorsionRule3D::None ? TorsionRule3D::Lever : rule;
        for (std::int32_t m = 0; m < segments; ++m)
          AddSegment(sums, record, m, s.BeamLength3D, PlaneCaseAlongY3D(codes),
                     PlaneCaseAlongZ3D(codes), torsion, fx, fy, fz);
      }
      if (!loaded) continue;
      TEndLoads3D f = sums.Values();
      ShearFlexibleEndLoads3D(job, s, beam, s.BeamLength3D, f);
      AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, f);
    }
  }
}

}  // namespace quorv
