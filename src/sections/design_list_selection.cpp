/*
 * Turns rows of section values into entries of the job's design list. Rows arrive from a section
 * table, from single appended or written rows, or as a whole replacement, and land in the grid
 * beside two arrays indexed by grid row, one for ticks and one for Eurocode 3 data. These must
 * grow and shrink with the grid, while the section count says how many rows below the two headings
 * hold data. Copy checks the start number and the ticked cells first and only then writes, so a
 * refusal leaves the design list unchanged.
 */
#include "sections/design_list_selection.h"

#include <algorithm>
#include <filesystem>

#include "host/file_chooser.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

namespace design_list_selection {

std::string E5(double x) { return FormatFloat(x, FloatFmtE5); }
std::string RatioCell(double x) { return FormatFixed(x, 6, 3); }

// The result is a view into the caller's text and is valid only as long as that text. Text of
// blanks and tabs alone gives an empty view, which the 3D ratio columns accept as 1.0.
std::string_view SelectionTrimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <typename T>
void SizeTo(std::vector<T>& v, std::size_t n) {
  v.resize(n);
}

}  // namespace design_list_selection

using namespace design_list_selection;

// Unit numbers without a case of their own fall through to "m" or "in". Number 2 means "mm" in a
// metric job but "ft" otherwise, so the number says nothing without the flag.
std::string SelectionLengthUnit(bool metric, int unitNo) {
  if (metric) return (unitNo == 2 || unitNo == 4) ? "mm" : "m";
  if (unitNo == 2 || unitNo == 5) return "ft";
  if (unitNo == 3 || unitNo == 6) return "yd";
  return "in";
}

// Shrinks as well as grows: entries from n on are lost. Each braced list needs pointers of one
// type, so the flags and the dimensions are sized in separate loops.
void ResizeDesignListEc3(TDesignListEC3Data& d, std::size_t n) {
  for (auto* v : {&d.RectangularSolid, &d.IOrH, &d.RectangularHollow, &d.CircularHollow,
                  &d.UShape, &d.StrongRectangularHollow, &d.StrongIOrH,
                  &d.StrongRectangularSolid, &d.StrongUShape})
    SizeTo(*v, n);
  for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                  &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth,
                  &d.RectHeight, &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.CHSThickness})
    SizeTo(*v, n);
}

void SetDesignListEc3(TDesignListEC3Data& d, std::size_t e, const SelectionSectionData& s,
                      bool is3D) {
  // Grows only when entry e does not fit yet. After WriteEntry the arrays already hold e + 1
  // entries, so a copy does not resize here.
  if (d.IOrH.size() <= e) ResizeDesignListEc3(d, e + 1);
  // An entry may be overwritten by a section of another family, so all five type flags are cleared
  // first and at most one is set below. The dimensions and axis flags of the earlier type are not
  // reset.
  for (auto* v : {&d.RectangularSolid, &d.IOrH, &d.RectangularHollow, &d.CircularHollow, &d.UShape})
    (*v)[e] = false;
  if (!s.hasType) return;
  const auto& m = s.dims;
  // A 3D entry counts as strong axis whatever the row says, because the axis choice belongs to a
  // 2D reading.
  const bool strong = is3D || s.strongAxis;
  switch (s.family) {
    case SectionFamily::IOrH:
      d.IOrH[e] = true;
      d.IWidth[e] = m[0], d.IHeight[e] = m[1], d.IWebThickness[e] = m[2];
      d.IFlangeThickness[e] = m[3], d.IRootRadius[e] = m[4];
      d.StrongIOrH[e] = strong;
      break;
    case SectionFamily::RectangularHollow:
      d.RectangularHollow[e] = true;
      d.RHSWidth[e] = m[0], d.RHSHeight[e] = m[1], d.RHSThickness[e] = m[2], d.RHSRadius[e] = m[4];
      d.StrongRectangularHollow[e] = strong;
      break;
    case SectionFamily::CircularHollow:
      d.CircularHollow[e] = true;
      d.CHSThickness[e] = m[2];
      break;
    case SectionFamily::Channel:
      d.UShape[e] = true;
      d.U1[e] = m[0], d.U2[e] = m[1], d.U3[e] = m[2], d.U4[e] = m[3], d.U5[e] = m[4];
      d.StrongUShape[e] = strong;
      break;
    case SectionFamily::Other:
      if (!is3D) break;  // a 2D table of the family other gives no type
      d.RectangularSolid[e] = true;
      d.RectWidth[e] = m[0], d.RectHeight[e] = m[1];
      d.StrongRectangularSolid[e] = true;
      break;
  }
}

DesignListSelection::DesignListSelection(bool is3D, Job& job, UserInterface& ui)
    : is3D_(is3D), job_(job), ui_(ui), grid_(is3D ? 15 : 8, 3, 1, 2) {
  // Column 0 and the tick column get no filter. Column 1 passes through here with an empty one,
  // which the printable set below replaces.
  for (int c = 1; c < grid_.ColCount(); ++c)
    if (c != TickColumn()) grid_.SetColumnFilter(c, c == 1 ? std::string_view() : "0123456789.,-+eE ");
  // The description takes any text.
  std::string any;
  // Codes 32 to 126 are the printable ASCII characters; 127 is a control character and stays out.
  for (int ch = 32; ch < 127; ++ch) any += static_cast<char>(ch);
  grid_.SetColumnFilter(1, any);
  grid_.SetTextColumn(1);
}

void DesignListSelection::SetHeadings() {
  const std::string l = SelectionLengthUnit(job_.UnitSystem.ISO_units, job_.UnitSystem.UnitNo);
  // Builds the second heading line: with length unit "mm", power "4" and 2 blanks it gives "
  // [mm4]".
  const auto unit = [&](const char* power, int blanks) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + "[" + l + power + "]";
  };
  const auto head = [&](int col, std::string top, std::string second) {
    grid_.SetCell(col, 0, std::move(top));
    grid_.SetCell(col, 1, std::move(second));
  };
  if (!is3D_) {
    head(0, Text(3017), "");
    head(1, Text(737), Text(738));
    head(2, Text(744), unit("2", 2));
    head(3, Text(824), unit("4", 2));
    head(4, Text(3018), unit("3", 2));
    head(5, Text(3019), unit("3", 2));
    head(6, Text(844), "    [-]");
    head(7, Text(3020), "");
    return;
  }
  head(0, Text(352), Text(353));
  head(1, Text(737), Text(738));
  head(2, Text(744), unit("2", 1));
  head(3, Text(3065), unit("4", 1));
  head(4, Text(3066), unit("6", 1));
  head(5, Text(3068), unit("4", 1));
  head(6, Text(3069), unit("4", 1));
  head(7, Text(3076), Text(3082) + unit("3", 1));
  head(8, Text(3076), Text(3083) + unit("3", 1));
  head(9, Text(3077), Text(3082) + unit("3", 1));
  head(10, Text(3077), Text(3083) + unit("3", 1));
  head(11, Text(3078), unit("3", 1));
  head(12, Text(354), Text(355));
  head(13, Text(354), Text(356));
  head(14, Text(3156), Text(3020));
}

// Ticks and section data start with three elements to match the three grid rows, so a grid row
// number indexes them directly.
void DesignListSelection::FormCreate() {
  grid_.SetRowCount(3);
  SetHeadings();
  sections_ = 0;
  ticks_.assign(3, false);
  data_.assign(3, SelectionSectionData{});
  copyEnabled_ = allEnabled_ = false;
}

// Brings both arrays to the grid's row count. It has to follow a change of that count before a row
// is indexed; new rows start unticked and without a type, and rows that were cut lose their data.
void DesignListSelection::EnsureRowData() {
  const auto n = static_cast<std::size_t>(grid_.RowCount());
  ticks_.resize(n, false);
  data_.resize(n);
}

// Heading rows and rows beyond the array read as not ticked, so callers need no range check of
// their own.
bool DesignListSelection::Ticked(int row) const {
  return row >= 2 && row < static_cast<int>(ticks_.size()) && ticks_[static_cast<std::size_t>(row)];
}

void DesignListSelection::SetTicked(int row, bool on) {
  EnsureRowData();
  if (row >= 2 && row < static_cast<int>(ticks_.size())) ticks_[static_cast<std::size_t>(row)] = on;
}

void DesignListSelection::TickColumnPressed(int col, int row) {
  if (col == TickColumn() && row >= 2) SetTicked(row, !Ticked(row));
}

void DesignListSelection::TickAll() {
  EnsureRowData();
  for (std::size_t r = 2; r < ticks_.size(); ++r) ticks_[r] = true;
}

// A row outside the array yields one shared empty record, so the returned reference is valid for
// any row number. A reference to a real row does not survive a resize of the array.
const SelectionSectionData& DesignListSelection::RowData(int row) const {
  static const SelectionSectionData none;
  return row >= 0 && row < static_cast<int>(data_.size()) ? data_[static_cast<std::size_t>(row)]
                                                          : none;
}

bool DesignListSelection::LoadStandardSections(FileChooser& chooser,
                                               const std::string& sectionsFolder, bool strongAxis) {
  FileDialogRequest request;
  request.title = Text(1112);
  request.filter = Text(1113);
  std::error_code ec;
  // The error_code overloads report a missing or unreadable folder without throwing; the dialog
  // then starts in the current directory.
  request.folder = std::filesystem::is_directory(sectionsFolder, ec)
                       ? sectionsFolder
                       : std::filesystem::current_path(ec).string();
  request.sectionPreview = true;
  const std::optional<std::string> path = chooser.ChooseOpenFile(request);
  std::optional<SectionTable> table;
  if (path) table = ReadSectionTable(*path, job_.UnitSystem, ui_);
  if (table) FillFromTable(*table, strongAxis);
  // The flag is only ever set here. A cancelled 3D dialog therefore leaves the button as it was,
  // enabled if rows were put in earlier.
  if (!is3D_ || table) copyEnabled_ = true;
  return table.has_value();
}

void DesignListSelection::FillFromTable(const SectionTable& table, bool strongAxis) {
  tableName_ = table.fileName;
  auto& flags = job_.DesignOption.DesignListFamilyFlags;
  const SectionFamily f = table.family;
  flags[0] = f == SectionFamily::IOrH;
  flags[1] = f == SectionFamily::RectangularHollow;
  flags[2] = f == SectionFamily::CircularHollow;
  flags[3] = f == SectionFamily::Channel;
  // The fifth flag is written for 3D jobs only; a 2D reading leaves its value alone.
  if (is3D_) flags[4] = f == SectionFamily::Other;

  const int n = static_cast<int>(table.sections.size());
  grid_.BeginFill();
  // Two heading rows plus n sections, but at least one section row: 5 sections give 7 rows, an
  // empty table gives 3.
  grid_.SetRowCount(std::max(n + 2, 3));
  for (int r = 2; r < grid_.RowCount(); ++r)
    for (int c = 0; c < grid_.ColCount(); ++c) grid_.SetCell(c, r, "");
  ticks_.assign(static_cast<std::size_t>(grid_.RowCount()), false);
  data_.assign(static_cast<std::size_t>(grid_.RowCount()), SelectionSectionData{});
  for (int i = 1; i <= n; ++i) {
    // The table counts from 0 and the grid has two heading rows, so section 1 is table element 0
    // and grid row 2.
    const StandardSection& s = table.sections[static_cast<std::size_t>(i - 1)];
    const int row = i + 1;
    std::vector<std::string> cells;
    if (!is3D_) {
      // The 2D ratio is raised to at least 1.0: a table ratio of 0.95 is shown as 1.0. The 3D
      // branch does not raise its ratios.
      const double ratio = std::max(strongAxis ? s.ratioY : s.ratioZ, 1.0);
      cells = {E5(s.A),
               E5(strongAxis ? s.Iy : s.Iz),
               E5(strongAxis ? s.Wy : s.secondWeakModulus),
               E5(strongAxis ? s.Wy : s.Wz),
               RatioCell(ratio),
               E5(strongAxis ? s.Iz : s.Iy)};
    } else {
      // The 3D ratio is the table's own, or 1.0 without a plastic modulus.
      const double ry = s.WplY > 0 ? s.ratioY : 1.0, rz = s.WplZ > 0 ? s.ratioZ : 1.0;
      // Wy stands twice because the modulus above and under are the same here, while the weak axis
      // has two values of its own. The twelve cells fill columns 2 to 13.
      cells = {E5(s.A),  E5(s.It), E5(s.Iw),  E5(s.Iy),  E5(s.Iz),          E5(s.Wy),
               E5(s.Wy), E5(s.secondWeakModulus), E5(s.Wz), E5(s.Wt), RatioCell(ry), RatioCell(rz)};
    }
    grid_.SetCell(0, row, FormatInt(i, 3));
    grid_.SetCell(1, row, s.name);
    for (std::size_t k = 0; k < cells.size(); ++k)
      grid_.SetCell(static_cast<int>(k) + 2, row, cells[k]);
    ticks_[static_cast<std::size_t>(row)] = true;
    SelectionSectionData& d = data_[static_cast<std::size_t>(row)];
    // A 2D section of the family other gets no type, so copying its row clears the type flags of
    // the entry.
    d.hasType = is3D_ || f != SectionFamily::Other;
    d.family = f;
    d.dims = s.dims;
    d.strongAxis = strongAxis;
  }
  grid_.EndFill();
  sections_ = n;
  allEnabled_ = grid_.RowCount() > 2 && n > 0;
}

void DesignListSelection::CutToThreeRows() {
  grid_.SetRowCount(3);
  for (int c = 0; c < grid_.ColCount(); ++c) grid_.SetCell(c, 2, "");
  sections_ = 0;
  ticks_.assign(3, false);
  data_.assign(3, SelectionSectionData{});
}

// With no sections the new row is grid row 2, the empty row that is already there, so the grid
// grows only from the second section on. TickAll then ticks every section row, not just the new
// one.
void DesignListSelection::AppendRow(const std::string& description,
                                    const std::vector<std::string>& values) {
  const int row = sections_ + 2;
  if (grid_.RowCount() < row + 1) grid_.SetRowCount(row + 1);
  EnsureRowData();
  grid_.SetCell(0, row, FormatInt(sections_ + 1, 5));
  grid_.SetCell(1, row, description);
  for (std::size_t k = 0; k < values.size(); ++k)
    grid_.SetCell(static_cast<int>(k) + 2, row, values[k]);
  data_[static_cast<std::size_t>(row)] = SelectionSectionData{};
  ++sections_;
  TickAll();
  EnableCopy();
}

// Numbers in column 0 come from the caller's cells, and cells beyond the last column are dropped.
// With no rows the grid keeps one empty row and the section count is 0, so Copy passes over that
// row even though it is ticked.
void DesignListSelection::ReplaceRows(const std::vector<std::vector<std::string>>& rows) {
  grid_.BeginFill();
  CutToThreeRows();
  grid_.SetRowCount(std::max(static_cast<int>(rows.size()) + 2, 3));
  EnsureRowData();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = static_cast<int>(k) + 2;
    for (std::size_t c = 0; c < rows[k].size() && c < static_cast<std::size_t>(grid_.ColCount()); ++c)
      grid_.SetCell(static_cast<int>(c), row, rows[k][c]);
  }
  grid_.EndFill();
  sections_ = static_cast<int>(rows.size());
  TickAll();
  EnableCopy();
}

void DesignListSelection::SetRowCount(int rows) {
  grid_.SetRowCount(std::max(rows, 3));
  EnsureRowData();
  // Cutting the grid lowers the section count, but growing it does not raise it: 7 sections cut to
  // 5 rows become 3. WriteRow raises the count as rows are filled.
  sections_ = std::max(0, std::min(sections_, grid_.RowCount() - 2));
}

void DesignListSelection::WriteRow(int row, const std::vector<std::pair<int, std::string>>& cells) {
  if (row < 2) return;
  if (grid_.RowCount() <= row) grid_.SetRowCount(row + 1);
  EnsureRowData();
  for (const auto& [col, text] : cells)
    if (col >= 0 && col < grid_.ColCount()) grid_.SetCell(col, row, text);
  // The new cells no longer belong to the table section that may have stood here, so its Eurocode
  // 3 data is dropped. The tick is left as it was.
  data_[static_cast<std::size_t>(row)] = SelectionSectionData{};
  sections_ = std::max(sections_, row - 1);
}

// Stops at the first bad cell of a ticked row, so one message appears at most. It names the
// section number, row - 1, and the grid column; unticked rows may hold anything.
bool DesignListSelection::CheckValues(int firstCol, int lastCol) const {
  for (int row = 2; row < sections_ + 2; ++row) {
    if (!Ticked(row)) continue;
    for (int c = firstCol; c <= lastCol; ++c) {
      const std::string_view cell = SelectionTrimmed(grid_.Cell(c, row));
      double v = 0.0;
      // An empty 3D ratio stands for 1.0.
      if (is3D_ && c >= 12 && cell.empty()) continue;
      if (!ParseReal(cell, v)) {
        ui_.Show(MessageKind::Error, 9715,
                 FillText(9715, {std::to_string(row - 1), std::to_string(c)}));
        return false;
      }
    }
  }
  return true;
}

// The list ends at entry e after each call, because the count, the grid rows and the arrays are
// all sized to it. Copying two rows from start 2 into a list of 5 writes entries 2 and 3 and drops
// 4 and 5.
void DesignListSelection::WriteEntry(int e, int row, InputGrid& target) {
  TOntwerpOptie& d = job_.DesignOption;
  const auto n = static_cast<std::size_t>(e) + 1;
  const auto ue = static_cast<std::size_t>(e);
  // The list grid takes the number and the shown columns; the entry the
  // name and the values of columns 2 on (2D 6, 3D 12).
  const int shown = is3D_ ? 11 : 6, last = is3D_ ? 13 : 7;
  target.SetRowCount(e + 2);
  target.SetCell(0, e + 1, FormatInt(e, 6));
  for (int c = 1; c <= shown; ++c) target.SetCell(c, e + 1, grid_.Cell(c, row));
  d.DesignListCount = e;
  d.DesignListNames.resize(n);
  d.DesignListActive.resize(n);
  ResizeDesignListEc3(d.DesignListEC3Data, n);
  std::array<double, 12> v{};
  for (int c = 2; c <= last; ++c) {
    const std::string_view cell = SelectionTrimmed(grid_.Cell(c, row));
    double& x = v[static_cast<std::size_t>(c - 2)];
    if (is3D_ && c >= 12 && cell.empty()) x = 1.0;  // an empty ratio stands for 1.0
    else ParseReal(cell, x);
  }
  d.DesignListNames[ue] = grid_.Cell(1, row);
  d.DesignListActive[ue] = true;
  if (is3D_) {
    d.DesignListProps3D.resize(n);
    d.DesignListProps3D[ue] = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
  } else {
    d.DesignListProps2D.resize(n);
    d.DesignListProps2D[ue] = {v[0], v[1], v[2], v[3], v[4], v[5]};
  }
}

bool DesignListSelection::Copy(const std::string& startText, DesignListGridLink& target) {
  InputGrid* list = target.grid ? target.grid() : nullptr;
  if (list == nullptr) return false;
  TOntwerpOptie& d = job_.DesignOption;
  std::int32_t start = 0;
  // A start may overwrite an entry or follow directly on the last one, so no gap can arise: with 4
  // entries, 1 to 5 are allowed.
  const std::int32_t highest = std::max(d.DesignListCount, 0) + 1;
  if (!ParseInt(SelectionTrimmed(startText), start) || start < 1 || start > highest) {
    ui_.Show(MessageKind::Error, 9714, FillText(9714, {std::to_string(highest)}));
    return false;
  }
  if (!CheckValues(2, is3D_ ? 13 : 7)) return false;
  int k = 0;
  list->BeginFill();
  for (int row = 2; row < sections_ + 2; ++row) {
    if (!Ticked(row)) continue;
    // Only ticked rows advance k, so the entries are consecutive: rows 2 and 4 ticked with start 3
    // become entries 3 and 4.
    const int e = start + k;
    WriteEntry(e, row, *list);
    const SelectionSectionData& s = RowData(row);
    // Runs after WriteEntry, which has sized the arrays; a row without a type clears the flags an
    // overwritten entry had.
    SetDesignListEc3(d.DesignListEC3Data, static_cast<std::size_t>(e), s, is3D_);
    if (s.hasType) job_.BeamProps.EC3DataValid = true;
    ++k;
  }
  list->EndFill();
  if (target.afterCopy) target.afterCopy();
  if (is3D_ && target.refreshRatios) target.refreshRatios();
  ui_.Show(MessageKind::Information, 3024, Text(3024));
  if (is3D_) {
    auto& changeable = job_.BeamProps.DesignChangeable;
    // Beams count from 1, so the array has one element more than there are beams, and element 0
    // stays false.
    changeable.assign(static_cast<std::size_t>(std::max(job_.BeamCount, 0)) + 1, false);
    for (int b = 1; b <= job_.BeamCount; ++b) changeable[static_cast<std::size_t>(b)] = true;
  }
  return true;
}

}  // namespace quorv
