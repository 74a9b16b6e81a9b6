// End forces of the 2D beams after a solution, the end-force store, and the
// load combinations.
//
// End forces act on the beam, in global axes (the roll axes at a
// roll-supported end): X, Y and moment at I, then at J. The plain set
// (BeamEndForces) refers them to the nodes, the eccentric set
// (BeamEndForcesEccentric, only with eccentric connections) to the beam's
// own ends. Before ComputeEndForces2D the sets hold the equivalent end
// loads of the last load-vector build, afterwards the end forces; the node
// vectors are then scratch and no longer load vectors.
//
// The end-force store reuses SystemMatrix (read through GetSystemValue):
// per base case in case order and per beam in beam order, N, V and M at I,
// then at J, in local axes of each end (N along the beam from I to J, V
// across it; tension is -N at I and +N at J); the eccentric values when the
// job has eccentric connections. EndForceStoreCount values are valid.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The end forces of base case `Case` (0-based; LoadCaseIndex equals it):
// per beam Kn x minus its equivalent end loads in the plain set, and Ke x
// minus those of the eccentric set, x the displacements of the case. The
// equivalent end loads come from the copy kept by the last build, so every
// call on one build gives the same end forces. A beam switched off as
// tension-only in the case has no stiffness and gets its end loads with the
// sign reversed. Stops at once when the foundation element fails (code 1).
void ComputeEndForces2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t Case);

// For a base case (LoadCaseIndex < BaseCaseCount), appends N, V, M at I and
// at J of every beam to the end-force store; nothing for the combination
// slot. The store is enlarged at most once per run, to what all base cases
// need, keeping its contents.
void AppendBeamEndForces2D(const Job& job, ProgramState& state, UserInterface& ui);

// Forms combination `combination` (1-based) in the slot BaseCaseCount: both
// end-force sets and the displacements 0 .. 3 NodeCount - 1 of the slot
// cleared, then every member's base case added times its factor, in stored
// order. LoadCaseIndex is BaseCaseCount afterwards. Members outside the
// base cases are passed over.
void FormCombination2D(Job& job, Results& results, std::int32_t combination);

// Combinations are formed unless the run is geometrically non-linear,
// plastic, has plastic springs or active tension-only beams.
bool CombinationsFormed2D(const Job& job);

// The results of a report without writing one: the store emptied, every
// base case's end forces computed and appended, then every combination
// formed in turn (the slot holds the last). Serves as
// ResultStages2D::ComputeResultsSilent2D.
void ComputeResultsSilent2D(Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
