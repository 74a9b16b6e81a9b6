// What the stages of a calculation write to the calculation log, and the
// stop request of the design-option loops, seen from logic code. Every line
// goes through the UserInterface, which skips it once the user has closed
// the log window.
#pragma once

#include <functional>
#include <string>

#include "model/user_interface.h"

namespace quorv {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  // 0..999; the log's own lines show whole seconds only.
  int millisecond = 0;
};

// Where the log's start time comes from; tests pin it.
using TimeOfDayClock = std::function<TimeOfDay()>;
TimeOfDay LocalTimeOfDay();

// "hh:mm:ss".
std::string FormatTimeOfDay(TimeOfDay t);

// A monotonic clock in seconds from an arbitrary origin: run times measured
// with it stay right across midnight and clock changes.
using MonotonicClock = std::function<double()>;
double SteadySeconds();

// The clocks a calculation run reads for its start and end times; tests put
// their own in.
struct RunClocks {
  TimeOfDayClock TimeOfDayNow = LocalTimeOfDay;
  MonotonicClock Seconds = SteadySeconds;
};

// The run time from two wall-clock readings, field by field, a day added
// when the end lies before the start (the run went past midnight).
double ElapsedSeconds(TimeOfDay start, TimeOfDay end);

// Opens a fresh log for a calculation and writes its first lines: the start
// time (text 544), a line of one blank, and text 3871 before the result
// arrays are allocated. The caller then switches the stages' logging on.
void OpenCalculationLog(UserInterface& ui, const TimeOfDayClock& clock = LocalTimeOfDay);

// Text 3872, once the result arrays are allocated.
void LogResultArraysAllocated(UserInterface& ui);

// A line of a stage whose log switch is `logSwitch`: written only when it is on.
void WriteLogLine(UserInterface& ui, bool logSwitch, const std::string& line);

// Before the first iteration of a design-option loop.
void BeginDesignLoop(UserInterface& ui);

// After iteration `iteration` (1-based) of a design-option loop: false, after
// message 2495, when the user asked to stop; otherwise the iteration is
// logged and shown, and the loop goes on.
bool DesignIterationFinished(UserInterface& ui, int iteration);

struct ProgramState;

// The line that closes the log of a run.
enum class RunEndLine {
  Ready,         // text 2477: the calculation is ready
  None,          // nothing (after an eigenfrequency run)
  NotCompleted,  // text 9255: the report was refused or not written, no results
};

// The end of a run, also after a failed report: records the end time in the
// results and writes a blank line, the end line, the end time (text 554) and
// the run time in seconds (text 555).
void WriteEndOfRunLog(ProgramState& state, UserInterface& ui,
                      RunEndLine endLine = RunEndLine::Ready);

}  // namespace quorv
