/*
 * Builds the about window and the two memo windows, for the capabilities and for the list of
 * modifications. The about window reaches the rest of the program through its AboutServices, each
 * tested before use, so a missing one only drops its action. Timer1 and Timer2 drive the
 * decorations while it is open. StartClose starts Timer3, whose CloseTick moves and masks the
 * frame until it finally closes the window. The memo windows share MemoWindow and register
 * themselves in global pointers, which their destructors clear.
 */
#include "shell/ui/about_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "grids/ui/window_frame.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "model/version_text.h"
#include "shell/help_commands.h"
#include "shell/modification_list.h"
#include "shell/system_facts.h"
#include "shell/version_check.h"

namespace quorv {

// QPointer turns null by itself when its window is destroyed, so a test for null tells whether a
// window exists.
QPointer<TQv2AboutBox> Qv2AboutBox;
QPointer<CapabilitiesWindow> capabilitiesWindow;
QPointer<TQV2Wijzigingen> QV2Wijzigingen;

namespace {

QString Version() {
  // The length is passed along, so the text needs no terminating zero.
  return QString::fromUtf8(VersionText.data(), static_cast<qsizetype>(VersionText.size()));
}

// Our own pictures: a portal frame with its supports and a load.
QPixmap FramePicture(const QColor& beam) {
  QPixmap picture(150, 110);
  picture.fill(QColor(250, 250, 240));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(beam, 5));
  p.drawLine(25, 95, 25, 30);
  p.drawLine(25, 30, 125, 30);
  p.drawLine(125, 30, 125, 95);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(160, 160, 160));
  // Each support is a triangle with its top at a column's foot, (25, 95) or (125, 95).
  for (int x : {25, 125}) p.drawPolygon(QPolygon({QPoint(x, 95), QPoint(x - 9, 105), QPoint(x + 9, 105)}));
  p.setPen(QPen(QColor(200, 0, 0), 2));
  // Six load arrows, at x = 35, 51, 67, 83, 99 and 115, end at y = 24, just above the beam at y =
  // 30.
  for (int x = 35; x <= 115; x += 16) {
    p.drawLine(x, 8, x, 24);
    p.drawLine(x - 4, 19, x, 24);
    p.drawLine(x + 4, 19, x, 24);
  }
  return picture;
}

QPixmap Banner(const QString& text, const QColor& colour) {
  QPixmap banner(150, 34);
  banner.fill(colour);
  QPainter p(&banner);
  QFont font = QApplication::font();
  font.setBold(true);
  // The largest size up to 12 points at which the text fits the banner.
  for (int size = 12; size > 6; --size) {
    font.setPointSize(size);
    // Four pixels stay free at either side. If no size fits, the last one tried, 7 points, stays
    // in use.
    if (QFontMetrics(font).horizontalAdvance(text) <= banner.width() - 8) break;
  }
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(banner.rect(), Qt::AlignCenter, text);
  return banner;
}

QPixmap Flag() {
  QPixmap flag(36, 24);
  QPainter p(&flag);
  p.fillRect(0, 0, 36, 8, QColor(174, 28, 40));
  p.fillRect(0, 8, 36, 8, Qt::white);
  p.fillRect(0, 16, 36, 8, QColor(33, 70, 139));
  p.setPen(Qt::gray);
  // A one pixel pen draws an outline one pixel wider and higher than the rectangle given, so 35 by
  // 23 just fills 36 by 24.
  p.drawRect(0, 0, 35, 23);
  return flag;
}

QPixmap Star() {
  QPixmap star(22, 22);
  star.fill(Qt::transparent);
  QPainter p(&star);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 0));
  QPolygonF points;
  // Ten corners, 36 degrees apart, alternate between radius 10 and 4. Subtracting a quarter turn
  // puts the first point at the top, (11, 1), since y runs downwards.
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 ? 4.0 : 10.0;
    const double a = M_PI / 5.0 * k - M_PI / 2.0;
    points << QPointF(11 + r * std::cos(a), 11 + r * std::sin(a));
  }
  p.drawPolygon(points);
  return star;
}

// The strip in which the program's icon circles.
class CirclingStrip : public QWidget {
 public:
  explicit CirclingStrip(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(28);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      // Steps of 3 degrees every 40 ms make a full round in 120 ticks, or 4.8 seconds. The timer
      // is a child of the strip and ends with it.
      angle_ = (angle_ + 3) % 360;
      update();
    });
    timer->start(40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Qt does not support exceptions that leave an event handler, so they stop here; the same
    // holds for the timer slots and the event filter below.
    try {
      QPainter p(this);
      p.fillRect(rect(), QColor(230, 235, 245));
      const double a = angle_ * M_PI / 180.0;
      // The centre follows an ellipse that keeps a 20 pixel icon inside the strip. At width 300
      // and angle 0, cx is 150 + 134 = 284, so the icon spans 274 to 294.
      const double cx = width() / 2.0 + (width() / 2.0 - 16) * std::cos(a);
      const double cy = height() / 2.0 + (height() / 2.0 - 11) * std::sin(a);
      const QIcon icon = QApplication::windowIcon();
      const QPixmap pixmap = icon.isNull() ? Star() : icon.pixmap(20, 20);
      p.drawPixmap(QPointF(cx - 10, cy - 10), pixmap);
    } catch (...) {
    }
  }

 private:
  int angle_ = 0;
};

// An empty region would lift the mask and show the whole window: nothing
// of it is shown then.
void SetRegion(QWidget& window, const QRegion& region) {
  window.setMask(region.isEmpty() ? QRegion(-2, -2, 1, 1) : region);
}

// The layout of both memo windows: the read-only memo with `lines` over a
// close button at the right; `Memo1` and `BitBtn1` of the window are set.
void MemoWindow(QWidget* window, int caption, const std::vector<std::string>& lines,
                QPlainTextEdit*& memo, QPushButton*& close) {
  // The window deletes itself on closing, so it must be created with new. The memo and the button
  // are its children and go with it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(T(caption));
  auto* layout = new QVBoxLayout(window);
  memo = new QPlainTextEdit(window);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (const std::string& line : lines) memo->appendPlainText(QString::fromStdString(line));
  layout->addWidget(memo, 1);
  close = new QPushButton(T(364), window);
  close->setObjectName(QStringLiteral("BitBtn1"));
  // Passing the window as context ends the connection when the window is destroyed.
  QObject::connect(close, &QPushButton::clicked, window, [window] { CloseWindowFrame(window); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

}  // namespace

// The phase outlives the window, so a newly opened about window goes on blinking where the
// previous one stopped.
bool& AboutBlinkPhase() {
  static bool phase = false;
  return phase;
}

// A size of 1920 by 1080 gives "(1920*1080)". RecordScreenSize stores and compares this text, so
// another format would count as a changed screen.
QString ScreenSizeText(QSize size) {
  return QStringLiteral("(%1*%2)").arg(size.width()).arg(size.height());
}

// ---- The about window -----------------------------------------------------------------

TQv2AboutBox::TQv2AboutBox(AboutServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("Qv2AboutBox"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Step 1: the close animation starts afresh.
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  // Only the interval is set here; StartClose starts the timer. The 50 ticks of CloseTick then
  // last about 2.5 seconds.
  Timer3->setInterval(50);
  connect(Timer3, &QTimer::timeout, this, &TQv2AboutBox::CloseTick);
  shrinkPhase_ = false;
  ticks_ = 0;

  // Step 2: the pictures of the language and the texts.
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  setWindowTitle(T(388));
  setToolTip(T(389));
  auto* grid = new QGridLayout(this);
  auto* pictures = new QWidget(this);
  auto* stack = new QGridLayout(pictures);
  stack->setContentsMargins(0, 0, 0, 0);
  Image1 = new QLabel(pictures);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(FramePicture(QColor(0, 90, 160)));
  Image1->setToolTip(T(394));
  Image3 = new QLabel(pictures);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setPixmap(FramePicture(QColor(0, 120, 60)));
  Image4 = new QLabel(pictures);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->setPixmap(Star());
  Image4->setVisible(false);
  // Both frame pictures share one cell, as do the two banners below them, and the language decides
  // which one is visible. The star lies over the corner of the picture and is switched by Blink.
  stack->addWidget(Image1, 0, 0);
  stack->addWidget(Image3, 0, 0);
  stack->addWidget(Image4, 0, 0, Qt::AlignTop | Qt::AlignRight);
  ProgramIcon = new QLabel(pictures);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setPixmap(Banner(QStringLiteral("Raamwerken 2D/3D"), QColor(0, 90, 160)));
  ProgramIcon->setToolTip(T(402));
  ProgramIconEngels = new QLabel(pictures);
  ProgramIconEngels->setObjectName(QStringLiteral("ProgramIconEngels"));
  ProgramIconEngels->setPixmap(Banner(QStringLiteral("Frames 2D/3D"), QColor(0, 120, 60)));
  ProgramIconEngels->setToolTip(T(402));
  stack->addWidget(ProgramIcon, 1, 0);
  stack->addWidget(ProgramIconEngels, 1, 0);
  Image1->setVisible(dutch);
  ProgramIcon->setVisible(dutch);
  Image3->setVisible(!dutch);
  ProgramIconEngels->setVisible(!dutch);
  pictures->setToolTip(T(390));
  grid->addWidget(pictures, 0, 0, 4, 1, Qt::AlignTop);

  Label3D2 = new QLabel(this);
  Label3D2->setObjectName(QStringLiteral("Label3D2"));
  QFont big = font();
  big.setPointSize(16);
  big.setBold(true);
  Label3D2->setFont(big);
  Label3D2->setStyleSheet(QStringLiteral("color: navy;"));
  Label3D2->setText(T(387) + Version());
  grid->addWidget(Label3D2, 0, 1, 1, 2);
  // Pointers of 4 bytes mean a 32-bit build, so the text follows the build and not the operating
  // system.
  Label4 = new QLabel(sizeof(void*) == 4 ? T(396) : T(9906), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  grid->addWidget(Label4, 1, 1, 1, 2);
  Label3 = new QLabel(T(395), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3D1 = new QLabel(T(9905), this);
  Label3D1->setObjectName(QStringLiteral("Label3D1"));
  QFont bold = font();
  bold.setBold(true);
  Label3D1->setFont(bold);
  grid->addWidget(Label3, 2, 1);
  grid->addWidget(Label3D1, 2, 2);
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(Flag());
  Image2->setToolTip(T(403));
  grid->addWidget(Image2, 3, 2, Qt::AlignLeft);

  auto* buttons = new QHBoxLayout;
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(T(399));
  SpeedButton1->setToolTip(T(400));
  SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  BitBtn1 = new QPushButton(T(363), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setToolTip(T(391));
  BitBtn2 = new QPushButton(T(393), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setToolTip(T(392));
  // A button has no signal for the mouse entering or leaving, so eventFilter handles the change of
  // colour.
  BitBtn2->installEventFilter(this);
  OKButton = new QPushButton(T(364), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setToolTip(T(397));
  buttons->addWidget(SpeedButton1);
  buttons->addStretch(1);
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(OKButton);
  grid->addLayout(buttons, 4, 0, 1, 3);
  CirclingImage1 = new CirclingStrip(this);
  CirclingImage1->setObjectName(QStringLiteral("CirclingImage1"));
  CirclingImage1->setToolTip(T(401));
  grid->addWidget(CirclingImage1, 5, 0, 1, 3);
  grid->setColumnStretch(2, 1);

  connect(OKButton, &QPushButton::clicked, this, &TQv2AboutBox::StartClose);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    if (services_.showHelp) services_.showHelp();
  });
  connect(BitBtn2, &QPushButton::clicked, this, &TQv2AboutBox::OpenCapabilities);
  // The example is started first, while this window still exists. The window then closes at once,
  // without the animation of StartClose.
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    if (services_.runExample) services_.runExample();
    CloseWindowFrame(this);
  });
  // Step 5: the hand cursor where a click does something.
  Label3D2->setCursor(Qt::PointingHandCursor);
  Image2->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter acts on the mouse release for these two labels.
  Label3D2->installEventFilter(this);
  Image2->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &TQv2AboutBox::ExampleTick);
  Timer1->start(250);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  connect(Timer2, &QTimer::timeout, this, &TQv2AboutBox::Blink);
  Timer2->start(1500);
  // Sets the first colour and side at once, so the button is not plain during the first 250 ms. It
  // needs SpeedButton1 to exist.
  ExampleTick();
  // Must follow the filling of the layout, because sizeHint depends on its contents. The window is
  // at least 520 pixels wide.
  setFixedSize(sizeHint().expandedTo(QSize(520, 0)));

  // Step 3: a screen too small for the windows.
  const QSize screen = services_.screenSize ? services_.screenSize() : QSize();
  // Without a screenSize service the size is a default QSize, which is invalid, so no message
  // appears.
  if (screen.isValid() && screen.width() <= 640 && services_.ui)
    services_.ui->Show(MessageKind::Error, 404, Text(404));
  // Step 4: a changed screen size forgets the kept window placements.
  RecordScreenSize();
}

TQv2AboutBox::~TQv2AboutBox() {
  // Clears the pointer only if it still names this window, so that a newer about window stays
  // registered.
  if (Qv2AboutBox == this) Qv2AboutBox = nullptr;
}

void TQv2AboutBox::RecordScreenSize() {
  // Does nothing unless both a usable store and the screen size are at hand. This runs from the
  // constructor, so a failure in the store is swallowed below and the window still opens.
  if (!services_.store || !services_.store->RegistryUsable || !services_.screenSize) return;
  try {
    std::string group(MainSettingsKey);
    group += "/Schermformaat";
    const std::string stored = services_.store->ReadString(group, "Schermformaat").value_or("");
    const std::string current = ScreenSizeText(services_.screenSize()).toStdString();
    // On a first run nothing is stored and the file is kept. The old size has to be read before
    // WriteString replaces it, or a change could not be seen.
    if (!stored.empty() && stored != current && services_.configFolder)
      QFile::remove(QDir(services_.configFolder()).filePath(QStringLiteral("SettingsQuorvel.ini")));
    services_.store->WriteString(group, "Schermformaat", current);
  } catch (...) {
  }
}

// Inside an MDI area the window sits in a QMdiSubWindow that carries the title bar. Moving or
// masking only the inner widget would leave that bar in place.
QWidget* TQv2AboutBox::Frame() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) return frame;
  return this;
}

void TQv2AboutBox::Activated() {
  Label3D2->setText(T(387) + Version());
}

void TQv2AboutBox::ExampleTick() {
  try {
    // Each tick swaps the icon's side and the colour together: blue with the icon at the right,
    // red with it at the left.
    glyphRight_ = !glyphRight_;
    SpeedButton1->setLayoutDirection(glyphRight_ ? Qt::RightToLeft : Qt::LeftToRight);
    SpeedButton1->setStyleSheet(glyphRight_ ? QStringLiteral("color: blue;")
                                            : QStringLiteral("color: red;"));
  } catch (...) {
  }
}

void TQv2AboutBox::Blink() {
  try {
    bool& phase = AboutBlinkPhase();
    const bool before = phase;
    phase = !phase;
    // The star follows the new phase: starting from false, the first tick shows it and the second
    // hides it.
    Image4->setVisible(!before);
  } catch (...) {
  }
}

void TQv2AboutBox::StartClose() {
  // A second click during the animation restarts the current figure but leaves ticks_ alone, so it
  // does not add another 50 ticks.
  step_ = 1;
  Timer3->start();
}

// Alternates two masks while the frame slides 5 pixels down and right per tick. First a gap opens
// from the middle, then a rounded rectangle shrinks inwards. With a frame 520 wide, step_ is 11
// after one tick and 261 after 26, past w / 2 = 260, so the second figure fills the remaining 24
// ticks.
void TQv2AboutBox::CloseTick() {
  // Closing may leave the object alive for a while, and a late tick must not move or close it
  // again.
  if (closing_) return;
  try {
    QWidget* frame = Frame();
    frame->move(frame->pos() + QPoint(5, 5));
    ++ticks_;
    const int w = frame->width();
    const int h = frame->height();
    if (shrinkPhase_) {
      step_ += 10;
      QPainterPath path;
      // The max stops the size from going negative once twice step_ exceeds the width or height.
      // The region is then empty, which SetRegion turns into showing nothing.
      path.addRoundedRect(QRectF(step_, step_, std::max(0, w - 2 * step_), std::max(0, h - 2 * step_)),
                          10, 10);
      SetRegion(*frame, QRegion(path.toFillPolygon().toPolygon()));
      if (step_ >= w) {
        shrinkPhase_ = false;
        step_ = 1;
      }
    }
    // Not an else: when the shrinking figure ends in this tick, the gap starts in the same tick,
    // so no tick passes without a new mask.
    if (!shrinkPhase_) {
      step_ += 10;
      QRegion left(0, 0, std::max(0, w / 2 - step_), h);
      QRegion right(w / 2 + step_, 0, std::max(0, w - (w / 2 + step_)), h);
      SetRegion(*frame, left.united(right));
      if (step_ >= w / 2) {
        shrinkPhase_ = true;
        step_ = 1;
      }
    }
    frame->update();
  } catch (...) {
  }
  // Stands outside the try block, so an exception while masking does not skip the test that ends
  // the animation.
  if (ticks_ >= 50) {
    closing_ = true;
    Timer3->stop();
    CloseWindowFrame(this);
  }
}

void TQv2AboutBox::FlagClicked() {
  const QUrl url = services_.store ? WebAddressSetting(ReadAddressSetting(*services_.store, "FlagPage"))
                                    : QUrl();
  // The address is opened only if it is valid and a service exists; otherwise opened is false and
  // the error box follows.
  const bool opened = url.isValid() && services_.openUrl && services_.openUrl(url);
  if (opened || !services_.errorBox) return;
  // Names the address that could not be opened, or text 9904 when the setting gave no valid one.
  const std::string named = url.isValid() ? url.toString().toStdString() : Text(9904);
  services_.errorBox(QString::fromStdString(Text(405) + named));
}

void TQv2AboutBox::OpenCapabilities() {
  // Keeps to one capabilities window: the old one is closed before the new one registers itself in
  // the global pointer.
  if (capabilitiesWindow) CloseWindowFrame(capabilitiesWindow);
  auto* capabilities = new CapabilitiesWindow;
  // Owned by this window: it goes when this window goes.
  QPointer<CapabilitiesWindow> owned(capabilities);
  // The window is created without a parent, so this connection ties its life to the about window.
  // The QPointer guards against one that is already gone, and the context object drops the
  // connection when the child goes first.
  connect(this, &QObject::destroyed, capabilities, [owned] {
    if (owned) CloseWindowFrame(owned);
  });
  // Placed before show, so that it appears in its final position.
  if (services_.placeChild) services_.placeChild(capabilities);
  capabilities->show();
}

bool TQv2AboutBox::eventFilter(QObject* watched, QEvent* event) {
  try {
    if (event->type() == QEvent::MouseButtonRelease) {
      if (watched == Label3D2 && services_.manualVersionCheck) services_.manualVersionCheck();
      if (watched == Image2) FlagClicked();
    }
    if (watched == BitBtn2 && event->type() == QEvent::Enter)
      BitBtn2->setStyleSheet(QStringLiteral("color: blue;"));
    if (watched == BitBtn2 && event->type() == QEvent::Leave) BitBtn2->setStyleSheet(QString());
  } catch (...) {
  }
  // The events are only observed and go on to the base class, so the labels and the button still
  // react normally.
  return QWidget::eventFilter(watched, event);
}

void TQv2AboutBox::closeEvent(QCloseEvent* event) {
  if (services_.resetHelpBlink) services_.resetHelpBlink();
  // Cleared here already, because deletion follows only after the close and until then the pointer
  // would name a window that is going away.
  Qv2AboutBox = nullptr;
  QWidget::closeEvent(event);
}

// ---- Capabilities ---------------------------------------------------------------------

CapabilitiesWindow::CapabilitiesWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("capabilitiesWindow"));
  capabilitiesWindow = this;
  // Must come before the lines below, since it creates Memo1 and BitBtn1.
  MemoWindow(this, 1231, CapabilityLines(), Memo1, BitBtn1);
  QFont courier(QStringLiteral("Courier New"), 10);
  // Where Courier New is missing, the hint asks for another fixed-width font, which keeps the
  // table's columns aligned.
  courier.setStyleHint(QFont::Monospace);
  courier.setFixedPitch(true);
  Memo1->setFont(courier);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: aqua; }"));
  Memo1->moveCursor(QTextCursor::Start);
  // 96 characters is the length of CapabilitySeparator, the table's full width. It is measured
  // after setFont so that it fits the font in use; 40 pixels are added and the total stops at
  // 1000.
  const int width = Memo1->fontMetrics().horizontalAdvance(QString(96, QLatin1Char('M')));
  resize(std::min(width + 40, 1000), 460);
}

CapabilitiesWindow::~CapabilitiesWindow() {
  // Deletion on close comes later through the event loop, by when OpenCapabilities may have
  // registered a new window; that pointer must stay.
  if (capabilitiesWindow == this) capabilitiesWindow = nullptr;
}

// ---- The list of modifications ----------------------------------------------------------

TQV2Wijzigingen::TQV2Wijzigingen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("QV2Wijzigingen"));
  QV2Wijzigingen = this;
  MemoWindow(this, 386, ModificationLines(CurrentLanguage().LanguageNo), Memo1, BitBtn1);
  // Replaces the NoWrap set by MemoWindow, because these lines are running text and not a table.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  resize(560, 300);
  // The newest version in view.
  Memo1->moveCursor(QTextCursor::End);
  // Wrapping and size are set earlier because they determine how far the memo can scroll.
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

TQV2Wijzigingen::~TQV2Wijzigingen() {
  if (QV2Wijzigingen == this) QV2Wijzigingen = nullptr;
}

}  // namespace quorv
