// The polygon section of the section calculator: the store the input window
// edits and the section file holds, the working copy the calculation and the
// drawing use, and the results of the last calculation. One object lives in
// the program state for the whole run; clearing a job leaves it alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorv {

struct PolygonPoint {
  double X = 0.0;
  double Y = 0.0;
  bool operator==(const PolygonPoint&) const = default;
};

inline constexpr int PolygonMaxPoints = 100;  // outline points, the closing one included
inline constexpr int PolygonMaxHoles = 10;
inline constexpr int PolygonMaxHolePoints = 50;  // per hole, the closing one included
inline constexpr int PolygonDefaultPointCount = 4;

// Points are numbered from 1: entry 0 is unused, so that counts index the
// last point directly.
using PolygonOutline = std::array<PolygonPoint, PolygonMaxPoints + 1>;
using PolygonHole = std::array<PolygonPoint, PolygonMaxHolePoints + 1>;
using PolygonHoleArray = std::array<PolygonHole, PolygonMaxHoles + 1>;
using PolygonHoleCountArray = std::array<std::int32_t, PolygonMaxHoles + 1>;

// What the input window edits and the section file holds.
struct PolygonSectionStore {
  PolygonOutline PolygonPoints{};
  std::int32_t PolygonPointCount = PolygonDefaultPointCount;
  PolygonHoleArray PolygonHoles{};
  PolygonHoleCountArray PolygonHoleCounts{};
  std::vector<std::string> PolygonDescription;
  bool operator==(const PolygonSectionStore&) const = default;
};

// The reordered and shifted copy the calculation works on and the drawing shows.
struct PolygonSectionWork {
  PolygonOutline PolygonWorkPoints{};
  std::int32_t PolygonWorkCount = PolygonDefaultPointCount;
  PolygonHoleArray PolygonWorkHoles{};
  PolygonHoleCountArray PolygonWorkHoleCounts{};
};

struct PolygonSectionResults {
  double PolygonArea = 0.0;
  double PolygonCentroidX = 0.0, PolygonCentroidY = 0.0;  // in the shifted frame
  double SectionValue = 0.0, SectionValueY = 0.0;         // the shift (0 or negative)
  double PolygonIxc = 0.0, PolygonIyc = 0.0, PolygonIxyc = 0.0;
  double PolygonI1 = 0.0, PolygonI2 = 0.0;
  double PolygonAngle = 0.0;  // degrees, the I1 axis against the X axis
  double PolygonTop = 0.0, PolygonBottom = 0.0, PolygonLeft = 0.0, PolygonRight = 0.0;
  double PolygonW1Top = 0.0, PolygonW1Bottom = 0.0, PolygonW2Left = 0.0, PolygonW2Right = 0.0;
  double PolygonSx = 0.0, PolygonSy = 0.0;
  double PolygonIxx0 = 0.0, PolygonIyy0 = 0.0, PolygonIxy0 = 0.0;
  bool PolygonAxesCoincide = false;
};

struct PolygonSection {
  PolygonSectionStore Store;
  PolygonSectionWork Work;
  PolygonSectionResults Results;
  std::string PolygonFileName;
  bool PolygonError = false;
  // Calculated without error since the section was last opened or edited.
  bool PolygonCalculated = false;
  // The graphic window paints nothing until the calculator was activated once.
  bool SectionPaintBlocked = true;
};

}  // namespace quorv
