// The beam-load plot of the 3D frame: the arrows, lines and thick beams
// handed to Draw3DBeam, with their ends worked out by hand from the scale
// s = 0.075 D / Fmax and the beam geometry.
#include "render3d/beam_loads_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/localized_texts.h"
#include "render3d/plot_pass_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::beam_loads_3d_test {
namespace {

// Diagonal 5 for the two beams below: (0, 0, 0)-(0, 4, 0) along Y and
// (0, 4, 0)-(3, 4, 0) along X.
Job Frame(std::int32_t cases = 1) {
  // Nodes and beams are numbered from 1 in these calls, as in the helpers below, while the job's
  // lists are indexed from 0.
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(0, 4, 0);
  f.Node(3, 4, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  Job job = f.Build();
  // Switching self weight off is not enough for tests that work out a scale by hand: the weight of
  // case 1 counts in the scale even then, hence the density of 0 below.
  job.SelfWeight = false;
  // No mass: the self weight is 0 unless a test gives it one.
  for (PropertyRow& r : job.BeamProps.PropertyRows) r[Prop3Density] = 0.0;
  return job;
}

void Distributed(Job& j, int caseNo, int beam, int d, double qI, double qJ, bool global = true) {
  auto& lists = d == 0 ? j.DistLoads3D.LoadX : d == 1 ? j.DistLoads3D.LoadY : j.DistLoads3D.LoadZ;
  const auto c = static_cast<std::size_t>(caseNo - 1), b = static_cast<std::size_t>(beam - 1);
  lists[c][b] = {qI, qJ};
  j.DistLoads3D.Global[c][b] = global;
}

// Appends a load at distance a along the beam and keeps the stored count equal to the list's
// length. The beam number is not checked, which lets tests place loads on beams that do not exist.
void Point(Job& j, int caseNo, int d, int beam, double a, double F, bool global = true) {
  const auto c = static_cast<std::size_t>(caseNo - 1);
  auto& list = j.PointLoads3D[c][static_cast<std::size_t>(d)];
  list.push_back({beam, a, F, 0.0, global});
  j.PointLoadCounts3D[c][static_cast<std::size_t>(d)] = static_cast<std::int32_t>(list.size());
}

// Fills one beam's points for one direction and always marks the load as global. The list gets an
// entry for every beam, so beam must lie between 1 and BeamCount.
void Arbitrary(Job& j, int caseNo, int d, int beam, const std::vector<std::pair<double, double>>& points) {
  j.ArbitraryLoadsEntered3D = true;
  auto& perCase = j.ArbitraryLoads3D[static_cast<std::size_t>(caseNo - 1)];
  auto& list = perCase.Directions[static_cast<std::size_t>(d)];
  list.resize(static_cast<std::size_t>(j.BeamCount));
  WilStaafBelTypN3D& load = list[static_cast<std::size_t>(beam - 1)];
  load.Global = true;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // Places and values share one flat array: point k has its place at 2k and its value at 2k + 1.
    load.Points[2 * k] = points[k].first;
    load.Points[2 * k + 1] = points[k].second;
  }
}

// The case's row is sized to the number of beams first; the other beams keep default values.
void Temperature(Job& j, int caseNo, int beam, const TTempBel3DValues& v) {
  j.TempLoadsEntered3D = true;
  auto& row = j.TempLoads3D[static_cast<std::size_t>(caseNo - 1)];
  row.resize(static_cast<std::size_t>(j.BeamCount));
  row[static_cast<std::size_t>(beam - 1)] = v;
}

// The count and the three lists grow together and must stay in step. Case numbers start at 1, and
// factors[k] belongs to cases[k].
void Combination(Job& j, const std::vector<std::uint16_t>& cases, const std::vector<double>& factors) {
  ++j.CombinationCount;
  j.CombinationCases.push_back(cases);
  j.CombinationFactors.push_back(factors);
  j.CombinationSizes.push_back(static_cast<std::int32_t>(cases.size()));
}

// A scene set up for the load plot. Ready takes it as far as the context the plot needs, for tests
// that look at the scale alone; Draw also plots and leaves the segments in the log.
struct LoadScene : SymbolScene3D {
  explicit LoadScene(Job j, QSize size = QSize(800, 600)) : SymbolScene3D() {
    job = std::move(j);
    recording = RecordingPlotTarget(size);
    state.PlotKind = PlotBeamLoads;
  }
  // The pass's steps up to the loads of tab `tab` in direction item `item`.
  Render3DContext& Ready(std::int32_t tab = 0, std::int32_t item = 3, bool baseCases = true,
                         bool tabs = true) {
    // The order matters: Start provides the context, hiding beams and the choices of tab and
    // direction work on it, and the shown case is settled last from all of these. Tab 0 is case 1,
    // or combination 1 when base cases are off. Direction items 0 to 2 are X to Z, and 3 is all of
    // them.
    state.Work.ShowBaseCases = baseCases;
    Start();
    for (const std::int32_t b : hidden) Hide(b);
    PlotPassWindow3D w;
    w.Open = true;
    w.TabIndex = tab;
    w.TabSetVisible = tabs;
    ctx->TabIndex3D = tab;
    ctx->TabSetVisible3D = tabs;
    ctx->ShowBaseCases = baseCases;
    ctx->LoadDirectionItem3D = item;
    view.ShownCase3D = SettleShownCase3D(*ctx, w);
    return *ctx;
  }
  void Draw(std::int32_t tab = 0, std::int32_t item = 3, bool baseCases = true, bool tabs = true) {
    Ready(tab, item, baseCases, tabs);
    PlotBeamLoads3D(*ctx);
    // Checked after every plot: no end may be infinite or not a number, and the thick pen for
    // temperature must be off again, whichever loads were drawn.
    EXPECT_TRUE(AllFinite(log));
    EXPECT_FALSE(ctx->TemperaturePen3D);
  }
  std::vector<std::int32_t> hidden;  // beams not shown in the pass
  // Picks segments by the first letter of their kind, such as W for self weight or C for arbitrary
  // loads. An empty kind is passed over before its first character is read.
  std::vector<TSegmentCall3D> Letter(char first) const {
    std::vector<TSegmentCall3D> found;
    for (const TSegmentCall3D& s : log)
      if (!s.Kind.empty() && s.Kind[0] == first) found.push_back(s);
    return found;
  }
};

// From the extent of 3 by 4 by 0: √(9 + 16) = 5.
constexpr double D = 5.0;  // the model diagonal of Frame()

// ---- Scale --------------------------------------------------------------------------------

TEST(BeamLoadScale3D, OneScaleForAllKindsAndItsFallbacks) {
  // fmax is the largest load expected in the scale and diagonal the expected model size; tab
  // counts from 0, hidden holds beam numbers from 1.
  struct Row {
    const char* name;
    std::function<void(Job&)> setUp;
    double fmax;
    double diagonal;
    std::int32_t tab = 0;
    bool overCases = false;
    std::vector<std::int32_t> hidden = {};
  };
  const std::vector<Row> rows = {
      {"every load 0", [](Job&) {}, 1.0, D},
      {"all nodes in one point",
       [](Job& j) {
         // With every node in one place the diagonal would be 0 and so would the scale; 10 is used
         // in its place.
         for (auto& n : j.NodeCoords) n = {1, 1, 1};
       },
       1.0, 10.0},
      {"the self weight of case 1 counts with self weight off",
       [](Job& j) {
         // The self weight comes to 0.770, more than the distributed 0.5, so it sets the scale
         // although it is not drawn.
         j.BeamProps.PropertyRows[0][Prop3Density] = 7850.0;
         Distributed(j, 1, 2, 2, 0.5, 0.5);
       },
       0.01 * 7850 * 9.80665 * 0.001, D},
      {"a point load on a hidden beam counts",
       [](Job& j) {
         // Loads count by their size without the sign: 12 wins over the 3 on the visible beam, so
         // hiding a beam does not change the scale.
         Point(j, 1, 2, 2, 1.0, -12.0);
         Distributed(j, 1, 1, 2, 3.0, 0.0);
       },
       12.0, D, 0, false, {2}},
      {"a point load on no beam does not count",
       [](Job& j) {
         // The frame has beams 1 and 2, so the loads of 100 on beams 0 and 3 are passed over and
         // the 2 on beam 1 remains.
         Point(j, 1, 2, 0, 1.0, 100.0);
         Point(j, 1, 2, 3, 1.0, 100.0);
         Point(j, 1, 2, 1, 1.0, 2.0);
       },
       2.0, D},
      {"a combination's members count alone, factored, its point loads unfactored",
       [](Job& j) {
         // The members give 4·1.5 = 6 and 4·1.2 = 4.8 and are not added up to 10.8. The point load
         // counts as 5.5; with its factor it would be 6.6 and would win.
         Distributed(j, 1, 1, 0, 4.0, 0.0);
         Distributed(j, 2, 1, 0, 4.0, 0.0);
         Point(j, 2, 1, 1, 1.0, 5.5);
         Combination(j, {1, 2}, {1.5, 1.2});
       },
       6.0, D, 0, false},
      {"the other cases count with the setting on",
       [](Job& j) {
         // Tab 1 shows case 2 with its 10, but the 20 of case 1 sets the scale, so arrows can be
         // compared from case to case.
         Distributed(j, 1, 1, 2, 20.0, 0.0);
         Distributed(j, 2, 1, 2, 10.0, 0.0);
       },
       20.0, D, 1, true},
      {"only the shown case without it",
       [](Job& j) {
         Distributed(j, 1, 1, 2, 20.0, 0.0);
         Distributed(j, 2, 1, 2, 10.0, 0.0);
       },
       10.0, D, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Job j = Frame(2);
    r.setUp(j);
    // The row's name decides whether the tab stands for a combination, so renaming a row can
    // change what it tests.
    const bool combination = std::string(r.name).find("combination") != std::string::npos;
    LoadScene s(std::move(j));
    s.hidden = r.hidden;
    s.settings.ScaleLoadsOverCases3D = r.overCases;
    Render3DContext& ctx = s.Ready(r.tab, 3, !combination);
    const TBeamLoadPlot3D plot = PrepareBeamLoadPlot3D(ctx);
    EXPECT_NEAR(plot.Fmax, r.fmax, 1e-9);
    EXPECT_NEAR(plot.Diagonal, r.diagonal, 1e-12);
    // The largest load is drawn as 7.5 % of the diagonal, and a smaller one in proportion.
    EXPECT_NEAR(plot.Scale, 0.075 * r.diagonal / r.fmax, 1e-12);
  }
}

TEST(BeamLoadScale3D, APointLoadAndADistributedLoadOfTenAreArrowsOfOneLength) {
  Job j = Frame();
  Point(j, 1, 2, 1, 2.0, 10.0);
  Distributed(j, 1, 2, 2, 10.0, 10.0);
  LoadScene s(std::move(j));
  s.Draw();
  const auto p = s.Of("PZ");
  const auto q = s.Of("QZI");
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(q.size(), 1u);
  // Both are the largest load, so both are 0.075·5 = 0.375 long, although one is a force and the
  // other a force per length.
  EXPECT_NEAR(Length(p[0]), 0.075 * D, 1e-12);
  EXPECT_NEAR(Length(q[0]), 0.075 * D, 1e-12);
}

// ---- Self weight ---------------------------------------------------------------------------

TEST(DrawSelfWeight3D, GreyArrowsAlongGravityByTheUnitSystem) {
  const double w = 0.01 * 7850 * 9.80665 * 0.001;  // 0.76982 kN/m or N/mm
  struct Row {
    const char* name;
    std::uint8_t unit;
    double area;
    bool positive;
    double expected;
  };
  // The same beam in two unit systems: 10000 mm² is 0.01 m², and 1 kN/m equals 1 N/mm, so the
  // figure stays the same. Gravity positive turns only the sign.
  for (const Row& r : {Row{"kN-m", 1, 0.01, false, -w}, Row{"kN-m, gravity positive", 1, 0.01, true, w},
                       Row{"N-mm", 4, 10000.0, false, -w}}) {
    SCOPED_TRACE(r.name);
    Job j = Frame();
    j.SelfWeight = true;
    j.UnitSystem.UnitNo = r.unit;
    j.GravityPositive3D = r.positive;
    for (PropertyRow& p : j.BeamProps.PropertyRows) {
      p[Prop3Area] = r.area;
      p[Prop3Density] = 7850.0;
    }
    // The beam is given by its index from 0 here, unlike in the load helpers.
    EXPECT_NEAR(BeamSelfWeight3D(j, 0), r.expected, 1e-9);
    LoadScene s(std::move(j));
    s.Draw();
    const auto i = s.Of("WZI");
    ASSERT_EQ(i.size(), 2u);
    EXPECT_EQ(i[0].Colour, 0x808080u);
    EXPECT_NEAR(i[0].Value, r.expected, 1e-9);
    // The only load: its arrow reaches 7.5 % of D, along -Z or +Z.
    EXPECT_TRUE(Near(i[0].B, {0, 0, std::copysign(0.075 * D, r.expected)})) << Str(i[0].B);
    EXPECT_EQ(s.Of("WZM").size(), 2u);
    // The arrow at end J has the beam's index plus the number of beams as its code, here index 1
    // and two beams, which keeps it apart from the arrow at end I.
    EXPECT_EQ(s.Of("WZJ")[1].Code, 1 + 2);
  }
}

TEST(DrawSelfWeight3D, OnlyCaseOneTheGravityDirectionAndCombinationsByTheirFactorOfCaseOne) {
  const auto withMass = [] {
    Job j = Frame(2);
    j.SelfWeight = true;
    for (PropertyRow& p : j.BeamProps.PropertyRows) p[Prop3Density] = 7850.0;
    Distributed(j, 1, 1, 0, 100.0, 100.0);  // along X: no scale of the Z direction
    Distributed(j, 2, 1, 0, 100.0, 100.0);
    // Case 1 stands second on purpose: taking the first factor by mistake would give 1.5 and not
    // 1.35.
    Combination(j, {2, 1}, {1.5, 1.35});
    Combination(j, {2}, {1.5});
    return j;
  };
  const double w = -0.01 * 7850 * 9.80665 * 0.001;
  {
    LoadScene sc(withMass());
    sc.Draw(0, 2, false);
    const auto i = sc.Of("WZI");
    ASSERT_EQ(i.size(), 2u);
    // 1.35 · -0.770 is about -1.039.
    EXPECT_NEAR(i[0].Value, 1.35 * w, 1e-12) << "the factor of case 1, not the first one";
    // The only load along Z, so its arrow reaches 7.5 % of D.
    EXPECT_NEAR(i[0].B[2], -0.075 * D, 1e-12);
  }
  {
    LoadScene sc(withMass());
    sc.Draw(1, 3, false);
    const auto i = sc.Of("WZI");
    ASSERT_EQ(i.size(), 2u);
    // The arrows are still handed over, but with length 0, so the test looks at their length and
    // not at their number.
    EXPECT_EQ(Length(i[0]), 0.0) << "a combination without case 1";
    EXPECT_EQ(Length(sc.Of("WZJ")[0]), 0.0);
  }
  // Case 2 in all directions, then case 1 with X alone. In both, no self-weight segment at all may
  // be handed over.
  for (const auto& [tab, item] : {std::pair{1, 3}, std::pair{0, 0}}) {
    LoadScene sc(withMass());
    sc.Draw(tab, item);
    EXPECT_TRUE(sc.Letter('W').empty()) << "case 2, or a direction that is not gravity's";
  }
}

// ---- Distributed loads ------------------------------------------------------------------------

TEST(DrawDistributedLoads3D, TheTrapeziumOfItsEndValues) {
  Job j = Frame();
  Distributed(j, 1, 1, 0, 5.0, 0.0);  // along X on the beam along Y
  LoadScene s(std::move(j));
  s.settings.ShowLoadValues3D = true;
  s.Draw();
  const double sc = 0.075 * D / 5.0;
  // The order is part of the check: arrow at I, line between the tips, arrow at J.
  ASSERT_EQ(s.log.size(), 3u);
  const TSegmentCall3D &I = s.log[0], &M = s.log[1], &J = s.log[2];
  EXPECT_EQ(I.Kind, "QXI");
  EXPECT_TRUE(Near(I.A, {0, 0, 0}));
  EXPECT_TRUE(Near(I.B, {5.0 * sc, 0, 0})) << Str(I.B);
  EXPECT_EQ(I.Value, 5.0);
  EXPECT_EQ(I.Code, 0);
  EXPECT_TRUE(I.Arrow);
  EXPECT_EQ(M.Kind, "QXM");
  EXPECT_TRUE(Near(M.A, I.B));
  // The line ends on node 2 itself, because the load at J is 0 and its tip lies on the beam.
  EXPECT_TRUE(Near(M.B, {0, 4, 0}));
  EXPECT_FALSE(M.Arrow);
  EXPECT_EQ(J.Kind, "QXJ");
  EXPECT_EQ(Length(J), 0.0);
  EXPECT_EQ(J.Code, 0 + 2);
  EXPECT_EQ(I.Colour, ColourRed);
  // Only the 5 is written at a tip; 0 never is.
  const auto texts = s.recording.Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Text; });
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0]->text.find('5'), std::string::npos) << texts[0]->text;
}

TEST(DrawDistributedLoads3D, LocalAxesWithBetaEccentricEndsAndCombinationMembers) {
  {
    SCOPED_TRACE("local z of a beam inclined in space with Beta 30 degrees");
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    // Chosen for round numbers: the beam is √(4 + 9 + 36) = 7 long, which is also the model's
    // diagonal.
    f.Node(2, 3, 6);
    TSection3D section;
    section.Beta = std::numbers::pi / 6;
    f.Beam(1, 2, section);
    Job j = f.Build();
    j.SelfWeight = false;
    Distributed(j, 1, 1, 2, 2.0, 2.0, false);
    LoadScene s(std::move(j));
    s.Draw();
    // The axes table: local z = (ca st cb + sa sb, sa st cb - ca sb, ct cb).
    const double ca = 2 / std::sqrt(13.0), sa = 3 / std::sqrt(13.0);
    const double st = -6.0 / 7.0, ct = std::sqrt(13.0) / 7.0;
    const double cb = std::sqrt(3.0) / 2, sb = 0.5;
    // About (0.004, -0.895, 0.446), which is a unit vector square to the beam: 2·0.004 - 3·0.895 +
    // 6·0.446 is 0 but for rounding.
    const Point3D z{ca * st * cb + sa * sb, sa * st * cb - ca * sb, ct * cb};
    const double len = 0.075 * 7.0;  // D = 7, the only load
    const auto i = s.Of("QZI");
    ASSERT_EQ(i.size(), 1u);
    EXPECT_TRUE(Near(i[0].B, {len * z[0], len * z[1], len * z[2]}, 1e-12)) << Str(i[0].B);
  }
  {
    SCOPED_TRACE("eccentric ends");
    Job j = Frame();
    j.EccentricConnections3D = true;
    j.BeamEccentricities[1] = {0, 0, 1, 0, 0, 2};
    Distributed(j, 1, 2, 1, 5.0, 5.0);
    LoadScene s(std::move(j));
    s.Draw(0, 1);
    const double len = 0.075 * D;
    const auto I = s.Of("QYI"), M = s.Of("QYM"), J = s.Of("QYJ");
    ASSERT_EQ(I.size(), 1u);
    EXPECT_TRUE(Near(I[0].A, {0, 4, 1}) && Near(I[0].B, {0, 4 + len, 1})) << Str(I[0].A) << Str(I[0].B);
    EXPECT_TRUE(Near(M[0].A, {0, 4 + len, 1}) && Near(M[0].B, {3, 4 + len, 2}));
    EXPECT_TRUE(Near(J[0].A, {3, 4, 2}) && Near(J[0].B, {3, 4 + len, 2}));
  }
  {
    SCOPED_TRACE("two members on one beam: two figures, each factored");
    Job j = Frame(2);
    Distributed(j, 1, 1, 2, 2.0, 2.0);
    // 2·1.5 = 3 and -4·2 = -8. The larger size, 8, sets the scale, so the second arrow points down
    // over the full 0.375, and the two figures are not summed.
    Distributed(j, 2, 1, 2, -4.0, 0.0);
    Combination(j, {1, 2}, {1.5, 2.0});
    LoadScene s(std::move(j));
    s.Draw(0, 2, false);
    const auto I = s.Of("QZI");
    ASSERT_EQ(I.size(), 2u);
    EXPECT_EQ(I[0].Value, 3.0);
    EXPECT_EQ(I[1].Value, -8.0);
    EXPECT_NEAR(I[1].B[2], -0.075 * D, 1e-12);
    EXPECT_EQ(s.Of("QZM").size(), 2u);
  }
}

// ---- Point loads ------------------------------------------------------------------------------

TEST(DrawPointLoads3D, ArrowsAtTheirPlacesOnTheEccentricAxis) {
  Job j = Frame();
  j.EccentricConnections3D = true;
  j.BeamEccentricities[1] = {0, 0, 1, 0, 0, 1};  // beam 2 stays 3 long, one higher
  Point(j, 1, 2, 1, 0.0, 4.0);   // node I of beam 1
  // Place 4 is the whole length of beam 1, so this load still counts as lying on the beam, at its
  // end.
  Point(j, 1, 2, 1, 4.0, 4.0);   // node J of beam 1
  Point(j, 1, 2, 2, 0.75, 4.0);  // a quarter of beam 2
  Point(j, 1, 2, 2, 1.0, 0.0);   // nothing
  Point(j, 1, 2, 0, 1.0, 9.0);   // no beam: nothing, and no scale
  LoadScene s(std::move(j));
  s.settings.ShowLoadValues3D = true;
  s.Draw();
  const auto p = s.Of("PZ");
  // The load of 0 and the one on beam 0 leave no arrow. The 9 on beam 0 would also shorten the
  // others if it counted; with 4 as the largest load they are 0.375 long.
  ASSERT_EQ(p.size(), 3u);
  const double len = 0.075 * D;
  EXPECT_TRUE(Near(p[0].A, {0, 0, 0}) && Near(p[0].B, {0, 0, len}));
  EXPECT_TRUE(Near(p[1].A, {0, 4, 0}));
  EXPECT_TRUE(Near(p[2].A, {0.75, 4, 1}) && Near(p[2].B, {0.75, 4, 1 + len})) << Str(p[2].A);
  EXPECT_EQ(p[2].Code, 2);
  EXPECT_EQ(p[2].Colour, ColourBlue);
  EXPECT_EQ(p[2].Value, 4.0);
}

TEST(DrawPointLoads3D, ACombinationDrawsEachMemberFactoredOnItsUnfactoredScale) {
  Job j = Frame(2);
  Point(j, 2, 0, 2, 1.5, -2.0);
  Combination(j, {2}, {1.5});
  LoadScene s(std::move(j));
  s.Draw(0, 0, false);
  const auto p = s.Of("PX");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Value, -3.0);
  // The scale comes from the unfactored 2, so the factored -3 is drawn 1.5 times the usual 0.375
  // and ends at 1.5 - 0.5625 = 0.9375. A factored point load may therefore be longer than 7.5 % of
  // the diagonal.
  EXPECT_TRUE(Near(p[0].B, {1.5 - 1.5 * 0.075 * D, 4, 0})) << Str(p[0].B);
}

TEST(DrawPointLoads3D, ABeamOfLengthZeroCarriesNoPointOrArbitraryLoad) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 0);
  f.Node(2, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  Job j = f.Build();
  j.SelfWeight = false;
  // Place 0 would otherwise be valid, as the end of the beam, so it is the length of 0 that keeps
  // both loads out.
  Point(j, 1, 2, 1, 0.0, 3.0);
  Arbitrary(j, 1, 2, 1, {{0.0, 2.0}});
  Distributed(j, 1, 1, 2, 1.0, 1.0);
  LoadScene s(std::move(j));
  s.Draw();
  EXPECT_TRUE(s.Of("PZ").empty());
  EXPECT_TRUE(s.Letter('C').empty());
  EXPECT_EQ(s.Of("QZI").size(), 1u) << "the distributed load draws its figure of no length";
}

// ---- Arbitrary loads ----------------------------------------------------------------------------

TEST(DrawArbitraryLoads3D, TakenPointsAndTheirOutlineInStoredOrder) {
  struct Row {
    const char* name;
    std::vector<std::pair<double, double>> points;
    std::vector<double> arrowPlaces;
  };
  // In the second row the first pair may lie at place 0, the second may not; the pair after it is
  // still taken, so a skipped pair does not end the list. The third row must not be sorted by
  // place.
  for (const Row& r : {Row{"one point", {{1.0, 2.0}}, {1.0}},
                       Row{"a later pair at place 0 is no point", {{0.0, 5.0}, {0.0, 7.0}, {2.0, 3.0}}, {0.0, 2.0}},
                       Row{"places out of order", {{3.0, 1.0}, {1.0, 2.0}, {2.0, 4.0}}, {3.0, 1.0, 2.0}},
                       Row{"all values 0", {{1.0, 0.0}, {2.0, 0.0}}, {}}}) {
    SCOPED_TRACE(r.name);
    Job j = Frame();
    Arbitrary(j, 1, 2, 2, r.points);  // beam 2 along X from (0, 4, 0)
    LoadScene s(std::move(j));
    s.Draw(0, 2);
    const auto cp = s.Of("CP"), cn = s.Of("CN");
    ASSERT_EQ(cp.size(), r.arrowPlaces.size());
    // The outline joins neighbouring tips, so it has one line fewer than there are arrows, and
    // none for one arrow.
    EXPECT_EQ(cn.size(), r.arrowPlaces.empty() ? 0u : r.arrowPlaces.size() - 1);
    for (std::size_t g = 0; g < cp.size(); ++g) {
      EXPECT_NEAR(cp[g].A[0], r.arrowPlaces[g], 1e-12);
      // The code counts the points that were taken, without a gap for a skipped pair.
      EXPECT_EQ(cp[g].Code, static_cast<std::int32_t>(g));
      EXPECT_EQ(cp[g].Colour, ColourPurple);
      if (g > 0) {
        EXPECT_TRUE(Near(cn[g - 1].A, cp[g - 1].B) && Near(cn[g - 1].B, cp[g].B));
        EXPECT_FALSE(cn[g - 1].Arrow);
      }
    }
  }
}

// ---- Temperature ----------------------------------------------------------------------------------

TEST(DrawTemperatureLoads3D, TheBeamThickByTheSignOfEachChosenComponent) {
  struct Row {
    const char* name;
    TTempBel3DValues values;
    std::int32_t item;
    std::vector<TColour> colours;
  };
  // The values are the mean, the gradients in y and z, and the expansion. The items X, Y and Z
  // choose the first three in that order, and the last item draws them all. Warm is fuchsia, cold
  // is blue. The expansion alone draws nothing, and an expansion of 0 does not suppress the rest.
  for (const Row& r : {Row{"mean +20 with X", {20, 0, 0, 1e-5}, 0, {ColourFuchsia}},
                       Row{"mean -20 with all", {-20, 0, 0, 1e-5}, 3, {ColourBlue}},
                       Row{"gradient z with Y", {0, 0, 5, 1e-5}, 1, {}},
                       Row{"gradient z with Z", {0, 0, 5, 1e-5}, 2, {ColourFuchsia}},
                       Row{"all three with all", {1, -1, 1, 0}, 3, {ColourFuchsia, ColourBlue, ColourFuchsia}},
                       Row{"only the expansion", {0, 0, 0, 1e-5}, 3, {}}}) {
    SCOPED_TRACE(r.name);
    Job j = Frame();
    Temperature(j, 1, 2, r.values);
    LoadScene s(std::move(j));
    s.Draw(0, r.item);
    const auto g = s.Of("G");
    ASSERT_EQ(g.size(), r.colours.size());
    for (std::size_t k = 0; k < g.size(); ++k) {
      EXPECT_EQ(g[k].Colour, r.colours[k]);
      EXPECT_EQ(g[k].Code, -1);
      EXPECT_TRUE(Near(g[k].A, {0, 4, 0}) && Near(g[k].B, {3, 4, 0}));
    }
  }
  Job j = Frame(2);
  // Two members with opposite signs on one beam: both lines are drawn in member order, and the
  // later one covers the earlier one.
  Temperature(j, 1, 1, {10, 0, 0, 0});
  Temperature(j, 2, 1, {-10, 0, 0, 0});
  Combination(j, {1, 2}, {2.0, 3.0});
  LoadScene s(std::move(j));
  s.Draw(0, 3, false);
  const auto g = s.Of("G");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].Colour, ColourBlue) << "the last member on top, no factors";
}

// ---- Whole plot -----------------------------------------------------------------------------------

TEST(PlotBeamLoads3D, TheEarthquakeCaseShowsOnlyItsNoticeWhileBaseCasesAreShown) {
  const auto quake = [] {
    Job j = Frame(2);
    j.Earthquake.SwitchedOn = true;
    j.Earthquake.EarthquakeCaseNo = 2;
    // The earthquake case gets a load of its own, so that an empty log shows it was held back and
    // not merely absent.
    Distributed(j, 2, 1, 2, 1.0, 1.0);
    Distributed(j, 1, 1, 2, 1.0, 1.0);
    // Two combinations are needed, because the second block uses the same tab 1 for combination 2.
    Combination(j, {1}, {1.0});
    Combination(j, {1}, {1.0});
    return j;
  };
  {
    LoadScene s(quake(), QSize(1000, 600));
    s.Draw(1);
    EXPECT_TRUE(s.log.empty());
    const auto t = s.recording.Texts(Text(4826));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->AbsoluteP1(), QPoint(200, 570));
    EXPECT_EQ(t[0]->font.Colour, ColourRed);
    EXPECT_TRUE(t[0]->font.Bold);
  }
  {
    LoadScene s(quake(), QSize(1000, 600));
    // The same tab with base cases off: the rule goes by the case shown, not by the number of the
    // tab.
    s.Draw(1, 3, false);
    EXPECT_TRUE(s.recording.Texts(Text(4826)).empty());
    EXPECT_EQ(s.Of("QZI").size(), 1u) << "combination 2 shows its loads";
  }
}

TEST(PlotBeamLoads3D, HiddenTabsHiddenBeamsAndShortListsDrawNothingOfTheirs) {
  Job j = Frame(2);
  Distributed(j, 1, 1, 2, 1.0, 1.0);
  Distributed(j, 1, 2, 2, 1.0, 1.0);
  Point(j, 1, 2, 2, 1.0, 1.0);
  {
    // The scene takes a copy, so each block starts from the same unchanged loads.
    LoadScene s(j);
    s.Draw(0, 3, true, false);
    EXPECT_TRUE(s.log.empty()) << "no tab set";
  }
  {
    LoadScene s(j);
    // Beam 2 carries both a distributed and a point load, so the one flag has to hide both.
    s.hidden = {2};
    s.Draw();
    EXPECT_EQ(s.Of("QZI").size(), 1u);
    EXPECT_TRUE(s.Of("PZ").empty());
  }
  {
    // Counts beyond their lists, a case without lists, beams beyond a case's array.
    Job shortLists = j;
    // The count says 7 where the list holds one load, and the Z list ends after beam 1. Reading
    // must stop at the shorter of the two, so one point load and one distributed load remain.
    shortLists.PointLoadCounts3D[0][2] = 7;
    shortLists.DistLoads3D.LoadZ[0].resize(1);
    shortLists.DistLoads3D.Global[0].clear();
    shortLists.PointLoads3D.resize(1);
    shortLists.TempLoadsEntered3D = shortLists.ArbitraryLoadsEntered3D = true;
    LoadScene s(std::move(shortLists));
    s.Draw();
    EXPECT_EQ(s.Of("QZI").size(), 1u);
    EXPECT_EQ(s.Of("PZ").size(), 1u);
    LoadScene s2(s.job);
    // Case 2 has no point-load lists left and no other loads, so the plot must come through with
    // nothing drawn.
    s2.Draw(1);
    EXPECT_TRUE(s2.log.empty());
  }
}

}  // namespace
}  // namespace quorv::beam_loads_3d_test
