#include "model/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "model/localized_texts.h"

namespace quorv {

namespace {

constexpr int TextFileInUse = 1444;
constexpr std::size_t CopyBlock = std::size_t{1} << 16;

// What the stages and the writers of this process hold open.
struct Stage {
  std::string temp;     // the stage's file
  bool exists = false;  // written since the last publication
  bool failed = false;  // a write of it failed
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, Stage> stages;  // by resolved target
  std::set<std::string> activeTemps;    // temporary files in use now
  std::uint64_t sequence = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

FileWriteFault& TheFault() {
  static FileWriteFault fault;
  return fault;
}

// The target as the rename must reach it: absolute, and through a symbolic
// link to the file it names, so that the link stays a link.
std::string ResolvedTarget(const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path path = fs::absolute(target, ec);
  if (ec) path = target;
  if (fs::is_symlink(path, ec)) {
    const fs::path real = fs::canonical(path, ec);
    if (!ec) path = real;
  }
  return path.lexically_normal().string();
}

std::pair<std::string, std::string> FolderAndName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string NewTemporaryName(Registry& r, const std::string& target) {
  const auto [folder, name] = FolderAndName(target);
  return (folder == "/" ? std::string() : folder) + "/." + name + "." +
         std::to_string(::getpid()) + "." + std::to_string(++r.sequence) +
         std::string(TemporaryFileSuffix);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The process id in the name of one of target's temporary files; 0 when it
// is not one.
long TemporaryFileOwner(std::string_view fileName, std::string_view targetName) {
  if (!IsTemporaryFileOf(fileName, targetName)) return 0;
  std::string_view middle = fileName.substr(targetName.size() + 2);
  middle.remove_suffix(TemporaryFileSuffix.size());
  const std::string pid(middle.substr(0, middle.find('.')));
  return std::strtol(pid.c_str(), nullptr, 10);
}

// The temporary files of `target` that no writer holds any more: this
// process's own that nothing uses, and those of processes that are gone
// (killed in the middle of a write). Those of a live run are left alone.
void RemoveStaleTemporaryFiles(Registry& r, const std::string& target) {
  const auto [folder, name] = FolderAndName(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const long self = static_cast<long>(::getpid());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName(entry->d_name);
    const long owner = TemporaryFileOwner(entryName, name);
    if (owner <= 0) continue;
    const std::string path =
        (folder == "/" ? std::string() : folder) + "/" + std::string(entryName);
    const bool gone = owner == self ? r.activeTemps.count(path) == 0
                                    : ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
    if (gone) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// A new file of our own, with the target's permission bits when it exists.
int CreateExclusive(const std::string& path, const std::string& target) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
  return fd;
}

// Copies the file `from` to the end of `to`; false with errno when a read or
// a write failed. A missing `from` copies nothing.
bool CopyInto(const std::string& from, int to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno == ENOENT;
  std::string block(CopyBlock, '\0');
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(in, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < got;) {
      const ssize_t put = ::write(to, block.data() + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        if (put == 0) errno = EIO;
        ok = false;
      } else {
        done += put;
      }
    }
    if (!ok) break;
  }
  const int saved = errno;
  ::close(in);
  errno = saved;
  return ok;
}

std::FILE* Stream(int fd, const char* mode) {
  std::FILE* f = ::fdopen(fd, mode);
  if (!f) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return nullptr;
  }
  // Report lines are short: write them out in large blocks.
  std::setvbuf(f, nullptr, _IOFBF, CopyBlock);
  return f;
}

OutputStage::Outcome PublishLocked(Registry& r, const std::string& key, std::string& reason) {
  const auto found = r.stages.find(key);
  if (found == r.stages.end()) return OutputStage::Outcome::NothingWritten;
  Stage& stage = found->second;
  if (stage.failed) {
    if (stage.exists) ::unlink(stage.temp.c_str());
    stage.exists = stage.failed = false;
    return OutputStage::Outcome::WriteFailed;
  }
  if (!stage.exists) return OutputStage::Outcome::NothingWritten;
  if (const int fd = ::open(stage.temp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  if (::rename(stage.temp.c_str(), key.c_str()) != 0) {
    // Both files stay; the next write of the target clears the one left.
    reason = Text(TextFileInUse);
    r.activeTemps.erase(stage.temp);
    stage.temp = NewTemporaryName(r, key);
    r.activeTemps.insert(stage.temp);
    stage.exists = false;
    return OutputStage::Outcome::RenameFailed;
  }
  stage.exists = false;
  return OutputStage::Outcome::Published;
}

}  // namespace

bool IsTemporaryFileOf(std::string_view fileName, std::string_view targetName) {
  // "." name "." pid "." n suffix
  const std::size_t head = targetName.size() + 2;
  if (fileName.size() <= head + TemporaryFileSuffix.size() || fileName[0] != '.' ||
      fileName.substr(1, targetName.size()) != targetName || fileName[head - 1] != '.' ||
      !fileName.ends_with(TemporaryFileSuffix))
    return false;
  std::string_view middle = fileName.substr(head);
  middle.remove_suffix(TemporaryFileSuffix.size());
  const std::size_t dot = middle.find('.');
  return dot != std::string_view::npos && AllDigits(middle.substr(0, dot)) &&
         AllDigits(middle.substr(dot + 1));
}

// ---- AtomicFile --------------------------------------------------------------------

AtomicFile::~AtomicFile() {
  Abandon();
}

bool AtomicFile::Fail(int error) {
  if (error_ == 0) error_ = error ? error : EIO;
  return false;
}

void AtomicFile::CloseQuietly() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool AtomicFile::Begin(const std::string& target, Start start) {
  Abandon();
  target_ = ResolvedTarget(target);
  written_ = 0;
  error_ = 0;
  renameFailed_ = false;
  stageKey_.clear();
  stageStart_ = 0;

  struct stat info {};
  if (::stat(target_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Fail(EISDIR);
    if (::access(target_.c_str(), W_OK) != 0) return Fail(errno);
    // A device (/dev/null, /dev/full) is written as it is, never replaced; a
    // pipe nobody reads is refused rather than waited for.
    if (!S_ISREG(info.st_mode)) {
      const int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC |
                        (start == Start::WithOldBytes ? O_APPEND : 0);
      const int fd = ::open(target_.c_str(), flags);
      if (fd < 0) return Fail(errno);
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      file_ = Stream(fd, start == Start::WithOldBytes ? "ab" : "wb");
      return file_ != nullptr || Fail(errno);
    }
  }

  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  RemoveStaleTemporaryFiles(r, target_);
  const auto staged = r.stages.find(target_);

  if (staged != r.stages.end() && start == Start::WithOldBytes) {
    // An addition to a stage goes straight to its file, which is cut back to
    // its length should this writer fail.
    Stage& stage = staged->second;
    if (!stage.exists) {
      const int fd = CreateExclusive(stage.temp, target_);
      if (fd < 0) return Fail(errno);
      const bool copied = CopyInto(target_, fd);
      const int copyError = errno;
      ::close(fd);
      if (!copied) {
        ::unlink(stage.temp.c_str());
        return Fail(copyError);
      }
      stage.exists = true;
    }
    const int fd = ::open(stage.temp.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    struct stat stageInfo {};
    ::fstat(fd, &stageInfo);
    stageStart_ = static_cast<long long>(stageInfo.st_size);
    file_ = Stream(fd, "ab");
    if (!file_) return Fail(errno);
    stageKey_ = target_;
    return true;
  }

  // A file of this writer's own; in a stage it replaces the stage's file.
  temp_ = NewTemporaryName(r, target_);
  const int fd = CreateExclusive(temp_, target_);
  if (fd < 0) {
    temp_.clear();
    return Fail(errno);
  }
  r.activeTemps.insert(temp_);
  if (start == Start::WithOldBytes && !CopyInto(target_, fd)) {
    const int copyError = errno;
    ::close(fd);
    ::unlink(temp_.c_str());
    r.activeTemps.erase(temp_);
    temp_.clear();
    return Fail(copyError);
  }
  file_ = Stream(fd, "wb");
  if (!file_) {
    const int streamError = errno;
    ::unlink(temp_.c_str());
    r.activeTemps.erase(temp_);
    temp_.clear();
    return Fail(streamError);
  }
  if (staged != r.stages.end()) stageKey_ = target_;
  return true;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (!file_) return Fail(EBADF);
  if (error_) return false;
  if (bytes.empty()) return true;
  if (const FileWriteFault& fault = TheFault()) {
    if (const int injected = fault(target_, written_)) return Fail(injected);
  }
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return Fail(errno);
  written_ += bytes.size();
  return true;
}

bool AtomicFile::Commit() {
  if (!file_) {
    if (error_ == 0) error_ = EBADF;
    return false;
  }
  if (error_) {
    Abandon();
    return false;
  }
  errno = 0;
  if (std::fflush(file_) != 0) Fail(errno);
  // The bytes on the disk before the name points at them.
  if (!error_ && !temp_.empty() && ::fsync(::fileno(file_)) != 0 && errno != EINVAL) Fail(errno);
  std::FILE* f = std::exchange(file_, nullptr);
  errno = 0;
  if (std::fclose(f) != 0) Fail(errno);
  if (error_) {
    Abandon();
    return false;
  }

  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const std::string stageKey = std::exchange(stageKey_, std::string());
  if (temp_.empty()) return true;  // an addition to a stage: it is in place
  std::string into = target_;
  Stage* stage = nullptr;
  if (!stageKey.empty()) {
    const auto found = r.stages.find(stageKey);
    if (found != r.stages.end()) {
      stage = &found->second;
      into = stage->temp;
    }
  }
  if (::rename(temp_.c_str(), into.c_str()) != 0) {
    error_ = errno;
    renameFailed_ = true;
    // Both files stay as they are; the next write of the target clears it.
    r.activeTemps.erase(temp_);
    temp_.clear();
    if (stage) stage->failed = true;
    return false;
  }
  if (stage) stage->exists = true;
  r.activeTemps.erase(temp_);
  temp_.clear();
  return true;
}

void AtomicFile::Abandon() {
  CloseQuietly();
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  Stage* stage = nullptr;
  if (!stageKey_.empty()) {
    const auto found = r.stages.find(stageKey_);
    if (found != r.stages.end()) stage = &found->second;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    r.activeTemps.erase(temp_);
    temp_.clear();
  } else if (stage && stage->exists) {
    // Back to what the stage held before this writer.
    if (::truncate(stage->temp.c_str(), static_cast<off_t>(stageStart_)) != 0) stage->failed = true;
  }
  // A stage that lost a write is no whole report any more.
  if (stage && error_) stage->failed = true;
  stageKey_.clear();
}

std::string AtomicFile::Reason() const {
  if (renameFailed_) return Text(TextFileInUse);
  return std::strerror(error_ ? error_ : EIO);
}

bool ReplaceFile(const std::string& target, std::string_view bytes, std::string& reason,
                 int* error) {
  AtomicFile file;
  const bool done = file.Begin(target) && file.Write(bytes) && file.Commit();
  if (!done) {
    reason = file.Reason();
    if (error) *error = file.Error();
    file.Abandon();
  }
  return done;
}

bool ReadCurrentBytes(const std::string& target, std::string& bytes) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const std::string key = ResolvedTarget(target);
  const auto staged = r.stages.find(key);
  const std::string path =
      staged != r.stages.end() && staged->second.exists ? staged->second.temp : key;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  std::string block(CopyBlock, '\0');
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    bytes.append(block.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ok;
}

bool CurrentFileExists(const std::string& target) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const std::string key = ResolvedTarget(target);
  const auto staged = r.stages.find(key);
  if (staged != r.stages.end() && staged->second.exists) return true;
  struct stat info {};
  return ::stat(key.c_str(), &info) == 0;
}

// ---- OutputStage -------------------------------------------------------------------

OutputStage::OutputStage(const std::string& target) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const std::string key = ResolvedTarget(target);
  // A stage inside another of the same target is the outer one.
  if (r.stages.count(key)) return;
  key_ = key;
  RemoveStaleTemporaryFiles(r, key_);
  Stage stage;
  stage.temp = NewTemporaryName(r, key_);
  r.activeTemps.insert(stage.temp);
  r.stages.emplace(key_, std::move(stage));
}

OutputStage::~OutputStage() {
  if (key_.empty()) return;
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const auto found = r.stages.find(key_);
  if (found == r.stages.end()) return;
  if (found->second.exists) ::unlink(found->second.temp.c_str());
  r.activeTemps.erase(found->second.temp);
  r.stages.erase(found);
}

OutputStage::Outcome OutputStage::Publish(std::string& reason) {
  if (key_.empty()) return Outcome::NothingWritten;
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  return PublishLocked(r, key_, reason);
}

bool PublishStagedOutput(const std::string& target) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const std::string key = ResolvedTarget(target);
  // A spoiled stage is dropped by its owner when the run ends.
  if (const auto found = r.stages.find(key); found != r.stages.end() && found->second.failed)
    return false;
  std::string reason;
  const OutputStage::Outcome outcome = PublishLocked(r, key, reason);
  return outcome == OutputStage::Outcome::Published ||
         outcome == OutputStage::Outcome::NothingWritten;
}

ScopedFileWriteFault::ScopedFileWriteFault(FileWriteFault fault)
    : previous_(std::exchange(TheFault(), std::move(fault))) {}

ScopedFileWriteFault::~ScopedFileWriteFault() {
  TheFault() = std::move(previous_);
}

}  // namespace quorv
