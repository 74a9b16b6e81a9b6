// A user interface without a window, for code that only collects the
// messages it is given (a plot's notices): no beep, no wait cursor, no log,
// never a stop request. Show and Ask stay the collector's own.
#pragma once

#include <string>

#include "model/user_interface.h"

namespace quorv {

class CollectingUserInterface : public UserInterface {
 public:
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  void AppendLog(const std::string&) override {}
  void RewriteLastLogLine(const std::string&) override {}
  bool StopRequested() override { return false; }
};

}  // namespace quorv
