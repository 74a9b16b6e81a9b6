#include "engine3d/distributed_loads_3d.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

bool NearZero(double v) {
  return std::abs(v) <= Tiny;
}

// The torque of the load about the beam axis, shared between the ends.
// `stored` are the pairs as entered, `local` their local components of the
// same letter (equal for a local load).
void AddTorsion(const TBeamHingeCodes3D& codes, char state, double L,
                const std::array<std::array<double, 2>, 3>& stored,
                const std::array<std::array<double, 2>, 3>& local, const std::array<double, 3>& e,
                TEndLoads3D& f) {
  if (NearZero(e[0]) && NearZero(e[1]) && NearZero(e[2])) return;
  const bool freeI = ReleasesTorsion3D(codes.CodeI), freeJ = ReleasesTorsion3D(codes.CodeJ);
  const bool lever = state == ' ' || (state == 'B' && !(freeI && freeJ)) ||
                     (state == 'L' && !freeI) || (state == 'R' && !freeJ);
  double tI = 0.0, tJ = 0.0;
  for (int d = 0; d < 3; ++d) {
    if (NearZero(stored[d][0]) && NearZero(stored[d][1])) continue;
    if (lever) {
      // The lever rule written without the centroid, so that a pair that
      // cancels (qI + qJ = 0) gives its couple instead of a division by 0.
      const double qI = local[d][0], qJ = local[d][1];
      tI += e[d] * L * (qI / 3.0 + qJ / 6.0);
      tJ += e[d] * L * (qI / 6.0 + qJ / 3.0);
    } else {
      // The lever arms belong to the section: a global load turns it with
      // its local components, as in the lever rule above.
      const double whole = L * (local[d][0] + local[d][1]) / 2.0 * e[d];
      if (state == 'L') tJ += whole;
      if (state == 'R') tI += whole;
    }
  }
  f[3] = tI;
  f[9] = tJ;
}

}  // namespace

void AddDistributedLoads3D(const Job& job, Results& r, UserInterface& ui) {
  ui.AppendLog(Text(3558));
  TEngineState3D& s = r.Engine3D;
  const TVerdeeldeStaafBel3D& loads = job.DistLoads3D;
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    s.LoadCaseIndex = c;
    const auto ci = static_cast<std::size_t>(c);
    for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
      const auto bi = static_cast<std::size_t>(beam - 1);
      const auto* X = Entry(loads.LoadX, ci, bi);
      const auto* Y = Entry(loads.LoadY, ci, bi);
      const auto* Z = Entry(loads.LoadZ, ci, bi);
      const std::array<std::array<double, 2>, 3> stored{X ? *X : std::array<double, 2>{},
                                                        Y ? *Y : std::array<double, 2>{},
                                                        Z ? *Z : std::array<double, 2>{}};
      bool loaded = false;
      for (const auto& pair : stored) loaded = loaded || pair[0] != 0.0 || pair[1] != 0.0;
      if (!loaded) continue;

      ComputeBeamAxes3D(job, s, beam);
      const double L = s.BeamLength3D;
      const bool global =
          ci < loads.Global.size() && bi < loads.Global[ci].size() && loads.Global[ci][bi];
      std::array<std::array<double, 2>, 3> local = stored;
      if (global) {
        const TDirectionCosines3D dc = BeamDirectionCosines3D(s);
        for (int end = 0; end < 2; ++end) {
          const double QX = stored[0][end], QY = stored[1][end], QZ = stored[2][end];
          local[0][end] = dc.lx * QX + dc.mx * QY + dc.nx * QZ;
          local[1][end] = dc.ly * QX + dc.my * QY + dc.ny * QZ;
          local[2][end] = dc.lz * QX + dc.mz * QY + dc.nz * QZ;
        }
      }
      const std::array<double, 3> e{
          Entry(loads.ShearCentreDistX, ci, bi) ? *Entry(loads.ShearCentreDistX, ci, bi) : 0.0,
          Entry(loads.ShearCentreDistY, ci, bi) ? *Entry(loads.ShearCentreDistY, ci, bi) : 0.0,
          Entry(loads.ShearCentreDistZ, ci, bi) ? *Entry(loads.ShearCentreDistZ, ci, bi) : 0.0};
      const TLinearLoad3D q{local[0][0], local[0][1], local[1][0],
                            local[1][1], local[2][0], local[2][1]};

      const std::int32_t entry = FoundationEntry3D(job, s, beam);
      if (entry >= 0) {
        const bool torsion = !(NearZero(e[0]) && NearZero(e[1]) && NearZero(e[2]));
        AddFoundationEndLoads3D(job, r, ui, beam, entry, q, torsion, e);
        continue;
      }
      TEndLoads3D f = LinearLoadEndLoads3D(job, beam, L, q);
      ShearFlexibleEndLoads3D(job, s, beam, L, f);
      const TBeamHingeCodes3D codes =
          bi < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[bi] : TBeamHingeCodes3D{};
      AddTorsion(codes, BeamEndState3D(codes), L, stored, local, e, f);
      AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, f);
    }
  }
}

}  // namespace quorv
