// The 2D echo's sections after the beam input: prescribed displacements and
// roll supports, beam-end connections, eccentric connections, elastically
// supported beams, tied nodes, influence lines with the moving load system,
// shear walls and concentrated masses, each under its condition.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// The sections in their order, the closing lines of an eigenfrequency job
// included. Recomputes EccentricConnectionsPresent in static jobs and sizes
// the arrays it reads to the current counts.
void WriteSupportSections2D(Job& job, OutputTextFile& out);

}  // namespace quorv
