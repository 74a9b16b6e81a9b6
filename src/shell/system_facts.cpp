/*
 * Gathers facts about the machine by parsing the text of system files line by line. File reads go
 * through ReadSystemFile, which asks the active reader if one is set and otherwise the disk, so a
 * ScopedSystemFileReader redirects the parsers below without their knowing. A file that cannot be
 * read leaves the result's fields empty instead of raising an error. CapabilityLines joins the
 * memory figures with localized texts, and EnvironmentValueShown masks or shortens a value for
 * display.
 */
#include "shell/system_facts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "model/localized_texts.h"

namespace quorv {

namespace {

// An empty function stands for reading from disk. The reference lets ScopedSystemFileReader swap
// the one shared reader in place.
SystemFileReader& ActiveReader() {
  static SystemFileReader reader;
  return reader;
}

// Copies the stream to its end without asking for a size, because files under /proc report a size
// of 0. An empty file gives an empty string, not none.
std::optional<std::string> ReadFromDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, so bytes above 127 must pass through unsigned char
  // first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<std::string> ReadSystemFile(const std::string& path) {
  const SystemFileReader& reader = ActiveReader();
  return reader ? reader(path) : ReadFromDisk(path);
}

ScopedSystemFileReader::ScopedSystemFileReader(SystemFileReader reader)
    : previous_(std::move(ActiveReader())) {
  // The initializer has already moved the old reader into previous_. Nested objects must therefore
  // end in reverse order of creation, or a wrong reader comes back.
  ActiveReader() = std::move(reader);
}

ScopedSystemFileReader::~ScopedSystemFileReader() {
  ActiveReader() = std::move(previous_);
}

MemoryFacts ReadMemoryFacts() {
  MemoryFacts facts;
  const std::optional<std::string> text = ReadSystemFile("/proc/meminfo");
  if (!text) return facts;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    std::istringstream fields(line.substr(colon + 1));
    std::uint64_t kib = 0;
    if (!(fields >> kib)) continue;
    // The file counts in KiB: "MemTotal: 16384 kB" gives 16384 * 1024 = 16777216 bytes.
    const std::uint64_t bytes = kib * 1024;
    if (key == "MemTotal") facts.total = bytes;
    else if (key == "MemAvailable") facts.available = bytes;
    else if (key == "SwapTotal") facts.swapTotal = bytes;
    else if (key == "SwapFree") facts.swapFree = bytes;
  }
  return facts;
}

std::optional<int> MemoryLoadPercent(const MemoryFacts& memory) {
  if (!memory.total || !memory.available || *memory.total == 0) return std::nullopt;
  // The min keeps the unsigned subtraction from wrapping when available exceeds total. For
  // example, total 8000 and available 3000 give 62.5 percent, which becomes 62.
  const double used = static_cast<double>(*memory.total - std::min(*memory.total, *memory.available));
  return static_cast<int>(std::nearbyint(100.0 * used / static_cast<double>(*memory.total)));
}

std::vector<std::string> CapabilityLines() {
  std::vector<std::string> lines{Text(3944), Text(3945), Text(3946), CapabilitySeparator};
  for (int n = 3947; n <= 3960; ++n) lines.push_back(Text(n));
  lines.push_back("");
  const MemoryFacts memory = ReadMemoryFacts();
  lines.push_back(Text(3961) + (memory.total ? std::to_string(*memory.total) : UnknownValue));
  const std::optional<int> load = MemoryLoadPercent(memory);
  lines.push_back(Text(3962) + (load ? std::to_string(*load) : UnknownValue));
  return lines;
}

ProcessorFacts ReadProcessorFacts() {
  ProcessorFacts facts;
  const std::optional<std::string> text = ReadSystemFile("/proc/cpuinfo");
  if (!text) return facts;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    // Blank lines before a vendor is found do not end the search.
    if (Trim(line).empty() && !facts.vendor.empty()) break;  // the first processor only
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, colon));
    const std::string value = Trim(line.substr(colon + 1));
    // Keys are compared whole, so "model name" does not overwrite the model. The "CPU ..." keys
    // are the ones ARM kernels write.
    if (key == "vendor_id" || (key == "CPU implementer" && facts.vendor.empty())) facts.vendor = value;
    else if (key == "cpu family" || key == "CPU architecture") facts.family = value;
    else if (key == "model" || key == "CPU part") facts.model = value;
    else if (key == "stepping" || key == "CPU revision") facts.stepping = value;
  }
  return facts;
}

int ProcessorCount() {
  // The standard lets hardware_concurrency return 0 when the count is unknown.
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

std::map<std::string, std::string> ReadOsRelease() {
  std::map<std::string, std::string> values;
  std::optional<std::string> text = ReadSystemFile("/etc/os-release");
  // The second path is tried only when the first cannot be read; an empty first file counts as
  // read.
  if (!text) text = ReadSystemFile("/usr/lib/os-release");
  if (!text) return values;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.empty() || line[0] == '#') continue;
    std::string value = Trim(line.substr(eq + 1));
    // The length test keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    values[Trim(line.substr(0, eq))] = value;
  }
  return values;
}

std::string EnvironmentValueShown(const std::string& name, const std::string& value) {
  // The words match anywhere in the name, so KEYBOARD is masked as well because it contains KEY.
  const std::string upper = Upper(name);
  for (const char* secret : {"TOKEN", "KEY", "SECRET", "PASS", "CREDENTIAL", "AUTH"})
    if (upper.find(secret) != std::string::npos) return "********";
  return value.size() > 255 ? value.substr(0, 255) : value;
}

}  // namespace quorv
