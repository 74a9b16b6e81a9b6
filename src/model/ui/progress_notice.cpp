/*
 * Shows a small window with the current step and carries its position from one run to the next
 * through an INI file. The constructor restores the geometry and closeEvent saves it, so the owner
 * has to end the notice with close() for the place to be kept.
 */
#include "model/ui/progress_notice.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QSettings>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings_store.h"
#include "model/ui/shadow_label.h"

namespace quorv {

namespace {

// Read by the constructor and written by closeEvent; both must use the same key.
const QString PlaceKey = QStringLiteral("progressNotice/geometry");

}  // namespace

QString ProgressNotice::DefaultPlaceFile() {
  return QFileInfo(DefaultSettingsFilePath()).absolutePath() +
         QStringLiteral("/SettingsQuorvel.ini");
}

// The flags name no close button: ending the notice is left to its owner.
ProgressNotice::ProgressNotice(QWidget* parent, QString placeFile)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint),
      placeFile_(placeFile.isEmpty() ? DefaultPlaceFile() : std::move(placeFile)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(639, 125);
  setWindowTitle(T(1280));

  auto* bevel1 = new QFrame(this);
  bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel1->setGeometry(8, 8, 623, 109);

  Label2 = new QLabel(T(1281), this);
  Label2->setGeometry(16, 14, 607, 20);

  Label1 = new QLabel(T(1282), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  QPalette yellow = Label1->palette();
  yellow.setColor(QPalette::Window, Qt::yellow);
  Label1->setPalette(yellow);
  Label1->setGeometry(16, 40, 607, 28);

  LabelEffect1 = NewShadowLabel(T(4836), this);
  LabelEffect1->setAlignment(Qt::AlignCenter);
  LabelEffect1->setGeometry(16, 76, 607, 30);
  LabelEffect1->hide();

  const QSettings place(placeFile_, QSettings::IniFormat);
  // On a first run the value is missing and the byte array empty; restoreGeometry then changes
  // nothing and the window system chooses the place.
  restoreGeometry(place.value(PlaceKey).toByteArray());
}

void ProgressNotice::SetStep(const QString& step) {
  Label1->setText(step);
  repaint();
}

void ProgressNotice::ShowEarthquakeLine() {
  LabelEffect1->show();
  repaint();
}

void ProgressNotice::closeEvent(QCloseEvent* event) {
  QSettings place(placeFile_, QSettings::IniFormat);
  // The local QSettings writes its changes to the file when it is destroyed at the end of this
  // method.
  place.setValue(PlaceKey, saveGeometry());
  event->accept();
}

}  // namespace quorv
