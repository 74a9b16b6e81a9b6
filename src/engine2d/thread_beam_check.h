// Whether load combinations may be formed in a job with tension-only beams:
// superposition holds only while every such beam works in every case.
#pragma once

#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// True when combinations may be shown. False, after a beep and warning 4082,
// when a tension-only beam was switched off in some base case, or when a
// combination of the last 2D results puts one in compression at node J.
// Fills the per-beam result store from the last results on the way.
bool CheckThreadBeamCombinations(const Job& job, Results& results, UserInterface& ui);

}  // namespace quorv
