// The one road to the help pages: every Help button, F1 key and message Help
// button asks here, and the program installs the help window as the handler
// (tests install a recorder). Without a handler a request does nothing.
#pragma once

#include <functional>

#include "model/help_topics.h"

namespace quorv {

using HelpHandler = std::function<void(HelpTopic)>;

// Installs the handler; returns the previous one so a test can put it back.
HelpHandler SetHelpHandler(HelpHandler handler);
void ShowHelp(HelpTopic topic);
// A context number that comes from outside the code (a tips file): its topic,
// or the contents page for a number of no topic.
void ShowHelpContext(int contextNumber);

}  // namespace quorv
