// Reading report RTF into a document and writing it back.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <random>
#include <string>

#include "model/rich_text.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "reports/rtf_reader.h"
#include "reports/rtf_writer.h"

namespace quorv::rtf_round_trip_test {
namespace {

// One line per paragraph (alignment and indents) and per run (text and
// format), so that two documents compare as text.
std::string Describe(const QTextDocument& document) {
  std::string out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    // The mask drops the vertical alignment bits, so only the horizontal alignment is compared.
    out += "P align=" + std::to_string(static_cast<int>(b.alignment() & Qt::AlignHorizontal_Mask)) +
           " left=" + std::to_string(b.leftMargin()) + " right=" + std::to_string(b.rightMargin()) +
           " first=" + std::to_string(b.textIndent()) + "\n";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat c = f.charFormat();
      if (c.isImageFormat()) {
        // A picture is described by the size of the image behind its name. The name itself is left
        // out, since it may differ between two documents that are otherwise equal.
        const QImage image =
            document.resource(QTextDocument::ImageResource, QUrl(c.toImageFormat().name()))
                .value<QImage>();
        out += "  picture " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
               "\n";
        continue;
      }
      // Only the first font family counts, and it is empty when the format names none. Weights
      // above 500 count as bold, so a medium weight of exactly 500 does not.
      out += "  [" + f.text().toStdString() + "] " +
             c.fontFamilies().toStringList().value(0).toStdString() + " " +
             std::to_string(c.fontPointSize()) + " " + c.foreground().color().name().toStdString() +
             (c.fontWeight() > 500 ? " b" : "") + (c.fontItalic() ? " i" : "") +
             (c.fontUnderline() ? " ul" : "") + "\n";
    }
  }
  return out;
}

// One stretch of text with a single format, flattened from Qt's fragment so that tests can compare
// plain values.
struct TextRun {
  QString text;
  QString family;
  double size;
  QColor colour;
  bool bold, italic, underline;
};

// Collects the fragments of all paragraphs in document order. A new run starts at each change of
// format and at each paragraph, an empty paragraph adds none, and a picture comes through as a run
// of its own.
std::vector<TextRun> Runs(const QTextDocument& document) {
  std::vector<TextRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat c = it.fragment().charFormat();
      runs.push_back({it.fragment().text(), c.fontFamilies().toStringList().value(0),
                      c.fontPointSize(), c.foreground().color(), c.fontWeight() > 500,
                      c.fontItalic(), c.fontUnderline()});
    }
  }
  return runs;
}

// A small report as the report writers make it.
std::string SmallReport() {
  const ScopedSettings keep;
  AppSettings().RtfOutput = true;
  // Written through the same header, prefix and trailer functions as a real report, but kept in
  // memory, so the reader is tested on what the report code produces.
  OutputTextFile f;
  f.CreateInMemory();
  WriteRtfHeader(f);
  f.WriteLine("\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 ");
  f.Write(RtfPrefix("Courier New", 10, RtfColour::Black, false, false, false, false) + "Node   1");
  f.WriteLine();
  // The flags after the colour are italic, bold and underline, and the last one continues the
  // current paragraph. This call therefore starts a new line in bold underlined red, and the next
  // one adds italic silver text to that same line.
  f.Write(RtfPrefix("Times New Roman", 14, RtfColour::Red, false, true, true, false) + "Moments");
  f.Write(RtfPrefix("Courier New", 10, RtfColour::Silver, true, false, false, true) +
          " caf\\'e9 \\{x\\} a\\\\b");
  f.WriteLine();
  // The two blanks after \cf0 are deliberate: the reader takes the first as the end of the control
  // word and must keep the second as text.
  f.Write(RtfPrefix("Courier New", 10, RtfColour::Black, false, false, false, false) +
          "\\cf0  Value");
  f.WriteLine();
  WriteRtfTrailer(f);
  return f.MemoryBytes();
}

// Turns pairs of hex digits into bytes, "0A" into 10. A single digit left over at the end is
// ignored, and a pair that does not start with a hex digit makes std::stoi throw.
std::string Hex2Bytes(std::string_view hex) {
  std::string out;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(k, 2)), nullptr, 16));
  return out;
}

// A 2 x 2 8-bit bitmap with four palette colours; the bottom row comes first.
const char kDib2x2[] =
    "28000000020000000200000001000800000000001000000000000000000000000400000000000000"
    "0000FF00"   // 0: red
    "00FF0000"   // 1: green
    "FF000000"   // 2: blue
    "FFFFFF00"   // 3: white
    "00010000"   // bottom row: red, green
    "02030000";  // top row: blue, white

TEST(RtfReader, ReadsEveryRunOfAReportWithItsFormat) {
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(SmallReport(), document));
  EXPECT_EQ(document.blockCount(), 4);  // the head line's paragraph, then three lines
  EXPECT_EQ(document.toPlainText().toStdString(), "\nNode   1\nMoments caf\u00e9 {x} a\\b\n Value");
  const std::vector<TextRun> runs = Runs(document);
  // The empty first paragraph has no fragment, so run 0 is already the first report line.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Node   1");
  EXPECT_EQ(runs[0].family, "Courier New");
  EXPECT_EQ(runs[0].size, 10.0);
  EXPECT_EQ(runs[0].colour, QColor(Qt::black));
  EXPECT_FALSE(runs[0].bold || runs[0].italic || runs[0].underline);
  EXPECT_EQ(runs[1].text, "Moments");
  EXPECT_EQ(runs[1].family, "Times New Roman");
  EXPECT_EQ(runs[1].size, 14.0);
  EXPECT_EQ(runs[1].colour, QColor(255, 0, 0));
  EXPECT_TRUE(runs[1].bold && runs[1].underline && !runs[1].italic);
  // Continued in the same paragraph; silver is entry 14 of the table.
  EXPECT_EQ(runs[2].text, QString::fromUtf8(" caf\u00e9 {x} a\\b"));
  EXPECT_EQ(runs[2].colour, QColor(192, 192, 192));
  EXPECT_TRUE(runs[2].italic && !runs[2].bold);
  // One blank ends a control word, the second is text.
  EXPECT_EQ(runs[3].text, " Value");
}

TEST(RtfReader, ControlWordsOfFormatAndParagraph) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Courier New;}}"
      "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\pard\\qc\\li720\\ri360\\fi-360\\b\\i\\ul\\cf1\\fs30 A\\b0\\i0\\ulnone B\\ul C\\ul0 D"
      "\\par \\pard\\qr x\\tab y\\line z\\plain p\\par {\\*\\unknown hidden}{\\stylesheet s}"
      "{\\info i}\\foo123 \\uc1\\u8364?\\u-4064?\\'80}";
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(rtf, document));
  const QTextBlock first = document.begin();
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Twips to screen pixels at 96 per inch: 720 twips are half an inch.
  EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 48.0);
  EXPECT_DOUBLE_EQ(first.blockFormat().rightMargin(), 24.0);
  EXPECT_DOUBLE_EQ(first.blockFormat().textIndent(), -24.0);
  const std::vector<TextRun> runs = Runs(document);
  // Runs covers the later paragraphs too, so there may be more than the four checked here.
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "A");
  EXPECT_TRUE(runs[0].bold && runs[0].italic && runs[0].underline);
  // \cf counts table entries from 0, so \cf1 is the second one, blue.
  EXPECT_EQ(runs[0].colour, QColor(0, 0, 255));
  // \fs counts half points: 30 is 15 points.
  EXPECT_EQ(runs[0].size, 15.0);
  // No \f occurs in the text, so the font comes from \deff1.
  EXPECT_EQ(runs[0].family, "Courier New");
  EXPECT_EQ(runs[1].text, "B");
  EXPECT_FALSE(runs[1].bold || runs[1].italic || runs[1].underline);
  EXPECT_TRUE(runs[2].underline);
  EXPECT_FALSE(runs[3].underline);
  const QTextBlock second = first.next();
  EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // \pard clears the indents of the paragraph before; without that the 48 pixels would carry over.
  EXPECT_EQ(second.blockFormat().leftMargin(), 0.0);
  // \line breaks the line inside the paragraph, so the text stays one block with a line separator
  // in it.
  EXPECT_EQ(second.text(), QString("x\ty") + QChar(QChar::LineSeparator) + "zp");
  // \plain: the default font of \deff, 12 points, black, no styles.
  const std::vector<TextRun> secondRuns = [&] {
    std::vector<TextRun> r;
    for (auto it = second.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat c = it.fragment().charFormat();
      r.push_back({it.fragment().text(), c.fontFamilies().toStringList().value(0),
                   c.fontPointSize(), c.foreground().color(), false, false, false});
    }
    return r;
  }();
  // \plain changes the format in the middle of the paragraph, which makes "p" the last run.
  EXPECT_EQ(secondRuns.back().text, "p");
  EXPECT_EQ(secondRuns.back().size, 12.0);
  EXPECT_EQ(secondRuns.back().family, "Courier New");
  EXPECT_EQ(secondRuns.back().colour, QColor(Qt::black));
  // Skipped destinations leave nothing; \u with its fallback, \'80 the euro.
  EXPECT_EQ(second.next().text(), QString::fromUtf8("\u20ac\uf020\u20ac"));
}

TEST(RtfReader, AParameterOfManyDigitsIsWholeAndSaturates) {
  QTextDocument document;
  ASSERT_TRUE(
      ReadRtf("{\\rtf1 a\\fs99999999999999 b\\li-" + std::string(40, '9') + " c}", document));
  // All digits must be consumed as part of the parameter, even 40 of them. Digits left over would
  // show up as text between the letters.
  EXPECT_EQ(document.toPlainText(), "abc");
  // The size stays large instead of wrapping round to a small or negative number.
  EXPECT_GT(Runs(document).back().size, 100.0);
}

TEST(RtfReader, PictureOfTwoByTwoPixelsBottomRowFirst) {
  const std::string rtf = std::string("{\\rtf1 {\\pict\\dibitmap ") + kDib2x2 + " }}";
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(rtf, document));
  // Stays a null image if the document holds no picture. The size check below then stops the test
  // before a pixel is read.
  QImage image;
  for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
    const QTextCharFormat c = it.fragment().charFormat();
    if (c.isImageFormat())
      image = document.resource(QTextDocument::ImageResource, QUrl(c.toImageFormat().name()))
                  .value<QImage>();
  }
  ASSERT_EQ(image.size(), QSize(2, 2));
  // QImage counts rows from the top while the bitmap stores the bottom row first, so its first
  // data row, red and green, belongs at y = 1.
  EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));

  // A 1 x 1 24-bit bitmap whose header announces a colour table of one
  // entry (33 22 11): the row after it holds the pixel, red.
  const std::optional<QImage> withTable = DecodeDib(
      Hex2Bytes("28000000010000000100000001001800000000000400000000000000000000000100000000000000"
                "11223300"
                "0000FF00"),
      100);
  ASSERT_TRUE(withTable);
  // Pixels are stored as blue, green, red, so 00 00 FF is red. If the colour table were not
  // skipped, its 11 22 33 would be read as the pixel instead.
  EXPECT_EQ(withTable->pixel(0, 0), qRgb(255, 0, 0));

  // The same with "\dibitmap0"; other picture kinds are skipped whole.
  QTextDocument zero;
  ASSERT_TRUE(ReadRtf(std::string("{\\rtf1 a{\\pict\\dibitmap0 ") + kDib2x2 + "}b}", zero));
  EXPECT_EQ(zero.characterCount(), 4);  // a, the picture, b and the end mark
  QTextDocument other;
  // The hex digits of a skipped picture must not turn up as text between a and b.
  ASSERT_TRUE(ReadRtf("{\\rtf1 a{\\pict\\pngblip 89504E47}b}", other));
  EXPECT_EQ(other.toPlainText(), "ab");
}

TEST(RtfReader, DamagedInputOpensAsPlainTextOfTheBytes) {
  const std::string header = "{\\rtf1\\ansi ";
  std::string deep = header;
  // Groups left open at the end are accepted, as a later test shows, so it is the depth of 1000
  // that must make this input fail.
  for (int k = 0; k < 1000; ++k) deep += "{";
  // The numbers are little-endian: A0860100 is 0x000186A0, or 100000, for both width and height.
  // The header thus claims ten thousand million pixels with no data behind them.
  std::string tooLarge = header + "{\\pict\\dibitmap " + "28000000" + "A0860100" + "A0860100" +
                         "01001800" + std::string(48, '0') + "}}";
  // 100 hex digits are 50 bytes: the 40-byte header and 10 of the 16 palette bytes, with no pixel
  // at all.
  std::string shortBits =
      header + "{\\pict\\dibitmap " + std::string(kDib2x2).substr(0, 100) + "}}";
  // The last case gives its length, 12, because it begins with a zero byte, which would otherwise
  // end the string at once.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"closing brace too many", header + "a}}"},
      {"escape without hex", header + "\\'zz}"},
      {"escape cut at the end", header + "\\'4"},
      {"nesting too deep", deep},
      {"picture beyond the limit", tooLarge},
      {"picture shorter than its header says", shortBits},
      {"binary garbage", header + std::string("\x00\x01\x02\x7f\x03garbage", 12) + "}"},
  };
  for (const auto& [what, bytes] : cases) {
    QTextDocument document;
    EXPECT_FALSE(ReadRtf(bytes, document)) << what;
    // False means that the text was not loaded as RTF, not that the document is unusable: it then
    // holds all the input bytes as plain text.
    EXPECT_FALSE(LoadTextDocument(bytes, document, QFont("Courier New", 10))) << what;
    EXPECT_EQ(document.toPlainText(), DecodePlainText(bytes)) << what;
  }
}

TEST(RtfReader, GroupsOpenAtTheEndCloseThere) {
  // An output whose calculation stopped before its trailer.
  std::string report = SmallReport();
  // Cuts at the last "\par }", where the trailer's closing part begins. It has to be found, since
  // resizing to npos would throw.
  report.resize(report.rfind("\\par }"));
  report += "{\\b cut off";
  QTextDocument document;
  // True shows that the report was still read as RTF and did not fall back to plain text.
  ASSERT_TRUE(LoadTextDocument(report, document, QFont()));
  EXPECT_TRUE(document.toPlainText().endsWith("cut off"));
  EXPECT_TRUE(Runs(document).back().bold);
}

TEST(RtfReader, LoadingLeavesNothingToUndo) {
  QTextDocument document;
  document.setPlainText("previous text");
  ASSERT_TRUE(document.isUndoRedoEnabled());
  ASSERT_TRUE(ReadRtf(SmallReport(), document));
  // Loading replaces the previous text for good; an undo must not bring it back. Undo itself stays
  // enabled for later edits.
  EXPECT_FALSE(document.isUndoAvailable());
  EXPECT_TRUE(document.isUndoRedoEnabled());
}

TEST(RtfReader, MutatedReportsNeverCrashAndStayBounded) {
  std::string base = SmallReport();
  // The picture goes in before the trailer, so that the random edits also hit bitmap data and its
  // control words.
  base.insert(base.rfind("\\par }"), std::string("{\\pict\\dibitmap ") + kDib2x2 + "}");
  // The fixed seed gives the same sequence on every run, so the round number in a failure message
  // is enough to reproduce the input.
  std::mt19937 random(20261215);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = base;
    const int edits = 1 + static_cast<int>(random() % 4);
    // An edit may cut the text at position 0. The check for empty then ends the round, because the
    // modulo by bytes.size() below would divide by zero.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = random() % bytes.size();
      // Four equally likely edits: overwrite a byte, cut off the rest, insert a brace, or insert a
      // backslash. The last two aim at the nesting and the control words.
      switch (random() % 4) {
        case 0:
          bytes[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          bytes.resize(at);
          break;
        case 2:
          bytes.insert(at, 1, random() % 2 ? '{' : '}');
          break;
        default:
          bytes.insert(at, 1, '\\');
          break;
      }
    }
    QTextDocument document;
    LoadTextDocument(bytes, document, QFont());
    // Both outcomes of loading are accepted, so its result is ignored. A document may hold at most
    // one character per input byte, plus the end mark that Qt counts even in an empty document.
    ASSERT_LE(document.characterCount(), static_cast<int>(bytes.size()) + 1) << round;
  }
}

TEST(PlainText, Utf8WhenValidElseWindows1252) {
  // C3 A9 is valid UTF-8 and becomes one character.
  EXPECT_EQ(DecodePlainText("caf\xc3\xa9"), QString::fromUtf8("caf\u00e9"));
  // E9 followed by a blank is not valid UTF-8, so the whole input is read as Windows-1252, where
  // 80 is the euro sign.
  EXPECT_EQ(DecodePlainText("caf\xe9 \x80"), QString::fromUtf8("caf\u00e9 \u20ac"));
  QTextDocument document;
  // RTF is recognised only at the very start of the input. Here the header stands on the second
  // line and stays visible as text, and the CR LF before it becomes one paragraph break.
  EXPECT_FALSE(
      LoadTextDocument("line 1\r\n{\\rtf1 not at the start}", document, QFont("Courier New", 10)));
  EXPECT_EQ(document.toPlainText(), "line 1\n{\\rtf1 not at the start}");
  // Plain text carries no format of its own, so it takes the font passed to LoadTextDocument.
  const QTextCharFormat format = document.begin().begin().fragment().charFormat();
  EXPECT_EQ(format.fontFamilies().toStringList().value(0), "Courier New");
  EXPECT_EQ(format.fontPointSize(), 10.0);
}

TEST(RtfWriter, StartsWithTheReportHeaderAndEndsWithTheTrailer) {
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(SmallReport(), document));
  const std::string rtf = WriteRtf(document);
  OutputTextFile header;
  header.CreateInMemory();
  WriteRtfHeader(header);
  EXPECT_EQ(rtf.substr(0, header.MemoryBytes().size()), header.MemoryBytes());
  EXPECT_TRUE(rtf.ends_with("\r\n\\par }\r\n"));
  // 14 points are written as \fs28, in half points.
  EXPECT_NE(rtf.find("\\plain\\f4\\fs28\\cf1\\b\\ul Moments"), std::string::npos);
  // Silver as the reports write it: entry 14, not the equal entry 9.
  EXPECT_NE(rtf.find("\\plain\\f3\\fs20\\cf14\\i  caf"), std::string::npos);
  EXPECT_NE(rtf.find("caf\\'e9 \\{x\\} a\\\\b"), std::string::npos);
  // Each line feed must follow a carriage return, so that lines end in CR LF throughout, as in the
  // reports.
  for (std::size_t at = rtf.find('\n'); at != std::string::npos; at = rtf.find('\n', at + 1))
    EXPECT_EQ(rtf[at - 1], '\r');
}

TEST(RtfWriter, WhatItWritesReadsBackToTheSameDocument) {
  QTextDocument report;
  ASSERT_TRUE(ReadRtf(SmallReport(), report));
  QTextDocument again;
  ASSERT_TRUE(ReadRtf(WriteRtf(report), again));
  // Describe compares formats and text, which toPlainText alone would not do.
  EXPECT_EQ(Describe(again), Describe(report));
  // Saved again, a saved report does not change by a byte.
  EXPECT_EQ(WriteRtf(again), WriteRtf(report));

  // Paragraph formats, a picture, fonts and colours beyond the header's
  // tables, and characters outside Windows-1252.
  QTextDocument built;
  QTextCursor cursor(&built);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  QTextCharFormat verdana;
  verdana.setFontFamilies({"Verdana"});
  verdana.setFontPointSize(11);
  verdana.setForeground(QColor(1, 2, 3));
  verdana.setFontItalic(true);
  // A new document already has one empty paragraph. Its format is set here, since insertBlock
  // would leave that paragraph empty in front of the title.
  cursor.setBlockFormat(centred);
  // The text mixes the difficult cases: sigma lies outside Windows-1252, the euro sign inside it,
  // the tab needs a control word and the braces must be escaped.
  cursor.insertText(QString::fromUtf8("Title \u03c3 \u20ac\t{x}"), verdana);
  QTextBlockFormat indented;
  // Whole pixels survive the round trip exactly, because each is 15 twips: 48, 12 and -24 pixels
  // are 720, 180 and -360 twips.
  indented.setLeftMargin(48);
  indented.setRightMargin(12);
  indented.setTextIndent(-24);
  QTextCharFormat courier;
  courier.setFontFamilies({"Courier New"});
  courier.setFontPointSize(10);
  courier.setForeground(QColor(Qt::black));
  cursor.insertBlock(indented, courier);
  cursor.insertText("before ", courier);
  const std::optional<QImage> picture = DecodeDib(Hex2Bytes(kDib2x2), 100);
  ASSERT_TRUE(picture);
  // The image format refers to the picture only by name, so the resource must be registered under
  // the same name for the writer to find it.
  built.addResource(QTextDocument::ImageResource, QUrl("p"), *picture);
  QTextImageFormat image;
  image.setName("p");
  cursor.insertImage(image);
  cursor.insertText(" after", courier);
  // Ends the document with an empty paragraph, which has to come back as well.
  cursor.insertBlock(QTextBlockFormat(), courier);

  const std::string rtf = WriteRtf(built);
  EXPECT_NE(rtf.find("{\\f6\\fnil Verdana;}"), std::string::npos);
  EXPECT_NE(rtf.find("\\red1\\green2\\blue3;}"), std::string::npos);
  // An 8-bit picture is written back as the same 8-bit bitmap (with the
  // image size of its padded rows, 4 x 2 bytes, where the fixture says 16).
  std::string eightBit(kDib2x2);
  // Hex digit 40 is byte 20 of the header, the image size field. Each row of two pixels is padded
  // to four bytes, so two rows make 8.
  eightBit.replace(40, 8, "08000000");
  EXPECT_NE(rtf.find("{\\pict\\dibitmap " + eightBit + "}"), std::string::npos);
  QTextDocument read;
  ASSERT_TRUE(ReadRtf(rtf, read));
  EXPECT_EQ(Describe(read), Describe(built));
  EXPECT_EQ(read.toPlainText(), built.toPlainText());
  // Writing what was just read gives the same bytes, so the added font and colour keep their
  // places in the tables.
  EXPECT_EQ(WriteRtf(read), rtf);
  // The picture's pixels come back.
  for (auto it = read.begin().next().begin(); !it.atEnd(); ++it) {
    const QTextCharFormat c = it.fragment().charFormat();
    if (!c.isImageFormat()) continue;
    const QImage back =
        read.resource(QTextDocument::ImageResource, QUrl(c.toImageFormat().name())).value<QImage>();
    // QImage's comparison also takes the pixel format into account, so both sides are converted to
    // one format and only the colours decide.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              picture->convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
}  // namespace quorv::rtf_round_trip_test
