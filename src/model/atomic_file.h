// The one way the program replaces a file: the new bytes go to a temporary
// file beside the target (".<name>.<pid>.<n>.qvpart", so that two runs never
// touch each other's), which is flushed to the disk and renamed over the
// target. The target is either the old file or the whole new one, whatever
// happens on the way: a failed write removes the temporary file, and one that
// a killed run left behind is removed by the next write of the same target.
//
// An output stage (below) makes several writes of one target, in one run, a
// single replacement.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace quorv {

// The ending of every temporary file this program writes beside a target.
inline constexpr std::string_view TemporaryFileSuffix = ".qvpart";

// Whether `fileName` (a name without folder) is one of the temporary files of
// `targetName`, of any process.
bool IsTemporaryFileOf(std::string_view fileName, std::string_view targetName);

class AtomicFile {
 public:
  enum class Start {
    Empty,       // the new file holds only what is written
    WithOldBytes // the new file is the old one (if any) and what is written
  };

  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Begins replacing `target`; false when the temporary file cannot be made
  // or the target cannot be written (Error() holds the errno). An existing
  // target that this user may not write is refused as before (EACCES): a
  // rename would replace it all the same. A target that is no regular file
  // (a device) is written in place.
  bool Begin(const std::string& target, Start start = Start::Empty);
  bool IsOpen() const { return file_ != nullptr; }

  // False when the bytes did not reach the temporary file; the first failure
  // stays, and Commit then refuses.
  bool Write(std::string_view bytes);

  // Flushes the temporary file to the disk and renames it over the target.
  // False when a write failed or the flush failed (the temporary file is
  // removed, the target as it was) or the rename failed (RenameFailed():
  // both files stay as they are, and Reason() is the file-in-use message).
  bool Commit();
  // Drops what was written: the temporary file is removed, the target stays.
  void Abandon();

  int Error() const { return error_; }
  bool RenameFailed() const { return renameFailed_; }
  // The system's text of Error(), or the file-in-use message.
  std::string Reason() const;
  const std::string& Target() const { return target_; }
  std::uint64_t BytesWritten() const { return written_; }

 private:
  bool Fail(int error);
  void CloseQuietly();

  std::FILE* file_ = nullptr;
  std::string target_;   // the file as renamed over (symbolic links followed)
  std::string temp_;     // this writer's temporary file, empty when it writes a stage's
  std::string stageKey_; // the stage it writes, when it appends to one
  long long stageStart_ = 0;  // the stage file's length when this writer began
  std::uint64_t written_ = 0;
  int error_ = 0;
  bool renameFailed_ = false;
};

// Writes `bytes` as the whole new content of `target`; false with the reason
// (the system's text, or the file-in-use message) and, when asked, the errno.
bool ReplaceFile(const std::string& target, std::string_view bytes, std::string& reason,
                 int* error = nullptr);

// The bytes of `target` as the next writer of this process would find them
// (a stage's file while one is open for it); false when there are none.
bool ReadCurrentBytes(const std::string& target, std::string& bytes);
bool CurrentFileExists(const std::string& target);

// While a stage is alive for a target, every write of that target through
// AtomicFile (and so through the text files and reports built on it) goes to
// one temporary file, and the target changes only when the stage is
// published: the report of a run is then the old one or the whole new one.
// A write that failed spoils the stage: publishing then drops it.
class OutputStage {
 public:
  explicit OutputStage(const std::string& target);
  // Drops what was not published.
  ~OutputStage();
  OutputStage(const OutputStage&) = delete;
  OutputStage& operator=(const OutputStage&) = delete;

  enum class Outcome { Published, NothingWritten, WriteFailed, RenameFailed };
  // Puts what was written in place of the target; the stage stays open, and a
  // later write starts again from the published file.
  Outcome Publish(std::string& reason);

 private:
  std::string key_;
};

// Publishes the stage of `target` when one is open (before the file is
// shown); true when there was none or it was published.
bool PublishStagedOutput(const std::string& target);

// A test's failure of the writer: called before each write with the target
// and the bytes already written; an errno other than 0 fails that write.
using FileWriteFault = std::function<int(const std::string& target, std::uint64_t written)>;
class ScopedFileWriteFault {
 public:
  explicit ScopedFileWriteFault(FileWriteFault fault);
  ~ScopedFileWriteFault();
  ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
  ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;

 private:
  FileWriteFault previous_;
};

}  // namespace quorv
