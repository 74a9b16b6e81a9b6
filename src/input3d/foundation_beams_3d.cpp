/*
 * Edits the list of beams on an elastic foundation: grid rows are filled from SpringBeams, stored
 * back, checked, and extended by a range of beams. FillFoundationGrid writes the headers and
 * leaves the rows, the end of the fill and the sizing to ShowFoundationRows; StoreFoundationRows
 * goes the other way. FoundationDeactivationChecks corrects beam numbers in the grid and then
 * stores, while CheckFoundationRows only reports, so its caller has to store separately.
 * SpringBeamCount must already hold the new count when a row is shown as inserted or removed.
 */
#include "input3d/foundation_beams_3d.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "grids/connection_cells.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// Negative when the grid has fewer than two rows; the loops from 1 then do not run, but a size
// taken from it must be clamped.
std::int32_t Rows(const InputGrid& grid, const Job& job) {
  return std::min<std::int32_t>(job.SpringBeamCount, grid.RowCount() - 2);
}

double NumberOf(const std::string& text) {
  std::string v;
  for (char c : text)
    if (InCharSet(RealNumberCharsNoBlank, c)) v += c;
  return CellReal(v);
}

}  // namespace

std::string FoundationUnit(const TUnitSystem& units) {
  static constexpr const char* si[4] = {"[kN/m2]", "[kN/mm2]", "[N/m2]", "[N/mm2]"};
  static constexpr const char* imperial[6] = {"[lb/in2]",  "[lb/ft2]",  "[lb/yd2]",
                                              "[cwt/in2]", "[cwt/ft2]", "[cwt/yd2]"};
  // UnitNo counts from 1, and values below 1 are taken as 1. The remainder keeps the index inside
  // the table: UnitNo 6 gives n = 5, which is entry 1, [kN/mm2], in SI and entry 5, [cwt/yd2], in
  // imperial units.
  const int n = std::max<int>(units.UnitNo, 1) - 1;
  return units.ISO_units ? si[n % 4] : imperial[n % 6];
}

std::string FoundationUnitCell(const TUnitSystem& units) {
  return (units.ISO_units ? "  " : "") + FoundationUnit(units);
}

void SizeFoundation(Job& job) {
  // One entry more than the count is held, so the arrays are never empty; position p still uses
  // entry p - 1.
  const auto n = static_cast<std::size_t>(std::max(job.SpringBeamCount, 0)) + 1;
  if (job.SpringBeams.Beams.size() != n || job.SpringBeams.Moduli.size() != n)
    job.SpringBeams.resize(n);
}

void ShowFoundationRows(InputGrid& grid, Job& job, const BeddingConstant& entries,
                        const FoundationRows& rows, std::int32_t insertAt, std::int32_t deleteAt) {
  const std::int32_t count = std::max(job.SpringBeamCount, 0);
  const auto show = [&](std::int32_t p, std::int32_t beam, const std::array<double, 3>& moduli) {
    grid.SetCell(0, p + 1, GridNumber(p, 5));
    grid.SetCell(1, p + 1, GridNumber(beam, 6));
    for (int m = 1; m <= rows.moduli; ++m)
      grid.SetCell(m + 1, p + 1,
                   GridReal(moduli[static_cast<std::size_t>(m)], rows.width, rows.decimals));
  };
  // source runs over the stored entries apart from p. With entries A, B and count 3, insertAt 2
  // shows A, an empty row, B. With entries A, B, C and count 2, deleteAt 2 shows A, C.
  std::size_t source = 0;
  for (std::int32_t p = 1; p <= count; ++p) {
    if (p == insertAt) {
      show(p, 0, {});
      continue;
    }
    if (p == deleteAt) ++source;
    const bool stored = source < entries.Beams.size() && source < entries.Moduli.size();
    show(p, stored ? entries.Beams[source] : 0,
         stored ? entries.Moduli[source] : std::array<double, 3>{});
    ++source;
  }
  if (count == 0)
    for (int c = rows.clearFrom; c < rows.moduli + 2; ++c) grid.SetCell(c, 2, "");
  grid.EndFill();
  SizeFoundation(job);
}

void StoreFoundationRows(const InputGrid& grid, Job& job, const FoundationRows& rows) {
  // Sizing comes first, so that entry p - 1 exists for each row read below.
  SizeFoundation(job);
  const std::int32_t entries =
      std::max(0, std::min<std::int32_t>(job.SpringBeamCount, grid.RowCount() - 2));
  for (std::int32_t p = 1; p <= entries; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    job.SpringBeams.Beams[i] = CellWholeNumber(grid.Cell(1, p + 1));
    for (int m = 1; m <= rows.moduli; ++m) {
      double& modulus = job.SpringBeams.Moduli[i][static_cast<std::size_t>(m)];
      modulus = CellValueOr(grid.Cell(m + 1, p + 1), modulus, rows.width, rows.decimals);
    }
  }
}

namespace {

// Two constants per row, taken from Moduli[1] and Moduli[2]. With clearFrom 1 an empty list blanks
// columns 1 to 3 of the data row and leaves column 0 alone.
constexpr FoundationRows Foundation3DRows{2, FoundationWidth, FoundationDecimals, 1};

}  // namespace

void FillFoundationGrid(InputGrid& grid, Job& job, std::int32_t insertAt, std::int32_t deleteAt) {
  const std::int32_t count = std::max(job.SpringBeamCount, 0);
  // Read before the sizing of the rows' walk.
  const BeddingConstant entries = job.SpringBeams;
  grid.BeginFill();
  grid.SetRowCount(std::max(count, 1) + 2);
  static constexpr int headers[FoundationGridCols] = {408, 2292, 3038, 3039};
  const std::string unit = FoundationUnitCell(job.UnitSystem);
  for (int c = 0; c < FoundationGridCols; ++c) {
    grid.SetCell(c, 0, Text(headers[c]));
    grid.SetCell(c, 1, c == 0 ? std::string() : c == 1 ? "   [-]" : unit);
  }
  ShowFoundationRows(grid, job, entries, Foundation3DRows, insertAt, deleteAt);
}

void StoreFoundationGrid(const InputGrid& grid, Job& job) {
  StoreFoundationRows(grid, job, Foundation3DRows);
}

void FoundationDeactivationChecks(InputGrid& grid, Job& job, UserInterface& ui) {
  const std::int32_t rows = Rows(grid, job);
  for (std::int32_t p = 1; p <= rows; ++p) {
    // Read once: the corrections below change the cell but not this variable, so the later tests
    // still see the number as it was entered.
    const std::int32_t beam = CellWholeNumber(grid.Cell(1, p + 1));
    if (beam < 1) {
      ui.Show(MessageKind::Error, 410, Text(410) + FormatInt(p, 3) + Text(439));
      grid.SetCell(1, p + 1, GridNumber(1, 3));
    }
    if (beam > job.BeamCount) {
      ui.Show(MessageKind::Error, 410,
              Text(410) + FormatInt(p, 3) + Text(412) + FormatInt(job.BeamCount, 3));
      grid.SetCell(1, p + 1, GridNumber(job.BeamCount, 3));
    }
    // One positive constant is enough. The negated comparison also counts a value that is not a
    // number as missing. Rows with a beam below 1 are left out, having had their message already.
    if (beam >= 1 && !(CellReal(grid.Cell(2, p + 1)) > 0.0) && !(CellReal(grid.Cell(3, p + 1)) > 0.0))
      ui.Show(MessageKind::Error, 416,
              Text(416) + FormatInt(beam) + Text(417) + FormatInt(p) + Text(3037) + Text(419));
  }
  // Stored last, so that the corrected beam numbers reach the model and not the ones typed.
  StoreFoundationGrid(grid, job);
}

bool CheckFoundationRows(const InputGrid& grid, const Job& job, UserInterface& ui) {
  const std::int32_t rows = Rows(grid, job);
  std::vector<std::int32_t> beams;
  beams.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  for (std::int32_t p = 1; p <= rows; ++p) {
    const std::int32_t beam = CellWholeNumber(grid.Cell(1, p + 1));
    std::string message;
    int textNo = 410;
    if (beam < 1) {
      message = Text(410) + FormatInt(p, 3) + Text(439);
    } else if (beam > job.BeamCount) {
      message = Text(410) + FormatInt(p, 3) + Text(412) + FormatInt(job.BeamCount, 3);
    } else if (!(CellReal(grid.Cell(2, p + 1)) > 0.0) && !(CellReal(grid.Cell(3, p + 1)) > 0.0)) {
      textNo = 416;
      message = Text(416) + FormatInt(beam) + Text(417) + FormatInt(p) + Text(3041) + Text(419);
    }
    if (!message.empty()) {
      WarningSound(ui);
      ui.Show(MessageKind::Error, textNo, message);
      return false;
    }
    beams.push_back(beam);
  }
  // Reached only when each row passed on its own, so doubles are looked for among valid beam
  // numbers.
  return EachBeamOnce(beams, ui);
}

bool EachBeamOnce(const std::vector<std::int32_t>& beams, UserInterface& ui) {
  const std::int32_t twice = FirstDuplicateIndex(beams);
  if (twice < 0) return true;
  WarningSound(ui);
  ui.Show(MessageKind::Error, 347,
          Text(347) + FormatInt(beams[static_cast<std::size_t>(twice)]) + Text(421) + Text(422));
  return false;
}

// The first pass leaves the last index of each beam in the map, the second finds the first entry
// whose beam occurs later. For {4, 7, 7, 4} the map holds 4 at 3 and 7 at 2, so index 0 is
// returned; stopping at the first repeat met would have named beam 7 instead.
std::int32_t FirstDuplicateIndex(const std::vector<std::int32_t>& beams) {
  std::unordered_map<std::int32_t, std::size_t> lastAt;
  lastAt.reserve(beams.size());
  for (std::size_t i = 0; i < beams.size(); ++i) lastAt[beams[i]] = i;
  for (std::size_t i = 0; i < beams.size(); ++i)
    if (lastAt[beams[i]] > i) return static_cast<std::int32_t>(i);
  return -1;
}

bool GenerateFoundationBeams(Job& job, const std::string& range, const std::string& yText,
                             const std::string& zText, UserInterface& ui) {
  const double y = NumberOf(yText);
  const double z = NumberOf(zText);
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(range, error, last, job.BeamCount, list, ui);
  if (error) return false;
  // last is an index, so the count is one more. With 2 entries present and last = 2, n is 3, the
  // new entries are 2 to 4 and SpringBeamCount becomes 5.
  const std::int32_t n = std::max(last + 1, 0);
  const std::int32_t first = std::max(job.SpringBeamCount, 0);
  job.SpringBeamCount = first + n;
  SizeFoundation(job);
  for (std::int32_t j = 0; j < n; ++j) {
    const auto i = static_cast<std::size_t>(first + j);
    // Beams already in the list are appended again without a test; CheckFoundationRows reports
    // such doubles.
    job.SpringBeams.Beams[i] = list[static_cast<std::size_t>(j)];
    job.SpringBeams.Moduli[i] = {0.0, y, z};
  }
  return true;
}

}  // namespace quorv
