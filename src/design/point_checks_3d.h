// The member checks at one place of a 3D beam, on the six force
// distributions that the along-beam core computed into a TBeamEvaluation3D:
//
//  - StressCheckAtPlace3D: the elastic check (the four corner stresses,
//    the torsion stresses by Von Mises, the ratio to the allowable
//    stresses and an optional Euler check), or with TimberCheckEC5 the
//    EN 1995-1-1 check of 6.2.3, 6.2.4 and 6.3.2;
//  - Eurocode3CheckAtPlace3D: the EN 1993-1-1 section classes of Table
//    5.2, the cross-section resistance of 6.2 with St. Venant and warping
//    torsion, and then the member buckling of Eurocode3BucklingAtPlace3D.
//
// Every check hands back one TPlaceCheck3D. A place that cannot be judged
// (no allowable stresses or strengths, missing section values, a ratio
// that is not a finite number) has Unity 1.1e28; no check returns NaN.
// The marks of the place go into state.GoverningBuckling, the kind of the
// elastic check into state.UnityCheckKind and the buckling ratios used
// into state.BucklingRatiosUsed3D. The job and the results are only read.
//
// Stresses are in N/mm2 in the metric unit systems and lb/in2 in the
// imperial ones, as the allowable stresses are entered; the Eurocode 3
// check works in N and mm whatever the job's units.
#pragma once

#include <array>
#include <cstdint>

#include "design/ec3_member_buckling.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

inline constexpr double UnjudgedUnity3D = 1.1e28;

// The result of one place.
struct TPlaceCheck3D {
  double MaxStress = 0.0;  // tension side, N/mm2 (lb/in2)
  double MinStress = 0.0;  // compression side
  double Unity = 0.0;
  bool MaxExceeded = false;  // Eurocode 5 only
  bool MinExceeded = false;
  int ClassY = 1, ClassZ = 1;  // Eurocode 3 only
  int Cause = 1;               // Eurocode 3: 1 bending .. 7 warping normal stress
  TKnikKipMaatgevend Marks;    // as written into GoverningBuckling[Place]
};

// The moment shapes of the beam with the maxima they were classified by
// (ClassifyMomentShape3D's letters and the state's four maxima).
struct TBeamMomentShapes3D {
  char ShapeMy = 'A';
  char ShapeMz = 'A';
  double MaxMomentY3D = 0.0, MaxMomentZ3D = 0.0;        // job units
  double MaxMomentYNmm3D = 0.0, MaxMomentZNmm3D = 0.0;  // N mm (lb in)
};
TBeamMomentShapes3D BeamMomentShapes3D(const TMomentShapes3D& shapes,
                                       const TBeamEvaluation3D& state);

// The forces at the place in the job's units, N tension positive.
struct TPlaceForces3D {
  double N = 0.0, Mx = 0.0, My = 0.0, Mz = 0.0, Vy = 0.0, Vz = 0.0;
};
// The forces at place `Place` of the state's distributions.
TPlaceForces3D PlaceForces3D(const TBeamEvaluation3D& state, std::int32_t Place);

// The largest lateral deflection of the current beam in each bending
// plane for the case shown: DeltaY in the plane of My (along local z),
// DeltaZ in the plane of Mz (along local y), in the job's length unit.
// Annex A's moment factors read it.
class BeamDisplacementSource3D {
 public:
  virtual ~BeamDisplacementSource3D() = default;
  // False: not available.
  virtual bool LargestBeamDisplacements3D(const Job& job, const Results& results,
                                          const TBeamEvaluation3D& state, std::int32_t Beam,
                                          double& DeltaY, double& DeltaZ) = 0;
};

// A source with nothing available, for callers that want the checks
// without deflections: a place whose Annex A factors need one is not judged.
class NoBeamDisplacements3D final : public BeamDisplacementSource3D {
 public:
  bool LargestBeamDisplacements3D(const Job&, const Results&, const TBeamEvaluation3D&,
                                  std::int32_t, double&, double&) override {
    return false;
  }
};
// The program's source: the largest absolute value of the displacement
// lines of the beam for the case the state shows (false when the state
// does not hold that beam).
BeamDisplacementSource3D& ComputeBeamDisplacements3D();

// The beam-level buckling values of the last beam and case, kept so that
// the places of one beam do not compute them again.
struct TBeamBucklingValues3D {
  bool Valid = false;
  const Job* JobId = nullptr;
  std::array<double, 64> Key{};
  // Ratios and Euler forces (N), slenderness and chi of both axes.
  double BetaY = 0.0, BetaZ = 0.0;
  double NcrY = 0.0, NcrZ = 0.0, NcrT = 0.0, NcrTF = 0.0;
  double LambdaY = 0.0, LambdaZ = 0.0, ChiY = 1.0, ChiZ = 1.0, ChiT = 1.0;
  // Mcr of the beam's moment line and of a uniform moment (N mm), C1.
  double Mcr = 0.0, Mcr0 = 0.0, C1 = 1.0;
  // By Wy of class 1 or 2 [0] and class 3 or 4 [1]: lambdaLT, chiLT as the
  // bending check takes it (modified for I or H) and lambda0 of Annex A.
  std::array<double, 2> LambdaLT{}, ChiLT{}, Lambda0{};
  // Annex B's Cm of both axes, psi and the end and middle moments (N mm).
  double CmY = 1.0, CmZ = 1.0, PsiY = 0.0, PsiZ = 0.0;
  bool SmallEndsY = true, SmallEndsZ = true;
  // Annex A's deflections (mm); false when not available.
  bool DeltaKnown = false;
  double DeltaY = 0.0, DeltaZ = 0.0;
};

// What the checks keep between places: the beam-level buckling values and
// the deflection source.
struct TPointChecks3D {
  BeamDisplacementSource3D* Displacements = &ComputeBeamDisplacements3D();
  TBeamBucklingValues3D Buckling;
};

// The elastic or timber check at place `Place` (0 .. DivisionCount) of
// `Beam` (1 .. BeamCount), L and X the beam length and the place's
// distance from node I in the job's length unit. False (Unity 1.1e28,
// nothing read) for a beam or place outside the arrays.
bool StressCheckAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                          TPointChecks3D& checks, std::int32_t Beam, std::int32_t Place,
                          bool EulerCheck, double L, double X, TPlaceCheck3D& out);

// The Eurocode 3 check at place `Place` with the forces `f` of the place
// and the beam's moment shapes.
bool Eurocode3CheckAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             TPointChecks3D& checks, std::int32_t Beam, std::int32_t Place,
                             bool BucklingCheck, double L, double X, const TPlaceForces3D& f,
                             const TBeamMomentShapes3D& shapes, TPlaceCheck3D& out);

// The names the check driver of the stress and unity pages knows them by.
inline bool ElasticPointCheck3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                                TPointChecks3D& checks, std::int32_t Beam, std::int32_t Place,
                                bool ElasticBuckling, double L, double X, TPlaceCheck3D& out) {
  return StressCheckAtPlace3D(job, results, state, checks, Beam, Place, ElasticBuckling, L, X,
                              out);
}
inline bool EC3PointCheck3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                            TPointChecks3D& checks, std::int32_t Beam, std::int32_t Place,
                            bool BucklingEC3, double L, double X, const TPlaceForces3D& f,
                            const TBeamMomentShapes3D& shapes, TPlaceCheck3D& out) {
  return Eurocode3CheckAtPlace3D(job, results, state, checks, Beam, Place, BucklingEC3, L, X, f,
                                 shapes, out);
}

// The section values of a 3D steel beam in N and mm, as the Eurocode 3
// check and its buckling part read them.
struct TSteelSection3D {
  EC3SectionKind Kind = EC3SectionKind::RectangularSolid;
  double b = 0.0, h = 0.0, tw = 0.0, tf = 0.0, r = 0.0;  // t of hollow sections in tw
  double E = 0.0, G = 0.0, A = 0.0, It = 0.0, Iy = 0.0, Iz = 0.0, Iw = 0.0;
  double RatioY = 1.0, RatioZ = 1.0;
  double WyAbove = 0.0, WyUnder = 0.0, WzAbove = 0.0, WzUnder = 0.0, Wt = 0.0;
  double Fyt = 0.0, Fyc = 0.0;  // N/mm2
  double GammaM0 = 1.0, GammaM1 = 1.0;
  double L = 0.0;  // mm
};

// The member ratios of clause 6.3: rY, rZ about the axes (flexural
// buckling or 6.61 / 6.62), rT torsional or lateral-torsional.
struct TBucklingRatios3D {
  double RY = 0.0, RZ = 0.0, RT = 0.0;
  bool TorsionGoverns = false;
  bool Judged = true;  // false: a value the check needs is not available
};

// The buckling ratios at place `Place` of `Beam` for the forces in N and
// N mm (N tension positive, My and Mz signed or not) and the section `s`.
// Writes BucklingRatiosUsed3D and state.TorsionGoverns.
TBucklingRatios3D Eurocode3BucklingAtPlace3D(const Job& job, const Results& results,
                                             TBeamEvaluation3D& state, TPointChecks3D& checks,
                                             std::int32_t Beam, std::int32_t Place, int ClassY,
                                             int ClassZ, const TBeamMomentShapes3D& shapes,
                                             double N, double My, double Mz,
                                             const TSteelSection3D& s);

// The steel section of `Beam` in N and mm from the job (every unit system
// converted); false when a value the check divides by is missing.
bool SteelSectionOfBeam3D(const Job& job, std::int32_t Beam, double L, TSteelSection3D& s);

// The cross-section classes of Table 5.2 about both axes for the forces
// N, My, Mz (N, N mm; N tension positive); `webN` the normal force the
// web's alpha takes (the beam's largest modal force in the earthquake
// case, with the sign of N). The zero flags say which of N, My and Mz
// lie below the place's force tolerance: I, H and U sections test those,
// hollow sections their moments exactly.
struct TSectionClasses3D {
  int ClassY = 1, ClassZ = 1;
};
TSectionClasses3D ClassifySection3D(const TSteelSection3D& s, double N, double My, double Mz,
                                    double webN, bool zeroN, bool zeroMy, bool zeroMz);

}  // namespace quorv
