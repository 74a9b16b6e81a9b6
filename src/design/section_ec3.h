// Eurocode 3 (EN 1993-1-1) data of a steel section beyond the property row:
// the torsion and warping constants and the weak-axis inertia and moduli of
// I or H, rectangular hollow, U and solid rectangular sections, and the
// cross-section class of Table 5.2. Dimensions are in mm (metric jobs) or
// inches (imperial jobs), forces in N or lb: callers convert forces and
// stresses, the dimensions are stored so.
#pragma once

#include <cstdint>

#include "model/job.h"

namespace quorv {

enum class EC3SectionKind { None, IOrH, RectangularHollow, UShape, RectangularSolid, CircularHollow };

struct TEC3Section {
  EC3SectionKind Kind = EC3SectionKind::None;
  // I or H and U: b, h, tw, tf, r (root radius). Rectangular hollow: b, h,
  // t in Tw, r the inner corner radius; a caller checking one bent about its
  // weak axis passes b and h exchanged. Solid rectangle: b, h. Circular
  // hollow: t in Tw, its diameter from the area of the beam.
  double B = 0.0, H = 0.0, Tw = 0.0, Tf = 0.0, R = 0.0;
  // Bent about the strong axis in the plane of the frame.
  bool StrongAxis = true;
};

// The section of `beam` (1-based) from the job's Eurocode 3 data, the kind
// being the first type flag set in the order I or H, rectangular hollow, U,
// rectangular solid, circular hollow; Kind None without one.
TEC3Section EC3SectionOfBeam(const Job& job, std::int32_t beam);

struct TEC3SectionProperties {
  double Iy = 0.0;    // strong axis
  double Iz = 0.0;    // weak axis
  double It = 0.0;    // torsion constant
  double WelZ = 0.0;  // weak-axis elastic modulus
  double WplZ = 0.0;  // weak-axis plastic modulus
  double Iw = 0.0;    // warping constant
  double Ez = 0.0;    // U: centroid from the back of the web
};

// The properties of an I or H, rectangular hollow, U or solid rectangular
// section. False, and `out` untouched, for a circular hollow section or
// dimensions that form no section: no Eurocode 3 data.
bool SectionPropertiesEC3(const TEC3Section& section, TEC3SectionProperties& out);

struct TEC3ClassInput {
  double N = 0.0;             // tension positive
  double M = 0.0;
  double StressTop = 0.0;     // fibre stresses, tension positive
  double StressBottom = 0.0;
  double Fy = 0.0;            // the yield stress (|MaxCompression|)
  double MaxTension = 0.0;    // column 8
  double Tolerance = 0.0;     // below which N and M of an I or H section count as 0
  double Area = 0.0;          // of a circular hollow section
  // Fy in lb/in2 (an imperial job): epsilon = sqrt(235 / fy) takes fy in N/mm2.
  bool Imperial = false;
};

// The class 1..4 of Table 5.2, the larger of web and flange; a solid
// rectangle is class 1. 0 for a section that cannot be classed (no
// Eurocode 3 data: no kind, dimensions that form no section, fy not above 0).
int SectionClassEC3(const TEC3Section& section, const TEC3ClassInput& in);

// 1, 2 or 3 by the first limit the slenderness passes, else 4.
inline int ClassByLimits(double slenderness, double l1, double l2, double l3) {
  if (slenderness <= l1) return 1;
  if (slenderness <= l2) return 2;
  if (slenderness <= l3) return 3;
  return 4;
}

}  // namespace quorv
