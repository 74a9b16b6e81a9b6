// Writing a QTextDocument as the rich text the program's reports use: the
// reports' header line and colour table (with further fonts and colours
// appended when the text uses them), one run prefix per change of format,
// paragraph marks between paragraphs, alignment and indents, pictures as
// device-independent bitmaps, Windows-1252 escapes, CR LF line ends. What it
// writes reads back to the same document.
#pragma once

#include <QImage>
#include <string>

class QTextDocument;

namespace quorv {

std::string WriteRtf(const QTextDocument& document);

// The picture as a device-independent bitmap: the 40-byte header and the
// pixel rows, bottom row first, each padded to 4 bytes. An indexed picture
// is written as an 8-bit bitmap with its colour table (EncodeDib8), every
// other one at 24 bits.
std::string EncodeDib(const QImage& image);

// An indexed (Format_Indexed8) picture as an 8-bit bitmap: the header (0
// pixels per metre, the table's size as colours used), the colour table as
// B, G, R, 0, then the rows of indices.
std::string EncodeDib8(const QImage& image);

// Bytes as upper-case hexadecimal digits, two per byte, without separators.
std::string HexDigits(std::string_view bytes);

}  // namespace quorv
