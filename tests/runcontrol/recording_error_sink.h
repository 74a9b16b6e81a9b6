// An error list for tests: it keeps the findings' texts in the order they
// came, without the line numbers the real lists put in front.
#pragma once

#include <string>
#include <vector>

#include "runcontrol/error_message_sink.h"

namespace quorv {

class RecordingErrorSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

}  // namespace quorv
