#include "design/ec3_axis_properties.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "design/section_ec3.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/math_constants.h"
#include "model/number_format.h"

namespace quorv {

namespace {

bool AllFinite(std::initializer_list<double> values) {
  for (const double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool Finite(const TPlateSectionProperties& p) {
  return AllFinite({p.A, p.Iy, p.Iz, p.WelY, p.WelZWeb, p.WelZTips, p.WplY, p.WplZ}) &&
         p.A > 0.0 && p.Iy > 0.0 && p.Iz > 0.0;
}

// The inertias and weak-axis moduli come from the Eurocode 3 section data,
// so that the strong-axis change and the member checks see one section.
bool Shared(EC3SectionKind kind, double b, double h, double tw, double tf, double r,
            TEC3SectionProperties& p) {
  TEC3Section s;
  s.Kind = kind, s.B = b, s.H = h, s.Tw = tw, s.Tf = tf, s.R = r;
  return SectionPropertiesEC3(s, p);
}

}  // namespace

bool IShapeSectionProperties(double b, double h, double tw, double tf, double r,
                             TPlateSectionProperties& out) {
  if (!AllFinite({b, h, tw, tf, r}) || !(b > 0.0 && h > 0.0 && tw > 0.0 && tf > 0.0 && r >= 0.0) ||
      !(h > 2.0 * tf))
    return false;
  TEC3SectionProperties s;
  if (!Shared(EC3SectionKind::IOrH, b, h, tw, tf, r, s)) return false;
  TPlateSectionProperties p;
  const double hw = h - 2.0 * tf, r2 = r * r;
  p.A = 2.0 * b * tf + hw * tw + (4.0 - Pi) * r2;
  p.Iy = s.Iy, p.Iz = s.Iz;
  p.WelY = 2.0 * p.Iy / h;
  p.WelZWeb = p.WelZTips = s.WelZ;
  p.WplY = tw * h * h / 4.0 + (b - tw) * (h - tf) * tf + (4.0 - Pi) / 2.0 * r2 * hw +
           (3.0 * Pi - 10.0) / 3.0 * r2 * r;
  p.WplZ = s.WplZ;
  if (!Finite(p)) return false;
  out = p;
  return true;
}

bool RectHollowSectionProperties(double b, double h, double t, double r,
                                 TPlateSectionProperties& out) {
  if (!AllFinite({b, h, t, r}) || !(b > 0.0 && h > 0.0 && t > 0.0 && r >= 0.0) ||
      !(b > 2.0 * (t + r)) || !(h > 2.0 * (t + r)))
    return false;
  TEC3SectionProperties s, turned;
  if (!Shared(EC3SectionKind::RectangularHollow, b, h, t, 0.0, r, s) ||
      !Shared(EC3SectionKind::RectangularHollow, h, b, t, 0.0, r, turned))
    return false;
  TPlateSectionProperties p;
  const double ro = r + t, hw = h - 2.0 * t - 2.0 * r, bw = b - 2.0 * t - 2.0 * r;
  p.A = Pi * (ro * ro - r * r) + 2.0 * t * hw + 2.0 * t * bw;
  p.Iy = s.Iy, p.Iz = s.Iz;
  p.WelY = p.Iy / (h / 2.0);
  p.WelZWeb = p.WelZTips = s.WelZ;
  p.WplY = turned.WplZ;
  p.WplZ = s.WplZ;
  if (!Finite(p)) return false;
  out = p;
  return true;
}

bool UShapeSectionProperties(double b, double h, double tw, double tf, double r,
                             TPlateSectionProperties& out) {
  if (!AllFinite({b, h, tw, tf, r}) || !(b > 0.0 && h > 0.0 && tw > 0.0 && tf > 0.0 && r >= 0.0) ||
      !(h > 2.0 * tf))
    return false;
  TEC3SectionProperties s;
  if (!Shared(EC3SectionKind::UShape, b, h, tw, tf, r, s)) return false;
  const double ez = s.Ez;
  if (!(ez > 0.0 && ez < b)) return false;
  TPlateSectionProperties p;
  const double hw = h - 2.0 * tf;
  p.A = 2.0 * (1.0 - Pi / 4.0) * r * r + b * h - (b - tw) * hw;
  p.Iy = s.Iy, p.Iz = s.Iz, p.Ez = ez;
  p.WelY = p.Iy / (h / 2.0);
  p.WelZWeb = p.Iz / ez;
  p.WelZTips = p.Iz / (b - ez);
  p.WplY = tw * h * h / 4.0 + (b - tw) * (h - tf) * tf;
  // About the axis that halves the area: the centroidal axis would overstate it.
  p.WplZ = s.WplZ;
  if (!Finite(p)) return false;
  out = p;
  return true;
}

bool AxisProperties(AxisSectionKind kind, const std::array<double, 5>& d, bool strong,
                    bool designListEntry, TAxisProperties& out) {
  TAxisProperties a;
  if (kind == AxisSectionKind::RectangularSolid) {
    const double b = d[0], h = d[1];
    if (!AllFinite({b, h}) || !(b > 0.0 && h > 0.0)) return false;
    a.Area = b * h;
    a.Inertia = strong ? b * h * h * h / 12.0 : h * b * b * b / 12.0;
    a.ModulusAbove = a.ModulusUnder = strong ? b * h * h / 6.0 : h * b * b / 6.0;
    a.WpWe = 1.5;
    out = a;
    return true;
  }
  TPlateSectionProperties p;
  const bool formed = kind == AxisSectionKind::IOrH
                          ? IShapeSectionProperties(d[0], d[1], d[2], d[3], d[4], p)
                      : kind == AxisSectionKind::RectangularHollow
                          ? RectHollowSectionProperties(d[0], d[1], d[2], d[3], p)
                          : UShapeSectionProperties(d[0], d[1], d[2], d[3], d[4], p);
  if (!formed) return false;
  a.Area = p.A;
  if (strong) {
    a.Inertia = p.Iy;
    a.ModulusAbove = a.ModulusUnder = p.WelY;
    a.WpWe = p.WplY / p.WelY;
  } else {
    a.Inertia = p.Iz;
    // The smaller elastic modulus (at the flange tips of a channel): the
    // check then reaches Wpl fy at the fibre that governs.
    a.WpWe = p.WplZ / p.WelZTips;
    a.ModulusAbove = designListEntry ? p.WelZTips : p.WelZWeb;
    a.ModulusUnder = designListEntry ? p.WelZWeb : p.WelZTips;
  }
  out = a;
  return true;
}

void ConvertSectionUnits(const TUnitSystem& units, double& area, double& inertia,
                         double& modulus) {
  double l = 1.0;  // the job's length unit in mm or inches
  if (units.ISO_units) {
    if (units.UnitNo == 1 || units.UnitNo == 3) l = 1000.0;
  } else if (units.UnitNo == 2 || units.UnitNo == 5) {
    l = 12.0;
  } else if (units.UnitNo == 3 || units.UnitNo == 6) {
    l = 36.0;
  }
  area /= l * l;
  inertia /= l * l * l * l;
  modulus /= l * l * l;
}

void ConvertModulusUnit(const TUnitSystem& units, double& modulus) {
  double area = 0.0, inertia = 0.0;
  ConvertSectionUnits(units, area, inertia, modulus);
}

std::string RectangleDescription(double b, double h) {
  return Text(3814) + "(" + FormatFixed(b, 5, 1) + "*" + FormatFixed(h, 5, 1) + ")";
}

}  // namespace quorv
