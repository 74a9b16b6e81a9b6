/*
 * Collects converted lines in a buffer. With a sink, blocks go out once 4096 bytes are reached,
 * and a final Flush is needed for the rest.
 */
#include "jobfile/job_text_writer.h"

#include <utility>

#include "model/cp1252.h"

namespace quorv {

JobTextWriter::JobTextWriter(Sink sink) : sink_(std::move(sink)) {
  if (sink_) buffer_.reserve(2 * BlockSize);
}

void JobTextWriter::Line(std::string_view utf8) {
  bool ascii = true;
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    buffer_.append(utf8);
  } else {
    buffer_.append(Utf8ToCp1252(utf8));
  }
  buffer_.append("\r\n");
  if (sink_ && buffer_.size() >= BlockSize) Flush();
}

void JobTextWriter::Flush() {
  if (!sink_ || buffer_.empty()) return;
  std::string block;
  // The buffer is emptied before the call, so a block whose sink raises is not offered again.
  block.swap(buffer_);
  buffer_.reserve(2 * BlockSize);
  sink_(block);
}

}  // namespace quorv
