// The spreadsheet exchange of the 3D distributed-load and arbitrary-load
// windows on the in-memory spreadsheet with a cell set per worksheet: the
// sheets per case and direction, the sheet of the shown case, the Global
// cells and pastes that take every case or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "host/beam_load_chooser_link.h"
#include "loads3d/arbitrary_loads_window_3d.h"
#include "loads3d_test_support.h"

namespace quorv::beam_load_sheets_3d_test {
namespace {

using loads3d_test::Frame;

class OpenChooser : public BeamLoadChooser3DLink {
 public:
  bool ChooserOpen() const override { return true; }
  void MarkPresentLoadKinds() override {}
};

Job FourBeams(int cases) {
  return Frame({{0, 0, 0}, {4, 0, 0}, {7, 0, 0}, {11, 0, 0}, {16, 0, 0}},
               {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, cases);
}

std::vector<std::string> Selections(const MemorySpreadsheetLink& link) {
  std::vector<std::string> out;
  for (const std::string& c : link.calls)
    if (c.rfind("SelectWorksheet", 0) == 0) out.push_back(c.substr(16));
  return out;
}

class DistributedSheets : public loads3d_test::WindowModelTest {
 protected:
  void SetUp() override {
    WindowModelTest::SetUp();
    sheet.cellsPerSheet = true;
  }
};

TEST_F(DistributedSheets, OneSheetPerCaseAndTheCaseSwitchSelectsIt) {
  Job j = FourBeams(3);
  j.DistLoads3D.resize(3, 4);
  j.DistLoads3D.LoadZ[1][2] = {-5.0, -7.0};
  j.DistLoads3D.Global[1][2] = true;
  DistributedLoadsWindow3D& m = Open(std::move(j));
  m.ChooseCase(1);
  EXPECT_FALSE(m.PasteEnabled());
  sheet.calls.clear();
  m.NaarExcelClick();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(m.PasteEnabled());
  EXPECT_EQ(Selections(sheet), (std::vector<std::string>{"1", "2", "3", "2"}));
  EXPECT_EQ(sheet.calls.front(), "OpenSpreadsheetSheet " + Text(1399) + " 3");
  // Rows 2-5 for the four beams; the colours, widths and frame of the layout.
  auto& case2 = sheet.CellsOf(2);
  EXPECT_EQ(std::get<double>(case2[{4, 5}]), -5.0);
  EXPECT_EQ(std::get<double>(case2[{4, 9}]), -7.0);
  EXPECT_EQ(std::get<double>(case2[{4, 6}]), 4.0);  // node J of beam 3
  EXPECT_EQ(std::get<std::string>(case2[{4, 10}]), "  " + Text(2892));
  EXPECT_EQ(std::get<std::string>(case2[{5, 10}]), "  N");
  EXPECT_EQ(std::get<std::string>(case2[{1, 1}]), Text(347));
  EXPECT_EQ(case2.count({6, 1}), 0u);
  const auto has = [&](const std::string& call) {
    return std::find(sheet.calls.begin(), sheet.calls.end(), call) != sheet.calls.end();
  };
  EXPECT_TRUE(has("SetRangeColor A2 A5 210,210,255"));
  EXPECT_TRUE(has("SetRangeColor B2 B5 210,180,255"));
  EXPECT_TRUE(has("SetRangeColor A1 J1 150,150,255"));
  EXPECT_TRUE(has("SetColumnWidth A1 A5 9"));
  EXPECT_TRUE(has("SetColumnWidth G1 G5 11"));
  EXPECT_TRUE(has("SetRangeLocked J2 J5 false"));
  EXPECT_TRUE(has("FreezePanesAtCell A2"));
  EXPECT_TRUE(has("SetRangeNumberFormat C2 E5 ###0.000"));
  // The case switch selects worksheet k while the sheet is open.
  sheet.calls.clear();
  m.ChooseCase(2);
  EXPECT_EQ(Selections(sheet), std::vector<std::string>{"3"});
  // A second copy while the sheet is open: 4398 and nothing written.
  sheet.calls.clear();
  m.NaarExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4398});
  EXPECT_TRUE(sheet.calls.empty());
}

TEST_F(DistributedSheets, PasteReadsEveryCaseOrNone) {
  DistributedLoadsWindow3D& m = Open(FourBeams(2));
  m.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4392});
  EXPECT_EQ(ui.events[0].text, Text(4392) + Text(4393));
  ui.events.clear();
  m.NaarExcelClick();
  // Case 1: a load and "y" (global by the first letter in capitals); case 2: an empty Global cell.
  sheet.CellsOf(1)[{2, 3}] = SpreadsheetValue(3.5);
  sheet.CellsOf(1)[{2, 10}] = SpreadsheetValue(std::string(" y"));
  sheet.CellsOf(2)[{3, 8}] = SpreadsheetValue(-2.0);
  sheet.CellsOf(2)[{3, 10}] = SpreadsheetValue{};
  job.DistLoads3D.Global[1][1] = true;
  m.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_EQ(job.DistLoads3D.LoadX[0][0][0], 3.5);
  EXPECT_TRUE(job.DistLoads3D.Global[0][0]);
  EXPECT_EQ(job.DistLoads3D.LoadY[1][1][1], -2.0);
  EXPECT_FALSE(job.DistLoads3D.Global[1][1]);
  EXPECT_EQ(Cell(2, 2), "    3.500");  // the shown case's rows rewritten
  // A text in case 2's sheet: 4400 and every case as before.
  ui.events.clear();
  sheet.CellsOf(1)[{2, 3}] = SpreadsheetValue(9.0);
  sheet.CellsOf(2)[{4, 4}] = SpreadsheetValue(std::string("abc"));
  const Job before = job;
  m.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  EXPECT_TRUE(job == before);
  EXPECT_EQ(sheet.cursorDepth, 0);
}

class ArbitrarySheets : public loads3d_test::WindowModelTest {
 protected:
  void SetUp() override {
    WindowModelTest::SetUp();
    sheet.cellsPerSheet = true;
  }
  ArbitraryLoadsWindow3D& OpenArbitrary(Job j) {
    job = std::move(j);
    arbitrary = std::make_unique<ArbitraryLoadsWindow3D>(
        job, state, ArbitraryLoadsLinks3D{ui, items, view, sheet, chooser, drops, [] { return false; }});
    arbitrary->FormCreate();
    arbitrary->FormActivate();
    return *arbitrary;
  }
  WilStaafBelTypN3D& L(int c, int d, int beam) {
    return job.ArbitraryLoads3D[static_cast<std::size_t>(c)].Directions[static_cast<std::size_t>(d)]
                               [static_cast<std::size_t>(beam - 1)];
  }
  OpenChooser chooser;
  std::unique_ptr<ArbitraryLoadsWindow3D> arbitrary;
};

TEST_F(ArbitrarySheets, ThreeSheetsPerCaseInTheOrderXYZ) {
  ArbitraryLoadsWindow3D& w = OpenArbitrary(FourBeams(3));
  L(1, 2, 3).Points[0] = 1.5;
  L(1, 2, 3).Points[1] = -4.0;
  L(1, 2, 3).Global = true;
  w.ChooseCase(1);
  sheet.calls.clear();
  w.NaarExcelClick();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(sheet.calls.front(), "OpenSpreadsheetSheet " + Text(1399) + " 3 per direction");
  EXPECT_EQ(Selections(sheet), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "4"}));
  auto& z2 = sheet.CellsOf(6);  // case 2, Z
  EXPECT_EQ(std::get<double>(z2[{4, 3}]), 1.5);
  EXPECT_EQ(std::get<double>(z2[{4, 4}]), -4.0);
  EXPECT_EQ(std::get<std::string>(z2[{4, 2}]), Text(3001));
  EXPECT_EQ(std::get<std::string>(z2[{5, 2}]), Text(3002));
  EXPECT_EQ(std::get<std::string>(z2[{1, 21}]), "X-Coord. 10");
  EXPECT_EQ(std::get<std::string>(z2[{1, 22}]), Text(3000) + "10");
  // A switch to case 2 on the Z page selects sheet 6.
  sheet.calls.clear();
  w.SwitchPage(2);
  EXPECT_EQ(Selections(sheet).back(), "6");
}

TEST_F(ArbitrarySheets, PasteReadsEveryDirectionOrNone) {
  ArbitraryLoadsWindow3D& w = OpenArbitrary(FourBeams(2));
  w.NaarExcelClick();
  sheet.CellsOf(2)[{2, 2}] = SpreadsheetValue(std::string("y"));  // case 1, Y: global
  sheet.CellsOf(2)[{2, 4}] = SpreadsheetValue(6.0);
  sheet.CellsOf(6)[{3, 2}] = SpreadsheetValue{};                  // case 2, Z: local
  L(1, 2, 2).Global = true;
  w.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_TRUE(L(0, 1, 1).Global);
  EXPECT_EQ(L(0, 1, 1).Points[1], 6.0);
  EXPECT_FALSE(L(1, 2, 2).Global);
  EXPECT_EQ(w.Grid(1).Cell(6, 2), "     6.000");
  // A text in case 2's sheets: 4400 and every case unchanged.
  ui.events.clear();
  sheet.CellsOf(2)[{2, 4}] = SpreadsheetValue(8.0);
  sheet.CellsOf(5)[{3, 7}] = SpreadsheetValue(std::string("zz"));
  const Job before = job;
  w.VanExcelClick();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  EXPECT_TRUE(job == before);
}

}  // namespace
}  // namespace quorv::beam_load_sheets_3d_test
