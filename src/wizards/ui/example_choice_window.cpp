/*
 * Asks whether the 2D or the 3D calculation example is wanted and hands the answer to a callback
 * given at construction. OK does not close the window, while Cancel and Escape do, through the MDI
 * frame when there is one. A global guarded pointer leads to the open window; the constructor sets
 * it and the destructor clears it. The frame's place goes into an INI file as the frame closes and
 * is read back through KeptPlacement.
 */
#include "wizards/ui/example_choice_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <memory>

#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/ui/progress_notice.h"
#include "model/ui/window_placement.h"
#include "model/user_interface.h"
#include "wizards/ui/example_chooser_3d.h"

namespace quorv {

QPointer<ExampleChoiceWindow> exampleChoice;

namespace {

constexpr const char* PlaceKey = "exampleChoice/Rect";

QMdiSubWindow* FrameOf(QWidget* window) {
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// With an MDI frame the frame is closed, not its content, because the frame passes the close on to
// the widget inside it.
void CloseWindow(QWidget* window) {
  if (!window) return;
  if (QMdiSubWindow* frame = FrameOf(window))
    frame->close();
  else
    window->close();
}

}  // namespace

ExampleChoiceWindow::ExampleChoiceWindow(std::function<void(bool threeD)> load, QString placeFile,
                                         QWidget* parent)
    : QWidget(parent),
      load_(std::move(load)),
      placeFile_(placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile() : std::move(placeFile)) {
  setObjectName(QStringLiteral("exampleChoice"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(1425));
  auto* layout = new QVBoxLayout(this);
  RadioGroup1 = new QGroupBox(T(1425), this);
  auto* items = new QVBoxLayout(RadioGroup1);
  Item2D = new QRadioButton(T(1426), RadioGroup1);
  Item3D = new QRadioButton(T(1427), RadioGroup1);
  items->addWidget(Item2D);
  items->addWidget(Item3D);
  Item2D->setChecked(true);
  layout->addWidget(RadioGroup1);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn2 = new QPushButton(T(363), this);
  BitBtn3 = new QPushButton(T(383), this);
  BitBtn1->setDefault(true);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn3);
  layout->addLayout(buttons);
  // OK hands the choice on; the window is closed by the example road (Close
  // all Windows after a 2D example, the chooser after a 3D one).
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    if (load_) load_(Item3D->isChecked());
  });
  connect(BitBtn2, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::ExampleChoice); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { ClosesFrame(); });
  exampleChoice = this;
}

ExampleChoiceWindow::~ExampleChoiceWindow() {
  // Deletion on close is deferred, so a newer window may have taken over the pointer by now; its
  // entry must stay.
  if (exampleChoice == this) exampleChoice = nullptr;
}

QRect ExampleChoiceWindow::KeptPlacement() const {
  return QSettings(placeFile_, QSettings::IniFormat).value(PlaceKey).toRect();
}

// A plain QWidget has none of QDialog's key handling, so the keys are mapped by hand. The keypad
// sends Key_Enter instead of Key_Return.
void ExampleChoiceWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    ClosesFrame();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ExampleChoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the close before the frame handles it, so the geometry is still that of the
  // open frame. The event is passed on and the close goes ahead.
  if (event->type() == QEvent::Close && watched == FrameOf(this)) {
    QSettings place(placeFile_, QSettings::IniFormat);
    place.setValue(PlaceKey, FrameOf(this)->geometry());
  }
  return QWidget::eventFilter(watched, event);
}

void ExampleChoiceWindow::ClosesFrame() {
  CloseWindow(this);
}

}  // namespace quorv
