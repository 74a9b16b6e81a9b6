/*
 * Writes a polygon section as text lines and reads it back. WriteSectionLines and ParseSectionFile
 * are mirror images: the reader finds each item by its position alone, so any change of order or
 * of a block's condition must be made in both. SectionFileLines hands out one line at a time, and
 * on a bad or lacking line it shows the message itself and gives nothing, so the parser only has
 * to stop. The file functions around them add the wait cursor and the messages for failed file
 * access.
 */
#include "sections/polygon_section_file.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "jobfile/job_file_errors.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The counts, the outline and the holes take a few dozen kilobytes at most;
// the rest is room for the description.
constexpr std::uint64_t kMaxSectionFileBytes = std::uint64_t{1} << 20;

// These headers are only written. The reader steps over their lines without comparing the text,
// but each must still take up exactly one line.
constexpr std::string_view HeaderCounts = "Aantal profielcoördinaten en gatcoördinaten";
constexpr std::string_view HeaderHoleCounts = "Aantal Gatcoördinaten per gat";
constexpr std::string_view HeaderHole = "X-coördinaat   Y-coördinaat van GAT";
constexpr std::string_view HeaderOutline = "X-coördinaat   Y-coördinaat van PROFIEL";
constexpr std::string_view HeaderDescription = "Tekst boven numerieke uitvoer";

// The blank between the two numbers is what Point splits the line at.
void WritePointLine(OutputTextFile& f, const PolygonPoint& p) {
  f.WriteLine(FormatReal(p.X) + " " + FormatReal(p.Y));
}

// The reader of one file: its lines and the number of the line read last.
class SectionFileLines {
 public:
  SectionFileLines(std::string_view bytes, const std::string& fileName, UserInterface& ui)
      : lines_(SplitJobFileLines(bytes)), fileName_(fileName), ui_(ui) {}

  bool Skip() { return Next() != nullptr; }
  // With 10 lines and 7 of them read this is 3. If the next line is the description's count, 2
  // lines can follow it, which is why the parser passes one less as the limit.
  int LinesLeft() const { return static_cast<int>(lines_.size()) - lineNo_; }

  // The line as it stands, blanks included, converted to UTF-8; an empty line is a valid result
  // and differs from nullopt at the end.
  std::optional<std::string> Whole() {
    const std::string* l = Next();
    if (l == nullptr) return std::nullopt;
    return Cp1252ToUtf8(*l);
  }

  // The first word of the next line as a count within 0..limit.
  std::optional<int> Count(int limit) {
    const std::string* l = Next();
    if (l == nullptr) return std::nullopt;
    // Only the first word counts: "12 points" gives 12, while a blank line has no word and fails.
    std::istringstream words(*l);
    std::string word;
    std::int32_t n = 0;
    // The comma shows the message first and then returns nullopt.
    if (!(words >> word) || !ParseInt(word, n)) return Fail(TextInvalidNumericInput), std::nullopt;
    // A negative limit would switch the range check off, so the parser holds the description's
    // limit at 0 or more.
    if (limit >= 0 && (n < 0 || n > limit)) {
      const std::string what =
          FillText(TextSectionCountOutside, {std::to_string(n), std::to_string(limit)});
      ui_.Show(MessageKind::Error, TextInFileAtLine,
               FillText(TextInFileAtLine, {what, fileName_, std::to_string(lineNo_)}));
      return std::nullopt;
    }
    return n;
  }

  // Needs two numbers on the line; anything after the second is ignored.
  std::optional<PolygonPoint> Point() {
    const std::string* l = Next();
    if (l == nullptr) return std::nullopt;
    std::istringstream words(*l);
    std::string x, y;
    PolygonPoint p;
    if (!(words >> x >> y) || !ParseReal(x, p.X) || !ParseReal(y, p.Y))
      return Fail(TextInvalidNumericInput), std::nullopt;
    return p;
  }

 private:
  // The pointer leads into lines_, which does not change after construction, so it stays valid
  // while the reader lives.
  const std::string* Next() {
    if (lineNo_ >= static_cast<int>(lines_.size())) {
      ++lineNo_;
      Fail(TextReadBeyondEnd);
      return nullptr;
    }
    return &lines_[static_cast<std::size_t>(lineNo_++)];
  }

  void Fail(int textNo) {
    ui_.Show(MessageKind::Error, TextInFileAtLine,
             FillText(TextInFileAtLine, {Text(textNo), fileName_, std::to_string(lineNo_)}));
  }

  std::vector<std::string> lines_;
  std::string fileName_;
  UserInterface& ui_;
  int lineNo_ = 0;  // lines read so far: the number of the last one
};

}  // namespace

void ShowSectionFileError(UserInterface& ui, const std::string& what, const std::string& fileName) {
  ui.Show(MessageKind::Error, TextInFile, FillText(TextInFile, {what, fileName}));
}

void WriteSectionLines(OutputTextFile& f, const PolygonSectionStore& store) {
  // Bounds the loop over the outline to the points the array can hold.
  const int count = std::clamp(store.PolygonPointCount, 0, PolygonMaxPoints);
  f.WriteLine(HeaderCounts);
  f.WriteLine(std::to_string(store.PolygonPointCount));
  f.WriteLine(HeaderHoleCounts);
  // Holes are numbered from 1, and each one gets a count line even when it is unused.
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    const int n = store.PolygonHoleCounts[h];
    f.WriteLine(std::to_string(n));
    // A hole of 0, 1 or 2 points encloses no area and gets neither header nor points. A count of 4
    // is followed by the header and 4 point lines.
    if (n <= 2) continue;
    f.WriteLine(HeaderHole);
    for (int i = 1; i <= std::min(n, PolygonMaxHolePoints); ++i)
      WritePointLine(f, store.PolygonHoles[h][i]);
  }
  f.WriteLine(HeaderOutline);
  for (int i = 1; i <= count; ++i) WritePointLine(f, store.PolygonPoints[i]);
  f.WriteLine(HeaderDescription);
  // The number of lines comes first because the description is free text and has no end mark.
  f.WriteLine(std::to_string(store.PolygonDescription.size()));
  for (const std::string& line : store.PolygonDescription) f.WriteLine(line);
}

bool WriteSectionFile(const std::string& fileName, const PolygonSectionStore& store,
                      UserInterface& ui) {
  WaitCursor wait(ui);
  OutputTextFile f;
  if (!f.Create(fileName)) {
    ShowSectionFileError(ui, Text(TextFileAccessError), fileName);
    return false;
  }
  try {
    WriteSectionLines(f, store);
    // Inside the try so that a TextFileError raised while closing is reported like one from a
    // write.
    f.Close();
  } catch (const TextFileError& e) {
    ShowSectionFileError(ui, SystemErrorText(e.code()), fileName);
    return false;
  }
  return true;
}

std::optional<PolygonSectionStore> ParseSectionFile(std::string_view bytes,
                                                    const std::string& fileName,
                                                    UserInterface& ui) {
  SectionFileLines in(bytes, fileName, ui);
  PolygonSectionStore s;
  s.PolygonPointCount = 0;
  // Each Skip passes one header line.
  if (!in.Skip()) return std::nullopt;
  const std::optional<int> count = in.Count(PolygonMaxPoints);
  if (!count) return std::nullopt;
  s.PolygonPointCount = *count;
  if (!in.Skip()) return std::nullopt;
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    // Checked against the array's size before any point is read, so the index below cannot leave
    // the hole's array.
    const std::optional<int> n = in.Count(PolygonMaxHolePoints);
    if (!n) return std::nullopt;
    s.PolygonHoleCounts[h] = *n;
    // Must be the same condition as in WriteSectionLines; otherwise the next hole's count would be
    // taken for a header and all later lines would shift.
    if (*n <= 2) continue;
    if (!in.Skip()) return std::nullopt;
    for (int i = 1; i <= *n; ++i) {
      const std::optional<PolygonPoint> p = in.Point();
      if (!p) return std::nullopt;
      s.PolygonHoles[h][i] = *p;
    }
  }
  if (!in.Skip()) return std::nullopt;
  for (int i = 1; i <= s.PolygonPointCount; ++i) {
    const std::optional<PolygonPoint> p = in.Point();
    if (!p) return std::nullopt;
    s.PolygonPoints[i] = *p;
  }
  if (!in.Skip()) return std::nullopt;
  // Every description line the count gives follows it: a larger count (or
  // a negative one) is a damaged file, not a short description.
  const std::optional<int> lines = in.Count(std::max(in.LinesLeft() - 1, 0));
  if (!lines) return std::nullopt;
  for (int i = 1; i <= *lines; ++i) {
    // Empty lines inside the description are kept, since only the count decides where it ends.
    std::optional<std::string> line = in.Whole();
    if (!line) return std::nullopt;
    s.PolygonDescription.push_back(std::move(*line));
  }
  return s;
}

bool ReadSectionFile(const std::string& fileName, PolygonSectionStore& store, UserInterface& ui) {
  WaitCursor wait(ui);
  const RegularFileRead file = ReadRegularFile(fileName, kMaxSectionFileBytes);
  if (!file.ok()) {
    // A file that does not exist gets the calculator's own text; the other failures bring their
    // message from the read.
    if (file.outcome == RegularFileRead::Outcome::NotFound) {
      ShowSectionFileError(ui, Text(TextDataFileNotFound), fileName);
    } else {
      ui.Show(MessageKind::Error, file.textNo(), file.Message(fileName, kMaxSectionFileBytes));
    }
    return false;
  }
  const std::string& bytes = file.bytes;
  std::optional<PolygonSectionStore> read = ParseSectionFile(bytes, fileName, ui);
  // ParseSectionFile has already shown the reason, so nothing more is said here.
  if (!read) return false;
  store = std::move(*read);
  return true;
}

}  // namespace quorv
