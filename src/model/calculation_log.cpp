/*
 * Writes the start, progress and end of a calculation run to the log window and tells a design
 * loop whether to go on. Texts are fetched by number and handed to the UserInterface passed in, so
 * no state is kept here between calls. OpenCalculationLog belongs at the start of a run and
 * WriteEndOfRunLog at its end; the latter also stores the end time in the results.
 */
#include "model/calculation_log.h"

#include <chrono>
#include <ctime>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"

namespace quorv {

namespace {
constexpr int TextCalculationReady = 2477;
// The closing line of a run without results.
constexpr int TextCalculationNotCompleted = 9255;
}  // namespace

TimeOfDay LocalTimeOfDay() {
  // One reading feeds both the calendar fields and the milliseconds; two readings could fall into
  // different seconds and disagree.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms.count() % 1000)};
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ElapsedSeconds(TimeOfDay start, TimeOfDay end) {
  double seconds = (end.hour - start.hour) * 3600.0 + (end.minute - start.minute) * 60.0 +
                   (end.second - start.second) + 0.001 * (end.millisecond - start.millisecond);
  // From 23:59:50 to 00:00:10 the sum is -86380, and the added day makes it 20.
  if (seconds < 0.0) seconds += 86400.0;
  return seconds;
}

std::string FormatTimeOfDay(TimeOfDay t) {
  auto two = [](int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
  };
  return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

void OpenCalculationLog(UserInterface& ui, const TimeOfDayClock& clock) {
  ui.OpenLog();
  ui.AppendLog(Text(544) + FormatTimeOfDay(clock()));
  ui.AppendLog(" ");
  ui.AppendLog(Text(3871));
}

void LogResultArraysAllocated(UserInterface& ui) {
  ui.AppendLog(Text(3872));
}

void WriteLogLine(UserInterface& ui, bool logSwitch, const std::string& line) {
  if (logSwitch) ui.AppendLog(line);
}

void BeginDesignLoop(UserInterface& ui) {
  ui.ShowDesignLoopRunning();
}

bool DesignIterationFinished(UserInterface& ui, int iteration) {
  // Tested before anything is logged, so the iteration at which the user stops leaves no line.
  if (ui.StopRequested()) {
    ui.Show(MessageKind::Information, 2495, Text(2495));
    return false;
  }
  ui.AppendLog("******");
  ui.AppendLog(Text(2494) + std::to_string(iteration));
  ui.ShowDesignIteration(iteration);
  return true;
}

void WriteEndOfRunLog(ProgramState& state, UserInterface& ui, RunEndLine endLine) {
  Results& results = state.results;
  const RunClocks& clocks = state.RunClock;
  // Stored before the results go to RunTimeSeconds below. Calling an empty std::function throws,
  // so an unset clock falls back to the system one.
  results.RunEndTime = clocks.TimeOfDayNow ? clocks.TimeOfDayNow() : LocalTimeOfDay();
  const double endInstant = clocks.Seconds ? clocks.Seconds() : SteadySeconds();
  ui.AppendLog(" ");
  if (endLine == RunEndLine::Ready) ui.AppendLog(Text(TextCalculationReady));
  if (endLine == RunEndLine::NotCompleted) ui.AppendLog(Text(TextCalculationNotCompleted));
  ui.AppendLog(Text(554) + FormatTimeOfDay(results.RunEndTime));
  ui.AppendLog(Text(555) + FormatFixed(RunTimeSeconds(results, endInstant), 8, 3) + " [s]");
}

}  // namespace quorv
