// The small tool windows of the shell: system information, the screen
// capture of the main window and the magnifier.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;
class QTimer;
class QTreeWidget;

namespace quorv {

class UserInterface;

// ---- System information ----------------------------------------------------------------

using InfoRow = std::pair<QString, QString>;
// The tabs' fixed texts, in order.
const std::vector<QString>& SystemInfoTabs();
// The rows of tab `tab` (0-based) with this system's values.
std::vector<InfoRow> SystemInfoRows(int tab);

class TSysInfoForm : public QWidget {
 public:
  explicit TSysInfoForm(QWidget* parent = nullptr);
  ~TSysInfoForm() override;
  QTabBar* InfoTabControl = nullptr;
  QTreeWidget* InfoListView = nullptr;
  void TabChanged(int tab);
};
extern QPointer<TSysInfoForm> SysInfoForm;

// ---- Screen capture ----------------------------------------------------------------------

class TScreenCapture : public QWidget {
 public:
  TScreenCapture(UserInterface& ui, std::function<void(const QImage&)> toClipboard,
                 QWidget* parent = nullptr);
  ~TScreenCapture() override;
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  QWidget* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // close
  QPushButton* BitBtn2 = nullptr;  // to clipboard
  QPushButton* BitBtn3 = nullptr;  // view clipboard: no viewer here, hidden

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  UserInterface& ui_;
  std::function<void(const QImage&)> toClipboard_;
  QImage picture_;
};
extern QPointer<TScreenCapture> ScreenCapture;

// ---- Magnifier ------------------------------------------------------------------------------

// The desktop rectangle the lens shows: the cursor widened by W/(4p) and
// H/(4p) (rounded half to even), then shifted back onto the screen.
QRect MagnifierSource(QPoint cursor, QSize lens, int zoom, QSize screen);
// The crosshair's centre in the lens: 2p times the cursor's offset in the source.
QPoint CrosshairCentre(QPoint cursor, const QRect& source, int zoom);

class TVergrootglas : public QWidget {
 public:
  struct Services {
    UserInterface* ui = nullptr;
    std::function<QPixmap(const QRect& area)> grabScreen;
    std::function<QSize()> desktopSize;
    std::function<QPoint()> cursor;           // default: QCursor::pos()
    std::function<bool()> applicationMinimized;
    std::function<void()> closed;             // the tool button goes up
  };
  explicit TVergrootglas(Services services, QWidget* parent = nullptr);
  ~TVergrootglas() override;

  QLabel* Image1 = nullptr;   // the lens
  QWidget* Panel1 = nullptr;  // the settings
  QGroupBox* GroupBox1 = nullptr;
  QSlider* Slider = nullptr;
  QCheckBox* cbSrediste = nullptr;
  QTimer* Timer1 = nullptr;
  void Tick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Services services_;
  QPoint dragOffset_;
};
extern QPointer<TVergrootglas> Vergrootglas;

}  // namespace quorv
