#include "engine3d/beam_axes_3d.h"

#include <cmath>
#include <cstddef>

namespace quorv {

void ComputeBeamAxes3D(const Job& job, TEngineState3D& s, std::int32_t beam) {
  const auto b = static_cast<std::size_t>(beam - 1);
  const std::int32_t nodeI = job.BeamNodes[b][0];
  const std::int32_t nodeJ = job.BeamNodes[b][1];
  const TNodeOrder& order = s.Renumbering.Order;
  s.BeamPosI3D = order.PositionOf(nodeI);
  s.BeamPosJ3D = order.PositionOf(nodeJ);
  s.BeamDofI3D = 6 * s.BeamPosI3D;
  s.BeamDofJ3D = 6 * s.BeamPosJ3D;

  const auto& ci = job.NodeCoords[static_cast<std::size_t>(nodeI - 1)];
  const auto& cj = job.NodeCoords[static_cast<std::size_t>(nodeJ - 1)];
  s.BeamXI3D = ci[0];
  s.BeamYI3D = ci[1];
  s.BeamZI3D = ci[2];
  s.BeamXJ3D = cj[0];
  s.BeamYJ3D = cj[1];
  s.BeamZJ3D = cj[2];
  if (job.EccentricConnections3D && b < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[b];
    s.BeamXI3D += e[0];
    s.BeamYI3D += e[1];
    s.BeamZI3D += e[2];
    s.BeamXJ3D += e[3];
    s.BeamYJ3D += e[4];
    s.BeamZJ3D += e[5];
  }

  const double dx = s.BeamXJ3D - s.BeamXI3D;
  const double dy = s.BeamYJ3D - s.BeamYI3D;
  const double dz = s.BeamZJ3D - s.BeamZI3D;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double Lxy = std::sqrt(dx * dx + dy * dy);
  s.BeamLength3D = L;
  const double t = 0.00001 * L;
  if ((std::abs(dy) < t && std::abs(dx) < t) || !(Lxy > 0.0)) {
    s.BeamSinAlpha3D = 0.0;
    s.BeamCosAlpha3D = 1.0;
  } else {
    s.BeamSinAlpha3D = dy / Lxy;
    s.BeamCosAlpha3D = dx / Lxy;
  }
  if (L != 0.0) {
    s.BeamSinTheta3D = -dz / L;
    s.BeamCosTheta3D = Lxy / L;
  } else {
    s.BeamSinTheta3D = 0.0;
    s.BeamCosTheta3D = 1.0;
  }
  const auto& props = job.BeamProps.PropertyRows;
  const double beta = b < props.size() ? props[b][Prop3Beta] : 0.0;
  s.BeamCosBeta3D = std::cos(beta);
  s.BeamSinBeta3D = std::sin(beta);
}

TDirectionCosines3D BeamDirectionCosines3D(const TEngineState3D& s) {
  return AxisMatrixFromTerms3D(s.BeamCosAlpha3D, s.BeamSinAlpha3D, s.BeamCosTheta3D,
                               s.BeamSinTheta3D, s.BeamCosBeta3D, s.BeamSinBeta3D);
}

TDirectionCosines3D AxisMatrixFromTerms3D(double ca, double sa, double ct, double st, double cb,
                                          double sb) {
  return {ca * ct,
          sa * ct,
          -st,
          ca * st * sb - sa * cb,
          sa * st * sb + ca * cb,
          ct * sb,
          ca * st * cb + sa * sb,
          sa * st * cb - ca * sb,
          ct * cb};
}

Rotation3D BeamRotation3D(const TEngineState3D& s) {
  const TDirectionCosines3D d = BeamDirectionCosines3D(s);
  return {{{d.lx, d.ly, d.lz}, {d.mx, d.my, d.mz}, {d.nx, d.ny, d.nz}}};
}

void TransformLocalToGlobal3D(const Job& job, TEngineState3D& s, std::int32_t beam,
                              std::array<double, 6>& v) {
  ComputeBeamAxes3D(job, s, beam);
  const Rotation3D R = BeamRotation3D(s);
  for (int part = 0; part < 2; ++part) {
    const double a = v[3 * part], b = v[3 * part + 1], c = v[3 * part + 2];
    for (int row = 0; row < 3; ++row)
      v[3 * part + row] = R[row][0] * a + R[row][1] * b + R[row][2] * c;
  }
}

}  // namespace quorv
