// The header-text dialog, the print set-up and the firm-logo window, on a
// settings file of the test's own, with answered dialogs.
#include "reports/ui/print_setup_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/print_header_settings.h"
#include "reports/rich_printer.h"
#include "reports/ui/output_text_window.h"
#include "reports/ui/output_text_window_install.h"
#include "shell/ui/main_window.h"

namespace quorv::print_setup_windows_test {
namespace {

// The store groups are spelled out here, so a group renamed in the program, which would lose the
// values users have stored, makes these tests fail.
constexpr char Header[] = "QUORV2.Instel/PrinterKopTekst";
constexpr char Logo[] = "QUORV2.Instel/BedrijfsLogo";
constexpr char Margins[] = "RichPrint.Settings/Marges";

// Opens the header, set-up and logo windows on a settings file in a temporary folder. Services
// supplies the answers the dialogs would give, and the tests read the result from the widgets, the
// settings in memory and the store. The open windows are reached through printHeaderDialog(),
// printSetup() and firmLogo(), which are shared by all tests.
class PrintSetupTest : public ::testing::Test {
 protected:
  PrintSetupTest() : store_(dir_.filePath("settings.ini")) {}
  // Frees windows a test left open, so the next test does not find them. This runs before the
  // members are destroyed, while the store and ui_ still exist. Each pointer is read at its own
  // delete; for a window already gone it is null, and deleting null does nothing.
  ~PrintSetupTest() override {
    delete printHeaderDialog().data();
    delete firmLogo().data();
    delete printSetup().data();
  }

  // A test sets fontAnswer_ or bitmapAnswer_ before the call that asks for it; unset, they stand
  // for no choice made. The callbacks also record what they were asked. They hold `this`, so
  // windows using them must be gone before the fixture is. frame2D is captured by value because
  // the parameter ends with this call.
  PrintSetupServices Services(bool frame2D = true) {
    PrintSetupServices s;
    s.ui = &ui_;
    s.isFrame2D = [frame2D] { return frame2D; };
    s.chooseFont = [this](QWidget*, const ChosenFont& start) -> std::optional<ChosenFont> {
      fontAsked_ = start;
      return fontAnswer_;
    };
    // The page set-up is cancelled in all tests, so margins change only where a test writes them
    // itself.
    s.execPageSetup = [](QPageSetupDialog&) { return int(QDialog::Rejected); };
    s.chooseBitmap = [this](QWidget*, const QString&, const QString& filter) {
      bitmapFilter_ = filter;
      return bitmapAnswer_;
    };
    return s;
  }
  SettingsStore& Store() { return store_.Store(); }

  // dir_ comes first because store_ takes its path from it. Language 2 is the one the picture test
  // below tags "en".
  QTemporaryDir dir_;
  ScopedSettingsStore store_;
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  RecordingUserInterface ui_;
  std::optional<ChosenFont> fontAnswer_;
  ChosenFont fontAsked_;
  QString bitmapAnswer_;
  QString bitmapFilter_;
};

TEST_F(PrintSetupTest, TheHeaderDialogStartsWithTheJobKindsTitleInCourierNew10) {
  for (const bool frame2D : {true, false}) {
    PrintHeaderDialog* form = OpenHeaderTextWindow(Services(frame2D), nullptr);
    // Text 9 is the title for a 2D frame, 564 for the other kinds of job.
    EXPECT_EQ(form->Edit1->text().toStdString(), Text(frame2D ? 9 : 564));
    EXPECT_EQ(form->TitleFont().family(), "Courier New");
    EXPECT_EQ(form->TitleFont().pointSize(), 10);
    EXPECT_FALSE(form->TitleFont().bold());
    EXPECT_EQ(form->TitleColour(), QColor(Qt::black));
    EXPECT_EQ(form->windowTitle().toStdString(), Text(1401));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    form->CancelAndClose();  // Cancel keeps the title creation gave
    // Lets a deletion that waits for the event loop happen before the pointer is checked.
    QApplication::processEvents();
    EXPECT_TRUE(printHeaderDialog().isNull());
    EXPECT_EQ(AppSettings().PrintHeaderText, Text(frame2D ? 9 : 564));
    // The title reached the settings in memory, but cancelling must leave nothing in the store.
    EXPECT_FALSE(Store().GroupExists(Header));
  }
}

TEST_F(PrintSetupTest, EveryStyleAndColourComesBackAsChosen) {
  PrintHeaderDialog* form = OpenHeaderTextWindow(Services(), nullptr);
  QFont chosen("Arial", 6);
  chosen.setBold(true);
  chosen.setUnderline(true);
  // Has to be set before ChooseHeaderFont, which gets this answer at once.
  fontAnswer_ = ChosenFont{chosen, QColor(0, 0, 255)};
  form->ChooseHeaderFont();
  EXPECT_EQ(fontAsked_.font.family(), "Courier New");
  EXPECT_EQ(form->TitleFont().pointSize(), 8);  // a 6-point choice becomes 8
  form->Edit1->setText("Firm Ltd");
  form->AcceptHeaderText();
  EXPECT_EQ(AppSettings().PrintHeaderText, "Firm Ltd");
  // The 16 keeps the sums apart from the older codes: bold and underline alone would give 5, which
  // already means bold and italic, as the end of this test checks.
  EXPECT_EQ(Store().ReadInt(Header, "Style"), 21);  // 16 + bold 1 + underline 4
  // The stored number has blue in its high byte and red in its low byte, so pure blue, QColor(0,
  // 0, 255), becomes 0xFF0000.
  EXPECT_EQ(Store().ReadInt(Header, "NColor"), 0xFF0000);
  EXPECT_EQ(Store().ReadInt(Header, "SizeFont"), 8);
  EXPECT_EQ(Store().ReadString(Header, "NameFont"), "Arial");

  // The window and the printer's reader both read them back.
  form = OpenHeaderTextWindow(Services(), nullptr);
  EXPECT_TRUE(form->TitleFont().bold());
  EXPECT_TRUE(form->TitleFont().underline());
  EXPECT_FALSE(form->TitleFont().italic());
  EXPECT_EQ(form->TitleColour(), QColor(0, 0, 255));
  // Reads with a fresh printer and fresh settings, so the values can only come from the store.
  RichPrinter printer;
  Settings settings;
  LoadPrintHeaderSettings(printer, Store(), settings, true);
  EXPECT_TRUE(printer.Font_HeaderFooter().bold());
  EXPECT_TRUE(printer.Font_HeaderFooter().underline());
  EXPECT_EQ(printer.FontColor_HeaderFooter(), QColor(0, 0, 255));

  // The six codes of old stay as they were.
  for (const auto& [bold, italic, code] : {std::tuple{true, true, 5}, std::tuple{false, true, 2}}) {
    QFont f("Arial", 10);
    f.setBold(bold);
    f.setItalic(italic);
    EXPECT_EQ(HeaderStyleCode(f), code);
  }
}

// 150 and 0 are out of range and give 10. Size 4 is accepted for the title, but the edit box shows
// it at no less than 6 so that it stays readable.
TEST_F(PrintSetupTest, StoredSizesOutOfRangeReadAsTheDefault) {
  for (const auto& [stored, title, edit] :
       {std::tuple{150, 10, 10}, std::tuple{4, 4, 6}, std::tuple{0, 10, 10}}) {
    Store().WriteInt(Header, "SizeFont", stored);
    Store().WriteInt(Header, "NColor", -1);
    // 99 is not a known code. It is odd, so reading its bits one by one would make the title bold;
    // the check below shows that this does not happen.
    Store().WriteInt(Header, "Style", 99);
    PrintHeaderDialog* form = OpenHeaderTextWindow(Services(), nullptr);
    EXPECT_EQ(form->TitleFont().pointSize(), title) << stored;
    EXPECT_EQ(form->Edit1->font().pointSize(), edit) << stored;
    EXPECT_EQ(form->TitleColour(), QColor(Qt::black));
    EXPECT_FALSE(form->TitleFont().bold());
    form->close();
  }
}

// Pressing OK writes the header even with the flag off and shows no message. The print set-up's
// borders and direction and the logo window do respect the flag, as later tests show.
TEST_F(PrintSetupTest, OkWritesAlsoWhenTheStoreWasFoundUnusable) {
  Store().RegistryUsable = false;
  PrintHeaderDialog* form = OpenHeaderTextWindow(Services(), nullptr);
  form->AcceptHeaderText();
  EXPECT_EQ(Store().ReadString(Header, "KopUitvoer"), Text(9));
  EXPECT_TRUE(ui_.events.empty());
}

TEST_F(PrintSetupTest, PrintSetUpKeepsCancelledMarginsAndTogglesBorders) {
  // Values set by the test itself, so that margins kept after the cancelled page set-up cannot be
  // mistaken for defaults.
  Store().WriteDouble(Margins, "MarginLeft", 31.0);
  Store().WriteDouble(Margins, "MarginTop", 22.0);
  Store().WriteInt(Margins, "CodeMeasurement", 1);
  PrintSetupWindow* form = OpenPrintSetupWindow(Services());
  EXPECT_EQ(form->windowTitle().toStdString(), Text(2246));
  form->SetPaperMargins();  // the page set-up, cancelled
  EXPECT_DOUBLE_EQ(*Store().ReadDouble(Margins, "MarginLeft"), 31.0);
  EXPECT_DOUBLE_EQ(*Store().ReadDouble(Margins, "MarginTop"), 22.0);

  // Nothing is stored for the borders yet, so they start switched on: the first toggle stores
  // false and the second true. The hint changes along with them, 2253 while on and 2254 while off.
  EXPECT_EQ(form->BitBtn7->toolTip().toStdString(), Text(2253));
  form->ToggleTextBorders();
  EXPECT_EQ(Store().ReadBool(Margins, "Kaderlijnen"), false);
  EXPECT_EQ(form->BitBtn7->toolTip().toStdString(), Text(2254));
  form->ToggleTextBorders();
  EXPECT_EQ(Store().ReadBool(Margins, "Kaderlijnen"), true);
  EXPECT_EQ(form->BitBtn7->toolTip().toStdString(), Text(2253));

  EXPECT_TRUE(form->RadioButton1->isChecked());
  form->RadioButton2->setChecked(true);
  form->AcceptPrintSetup();
  EXPECT_TRUE(AppSettings().PlotPrinterLandscape);
  // Landscape is stored as 0, the opposite of what the true in PlotPrinterLandscape might suggest.
  EXPECT_EQ(Store().ReadInt("QUORV2.Instel/GrafischeRichting", "CodeDirectionGrafics"), 0);
  QApplication::processEvents();
  EXPECT_TRUE(printSetup().isNull());

  // The next window shows the stored direction.
  form = OpenPrintSetupWindow(Services());
  EXPECT_TRUE(form->RadioButton2->isChecked());
}

// The border toggle and the print direction are skipped while the flag is off. SetPaperMargins
// still creates its group, even though the page set-up was cancelled.
TEST_F(PrintSetupTest, WithTheStoreUnusableOnlyTheMarginsAreWritten) {
  Store().RegistryUsable = false;
  PrintSetupWindow* form = OpenPrintSetupWindow(Services());
  form->ToggleTextBorders();
  form->SetPaperMargins();
  form->AcceptPrintSetup();
  EXPECT_TRUE(Store().GroupExists(Margins));
  EXPECT_FALSE(Store().Contains(Margins, "Kaderlijnen"));
  EXPECT_FALSE(Store().GroupExists("QUORV2.Instel"));
}

TEST_F(PrintSetupTest, ClosingThePrintSetUpFreesTheWindowsItOpened) {
  PrintSetupWindow* form = OpenPrintSetupWindow(Services());
  form->OpenHeaderWindow();
  form->OpenLogoWindow();
  // These pointers follow the windows open at this moment, whereas printHeaderDialog() and
  // firmLogo() move on to a newer one. That is how the test sees the first logo window disappear.
  QPointer<PrintHeaderDialog> header = printHeaderDialog();
  QPointer<FirmLogoWindow> logo = firmLogo();
  ASSERT_TRUE(header && logo);
  EXPECT_EQ(header->parentWidget(), form);
  form->OpenLogoWindow();  // a second logo window replaces the first
  QApplication::processEvents();
  EXPECT_TRUE(logo.isNull());
  // Follows the replacement from here on, so that the closing below is checked on a window that
  // still exists.
  logo = firmLogo();
  form->close();
  // The header window is a child of the set-up window and goes with it. The logo window has to go
  // too, and all three shared pointers must be null afterwards.
  QApplication::processEvents();
  EXPECT_TRUE(header.isNull());
  EXPECT_TRUE(logo.isNull());
  EXPECT_TRUE(printHeaderDialog().isNull() && printSetup().isNull() && firmLogo().isNull());
}

// Choosing a file and editing the boxes changes only the window and the settings in memory; the
// store is checked after closing, which does the writing.
TEST_F(PrintSetupTest, TheLogoWindowStoresItsValuesWhenItCloses) {
  FirmLogoWindow* form = OpenFirmLogoWindow(Services());
  EXPECT_EQ(form->MaskEdit1->text(), "0.000");
  EXPECT_EQ(form->MaskEdit3->text(), "25.000");
  EXPECT_EQ(form->MaskEdit4->text(), "20.000");
  // isVisibleTo asks whether the label would show if the form did, so the form need not be on
  // screen. The label is visible only while there is no logo.
  EXPECT_TRUE(form->Label7->isVisibleTo(form));
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString file = dir_.filePath("logo.bmp");
  ASSERT_TRUE(picture.save(file, "BMP"));
  bitmapAnswer_ = file;
  form->ChooseLogoFile();
  EXPECT_TRUE(bitmapFilter_.contains("*.bmp"));
  EXPECT_FALSE(form->Label7->isVisibleTo(form));
  EXPECT_FALSE(AppSettings().NoFirmLogo);
  form->MaskEdit2->setText("12.5");
  form->MaskEdit3->setText("wide");  // not a number: the value stays
  form->close();
  QApplication::processEvents();
  EXPECT_EQ(Store().ReadString(Logo, "LogoFileName"), file.toStdString());
  EXPECT_DOUBLE_EQ(*Store().ReadDouble(Logo, "LeftLogo"), 12.5);
  // "wide" cannot be read as a number, so the width keeps its default of 25, while the 12.5 typed
  // beside it is stored.
  EXPECT_DOUBLE_EQ(*Store().ReadDouble(Logo, "WidthLogo"), 25.0);
  EXPECT_EQ(Store().ReadBool(Logo, "GeenLogo"), false);

  // A damaged file changes nothing.
  form = OpenFirmLogoWindow(Services());
  EXPECT_FALSE(form->Label7->isVisibleTo(form));
  QFile damaged(dir_.filePath("damaged.bmp"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // Begins with "BM", the signature of a bitmap file, but has no valid header after it, so the
  // picture has to be loaded to find that it is damaged.
  damaged.write("BM not really");
  damaged.close();
  bitmapAnswer_ = damaged.fileName();
  form->ChooseLogoFile();
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].textNo, 9796);
  EXPECT_NE(ui_.events[0].text.find("damaged.bmp"), std::string::npos);
  // The logo chosen earlier stays, and the one message names the file that failed.
  EXPECT_EQ(form->LogoFileName, file);

  // Empty, then close: no file and no logo.
  form->ClearLogo();
  EXPECT_TRUE(form->Label7->isVisibleTo(form));
  form->close();
  QApplication::processEvents();
  EXPECT_EQ(Store().ReadString(Logo, "LogoFileName"), "");
  EXPECT_EQ(Store().ReadBool(Logo, "GeenLogo"), true);
  // A fresh Settings object shows that the loader itself sets NoFirmLogo from the store.
  Settings settings;
  EXPECT_TRUE(LoadLogoSettings(Store(), settings).fileName.isEmpty());
  EXPECT_TRUE(settings.NoFirmLogo);
}

TEST_F(PrintSetupTest, WithTheStoreUnusableTheLogoWindowShowsDefaultsAndWritesNothing) {
  // Written by the test directly. With the flag off the window must not read this 9, so it shows
  // 0.000, and must not replace it with the 3 typed below.
  Store().WriteDouble(Logo, "TopLogo", 9.0);
  Store().RegistryUsable = false;
  FirmLogoWindow* form = OpenFirmLogoWindow(Services());
  EXPECT_EQ(form->MaskEdit1->text(), "0.000");
  form->MaskEdit1->setText("3");
  form->close();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(*Store().ReadDouble(Logo, "TopLogo"), 9.0);
  EXPECT_FALSE(Store().Contains(Logo, "LeftLogo"));
}

// Opens the same windows by their three ways in: menu commands of the main window, a button of the
// text window and actions in its menu.
TEST_F(PrintSetupTest, TheMenuRowsAndTheTextWindowOpenTheirWindows) {
  Job job;
  ProgramState state;
  MainWindowOptions options;
  options.store = &Store();
  options.isUserAdmin = [] { return false; };
  MainWindow main(job, state, ui_, options);
  InstallOutputTextWindow(main, job, state, ui_);
  InstallPrintSetupWindows(main, ui_, [] { return true; });
  main.RunWindowCommand("Printerinstellingen1");
  QPointer<PrintSetupWindow> first = printSetup();
  ASSERT_TRUE(first);
  main.RunWindowCommand("Printerinstellingen1");
  QApplication::processEvents();
  EXPECT_TRUE(printSetup());
  // Unlike the logo window, the set-up window does not replace an open one; printSetup() then
  // points to the newest.
  EXPECT_NE(printSetup(), first);
  EXPECT_TRUE(first);  // a second command, a second window
  main.RunWindowCommand("Bedrijfslogo1");
  EXPECT_TRUE(firmLogo());

  TEditForm* text = NewTextWindow(main, job, state, ui_);
  // Closes what the menu commands opened, so that the next checks can only succeed through the
  // text window.
  printSetup()->close();
  firmLogo()->close();
  QApplication::processEvents();
  text->Buttons.at("SpeedButton1")->click();
  EXPECT_TRUE(printSetup());
  text->Action("BitmapLogobovenelkepagina1")->trigger();
  EXPECT_TRUE(firmLogo());
  text->Action("Kopbovenuitvoeroppapier1")->trigger();
  ASSERT_TRUE(printHeaderDialog());
  // Opened from the print set-up the dialog has that window as its parent; here it has none, so
  // the fixture's destructor frees it.
  EXPECT_EQ(printHeaderDialog()->parentWidget(), nullptr);  // the application's
}

}  // namespace
}  // namespace quorv::print_setup_windows_test

namespace quorv::print_setup_windows_test {
namespace {

// With QUORV_GRAB_DIR set, the three windows are saved there in each
// language, at their own size, to be looked at.
TEST_F(PrintSetupTest, LookAtTheWindows) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  // Skipped in a normal run, since the result is pictures for a person to judge and there is
  // nothing to check automatically.
  if (dir.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (const auto& [language, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    // Replaces the fixture's language for one round and restores it at the end of the round. It
    // comes before the windows are opened, so that they are built with the texts of that language.
    ScopedLanguage scoped(language);
    const QString base = QString::fromLocal8Bit(dir) + "/";
    PrintHeaderDialog* header = OpenHeaderTextWindow(Services(), nullptr);
    header->show();
    QApplication::processEvents();
    header->grab().save(base + QString("printHeaderDialog_%1.png").arg(tag));
    header->close();
    PrintSetupWindow* setup = OpenPrintSetupWindow(Services());
    setup->show();
    // Texts differ in length between languages, so the window is fitted to its contents before the
    // picture is taken.
    setup->adjustSize();
    QApplication::processEvents();
    setup->grab().save(base + QString("printSetup_%1.png").arg(tag));
    setup->close();
    FirmLogoWindow* logo = OpenFirmLogoWindow(Services());
    logo->show();
    logo->adjustSize();
    QApplication::processEvents();
    logo->grab().save(base + QString("firmLogo_%1.png").arg(tag));
    logo->close();
    // Lets the closed windows finish going away before the next language opens its own.
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace quorv::print_setup_windows_test
