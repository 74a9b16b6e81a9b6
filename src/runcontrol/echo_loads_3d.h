// The loads of every base case of a static 3D job, appended to the echo.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// Nothing for a job that is not static.
void WriteLoads3D(Job& job, OutputTextFile& out);

}  // namespace quorv
