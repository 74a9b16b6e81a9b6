/*
 * Gives input windows their common ground: checks made before a window opens, the closing
 * sequence, undo and redo, explanation pictures and a box for entering a count. A close passes
 * through closeEvent, which may ask first and then runs FormClose once. The undo and redo buttons,
 * the window's own keys and the keys of a routed grid view all end in the same two click methods,
 * which change the grid registered by MakeUndoRedoButtons and then write it back. CountBox keeps
 * no count itself: it shows what it is given and reports steps and leaving through its hooks.
 */
#include "grids/ui/input_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "grids/input_grid.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

QString TextQ(int n) { return QString::fromStdString(Text(n)); }

// Returns true only after it has warned and told the host to close the others. A null `wizards`
// skips the wizard test; with either wizard on, nothing is closed.
bool CloseOtherInputWindows(InputWindowHost& host, UserInterface& ui, QWidget* self,
                            const JobDisplayState* wizards) {
  if (wizards && (wizards->ContinuousBeamWizardOn || wizards->SpringBeamWizardOn)) return false;
  const int open = host.Items().ChildWindowCount();
  // The limit itself is still allowed: with NumericPlusGraphic on, three open windows pass and a
  // fourth brings the warning; with it off, the second does.
  const int limit = AppSettings().NumericPlusGraphic ? 3 : 1;
  if (open <= limit) return false;
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Warning, 423, Text(423));
  host.CloseChildWindowsExcept(self);
  return true;
}

// The node count is read once, before the menu command. With 0 or 1 nodes the result is therefore
// true even if that command has added nodes meanwhile.
bool RefuseWithoutTwoNodes(const Job& job, InputWindowHost& host, UserInterface& ui) {
  if (job.NodeCount > 1) return false;
  ui.Show(MessageKind::Warning, 4382, Text(4382));
  host.RunMenuCommand("Coordinaten");
  ui.Show(MessageKind::Warning, 4383, Text(4383));
  return true;
}

bool RefuseWithoutBeams(const Job& job, const ProgramState& state, InputWindowHost& host,
                        UserInterface& ui) {
  if (job.BeamCount > 0) return false;
  ui.Show(MessageKind::Warning, 4384, Text(4384));
  host.RunMenuCommand("Liggingstaven");
  // Read after the menu command, so a change the command makes to this flag decides whether the
  // second warning appears.
  if (state.Display.CoordinatesEntered) ui.Show(MessageKind::Warning, 4385, Text(4385));
  return true;
}

InputWindow::InputWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         QWidget* parent)
    : QWidget(parent), job_(job), state_(state), ui_(ui), host_(host) {
  // Qt deletes the window after an accepted close, so it must be created with new, and plain
  // pointers to it dangle from then on.
  setAttribute(Qt::WA_DeleteOnClose);
}

// Closes without the question. The flag goes first because close() leads straight into closeEvent;
// closing the MDI frame closes this widget along with it.
void InputWindow::CloseConfirmed() {
  askOnClose_ = false;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
}

void InputWindow::closeEvent(QCloseEvent* event) {
  // A further close event after the first accepted one neither asks again nor repeats FormClose.
  if (closed_) {
    event->accept();
    return;
  }
  if (askOnClose_) {
    const Answer a = ui_.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo);
    askOnClose_ = true;
    // Without a Yes the window stays alive with its contents and is only minimized, inside its
    // frame if it has one.
    if (a != Answer::Yes) {
      event->ignore();
      if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->showMinimized();
      else
        showMinimized();
      return;
    }
  }
  // Set before FormClose, so that a close event arriving while it runs, or after it has thrown,
  // does not start it a second time.
  closed_ = true;
  try {
    FormClose();
  } catch (...) {
    // A failure while closing must not keep the window open.
  }
  event->accept();
}

void InputWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->setMinimumSize(frame->minimumSizeHint());
    // Only ever enlarges: a frame of 300 x 500 with a hint of 400 x 200 becomes 400 x 500.
    frame->resize(frame->size().expandedTo(frame->sizeHint()));
  }
}

bool InputWindow::Sound() const { return AppSettings().SoundOnWarnings; }

void InputWindow::WarningBeep() {
  if (Sound()) ui_.Beep();
}

void InputWindow::Message(MessageKind kind, int textNo, const std::string& text) {
  ui_.Show(kind, textNo, text);
}

void InputWindow::Message(MessageKind kind, int textNo) { ui_.Show(kind, textNo, Text(textNo)); }

Answer InputWindow::Question(MessageKind kind, int textNo, const std::string& text,
                             Buttons buttons) {
  return ui_.Ask(kind, textNo, text, buttons);
}

// Whatever `body` throws ends here as a beep and a message; the caller gets no sign of it, and
// changes made before the throw remain.
void InputWindow::GuardedCancel(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    WarningBeep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

// Keeps a pointer to `grid`, which must stay alive as long as the buttons and keys can be used.
// The buttons are put in no layout here; an empty `writeBack` is allowed.
void InputWindow::MakeUndoRedoButtons(InputGrid& grid, std::function<void()> writeBack) {
  undoGrid_ = &grid;
  writeBack_ = std::move(writeBack);
  undoButton_ = new QPushButton(TextQ(4349), this);
  undoButton_->setObjectName("UndoButton");
  undoButton_->setToolTip(TextQ(4349) + " (cltr-Z)");
  redoButton_ = new QPushButton(TextQ(4348), this);
  redoButton_->setObjectName("RedoButton");
  redoButton_->setToolTip(TextQ(4348) + " (cltr-Y)");
  connect(undoButton_, &QPushButton::clicked, this, [this] { UndoButtonClick(); });
  connect(redoButton_, &QPushButton::clicked, this, [this] { RedoButtonClick(); });
  UpdateUndoRedo();
}

void InputWindow::UpdateUndoRedo() {
  if (undoGrid_ == nullptr) return;
  if (undoButton_) undoButton_->setEnabled(undoGrid_->Undo().CanUndo());
  if (redoButton_) redoButton_->setEnabled(undoGrid_->Undo().CanRedo());
}

// The buttons are refreshed after the step, since it changes what can be undone or redone. Keys
// come here even while the button is disabled, and `writeBack_` runs then too.
void InputWindow::UndoButtonClick() {
  if (undoGrid_ == nullptr) return;
  undoGrid_->Undo().Undo(*undoGrid_);
  UpdateUndoRedo();
  if (writeBack_) writeBack_();
}

void InputWindow::RedoButtonClick() {
  if (undoGrid_ == nullptr) return;
  undoGrid_->Undo().Redo(*undoGrid_);
  UpdateUndoRedo();
  if (writeBack_) writeBack_();
}

// The hooks capture this window, so the view must not outlive it.
void InputWindow::RouteUndoKeys(InputGridView* view) {
  view->onUndoKey = [this] { UndoButtonClick(); };
  view->onRedoKey = [this] { RedoButtonClick(); };
}

void InputWindow::keyPressEvent(QKeyEvent* event) {
  // Only the Control bit is tested, so Ctrl+Shift+Z undoes as well.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Z) return UndoButtonClick();
    if (event->key() == Qt::Key_Y) return RedoButtonClick();
  }
  QWidget::keyPressEvent(event);
}

// `folder` must end in a separator, as the parts are simply joined. Language 3 with "a/" and
// "beam" gives "a/beam_de.svg" if that exists, else "a/beam.svg", whose existence is not checked.
QString ExplanationPictureFileIn(const QString& folder, const QString& baseName, int languageNo,
                                 bool byLanguage) {
  const QString plain = folder + baseName + ".svg";
  if (!byLanguage) return plain;
  // The pictures carry words: Dutch and German ones where they exist, the
  // English one otherwise.
  const char* suffix = languageNo == 1 ? "_nl" : languageNo == 3 ? "_de" : nullptr;
  if (suffix == nullptr) return plain;
  const QString own = folder + baseName + suffix + ".svg";
  return QFileInfo::exists(own) ? own : plain;
}

QString ExplanationPictureFile(const QString& baseName, bool byLanguage) {
  return ExplanationPictureFileIn(
      QString::fromStdString(ProgramResourcesDirectory()) + "input2d/", baseName,
      CurrentLanguage().LanguageNo, byLanguage);
}

QLabel* ExplanationPicture(QWidget* parent, const QString& objectName, const QString& baseName,
                           int hintNo, QSize size, bool byLanguage) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setToolTip(TextQ(hintNo));
  const QString file = ExplanationPictureFile(baseName, byLanguage);
  QSvgRenderer renderer(file);
  QPixmap picture(size);
  // A new pixmap has undefined contents. The white also remains as the whole picture when the file
  // is missing or invalid, so the label keeps its size.
  picture.fill(Qt::white);
  if (renderer.isValid()) {
    QPainter painter(&picture);
    renderer.render(&painter);
  }
  label->setPixmap(picture);
  label->setFixedSize(size);
  label->setProperty("pictureFile", file);
  return label;
}

// ---- CountBox ---------------------------------------------------------------------------

CountBox::CountBox(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  left_ = new QLabel("---->", this);
  left_->setObjectName("Label3");
  left_->setAutoFillBackground(true);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("MaskEdit1");
  edit_->setMaximumWidth(70);
  edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* spin = new QWidget(this);
  spin->setObjectName("SpinButton1");
  auto* spinColumn = new QVBoxLayout(spin);
  spinColumn->setContentsMargins(0, 0, 0, 0);
  spinColumn->setSpacing(0);
  up_ = new QToolButton(spin);
  up_->setObjectName("SpinButton1Up");
  up_->setArrowType(Qt::UpArrow);
  up_->setFixedSize(18, 12);
  down_ = new QToolButton(spin);
  down_->setObjectName("SpinButton1Down");
  down_->setArrowType(Qt::DownArrow);
  down_->setFixedSize(18, 12);
  spinColumn->addWidget(up_);
  spinColumn->addWidget(down_);
  right_ = new QLabel("<----", this);
  right_->setObjectName("Label4");
  right_->setAutoFillBackground(true);
  row->addWidget(left_);
  row->addWidget(edit_);
  row->addWidget(spin);
  row->addWidget(right_);
  row->addStretch();

  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    std::string text = typed.toStdString();
    FilterIntegerChars(text);
    const QString shown = QString::fromStdString(text);
    if (shown != typed) {
      // The cursor moves back by the number of characters dropped: at 2 in a text of 3 cut to 2,
      // it goes to 1. It is read before setText, which moves it to the end.
      const int at = std::max(0, edit_->cursorPosition() - static_cast<int>(typed.size() - shown.size()));
      edit_->setText(shown);
      edit_->setCursorPosition(std::min(at, static_cast<int>(shown.size())));
      // setText clears the modified flag; without this, onExit would be told that the user changed
      // nothing.
      edit_->setModified(true);
    }
  });
  connect(up_, &QToolButton::clicked, this, [this] {
    if (onUp) onUp();
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    if (onDown) onDown();
  });

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { BlinkCountArrows(); });
  timer_->start();
}

void CountBox::BlinkCountArrows() {
  try {
    // The first tick comes after the timer's initial 1000 ms; from then on the colour changes
    // every 250 ms.
    timer_->setInterval(250);
    yellow_ = !yellow_;
    for (QLabel* label : {left_, right_}) {
      QPalette p = label->palette();
      // The Window colour shows because the labels fill their own background.
      p.setColor(QPalette::Window, yellow_ ? QColor(Qt::yellow) : palette().color(QPalette::Button));
      label->setPalette(p);
    }
  } catch (...) {
    // The blinking is decoration: a failure is ignored.
  }
}

void CountBox::ShowCount(int count, int width) {
  // Pads on the left: 7 with width 3 becomes two spaces and the digit, while 1234 stays whole.
  QString text = QString::number(count);
  while (text.size() < width) text.prepend(' ');
  edit_->setText(text);
  edit_->setModified(false);
}

bool CountBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    // The box is left when the focus goes to another control; its window
    // losing the focus (another window, a menu, the window closing) is no
    // choice of the user, and the window may be half gone by then.
    const bool leave = event->type() == QEvent::FocusOut &&
                       static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                       static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if ((leave || enter) && onExit) {
      const bool modified = edit_->isModified();
      // Cleared before the call: if the handler moves the focus away, the resulting FocusOut
      // reports again, but as unmodified.
      edit_->setModified(false);
      onExit(modified);
      // Enter is consumed here and does not reach the line edit; a FocusOut must go on to it so
      // that it can update its own state.
      if (enter) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorv
