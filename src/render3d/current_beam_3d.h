// The renderer's current beam, which the beam drawings, the loads and the
// force distributions of the 3D plots share.
#pragma once

#include <array>

namespace quorv {

// The renderer's current beam (RenderBeamAxes3D): its ends with the
// eccentric offsets, length, the sines and cosines of plan angle, slope and
// Beta, BeamRotation rows = local x, y, z in global components and
// BeamRotationT its transpose (global = BeamRotationT local).
struct TCurrentBeam3D {
  double BeamXI = 0.0, BeamYI = 0.0, BeamZI = 0.0;
  double BeamXJ = 0.0, BeamYJ = 0.0, BeamZJ = 0.0;
  double BeamLength = 0.0;
  double BeamSinPlan = 0.0, BeamCosPlan = 1.0;
  double BeamSinSlope = 0.0, BeamCosSlope = 1.0;
  double BeamSinBeta = 0.0, BeamCosBeta = 1.0;
  std::array<std::array<double, 3>, 3> BeamRotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::array<std::array<double, 3>, 3> BeamRotationT{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

}  // namespace quorv
