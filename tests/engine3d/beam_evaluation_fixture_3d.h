// A 3D job whose end-force store is filled by hand, for tests of single
// rules of the along-beam results: the node order is built as a run builds
// it, the store holds what the test writes into it, and one evaluation
// state reads it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/node_renumbering.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"

namespace quorv {

struct HandStore3D {
  Job job;
  Results results;
  RecordingUserInterface ui;
  TBeamEvaluation3D st;

  explicit HandStore3D(const Job& j) : job(j) {
    results.Engine3D.Renumbering.OptimiseNumbering = false;
    EXPECT_TRUE(OptimiseBandwidth(job, results.Engine3D.Renumbering, false, ui));
    InitResultArrays3D(job, results, ui);
  }

  // The 12 local end forces of `beam` in stored case `caseIndex` (0-based).
  void SetEnds(std::int32_t caseIndex, std::int32_t beam, const std::array<double, 12>& f) {
    const std::int64_t base = 12 * std::int64_t{job.BeamCount} * caseIndex + 12 * (beam - 1);
    const auto need = static_cast<std::size_t>(base + 12 + 2);
    if (results.SystemMatrix.size() < need) results.SystemMatrix.resize(need, 0.0);
    for (std::int64_t k = 0; k < 12; ++k) SetSystemValue(results, base + k, f[static_cast<std::size_t>(k)]);
    results.Engine3D.EndForceCount3D =
        std::max<std::int64_t>(results.Engine3D.EndForceCount3D, base + 12);
    BumpEndForceStoreVersion3D(results);
  }

  // Base case `caseNo` (1-based) of `beam`.
  bool Base(std::int32_t caseNo, std::int32_t beam = 1) {
    st.Work.CurBeam = beam;
    st.Work.ShowBaseCases = true;
    st.Work.ShownBaseCase = caseNo;
    return ComputeCaseOrCombination3D(job, results, st, ui);
  }
  // Combination `number` (1-based) of `beam`.
  bool Combination(std::int32_t number, std::int32_t beam = 1) {
    st.Work.CurBeam = beam;
    st.Work.ShowBaseCases = false;
    st.Work.ShownCombination = number;
    return ComputeCaseOrCombination3D(job, results, st, ui);
  }

  double x(std::int32_t place) const { return place * st.Work.DiagramStep; }
};

// One beam from the origin to `end`, free nodes, rigid ends, `cases` base
// cases, no self weight.
inline Job SingleBeam3D(const std::array<double, 3>& end, std::int32_t cases = 1,
                        const TSection3D& section = {}) {
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(end[0], end[1], end[2]);
  f.Beam(1, 2, section);
  Job job = f.Build();
  job.SelfWeight = false;
  return job;
}

// The six distributions of a state, in the order N, Vy, Vz, Mx, My, Mz.
inline std::array<const TKrachtsverdeling*, 6> SixLines(const TBeamEvaluation3D& st) {
  return {&st.DistributionN, &st.DistributionVy, &st.DistributionVz,
          &st.DistributionM, &st.DistributionMy, &st.DistributionMz};
}

}  // namespace quorv
