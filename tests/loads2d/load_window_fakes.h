// Stand-ins for the neighbours of the 2D load windows: a plot window that
// records what it was asked, drop sources with a value to offer, and a
// spreadsheet that keeps every worksheet apart.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "jobfile/spreadsheet_link.h"
#include "loads2d/load_window_services.h"
#include "model/job.h"

namespace quorv::loads_test {

struct RecordingPlot : LoadPlotWindow {
  bool open = false;
  std::vector<std::string> calls;
  bool IsOpen() override { return open; }
  void Repaint() override { calls.push_back("Repaint"); }
  void RepaintMarkedBeam(int beam) override { calls.push_back("MarkBeam " + std::to_string(beam)); }
  void RepaintMarkedNode(int node) override { calls.push_back("MarkNode " + std::to_string(node)); }
  void SelectCaseTab(int index) override { calls.push_back("Tab " + std::to_string(index)); }
  void DisableCombinationChoice() override { calls.push_back("NoCombinations"); }
  void PressKindButton(int kind) override { calls.push_back("Kind " + std::to_string(kind)); }
  void Close() override { open = false; }
  void Create(int kind, int baseCase) override {
    calls.push_back("Create " + std::to_string(kind) + " " + std::to_string(baseCase));
  }
};

struct FakeDrops : LoadDropSources {
  bool snow = false, wind = false;
  std::string value;
  bool SnowWindowOpen() override { return snow; }
  bool WindWindowOpen() override { return wind; }
  std::string DragValueText() override { return value; }
};

// Each worksheet holds its own cells; selecting a sheet that was not opened
// fails as a renamed or deleted sheet does.
class SheetsLink : public MemorySpreadsheetLink {
 public:
  std::map<int, std::map<std::pair<int, int>, SpreadsheetValue>> sheets;
  int current = 1;

  void OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok, bool perDirection,
                            UserInterface& ui) override {
    MemorySpreadsheetLink::OpenSpreadsheetSheet(baseName, count, ok, perDirection, ui);
    sheets.clear();
    current = 1;
  }
  void SelectWorksheet(int sheet) override {
    MemorySpreadsheetLink::SelectWorksheet(sheet);
    if (sheet < 1 || sheet > static_cast<int>(sheetNames.size()))
      throw SpreadsheetError{"no such sheet"};
    sheets[current] = cells;
    cells = sheets[sheet];
    current = sheet;
  }
  std::map<std::pair<int, int>, SpreadsheetValue>& Sheet(int s) {
    sheets[current] = cells;
    return sheets[s];
  }
  void Reload() { cells = sheets[current]; }
};

// Beams 1..3 along X from (0,0), length 2 each; beam 4 at 30 degrees, beam 5
// at 60 degrees and beam 6 vertical, all from node 1.
inline Job Frame(int cases = 3) {
  FrameBuilder2D b(cases);
  const int n1 = b.Node(0.0, 0.0);
  const int n2 = b.Node(2.0, 0.0);
  const int n3 = b.Node(4.0, 0.0);
  const int n4 = b.Node(6.0, 0.0);
  const int n5 = b.Node(2.0 * std::cos(M_PI / 6), 2.0 * std::sin(M_PI / 6));
  const int n6 = b.Node(1.0, std::tan(M_PI / 3));
  const int n7 = b.Node(0.0, 3.0);
  b.Beam(n1, n2);
  b.Beam(n2, n3);
  b.Beam(n3, n4);
  b.Beam(n1, n5);
  b.Beam(n1, n6);
  b.Beam(n1, n7);
  b.Fix(n1);
  Job job = b.Build();
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  return job;
}

// `beams` beams in a row along X from node 1 (fixed): beam 1 of length
// `first`, the others of length 1.
inline Job BeamsInARow(int beams, double first, int cases = 2) {
  FrameBuilder2D b(cases);
  int last = b.Node(0.0, 0.0);
  double x = 0.0;
  for (int i = 0; i < beams; ++i) {
    x += i == 0 ? first : 1.0;
    const int n = b.Node(x, 0.0);
    b.Beam(last, n);
    last = n;
  }
  b.Fix(1);
  Job job = b.Build();
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  return job;
}

}  // namespace quorv::loads_test
