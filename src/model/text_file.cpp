#include "model/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/cp1252.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

int ErrorCodeFromErrno(int err) {
  return err == ENOSPC ? TextFileError::DiskFull : err;
}

}  // namespace

TextFileError::TextFileError(int code) : std::runtime_error(MessageFor(code)), code_(code) {}

std::string TextFileError::MessageFor(int code) {
  switch (code) {
    case InvalidNumericInput:
      return "Invalid numeric input";
    case ReadBeyondEnd:
      return "Read beyond end of file";
    case DiskFull:
      return "Disk full";
    case FileInUse:
      return Text(FileInUse);
    default:
      return "I/O error " + std::to_string(code);
  }
}

OutputTextFile::~OutputTextFile() {
  Discard();
}

void OutputTextFile::Discard() {
  file_.Abandon();
  inMemory_ = false;
  memory_.clear();
}

bool OutputTextFile::Create(const std::string& path) {
  Discard();
  if (file_.Begin(path)) return true;
  errno = file_.Error();
  return false;
}

void OutputTextFile::Abandon() {
  Discard();
}

void OutputTextFile::CreateInMemory() {
  Discard();
  inMemory_ = true;
}

void OutputTextFile::WriteBytes(std::string_view bytes) {
  if (inMemory_) {
    memory_.append(bytes);
    return;
  }
  if (!file_.IsOpen()) throw TextFileError(103);  // file not open
  if (!file_.Write(bytes)) throw TextFileError(ErrorCodeFromErrno(file_.Error()));
}

void OutputTextFile::Write(std::string_view utf8) {
  // Report lines are nearly always plain ASCII, the same bytes in both
  // encodings: they go out without a converted copy.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
    WriteBytes(utf8);
  else
    WriteBytes(Utf8ToCp1252(utf8));
}

void OutputTextFile::WriteLine(std::string_view utf8) {
  Write(utf8);
  WriteBytes("\r\n");
}

void OutputTextFile::Close() {
  inMemory_ = false;
  if (!file_.IsOpen()) return;
  if (!file_.Commit()) {
    throw TextFileError(file_.RenameFailed() ? TextFileError::FileInUse
                                             : ErrorCodeFromErrno(file_.Error()));
  }
}

bool HasWordProcessorLockFile(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return false;
  // Files have no exclusive open here; the word processor marks a document it
  // holds with a lock file beside it.
  const std::size_t slash = fileName.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  struct stat lockInfo {};
  return ::stat((folder + ".~lock." + name + "#").c_str(), &lockInfo) == 0;
}

bool IsFileInUse(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return false;
  if (HasWordProcessorLockFile(fileName)) return true;
  // Read and write access, without creating or truncating: the file and its
  // modification time stay as they were.
  const int fd = ::open(fileName.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

}  // namespace quorv
