// The stored print settings of the output text window: the header title and
// font, the firm logo, the border lines, the orientation and the page
// numbering, read into and written from the rich-text printer and the
// program's settings. Nothing is read or written while the settings store is
// unusable.
#pragma once

#include <QColor>
#include <QString>

class QFont;

namespace quorv {

class RichPrinter;
class SettingsStore;
struct Settings;

// The header text and font, the margins, the title and the page borders.
// `frame2D` chooses the default title. Failures inside are ignored.
void LoadPrintHeaderSettings(RichPrinter& printer, SettingsStore& store, Settings& settings,
                             bool frame2D);

// The style codes of the stored header font: 0 plain, 1 bold, 2 italic,
// 3 underline, 4 strike-out, 5 bold and italic, and for every other
// combination 16 plus the bits bold 1, italic 2, underline 4, strike-out 8.
// Any other code leaves the font's style as it was.
void ApplyHeaderStyle(QFont& font, int code);
int HeaderStyleCode(const QFont& font);

// The header colour as stored: red in the low byte; values outside 0..$FFFFFF
// print black.
QColor HeaderColour(long long stored);

struct LogoSettings {
  double top = 0.0;  // millimetres
  double left = 0.0;
  double width = 25.0;
  double height = 20.0;
  QString fileName;
};

// The firm-logo rectangle and file; also reads NoFirmLogo.
LogoSettings LoadLogoSettings(SettingsStore& store, Settings& settings);

// What every activation of the window reads: the orientation and the border
// lines of the margin group, the page numbering, and the footer that follows
// from it.
void LoadActivationPrintSettings(RichPrinter& printer, SettingsStore& store, Settings& settings);

// The two toggles of the print menu, stored at once.
void TogglePageNumbering(SettingsStore& store, Settings& settings);
void ToggleBorderLines(SettingsStore& store, Settings& settings);

}  // namespace quorv
