#include "design/out_of_plane_list.h"

#include <algorithm>

#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

std::string InertiaUnitText(bool metric, int unitNo) {
  if (metric) return unitNo == 2 || unitNo == 4 ? "  [mm4]" : "  [m4]";
  switch (unitNo) {
    case 2: case 5: return "  [ft4]";
    case 3: case 6: return "  [yd4]";
    default: return "  [in4]";
  }
}

OutOfPlaneListModel::OutOfPlaneListModel(Job& job, UserInterface& ui)
    : job_(job), ui_(ui), grid_(2, 2, 1, 2) {
  std::string any;
  for (char c = 32; c < 127; ++c) any.push_back(c);
  grid_.SetColumnFilter(1, any);
}

bool OutOfPlaneListModel::DataRow(int row) const {
  return row >= 2 && row - 1 <= std::max(job_.DesignOption.DesignListCount, 0);
}

void OutOfPlaneListModel::FormCreate() {
  TOntwerpOptie& d = job_.DesignOption;
  const int count = std::max(d.DesignListCount, 0);
  if (d.DesignListProps2D.size() < static_cast<std::size_t>(count) + 1)
    d.DesignListProps2D.resize(static_cast<std::size_t>(count) + 1);
  grid_.BeginFill();
  grid_.SetRowCount(count + 2);
  grid_.SetCell(0, 0, Text(823));
  grid_.SetCell(0, 1, "   [-]");
  grid_.SetCell(1, 0, Text(824));
  grid_.SetCell(1, 1, InertiaUnitText(job_.UnitSystem.ISO_units, job_.UnitSystem.UnitNo));
  for (int n = 1; n <= count; ++n) {
    grid_.SetCell(0, n + 1, GridNumber(n, 4));
    grid_.SetCell(1, n + 1,
                  FormatFloat(d.DesignListProps2D[static_cast<std::size_t>(n)].InertiaOutOfPlane,
                              FloatFmtE5));
  }
  grid_.EndFill();
}

bool OutOfPlaneListModel::AcceptOutOfPlaneInertias() {
  TOntwerpOptie& d = job_.DesignOption;
  const int count = std::max(d.DesignListCount, 0);
  if (d.DesignListProps2D.size() < static_cast<std::size_t>(count) + 1)
    d.DesignListProps2D.resize(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    const double value = CellReal(grid_.Cell(1, n + 1));
    // A refused value is not stored: an inertia of 0 would make the design
    // option skip the beam's out-of-plane check.
    if (!(value > 0.0)) {
      ui_.WarningBeep();
      ui_.Show(MessageKind::Error, 1384, Text(720) + std::to_string(n) + Text(1384));
      return false;
    }
    d.DesignListProps2D[static_cast<std::size_t>(n)].InertiaOutOfPlane = value;
  }
  return true;
}

void OutOfPlaneListModel::Arm(int row) {
  armed_ = DataRow(row);
  if (armed_) dragged_ = CellReal(grid_.Cell(1, row));
}

bool OutOfPlaneListModel::Drop(int row) {
  if (!armed_ || !DataRow(row)) return false;
  grid_.SetCell(1, row, FormatFloat(dragged_, FloatFmtE5));
  armed_ = false;
  ui_.WarningBeep();
  return true;
}

std::string OutOfPlaneListModel::HintAt(int col, int row) const {
  std::string hint = col == 0 && DataRow(row) ? Text(1385) : Text(1386);
  if (armed_) hint += Text(4451);
  return hint;
}

}  // namespace quorv
