// Reading the rich text the program's reports are written in (and what the
// output text window saves) into a QTextDocument: fonts of the font table by
// family name, sizes, colours of the file's own colour table, bold, italic and
// underline, paragraph alignment and indents, tabs, line breaks, Windows-1252
// and Unicode characters, and device-independent bitmaps. Anything else the
// format knows is skipped. Text that is not rich text opens as plain text.
#pragma once

#include <QFont>
#include <QImage>
#include <cstddef>
#include <optional>
#include <string_view>

class QTextDocument;

namespace quorv {

// Bounds that keep a damaged file from asking for unbounded memory or stack.
struct RtfReadLimits {
  int maxGroupDepth = 200;
  // Width times height of one picture.
  std::size_t maxPicturePixels = std::size_t{1} << 26;
};

// Whether the bytes begin with "{\rtf": the file is then read as rich text.
bool BeginsAsRtf(std::string_view bytes);

// Replaces the content of `document` with the rich text of `bytes`. False
// when the bytes are not rich text this reader can trust (a closing brace too
// many, a broken escape, nesting beyond the limit, a damaged picture,
// control bytes in the text); the document is then empty. Groups still open
// at the end are closed there.
bool ReadRtf(std::string_view bytes, QTextDocument& document, const RtfReadLimits& limits = {});

// The text of a file that is not rich text: UTF-8 when the bytes are valid
// UTF-8, else Windows-1252.
QString DecodePlainText(std::string_view bytes);

// Loads a file's bytes into `document`: as rich text when they begin as rich
// text and read as such, else as plain text in `plainFont`. True when the
// text came formatted.
bool LoadTextDocument(std::string_view bytes, QTextDocument& document, const QFont& plainFont);

// A device-independent bitmap (the 40-byte header, its colour table and the
// pixel rows) as an image; nullopt when the bytes do not hold a bitmap of
// the size the header gives, or the size is beyond the limit.
std::optional<QImage> DecodeDib(std::string_view dib, std::size_t maxPixels);

}  // namespace quorv
