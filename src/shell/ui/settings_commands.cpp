/*
 * Installs the commands behind the settings, tip, web, mail and information items of the main
 * menu. InstallSettingsCommands registers one function per item in the main window's command
 * table, and each reads the settings afresh when it runs. A toggle changes the shared settings,
 * updates the item and writes the value to the window's store. Links pass through OpenUrl, whose
 * failure leads to ErrorBox; hooks of the main window can replace both the browser and the box.
 */
#include "shell/ui/settings_commands.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "shell/help_commands.h"
#include "shell/ui/help_window.h"
#include "shell/version_check.h"
#include "shell/main_captions.h"
#include "shell/ui/main_window.h"
#include "shell/window_commands.h"

namespace quorv {

namespace {

// The maker's mail address: a setting of its own, empty unless configured.
std::string MakerMailAddress(SettingsStore& store) {
  // The value has the same name as its own subgroup below the main settings key. A missing value
  // becomes an empty string.
  std::string group(MainSettingsKey);
  group += "/EmailAdres";
  return store.ReadString(group, "EmailAdres").value_or("");
}

bool OpenUrl(MainWindow& main, const QUrl& url) {
  // An invalid address counts as a failure and reaches neither the hook nor the desktop. Callers
  // that want a different message for a missing address must test for it beforehand.
  if (!url.isValid()) return false;
  return main.Hooks().openUrl ? main.Hooks().openUrl(url) : QDesktopServices::openUrl(url);
}

// Own text: mail with no address set.
constexpr int NoMailAddressTextNo = 9901;

// The program's own page of a "How does it work" topic.
void ShowHowItWorks(const std::string& topic, QPointer<MainWindow> owner) {
  // The help window has to be opened first, since the anchor is looked up in the page its browser
  // is showing.
  ShowHelpWindow(HelpTopic::HowItWorks, owner);
  if (HelpForm) HelpForm->Browser()->scrollToAnchor(QString::fromStdString(topic));
}

void ErrorBox(MainWindow& main, int textNo) {
  // With a hook installed no modal box appears, so the command does not wait for an answer.
  if (main.Hooks().showErrorBox) {
    main.Hooks().showErrorBox(T(317), T(textNo));
    return;
  }
  QMessageBox box(QMessageBox::Critical, T(317), T(textNo), QMessageBox::Ok, &main);
  box.exec();
}

}  // namespace

// Each call builds a new dialog. Its tip file name comes from text 267, and it works with the main
// window's own store, the one the toggles write to.
void ShowTipOfTheDay(MainWindow& main, const SettingsCommandsOptions& options) {
  TTipOfDayDlg dialog;
  dialog.TipFile = Text(267);
  dialog.reader = options.tipReader;
  dialog.draw = options.tipDraw;
  dialog.store = &main.Store();
  dialog.Execute(nullptr);
}

void InstallSettingsCommands(MainWindow& main, UserInterface& ui, SettingsCommandsOptions options) {
  // The functions outlive this call, so they capture a guarded pointer to the window, a plain
  // pointer to the user interface and copies of the options. The user interface must therefore
  // outlive the commands. The window's own table holds them, which is why they use owner without
  // testing it.
  QPointer<MainWindow> owner(&main);
  UserInterface* screen = &ui;
  auto sound = [screen] {
    if (AppSettings().SoundOnWarnings) screen->Beep();
  };

  // ---- Toggles: the flag inverted, its mark shown, the setting written at once.
  main.RegisterItemCommand("NumeriekGrafisch1", JobKinds::Both, [owner, sound] {
    sound();
    Settings& settings = AppSettings();
    settings.NumericPlusGraphic = !settings.NumericPlusGraphic;
    // A click does not move the mark by itself, so it has to be set here from the new value.
    owner->SetItemChecked("NumeriekGrafisch1", settings.NumericPlusGraphic);
    WriteScreenSetting(owner->Store(), settings);
  });
  main.RegisterItemCommand("Geluidbijwaarschuwingen1", JobKinds::Both, [owner, sound] {
    // With sound on, the click beeps and then turns it off; with sound off, it stays silent and
    // turns it on.
    sound();  // before the change, so switching sound off still beeps once
    Settings& settings = AppSettings();
    settings.SoundOnWarnings = !settings.SoundOnWarnings;
    owner->SetItemChecked("Geluidbijwaarschuwingen1", settings.SoundOnWarnings);
    WriteSoundSetting(owner->Store(), settings);
  });
  main.RegisterItemCommand("Uitvoerwetenschappelijkformaat1", JobKinds::Both,
                           [owner, sound, screen] {
                             sound();
                             Settings& settings = AppSettings();
                             settings.ScientificFormat = !settings.ScientificFormat;
                             const bool on = settings.ScientificFormat;
                             owner->SetItemChecked("Uitvoerwetenschappelijkformaat1", on);
                             // The status panel repeats the choice: text 4352 when on, 4353 when
                             // off. Without that panel the setting still changes.
                             if (QLabel* panel = owner->Panel("Panel9"))
                               panel->setText(T(on ? 4352 : 4353));
                             screen->Show(MessageKind::Information, on ? 4197 : 4198,
                                          Text(on ? 4197 : 4198));
                             WriteScientificSetting(owner->Store(), settings);
                           });
  main.RegisterItemCommand("RTFformaatnumeriekeweergave1", JobKinds::Both, [owner, screen] {
    Settings& settings = AppSettings();
    settings.RtfOutput = !settings.RtfOutput;
    const bool on = settings.RtfOutput;
    // This item shows its state by its wording instead of a check mark: turning RTF on gives text
    // 146 and message 313, turning it off 147 and 314.
    owner->SetItemText("RTFformaatnumeriekeweergave1", Text(on ? 146 : 147));
    screen->Show(MessageKind::Information, on ? 313 : 314, Text(on ? 313 : 314));
    WriteRtfSetting(owner->Store(), settings);
  });
  main.RegisterItemCommand("Tipsbijstarten1", JobKinds::Both, [owner, sound] {
    sound();
    Settings& settings = AppSettings();
    // The start-up test below reads this flag when the commands are installed, so a toggle made
    // afterwards neither shows nor cancels a tip in this run.
    settings.TipsOfTheDayOn = !settings.TipsOfTheDayOn;
    owner->SetItemChecked("Tipsbijstarten1", settings.TipsOfTheDayOn);
    WriteTipsSetting(owner->Store(), settings);
  });
  main.RegisterItemCommand("Automatischeversiecontrole1", JobKinds::Both, [owner, screen] {
    // Without a home-page address there is nothing to check against: the
    // automatic check stays off, and says why.
    if (!VersionFileUrl(AppSettings().HomePageAddress, CurrentLanguage().LanguageNo).isValid()) {
      // This path ends before the inversion, so only the mark is cleared; the flag and its stored
      // value stay as they were.
      owner->SetItemChecked("Automatischeversiecontrole1", false);
      screen->Show(MessageKind::Information, AutoCheckNeedsAddressTextNo,
                   Text(AutoCheckNeedsAddressTextNo));
      return;
    }
    Settings& settings = AppSettings();
    settings.AutoVersionCheckOn = !settings.AutoVersionCheckOn;
    const bool on = settings.AutoVersionCheckOn;
    owner->SetItemChecked("Automatischeversiecontrole1", on);
    WriteVersionCheckSetting(owner->Store(), settings);
    screen->Show(MessageKind::Information, on ? 342 : 343, Text(on ? 342 : 343));
    // Switching on also checks at once, after the choice has been stored; switching off never
    // starts a check.
    if (on && owner->Hooks().checkForNewVersion) owner->Hooks().checkForNewVersion();
  });

  // ---- Tip of the day: from the menu at any time, at the start by the setting.
  main.RegisterItemCommand("Tipvandedag1", JobKinds::Both,
                           [owner, options] { ShowTipOfTheDay(*owner, options); });
  // The zero delay holds the dialog back until the event loop runs, after this installation has
  // returned. With the main window as context, the call is dropped if the window is destroyed
  // first.
  if (options.tipsAtStart && AppSettings().TipsOfTheDayOn)
    QTimer::singleShot(0, &main, [owner, options] {
      if (owner) ShowTipOfTheDay(*owner, options);
    });

  // ---- Web pages and mail.
  main.RegisterItemCommand("Homepage1", JobKinds::Both, [owner, screen] {
    // Nothing to open: say that no address is set rather than that it failed.
    if (!WebAddressSetting(AppSettings().HomePageAddress).isValid()) {
      screen->Show(MessageKind::Information, NoHomePageAddressTextNo, Text(NoHomePageAddressTextNo));
      return;
    }
    // Passes 318 in place of the default failure text 288.
    owner->ShowHomePage(318);
  });
  for (const TutorialItem& tutorial : TutorialItems()) {
    // The function keeps its own copy of the topic, as it runs long after the loop has ended.
    const std::string topic(tutorial.topic);
    main.RegisterItemCommand(std::string(tutorial.item), JobKinds::Both, [owner, topic] {
      // The recorded animations are not part of this program: always the page,
      // on the home page when one is set, else among the program's own pages.
      const QUrl page = TutorialUrl(AppSettings().HomePageAddress, topic);
      if (!page.isValid()) {
        ShowHowItWorks(topic, owner);
        return;
      }
      // The program's own pages stand in only for a missing address. A valid page that fails to
      // open gives error 338.
      if (!OpenUrl(*owner, page)) ErrorBox(*owner, 338);
    });
  }
  // The flag is cleared each time this menu is about to open, before an item can be chosen, and
  // only in memory: nothing is written to the store.
  if (QMenu* how = main.findChild<QMenu*>(QStringLiteral("Hoe1")))
    QObject::connect(how, &QMenu::aboutToShow, &main,
                     [] { AppSettings().FlashAnimationsOn = false; });
  main.RegisterItemCommand("VerbindingmetInterner1", JobKinds::Both, [owner] {
    if (QAction* mail = owner->MenuAction("VerbindingmetInterner1")) mail->setToolTip(T(203));
    // The closing bracket is added here, so text 315 has to supply the opening one: "Program ("
    // with version "1.0" would give "Program (1.0)".
    const std::string subject = Text(315) + std::string(VersionText) + ")";
    const QUrl mail = MailUrl(MakerMailAddress(owner->Store()), subject);
    if (!mail.isValid()) {
      owner->Ui().Show(MessageKind::Information, NoMailAddressTextNo, Text(NoMailAddressTextNo));
      return;
    }
    if (!OpenUrl(*owner, mail)) ErrorBox(*owner, 316);
  });

  // ---- Things of another platform, and the information windows.
  main.SetItemVisible("Klembord1", false);
  // The window is looked up by name at the click, so one registered after this installation is
  // found as well.
  main.RegisterItemCommand("Systeeminfo1", JobKinds::Both,
                           [owner] { owner->Commands().OpenWindow("TSysInfoForm"); });
  main.RegisterItemCommand("Info1", JobKinds::Both,
                           [owner] { owner->Commands().OpenWindow("TQv2AboutBox"); });
  main.RegisterItemCommand("Veranderingen1", JobKinds::Both,
                           [owner] { owner->Commands().OpenWindow("TQV2Wijzigingen"); });
  main.RegisterItemCommand("Mogelijkheden1", JobKinds::Both, [owner] {
    // Closing first means the opening does not meet a window left from an earlier click.
    owner->Commands().CloseWindow("capabilitiesWindow");
    owner->Commands().OpenWindow("capabilitiesWindow");
  });
  main.RegisterItemCommand("Checkfornewerversion1", JobKinds::Both, [owner, screen] {
    // The hook is read at the click, so it may be filled in later; while it is empty the user is
    // told the command is not available.
    if (owner->Hooks().manualVersionCheck)
      owner->Hooks().manualVersionCheck();
    else
      screen->Show(MessageKind::Information, CommandNotAvailableTextNo,
                   Text(CommandNotAvailableTextNo));
  });
}

}  // namespace quorv
