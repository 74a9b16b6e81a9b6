// The envelopes of the numerical output file: for the chosen beams, at the
// printed places, the smallest and the largest force, stress, unity check
// and required reinforcement over the envelope's base cases and, in a
// section of its own, over its combinations. Written after the per-beam
// report into the same file, as the last writer of the run: the closing
// and the rich-text trailer come from here.
//
// The cases are evaluated by the envelope computations of this room (the
// envelope window draws the same values); the writer owns its evaluation
// state and work arrays for one call.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"
#include "runcontrol/input_echo_2d.h"
#include "runcontrol/report_frame.h"

namespace quorv {

class ModalResults3D;
class ReinforcementRoutine3D;

// Writes the 2D envelopes into `file` (opened here, from its start, when no
// per-beam writer opened it). Entries below 1 of the envelope case ranges
// read case 1 and are replaced by 1 in the ranges. The frame's rules hold:
// a failed write keeps the old file, a stop or a failure midway closes what
// was written (9842).
ReportOutcome WriteEnvelopeReport2D(const Job& job, ProgramState& state, Results& results,
                                    UserInterface& ui, NumericalOutputFile& file,
                                    const std::string& FileName, std::int32_t Sections,
                                    ReportRunPosition position, const InputEchoEnvironment& env);

// What the 3D envelopes work with beside the job; null members are the
// program's own.
struct EnvelopeReportSources3D {
  const ModalResults3D* Modal = nullptr;
  ReinforcementRoutine3D* Section = nullptr;
};

// The same for a 3D job: forces, moments, stresses and unity checks or the
// required reinforcement about both axes; the earthquake case's forces are
// the straight lines between its combined end forces.
ReportOutcome WriteEnvelopeReport3D(const Job& job, ProgramState& state, Results& results,
                                    UserInterface& ui, NumericalOutputFile& file,
                                    const std::string& FileName, std::int32_t Sections,
                                    ReportRunPosition position, const InputEchoEnvironment& env,
                                    const EnvelopeReportSources3D& sources = {});

// The writer of the job's kind, as the numerical output dialog hands it to
// the run of writers.
ReportOutcome WriteEnvelopeReport(const Job& job, ProgramState& state, Results& results,
                                  UserInterface& ui, NumericalOutputFile& file,
                                  const std::string& FileName, std::int32_t Sections,
                                  ReportRunPosition position, const InputEchoEnvironment& env);

namespace envelope_report {

// The parts both writers share.
// The start of a file that no per-beam report opened (rich text only).
void WriteStart(OutputTextFile& out, const ProgramState& state);
// The head block; `threeD` names the program of that kind and leaves the
// axes line for the base-case section.
void WriteHead(OutputTextFile& out, const Job& job, const std::string& FileName,
               const InputEchoEnvironment& env, bool threeD);
// The case list line: every number of the range to `last`, each followed by
// a comma.
void WriteCaseList(OutputTextFile& out, const TBereik& range, std::int32_t last);
// The numbers of the range to `last`, read to the range's own end.
std::int32_t RangeCount(const TBereik& range, std::int32_t last);
// The closing of the envelopes when they end the run.
void WriteClosing(NumericalOutputFile& file, ReportRunPosition position);
// The short date of the head block.
std::string ShortDateText(const InputEchoEnvironment& env);
// The length of a unit system's lines: 0 m, 1 mm, 2 in, 3 ft, 4 yd; -1 for
// a unit number outside the ten systems.
int LengthKind(int system);
// An imperial unit line given for inches, in the length `lengthKind` names.
std::string InLength(std::string line, int lengthKind);

// The section of the base cases' or the combinations' envelopes: the
// report's title, the case list and the report's line after it, then every
// chosen beam, the stop request polled before each.
template <class Report>
void WriteSection(OutputTextFile& out, JobDisplayState& d, UserInterface& ui, Report& report,
                  bool combinations) {
  TBereik& range = combinations ? d.OutputEnvelopeCombinationRange : d.OutputEnvelopeBaseCaseRange;
  const std::int32_t last =
      combinations ? d.OutputEnvelopeCombinationLast : d.OutputEnvelopeBaseCaseLast;
  report.SectionTitle(combinations);
  WriteCaseList(out, range, last);
  report.AfterCaseList(combinations);
  const std::int32_t count = RangeCount(range, last);
  const TBereik& beams = d.OutputBeamRange;
  const std::int32_t beamCount = RangeCount(beams, d.OutputBeamLast);
  for (std::int32_t k = 0; k < beamCount; ++k) {
    StopWriterWhenRequested(ui);
    report.Beam(beams[static_cast<std::size_t>(k)], combinations, range, count);
  }
}

// The run of an envelope writer in the frame: the start of a file that no
// per-beam report opened, the head when the base cases' envelopes are
// chosen, the sections of the report `makeReport` builds (inside the frame,
// so that its failures close the file as a failed write does) and the
// closing when last.
template <class MakeReport>
ReportOutcome RunWriter(const Job& job, ProgramState& state, UserInterface& ui,
                        NumericalOutputFile& file, const std::string& FileName,
                        std::int32_t Sections, ReportRunPosition position,
                        const InputEchoEnvironment& env, bool threeD, MakeReport&& makeReport) {
  return RunNumericalWriter(ui, file, FileName, position, env, [&] {
    JobDisplayState& d = state.Display;
    auto report = makeReport();
    report.Prepare(Sections);
    WriteStart(file.out, state);
    if (d.OutputEnvelopesBaseCases) {
      WriteHead(file.out, job, FileName, env, threeD);
      if (d.OutputBaseCases) WriteSection(file.out, d, ui, report, false);
    }
    if (d.OutputEnvelopesCombinations && job.CombinationCount > 0)
      WriteSection(file.out, d, ui, report, true);
    WriteClosing(file, position);
  });
}

}  // namespace envelope_report

}  // namespace quorv
