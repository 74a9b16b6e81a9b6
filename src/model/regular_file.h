// Reading a whole file that a user named, for every reader of the program.
//
// Only a regular file is read: a folder fails every read, a pipe blocks until
// someone writes to it and a device such as /dev/zero never ends. And no more
// than a bound the reader gives, the largest file its format's counts allow:
// a file that is larger is not one of its kind, and reading it would only
// take the memory.
#pragma once

#include <cstdint>
#include <string>

namespace quorv {

// The messages of a failed opening, the same for every reader.
inline constexpr int TextDataFileNotFound = 1443;  // missing, or a device or a pipe
// A file that is there but cannot be read: "%1" the file, "%2" the reason.
inline constexpr int TextCannotReadDataFile = 9252;
inline constexpr int TextIsADirectory = 9253;
// "%1" the file, "%2" its size, "%3" the largest size of its kind.
inline constexpr int TextFileTooLarge = 9313;

struct RegularFileRead {
  enum class Outcome {
    Read,        // `bytes` holds the whole file
    NotFound,    // nothing under the name, or a device or a pipe
    Directory,   // a folder
    Unreadable,  // there, but opening or reading it failed; `reason` says why
    TooLarge,    // larger than the bound; `size` is what was found
  };
  Outcome outcome = Outcome::Read;
  std::string bytes;
  std::string reason;
  std::uint64_t size = 0;

  bool ok() const { return outcome == Outcome::Read; }
  // The text number and the whole message of a failed read (empty when read).
  int textNo() const;
  std::string Message(const std::string& fileName, std::uint64_t maxBytes) const;
};

// Reads the file `fileName` whole when it is a regular file of at most
// `maxBytes` bytes. Opening never blocks (a pipe is refused, not waited on).
RegularFileRead ReadRegularFile(const std::string& fileName, std::uint64_t maxBytes);

}  // namespace quorv
