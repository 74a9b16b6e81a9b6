// The frame of the numerical output file that the per-beam reports (2D and
// 3D) and the envelopes write into: the file object, the run of one writer
// with its refusals and failures, the places printed along a beam, and the
// head, headings and table lines the writers share.
//
// The file is streamed into a temporary file beside it and renamed over the
// old one at the end, so that a failed write never leaves half a report. One
// Apply runs a sequence of writers on one file (the per-beam writer, then
// the envelopes when chosen); only the last writer of the sequence writes
// the closing line and the trailer, once. A writer that fails or is stopped
// closes the file itself (what it wrote, then the closing) and ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
// Writes the closing of a file whose last writer did not and puts it in
// place; false with 9023 shown when that fails (the old file kept).
bool CloseAsLastWriter(UserInterface& ui, NumericalOutputFile& file);

// What the report of every writer works with: the calculated job, the
// program's state (the choices of the dialog, the quick scan), the results,
// the user interface for progress and stop, and the file it writes to.
class ReportWriter {
 protected:
  ReportWriter(const Job& job, ProgramState& state, Results& results, UserInterface& ui,
               OutputTextFile& out)
      : job_(job), state_(state), results_(results), ui_(ui), out_(out) {}

  void Line(std::string_view text = {}) { out_.WriteLine(text); }
  void Write(std::string_view text) { out_.Write(text); }

  const Job& job_;
  ProgramState& state_;
  Results& results_;
  UserInterface& ui_;
  OutputTextFile& out_;
};

// ---- Head and headings -----------------------------------------------------------------

// The lines every head of the file shares: the program (`programTextNo`),
// the version, `dateLine`, a blank line and the job's header text.
void WriteProgramLines(OutputTextFile& out, const Job& job, int programTextNo,
                       const std::string& dateLine);
// "Saved as: " and the file's name as the head prints it.
std::string SavedAsLine(const std::string& fileName);
// The head of a per-beam report: the rich-text start, the title, the
// program lines, the file's name and, when the design changed the beams,
// the note that says so.
void WriteBeamReportHead(OutputTextFile& out, const Job& job, int programTextNo,
                         const std::string& dateLine, const std::string& fileName,
                         bool designChanged);

// The title of the base cases' section.
void WriteBaseCasesTitle(OutputTextFile& out);
// The heading of base case `c`'s block.
void WriteBaseCaseHeading(OutputTextFile& out, std::int32_t c);
// The title of the combinations' section.
void WriteCombinationsTitle(OutputTextFile& out);
// The heading of combination `c`'s block.
void WriteCombinationHeading(OutputTextFile& out, std::int32_t c);
// The members of combination `c` with their factors, then a blank line.
void WriteCombinationMembers(OutputTextFile& out, const Job& job, std::int32_t c);

// Whether any of the first `values` eccentricities of `beam` differs from 0:
// its tables then note that the forces act at the connection's offsets.
bool HasEccentricOffsets(const Job& job, std::int32_t beam, std::size_t values);

// The lines above a per-beam table: the beam's first node in `nodeSize`,
// followed on its line by `afterNode`, then the beam's number in `beamSize`.
void WriteNodeAndBeamLines(OutputTextFile& out, const Job& job, std::int32_t beam, int nodeSize,
                           int beamSize, const std::string& afterNode = {});

}  // namespace quorv
