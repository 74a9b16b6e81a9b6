// What the continuous-beam, spring-supported beam and grillage wizards write
// into the job: the frame generated from the span counts and lengths at
// every change of the wizard's boxes and cells. The windows only read their
// controls and call these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input3d/generation_store_3d.h"
#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

// Own texts of the wizards.
inline constexpr int GrillageNeeds3DJobText = 9730;

// The two beam wizards share one window model; the spring-supported beam
// rests on a foundation along every span instead of on rollers.
enum class BeamWizardKind { ContinuousBeam, SpringSupported };

// The unit of the subgrade stiffness column, "[kN/m2]" and kin.
std::string WizardStiffnessUnit(const TUnitSystem& units);

// `text` without the characters a real number cannot hold.
std::string KeepRealNumberChars(std::string_view text);
// A cell or box read as a real; 0 when it is not a number.
double WizardReal(std::string_view text);
// A count box read as an integer; 0 when it is not a number.
std::int32_t WizardCount(std::string_view text);

// The span count typed into the wizard: NodeCount n + 1 and BeamCount n are
// written as typed (a count below 0 counts 0), then the count the wizard
// works with is returned (at least 1, at most the up-down's 10000).
std::int32_t ApplySpanCount(Job& job, std::string_view countText);

// The frame of a beam wizard from its span lengths (and, for the spring
// wizard, the subgrade constant of every span): nodes on the X axis, one
// beam per span, rigid ends, the supports of the kind, the foundation
// entries of the spring wizard. True when the data are valid: every span
// longer than 0.
bool GenerateBeamWizardFrame(Job& job, BeamWizardKind kind, const std::vector<double>& lengths,
                             const std::vector<double>& stiffness);

// The OK of a beam wizard: the counts set once more from the span count,
// beam 1 made (1, 2) where it has no node (always for the spring wizard).
void FinishBeamWizardFrame(Job& job, BeamWizardKind kind, std::int32_t spans);

// ---- The grillage ---------------------------------------------------------------

struct GrillageCounts {
  std::int64_t Nodes = 0;
  std::int64_t Beams = 0;
};
GrillageCounts GrillageCountsOf(std::int64_t nX, std::int64_t nY);

// The span counts written as node and beam counts (nothing when the
// grillage would be too large: false).
bool ApplyGrillageCounts(Job& job, std::int32_t nX, std::int32_t nY);

// Every length of both directions above 0.
bool GrillageLengthsValid(const std::vector<double>& xLengths, const std::vector<double>& yLengths);

// The grillage of the given spans in the X-Y plane: nodes row by row, the X
// beams then the Y beams, Z fixed along the border, node 1 fixed in X and Y,
// the last node of the first row in Y, the last node in X. The Z axis is
// shown reversed (not stored). False, and nothing written, when too large.
bool GenerateGrillage(Job& job, JobDisplayState& display, const std::vector<double>& xLengths,
                      const std::vector<double>& yLengths);

}  // namespace quorv
