// What the information windows read of the system: the /proc files through
// a reader that tests replace, the memory figures, the processor, the
// operating system's release file and the environment with its secrets
// masked.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorv {

// Reads a whole system file ("/proc/meminfo"); none when it cannot be read.
using SystemFileReader = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<std::string> ReadSystemFile(const std::string& path);

// Replaces the reader for the life of the object (tests).
class ScopedSystemFileReader {
 public:
  explicit ScopedSystemFileReader(SystemFileReader reader);
  ~ScopedSystemFileReader();
  ScopedSystemFileReader(const ScopedSystemFileReader&) = delete;
  ScopedSystemFileReader& operator=(const ScopedSystemFileReader&) = delete;

 private:
  SystemFileReader previous_;
};

// The figures of /proc/meminfo in bytes; a figure the file lacks is none.
struct MemoryFacts {
  std::optional<std::uint64_t> total, available, swapTotal, swapFree;
};
MemoryFacts ReadMemoryFacts();
// 100 x (total - available) / total rounded half to even; none without both.
std::optional<int> MemoryLoadPercent(const MemoryFacts& memory);

// The capabilities window's lines: 3944, the table with its separator, an
// empty line, the physical memory and the memory load ("<unknown>" where
// /proc/meminfo cannot tell).
inline constexpr const char* CapabilitySeparator =
    "---------------------------|--------|--------------|----------------|------------|"
    "--------------";
std::vector<std::string> CapabilityLines();

// The first processor of /proc/cpuinfo.
struct ProcessorFacts {
  std::string vendor, family, model, stepping;  // empty when not given
};
ProcessorFacts ReadProcessorFacts();
int ProcessorCount();

// KEY=value lines of /etc/os-release, the quotes of a value removed.
std::map<std::string, std::string> ReadOsRelease();

// The Environment tab's value of a variable: at most 255 characters, and
// "********" for a name that looks like a secret (TOKEN, KEY, SECRET, PASS,
// CREDENTIAL or AUTH in any case).
std::string EnvironmentValueShown(const std::string& name, const std::string& value);

inline constexpr const char* UnknownValue = "<unknown>";

}  // namespace quorv
