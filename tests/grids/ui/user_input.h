// A user's mouse and keys as the window system delivers them: every event
// goes to the top-level window, which finds the widget under the pointer (a
// press gives that widget the focus first, its release goes where the press
// went) or the widget holding the keyboard focus. Sending events straight to
// a chosen widget skips that road, and with it the faults a user meets.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace quorv::user_input {

// Shows the top-level window of `w` and makes it the active one, so that
// the focus and the keys behave as on a desktop.
inline void Activate(QWidget* w) {
  QWidget* top = w->window();
  if (!top->isVisible()) top->show();
  QApplication::setActiveWindow(top);
  top->activateWindow();
  QCoreApplication::processEvents();
}

inline QWindow* WindowOf(QWidget* w) {
  QWidget* top = w->window();
  QWindow* handle = top->windowHandle();
  EXPECT_NE(handle, nullptr) << "the window is not shown";
  return handle;
}

// A left press and release at `at` (coordinates of `w`); `twice` adds the
// double click the window system sends for a second press.
inline void ClickAt(QWidget* w, QPoint at, bool twice = false) {
  QWindow* window = WindowOf(w);
  if (window == nullptr) return;
  const QPointF global = QPointF(w->mapToGlobal(at));
  const QPointF local = window->mapFromGlobal(global);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent e(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (twice) {
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
  }
  QCoreApplication::processEvents();
}

// A click on the middle of cell (col, row) of a table, scrolled into view
// first as the user would.
inline void ClickCell(QAbstractItemView* view, int col, int row, bool twice = false) {
  view->scrollTo(view->model()->index(row, col));
  QCoreApplication::processEvents();
  const QRect cell = view->visualRect(view->model()->index(row, col));
  ASSERT_TRUE(cell.isValid()) << col << "," << row;
  ClickAt(view->viewport(), cell.center(), twice);
}

// One key press and release into the window of `w`.
inline void Key(QWidget* w, int key, const QString& text = {},
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* window = WindowOf(w);
  if (window == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(window, &release);
  QCoreApplication::processEvents();
}

// Types `text` key by key into the window of `w`.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const bool upper = c.isUpper();
    Key(w, c.toUpper().unicode(), QString(c), upper ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

inline void Return(QWidget* w) { Key(w, Qt::Key_Return, QStringLiteral("\r")); }
inline void Tab(QWidget* w) { Key(w, Qt::Key_Tab, QStringLiteral("\t")); }

}  // namespace quorv::user_input
