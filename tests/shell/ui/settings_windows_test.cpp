// The external-programs window, the built-in looks and the language window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>

#include "main_window_fixture.h"
#include "shell/ui/settings_windows.h"
#include "shell/ui/workspace_window.h"
#include "shell/workspace_picture.h"

#include <QImage>

namespace quorv::shell_test::settings_windows_test {
namespace {

// Drives the settings windows through the main window's own commands and checks what reaches the
// store, the application palette, the program's texts and the workspace picture. Start gives the
// main window, an installer hangs the settings windows on it, and RunWindowCommand opens a form
// that the test then reaches through a global guarded pointer such as SkinForm. Deletion of a
// closed form is deferred, so the tests flush the posted deletes before they expect that pointer
// to be null.
class SettingsWindowsTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    // The palette belongs to the application, not to the window, so a look chosen in one test
    // would otherwise colour the next.
    ApplyPlatformLook();
    MainWindowFixture::TearDown();
  }
  // A stored look is already in effect when this returns: the skin tests read the palette straight
  // after it.
  MainWindow& Open() {
    MainWindow& w = Start();
    InstallSettingsWindows(w, job, ui);
    return w;
  }
  // Counts the recorded events with this text number since ui.events was last cleared.
  int Count(int textNo) const {
    int n = 0;
    for (const auto& e : ui.events) n += e.textNo == textNo ? 1 : 0;
    return n;
  }
  // Closes the frame around the form, so `window` must be sitting in one. The deferred delete is
  // carried out here; don't use `window` afterwards.
  void Close(QWidget* window) {
    window->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(SettingsWindowsTest, ExternalProgramsAreStoredOnOk) {
  MainWindow& w = Open();
  w.RunWindowCommand("Panel7");
  ASSERT_FALSE(interfacePrograms.isNull());
  InterfaceProgramsWindow* form = interfacePrograms;
  // A second item leads to the same window, so the pointer must not change.
  w.RunWindowCommand("StartWord1");
  EXPECT_EQ(interfacePrograms.data(), form);  // one at a time
  EXPECT_EQ(form->RadioGroup1->title(), QString::fromStdString(Text(4408)));
  ASSERT_TRUE(AppSettings().SpreadsheetOnTop);
  form->CheckBox1->click();
  EXPECT_FALSE(AppSettings().SpreadsheetOnTop);  // before OK
  // The button's index is the number stored: TextEditors[2] comes back as 2, Spreadsheets[1] as 1.
  form->TextEditors[2]->setChecked(true);
  form->Spreadsheets[1]->setChecked(true);
  form->OkButton->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(interfacePrograms.isNull());
  // A fresh Settings, so that the values below can only come from the store and not from
  // AppSettings.
  Settings stored;
  ReadExternalProgramsSetting(Store(), stored);
  EXPECT_EQ(stored.ExternalTextProcessor, 2);
  EXPECT_EQ(stored.ExternalSpreadsheet, 1);
  EXPECT_FALSE(stored.SpreadsheetOnTop);
  EXPECT_EQ(w.Panel("Panel7")->text(), QString::fromStdString(Text(224)));
}

TEST_F(SettingsWindowsTest, ABuiltInLookSurvivesARestart) {
  MainWindow& w = Open();
  w.RunWindowCommand("Skins1");
  ASSERT_FALSE(SkinForm.isNull());
  TSkinForm* form = SkinForm;
  EXPECT_TRUE(form->CheckBox1->isChecked());  // skins off by default
  form->CheckBox1->click();
  form->ComboBox1->setCurrentIndex(3);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
  // signal is given by hand.
  emit form->ComboBox1->activated(3);
  EXPECT_EQ(Store().ReadInt("QUORV2.Instel/Skins", "SkinNummer"), 3);
  const QColor steelBlue(214, 226, 240);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), steelBlue);
  // "Don't use skins" on and off keeps the number.
  form->CheckBox1->click();
  EXPECT_NE(QApplication::palette().color(QPalette::Window), steelBlue);
  form->CheckBox1->click();
  EXPECT_EQ(Store().ReadInt("QUORV2.Instel/Skins", "SkinNummer"), 3);
  Close(form);

  // A restart within one process: window and settings in memory go, and only the store carries
  // number 3 across. Without the platform look here, the steel blue expected below could be a
  // leftover.
  ApplyPlatformLook();
  window.reset();
  AppSettings() = Settings();
  MainWindow& again = Open();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), steelBlue);
  again.RunWindowCommand("Skins1");
  ASSERT_FALSE(SkinForm.isNull());
  // The list counts from one, the store from zero: number 3 reads "4".
  EXPECT_EQ(SkinForm->ComboBox1->currentText(), QStringLiteral("4"));
  EXPECT_EQ(Count(350), 0);
}

TEST_F(SettingsWindowsTest, AStoredSkinFileOrBadNumberGivesTheDefaultLook) {
  // Taken before Open, which may already change the palette.
  const QColor platform = QApplication::palette().color(QPalette::Window);
  Store().WriteBool("QUORV2.Instel/Skins", "SkinsGebruiken", true);
  // With InterneSkin false the look is named by a file. That gives message 350 once and leaves the
  // platform's colours.
  Store().WriteBool("QUORV2.Instel/Skins", "InterneSkin", false);
  Store().WriteString("QUORV2.Instel/Skins", "SkinNaam", "/tmp/some.skn");
  Open();
  EXPECT_EQ(Count(350), 1);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), platform);

  window.reset();
  // Otherwise the message of the first half would still be counted below.
  ui.events.clear();
  Store().WriteBool("QUORV2.Instel/Skins", "InterneSkin", true);
  // A number out of range falls back to 0 without a message, and the look is then built-in number
  // 0, not the platform's.
  Store().WriteInt("QUORV2.Instel/Skins", "SkinNummer", -4);
  Open();
  EXPECT_EQ(Count(350), 0);
  EXPECT_EQ(AppSettings().SkinNumber, 0);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(240, 240, 240));
}

TEST_F(SettingsWindowsTest, LanguagePreviewEndsWithCancel) {
  MainWindow& w = Open();
  w.RunWindowCommand("UitvoerNEDERLANDS1");
  ASSERT_FALSE(TaalKeuzeQuorvel.isNull());
  TTaalKeuzeQuorvel* form = TaalKeuzeQuorvel;
  // A dialog's size in the document area, not that of a document window,
  // and no maximise button on its frame.
  auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_LE(form->width(), form->sizeHint().width() + 40);
  EXPECT_LE(form->height(), form->sizeHint().height() + 40);
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  ASSERT_EQ(form->Languages.size(), 3u);
  EXPECT_TRUE(form->Languages[1]->isChecked());
  EXPECT_EQ(form->Flags[2]->toolTip(), QStringLiteral("Wilkommen"));
  // The choice works at once on the texts of the program, before OK, so Cancel has something to
  // undo.
  form->Languages[2]->click();
  EXPECT_EQ(Text(1), "Sprachauswahl");
  EXPECT_EQ(form->CancelButton->text(), QStringLiteral("Abbrechen"));
  form->CancelButton->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(TaalKeuzeQuorvel.isNull());
  EXPECT_EQ(Text(1), "Choice of language");
  EXPECT_EQ(CurrentLanguage().LanguageIndex, 1);
}

TEST_F(SettingsWindowsTest, LanguageOkLocalizesTheProgram) {
  MainWindow& w = Open();
  w.RunWindowCommand("UitvoerNEDERLANDS1");
  ASSERT_FALSE(TaalKeuzeQuorvel.isNull());
  // Index and number differ by one: Select(0) gives LanguageNo 1, and 1 is what the store
  // receives.
  TaalKeuzeQuorvel->Select(0);
  TaalKeuzeQuorvel->OkButton->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CurrentLanguage().LanguageNo, 1);
  EXPECT_EQ(w.ItemText("UitvoerNEDERLANDS1"), "Taalkeuze");
  EXPECT_EQ(w.Panel("Panel2")->text(), QStringLiteral("Statisch"));
  // back() on an empty list is undefined, hence the fatal check first.
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 8);
  EXPECT_EQ(ui.events.back().text, "Het programma is nu ingesteld op de Nederlandse taal");
  EXPECT_EQ(Store().ReadInt("QUORV2.Instel/TaalUitvoer", "TaalkeuzeNr"), 1);
}

TEST_F(SettingsWindowsTest, WorkspacePictureWindow) {
  MainWindow& w = Start();
  // Fixes the hour, since the default picture depends on it: the odd hour 13 gives kind 1.
  w.Hooks().currentHour = [] { return 13; };
  QImage red(40, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::string picture = File("red.png");
  ASSERT_TRUE(red.save(QString::fromStdString(picture)));
  // Text under a picture's file name, so the extension alone cannot make it pass.
  const std::string text = WriteText("notes.png", "no picture at all");
  QString next = QString::fromStdString(text);
  // The chooser holds `next` by reference: assigning to it later changes the file that the
  // following LoadPicture gets.
  InstallWorkspaceWindow(w, [&next] { return next; });

  w.RunWindowCommand("Achtergrondwerkblad1");
  ASSERT_FALSE(QV2Werkblad.isNull());
  TQV2Werkblad* form = QV2Werkblad;
  // Nothing stored: a clean workspace, the layout tiled.
  EXPECT_TRUE(form->PictureTypes[0]->isChecked());
  EXPECT_TRUE(form->Layouts[2]->isChecked());
  EXPECT_FALSE(form->RadioGroup2->isVisibleTo(form));
  form->SelectPictureType(3);
  EXPECT_EQ(w.WorkspacePictureKind(), 1);  // 13:05, an odd hour
  form->SelectPictureType(0);
  EXPECT_FALSE(w.WorkspacePictureShown());

  // Type and kind are different numbers: type 2, a file of the user's own, is kind 3, while type 3
  // gave kind 1 above.
  form->SelectPictureType(2);
  EXPECT_TRUE(form->BitBtn1->isVisibleTo(form));
  form->LoadPicture();  // not a picture: not shown, the kind still 3
  EXPECT_FALSE(w.WorkspacePictureShown());
  EXPECT_EQ(w.WorkspacePictureKind(), 3);
  next = QString::fromStdString(picture);
  form->LoadPicture();
  EXPECT_TRUE(w.WorkspacePictureShown());
  EXPECT_EQ(w.WorkspacePicture().size(), QSize(40, 30));
  EXPECT_EQ(w.WorkspacePictureLayout(), LayoutStretched);
  form->OkButton->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::string group = "QUORV2.Instel/WeergaveWerkblad";
  EXPECT_EQ(Store().ReadInt(group, "Type_Afbeelding"), 2);
  EXPECT_EQ(ReadPictureLayoutSetting(Store()), LayoutStretched);
  // The path is stored in two parts, the file name here and its folder under WerkbladDirectory.
  EXPECT_EQ(Store().ReadString(group, "NaamWerkbladBitmap"), "red.png");
  EXPECT_EQ(Store().ReadString(group, "WerkbladDirectory"), dir.path().toStdString());

  // The default picture is stored by its name; an unusable store is left alone.
  w.RunWindowCommand("Achtergrondwerkblad1");
  EXPECT_TRUE(QV2Werkblad->PictureTypes[2]->isChecked());
  QV2Werkblad->SelectPictureType(3);
  QV2Werkblad->OkButton->click();
  EXPECT_EQ(Store().ReadString(group, "NaamWerkbladBitmap"), DefaultPictureName);
  Store().RegistryUsable = false;
  w.RunWindowCommand("Achtergrondwerkblad1");
  EXPECT_TRUE(QV2Werkblad->PictureTypes[2]->isChecked());
  QV2Werkblad->SelectPictureType(0);
  QV2Werkblad->OkButton->click();
  // Made usable again before reading, to see what the store really holds: the 3 of the previous
  // OK, not the 0 chosen while it was unusable.
  Store().RegistryUsable = true;
  EXPECT_EQ(Store().ReadInt(group, "Type_Afbeelding"), 3);
}

TEST_F(SettingsWindowsTest, CaptionsFitTheirFramesInEveryLanguage) {
  MainWindow& w = Open();
  InstallWorkspaceWindow(w, [] { return QString(); });
  // The language is shared by the whole program, so it is kept here and put back at the end.
  const LanguageState before = CurrentLanguage();
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  // Room for three title-bar buttons, each taken as wide as the bar is high.
  const int buttons = 3 * w.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  for (int languageNo : {1, 2, 3}) {
    // Set before the window opens, so that its caption is made in this language.
    SetLanguage(CurrentLanguage(), languageNo);
    for (const char* item : {"Skins1", "Achtergrondwerkblad1"}) {
      w.RunWindowCommand(item);
      QWidget* form = item == std::string("Skins1") ? static_cast<QWidget*>(SkinForm)
                                                     : static_cast<QWidget*>(QV2Werkblad);
      ASSERT_NE(form, nullptr) << item;
      auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
      ASSERT_NE(frame, nullptr) << item;
      EXPECT_GE(frame->width(), metrics.horizontalAdvance(frame->windowTitle()) + buttons)
          << item << " in language " << languageNo << ": " << frame->windowTitle().toStdString();
      // Closed in each round, so that the next language gets a newly built window.
      Close(frame->widget());
    }
  }
  CurrentLanguage() = before;
}

}  // namespace
}  // namespace quorv::shell_test::settings_windows_test
