// The numerical output file: the results per beam of the chosen base load
// cases and combinations (2D here; the 3D writer and the envelopes share the
// file object below), written for the numerical-output dialog.
//
// The file is streamed into a temporary file beside it and renamed over the
// old one at the end, so that a failed write never leaves half a report. One
// Apply runs a sequence of writers on one file (the per-beam writer, then
// the envelopes when chosen); only the last writer of the sequence writes
// the closing line and the trailer, once. A writer that fails or is stopped
// closes the file itself (what it wrote, then the closing) and ends the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/text_file.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"

namespace quorv {

// Own texts of the numerical output.
inline constexpr int EmptyBeamRangeTextNo = 9839;
inline constexpr int SectionCountNotWholeTextNo = 9840;
inline constexpr int NoCalculationResultsTextNo = 9841;
inline constexpr int ReportStoppedTextNo = 9842;

// The output file of one run of writers, written through a temporary file in
// the same folder.
class NumericalOutputFile {
 public:
  NumericalOutputFile() = default;
  ~NumericalOutputFile();
  NumericalOutputFile(const NumericalOutputFile&) = delete;
  NumericalOutputFile& operator=(const NumericalOutputFile&) = delete;

  // Begins the new file in place of fileName (absolute); false with the
  // system's reason when that fails.
  bool Open(const std::string& fileName, std::string& reason);
  bool IsOpen() const { return out.IsOpen(); }
  const std::string& FileName() const { return fileName_; }

  // The closing of the file: 1775 and, with rich text, the trailer; written
  // once whatever the number of calls.
  void WriteClosing();
  // The envelopes end their closing with a paragraph line before the trailer.
  bool ParagraphLineAfterClosing = false;
  bool Closed() const { return closed_; }
  // The file replaced the old one.
  bool Committed() const { return committed_; }

  // Closes the temporary file and renames it over the file; false with the
  // reason when that fails (the old file is then left whole).
  bool Commit(std::string& reason);
  // Removes the temporary file; the old file stays as it was.
  void Abandon();

  OutputTextFile out;

 private:
  std::string fileName_;
  bool closed_ = false;
  bool committed_ = false;
};

// How a writer of the sequence ended.
enum class ReportOutcome {
  Written,  // the file holds its part; the next writer may follow
  Refused,  // nothing written (the file in use, nothing to write); the old file stays
  Ended,    // the run is over: the file was closed by this writer, or a write failed
};

// Where a writer stands in the sequence of one Apply.
struct ReportRunPosition {
  bool LastWriter = true;
};

// The numbers of places along a beam that a report prints, for `division`
// intervals and `sections` sections (clamped to 3..division): the first,
// the last and every k-th between with k = division / sections rounded half
// to even.
std::vector<std::int32_t> PrintedPlaces2D(std::int32_t division, std::int32_t sections);
// The section count as the writers use it: at most `division`, then at least 3.
std::int32_t ClampedSectionsPerBeam(std::int32_t sections, std::int32_t division);

// The unit line of family 1..8 (stress elastic, stress Eurocode 3, moment
// lines, forces only, the three foundation tables, displacements) in the
// job's units, starting with the paragraph mark; empty for a unit number
// outside the ten systems.
std::string UnitLine2D(const TUnitSystem& units, int family);

// Writes the 2D per-beam report into `file` for `job` (the calculated copy
// as the writers see it) and the results: head, the chosen base cases and
// combinations of `state`, the dash line and, when last, the closing.
// Opens the file when it is not open yet: a file held by another program
// is refused with the beep and 4081 or 223 (nothing written); a file that
// cannot be created gives 9023. A write that fails gives 9023 and keeps the
// old file. An exception of the writer or the stop request (polled between
// beams) closes what was written and gives 9842.
ReportOutcome WriteBeamResultsReport2D(const Job& job, ProgramState& state, Results& results,
                                       UserInterface& ui, NumericalOutputFile& file,
                                       const std::string& FileName, std::int32_t Sections,
                                       ReportRunPosition position,
                                       const InputEchoEnvironment& env);

// The frame every writer of the file runs in: opens the file when it is not
// open yet (held by another program: the beep and 4081 or 223, nothing
// written; not creatable: 9023), keeps the wait cursor while `body` writes,
// then writes the closing when last and puts the file in place. A failing
// write keeps the old file (9023); any other exception of `body`, the stop
// request among them, closes what was written and gives 9842.
ReportOutcome RunNumericalWriter(UserInterface& ui, NumericalOutputFile& file,
                                 const std::string& FileName, ReportRunPosition position,
                                 const InputEchoEnvironment& env,
                                 const std::function<void()>& body);
// Ends the writer in the frame when the user asked to stop.
void StopWriterWhenRequested(UserInterface& ui);

// The sequence of writers of one Apply for a 2D or 3D job; the writers not
// built yet answer 9024.
struct NumericalOutputWriters {
  // Replaces the 3D per-beam report (tests: a writer that fails).
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> BeamResults3D;
  // The envelopes, appended to the file the per-beam writer leaves (tests:
  // a writer of their own); unset: EnvelopeReport.
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> Envelopes;
  // The program's envelope writers, handed in by the dialog (they stand on
  // the envelopes' floor); unset too: 9024 once, nothing written.
  std::function<ReportOutcome(const Job&, ProgramState&, Results&, UserInterface&,
                              NumericalOutputFile&, const std::string&, std::int32_t,
                              ReportRunPosition, const InputEchoEnvironment&)>
      EnvelopeReport;
  // Replaces the 2D per-beam writer (tests: a writer that fails).
  std::function<ReportOutcome(NumericalOutputFile&, ReportRunPosition)> BeamResults2D;
};

// Runs the writers the choices of `state` call for into FileName and returns
// true when the file was written and may be shown. The per-beam writer comes
// first, then the envelopes when chosen; each is told whether it is last.
bool WriteNumericalOutput(const Job& job, ProgramState& state, Results& results,
                          UserInterface& ui, const std::string& FileName, std::int32_t Sections,
                          const InputEchoEnvironment& env,
                          const NumericalOutputWriters& writers = {});

}  // namespace quorv
