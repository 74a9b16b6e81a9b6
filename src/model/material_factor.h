// The timber partial factor of a beam, by which the engines divide the
// E-modulus when the timber check is on.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

// Gamma M of beam `beam` (1-based): the factor entered for the beam when it
// is above 0, otherwise the default of the beam's material kind for the
// fundamental combinations of EN 1995-1-1 (solid timber 1.3, glued laminated
// timber 1.25, LVL, plywood and OSB 1.2, particle and fibre boards 1.3). The
// kind is the first flag set; a beam without one, or without data, is solid
// timber.
double GetMaterialFactor(const Job& job, std::int32_t beam);

// The material kind of beam `beam` (1-based): the index of its first set
// kind flag (0 solid timber, 1 glued laminated timber, 2 LVL, 3 plywood, 4
// OSB, 5 particle board, 6..8 the fibre boards); 0 when none is set.
int TimberMaterialKindOf(const Job& job, std::int32_t beam);

}  // namespace quorv
