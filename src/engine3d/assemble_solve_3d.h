// The load step, the assembly and the solution of a 3D calculation.
#pragma once

#include "engine3d/band_system_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Adds the loads of every kind to the node vectors of every base case
// (self weight, distributed, temperature, point, arbitrary), assembles
// every beam in number order and solves. The node order, the result arrays
// with the nodal loads and the band must be ready. The job is the
// calculation's copy: the point loads may lengthen their counts. False when
// Err is set.
bool AssembleAndSolve3D(Job& job, Results& r, UserInterface& ui);

// Every beam's stiffness into the zeroed band once more, for the solver's
// reference path after the fast factorisation gave up.
struct BeamBandAssembly3D {
  const Job& job;
  Results& r;
  UserInterface& ui;
  bool operator()() const;
};

}  // namespace quorv
