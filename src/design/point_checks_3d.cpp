/*
 * Judges one place of a 3D beam by the stresses at the four corners of its section and returns a
 * unity value with the largest and smallest stress. StressCheckAtPlace3D checks the indices and
 * then takes either the elastic route, with torsion stresses and an optional Euler check, or the
 * EN 1995-1-1 timber route. Both read the force distributions already present in the evaluation
 * state, so these must be filled first, and both write the buckling marks back into it. A place
 * that cannot be judged carries the marker UnjudgedUnity3D instead of a ratio.
 */
#include "design/point_checks_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "design/beam_entries.h"
#include "design/kmod_ec5.h"
#include "design/point_checks_2d.h"
#include "draw2d/plot_canvas.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/warping_torsion_3d.h"
#include "model/check_units.h"
#include "model/index_cast.h"

namespace quorv {

namespace {

// Place 10 needs at least 11 entries in every distribution read here. The callers rule out a
// negative place first, since the index conversion comes before the size tests.
bool DistributionsCover(const TBeamEvaluation3D& s, std::int32_t place) {
  const std::size_t need = PlainIndex(place) + 1;
  return s.DistributionN.size() >= need && s.DistributionVy.size() >= need &&
         s.DistributionVz.size() >= need && s.DistributionM.size() >= need &&
         s.DistributionMy.size() >= need && s.DistributionMz.size() >= need;
}

// An unjudged or non-finite unity becomes the marker; so does the start
// value of an unfinished maximum.
double JudgedUnity(double unity) {
  return std::isfinite(unity) && unity > -1e27 ? unity : UnjudgedUnity3D;
}

// Grows the marks to the places of the beam and clears those of `place`.
TKnikKipMaatgevend& ClearedMarks(TBeamEvaluation3D& state, std::int32_t place) {
  // The vector only grows, so marks of other places survive. With 10 divisions it gets 11 entries,
  // one for either end of the beam and the places between. The returned reference holds until the
  // next resize.
  const std::size_t places = PlainIndex(std::max(state.DivisionCount, place)) + 1;
  if (state.GoverningBuckling.size() < places) state.GoverningBuckling.resize(places);
  TKnikKipMaatgevend& m = state.GoverningBuckling[PlainIndex(place)];
  m = {};
  return m;
}

// The two sign helpers differ at exactly 0, which the first counts as tension and the second as
// compression.
double SignOrUp(double v) { return v < 0.0 ? -1.0 : 1.0; }
double SignOrDown(double v) { return v > 0.0 ? 1.0 : -1.0; }

// fc,0,k = 5 fm^0.45 of EN 338, a relation in N/mm2: an imperial strength
// goes there and back.
double CompressionStrengthEC5(const TUnitSystem& u, double fm) {
  // The power is not linear in its unit, so the conversion has to happen inside it. For fm = 24
  // N/mm2 the result is 5 * 24^0.45, about 20.9 N/mm2.
  const double toNmm2 = CheckStressToNmm2(u);
  int code = 0;
  return 5.0 * PowerChecked(code, fm * toNmm2, 0.45) / toNmm2;
}

// Works in stages: corner stresses from N, My and Mz, then torsion added to the two extremes, then
// the ratios to the allowable stresses, and last the Euler values, which can only raise the unity.
// Each early return leaves the unity at the marker, with the stresses reached so far in `out`.
void ElasticCheck(const Job& job, const Results& results, TBeamEvaluation3D& state,
                  std::int32_t beam, std::int32_t place, bool eulerCheck, double L, double X,
                  TPlaceCheck3D& out) {
  const TUnitSystem& u = job.UnitSystem;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam, PropertyRow{});
  const std::array<double, 5> W = BeamEntry(job.BeamProps.Moduli3D, beam, std::array<double, 5>{});
  const TStressLimits3D limits = BeamEntry(job.BeamProps.StressLimits3D, beam, TStressLimits3D{});
  const auto p = PlainIndex(place);
  const double N = state.DistributionN[p], Mx = state.DistributionM[p];
  const double My = state.DistributionMy[p], Mz = state.DistributionMz[p];
  TKnikKipMaatgevend& marks = ClearedMarks(state, place);

  const double sN = row[Prop3Area] != 0.0 ? N / row[Prop3Area] : 0.0;
  // A modulus that is not positive contributes no stress here instead of dividing by zero; the
  // test on the moduli further down then makes the place unjudged.
  const auto term = [](double M, double w) { return w > 0.0 ? M / w : 0.0; };
  // W[0] and W[1] belong to the two sides for My, W[3] and W[2] to those for Mz. With N/A = -2, My
  // terms of 8 and Mz terms of 3 the corners are 9, -13, -7 and 3, so the extremes are 9 and -13.
  const double s1 = sN + term(My, W[0]) + term(Mz, W[3]);
  const double s2 = sN - term(My, W[1]) - term(Mz, W[2]);
  const double s3 = sN - term(My, W[1]) + term(Mz, W[3]);
  const double s4 = sN + term(My, W[0]) - term(Mz, W[2]);
  const double stress = CheckStressFactor(u);
  double maxS = -1e28, minS = 1e28;
  for (const double s : {s1, s2, s3, s4}) {
    if (s > maxS) maxS = s;
    if (s < minS) minS = s;
  }
  maxS *= stress;
  minS *= stress;
  out.MaxStress = maxS;
  out.MinStress = minS;
  if (!(W[0] > 0.0) || !(W[1] > 0.0) || !(W[2] > 0.0) || !(W[3] > 0.0)) {
    out.Unity = UnjudgedUnity3D;
    return;
  }

  const double len = CheckLengthFactor(u), len3 = len * len * len;
  const double Wt = W[4] * len3;
  double tauFlange = 0.0, tauWeb = 0.0;
  const TEC3SectionTypeFlags& flags = job.BeamProps.EC3SectionTypeFlags;
  const bool iOrH = BeamFlag(flags.IOrH, beam), channel = BeamFlag(flags.UShape, beam);
  // I, H and channel sections get their torsion stresses from the warping torsion routines, which
  // also give a normal stress. Other sections, and those flagged undetermined, use plain Mx / Wt.
  if (!BeamFlag(flags.Undetermined, beam) && (iOrH || channel)) {
    const TEC3SectionDimensions& d = job.BeamProps.EC3SectionDimensions;
    TTorsionSection3D t = TorsionSectionData3D(job, beam, L);
    t.Mx = Mx * CheckMomentFactor(u);
    t.x = X * len;
    double sigmaW = 0.0;
    bool computed = false;
    if (iOrH) {
      t.b = BeamEntry(d.IWidth, beam);
      t.h = BeamEntry(d.IHeight, beam);
      t.tw = BeamEntry(d.IWebThickness, beam);
      t.tf = BeamEntry(d.IFlangeThickness, beam);
      TTorsionStressesIH3D s;
      computed = TorsionMomentsAtPlace3D(job, results, state, beam, t, s);
      sigmaW = s.SigmaWarping;
      tauFlange = s.TauFlange + s.TauWarping;
      tauWeb = s.TauWeb;
    } else {
      t.b = BeamEntry(d.U1, beam);
      t.h = BeamEntry(d.U2, beam);
      t.tw = BeamEntry(d.U3, beam);
      t.tf = BeamEntry(d.U4, beam);
      TTorsionStressesU3D s;
      computed = TorsionStressesAtPlace3D(job, results, state, beam, t, s);
      // A channel has several warping values; the larger one is taken for the whole section,
      // whichever corner holds the extreme stress.
      sigmaW = std::max(s.SigmaWarping1, s.SigmaWarping2);
      tauFlange = s.TauFlange + std::max(s.TauWarping1, s.TauWarping2);
      tauWeb = s.TauWeb + s.TauWarping3;
    }
    // Without the section's torsion values a twisted place cannot be
    // judged; an untwisted one has no torsion stresses to add.
    if (!computed && t.Mx != 0.0) {
      out.Unity = UnjudgedUnity3D;
      return;
    }
    // The warping stress is added in the direction of the stress already there, so with 15 a
    // stress of 100 becomes 115 and one of -60 becomes -75.
    maxS += maxS > 0.0 ? sigmaW : -sigmaW;
    minS += minS > 0.0 ? sigmaW : -sigmaW;
  } else {
    tauFlange = Wt > 0.0 ? std::abs(Mx * CheckMomentFactor(u) / Wt) : 0.0;
  }
  if (Wt > 0.0) {
    // A stress of 0 keeps its shear: pure torsion is judged by it, on the
    // tension side for the largest and the compression side for the
    // smallest stress.
    maxS = SignOrUp(maxS) * std::sqrt(maxS * maxS + 3.0 * tauFlange * tauFlange);
    // This is the von Mises combination: a stress of 100 with a flange shear of 30 gives
    // sqrt(10000 + 2700), about 112.7.
    minS = SignOrDown(minS) * std::sqrt(minS * minS + 3.0 * tauFlange * tauFlange);
    // The web is judged by its shear alone, as a lower bound on both extremes. A web shear of 80
    // gives 138.6, which would replace the 112.7 of the flange and keep its sign.
    const double floor = std::sqrt(3.0) * tauWeb;
    if (std::abs(maxS) < floor) maxS = SignOrUp(maxS) * floor;
    if (std::abs(minS) < floor) minS = SignOrDown(minS) * floor;
  }
  out.MaxStress = maxS;
  out.MinStress = minS;

  // The compression limit may be entered with either sign. A limit of 0 means there is nothing to
  // judge against, and it would otherwise be a divisor.
  const double ft = limits.MaxTension, fc = std::abs(limits.MaxCompression);
  if (ft == 0.0 || fc == 0.0) {
    out.Unity = UnjudgedUnity3D;
    return;
  }
  // The sign of the stress picks the limit, not its role as largest or smallest: in a fully
  // compressed section the largest stress is negative too and is measured against fc.
  const double r1 = maxS > 0.0 ? std::abs(maxS / ft) : std::abs(maxS / fc);
  const double r2 = minS < 0.0 ? std::abs(minS / fc) : std::abs(minS / ft);
  if (std::isnan(r1) || std::isnan(r2)) {
    out.Unity = UnjudgedUnity3D;
    return;
  }
  double unity = std::max({-1e28, r1, r2});

  // Euler buckling needs compression, hence N < 0, and a beam off a foundation. The length is
  // passed converted, unlike the L this routine receives.
  if (eulerCheck && IsNotOnFoundation3D(job, beam) && N < 0.0) {
    double uY = 0.0, uZ = 0.0;
    EulerBucklingAtPlace3D(job, results, state, beam, place, uY, uZ, L * len);
    if (uY > unity) {
      unity = uY;
      marks = {true, false, false};
    }
    // Z is compared with the unity that Y may already have raised, and its marks replace those of
    // Y, so just the governing direction stays marked. If the stress ratio governs, both remain
    // clear.
    if (uZ > unity) {
      unity = uZ;
      marks = {false, true, false};
    }
  }
  out.Unity = unity;
}

// Keeps the ratios per corner, because the sign of the total stress at a corner chooses its
// bending strength. Strength ratios ra and rb are always made; the buckling ratios ry and rz stay
// 0 unless compression and slenderness call for them, so later loops can read all four.
void TimberCheck(const Job& job, const Results& results, TBeamEvaluation3D& state,
                 std::int32_t beam, std::int32_t place, double L, TPlaceCheck3D& out) {
  const TUnitSystem& u = job.UnitSystem;
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam, PropertyRow{});
  const std::array<double, 5> W = BeamEntry(job.BeamProps.Moduli3D, beam, std::array<double, 5>{});
  const TStressLimits3D limits = BeamEntry(job.BeamProps.StressLimits3D, beam, TStressLimits3D{});
  const auto p = PlainIndex(place);
  const double N = state.DistributionN[p];
  const double My = state.DistributionMy[p], Mz = state.DistributionMz[p];
  TKnikKipMaatgevend& marks = ClearedMarks(state, place);
  const double stress = CheckStressFactor(u);
  const bool moduli = W[0] > 0.0 && W[1] > 0.0 && W[2] > 0.0 && W[3] > 0.0;
  const auto term = [](double M, double w) { return w > 0.0 ? M / w : 0.0; };
  const double sN = (row[Prop3Area] != 0.0 ? N / row[Prop3Area] : 0.0) * stress;
  const double myPlus = term(My, W[0]) * stress, myMinus = -term(My, W[1]) * stress;
  const double mzPlus = term(Mz, W[3]) * stress, mzMinus = -term(Mz, W[2]) * stress;
  // Corner c pairs smy[c] with smz[c], so the two lists together run through the four sign
  // combinations. Their order must stay matched, as the ratios below use the same index.
  const std::array<double, 4> smy{myPlus, myPlus, myMinus, myMinus};
  const std::array<double, 4> smz{mzPlus, mzMinus, mzPlus, mzMinus};
  std::array<double, 4> S{};
  int maxCorner = 0, minCorner = 0;
  for (int c = 0; c < 4; ++c) {
    S[PlainIndex(c)] = sN + smy[PlainIndex(c)] + smz[PlainIndex(c)];
    if (S[PlainIndex(c)] > S[PlainIndex(maxCorner)]) maxCorner = c;
    if (S[PlainIndex(c)] < S[PlainIndex(minCorner)]) minCorner = c;
  }
  out.MaxStress = S[PlainIndex(maxCorner)];
  out.MinStress = S[PlainIndex(minCorner)];
  const double fmt = limits.MaxTension, fmc = std::abs(limits.MaxCompression);
  if (!moduli || fmt == 0.0 || fmc == 0.0) {
    out.Unity = UnjudgedUnity3D;
    return;
  }

  const double k = GetKmodEC5(job, state.Work, beam, state.Work.ShowBaseCases);
  const TKnikEnKip2D& data = job.Buckling2D;
  const std::array<bool, 9> kinds =
      BeamEntry(job.BeamProps.TimberMaterialKind, beam, std::array<bool, 9>{});
  // km reduces the lesser bending term in each combination. The 0.7 applies to a rectangular
  // section of one of the first three material kinds; otherwise both moments count in full.
  const double km =
      BeamFlag(data.TimberRectangularSection, beam) && (kinds[0] || kinds[1] || kinds[2]) ? 0.7
                                                                                        : 1.0;
  std::array<double, 4> ra{}, rb{}, ry{}, rz{};
  for (int c = 0; c < 4; ++c) {
    const auto i = PlainIndex(c);
    const double f = S[i] > 0.0 ? fmt : fmc;
    const double a = smy[i] / (k * f), bz = smz[i] / (k * f);
    if (sN >= 0.0) {
      // Tension strength is taken as 0.6 of the bending strength. With k = 0.8, fmt = 24, sN = 2,
      // bending stresses 6 and 3 and km = 0.7, t is 0.174, ra about 0.60 and rb about 0.55.
      const double t = sN / (0.6 * k * fmt);
      ra[i] = std::abs(t + a + km * bz);
      rb[i] = std::abs(t + km * a + bz);
    } else {
      const double c0 = sN / (k * CompressionStrengthEC5(u, f));
      // The compression ratio enters squared, as in the EN 1995-1-1 rule for compression with
      // bending without buckling: a ratio of 0.5 adds only 0.25.
      ra[i] = c0 * c0 + std::abs(a + km * bz);
      rb[i] = c0 * c0 + std::abs(km * a + bz);
    }
  }
  // Without compression no buckling length applies, so the stored ratios of this beam are set to
  // 0. They are kept per beam, not per place, and a later place overwrites them.
  if (sN >= 0.0) {
    if (state.BucklingRatiosUsed3D.size() < PlainIndex(job.BeamCount))
      state.BucklingRatiosUsed3D.resize(PlainIndex(job.BeamCount), {0.0, 0.0});
    state.BucklingRatiosUsed3D[PlainIndex(beam - 1)] = {0.0, 0.0};
  }

  bool buckling = false;
  if (sN < 0.0 && job.BucklingCheckEC5) {
    double betaY = 0.0, betaZ = 0.0;
    if (BeamFlag(data.BucklingRatioByProgram, beam)) {
      GetBeamEndRestraints3D(job, results, state, beam, betaY, betaZ);
    } else {
      betaY = BeamEntry(data.BucklingRatioIn, beam);
      betaZ = BeamEntry(data.BucklingRatioOut, beam);
    }
    if (state.BucklingRatiosUsed3D.size() < PlainIndex(job.BeamCount))
      state.BucklingRatiosUsed3D.resize(PlainIndex(job.BeamCount), {0.0, 0.0});
    state.BucklingRatiosUsed3D[PlainIndex(beam - 1)] = {betaY, betaZ};
    const double len = CheckLengthFactor(u);
    const double A = row[Prop3Area] * len * len;
    const double Iy = row[Prop3Iyy] * len * len * len * len;
    const double Iz = row[Prop3Izz] * len * len * len * len;
    // The 5 percent stiffness is derived from the mean modulus with the EN 338 factors, 0.84 for
    // hardwood and 0.67 otherwise.
    const double E005 = (BeamFlag(data.TimberHardwood, beam) ? 0.84 : 0.67) *
                        row[Prop3EModulus] * stress;
    const double fc0 = CompressionStrengthEC5(u, fmc);
    const double Lmm = L * len;
    // sqrt(A / I) is one over the radius of gyration. A buckling length of 3000 mm and a depth of
    // 200 mm give a slenderness of 52; with fc0 = 20.9 and E005 = 7370 the relative value is about
    // 0.88.
    const auto relative = [&](double beta, double I) {
      return beta * Lmm * std::sqrt(A / I) / std::numbers::pi * std::sqrt(fc0 / E005);
    };
    const double ly = relative(betaY, Iy), lz = relative(betaZ, Iz);
    // Up to 0.3 in both directions the strength ratios suffice. One direction above it brings in
    // both checks, and a non-finite slenderness enters as well instead of passing for a stocky
    // beam.
    if (ly > 0.3 || lz > 0.3 || !std::isfinite(ly) || !std::isfinite(lz)) {
      buckling = true;
      const double betaC = kinds[0] ? 0.2 : 0.1;
      const double kcy = TimberBucklingFactorKc(ly, betaC);
      const double kcz = TimberBucklingFactorKc(lz, betaC);
      for (int c = 0; c < 4; ++c) {
        const auto i = PlainIndex(c);
        const double f = S[i] > 0.0 ? fmt : fmc;
        const double a = smy[i] / (k * f), bz = smz[i] / (k * f);
        ry[i] = std::abs(sN / (kcy * k * fc0)) + std::abs(a + km * bz);
        rz[i] = std::abs(sN / (kcz * k * fc0)) + std::abs(km * a + bz);
      }
    }
  }

  double unity = 0.0;
  for (int c = 0; c < 4; ++c) unity = std::max({unity, ra[PlainIndex(c)], rb[PlainIndex(c)]});
  if (buckling) {
    // A NaN compares false with everything, so it is tested for explicitly and takes over the
    // unity.
    for (const double r : ry)
      if (r > unity || std::isnan(r)) {
        unity = r;
        marks.Y = true;
      }
    for (const double r : rz)
      if (r > unity || std::isnan(r)) {
        unity = r;
        marks.Z = true;
      }
  }
  const auto exceeded = [&](int c) {
    const auto i = PlainIndex(c);
    return ra[i] > 1.0 || rb[i] > 1.0 || ry[i] > 1.0 || rz[i] > 1.0;
  };
  // These flags concern only the two corners whose stresses are reported; another corner may
  // exceed 1 and show up in the unity alone.
  out.MaxExceeded = exceeded(maxCorner);
  out.MinExceeded = exceeded(minCorner);
  // std::max above skips a NaN in ra or rb, so every ratio is tested here, and a single non-finite
  // one makes the place unjudged.
  bool finite = true;
  for (int c = 0; c < 4; ++c)
    for (const auto* r : {&ra, &rb, &ry, &rz})
      finite = finite && std::isfinite((*r)[PlainIndex(c)]);
  out.Unity = finite ? unity : UnjudgedUnity3D;
}

}  // namespace

// The result is filled by position: the shapes first, then the Y and Z maxima, then the same
// maxima in N mm. Reordering the fields of the struct would silently mix them up.
TBeamMomentShapes3D BeamMomentShapes3D(const TMomentShapes3D& shapes,
                                       const TBeamEvaluation3D& state) {
  return {shapes.ShapeMy,     shapes.ShapeMz,         state.MaxMomentY3D,
          state.MaxMomentZ3D, state.MaxMomentYNmm3D, state.MaxMomentZNmm3D};
}

// A place outside the distributions gives the default forces, with no sign of failure to the
// caller.
TPlaceForces3D PlaceForces3D(const TBeamEvaluation3D& state, std::int32_t Place) {
  TPlaceForces3D f;
  if (Place < 0 || !DistributionsCover(state, Place)) return f;
  const auto p = PlainIndex(Place);
  f.N = state.DistributionN[p];
  f.Mx = state.DistributionM[p];
  f.My = state.DistributionMy[p];
  f.Mz = state.DistributionMz[p];
  f.Vy = state.DistributionVy[p];
  f.Vz = state.DistributionVz[p];
  return f;
}


// Returns false only when the beam, the place or the distributions do not fit; a place that was
// reached but could not be judged returns true with the marker as its unity. The check kind is
// reset in either case, so no value of an earlier place lingers.
bool StressCheckAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                          TPointChecks3D& /*checks*/, std::int32_t Beam, std::int32_t Place,
                          bool EulerCheck, double L, double X, TPlaceCheck3D& out) {
  out = {};
  out.Unity = UnjudgedUnity3D;
  state.UnityCheckKind = 0;
  if (Beam < 1 || Beam > job.BeamCount || Place < 0 || Place > state.DivisionCount ||
      !DistributionsCover(state, Place))
    return false;
  const auto p = PlainIndex(Place);
  const double N = state.DistributionN[p];
  const bool unbent = state.DistributionMy[p] == 0.0 && state.DistributionMz[p] == 0.0;
  // Kind 1 is pure tension and kind 2 pure compression. Exact zeros are required, so any bending
  // moment leaves the kind at 0.
  if (unbent && N > 0.0) state.UnityCheckKind = 1;
  if (unbent && N < 0.0) state.UnityCheckKind = 2;
  if (job.TimberCheckEC5)
    TimberCheck(job, results, state, Beam, Place, L, out);
  else
    ElasticCheck(job, results, state, Beam, Place, EulerCheck, L, X, out);
  out.Unity = JudgedUnity(out.Unity);
  // Both checks clear and size the marks before their first return, which makes this index valid
  // even for an unjudged place.
  out.Marks = state.GoverningBuckling[p];
  return true;
}

}  // namespace quorv
