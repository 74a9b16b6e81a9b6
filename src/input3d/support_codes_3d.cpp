/*
 * Turns support components into grid text and back, and fills or empties whole supports. The job
 * keeps rotations in radians while the cells show degrees, so each passage between the two goes
 * through SupportCellText or SupportCellValue. The reader calls the writer to see whether a cell
 * was edited, so the two must keep the same format. Functions that write to NodeSupports first see
 * to it that the array reaches NodeCount; filling the grid leaves the job as it is.
 */
#include "input3d/support_codes_3d.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "grids/node_input_rules.h"
#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/math_constants.h"
#include "model/model_types.h"

namespace quorv {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

bool IsRotation(int component) { return component >= 3; }

std::string TrimmedUpper(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  std::string s = text.substr(a, b - a);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Index 0 is not used for a node, so 5 nodes need 6 rows. An array that is already long enough is
// left alone, also when it is longer.
void EnsureSupportRows(Job& job) {
  if (job.NodeSupports.size() < static_cast<std::size_t>(std::max(job.NodeCount, 0)) + 1)
    SetNodeArrayLengths(job);
}

}  // namespace

std::string SupportCellText(double value, int component) {
  // Converted before the limit is tested and the text is made: 0.5 rad is shown as 28.64789
  // degrees.
  const double shown = IsRotation(component) ? value * DegreesPerRadian : value;
  if (shown > 1e20) return Text(1858);
  return GridReal(shown, SupportWidth, SupportDecimals);
}

double SupportCellValue(const std::string& text, int component, double current) {
  if (TrimmedUpper(text) == TrimmedUpper(Text(2587))) return FreeMarker;
  // A translation of 0.123456789 shows as 0.12346; without this test, storing the untouched cell
  // would cut it to that. For rotations it also avoids a round trip through degrees.
  if (text == SupportCellText(current, component)) return current;
  const double v = CellReal(text);
  return IsRotation(component) ? v * RadiansPerDegree : v;
}

std::string SupportLengthUnitCell(const TUnitSystem& units) {
  return (units.ISO_units ? "  " : " ") + BracketedLengthUnit(units);
}

void FillSupportGrid(InputGrid& grid, const Job& job) {
  static const char* const headers[6] = {"Delta uX",   "Delta uY",   "Delta uZ",
                                         "Delta phiX", "Delta phiY", "Delta phiZ"};
  const std::int32_t count = std::max(job.NodeCount, 0);
  grid.BeginFill();
  grid.SetColCount(7);
  grid.SetFixedRows(2);
  grid.SetRowCount(count + 2);
  grid.SetCell(0, 0, "");
  grid.SetCell(0, 1, Text(1303));
  const std::string unit = SupportLengthUnitCell(job.UnitSystem);
  for (int c = 1; c <= 6; ++c) {
    grid.SetCell(c, 0, headers[c - 1]);
    grid.SetCell(c, 1, c <= 3 ? unit : Text(534));
  }
  for (std::int32_t n = 1; n <= count; ++n) {
    grid.SetCell(0, n + 1, GridNumber(n, 8));
    const bool known = static_cast<std::size_t>(n) < job.NodeSupports.size();
    for (int c = 1; c <= 6; ++c) {
      // A row the job does not hold reads as free.
      const double v =
          known ? job.NodeSupports[static_cast<std::size_t>(n)][static_cast<std::size_t>(c - 1)]
                : FreeMarker;
      grid.SetCell(c, n + 1, SupportCellText(v, c - 1));
    }
  }
  grid.EndFill();
}

bool StoreSupports(const InputGrid& grid, Job& job) {
  EnsureSupportRows(job);
  bool allPrescribed = true;
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    auto& row = job.NodeSupports[static_cast<std::size_t>(n)];
    // A node without a row in the grid keeps its stored values, but these still count for the
    // result. Without nodes the result is true.
    const bool inGrid = n + 1 < grid.RowCount();
    for (int c = 1; c <= 6; ++c) {
      double& v = row[static_cast<std::size_t>(c - 1)];
      if (inGrid) v = SupportCellValue(grid.Cell(c, n + 1), c - 1, v);
      if (v >= 1e28) allPrescribed = false;
    }
  }
  return allPrescribed;
}

bool ApplySupportPreset(Job& job, std::int32_t node, SupportPreset preset) {
  // Tested before the array is sized, so a refused number leaves the job wholly untouched.
  if (node < 1 || node > job.NodeCount) return false;
  EnsureSupportRows(job);
  auto& row = job.NodeSupports[static_cast<std::size_t>(node)];
  for (int c = 0; c < 6; ++c) {
    // Pinned holds components 0 to 2 at zero and frees the rotations 3 to 5; Fixed frees none.
    const bool free = preset == SupportPreset::Free || (preset == SupportPreset::Pinned && c >= 3);
    row[static_cast<std::size_t>(c)] = free ? FreeMarker : 0.0;
  }
  return true;
}

void FreeAllSupports(Job& job) {
  EnsureSupportRows(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    job.NodeSupports[static_cast<std::size_t>(n)].fill(FreeMarker);
}

}  // namespace quorv
