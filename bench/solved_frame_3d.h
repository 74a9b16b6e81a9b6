// A 3D frame renumbered, solved and combined once, for the benchmarks that
// time what comes after the solution.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv::bench {

struct SolvedFrame3D {
  Job job;
  Results results;
  RecordingUserInterface ui;
  bool solved = false;

  explicit SolvedFrame3D(Job j) : job(std::move(j)) {
    results.Engine3D.Renumbering.OptimiseNumbering = true;
    OptimiseBandwidth(job, results.Engine3D.Renumbering, false, ui);
    InitResultArrays3D(job, results, ui);
    solved = CheckSystemMatrixSize3D(job, results, ui) && AssembleAndSolve3D(job, results, ui);
    CombineLoadCases3D(job, results, ui);
  }
};

// A building frame of nx by ny bays and nz storeys with the stresses and the
// Eurocode 3 check on, solved once per size for the page benchmarks.
inline SolvedFrame3D& CheckedBuilding3D(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  static std::map<std::int32_t, std::unique_ptr<SolvedFrame3D>> frames;
  auto& f = frames[nx * 10000 + ny * 100 + nz];
  if (!f) {
    Job job = BuildingFrame3D(nx, ny, nz);
    const auto beams = static_cast<std::size_t>(job.BeamCount);
    job.StressCalculation3D = true;
    job.ElasticStressCheck = false;
    job.BucklingCheckEC3 = true;
    job.BeamProps.StressLimits3D.assign(beams, {235.0, -235.0});
    job.BeamProps.Moduli3D.assign(beams, {5e-4, 5e-4, 2e-4, 2e-4, 0.0});
    job.Buckling2D.BucklingRatioByProgram.assign(beams, true);
    f = std::make_unique<SolvedFrame3D>(std::move(job));
  }
  return *f;
}

}  // namespace quorv::bench
