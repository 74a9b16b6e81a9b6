/*
 * Turns a workbook in memory into flat OpenDocument XML and reads one sheet of such a file back.
 * WriteFods writes the body first, while StyleTable gathers the formats, cell styles and column
 * widths in use, then writes the head with those styles and joins the two. Cells are cut into
 * blocks of equal style and written once with repeat counts, so formatting a long range costs
 * little. ReadFodsSheet streams through the XML and keeps only runs that hold a value;
 * FodsSheet::Cell finds a cell in those runs. Rows and columns count from 1 throughout.
 */
#include "jobfile/calc_workbook.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"

namespace quorv {

namespace {

// The reader compares elements with these namespace names and not with prefixes, so a saved file
// may use other prefixes. The spelling must stay exact, or nothing in the file is recognised.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString kConfig = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");

// What a cell's style is made of.
struct CellStyle {
  // At -1 the cell has no number format and its style names no data style.
  int format = -1;  // index into the workbook's number formats
  std::optional<SpreadsheetColor> color;
  bool locked = true;  // a cell is locked unless a range says otherwise
  // Zero means no size was set, and no text properties are written.
  double fontSize = 0.0;
  // Whether a colour is set is part of the key; without it, black and no colour would both read 0,
  // 0, 0 and share one style.
  auto Key() const {
    return std::make_tuple(format, color.has_value(), color ? color->Red : 0,
                           color ? color->Green : 0, color ? color->Blue : 0, locked, fontSize);
  }
  bool operator<(const CellStyle& o) const { return Key() < o.Key(); }
  bool operator==(const CellStyle& o) const { return Key() == o.Key(); }
};

// Hands out the style names while the body is written. A number once given must not change,
// because the body already refers to it when the head is written.
class StyleTable {
 public:
  // Returns the index of a format, adding it when new. Indexes count from 0 and the written names
  // from 1, so index 0 becomes N1.
  int Format(const std::string& text) {
    const auto it = std::find(formats.begin(), formats.end(), text);
    if (it != formats.end()) return static_cast<int>(it - formats.begin());
    formats.push_back(text);
    return static_cast<int>(formats.size()) - 1;
  }
  QString Cell(const CellStyle& style) {
    // emplace leaves an entry that is already there untouched, so a known style gets its old
    // number back and a new one the next: the first is ce1, the second different one ce2.
    auto [it, added] = cells.emplace(style, static_cast<int>(cells.size()) + 1);
    return QStringLiteral("ce%1").arg(it->second);
  }
  QString Column(double mm) {
    auto [it, added] = columns.emplace(mm, static_cast<int>(columns.size()) + 1);
    return QStringLiteral("co%1").arg(it->second);
  }
  std::vector<std::string> formats;
  std::map<CellStyle, int> cells;
  std::map<double, int> columns;
};

// Each property is decided separately, and the last range that holds the cell wins: A1:C5 red
// followed by B2:B2 blue makes B2 blue and leaves its number format alone. The order of the calls
// that added the ranges therefore matters.
CellStyle StyleAt(const CalcSheet& sheet, StyleTable& styles, int row, int col) {
  CellStyle s;
  for (const auto& [range, format] : sheet.numberFormats)
    if (range.Contains(row, col)) s.format = styles.Format(format);
  for (const auto& [range, color] : sheet.colors)
    if (range.Contains(row, col)) s.color = color;
  for (const auto& [range, locked] : sheet.locked)
    if (range.Contains(row, col)) s.locked = locked;
  for (const auto& [range, size] : sheet.fontSizes)
    if (range.Contains(row, col)) s.fontSize = size;
  return s;
}

// Visits the ranges of all lists that StyleAt reads. A new kind of range has to be added here too,
// or WriteRows makes no break at its border and gives a whole block the style of its first cell.
template <typename F>
void ForEachRange(const CalcSheet& sheet, F&& f) {
  for (const auto& e : sheet.numberFormats) f(e.first);
  for (const auto& e : sheet.colors) f(e.first);
  for (const auto& e : sheet.locked) f(e.first);
  for (const auto& e : sheet.fontSizes) f(e.first);
}

// Without a value this writes empty cells that only carry the style. A value has to come with a
// repeat of 1, which the breaks in WriteRows ensure. An empty variant must not get here, as
// std::get would throw; SetCellValue erases such cells instead of storing them.
void WriteCell(QXmlStreamWriter& w, const QString& style, int repeat,
               const SpreadsheetValue* value) {
  w.writeStartElement(kTable, "table-cell");
  w.writeAttribute(kTable, "style-name", style);
  if (repeat > 1) w.writeAttribute(kTable, "number-columns-repeated", QString::number(repeat));
  if (value != nullptr) {
    std::string text;
    if (const double* d = std::get_if<double>(value); d != nullptr && std::isfinite(*d)) {
      text = FormatShortest(*d);
      w.writeAttribute(kOffice, "value-type", "float");
      w.writeAttribute(kOffice, "value", Q(text));
    } else {
      // A text, or a number that is not finite, which no cell may hold as a number.
      text = d != nullptr ? FormatShortest(*d) : std::get<std::string>(*value);
      w.writeAttribute(kOffice, "value-type", "string");
    }
    w.writeTextElement(kText, "p", Q(text));
  }
  w.writeEndElement();
}

void WriteRows(QXmlStreamWriter& w, const CalcSheet& sheet, StyleTable& styles) {
  // Starting at 1 gives even an empty sheet one row and one column.
  int maxRow = 1, maxCol = 1;
  for (const auto& [rc, v] : sheet.cells) {
    maxRow = std::max(maxRow, rc.first);
    maxCol = std::max(maxCol, rc.second);
  }
  // Ranges count as well as values, so formatted cells without a value are written too.
  ForEachRange(sheet, [&](const CellRange& r) {
    maxRow = std::max(maxRow, r.lastRow);
    maxCol = std::max(maxCol, r.lastCol);
  });
  maxRow = std::min(maxRow, CalcMaxRow);
  maxCol = std::min(maxCol, CalcMaxColumn);

  // Columns: their widths, runs of equal columns as one element.
  for (int c = 1; c <= maxCol;) {
    const auto width = sheet.columnWidthsMm.find(c);
    // Only one of the two loops below can run: the first joins columns without a width, the second
    // columns of the same width. With 20 mm set for columns 2 and 3 and maxCol 5, the elements
    // cover column 1, columns 2 to 3 and columns 4 to 5.
    int end = c + 1;
    while (end <= maxCol && sheet.columnWidthsMm.count(end) == 0 && width == sheet.columnWidthsMm.end())
      ++end;
    if (width != sheet.columnWidthsMm.end())
      while (end <= maxCol && sheet.columnWidthsMm.count(end) != 0 &&
             sheet.columnWidthsMm.at(end) == width->second)
        ++end;
    w.writeStartElement(kTable, "table-column");
    if (width != sheet.columnWidthsMm.end())
      w.writeAttribute(kTable, "style-name", styles.Column(width->second));
    if (end - c > 1) w.writeAttribute(kTable, "number-columns-repeated", QString::number(end - c));
    w.writeEndElement();
    c = end;
  }

  // Rows: bands between the rows where a range starts or ends or a value
  // stands; a band without values is one repeated row.
  std::set<int> rowBreaks{1, maxRow + 1};
  ForEachRange(sheet, [&](const CellRange& r) {
    // A range breaks the rows at its first row and just after its last. With maxRow 10, a range
    // over rows 2 to 4 gives the breaks 1, 2, 5 and 11, hence the bands 1, 2 to 4 and 5 to 10. The
    // clamp keeps maxRow + 1 the last break.
    rowBreaks.insert(std::clamp(r.firstRow, 1, maxRow + 1));
    rowBreaks.insert(std::clamp(r.lastRow + 1, 1, maxRow + 1));
  });
  for (const auto& [rc, v] : sheet.cells) {
    // A break past maxRow + 1 would add a band outside the sheet.
    if (rc.first > maxRow) continue;
    // Breaks on both sides put a row with values in a band of its own, so that no value is
    // repeated into the next row.
    rowBreaks.insert(rc.first);
    rowBreaks.insert(rc.first + 1);
  }
  for (auto it = rowBreaks.begin(); std::next(it) != rowBreaks.end(); ++it) {
    const int row = *it, rows = *std::next(it) - row;
    std::set<int> colBreaks{1, maxCol + 1};
    ForEachRange(sheet, [&](const CellRange& r) {
      // Testing the band's first row is enough, since no range starts or ends inside a band.
      if (row < r.firstRow || row > r.lastRow) return;
      colBreaks.insert(std::clamp(r.firstCol, 1, maxCol + 1));
      colBreaks.insert(std::clamp(r.lastCol + 1, 1, maxCol + 1));
    });
    // Keys are ordered by row and then column, and columns start at 1, so these two bounds enclose
    // exactly the cells of this row.
    const auto first = sheet.cells.lower_bound({row, 0});
    const auto last = sheet.cells.lower_bound({row + 1, 0});
    for (auto c = first; c != last; ++c) {
      if (c->first.second > maxCol) continue;
      colBreaks.insert(c->first.second);
      colBreaks.insert(c->first.second + 1);
    }
    w.writeStartElement(kTable, "table-row");
    if (rows > 1) w.writeAttribute(kTable, "number-rows-repeated", QString::number(rows));
    for (auto ci = colBreaks.begin(); std::next(ci) != colBreaks.end(); ++ci) {
      const int col = *ci, cols = *std::next(ci) - col;
      const auto value = sheet.cells.find({row, col});
      // The style of the block's first cell holds for the whole block, because every range border
      // and every value made a break.
      WriteCell(w, styles.Cell(StyleAt(sheet, styles, row, col)), cols,
                value != sheet.cells.end() ? &value->second : nullptr);
    }
    w.writeEndElement();
  }
}

// An ODF number style from a format text such as "###0.000": its decimals
// and its least number of integer digits.
void WriteNumberStyle(QXmlStreamWriter& w, int index, const std::string& format) {
  // "###0.000" gives three decimals and one integer digit: only zeros are counted, and the point
  // decides on which side. Without a point all zeros are integer digits.
  const std::size_t point = format.find('.');
  int decimals = 0, minInteger = 0;
  for (std::size_t k = 0; k < format.size(); ++k) {
    if (format[k] != '0') continue;
    if (point != std::string::npos && k > point)
      ++decimals;
    else
      ++minInteger;
  }
  w.writeStartElement(kNumber, "number-style");
  w.writeAttribute(kStyle, "name", QStringLiteral("N%1").arg(index + 1));
  w.writeStartElement(kNumber, "number");
  w.writeAttribute(kNumber, "decimal-places", QString::number(decimals));
  w.writeAttribute(kNumber, "min-decimal-places", QString::number(decimals));
  // At least one integer digit is asked for, so that one half under "#.00" shows as 0.50 and not
  // as .50.
  w.writeAttribute(kNumber, "min-integer-digits", QString::number(std::max(minInteger, 1)));
  w.writeEndElement();
  w.writeEndElement();
}

void ConfigItem(QXmlStreamWriter& w, const char* name, const char* type, const QString& value) {
  w.writeStartElement(kConfig, "config-item");
  w.writeAttribute(kConfig, "name", name);
  w.writeAttribute(kConfig, "type", type);
  w.writeCharacters(value);
  w.writeEndElement();
}

void WriteSettings(QXmlStreamWriter& w, const CalcWorkbook& book) {
  w.writeStartElement(kOffice, "settings");
  w.writeStartElement(kConfig, "config-item-set");
  w.writeAttribute(kConfig, "name", "ooo:view-settings");
  w.writeStartElement(kConfig, "config-item-map-indexed");
  w.writeAttribute(kConfig, "name", "Views");
  w.writeStartElement(kConfig, "config-item-map-entry");
  ConfigItem(w, "ViewId", "string", "view1");
  // For an empty workbook the upper bound becomes 0 instead of -1, which keeps the clamp valid;
  // the check below then avoids reading a sheet.
  const int active = std::clamp(book.active, 0, std::max(static_cast<int>(book.sheets.size()) - 1, 0));
  if (!book.sheets.empty()) ConfigItem(w, "ActiveTable", "string", Q(book.sheets[active].name));
  w.writeStartElement(kConfig, "config-item-map-named");
  w.writeAttribute(kConfig, "name", "Tables");
  for (const CalcSheet& sheet : book.sheets) {
    // Sheets without frozen rows need no entry of their own.
    if (sheet.frozenRows <= 0) continue;
    w.writeStartElement(kConfig, "config-item-map-entry");
    w.writeAttribute(kConfig, "name", Q(sheet.name));
    // One number serves both positions, as rows count from 0 here: with four frozen rows the lower
    // part starts at index 4, which is row 5.
    const QString rows = QString::number(sheet.frozenRows);
    ConfigItem(w, "VerticalSplitMode", "short", "2");
    ConfigItem(w, "VerticalSplitPosition", "int", rows);
    ConfigItem(w, "ActiveSplitRange", "short", "2");
    ConfigItem(w, "PositionBottom", "int", rows);
    w.writeEndElement();
  }
  // Closes from the inside out: the named map, the view's entry, the indexed map, the item set and
  // the settings.
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
}

// Each part takes two hex digits: 255, 128, 0 gives #ff8000. The clamp is needed because 300 would
// come out as 12c, three digits, and spoil the colour.
QString ColorText(const SpreadsheetColor& c) {
  return QStringLiteral("#%1%2%3")
      .arg(std::clamp(c.Red, 0, 255), 2, 16, QChar('0'))
      .arg(std::clamp(c.Green, 0, 255), 2, 16, QChar('0'))
      .arg(std::clamp(c.Blue, 0, 255), 2, 16, QChar('0'));
}

}  // namespace

// Reads a name such as "AB12" and returns the row first: A is 1 and B is 2, so the column is 1 *
// 26 + 2 = 28 and the result {12, 28}. Small letters count like capitals.
std::pair<int, int> CellOf(const std::string& name) {
  std::size_t i = 0;
  long long col = 0, row = 0;
  // Both loops stop as soon as the number is past its limit, so a long name cannot overflow.
  // Characters left over then make the name invalid: "A1500000" is read to its end and cut to row
  // 1000000, while "A15000000" is refused.
  while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])) && col <= CalcMaxColumn)
    col = col * 26 + (std::toupper(static_cast<unsigned char>(name[i++])) - 'A' + 1);
  const std::size_t digits = i;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && row <= 1'000'000)
    row = row * 10 + (name[i++] - '0');
  // Refuses names without letters, without digits, with anything behind the digits, and row 0.
  if (digits == 0 || i == digits || i != name.size() || row < 1)
    throw SpreadsheetError{"no cell name: " + name};
  return {static_cast<int>(std::min<long long>(row, 1'000'000)),
          static_cast<int>(std::min<long long>(col, CalcMaxColumn + 1))};
}

// The corners may come in any order: "C5" and "A2" give rows 2 to 5 and columns 1 to 3.
CellRange RangeOf(const std::string& first, const std::string& last) {
  const auto [r1, c1] = CellOf(first);
  const auto [r2, c2] = CellOf(last);
  return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

// Replaces characters that a sheet name may not hold one for one: "Load 1/2" becomes "Load 1_2".
std::string CalcSheetName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (std::string_view("[]*?:/\\").find(c) != std::string_view::npos) c = '_';
  return out;
}

// The order counts, since SelectWorksheet picks sheets by position. Per direction, a count of 2
// gives six names, three for number 1 and then three for number 2, and a count below 1 is taken as
// 1. Otherwise names are numbered only when there is more than one sheet.
std::vector<std::string> WorkbookSheetNames(const std::string& base, int count, bool perDirection) {
  std::vector<std::string> names;
  if (perDirection) {
    for (int k = 1; k <= std::max(count, 1); ++k)
      for (int t : {370, 371, 372}) names.push_back(Text(t) + "; " + base + " " + std::to_string(k));
  } else if (count > 1) {
    for (int k = 1; k <= count; ++k) names.push_back(base + " " + std::to_string(k));
  } else {
    names.push_back(base);
  }
  return names;
}

std::string WriteFods(const CalcWorkbook& book) {
  StyleTable styles;
  // The body first, so that the styles it uses are known; the document's
  // head with those styles goes before it. The body's root declares the
  // prefixes it uses again, which XML allows.
  QByteArray body;
  {
    QXmlStreamWriter b(&body);
    b.writeNamespace(kOffice, "office");
    b.writeNamespace(kTable, "table");
    b.writeNamespace(kText, "text");
    b.writeStartElement(kOffice, "body");
    b.writeStartElement(kOffice, "spreadsheet");
    for (const CalcSheet& sheet : book.sheets) {
      b.writeStartElement(kTable, "table");
      b.writeAttribute(kTable, "name", Q(sheet.name));
      if (sheet.isProtected) b.writeAttribute(kTable, "protected", "true");
      WriteRows(b, sheet, styles);
      b.writeEndElement();
    }
    b.writeEndElement();
    b.writeEndElement();
  }

  QByteArray bytes;
  {
    QXmlStreamWriter w(&bytes);
    w.writeNamespace(kOffice, "office");
    w.writeNamespace(kStyle, "style");
    w.writeNamespace(kText, "text");
    w.writeNamespace(kTable, "table");
    w.writeNamespace(kFo, "fo");
    w.writeNamespace(kNumber, "number");
    w.writeNamespace(kConfig, "config");
    w.writeStartDocument();
    w.writeStartElement(kOffice, "document");
    w.writeAttribute(kOffice, "version", "1.3");
    w.writeAttribute(kOffice, "mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    WriteSettings(w, book);
    w.writeStartElement(kOffice, "automatic-styles");
    // Written in index order, so that each format gets the name its cell styles refer to.
    for (std::size_t k = 0; k < styles.formats.size(); ++k)
      WriteNumberStyle(w, static_cast<int>(k), styles.formats[k]);
    for (const auto& [mm, number] : styles.columns) {
      w.writeStartElement(kStyle, "style");
      w.writeAttribute(kStyle, "name", QStringLiteral("co%1").arg(number));
      w.writeAttribute(kStyle, "family", "table-column");
      w.writeStartElement(kStyle, "table-column-properties");
      w.writeAttribute(kStyle, "column-width", QString::fromStdString(FormatShortest(mm)) + "mm");
      w.writeEndElement();
      w.writeEndElement();
    }
    // The map runs in the order of the style keys, not of the numbers; that does no harm, as each
    // style carries its number in its name.
    for (const auto& [style, number] : styles.cells) {
      w.writeStartElement(kStyle, "style");
      w.writeAttribute(kStyle, "name", QStringLiteral("ce%1").arg(number));
      w.writeAttribute(kStyle, "family", "table-cell");
      if (style.format >= 0)
        w.writeAttribute(kStyle, "data-style-name", QStringLiteral("N%1").arg(style.format + 1));
      w.writeStartElement(kStyle, "table-cell-properties");
      if (style.color) w.writeAttribute(kFo, "background-color", ColorText(*style.color));
      // This mark takes effect only in a sheet whose table element is marked as protected.
      w.writeAttribute(kStyle, "cell-protect", style.locked ? "protected" : "none");
      w.writeEndElement();
      if (style.fontSize > 0.0) {
        w.writeStartElement(kStyle, "text-properties");
        w.writeAttribute(kFo, "font-size",
                         QString::fromStdString(FormatShortest(style.fontSize)) + "pt");
        w.writeEndElement();
      }
      w.writeEndElement();
    }
    w.writeEndElement();
    // The document element stays open for the body.
  }
  std::string out = bytes.toStdString();
  out.append(body.constData(), static_cast<std::size_t>(body.size()));
  // The closing tag is written by hand, as the writer of the head never ends the document element.
  // Its prefix must be the one declared for kOffice above.
  out += "</office:document>\n";
  return out;
}

// Runs are keyed by their first row, so the step back from upper_bound lands on the last run that
// starts at or before the row. A run at row 5 with a count of 3 answers for rows 5 to 7; row 8
// gives an empty value.
SpreadsheetValue FodsSheet::Cell(int row, int col) const {
  auto it = rows.upper_bound(row);
  if (it == rows.begin()) return {};
  --it;
  if (row >= it->first + it->second.count) return {};
  for (const CellRun& c : it->second.cells)
    if (col >= c.col && col < c.col + c.count) return c.value;
  return {};
}

FodsSheet ReadFodsSheet(std::string_view bytes, const std::string& sheetName) {
  // fromRawData makes no copy, so the bytes behind the view must stay in place until the reader is
  // done.
  QXmlStreamReader r(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  FodsSheet sheet;
  bool spreadsheet = false, inTarget = false, found = false;
  long long row = 1, col = 1;
  long long rowRepeat = 1;
  FodsSheet::RowRun current;
  // The cell being read.
  bool inCell = false;
  long long colRepeat = 1;
  QString valueType, value, formula, text;
  int paragraphs = 0;
  int inParagraph = 0;  // a saved file is indented between the elements of a cell
  auto blankBudget = static_cast<long long>(bytes.size());
  auto repeatOf = [&r](const char* name, const QString& ns = kTable) {
    // A count that is missing, unreadable or below 1 is taken as 1.
    bool ok = false;
    const long long n = r.attributes().value(ns, name).toLongLong(&ok);
    return ok && n > 0 ? n : 1LL;
  };
  while (!r.atEnd()) {
    r.readNext();
    // Entities of a document's own can only be declared there, so refusing it rules out text that
    // grows by their expansion.
    if (r.isDTD()) throw SpreadsheetError{"document type declaration"};
    if (r.isStartElement()) {
      const auto name = r.name();
      if (r.namespaceUri() == kOffice && name == u"spreadsheet") spreadsheet = true;
      if (r.namespaceUri() == kTable && name == u"table" && spreadsheet && !inTarget) {
        // The first sheet with the exact name is taken; once it has been read, no later one is.
        inTarget = !found && r.attributes().value(kTable, "name") == Q(sheetName);
        row = 1;
      } else if (!inTarget) {
        continue;
      } else if (r.namespaceUri() == kTable && name == u"table-row") {
        rowRepeat = repeatOf("number-rows-repeated");
        current = {};
        col = 1;
      } else if (r.namespaceUri() == kTable && (name == u"table-cell" || name == u"covered-table-cell")) {
        // Cells covered by a merged one are read like others, or the cells after them would move
        // to the left.
        inCell = true;
        colRepeat = repeatOf("number-columns-repeated");
        valueType = r.attributes().value(kOffice, "value-type").toString();
        value = r.attributes().value(kOffice, "value").toString();
        formula = r.attributes().value(kTable, "formula").toString();
        text.clear();
        paragraphs = 0;
        inParagraph = 0;
      } else if (inCell && r.namespaceUri() == kText) {
        if (name == u"p") {
          // Two paragraphs, a and b, become one text with a line break between them.
          if (paragraphs++ > 0) text += '\n';
          ++inParagraph;
        }
        if (name == u"s") {
          // A run of blanks is one short element: all of them together may add
          // no more than the file's own size, or a small file could fill memory.
          const long long blanks = std::min({repeatOf("c", kText), 1000LL, blankBudget});
          blankBudget -= blanks;
          text += QString(static_cast<int>(blanks), ' ');
        }
        if (name == u"tab") text += '\t';
      }
    } else if (r.isCharacters() && inCell && inParagraph > 0) {
      text += r.text();
    } else if (r.isEndElement() && inTarget) {
      const auto name = r.name();
      if (inCell && r.namespaceUri() == kText && name == u"p") --inParagraph;
      if (r.namespaceUri() == kTable && (name == u"table-cell" || name == u"covered-table-cell")) {
        inCell = false;
        SpreadsheetValue v;
        double d = 0.0;
        if (!formula.isEmpty()) {
          // A formula goes before its computed value and is handed on as text without the prefix:
          // "of:=A1+B1" becomes "=A1+B1".
          v = (formula.startsWith("of:") ? formula.mid(3) : formula).toStdString();
        } else if ((valueType == u"float" || valueType == u"percentage" || valueType == u"currency") &&
                   ParseReal(value.toStdString(), d) && std::isfinite(d)) {
          // Taken from the attribute and not from the shown text, so a cell that shows 1.23 but
          // holds 1.2345 keeps all its digits.
          v = d;
        } else if (!text.isEmpty()) {
          // Whatever is neither a formula nor a readable number, dates included, comes back as the
          // text shown in the cell.
          v = text.toStdString();
        }
        if (!std::holds_alternative<std::monostate>(v) && col <= CalcMaxColumn)
          current.cells.push_back({static_cast<int>(col),
                                   static_cast<int>(std::min(colRepeat, CalcMaxColumn - col + 1)),
                                   std::move(v)});
        // Empty cells move the column on as well, which keeps the following cells in their place.
        col = std::min(col + colRepeat, static_cast<long long>(CalcMaxColumn) + 1);
      } else if (r.namespaceUri() == kTable && name == u"table-row") {
        if (!current.cells.empty() && row <= CalcMaxRow) {
          current.count = static_cast<int>(std::min(rowRepeat, CalcMaxRow - row + 1));
          // Rows come in rising order, so the last row stored sets the end: row 5 repeated three
          // times gives 5 + 3 - 1 = 7. Rows without values do not count.
          sheet.lastUsedRow_ = static_cast<int>(row) + current.count - 1;
          sheet.rows[static_cast<int>(row)] = std::move(current);
        }
        row = std::min(row + rowRepeat, static_cast<long long>(CalcMaxRow) + 1);
      } else if (r.namespaceUri() == kTable && name == u"table") {
        inTarget = false;
        // Reading goes on to the end of the file, so damage after this sheet is noticed too.
        found = true;
      }
    }
  }
  // Checked before the missing sheet, because a file that breaks off early may simply not have
  // reached it.
  if (r.hasError()) throw SpreadsheetError{"not a spreadsheet: " + r.errorString().toStdString()};
  if (!found) throw SpreadsheetError{"no sheet " + sheetName};
  return sheet;
}

}  // namespace quorv
