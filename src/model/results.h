// The results of the last calculation and the work arrays that plots, checks
// and reports fill from them. One object per calculation; valid until the
// job changes. All vectors are 1-based in use: entry 0 stays 0.
#pragma once

#include <vector>

namespace quorv {

// A zero-filled vector of doubles, used from index 1.
using TMatrixP = std::vector<double>;
// The type of the per-beam result store (a vector of doubles despite its name).
using MatrixSingle = std::vector<double>;
// A quantity along the current beam at the evaluation points, or one value per node.
using TKrachtsverdeling = std::vector<double>;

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
};

}  // namespace quorv
