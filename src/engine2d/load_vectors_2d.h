// The load vectors of a 2D calculation: per base case the nodal loads, the
// self weight and the equivalent end loads of every beam load, at the
// positions of the node order; and per beam the same end loads in the
// end-force sets, from which the end forces are computed after the
// solution (end_forces_2d.h).
//
// Every load value is multiplied by the job's NonLinearFactor, except a
// moment marked as a plastic moment by the plastic-hinge calculation. A
// load's direction is its angle in degrees from the global X axis, or from
// the beam axis when its angle-global flag is off; distances are measured
// from the (offset) end point I.
#pragma once

#include <cstdint>

#include "engine2d/beam_load_terms_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Fixes the node order (OptimiseBandwidth with `Log`), then assembles the
// load vectors. The caller has allocated the node result sets (zero).
// False when the node order could not be made (CalculationAborted is then
// set); nothing is assembled.
bool BuildLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool Log);

// Allocates the end-force sets and their kept copy anew (zero) and, unless
// the job has influence lines or no base case, fills every base case:
// nodal loads set at their positions, the self weight in base case 1 (not on
// foundation beams, whose element carries it), then the beam loads by kind
// in the order temperature, point, distributed, block, moment, triangular,
// arbitrary, each kind in stored order. Skipped: every load on a
// tension-only beam when the job has them switched on, distributed loads on
// foundation beams, loads on a beam outside 1..BeamCount, loads on a beam
// of zero length. The arbitrary-load rows of a case are first sized to
// BeamCount rows, keeping their values. With `Log`, texts 2203 (with self
// weight) and 2204 go to the calculation log.
void AssembleLoadVectors2D(Job& job, ProgramState& state, UserInterface& ui, bool Log);

// The working values of a beam under the current node order.
TBeamGeometry2D LoadBeamGeometry2D(const Job& job, const Results& results, std::int32_t beam);

// Local end loads into the axes of the end nodes: turned into the roll axes
// at a roll-supported end (theta = roll angle + 90 degrees: N <- N cos theta
// + V sin theta, V <- -N sin theta + V cos theta), then X = N c - V s,
// Y = N s + V c with the beam's direction.
void EndLoadsToGlobal2D(const TBeamGeometry2D& g, const TEndLoads2D& local, double& xI, double& yI,
                        double& xJ, double& yJ);

// Turns one load's local end loads (EndLoadsToGlobal2D) and adds them for
// base case `caseIndex` to the node vectors and end-force sets
// (AddEquivalentEndLoads2D).
void AddBeamEndLoads2D(const Job& job, Results& results, const TBeamGeometry2D& g,
                       std::int32_t beam, std::int32_t caseIndex, const TEndLoads2D& local);

}  // namespace quorv
