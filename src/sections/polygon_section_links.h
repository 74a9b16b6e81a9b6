// How the polygon section calculator and the windows it serves reach each
// other without including one another: the calculator's room installs the
// opener; the windows that take its results install their targets while
// they exist (an empty target is a closed window).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/polygon_section.h"

class QWidget;

namespace quorv {

class UserInterface;

// The program's polygon section: it lives for the program's run and
// survives clearing the job.
PolygonSection& ProgramPolygonSection();

struct PolygonCalculatorHooks {
  // Opens a new calculator owned by `owner` (an open one closes first).
  std::function<void(QWidget* owner)> open;
  // Whether the calculator is open (the 2D geometry window's beam hit test asks).
  std::function<bool()> isOpen;
};
PolygonCalculatorHooks& PolygonSectionCalculatorHooks();
bool PolygonCalculatorOpen();

// The opener's step of the generation windows: 9024 while the calculator's
// room installed no opener, else the calculator opened by `owner`.
bool OpenPolygonCalculator(QWidget* owner, UserInterface& ui);

// A design-list selection window's grid, as the calculated rows need it.
struct DesignListRowTarget {
  std::function<bool()> isOpen;
  std::function<int()> rowCount;
  std::function<void(int rowCount)> setRowCount;
  // The cells of one row by column number.
  std::function<void(int row, const std::vector<std::pair<int, std::string>>& cells)> writeRow;
  // Ticks section `section` for copying (the ticks get `rowCount - 1` entries).
  std::function<void(int rowCount, int section)> tick;
  // Enables the window's copy and "All" buttons.
  std::function<void()> enableCopy;
  bool IsOpen() const { return isOpen && isOpen(); }
};

// The fields of the 2D generation window the copy fills.
struct PolygonGeneration2D {
  std::string area, inertia, above, under;
  double outOfPlaneInertia = 0.0;
};
// The fields of the 3D generation window the copy fills.
struct PolygonGeneration3D {
  std::string area, inertiaY, inertiaZ, beta, torsion, yAbove, yUnder, zAbove, zUnder;
};

struct PolygonCopyTargets {
  DesignListRowTarget designList2D, designList3D;
  std::function<bool()> generation2DOpen, generation3DOpen, beamProps2DOpen;
  std::function<void(const PolygonGeneration2D&)> generation2D;
  std::function<void(const PolygonGeneration3D&)> generation3D;
  // "n.a." into the out-of-plane column of the 2D beam-property grid, then its refresh.
  std::function<void()> beamProps2DNotApplicable;
};
PolygonCopyTargets& PolygonSectionCopyTargets();

// A number as the copies write it.
std::string PolygonCopyNumber(double x);

// The generation fields of a 2D copy about I1 or I2, and of a 3D copy.
PolygonGeneration2D PolygonCopy2D(const PolygonSectionResults& r, bool useI1);
PolygonGeneration3D PolygonCopy3D(const PolygonSectionResults& r);

// Adds (or, while `firstRowPending`, fills the last) row of a design-list
// grid with the section's description and the value cells from column 2 on,
// ticks it, enables the copy buttons and repaints by raising the row count
// and lowering it again.
void AddCalculatedRow(DesignListRowTarget& target, bool& firstRowPending,
                      const std::vector<std::string>& description,
                      const std::vector<std::string>& values);

// The value cells of a 2D row (A, I, W above, W under, the ratio, the
// out-of-plane inertia) and of a 3D row (columns 2 to 13).
std::vector<std::string> PolygonDesignRow2D(const PolygonSectionResults& r, bool useI1);
std::vector<std::string> PolygonDesignRow3D(const PolygonSectionResults& r);

}  // namespace quorv
