// The geometric properties of a polygon section with holes: the outline and
// holes are turned to start at their top point, shifted into the first
// quadrant, integrated segment by segment and reduced to the centroid and
// the principal axes. Pure geometry in the job's length unit.
#pragma once

#include "model/polygon_section.h"

namespace quorv {

class UserInterface;

inline constexpr int TextPolygonAreaNotPositive = 4016;
inline constexpr int TextPolygonUnrealistic = 4017;

// The six running sums of the strip integrals: area, the integrals of x and
// of y, of x squared, of y squared and of x times y.
struct SectionStripSums {
  double Area = 0.0, Qx = 0.0, Qy = 0.0, Jxx = 0.0, Jyy = 0.0, Jxy = 0.0;
};

// Copies the store into the working copy, turns the outline and every hole
// of 3 points or more to start (and close) at their first top point, and
// shifts them all by the outline's negative extremes.
void PrepareSectionPolygons(PolygonSection& section);

// Adds the strip between the Y axis and the segment (x1, y1)-(x2, y2).
void AddSegmentStrip(SectionStripSums& sums, double x1, double y1, double x2, double y2);

// The whole calculation; PolygonError tells whether it stopped with 4016 or
// 4017 (both shown through `ui`, the second after the warning beep).
void CalculateSection(PolygonSection& section, UserInterface& ui);

}  // namespace quorv
