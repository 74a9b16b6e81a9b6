/*
 * Holds the one shared polygon section, the calculator's hooks and the copy targets, and turns
 * calculated results into texts for other windows. Each shared object is a function-local static,
 * built on the first call and handed out by reference, so what one window installs the others see.
 * Copies run from the results through PolygonCopyNumber into generation fields or row cells;
 * AddCalculatedRow passes cells on through the target's callbacks.
 */
#include "sections/polygon_section_links.h"

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

PolygonSection& ProgramPolygonSection() {
  static PolygonSection section;
  return section;
}

PolygonCalculatorHooks& PolygonSectionCalculatorHooks() {
  static PolygonCalculatorHooks hooks;
  return hooks;
}

bool PolygonCalculatorOpen() {
  const PolygonCalculatorHooks& hooks = PolygonSectionCalculatorHooks();
  // An empty std::function throws when called, so a hook not installed counts as closed.
  return hooks.isOpen && hooks.isOpen();
}

bool OpenPolygonCalculator(QWidget* owner, UserInterface& ui) {
  PolygonCalculatorHooks& hooks = PolygonSectionCalculatorHooks();
  if (!hooks.open) {
    ui.Show(MessageKind::Information, 9024, Text(9024));
    return false;
  }
  WaitCursor wait(ui);
  hooks.open(owner);
  return true;
}

PolygonCopyTargets& PolygonSectionCopyTargets() {
  static PolygonCopyTargets targets;
  return targets;
}

std::string PolygonCopyNumber(double x) { return FormatFloat(x, FloatFmtE4); }

// With I1 the moduli are those at top and bottom, with I2 those at left and right; the inertia not
// chosen becomes the out-of-plane value.
PolygonGeneration2D PolygonCopy2D(const PolygonSectionResults& r, bool useI1) {
  PolygonGeneration2D g;
  g.area = PolygonCopyNumber(r.PolygonArea);
  g.inertia = PolygonCopyNumber(useI1 ? r.PolygonI1 : r.PolygonI2);
  g.above = PolygonCopyNumber(useI1 ? r.PolygonW1Top : r.PolygonW2Left);
  g.under = PolygonCopyNumber(useI1 ? r.PolygonW1Bottom : r.PolygonW2Right);
  g.outOfPlaneInertia = useI1 ? r.PolygonI2 : r.PolygonI1;
  return g;
}

PolygonGeneration3D PolygonCopy3D(const PolygonSectionResults& r) {
  PolygonGeneration3D g;
  g.area = PolygonCopyNumber(r.PolygonArea);
  g.inertiaY = PolygonCopyNumber(r.PolygonI1);
  g.inertiaZ = PolygonCopyNumber(r.PolygonI2);
  g.beta = "0";
  g.torsion = "";  // none is computed: the user types it
  g.yAbove = PolygonCopyNumber(r.PolygonW1Top);
  g.yUnder = PolygonCopyNumber(r.PolygonW1Bottom);
  g.zAbove = PolygonCopyNumber(r.PolygonW2Left);
  g.zUnder = PolygonCopyNumber(r.PolygonW2Right);
  return g;
}

std::vector<std::string> PolygonDesignRow2D(const PolygonSectionResults& r, bool useI1) {
  const PolygonGeneration2D g = PolygonCopy2D(r, useI1);
  return {g.area, g.inertia, g.above, g.under, " 1.000", PolygonCopyNumber(g.outOfPlaneInertia)};
}

std::vector<std::string> PolygonDesignRow3D(const PolygonSectionResults& r) {
  // The values land in columns 2 to 13 by position, so their order here is the grid's column
  // order.
  return {PolygonCopyNumber(r.PolygonArea),     PolygonCopyNumber(1e-10),
          PolygonCopyNumber(0.0),               PolygonCopyNumber(r.PolygonI1),
          PolygonCopyNumber(r.PolygonI2),       PolygonCopyNumber(r.PolygonW1Top),
          PolygonCopyNumber(r.PolygonW1Bottom), PolygonCopyNumber(r.PolygonW2Left),
          PolygonCopyNumber(r.PolygonW2Right),  PolygonCopyNumber(0.0),
          " 1.000",                             " 1.000"};
}

void AddCalculatedRow(DesignListRowTarget& target, bool& firstRowPending,
                      const std::vector<std::string>& description,
                      const std::vector<std::string>& values) {
  int rows = target.rowCount();
  // The grid's existing last row is filled once; clearing the flag makes the next call append.
  if (firstRowPending) {
    firstRowPending = false;
  } else {
    target.setRowCount(++rows);
  }
  const int row = rows - 1;
  std::vector<std::pair<int, std::string>> cells;
  // With 3 rows the last has index 2 and carries number 1; the tick below uses the same number.
  cells.emplace_back(0, FormatInt(rows - 2, 5));
  if (!description.empty()) cells.emplace_back(1, description.front());
  for (std::size_t i = 0; i < values.size(); ++i)
    cells.emplace_back(static_cast<int>(i) + 2, values[i]);
  target.writeRow(row, cells);
  target.tick(rows, rows - 2);
  target.setRowCount(rows + 1);
  target.setRowCount(rows);
  target.enableCopy();
}

}  // namespace quorv
