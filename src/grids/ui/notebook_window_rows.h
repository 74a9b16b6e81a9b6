// What the beam-property notebooks of 2D and 3D jobs share round their
// pages: named buttons, and the row under the notebook with OK and Cancel
// on the left and the status panel on the right.
#pragma once

#include <functional>

class QLabel;
class QPushButton;
class QString;
class QTabWidget;
class QWidget;

namespace quorv {

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name,
                         bool enabled = false);

struct OkCancelButtons {
  QPushButton* ok = nullptr;      // BitBtn1
  QPushButton* cancel = nullptr;  // BitBtn2
  QPushButton* help = nullptr;    // the window's own help, when it has one
};
// OK and Cancel, enabled, each connected to its step.
OkCancelButtons AddOkCancelButtons(QWidget* window, const std::function<void()>& ok,
                                   const std::function<void()>& cancel);

// The window's layout: the notebook, and under it the buttons (the help
// after Cancel) and the status.
void LayOutNotebookWindow(QWidget* window, QTabWidget* notebook, const OkCancelButtons& buttons,
                          QLabel* status);

}  // namespace quorv
