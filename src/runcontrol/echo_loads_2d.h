// The loads of every base case of a 2D job, the last part of the input
// echo: nodal loads, then under one beam-load heading the self weight (first
// case), point forces, distributed, block, moment, triangular, arbitrary and
// temperature loads. Jobs with influence lines get none.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// Leaves job.LoadCaseIndex at the last base case and sizes the per-case
// lists to the case count (entries kept).
void WriteLoads2D(Job& job, OutputTextFile& out);

// The column line, unit line and rule of each load table.
void WriteNodalLoadHeader2D(const Job& job, OutputTextFile& out);
void WritePointLoadHeader2D(const Job& job, OutputTextFile& out);
void WriteDistributedLoadHeader2D(const Job& job, OutputTextFile& out);
void WriteBlockLoadHeader2D(const Job& job, OutputTextFile& out);
void WriteMomentLoadHeader2D(const Job& job, OutputTextFile& out);
void WriteTriangularLoadHeader2D(const Job& job, OutputTextFile& out);
void WriteTemperatureLoadHeader2D(const Job& job, OutputTextFile& out);

}  // namespace quorv
