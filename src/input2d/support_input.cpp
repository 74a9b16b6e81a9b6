/*
 * Keeps the supports of a 2D job's nodes in step between the input grid, the dialogs, the undo
 * snapshot and the copies made for the calculation. Components and angles are indexed by node
 * number, but NodeRollSupport by node number minus 1. Rotations and angles are stored in radians
 * and shown in degrees. Methods that edit supports size the arrays first and end with
 * CopySupportsToCalculation, without which the Calc arrays would still hold the old supports.
 */
#include "input2d/support_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "grids/input_grid.h"
#include "input2d/code_letters.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

constexpr double ToDegrees = 180.0 / std::numbers::pi;
constexpr double ToRadians = std::numbers::pi / 180.0;
// Above this a component is shown as free; from it on an angle is unknown.
constexpr double ShownFreeAbove = 1e20;
constexpr int ValueWidth = 8;
constexpr int ValueDecimals = 5;

std::string ComponentText(double shown) {
  return shown <= ShownFreeAbove ? FormatFixed(shown, ValueWidth, ValueDecimals) : Text(1858);
}

// A cell that still shows `current` as the grid formats it keeps `current`,
// so that a keystroke in one row does not cut every other row to the shown
// decimals.
double ReadComponent(const std::string& cell, double current) {
  return cell == ComponentText(current) ? current : CellReal(cell);
}

double ReadRotation(const std::string& cell, double current) {
  // The stored radians are compared in degrees, as the cell shows them: 0.5 shows as 28.64789 and
  // stays exactly 0.5, where reading the cell back would give about 0.500000004.
  return cell == ComponentText(current * ToDegrees) ? current : CellReal(cell) * ToRadians;
}

double ReadAngle(const std::string& cell, double current) {
  if (current < ShownFreeAbove && cell == RollAngleText(current)) return current;
  return CellReal(cell) * ToRadians;
}

}  // namespace

void SizeSupportArrays(Job& job) {
  // One entry more than there are nodes, as components and angles are indexed from 1. Only added
  // entries get the free values; existing nodes keep theirs.
  const std::size_t n = ClampedIndex(job.NodeCount) + 1;
  std::array<double, 6> free;
  free.fill(FreeMarker);
  job.NodeSupports.resize(n, free);
  job.NodeRollSupport.resize(n, false);
  job.NodeRollAngle.resize(n, FreeMarker);
}

void CopySupportsToCalculation(Job& job) {
  SizeSupportArrays(job);
  const std::size_t n = ClampedIndex(job.NodeCount) + 1;
  std::array<double, 6> free;
  free.fill(FreeMarker);
  job.CalcSupports.resize(n, free);
  job.CalcRollAngle.resize(n, FreeMarker);
  for (std::size_t k = 1; k < n; ++k) {
    // Only X, Y and rotation are copied; components 3 to 5 of an existing entry keep what they
    // held.
    for (int c = 0; c < 3; ++c) job.CalcSupports[k][c] = job.NodeSupports[k][c];
    job.CalcRollAngle[k] = job.NodeRollAngle[k];
  }
}

std::string RollAngleText(double angle) {
  return angle < ShownFreeAbove ? FormatFixed(angle * ToDegrees, 8, 3) : "  ???";
}

std::array<std::string, 3> SupportRowTexts(const Job& job, std::int32_t node) {
  const std::size_t n = ClampedIndex(node);
  // The test for n >= 1 has to come before n - 1 is used, which would wrap around for node 0
  // because the index is unsigned.
  const bool roll = n >= 1 && n - 1 < job.NodeRollSupport.size() && job.NodeRollSupport[n - 1];
  const double angle = n < job.NodeRollAngle.size() ? job.NodeRollAngle[n] : FreeMarker;
  if (roll) return {Text(1859), Text(1860), RollAngleText(angle)};
  std::array<double, 6> s;
  s.fill(FreeMarker);
  if (n < job.NodeSupports.size()) s = job.NodeSupports[n];
  return {ComponentText(s[0]), ComponentText(s[1]), ComponentText(s[2] * ToDegrees)};
}

void AssignSupports(Job& job, const InputGrid& grid) {
  SizeSupportArrays(job);
  const CodeLetter free(2587);
  const std::int32_t rows = std::min(job.NodeCount, grid.RowCount() - 2);
  for (std::int32_t n = 1; n <= rows; ++n) {
    auto& s = job.NodeSupports[ClampedIndex(n)];
    const std::size_t mark = ClampedIndex(n - 1);
    const std::string& dx = grid.Cell(1, n + 1);
    const std::string& dy = grid.Cell(2, n + 1);
    const std::string& phi = grid.Cell(3, n + 1);
    if (free.Matches(dx)) {
      s[0] = FreeMarker;
      job.NodeRollSupport[mark] = false;
    } else {
      s[0] = ReadComponent(dx, s[0]);
    }
    if (free.Matches(dy)) {
      s[1] = FreeMarker;
      job.NodeRollSupport[mark] = false;
    } else {
      s[1] = ReadComponent(dy, s[1]);
    }
    const double oldPhi = s[2];
    s[2] = free.Matches(phi) ? FreeMarker : ReadRotation(phi, oldPhi);
    // A free code in the X or Y cell has already cleared the mark, so this runs only for rows that
    // keep it. Their X and Y cells show texts 1859 and 1860, so whatever was read from them is
    // replaced, and the third cell holds the roll angle, not a rotation.
    if (job.NodeRollSupport[mark]) {
      s[0] = 0.0;
      s[1] = FreeMarker;
      s[2] = FreeMarker;
      job.NodeRollAngle[ClampedIndex(n)] = ReadAngle(phi, job.NodeRollAngle[ClampedIndex(n)]);
    }
  }
  CopySupportsToCalculation(job);
}

std::int32_t ApplySupportChoice(Job& job, SupportChoice choice, const std::string& text) {
  const std::int32_t n = CellDigits(text);
  if (n < 1 || n > job.NodeCount) return 0;
  SizeSupportArrays(job);
  auto& s = job.NodeSupports[ClampedIndex(n)];
  switch (choice) {
    case SupportChoice::Fixed:
      s[0] = s[1] = s[2] = 0.0;
      break;
    case SupportChoice::Pinned:
      s[0] = s[1] = 0.0;
      s[2] = FreeMarker;
      break;
    case SupportChoice::Free:
      s[0] = s[1] = s[2] = FreeMarker;
      break;
    case SupportChoice::Roll:
      // Only the mark is set; the components keep their values until AssignSupports writes those
      // of a roll support. Returning from this case skips the statement after the switch that
      // clears the mark.
      job.NodeRollSupport[ClampedIndex(n - 1)] = true;
      CopySupportsToCalculation(job);
      return n;
  }
  job.NodeRollSupport[ClampedIndex(n - 1)] = false;
  CopySupportsToCalculation(job);
  return n;
}

void MakeAllNodesFree(Job& job) {
  SizeSupportArrays(job);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n)
    for (int c = 0; c < 3; ++c) job.NodeSupports[ClampedIndex(n)][c] = FreeMarker;
  CopySupportsToCalculation(job);
}

bool ApplyRollAngleDialog(Job& job, std::int32_t picked, bool remove, const std::string& angleText,
                          const std::function<void(std::int32_t)>& recordUndo) {
  if (picked < 0 || picked >= job.NodeCount) return false;
  SizeSupportArrays(job);
  // The picked index counts from 0: 5 means node 6, with its angle at index 6 and its mark at 5.
  const std::size_t n = ClampedIndex(picked + 1);
  if (remove) {
    for (int c = 0; c < 3; ++c) job.NodeSupports[n][c] = FreeMarker;
    job.NodeRollAngle[n] = 0.0;
    job.NodeRollSupport[n - 1] = false;
  } else {
    job.NodeRollAngle[n] = CellReal(angleText);
  }
  // The undo of the geometry window keeps the angle in degrees.
  if (recordUndo) recordUndo(picked);
  // Has to follow recordUndo: a typed 30 is stored as 30, recorded, and only then becomes about
  // 0.5236 radians. A removed angle is 0 in both units.
  job.NodeRollAngle[n] *= ToRadians;
  CopySupportsToCalculation(job);
  return true;
}

std::string RollAngleDialogText(const Job& job, std::int32_t picked) {
  const std::size_t n = ClampedIndex(picked + 1);
  if (picked < 0 || n >= job.NodeRollAngle.size() || job.NodeRollAngle[n] >= ShownFreeAbove)
    return "0.000";
  return FormatFixed(job.NodeRollAngle[n] * ToDegrees, 7, 3);
}

SupportSnapshot TakeSupportSnapshot(Job& job) {
  SizeSupportArrays(job);
  SupportSnapshot s;
  s.NodeCount = job.NodeCount;
  s.Components.resize(ClampedIndex(job.NodeCount) + 1);
  for (std::size_t k = 0; k < s.Components.size(); ++k)
    for (int c = 0; c < 3; ++c) s.Components[k][c] = job.NodeSupports[k][c];
  s.Angles = job.NodeRollAngle;
  s.RollMarks = job.NodeRollSupport;
  return s;
}

void RestoreSupportSnapshot(Job& job, const SupportSnapshot& snapshot) {
  SizeSupportArrays(job);
  // Only nodes present on both sides are restored: a snapshot of 10 nodes and a job of 7 give 7,
  // while in a job of 12 the nodes 11 and 12 keep their supports. The node count itself is not
  // restored.
  const std::int32_t nodes = std::min(job.NodeCount, snapshot.NodeCount);
  for (std::int32_t n = 1; n <= nodes; ++n) {
    for (int c = 0; c < 3; ++c)
      job.NodeSupports[ClampedIndex(n)][c] = snapshot.Components[ClampedIndex(n)][c];
    job.NodeRollAngle[ClampedIndex(n)] = snapshot.Angles[ClampedIndex(n)];
    job.NodeRollSupport[ClampedIndex(n - 1)] = snapshot.RollMarks[ClampedIndex(n - 1)];
  }
  CopySupportsToCalculation(job);
}

}  // namespace quorv
