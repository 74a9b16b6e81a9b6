// Force distribution along a 2D beam of a calculated frame: the normal
// force, shear force and moment at DivisionCount + 1 equal places from node
// I to node J for one base case (times ShownFactor), built from the beam's
// end values at J and the resultants of its loads between the place and J,
// with a closed-form solution for beams on an elastic foundation. A
// combination is the factored sum of its base cases (EvaluateBeamCase2D).
//
// Place i lies at x = i x DiagramStep. N, V and M at J equal the end values;
// dM/dx = -V. Everything works on a TBeamEvaluation2D that the caller owns;
// nothing here draws or opens a window.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine2d/beam_checks_2d.h"
#include "model/function_ref.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

// The state of one evaluation: the distributions, the deflection line, the
// geometry and end values of the beam evaluated last, and the results of
// the check pass. The arrays are sized once and reused by later evaluations.
struct TBeamEvaluation2D {
  // The shown case and the current beam (CurBeam, ShownBaseCase,
  // ShownCombination, ShowBaseCases, ShownFactor, BeamLength, DiagramStep,
  // DiagramX, the end coordinates, BeamCos, BeamSin).
  WorkValues Work;

  // Interval count of the places, and the size the arrays are kept at.
  std::int32_t DivisionCount = 200;
  std::int32_t Plot3DValue = 200;
  // Output sections along a beam; DivisionCount is kept a multiple of it.
  std::int32_t OutputSectionCount = 10;
  // The base case (0-based) of the call in progress or made last.
  std::int32_t LoadCaseIndex = 0;

  TKrachtsverdeling DistributionN, DistributionV, DistributionM;
  // Per place: what V changes by on the other side of the point loads that
  // stand at the place (within 1e-9 of the span), the place holding the
  // value of one side only; 0 elsewhere. Summed like the distributions.
  TKrachtsverdeling ShearJumpV;
  // Per place: [1] the deflection of a beam on elastic foundation.
  std::vector<std::array<double, 2>> DiagTable;
  // Deflection across the beam (local y) and along it (local x).
  TKrachtsverdeling DeflectionW, DiagAux;

  double MinDistributionN = 1e28, MaxDistributionN = -1e28;
  double MinDistributionV = 1e28, MaxDistributionV = -1e28;
  double MinDistributionM = 1e28, MaxDistributionM = -1e28;

  // Geometry of the beam evaluated last.
  double BeamAngle2D = 0.0;
  std::int32_t BeamNodePosI = 0, BeamNodePosJ = 0;
  std::int32_t BeamDofOffsetI = 0, BeamDofOffsetJ = 0;
  // End values at J entering the distributions (times ShownFactor), and the
  // values a caller hands in for evaluations that do not read the store.
  double BeamEndN = 0.0, BeamEndV = 0.0, BeamEndM = 0.0;
  double GivenEndN = 0.0, GivenEndV = 0.0, GivenEndM = 0.0;
  // The foundation solution of the last call failed (text 2023 was shown).
  bool FoundationFailed = false;

  // ---- Check pass ---------------------------------------------------------
  // The point checks; null: none available (the base BeamPointChecks2D).
  BeamPointChecks2D* Checks = nullptr;
  BeamCheckView2D View = BeamCheckView2D::Checks;
  // Some routine the pass needed was not available.
  bool ChecksNotAvailable = false;
  double PointUnityCheck = 0.0;
  double UnityCheck = -1e28, UnityCheckMin = 1e28;
  std::int32_t UnityCheckKind = 0;
  double FibreStress1Min = 1e28, FibreStress1Max = -1e28;
  double FibreStress2Min = 1e28, FibreStress2Max = -1e28;
  TKrachtsverdeling ReinforcementLine1, ReinforcementLine2;
  double Reinforcement1Max = -1e28, Reinforcement1Min = 1e28;
  double Reinforcement2Max = -1e28, Reinforcement2Min = 1e28;
  std::vector<TKnikKipMaatgevend> BucklingMarks;
  TKrachtsverdeling DiagExtra1, DiagExtra2, DiagPlot;
  char ShapeLetter = ' ';

  // Work arrays of the deflection line and of one call.
  std::vector<double> Curvature, RotationAlongBeam, CallN;
  // The base cases of the shown case with their factors.
  std::vector<std::pair<std::int32_t, double>> Entries;
};

// The shear force at `place` on the other side of the point loads that
// stand there: V itself where none does.
double ShearOtherSide2D(const TBeamEvaluation2D& state, std::size_t place);

// Sizes the three distributions and DiagTable to Plot3DValue + 1 places (at
// least DivisionCount + 1) and sets them to 0.
void ClearDistributionArrays2D(TBeamEvaluation2D& state);

// The geometry of beam `Beam` (1-based) and its end values at J for base
// case CaseIndex (0-based): from the store with EndsFromStore, else the
// given ones, times ShownFactor. Positions, offset ends, length and angle
// come from the engine's beam geometry; a beam of length 0 keeps the
// previous BeamCos and BeamSin. In a geometrically non-linear job the end
// displacements of the case are added to the end coordinates.
void GetBeamEndData2D(const Job& job, const Results& results, TBeamEvaluation2D& state,
                      bool EndsFromStore, std::int32_t Beam, std::int32_t CaseIndex);

// Adds base case CaseIndex + 1 times ShownFactor to the three distributions
// of `Beam`, recomputes the six extremes over the accumulated arrays and,
// unless SkipChecks, runs the check pass. A negative CaseIndex is case 1,
// with ShownBaseCase and ShownCombination set to 1. A failed foundation
// solution shows text 2023 through `messages`. FillBeamResultStore2D has run
// for the results.
void ComputeBeamForceDistribution2D(const Job& job, const Results& results,
                                    TBeamEvaluation2D& state, UserInterface& messages,
                                    bool SkipChecks, bool EndsFromStore, std::int32_t Beam,
                                    std::int32_t CaseIndex);

// The whole evaluation of `Beam` for the shown case of state.Work: a base
// case ShownBaseCase (ShownFactor 1) when ShowBaseCases, else combination
// ShownCombination (cleared once, then each entry in stored order with its
// factor; a case number below 1 counts as case 1 and sets ShownCombination
// to 1). A combination without entries leaves the arrays at 0.
void EvaluateBeamCase2D(const Job& job, const Results& results, TBeamEvaluation2D& state,
                        UserInterface& messages, std::int32_t Beam, bool EndsFromStore,
                        bool SkipChecks);

// The segments of the arbitrary load of `Beam` (1-based) in base case
// `caseIndex` (0-based), in order: the first pair of the row always counts,
// the others when their place or value is set, the counted pairs taken from
// the start of the row; a segment shorter than L / 10000 is skipped. Gets
// (x1, x2, size at x1, size at x2, angle in degrees, global flag).
void ForEachArbitrarySegment2D(
    const Job& job, std::int32_t caseIndex, std::int32_t Beam, double L,
    FunctionRef<void(double, double, double, double, double, bool)> segment);

// X, Y and rotation of `node` at solving position `position` in base case
// `caseIndex` (0-based), the translations of a roll-supported node turned
// from its roll axes into global axes; zeros without a position or outside
// the base cases.
std::array<double, 3> NodeDisplacement2D(const Job& job, const Results& results,
                                         std::int32_t node, std::int32_t position,
                                         std::int32_t caseIndex);

}  // namespace quorv
