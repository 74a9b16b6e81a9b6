#include "runcontrol/echo_loads_3d.h"

namespace quorv {

void WriteLoads3D(Job&, OutputTextFile&) {}

}  // namespace quorv
