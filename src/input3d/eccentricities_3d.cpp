/*
 * Moves the six connection offsets of each beam between the job and an input grid, and sets them
 * in bulk. FillEccentricityGrid shows them and AssignEccentricities reads the edited cells back;
 * ZeroEccentricities and GenerateEccentricity change the job alone, so the grid shows their result
 * after another fill. The functions that write offsets call SizeEccentricities first, because they
 * index BeamEccentricities by beam number minus 1. AssignEccentricities alone updates
 * EccentricConnections3D.
 */
#include "input3d/eccentricities_3d.h"

#include <algorithm>

#include "grids/connection_cells.h"
#include "grids/node_input_rules.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

std::string EccentricityUnitCell(const TUnitSystem& units) {
  return "  " + BracketedLengthUnit(units);
}

// Grows only: rows past a lowered BeamCount stay in the vector, so loops must stop at BeamCount
// and not at size(). A negative count asks for 0 rows.
void SizeEccentricities(Job& job) {
  const auto rows = static_cast<std::size_t>(std::max(job.BeamCount, 0));
  if (job.BeamEccentricities.size() < rows) job.BeamEccentricities.resize(rows);
}

void FillEccentricityGrid(InputGrid& grid, const Job& job, bool keepOffsets) {
  grid.BeginFill();
  grid.SetRowCount(std::max(job.BeamCount, 1) + 2);
  static constexpr int headers[EccentricityGridCols] = {0, 864, 370, 371, 372, 865, 370, 371, 372};
  const std::string unit = EccentricityUnitCell(job.UnitSystem);
  for (int c = 0; c < EccentricityGridCols; ++c) {
    grid.SetCell(c, 0, headers[c] == 0 ? std::string() : Text(headers[c]));
    grid.SetCell(c, 1, c == 0 ? Text(2292) : (c == 1 || c == 5) ? "  [-]" : unit);
  }
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto index = static_cast<std::size_t>(b - 1);
    const std::int32_t row = b + 1;
    grid.SetCell(0, row, GridNumber(b, 7));
    if (index < job.BeamNodes.size()) {
      grid.SetCell(1, row, GridNumber(job.BeamNodes[index][0], 6));
      grid.SetCell(5, row, GridNumber(job.BeamNodes[index][1], 6));
    }
    if (keepOffsets) continue;
    // The job is const here and cannot be sized first, so a beam without a stored row shows zeros.
    const std::array<double, 6> offsets =
        index < job.BeamEccentricities.size() ? job.BeamEccentricities[index] : std::array<double, 6>{};
    for (int k = 0; k < 6; ++k)
      grid.SetCell(EccentricityColumn(k), row,
                   GridReal(offsets[static_cast<std::size_t>(k)], EccentricityWidth,
                            EccentricityDecimals));
  }
  grid.EndFill();
}

bool AssignEccentricities(const InputGrid& grid, Job& job) {
  SizeEccentricities(job);
  job.EccentricConnections3D = false;
  const std::int32_t beams = std::min<std::int32_t>(job.BeamCount, grid.RowCount() - 2);
  for (std::int32_t b = 1; b <= beams; ++b) {
    auto& offsets = job.BeamEccentricities[static_cast<std::size_t>(b - 1)];
    for (int k = 0; k < 6; ++k) {
      double& v = offsets[static_cast<std::size_t>(k)];
      // The present value is the fallback: a cell that does not read leaves the offset as it was,
      // and the test below still counts it.
      v = CellValueOr(grid.Cell(EccentricityColumn(k), b + 1), v, EccentricityWidth,
                      EccentricityDecimals);
      if (v != 0.0) job.EccentricConnections3D = true;
    }
  }
  // Rows beyond the grid (none while the grid matches the count) still count.
  for (std::size_t b = static_cast<std::size_t>(std::max(beams, 0));
       b < static_cast<std::size_t>(std::max(job.BeamCount, 0)); ++b)
    for (double v : job.BeamEccentricities[b])
      if (v != 0.0) job.EccentricConnections3D = true;
  return job.Earthquake.SwitchedOn && job.EccentricConnections3D;
}

void ZeroEccentricities(Job& job) {
  SizeEccentricities(job);
  for (std::size_t b = 0; b < static_cast<std::size_t>(std::max(job.BeamCount, 0)); ++b)
    job.BeamEccentricities[b].fill(0.0);
}

bool GenerateEccentricity(Job& job, const std::string& range, const std::string& valueText,
                          int component, UserInterface& ui) {
  std::string value;
  for (char c : valueText)
    if (InCharSet(RealNumberCharsNoBlank, c)) value += c;
  if (value.empty()) {
    WarningSound(ui);
    ui.Show(MessageKind::Error, 1153, Text(1153));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(range, error, last, job.BeamCount, list, ui);
  // Refusals come before the first write, so a failed call leaves the offsets untouched.
  if (error || component < 0 || component > 5) return false;
  SizeEccentricities(job);
  const double v = CellReal(value);
  // last is the index of the final entry, not a count: 2 covers entries 0 to 2, and the initial -1
  // covers none.
  for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < list.size(); ++i) {
    const std::int32_t b = list[static_cast<std::size_t>(i)];
    if (b < 1 || b > job.BeamCount) continue;
    job.BeamEccentricities[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(component)] = v;
  }
  return true;
}

}  // namespace quorv
