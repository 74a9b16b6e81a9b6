// Warping (Vlasov) torsion of 3D beams with I, H or U sections: the twist
// phi(x) = C1 sinh(lambda x) + C2 cosh(lambda x) + C3 x + C4 of the current
// beam, lambda = sqrt(G It / (E Iw)), fitted to the twists of its end nodes
// in the shown case and to the warping restraint of its section code ('B'
// both ends, 'L' end I, 'R' end J: phi' = 0 there, phi'' = 0 at a free
// end), and the torsion stresses it gives at a place. From it: St. Venant
// moment T_sv = G It phi', warping moment T_w = -E Iw phi''', bi-moment
// B = -E Iw phi''; T_sv + T_w = G It C3 along the beam.
//
// Nothing converts units: the caller hands over one consistent system.
#pragma once

#include <cstdint>

#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

struct TTorsionConstants3D {
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0;
  double Lambda = 0.0, LambdaL = 0.0;
};

enum class TorsionSolution3D {
  Solved,      // C1 .. C4 hold the twist of a 'B', 'L' or 'R' beam
  NoWarping,   // the letter is 'F' (or unknown): only Lambda and LambdaL
  NotFinite,   // the solution does not fit in doubles; C1 .. C4 as they were
  NotComputed  // the beam is not in the job or the geometry cannot be had
};

// The warping letter of `Beam` as the engine reads it: upper case, the zero
// character as 'B', any letter other than B, L, R as 'F'.
char WarpingLetter3D(const Job& job, std::int32_t Beam);

// Runs GetBeamGeometry3D for Beam and the case shown, reads the end twists
// of the shown base case (ShownFactor 1) or combination (the factored sum;
// LoadCaseIndex and ShownFactor end at the last member), and fits the twist.
TorsionSolution3D TorsionParameters3D(const Job& job, const Results& results,
                                      TBeamEvaluation3D& state, std::int32_t Beam, double L,
                                      double E, double G, double It, double Iw,
                                      TTorsionConstants3D& c);

// The section and material values the stress routines take, and the place.
struct TTorsionSection3D {
  double Mx = 0.0;  // torsion moment at the place (used without warping)
  double Iw = 0.0, It = 0.0, G = 0.0, E = 0.0, L = 0.0, x = 0.0;
  double b = 0.0, h = 0.0, tw = 0.0, tf = 0.0;
};

// The torsion values of `Beam`'s section in the units of the member checks
// (N and mm, lb and in in the imperial systems): Iw, It, G, E and the length
// L (given in the job's length unit); the place, Mx and the dimensions stay 0.
TTorsionSection3D TorsionSectionData3D(const Job& job, std::int32_t Beam, double L);
// The factors from those units back to the job's moment and bi-moment units.
double TorsionMomentDisplayFactor3D(const TUnitSystem& units);
double BimomentDisplayFactor3D(const TUnitSystem& units);

// Absolute stresses of an I or H section at the place.
struct TTorsionStressesIH3D {
  double TauFlange = 0.0, TauWeb = 0.0, SigmaWarping = 0.0, TauWarping = 0.0;
};
// Absolute stresses of a U section at the place: the St. Venant shear in
// flange and web, the warping shear in the flange (two) and the web, the
// warping normal stress at the flange tip and at the flange-web junction.
struct TTorsionStressesU3D {
  double TauFlange = 0.0, TauWeb = 0.0;
  double TauWarping1 = 0.0, TauWarping2 = 0.0, TauWarping3 = 0.0;
  double SigmaWarping1 = 0.0, SigmaWarping2 = 0.0;
};

// Letter 'F', Iw = 0 or a twist that does not fit in doubles: the St.
// Venant stresses from Mx alone. False (nothing computed) when It, E or G
// is not above 0, or a dimension the stresses need is not.
bool TorsionMomentsAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             std::int32_t Beam, const TTorsionSection3D& s,
                             TTorsionStressesIH3D& out);
bool TorsionStressesAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                              std::int32_t Beam, const TTorsionSection3D& s,
                              TTorsionStressesU3D& out);

}  // namespace quorv
