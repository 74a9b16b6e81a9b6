#include "runcontrol/echo_support_sections_2d.h"

#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"

namespace quorv {

void WriteSupportSections2D(Job& job, OutputTextFile& out) {}

}  // namespace quorv
