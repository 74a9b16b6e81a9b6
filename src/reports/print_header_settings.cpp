/*
 * Moves the stored print settings between the settings store, the program's settings and the
 * printer, with a default for each value the store lacks. LoadActivationPrintSettings and the two
 * toggles change the flags in `settings`. The printer sees them later: LoadPrintHeaderSettings
 * turns PrintBorderLines into page borders, and LoadActivationPrintSettings turns PageNumbering
 * into the footer. Font styles and colours pass through small code converters that fix the stored
 * form.
 */
#include "reports/print_header_settings.h"

#include <QColor>
#include <QFont>
#include <exception>
#include <string>

#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/rich_printer.h"

namespace quorv {

namespace {

const std::string HeaderGroup = std::string(MainSettingsKey) + "/PrinterKopTekst";
const std::string LogoGroup = std::string(MainSettingsKey) + "/BedrijfsLogo";
const std::string NumberingGroup = std::string(MainSettingsKey) + "/PaginasNummerenPrint";
// The same group from which the printer loads its margins and orientation, so the border flag is
// stored beside them and outside MainSettingsKey.
constexpr char MarginsGroup[] = "RichPrint.Settings/Marges";

}  // namespace

void ApplyHeaderStyle(QFont& font, int code) {
  // All four flags are written each time, so a code replaces the earlier style instead of adding
  // to it.
  const auto set = [&font](bool bold, bool italic, bool underline, bool strikeOut) {
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
  };
  switch (code) {
    case 0: set(false, false, false, false); return;
    case 1: set(true, false, false, false); return;
    case 2: set(false, true, false, false); return;
    case 3: set(false, false, true, false); return;
    case 4: set(false, false, false, true); return;
    case 5: set(true, true, false, false); return;
    default: break;
  }
  // The 16 lies above the four style bits and does not disturb them: 23 is 16 + 1 + 2 + 4, so
  // bold, italic and underline are set and strike-out is cleared.
  if (code >= 16 && code < 32)
    set((code & 1) != 0, (code & 2) != 0, (code & 4) != 0, (code & 8) != 0);
  // any other code keeps the style
}

int HeaderStyleCode(const QFont& font) {
  const int bits = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                   (font.strikeOut() ? 8 : 0);
  // The short codes do not follow the bits: underline is bit 4 but code 3. Bold with underline
  // gives bits 5, stored as 21, because a plain 5 already means bold and italic.
  switch (bits) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 3: return 5;
    default: return 16 + bits;
  }
}

QColor HeaderColour(long long stored) {
  if (stored < 0 || stored > 0xFFFFFF) return QColor(Qt::black);
  // 0x0080FF gives red 255, green 128 and blue 0.
  return QColor(static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
                static_cast<int>((stored >> 16) & 0xFF));
}

void LoadPrintHeaderSettings(RichPrinter& printer, SettingsStore& store, Settings& settings,
                             bool frame2D) {
  try {
    const std::string title = Text(frame2D ? 9 : 564);
    if (store.RegistryUsable) {
      // Starting from the printer's own font keeps the attributes that are not stored here.
      QFont font = printer.Font_HeaderFooter();
      QColor colour = Qt::black;
      if (store.GroupExists(HeaderGroup)) {
        settings.PrintHeaderText = store.ReadString(HeaderGroup, "KopUitvoer").value_or(title);
        std::string name = store.ReadString(HeaderGroup, "NameFont").value_or("Courier New");
        // value_or covers only a missing name; a name stored as empty needs this second test.
        if (name.empty()) name = "Courier New";
        font.setFamilies({Q(name)});
        ApplyHeaderStyle(font, store.ReadInt(HeaderGroup, "Style").value_or(0));
        int size = store.ReadInt(HeaderGroup, "SizeFont").value_or(12);
        if (size < 6) size = 6;
        // Too large a size falls back to 10 and not to the limit: 150 becomes 10, 100 stays, and 4
        // was raised to 6 above.
        if (size > 100) size = 10;
        font.setPointSize(size);
        colour = HeaderColour(store.ReadInt(HeaderGroup, "NColor").value_or(0));
      } else {
        font.setFamilies({QStringLiteral("Courier New")});
        ApplyHeaderStyle(font, 0);
        font.setPointSize(8);
      }
      printer.SetFont_HeaderFooter(font, colour);
    }
    printer.LoadMarginSettings();
    // Comes after the reads, so it covers an empty stored title as well as a store that gave none.
    // A text already in the settings is kept when the header group is missing.
    if (settings.PrintHeaderText.empty()) settings.PrintHeaderText = title;
    // The printer's default header is the {$TITLE} macro, which expands to this title.
    printer.SetTitle(Q(settings.PrintHeaderText));
    printer.PageBorders = settings.PrintBorderLines ? AllPageBorders : 0;
  } catch (const std::exception&) {
    // The header is a courtesy; printing goes on with what was set.
  }
}

LogoSettings LoadLogoSettings(SettingsStore& store, Settings& settings) {
  LogoSettings logo;
  // The caller then gets the default rectangle and no file name, and NoFirmLogo keeps its value.
  if (!store.RegistryUsable || !store.GroupExists(LogoGroup)) return logo;
  logo.top = store.ReadDouble(LogoGroup, "TopLogo").value_or(logo.top);
  logo.left = store.ReadDouble(LogoGroup, "LeftLogo").value_or(logo.left);
  logo.width = store.ReadDouble(LogoGroup, "WidthLogo").value_or(logo.width);
  logo.height = store.ReadDouble(LogoGroup, "HeightLogo").value_or(logo.height);
  logo.fileName = Q(store.ReadString(LogoGroup, "LogoFileName").value_or(""));
  settings.NoFirmLogo = store.ReadBool(LogoGroup, "GeenLogo").value_or(false);
  return logo;
}

void LoadActivationPrintSettings(RichPrinter& printer, SettingsStore& store, Settings& settings) {
  if (store.RegistryUsable && store.GroupExists(MarginsGroup)) {
    const int direction = store.ReadInt(MarginsGroup, "CodeDirection").value_or(1);
    printer.SetOrientation(direction == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    settings.PrintBorderLines = store.ReadBool(MarginsGroup, "Kaderlijnen").value_or(true);
  }
  if (store.RegistryUsable)
    settings.PageNumbering = store.ReadBool(NumberingGroup, "PaginasNummeren").value_or(true);
  // Must follow the read above. An empty footer makes the printer skip the footer line altogether.
  printer.Footer = settings.PageNumbering ? Q(Text(649)) : QString();
}

void TogglePageNumbering(SettingsStore& store, Settings& settings) {
  settings.PageNumbering = !settings.PageNumbering;
  // The flag is already flipped in memory, so the choice holds for the session even when it cannot
  // be stored.
  if (store.RegistryUsable)
    store.WriteBool(NumberingGroup, "PaginasNummeren", settings.PageNumbering);
}

void ToggleBorderLines(SettingsStore& store, Settings& settings) {
  settings.PrintBorderLines = !settings.PrintBorderLines;
  if (store.RegistryUsable) store.WriteBool(MarginsGroup, "Kaderlijnen", settings.PrintBorderLines);
}

}  // namespace quorv
