// The decorations of a page, replayed from the preview's page pictures into a
// device that records every text and line, checked against the formulas of
// the page layout.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "print_test_support.h"
#include "reports/rich_printer.h"

namespace quorv::page_frame_test {
namespace {

using testing::PageList;
using testing::Recording;
using testing::RecordingDevice;

class PageFrameTest : public ::testing::Test {
 protected:
  PageFrameTest() : printer_(std::make_unique<PdfPrintDevice>(dir_.filePath("metrics.pdf"))) {
    printer_.SetTitle(QStringLiteral("Frame report"));
    printer_.PageBorders = AllPageBorders;
  }

  Recording Replay(QPicture page) {
    RecordingDevice device;
    QPainter painter(&device);
    const PreviewPageInfo info = printer_.PreviewInfo();
    PlayPage(painter, page, QSize(info.pageWidth, info.pageHeight),
             QRectF(0, 0, info.pageWidth, info.pageHeight));
    painter.end();
    return device.recording;
  }

  static std::optional<Recording::Text> Find(const Recording& r, const QString& text) {
    const auto it = std::find_if(r.texts.begin(), r.texts.end(),
                                 [&](const Recording::Text& t) { return t.text == text; });
    if (it == r.texts.end()) return std::nullopt;
    return *it;
  }

  QFontMetrics HeaderMetrics() {
    return QFontMetrics(printer_.Font_HeaderFooter(), &printer_.Device()->Device());
  }

  QTemporaryDir dir_;
  RichPrinter printer_;
};

TEST_F(PageFrameTest, HeaderFooterLogoAndBordersStandWhereTheFormulasPutThem) {
  QImage logo(40, 30, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  printer_.BitmapLogo = logo;
  const auto document = testing::NumberedLines(200);
  PageList pages;
  printer_.RenderPreview(*document, pages);
  ASSERT_GE(pages.pages.size(), 2u);
  const Recording second = Replay(pages.pages[1]);

  const QFontMetrics metrics = HeaderMetrics();
  const int lineHeight = metrics.height() + metrics.leading();
  // The page measures at 600 dpi: printable 198 x 284 mm = 4677 x 6709 px;
  // text left 25 - 6 mm = 449, top margin 30 - 6 mm = 567; right margin
  // 15 - 6 mm = 213; bottom margin 25 - 7 mm = 425 (more than a line). The
  // logo (below) stands in a band of its own: the text starts half a line
  // below it.
  const int topMargin = 567;
  const int logoTop = (topMargin - lineHeight) / 2 + lineHeight;
  const int logoBottom = logoTop + 385;
  const int textTop = logoBottom + lineHeight / 2;
  const int textLeft = 449;
  const int areaWidth = 4677 - 449 - 213;
  const int areaHeight = 6709 - textTop - 425;
  const int bottomMargin = 425;
  ASSERT_EQ(printer_.LineHeight(), lineHeight);
  ASSERT_EQ(printer_.TextAreaWidth(), areaWidth);
  ASSERT_EQ(printer_.TextAreaHeight(), areaHeight);

  // Header: top of the line at round((TextTop - line height) / 2), right
  // aligned in a 100 mm column (2362 px) less the 6 px inset.
  const auto header = Find(second, QStringLiteral("Frame report"));
  ASSERT_TRUE(header.has_value());
  EXPECT_NEAR(header->at.y() - metrics.ascent(), std::nearbyint((topMargin - lineHeight) / 2.0),
              0.5);
  EXPECT_NEAR(header->at.x() + metrics.horizontalAdvance(header->text), textLeft + 2362 - 6, 1.0);

  // Footer of the second page, in the middle of the bottom margin.
  const auto footer = Find(second, QStringLiteral("Page 2"));
  ASSERT_TRUE(footer.has_value());
  EXPECT_NEAR(footer->at.y() - metrics.ascent(),
              textTop + (bottomMargin - lineHeight) / 2 + areaHeight, 0.5);
  EXPECT_FALSE(Find(second, QStringLiteral("Page 1")).has_value());

  // Border lines one offset (47 px) about the text area, the bottom one two
  // (the pen's square caps reach one pen width further).
  const auto hasLine = [&](QLineF expected) {
    return std::any_of(second.lines.begin(), second.lines.end(), [&](const QLineF& l) {
      return (l.p1() - expected.p1()).manhattanLength() <= 2.5 &&
             (l.p2() - expected.p2()).manhattanLength() <= 2.5;
    });
  };
  const int left = textLeft - 47;
  const int right = textLeft + areaWidth + 47;
  EXPECT_TRUE(hasLine(QLineF(left, textTop - 47, right, textTop - 47)));
  EXPECT_TRUE(hasLine(QLineF(left, textTop + areaHeight + 94, right, textTop + areaHeight + 94)));
  EXPECT_TRUE(hasLine(QLineF(left, textTop - 47, left, textTop + areaHeight + 94)));
  EXPECT_TRUE(hasLine(QLineF(right, textTop - 47, right, textTop + areaHeight + 94)));

  // The logo: 25 x 20 mm scaled by text-area pixels per paper length, one
  // line below the header line's top.
  ASSERT_EQ(second.images.size(), 1u);
  const QRectF image = second.images.front();
  EXPECT_NEAR(image.top(), logoTop, 0.5);
  EXPECT_NEAR(image.left(), textLeft, 0.5);
  EXPECT_NEAR(image.width(), 478, 0.5);   // [25 / 210 x 4015] = [477.98]
  EXPECT_NEAR(image.height(), 385, 0.5);  // [20 / 297 x 5717] = [384.98]

  // Body text stays inside the text area, clear of the logo: the top of
  // every line lies below the logo's bottom.
  for (const Recording::Text& t : second.texts) {
    if (!t.text.startsWith(QLatin1String("Line"))) continue;
    EXPECT_GE(t.at.y() - metrics.ascent(), logoBottom) << t.text.toStdString();
    EXPECT_LE(t.at.y(), textTop + areaHeight);
  }
}

TEST_F(PageFrameTest, AnEmptyDocumentGivesOneDecoratedPage) {
  QTextDocument empty;
  PageList pages;
  printer_.RenderPreview(empty, pages);
  ASSERT_EQ(pages.pages.size(), 1u);
  const Recording page = Replay(pages.pages[0]);
  EXPECT_TRUE(Find(page, QStringLiteral("Frame report")).has_value());
  EXPECT_TRUE(Find(page, QStringLiteral("Page 1")).has_value());
  EXPECT_EQ(page.lines.size(), 4u);
  EXPECT_FALSE(printer_.Previewing());
}

TEST_F(PageFrameTest, NarrowColumnsCutTheirTextAndZeroWidthKeepsOneCharacter) {
  printer_.Header = QStringLiteral("Left|Middle text that is far too long|{$PAGE}");
  printer_.HeaderFormat = QStringLiteral("<40|^10|");
  printer_.Footer = QString();
  printer_.PageBorders = 0;
  QTextDocument empty;
  PageList pages;
  printer_.RenderPreview(empty, pages);
  const Recording page = Replay(pages.pages[0]);
  const QFontMetrics metrics = HeaderMetrics();
  // Left aligned: moved right by the inset.
  const auto left = Find(page, QStringLiteral("Left"));
  ASSERT_TRUE(left.has_value());
  EXPECT_NEAR(left->at.x(), 449 + 6, 0.5);
  // The middle column of 10 mm (236 px) holds a prefix no wider than it.
  const auto middle = std::find_if(page.texts.begin(), page.texts.end(), [](const auto& t) {
    return t.text.startsWith(QLatin1String("Mi"));
  });
  ASSERT_NE(middle, page.texts.end());
  EXPECT_LT(middle->text.size(), 20);
  EXPECT_LE(metrics.horizontalAdvance(middle->text), 236 + metrics.averageCharWidth());
  // The empty format gives a zero-width column that still prints "1".
  const auto number = Find(page, QStringLiteral("1"));
  ASSERT_TRUE(number.has_value());
  EXPECT_NEAR(number->at.x(), 449 + 945 + 236, 0.5);
  // No footer and no borders asked for: none drawn.
  EXPECT_TRUE(page.lines.empty());
}

}  // namespace
}  // namespace quorv::page_frame_test
