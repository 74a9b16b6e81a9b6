#include "runcontrol/echo_beam_sections_2d.h"

#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"

namespace quorv {

void WriteBeamSections2D(Job& job, OutputTextFile& out) {}
void WriteEC5LateralBuckling(Job& job, OutputTextFile& out) {}
void WriteEC5MaterialTables(Job& job, OutputTextFile& out) {}

}  // namespace quorv
