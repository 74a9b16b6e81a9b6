// Small evaluations of one 3D beam beside its force distributions: the
// shape letters of its two bending-moment lines, the buckling-length ratios
// from its end conditions, the elastic (Euler) buckling value at a place,
// and whether it rests on an elastic foundation.
#pragma once

#include <cstdint>

#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

// The shape letters ('A' .. 'E') of the My and the Mz line over places
// 0 .. Count; also sets the state's MaxMomentY3D, MaxMomentZ3D and their
// values in N mm (lb in in the imperial systems).
struct TMomentShapes3D {
  char ShapeMy = 'A';
  char ShapeMz = 'A';
};
TMomentShapes3D ClassifyMomentShape3D(const Job& job, TBeamEvaluation3D& state,
                                      std::int32_t Count, const TKrachtsverdeling& My,
                                      const TKrachtsverdeling& Mz);

// The buckling-length ratios about local y and z from the connections and
// supports at the ends of `Beam`: 2.0 about both with a free unsupported
// end, else per axis 1.0 with both ends released, 1/sqrt(2) with one, 0.5
// with neither. False (0.5, 0.5) for a beam outside 1 .. BeamCount.
bool GetBeamEndRestraints3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                            std::int32_t Beam, double& RatioY, double& RatioZ);

// The Euler values about local y and z at place `Place` of the state's
// distributions of `Beam`: |N| / Ncr + Meq / min(|sigma W|) per axis in N
// and mm (lb and in), only where N is compression and the beam's allowable
// compression stress is not 0 (else both 0). `Length` is the beam length in
// mm (in). The ratios used are written to BucklingRatiosUsed3D. False for a
// beam or place outside the arrays.
bool LateralBucklingAtPlace3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                              std::int32_t Beam, std::int32_t Place, double& ValueY,
                              double& ValueZ, double Length);
inline bool EulerBucklingAtPlace3D(const Job& job, const Results& results,
                                   TBeamEvaluation3D& state, std::int32_t Beam,
                                   std::int32_t Place, double& ValueY, double& ValueZ,
                                   double Length) {
  return LateralBucklingAtPlace3D(job, results, state, Beam, Place, ValueY, ValueZ, Length);
}

// False when the job has beams on an elastic foundation and `Beam` is one
// of them; true otherwise (a beam number outside the job is on none).
bool IsNotOnFoundation3D(const Job& job, std::int32_t Beam);

}  // namespace quorv
