// Small helpers that several benchmarks share.
#pragma once

#include <QGuiApplication>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "model/job.h"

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

// The processor time of the calling thread in seconds: on a shared machine
// the counters then show how the work grows, not how busy the others are.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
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

// The nodes and beams of a plane grid of `bays` bays, `spacing` apart in X
// and Y (storeys upwards to -Y), with as many storeys as give about `beams`
// beams: the girders storey by storey, then the columns. Node n of column
// i, storey j is j x (bays + 1) + i + 1.
inline void GridGeometry(Job& job, int bays, int beams, double spacing) {
  const int storeys = std::max(1, (beams - bays) / (2 * bays + 1));
  job.NodeCount = (bays + 1) * (storeys + 1);
  job.BeamCount = bays * (storeys + 1) + (bays + 1) * storeys;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  const auto node = [&](int i, int j) { return j * (bays + 1) + i + 1; };
  for (int j = 0; j <= storeys; ++j)
    for (int i = 0; i <= bays; ++i)
      job.NodeCoords[static_cast<std::size_t>(node(i, j) - 1)] = {spacing * i, -spacing * j, 0.0};
  int b = 0;
  for (int j = 0; j <= storeys; ++j)
    for (int i = 0; i < bays; ++i)
      job.BeamNodes[static_cast<std::size_t>(b++)] = {static_cast<NodeNumber>(node(i, j)),
                                                      static_cast<NodeNumber>(node(i + 1, j))};
  for (int j = 0; j < storeys; ++j)
    for (int i = 0; i <= bays; ++i)
      job.BeamNodes[static_cast<std::size_t>(b++)] = {static_cast<NodeNumber>(node(i, j)),
                                                      static_cast<NodeNumber>(node(i, j + 1))};
}

}  // namespace quorv::bench
