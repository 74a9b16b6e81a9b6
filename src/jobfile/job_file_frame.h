// The frames around the sections of a job file, shared by the 2D and the 3D
// file: the checks before a file is touched, line 1, the search for section
// lines, the pass of keyword tests inside a section, and what happens when a
// read or write fails.
//
// A file kind is a table of sections in file order, each with one reader and
// one writer; adding a section is adding a row. Reading fills a fresh job
// (the open one cleared) and replaces the open job and program state only
// when the whole file was read; writing goes to a temporary file beside the
// target that replaces it only when every byte was written. So a failure of
// either leaves the open job, the program state and the file on disk as they
// were.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jobfile/job_text_reader.h"
#include "jobfile/job_text_writer.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Line 1 of every job file, 2D and 3D. Readers skip line 1 unread.
inline constexpr std::string_view JobFileIdentification = "Quorvel program job input file";

class JobSectionReader;

// The largest job file read: well above the largest frame of 65535 nodes and
// beams with its tables full; a larger file is no job file.
inline constexpr std::uint64_t MaxJobFileBytes = std::uint64_t{1} << 30;

// One section of a file kind. `name` is the whole section line ("&SetUps").
// The reader is called after the section line was found and reads up to its
// end; the writer writes the lines between the section line and "&End",
// sizing the job's arrays to the counts it writes.
struct JobSection {
  std::string_view name;
  void (*read)(JobSectionReader& in, Job& job, ProgramState& state);
  void (*write)(JobTextWriter& out, Job& job, const ProgramState& state);
  // The section holds counts that size the tables of other sections: it is
  // read before them wherever it stands.
  bool readFirst = false;
};

// The outcome of a read or write.
struct JobFileStatus {
  enum class Outcome {
    Done,     // read or written to the end
    Refused,  // a message was shown (1442 to 1445); nothing was read or written
    Failed,   // an error ended the read or write; `message` is for the caller to show
  };
  Outcome outcome = Outcome::Done;
  // The text shown (Refused) or the main text of the message (Failed).
  int textNo = 0;
  std::string message;
  // Failed while reading: the line on which the failing value starts (0: none).
  int line = 0;

  bool done() const { return outcome == Outcome::Done; }
};

// True when the full file name, path included, has at most 255 characters;
// otherwise error 1442 (no beep) and false.
bool CheckFileNameLength(const std::string& fileName, UserInterface& ui);

// Steps run on the freshly read job before it replaces the open one; an
// exception they raise fails the read like an error in the file.
using JobAfterRead = std::function<void(Job& job, ProgramState& state)>;

// Reads the file into a fresh job: the open job put through clearing (so the
// values clearing leaves alone come from it) and a program state cleared for
// a new job. Line 1 is skipped; then every line whose trimmed text is a
// section line of `sections` has that section read, any other line is
// skipped. Only when the file was read to its end (and afterRead ran) do the
// fresh job and state replace `job` and `state`; `state.results` is released
// as clearing releases it. Refused: name too long (1442), no regular file or
// it cannot be opened (beep, 1443; 9252 naming the reason for a directory
// or a file that is there but cannot be opened; 9313 for a file larger than
// MaxJobFileBytes). Failed: an input/output error, a bad
// count or number, a file without any known section line, or too little
// memory; the message names the file (and the line where one applies).
// With checkNameLength false a long name is not refused (the 3D reader).
JobFileStatus ReadJobFile(const std::string& fileName, std::span<const JobSection> sections,
                          Job& job, ProgramState& state, UserInterface& ui,
                          const JobAfterRead& afterRead = {}, bool checkNameLength = true);

// Writes line 1 and every section in table order, each between its section
// line and "&End". Refused: name too long (1442), the file in use (beep,
// 1444), it cannot be created (beep, 1445). Failed: a write that failed on
// the way ("Disk full", "I/O error " and the number, with the file name); the
// old file is then unchanged and no temporary file is left.
JobFileStatus WriteJobFile(const std::string& fileName, std::span<const JobSection> sections,
                           Job& job, const ProgramState& state, UserInterface& ui);

// The section text of a job without the file around it (tests, previews).
std::string JobFileBytes(std::span<const JobSection> sections, Job& job, const ProgramState& state);

// Test seam for write failures that file permissions cannot bring about (a
// full disk, a device error, or any failure for a root user): called before
// each block goes to the disk with the number of bytes already written; a
// non-zero result is a run-time error number (101 disk full, other numbers
// "I/O error ") with which that write fails.
using JobWriteFault = std::function<int(std::int64_t bytesWritten)>;

class ScopedJobWriteFault {
 public:
  explicit ScopedJobWriteFault(JobWriteFault fault);
  ~ScopedJobWriteFault();
  ScopedJobWriteFault(const ScopedJobWriteFault&) = delete;
  ScopedJobWriteFault& operator=(const ScopedJobWriteFault&) = delete;

 private:
  JobWriteFault previous_;
};

// What a section reader sees: the text layer, the current line of the
// section's pass, the checks of counts and 16-bit numbers, and the findings:
// what the reading rules accept but a user would not mean (a switch of
// neither form, a line that is no keyword of its section, a section line of
// no known section), kept to be reported rather than skipped in silence.
class JobSectionReader {
 public:
  JobSectionReader(JobTextReader& text, std::span<const JobSection> sections)
      : text_(&text), sections_(sections) {}

  JobTextReader& text() { return *text_; }
  // The frame reads the file in two passes, each with a text layer of its own.
  void UseText(JobTextReader& text) { text_ = &text; }

  // ---- The pass ------------------------------------------------------------
  // Called by the frame before a section's reader: from here on the end of
  // the file where a value is still to come is refused, naming the section.
  void BeginSection(const JobSection& section);
  // Called by the frame after it: the last current line is looked at as the
  // others were, and a section the file ends inside without its "&End" is a
  // finding.
  void EndSection();
  // Runs pass until the current line is exactly "&End" or empty; each pass
  // begins with a new current line.
  template <typename Pass>
  void RepeatPasses(Pass&& pass) {
    do {
      NextLine();
      pass();
    } while (!SectionEnded());
  }
  // Reads the next line into the current line. The line of another section
  // (this one's "&End" lost, indented or taken by a value) is refused: reading
  // on would skip that section as stray lines of this one. A current line
  // that no keyword test matched is kept as a skipped line.
  void NextLine();
  const std::string& current() const { return current_; }
  // The trimmed current line is `keyword` (exactly, case-sensitively). Every
  // keyword asked for counts as a keyword of the section.
  bool CurrentIs(std::string_view keyword) const;
  // Reads a new line and compares it once; a mismatch has consumed it.
  bool FreshLineIs(std::string_view keyword) {
    NextLine();
    return CurrentIs(keyword);
  }
  // The same for a line that a count read earlier promised (the block of
  // the next load case, the heading of a table of rows): the end of the file
  // there is refused, naming the section, rather than read as an empty table.
  bool FreshRowIs(std::string_view keyword);
  // "&End" and the empty line are compared untrimmed.
  bool SectionEnded() const { return current_.empty() || current_ == "&End"; }
  // Lines of the section that a condition of the file leaves unread: they
  // count as keywords of the section although no test asked for them.
  void KnownKeywords(std::initializer_list<std::string_view> keywords);

  // ---- Values: each reads what it needs and skips the rest of its line -------
  std::int32_t ReadIntLine();
  double ReadRealLine();
  // True exactly when the trimmed line is "Y"; a line that is neither "Y"
  // nor "N" is a finding.
  bool ReadYesNoLine();
  // True exactly when the integer is 1; one that is neither 1 nor 0 is a finding.
  bool ReadOneZeroLine();
  // The rest of the line, trimmed.
  std::string ReadTrimmedLine();

  // A text row of a counted table, the line as it stands. A row that is
  // "&End" or a section line from its first byte on, or whose trimmed text is
  // one of `nextLines` (the lines that follow the table), shows that the count
  // promised more rows than the table holds: refused with its line rather
  // than taken as data.
  std::string ReadTableTextLine(std::initializer_list<std::string_view> nextLines);

  // After the last row of a table of `count` rows: a next line that starts
  // with a number is one more row than the count gives, which the writer
  // never writes; it is refused rather than skipped as a stray line. Not for
  // a count of 0: a section read before its count skips its rows. Rows that
  // open with a label line of their own are known by `rowLabels` as well.
  void RefuseRowsBeyondCount(std::int64_t count,
                             std::initializer_list<std::string_view> rowLabels = {}) const;

  // ---- Checked values (they do not skip the rest of the line) ---------------
  // A count of 0 up to `limit` that is not larger than the bytes left after it.
  std::int32_t ReadCount(std::int32_t limit = INT32_MAX);
  // A node, beam or base-case number the model holds in 16 bits.
  std::uint16_t ReadNumber16();
  // Refuses a table of `items` rows (each taking 2 bytes or more in any file
  // the writers produce) when fewer bytes are left; the message names the
  // number of rows and `line`.
  void CheckItemsFit(std::int64_t items, int line) const;

  // ---- Section lines -------------------------------------------------------
  // The section whose line the trimmed text is, or none.
  const JobSection* FindSection(std::string_view trimmed) const;
  // A section line a reader met where its own section should have ended; the
  // frame reads that section next.
  void HandBackSectionLine(std::string line) { handedBack_ = std::move(line); }
  std::optional<std::string> TakeHandedBackLine();

  // ---- Findings ------------------------------------------------------------
  // A finding on `line`: text `textNo` with `values` for its placeholders.
  void AddFinding(int line, int textNo, std::initializer_list<std::string_view> values);
  // Every finding of the read in file order, each naming `fileName` and its line.
  std::vector<std::string> Findings(const std::string& fileName) const;

 private:
  struct Finding {
    int line;
    std::string text;
  };
  struct SkippedLine {
    const JobSection* section;
    int line;
    std::string text;
  };
  void RefuseSectionLine() const;
  void NoteSkippedLine();

  JobTextReader* text_;
  std::span<const JobSection> sections_;
  const JobSection* section_ = nullptr;
  std::string current_;
  int currentLine_ = 0;
  mutable bool matched_ = true;
  // The keywords asked for per section, to tell a misspelled line from a
  // keyword the pass met out of its order or under a condition.
  mutable std::map<const JobSection*, std::set<std::string, std::less<>>> keywords_;
  std::vector<SkippedLine> skipped_;
  std::vector<Finding> findings_;
  std::optional<std::string> handedBack_;
};

// The number of rows a count gives a table (none for a negative count).
inline std::size_t RowsOf(std::int64_t count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Refuses (std::bad_alloc) a table of `entries` doubles for which the free
// memory is short, before it is allocated.
void CheckTableMemory(std::int64_t entries);

}  // namespace quorv
