// The loads of every base case of a static 3D job, appended to the echo:
// nodal loads, then under one beam-load title the self weight (first case),
// distributed loads with their shear-centre distances, point loads per
// direction, temperature loads and arbitrary loads per direction.
#pragma once

#include <string_view>

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// Nothing for a job that is not static. Leaves job.LoadCaseIndex at the last
// base case and grows the per-case arrays it reads to the counts (entries
// kept, new ones 0 or False), on the job it is given.
void WriteLoads3D(Job& job, OutputTextFile& out);

// The heading lines of each load table; a unit number outside the ten
// systems writes no unit line.
void WriteNodalLoadHead3D(const Job& job, OutputTextFile& out);
void WriteSelfWeightHead3D(const Job& job, OutputTextFile& out);
void WriteDistributedLoadHead3D(const Job& job, OutputTextFile& out);
void WriteShearCentreHead3D(const Job& job, OutputTextFile& out);
void WriteTemperatureLoadHead3D(const Job& job, OutputTextFile& out);
void WritePointLoadHead3D(const Job& job, OutputTextFile& out, std::string_view Label);
void WriteArbitraryLoadHead3D(const Job& job, OutputTextFile& out);
void WriteArbitraryShearCentreHead3D(const Job& job, OutputTextFile& out);

}  // namespace quorv
