// The Options toggles, the tip of the day, the help window and the help
// service, the example choice and the web and mail commands of the main
// window, driven through its command table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <map>

#include "main_window_fixture.h"
#include "model/help_service.h"
#include "model/ui/qt_user_interface.h"
#include "shell/example_commands.h"
#include "shell/ui/example_commands_install.h"
#include "shell/ui/help_window.h"
#include "shell/ui/settings_commands.h"
#include "shell/ui/tip_of_day.h"
#include "wizards/ui/example_choice_window.h"

namespace quorv::shell_test::settings_commands_test {
namespace {

// Runs the option, tip, help, example and address commands of the main window by name and checks
// what they store, show or open. Open builds the window and replaces its hooks with recorders, so
// addresses, error boxes and version checks end up in the fixture's members, while messages are
// counted from the recorded events. HelpRecorder does the same for help requests through the
// shared help handler: it installs its own on construction and puts the former one back on
// destruction, so it must live as long as the requests it records.
struct HelpRecorder {
  HelpRecorder() : before(SetHelpHandler([this](HelpTopic t) { topics.push_back(HelpContextNumber(t)); })) {}
  ~HelpRecorder() { SetHelpHandler(before); }
  // Must stay declared ahead of before: members are built in this order, and the handler that
  // fills this list is installed while before is being initialised.
  std::vector<int> topics;
  HelpHandler before;
};

class SettingsCommandsTest : public MainWindowFixture {
 protected:
  MainWindow& Open() {
    MainWindow& w = Start();
    SettingsCommandsOptions options;
    options.tipsAtStart = false;
    // Reports every tip file as absent and keeps the name asked for, so a test can see which file
    // was chosen without having one on disk.
    options.tipReader = [this](const std::string& name) -> std::optional<std::string> {
      tipFilesAsked.push_back(name);
      return std::nullopt;
    };
    InstallSettingsCommands(w, ui, options);
    // The result tells the command whether the address was opened. A hook that returns false leads
    // to an error box, as the mail test below shows.
    w.Hooks().openUrl = [this](const QUrl& url) {
      opened.push_back(url.toString());
      return true;
    };
    // Title and text are joined with a bar so that one string comparison covers both.
    w.Hooks().showErrorBox = [this](const QString& title, const QString& text) {
      errorBoxes.push_back((title + QLatin1Char('|') + text).toStdString());
    };
    w.Hooks().checkForNewVersion = [this] { ++versionChecks; };
    return w;
  }
  int Messages(int textNo) const {
    int n = 0;
    for (const auto& e : ui.events) n += e.textNo == textNo ? 1 : 0;
    return n;
  }
  std::vector<std::string> tipFilesAsked;
  std::vector<QString> opened;
  std::vector<std::string> errorBoxes;
  int versionChecks = 0;
};

// Each toggle is pressed twice, so both directions are checked and every setting ends where it
// began. The message counts after the loop rely on this: each direction gives its text once.
TEST_F(SettingsCommandsTest, TogglesInvertMarkAndStoreAtOnce) {
  MainWindow& w = Open();
  // The version check has an address to check against (the hook records).
  AppSettings().HomePageAddress = "https://example.invalid/q";
  struct Toggle {
    const char* item;
    // A pointer to member lets one loop read and compare the right flag in both the live settings
    // and a copy read from the store.
    bool Settings::*flag;
    void (*read)(SettingsStore&, Settings&);
    bool beeps;
  };
  const Toggle toggles[] = {
      {"NumeriekGrafisch1", &Settings::NumericPlusGraphic, ReadScreenSetting, true},
      {"Uitvoerwetenschappelijkformaat1", &Settings::ScientificFormat, ReadScientificSetting, true},
      {"RTFformaatnumeriekeweergave1", &Settings::RtfOutput, ReadRtfSetting, false},
      {"Tipsbijstarten1", &Settings::TipsOfTheDayOn, ReadTipsSetting, true},
      {"Automatischeversiecontrole1", &Settings::AutoVersionCheckOn, ReadVersionCheckSetting, false},
      {"Geluidbijwaarschuwingen1", &Settings::SoundOnWarnings, ReadSoundSetting, true},
  };
  for (const Toggle& t : toggles) {
    for (int press = 0; press < 2; ++press) {
      const bool before = AppSettings().*t.flag;
      // Taken before the press because the sound toggle changes it. With the sound on, its first
      // press must beep once; the second starts with the sound off and must stay silent.
      const bool soundBefore = AppSettings().SoundOnWarnings;
      const int beeps = ui.beeps;
      Trigger(t.item);
      EXPECT_EQ(AppSettings().*t.flag, !before) << t.item;
      // The RTF item shows its state by its caption instead of a check mark; the caption is
      // checked after the loop.
      if (t.flag != &Settings::RtfOutput) {
        EXPECT_EQ(w.ItemChecked(t.item), !before) << t.item;
      }
      // The copy starts with the old value, so the new one can come only from the store. A reader
      // that found nothing would leave the old value and fail the check.
      Settings stored;
      stored.*t.flag = before;
      t.read(Store(), stored);
      EXPECT_EQ(stored.*t.flag, !before) << t.item;
      // The sound toggle beeps before the change: by the old setting.
      EXPECT_EQ(ui.beeps - beeps, t.beeps && soundBefore ? 1 : 0) << t.item << press;
    }
  }
  // RTF: on by default, so ASCII first.
  EXPECT_EQ(Messages(314), 1);
  EXPECT_EQ(Messages(313), 1);
  // After two presses RTF is on again, which goes with text 146. The next test presses once and
  // expects 147, the caption for RTF off.
  EXPECT_EQ(w.ItemText("RTFformaatnumeriekeweergave1"), Text(146));
  EXPECT_EQ(Messages(4198), 1);
  EXPECT_EQ(Messages(4197), 1);
  EXPECT_EQ(w.Panel("Panel9")->text(), QString::fromStdString(Text(4352)));
  // The version check: off, then on with a check at once.
  EXPECT_EQ(Messages(343), 1);
  EXPECT_EQ(Messages(342), 1);
  // Two presses but one check: switching the setting off must not start one.
  EXPECT_EQ(versionChecks, 1);
}

TEST_F(SettingsCommandsTest, RtfCaptionsAndPanel9) {
  MainWindow& w = Open();
  Trigger("RTFformaatnumeriekeweergave1");
  EXPECT_EQ(w.ItemText("RTFformaatnumeriekeweergave1"), Text(147));
  // The status panel runs the same toggle.
  w.RunWindowCommand("Panel9");
  // One run turns the format off, and the panel text changes from 4352 to 4353 with it.
  EXPECT_FALSE(AppSettings().ScientificFormat);
  EXPECT_EQ(w.Panel("Panel9")->text(), QString::fromStdString(Text(4353)));
}

TEST_F(SettingsCommandsTest, AddressesOpenOnlyWhatTheSettingsMakeSafe) {
  MainWindow& w = Open();
  // With an empty address nothing may reach openUrl. The first command falls back on the help
  // window, and the other two each give message 9902, hence the count of 2.
  AppSettings().HomePageAddress.clear();
  w.RunWindowCommand("Keuzetypeberekening1");
  w.RunWindowCommand("Homepage1");
  w.RunWindowCommand("Label2");
  EXPECT_TRUE(opened.empty());
  // No address: the tutorial opens the program's own page at its topic, and
  // the home page says that no address is set.
  EXPECT_TRUE(errorBoxes.empty());
  ASSERT_TRUE(HelpForm);
  EXPECT_TRUE(HelpForm->Browser()->source().toString().endsWith(QStringLiteral("how_it_works.html")));
  EXPECT_EQ(Messages(9902), 2);
  HelpForm->close();
  AppSettings().HomePageAddress = "https://example.invalid/help";
  w.RunWindowCommand("Keuzetypeberekening1");
  w.RunWindowCommand("Gebruikvanhulpinhetprogramma1");
  // The page name is added to the address after a slash, so the address is set without one at its
  // end.
  EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("https://example.invalid/help/TypeOfCalculation.htm"),
                                          QStringLiteral("https://example.invalid/help/HelpCapabilities.htm")}));
  errorBoxes.clear();
  opened.clear();
  for (const char* unusable : {"", "a b@c"}) {
    ui.events.clear();
    // The mail address is taken from the store when the command runs, so it is written there
    // before each try. The events are cleared in each pass to let the count of 1 hold for that
    // address alone.
    Store().WriteString("QUORV2.Instel/EmailAdres", "EmailAdres", unusable);
    w.RunWindowCommand("VerbindingmetInterner1");
    EXPECT_EQ(Messages(9901), 1) << unusable;
  }
  EXPECT_TRUE(errorBoxes.empty());
  EXPECT_TRUE(opened.empty());
  // A usable address the desktop cannot open.
  w.Hooks().openUrl = [](const QUrl&) { return false; };
  Store().WriteString("QUORV2.Instel/EmailAdres", "EmailAdres", "maker@example.invalid");
  w.RunWindowCommand("VerbindingmetInterner1");
  EXPECT_EQ(errorBoxes, std::vector<std::string>{Text(317) + "|" + Text(316)});
  // Puts a recording hook back in place of the failing one, so the same address can now be seen to
  // open.
  w.Hooks().openUrl = [this](const QUrl& url) {
    opened.push_back(url.toString());
    return true;
  };
  Store().WriteString("QUORV2.Instel/EmailAdres", "EmailAdres", "maker@example.invalid");
  w.RunWindowCommand("VerbindingmetInterner1");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].startsWith(QStringLiteral("mailto:maker@example.invalid?Subject=")));
  EXPECT_FALSE(w.ItemVisible("Klembord1"));
  // Opening the tutorial submenu switches the animations off for the run.
  AppSettings().FlashAnimationsOn = true;
  QMenu* how = w.findChild<QMenu*>(QStringLiteral("Hoe1"));
  ASSERT_NE(how, nullptr);
  // The signal is sent directly, which runs the connected code without popping up a menu on the
  // screen.
  emit how->aboutToShow();
  EXPECT_FALSE(AppSettings().FlashAnimationsOn);
}

// Closes the modal window that is about to open, once it has shown.
void CloseModalSoon() {
  // Must be called before the command that opens the window. That command does not return until
  // the window is closed, and the timer fires in the event loop that runs meanwhile. It fires
  // once, so each opening needs its own call.
  QTimer::singleShot(0, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
}

TEST_F(SettingsCommandsTest, TipsFileFollowsTheLanguage) {
  Open();
  CloseModalSoon();
  Trigger("Tipvandedag1");
  SetLanguage(CurrentLanguage(), 1);
  CloseModalSoon();
  Trigger("Tipvandedag1");
  SetLanguage(CurrentLanguage(), 3);
  CloseModalSoon();
  Trigger("Tipvandedag1");
  // Language 1 has its own file. The language at the start and language 3 both use the English
  // one, and each opening asks for exactly one file.
  EXPECT_EQ(tipFilesAsked,
            (std::vector<std::string>{"QV2TipEng.tip", "QV2Tip.tip", "QV2TipEng.tip"}));
}

TEST_F(SettingsCommandsTest, TipsWindow) {
  HelpRecorder help;
  auto reader = [](const std::string& name) -> std::optional<std::string> {
    if (name != "five.tip") return std::nullopt;
    // Lines alternate between a tip and the help number that goes with it. The last two numbers
    // are there for the odd cases: one large number and one text that is no number.
    return std::string("tip 1\n467\ntip 2\n150\ntip 3\n3320\ntip 4\n98765\ntip 5\nnot a number\n");
  };
  {
    TTipOfDayForm missing("QV2TipEng.tip", reader, [](int) { return 0; }, Store());
    missing.show();
    EXPECT_EQ(missing.Tip->text(),
              QStringLiteral("The file with tips 'QV2TipEng.tip' is not available. No tips "
                             "therefore!!!   Close this window."));
    // Without tips there is nothing to explain or to step to, so those two buttons are off, while
    // the third must still work to close the window.
    EXPECT_FALSE(missing.BitBtn1->isEnabled());
    EXPECT_FALSE(missing.BitBtn2->isEnabled());
    EXPECT_TRUE(missing.BitBtn3->isEnabled());
  }
  // The form is made on the heap because it deletes itself after closing; the QPointer shows when
  // that has happened. The chooser gives a fixed 4, so the same tip comes up in each run.
  auto* form = new TTipOfDayForm("five.tip", reader, [](int) { return 4; }, Store());
  QPointer<TTipOfDayForm> alive(form);
  form->show();
  QApplication::processEvents();
  EXPECT_EQ(form->Tip->text(), QStringLiteral("tip 3"));
  form->BitBtn1->click();
  EXPECT_TRUE(form->HelpButtonMode());
  form->BitBtn1->click();
  // Each click asks once for the number below tip 3, also when the button is already in help mode.
  EXPECT_EQ(help.topics, (std::vector<int>{3320, 3320}));
  form->BitBtn2->click();
  EXPECT_EQ(form->Tip->text(), QStringLiteral("tip 1"));
  // Stepping to another tip takes the button out of help mode and restores its caption.
  EXPECT_FALSE(form->HelpButtonMode());
  EXPECT_EQ(form->BitBtn1->text(), QString::fromStdString(Text(4603)));
  form->BitBtn2->click();
  form->BitBtn2->click();
  // A context of no page opens the contents.
  form->BitBtn1->click();
  EXPECT_EQ(help.topics.back(), 0);

  // Reads into a Settings of its own, so the answer does not depend on AppSettings().
  const auto storedTips = [this] {
    Settings s;
    s.TipsOfTheDayOn = !s.TipsOfTheDayOn;
    ReadTipsSetting(Store(), s);
    return s.TipsOfTheDayOn;
  };
  // Written through the store even while the settings writers are off.
  Store().RegistryUsable = false;
  form->ShowOnStartup->setChecked(false);
  Store().RegistryUsable = true;
  EXPECT_FALSE(storedTips());
  // Sets the stored value back to true while the box stays unchecked. The false found after the
  // click therefore shows that closing writes the box once more.
  Store().WriteBool("QUORV2.Instel/TipsOfTheDay", "TipsOfTheDay", true);
  form->BitBtn3->click();
  EXPECT_FALSE(storedTips());
  // deleteLater takes effect only when its event is handled. No event loop is running here, so the
  // event is delivered by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

// The window paints its yellow panel, the white tip area and the tip's
// words: it is not left black at the start.
TEST_F(SettingsCommandsTest, TheTipWindowIsPainted) {
  auto reader = [](const std::string&) -> std::optional<std::string> {
    return std::string("a tip with words\n467\n");
  };
  TTipOfDayForm form("one.tip", reader, [](int) { return 0; }, Store());
  form.show();
  QApplication::processEvents();
  const QImage picture = form.grab().toImage();
  ASSERT_FALSE(picture.isNull());
  // Counts pixels by colour. The mask drops the alpha byte here and in the lookups, so equal
  // colours have equal keys, and a colour that does not occur counts as 0.
  std::map<QRgb, int> colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++colours[picture.pixel(x, y) & 0xFFFFFF];
  EXPECT_GT(colours[qRgb(255, 255, 160) & 0xFFFFFF], 1000);  // the panel
  EXPECT_GT(colours[qRgb(255, 255, 255) & 0xFFFFFF], 1000);  // the tip's area
  // The picture is of the whole form, so the label's corner is converted to form coordinates.
  // right() and bottom() of a QRect are the last pixels inside it (left 10 and width 200 give
  // 209), which is why the loops include them.
  const QRect tip(form.Tip->mapTo(&form, QPoint(0, 0)), form.Tip->size());
  int ink = 0;
  for (int y = tip.top(); y <= tip.bottom(); ++y)
    for (int x = tip.left(); x <= tip.right(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) ++ink;
  EXPECT_GT(ink, 20);  // the tip's words
  // Less than a quarter may be pure black: in a picture of 400 by 300 that means fewer than 30000
  // of 120000 pixels.
  EXPECT_LT(colours[0], picture.width() * picture.height() / 4);
}

TEST_F(SettingsCommandsTest, HelpWindowShowsTheTopicInTheUsersLanguage) {
  MainWindow& w = Open();
  InstallHelpWindow(w);
  w.RunWindowCommand("ToolButton17");
  ASSERT_FALSE(HelpForm.isNull());
  EXPECT_EQ(HelpForm->Browser()->source().toString(), QStringLiteral("qrc:/help/en/index.html"));
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Help contents"));
  // A link of the contents page, then back and the contents button.
  // Followed as the browser follows a link: relative to the page shown.
  HelpForm->Browser()->setSource(
      HelpForm->Browser()->source().resolved(QUrl(QStringLiteral("units.html"))));
  EXPECT_EQ(HelpForm->Browser()->source().toString(), QStringLiteral("qrc:/help/en/units.html"));
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Units"));
  HelpForm->BackButton()->click();
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Help contents"));

  // The language is looked up at each request, so it can change while the window is open. Language
  // 3 gets the English page and language 1 the Dutch one.
  SetLanguage(CurrentLanguage(), 3);
  ShowHelp(HelpTopic::ExampleChoice);
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Calculation example"));
  SetLanguage(CurrentLanguage(), 1);
  ShowHelp(HelpTopic::ExampleChoice);
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Rekenvoorbeeld"));
  EXPECT_EQ(HelpForm->ContentsButton()->text(), QStringLiteral("Inhoud"));
  // Every page loads in the browser in both languages.
  for (int languageNo : {1, 2})
    for (const HelpTopicEntry& entry : AllHelpTopics()) {
      HelpForm->ShowTopic(entry.topic, languageNo);
      EXPECT_FALSE(HelpForm->Browser()->toPlainText().isEmpty()) << entry.page;
    }
  // The help window goes with the main window, and HelpForm must become null by itself instead of
  // pointing at a deleted window.
  window.reset();
  EXPECT_TRUE(HelpForm.isNull());
}

TEST_F(SettingsCommandsTest, HelpAskedFromAModalDialogIsNotBlockedByIt) {
  MainWindow& w = Open();
  InstallHelpWindow(w);
  ShowHelp(HelpTopic::Contents);
  ASSERT_FALSE(HelpForm.isNull());
  EXPECT_EQ(HelpForm->parentWidget(), &w);
  {
    // A modal dialog blocks every window outside it: the help it asks for
    // must be a window of its own.
    QDialog dialog(&w);
    // Shown with show() instead of exec(), so the test goes on while the dialog counts as the
    // active modal window.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    ShowHelp(HelpTopic::ExampleChoice);
    ASSERT_FALSE(HelpForm.isNull());
    // Qt does not block the children of a modal dialog, so having the dialog as parent is what
    // keeps the help usable.
    EXPECT_EQ(HelpForm->parentWidget(), &dialog);
    EXPECT_TRUE(HelpForm->isVisible());
    EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Calculation example"));
  }
  // The dialog gone, the next request opens the window under the main window.
  ShowHelp(HelpTopic::Contents);
  // The dialog took its child windows with it when it was destroyed, so this has to be a new help
  // window.
  ASSERT_FALSE(HelpForm.isNull());
  EXPECT_EQ(HelpForm->parentWidget(), &w);
  EXPECT_EQ(HelpForm->Browser()->documentTitle(), QStringLiteral("Help contents"));
  window.reset();
  EXPECT_TRUE(HelpForm.isNull());
}

TEST_F(SettingsCommandsTest, AMessagesHelpButtonOpensItsPageAfterTheBox) {
  HelpRecorder help;
  QtUserInterface screen;
  // Starts as true, so the check at the end passes only if the handler has run and found no box
  // open.
  bool boxOpenWhenHelped = true;
  // Replaces the handler that HelpRecorder installed but still fills its list. The recorder's
  // destructor puts back the handler from before the test.
  SetHelpHandler([&](HelpTopic t) {
    help.topics.push_back(HelpContextNumber(t));
    boxOpenWhenHelped = QApplication::activeModalWidget() != nullptr;
  });
  // Queued first because ShowWithHelp waits for the box to be answered; the click comes from
  // within that wait.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Help)->click();
  });
  screen.ShowWithHelp(MessageKind::Warning, 2445, "too many hinges", 5500);
  EXPECT_EQ(help.topics, std::vector<int>{5500});
  EXPECT_FALSE(boxOpenWhenHelped);
}

// Stands in for the real example builders and records which one is called. The 2D one also fills
// the job and both report success, so the commands carry on as after a real build.
struct RecordingBuilders : ExampleBuilders {
  std::vector<std::string> calls;
  bool BuildStaticExample2D(Job& job) override {
    calls.push_back("static");
    job = Cantilever2D();
    return true;
  }
  bool Open3DChooser(const std::string&) override {
    calls.push_back("chooser");
    return true;
  }
};

TEST_F(SettingsCommandsTest, ExampleChoiceWindow) {
  MainWindow& w = Open();
  InstallExampleCommands(w, job, state, ui);
  Store().WriteString("QUORV2.Instel/ExampleDirectory", "ExampleDirectory", File("examples"));
  RecordingBuilders builders;
  // The builders are a local of this test and are registered by address, so the registration is
  // cleared at the end, before they go out of scope.
  SetProgramExampleBuilders(&builders);
  HelpRecorder help;

  w.RunWindowCommand("Voorbeeldinitialiseren2");
  ASSERT_FALSE(exampleChoice.isNull());
  EXPECT_TRUE(exampleChoice->Item2D->isChecked());
  // While the choice window is open, both commands that lead to it are disabled. They must come
  // back once it has closed.
  EXPECT_FALSE(w.ItemEnabled("ToolButton15"));
  EXPECT_FALSE(w.ItemEnabled("Voorbeeldinitialiseren2"));
  exampleChoice->BitBtn2->click();
  EXPECT_EQ(help.topics, std::vector<int>{3320});
  // 3D: only the chooser; the window stays for the chooser to close.
  exampleChoice->Item3D->setChecked(true);
  exampleChoice->BitBtn1->click();
  EXPECT_EQ(builders.calls, std::vector<std::string>{"chooser"});
  EXPECT_FALSE(exampleChoice.isNull());
  EXPECT_FALSE(state.ExampleLoaded);
  // 2D: built, and Close all Windows takes the choice window.
  exampleChoice->Item2D->setChecked(true);
  exampleChoice->BitBtn1->click();
  // The choice window is deleted through a posted event, which has to be delivered before the
  // pointer can be seen to be null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(exampleChoice.isNull());
  EXPECT_TRUE(state.ExampleLoaded);
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Example.QVI")));
  EXPECT_TRUE(w.ItemEnabled("ToolButton15"));
  EXPECT_TRUE(w.ItemEnabled("Voorbeeldinitialiseren2"));

  // The tool button starts a new job first; Cancel there ends the command.
  state.JobSaved = false;
  // The unsaved job makes the command ask first, so the answer is queued before it runs. Cancel
  // must leave no choice window, while Ok in the second run opens it.
  ui.answers.push_back(Answer::Cancel);
  w.RunWindowCommand("ToolButton15");
  EXPECT_TRUE(exampleChoice.isNull());
  ui.answers.push_back(Answer::Ok);
  w.RunWindowCommand("ToolButton15");
  EXPECT_FALSE(exampleChoice.isNull());
  EXPECT_TRUE(w.ItemEnabled("plotKnoopbelastingen1"));
  SetProgramExampleBuilders(nullptr);
}

TEST_F(SettingsCommandsTest, WizardsAndInformationWindowsAnswerNotAvailable) {
  MainWindow& w = Open();
  InstallExampleCommands(w, job, state, ui);
  job = Cantilever2D();
  ui.answers.push_back(Answer::No);
  w.RunWindowCommand("Wizarddoorgaandebalk1");
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 4418);
  // With a job present the first wizard asked before its message. An empty job leaves nothing to
  // ask about, so the next one must give a single event.
  job = Job();
  ui.events.clear();
  w.RunWindowCommand("Wizardverendondersteundedoogaandebalken1");
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, WindowNotAvailableTextNo);
  ui.events.clear();
  for (const char* item : {"Info1", "Veranderingen1", "Mogelijkheden1", "Systeeminfo1"})
    w.RunWindowCommand(item);
  // One event for each of the four commands; a command that did nothing would make the count too
  // low.
  EXPECT_EQ(ui.events.size(), 4u);
  ui.events.clear();
  w.RunWindowCommand("Externebetonmechanicacalculator1");
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace quorv::shell_test::settings_commands_test
