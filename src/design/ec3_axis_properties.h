// The 2D section properties of a steel section turned about its strong or
// its weak axis, from the plate dimensions of its Eurocode 3 data: what the
// strong-axis change of the Eurocode 3 data window writes into the beam or
// design-list properties. Dimensions are in mm (metric jobs) or inches
// (imperial jobs); the results are in the same unit until converted to the
// job's length unit.
#pragma once

#include <array>
#include <string>

namespace quorv {

struct TUnitSystem;

// Area, both second moments, the elastic and plastic moduli about both axes.
// WelZWeb and WelZTips differ for a channel only (the fibre at the back of
// its web and the one at its flange tips).
struct TPlateSectionProperties {
  double A = 0.0, Iy = 0.0, Iz = 0.0;
  double WelY = 0.0, WelZWeb = 0.0, WelZTips = 0.0;
  double WplY = 0.0, WplZ = 0.0;
  double Ez = 0.0;  // channel: centroid from the back of the web
};

// Each returns false, `out` untouched, when the dimensions form no section
// (a width, height or thickness not above 0, a negative radius, flanges
// that fill the height, walls and corners that fill the width or height, a
// channel centroid outside the flange width, a non-finite value).
bool IShapeSectionProperties(double b, double h, double tw, double tf, double r,
                             TPlateSectionProperties& out);
bool RectHollowSectionProperties(double b, double h, double t, double r,
                                 TPlateSectionProperties& out);
bool UShapeSectionProperties(double b, double h, double tw, double tf, double r,
                             TPlateSectionProperties& out);

// The four section types that have a strong axis in 2D.
enum class AxisSectionKind { RectangularSolid, IOrH, RectangularHollow, UShape };

// What a 2D beam or design-list section gets: area, moment of inertia,
// modulus above and under, plastic to elastic ratio.
struct TAxisProperties {
  double Area = 0.0, Inertia = 0.0, ModulusAbove = 0.0, ModulusUnder = 0.0, WpWe = 0.0;
};

// `dims` as the type's grid holds them: b, h, then tw, tf, r (I or H, U) or
// t, r (rectangular hollow). A channel about its weak axis has different
// moduli at its two fibres: a beam has the web side above, a design-list
// entry the flange tips above, as they have always been stored. The ratio
// is the plastic modulus over the smaller elastic one. False when the
// dimensions form no section.
bool AxisProperties(AxisSectionKind kind, const std::array<double, 5>& dims, bool strong,
                    bool designListEntry, TAxisProperties& out);

// From mm or inches to the job's length unit (area, inertia, one modulus).
void ConvertSectionUnits(const TUnitSystem& units, double& area, double& inertia,
                         double& modulus);
void ConvertModulusUnit(const TUnitSystem& units, double& modulus);

// "Rect.(" b "*" h ")" with b and h in 5 places and 1 decimal.
std::string RectangleDescription(double b, double h);

}  // namespace quorv
