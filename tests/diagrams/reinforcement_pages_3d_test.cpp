// The reinforcement pages of a concrete 3D beam: the simply supported beam
// of 8 m with a section of 300 x 500 mm, covers of 50 mm, fck 30 and fyk
// 500 under q along local z. With q = 12.5 kN/m the midspan moment is
// qL^2/8 = 100 kNm, which needs 534.08 mm2 at the tension face
// (rectangular stress block, d = 450 mm); nothing bends about z, so the
// faces LEFT and RIGHT need nothing. The end shear qL/2 of q = 25 kN/m,
// 100 kN, is beyond the 55.7 kN the section carries without stirrups
// (vmin b d with k = 1.667), 50 kN of q = 12.5 kN/m is not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "diagrams/reinforcement_pages_3d.h"
#include "member_page_fixture_3d.h"
#include "model/localized_texts.h"
#include "plotwindow2d/load_result_window_model.h"
#include "render3d/beam_results_3d.h"

namespace quorv::reinforcement_pages_3d_test {
namespace {

Job ConcreteBeam(double q) {
  Job job = SimplySupportedBeam();
  job.DistLoads3D.LoadZ[0][0] = {q, q};
  job.ReinforcementData3D = true;
  job.ShiftedMomentLines3D = false;
  job.BeamProps.ReinforcementRows = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0}};
  job.BeamProps.ReinforcementCombinationNo = {-1};
  return job;
}

struct ReinforcementRun : MemberPageRun3D {
  explicit ReinforcementRun(double q) : MemberPageRun3D(ConcreteBeam(q)) {}
  void DrawPage(int tab, bool draw = true) {
    target.Clear();
    page.KindTab = tab;
    ASSERT_TRUE(DrawReinforcementDiagrams3D(page, job, results, st, ui, 1, 0, true, draw));
  }
  std::size_t Count(const std::string& text) const {
    return target.Find([&](const PlotRecord& p) {
                   return p.kind == PlotRecord::Kind::Text && p.text == text;
                 })
        .size();
  }
  // The value of the first "Maximum reinforcement: " label.
  double MaximumLabel(const std::string& suffix) const {
    for (const PlotRecord& r : target.records) {
      if (r.kind != PlotRecord::Kind::Text || r.text.rfind(Text(4875), 0) != 0) continue;
      EXPECT_EQ(r.text.substr(r.text.size() - suffix.size()), suffix) << r.text;
      return std::atof(r.text.c_str() + Text(4875).size());
    }
    ADD_FAILURE() << "no maximum label";
    return 0.0;
  }
};

TEST(ReinforcementPages3D, BendingReinforcementOfTheFacesWorkedByHand) {
  ReinforcementRun run(12.5);
  run.DrawPage(2, false);
  // Without drawing nothing is drawn and the faces stay for the caller.
  EXPECT_TRUE(run.target.records.empty());
  const TBeamResultsPass3D& r = ReinforcementResults3D(run.page);
  ASSERT_EQ(r.Required[0].size(), 201u);
  const double above = r.Required[0][100], under = r.Required[1][100];
  // Sagging: the one tension face carries it all, the other needs nothing.
  EXPECT_NEAR(std::max(above, under), 534.08, 534.08 * 0.002);
  EXPECT_EQ(std::min(above, under), 0.0);
  const std::size_t tension = above > under ? 0 : 1;
  EXPECT_NEAR(r.RequiredExtremes[tension][1], r.Required[tension][100], 1e-9);
  EXPECT_EQ(r.RequiredExtremes[tension][0], 0.0);  // nothing at the supports
  for (std::size_t face : {2u, 3u})
    for (double v : r.Required[face]) ASSERT_LE(v, 1e-10);
  EXPECT_TRUE(run.st.DistributionMy.empty());

  run.DrawPage(2);
  // Three faces say so, the fourth has its diagram with its maximum.
  EXPECT_EQ(run.Count(Text(4890)), 3u);
  EXPECT_EQ(run.Count(Text(4843)), 4u);  // the page's note and under each empty face
  EXPECT_NEAR(run.MaximumLabel(" [mm2]"), 534.08, 534.08 * 0.002);
  EXPECT_EQ(run.TextAt(150, 450), Text(4890));
  EXPECT_EQ(run.TextAt(650, 450), Text(4890));
  EXPECT_EQ(run.TextAt(tension == 0 ? 650 : 150, 180), Text(4890));
  EXPECT_EQ(run.TextAt(10, 66), Text(1720) + " " + Text(4870) + Text(4876));
  EXPECT_EQ(run.TextAt(510, 336), Text(1720) + " " + Text(4873) + Text(4877));
  // The header at the reinforcement places, the load-case line above.
  EXPECT_EQ(run.TextAt(500, 12), "Beam no.:   1");
  EXPECT_EQ(run.TextAt(100, 4), "Base load case no.:  1");  // [4.5] to even
  // Drawing clears the faces afterwards.
  EXPECT_TRUE(ReinforcementResults3D(run.page).Required[0].empty());
}

TEST(ReinforcementPages3D, ShearReinforcementOnlyWhereTheSectionNeedsIt) {
  ReinforcementRun needs(25.0);
  needs.DrawPage(3);
  // About y (the shear Vz of the bending about y) it needs stirrups, about z not.
  EXPECT_EQ(needs.Count(Text(4889)), 1u);
  EXPECT_EQ(needs.TextAt(400, 480), Text(4889));
  EXPECT_GT(needs.MaximumLabel(" [mm2] / 'm"), 0.0);
  EXPECT_EQ(needs.TextAt(10, 66), Text(4888) + " " + Text(4876));
  EXPECT_EQ(needs.Count(Text(4843)), 0u);
  const TBeamResultsPass3D& r = ReinforcementResults3D(needs.page);
  EXPECT_TRUE(r.Reinforcement.ShearReinforcementNeeded3D[0][1]);
  EXPECT_FALSE(r.Reinforcement.ShearReinforcementNeeded3D[1][1]);

  ReinforcementRun plain(12.5);
  plain.DrawPage(3);
  EXPECT_EQ(plain.Count(Text(4889)), 2u);
  EXPECT_EQ(plain.TextAt(400, 210), Text(4889));
}

TEST(ReinforcementPages3D, UnusableRowAndPerLengthSuffix) {
  // Covers that reach the depth: no design, every face says so, no
  // negative lever arm.
  Job job = ConcreteBeam(12.5);
  job.BeamProps.ReinforcementRows[0][4] = 0.6;
  job.BeamProps.ReinforcementRows[0][5] = 0.6;
  MemberPageRun3D run(job);
  run.page.KindTab = 2;
  ASSERT_TRUE(DrawReinforcementDiagrams3D(run.page, run.job, run.results, run.st, run.ui, 1, 0,
                                          true, true));
  std::size_t none = 0;
  for (const PlotRecord& p : run.target.records)
    if (p.kind == PlotRecord::Kind::Text && p.text == Text(4890)) ++none;
  EXPECT_EQ(none, 4u);

  struct Row {
    bool iso;
    int unitNo;
    const char* suffix;
  };
  for (const Row& r : {Row{true, 1, " / 'm"}, Row{true, 2, " / 'mm"}, Row{true, 3, " / 'm"},
                       Row{true, 4, " / 'mm"}, Row{false, 2, " / 'mm"}}) {
    Job j;
    j.UnitSystem = {r.iso, static_cast<std::uint8_t>(r.unitNo)};
    EXPECT_EQ(ShearReinforcementSuffix3D(j), r.suffix) << r.unitNo;
  }
}

TEST(ReinforcementEnvelopePages3D, EnvelopesOfTwoCasesAndTheHandOver) {
  // 12.5 and 7.5 kN/m: 100 and 60 kNm at midspan.
  Job job = ConcreteBeam(12.5);
  Job two = SimplySupportedBeam(1, 2);
  two.DistLoads3D.LoadZ[0][0] = {12.5, 12.5};
  two.DistLoads3D.LoadZ[1][0] = {7.5, 7.5};
  for (auto& c : two.DistLoads3D.Global) c.assign(1, false);
  two.ReinforcementData3D = true;
  two.ShiftedMomentLines3D = false;
  two.BeamProps.ReinforcementRows = job.BeamProps.ReinforcementRows;
  two.BeamProps.ReinforcementCombinationNo = {-1};
  ReinforcementRun run(12.5);
  MemberPageRun3D r(two);
  EnvelopeWindowState window;
  window.Open = true;
  window.CaseList = {1, 2, 2};
  window.LastIndex = 1;
  window.RangeText = "1-2,";
  r.canvas.HatchingOn = false;
  EXPECT_EQ(DrawReinforcementDiagrams3D(run.page, run.job, run.results, run.st, run.ui, 1, 0, true,
                                        false),
            true);
  const double single = std::max(ReinforcementResults3D(run.page).Required[0][100],
                                 ReinforcementResults3D(run.page).Required[1][100]);
  EXPECT_EQ(DrawReinforcementEnvelopes3D(r.page, r.job, r.results, r.state, r.settings, window, 1,
                                         true),
            2);
  // The window's list, to its last index, is now the whole-frame choice.
  EXPECT_EQ(r.state.Display.EnvelopeBaseCases, (TBereik{1, 2}));
  EXPECT_EQ(AppLoadResultSession().EnvelopeBaseCaseRangeText, "1-2");
  const TBeamResultsPass3D& env = ReinforcementResults3D(r.page);
  const std::size_t tension = env.RequiredMax[0][100] > env.RequiredMax[1][100] ? 0 : 1;
  // The larger case governs the maximum: the single case's 534.08 mm2.
  EXPECT_NEAR(env.RequiredMax[tension][100], single, 1e-9);
  EXPECT_NEAR(single, 534.08, 534.08 * 0.002);
  EXPECT_LT(env.RequiredMin[tension][100], 0.7 * single);
  // The label prints the rounded extent.
  // The label prints the extent rounded up to whole mm2.
  const std::string rounded = std::to_string(static_cast<int>(std::ceil(single)));
  EXPECT_NE(r.TextRecord(Text(4875) + "   " + rounded + ".000 [mm2]"), nullptr) << single;
  EXPECT_EQ(r.TextAt(100, 4), Text(1992) + " 1-2,");
  EXPECT_EQ(r.target.LineCount(MakeRGB(255, 255, 0), 4), 0u);
  r.canvas.HatchingOn = true;
  r.target.Clear();
  DrawReinforcementEnvelopes3D(r.page, r.job, r.results, r.state, r.settings, window, 1, true);
  EXPECT_EQ(r.target.LineCount(MakeRGB(255, 255, 0), 4), 4u * 200u);
}

}  // namespace
}  // namespace quorv::reinforcement_pages_3d_test
