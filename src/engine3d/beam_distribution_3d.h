// Force distributions along a 3D beam of a calculated frame: the normal
// force N, the shear forces Vy and Vz, the torsion moment Mx and the bending
// moments My and Mz in the beam's local axes at DivisionCount + 1 equal
// places from node I (place 0) to node J (place DivisionCount), for one
// base case times ShownFactor or for a combination as the factored sum of
// its base cases.
//
// A value at place x is the resultant, about the place, of the end forces
// at node J and of every span load between x and node J: a load P at a
// (x <= a) along local y adds P to Vy and (a - x) P to Mz, along local z P
// to Vz and -(a - x) P to My, along local x P to N. So a beam in
// equilibrium holds minus its node-I end forces at place 0 and its node-J
// end forces at the last place. A beam on an elastic foundation gets the
// closed-form (Winkler) solution for its bending, fitted to its four end
// forces per plane, and its deflections; the earthquake base case gets
// straight lines between its end forces.
//
// Everything works headless on the calculation's job copy, its Results
// (of which only the per-beam result store is refilled) and one
// TBeamEvaluation3D that the caller owns and reuses: its arrays are sized
// once and no call allocates once they have their size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/user_interface.h"

namespace quorv {

struct TBeamEvaluation3D;

// Draws the force and moment pages of one beam from the six distributions
// of an evaluation; the force pages of the plot window implement it.
class BeamForceDrawing3D {
 public:
  virtual ~BeamForceDrawing3D() = default;
  virtual void DrawForceDiagrams3D(const Job& job, const TBeamEvaluation3D& state) = 0;
};

// The sums of a combination: the six distributions (N, Vy, Vz, Mx, My, Mz)
// and the two deflection columns [1] local y and [2] local z.
struct TCombinationSums3D {
  std::array<TKrachtsverdeling, 6> Lines;
  std::vector<std::array<double, 3>> Deflections;
};

// What the loads of a job and the store of its results were indexed for,
// and the indexes: the point loads of every base case by beam, the
// foundation entry of every beam and the beam ends at every node.
struct TBeamLoadLookup3D {
  // The key of the last build.
  const Job* JobId = nullptr;
  const Results* ResultsId = nullptr;
  std::int64_t Version = -1;
  std::int32_t BaseCases = -1, Beams = -1, Nodes = -1, SpringBeams = -1;
  std::int64_t PointLoadTotal = -1;
  bool SpringsPresent = false;

  struct PointRef {
    const TPuntBel3D* Load;
    std::int32_t Direction;  // 0 X, 1 Y, 2 Z
  };
  // Per base case: the loads of beam b are Points[c][PointStart[c][b] ..
  // PointStart[c][b + 1]), in the order X list, Y list, Z list.
  std::vector<std::vector<std::int32_t>> PointStart;
  std::vector<std::vector<PointRef>> Points;
  // By beam number: the last foundation entry naming it, -1 none.
  std::vector<std::int32_t> SpringEntry;
  // By node number: the beam ends at the node.
  std::vector<std::int32_t> NodeBeamEnds;
};

// What the per-beam result store was last filled from.
struct TBeamStoreFill3D {
  const Results* ResultsId = nullptr;
  const double* StoreData = nullptr;
  // The per-beam store as the fill left it (a release or another fill
  // changes it).
  const double* ResultStoreData = nullptr;
  std::size_t ResultStoreSize = 0;
  std::int64_t Version = -1;
  std::int64_t Count = -1;
  std::int32_t Cases = -1, Beams = -1;
  // The earthquake slot holds the combined end forces of the earthquake data.
  bool EarthquakeFromCombined = false;
};

// The along-beam state of one caller: the shown case, the geometry and end
// forces of the current beam, the six distributions with their extremes,
// the deflections of a beam on a foundation, the combination sums, the
// envelope arrays, the moment-shape maxima and the buckling ratios used.
struct TBeamEvaluation3D {
  // CurBeam, ShowBaseCases, ShownBaseCase, ShownCombination, ShownFactor,
  // BeamLength, DiagramStep, DiagramX (and BeamXI .. BeamYJ).
  WorkValues Work;
  // The base case (0-based) being computed or computed last.
  std::int32_t LoadCaseIndex = 0;
  // Intervals of the places (not the job's count of the same name).
  std::int32_t DivisionCount = 200;
  std::int32_t SectionCount = 25;
  std::int32_t Plot3DValue = 200;

  // The current beam's axes and its end forces of the case times
  // ShownFactor: at node J always, at node I (negated) for the earthquake
  // case only. N, Vy, Vz, Mx, My, Mz.
  TBeamGeometry3D Geometry;
  std::array<double, 6> EndForcesI3D{};
  std::array<double, 6> EndForcesJ3D{};

  TKrachtsverdeling DistributionN, DistributionVy, DistributionVz;
  TKrachtsverdeling DistributionM;  // torsion Mx
  TKrachtsverdeling DistributionMy, DistributionMz;
  // Per place: what Vy and Vz change by on the other side of the point
  // loads that stand at the place (within 1e-9 of the span), the place
  // holding the value of one side only; 0 elsewhere. Summed like the
  // distributions, over the members of a combination too.
  TKrachtsverdeling ShearJumpVy3D, ShearJumpVz3D;
  // Per place: [1] deflection along local y, [2] along local z of a beam on
  // an elastic foundation; [0] is not used here.
  std::vector<std::array<double, 3>> DiagTable;
  TCombinationSums3D CombinationSums3D;

  // The extremes of the arrays as they stand after each computation.
  double DistributionMinN3D = 1e28, DistributionMaxN3D = -1e28;
  double DistributionMinVy = 1e28, DistributionMaxVy = -1e28;
  double DistributionMinVz = 1e28, DistributionMaxVz = -1e28;
  double DistributionMinMx = 1e28, DistributionMaxMx = -1e28;
  double DistributionMinMy = 1e28, DistributionMaxMy = -1e28;
  double DistributionMinMz = 1e28, DistributionMaxMz = -1e28;
  // The extremes of every shown distribution since the last preparation
  // (minimum, maximum of N, Vy, Vz, Mx, My, Mz), for the scales of a page.
  std::array<std::array<double, 2>, 6> RunningExtremes3D{};

  // Per-place envelope extremes of the envelope pages.
  TKrachtsverdeling EnvelopeMinN3D, EnvelopeMinVy3D, EnvelopeMinVz3D, EnvelopeMinMx3D,
      EnvelopeMinMy3D, EnvelopeMinMz3D;
  TKrachtsverdeling EnvelopeMaxN3D, EnvelopeMaxVy3D, EnvelopeMaxVz3D, EnvelopeMaxMx3D,
      EnvelopeMaxMy3D, EnvelopeMaxMz3D;

  // Largest |My| and |Mz| of the last moment shapes, in the job's units and
  // in N mm (lb in in the imperial systems).
  double MaxMomentY3D = 0.0, MaxMomentZ3D = 0.0;
  double MaxMomentYNmm3D = 0.0, MaxMomentZNmm3D = 0.0;
  // By beam number - 1: the buckling-length ratios about local y and z
  // the Euler value used last.
  std::vector<std::array<double, 2>> BucklingRatiosUsed3D;
  // What the member checks of the last place left: which buckling case
  // governs at each place (DivisionCount + 1 records, grown by the checks
  // when shorter), the kind of the last elastic check (0, 1 pure tension,
  // 2 pure compression) and whether torsional (not lateral-torsional)
  // buckling gave the last Eurocode 3 torsion ratio.
  std::vector<TKnikKipMaatgevend> GoverningBuckling;
  std::int32_t UnityCheckKind = 0;
  bool TorsionGoverns = false;

  // Working values of the foundation solution: E' and I of the plane
  // solved last.
  double SteelEModulus = 0.0;
  double WorkingInertia = 0.0;
  // The foundation solution of the last case failed (text 2023 was shown).
  bool FoundationFailed = false;

  // Where the entry hands the distributions with Draw; none: nothing drawn.
  BeamForceDrawing3D* Drawing = nullptr;

  TBeamLoadLookup3D Lookup;
  TBeamStoreFill3D StoreFill;
};

// ---- The per-case core ---------------------------------------------------

// Indexes the point loads of `job` by beam, its foundation beams and the
// beam ends at its nodes, when the job, the results or their counts differ
// from those of the last build (a caller that changes the loads of the
// same job in place bumps the store version).
void EnsureBeamLoadLookup3D(const Job& job, const Results& results, TBeamEvaluation3D& state);

// Sizes the six distributions and DiagTable to DivisionCount + 1 places
// (sizes kept when they fit) and zeroes them and DiagTable columns 1 and 2.
void ClearDistributionArrays3D(TBeamEvaluation3D& state);
// Zeroes the combination sums at places 0 .. DivisionCount (sizing them).
void ClearCombinationSums3D(TBeamEvaluation3D& state);

// Adds base case LoadCaseIndex of CurBeam times ShownFactor to the six
// distributions (cleared by the caller, or holding earlier members of a
// sum), then scans the twelve extremes. A negative case index, or one
// beyond the cases the store holds, is case 1 with ShownBaseCase and
// ShownCombination set to 1. False (nothing computed) when DivisionCount is
// below 1 or CurBeam is not a beam of the job.
bool ComputeDistributions3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                            UserInterface& ui);

// The same, followed by the running extremes when a base case is shown.
bool ComputeCaseDistributions3D(const Job& job, const Results& results,
                                TBeamEvaluation3D& state, UserInterface& ui);

// The span loads of the case, for the current beam after GetBeamGeometry3D:
// self weight and distributed loads (with their torsion and, for a beam on
// an elastic foundation, the foundation solution; true when the beam lies
// on one), point loads and arbitrary loads.
bool AddDistributedLoadsAlongBeam3D(const Job& job, const Results& results,
                                    TBeamEvaluation3D& state, UserInterface& ui);
void AddPointLoadsAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state);
void AddArbitraryLoadsAlongBeam3D(const Job& job, TBeamEvaluation3D& state);

// The twelve extremes of the six arrays as they stand.
void DistributionExtremes3D(TBeamEvaluation3D& state);
// Widens the running extremes with the six arrays.
void UpdateDistributionExtremes3D(TBeamEvaluation3D& state);

// ---- Entries -------------------------------------------------------------

// The shown case of state.Work for CurBeam after refilling the store: base
// case ShownBaseCase (ShownFactor 1) when ShowBaseCases, else combination
// ShownCombination, each member computed on cleared arrays and summed with
// the deflection columns; an empty combination gives zeros and leaves
// ShownFactor. LoadCaseIndex and ShownFactor end at the last member. A
// combination number outside 1 .. CombinationCount, or a member number
// outside the store, reads as the first one and sets ShownCombination to 1.
bool ComputeCaseOrCombination3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                UserInterface& ui);

// Refills the store and resets the running extremes.
void PrepareBeamDistributions3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                UserInterface& ui);

// The shown distributions of CurBeam, the running extremes widened by what
// is shown; with Draw handed to state.Drawing.
bool ComputeShownDistributions3D(const Job& job, const Results& results,
                                 TBeamEvaluation3D& state, UserInterface& ui, bool Draw);

// The entry of the plot window and the design passes: beam `Beam`, base
// case or combination CaseIndex + 1, DivisionCount 200. With Draw the
// distributions are drawn and the six arrays are left empty.
bool ComputeBeamForceDistribution3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                    UserInterface& ui, std::int32_t Beam, std::int32_t CaseIndex,
                                    bool IsBaseCase, bool Draw);

// ---- Envelope variant (the running extremes are never touched) -----------

// Zeroes the six arrays without sizing them (DiagTable is sized).
void ZeroBeamDistributions3D(TBeamEvaluation3D& state);
bool EnvelopeBaseCaseDistributions3D(const Job& job, Results& results, TBeamEvaluation3D& state,
                                     UserInterface& ui);
bool EnvelopeCombinationDistributions3D(const Job& job, Results& results,
                                        TBeamEvaluation3D& state, UserInterface& ui);
// Vy (or Vz when `alongZ`) at `place` on the other side of the point loads
// that stand there: the value itself where none does.
double ShearOtherSide3D(const TBeamEvaluation3D& state, bool alongZ, std::size_t place);
// Sizes the twelve envelope arrays to DivisionCount + 1 places: minima
// +1e28, maxima -1e28.
void ResetEnvelopeExtremes3D(TBeamEvaluation3D& state);

// ---- The foundation system --------------------------------------------------

// Inverts `a` in place by Gauss-Jordan elimination with the diagonal as
// pivot and no row exchange. False at an exact zero pivot (a is then
// partly reduced).
bool InvertWithoutPivoting4(std::array<std::array<double, 4>, 4>& a);

}  // namespace quorv
