#include "runcontrol/input_echo_2d.h"

#include "runcontrol/echo_beam_sections_2d.h"
#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_loads_2d.h"
#include "runcontrol/echo_support_sections_2d.h"
#include "runcontrol/echo_text.h"

namespace quorv {

InputEchoEnvironment DefaultInputEchoEnvironment() { return {}; }

bool WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui,
                      const std::string& FileName, const InputEchoEnvironment& env) {
  state.CalcReportInEditor = true;
  return true;
}

void WriteInput2D(Job& job, OutputTextFile& out, const std::string& FileName,
                  const InputEchoEnvironment& env) {}

void WriteCalculationOptions2D(const Job& job, OutputTextFile& out) {}

void WriteNodesHead2D(const Job& job, OutputTextFile& out) {}
void WriteDeviationsHead2D(const Job& job, OutputTextFile& out) {}
void WriteSpringNodesHead2D(const Job& job, OutputTextFile& out) {}
void WritePlasticSpringsHead2D(const Job& job, OutputTextFile& out) {}

}  // namespace quorv
