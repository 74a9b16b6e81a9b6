// The end forces of 3D beams from the displacements, and the end-force
// store at the front of SystemMatrix.
//
// End forces are the forces and moments the nodes exert on the beam, K u
// minus the equivalent loads of the beam's loads; in local axes an
// axially stretched beam has N negative at I and positive at J.
#pragma once

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Replaces the equivalent loads of case LoadCaseIndex in BeamEndForces (and
// with eccentric connections in BeamEndForcesEccentric, the forces at the
// ends of the elastic part) by the end forces in global axes. Destructive:
// call it once per case after the load vectors were built. NodeVectors of
// the case serves as scratch.
void BackSubstitute3D(const Job& job, Results& r, UserInterface& ui);

// For a base case LoadCaseIndex, appends its 12 local end forces per beam
// to the end-force store: from the eccentric set with eccentric
// connections, else from BeamEndForces. Nothing for another slot.
void AppendLocalEndForces3D(const Job& job, Results& r, UserInterface& ui);
// The same, always from BeamEndForces.
void AppendLocalEndForcesPlain3D(const Job& job, Results& r, UserInterface& ui);

// Refills the store from every base case and forms each combination in
// slot BaseCaseCount as the factored sum of its cases' displacements and
// end forces; LoadCaseIndex ends at BaseCaseCount.
void CombineLoadCases3D(const Job& job, Results& r, UserInterface& ui);

// Combination `combination` (0-based) into slot BaseCaseCount: that slot's
// displacements and end forces cleared, then each listed base case's
// values times its factor added, in list order.
void FormCombination3D(const Job& job, Results& r, std::int32_t combination);

// Base case 1 only: its 12 BeamCount local end forces (plain set) at store
// positions 0 .. 12 BeamCount - 1.
void StoreEndForcesOnly3D(const Job& job, Results& r, UserInterface& ui);
// Every base case in turn: its 12 BeamCount local end forces (plain set) at
// store positions 12 BeamCount c .. 12 BeamCount (c + 1) - 1 for case c
// (0-based).
void StoreEndForcesOfEveryCase3D(const Job& job, Results& r, UserInterface& ui);

}  // namespace quorv
