// The results of the last calculation and the work arrays that plots, checks
// and reports fill from them. One object per calculation; valid until the
// job changes. All vectors are 1-based in use: entry 0 stays 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

  // ---- Elasto-plastic springs -------------------------------------------------
  // Per spring entry 1..SpringNodeCount the constants [1..3] at the start.
  std::vector<std::array<double, 4>> SavedSpringConstants;
  // BaseCaseCount + 1 vectors; only the failure base case's is filled.
  std::vector<std::vector<double>> SavedFailureCaseLoads;
};

struct Results {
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

  // Distributions along the current beam.
  TKrachtsverdeling DistributionN, DistributionV, DistributionM;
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
};

}  // namespace quorv
