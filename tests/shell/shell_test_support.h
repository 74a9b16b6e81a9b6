// Stand-ins for the main window and its file dialogs, for tests of the
// shell's commands without windows: the window is a table of item states
// that records the routines called; the chooser answers from a queue and
// keeps every request it got.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../host/host_test_doubles.h"
#include "../runcontrol/recording_error_sink.h"
#include "engine2d/frame_generators.h"
#include "host/file_chooser.h"
#include "host/shell_window.h"
#include "model/beam_properties.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "shell/recent_files.h"
#include "shell/shell_context.h"

namespace quorv::shell_test {

// Small jobs for the commands to read and write: a two-node cantilever in
// the plane, and a cantilever of two beams in space.
inline Job Cantilever2D() {
  FrameBuilder2D b;
  const auto n1 = b.Node(0.0, 0.0);
  const auto n2 = b.Node(5.0, 0.0);
  b.Beam(n1, n2);
  b.Fix(n1);
  b.NodalLoad(1, n2, 0.0, -1.0, 0.0);
  return b.Build();
}

inline Job Cantilever3D() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int n = 0; n < 3; ++n) job.NodeCoords[n] = {n * 2.0, 0.0, 0.0};
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {2, 3};
  for (int b = 0; b < 2; ++b) {
    auto& p = job.BeamProps.PropertyRows[b];
    p[Prop3EModulus] = 2.1e8;
    p[Prop3ShearModulus] = 8.1e7;
    p[Prop3Area] = 1e-2;
    p[Prop3Ixx] = p[Prop3Iyy] = p[Prop3Izz] = 1e-4;
  }
  job.NodeSupports[1] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  for (int n = 2; n <= 3; ++n) job.NodeSupports[n].fill(FreeMarker);
  job.CalcSupports = job.NodeSupports;
  return job;
}

using host_test::FakeFileChooser;
using host_test::FakeShellWindow;
using host_test::ItemState;

// A complete context on its own job, state, recording interface, window,
// chooser, lists and error sink.
struct ShellFixture {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  FakeShellWindow window;
  FakeFileChooser chooser;
  RecentFileLists recent;
  RecordingErrorSink errors;
  ShellContext shell{job, state, ui, window, chooser, recent, errors};
};

}  // namespace quorv::shell_test
