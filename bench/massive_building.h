// The building the eigenfrequency and earthquake benchmarks compute: steel
// beams with their masses and a lumped mass of 2,000 kg at the nodes.
#pragma once

#include <cstdint>

#include "engine3d/building_frames_3d.h"
#include "model/job.h"

namespace quorv::bench {

// What the building is computed for.
enum class MassiveBuildingRun {
  // Its eigenfrequencies alone: a node mass at every node, no static
  // calculation.
  Eigenfrequencies,
  // The earthquake road with ten modes: a node mass at every node above the
  // base.
  Earthquake,
};

inline Job MassiveBuilding(std::int32_t nx, std::int32_t ny, std::int32_t nz,
                           MassiveBuildingRun run = MassiveBuildingRun::Eigenfrequencies) {
  Job job = BuildingFrame3D(nx, ny, nz);
  for (auto& p : job.BeamProps.PropertyRows) {
    p[Prop3Density] = 7850.0;
    p[Prop3Polar] = p[Prop3Iyy] + p[Prop3Izz];
  }
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  const bool earthquake = run == MassiveBuildingRun::Earthquake;
  const std::int32_t first = earthquake ? (nx + 1) * (ny + 1) + 1 : 1;
  for (std::int32_t n = first; n <= job.NodeCount; ++n)
    job.NodeMasses[static_cast<std::size_t>(n - 1)] = {2000.0, 0.0, 0.0, 0.0};
  if (earthquake) {
    job.Earthquake.SwitchedOn = true;
    job.Earthquake.ModeCount = 10;
  } else {
    job.StaticCalculation3D = false;
  }
  return job;
}

}  // namespace quorv::bench
