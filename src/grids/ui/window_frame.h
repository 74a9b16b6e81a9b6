// Closing a child window of the document area from inside one of its own
// handlers: the frame goes with it, and the close waits for the handler to
// return, so that the window is not destroyed under its own call stack.
#pragma once

class QWidget;

namespace quorv {

// Closes the document-area frame of `window` (or the window itself).
void CloseWindowFrame(QWidget* window);

// A window of one size in the document area: its frame offers no maximise
// button and keeps the size the window asks for, at least `leastWidth` wide.
void FixWindowFrameSize(QWidget* window, int leastWidth = 0);

}  // namespace quorv
