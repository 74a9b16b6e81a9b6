/*
 * Runs the writers of the numerical output file and gives them a shared head, headings and choice
 * of places. Several writers can append to one file: the first opens it, a later one finds it
 * open, and the one marked last writes the closing and commits. Failures travel as exceptions up
 * to RunNumericalWriter, which separates a file that can no longer be written, and is abandoned,
 * from a writer that failed or was stopped, whose output so far is closed and kept.
 */
#include "runcontrol/report_frame.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>

#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/version_text.h"
#include "reports/report_text.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::Int;
using report::MsSansSerif;
using report::Par;
using report::Run;
using report::TimesNewRoman;

namespace {

// A probe of the file, as the echo makes it.
bool RefusedAsInUse(UserInterface& ui, const std::string& fileName,
                    const InputEchoEnvironment& env) {
  // An environment without a probe counts the file as free; a file that cannot be created is then
  // still refused when Open fails.
  if (!(env.FileHeldByOtherProgram && env.FileHeldByOtherProgram(fileName))) return false;
  const int textNo = AppSettings().ExternalTextProcessor == 1 ? 4081 : 223;
  ui.Beep();
  ui.Show(MessageKind::Error, textNo, Text(textNo));
  return true;
}

// The beep depends on the sound setting here, unlike the refusal of a file in use, which beeps
// regardless.
void ShowWriteError(UserInterface& ui, const std::string& fileName, const std::string& reason) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, 9023, FillText(9023, {fileName, reason}));
}

// Writes the closing and puts the file in place; false with the reason when
// either fails.
bool ClosedAndCommitted(NumericalOutputFile& file, std::string& reason) {
  try {
    file.WriteClosing();
  } catch (const std::exception& error) {
    reason = error.what();
    return false;
  }
  return file.Commit(reason);
}

// Closes the file after a writer failed or was stopped: the closing follows
// what was written, and the file replaces the old one. When even that fails
// 9023 is shown and the old file kept.
void CloseAfterFailure(UserInterface& ui, NumericalOutputFile& file, const std::string& what) {
  std::string reason;
  if (ClosedAndCommitted(file, reason)) {
    // A stop request carries an empty reason and shows the bare text; a real failure adds its
    // reason after a colon.
    ui.Show(MessageKind::Error, ReportStoppedTextNo,
            Text(ReportStoppedTextNo) + (what.empty() ? std::string() : ": " + what));
    return;
  }
  file.Abandon();
  ShowWriteError(ui, file.FileName(), reason);
}

// Derives from std::exception so that a stop takes the same path as a failed writer: the closing
// is written and the file kept. The empty text marks it as having no reason to show.
struct StopRequest : std::exception {
  const char* what() const noexcept override { return ""; }
};

}  // namespace

// ---- The places printed --------------------------------------------------------------

std::int32_t ClampedSectionsPerBeam(std::int32_t sections, std::int32_t division) {
  // The lower bound wins over the division: 20 sections on 10 intervals give 10, but 5 sections on
  // 2 intervals give 3.
  return std::max(std::min(sections, division), 3);
}

// Picks places at a fixed step and adds both beam ends. The step is rounded, so the number of
// places can differ from the sections asked for: division 10 with 3 sections gives step 3 and
// places 0, 3, 6, 9 and 10, the last interval being shorter. With division 1 the step rounds to 0
// and just the two ends remain.
std::vector<std::int32_t> PrintedPlaces2D(std::int32_t division, std::int32_t sections) {
  const std::int32_t perBeam = ClampedSectionsPerBeam(sections, division);
  const auto step = static_cast<std::int32_t>(
      std::nearbyint(static_cast<double>(division) / static_cast<double>(perBeam)));
  std::vector<std::int32_t> places;
  std::int32_t k = 0;
  for (std::int32_t i = 0; i <= division; ++i) {
    // k counts the intervals since the last printed place. It is reset before the increment below,
    // so the next place follows exactly one step later.
    if (i == 0 || i == division || k == step) {
      places.push_back(i);
      k = 0;
    }
    ++k;
  }
  return places;
}

// ---- The file -----------------------------------------------------------------------

NumericalOutputFile::~NumericalOutputFile() { Abandon(); }

// Resetting the flags lets the same object take a new file after an earlier one was closed. errno
// is cleared first so that the reason shown cannot stem from an older failure.
bool NumericalOutputFile::Open(const std::string& fileName, std::string& reason) {
  fileName_ = fileName;
  closed_ = committed_ = false;
  errno = 0;
  if (!out.Create(fileName_)) {
    reason = SystemReason(errno);
    return false;
  }
  return true;
}

// Does nothing on a second call or without an open file. The flag is set before the writes, so a
// failure halfway does not make the failure path write the closing again.
void NumericalOutputFile::WriteClosing() {
  if (closed_ || !out.IsOpen()) return;
  closed_ = true;
  out.WriteLine(Run(TimesNewRoman, 12, Black, true) + Text(1775));
  if (ParagraphLineAfterClosing) out.WriteLine(Par());
  if (AppSettings().RtfOutput) WriteRtfTrailer(out);
}

// Closing the output is what can still fail here; the file is then abandoned and the reason handed
// to the caller, who shows the message.
bool NumericalOutputFile::Commit(std::string& reason) {
  try {
    out.Close();
  } catch (const std::exception& error) {
    reason = error.what();
    Abandon();
    return false;
  }
  committed_ = true;
  return true;
}

// Also reached from the destructor, so a file that is dropped without a commit is given up rather
// than put in place.
void NumericalOutputFile::Abandon() {
  out.Abandon();
}

// ---- The writers ---------------------------------------------------------------------

ReportOutcome RunNumericalWriter(UserInterface& ui, NumericalOutputFile& file,
                                 const std::string& FileName, ReportRunPosition position,
                                 const InputEchoEnvironment& env,
                                 const std::function<void()>& body) {
  // Only the writer that finds no open file probes and opens it. Both refusals return before the
  // body has run.
  if (!file.IsOpen()) {
    if (RefusedAsInUse(ui, FileName, env)) return ReportOutcome::Refused;
    std::string reason;
    if (!file.Open(FileName, reason)) {
      ShowWriteError(ui, FileName, reason);
      return ReportOutcome::Refused;
    }
  }
  WaitCursor wait(ui);
  try {
    body();
    if (position.LastWriter) file.WriteClosing();
  } catch (const TextFileError& error) {
    // No closing is attempted, because the file itself failed. This handler has to stay ahead of
    // the general one, which would try to write to it again.
    file.Abandon();
    ShowWriteError(ui, FileName, error.what());
    return ReportOutcome::Ended;
  } catch (const std::exception& error) {
    CloseAfterFailure(ui, file, error.what());
    return ReportOutcome::Ended;
  }
  // The file stays open and uncommitted for the next writer of the run.
  if (!position.LastWriter) return ReportOutcome::Written;
  std::string reason;
  if (!file.Commit(reason)) {
    ShowWriteError(ui, FileName, reason);
    return ReportOutcome::Ended;
  }
  return ReportOutcome::Written;
}

// Call this from within a body run by RunNumericalWriter, which catches the exception. A body that
// swallows std::exception itself would also swallow the stop.
void StopWriterWhenRequested(UserInterface& ui) {
  if (ui.StopRequested()) throw StopRequest();
}

// Gives the closing and commit to a caller outside RunNumericalWriter. True means the file is in
// place; on failure it is abandoned and the message has already been shown.
bool CloseAsLastWriter(UserInterface& ui, NumericalOutputFile& file) {
  std::string reason;
  if (ClosedAndCommitted(file, reason)) return true;
  file.Abandon();
  ShowWriteError(ui, file.FileName(), reason);
  return false;
}

// ---- Head and headings -----------------------------------------------------------------

void WriteProgramLines(OutputTextFile& out, const Job& job, int programTextNo,
                       const std::string& dateLine) {
  out.WriteLine(Run(TimesNewRoman, 10) + Text(programTextNo));
  out.WriteLine(Par() + Text(387) + std::string(VersionText));
  out.WriteLine(Par() + dateLine);
  out.WriteLine(Par());
  WriteHeaderText(out, job.HeaderText);
}

std::string SavedAsLine(const std::string& fileName) {
  return Text(1762) + echo::SavedAsText(fileName);
}

// The RTF header must come before all other output. WriteClosing adds the matching trailer under
// the same setting, so that setting has to stay the same for the whole run.
void WriteBeamReportHead(OutputTextFile& out, const Job& job, int programTextNo,
                         const std::string& dateLine, const std::string& fileName,
                         bool designChanged) {
  if (AppSettings().RtfOutput) WriteRtfHeader(out);
  echo::WriteDocumentStart(out);
  out.WriteLine(Run(MsSansSerif, 14, Red, true, false, true) + Text(1759));
  out.WriteLine(Par());
  WriteProgramLines(out, job, programTextNo, dateLine);
  out.WriteLine(Run(TimesNewRoman, 10));
  out.WriteLine(Par() + SavedAsLine(fileName));
  if (designChanged) {
    out.WriteLine(Run(TimesNewRoman, 10, Red));
    out.WriteLine(Par() + Text(1763));
  }
  out.WriteLine(Par());
}

void WriteBaseCasesTitle(OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 14, Red, true, false, true) + Text(1764));
}

void WriteBaseCaseHeading(OutputTextFile& out, std::int32_t c) {
  out.WriteLine(Par());
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 13, Red, true) + Text(1771) + Int(c));
  out.WriteLine(Run(TimesNewRoman, 10) + std::string(32, '='));
}

void WriteCombinationsTitle(OutputTextFile& out) {
  out.WriteLine(Par());
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 14, Red, true, false, true) + Text(1772));
  out.WriteLine(Par());
}

void WriteCombinationHeading(OutputTextFile& out, std::int32_t c) {
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 13, Red, true) + Text(1773) + Int(c));
  out.WriteLine(Run(TimesNewRoman, 10) + std::string(35, '='));
}

// Combination numbers start at 1; a lower number prints no members. The size decides how many are
// printed, and a missing list of cases or factors shows as zeros. The members continue the title's
// line, which ends with the switch back to the normal font.
void WriteCombinationMembers(OutputTextFile& out, const Job& job, std::int32_t c) {
  out.Write(Run(TimesNewRoman, 12, Red, true) + Text(1774));
  const std::int32_t size = c >= 1 ? report::ValueAt(job.CombinationSizes, c - 1) : 0;
  const auto* cases = c >= 1 ? report::EntryAt(job.CombinationCases, c - 1) : nullptr;
  const auto* factors = c >= 1 ? report::EntryAt(job.CombinationFactors, c - 1) : nullptr;
  for (std::int32_t m = 0; m < size; ++m) {
    const long long member = cases ? report::ValueAt(*cases, m) : 0;
    const double factor = factors ? report::ValueAt(*factors, m) : 0.0;
    out.Write(" " + Int(member, 3) + "(*" + report::Fixed(factor, 7, 3) + ")");
  }
  out.WriteLine(Run(TimesNewRoman, 10));
  out.WriteLine(Par());
}

// Looks at the first `values` entries at most, and at fewer when the beam has a shorter list. A
// beam without an entry counts as having no offsets.
bool HasEccentricOffsets(const Job& job, std::int32_t beam, std::size_t values) {
  const auto* e = report::EntryAt(job.BeamEccentricities, beam - 1);
  if (e == nullptr) return false;
  for (std::size_t k = 0; k < values && k < e->size(); ++k)
    if ((*e)[k] != 0.0) return true;
  return false;
}

// Prints the beam's first node, or 0 when the beam has no node entry, with the beam number on the
// line below.
void WriteNodeAndBeamLines(OutputTextFile& out, const Job& job, std::int32_t beam, int nodeSize,
                           int beamSize, const std::string& afterNode) {
  const auto* nodes = report::EntryAt(job.BeamNodes, beam - 1);
  out.WriteLine(Run(TimesNewRoman, nodeSize, Red, true, true) + Text(1675) +
                Int(nodes ? (*nodes)[0] : 0) + afterNode);
  out.WriteLine(Run(TimesNewRoman, beamSize, Blue, true) + Int(beam, 3));
}

}  // namespace quorv
