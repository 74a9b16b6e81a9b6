#include "model/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/localized_texts.h"

namespace quorv {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

RegularFileRead Failed(RegularFileRead::Outcome outcome, int err = 0) {
  RegularFileRead read;
  read.outcome = outcome;
  if (err != 0) read.reason = std::strerror(err);
  return read;
}

}  // namespace

int RegularFileRead::textNo() const {
  switch (outcome) {
    case Outcome::Read: return 0;
    case Outcome::NotFound: return TextDataFileNotFound;
    case Outcome::Directory:
    case Outcome::Unreadable: return TextCannotReadDataFile;
    case Outcome::TooLarge: return TextFileTooLarge;
  }
  return 0;
}

std::string RegularFileRead::Message(const std::string& fileName, std::uint64_t maxBytes) const {
  switch (outcome) {
    case Outcome::Read: return {};
    case Outcome::NotFound: return Text(TextDataFileNotFound);
    case Outcome::Directory:
      return FillText(TextCannotReadDataFile, {fileName, Text(TextIsADirectory)});
    case Outcome::Unreadable: return FillText(TextCannotReadDataFile, {fileName, reason});
    case Outcome::TooLarge:
      return FillText(TextFileTooLarge,
                      {fileName, std::to_string(size), std::to_string(maxBytes)});
  }
  return {};
}

RegularFileRead ReadRegularFile(const std::string& fileName, std::uint64_t maxBytes) {
  using Outcome = RegularFileRead::Outcome;
  struct stat info{};
  // A name that leads to nothing (missing, too long, through a folder that
  // may not be searched) is not found, as the readers have always said.
  if (fileName.empty() || ::stat(fileName.c_str(), &info) != 0) return Failed(Outcome::NotFound);
  if (S_ISDIR(info.st_mode)) return Failed(Outcome::Directory);
  if (!S_ISREG(info.st_mode)) return Failed(Outcome::NotFound);

  // O_NONBLOCK: should the name have become a pipe since the look above,
  // opening it does not wait for a writer; the look at the open file decides.
  const Descriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return Failed(errno == ENOENT ? Outcome::NotFound : Outcome::Unreadable, errno);
  if (::fstat(fd.get(), &info) != 0) return Failed(Outcome::Unreadable, errno);
  if (S_ISDIR(info.st_mode)) return Failed(Outcome::Directory);
  if (!S_ISREG(info.st_mode)) return Failed(Outcome::NotFound);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  RegularFileRead read;
  if (size > maxBytes) {
    read.outcome = Outcome::TooLarge;
    read.size = size;
    return read;
  }

  // The file may grow while it is read: read no further than the bound.
  read.bytes.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (true) {
    if (done == read.bytes.size()) {
      if (done > maxBytes) break;
      read.bytes.resize(done + 4096);
    }
    const ssize_t n = ::read(fd.get(), read.bytes.data() + done, read.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed(Outcome::Unreadable, errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  read.bytes.resize(done);
  if (done > maxBytes) {
    read.outcome = Outcome::TooLarge;
    read.size = done;
    read.bytes.clear();
  }
  return read;
}

}  // namespace quorv
