// Why a member check could not give a value for a beam. A place the checks
// cannot judge carries the no-value marker (1.1e28) in place of a unity;
// plots and pages show such a beam as not checked, never the marker as a
// number, and name the first thing the check lacked, read from the job.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// A unity at or above this is no value but the marker of a place not judged.
inline constexpr double UnityNotJudged = 1e27;
inline bool UnityJudged(double unity) { return unity < UnityNotJudged; }

// Text numbers of the reasons (lower-case phrases to follow a lead).
inline constexpr int TextNoSectionModuli = 9061;
inline constexpr int TextNoAllowableStresses = 9062;
inline constexpr int TextNoEurocode3Section = 9063;
inline constexpr int TextNoYieldOrArea = 9064;
inline constexpr int TextNoValueAtSomePlaces = 9065;
// "This beam cannot be checked:" (the reason on the next line) and
// "Drawn grey, not checked: %1 beam(s); beam %2: %3."
inline constexpr int TextBeamNotChecked = 9066;
inline constexpr int TextBeamsNotChecked3D = 9067;

// The reason text of a 2D beam (1-based) in the job's check mode.
int UncheckedReason2D(const Job& job, std::int32_t beam);
// The same for a 3D beam.
int UncheckedReason3D(const Job& job, std::int32_t beam);

}  // namespace quorv
