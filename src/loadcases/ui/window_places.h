// Where the load-case room's child windows stand: the frame a window sits in
// and its place, kept by object name in the placement file.
#pragma once

class QWidget;

namespace quorv {

// The window's document-area frame, or the window itself.
QWidget* WindowFrameOf(QWidget* w);
// Moves the window's frame to its kept place (within the document area).
void RestoreWindowPlace(QWidget* w);
void KeepWindowPlace(QWidget* w);

}  // namespace quorv
