#include "engine2d/influence_line_report_2d.h"

#include "model/localized_texts.h"

namespace quorv {

namespace {
// "Not available in this version."
constexpr int TextNotAvailable = 9024;
}  // namespace

bool WriteInfluenceLineReport(Job&, ProgramState&, UserInterface& ui, OutputTextFile&,
                              std::int32_t) {
  ui.Show(MessageKind::Error, TextNotAvailable, Text(TextNotAvailable));
  return false;
}

}  // namespace quorv
