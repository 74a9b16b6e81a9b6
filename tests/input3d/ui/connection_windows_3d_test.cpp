// The 3D hinge-code, eccentricity, spring-node, foundation and mass windows
// and their menu commands, driven offscreen through their real controls.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/keyed_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "input3d/ui/eccentricities_window_3d.h"
#include "input3d/ui/foundation_beams_window_3d.h"
#include "input3d/ui/hinge_codes_window_3d.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/masses_window_3d.h"
#include "input3d/ui/spring_nodes_window_3d.h"
#include "input3d_test_support.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::input3d_test::connection_windows_3d_test {
namespace {

// A 3D job of `nodes` nodes in a row with beams b: b -> b + 1.
Job Line(int nodes, int beams) {
  Job j;
  j.FrameMode = FrameMode3D;
  j.NodeCount = nodes;
  j.BeamCount = beams;
  SetNodeArrayLengths(j);
  SetBeamArrayLengths(j);
  for (int n = 1; n <= nodes; ++n) {
    // Coordinates start at index 0 but supports at index 1: node 1 has its coordinates in slot 0
    // and its supports in slot 1.
    j.NodeCoords[static_cast<std::size_t>(n - 1)] = {double(n), 0, 0};
    j.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
  }
  // Beam b ends at node b + 1, so a caller must pass fewer beams than nodes, as in Line(3, 2).
  for (int b = 1; b <= beams; ++b) j.BeamNodes[static_cast<std::size_t>(b - 1)] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
  return j;
}

// Common fixture for the connection windows. The commands publish their windows through global
// pointers and work on the job, state and host held here, so a test reads results from these
// members, and TearDown has to remove the windows before the members are destroyed.
class ConnectionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = true;
    CurrentLanguage() = LanguageState();
    // With this item checked the beam positions count as entered.
    // ConnectionCommandsNeedTheBeamPositions unchecks it and gets an error instead of a window.
    host.items.SetItemChecked("Liggingstaven", true);
  }
  void TearDown() override {
    // Covers windows a test leaves open, also after a failed assertion. A window that is already
    // gone gives a null pointer, and deleting that does nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{hingeCodes3D, QV2_3D_Exct, springNodes3D,
                                                      foundationBeams3D, concentratedMasses3D})
      delete w;
    Settle();
  }
  InputWindowContext Context() {
    return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()};
  }
  // Types into the cell's editor as a user does.
  static void TypeInto(InputGridView* view, int col, int row, const QString& text) {
    // The editor belongs to the current cell, so the cell is selected first. Selecting the old
    // text makes the typing replace it instead of adding to it.
    view->SetCurrentCell(col, row);
    QLineEdit* editor = view->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, text);
  }
  std::vector<int> Numbers() const { return ui.TextNumbers(); }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  ScopedView3D view;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  MemorySpreadsheetLink link;
};

// ---- The menu commands ---------------------------------------------------------------

TEST_F(ConnectionWindowTest, CommandsRunTheirGuards) {
  struct Case {
    void (*click)(const InputWindowContext&);
    int nodes, beams;
    std::vector<int> messages;
  };
  // Jobs too small for the command: no beams gives one message, a single node gives two.
  // Afterwards no window may exist.
  const Case cases[] = {
      {OpenBeamConnections3D, 3, 0, {4384}},
      {OpenEccentricities3D, 3, 0, {4384}},
      {OpenSpringBeams3D, 3, 0, {4384}},
      {OpenSpringNodes3D, 1, 0, {4382, 4383}},
      {OpenConcentratedMasses3D, 1, 0, {4382, 4383}},
  };
  for (const Case& c : cases) {
    job = Line(c.nodes, c.beams);
    ui.events.clear();
    c.click(Context());
    EXPECT_EQ(Numbers(), c.messages);
  }
  EXPECT_TRUE(!hingeCodes3D && !QV2_3D_Exct && !springNodes3D && !foundationBeams3D &&
              !concentratedMasses3D);
  // A 2D job is left to the 2D windows.
  job = Line(3, 2);
  // Three nodes and two beams would satisfy the size checks above, so it is the frame mode that
  // keeps the window away.
  job.FrameMode = FrameMode2D;
  OpenConcentratedMasses3D(Context());
  EXPECT_TRUE(concentratedMasses3D.isNull());
}

TEST_F(ConnectionWindowTest, ConnectionCommandsNeedTheBeamPositions) {
  AppSettings().NumericPlusGraphic = true;
  host.items.SetItemChecked("Liggingstaven", false);
  // Each command is paired with the number of its own error text.
  const std::pair<void (*)(const InputWindowContext&), int> cases[] = {{OpenBeamConnections3D, 291},
                                                                       {OpenEccentricities3D, 292}};
  for (const auto& [click, textNo] : cases) {
    job = Line(3, 2);
    // Set back to true each round, because the command clears it even when it goes on to refuse.
    state.JobSaved = true;
    ui.events.clear();
    click(Context());
    EXPECT_EQ(Numbers(), std::vector<int>{textNo});
    EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
    EXPECT_FALSE(state.JobSaved);
    EXPECT_TRUE(view.link.open);  // the 3D window first
  }
  EXPECT_TRUE(hingeCodes3D.isNull());
  EXPECT_TRUE(QV2_3D_Exct.isNull());
}

TEST_F(ConnectionWindowTest, CommandsOpenTheViewWithoutItsGraphicalInput) {
  AppSettings().NumericPlusGraphic = true;
  job = Line(3, 2);
  state.JobSaved = true;
  OpenBeamConnections3D(Context());
  ASSERT_FALSE(hingeCodes3D.isNull());
  EXPECT_FALSE(state.JobSaved);
  // The full list is compared, so the order counts and an extra call would fail. The view has to
  // be opened before its controls can be switched off.
  EXPECT_EQ(view.link.calls,
            (std::vector<std::string>{"Open", "Disable SpeedButton1", "Disable SpeedButton3",
                                      "Disable SpeedButton25", "Disable SpeedButton2",
                                      "Hide Panel5"}));
  EXPECT_FALSE(host.items.ItemEnabled("Aardstaafaansluitingen1"));
  // Again: the open window makes way without a question.
  QPointer<HingeCodesWindow3D> first = hingeCodes3D;
  // `first` is a QPointer and turns null when the window is destroyed, which tells a replaced
  // window from one that is merely hidden. No answer is queued, and the empty event list shows
  // that nothing was asked.
  OpenBeamConnections3D(Context());
  Settle();
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(hingeCodes3D.isNull());
  EXPECT_TRUE(ui.events.empty());

  // The listed calls must follow directly after Open; later ones are not compared. The empty list
  // for the masses therefore checks Open alone.
  const std::pair<void (*)(const InputWindowContext&), std::vector<std::string>> others[] = {
      {OpenEccentricities3D, {"Hide Panel3", "Hide Panel5"}},
      {OpenSpringNodes3D, {"Hide Panel3", "Hide Panel5"}},
      {OpenSpringBeams3D, {"Hide Panel3", "Hide Panel5"}},
      {OpenConcentratedMasses3D, {}}};
  for (const auto& [click, calls] : others) {
    // The view is marked closed again so that each command has to open it itself and Open comes
    // first in the list.
    view.link.open = false;
    view.link.calls.clear();
    click(Context());
    ASSERT_GE(view.link.calls.size(), 1u);
    EXPECT_EQ(view.link.calls[0], "Open");
    EXPECT_EQ(std::vector<std::string>(view.link.calls.begin() + 1,
                                       view.link.calls.begin() + 1 + static_cast<long>(calls.size())),
              calls);
  }
  EXPECT_TRUE(QV2_3D_Exct && springNodes3D && foundationBeams3D && concentratedMasses3D);
}

// ---- Hinge codes ---------------------------------------------------------------------

class HingeWindowTest : public ConnectionWindowTest {
 protected:
  // Moves the job into the fixture's member before the command runs, since Context hands out that
  // member. A test must read `job` afterwards, not the object it passed in. The returned reference
  // is good only while the window exists.
  HingeCodesWindow3D& Open(Job j) {
    job = std::move(j);
    OpenBeamConnections3D(Context());
    EXPECT_FALSE(hingeCodes3D.isNull());
    return *hingeCodes3D;
  }
};

TEST_F(HingeWindowTest, FixedEndShowsTheLanguagesLetterAndStoresV) {
  job = Line(4, 3);
  // Beam 2, in slot 1. Both 'F' and '0' are shown as the fixed letter, and both have become 'V'
  // once the grid is stored.
  job.BeamHingeCodes3D[1] = {'F', '0'};
  HingeCodesWindow3D& w = Open(job);
  EXPECT_EQ(w.windowTitle(), TextQ(3587));
  // One heading row and three beams, so beam b is in row b. Columns 2 and 4 hold the codes,
  // columns 1 and 3 the node numbers.
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Grid().Cell(2, 2), "F");
  EXPECT_EQ(w.Grid().Cell(4, 2), "F");
  EXPECT_EQ(w.Grid().Cell(3, 3), "  4");
  TypeInto(w.StringGrid1(), 2, 1, "8x3");  // only the code passes
  EXPECT_EQ(w.Grid().Cell(2, 1), "3");
  EXPECT_EQ(job.BeamHingeCodes3D[0].CodeI, 'V');  // not per keystroke
  // Moving to another cell is what stores the typed code.
  w.StringGrid1()->SetCurrentCell(4, 1);
  EXPECT_EQ(job.BeamHingeCodes3D[0].CodeI, '3');
  TypeInto(w.StringGrid1(), 4, 1, "f");
  // The store goes beyond the edited cell: beam 2 was not typed in, yet its 'F' and '0' are
  // rewritten as 'V' too.
  w.StringGrid1()->SetCurrentCell(2, 3);
  EXPECT_EQ(job.BeamHingeCodes3D[0].CodeJ, 'V');
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'V', 'V'}));
  // A node cell refuses the selection.
  w.StringGrid1()->SetCurrentCell(1, 2);
  EXPECT_EQ(w.StringGrid1()->currentColumn(), 2);
}

TEST_F(HingeWindowTest, DutchFixedEndIsV) {
  SetLanguage(CurrentLanguage(), 1);
  HingeCodesWindow3D& w = Open(Line(3, 2));
  EXPECT_EQ(w.Grid().Cell(2, 1), "V");
  TypeInto(w.StringGrid1(), 2, 1, "v");
  w.AcceptConnections();
  EXPECT_EQ(job.BeamHingeCodes3D[0].CodeI, 'V');
  EXPECT_TRUE(host.items.ItemChecked("Aardstaafaansluitingen1"));
}

TEST_F(HingeWindowTest, TypedCodeSurvivesAGeneratorRunWithTheViewClosed) {
  HingeCodesWindow3D& w = Open(Line(12, 11));
  // The window is made active so that the later move to the generator is a real loss of focus for
  // the grid.
  QApplication::setActiveWindow(&w);
  TypeInto(w.StringGrid1(), 2, 5, "4");
  Settle();
  w.OpenConnectionGeneration();
  HingeCodeGenerationWindow3D* gen = w.Generator();
  ASSERT_NE(gen, nullptr);
  EXPECT_FALSE(w.GenerationButton()->isEnabled());
  EXPECT_EQ(gen->MaskEdit1()->text(), "1-11");
  // The grid loses the focus to the generator's range box.
  QApplication::setActiveWindow(gen);
  gen->MaskEdit1()->setFocus();
  Settle();
  // No other cell was selected and OK was not pressed, so the typed 4 can have reached the job
  // only through the loss of focus. It must be there before the generator runs.
  ASSERT_EQ(job.BeamHingeCodes3D[4].CodeI, '4');
  // Single numbers and spans may be mixed and out of order: this text means beams 2, 3, 4 and 7 to
  // 10.
  gen->MaskEdit1()->setText("3,4,7-10,2");
  // In this dialog button 1 of Kind yields code 2, and button 1 of WhichNode puts it in column 4,
  // the beam's second end.
  gen->Kind()->button(1)->click();
  gen->WhichNode()->button(1)->click();
  gen->GenerateForRange();
  EXPECT_EQ(Numbers(), std::vector<int>{3179});
  for (int b = 1; b <= 11; ++b) {
    const bool listed = b == 2 || b == 3 || b == 4 || (b >= 7 && b <= 10);
    EXPECT_EQ(w.Grid().Cell(4, b), listed ? "2" : "F") << b;
  }
  EXPECT_EQ(w.Grid().Cell(2, 5), "4");  // typed before, kept
  EXPECT_EQ(job.BeamHingeCodes3D[4].CodeI, '4');
  // A refused range changes nothing.
  const Job before = job;
  // Beam 12 does not exist in a job of 11, and the whole range is refused, including its valid
  // part 1 to 11.
  gen->MaskEdit1()->setText("1-12");
  gen->GenerateForRange();
  EXPECT_EQ(ui.events.back().text, Text(1124) + " <= 11");
  EXPECT_EQ(job, before);
  gen->close();
  Settle();
  EXPECT_TRUE(w.GenerationButton()->isEnabled());
  // Cancel gives back every code, the generated ones too.
  ui.answers.push_back(Answer::Yes);
  // Takes the queued Yes as the answer to its question. The codes return to those at opening, 'V'
  // at both ends, which also undoes the 4 typed for beam 5.
  w.CancelChanges();
  for (int b = 0; b < 11; ++b) EXPECT_EQ(job.BeamHingeCodes3D[static_cast<std::size_t>(b)], (TBeamHingeCodes3D{'V', 'V'}));
}

TEST_F(HingeWindowTest, RowDraggedFromTheNodeColumnCopiesBothCodes) {
  job = Line(4, 3);
  job.BeamHingeCodes3D[0] = {'1', '7'};
  HingeCodesWindow3D& w = Open(job);
  // Drags row 1 onto row 3. Only the code columns are copied; copying the node columns would show
  // beam 1's nodes in beam 3's row.
  w.StringGrid1()->PickUp(1);
  w.StringGrid1()->DropKeeping(3);
  EXPECT_EQ(w.Grid().Cell(2, 3), "1");
  EXPECT_EQ(w.Grid().Cell(4, 3), "7");
  EXPECT_EQ(w.Grid().Cell(1, 3), "  3");  // the node numbers stay
  EXPECT_EQ(w.Grid().Cell(3, 3), "  4");
  // The drop changes the grid alone. The job follows at the next change of cell, as it does for
  // typed codes.
  EXPECT_EQ(job.BeamHingeCodes3D[2].CodeJ, 'V');
  w.StringGrid1()->SetCurrentCell(2, 2);
  EXPECT_EQ(job.BeamHingeCodes3D[2], (TBeamHingeCodes3D{'1', '7'}));
}

// ---- Eccentric connections -------------------------------------------------------------

class EccentricityWindowTest : public ConnectionWindowTest {
 protected:
  TQV2_3D_Exct& Open(Job j) {
    job = std::move(j);
    OpenEccentricities3D(Context());
    EXPECT_FALSE(QV2_3D_Exct.isNull());
    return *QV2_3D_Exct;
  }
};

TEST_F(EccentricityWindowTest, EveryKeystrokeAssignsAndTheEarthquakeWarns) {
  // Checked beforehand, so that the unchecked state afterwards is the work of the opening window.
  host.items.SetItemChecked("Excentrischeaansluitingen1", true);
  TQV2_3D_Exct& w = Open(Line(4, 3));
  EXPECT_FALSE(host.items.ItemChecked("Excentrischeaansluitingen1"));
  EXPECT_EQ(w.Grid().Cell(2, 1), "  [m]");
  // Two heading rows put beam b in row b + 1, and column 5 is a node column between the two ends.
  // Columns 2 to 4 are therefore components 0 to 2 and columns 6 to 8 components 3 to 5: row 4,
  // column 7 is beam 3, component 4.
  TypeInto(w.StringGrid1(), 7, 4, "0.25");
  EXPECT_EQ(job.BeamEccentricities[2][4], 0.25);
  EXPECT_TRUE(job.EccentricConnections3D);
  // The flag follows the values: once the single offset is back at 0 it is cleared again, without
  // waiting for OK.
  TypeInto(w.StringGrid1(), 7, 4, "0");
  EXPECT_FALSE(job.EccentricConnections3D);
  EXPECT_TRUE(ui.events.empty());
  job.Earthquake.SwitchedOn = true;
  TypeInto(w.StringGrid1(), 3, 2, "12");  // two keystrokes, two warnings
  EXPECT_EQ(Numbers(), (std::vector<int>{4802, 4802}));
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_EQ(job.BeamEccentricities[0][1], 12.0);
  // The warnings must not move the user out of the cell being typed in.
  EXPECT_EQ(w.StringGrid1()->currentColumn(), 3);
  // All zero, then OK, clears the flag and checks the item.
  w.ZeroAllEccentricities();
  EXPECT_EQ(w.Grid().Cell(3, 2), " 0.00000");
  w.AcceptEccentricities();
  Settle();
  EXPECT_FALSE(job.EccentricConnections3D);
  EXPECT_TRUE(host.items.ItemChecked("Excentrischeaansluitingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("Excentrischeaansluitingen1"));
}

TEST_F(EccentricityWindowTest, CancelGivesBackOffsetsKeptUnderAClearFlag) {
  job = Line(4, 3);
  // A job may hold offsets while its flag is clear. Cancel has to return both as they were, so it
  // cannot treat a clear flag as meaning zero offsets.
  job.BeamEccentricities[1][0] = 0.5;  // the flag is clear
  TQV2_3D_Exct& w = Open(job);
  // Taken after opening, so that anything the opening itself does to the job stays out of the
  // comparison.
  const Job atOpen = job;
  TypeInto(w.StringGrid1(), 2, 3, "7");
  TypeInto(w.StringGrid1(), 8, 2, "1");
  // No refuses the cancel: the window remains and the 7 typed for beam 2 is still in the job.
  ui.answers.push_back(Answer::No);
  w.CancelChanges();
  EXPECT_EQ(job.BeamEccentricities[1][0], 7.0);
  ui.answers.push_back(Answer::Yes);
  w.CancelChanges();
  Settle();
  EXPECT_EQ(job, atOpen);
}

TEST_F(EccentricityWindowTest, CloseBoxWithYesKeepsTheOffsetsAndChecksTheItem) {
  TQV2_3D_Exct& w = Open(Line(3, 2));
  TypeInto(w.StringGrid1(), 4, 3, "0.3");
  ui.answers.push_back(Answer::Yes);
  // The window may sit inside a parent that carries the close box, so the parent is closed if
  // there is one.
  w.parentWidget() != nullptr ? w.parentWidget()->close() : w.close();
  Settle();
  EXPECT_TRUE(QV2_3D_Exct.isNull());
  EXPECT_EQ(job.BeamEccentricities[1][2], 0.3);
  EXPECT_TRUE(host.items.ItemChecked("Excentrischeaansluitingen1"));
}

TEST_F(EccentricityWindowTest, GeneratorAndTheRefreshAfterANodeColumn) {
  TQV2_3D_Exct& w = Open(Line(7, 6));
  w.OpenEccentricityGeneration();
  TQV2_3Dgexct* gen = w.Generator();
  ASSERT_NE(gen, nullptr);
  EXPECT_TRUE(gen->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(gen->RangeBox()->text(), "1-6");
  EXPECT_EQ(gen->ValueBox()->text(), "  0.0000");
  gen->RangeBox()->setText("2,5-6");
  // Button 5 selects the sixth offset, column 8. With beams 2, 5 and 6 in the range, rows 3, 6 and
  // 7 change, while row 4, beam 3, must stay at zero.
  gen->Kind()->button(5)->click();
  EXPECT_EQ(gen->ValueLabel()->text(), TextQ(4142) + "[m]");
  gen->ValueBox()->setText("0.1");
  gen->GenerateForRange();
  EXPECT_EQ(Numbers(), std::vector<int>{1154});
  for (int b : {2, 5, 6}) EXPECT_EQ(w.Grid().Cell(8, b + 1), " 0.10000") << b;
  EXPECT_EQ(w.Grid().Cell(8, 4), " 0.00000");
  // An empty value box gives message 1153 where the successful run gave 1154.
  gen->ValueBox()->setText("");
  gen->GenerateForRange();
  EXPECT_EQ(Numbers().back(), 1153);
  // After a click on a node cell the refresh keeps the offset cells.
  w.Grid().SetCell(2, 2, "typed");
  // Column 5 holds node numbers, and LastColumn remembers it. That makes RefreshGrid leave the
  // offset cells alone; the word "typed" would disappear if they were written again from the job.
  w.StringGrid1()->SetCurrentCell(5, 2);
  EXPECT_EQ(w.LastColumn(), 5);
  w.RefreshGrid();
  EXPECT_EQ(w.Grid().Cell(2, 2), "typed");
  EXPECT_EQ(w.Grid().Cell(5, 2), "     2");
  gen->close();
  Settle();
  EXPECT_TRUE(w.GenerationButton()->isEnabled());
  // The window goes with its generator still open.
  w.OpenEccentricityGeneration();
  QPointer<TQV2_3Dgexct> open = w.Generator();
  // Deletes the window directly, without a close. The generator must go with it, or it would be
  // left referring to a destroyed window.
  delete &w;
  EXPECT_TRUE(open.isNull());
}

// ---- Spring-supported nodes ---------------------------------------------------------------

class SpringWindowTest : public ConnectionWindowTest {
 protected:
  SpringNodesWindow3D& Open(Job j) {
    job = std::move(j);
    OpenSpringNodes3D(Context());
    EXPECT_FALSE(springNodes3D.isNull());
    return *springNodes3D;
  }
  void SetCount(SpringNodesWindow3D& w, const QString& text) {
    w.MaskEdit1()->Edit()->setText(text);
    w.ApplySpringNodeCount();
  }
};

TEST_F(SpringWindowTest, FixedMarkCountBoxAndOkChecks) {
  SpringNodesWindow3D& w = Open(Line(12, 11));
  // More than the 12 nodes of the job: the count is brought down to 12 and the box shows the
  // corrected number, padded to three places.
  SetCount(w, "999");
  EXPECT_EQ(ui.events.back().text, "Input not more than  12 nodes.");
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), " 12");
  EXPECT_TRUE(w.EqualButton(0)->isEnabled());
  SetCount(w, "2");
  w.RefreshGrid();
  // One heading row, so spring node 1 is in row 2. Its arrays are numbered from 1 in both
  // directions: row 2, column 2 is Constants[1][1].
  TypeInto(w.StringGrid1(), 1, 2, "3");
  TypeInto(w.StringGrid1(), 2, 2, "f");
  EXPECT_EQ(job.SpringNodes.Nodes[1], 3);
  // The letter is stored as FreeMarker, the same constant the supports use, and is turned back
  // into a letter when the grid is refreshed.
  EXPECT_EQ(job.SpringNodes.Constants[1][1], FreeMarker);
  w.RefreshGrid();
  EXPECT_EQ(w.Grid().Cell(2, 2), "  F");
  // Node 0 in row 2 with -5 in column 3: both messages, OK stays.
  TypeInto(w.StringGrid1(), 1, 3, "0");
  TypeInto(w.StringGrid1(), 3, 3, "-5");
  ui.events.clear();
  ui.beeps = 0;
  w.AcceptSpringNodes();
  EXPECT_EQ(Numbers(), (std::vector<int>{2937, 2937}));
  // The message names the spring node, not the grid row: row 3 holds spring node 2, followed by
  // column 3.
  EXPECT_EQ(ui.events[1].text, Text(2937) + "2" + Text(2939) + "3" + Text(2940));
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_FALSE(springNodes3D.isNull());
  EXPECT_TRUE(w.AskOnClose());  // the close box still asks after a refused OK
  // Fixed: a support of 0.0 on the spring node gives 2943 and OK closes.
  TypeInto(w.StringGrid1(), 1, 3, "4");
  TypeInto(w.StringGrid1(), 3, 3, "5");
  job.NodeSupports[4][0] = 0.0;
  ui.events.clear();
  w.AcceptSpringNodes();
  Settle();
  EXPECT_EQ(Numbers(), std::vector<int>{2943});
  EXPECT_TRUE(springNodes3D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Verendondersteundeknopen1"));
}

TEST_F(SpringWindowTest, GeneratorAndCancelAfterLoweringTheCount) {
  SpringNodesWindow3D& w = Open(Line(6, 5));
  w.OpenSpringNodeGeneration();
  SpringNodeGenerationWindow3D* gen = w.Generator();
  ASSERT_NE(gen, nullptr);
  EXPECT_EQ(gen->MaskEdit1()->text(), "1-6");
  gen->MaskEdit1()->setText("1-5");
  gen->MaskEdit3()->setText("100");
  gen->GenerateForRange();
  // The job started without spring nodes; the generated range 1-5 raises the count to 5, and the
  // fifth one is in row 6.
  EXPECT_EQ(job.SpringNodeCount, 5);
  EXPECT_EQ(w.Grid().Cell(2, 6), "   100.000");
  ui.answers.push_back(Answer::Yes);
  gen->close();
  Settle();
  const Job atOpenPlusFive = job;
  // A second opening: lowering 5 to 2 and Cancel gives the five rows back.
  w.AcceptSpringNodes();
  Settle();
  SpringNodesWindow3D& again = Open(job);
  // The lower count reaches the job at once, so Cancel cannot get rows 3 to 5 from there and needs
  // what was kept at opening.
  SetCount(again, "2");
  EXPECT_EQ(job.SpringNodeCount, 2);
  ui.answers.push_back(Answer::Yes);
  again.CancelChanges();
  Settle();
  EXPECT_EQ(job.SpringNodeCount, 5);
  EXPECT_EQ(job.SpringNodes.Nodes, atOpenPlusFive.SpringNodes.Nodes);
  EXPECT_EQ(job.SpringNodes.Constants, atOpenPlusFive.SpringNodes.Constants);
}

TEST_F(SpringWindowTest, SheetCopyAndPaste) {
  job = Line(4, 3);
  job.SpringNodeCount = 1;
  // Spring nodes are numbered from 1, and resize(1) makes slot 1 usable.
  job.SpringNodes.resize(1);
  job.SpringNodes.Nodes[1] = 2;
  job.SpringNodes.Constants[1] = {0, 1, 2, 3, 4, 5, FreeMarker};
  SpringNodesWindow3D& w = Open(job);
  Click(&w, "NaarExcel");
  EXPECT_TRUE(Child(&w, "VanExcel")->isEnabled());
  EXPECT_EQ(link.sheetNames, std::vector<std::string>{Text(1399)});
  // Row 1 of the sheet holds the headings, so spring node k is in sheet row k + 1.
  EXPECT_EQ(std::get<std::string>(link.cells.at({1, 5})), Text(3891));
  EXPECT_EQ(std::get<double>(link.cells.at({2, 1})), 2.0);
  EXPECT_EQ(std::get<double>(link.cells.at({2, 7})), FreeMarker);
  // Two rows come back; then a text cell refuses the paste.
  for (int c = 1; c <= 7; ++c) link.cells[{3, c}] = double(c);
  // The filled third sheet row becomes spring node 2 and raises the count from 1 to 2. Its column
  // 1 is the node, and column 7 goes to Constants[2][6].
  Click(&w, "VanExcel");
  EXPECT_EQ(job.SpringNodeCount, 2);
  EXPECT_EQ(job.SpringNodes.Nodes[2], 1);
  EXPECT_EQ(job.SpringNodes.Constants[2][6], 7.0);
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "  2");
  const Job before = job;
  // One text cell among the numbers rejects the entire paste, so the job is not left half
  // replaced.
  link.cells[{3, 4}] = std::string("x");
  Click(&w, "VanExcel");
  EXPECT_EQ(Numbers().back(), 4400);
  EXPECT_EQ(job, before);
}

// ---- Beams on an elastic foundation ---------------------------------------------------------------

class FoundationWindowTest : public ConnectionWindowTest {
 protected:
  FoundationBeamsWindow3D& Open(Job j) {
    job = std::move(j);
    OpenSpringBeams3D(Context());
    EXPECT_FALSE(foundationBeams3D.isNull());
    return *foundationBeams3D;
  }
  static Job ThreeRows() {
    Job j = Line(8, 7);
    j.SpringBeamCount = 3;
    // Unlike the spring nodes, these arrays start at slot 0: beams 4, 5 and 6 go into slots 0 to
    // 2.
    j.SpringBeams.resize(4);
    for (int p = 0; p < 3; ++p) {
      j.SpringBeams.Beams[static_cast<std::size_t>(p)] = 4 + p;
      j.SpringBeams.Moduli[static_cast<std::size_t>(p)] = {0, 10, 20};
    }
    j.SpringBeamsPresent = true;
    return j;
  }
  std::vector<std::int32_t> GridBeams(FoundationBeamsWindow3D& w) {
    std::vector<std::int32_t> b;
    // The beams start in row 2, below two heading rows. std::stoi skips the padding in front of a
    // number but throws on an empty cell, so the rows read here must be filled.
    for (int r = 2; r < w.Grid().RowCount(); ++r) b.push_back(std::stoi(w.Grid().Cell(1, r)));
    return b;
  }
};

TEST_F(FoundationWindowTest, InsertAndDeleteReachTheJobAtOnce) {
  FoundationBeamsWindow3D& w = Open(ThreeRows());
  const Job atOpen = job;
  // The new row takes position 2 with beam number 0, and beams 5 and 6 move down. Position p is
  // shown in row p + 1.
  w.InsertAt("  2");
  EXPECT_EQ(GridBeams(w), (std::vector<std::int32_t>{4, 0, 5, 6}));
  EXPECT_EQ(w.Grid().Cell(2, 3), "       0.00");
  EXPECT_EQ(job.SpringBeamCount, 4);
  EXPECT_EQ(std::vector<std::int32_t>(job.SpringBeams.Beams.begin(), job.SpringBeams.Beams.begin() + 4),
            (std::vector<std::int32_t>{4, 0, 5, 6}));
  w.DeleteAt("  1");
  EXPECT_EQ(GridBeams(w), (std::vector<std::int32_t>{0, 5, 6}));
  EXPECT_EQ(job.SpringBeamCount, 3);
  EXPECT_EQ(std::vector<std::int32_t>(job.SpringBeams.Beams.begin(), job.SpringBeams.Beams.begin() + 3),
            (std::vector<std::int32_t>{0, 5, 6}));
  EXPECT_EQ(w.MaskEdit1()->Edit()->text(), "  3");
  // The emergency close keeps what the grid shows.
  ui.answers.push_back(Answer::No);
  // The queued No keeps the window open, so the Cancel after it can still be tried.
  w.close();
  EXPECT_FALSE(foundationBeams3D.isNull());
  ui.answers.push_back(Answer::Yes);
  w.CancelChanges();
  Settle();
  // Cancel takes back the insertion and the deletion although both were already in the job.
  EXPECT_EQ(job, atOpen);
}

TEST_F(FoundationWindowTest, DeactivationCorrectsOnceAndOkRefusesDuplicates) {
  FoundationBeamsWindow3D& w = Open(ThreeRows());
  // Three faulty inputs: beam 0, beam 12 in a job of 7 beams, and a third row with both moduli
  // zero.
  w.Grid().SetCell(1, 2, "0");
  w.Grid().SetCell(1, 3, "12");
  w.Grid().SetCell(2, 4, "0");
  w.Grid().SetCell(3, 4, "0");
  w.FormDeactivate();
  // Beam numbers are brought into 1 to 7, so 0 becomes 1 and 12 becomes 7, with one message each.
  // The zero moduli are reported by 416 but not changed.
  EXPECT_EQ(Numbers(), (std::vector<int>{410, 410, 416}));
  EXPECT_EQ(ui.events[0].text, Text(410) + "  1" + Text(439));
  EXPECT_EQ(ui.events[1].text, Text(410) + "  2" + Text(412) + "  7");
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(w.Grid().Cell(1, 2), "  1");
  EXPECT_EQ(job.SpringBeams.Beams[1], 7);
  ui.events.clear();
  w.AcceptSpringBeams();
  // The beam numbers were put right the first time, so only the zero moduli are reported again,
  // and they keep the window open.
  EXPECT_EQ(Numbers(), std::vector<int>{416});
  EXPECT_FALSE(foundationBeams3D.isNull());
  // Beams 1, 7, 6 then generated 6 and 7: the first duplicate is beam 7.
  w.Grid().SetCell(3, 4, "10");
  w.OpenSpringBeamGeneration();
  FoundationBeamGenerationWindow3D* gen = w.Generator();
  ASSERT_NE(gen, nullptr);
  gen->MaskEdit2()->setText("6-7");
  gen->MaskEdit4()->setText("50");
  // SetCell changed the grid without a keystroke, so the rows are stored before the generator adds
  // its own to the job.
  w.StoreGridRows();
  gen->GenerateForRange();
  EXPECT_EQ(Numbers().back(), 954);
  EXPECT_EQ(job.SpringBeamCount, 5);
  EXPECT_EQ(w.Grid().Cell(2, 6), "      50.00");
  ui.events.clear();
  w.AcceptSpringBeams();
  // The beams are now 1, 7, 6, 6, 7. Beam 7 comes before 6 in the list, so it is named first even
  // though the two sixes are neighbours.
  EXPECT_EQ(ui.events.back().text, Text(347) + "7" + Text(421) + Text(422));
  EXPECT_FALSE(foundationBeams3D.isNull());
}

TEST_F(FoundationWindowTest, CountBoxActsOnlyWhenChangedAndClamps) {
  FoundationBeamsWindow3D& w = Open(ThreeRows());
  // The box still shows the current count, so nothing happens and nothing is reported.
  w.ApplySpringBeamCount(false);
  EXPECT_TRUE(ui.events.empty());
  w.MaskEdit1()->Edit()->setText("99");
  w.ApplySpringBeamCount(true);
  EXPECT_EQ(ui.events.back().text, Text(406) + "  7" + Text(3040));
  EXPECT_EQ(job.SpringBeamCount, 7);
  // Two removals more than there are rows: the count must stop at 0 instead of going negative.
  for (int k = 0; k < 9; ++k) w.RemoveLastSpringBeam();
  EXPECT_EQ(job.SpringBeamCount, 0);
  // Even without beams the grid keeps one row below its two heading rows.
  EXPECT_EQ(w.Grid().RowCount(), 3);
}

// ---- Concentrated masses ---------------------------------------------------------------

class MassWindowTest : public ConnectionWindowTest {
 protected:
  ConcentratedMassesWindow3D& Open(Job j) {
    job = std::move(j);
    OpenConcentratedMasses3D(Context());
    EXPECT_FALSE(concentratedMasses3D.isNull());
    return *concentratedMasses3D;
  }
};

TEST_F(MassWindowTest, KeystrokesStoreAndCancelRestoresEverything) {
  job = Line(3, 2);
  job.UnitSystem = {true, 2};
  // Starts from a job without a mass array. The tests index it by node after typing, so it has to
  // be sized by then.
  job.NodeMasses.clear();
  ConcentratedMassesWindow3D& w = Open(job);
  EXPECT_EQ(w.Grid().Cell(1, 2), "  [kg]");
  EXPECT_EQ(w.Grid().Cell(3, 2), "      [kg.mm2]");
  EXPECT_EQ(w.Grid().Cell(0, 5), "    3");
  // Copied after opening, so that sizing the mass array on opening would not count as a
  // difference.
  Job atOpen = job;
  // Three heading rows put node n in row n + 2, while the masses start at slot 0: row 4, column 3
  // is node 2, NodeMasses[1][2].
  TypeInto(w.StringGrid1(), 3, 4, "2.5");
  TypeInto(w.StringGrid1(), 4, 5, "1");
  EXPECT_EQ(job.NodeMasses[1][2], 2.5);
  EXPECT_EQ(job.NodeMasses[2][3], 1.0);
  EXPECT_TRUE(job.MassesPresent);
  ui.answers.push_back(Answer::Yes);
  Child(&w, "BitBtn1")->click();  // Cancel
  Settle();
  EXPECT_TRUE(concentratedMasses3D.isNull());
  EXPECT_EQ(job, atOpen);
  EXPECT_FALSE(job.MassesPresent);
}

TEST_F(MassWindowTest, FirstEditorOpeningRecordsNothingAndOkChecks) {
  ConcentratedMassesWindow3D& w = Open(Line(3, 2));
  TypeInto(w.StringGrid1(), 1, 4, "5");
  // Typing in the first cell opens the editor for the first time and leaves no undo step. The
  // second cell, typed next, does leave one.
  EXPECT_FALSE(w.Grid().Undo().CanUndo());
  TypeInto(w.StringGrid1(), 1, 5, "-1");
  EXPECT_TRUE(w.Grid().Undo().CanUndo());
  Child(&w, "BitBtn2")->click();  // OK
  // The negative mass is in row 5, so the message ends in node number 3 and the window stays open.
  EXPECT_EQ(ui.events.back().text, Text(1592) + "3");
  EXPECT_FALSE(concentratedMasses3D.isNull());
  w.UndoButtonClick();
  // Undo reaches the job as well as the grid. With the -1 gone OK passes, and the 5 at node 2
  // keeps MassesPresent true.
  EXPECT_EQ(job.NodeMasses[2][0], 0.0);
  Child(&w, "BitBtn2")->click();
  Settle();
  EXPECT_TRUE(concentratedMasses3D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Geconcentreerdemassas1"));
  EXPECT_TRUE(job.MassesPresent);
}

}  // namespace
}  // namespace quorv::input3d_test::connection_windows_3d_test
