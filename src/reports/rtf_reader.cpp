/*
 * Turns the bytes of a rich text file, or failing that a plain text one, into the content of a
 * QTextDocument, and unpacks the bitmaps inside it. A Reader walks the bytes once from front to
 * back: braces push and pop a GroupState, control words change the current one, and characters go
 * where its destination points. Text gathers in a run that enters the document when its formatting
 * changes, a paragraph ends or a picture comes. Picture digits are collected until their group
 * closes and are then decoded. A thrown Malformed ends the pass: ReadRtf empties the document, and
 * LoadTextDocument shows the same bytes as plain text.
 */
#include "reports/rtf_reader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "model/cp1252.h"
#include "reports/cp1252_tables.h"

namespace quorv {

namespace {

int HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The caller must have checked that at + 3 lies inside b. The bytes pass through unsigned char,
// since a signed char of 0x80 or more would spread its sign over the higher bytes. 28 00 00 00
// gives 40.
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

class Malformed {};

// Where the characters of a group go. FontTable drops them until a font number turns the group
// into a FontEntry; Skip ignores characters and control words until the group closes.
enum class Destination { Text, FontTable, FontEntry, ColourTable, Picture, Skip };

// What a group carries: character and paragraph properties and where its
// text goes.
struct GroupState {
  int font = 0;
  int halfPoints = 24;
  int colour = -1;  // -1: the automatic colour, black
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int unicodeSkip = 1;
  Qt::Alignment alignment = Qt::AlignLeft;
  int leftTwips = 0;
  int rightTwips = 0;
  int firstTwips = 0;
  Destination destination = Destination::Text;

  // Compares the fields CharFormat uses. A new character property has to be added here too, or a
  // run would go on across its change and the format cache would hand out the wrong format.
  bool SameCharacters(const GroupState& o) const {
    return font == o.font && halfPoints == o.halfPoints && colour == o.colour && bold == o.bold &&
           italic == o.italic && underline == o.underline;
  }
  bool SameParagraph(const GroupState& o) const {
    return alignment == o.alignment && leftTwips == o.leftTwips && rightTwips == o.rightTwips &&
           firstTwips == o.firstTwips;
  }
};

// Serves one Run, as nothing resets its tables and counters for a second. It keeps a view of the
// bytes and a reference to the document, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view bytes, QTextDocument& document, const RtfReadLimits& limits)
      : in_(bytes), document_(document), limits_(limits), cursor_(&document) {}

  // Each turn handles one brace, control word, line end or picture byte, or a whole stretch of
  // plain bytes, and leaves pos behind it. The edit block joins the many insertions into one
  // change of the document.
  void Run() {
    cursor_.beginEditBlock();
    std::size_t pos = 0;
    const std::size_t n = in_.size();
    bool closedOuter = false;
    while (pos < n) {
      const unsigned char c = static_cast<unsigned char>(in_[pos]);
      if (closedOuter) {
        // After the outer group only white space and end-of-file marks.
        if (c == '}') throw Malformed();
        ++pos;
        continue;
      }
      if (c == '{') {
        if (static_cast<int>(stack_.size()) >= limits_.maxGroupDepth) throw Malformed();
        // The copy is the state to return to; state_ itself carries on, so a group starts with the
        // properties around it.
        stack_.push_back(state_);
        ++pos;
        groupStart_ = true;
        continue;
      }
      if (c == '}') {
        if (stack_.empty()) throw Malformed();
        EndGroup();
        ++pos;
        if (stack_.empty()) closedOuter = true;
        continue;
      }
      // Taken before the flag is cleared, because \* makes a group skippable when it comes right
      // after the brace.
      const bool wasGroupStart = groupStart_;
      groupStart_ = false;
      if (c == '\\') {
        pos = ControlWord(pos + 1, wasGroupStart);
        continue;
      }
      if (c == '\r' || c == '\n') {
        ++pos;
        continue;
      }
      // Tested before the destination, so a control byte ends the read even inside a skipped
      // group. Raw data after \bin does not come here.
      if (c < 0x20 && c != '\t') throw Malformed();
      if (state_.destination == Destination::Picture) {
        const int v = HexValue(c);
        if (v >= 0) {
          // Two digits make a byte, high half first: 4 waits in pictureHalf_, then D gives 0x4D.
          // Blanks or line ends may stand between them.
          if (pictureHalf_ < 0) {
            pictureHalf_ = v;
          } else {
            picture_.push_back(static_cast<char>(pictureHalf_ << 4 | v));
            pictureHalf_ = -1;
          }
        } else if (c != ' ' && c != '\t') {
          throw Malformed();
        }
        ++pos;
        continue;
      }
      // A run of plain bytes at once.
      std::size_t end = pos;
      // The byte at pos has passed these same tests above, so end moves at least one step and the
      // outer loop makes progress.
      while (end < n) {
        const unsigned char d = static_cast<unsigned char>(in_[end]);
        if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n' || (d < 0x20 && d != '\t'))
          break;
        ++end;
      }
      for (std::size_t k = pos; k < end; ++k)
        Character(Cp1252ToUtf16()[static_cast<unsigned char>(in_[k])]);
      pos = end;
    }
    while (!stack_.empty()) EndGroup();
    FlushRun();
    // A last paragraph without a mark takes the properties in force at its last content, since
    // closing the groups has put state_ back to the outer ones. If a paragraph is pending, the
    // last mark has already formatted the block.
    if (!paragraphPending_) cursor_.setBlockFormat(BlockFormat(paragraph_));
    cursor_.endEditBlock();
  }

 private:
  // Compares the ending group with the enclosing one on top of the stack, so this work must come
  // before the pop. A group nested in a picture or font entry inherits that destination and does
  // not finish it; the brace that leaves the destination does. The stack must not be empty.
  void EndGroup() {
    const Destination ending = state_.destination;
    if (ending == Destination::Picture && (stack_.back().destination != Destination::Picture)) {
      if (!skipPicture_) InsertPicture();
      picture_.clear();
      pictureHalf_ = -1;
      skipPicture_ = false;
    }
    // Stores an entry that had no semicolon. After a semicolon fontNumber_ is -1 and nothing more
    // is stored.
    if (ending == Destination::FontEntry && stack_.back().destination != Destination::FontEntry)
      EndFontEntry();
    state_ = stack_.back();
    stack_.pop_back();
  }

  // Reads the control word or symbol after a backslash; returns the position
  // after it (and after its delimiting blank).
  std::size_t ControlWord(std::size_t pos, bool atGroupStart) {
    const std::size_t n = in_.size();
    if (pos >= n) return pos;
    const unsigned char c = static_cast<unsigned char>(in_[pos]);
    if (!std::isalpha(c)) {
      switch (c) {
        case '\'': {
          // pos is at the quote and pos + 2 at the second digit, so both digits must lie inside
          // the input. The escape \'e9 gives 14 << 4 | 9 = 233 as table index.
          if (pos + 2 >= n) throw Malformed();
          const int hi = HexValue(static_cast<unsigned char>(in_[pos + 1]));
          const int lo = HexValue(static_cast<unsigned char>(in_[pos + 2]));
          if (hi < 0 || lo < 0) throw Malformed();
          Character(Cp1252ToUtf16()[hi << 4 | lo]);
          return pos + 3;
        }
        case '\\':
        case '{':
        case '}':
          Character(c);
          return pos + 1;
        case '~':
          Character(u'\u00A0');
          return pos + 1;
        case '_':
          Character(u'-');
          return pos + 1;
        case '*':
          // The \* allows a reader to leave out a group it does not know. Here the group is
          // skipped without looking at its word.
          if (atGroupStart) state_.destination = Destination::Skip;
          return pos + 1;
        case '\r':
        case '\n':
          // A backslash before a line end is a paragraph mark.
          Word("par", false, 0);
          return pos + 1;
        default:
          return pos + 1;  // "\-" and other symbols: nothing to show
      }
    }
    std::size_t end = pos;
    while (end < n && end - pos < 32 && std::isalpha(static_cast<unsigned char>(in_[end]))) ++end;
    const std::string_view word = in_.substr(pos, end - pos);
    bool hasValue = false;
    bool negative = false;
    long long value = 0;
    // A minus belongs to the word when a digit follows. In "\b-x" end steps back, the word is b
    // without a value, and "-x" remains text.
    if (end < n && in_[end] == '-') {
      negative = true;
      ++end;
    }
    // Every digit belongs to the parameter, however many there are; the
    // value saturates.
    while (end < n && std::isdigit(static_cast<unsigned char>(in_[end]))) {
      // Tested before the multiplication, so value stays below 100,000,000,000 and cannot
      // overflow. The clamp below then brings it into the range of int.
      if (value < 10'000'000'000LL) value = value * 10 + (in_[end] - '0');
      ++end;
      hasValue = true;
    }
    if (negative && !hasValue) --end;  // a lone '-' is text
    if (negative) value = -value;
    if (end < n && in_[end] == ' ') ++end;
    const int v = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    // Handled before Word looks at the destination, so raw bytes are stepped over in skipped
    // groups and pictures too, and a brace among them does not count: "\bin3 a}b" passes three
    // bytes. A length past the end stops at the end of the input.
    if (word == "bin" && hasValue) {
      // Binary data of that many bytes: never text.
      const std::size_t count = static_cast<std::size_t>(std::max(0, v));
      return std::min(n, end + count);
    }
    Word(word, hasValue, v);
    return end;
  }

  // Applies a control word to the current group. The destination is asked first because a word can
  // mean different things: \f picks the font of text, but inside the font table it opens an entry.
  void Word(std::string_view w, bool hasValue, int v) {
    GroupState& s = state_;
    if (s.destination == Destination::Skip) return;
    if (s.destination == Destination::Picture) {
      // \dibitmap and \dibitmap0 let the digits through to DecodeDib. With another value the
      // picture is left out without failing the read.
      if (w == "dibitmap") {
        skipPicture_ = hasValue && v != 0;
      } else if (w == "wmetafile" || w == "emfblip" || w == "pngblip" || w == "jpegblip" ||
                 w == "macpict" || w == "wbitmap" || w == "pmmetafile") {
        skipPicture_ = true;
        s.destination = Destination::Skip;
      }
      return;
    }
    if (w == "fonttbl") {
      s.destination = Destination::FontTable;
      return;
    }
    if (w == "colortbl") {
      s.destination = Destination::ColourTable;
      colourRed_ = colourGreen_ = colourBlue_ = 0;
      colourSet_ = false;
      return;
    }
    if (s.destination == Destination::FontTable || s.destination == Destination::FontEntry) {
      if (w == "f" && hasValue) {
        s.destination = Destination::FontEntry;
        fontNumber_ = v;
        fontName_.clear();
      }
      return;
    }
    if (s.destination == Destination::ColourTable) {
      if (w == "red") colourRed_ = std::clamp(v, 0, 255), colourSet_ = true;
      if (w == "green") colourGreen_ = std::clamp(v, 0, 255), colourSet_ = true;
      if (w == "blue") colourBlue_ = std::clamp(v, 0, 255), colourSet_ = true;
      return;
    }
    if (w == "pict") {
      s.destination = Destination::Picture;
      picture_.clear();
      pictureHalf_ = -1;
      skipPicture_ = true;  // until "\dibitmap" says what it is
      return;
    }
    // Groups whose text is no part of the body. Skip holds until the group closes and EndGroup
    // brings back the outer destination; without its word in this list, such a group's text could
    // show up in the document.
    static const char* const skipped[] = {"stylesheet",
                                          "info",
                                          "header",
                                          "footer",
                                          "headerl",
                                          "headerr",
                                          "headerf",
                                          "footerl",
                                          "footerr",
                                          "footerf",
                                          "footnote",
                                          "listtable",
                                          "listoverridetable",
                                          "rsidtbl",
                                          "generator",
                                          "fldinst",
                                          "object",
                                          "xmlnstbl",
                                          "themedata",
                                          "colorschememapping",
                                          "latentstyles",
                                          "datastore",
                                          "filetbl",
                                          "revtbl",
                                          "pgdsctbl",
                                          "annotation",
                                          "nonshppict"};
    for (const char* name : skipped) {
      if (w == name) {
        s.destination = Destination::Skip;
        return;
      }
    }
    if (w == "dibitmap") {
      // "\dibitmap" only stands inside a picture group; elsewhere ignored.
      return;
    }
    if (w == "par") {
      EndParagraph();
    } else if (w == "pard") {
      // \pard resets paragraph properties and \plain character properties; neither touches those
      // of the other.
      s.alignment = Qt::AlignLeft;
      s.leftTwips = s.rightTwips = s.firstTwips = 0;
    } else if (w == "plain") {
      s.font = defaultFont_;
      s.halfPoints = 24;
      s.colour = -1;
      s.bold = s.italic = s.underline = false;
    } else if (w == "f") {
      s.font = v;
    } else if (w == "fs") {
      // A missing or zero size keeps the old one. The upper bound is 1638 points.
      if (hasValue && v > 0) s.halfPoints = std::min(v, 3276);
    } else if (w == "cf") {
      s.colour = v;
    } else if (w == "b") {
      s.bold = !hasValue || v != 0;
    } else if (w == "i") {
      s.italic = !hasValue || v != 0;
    } else if (w == "ul") {
      s.underline = !hasValue || v != 0;
    } else if (w == "ulnone") {
      s.underline = false;
    } else if (w == "ql") {
      s.alignment = Qt::AlignLeft;
    } else if (w == "qc") {
      s.alignment = Qt::AlignHCenter;
    } else if (w == "qr") {
      s.alignment = Qt::AlignRight;
    } else if (w == "qj") {
      s.alignment = Qt::AlignJustify;
    } else if (w == "li") {
      s.leftTwips = std::clamp(v, -31680, 31680);
    } else if (w == "ri") {
      s.rightTwips = std::clamp(v, -31680, 31680);
    } else if (w == "fi") {
      s.firstTwips = std::clamp(v, -31680, 31680);
    } else if (w == "tab") {
      Character(u'\t');
    } else if (w == "line") {
      Character(QChar::LineSeparator);
    } else if (w == "deff") {
      defaultFont_ = v;
      s.font = v;
    } else if (w == "uc") {
      s.unicodeSkip = std::clamp(v, 0, 10);
    } else if (w == "u" && hasValue) {
      // The parameter is a signed 16-bit number, so codes from 0x8000 on are written negative:
      // -3913 becomes 61623, which is 0xF0B7. A character beyond 16 bits comes as two escapes, one
      // for each surrogate.
      const int code = v < 0 ? v + 65536 : v;
      Character(static_cast<char16_t>(code & 0xFFFF), true);
      // Has to follow the call of Character, which clears the counter.
      skipCount_ = s.unicodeSkip;
      return;
    } else if (w == "emdash") {
      Character(u'\u2014');
    } else if (w == "endash") {
      Character(u'\u2013');
    } else if (w == "bullet") {
      Character(u'\u2022');
    } else if (w == "lquote") {
      Character(u'\u2018');
    } else if (w == "rquote") {
      Character(u'\u2019');
    } else if (w == "ldblquote") {
      Character(u'\u201C');
    } else if (w == "rdblquote") {
      Character(u'\u201D');
    }
    // Every other word ("\ansi", "\deflang", "\deftab", ...) changes nothing
    // this reader shows.
  }

  void Character(char16_t ch, bool unicode = false) {
    if (!unicode && skipCount_ > 0) {
      --skipCount_;
      return;
    }
    skipCount_ = 0;
    switch (state_.destination) {
      case Destination::Text:
        // Comes first so that the new block exists before its text. While a paragraph is pending
        // run_ is empty, as EndParagraph has flushed it.
        OpenPendingParagraph();
        if (!run_.isEmpty() && !runState_.SameCharacters(state_)) FlushRun();
        // The run keeps the state of its first character, because state_ may have moved on by the
        // time the run is written.
        if (run_.isEmpty()) runState_ = state_;
        run_.append(QChar(ch));
        paragraph_ = state_;
        return;
      case Destination::FontEntry:
        if (ch == u';') {
          EndFontEntry();
        } else if (fontName_.size() < 256) {
          fontName_.append(QChar(ch));
        }
        return;
      case Destination::ColourTable:
        if (ch == u';') {
          // Entries are numbered by their place: "\colortbl;\red255;" pushes black for the empty
          // entry 0 and red as entry 1, which \cf1 then finds.
          colours_.push_back(colourSet_ ? QColor(colourRed_, colourGreen_, colourBlue_)
                                        : QColor(Qt::black));
          colourRed_ = colourGreen_ = colourBlue_ = 0;
          colourSet_ = false;
        }
        return;
      default:
        return;
    }
  }

  void EndFontEntry() {
    if (fontNumber_ >= 0) fonts_[fontNumber_] = fontName_.trimmed();
    fontNumber_ = -1;
    fontName_.clear();
  }

  // A font number missing from the table becomes Arial, and a colour index outside the table, -1
  // included, becomes black.
  QTextCharFormat CharFormat(const GroupState& s) const {
    QTextCharFormat f;
    const auto font = fonts_.find(s.font);
    f.setFontFamilies(QStringList{font != fonts_.end() ? font->second : QStringLiteral("Arial")});
    f.setFontPointSize(s.halfPoints / 2.0);
    QColor colour = Qt::black;
    if (s.colour >= 0 && static_cast<std::size_t>(s.colour) < colours_.size())
      colour = colours_[static_cast<std::size_t>(s.colour)];
    f.setForeground(colour);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    return f;
  }

  // An indent of 720 twips, half an inch, becomes 48 pixels. The writer multiplies by the same 15,
  // so the two must change together.
  static QTextBlockFormat BlockFormat(const GroupState& s) {
    QTextBlockFormat f;
    f.setAlignment(s.alignment);
    // 15 twips are one screen pixel at 96 pixels per inch.
    f.setLeftMargin(s.leftTwips / 15.0);
    f.setRightMargin(s.rightTwips / 15.0);
    f.setTextIndent(s.firstTwips / 15.0);
    return f;
  }

  void FlushRun() {
    if (run_.isEmpty()) return;
    cursor_.insertText(run_, CachedCharFormat(runState_));
    run_.clear();
  }

  // Reports switch between a few formats thousands of times.
  const QTextCharFormat& CachedCharFormat(const GroupState& s) {
    // Packs the fields into one number; colour + 1 moves the automatic -1 to 0. Large values can
    // overlap in the bits, so the state stored beside the format has the last word, and on a clash
    // the newer format replaces the older.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.font)) << 32 ^
                              static_cast<std::uint64_t>(s.halfPoints) << 20 ^
                              static_cast<std::uint64_t>(s.colour + 1) << 3 ^ (s.bold ? 4u : 0u) ^
                              (s.italic ? 2u : 0u) ^ (s.underline ? 1u : 0u);
    auto it = formats_.find(key);
    if (it == formats_.end() || !it->second.first.SameCharacters(s))
      it = formats_.insert_or_assign(key, std::make_pair(s, CharFormat(s))).first;
    // The reference holds until a clash overwrites the entry, so it is for use at once. A cached
    // format keeps the font and colour tables as they were when it was built.
    return it->second.second;
  }

  // A paragraph takes the paragraph properties in force at its mark. The
  // next paragraph opens with the next content: a mark right before the end
  // of the text ("\par }") closes the last paragraph and opens none.
  void EndParagraph() {
    // Gives an empty paragraph a block of its own: in "a\par\par b" the second mark finds one
    // pending and makes the blank line.
    OpenPendingParagraph();
    FlushRun();
    // Most paragraphs end with the properties they opened with; the block
    // already has them.
    if (!blockFormatted_ || !state_.SameParagraph(blockState_))
      cursor_.setBlockFormat(BlockFormat(state_));
    paragraph_ = state_;
    paragraphPending_ = true;
  }

  void OpenPendingParagraph() {
    if (!paragraphPending_) return;
    paragraphPending_ = false;
    cursor_.insertBlock(BlockFormat(state_), CachedCharFormat(state_));
    blockState_ = state_;
    blockFormatted_ = true;
  }

  // Called from EndGroup before the pop, so stack_.back() is the state around the picture. A
  // bitmap that cannot be decoded fails the whole read.
  void InsertPicture() {
    const std::optional<QImage> image =
        DecodeDib(std::string_view(picture_.data(), picture_.size()), limits_.maxPicturePixels);
    if (!image) throw Malformed();
    // The picture group's own state is gone; the text around it decides.
    const GroupState saved = state_;
    state_ = stack_.back();
    OpenPendingParagraph();
    state_ = saved;
    // The text before the picture must be in the document first, or it would land behind the
    // image.
    FlushRun();
    const QString name = QStringLiteral("rtfpicture:%1").arg(++pictureCount_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), *image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image->width());
    format.setHeight(image->height());
    cursor_.insertImage(format);
    paragraph_ = state_;
  }

  std::string_view in_;
  QTextDocument& document_;
  RtfReadLimits limits_;
  QTextCursor cursor_;
  std::vector<GroupState> stack_;
  GroupState state_;
  // The state at the last content or mark, which Run uses for a paragraph that ends without \par.
  GroupState paragraph_;
  GroupState runState_;
  // The paragraph properties the current block was given when it opened
  // (the document's first block starts with none).
  GroupState blockState_;
  bool blockFormatted_ = false;
  QString run_;
  bool groupStart_ = false;
  // Set by a paragraph mark and cleared when the next block opens; run_ is empty in between.
  bool paragraphPending_ = false;
  int skipCount_ = 0;
  int defaultFont_ = 0;
  std::map<int, QString> fonts_;
  std::map<std::uint64_t, std::pair<GroupState, QTextCharFormat>> formats_;
  int fontNumber_ = -1;
  QString fontName_;
  std::vector<QColor> colours_;
  int colourRed_ = 0, colourGreen_ = 0, colourBlue_ = 0;
  bool colourSet_ = false;
  std::string picture_;
  int pictureHalf_ = -1;
  bool skipPicture_ = false;
  int pictureCount_ = 0;
};

}  // namespace

bool BeginsAsRtf(std::string_view bytes) {
  return bytes.substr(0, 5) == "{\\rtf";
}

// Empties the document in any case, so its old content is gone even when the result is false.
bool ReadRtf(std::string_view bytes, QTextDocument& document, const RtfReadLimits& limits) {
  // Loading is not an edit to undo, and an undo stack of a long report's
  // every run would cost as much memory as the text.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  bool read = false;
  if (BeginsAsRtf(bytes)) {
    try {
      Reader(bytes, document, limits).Run();
      read = true;
    } catch (const Malformed&) {
      document.clear();
    }
  }
  document.setUndoRedoEnabled(undo);
  return read;
}

// Decides once for the whole file: a single sequence that is not UTF-8 sends everything through
// Windows-1252. The bytes of "caf" followed by E9 fail as UTF-8 and come out with an accented e at
// the end.
QString DecodePlainText(std::string_view bytes) {
  std::size_t pos = 0;
  bool valid = true;
  while (pos < bytes.size()) {
    // ASCII at once; the codec's reader for the rest.
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (NextUtf8CodePoint(bytes, pos) == InvalidUtf8) {
      valid = false;
      break;
    }
  }
  if (valid) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // One byte gives one UTF-16 unit, so the length is known and the loop fills the whole
  // uninitialized string.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  const auto& table = Cp1252ToUtf16();
  for (std::size_t k = 0; k < bytes.size(); ++k)
    text[static_cast<qsizetype>(k)] = QChar(table[static_cast<unsigned char>(bytes[k])]);
  return text;
}

bool LoadTextDocument(std::string_view bytes, QTextDocument& document, const QFont& plainFont) {
  // Damaged rich text goes on as plain text, so its source appears with the control words in it
  // instead of an empty document.
  if (ReadRtf(bytes, document)) return true;
  document.clear();
  QString text = DecodePlainText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  QTextCharFormat format;
  format.setFontFamilies(QStringList{plainFont.family()});
  // A font set in pixels reports a point size of -1 and gets 10 points here.
  format.setFontPointSize(plainFont.pointSizeF() > 0 ? plainFont.pointSizeF() : 10.0);
  format.setForeground(QColor(Qt::black));
  cursor.setCharFormat(format);
  cursor.insertText(text, format);
  cursor.endEditBlock();
  return false;
}

// Checks the sizes before it reads a palette entry or a row, so the later offsets lie inside dib.
// The header holds the width at byte 4, the height at 8, the bits per pixel at 14, the compression
// at 16 and the number of colours at 32.
std::optional<QImage> DecodeDib(std::string_view dib, std::size_t maxPixels) {
  if (dib.size() < 40) return std::nullopt;
  const std::uint32_t headerSize = Le32(dib, 0);
  if (headerSize < 40 || headerSize > dib.size()) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Le32(dib, 4));
  const auto height = static_cast<std::int32_t>(Le32(dib, 8));
  const std::uint16_t bits = Le16(dib, 14);
  const std::uint32_t compression = Le32(dib, 16);
  std::uint32_t coloursUsed = Le32(dib, 32);
  // INT32_MIN is refused because it has no positive counterpart in 32 bits. A positive height
  // means that the bottom row is stored first.
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  const bool bottomUp = height > 0;
  const std::int64_t rows = bottomUp ? height : -static_cast<std::int64_t>(height);
  // Multiplied in 64 bits, where two 31-bit sizes cannot overflow, and tested before any image
  // memory is asked for.
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(rows) > maxPixels)
    return std::nullopt;
  if (compression != 0) return std::nullopt;  // only uncompressed rows
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  if (bits <= 8) {
    // Zero stands for a full table, 16 entries at 4 bits.
    if (coloursUsed == 0) coloursUsed = 1u << bits;
    if (coloursUsed > (1u << bits)) return std::nullopt;
  }
  const std::uint64_t paletteAt = headerSize;
  // A table of biClrUsed entries stands before the rows also when the
  // pixels carry their own colours.
  const std::uint64_t bitsAt = paletteAt + 4ull * coloursUsed;
  // Rows are padded to four bytes. Five pixels of 24 bits are 120 bits; (120 + 31) / 32 = 4 words,
  // so 16 bytes with one of padding.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
  if (bitsAt + stride * static_cast<std::uint64_t>(rows) > dib.size()) return std::nullopt;
  std::vector<QRgb> palette(bits <= 8 ? coloursUsed : 0);
  for (std::uint32_t k = 0; k < palette.size(); ++k) {
    const std::size_t at = static_cast<std::size_t>(paletteAt + 4ull * k);
    // Entries are stored as blue, green, red and a fourth byte that is not used.
    palette[k] = qRgb(static_cast<unsigned char>(dib[at + 2]),
                      static_cast<unsigned char>(dib[at + 1]), static_cast<unsigned char>(dib[at]));
  }
  if (bits == 8) {
    // An 8-bit picture stays indexed, a quarter of the memory of full
    // colour, and is written back as the same bitmap.
    QImage indexed(width, static_cast<int>(rows), QImage::Format_Indexed8);
    if (indexed.isNull()) return std::nullopt;
    QList<QRgb> table(palette.begin(), palette.end());
    bool beyondTable = false;
    for (std::int64_t r = 0; r < rows; ++r) {
      const auto* row = reinterpret_cast<const unsigned char*>(dib.data()) + bitsAt + stride * r;
      // With three bottom-up rows, r = 0 fills y = 2.
      const int y = static_cast<int>(bottomUp ? rows - 1 - r : r);
      std::memcpy(indexed.scanLine(y), row, static_cast<std::size_t>(width));
      for (int x = 0; x < width && !beyondTable; ++x) beyondTable = row[x] >= coloursUsed;
    }
    // An index past the table reads black, as in the full-colour path.
    if (beyondTable) table.resize(256, qRgb(0, 0, 0));
    indexed.setColorTable(table);
    return indexed;
  }
  QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  for (std::int64_t r = 0; r < rows; ++r) {
    const auto* row = reinterpret_cast<const unsigned char*>(dib.data()) + bitsAt + stride * r;
    const int y = static_cast<int>(bottomUp ? rows - 1 - r : r);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const int perByte = 8 / bits;
          const unsigned char byte = row[x / perByte];
          // The leftmost pixel sits in the high bits. At 4 bits, x = 2 reads byte 1 with shift 4,
          // and x = 3 reads the same byte with shift 0.
          const int shift = 8 - bits * (x % perByte + 1);
          const unsigned index = (byte >> shift) & ((1u << bits) - 1);
          out[x] = index < coloursUsed ? palette[index] : qRgb(0, 0, 0);
          break;
        }
        case 24:
          out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
          break;
        default:
          out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
          break;
      }
    }
  }
  return image;
}

}  // namespace quorv
