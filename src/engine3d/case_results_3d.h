// The result tables of one 3D base case or combination: displacements,
// local beam forces and support forces (with the earthquake shares of a
// combination that lists the earthquake case).
//
// While a base case is written its local end forces are appended to the
// end-force store (from the eccentric set with eccentric connections), and
// the support forces of every supported node of every case go into
// Results::SupportReactionsBase3D / SupportReactionsComb3D.
#pragma once

#include <cstdint>
#include <vector>

#include "engine3d/modal_results_3d.h"
#include "model/job.h"
#include "model/node_renumbering.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// The beam ends at each position of the node order, in beam order: built
// once per report, so that the support-force sums visit only the ends at a
// node. A beam whose two ends lie at one node counts there once, with end J.
struct TNodeBeamEnds3D {
  struct End {
    std::int32_t Beam = 0;  // 1-based
    std::int32_t End = 0;   // 0 end I, 1 end J
  };
  // Ends at position p (1-based): Ends[First[p]] .. Ends[First[p + 1] - 1].
  std::vector<std::int32_t> First;
  std::vector<End> Ends;
};
TNodeBeamEnds3D BuildNodeBeamEnds3D(const Job& job, const TNodeOrder& order);

// Combination false: Number is the base-case index (= LoadCaseIndex),
// HasEarthquake false. Combination true: Number is the combination number
// (1-based), HasEarthquake: it lists the earthquake case. Appends to `out`.
// `nodeEnds` is the list of BuildNodeBeamEnds3D for the run's node order
// (built here when absent); `ui` reports a shortage of memory for the
// end-force store (without it the allocation failure goes to the caller).
void WriteCaseResults3D(Job& job, ProgramState& state, OutputTextFile& out, bool Combination,
                        std::int32_t Number, bool HasEarthquake,
                        const ModalResults3D& modal = CurrentModalResults3D(),
                        const TNodeBeamEnds3D* nodeEnds = nullptr, UserInterface* ui = nullptr);

// The earthquake factor of combination `number` (1-based): the factor of
// its entry that lists the earthquake case, the sum when it is listed more
// than once, 0 when it is not listed.
double EarthquakeFactor3D(const Job& job, std::int32_t number);

}  // namespace quorv
