// The Eurocode 3 (EN 1993-1-1) checks at a place of a 2D steel beam: the
// cross-section class and resistance of a prismatic beam (6.2, with the
// shear reduction of 6.2.8 and the interaction of 6.2.9), the member
// buckling values of 6.3 (flexural, torsional, lateral-torsional and the
// combined check with the interaction factors of Annex A or Annex B), and
// the cross-section check of a tapered rectangular beam.
//
// Every input is brought to N and mm whatever the job's unit system, so
// that the dimensional relations of the standard (the 235 of epsilon, the
// 40 and 100 mm flange limits of the curve table, the S 460 column) hold
// in imperial jobs too; the ratios do not depend on it. The values of a
// beam that do not depend on the place (section properties, critical
// forces and moments, reduction factors, moment factors, the deflection
// of Annex A) are formed once per beam and shown case and kept in the
// check state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "design/ec3_member_buckling.h"
#include "design/section_ec3.h"
#include "engine2d/beam_checks_2d.h"
#include "model/beam_properties.h"
#include "model/job.h"

namespace quorv {

struct TBeamEvaluation2D;
struct TPointCheckState2D;

// The unity value of a beam the check cannot judge (no usable Eurocode 3
// data): far above 1, so that it never passes.
inline constexpr double EC3NotJudged = 1.1e28;
// A member value the formulas cannot give (a compression at or beyond a
// critical force): failing.
inline constexpr double EC3MemberFails = 1e28;

// The place-independent values of one beam in one shown case, N and mm.
struct TEC3BeamValues2D {
  // What they were formed for.
  const Job* ForJob = nullptr;
  std::int32_t Beam = 0;
  std::int32_t Places = -1;
  double KeyLength = 0.0, KeyM0 = 0.0, KeyM1 = 0.0, KeyMm = 0.0, KeyM3 = 0.0, KeyMn = 0.0;
  char KeyShape = ' ';

  bool Usable = false;  // the beam has Eurocode 3 data the check can use
  TEC3Section Section;  // b and h in the plane of bending (exchanged for a weak-axis box or bar)
  TEC3SectionProperties Props;
  bool StrongAxis = true;  // a circular hollow section counts as not strong-axis
  double E = 0.0, G = 0.0, A = 0.0, I = 0.0, WAbove = 0.0, WUnder = 0.0, WpWe = 1.0;
  double Fy = 0.0, FyT = 0.0, GammaM0 = 1.0, GammaM1 = 1.0, L = 0.0;

  // Member values.
  double RatioIn = 0.0, LcrY = 0.0, LcrZ = 0.0;
  double NcrY = 0.0, NcrZ = 0.0, NcrT = 0.0, NcrTF = 0.0;  // +infinity: no buckling
  double LambdaY = 0.0, LambdaZ = 1.0, ChiY = 1.0, ChiZ = 1.0, ChiT = 1.0;
  bool OutOfPlane = false;
  char Shape = 'A';
  double Mmax = 0.0, M0 = 0.0, Mm = 0.0, Mn = 0.0;  // N mm, signed but Mmax
  double C1 = 1.0;
  int LateralKind = 0;  // 0 none (weak axis, circular), 1 rolled I or H, 2 general
  // By the modulus of the class: [0] classes 1 and 2 (plastic), [1] 3 and 4.
  std::array<double, 2> Mcr{}, LambdaLT{}, ChiLT{1.0, 1.0}, Lambda0{};
  double CmyB = 1.0;         // Annex B
  double PsiA = 0.0;         // Annex A, 'A': the end ratio without the equality test
  bool SmallEnds = true;     // both end moments below 5 % of the largest
  double Delta = 0.0;        // Annex A: largest deflection from the chord, mm
};

struct TEC3MemberValues2D {
  double InPlane = 0.0, OutOfPlane = 0.0, Third = 0.0;
  bool TorsionGoverns = false;
};

struct TEC3PointResult2D {
  double Unity = 0.0;
  int SectionClass = 1;
  // 1 tension, 2 compression (or the normal-force ratio above 1), 3
  // bending, 4 shear (or the shear ratio above 1), 5 bending with shear, 7
  // normal force with bending and/or shear.
  int Code = 1;
  TKnikKipMaatgevend Marks;
  TEC3MemberValues2D Member;
};

// The Eurocode 3 check at `place` (0..DivisionCount) of prismatic `beam`
// with the shape letter of its moment line and V, N (negative in
// compression) and M of the place in the user's units; the moment line of
// `evaluation` gives the member values. A beam outside the job or without
// usable data gives EC3NotJudged, class 1 and no marks.
TEC3PointResult2D UnityCheckEC3Point(const Job& job, const TBeamEvaluation2D& evaluation,
                                     TPointCheckState2D& state, std::int32_t beam,
                                     std::int32_t place, char shape, double V, double N, double M);

// The member values of 6.3 for N (N, negative in compression) and M (N mm)
// at a place of a section of class `sectionClass`, forces below
// state.CheckTolerance counting as absent; also records the buckling-length
// ratios used.
TEC3MemberValues2D MemberBucklingCheckEC3(const Job& job, const TBeamEvaluation2D& evaluation,
                                          TPointCheckState2D& state, std::int32_t beam, char shape,
                                          int sectionClass, double N, double M);

// The place-independent values of `beam` for the moment line of
// `evaluation` (N and mm), kept in state.EC3Beam: formed again with
// `refresh` (the first place of an evaluation) or when the beam, its shape,
// its length or the moments at its five quarter places differ from the
// last call.
const TEC3BeamValues2D& EC3BeamValues2D(const Job& job, const TBeamEvaluation2D& evaluation,
                                        TPointCheckState2D& state, std::int32_t beam, char shape,
                                        bool refresh);

struct TTaperedCheck2D {
  double SigmaN = 0.0, SigmaM = 0.0;  // N/mm2 or lb/in2
  double Unity = 0.0;
  // 1 tension, 2 compression, 3 bending, 4 shear (or its ratio above 1), 5
  // bending with shear, 6 normal force with bending and/or shear.
  int Code = 1;
};

// The cross-section check at a place of tapered `beam` (a rectangle of the
// row's width and height h at the place, user's units) for M, N and V.
// False, and `out` untouched, for a concrete beam whose reinforcement is
// calculated.
bool PlasticCheckTaperedPoint2D(const Job& job, std::int32_t beam, double h, double M, double N,
                                double V, TTaperedCheck2D& out);

}  // namespace quorv
