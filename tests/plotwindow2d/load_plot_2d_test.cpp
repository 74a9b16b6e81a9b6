// The beam-load and nodal-load drawings on a recording canvas: arrow
// lengths against the reference size of the plot, heads, colours, value
// texts, and the self weight against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "model/localized_texts.h"
#include "plot_load_fixtures.h"
#include "plotwindow2d/load_plot_2d.h"

namespace quorv::plot_test::load_plot_2d_test {
namespace {

using testing::RecordedPlot;

// One beam along X from (0, 0) to (10, 0) and a column from (10, 0) to
// (10, 5); base case 1 and 2.
Job Portal() {
  // Beams name their nodes from 1, so the horizontal beam is beam 1 and the column is beam 2, the
  // numbers the load helpers take.
  return LoadedFrame({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, 2);
}

// Draws one job on a recording canvas and compares what was recorded with world coordinates. The
// job is copied, so later changes to the test's own job do not reach the drawing. job_ must stay
// declared before rp: members are built in declaration order, and rp is constructed from job_.
struct Drawn {
  explicit Drawn(const Job& job) : job_(job), rp(job_) {}
  // Kind 1 draws beam loads and kind 2 nodal loads. The case index c counts from 0, while the load
  // helpers number cases from 1: Draw(1, true, 1) shows base case 2. With base false, c picks a
  // combination in the same way.
  void Draw(int kind = 1, bool base = true, int c = 0, const PlotLoadSources& s = FakeSources{}) {
    DrawLoadPlot2D(rp.plot, {kind, base, c, true}, s);
  }
  // The reference size and head of a beam-load plot.
  double S() const {
    // The mapping is read as it stands at the call, so the tests ask for S after Draw. A plot
    // range 25 wide and 15 high gives 1 + 1 = 2 world units, or 4 when a zoom rectangle is active
    // with a ratio of 2.
    const PlotMapping& m = rp.mapping;
    const double q = std::fabs(m.PlotXMax - m.PlotXMin) / 25.0 + std::fabs(m.PlotYMax - m.PlotYMin) / 15.0;
    return q * (rp.windows.LoadResultWindow.ZoomRectActive ? m.SameScaleRatio : 1.0);
  }
  QPoint Dev(double x, double y) const { return {rp.mapping.DeviceX(x), rp.mapping.DeviceY(y)}; }
  // A line of `colour` between the two world points (either way round).
  bool HasLine(TColour colour, double x1, double y1, double x2, double y2) const {
    const QPoint a = Dev(x1, y1), b = Dev(x2, y2);
    // One device unit of play in each direction absorbs the rounding of world points to pixels. A
    // zero-length line is matched too, when both its ends lie near the same point.
    auto near = [](QPoint p, QPoint q) { return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1; };
    for (const PlotRecord& r : rp.target.records)
      if (r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour &&
          ((near(r.p1, a) && near(r.p2, b)) || (near(r.p1, b) && near(r.p2, a))))
        return true;
    return false;
  }
  // A null result means that the text was not drawn, and the tests use it as their check for
  // absence as well as for presence.
  const PlotRecord* TextRecord(const std::string& text) const {
    auto found = rp.target.Texts(text);
    return found.empty() ? nullptr : found.front();
  }
  Job job_;
  RecordedPlot rp;
};

TEST(BeamLoadPlot, ArrowsAreScaledAgainstTheLargestLoad) {
  Job job = Portal();
  AddPoint(job, 1, 1, 2.0, 10.0);
  AddPoint(job, 1, 1, 6.0, 5.0);
  // This load is smaller than the 10 of case 1 and sits at its own place, x = 4, so its arrow
  // cannot be confused with those of case 1.
  AddPoint(job, 2, 1, 4.0, 5.0);
  Drawn d(job);
  d.Draw();
  const double S = d.S();
  EXPECT_TRUE(d.HasLine(ColourTeal, 2.0, 0.0, 2.0, S));
  EXPECT_TRUE(d.HasLine(ColourTeal, 6.0, 0.0, 6.0, S / 2));

  // Case 2 alone: its 5 is the largest; over all cases the 10 of case 1 is.
  Drawn alone(job);
  alone.Draw(1, true, 1);
  EXPECT_TRUE(alone.HasLine(ColourTeal, 4.0, 0.0, 4.0, alone.S()));
  Drawn same(job);
  // With scaling over the cases the 10 of case 1 sets the reference, so the 5 of case 2 is drawn
  // at 5 / 10 of S instead of the full S.
  same.rp.settings.ScaleLoadsOverCases = true;
  same.Draw(1, true, 1);
  EXPECT_TRUE(same.HasLine(ColourTeal, 4.0, 0.0, 4.0, same.S() / 2));
}

// When the largest load is 0 there is nothing to scale against, and the drawing must still come
// through. A zero point load leaves no trace, whereas a zero distributed load keeps its legend and
// its lines, collapsed to length 0.
TEST(BeamLoadPlot, ZeroLoadsDrawNoLengthAndNoValuesAndAZeroPointLoadIsSkipped) {
  Job job = Portal();
  AddPoint(job, 1, 1, 2.0, 0.0);
  AddDistributed(job, 1, 1, 0.0, 0.0);
  Drawn d(job);
  d.Draw();
  EXPECT_EQ(d.TextRecord(Text(2050)), nullptr);  // the point load's legend
  EXPECT_NE(d.TextRecord(Text(2055)), nullptr);  // the distributed load still draws
  EXPECT_TRUE(d.HasLine(ColourBlack, 0.0, 0.0, 0.0, 0.0));
  // Without zooming the values are written four sizes below the plot font, so a search by that
  // size finds value texts whatever they say.
  const int valueFont = d.rp.canvas.PlotFontSize - 4;
  EXPECT_TRUE(d.rp.target.Find([&](const PlotRecord& r) {
                  return r.kind == PlotRecord::Kind::Text && r.font.Size == valueFont;
                }).empty());
}

TEST(BeamLoadPlot, DirectionsAndHeads) {
  Job job = LoadedFrame({{0, 0}, {10, 0}, {0, 5}, {4, 0}, {4, 5}}, {{1, 2}, {1, 3}, {5, 4}}, 1);
  AddPoint(job, 1, 1, 5.0, -5.0);              // global, angle 90: towards -Y
  AddPoint(job, 1, 2, 2.0, 5.0, 0.0, false);   // local on (0,0)-(0,5): +pi/2
  AddPoint(job, 1, 3, 2.0, 5.0, 0.0, false);   // local on (4,5)-(4,0): -pi/2
  Drawn d(job);
  d.Draw();
  const double S = d.S();
  // The reference is the largest magnitude, so -5 has the full length S just like the two loads of
  // +5; the sign only turns the arrow round.
  EXPECT_TRUE(d.HasLine(ColourTeal, 5.0, 0.0, 5.0, -S));
  EXPECT_TRUE(d.HasLine(ColourTeal, 0.0, 2.0, 0.0, 2.0 + S));
  // Places are measured from the beam's first node. This beam runs down from (4, 5), so a distance
  // of 2 lies at y = 3, and a local load with angle 0 follows the beam downwards.
  EXPECT_TRUE(d.HasLine(ColourTeal, 4.0, 3.0, 4.0, 3.0 - S));
  // The head of the negative load points to -Y: its two lines go back up.
  const double h = (S) * 0.6 / 3.0;
  // Each head line is h long and stands at 45 degrees to the shaft, so it moves h / sqrt(2) along
  // both axes. With S = 5, h is 1 and r about 0.71.
  const double r = h / std::sqrt(2.0);
  EXPECT_TRUE(d.HasLine(ColourTeal, 5.0, -S, 5.0 - r, -S + r));
  EXPECT_TRUE(d.HasLine(ColourTeal, 5.0, -S, 5.0 + r, -S + r));
}

TEST(BeamLoadPlot, ValueTextsAndTheMarkOfPlasticMoments) {
  // Value texts show the magnitude without its sign and are padded on the left to eight
  // characters, in scientific as well as in fixed notation.
  EXPECT_EQ(LoadValueText(15.0, true), " 1.50E+1");
  EXPECT_EQ(LoadValueText(-15.0, false), "  15.000");
  Job job = Portal();
  job.PlasticHinges = true;
  AddMoment(job, 1, 1, 5.0, 12.5, true);
  AddMoment(job, 1, 1, 7.0, -3.0);
  Drawn d(job);
  d.rp.settings.ScientificFormat = false;
  d.Draw();
  // The P follows the eight-character value, and the colour changes from blue to red. The job has
  // plastic hinges switched on here, and this moment was added with its flag set.
  const PlotRecord* flagged = d.TextRecord("  12.500P");
  ASSERT_NE(flagged, nullptr);
  EXPECT_EQ(flagged->font.Colour, ColourRed);
  const PlotRecord* plain = d.TextRecord("   3.000");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->font.Colour, ColourBlue);
  // One circle size for every moment: 0.6 S device units in Y.
  const int D = DeviceRound(0.6 * d.S() * d.rp.mapping.PlotScaleY);
  // 12.5 and -3.0 must both be found with width D: beam moments are not scaled by size, unlike the
  // nodal moments further down, whose circles shrink with the value.
  EXPECT_EQ(d.rp.target.Find([&](const PlotRecord& r) {
              return r.kind == PlotRecord::Kind::Ellipse && r.p2.x() - r.p1.x() == D;
            }).size(), 2u);
}

TEST(BeamLoadPlot, TitleAndDescriptionOfTheCase) {
  Job job = Portal();
  // The case texts are indexed by case number from 1, so two cases take three entries and entry 0
  // stays unused.
  job.BaseCaseTexts.assign(3, "");
  job.BaseCaseTexts[2] = "  Wind  ";
  Drawn first(job);
  first.Draw();
  EXPECT_NE(first.TextRecord(Text(2024) + "1"), nullptr);
  // Case 1 gets this fixed description although its own text is empty; case 2 shows its own text
  // without the surrounding blanks.
  EXPECT_NE(first.TextRecord("Self weight load"), nullptr);
  Drawn second(job);
  second.Draw(1, true, 1);
  EXPECT_NE(second.TextRecord("Wind"), nullptr);
  EXPECT_EQ(second.TextRecord("Self weight load"), nullptr);
}

TEST(BeamLoadPlot, ZoomingEnlargesTheFiguresAndTheValueFontButNotTheHeads) {
  Job job = Portal();
  AddPoint(job, 1, 1, 5.0, 10.0);
  Drawn d(job);
  d.rp.windows.LoadResultWindow.ZoomRectActive = true;
  d.rp.windows.LoadResultWindow.ZoomRectangle = {100, 100, 600, 400};
  d.rp.mapping.SameScaleRatio = 2.0;
  d.Draw();
  const PlotMapping& m = d.rp.mapping;
  const double unzoomed = std::fabs(m.PlotXMax - m.PlotXMin) / 25.0 + std::fabs(m.PlotYMax - m.PlotYMin) / 15.0;
  // With a ratio of 1 the zoomed and unzoomed sizes would be equal, and the checks below could not
  // tell which of them the arrow and its head use.
  ASSERT_NE(m.SameScaleRatio, 1.0);
  EXPECT_TRUE(d.HasLine(ColourTeal, 5.0, 0.0, 5.0, unzoomed * m.SameScaleRatio));
  // The head keeps the unzoomed size: 0.2 is the same 0.6 / 3 as in the test of the heads, but
  // without the ratio. It is still attached to the tip t of the enlarged arrow.
  const double r = unzoomed * 0.2 / std::sqrt(2.0);
  const double t = unzoomed * m.SameScaleRatio;
  EXPECT_TRUE(d.HasLine(ColourTeal, 5.0, t, 5.0 - r, t - r));
  auto found = d.rp.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourTeal && r.text.find("E+") != std::string::npos;
  });
  ASSERT_FALSE(found.empty());
  // One size larger than the PlotFontSize - 4 used when no zoom rectangle is active.
  EXPECT_EQ(found.front()->font.Size, d.rp.canvas.PlotFontSize - 3);
}

TEST(BeamLoadPlot, GradientColoursFollowTheNodeNumbersOfTheBeam) {
  // The + side lies at the beam's left (its angle + 90 degrees).
  for (const auto& [i, j, plus] : {std::tuple{NodeNumber{3}, NodeNumber{5}, ColourBlue},
                                    std::tuple{NodeNumber{5}, NodeNumber{3}, ColourRed}}) {
    Job job = LoadedFrame({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{i, j}}, 1);
    AddTemperature(job, 1, 1, 0.0, 10.0);
    Drawn d(job);
    d.Draw();
    const double dist = 0.1 * d.S();
    // Node 3 lies at x = 2 and node 5 at x = 4. The beam from 3 to 5 runs right and has its left
    // side above; from 5 to 3 it runs left and has its left side below, hence the negative offset.
    const double xi = i == 3 ? 2.0 : 4.0, xj = 6.0 - xi, side = i == 3 ? dist : -dist;
    // Reversing the beam swaps both the side and its colour, so the picture stays the same: blue
    // above and red below, whichever way the nodes are listed.
    const TColour minus = plus == ColourBlue ? ColourRed : ColourBlue;
    EXPECT_TRUE(d.HasLine(plus, xi, side, xj, side)) << i;
    EXPECT_TRUE(d.HasLine(minus, xi, -side, xj, -side)) << i;
  }
}

TEST(BeamLoadPlot, ALoadOnABeamThatDoesNotExistIsNotDrawn) {
  Job job = Portal();
  AddPoint(job, 1, 9, 1.0, 4.0);
  AddDistributed(job, 1, 0, 2.0, 2.0);  // beam 0 is drawn on beam 1
  Drawn d(job);
  d.Draw();
  // Teal is the colour of the point loads, and the one point load here names beam 9 of a job with
  // two beams.
  EXPECT_EQ(d.rp.target.LineCount(ColourTeal), 0u);
  EXPECT_TRUE(d.HasLine(ColourBlack, 0.0, 0.0, 0.0, d.S()));
}

// ---- Self weight ----

struct SelfWeightCase {
  bool iso;
  int unitNo;
  double g, density, area, expected;
};

TEST(SelfWeight, PrismaticBeamsInEveryUnitSystem) {
  const SelfWeightCase cases[] = {
      {true, 1, 9.80665, 7850.0, 0.01, 9.80665 * 7850 * 0.01 * 0.001},  // 0.76982 kN/m
      {true, 2, 9.80665, 7850.0, 10000.0, 7.698220e-4},                 // kN/mm
      {false, 1, 1.0, 0.283599, 10.0, 2.83599},                         // lb/in
      {false, 2, 1.0, 0.283599, 10.0 / 144.0, 34.03188},                // lb/ft
  };
  // Row two is row one in other units: 0.01 m2 is 10000 mm2, and 0.76982 kN/m is 7.6982e-4 kN/mm.
  // In row four the density stays per cubic inch while the area is in square feet: 0.283599 * 1728
  // * 10 / 144 = 34.03188.
  for (const SelfWeightCase& c : cases) {
    Job job = Portal();
    job.UnitSystem = {c.iso, static_cast<std::uint8_t>(c.unitNo)};
    job.GravityAccel = c.g;
    job.BeamProps.Prismatic.assign(job.BeamProps.Prismatic.size(), true);
    job.BeamProps.PropertyRows[0][PropDensity] = c.density;
    // For a prismatic beam this property is the area itself; for a tapered one it is multiplied by
    // PropWidth, as the next test shows.
    job.BeamProps.PropertyRows[0][PropVi] = c.area;
    double wI = 0, wJ = 0;
    SelfWeightForPlot(job, 1, {1, true, 0, true}, wI, wJ);
    // The tolerance is relative because the expected weights run from below 0.001 to 34.
    EXPECT_NEAR(wI, c.expected, 1e-5 * c.expected) << c.unitNo;
    EXPECT_EQ(wI, wJ);
  }
}

TEST(SelfWeight, TaperedBeamsAndCombinations) {
  Job job = LoadedFrame({{0, 0}, {10, 0}}, {{1, 2}}, 3);
  job.UnitSystem = {false, 1};
  job.GravityAccel = 1.0;
  job.NonLinearFactor = 2.0;  // not part of a weight
  auto& row = job.BeamProps.PropertyRows[0];
  row[PropDensity] = 0.3;
  row[PropVi] = 10.0;
  row[PropVj] = 20.0;
  row[PropWidth] = 4.0;
  double wI = 0, wJ = 0;
  SelfWeightForPlot(job, 1, {1, true, 0, true}, wI, wJ);
  EXPECT_NEAR(wI, 0.3 * 10 * 4, 1e-12);
  EXPECT_NEAR(wJ, 0.3 * 20 * 4, 1e-12);

  Combination(job, 1, {1, 2}, {1.35, 1.5});
  Combination(job, 2, {2, 1}, {1.5, 1.35});  // stored in another order
  Combination(job, 3, {2, 3}, {1.0, 1.0});
  // Both combinations must give 1.35 * 12 = 16.2. The factor has to be looked up by case number,
  // since the second one stores the 1.5 of case 2 first.
  for (int c = 0; c < 2; ++c) {
    SelfWeightForPlot(job, 1, {1, false, c, true}, wI, wJ);
    EXPECT_NEAR(wI, 1.35 * 12.0, 1e-12) << c;
  }
  // Combination 3 lacks case 1, which carries the self weight. wI still holds 16.2 from the loop,
  // so the call has to write the zero itself.
  SelfWeightForPlot(job, 1, {1, false, 2, true}, wI, wJ);
  EXPECT_EQ(wI, 0.0);
}

TEST(SelfWeight, DrawnForCaseOneAndCombinationsHoldingIt) {
  Job job = Portal();
  job.SelfWeight = true;
  job.BeamProps.Prismatic.assign(job.BeamProps.Prismatic.size(), true);
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropDensity] = 7850.0;
    row[PropVi] = 0.01;
  }
  // Combination 1 holds case 2 alone and combination 2 lists case 1 second, so the self weight
  // must be found at any position in the list.
  Combination(job, 1, {2}, {1.0});
  Combination(job, 2, {2, 1}, {1.0, 1.35});
  auto arrows = [&](bool base, int c) {
    Drawn d(job);
    d.Draw(1, base, c);
    // Every beam end gets an arrow along gravity, the largest load of length S.
    return d.HasLine(ColourRed, 0.0, 0.0, 0.0, d.S());
  };
  EXPECT_TRUE(arrows(true, 0));
  EXPECT_FALSE(arrows(true, 1));
  EXPECT_FALSE(arrows(false, 0));
  EXPECT_TRUE(arrows(false, 1));
}

// ---- Nodal loads ----

struct NodalDrawn : Drawn {
  using Drawn::Drawn;
  // Nodal arrows have a separate full length for each axis, width / 15 and height / 10, instead of
  // the single S of the beam loads.
  double QX() const { return std::fabs(rp.mapping.PlotXMax - rp.mapping.PlotXMin) / 15.0 * Zoom(); }
  double QY() const { return std::fabs(rp.mapping.PlotYMax - rp.mapping.PlotYMin) / 10.0 * Zoom(); }
  double Zoom() const {
    return rp.windows.LoadResultWindow.ZoomRectActive ? rp.mapping.SameScaleRatio : 1.0;
  }
};

TEST(NodalLoadPlot, ForcesAreScaledPerComponent) {
  Job job = Portal();
  // A row holds three values per node, F-X, F-Y and the moment, so node n starts at index 3 * (n -
  // 1). Index 7 is thus the F-Y of node 3.
  job.NodalLoads[0][0] = 10.0;   // F-X node 1
  job.NodalLoads[0][3] = -5.0;   // F-X node 2
  job.NodalLoads[0][7] = 0.1;    // F-Y node 3: the only F-Y, full length
  NodalDrawn d(job);
  d.Draw(2);
  const double QX = d.QX(), QY = d.QY();
  EXPECT_TRUE(d.HasLine(ColourNavy, 0.0, 0.0, QX, 0.0));
  EXPECT_TRUE(d.HasLine(ColourNavy, 10.0, 0.0, 10.0 - QX / 2, 0.0));
  // F-Y is scaled against the largest F-Y only. Measured against the 10 of F-X, this 0.1 would be
  // a hundredth of the full length.
  EXPECT_TRUE(d.HasLine(ColourRed, 10.0, 5.0, 10.0, 5.0 + QY));
  auto left = d.rp.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourNavy &&
           r.text == LoadValueText(5.0, true);
  });
  ASSERT_EQ(left.size(), 1u);
  // The text of an arrow to the left begins 0.75 QX beyond its tip, which lies at 10 - QX / 2; one
  // pixel of rounding is allowed.
  EXPECT_NEAR(left[0]->p1.x(), d.Dev(10.0 - QX / 2 - 0.75 * QX, 0.0).x(), 1);
}

TEST(NodalLoadPlot, MomentCirclesAndEmptyNodes) {
  Job job = Portal();
  job.NodalLoads[0][2] = 4.0;
  job.NodalLoads[0][5] = -2.0;
  NodalDrawn d(job);
  d.Draw(2);
  const PlotMapping& m = d.rp.mapping;
  // This is the mean of QX and QY times the mean of the two scales, which keeps the circle round
  // when the axes are scaled differently.
  const double k = 0.25 * (d.QX() + d.QY()) * (m.PlotScaleX + m.PlotScaleY);
  auto circles = d.rp.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Ellipse && r.pen.Colour == ColourGreen;
  });
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->p2.x() - circles[0]->p1.x(), static_cast<int>(std::trunc(k)));
  // -2 is half of the largest moment by magnitude, so its circle is half as wide. Widths are cut
  // off to whole pixels, not rounded.
  EXPECT_EQ(circles[1]->p2.x() - circles[1]->p1.x(), static_cast<int>(std::trunc(k / 2)));
  EXPECT_EQ(d.TextRecord(Text(2056)), nullptr);  // no forces, no force legends

  Job none = Portal();
  NodalDrawn e(none);
  e.Draw(2);
  EXPECT_EQ(e.TextRecord(Text(2058)), nullptr);
  EXPECT_EQ(e.rp.target.LineCount(ColourNavy), 0u);
}

TEST(NodalLoadPlot, ZoomingMultipliesTheArrows) {
  Job job = Portal();
  job.NodalLoads[0][0] = 10.0;
  NodalDrawn d(job);
  d.rp.windows.LoadResultWindow.ZoomRectActive = true;
  d.rp.windows.LoadResultWindow.ZoomRectangle = {100, 100, 600, 400};
  d.Draw(2);
  // No ratio is set in this test, and with a ratio of 1 the next check would pass without any
  // zooming.
  ASSERT_NE(d.Zoom(), 1.0);
  EXPECT_TRUE(d.HasLine(ColourNavy, 0.0, 0.0, d.QX(), 0.0));
}

TEST(LoadPlot, AJobWithoutNodesDrawsNoLoads) {
  Job job;
  job.BaseCaseCount = 1;
  SetCaseArrayLengths(job);
  // Without nodes there is no extent to derive a scale from, so both kinds have to finish without
  // drawing a load.
  for (int kind : {1, 2}) {
    Drawn d(job);
    d.Draw(kind);
    EXPECT_EQ(d.rp.target.LineCount(ColourTeal) + d.rp.target.LineCount(ColourNavy), 0u);
  }
}

}  // namespace
}  // namespace quorv::plot_test::load_plot_2d_test
