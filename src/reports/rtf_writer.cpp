/*
 * Writes a QTextDocument as rich text and packs images as bitmaps in hex digits. Writer goes
 * through the blocks and their fragments in order, reduces each format to a small key and emits
 * control words when the key differs from the last one written. Fonts and colours that the fixed
 * tables lack are appended to the writer's lists on the way, and the text refers to them by index.
 * That is why the body is built first and the header last, with the additions put into its tables.
 */
#include "reports/rtf_writer.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/rich_text.h"
#include "model/text_file.h"
#include "reports/cp1252_tables.h"

namespace quorv {

namespace {

// The fonts of the reports' header, by number.
constexpr std::array<std::string_view, 6> kHeaderFonts{"MS Sans Serif", "Symbol",          "System",
                                                       "Courier New",   "Times New Roman", "Arial"};

// The colours of the reports' colour table, by index.
constexpr std::array<QRgb, 16> kHeaderColours{
    0x000000, 0xFF0000, 0x008000, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x00FF00,
    0x808080, 0xC0C0C0, 0x800000, 0x000080, 0x808000, 0x800080, 0xC0C0C0, 0x008080};

// Holds what WriteRun can express. Formats that differ in other ways give equal keys, and so no
// new control words.
struct RunKey {
  int font = 0;
  int halfPoints = 24;
  int colour = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const RunKey&) const = default;
};

struct ParagraphKey {
  int alignment = 0;  // 0 left, 1 centre, 2 right, 3 justified
  long left = 0;
  long right = 0;
  long first = 0;
  bool operator==(const ParagraphKey&) const = default;
};

class Writer {
 public:
  explicit Writer(const QTextDocument& document) : document_(document) {
    for (std::size_t k = 0; k < kHeaderFonts.size(); ++k)
      fonts_.push_back(QString::fromUtf8(kHeaderFonts[k].data(),
                                         static_cast<qsizetype>(kHeaderFonts[k].size())));
    colours_.assign(kHeaderColours.begin(), kHeaderColours.end());
  }

  // The body must be finished before Header is called, since RunOf may still add fonts and
  // colours. A \par ends the block before it, and the last one stands before the brace that closes
  // the outer group. The reader opens no paragraph after that mark, so the number of blocks is
  // kept.
  std::string Run() {
    body_.reserve(static_cast<std::size_t>(document_.characterCount()) * 2 + 256);
    body_ += "\\deflang1033";
    bool first = true;
    ParagraphKey paragraph;
    // Paragraph and run are tracked apart, because \pard leaves character properties alone and
    // \plain leaves paragraph properties alone.
    bool paragraphWritten = false;
    bool runWritten = false;
    RunKey run;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      if (!first) body_ += "\r\n\\par ";
      first = false;
      const ParagraphKey key = ParagraphOf(block.blockFormat());
      if (!paragraphWritten || !(key == paragraph)) {
        WriteParagraph(key);
        paragraph = key;
        paragraphWritten = true;
      }
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid()) continue;
        const QTextCharFormat format = fragment.charFormat();
        const RunKey next = RunOf(format);
        if (!runWritten || !(next == run)) {
          WriteRun(next);
          run = next;
          runWritten = true;
        }
        if (format.isImageFormat()) {
          const QImage image = ImageOf(format.toImageFormat());
          // Equal neighbouring images can share one fragment, with one character for each, so the
          // picture is written once per character.
          for (int k = 0; k < fragment.length(); ++k) WritePicture(image);
        } else {
          WriteText(fragment.text());
        }
      }
    }
    body_ += "\r\n\\par }\r\n";
    return Header() + body_;
  }

 private:
  std::string Header() const {
    OutputTextFile f;
    f.CreateInMemory();
    WriteRtfHeader(f);
    std::string header = f.MemoryBytes();
    // Fonts and colours beyond the reports' tables go before the closing
    // brace of their table.
    std::string extraFonts;
    // The number of a font is its index in fonts_, so the first one beyond the fixed six becomes
    // \f6. Colours carry no number in the file and have to be written in the order of colours_.
    for (std::size_t k = kHeaderFonts.size(); k < fonts_.size(); ++k)
      extraFonts += "{\\f" + std::to_string(k) + "\\fnil " + Escape(fonts_[k]) + ";}";
    std::string extraColours;
    for (std::size_t k = kHeaderColours.size(); k < colours_.size(); ++k)
      extraColours += "\\red" + std::to_string(qRed(colours_[k])) + "\\green" +
                      std::to_string(qGreen(colours_[k])) + "\\blue" +
                      std::to_string(qBlue(colours_[k])) + ";";
    // The first "}}" before a line end closes the last font and then the table; fontEnd + 1 puts
    // the new entries between the two braces. The last "}" before a line end is taken as the end
    // of the colour table.
    const std::size_t fontEnd = header.find("}}\r\n");
    const std::size_t colourEnd = header.rfind("}\r\n");
    // Colours go in first because they stand later in the header, so fontEnd still holds. The
    // other way round, colourEnd would have shifted.
    if (colourEnd != std::string::npos) header.insert(colourEnd, extraColours);
    if (fontEnd != std::string::npos) header.insert(fontEnd + 1, extraFonts);
    return header;
  }

  // Without a centre, right or justify flag the alignment stays 0, left. Twips are rounded: 10.5
  // pixels are 157.5 twips and become 158.
  ParagraphKey ParagraphOf(const QTextBlockFormat& f) const {
    ParagraphKey key;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) key.alignment = 1;
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) key.alignment = 2;
    if (a & Qt::AlignJustify) key.alignment = 3;
    // 15 twips are one screen pixel at 96 pixels per inch.
    key.left = std::lround(f.leftMargin() * 15.0);
    key.right = std::lround(f.rightMargin() * 15.0);
    key.first = std::lround(f.textIndent() * 15.0);
    return key;
  }

  // \pard sets the properties back, so zero values need no word. The blank ends the last word;
  // without it "Total" after \qc would read as \qcTotal.
  void WriteParagraph(const ParagraphKey& key) {
    body_ += "\\pard";
    static const char* const alignments[] = {"", "\\qc", "\\qr", "\\qj"};
    body_ += alignments[key.alignment];
    if (key.left != 0) body_ += "\\li" + std::to_string(key.left);
    if (key.right != 0) body_ += "\\ri" + std::to_string(key.right);
    if (key.first != 0) body_ += "\\fi" + std::to_string(key.first);
    body_ += ' ';
  }

  // An unset family or size comes from the document's default font. A size that is still not
  // positive, as with a font set in pixels, becomes 12 points. 9.5 points give 19 half points.
  RunKey RunOf(const QTextCharFormat& f) {
    RunKey key;
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty()) family = document_.defaultFont().family();
    key.font = FontIndex(family);
    double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                            : document_.defaultFont().pointSizeF();
    if (size <= 0) size = 12.0;
    key.halfPoints = static_cast<int>(std::lround(size * 2.0));
    QRgb colour = 0;
    // The mask cuts off alpha, so that the value can be compared with table entries, which have
    // none.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
      colour = f.foreground().color().rgb() & 0xFFFFFF;
    key.colour = ColourIndex(colour);
    // Weights above Medium, demi-bold included, are written as plain bold.
    key.bold = f.fontWeight() > QFont::Medium;
    key.italic = f.fontItalic();
    key.underline = f.fontUnderline();
    return key;
  }

  // Appends an unknown family. The list only grows, so numbers already written to the body stay
  // valid.
  int FontIndex(const QString& family) {
    for (std::size_t k = 0; k < fonts_.size(); ++k)
      if (fonts_[k] == family) return static_cast<int>(k);
    fonts_.push_back(family);
    return static_cast<int>(fonts_.size() - 1);
  }

  int ColourIndex(QRgb colour) {
    // The reports' own choice first: silver is entry 14 of their table, not 9.
    const std::uint32_t windowsColour = static_cast<std::uint32_t>(qRed(colour)) |
                                        static_cast<std::uint32_t>(qGreen(colour)) << 8 |
                                        static_cast<std::uint32_t>(qBlue(colour)) << 16;
    // An index of 0 can mean black or a colour the fixed table lacks, and colour == 0 tells the
    // two apart. The argument has red in the low byte: 0xFF0000 is passed as 0x0000FF.
    if (const int index = RtfColourIndex(windowsColour); index != 0 || colour == 0) return index;
    for (std::size_t k = kHeaderColours.size(); k < colours_.size(); ++k)
      if ((colours_[k] & 0xFFFFFF) == colour) return static_cast<int>(k);
    colours_.push_back(colour);
    return static_cast<int>(colours_.size() - 1);
  }

  // Starts from \plain, so a property that is off needs no word. Bold black Arial of 10 points
  // gives "\plain\f5\fs20\cf0\b " with a blank to end the last word.
  void WriteRun(const RunKey& key) {
    body_ += "\\plain\\f" + std::to_string(key.font) + "\\fs" + std::to_string(key.halfPoints) +
             "\\cf" + std::to_string(key.colour);
    if (key.bold) body_ += "\\b";
    if (key.italic) body_ += "\\i";
    if (key.underline) body_ += "\\ul";
    body_ += ' ';
  }

  void WriteText(const QString& text) { AppendEscaped(body_, text); }

  static std::string Escape(const QString& text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
  }

  static void AppendEscaped(std::string& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    const auto& bytes = Utf16ToCp1252();
    for (const QChar qc : text) {
      const char16_t c = qc.unicode();
      if (c == u'\\' || c == u'{' || c == u'}') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c == u'\t') {
        out += "\\tab ";
      } else if (c == QChar::LineSeparator || c == u'\n') {
        out += "\\line ";
      } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
        // Control characters carry nothing a reader shows.
      } else if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (const unsigned char b = bytes[c]; b != 0) {
        out += "\\'";
        out += hex[b >> 4];
        out += hex[b & 15];
      } else {
        out += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
      }
    }
  }

  // Gives a null image when the resource is missing or of another type; WritePicture then writes
  // nothing.
  QImage ImageOf(const QTextImageFormat& format) const {
    const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    return {};
  }

  void WritePicture(const QImage& image) {
    if (image.isNull()) return;
    body_ += "{\\pict\\dibitmap ";
    body_ += HexDigits(EncodeDib(image));
    body_ += '}';
  }

  const QTextDocument& document_;
  std::vector<QString> fonts_;
  std::vector<QRgb> colours_;
  std::string body_;
};

void PutLe32(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void PutLe16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

}  // namespace

std::string WriteRtf(const QTextDocument& document) {
  return Writer(document).Run();
}

// Writes the header and 24-bit rows that DecodeDib reads back. Other formats are converted first,
// which drops transparency. Rows run from the bottom up, in line with the positive height, and are
// padded to four bytes: width 5 gives 15 bytes and a stride of (15 + 3) / 4 * 4 = 16.
std::string EncodeDib(const QImage& source) {
  if (source.format() == QImage::Format_Indexed8) return EncodeDib8(source);
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::string out;
  out.reserve(40 + static_cast<std::size_t>(stride) * height);
  PutLe32(out, 40);
  PutLe32(out, width);
  PutLe32(out, height);
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);  // uncompressed
  PutLe32(out, stride * height);
  PutLe32(out, 3780);  // 96 pixels per inch
  PutLe32(out, 3780);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out += static_cast<char>(qBlue(row[x]));
      out += static_cast<char>(qGreen(row[x]));
      out += static_cast<char>(qRed(row[x]));
    }
    out.append(stride - width * 3, '\0');
  }
  return out;
}

// Keeps the indexes and the colour table, so that DecodeDib gives an indexed image again. The
// number of table entries stands at byte 32 of the header and decides where the rows begin, at 40
// + 4 * colours.
std::string EncodeDib8(const QImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  const std::uint32_t stride = (width + 3) / 4 * 4;
  const QList<QRgb> table = image.colorTable();
  const auto colours = static_cast<std::uint32_t>(table.size());
  std::string out;
  out.reserve(40 + 4 * colours + static_cast<std::size_t>(stride) * height);
  PutLe32(out, 40);
  PutLe32(out, width);
  PutLe32(out, height);  // positive: the rows run bottom-up
  PutLe16(out, 1);
  PutLe16(out, 8);
  PutLe32(out, 0);
  PutLe32(out, stride * height);
  PutLe32(out, 0);
  PutLe32(out, 0);
  PutLe32(out, colours);
  PutLe32(out, 0);
  for (const QRgb c : table) {
    out += static_cast<char>(qBlue(c));
    out += static_cast<char>(qGreen(c));
    out += static_cast<char>(qRed(c));
    out += '\0';
  }
  for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), width);
    out.append(stride - width, '\0');
  }
  return out;
}

// Goes through unsigned char, since a negative char would give a negative index. 0x4D becomes
// "4D", high half first, as the reader pairs the digits.
std::string HexDigits(std::string_view bytes) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

}  // namespace quorv
