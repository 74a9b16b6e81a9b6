#include "model/report_file.h"

#include <cerrno>
#include <cstring>

namespace quorv {

AppendedReport::AppendedReport(const std::string& fileName) : fileName_(fileName) {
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
  const std::string& bytes = out.MemoryBytes();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw ReportWriteError(std::strerror(errno));
  out.CreateInMemory();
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

}  // namespace quorv
