// Appending a report to an existing output file: the lines are collected in
// memory through the text-file codec and moved to the end of the file in
// pieces, every write checked, so a failure on the way to the disk is seen.
// The file is replaced whole, the old bytes and the report, when the report
// is closed (in a run's output stage, when the run publishes it): a report
// that fails on the way never leaves half an addition behind.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "model/atomic_file.h"
#include "model/text_file.h"

namespace quorv {

// A write of the report that did not reach the file; what() is the system's
// reason.
struct ReportWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A piece of the report held a value that is not a finite number; what() is
// the message that the calculation gives such values (the run stops).
struct NonFiniteReportError : ReportWriteError {
  NonFiniteReportError();
};

class AppendedReport {
 public:
  explicit AppendedReport(const std::string& fileName);
  ~AppendedReport();
  AppendedReport(const AppendedReport&) = delete;
  AppendedReport& operator=(const AppendedReport&) = delete;

  // Opens the file for appending; raises ReportWriteError when it cannot.
  void Open();
  // Moves what was written to `out` so far to the file. A piece in which a
  // formatter wrote a NaN or an infinity never reaches the file: it is
  // dropped and NonFiniteReportError raised.
  void Flush();
  // Flushes the report and puts the file in place; a failure on the way to
  // the disk is raised (and the old file stays). Closing a report that was
  // not opened does nothing.
  void Close();

  OutputTextFile out;

 private:
  std::string fileName_;
  AtomicFile file_;
  // NonFiniteNumbersFormatted() when the piece in `out` was begun.
  std::uint64_t nonFiniteMark_ = 0;
};

// The steps every report appended to an output file takes. WriteReportPart
// runs `write` on the opened report and flushes it: the reason of a failure
// (a write, the codec), empty when none. CloseReport closes it and keeps the
// first reason. AppendReport does both on a report of its own.
std::string WriteReportPart(AppendedReport& report,
                            const std::function<void(AppendedReport&)>& write);
void CloseReport(AppendedReport& report, std::string& writeError);
std::string AppendReport(const std::string& fileName,
                         const std::function<void(AppendedReport&)>& write);

class UserInterface;
// The system's message (9023) that the report did not reach `fileName`.
void ShowReportWriteError(UserInterface& ui, const std::string& fileName,
                          const std::string& reason);

// After a run that wrote its echo and ended without its report: a rich-text
// output file still open (its braces not closed) gets `notice` as a last
// paragraph and the braces that close it, so that viewers and word
// processors open it whole; a closed one stays as it is. A plain-text file
// gets `notice` as its last line. False when the file could not be read or
// appended to.
bool CloseFailedReport(const std::string& fileName, const std::string& notice, bool rtf);

}  // namespace quorv
