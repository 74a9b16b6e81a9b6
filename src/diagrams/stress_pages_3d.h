// The stress page and the unity-check page of one 3D beam in the per-beam
// window: the distributions of the shown case, the stresses and unity
// checks at all places through the check driver, then the page asked for.
// The per-place arrays belong to the page object and are sized once.
#pragma once

#include <cstdint>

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

}  // namespace quorv
