// The jobs of the envelope report tests: the beams of the envelope window's
// tests with the checks of their stresses on.
#pragma once

#include "../beamplot2d/beam_page_fixture.h"
#include "member_page_fixture_3d.h"
#include "model/program_state.h"

namespace quorv {

// Simply supported over 4: case 1 q = 10 kN/m down, case 2 P = 30 kN down
// at midspan, case 3 q = 5 kN/m up; prismatic steel with W = 1e-4 m3 on
// both faces and allowables of 235 / -235 N/mm2; two combinations 1.35 x 1
// + 1.5 x 2 and 1 + 1.5 x 3.
inline Job EnvelopeSteelBeam2D() {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(4.0, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(2, 1, 2.0, 30.0, 270.0);
  f.DistributedLoad(3, 1, 5.0, 5.0, 90.0);
  Job job = f.Build();
  job.CombinationCount = 2;
  job.CombinationTexts = {"", "", ""};
  job.CombinationSizes = {2, 2};
  job.CombinationCases = {{1, 2}, {1, 3}};
  job.CombinationFactors = {{1.35, 1.5}, {1.0, 1.5}};
  ElasticSteelChecks2D(job);
  return job;
}

// Simply supported over 8: case 1 q = 10 kN/m along local z, case 2 q = -5
// along z, case 3 q = 5 along y; W = 4e-4 m3 on every face, allowables 235
// / -235 N/mm2, checked elastically.
inline Job EnvelopeSteelBeam3D() {
  Job job = SimplySupportedBeam(1, 3);
  job.DistLoads3D.LoadZ[1][0] = {-5.0, -5.0};
  job.DistLoads3D.LoadY[2][0] = {5.0, 5.0};
  for (auto& c : job.DistLoads3D.Global) c.assign(1, false);
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.BeamProps.Moduli3D.assign(1, {4e-4, 4e-4, 4e-4, 4e-4, 1e-5});
  job.BeamProps.StressLimits3D.assign(1, {235.0, -235.0});
  return job;
}

// Case 1 per beam, then the envelopes of the three cases without those of
// the combinations, beam 1: as the output dialog chooses them.
inline void ChooseCaseOneAndItsEnvelopes(JobDisplayState& d) {
  d.OutputBaseCases = true;
  d.OutputBaseCaseRange = {1};
  d.OutputBaseCaseLast = 0;
  d.OutputCombinations = false;
  d.OutputEnvelopesBaseCases = true;
  d.OutputEnvelopesCombinations = false;
  d.OutputEnvelopeBaseCaseRange = {1, 2, 3};
  d.OutputEnvelopeBaseCaseLast = 2;
  d.OutputBeamRange = {1};
  d.OutputBeamLast = 0;
}

}  // namespace quorv
