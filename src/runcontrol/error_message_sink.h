// Where the findings of the input checks go: the error-list window in the
// program, a recording list in tests, standard error without windows. Each
// sink numbers its findings from 1 while its list is open.
#pragma once

#include <string>

namespace quorv {

class ErrorMessageSink {
 public:
  virtual ~ErrorMessageSink() = default;
  // One finding: the sink adds the line "n: text".
  virtual void AddErrorMessage(const std::string& text) = 0;
};

// The sink of the running program: the error-list window in the main
// window's MDI area once the program has installed it, nullptr before (and
// in the windowless road, which has a sink of its own).
ErrorMessageSink* ProgramErrorSink();
void SetProgramErrorSink(ErrorMessageSink* sink);

}  // namespace quorv
