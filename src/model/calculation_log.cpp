#include "model/calculation_log.h"

#include <ctime>

#include "model/localized_texts.h"

namespace quorv {

TimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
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
  if (ui.StopRequested()) {
    ui.Show(MessageKind::Information, 2495, Text(2495));
    return false;
  }
  ui.AppendLog("******");
  ui.AppendLog(Text(2494) + std::to_string(iteration));
  ui.ShowDesignIteration(iteration);
  return true;
}

}  // namespace quorv
