#include "input3d/spring_nodes_3d.h"

#include <algorithm>

#include "grids/connection_cells.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

std::int32_t SpringRowCount(const InputGrid& grid, const Job& job) {
  return std::min<std::int32_t>(job.SpringNodeCount, grid.RowCount() - 2);
}

void StoreRow(const InputGrid& grid, Job& job, std::int32_t r) {
  const auto i = static_cast<std::size_t>(r);
  job.SpringNodes.Nodes[i] = CellWholeNumber(grid.Cell(1, r + 1));
  for (int k = 1; k <= 6; ++k) {
    double& stiffness = job.SpringNodes.Constants[i][static_cast<std::size_t>(k)];
    stiffness = SpringFromCell(grid.Cell(k + 1, r + 1), stiffness);
  }
}

}  // namespace

std::string ForceName(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo <= 2 ? "kN" : "N";
  return u.UnitNo <= 3 ? "lb" : "cwt";
}

std::string LengthName(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 2 || u.UnitNo == 4 ? "mm" : "m";
  static constexpr const char* imperial[3] = {"in", "ft", "yd"};
  return imperial[(std::max<int>(u.UnitNo, 1) - 1) % 3];
}

std::string SpringForceUnit(const TUnitSystem& units) {
  return "[" + ForceName(units) + "/" + LengthName(units) + "]";
}

std::string SpringMomentUnit(const TUnitSystem& units) {
  return "[" + ForceName(units) + "." + LengthName(units) + "/rad]";
}

void SizeSpringNodes(Job& job) {
  job.SpringNodes.resize(static_cast<std::size_t>(std::max(job.SpringNodeCount, 0)));
}

std::string SpringCellText(double stiffness) {
  return stiffness > 1e28 ? Text(2936) : GridReal(stiffness, SpringWidth, SpringDecimals);
}

double SpringFromCell(const std::string& text) {
  return IsFixedMarkText(text) ? FreeMarker : CellReal(text);
}

double SpringFromCell(const std::string& text, double current) {
  return IsFixedMarkText(text) ? FreeMarker : CellValueOr(text, current, SpringWidth, SpringDecimals);
}

void SetSpringGridHeaders(InputGrid& grid, const TUnitSystem& units) {
  static constexpr int headers[SpringGridCols] = {2930, 1303, 370, 371, 372, 3891, 3892, 3893};
  for (int c = 0; c < SpringGridCols; ++c) {
    grid.SetCell(c, 0, Text(headers[c]));
    grid.SetCell(c, 1, c < 2 ? std::string() : c < 5 ? SpringForceUnit(units) : SpringMomentUnit(units));
  }
}

void FillSpringGrid(InputGrid& grid, const Job& job) {
  const std::int32_t count = std::max(job.SpringNodeCount, 0);
  grid.BeginFill();
  grid.SetRowCount(std::max(count, 1) + 2);
  SetSpringGridHeaders(grid, job.UnitSystem);
  for (std::int32_t r = 1; r <= count; ++r) {
    const auto i = static_cast<std::size_t>(r);
    grid.SetCell(0, r + 1, GridNumber(r, 3));
    const bool stored = i < job.SpringNodes.Nodes.size() && i < job.SpringNodes.Constants.size();
    grid.SetCell(1, r + 1, GridNumber(stored ? job.SpringNodes.Nodes[i] : 0, 4));
    for (int k = 1; k <= 6; ++k)
      grid.SetCell(k + 1, r + 1,
                   SpringCellText(stored ? job.SpringNodes.Constants[i][static_cast<std::size_t>(k)] : 0.0));
  }
  if (count == 0)
    for (int c = 1; c < SpringGridCols; ++c) grid.SetCell(c, 2, "");
  grid.EndFill();
}

void StoreSpringGrid(const InputGrid& grid, Job& job) {
  SizeSpringNodes(job);
  const std::int32_t rows = SpringRowCount(grid, job);
  for (std::int32_t r = 1; r <= rows; ++r) StoreRow(grid, job, r);
}

void StoreSpringColumn(const InputGrid& grid, Job& job, int col) {
  if (col < 2 || col > 7) return;
  SizeSpringNodes(job);
  const std::int32_t rows = SpringRowCount(grid, job);
  if (rows < 1) return;
  const auto k = static_cast<std::size_t>(col - 1);
  // The rows that show the first row's text (the Equal button copies it
  // down) get its stiffness with every digit.
  const std::string& firstText = grid.Cell(col, 2);
  const double first = SpringFromCell(firstText, job.SpringNodes.Constants[1][k]);
  for (std::int32_t r = 1; r <= rows; ++r) {
    double& stiffness = job.SpringNodes.Constants[static_cast<std::size_t>(r)][k];
    const std::string& text = grid.Cell(col, r + 1);
    stiffness = text == firstText ? first : SpringFromCell(text, stiffness);
  }
}

std::int32_t ApplySpringCountBox(const std::string& boxText, InputGrid& grid, Job& job,
                                 UserInterface& ui) {
  std::int32_t count = CellDigits(boxText);
  if (count > job.NodeCount) {
    count = std::max(job.NodeCount, 0);
    ui.Show(MessageKind::Error, 406, Text(406) + FormatInt(count, 3) + Text(3894));
  }
  job.SpringNodeCount = count;
  SizeSpringNodes(job);
  grid.BeginFill();
  if (grid.RowCount() < count + 2) grid.SetRowCount(count + 2);
  for (std::int32_t r = 1; r <= count; ++r) grid.SetCell(0, r + 1, GridNumber(r, 3));
  grid.EndFill();
  StoreSpringGrid(grid, job);
  return count;
}

bool CheckAndStoreSprings(const InputGrid& grid, Job& job, UserInterface& ui) {
  SizeSpringNodes(job);
  const std::int32_t rows = SpringRowCount(grid, job);
  for (std::int32_t r = 1; r <= rows; ++r) {
    bool faulty = false;
    const std::int32_t node = CellWholeNumber(grid.Cell(1, r + 1));
    if (node < 1 || node > job.NodeCount) {
      WarningSound(ui);
      ui.Show(MessageKind::Error, 2937, Text(2937) + FormatInt(r) + Text(2938));
      faulty = true;
    }
    for (int k = 1; k <= 6; ++k) {
      if (SpringFromCell(grid.Cell(k + 1, r + 1)) >= 0.0) continue;
      WarningSound(ui);
      ui.Show(MessageKind::Error, 2937,
              Text(2937) + FormatInt(r) + Text(2939) + FormatInt(k + 1) + Text(2940));
      faulty = true;
    }
    if (faulty) return false;
    StoreRow(grid, job, r);
  }
  return true;
}

bool SpringOnPrescribedNode(const Job& job) {
  for (std::int32_t r = 1; r <= job.SpringNodeCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (i >= job.SpringNodes.Nodes.size()) break;
    const auto node = static_cast<std::size_t>(std::max(job.SpringNodes.Nodes[i], 0));
    if (node < 1 || node >= job.NodeSupports.size()) continue;  // no row: free
    for (double v : job.NodeSupports[node])
      if (v < 9e27) return true;
  }
  return false;
}

bool SpringNodeGenerator::Generate(Job& job, const std::string& range, const std::string& valueText,
                                   int kind, UserInterface& ui) {
  std::string value;
  for (char c : valueText)
    if (InCharSet(SupportCodeChars, c)) value += c;
  if (value.find_first_not_of(' ') == std::string::npos) {
    WarningSound(ui);
    ui.Show(MessageKind::Error, 981, Text(981));
    return false;
  }
  const bool rigid = IsFixedMarkText(value);
  if (!rigid && CellReal(value) < 0.0) {
    WarningSound(ui);
    ui.Show(MessageKind::Error, 982, Text(982));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  const TBereik list = ParseNodeRange(range, error, last, job.NodeCount, ui);
  if (error || kind < 0 || kind > 5) return false;
  const std::int32_t n = std::max(last + 1, 0);
  // Only the rows this generator appended last are rewritten; rows added
  // since (by hand, a paste, another count) keep theirs and the run appends.
  if (range == lastRange_ && job.SpringNodeCount == countAfterLast_)
    job.SpringNodeCount = std::max(job.SpringNodeCount - n, 0);
  const std::int32_t first = std::max(job.SpringNodeCount, 0);
  job.SpringNodeCount = first + n;
  SizeSpringNodes(job);
  const double v = rigid ? FreeMarker : CellReal(value);
  for (std::int32_t j = 1; j <= n; ++j) {
    const auto row = static_cast<std::size_t>(first + j);
    job.SpringNodes.Nodes[row] = list[static_cast<std::size_t>(j - 1)];
    job.SpringNodes.Constants[row][static_cast<std::size_t>(kind + 1)] = v;
  }
  lastRange_ = range;
  countAfterLast_ = job.SpringNodeCount;
  return true;
}

}  // namespace quorv
