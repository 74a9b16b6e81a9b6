// The twelve equivalent end loads of a beam after the load step, checked
// against the fixed-end forces of the beam tables. The beam lies along
// global X with Beta 0, so its local axes are the global ones and the
// beam's end forces after the load step are its local end-load vector.
#include "engine3d/load_vectors_3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/distributed_loads_3d.h"
#include "engine3d/temperature_loads_3d.h"
#include "engine_3d_fixture.h"

namespace quorv::load_vectors_3d_test {
namespace {

constexpr double L = 4.0;

enum : int { NI = 0, VyI, VzI, TI, MyI, MzI, NJ, VyJ, VzJ, TJ, MyJ, MzJ };

struct Beam {
  FrameBuilder3D f{2};
  std::int32_t beam;
  explicit Beam(char codeI = 'V', char codeJ = 'V', const TSection3D& s = {}) {
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    beam = f.Beam(1, 2, s);
    f.Hinges(beam, codeI, codeJ);
    f.Fix(1);
    f.job().SelfWeight = false;
  }
  Job& job() { return f.job(); }
  void Dist(int dir, double qI, double qJ, double e = 0.0, bool global = false) {
    auto& d = job().DistLoads3D;
    auto& pair = dir == 0 ? d.LoadX[0][0] : dir == 1 ? d.LoadY[0][0] : d.LoadZ[0][0];
    pair = {qI, qJ};
    auto& dist = dir == 0   ? d.ShearCentreDistX[0][0]
                 : dir == 1 ? d.ShearCentreDistY[0][0]
                            : d.ShearCentreDistZ[0][0];
    dist = e;
    d.Global[0][0] = global;
  }
};

// The load step of `job` in a fresh run; returns the end forces of beam 1
// in base case `slot`.
TEndLoads3D EndLoads(EngineRun3D& run, std::int32_t slot = 0) {
  TEndLoads3D v{};
  for (int k = 0; k < 12; ++k) v[k] = GetBeamEndForce3D(run.job, run.results, slot, 0, k);
  return v;
}

TEndLoads3D DistributedEndLoads(const Job& job) {
  EngineRun3D run(job);
  run.Prepare();
  AddDistributedLoads3D(run.job, run.results, run.ui);
  return EndLoads(run);
}

void ExpectVector(const TEndLoads3D& actual, const std::vector<std::pair<int, double>>& nonzero,
                  const std::string& what) {
  TEndLoads3D expected{};
  double scale = 1.0;
  for (const auto& [k, v] : nonzero) {
    expected[k] = v;
    scale = std::max(scale, std::abs(v));
  }
  for (int k = 0; k < 12; ++k)
    EXPECT_NEAR(actual[k], expected[k], 1e-12 * scale) << what << ", component " << k;
}

TEST(DistributedLoads3D, FixedEndForcesOfEveryEndCase) {
  const double q = 3.0, p = 6.0;
  struct Row {
    std::string what;
    char codeI, codeJ;
    int dir;
    double qI, qJ;
    std::vector<std::pair<int, double>> expected;
  };
  const std::vector<Row> rows{
      {"uniform along y, fixed-fixed",
       'V',
       'V',
       1,
       q,
       q,
       {{VyI, q * L / 2}, {VyJ, q * L / 2}, {MzI, q * L * L / 12}, {MzJ, -q * L * L / 12}}},
      {"uniform along z, fixed-fixed",
       'V',
       'V',
       2,
       q,
       q,
       {{VzI, q * L / 2}, {VzJ, q * L / 2}, {MyI, -q * L * L / 12}, {MyJ, q * L * L / 12}}},
      {"triangle 0 -> p, fixed-fixed",
       'V',
       'V',
       1,
       0,
       p,
       {{VyI, 0.15 * p * L}, {VyJ, 0.35 * p * L}, {MzI, p * L * L / 30}, {MzJ, -p * L * L / 20}}},
      {"triangle, released about z at I",
       '3',
       'V',
       1,
       0,
       p,
       {{VyI, 0.1 * p * L}, {VyJ, 0.4 * p * L}, {MzJ, -p * L * L / 15}}},
      // Propped cantilever fixed at I, the load rising towards the prop:
      // 7 p L^2 / 120 at the fixed end, reactions 9/40 and 11/40 p L.
      {"triangle, released about z at J",
       'V',
       '3',
       1,
       0,
       p,
       {{VyI, 9 * p * L / 40}, {VyJ, 11 * p * L / 40}, {MzI, 7 * p * L * L / 120}}},
      {"uniform, released about z at J",
       'V',
       '3',
       1,
       q,
       q,
       {{VyI, 0.625 * q * L}, {VyJ, 0.375 * q * L}, {MzI, q * L * L / 8}}},
      {"uniform along z, released about y at I",
       '2',
       'V',
       2,
       q,
       q,
       {{VzI, 0.375 * q * L}, {VzJ, 0.625 * q * L}, {MyJ, q * L * L / 8}}},
      {"uniform along y, torsion released only",
       '1',
       '1',
       1,
       q,
       q,
       {{VyI, q * L / 2}, {VyJ, q * L / 2}, {MzI, q * L * L / 12}, {MzJ, -q * L * L / 12}}},
      {"uniform along y, both ends released",
       '7',
       '5',
       1,
       q,
       q,
       {{VyI, q * L / 2}, {VyJ, q * L / 2}}},
      // The lever rule of the trapezoid: L (qI/3 + qJ/6) and L (qI/6 + qJ/3).
      {"axial trapezoid 2 -> 5", 'V', 'V', 0, 2, 5, {{NI, 1.5 * L}, {NJ, 2.0 * L}}},
  };
  for (const Row& row : rows) {
    Beam b(row.codeI, row.codeJ);
    b.Dist(row.dir, row.qI, row.qJ);
    ExpectVector(DistributedEndLoads(b.job()), row.expected, row.what);
  }
}

TEST(DistributedLoads3D, ReleasedAtJKeepsTheLoadsMomentAboutI) {
  // Any trapezoid: the end loads have the resultant and the moment about I
  // of the load itself, and no moment at the released end.
  const double qI = 2.0, qJ = 7.0;
  Beam b('V', '3');
  b.Dist(1, qI, qJ);
  const TEndLoads3D v = DistributedEndLoads(b.job());
  EXPECT_NEAR(v[MzJ], 0.0, 1e-12);
  EXPECT_NEAR(v[VyI] + v[VyJ], L * (qI + qJ) / 2, 1e-12);
  EXPECT_NEAR(v[MzI] + v[VyJ] * L, L * L * (qI / 6 + qJ / 3), 1e-12);
}

TEST(DistributedLoads3D, BendingPlanesFollowTheirOwnReleases) {
  // "2" at both ends frees the rotation about y: the z-plane spans simply,
  // the y-plane stays fixed at both ends.
  const double q = 5.0;
  Beam b('2', '2');
  b.Dist(1, q, q);
  b.Dist(2, q, q);
  ExpectVector(DistributedEndLoads(b.job()),
               {{VyI, q * L / 2},
                {VyJ, q * L / 2},
                {MzI, q * L * L / 12},
                {MzJ, -q * L * L / 12},
                {VzI, q * L / 2},
                {VzJ, q * L / 2}},
               "codes 2/2");
}

TEST(DistributedLoads3D, TorqueOfAnOffsetLoad) {
  const double q = 3.0, e = 0.2;
  struct Row {
    std::string what;
    char codeI, codeJ;
    double qI, qJ, tI, tJ;
  };
  const std::vector<Row> rows{
      {"fixed: half to each end", 'V', 'V', q, q, e * q * L / 2, e * q * L / 2},
      {"torsion free at I: all to J", '1', 'V', q, q, 0.0, e * q * L},
      {"torsion free at J: all to I", 'V', '4', q, q, e * q * L, 0.0},
      {"torsion free at both ends", '5', '7', q, q, 0.0, 0.0},
      // Values that cancel: the couple of the antisymmetric load, no NaN.
      {"antisymmetric pair", 'V', 'V', q, -q, e * q * L / 6, -e * q * L / 6},
  };
  for (const Row& row : rows) {
    Beam b(row.codeI, row.codeJ);
    b.Dist(1, row.qI, row.qJ, e);
    const TEndLoads3D v = DistributedEndLoads(b.job());
    EXPECT_NEAR(v[TI], row.tI, 1e-12) << row.what;
    EXPECT_NEAR(v[TJ], row.tJ, 1e-12) << row.what;
  }
}

TEST(DistributedLoads3D, GlobalLoadsAreProjectedOnTheLocalAxes) {
  const double q = 2.0;
  // Horizontal beam along X: a global Z load is a local z load.
  {
    Beam b;
    b.Dist(2, q, q, 0.0, true);
    const TEndLoads3D v = DistributedEndLoads(b.job());
    EXPECT_NEAR(v[VzI], q * L / 2, 1e-12);
    EXPECT_NEAR(v[MyI], -q * L * L / 12, 1e-12);
  }
  // Vertical beam: a global Z load runs along the axis; the beam's end
  // forces in global axes carry it as FZ only, by the lever rule.
  {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(0, 0, L);
    f.Beam(1, 2);
    f.job().SelfWeight = false;
    f.job().DistLoads3D.LoadZ[0][0] = {q, q};
    f.job().DistLoads3D.Global[0][0] = true;
    const TEndLoads3D v = DistributedEndLoads(f.Build());
    ExpectVector(v, {{2, q * L / 2}, {8, q * L / 2}}, "vertical beam");
  }
  // Beta 90 degrees turns local z onto global -Y: a global Z load now
  // loads the y-plane; the end forces in global axes still hold FZ and MY.
  {
    TSection3D s;
    s.Beta = std::acos(-1.0) / 2;
    Beam b('V', 'V', s);
    b.Dist(2, q, q, 0.0, true);
    ExpectVector(DistributedEndLoads(b.job()),
                 {{2, q * L / 2}, {8, q * L / 2}, {4, -q * L * L / 12}, {10, q * L * L / 12}},
                 "beta 90");
  }
}

TEST(EndLoadTransfer3D, EccentricEndPassesTheMomentToTheNode) {
  // Offsets (0, 0, 1) at I; an end force FX = 10 there gives the node
  // MY += 10 besides the beam's own moment, while the eccentric twins keep
  // the plain values.
  Beam b;
  b.f.Eccentric(b.beam, {0, 0, 1, 0, 0, 0});
  EngineRun3D run(b.job());
  run.Prepare();
  run.engine().LoadCaseIndex = 0;
  ComputeBeamAxes3D(run.job, run.engine(), 1);
  const auto dofI = run.engine().BeamDofI3D;
  const auto dofJ = run.engine().BeamDofJ3D;
  TEndLoads3D g{};
  g[0] = 10.0;  // FX at I
  g[4] = 3.0;   // MY at I
  AddEndLoadsGlobal3D(run.job, run.results, 1, dofI, dofJ, g);
  EXPECT_DOUBLE_EQ(GetNodeVector3D(run.job, run.results, 0, dofI - 6 + 4), 13.0);
  EXPECT_DOUBLE_EQ(GetNodeVector3D(run.job, run.results, 0, dofI - 6 + 0), 10.0);
  EXPECT_DOUBLE_EQ(GetBeamEndForce3D(run.job, run.results, 0, 0, 4), 13.0);
  EXPECT_DOUBLE_EQ(GetNodeVectorEcc3D(run.job, run.results, 0, dofI - 6 + 4), 3.0);
  EXPECT_DOUBLE_EQ(GetBeamEndForceEcc3D(run.job, run.results, 0, 0, 4), 3.0);
  EXPECT_DOUBLE_EQ(GetBeamEndForceEcc3D(run.job, run.results, 0, 0, 0), 10.0);
}

TEST(EndLoadTransfer3D, TheMomentArmsOfAllThreeComponents) {
  // M += e x F at each end: offsets (1, 2, 3) at J and F = (4, 5, 6) give
  // (2 6 - 3 5, 3 4 - 1 6, 1 5 - 2 4) = (-3, 6, -3).
  Beam b;
  b.f.Eccentric(b.beam, {0, 0, 0, 1, 2, 3});
  EngineRun3D run(b.job());
  run.Prepare();
  run.engine().LoadCaseIndex = 0;
  ComputeBeamAxes3D(run.job, run.engine(), 1);
  TEndLoads3D g{};
  g[6] = 4, g[7] = 5, g[8] = 6;
  AddEndLoadsGlobal3D(run.job, run.results, 1, run.engine().BeamDofI3D, run.engine().BeamDofJ3D, g);
  const auto dofJ = run.engine().BeamDofJ3D;
  EXPECT_DOUBLE_EQ(GetNodeVector3D(run.job, run.results, 0, dofJ - 6 + 3), -3.0);
  EXPECT_DOUBLE_EQ(GetNodeVector3D(run.job, run.results, 0, dofJ - 6 + 4), 6.0);
  EXPECT_DOUBLE_EQ(GetNodeVector3D(run.job, run.results, 0, dofJ - 6 + 5), -3.0);
}

TEST(SelfWeight3D, WeightPerLengthAxisAndSign) {
  // 0.01 m2 of steel at 7850 kg/m3 in kN and m: 0.01 7850 9.80665 / 1000
  // = 0.76982 kN/m, downwards along Z.
  const double w = 0.01 * 7850 * 9.80665 / 1000;
  EXPECT_NEAR(w, 0.76982, 5e-6);
  struct Row {
    std::string what;
    bool iso;
    int unit;
    char axis;
    bool positive;
    double factor;  // of 0.01 7850 9.80665
    int comp;       // the end-force component at I that carries it
    double sign;
  };
  const std::vector<Row> rows{
      {"kN m, Z down", true, 1, 'Z', false, 1e-3, VzI, -1.0},
      {"kN m, lower-case z", true, 1, 'z', false, 1e-3, VzI, -1.0},
      {"kN m, +Z", true, 1, 'Z', true, 1e-3, VzI, 1.0},
      {"kN mm", true, 2, 'Z', false, 1e-12, VzI, -1.0},
      {"N m", true, 3, 'Z', false, 1.0, VzI, -1.0},
      {"N mm", true, 4, 'Z', false, 1e-9, VzI, -1.0},
      {"lb in", false, 1, 'Z', false, 1.0, VzI, -1.0},
      {"cwt ft", false, 5, 'Z', false, 1728.0, VzI, -1.0},
      {"lb yd", false, 3, 'Z', false, 46656.0, VzI, -1.0},
      {"along y", true, 1, 'y', false, 1e-3, VyI, -1.0},
      {"along the beam", true, 1, 'X', false, 1e-3, NI, -1.0},
      {"unknown unit", true, 7, 'Z', false, 0.0, VzI, 0.0},
      {"unknown axis", true, 1, 'W', false, 0.0, VzI, 0.0},
  };
  for (const Row& row : rows) {
    TSection3D s;
    s.A = 0.01;
    Beam b('V', 'V', s);
    b.job().BeamProps.PropertyRows[0][Prop3Density] = 7850;
    b.job().SelfWeight = true;
    b.job().UnitSystem = {row.iso, static_cast<std::uint8_t>(row.unit)};
    b.job().GravityAxis3D = row.axis;
    b.job().GravityPositive3D = row.positive;
    EngineRun3D run(b.job());
    run.Prepare();
    AddSelfWeight3D(run.job, run.results, run.ui);
    const double q = row.sign * 0.01 * 7850 * 9.80665 * row.factor;
    EXPECT_NEAR(EndLoads(run)[row.comp], q * L / 2, 1e-12 * std::abs(q * L) + 1e-300) << row.what;
    // Base case 2 never gets the self weight.
    ExpectVector(EndLoads(run, 1), {}, row.what + ", case 2");
  }
}

TEST(TemperatureLoads3D, RestraintForcesOfHeatAndGradients) {
  const double alpha = 1.2, E = 1e8, Iy = 2e-5, Iz = 3e-5;
  const double a = alpha * 1e-5;
  const double Mz0 = E * Iz * a, My0 = E * Iy * a;
  struct Row {
    std::string what;
    char codeI, codeJ;
    double T, gY, gZ;
    bool timber;
    std::vector<std::pair<int, double>> expected;
  };
  const std::vector<Row> rows{
      {"uniform heating", 'V', 'V', 10, 0, 0, false, {{NI, -120}, {NJ, 120}}},
      {"uniform heating, timber gamma 1.25", 'V', 'V', 10, 0, 0, true, {{NI, -96}, {NJ, 96}}},
      // A gradient rising towards +y: the held ends turn the beam back as a
      // load along +y would, M_z positive at I; the z-plane's moments have
      // the opposite signs, as for every load kind.
      {"gradient y, fixed", 'V', 'V', 0, 1, 0, false, {{MzI, Mz0}, {MzJ, -Mz0}}},
      {"gradient y, torsion released only", '1', 'V', 0, 1, 0, false, {{MzI, Mz0}, {MzJ, -Mz0}}},
      {"gradient z, fixed", 'V', 'V', 0, 0, 1, false, {{MyI, -My0}, {MyJ, My0}}},
      {"gradient y, released about z at I",
       '3',
       'V',
       0,
       1,
       0,
       false,
       {{MzJ, -1.5 * Mz0}, {VyI, -1.5 * Mz0 / L}, {VyJ, 1.5 * Mz0 / L}}},
      {"gradient y, released about z at J",
       'V',
       '3',
       0,
       1,
       0,
       false,
       {{MzI, 1.5 * Mz0}, {VyI, 1.5 * Mz0 / L}, {VyJ, -1.5 * Mz0 / L}}},
      {"gradient z, released about y at J",
       'V',
       '2',
       0,
       0,
       1,
       false,
       {{MyI, -1.5 * My0}, {VzJ, -1.5 * My0 / L}, {VzI, 1.5 * My0 / L}}},
      {"gradient z, both released", '2', '2', 0, 0, 1, false, {}},
      {"only alpha", 'V', 'V', 0, 0, 0, false, {}},
  };
  for (const Row& row : rows) {
    TSection3D s;
    s.E = E;
    s.A = 1e6 / E;
    s.Iy = Iy;
    s.Iz = Iz;
    Beam b(row.codeI, row.codeJ, s);
    b.job().TempLoads3D[0][0] = {row.T, row.gY, row.gZ, alpha};
    b.job().TempLoadsEntered3D = true;
    b.job().TimberCheckEC5 = row.timber;
    b.job().BeamProps.TimberMaterialFactor.assign(2, 1.25);
    EngineRun3D run(b.job());
    run.Prepare();
    AddTemperatureLoads3D(run.job, run.results);
    ExpectVector(EndLoads(run), row.expected, row.what);
  }
}

}  // namespace
}  // namespace quorv::load_vectors_3d_test
