// The member-buckling formulas of EN 1993-1-1 clause 6.3 as plain steps
// that the 2D and the 3D steel checks share: the buckling curves with
// their imperfection factors, the reduction factor chi, the critical
// moment Mcr with its moment-gradient factor C1, the lateral-torsional
// reduction chiLT by the rolled-section and the general method with the
// correction kc and f, and the interaction factors of Annex A and Annex B
// for equations 6.61 and 6.62.
//
// Everything is unit-free arithmetic: callers pass one consistent system
// (N and mm where the standard's numbers are dimensional: Table 6.2 takes
// tf in mm and fy in N/mm2). Forces and moments are magnitudes unless a
// line says "signed".
#pragma once

#include <array>

#include "design/section_ec3.h"

namespace quorv {

// The buckling curves of Table 6.1.
enum class BucklingCurveEC3 { A0, A, B, C, D };

// alpha of the curve: 0.13, 0.21, 0.34, 0.49, 0.76.
double ImperfectionFactorEC3(BucklingCurveEC3 curve);

// Table 6.2 for a section of kind `kind` buckling about its strong axis
// (aboutZ false) or its weak axis: I or H by h / b and tf (mm), hollow
// sections hot-finished, solid and U sections "c". fy (N/mm2) of 460 or
// more takes the table's second column. An I or H with h / b > 1.2 and
// tf > 100 mm, which the table leaves out, takes the thick-flanged row's
// "d" ("c" from 460).
BucklingCurveEC3 FlexuralBucklingCurveEC3(EC3SectionKind kind, bool aboutZ, double h, double b,
                                          double tf, double fy);

// Table 6.4 for rolled I or H sections: "c" when h / b > 2, else "b".
BucklingCurveEC3 LateralBucklingCurveRolledEC3(double h, double b);

// chi of 6.3.1.2: 1 / (Phi + sqrt(Phi^2 - lambda^2)), Phi = 0.5 (1 +
// alpha (lambda - 0.2) + lambda^2), at most 1. No plateau: callers that
// skip slenderness up to 0.2 test it themselves.
double FlexuralReductionFactorEC3(double lambdaBar, double alpha);

// Ncr = pi^2 E I / Lcr^2; an Lcr of 0 or less gives +infinity (no buckling).
double EulerCriticalForceEC3(double E, double I, double Lcr);

// The moment-gradient factor C1 of the moment line sampled at the five
// places 0, L/4, L/2, 3L/4 and L (signed), with Mmax the largest |M| of
// the beam and k the end-restraint factor about the weak axis (1 fork
// supports, 0.5 fixed ends):
//   A1 = (Mmax^2 + a1 M1^2 + .. + a5 M5^2) / ((1 + a1 + .. + a5) Mmax^2),
//   a1 = a5 = 1 - k, a2 = a4 = 5 k, a3 = 10 / k,
//   A2 = |M1 + 2 M2 + 3 M3 + 2 M4 + M5| / (9 Mmax),
//   C1 = (sqrt(sqrt(k) A1 + ((1 - sqrt(k)) / 2 A2)^2) + (1 - sqrt(k)) / 2 A2) / A1.
// 1.0 for Mmax 0 or a k not above 0.
double MomentGradientFactorC1(const std::array<double, 5>& M, double Mmax, double k);

// Mcr = C1 pi^2 E Iz / (k L)^2 sqrt((k / kw)^2 Iw / Iz + (k L)^2 G It / (pi^2 E Iz)).
double ElasticCriticalMomentEC3(double C1, double E, double G, double Iz, double It, double Iw,
                                double L, double k, double kw);

// chiLT of the rolled-section method 6.3.2.3 (lambdaLT,0 0.4, beta 0.75):
// at most 1 and at most 1 / lambdaLT^2.
double LateralReductionRolledEC3(double lambdaLT, double alphaLT);
// chiLT of the general method 6.3.2.2: chi of 6.3.1.2 with alphaLT.
double LateralReductionGeneralEC3(double lambdaLT, double alphaLT);

// psi of an end-moment pair (signed): the smaller over the larger end
// moment, 0 when the larger is 0, limited to -1 .. 1. `equalTolerance`
// above 0 makes two ends closer than that fraction of their sum equal
// (psi 1).
double EndMomentRatioEC3(double M0, double Mn, double equalTolerance = 0.0);

// kc of Table 6.6 by the moment-shape letter: 'A' a straight line (psi of
// the ends, with the 0.025 equality test), 1 / (1.33 - 0.33 psi); 'B' or
// 'C' (distributed load) 0.94, 0.90 or 0.91 and 'D' or 'E' (point load)
// 0.86, 0.77 or 0.82 when both end moments are below 0.05 maxMoment, both
// at or above it, or one of each.
double CorrectionFactorKcEC3(char shape, double M0, double Mn, double maxMoment);

// chiLT,mod = chiLT / f, f = 1 - 0.5 (1 - kc) (1 - 2 (lambdaLT - 0.8)^2)
// at most 1; chiLT,mod at most 1 and at most 1 / lambdaLT^2.
double ModifiedLateralReductionEC3(double chiLT, double kc, double lambdaLT);

// The equivalent uniform moment factor Cm of Annex B Table B.3 for one
// axis: shape 'A' 0.6 + 0.4 psi; 'B' to 'E' from X = the larger end moment
// over the middle moment (signed, limited to -1 .. 1) and psi, 'B'/'C'
// taking the distributed-load column and 'D'/'E' the point-load one.
// `sameSign`: the end and middle moments are all >= 0 or all <= 0, or the
// middle moment is at least as large as the end moments (the forms of a
// governing middle moment). Every value is at least 0.4.
double EquivalentMomentFactorAnnexB(char shape, double psi, double X, bool sameSign);

// X of Table B.3 from the signed end moments and the middle moment.
double MidSpanMomentRatioAnnexB(double M0, double Mn, double Mmid);

// Everything the interaction factors read, the normal force as its
// compression magnitude NEd.
struct TInteractionInputEC3 {
  double NEd = 0.0, MyEd = 0.0, MzEd = 0.0;  // magnitudes
  double A = 0.0, Fy = 0.0, GammaM1 = 1.0;
  double NcrY = 0.0, NcrZ = 0.0, NcrT = 0.0, NcrTF = 0.0;
  double LambdaY = 0.0, LambdaZ = 0.0, ChiY = 1.0, ChiZ = 1.0, ChiLT = 1.0;
  int ClassY = 1, ClassZ = 1;
  bool IOrH = false;
  // Annex B: Cmy, Cmz (CmLT = Cmy). Annex A: Cmy,0 and Cmz,0 of Table A.2.
  double CmY = 1.0, CmZ = 1.0;
  // Annex A only.
  double It = 0.0, Iy = 0.0;
  double WelY = 0.0, WelZ = 0.0, WplY = 0.0, WplZ = 0.0;
  double GammaM0 = 1.0;
  double Lambda0 = 0.0;     // from Mcr of a uniform moment (C1 = 1)
  double C1 = 1.0;          // of the beam's own moment line, for lambda0,lim
};

struct TInteractionFactorsEC3 {
  double Kyy = 0.0, Kyz = 0.0, Kzy = 0.0, Kzz = 0.0;
  double CmY = 0.0, CmZ = 0.0, CmLT = 0.0;  // as used
};

// Annex B (Tables B.1, B.2 for members susceptible to torsional
// deformation): class 1 or 2 and class 3 or 4 forms by ClassY (kyy, kzy)
// and ClassZ (kzz, kyz).
TInteractionFactorsEC3 InteractionFactorsAnnexB(const TInteractionInputEC3& in);

// Annex A (Tables A.1, A.2) with the C factors and their lower bounds:
// kyy and kzy, which multiply My, by ClassY; kyz and kzz by ClassZ.
TInteractionFactorsEC3 InteractionFactorsAnnexA(const TInteractionInputEC3& in);

// Cmy,0 or Cmz,0 of Table A.2: 'A' 0.79 + 0.21 psi + 0.36 (psi - 0.33)
// NEd / Ncr; 'B'/'C' with small end moments 1 + 0.03 NEd / Ncr, 'D'/'E'
// with small end moments 1 - 0.18 NEd / Ncr; otherwise (needsDelta) the
// general 1 + (pi^2 E I delta / (L^2 Mmax) - 1) NEd / Ncr with `delta` the
// largest deflection in the plane of the bending.
double CmZeroAnnexA(char shape, double psi, double NEd, double Ncr, bool smallEndMoments,
                    double E, double I, double delta, double L, double Mmax);
// Whether Table A.2 needs the deflection for this shape and end moments.
bool CmZeroNeedsDeflection(char shape, bool smallEndMoments);

}  // namespace quorv
