/*
 * Drives the main window through its start, activation, language change, closing and session end,
 * and checks what it shows, stores and asks. A test first puts settings, files and hooks in place,
 * because the window reads the store while it is being built, and then calls Start. Steps held
 * back until the window is shown run in FormActivate, which the tests call by hand. Questions go
 * to the recording user interface, which takes its replies from a list the test fills beforehand
 * and keeps the text numbers for checking. The window works on the fixture's own job and state, so
 * a test changes or reads those directly.
 */
#include "shell/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <memory>
#include <optional>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/main_menu_texts.h"

namespace quorv::main_window_test {
namespace {

// A start on a settings store of its own in a temporary folder, with the
// program's settings and language put back afterwards.
class MainWindowTest : public ::testing::Test {
 protected:
  // Settings and language are global to the process, so each test begins by overwriting them with
  // defaults. The fixture's members are built before SetUp runs, so both scope objects already
  // exist when that happens.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
  }

  // Builds the window from the given arguments and hooks. A null store means the fixture's own
  // store in the temporary folder; a caller that passes another one must keep it alive as long as
  // the window.
  MainWindow& Start(std::vector<std::string> arguments = {}, MainWindowHooks hooks = {},
                    SettingsStore* store = nullptr) {
    MainWindowOptions options;
    options.store = store ? store : &storeScope.Store();
    options.arguments = std::move(arguments);
    // A fixed reply keeps the outcome independent of the account that runs the tests.
    options.isUserAdmin = [] { return false; };
    options.hooks = std::move(hooks);
    // The new window is complete before the assignment destroys the one held until then, so for a
    // moment both exist. A test that starts a second window resets this pointer first, so that the
    // old window has done its closing work before the new one reads the store.
    window = std::make_unique<MainWindow>(job, state, ui, std::move(options));
    return *window;
  }
  // Inside the fixture this name hides the text lookup by number, which therefore has to be called
  // as quorv::Text.
  QString Text(const char* item) { return window->MenuAction(item)->text(); }
  QString PanelText(const char* panel) { return window->Panel(panel)->text(); }
  SettingsStore& Store() { return storeScope.Store(); }
  QString File(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
  // Makes an empty file, enough where a hook stands in for the reading. A failed assertion leaves
  // only this helper; the calling test goes on.
  void Touch(const char* name) {
    QFile file(File(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // The order of the members matters: the store's path is taken from this folder, so the folder
  // has to be built before storeScope and outlive it.
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  ScopedSettingsStore storeScope{dir.filePath(QStringLiteral("config/quorv.ini"))};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  // Declared last and so destroyed first, while the job, state, user interface and store it was
  // given still exist.
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsOnAnEmptyStoreWithTheDefaultsOfANewJob) {
  MainWindow& w = Start();
  ASSERT_EQ(w.centralWidget(), w.mdiArea());
  EXPECT_EQ(w.windowTitle(),
            QStringLiteral("Quorvel2D (2 dimensional quorvel program) Version: 10.35  "));
  EXPECT_EQ(PanelText("Panel2"), QStringLiteral("Statical"));
  EXPECT_EQ(PanelText("Panel4"), QStringLiteral("2-dimensional"));
  EXPECT_EQ(PanelText("Panel5"), QStringLiteral("[kN] , [m]"));
  EXPECT_EQ(PanelText("Panel7"), QStringLiteral("Built-in editor"));
  EXPECT_EQ(PanelText("Panel9"), QStringLiteral("Scientific number notation"));
  EXPECT_EQ(Text("RTFformaatnumeriekeweergave1"),
            QStringLiteral("RTF format numerical output data"));
  EXPECT_EQ(Text("UitvoerNEDERLANDS1"), QStringLiteral("Choice of language"));
  for (const char* checked :
       {"NumeriekGrafisch1", "Uitvoerwetenschappelijkformaat1", "Tipsbijstarten1",
        "Geluidbijwaarschuwingen1"})
    EXPECT_TRUE(w.MenuAction(checked)->isChecked()) << checked;
  // The automatic version check is on, but off while no home-page address is set.
  EXPECT_TRUE(AppSettings().AutoVersionCheckOn);
  EXPECT_FALSE(w.MenuAction("Automatischeversiecontrole1")->isChecked());
  // Visibility is checked as well because Qt reports a hidden action as disabled; only for a
  // visible item does the second check speak of the item's own state.
  for (const char* shownDisabled : {"Grafisch1", "Numeriek1"}) {
    EXPECT_TRUE(w.MenuAction(shownDisabled)->isVisible()) << shownDisabled;
    EXPECT_FALSE(w.MenuAction(shownDisabled)->isEnabled()) << shownDisabled;
  }
  for (const char* hidden : {"Eigenfrequenties1", "EigenfrequentiesAnimatie1",
                             "Geconcentreerdemassas1", "Calculator1", "Tonenanimatiesinprogramma1",
                             "Wizardbalkrooster1"})
    EXPECT_FALSE(w.MenuAction(hidden)->isVisible()) << hidden;
  // The shear-wall input is offered in this build.
  for (const char* walls : {"Liggingschijfelementen1", "Eigenschappenschijfelementen1",
                            "Randvoorwaardenschijfelementen1", "N14"})
    EXPECT_TRUE(w.MenuAction(walls)->isVisible()) << walls;
  for (const char* enabled : {"ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1"})
    EXPECT_TRUE(w.MenuAction(enabled)->isEnabled()) << enabled;
  EXPECT_EQ(w.MenuAction("ToolButton1")->toolTip(), QStringLiteral("Load stored job"));
  EXPECT_EQ(w.ToolBar()->windowTitle(), QStringLiteral("Speed bar main screen"));
  EXPECT_EQ(w.Panel("StatusLine")->toolTip(),
            QStringLiteral("Status bar (this is an information panel)"));

  // Every item of the tree is an action under its own object name.
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    // Entries without a name have no object name to look up and are passed over.
    if (!entry.name.empty()) {
      EXPECT_NE(w.findChild<QAction*>(QString::fromUtf8(entry.name.data(), entry.name.size())),
                nullptr)
          << entry.name;
    }
  }

  // The store was empty before Start, so the group and the test file in its folder can only come
  // from the start itself. With a store that cannot be written, UseIniFiles ends up false instead.
  EXPECT_TRUE(Store().GroupExists("RichPrint.Settings/Marges"));
  EXPECT_TRUE(QFile::exists(File("config/TestFile.INI")));
  EXPECT_TRUE(w.Flags().UseIniFiles);
  // The start only notes that the start window is due; FormActivate is what opens it.
  EXPECT_TRUE(w.Requests().ShowStartWindowPending);
  EXPECT_EQ(state.StartFolder, QDir::currentPath().toStdString());
  EXPECT_EQ(job.BaseCaseCount, 1);
  EXPECT_EQ(AppSettings().DefaultDirectory, "");  // an empty folder setting stays empty
}

// Everything is written before Start, since the window reads it while being built. Language number
// 3 selects the German table, and unit number 5 with ISO units off gives the panel text in cwt and
// ft. The default folder named here is never created, so the start folder takes its place.
TEST_F(MainWindowTest, ReadsTheStartSettingsInOrderAndRelabelsOnALanguageChange) {
  const std::string deleted = File("gone").toStdString();
  Store().WriteInt("QUORV2.Instel/TaalUitvoer", "TaalkeuzeNr", 3);
  Store().WriteBool("QUORV2.Instel/RTF_weergave", "RTF", false);
  Store().WriteString("QUORV2.Instel/DefaultDir", "DefaultDirectory", deleted);
  Store().WriteBool("QUORV2.Instel/ISO_units", "ISO_units", false);
  Store().WriteInt("QUORV2.Instel/ISO_units", "EenheidNr", 5);
  Store().WriteBool("QUORV2.Instel/UitvoerEmachtFormaat", "UitvoerEmachtFormaat", false);
  Store().WriteInt("QUORV2.Instel/ExterneEditor", "ExterneEditor", 2);
  Store().WriteString("QUORV2.Instel/SectionsDirectory", "SectionsDirectory", "");
  Store().WriteBool("QUORV2.Instel/GeluidBoodschap", "GeluidBoodschap", false);

  MainWindow& w = Start();
  EXPECT_EQ(Text("InlezenGeg").toStdString(), GetString(GermanResOffset, 16));
  EXPECT_EQ(Text("RTFformaatnumeriekeweergave1").toStdString(), GetString(GermanResOffset, 147));
  EXPECT_EQ(PanelText("Panel7").toStdString(), GetString(GermanResOffset, 224));
  EXPECT_EQ(PanelText("Panel9").toStdString(), GetString(GermanResOffset, 4353));
  EXPECT_EQ(PanelText("Panel5"), QStringLiteral("[cwt] , [ft]"));
  EXPECT_FALSE(w.MenuAction("Uitvoerwetenschappelijkformaat1")->isChecked());
  EXPECT_FALSE(w.MenuAction("Geluidbijwaarschuwingen1")->isChecked());
  EXPECT_EQ(AppSettings().DefaultDirectory, state.StartFolder);
  EXPECT_EQ(AppSettings().SectionsDirectory, state.StartFolder);
  EXPECT_EQ(Text("Wissenlijst2"), Text("Wissenlijst1"));
  EXPECT_EQ(w.MenuAction("Wissenlijst2")->statusTip(), w.MenuAction("Wissenlijst1")->statusTip());

  // The unit system read before the new job's defaults survived them.
  w.FormActivate();
  EXPECT_EQ(Text("UnitskNandmeters1").toStdString(), GetString(GermanResOffset, 327));
  EXPECT_EQ(job.GravityAccel, 1.0);

  // Numbers on either side of the range 1 to 3 fall back to the English texts. LocalizeMainMenu
  // takes the language from the global state, so the number has to be set before the call.
  for (const int languageNo : {0, 4}) {
    CurrentLanguage().LanguageNo = static_cast<std::uint8_t>(languageNo);
    w.LocalizeMainMenu();
    EXPECT_EQ(Text("InlezenGeg"), QStringLiteral("Load input")) << languageNo;
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("Quorvel2D (2 dimensional quorvel program) Version: 10.35  "));
  }
  for (const int languageNo : {1, 2, 3}) {
    CurrentLanguage().LanguageNo = static_cast<std::uint8_t>(languageNo);
    w.LocalizeMainMenu();
    // The home-page link beside the clock speaks the language and shows whole.
    const auto* home = qobject_cast<QLabel*>(w.SidePart("Label2"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text().toStdString(), quorv::Text(9133)) << languageNo;
    EXPECT_FALSE(home->text().isEmpty());
    EXPECT_GE(home->minimumWidth(), home->fontMetrics().horizontalAdvance(home->text()));
    for (const MainMenuEntry& entry : MainMenuEntries()) {
      if (entry.name.empty()) continue;
      const QAction* action = w.MenuAction(entry.name);
      // Hidden items and separators may be without text. So may the recent-file items, whose text
      // is a file path and not a translation; the search at position 0 is a prefix test that
      // covers both MRU1 and MRUG1.
      if (action->isVisible() && !action->isSeparator() && entry.name.rfind("MRU", 0) != 0) {
        EXPECT_FALSE(action->text().isEmpty()) << entry.name << " in " << languageNo;
      }
    }
  }
}

// An item hidden at start and shown by a later menu state must come back
// usable: Qt reports a hidden action as disabled, and that must not be
// taken for the item's own state.
TEST_F(MainWindowTest, AnItemShownAgainAfterBeingHiddenIsUsable) {
  MainWindow& w = Start();
  QAction* masses = w.MenuAction("Geconcentreerdemassas1");
  ASSERT_NE(masses, nullptr);
  ASSERT_FALSE(masses->isVisible());
  // The argument false stands for an eigenfrequency calculation, whose menus include this item;
  // true stands for a static one and hides it again.
  w.SetMenusForCalculationType(false);
  EXPECT_TRUE(masses->isVisible());
  EXPECT_TRUE(masses->isEnabled());
  // A disabled item stays disabled through a hide and a show.
  w.SetItemEnabled("Geconcentreerdemassas1", false);
  w.SetMenusForCalculationType(true);
  w.SetMenusForCalculationType(false);
  EXPECT_TRUE(masses->isVisible());
  EXPECT_FALSE(masses->isEnabled());
}

TEST_F(MainWindowTest, DamagedOrUnwritableSettingsGiveTheDefaultsSilently) {
  // The file is written here by hand, before a window has used the store, so its folder has to be
  // made first.
  QDir().mkpath(File("config"));
  {
    // The inner block closes the file, and so flushes it, before a window reads it.
    QFile damaged(File("config/quorv.ini"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A broken group heading comes first, then a proper group with words where a number or a truth
    // value belongs. The unit number "many" must give [kN] , [m], and the RTF value "perhaps" the
    // RTF label.
    damaged.write(
        "\x01\xff[QUORV2.Instel\nTaalUitvoer\\TaalkeuzeNr=abc\n"
        "[QUORV2.Instel]\nISO_units\\EenheidNr=many\nRTF_weergave\\RTF=perhaps\n");
  }
  // An ordinary file stands where the second store needs a folder, so the path below it cannot be
  // created. Unlike missing write permission, this also stops an administrator.
  QFile blocker(File("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  SettingsStore unwritable(File("blocker/config/quorv.ini"));

  struct Case {
    const char* scene;
    SettingsStore* store;
    bool registryUsable, useIniFiles;
  };
  for (const Case& c :
       {Case{"damaged", &Store(), true, true}, Case{"unwritable", &unwritable, false, false}}) {
    // The first window goes before the globals are reset, so neither its closing nor the values it
    // read can reach the second case.
    window.reset();
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
    MainWindow& w = Start({}, {}, c.store);
    w.FormActivate();
    EXPECT_EQ(c.store->RegistryUsable, c.registryUsable) << c.scene;
    EXPECT_EQ(w.Flags().UseIniFiles, c.useIniFiles) << c.scene;
    EXPECT_EQ(Text("InlezenGeg"), QStringLiteral("Load input")) << c.scene;
    EXPECT_EQ(Text("RTFformaatnumeriekeweergave1"),
              QStringLiteral("RTF format numerical output data"))
        << c.scene;
    EXPECT_EQ(PanelText("Panel5"), QStringLiteral("[kN] , [m]")) << c.scene;
    // The events are not cleared between the cases, so a message from either start would show
    // here.
    EXPECT_TRUE(ui.events.empty()) << c.scene;
  }
  // The unwritable store is a local of this test and would be gone before the fixture destroys the
  // window.
  window.reset();  // it writes the recent-file lists into the store it was given
}

TEST_F(MainWindowTest, TheHintUnderTheMouseShowsInTheStatusLine) {
  MainWindow& w = Start();
  // Two routes lead to the same panel: the action sends its own status tip to the window, and
  // further down a tip event is sent directly. The second text must replace the first.
  w.MenuAction("InlezenGeg")->showStatusText(&w);
  EXPECT_EQ(PanelText("StatusLine"), QStringLiteral("Load a stored job from disk"));
  QStatusTipEvent tip(QStringLiteral("Setup of the units"));
  QApplication::sendEvent(&w, &tip);
  EXPECT_EQ(PanelText("StatusLine"), QStringLiteral("Setup of the units"));
}

TEST_F(MainWindowTest, AJobFromTheCommandLineIsReportedOnceAtActivation) {
  Touch("Beam.qvi");
  const std::string beam = File("Beam.qvi").toStdString();
  int startWindows = 0;
  MainWindowHooks hooks;
  // The hook reports success without reading, so the empty file passes as a job.
  hooks.readJob = [](const std::string&) { return true; };
  hooks.showStartWindow = [&] { ++startWindows; };
  MainWindow& w = Start({beam}, hooks);
  // The items and the title already change during Start; only the message waits for the
  // activation.
  EXPECT_TRUE(w.MenuAction("SchrijvenGeg")->isEnabled());
  EXPECT_TRUE(w.MenuAction("ToolButton2")->isEnabled());
  EXPECT_EQ(w.windowTitle().toStdString(),
            "Quorvel2D (2 dimensional quorvel program) Version: 10.35  " + beam);

  // The second activation must add nothing: one message 306 in all, and no start window, because a
  // job was named.
  w.FormActivate();
  w.FormActivate();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{306});
  EXPECT_EQ(ui.events[0].text, "File with input data read (ready for calculation): " + beam);
  EXPECT_EQ(startWindows, 0);
  EXPECT_EQ(Store().ReadBool("QUORV2.Instel/EersteKeerstarten", "EersteKeerstarten"), false);
}

TEST_F(MainWindowTest, OneTimeStepsOfTheActivationRunOnce) {
  Touch("A.qvu");
  std::vector<std::string> outputs;
  int startWindows = 0, onlineChecks = 0, versionChecks = 0;
  MainWindowHooks hooks;
  hooks.readJob = [](const std::string&) { return false; };
  hooks.openOutputWindow = [&](const std::string& file) { outputs.push_back(file); };
  hooks.showStartWindow = [&] { ++startWindows; };
  hooks.startOnlineCheck = [&] { ++onlineChecks; };
  hooks.autoVersionCheck = [&] { ++versionChecks; };
  // The hooks are copied into the window, so the same object serves the second start below. The
  // copies still count into the same variables.
  MainWindow& w = Start({File("A.qvu").toStdString()}, hooks);
  // Activation and resizing come several times in a window's life; three rounds must still give
  // one output window, one online check and one version check.
  for (int k = 0; k < 3; ++k) {
    w.FormActivate();
    w.FormResize();
  }
  EXPECT_EQ(outputs, std::vector<std::string>{File("A.qvu").toStdString()});
  EXPECT_EQ(onlineChecks, 1);
  EXPECT_EQ(versionChecks, 1);
  EXPECT_EQ(startWindows, 0);  // an output file was named
  EXPECT_TRUE(ui.events.empty());

  window.reset();
  MainWindow& plain = Start({}, hooks);
  plain.FormActivate();
  plain.FormActivate();
  // The count was still 0 after the first window, so this 1 belongs to the plain start alone, in
  // spite of its two activations.
  EXPECT_EQ(startWindows, 1);
}

TEST_F(MainWindowTest, CancellingTheCloseKeepsWindowJobAndFlags) {
  MainWindow& w = Start();
  w.show();
  job.NodeCount = 3;
  ui.answers = {Answer::Cancel};
  w.MenuAction("Einde")->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(job.NodeCount, 3);
  // A cancelled close must leave no trace, or code that looks at this flag would take the window
  // for one that is going away.
  EXPECT_FALSE(w.Flags().MainFormClosing);
  // An assertion that ends the test, because the lines below index the first event.
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{287});
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.events[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(ui.beeps, 1);  // warning sounds are on by default
}

TEST_F(MainWindowTest, ConfirmedCloseClosesChildrenClearsTheJobAndStoresTheFolder) {
  int recentWrites = 0;
  MainWindowHooks hooks;
  hooks.writeRecentFiles = [&] { ++recentWrites; };
  MainWindow& w = Start({}, hooks);
  w.show();
  // QPointer turns null when its object is deleted, which tells a child that is really gone from
  // one that is merely closed.
  QPointer<QTextEdit> first = new QTextEdit, second = new QTextEdit;
  w.PlaceChildWindow(first);
  w.PlaceChildWindow(second);
  job.NodeCount = 3;
  // Set after Start, which would otherwise overwrite it from the store; the close then has to
  // write this value back.
  AppSettings().DefaultDirectory = "/projects/halls";
  ui.answers = {Answer::Ok};
  EXPECT_TRUE(w.close());
  // Deferred deletions wait for an event loop, which does not run here, so they are delivered by
  // hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(job.NodeCount, 0);
  EXPECT_EQ(Store().ReadString("QUORV2.Instel/DefaultDir", "DefaultDirectory"),
            std::optional<std::string>("/projects/halls"));
  // The recent-file lists are written at the latest when the window is destroyed, so the count is
  // checked only after that, and it must be exactly one.
  window.reset();
  EXPECT_EQ(recentWrites, 1);
}

TEST_F(MainWindowTest, ChildWindowsAreListedInTheScreenMenuAndLeaveNoEmptyFrame) {
  MainWindow& w = Start();
  w.show();
  auto* log = new QTextEdit;
  log->setWindowTitle(QStringLiteral("Calculation log"));
  w.PlaceChildWindow(log);
  QMenu* screen = w.findChild<QMenu*>(QStringLiteral("SchermEdit"));
  // The list of windows is brought up to date when the menu is about to show; emitting the signal
  // does this without opening the menu.
  emit screen->aboutToShow();
  QStringList titles;
  for (const QAction* action : screen->actions()) titles << action->text();
  EXPECT_TRUE(titles.contains(QStringLiteral("Calculation log")));

  delete log;  // as the user interface does when a new log opens
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
  emit screen->aboutToShow();
  // With no window left to list, the separator in front of the list must go too.
  EXPECT_FALSE(screen->actions().last()->isSeparator());
}

TEST_F(MainWindowTest, ADownloadRequestOpensOnlyAWebHomePageWithoutAsking) {
  struct Case {
    const char* address;
    bool opened;
  };
  // An empty address and a file address both end in the error box with nothing opened; only the
  // http address reaches the hook, which records it instead of starting a browser.
  for (const Case& c : {Case{"", false}, Case{"file:///etc/passwd", false},
                        Case{"http://127.0.0.1:9/quorv", true}}) {
    std::vector<QUrl> opened;
    std::vector<QString> errors;
    MainWindowHooks hooks;
    hooks.openUrl = [&](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    hooks.showErrorBox = [&](const QString& title, const QString& text) {
      errors.push_back(title + QLatin1Char('|') + text);
    };
    window.reset();
    ui.events.clear();
    MainWindow& w = Start({}, hooks);
    AppSettings().HomePageAddress = c.address;
    w.show();
    job.NodeCount = 2;
    // With two nodes present an ordinary close would ask first. A requested download skips the
    // question and still clears the job.
    w.Flags().DownloadRequested = true;
    EXPECT_TRUE(w.close()) << c.address;
    EXPECT_TRUE(ui.events.empty()) << c.address;
    EXPECT_EQ(job.NodeCount, 0) << c.address;
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.address;
    if (c.opened)
      EXPECT_TRUE(errors.empty());
    else
      EXPECT_EQ(
          errors,
          std::vector<QString>{QStringLiteral("Error|Impossible to down load the program...")})
          << c.address;
  }
}

TEST_F(MainWindowTest, TheSessionEndMayBeVetoedAndTheJobGoesOnlyAtQuit) {
  MainWindow& w = Start();
  job.NodeCount = 4;
  // The replies are used in order: Cancel refuses the first session end, so the release after it
  // leaves the 4 nodes alone. Ok allows the second, and only the release that follows brings the
  // count to 0. Two messages 311 in all show that the release itself asks nothing.
  ui.answers = {Answer::Cancel, Answer::Ok};
  EXPECT_FALSE(w.SessionMayEnd());
  w.ReleaseJobAtQuit();
  EXPECT_EQ(job.NodeCount, 4);

  EXPECT_TRUE(w.SessionMayEnd());
  EXPECT_EQ(job.NodeCount, 4);  // another program may still veto
  w.ReleaseJobAtQuit();
  EXPECT_EQ(job.NodeCount, 0);
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{311, 311}));
}

// The string tables are part of the core library; a program that links it
// through the window library sees the same texts.
TEST(StringTablesInTheProgram, AreLinkedIn) {
  // Entry 0 of these tables is the language's own name, so a mixed-up offset would show at once.
  EXPECT_EQ(GetString(EnglishResOffset, 0), "English");
  EXPECT_EQ(GetString(GermanResOffset, 0), "Deutsch");
  EXPECT_FALSE(GetString(DutchResOffset, 1598).empty());
}

// Message boxes are titled with the application's name, while the platform
// appends a display name set on its own to every caption (" — Quorvel" after
// the job file): the display name must follow the application's name.
TEST(ApplicationName, TitlesTheMessageBoxesWithoutAddingToCaptions) {
  // Both names are global to the process and are put back at the end, so that later tests do not
  // see the change.
  const QString name = QCoreApplication::applicationName();
  const QString organization = QCoreApplication::organizationName();
  NameApplication();
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvel"));
  // Qt gives the application's name as display name as long as none is set. Had NameApplication
  // set one, it would still read "Quorvel" after this change.
  QCoreApplication::setApplicationName(QStringLiteral("probe"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setOrganizationName(organization);
}

}  // namespace
}  // namespace quorv::main_window_test
