// The shipped section tables and the properties behind them. Each table is
// written from a small dimension list of our own (the published standard
// dimensions of each section); the properties are computed here, so that the
// tables and the formulas never drift apart.
//
// A dimension list is text: lines "table <file name>", "title <line 1>",
// "keyword <line 2>" and "shape <I|RHS|CHS|U|TIMBER>", then one line per
// section "<name>; <dimensions>" in mm: I "h b tw tf r", RHS "h b t",
// CHS "D t", TIMBER "b h", U "h b tw tf r" (parallel flanges) or
// "h b tw tf r1 r2 slope tfAt" (sloped flanges: root and toe radius, the
// slope of the flanges' inner faces in %, and the distance from the web back
// at which tf is measured). Blank lines and lines starting with '#' are
// skipped.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

// The 14 values of a table line (SI table units: cm2, cm4, cm3, dm6, mm).
using SectionLineValues = std::vector<double>;

// A rolled I or H section with root fillets (mm).
SectionLineValues IShapeValues(double h, double b, double tw, double tf, double r);
// A rolled channel (mm): h, b, web tw, flange tf, root radius r1; the toe
// radius r2, the inner flange slope in % and the distance tfAt from the web
// back at which tf is measured are 0, 0 and any for parallel flanges.
// Sixteen values: the fourteen of an I section (d5 = r1), then the centroid's
// distance ys from the web back and the distance ym between shear centre
// and centroid (mm).
SectionLineValues ChannelValues(double h, double b, double tw, double tf, double r1,
                                double r2 = 0.0, double slopePercent = 0.0, double tfAt = 0.0);
// A cold-formed square or rectangular hollow section (outer h, b, wall t; mm)
// with the corner radii of EN 10219-2.
SectionLineValues RectangularHollowValues(double h, double b, double t);
// A circular hollow section (outer diameter D, wall t; mm): ten values.
SectionLineValues CircularHollowValues(double d, double t);
// A solid rectangle b x h (mm), b the smaller side.
SectionLineValues SolidRectangleValues(double b, double h);

// The values of a section calculator record, in cm and kg: mass per metre
// (steel, 0.785 kg/m per cm2), area, the second moments about the
// horizontal (Iy) and vertical (Iz) axes of the unturned picture through
// the centroid, the section moduli to the fibres the calculator's pages
// measure from, and the outline's perimeter in cm2 per metre.
struct CalculatorSectionValues {
  double mass = 0, area = 0, iy = 0, iz = 0, wy = 0, wz = 0, surface = 0;
};
// A hot-rolled channel (as ChannelValues): Wy to h/2, Wz to the flange tips.
CalculatorSectionValues ChannelRecord(double h, double b, double tw, double tf, double r1,
                                      double r2, double slopePercent, double tfAt);
// A hot-rolled I with sloped flanges (the inner faces slope `slopePercent`,
// tf measured at b/4 from the flange tips): Wy to h/2, Wz to b/2.
CalculatorSectionValues TaperedIRecord(double h, double b, double tw, double tf, double r1,
                                       double r2, double slopePercent);
// A rolled I with parallel flanges (IPE, HE).
CalculatorSectionValues IShapeRecord(double h, double b, double tw, double tf, double r);
// A tee b wide and h high, flange and stem t thick, with the root radius t,
// the flange-toe radius t/2 and the stem-toe radius t/4: Wy to the stem end,
// Wz to b/2.
CalculatorSectionValues TeeRecord(double b, double h, double t);
// A hot-rolled angle: horizontal leg b, vertical leg a, thickness t, root
// radius r1 and toe radius r2: Wy to the tip of the vertical leg, Wz to the
// tip of the horizontal one.
CalculatorSectionValues AngleRecord(double b, double a, double t, double r1, double r2);
// Cold-formed sections of constant thickness t bent with the inner radius
// t: an angle with vertical leg a and horizontal leg b, and a channel h high
// with flanges b.
CalculatorSectionValues ColdFormedAngleRecord(double a, double b, double t);
CalculatorSectionValues ColdFormedChannelRecord(double h, double b, double t);

// The outer and inner corner radii EN 10219-2 gives a cold-formed hollow
// section of wall t.
std::array<double, 2> HollowCornerRadii(double t);

struct GeneratedTable {
  std::string fileName;  // e.g. "IPE.Section"
  std::string contents;  // the table's bytes (ASCII, CR LF)
  int sectionCount = 0;
};

class DimensionListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The table a dimension list describes; a malformed list throws
// DimensionListError naming the line.
GeneratedTable SectionTableFromDimensions(std::string_view dimensionList);

}  // namespace quorv
