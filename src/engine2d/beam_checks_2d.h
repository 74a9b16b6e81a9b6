// The member checks along a 2D beam: the one interface through which the
// check pass reaches the point checks of the design code (stresses and unity
// checks of steel and timber beams, the shifted moment lines and the
// reinforcement of concrete beams, the shape of a moment line), and the pass
// itself, which runs them place by place over the distributions of an
// evaluation and keeps their extremes.
#pragma once

#include <cstdint>
#include <vector>

#include "model/beam_properties.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

struct TBeamEvaluation2D;

// What one point check gives back; a routine fills the values it has.
struct TPointCheck2D {
  double SigmaN = 0.0;
  double SigmaAbove = 0.0;
  double SigmaUnder = 0.0;
  double SigmaM = 0.0;
  double R1 = 0.0;
  double R2 = 0.0;
  double Unity = 0.0;
  std::int32_t UnityCheckKind = 0;
};

// The two required reinforcements at one place of a concrete beam: 1 at the
// ABOVE side (the upper fibre), 2 at the UNDER side, in mm2, with the
// minimum reinforcement of the first and the second moment line.
struct TReinforcementAtPoint2D {
  double R1 = 0.0;
  double Reinforcement1 = 0.0;
  double R2 = 0.0;
  double Reinforcement2 = 0.0;
  double MinimumAbove = 0.0;
  double MinimumUnder = 0.0;
};

// The point checks of the design code. Every routine returns false when it
// is not available (its code has not been built in); its outputs then mean
// nothing. This base answers "not available" everywhere, except that the
// shifted moment lines are plain copies of M, M and V while moment shifting
// is off for the job.
class BeamPointChecks2D {
 public:
  virtual ~BeamPointChecks2D() = default;

  // Stresses and unity value at one place of a prismatic beam (elastic or
  // timber check): SigmaN = N / area, SigmaAbove = M / modulus above,
  // SigmaUnder = M / modulus under, in the stress unit of the unit system;
  // marks the governing buckling checks of the place in `marks`.
  virtual bool UnityCheckAtPoint2D(const Job& job, const TBeamEvaluation2D& state,
                                   std::int32_t beam, std::int32_t place, double area,
                                   double modulusAbove, double modulusUnder, double M, double N,
                                   std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out);
  // The Eurocode 3 check at one place of a prismatic beam: unity value and
  // governing check code (1..7).
  virtual bool UnityCheckEC3Point(const Job& job, const TBeamEvaluation2D& state,
                                  std::int32_t beam, std::int32_t place, double M, double N,
                                  double V, char shape, std::vector<TKnikKipMaatgevend>& marks,
                                  TPointCheck2D& out);
  // Stresses of a tapered rectangular beam: SigmaN = N / (width h), SigmaM
  // = M / W, and the unity value.
  virtual bool StressesAtPoint2D(const Job& job, const TBeamEvaluation2D& state, std::int32_t beam,
                                 double N, double M, double W, double H, TPointCheck2D& out);
  // The plastic check at one place of a tapered rectangular beam.
  virtual bool PlasticCheckTaperedPoint2D(const Job& job, const TBeamEvaluation2D& state,
                                          std::int32_t beam, double H, double W, double M,
                                          double N, double V, TPointCheck2D& out);
  // The two shifted moment lines and the shear line of a concrete beam.
  virtual bool ShiftedMomentLines2D(const Job& job, const TBeamEvaluation2D& state,
                                    std::int32_t beam, const TKrachtsverdeling& M,
                                    const TKrachtsverdeling& V, double L, TKrachtsverdeling& line1,
                                    TKrachtsverdeling& line2, TKrachtsverdeling& shearLine);
  // The required reinforcement at one place of a concrete beam.
  virtual bool CalcReinforcement2D(const Job& job, const TBeamEvaluation2D& state,
                                   std::int32_t place, const TKrachtsverdeling& line1,
                                   const TKrachtsverdeling& line2, double concreteGrade,
                                   double steelGrade, double N, const TKrachtsverdeling& shearLine,
                                   double coverAbove, double coverUnder, double H, double width,
                                   TReinforcementAtPoint2D& out);
  // The shape letter (A..E) of the moment line over places 0..count.
  virtual bool ClassifyDistributionShape(const Job& job, std::int32_t count,
                                         const TKrachtsverdeling& M, char& shape);
};

// The view the check pass works for: the checks (no per-beam window on its
// force or reinforcement tab), the force actions, or the reinforcement.
enum class BeamCheckView2D { Checks, ForceActions, Reinforcement };

// The check pass over the distributions of the last evaluation of `beam`
// (1-based): by beam kind the point check of each place, the unity and
// fibre-stress extremes, the shifted moment lines and the reinforcement
// lines of a concrete beam, as the state's view asks. A routine that is not
// available sets the state's ChecksNotAvailable and gives its places no
// values.
void RunBeamChecks2D(const Job& job, TBeamEvaluation2D& state, std::int32_t beam);

}  // namespace quorv
