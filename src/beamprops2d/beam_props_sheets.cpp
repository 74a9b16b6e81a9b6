// The worksheet copies and pastes of five grids of the beam-properties
// window: general, stresses, design list, shear deformation, plastic hinges.
// Copies write the model's data with each grid's layout; a paste reads every
// cell into a temporary and changes the job only when all were read.
#include <algorithm>
#include <array>

#include "beamprops2d/beam_props_window.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Fill colours of the three zones that Write paints: the heading rows, the numbers in column A,
// and the cells the user fills in.
constexpr SpreadsheetColor kHeading{255, 150, 150};
constexpr SpreadsheetColor kNumber{255, 210, 210};
constexpr SpreadsheetColor kInput{210, 255, 210};
// The largest design list a paste takes: list numbers are 16-bit elsewhere.
constexpr int kMaxDesignList = 65535;

// Asks for the name of a cell in row 1, so that the row part is a single character and cutting it
// off leaves the column letters: column 2 gives "B1" and so "B".
std::string Col(int col) {
  const std::string a1 = CellName(1, col);
  return a1.substr(0, a1.size() - 1);
}
// Takes the column first, whereas CellName and SetCellValue take the row first: At(3, 1) is "C1".
std::string At(int col, int row) { return Col(col) + std::to_string(row); }

// Column and row count from 1, as on the sheet. The column stands first here, and Write swaps the
// two for SetCellValue.
struct Heading {
  int col, row;
  std::string text;
};

// Everything Write needs to know about one sheet. The defaults fit a sheet with one heading row. A
// sheet with two has to set firstDataRow to 3, headingRows to 2 and freeze to "B3" together, or
// the colours and frozen panes no longer line up with the data.
struct Layout {
  std::vector<Heading> headings;
  int firstDataRow = 2;
  int lastCol = 6;                    // column of the last value
  std::vector<std::vector<SpreadsheetValue>> rows;  // column A first
  std::vector<std::pair<std::pair<int, int>, std::string>> formats;  // columns first..last, format
  // Last row that gets formats, colours and locks. It may lie far below the last data row, which
  // Write finds by counting the rows. The default 0 is no usable value, so a page has to set it.
  int formatLastRow = 0;
  std::string freeze = "B2";
  int headingRows = 1;
  std::vector<std::pair<int, double>> widths;  // column, width
};

SpreadsheetValue Num(double v) { return SpreadsheetValue(v); }
SpreadsheetValue Str(const std::string& s) { return SpreadsheetValue(s); }

void Write(SpreadsheetLink& link, const Layout& l) {
  const int lastRow = l.formatLastRow;
  for (const auto& [cols, format] : l.formats)
    link.SetRangeNumberFormat(At(cols.first, 2), At(cols.second, lastRow), format);
  link.FreezePanesAtCell(l.freeze);
  for (const Heading& h : l.headings) link.SetCellValue(h.row, h.col, Str(h.text));
  // After the loop r is one past the last data row; the hairline borders at the end rely on that.
  int r = l.firstDataRow;
  for (const auto& row : l.rows) {
    for (std::size_t c = 0; c < row.size(); ++c)
      link.SetCellValue(r, static_cast<int>(c) + 1, row[c]);
    ++r;
  }
  // The order of the three colours matters because the ranges overlap. The headings come last, so
  // that on a sheet with two heading rows they cover row 2, which the two ranges before them have
  // painted as data.
  link.SetRangeColor("B2", At(l.lastCol, lastRow), kInput);
  link.SetRangeColor("A2", At(1, lastRow), kNumber);
  link.SetRangeColor("A1", At(l.lastCol, l.headingRows), kHeading);
  link.SetRangeLocked("A1", At(1, lastRow), true);
  link.SetRangeLocked("B1", At(l.lastCol, 1), true);
  link.SetRangeLocked("B2", At(l.lastCol, lastRow), false);
  for (const auto& [col, width] : l.widths) link.SetColumnWidth(At(col, 1), At(col, lastRow), width);
  for (const Heading& h : l.headings) link.BorderAroundCell(h.row, h.col, "Thin");
  // Borders stop at the last data row and not at formatLastRow, which is 65536 for the design list
  // and would mean drawing hundreds of thousands of empty cells.
  for (int row = l.firstDataRow; row < r; ++row)
    for (int c = 1; c <= l.lastCol; ++c) link.BorderAroundCell(row, c, "Hairline");
  // Comes last, so that no write above meets a protected sheet.
  link.ProtectSheetNoRowInsert();
}

}  // namespace

// Has to name the same pages as the switches in WriteSheet and ReadSheet. The reinforcement and
// thread pages have no sheet.
bool BeamPropsWindow::HasSheet(int page) const {
  return page == PageGeneral || page == PageStresses || page == PageDesignList || page == PageShear ||
         page == PagePlastic;
}

// Builds the layout of a page from the job's arrays, not from the grid texts, so the sheet gets
// the unrounded numbers. A negative beam count works as 0 and gives headings without data. A page
// without a sheet leaves through the default case before the link is touched.
void BeamPropsWindow::WriteSheet(SpreadsheetLink& link, int page) {
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  const TStEig& p = job_.BeamProps;
  Layout l;
  switch (page) {
    case PageGeneral:
      l.headings = {{1, 1, Text(2292)}, {2, 1, Text(737)}, {3, 1, Text(739)},
                    {4, 1, Text(746)},  {5, 1, Text(742)}, {6, 1, Text(743)}};
      // Beam b sits at index b - 1 in the arrays and, under one heading row, in sheet row b + 1.
      // ReadSheet uses the same shift.
      for (int b = 1; b <= n; ++b) {
        const PropertyRow& r = p.PropertyRows[static_cast<std::size_t>(b - 1)];
        l.rows.push_back({Num(b), Str(p.Descriptions[static_cast<std::size_t>(b - 1)]), Num(r[PropDensity]),
                          Num(r[PropEModulus]), Num(r[PropVi]), Num(r[PropVj])});
      }
      l.formatLastRow = n + 1;
      l.formats = {{{2, 3}, "####0.000"}, {{4, 4}, "0.000E+00"}, {{5, 6}, "0.0000E+00"}};
      l.widths = {{2, 40}, {3, 14}, {4, 14}, {5, 14}, {6, 14}};
      break;
    case PageStresses: {
      const std::string e2 = Text(CurrentWay() == WayEurocode3 ? 925 : 841);
      l.headings = {{1, 1, Text(2292)}, {2, 1, Text(825)}, {3, 1, Text(825)}, {2, 2, Text(855)},
                    {3, 2, Text(856)},  {4, 1, Text(844)}, {5, 1, Text(857)}, {6, 1, Text(858)},
                    {5, 2, e2},         {6, 2, e2}};
      // With two heading rows beam b moves to sheet row b + 2, so beam 1 is in row 3 and the last
      // beam in row n + 2.
      l.firstDataRow = 3;
      l.headingRows = 2;
      l.freeze = "B3";
      for (int b = 1; b <= n; ++b) {
        const PropertyRow& r = p.PropertyRows[static_cast<std::size_t>(b - 1)];
        l.rows.push_back({Num(b), Num(r[PropModulusAbove]), Num(r[PropModulusUnder]), Num(r[PropWpWe]),
                          Num(r[PropMaxTension]), Num(r[PropMaxCompression])});
      }
      l.formatLastRow = n + 2;
      l.formats = {{{2, 3}, "0.0000E+00"}, {{4, 6}, "####0.000"}};
      for (int c = 2; c <= 6; ++c) l.widths.push_back({c, 17});
      break;
    }
    case PageDesignList: {
      const TOntwerpOptie& d = job_.DesignOption;
      l.headings = {{1, 1, Text(823)}, {2, 1, Text(737)}, {2, 2, Text(738)}, {3, 1, Text(744)},
                    {4, 1, Text(824)}, {5, 1, Text(825)}, {6, 1, Text(825)}, {5, 2, Text(877)},
                    {6, 2, Text(878)}, {7, 1, Text(844)}};
      l.firstDataRow = 3;
      l.headingRows = 2;
      l.lastCol = 7;
      l.freeze = "B3";
      // The design-list arrays count from 1 and leave index 0 unused, so entry k is at index k,
      // while beam data is at b - 1. An entry beyond the end of an array is written as a blank
      // one.
      for (int k = 1; k <= d.DesignListCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const TDesignListProps2D e = i < d.DesignListProps2D.size() ? d.DesignListProps2D[i] : TDesignListProps2D{};
        l.rows.push_back({Num(k), Str(i < d.DesignListNames.size() ? d.DesignListNames[i] : ""),
                          Num(e.Area), Num(e.Inertia), Num(e.ModulusAbove), Num(e.ModulusUnder),
                          Num(e.WpWe)});
      }
      // Formats, colours and unlocked cells run down to row 65536, the row from which ReadSheet
      // looks for the end of the list. The user can therefore add entries below the present ones
      // and paste them back.
      l.formatLastRow = 65536;
      l.formats = {{{2, 6}, "0.00000E+00"}, {{7, 7}, "####0.000"}};
      l.widths = {{1, 11}, {2, 40}, {3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}};
      break;
    }
    case PageShear:
      l.headings = {{1, 1, Text(347)}, {2, 1, Text(861)}, {3, 1, Text(862)}};
      l.lastCol = 3;
      for (int b = 1; b <= n; ++b) {
        const PropertyRow& r = p.PropertyRows[static_cast<std::size_t>(b - 1)];
        l.rows.push_back({Num(b), Num(r[PropShearFactor]), Num(r[PropPoisson])});
      }
      l.formatLastRow = n + 1;
      l.formats = {{{2, 3}, "####0.00000"}};
      l.widths = {{2, 18}, {3, 18}};
      break;
    case PagePlastic:
      l.headings = {{1, 2, Text(347)}, {2, 1, Text(864)}, {4, 1, Text(864)}, {3, 1, Text(865)},
                    {5, 1, Text(865)}, {2, 2, Text(866)}, {3, 2, Text(866)}, {4, 2, Text(867)},
                    {5, 2, Text(867)}, {6, 2, "Alpha"},   {7, 2, "Beta"}};
      l.firstDataRow = 3;
      l.headingRows = 2;
      l.lastCol = 7;
      l.freeze = "B3";
      for (int b = 1; b <= n; ++b) {
        // SizeArrays does not size PlasticData, so a beam may have no entry yet and then gets a
        // default one.
        const auto i = static_cast<std::size_t>(b - 1);
        const TPlasticData d = i < p.PlasticData.size() ? p.PlasticData[i] : TPlasticData{};
        l.rows.push_back({Num(b), Num(d.PlastMomNodeI), Num(d.PlastMomNodeJ), Num(d.PlastForceNodeI),
                          Num(d.PlastForceNodeJ), Num(d.Alpha), Num(d.Beta)});
      }
      l.formatLastRow = n + 2;
      l.formats = {{{2, 5}, "0.00000E+00"}, {{6, 6}, "####0.000"}, {{7, 7}, "###0.0000"}};
      l.widths = {{2, 16}, {3, 16}, {4, 16}, {5, 16}, {6, 9}, {7, 9}};
      break;
    default: return;
  }
  Write(link, l);
}

// The rows and columns read here have to match the layouts of WriteSheet. Returns false for a page
// without a sheet and for a design list that is too long, in both cases before any value of the
// job has changed.
bool BeamPropsWindow::ReadSheet(SpreadsheetLink& link, int page) {
  const int n = std::max(job_.BeamCount, 0);
  SizeArrays();
  TStEig& p = job_.BeamProps;
  switch (page) {
    case PageGeneral: {
      std::vector<std::string> names(static_cast<std::size_t>(n));
      std::vector<std::array<double, 4>> v(static_cast<std::size_t>(n));
      for (int b = 1; b <= n; ++b) {
        const auto i = static_cast<std::size_t>(b - 1);
        names[i] = SheetTextAt(link, b + 1, 2);
        for (int c = 0; c < 4; ++c) v[i][static_cast<std::size_t>(c)] = SheetNumberAt(link, b + 1, c + 3);
      }
      // The sheet has no width column, so the width of a beam that is not prismatic stays as it
      // was.
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        p.Descriptions[i] = names[i];
        p.PropertyRows[i][PropDensity] = v[i][0];
        p.PropertyRows[i][PropEModulus] = v[i][1];
        p.PropertyRows[i][PropVi] = v[i][2];
        p.PropertyRows[i][PropVj] = v[i][3];
      }
      // The grid has to show the pasted values at once. WriteBackExcept and StoreAll read this
      // grid back, and the old texts in it would count as typed input and undo the paste.
      RefillGeneralRows();
      break;
    }
    case PageStresses: {
      std::vector<std::array<double, 5>> v(static_cast<std::size_t>(n));
      for (int b = 1; b <= n; ++b)
        for (int c = 0; c < 5; ++c)
          v[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(c)] = SheetNumberAt(link, b + 2, c + 2);
      // The fields in the order of sheet columns B to F, the same order in which WriteSheet puts
      // them out.
      static constexpr int cols[] = {PropModulusAbove, PropModulusUnder, PropWpWe, PropMaxTension,
                                     PropMaxCompression};
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        for (std::size_t c = 0; c < 5; ++c) p.PropertyRows[i][static_cast<std::size_t>(cols[c])] = v[i][c];
      // These formats are the ones Read later compares with, so a pasted value keeps its digits: a
      // ratio of 1.23456 shows as 1.235, the text matches, and 1.23456 stays in the job.
      for (int b = 1; b <= n; ++b) {
        const auto& r = v[static_cast<std::size_t>(b - 1)];
        stresses_.SetCell(1, b + 1, FormatFloat(r[0], FloatFmtE4));
        stresses_.SetCell(2, b + 1, FormatFloat(r[1], FloatFmtE4));
        stresses_.SetCell(3, b + 1, FormatFixed(r[2], 5, 3));
        stresses_.SetCell(4, b + 1, FormatFixed(r[3], 8, 3));
        stresses_.SetCell(5, b + 1, FormatFixed(r[4], 8, 3));
      }
      break;
    }
    case PageShear: {
      std::vector<std::array<double, 2>> v(static_cast<std::size_t>(n));
      for (int b = 1; b <= n; ++b)
        for (int c = 0; c < 2; ++c)
          v[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(c)] = SheetNumberAt(link, b + 1, c + 2);
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        p.PropertyRows[i][PropShearFactor] = v[i][0];
        p.PropertyRows[i][PropPoisson] = v[i][1];
      }
      for (int b = 1; b <= n; ++b) {
        shear_.SetCell(1, b + 1, FormatFixed(v[static_cast<std::size_t>(b - 1)][0], 6, 4));
        shear_.SetCell(2, b + 1, FormatFixed(v[static_cast<std::size_t>(b - 1)][1], 6, 4));
      }
      break;
    }
    case PagePlastic: {
      std::vector<TPlasticData> v(static_cast<std::size_t>(n));
      for (int b = 1; b <= n; ++b) {
        const int r = b + 2;
        v[static_cast<std::size_t>(b - 1)] =
            TPlasticData{SheetNumberAt(link, r, 2), SheetNumberAt(link, r, 3), SheetNumberAt(link, r, 4),
                         SheetNumberAt(link, r, 5), SheetNumberAt(link, r, 6), SheetNumberAt(link, r, 7)};
      }
      p.PlasticData = v;
      for (int b = 1; b <= n; ++b) RefreshCopiedBeam(b);
      break;
    }
    case PageDesignList: {
      // Column C, the area, decides how long the pasted list is. A name at the end of the list
      // without an area beside it does not count as an entry.
      const int count = link.LastFilledRow("C65536", 2);
      if (count > kMaxDesignList) {
        ui_.Show(MessageKind::Error, 9650, Text(9650));
        return false;
      }
      const int k = std::max(count, 0);
      // One element more than the list has entries, because index 0 stays unused.
      std::vector<std::string> names(static_cast<std::size_t>(k) + 1);
      std::vector<TDesignListProps2D> props(static_cast<std::size_t>(k) + 1);
      for (int e = 1; e <= k; ++e) {
        const int r = e + 2;
        auto& q = props[static_cast<std::size_t>(e)];
        names[static_cast<std::size_t>(e)] = SheetTextAt(link, r, 2);
        q.Area = SheetNumberAt(link, r, 3);
        q.Inertia = SheetNumberAt(link, r, 4);
        q.ModulusAbove = SheetNumberAt(link, r, 5);
        q.ModulusUnder = SheetNumberAt(link, r, 6);
        q.WpWe = SheetNumberAt(link, r, 7);
      }
      TOntwerpOptie& d = job_.DesignOption;
      // Entries the list had keep their out-of-plane inertia; new ones get 0.
      for (int e = 1; e <= k; ++e) {
        // Has to run before the arrays are replaced below, since it still reads the old list. Old
        // and new entries are matched by position, not by name.
        const auto i = static_cast<std::size_t>(e);
        props[i].InertiaOutOfPlane = i < d.DesignListProps2D.size() ? d.DesignListProps2D[i].InertiaOutOfPlane : 0.0;
      }
      d.DesignListCount = k;
      d.DesignListNames = std::move(names);
      d.DesignListProps2D = std::move(props);
      // Active flags also stay with the position in the list: entries beyond the old length start
      // as not active, and a shorter list drops the flags at its end.
      d.DesignListActive.resize(static_cast<std::size_t>(k) + 1, false);
      controls_.designCount = FormatInt(k, 3);
      designList_.BeginFill();
      designList_.SetRowCount(k + 2);
      // An empty list leaves nothing but the two heading rows, and then no row is fixed.
      designList_.SetFixedRows(k > 0 ? 2 : 0);
      for (int e = 1; e <= k; ++e) {
        const TDesignListProps2D& q = d.DesignListProps2D[static_cast<std::size_t>(e)];
        // The grid counts rows from 0 and the sheet from 1, so entry 1 is in grid row 2 and sheet
        // row 3.
        const int r = e + 1;
        designList_.SetCell(0, r, FormatInt(e, 6));
        designList_.SetCell(1, r, d.DesignListNames[static_cast<std::size_t>(e)]);
        designList_.SetCell(2, r, FormatFloat(q.Area, FloatFmtE5));
        designList_.SetCell(3, r, FormatFloat(q.Inertia, FloatFmtE5));
        designList_.SetCell(4, r, FormatFloat(q.ModulusAbove, FloatFmtE5));
        designList_.SetCell(5, r, FormatFloat(q.ModulusUnder, FloatFmtE5));
        // Shows at least 1.000 while the job keeps the pasted ratio for now. With 0.5 pasted, the
        // cell text differs from the formatted 0.500, so the next read of this row stores 1.
        designList_.SetCell(6, r, FormatFixed(q.WpWe < 1.0 ? 1.0 : q.WpWe, 5, 3));
      }
      designList_.EndFill();
      break;
    }
    default: return false;
  }
  return true;
}

// Reports a finished paste to the owner of the window; the hook may be unset.
void BeamPropsWindow::AfterPaste() {
  if (onModelChanged) onModelChanged();
}

}  // namespace quorv
