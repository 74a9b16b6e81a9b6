/*
 * Writes the text around an envelope report and picks the 2D or 3D writer for it. The inner
 * namespace's helpers write to the output passed in: a start, a head with date and file name, a
 * case list and a closing paragraph. WriteEnvelopeReport writes nothing itself; it forwards its
 * arguments to the writer that fits the job and returns that writer's outcome.
 */
#include <QDateTime>
#include <QLocale>
#include <array>
#include <string_view>

#include "diagrams/envelope_report.h"
#include "model/localized_texts.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/report_text.h"
#include "runcontrol/echo_file.h"

namespace quorv {

namespace envelope_report {

using report::Par;
using report::Run;
using report::TimesNewRoman;

void WriteStart(OutputTextFile& out, const ProgramState& state) {
  const JobDisplayState& d = state.Display;
  // With base case or combination output on, or without RTF output, nothing is written here.
  if (d.OutputBaseCases || d.OutputCombinations || !AppSettings().RtfOutput) return;
  WriteRtfHeader(out);
  echo::WriteDocumentStart(out);
}

std::string ShortDateText(const InputEchoEnvironment& env) {
  // A clock set in env replaces the system clock, so a caller can fix the printed date.
  const QDateTime now = env.Now ? env.Now() : QDateTime::currentDateTime();
  return RtfText(env.Locale.toString(now.date(), QLocale::ShortFormat).toStdString());
}

void WriteHead(OutputTextFile& out, const Job& job, const std::string& FileName,
               const InputEchoEnvironment& env, bool threeD) {
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Red, true) + Text(1778));
  out.WriteLine(Par() + Text(1779));
  out.WriteLine(Par());
  WriteProgramLines(out, job, threeD ? 3316 : 1760, Text(1761) + ShortDateText(env));
  out.WriteLine(Par());
  if (!threeD) out.WriteLine(Run(TimesNewRoman, 10) + Text(1780));
  out.WriteLine(Run(TimesNewRoman, 10) + SavedAsLine(FileName));
  out.WriteLine(Par());
  out.WriteLine(Par());
}

int LengthKind(int system) {
  static constexpr std::array<int, 10> kinds{0, 1, 0, 1, 2, 3, 4, 2, 3, 4};
  // System 5 gives 3, which InLength writes as ft]. Outside 0 to 9 the result is -1, for which
  // InLength keeps in].
  return system >= 0 && system < 10 ? kinds[static_cast<std::size_t>(system)] : -1;
}

std::string InLength(std::string line, int lengthKind) {
  const std::string_view to = lengthKind == 3 ? "ft]" : lengthKind == 4 ? "yd]" : "in]";
  // The search resumes behind the replacement, which is also three characters long. Resuming at p
  // would never end when in] is replaced by itself.
  for (std::size_t p = line.find("in]"); p != std::string::npos; p = line.find("in]", p + 3))
    line.replace(p, 3, to);
  return line;
}

std::int32_t RangeCount(const TBereik& range, std::int32_t last) {
  // The sum is taken in 64 bits so that the largest last index cannot overflow. A last of 9 on 4
  // entries gives 4; a last of -1 gives 0.
  const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(last) + 1,
                                                static_cast<std::int64_t>(range.size()));
  return n > 0 ? static_cast<std::int32_t>(n) : 0;
}

void WriteCaseList(OutputTextFile& out, const TBereik& range, std::int32_t last) {
  std::string line = Run(TimesNewRoman, 13, RtfColour::Blue, true) + "     ";
  const std::int32_t n = RangeCount(range, last);
  // A comma follows the last number too. An empty range still writes its line, without numbers.
  for (std::int32_t k = 0; k < n; ++k)
    line += report::Int(range[static_cast<std::size_t>(k)]) + ",";
  out.WriteLine(line + Par());
}

void WriteClosing(NumericalOutputFile& file, ReportRunPosition position) {
  // Earlier writers of a run leave both the paragraph and the flag alone, so the two change
  // together.
  if (!position.LastWriter) return;
  file.out.WriteLine(Par());
  file.ParagraphLineAfterClosing = true;
}

}  // namespace envelope_report

ReportOutcome WriteEnvelopeReport(const Job& job, ProgramState& state, Results& results,
                                  UserInterface& ui, NumericalOutputFile& file,
                                  const std::string& FileName, std::int32_t Sections,
                                  ReportRunPosition position, const InputEchoEnvironment& env) {
  return job.Is3D() ? WriteEnvelopeReport3D(job, state, results, ui, file, FileName, Sections,
                                            position, env)
                    : WriteEnvelopeReport2D(job, state, results, ui, file, FileName, Sections,
                                            position, env);
}

}  // namespace quorv
