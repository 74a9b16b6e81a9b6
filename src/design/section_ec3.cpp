#include "design/section_ec3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/check_units.h"
#include "model/math_constants.h"

namespace quorv {

namespace {

template <typename T>
T EntryOr(const std::vector<T>& v, std::int32_t beam, T missing = T{}) {
  return beam >= 1 && static_cast<std::size_t>(beam - 1) < v.size()
             ? v[static_cast<std::size_t>(beam - 1)]
             : missing;
}

// Dimensions that form a section of the kind.
bool Formed(const TEC3Section& s) {
  const double b = s.B, h = s.H, tw = s.Tw, tf = s.Tf, r = s.R;
  switch (s.Kind) {
    case EC3SectionKind::IOrH:
    case EC3SectionKind::UShape:
      return b > 0.0 && h > 0.0 && tw > 0.0 && tf > 0.0 && r >= 0.0 && h - 2.0 * tf > 0.0 &&
             tw <= b;
    case EC3SectionKind::RectangularHollow:
      return b > 0.0 && h > 0.0 && tw > 0.0 && r >= 0.0 && b - 2.0 * (tw + r) >= 0.0 &&
             h - 2.0 * (tw + r) >= 0.0 && b - 2.0 * tw > 0.0 && h - 2.0 * tw > 0.0;
    case EC3SectionKind::RectangularSolid:
      return b > 0.0 && h > 0.0;
    case EC3SectionKind::CircularHollow:
      return tw > 0.0;
    case EC3SectionKind::None:
      break;
  }
  return false;
}

// One part of a composed section: area (negative for a hole), centroid (y
// across the width, z up the height) and second moments about its own
// centroidal axes parallel to y and z.
struct Piece {
  double A, y, z, Iy0, Iz0;
};

struct Composed {
  double A = 0.0, y = 0.0, z = 0.0, Iy = 0.0, Iz = 0.0;
};

Composed Compose(const std::vector<Piece>& pieces) {
  Composed c;
  double sy = 0.0, sz = 0.0;
  for (const Piece& p : pieces) c.A += p.A, sy += p.A * p.y, sz += p.A * p.z;
  c.y = sy / c.A, c.z = sz / c.A;
  for (const Piece& p : pieces) {
    c.Iy += p.Iy0 + p.A * (p.z - c.z) * (p.z - c.z);
    c.Iz += p.Iz0 + p.A * (p.y - c.y) * (p.y - c.y);
  }
  return c;
}

Piece Rectangle(double width, double height, double y, double z, double sign = 1.0) {
  return {sign * width * height, y, z, sign * width * height * height * height / 12.0,
          sign * height * width * width * width / 12.0};
}

// A quarter disc of radius R whose corner (the disc's centre) is at (cy,
// cz), bulging towards (dy, dz) = (+-1, +-1).
Piece QuarterDisc(double R, double cy, double cz, double dy, double dz, double sign) {
  const double d = 4.0 * R / (3.0 * Pi);
  const double own = (Pi / 16.0 - 4.0 / (9.0 * Pi)) * R * R * R * R;
  return {sign * Pi * R * R / 4.0, cy + dy * d, cz + dz * d, sign * own, sign * own};
}

// The fillet between two faces meeting at a right angle at (cy, cz), filling
// towards (dy, dz): the square r x r less the quarter disc of radius r.
constexpr double FilletArea = 1.0 - Pi / 4.0;
constexpr double FilletCentroid = (10.0 - 3.0 * Pi) / (12.0 - 3.0 * Pi);
Piece Fillet(double r, double cy, double cz, double dy, double dz) {
  const double A = FilletArea * r * r, g = FilletCentroid * r;
  const double own = (1.0 - 5.0 * Pi / 16.0) * r * r * r * r - A * g * g;
  return {A, cy + dy * g, cz + dz * g, own, own};
}

// Slices of a section across y, each of constant depth: what the plastic
// modulus about an axis parallel to z needs.
struct Slice {
  double y0, y1, depth;
};

// The plastic modulus about the axis parallel to z that halves the area.
double PlasticModulusEqualArea(const std::vector<Slice>& slices) {
  double total = 0.0;
  for (const Slice& s : slices) total += (s.y1 - s.y0) * s.depth;
  const auto areaBelow = [&](double y) {
    double a = 0.0;
    for (const Slice& s : slices) a += std::clamp(y - s.y0, 0.0, s.y1 - s.y0) * s.depth;
    return a;
  };
  double lo = slices.front().y0, hi = lo;
  for (const Slice& s : slices) lo = std::min(lo, s.y0), hi = std::max(hi, s.y1);
  for (int i = 0; i < 200 && hi - lo > 0.0; ++i) {
    const double mid = 0.5 * (lo + hi);
    (areaBelow(mid) < 0.5 * total ? lo : hi) = mid;
  }
  const double axis = 0.5 * (lo + hi);
  double w = 0.0;
  for (const Slice& s : slices) {
    // |y - axis| integrated over the slice.
    const auto moment = [&](double a, double b) { return 0.5 * (b - a) * (a + b) - axis * (b - a); };
    if (s.y1 <= axis)
      w -= moment(s.y0, s.y1) * s.depth;
    else if (s.y0 >= axis)
      w += moment(s.y0, s.y1) * s.depth;
    else
      w += (moment(axis, s.y1) - moment(s.y0, axis)) * s.depth;
  }
  return w;
}

void IOrHProperties(const TEC3Section& s, TEC3SectionProperties& p) {
  const double b = s.B, h = s.H, tw = s.Tw, tf = s.Tf, r = s.R, c = h - 2.0 * tf;
  const double r2 = r * r, r4 = r2 * r2;
  p.Iy = (b * h * h * h - (b - tw) * c * c * c) / 12.0 + 0.03 * r4 +
         0.2146 * r2 * (c - 0.4468 * r) * (c - 0.4468 * r);
  p.Iz = (2.0 * tf * b * b * b + c * tw * tw * tw) / 12.0 + 0.03 * r4 +
         0.2146 * r2 * (tw + 0.4468 * r) * (tw + 0.4468 * r);
  const double D = ((r + tw / 2) * (r + tw / 2) + (tf + r) * (tf + r) - r2) / (tf + 2.0 * r);
  p.It = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + c * tw * tw * tw / 3.0 +
         2.0 * (tw / tf) * (0.1 * r / tf + 0.145) * D * D * D * D;
  p.Iw = tf * b * b * b * (h - tf) * (h - tf) / 24.0;
  p.WelZ = 2.0 * p.Iz / b;
  p.WplZ = tf * b * b / 2.0 + c * tw * tw / 4.0 + 0.191741 * r * r2 + 0.429204 * r2 * tw;
}

void RectangularHollowProperties(const TEC3Section& s, TEC3SectionProperties& p) {
  const double b = s.B, h = s.H, t = s.Tw, r = s.R;
  const double w = b - 2.0 * (t + r), hw = h - 2.0 * (t + r);
  const double cy = b / 2 - t - r, cz = h / 2 - t - r;
  std::vector<Piece> pieces;
  for (const double side : {-1.0, 1.0}) {
    pieces.push_back(Rectangle(w, t, 0.0, side * (h - t) / 2));
    pieces.push_back(Rectangle(t, hw, side * (b - t) / 2, 0.0));
  }
  double cornerMoment = 0.0;  // first moment of one corner about z
  for (const double dy : {-1.0, 1.0})
    for (const double dz : {-1.0, 1.0})
      for (const auto& [R, sign] : {std::pair{t + r, 1.0}, std::pair{r, -1.0}}) {
        if (R <= 0.0) continue;
        const Piece q = QuarterDisc(R, dy * cy, dz * cz, dy, dz, sign);
        pieces.push_back(q);
        if (dy > 0.0 && dz > 0.0) cornerMoment += q.A * q.y;
      }
  const Composed c = Compose(pieces);
  p.Iy = c.Iy, p.Iz = c.Iz;
  // Torsion with the mean corner radius 1.5 t (EN 10219-2).
  const double rm = 1.5 * t;
  const double perimeter = 2.0 * (b - t + h - t) - 2.0 * rm * (4.0 - Pi);
  const double Ah = (b - t) * (h - t) - rm * rm * (4.0 - Pi);
  p.It = perimeter * t * t * t / 3.0 + 2.0 * Ah * (2.0 * t * Ah / perimeter);
  p.Iw = 0.0;
  p.WelZ = p.Iz / (b / 2);
  p.WplZ = 2.0 * t * w * w / 4.0 + 2.0 * t * hw * (b - t) / 2 + 4.0 * cornerMoment;
}

void ChannelProperties(const TEC3Section& s, TEC3SectionProperties& p) {
  const double b = s.B, h = s.H, tw = s.Tw, tf = s.Tf, r = s.R;
  // The web back at y = 0, the flanges reaching to y = b.
  std::vector<Piece> pieces{Rectangle(tw, h, tw / 2, 0.0)};
  for (const double side : {-1.0, 1.0}) {
    pieces.push_back(Rectangle(b - tw, tf, tw + (b - tw) / 2, side * (h - tf) / 2));
    if (r > 0.0) pieces.push_back(Fillet(r, tw, side * (h / 2 - tf), 1.0, -side));
  }
  const Composed c = Compose(pieces);
  const double e = c.y;  // from the web back
  p.Iy = c.Iy, p.Iz = c.Iz, p.Ez = e;
  p.WelZ = std::min(p.Iz / e, p.Iz / (b - e));
  p.It = (2.0 * tf * tf * tf * (b - tw / 2) + tw * tw * tw * (h - tf)) / 3.0;
  const double bm = b - tw / 2, hm = h - tf;
  const double E = 1.0 / (2.0 + hm * tw / (3.0 * bm * tf));
  p.Iw = tf * bm * bm * bm * hm * hm *
         (E * E / 2.0 * (1.0 + hm * tw / (6.0 * bm * tf)) + (1.0 - 3.0 * E) / 6.0);

  // The plastic modulus about the axis that halves the area (a channel is
  // not symmetric about its weak axis): web, flanges and the two fillets in
  // thin slices.
  std::vector<Slice> slices{{0.0, tw, h}, {tw, b, 2.0 * tf}};
  constexpr int FilletSlices = 400;
  for (int i = 0; i < FilletSlices && r > 0.0; ++i) {
    const double u0 = r * i / FilletSlices, u1 = r * (i + 1) / FilletSlices;
    const double um = 0.5 * (u0 + u1), q = r - um;
    slices.push_back({tw + u0, tw + u1, 2.0 * (r - std::sqrt(r * r - q * q))});
  }
  p.WplZ = PlasticModulusEqualArea(slices);
}

void RectangularSolidProperties(const TEC3Section& s, TEC3SectionProperties& p) {
  const double b = s.B, h = s.H, a = h / 2, c = b / 2;
  p.Iy = b * h * h * h / 12.0;
  p.Iz = h * b * b * b / 12.0;
  // The inscribed ellipse: below the rectangle's own constant.
  p.It = Pi * a * a * a * c * c * c / (a * a + c * c);
  p.Iw = 0.0;
  p.WelZ = b * b * h / 6.0;
  p.WplZ = 1.5 * p.WelZ;
}

// The web of c / t `slenderness`, flat width c within the depth h, squash
// load `Nw`. An I or H section takes N and M below the tolerance as 0; U and
// hollow sections test them exactly.
int WebClass(double slenderness, double eps, double Nw, double c, double h,
             const TEC3ClassInput& in, bool exact) {
  const double tolerance = exact ? 0.0 : in.Tolerance;
  const bool bending = in.M != 0.0 && std::fabs(in.M) > tolerance;
  const bool axial = in.N != 0.0 && std::fabs(in.N) >= tolerance;
  if (bending && axial) {
    // The compressed part of a web symmetric about its middle.
    const double alpha = Nw != 0.0 ? std::clamp(0.5 * (1.0 - in.N / Nw), 0.0, 1.0) : 0.5;
    if (alpha <= 0.0) return 1;  // the whole web in tension
    const double l1 = alpha > 0.5 ? 396.0 * eps / (13.0 * alpha - 1.0) : 36.0 * eps / alpha;
    const double l2 = alpha > 0.5 ? 456.0 * eps / (13.0 * alpha - 1.0) : 41.5 * eps / alpha;
    if (slenderness <= l1) return 1;
    if (slenderness <= l2) return 2;
    // psi is the ratio of the elastic stresses at the two ends of c (the
    // section is symmetric about its strong axis, so N / A is the mean of the
    // two fibre stresses). Scaling only the compressed fibre to fy would
    // change that ratio and, at low stresses, class a nearly uniformly
    // compressed web as class 3.
    const double mean = 0.5 * (in.StressTop + in.StressBottom);
    const double f = h > 0.0 ? c / h : 1.0;
    const double e1 = mean + (in.StressTop - mean) * f, e2 = mean + (in.StressBottom - mean) * f;
    const double compressed = std::min(e1, e2), other = std::max(e1, e2);
    if (compressed >= 0.0) return 1;  // no part of the web in compression
    const double psi = other / compressed;
    const double l3 = psi > -1.0 ? 42.0 * eps / (0.67 + 0.33 * psi)
                                 : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
    return slenderness <= l3 ? 3 : 4;
  }
  if (axial) return in.N > 0.0 ? 1 : ClassByLimits(slenderness, 33.0 * eps, 38.0 * eps, 42.0 * eps);
  return ClassByLimits(slenderness, 72.0 * eps, 83.0 * eps, 124.0 * eps);
}

}  // namespace

TEC3Section EC3SectionOfBeam(const Job& job, std::int32_t beam) {
  const TStEig& p = job.BeamProps;
  const TEC3SectionTypeFlags& type = p.EC3SectionTypeFlags;
  const TEC3StrongAxisFlags& strong = p.EC3StrongAxisFlags;
  const TEC3SectionDimensions& d = p.EC3SectionDimensions;
  TEC3Section s;
  if (EntryOr(type.IOrH, beam)) {
    s = {EC3SectionKind::IOrH,
         EntryOr(d.IWidth, beam),
         EntryOr(d.IHeight, beam),
         EntryOr(d.IWebThickness, beam),
         EntryOr(d.IFlangeThickness, beam),
         EntryOr(d.IRootRadius, beam),
         EntryOr(strong.IOrH, beam, true)};
  } else if (EntryOr(type.RectangularHollow, beam)) {
    s = {EC3SectionKind::RectangularHollow,
         EntryOr(d.RHSWidth, beam),
         EntryOr(d.RHSHeight, beam),
         EntryOr(d.RHSThickness, beam),
         0.0,
         EntryOr(d.RHSRadius, beam),
         EntryOr(strong.RectangularHollow, beam, true)};
  } else if (EntryOr(type.UShape, beam)) {
    s = {EC3SectionKind::UShape,
         EntryOr(d.U1, beam),
         EntryOr(d.U2, beam),
         EntryOr(d.U3, beam),
         EntryOr(d.U4, beam),
         EntryOr(d.U5, beam),
         EntryOr(strong.UShape, beam, true)};
  } else if (EntryOr(type.RectangularSolid, beam)) {
    s = {EC3SectionKind::RectangularSolid,
         EntryOr(d.RectWidth, beam),
         EntryOr(d.RectHeight, beam),
         0.0,
         0.0,
         0.0,
         EntryOr(strong.RectangularSolid, beam, true)};
  } else if (EntryOr(type.CircularHollow, beam)) {
    s.Kind = EC3SectionKind::CircularHollow;
    s.Tw = EntryOr(d.CHSThickness, beam);
  }
  return s;
}

bool SectionPropertiesEC3(const TEC3Section& s, TEC3SectionProperties& out) {
  if (s.Kind == EC3SectionKind::CircularHollow || !Formed(s)) return false;
  TEC3SectionProperties p;
  switch (s.Kind) {
    case EC3SectionKind::IOrH:
      IOrHProperties(s, p);
      break;
    case EC3SectionKind::RectangularHollow:
      RectangularHollowProperties(s, p);
      break;
    case EC3SectionKind::UShape:
      ChannelProperties(s, p);
      break;
    default:
      RectangularSolidProperties(s, p);
      break;
  }
  out = p;
  return true;
}

int SectionClassEC3(const TEC3Section& s, const TEC3ClassInput& in) {
  if (!Formed(s) || !(in.Fy > 0.0)) return 0;
  const double fyNmm2 = in.Imperial ? in.Fy * PoundPerSquareInchInNmm2 : in.Fy;
  const double eps = std::sqrt(235.0 / fyNmm2);
  const double b = s.B, h = s.H, tw = s.Tw, tf = s.Tf, r = s.R, fy = in.Fy;
  switch (s.Kind) {
    case EC3SectionKind::IOrH:
    case EC3SectionKind::UShape: {
      const bool channel = s.Kind == EC3SectionKind::UShape;
      const double c = h - 2.0 * tf - 2.0 * r;
      // About the weak axis the web carries no bending, but a compression
      // force loads it uniformly: it can be slender then.
      const double tolerance = channel ? 0.0 : in.Tolerance;
      const bool compressed = in.N < 0.0 && std::fabs(in.N) >= tolerance;
      const int web = s.StrongAxis ? WebClass(c / tw, eps, c * tw * fy, c, h, in, channel)
                      : compressed ? ClassByLimits(c / tw, 33.0 * eps, 38.0 * eps, 42.0 * eps)
                                   : 1;
      const double outstand = channel ? b - tw - r : (b - tw - 2.0 * r) / 2;
      return std::max(web, ClassByLimits(outstand / tf, 9.0 * eps, 10.0 * eps, 14.0 * eps));
    }
    case EC3SectionKind::RectangularHollow: {
      const double t = tw, c = h - 2.0 * t - 2.0 * r, cf = b - 2.0 * t - 2.0 * r;
      const int webs = WebClass(c / t, eps, 2.0 * c * t * fy, c, h, in, true);
      return std::max(webs, ClassByLimits(cf / t, 33.0 * eps, 38.0 * eps, 42.0 * eps));
    }
    case EC3SectionKind::CircularHollow: {
      if (!(in.Area > 0.0)) return 0;
      const double t = tw, d = t + in.Area / (Pi * t), e2 = eps * eps;
      return ClassByLimits(d / t, 50.0 * e2, 70.0 * e2, 90.0 * e2);
    }
    case EC3SectionKind::RectangularSolid:
      return 1;
    case EC3SectionKind::None:
      break;
  }
  return 0;
}

}  // namespace quorv
