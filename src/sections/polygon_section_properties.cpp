/*
 * Computes area, centroid, inertias, principal axes and section moduli of a polygon with holes.
 * CalculateSection has PrepareSectionPolygons copy the store into the working copy and shift it
 * until no outline coordinate is negative; then each edge adds a signed strip between itself and
 * the Y axis to the sums. Hole sums are subtracted, and the result is moved to the centroid,
 * turned to the principal axes and carried back to the entered origin. A failure sets PolygonError
 * and leaves the results not yet reached as they were, so that flag must be read first.
 */
#include "sections/polygon_section_properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Turns points 1..count so that the first point with the largest Y comes
// first; the old closing point is dropped and the polygon closed again there.
template <typename Points>
void StartPolygonAtTop(Points& points, int count) {
  int top = 1;
  double best = -1e50;
  for (int i = 1; i <= count; ++i) {
    // Strictly larger, so of equal heights the first wins, not the closing copy of point 1.
    if (points[i].Y > best) {
      best = points[i].Y;
      top = i;
    }
  }
  if (top <= 1) return;
  Points turned = points;
  int k = 0;
  // With 5 points and the top at 3 the order becomes 3, 4, 1, 2 and then 3 again; point 5 is left
  // out as the copy of point 1.
  for (int i = top; i <= count - 1; ++i) turned[++k] = points[i];
  for (int i = 1; i <= top - 1; ++i) turned[++k] = points[i];
  turned[count] = turned[1];
  for (int i = 1; i <= count; ++i) points[i] = turned[i];
}

template <typename Points>
SectionStripSums IntegratePolygon(const Points& points, int count) {
  SectionStripSums sums;
  // The rectangle (0, 3), (2, 3), (2, 0), (0, 0) and back gets its area 6 from the edge at X = 2
  // alone; numbered the other way it gives -6.
  for (int i = 1; i <= count - 1; ++i) {
    const PolygonPoint& a = points[i];
    const PolygonPoint& b = points[i + 1];
    if (a.X == 0.0 && b.X == 0.0) continue;  // on the Y axis: no strip, and x1 + x2 stays off 0
    AddSegmentStrip(sums, a.X, a.Y, b.X, b.Y);
  }
  return sums;
}

void AddSums(SectionStripSums& to, const SectionStripSums& s, double sign) {
  to.Area += sign * s.Area;
  to.Qx += sign * s.Qx;
  to.Qy += sign * s.Qy;
  to.Jxx += sign * s.Jxx;
  to.Jyy += sign * s.Jyy;
  to.Jxy += sign * s.Jxy;
}

bool SumsFinite(const SectionStripSums& s) {
  return std::isfinite(s.Area) && std::isfinite(s.Qx) && std::isfinite(s.Qy) &&
         std::isfinite(s.Jxx) && std::isfinite(s.Jyy) && std::isfinite(s.Jxy);
}

// This only reports; each caller has to return by itself afterwards.
void StopUnrealistic(PolygonSection& section, UserInterface& ui) {
  section.PolygonError = true;
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, TextPolygonUnrealistic, Text(TextPolygonUnrealistic));
}

// A hole point left of the Y axis after the shift lies outside the outline
// and would make x1 + x2 cross 0 in the strip formulas.
bool HoleLeavesOutline(const PolygonSectionWork& w) {
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    if (w.PolygonWorkHoleCounts[h] < 3) continue;
    for (int i = 1; i <= w.PolygonWorkHoleCounts[h]; ++i)
      if (w.PolygonWorkHoles[h][i].X < 0.0) return true;
  }
  return false;
}

void ComputeSectionProperties(PolygonSection& section, const SectionStripSums& outline,
                              const SectionStripSums& holes, UserInterface& ui) {
  PolygonSectionResults& r = section.Results;
  const PolygonSectionWork& w = section.Work;
  const double a = outline.Area - holes.Area;
  r.PolygonArea = a;
  if (!(a > 0.0)) {
    section.PolygonError = true;
    ui.Show(MessageKind::Error, TextPolygonAreaNotPositive, Text(TextPolygonAreaNotPositive));
    return;
  }
  const double qx = outline.Qx - holes.Qx;
  const double qy = outline.Qy - holes.Qy;
  const double jxx = outline.Jxx - holes.Jxx;
  const double jyy = outline.Jyy - holes.Jyy;
  const double jxy = outline.Jxy - holes.Jxy;
  const double xbar = qx / a;
  const double ybar = qy / a;
  r.PolygonCentroidX = xbar;
  r.PolygonCentroidY = ybar;
  // Parallel axis theorem: a rectangle 2 wide and 3 high has jxx 8, area 6 and xbar 1, so iyc is
  // 2; ixc is 18 - 6 * 1.5 * 1.5 = 4.5.
  const double iyc = jxx - a * xbar * xbar;
  const double ixc = jyy - a * ybar * ybar;
  r.PolygonIyc = iyc;
  r.PolygonIxc = ixc;
  if (!(iyc >= 0.0) || !(ixc >= 0.0)) {
    StopUnrealistic(section, ui);
    return;
  }
  const double ixyc = jxy - a * xbar * ybar;
  r.PolygonIxyc = ixyc;

  const double m = (iyc + ixc) / 2.0;
  const double radius = std::sqrt((iyc - ixc) * (iyc - ixc) / 4.0 + ixyc * ixyc);
  // I1 belongs to the axis nearest X and is the larger value only when ixc exceeds iyc. The same
  // rectangle has m 3.25 and radius 1.25, so I1 is 4.5 and I2 is 2.
  if (iyc < ixc) {
    r.PolygonI1 = m + radius;
    r.PolygonI2 = m - radius;
  } else {
    r.PolygonI1 = m - radius;
    r.PolygonI2 = m + radius;
  }
  r.PolygonAxesCoincide = std::abs(ixyc) < std::abs(r.PolygonI1) / 1e6;

  // Coinciding axes first: for Iyc close to Ixc the arctangent of two small
  // numbers would give a noise angle.
  double alfa = 0.0;
  if (r.PolygonAxesCoincide) {
    alfa = 0.0;
  } else if (std::abs(iyc - ixc) >= 1e-20) {
    alfa = std::atan(2.0 * ixyc / (iyc - ixc)) / 2.0;
  } else {
    const auto about = [&](double t) {
      const double c = std::cos(t), s = std::sin(t);
      return ixc * c * c + iyc * s * s - 2.0 * ixyc * s * c;
    };
    const double quarter = std::numbers::pi / 4.0;
    // For equal inertias the axes lie at 45 degrees one way or the other, and the angle whose
    // inertia matches I1 is taken. With both 5 and ixyc 1, I1 is 4 and so is about(quarter),
    // giving 45 degrees.
    alfa = std::abs(about(quarter) - r.PolygonI1) <= std::abs(about(-quarter) - r.PolygonI1)
               ? quarter
               : -quarter;
  }
  r.PolygonAngle = alfa / std::numbers::pi * 180.0;

  const double c = std::cos(alfa), s = std::sin(alfa);
  r.PolygonTop = -1e35;
  r.PolygonRight = -1e35;
  r.PolygonBottom = 1e35;
  r.PolygonLeft = 1e35;
  // u runs along the first principal axis and v across it. The outline alone counts, since holes
  // inside it cannot reach further.
  for (int i = 1; i <= w.PolygonWorkCount; ++i) {
    const double dx = w.PolygonWorkPoints[i].X - xbar;
    const double dy = w.PolygonWorkPoints[i].Y - ybar;
    const double u = c * dx + s * dy;
    const double v = c * dy - s * dx;
    r.PolygonTop = std::max(r.PolygonTop, v);
    r.PolygonBottom = std::min(r.PolygonBottom, v);
    r.PolygonRight = std::max(r.PolygonRight, u);
    r.PolygonLeft = std::min(r.PolygonLeft, u);
  }
  r.PolygonW1Top = r.PolygonI1 / std::abs(r.PolygonTop);
  r.PolygonW1Bottom = r.PolygonI1 / std::abs(r.PolygonBottom);
  r.PolygonW2Left = r.PolygonI2 / std::abs(r.PolygonLeft);
  r.PolygonW2Right = r.PolygonI2 / std::abs(r.PolygonRight);

  // SectionValue undoes the shift: a rectangle entered from X = -1 to 1 has xbar 1 and x0 0, so
  // PolygonIyy0 equals iyc.
  const double x0 = xbar + r.SectionValue;
  const double y0 = ybar + r.SectionValueY;
  r.PolygonSy = a * x0;
  r.PolygonSx = a * y0;
  r.PolygonIyy0 = iyc + a * x0 * x0;
  r.PolygonIxx0 = ixc + a * y0 * y0;
  r.PolygonIxy0 = ixyc + a * x0 * y0;
}

}  // namespace

void PrepareSectionPolygons(PolygonSection& section) {
  const PolygonSectionStore& st = section.Store;
  PolygonSectionWork& w = section.Work;
  w.PolygonWorkPoints = st.PolygonPoints;
  w.PolygonWorkHoles = st.PolygonHoles;
  w.PolygonWorkHoleCounts = st.PolygonHoleCounts;
  w.PolygonWorkCount = st.PolygonPointCount;
  const int c = std::clamp(w.PolygonWorkCount, 0, PolygonMaxPoints);
  w.PolygonWorkCount = c;
  for (int h = 1; h <= PolygonMaxHoles; ++h)
    w.PolygonWorkHoleCounts[h] = std::clamp(w.PolygonWorkHoleCounts[h], 0, PolygonMaxHolePoints);

  StartPolygonAtTop(w.PolygonWorkPoints, c);
  for (int h = 1; h <= PolygonMaxHoles; ++h)
    if (w.PolygonWorkHoleCounts[h] >= 3)
      StartPolygonAtTop(w.PolygonWorkHoles[h], w.PolygonWorkHoleCounts[h]);

  // Starting at 0 means that only negative coordinates cause a shift: a smallest X of -2 moves all
  // X by 2, while a section starting at X = 5 stays there.
  double minX = 0.0, minY = 0.0;
  for (int i = 1; i <= c; ++i) {
    minX = std::min(minX, w.PolygonWorkPoints[i].X);
    minY = std::min(minY, w.PolygonWorkPoints[i].Y);
  }
  section.Results.SectionValue = minX;
  section.Results.SectionValueY = minY;
  if (minX == 0.0 && minY == 0.0) return;
  for (int i = 1; i <= c; ++i) {
    w.PolygonWorkPoints[i].X += std::abs(minX);
    w.PolygonWorkPoints[i].Y += std::abs(minY);
  }
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    if (w.PolygonWorkHoleCounts[h] < 3) continue;
    for (int i = 1; i <= w.PolygonWorkHoleCounts[h]; ++i) {
      w.PolygonWorkHoles[h][i].X += std::abs(minX);
      w.PolygonWorkHoles[h][i].Y += std::abs(minY);
    }
  }
}

void AddSegmentStrip(SectionStripSums& sums, double x1, double y1, double x2, double y2) {
  if (y1 == y2) return;
  const double h = y1 - y2;
  const double d = x2 - x1;
  // Signed by direction: an edge towards smaller Y adds, one towards larger Y subtracts. The
  // divisions below need x1 + x2 above 0, which the shift, the hole check and the skipped edges on
  // the Y axis provide.
  const double da = std::abs(x1 + x2) * h / 2.0;
  sums.Area += da;
  sums.Qx += da * (x1 * x1 + x1 * x2 + x2 * x2) / ((x1 + x2) * 3.0);
  sums.Qy += da * (y1 * (2.0 * x1 + x2) + y2 * (x1 + 2.0 * x2)) / ((x1 + x2) * 3.0);
  // The strip is a rectangle of width x1 plus a triangle of width d, which subtracts when d is
  // negative; each gives its own inertia and its area times the squared centroid distance. From
  // (2, 3) to (2, 0) this is 3 * (8 / 12 + 2) = 8.
  sums.Jxx += h * (x1 * x1 * x1 / 12.0 + d * d * d / 36.0 + x1 * (x1 / 2.0) * (x1 / 2.0) +
                   d * (2.0 * x1 + x2) * (2.0 * x1 + x2) / 18.0);
  sums.Jyy += h * (h * h * x1 / 12.0 + h * h * d / 36.0 + x1 * (y1 + y2) * (y1 + y2) / 4.0 +
                   d * (y1 + 2.0 * y2) * (y1 + 2.0 * y2) / 18.0);
  sums.Jxy += h * (x1 * x1 * (y1 + y2) / 4.0 + d * (2.0 * x1 + x2) * (y1 + 2.0 * y2) / 18.0) -
              h * h * d * d / 72.0;
}

void CalculateSection(PolygonSection& section, UserInterface& ui) {
  PrepareSectionPolygons(section);
  section.PolygonError = false;
  const PolygonSectionWork& w = section.Work;

  // Either numbering direction gives positive totals.
  const SectionStripSums summed = IntegratePolygon(w.PolygonWorkPoints, w.PolygonWorkCount);
  SectionStripSums outline;
  AddSums(outline, summed, summed.Area > 0.0 ? 1.0 : -1.0);

  if (HoleLeavesOutline(w)) {
    StopUnrealistic(section, ui);
    return;
  }
  SectionStripSums holes;
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    if (w.PolygonWorkHoleCounts[h] < 3) continue;
    const SectionStripSums s = IntegratePolygon(w.PolygonWorkHoles[h], w.PolygonWorkHoleCounts[h]);
    AddSums(holes, s, s.Area > 0.0 ? 1.0 : -1.0);
  }
  // Overflow or NaN in the sums stops here, before any property is computed from them.
  if (!SumsFinite(outline) || !SumsFinite(holes)) {
    StopUnrealistic(section, ui);
    return;
  }
  ComputeSectionProperties(section, outline, holes, ui);
}

}  // namespace quorv
