// Recording stand-ins for the interfaces through which the commands and
// windows reach the program: the main window's items and routines, the file
// chooser and the link to the 3D window (the input windows' host, which
// needs the widgets, is in ui/recording_input_host.h). Each records what it
// was asked, so that a test runs without the main window.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/file_chooser.h"
#include "host/menu_state.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"

namespace quorv::host_test {

// Holds the state of menu items, windows, file answers and the 3D view as plain public members,
// which a test fills in beforehand and reads afterwards. In the shell window the item setters and
// getters meet in one map keyed by name, while its routines append their name to a call list. The
// file chooser hands out queued answers and keeps the requests, and the 3D view turns its commands
// into lines of text. Queries leave no trace in the lists, so a test can count commands exactly.
struct ItemState {
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  std::string text;
};

class FakeShellWindow : public ShellWindow {
 public:
  // The transparent std::less<> lets find take a string_view without building a string. An item
  // has an entry only once a setter or Item has named it.
  std::map<std::string, ItemState, std::less<>> items;
  bool unitsPanelEnabled = true;
  // This is the total and includes the two counts below, because closing those windows subtracts
  // from it. A test that sets outputAndLogWindows to 2 must count these 2 here as well.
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

  // Adds the item with the ItemState defaults on first use. The reference stays valid when more
  // items are added, since a map does not move its elements.
  ItemState& Item(std::string_view name) {
    auto it = items.find(name);
    if (it == items.end()) it = items.emplace(std::string(name), ItemState{}).first;
    return it->second;
  }
  const ItemState* Find(std::string_view name) const {
    const auto it = items.find(name);
    return it == items.end() ? nullptr : &it->second;
  }
  // Compares the whole text, arguments included: after "OpenTextFileWindow(a.txt)" a count of
  // "OpenTextFileWindow" is 0.
  int Count(std::string_view call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  // The item setters change the map only and add nothing to calls, so tests check the resulting
  // state and not the number of times it was set.
  void SetItemEnabled(std::string_view name, bool enabled) override {
    Item(name).enabled = enabled;
  }
  // An item without an entry reads as enabled, the same default as in ItemState, and asking does
  // not create one.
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
    // The source runs at the moment of the call, so captions keeps what the title would have been
    // then, even if the program state changes later.
    if (captionSource) captions.push_back(captionSource());
  }
  void UpdateUnitsCaptions() override { calls.push_back("UpdateUnitsCaptions"); }
  void SetMenuVisibilityForJobKind() override { calls.push_back("SetMenuVisibilityForJobKind"); }
  void SetMenusForCalculationType(bool Static) override {
    calls.push_back(Static ? "SetMenusForCalculationType(true)"
                           : "SetMenusForCalculationType(false)");
  }
  MenuStateTable MenuStates() const override { return menuStates; }
  // Replaces the table as a whole but leaves items alone, so ItemEnabled does not reflect what is
  // applied here.
  void ApplyMenuStates(const MenuStateTable& table) override {
    menuStates = table;
    calls.push_back("ApplyMenuStates");
  }

  int ChildWindowCount() const override { return childWindows; }
  void CloseAllChildWindows() override {
    calls.push_back("CloseAllChildWindows");
    // With 5 windows open and windowsThatStay at 1, the total becomes 1. Both partial counts still
    // go to 0, so a window that stays belongs to neither kind.
    childWindows = windowsThatStay;
    outputAndLogWindows = geometryWindows = 0;
  }
  // Windows that refuse to close (their question answered No).
  int windowsThatStay = 0;
  void CloseOutputAndLogWindows() override {
    calls.push_back("CloseOutputAndLogWindows");
    // The subtraction must come before the count is cleared. A second call then subtracts 0 and
    // leaves the total as it is.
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
  // A queued nullopt cancels one dialog and lets the next one receive the answer behind it, which
  // an empty queue cannot do.
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;

  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override {
    // The request is stored before the queue is looked at, so cancelled dialogs are recorded too.
    openRequests.push_back(request);
    if (openAnswers.empty()) return std::nullopt;
    // Must be a copy: pop_front destroys the element that front refers to.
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

class RecordingView3D : public View3DLink {
 public:
  // A test may set this directly to start with an open view, without an "Open" line in calls.
  bool open = false;
  std::vector<std::string> calls;  // "Open", "Close", "Repaint", "MarkNode 3", ...

  bool IsOpen() const override { return open; }
  void Open() override {
    calls.push_back("Open");
    open = true;
  }
  void Close() override {
    calls.push_back("Close");
    open = false;
  }
  // Leaves open unchanged, unlike Open and Close.
  void Recreate() override { calls.push_back("Recreate"); }
  void Repaint() override { calls.push_back("Repaint"); }
  void RepaintMarkNode(int node) override { calls.push_back("MarkNode " + std::to_string(node)); }
  void RepaintMarkBeam(int index) override { calls.push_back("MarkBeam " + std::to_string(index)); }
  void Rescale() override { calls.push_back("Rescale"); }
  void KeepViewCentre() override { calls.push_back("KeepViewCentre"); }
  void SetNewNodeCaption(const std::string& caption) override {
    calls.push_back("Caption " + caption);
  }
  void SetButtonEnabled(std::string_view name, bool enabled) override {
    // The state is part of the text, so enabling and disabling the same button are counted
    // separately.
    calls.push_back(std::string(enabled ? "Enable " : "Disable ") + std::string(name));
  }
  void SetPanelVisible(std::string_view name, bool visible) override {
    calls.push_back(std::string(visible ? "Show " : "Hide ") + std::string(name));
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

}  // namespace quorv::host_test
