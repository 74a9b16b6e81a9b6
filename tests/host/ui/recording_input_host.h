// A recording InputWindowHost over the recording item table, for the window
// tests: it shows the windows it is handed and records every call.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../host_test_doubles.h"
#include "host/input_window_host.h"

namespace quorv::host_test {

class RecordingInputHost : public InputWindowHost {
 public:
  FakeShellWindow items;
  // Holds entries in call order. Repaints and marks go to their own fields instead, and the plain
  // getters and ActivateGeometryWindow leave no trace.
  std::vector<std::string> calls;  // "RunMenuCommand(Coordinaten)", "CloseGeometryWindow", ...
  // Tests can set this directly. While it is false, repaints are not counted and marks are
  // dropped.
  bool geometryOpen = false;
  int repaints = 0;
  std::vector<int> markedNodes;
  std::vector<int> markedBeams;
  // The window last passed to CloseChildWindowsExcept. It is noted, not owned, and that call
  // closes nothing here.
  QWidget* kept = nullptr;
  std::function<void(std::string_view)> onMenuCommand;

  ShellWindow& Items() override { return items; }
  void CloseChildWindowsExcept(QWidget* keep) override {
    kept = keep;
    calls.push_back("CloseChildWindowsExcept");
  }
  void PlaceChildWindow(QWidget* window) override {
    calls.push_back("PlaceChildWindow");
    window->show();
  }
  void RunMenuCommand(std::string_view name) override {
    calls.push_back("RunMenuCommand(" + std::string(name) + ")");
    // Runs after the entry is stored, so calls made by the callback are listed behind the command
    // that caused them. The check is needed because calling an empty std::function throws.
    if (onMenuCommand) onMenuCommand(name);
  }
  QWidget* DialogParent() override { return nullptr; }
  bool GeometryWindowOpen() override { return geometryOpen; }
  void RepaintGeometryWindow() override { repaints += geometryOpen ? 1 : 0; }
  void MarkNodeInGeometryWindow(int node) override {
    if (geometryOpen) markedNodes.push_back(node);
  }
  void MarkBeamInGeometryWindow(int beam) override {
    if (geometryOpen) markedBeams.push_back(beam);
  }
  void ActivateGeometryWindow() override {}
  void CloseGeometryWindow() override {
    calls.push_back("CloseGeometryWindow");
    geometryOpen = false;
  }
  void OpenGeometryWindow() override {
    calls.push_back("OpenGeometryWindow");
    geometryOpen = true;
  }

  // Compares whole entries, so a menu command is found with its argument, as in
  // "RunMenuCommand(Coordinaten)", and not by the bare method name.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

}  // namespace quorv::host_test
