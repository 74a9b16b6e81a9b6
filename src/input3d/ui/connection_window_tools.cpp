/*
 * Builds filtered edits and radio groups, and follows which document window is active. The helpers
 * keep no state of their own: what they need later lives in the connected lambdas or in Qt
 * parents, and goes when the widget they serve is destroyed.
 */
#include "input3d/ui/connection_window_tools.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "input2d/ui/input_window.h"

namespace quorv {

QLineEdit* FilteredEdit(QWidget* parent, const char* name, std::function<void(std::string&)> filter) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, filter](const QString& text) {
    std::string s = text.toStdString();
    filter(s);
    const QString kept = QString::fromStdString(s);
    // setText raises textChanged again, and the nested call ends here once the filter has nothing
    // more to remove. A filter must therefore leave its own output unchanged.
    if (kept != text) {
      // Read before setText, which moves the cursor to the end, and limited to the shorter text.
      const int cursor = std::min<int>(edit->cursorPosition(), static_cast<int>(kept.size()));
      edit->setText(kept);
      edit->setCursorPosition(cursor);
    }
  });
  return edit;
}

QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<int> textNos, QButtonGroup*& group) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  // Owned by the box, so the caller's pointer is valid only as long as the box. No button is
  // checked yet; the caller has to do that.
  group = new QButtonGroup(box);
  group->setExclusive(true);
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (int n : textNos) {
    auto* b = new QRadioButton(TextQ(n), box);
    b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(id));
    group->addButton(b, id++);
    layout->addWidget(b);
  }
  return box;
}

void OnMdiActivation(QWidget* window, std::function<void(bool active)> changed) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
  if (area == nullptr) return;
  QPointer<QMdiSubWindow> own(frame);
  // Shared by the copies of the lambda and started with the present state, so `changed` runs on a
  // real change only, not for a window that is already active.
  auto active = std::make_shared<bool>(area->activeSubWindow() == frame);
  QObject::connect(area, &QMdiArea::subWindowActivated, window,
                   [own, active, changed](QMdiSubWindow* now) {
                     // The null test is needed: once the frame is deleted `own` is null too, and
                     // two nulls would compare as equal.
                     const bool mine = now != nullptr && now == own;
                     // Null: the application lost the window (a dialog of
                     // our own keeps it active, the area does not say null then).
                     if (mine == *active) return;
                     *active = mine;
                     changed(mine);
                   });
}

// Takes the first match among all descendants and does nothing without one. Free a name before
// giving it to another button.
void RenameButton(QWidget* window, const char* from, const char* to) {
  if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(from)))
    b->setObjectName(QString::fromLatin1(to));
}

}  // namespace quorv
