// The stress page and the unity-check page of one 3D beam in the per-beam
// window: the distributions of the shown case, the stresses and unity
// checks at all places through the check driver, then the page asked for.
// The per-place arrays belong to the page object and are sized once.
#pragma once

#include <cstdint>

#include "diagrams/envelopes_3d.h"
#include "diagrams/force_pages_3d.h"

namespace quorv {

// Beam `Beam`, base case or combination CaseIndex + 1; UnityPage draws the
// unity-check page, otherwise the stress page (only on kind tab 2 of an
// open window). The six distributions are left empty.
bool DrawStressAndUnityDiagrams3D(MemberPage3D& page, const Job& job, Results& results,
                                  TBeamEvaluation3D& state, UserInterface& ui, std::int32_t Beam,
                                  std::int32_t CaseIndex, bool IsBaseCase, bool UnityPage);

// The stresses, unity checks and exceed flags at the places of the shown
// distributions of state.Work.CurBeam.
void ComputeStressesAlongBeam3D(MemberPage3D& page, const Job& job, const Results& results,
                                TBeamEvaluation3D& state, UserInterface& ui);

// The title of the unity-check page by the check mode.
int UnityPageTitle3D(const Job& job);

void DrawUnityCheckPage3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state);
void DrawStressPage3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state);

// One stress diagram of the stress page: the maximum (lower left) or the
// minimum (lower right) of the outline measured last.
void DrawStressDiagram3D(MemberPage3D& page, const Job& job, const TBeamEvaluation3D& state,
                         const std::vector<char>& exceeded, bool minimum, bool earthquake,
                         bool envelope);

// The stress page (Mode 0, on the window's tab 2 only) or the unity page
// (Mode 1) of the envelope window: the envelopes of `Beam` over the
// window's own list, then the page. The margins the page sets are kept in
// the window, and the unity page takes those of the page drawn before.
// Nothing while the window is closed; the distributions are left empty.
std::int32_t DrawStressEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                   TBeamEvaluation3D& state, UserInterface& ui,
                                   EnvelopeWindowState& window, bool Combinations,
                                   std::int32_t Beam, int Mode, StressEnvelopes3D& env);

// The title of the unity envelope page by the check mode.
int UnityEnvelopeTitle3D(const Job& job);

}  // namespace quorv
