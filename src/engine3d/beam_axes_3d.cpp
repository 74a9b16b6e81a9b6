#include "engine3d/beam_axes_3d.h"

#include <cmath>
#include <cstddef>

namespace quorv {

void ComputeBeamAxes3D(const Job& job, const TNodeOrder& order, TBeamGeometry3D& g,
                       std::int32_t beam) {
  const auto b = static_cast<std::size_t>(beam - 1);
  const std::int32_t nodeI = job.BeamNodes[b][0];
  const std::int32_t nodeJ = job.BeamNodes[b][1];
  g.BeamEndPosI = order.PositionOf(nodeI);
  g.BeamEndPosJ = order.PositionOf(nodeJ);
  g.BeamDofBaseI = 6 * g.BeamEndPosI - 6;
  g.BeamDofBaseJ = 6 * g.BeamEndPosJ - 6;

  const auto& ci = job.NodeCoords[static_cast<std::size_t>(nodeI - 1)];
  const auto& cj = job.NodeCoords[static_cast<std::size_t>(nodeJ - 1)];
  g.BeamXI = ci[0];
  g.BeamYI = ci[1];
  g.BeamZI = ci[2];
  g.BeamXJ = cj[0];
  g.BeamYJ = cj[1];
  g.BeamZJ = cj[2];
  if (job.EccentricConnections3D && b < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[b];
    g.BeamXI += e[0];
    g.BeamYI += e[1];
    g.BeamZI += e[2];
    g.BeamXJ += e[3];
    g.BeamYJ += e[4];
    g.BeamZJ += e[5];
  }

  const double dx = g.BeamXJ - g.BeamXI;
  const double dy = g.BeamYJ - g.BeamYI;
  const double dz = g.BeamZJ - g.BeamZI;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double Lxy = std::sqrt(dx * dx + dy * dy);
  g.BeamLength = L;
  const double t = 0.00001 * L;
  if ((std::abs(dy) < t && std::abs(dx) < t) || !(Lxy > 0.0)) {
    g.BeamSinPlan = 0.0;
    g.BeamCosPlan = 1.0;
  } else {
    g.BeamSinPlan = dy / Lxy;
    g.BeamCosPlan = dx / Lxy;
  }
  if (L != 0.0) {
    g.BeamSinRise = -dz / L;
    g.BeamCosRise = Lxy / L;
  } else {
    g.BeamSinRise = 0.0;
    g.BeamCosRise = 1.0;
  }
  const auto& props = job.BeamProps.PropertyRows;
  const double beta = b < props.size() ? props[b][Prop3Beta] : 0.0;
  g.BeamCosBeta = std::cos(beta);
  g.BeamSinBeta = std::sin(beta);
}

void ComputeBeamAxes3D(const Job& job, TEngineState3D& s, std::int32_t beam) {
  TBeamGeometry3D g;
  ComputeBeamAxes3D(job, s.Renumbering.Order, g, beam);
  s.BeamPosI3D = g.BeamEndPosI;
  s.BeamPosJ3D = g.BeamEndPosJ;
  s.BeamDofI3D = 6 * g.BeamEndPosI;
  s.BeamDofJ3D = 6 * g.BeamEndPosJ;
  s.BeamXI3D = g.BeamXI;
  s.BeamYI3D = g.BeamYI;
  s.BeamZI3D = g.BeamZI;
  s.BeamXJ3D = g.BeamXJ;
  s.BeamYJ3D = g.BeamYJ;
  s.BeamZJ3D = g.BeamZJ;
  s.BeamLength3D = g.BeamLength;
  s.BeamSinAlpha3D = g.BeamSinPlan;
  s.BeamCosAlpha3D = g.BeamCosPlan;
  s.BeamSinTheta3D = g.BeamSinRise;
  s.BeamCosTheta3D = g.BeamCosRise;
  s.BeamSinBeta3D = g.BeamSinBeta;
  s.BeamCosBeta3D = g.BeamCosBeta;
}

TDirectionCosines3D BeamDirectionCosines3D(const TEngineState3D& s) {
  return AxisMatrixFromTerms3D(s.BeamCosAlpha3D, s.BeamSinAlpha3D, s.BeamCosTheta3D,
                               s.BeamSinTheta3D, s.BeamCosBeta3D, s.BeamSinBeta3D);
}

TDirectionCosines3D BeamDirectionCosines3D(const TBeamGeometry3D& g) {
  return AxisMatrixFromTerms3D(g.BeamCosPlan, g.BeamSinPlan, g.BeamCosRise, g.BeamSinRise,
                               g.BeamCosBeta, g.BeamSinBeta);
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
