// What the 3D window tests share: a recording 3D-window link installed for
// each test, and small 3D jobs built in code.
#pragma once

#include <string>
#include <vector>

#include "../../input2d/ui/input_window_test_support.h"
#include "model/job.h"
#include "model/model_types.h"
#include "host/view3d_link.h"

namespace quorv::input3d_test {

using input2d_test::Child;
using input2d_test::Click;
using input2d_test::Press;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;
using input2d_test::Type;

class RecordingView3D : public View3DLink {
 public:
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

// Installs a recording link for the life of the object.
class ScopedView3D {
 public:
  ScopedView3D() { InstallView3DLink(&link); }
  ~ScopedView3D() { InstallView3DLink(nullptr); }
  RecordingView3D link;
};

// A 3D job of `coords` nodes with free supports and `cases` base cases.
inline Job Frame3D(std::initializer_list<std::array<double, 3>> coords, int cases = 1) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<int>(coords.size());
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  int n = 0;
  for (const auto& c : coords) job.NodeCoords[static_cast<std::size_t>(n++)] = c;
  for (int k = 1; k <= job.NodeCount; ++k) job.NodeSupports[static_cast<std::size_t>(k)].fill(FreeMarker);
  job.CalcSupports = job.NodeSupports;
  return job;
}

}  // namespace quorv::input3d_test
