/*
 * Appends the outcome of a 3D design run to the output file and ends the run in the log. The
 * public writers hand AppendReport a callback that writes the RTF lines, and turn the error string
 * it returns, empty on success, into a bool. An unchanged design gets its closing text here, after
 * which the file is published and shown; a changed design gets the tables of adjusted beams, and
 * the file is neither ended nor shown here.
 */
#include "engine3d/adjusted_beams_report_3d.h"

#include <array>
#include <cstddef>

#include "engine3d/report_tables_3d.h"
#include "model/atomic_file.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/rich_text.h"
#include "reports/output_viewer.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Run;
using report::TimesNewRoman;
using report::ValueAt;

// An index outside the vector reads as false, so a flag list that is empty or shorter than the
// beam count marks nothing.
bool Flag(const std::vector<bool>& v, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

void WriteBlock(const Job& job, OutputTextFile& out, const TAdjustedBeamsReport3D& what) {
  const TOntwerpOptie& d = job.DesignOption;
  if (!what.DesignChanged) {
    out.WriteLine(RtfParagraph());
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true) + Text(2489));
    if (!d.SmallerBeamsToo) out.WriteLine(Run(TimesNewRoman, 8, RtfColour::Red, true) + Text(2490));
    WriteEndOfCalculation3D(job, out);
    return;
  }
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Blue, true, false, true) + Text(2479));
  if (what.Iterative) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red) + Text(2482));
  } else {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red) + Text(2480));
    out.WriteLine(RtfParagraph() + Text(2481));
  }
  if (what.EarthquakeKept) out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red) + Text(9262));
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2483));

  const TStEig& p = job.BeamProps;
  const auto& limits = d.DesignAtLimitFlags;
  static constexpr std::array<int, 6> Notes{2484, 2485, 3542, 3543, 3544, 3545};
  WriteSectionPropertyHeading3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!Flag(p.AdjustedBeam, b)) continue;
    // AdjustedBeam and the limit flags are indexed by the beam number itself, the property lists
    // by number - 1: beam 3 has flag 3 but row 2.
    const PropertyRow row = ValueAt(p.PropertyRows, b - 1);
    WriteSectionPropertyRow3D(out, b, ValueAt(p.Descriptions, b - 1), row[Prop3Area], row[Prop3Ixx],
                              row[Prop3Warping], row[Prop3Iyy], row[Prop3Izz]);
    // Notes and limits run in parallel and the first set flag wins, so a beam flagged in both
    // limits[0] and limits[2] gets text 2484 only.
    for (std::size_t k = 0; k < Notes.size(); ++k)
      if (Flag(limits[k], b)) {
        WriteSectionPropertyNote3D(out, Text(Notes[k]));
        break;
      }
  }
  WriteModulusHeading3D(job, out);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    if (Flag(p.AdjustedBeam, b)) WriteModulusRow3D(out, b, ValueAt(p.Moduli3D, b - 1));
  out.WriteLine(Run(TimesNewRoman, 10));
  out.WriteLine(RtfParagraph() + Text(2488) + FormatInt(what.Iterations));
}

}  // namespace

bool WriteAdjustedBeamsReport3D(Job& job, ProgramState& state, UserInterface& ui,
                                const std::string& OutputFile, const TAdjustedBeamsReport3D& what,
                                const ResultStages3D& stages) {
  const std::string writeError = AppendReport(
      OutputFile, [&](AppendedReport& report) { WriteBlock(job, report.out, what); });
  // A failed write is shown but does not return early: the steps below still run, and the log then
  // ends with NotCompleted.
  if (!writeError.empty()) ShowReportWriteError(ui, OutputFile, writeError);
  if (!what.DesignChanged) {
    // The run's report is put in place whole before it is shown.
    PublishStagedOutput(OutputFile);
    if (stages.ShowOutputFile)
      stages.ShowOutputFile(job, state, ui, OutputFile);
    else
      ShowOutputFile(job, state, ui, OutputFile);
  }
  WriteEndOfRunLog(state, ui, writeError.empty() ? RunEndLine::Ready : RunEndLine::NotCompleted);
  return writeError.empty();
}

bool WriteDesignRunEnd3D(const Job& job, const std::string& OutputFile, const std::string& reason) {
  return AppendReport(OutputFile, [&](AppendedReport& report) {
           report.out.WriteLine(RtfParagraph());
           // The reason is the caller's own string, so it passes through RtfText before it joins
           // the RTF line.
           report.out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true) + RtfText(reason));
           WriteEndOfCalculation3D(job, report.out);
         }).empty();
}

}  // namespace quorv
