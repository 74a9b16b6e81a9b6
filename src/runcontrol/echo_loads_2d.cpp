#include "runcontrol/echo_loads_2d.h"

#include "runcontrol/echo_text.h"

namespace quorv {

void WriteLoads2D(Job& job, OutputTextFile& out) {}
void WriteNodalLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WritePointLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WriteDistributedLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WriteBlockLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WriteMomentLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WriteTriangularLoadHeader2D(const Job& job, OutputTextFile& out) {}
void WriteTemperatureLoadHeader2D(const Job& job, OutputTextFile& out) {}

}  // namespace quorv
