// The envelopes of a 3D beam over the cases of the envelope window, on the
// simply supported beam of 8 m (torsion held at node 1): case 1 q = 10
// kN/m along local z, case 2 q = -5 kN/m along local z, case 3 q = 5 kN/m
// along local y. By hand: midspan My qL^2/8 = 80, -40 and 0; end shear Vz
// qL/2 = 40, -20, 0; Mz only from case 3, 2.5 x (8 - x), 40 at midspan.
// With W = 4e-4 m3 on every face case 1 stresses the fibres to 80e6 / 4e5
// = 200 N/mm2 at midspan, a unity check of 200 / 235.
#include "diagrams/envelopes_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/force_envelope_pages_3d.h"
#include "diagrams/stress_pages_3d.h"
#include "member_page_fixture_3d.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv::envelopes_3d_test {
namespace {

Job ThreeCaseBeam() {
  Job job = SimplySupportedBeam(1, 3);
  job.DistLoads3D.LoadZ[1][0] = {-5.0, -5.0};
  job.DistLoads3D.LoadY[2][0] = {5.0, 5.0};
  for (auto& c : job.DistLoads3D.Global) c.assign(1, false);
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.BeamProps.Moduli3D.assign(1, {4e-4, 4e-4, 4e-4, 4e-4, 1e-5});
  job.BeamProps.StressLimits3D.assign(1, {235.0, -235.0});
  return job;
}

struct EnvelopeRun : MemberPageRun3D {
  EnvelopeRun() : MemberPageRun3D(ThreeCaseBeam()) {}
  std::int32_t Forces(std::vector<std::int32_t> cases) {
    window.CaseList = std::move(cases);
    window.LastIndex = static_cast<std::int32_t>(window.CaseList.size()) - 1;
    std::int32_t count = 0;
    const auto& list = ForceEnvelopeCases3D(window, false, {}, count);
    return ComputeForceEnvelopes3D(job, results, st, ui, list, count, false, 1);
  }
  // The stored sign of a positive qz moment and of a positive qy moment.
  std::pair<double, double> Signs() {
    EXPECT_TRUE(ComputeBeamForceDistribution3D(job, results, st, ui, 1, 0, true, false));
    const double y = st.DistributionMy[100] > 0.0 ? 1.0 : -1.0;
    EXPECT_TRUE(ComputeBeamForceDistribution3D(job, results, st, ui, 1, 2, true, false));
    const double z = st.DistributionMz[100] > 0.0 ? 1.0 : -1.0;
    return {y, z};
  }
  EnvelopeWindowState window;
};

TEST(Envelopes3D, ForceEnvelopesWorkedByHand) {
  EnvelopeRun r;
  const auto [sy, sz] = r.Signs();
  EXPECT_EQ(r.Forces({1, 2, 3}), 3);
  const TBeamEvaluation3D& s = r.st;
  ASSERT_EQ(s.EnvelopeMaxMy3D.size(), 201u);
  EXPECT_NEAR(s.EnvelopeMaxMy3D[100], sy > 0 ? 80.0 : 40.0, 1e-9);
  EXPECT_NEAR(s.EnvelopeMinMy3D[100], sy > 0 ? -40.0 : -80.0, 1e-9);
  EXPECT_NEAR(std::max(std::abs(s.EnvelopeMaxVz3D[0]), std::abs(s.EnvelopeMinVz3D[0])), 40.0, 1e-9);
  EXPECT_NEAR(std::abs(s.EnvelopeMaxVz3D[0] - s.EnvelopeMinVz3D[0]), 60.0, 1e-9);
  // Mz of case 3 alone, the other cases 0: one bound is 0 along the beam.
  EXPECT_NEAR(sz > 0 ? s.EnvelopeMaxMz3D[100] : -s.EnvelopeMinMz3D[100], 40.0, 1e-9);
  EXPECT_NEAR(sz > 0 ? s.EnvelopeMinMz3D[100] : s.EnvelopeMaxMz3D[100], 0.0, 1e-9);
  for (std::size_t i = 0; i <= 200; ++i) {
    ASSERT_NEAR(s.EnvelopeMaxMx3D[i], 0.0, 1e-9);
    ASSERT_NEAR(s.EnvelopeMinN3D[i], 0.0, 1e-9);
  }
  // One case: maximum and minimum are that case.
  r.Forces({2});
  for (std::size_t i = 0; i <= 200; i += 25) ASSERT_EQ(r.st.EnvelopeMaxMy3D[i], r.st.EnvelopeMinMy3D[i]);
}

TEST(Envelopes3D, CaseListsAndTheWholeFrameChoice) {
  EnvelopeRun r;
  // 0 reads case 1, 9 is no case.
  EXPECT_EQ(r.Forces({0, 9}), 1);
  // The whole-frame list is read to its own end, the window's index stays.
  r.window.CaseList = {1, 2};
  r.window.LastIndex = 1;
  const TBereik whole{1, 3};
  std::int32_t count = 0;
  const auto& list = ForceEnvelopeCases3D(r.window, true, whole, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(&list, &whole);
  EXPECT_EQ(r.window.LastIndex, 1);
  EXPECT_EQ(ComputeForceEnvelopes3D(r.job, r.results, r.st, r.ui, list, count, false, 1), 2);
  // Case 2 is not in it: the smallest midspan My is case 3's 0.
  EXPECT_NEAR(std::min(std::abs(r.st.EnvelopeMinMy3D[100]), std::abs(r.st.EnvelopeMaxMy3D[100])),
              0.0, 1e-9);
  // A beam outside the job computes nothing; the start values stay.
  EXPECT_EQ(ComputeForceEnvelopes3D(r.job, r.results, r.st, r.ui, list, count, false, 2), 0);
  EXPECT_EQ(r.st.EnvelopeMaxMy3D[100], -1e28);
}

TEST(Envelopes3D, StressAndUnityEnvelopesWorkedByHand) {
  EnvelopeRun r;
  r.window.CaseList = {1, 2, 3};
  r.window.LastIndex = 2;
  StressEnvelopes3D env;
  ComputeStressEnvelopes3D(r.job, r.results, r.st, r.ui, r.window, false, 1, env);
  EXPECT_EQ(env.CasesEnveloped, 3);
  // Case 1's 80 kNm bends both faces to 200 N/mm2 at midspan.
  EXPECT_NEAR(env.EnvelopeMaxStress3D[100], 200.0, 1e-6);
  EXPECT_NEAR(env.EnvelopeMinStress3D[100], -200.0, 1e-6);
  EXPECT_NEAR(env.Unity.Max[100], 200.0 / 235.0, 1e-9);
  // Case 3 bends about z alone: 40 kNm / 4e-4 m3 = 100 N/mm2.
  EXPECT_NEAR(env.Unity.Min[100], 100.0 / 235.0, 1e-9);
  // Only the window's own list, read to its end.
  r.window.LastIndex = 7;
  ComputeStressEnvelopes3D(r.job, r.results, r.st, r.ui, r.window, false, 1, env);
  EXPECT_EQ(env.CasesEnveloped, 3);
}

bool AllZero(const TKrachtsverdeling& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; });
}

TEST(ForceEnvelopePages3D, MomentsPageOfTheThreeCases) {
  EnvelopeRun r;
  // Cases 1 and 2 bend about z by round-off only: their Vy and Mz end
  // values made exactly 0, so Mz is case 3's alone, whose end moments are
  // 0 as well.
  for (std::int64_t c : {0, 1})
    for (std::int64_t k : {1, 5, 7, 11}) SetSystemValue(r.results, c * 12 + k, 0.0);
  for (std::int64_t k : {5, 11}) SetSystemValue(r.results, 2 * 12 + k, 0.0);
  ++r.results.Engine3D.EndForceStoreVersion3D;
  const auto [sy, sz] = r.Signs();
  r.window = {};
  r.window.Open = true;
  r.window.CaseList = {1, 2, 3};
  r.window.LastIndex = 2;
  r.window.RangeText = "1, 2, 3,";
  r.target.Clear();
  EXPECT_EQ(DrawForceEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1), 3);
  EXPECT_EQ(r.TextAt(520, 6), Text(3320) + Text(3336) + " [kN.m]  **");
  EXPECT_EQ(r.TextAt(20, 306), "** Envelope MOMENTS Y (bending)  [kN.m]  **");
  EXPECT_EQ(r.TextAt(10, 210), Text(1992));
  EXPECT_EQ(r.TextAt(10, 240), "1, 2, 3,");
  // No torsion: the panel says so.
  EXPECT_EQ(r.TextAt(700, 180), Text(4891));
  // My from 80 to -40 (or the other way), printed after the second pass.
  EXPECT_EQ(r.TextAt(415, 135), sy > 0 ? "    80.000" : "    40.000");
  EXPECT_EQ(r.TextAt(415, 165), sy > 0 ? "   -40.000" : "   -80.000");
  // Mz comes from case 3 alone: one of its lines is 0 along the beam. A
  // minimum of 0 leaves out the minimum's line and the band; a maximum of
  // 0 only the maximum's line, and the extreme printed as the maximum is
  // the smallest value that is not 0 (-2.5 x 0.04 x 7.96 at place 1).
  const bool maximumZero = AllZero(r.st.EnvelopeMaxMz3D);
  ASSERT_TRUE(maximumZero || AllZero(r.st.EnvelopeMinMz3D)) << sz;
  EXPECT_EQ(r.target.LineCount(MakeRGB(255, 255, 0), 4), maximumZero ? 402u : 201u);
  if (maximumZero) {
    EXPECT_EQ(r.TextAt(415, 210), "    -0.796");
  }
  EXPECT_TRUE(r.st.DistributionMy.empty());
  EXPECT_FALSE(r.page.EnvelopeWindowOpen);

  // The forces page keeps 1995 also with eccentric ends.
  r.job.EccentricConnections3D = true;
  r.window.SelectedTab = 1;
  r.target.Clear();
  DrawForceEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1);
  EXPECT_EQ(r.TextAt(10, 150), Text(1995));
  EXPECT_EQ(r.TextAt(520, 6), Text(3321) + "[kN]   **");
  EXPECT_EQ(r.TextAt(700, 180), Text(4891));  // no normal force either

  // An empty list: the frame and the header, no diagram, no band.
  r.window.CaseList.clear();
  r.window.LastIndex = -1;
  r.target.Clear();
  EXPECT_EQ(DrawForceEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1), 0);
  EXPECT_EQ(r.TextAt(10, 90), "Beam no.:   1");
  EXPECT_EQ(r.target.LineCount(MakeRGB(255, 255, 0), 4), 0u);
  EXPECT_EQ(r.TextRecord(Text(4891)), nullptr);
  // A closed window: nothing at all.
  r.window.Open = false;
  r.target.Clear();
  DrawForceEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1);
  EXPECT_TRUE(r.target.records.empty());
}

TEST(StressEnvelopePages3D, StressAndUnityPagesOfTheThreeCases) {
  EnvelopeRun r;
  r.window.Open = true;
  r.window.CaseList = {1, 2, 3};
  r.window.LastIndex = 2;
  r.window.RangeText = "1-3,";
  r.window.SelectedTab = 2;
  StressEnvelopes3D env;
  const auto limitLines = [&] {
    return r.target.Find([](const PlotRecord& p) {
                     return p.kind == PlotRecord::Kind::Line && p.pen.Colour == ColourRed &&
                            p.pen.Width == 1 && p.pen.Style == PenDot;
                   })
        .size();
  };
  // The limits 235 and -235 lie beyond the extents +-200: no limit line.
  r.target.Clear();
  EXPECT_EQ(DrawStressEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1, 0, env),
            3);
  EXPECT_NE(r.TextRecord(Text(3324) + "   200.000"), nullptr);
  EXPECT_NE(r.TextRecord(Text(3326) + "  -200.000"), nullptr);
  EXPECT_EQ(r.TextAt(100, 150), Text(1992));
  EXPECT_EQ(r.TextAt(100, 180), "1-3,");
  EXPECT_EQ(limitLines(), 0u);
  EXPECT_EQ(r.window.PlotMarginX, 90);
  // A limit equal to the extent is no line either; one inside it is.
  r.job.BeamProps.StressLimits3D[0] = {200.0, -150.0};
  r.target.Clear();
  DrawStressEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1, 0, env);
  EXPECT_EQ(limitLines(), 1u);
  // The stress page only on the window's tab 2.
  r.window.SelectedTab = 3;
  r.target.Clear();
  DrawStressEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1, 0, env);
  EXPECT_EQ(r.TextRecord(Text(3324) + "   200.000"), nullptr);

  // The unity page: case 1's 200 / 235 at most, the band across the page.
  r.job.BeamProps.StressLimits3D[0] = {235.0, -235.0};
  r.target.Clear();
  r.window.PlotMarginX = 70;
  r.window.PlotMarginBottom = 40;
  EXPECT_EQ(DrawStressEnvelopes3D(r.page, r.job, r.results, r.st, r.ui, r.window, false, 1, 1, env),
            3);
  EXPECT_EQ(r.TextAt(100, 126), Text(3330));
  EXPECT_EQ(r.TextAt(100, 90), Text(1992) + "1-3,");
  EXPECT_EQ(r.target.LineCount(MakeRGB(255, 255, 0), 4), 201u);
  EXPECT_EQ(r.page.Mapping.PlotMarginX, 70);  // the margins of the page before
  bool label = false;
  for (const PlotRecord& p : r.target.records)
    label = label || (p.kind == PlotRecord::Kind::Text && p.text == "    0.8511");
  EXPECT_TRUE(label);
  r.job.ElasticBucklingCheck = true;
  EXPECT_EQ(UnityEnvelopeTitle3D(r.job), 3331);
}

TEST(ForceEnvelopePages3D, UnitLabelsOfTheTitles) {
  struct Row {
    bool iso;
    int no;
    const char* moment;
    const char* force;
  };
  for (const Row& r : {Row{true, 1, " [kN.m]  **", "[kN]"}, Row{true, 3, " [N.m]   **", "[N]"},
                       Row{false, 1, " [lb.in]  **", "[lb]"}, Row{false, 6, " [cwt.yd] **", "[cwt]"}}) {
    Job job;
    job.UnitSystem = {r.iso, static_cast<std::uint8_t>(r.no)};
    EXPECT_EQ(EnvelopeMomentLabel3D(job), r.moment);
    EXPECT_EQ(EnvelopeForceUnit3D(job), r.force);
  }
}

}  // namespace
}  // namespace quorv::envelopes_3d_test
