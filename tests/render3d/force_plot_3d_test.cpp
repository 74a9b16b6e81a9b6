// The force plot of the 3D window with values given by the tests: the
// tables, one diagram along a beam, envelopes and support reactions.
#include "render3d/force_plot_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "model/localized_texts.h"
#include "render3d/view_state_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::force_plot_3d_test {
namespace {

// The rows stand on both sides of every limit, so a comparison shifted by one shows: 50 beams give
// 200, 51 give 100. Above 500 beams the count stays at 10. It counts intervals; a line of results
// holds one value more.
TEST(ForcePlot3D, StationCountByBeamCount) {
  const std::pair<std::int32_t, std::int32_t> rows[] = {
      {1, 200}, {50, 200}, {51, 100}, {100, 100}, {101, 50}, {150, 50}, {151, 25},
      {250, 25}, {251, 15}, {350, 15}, {351, 12}, {500, 12}, {501, 10}, {80000, 10}};
  for (const auto& [beams, stations] : rows) EXPECT_EQ(StationCount3D(beams), stations) << beams;
}

// Reinforcement data inserts its Y part at 5 and its Z part at 7, which pushes bending Z to 6 and
// the reactions to 8 and leaves no place for the unity check. Indexes outside the layout, -1
// included, give ComponentNone3D and not a neighbour's component.
TEST(ForcePlot3D, ComponentOfTheItemInBothLayouts) {
  const struct {
    std::int32_t item;
    ForceComponent3D plain, reinforced;
  } rows[] = {{0, ComponentN3D, ComponentN3D},
              {1, ComponentVy3D, ComponentVy3D},
              {2, ComponentVz3D, ComponentVz3D},
              {3, ComponentMx3D, ComponentMx3D},
              {4, ComponentMy3D, ComponentMy3D},
              {5, ComponentMz3D, ComponentReinforcementY3D},
              {6, ComponentReactions3D, ComponentMz3D},
              {7, ComponentUnity3D, ComponentReinforcementZ3D},
              {8, ComponentNone3D, ComponentReactions3D},
              {9, ComponentNone3D, ComponentNone3D},
              {-1, ComponentNone3D, ComponentNone3D}};
  for (const auto& r : rows) {
    EXPECT_EQ(ForceComponentOfItem3D(r.item, false), r.plain) << r.item;
    EXPECT_EQ(ForceComponentOfItem3D(r.item, true), r.reinforced) << r.item;
  }
  const struct {
    ForceComponent3D c;
    int heading, legend, note;
    std::string kindM;
    std::int32_t direction;
    int mode;
  } table[] = {{ComponentN3D, 1875, 1875, 0, "NXM", 2, 0},
               {ComponentVy3D, 3365, 3514, 4897, "DYM", 1, 0},
               {ComponentVz3D, 3366, 3518, 4897, "DZM", 2, 0},
               {ComponentMx3D, 3367, 4460, 0, "MXM", 2, 0},
               {ComponentMy3D, 3368, 4461, 4898, "MYM", 2, 0},
               {ComponentMz3D, 3369, 4462, 4898, "MZM", 1, 0},
               {ComponentReinforcementY3D, 4879, 4881, 4843, "wBM", 2, 0},
               {ComponentReinforcementZ3D, 4880, 4882, 4843, "wLM", 1, 0},
               {ComponentUnity3D, 3370, 3370, 0, "NXM", 1, 1}};
  for (const auto& t : table) {
    // Kinds holds the I, M and J kinds in that order, so index 1 is the kind of the stretches
    // between stations.
    const TForceComponentRow3D& row = ForceComponentRow3D(t.c);
    EXPECT_EQ(row.Heading, t.heading);
    EXPECT_EQ(row.LegendTitle, t.legend);
    EXPECT_EQ(row.Note, t.note);
    EXPECT_EQ(row.Kinds[1], t.kindM);
    EXPECT_EQ(row.Direction, t.direction);
    EXPECT_EQ(row.Mode, t.mode);
    EXPECT_FALSE(Text(row.Heading).empty()) << row.Heading;
  }
  // The reinforcement rows carry a second set of kinds for the other side of the beam;
  // DrawDiagram3D recognises these and draws them on the opposite side of the axis.
  EXPECT_STREQ(ForceComponentRow3D(ComponentReinforcementY3D).Kinds2[1], "wOM");
  EXPECT_STREQ(ForceComponentRow3D(ComponentReinforcementZ3D).Kinds2[1], "wRM");
  // 0.046875 is 0.075 x 5 / 8, and doubling the third argument doubles the result. A first
  // argument of 0 gives scale 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(DiagramScale3D(8, 5, 1), 0.046875);
  EXPECT_DOUBLE_EQ(DiagramScale3D(8, 5, 2), 0.09375);
  EXPECT_EQ(DiagramScale3D(0, 5, 1), 0.0);
}

// A beam of length 4 along X; diagrams along +Y at scale 1.
struct DiagramScene : SymbolScene3D {
  DiagramScene() {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Beam(1, 2);
    job = f.Build();
    Start();
    // DrawDiagram3D writes each beam's end values here by beam index, so the arrays need their
    // size before the first drawing.
    view.BeamEndValuesI3D.assign(2, 0.0);
    view.BeamEndValuesJ3D.assign(2, 0.0);
  }
  // Derives the end kinds from the middle one by its last letter: "DYM" gives "DYI" and "DYJ".
  // They are kept in members so that the pointers handed on stay valid after the call, until the
  // next Draw(). The 0 passed on is the beam index, counted from zero.
  void Draw(const std::vector<double>& v, const char* m = "DYM", int mode = 0, bool values = true) {
    log.clear();
    std::string i = m, j = m;
    i.back() = 'I';
    j.back() = 'J';
    kindI = i;
    kindJ = j;
    DrawDiagram3D(*ctx, v, 0, kindI.c_str(), m, kindJ.c_str(), {0, 1, 0}, mode, values, scale);
  }
  // A stretch without a label is logged with value 0, so the nonzero values are the labels, in
  // drawing order. A label of exactly 0 could not be told apart and would be missed.
  std::vector<double> Labels(const char* kind = "DYM") const {
    std::vector<double> labels;
    for (const TSegmentCall3D& s : Of(kind))
      if (s.Value != 0.0) labels.push_back(s.Value);
    return labels;
  }
  // With scale 1 a value of 3 is drawn 3 long, which lets the tests read values straight from
  // coordinates. The other two numbers bound the range of the rainbow colours.
  TDiagramScale3D scale{1.0, 0.0, 4.0};
  std::string kindI, kindJ;
};

TEST(DrawDiagram3D, ValueLabelsAndTheClosingLines) {
  DiagramScene s;
  s.Draw({0, 3, 4, 3, 0});
  EXPECT_EQ(s.Labels(), (std::vector<double>{3, 3})) << "the first value and the last before zero";
  const auto m = s.Of("DYM");
  // Five values make four stretches. The first ends at station 1 and the third at station 3, the
  // places of the two labels; the peak of 4 gets none. The second ends at station 2 of 4, x = 2 on
  // a beam of length 4, at height 4.
  ASSERT_EQ(m.size(), 4u);
  EXPECT_DOUBLE_EQ(m[0].Value, 3.0);
  EXPECT_DOUBLE_EQ(m[2].Value, 3.0);
  EXPECT_TRUE(Near(m[1].B, {2, 4, 0})) << Str(m[1].B);
  EXPECT_EQ(s.Of("DYI").size(), 1u);
  EXPECT_TRUE(s.Of("DYJ").empty());

  s.Draw({2, 1, 0, 0, 0});
  ASSERT_EQ(s.Of("DYI").size(), 1u);
  EXPECT_DOUBLE_EQ(s.Of("DYI")[0].Value, 2.0);
  EXPECT_TRUE(s.Of("DYI")[0].Arrow);
  EXPECT_TRUE(Near(s.Of("DYI")[0].B, {0, 2, 0}));
  EXPECT_EQ(s.Labels(), (std::vector<double>{1}));
  EXPECT_TRUE(s.Of("DYJ").empty());

  s.Draw({1, 1, 1, 1, 2});
  ASSERT_EQ(s.Of("DYJ").size(), 1u);
  EXPECT_EQ(s.Of("DYJ")[0].Code, 1) << "BeamCount + beam";
  EXPECT_DOUBLE_EQ(s.Of("DYJ")[0].Value, 2.0);
  EXPECT_TRUE(Near(s.Of("DYJ")[0].A, {4, 0, 0}));
  EXPECT_EQ(s.view.BeamEndValuesI3D[0], 1.0);
  EXPECT_EQ(s.view.BeamEndValuesJ3D[0], 2.0);

  s.Draw({1, 1, 1, 1, 2}, "DYM", 0, false);
  EXPECT_TRUE(s.Of("DYJ").empty()) << "no J line without values";
  EXPECT_TRUE(s.Labels().empty());
}

TEST(DrawDiagram3D, ZeroUpToTheLastStationDrawsNothing) {
  DiagramScene s;
  // The check for an empty diagram stops before the last station, so a value there alone does not
  // cause a drawing.
  s.Draw({0, 0, 0, 0, 5});
  EXPECT_TRUE(s.log.empty());
  // A marker value: it survives only if the diagram is given up before the end values are written.
  // The values of 1e-11 in the next drawing count as zero.
  s.view.BeamEndValuesJ3D[0] = 7;
  s.Draw({1e-11, -1e-11, 0, 0, 0});
  EXPECT_TRUE(s.log.empty());
  EXPECT_EQ(s.view.BeamEndValuesJ3D[0], 7) << "an undrawn diagram leaves the readout";
  s.scale.Scale = 0.0;
  s.Draw({1, 2, 3});
  EXPECT_TRUE(AllFinite(s.log));
}

TEST(DrawDiagram3D, LowerAndRightReinforcementOnTheOppositeSide) {
  DiagramScene s;
  s.Draw({1, 2, 2, 2, 1}, "wBM");
  const double upper = s.Of("wBM")[1].B[1];
  s.Draw({1, 2, 2, 2, 1}, "wOM");
  const double lower = s.Of("wOM")[1].B[1];
  EXPECT_DOUBLE_EQ(upper, 2.0);
  EXPECT_DOUBLE_EQ(lower, -2.0);
  EXPECT_EQ(s.view.BeamEndValuesI3D[0], -1.0);
  ASSERT_EQ(s.Of("wOI").size(), 1u);
  EXPECT_EQ(s.Of("wOI")[0].Value, 1.0) << "labels keep the positive value";
  s.Draw({1, 2, 2, 2, 1}, "wRM");
  EXPECT_DOUBLE_EQ(s.Of("wRM")[1].B[1], -2.0);
}

TEST(DrawDiagram3D, UnityColoursAtExactlyOne) {
  DiagramScene s;
  s.Draw({1.0, 1.0, 0.5}, "NXM", 1);
  ASSERT_EQ(s.Of("NXI").size(), 1u);
  ASSERT_EQ(s.Of("NXM").size(), 2u);
  ASSERT_EQ(s.Of("NXJ").size(), 1u);
  EXPECT_EQ(s.Of("NXI")[0].Colour, ColourGreen);
  EXPECT_EQ(s.Of("NXM")[0].Colour, ColourRed);
  EXPECT_EQ(s.Of("NXM")[1].Colour, ColourGreen);
  EXPECT_EQ(s.Of("NXJ")[0].Colour, ColourGreen);
  // In mode 0 the sign decides, and for a stretch it is the sign of the mean: 1.5 and -1 average
  // 0.25, so the first stretch is red although it ends below the axis.
  s.Draw({1.5, -1, -1}, "DYM", 0);
  EXPECT_EQ(s.Of("DYI")[0].Colour, ColourRed);
  EXPECT_EQ(s.Of("DYM")[0].Colour, ColourRed) << "mean 0.25";
  EXPECT_EQ(s.Of("DYM")[1].Colour, ColourBlue);
  s.Draw({0.5, 0.5, 0.5}, "wBM", 2);
  EXPECT_EQ(s.Of("wBM")[0].Colour, ColourRed);
  // Mode 3 is blue for a positive value, which mode 0 would draw red, so the two sides of the
  // reinforcement can be told apart.
  s.Draw({5, 5, 5}, "wOM", 3);
  EXPECT_EQ(s.Of("wOM")[0].Colour, ColourBlue);
}

TEST(DrawDiagram3D, HatchingEveryTenthStationOrEveryStationWithRainbowColours) {
  // 21 values make 20 intervals, hence 2 hatch lines at every tenth station and 20 at every
  // station. The constant 1 keeps the diagram's own stretches at y = 1, so a segment that starts
  // at y = 0 is a hatch line.
  const std::vector<double> v(21, 1.0);
  const auto hatches = [](const SymbolScene3D& s) {
    int n = 0;
    for (const TSegmentCall3D& seg : s.Of("DYM"))
      if (seg.A[1] == 0.0) ++n;  // from the axis to the tip
    return n;
  };
  DiagramScene s;
  s.ctx->HatchingOn = true;
  s.Draw(v);
  EXPECT_EQ(hatches(s), 2);
  s.ctx->RainbowColoursOn = true;
  s.Draw(v);
  EXPECT_EQ(hatches(s), 20);
  // Rainbow colours only make the hatching denser; they do not switch it on.
  s.ctx->HatchingOn = false;
  s.Draw(v);
  EXPECT_EQ(hatches(s), 0);
  // Max = Min keeps the previous colour: nothing non-finite reaches the canvas.
  s.scale = {1.0, 1.0, 1.0};
  s.Draw(v);
  EXPECT_TRUE(AllFinite(s.log));
}

// ---- The whole plot with given lines ------------------------------------------------

struct ForceScene : SymbolScene3D {
  // Two beams of 3 and 4 at a right angle, so the model's diagonal is 5, the length the reaction
  // arrows are scaled by. The force type window has to count as open, or DrawForcePlot3D draws
  // nothing.
  explicit ForceScene(std::int32_t baseCases = 1) {
    FrameBuilder3D f(baseCases);
    f.Node(0, 0, 0);
    f.Node(3, 0, 0);
    f.Node(3, 4, 0);
    f.Beam(1, 2);
    f.Beam(2, 3);
    job = f.Build();
    state.PlotKind = PlotBeamForces;
    view.ForceTypeWindowOpen = true;
  }
  // The result source is put into the context after Start() and before drawing. A scene that
  // leaves lines empty is drawn with every value 0.
  void Plot(std::int32_t item) {
    view.ForceTypeItem = item;
    Start();
    ctx->BeamResultLines = lines;
    DrawForcePlot3D(*ctx);
  }
  std::function<void(Render3DContext&, bool, TBeamResults3D&)> lines;
};

// Envelope lines of Mz: minimum -1, maximum +2 at every station.
void MzEnvelope(Render3DContext& ctx, bool, TBeamResults3D& r) {
  // Sized from the context on each call, because the number of intervals can differ between calls:
  // 200 intervals need 201 values.
  const auto n = static_cast<std::size_t>(ctx.DivisionCount) + 1;
  r.EnvelopeMin[ComponentMz3D].assign(n, -1.0);
  r.EnvelopeMax[ComponentMz3D].assign(n, 2.0);
}

TEST(DrawForcePlot3D, EnvelopeBandAndMaximumOnlyWithSeveralCases) {
  for (const std::int32_t cases : {1, 2}) {
    SCOPED_TRACE(cases);
    ForceScene s(cases);
    s.state.Display.EnvelopesChosen = true;
    s.canvas.HatchingOn = true;
    s.canvas.RainbowColoursOn = true;
    s.lines = MzEnvelope;
    s.Plot(5);
    const std::size_t n = 200;
    // The band takes one segment per interval on each of the two beams, 2 x 200 = 400; with a
    // single case minimum and maximum have no band between them.
    EXPECT_EQ(s.Of("a").size(), cases > 1 ? 2 * n : 0u);
    // Each line drawn has its closing line at node I, with its value.
    std::size_t tipsUp = 0, tipsDown = 0;
    // The sign tells the two lines apart, since the minimum is -1 and the maximum +2 everywhere.
    for (const TSegmentCall3D& seg : s.Of("MZI")) (seg.Value > 0 ? tipsUp : tipsDown) += 1;
    EXPECT_EQ(tipsDown, 2u) << "the minimum line on both beams";
    EXPECT_EQ(tipsUp, cases > 1 ? 2u : 0u) << "the maximum line only with several cases";
    EXPECT_TRUE(s.canvas.HatchingOn) << "hatching given back";
    EXPECT_TRUE(s.canvas.RainbowColoursOn) << "rainbow colours given back";
    EXPECT_TRUE(s.ctx->RainbowColoursOn);
    EXPECT_EQ(s.canvas.RainbowWavelengthMin, 400);
  }
}

TEST(DrawForcePlot3D, ColouringFlagsComeBackAfterAnError) {
  ForceScene s;
  // The three settings are on, off and 700, so a restore that merely switched everything on or off
  // would be noticed.
  s.canvas.HatchingOn = true;
  s.canvas.RainbowColoursOn = false;
  s.canvas.RainbowWavelengthMax = 700;
  int calls = 0;
  s.lines = [&calls](Render3DContext& ctx, bool, TBeamResults3D& r) {
    const auto n = static_cast<std::size_t>(ctx.DivisionCount) + 1;
    r.EnvelopeMin[ComponentN3D].assign(n, -3.0);
    r.EnvelopeMax[ComponentN3D].assign(n, 3.0);
    // Each pass asks once per beam, so calls 1 and 2 belong to the first pass and the third call
    // is beam 1 in the second. The error thus strikes in the middle of the plot.
    if (++calls == 3) throw std::runtime_error("second pass");
  };
  s.view.ForceTypeItem = 0;
  s.Start();
  s.ctx->BeamResultLines = s.lines;
  s.state.Display.EnvelopesChosen = true;
  EXPECT_THROW(DrawForcePlot3D(*s.ctx), std::runtime_error);
  EXPECT_TRUE(s.canvas.HatchingOn);
  EXPECT_FALSE(s.canvas.RainbowColoursOn);
  EXPECT_EQ(s.canvas.RainbowWavelengthMax, 700);
  EXPECT_TRUE(s.ctx->HatchingOn);
}

// The earthquake's unity check takes 5 stations for its extremes and 10 for
// its drawing, decided by the case on the tab and not by a case index the
// job kept from elsewhere.
TEST(DrawForcePlot3D, EarthquakeUnityStationsFollowTheShownCase) {
  // Two beams and two passes give four calls: first the extremes of both beams, then their
  // drawing. Case number 2 sits on tab 1, so only the first row shows the earthquake.
  const struct {
    std::int32_t tab, kept;
    std::vector<std::int32_t> divisions;
  } cases[] = {{1, 0, {5, 5, 10, 10}}, {0, 1, {200, 200, 200, 200}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    ForceScene s(2);
    s.job.Earthquake.SwitchedOn = true;
    s.job.Earthquake.EarthquakeCaseNo = 2;
    // The kept index always names the case that is not on the tab; a plot that followed it would
    // swap the two rows' results.
    s.job.LoadCaseIndex = c.kept;
    std::vector<std::int32_t> divisions;
    s.view.ForceTypeItem = 7;
    s.Start();
    s.ctx->TabIndex3D = c.tab;
    s.ctx->View->ShownCase3D = c.tab;
    s.ctx->BeamResultLines = [&divisions](Render3DContext& ctx, bool unity, TBeamResults3D& r) {
      EXPECT_TRUE(unity);
      divisions.push_back(ctx.DivisionCount);
      // The line must have the length asked for in this call, 6 values in the pass for the
      // extremes and 11 in the drawing.
      r.Unity.assign(static_cast<std::size_t>(ctx.DivisionCount) + 1, 0.5);
    };
    DrawForcePlot3D(*s.ctx);
    EXPECT_EQ(divisions, c.divisions);
  }
}

// A beam whose check could not judge a place carries the no-value marker
// (1.1e28): it is drawn grey as not checked, never with the marker as a
// value or in the scale, and the band says why.
TEST(DrawForcePlot3D, UnityOfABeamNotCheckedIsGreyWithItsReason) {
  ForceScene s;
  s.canvas.RainbowColoursOn = true;
  s.lines = [](Render3DContext& ctx, bool, TBeamResults3D& r) {
    const auto n = static_cast<std::size_t>(ctx.DivisionCount) + 1;
    // CurBeam counts from 1, while the Code of a logged segment counts from 0, so beam 2 appears
    // below with Code 1.
    r.Unity.assign(n, ctx.CurBeam == 1 ? 0.5 : 1.1e28);
  };
  s.Plot(7);
  // The limit lies just below the marker 1.1e28 and far above the 0.5 of the checked beam, so any
  // segment that carries the marker fails here.
  for (const TSegmentCall3D& seg : s.log) EXPECT_LT(std::fabs(seg.Value), 1e27) << seg.Kind;
  const auto grey = s.Of("a");
  ASSERT_EQ(grey.size(), 1u);
  EXPECT_EQ(grey[0].Colour, ColourGray);
  EXPECT_EQ(grey[0].Code, 1) << "beam 2";
  EXPECT_FALSE(s.Of("NXM").empty()) << "beam 1 keeps its diagram";
  // The text takes the number of beams not checked, then the first of them, then the reason: 1 and
  // 2 here, 2 and 1 further down where both beams are grey.
  EXPECT_EQ(s.recording.Texts(FillText(9067, {"1", "2", Text(9061)})).size(), 1u);
  for (const PlotRecord& r : s.recording.records)
    if (r.kind == PlotRecord::Kind::Text) {
      // The marker printed as a number would contain this exponent, so the search covers the
      // legend and the labels alike.
      EXPECT_EQ(r.text.find("E+28"), std::string::npos) << r.text;
    }

  // Every beam not checked: no scale, no legend values, both grey.
  ForceScene none;
  none.canvas.RainbowColoursOn = true;
  none.lines = [](Render3DContext& ctx, bool, TBeamResults3D& r) {
    r.Unity.assign(static_cast<std::size_t>(ctx.DivisionCount) + 1, 1.1e28);
  };
  none.Plot(7);
  EXPECT_EQ(none.Of("a").size(), 2u);
  EXPECT_TRUE(none.Of("NXM").empty());
  EXPECT_EQ(none.recording.Texts(FillText(9067, {"2", "1", Text(9061)})).size(), 1u);
  for (const PlotRecord& r : none.recording.records)
    if (r.kind == PlotRecord::Kind::Text) {
      EXPECT_EQ(r.text.find("E+28"), std::string::npos) << r.text;
    }
}

TEST(DrawForcePlot3D, ClosedWindowOrAllZeroDrawsNothingOfItsOwn) {
  ForceScene closed;
  closed.view.ForceTypeWindowOpen = false;
  closed.Plot(5);
  EXPECT_TRUE(closed.log.empty());
  EXPECT_TRUE(closed.recording.Texts(Text(3369)).empty());

  ForceScene zero;
  // Unlike the closed window, an open one with nothing to draw still writes its heading, once.
  // Item 5 is a beam force here, so the flag for support reactions stays off.
  zero.Plot(5);  // no results: every value 0
  EXPECT_TRUE(zero.log.empty());
  EXPECT_EQ(zero.recording.Texts(Text(3369)).size(), 1u);
  EXPECT_FALSE(zero.view.SupportReactionsChosen3D);
}

TEST(DrawForcePlot3D, ReinforcementSidesWithBothLinesAndTheirBands) {
  for (const std::int32_t cases : {1, 2}) {
    SCOPED_TRACE(cases);
    ForceScene s(cases);
    s.job.ReinforcementData3D = true;
    s.state.Display.EnvelopesChosen = true;
    // Fills both sides with a minimum and a maximum line. The extremes are given separately from
    // the lines, so they have to agree with the 1 and 3 assigned above them.
    s.lines = [](Render3DContext& ctx, bool, TBeamResults3D& r) {
      const auto n = static_cast<std::size_t>(ctx.DivisionCount) + 1;
      for (std::size_t side = 0; side < 2; ++side) {
        r.ReinforcementMin[side].assign(n, 1.0);
        r.ReinforcementMax[side].assign(n, 3.0);
        r.ReinforcementExtremes[side] = {1.0, 3.0};
      }
    };
    s.Plot(5);
    EXPECT_EQ(s.Of("wBI").size(), 4u) << "both lines of the upper side on two beams";
    EXPECT_EQ(s.Of("wOI").size(), 4u);
    for (const TSegmentCall3D& seg : s.Of("wBM")) EXPECT_EQ(seg.Colour, ColourRed);
    for (const TSegmentCall3D& seg : s.Of("wOM")) EXPECT_EQ(seg.Colour, ColourBlue);
    // Two sides, two beams and 200 intervals make 800 band segments, again only with several
    // cases.
    EXPECT_EQ(s.Of("a").size(), cases > 1 ? 4 * 200u : 0u);
    EXPECT_EQ(s.recording.Texts(Text(4883)).size(), 1u);
    EXPECT_EQ(s.recording.Texts(Text(4843)).size(), 1u);
  }
}

// ---- Support reactions -------------------------------------------------------------

struct ReactionScene : ForceScene {
  // One slot more than the base cases, so that the earthquake's reactions have a place after them;
  // each slot holds six components for each of the three nodes.
  explicit ReactionScene(std::int32_t cases = 1) : ForceScene(cases) {
    state.results.SupportReactionsBase3D.assign(static_cast<std::size_t>(cases) + 1,
                                                std::vector<std::array<double, 6>>(3));
  }
  // Slots count from 0 and nodes from 1. The reference points into the results themselves, so
  // assigning to it sets up the scene.
  std::array<double, 6>& R(std::int32_t slot, std::int32_t node) {
    return state.results.SupportReactionsBase3D[static_cast<std::size_t>(slot)][static_cast<std::size_t>(node - 1)];
  }
};

TEST(DrawReactions3D, ForcesAndMomentsWithTheirOwnScales) {
  ReactionScene s;
  s.R(0, 1) = {0, 0, 20, 0, 0, 0};
  s.R(0, 2) = {0, 1e-12, 10, 0, 0, 7};
  s.Plot(6);
  EXPECT_TRUE(s.view.SupportReactionsChosen3D);
  // The largest force is drawn at a tenth of the model's diagonal: 20 becomes 0.1 x 5 = 0.5, and
  // 10 half of that. The moment 7 is the largest of its own group and so also reaches 0.5,
  // whatever the forces are.
  const auto kz = s.Of("KZ");
  ASSERT_EQ(kz.size(), 2u);
  EXPECT_TRUE(Near(kz[0].B, {0, 0, 0.5})) << Str(kz[0].B);
  EXPECT_TRUE(Near(kz[1].B, {3, 0, 0.25})) << Str(kz[1].B);
  EXPECT_EQ(kz[0].Value, 20.0);
  EXPECT_TRUE(kz[0].Arrow);
  EXPECT_TRUE(s.Of("KY").empty()) << "1e-12 is drawn as 0";
  // Small values are cleared in a copy for the drawing, not in the stored results.
  EXPECT_EQ(s.R(0, 2)[1], 1e-12) << "the store keeps its value";
  ASSERT_EQ(s.Of("Kz").size(), 1u);
  EXPECT_TRUE(Near(s.Of("Kz")[0].B, {3, 0, 0.5}));
  EXPECT_EQ(s.recording.Texts(Text(4444)).size(), 1u);
  // The legend of the band (the arrows label themselves too).
  for (const char* label : {"Fx", "Fy", "Fz", "Mxx", "Myy", "Mzz"})
    EXPECT_GE(s.recording.Texts(label).size(), 1u) << label;
  // No moment about X acts here, so no arrow adds this label and the legend alone accounts for the
  // single text.
  EXPECT_EQ(s.recording.Texts("Mxx").size(), 1u);
}

TEST(DrawReactions3D, TheEarthquakeTabOnlyWhileTheEarthquakeIsOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    ReactionScene s;
    s.job.Earthquake.SwitchedOn = on;
    s.job.Earthquake.EarthquakeCaseNo = 2;
    s.R(0, 1) = {1, 0, 0, 0, 0, 0};
    s.R(1, 1) = {2, 0, 0, 0, 0, 0};
    s.view.ForceTypeItem = 6;
    s.Start();
    // Tab 4 is the earthquake's. With the earthquake on it leads to slot EarthquakeCaseNo - 1 = 1
    // with value 2; with it off the plot falls back to slot 0 with value 1, and ShownCase3D
    // follows.
    s.ctx->TabIndex3D = 4;
    DrawForcePlot3D(*s.ctx);
    ASSERT_EQ(s.Of("KX").size(), 1u);
    EXPECT_EQ(s.Of("KX")[0].Value, on ? 2.0 : 1.0);
    EXPECT_EQ(s.view.ShownCase3D, on ? 1 : 0);
    EXPECT_EQ(s.recording.Texts(Text(4679)).size(), on ? 1u : 0u);
  }
}

// Generated base cases push the earthquake case up: its forces are read at
// EarthquakeCaseNo - 1, where the report writes them, not at the entered count.
TEST(DrawReactions3D, TheEarthquakeCaseAfterGeneratedCases) {
  ReactionScene s(3);
  s.job.EnteredBaseCaseCount = 1;
  s.job.Earthquake.SwitchedOn = true;
  s.job.Earthquake.EarthquakeCaseNo = 4;
  s.state.results.SupportReactionsBase3D.resize(4, std::vector<std::array<double, 6>>(3));
  // A trap: slot 1 is where the entered count of 1 would lead, so a 3 in the result would mean the
  // wrong index. The right slot is 4 - 1 = 3, which holds 7.
  s.R(1, 1) = {3, 0, 0, 0, 0, 0};
  s.R(3, 1) = {7, 0, 0, 0, 0, 0};
  s.view.ForceTypeItem = 6;
  s.Start();
  s.ctx->TabIndex3D = 4;
  DrawForcePlot3D(*s.ctx);
  ASSERT_EQ(s.Of("KX").size(), 1u);
  EXPECT_EQ(s.Of("KX")[0].Value, 7.0);
  EXPECT_EQ(s.view.ShownCase3D, 3);
}

TEST(DrawReactionEnvelopes3D, EachNodesMaximumAndMinimum) {
  ReactionScene s(2);
  s.R(0, 1) = {0, 0, 20, 0, 0, 0};
  s.R(1, 1) = {0, 0, -10, 0, 0, 0};
  s.state.Display.EnvelopesChosen = true;
  // Case numbers count from 1, so 1 and 2 stand for the slots 0 and 1 filled above.
  s.state.Display.EnvelopeBaseCases = {1, 2};
  s.Plot(6);
  const auto kz = s.Of("KZ");
  // Node 1 gets two arrows on one common scale: the maximum 20 goes up by 0.5 and the minimum -10
  // down by 0.25. Node 2 has only zeros and gets none.
  ASSERT_EQ(kz.size(), 2u);
  EXPECT_TRUE(Near(kz[0].B, {0, 0, 0.5})) << Str(kz[0].B);
  EXPECT_TRUE(Near(kz[1].B, {0, 0, -0.25})) << Str(kz[1].B);
}

TEST(DrawReactions3D, LargestZeroAndAModelOfSizeZero) {
  ReactionScene s;
  // All nodes in one point make the diagonal 0, and with the reactions 0 as well neither number
  // can be divided by; nothing may be drawn.
  s.job.NodeCoords = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  s.R(0, 1) = {0, 0, 0, 0, 0, 0};
  s.Plot(6);
  EXPECT_TRUE(s.log.empty());
  ReactionScene t;
  t.job.NodeCoords = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  // With a real reaction the length 10 takes the place of the zero diagonal: the largest moment is
  // drawn 0.1 x 10 = 1 long, from x = 1 to x = 2.
  t.R(0, 3) = {0, 0, 0, 4, 0, 0};
  t.Plot(6);
  ASSERT_EQ(t.Of("Kx").size(), 1u);
  EXPECT_TRUE(Near(t.Of("Kx")[0].B, {2, 1, 1})) << "D 10: " << Str(t.Of("Kx")[0].B);
}

}  // namespace
}  // namespace quorv::force_plot_3d_test
