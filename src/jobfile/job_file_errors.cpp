#include "jobfile/job_file_errors.h"

#include "model/localized_texts.h"
#include "model/text_file.h"

namespace quorv {

std::string FillText(int textNo, std::initializer_list<std::string_view> args) {
  const std::string pattern = Text(textNo);
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out.append(*(args.begin() + index));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

namespace {

int SystemTextNo(int code) {
  switch (code) {
    case TextFileError::InvalidNumericInput:
      return TextInvalidNumericInput;
    case TextFileError::ReadBeyondEnd:
      return TextReadBeyondEnd;
    case TextFileError::DiskFull:
      return TextDiskFull;
    default:
      return TextIoError;
  }
}

}  // namespace

std::string SystemErrorText(int code) {
  const int textNo = SystemTextNo(code);
  if (textNo != TextIoError) return Text(textNo);
  return FillText(TextIoError, {std::to_string(code)});
}

JobFileError::JobFileError(int textNo, std::string text, int line)
    : std::runtime_error(std::move(text)), textNo_(textNo), line_(line) {}

JobFileError JobFileError::System(int code, int line) {
  return JobFileError(SystemTextNo(code), SystemErrorText(code), line);
}

}  // namespace quorv
