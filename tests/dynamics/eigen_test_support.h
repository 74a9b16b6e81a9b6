// Eigenfrequency analyses run as the OK of the mode-count windows runs
// them, for the tests: the numbering, K and M, the solution, and the
// frequencies read back from DynWork.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_analysis_3d.h"
#include "engine2d/frame_generators.h"
#include "engine3d/building_frames_3d.h"
#include "model/recording_user_interface.h"

namespace quorv {

struct EigenRun {
  EigenArrays a;
  ProgramState state;
  RecordingUserInterface ui;
  bool failed = true;

  // lambda of mode j (1-based), sorted from the lowest frequency up.
  double Lambda(int j) const { return state.results.DynWork.at(static_cast<std::size_t>(j - 1)); }
  double Omega(int j) const { return 1.0 / std::sqrt(Lambda(j)); }
  // The circle frequencies of every mode with mass, lowest first.
  std::vector<double> Omegas() const {
    std::vector<double> w;
    for (int j = 1; j <= a.DofCount; ++j)
      if (!ModeWithoutMass(state.results.DynWork, j)) w.push_back(Omega(j));
    return w;
  }
  // Component c (0-based) of node k in mode j, 0 where held (the analysis'
  // own sign: the 2D rotation clockwise).
  double Component(int j, int k, int c) const {
    const std::int32_t row = a.RowOf(std::int64_t{a.DofsPerNode} * (k - 1) + c + 1);
    return row < 0 ? 0.0 : a.Vectors[row][j - 1];
  }
};

inline void Solve2D(const Job& job, EigenRun& run) {
  NumberFreeDofsDyn2D(job, run.a);
  ASSERT_TRUE(CalcEigenfrequencies2D(job, run.state, run.ui, run.a));
  SolveEigenproblem2D(run.state, run.ui, run.a, run.failed);
}

inline void Solve3D(const Job& job, EigenRun& run, EarthquakeMassData3D* masses = nullptr) {
  NumberFreeDofsDyn3D(job, run.a);
  ASSERT_TRUE(BuildSystemMatricesDyn3D(job, run.state, run.ui, run.a, masses));
  SolveEigenproblem3D(job, run.state, run.ui, run.a, run.failed);
}

// A straight 2D beam from (0, 0) to (L cos a, L sin a) of `elements`
// elements, SI 3; the supports are left to the caller.
inline FrameBuilder2D Beam2D(int elements, double L, double E, double A, double I, double rho,
                             double angle = 0.0) {
  FrameBuilder2D b;
  for (int e = 0; e <= elements; ++e) {
    const double s = L * e / elements;
    b.Node(s * std::cos(angle), s * std::sin(angle));
  }
  TSection2D section;
  section.E = E;
  section.A = A;
  section.I = I;
  section.Density = rho;
  for (int e = 1; e <= elements; ++e) b.Beam(e, e + 1, section);
  b.job().UnitSystem = {true, 3};
  return b;
}

// Density and polar moment of a 3D beam's property row.
inline void SetMass3D(Job& job, std::int32_t beam, double rho, double Ip) {
  auto& p = job.BeamProps.PropertyRows.at(static_cast<std::size_t>(beam - 1));
  p[Prop3Density] = rho;
  p[Prop3Polar] = Ip;
}

}  // namespace quorv
