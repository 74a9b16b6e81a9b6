/*
 * Computes torsion with restrained warping along a 3D beam and the stresses that follow from it.
 * TorsionParameters3D fits phi(x) = C1 sinh(lambda x) + C2 cosh(lambda x) + C3 x + C4 to the end
 * twists of the case or combination shown, and TorsionAtPlace takes the torsion moments and the
 * bimoment from its derivatives. Both stress functions go through StressRoad, which picks the
 * fitted twist, the plain moment Mx or failure. The evaluation state is working storage: its
 * geometry, case index and shown factor can change during a call.
 */
#include "engine3d/warping_torsion_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine3d/beam_lookups_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/check_units.h"

namespace quorv {

namespace {

// The global rotations of both ends in one case, times `factor`, added.
void AddEndRotations(const Job& job, const Results& r, const TBeamGeometry3D& g,
                     std::int32_t caseIndex, double factor, std::array<double, 6>& rot) {
  for (std::int32_t k = 0; k < 3; ++k) {
    rot[static_cast<std::size_t>(k)] +=
        factor * ReadNodeDisplacement3D(job, r, caseIndex, g.BeamDofBaseI + 3 + k);
    rot[static_cast<std::size_t>(3 + k)] +=
        factor * ReadNodeDisplacement3D(job, r, caseIndex, g.BeamDofBaseJ + 3 + k);
  }
}

// The end rotations of the case shown, stepping LoadCaseIndex and
// ShownFactor through a combination.
std::array<double, 6> ShownEndRotations(const Job& job, const Results& r,
                                        TBeamEvaluation3D& st) {
  std::array<double, 6> rot{};
  WorkValues& w = st.Work;
  const std::int32_t stored = StoredCaseCount3D(job);
  if (w.ShowBaseCases) {
    w.ShownFactor = 1.0;
    // The corrected index is written back to the state; TorsionParameters3D likewise falls back to
    // case 0 for the geometry.
    if (st.LoadCaseIndex < 0 || st.LoadCaseIndex >= stored) st.LoadCaseIndex = 0;
    AddEndRotations(job, r, st.Geometry, st.LoadCaseIndex, 1.0, rot);
    return rot;
  }
  ForEachCombinationMember3D(job, st, [&] {
    AddEndRotations(job, r, st.Geometry, st.LoadCaseIndex, w.ShownFactor, rot);
  });
  return rot;
}

// T_sv, T_w and B at x.
struct TorsionAt {
  double Tsv = 0.0, Tw = 0.0, B = 0.0;
};

// With phi the fitted twist, Tsv is G It phi', Tw is -E Iw phi''' and B is -E Iw phi''. Since G It
// = E Iw lambda^2, the hyperbolic terms cancel in Tsv + Tw, which is G It C3 at each x.
TorsionAt TorsionAtPlace(const TTorsionConstants3D& c, const TTorsionSection3D& s) {
  const double l = c.Lambda, sh = std::sinh(l * s.x), ch = std::cosh(l * s.x);
  TorsionAt t;
  t.Tsv = s.G * s.It * (l * c.C1 * ch + l * c.C2 * sh + c.C3);
  t.Tw = -s.E * s.Iw * l * l * l * (c.C1 * ch + c.C2 * sh);
  t.B = -s.E * s.Iw * l * l * (c.C1 * sh + c.C2 * ch);
  return t;
}

// How the stresses of a place are had: not at all (a value the stresses
// need is not above 0, or the beam is not in the job), from Mx alone (no
// warping, or a twist beyond doubles; tauFlange and tauWeb are set), or
// from the fitted twist `t` at the place.
enum class Road { Failed, StVenant, Warping };

Road StressRoad(const Job& job, const Results& results, TBeamEvaluation3D& st, std::int32_t beam,
                const TTorsionSection3D& s, TorsionAt& t, double& tauFlange, double& tauWeb) {
  // Written as !(value > 0) so that a NaN is refused along with zero and negative values.
  if (!BeamInJob(job, beam) || !(s.It > 0.0) || !(s.E > 0.0) || !(s.G > 0.0)) return Road::Failed;
  if (!(s.tw > 0.0) || !(s.tf > 0.0)) return Road::Failed;
  TorsionSolution3D sol = TorsionSolution3D::NoWarping;
  TTorsionConstants3D c;
  // TorsionParameters3D divides by Iw, so a section without warping stiffness stays on NoWarping
  // and does not call it.
  if (WarpingLetter3D(job, beam) != 'F' && s.Iw != 0.0)
    sol = TorsionParameters3D(job, results, st, beam, s.L, s.E, s.G, s.It, s.Iw, c);
  if (sol == TorsionSolution3D::NotComputed) return Road::Failed;
  if (sol != TorsionSolution3D::Solved) {
    tauFlange = std::abs(s.Mx / s.It * s.tf);
    tauWeb = std::abs(s.Mx / s.It * s.tw);
    return Road::StVenant;
  }
  // These dimensions matter only to the warping terms, so they are tested only here; a section
  // lacking them can still get its stresses from Mx alone.
  if (!(s.b > 0.0) || !(s.h - s.tf > 0.0)) return Road::Failed;
  t = TorsionAtPlace(c, s);
  // Uses Tsv instead of Mx, because warping carries the rest of the moment.
  tauFlange = std::abs(t.Tsv) / s.It * s.tf;
  tauWeb = std::abs(t.Tsv) / s.It * s.tw;
  return Road::Warping;
}

}  // namespace

// A missing or zero code counts as 'B', lower case is raised, and a letter other than B, L or R
// becomes 'F': 'l' gives 'L', 'x' gives 'F'.
char WarpingLetter3D(const Job& job, std::int32_t Beam) {
  const auto b = static_cast<std::size_t>(Beam - 1);
  char code = Beam >= 1 && b < job.SectionCode3D.size() ? job.SectionCode3D[b] : '\0';
  if (code == '\0') code = 'B';
  if (code >= 'a' && code <= 'z') code = static_cast<char>(code - 'a' + 'A');
  return code == 'B' || code == 'L' || code == 'R' ? code : 'F';
}

TorsionSolution3D TorsionParameters3D(const Job& job, const Results& results,
                                      TBeamEvaluation3D& st, std::int32_t Beam, double L,
                                      double E, double G, double It, double Iw,
                                      TTorsionConstants3D& c) {
  if (!BeamInJob(job, Beam)) return TorsionSolution3D::NotComputed;
  std::int32_t geometryCase = st.LoadCaseIndex;
  if (geometryCase < 0 || geometryCase >= StoredCaseCount3D(job)) geometryCase = 0;
  // Has to precede ShownEndRotations and the direction cosines, which both read st.Geometry.
  if (!GetBeamGeometry3D(job, results, st, Beam, geometryCase))
    return TorsionSolution3D::NotComputed;
  const double lambda = std::sqrt(G * It / (E * Iw));
  // Set before the letter is looked at, so a NoWarping result carries Lambda and LambdaL as well.
  c.Lambda = lambda;
  c.LambdaL = lambda * L;
  const char letter = WarpingLetter3D(job, Beam);
  if (letter == 'F') return TorsionSolution3D::NoWarping;

  const std::array<double, 6> rot = ShownEndRotations(job, results, st);
  const TDirectionCosines3D k = BeamDirectionCosines3D(st.Geometry);
  // The twist of an end is the component of its global rotations along the beam axis.
  const double phiI = k.lx * rot[0] + k.mx * rot[1] + k.nx * rot[2];
  const double phiJ = k.lx * rot[3] + k.mx * rot[4] + k.nx * rot[5];
  // Only the difference of the end twists enters C1 to C3; a rotation common to both ends goes
  // into C4 and causes no stress.
  const double d = phiJ - phiI, q = c.LambdaL;
  const double sh = std::sinh(q), ch = std::cosh(q), th = std::tanh(q);
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0;
  switch (letter) {
    case 'B':
      // Warping held at both ends: phi' is 0 at x = 0 and at x = L.
      C1 = d / (sh + (1.0 - ch) / th - q - (1.0 - ch) / sh);
      C2 = (1.0 - ch) * C1 / sh;
      C3 = -lambda * C1;
      C4 = phiI - C2;
      break;
    case 'L':
      C1 = d / (th - q);
      C2 = -th * C1;
      C3 = -lambda * C1;
      C4 = phiI - C2;
      break;
    default:  // 'R'
      C1 = d / (sh - ch * q);
      C2 = 0.0;
      C3 = -lambda * ch * C1;
      C4 = phiI;
      break;
  }
  // C1 to C4 reach the caller only when all are finite; otherwise StressRoad falls back to the
  // stresses from Mx alone.
  if (!std::isfinite(C1) || !std::isfinite(C2) || !std::isfinite(C3) || !std::isfinite(C4) ||
      !std::isfinite(lambda))
    return TorsionSolution3D::NotFinite;
  c.C1 = C1;
  c.C2 = C2;
  c.C3 = C3;
  c.C4 = C4;
  return TorsionSolution3D::Solved;
}

TTorsionSection3D TorsionSectionData3D(const Job& job, std::int32_t Beam, double L) {
  TTorsionSection3D t;
  const auto& rows = job.BeamProps.PropertyRows;
  if (Beam < 1 || static_cast<std::size_t>(Beam - 1) >= rows.size()) return t;
  const auto& row = rows[static_cast<std::size_t>(Beam - 1)];
  const TUnitSystem& u = job.UnitSystem;
  // Iw scales with the sixth power of length and It with the fourth: a factor of 10 multiplies
  // them by 10^6 and 10^4. Place, moment and plate dimensions are left for the caller to set.
  const double len = CheckLengthFactor(u), len3 = len * len * len;
  const double stress = CheckStressFactor(u);
  t.Iw = row[Prop3Warping] * len3 * len3;
  t.It = row[Prop3Ixx] * len3 * len;
  t.G = row[Prop3ShearModulus] * stress;
  t.E = row[Prop3EModulus] * stress;
  t.L = L * len;
  return t;
}

double TorsionMomentDisplayFactor3D(const TUnitSystem& units) {
  return 1.0 / CheckMomentFactor(units);
}

double BimomentDisplayFactor3D(const TUnitSystem& units) {
  // A bimoment is a moment times a length, so both factors are undone.
  return 1.0 / (CheckMomentFactor(units) * CheckLengthFactor(units));
}

bool TorsionMomentsAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             std::int32_t Beam, const TTorsionSection3D& s,
                             TTorsionStressesIH3D& out) {
  out = {};
  TorsionAt t;
  const Road road = StressRoad(job, results, state, Beam, s, t, out.TauFlange, out.TauWeb);
  // Without warping the call still succeeds, with the two St. Venant stresses set and the warping
  // ones as cleared above.
  if (road != Road::Warping) return road == Road::StVenant;
  const double hp = s.h - s.tf;
  const double S = s.b * s.b * hp * s.tf / 16.0;
  out.TauWarping = std::abs(t.Tw * S / (s.tf * s.Iw));
  const double omega = s.b * hp / 4.0;
  out.SigmaWarping = std::abs(t.B * omega / s.Iw);
  return true;
}

bool TorsionStressesAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                              std::int32_t Beam, const TTorsionSection3D& s,
                              TTorsionStressesU3D& out) {
  out = {};
  TorsionAt t;
  const Road road = StressRoad(job, results, state, Beam, s, t, out.TauFlange, out.TauWeb);
  if (road != Road::Warping) return road == Road::StVenant;
  const double hp = s.h - s.tf;
  // The shear centre's distance from the web.
  const double e = s.b * s.b * s.tf / (2.0 * s.b * s.tf + hp * s.tw / 3.0);
  // S1 belongs to the point in the flange where the sectorial coordinate is zero, S2 to the corner
  // with the web, S3 to mid-web. For b = 10, hp = 18 and both thicknesses 1, e is 3.85 and they
  // are about 170, 104 and -52; the sign drops out in the absolute values below.
  const double S1 = (s.b - e) * (s.b - e) * hp * s.tf / 4.0;
  const double S2 = hp * s.b * s.tf * (s.b - 2.0 * e) / 4.0;
  const double S3 = S2 - hp * hp * e * s.tw / 8.0;
  out.TauWarping1 = std::abs(t.Tw * S1 / (s.tf * s.Iw));
  out.TauWarping2 = std::abs(t.Tw * S2 / (s.tf * s.Iw));
  // Divided by the web thickness, unlike the two above, because this point lies in the web.
  out.TauWarping3 = std::abs(t.Tw * S3 / (s.tw * s.Iw));
  out.SigmaWarping1 = std::abs(t.B * hp * (s.b - e) / 4.0 / s.Iw);
  out.SigmaWarping2 = std::abs(t.B * hp * e / 2.0 / s.Iw);
  return true;
}

}  // namespace quorv
