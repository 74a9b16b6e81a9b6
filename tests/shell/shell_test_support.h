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

#include "../runcontrol/recording_error_sink.h"
#include "engine2d/frame_generators.h"
#include "model/beam_properties.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "host/file_chooser.h"
#include "shell/recent_files.h"
#include "shell/shell_context.h"
#include "host/shell_window.h"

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

struct ItemState {
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  std::string text;
};

class FakeShellWindow : public ShellWindow {
 public:
  std::map<std::string, ItemState, std::less<>> items;
  bool unitsPanelEnabled = true;
  int childWindows = 0;
  // Of the child windows: the output text window and the calculation log.
  int outputAndLogWindows = 0;
  int geometryWindows = 0;
  // Every routine called, in order ("UpdateMainCaption", "CloseAllChildWindows",
  // "SetMenusForCalculationType(true)", "OpenTextFileWindow(<name>)",
  // "OpenStartDialog", ...).
  std::vector<std::string> calls;
  std::vector<std::string> textWindowsOpened;
  int startDialogsOpened = 0;
  MenuStateTable menuStates;
  // When set, every UpdateMainCaption records the caption it would show.
  std::function<std::string()> captionSource;
  std::vector<std::string> captions;

  ItemState& Item(std::string_view name) {
    auto it = items.find(name);
    if (it == items.end()) it = items.emplace(std::string(name), ItemState{}).first;
    return it->second;
  }
  const ItemState* Find(std::string_view name) const {
    const auto it = items.find(name);
    return it == items.end() ? nullptr : &it->second;
  }
  int Count(std::string_view call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  void SetItemEnabled(std::string_view name, bool enabled) override {
    Item(name).enabled = enabled;
  }
  bool ItemEnabled(std::string_view name) const override {
    const ItemState* s = Find(name);
    return s ? s->enabled : true;
  }
  void SetItemChecked(std::string_view name, bool checked) override {
    Item(name).checked = checked;
  }
  bool ItemChecked(std::string_view name) const override {
    const ItemState* s = Find(name);
    return s && s->checked;
  }
  void SetItemVisible(std::string_view name, bool visible) override {
    Item(name).visible = visible;
  }
  bool ItemVisible(std::string_view name) const override {
    const ItemState* s = Find(name);
    return s ? s->visible : true;
  }
  void SetItemText(std::string_view name, const std::string& text) override {
    Item(name).text = text;
  }
  std::string ItemText(std::string_view name) const override {
    const ItemState* s = Find(name);
    return s ? s->text : std::string();
  }
  void SetUnitsPanelEnabled(bool enabled) override { unitsPanelEnabled = enabled; }
  bool UnitsPanelEnabled() const override { return unitsPanelEnabled; }

  void UpdateMainCaption() override {
    calls.push_back("UpdateMainCaption");
    if (captionSource) captions.push_back(captionSource());
  }
  void UpdateUnitsCaptions() override { calls.push_back("UpdateUnitsCaptions"); }
  void SetMenuVisibilityForJobKind() override { calls.push_back("SetMenuVisibilityForJobKind"); }
  void SetMenusForCalculationType(bool Static) override {
    calls.push_back(Static ? "SetMenusForCalculationType(true)"
                           : "SetMenusForCalculationType(false)");
  }
  MenuStateTable MenuStates() const override { return menuStates; }
  void ApplyMenuStates(const MenuStateTable& table) override {
    menuStates = table;
    calls.push_back("ApplyMenuStates");
  }

  int ChildWindowCount() const override { return childWindows; }
  void CloseAllChildWindows() override {
    calls.push_back("CloseAllChildWindows");
    childWindows = outputAndLogWindows = geometryWindows = 0;
  }
  void CloseOutputAndLogWindows() override {
    calls.push_back("CloseOutputAndLogWindows");
    childWindows -= outputAndLogWindows;
    outputAndLogWindows = 0;
  }
  void CloseGeometryWindows() override {
    calls.push_back("CloseGeometryWindows");
    childWindows -= geometryWindows;
    geometryWindows = 0;
  }
  void OpenTextFileWindow(const std::string& fileName) override {
    calls.push_back("OpenTextFileWindow(" + fileName + ")");
    textWindowsOpened.push_back(fileName);
  }
  void OpenStartDialog() override {
    calls.push_back("OpenStartDialog");
    ++startDialogsOpened;
  }
};

class FakeFileChooser : public FileChooser {
 public:
  // The answers, first in first out; an empty queue cancels.
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;

  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override {
    openRequests.push_back(request);
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
};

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
