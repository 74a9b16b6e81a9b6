// Eigenmode shapes on the 3D frame: the Hermite cubic by hand, the end
// slopes in local axes against the cantilever's tip-load shape
// x^2 (3 L - x) / (2 L^3) (0.3125 at mid-length for a tip value 1), the
// units of the rotations, and the frames of the animation.
#include "render3d/eigenmode_plot_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render3d/plot_pass_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::eigenmode_plot_3d_test {
namespace {

TEST(ModeShapeCubic3D, HermiteTable) {
  const double t = 0.2;
  struct Row {
    double VI, VJ, SI, SJ;
    std::function<double(double)> v;
  };
  const std::vector<Row> rows = {
      {0, 0, t, t, [t](double x) { return 2 * t * x * x * x - 3 * t * x * x + t * x; }},
      {0, 0, t, -t, [t](double x) { return t * x * (1 - x); }},
      {0, 1, 0, 0, [](double x) { return 3 * x * x - 2 * x * x * x; }},
      {0, 0, 0, 0, [](double) { return 0.0; }},
  };
  for (const Row& r : rows)
    for (const double x : {0.0, 0.25, 0.5, 0.8, 1.0})
      EXPECT_NEAR(ModeShapeCubic3D(x, 1.0, r.VI, r.VJ, r.SI, r.SJ), r.v(x), 1e-14)
          << r.SI << " " << r.SJ << " at " << x;
  EXPECT_NEAR(ModeShapeCubic3D(0.5, 1.0, 0, 0, t, t), 0.0, 1e-15);
  EXPECT_NEAR(ModeShapeCubic3D(0.5, 1.0, 0, 0, t, -t), t / 4, 1e-15);
}

// One beam from the origin to `end`, with mode 1 of node 2 given by hand
// (node 1 at rest).
struct OneBeam {
  OneBeam(const Point3D& end, const std::array<double, 6>& atJ, std::uint8_t unit = 1) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(end[0], end[1], end[2]);
    f.Beam(1, 2);
    job = f.Build();
    job.UnitSystem.UnitNo = unit;
    results.ModeShapes.assign(2, std::vector<std::vector<double>>(3, std::vector<double>(7, 0.0)));
    for (std::size_t k = 0; k < 6; ++k) results.ModeShapes[1][2][k + 1] = atJ[k];
  }
  // The mode's displacement at mid-length in global axes.
  Point3D Mid() {
    ComputeModeShapeLines3D(job, results, 1, 60, lines);
    EXPECT_EQ(lines.Beams.size(), 1u);
    if (lines.Shape.size() < 61) return {};
    return lines.Shape[30];
  }
  Job job;
  Results results;
  TModeShapeLines3D lines;
};

TEST(ComputeModeShapeLines3D, EndSlopesAreTheRotationsInLocalAxes) {
  const double L = 4.0;
  struct Row {
    const char* name;
    Point3D end;
    std::array<double, 6> atJ;
    Point3D mid;
  };
  for (const Row& r : {
           // A beam along X bends in local y about Z: the global Y slope would give 0.5.
           Row{"along X", {L, 0, 0}, {0, 1, 0, 0, 0, 1.5 / L}, {0, 0.3125, 0}},
           // Along Y local y is -X; the same local shape.
           Row{"along Y", {0, L, 0}, {-1, 0, 0, 0, 0, 1.5 / L}, {-0.3125, 0, 0}},
           // A column has local y = Y and z = -X: swaying along X turns it about Y.
           Row{"a column", {0, 0, L}, {1, 0, 0, 0, 1.5 / L, 0}, {0.3125, 0, 0}},
           Row{"along X in the vertical plane", {L, 0, 0}, {0, 0, 1, 0, -1.5 / L, 0}, {0, 0, 0.3125}},
           Row{"axial", {L, 0, 0}, {2, 0, 0, 0, 0, 0}, {1, 0, 0}},
       }) {
    SCOPED_TRACE(r.name);
    OneBeam b(r.end, r.atJ);
    EXPECT_TRUE(Near(b.Mid(), r.mid, 1e-12)) << Str(b.Mid());
    EXPECT_TRUE(Near(b.lines.Shape[60], {r.atJ[0], r.atJ[1], r.atJ[2]}, 1e-12)) << "the end value itself";
  }
}

TEST(ComputeModeShapeLines3D, RotationsInMillimetreJobsAreScaledToTheirLengths) {
  const double L = 4.0;
  OneBeam metres({L, 0, 0}, {0, 1, 0, 0, 0, 1.5 / L});
  // The same frame in mm: the run stores the same mode (in its own m units).
  OneBeam millimetres({1000 * L, 0, 0}, {0, 1, 0, 0, 0, 1.5 / L}, 2);
  const Point3D a = metres.Mid(), b = millimetres.Mid();
  EXPECT_TRUE(Near(a, b, 1e-12)) << Str(a) << " " << Str(b);
}

TEST(ComputeModeShapeLines3D, MissingModesAndNodesDrawNothing) {
  OneBeam b({4, 0, 0}, {0, 1, 0, 0, 0, 0});
  ComputeModeShapeLines3D(b.job, b.results, 2, 60, b.lines);
  EXPECT_TRUE(b.lines.Beams.empty()) << "a mode beyond the modes computed";
  b.results.ModeShapes[1].resize(2);  // node 2 has no values
  ComputeModeShapeLines3D(b.job, b.results, 1, 60, b.lines);
  EXPECT_TRUE(b.lines.Beams.empty());
}

struct ModeScene : SymbolScene3D {
  ModeScene() {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(0, 0, 3);
    f.Node(4, 0, 3);
    f.Beam(1, 2);
    f.Beam(2, 3);
    job = f.Build();
    job.StaticCalculation3D = false;
    state.PlotKind = PlotEigenmodes3D;
    auto& shapes = state.results.ModeShapes;
    shapes.assign(2, std::vector<std::vector<double>>(4, std::vector<double>(7, 0.0)));
    shapes[1][2] = {0, 1, 0, 0, 0, 0, 0};  // the top sways along X
    shapes[1][3] = {0, 1, 0, 0, 0, 0, 0};
  }
};

TEST(DrawEigenmodeShape3D, OnePictureAtTheFullAmplitude) {
  ModeScene s;
  s.Start();
  s.ctx->EigenmodeNo3D = 1;
  s.ctx->EigenmodeAmplitude3D = 0.5;
  DrawEigenmodeShape3D(*s.ctx);
  ASSERT_EQ(s.log.size(), 2u * 60u) << "60 intervals up to 50 beams";
  // The column's top and the whole beam along X move by 0.5 along X.
  EXPECT_TRUE(Near(s.log[59].B, {0.5, 0, 3}, 1e-12)) << Str(s.log[59].B);
  EXPECT_TRUE(Near(s.log[60].A, {0.5, 0, 3}, 1e-12));
  EXPECT_TRUE(Near(s.log[119].B, {4.5, 0, 3}, 1e-12));
  for (std::size_t k = 60; k < 120; ++k) EXPECT_NEAR(s.log[k].A[2], 3.0, 1e-12) << "a translation stays straight";
  EXPECT_EQ(s.log[0].Kind, "AA");
  EXPECT_EQ(s.log[0].Colour, ColourRed);
  EXPECT_EQ(s.log[60].Code, 1);
}

TEST(EigenmodeIntervalCount3D, ByTheBeamCount) {
  for (const auto& [beams, n] : {std::pair{50, 60}, std::pair{51, 40}, std::pair{60, 40}, std::pair{100, 40},
                                 std::pair{101, 25}, std::pair{150, 25}, std::pair{151, 12}, std::pair{250, 12},
                                 std::pair{251, 10}, std::pair{400, 10}})
    EXPECT_EQ(EigenmodeIntervalCount3D(beams), n) << beams;
}

TEST(TModeAnimation3D, EachExtremeTwiceOverAPeriodOf82Frames) {
  std::vector<int> expected{20, 20};
  for (int f = 19; f >= -19; --f) expected.push_back(f);
  expected.insert(expected.end(), {-20, -20});
  for (int f = -19; f <= 19; ++f) expected.push_back(f);
  ASSERT_EQ(expected.size(), 82u);
  expected.insert(expected.end(), {20, 20, 19});  // the next period starts alike
  TModeAnimation3D a;
  EXPECT_EQ(a.Fraction(), 1.0) << "without animation one frame of one";
  a.Start();
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(a.Index, expected[k]) << "frame " << k;
    EXPECT_DOUBLE_EQ(a.Fraction(), expected[k] / 20.0);
    a.Step();
  }
}

}  // namespace
}  // namespace quorv::eigenmode_plot_3d_test
