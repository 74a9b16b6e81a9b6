// The three small windows of the print settings: the header text of printed
// pages with its font (PrintHeaderDialog), the print set-up with the graphics
// direction, the text margins and border lines (PrintSetupWindow), and the firm logo
// with its place and size on the page (FirmLogoWindow). Each has one instance at a
// time; its instance pointer is null while it is closed.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPageSetupDialog;
class QPushButton;
class QRadioButton;

namespace quorv {

class RichPrinter;
class SettingsStore;
class UserInterface;
class WindowHost;
struct Settings;

struct ChosenFont {
  QFont font;
  QColor colour;
};

// What the three windows need of the program round them. Null members take
// the program's own (settings, store, dialogs).
struct PrintSetupServices {
  UserInterface* ui = nullptr;  // required
  Settings* settings = nullptr;
  SettingsStore* store = nullptr;
  // The job kind: the default title of the header.
  std::function<bool()> isFrame2D;
  // The font dialog, started on the font and colour given; nullopt when cancelled.
  std::function<std::optional<ChosenFont>(QWidget*, const ChosenFont&)> chooseFont;
  // Runs the page set-up dialog (tests answer it).
  std::function<int(QPageSetupDialog&)> execPageSetup;
  // The open dialog of the logo: a file name, empty when cancelled.
  std::function<QString(QWidget*, const QString& title, const QString& filter)> chooseBitmap;
  // Puts a new child window into the main window's document area (none: the
  // window stands on its own).
  std::function<void(QWidget*)> placeChild;
};

class PrintHeaderDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintHeaderDialog(PrintSetupServices services, QWidget* owner = nullptr);
  ~PrintHeaderDialog() override;

  void AcceptHeaderText();  // OK: stores and closes
  void CancelAndClose();    // Cancel
  void ChooseHeaderFont();  // the font dialog

  const QFont& TitleFont() const { return titleFont_; }
  const QColor& TitleColour() const { return titleColour_; }
  RichPrinter& RichPrinter1() { return *richPrinter_; }

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void ShowTitleFont(const QFont& font);

  PrintSetupServices services_;
  Settings& settings_;
  SettingsStore& store_;
  std::unique_ptr<RichPrinter> richPrinter_;
  QFont titleFont_;
  QColor titleColour_;
};

class FirmLogoWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FirmLogoWindow(PrintSetupServices services, QWidget* parent = nullptr);
  ~FirmLogoWindow() override;

  void ChooseLogoFile();  // Load BITMAP
  void ClearLogo();       // Empty BITMAP
  // Loads the picture; false after the message when the file is no bitmap
  // this program reads (nothing then changes).
  bool LoadLogoFile(const QString& fileName);

  double LogoTop = 0.0;
  double LogoLeft = 0.0;
  double LogoWidth = 25.0;
  double LogoHeight = 20.0;
  QString LogoFileName;
  const QImage& Picture() const { return picture_; }

  QLabel* Label7 = nullptr;  // "no BITMAP"
  QLabel* Image1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* MaskEdit3 = nullptr;
  QLineEdit* MaskEdit4 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void ShowPicture();
  void StoreOnClose();

  PrintSetupServices services_;
  Settings& settings_;
  SettingsStore& store_;
  QImage picture_;
  bool stored_ = false;
};

class PrintSetupWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PrintSetupWindow(PrintSetupServices services, QWidget* parent = nullptr);
  ~PrintSetupWindow() override;

  void FormActivate();
  void SetPaperMargins();    // paper margins
  void ToggleTextBorders();  // text borders
  void OpenLogoWindow();     // the logo window
  void OpenHeaderWindow();   // the header window
  void AcceptPrintSetup();   // OK

  RichPrinter& RichPrinter1() { return *richPrinter_; }
  // The windows this one opened, while they are open.
  PrintHeaderDialog* HeaderWindow() const { return header_; }
  FirmLogoWindow* LogoWindow() const { return logo_; }

  QRadioButton* RadioButton1 = nullptr;  // portrait
  QRadioButton* RadioButton2 = nullptr;  // landscape
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn7 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FormCreate();
  void ShowBorderButton();

  PrintSetupServices services_;
  Settings& settings_;
  SettingsStore& store_;
  std::unique_ptr<RichPrinter> richPrinter_;
  QPointer<PrintHeaderDialog> header_;
  QPointer<FirmLogoWindow> logo_;
};

QPointer<PrintHeaderDialog>& printHeaderDialog();
QPointer<PrintSetupWindow>& printSetup();
QPointer<FirmLogoWindow>& firmLogo();

// Closes the open instance and creates a new one; `owner` owns it (null:
// the application).
PrintHeaderDialog* OpenHeaderTextWindow(PrintSetupServices services, QWidget* owner);
// Creates a new window; the open one is closed first when asked (the main
// menu's rows leave it: a second command gives a second window).
PrintSetupWindow* OpenPrintSetupWindow(PrintSetupServices services, bool closeOpen = true);
FirmLogoWindow* OpenFirmLogoWindow(PrintSetupServices services, bool closeOpen = true);

// The main window's rows "Printer settings" (PrintSetupWindow) and "Firm logo"
// (FirmLogoWindow).
void InstallPrintSetupWindows(WindowHost& host, UserInterface& ui,
                              std::function<bool()> isFrame2D);

}  // namespace quorv
