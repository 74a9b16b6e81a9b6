/*
 * Keeps one program-wide sink pointer, null until set; replacing it deletes nothing.
 */
#include "runcontrol/error_message_sink.h"

namespace quorv {

namespace {
ErrorMessageSink* programSink = nullptr;
}  // namespace

ErrorMessageSink* ProgramErrorSink() {
  return programSink;
}

void SetProgramErrorSink(ErrorMessageSink* sink) {
  programSink = sink;
}

}  // namespace quorv
