// A 3D frame renumbered, solved and combined once, for the benchmarks that
// time what comes after the solution.
#pragma once

#include <utility>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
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

}  // namespace quorv::bench
