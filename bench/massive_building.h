// The building the eigenfrequency benchmarks compute: steel beams with their
// masses and a lumped mass of 2,000 kg at every node, as an eigenfrequency job.
#pragma once

#include <cstdint>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"

namespace quorv::bench {

inline Job MassiveBuilding(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  Job job = BuildingFrame3D(nx, ny, nz);
  for (auto& p : job.BeamProps.PropertyRows) {
    p[Prop3Density] = 7850.0;
    p[Prop3Polar] = p[Prop3Iyy] + p[Prop3Izz];
  }
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  for (std::int32_t k = 0; k < job.NodeCount; ++k)
    job.NodeMasses[static_cast<std::size_t>(k)] = {2000.0, 0, 0, 0};
  job.StaticCalculation3D = false;
  return job;
}

}  // namespace quorv::bench
