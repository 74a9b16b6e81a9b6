// The stress and unity-check pages of a 3D beam: the simply supported beam
// of 8 m under 10 kN/m (midspan 80 kNm) with a section modulus of 4e-4 m3
// on every face and allowable stresses of 235 / -235 N/mm2 gives
// 80e6 / 4e5 = 200 N/mm2 at midspan and a unity check of 200 / 235 =
// 0.8511 by the elastic check; the colour and label rules on values set
// by hand.
#include <gtest/gtest.h>

#include "diagrams/stress_pages_3d.h"
#include "member_page_fixture_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv::stress_pages_3d_test {
namespace {

// The red lines of width 2 that divide the stress page.
constexpr std::size_t FrameLines = 3;

Job CheckedBeam() {
  Job job = SimplySupportedBeam();
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.BeamProps.Moduli3D.resize(1);
  job.BeamProps.Moduli3D[0] = {4e-4, 4e-4, 4e-4, 4e-4, 1e-5};
  job.BeamProps.StressLimits3D.resize(1);
  job.BeamProps.StressLimits3D[0] = {235.0, -235.0};
  return job;
}

struct StressRun : MemberPageRun3D {
  StressRun() : MemberPageRun3D(CheckedBeam()) {}
  void DrawPage(int tab, bool unityPage) {
    target.Clear();
    page.KindTab = tab;
    ASSERT_TRUE(DrawStressAndUnityDiagrams3D(page, job, results, st, ui, 1, 0, true, unityPage));
  }
  std::size_t Lines(TColour colour, int width, int style) const {
    return target.Find([&](const PlotRecord& p) {
                   return p.kind == PlotRecord::Kind::Line && p.pen.Colour == colour &&
                          p.pen.Width == width && p.pen.Style == style;
                 })
        .size();
  }
};

TEST(StressPages3D, TheElasticCheckOfTheBeamWorkedByHand) {
  StressRun run;
  run.DrawPage(3, true);
  EXPECT_NEAR(run.page.MaxStresses[100], 200.0, 1e-6);
  EXPECT_NEAR(run.page.MinStresses[100], -200.0, 1e-6);
  EXPECT_NEAR(run.page.Unities[100], 200.0 / 235.0, 1e-9);
  const PlotRecord* max = run.TextRecord(Text(2264) + "    0.8511");
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(max->font.Colour, ColourGreen);
  EXPECT_EQ(max->p1, QPoint(550, 60));
  EXPECT_NE(run.TextRecord(Text(2263) + "    0.0000"), nullptr);
  EXPECT_EQ(run.TextAt(100, 126), Text(3330));
  // The header at the unity-check places.
  EXPECT_EQ(run.TextAt(100, 39), "Beam no.:   1");
  EXPECT_EQ(run.TextAt(100, 81), "Base load case no.:  1");
  EXPECT_TRUE(run.st.DistributionMy.empty());
  // With the elastic buckling check the title says so.
  run.job.ElasticBucklingCheck = true;
  run.DrawPage(3, true);
  EXPECT_EQ(run.TextAt(100, 126), Text(3525));

  // The stress page: +-200 at midspan, all green below 235, whose line lies
  // beyond the range of either diagram.
  run.job.ElasticBucklingCheck = false;
  run.DrawPage(2, false);
  EXPECT_EQ(run.TextAt(660, 72), "   200.000");
  EXPECT_EQ(run.TextAt(660, 120), "  -200.000");
  EXPECT_EQ(run.TextAt(20, 213), "** Maximum stresses  [N/mm2]   **");
  // Red of width 2 only the page's lines: y = 0.35H, y = 0.4H and x = 0.5W.
  EXPECT_EQ(run.Lines(ColourRed, 2, PenSolid), FrameLines);
  EXPECT_EQ(run.Lines(ColourGreen, 2, PenSolid), 2u * 202u);
  EXPECT_EQ(run.Lines(ColourRed, 1, PenDot), 0u);
  // Tab 3 never shows the stress page.
  run.DrawPage(3, false);
  EXPECT_TRUE(run.target.records.empty());
}

TEST(StressPages3D, UnityLabelsAreRedStrictlyAboveOne) {
  StressRun run;
  run.DrawPage(3, true);
  for (const auto& [peak, colour] : {std::pair{1.0, ColourGreen}, std::pair{1.0001, ColourRed}}) {
    run.target.Clear();
    for (int i = 0; i <= 200; ++i)
      run.page.Unities[static_cast<std::size_t>(i)] = peak * 4.0 * i * (200 - i) / (200.0 * 200.0);
    run.st.Work.CurBeam = 1;
    run.canvas.BeginPlotCanvas();
    DrawUnityCheckPage3D(run.page, run.job, run.st);
    const PlotRecord* max =
        run.TextRecord(Text(2264) + FormatFixed(peak, 10, 4));
    ASSERT_NE(max, nullptr) << peak;
    EXPECT_EQ(max->font.Colour, colour) << peak;
  }
}

TEST(StressPages3D, TimberColoursFollowTheFlagsAndTheEarthquakeMaximumIsPrintedOnce) {
  StressRun run;
  run.DrawPage(2, false);
  // Eurocode 5: places 150 .. 200 exceed in tension, no limit lines.
  run.job.TimberCheckEC5 = true;
  for (int i = 0; i <= 200; ++i) {
    const auto k = static_cast<std::size_t>(i);
    run.page.MaxStresses[k] = 100.0 + i;
    run.page.MinStresses[k] = -50.0;
    run.page.MaxStressExceeded[k] = i >= 150 ? 1 : 0;
    run.page.MinStressExceeded[k] = 0;
  }
  run.st.Work.CurBeam = 1;
  run.st.DivisionCount = 200;
  run.target.Clear();
  DrawStressPage3D(run.page, run.job, run.st);
  // Segments ending at places 150 .. 200 and the closing one (place 200).
  EXPECT_EQ(run.Lines(ColourRed, 2, PenSolid), 52u + FrameLines);
  EXPECT_EQ(run.Lines(ColourRed, 1, PenDot), 0u);

  // The earthquake base case: the larger maximum once, at the minimum's turn.
  run.job.TimberCheckEC5 = false;
  run.job.Earthquake.SwitchedOn = true;
  run.job.Earthquake.EarthquakeCaseNo = 1;
  run.st.Work.ShowBaseCases = true;
  run.st.Work.ShownBaseCase = 1;
  for (int i = 0; i <= 200; ++i) run.page.MinStresses[static_cast<std::size_t>(i)] = 320.0;
  run.target.Clear();
  DrawStressPage3D(run.page, run.job, run.st);
  std::size_t maxima = 0;
  for (const PlotRecord& r : run.target.records)
    if (r.kind == PlotRecord::Kind::Text && r.p1 == QPoint(660, 72)) {
      ++maxima;
      EXPECT_EQ(r.text, "   320.000");
    }
  EXPECT_EQ(maxima, 1u);
}

}  // namespace
}  // namespace quorv::stress_pages_3d_test
