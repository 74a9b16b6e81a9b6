/*
 * Moves spring positions between the job's arrays, the four window grids, the generator boxes and
 * a spreadsheet. Entry 0 of the arrays holds no position, so position i has index i, while in the
 * grids it lies one row lower, under two header rows. SpringNodeCount sets the length of
 * everything: code that changes it stores the count first, then sizes the arrays, then indexes
 * them. When a page is left with plastic springs, its limit grid is read and the other limit grids
 * are rewritten from the model.
 */
#include "input2d/spring_nodes_2d.h"

#include <algorithm>
#include <vector>

#include "grids/connection_cells.h"
#include "grids/grid_spreadsheet.h"
#include "input2d/foundation_beams_2d.h"
#include "input3d/spring_nodes_3d.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

// Bounds a loop by both the job and the grid, so that neither is read past its end: 5 positions
// and a grid of 5 rows give 3, since two rows are headers. A grid too short for any position gives
// 0, not a negative count.
std::int32_t PositionRows(const InputGrid& grid, const Job& job) {
  return std::max(0, std::min<std::int32_t>(job.SpringNodeCount, grid.RowCount() - 2));
}

std::vector<TSpringLimits>& Limits(Job& job, int direction) {
  auto& s = job.SpringNodes;
  return direction == 1 ? s.LimitsX : direction == 2 ? s.LimitsY : s.LimitsRotation;
}

// Rigid means 1e28 or more; a stiffness is tested for limits only below it.
bool FiniteSpring(double k) { return k != 0.0 && k < 1e28; }

void Refuse(UserInterface& ui, int textNo, const std::string& message) {
  WarningSound(ui);
  ui.Show(MessageKind::Error, textNo, message);
}

}  // namespace

std::string TranslationStiffnessUnit(const TUnitSystem& units) { return SpringForceUnit(units); }
std::string RotationStiffnessUnit(const TUnitSystem& units) { return SpringMomentUnit(units); }
std::string SpringForceUnit2D(const TUnitSystem& units) { return "[" + ForceName(units) + "]"; }
std::string SpringMomentUnit2D(const TUnitSystem& units) {
  return "[" + ForceName(units) + "." + LengthName(units) + "]";
}

std::string StiffnessCellText(double stiffness) {
  return stiffness > 1e19 ? Text(2936) : GridReal(stiffness, SpringWidth, SpringDecimals);
}

double StiffnessFromText(const std::string& text) { return SpringFromCell(text); }

void SizeSpringNodes2D(Job& job) { SizeSpringNodes(job); }

void SetSpringRows(InputGrid& grid, std::int32_t count) {
  grid.SetRowCount(std::max(count, 1) + 2);
  grid.SetFixedRows(2);
}

void SetSpringHeaders(SpringGrids& grids, const TUnitSystem& units) {
  static constexpr int linear[LinearSpringCols] = {2930, 1303, 370, 371, 2931};
  for (int c = 0; c < LinearSpringCols; ++c) {
    grids.linear.SetCell(c, 0, Text(linear[c]));
    grids.linear.SetCell(c, 1, c < 2    ? std::string()
                               : c < 4 ? TranslationStiffnessUnit(units)
                                       : RotationStiffnessUnit(units));
  }
  for (int d = 1; d <= 3; ++d) {
    InputGrid& g = grids.Limit(d);
    g.SetCell(0, 0, Text(1303));
    g.SetCell(1, 0, Text(d == 3 ? 2934 : 2932));
    g.SetCell(2, 0, Text(d == 3 ? 2935 : 2933));
    const std::string unit = d == 3 ? SpringMomentUnit2D(units) : SpringForceUnit2D(units);
    g.SetCell(0, 1, "");
    g.SetCell(1, 1, unit);
    g.SetCell(2, 1, unit);
  }
}

void NumberSpringPositions(InputGrid& linear, std::int32_t count) {
  linear.BeginFill();
  for (std::int32_t i = 1; i <= count && i + 1 < linear.RowCount(); ++i)
    linear.SetCell(0, i + 1, GridNumber(i, 3));
  linear.EndFill();
}

void FillLinearSpringGrid(InputGrid& linear, const Job& job) {
  const std::int32_t count = std::max(job.SpringNodeCount, 0);
  const auto& s = job.SpringNodes;
  linear.BeginFill();
  SetSpringRows(linear, count);
  for (std::int32_t i = 1; i <= count; ++i) {
    // The job is const and cannot be sized here, so a position beyond either array shows node 0
    // and stiffness 0 instead of being read past the end.
    const bool stored = PlainIndex(i) < s.Nodes.size() && PlainIndex(i) < s.Constants.size();
    linear.SetCell(1, i + 1, GridNumber(stored ? s.Nodes[PlainIndex(i)] : 0, 4));
    for (int k = 1; k <= 3; ++k)
      linear.SetCell(k + 1, i + 1,
                     StiffnessCellText(
                         stored ? s.Constants[PlainIndex(i)][static_cast<std::size_t>(k)] : 0.0));
  }
  if (count == 0)
    for (int c = 1; c < LinearSpringCols; ++c) linear.SetCell(c, 2, "");
  linear.EndFill();
}

void FillLimitGrid(InputGrid& grid, Job& job, int direction, bool defaults) {
  const std::int32_t count = std::max(job.SpringNodeCount, 0);
  SizeSpringNodes2D(job);
  auto& limits = Limits(job, direction);
  grid.BeginFill();
  SetSpringRows(grid, count);
  for (std::int32_t i = 1; i <= count; ++i) {
    TSpringLimits& l = limits[PlainIndex(i)];
    // Both values must be exactly 0 to count as never set; a pair such as (0, -50) is kept as
    // entered.
    if (defaults && l.Maximum == 0.0 && l.Minimum == 0.0) {
      l.Maximum = DefaultSpringMaximum;
      l.Minimum = DefaultSpringMinimum;
    }
    grid.SetCell(0, i + 1, GridNumber(job.SpringNodes.Nodes[PlainIndex(i)], 3));
    grid.SetCell(1, i + 1, GridReal(l.Maximum, SpringLimitWidth, SpringLimitDecimals));
    grid.SetCell(2, i + 1, GridReal(l.Minimum, SpringLimitWidth, SpringLimitDecimals));
  }
  if (count == 0)
    for (int c = 0; c < LimitSpringCols; ++c) grid.SetCell(c, 2, "");
  grid.EndFill();
}

void ReadLinearSpringRows(const InputGrid& linear, Job& job) {
  SizeSpringNodes2D(job);
  const std::int32_t rows = PositionRows(linear, job);
  auto& s = job.SpringNodes;
  for (std::int32_t i = 1; i <= rows; ++i) {
    s.Nodes[PlainIndex(i)] = CellWholeNumber(linear.Cell(1, i + 1));
    for (int k = 1; k <= 3; ++k)
      s.Constants[PlainIndex(i)][static_cast<std::size_t>(k)] =
          StiffnessFromText(linear.Cell(k + 1, i + 1));
  }
}

void ReadLimitGrid(const InputGrid& grid, Job& job, int direction) {
  SizeSpringNodes2D(job);
  auto& limits = Limits(job, direction);
  const std::int32_t rows = PositionRows(grid, job);
  for (std::int32_t i = 1; i <= rows; ++i) {
    limits[PlainIndex(i)].Maximum = CellValueOr(grid.Cell(1, i + 1), limits[PlainIndex(i)].Maximum,
                                        SpringLimitWidth, SpringLimitDecimals);
    limits[PlainIndex(i)].Minimum = CellValueOr(grid.Cell(2, i + 1), limits[PlainIndex(i)].Minimum,
                                        SpringLimitWidth, SpringLimitDecimals);
  }
}

// The first error latches: from then on no row is tested and no node number or stiffness is
// stored, but with plastic springs the limits of the remaining rows are still read. Rows before
// the error, and the faulty value itself, are already in the model; a failed pass is not rolled
// back.
SpringAssignment AssignSprings(SpringGrids& grids, Job& job, bool plastic, bool showMessages,
                               UserInterface& ui) {
  SpringAssignment result;
  auto& s = job.SpringNodes;
  s.PlasticPresent = plastic;
  SizeSpringNodes2D(job);
  const std::int32_t count = std::max(job.SpringNodeCount, 0);
  for (int d = 1; d <= 3; ++d) SetSpringRows(grids.Limit(d), count);
  const std::int32_t rows = PositionRows(grids.linear, job);
  for (std::int32_t i = 1; i <= rows; ++i) {
    if (!result.error) {
      const std::int32_t node = CellWholeNumber(grids.linear.Cell(1, i + 1));
      s.Nodes[PlainIndex(i)] = node;
      if (node <= 0 || node > job.NodeCount) {
        result.error = true;
        if (showMessages) Refuse(ui, 2937, Text(2937) + FormatInt(i) + Text(2938));
      }
    }
    // A silent pass stores node numbers and, when plastic, limits; the stiffnesses in the model
    // stay as they were and are not tested.
    if (!result.error && showMessages) {
      for (int col = 2; col <= 4; ++col) {
        const double k = StiffnessFromText(grids.linear.Cell(col, i + 1));
        s.Constants[PlainIndex(i)][static_cast<std::size_t>(col - 1)] = k;
        // The column loop runs on after a negative value, so a row with two of them gives two
        // messages, and both values are stored.
        if (k < 0.0) {
          result.error = true;
          Refuse(ui, 2937,
                 Text(2937) + FormatInt(i) + Text(2939) + FormatInt(col) + Text(2940));
        }
      }
    }
    if (!plastic) continue;
    for (int d = 1; d <= 3; ++d) {
      const InputGrid& g = grids.Limit(d);
      TSpringLimits& l = Limits(job, d)[PlainIndex(i)];
      l.Maximum = CellValueOr(g.Cell(1, i + 1), l.Maximum, SpringLimitWidth, SpringLimitDecimals);
      l.Minimum = CellValueOr(g.Cell(2, i + 1), l.Minimum, SpringLimitWidth, SpringLimitDecimals);
    }
    for (int d = 1; d <= 3 && !result.error && showMessages; ++d) {
      if (!FiniteSpring(s.Constants[PlainIndex(i)][static_cast<std::size_t>(d)])) continue;
      const TSpringLimits& l = Limits(job, d)[PlainIndex(i)];
      // Limits of 5 and 5 give 2941, a maximum of -5 with a minimum of 5 gives 2942, and 10 with
      // -10 passes as 0. The first failure ends the loop over the directions, so page names the
      // first faulty limit page.
      const int textNo = l.Maximum == l.Minimum ? 2941 : l.Maximum < l.Minimum ? 2942 : 0;
      if (textNo == 0) continue;
      result.error = true;
      result.page = d;
      Refuse(ui, 1467, Text(1467) + FormatInt(s.Nodes[PlainIndex(i)]) + Text(textNo));
    }
  }
  if (!result.error && showMessages && SpringAtPrescribedComponent(job))
    ui.Show(MessageKind::Warning, 2943, Text(2943));
  return result;
}

bool SpringAtPrescribedComponent(const Job& job) {
  const auto& s = job.SpringNodes;
  // Entry 0 holds no position, so arrays of 6 entries cover 5 positions, and empty arrays give -1,
  // which skips the loop.
  const std::int32_t count = std::min<std::int32_t>(
      job.SpringNodeCount, static_cast<std::int32_t>(std::min(s.Nodes.size(), s.Constants.size())) - 1);
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t node = s.Nodes[PlainIndex(i)];
    if (node < 1 || node > job.NodeCount || PlainIndex(node) >= job.NodeSupports.size()) continue;
    // Stiffnesses count directions from 1 and support components from 0, so d = 3 pairs the
    // rotation spring with component 2.
    for (std::size_t d = 1; d <= 3; ++d)
      if (s.Constants[PlainIndex(i)][d] != 0.0 && job.NodeSupports[PlainIndex(node)][d - 1] < 9e27)
        return true;
  }
  return false;
}

std::optional<std::int32_t> ApplySpringNodeCount(const std::string& boxText, InputGrid& linear,
                                                 Job& job, UserInterface& ui) {
  const std::optional<std::int32_t> typed = PositionCountFromBox(boxText, ui);
  if (!typed) return std::nullopt;
  // More positions than nodes are cut here without a message: 12 typed in a job of 8 nodes gives
  // 8.
  const std::int32_t count = std::min(*typed, std::max(job.NodeCount, 0));
  job.SpringNodeCount = count;
  SizeSpringNodes2D(job);
  linear.BeginFill();
  // The grid needs its new rows before it is read back, because PositionRows stops at the last
  // grid row and added positions would otherwise be left out.
  SetSpringRows(linear, count);
  NumberSpringPositions(linear, count);
  linear.EndFill();
  ReadLinearSpringRows(linear, job);
  return count;
}

void LeavingSpringPage(SpringGrids& grids, Job& job, int page) {
  if (!job.SpringNodes.PlasticPresent) return;
  SizeSpringNodes2D(job);
  // The grid being left is read and not refilled. The other limit grids, all three when page is 0,
  // are rewritten from the model, so edits in them that were not read before are lost.
  if (page >= 1 && page <= 3) ReadLimitGrid(grids.Limit(page), job, page);
  for (int d = 1; d <= 3; ++d)
    if (d != page) FillLimitGrid(grids.Limit(d), job, d, true);
}

void EqualSpringColumn(SpringGrids& grids, Job& job, int button) {
  if (job.SpringNodeCount < 2 || button < 1 || button > 9) return;
  const int direction = button <= 3 ? 0 : (button - 2) / 2;  // 4, 5: X; 6, 7: Y; 8, 9: rotation
  InputGrid& g = button <= 3 ? grids.linear : grids.Limit(direction);
  // Buttons 1 to 3 address columns 2 to 4. For the limits, even buttons take the maximum in column
  // 1 and odd ones the minimum in column 2: button 7 gives direction (7 - 2) / 2 = 2 and column 1
  // + 1 = 2, the minimum in Y.
  const int col = button <= 3 ? button + 1 : 1 + button % 2;
  const std::int32_t rows = PositionRows(g, job);
  if (rows < 1) return;
  SizeSpringNodes2D(job);
  const std::string first = g.Cell(col, 2);
  g.BeginFill();
  for (std::int32_t i = 2; i <= rows; ++i) g.SetCell(col, i + 1, first);
  g.EndFill();
  // Starts at 1, not 2, so that the first position is stored from its cell text too and all rows
  // end up with the same number. Decimals the cell does not show are dropped.
  for (std::int32_t i = 1; i <= rows; ++i) {
    if (button <= 3) {
      job.SpringNodes.Constants[PlainIndex(i)][static_cast<std::size_t>(button)] =
          StiffnessFromText(first);
    } else {
      TSpringLimits& l = Limits(job, direction)[PlainIndex(i)];
      (col == 1 ? l.Maximum : l.Minimum) = CellReal(first);
    }
  }
}

namespace {
SpringBeamWizardProbe defaultWizard;
// Never null, since SetSpringBeamWizard puts the default back for a null probe. The probe is not
// owned here and has to outlive its use.
SpringBeamWizardProbe* currentWizard = &defaultWizard;
}  // namespace

SpringBeamWizardProbe& SpringBeamWizard() { return *currentWizard; }
void SetSpringBeamWizard(SpringBeamWizardProbe* probe) {
  currentWizard = probe ? probe : &defaultWizard;
}

// A job of 4 beams gets positions 1 to 5 on nodes 1 to 5, and one without beams still gets one
// position. Only the node numbers are written; stiffnesses are left as the sizing leaves them.
void PresetSpringNodesFromWizard(Job& job) {
  job.SpringNodeCount = std::max(job.BeamCount, 0) + 1;
  // Sized before the node numbers go in, so that no position lies past the end.
  SizeSpringNodes2D(job);
  for (std::int32_t i = 1; i <= job.SpringNodeCount; ++i) job.SpringNodes.Nodes[PlainIndex(i)] = i;
}

bool GenerateSpringNodes(Job& job, const SpringGeneratorInput& in, UserInterface& ui) {
  std::string x;
  for (char c : in.x)
    if (InCharSet(SupportCodeChars, c)) x += c;
  if (x.empty()) {
    Refuse(ui, 981, Text(981));
    return false;
  }
  if (!IsFixedMarkText(x) && CellReal(x) < 0.0) {
    Refuse(ui, 982, Text(982));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  const TBereik list = ParseNodeRange(in.range, error, last, job.NodeCount, ui);
  if (error) return false;
  const std::int32_t c = std::max(job.SpringNodeCount, 0);
  // The parsed list counts from 0 and last is the index of its final entry, so last = 4 means 5
  // nodes and the initial -1 means none. The list's own length caps the number.
  const std::int32_t m = std::min<std::int32_t>(std::max(last + 1, 0), static_cast<std::int32_t>(list.size()));
  // Added in 64 bits so that the sum cannot overflow before it is compared. This is the last
  // check; the count and arrays are changed only below it.
  if (static_cast<long long>(c) + m > MaxSpringPositions) {
    Refuse(ui, TooManyPositionsTextNo, Text(TooManyPositionsTextNo) + FormatInt(MaxSpringPositions));
    return false;
  }
  job.SpringNodeCount = c + m;
  SizeSpringNodes2D(job);
  const double kx = StiffnessFromText(in.x);
  const double ky = StiffnessFromText(in.y);
  const double kr = StiffnessFromText(in.rotation);
  std::array<double, 6> limits{};
  for (std::size_t k = 0; k < 6; ++k) limits[k] = CellReal(in.limits[k]);
  auto& s = job.SpringNodes;
  for (std::int32_t j = 0; j < m; ++j) {
    // New positions follow the existing ones: with 3 present, j = 0 goes to position 4. A node
    // that is already in the list is appended again, not merged.
    const std::size_t p = PlainIndex(c + j + 1);
    s.Nodes[p] = list[PlainIndex(j)];
    s.Constants[p][1] = kx;
    s.Constants[p][2] = ky;
    s.Constants[p][3] = kr;
    if (!s.PlasticPresent) continue;
    s.LimitsX[p] = {limits[0], limits[1]};
    s.LimitsY[p] = {limits[2], limits[3]};
    s.LimitsRotation[p] = {limits[4], limits[5]};
  }
  return true;
}

bool CopySpringNodesToSheet2D(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  ListSheet sheet{{1303, 370, 371, 2931}, job.NodeCount, 12.0, {}};
  const auto& s = job.SpringNodes;
  for (std::int32_t i = 1; i <= job.SpringNodeCount; ++i) {
    if (PlainIndex(i) >= s.Nodes.size() || PlainIndex(i) >= s.Constants.size()) break;
    sheet.rows.push_back({static_cast<double>(s.Nodes[PlainIndex(i)]),
                          s.Constants[PlainIndex(i)][1], s.Constants[PlainIndex(i)][2],
                          s.Constants[PlainIndex(i)][3]});
  }
  return CopyListSheet(link, ui, sheet);
}

bool PasteSpringNodesFromSheet2D(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  if (!PasteListSheet(link, ui, 4, rows)) return false;
  // Reached only once the whole sheet has been read, so a failed paste leaves the job as it was.
  // The pasted rows replace the old list, and row r, counted from 0, becomes position r + 1.
  job.SpringNodeCount = static_cast<std::int32_t>(rows.size());
  SizeSpringNodes2D(job);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    job.SpringNodes.Nodes[r + 1] = SheetWholeNumber(rows[r][0]);
    for (std::size_t k = 1; k <= 3; ++k) job.SpringNodes.Constants[r + 1][k] = rows[r][k];
  }
  return true;
}

}  // namespace quorv
