// A window a command has just made: into the document area when the program
// places its children, else a window of its own (the tests' way).
#pragma once

#include <functional>

class QObject;
class QSize;
class QWidget;

namespace quorv {

void PlaceChildOrShow(const std::function<void(QWidget*)>& placeChild, QWidget* window);

// Closes `window` with its document-area frame at once (nothing for null);
// from inside the window's own handlers use CloseWindowFrame.
void CloseChildNow(QWidget* window);

// Closes `window` (nothing for null) and deletes it at once unless its close
// did, its document-area frame after it: an open window making way for a new
// one of its kind, or a dialog of a window opened afresh.
void CloseAndDelete(QWidget* window);

// Gives `window` back `size`, closes it with its frame and deletes it at
// once (nothing for null): a window made for one task and done with.
void CloseAndDeleteChild(QWidget* window, QSize size);

// Blocks the signals of every child of `window`, for its destructor: the
// window's own members are gone before its controls, and a control that
// signals while it goes (an editable box losing the focus) must not reach
// them.
void SilenceChildren(QObject& window);

// Gives `window` a new size as a user's drag does, also while it is not on
// screen: its layout places the controls and its resize handler runs at once.
void ResizeAsDragged(QWidget& window, QSize size);

}  // namespace quorv
