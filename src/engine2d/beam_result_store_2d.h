// The per-beam result store of a 2D job, filled from the end forces the last
// 2D calculation left in the system matrix, so that plots, checks and
// reports read them per case and beam; with it the self weight per unit
// length of every beam and the beam loads of every case grouped by beam.
#pragma once

#include <array>
#include <cstdint>

#include "model/function_ref.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// Sizes the store for BaseCaseCount cases and BeamCount beams (a shortage of
// memory halts) and copies the six end forces of every case and beam, in the
// order the 2D report appended them: N, V, M at node I, then at node J.
// With SelfWeight on it computes every beam's self weight per unit length
// into Results::SelfWeightLoads2D (otherwise the rows keep their values),
// and it groups the beam loads of every case by beam. Callers call it before
// every evaluation: on results, counts and load counts it has already
// filled from it returns at once.
void FillBeamResultStore2D(const Job& job, Results& results, UserInterface& ui);

// The self weight per unit length of beam `beam` (1-based) at node I and at
// node J: density x area x NonLinearFactor x GravityAccel x the unit factor
// of the load vectors, a tapered beam with width x height at each end.
std::array<double, 2> BeamSelfWeight2D(const Job& job, std::int32_t beam);

// The kinds of beam load that the index of the store groups by beam.
enum class BeamLoadKind2D { Point, Block, Moment, Triangular, Distributed, Temperature };

// Calls `visit` with the index of every load of `kind` in base case
// `caseIndex` (0-based) on beam `beam`, in stored order: from the index of
// the last fill when it was made of the job's present load counts, else by a
// scan of the case's loads. Loads on beams outside 1..BeamCount never come.
void ForEachBeamLoad2D(const Job& job, const Results& results, BeamLoadKind2D kind,
                       std::int32_t caseIndex, std::int32_t beam,
                       FunctionRef<void(std::size_t)> visit);

}  // namespace quorv
