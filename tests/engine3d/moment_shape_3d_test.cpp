// The moment shapes, end restraints, Euler values and the foundation test
// of 3D beams, against lines and values worked out by hand.
#include "engine3d/moment_shape_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include "beam_evaluation_fixture_3d.h"

namespace quorv::moment_shape_3d_test {
namespace {

TKrachtsverdeling Line(std::int32_t n, const std::function<double(double)>& f) {
  TKrachtsverdeling v(static_cast<std::size_t>(n) + 1);
  for (std::int32_t i = 0; i <= n; ++i) v[static_cast<std::size_t>(i)] = f(double(i) / n);
  return v;
}

TEST(MomentShape3D, LettersOfTheMomentLines) {
  const auto parabola = [](double t) { return 4.0 * t * (1.0 - t); };
  const auto triangle = [](double t) { return 1.0 - std::abs(2.0 * t - 1.0); };
  const struct {
    const char* name;
    std::function<double(double)> f;
    char letter;
  } cases[] = {
      {"constant", [](double) { return 7.0; }, 'A'},
      {"10 to -10", [](double t) { return 10.0 - 20.0 * t; }, 'A'},
      {"zeros", [](double) { return 0.0; }, 'A'},
      {"parabola with zero ends", parabola, 'C'},
      {"parabola with ends at -30 % of the peak",
       [&](double t) { return parabola(t) * 1.3 - 0.3; }, 'B'},
      {"triangle with zero ends", triangle, 'E'},
      {"triangle with ends at -40 % of the peak",
       [&](double t) { return triangle(t) * 1.4 - 0.4; }, 'D'},
  };
  for (const auto& c : cases) {
    for (const std::int32_t n : {200, 40}) {
      TBeamEvaluation3D st;
      Job job;
      const TKrachtsverdeling line = Line(n, c.f);
      // The My letter comes from the first line, the Mz letter from the second.
      const TMomentShapes3D shapes = ClassifyMomentShape3D(job, st, n, line, Line(n, [](double) { return 1.0; }));
      EXPECT_EQ(shapes.ShapeMy, c.letter) << c.name << " at " << n << " intervals";
      EXPECT_EQ(shapes.ShapeMz, 'A');
    }
  }
}

TEST(MomentShape3D, MaximaInModelUnitsAndInNmm) {
  const struct {
    TUnitSystem units;
    double factor;
  } cases[] = {{{true, 1}, 1e6},      {{true, 2}, 1e3},     {{true, 3}, 1e3},
               {{true, 4}, 1.0},      {{false, 1}, 1.0},    {{false, 2}, 12.0},
               {{false, 3}, 36.0},    {{false, 4}, 100.0},  {{false, 5}, 1200.0},
               {{false, 6}, 3600.0}};
  for (const auto& c : cases) {
    Job job;
    job.UnitSystem = c.units;
    TBeamEvaluation3D st;
    ClassifyMomentShape3D(job, st, 10, Line(10, [](double t) { return 3.0 - 8.0 * t; }),
                          Line(10, [](double t) { return 2.0 * t; }));
    EXPECT_EQ(st.MaxMomentY3D, 5.0);
    EXPECT_EQ(st.MaxMomentZ3D, 2.0);
    EXPECT_EQ(st.MaxMomentYNmm3D, 5.0 * c.factor) << int(c.units.UnitNo) << c.units.ISO_units;
    EXPECT_EQ(st.MaxMomentZNmm3D, 2.0 * c.factor);
  }
}

// Three beams in a row along X, the middle one with the given codes; the
// last node free when not `fixedEnd`.
Job Row(char codeI, char codeJ, bool fixedEnd = true) {
  FrameBuilder3D f;
  for (int i = 0; i < 4; ++i) f.Node(3.0 * i, 0, 0);
  for (int i = 1; i <= 3; ++i) f.Beam(i, i + 1);
  f.Hinges(2, codeI, codeJ);
  f.Fix(1);
  if (fixedEnd) f.Fix(4);
  return f.Build();
}

// One beam with both ends on pinned supports (rotations free).
Job Pinned(double betaDegrees) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  TSection3D s;
  s.Beta = betaDegrees * std::numbers::pi / 180.0;
  f.Beam(1, 2, s);
  for (const std::int32_t n : {1, 2}) f.Support(n, {0, 0, 0, FreeMarker, FreeMarker, FreeMarker});
  return f.Build();
}

TEST(MomentShape3D, EndRestraints) {
  const double r2 = 1.0 / std::sqrt(2.0);
  const struct {
    const char* name;
    Job job;
    std::int32_t beam;
    double y, z;
  } cases[] = {
      {"a free end", Row('7', '7', false), 3, 2.0, 2.0},
      {"codes 6 and 6 between other beams", Row('6', '6'), 2, 1.0, 1.0},
      {"codes 7 and 7 between other beams", Row('7', '7'), 2, 1.0, 1.0},
      {"code 2 at one end", Row('2', 'V'), 2, r2, 0.5},
      {"rigid between other beams", Row('V', 'V'), 2, 0.5, 0.5},
      {"a single pinned beam, beta 90", Pinned(90.0), 1, 1.0, 1.0},
      {"a single pinned beam, beta 45", Pinned(45.0), 1, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandStore3D s(c.job);
    double y = 0.0, z = 0.0;
    ASSERT_TRUE(GetBeamEndRestraints3D(s.job, s.results, s.st, c.beam, y, z));
    EXPECT_DOUBLE_EQ(y, c.y);
    EXPECT_DOUBLE_EQ(z, c.z);
  }
  HandStore3D s(Row('V', 'V'));
  double y = 0.0, z = 0.0;
  EXPECT_FALSE(GetBeamEndRestraints3D(s.job, s.results, s.st, 4, y, z));
  EXPECT_EQ(y, 0.5);
}

// A column of 5000 mm with the given units: E, inertias, moduli and the
// lines are those of 210000 N/mm2, Iy 8e6 and Iz 2e6 mm4, W 1e5 .. 5e4 mm3,
// N = -100 kN and My from 20 to -10 kN m (Mz from -6 to 3), expressed in
// the job's units by the factors of force and length.
struct Column {
  HandStore3D s;
  Column(TUnitSystem units, double force, double length, double myI = 20.0, double myJ = -10.0)
      : s(Make(units, force, length)) {
    const double moment = force * length;
    TBeamEvaluation3D& st = s.st;
    st.DivisionCount = 200;
    st.DistributionN.assign(201, -100.0 * force);
    st.DistributionMy = Line(200, [&](double t) { return (myI + (myJ - myI) * t) * moment; });
    st.DistributionMz = Line(200, [&](double t) { return (-6.0 + 9.0 * t) * moment; });
  }
  // force: job force units per kN; length: job length units per m.
  static Job Make(TUnitSystem units, double force, double length) {
    Job job = SingleBeam3D({5.0 * length, 0, 0});
    job.UnitSystem = units;
    PropertyRow& row = job.BeamProps.PropertyRows[0];
    const double stress = force / (length * length);  // kN/m2 in job units
    row[Prop3EModulus] = 2.1e8 * stress;
    row[Prop3Iyy] = 8e-6 * std::pow(length, 4);
    row[Prop3Izz] = 2e-6 * std::pow(length, 4);
    job.BeamProps.Moduli3D.assign(1, {1e-4 * std::pow(length, 3), 1.2e-4 * std::pow(length, 3),
                                      4e-5 * std::pow(length, 3), 5e-5 * std::pow(length, 3), 0.0});
    job.BeamProps.StressLimits3D.assign(1, {235.0, 235.0});
    job.Buckling2D.BucklingRatioByProgram.assign(1, false);
    job.Buckling2D.BucklingRatioIn.assign(1, 0.7);
    job.Buckling2D.BucklingRatioOut.assign(1, 1.0);
    return job;
  }
  std::array<double, 2> Values(std::int32_t place = 100) {
    double y = -1.0, z = -1.0;
    EXPECT_TRUE(LateralBucklingAtPlace3D(s.job, s.results, s.st, 1, place, y, z, 5000.0));
    return {y, z};
  }
};

TEST(MomentShape3D, EulerValueByHandAndInEveryUnitSystem) {
  // By hand in N and mm.
  const double pi2 = std::numbers::pi * std::numbers::pi;
  const double NcrY = pi2 * 210000.0 * 8e6 / std::pow(0.7 * 5000.0, 2);
  const double NcrZ = pi2 * 210000.0 * 2e6 / std::pow(5000.0, 2);
  // About y: M1 = 20e6 (node I), M2 = -10e6, Mm = 5e6: max(0.6 x 20e6, |3e6 + 5e6|).
  const double wantY = 1e5 / NcrY + 12e6 / (235.0 * 1e5);
  // About z: M1 = -6e6, M2 = 3e6, Mm = -1.5e6: max(3.6e6, |-0.9e6 - 1.5e6|).
  const double wantZ = 1e5 / NcrZ + 3.6e6 / (235.0 * 4e4);
  Column nmm({true, 4}, 1000.0, 1000.0);
  const auto v = nmm.Values();
  EXPECT_NEAR(v[0], wantY, 1e-12 * wantY);
  EXPECT_NEAR(v[1], wantZ, 1e-12 * wantZ);
  EXPECT_EQ(nmm.s.st.BucklingRatiosUsed3D.at(0)[0], 0.7);
  for (const auto& [units, force, length] :
       {std::tuple{TUnitSystem{true, 1}, 1.0, 1.0}, std::tuple{TUnitSystem{true, 2}, 1.0, 1000.0},
        std::tuple{TUnitSystem{true, 3}, 1000.0, 1.0}}) {
    Column c(units, force, length);
    const auto w = c.Values();
    EXPECT_NEAR(w[0], wantY, 1e-12 * wantY) << int(units.UnitNo);
    EXPECT_NEAR(w[1], wantZ, 1e-12 * wantZ) << int(units.UnitNo);
  }
  // Imperial: the same beam in lb and inches and in lb and feet (stress
  // limit in lb/in2 both times), Length in inches.
  Column inch({false, 1}, 1.0, 39.37);
  Column foot({false, 2}, 1.0, 39.37 / 12.0);
  const auto a = inch.Values(), b = foot.Values();
  EXPECT_NEAR(b[0], a[0], 1e-12 * a[0]);
  EXPECT_NEAR(b[1], a[1], 1e-12 * a[1]);
}

TEST(MomentShape3D, EulerValueOfAMirroredBeamAndWhereThereIsNone) {
  Column left({true, 4}, 1000.0, 1000.0, -100e-6, 100e-6);
  Column right({true, 4}, 1000.0, 1000.0, 100e-6, -100e-6);
  // M1 = -100 N mm and 100 N mm: Meq = 60 either way, not 20 for one of them.
  EXPECT_NEAR(left.Values()[0], right.Values()[0], 1e-15);
  const double NcrY = std::numbers::pi * std::numbers::pi * 210000.0 * 8e6 / std::pow(3500.0, 2);
  EXPECT_NEAR(left.Values()[0], 1e5 / NcrY + 60.0 / (235.0 * 1e5), 1e-15);

  Column tension({true, 4}, 1000.0, 1000.0);
  tension.s.st.DistributionN.assign(201, 50.0);
  EXPECT_EQ(tension.Values(), (std::array<double, 2>{0.0, 0.0}));
  Column noLimit({true, 4}, 1000.0, 1000.0);
  noLimit.s.job.BeamProps.StressLimits3D[0].MaxCompression = 0.0;
  EXPECT_EQ(noLimit.Values(), (std::array<double, 2>{0.0, 0.0}));
  double y = 0.0, z = 0.0;
  EXPECT_FALSE(LateralBucklingAtPlace3D(noLimit.s.job, noLimit.s.results, noLimit.s.st, 1, 201,
                                        y, z, 5000.0));
  // Ratios from the end conditions when the program chooses them.
  Column program({true, 4}, 1000.0, 1000.0);
  program.s.job.Buckling2D.BucklingRatioByProgram[0] = true;
  program.Values();
  EXPECT_EQ(program.s.st.BucklingRatiosUsed3D.at(0), (std::array<double, 2>{2.0, 2.0}));
}

TEST(MomentShape3D, NotOnFoundation) {
  Job job = Row('V', 'V');
  EXPECT_TRUE(IsNotOnFoundation3D(job, 2));
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(2);
  job.SpringBeams.Beams = {2, 3};
  EXPECT_TRUE(IsNotOnFoundation3D(job, 2)) << "not switched on";
  job.SpringBeamsPresent = true;
  EXPECT_FALSE(IsNotOnFoundation3D(job, 2));
  EXPECT_TRUE(IsNotOnFoundation3D(job, 3)) << "beyond the count";
  EXPECT_TRUE(IsNotOnFoundation3D(job, 99));
}

}  // namespace
}  // namespace quorv::moment_shape_3d_test
