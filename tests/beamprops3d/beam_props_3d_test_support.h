// Jobs for the tests of the 3D beam-properties windows.
#pragma once

#include <cstddef>

#include "model/job.h"

namespace quorv {

// A static 3D job of `count` steel beams in a row whose every value passes
// the checks of OK; stresses are not calculated, self weight is.
inline Job SteelBeams3D(int count) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= count; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3EModulus] = 2.1e8;
    r[Prop3ShearModulus] = 2.1e8 / 2.6;  // Poisson 0.3
    r[Prop3Density] = 7850.0;
    r[Prop3Area] = 5.38e-3;
    r[Prop3Ixx] = 2.0e-7;
    r[Prop3Iyy] = 8.36e-5;
    r[Prop3Izz] = 6.04e-6;
    r[Prop3WpWeY] = 1.14;
    r[Prop3WpWeZ] = 1.5;
    r[Prop3ShearFactorY] = 1.2;
    r[Prop3ShearFactorZ] = 1.2;
    job.BeamProps.Moduli3D[i] = {5.57e-4, 5.57e-4, 8.05e-5, 8.05e-5, 1e-5};
    job.BeamProps.StressLimits3D[i] = {235.0, -235.0};
    job.BeamProps.Descriptions[i] = "IPE 300";
    job.SectionCode3D[i] = 'F';
  }
  job.SelfWeight = true;
  job.StressCalculation3D = false;
  return job;
}

}  // namespace quorv
