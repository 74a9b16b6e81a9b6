// The help window: one window of the program with the pages of the help
// topics in the user's language, Back, Forward and Contents. Installing it
// makes it the handler of every help request.
#pragma once

#include <QPointer>
#include <QWidget>

#include "model/help_topics.h"

class QPushButton;
class QTextBrowser;

namespace quorv {

class MainWindow;

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page of `topic` for the language `languageNo` and raises the window.
  void ShowTopic(HelpTopic topic, int languageNo);
  QTextBrowser* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* ContentsButton() const { return contents_; }

 private:
  void Localize();

  QTextBrowser* browser_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* contents_ = nullptr;
  int languageNo_ = 2;
};

// The open help window, null while none is open.
extern QPointer<HelpWindow> HelpForm;

// Shows `topic` in the help window (opened when needed) in the current language.
void ShowHelpWindow(HelpTopic topic, QWidget* parent);

// Makes the help window the program's help handler and connects the
// Help-index item, its tool button and the help picture of the tool bar.
void InstallHelpWindow(MainWindow& main);

}  // namespace quorv
