/*
 * Reads counts from typed text, trims descriptions, asks about an emergency close and keeps the
 * one pointer through which the program's wizards are reached.
 */
#include "loadcases/load_case_services.h"

#include <limits>

#include "model/localized_texts.h"

namespace quorv {

std::optional<long long> CountBoxDigits(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    const int d = c - '0';
    // Testing before the multiplication keeps value * 10 + d from overflowing.
    if (value > (std::numeric_limits<long long>::max() - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

std::string TrimText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

bool ConfirmEmergencyClose(UserInterface& ui) {
  return ui.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo) == Answer::Yes;
}

namespace {
LoadWizards noWizards;
LoadWizards* programWizards = &noWizards;
}  // namespace

LoadWizards& ProgramLoadWizards() { return *programWizards; }

void SetProgramLoadWizards(LoadWizards* wizards) {
  // Null selects the built-in object, so the pointer can be dereferenced at any time. Installed
  // wizards are not owned and must outlive their use.
  programWizards = wizards != nullptr ? wizards : &noWizards;
}

}  // namespace quorv
