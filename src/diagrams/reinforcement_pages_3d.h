// The reinforcement pages of one concrete 3D beam in the per-beam window:
// the required bending reinforcement on the four faces (kind tab 2) and the
// shear reinforcement of both axes (kind tab 3), for the shown case. The
// computation is the 3D force plot's one routine for a beam and a case;
// without drawing it leaves its results in the page for the caller.
#pragma once

#include <cstdint>

#include "diagrams/envelope_window_state.h"
#include "diagrams/force_pages_3d.h"

namespace quorv {

struct TBeamResultsPass3D;

// Beam `Beam`, base case or combination CaseIndex + 1. With Draw the page
// of the selected kind tab (only while the window is open); the four face
// arrays are cleared afterwards. Without Draw nothing is drawn and
// ReinforcementResults3D(page) keeps the four faces (ABOVE, UNDER, LEFT,
// RIGHT in Required), their extremes, the first minima and the shear values
// and flags. The six distributions are left empty on every way out.
bool DrawReinforcementDiagrams3D(MemberPage3D& page, const Job& job, Results& results,
                                 TBeamEvaluation3D& state, UserInterface& ui, std::int32_t Beam,
                                 std::int32_t CaseIndex, bool IsBaseCase, bool Draw);

// The reinforcement page of the envelope window: the window's list becomes
// the whole-frame envelope choice of base cases or combinations (with its
// range text), the 3D frame plot's fillers give the envelopes of ABOVE and
// UNDER, then of LEFT and RIGHT, each side drawn from its minimum and its
// maximum. Nothing while the window is closed. Returns the cases listed.
std::int32_t DrawReinforcementEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                          ProgramState& program, const Settings& settings,
                                          EnvelopeWindowState& window, std::int32_t Beam,
                                          bool BaseCases);

// The page's reinforcement results (made on first use).
TBeamResultsPass3D& ReinforcementResults3D(MemberPage3D& page);

// " / 'm" for the unit systems in metres, " / 'mm" otherwise: the design
// works in N and mm whatever the job's units.
std::string ShearReinforcementSuffix3D(const Job& job);

}  // namespace quorv
