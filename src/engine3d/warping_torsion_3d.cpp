#include "engine3d/warping_torsion_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine3d/beam_result_services_3d.h"
#include "engine3d/result_store_3d.h"

namespace quorv {

namespace {

bool BeamInJob(const Job& job, std::int32_t beam) {
  return beam >= 1 && beam <= job.BeamCount &&
         static_cast<std::size_t>(beam) <= job.BeamNodes.size();
}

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
    if (st.LoadCaseIndex < 0 || st.LoadCaseIndex >= stored) st.LoadCaseIndex = 0;
    AddEndRotations(job, r, st.Geometry, st.LoadCaseIndex, 1.0, rot);
    return rot;
  }
  if (w.ShownCombination < 1 || w.ShownCombination > job.CombinationCount) return rot;
  const auto c = static_cast<std::size_t>(w.ShownCombination - 1);
  if (c >= job.CombinationSizes.size() || c >= job.CombinationCases.size() ||
      c >= job.CombinationFactors.size())
    return rot;
  const std::size_t members =
      std::min({static_cast<std::size_t>(std::max(job.CombinationSizes[c], 0)),
                job.CombinationCases[c].size(), job.CombinationFactors[c].size()});
  for (std::size_t m = 0; m < members; ++m) {
    std::int32_t index = static_cast<std::int32_t>(job.CombinationCases[c][m]) - 1;
    if (index < 0 || index >= stored) {
      index = 0;
      w.ShownCombination = 1;
    }
    st.LoadCaseIndex = index;
    w.ShownFactor = job.CombinationFactors[c][m];
    AddEndRotations(job, r, st.Geometry, index, w.ShownFactor, rot);
  }
  return rot;
}

// T_sv, T_w and B at x.
struct TorsionAt {
  double Tsv = 0.0, Tw = 0.0, B = 0.0;
};

TorsionAt TorsionAtPlace(const TTorsionConstants3D& c, const TTorsionSection3D& s) {
  const double l = c.Lambda, sh = std::sinh(l * s.x), ch = std::cosh(l * s.x);
  TorsionAt t;
  t.Tsv = s.G * s.It * (l * c.C1 * ch + l * c.C2 * sh + c.C3);
  t.Tw = -s.E * s.Iw * l * l * l * (c.C1 * ch + c.C2 * sh);
  t.B = -s.E * s.Iw * l * l * (c.C1 * sh + c.C2 * ch);
  return t;
}

// Fits the twist, or tells why the stresses come from Mx alone (true) or
// cannot be had (false, `failed`).
bool WarpingTwist(const Job& job, const Results& results, TBeamEvaluation3D& st,
                  std::int32_t beam, const TTorsionSection3D& s, TTorsionConstants3D& c,
                  bool& failed) {
  failed = false;
  if (WarpingLetter3D(job, beam) == 'F' || s.Iw == 0.0) return false;
  const TorsionSolution3D sol =
      TorsionParameters3D(job, results, st, beam, s.L, s.E, s.G, s.It, s.Iw, c);
  if (sol == TorsionSolution3D::NotComputed) failed = true;
  return sol == TorsionSolution3D::Solved;
}

}  // namespace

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
  if (!GetBeamGeometry3D(job, results, st, Beam, geometryCase))
    return TorsionSolution3D::NotComputed;
  const double lambda = std::sqrt(G * It / (E * Iw));
  c.Lambda = lambda;
  c.LambdaL = lambda * L;
  const char letter = WarpingLetter3D(job, Beam);
  if (letter == 'F') return TorsionSolution3D::NoWarping;

  const std::array<double, 6> rot = ShownEndRotations(job, results, st);
  const TDirectionCosines3D k = BeamDirectionCosines3D(st.Geometry);
  const double phiI = k.lx * rot[0] + k.mx * rot[1] + k.nx * rot[2];
  const double phiJ = k.lx * rot[3] + k.mx * rot[4] + k.nx * rot[5];
  const double d = phiJ - phiI, q = c.LambdaL;
  const double sh = std::sinh(q), ch = std::cosh(q), th = std::tanh(q);
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0;
  switch (letter) {
    case 'B':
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
  if (!std::isfinite(C1) || !std::isfinite(C2) || !std::isfinite(C3) || !std::isfinite(C4) ||
      !std::isfinite(lambda))
    return TorsionSolution3D::NotFinite;
  c.C1 = C1;
  c.C2 = C2;
  c.C3 = C3;
  c.C4 = C4;
  return TorsionSolution3D::Solved;
}

bool TorsionMomentsAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             std::int32_t Beam, const TTorsionSection3D& s,
                             TTorsionStressesIH3D& out) {
  out = {};
  if (!BeamInJob(job, Beam) || !(s.It > 0.0) || !(s.E > 0.0) || !(s.G > 0.0)) return false;
  if (!(s.tw > 0.0) || !(s.tf > 0.0)) return false;
  TTorsionConstants3D c;
  bool failed = false;
  if (!WarpingTwist(job, results, state, Beam, s, c, failed)) {
    if (failed) return false;
    out.TauFlange = std::abs(s.Mx / s.It * s.tf);
    out.TauWeb = std::abs(s.Mx / s.It * s.tw);
    return true;
  }
  if (!(s.b > 0.0) || !(s.h - s.tf > 0.0)) return false;
  const TorsionAt t = TorsionAtPlace(c, s);
  out.TauFlange = std::abs(t.Tsv / s.It * s.tf);
  out.TauWeb = std::abs(t.Tsv / s.It * s.tw);
  const double S = s.b * s.b * (s.h - s.tf) * s.tf / 16.0;
  out.TauWarping = std::abs(t.Tw * S / (s.tf * s.Iw));
  const double omega = s.b * (s.h - s.tf) / 4.0;
  out.SigmaWarping = std::abs(t.B * omega / s.Iw);
  return true;
}

bool TorsionStressesAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                              std::int32_t Beam, const TTorsionSection3D& s,
                              TTorsionStressesU3D& out) {
  out = {};
  if (!BeamInJob(job, Beam) || !(s.It > 0.0) || !(s.E > 0.0) || !(s.G > 0.0)) return false;
  if (!(s.tw > 0.0) || !(s.tf > 0.0)) return false;
  TTorsionConstants3D c;
  bool failed = false;
  if (!WarpingTwist(job, results, state, Beam, s, c, failed)) {
    if (failed) return false;
    out.TauFlange = std::abs(s.Mx / s.It * s.tf);
    out.TauWeb = std::abs(s.Mx / s.It * s.tw);
    return true;
  }
  const double hp = s.h - s.tf;
  if (!(s.b > 0.0) || !(hp > 0.0)) return false;
  const TorsionAt t = TorsionAtPlace(c, s);
  out.TauFlange = std::abs(t.Tsv) / s.It * s.tf;
  out.TauWeb = std::abs(t.Tsv) / s.It * s.tw;
  // The shear centre's distance from the web.
  const double e = s.b * s.b * s.tf / (2.0 * s.b * s.tf + hp * s.tw / 3.0);
  const double S1 = (s.b - e) * (s.b - e) * hp * s.tf / 4.0;
  const double S2 = hp * s.b * s.tf * (s.b - 2.0 * e) / 4.0;
  const double S3 = S2 - hp * hp * e * s.tw / 8.0;
  out.TauWarping1 = std::abs(t.Tw * S1 / (s.tf * s.Iw));
  out.TauWarping2 = std::abs(t.Tw * S2 / (s.tf * s.Iw));
  out.TauWarping3 = std::abs(t.Tw * S3 / (s.tw * s.Iw));
  out.SigmaWarping1 = std::abs(t.B * hp * (s.b - e) / 4.0 / s.Iw);
  out.SigmaWarping2 = std::abs(t.B * hp * e / 2.0 / s.Iw);
  return true;
}

}  // namespace quorv
