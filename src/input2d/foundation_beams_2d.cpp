/*
 * Edits the list of beams on an elastic foundation through the grid, a range generator and a
 * spreadsheet. The job holds the list as a count with parallel arrays for beam and moduli, so code
 * that changes its length sets the count first and sizes the arrays from it afterwards. Filling
 * shows the entries in the grid and storing reads them back. The deactivation checks repair the
 * grid and then store it, while the OK checks only report and leave both grid and job as they are.
 */
#include "input2d/foundation_beams_2d.h"

#include <algorithm>
#include <vector>

#include "grids/connection_cells.h"
#include "grids/grid_spreadsheet.h"
#include "input3d/foundation_beams_3d.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

constexpr FoundationRows BeamSpringRows{1, BeamSpringWidth, BeamSpringDecimals, 0};

// The number of entries that both the job and the grid have, without the two heading rows. It is
// never negative, so the loops and the reserve call can use it directly.
std::int32_t EntryRows(const InputGrid& grid, const Job& job) {
  return std::max(0, std::min<std::int32_t>(job.SpringBeamCount, grid.RowCount() - 2));
}

bool Prismatic(const Job& job, std::int32_t beam) {
  const auto& flags = job.BeamProps.Prismatic;
  // A job built without the flags has only prismatic beams.
  return static_cast<std::size_t>(beam) >= flags.size() || flags[static_cast<std::size_t>(beam)];
}

bool ThreadLike(const Job& job, std::int32_t beam) {
  const auto& flags = job.BeamProps.ThreadBeams;
  // These flags start with beam 1 at entry 0, whereas the prismatic flags above are indexed by the
  // beam number itself. A beam without an entry counts as no thread.
  const auto i = static_cast<std::size_t>(beam - 1);
  return job.ThreadBeamsOn && i < flags.size() && flags[i].IsThread;
}

}  // namespace

std::optional<std::int32_t> PositionCountFromBox(const std::string& text, UserInterface& ui) {
  long long count = 0;
  for (char c : text) {
    // Characters other than digits are skipped, so "1 200" reads as 1200 and a box without digits
    // gives 0.
    if (c < '0' || c > '9') continue;
    count = count * 10 + (c - '0');
    // Stopping at the first excess keeps the product small however long the text is: "700000" ends
    // at 70000, which is already above 65535.
    if (count > MaxSpringPositions) break;
  }
  if (count > MaxSpringPositions) {
    ui.Show(MessageKind::Error, TooManyPositionsTextNo,
            Text(TooManyPositionsTextNo) + FormatInt(MaxSpringPositions));
    return std::nullopt;
  }
  return static_cast<std::int32_t>(count);
}

std::string BeamSpringUnitCell(const TUnitSystem& units) { return "  " + FoundationUnit(units); }

void FillBeamSpringGrid(InputGrid& grid, Job& job, std::int32_t insertAt, std::int32_t deleteAt) {
  const std::int32_t count = std::max(job.SpringBeamCount, 0);
  // The walk reads the entries as they were, so that a removal does not
  // lose the last entry to the sizing below.
  const BeddingConstant entries = job.SpringBeams;
  grid.BeginFill();
  // An empty list still gets one row below the two headings, so there is a place to type the first
  // entry.
  grid.SetRowCount(std::max(count, 1) + 2);
  grid.SetFixedRows(2);
  static constexpr int headers[BeamSpringGridCols] = {408, 347, 409};
  for (int c = 0; c < BeamSpringGridCols; ++c) grid.SetCell(c, 0, Text(headers[c]));
  grid.SetCell(0, 1, "");
  grid.SetCell(1, 1, "   [-]");
  grid.SetCell(2, 1, BeamSpringUnitCell(job.UnitSystem));
  ShowFoundationRows(grid, job, entries, BeamSpringRows, insertAt, deleteAt);
}

void StoreBeamSpringGrid(const InputGrid& grid, Job& job) {
  // This must come before the spare entry is cleared: it sizes the arrays to one more than the
  // count, which makes the index used below valid.
  StoreFoundationRows(grid, job, BeamSpringRows);
  // The spare entry past the list holds nothing, also after a removal.
  const auto spare = static_cast<std::size_t>(std::max(job.SpringBeamCount, 0));
  job.SpringBeams.Beams[spare] = 0;
  job.SpringBeams.Moduli[spare] = {};
}

void BeamSpringDeactivationChecks(InputGrid& grid, Job& job, UserInterface& ui) {
  const std::int32_t rows = EntryRows(grid, job);
  for (std::int32_t p = 1; p <= rows; ++p) {
    if (CellWholeNumber(grid.Cell(1, p + 1)) < 1) {
      ui.Show(MessageKind::Error, 410, Text(410) + FormatInt(p, 3) + Text(439));
      grid.SetCell(1, p + 1, GridNumber(1, 6));
    }
    // The cell is read again because the step above may have just changed it. With 12 beams, a
    // cell holding 15 becomes 12.
    if (CellWholeNumber(grid.Cell(1, p + 1)) > job.BeamCount) {
      ui.Show(MessageKind::Error, 410,
              Text(410) + FormatInt(p, 3) + Text(412) + FormatInt(job.BeamCount, 3));
      grid.SetCell(1, p + 1, GridNumber(job.BeamCount, 6));
    }
    // Read after both repairs, so the message names the corrected beam. In a job without beams the
    // cell now holds 0 and the constant is not tested.
    const std::int32_t beam = CellWholeNumber(grid.Cell(1, p + 1));
    if (beam >= 1 && !(CellReal(grid.Cell(2, p + 1)) > 0.0)) {
      ui.Show(MessageKind::Error, 416,
              Text(416) + FormatInt(beam) + Text(417) + FormatInt(p) + Text(418) + Text(419));
      grid.SetCell(2, p + 1, GridReal(1.0, 8, 3));
    }
  }
  // Stored last, so that the job receives the repaired cells and not what was typed.
  StoreBeamSpringGrid(grid, job);
}

bool CheckBeamSpringRows(const InputGrid& grid, const Job& job, UserInterface& ui) {
  const std::int32_t rows = EntryRows(grid, job);
  std::vector<std::int32_t> beams;
  beams.reserve(static_cast<std::size_t>(rows));
  for (std::int32_t p = 1; p <= rows; ++p) {
    const std::int32_t beam = CellWholeNumber(grid.Cell(1, p + 1));
    // The prismatic and thread lookups turn the beam number into an array index, so they are made
    // only for a number from 1 to BeamCount.
    const bool known = beam >= 1 && beam <= job.BeamCount;
    bool finding = false;
    const auto report = [&](int textNo, const std::string& message) {
      WarningSound(ui);
      ui.Show(MessageKind::Error, textNo, message);
      finding = true;
    };
    if (beam < 1) report(410, Text(410) + FormatInt(p, 3) + Text(411));
    if (beam > job.BeamCount)
      report(410, Text(410) + FormatInt(p, 3) + Text(412) + FormatInt(job.BeamCount, 3));
    if (known && !Prismatic(job, beam))
      report(347, Text(347) + FormatInt(beam, 3) + Text(413) + FormatInt(p, 3) + Text(414) +
                      Text(415));
    if (beam >= 1 && !(CellReal(grid.Cell(2, p + 1)) > 0.0))
      report(416, Text(416) + FormatInt(beam) + Text(417) + FormatInt(p) + Text(418) + Text(419));
    if (known && ThreadLike(job, beam)) report(347, Text(347) + FormatInt(beam) + Text(420));
    // Leaving after the whole row lets one row show several findings, for example an unknown beam
    // and a constant of 0, without going on to later rows.
    if (finding) return false;
    beams.push_back(beam);
  }
  // Reached only when no row had a finding, so the duplicate test compares existing beam numbers
  // only.
  return EachBeamOnce(beams, ui);
}

bool GenerateBeamSprings(Job& job, const std::string& range, const std::string& constantText,
                         UserInterface& ui) {
  std::string kept;
  for (char c : constantText)
    if (InCharSet(RealNumberCharsNoBlank, c)) kept += c;
  const double constant = CellReal(kept);
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(range, error, last, job.BeamCount, list, ui);
  if (error) return false;
  const std::int32_t first = std::max(job.SpringBeamCount, 0);
  // The parser gives the index of the last beam, hence the 1 added; a range without beams gives 0
  // and appends nothing.
  const std::int32_t n = std::min<std::int32_t>(std::max(last + 1, 0), static_cast<std::int32_t>(list.size()));
  // The sum is formed in a wider type so that it cannot overflow. With 65530 entries, a range of
  // 10 beams would give 65540 and is refused before the job is touched.
  if (static_cast<long long>(first) + n > MaxSpringPositions) {
    ui.Show(MessageKind::Error, TooManyPositionsTextNo,
            Text(TooManyPositionsTextNo) + FormatInt(MaxSpringPositions));
    return false;
  }
  // The count must be raised before the sizing, which takes the array lengths from it; the loop
  // then writes behind the old entries.
  job.SpringBeamCount = first + n;
  SizeFoundation(job);
  for (std::int32_t j = 0; j < n; ++j) {
    const auto i = static_cast<std::size_t>(first + j);
    job.SpringBeams.Beams[i] = list[static_cast<std::size_t>(j)];
    // The constant goes into the middle modulus, the one that the sheet copy and paste also use;
    // the outer two are set to zero.
    job.SpringBeams.Moduli[i] = {0.0, constant, 0.0};
  }
  return true;
}

bool CopyBeamSpringsToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  ListSheet s{{347, 409}, job.BeamCount, 12.0, {}};
  for (std::int32_t p = 1; p <= job.SpringBeamCount; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    // Arrays shorter than the count end the copy early, so only complete entries reach the sheet.
    if (i >= job.SpringBeams.Beams.size() || i >= job.SpringBeams.Moduli.size()) break;
    s.rows.push_back({static_cast<double>(job.SpringBeams.Beams[i]), job.SpringBeams.Moduli[i][1]});
  }
  return CopyListSheet(link, ui, s);
}

bool PasteBeamSpringsFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  // The rows are collected in a local list first, so a failed paste returns before the count or
  // the arrays change.
  if (!PasteListSheet(link, ui, 2, rows)) return false;
  job.SpringBeamCount = static_cast<std::int32_t>(rows.size());
  SizeFoundation(job);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    job.SpringBeams.Beams[p] = SheetWholeNumber(rows[p][0]);
    job.SpringBeams.Moduli[p][1] = rows[p][1];
  }
  return true;
}

}  // namespace quorv
