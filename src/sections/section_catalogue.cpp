#include "sections/section_catalogue.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "model/number_format.h"

namespace quorv {

namespace {

constexpr double kPi = std::numbers::pi;

// mm powers to the table's units.
constexpr double kCm2 = 1e-2, kCm3 = 1e-3, kCm4 = 1e-4, kDm6 = 1e-12;

// Second moment about an axis at `d` of a part with area a and own moment i.
double Steiner(double i, double a, double d) { return i + a * d * d; }

// A rounded rectangle B x H with corner radius R: area, second moment about
// the axis parallel to B through the centre, and the first moment of the
// half above that axis.
struct RoundedRect {
  double area, inertia, halfMoment;
};

RoundedRect RoundedRectangle(double bw, double h, double r) {
  // Each corner loses the square R x R less a quarter disc of radius R.
  const double yc = h / 2.0 - r;  // the corner circle's centre
  const double square = r * r, quarter = kPi * r * r / 4.0;
  const double quarterArm = yc + 4.0 * r / (3.0 * kPi);
  const double spandrelArea = square - quarter;
  const double spandrelI = Steiner(r * r * r * r / 12.0, square, yc + r / 2.0) -
                           Steiner((kPi / 16.0 - 4.0 / (9.0 * kPi)) * r * r * r * r, quarter,
                                   quarterArm);
  const double spandrelS = square * (yc + r / 2.0) - quarter * quarterArm;
  return {bw * h - 4.0 * spandrelArea, bw * h * h * h / 12.0 - 4.0 * spandrelI,
          bw * h * h / 8.0 - 2.0 * spandrelS};
}

// A closed polygon, counter-clockwise; curved edges are given as many short
// chords (kArcChords per fillet, fine enough for six significant digits).
struct Point {
  double x, y;
};
using Outline = std::vector<Point>;
constexpr int kArcChords = 512;

void AppendArc(Outline& out, double cx, double cy, double r, double from, double to) {
  for (int i = 0; i <= kArcChords; ++i) {
    const double a = from + (to - from) * i / kArcChords;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

// Area, first moments and second moments about the origin of an outline, by
// the edge integrals of Green's theorem. Edges traced there and back (as
// clipping leaves along its cut) cancel out.
struct OutlineIntegrals {
  double area = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;  // sx = integral of x dA
};

OutlineIntegrals Integrate(const Outline& p) {
  OutlineIntegrals m;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    const double c = a.x * b.y - b.x * a.y;
    m.area += c / 2.0;
    m.sx += (a.x + b.x) * c / 6.0;
    m.sy += (a.y + b.y) * c / 6.0;
    m.ixx += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12.0;
    m.iyy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
  }
  return m;
}

// The part of an outline on one side of the line x = at (alongX) or y = at,
// the side where (coordinate - at) * side >= 0.
Outline Clipped(const Outline& p, bool alongX, double at, double side) {
  const auto distance = [&](const Point& q) { return ((alongX ? q.x : q.y) - at) * side; };
  Outline out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    const double da = distance(a), db = distance(b);
    if (da >= 0.0) out.push_back(a);
    if ((da >= 0.0) != (db >= 0.0)) {
      const double t = da / (da - db);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

// The channel's outline with the web back on x = 0 and the strong axis on
// y = 0: the lower half from the web back along the flange to the web's
// inner face, then its mirror image back.
Outline ChannelOutline(double h, double b, double tw, double tf, double r1, double r2,
                       double slope, double tfAt) {
  // The lower flange's inner face: y = c0 - slope * x.
  const double c0 = -h / 2.0 + tf + slope * tfAt;
  const double k = std::sqrt(1.0 + slope * slope);
  const double normal = std::atan2(1.0, slope);  // into the void between the flanges
  Outline half{{0.0, -h / 2.0}, {b, -h / 2.0}};
  if (r2 > 0.0) {
    const double cx = b - r2, cy = c0 - slope * cx - r2 * k;
    AppendArc(half, cx, cy, r2, 0.0, normal);
  } else {
    half.push_back({b, c0 - slope * b});
  }
  const double cx = tw + r1, cy = c0 - slope * cx + r1 * k;
  AppendArc(half, cx, cy, r1, normal + kPi, kPi);
  Outline full = half;
  for (auto it = half.rbegin(); it != half.rend(); ++it) full.push_back({it->x, -it->y});
  return full;
}

std::string Number(double x) {
  if (std::abs(x) < 1e-12) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

SectionLineValues IShapeValues(double h, double b, double tw, double tf, double r) {
  const double c = h - 2.0 * tf;
  const double area = 2.0 * b * tf + c * tw + (4.0 - kPi) * r * r;
  const double iy = (b * h * h * h - (b - tw) * c * c * c) / 12.0 + 0.03 * std::pow(r, 4) +
                    0.2146 * r * r * std::pow(c - 0.4468 * r, 2);
  const double iz = (2.0 * tf * b * b * b + c * tw * tw * tw) / 12.0 + 0.03 * std::pow(r, 4) +
                    0.2146 * r * r * std::pow(tw + 0.4468 * r, 2);
  const double d = (std::pow(r + tw / 2.0, 2) + std::pow(tf + r, 2) - r * r) / (tf + 2.0 * r);
  const double it = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + c * tw * tw * tw / 3.0 +
                    2.0 * (tw / tf) * (0.1 * r / tf + 0.145) * std::pow(d, 4);
  const double iw = tf * b * b * b * (h - tf) * (h - tf) / 24.0;
  const double wply = tw * h * h / 4.0 + (b - tw) * (h - tf) * tf +
                      (4.0 - kPi) / 2.0 * r * r * c + (3.0 * kPi - 10.0) / 3.0 * r * r * r;
  const double wplz = b * b * tf / 2.0 + c * tw * tw / 4.0 + (10.0 / 3.0 - kPi) * r * r * r +
                      (2.0 - kPi / 2.0) * tw * r * r;
  return {area * kCm2, iy * kCm4, iz * kCm4, it * kCm4, 2.0 * iy / h * kCm3, 2.0 * iz / b * kCm3,
          iw * kDm6, wply * kCm3, wplz * kCm3, b, h, tw, tf, r};
}

SectionLineValues ChannelValues(double h, double b, double tw, double tf, double r1, double r2,
                                double slopePercent, double tfAt) {
  const Outline outline = ChannelOutline(h, b, tw, tf, r1, r2, slopePercent / 100.0, tfAt);
  const OutlineIntegrals m = Integrate(outline);
  const double area = m.area, ys = m.sx / area;
  const double iy = m.iyy, iz = m.ixx - area * ys * ys;
  // Plastic moduli: the strong axis halves the area by symmetry; the weak
  // axis is found by bisection as the line x = xp that halves the area.
  const double wply = 2.0 * Integrate(Clipped(outline, false, 0.0, 1.0)).sy;
  double lo = 0.0, hi = b;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2.0;
    (Integrate(Clipped(outline, true, mid, -1.0)).area < area / 2.0 ? lo : hi) = mid;
  }
  const double xp = (lo + hi) / 2.0;
  const OutlineIntegrals left = Integrate(Clipped(outline, true, xp, -1.0));
  const OutlineIntegrals right = Integrate(Clipped(outline, true, xp, 1.0));
  const double wplz = (xp * left.area - left.sx) + (right.sx - xp * right.area);
  // Torsion, warping and shear centre of the thin-walled channel on the
  // walls' mid-lines (flange width bm, web height hm).
  const double bm = b - tw / 2.0, hm = h - tf;
  const double it = (2.0 * bm * tf * tf * tf + hm * tw * tw * tw) / 3.0;
  const double iw = tf * bm * bm * bm * hm * hm / 12.0 * (3.0 * bm * tf + 2.0 * hm * tw) /
                    (6.0 * bm * tf + hm * tw);
  const double shearCentre = 3.0 * bm * bm * tf / (6.0 * bm * tf + hm * tw);  // from the web mid-line
  const double ym = shearCentre + (ys - tw / 2.0);
  return {area * kCm2, iy * kCm4, iz * kCm4, it * kCm4, 2.0 * iy / h * kCm3,
          iz / (b - ys) * kCm3, iw * kDm6, wply * kCm3, wplz * kCm3, b, h, tw, tf, r1, ys, ym};
}

namespace {

double Perimeter(const Outline& p) {
  double length = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    length += std::hypot(b.x - a.x, b.y - a.y);
  }
  return length;
}

// The record of an outline: `wyAt` and `wzAt` give the fibre distances from
// the centroid (cx, cy).
template <typename Fibres>
CalculatorSectionValues RecordOf(const Outline& outline, Fibres fibres) {
  const OutlineIntegrals m = Integrate(outline);
  const double cx = m.sx / m.area, cy = m.sy / m.area;
  const double iy = m.iyy - m.area * cy * cy, iz = m.ixx - m.area * cx * cx;
  const auto [ey, ez] = fibres(cx, cy);
  CalculatorSectionValues v;
  v.area = m.area * kCm2;
  v.mass = 0.785 * v.area;
  v.iy = iy * kCm4;
  v.iz = iz * kCm4;
  v.wy = iy / ey * kCm3;
  v.wz = iz / ez * kCm3;
  v.surface = Perimeter(outline) * 10.0;  // mm of outline: cm2 per metre
  return v;
}

// Appends the concave fillet of radius r in the corner where the faces
// meet: centre (cx, cy), from angle `from` to `to`.
void Fillet(Outline& out, double cx, double cy, double r, double from, double to) {
  if (r > 0.0)
    AppendArc(out, cx, cy, r, from, to);
  else
    out.push_back({cx + r * std::cos(from), cy + r * std::sin(from)});
}

}  // namespace

CalculatorSectionValues ChannelRecord(double h, double b, double tw, double tf, double r1,
                                      double r2, double slopePercent, double tfAt) {
  const Outline outline = ChannelOutline(h, b, tw, tf, r1, r2, slopePercent / 100.0, tfAt);
  return RecordOf(outline, [&](double cx, double) { return std::pair{h / 2.0, b - cx}; });
}

CalculatorSectionValues TaperedIRecord(double h, double b, double tw, double tf, double r1,
                                       double r2, double slopePercent) {
  // The right half is a channel with its web back on the centre line.
  const Outline right = ChannelOutline(h, b / 2.0, tw / 2.0, tf, r1, r2, slopePercent / 100.0, b / 4.0);
  Outline full = right;
  for (auto it = right.rbegin(); it != right.rend(); ++it) full.push_back({-it->x, it->y});
  return RecordOf(full, [&](double, double) { return std::pair{h / 2.0, b / 2.0}; });
}

CalculatorSectionValues IShapeRecord(double h, double b, double tw, double tf, double r) {
  // The values of the shipped tables; the outline gives only the surface.
  const SectionLineValues t = IShapeValues(h, b, tw, tf, r);
  const Outline right = ChannelOutline(h, b / 2.0, tw / 2.0, tf, r, 0.0, 0.0, 0.0);
  Outline full = right;
  for (auto it = right.rbegin(); it != right.rend(); ++it) full.push_back({-it->x, it->y});
  CalculatorSectionValues v;
  v.area = t[0];
  v.mass = 0.785 * v.area;
  v.iy = t[1];
  v.iz = t[2];
  v.wy = t[4];
  v.wz = t[5];
  v.surface = Perimeter(full) * 10.0;
  return v;
}

CalculatorSectionValues TeeRecord(double b, double h, double t) {
  const double r1 = t, r2 = t / 2.0, r3 = t / 4.0;
  // The right half, stem end at y = 0, flange on top; x = 0 the stem's axis.
  Outline o{{0.0, 0.0}};
  Fillet(o, t / 2.0 - r3, r3, r3, -kPi / 2.0, 0.0);                // stem-end corner
  Fillet(o, t / 2.0 + r1, h - t - r1, r1, kPi, kPi / 2.0);         // root
  Fillet(o, b / 2.0 - r2, h - t + r2, r2, -kPi / 2.0, 0.0);        // flange toe
  o.push_back({b / 2.0, h});
  o.push_back({0.0, h});
  Outline full = o;
  for (auto it = o.rbegin(); it != o.rend(); ++it) full.push_back({-it->x, it->y});
  return RecordOf(full, [&](double, double cy) { return std::pair{cy, b / 2.0}; });
}

CalculatorSectionValues AngleRecord(double b, double a, double t, double r1, double r2) {
  // The heel at the origin, the horizontal leg along x, the vertical along y.
  Outline o{{0.0, 0.0}, {b, 0.0}};
  Fillet(o, b - r2, t - r2, r2, 0.0, kPi / 2.0);
  Fillet(o, t + r1, t + r1, r1, -kPi / 2.0, -kPi);
  Fillet(o, t - r2, a - r2, r2, 0.0, kPi / 2.0);
  o.push_back({0.0, a});
  return RecordOf(o, [&](double cx, double cy) { return std::pair{a - cy, b - cx}; });
}

CalculatorSectionValues ColdFormedAngleRecord(double a, double b, double t) {
  const double c = 2.0 * t;  // the bend's centre, inner radius t, outer 2t
  Outline o;
  AppendArc(o, c, c, 2.0 * t, kPi, 1.5 * kPi);
  o.push_back({b, 0.0});
  o.push_back({b, t});
  AppendArc(o, c, c, t, -kPi / 2.0, -kPi);
  o.push_back({t, a});
  o.push_back({0.0, a});
  return RecordOf(o, [&](double cx, double cy) { return std::pair{a - cy, b - cx}; });
}

CalculatorSectionValues ColdFormedChannelRecord(double h, double b, double t) {
  const double cy = -h / 2.0 + 2.0 * t, cx = 2.0 * t;
  Outline half;
  AppendArc(half, cx, cy, 2.0 * t, kPi, 1.5 * kPi);
  half.push_back({b, -h / 2.0});
  half.push_back({b, -h / 2.0 + t});
  AppendArc(half, cx, cy, t, -kPi / 2.0, -kPi);
  // The half ends on the web's inner face at y = 0; the mirror closes it.
  half.push_back({t, 0.0});
  Outline full = half;
  for (auto it = half.rbegin(); it != half.rend(); ++it) full.push_back({it->x, -it->y});
  // The lower half ran from the web back's arc; close along the web back.
  full.insert(full.begin(), {0.0, 0.0});
  return RecordOf(full, [&](double x, double) { return std::pair{h / 2.0, b - x}; });
}

std::array<double, 2> HollowCornerRadii(double t) {
  if (t <= 6.0) return {2.0 * t, t};
  if (t <= 10.0) return {2.5 * t, 1.5 * t};
  return {3.0 * t, 2.0 * t};
}

SectionLineValues RectangularHollowValues(double h, double b, double t) {
  const auto [ro, ri] = HollowCornerRadii(t);
  const RoundedRect outerY = RoundedRectangle(b, h, ro), innerY = RoundedRectangle(b - 2 * t, h - 2 * t, ri);
  const RoundedRect outerZ = RoundedRectangle(h, b, ro), innerZ = RoundedRectangle(h - 2 * t, b - 2 * t, ri);
  const double area = outerY.area - innerY.area;
  const double iy = outerY.inertia - innerY.inertia, iz = outerZ.inertia - innerZ.inertia;
  const double wply = 2.0 * (outerY.halfMoment - innerY.halfMoment);
  const double wplz = 2.0 * (outerZ.halfMoment - innerZ.halfMoment);
  // Torsion of the thin-walled closed section on the wall's mid-line.
  const double rc = (ro + ri) / 2.0;
  const double p = 2.0 * ((b - t) + (h - t)) - 2.0 * rc * (4.0 - kPi);
  const double ah = (b - t) * (h - t) - rc * rc * (4.0 - kPi);
  const double k = 2.0 * ah * t / p;
  const double it = t * t * t * p / 3.0 + 2.0 * k * ah;
  return {area * kCm2, iy * kCm4, iz * kCm4, it * kCm4, iy / (h / 2.0) * kCm3,
          iz / (b / 2.0) * kCm3, 0.0, wply * kCm3, wplz * kCm3, b, h, t, t, ri};
}

SectionLineValues CircularHollowValues(double d, double t) {
  const double di = d - 2.0 * t;
  const double area = kPi * (d - t) * t;
  const double i = kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64.0;
  const double wpl = (d * d * d - di * di * di) / 6.0;
  return {area * kCm2, i * kCm4, i * kCm4, 2.0 * i * kCm4, 2.0 * i / d * kCm3,
          2.0 * i / d * kCm3, 0.0, wpl * kCm3, wpl * kCm3, t};
}

SectionLineValues SolidRectangleValues(double b, double h) {
  const double small = std::min(b, h), large = std::max(b, h);
  const double iy = b * h * h * h / 12.0, iz = h * b * b * b / 12.0;
  const double it = (1.0 / 3.0 - 0.21 * (small / large) *
                                     (1.0 - std::pow(small, 4) / (12.0 * std::pow(large, 4)))) *
                    small * small * small * large;
  const double wy = b * h * h / 6.0, wz = h * b * b / 6.0;
  return {b * h * kCm2, iy * kCm4, iz * kCm4, it * kCm4, wy * kCm3, wz * kCm3, 0.0,
          1.5 * wy * kCm3, 1.5 * wz * kCm3, b, h, 0.0, 0.0, 0.0};
}

GeneratedTable SectionTableFromDimensions(std::string_view list) {
  GeneratedTable table;
  std::string title, keyword, shape;
  std::string body;
  std::istringstream in{std::string(list)};
  std::string raw;
  int lineNo = 0;
  const auto fail = [&lineNo](const std::string& what) {
    throw DimensionListError("line " + std::to_string(lineNo) + ": " + what);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto head = [&line](std::string_view key) {
      return line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
             line[key.size()] == ' ';
    };
    if (head("table")) { table.fileName = Trimmed(line.substr(5)); continue; }
    if (head("title")) { title = Trimmed(line.substr(5)); continue; }
    if (head("keyword")) { keyword = Trimmed(line.substr(7)); continue; }
    if (head("shape")) { shape = Trimmed(line.substr(5)); continue; }
    const auto semicolon = line.find(';');
    if (semicolon == std::string::npos) fail("\"name; dimensions\" expected");
    const std::string name = Trimmed(line.substr(0, semicolon));
    std::istringstream numbers(line.substr(semicolon + 1));
    std::vector<double> d;
    std::string token;
    while (numbers >> token) {
      double x = 0;
      if (!ParseReal(token, x) || !(x > 0.0)) fail("\"" + token + "\" is not a positive number");
      d.push_back(x);
    }
    const auto want = [&](std::size_t n) {
      if (d.size() != n) fail(std::to_string(n) + " dimensions expected");
    };
    SectionLineValues values;
    if (shape == "I") {
      want(5);
      values = IShapeValues(d[0], d[1], d[2], d[3], d[4]);
    } else if (shape == "RHS") {
      want(3);
      values = RectangularHollowValues(d[0], d[1], d[2]);
    } else if (shape == "CHS") {
      want(2);
      values = CircularHollowValues(d[0], d[1]);
    } else if (shape == "U") {
      if (d.size() == 5) {
        values = ChannelValues(d[0], d[1], d[2], d[3], d[4]);
      } else {
        want(8);
        values = ChannelValues(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
      }
    } else if (shape == "TIMBER") {
      want(2);
      values = SolidRectangleValues(d[0], d[1]);
    } else {
      fail("unknown shape \"" + shape + "\"");
    }
    body += name + "\r\n";
    for (std::size_t i = 0; i < values.size(); ++i) body += (i ? " " : "") + Number(values[i]);
    body += "\r\n";
    ++table.sectionCount;
  }
  if (table.fileName.empty() || keyword.empty()) {
    lineNo = 0;
    fail("the table name and the keyword are missing");
  }
  table.contents = title + "\r\n" + keyword + "\r\nSI_system\r\n" + body;
  return table;
}

}  // namespace quorv
