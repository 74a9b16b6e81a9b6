// Printing to PDF, read back with poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <map>

#include "print_test_support.h"
#include "reports/rich_printer.h"

namespace quorv::rich_print_pdf_test {
namespace {

using testing::NumberedLines;
using testing::PdfPageCount;
using testing::PdfText;

// Prints documents to real PDF files in a temporary directory and reads them back with poppler's
// tools, so the checks see what ends up on paper: page count, text per page and word positions.
// Print() uses one title, all borders and the default margins; tests that need other margins, a
// preview or the text scale build a RichPrinter of their own. The tools must be installed, since a
// failed run only yields empty text or a page count of -1.
class RichPrintPdfTest : public ::testing::Test {
 protected:
  // Prints `document` into a new PDF and returns its path.
  QString Print(const QTextDocument& document, int firstPage = 1) {
    // The counter gives each print its own file, so a test can print several documents and compare
    // them.
    const QString path = dir_.filePath(QStringLiteral("print%1.pdf").arg(++files_));
    RichPrinter printer(std::make_unique<PdfPrintDevice>(path));
    printer.SetTitle(QStringLiteral("Portal frame 12"));
    printer.PageBorders = AllPageBorders;
    printer.PrintRichText(document, firstPage);
    lastPageNumber_ = printer.CurrentPageNumber();
    return path;
  }

  // The numbers of the "Line n" texts in the order the PDF holds them.
  static std::vector<int> LineNumbers(const QString& text) {
    std::vector<int> numbers;
    static const QRegularExpression line(QStringLiteral("Line (\\d+)"));
    for (auto it = line.globalMatch(text); it.hasNext();)
      numbers.push_back(it.next().captured(1).toInt());
    return numbers;
  }

  QTemporaryDir dir_;
  int files_ = 0;
  int lastPageNumber_ = 0;
};

TEST_F(RichPrintPdfTest, EveryLinePrintedOnceInOrderWithHeaderAndFooterPerPage) {
  const auto document = NumberedLines(300);
  const QString pdf = Print(*document);
  const int pages = PdfPageCount(pdf);
  // With more than two pages the loop below also meets a page that is neither first nor last; a
  // failed pdfinfo (-1) stops here.
  ASSERT_GT(pages, 2);
  EXPECT_EQ(pages, lastPageNumber_);

  std::vector<int> expected(300);
  for (int i = 0; i < 300; ++i) expected[i] = i + 1;
  EXPECT_EQ(LineNumbers(PdfText(pdf)), expected);

  for (int page = 1; page <= pages; ++page) {
    const QString text = PdfText(pdf, page);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("Portal frame 12"))) << page;
  }
}

TEST_F(RichPrintPdfTest, TheCallerNumbersTheFirstPage) {
  const auto document = NumberedLines(3);
  const QString pdf = Print(*document, 7);
  EXPECT_TRUE(PdfText(pdf, 1).contains(QStringLiteral("Page 7")));
}

TEST_F(RichPrintPdfTest, ALastCharacterGetsItsPageAndTrailingParagraphMarksNone) {
  // How many lines fill the first page.
  const QString full = Print(*NumberedLines(300));
  // Measured and not assumed, because the number of lines depends on margins and fonts.
  const int perPage = static_cast<int>(LineNumbers(PdfText(full, 1)).size());
  ASSERT_GT(perPage, 10);

  auto oneMore = NumberedLines(perPage);
  QTextCursor cursor(oneMore.get());
  cursor.movePosition(QTextCursor::End);
  // The newline starts paragraph perPage + 1, so the x is the first text that no longer fits on
  // page 1.
  cursor.insertText(QStringLiteral("\nx"));
  const QString withCharacter = Print(*oneMore);
  ASSERT_EQ(PdfPageCount(withCharacter), 2);
  EXPECT_EQ(PdfText(withCharacter, 2).split(QLatin1Char('\n')).filter("x").size(), 1);

  auto trailing = NumberedLines(perPage);
  QTextCursor end(trailing.get());
  end.movePosition(QTextCursor::End);
  // The five newlines add five paragraphs below a full page, which would open a second page if
  // blank ones at the end counted.
  end.insertText(QStringLiteral("\n\n\n  \n\t\n"));
  EXPECT_EQ(PdfPageCount(Print(*trailing)), 1);
}

TEST_F(RichPrintPdfTest, AnEmptyDocumentPrintsOneDecoratedPage) {
  QTextDocument empty;
  const QString pdf = Print(empty);
  EXPECT_EQ(PdfPageCount(pdf), 1);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Portal frame 12")));
  EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
}

TEST_F(RichPrintPdfTest, MarginsThatLeaveNoTextAreaPrintOneDecoratedPage) {
  struct Case {
    double top, bottom, left, right;
  };
  // No height left (200 + 100 mm of 297), then no width (100 + 110 mm of 210).
  for (const Case c : {Case{200, 100, 25, 15}, Case{30, 25, 100, 110}}) {
    const QString path = dir_.filePath(QStringLiteral("empty-area%1.pdf").arg(++files_));
    RichPrinter printer(std::make_unique<PdfPrintDevice>(path));
    printer.SetTitle(QStringLiteral("Portal frame 12"));
    printer.SetMarginTop(c.top);
    printer.SetMarginBottom(c.bottom);
    printer.SetMarginLeft(c.left);
    printer.SetMarginRight(c.right);
    // The product is 0 as soon as one side is. In the first case the margins exceed the paper by 3
    // mm, so the height has to stop at 0 and not go negative; in the second they use up the width
    // exactly.
    ASSERT_EQ(printer.TextAreaWidth() * printer.TextAreaHeight(), 0) << c.top << " " << c.left;
    printer.PrintRichText(*NumberedLines(40), 1);
    EXPECT_EQ(PdfPageCount(path), 1) << c.top << " " << c.left;
    EXPECT_EQ(printer.CurrentPageNumber(), 1);
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Page 1")));
  }
}

TEST_F(RichPrintPdfTest, TheDocumentShownIsNotChanged) {
  const auto document = NumberedLines(80);
  // A page size unlike the paper's, so that laying out the caller's document itself for printing
  // would show.
  document->setPageSize(QSizeF(400, 300));
  const QString before = document->toPlainText();
  Print(*document);
  EXPECT_EQ(document->pageSize(), QSizeF(400, 300));
  EXPECT_EQ(document->toPlainText(), before);
}

// Word boxes of one PDF page: text -> (xMin, yMin) in points.
std::multimap<QString, QPointF> WordBoxes(const QString& pdf) {
  const QString html = testing::RunTool(QStringLiteral("pdftotext"),
                                        {"-bbox", "-f", "1", "-l", "1", pdf, QStringLiteral("-")});
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                     "yMax=\"[\\d.]+\">([^<]*)</word>"));
  // A word can occur more than once on a page, hence a multimap; equal keys keep their order of
  // insertion, which is the order of the tool's output.
  std::multimap<QString, QPointF> boxes;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    boxes.emplace(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
  }
  return boxes;
}

TEST_F(RichPrintPdfTest, AReplayedPreviewPageMatchesThePrintedPage) {
  auto document = std::make_unique<QTextDocument>();
  document->setHtml(QStringLiteral(
      "<p style='font-family:Times New Roman; font-size:14pt'>Bending moments M1 M2</p>"
      "<p style='font-family:Arial; font-size:9pt'>Node 12 displacement 0.0125 m</p>"
      "<p style='font-family:Courier New; font-size:11pt'>Beam  1   2.500   -3.750</p>"));
  const QString direct = Print(*document);

  const QString replayed = dir_.filePath(QStringLiteral("replayed.pdf"));
  {
    // This printer only supplies the page metrics and the recorded pictures; its own file is not
    // read. Title and borders equal those in Print(), so header and footer can be compared too.
    RichPrinter printer(std::make_unique<PdfPrintDevice>(dir_.filePath("metrics.pdf")));
    printer.SetTitle(QStringLiteral("Portal frame 12"));
    printer.PageBorders = AllPageBorders;
    testing::PageList pages;
    printer.RenderPreview(*document, pages);
    ASSERT_EQ(pages.pages.size(), 1u);
    PdfPrintDevice target(replayed);
    // Declared after the target so that it is destroyed first; leaving the block then ends the
    // painting and closes the file before WordBoxes reads it.
    QPainter painter(&target.Device());
    const PreviewPageInfo info = printer.PreviewInfo();
    const QSize paper(info.pageWidth, info.pageHeight);
    PlayPage(painter, pages.pages[0], paper, QRectF(QPointF(0, 0), paper));
  }
  const auto expected = WordBoxes(direct);
  const auto actual = WordBoxes(replayed);
  // The body has 13 words, and the title and page number add 5, so a minimum of 15 also requires
  // some of the header or footer and keeps two empty results from passing as equal.
  ASSERT_GE(expected.size(), 15u);
  ASSERT_EQ(actual.size(), expected.size());
  // Both maps are sorted by word, so walking them in step pairs equal words; repeated ones such as
  // 12, in the title and in the node line, pair up in the order they were read.
  for (auto e = expected.begin(), a = actual.begin(); e != expected.end(); ++e, ++a) {
    EXPECT_EQ(a->first, e->first);
    EXPECT_NEAR(a->second.x(), e->second.x(), 1.0) << e->first.toStdString();
    EXPECT_NEAR(a->second.y(), e->second.y(), 1.0) << e->first.toStdString();
  }
}

TEST_F(RichPrintPdfTest, ALineWiderThanThePageWrapsEvenWhenTheWindowDoesNotWrap) {
  // The output window shows reports unwrapped; on paper a line wider than
  // the text area must break, never run off the page.
  QTextDocument document;
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  document.setDefaultTextOption(option);
  QString line;
  for (int k = 1; k <= 30; ++k) line += QStringLiteral("word%1 ").arg(k);
  // One paragraph of 209 characters without a line break, so only wrapping can bring its end onto
  // the page.
  QTextCursor(&document).insertText(line + QStringLiteral("lastword"));
  const QString text = PdfText(Print(document));
  EXPECT_TRUE(text.contains(QStringLiteral("word30"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("lastword"))) << text.toStdString();
}

// A line of a report table: Courier New 10 pt in bold, as the reports write
// their table headings, after pages of prose in Times New Roman (the layout
// of a long document runs ahead of what is shown only so far).
std::unique_ptr<QTextDocument> ReportWithTableLine(const QString& row, const QString& prose) {
  auto document = std::make_unique<QTextDocument>();
  QTextCursor cursor(document.get());
  QTextCharFormat text;
  text.setFontFamilies({QStringLiteral("Times New Roman")});
  text.setFontPointSize(10);
  QTextCharFormat table;
  table.setFontFamilies({QStringLiteral("Courier New")});
  table.setFontWeight(QFont::Bold);
  table.setFontPointSize(10);
  for (int k = 1; k <= 400; ++k) {
    cursor.insertText(QStringLiteral("Line %1").arg(k), text);
    cursor.insertBlock();
  }
  cursor.insertText(prose, text);
  cursor.insertBlock();
  cursor.insertText(row, table);
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("End of report"), text);
  return document;
}

// A table row of `columns` columns of 11 characters, "first" to "last".
QString TableRow(int columns) {
  // The first and last columns have 9 characters and those between 11, so 10 columns give 9 + 8 *
  // 11 + 9 = 106 characters. A Courier New character is 0.6 em wide, 6 pt at size 10, which makes
  // 636 pt, more than the 595 pt width of A4 paper.
  QString row = QStringLiteral("   first ");
  for (int k = 2; k < columns; ++k) row += QStringLiteral("  %1").arg(1.0e-3 * k, 9, 'E', 3);
  return row + QStringLiteral("     last");
}

TEST_F(RichPrintPdfTest, AWideTableLineIsPrintedSmallerOnOneLineWhereProseBreaks) {
  struct Case {
    int columns;
    bool fits;  // at the smallest size
  };
  for (const Case c : {Case{6, true}, Case{10, true}, Case{16, false}}) {
    QString prose;
    for (int k = 1; k <= 40; ++k) prose += QStringLiteral("word%1 ").arg(k);
    const auto document = ReportWithTableLine(TableRow(c.columns), prose);
    // Used only to ask for the scale; the document is printed by Print(), whose printer has the
    // same default margins.
    RichPrinter printer(std::make_unique<PdfPrintDevice>(dir_.filePath(QStringLiteral("scale.pdf"))));
    const double scale = printer.TextScale(*document);
    const QString text = PdfText(Print(*document));
    // The prose breaks at the text area in every case.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("word1 .*word40"))))
        << text.toStdString();
    // Six columns make 62 characters or 372 pt and need no scaling, ten have to shrink, and
    // sixteen (172 characters, 1032 pt) would need less than the minimum, so the scale stops
    // there.
    if (c.columns == 6) {
      EXPECT_EQ(scale, 1.0);
    } else if (c.fits) {
      EXPECT_LT(scale, 1.0);
      EXPECT_GE(scale, RichPrinter::MinimumTextScale);
    } else {
      EXPECT_DOUBLE_EQ(scale, RichPrinter::MinimumTextScale);
    }
    // The row is one line of the page, whole, unless even the smallest size is too wide.
    const bool oneLine = text.contains(QRegularExpression(QStringLiteral("first [^\\n]* last")));
    // At sixteen columns the row still breaks at the smallest size, so its first and last words
    // stand on different lines; the next check then makes sure that its end is not lost.
    EXPECT_EQ(oneLine, c.fits) << c.columns << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("last"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("End of report")));
  }
}

}  // namespace
}  // namespace quorv::rich_print_pdf_test
