// The information windows: the version check and its result window against
// a server of the test's own on 127.0.0.1, the about window, capabilities,
// modifications, system information, the screen capture and the magnifier.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "../loopback_http_server.h"
#include "main_window_fixture.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "shell/system_facts.h"
#include "shell/ui/about_windows.h"
#include "shell/ui/information_windows.h"
#include "shell/ui/settings_commands.h"
#include "shell/ui/tool_windows.h"
#include "shell/ui/version_window.h"

namespace quorv::shell_test::information_windows_test {
namespace {

// Runs the information windows through the main window's commands with the outside world replaced:
// a loopback server answers the version check, opened addresses are recorded, and screen size,
// clipboard and pictures come from the fixture or the test. Open builds the main window with these
// services and has to come before any command. The windows are then reached through global
// pointers that turn null when a window is gone, which is what the tests wait for after a close.
// Messages are checked by text number in the events that ui records.
class InformationWindowsTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    // The version window may still be open when a test ends; it is deleted before the base fixture
    // takes the rest down.
    if (newVersion) delete newVersion.data();
    MainWindowFixture::TearDown();
  }
  MainWindow& Open(InformationServices services = {}) {
    MainWindow& w = Start();
    SettingsCommandsOptions options;
    // Tips are off and their reader finds no file, so no tip text from the disk plays a part in a
    // test.
    options.tipsAtStart = false;
    options.tipReader = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    InstallSettingsCommands(w, ui, options);
    // Only services the test has left empty are filled in. The default capture is a null image.
    if (!services.capture) services.capture = [] { return QImage(); };
    if (!services.setClipboardImage)
      services.setClipboardImage = [this](const QImage& image) { clipboard = image; };
    // Reads `screen` at the time of the call, so a test can still change the size after Open.
    if (!services.screenSize) services.screenSize = [this] { return screen; };
    windows = &InstallInformationWindows(w, state, ui, std::move(services));
    // Records the address even when openerWorks is false and the opener is to report failure.
    w.Hooks().openUrl = [this](const QUrl& url) {
      opened.push_back(url.toString());
      return openerWorks;
    };
    return w;
  }
  // The check fetches Versie.txt below the home page address. The first line of the body is the
  // version; what follows is text for the window.
  void Serve(const QByteArray& body) {
    server.answers["/q/Versie.txt"] = {200, body, {}};
    AppSettings().HomePageAddress = server.Address("/q");
  }
  // A failed wait returns from Manual only, so the calling test goes on and needs its own check of
  // the result.
  void Manual() {
    window->RunWindowCommand("Checkfornewerversion1");
    ASSERT_TRUE(WaitFor([this] { return !windows->Checker().Running(); }, 20000));
  }
  // Counts since ui.events was last cleared, so a message shown once can be told from one shown
  // again.
  int Messages(int textNo) const {
    int n = 0;
    for (const auto& e : ui.events) n += e.textNo == textNo ? 1 : 0;
    return n;
  }
  // Empty lines are kept, so an index here is the line's place in the memo.
  std::vector<QString> LinesOf(QPlainTextEdit* memo) const {
    std::vector<QString> lines;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) lines.push_back(line);
    return lines;
  }

  // Part of the fixture, so a test that expects no traffic can check that the connection count
  // stayed 0.
  LoopbackHttpServer server;
  InformationWindows* windows = nullptr;
  std::vector<QString> opened;
  bool openerWorks = true;
  QImage clipboard;
  QSize screen{1280, 1024};
};

// ---- The version check and its window --------------------------------------------------

TEST_F(InformationWindowsTest, NewerVersionShowsTheTextsAndTheLinks) {
  Open();
  // One https address stands among a javascript address, a file address and markup, so a single
  // text shows what becomes a link and what stays plain.
  Serve("10.36\r\nfirst\r\nsee https://example.invalid/new\r\njavascript:alert(1) file:/x <b>bold</b>\r\n");
  window->Hooks().autoVersionCheck();
  ASSERT_TRUE(WaitFor([this] { return !newVersion.isNull(); }, 20000));
  // The running program counts as 10.35, so 10.36 is newer, while the next test serves an equal
  // number.
  EXPECT_EQ(newVersion->LabelEffect1->text(),
            QStringLiteral("A new version of the Quorvel program is available. Your version number "
                           "is 10.35. You can download from Internet version 10.36."));
  EXPECT_EQ(newVersion->Panel2->text().toStdString(), Text(3855));
  EXPECT_EQ(newVersion->BitBtn2->text().toStdString(), Text(3856));
  EXPECT_EQ(newVersion->windowTitle().toStdString(), Text(3851));
  // The version itself is taken out but its line break stays, so the text begins with an empty
  // line. CR LF arrives as one line feed, and the <b> tags are shown as typed.
  EXPECT_EQ(newVersion->RichEdit1->toPlainText(),
            QStringLiteral("\nfirst\nsee https://example.invalid/new\n"
                           "javascript:alert(1) file:/x <b>bold</b>\n"));
  const QString html = newVersion->RichEdit1->toHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://example.invalid/new\"")));
  EXPECT_FALSE(html.contains(QStringLiteral("href=\"javascript")));
  EXPECT_FALSE(html.contains(QStringLiteral("href=\"file")));
  EXPECT_FALSE(ui.WaitCursorShown());
  // The links open through the opener; nothing else reaches it.
  emit newVersion->RichEdit1->anchorClicked(QUrl(QStringLiteral("https://example.invalid/new")));
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://example.invalid/new")});
  AppSettings().SoundOnWarnings = true;
  // Emitted by hand, as the text holds no such link to click. The handler must refuse by itself:
  // nothing is opened and message 4466 comes.
  emit newVersion->RichEdit1->anchorClicked(QUrl(QStringLiteral("file:/x")));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(Messages(4466), 1);
  openerWorks = false;
  // Taken after the refused address, so that the one beep more belongs to the failing opener.
  const int beeps = ui.beeps;
  emit newVersion->RichEdit1->anchorClicked(QUrl(QStringLiteral("https://example.invalid/new")));
  EXPECT_EQ(Messages(4466), 2);
  EXPECT_EQ(ui.beeps, beeps + 1);
}

TEST_F(InformationWindowsTest, SameVersionManualShowsTheSmallWindow) {
  Open();
  Serve("10.35\r\n");
  window->Hooks().autoVersionCheck();
  // Waits for the checker to stop and not for a window, because an automatic check that finds
  // nothing new shows none.
  ASSERT_TRUE(WaitFor([this] { return !windows->Checker().Running(); }, 20000));
  EXPECT_TRUE(newVersion.isNull());
  Manual();
  ASSERT_FALSE(newVersion.isNull());
  EXPECT_EQ(newVersion->LabelEffect1->text().toStdString(), Text(3852));
  // The small window goes with the three widgets below being hidden.
  EXPECT_EQ(newVersion->height(), 145);
  EXPECT_TRUE(newVersion->BitBtn2->isHidden());
  EXPECT_TRUE(newVersion->RichEdit1->isHidden());
  EXPECT_TRUE(newVersion->Panel2->isHidden());
  // After a manual check the automatic one shows the window too.
  newVersion->close();
  // The old window must be gone before the next check; the wait for a window would otherwise
  // succeed at once on the old pointer.
  QCoreApplication::processEvents();
  window->Hooks().checkForNewVersion();
  ASSERT_TRUE(WaitFor([] { return !newVersion.isNull(); }, 20000));
  // The local copy lies in the configuration folder.
  EXPECT_TRUE(QFile::exists(QDir(ConfigFolder()).filePath(QStringLiteral("VersieCheck.txt"))));
}

TEST_F(InformationWindowsTest, NoAddressSendsNothingAndTheManualCheckSaysSo) {
  MainWindow& w = Open();
  // None of the three is an http address, and file and ftp are treated just like an empty one: the
  // two automatic hooks stay silent, the manual command gives 9900.
  for (const char* address : {"", "file:///etc/hosts", "ftp://127.0.0.1/"}) {
    ui.events.clear();
    AppSettings().HomePageAddress = address;
    w.Hooks().autoVersionCheck();
    w.Hooks().startOnlineCheck();
    EXPECT_TRUE(ui.events.empty()) << address;
    w.RunWindowCommand("Checkfornewerversion1");
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9900}) << address;
    // Switching the automatic check on says that it stays off.
    ui.events.clear();
    w.RunWindowCommand("Automatischeversiecontrole1");
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9903}) << address;
    // The command was run, yet the item stays unchecked; message 9903 took the place of switching
    // it on.
    EXPECT_FALSE(w.ItemChecked("Automatischeversiecontrole1"));
  }
  // Gives a request that was started after all a turn before the connections are counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(server.connections, 0);
  EXPECT_TRUE(newVersion.isNull());
}

TEST_F(InformationWindowsTest, DownloadEndsTheProgramAndOpensTheHomePage) {
  MainWindow& w = Open();
  // Shown, because the test later tells a running program from an ended one by the main window's
  // visibility.
  w.show();
  Serve("10.36\r\n");
  // Two children, one maximized: both back to normal, from the last to the first.
  auto* first = new QWidget;
  auto* second = new QWidget;
  w.PlaceChildWindow(first);
  w.PlaceChildWindow(second);
  std::vector<QWidget*> restored;
  for (QMdiSubWindow* sub : w.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
    sub->showMaximized();
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                     [&restored, sub](Qt::WindowStates, Qt::WindowStates now) {
                       if (now == Qt::WindowNoState) restored.push_back(sub->widget());
                     });
  }
  Manual();
  ASSERT_FALSE(newVersion.isNull());
  // Cancel comes first and must change nothing: no flag, and both windows stay. The same button
  // then works again with Ok.
  ui.answers.push_back(Answer::Cancel);
  newVersion->BitBtn2->click();
  EXPECT_FALSE(w.Flags().DownloadRequested);
  EXPECT_FALSE(newVersion.isNull());
  EXPECT_TRUE(w.isVisible());
  ui.events.clear();
  ui.answers.push_back(Answer::Ok);
  newVersion->BitBtn2->click();
  EXPECT_TRUE(w.Flags().DownloadRequested);
  ASSERT_TRUE(WaitFor([&w] { return !w.isVisible(); }));
  // The whole list is compared, so a further question asked on closing would fail here.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3857});  // no 287
  EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(AppSettings().HomePageAddress)});
  for (QMdiSubWindow* sub : w.mdiArea()->subWindowList()) EXPECT_FALSE(sub->isMaximized());
  EXPECT_FALSE(restored.empty());
  (void)first;
}

// ---- The about window ---------------------------------------------------------------------

TEST_F(InformationWindowsTest, AboutWindowPicturesVersionAndScreen) {
  for (const int language : {1, 2, 3}) {
    MainWindow& w = Open();
    SetLanguage(CurrentLanguage(), language);
    w.RunWindowCommand("Info1");
    ASSERT_FALSE(Qv2AboutBox.isNull());
    EXPECT_EQ(!Qv2AboutBox->Image1->isHidden(), language == 1);
    EXPECT_EQ(!Qv2AboutBox->ProgramIcon->isHidden(), language == 1);
    EXPECT_EQ(!Qv2AboutBox->Image3->isHidden(), language != 1);
    EXPECT_EQ(!Qv2AboutBox->ProgramIconEngels->isHidden(), language != 1);
    // A marker text is put in first, so the check proves that Activated writes the label and not
    // that it was right from the start.
    Qv2AboutBox->Label3D2->setText(QStringLiteral("x"));
    Qv2AboutBox->Activated();
    EXPECT_EQ(Qv2AboutBox->Label3D2->text().toStdString(), Text(387) + "10.35");
    // The MDI frame is deleted and not just the widget in it. Resetting the main window then lets
    // the next round start afresh in another language.
    delete Qv2AboutBox->Frame();
    window.reset();
  }
  // A screen of 640 by 480 must bring message 404 when the about window opens.
  screen = QSize(640, 480);
  MainWindow& w = Open();
  w.RunWindowCommand("Info1");
  EXPECT_EQ(Messages(404), 1);
}

TEST_F(InformationWindowsTest, AChangedScreenForgetsThePlacementsOnce) {
  MainWindow& w = Open();
  QDir().mkpath(ConfigFolder());
  const QString places = QDir(ConfigFolder()).filePath(QStringLiteral("SettingsQuorvel.ini"));
  // Reads the store on each call, so the same helper shows the value after every step.
  auto stored = [this] {
    return Store().ReadString("QUORV2.Instel/Schermformaat", "Schermformaat").value_or("");
  };
  // The store says 1280*1024 while the screen becomes 1920 by 1080, so opening the about window
  // must delete the placements file and store the new size.
  Store().WriteString("QUORV2.Instel/Schermformaat", "Schermformaat", "(1280*1024)");
  WriteText("config/SettingsQuorvel.ini", "[x]\n");
  screen = QSize(1920, 1080);
  w.RunWindowCommand("Info1");
  EXPECT_FALSE(QFile::exists(places));
  EXPECT_EQ(stored(), "(1920*1080)");
  delete Qv2AboutBox->Frame();
  WriteText("config/SettingsQuorvel.ini", "[x]\n");
  // The size now equals the stored one, so the file that was written anew has to survive.
  w.RunWindowCommand("Info1");
  EXPECT_TRUE(QFile::exists(places));
  delete Qv2AboutBox->Frame();
  // A store that cannot be used is neither read nor written.
  Store().RegistryUsable = false;
  // Differs from the stored size again, so only the unusable store accounts for the file staying.
  screen = QSize(800, 600);
  w.RunWindowCommand("Info1");
  EXPECT_TRUE(QFile::exists(places));
  // Usable again just to read the value: it is still 1920*1080, so 800*600 was not written.
  Store().RegistryUsable = true;
  EXPECT_EQ(stored(), "(1920*1080)");
}

TEST_F(InformationWindowsTest, CloseAnimationDriftsAndCloses) {
  MainWindow& w = Open();
  w.resize(1200, 900);
  w.RunWindowCommand("Info1");
  QCoreApplication::processEvents();  // placed and centred
  QPointer<TQv2AboutBox> about = Qv2AboutBox;
  ASSERT_TRUE(about);
  const QPoint start = about->Frame()->pos();
  about->StartClose();
  // With the timer running, the number of steps would depend on how long the test takes.
  about->Timer3->stop();  // the test's own clock
  // Each tick moves the frame 5 pixels right and down, so 49 ticks give 49 * 5 = 245. The fiftieth
  // brings it to 250 and closes the window.
  for (int tick = 1; tick < 50; ++tick) about->CloseTick();
  EXPECT_EQ(about->Frame()->pos() - start, QPoint(245, 245));
  EXPECT_FALSE(about->Frame()->mask().isEmpty());
  // Gives a close that came too early the chance to show before the pointer is tested.
  QCoreApplication::processEvents();
  ASSERT_TRUE(about);
  // The help button has blinked its time; closing lets it blink again.
  for (int k = 0; k < 30; ++k) w.HelpBlinkTick();
  // Makes sure the limit was really passed, so that the lower value at the end proves a reset.
  ASSERT_GT(w.HelpBlinkElapsed(), MainWindow::HelpBlinkLimit);
  about->CloseTick();
  EXPECT_EQ(about->Frame()->pos() - start, QPoint(250, 250));
  ASSERT_TRUE(WaitFor([&about] { return about.isNull(); }));
  EXPECT_LT(w.HelpBlinkElapsed(), MainWindow::HelpBlinkLimit);
}

TEST_F(InformationWindowsTest, CapabilitiesFromTheAboutWindowGoWithIt) {
  MainWindow& w = Open();
  w.RunWindowCommand("Info1");
  Qv2AboutBox->BitBtn2->click();
  // The second click must reuse the window; the count by type below would show a second one, which
  // the global pointer alone would not.
  Qv2AboutBox->BitBtn2->click();
  QCoreApplication::processEvents();
  int open = 0;
  for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
    open += dynamic_cast<CapabilitiesWindow*>(sub->widget()) ? 1 : 0;
  EXPECT_EQ(open, 1);
  delete Qv2AboutBox->Frame();
  ASSERT_TRUE(WaitFor([] { return capabilitiesWindow.isNull(); }));
  // One from the menu stays when the about window closes.
  w.RunWindowCommand("Info1");
  // Opened while the about window is there, but through the menu. The way it was opened decides
  // whether it goes along, not the order.
  w.RunWindowCommand("Mogelijkheden1");
  ASSERT_FALSE(capabilitiesWindow.isNull());
  delete Qv2AboutBox->Frame();
  QCoreApplication::processEvents();
  EXPECT_FALSE(capabilitiesWindow.isNull());
}

TEST_F(InformationWindowsTest, ExampleFlagAndVersionLabel) {
  MainWindow& w = Open();
  int examples = 0;
  // Counts the runs of ToolButton15, the command that the about window's SpeedButton1 has to
  // reach.
  w.RegisterItemCommand("ToolButton15", JobKinds::Both, [&examples] { ++examples; });
  w.RunWindowCommand("Info1");
  QPointer<TQv2AboutBox> about = Qv2AboutBox;
  // The flag with no address set: 405 under the caption 317.
  std::vector<std::string> errorBoxes;
  // Title and text are joined with a bar, so that one string checks both.
  w.Hooks().showErrorBox = [&errorBoxes](const QString& title, const QString& text) {
    errorBoxes.push_back((title + QLatin1Char('|') + text).toStdString());
  };
  about->FlagClicked();
  EXPECT_EQ(errorBoxes, std::vector<std::string>{Text(317) + "|" + Text(405) + Text(9904)});
  // The page is looked up at each click, so the window that is already open picks up the address
  // set now.
  Store().WriteString("QUORV2.Instel/FlagPage", "FlagPage", "https://example.invalid/nl");
  about->FlagClicked();
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://example.invalid/nl")});
  // The version label runs the manual check (no address: the own text).
  ui.events.clear();
  // The label acts on the mouse release, so that event is sent straight to it.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(about->Label3D2, &release);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{9900});
  // Running the examples command also closes the about window, which the wait below checks through
  // the guarded pointer.
  about->SpeedButton1->click();
  EXPECT_EQ(examples, 1);
  ASSERT_TRUE(WaitFor([&about] { return about.isNull(); }));
}

// ---- Capabilities and modifications --------------------------------------------------------

TEST_F(InformationWindowsTest, CapabilitiesLinesAndMemory) {
  ScopedSystemFileReader reader([](const std::string& path) -> std::optional<std::string> {
    if (path == "/proc/meminfo") return "MemTotal:       16000000 kB\nMemAvailable:    4000000 kB\n";
    return std::nullopt;
  });
  MainWindow& w = Open();
  w.RunWindowCommand("Mogelijkheden1");
  ASSERT_FALSE(capabilitiesWindow.isNull());
  EXPECT_EQ(capabilitiesWindow->windowTitle().toStdString(), Text(1231));
  // The columns are lined up with spaces, which holds only in a font of fixed width.
  EXPECT_EQ(capabilitiesWindow->Memo1->font().family(), QStringLiteral("Courier New"));
  const std::vector<QString> lines = LinesOf(capabilitiesWindow->Memo1);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[3], QString::fromLatin1(CapabilitySeparator));
  EXPECT_EQ(lines[4], QStringLiteral("Non prismatic beams        |  yes   |      yes     |      no        |    yes     |     no"));
  EXPECT_EQ(lines[16], QStringLiteral("Concentrated mass          |  no    |      no      |      yes       |    no      |     yes"));
  EXPECT_EQ(lines[18], QStringLiteral(""));
  // 16000000 kB * 1024 = 16384000000 bytes. The used share in the next line is (16000000 -
  // 4000000) / 16000000 = 75 %.
  EXPECT_EQ(lines[19], QStringLiteral("Addressable physical RAM memory (bytes)  : 16384000000"));
  EXPECT_EQ(lines[20], QStringLiteral("Total addressable memory used (%)  : 75"));
  // The columns stand one above another in every language.
  for (const int language : {1, 2, 3}) {
    ScopedLanguage scoped(language);
    // This text is the yardstick: the places of its bars are the columns the table texts have to
    // keep.
    const QString heading = QString::fromStdString(Text(3946));
    std::vector<qsizetype> bars;
    for (qsizetype k = 0; k < heading.size(); ++k)
      if (heading[k] == QLatin1Char('|')) bars.push_back(k);
    for (int n = 3945; n <= 3960; ++n) {
      const QString line = QString::fromStdString(Text(n));
      std::vector<qsizetype> at;
      for (qsizetype k = 0; k < line.size(); ++k)
        if (line[k] == QLatin1Char('|')) at.push_back(k);
      if (n == 3945) continue;  // its columns span the 2D kinds
      EXPECT_EQ(std::vector<qsizetype>(at.begin(), at.begin() + 5), std::vector<qsizetype>(bars.begin(), bars.begin() + 5))
          << language << " " << n;
    }
  }
  // Without /proc/meminfo the figures are unknown.
  ScopedSystemFileReader none([](const std::string&) { return std::nullopt; });
  // Called directly, so that the lines are built anew with the reader that finds nothing; the open
  // window is not looked at.
  const std::vector<std::string> unknown = CapabilityLines();
  EXPECT_EQ(unknown[19], Text(3961) + "<unknown>");
  EXPECT_EQ(unknown[20], Text(3962) + "<unknown>");
}

TEST_F(InformationWindowsTest, ModificationsInTheBlockLayout) {
  const QRegularExpression heading(QStringLiteral("^(Versie|Version) (\\d+)\\.(\\d\\d)$"));
  // A number, a dot, one space and then text at once; a second space would not match.
  const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. \\S"));
  for (const int language : {1, 2, 3}) {
    MainWindow& w = Open();
    SetLanguage(CurrentLanguage(), language);
    w.RunWindowCommand("Veranderingen1");
    ASSERT_FALSE(QV2Wijzigingen.isNull());
    const std::vector<QString> lines = LinesOf(QV2Wijzigingen->Memo1);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_TRUE(lines[0].startsWith(language == 1 ? QStringLiteral("Versie ") : QStringLiteral("Version ")));
    // k walks through the lines and blocks counts the finished blocks. A block is a heading, a
    // line of dashes and items, with a separator line before the next one.
    std::size_t k = 0;
    int blocks = 0;
    while (k < lines.size()) {
      const auto m = heading.match(lines[k]);
      ASSERT_TRUE(m.hasMatch()) << language << " " << lines[k].toStdString();
      const bool ten = m.captured(2).toInt() >= 10;
      // Nineteen dashes go under a version from 10 up, and under the first block outside Dutch
      // whatever its version; the others have seventeen. A heading 9.80 further down thus gets 17
      // and 10.35 gets 19.
      const std::size_t dashes = ten || (language != 1 && blocks == 0) ? 19 : 17;
      // Checked before the dashes are read, as the heading could be the last line.
      ASSERT_LT(k + 1, lines.size());
      EXPECT_EQ(lines[k + 1], QString(static_cast<qsizetype>(dashes), QLatin1Char('-')));
      k += 2;
      // The numbering starts again at 1 in every block and may skip nothing.
      int expected = 1;
      // The separator holds exactly one space. A fully empty line does not end the block and fails
      // as an item.
      while (k < lines.size() && lines[k] != QStringLiteral(" ")) {
        const auto n = numbered.match(lines[k]);
        ASSERT_TRUE(n.hasMatch()) << lines[k].toStdString();
        EXPECT_EQ(n.captured(1).toInt(), expected++);
        ++k;
      }
      ++blocks;
      if (k < lines.size()) {
        ++k;  // the blank separator, never after the last block
        ASSERT_LT(k, lines.size());
      }
    }
    EXPECT_EQ(lines.back().left(2), QStringLiteral("3."));
    // The window opens scrolled to the end of the text, not to its beginning.
    EXPECT_EQ(QV2Wijzigingen->Memo1->verticalScrollBar()->value(),
              QV2Wijzigingen->Memo1->verticalScrollBar()->maximum());
    window.reset();
  }
}

// ---- System information ----------------------------------------------------------------------

TEST_F(InformationWindowsTest, SystemInformationTabs) {
  ScopedSystemFileReader reader([](const std::string& path) -> std::optional<std::string> {
    if (path == "/proc/meminfo")
      return "MemTotal: 16000000 kB\nMemAvailable: 4000000 kB\nSwapTotal: 1000 kB\nSwapFree: 500 kB\n";
    if (path == "/proc/cpuinfo")
      return "processor\t: 0\nvendor_id\t: GenuineTest\ncpu family\t: 6\nmodel\t\t: 85\nstepping\t: 7\n\n";
    return std::nullopt;
  });
  // Set before the environment tab is chosen: one value that must come out as asterisks, and one
  // of 300 characters that must be cut to 255.
  qputenv("API_TOKEN", "abc");
  qputenv("QUORV_LONG_VALUE", QByteArray(300, 'v'));
  MainWindow& w = Open();
  w.RunWindowCommand("Systeeminfo1");
  ASSERT_FALSE(SysInfoForm.isNull());
  QTabBar* tabs = SysInfoForm->InfoTabControl;
  ASSERT_EQ(tabs->count(), 13);
  EXPECT_EQ(tabs->tabText(12), QStringLiteral("Locales"));
  // Reads the list as it stands for the current tab, so it has to be called again after each
  // change of tab.
  auto rows = [] {
    std::vector<std::pair<QString, QString>> r;
    QTreeWidget* list = SysInfoForm->InfoListView;
    for (int k = 0; k < list->topLevelItemCount(); ++k)
      r.push_back({list->topLevelItem(k)->text(0), list->topLevelItem(k)->text(1)});
    return r;
  };
  auto memory = rows();
  ASSERT_EQ(memory.size(), 7u);
  EXPECT_EQ(memory[0], std::make_pair(QStringLiteral("Memory in use"), QStringLiteral("75%")));
  // Hexadecimal with at least eight digits: 16000000 kB * 1024 = 16384000000 = $3d0900000. The
  // swap total below is 1000 * 1024 = 1024000 = $000fa000.
  EXPECT_EQ(memory[1].second, QStringLiteral("$3d0900000 bytes"));
  EXPECT_EQ(memory[3].second, QStringLiteral("$000fa000 bytes"));
  EXPECT_EQ(memory[5].second, QStringLiteral("<unknown>"));
  tabs->setCurrentIndex(3);
  const auto system = rows();
  EXPECT_EQ(system[0].first, QStringLiteral("System"));
  EXPECT_EQ(system[1].second, QStringLiteral("GenuineTest"));
  EXPECT_EQ(system[2].second, QStringLiteral("6"));
  // Model and stepping in two hexadecimal digits each: 85 is 55 and 7 is 07, together 5507.
  EXPECT_EQ(system[10], std::make_pair(QStringLiteral("Processor revision"), QStringLiteral("5507")));
  tabs->setCurrentIndex(4);
  const auto environment = rows();
  EXPECT_EQ(environment.size(), static_cast<std::size_t>(QProcessEnvironment::systemEnvironment().keys().size()));
  // Both start as false, so a variable that is not listed fails as well as one shown wrongly.
  bool token = false, cut = false;
  for (const auto& [name, value] : environment) {
    if (name == QStringLiteral("API_TOKEN")) token = value == QStringLiteral("********");
    if (name == QStringLiteral("QUORV_LONG_VALUE")) cut = value.size() == 255;
  }
  EXPECT_TRUE(token);
  EXPECT_TRUE(cut);
  tabs->setCurrentIndex(11);
  EXPECT_EQ(rows().size(), 8u);
  EXPECT_EQ(rows()[0], std::make_pair(QStringLiteral("Access time out"), QStringLiteral("<unknown>")));
  // The environment belongs to the whole process, so the two variables are taken out again for the
  // tests that follow.
  qunsetenv("API_TOKEN");
  qunsetenv("QUORV_LONG_VALUE");
}

// ---- Screen capture and magnifier -------------------------------------------------------------

TEST_F(InformationWindowsTest, TwoCapturesLeaveOneWindowWithTheSecondPicture) {
  int captures = 0;
  InformationServices services;
  // The first picture is 110 wide and red, the second 120 wide and blue, so size and colour both
  // tell which one the window holds.
  services.capture = [&captures] {
    QImage image(100 + 10 * ++captures, 80, QImage::Format_RGB32);
    image.fill(captures == 1 ? Qt::red : Qt::blue);
    return image;
  };
  MainWindow& w = Open(std::move(services));
  w.show();
  w.RunWindowCommand("SpeedButton1");
  w.RunWindowCommand("SpeedButton1");
  int open = 0;
  for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
    open += dynamic_cast<TScreenCapture*>(sub->widget()) ? 1 : 0;
  EXPECT_EQ(open, 1);
  ASSERT_FALSE(ScreenCapture.isNull());
  EXPECT_EQ(ScreenCapture->Picture().size(), QSize(120, 80));
  EXPECT_TRUE(ScreenCapture->BitBtn3->isHidden());
  ScreenCapture->BitBtn2->click();
  EXPECT_EQ(clipboard.size(), QSize(120, 80));
  EXPECT_EQ(clipboard.pixelColor(0, 0), QColor(Qt::blue));
  ScreenCapture->resize(500, 400);
  // The panel follows the window: 500 - 17 = 483 wide and 400 - 48 = 352 high. The button keeps
  // its distance from the lower right corner in the same way.
  EXPECT_EQ(ScreenCapture->Panel1->size(), QSize(483, 352));
  EXPECT_EQ(ScreenCapture->BitBtn1->pos(), QPoint(386, 364));
}

TEST(MagnifierGeometry, SourceAndCrosshair) {
  const QSize screen(1280, 1024);
  // The numbers follow from half sizes of lens / (4 * factor), rounded: 275 / 4 = 68.75 gives 69
  // and 265 / 4 = 66.25 gives 66. The source is thus 138 by 132, with its corner at 600 - 69 = 531
  // and 500 - 66 = 434.
  const QRect middle = MagnifierSource(QPoint(600, 500), QSize(275, 265), 1, screen);
  EXPECT_EQ(middle, QRect(QPoint(531, 434), QSize(138, 132)));
  // Centred on the cursor, the source would start at -69, -66. It is moved onto the screen
  // instead, and the crosshair leaves the middle to stay on the cursor.
  const QRect corner = MagnifierSource(QPoint(0, 0), QSize(275, 265), 1, screen);
  EXPECT_EQ(corner.topLeft(), QPoint(0, 0));
  EXPECT_EQ(CrosshairCentre(QPoint(0, 0), corner, 1), QPoint(0, 0));
  const QRect edge = MagnifierSource(QPoint(1279, 1023), QSize(275, 265), 1, screen);
  // QRect::right() is left + width - 1, so one is added to compare with the screen's width;
  // bottom() works likewise.
  EXPECT_EQ(edge.right() + 1, 1280);
  EXPECT_EQ(edge.bottom() + 1, 1024);
  const QRect four = MagnifierSource(QPoint(600, 500), QSize(275, 265), 4, screen);
  // At factor 4 the halves are 275 / 16 = 17.19 and 265 / 16 = 16.56. Both round to 17, so the
  // source is 34 by 34.
  EXPECT_EQ(four.size(), QSize(34, 34));
  EXPECT_EQ(RoundHalfEven(68.75), 69);
  // An exact half goes to the even neighbour, so 2.5 gives 2 and not 3.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
}

TEST_F(InformationWindowsTest, MagnifierNeedsTheScreensPixels) {
  InformationServices services;
  // A null pixmap plays a desktop that does not hand out its pixels.
  services.grabScreen = [](const QRect&) { return QPixmap(); };
  MainWindow& w = Open(std::move(services));
  auto* button = w.findChild<QToolButton*>(QStringLiteral("SpeedButton25"));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_FALSE(button->isChecked());
  EXPECT_TRUE(Vergrootglas.isNull());
  // A second try is refused too, but must not bring the message again.
  button->click();
  EXPECT_EQ(Messages(9907), 1);  // said once
}

TEST_F(InformationWindowsTest, MagnifierOpensClosesAndShowsItsPanel) {
  InformationServices services;
  services.grabScreen = [](const QRect& area) {
    // At least 1 by 1, since a pixmap without width or height is null and would look like a
    // refused grab.
    QPixmap pixels(std::max(1, area.width()), std::max(1, area.height()));
    pixels.fill(Qt::green);
    return pixels;
  };
  services.desktopSize = [] { return QSize(1280, 1024); };
  MainWindow& w = Open(std::move(services));
  auto* button = w.findChild<QToolButton*>(QStringLiteral("SpeedButton25"));
  button->click();
  ASSERT_FALSE(Vergrootglas.isNull());
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(Vergrootglas->Slider->minimum(), 1);
  EXPECT_EQ(Vergrootglas->Slider->maximum(), 4);
  EXPECT_EQ(Vergrootglas->cbSrediste->text().toStdString(), Text(4029));
  Vergrootglas->Tick();
  button->click();
  EXPECT_FALSE(button->isChecked());
  ASSERT_TRUE(WaitFor([] { return Vergrootglas.isNull(); }));
  // The cursor over the lens shows the settings panel instead.
  TVergrootglas::Services lensServices;
  QPointer<TVergrootglas> lens;
  // Called through the guarded pointer, which is still null while the lens is being constructed;
  // later the cursor always lies in the middle of the lens.
  lensServices.cursor = [&lens] { return lens ? lens->frameGeometry().center() : QPoint(); };
  lensServices.grabScreen = [](const QRect&) { return QPixmap(); };
  // Built without the main window, so nothing else deletes it and the test does so itself at the
  // end.
  lens = new TVergrootglas(std::move(lensServices));
  lens->show();
  lens->Tick();
  EXPECT_TRUE(lens->Panel1->isVisible());
  EXPECT_FALSE(lens->Image1->isVisible());
  delete lens.data();
}

}  // namespace
}  // namespace quorv::shell_test::information_windows_test
