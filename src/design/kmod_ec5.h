// kmod / gamma M of a timber beam for the load case whose results are
// checked: the modification factor of EN 1995-1-1 Table 3.1 for the beam's
// material kind, service class and the load-duration class of the case,
// divided by the beam's partial factor (GetMaterialFactor).
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/program_state.h"

namespace quorv {

// kmod of Table 3.1 by kind (solid, glulam, LVL, plywood, OSB, particle
// board, fibre board hard, medium, MDF), service class 1..3 and duration
// (permanent, long-term, medium-term, short-term, instantaneous); 0 where
// the standard does not allow the material.
double KmodTableEC5(int kind, int serviceClass, int duration);

// For beam `beam` (1-based): for a base case (forBaseCase, callers pass
// ShowBaseCases) the duration of ShownBaseCase; for a combination the
// shortest duration of the base cases of ShownCombination (every listed
// case counts, whatever its factor), permanent without combinations. A
// kind or class the standard forbids (kmod 0) gives 1.0.
double GetKmodEC5(const Job& job, const WorkValues& work, std::int32_t beam, bool forBaseCase);

}  // namespace quorv
