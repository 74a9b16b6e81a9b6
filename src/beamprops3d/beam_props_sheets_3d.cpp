// The worksheet copies and pastes of the seven grids of the 3D
// beam-properties window. A copy stores what the page shows, then writes
// the model's data in the page's layout (formats, frozen cell, values,
// headers, colours with the header colour last, locks, widths, font sizes,
// borders) and protects the sheet against inserted rows. A paste reads every
// cell it needs into a buffer first and changes the job only when all were
// read; the page's value columns are refilled from the job.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "beamprops3d/beam_props_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

constexpr SpreadsheetColor kSheetNumber3D{255, 210, 210};
constexpr SpreadsheetColor kSheetHeader3D{255, 150, 150};
constexpr SpreadsheetColor kSheetValue3D{210, 255, 210};
// The largest design list a paste takes, as in the 2D window.
constexpr int kMaxSheetList3D = 65535;

// Takes the column first and the row second, the reverse of CellName: column 2 and row 1 name cell
// B1.
std::string SheetCell3D(int col, int row) { return CellName(row, col); }

// Two opposite corner cells of a block, given as cell names.
struct SheetRange3D {
  std::string first, last;
};

// One page's sheet, as the calls that write it.
struct PageSheet3D {
  // The cases of WriteSheet only fill this record; WritePageSheet3D makes the calls. The defaults
  // suit a page with a single header row, and a page with two sets headerRows, firstDataRow and
  // freeze together.
  std::vector<std::pair<SheetRange3D, std::string>> formats;
  std::vector<std::pair<SheetRange3D, double>> fonts;
  std::string freeze = "B2";
  int firstDataRow = 2;
  // One inner vector per sheet row, from firstDataRow downwards. Column A holds the beam or entry
  // number, so the first value of a beam sits at position 1.
  std::vector<std::vector<SpreadsheetValue>> rows;  // column A first
  struct Header {
    int col, row;
    std::string text;
  };
  std::vector<Header> headers;
  // Ranges may overlap and the one applied later wins, so the header colours have to come after
  // the number and value colours.
  std::vector<std::pair<SheetRange3D, SpreadsheetColor>> colours;  // in this order
  std::vector<std::pair<SheetRange3D, bool>> locks;                // in this order
  std::vector<std::pair<SheetRange3D, double>> widths;
  int headerRows = 1;
  int borderCols = 1;  // thin around the header cells, hairline around the data cells
};

// Sends a prepared page to the spreadsheet. Colours and locks keep the order of their lists,
// because ranges overlap, and the protection comes last, when all cells have been written and
// their locks set.
void WritePageSheet3D(SpreadsheetLink& link, const PageSheet3D& s) {
  for (const auto& [r, format] : s.formats) link.SetRangeNumberFormat(r.first, r.last, format);
  for (const auto& [r, size] : s.fonts) link.SetRangeFontSize(r.first, r.last, size);
  link.FreezePanesAtCell(s.freeze);
  // After the loop this is the first row below the data, and the hairline borders below use it as
  // their end. A page without rows gets no hairlines.
  int row = s.firstDataRow;
  for (const auto& values : s.rows) {
    for (std::size_t c = 0; c < values.size(); ++c) link.SetCellValue(row, static_cast<int>(c) + 1, values[c]);
    ++row;
  }
  for (const auto& h : s.headers) link.SetCellValue(h.row, h.col, SpreadsheetValue(h.text));
  for (const auto& [r, colour] : s.colours) link.SetRangeColor(r.first, r.last, colour);
  for (const auto& [r, locked] : s.locks) link.SetRangeLocked(r.first, r.last, locked);
  for (const auto& [r, width] : s.widths) link.SetColumnWidth(r.first, r.last, width);
  for (int hr = 1; hr <= s.headerRows; ++hr)
    for (int c = 1; c <= s.borderCols; ++c) link.BorderAroundCell(hr, c, "Thin");
  for (int dr = s.firstDataRow; dr < row; ++dr)
    for (int c = 1; c <= s.borderCols; ++c) link.BorderAroundCell(dr, c, "Hairline");
  link.ProtectSheetNoRowInsert();
}

// The colours and locks of a page whose value columns run from B to
// `lastCol` and whose data end in `lastRow`: the number column, the values,
// then the header rows; the header rows and the number column locked.
void StandardColoursAndLocks3D(PageSheet3D& s, int lastCol, int lastRow) {
  // With two header rows A2 is still a header cell, but the header colours are applied later and
  // cover it again.
  const std::string a2 = "A2", aLast = SheetCell3D(1, lastRow);
  const std::string valuesFirst = SheetCell3D(2, s.firstDataRow);
  const std::string valuesLast = SheetCell3D(lastCol, lastRow);
  s.colours.push_back({{a2, aLast}, kSheetNumber3D});
  s.colours.push_back({{valuesFirst, valuesLast}, kSheetValue3D});
  if (s.headerRows == 1) {
    s.colours.push_back({{"A1", "A1"}, kSheetHeader3D});
    s.colours.push_back({{"B1", SheetCell3D(lastCol, 1)}, kSheetHeader3D});
  } else {
    for (int hr = 1; hr <= s.headerRows; ++hr)
      s.colours.push_back({{SheetCell3D(1, hr), SheetCell3D(lastCol, hr)}, kSheetHeader3D});
  }
  s.locks.push_back({{"A1", aLast}, true});
  for (int hr = 1; hr <= s.headerRows; ++hr)
    s.locks.push_back({{SheetCell3D(2, hr), SheetCell3D(lastCol, hr)}, true});
  // Comes after the two header locks, so that the value cells end up open for editing while the
  // numbers and headers stay locked.
  s.locks.push_back({{valuesFirst, valuesLast}, false});
}

SpreadsheetValue SheetNumber(double v) { return SpreadsheetValue(v); }
SpreadsheetValue SheetText(const std::string& t) { return SpreadsheetValue(t); }

// Cuts tabs as well as blanks, since the text comes from a sheet that a user may have edited.
std::string TrimmedSheetText3D(const std::string& text) {
  const std::size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}

}  // namespace

// Brings the edits of one page's grid into the job. It has to run before WriteSheet, which takes
// its values almost entirely from the job and would otherwise write old ones.
void BeamPropsWindow3D::StoreBeforeCopy(int sheet) {
  switch (sheet) {
    case Sheet3Material: StoreMaterialGrid(); break;
    case Sheet3Geometry: StoreGeometryGrid(); break;
    case Sheet3Stresses1:
      // This page shows concrete sizes or section moduli by the job's reinforcement switch, and
      // WriteSheet and ReadSheet make the same choice.
      if (job_.ReinforcementData3D) StoreConcreteSizeGrid(); else StoreModuliGrid();
      break;
    case Sheet3Stresses: StoreStressLimitGrid(); break;
    case Sheet3Grades: StoreConcreteGradeGrid(); break;
    case Sheet3DesignList: StoreDesignListGrid(); break;
    case Sheet3Shear: StoreShearGrid(); break;
    default: break;
  }
}

// Builds the layout of one page in memory and hands it over in a single call at the end. The
// column order of each case is the one ReadSheet expects, so a change here needs the same change
// there.
void BeamPropsWindow3D::WriteSheet(SpreadsheetLink& link, int sheet) {
  const int n = std::max(job_.BeamCount, 0);
  // Sized first, so that the lookups by beam index below find an entry for each beam.
  SizePropertyRows();
  SizeReinforcement();
  const TStEig& p = job_.BeamProps;
  const auto row = [&](int b) -> const PropertyRow& { return p.PropertyRows[PlainIndex(b - 1)]; };
  const auto header = [this](int col, int r, int textNo) {
    return PageSheet3D::Header{col, r, Text(textNo)};
  };
  PageSheet3D s;
  // The last data row with one and with two header rows: 3 beams end in row 4 or in row 5.
  const int last1 = n + 1, last2 = n + 2;
  const auto range = [](int c1, int r1, int c2, int r2) {
    return SheetRange3D{SheetCell3D(c1, r1), SheetCell3D(c2, r2)};
  };
  switch (sheet) {
    case Sheet3Material: {
      s.headers = {header(1, 1, 2292), header(2, 1, 737), header(3, 1, 739), header(4, 1, 746),
                   header(5, 1, 862)};
      for (int b = 1; b <= n; ++b) {
        // A ratio that is not positive is written as 0.
        const double v = poisson_[PlainIndex(b - 1)];
        s.rows.push_back({SheetNumber(b), SheetText(p.Descriptions[PlainIndex(b - 1)]),
                          SheetNumber(row(b)[Prop3Density]), SheetNumber(row(b)[Prop3EModulus]),
                          SheetNumber(v > 0.0 ? v : 0.0)});
      }
      s.formats = {{range(3, 2, 3, last1), "####0.000"},
                   {range(4, 2, 4, last1), "0.000E+00"},
                   {range(5, 2, 5, last1), "0.000"}};
      StandardColoursAndLocks3D(s, 5, last1);
      s.widths = {{range(2, 1, 2, last1), 40}, {range(3, 1, 4, last1), 12}, {range(5, 1, 5, last1), 10}};
      s.borderCols = 5;
      break;
    }
    case Sheet3Geometry: {
      const bool eigen = !job_.StaticCalculation3D;
      const int lastCol = eigen ? 9 : 8;
      const int heads[] = {2292, 744, 3065, 3066, 3067, 3068, 3069, 3070, 4329};
      for (int c = 1; c <= lastCol; ++c) s.headers.push_back(header(c, 1, heads[c - 1]));
      for (int b = 1; b <= n; ++b) {
        const PropertyRow& r = row(b);
        // The letter gets five blanks in front in its cell, which ReadSheet trims off again. The
        // angle is written in degrees, although the job holds radians.
        std::vector<SpreadsheetValue> v = {
            SheetNumber(b), SheetNumber(r[Prop3Area]), SheetNumber(r[Prop3Ixx]),
            SheetNumber(r[Prop3Warping]),
            SheetText(std::string("     ") + job_.SectionCode3D[PlainIndex(b - 1)]),
            SheetNumber(r[Prop3Iyy]), SheetNumber(r[Prop3Izz]),
            SheetNumber(r[Prop3Beta] * 180.0 / std::numbers::pi)};
        if (eigen) v.push_back(SheetNumber(r[Prop3Polar]));
        s.rows.push_back(std::move(v));
      }
      s.formats = {{range(2, 2, 4, last1), "0.00000E+00"}, {range(5, 2, 7, last1), "0.00000E+00"}};
      if (eigen) s.formats.push_back({range(9, 2, 9, last1), "0.00000E+00"});
      s.formats.push_back({range(8, 2, 8, last1), "####0.000"});
      StandardColoursAndLocks3D(s, lastCol, last1);
      s.widths = {{range(2, 1, lastCol, last1), 14}};
      s.borderCols = 8;
      break;
    }
    case Sheet3Stresses1:
      if (job_.ReinforcementData3D) {
        const int heads[] = {2292, 4144, 4145, 4146, 4147, 4148, 4149};
        for (int c = 1; c <= 7; ++c) s.headers.push_back(header(c, 1, heads[c - 1]));
        for (int b = 1; b <= n; ++b) {
          const ReinforcementRow& q = p.ReinforcementRows[PlainIndex(b - 1)];
          std::vector<SpreadsheetValue> v = {SheetNumber(b)};
          for (std::size_t k = 0; k < 6; ++k) v.push_back(SheetNumber(q[k]));
          if (q[0] == 0.0) {
            // No width yet: the rectangle of the geometry page's A, Iyy and Izz.
            const double a = Value(geometry_, 1, b), iyy = Value(geometry_, 5, b),
                         izz = Value(geometry_, 6, b);
            // For a rectangle, izz = h * b³ / 12 and area = b * h, so b = sqrt(12 * izz / area),
            // and h follows from iyy alike. Area 6, izz 2 and iyy 4.5 give 2 and 3. Only the sheet
            // gets these sizes; the job's row keeps its zero. An area that is not positive gives
            // 0.
            v[1] = SheetNumber(a > 0.0 ? std::sqrt(12.0 * izz / a) : 0.0);
            v[4] = SheetNumber(a > 0.0 ? std::sqrt(12.0 * iyy / a) : 0.0);
          }
          s.rows.push_back(std::move(v));
        }
        s.formats = {{range(2, 2, 7, last1), "0.000E+00"}};
        s.colours = {{range(1, 2, 1, last1), kSheetNumber3D},
                     {range(2, 2, 7, last1), kSheetValue3D},
                     {range(1, 1, 7, 1), kSheetHeader3D}};
        // The header range from B1 and the values from B2 do not overlap here, so the order of the
        // locks has no effect on this page.
        s.locks = {{range(1, 1, 1, last1), true}, {range(2, 1, 7, 1), true}, {range(2, 2, 7, last1), false}};
        s.widths = {{range(2, 1, 7, last1), 14}};
        s.borderCols = 7;
      } else {
        s.headerRows = 2;
        // The second header row moves the data down by one, so freeze, formats and colours on this
        // page all work with last2.
        s.firstDataRow = 3;
        s.freeze = "B3";
        s.headers = {header(1, 1, 2292), header(2, 1, 3073), header(3, 1, 3073), header(4, 1, 3074),
                     header(5, 1, 3074), header(6, 1, 3075), header(2, 2, 3118), header(3, 2, 3119),
                     header(4, 2, 3118), header(5, 2, 3119)};
        for (int b = 1; b <= n; ++b) {
          std::vector<SpreadsheetValue> v = {SheetNumber(b)};
          for (double m : p.Moduli3D[PlainIndex(b - 1)]) v.push_back(SheetNumber(m));
          s.rows.push_back(std::move(v));
        }
        s.formats = {{range(2, 2, 6, last2), "0.00000E+00"}};
        StandardColoursAndLocks3D(s, 6, last2);
        s.widths = {{range(2, 1, 6, last2), 16}};
        s.borderCols = 6;
      }
      break;
    case Sheet3Stresses: {
      const bool steel = CurrentMode() == Mode3Steel;
      // The two ratio columns D and E belong to the steel mode only, and ReadSheet reads them
      // under the same condition.
      const int lastCol = steel ? 5 : 3;
      s.headerRows = 2;
      s.firstDataRow = 3;
      s.freeze = "B3";
      const int second = steel ? 925 : 841;
      s.headers = {header(1, 1, 2292), header(2, 1, 857), header(3, 1, 858), header(2, 2, second),
                   header(3, 2, second)};
      if (steel)
        for (const auto& h : {header(4, 1, 354), header(5, 1, 354), header(4, 2, 355), header(5, 2, 356)})
          s.headers.push_back(h);
      for (int b = 1; b <= n; ++b) {
        const TStressLimits3D& l = p.StressLimits3D[PlainIndex(b - 1)];
        std::vector<SpreadsheetValue> v = {SheetNumber(b), SheetNumber(l.MaxTension),
                                           SheetNumber(l.MaxCompression)};
        if (steel) v.push_back(SheetNumber(row(b)[Prop3WpWeY])), v.push_back(SheetNumber(row(b)[Prop3WpWeZ]));
        s.rows.push_back(std::move(v));
      }
      s.formats = {{range(2, 3, 3, last2), "##0.000"}};
      if (!job_.TimberCheckEC5) s.formats.push_back({range(4, 2, 5, last2), "#0.000"});
      s.fonts = {{range(1, 1, job_.TimberCheckEC5 ? 3 : 5, last2), 11}};
      s.colours = {{range(1, 2, 1, last2), kSheetNumber3D},
                   {range(2, 2, lastCol, last2), kSheetValue3D},
                   {range(1, 1, lastCol, 1), kSheetHeader3D},
                   {range(1, 2, lastCol, 2), kSheetHeader3D}};
      // The value columns are unlocked from the second header row down.
      s.locks = {{range(1, 1, 1, last2), true},
                 {range(2, 1, lastCol, 1), true},
                 {range(2, 2, lastCol, 2), true},
                 {range(2, 2, lastCol, last2), false}};
      s.widths = {{range(1, 1, 1, last2), 10}, {range(2, 1, lastCol, last2), 18}};
      s.borderCols = lastCol;
      break;
    }
    case Sheet3Grades: {
      s.headerRows = 2;
      s.firstDataRow = 3;
      s.freeze = "B3";
      s.headers = {header(1, 1, 2292), header(2, 1, 1141), header(3, 1, 1143), header(2, 2, 4143),
                   header(3, 2, 1145)};
      for (int b = 1; b <= n; ++b) {
        const ReinforcementRow& q = p.ReinforcementRows[PlainIndex(b - 1)];
        // Unset grades are written as 35 and 500, the defaults the grid shows. A later paste of
        // this sheet puts those numbers into the job in place of the zeros.
        s.rows.push_back({SheetNumber(b), SheetNumber(q[6] == 0.0 ? 35.0 : q[6]),
                          SheetNumber(q[7] == 0.0 ? 500.0 : q[7])});
      }
      s.fonts = {{range(1, 1, 3, last2), 11}};
      s.colours = {{range(1, 2, 1, last2), kSheetNumber3D},
                   {range(2, 2, 3, last2), kSheetValue3D},
                   {range(1, 1, 3, 1), kSheetHeader3D},
                   {range(1, 2, 3, 2), kSheetHeader3D}};
      s.locks = {{range(1, 1, 1, last2), true},
                 {range(2, 1, 3, 1), true},
                 {range(2, 2, 3, 2), true},
                 {range(2, 2, 3, last2), false}};
      s.widths = {{range(1, 1, 1, last2), 10}, {range(2, 1, 3, last2), 14}};
      s.borderCols = 3;
      break;
    }
    case Sheet3DesignList: {
      const TOntwerpOptie& d = job_.DesignOption;
      // Formats, colours and unlocked cells reach far below the filled rows, so entries added
      // under the list look the same and can be typed. The pages per beam need no such room, as
      // their number of rows is fixed by the job.
      constexpr int end = 65536;
      s.headerRows = 2;
      s.firstDataRow = 3;
      s.freeze = "B3";
      s.headers = {header(1, 1, 352),  header(2, 1, 737),  header(3, 1, 744),  header(4, 1, 3065),
                   header(5, 1, 3066), header(6, 1, 3068), header(7, 1, 3069), header(8, 1, 3076),
                   header(9, 1, 3076), header(10, 1, 3077), header(11, 1, 3077), header(12, 1, 3078),
                   header(13, 1, 844), header(1, 2, 353),  header(2, 2, 738),  header(8, 2, 3082),
                   header(9, 2, 3083), header(10, 2, 3082), header(11, 2, 3083)};
      for (int k = 1; k <= std::max(d.DesignListCount, 0); ++k) {
        const std::size_t i = PlainIndex(k);
        // An entry beyond the end of the job's vectors is written with an empty name and the
        // values of a fresh record. Position 0 is not used.
        const TDesignListProps3D e = i < d.DesignListProps3D.size() ? d.DesignListProps3D[i] : TDesignListProps3D{};
        s.rows.push_back({SheetNumber(k), SheetText(i < d.DesignListNames.size() ? d.DesignListNames[i] : ""),
                          SheetNumber(e.Area), SheetNumber(e.TorsionConstant), SheetNumber(e.WarpingConstant),
                          SheetNumber(e.Iy), SheetNumber(e.Iz), SheetNumber(e.WyAbove),
                          SheetNumber(e.WyUnder), SheetNumber(e.WzAbove), SheetNumber(e.WzUnder),
                          SheetNumber(e.TorsionModulus), SheetNumber(e.WpWeY), SheetNumber(e.WpWeZ)});
      }
      s.formats = {{range(2, 3, 12, end), "0.00000E+00"}, {range(13, 2, 14, end), "0.000"}};
      s.fonts = {{range(1, 1, 14, end), 9}};
      s.colours = {{range(1, 2, 1, end), kSheetNumber3D},
                   {range(2, 2, 14, end), kSheetValue3D},
                   {range(1, 1, 14, 1), kSheetHeader3D},
                   {range(1, 2, 14, 2), kSheetHeader3D}};
      s.locks = {{range(1, 1, 1, end), true},
                 {range(2, 1, 14, 1), true},
                 {range(2, 2, 14, 2), true},
                 {range(2, 2, 14, end), false}};
      s.widths = {{range(1, 1, 1, end), 6}, {range(2, 1, 2, end), 20}, {range(3, 1, 12, end), 13},
                  {range(13, 1, 14, end), 11}};
      s.borderCols = 14;
      break;
    }
    case Sheet3Shear: {
      s.headers = {header(1, 1, 2292), header(2, 1, 3071), header(3, 1, 3072)};
      for (int b = 1; b <= n; ++b)
        s.rows.push_back({SheetNumber(b), SheetNumber(row(b)[Prop3ShearFactorY]),
                          SheetNumber(row(b)[Prop3ShearFactorZ])});
      s.formats = {{range(2, 2, 3, last1), "####0.0000"}};
      StandardColoursAndLocks3D(s, 3, last1);
      s.widths = {{range(2, 1, 3, last1), 18}};
      s.borderCols = 3;
      break;
    }
    default: break;
  }
  WritePageSheet3D(link, s);
}

// The reverse of WriteSheet: reads one page and refills its grid. The result is false for an
// unknown sheet or a refused design list, and true once the page has been taken over.
bool BeamPropsWindow3D::ReadSheet(SpreadsheetLink& link, int sheet) {
  const int n = std::max(job_.BeamCount, 0);
  SizePropertyRows();
  SizeReinforcement();
  // Every cell into the buffer first: a failing cell leaves the job as it was.
  const auto numbers = [&](int firstRow, int firstCol, int cols, int count) {
    // Reads a block of cells whose first row and column count from 1 as in the sheet, into a table
    // that counts from 0. With no beams the table is empty and nothing is read.
    std::vector<std::vector<double>> v(PlainIndex(count), std::vector<double>(PlainIndex(cols)));
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < cols; ++c)
        v[PlainIndex(i)][PlainIndex(c)] = SheetNumberAt(link, firstRow + i, firstCol + c);
    return v;
  };
  TStEig& p = job_.BeamProps;
  switch (sheet) {
    case Sheet3Material: {
      std::vector<std::string> names(PlainIndex(n));
      for (int b = 1; b <= n; ++b) names[PlainIndex(b - 1)] = SheetTextAt(link, b + 1, 2);
      // Descriptions come from column B and these numbers from C to E. Both blocks are complete
      // before the loop below changes the first beam.
      const auto v = numbers(2, 3, 3, n);
      for (int b = 1; b <= n; ++b) {
        const std::size_t i = PlainIndex(b - 1);
        p.Descriptions[i] = names[i];
        Row(b)[Prop3Density] = v[i][0];
        Row(b)[Prop3EModulus] = v[i][1];
        // The shear modulus stays: leaving the page or OK computes it.
        poisson_[i] = v[i][2];
        material_.SetCell(1, b + 1, names[i]);
      }
      RefreshMaterialGrid();
      break;
    }
    case Sheet3Geometry: {
      const bool eigen = !job_.StaticCalculation3D;
      std::vector<std::string> codes(PlainIndex(n));
      for (int b = 1; b <= n; ++b) codes[PlainIndex(b - 1)] = TrimmedSheetText3D(SheetTextAt(link, b + 1, 5));
      // The letter in column E splits the numbers in two blocks: B to D are read here, and from F
      // onwards below.
      const auto before = numbers(2, 2, 3, n);
      // The fourth column, the polar inertia, exists only under the condition that made WriteSheet
      // add it.
      const auto after = numbers(2, 6, eigen ? 4 : 3, n);
      for (int b = 1; b <= n; ++b) {
        const std::size_t i = PlainIndex(b - 1);
        PropertyRow& r = Row(b);
        r[Prop3Area] = before[i][0];
        r[Prop3Ixx] = before[i][1];
        r[Prop3Warping] = before[i][2];
        // Only the first character counts, and an empty cell becomes B.
        job_.SectionCode3D[i] = codes[i].empty() ? 'B' : codes[i][0];
        r[Prop3Iyy] = after[i][0];
        r[Prop3Izz] = after[i][1];
        // Turns the degrees of the sheet back into radians: 45 becomes 0.785.
        r[Prop3Beta] = after[i][2] * std::numbers::pi / 180.0;
        if (eigen) r[Prop3Polar] = after[i][3];
      }
      RefreshGeometryGrid();
      if (eigen && PolarColumnShown())
        for (int b = 1; b <= n; ++b) geometry_.SetCell(8, b + 1, FormatFloat(Row(b)[Prop3Polar], FloatFmtE5));
      break;
    }
    case Sheet3Stresses1:
      if (job_.ReinforcementData3D) {
        // One header row here, so reading starts in row 2; the moduli below have two and start in
        // row 3.
        const auto v = numbers(2, 2, 6, n);
        for (int b = 1; b <= n; ++b)
          for (std::size_t k = 0; k < 6; ++k) p.ReinforcementRows[PlainIndex(b - 1)][k] = v[PlainIndex(b - 1)][k];
        FillConcreteGrid();
      } else {
        const auto v = numbers(3, 2, 5, n);
        for (int b = 1; b <= n; ++b)
          for (std::size_t k = 0; k < 5; ++k) p.Moduli3D[PlainIndex(b - 1)][k] = v[PlainIndex(b - 1)][k];
        RefillModuli();
      }
      break;
    case Sheet3Stresses: {
      const bool steel = CurrentMode() == Mode3Steel;
      // Columns D and E are read only in the steel mode. In the other modes they are not on the
      // sheet, and the ratios in the job stay.
      const auto v = numbers(3, 2, steel ? 4 : 2, n);
      for (int b = 1; b <= n; ++b) {
        const std::size_t i = PlainIndex(b - 1);
        p.StressLimits3D[i].MaxTension = v[i][0];
        p.StressLimits3D[i].MaxCompression = v[i][1];
        if (steel) Row(b)[Prop3WpWeY] = v[i][2], Row(b)[Prop3WpWeZ] = v[i][3];
      }
      RefillStresses();
      break;
    }
    case Sheet3Grades: {
      const auto v = numbers(3, 2, 2, n);
      for (int b = 1; b <= n; ++b) {
        // The grades follow the six sizes in the same row, at positions 6 and 7.
        p.ReinforcementRows[PlainIndex(b - 1)][6] = v[PlainIndex(b - 1)][0];
        p.ReinforcementRows[PlainIndex(b - 1)][7] = v[PlainIndex(b - 1)][1];
      }
      FillGradesGrid();
      break;
    }
    case Sheet3DesignList:
      // The design list has its own number of entries and checks it itself; on refusal the job is
      // unchanged and the caller gets false.
      if (!PasteDesignList(link)) return false;
      break;
    case Sheet3Shear: {
      const auto v = numbers(2, 2, 2, n);
      for (int b = 1; b <= n; ++b) {
        Row(b)[Prop3ShearFactorY] = v[PlainIndex(b - 1)][0];
        Row(b)[Prop3ShearFactorZ] = v[PlainIndex(b - 1)][1];
      }
      RefillShear();
      break;
    }
    default: return false;
  }
  return true;
}

// Replaces the whole design list by the rows of the sheet, so the list may grow or shrink. All
// cells go into local vectors first, and the job is changed only after the last one has been read.
bool BeamPropsWindow3D::PasteDesignList(SpreadsheetLink& link) {
  // The result is used as the number of entries below the two header rows, not as a row number.
  const int count = link.LastFilledRow("C65535", 2);
  if (count > kMaxSheetList3D) {
    ui_.Show(MessageKind::Error, 9650, Text(9650));
    return false;
  }
  const int k = std::max(count, 0);
  // One place more than the count, because entries are numbered from 1 and position 0 stays empty.
  std::vector<std::string> names(PlainIndex(k) + 1);
  std::vector<TDesignListProps3D> props(PlainIndex(k) + 1);
  for (int e = 1; e <= k; ++e) {
    // Entry 1 stands in row 3, below the two header rows.
    const int r = e + 2;
    names[PlainIndex(e)] = SheetTextAt(link, r, 2);
    TDesignListProps3D& q = props[PlainIndex(e)];
    // Pointers in the order of columns C to N. This must stay equal to the order in which
    // WriteSheet writes an entry, or values would land in the wrong field.
    double* fields[] = {&q.Area,    &q.TorsionConstant, &q.WarpingConstant, &q.Iy,
                        &q.Iz,      &q.WyAbove,         &q.WyUnder,         &q.WzAbove,
                        &q.WzUnder, &q.TorsionModulus,  &q.WpWeY,           &q.WpWeZ};
    for (int c = 0; c < 12; ++c) *fields[c] = SheetNumberAt(link, r, 3 + c);
  }
  // From here on the job changes. Count, names and values are replaced together, so that they
  // describe the same list.
  TOntwerpOptie& d = job_.DesignOption;
  d.DesignListCount = k;
  d.DesignListNames = std::move(names);
  d.DesignListProps3D = std::move(props);
  // Entries that already had a flag keep it and added ones start inactive. A shorter list loses
  // the flags beyond its end.
  d.DesignListActive.resize(PlainIndex(k) + 1, false);
  controls_.designCount = FormatInt(k);
  // An empty list keeps its two header rows and one empty row, so that the
  // headers stay fixed when the list grows again.
  designList_.SetRowCount(k > 0 ? k + 2 : 3);
  // The one row left below the headers may still show a former entry, so its cells are cleared.
  if (k == 0)
    for (int c = 0; c < designList_.ColCount(); ++c) designList_.SetCell(c, 2, std::string());
  FillDesignListRows(6);
  ShowRatiosInRatioWindow(4);
  return true;
}
}  // namespace quorv
