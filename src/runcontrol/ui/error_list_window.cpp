/*
 * Collects messages as numbered red lines in a read-only MDI child window. AddErrorMessage opens
 * that window when none is open, then appends to its text box. The window stores its geometry in
 * an INI file on closing and reads it back when next built. It frees itself once closed, so the
 * list learns of the closing through the onClosed callback and drops its pointer there.
 */
#include "runcontrol/ui/error_list_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QMdiArea>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"
#include "model/ui/window_placement.h"

namespace quorv {

namespace {

const QString PlaceKey = QStringLiteral("errorListWindow/geometry");

// Smallest outer size: the list keeps a usable area and the button and the
// picture stay right of and below it.
constexpr int MinimumWidth = 320;
constexpr int MinimumHeight = 180;

// Changes the widget's palette itself but only returns the bold font, which the caller must set.
// Both colour roles are set because a label draws with WindowText and a text editor with Text.
QFont RedBold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  p.setColor(QPalette::Text, Qt::red);
  w->setPalette(p);
  return f;
}

}  // namespace

ErrorListWindow::ErrorListWindow(QMdiArea* area, UserInterface& ui, const QString& placeFile)
    : QMdiSubWindow(nullptr), placeFile_(placeFile) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (AppSettings().SoundOnWarnings) ui.BeepFor(MessageKind::Information);

  auto* client = new QWidget;
  Label1 = new QLabel(T(941), client);
  Label1->setFont(RedBold(Label1));
  Label1->setGeometry(8, 8, 600, 16);

  Memo1 = new QPlainTextEdit(client);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(RedBold(Memo1));
  // Copied after RedBold has run, so the red text colour survives when this palette is set.
  QPalette yellow = Memo1->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 128));
  Memo1->setPalette(yellow);
  Memo1->move(8, 32);

  BitBtn1 = new QPushButton(T(364), client);
  // Narrow enough to end left of the picture, which stands 84 pixels right
  // of the button's left edge.
  BitBtn1->resize(75, 25);
  QObject::connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  Image5 = new QLabel(client);
  Image5->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  Image5->resize(16, 16);

  setWidget(client);
  setWindowTitle(T(940));
  setMinimumSize(MinimumWidth, MinimumHeight);
  if (area) area->addSubWindow(this);

  const QSettings place(placeFile_, QSettings::IniFormat);
  const QRect kept = place.value(PlaceKey).toRect();
  show();
  if (kept.isValid()) {
    setGeometry(kept);
    KeepSubWindowInArea(*this);
  } else {
    // The frame around the client area, as the window has it once shown.
    const QSize frame = size() - client->size();
    resize(QSize(901, 243) + frame);
  }
  FormResize();
}

// Works from the outer window size, frame included. At the minimum of 320 x 180 the list is 300 x
// 81 and ends at y = 113, above the button at y = 118; the button spans x = 200 to 275 and the
// picture starts at 284.
void ErrorListWindow::FormResize() {
  const int w = width(), h = height();
  Memo1->resize(w - 20, h - 99);
  BitBtn1->move(w - 120, h - 62);
  Image5->move(w - 36, h - 55);
}

void ErrorListWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  // Resize events can arrive before the constructor has created the child widgets.
  if (Memo1) FormResize();
}

void ErrorListWindow::closeEvent(QCloseEvent* event) {
  QSettings place(placeFile_, QSettings::IniFormat);
  place.setValue(PlaceKey, geometry());
  QMdiSubWindow::closeEvent(event);
  // A refused close leaves the window open, so the callback must stay in place.
  if (!event->isAccepted()) return;
  if (onClosed) {
    // Moved out and cleared first, so a repeated close event cannot call it twice.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    closed();
  }
}

ErrorList::ErrorList(QMdiArea* area, UserInterface& ui, QString placeFile)
    : area_(area),
      ui_(ui),
      placeFile_(placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile() : std::move(placeFile)) {}

ErrorList::~ErrorList() {
  // The window can outlive this list, and its callback holds a pointer to the list.
  if (errorListWindow) errorListWindow->onClosed = nullptr;
}

void ErrorList::AddErrorMessage(const std::string& text) {
  if (!errorListWindow) {
    if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Warning);
    errorListWindow = new ErrorListWindow(area_, ui_, placeFile_);
    errorListWindow->onClosed = [this] { errorListWindow = nullptr; };
    ErrorMessageCount = 0;
  }
  ++ErrorMessageCount;
  errorListWindow->Memo1->appendPlainText(QString::number(ErrorMessageCount) +
                                          QStringLiteral(": ") + QString::fromStdString(text));
}

}  // namespace quorv
