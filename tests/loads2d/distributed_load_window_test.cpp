// The shared load-grid controller on its first kind, the distributed loads:
// grid layout, editing, undo, the moments the model is written, OK's checks
// over every case, the projection conversion, generation and the
// spreadsheet exchange.
#include <gtest/gtest.h>

#include "jobfile/calc_file_spreadsheet.h"
#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/distributed_loads.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::distributed_load_window_test {
namespace {

using loads_test::FakeDrops;
using loads_test::Frame;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;

// Appends one load to a zero-based case directly in the job, before a window is opened on it.
void AddLoad(Job& job, int caseIndex, int beam, double di, double dj, double angle, bool global) {
  auto& count = job.DistributedLoadCounts[caseIndex];
  auto& rec = job.DistributedLoads[caseIndex];
  // The count is still the old one here, so the lists end up one record longer than the loads in
  // use. The count also serves as the index of the new record and is raised last.
  rec.resize(count + 2);
  rec.Beam[count] = static_cast<std::uint16_t>(beam);
  rec.SizeI[count] = di;
  rec.SizeJ[count] = dj;
  rec.Angle[count] = angle;
  rec.Global[count] = global;
  ++count;
}

// Runs the window on its own: the chooser pointer in its environment is null, so changes of case
// are made through job.LoadCaseIndex followed by FormActivate.
struct Window : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  Job job = Frame(3);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingPlot plot;
  SheetsLink link;
  LoadWizards wizards;
  FakeDrops drops;

  std::unique_ptr<DistributedLoadWindowModel> Open() {
    return std::make_unique<DistributedLoadWindowModel>(
        job, state, ui, LoadWindowEnvironment{plot, link, wizards, drops, nullptr});
  }
  // The three loads differ in beam and values, so a row that moves or is mixed up shows at once.
  // The second is the one global load.
  void ThreeLoads(int caseIndex = 0) {
    AddLoad(job, caseIndex, 1, 1.0, 1.5, 90.0, false);
    AddLoad(job, caseIndex, 2, 2.0, 2.5, 90.0, true);
    AddLoad(job, caseIndex, 3, 3.0, 3.5, 45.0, false);
  }
  // Cut to Count because the working lists may be longer than the number of loads.
  std::vector<int> Beams(const DistributedLoadWindowModel& w, int c) {
    const auto& wc = w.Working(c);
    return std::vector<int>(wc.Beam.begin(), wc.Beam.begin() + wc.Count);
  }
};

TEST_F(Window, GridShowsPositionsNodesLengthsAndFormattedValues) {
  ThreeLoads();
  auto w = Open();
  InputGrid& g = w->Grid();
  EXPECT_EQ(g.ColCount(), 11);
  // Two heading rows plus three loads. Load n is therefore in grid row n + 1, and row 3 below
  // shows load 2 on beam 2.
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.Cell(0, 2), "    1");
  EXPECT_EQ(g.Cell(1, 3), "2");
  EXPECT_EQ(g.Cell(2, 3), "3");
  EXPECT_EQ(g.Cell(3, 3), "  2.000");
  EXPECT_EQ(g.Cell(4, 3), "     2");
  EXPECT_EQ(g.Cell(5, 3), "     2.000");
  EXPECT_EQ(g.Cell(8, 2), "  N");
  EXPECT_EQ(g.Cell(8, 3), "  Y");
  EXPECT_EQ(g.Cell(3, 1), "  [m]");
  EXPECT_EQ(g.Cell(5, 1), "  [kN/m]");
  EXPECT_EQ(w->Caption(), "Distributed loads");
  plot.open = true;
  EXPECT_EQ(w->Caption(), Text(2957) + Text(2958));
  {
    // The flag letter follows the language, but cells already filled keep their text until the
    // grid is refreshed.
    ScopedLanguage dutch(1);
    w->RefreshGrid();
    EXPECT_EQ(g.Cell(8, 3), "  J");
  }
}

TEST_F(Window, CountBoxSpinInsertDeleteAndEqual) {
  auto w = Open();
  InputGrid& g = w->Grid();
  EXPECT_EQ(g.RowCount(), 3);  // an empty case: one empty data row
  EXPECT_EQ(g.Cell(4, 2), "");
  EXPECT_TRUE(w->PositionList().empty());
  w->SpinDown();
  EXPECT_EQ(w->Working(0).Count, 0);
  w->SpinUp();
  EXPECT_EQ(g.Cell(4, 2), "     0");
  EXPECT_EQ(g.Cell(5, 2), "     0.000");
  EXPECT_EQ(g.Cell(8, 2), "  N");
  // Characters other than digits are dropped from the count box, so "-2x" becomes 2 and not a
  // negative count.
  w->CountBoxChanged("-2x");
  EXPECT_EQ(w->CountBoxText(), "2");

  Job j2 = Frame(3);
  // Assigning into the same job gives the second window a clean frame without the rows made above.
  job = j2;
  ThreeLoads();
  auto w3 = Open();
  // Inserting at 0 puts an empty load in front of the others. Its beam number is 0, so no node
  // numbers can be shown for it.
  w3->InsertChosen(0);
  EXPECT_EQ(w3->Grid().RowCount(), 6);
  EXPECT_EQ(w3->Grid().Cell(4, 2), "     0");
  EXPECT_EQ(w3->Grid().Cell(1, 2), "");
  EXPECT_EQ(Beams(*w3, 0), (std::vector<int>{0, 1, 2, 3}));
  w3->DeleteChosen(0);
  // Indices refer to the list as it stands: after the first deletion it is 1, 2, 3, so index 1
  // removes beam 2.
  w3->DeleteChosen(1);
  EXPECT_EQ(Beams(*w3, 0), (std::vector<int>{1, 3}));
  EXPECT_TRUE(w3->EqualButtonsEnabled());
  // Here 0 means the first value list: the 1.0 of the first load replaces the 3.0 of beam 3. With
  // one load left there is nothing to copy to, and the buttons go off.
  w3->Equal(0);
  EXPECT_EQ(w3->Working(0).Values[0][1], 1.0);
  w3->SpinDown();
  EXPECT_FALSE(w3->EqualButtonsEnabled());
}

// Two functions read the flag by different rules, and the table keeps them apart. An English "J"
// is global when the grid is read back, since it holds no N, but local when typed, since its first
// letter is not Y.
TEST_F(Window, GlobalFlagRulesInEveryLanguage) {
  struct Row {
    int language;
    const char* text;
    bool readBack;  // the grid read back: local only when empty or holding N/n
    bool typed;     // typing and paste: the first letter against the language's "Y"
  };
  const Row rows[] = {
      {2, "Y", true, true},   {2, " y", true, true},   {2, "J", true, false}, {2, "N", false, false},
      {2, "xn", false, false}, {2, "", false, false},  {1, "J", true, true},  {1, " j", true, true},
      {1, "Y", true, false},  {3, "J", true, true},    {3, "N", false, false}, {3, "", false, false},
  };
  for (const Row& r : rows) {
    ScopedLanguage language(r.language);
    EXPECT_EQ(GridGlobalFlag(r.text), r.readBack) << r.language << " '" << r.text << "'";
    EXPECT_EQ(TypedGlobalFlag(r.text), r.typed) << r.language << " '" << r.text << "'";
  }
}

TEST_F(Window, BeamNumbersSaturateAndNeverWrap) {
  EXPECT_EQ(SaturatedBeamNumber(-5), 0);
  // Cutting 65538 down to 16 bits would give 2, a valid but wrong beam, so the number is held at
  // 65535 instead.
  EXPECT_EQ(SaturatedBeamNumber(65536 + 2), 65535);
  EXPECT_EQ(SaturatedBeamNumber(17), 17);
  ThreeLoads();
  auto w = Open();
  w->Grid().EditorTextEdited(4, 2, "70000");
  // Deactivation reads the grid back. The working copy holds the typed 70000 unchanged, which the
  // 16-bit beam list of the job could not.
  w->FormDeactivate();
  EXPECT_EQ(w->Working(0).Beam[0], 70000);
  w->RefreshGrid();  // the rebuild lowers it to the beam count
  EXPECT_EQ(w->Working(0).Beam[0], 6);
}

TEST_F(Window, UndoIsPerCaseAndSkipsEmptyCellsAndProgramChanges) {
  ThreeLoads();
  auto w = Open();
  // Opening the editor records the old text of the cell, so it has to come before TextEdited for
  // the edit to be undoable.
  w->EditorOpened(5, 2);
  w->TextEdited(5, 2, "7");
  EXPECT_TRUE(w->CanUndo());
  w->Undo();
  EXPECT_EQ(w->Grid().Cell(5, 2), "     1.000");
  EXPECT_TRUE(w->CanRedo());
  w->EditorOpened(5, 3);  // a new edit drops what could be redone
  EXPECT_FALSE(w->CanRedo());
  w->Undo();

  // Adds a fourth load in row 5. Its cell is then emptied, so opening the editor there finds no
  // old text to record and CanUndo stays false.
  w->SpinUp();  // program change: not recorded
  w->Grid().SetCell(5, 5, "");
  w->EditorOpened(5, 5);
  EXPECT_FALSE(w->CanUndo());

  // Case 2 starts with an empty history, and undo there must not replay a step that belongs to
  // case 1.
  job.LoadCaseIndex = 1;
  w->FormActivate();
  EXPECT_FALSE(w->CanUndo());
  EXPECT_FALSE(w->CanRedo());
  w->Undo();  // nothing of case 1 applies here
  EXPECT_EQ(w->Working(1).Count, 0);
}

// Each row names an action and whether it may change the job. Typing alone stays in the working
// copy; moving to another cell writes when the plot is open; undo and redo write at once, as does
// OK.
TEST_F(Window, TheModelIsWrittenOnlyAtItsMoments) {
  struct Row {
    const char* action;
    bool plotOpen;
    bool modelChanged;
  };
  const Row rows[] = {{"type", true, false},   {"select", true, true}, {"select", false, false},
                      {"undo", false, true},   {"ok", false, true},   {"cancel", false, false},
                      {"close after failed ok", false, false}};
  for (const Row& r : rows) {
    job = Frame(3);
    ThreeLoads();
    plot.open = r.plotOpen;
    plot.calls.clear();
    auto w = Open();  // opening sizes the model's lists: compare from here
    // The comparison starts from the job after opening, since sizing the lists would otherwise
    // count as a change.
    const Job before = job;
    const std::string action = r.action;
    if (action == "type") {
      w->TextEdited(5, 2, "9");
    } else if (action == "select") {
      w->TextEdited(5, 2, "9");
      w->SelectCell(6, 2);
      w->EditorOpened(6, 2);
    } else if (action == "undo") {
      w->EditorOpened(5, 2);
      w->TextEdited(5, 2, "9");
      w->Undo();
      w->Redo();
    } else if (action == "ok") {
      w->TextEdited(5, 2, "9");
      w->Ok();
    } else if (action == "cancel") {
      // Edits case 1, then makes undo and redo write case 2 into the job. Cancel has to put both
      // cases back, including the load count of case 2.
      w->TextEdited(5, 2, "9");
      w->FormDeactivate();
      job.LoadCaseIndex = 1;
      w->FormActivate();
      w->SpinUp();
      w->EditorOpened(4, 2);
      w->TextEdited(4, 2, "2");
      w->Undo();
      w->Redo();  // writes case 2 into the model
      ui.answers.push_back(Answer::Yes);
      w->Cancel();
      EXPECT_TRUE(w->Closed());
    } else {
      // Beam number 0 makes OK fail and keeps the window open. The following close request must
      // then go through with no further question and leave the job as it was.
      w->TextEdited(4, 2, "0");
      w->Ok();
      EXPECT_FALSE(w->Closed());
      const std::size_t asked = ui.events.size();
      EXPECT_TRUE(w->RequestClose());
      EXPECT_EQ(ui.events.size(), asked);  // no 4430
    }
    const bool changed = job.DistributedLoads != before.DistributedLoads ||
                         job.DistributedLoadCounts != before.DistributedLoadCounts;
    EXPECT_EQ(changed, r.modelChanged) << r.action << " plot " << r.plotOpen;
    if (action == "select" && r.plotOpen) {
      EXPECT_EQ(job.DistributedLoads[0].SizeI[0], 9.0);
      // With the plot open, moving the selection within load 1 also marks its beam there.
      EXPECT_NE(std::find(plot.calls.begin(), plot.calls.end(), "MarkBeam 1"), plot.calls.end());
    }
  }
}

TEST_F(Window, OkChecksEveryCaseAndShowsTheFaultyOne) {
  ThreeLoads(0);
  // The fault, beam 0, is in case 2 while case 1 is showing. OK must find it, make that case
  // current and show it.
  AddLoad(job, 1, 0, 1.0, 1.0, 90.0, false);
  auto w = Open();
  w->Ok();
  EXPECT_FALSE(w->Closed());
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().text, "Beam at line no.   1 has to be larger than zero.");
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(w->CaseLabel(), "  2");

  // Beam 9 exceeds the frame's six beams and gets the message with the upper limit.
  w->Grid().EditorTextEdited(4, 2, "9");
  w->Ok();
  EXPECT_EQ(ui.events.back().text, Text(410) + "  1" + Text(412) + "  6");

  job.ThreadBeamsOn = true;
  // Thread beams are indexed from zero, so entry 1 is beam 2. The message for it is a warning: the
  // window closes and both cases are stored.
  job.BeamProps.ThreadBeams[1].IsThread = true;
  w->Grid().EditorTextEdited(4, 2, "2");
  w->Ok();
  EXPECT_EQ(ui.events.back().textNo, 2961);
  EXPECT_EQ(ui.events.back().text, Text(2961) + "  2" + Text(2962));
  EXPECT_TRUE(w->Closed());
  EXPECT_EQ(job.DistributedLoadCounts[0], 3);
  EXPECT_EQ(job.DistributedLoads[1].Beam[0], 2);
}

TEST_F(Window, ProjectionConversionUsesTheBeamDirection) {
  AddLoad(job, 0, 4, 5.0, 5.0, 10.0, false);  // 30 degrees
  AddLoad(job, 0, 6, 5.0, 5.0, 10.0, false);  // vertical
  auto w = Open();
  w->TextEdited(5, 2, "5");
  w->TextEdited(6, 2, "5");
  w->SetConversionOn(true);
  // The horizontal projection multiplies the typed value by the cosine of the beam's slope: 5 *
  // cos 30 = 4.330. The load also becomes global, at an angle of 90 degrees.
  w->PressConversion(w->HorizontalColumn(), 2);
  const auto& c = w->Working(0);
  EXPECT_NEAR(c.Values[0][0], 5.0 * std::cos(M_PI / 6), 1e-12);
  EXPECT_EQ(w->Grid().Cell(5, 2), "     4.330");
  EXPECT_EQ(c.Values[2][0], 90.0);
  EXPECT_EQ(w->Grid().Cell(8, 2), "  Y");
  // Switching direction starts again from the typed 5, giving 5 * sin 30 = 2.500. Working on from
  // 4.330 would give 2.165.
  w->PressConversion(w->VerticalColumn(), 2);
  EXPECT_EQ(w->Grid().Cell(5, 2), "     2.500");
  EXPECT_EQ(c.Values[2][0], 0.0);
  EXPECT_FALSE(w->HorizontalPressed(2));
  w->PressConversion(w->VerticalColumn(), 2);  // off: the typed values come back
  EXPECT_EQ(c.Values[0][0], 5.0);
  EXPECT_EQ(c.Values[2][0], 10.0);
  EXPECT_FALSE(c.Global[0]);

  w->TextEdited(5, 3, "5");
  // A vertical beam has no horizontal projection, so its load becomes zero.
  w->PressConversion(w->HorizontalColumn(), 3);
  EXPECT_EQ(w->Grid().Cell(5, 3), "     0.000");
  // For a beam number that does not exist both factors are 1, which leaves a load unscaled.
  EXPECT_EQ(BeamDirectionCosines2D(job, 99), (std::pair<double, double>{1.0, 1.0}));
}

TEST_F(Window, SnowAndWindDrops) {
  AddLoad(job, 0, 5, 0.0, 0.0, 0.0, false);  // 60 degrees
  auto w = Open();
  // A snow value is projected on the beam as it is dropped: 2 * cos 60 = 1.000, global at 90
  // degrees. Conversion is then barred for the window, as the value is already projected.
  drops.snow = true;
  drops.value = "2";
  EXPECT_TRUE(w->AcceptsDrop(5, 2));
  EXPECT_FALSE(w->AcceptsDrop(1, 2));
  w->DropGeneratorValue(5, 2);
  EXPECT_EQ(w->Grid().Cell(5, 2), "   1.000");
  EXPECT_EQ(w->Grid().Cell(7, 2), "90");
  EXPECT_EQ(w->Grid().Cell(8, 2), "  Y");
  EXPECT_FALSE(w->ConversionAllowed());
  drops.snow = false;
  drops.wind = true;
  drops.value = " 0.75";
  // A wind value is taken over as the text it came in and makes the load local.
  w->DropGeneratorValue(6, 2);
  EXPECT_EQ(w->Grid().Cell(6, 2), " 0.75");
  EXPECT_EQ(w->Grid().Cell(8, 2), "  N");
  // Wind is still set, so both sources are on at once. The drop then empties the cell.
  drops.snow = true;
  w->DropGeneratorValue(6, 2);
  EXPECT_EQ(w->Grid().Cell(6, 2), "");
}

TEST_F(Window, RowDragCopiesTheRowWithoutUndo) {
  ThreeLoads();
  auto w = Open();
  // Row 4 holds load 3, which is dropped on load 1 and overwrites it, beam, angle and all. No undo
  // step is made, so the edit cannot be taken back that way.
  w->MouseDown(0, 4);
  EXPECT_TRUE(w->DragSource());
  EXPECT_FALSE(w->AcceptsDrop(5, 2));
  w->DropRow(1, 2);
  EXPECT_EQ(w->Grid().Cell(4, 2), "     3");
  EXPECT_EQ(w->Grid().Cell(7, 2), "    45.000");
  EXPECT_FALSE(w->CanUndo());
  EXPECT_EQ(ui.beepKinds, std::vector<MessageKind>{MessageKind::Information});
}

TEST_F(Window, GenerationFillsTheCurrentCaseAndChecksItsBoxes) {
  AddLoad(job, 0, 1, 7.0, 7.0, 0.0, true);
  for (int i = 0; i < 4; ++i) AddLoad(job, 1, 1, 0.0, 0.0, 0.0, true);
  AddLoad(job, 1, 2, 0.0, 0.0, 0.0, true);
  auto w = Open();
  {
    job.LoadCaseIndex = 1;
    w->FormActivate();
    DistributedGenerationModel g(job, ui, w.get());
    // The position box is filled when the dialog is built, from the case then current: 5 for case
    // 2 with its five loads.
    EXPECT_EQ(g.position, "  5");
    // Back to case 1 before the real run, because generation writes to the current case.
    job.LoadCaseIndex = 0;
    w->FormActivate();
  }
  DistributedGenerationModel g(job, ui, w.get());
  EXPECT_EQ(g.QiLabel(), "Qi [kN/m]");
  EXPECT_EQ(g.AngleLabel(), "");  // the angle label exists in Dutch only
  // Position 2 with beams 1 to 3 places loads 2, 3 and 4, and leaves load 1 with its 7.0 and
  // global flag alone. The new loads are local.
  g.position = "2";
  g.first = "1";
  g.last = "3";
  g.qi = "4";
  g.qj = "5";
  g.angle = "80";
  EXPECT_TRUE(g.Generate());
  EXPECT_EQ(ui.events.back().textNo, 1251);
  const auto& c = w->Working(0);
  EXPECT_EQ(Beams(*w, 0), (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(c.Values[0][0], 7.0);
  EXPECT_TRUE(c.Global[0]);
  EXPECT_EQ(c.Values[1][3], 5.0);
  EXPECT_EQ(c.Values[2][2], 80.0);
  EXPECT_FALSE(c.Global[1]);
  EXPECT_EQ(w->Grid().RowCount(), 6);

  struct Row {
    const char *position, *first, *last;
    std::vector<int> texts;
  };
  // A reversed beam range, position 0 and a number too large for a double give one message each.
  // Beams 0 to 0 give two, so the checks do not stop at the first fault.
  const Row rows[] = {{"1", "3", "2", {953}},
                      {"0", "1", "2", {948}},
                      {"1", "0", "0", {949, 951}},
                      {"1", "1", "1e400", {952}}};
  for (const Row& r : rows) {
    RecordingUserInterface rui;
    DistributedGenerationModel bad(job, rui, w.get());
    bad.position = r.position;
    bad.first = r.first;
    bad.last = r.last;
    EXPECT_FALSE(bad.Generate());
    std::vector<int> shown;
    for (const auto& e : rui.events) shown.push_back(e.textNo);
    EXPECT_EQ(shown, r.texts) << r.position << " " << r.first << " " << r.last;
    // A refused generation must not have added loads; the count stays at the four made above.
    EXPECT_EQ(w->Working(0).Count, 4);
  }
  {
    ScopedLanguage dutch(1);
    // The dialog was built in English, so the label must be looked up when asked for and not
    // stored.
    EXPECT_EQ(g.AngleLabel(), "Hoek [graden]");
  }
}

TEST_F(Window, SpreadsheetLayoutOfTheDistributedLoads) {
  ThreeLoads();
  auto w = Open();
  w->CopyToSpreadsheet();
  EXPECT_TRUE(w->PasteEnabled());
  // Only the first nine calls are compared in order. Two heading rows put load 1 in row 3, and the
  // flag goes out as text with its leading blanks.
  const std::vector<std::string> expected_start = {
      "OpenSpreadsheetSheet Load no.  3", "SelectWorksheet 1",
      "SetRangeNumberFormat B3 E65535 ###0.000", "FreezePanesAtCell A3",
      "SetCellValue A3 1", "SetCellValue B3 1", "SetCellValue C3 1.5", "SetCellValue D3 90",
      "SetCellValue E3 \"     N\""};
  ASSERT_GE(link.calls.size(), expected_start.size());
  EXPECT_EQ(std::vector<std::string>(link.calls.begin(), link.calls.begin() + 9), expected_start);
  auto has = [&](const std::string& call) {
    return std::find(link.calls.begin(), link.calls.end(), call) != link.calls.end();
  };
  for (const char* call :
       {"SetRangeColor A1 E2 150,150,255", "SetRangeColor A3 E65535 210,255,210",
        "SetRangeLocked A1 E1 true", "SetRangeLocked A3 E65535 false",
        "SetColumnWidth A1 A65535 9", "SetColumnWidth B1 D65535 14", "SetColumnWidth E1 E65535 7",
        "BorderAroundCell E2 Thin", "BorderAroundCell A1 Thin", "BorderAroundCell E5 Hairline",
        "ProtectSheet"})
    EXPECT_TRUE(has(call)) << call;
  // Borders follow the number of loads: three loads end at row 5, so row 6 gets none.
  EXPECT_FALSE(has("BorderAroundCell A6 Hairline"));
  const auto& sheet1 = link.Sheet(1);
  EXPECT_EQ(std::get<std::string>(sheet1.at({1, 2})), Text(2959));
  EXPECT_EQ(std::get<std::string>(sheet1.at({2, 5})), Text(485));
  EXPECT_EQ(std::get<std::string>(sheet1.at({4, 5})), "     Y");

  // A second copy while the sheet is open is refused.
  w->CopyToSpreadsheet();
  EXPECT_EQ(ui.events.back().textNo, 4398);
}

TEST_F(Window, PasteCountsRowsAndACopyPasteRoundTripKeepsEveryFlag) {
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    job = Frame(3);
    ThreeLoads(0);
    AddLoad(job, 2, 4, 1.0, 2.0, 0.0, true);
    // A fresh link for each language, because a copy is refused while the sheet of the previous
    // round is still open.
    link = SheetsLink{};
    auto w = Open();
    // Column 6 of grid row 3 is the second value of load 2, which belongs in sheet row 4, column
    // 3.
    w->TextEdited(6, 3, "8");  // typed since the last read-back: goes out too
    w->CopyToSpreadsheet();
    EXPECT_EQ(std::get<double>(link.Sheet(1).at({4, 3})), 8.0) << language;
    // Taken after the copy, so that it includes the typed 8. Case 2 is empty and must come back
    // empty between two filled cases.
    const auto before = std::vector<WorkingLoadCase>{w->Working(0), w->Working(1), w->Working(2)};
    w->PasteFromSpreadsheet();
    EXPECT_EQ(ui.events.back().textNo, 4391);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w->Working(c), before[c]) << language << " case " << c;
  }
}

TEST_F(Window, PasteIsAllOrNothing) {
  ThreeLoads(0);
  AddLoad(job, 2, 2, 1.0, 1.0, 0.0, false);
  auto w = Open();
  w->CopyToSpreadsheet();
  // The text on the last sheet makes the whole paste fail, including the readable change to beam
  // 99 on sheet 1, so sheets have to be checked before the working copy is touched.
  link.Sheet(3)[{3, 2}] = std::string("abc");
  link.Sheet(1)[{3, 1}] = 99.0;
  link.Reload();
  const auto before = std::vector<WorkingLoadCase>{w->Working(0), w->Working(1), w->Working(2)};
  w->PasteFromSpreadsheet();
  EXPECT_EQ(ui.events.back().textNo, 4400);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(w->Working(c), before[c]) << c;

  // With the text replaced by a number the same paste goes through, and now the 99 arrives and is
  // limited to 6.
  link.Sheet(3)[{3, 2}] = 1.0;
  link.Reload();
  w->PasteFromSpreadsheet();
  // Beam 99 in the shown case is lowered to the beam count with its message.
  EXPECT_EQ(w->Working(0).Beam[0], 6);
  bool clamped = false;
  for (const auto& e : ui.events)
    if (e.textNo == 4405)
      clamped = e.text == Text(4405) + " (<= 6). " + Text(4406) + "6";
  EXPECT_TRUE(clamped);

  // Once the user has closed the sheet there is nothing to read, and the paste answers with a
  // message.
  link.CloseByUser();
  w->PasteFromSpreadsheet();
  EXPECT_EQ(ui.events.back().text, Text(4392) + Text(4393));
}

TEST_F(Window, PasteTakesTheRowCountFromColumnA) {
  auto w = Open();
  w->CopyToSpreadsheet();
  auto& s = link.Sheet(1);
  for (int r = 3; r <= 5; ++r) {
    // Filled cells in column A decide how many loads a sheet holds. The case was empty, so three
    // rows raise its count from 0 to 3, while the untouched sheet 2 stays at none.
    s[{r, 1}] = 1.0;
    for (int c = 2; c <= 4; ++c) s[{r, c}] = 0.5;
  }
  link.Reload();
  w->PasteFromSpreadsheet();
  EXPECT_EQ(w->Working(0).Count, 3);
  EXPECT_EQ(w->Working(1).Count, 0);
}

TEST_F(Window, ProgramLinkAnswersACopyWith4407Only) {
  // Where an office program is installed the link opens a sheet.
  if (!SystemOfficeProgram()->Find().empty()) GTEST_SKIP() << "an office program is installed";
  ThreeLoads();
  auto w = std::make_unique<DistributedLoadWindowModel>(
      job, state, ui,
      LoadWindowEnvironment{plot, ProgramSpreadsheetLink(), wizards, drops, nullptr});
  w->CopyToSpreadsheet();
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4407);
  EXPECT_FALSE(w->PasteEnabled());
}

TEST_F(Window, ShortModelListsAreSizedFirst) {
  // The job claims two loads but has no records for them, and lists one case of three. Opening
  // must size the lists to four entries, keep the count of 2 and treat the unlisted cases as
  // empty.
  job.DistributedLoadCounts = {2};  // one case listed, and no loads behind the count
  job.DistributedLoads.clear();
  auto w = Open();
  EXPECT_EQ(job.DistributedLoadCounts.size(), 4u);
  EXPECT_EQ(w->Working(0).Count, 2);
  EXPECT_EQ(w->Working(2).Count, 0);
}

}  // namespace
}  // namespace quorv::distributed_load_window_test
