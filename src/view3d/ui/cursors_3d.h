// The picture cursors of the 3D window's input modes (99-114): pictures of
// their own, not the 2D load window's cursors of the same numbers.
#pragma once

class QCursor;

namespace quorv {

// The cursor of `number` (99-114); the cross for a picture that is missing.
// Cursor 103, the hinge, follows the language.
const QCursor& WindowCursor3D(int number);

// The picture's file name in resources/cursors/ (without ".png"), or null
// for a number outside the table.
const char* CursorPictureName3D(int number, bool dutch);

}  // namespace quorv
