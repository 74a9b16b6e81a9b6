/*
 * Turns run-time error numbers into message numbers and texts, and carries both with the line in
 * the exception that ends a read or write.
 */
#include "jobfile/job_file_errors.h"

#include <cerrno>

#include "model/localized_texts.h"
#include "model/text_file.h"

namespace quorv {

namespace {

int SystemTextNo(int code) {
  switch (code) {
    case TextFileError::InvalidNumericInput:
      return TextInvalidNumericInput;
    case TextFileError::ReadBeyondEnd:
      return TextReadBeyondEnd;
    case TextFileError::DiskFull:
      return TextDiskFull;
    case TextFileError::FileInUse:
      return TextFileInUse;
    default:
      return TextIoError;
  }
}

}  // namespace

std::string SystemErrorText(int code) {
  // Only the general text has a placeholder for the number: code 5 gives "I/O error 5".
  const int textNo = SystemTextNo(code);
  if (textNo != TextIoError) return Text(textNo);
  return FillText(TextIoError, {std::to_string(code)});
}

int WriteErrorCode(int err) {
  if (err == ENOSPC) return TextFileError::DiskFull;
  return err != 0 ? err : GeneralIoError;
}

JobFileError::JobFileError(int textNo, std::string text, int line)
    : std::runtime_error(std::move(text)), textNo_(textNo), line_(line) {}

JobFileError JobFileError::System(int code, int line) {
  return JobFileError(SystemTextNo(code), SystemErrorText(code), line);
}

}  // namespace quorv
