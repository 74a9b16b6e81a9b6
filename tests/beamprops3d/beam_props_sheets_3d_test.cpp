// The worksheet copies and pastes of the 3D beam-properties window on the
// in-memory spreadsheet: each page's layout as the calls that write it, the
// paste buttons, and pastes that take everything or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "host/view3d_link.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::beam_props_sheets_3d_test {
namespace {

using W = BeamPropsWindow3D;

class NoView : public View3DLink {
 public:
  bool IsOpen() const override { return false; }
  void Close() override {}
  void Repaint() override {}
  void RepaintMarkBeam(int) override {}
};

// Two beams with every value a sheet shows set to something recognisable, so a column written to
// the wrong place is noticed. The concrete sizes and grades stay 0 on purpose, since the tests
// check what the window puts in their place.
Job TwoBeams() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t i = 0; i < 2; ++i) {
    job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3EModulus] = 2.6e8;
    r[Prop3ShearModulus] = 1e8;
    r[Prop3Density] = 7850;
    r[Prop3Area] = 0.04;
    r[Prop3Iyy] = 3e-4;  // A, Iyy and Izz give the concrete page a missing width and height
    r[Prop3Izz] = 1.2e-4;
    // Stored in radians; the geometry sheet shows and takes degrees, so this appears as 90.
    r[Prop3Beta] = std::numbers::pi / 2;
    job.BeamProps.Moduli3D[i] = {1, 2, 3, 4, 5};
    job.BeamProps.StressLimits3D[i] = {235, -235};
    job.SectionCode3D[i] = 'R';
  }
  job.BeamProps.Descriptions = {"IPE 300", "HE 200 A"};
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.DesignOption.DesignListCount = 2;
  return job;
}

// The calls of a copy but the cells and the borders of single cells.
std::vector<std::string> LayoutCalls(const MemorySpreadsheetLink& link) {
  // Cell values and single borders are left out because their number grows with the data; what
  // remains is compared in order with the expected list, so a swapped step fails too.
  std::vector<std::string> out;
  for (const std::string& c : link.calls)
    if (c.rfind("SetCellValue", 0) != 0 && c.rfind("BorderAroundCell", 0) != 0) out.push_back(c);
  return out;
}

int Count(const MemorySpreadsheetLink& link, const std::string& prefix) {
  return static_cast<int>(std::count_if(link.calls.begin(), link.calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

class BeamPropsSheets3DTest : public ::testing::Test {
 protected:
  void SetUp() override { AppSettings().SoundOnWarnings = false; }
  W& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<W>(job, state,
                                BeamPropsLinks3D{ui, view, &link, [] { return false; },
                                                 [] { return false; }, [] {}, [] {}});
    model->FormCreate();
    // Messages from opening are dropped, so the tests see just those of the copy or paste.
    ui.events.clear();
    return *model;
  }
  // Takes the row first and the column second, the reverse of the grids' Cell(col, row). A cell
  // that was not written, or holds neither number nor text, gives "-".
  std::string Cell(int row, int col) {
    const auto it = link.cells.find({row, col});
    if (it == link.cells.end()) return "-";
    if (const double* d = std::get_if<double>(&it->second)) return FormatReal(*d);
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return "-";
  }
  ScopedSettings settingsScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  NoView view;
  MemorySpreadsheetLink link;
  std::unique_ptr<W> model;
};

// Pages with one header row put the two beams in rows 2 and 3 and freeze at B2; those with a unit
// row use rows 3 and 4 and freeze at B3. The design list formats down to row 65536 whatever its
// count, which leaves room for entries added in the sheet.
TEST_F(BeamPropsSheets3DTest, EachPageWritesItsLayout) {
  const std::string num = "255,210,210", head = "255,150,150", val = "210,255,210";
  struct Case {
    const char* name;
    int sheet;
    int mode;
    bool eigen;
    std::vector<std::string> calls;
  };
  // Between the two stress cases the colours, locks and widths stop at column C in the elastic
  // mode, where the ratio columns D and E are not offered, while number formats and font still run
  // to E.
  const Case cases[] = {
      {"material", W::Sheet3Material, Mode3Elastic, false,
       {"SetRangeNumberFormat C2 C3 ####0.000", "SetRangeNumberFormat D2 D3 0.000E+00",
        "SetRangeNumberFormat E2 E3 0.000", "FreezePanesAtCell B2", "SetRangeColor A2 A3 " + num,
        "SetRangeColor B2 E3 " + val, "SetRangeColor A1 A1 " + head, "SetRangeColor B1 E1 " + head,
        "SetRangeLocked A1 A3 true", "SetRangeLocked B1 E1 true", "SetRangeLocked B2 E3 false",
        "SetColumnWidth B1 B3 40", "SetColumnWidth C1 D3 12", "SetColumnWidth E1 E3 10"}},
      {"geometry of an eigenfrequency job", W::Sheet3Geometry, Mode3Elastic, true,
       {"SetRangeNumberFormat B2 D3 0.00000E+00", "SetRangeNumberFormat E2 G3 0.00000E+00",
        "SetRangeNumberFormat I2 I3 0.00000E+00", "SetRangeNumberFormat H2 H3 ####0.000",
        "FreezePanesAtCell B2", "SetRangeColor A2 A3 " + num, "SetRangeColor B2 I3 " + val,
        "SetRangeColor A1 A1 " + head, "SetRangeColor B1 I1 " + head, "SetRangeLocked A1 A3 true",
        "SetRangeLocked B1 I1 true", "SetRangeLocked B2 I3 false", "SetColumnWidth B1 I3 14"}},
      {"concrete sizes", W::Sheet3Stresses1, Mode3Concrete, false,
       {"SetRangeNumberFormat B2 G3 0.000E+00", "FreezePanesAtCell B2", "SetRangeColor A2 A3 " + num,
        "SetRangeColor B2 G3 " + val, "SetRangeColor A1 G1 " + head, "SetRangeLocked A1 A3 true",
        "SetRangeLocked B1 G1 true", "SetRangeLocked B2 G3 false", "SetColumnWidth B1 G3 14"}},
      {"moduli", W::Sheet3Stresses1, Mode3Steel, false,
       {"SetRangeNumberFormat B2 F4 0.00000E+00", "FreezePanesAtCell B3", "SetRangeColor A2 A4 " + num,
        "SetRangeColor B3 F4 " + val, "SetRangeColor A1 F1 " + head, "SetRangeColor A2 F2 " + head,
        "SetRangeLocked A1 A4 true", "SetRangeLocked B1 F1 true", "SetRangeLocked B2 F2 true",
        "SetRangeLocked B3 F4 false", "SetColumnWidth B1 F4 16"}},
      {"stresses, steel", W::Sheet3Stresses, Mode3Steel, false,
       {"SetRangeNumberFormat B3 C4 ##0.000", "SetRangeNumberFormat D2 E4 #0.000",
        "SetRangeFontSize A1 E4 11", "FreezePanesAtCell B3", "SetRangeColor A2 A4 " + num,
        "SetRangeColor B2 E4 " + val, "SetRangeColor A1 E1 " + head, "SetRangeColor A2 E2 " + head,
        "SetRangeLocked A1 A4 true", "SetRangeLocked B1 E1 true", "SetRangeLocked B2 E2 true",
        "SetRangeLocked B2 E4 false", "SetColumnWidth A1 A4 10", "SetColumnWidth B1 E4 18"}},
      {"stresses, elastic", W::Sheet3Stresses, Mode3Elastic, false,
       {"SetRangeNumberFormat B3 C4 ##0.000", "SetRangeNumberFormat D2 E4 #0.000",
        "SetRangeFontSize A1 E4 11", "FreezePanesAtCell B3", "SetRangeColor A2 A4 " + num,
        "SetRangeColor B2 C4 " + val, "SetRangeColor A1 C1 " + head, "SetRangeColor A2 C2 " + head,
        "SetRangeLocked A1 A4 true", "SetRangeLocked B1 C1 true", "SetRangeLocked B2 C2 true",
        "SetRangeLocked B2 C4 false", "SetColumnWidth A1 A4 10", "SetColumnWidth B1 C4 18"}},
      {"grades", W::Sheet3Grades, Mode3Concrete, false,
       {"SetRangeFontSize A1 C4 11", "FreezePanesAtCell B3", "SetRangeColor A2 A4 " + num,
        "SetRangeColor B2 C4 " + val, "SetRangeColor A1 C1 " + head, "SetRangeColor A2 C2 " + head,
        "SetRangeLocked A1 A4 true", "SetRangeLocked B1 C1 true", "SetRangeLocked B2 C2 true",
        "SetRangeLocked B2 C4 false", "SetColumnWidth A1 A4 10", "SetColumnWidth B1 C4 14"}},
      {"design list", W::Sheet3DesignList, Mode3Steel, false,
       {"SetRangeNumberFormat B3 L65536 0.00000E+00", "SetRangeNumberFormat M2 N65536 0.000",
        "SetRangeFontSize A1 N65536 9", "FreezePanesAtCell B3", "SetRangeColor A2 A65536 " + num,
        "SetRangeColor B2 N65536 " + val, "SetRangeColor A1 N1 " + head,
        "SetRangeColor A2 N2 " + head, "SetRangeLocked A1 A65536 true", "SetRangeLocked B1 N1 true",
        "SetRangeLocked B2 N2 true", "SetRangeLocked B2 N65536 false", "SetColumnWidth A1 A65536 6",
        "SetColumnWidth B1 B65536 20", "SetColumnWidth C1 L65536 13", "SetColumnWidth M1 N65536 11"}},
      {"shear", W::Sheet3Shear, Mode3Elastic, false,
       {"SetRangeNumberFormat B2 C3 ####0.0000", "FreezePanesAtCell B2", "SetRangeColor A2 A3 " + num,
        "SetRangeColor B2 C3 " + val, "SetRangeColor A1 A1 " + head, "SetRangeColor B1 C1 " + head,
        "SetRangeLocked A1 A3 true", "SetRangeLocked B1 C1 true", "SetRangeLocked B2 C3 false",
        "SetColumnWidth B1 C3 18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job j = TwoBeams();
    // The mode is not set directly but follows from these flags: reinforcement data gives
    // concrete, the elastic check gives elastic, and neither of them gives steel.
    j.StaticCalculation3D = !c.eigen;
    j.ReinforcementData3D = c.mode == Mode3Concrete;
    j.ElasticStressCheck = c.mode == Mode3Elastic;
    W& m = Open(std::move(j));
    // Assigned in place, since the window holds a pointer to this very object. It clears the calls
    // of the previous case.
    link = MemorySpreadsheetLink();
    m.CopyPageToSheet(c.sheet);
    // Each copy opens its sheet first and protects it last, so these two calls frame the layout of
    // every case.
    std::vector<std::string> expected = {"OpenSpreadsheetSheet " + Text(4399) + " 1"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    expected.push_back("ProtectSheetNoRowInsert");
    EXPECT_EQ(LayoutCalls(link), expected);
    EXPECT_TRUE(ui.events.empty());
    // A copy enables the paste button of its own page alone, so the sheet cannot be pasted into
    // another page.
    for (int k = 0; k < W::SheetPageCount3D; ++k) EXPECT_EQ(m.PasteEnabled(k), k == c.sheet) << k;
  }
}

// Follows one window through several copies. Sheet cells are {row, column}: on the geometry sheet
// beam 2 is row 3, on sheets with two header rows it is row 4.
TEST_F(BeamPropsSheets3DTest, TheCellsOfThePages) {
  Job j = TwoBeams();
  // An eigenfrequency job adds the polar inertia as column I, so the sheet has nine columns.
  j.StaticCalculation3D = false;
  W& m = Open(std::move(j));
  m.CopyPageToSheet(W::Sheet3Geometry);
  EXPECT_EQ(Cell(1, 9), Text(4329));
  EXPECT_EQ(Cell(3, 1), FormatReal(2));
  EXPECT_EQ(Cell(3, 5), "     R");
  EXPECT_EQ(Cell(3, 8), FormatReal(90.0));  // Beta in degrees
  // Thin around the eight header cells, hairline around 2 x 8 data cells.
  EXPECT_EQ(Count(link, "BorderAroundCell") , 8 + 16);
  // The sheet has to be closed before the next copy, because a copy is refused while one is open.
  link.CloseByUser();

  // The concrete page derives a missing width and height from A, Iyy and Izz.
  // The copy stores the grid first: beam 2's sizes as typed.
  job.ReinforcementData3D = true;
  // SetCell leaves the job untouched, so these sizes can reach the sheet only if the copy stores
  // the grid before it reads the job.
  m.ConcreteSizes().SetCell(1, 3, "0.3");
  m.ConcreteSizes().SetCell(4, 3, "0.5");
  m.Grades().SetCell(1, 3, "  30");
  m.CopyPageToSheet(W::Sheet3Stresses1);
  // From A = b h and Izz = h b^3 / 12 follows b = sqrt(12 Izz / A) = sqrt(0.036), about 0.190. The
  // height comes from Iyy in the same way: sqrt(0.09) = 0.3.
  EXPECT_DOUBLE_EQ(std::get<double>(link.cells[{2, 2}]), std::sqrt(12 * 1.2e-4 / 0.04));
  EXPECT_DOUBLE_EQ(std::get<double>(link.cells[{2, 5}]), std::sqrt(12 * 3e-4 / 0.04));
  EXPECT_EQ(std::get<double>(link.cells[{3, 2}]), 0.3);
  EXPECT_EQ(std::get<double>(link.cells[{3, 5}]), 0.5);
  link.CloseByUser();
  // Grades 35 and 500 for a stored 0.
  m.CopyPageToSheet(W::Sheet3Grades);
  EXPECT_EQ(std::get<double>(link.cells[{3, 2}]), 35.0);
  EXPECT_EQ(std::get<double>(link.cells[{3, 3}]), 500.0);
  // The grade typed for beam 2 went into the job with the earlier copy and is not replaced by the
  // default.
  EXPECT_EQ(std::get<double>(link.cells[{4, 2}]), 30.0);
  EXPECT_EQ(Cell(2, 3), Text(1145));
  // A second copy while the sheet is open: 4398 and nothing written.
  const std::size_t calls = link.calls.size();
  m.CopyPageToSheet(W::Sheet3Shear);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4398});
  EXPECT_EQ(link.calls.size(), calls);
}

// One window goes through a paste without a sheet, a good paste, a bad cell, a failing link and a
// foreign sheet. The events are cleared in between so that each step shows its own message.
TEST_F(BeamPropsSheets3DTest, PastesTakeEverythingOrNothing) {
  W& m = Open(TwoBeams());
  // Without a sheet: 4392 + 4393.
  m.PasteSheetToPage(W::Sheet3Geometry);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4392});
  // The two texts are shown as one message, and it is listed under the number of the first.
  EXPECT_EQ(ui.events[0].text, Text(4392) + Text(4393));

  // The geometry sheet with an empty restraint cell pastes "B".
  ui.events.clear();
  m.CopyPageToSheet(W::Sheet3Geometry);
  link.cells[{3, 5}] = SpreadsheetValue{};
  // 45 degrees on the sheet must arrive in the job as pi / 4.
  link.cells[{2, 8}] = SpreadsheetValue(45.0);
  link.cells[{2, 2}] = SpreadsheetValue(0.05);
  m.PasteSheetToPage(W::Sheet3Geometry);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  EXPECT_EQ(job.SectionCode3D[1], 'B');
  EXPECT_EQ(job.SectionCode3D[0], 'R');
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][Prop3Beta], std::numbers::pi / 4);
  // The paste also refills the grid, in the grid's own format and not as the sheet gave it.
  EXPECT_EQ(m.Geometry().Cell(1, 2), " 5.00000E-02");
  EXPECT_EQ(m.Geometry().Cell(4, 3), "   B");

  // A text where a number belongs: 4400 and the job as it was.
  ui.events.clear();
  link.cells[{3, 3}] = SpreadsheetValue(std::string("x"));
  // A good value in the row above the bad cell. If the paste stored row by row, 0.07 would already
  // be in the job when the text is met.
  link.cells[{2, 2}] = SpreadsheetValue(0.07);
  Job before = job;
  m.PasteSheetToPage(W::Sheet3Geometry);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  EXPECT_TRUE(job == before);

  // A failure the link has told the user of gets no second message.
  ui.events.clear();
  link.failAfter = 0;
  link.failShown = true;
  m.PasteSheetToPage(W::Sheet3Geometry);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(job == before);

  // A sheet of another name: 4392 alone.
  link.sheetNames = {"Other"};
  m.PasteSheetToPage(W::Sheet3Geometry);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4392});
  EXPECT_EQ(ui.events[0].text, Text(4392));
  // After accepted and refused pastes alike the cursor must be back as it was, so no way out may
  // skip that step.
  EXPECT_EQ(link.cursorDepth, 0);
}

// The number of entries comes from the filled rows of the sheet and not from the job, whose list
// starts at 2 and must grow to 3.
TEST_F(BeamPropsSheets3DTest, ADesignListSheetCountsItsRows) {
  W& m = Open(TwoBeams());
  m.CopyPageToSheet(W::Sheet3DesignList);
  for (int r = 3; r <= 5; ++r) {
    link.cells[{r, 1}] = SpreadsheetValue(double(r - 2));
    link.cells[{r, 2}] = SpreadsheetValue("S" + std::to_string(r - 2));
    // The value names its own cell, row * 100 + column: 403 is row 4, column 3, which is the area
    // of entry 2, and 414 is column 14 of the same row.
    for (int c = 3; c <= 14; ++c) link.cells[{r, c}] = SpreadsheetValue(r * 100.0 + c);
  }
  m.PasteSheetToPage(W::Sheet3DesignList);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4391});
  const TOntwerpOptie& d = job.DesignOption;
  ASSERT_EQ(d.DesignListCount, 3);
  EXPECT_EQ(m.Controls().designCount, "3");
  EXPECT_EQ(d.DesignListNames[3], "S3");
  EXPECT_EQ(d.DesignListProps3D[2].Area, 403.0);
  EXPECT_EQ(d.DesignListProps3D[2].WpWeZ, 414.0);
  // Entry k stands at index k and slot 0 is not an entry, so three entries need four places.
  EXPECT_EQ(d.DesignListActive.size(), 4u);
  EXPECT_FALSE(d.DesignListActive[3]);  // new entries start inactive
  // Two header rows and three entries; entry k is in row k + 1.
  EXPECT_EQ(m.DesignList().RowCount(), 5);
  EXPECT_EQ(m.DesignList().Cell(0, 4), "     3");
  EXPECT_EQ(m.DesignList().Cell(1, 4), "S3");

  // A text in row 4: 4400 and the list as it was.
  ui.events.clear();
  // Row 4 lies between two good rows, so taking over just the rows before the fault would show up
  // as a changed job.
  link.cells[{4, 7}] = SpreadsheetValue(std::string("y"));
  const Job before = job;
  m.PasteSheetToPage(W::Sheet3DesignList);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  EXPECT_TRUE(job == before);

}

}  // namespace
}  // namespace quorv::beam_props_sheets_3d_test
