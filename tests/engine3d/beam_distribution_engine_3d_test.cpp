// The distributions along 3D beams against the engine that computed their
// end forces: on a beam in equilibrium place 0 holds minus the node-I end
// forces and the last place the node-J end forces, for every load kind and
// beam direction; a beam on an elastic foundation deflects at its ends as
// the engine's end displacements; and the end loads of point loads do not
// depend on the order in which the loads were entered.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_axes_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine_3d_fixture.h"
#include "model/result_vectors.h"

namespace quorv::beam_distribution_engine_3d_test {
namespace {

// The engine run of `job`: loads, assembly, solution and the end-force
// store of every base case.
struct SolvedRun3D : EngineRun3D {
  TBeamEvaluation3D st;
  explicit SolvedRun3D(const Job& j) : EngineRun3D(j) {
    Prepare();
    EXPECT_TRUE(CheckSystemMatrixSize3D(job, results, ui));
    EXPECT_TRUE(AssembleAndSolve3D(job, results, ui));
    CombineLoadCases3D(job, results, ui);
  }
  double End(std::int32_t caseIndex, std::int32_t beam, std::int64_t k) {
    FillBeamResultStore3D(job, results, st, ui);
    return GetResultStore3D(job, results, caseIndex, beam - 1, k);
  }
};

// Every load kind on beam `b` in case `c`; `global` swaps which records
// are global.
void LoadBeam(Job& job, std::int32_t c, std::int32_t b, bool global) {
  const auto ci = static_cast<std::size_t>(c), bi = static_cast<std::size_t>(b - 1);
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  d.LoadX[ci][bi] = {0.5, 1.0};
  d.LoadY[ci][bi] = {2.0, 5.0};
  d.LoadZ[ci][bi] = {-1.0, -3.0};
  d.ShearCentreDistX[ci][bi] = 0.05;
  d.ShearCentreDistY[ci][bi] = 0.1;
  d.ShearCentreDistZ[ci][bi] = -0.08;
  d.Global[ci][bi] = global;
  for (int dir = 0; dir < 3; ++dir) {
    auto& list = job.PointLoads3D[ci][static_cast<std::size_t>(dir)];
    list.push_back({b, 0.7 + 0.3 * dir, 4.0 - 3.0 * dir, 0.06 * (dir + 1), global});
    list.push_back({b, 1.9 - 0.2 * dir, -2.0 + dir, -0.04, !global});
    job.PointLoadCounts3D[ci][static_cast<std::size_t>(dir)] = static_cast<std::int32_t>(list.size());
    WilStaafBelTypN3D& a = job.ArbitraryLoads3D[ci].Directions[static_cast<std::size_t>(dir)][bi];
    a.Global = global != (dir == 1);
    a.Points = {0.2, 1.0 + dir, 1.0, -2.0, 2.2, 3.0 - dir};
    a.ShearCentreDistance = 0.07 - 0.03 * dir;
  }
  job.ArbitraryLoadsEntered3D = true;
}

struct Shape {
  const char* name;
  std::array<double, 3> end;  // node 2; node 1 at the origin
  double beta;                // degrees
  bool eccentric;
};

TEST(BeamDistributionEngine3D, PlaceZeroAndTheLastPlaceCloseOnTheEndForces) {
  const Shape shapes[] = {
      {"along X", {3.0, 0.0, 0.0}, 0.0, false},
      {"inclined in space", {2.0, 1.5, 1.2}, 0.0, false},
      {"vertical", {0.0, 0.0, 2.5}, 0.0, false},
      {"inclined, beta 30", {2.0, -1.5, 1.2}, 30.0, false},
      {"along X, eccentric ends", {3.0, 0.0, 0.0}, 0.0, true},
      {"inclined, beta 30, eccentric ends", {2.0, 1.5, -1.2}, 30.0, true},
  };
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(sh.name);
    FrameBuilder3D f(2);
    f.Node(0, 0, 0);
    f.Node(sh.end[0], sh.end[1], sh.end[2]);
    f.Node(sh.end[0] + 0.5, sh.end[1] + 2.5, sh.end[2] - 1.0);
    TSection3D s;
    s.Beta = sh.beta * std::numbers::pi / 180.0;
    f.Beam(1, 2, s);
    f.Beam(2, 3, TSection3D{});
    f.Fix(1);
    f.Fix(3);
    if (sh.eccentric) {
      f.Eccentric(1, {0.1, -0.05, 0.2, 0.0, 0.15, -0.1});
      f.Eccentric(2, {-0.1, 0.0, 0.05, 0.2, 0.0, 0.0});
    }
    Job& job = f.job();
    job.SelfWeight = true;
    job.UnitSystem = {true, 1};
    for (auto& row : job.BeamProps.PropertyRows) row[Prop3Density] = 7850.0;
    LoadBeam(job, 0, 1, false);
    LoadBeam(job, 0, 2, true);
    LoadBeam(job, 1, 1, true);
    LoadBeam(job, 1, 2, false);
    job.CombinationCount = 1;
    SetCombinationArrayLengths(job);
    SetCombination(job, 1, {1, 2}, {1.35, 1.5});
    SolvedRun3D run(job);

    for (std::int32_t beam = 1; beam <= 2; ++beam)
      for (std::int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE("beam " + std::to_string(beam) + " case " + std::to_string(c + 1));
        TBeamEvaluation3D& st = run.st;
        st.Work.CurBeam = beam;
        st.Work.ShowBaseCases = true;
        st.Work.ShownBaseCase = c + 1;
        ASSERT_TRUE(ComputeCaseOrCombination3D(run.job, run.results, st, run.ui));
        double scale = 0.0;
        for (std::int64_t k = 0; k < 12; ++k) scale = std::max(scale, std::abs(run.End(c, beam, k)));
        ASSERT_GT(scale, 0.0);
        const auto lines = std::array<const TKrachtsverdeling*, 6>{
            &st.DistributionN, &st.DistributionVy, &st.DistributionVz,
            &st.DistributionM, &st.DistributionMy, &st.DistributionMz};
        for (std::size_t k = 0; k < 6; ++k) {
          EXPECT_NEAR((*lines[k])[0], -run.End(c, beam, static_cast<std::int64_t>(k)), 1e-9 * scale)
              << "component " << k << " at node I";
          EXPECT_NEAR((*lines[k])[200], run.End(c, beam, 6 + static_cast<std::int64_t>(k)),
                      1e-9 * scale)
              << "component " << k << " at node J";
        }
      }
  }
}

TEST(BeamDistributionEngine3D, FoundationBeamDeflectsAtItsEndsAsTheEngine) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(6, 1, 0);
  TSection3D s;
  s.Beta = 0.4;
  f.Beam(1, 2, s);
  f.Foundation(1, 3000.0, 5000.0);
  f.Support(1, {0, FreeMarker, FreeMarker, 0, FreeMarker, FreeMarker});
  f.NodalLoad(1, 2, {0, 3, -8, 0, 2, 1});
  Job& job = f.job();
  job.SelfWeight = false;
  job.DistLoads3D.LoadY[0][0] = {-2.0, 1.0};
  job.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0};
  job.DistLoads3D.LoadX[0][0] = {1.0, 2.0};
  SolvedRun3D run(job);
  TBeamEvaluation3D& st = run.st;
  st.Work.CurBeam = 1;
  ASSERT_TRUE(ComputeCaseOrCombination3D(run.job, run.results, st, run.ui));
  ASSERT_FALSE(st.FoundationFailed);
  const TDirectionCosines3D k = BeamDirectionCosines3D(st.Geometry);
  double largest = 0.0;
  for (const std::int32_t node : {1, 2})
    for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(run.D(node, c)));
  ASSERT_GT(largest, 0.0);
  for (const std::int32_t node : {1, 2}) {
    const double UX = run.D(node, 0), UY = run.D(node, 1), UZ = run.D(node, 2);
    const std::size_t place = node == 1 ? 0 : 200;
    EXPECT_NEAR(st.DiagTable[place][1], k.ly * UX + k.my * UY + k.ny * UZ, 1e-6 * largest)
        << "local y at node " << node;
    EXPECT_NEAR(st.DiagTable[place][2], k.lz * UX + k.mz * UY + k.nz * UZ, 1e-6 * largest)
        << "local z at node " << node;
  }
  double scale = 0.0;
  for (std::int64_t c = 0; c < 12; ++c) scale = std::max(scale, std::abs(run.End(0, 1, c)));
  EXPECT_NEAR(st.DistributionVy[0], -run.End(0, 1, 1), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionMz[0], -run.End(0, 1, 5), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionVy[200], run.End(0, 1, 7), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionMz[200], run.End(0, 1, 11), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionVz[0], -run.End(0, 1, 2), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionMy[200], run.End(0, 1, 10), 1e-9 * scale);
  EXPECT_NEAR(st.DistributionN[0], -run.End(0, 1, 0), 1e-9 * scale);
}

TEST(BeamDistributionEngine3D, PointLoadTorqueDoesNotDependOnTheOrderOfTheLoads) {
  // Codes releasing torsion at one end ("L" and "R" states): a local x
  // load keeps its lever torque, the others move theirs to the other end.
  for (const std::array<char, 2> codes : {std::array<char, 2>{'1', 'V'}, {'V', '1'}, {'5', '6'}}) {
    std::array<std::array<double, 12>, 2> ends{};
    std::array<TKrachtsverdeling, 2> torsion;
    for (int order = 0; order < 2; ++order) {
      FrameBuilder3D f;
      f.Node(0, 0, 0);
      f.Node(4, 0, 0);
      f.Beam(1, 2);
      f.Hinges(1, codes[0], codes[1]);
      f.Fix(1);
      f.Fix(2);
      Job& job = f.job();
      job.SelfWeight = false;
      // A local x load (lever rule in every state) and a global X load (the
      // rule of the codes) in the X list, in either order; a local y load.
      const TPuntBel3D axial{1, 1.0, 5.0, 0.2, false}, globalX{1, 2.0, 3.0, 0.05, true};
      job.PointLoads3D[0][0] = order == 0 ? std::vector<TPuntBel3D>{axial, globalX}
                                          : std::vector<TPuntBel3D>{globalX, axial};
      job.PointLoads3D[0][1] = {{1, 3.0, -4.0, 0.1, false}};
      job.PointLoadCounts3D[0] = {2, 1, 0};
      SolvedRun3D run(job);
      for (std::int64_t k = 0; k < 12; ++k)
        ends[static_cast<std::size_t>(order)][static_cast<std::size_t>(k)] = run.End(0, 1, k);
      run.st.Work.CurBeam = 1;
      ASSERT_TRUE(ComputeCaseOrCombination3D(run.job, run.results, run.st, run.ui));
      torsion[static_cast<std::size_t>(order)] = run.st.DistributionM;
      // Closure of the torsion line on the engine's end torques.
      EXPECT_NEAR(run.st.DistributionM[0], -run.End(0, 1, 3), 1e-12);
      EXPECT_NEAR(run.st.DistributionM[200], run.End(0, 1, 9), 1e-12);
    }
    for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(ends[0][k], ends[1][k], 1e-12) << k;
    for (std::size_t i = 0; i < 201; ++i) ASSERT_NEAR(torsion[0][i], torsion[1][i], 1e-12) << i;
  }
}

// The torsion line closes on the end torques, and the end torques carry the
// torque of the load worked by hand: e x q x L with e the shear-centre
// distance, whole on the end that holds torsion.
TEST(BeamDistributionEngine3D, TorsionLineClosesOnTheEndTorquesOfEccentricLoads) {
  struct Row {
    const char* name;
    bool foundation;
    char codeI;
    std::array<double, 3> end;  // node 2
    bool global;
    double torque;  // |applied torque|
    double shareI;  // |the end torque at node I|
  };
  // Foundation beam: 6 m under -4 kN/m along local z at e = 0.1 m, so 2.4
  // kNm, half at each fixed end; the foundation, on the axis, takes none.
  // Inclined beam (3-4-5) released in torsion at node I under a global Z
  // load of -10 kN/m: its component across the beam is 8 kN/m, and with
  // e = 0.1 m across both local axes node J takes 5 x 0.1 x 8 = 4 kNm.
  const Row rows[] = {
      {"foundation beam", true, 'V', {6.0, 0.0, 0.0}, false, 2.4, 1.2},
      {"torsion released at I, global load", false, '1', {4.0, 0.0, 3.0}, true, 4.0, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(r.end[0], r.end[1], r.end[2]);
    f.Beam(1, 2);
    f.Hinges(1, r.codeI, 'V');
    f.Fix(1);
    f.Fix(2);
    if (r.foundation) f.Foundation(1, 3000.0, 5000.0);
    Job& job = f.job();
    job.SelfWeight = false;
    if (r.global) {
      job.DistLoads3D.LoadZ[0][0] = {-10.0, -10.0};
      job.DistLoads3D.ShearCentreDistY[0][0] = 0.1;
    } else {
      job.DistLoads3D.LoadZ[0][0] = {-4.0, -4.0};
    }
    job.DistLoads3D.ShearCentreDistZ[0][0] = 0.1;
    job.DistLoads3D.Global[0][0] = r.global;
    SolvedRun3D run(job);
    TBeamEvaluation3D& st = run.st;
    st.Work.CurBeam = 1;
    st.Work.ShowBaseCases = true;
    st.Work.ShownBaseCase = 1;
    ASSERT_TRUE(ComputeCaseOrCombination3D(run.job, run.results, st, run.ui));
    const double tI = run.End(0, 1, 3), tJ = run.End(0, 1, 9);
    EXPECT_NEAR(std::abs(tI + tJ), r.torque, 1e-9 * r.torque);
    EXPECT_NEAR(std::abs(tI), r.shareI, 1e-9 * r.torque);
    EXPECT_NEAR(st.DistributionM[0], -tI, 1e-9 * r.torque);
    EXPECT_NEAR(st.DistributionM[200], tJ, 1e-9 * r.torque);
  }
}

}  // namespace
}  // namespace quorv::beam_distribution_engine_3d_test
