// Colours of the plots: colour values with red in the low byte, green in the
// second and blue in the third, as the plot code and the stored options use
// them; they become QColor only at the painter.
#pragma once

#include <QColor>
#include <cstdint>

namespace quorv {

using TColour = std::uint32_t;

inline constexpr TColour ColourBlack = 0x000000;
inline constexpr TColour ColourMaroon = 0x000080;
inline constexpr TColour ColourGreen = 0x008000;
inline constexpr TColour ColourOlive = 0x008080;
inline constexpr TColour ColourNavy = 0x800000;
inline constexpr TColour ColourPurple = 0x800080;
inline constexpr TColour ColourTeal = 0x808000;
inline constexpr TColour ColourGray = 0x808080;
inline constexpr TColour ColourSilver = 0xC0C0C0;
inline constexpr TColour ColourRed = 0x0000FF;
inline constexpr TColour ColourLime = 0x00FF00;
inline constexpr TColour ColourBlue = 0xFF0000;
inline constexpr TColour ColourFuchsia = 0xFF00FF;
inline constexpr TColour ColourWhite = 0xFFFFFF;
inline constexpr TColour ColourSkyBlue = 0xF0CAA6;
inline constexpr TColour ColourMoneyGreen = 0xC0DCC0;

// Red + Green x 256 + Blue x 65536.
inline constexpr TColour MakeRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<TColour>(red) | (static_cast<TColour>(green) << 8) |
         (static_cast<TColour>(blue) << 16);
}

inline constexpr std::uint8_t RedOf(TColour c) {
  return static_cast<std::uint8_t>(c & 0xFF);
}
inline constexpr std::uint8_t GreenOf(TColour c) {
  return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
inline constexpr std::uint8_t BlueOf(TColour c) {
  return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

inline QColor ToQColor(TColour c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColour FromQColor(const QColor& c) {
  return MakeRGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue()));
}

// Pen styles, the pen mode the plots use, brush styles and flood-fill styles.
inline constexpr int PenSolid = 0;
inline constexpr int PenDash = 1;
inline constexpr int PenDot = 2;
inline constexpr int PenDashDot = 3;
inline constexpr int PenModeCopy = 4;
inline constexpr int BrushSolid = 0;
inline constexpr int BrushClear = 1;
inline constexpr int BrushBackwardDiagonal = 5;
inline constexpr int BrushDiagonalCross = 7;
inline constexpr int FillSurface = 0;  // the area of one colour
inline constexpr int FillBorder = 1;   // everything up to a border colour

}  // namespace quorv
