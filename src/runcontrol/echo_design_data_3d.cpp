#include "runcontrol/echo_design_data_3d.h"

namespace quorv {

void WriteDesignData3D(Job&, OutputTextFile&) {}

}  // namespace quorv
