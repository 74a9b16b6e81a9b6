/*
 * Keeps a single replaceable handler and passes help topics to it, turning context numbers into
 * topics first.
 */
#include "model/help_service.h"

#include <utility>

namespace quorv {

namespace {

// Being a local static, the handler exists, empty, from the first call on, whichever function
// comes first.
HelpHandler& Handler() {
  static HelpHandler handler;
  return handler;
}

}  // namespace

HelpHandler SetHelpHandler(HelpHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ShowHelp(HelpTopic topic) {
  if (const HelpHandler& handler = Handler()) handler(topic);
}

void ShowHelpContext(int contextNumber) {
  ShowHelp(HelpTopicOf(contextNumber).value_or(HelpTopic::Contents));
}

}  // namespace quorv
