// The results of the last calculation and the work arrays that plots, checks
// and reports fill from them. One object per calculation; valid until the
// job changes. All vectors are 1-based in use: entry 0 stays 0.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/calculation_log.h"
#include "model/node_renumbering.h"

namespace quorv {

// A zero-filled vector of doubles, used from index 1.
using TMatrixP = std::vector<double>;
// The type of the per-beam result store (a vector of doubles despite its name).
using MatrixSingle = std::vector<double>;
// A quantity along the current beam at the evaluation points, or one value per node.
using TKrachtsverdeling = std::vector<double>;

// A 6 x 6 element matrix of a 2D beam, rows and columns (uI, vI, phiI, uJ, vJ, phiJ).
using ElementMatrix2D = std::array<std::array<double, 6>, 6>;

// The working state of a 2D calculation that the stages of the engine share:
// the node order, the shape of the band, the displacements and normal forces
// of the last solution, the element matrices of the last beam formed and the
// flags of the run. The run control sets the inputs at the top.
struct TEngineState2D {
  // ---- Set by the run control before Calculate2D --------------------------
  // Counted from 0 by the ultimate-load search; later steps keep the support
  // count and the log line of the first.
  std::int32_t UltimateLoadStep = 0;
  // The start dialog marks the last step of the ultimate-load search.
  bool FinalUltimateStep = false;
  // The design option changed a section in the current pass.
  bool DesignChanged = false;
  // The ultimate-load search: the limit of the halving counter, and the
  // counter (from 3).
  std::int32_t MaxHalvings = 20;
  std::int32_t HalvingCount = 3;
  // Per beam number - 1 (BeamCount + 1 rows): the rotational stiffness of
  // the end connections at I [0] and J [2] before a plastic calculation.
  std::vector<std::array<double, 4>> SavedEndStiffness2D;

  // ---- Node order and band ------------------------------------------------
  RenumberingData Renumbering;
  // Largest difference of solving positions along a beam; HB = 3 (MaxDiff + 1).
  std::int32_t MaxDiff = 0;
  // Entries the band was sized for (SystemMatrix holds two more).
  std::int64_t StiffnessMatrixSize = 0;

  // ---- Solution -----------------------------------------------------------
  // BaseCaseCount + 1 vectors of DOF count + 1 displacements in solving
  // order; the last vector is where a combination is formed.
  std::vector<std::vector<double>> Displacements2D;
  // By beam number: [1] normal force at I, [2] at J of the last solution,
  // tension positive.
  std::vector<std::array<double, 3>> NormalForces2D;
  // The same of the solution before, for the normal-force convergence test.
  std::vector<std::array<double, 3>> PreviousNormalForces2D;
  // Per base-case slot the displacements of the previous solution, and per
  // base case the converged ones of the tension-only loop.
  std::vector<std::vector<double>> PreviousDisplacements2D;
  std::vector<std::vector<double>> ThreadCaseDisplacements2D;
  // Solutions made by the iteration so far.
  std::int32_t IterationCount = 0;
  // Set by the failure paths; Calculate2D hands it to its caller.
  bool Failed = false;
  // A failed run outside the ultimate-load search: the caller goes back to
  // the job as entered.
  bool ResetDue = false;
  // The foundation element could not be formed (code 1).
  bool ElementFailed = false;
  bool MechanismFormed = false;
  std::int32_t NodeCountAtStart = 0;
  std::int32_t BeamCountAtStart = 0;

  // ---- Element stage --------------------------------------------------------
  // Add each element into the band; produce the foundation load terms.
  bool AssembleMode = true;
  bool LoadTermsMode = true;
  // The element form of the tied-node solver: no beam switched off, the
  // beam's own directions at both ends, a flexural connection above 1e19
  // rigid, hinges in their released form, no geometric stiffness, and the
  // placement into the full band.
  bool CoupledElements = false;
  // The last beam formed: Kn referred to the nodes, Ke = K E giving the
  // forces at the beam's own ends (with eccentric connections only).
  ElementMatrix2D Kn{};
  ElementMatrix2D Ke{};
  // Per beam number, built once per pass over the beams: the release code
  // of its hinge-list entry (0 none) and its entry among the foundation
  // beams (-1 none).
  std::vector<std::uint8_t> BeamHingeCode;
  std::vector<std::int32_t> BeamFoundationEntry;
  // Per foundation entry: the distributed loads on that beam, as (case
  // index, load index) pairs in case and load order.
  std::vector<std::vector<std::array<std::int32_t, 2>>> FoundationLoads;

  // ---- Load vectors and end forces ------------------------------------------
  // The equivalent end loads of the last load-vector build (the foundation
  // terms of the assembly included), laid out as BeamEndForces and
  // BeamEndForcesEccentric and allocated with them. The end forces are
  // computed from this copy, so that a repeated computation on one build
  // gives the same end forces again.
  TMatrixP KeptEndLoads;
  TMatrixP KeptEndLoadsEccentric;
  // Values in the end-force store (SystemMatrix once the solution is done).
  std::int64_t EndForceStoreCount = 0;
  // Raised by every append to the end-force store, so that its readers can
  // tell new results from the ones they already copied.
  std::int64_t EndForceStoreVersion = 0;
  // The report writes the tables of the current base case (in a non-linear
  // run only those of the failure base case).
  bool CaseReported = true;

  // ---- Elasto-plastic springs -------------------------------------------------
  // Per spring entry 1..SpringNodeCount the constants [1..3] at the start.
  std::vector<std::array<double, 4>> SavedSpringConstants;
  // BaseCaseCount + 1 vectors; only the failure base case's is filled.
  std::vector<std::vector<double>> SavedFailureCaseLoads;

  // ---- Plastic hinges ---------------------------------------------------------
  // By beam number - 1 (BeamCount + 1 rows): the hinges of the beam and at
  // which ends the reaction of the plastic moment acts on the node.
  struct HingeFlags {
    bool HingeAtI = false;
    bool HingeAtJ = false;
    // The beam was split at a hinge inside it (it is split once only).
    bool HingeInside = false;
    bool NodeMomentAtI = false;
    bool NodeMomentAtJ = false;
  };
  std::vector<HingeFlags> PlasticHingeState;
  // By beam number - 1: the signed plastic moments of the hinged ends.
  std::vector<double> PlasticMomentI;
  std::vector<double> PlasticMomentJ;
  // By beam number - 1: the end forces of the failure base case, local, of
  // the solution before the hinge check.
  std::vector<double> EndNormalI, EndNormalJ, EndShearJ, EndMomentI, EndMomentJ;
  // By node number - 1: every beam end at the node is hinged.
  std::vector<bool> AllHingedNodes;
  // The moment-load count of the failure base case at the start of the run.
  std::int32_t KeptMomentLoadCount = 0;
  // Hinges inserted inside beams so far.
  std::int32_t InsideHingeTotal = 0;
};

// A 12 x 12 element matrix of a 3D beam, end I ux uy uz phix phiy phiz, then end J.
using ElementMatrix3D = std::array<std::array<double, 12>, 12>;

class SparseSystem3D;

// The working state of a 3D calculation shared by its stages: the node
// order, the shape of the band, the axes of the beam last taken, the
// element matrices of the beam last formed and the run's error flag.
struct TEngineState3D {
  // ---- Set by the driver before anything is allocated ----------------------
  // 1 when the earthquake case is on: one more result slot per array.
  std::int32_t ExtraCases3D = 0;
  // The run's error flag: set by the size check and the solver failures.
  bool Err = false;
  // The design option changed sections in this calculation: the report lists
  // the self weight of every beam.
  bool DesignChanged = false;
  // The case last reported was the earthquake case (its remark was written).
  bool EarthquakeRemarkFlag = false;

  // ---- Node order and band --------------------------------------------------
  RenumberingData Renumbering;
  // The run takes the sparse factor (Sparse3D) instead of the band.
  bool SparsePath3D = false;
  // The sparse path's matrix and factor; its analysis is kept for the next
  // run of a frame with the same pattern.
  std::shared_ptr<SparseSystem3D> Sparse3D;
  std::int32_t HalfBand3D = 0;
  std::int64_t StiffnessMatrixSize = 0;
  std::int32_t BandWidth = 0;  // 6 (HalfBand3D + 1)
  std::int32_t LastDof3D = -1;
  // The current base case or result slot, 0-based.
  std::int32_t LoadCaseIndex = 0;
  // Values appended to the end-force store at the front of SystemMatrix.
  std::int64_t EndForceCount3D = 0;
  // Set to a number never used before by every writer of the end-force
  // store (BumpEndForceStoreVersion3D), so that its readers can tell new
  // results from the ones they already copied; 0 before the first write.
  std::int64_t EndForceStoreVersion3D = 0;

  // ---- The beam last given to ComputeBeamAxes3D -----------------------------
  std::int32_t BeamPosI3D = 0, BeamPosJ3D = 0;
  std::int32_t BeamDofI3D = 0, BeamDofJ3D = 0;
  double BeamXI3D = 0.0, BeamYI3D = 0.0, BeamZI3D = 0.0;
  double BeamXJ3D = 0.0, BeamYJ3D = 0.0, BeamZJ3D = 0.0;
  double BeamLength3D = 0.0;
  double BeamSinAlpha3D = 0.0, BeamCosAlpha3D = 1.0;
  double BeamSinTheta3D = 0.0, BeamCosTheta3D = 1.0;
  double BeamSinBeta3D = 0.0, BeamCosBeta3D = 1.0;

  // ---- Element stage ----------------------------------------------------------
  // Add each element into the band (else only leave the matrices).
  bool AssemblyMode3D = true;
  // The beam last formed in global axes, referred to its nodes.
  ElementMatrix3D ElementStiffness3D{};
  // With eccentric connections: K A, the forces at the ends of the elastic
  // part from the node freedoms.
  ElementMatrix3D EccentricEndForceMatrix3D{};
  // The local stiffness of the last beam on elastic foundation.
  ElementMatrix3D FoundationStiffness3D{};
  // Per beam number, built once per pass: its last entry among the
  // foundation beams (-1 none). Per node number: its last spring entry (0 none).
  std::vector<std::int32_t> BeamFoundationEntry3D;
  std::vector<std::int32_t> NodeSpringEntry3D;
};

struct Job;

// The loads of one kind of every base case grouped by beam, in stored order:
// in base case c the loads of beam b are Loads[c][Start[c][b - 1] ..
// Start[c][b]), Count[c] the number of stored loads the grouping was made of.
struct TBeamLoadIndex2D {
  std::vector<std::vector<std::int32_t>> Start;
  std::vector<std::vector<std::int32_t>> Loads;
  std::vector<std::int32_t> Count;
};

// The end-force store version, the counts and the load counts the per-beam
// store, the self weight and the load index were filled for: a fill on the
// same ones has nothing to do.
struct TBeamStoreFill2D {
  std::int64_t Version = -1;
  std::int64_t StoreCount = -1;
  std::int32_t BaseCases = -1;
  std::int32_t Beams = -1;
  std::size_t StoreSize = 0;
  TBeamLoadIndex2D Point, Block, Moment, Triangular, Distributed, Temperature;
};

// The frame as the user entered it, kept by the influence-line preparation
// before it cuts the calculation's copy: the report and the influence-line
// plots read the entered beams from it. All by the job's conventions
// (beams and nodes by number - 1).
struct TInfluenceLineGeometry2D {
  std::int32_t SavedBeamCount = 0;
  std::int32_t SavedNodeCount = 0;
  std::vector<std::array<std::int32_t, 2>> SavedBeamNodes;  // node I, node J
  std::vector<std::array<double, 2>> SavedNodeCoords;       // X, Y
  std::vector<std::array<double, 11>> SavedBeamProps;       // the first 11 values of the row
  std::vector<std::array<double, 4>> SavedEccentricities;  // dXI dYI dXJ dYJ (zero without offsets)
  std::vector<std::array<double, 4>> SavedEndStiffness;    // FlexuralI AxialI FlexuralJ AxialJ
  std::vector<std::array<std::int32_t, 2>> SavedHingeList;  // beam, end code
  std::int32_t SavedSpringBeamCount = 0;
  std::vector<std::int32_t> SavedSpringBeams;  // beam numbers of the foundation entries
  std::vector<double> SavedSpringBeamValues;   // their subgrade values
};

struct Results {
  // The job copy the last completed calculation worked on, with the nodes
  // and beams it added; empty after a failed run.
  std::shared_ptr<Job> CalculatedJob;
  // The entered frame of an influence-line calculation (empty otherwise).
  TInfluenceLineGeometry2D InfluenceGeometry2D;
  // The band stiffness matrix of the running calculation.
  TMatrixP SystemMatrix;
  // Nodal vectors and beam end forces per base case; the eccentric sets exist
  // only when eccentric connections are present.
  TMatrixP NodeVectors;
  TMatrixP NodeVectorsEccentric;
  TMatrixP BeamEndForces;
  TMatrixP BeamEndForcesEccentric;
  TMatrixP NodeDisplacements3D;
  // Per-beam store of end forces that plots, checks and reports read.
  MatrixSingle BeamResultStore;

  // The self weight per unit length of every 2D beam at node I [0] and at
  // node J [1] (by beam number - 1), as the load vectors applied it.
  std::vector<std::array<double, 2>> SelfWeightLoads2D;
  // What the per-beam store and the self weight were last filled from.
  TBeamStoreFill2D BeamStoreFill2D;

  // Distributions along the current 3D beam.
  TKrachtsverdeling DistributionVy, DistributionVz, DistributionMy, DistributionMz;
  // Diagram and envelope arrays of the plots.
  std::vector<TKrachtsverdeling> DiagramValues;
  std::vector<TKrachtsverdeling> EnvelopeValues;
  // Eigenmodes: [mode][node][component], 1-based; and the eigenvalue work
  // vector (entry j - 1 holds 1/omega^2 of mode j after a run).
  std::vector<std::vector<std::vector<double>>> ModeShapes;
  std::vector<double> DynWork;
  // Support reactions as the result plots draw them.
  std::vector<double> SupportReactionsPlot;
  // The 2D engine's state of the calculation.
  TEngineState2D Engine2D;
  // The 3D engine's state of the calculation.
  TEngineState3D Engine3D;

  // Support forces Fx, Fy, M per node as the 2D report printed them (below
  // 1e-5 made 0): [case - 1][node - 1] and [combination - 1][node - 1]. The
  // start dialog clears them; the report sizes them, keeping values.
  std::vector<std::vector<std::array<double, 3>>> CaseReactions;
  std::vector<std::vector<std::array<double, 3>>> CombinationReactions;
  // The same for 3D, six components per node (Fx, Fy, Fz, Mx, My, Mz); the
  // earthquake case's forces at [EnteredBaseCaseCount] of the case array.
  std::vector<std::vector<std::array<double, 6>>> SupportReactionsBase3D;
  std::vector<std::vector<std::array<double, 6>>> SupportReactionsComb3D;

  // The run's start as the start dialog records it from ProgramState::RunClock: the
  // wall-clock time of day and the monotonic clock's reading, negative while
  // not recorded. The end time is set by the report when it ends.
  TimeOfDay RunStartTime;
  double RunStartInstant = -1.0;
  TimeOfDay RunEndTime;
};

// The run time in seconds for the log: from the monotonic clock when the
// start instant was recorded, else from the wall-clock fields.
inline double RunTimeSeconds(const Results& results, double endInstant) {
  if (results.RunStartInstant >= 0.0 && std::isfinite(endInstant))
    return endInstant - results.RunStartInstant;
  return ElapsedSeconds(results.RunStartTime, results.RunEndTime);
}

}  // namespace quorv
