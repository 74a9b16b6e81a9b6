// The one writer of the program's text files (reports, job files and the
// other files it writes): UTF-8 inside, Windows-1252 bytes with CR LF line
// ends on disk. Every write is checked; a failure raises TextFileError at
// once with the text-file layer's message, and the caller's closing steps run
// as the exception passes. The file is replaced whole when it is closed
// (model/atomic_file.h): until then, and after any failure, the old file
// stands as it was.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/atomic_file.h"

namespace quorv {

// An input/output error of the text-file layer.
class TextFileError : public std::runtime_error {
 public:
  // The error numbers the messages name.
  static constexpr int InvalidNumericInput = 106;
  static constexpr int ReadBeyondEnd = 100;
  static constexpr int DiskFull = 101;
  // The new file could not take the old one's place.
  static constexpr int FileInUse = 1444;

  explicit TextFileError(int code);
  int code() const { return code_; }

  // "Invalid numeric input", "Read beyond end of file", "Disk full", the
  // file-in-use message, or "I/O error " and the number.
  static std::string MessageFor(int code);

 private:
  int code_;
};

class OutputTextFile {
 public:
  OutputTextFile() = default;
  ~OutputTextFile();
  OutputTextFile(const OutputTextFile&) = delete;
  OutputTextFile& operator=(const OutputTextFile&) = delete;

  // Begins a new file in place of `path`; false when that fails, with errno
  // set (the callers have their own messages for it). A file open before is
  // dropped first.
  bool Create(const std::string& path);
  // Collects the bytes in memory instead of a file (tests, previews).
  void CreateInMemory();

  bool IsOpen() const { return file_.IsOpen() || inMemory_; }

  // Text in UTF-8; characters Windows-1252 cannot hold become '?'.
  void Write(std::string_view utf8);
  // The text, then CR LF.
  void WriteLine(std::string_view utf8 = {});
  // Bytes already in the file's encoding.
  void WriteBytes(std::string_view bytes);

  // Flushes the file and puts it in place of the old one; raises the error
  // of a write that failed on the way to the disk (the old file then stays).
  // Closing a closed file does nothing.
  void Close();
  // Drops the file begun: the old one stays as it was.
  void Abandon();

  // The bytes written so far in memory mode.
  const std::string& MemoryBytes() const { return memory_; }

 private:
  // Closes an open file without reporting errors and forgets the memory bytes.
  void Discard();

  AtomicFile file_;
  bool inMemory_ = false;
  std::string memory_;
};

// Whether an existing file is held by another program, so that writers do not
// overwrite it: false when there is no such file; true when it cannot be
// opened for reading and writing or when the word processor's lock file
// ".~lock.<name>#" lies beside it. The file itself is left as it was.
bool IsFileInUse(const std::string& fileName);
// Whether an existing file is open in the word processor, which marks a
// document it holds with the lock file ".~lock.<name>#" beside it; false when
// there is no such file. Nothing is opened or changed.
bool HasWordProcessorLockFile(const std::string& fileName);

}  // namespace quorv
