// The row of OK, Cancel and Help under an input window's controls, and the
// window's layout around it: its grid (or page) with the side column beside
// it, over that row.
#pragma once

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quorv {

enum class HelpTopic : int;  // model/help_topics.h

// The buttons keep the names each window gives them: tests and the
// window-command table find them by those.
struct OkCancelHelpNames {
  const char* ok = "BitBtn1";
  const char* cancel = "BitBtn2";
  const char* help = "BitBtn3";
};

struct OkCancelHelp {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* help = nullptr;
  // The three buttons, then a stretch.
  QHBoxLayout* row = nullptr;
};

// OK ("&OK"), Cancel (383) and Help (363) of `window`; Help does nothing, and
// is disabled unless `helpEnabled`, until the window gives it its topic
// (BindHelp).
OkCancelHelp MakeOkCancelHelp(QWidget* window, std::function<void()> ok,
                              std::function<void()> cancel, OkCancelHelpNames names = {},
                              bool helpEnabled = false);

// Gives a window's Help button its topic: enabled, a click opens the topic's
// page in the help window. The context number stays on the button
// ("helpContext") for whoever asks the window for it.
void BindHelp(QAbstractButton* help, HelpTopic topic);
// The same by context number; a number of no topic leaves the button as it is.
void BindHelpContext(QAbstractButton* help, int contextNumber);

// The layout of `window`: `main` (taking the room) with `side` beside it,
// over `buttons`.
QVBoxLayout* LayOutBesideOver(QWidget* window, QWidget* main, QLayout* side, QLayout* buttons);
QVBoxLayout* LayOutBesideOver(QWidget* window, QLayout* main, QLayout* side, QLayout* buttons);

// A row of `widgets` at its right end (a stretch first), for the buttons of
// a dialog that lays itself out.
QHBoxLayout* RowAtRight(std::initializer_list<QWidget*> widgets);

}  // namespace quorv
