/*
 * Walks once through the bytes of a job file and hands out lines, integers and reals. The
 * constructor cuts the bytes at Ctrl-Z; after that the reading methods share one position and one
 * line counter, which advance together at each LF. Both number readers go through Token, which
 * also notes the line for error messages. An empty token means the end of the bytes, and
 * RefuseAtEnd then decides between an error and a zero.
 */
#include "jobfile/job_text_reader.h"

#include <cstring>

#include "jobfile/job_file_errors.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/text_file.h"

namespace quorv {

namespace {

constexpr char kCtrlZ = 26;

// Without the cast a signed char would make byte 160 negative (-96), and a no-break space would
// count as a separator.
bool IsSeparator(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

[[noreturn]] void InvalidNumber(int line) {
  throw JobFileError::System(TextFileError::InvalidNumericInput, line);
}

}  // namespace

// A line of separators only gives an empty view. The result points into the caller's text.
std::string_view TrimJobLine(std::string_view line) {
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && IsSeparator(line[first])) ++first;
  while (last > first && IsSeparator(line[last - 1])) --last;
  return line.substr(first, last - first);
}

JobTextReader::JobTextReader(std::string_view bytes) : bytes_(bytes) {
  const void* ctrlZ = std::memchr(bytes_.data(), kCtrlZ, bytes_.size());
  if (ctrlZ != nullptr) {
    bytes_ =
        bytes_.substr(0, static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - bytes_.data()));
  }
}

std::string JobTextReader::ReadLine() {
  if (AtEnd()) return {};
  const char* start = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  const void* lf = std::memchr(start, '\n', left);
  const std::size_t length =
      lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : left;
  pos_ += length;
  if (lf != nullptr) {
    ++pos_;
    ++line_;
  }

  std::string line;
  line.reserve(length);
  bool ascii = true;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = start[i];
    // Drops the CR of the line end and stray ones alike, so "ab\rc" reads as "abc".
    if (c == '\r') continue;
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    line.push_back(c);
  }
  return ascii ? line : Cp1252ToUtf8(line);
}

void JobTextReader::SkipLine() {
  if (AtEnd()) return;
  const char* start = bytes_.data() + pos_;
  const void* lf = std::memchr(start, '\n', bytes_.size() - pos_);
  if (lf == nullptr) {
    pos_ = bytes_.size();
    return;
  }
  pos_ += static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1;
  ++line_;
}

std::string_view JobTextReader::Token(std::size_t maxLength) {
  while (pos_ < bytes_.size() && IsSeparator(bytes_[pos_])) {
    if (bytes_[pos_] == '\n') ++line_;
    ++pos_;
  }
  // Set after the skip, since the token may start several lines below the old position.
  tokenLine_ = line_;
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && !IsSeparator(bytes_[pos_])) ++pos_;
  // In the usual case the token is a view into the file's bytes. Only a lone CR needs the copy in
  // token_, which the next such token overwrites.
  if (!IsLoneCr(pos_)) {
    if (pos_ - start > maxLength) InvalidNumber(tokenLine_);
    return bytes_.substr(start, pos_ - start);
  }
  // A CR that no LF follows is dropped and does not end the line, inside a
  // number as in a text: the token goes on behind it.
  token_.assign(bytes_.substr(start, pos_ - start));
  while (pos_ < bytes_.size()) {
    if (IsLoneCr(pos_)) {
      ++pos_;
    } else if (!IsSeparator(bytes_[pos_])) {
      token_.push_back(bytes_[pos_++]);
    } else {
      break;
    }
  }
  // The limit applies to the length without the dropped CRs: "12\r34" counts as the four
  // characters "1234".
  if (token_.size() > maxLength) InvalidNumber(tokenLine_);
  return token_;
}

// A CR as the very last byte counts as lone too.
bool JobTextReader::IsLoneCr(std::size_t at) const {
  return at < bytes_.size() && bytes_[at] == '\r' &&
         (at + 1 == bytes_.size() || bytes_[at + 1] != '\n');
}

int JobTextReader::LastLineNumber() const {
  int lines = 1;
  // The last byte is left out, so "a\nb\n" has two lines, not three.
  for (std::size_t i = 0; i + 1 < bytes_.size(); ++i) {
    if (bytes_[i] == '\n') ++lines;
  }
  return lines;
}

std::string_view JobTextReader::LastLine() const {
  std::size_t end = bytes_.size();
  while (end > 0 && IsSeparator(bytes_[end - 1])) --end;
  // The search starts at the last byte kept. For "a\nb\n\n" end is 3, the LF is found at 1, and
  // the result is "b".
  const std::size_t lf = bytes_.rfind('\n', end == 0 ? 0 : end - 1);
  const std::size_t start = lf == std::string_view::npos || end == 0 ? 0 : lf + 1;
  return bytes_.substr(start, end - start);
}

void JobTextReader::RefuseEndInside(int textNo, std::string what) {
  endTextNo_ = textNo;
  endWhat_ = std::move(what);
}

void JobTextReader::RefuseAtEnd() const {
  if (endTextNo_ == 0) return;
  throw JobFileError(endTextNo_, FillText(endTextNo_, {endWhat_}), LastLineNumber());
}

std::int32_t JobTextReader::ReadInt() {
  const std::string_view token = Token(MaxIntegerToken);
  if (token.empty()) {
    RefuseAtEnd();
    return 0;
  }
  std::int32_t value = 0;
  if (!ParseInt(token, value)) InvalidNumber(tokenLine_);
  return value;
}

// A CR before the LF is still in the view, unlike in the text from ReadLine.
std::string_view JobTextReader::PeekLine() const {
  const std::string_view rest = bytes_.substr(pos_);
  return rest.substr(0, rest.find('\n'));
}

double JobTextReader::ReadReal() {
  const std::string_view token = Token(MaxRealToken);
  if (token.empty()) {
    RefuseAtEnd();
    return 0.0;
  }
  double value = 0.0;
  if (!ParseReal(token, value)) InvalidNumber(tokenLine_);
  return value;
}

}  // namespace quorv
