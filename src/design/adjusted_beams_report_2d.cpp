#include "design/adjusted_beams_report_2d.h"

#include <array>
#include <cstddef>

#include "engine2d/result_report_2d.h"
#include "model/atomic_file.h"
#include "model/beam_section_2d.h"
#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/rich_text.h"
#include "reports/output_viewer.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::CourierNew;
using report::Run;
using report::TimesNewRoman;

bool Flag(const std::vector<bool>& v, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

std::string Padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void WriteEnd(OutputTextFile& out) {
  out.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(1775));
  EndRichText(out);
}

std::string Row(std::int32_t beam, const std::string& description, const PropertyRow& row) {
  // The design option adjusts prismatic beams only.
  const BeamSection2D section(row, true);
  const double values[] = {section.Area(), section.Inertia(), row[PropModulusAbove],
                           row[PropModulusUnder]};
  const bool scientific = report::Scientific();
  // The fixed form needs one blank more before the last column to stay
  // under its heading.
  const int gaps[] = {2, 5, scientific ? 5 : 6};
  std::string line = FormatInt(beam, 3) + "    " + Padded(description, 18);
  for (int k = 0; k < 4; ++k) {
    if (k > 0) line += report::Blanks(gaps[k - 1]);
    line += scientific ? FormatFloat(values[k], FloatFmtE3) : FormatFixed(values[k], 13, 10);
  }
  return line;
}

void WriteBlock(const Job& job, OutputTextFile& out, bool changed, std::int32_t iterations) {
  const TOntwerpOptie& d = job.DesignOption;
  if (!changed) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true) + Text(2489));
    if (!d.SmallerBeamsToo) out.WriteLine(Run(TimesNewRoman, 8, RtfColour::Red, true) + Text(2490));
    out.WriteLine(RtfParagraph());
    WriteEnd(out);
    return;
  }
  out.WriteLine(RtfParagraph());
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Blue, true, false, true) + Text(2479));
  if (iterations != -1) {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red) + Text(2482));
  } else {
    out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red) + Text(2480));
    out.WriteLine(RtfParagraph() + Text(2481));
  }
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2483));

  out.WriteLine(Run(CourierNew, 9, RtfColour::Black, true) + Text(2478));
  const std::string units = AdjustedBeamsUnitLine2D(job.UnitSystem);
  if (!units.empty()) out.WriteLine(RtfParagraph() + units);
  out.WriteLine(Run(CourierNew, 9) +
                "-------+--------------------+-------------+---------------+----------------+----"
                "---------");

  const TStEig& p = job.BeamProps;
  const std::array<std::pair<const std::vector<bool>*, int>, 4> notes{
      {{&d.WeakestByArea, 2484},
       {&d.StrongestByArea, 2485},
       {&d.WeakestByModulus, 2486},
       {&d.StrongestByModulus, 2487}}};
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    if (!Flag(p.AdjustedBeam, b)) continue;
    const auto i = static_cast<std::size_t>(b - 1);
    const PropertyRow row = i < p.PropertyRows.size() ? p.PropertyRows[i] : PropertyRow{};
    const std::string description = i < p.Descriptions.size() ? p.Descriptions[i] : std::string();
    out.WriteLine(Run(CourierNew, 10) + RtfText(Row(b, description, row)));
    for (const auto& [flags, text] : notes)
      if (Flag(*flags, b)) out.WriteLine(Run(CourierNew, 8, RtfColour::Red) + Text(text));
  }
  if (iterations >= 0) {
    out.WriteLine(Run(TimesNewRoman, 10));
    out.WriteLine(RtfParagraph() + Text(2488) + FormatInt(iterations));
  }
  out.WriteLine(RtfParagraph());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true));
  out.WriteLine(RtfParagraph() + Text(2450));
}

}  // namespace

std::string AdjustedBeamsUnitLine2D(const TUnitSystem& units) {
  const int index = report::UnitSystemIndex(units);
  if (index < 0) return {};
  const std::string u(report::LengthToken(units));
  return std::string(29, ' ') + Padded("[" + u + "2]", 16) + Padded("[" + u + "4]", 18) +
         Padded("[" + u + "3]", 17) + "[" + u + "3]";
}

bool AdjustedBeamsReport2D(Job& job, ProgramState& state, UserInterface& ui,
                           const std::string& OutputFile, bool designChanged,
                           std::int32_t iterations, const ResultStages2D& stages) {
  bool failed = false;
  AppendReport2D(OutputFile, ui, failed, [&](AppendedReport& report) {
    WriteBlock(job, report.out, designChanged, iterations);
  });
  // With changes the final report shows the file.
  if (!designChanged) {
    // The run's report is put in place whole before it is shown.
    PublishStagedOutput(OutputFile);
    if (stages.ShowOutputFile)
      stages.ShowOutputFile(job, state, ui, OutputFile);
    else
      ShowOutputFile(job, state, ui, OutputFile);
  }
  WriteEndOfRunLog(state, ui, failed ? RunEndLine::NotCompleted : RunEndLine::Ready);
  return !failed;
}

bool WriteDesignRunEnd2D(const std::string& OutputFile, const std::string& reason,
                         UserInterface& ui) {
  bool failed = false;
  AppendReport2D(OutputFile, ui, failed, [&](AppendedReport& report) {
    report.out.WriteLine(RtfParagraph());
    report.out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Red, true) + RtfText(reason));
    report.out.WriteLine(RtfParagraph());
    WriteEnd(report.out);
  });
  return !failed;
}

}  // namespace quorv
