// The stored header, logo, border-line and page-numbering settings of the
// output text window as the printer receives them.
#include "reports/print_header_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/rich_printer.h"

namespace quorv::print_header_settings_test {
namespace {

// Stores raw setting values, runs the load and toggle functions on them, and checks what reaches a
// RichPrinter, a Settings object and the returned LogoSettings. Values go in through Store() and
// come out through the printer's getters and the settings fields; toggles are checked by reading
// the store again. GoogleTest builds a new fixture for each test, but within one test the store,
// printer and settings keep their state from one load to the next, and several checks depend on
// that.
constexpr char Header[] = "QUORV2.Instel/PrinterKopTekst";

class PrintHeaderSettingsTest : public ::testing::Test {
 protected:
  PrintHeaderSettingsTest()
      : scoped_(dir_.filePath("settings.ini")),
        printer_(std::make_unique<PdfPrintDevice>(dir_.filePath("out.pdf"))) {}
  SettingsStore& Store() { return scoped_.Store(); }

  // Must stay the first member: members are built in declaration order and destroyed in reverse,
  // so the directory exists before the store and the PDF device get their paths, and is removed
  // after both are gone.
  QTemporaryDir dir_;
  ScopedSettingsStore scoped_;
  Settings settings_;
  RichPrinter printer_;
};

TEST_F(PrintHeaderSettingsTest, StoredFontSizeStyleAndColourAsPrinted) {
  struct Case {
    const char* what;
    int size, style, colour;
    int expectedSize;
    bool bold, italic;
    QColor expectedColour;
  };
  // Style is a code, not a set of bits: 1 is bold, 2 italic and 5 both. A colour has red in its
  // low byte: 300 is 0x012C, so red is 0x2C = 44, green 1 and blue 0. The 10 for size 150 is a
  // fallback and no upper limit, since 12 passes unchanged.
  const Case cases[] = {
      {"too small prints at 6", 3, 0, 0, 6, false, false, Qt::black},
      {"too large prints at 10", 150, 1, 0, 10, true, false, Qt::black},
      {"bold and italic", 12, 5, 0, 12, true, true, Qt::black},
      {"blue, red in the low byte", 12, 2, 16711680, 12, false, true, QColor(0, 0, 255)},
      {"a colour of 300", 12, 0, 300, 12, false, false, QColor(44, 1, 0)},
      {"beyond $FFFFFF prints black", 12, 0, 0x1000000, 12, false, false, Qt::black},
  };
  for (const Case& c : cases) {
    Store().WriteString(Header, "NameFont", "Times New Roman");
    Store().WriteInt(Header, "SizeFont", c.size);
    Store().WriteInt(Header, "Style", c.style);
    Store().WriteInt(Header, "NColor", c.colour);
    LoadPrintHeaderSettings(printer_, Store(), settings_, true);
    const QFont& font = printer_.Font_HeaderFooter();
    EXPECT_EQ(font.family(), "Times New Roman") << c.what;
    EXPECT_EQ(font.pointSize(), c.expectedSize) << c.what;
    EXPECT_EQ(font.bold(), c.bold) << c.what;
    EXPECT_EQ(font.italic(), c.italic) << c.what;
    EXPECT_EQ(printer_.FontColor_HeaderFooter(), c.expectedColour) << c.what;
  }
  // An unknown style code keeps the style the font had (bold, from style 1).
  Store().WriteInt(Header, "Style", 1);
  // The last case left the font plain, so this load makes it bold first; only then can the check
  // below tell a kept style from a reset one.
  LoadPrintHeaderSettings(printer_, Store(), settings_, true);
  Store().WriteInt(Header, "Style", 9);
  LoadPrintHeaderSettings(printer_, Store(), settings_, true);
  EXPECT_TRUE(printer_.Font_HeaderFooter().bold());
}

TEST_F(PrintHeaderSettingsTest, TitleAndDefaultsWithAndWithoutTheGroup) {
  settings_.PrintBorderLines = false;
  LoadPrintHeaderSettings(printer_, Store(), settings_, false);
  EXPECT_EQ(printer_.Font_HeaderFooter().family(), "Courier New");
  EXPECT_EQ(printer_.Font_HeaderFooter().pointSize(), 8);
  EXPECT_EQ(printer_.Title().toStdString(), Text(564));
  EXPECT_EQ(printer_.PageBorders, 0u);

  Store().WriteString(Header, "KopUitvoer", "Hall 7");
  Store().WriteString(Header, "NameFont", "");
  settings_.PrintBorderLines = true;
  LoadPrintHeaderSettings(printer_, Store(), settings_, true);
  EXPECT_EQ(printer_.Title(), "Hall 7");
  EXPECT_EQ(printer_.Font_HeaderFooter().family(), "Courier New");
  // No SizeFont is stored in this test, so 12 is the loader's default when its last argument is
  // true; the load above with false gave 8.
  EXPECT_EQ(printer_.Font_HeaderFooter().pointSize(), 12);
  EXPECT_EQ(printer_.PageBorders, AllPageBorders);
}

TEST_F(PrintHeaderSettingsTest, AnUnusableStoreIsNeitherReadNorWritten) {
  // Stored while the store is still usable, and unlike what is expected below, so a value that was
  // read after all would show: size 20 against 14, numbering off against on, a logo name against
  // none.
  Store().WriteInt(Header, "SizeFont", 20);
  Store().WriteBool("QUORV2.Instel/PaginasNummerenPrint", "PaginasNummeren", false);
  Store().WriteString("QUORV2.Instel/BedrijfsLogo", "LogoFileName", "/x/logo.bmp");
  Store().RegistryUsable = false;
  printer_.SetFont_HeaderFooter(QFont("Arial", 14));
  LoadPrintHeaderSettings(printer_, Store(), settings_, true);
  EXPECT_EQ(printer_.Font_HeaderFooter().family(), "Arial");
  EXPECT_EQ(printer_.Font_HeaderFooter().pointSize(), 14);
  LoadActivationPrintSettings(printer_, Store(), settings_);
  EXPECT_TRUE(settings_.PageNumbering);
  EXPECT_TRUE(LoadLogoSettings(Store(), settings_).fileName.isEmpty());
  TogglePageNumbering(Store(), settings_);
  Store().RegistryUsable = true;
  EXPECT_EQ(Store().ReadBool("QUORV2.Instel/PaginasNummerenPrint", "PaginasNummeren"), false);
}

TEST_F(PrintHeaderSettingsTest, ActivationReadsOrientationBorderLinesAndNumbering) {
  Store().WriteInt("RichPrint.Settings/Marges", "CodeDirection", 2);
  Store().WriteBool("RichPrint.Settings/Marges", "Kaderlijnen", false);
  Store().WriteBool("QUORV2.Instel/PaginasNummerenPrint", "PaginasNummeren", false);
  LoadActivationPrintSettings(printer_, Store(), settings_);
  EXPECT_EQ(printer_.Orientation(), QPageLayout::Landscape);
  EXPECT_FALSE(settings_.PrintBorderLines);
  EXPECT_FALSE(settings_.PageNumbering);
  EXPECT_TRUE(printer_.Footer.isEmpty());

  TogglePageNumbering(Store(), settings_);
  ToggleBorderLines(Store(), settings_);
  EXPECT_EQ(Store().ReadBool("QUORV2.Instel/PaginasNummerenPrint", "PaginasNummeren"), true);
  EXPECT_EQ(Store().ReadBool("RichPrint.Settings/Marges", "Kaderlijnen"), true);
  // The toggles get no printer, so the footer text can only appear with the next load.
  LoadActivationPrintSettings(printer_, Store(), settings_);
  EXPECT_EQ(printer_.Footer.toStdString(), Text(649));
}

TEST_F(PrintHeaderSettingsTest, LogoRectangleAndNoLogoFlag) {
  LogoSettings logo = LoadLogoSettings(Store(), settings_);
  EXPECT_EQ(logo.width, 25.0);
  EXPECT_EQ(logo.height, 20.0);
  const char* group = "QUORV2.Instel/BedrijfsLogo";
  Store().WriteDouble(group, "TopLogo", 4.5);
  Store().WriteDouble(group, "WidthLogo", 40.0);
  Store().WriteString(group, "LogoFileName", "/x/logo.bmp");
  Store().WriteBool(group, "GeenLogo", true);
  logo = LoadLogoSettings(Store(), settings_);
  EXPECT_EQ(logo.top, 4.5);
  // No left position or height has been stored, so both keep their defaults, 0 and 20, beside the
  // stored top and width.
  EXPECT_EQ(logo.left, 0.0);
  EXPECT_EQ(logo.width, 40.0);
  EXPECT_EQ(logo.height, 20.0);
  EXPECT_EQ(logo.fileName, "/x/logo.bmp");
  // The flag goes to the settings, and it does not suppress the file name in the returned struct.
  EXPECT_TRUE(settings_.NoFirmLogo);
}

}  // namespace
}  // namespace quorv::print_header_settings_test
