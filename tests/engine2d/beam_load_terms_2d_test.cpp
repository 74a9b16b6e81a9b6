// Equivalent end loads of single beam loads in local axes, checked against
// textbook fixed-end values, a split-beam stiffness solution of the beam
// between its end springs, and a numerically integrated flexibility method
// for tapered beams.
#include "engine2d/beam_load_terms_2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace quorv::beam_load_terms_2d_test {
namespace {

constexpr double Rigid = 1.1e28;

TElementData2D Prismatic(double L, double E, double A, double I, double kI = Rigid,
                         double kJ = Rigid, std::uint8_t hinge = 0) {
  TElementData2D d;
  d.E = E;
  d.Vi = A;
  d.Vj = I;
  d.L = L;
  d.kI = kI;
  d.kJ = kJ;
  d.HingeCode = hinge;
  return d;
}

TElementData2D Tapered(double L, double E, double w, double hI, double hJ, double kI = Rigid,
                       double kJ = Rigid) {
  TElementData2D d = Prismatic(L, E, hI, hJ, kI, kJ);
  d.Width = w;
  return d;
}

void ExpectLoads(const TEndLoads2D& r, const std::array<double, 6>& expected, double tolerance,
                 const char* what) {
  const std::array<double, 6> got{r.NI, r.VI, r.MI, r.NJ, r.VJ, r.MJ};
  const char* names[6] = {"NI", "VI", "MI", "NJ", "VJ", "MJ"};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(got[i], expected[i], tolerance) << what << " " << names[i];
}

// Gauss elimination of a small dense system (the test's own solver).
std::vector<double> SolveDense(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < n; ++r)
      if (std::abs(a[r][p]) > std::abs(a[best][p])) best = r;
    std::swap(a[p], a[best]);
    std::swap(b[p], b[best]);
    for (std::size_t r = p + 1; r < n; ++r) {
      const double f = a[r][p] / a[p][p];
      for (std::size_t c = p; c < n; ++c) a[r][c] -= f * a[p][c];
      b[r] -= f * b[p];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = n; r-- > 0;) {
    double s = b[r];
    for (std::size_t c = r + 1; c < n; ++c) s -= a[r][c] * x[c];
    x[r] = s / a[r][r];
  }
  return x;
}

// The beam split at the load into two cubic elements, its end rotations
// tied to the held nodes by rotational springs: unknowns theta at I, v and
// theta at a, theta at J. Returns (VI, MI, VJ, MJ) put on the nodes.
std::array<double, 4> SplitBeamPointLoad(double EI, double L, double a, double P, double kI,
                                         double kJ) {
  auto element = [&](double l) {
    const double c = EI / (l * l * l);
    return std::array<std::array<double, 4>, 4>{
        {{12 * c, 6 * l * c, -12 * c, 6 * l * c},
         {6 * l * c, 4 * l * l * c, -6 * l * c, 2 * l * l * c},
         {-12 * c, -6 * l * c, 12 * c, -6 * l * c},
         {6 * l * c, 2 * l * l * c, -6 * l * c, 4 * l * l * c}}};
  };
  const auto k1 = element(a), k2 = element(L - a);
  // Element DOFs into the unknowns (-1: a held translation).
  const std::array<int, 4> map1{-1, 0, 1, 2}, map2{1, 2, -1, 3};
  std::vector<std::vector<double>> K(4, std::vector<double>(4, 0.0));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      if (map1[i] >= 0 && map1[j] >= 0) K[map1[i]][map1[j]] += k1[i][j];
      if (map2[i] >= 0 && map2[j] >= 0) K[map2[i]][map2[j]] += k2[i][j];
    }
  K[0][0] += kI;
  K[3][3] += kJ;
  const std::vector<double> u = SolveDense(K, {0.0, P, 0.0, 0.0});
  const std::array<double, 4> u1{0.0, u[0], u[1], u[2]}, u2{u[1], u[2], 0.0, u[3]};
  double fI = 0.0, fJ = 0.0;
  for (int j = 0; j < 4; ++j) {
    fI += k1[0][j] * u1[j];
    fJ += k2[2][j] * u2[j];
  }
  return {-fI, kI * u[0], -fJ, kJ * u[3]};
}

TEST(BeamLoadTerms2D, PointLoadOnRigidAndSpringEnds) {
  // P = 10 at a = 1.3 on L = 4, E'I = 21000, across the beam.
  struct Row {
    double kI, kJ;
    std::array<double, 4> expected;  // VI, MI, VJ, MJ
  };
  const Row rows[] = {{Rigid, Rigid, {7.51781, 5.92312, 2.48219, -2.85188}},
                      {5000.0, Rigid, {5.72379, 1.13906, 4.27621, -5.24391}},
                      {5000.0, 20000.0, {6.39351, 1.42711, 3.60649, -2.85308}}};
  for (const Row& row : rows) {
    const TElementData2D d = Prismatic(4.0, 21000.0, 1.0, 1.0, row.kI, row.kJ);
    const TEndLoads2D r = PointLoadPrismatic2D(d, 1.3, 0.0, 10.0);
    ExpectLoads(r, {0.0, row.expected[0], row.expected[1], 0.0, row.expected[2], row.expected[3]},
                1e-5, "point load");
    const auto split = SplitBeamPointLoad(21000.0, 4.0, 1.3, 10.0, row.kI, row.kJ);
    EXPECT_NEAR(r.VI, split[0], 1e-9);
    EXPECT_NEAR(r.MI, split[1], 1e-9);
    EXPECT_NEAR(r.VJ, split[2], 1e-9);
    EXPECT_NEAR(r.MJ, split[3], 1e-9);
  }
}

// Antiderivative-based integral of q(x) N(x) for polynomial q and N, by
// coefficients (the hand integration of the shape functions).
using Poly = std::vector<double>;
Poly Multiply(const Poly& a, const Poly& b) {
  Poly c(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
  return c;
}
double Integrate(const Poly& p, double x1, double x2) {
  double s = 0.0;
  for (std::size_t k = 0; k < p.size(); ++k)
    s += p[k] * (std::pow(x2, k + 1) - std::pow(x1, k + 1)) / (k + 1);
  return s;
}
// VI, MI, VJ, MJ of a transverse load given as polynomial pieces.
std::array<double, 4> ShapeIntegrals(double L, const std::vector<std::array<double, 2>>& ranges,
                                     const std::vector<Poly>& loads) {
  const Poly n1{1.0, 0.0, -3.0 / (L * L), 2.0 / (L * L * L)};
  const Poly n2{0.0, 1.0, -2.0 / L, 1.0 / (L * L)};
  const Poly n3{0.0, 0.0, 3.0 / (L * L), -2.0 / (L * L * L)};
  const Poly n4{0.0, 0.0, -1.0 / L, 1.0 / (L * L)};
  std::array<double, 4> r{};
  const std::array<Poly, 4> shapes{n1, n2, n3, n4};
  for (std::size_t p = 0; p < ranges.size(); ++p)
    for (int i = 0; i < 4; ++i)
      r[i] += Integrate(Multiply(loads[p], shapes[i]), ranges[p][0], ranges[p][1]);
  return r;
}

TEST(BeamLoadTerms2D, RigidFixedEndLoadsOfEveryKind) {
  const double L = 6.0, E = 2.1e8, A = 0.01, I = 2e-4;
  const TElementData2D d = Prismatic(L, E, A, I);
  const double q = 4.0;
  {
    // Uniform, across the beam.
    ExpectLoads(LinearLoadPrismatic2D(d, 0.0, L, q, q, 0.0, 1.0),
                {0.0, q * L / 2, q * L * L / 12, 0.0, q * L / 2, -q * L * L / 12}, 1e-9, "uniform");
  }
  {
    // Linear qI -> qJ, at 30 degrees from the axis: both components.
    const double qI = 3.0, qJ = 7.0, c = std::cos(0.5236), s = std::sin(0.5236);
    ExpectLoads(LinearLoadPrismatic2D(d, 0.0, L, qI, qJ, c, s),
                {c * L * (qI / 3 + qJ / 6), s * L * (7 * qI + 3 * qJ) / 20,
                 s * L * L * (qI / 20 + qJ / 30), c * L * (qI / 6 + qJ / 3),
                 s * L * (3 * qI + 7 * qJ) / 20, -s * L * L * (qI / 30 + qJ / 20)},
                1e-9, "linear");
  }
  {
    // A partial uniform block 1.5 .. 4.
    const auto e = ShapeIntegrals(L, {{1.5, 4.0}}, {{q}});
    ExpectLoads(LinearLoadPrismatic2D(d, 1.5, 4.0, q, q, 0.0, 1.0),
                {0.0, e[0], e[1], 0.0, e[2], e[3]}, 1e-9, "block");
  }
  {
    // A triangle with apex P at a = 2.
    const double P = 5.0, a = 2.0;
    const auto e =
        ShapeIntegrals(L, {{0.0, a}, {a, L}}, {{0.0, P / a}, {P * L / (L - a), -P / (L - a)}});
    ExpectLoads(TriangularLoadPrismatic2D(d, a, P, 0.0, 1.0), {0.0, e[0], e[1], 0.0, e[2], e[3]},
                1e-9, "triangle");
  }
  {
    const double M = 8.0;
    ExpectLoads(MomentLoadPrismatic2D(d, L / 2, M),
                {0.0, -1.5 * M / L, -M / 4, 0.0, 1.5 * M / L, -M / 4}, 1e-12, "moment");
  }
  {
    const double alpha = 1.2e-5, T = 20.0, g = 3.0;
    ExpectLoads(
        TemperatureLoadPrismatic2D(d, T, g, alpha),
        {-E * A * alpha * T, 0.0, -E * I * alpha * g, E * A * alpha * T, 0.0, E * I * alpha * g},
        1e-9, "temperature");
  }
}

TEST(BeamLoadTerms2D, HingeRules) {
  const double L = 5.0, q = 2.0, P = 10.0, a = 1.5, b = L - a;
  const TElementData2D hingedI = Prismatic(L, 2.1e8, 0.01, 1e-4, 0.0, Rigid, 1);
  ExpectLoads(LinearLoadPrismatic2D(hingedI, 0.0, L, q, q, 0.0, 1.0),
              {0.0, 3 * q * L / 8, 0.0, 0.0, 5 * q * L / 8, -q * L * L / 8}, 1e-9, "uniform, I");
  const TEndLoads2D point = PointLoadPrismatic2D(hingedI, a, 0.0, P);
  EXPECT_NEAR(point.MI, 0.0, 1e-12);
  EXPECT_NEAR(point.MJ, -P * a * b * (L + a) / (2 * L * L), 1e-9);
  EXPECT_NEAR(point.VI + point.VJ, P, 1e-9);

  const TElementData2D both = Prismatic(L, 2.1e8, 0.01, 1e-4, 0.0, 0.0, 3);
  ExpectLoads(PointLoadPrismatic2D(both, a, 0.0, P), {0.0, P * b / L, 0.0, 0.0, P * a / L, 0.0},
              1e-9, "point, both");
  // A hinge at I with an elastic J keeps the spring solution of the point
  // load: I then takes a weak spring and a small moment, not the hinge rule.
  const TElementData2D elasticJ = Prismatic(L, 2.1e8, 0.01, 1e-4, 0.0, 5000.0, 1);
  const TEndLoads2D weak = PointLoadPrismatic2D(elasticJ, a, 0.0, P);
  EXPECT_NE(weak.MI, 0.0);
  EXPECT_LT(std::abs(weak.MI), 1e-2 * P * a * b * b / (L * L));
}

TEST(BeamLoadTerms2D, TemperatureHingeRulesByCodeAndAxialShares) {
  // Gradient g and rise T, E'I, E'A; kappa = alpha g is the free curvature.
  const double L = 5.0, E = 2.1e8, A = 1e-2, I = 2e-4, alpha = 1.2e-5, g = 25.0, T = 40.0;
  const double kappa = alpha * g, ei = E * I, ea = E * A;
  // A propped beam under a gradient carries 3 E I kappa / 2 at the fixed end;
  // the shears balance it (M_I + M_J + V_J L = 0).
  const double propped = 1.5 * ei * kappa;
  struct Row {
    double kI, kJ;
    std::uint8_t code;
    std::array<double, 4> expected;  // VI, MI, VJ, MJ
  };
  const Row rows[] = {
      {0.0, Rigid, 1, {propped / L, 0.0, -propped / L, propped}},
      {Rigid, 0.0, 2, {-propped / L, -propped, propped / L, 0.0}},
      {0.0, 0.0, 3, {0.0, 0.0, 0.0, 0.0}},
  };
  // Axial springs of 1000 at both ends stay in the temperature result
  // whatever the hinges: the bar between two springs, N = -alpha T L /
  // (2 / k + L / E'A).
  const double ka = 1000.0, n = -alpha * T * L / (2.0 / ka + L / ea);
  for (const Row& row : rows) {
    TElementData2D d = Prismatic(L, E, A, I, row.kI, row.kJ, row.code);
    d.aI = d.aJ = ka;
    const TEndLoads2D r = TemperatureLoadPrismatic2D(d, T, g, alpha);
    ExpectLoads(r, {n, row.expected[0], row.expected[1], -n, row.expected[2], row.expected[3]},
                1e-9, "temperature hinge");
  }
  // Code 1 with an elastic J: no hinge rule, the hinge is a weak spring.
  const TEndLoads2D weak =
      TemperatureLoadPrismatic2D(Prismatic(L, E, A, I, 0.0, 5000.0, 1), 0.0, g, alpha);
  EXPECT_NE(weak.MI, 0.0);
  EXPECT_LT(std::abs(weak.MI), 1e-2 * ei * kappa);

  // A point load with the same axial springs and a hinge at I (J rigid):
  // the hinge rules put back the rigid axial shares P b / L and P a / L.
  TElementData2D d = Prismatic(L, E, A, I, 0.0, Rigid, 1);
  d.aI = d.aJ = ka;
  const double P = 10.0, a = 1.5;
  const TEndLoads2D point = PointLoadPrismatic2D(d, a, P, 0.0);
  EXPECT_NEAR(point.NI, P * (L - a) / L, 1e-12);
  EXPECT_NEAR(point.NJ, P * a / L, 1e-12);
  // Without a hinge the axial springs share it in series with the bar.
  d.kI = Rigid, d.HingeCode = 0;
  const TEndLoads2D series = PointLoadPrismatic2D(d, a, P, 0.0);
  EXPECT_NEAR(series.NI, P * (1 / ka + (L - a) / ea) / (2 / ka + L / ea), 1e-12);
}

TEST(BeamLoadTerms2D, MinimumStiffnessRaisedOrOnlyReplacingZero) {
  // Springs far below the minimum stiffness E'I / (10000 L), E'A / (10000 L).
  const double L = 4.0, EI = 21000.0, EA = 4.2e6, weak = 0.1;
  const double flexuralMin = EI / (10000 * L), axialMin = EA / (10000 * L);
  ASSERT_GT(flexuralMin, 5 * weak);

  // Temperature bending, "zero": the weak springs act as they are. With
  // equal springs k the moment is constant along the beam and the end
  // rotations match: (kappa + M / E'I) L / 2 + M / k = 0.
  const double kappa = 1e-3, alpha = 1e-5, g = kappa / alpha;
  const TEndLoads2D t =
      TemperatureLoadPrismatic2D(Prismatic(L, EI, 1.0, 1.0, weak, weak), 0.0, g, alpha);
  const double m = -kappa * EI / (1 + 2 * EI / (weak * L));
  EXPECT_NEAR(t.MI, m, 1e-9 * std::abs(m));
  EXPECT_NEAR(t.MJ, -m, 1e-9 * std::abs(m));

  // Temperature axial, "raised": the weak axial springs become the minimum.
  TElementData2D axial = Prismatic(L, 1.0, EA, EI);
  axial.aI = axial.aJ = weak;
  const double T = 30.0;
  const TEndLoads2D ta = TemperatureLoadPrismatic2D(axial, T, 0.0, alpha);
  EXPECT_NEAR(ta.NI, -alpha * T * L / (2 / axialMin + L / EA), 1e-12);

  // Point load bending, "raised": the split-beam solution with kI at the
  // minimum, not at the weak value.
  const TEndLoads2D p =
      PointLoadPrismatic2D(Prismatic(L, EI, 1.0, 1.0, weak, Rigid), 1.3, 0.0, 10.0);
  const auto raised = SplitBeamPointLoad(EI, L, 1.3, 10.0, flexuralMin, Rigid);
  EXPECT_NEAR(p.MI, raised[1], 1e-9);
  EXPECT_NEAR(p.MJ, raised[3], 1e-9);
}

TEST(BeamLoadTerms2D, DistributedLoadsCountStiffSpringsAsRigid) {
  // A flexural stiffness from 1e20 up to the rigid 1e28 gives the exact
  // fixed-end values; below 1e20 the 100-segment summation, whose midpoint
  // sums differ from them in the sixth digit even for a near-rigid spring.
  const double L = 6.0, q = 4.0;
  const TEndLoads2D stiff =
      LinearLoadPrismatic2D(Prismatic(L, 2.1e8, 1e-2, 2e-4, 5e22, Rigid), 0.0, L, q, q, 0.0, 1.0);
  EXPECT_NEAR(stiff.MI, q * L * L / 12, 1e-12 * q * L * L);
  const TEndLoads2D summed =
      LinearLoadPrismatic2D(Prismatic(L, 2.1e8, 1e-2, 2e-4, 1e19, Rigid), 0.0, L, q, q, 0.0, 1.0);
  EXPECT_GT(std::abs(summed.MI - q * L * L / 12), 1e-7 * q * L * L);
  EXPECT_NEAR(summed.MI, q * L * L / 12, 1e-4 * q * L * L);
}

TEST(BeamLoadTerms2D, SummationOfSegmentsMatchesPointLoadsAndContinuousSolution) {
  const double L = 4.0, EI = 21000.0, q = 3.0, kI = 5000.0;
  const TElementData2D d = Prismatic(L, EI, 1.0, 1.0, kI, Rigid);
  const TEndLoads2D r = LinearLoadPrismatic2D(d, 0.0, L, q, q, 0.0, 1.0);

  std::array<double, 4> sum{};
  const double delta = L / 100.0;
  for (int k = 0; k < 100; ++k) {
    const auto s = SplitBeamPointLoad(EI, L, delta / 2 + k * delta, q * delta, kI, Rigid);
    for (int i = 0; i < 4; ++i) sum[i] += s[i];
  }
  EXPECT_NEAR(r.VI, sum[0], 1e-12 * q * L);
  EXPECT_NEAR(r.MI, sum[1], 1e-12 * q * L * L);
  EXPECT_NEAR(r.VJ, sum[2], 1e-12 * q * L);
  EXPECT_NEAR(r.MJ, sum[3], 1e-12 * q * L * L);

  // The continuous load: one cubic element with its consistent loads is
  // exact; its end rotations are held by the springs.
  const double k11 = 4 * EI / L + kI, k12 = 2 * EI / L, k22 = 4 * EI / L + Rigid;
  const double fI = q * L * L / 12, fJ = -q * L * L / 12;
  const double det = k11 * k22 - k12 * k12;
  const double tI = (k22 * fI - k12 * fJ) / det, tJ = (k11 * fJ - k12 * fI) / det;
  const double MI = kI * tI, MJ = Rigid * tJ;
  const double VI = q * L / 2 - 6 * EI / (L * L) * (tI + tJ);
  EXPECT_NEAR(r.MI, MI, 1e-4 * std::abs(MI));
  EXPECT_NEAR(r.MJ, MJ, 1e-4 * std::abs(MJ));
  EXPECT_NEAR(r.VI, VI, 1e-4 * VI);

  // A triangle (apex P at a) sums its rising and falling parts apart, 100
  // segments each, every resultant the segment's length times the mean of
  // its end values.
  const double P = 6.0, a = 1.1;
  const TEndLoads2D tri = TriangularLoadPrismatic2D(d, a, P, 0.0, 1.0);
  std::array<double, 4> pieces{};
  for (const auto& [x1, x2, q1, q2] :
       {std::array<double, 4>{0.0, a, 0.0, P}, std::array<double, 4>{a, L, P, 0.0}}) {
    const double step = (x2 - x1) / 100.0;
    for (int k = 0; k < 100; ++k) {
      const double qs = q1 + (q2 - q1) * k / 100.0, qe = q1 + (q2 - q1) * (k + 1) / 100.0;
      const auto s =
          SplitBeamPointLoad(EI, L, x1 + step / 2 + k * step, step * (qs + qe) / 2, kI, Rigid);
      for (int i = 0; i < 4; ++i) pieces[i] += s[i];
    }
  }
  EXPECT_NEAR(tri.VI, pieces[0], 1e-12 * P * L);
  EXPECT_NEAR(tri.MI, pieces[1], 1e-12 * P * L * L);
  EXPECT_NEAR(tri.VJ, pieces[2], 1e-12 * P * L);
  EXPECT_NEAR(tri.MJ, pieces[3], 1e-12 * P * L * L);
}

// The flexibility method with Simpson-integrated flexibilities of a
// tapered beam (E I(x) = E w h(x)^3 / 12), for a simply supported bending
// moment m0(x, left) with a kink or jump at a (left: on 0..a), between
// rotational springs kI, kJ.
std::array<double, 4> TaperedBySimpson(double E, double w, double hI, double hJ, double L, double a,
                                       const std::function<double(double, bool)>& m0, double vI,
                                       double vJ, double kI, double kJ) {
  auto ei = [&](double x) {
    const double h = hI + (hJ - hI) * x / L;
    return E * w * h * h * h / 12.0;
  };
  auto simpson = [&](const std::function<double(double)>& f, double x1, double x2) {
    if (x2 <= x1) return 0.0;
    const int n = 2000;
    const double h = (x2 - x1) / n;
    double s = f(x1) + f(x2);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * f(x1 + i * h);
    return s * h / 3.0;
  };
  auto both = [&](const std::function<double(double, bool)>& f) {
    return simpson([&](double x) { return f(x, true); }, 0.0, a) +
           simpson([&](double x) { return f(x, false); }, a, L);
  };
  auto mI = [&](double x) { return -(1.0 - x / L); };
  auto mJ = [&](double x) { return x / L; };
  const double fII = both([&](double x, bool) { return mI(x) * mI(x) / ei(x); });
  const double fIJ = both([&](double x, bool) { return mI(x) * mJ(x) / ei(x); });
  const double fJJ = both([&](double x, bool) { return mJ(x) * mJ(x) / ei(x); });
  const double dI = both([&](double x, bool left) { return m0(x, left) * mI(x) / ei(x); });
  const double dJ = both([&](double x, bool left) { return m0(x, left) * mJ(x) / ei(x); });
  const double a11 = fII + 1 / kI, a22 = fJJ + 1 / kJ, det = a11 * a22 - fIJ * fIJ;
  const double xI = -(a22 * dI - fIJ * dJ) / det, xJ = -(a11 * dJ - fIJ * dI) / det;
  return {vI - (xI + xJ) / L, -xI, vJ + (xI + xJ) / L, -xJ};
}

TEST(BeamLoadTerms2D, TaperedLoadsAgainstNumericalFlexibilities) {
  const double E = 1.1e7, w = 0.2, hI = 0.6, hJ = 0.3, L = 5.0;
  for (const double kI : {Rigid, 3000.0}) {
    const TElementData2D d = Tapered(L, E, w, hI, hJ, kI, Rigid);
    const double P = 12.0, a = 1.7, b = L - a;
    const auto point = TaperedBySimpson(
        E, w, hI, hJ, L, a,
        [&](double x, bool left) { return left ? -P * b * x / L : -P * a * (L - x) / L; },
        P * b / L, P * a / L, kI, Rigid);
    const TEndLoads2D rp = PointLoadTapered2D(d, a, 0.0, P);
    ExpectLoads(rp, {0.0, point[0], point[1], 0.0, point[2], point[3]}, 1e-6, "tapered point");

    const double M = 9.0;
    const auto moment = TaperedBySimpson(
        E, w, hI, hJ, L, a, [&](double x, bool left) { return left ? M * x / L : M * x / L - M; },
        -M / L, M / L, kI, Rigid);
    ExpectLoads(MomentLoadTapered2D(d, a, M),
                {0.0, moment[0], moment[1], 0.0, moment[2], moment[3]}, 1e-6, "tapered moment");

    // Temperature: the free curvature alpha g turns the simply supported
    // ends by -+ alpha g L / 2, which the springs' end moments undo.
    const double alpha = 1e-5, g = 30.0, T = 10.0;
    const double kappa = alpha * g;
    const auto temp = TaperedBySimpson(
        E, w, hI, hJ, L, L / 2,
        [&](double x, bool) {
          // The curvature enters as an equivalent moment kappa E I(x).
          const double h = hI + (hJ - hI) * x / L;
          return kappa * E * w * h * h * h / 12.0;
        },
        0.0, 0.0, kI, Rigid);
    const TEndLoads2D rt = TemperatureLoadTapered2D(d, T, g, alpha);
    ExpectLoads(rt, {rt.NI, temp[0], temp[1], rt.NJ, temp[2], temp[3]}, 1e-6,
                "tapered temperature");
    // Axial: the free elongation alpha T L against the bar's flexibility.
    auto flexibility = [&](double x) { return 1.0 / (E * w * (hI + (hJ - hI) * x / L)); };
    double F = 0.0;
    for (int i = 0; i < 2000; ++i) {
      const double x1 = L * i / 2000, x2 = L * (i + 1) / 2000;
      F += (x2 - x1) / 6 * (flexibility(x1) + 4 * flexibility((x1 + x2) / 2) + flexibility(x2));
    }
    EXPECT_NEAR(rt.NI, -alpha * T * L / F, 1e-6 * alpha * T * L / F);
    EXPECT_DOUBLE_EQ(rt.NJ, -rt.NI);
  }
}

TEST(BeamLoadTerms2D, TaperedWithEqualHeightsApproachesPrismatic) {
  const double E = 1.1e7, w = 0.25, h = 0.5, L = 4.5;
  const double A = w * h, I = w * h * h * h / 12;
  for (const auto& springs : {std::array<double, 2>{Rigid, Rigid}, {4000.0, 9000.0}}) {
    const TElementData2D t = Tapered(L, E, w, h, h, springs[0], springs[1]);
    const TElementData2D p = Prismatic(L, E, A, I, springs[0], springs[1]);
    // Within 0.5 % of the largest end load of the kind.
    auto near = [](const TEndLoads2D& x, const TEndLoads2D& y, const char* what) {
      const std::array<double, 6> a{x.NI, x.VI, x.MI, x.NJ, x.VJ, x.MJ};
      const std::array<double, 6> b{y.NI, y.VI, y.MI, y.NJ, y.VJ, y.MJ};
      double scale = 0.0;
      for (double v : b) scale = std::max(scale, std::abs(v));
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], b[i], 5e-3 * scale) << what << " " << i;
    };
    near(PointLoadTapered2D(t, 1.2, 2.0, 10.0), PointLoadPrismatic2D(p, 1.2, 2.0, 10.0), "point");
    near(MomentLoadTapered2D(t, 3.0, 7.0), MomentLoadPrismatic2D(p, 3.0, 7.0), "moment");
    near(TemperatureLoadTapered2D(t, 15.0, 8.0, 1.2e-5),
         TemperatureLoadPrismatic2D(p, 15.0, 8.0, 1.2e-5), "temperature");
    near(LinearLoadTapered2D(t, 0.0, L, 3.0, 5.0, 0.6, 0.8),
         LinearLoadPrismatic2D(p, 0.0, L, 3.0, 5.0, 0.6, 0.8), "distributed");
  }
}

// With shear deformation the tapered beam takes it as its element does (the
// shear flexibility of the mean area), so equal heights come near the
// shear-flexible prismatic beam, whose end loads the engine tests check
// against the split beam: at Phi = 0.5 they are some 10 % from the plain
// beam's.
TEST(BeamLoadTerms2D, TaperedWithEqualHeightsApproachesPrismaticWithShear) {
  const double E = 1.1e7, w = 0.25, h = 0.5, L = 2.0, poisson = 0.2;
  const double A = w * h, I = w * h * h * h / 12, G = E * 0.5 / (poisson + 1.0);
  const double shape = 0.5 * G * A * L * L / (12.0 * E * I);  // Phi 0.5
  TElementData2D t = Tapered(L, E, w, h, h), p = Prismatic(L, E, A, I);
  for (TElementData2D* d : {&t, &p}) d->ShapeFactor = shape, d->Poisson = poisson;
  const auto near = [](const TEndLoads2D& x, const TEndLoads2D& y, const char* what) {
    const std::array<double, 6> a{x.NI, x.VI, x.MI, x.NJ, x.VJ, x.MJ};
    const std::array<double, 6> b{y.NI, y.VI, y.MI, y.NJ, y.VJ, y.MJ};
    double scale = 0.0;
    for (double v : b) scale = std::max(scale, std::abs(v));
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], b[i], 5e-3 * scale) << what << " " << i;
  };
  near(PointLoadTapered2D(t, 0.5, 0.0, 10.0), PointLoadPrismatic2D(p, 0.5, 0.0, 10.0), "point");
  near(MomentLoadTapered2D(t, 0.7, 7.0), MomentLoadPrismatic2D(p, 0.7, 7.0), "moment");
  near(LinearLoadTapered2D(t, 0.3, 1.5, 3.0, 5.0, 0.0, 1.0),
       LinearLoadPrismatic2D(p, 0.3, 1.5, 3.0, 5.0, 0.0, 1.0), "block");
}

TEST(BeamLoadTerms2D, DegeneratePiecesAddNothing) {
  const TElementData2D d = Prismatic(4.0, 2.1e8, 0.01, 1e-4);
  // A triangle with its apex at an end is the other piece alone.
  const TEndLoads2D atStart = TriangularLoadPrismatic2D(d, 0.0, 6.0, 0.0, 1.0);
  const TEndLoads2D falling = LinearLoadPrismatic2D(d, 0.0, 4.0, 6.0, 0.0, 0.0, 1.0);
  ExpectLoads(atStart, {falling.NI, falling.VI, falling.MI, falling.NJ, falling.VJ, falling.MJ},
              1e-12, "apex at I");
  const TElementData2D springs = Prismatic(4.0, 2.1e8, 0.01, 1e-4, 5000.0, 5000.0);
  for (const TEndLoads2D& r :
       {LinearLoadPrismatic2D(d, 2.0, 2.0, 5.0, 5.0, 0.0, 1.0),
        LinearLoadPrismatic2D(springs, 2.0, 2.0, 5.0, 5.0, 0.0, 1.0),
        TriangularLoadPrismatic2D(springs, 4.0, 6.0, 0.0, 1.0),
        PointLoadPrismatic2D(Prismatic(0.0, 2.1e8, 0.01, 1e-4), 0.0, 1.0, 1.0)}) {
    for (double v : {r.NI, r.VI, r.MI, r.NJ, r.VJ, r.MJ}) EXPECT_TRUE(std::isfinite(v));
  }
  const TEndLoads2D block = LinearLoadPrismatic2D(springs, 2.0, 2.0, 5.0, 5.0, 0.0, 1.0);
  ExpectLoads(block, {0, 0, 0, 0, 0, 0}, 0.0, "block a1 = a2");
}

}  // namespace
}  // namespace quorv::beam_load_terms_2d_test
