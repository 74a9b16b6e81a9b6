#include "jobfile/job_file_frame.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "jobfile/checked_file.h"
#include "jobfile/job_file_errors.h"
#include "model/atomic_file.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/result_vectors.h"
#include "model/text_file.h"

namespace quorv {

namespace {

constexpr std::size_t kMaxFileNameLength = 255;

JobWriteFault& WriteFault() {
  static JobWriteFault fault;
  return fault;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A file that nobody may write. The in-use test finds it only for users
// whom the permissions stop; for root it has to be asked apart, since the
// rename of the temporary file would replace a read-only file all the same.
bool IsReadOnlyFile(const std::string& fileName) {
  const QFileInfo info(QString::fromStdString(fileName));
  constexpr auto kWriteBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.exists() && info.isFile() && (info.permissions() & kWriteBits) == 0;
}

JobFileStatus Refuse(UserInterface& ui, int textNo, bool beep) {
  if (beep) WarningBeep(ui);
  ui.Show(MessageKind::Error, textNo, Text(textNo));
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Refused;
  status.textNo = textNo;
  return status;
}

// The same with a text of its own (beep).
JobFileStatus Refuse(UserInterface& ui, int textNo, const std::string& text) {
  WarningBeep(ui);
  ui.Show(MessageKind::Error, textNo, text);
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Refused;
  status.textNo = textNo;
  status.message = text;
  return status;
}

// CheckFileNameLength has shown its message.
JobFileStatus NameRefused() {
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Refused;
  status.textNo = TextFileNameTooLong;
  return status;
}

JobFileStatus Fail(int textNo, std::string message, int line = 0) {
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Failed;
  status.textNo = textNo;
  status.message = std::move(message);
  status.line = line;
  return status;
}

JobFileStatus FailWith(const JobFileError& error, const std::string& fileName) {
  if (error.line() > 0) {
    return Fail(error.textNo(),
                FillText(TextInFileAtLine, {error.what(), fileName, std::to_string(error.line())}),
                error.line());
  }
  return Fail(error.textNo(), FillText(TextInFile, {error.what(), fileName}));
}

// A copy of the program state without the results, which a read does not
// touch and which may be large.
ProgramState CopyWithoutResults(ProgramState& state) {
  Results held = std::move(state.results);
  try {
    ProgramState copy = state;
    state.results = std::move(held);
    return copy;
  } catch (...) {
    state.results = std::move(held);
    throw;
  }
}

// A section that sizes the tables of others is read before them wherever it
// stands (sections may stand in any order), so that a "&LoadCases" after the
// loads still sizes them. Only section lines in column 1 are read ahead:
// the writer writes them so, and an indented one is read where it stands.
bool ReadAhead(const JobSection& section, std::string_view line) {
  return section.readFirst && !line.empty() && line[0] == '&';
}

void ReadSectionsAhead(std::string_view bytes, JobSectionReader& in, Job& job,
                       ProgramState& state, bool& anySection) {
  JobTextReader text(bytes);
  in.UseText(text);
  text.ReadLine();  // line 1 carries no data
  while (!text.AtEnd()) {
    const std::string line = text.ReadLine();
    if (line.empty() || line[0] != '&') continue;
    const JobSection* section = in.FindSection(TrimJobLine(line));
    if (section == nullptr || !ReadAhead(*section, line)) continue;
    anySection = true;
    in.BeginSection(*section);
    section->read(in, job, state);
    in.EndSection();
  }
}

void ReadSections(std::string_view bytes, JobSectionReader& in, Job& job, ProgramState& state,
                  bool& anySection) {
  ReadSectionsAhead(bytes, in, job, state, anySection);
  JobTextReader text(bytes);
  in.UseText(text);
  text.ReadLine();  // line 1 carries no data
  // Lines outside any section are skipped, a run of them reported once by
  // its first line: a lost section line leaves a whole table under no
  // heading. The lines of a section read ahead, and those after a section
  // line of no known section (reported as such), are no such run.
  bool inRun = false;
  bool inReadAhead = false;  // its reader may have taken empty lines as rows
  while (true) {
    std::optional<std::string> line = in.TakeHandedBackLine();
    int lineNo = text.LineNumber() - 1;
    if (!line) {
      if (text.AtEnd()) break;
      lineNo = text.LineNumber();
      line = text.ReadLine();
    }
    const std::string_view trimmed = TrimJobLine(*line);
    const JobSection* section = in.FindSection(trimmed);
    if (section == nullptr) {
      if (*line == "&End") {
        inRun = inReadAhead = false;
      } else if (inReadAhead) {
        // Read in the first pass.
      } else if (line->empty()) {
        inRun = false;
      } else if (trimmed.empty()) {
        // Blanks only: nothing is lost.
      } else if ((*line)[0] == '&' && trimmed != "&End") {
        // A line in column 1 that looks like a section line but names none
        // of this file kind: most likely a misspelled section name, whose
        // lines the search now skips.
        in.AddFinding(lineNo, TextUnknownSection, {std::string(trimmed)});
        inRun = true;
      } else if (!inRun) {
        in.AddFinding(lineNo, TextOutsideSection, {std::string(trimmed)});
        inRun = true;
      }
      continue;
    }
    inRun = inReadAhead = false;
    if (ReadAhead(*section, *line)) {
      inReadAhead = true;
      continue;
    }
    anySection = true;
    in.BeginSection(*section);
    section->read(in, job, state);
    in.EndSection();
  }
}

void WriteSections(JobTextWriter& out, std::span<const JobSection> sections, Job& job,
                   const ProgramState& state) {
  out.Line(JobFileIdentification);
  for (const JobSection& section : sections) {
    out.Line(section.name);
    section.write(out, job, state);
    out.Line("&End");
  }
  out.Flush();
}

}  // namespace

bool CheckFileNameLength(const std::string& fileName, UserInterface& ui) {
  if (CharacterCount(fileName) <= kMaxFileNameLength) return true;
  Refuse(ui, TextFileNameTooLong, false);
  return false;
}

JobFileStatus ReadJobFile(const std::string& fileName, std::span<const JobSection> sections,
                          Job& job, ProgramState& state, UserInterface& ui,
                          const JobAfterRead& afterRead, bool checkNameLength) {
  if (checkNameLength && !CheckFileNameLength(fileName, ui)) return NameRefused();
  WaitCursor wait(ui);

  const RegularFileRead file = ReadRegularFile(fileName, MaxJobFileBytes);
  if (file.outcome == RegularFileRead::Outcome::NotFound) {
    return Refuse(ui, TextDataFileNotFound, true);
  }
  if (!file.ok()) return Refuse(ui, file.textNo(), file.Message(fileName, MaxJobFileBytes));

  try {
    const std::string& bytes = file.bytes;
    Job freshJob = job;
    ClearJobModel(freshJob);
    ProgramState freshState = CopyWithoutResults(state);
    ClearStateForNewJob(freshState);

    const std::string_view data(bytes);
    JobTextReader text(data);
    JobSectionReader in(text, sections);
    bool anySection = false;
    ReadSections(data, in, freshJob, freshState, anySection);
    if (!anySection) return Fail(TextNotAJobFile, FillText(TextNotAJobFile, {fileName}));
    if (afterRead) afterRead(freshJob, freshState);
    freshState.ReadFindings = in.Findings(fileName);

    Results results = std::move(state.results);
    ReleaseResultsForNewJob(results);
    job = std::move(freshJob);
    state = std::move(freshState);
    state.results = std::move(results);
    return {};
  } catch (const JobFileError& error) {
    return FailWith(error, fileName);
  } catch (const std::bad_alloc&) {
    return Fail(TextTooLittleMemoryToRead, FillText(TextTooLittleMemoryToRead, {fileName}));
  } catch (const std::length_error&) {
    return Fail(TextTooLittleMemoryToRead, FillText(TextTooLittleMemoryToRead, {fileName}));
  }
}

JobFileStatus WriteJobFile(const std::string& fileName, std::span<const JobSection> sections,
                           Job& job, const ProgramState& state, UserInterface& ui) {
  if (!CheckFileNameLength(fileName, ui)) return NameRefused();
  WaitCursor wait(ui);
  if (IsFileInUse(fileName) || IsReadOnlyFile(fileName)) {
    return Refuse(ui, TextFileInUse, true);
  }

  // The bytes go to a temporary file beside the target, which replaces the
  // target only once every byte is on the disk.
  AtomicFile file;
  if (!file.Begin(fileName)) return Refuse(ui, TextFileAccessError, true);

  std::int64_t written = 0;
  auto sink = [&](std::string_view bytes) {
    if (const JobWriteFault& fault = WriteFault()) {
      if (const int code = fault(written)) throw JobFileError::System(code, 0);
    }
    if (!file.Write(bytes)) throw JobFileError::System(WriteErrorCode(file.Error()), 0);
    written += static_cast<std::int64_t>(bytes.size());
  };
  try {
    JobTextWriter out(sink);
    WriteSections(out, sections, job, state);
    if (!file.Commit()) {
      // Another program holds the old file: both stay as they are.
      if (file.RenameFailed()) return Refuse(ui, TextFileInUse, true);
      throw JobFileError::System(WriteErrorCode(file.Error()), 0);
    }
    return {};
  } catch (const JobFileError& error) {
    file.Abandon();
    return FailWith(error, fileName);
  } catch (const std::bad_alloc&) {
    file.Abandon();
    return Fail(TextIoError, FillText(TextInFile, {SystemErrorText(GeneralIoError), fileName}));
  }
}

std::string JobFileBytes(std::span<const JobSection> sections, Job& job,
                         const ProgramState& state) {
  JobTextWriter out;
  WriteSections(out, sections, job, state);
  return out.Bytes();
}

ScopedJobWriteFault::ScopedJobWriteFault(JobWriteFault fault)
    : previous_(std::exchange(WriteFault(), std::move(fault))) {}

ScopedJobWriteFault::~ScopedJobWriteFault() {
  WriteFault() = std::move(previous_);
}

// ---- JobSectionReader ----------------------------------------------------------

void JobSectionReader::BeginSection(const JobSection& section) {
  section_ = &section;
  current_.clear();
  matched_ = true;
  text_->RefuseEndInside(TextFileEndsInsideSection, std::string(section.name));
}

void JobSectionReader::NoteSkippedLine() {
  if (matched_ || SectionEnded()) return;
  skipped_.push_back({section_, currentLine_, current_});
}

void JobSectionReader::EndSection() {
  NoteSkippedLine();
  matched_ = true;
  // The reading rules let a section end at the end of the file, and older
  // files lack later sections; but a file whose last line is no "&End" was
  // cut inside this section, and what it lost is worth a word.
  if (text_->AtEnd() && !handedBack_ && TrimJobLine(text_->LastLine()) != "&End") {
    AddFinding(text_->LastLineNumber(), TextFileEndsInSection, {section_->name});
  }
}

bool JobSectionReader::FreshRowIs(std::string_view keyword) {
  if (text_->AtEnd()) text_->RefuseAtEnd();
  return FreshLineIs(keyword);
}

void JobSectionReader::NextLine() {
  NoteSkippedLine();
  currentLine_ = text_->LineNumber();
  current_ = text_->ReadLine();
  matched_ = false;
  RefuseSectionLine();
}

bool JobSectionReader::CurrentIs(std::string_view keyword) const {
  std::set<std::string, std::less<>>& known = keywords_[section_];
  if (known.find(keyword) == known.end()) known.emplace(keyword);
  if (TrimJobLine(current_) != keyword) return false;
  matched_ = true;
  return true;
}

void JobSectionReader::KnownKeywords(std::initializer_list<std::string_view> keywords) {
  std::set<std::string, std::less<>>& known = keywords_[section_];
  for (const std::string_view keyword : keywords) known.emplace(keyword);
}

void JobSectionReader::AddFinding(int line, int textNo,
                                  std::initializer_list<std::string_view> values) {
  findings_.push_back({line, FillText(textNo, values)});
}

std::vector<std::string> JobSectionReader::Findings(const std::string& fileName) const {
  // A skipped line is a finding only when it is no keyword of its section:
  // keywords out of their order and lines a condition leaves unread are
  // what the reading rules skip by design, and value lines (a flag, a row
  // of numbers) follow a keyword that is reported in their place.
  std::vector<Finding> all = findings_;
  for (const SkippedLine& skipped : skipped_) {
    const std::string_view trimmed = TrimJobLine(skipped.text);
    const auto known = keywords_.find(skipped.section);
    if (known != keywords_.end() && known->second.find(trimmed) != known->second.end()) continue;
    if (trimmed == "Y" || trimmed == "N") continue;
    const std::string_view first = trimmed.substr(0, trimmed.find_first_of(" \t"));
    double value = 0.0;
    if (ParseReal(first, value)) continue;
    all.push_back({skipped.line,
                   FillText(TextUnknownKeyword,
                            {std::string(trimmed), std::string(skipped.section->name)})});
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  // The findings are of the job just read: its name without the folder
  // keeps the place of each one in sight in the error list.
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  std::vector<std::string> texts;
  texts.reserve(all.size());
  for (const Finding& finding : all) {
    texts.push_back(
        FillText(TextFindingAtLine, {finding.text, name, std::to_string(finding.line)}));
  }
  return texts;
}

std::int32_t JobSectionReader::ReadIntLine() {
  const std::int32_t value = text_->ReadInt();
  text_->SkipLine();
  return value;
}

double JobSectionReader::ReadRealLine() {
  const double value = text_->ReadReal();
  text_->SkipLine();
  return value;
}

bool JobSectionReader::ReadYesNoLine() {
  if (text_->AtEnd()) text_->RefuseAtEnd();
  const int line = text_->LineNumber();
  const std::string value = text_->ReadLine();
  const std::string_view trimmed = TrimJobLine(value);
  if (trimmed == "Y") return true;
  if (trimmed != "N") AddFinding(line, TextSwitchNotYesNo, {std::string(trimmed)});
  return false;
}

bool JobSectionReader::ReadOneZeroLine() {
  const std::int32_t value = text_->ReadInt();
  const int line = text_->TokenLine();
  text_->SkipLine();
  if (value != 0 && value != 1) AddFinding(line, TextSwitchNotOneZero, {std::to_string(value)});
  return value == 1;
}

std::string JobSectionReader::ReadTrimmedLine() {
  if (text_->AtEnd()) text_->RefuseAtEnd();
  return std::string(TrimJobLine(text_->ReadLine()));
}

void JobSectionReader::RefuseSectionLine() const {
  const std::string_view trimmed = TrimJobLine(current_);
  if (FindSection(trimmed) == nullptr) return;
  // The current line is the one just read.
  throw JobFileError(TextSectionNotClosed, FillText(TextSectionNotClosed, {std::string(trimmed)}),
                     std::max(text_->LineNumber() - 1, 1));
}

void JobSectionReader::RefuseRowsBeyondCount(
    std::int64_t count, std::initializer_list<std::string_view> rowLabels) const {
  // Rows after a count of 0 are those of a section read before its count
  // (sections may stand in any order); they stay skipped.
  if (count <= 0) return;
  const std::string_view next = TrimJobLine(text_->PeekLine());
  std::size_t end = 0;
  while (end < next.size() && static_cast<unsigned char>(next[end]) > 32) ++end;
  double value = 0.0;
  const bool label = std::find(rowLabels.begin(), rowLabels.end(), next) != rowLabels.end();
  if (!label && (end == 0 || !ParseReal(next.substr(0, end), value))) return;
  throw JobFileError(TextMoreRowsThanCount,
                     FillText(TextMoreRowsThanCount, {std::to_string(count)}),
                     text_->LineNumber());
}

std::string JobSectionReader::ReadTableTextLine(
    std::initializer_list<std::string_view> nextLines) {
  if (text_->AtEnd()) text_->RefuseAtEnd();
  const int line = text_->LineNumber();
  std::string row = text_->ReadLine();
  const std::string_view trimmed = TrimJobLine(row);
  // The end and section lines as they stand at the line's start: the writer
  // indents every text it writes, so a text the user gave such a name reads
  // back; the keywords that follow are compared as the passes compare them.
  const bool atLineStart = !row.empty() && static_cast<unsigned char>(row[0]) > 32;
  bool misplaced = atLineStart && (trimmed == "&End" || FindSection(trimmed) != nullptr);
  for (const std::string_view next : nextLines) misplaced = misplaced || trimmed == next;
  if (misplaced) {
    throw JobFileError(TextTableRowExpected,
                       FillText(TextTableRowExpected, {std::string(trimmed)}), line);
  }
  return row;
}

std::int32_t JobSectionReader::ReadCount(std::int32_t limit) {
  const std::int32_t count = text_->ReadInt();
  const int line = text_->TokenLine();
  if (count < 0) {
    throw JobFileError(TextCountNegative, FillText(TextCountNegative, {std::to_string(count)}),
                       line);
  }
  if (count > limit) {
    throw JobFileError(TextCountAbove16Bits,
                       FillText(TextCountAbove16Bits, {std::to_string(count)}), line);
  }
  if (static_cast<std::size_t>(count) > text_->BytesLeft()) {
    throw JobFileError(TextCountBeyondFile, FillText(TextCountBeyondFile, {std::to_string(count)}),
                       line);
  }
  return count;
}

std::uint16_t JobSectionReader::ReadNumber16() {
  const std::int32_t number = text_->ReadInt();
  if (number < 0 || number > 65535) {
    throw JobFileError(TextNumberOutside16Bits,
                       FillText(TextNumberOutside16Bits, {std::to_string(number)}),
                       text_->TokenLine());
  }
  return static_cast<std::uint16_t>(number);
}

void JobSectionReader::CheckItemsFit(std::int64_t items, int line) const {
  if (items > static_cast<std::int64_t>(text_->BytesLeft())) {
    throw JobFileError(TextCountBeyondFile, FillText(TextCountBeyondFile, {std::to_string(items)}),
                       line);
  }
}

const JobSection* JobSectionReader::FindSection(std::string_view trimmed) const {
  for (const JobSection& section : sections_) {
    if (section.name == trimmed) return &section;
  }
  return nullptr;
}

std::optional<std::string> JobSectionReader::TakeHandedBackLine() {
  std::optional<std::string> line = std::move(handedBack_);
  handedBack_.reset();
  return line;
}

void CheckTableMemory(std::int64_t entries) {
  if (entries < 0 || TooLittleMemoryFor(entries)) throw std::bad_alloc();
}

}  // namespace quorv
