// A recording InputWindowHost over the shell tests' item table, and small
// helpers that drive the windows as a user would: key presses into the
// focused editor, clicks on buttons by object name.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "../../host/ui/recording_input_host.h"
#include "../../shell/shell_test_support.h"
#include "host/input_window_host.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::input2d_test {

using host_test::RecordingInputHost;

// Lets deferred deletions and queued events run.
inline void Settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Settings and language at their defaults for each test; the window of the
// test is deleted at its end.
template <class Window>
class InputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
  }
  void TearDown() override {
    delete window.data();
    Settle();
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  QPointer<Window> window;
};

inline void Press(QWidget* target, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

// Types `text` key by key (a user's typing: textEdited after each key).
inline void Type(QWidget* target, const QString& text) {
  for (QChar c : text) Press(target, c.toUpper().unicode(), QString(c));
}

template <class T = QPushButton>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

inline void Click(QWidget* window, const char* name) {
  if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
    button->click();
  else
    ADD_FAILURE() << "no button " << name;
}


// The user's way into a box: the window active, a click into the box (the
// focus there, its text selected), the text typed key by key where the focus
// is, and then Return, or leaving the box for `next`.
inline void TypeIntoBox(QWidget* box, const QString& text, QWidget* next = nullptr) {
  QApplication::setActiveWindow(box->window());
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  if (auto* line = qobject_cast<QLineEdit*>(focus)) line->selectAll();
  Type(focus, text);
  if (next == nullptr) {
    Press(focus, Qt::Key_Return);
  } else {
    next->setFocus(Qt::TabFocusReason);
  }
  QCoreApplication::processEvents();
}

}  // namespace quorv::input2d_test
