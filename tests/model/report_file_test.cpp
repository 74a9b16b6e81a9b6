/*
 * Runs AppendReport over a table of small write actions and compares the reason it returns and the
 * bytes left in the file. An action receives an AppendedReport and writes through its out member;
 * some rows throw, some format a number that is not finite, and one flushes in between. An empty
 * reason means success. The target file is made anew for each row, so the rows do not depend on
 * each other.
 */
#include "model/report_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>

#include "model/finite_values.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/text_file.h"

namespace quorv::report_file_test {
namespace {

std::string ReportFileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  return f.readAll().toStdString();
}

// The reason AppendReport gives is the first failure on the way; what was
// written before a failure never reaches the file.
TEST(AppendReportTest, FirstFailureIsTheReasonAndNothingHalfIsAppended) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string existing = QDir(dir.path()).filePath("job.rtf").toStdString();
  const std::string missingFolder = QDir(dir.path()).filePath("gone/job.rtf").toStdString();
  // The file member is a reference, so the two path strings above must outlive the table.
  const struct {
    const char* name;
    const std::string& file;
    std::function<void(AppendedReport&)> write;
    std::string reason;  // "*": any non-empty reason
    std::string bytesAfter;
  } cases[] = {
      {"written whole", existing, [](AppendedReport& r) { r.out.WriteLine("line"); }, "",
       "before\r\nline\r\n"},
      {"a write that fails", existing,
       [](AppendedReport& r) {
         r.out.WriteLine("half");
         throw ReportWriteError("the disk went away");
       },
       "the disk went away", "before\r\n"},
      {"the codec fails", existing,
       [](AppendedReport& r) {
         r.out.WriteLine("half");
         throw TextFileError(TextFileError::DiskFull);
       },
       TextFileError::MessageFor(TextFileError::DiskFull), "before\r\n"},
      {"no folder", missingFolder, [](AppendedReport& r) { r.out.WriteLine("line"); }, "*",
       "<none>"},
      // A value that is not a finite number never reaches the file, in any of
      // the formatters' forms; the pieces flushed before it stay.
      {"a NaN in a table", existing,
       [](AppendedReport& r) { r.out.WriteLine(" M = " + FormatFixed(std::nan(""), 10, 3)); },
       Text(TextResultsNotFinite), "before\r\n"},
      {"an infinity after a whole piece", existing,
       [](AppendedReport& r) {
         r.out.WriteLine("first");
         r.Flush();
         r.out.WriteLine(FormatFloat(-HUGE_VAL, FloatFmtE3));
         r.out.WriteLine("last");
       },
       Text(TextResultsNotFinite), "before\r\nfirst\r\n"},
      {"the job file's form", existing,
       [](AppendedReport& r) { r.out.WriteLine(FormatReal(HUGE_VAL)); },
       Text(TextResultsNotFinite), "before\r\n"},
  };
  for (const auto& c : cases) {
    QFile::remove(QString::fromStdString(existing));
    {
      // The inner block closes the file before AppendReport opens it, so the buffered start text
      // is on disk by then.
      QFile f(QString::fromStdString(existing));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("before\r\n");
    }
    const std::string reason = AppendReport(c.file, c.write);
    // The reason for a missing folder is not pinned to a wording; it just has to be there.
    if (c.reason == "*")
      EXPECT_FALSE(reason.empty()) << c.name;
    else
      EXPECT_EQ(reason, c.reason) << c.name;
    // For the row without a folder this also checks that AppendReport did not create the folder
    // and the file by itself.
    EXPECT_EQ(ReportFileBytes(c.file), c.bytesAfter) << c.name;
  }
}

}  // namespace
}  // namespace quorv::report_file_test
