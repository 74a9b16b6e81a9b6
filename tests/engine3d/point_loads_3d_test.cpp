// Point loads on a 3D beam: the end loads the load step keeps for the beam,
// against fixed-end values of beam tables worked out by hand.
#include "engine3d/point_loads_3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_load_fixture_3d.h"
#include "model/localized_texts.h"

namespace quorv::point_loads_3d_test {
namespace {

constexpr double kTol = 1e-12;

void AddLoad(Job& job, std::int32_t caseNo, int direction, const TPuntBel3D& load) {
  auto& list =
      job.PointLoads3D[static_cast<std::size_t>(caseNo - 1)][static_cast<std::size_t>(direction)];
  list.push_back(load);
  job.PointLoadCounts3D[static_cast<std::size_t>(caseNo - 1)][direction] =
      static_cast<std::int32_t>(list.size());
}

// A load of 10 on a beam of length 4, so that b = L - a. Expected values in
// the convention of the plane along y (shears, then M_z at I and J); the
// plane along z takes the same shears and the negated moments, M_y.
struct PlaneRow {
  const char* what;
  char codeI, codeJ;
  int direction;  // 1 Y, 2 Z
  double a;
  double VI, VJ, MI, MJ;
};

TEST(PointLoads3D, PlaneEndLoadsFollowTheFixedEndCaseOfEachPlane) {
  constexpr double F = 10.0, L = 4.0;
  // Fixed-fixed, a = 1, b = 3: R_I = P b^2 (3a + b) / L^3, M_I = P a b^2 / L^2,
  // M_J = -P a^2 b / L^2. Propped cantilever, prop at J: R_J = P a^2 (3L - a)
  // / (2 L^3), M_I = P a b (L + b) / (2 L^2); prop at I mirrored. Both ends
  // released: the lever rule.
  const std::vector<PlaneRow> rows = {
      {"mid-span along y", 'V', 'V', 1, 2.0, F / 2, F / 2, F * L / 8, -F * L / 8},
      {"mid-span along z", 'V', 'V', 2, 2.0, F / 2, F / 2, F * L / 8, -F * L / 8},
      {"at node I", 'V', 'V', 1, 0.0, F, 0.0, 0.0, 0.0},
      {"off centre", 'V', 'V', 1, 1.0, 8.4375, 1.5625, 5.625, -1.875},
      {"off centre along z", 'V', 'V', 2, 1.0, 8.4375, 1.5625, 5.625, -1.875},
      {"about z released at J", 'V', '3', 1, 1.0, 9.140625, 0.859375, 6.5625, 0.0},
      {"about z released at I", '3', 'V', 1, 1.0, 6.328125, 3.671875, 0.0, -4.6875},
      {"about z released at both", '6', '3', 1, 1.0, 7.5, 2.5, 0.0, 0.0},
      {"about y released: along y stays fixed", '2', '2', 1, 1.0, 8.4375, 1.5625, 5.625, -1.875},
      {"about y released at I", '2', 'V', 2, 1.0, 6.328125, 3.671875, 0.0, -4.6875},
      {"about y released at J", '1', '6', 2, 1.0, 9.140625, 0.859375, 6.5625, 0.0},
      {"about z released: along z stays fixed", '5', '3', 2, 1.0, 8.4375, 1.5625, 5.625, -1.875},
      {"torsion released only", '1', 'V', 1, 1.0, 8.4375, 1.5625, 5.625, -1.875},
  };
  for (const PlaneRow& row : rows) {
    SCOPED_TRACE(row.what);
    LoadedBeam3D beam(L, row.codeI, row.codeJ);
    AddLoad(beam.job(), 1, row.direction, {1, row.a, F, 0.0, false});
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    std::array<double, 12> expected{};
    if (row.direction == 1) {
      expected[VyI] = row.VI, expected[VyJ] = row.VJ, expected[MzI] = row.MI,
      expected[MzJ] = row.MJ;
    } else {
      expected[VzI] = row.VI, expected[VzJ] = row.VJ, expected[MyI] = -row.MI,
      expected[MyJ] = -row.MJ;
    }
    const std::array<double, 12> got = beam.All();
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(got[k], expected[k], kTol) << "component " << k;
    // The end loads are equivalent: same resultant and moment about I.
    EXPECT_NEAR(got[MzI] + got[MzJ] + L * got[VyJ] - got[MyI] - got[MyJ] + L * got[VzJ], F * row.a,
                kTol);
  }
}

TEST(PointLoads3D, TorqueFollowsTheTorsionReleases) {
  constexpr double F = 10.0, L = 4.0, e = 0.5, a = 1.0;
  struct Row {
    const char* what;
    char codeI, codeJ;
    int direction;
    double TI, TJ;
  };
  const std::vector<Row> rows = {
      {"no release: lever rule", 'V', 'V', 1, e * F * 0.75, e * F * 0.25},
      {"torsion released at I", '1', 'V', 1, 0.0, e * F},
      {"torsion released at J", 'V', '1', 1, e * F, 0.0},
      {"torsion released at J, Z list", 'V', '5', 2, e * F, 0.0},
      {"torsion released at both", '1', '7', 1, 0.0, 0.0},
      {"both ends coded, torsion only at I", '1', '2', 1, e * F * 0.75, e * F * 0.25},
      {"L state without torsion release", '3', 'V', 1, e * F * 0.75, e * F * 0.25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LoadedBeam3D beam(L, row.codeI, row.codeJ);
    AddLoad(beam.job(), 1, row.direction, {1, a, F, e, false});
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    EXPECT_NEAR(beam.F(TI), row.TI, kTol);
    EXPECT_NEAR(beam.F(TJ), row.TJ, kTol);
  }
}

TEST(PointLoads3D, AxialLoadsAndTheOrderOfTorsionReleasedLoads) {
  constexpr double L = 4.0, e = 0.5;
  const TPuntBel3D local{1, 1.0, 10.0, e, false};  // lever rule in every state
  const TPuntBel3D global{1, 1.0, 4.0, e, true};   // along global X = local x
  struct Axial {
    const char* what;
    char code;
    TPuntBel3D load;
    double NI, NJ, TI, TJ;
  };
  const std::vector<Axial> axial = {
      {"a local X load, its torque by the lever rule also when released", '1', local, 7.5, 2.5,
       3.75, 1.25},
      {"a global X load along the beam: axial only, torque e F", 'V', global, 3.0, 1.0, 1.5, 0.5},
  };
  for (const Axial& row : axial) {
    SCOPED_TRACE(row.what);
    LoadedBeam3D beam(L, row.code, row.code);
    AddLoad(beam.job(), 1, 0, row.load);
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    std::array<double, 12> expected{};
    expected[NI] = row.NI, expected[NJ] = row.NJ, expected[TI] = row.TI, expected[TJ] = row.TJ;
    const std::array<double, 12> got = beam.All();
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(got[k], expected[k], kTol) << "component " << k;
  }
  // Torsion released at I: each load's rule acts on its own torque only, so
  // the list order does not matter; the local X load keeps its lever share
  // at I.
  struct Order {
    const char* what;
    std::vector<TPuntBel3D> loads;
    double TI, TJ;
  };
  const std::vector<Order> orders = {
      {"local, then global", {local, global}, 3.75, 1.25 + 2.0},
      {"global, then local", {global, local}, 3.75, 2.0 + 1.25},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.what);
    LoadedBeam3D beam(L, '1', 'V');
    for (const TPuntBel3D& p : o.loads) AddLoad(beam.job(), 1, 0, p);
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    EXPECT_NEAR(beam.F(TI), o.TI, kTol);
    EXPECT_NEAR(beam.F(TJ), o.TJ, kTol);
    EXPECT_NEAR(beam.F(NI), 10.5, kTol);
    EXPECT_NEAR(beam.F(NJ), 3.5, kTol);
  }
}

TEST(PointLoads3D, GlobalLoadOnARotatedBeam) {
  // A beam along global Y: local x = Y, y = -X, z = Z. A load of 10 along
  // global X at mid-span is -10 along local y; its torque is e F times the
  // sum of the cosines of global X (0, -1, 0). In global axes the end
  // forces point along +X, M_Z = -F L / 8 at I, and the torque about Y.
  constexpr double F = 10.0, L = 4.0, e = 0.5;
  LoadedBeam3D beam(L, 'V', 'V', 1);
  AddLoad(beam.job(), 1, 0, {1, 2.0, F, e, true});
  AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
  std::array<double, 12> expected{};
  expected[0] = F / 2, expected[6] = F / 2;             // FX
  expected[5] = -F * L / 8, expected[11] = F * L / 8;   // MZ
  expected[4] = -e * F / 2, expected[10] = -e * F / 2;  // MY: the local torque
  const std::array<double, 12> got = beam.All();
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(got[k], expected[k], kTol) << "component " << k;

  // A global Z load on a vertical beam acts along it only.
  LoadedBeam3D column(L, 'V', 'V', 2);
  AddLoad(column.job(), 1, 2, {1, 1.0, -F, 0.0, true});
  AddPointLoads3D(column.job(), column.run.results, column.run.ui);
  const std::array<double, 12> c = column.All();
  for (int k = 0; k < 12; ++k) {
    const double want = k == 2 ? -7.5 : k == 8 ? -2.5 : 0.0;
    EXPECT_NEAR(c[k], want, 1e-9) << "component " << k;
  }
}

TEST(PointLoads3D, CasesLogAndLoadsOnMissingBeams) {
  {
    SCOPED_TRACE("no point load: counts lengthened, no log line, nothing added");
    LoadedBeam3D beam(4.0, 'V', 'V', 0, 3);
    beam.job().PointLoadCounts3D.assign(1, {0, 0, 0});
    const auto before = beam.run.results.BeamEndForces;
    const auto nodes = beam.run.results.NodeVectors;
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    EXPECT_EQ(beam.job().PointLoadCounts3D.size(), 3u);
    EXPECT_TRUE(beam.run.ui.log.empty());
    EXPECT_EQ(beam.run.results.BeamEndForces, before);
    EXPECT_EQ(beam.run.results.NodeVectors, nodes);
  }
  {
    SCOPED_TRACE("loads in case 2 only, beside loads on beams 0 and 99");
    LoadedBeam3D beam(4.0, 'V', 'V', 0, 2);
    AddLoad(beam.job(), 2, 1, {0, 2.0, 10.0, 0.0, false});
    AddLoad(beam.job(), 2, 1, {1, 2.0, 10.0, 0.0, false});
    AddLoad(beam.job(), 2, 2, {99, 2.0, 10.0, 0.0, false});
    AddLoad(beam.job(), 1, 2, {-1, 2.0, 10.0, 0.0, false});
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    EXPECT_EQ(beam.run.ui.log, std::vector<std::string>{Text(3557)});
    for (int k = 0; k < 12; ++k) EXPECT_EQ(beam.F(k, 0), 0.0) << "case 1, component " << k;
    EXPECT_NEAR(beam.F(VyI, 1), 5.0, kTol);
    EXPECT_NEAR(beam.F(MzI, 1), 5.0, kTol);
    EXPECT_NEAR(beam.F(VzI, 1), 0.0, kTol);
    EXPECT_EQ(beam.run.engine().LoadCaseIndex, 1);
  }
  {
    SCOPED_TRACE("a count above the length of its list reads no further than the list");
    LoadedBeam3D beam(4.0);
    AddLoad(beam.job(), 1, 1, {1, 2.0, 10.0, 0.0, false});
    beam.job().PointLoadCounts3D[0][1] = 5;
    AddPointLoads3D(beam.job(), beam.run.results, beam.run.ui);
    EXPECT_NEAR(beam.F(VyI), 5.0, kTol);
    EXPECT_NEAR(beam.F(VyJ), 5.0, kTol);
  }
}

}  // namespace
}  // namespace quorv::point_loads_3d_test
