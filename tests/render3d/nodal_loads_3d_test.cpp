// Nodal-load arrows on the 3D frame: tips worked out by hand from 7.5 % of
// the model diagonal over the largest load of the family.
#include "render3d/nodal_loads_3d.h"

#include <gtest/gtest.h>

#include <deque>

#include "model/localized_texts.h"
#include "render3d/plot_pass_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::nodal_loads_3d_test {
namespace {

// Loads of base case `caseNo` at `node`.
void SetLoad(Job& j, int caseNo, int node, const std::array<double, 6>& v) {
  // Cases and nodes count from 1, and a row holds six values per node, so node 3 fills indices 12
  // to 17. The row must already be that long, since the index is not checked.
  auto& row = j.NodalLoads[static_cast<std::size_t>(caseNo - 1)];
  for (std::size_t k = 0; k < 6; ++k) row[6 * static_cast<std::size_t>(node - 1) + k] = v[k];
}

// Diagonal 20: nodes (0, 0, 0), (12, 16, 0); a third node on a hidden beam.
Job Frame(std::int32_t cases) {
  // The diagonal is sqrt(12² + 16²) = 20, so the largest load of a family gets an arrow of 0.075 *
  // 20 = 1.5. Node 3 is the midpoint and leaves the box unchanged.
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(12, 16, 0);
  f.Node(6, 8, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  return f.Build();
}

struct LoadScene : SymbolScene3D {
  explicit LoadScene(Job j) {
    job = std::move(j);
    state.PlotKind = PlotNodalLoads;
  }
  // The pass's case from the tab, then the loads.
  void Draw(std::int32_t tab, bool baseCases = true, bool hideSecond = true) {
    state.Work.ShowBaseCases = baseCases;
    Start();
    if (hideSecond) Hide(2);
    PlotPassWindow3D w;
    w.Open = true;
    w.TabIndex = tab;
    // Tab and kind of case go into both the context and the window, because SettleShownCase3D is
    // given both; the pass then reads the settled index from the view.
    ctx->TabIndex3D = tab;
    ctx->ShowBaseCases = baseCases;
    view.ShownCase3D = SettleShownCase3D(*ctx, w);
    PlotNodalLoads3D(*ctx);
  }
  // Expects exactly one call of this kind. A missing one is a non-fatal failure, and the address
  // of an empty static call is returned so that the caller can still dereference the result.
  const TSegmentCall3D* One(const char* kind) {
    const auto found = Of(kind);
    EXPECT_EQ(found.size(), 1u) << kind;
    static TSegmentCall3D none;
    if (found.empty()) return &none;
    kept.push_back(found[0]);
    return &kept.back();
  }
  // A deque keeps the addresses of its elements when more are appended, so pointers from earlier
  // calls of One stay valid; a growing vector would move them.
  std::deque<TSegmentCall3D> kept;
};

TEST(PlotNodalLoads3D, ForcesAndMomentsHaveScalesOfTheirOwn) {
  Job j = Frame(1);
  SetLoad(j, 1, 1, {10, -5, 0, 0, 0, 2});
  LoadScene s(std::move(j));
  s.Draw(0);
  const TSegmentCall3D* x = s.One("KX");
  const TSegmentCall3D* y = s.One("KY");
  const TSegmentCall3D* z = s.One("Kz");
  // The largest force, 10, gets 1.5, so -5 gets -0.75 against the axis. The moment 2 is measured
  // against moments alone and therefore reaches the full 1.5.
  EXPECT_TRUE(Near(x->B, {1.5, 0, 0})) << Str(x->B);
  EXPECT_TRUE(Near(y->B, {0, -0.75, 0})) << Str(y->B);
  EXPECT_TRUE(Near(z->B, {0, 0, 1.5})) << "the only moment reaches 7.5 %: " << Str(z->B);
  EXPECT_EQ(x->Code, 0);
  EXPECT_EQ(y->Code, 1);
  EXPECT_EQ(z->Code, 5);
  EXPECT_EQ(x->Value, 10.0);
  EXPECT_EQ(x->Colour, ColourRed);
  EXPECT_TRUE(x->Arrow);
  // The three zero components draw no arrow.
  EXPECT_EQ(s.log.size(), 3u);
}

TEST(PlotNodalLoads3D, CombinationsSumTheirFactoredCases) {
  Job j = Frame(2);
  SetLoad(j, 1, 2, {0, 0, 10, 0, 0, 0});
  SetLoad(j, 2, 2, {0, 0, -20, 0, 0, 0});
  SetLoad(j, 2, 1, {1, 0, 0, 0, 0, 0});
  j.CombinationCount = 2;
  j.CombinationSizes = {2, 2};
  j.CombinationCases = {{1, 2}, {0, 7}};  // the second: 0 reads as case 1, 7 is no case
  j.CombinationFactors = {{1.35, 1.5}, {2.0, 5.0}};
  LoadScene s(std::move(j));
  s.Draw(0, false);
  const TSegmentCall3D* z = s.One("KZ");
  // 1.35 * 10 + 1.5 * (-20) = 13.5 - 30 = -16.5.
  EXPECT_DOUBLE_EQ(z->Value, -16.5);
  EXPECT_TRUE(Near(z->B, {12, 16, -1.5})) << "-16.5 sets the scale: " << Str(z->B);
  EXPECT_NEAR(s.One("KX")->B[0], 1.5 * 1.5 / 16.5, 1e-12);

  LoadScene t(s.job);
  t.Draw(1, false);
  EXPECT_TRUE(t.Of("KX").empty());
  // The second combination gives 2.0 * 10 = 20; its factor 5.0 belongs to the missing case 7 and
  // adds nothing.
  EXPECT_DOUBLE_EQ(t.One("KZ")->Value, 20.0);
}

TEST(PlotNodalLoads3D, ScaleOverAllCasesAndTabsBeyondTheCases) {
  Job j = Frame(2);
  SetLoad(j, 1, 1, {10, 0, 0, 0, 0, 0});
  SetLoad(j, 2, 1, {100, 0, 0, 0, 0, 0});
  {
    LoadScene s(j);
    s.settings.ScaleLoadsOverCases3D = true;
    s.Draw(0);
    // 1.5 * 10 / 100 = 0.15, although case 1 is the one shown.
    EXPECT_TRUE(Near(s.One("KX")->B, {0.15, 0, 0})) << "the larger load of case 2 sets the scale";
  }
  LoadScene s(j);
  s.Draw(5);
  // Tab 5 settles on the last of the two cases, index 1 counted from 0.
  EXPECT_EQ(s.view.ShownCase3D, 1);
  EXPECT_DOUBLE_EQ(s.One("KX")->Value, 100.0);
  EXPECT_EQ(s.job.LoadCaseIndex, 0) << "the job keeps its own case";
}

TEST(PlotNodalLoads3D, OnlyEndNodesOfShownBeams) {
  Job j = Frame(1);
  SetLoad(j, 1, 3, {5, 5, 5, 5, 5, 5});  // node 3 lies on the hidden beam only
  LoadScene s(j);
  s.Draw(0);
  EXPECT_TRUE(s.log.empty());
  LoadScene c(j);
  c.job.CombinationCount = 1;
  c.job.CombinationSizes = {1};
  c.job.CombinationCases = {{1}};
  c.job.CombinationFactors = {{1.0}};
  c.Draw(0, false);
  EXPECT_TRUE(c.log.empty());
  LoadScene shown(j);
  // With beam 2 shown, node 3 counts as an end node and its six components give six arrows.
  shown.Draw(0, true, false);
  EXPECT_EQ(shown.log.size(), 6u);
}

TEST(PlotNodalLoads3D, CoincidingNodesUseTenForTheDiagonal) {
  FrameBuilder3D f;
  f.Node(2, 2, 2);
  f.Node(2, 2, 2);
  f.Beam(1, 2);
  Job j = f.Build();
  SetLoad(j, 1, 1, {0, 4, 0, 0, 0, 0});
  LoadScene s(j);
  s.Draw(0);
  // The box has diagonal 0, so 0.075 * 10 = 0.75 is added to the node's y of 2.
  EXPECT_TRUE(Near(s.One("KY")->B, {2, 2.75, 2})) << Str(s.One("KY")->B);
  EXPECT_TRUE(AllFinite(s.log));
}

TEST(PlotNodalLoads3D, EarthquakeBaseCaseShowsOnlyItsNotice) {
  Job j = Frame(2);
  SetLoad(j, 1, 1, {1, 0, 0, 0, 0, 0});
  SetLoad(j, 2, 1, {2, 0, 0, 0, 0, 0});
  j.Earthquake.SwitchedOn = true;
  j.Earthquake.EarthquakeCaseNo = 2;
  j.CombinationCount = 2;
  j.CombinationSizes = {1, 1};
  j.CombinationCases = {{1}, {2}};
  j.CombinationFactors = {{1.0}, {3.0}};
  LoadScene s(j);
  // Tab 1 is base case 2, the earthquake case, so its entered load of 2 must not appear.
  s.Draw(1);
  EXPECT_TRUE(s.log.empty());
  const auto notice = s.recording.Texts(Text(4826));
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(notice[0]->p1, QPoint(160, 570));
  EXPECT_EQ(notice[0]->font.Colour, ColourRed);
  EXPECT_TRUE(notice[0]->font.Bold);

  // The combination with the earthquake case's number shows its loads.
  LoadScene c(j);
  c.Draw(1, false);
  EXPECT_TRUE(c.recording.Texts(Text(4826)).empty());
  // Combination 2 takes case 2 with factor 3.0, hence 3 * 2 = 6.
  EXPECT_DOUBLE_EQ(c.One("KX")->Value, 6.0);
}

TEST(PlotNodalLoads3D, NothingWithoutCasesOfTheShownKindOrWithShortRows) {
  Job j = Frame(1);
  LoadScene s(j);
  s.Draw(0, false);  // no combinations
  EXPECT_TRUE(s.log.empty());
  Job shortRows = Frame(1);
  shortRows.NodalLoads[0].resize(3);
  // The row ends after three values, and index 1 is the y force of node 1. What the row lacks
  // counts as no load, so one arrow remains.
  shortRows.NodalLoads[0][1] = 4;
  LoadScene t(shortRows);
  t.Draw(0);
  EXPECT_EQ(t.log.size(), 1u);
}

}  // namespace
}  // namespace quorv::nodal_loads_3d_test
