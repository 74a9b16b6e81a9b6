/*
 * Converts a job's load system to and from the bytes of its own small file. Writing forms the
 * whole text first and then replaces the file in one call. Reading splits the file into lines,
 * checks the count, then the number of lines, then each load line, and collects the loads in a
 * local list. The caller's count and loads are assigned only after the last check, so a failed
 * read leaves them as they were.
 */
#include "jobfile/load_system_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "model/atomic_file.h"
#include "model/cp1252.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"

namespace quorv {

namespace {

constexpr int TextCannotOpen = 9381;
constexpr int TextBadCount = 9382;
constexpr int TextBadLoadLine = 9383;
constexpr int TextFileTooShort = 9384;
constexpr int TextCannotWrite = 9385;

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
    const std::size_t start = k;
    while (k < line.size() && line[k] != ' ' && line[k] != '\t') ++k;
    if (k > start) words.push_back(line.substr(start, k - start));
  }
  return words;
}

}  // namespace

bool HasLoadSystemExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory: "a.ivl/b" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = path.substr(dot);
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext == ".IVL";
}

std::string LoadSystemFileBytes(const Job& job) {
  const std::int32_t count = std::max(job.LoadSystemCount, 0);
  std::string text = Text(1332) + "\n" + FormatInt(count) + "\n";
  const int heading = [&job] {
    const TUnitSystem& u = job.UnitSystem;
    if (u.ISO_units) return u.UnitNo >= 1 && u.UnitNo <= 4 ? 1332 + u.UnitNo : 0;
    return u.UnitNo >= 1 && u.UnitNo <= 6 ? 1336 + u.UnitNo : 0;
  }();
  text += (heading ? Text(heading) : std::string()) + "\n";
  for (std::size_t i = 1; i <= ClampedIndex(count); ++i) {
    // A list shorter than the count is filled up with zero loads, so the file holds as many load
    // lines as its count says.
    const auto row = i < job.LoadSystem.size() ? job.LoadSystem[i] : std::array<double, 3>{};
    text += FormatReal(row[1]) + " " + FormatReal(row[2]) + "\n";
  }
  return ToCrLf(Utf8ToCp1252(text));
}

bool WriteLoadSystemFile(const Job& job, const std::string& path, std::string& error) {
  const std::string bytes = LoadSystemFileBytes(job);
  std::string reason;
  if (ReplaceFile(path, bytes, reason)) return true;
  error = FillText(TextCannotWrite, {path, reason});
  return false;
}

bool ReadLoadSystemFile(const std::string& path, std::int32_t& count,
                        std::vector<std::array<double, 3>>& loads, std::string& error) {
  // A load system of a few hundred axles; 16 MiB is far beyond any.
  constexpr std::uint64_t kMaxLoadSystemBytes = std::uint64_t{16} << 20;
  const RegularFileRead file = ReadRegularFile(path, kMaxLoadSystemBytes);
  if (!file.ok()) {
    error = file.outcome == RegularFileRead::Outcome::NotFound
                ? FillText(TextCannotOpen, {path, Text(TextDataFileNotFound)})
                : file.Message(path, kMaxLoadSystemBytes);
    return false;
  }
  const std::vector<std::string> lines = SplitJobFileLines(file.bytes);
  const auto tooShort = [&](std::size_t expected) {
    error = FillText(TextFileTooShort, {path, FormatInt(static_cast<long long>(lines.size())),
                                        FormatInt(static_cast<long long>(expected))});
    return false;
  };
  if (lines.size() < 2) return tooShort(3);
  std::int32_t n = 0;
  std::string_view countLine = lines[1];
  // Only blanks and tabs at the end are removed; what is left goes to ParseInt whole.
  while (!countLine.empty() && (countLine.back() == ' ' || countLine.back() == '\t'))
    countLine.remove_suffix(1);
  if (!ParseInt(countLine, n) || n < 1 || n > MaxLoadSystemLoads) {
    error = FillText(TextBadCount, {path, "2"});
    return false;
  }
  // Title, count and heading, then one line per load: a count of 2 needs 5 lines. Further lines
  // are ignored.
  const std::size_t expected = 3 + ClampedIndex(n);
  if (lines.size() < expected) return tooShort(expected);
  std::vector<std::array<double, 3>> read(ClampedIndex(n) + 1, {0.0, 0.0, 0.0});
  for (std::size_t i = 1; i <= ClampedIndex(n); ++i) {
    const std::string utf8 = Cp1252ToUtf8(lines[2 + i]);
    const std::vector<std::string_view> words = Words(utf8);
    double place = 0.0, value = 0.0;
    if (words.size() != 2 || !ParseReal(words[0], place) || !ParseReal(words[1], value)) {
      error = FillText(TextBadLoadLine, {path, FormatInt(static_cast<long long>(3 + i))});
      return false;
    }
    // Place and value go to entries 1 and 2, where the writer takes them from; entry 0 is unused,
    // as is row 0.
    read[i] = {0.0, place, value};
  }
  count = n;
  loads = std::move(read);
  return true;
}

}  // namespace quorv
