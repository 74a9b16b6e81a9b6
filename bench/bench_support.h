// Small helpers that several benchmarks share.
#pragma once

#include <QGuiApplication>
#include <fstream>
#include <string>

namespace quorv::bench {

// Fonts and text layout need an application object; benchmarks run without
// a display, so it is made offscreen unless the caller chose a platform.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "quorv_bench";
  static char* argv[] = {name, nullptr};
  if (!QGuiApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
  }
}

// The peak resident memory of the process so far, in MiB (0 where the
// system does not tell).
inline double PeakResidentMiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

}  // namespace quorv::bench
