// A window a command has just made: into the document area when the program
// places its children, else a window of its own (the tests' way).
#pragma once

#include <functional>

class QWidget;

namespace quorv {

void PlaceChildOrShow(const std::function<void(QWidget*)>& placeChild, QWidget* window);

// Closes `window` with its document-area frame at once (nothing for null);
// from inside the window's own handlers use CloseWindowFrame.
void CloseChildNow(QWidget* window);

}  // namespace quorv
