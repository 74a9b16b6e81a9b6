// One loaded 3D beam between two free nodes, prepared as the load step finds
// it (node order and result arrays), for tests of the equivalent end loads.
#pragma once

#include <array>
#include <cstdint>

#include "engine_3d_fixture.h"

namespace quorv {

// The end loads of beam 1 as the load step leaves them in BeamEndForces
// (global axes; on a beam along +X with Beta 0 they are the local ones).
struct LoadedBeam3D {
  EngineRun3D run;

  // A beam of length `length` from the origin along `axis` (0 X, 1 Y, 2 Z),
  // codes `codeI`, `codeJ`, `cases` base cases.
  explicit LoadedBeam3D(double length, char codeI = 'V', char codeJ = 'V', int axis = 0,
                        std::int32_t cases = 1)
      : run(Make(length, codeI, codeJ, axis, cases)) {
    run.Prepare();
  }

  Job& job() { return run.job; }

  // Component k (N, Vy, Vz, T, My, Mz at I, then at J) in base case `slot`.
  double F(int k, std::int32_t slot = 0) {
    return GetBeamEndForce3D(run.job, run.results, slot, 0, k);
  }
  std::array<double, 12> All(std::int32_t slot = 0) {
    std::array<double, 12> v{};
    for (int k = 0; k < 12; ++k) v[static_cast<std::size_t>(k)] = F(k, slot);
    return v;
  }

 private:
  static Job Make(double length, char codeI, char codeJ, int axis, std::int32_t cases) {
    FrameBuilder3D f(cases);
    f.Node(0, 0, 0);
    f.Node(axis == 0 ? length : 0.0, axis == 1 ? length : 0.0, axis == 2 ? length : 0.0);
    f.Beam(1, 2);
    f.Hinges(1, codeI, codeJ);
    return f.Build();
  }
};

// End-load components by name.
enum EndLoad3D { NI, VyI, VzI, TI, MyI, MzI, NJ, VyJ, VzJ, TJ, MyJ, MzJ };

}  // namespace quorv
