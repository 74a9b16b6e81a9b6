// The elastic and timber checks at a place of a 2D beam: the fibre
// stresses, their ratios to the allowable stresses (elastic mode) or the
// EN 1995-1-1 combination of tension or compression with bending (timber
// mode, strengths from the bending strength by the EN 338 relations and
// scaled by kmod / gamma M), and for a compressed prismatic beam off a
// foundation the buckling values: an Euler check with an equivalent moment
// (elastic mode) or the kc and kcrit checks of EN 1995-1-1 6.3 (timber
// mode), the largest of which may govern the unity value.
//
// Stresses are in N/mm2 (metric unit systems) or lb/in2 (imperial ones),
// the units in which the allowable stresses and strengths are entered. The
// buckling checks work in N and mm or lb and in.
//
// DesignPointChecks2D answers the check pass of the 2D distributions
// (engine2d/beam_checks_2d.h) with these routines; the state the checks
// keep between places lives in it, beside the evaluation state that points
// to it, never in the job.
#pragma once

#include <cstdint>
#include <vector>

#include "design/concrete_reinforcement.h"
#include "design/ec3_check_2d.h"
#include "design/shifted_moment_lines.h"
#include "engine2d/beam_checks_2d.h"
#include "engine2d/beam_distribution_2d.h"
#include "model/beam_properties.h"
#include "model/job.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// What the checks keep between the places of one evaluation and between
// evaluations of one result set.
struct TPointCheckState2D {
  // The moment shape of the last classified line (user's units, converted).
  double ShapeMaxMoment = 0.0;
  double ShapeMaxMomentConverted = 0.0;
  // The length of the beam checked last, in mm or in.
  double CheckBeamLength = 0.0;
  // Per beam (number - 1) the buckling-length ratios last used: sized to
  // BeamCount records once and never cleared.
  std::vector<TBucklingResult> BucklingRatioUsed;
  // The Eurocode 3 checks: 1e-12 of the largest force of the place checked
  // last (N, N mm), its section class, whether torsional buckling governed
  // its member values (the reports choose their note by it), and the
  // place-independent values of the beam.
  double CheckTolerance = 0.0;
  int SectionClass = 1;
  bool TorsionalBucklingGoverns = false;
  TEC3BeamValues2D EC3Beam;
  // What the shifted lines of a reinforcement chain evaluate the other
  // beams of the chain with; without them only a beam outside a chain has
  // shifted lines.
  Results* ChainResults = nullptr;
  UserInterface* ChainMessages = nullptr;
  TShiftedChainCache ChainLines;
  // The moment lines of the reinforcement in the sign of the reinforcement
  // routine (tension at the upper fibre positive), made at the first place
  // of a beam from the lines of the evaluation.
  TKrachtsverdeling ReinforcementMoment1, ReinforcementMoment2;
  // The whole answer of the reinforcement routine at the place asked last
  // (percentages, zone depths, shear, message code), which the reports print.
  ReinforcementResult2D LastReinforcement;

  // Built once per job and result set (PrepareBeamChecks2D): the number of
  // beams at every node (by node number) and the beams on a foundation (by
  // beam number).
  std::vector<std::int32_t> NodeBeamCounts;
  std::vector<bool> OnFoundation;
  const Job* PreparedJob = nullptr;
  std::int32_t PreparedBeams = -1, PreparedNodes = -1;
};

// Builds the per-node beam counts and the foundation flags of `job`. The
// checks call it themselves when the job or its counts differ from the
// last build; a caller whose connections changed under the same counts
// calls it after the calculation.
void PrepareBeamChecks2D(const Job& job, TPointCheckState2D& state);

struct TStressRatios2D {
  double Above = 0.0;
  double Under = 0.0;
  double Ratio = 0.0;  // the larger
};

// The ratios of the top fibre (sigmaN - sigmaAbove) and the bottom fibre
// (sigmaN + sigmaUnder) of `beam`; 0 when its column 8 or 9 is 0.
// `forBaseCase` chooses the case of kmod (callers pass ShowBaseCases).
TStressRatios2D StressRatioAboveUnder(const Job& job, const WorkValues& work, std::int32_t beam,
                                      bool forBaseCase, double sigmaN, double sigmaAbove,
                                      double sigmaUnder);

// The buckling-length ratio of `beam` from its end conditions (E, I and L
// in consistent units; the connection springs are converted with the
// moment factor), also written into state.BucklingRatioUsed. Two
// restrained ends (rigid or sprung) take the non-sway effective length of
// their two distribution factors, 0.5 only when both are rigid. A
// cantilever whose supported end is hinged is unstable: 1e28.
double BucklingLengthRatioByProgram(const Job& job, TPointCheckState2D& state, std::int32_t beam,
                                    double E, double I, double L);

// kc of EN 1995-1-1 (6.25)-(6.28) for the relative slenderness
// `lambdaRel` and the straightness factor betaC (0.2 solid timber, else 0.1).
double TimberBucklingFactorKc(double lambdaRel, double betaC);
// kcrit of EN 1995-1-1 (6.34) for the relative bending slenderness.
double TimberLateralFactorKcrit(double lambdaRelM);

struct TBucklingValues2D {
  double InPlane = 0.0;
  double OutOfPlane = 0.0;
  double Lateral = 0.0;  // timber mode only
};

// The buckling values at `point` of `beam` from the distributions of
// `evaluation`, with the fibre bending stresses and L = CheckBeamLength; 0
// for a place without compression.
TBucklingValues2D TimberBucklingFactors(const Job& job, const TBeamEvaluation2D& evaluation,
                                        TPointCheckState2D& state, std::int32_t beam,
                                        std::int32_t point, double sigmaAbove, double sigmaUnder,
                                        double L);

// The check at `point` of a prismatic beam: out.SigmaN, SigmaAbove,
// SigmaUnder (a modulus whose product with the stress factor is 0, or an
// area of 0, leaves its stress as passed), R1 and R2 (top, bottom), Unity
// (1.1E28 without allowable stresses) and the marks of the place.
void UnityCheckAtPoint2D(const Job& job, const TBeamEvaluation2D& evaluation,
                         TPointCheckState2D& state, std::int32_t beam, std::int32_t point,
                         double N, double M, double modulusAbove, double modulusUnder,
                         double area, std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out);

// The stresses of a tapered rectangular beam of section height h and
// modulus W: out.SigmaN = N / (width h), SigmaM = M / W, R1, R2 and Unity
// the ratios with SigmaM at both fibres.
void StressesAtPoint2D(const Job& job, const WorkValues& work, std::int32_t beam, double N,
                       double M, double W, double h, TPointCheck2D& out);

class DesignPointChecks2D : public BeamPointChecks2D {
 public:
  TPointCheckState2D State;

  bool UnityCheckAtPoint2D(const Job& job, const TBeamEvaluation2D& state, std::int32_t beam,
                           std::int32_t place, double area, double modulusAbove,
                           double modulusUnder, double M, double N,
                           std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out) override;
  bool StressesAtPoint2D(const Job& job, const TBeamEvaluation2D& state, std::int32_t beam,
                         double N, double M, double W, double H, TPointCheck2D& out) override;
  bool ClassifyDistributionShape(const Job& job, std::int32_t count, const TKrachtsverdeling& M,
                                 char& shape) override;
  bool UnityCheckEC3Point(const Job& job, const TBeamEvaluation2D& state, std::int32_t beam,
                          std::int32_t place, double M, double N, double V, char shape,
                          std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out) override;
  bool PlasticCheckTaperedPoint2D(const Job& job, const TBeamEvaluation2D& state,
                                  std::int32_t beam, double H, double W, double M, double N,
                                  double V, TPointCheck2D& out) override;
  bool ShiftedMomentLines2D(const Job& job, const TBeamEvaluation2D& state, std::int32_t beam,
                            const TKrachtsverdeling& M, const TKrachtsverdeling& V, double L,
                            TKrachtsverdeling& line1, TKrachtsverdeling& line2,
                            TKrachtsverdeling& shearLine) override;
  // The reinforcement routine of the job's concrete code. The evaluation's
  // moments are positive where they stretch the lower fibre (the stress
  // checks read them so); the routine takes tension at the upper fibre as
  // positive, so the lines are handed over with their sign turned, and a
  // sagging beam gets its reinforcement UNDER.
  bool CalcReinforcement2D(const Job& job, const TBeamEvaluation2D& state, std::int32_t place,
                           const TKrachtsverdeling& line1, const TKrachtsverdeling& line2,
                           double concreteGrade, double steelGrade, double N,
                           const TKrachtsverdeling& shearLine, double coverAbove,
                           double coverUnder, double H, double width,
                           TReinforcementAtPoint2D& out) override;
};

}  // namespace quorv
