/*
 * Collects report text in a memory buffer and moves it piece by piece behind the old bytes of the
 * output file, which is replaced on commit. The order is Open, then Flush after each piece, then
 * Close. Inside AppendedReport a failure travels as an exception; WriteReportPart and CloseReport
 * turn it into a reason string, empty on success. CloseFailedReport takes the same path to end an
 * unfinished output file.
 */
#include "model/report_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

NonFiniteReportError::NonFiniteReportError()
    : ReportWriteError(Text(TextResultsNotFinite)) {}

AppendedReport::AppendedReport(const std::string& fileName)
    : fileName_(fileName), nonFiniteMark_(NonFiniteNumbersFormatted()) {
  out.CreateInMemory();
}

AppendedReport::~AppendedReport() = default;

void AppendedReport::Open() {
  if (!file_.Begin(fileName_, AtomicFile::Start::WithOldBytes))
    throw ReportWriteError(file_.Reason());
}

void AppendedReport::Flush() {
  // A change of the counter since the piece was begun condemns the whole piece. The new mark and
  // the fresh buffer come before the throw, so a later piece can still be flushed.
  if (NonFiniteNumbersFormatted() != nonFiniteMark_) {
    nonFiniteMark_ = NonFiniteNumbersFormatted();
    out.CreateInMemory();
    throw NonFiniteReportError();
  }
  const std::string& bytes = out.MemoryBytes();
  if (!file_.Write(bytes)) throw ReportWriteError(file_.Reason());
  out.CreateInMemory();
  nonFiniteMark_ = NonFiniteNumbersFormatted();
}

void AppendedReport::Close() {
  if (!file_.IsOpen()) return;
  // Commits only what Flush has moved; text still in `out` is not written here.
  if (!file_.Commit()) throw ReportWriteError(file_.Reason());
}

namespace {

// The depth of the braces open at the end of a rich-text document; escaped
// braces and backslashes do not count.
int OpenBraceDepth(const std::string& bytes) {
  int depth = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\\') {
      // Skips the escaped byte: {\rtf1 a\} {b gives depth 2, as the \} is not counted.
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && depth > 0) {
      --depth;
    }
  }
  return depth;
}

}  // namespace

std::string WriteReportPart(AppendedReport& report,
                            const std::function<void(AppendedReport&)>& write) {
  try {
    report.Open();
    write(report);
    report.Flush();
  } catch (const ReportWriteError& error) {
    return error.what();
  } catch (const TextFileError& error) {
    return TextFileError::MessageFor(error.code());
  }
  return {};
}

void CloseReport(AppendedReport& report, std::string& writeError) {
  try {
    report.Close();
  } catch (const ReportWriteError& error) {
    // Closing is tried even after a failed write, so the earlier reason has to win.
    if (writeError.empty()) writeError = error.what();
  }
}

std::string AppendReport(const std::string& fileName,
                         const std::function<void(AppendedReport&)>& write) {
  AppendedReport report(fileName);
  std::string writeError = WriteReportPart(report, write);
  CloseReport(report, writeError);
  return writeError;
}

void ShowReportWriteError(UserInterface& ui, const std::string& fileName,
                          const std::string& reason) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, 9023, FillText(9023, {fileName, reason}));
}

bool CloseFailedReport(const std::string& fileName, const std::string& notice, bool rtf) {
  std::vector<std::string> lines{"", notice};
  if (rtf) {
    std::string bytes;
    if (!ReadCurrentBytes(fileName, bytes)) return false;
    // `rtf` tells what was expected, not what is there: a file without the rich-text header is
    // left alone and counts as success.
    if (bytes.rfind("{\\rtf", 0) != 0) return true;
    const int depth = OpenBraceDepth(bytes);
    if (depth == 0) return true;
    // The notice goes before the braces to stay inside the document; at depth 2 the last line ends
    // in }}.
    lines = {"\\par \\plain\\b " + RtfEscape(notice),
             "\\par " + std::string(static_cast<std::size_t>(depth), '}')};
  }
  return AppendReport(fileName, [&lines](AppendedReport& report) {
           for (const std::string& line : lines) report.out.WriteLine(line);
         }).empty();
}

}  // namespace quorv
