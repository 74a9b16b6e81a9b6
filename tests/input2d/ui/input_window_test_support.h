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

#include "../../shell/shell_test_support.h"
#include "host/input_window_host.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::input2d_test {

class RecordingInputHost : public InputWindowHost {
 public:
  shell_test::FakeShellWindow items;
  std::vector<std::string> calls;  // "RunMenuCommand(Coordinaten)", "CloseGeometryWindow", ...
  bool geometryOpen = false;
  int repaints = 0;
  std::vector<int> markedNodes;
  std::vector<int> markedBeams;
  QWidget* kept = nullptr;
  std::function<void(std::string_view)> onMenuCommand;

  ShellWindow& Items() override { return items; }
  void CloseChildWindowsExcept(QWidget* keep) override {
    kept = keep;
    calls.push_back("CloseChildWindowsExcept");
  }
  void PlaceChildWindow(QWidget* window) override {
    calls.push_back("PlaceChildWindow");
    window->show();
  }
  void RunMenuCommand(std::string_view name) override {
    calls.push_back("RunMenuCommand(" + std::string(name) + ")");
    if (onMenuCommand) onMenuCommand(name);
  }
  QWidget* DialogParent() override { return nullptr; }
  bool GeometryWindowOpen() override { return geometryOpen; }
  void RepaintGeometryWindow() override { repaints += geometryOpen ? 1 : 0; }
  void MarkNodeInGeometryWindow(int node) override {
    if (geometryOpen) markedNodes.push_back(node);
  }
  void MarkBeamInGeometryWindow(int beam) override {
    if (geometryOpen) markedBeams.push_back(beam);
  }
  void ActivateGeometryWindow() override {}
  void CloseGeometryWindow() override {
    calls.push_back("CloseGeometryWindow");
    geometryOpen = false;
  }
  void OpenGeometryWindow() override {
    calls.push_back("OpenGeometryWindow");
    geometryOpen = true;
  }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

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


}  // namespace quorv::input2d_test
