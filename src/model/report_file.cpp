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

AppendedReport::~AppendedReport() {
  if (file_) std::fclose(file_);
}

void AppendedReport::Open() {
  file_ = std::fopen(fileName_.c_str(), "ab");
  if (!file_) throw ReportWriteError(std::strerror(errno));
}

void AppendedReport::Flush() {
  if (NonFiniteNumbersFormatted() != nonFiniteMark_) {
    nonFiniteMark_ = NonFiniteNumbersFormatted();
    out.CreateInMemory();
    throw NonFiniteReportError();
  }
  const std::string& bytes = out.MemoryBytes();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw ReportWriteError(std::strerror(errno));
  out.CreateInMemory();
  nonFiniteMark_ = NonFiniteNumbersFormatted();
}

void AppendedReport::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  errno = 0;
  const bool flushed = std::fflush(f) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(f) == 0;
  if (!flushed || !closed) throw ReportWriteError(std::strerror(flushed ? errno : flushError));
}

namespace {

// The depth of the braces open at the end of a rich-text document; escaped
// braces and backslashes do not count.
int OpenBraceDepth(const std::string& bytes) {
  int depth = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\\') {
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
    std::FILE* in = std::fopen(fileName.c_str(), "rb");
    if (!in) return false;
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
    const bool readError = std::ferror(in) != 0;
    std::fclose(in);
    if (readError) return false;
    if (bytes.rfind("{\\rtf", 0) != 0) return true;
    const int depth = OpenBraceDepth(bytes);
    if (depth == 0) return true;
    lines = {"\\par \\plain\\b " + RtfEscape(notice),
             "\\par " + std::string(static_cast<std::size_t>(depth), '}')};
  }
  return AppendReport(fileName, [&lines](AppendedReport& report) {
           for (const std::string& line : lines) report.out.WriteLine(line);
         }).empty();
}

}  // namespace quorv
