// The loop between assembly and solution of a 2D calculation.
//
// A linear run assembles and solves once. A geometrically non-linear run
// solves again with the normal forces of the solution before until every
// beam-end normal force changes by less than BreakOffCriterion times the
// largest one, then makes one more full pass. Plastic runs and runs with
// elasto-plastic springs repeat until the displacements of the failure base
// case settle, a plastic run that is also geometrically non-linear first
// without the geometric stiffness. A linear run with tension-only beams
// solves each base case on its own, switching off for that case every
// tension-only beam found in compression. At most 50 solutions are made;
// extreme displacements and divergence are reported at the end, and the
// spring constants and failure-case loads the run changed are put back.
//
// Every pass after the first starts from fresh load vectors: the matrix,
// the result sets and the load vectors are built anew (RestartAfterHinges2D),
// while the end forces between passes are computed on the build before.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Sets IterationCount, and on the way the failure flag (TEngineState2D::
// Failed), StructureUnstable, MechanismFormed and ThreadBeamsOn. False when
// a solution failed (the final checks are then skipped).
bool IterateSolution2D(Job& job, ProgramState& state, UserInterface& ui);

// One assembly of every beam for base case `caseIndex` (the tension-only
// switch) and the solution of all base cases; false when the run failed or
// a foundation element could not be formed (nothing is then solved).
bool AssembleAndSolve2D(Job& job, ProgramState& state, UserInterface& ui, std::int32_t caseIndex);

// Builds the system anew after the model changed: the matrix and result
// sets freed and allocated, the support count, LoadCaseIndex at the
// failure base case, zero displacements, the load vectors of every base
// case (without log lines) and a zeroed band.
void RestartAfterHinges2D(Job& job, ProgramState& state, UserInterface& ui);

// The plastic steps between passes, on the failure base case: the spring
// directions whose force passed a limit turned plastic; the beam ends whose
// moment reached the plastic moment turned into hinges; after the end
// hinges settled, the beams split where a hinge formed between their ends.
void UpdatePlasticSprings2D(Job& job, ProgramState& state, UserInterface& ui);
void CheckPlasticHingesAtEnds2D(Job& job, ProgramState& state, UserInterface& ui);
// True when hinges were inserted inside beams.
bool CheckPlasticHingesAlongBeams2D(Job& job, ProgramState& state, UserInterface& ui);
// After the passes of a plastic-hinge run: a moment above the (reduced)
// plastic moment anywhere a hinge could form, which a state that carries its
// loads cannot have. It tells a mechanism that the floor stiffness of short
// hinged pieces holds in place from a stable frame. Reads the failure
// case's end forces the iteration kept (EndNormalI and the others).
bool MomentBeyondPlasticCapacity2D(Job& job, ProgramState& state, UserInterface& ui);

// The change of the nodal translations of displacement vector `c` against
// the previous solution: G the largest translation, D the largest change.
struct DisplacementChange2D {
  double G = 0.0;
  double D = 0.0;
};
DisplacementChange2D DisplacementChange(const Job& job, const TEngineState2D& e, std::int32_t c);

}  // namespace quorv
