// The writing half of the job files' text layer: lines of Windows-1252 bytes,
// each ended by CR LF, collected in blocks and handed to a sink (the file).
// The values of a line are formed with the shared formatter (FormatInt,
// FormatReal, FormatFixed) and the helpers below; the blank runs between them
// are part of each line's layout and are written by the section writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/number_format.h"

namespace quorv {

class JobTextWriter {
 public:
  // Takes each block of bytes; raises JobFileError when it cannot be written.
  using Sink = std::function<void(std::string_view bytes)>;
  static constexpr std::size_t BlockSize = 4096;

  // Without a sink the bytes stay in memory (Bytes()).
  explicit JobTextWriter(Sink sink = {});

  // The text (UTF-8; what Windows-1252 cannot hold becomes '?'), then CR LF.
  void Line(std::string_view utf8);
  // Hands the bytes not yet written to the sink.
  void Flush();

  // In-memory mode: every byte written so far.
  const std::string& Bytes() const { return buffer_; }

 private:
  Sink sink_;
  std::string buffer_;
};

// n blanks.
inline std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

// "Y" or "N".
inline const char* YesNo(bool flag) {
  return flag ? "Y" : "N";
}

// `blanks` blanks and the text.
inline std::string Indented(int blanks, std::string_view text) {
  std::string line = Blanks(blanks);
  line += text;
  return line;
}

// A "Y"/"N" line after `blanks` blanks.
inline std::string FlagLine(int blanks, bool flag) {
  return Blanks(blanks) + YesNo(flag);
}

// The reals in the default real form, one blank between them (each real has
// its own sign position).
inline std::string RealsLine(std::initializer_list<double> values) {
  std::string line;
  for (const double value : values) {
    if (!line.empty()) line += ' ';
    line += FormatReal(value);
  }
  return line;
}

}  // namespace quorv
