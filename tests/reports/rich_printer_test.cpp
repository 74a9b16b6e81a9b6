/*
 * Tests RichPrinter and its free helper functions by printing to PDF files in a temporary folder,
 * so no print queue is needed. Geometry tests set margins in the current measure unit and compare
 * the resulting text area in device pixels at 600 dpi. Helper tests run tables of cases without a
 * printer. Error tests expect ELinePrinter with a text from print_texts, both when a job cannot
 * start and when OnNewPage changes a setting during a job. Settings tests carry margins from one
 * printer to another through a store in the same folder.
 */
#include "reports/rich_printer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>
#include <string>

#include "model/settings_store.h"
#include "print_test_support.h"
#include "reports/print_texts.h"

namespace quorv::rich_printer_test {
namespace {

// The printer without a queue: a 600-dpi A4 PDF with page margins of
// 6, 6, 6 and 7 mm.
class RichPrinterTest : public ::testing::Test {
 protected:
  QString PdfPath(const char* name = "out.pdf") const {
    return dir_.filePath(QString::fromLatin1(name));
  }
  // The printer takes ownership of the device. Two printers in one test need different names, or
  // both would write to the same path.
  std::unique_ptr<RichPrinter> PdfPrinter(const char* name = "out.pdf") {
    return std::make_unique<RichPrinter>(std::make_unique<PdfPrintDevice>(PdfPath(name)));
  }
  // Removed with its contents when the fixture is destroyed. Printers are locals of the test
  // bodies, so they go before the folder does.
  QTemporaryDir dir_;
};

TEST_F(RichPrinterTest, ConstructorDefaults) {
  const auto printer = PdfPrinter();
  EXPECT_EQ(printer->MeasureUnit(), TMeasureUnit::muMillimeters);
  EXPECT_DOUBLE_EQ(printer->MarginTop(), 30.0);
  EXPECT_DOUBLE_EQ(printer->MarginBottom(), 25.0);
  EXPECT_DOUBLE_EQ(printer->MarginLeft(), 25.0);
  EXPECT_DOUBLE_EQ(printer->MarginRight(), 15.0);
  EXPECT_EQ(printer->Header, QStringLiteral("{$TITLE}"));
  EXPECT_EQ(printer->Footer, QStringLiteral("Page {$PAGE}"));
  // Nothing converts while constructing: the formats stand as written.
  EXPECT_EQ(printer->HeaderFormat, QStringLiteral(">100"));
  EXPECT_EQ(printer->FooterFormat, QStringLiteral(">100"));
  EXPECT_EQ(printer->Font_HeaderFooter().family(), QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(printer->Font_HeaderFooter().pointSizeF(), 10.0);
  EXPECT_DOUBLE_EQ(printer->BorderOffset, 2.0);
  EXPECT_DOUBLE_EQ(printer->LogoWidth, 25.0);
  EXPECT_DOUBLE_EQ(printer->LogoHeight, 20.0);
  EXPECT_TRUE(printer->CompressPreview);
  EXPECT_FALSE(printer->SaveMargins);
  EXPECT_EQ(printer->PageBorders, 0u);
  EXPECT_EQ(printer->Orientation(), QPageLayout::Portrait);
}

TEST_F(RichPrinterTest, PageMeasuresAndConversionsAt600Dpi) {
  const auto printer = PdfPrinter();
  EXPECT_EQ(printer->DpiX(), 600);
  EXPECT_NEAR(printer->PaperWidth(), 210.0, 0.05);
  EXPECT_NEAR(printer->PaperLength(), 297.0, 0.05);
  // Paper less both side gutters: 210 - 6 - 6 = 198 mm.
  EXPECT_NEAR(printer->PrintableWidth(), 198.0, 0.05);
  // Paper less the unequal top and bottom gutters: 297 - 6 - 7 = 284 mm.
  EXPECT_NEAR(printer->PrintableHeight(), 284.0, 0.05);
  EXPECT_NEAR(printer->GutterLeft(), 6.0, 0.05);
  EXPECT_NEAR(printer->GutterTop(), 6.0, 0.05);
  EXPECT_NEAR(printer->GutterRight(), 6.0, 0.05);
  EXPECT_NEAR(printer->GutterBottom(), 7.0, 0.05);
  // 25 mm = 590.55 px, 19 mm = 448.82 px, 24 mm = 566.93 px, 2 mm = 47.24 px.
  EXPECT_EQ(printer->MeasureToPixelsX(25.0), 591);
  EXPECT_EQ(printer->MeasureToPixelsX(19.0), 449);
  EXPECT_EQ(printer->MeasureToPixelsY(24.0), 567);
  EXPECT_EQ(printer->MeasureToPixelsY(2.0), 47);
  // 600 pixels at 600 dpi are one inch, which is 25.4 mm.
  EXPECT_NEAR(printer->PixelsToMeasureX(600), 25.4, 1e-12);
  EXPECT_EQ(printer->TextLeft(), 449);  // 25 - 6 mm
  EXPECT_EQ(printer->TextTop(), 567);   // 30 - 6 mm
  // Printable 198 mm = 4677 px, minus 449 and the right margin 15 - 6 = 9 mm (213 px).
  EXPECT_EQ(printer->TextAreaWidth(), 4677 - 449 - 213);
}

// A printer built without a device still answers every measure asked here, with the same text
// origin as the PDF device gives. Only the attempt to print raises.
TEST_F(RichPrinterTest, WithoutADeviceTheA4FallbackAnd600DpiStandIn) {
  RichPrinter printer;
  EXPECT_DOUBLE_EQ(printer.PaperWidth(), 210.0);
  EXPECT_DOUBLE_EQ(printer.PrintableHeight(), 284.0);
  EXPECT_DOUBLE_EQ(printer.GutterLeft(), 6.0);
  EXPECT_EQ(printer.TextLeft(), 449);
  EXPECT_EQ(printer.TextTop(), 567);
  EXPECT_EQ(printer.Title(), QStringLiteral("<Unknown>"));
  QTextDocument document;
  try {
    printer.PrintRichText(document, 1);
    // FAIL returns from the test instead of throwing, so the handler below sees nothing but the
    // printer's own error.
    FAIL() << "printing without a printer";
  } catch (const ELinePrinter& e) {
    EXPECT_STREQ(e.what(), print_texts::CannotStartPrinting);
  }
}

TEST_F(RichPrinterTest, MarginsClampToTheGuttersAndThePaper) {
  const auto printer = PdfPrinter();
  printer->SetMarginLeft(3.0);
  EXPECT_NEAR(printer->MarginLeft(), 6.0, 0.02);
  // A negative margin is treated like one that is merely too small: both end at the left gutter.
  printer->SetMarginLeft(-10.0);
  EXPECT_NEAR(printer->MarginLeft(), 6.0, 0.02);
  printer->SetMarginLeft(250.0);
  EXPECT_NEAR(printer->MarginLeft(), 204.0, 0.05);  // 210 - the right gutter 6
  // The bottom margin counts from the lower paper edge, so its upper limit comes from the gutter
  // on the opposite side.
  printer->SetMarginBottom(1000.0);
  EXPECT_NEAR(printer->MarginBottom(), 291.0, 0.05);  // 297 - the top gutter 6
  printer->SetMarginTop(0.0);
  EXPECT_NEAR(printer->MarginTop(), 6.0, 0.02);
  // Text positions count from the printable area, not from the paper edge: margin 6 mm less gutter
  // 6 mm is pixel 0.
  EXPECT_EQ(printer->TextTop(), 0);
  // Margins that leave no room give an empty text area, never a negative one.
  printer->SetMarginLeft(250.0);
  // The left margin is held at 204 mm, so the text starts at 204 - 6 = 198 mm, or 4677 px. That
  // uses the whole printable width, and the right margin would take another 213 px, leaving -213,
  // which is raised to 0.
  EXPECT_EQ(printer->TextAreaWidth(), 0);
}

TEST_F(RichPrinterTest, MeasureUnitSwitchConvertsLengthsAndFormats) {
  const auto printer = PdfPrinter();
  printer->FooterFormat = QStringLiteral(">90");
  printer->SetMarginLeft(25.0);
  printer->SetMeasureUnit(TMeasureUnit::muInches);
  // A converted width is written with three decimals, padded to eight characters after the
  // alignment sign: 100 / 25.4 = 3.937 and 90 / 25.4 = 3.543.
  EXPECT_EQ(printer->HeaderFormat, QStringLiteral(">   3.937"));
  EXPECT_EQ(printer->FooterFormat, QStringLiteral(">   3.543"));
  EXPECT_NEAR(printer->MarginLeft(), 25.0 / 25.4, 1e-9);
  EXPECT_NEAR(printer->BorderOffset, 2.0 / 25.4, 1e-12);
  EXPECT_NEAR(printer->LogoWidth, 25.0 / 25.4, 1e-12);
  EXPECT_NEAR(printer->GutterLeft(), 6.0 / 25.4, 1e-12);
  // The text area does not move with the unit.
  EXPECT_EQ(printer->TextLeft(), 449);
  printer->SetMeasureUnit(TMeasureUnit::muMillimeters);
  // The format does not return to ">100" as first written, but to the padded form. Three decimals
  // are enough to get the number back: 3.937 * 25.4 = 99.9998, which rounds to 100.000.
  EXPECT_EQ(printer->HeaderFormat, QStringLiteral("> 100.000"));
  EXPECT_NEAR(printer->MarginLeft(), 25.0, 1e-9);
  EXPECT_NEAR(printer->LogoWidth, 25.0, 1e-12);
}

TEST(ColumnFormats, SplitAndParse) {
  // An empty string is one empty column, not an empty list, and empty columns between separators
  // are kept, so column positions never shift.
  EXPECT_EQ(SplitColumns(QString()), QStringList{QString()});
  EXPECT_EQ(SplitColumns(QStringLiteral("a|b||c")), (QStringList{"a", "b", QString(), "c"}));
  using A = ColumnFormat::Alignment;
  struct Case {
    const char* format;
    A alignment;
    double width;
  };
  const Case cases[] = {
      {"", A::Left, 7.0},      {"<", A::Left, 7.0},
      {">", A::Right, 7.0},    {"^", A::Centre, 7.0},
      {">abc", A::Right, 7.0}, {"^50", A::Centre, 50.0},
      {"12", A::Left, 12.0},   {"> 100.000", A::Right, 100.0},
      {"x5", A::Left, 7.0},
  };
  for (const Case& c : cases) {
    // 7.0 is the width to use when the format names none. No case asks for 7 itself, so a 7 in the
    // result shows that the fallback was taken, as for ">abc", where no number follows the sign,
    // and "x5", which starts with neither a sign nor a digit.
    const ColumnFormat column = ParseColumnFormat(QString::fromLatin1(c.format), 7.0);
    EXPECT_EQ(column.alignment, c.alignment) << c.format;
    EXPECT_DOUBLE_EQ(column.width, c.width) << c.format;
  }
}

TEST(ColumnFormats, FitTextToWidthBisectsPrefixes) {
  // A fixed ten units per character lets the expected prefixes be counted by hand: at width 35,
  // three characters need 30 and fit, while four need 40 and do not.
  const auto tenPerCharacter = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {"abcdefgh", 35, "abc"},    // the middle repeats
      {"abcdefgh", 50, "abcde"},  // an exact fit ends the search
      {"abcdefgh", 0, "a"},       // never fewer than one character
      {"abcd", 40, "abcd"},       // a text that fits stays whole
      {"abcdefghij", 75, "abcdefg"}, {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitTextToWidth(QString::fromLatin1(c.text), c.width, tenPerCharacter),
              QString::fromLatin1(c.expected))
        << c.text << " in " << c.width;
  }
}

TEST(ColumnFormats, InsetAndBorderPenFollowTheResolution) {
  struct Case {
    int dpi, inset, pen;
  };
  // Doubling 600 dpi doubles both values, but 300 dpi gives 0 rather than half of them.
  for (const Case c : {Case{300, 0, 0}, Case{600, 6, 2}, Case{1200, 12, 4}}) {
    EXPECT_EQ(ColumnInset(c.dpi), c.inset) << c.dpi;
    EXPECT_EQ(BorderPenWidth(c.dpi), c.pen) << c.dpi;
  }
}

TEST_F(RichPrinterTest, MacrosAreReplacedOnceAndNeverLoop) {
  EXPECT_EQ(ReplaceAllOccurrences("{$PAGE} of {$PAGE}", "{$PAGE}", "3"), QStringLiteral("3 of 3"));
  // A replacement that contains the macro itself could be expanded for ever. Such a replacement is
  // not made at all, and the text keeps its macro.
  EXPECT_EQ(ReplaceAllOccurrences("x {$TITLE}", "{$TITLE}", "a {$TITLE} b"),
            QStringLiteral("x {$TITLE}"));
  const auto printer = PdfPrinter();
  printer->SetTitle(QStringLiteral("Frame 7"));
  // Before any printing the page counts as 1 and the line as 0.
  EXPECT_EQ(printer->ExpandHeaderFooterMacros("{$TITLE}: {$PAGE}/{$LINE}"),
            QStringLiteral("Frame 7: 1/0"));
  printer->SetTitle(QStringLiteral("Report {$TITLE}"));
  // The title holds its own macro, so the rule above applies here too: the macro stays and the
  // word "Report" does not appear.
  EXPECT_EQ(printer->ExpandHeaderFooterMacros("{$TITLE}"), QStringLiteral("{$TITLE}"));
  // The values depend on the clock, so the test only checks that no macro is left.
  EXPECT_FALSE(printer->ExpandHeaderFooterMacros("{$DATE} {$TIME}").contains("{$"));
}

TEST_F(RichPrinterTest, WhiteHeaderFontPrintsBlack) {
  const auto printer = PdfPrinter();
  // White would be invisible on paper and is replaced by black; the red set below passes through
  // unchanged.
  printer->SetFont_HeaderFooter(QFont("Arial", 12), Qt::white);
  EXPECT_EQ(printer->FontColor_HeaderFooter(), QColor(Qt::black));
  printer->SetFont_HeaderFooter(QFont("Arial", 12), Qt::red);
  EXPECT_EQ(printer->FontColor_HeaderFooter(), QColor(Qt::red));
}

TEST_F(RichPrinterTest, AnOutputFileThatCannotBeCreatedFailsTheStart) {
  RichPrinter printer(
      std::make_unique<PdfPrintDevice>(dir_.filePath("missing-folder/never/out.pdf")));
  const auto document = testing::NumberedLines(5);
  try {
    printer.PrintRichText(*document, 1);
    FAIL() << "no error";
  } catch (const ELinePrinter& e) {
    EXPECT_STREQ(e.what(), print_texts::CannotStartPrinting);
  }
  // A failed start must also reset the printing state. The margin setters raise during a job, so a
  // state left behind would make the SetMarginTop below throw.
  EXPECT_FALSE(printer.Printing());
  // The printer is usable again: the margins can change.
  printer.SetMarginTop(40.0);
  EXPECT_DOUBLE_EQ(printer.MarginTop(), 40.0);
}

TEST_F(RichPrinterTest, ChangingTitleOrMarginsWhilePrintingRaises) {
  const auto printer = PdfPrinter();
  std::vector<std::string> messages;
  // OnNewPage runs inside the job, which is the moment when each of these setters has to refuse.
  // Each error is caught here, so the job itself carries on to its end.
  printer->OnNewPage = [&] {
    const std::function<void()> changes[] = {
        [&] { printer->SetTitle("x"); },
        [&] { printer->SetOrientation(QPageLayout::Landscape); },
        [&] { printer->SetMarginTop(1); },
        [&] { printer->SetMarginBottom(1); },
        [&] { printer->SetMarginLeft(1); },
        [&] { printer->SetMarginRight(1); },
    };
    for (const auto& change : changes) {
      try {
        change();
      } catch (const ELinePrinter& e) {
        messages.emplace_back(e.what());
      }
    }
  };
  const auto document = testing::NumberedLines(3);
  printer->PrintRichText(*document, 1);
  // Order and number both count: three lines fill one page, so the handler runs once and leaves
  // six messages. A setter that did not raise would leave a gap in the list.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                print_texts::CannotChangeTitle, print_texts::CannotChangeOrientation,
                print_texts::CannotChangeTopMargin, print_texts::CannotChangeBottomMargin,
                print_texts::CannotChangeLeftMargin, print_texts::CannotChangeRightMargin}));
  // A refused change leaves the old value in place.
  EXPECT_DOUBLE_EQ(printer->MarginTop(), 30.0);
}

class RichPrinterSettingsTest : public RichPrinterTest {
 protected:
  // The base class is constructed first, so dir_ already exists when the path is built. In the
  // same way scope_ is destroyed before the folder is removed.
  RichPrinterSettingsTest() : scope_(dir_.filePath("settings.ini")) {}
  ScopedSettingsStore scope_;
};

TEST_F(RichPrinterSettingsTest, MarginsRoundTripThroughTheStore) {
  const auto printer = PdfPrinter();
  printer->SetMarginLeft(31.5);
  printer->SetMarginTop(22.0);
  printer->SetMarginBottom(18.0);
  printer->SetMarginRight(12.25);
  printer->SetOrientation(QPageLayout::Landscape);
  printer->SaveMarginSettings();
  SettingsStore& store = scope_.Store();
  // The unit is stored as a number, 1 for millimetres and 0 for inches, and the direction as 0 for
  // landscape.
  EXPECT_EQ(store.ReadInt("RichPrint.Settings/Marges", "CodeMeasurement"), 1);
  EXPECT_EQ(store.ReadInt("RichPrint.Settings/Marges", "CodeDirection"), 0);
  EXPECT_EQ(store.ReadDouble("RichPrint.Settings/Marges", "MarginRight"), 12.25);

  // A second printer starts from the defaults, so the values below can only have come from the
  // store.
  const auto other = PdfPrinter("other.pdf");
  other->LoadMarginSettings();
  EXPECT_DOUBLE_EQ(other->MarginLeft(), 31.5);
  EXPECT_DOUBLE_EQ(other->MarginTop(), 22.0);
  EXPECT_DOUBLE_EQ(other->MarginBottom(), 18.0);
  EXPECT_DOUBLE_EQ(other->MarginRight(), 12.25);
  EXPECT_EQ(other->Orientation(), QPageLayout::Landscape);

  other->CompressPreview = false;
  other->SaveCompressSetting();
  EXPECT_EQ(store.ReadBool("RichPrint.Settings/Compress", "CompressPreview"), false);
}

TEST_F(RichPrinterSettingsTest, AGroupWithOnlyBorderLinesKeepsTheDefaults) {
  // The group exists but holds none of the margin keys. Loading must fall back key by key and not
  // read missing numbers as zero, which would also turn the unit into inches.
  scope_.Store().WriteBool("RichPrint.Settings/Marges", "Kaderlijnen", true);
  const auto printer = PdfPrinter();
  printer->LoadMarginSettings();
  EXPECT_EQ(printer->MeasureUnit(), TMeasureUnit::muMillimeters);
  EXPECT_DOUBLE_EQ(printer->MarginTop(), 30.0);
  EXPECT_DOUBLE_EQ(printer->MarginLeft(), 25.0);
  EXPECT_EQ(printer->Orientation(), QPageLayout::Portrait);
}

TEST_F(RichPrinterSettingsTest, StoredInchesAreReadAsInches) {
  SettingsStore& store = scope_.Store();
  store.WriteInt("RichPrint.Settings/Marges", "CodeMeasurement", 0);
  store.WriteDouble("RichPrint.Settings/Marges", "MarginLeft", 1.5);
  const auto printer = PdfPrinter();
  // The stored unit has to take effect before the margins are read. Taken as millimetres, 1.5
  // would lie below the 6 mm gutter and be raised to it.
  printer->LoadMarginSettings();
  EXPECT_EQ(printer->MeasureUnit(), TMeasureUnit::muInches);
  EXPECT_DOUBLE_EQ(printer->MarginLeft(), 1.5);
  EXPECT_NEAR(printer->MarginTop(), 30.0 / 25.4, 1e-9);  // converted, not stored
  EXPECT_EQ(printer->TextLeft(), 758);                   // (1.5 in - 142 px) at 600 dpi
}

}  // namespace
}  // namespace quorv::rich_printer_test
