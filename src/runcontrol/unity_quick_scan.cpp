/*
 * Writes a report with one row per chosen beam, giving its largest unity check and the case in
 * which that occurs. PrepareUnityQuickScan sizes and clears two case-by-beam tables in
 * state.Display, which have to be filled before the summary is written. WriteUnityQuickScanSummary
 * searches both tables for each beam and lets the base cases and the combinations compete for the
 * row. WriteUnityQuickScanFile wraps this in opening and committing the file, and turns a failure
 * at any of these steps into one message.
 */
#include "runcontrol/unity_quick_scan.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "design/unchecked_reasons.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/version_text.h"
#include "reports/report_text.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/report_frame.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::CourierNew;
using report::Int;
using report::MsSansSerif;
using report::Par;
using report::Run;
using report::TimesNewRoman;

namespace {

// Cases and beams count from 1 and the vectors from 0, so case 3 of beam 2 is table[2][1].
// Anything outside the table reads as 0.0, which can never become a maximum.
double Stored(const std::vector<std::vector<double>>& table, std::int32_t c, std::int32_t beam) {
  if (c < 1 || ClampedIndex(c - 1) >= table.size()) return 0.0;
  const auto& row = table[ClampedIndex(c - 1)];
  return beam >= 1 && ClampedIndex(beam - 1) < row.size() ? row[ClampedIndex(beam - 1)] : 0.0;
}

struct Decisive {
  double Value = 0.0;
  // Stays 1 when no chosen value is above zero.
  std::int32_t Case = 1;
  // A chosen case in which the check did not apply to the beam: no value
  // can be claimed for it, so it decides the row.
  bool NotJudged = false;
};

// The largest stored value over the chosen entries, in list order: only a
// strictly larger value moves the maximum, so the first of equal ones stays.
// The first case without a check wins over every value.
Decisive LargestOf(const std::vector<std::vector<double>>& table, const TBereik& list,
                   std::int32_t last, std::int32_t beam) {
  Decisive d;
  // `last` is the index of the last chosen entry and is itself included; -1 means that nothing is
  // chosen.
  for (std::int32_t k = 0; k <= last && ClampedIndex(k) < list.size(); ++k) {
    const double v = Stored(table, list[ClampedIndex(k)], beam);
    if (!UnityJudged(v)) return {0.0, list[ClampedIndex(k)], true};
    // With 0.4, 0.9 and 0.9 for cases 2, 5 and 7 the result is 0.9 in case 5.
    if (v > d.Value) d = {v, list[ClampedIndex(k)]};
  }
  return d;
}

// A text of four characters gets eight blanks in front; one longer than twelve is not cut.
std::string NotApplicableIn12() {
  const std::string text = Text(863);
  return report::Blanks(std::max(0, 12 - static_cast<int>(text.size()))) + text;
}

}  // namespace

std::string UnityQuickScanFileName(const ProgramState& state) {
  namespace fs = std::filesystem;
  // Without an output file name the folder of the job file is used.
  fs::path folder = state.OutputFileName.empty() ? fs::path(state.JobFileName).parent_path()
                                                 : fs::path(state.OutputFileName).parent_path();
  // A bare file name has no parent folder, so the current one is taken.
  if (folder.empty()) folder = fs::current_path();
  return fs::absolute(folder / UnityQuickScanName).string();
}

void PrepareUnityQuickScan(const Job& job, ProgramState& state) {
  // The earthquake case takes one extra row: ten base cases give eleven rows.
  const std::int32_t e = job.Earthquake.SwitchedOn ? 1 : 0;
  const std::size_t beams = ClampedIndex(job.BeamCount);
  // assign replaces the whole table, so values of an earlier scan are gone; call this before any
  // new value is stored.
  state.Display.QuickScanUnityBaseCases.assign(ClampedIndex(job.BaseCaseCount + e),
                                               std::vector<double>(beams, 0.0));
  state.Display.QuickScanUnityCombinations.assign(ClampedIndex(job.CombinationCount),
                                                  std::vector<double>(beams, 0.0));
}

void WriteUnityQuickScanSummary(const Job& job, const ProgramState& state, OutputTextFile& out,
                                const InputEchoEnvironment& env) {
  // Read once, so that the trailer at the end is written exactly when the header was.
  const bool rtf = AppSettings().RtfOutput;
  if (rtf) WriteRtfHeader(out);
  out.WriteLine(Run(MsSansSerif, 14, RtfColour::Red, true, false, true) + Text(2749) +
                Text(job.StaticCalculation ? 2750 : 2751));
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 10) + Text(387) + std::string(VersionText));
  out.WriteLine(Par() + Text(1761) + echo::DateText(env));
  out.WriteLine(Par());
  WriteHeaderText(out, job.HeaderText);
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 14, RtfColour::Black, true) + "*** " + Text(4789));
  out.WriteLine(Run(TimesNewRoman, 11, RtfColour::Blue, true, true));
  // The timber setting counts only together with the elastic check; without the latter the text is
  // 842 whatever the timber setting.
  const int method = job.ElasticStressCheck ? (job.TimberCheckEC5 ? 843 : 4790) : 842;
  out.WriteLine(Par() + Text(method));
  out.WriteLine(Run(CourierNew, 10, RtfColour::Black, true));
  out.WriteLine(Par() + Text(4791));
  out.WriteLine(Run(CourierNew, 10) +
                "-----------+-----------------+--------------+-------------------");
  const JobDisplayState& d = state.Display;
  for (std::int32_t k = 0; k <= d.OutputBeamLast && ClampedIndex(k) < d.OutputBeamRange.size();
       ++k) {
    const std::int32_t beam = d.OutputBeamRange[ClampedIndex(k)];
    const Decisive base =
        LargestOf(d.QuickScanUnityBaseCases, d.OutputBaseCaseRange, d.OutputBaseCaseLast, beam);
    const Decisive combination = LargestOf(d.QuickScanUnityCombinations, d.OutputCombinationRange,
                                           d.OutputCombinationLast, beam);
    // A base case without a check goes first, then a combination without one, and only then do the
    // values count. Base 0.8 against combination 0.8 gives the base case, 0.8 against 1.2 the
    // combination, and 0.8 against an unjudged combination also the combination.
    const bool baseWins =
        base.NotJudged || (!combination.NotJudged && base.Value >= combination.Value);
    const Decisive& w = baseWins ? base : combination;
    // "n.a." right-aligned in the twelve places of a value.
    const std::string value = w.NotJudged ? NotApplicableIn12()
                              : report::Scientific() ? FormatFloat(w.Value, FloatFmtE5)
                                                     : report::Fixed(w.Value, 12, 9);
    // A value of exactly 1.0 is still green.
    const std::uint32_t colour = w.NotJudged       ? RtfColour::Black
                                 : w.Value > 1.0 ? RtfColour::Red
                                                 : RtfColour::Green;
    // The widths and blanks set the columns in a fixed-pitch font, so they have to change together
    // with heading 4791 and the dashed line.
    out.WriteLine(Run(CourierNew, 10, colour) + Int(beam, 4) + report::Blanks(11) +
                  Text(baseWins ? 4792 : 4793) + report::Blanks(6) + Int(w.Case, 4) +
                  report::Blanks(10) + value);
  }
  out.WriteLine(Par());
  out.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, true) + "*** " + Text(4788));
  if (rtf) WriteRtfTrailer(out);
}

bool WriteUnityQuickScanFile(const Job& job, const ProgramState& state, UserInterface& ui,
                             const std::string& FileName, const InputEchoEnvironment& env) {
  NumericalOutputFile file;
  // Filled by Open, by Commit or from the exception, whichever fails, and shown in the message
  // below.
  std::string reason;
  if (file.Open(FileName, reason)) {
    try {
      WriteUnityQuickScanSummary(job, state, file.out, env);
      // The only way to success; a failed commit falls through to the same clean-up as a failed
      // open or an exception.
      if (file.Commit(reason)) return true;
    } catch (const std::exception& error) {
      reason = error.what();
    }
  }
  file.Abandon();
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, 9023, FillText(9023, {FileName, reason}));
  return false;
}

}  // namespace quorv
