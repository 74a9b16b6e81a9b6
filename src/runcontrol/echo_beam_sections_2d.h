// The beam input of the 2D echo: the beam-input title, beam lengths and
// descriptions, the property table, tension-only beams, section moduli with
// the design data of the member checks, reinforcement data, shear
// deformation and plastic hinges, each under its condition.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// The beam-input title and the sections after it, in their order. Sizes the
// per-beam arrays it reads to the current counts (entries kept, new ones 0).
void WriteBeamSections2D(Job& job, OutputTextFile& out);

// The Eurocode 5 lateral-buckling table (2D echo).
void WriteEC5LateralBuckling(Job& job, OutputTextFile& out);
// The Eurocode 5 material, service-class and load-duration tables (2D and 3D
// echo).
void WriteEC5MaterialTables(Job& job, OutputTextFile& out);

}  // namespace quorv
