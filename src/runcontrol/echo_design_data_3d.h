// The design data of a static 3D job with stress checks, inside the input
// echo between the section properties and the shear factors: the Eurocode 3
// section geometry, or the reinforcement with the Eurocode 2 factors; the
// section moduli, buckling ratios, allowable stresses, Eurocode 3 buckling
// lengths and the Eurocode 3 partial and interaction factors.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// Nothing unless StressCalculation3D and StaticCalculation3D are both on.
// Grows the per-beam arrays it reads to BeamCount (entries kept, new ones 0,
// False or empty) and sets job.StressLimitsPresent, on the job it is given.
void WriteDesignData3D(Job& job, OutputTextFile& out);

// The heading lines of the block's tables; a unit number outside the ten
// systems writes no unit line.
void WriteSectionGeometryHead3D(const Job& job, OutputTextFile& out);
void WriteReinforcementHead3D(const Job& job, OutputTextFile& out);
void WriteModulusHead3D(const Job& job, OutputTextFile& out);
void WriteStressLimitHead3D(const Job& job, OutputTextFile& out);

}  // namespace quorv
