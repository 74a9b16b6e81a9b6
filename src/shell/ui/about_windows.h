// The about window (also the start window), the capabilities window and the
// list of modifications: read-only child windows of the main window.
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace quorv {

class MainWindow;
class SettingsStore;
class UserInterface;

// What the about window asks of the program round it.
struct AboutServices {
  UserInterface* ui = nullptr;
  SettingsStore* store = nullptr;
  // The primary screen's size (tests give another).
  std::function<QSize()> screenSize;
  // The folder of the kept window placements ("SettingsQuorvel.ini").
  std::function<QString()> configFolder;
  std::function<void()> runExample;          // the example command
  std::function<void()> manualVersionCheck;  // a click on the version label
  std::function<bool(const QUrl&)> openUrl;  // the flag's page
  // An error box under the caption "Error" (317).
  std::function<void(const QString& text)> errorBox;
  std::function<void()> showHelp;            // topic 1000
  std::function<void()> resetHelpBlink;      // the help button blinks again
  std::function<void(QWidget*)> placeChild;  // into the document area
};

class CapabilitiesWindow;

class TQv2AboutBox : public QWidget {
 public:
  explicit TQv2AboutBox(AboutServices services, QWidget* parent = nullptr);
  ~TQv2AboutBox() override;

  QLabel* Image1 = nullptr;             // Dutch picture
  QLabel* ProgramIcon = nullptr;        // Dutch banner
  QLabel* Image3 = nullptr;             // picture of the other languages
  QLabel* ProgramIconEngels = nullptr;  // banner of the other languages
  QLabel* Image4 = nullptr;             // the blinking overlay
  QLabel* Label3D2 = nullptr;           // version
  QLabel* Label4 = nullptr;             // 32 or 64 bits
  QLabel* Label3 = nullptr;             // "Author:"
  QLabel* Label3D1 = nullptr;           // the makers
  QLabel* Image2 = nullptr;             // flag
  QPushButton* OKButton = nullptr;
  QPushButton* BitBtn1 = nullptr;  // help
  QPushButton* BitBtn2 = nullptr;  // capabilities
  QToolButton* SpeedButton1 = nullptr;  // example
  QWidget* CirclingImage1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;

  // The version label, as at every activation.
  void Activated();
  // One tick of the close animation (Timer3).
  void CloseTick();
  int CloseTicks() const { return ticks_; }
  void StartClose();
  void FlagClicked();
  void OpenCapabilities();
  // The window that moves and is masked: the document-area frame, or this.
  QWidget* Frame();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Blink();
  void ExampleTick();
  void RecordScreenSize();

  AboutServices services_;
  int step_ = 1;
  bool shrinkPhase_ = false;
  int ticks_ = 0;
  bool glyphRight_ = false;
  bool closing_ = false;
};

class CapabilitiesWindow : public QWidget {
 public:
  explicit CapabilitiesWindow(QWidget* parent = nullptr);
  ~CapabilitiesWindow() override;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

class TQV2Wijzigingen : public QWidget {
 public:
  explicit TQV2Wijzigingen(QWidget* parent = nullptr);
  ~TQV2Wijzigingen() override;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

extern QPointer<TQv2AboutBox> Qv2AboutBox;
extern QPointer<CapabilitiesWindow> capabilitiesWindow;
extern QPointer<TQV2Wijzigingen> QV2Wijzigingen;

// The blink phase of the about window's overlay: one for the run.
bool& AboutBlinkPhase();

// "(W*H)" of a screen size.
QString ScreenSizeText(QSize size);

}  // namespace quorv
