// The main window's side of the window commands: every item of the table
// connected once, the status panels and the side panel running their
// commands, the help blink, the tool-bar toggle, the workspace picture and
// the type-of-calculation window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "main_window_fixture.h"
#include "shell/main_captions.h"
#include "input2d/ui/nonlinear_settings_window.h"
#include "shell/ui/calculation_type_window.h"
#include "shell/ui/clock_text.h"
#include "shell/window_commands.h"

namespace quorv::shell_test::window_commands_ui_test {
namespace {

using WindowCommandsWindowTest = MainWindowFixture;

// A left click as the user gives it: press and release at the centre.
void Click(QWidget* w) {
  // A fatal failure leaves only this helper; the calling test goes on with its next line.
  ASSERT_NE(w, nullptr);
  const QPointF at = QPointF(w->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // The left button is the one that changes, but it is no longer held, so the state of the buttons
  // is NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}

// Deferred deletes are flushed by name, because processEvents alone does not carry them out when
// no event loop is running. After this the guarded pointers to closed windows are null.
void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Puts a counter behind every trigger of the table and fires the connected ones in turn. Comparing
// the whole map catches three mistakes at once: an empty map means not connected, a count of 2
// connected twice, and another name connected to the wrong command.
TEST_F(WindowCommandsWindowTest, EveryItemOfTheTableIsConnectedOnce) {
  MainWindow& w = Start();
  job = Cantilever2D();
  std::map<std::string, int> ran;
  // The counter keeps its own copy of the name, as the loop variable is gone by the time the
  // command runs.
  for (const WindowCommandRow& row : WindowCommands::Rows())
    for (std::string_view t : row.triggers)
      w.RegisterItemCommand(std::string(t), JobKinds::Both,
                            [&ran, name = std::string(t)] { ++ran[name]; });
  for (std::string_view trigger : WindowCommands::ConnectedTriggers()) {
    QAction* action = w.MenuAction(trigger);
    ASSERT_NE(action, nullptr) << trigger;
    // A disabled action ignores trigger(), and what the job offers is not the subject here.
    action->setEnabled(true);
    ran.clear();
    action->trigger();
    // The total button runs Total quorvel in a job without influence lines.
    const std::string expected = trigger == "ToolButton12" ? "Totalequorvel1" : std::string(trigger);
    EXPECT_EQ(ran, (std::map<std::string, int>{{expected, 1}})) << trigger;
  }
  // The shell's own rows stay the shell's: the table does not run them.
  for (std::string_view name : {"ToolButton1", "ToolButton2", "ToolButton5", "ToolButton14"})
    EXPECT_NE(w.MenuAction(name), nullptr) << name;
}

TEST_F(WindowCommandsWindowTest, StatusPanelsAndSidePanelRunTheirCommands) {
  MainWindow& w = Start();
  // Least widths, listed from the rightmost panel to the leftmost; the loop below relies on this
  // order.
  const std::pair<const char*, int> widths[] = {{"Panel9", 150}, {"Panel5", 80}, {"Panel4", 98},
                                                {"Panel2", 134}, {"Panel7", 112}, {"Panel3", 43}};
  // Larger than any real position, so that the first panel passes the comparison.
  int previousLeft = 1 << 30;
  w.resize(1200, 800);
  w.show();
  // The layout is settled only once the events of showing are handled; positions and widths read
  // earlier would not count.
  QCoreApplication::processEvents();
  for (const auto& [name, width] : widths) {
    QLabel* panel = w.Panel(name);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_GE(panel->width(), width) << name;
    EXPECT_LT(panel->x(), previousLeft) << name << " stands right to left";
    previousLeft = panel->x();
  }
  // A text longer than the panel's least width shows whole.
  for (const char* name : {"Panel9", "Panel7"}) {
    QLabel* panel = w.Panel(name);
    panel->setText(QStringLiteral("Wissenschaftliches Zahlenformat"));
    QCoreApplication::processEvents();
    EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
        << name;
  }
  // Collects the commands in the order they run, so the comparison at the end checks order as well
  // as number.
  std::vector<std::string> ran;
  for (const char* item : {"Typeberekening1", "UnitskNandmeters1", "StartWord1",
                           "Uitvoerwetenschappelijkformaat1", "HulpIndex1", "Homepage1",
                           "SpeedButton25", "SpeedButton1"})
    w.RegisterItemCommand(item, JobKinds::Both, [&ran, item] { ran.push_back(item); });
  for (const char* panel : {"Panel2", "Panel4", "Panel5", "Panel7", "Panel9", "Panel3"})
    Click(w.Panel(panel));
  for (const char* part : {"Image3", "Label2", "SpeedButton25", "SpeedButton1"})
    Click(w.SidePart(part));
  // Ten clicks, nine commands: Typeberekening1 comes twice because two panels lead to it, and one
  // click runs none of the items registered above.
  EXPECT_EQ(ran, (std::vector<std::string>{"Typeberekening1", "Typeberekening1",
                                           "UnitskNandmeters1", "StartWord1",
                                           "Uitvoerwetenschappelijkformaat1", "HulpIndex1",
                                           "Homepage1", "SpeedButton25", "SpeedButton1"}));
}

// Each of the first 21 ticks flips the help button; from tick 22 on it is held unchecked, so the
// blinking cannot end with the button left pressed.
TEST_F(WindowCommandsWindowTest, HelpBlinkAndToolbarToggle) {
  MainWindow& w = Start();
  QAction* help = w.MenuAction("ToolButton17");
  for (int tick = 1; tick <= 21; ++tick) {
    const bool before = help->isChecked();
    w.HelpBlinkTick();
    EXPECT_NE(help->isChecked(), before) << tick;
  }
  for (int tick = 22; tick <= 25; ++tick) {
    w.HelpBlinkTick();
    EXPECT_FALSE(help->isChecked()) << tick;
  }
}

TEST_F(WindowCommandsWindowTest, ToolbarPresentTwiceShowsTheBarAgain) {
  MainWindow& w = Start();
  // A child of a hidden window never counts as visible, so without this the bar could not be seen
  // to come back.
  w.show();
  Trigger("HorizontaleToolbar1");
  EXPECT_FALSE(w.ToolBar()->isVisible());
  EXPECT_FALSE(w.MenuAction("HorizontaleToolbar1")->isChecked());
  Trigger("HorizontaleToolbar1");
  EXPECT_TRUE(w.ToolBar()->isVisible());
  EXPECT_TRUE(w.MenuAction("HorizontaleToolbar1")->isChecked());
}

// The hook reads `hour` by reference, so the same window can be asked again at another hour: 13 is
// odd and gives kind 1, 14 is even and gives kind 2.
TEST_F(WindowCommandsWindowTest, WorkspacePictureByTypeAndHour) {
  MainWindow& w = Start();
  int hour = 13;
  w.Hooks().currentHour = [&hour] { return hour; };
  w.ShowWorkspaceBitmap();
  EXPECT_EQ(w.WorkspacePictureKind(), 1);
  hour = 14;
  w.ShowWorkspaceBitmap();
  EXPECT_EQ(w.WorkspacePictureKind(), 2);
  EXPECT_EQ(w.toolTip().toStdString(), Text(11));
}

TEST_F(WindowCommandsWindowTest, NoWorkspacePictureForTypeZero) {
  // Written before Start, so that the window finds the type in the store from its beginning.
  Store().WriteInt(std::string(MainSettingsKey) + "/WeergaveWerkblad", "Type_Afbeelding", 0);
  MainWindow& w = Start();
  w.ShowWorkspaceBitmap();
  EXPECT_TRUE(w.WorkspacePicture().isNull());
}

// ---- The type-of-calculation window -------------------------------------------

class CalculationTypeTest : public MainWindowFixture {
 protected:
  // The window on `start`; the main window's start clears ExampleLoaded, so
  // an example is marked after it.
  MainWindow& Open(Job start, bool example = false) {
    // Start comes before the job and the example mark are set, and the type window is opened last,
    // so that it sees both.
    MainWindow& w = Start();
    job = std::move(start);
    state.ExampleLoaded = example;
    InstallCalculationTypeWindow(w, job, state, ui);
    // Counters take the place of the non-linear settings window. The three functions open it, tell
    // whether it is open and close it; it counts as open while it has been opened more often than
    // closed.
    w.RegisterWindowCommand(
        "nonLinearSettings", [this] { ++settingsOpened; },
        [this] { return settingsOpened > settingsClosed; }, [this] { ++settingsClosed; });
    w.Hooks().loadExample = [this] { ++examplesLoaded; };
    w.RunWindowCommand("Typeberekening1");
    // ASSERT cannot be used in a function that returns a value, hence the non-fatal check and the
    // test of the pointer after it.
    EXPECT_TRUE(calculationTypeChoice);
    if (calculationTypeChoice) calculationTypeChoice->show();
    return w;
  }
  // The text numbers of all recorded events, oldest first, so that a test can compare which
  // messages came and in what order.
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& e : ui.events) numbers.push_back(e.textNo);
    return numbers;
  }
  int settingsOpened = 0;
  int settingsClosed = 0;
  int examplesLoaded = 0;
};

// The number of items depends on the job: four for a 2D example, where influence lines come last,
// three for the same job without the example mark, and two for a 3D job.
TEST_F(CalculationTypeTest, ItemsOfferedByJob) {
  Open(Cantilever2D(), true);
  EXPECT_EQ(calculationTypeChoice->TypeItemCount(), 4);
  EXPECT_EQ(calculationTypeChoice->TypeItemText(3).toStdString(), Text(2652));
  EXPECT_EQ(calculationTypeChoice->TypeChoice(), 0);  // the static job's analysis
  calculationTypeChoice->Cancel();
  // The old window must really be gone before the command runs again, or the pointer checked next
  // could still be the old one.
  DeleteClosedWindows();
  state.ExampleLoaded = false;
  window->RunWindowCommand("Typeberekening1");
  ASSERT_TRUE(calculationTypeChoice);
  EXPECT_EQ(calculationTypeChoice->TypeItemCount(), 3);
  calculationTypeChoice->Cancel();
  DeleteClosedWindows();
  job = Cantilever3D();
  // The status panel's name serves as a command too and opens the same window.
  window->RunWindowCommand("Panel4");
  ASSERT_TRUE(calculationTypeChoice);
  EXPECT_EQ(calculationTypeChoice->TypeItemCount(), 2);
}

// The first OK puts the choice in the job and opens the settings, while the type window stays. The
// second gives message 2640, closes the settings and then the type window itself.
TEST_F(CalculationTypeTest, GeometricNonLinearTakesTwoOks) {
  Open(Cantilever2D());
  calculationTypeChoice->ChooseType(2);
  calculationTypeChoice->Ok();
  EXPECT_EQ(settingsOpened, 1);
  // Flushed before the check, so that a window wrongly closed by the first OK would show up as a
  // null pointer.
  DeleteClosedWindows();
  ASSERT_TRUE(calculationTypeChoice);
  EXPECT_TRUE(job.GeomNonLinear && job.StaticCalculation);
  ui.events.clear();
  calculationTypeChoice->Ok();
  EXPECT_EQ(Shown(), std::vector<int>{2640});
  EXPECT_EQ(settingsClosed, 1);
  DeleteClosedWindows();
  EXPECT_FALSE(calculationTypeChoice);
}

// Choosing eigenfrequencies takes the plastic hinges out of the job, with messages 2639 and 1327
// in that order.
TEST_F(CalculationTypeTest, EigenfrequenciesWithPlasticHinges) {
  Job j = Cantilever2D();
  j.PlasticHinges = true;
  Open(std::move(j));
  calculationTypeChoice->ChooseType(1);
  // The box is the opposite of the job's field: unchecked means LumpedMassMatrix is true.
  calculationTypeChoice->ConsistentMassBox()->setChecked(false);
  calculationTypeChoice->Ok();
  EXPECT_EQ(Shown(), (std::vector<int>{2639, 1327}));
  EXPECT_FALSE(job.PlasticHinges);
  EXPECT_FALSE(job.StaticCalculation);
  EXPECT_TRUE(job.LumpedMassMatrix);
}

TEST_F(CalculationTypeTest, ThreeDimensionalEigenfrequenciesWithConsistentMasses) {
  Job j = Cantilever3D();
  // Both fields start at the value that OK must turn round; from their defaults the checks below
  // might prove nothing.
  j.Earthquake.SwitchedOn = true;
  j.LumpedMassMatrix = true;
  Open(std::move(j));
  calculationTypeChoice->ChooseType(1);
  calculationTypeChoice->ConsistentMassBox()->setChecked(true);
  calculationTypeChoice->Ok();
  EXPECT_FALSE(job.LumpedMassMatrix);
  EXPECT_FALSE(job.Earthquake.SwitchedOn);
  EXPECT_FALSE(job.StaticCalculation3D);
}

TEST_F(CalculationTypeTest, InfluenceLinesOnALoadedExample) {
  Open(Cantilever2D(), true);
  // Item 3 is there only because the job was opened as an example. OK sets two influence lines and
  // has the example loaded once, through the hook.
  calculationTypeChoice->ChooseType(3);
  calculationTypeChoice->Ok();
  EXPECT_EQ(job.InfluenceLineCount, 2);
  EXPECT_EQ(examplesLoaded, 1);
}

TEST_F(CalculationTypeTest, CancelGivesBackTheJobKindAndCaption) {
  state.JobFileName = "/jobs/hall.qvi";
  MainWindow& w = Open(Cantilever2D());
  // The caption is brought up to date with this job first, so that the text kept is the one Cancel
  // must give back.
  w.UpdateMainCaption();
  const QString caption = w.windowTitle();
  // The frame mode goes into the job and onto the status panel at once, without OK: text 308
  // becomes 310. Cancel therefore has to undo it in both.
  calculationTypeChoice->ChooseFrameMode(1);
  EXPECT_EQ(job.FrameMode, FrameMode3D);
  EXPECT_EQ(w.Panel("Panel4")->text().toStdString(), Text(310));
  calculationTypeChoice->Cancel();
  EXPECT_EQ(job.FrameMode, FrameMode2D);
  EXPECT_EQ(w.windowTitle(), caption);
  EXPECT_EQ(w.Panel("Panel4")->text().toStdString(), Text(308));
}

TEST_F(CalculationTypeTest, NoChoiceAndTheCloseBox) {
  Open(Cantilever2D());
  // Index -1 leaves no type chosen. OK then gives message 4328 and the window stays open.
  calculationTypeChoice->ChooseType(-1);
  calculationTypeChoice->Ok();
  EXPECT_EQ(Shown(), std::vector<int>{4328});
  DeleteClosedWindows();
  ASSERT_TRUE(calculationTypeChoice);
  // The close box asks 4430; No keeps the window, Yes gives back the job kind.
  calculationTypeChoice->ChooseFrameMode(1);
  ui.answers = {Answer::No};
  calculationTypeChoice->close();
  DeleteClosedWindows();
  ASSERT_TRUE(calculationTypeChoice);
  ui.answers = {Answer::Yes};
  calculationTypeChoice->close();
  DeleteClosedWindows();
  EXPECT_FALSE(calculationTypeChoice);
  EXPECT_EQ(job.FrameMode, FrameMode2D);
}

// The real non-linear settings window, owned by the type window: it goes
// with its owner without a question, and the owner's second OK closes it
// through its own closing question.
TEST_F(WindowCommandsWindowTest, NonLinearSettingsBelongToTheTypeWindow) {
  MainWindow& w = Start();
  job = Cantilever2D();
  InstallCalculationTypeWindow(w, job, state, ui);
  InstallNonLinearSettingsWindows(w, job, state, ui);
  // Runs up to the first OK on type 2, after which both windows are open. An ASSERT failing in
  // here ends only this lambda, not the test.
  const auto openSettings = [&] {
    w.RunWindowCommand("Typeberekening1");
    ASSERT_TRUE(calculationTypeChoice);
    calculationTypeChoice->ChooseType(2);
    calculationTypeChoice->Ok();
    ASSERT_TRUE(nonLinearSettings);
    EXPECT_TRUE(calculationTypeChoice);
  };
  openSettings();
  // Leaves something on the display for Cancel to clear: closing the owner must also reset
  // DeviationsShown, and without any event.
  nonLinearSettings->PlotDeviations();
  EXPECT_TRUE(state.Display.DeviationsShown);
  ui.events.clear();
  calculationTypeChoice->Cancel();
  DeleteClosedWindows();
  EXPECT_FALSE(calculationTypeChoice);
  EXPECT_FALSE(nonLinearSettings);
  EXPECT_FALSE(state.Display.DeviationsShown);
  EXPECT_TRUE(ui.events.empty());

  openSettings();
  ui.events.clear();
  // One answer for one question. The type window's message 2640 comes first, then 4430 from the
  // settings window, which closes on Yes.
  ui.answers = {Answer::Yes};
  calculationTypeChoice->Ok();
  DeleteClosedWindows();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2640, 4430}));
  EXPECT_FALSE(calculationTypeChoice);
  EXPECT_FALSE(nonLinearSettings);
}

}  // namespace
}  // namespace quorv::shell_test::window_commands_ui_test

// The clock shows the locale's time without its zone, and keeps the AM/PM
// of a 12-hour locale (an afternoon hour must not read as a morning one).
TEST(ClockTextTest, LocaleTimeWithoutZone) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US", "3:04:05\u202fPM"}, {"nl_NL", "15:04:05"}, {"de_DE", "15:04:05"}};
  for (const auto& [locale, expected] : cases) {
    // The test stands outside the namespaces, hence the full name. The time is fixed at 15:04:05,
    // an hour that reads 3 on a 12-hour clock, so a lost PM would show.
    const QString text = quorv::ClockText(QLocale(QString::fromLatin1(locale)), QTime(15, 4, 5));
    // Locales write AM/PM after a plain or a narrow space.
    EXPECT_EQ(QString(text).replace(QChar(0x202F), QLatin1Char(' ')),
              QString::fromUtf8(expected).replace(QChar(0x202F), QLatin1Char(' ')))
        << locale;
  }
}
