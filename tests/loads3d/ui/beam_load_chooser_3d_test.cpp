// The 3D beam-load chooser and the windows it opens, driven offscreen as a
// user would: the "Beam loads" command, the kinds' double clicks, the close
// of load windows through their own handling, the temperature window with
// its generator, the distributed-load generator and the arbitrary window
// with its copy window.
#include "loads3d/ui/beam_load_chooser_3d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <cstdlib>
#include <functional>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input3d/ui/input3d_test_support.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/load_window_services.h"
#include "loadcases/ui/mobile_load_window.h"
#include "loads3d/ui/arbitrary_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "loads3d/ui/distributed_load_generator_form_3d.h"
#include "loads3d/ui/temperature_loads_form_3d.h"

namespace quorv::input3d_test::beam_load_chooser_3d_test {
namespace {

// A recording view whose buttons and case tabs only log their names into calls, so a test can
// check which ones were used and in what order. Recreate also sets open, so a view that was closed
// counts as open afterwards.
class PressingView : public RecordingView3D {
 public:
  // Switches the answer for TabSet1 only; every other part is reported as hidden whatever its
  // value.
  bool tabsShown = true;
  void Recreate() override {
    calls.push_back("Recreate");
    open = true;
  }
  bool PartVisible(std::string_view name) const override { return name == "TabSet1" && tabsShown; }
  void PressButton(std::string_view name) override { calls.push_back("Press " + std::string(name)); }
  void SelectCaseTab(int tab) override { calls.push_back("Tab " + std::to_string(tab)); }
};

// Reports the grillage wizard as closed in every test; Context hands it on through
// DistLoadsFormLinks3D.
class Wizards : public LoadWizards {
 public:
  bool GrillageWizardOpen() override { return false; }
};

// Sends the press and its release straight to the widget, so the handlers have run when the
// function returns. On the release the held buttons are NoButton although the button that changed
// is the left one, as Qt reports it for a real mouse.
void MousePress(QWidget* w) {
  const QPointF at(w->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Sends only the double-click event, without the press and release that a real mouse delivers
// before it, so whatever follows comes from the double click alone.
void DoubleClick(QWidget* w) {
  const QPointF at(w->rect().center());
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(w, &dbl);
}

class BeamLoadChooserTest : public input2d_test::InputWindowTest<TQV2_3D_Keuzestaafbel> {
 protected:
  // The base fixture comes first because the job, host and state changed below belong to it. The
  // settings are program-wide, so each test begins by putting them in a known position; the
  // graphic test turns NumericPlusGraphic on again before it gives the command.
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    InstallView3DLink(&view);
    // Beams 1: 4 long, 2: 3 long, 3: 5 long; three base cases.
    job = Frame3D({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, 3, 5}}, 3);
    // The beam count goes in before the arrays are sized, and the arrays are sized before
    // BeamNodes is written. Node numbers start at 1 while beam indexes start at 0: BeamNodes[0] =
    // {1, 2} joins (0, 0, 0) and (4, 0, 0), which gives beam 1 its length of 4.
    job.BeamCount = 3;
    SetBeamArrayLengths(job);
    SetCaseArrayLengths(job);
    job.BeamNodes[0] = {1, 2};
    job.BeamNodes[1] = {2, 3};
    job.BeamNodes[2] = {3, 4};
    // The command refuses to open the chooser unless this item is checked.
    host.items.SetItemChecked("Staafeigenschappen1", true);
    // Starts as saved, so that a test can see whether the command cleared the flag.
    state.JobSaved = true;
  }
  // Load windows that a test left open are deleted before the base fixture cleans up. Windows
  // already gone give a null pointer, for which delete does nothing. The point-load window is not
  // in this list, so a test that opens it has to delete it itself.
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{
             arbitraryLoadInput3D.data(), Qv2_3DTempBel.data(), distributedLoadInput3D.data()})
      delete w;
    InputWindowTest::TearDown();
    // The view is a member of this fixture and is destroyed with it, so the program-wide link must
    // not point at it any longer.
    InstallView3DLink(nullptr);
  }
  // The earthquake opener only counts its calls and returns null, so no earthquake window exists
  // for the chooser to keep.
  BeamLoadChooserContext3D Context() {
    return BeamLoadChooserContext3D{job, state, ui, host, DistLoadsFormLinks3D{sheet, drops, wizards},
                                    [this](QWidget*) -> QWidget* {
                                      ++earthquakeOpenings;
                                      return nullptr;
                                    }};
  }
  // Reads the global pointer again after each command. It is null when the command was refused, so
  // tests check window before using it.
  void Command() {
    OpenBeamLoadChooser3D(Context());
    window = QV2_3D_Keuzestaafbel.data();
  }
  MemorySpreadsheetLink sheet;
  LoadDropSources drops;
  Wizards wizards;
  PressingView view;
  int earthquakeOpenings = 0;
};

TEST_F(BeamLoadChooserTest, BeamLoadsNeedsTheBeamProperties) {
  host.items.SetItemChecked("Staafeigenschappen1", false);
  Command();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4032}));
  EXPECT_TRUE(state.JobSaved);
}

TEST_F(BeamLoadChooserTest, CreationMarksTheKindsAndInstallsTheLink) {
  // The indexes are case, then direction, with X, Y and Z as 0, 1 and 2.
  job.PointLoadCounts3D[2][2] = 1;  // one Z point load in case 3
  job.DistLoads3D.resize(3, 3);
  // Only a shear centre distance is set for the distributed loads, with no load value. Button 1
  // then shows text 2563, while button 3, whose kind does have a load, shows 2562.
  job.DistLoads3D.ShearCentreDistY[0][1] = 0.1;
  // Left on from an earlier generation, as it were; opening the chooser has to switch it off.
  state.Display.MobileGenerationActive = true;
  view.open = true;
  view.tabsShown = false;
  Command();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), TextQ(72));
  EXPECT_TRUE(window->RadioButton(1)->isChecked());
  EXPECT_EQ(window->RadioButton(4)->text(), TextQ(3237));
  EXPECT_EQ(window->RadioButton(3)->toolTip(), TextQ(2562));
  EXPECT_EQ(window->RadioButton(1)->toolTip(), TextQ(2563));
  EXPECT_TRUE(Child(window, "BitBtn4")->isEnabled());  // mobile loads
  EXPECT_FALSE(host.items.ItemEnabled("Staafbelastingen1"));
  EXPECT_FALSE(state.Display.MobileGenerationActive);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_TRUE(BeamLoadChooser3D().ChooserOpen());
  EXPECT_FALSE(view.open);  // its case tabs were hidden
  Click(window, "BitBtn2");
  Settle();
  EXPECT_TRUE(QV2_3D_Keuzestaafbel.isNull());
  EXPECT_FALSE(BeamLoadChooser3D().ChooserOpen());
  // Both commands become available again only through the close; the menu item was disabled while
  // the chooser was open.
  EXPECT_TRUE(host.items.ItemEnabled("Staafbelastingen1"));
  EXPECT_TRUE(host.items.ItemEnabled("ToolButton8"));
}

TEST_F(BeamLoadChooserTest, TooManyChildWindowsAreClosedThroughTheirOwnHandling) {
  class Host : public input2d_test::RecordingInputHost {
   public:
    std::vector<QWidget*> children;
    std::vector<QWidget*> ChildWindows() override { return children; }
  };
  // These live on the stack, so closing them may hide them but must not delete them. That is why
  // the checks below ask for visibility and not for a null pointer.
  QWidget first, second;
  first.show();
  second.show();
  Host many;
  many.items.SetItemChecked("Staafeigenschappen1", true);
  many.items.childWindows = 3;  // the two and the chooser
  many.children = {&first, &second};
  OpenBeamLoadChooser3D(BeamLoadChooserContext3D{
      job, state, ui, many, DistLoadsFormLinks3D{sheet, drops, wizards}, {}});
  window = QV2_3D_Keuzestaafbel.data();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{423}));
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(second.isVisible());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(BeamLoadChooserTest, OpeningAnotherKindAsksTheOpenWindowAndNoKeepsIt) {
  Command();
  ASSERT_NE(window, nullptr);
  // The double click opens the kind at once, without the OK button.
  DoubleClick(window->RadioButton(1));
  ASSERT_FALSE(distributedLoadInput3D.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Staafbelastingen1"));
  ui.events.clear();
  // The open distributed window asks 4430 before it makes way. With No it stays, and the arbitrary
  // window must not be created beside it.
  ui.answers = {Answer::No};
  window->OpenArbitraryLoads();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430}));
  EXPECT_FALSE(distributedLoadInput3D.isNull());
  EXPECT_TRUE(arbitraryLoadInput3D.isNull());
  // Yes lets it go and the arbitrary window opens.
  ui.answers = {Answer::Yes};
  // This time the other route is taken: OK opens the kind whose radio button is checked, so the
  // choice has to be made before the click.
  window->RadioButton(4)->setChecked(true);
  Click(window, "BitBtn1");
  Settle();
  EXPECT_TRUE(distributedLoadInput3D.isNull());
  ASSERT_FALSE(arbitraryLoadInput3D.isNull());
  EXPECT_EQ(window->OwnedWindow(BeamLoadKind3D::Arbitrary), arbitraryLoadInput3D.data());
}

TEST_F(BeamLoadChooserTest, WithTheGraphicTheViewComesAnewWithTheKindsButtons) {
  // Set before the command, because opening the chooser already runs the beam-load plot command
  // once.
  AppSettings().NumericPlusGraphic = true;
  view.open = true;
  Command();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host.Count("RunMenuCommand(plotStaafbelastingen1)"), 1);
  view.calls.clear();
  // Puts the plot in a different state first, so that the change to beam loads and away from the
  // result plot can be seen.
  state.PlotKind = PlotGeometry;
  state.Display.ResultPlot3D = true;
  window->OpenTemperatureLoads();
  ASSERT_FALSE(Qv2_3DTempBel.isNull());
  EXPECT_EQ(state.PlotKind, PlotBeamLoads);
  EXPECT_FALSE(state.Display.ResultPlot3D);
  // Other recorded calls, such as tab choices, are filtered out. The order of the rest matters:
  // the view is recreated first, and the buttons are then pressed on the new view.
  std::vector<std::string> seen;
  for (const auto& c : view.calls)
    if (c == "Recreate" || c.rfind("Press", 0) == 0) seen.push_back(c);
  EXPECT_EQ(seen, (std::vector<std::string>{"Recreate", "Press SpeedButton13", "Press SpeedButton16"}));
  // The earthquake presses none.
  view.calls.clear();
  // The temperature window is still open, and Yes lets it go so that the earthquake opener is
  // reached.
  ui.answers = {Answer::Yes};
  window->OpenEarthquakeLoads();
  EXPECT_EQ(earthquakeOpenings, 1);
  EXPECT_EQ(view.Count("Press SpeedButton13"), 0);
}

TEST_F(BeamLoadChooserTest, TheTitleBarCloseRunsTheArbitraryWindowsCloseHandling) {
  Command();
  ASSERT_NE(window, nullptr);
  window->OpenArbitraryLoads();
  ASSERT_FALSE(arbitraryLoadInput3D.isNull());
  ui.events.clear();
  // A refusal by the load window must stop the chooser's own close as well: close returns false
  // and both windows stay.
  ui.answers = {Answer::No};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4430}));
  EXPECT_FALSE(QV2_3D_Keuzestaafbel.isNull());
  EXPECT_FALSE(arbitraryLoadInput3D.isNull());
  ui.answers = {Answer::Yes};
  EXPECT_TRUE(window->close());
  Settle();
  EXPECT_TRUE(QV2_3D_Keuzestaafbel.isNull());
  EXPECT_TRUE(arbitraryLoadInput3D.isNull());
  EXPECT_FALSE(BeamLoadChooser3D().ChooserOpen());
}

// ---- The load windows as the chooser opens them ----------------------------------------------------

TEST_F(BeamLoadChooserTest, TemperatureGeneratorFillsTheCaseAndOkMarksTheKind) {
  Command();
  ASSERT_NE(window, nullptr);
  window->OpenTemperatureLoads();
  TQv2_3DTempBel* t = Qv2_3DTempBel.data();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->windowTitle(), TextQ(2624));
  EXPECT_EQ(t->TabSet1()->count(), 3);
  // The tab drives the job's current case, counted from 0, while the generator's label shows the
  // same case as 2.
  t->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  Click(t, "BitBtn3");
  ASSERT_FALSE(Qv2_3DGenTempBelast.isNull());
  EXPECT_FALSE(Child(t, "BitBtn3")->isEnabled());
  TQv2_3DGenTempBelast* g = Qv2_3DGenTempBelast.data();
  EXPECT_EQ(Child<QLabel>(g, "Label5")->text(), "  2");
  // With beam 2 given, only beam index 1 of case index 1 receives the gradient 0.5; beam index 0
  // keeps 0.
  g->MaskEdit(1)->setText("2");
  g->MaskEdit(4)->setText("0.5");
  Click(g, "BitBtn1");
  EXPECT_EQ(job.TempLoads3D[1][1].GradientY, 0.5);
  EXPECT_EQ(job.TempLoads3D[1][0].GradientY, 0.0);
  EXPECT_EQ(ui.TextNumbers().back(), 1249);
  g->close();
  Settle();
  EXPECT_TRUE(Child(t, "BitBtn3")->isEnabled());
  // The generator has already written into the job, but the chooser counts the kind as present
  // only after OK in the temperature window.
  EXPECT_FALSE(window->KindPresent(BeamLoadKind3D::Temperature));
  Click(t, "BitBtn1");
  Settle();
  EXPECT_TRUE(Qv2_3DTempBel.isNull());
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_TRUE(window->KindPresent(BeamLoadKind3D::Temperature));
  EXPECT_EQ(window->RadioButton(2)->toolTip(), TextQ(2562));
}

TEST_F(BeamLoadChooserTest, DistributedGeneratorFollowsTheWindowsCase) {
  Command();
  ASSERT_NE(window, nullptr);
  window->OpenDistributedLoads();
  DistributedLoadInputWindow3D* d = distributedLoadInput3D.data();
  ASSERT_NE(d, nullptr);
  Click(d, "BitBtn3");
  ASSERT_FALSE(distributedLoadGeneration3D.isNull());
  EXPECT_FALSE(Child(d, "BitBtn3")->isEnabled());
  DistributedLoadGenerationWindow3D* g = distributedLoadGeneration3D.data();
  EXPECT_EQ(g->windowTitle(), TextQ(3719));
  EXPECT_EQ(Child<QLabel>(g, "Label7")->text(), "  3");
  EXPECT_EQ(Child<QLabel>(g, "Label1")->text(), "Qx [kN/m]");
  EXPECT_TRUE(Child<QCheckBox>(g, "CheckBox1")->isChecked());
  // The generator stays open while the case changes, and its label and target case must follow the
  // tab.
  d->TabSet1()->setCurrentIndex(2);
  EXPECT_EQ(Child<QLabel>(g, "Label5")->text(), "  3");
  g->MaskEdit(5)->setText("-2");
  Click(g, "BitBtn1");
  // The value -2 lands on all three beams of case index 2, and case index 0 keeps its zero.
  for (int b = 0; b < 3; ++b) EXPECT_EQ(job.DistLoads3D.LoadZ[2][static_cast<std::size_t>(b)][0], -2.0);
  EXPECT_EQ(job.DistLoads3D.LoadZ[0][0][0], 0.0);
  // OK closes the load window and its generator with it, although the generator was never closed
  // itself.
  Click(d, "BitBtn1");  // OK
  Settle();
  EXPECT_TRUE(distributedLoadGeneration3D.isNull());
  EXPECT_TRUE(window->KindPresent(BeamLoadKind3D::Distributed));
}

TEST_F(BeamLoadChooserTest, ArbitraryWindowStoresOnEverySwitchAndCopies) {
  Command();
  ASSERT_NE(window, nullptr);
  window->OpenArbitraryLoads();
  ArbitraryLoadInputWindow3D* a = arbitraryLoadInput3D.data();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->windowTitle(), TextQ(3604));
  EXPECT_TRUE(Child(a, "BitBtn6")->isEnabled());  // opens the wind-load window
  // The all-global button acts on the press.
  a->TabbedNotebook1()->setCurrentIndex(2);
  MousePress(a->AllGlobalButton(2));
  // Beam rows start at grid row 2, so row 3 is beam 2, the same beam as index 1 in the checks
  // below.
  EXPECT_EQ(a->StringGrid(2)->item(3, 4)->text(), TextQ(3001));
  a->TabSet1()->setCurrentIndex(1);  // the switch stores the Z page into case 1
  EXPECT_TRUE(job.ArbitraryLoads3D[0].Directions[2][1].Global);
  EXPECT_FALSE(job.ArbitraryLoads3D[1].Directions[2][1].Global);
  // The button shows the state of the case now displayed, and case 2 has no global loads yet.
  EXPECT_FALSE(a->AllGlobalButton(2)->isChecked());
  // Points typed on case 2, page Z, beam 1, then copied to beams 2-3.
  InputGrid& grid = a->Model().Grid(2);
  // Column 5 holds Points[0], so columns 6, 7 and 8 fill Points[1] to Points[3]. With Points[0]
  // left at 0 this makes the pairs (0, 1.5) and (3, 1.5).
  for (auto [col, text] : {std::pair{6, "1.5"}, std::pair{7, "3"}, std::pair{8, "1.5"}}) {
    grid.EditorOpened(col, 2);
    grid.EditorTextEdited(col, 2, text);
  }
  a->OpenCopyLoadsWindow();
  ASSERT_FALSE(KopieerWilBel3D.isNull());
  EXPECT_EQ(Child<QLabel>(KopieerWilBel3D.data(), "Panel4")->text(), TextQ(372));
  Child<QLineEdit>(KopieerWilBel3D.data(), "Edit2")->setText("2-3");
  // The copy asks for confirmation, so the answer has to be ready before the click.
  ui.answers = {Answer::Yes};
  Click(KopieerWilBel3D.data(), "BitBtn1");
  EXPECT_EQ(job.ArbitraryLoads3D[1].Directions[2][2].Points[2], 3.0);
  // Row 4 is beam 3 and column 7 is Points[2], so the grid shows the copied value without being
  // reopened.
  EXPECT_EQ(a->StringGrid(2)->item(4, 7)->text().trimmed(), "3.000");
  // OK: (0, 1.5) and (3, 1.5) fit beams of 4, 3 and 5.
  ui.events.clear();
  // The position 3 lies exactly at the end of beam 2, which is 3 long, and is accepted without a
  // message.
  Click(a, "BitBtn1");
  Settle();
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_TRUE(arbitraryLoadInput3D.isNull());
  EXPECT_TRUE(window->KindPresent(BeamLoadKind3D::Arbitrary));
}

TEST_F(BeamLoadChooserTest, WindowsClosedWithTheirSatelliteOpenDeleteTheirGridsFirst) {
  // One row per load window: how to open it, how to find it, the button for its satellite, and
  // whether that satellite exists. The pointers are read through functions because the windows do
  // not exist yet when the table is built.
  struct Case {
    void (TQV2_3D_Keuzestaafbel::*open)();
    std::function<QWidget*()> window;
    const char* satelliteButton;
    std::function<bool()> satelliteOpen;
  };
  const Case cases[] = {
      {&TQV2_3D_Keuzestaafbel::OpenDistributedLoads, [] { return distributedLoadInput3D.data(); },
       "BitBtn3", [] { return !distributedLoadGeneration3D.isNull(); }},
      {&TQV2_3D_Keuzestaafbel::OpenTemperatureLoads, [] { return Qv2_3DTempBel.data(); }, "BitBtn3",
       [] { return !Qv2_3DGenTempBelast.isNull(); }},
      {&TQV2_3D_Keuzestaafbel::OpenArbitraryLoads, [] { return arbitraryLoadInput3D.data(); },
       "BitBtn24", [] { return !KopieerWilBel3D.isNull(); }},
  };
  Command();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    (window->*c.open)();
    QWidget* w = c.window();
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->metaObject()->className());
    Click(w, c.satelliteButton);
    ASSERT_TRUE(c.satelliteOpen());
    // The probe has to be attached while the window and its grids still exist, so it is made just
    // before the delete.
    grids_test::GridTeardownProbe probe(w);
    // Deleting directly skips the close question, and leaves no open window to ask one when the
    // next row opens its kind.
    delete w;
    probe.ExpectViewsWentFirst();
    EXPECT_FALSE(c.satelliteOpen());
  }
}


// The mobile-load generator from the 3D chooser: its point choice checked,
// the loads of a generation in Y, and the point window opened on the first
// new case, page Y.
TEST_F(BeamLoadChooserTest, MobileLoadsGenerateIntoThePointWindowsDirection) {
  // The opener is program-wide and captures this fixture, so it is emptied again at the end of the
  // test.
  ProgramMobileLoadOpener() = [this](QWidget* owner, MobileLoadChooserHooks hooks) {
    OpenMobileLoadWindow(MobileLoadWindowContext{job, state, ui, nullptr}, std::move(hooks), owner);
  };
  Command();
  ASSERT_NE(window, nullptr);
  Click(window, "BitBtn4");
  ASSERT_TRUE(Qv2MobieleLast);
  TQv2MobieleLast* generator = Qv2MobieleLast;
  EXPECT_TRUE(window->RadioButton(3)->isChecked());
  EXPECT_TRUE(state.Display.MobileGenerationActive);
  EXPECT_TRUE(generator->findChild<QWidget*>("Panel2")->isVisibleTo(generator));
  MobileLoadWindowModel& m = generator->Model();
  EXPECT_EQ(m.HelpContext(), 5010);
  m.ToggleBeam(1);
  // Three places spread over beam 1, which is 4 long, give positions 0, 2 and 4, and so one new
  // case for each.
  m.SetPlacesText(1, "3");
  m.SetLoadCell(2, 2, "-5");
  // The model was changed directly, so the widgets are brought up to date before they are clicked.
  generator->Refresh();
  // Direction is counted from 1 in the mobile-load system, so Y is 2 there but index 1 in the
  // point-load arrays.
  Click(generator, "RadioGroup1Item1");
  EXPECT_EQ(job.MobileLoadSystem.Direction, 2);
  Click(generator, "BitBtn1");
  Settle();
  ASSERT_EQ(job.BaseCaseCount, 6) << "three entered, beam 1 at 0, 2 and 4";
  // The new cases have indexes 3, 4 and 5. Index 4 is the middle one, with a single Y load of -5
  // at position 2.
  EXPECT_EQ(job.PointLoadCounts3D[4], (std::array<std::int32_t, 3>{0, 1, 0}));
  EXPECT_NEAR(job.PointLoads3D[4][1][0].XP, 2.0, 1e-12);
  EXPECT_EQ(job.PointLoads3D[4][1][0].FP, -5.0);
  ASSERT_TRUE(DrieDPuntLastInvoer);
  EXPECT_EQ(DrieDPuntLastInvoer->TabbedNotebook1()->currentIndex(), 1);
  // Tab 3 is the first generated case, just after the three entered ones.
  EXPECT_EQ(DrieDPuntLastInvoer->TabSet1()->currentIndex(), 3);
  EXPECT_FALSE(job.MobileLoadSystem.ShowGeneratedCases3D) << "taken by the activation";
  // Saves a picture of the generator only when the variable names a directory; the checks do not
  // depend on it.
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    generator->grab().save(QString::fromLocal8Bit(dir) + "/mobile_3d.png");
  // Closing the generator leaves the generated cases in the job.
  Click(generator, "BitBtn4");
  Settle();
  EXPECT_FALSE(Qv2MobieleLast);
  EXPECT_EQ(job.BaseCaseCount, 6);
  // TearDown does not delete the point-load window, so it goes here.
  delete DrieDPuntLastInvoer.data();
  ProgramMobileLoadOpener() = {};
}

// The 3D window reaches the arbitrary window's refresh by its name: the
// shown case is read again from the job.
TEST_F(BeamLoadChooserTest, ArbitraryWindowShowsWhatTheThreeDWindowChanged) {
  Command();
  ASSERT_NE(window, nullptr);
  window->OpenArbitraryLoads();
  ArbitraryLoadInputWindow3D* a = arbitraryLoadInput3D.data();
  ASSERT_NE(a, nullptr);
  a->TabbedNotebook1()->setCurrentIndex(2);
  ASSERT_FALSE(job.ArbitraryLoads3D.empty());
  // Writes to the job behind the window's back, so the grid still shows the old value until it is
  // refreshed.
  job.ArbitraryLoads3D[static_cast<std::size_t>(job.LoadCaseIndex)].Directions[2][0].Points[3] = 9.0;
  // The call goes through Qt's meta-object system and returns false if no invokable method has
  // this name, so renaming RefreshGrid would break it only at run time.
  ASSERT_TRUE(QMetaObject::invokeMethod(a, "RefreshGrid"));
  // Row 2 is beam 1 and column 8 is Points[3]. The refresh must also leave the Z page in front.
  EXPECT_EQ(a->StringGrid(2)->item(2, 8)->text().trimmed(), "9.000");
  EXPECT_EQ(a->TabbedNotebook1()->currentIndex(), 2);
}

}  // namespace
}  // namespace quorv::input3d_test::beam_load_chooser_3d_test
