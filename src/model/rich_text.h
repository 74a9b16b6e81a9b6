// The pieces every report writer puts around its text: the RTF header and
// colour table, a formatting prefix before each run, the paragraph mark
// between lines and the closing line. With rich-text output switched off the
// prefix and the mark are empty, so the same writer code gives plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_file.h"

namespace quorv {

// Colour values as the program passes them: red in the low byte, green in
// the second, blue in the third.
namespace RtfColour {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Maroon = 0x000080;
inline constexpr std::uint32_t Red = 0x0000FF;
inline constexpr std::uint32_t Green = 0x008000;
inline constexpr std::uint32_t Olive = 0x008080;
inline constexpr std::uint32_t Lime = 0x00FF00;
inline constexpr std::uint32_t Yellow = 0x00FFFF;
inline constexpr std::uint32_t Navy = 0x800000;
inline constexpr std::uint32_t Purple = 0x800080;
inline constexpr std::uint32_t Teal = 0x808000;
inline constexpr std::uint32_t Gray = 0x808080;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
inline constexpr std::uint32_t Blue = 0xFF0000;
inline constexpr std::uint32_t Fuchsia = 0xFF00FF;
inline constexpr std::uint32_t Aqua = 0xFFFF00;
inline constexpr std::uint32_t White = 0xFFFFFF;
}  // namespace RtfColour

// The entry of the header's colour table that a colour value selects; any
// colour not in the table (black included) gives 0.
int RtfColourIndex(std::uint32_t colour);

// The control words that start a run: "\par \plain\" (or "\plain\" within the
// same paragraph), the font of the header's table (no font word for another
// name, also one in other case), "fs" with twice the size, "cf" with the
// colour index, then "\b", "\i", "\ul" as asked, and a blank. Empty when
// rich-text output is off.
std::string RtfPrefix(std::string_view fontName, std::uint8_t size, std::uint32_t colour,
                      bool italic, bool bold, bool underline, bool sameParagraph);

// "\par " with rich-text output on, else empty.
std::string RtfParagraph();

// Text of the job or the user as it may stand in a rich-text run: with
// rich-text output on, "\", "{" and "}" are escaped and a character that
// Windows-1252 cannot hold becomes "\uN?"; with it off the text is unchanged.
std::string RtfText(std::string_view text);
// The same, whatever the setting says.
std::string RtfEscape(std::string_view text);

// The header line with the font table, then the colour table line.
void WriteRtfHeader(OutputTextFile& f);
// The colour table on one line, written in two pieces split after entry 10.
void WriteRtfColorTable(OutputTextFile& f);
// The closing line "\par }".
void WriteRtfTrailer(OutputTextFile& f);
// The closing line with rich-text output on; nothing in plain text.
void EndRichText(OutputTextFile& f);

// The lines of a header text (lines separated by single CR characters).
// A line runs up to, not including, the next CR and ends at the latest before
// the text's last character, which is its terminator (the header window and
// the job reader both end the text with one); the CR that ends a line is
// skipped, so two CRs in a row hold an empty line. A text of one character is
// one line holding it; an empty text has no lines. Counts characters, not
// bytes.
std::vector<std::string> SplitHeaderText(std::string_view text);

// The header text of the header window's lines: each line followed by a CR,
// stopping before the first line that is empty or a single blank, and the
// final CR replaced by a blank; no line to keep gives a single blank.
std::string JoinHeaderText(const std::vector<std::string>& lines);

// Writes the job's header text as one Times New Roman 10 run per line of
// SplitHeaderText; an empty text writes nothing.
void WriteHeaderText(OutputTextFile& f, std::string_view text);

}  // namespace quorv
