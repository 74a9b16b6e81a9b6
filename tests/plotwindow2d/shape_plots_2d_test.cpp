// The displacement, eigenmode and influence-line plots on results of the
// real engines, recorded primitive by primitive: the lines drawn are checked
// against beam tables, the first bending mode of a cantilever and the
// influence lines of a simple beam worked by hand.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "../draw2d/frame_fixtures.h"
#include "../dynamics/eigen_test_support.h"
#include "../engine2d/report_run_2d.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "engine2d/coupled_run_2d.h"
#include "engine2d/coupled_solver_2d.h"
#include "engine2d/influence_lines_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "plotwindow2d/shape_plots_2d.h"

namespace quorv::shape_plots_2d_test {
namespace {

constexpr double Free = 1.1e28;
constexpr double L = 4.0;
constexpr double E = 2.1e8, I = 1e-4;
constexpr double EI = E * I;

std::string OutputName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string("shape_plot_") + info->test_suite_name() + info->name() + ".out";
}

// A solved job and a recorded plot of it at 1000 x 600.
struct ShapeRun {
  ReportRun2D run;
  testing::RecordedPlot rec;
  ShapePlotState2D s;

  explicit ShapeRun(const Job& job) : run(job, OutputName()), rec(run.job) {
    EXPECT_TRUE(run.Run());
    rec.settings.ScientificFormat = false;
    rec.canvas.BeginPlotCanvas();
  }
  ~ShapeRun() {
    std::remove(run.path.c_str());
    std::remove((run.path.substr(0, run.path.rfind('.')) + ".qvp").c_str());
  }
  void Paint(bool baseCases, int caseIndex, double factor = 1.0) {
    s.BaseCasesShown = baseCases;
    s.LoadCaseIndex = caseIndex;
    s.DisplacementFactor = factor;
    s.FactorText = FormatFixed(factor, 8, 3);
    rec.target.Clear();
    rec.plot.Notices.clear();
    PlotFrameDisplacements2D(rec.plot, run.state.results, s);
  }
  std::size_t BlueLines() const { return rec.target.LineCount(ColourBlue); }
  bool HasText(const std::string& start) const {
    return !rec.target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.text.rfind(start, 0) == 0;
    }).empty();
  }
};

FrameBuilder2D Span(int cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  return f;
}

// Simply supported beam under a linear load q1 -> q2 (downward positive).
double LinearLoadLine(double x, double q1, double q2) {
  return -(q1 * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI) +
           (q2 - q1) * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) /
               (360 * EI * L));
}

TEST(DisplacementLine, BeamTablesOfOneSpan) {
  const double P = 10.0, q = 5.0, a = 1.5, b = L - a;
  struct Row {
    const char* name;
    std::function<Job()> job;
    std::function<double(double)> w;  // Y displacement at x
    double tolerance;                 // relative to the largest |w|
  };
  const std::vector<Row> rows = {
      {"cantilever, tip load",
       [&] {
         FrameBuilder2D f = Span();
         f.Fix(1);
         f.NodalLoad(1, 2, 0.0, -P, 0.0);
         return f.Build();
       },
       [&](double x) { return -P * x * x * (3 * L - x) / (6 * EI); }, 1e-6},
      {"pinned and roller, uniform load",
       [&] {
         FrameBuilder2D f = Span();
         f.Pin(1), f.Support(2, Free, 0.0, Free);
         f.DistributedLoad(1, 1, q, q, 270.0);
         return f.Build();
       },
       // The curvature integrated in 1000 steps.
       [&](double x) { return LinearLoadLine(x, q, q); }, 1e-5},
      {"hinged span between fixed supports, uniform load",
       [&] {
         FrameBuilder2D f = Span();
         f.Fix(1), f.Fix(2);
         f.EndI(1, 0.0), f.EndJ(1, 0.0);
         f.DistributedLoad(1, 1, q, q, 270.0);
         return f.Build();
       },
       [&](double x) { return LinearLoadLine(x, q, q); }, 1e-9},
      {"hinged span, point load",
       [&] {
         FrameBuilder2D f = Span();
         f.Fix(1), f.Fix(2);
         f.EndI(1, 0.0), f.EndJ(1, 0.0);
         f.PointLoad(1, 1, a, P, 270.0);
         return f.Build();
       },
       [&](double x) {
         return x <= a ? -P * b * x * (L * L - b * b - x * x) / (6 * EI * L)
                       : -P * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * EI * L);
       },
       1e-9},
      // The falling part of a triangle with its apex at node I is drawn too
      // (strips of point loads: a little less exact).
      {"hinged span, triangle with its apex at I",
       [&] {
         FrameBuilder2D f = Span();
         f.Fix(1), f.Fix(2);
         f.EndI(1, 0.0), f.EndJ(1, 0.0);
         f.TriangularLoad(1, 1, 0.0, q, 270.0);
         return f.Build();
       },
       [&](double x) { return LinearLoadLine(x, q, 0.0); }, 1e-4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ShapeRun p(r.job());
    p.Paint(true, 0);
    ASSERT_EQ(p.s.Line.size(), 1001u);
    double largest = 0.0;
    for (int i = 0; i <= 1000; ++i) largest = std::max(largest, std::abs(r.w(i * L / 1000)));
    ASSERT_GT(largest, 0.0);
    for (int i : {0, 249, 250, 500, 750, 1000}) {
      const double x = i * L / 1000;
      EXPECT_NEAR(p.s.Line[std::size_t(i)][1], r.w(x), r.tolerance * largest) << "x = " << x;
      EXPECT_NEAR(p.s.Line[std::size_t(i)][0], 0.0, 1e-9 * largest);
    }
    // The deformed axis beside the blue of the support symbols.
    EXPECT_GE(p.BlueLines(), 1000u);
  }
}

TEST(DisplacementLine, DrawnPointsAreTheLineTimesTheFactorThroughTheMapping) {
  const double P = 10.0, F = 40.0;
  FrameBuilder2D f = Span();
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  ShapeRun p(f.Build());
  p.Paint(true, 0, F);
  const PlotMapping& m = p.rec.mapping;
  const double tip = -P * L * L * L / (3 * EI);
  // The last segment ends at the magnified tip; the first starts at node I.
  const auto lines = p.rec.target.Find([&](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourBlue;
  });
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.front()->p1, QPoint(m.DeviceX(0.0), m.DeviceY(0.0)));
  EXPECT_EQ(lines.back()->p2, QPoint(m.DeviceX(L), m.DeviceY(F * tip)));
  const double x = 0.5 * L;
  EXPECT_EQ(lines[499]->p2, QPoint(m.DeviceX(x), m.DeviceY(F * -P * x * x * (3 * L - x) / (6 * EI))));
  EXPECT_TRUE(p.HasText(Text(2041) + FormatFixed(F, 8, 3)));
  EXPECT_TRUE(p.HasText(Text(2040)));
}

TEST(DisplacementLine, TemperatureGradientOnACantileverBendsItIntoAParabola) {
  FrameBuilder2D f = Span();
  f.Fix(1);
  f.TemperatureLoad(1, 1, 0.0, 20.0, 1.2);
  ShapeRun p(f.Build());
  p.Paint(true, 0);
  ASSERT_EQ(p.s.Line.size(), 1001u);
  const double kappa = 20.0 * 1.2 * 1e-5;
  const double tip = p.s.Line[1000][1];
  EXPECT_NEAR(std::abs(tip), kappa * L * L / 2, 1e-9);
  for (int i : {100, 333, 500, 900})
    EXPECT_NEAR(p.s.Line[std::size_t(i)][1], tip * (i / 1000.0) * (i / 1000.0), 1e-12);
}

TEST(DisplacementLine, CombinationIsTheFactoredSumOfItsCasesWithItsEndLabels) {
  FrameBuilder2D f = Span(2);
  f.Fix(1);
  f.DistributedLoad(1, 1, 5.0, 5.0, 270.0);
  f.PointLoad(2, 1, 1.0, 8.0, 300.0);
  f.NodalLoad(2, 2, 40.0, 0.0, 0.0);
  Job job = f.Build();
  job.CombinationCount = 1;
  SetCombination(job, 1, {1, 2}, {1.5, 0.9});
  job.CombinationTexts.assign(2, "");
  ShapeRun p(job);
  p.rec.state.Display.ShowPlotValues = true;
  const auto labelAtJ = [&] {
    const auto texts = p.rec.target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourMaroon;
    });
    EXPECT_EQ(texts.size(), 2u);
    return texts.empty() ? std::string() : texts.back()->text;
  };
  // The label "(X,Y)": its Y.
  const auto xOf = [](const std::string& label) {
    return std::stod(label.substr(label.find(',') + 1));
  };
  p.Paint(true, 0);
  const auto line1 = p.s.Line;
  const double x1 = xOf(labelAtJ());
  p.Paint(true, 1);
  const auto line2 = p.s.Line;
  const double x2 = xOf(labelAtJ());
  ASSERT_NE(x2, 0.0);
  p.Paint(false, 0);
  ASSERT_EQ(p.s.Line.size(), 1001u);
  for (std::size_t i = 0; i <= 1000; i += 50)
    for (std::size_t k = 0; k < 2; ++k)
      EXPECT_NEAR(p.s.Line[i][k], 1.5 * line1[i][k] + 0.9 * line2[i][k], 1e-12) << i;
  EXPECT_NEAR(xOf(labelAtJ()), 1.5 * x1 + 0.9 * x2, 2e-5);
  // And the line ends there.
  EXPECT_NEAR(p.s.Line[1000][1], 1.5 * x1 + 0.9 * x2, 2e-5);
  EXPECT_TRUE(p.HasText(Text(2025)));

  // A geometrically non-linear job draws no combinations: frame, title and
  // factor text only.
  p.run.job.GeomNonLinear = true;
  p.Paint(false, 0);
  EXPECT_EQ(p.BlueLines(), 0u);
  EXPECT_TRUE(p.HasText(Text(2041)));
  EXPECT_FALSE(p.HasText(Text(2025)));
}

// The end labels "(X,Y)" in maroon, as numbers.
std::vector<std::array<double, 2>> EndLabels(const ShapeRun& p) {
  std::vector<std::array<double, 2>> v;
  for (const PlotRecord* r : p.rec.target.Find([](const PlotRecord& x) {
         return x.kind == PlotRecord::Kind::Text && x.font.Colour == ColourMaroon;
       })) {
    const std::string& t = r->text;
    v.push_back({std::stod(t.substr(1)), std::stod(t.substr(t.find(',') + 1))});
  }
  return v;
}

TEST(DisplacementLine, HingedSpanOfANonLinearJobDrawsItsFailureCase) {
  // Without a normal force the second-order run bends the hinged span as
  // the first-order one: the simple beam's line. The plot shows the case
  // the job computes non-linearly, whatever tab was chosen.
  const double q = 5.0;
  FrameBuilder2D f = Span(2);
  f.Fix(1), f.Fix(2);
  f.EndI(1, 0.0), f.EndJ(1, 0.0);
  f.NodalLoad(1, 2, 0.0, 0.0, 0.0);
  f.DistributedLoad(2, 1, q, q, 270.0);
  Job job = f.Build();
  job.GeomNonLinear = true;
  job.FailureBaseCase = 2;
  ShapeRun p(job);
  p.Paint(true, 0);
  EXPECT_EQ(p.s.LoadCaseIndex, 1);
  ASSERT_EQ(p.s.Line.size(), 1001u);
  const double largest = std::abs(LinearLoadLine(L / 2, q, q));
  for (int i : {0, 125, 250, 500, 750, 1000}) {
    const double x = i * L / 1000;
    EXPECT_NEAR(p.s.Line[std::size_t(i)][1], LinearLoadLine(x, q, q), 1e-6 * largest) << x;
  }
}

TEST(DisplacementLine, CombinationLabelsSumPrescribedComponentsWithTheirFactors) {
  // Node 2 is held in Y at a settlement of 0.01 in every case; combination
  // 1 takes case 2 alone with 0.9, combination 2 both cases (1.5 and 0.9).
  FrameBuilder2D f = Span(2);
  f.Fix(1);
  f.Support(2, Free, 0.01, Free);
  f.NodalLoad(1, 2, 1000.0, 0.0, 0.0);
  f.NodalLoad(2, 2, -2000.0, 0.0, 0.0);
  Job job = f.Build();
  job.CombinationCount = 2;
  SetCombination(job, 1, {2}, {0.9});
  SetCombination(job, 2, {1, 2}, {1.5, 0.9});
  job.CombinationTexts.assign(3, "");
  ShapeRun p(job);
  p.rec.state.Display.ShowPlotValues = true;
  const double EA = E * 1e-2;  // the builder's default area
  const double u1 = 1000.0 * L / EA, u2 = -2000.0 * L / EA;
  const double shown = 6e-6;  // the labels' five decimals
  p.Paint(false, 0);
  auto labels = EndLabels(p);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(labels[1][1], 0.009, shown);  // 0.9 x 0.01, not the case's 0.01
  EXPECT_NEAR(labels[1][0], 0.9 * u2, shown);
  EXPECT_NEAR(labels[0][1], 0.0, shown);
  p.Paint(false, 1);
  labels = EndLabels(p);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(labels[1][1], 0.024, shown);
  EXPECT_NEAR(labels[1][0], 1.5 * u1 + 0.9 * u2, shown);
  EXPECT_NEAR(p.s.Line[1000][1], 0.024, 1e-9);
}

TEST(DisplacementLine, TyingLineJoinsTheCombinedDisplacements) {
  // Two equal cantilevers side by side; the tip of the second (node 4) is
  // tied to the tip of the first (node 2), so a tip load is shared: each
  // tip moves P L^3 / (6 EI). The maroon line joins the two deformed tips.
  const double P = 12.0, F = 30.0;
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0), f.Node(0, 1), f.Node(L, 1);
  f.Beam(1, 2), f.Beam(3, 4);
  f.Fix(1), f.Fix(3);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  f.NodalLoad(2, 2, 0.0, P / 3, 0.0);
  Job job = f.Build();
  job.TyingsPresent = true;
  job.TyingCount = 1;
  job.Tyings.resize(2);
  job.Tyings[1].IndependentNode = 2;
  job.Tyings[1].DependentNode = 4;
  job.Tyings[1].T = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  job.CombinationCount = 1;
  SetCombination(job, 1, {1, 2}, {1.5, 0.9});
  job.CombinationTexts.assign(2, "");
  // The tied-node road of the run control.
  ProgramState state;
  RecordingUserInterface ui;
  const std::string path = ::testing::TempDir() + OutputName();
  std::ofstream(path, std::ios::binary) << "ECHO\r\n";
  CountSupportDofs2D(job);
  AllocNodeResultSets(job, state.results, ui);
  AllocBeamResultSets(job, state.results, ui);
  ASSERT_TRUE(BuildLoadVectors2D(job, state, ui, false));
  ResultStages2D stages;
  stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  std::string output = path;
  bool failed = false;
  SolveQuorv2DCoupled(job, state, ui, output, failed, stages);
  std::remove(path.c_str());
  std::remove((path.substr(0, path.rfind('.')) + ".qvp").c_str());
  ASSERT_FALSE(failed);
  testing::RecordedPlot rec(job);
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D sh;
  sh.BaseCasesShown = false;
  sh.LoadCaseIndex = 0;
  sh.DisplacementFactor = F;
  sh.FactorText = FormatFixed(F, 8, 3);
  sh.AutoMagnificationDone = true;
  PlotFrameDisplacements2D(rec.plot, state.results, sh);
  const double w = (1.5 * -P + 0.9 * P / 3) * L * L * L / (6 * EI);
  const PlotMapping& m = rec.mapping;
  const auto ties = rec.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourMaroon;
  });
  ASSERT_EQ(ties.size(), 1u);
  EXPECT_NEAR(ties[0]->p1.x(), m.DeviceX(L), 1);
  EXPECT_NEAR(ties[0]->p1.y(), m.DeviceY(1.0 + F * w), 1);
  EXPECT_NEAR(ties[0]->p2.y(), m.DeviceY(F * w), 1);
  // Each line ends at its deformed tip.
  EXPECT_NEAR(sh.Line[1000][1], w, 1e-6 * std::abs(w));
}

TEST(DisplacementLine, EccentricLinkTurnsWithItsNode) {
  FrameBuilder2D f = Span();
  f.Fix(1);
  f.Eccentric(1, 0.0, 0.0, 0.0, 0.5);
  f.NodalLoad(1, 2, 0.0, 0.0, 2.0);
  Job job = f.Build();
  job.EccentricConnectionsPresent = true;
  ShapeRun p(job);
  const double F = 20.0;
  p.Paint(true, 0, F);
  const double phi = p.run.state.results.Engine2D.Displacements2D[0][5];
  ASSERT_GT(std::abs(phi), 1e-4);
  // The beam's line ends at its arm's end; the link goes back from there by
  // the arm (0, 0.5) turned by the node's rotation.
  const double xe = L + F * p.s.Line[1000][0], ye = 0.5 + F * p.s.Line[1000][1];
  const PlotMapping& m = p.rec.mapping;
  const QPoint end(m.DeviceX(xe), m.DeviceY(ye));
  const QPoint from(m.DeviceX(xe + phi * 0.5), m.DeviceY(ye - 0.5));
  EXPECT_EQ(p.rec.target
                .Find([&](const PlotRecord& r) {
                  return r.kind == PlotRecord::Kind::Line && r.p1 == from && r.p2 == end;
                })
                .size(),
            1u);
}

TEST(AutomaticFactor, TableOfRanges) {
  struct Row {
    double diagonal, smallest, largest, factor;
  };
  for (const Row& r : {Row{10.0, -0.01, 0.01, 25.0}, Row{10.0, 0.0, 0.0, 1.0},
                       Row{10.0, -0.04, 1e-50, 12.0},  // half to even of 12.5
                       Row{10.0, 0.0, 3.0, 1.0},       // never below true scale
                       Row{10.0, -0.03, -0.01, 25.0}})
    EXPECT_EQ(AutomaticDisplacementFactor(r.diagonal, r.smallest, r.largest), r.factor)
        << r.smallest << " .. " << r.largest;
}

TEST(AutomaticFactor, FirstPaintChoosesItFromTheDisplacementLines) {
  const double P = 10.0;
  FrameBuilder2D f = Span();
  f.Fix(1);
  f.NodalLoad(1, 2, 0.0, -P, 0.0);
  ShapeRun p(f.Build());
  p.s.AutoMagnificationDone = false;
  p.Paint(true, 0, 7.0);
  // Only the tip moves (down): R = |tip| as the largest starts at 0+.
  const double tip = P * L * L * L / (3 * EI);
  const double expected = static_cast<double>(RoundHalfEven(0.05 * L / tip));
  ASSERT_TRUE(p.s.AutoFactor.has_value());
  EXPECT_EQ(*p.s.AutoFactor, expected);
  EXPECT_TRUE(p.HasText(Text(2041) + FormatFixed(expected, 8, 3)));
  EXPECT_EQ(p.rec.target.Find([&](const PlotRecord& r) {
                       return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourBlue;
                     }).back()->p2,
            QPoint(p.rec.mapping.DeviceX(L), p.rec.mapping.DeviceY(-expected * tip)));
  p.s.AutoMagnificationDone = true;
  p.Paint(true, 0, 7.0);
  EXPECT_FALSE(p.s.AutoFactor.has_value());
}

// A span fixed at both ends under q: its ends stay put and its middle sags
// qL^4/(384 EI); the factor follows the sag, so the deformed beam shows (from
// the ends alone it would be 1, the beam lying on its undeformed axis), and
// on a portal its sag keeps the frame on the picture.
TEST(AutomaticFactor, ASaggingBeamBetweenFixedEndsSetsIt) {
  const double q = 5.0;
  FrameBuilder2D f = Span();
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, q, q, 270.0);
  ShapeRun p(f.Build());
  p.s.AutoMagnificationDone = false;
  p.Paint(true, 0, 7.0);
  const double sag = q * L * L * L * L / (384 * EI);
  ASSERT_TRUE(p.s.AutoFactor.has_value());
  EXPECT_EQ(*p.s.AutoFactor, static_cast<double>(RoundHalfEven(0.05 * L / sag)));
  // The middle of the drawn line lies 0.05 L below the axis.
  EXPECT_NEAR(*p.s.AutoFactor * p.s.Line[500][1], -0.05 * L, 1e-4 * L);
}

// ---- Eigenmodes -------------------------------------------------------------------------------

TEST(ModeShape, HermiteCubicAcrossTheBeam) {
  // wI = wJ = 0 and both ends turned by 0.1 on L' = 9: w = 0.1 x - x^2/30 + x^3/405.
  const auto s = ModeShapePoints2D(0, 0, 9, 0, {0, 0, 0.1}, {0, 0, 0.1});
  for (int i = 0; i < 10; ++i) {
    const double x = i;
    EXPECT_NEAR(s[std::size_t(i)][1], 0.1 * x - x * x / 30 + x * x * x / 405, 1e-12) << i;
    EXPECT_NEAR(s[std::size_t(i)][0], 0.0, 1e-15);
  }
  EXPECT_NEAR(s[3][1], 1.0 / 15, 1e-12);
  EXPECT_NEAR(s[6][1], -1.0 / 15, 1e-12);
  // A vertical beam whose end rotations are its chord rotation: a straight line.
  const double wI = 0.2, wJ = -0.4, Lv = 6.0, chord = (wJ - wI) / Lv;
  const auto t = ModeShapePoints2D(0, 0, 0, Lv, {-wI, 0.3, chord}, {-wJ, 0.6, chord});
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(t[std::size_t(i)][0], -(wI + (wJ - wI) * i / 9.0), 1e-12);
    EXPECT_NEAR(t[std::size_t(i)][1], 0.3 + 0.3 * i / 9.0, 1e-12);
  }
  // No length: no division, the end values stand.
  const auto z = ModeShapePoints2D(1, 1, 1, 1, {0.5, 0.25, 3.0}, {0.5, 0.25, 3.0});
  for (const auto& pt : z) EXPECT_TRUE(std::isfinite(pt[0]) && std::isfinite(pt[1]));
}

TEST(ModeShape, NumbersAndMagnificationBase) {
  const EigenTexts2D plain = EigenModeNumbers2D(0.01, false);
  EXPECT_EQ(plain.Period, "  0.628319");
  EXPECT_EQ(plain.Eigenvalue, " 0.010000000");
  EXPECT_EQ(plain.Frequency, " 1.592E+0000");
  const EigenTexts2D sci = EigenModeNumbers2D(0.01, true);
  EXPECT_EQ(sci.Period, " 6.28319E-01");
  EXPECT_EQ(sci.Eigenvalue, " 1.00000E-02");
  EXPECT_EQ(sci.Frequency, " 1.59155E+00");
  const EigenTexts2D none = EigenModeNumbers2D(0.0, false);
  EXPECT_EQ(none.Period, FormatFixed(0.0, 10, 6));
  EXPECT_EQ(none.Frequency, FormatScientific(0.0, 12));
  struct Row {
    bool iso;
    int unit;
    double base;
  };
  for (const Row& r : {Row{true, 1, 1.0}, Row{true, 2, 1000.0}, Row{false, 2, 1.0 / 12}}) {
    Job job;
    job.UnitSystem = {r.iso, static_cast<std::uint8_t>(r.unit)};
    EXPECT_NEAR(1.0 / EigenLengthFactor2D(job), r.base, 1e-12 * r.base) << r.unit;
  }
}

TEST(ModeShape, AnimationSwingsInFortyTwoSteps) {
  std::vector<int> seen;
  AnimationStep2D a;
  for (int k = 0; k < 84; ++k) {
    seen.push_back(a.Step);
    a = NextAnimationStep2D(a);
  }
  std::vector<int> swing = {10, 10};
  for (int v = 9; v >= -10; --v) swing.push_back(v);
  swing.push_back(-10);
  for (int v = -9; v <= 9; ++v) swing.push_back(v);
  ASSERT_EQ(swing.size(), 42u);
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], swing[k % 42]) << k;
}

// A vertical column 10 m high of 10 equal beams fixed at its foot (N, m).
struct ColumnModes {
  static constexpr double H = 10.0, Ec = 2.1e11, Ac = 1e-2, Ic = 8e-5, Rho = 7850.0;
  Job job;
  EigenRun run;
  std::string file = ::testing::TempDir() + "shape_plot_column_modes.out";
  ColumnModes() {
    FrameBuilder2D b = Beam2D(10, H, Ec, Ac, Ic, Rho, std::numbers::pi / 2);
    b.Fix(1);
    job = b.Build();
    job.StaticCalculation = false;
    Solve2D(job, run);
    run.state.EigenModeCount2D = 3;
    WriteEigenfrequencyOutput(job, run.state, run.a, file);
  }
  ~ColumnModes() { std::remove(file.c_str()); }
};

TEST(EigenmodePlot, FirstModeOfAUniformCantilever) {
  ScopedSettings settings;
  ColumnModes c;
  ASSERT_FALSE(c.run.failed);
  testing::RecordedPlot rec(c.job);
  rec.settings.ScientificFormat = false;
  rec.state.EigenModeCount2D = c.run.state.EigenModeCount2D;
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.ModeNumber = 1;
  s.ModeMagnification = 1.0;
  const Results& r = c.run.state.results;
  PlotEigenmode2D(rec.plot, r, s);
  ASSERT_TRUE(s.AnimationReady);
  EXPECT_EQ(*s.MagnificationBase, 1.0);

  // The top of the column moves by its mode value (the largest, 1), the
  // middle by 0.33952 of it: cosh bx - cos bx - s (sinh bx - sin bx).
  const double top = r.ModeShapes[1][11][1];
  EXPECT_NEAR(std::abs(top), 1.0, 1e-9);
  const double b1 = 1.875104 / c.H, sigma = 0.734096;
  const auto phi = [&](double x) {
    return std::cosh(b1 * x) - std::cos(b1 * x) - sigma * (std::sinh(b1 * x) - std::sin(b1 * x));
  };
  EXPECT_NEAR(r.ModeShapes[1][6][1] / top, phi(5.0) / phi(10.0), 1e-3);
  const PlotMapping& m = rec.mapping;
  const auto lines = rec.target.Find([](const PlotRecord& x) {
    return x.kind == PlotRecord::Kind::Line && x.pen.Colour == ColourBlue;
  });
  ASSERT_EQ(lines.size(), 90u);  // 9 segments on each of 10 beams
  EXPECT_EQ(lines.back()->p2, QPoint(m.DeviceX(top), m.DeviceY(c.H)));

  const double f = 1.875104 * 1.875104 / (2 * std::numbers::pi) *
                   std::sqrt(c.Ec * c.Ic / (c.Rho * c.Ac * std::pow(c.H, 4)));
  const auto text = rec.target.Find([](const PlotRecord& x) {
    return x.kind == PlotRecord::Kind::Text && x.text.rfind(Text(2039), 0) == 0;
  });
  ASSERT_EQ(text.size(), 1u);
  const std::string t = text[0]->text.substr(Text(2039).size() + 2);
  EXPECT_NEAR(std::stod(t.substr(0, t.find(" Hz"))), f, 1e-3 * f);  // 4 digits shown
  EXPECT_EQ(rec.target.Texts(Text(2037) + " 1").size(), 1u);
}

TEST(EigenmodePlot, StaleModeNumbersAndMissingShapes) {
  ScopedSettings settings;
  ColumnModes c;
  testing::RecordedPlot rec(c.job);
  rec.state.EigenModeCount2D = 3;
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.ModeNumber = 7;  // a tab of an earlier run
  PlotEigenmode2D(rec.plot, c.run.state.results, s);
  EXPECT_EQ(s.ModeNumber, 1);
  EXPECT_EQ(rec.target.LineCount(ColourBlue), 90u);
  // After a refused run the count is new and the shapes old: frame base only.
  rec.state.EigenModeCount2D = 5;
  rec.target.Clear();
  PlotEigenmode2D(rec.plot, c.run.state.results, s);
  EXPECT_FALSE(s.AnimationReady);
  EXPECT_FALSE(s.MagnificationBase.has_value());
  EXPECT_EQ(rec.target.LineCount(ColourBlue), 0u);
}

TEST(EigenmodePlot, EachAnimationStepLeavesOnlyItsOwnLinesOnTheStaticPicture) {
  ScopedSettings settings;
  ColumnModes c;
  testing::RecordedPlot rec(c.job);
  rec.state.EigenModeCount2D = 3;
  QImage image(800, 600, QImage::Format_ARGB32);
  image.fill(Qt::white);
  ShapePlotState2D s;
  s.ModeMagnification = 1.0;
  const Results& r = c.run.state.results;
  {
    ImagePlotTarget target(image);
    const TargetInUse inUse(rec.canvas, target);
    rec.canvas.ImageMain = &target;
    rec.canvas.BeginPlotCanvas();
    PlotEigenmode2D(rec.plot, r, s);
  }
  const QImage base = image.copy();
  const QRgb olive = qRgb(0x80, 0x80, 0x00);
  std::vector<QImage> steps;
  for (int k = 0; k < 4; ++k) {
    QImage frame = base.copy();
    ImagePlotTarget target(frame);
    const TargetInUse inUse(rec.canvas, target);
    rec.canvas.ImageMain = &target;
    rec.canvas.BeginPlotCanvas();
    AnimateEigenmode2D(rec.plot, r, s);
    target.Finish();
    steps.push_back(frame);
  }
  // Amplitudes 10, 10, 9, 8 tenths: the first two pictures are alike.
  EXPECT_EQ(steps[0], steps[1]);
  EXPECT_NE(steps[1], steps[2]);
  EXPECT_NE(steps[2], steps[3]);
  for (const QImage& frame : steps) {
    int changed = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (frame.pixel(x, y) != base.pixel(x, y)) {
          ++changed;
          EXPECT_EQ(frame.pixel(x, y), olive);
        }
    EXPECT_GT(changed, 50);
  }
  EXPECT_EQ(s.AnimationStep, 7);
  EXPECT_TRUE(s.AnimationDescending);
}

// ---- Influence lines ------------------------------------------------------------------------------

struct InfluencePlotRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  explicit InfluencePlotRun(Job j) : job(std::move(j)) {
    state.LogToProgressWindow = false;
    EXPECT_TRUE(PrepareInfluenceLines(job, state.results, ui));
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    EXPECT_TRUE(SolveCoupledSystem2D(job, state, ui));
  }
};

Job SimpleBeamWithLine(double span, double a, int lines = 1) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(span, 0);
  f.Beam(1, 2);
  f.Pin(1), f.Support(2, Free, 0.0, Free);
  Job job = f.Build();
  job.InfluenceLineCount = lines;
  job.InfluenceLines.resize(std::size_t(lines) + 1);
  for (int k = 1; k <= lines; ++k) {
    job.InfluenceLines.Beams[std::size_t(k)] = 1;
    job.InfluenceLines.Places[std::size_t(k)] = a;
  }
  job.LoadSystemCount = 1;
  job.LoadSystem.assign(2, {0.0, 0.0, 0.0});
  job.LoadSystem[1] = {0.0, 0.0, 1.0};
  return job;
}

TEST(InfluenceLinePlot, SimpleBeamCutAtThirtyFivePercent) {
  const double span = 10.0, a = 3.5;
  InfluencePlotRun run(SimpleBeamWithLine(span, a));
  testing::RecordedPlot rec(run.job);
  rec.settings.ScientificFormat = false;
  rec.state.Display.ShowPlotValues = true;
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.DisplacementFactor = 1.0;
  const auto labels = [&] {
    std::vector<double> v;
    for (const PlotRecord* r : rec.target.Find([](const PlotRecord& x) {
           return x.kind == PlotRecord::Kind::Text && x.font.Colour == ColourMaroon;
         }))
      v.push_back(std::stod(r->text));
    return v;
  };
  const auto paint = [&](int caseIndex) {
    rec.target.Clear();
    s.LoadCaseIndex = caseIndex;
    PlotInfluenceLine2D(rec.plot, run.state.results, s);
  };
  paint(2);  // the moment line: ends 0, a (L - a) / L at the cut
  auto v = labels();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0], 0.0, 1e-4);
  EXPECT_NEAR(v[1], 0.0, 1e-4);
  EXPECT_NEAR(std::abs(v[2]), a * (span - a) / span, 1e-4);
  EXPECT_EQ(rec.target.Texts(Text(1822) + "  1").size(), 1u);
  const PlotMapping& m = rec.mapping;
  const QPoint cut(m.DeviceX(a), m.DeviceY(0.0));
  const auto dots = rec.target.Find([&](const PlotRecord& x) {
    return x.kind == PlotRecord::Kind::Ellipse && x.brush.Colour == ColourRed &&
           std::abs((x.p1 + x.p2).x() / 2 - cut.x()) <= 1 &&
           std::abs((x.p1 + x.p2).y() / 2 - cut.y()) <= 1;
  });
  // The frame base marks the line's place too; the plot's dot comes last.
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(dots.back()->p2.x() - dots.back()->p1.x(), DeviceRound(0.01 * rec.canvas.PlotWidth));

  paint(1);  // the shear line: both sides of the jump at the cut
  v = labels();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(std::abs(v[2] - v[3]), 1.0, 2e-3);
  EXPECT_NEAR(std::min(std::abs(v[2]), std::abs(v[3])), a / span, 2e-3);

  paint(0);  // the normal force line lies on the axis
  for (const PlotRecord* r : rec.target.Find([](const PlotRecord& x) {
         return x.kind == PlotRecord::Kind::Line && x.pen.Colour == ColourBlue;
       }))
    EXPECT_EQ(r->p1.y(), m.DeviceY(0.0));

  paint(40);  // outside the cases: the first
  EXPECT_EQ(s.LoadCaseIndex, 0);
}

TEST(InfluenceLinePlot, SecondNeighbourOfAJointIsDrawnInRed) {
  // Beams 1 (1-2) and 2 (4-2) both end where beam 3 (2-3) starts: a load
  // system of two walking along beam 3 reaches back into either of them.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(8, 0), f.Node(4, -3);
  f.Beam(1, 2), f.Beam(4, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(3, Free, 0.0, Free), f.Pin(4);
  Job job = f.Build();
  job.InfluenceLineCount = 1;
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 3;
  job.InfluenceLines.Places[1] = 2.0;
  job.LoadSystemCount = 2;
  job.LoadSystem = {{0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, -1.5, 1.0}};
  InfluencePlotRun run(job);
  testing::RecordedPlot rec(run.job);
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.LoadCaseIndex = 2;
  PlotInfluenceLine2D(rec.plot, run.state.results, s);
  const std::size_t red = rec.target.LineCount(ColourRed);
  const std::size_t blue = rec.target.LineCount(ColourBlue);
  // A single load: the first variant of every beam only.
  run.job.LoadSystemCount = 1;
  rec.target.Clear();
  PlotInfluenceLine2D(rec.plot, run.state.results, s);
  // Beam 3's second variant: from node I, 1000 segments, to node J.
  EXPECT_EQ(red - rec.target.LineCount(ColourRed), 1002u);
  EXPECT_EQ(blue, rec.target.LineCount(ColourBlue));
}

TEST(InfluenceLinePlot, WalkAgainstTheAxesReachesIntoThePrecedingBeam) {
  // A simple beam of 10 m made of beams 1 (0-4) and 2 (4-10), no support
  // between them; the moment line at 1 m into beam 2 (c = 5 from the left
  // support): M(X) = X (10 - c) / 10 left of c, c (10 - X) / 10 right of it.
  // Two loads of 1, the second 2 m ahead, walk against the local axes: at
  // reference position X the second load stands at X - 2, so at node I of
  // beam 2 it stands 2 m into beam 1.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(10, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(3, Free, 0.0, Free);
  Job job = f.Build();
  job.InfluenceLineCount = 1;
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 2;
  job.InfluenceLines.Places[1] = 1.0;
  job.LoadSystemCount = 2;
  job.LoadSystem = {{0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 2.0, 1.0}};
  job.ReversedWalkingDirection = true;
  InfluencePlotRun run(job);
  testing::RecordedPlot rec(run.job);
  rec.settings.ScientificFormat = false;
  rec.state.Display.ShowPlotValues = true;
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.LoadCaseIndex = 2;
  PlotInfluenceLine2D(rec.plot, run.state.results, s);
  const auto M = [](double X) { return X <= 5.0 ? X * 0.5 : 0.5 * (10.0 - X); };
  std::vector<double> v;
  for (const PlotRecord* r : rec.target.Find([](const PlotRecord& x) {
         return x.kind == PlotRecord::Kind::Text && x.font.Colour == ColourMaroon;
       }))
    v.push_back(std::abs(std::stod(r->text)));
  std::sort(v.begin(), v.end());
  // Beam 1 at 0 and 4; beam 2 at 4 (with the load at 2 on beam 1), at 10
  // (the load at 8) and at the cut (loads at 5 and 3). The two labels at 4
  // are one: the same value at the same place is written once.
  std::vector<double> expected = {M(0), M(4) + M(2), M(10) + M(8), M(5) + M(3)};
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(v.size(), expected.size());
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], expected[k], 1e-2) << k;
}

TEST(InfluenceLinePlot, LineNumberOfTheLastOfTwelve) {
  InfluencePlotRun run(SimpleBeamWithLine(10.0, 5.0, 1));
  Job many = run.job;
  many.InfluenceLineCount = 12;
  many.InfluenceLines.resize(13);
  testing::RecordedPlot rec(many);
  rec.canvas.BeginPlotCanvas();
  ShapePlotState2D s;
  s.LoadCaseIndex = 33;
  PlotInfluenceLine2D(rec.plot, run.state.results, s);
  EXPECT_EQ(rec.target.Texts(Text(1822) + " 12").size(), 1u);
}

}  // namespace
}  // namespace quorv::shape_plots_2d_test
