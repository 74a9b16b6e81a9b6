// What the 3D load-grid tests share: recording links for the 3D window and
// the drop sources, and small 3D frames built in code.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../shell/shell_test_support.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/load_window_services.h"
#include "loads3d/distributed_loads_window_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::loads3d_test {

class RecordingView : public View3DLink {
 public:
  bool open = true;
  std::vector<std::string> calls;  // "Repaint", "MarkBeam 0", "Direction 2", "Tab 1", ...
  bool IsOpen() const override { return open; }
  void Close() override {
    calls.push_back("Close");
    open = false;
  }
  void Recreate() override { calls.push_back("Recreate"); }
  void Repaint() override { calls.push_back("Repaint"); }
  void RepaintMarkBeam(int index) override { calls.push_back("MarkBeam " + std::to_string(index)); }
  void RepaintMarkNode(int node) override { calls.push_back("MarkNode " + std::to_string(node)); }
  void SelectCaseTab(int tab) override { calls.push_back("Tab " + std::to_string(tab)); }
  void SetDirectionGroup(int item) override { calls.push_back("Direction " + std::to_string(item)); }
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

class FakeDrops : public LoadDropSources {
 public:
  bool snow = false;
  bool wind = false;
  std::string value;
  bool SnowWindowOpen() override { return snow; }
  bool WindWindowOpen() override { return wind; }
  std::string DragValueText() override { return value; }
};

// The in-memory spreadsheet, whose worksheet choice can be made to fail.
class TestSheet : public MemorySpreadsheetLink {
 public:
  bool selectFails = false;
  void SelectWorksheet(int sheet) override {
    if (selectFails) throw SpreadsheetError{"no such sheet"};
    MemorySpreadsheetLink::SelectWorksheet(sheet);
  }
};

// A 3D job of the given nodes and beams (node numbers) with `cases` base cases.
inline Job Frame(std::initializer_list<std::array<double, 3>> nodes,
                 std::initializer_list<std::array<NodeNumber, 2>> beams, int cases = 1) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<int>(nodes.size());
  job.BeamCount = static_cast<int>(beams.size());
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  std::size_t n = 0;
  for (const auto& c : nodes) job.NodeCoords[n++] = c;
  n = 0;
  for (const auto& b : beams) job.BeamNodes[n++] = b;
  return job;
}

// The window's logic over recording links, with the sound off.
class WindowModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
  }
  DistributedLoadsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<DistributedLoadsWindow3D>(
        job, state,
        DistLoadsWindowLinks3D{ui, items, view, drops, sheet, [this] { return portalTool; }});
    model->Create();
    return *model;
  }
  // The user opens the editor on (col, row) and types `text` over its contents.
  void Type(int col, int row, const std::string& text) {
    InputGrid& g = model->Grid();
    ASSERT_TRUE(g.SelectCell(col, row)) << col << "," << row;
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
    if (text.empty()) g.EditorTextEdited(col, row, "");
  }
  const std::string& Cell(int col, int row) { return model->Grid().Cell(col, row); }
  TVerdeeldeStaafBel3D& Loads() { return job.DistLoads3D; }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  shell_test::FakeShellWindow items;
  RecordingView view;
  FakeDrops drops;
  TestSheet sheet;
  bool portalTool = false;
  std::unique_ptr<DistributedLoadsWindow3D> model;
};

}  // namespace quorv::loads3d_test
