// File names of the output text window: the name a "Save as" writes and the
// PDF beside a text.
#pragma once

#include <QString>

namespace quorv {

// `path` with the extension of its file name (after the last dot of the name,
// not of a folder) replaced by `extension` ("." included), or with it
// appended when the name has none.
QString ChangeFileExtension(const QString& path, const QString& extension);

// The name "Save as" writes: ".TXT" for the ASCII filter (1), ".RTF" for the
// rich-text filter (2).
QString SaveAsFileName(const QString& chosen, int filterIndex);

}  // namespace quorv
