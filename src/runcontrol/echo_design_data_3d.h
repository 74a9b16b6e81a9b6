// The design data of a static 3D job with stress checks, inside the input
// echo: section geometry, reinforcement, moduli, stress limits, buckling
// data and the timber tables.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

void WriteDesignData3D(Job& job, OutputTextFile& out);

}  // namespace quorv
