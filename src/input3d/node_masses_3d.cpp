#include "input3d/node_masses_3d.h"

#include <algorithm>

#include "grids/connection_cells.h"
#include "grids/node_input_rules.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

std::int32_t MassRowCount(const InputGrid& grid, const Job& job) {
  return std::min<std::int32_t>(job.NodeCount, grid.RowCount() - MassHeaderRows);
}

void ReadRow(const InputGrid& grid, Job& job, std::int32_t n) {
  auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
  for (int k = 0; k < 4; ++k) {
    double& v = m[static_cast<std::size_t>(k)];
    v = CellValueOr(grid.Cell(k + 1, n + 2), v, MassWidth, MassDecimals);
  }
}

}  // namespace

void SizeNodeMasses3D(Job& job) {
  const auto rows = static_cast<std::size_t>(std::max(job.NodeCount, 0)) + 1;
  if (job.NodeMasses.size() < rows) job.NodeMasses.resize(rows);
}

void FillMassGrid(InputGrid& grid, Job& job) {
  SizeNodeMasses3D(job);
  grid.BeginFill();
  grid.SetRowCount(std::max(job.NodeCount, 1) + MassHeaderRows);
  grid.SetCell(0, 0, Text(1303));
  grid.SetCell(1, 0, "  " + Text(1594));
  grid.SetCell(0, 1, "");
  grid.SetCell(1, 1, "");
  grid.SetCell(0, 2, "");
  grid.SetCell(1, 2, MassUnitRow(job.UnitSystem));
  for (int k = 0; k < 3; ++k) {
    grid.SetCell(k + 2, 0, Text(1595));
    grid.SetCell(k + 2, 1, Text(4336 + k));
    grid.SetCell(k + 2, 2, InertiaUnitRow(job.UnitSystem));
  }
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    const auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
    grid.SetCell(0, n + 2, GridNumber(n, 5));
    for (int k = 0; k < 4; ++k)
      grid.SetCell(k + 1, n + 2, GridReal(m[static_cast<std::size_t>(k)], MassWidth, MassDecimals));
  }
  grid.EndFill();
}

void StoreMassGrid(const InputGrid& grid, Job& job) {
  SizeNodeMasses3D(job);
  const std::int32_t rows = MassRowCount(grid, job);
  for (std::int32_t n = 1; n <= rows; ++n) ReadRow(grid, job, n);
}

bool AnyMass3D(const Job& job) {
  const auto rows = std::min(static_cast<std::size_t>(std::max(job.NodeCount, 0)), job.NodeMasses.size());
  for (std::size_t i = 0; i < rows; ++i)
    for (double v : job.NodeMasses[i])
      if (v != 0.0) return true;
  return false;
}

bool CheckAndStoreMasses(const InputGrid& grid, Job& job, UserInterface& ui) {
  SizeNodeMasses3D(job);
  bool ok = true;
  const std::int32_t rows = MassRowCount(grid, job);
  for (std::int32_t n = 1; n <= rows; ++n) {
    ReadRow(grid, job, n);
    const auto& m = job.NodeMasses[static_cast<std::size_t>(n - 1)];
    if (m[0] < 0.0) {
      WarningSound(ui);
      ui.Show(MessageKind::Error, 1592, Text(1592) + FormatInt(n));
      ok = false;
      break;
    }
    if (m[1] < 0.0 || m[2] < 0.0 || m[3] < 0.0) {
      WarningSound(ui);
      ui.Show(MessageKind::Error, 1593, Text(1593) + FormatInt(n));
      ok = false;
    }
  }
  job.MassesPresent = AnyMass3D(job);
  return ok;
}

}  // namespace quorv
