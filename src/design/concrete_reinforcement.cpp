/*
 * Works out the bending and shear reinforcement of a rectangular concrete section at one place
 * along two moment lines, in a 2D form for either code and a 3D form for the Eurocode. Both forms
 * convert the input to N and mm, stop on missing data, derive design strengths, bend each line
 * with a bilinear stress block, raise the areas to a minimum and then check shear. A section that
 * tension cracks over its whole depth takes a separate path, with the moment as a couple between
 * the two layers. The steps share one result code, and a later step may overwrite an earlier one
 * or test what it left, so their order matters. ReinforcementMessage turns the final code into
 * text.
 */
#include "design/concrete_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw2d/plot_canvas.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

constexpr double SteelModulus = 210000.0;  // N/mm2
constexpr double DegreesToRadians = std::numbers::pi / 180.0;

double Power(double base, double exponent) {
  // The status PowerChecked writes is dropped here, so callers of Power see only the returned
  // value.
  int code = 0;
  return PowerChecked(code, base, exponent);
}

using UnitFactors = ReinforcementUnitFactors;

using Materials = ConcreteDesignValues;

}  // namespace

// Factors from the job's units to mm (lengths) and N (forces). The metric
// unit numbers are 1 kN,m 2 kN,mm 3 N,m 4 N,mm; imperial 1..3 lb with in,
// ft, yd and 4..6 cwt (100 lb) with in, ft, yd.
ReinforcementUnitFactors ReinforcementUnitFactorsOf(const TUnitSystem& units) {
  ReinforcementUnitFactors f;
  const int no = units.UnitNo;
  if (units.ISO_units) {
    // An unknown unit number leaves the struct's default factors in place, and no error is raised.
    if (no < 1 || no > 4) return f;
    f.Length = (no == 1 || no == 3) ? 1000.0 : 1.0;
    f.Force = (no == 1 || no == 2) ? 1000.0 : 1.0;
    f.PerMetre = no == 1 || no == 3;
    return f;
  }
  if (no < 1 || no > 6) return f;
  constexpr double PoundForce = 4.4482216152605;  // N
  f.Force = no <= 3 ? PoundForce : 100.0 * PoundForce;
  // The length cycles in, ft, yd within each group of three: unit 5 gives remainder 1, so 304.8
  // mm, with a force of 100 lb or 444.82 N.
  const int length = (no - 1) % 3;
  f.Length = length == 0 ? 25.4 : length == 1 ? 304.8 : 914.4;
  return f;
}

ConcreteDesignValues ConcreteDesignValuesOf(const Job& job, bool eurocode, double fck,
                                            double fyk) {
  ConcreteDesignValues m;
  double epsC3 = 0.00175;
  if (eurocode) {
    const auto& c = job.Ec2ConcreteConstants;
    m.Fcd = c[0] * fck / c[1];
    double fctk;
    // With fck 30 the power is 9.65, so Fctm is 2.90 and fctk 2.03 N/mm2; a factor of 1.0 and a
    // divisor of 1.5 then make Ft 1.35.
    if (fck <= 50.0) {
      const double p = Power(fck, 2.0 / 3.0);
      fctk = 0.21 * p;
      m.Fctm = 0.30 * p;
    } else {
      const double l = std::log(1.0 + (fck + 8.0) / 10.0);
      fctk = 1.484 * l;
      m.Fctm = 2.12 * l;
    }
    m.Ft = c[2] * fctk / c[1];
    m.CRdc = c[4] / c[1];
    m.K1 = c[5];
    m.Fyd = fyk / c[3];
    // The strain limits change from C50 on, the tension formulas only above it.
    if (fck >= 50.0) {
      // At fck 50 this gives (2.6 + 35 * 0.4^4) / 1000 = 0.003496, and the line below gives
      // 0.00175.
      m.EpsCu3 = (2.6 + 35.0 * Power((90.0 - fck) / 100.0, 4.0)) / 1000.0;
      epsC3 = (1.75 + 0.55 * (fck - 50.0) / 40.0) / 1000.0;
    }
  } else {
    double fbrep;
    // The flag decides, not the stored constants, which are ignored while it is set. The bracket
    // multiplies out to 0.735 + 0.035 * fck, so the other branch with the default constants gives
    // the same strengths apart from rounding.
    if (job.NenConcreteDefaultsInForce) {
      m.Fcd = 0.72 * fck / 1.2;
      fbrep = 0.7 * (1.05 + 0.05 * fck);
      m.Ft = fbrep / 1.4;
      m.Fyd = fyk / 1.15;
    } else {
      const auto& c = job.NenConcreteConstants;
      m.Fcd = c[0] * fck / c[1];
      fbrep = c[3] + c[4] * fck;
      m.Ft = fbrep / c[5];
      m.Fyd = fyk / c[2];
    }
    m.Fbm = 1.4 * fbrep;
  }
  // Alpha is the mean stress of the block over its depth as a share of Fcd, and AlphaBeta is that
  // share times the relative distance of its resultant from the compressed edge. With strains
  // 0.00175 and 0.0035, r is 0.5, Alpha 0.75 and AlphaBeta 0.2917.
  const double r = epsC3 / m.EpsCu3;
  m.Alpha = 1.0 - r / 2.0;
  m.AlphaBeta = (1.0 - r + r * r / 3.0) / 2.0;
  return m;
}

namespace {

ConcreteDesignValues MaterialsOf(const Job& job, bool eurocode, double fck, double fyk) {
  return ConcreteDesignValuesOf(job, eurocode, fck, fyk);
}

// The compression-zone depth x in (0, d) of the bilinear block for the
// moment `ms` about the tension reinforcement. Returns 1 when no real root
// exists, 2 when no root lies in (0, d), 0 with `x` set otherwise.
int SolveDepth(const Materials& m, double b, double d, double ms, double& x) {
  x = 0.0;
  // Moment balance about the tension steel gives a * x^2 + bq * x + ms = 0. For b 300, d 500, Fcd
  // 20, Alpha 0.75 and AlphaBeta 0.2917, a moment of 100 kNm has the roots 46 mm and 1240 mm; only
  // the first lies inside the depth.
  const double a = m.AlphaBeta * m.Fcd * b;
  const double bq = -m.Alpha * m.Fcd * b * d;
  const double disc = bq * bq - 4.0 * a * ms;
  // The test on a also catches a zero width or strength, which would divide by zero below.
  if (disc < 0.0 || !(a != 0.0)) return 1;
  const double root = std::sqrt(disc);
  const double x1 = (-bq + root) / (2.0 * a);
  const double x2 = (-bq - root) / (2.0 * a);
  if (x1 > 0.0 && x1 < d) {
    x = x1;
  } else if (x2 > 0.0 && x2 < d) {
    x = x2;
  } else {
    return 2;
  }
  return 0;
}

// The section in N and mm as the bending of a line sees it.
struct BendingSection {
  double B, D, H, A, N;  // width, effective depth, height, cover used, normal force
};

// The bending of one moment line: the depth on the face the moment's sign
// chooses (face 1 above `signAbove`) and the area of that face. An area not
// above `noneBelow` is none: line 1 clears face 1, line 2 face 2, and the
// depth just written. Returns false, with the code, when no depth exists.
bool BendLine(const Materials& mat, const BendingSection& s, double mk, double signAbove,
              double noneBelow, bool line1, int& code, double& area1, double& area2,
              double& depth1, double& depth2, double& x, double& as) {
  // A positive normal force is tension. It lowers the moment the concrete must balance, by its
  // lever from mid-height to the tension steel, and comes back as N / Fyd in the steel area;
  // compression does the opposite.
  const bool face1 = mk > signAbove;
  // Moment about the tension reinforcement.
  const double ms = std::fabs(mk) - s.N * (s.H / 2.0 - s.A);
  const int solved = SolveDepth(mat, s.B, s.D, ms, x);
  if (solved != 0) {
    // The code tells both the cause and the line: 2 and 3 for no real root, 4 and 5 for a root
    // outside the depth.
    code = solved == 1 ? (line1 ? 2 : 3) : (line1 ? 4 : 5);
    return false;
  }
  double& depth = face1 ? depth1 : depth2;
  depth = x;
  as = (mat.Alpha * mat.Fcd * s.B * x + s.N) / mat.Fyd;
  if (!(as > noneBelow)) {
    (line1 ? area1 : area2) = 0.0;
    depth = 0.0;
  } else {
    (face1 ? area1 : area2) = as;
  }
  return true;
}

double MinReinforcementEN(const Materials& m, double fyk, double b, double d) {
  // The fixed ratio governs when Fctm / fyk is below 0.005. With Fctm 2.9 and fyk 500 the first
  // term wins: 0.00151 * 300 * 500 = 226 mm2.
  return std::max(0.26 * m.Fctm / fyk * b * d, 0.0013 * b * d);
}

// Angles of the shear reinforcement and the compression diagonal. Angles
// with which the shear formulas would divide by zero fall back to 90 and 45
// degrees.
struct ShearAngles {
  // These member defaults are the 90 and 45 degree fallback itself, so changing one changes what
  // ShearAnglesOf returns for refused angles.
  bool Vertical = true;  // shear reinforcement at 90 degrees
  double CotTheta = 1.0;
  double TanTheta = 1.0;
  double CotAlpha = 0.0;
  double SinAlpha = 1.0;
};

ShearAngles ShearAnglesOf(const Job& job) {
  const double alpha = job.ShearReinforcementAngle;
  const double theta = job.CompressionDiagonalAngle;
  // One angle out of range replaces both: 60 degrees with a diagonal of 0 is designed as 90 and
  // 45.
  if (!(alpha > 0.0 && alpha < 180.0) || !(theta > 0.0 && theta < 90.0)) return {};
  ShearAngles s;
  s.Vertical = alpha == 90.0;
  s.TanTheta = std::tan(theta * DegreesToRadians);
  s.CotTheta = 1.0 / s.TanTheta;
  if (!s.Vertical) {
    s.CotAlpha = 1.0 / std::tan(alpha * DegreesToRadians);
    s.SinAlpha = std::sin(alpha * DegreesToRadians);
    // Reinforcement at right angles to the diagonals carries nothing.
    if (!(s.CotTheta + s.CotAlpha > 1e-9)) return {};
  }
  return s;
}

// The shear quantities of EN 1992-1-1 that both routines share.
struct ShearBasis {
  double K = 1.0;
  double SigmaCp = 0.0;  // compression positive
  double VMin = 0.0;
  double Nu = 0.0;
};

ShearBasis ShearBasisOf(const Materials& m, double fck, double d, double n, double ac) {
  ShearBasis s;
  // Expects d in mm and above 0, which the callers test first. The cap of 2 is reached at d 200
  // and below; d 500 gives 1.63.
  s.K = std::min(1.0 + std::sqrt(200.0 / d), 2.0);
  s.SigmaCp = n < 0.0 ? std::fabs(n) / ac : -n / ac;
  // Only compression is capped, at 0.2 Fcd; tension is negative here and passes unchanged,
  // lowering the resistance built on it.
  s.SigmaCp = std::min(s.SigmaCp, std::fabs(0.2 * m.Fcd));
  s.VMin = 0.035 * Power(s.K, 1.5) * std::sqrt(fck);
  s.Nu = 0.6 * (1.0 - fck / 250.0);
  return s;
}

double LineValue(const TKrachtsverdeling* line, int place) {
  // The place is not range-checked here, so LinesCover must have accepted the lines first.
  return line ? (*line)[static_cast<std::size_t>(place)] : 0.0;
}

bool LinesCover(const ReinforcementLines& lines) {
  // No place can be at least 0 and also at most a negative count, so this test refuses negative
  // interval counts too and the cast below gets a valid number. Ten intervals need eleven values,
  // for places 0 to 10.
  if (lines.Place < 0 || lines.Place > lines.IntervalCount) return false;
  const auto needed = static_cast<std::size_t>(lines.IntervalCount) + 1;
  for (const TKrachtsverdeling* line : {lines.Moment1, lines.Moment2, lines.Shear})
    if (!line || line->size() < needed) return false;
  return true;
}

// Asw/s with the check of the compression diagonals and the additional
// tensile force from shear, for a section that needs shear reinforcement.
// `dF` receives the additional force of each moment line (N).
struct ShearDesign {
  // In mm2 per mm of beam, or mm2 per metre when the job's length unit is the metre.
  double AswPerS = 0.0;
  bool DiagonalsFail = false;
  std::array<double, 2> AdditionalForce{};
};

ShearDesign DesignShear(const Job& job, const ReinforcementLines& lines, const Materials& m,
                        const ShearBasis& basis, const UnitFactors& units, double b, double d,
                        double absV, const std::array<double, 2>& absM) {
  ShearDesign r;
  const ShearAngles a = ShearAnglesOf(job);
  const double z = 0.9 * d;
  const double fywd = m.Fyd;
  // For 200 kN, d 500 (z 450), Fyd 435 and a 45 degree diagonal this is 200000 / (450 * 435) =
  // 1.02 mm2/mm, which the next step turns into 1022 mm2 per metre.
  r.AswPerS = a.Vertical ? absV / (z * fywd * a.CotTheta)
                         : absV / (z * fywd * (a.CotTheta + a.CotAlpha) * a.SinAlpha);
  if (units.PerMetre) r.AswPerS *= 1000.0;

  const double s = basis.SigmaCp;
  double alphaCw;
  if (s == 0.0) {
    alphaCw = 1.0;
  } else if (s <= 0.25 * m.Fcd) {
    alphaCw = 1.0 + s / m.Fcd;
  } else if (s <= 0.5 * m.Fcd) {
    alphaCw = 1.25;
  } else {
    alphaCw = 2.5 * (1.0 - s / m.Fcd);
  }
  const double vRdMax =
      a.Vertical ? alphaCw * b * z * basis.Nu * m.Fcd / (a.CotTheta + a.TanTheta)
                 : alphaCw * b * z * basis.Nu * m.Fcd * (a.CotTheta + a.CotAlpha) /
                       (1.0 + a.CotTheta * a.CotTheta);
  // Failing diagonals do not stop the design: the reinforcement amount stays in the result and the
  // caller sets code 17.
  r.DiagonalsFail = absV > vRdMax;

  if (lines.EarthquakeCase) return r;
  const double dFtd = a.Vertical ? 0.5 * absV * a.CotTheta
                                 : std::max(0.5 * absV * (a.CotTheta - a.CotAlpha), 0.0);
  if (!(dFtd > 0.0)) return r;
  const TKrachtsverdeling* moment[2] = {lines.Moment1, lines.Moment2};
  for (int k = 0; k < 2; ++k) {
    // Maxima handed in by the caller replace the scan of the whole line. They must be absolute
    // values in the job's units, since they are converted just below.
    const double lineMax = lines.LineMaxima ? (*lines.LineMaxima)[static_cast<std::size_t>(k)]
                                            : MaxAbsOfLine(*moment[k], lines.IntervalCount);
    const double mMax = lineMax * units.Force * units.Length;
    // With z 450, a moment of 90 kNm here and 108 kNm at most give 200 and 240 kN, so an
    // additional force of 100 kN is cut to 40 kN.
    double dF = dFtd;
    // The tension force never needs to exceed the one of the largest moment.
    if (absM[static_cast<std::size_t>(k)] / z + dFtd >= mMax / z)
      dF = std::max(mMax / z - absM[static_cast<std::size_t>(k)] / z, 0.0);
    r.AdditionalForce[static_cast<std::size_t>(k)] = dF;
  }
  return r;
}

// Both layers in tension: the normal force shared and the moment taken as
// a couple over the lever arm between the layers. Returns false when the
// covers leave no lever arm.
bool FullyCrackedLayers(double n, double fyd, double z, const std::array<double, 2>& m,
                        const std::array<bool, 2>& evaluated, double& face1, double& face2) {
  if (!(z > 0.0)) return false;
  const double t = n / fyd;
  // The very low start marks a face that no line has set, so with no line evaluated the caller's
  // areas stay as they are.
  double best1 = -1e300, best2 = -1e300;
  for (std::size_t k = 0; k < 2; ++k) {
    if (!evaluated[k]) continue;
    // A positive moment adds this area to face 1 and takes it from face 2. A moment of 45 kNm over
    // 450 mm at 435 N/mm2 is 230 mm2. Each face keeps the larger demand of the lines.
    const double dA = m[k] == 0.0 ? 0.0 : std::fabs(m[k] / z / fyd);
    const double f1 = m[k] > 0.0 ? t + dA : t - dA;
    const double f2 = m[k] > 0.0 ? t - dA : t + dA;
    best1 = std::max(best1, f1);
    best2 = std::max(best2, f2);
  }
  if (best1 > 0.0) face1 = best1;
  if (best2 > 0.0) face2 = best2;
  return true;
}

// The data check both routines share; returns true for a data fault (no
// concrete grade, no steel grade or no width), after which the result is 0.
bool DataFault(double fck, double fyk, double cover1, double cover2, double width, int& code,
               bool& skipLine1) {
  bool gradeMissing = false;
  if (fck <= 0.0) {
    code = 8;
    gradeMissing = true;
  } else if (fyk <= 0.0) {
    code = 9;
    gradeMissing = true;
  }
  if (cover1 <= 0.0) {
    code = 10;
    skipLine1 = true;
  }
  if (cover2 <= 0.0) code = 11;
  bool widthMissing = false;
  if (!gradeMissing && width <= 0.0) {
    code = 12;
    widthMissing = true;
  }
  return gradeMissing || widthMissing;
}

}  // namespace

double MaxAbsOfLine(const TKrachtsverdeling& line, int count) {
  double largest = 0.0;
  if (count < 0) return largest;
  // The count is of intervals, hence the extra value. A shorter line is read to its own end, and
  // an empty one gives 0.
  const std::size_t end = std::min(line.size(), static_cast<std::size_t>(count) + 1);
  for (std::size_t i = 0; i < end; ++i) largest = std::max(largest, std::fabs(line[i]));
  return largest;
}

namespace {

// The moments of both lines at the place, in the units the checks work in.
struct MomentsAtPlace {
  UnitFactors units;
  double momentFactor = 0.0, m1 = 0.0, m2 = 0.0;
};
MomentsAtPlace MomentsOf(const Job& job, const ReinforcementLines& lines) {
  // Call only after LinesCover has accepted the lines, because the values are then read without a
  // range check.
  MomentsAtPlace at{ReinforcementUnitFactorsOf(job.UnitSystem)};
  at.momentFactor = at.units.Force * at.units.Length;
  at.m1 = LineValue(lines.Moment1, lines.Place) * at.momentFactor;
  at.m2 = LineValue(lines.Moment2, lines.Place) * at.momentFactor;
  return at;
}

// The elastic section modulus and the area of the b x h rectangle, and
// whether the tension `n` with the first line's moment cracks it over its
// whole depth (code 16).
struct ElasticRectangle {
  double w = 0.0, ac = 0.0;
  bool fullyCracked = false;
};
ElasticRectangle ElasticRectangleOf(double b, double h, double n, double m1, double ft) {
  ElasticRectangle e{b * h * h / 6.0, b * h};
  // Both edges must exceed the tensile strength. For 300 x 500 mm, 450 kN gives 3 N/mm2 and 12.5
  // kNm gives 1, so the edges carry 4 and 2, both above a strength of 1.35. With 25 kNm the edges
  // are 5 and 1, and the section counts as bent.
  e.fullyCracked = n > 0.0 && std::fabs(m1) / e.w + n / e.ac > ft && n / e.ac - std::fabs(m1) / e.w > ft;
  return e;
}

}  // namespace

ReinforcementResult2D CalcReinforcement2D(const Job& job, const ReinforcementLines& lines,
                                          const ReinforcementSection2D& section) {
  ReinforcementResult2D r;
  // Must come before any line is read. A refused place is reported through its own flag, not
  // through Code.
  if (!LinesCover(lines)) {
    r.PlaceRefused = true;
    return r;
  }
  const MomentsAtPlace at = MomentsOf(job, lines);
  const UnitFactors& units = at.units;
  const double m1 = at.m1, m2 = at.m2;
  const double n = section.NormalForce * units.Force;
  const double absV = std::fabs(LineValue(lines.Shear, lines.Place) * units.Force);
  const double fck = section.Fck, fyk = section.Fyk;

  bool skipLine1 = false;
  if (DataFault(fck, fyk, section.CoverAbove, section.CoverUnder, section.Width, r.Code,
                skipLine1))
    return r;

  const bool eurocode = job.ConcreteByEurocode;
  const Materials mat = MaterialsOf(job, eurocode, fck, fyk);
  const double h = section.Height * units.Length;
  const double b = section.Width * units.Length;
  const double cA = section.CoverAbove * units.Length;
  const double cU = section.CoverUnder * units.Length;

  // One effective depth serves both lines, chosen by the second line.
  double a = 0.0;
  if (!skipLine1) {
    r.AboveCoverUsed = m2 > 0.0;
    a = r.AboveCoverUsed ? cA : cU;
  }
  const double d = h - a;
  const auto [w, ac, fullyCracked] = ElasticRectangleOf(b, h, n, m1, mat.Ft);
  if (fullyCracked) r.Code = 16;

  const std::array<double, 2> moment{m1, m2};
  // Area from bending of the last line that could be solved, before any minimum is applied. The
  // shear check takes its reinforcement ratio from it, and it stays 0 for a fully cracked section.
  double lastAs = 0.0;
  if (!fullyCracked) {
    for (int k = 0; k < 2; ++k) {
      const double mk = moment[static_cast<std::size_t>(k)];
      // A line without moment is left out entirely, so it asks for no minimum reinforcement
      // either.
      if ((k == 0 && skipLine1) || mk == 0.0) continue;
      const bool line1 = k == 0;
      const bool above = mk > 0.0;
      double x = 0.0, as = 0.0;
      if (!BendLine(mat, {b, d, h, a, n}, mk, 0.0, 0.0, line1, r.Code, r.ReinforcementAbove,
                    r.ReinforcementUnder, r.DepthForAbove, r.DepthForUnder, x, as))
        continue;
      lastAs = as;
      // Steel strain from the linear strain profile against the yield strain. With EpsCu3 0.0035
      // and Fyd 435 the limit is x = 0.63 d, or 314 mm for d 500; a deeper zone gives the code,
      // and the calculation goes on.
      if ((d - x) * mat.EpsCu3 / x < mat.Fyd / SteelModulus) r.Code = line1 ? 6 : 7;

      double asMin = 0.0;
      bool minimumFound = true;
      if (eurocode) {
        asMin = MinReinforcementEN(mat, fyk, b, d);
      } else {
        // Bending stress over normal stress at the edge. Under compression a ratio up to 1 means
        // no edge is in tension, so the computed area serves as its own minimum.
        const double ratio = n != 0.0 ? std::fabs(mk / n) * ac / w : 0.0;
        if (n < 0.0 && ratio <= 1.0) {
          asMin = as;
        } else {
          double mr = 1.4 * mat.Fbm * w, nr = 0.0;
          if (n < 0.0) {
            mr *= ratio / (ratio - 1.0);
            nr = 1.4 * mat.Fbm * ac / (ratio - 1.0);
          } else if (n > 0.0) {
            // Moment and normal force are scaled together so that their ratio holds while the edge
            // stress reaches 1.4 Fbm: a ratio of 1.5 splits it into 0.6 from bending and 0.4 from
            // tension.
            mr *= ratio / (ratio + 1.0);
            nr = 1.4 * mat.Fbm * ac / (ratio + 1.0);
          }
          const double msr = std::fabs(mr) - nr * (h / 2.0 - a);
          double xr = 0.0;
          const int minSolved = SolveDepth(mat, b, d, msr, xr);
          if (minSolved != 0) {
            r.Code = minSolved == 1 ? 2 : 4;
            // Without a minimum the area from bending stands, and the recorded minimum is 0.
            minimumFound = false;
          } else {
            asMin = (mat.Alpha * mat.Fcd * b * xr + nr) / mat.Fyd;
          }
        }
      }
      (line1 ? r.MinReinforcement1 : r.MinReinforcement2) = asMin;
      if (!minimumFound) continue;

      double& side = above ? r.ReinforcementAbove : r.ReinforcementUnder;
      if (!(asMin > side)) continue;
      if (line1) {
        r.Code = above ? 13 : 14;
      } else {
        if (!(side > 1e-5)) continue;
        if (above)
          r.Code = r.Code == 14 ? 15 : 13;
        else
          r.Code = r.Code == 13 ? 15 : 14;
      }
      // Outside the Eurocode the increase is limited to a quarter: 200 mm2 against a minimum of
      // 400 becomes 250, against 230 it becomes 230.
      side = eurocode ? asMin : std::min(asMin, 1.25 * side);
    }
  } else if (!FullyCrackedLayers(n, mat.Fyd, h - cA - cU, moment, {!skipLine1, true},
                                 r.ReinforcementAbove, r.ReinforcementUnder)) {
    // Covers that fill the section leave no lever arm between the layers.
    r.Code = 2;
  }

  // Shear.
  bool nenDiagonalsFail = false;
  // The shear formulas divide by d, so a cover that uses up the whole height skips them.
  if (d > 0.0) {
    const double v = absV / (b * d);
    bool needed;
    if (eurocode) {
      const ShearBasis basis = ShearBasisOf(mat, fck, d, n, ac);
      const double rhoL = std::min(lastAs / (b * d), 0.02);
      // Without normal force, 477 mm2 in 300 x 500 mm, fck 30 and CRdc 0.12 give 0.42 N/mm2, just
      // above the VMin floor of 0.40. A shear force of 200 kN means 1.33 N/mm2 and so needs
      // reinforcement.
      double vRdc = mat.CRdc * basis.K * Power(100.0 * rhoL * fck, 1.0 / 3.0) +
                    mat.K1 * basis.SigmaCp;
      vRdc = std::max(vRdc, basis.VMin + mat.K1 * basis.SigmaCp);
      // Once the stress passes this ceiling, the resistance is set to the ceiling itself, so
      // reinforcement is then needed whatever the terms above gave.
      if (v > 0.5 * basis.Nu * mat.Fcd) vRdc = 0.5 * basis.Nu * mat.Fcd;
      // A fully cracked section gets shear reinforcement for practically any shear force. This
      // relies on code 16 still standing, so it must be tested before 17 can replace it.
      needed = v > vRdc || (r.Code == 16 && absV > 1e-10);
      if (needed) {
        const ShearDesign sd = DesignShear(job, lines, mat, basis, units, b, d, absV,
                                           {std::fabs(m1), std::fabs(m2)});
        r.ShearReinforcement = sd.AswPerS;
        if (sd.DiagonalsFail) r.Code = 17;
        // Only a face that already has reinforcement receives the addition; 40 kN at 435 N/mm2
        // adds 92 mm2.
        if (r.ReinforcementAbove > 0.0) r.ReinforcementAbove += sd.AdditionalForce[0] / mat.Fyd;
        if (r.ReinforcementUnder > 0.0) r.ReinforcementUnder += sd.AdditionalForce[1] / mat.Fyd;
      }
    } else {
      const double kh = std::min(1.6 - d / 1000.0, 1.0);
      const double omega0 = std::min(100.0 * lastAs / (b * d), 2.0);
      const double tau1 = 0.4 * mat.Ft * kh * Power(omega0, 1.5);
      double kn = 1.0;
      if (n < 0.0) kn = std::min(5.0 / 3.0 * (1.0 - (std::fabs(n) / ac) / mat.Ft), 1.0);
      const double tau2 = 0.2 * mat.Fcd * kn;
      if (v > tau2) {
        r.Code = 17;
        // Past this limit the need is reported as false next to code 17, whereas the Eurocode
        // branch keeps it true when the diagonals fail.
        nenDiagonalsFail = true;
      }
      needed = !nenDiagonalsFail && (v > tau1 || (r.Code == 16 && absV > 1e-10));
    }
    r.ShearReinforcementNeeded = needed;
  }

  // A face without a compression depth loses its area, additions from shear included. The fully
  // cracked path sets no depths, so it must stay out of this clean-up. With both faces cleared, a
  // code about a raised minimum no longer applies.
  if (!fullyCracked) {
    if (r.DepthForAbove < 1e-5) r.ReinforcementAbove = 0.0;
    if (r.DepthForUnder < 1e-5) r.ReinforcementUnder = 0.0;
    if (r.DepthForAbove < 1e-5 && r.DepthForUnder < 1e-5 && r.Code >= 13 && r.Code <= 15)
      r.Code = 0;
  }
  const double bd = b * d;
  if (bd > 0.0) {
    r.PercentageAbove = r.ReinforcementAbove / bd * 100.0;
    r.PercentageUnder = r.ReinforcementUnder / bd * 100.0;
  }
  // Only a result without any earlier code gets here: 1 for no reinforcement at all, 18 for none
  // under, 19 for none above.
  if (r.Code == 0) {
    if (r.ReinforcementAbove < 1e-5 && r.ReinforcementUnder < 1e-5)
      r.Code = 1;
    else if (r.ReinforcementUnder < 1e-5)
      r.Code = 18;
    else if (r.ReinforcementAbove < 1e-5)
      r.Code = 19;
  }
  return r;
}

ReinforcementResult3D CalcReinforcement3D(const Job& job, const ReinforcementLines& lines,
                                          const ReinforcementSection3D& section,
                                          TWapening3D& reinforcement, std::int32_t beam) {
  ReinforcementResult3D r;
  // Cleared before any check, so a refused place or a data fault does not leave the minimum of an
  // earlier call behind.
  reinforcement.MinReinforcement3D = {0.0, 0.0};
  if (!LinesCover(lines)) {
    r.PlaceRefused = true;
    return r;
  }
  const MomentsAtPlace at = MomentsOf(job, lines);
  const UnitFactors& units = at.units;
  const double momentFactor = at.momentFactor, m1 = at.m1, m2 = at.m2;
  const double n =
      (std::fabs(section.NormalForce) < 1e-10 ? 0.0 : section.NormalForce) * units.Force;
  const double absT = std::fabs(section.TorsionMoment * momentFactor);
  const double absV = std::fabs(LineValue(lines.Shear, lines.Place) * units.Force);
  const double fck = section.Fck, fyk = section.Fyk;

  bool skipLine1 = false;
  if (DataFault(fck, fyk, section.Cover1, section.Cover2, section.Width, r.Code, skipLine1))
    return r;

  // The Eurocode is used whatever the job's choice of code, unlike in CalcReinforcement2D.
  const Materials mat = MaterialsOf(job, true, fck, fyk);
  const double h = section.Height * units.Length;
  const double b = section.Width * units.Length;
  const double c1 = section.Cover1 * units.Length;
  const double c2 = section.Cover2 * units.Length;
  double a = 0.0;
  if (!skipLine1) {
    r.Cover1Used = m2 > 1e-28;
    a = r.Cover1Used ? c1 : c2;
  }
  const double d = h - a;
  const auto [w, ac, fullyCracked] = ElasticRectangleOf(b, h, n, m1, mat.Ft);
  if (fullyCracked) r.Code = 16;

  const std::array<double, 2> moment{m1, m2};
  if (!fullyCracked) {
    for (int k = 0; k < 2; ++k) {
      const double mk = moment[static_cast<std::size_t>(k)];
      if ((k == 0 && skipLine1) || std::fabs(mk) <= 1e-28) continue;
      const bool line1 = k == 0;
      const bool face1 = mk > 1e-28;
      double x = 0.0, as = 0.0;
      if (!BendLine(mat, {b, d, h, a, n}, mk, 1e-28, 1e-28, line1, r.Code, r.Reinforcement1,
                    r.Reinforcement2, r.Depth1, r.Depth2, x, as))
        continue;
      if ((d - x) * mat.EpsCu3 / x < mat.Fyd / SteelModulus) r.Code = line1 ? 6 : 7;

      const double asMin = MinReinforcementEN(mat, fyk, b, d);
      reinforcement.MinReinforcement3D[static_cast<std::size_t>(k)] = asMin;
      // Tiny remainders are cleared before the comparison, since otherwise the minimum could turn
      // numerical noise into real reinforcement.
      if (r.Reinforcement1 < 1e-10) r.Reinforcement1 = 0.0;
      if (r.Reinforcement2 < 1e-10) r.Reinforcement2 = 0.0;
      double& face = face1 ? r.Reinforcement1 : r.Reinforcement2;
      if (!(asMin > face) || !(face > (line1 ? 1e-10 : 1e-28))) continue;
      if (line1)
        r.Code = face1 ? 13 : 14;
      else if (face1)
        r.Code = r.Code == 14 ? 15 : 13;
      else
        r.Code = r.Code == 13 ? 15 : 14;
      // The full minimum applies here, without the limit of a quarter that the 2D form has outside
      // the Eurocode.
      face = asMin;
    }
  } else if (!FullyCrackedLayers(n, mat.Fyd, h - c1 - c2, moment, {!skipLine1, true},
                                 r.Reinforcement1, r.Reinforcement2)) {
    r.Code = 2;
  }

  if (r.Code == 0 && r.Reinforcement1 == 0.0 && r.Reinforcement2 == 0.0) r.Code = 1;
  if (r.Reinforcement1 < 1e-10) r.Depth1 = 0.0;
  if (r.Reinforcement2 < 1e-10) r.Depth2 = 0.0;

  if (section.ComputeShear && d > 0.0) {
    const ShearBasis basis = ShearBasisOf(mat, fck, d, n, ac);
    // Torsion resistance of the uncracked rectangle (St. Venant).
    const double t = std::min(b, h), l = std::max(b, h);
    const double q = t / l;
    const double it = t * t * t * l * (1.0 / 3.0 - 0.21 * q * (1.0 - q * q * q * q / 12.0));
    const double wt = it / (l / 2.0);
    const double tRdc = mat.Ft * wt;
    const double vRdc = basis.VMin * b * h;
    // Torsion and shear use up one shared resistance: 0.6 and 0.5 together need reinforcement
    // though neither does alone. Torsion counts only in this decision; DesignShear receives the
    // shear force.
    const bool needed = absT / tRdc + absV / vRdc > 1.0 || (r.Code == 16 && absV > 1e-10);
    r.ShearReinforcementNeeded = needed;
    if (needed) {
      const ShearDesign sd =
          DesignShear(job, lines, mat, basis, units, b, d, absV, {std::fabs(m1), std::fabs(m2)});
      r.ShearReinforcement = sd.AswPerS;
      if (sd.DiagonalsFail) r.Code = 17;
      if (r.Reinforcement1 > 0.0) r.Reinforcement1 += sd.AdditionalForce[0] / mat.Fyd;
      if (r.Reinforcement2 > 0.0) r.Reinforcement2 += sd.AdditionalForce[1] / mat.Fyd;
    }
  }
  const double bd = b * d;
  if (bd > 0.0) {
    r.Percentage1 = r.Reinforcement1 / bd * 100.0;
    r.Percentage2 = r.Reinforcement2 / bd * 100.0;
  }
  // The flag is only set here, not cleared, so a need found at one place of a beam survives later
  // calls for other places. A beam number outside the array is ignored.
  auto& flags = reinforcement.ShearReinforcementNeeded3D[section.AboutY ? 0 : 1];
  if (std::fabs(r.ShearReinforcement) > 1e-28 && beam >= 0 &&
      static_cast<std::size_t>(beam) < flags.size())
    flags[static_cast<std::size_t>(beam)] = true;
  return r;
}

std::string ReinforcementMessage(int code, ReinforcementReport report) {
  // Code 17 has the same text in every report, so it is handled before the ranges.
  if (code == 17) return Text(4185);
  if (report == ReinforcementReport::Beam2D) {
    if (code == 18) return Text(4850);
    if (code == 19) return Text(4851);
  }
  if (code < 1 || code > 16) return {};
  // Codes 1 to 16 follow each other in the text table: code 13 is text 4176 about the z axis and
  // 1743 in the other reports.
  return Text(report == ReinforcementReport::AboutZ3D ? 4163 + code : 1730 + code);
}

}  // namespace quorv
