// A space frame with member loads of every closed-form kind, solved by the
// engine and by the independent dense solver. The member loads enter the
// dense solve as fixed-end vectors written here from the beam tables, so a
// wrong fixed-end formula, sign, projection, moment transfer at an
// eccentric end or back substitution shows as a difference in the
// displacements or the end forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "dense_solver_3d.h"
#include "engine3d/assemble_solve_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/end_forces_3d.h"
#include "engine_3d_fixture.h"
#include "model/result_vectors.h"

namespace quorv::dense_member_loads_3d_test {
namespace {

using namespace dense3d;

enum : int { N = 0, Vy, Vz, T, My, Mz };

// A load varying linearly from node I to node J along local x, y and z,
// fixed at both ends, with the torque e q of the y components.
void AddTrapezoid(Vec12& f, double L, const Vec3& qI, const Vec3& qJ, double eY = 0.0) {
  f[N] += L * (2 * qI[0] + qJ[0]) / 6, f[6 + N] += L * (qI[0] + 2 * qJ[0]) / 6;
  f[Vy] += L * (7 * qI[1] + 3 * qJ[1]) / 20, f[6 + Vy] += L * (3 * qI[1] + 7 * qJ[1]) / 20;
  f[Mz] += L * L * (3 * qI[1] + 2 * qJ[1]) / 60, f[6 + Mz] -= L * L * (2 * qI[1] + 3 * qJ[1]) / 60;
  f[Vz] += L * (7 * qI[2] + 3 * qJ[2]) / 20, f[6 + Vz] += L * (3 * qI[2] + 7 * qJ[2]) / 20;
  // A load along +z turns the beam the negative way about y at I.
  f[My] -= L * L * (3 * qI[2] + 2 * qJ[2]) / 60, f[6 + My] += L * L * (2 * qI[2] + 3 * qJ[2]) / 60;
  f[T] += eY * L * (2 * qI[1] + qJ[1]) / 6, f[6 + T] += eY * L * (qI[1] + 2 * qJ[1]) / 6;
}

// A force P at a from I along local axis `axis` (0 x, 1 y, 2 z), fixed at
// both ends, with the torque e P shared by the lever rule.
void AddPoint(Vec12& f, double L, double a, int axis, double P, double e = 0.0) {
  const double b = L - a;
  if (axis == 0) {
    f[N] += P * b / L, f[6 + N] += P * a / L;
  } else {
    const int v = axis == 1 ? Vy : Vz;
    const double m = axis == 1 ? 1.0 : -1.0;
    f[v] += P * b * b * (3 * a + b) / (L * L * L),
        f[6 + v] += P * a * a * (a + 3 * b) / (L * L * L);
    const int M = axis == 1 ? Mz : My;
    f[M] += m * P * a * b * b / (L * L), f[6 + M] -= m * P * a * a * b / (L * L);
  }
  f[T] += e * P * b / L, f[6 + T] += e * P * a / L;
}

// The local components of a global vector.
Vec3 ToLocal(const std::array<Vec3, 3>& axes, const Vec3& g) {
  Vec3 l{};
  for (int r = 0; r < 3; ++r) l[r] = axes[r][0] * g[0] + axes[r][1] * g[1] + axes[r][2] * g[2];
  return l;
}

TEST(DenseMemberLoads3D, LoadedSpaceFrameMatchesAnIndependentDenseSolve) {
  const std::vector<Vec3> nodes = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 3, 3.5}, {4, 3, 0}};
  TSection3D column;
  column.A = 1.2e-2, column.It = 2e-6, column.Iy = 2.5e-4, column.Iz = 9e-5;
  TSection3D girder;
  girder.A = 8e-3, girder.It = 5e-7, girder.Iy = 2.3e-4, girder.Iz = 1.3e-5, girder.Beta = 0.5;
  TSection3D brace = girder;
  brace.Beta = -1.1;
  std::vector<DenseBeam> beams = {
      {1, 2, column}, {2, 3, girder}, {3, 4, brace}, {4, 5, column}, {2, 4, girder}};
  beams[2].offsets = {0.1, 0.0, -0.2, 0.0, -0.15, 0.1};
  // Beam 2 released at J about x and z ("5"), beam 5 at I about y ("2").
  beams[1].released[9] = beams[1].released[11] = true;
  beams[4].released[4] = true;
  const std::array<double, 6> loads3{0, 4, -8, 0, -1.5, 0};

  // Beam 1: a global X force of 5 at 1 from I (the column's local z is -X).
  // Beam 2: local trapezoids along x, y and z, the y pair 0.1 off the shear
  // centre, and a local y force of -6 at 1.5 with torque; the dense solve
  // condenses the releases out of the fixed-fixed vector, the engine uses
  // its released-end formulas. Beam 3 (eccentric): local point loads along
  // y with torque and along z. Beam 4: heated by 15 with gradients 3 in y
  // and -2 in z. Beam 5: a global trapezoid along Z.
  const double alpha = 1.2, a = alpha * 1e-5, heat = 15.0, gY = 3.0, gZ = -2.0;
  const Vec3 q2I{0.5, 2.0, -1.0}, q2J{1.0, 5.0, -3.0};
  const double zI = -4.0, zJ = -2.0;
  {
    const DenseGeometry g1 = Geometry(nodes, beams[0]);
    const Vec3 F = ToLocal(g1.axes, {5.0, 0.0, 0.0});
    for (int axis = 0; axis < 3; ++axis) AddPoint(beams[0].fixedEnd, g1.L, 1.0, axis, F[axis]);
    const double L2 = Geometry(nodes, beams[1]).L;
    AddTrapezoid(beams[1].fixedEnd, L2, q2I, q2J, 0.1);
    AddPoint(beams[1].fixedEnd, L2, 1.5, 1, -6.0, 0.04);
    const double L3 = Geometry(nodes, beams[2]).L;
    AddPoint(beams[2].fixedEnd, L3, 1.2, 1, 7.0, 0.05);
    AddPoint(beams[2].fixedEnd, L3, 2.0, 2, -3.0);
    // A restrained bar pushes its ends apart. A gradient lengthens the face
    // it rises to, so the free beam bends to v'' = -a gY and w'' = -a gZ;
    // held at both ends, the equivalent end moments are those of the
    // element under its free curvature: -E Iz v'' at I about z, E Iy w'' at
    // I about y, the opposite at J.
    Vec12& f4 = beams[3].fixedEnd;
    const TSection3D& s4 = beams[3].s;
    f4[N] -= s4.E * s4.A * a * heat, f4[6 + N] += s4.E * s4.A * a * heat;
    f4[Mz] += s4.E * s4.Iz * a * gY, f4[6 + Mz] -= s4.E * s4.Iz * a * gY;
    f4[My] -= s4.E * s4.Iy * a * gZ, f4[6 + My] += s4.E * s4.Iy * a * gZ;
    const DenseGeometry g5 = Geometry(nodes, beams[4]);
    AddTrapezoid(beams[4].fixedEnd, g5.L, ToLocal(g5.axes, {0, 0, zI}),
                 ToLocal(g5.axes, {0, 0, zJ}));
  }
  std::vector<double> nodal(6 * nodes.size(), 0.0);
  for (int k = 0; k < 6; ++k) nodal[6 * 2 + k] = loads3[k];
  const DenseResult want = SolveDenseFrame(nodes, beams, {1, 5}, nodal);

  FrameBuilder3D f;
  for (const Vec3& n : nodes) f.Node(n[0], n[1], n[2]);
  for (const DenseBeam& b : beams) f.Beam(b.i, b.j, b.s);
  f.Fix(1);
  f.Fix(5);
  f.NodalLoad(1, 3, loads3);
  f.Eccentric(3, beams[2].offsets);
  f.Hinges(2, 'V', '5');
  f.Hinges(5, '2', 'V');
  Job& job = f.job();
  job.SelfWeight = false;
  TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  d.LoadX[0][1] = {q2I[0], q2J[0]};
  d.LoadY[0][1] = {q2I[1], q2J[1]};
  d.LoadZ[0][1] = {q2I[2], q2J[2]};
  d.ShearCentreDistY[0][1] = 0.1;
  d.LoadZ[0][4] = {zI, zJ};
  d.Global[0][4] = true;
  job.PointLoads3D[0][0] = {{1, 1.0, 5.0, 0.0, true}};
  job.PointLoads3D[0][1] = {{3, 1.2, 7.0, 0.05, false}, {2, 1.5, -6.0, 0.04, false}};
  job.PointLoads3D[0][2] = {{3, 2.0, -3.0, 0.0, false}};
  job.PointLoadCounts3D[0] = {1, 2, 1};
  job.TempLoadsEntered3D = true;
  job.TempLoads3D[0][3] = {heat, gY, gZ, alpha};

  double uScale = 0.0, fScale = 0.0;
  for (double v : want.u) uScale = std::max(uScale, std::abs(v));
  for (const Vec12& v : want.local)
    for (double x : v) fScale = std::max(fScale, std::abs(x));
  for (bool renumber : {true, false}) {
    SCOPED_TRACE(renumber ? "renumbered" : "in number order");
    EngineRun3D run(f.Build(), renumber);
    run.Prepare();
    ASSERT_TRUE(CheckSystemMatrixSize3D(run.job, run.results, run.ui));
    ASSERT_TRUE(AssembleAndSolve3D(run.job, run.results, run.ui));
    for (std::int32_t n = 2; n <= 4; ++n)
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(run.D(n, k), want.u[static_cast<std::size_t>(6 * (n - 1) + k)], 1e-9 * uScale)
            << "node " << n << " component " << k;
    // The store holds the local forces at the ends of the elastic part;
    // BeamEndForces those referred to the nodes, in global axes.
    CombineLoadCases3D(run.job, run.results, run.ui);
    for (std::size_t b = 0; b < beams.size(); ++b)
      for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(GetSystemValue(run.results, static_cast<std::int64_t>(12 * b) + k),
                    want.local[b][static_cast<std::size_t>(k)], 1e-9 * fScale)
            << "beam " << b + 1 << " local component " << k;
        EXPECT_NEAR(GetBeamEndForce3D(run.job, run.results, 0, static_cast<std::int64_t>(b), k),
                    want.nodeGlobal[b][static_cast<std::size_t>(k)], 1e-9 * fScale)
            << "beam " << b + 1 << " global component " << k;
      }
  }
}

}  // namespace
}  // namespace quorv::dense_member_loads_3d_test
