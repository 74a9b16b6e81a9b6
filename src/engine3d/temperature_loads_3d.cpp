#include "engine3d/temperature_loads_3d.h"

#include <cstddef>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_stiffness_3d.h"
#include "engine3d/load_vectors_3d.h"
#include "model/material_factor.h"

namespace quorv {

namespace {

// The end moments (at I, at J) of the y-plane (M_z) under a gradient whose
// restraint moment is M0 = E Iz a gY, in a plane whose rotation the codes
// release at I and/or J: a propped end raises the moment at the fixed end
// to 1.5 M0. A gradient rising towards +y lengthens the +y face, so the
// beam curves towards -y and the held ends push it back with M_z positive at
// I and negative at J, as a load along +y does. The z-plane takes them
// negated, as for every other load kind, so that a gradient rising towards
// +z lengthens the +z face likewise.
void GradientMoments(double M0, bool releasedI, bool releasedJ, double& mI, double& mJ) {
  mI = mJ = 0.0;
  if (releasedI && releasedJ) return;
  if (releasedI) {
    mJ = -1.5 * M0;
  } else if (releasedJ) {
    mI = 1.5 * M0;
  } else {
    mI = M0;
    mJ = -M0;
  }
}

}  // namespace

void AddTemperatureLoads3D(const Job& job, Results& r) {
  TEngineState3D& s = r.Engine3D;
  for (std::int32_t c = 0; c < job.BaseCaseCount; ++c) {
    s.LoadCaseIndex = c;
    const auto ci = static_cast<std::size_t>(c);
    if (ci >= job.TempLoads3D.size()) continue;
    const auto& row = job.TempLoads3D[ci];
    for (std::int32_t beam = 1; beam <= job.BeamCount; ++beam) {
      const auto bi = static_cast<std::size_t>(beam - 1);
      if (bi >= row.size() || bi >= job.BeamProps.PropertyRows.size()) continue;
      const TTempBel3DValues& t = row[bi];
      if (t.MeanX == 0.0 && t.GradientY == 0.0 && t.GradientZ == 0.0) continue;
      ComputeBeamAxes3D(job, s, beam);
      const double L = s.BeamLength3D;
      const PropertyRow& p = job.BeamProps.PropertyRows[bi];
      double E = p[Prop3EModulus];
      if (job.TimberCheckEC5) E /= GetMaterialFactor(job, beam);
      const double a = t.Expansion * 1e-5;
      const TBeamHingeCodes3D codes =
          bi < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[bi] : TBeamHingeCodes3D{};

      TEndLoads3D f{};
      f[0] = -E * p[Prop3Area] * a * t.MeanX;
      f[6] = -f[0];
      GradientMoments(E * p[Prop3Izz] * a * t.GradientY, ReleasesPlaneZ3D(codes.CodeI),
                      ReleasesPlaneZ3D(codes.CodeJ), f[5], f[11]);
      GradientMoments(-E * p[Prop3Iyy] * a * t.GradientZ, ReleasesPlaneY3D(codes.CodeI),
                      ReleasesPlaneY3D(codes.CodeJ), f[4], f[10]);
      if (L != 0.0) {
        f[1] = (f[5] + f[11]) / L;
        f[7] = -f[1];
        f[8] = (f[4] + f[10]) / L;
        f[2] = -f[8];
      }
      AddEndLoadsLocal3D(job, r, beam, s.BeamDofI3D, s.BeamDofJ3D, f);
    }
  }
}

}  // namespace quorv
