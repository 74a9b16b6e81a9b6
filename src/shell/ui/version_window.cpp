/*
 * Shows the outcome of a version check: either a short notice or the new version with its change
 * list and a download button. The constructor picks the form from the check's state and turns the
 * change lines into HTML. Clicked links and the download go out through the callbacks in
 * services_, of which only ui is required. The open window is reachable through newVersion, which
 * is cleared as it closes.
 */
#include "shell/ui/version_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "model/version_text.h"
#include "reports/text_links.h"
#include "shell/help_commands.h"

namespace quorv {

QPointer<NewVersionWindow> newVersion;

namespace {

// Our own picture: a globe with a downward arrow.
QPixmap DownloadPicture() {
  QPixmap picture(64, 64);
  // A new pixmap has undefined contents, so it is cleared before drawing. The arrow comes last and
  // lies over the globe.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 70, 140), 2));
  p.setBrush(QColor(120, 180, 230));
  p.drawEllipse(QRectF(6, 6, 52, 52));
  p.drawLine(QPointF(6, 32), QPointF(58, 32));
  p.drawEllipse(QRectF(20, 6, 24, 52));
  p.setPen(QPen(QColor(0, 120, 0), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 18), QPointF(32, 48));
  p.drawLine(QPointF(22, 38), QPointF(32, 48));
  p.drawLine(QPointF(42, 38), QPointF(32, 48));
  return picture;
}

}  // namespace

// Turns the change lines into one HTML block, starting at index 1, so the first line isn't shown;
// an empty or one-line list gives an empty block. Ordinary text is escaped, so markup in a line
// appears as plain characters, and pre-wrap keeps its runs of spaces.
QString ChangeLinesHtml(const std::vector<std::string>& changeLines) {
  QString html = QStringLiteral("<div style=\"white-space: pre-wrap;\">");
  for (std::size_t k = 1; k < changeLines.size(); ++k) {
    const QString line = QString::fromStdString(changeLines[k]);
    // The first character not yet written. With a link at 4 of length 20, characters 0 to 3 go out
    // as text, 4 to 23 as an anchor, and the rest follows from 24.
    int at = 0;
    for (const TextLink& link : FindLinks(line)) {
      const QUrl url(link.address, QUrl::StrictMode);
      // at doesn't move here, so the skipped link comes out later as ordinary text.
      if (!IsWebAddress(url)) continue;
      html += line.mid(at, link.start - at).toHtmlEscaped();
      html += QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
              QStringLiteral("\">") + line.mid(link.start, link.length).toHtmlEscaped() +
              QStringLiteral("</a>");
      at = link.start + link.length;
    }
    html += line.mid(at).toHtmlEscaped();
    html += QStringLiteral("<br>");
  }
  return html + QStringLiteral("</div>");
}

NewVersionWindow::NewVersionWindow(const VersionCheckState& state,
                                   const std::vector<std::string>& changeLines, Services services,
                                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), services_(std::move(services)) {
  setObjectName(QStringLiteral("newVersion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(3851));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  LabelEffect1 = new QLabel(this);
  LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  LabelEffect1->setWordWrap(true);
  QFont bold = LabelEffect1->font();
  bold.setBold(true);
  LabelEffect1->setFont(bold);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(DownloadPicture());
  top->addWidget(LabelEffect1, 1);
  top->addWidget(Image1);
  layout->addLayout(top);
  Panel2 = new QLabel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  layout->addWidget(Panel2);
  RichEdit1 = new QTextBrowser(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  // The browser must not follow links itself: clicks come only as anchorClicked, and LinkClicked
  // decides.
  RichEdit1->setOpenLinks(false);
  RichEdit1->setOpenExternalLinks(false);
  RichEdit1->setReadOnly(true);
  RichEdit1->setStyleSheet(QStringLiteral("QTextBrowser { background: aqua; }"));
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(RichEdit1, &QTextBrowser::anchorClicked, this, &NewVersionWindow::LinkClicked);
  layout->addWidget(RichEdit1, 1);
  auto* buttons = new QHBoxLayout;
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  BitBtn1 = new QPushButton(T(364), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  buttons->addWidget(BitBtn2);
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  layout->addLayout(buttons);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    newVersion = nullptr;
    close();
  });
  connect(BitBtn2, &QPushButton::clicked, this, &NewVersionWindow::Download);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] {
    try {
      glyphRight_ = !glyphRight_;
      // Reversing the layout direction moves the icon to the other side of the text, so the arrow
      // jumps back and forth every half second.
      BitBtn2->setLayoutDirection(glyphRight_ ? Qt::RightToLeft : Qt::LeftToRight);
    } catch (...) {
    }
  });

  if (state.NewerVersionAvailable) {
    LabelEffect1->setText(T(3853) + QString::fromUtf8(VersionText.data(), VersionText.size()) +
                          QStringLiteral(". ") + T(3854) +
                          QString::fromStdString(FormatLatestVersion(state.LatestVersion)) +
                          QStringLiteral("."));
    Panel2->setText(T(3855));
    BitBtn2->setText(T(3856));
    RichEdit1->clear();
    RichEdit1->setHtml(ChangeLinesHtml(changeLines));
    resize(560, 420);
    Timer1->start();
  } else {
    LabelEffect1->setText(T(3852));
    RichEdit1->hide();
    BitBtn2->hide();
    Panel2->hide();
    Image1->hide();
    // The button's height and the bottom margin together make 68 pixels: a button 28 high leaves a
    // margin of 40.
    layout->setContentsMargins(12, 12, 12, 68 - BitBtn1->sizeHint().height());
    setFixedSize(460, 145);
  }
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centres the window on the free area, which is why it comes after both branches have set the
    // size.
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

NewVersionWindow::~NewVersionWindow() {
  if (newVersion == this) newVersion = nullptr;
}

// Tests run from left to right, so openUrl is called only for a web address and only if it is set.
// A refusal, a missing callback, a false result and an exception all end in the same warning.
void NewVersionWindow::LinkClicked(const QUrl& url) {
  bool opened = false;
  try {
    // Only web addresses ever reach the desktop: a downloaded line must not
    // be able to start a program or open a local file.
    opened = IsWebAddress(url) && services_.openUrl && services_.openUrl(url);
  } catch (...) {
    opened = false;
  }
  if (opened) return;
  if (AppSettings().SoundOnWarnings) services_.ui->Beep();
  services_.ui->Show(MessageKind::Warning, 4466, Text(4466));
}

// Cancelling reports false and leaves the window open. After OK the window closes first and then
// reports true; services_ is still usable there because deletion on close waits for the event
// loop.
void NewVersionWindow::Download() {
  const Answer answer = services_.ui->Ask(MessageKind::Information, 3857, Text(3857), Buttons::OkCancel);
  if (answer != Answer::Ok) {
    if (services_.download) services_.download(false);
    return;
  }
  newVersion = nullptr;
  close();
  if (services_.download) services_.download(true);
}

}  // namespace quorv
