// What can go wrong in a job file, and the texts that say so. The text layer
// and the section readers raise JobFileError with the text already filled in
// and the line it concerns; the frames add the file name and hand the whole
// message to the caller, whose handler shows it.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/localized_texts.h"
#include "model/regular_file.h"

namespace quorv {

// Texts of the job files.
inline constexpr int TextFileNameTooLong = 1442;
// TextDataFileNotFound (1443) and the other messages of opening a file: model/regular_file.h.
inline constexpr int TextFileInUse = 1444;
inline constexpr int TextFileAccessError = 1445;
// The text-file layer's own messages, in the words of its run-time errors.
inline constexpr int TextInvalidNumericInput = 9010;
inline constexpr int TextReadBeyondEnd = 9011;
inline constexpr int TextDiskFull = 9012;
inline constexpr int TextIoError = 9013;  // "I/O error %1"
// The frames around a message: "%1 in %2, line %3" and "%1 in %2".
inline constexpr int TextInFileAtLine = 9014;
// A finding of the reader: the file's name and the line first, so that a
// list of findings shows where each one is.
inline constexpr int TextFindingAtLine = 9312;
inline constexpr int TextInFile = 9015;
inline constexpr int TextNotAJobFile = 9016;
inline constexpr int TextCountNegative = 9017;
inline constexpr int TextCountAbove16Bits = 9018;
inline constexpr int TextCountBeyondFile = 9019;
inline constexpr int TextNumberOutside16Bits = 9020;
inline constexpr int TextTooLittleMemoryToRead = 9021;
// A data line that is a keyword or a section end; rows beyond a count.
inline constexpr int TextTableRowExpected = 9250;
inline constexpr int TextMoreRowsThanCount = 9251;
// A section line met before the open section's "&End".
inline constexpr int TextSectionNotClosed = 9261;
// The end of the file where a value of section "%1" is still to be read.
inline constexpr int TextFileEndsInsideSection = 9300;
// A finding: the file ends inside section "%1" where no value was still due.
inline constexpr int TextFileEndsInSection = 9314;
// A finding: line "%1" stands outside any section.
inline constexpr int TextOutsideSection = 9315;
// Findings of a read: a switch of neither form ("%1" the value, read as
// false), a section line of no known section, a line that is no keyword of
// section "%2".
inline constexpr int TextSwitchNotYesNo = 9301;
inline constexpr int TextSwitchNotOneZero = 9302;
inline constexpr int TextUnknownSection = 9303;
inline constexpr int TextUnknownKeyword = 9304;
// A portal file that ends inside its counts and nodes, or its beams.
inline constexpr int TextPortalEndsInNodes = 9309;
inline constexpr int TextPortalEndsInBeams = 9310;
// A portal beam "%1" ending at node "%2" above the node count "%3".
inline constexpr int TextPortalNodeAboveCount = 9316;
// A section of a section table whose values give no finite property.
inline constexpr int TextSectionNotFinite = 9311;

// The message of an input/output error by its run-time error number (the
// numbers of TextFileError): "Invalid numeric input", "Read beyond end of
// file", "Disk full", or "I/O error " and the number.
std::string SystemErrorText(int code);

// A run-time error number for failures that carry none of their own.
inline constexpr int GeneralIoError = 5;

// The error number of a failed write from its errno: Disk full for ENOSPC,
// GeneralIoError where the system gave none.
int WriteErrorCode(int err);

// An error that ends the read or write of a job file.
class JobFileError : public std::runtime_error {
 public:
  // text: the complete text (placeholders filled); line: the line of the
  // file it concerns, 1-based, or 0 when no line applies.
  JobFileError(int textNo, std::string text, int line);

  // The input/output error of the text layer with run-time error `code`.
  static JobFileError System(int code, int line);

  int textNo() const { return textNo_; }
  int line() const { return line_; }

 private:
  int textNo_;
  int line_;
};

}  // namespace quorv
