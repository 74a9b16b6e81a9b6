// The check pages of the per-beam window on a recording canvas of 1000 x
// 600, on results of the 2D engine and the design code's point checks:
// stresses of a simply supported steel beam against M/W by hand, the same
// stresses in lb-in and cwt-in jobs, the unity checks against sigma/f, the
// reinforcement of a sagging concrete beam against the worked example of
// the reinforcement routine, and the pages a missing check or section
// leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "beam_page_fixture.h"
#include "beamplot2d/check_pages_2d.h"
#include "design/point_checks_2d.h"
#include "model/localized_texts.h"

namespace quorv::check_pages_2d_test {
namespace {

// A page run whose evaluation reaches the design code's point checks.
struct CheckPageRun : BeamPageRun {
  explicit CheckPageRun(const Job& j) : BeamPageRun(j) {
    s.Checks = &checks;
    checks.State.ChainResults = &run.state.results;
    checks.State.ChainMessages = &messages;
  }
  std::size_t Lines(TColour colour, int width = 0) const {
    return target.LineCount(colour, width);
  }
  DesignPointChecks2D checks;
};

// Simply supported over 4 under 10 downwards: midspan moment qL^2/8 = 20.
// With W = 1e-4 m3 the fibres carry 20 kNm / 1e-4 m3 = 200 N/mm2.
Job SteelBeam(double load = 10.0, std::int32_t cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(4, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, load, load, 270.0);
  Job job = f.Build();
  ElasticSteelChecks2D(job);
  return job;
}

constexpr int StressTab = 1, UnityTab = 2, Tabs = 3;

TEST(StressPage, SimplySupportedSteelBeamCarriesMOverWAtMidspan) {
  CheckPageRun r(SteelBeam());
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::Stresses);
  EXPECT_EQ(r.TextAt(550, 30), Text(2008) + " (   235.000 /  -235.000)");
  EXPECT_EQ(r.TextAt(100, 214), Text(2271));
  EXPECT_EQ(r.TextAt(600, 214), Text(2272));
  // ABOVE: compression -M/W; UNDER: tension +M/W.
  EXPECT_EQ(r.TextAt(550, 60), Text(1691));
  EXPECT_EQ(r.TextAt(735, 81), "-200.000");
  EXPECT_EQ(r.TextAt(735, 120), "200.000");
  EXPECT_NEAR(r.page.RatiosAbove[100], 200.0 / 235.0, 1e-9);
  EXPECT_NEAR(r.page.RatiosUnder[100], 200.0 / 235.0, 1e-9);
  // Inside the allowable stresses every loaded segment is green, and
  // neither limit lies inside its panel's range.
  EXPECT_GT(r.Lines(ColourGreen, 2), 2u * 199u);
  EXPECT_EQ(r.target.Find([](const PlotRecord& p) {
                       return p.kind == PlotRecord::Kind::Line && p.pen.Colour == ColourRed &&
                              p.pen.Style == PenDot;
                     }).size(),
            0u);
  EXPECT_TRUE(r.page.Notices.empty());
}

TEST(StressPage, LimitLinesAndRedSegmentsBeyondTheAllowableStresses) {
  // 1.2 times the load: 240 N/mm2, past 235, so the limits lie inside the range.
  CheckPageRun r(SteelBeam(12.0));
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_EQ(r.TextAt(735, 81), "-240.000");
  const auto limits = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Line && p.pen.Colour == ColourRed && p.pen.Style == PenDot;
  });
  // -235 in the ABOVE panel and +235 in the UNDER panel, across the beam.
  ASSERT_EQ(limits.size(), 2u);
  EXPECT_LT(limits[0]->p1.x(), 500);
  EXPECT_GT(limits[1]->p1.x(), 500);
  EXPECT_EQ(limits[0]->p1.y(), limits[0]->p2.y());
  EXPECT_GT(r.Lines(ColourRed, 2), 20u);
  EXPECT_GT(r.Lines(ColourGreen, 2), 20u);
}

TEST(StressPage, PoundsAndHundredweightsGiveTheSameStresses) {
  // A point load of 100 lb (1 cwt) at the middle of 100 in: M = 2500 lb in,
  // with W = 10 in3 a fibre stress of 250 lb/in2.
  const auto beam = [](std::uint8_t unitNo, double load, double E) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(100, 0);
    f.Beam(1, 2, TSection2D{E, 10.0, 100.0, 0.0, 0.3, 0.0});
    f.Pin(1), f.Roll(2, 0.0);
    f.PointLoad(1, 1, 50.0, load, 270.0);
    Job job = f.Build();
    job.UnitSystem = {false, unitNo};
    PropertyRow& row = job.BeamProps.PropertyRows[0];
    row[PropModulusAbove] = row[PropModulusUnder] = 10.0;
    row[PropMaxTension] = 30000.0;
    row[PropMaxCompression] = -30000.0;
    job.ElasticStressCheck = job.StressCalculation = true;
    return job;
  };
  for (const auto& [unitNo, load, E] : {std::tuple{1, 100.0, 3e7}, std::tuple{4, 1.0, 3e5}}) {
    SCOPED_TRACE(unitNo);
    CheckPageRun r(beam(static_cast<std::uint8_t>(unitNo), load, E));
    ASSERT_TRUE(r.Calculate());
    r.Draw(1, 0, true, StressTab, Tabs);
    EXPECT_EQ(r.TextAt(100, 214), Text(2273));
    EXPECT_EQ(r.TextAt(735, 81), "-250.000");
    EXPECT_EQ(r.TextAt(735, 120), "250.000");
  }
}

TEST(StressPage, AnUnloadedCaseDrawsFlatLinesInBothPanels) {
  CheckPageRun r(SteelBeam(10.0, 2));
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 1, true, StressTab, Tabs);
  EXPECT_TRUE(r.page.Notices.empty());
  EXPECT_EQ(r.TextCount(Text(1691)), 1u);
  EXPECT_EQ(r.TextCount(Text(2177)), 1u);
  EXPECT_DOUBLE_EQ(r.mapping.PlotYMin, 0.0);
  EXPECT_DOUBLE_EQ(r.mapping.PlotYMax, 0.0001);
}

TEST(StressPage, NoSectionGivesItsTextInsteadOfADiagram) {
  // A prismatic beam without moduli, and tapered beams without a width or a
  // height: text 2003 in both panels, no stress drawn, nothing divided by 0.
  const auto noModuli = [](Job& job) {
    job.BeamProps.PropertyRows[0][PropModulusAbove] = 0.0;
  };
  const auto noWidth = [](Job& job) {
    job.BeamProps.Prismatic[1] = false;
    job.BeamProps.PropertyRows[0][PropWidth] = 0.0;
    job.BeamProps.PropertyRows[0][PropVi] = 0.5;
    job.BeamProps.PropertyRows[0][PropVj] = 0.5;
  };
  const auto noHeightAtJ = [](Job& job) {
    job.BeamProps.Prismatic[1] = false;
    job.BeamProps.PropertyRows[0][PropWidth] = 0.3;
    job.BeamProps.PropertyRows[0][PropVi] = 0.5;
    job.BeamProps.PropertyRows[0][PropVj] = 0.0;
  };
  for (const auto& change : {std::function<void(Job&)>(noModuli), std::function<void(Job&)>(noWidth),
                             std::function<void(Job&)>(noHeightAtJ)}) {
    CheckPageRun r(SteelBeam());
    ASSERT_TRUE(r.Calculate());
    change(r.run.job);
    r.Draw(1, 0, true, StressTab, Tabs);
    EXPECT_EQ(r.TextAt(100, 420), Text(2003));
    EXPECT_EQ(r.TextAt(600, 420), Text(2003));
    EXPECT_EQ(r.TextCount(Text(1691)), 0u);
  }
}

TEST(StressPage, ATaperedBeamTakesItsHeightAtEachPlace) {
  // Heights 0.2 at I and 0.4 at J, width 0.1: at midspan h = 0.3 and
  // Wel = 0.1 x 0.09 / 6 = 1.5e-3 m3, so 20 kNm gives 13.333 N/mm2.
  CheckPageRun r(SteelBeam());
  ASSERT_TRUE(r.Calculate());
  r.run.job.BeamProps.Prismatic[1] = false;
  PropertyRow& row = r.run.job.BeamProps.PropertyRows[0];
  row[PropWidth] = 0.1, row[PropVi] = 0.2, row[PropVj] = 0.4;
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_NEAR(r.page.RatiosUnder[100], 20e-3 / 1.5e-3 / 235.0, 1e-9);
  // A beam of length 0 keeps the height at I: nothing divides by the length.
  TBeamEvaluation2D& s = r.s;
  s.Work.BeamLength = 0.0;
  DrawStressPage2D(r.page, r.run.job, r.run.state.results, s);
  EXPECT_TRUE(std::isfinite(r.page.RatiosAbove[200]));
}

TEST(StressPage, WithoutThePointChecksThePanelsSayNotAvailable) {
  BeamPageRun r(SteelBeam());
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_EQ(r.TextAt(100, 420), Text(9024));
  EXPECT_EQ(r.TextAt(600, 420), Text(9024));
}

// ---- Unity-check page ------------------------------------------------------------------

TEST(UnityPage, ElasticUnityIsStressOverAllowable) {
  CheckPageRun r(SteelBeam());
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, UnityTab, Tabs);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_EQ(r.TextAt(250, 120), Text(2001));
  const auto maximal = r.target.Texts(Text(2264) + " 0.8510638");
  ASSERT_EQ(maximal.size(), 1u);
  EXPECT_EQ(maximal[0]->font.Colour, ColourGreen);
  EXPECT_EQ(maximal[0]->p1, QPoint(550, 60));
  // PlotYMax 0.9: no line at 1.0.
  EXPECT_EQ(r.Lines(ColourRed, 1), 0u);

  CheckPageRun over(SteelBeam(12.0));
  ASSERT_TRUE(over.Calculate());
  over.Draw(1, 0, true, UnityTab, Tabs);
  const auto red = over.target.Texts(Text(2264) + " 1.0212766");
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0]->font.Colour, ColourRed);
  EXPECT_EQ(over.target.Find([](const PlotRecord& p) {
                          return p.kind == PlotRecord::Kind::Line && p.pen.Colour == ColourRed &&
                                 p.pen.Style == PenDot && p.p1.y() == p.p2.y();
                        }).size(),
            1u);
  // Buckling included is said in the title.
  over.run.job.ElasticBucklingCheck = true;
  over.Draw(1, 0, true, UnityTab, Tabs);
  EXPECT_EQ(over.TextAt(250, 120), Text(1999));
  // The elastic branch draws frame and header only on another tab.
  over.target.Clear();
  over.page.KindTab = 1;
  DrawUnityCheckPage2D(over.page, over.run.job, over.run.state.results, over.s);
  EXPECT_EQ(over.TextCount(Text(1999)), 0u);
  EXPECT_EQ(over.TextAt(100, 80), Text(1771) + " 1");
}

// The no-value marker of a place the check cannot judge is never drawn
// or printed as a unity: the page says what the check lacks.
TEST(UnityPage, WithoutAllowableStressesThePageSaysWhyInsteadOfAValue) {
  Job job = SteelBeam();
  job.BeamProps.PropertyRows[0][PropMaxTension] = 0.0;
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, UnityTab, Tabs);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_EQ(r.TextAt(100, 300), Text(9066));
  EXPECT_EQ(r.TextAt(100, 330), Text(9062) + ".");
  EXPECT_EQ(r.target.Find([](const PlotRecord& p) {
                       return p.kind == PlotRecord::Kind::Text &&
                              (p.text.find("E+28") != std::string::npos ||
                               p.text.find("e+28") != std::string::npos ||
                               p.text.rfind(Text(2264), 0) == 0);
                     }).size(),
            0u);
  EXPECT_EQ(r.Lines(ColourGreen, 2) + r.Lines(ColourRed, 2), 0u);
}

TEST(UnityPage, AConcreteBeamShowsAFlatLineJustBelowOne) {
  Job job = SteelBeam();
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam.assign(1, true);
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.run.job.BeamProps.Prismatic[1] = false;
  PropertyRow& row = r.run.job.BeamProps.PropertyRows[0];
  row[PropWidth] = 0.3, row[PropVi] = 0.5, row[PropVj] = 0.5;
  r.Draw(1, 0, true, UnityTab, Tabs);
  EXPECT_EQ(r.TextAt(550, 60), Text(2002));
  EXPECT_EQ(r.TextAt(550, 75), "(" + Text(4840) + ")");
  EXPECT_EQ(r.TextCount(Text(2264)), 0u);
  EXPECT_DOUBLE_EQ(r.mapping.PlotYMax, 1.0);
  EXPECT_GT(r.Lines(ColourGreen, 2), 200u);
  EXPECT_EQ(r.Lines(ColourRed, 1), 0u);
}

TEST(UnityPage, Eurocode3ModeOnTabOneNamesTheCase) {
  Job job = SteelBeam();
  job.ElasticStressCheck = false;
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, 1, 2);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_EQ(r.TextAt(200, 123), Text(2262));
  EXPECT_EQ(r.TextAt(100, 30), Text(377) + " 1");
  EXPECT_EQ(r.TextCount(Text(9024)), 0u);
  // No Eurocode 3 section: the page says so rather than drawing a marker.
  EXPECT_EQ(r.TextAt(100, 300), Text(9066));
  EXPECT_EQ(r.TextAt(100, 330), Text(9063) + ".");
  EXPECT_EQ(r.TextCount(Text(2264)), 0u);
  // Without the Eurocode 3 check the diagram says it is not available.
  BeamPageRun none(job);
  ASSERT_TRUE(none.Calculate());
  none.Draw(1, 0, true, 1, 2);
  EXPECT_EQ(none.TextAt(100, 300), Text(9024));
  EXPECT_EQ(none.TextAt(200, 123), Text(2262));
}

// An IPE 300 in S235, simply supported over 6 under 20 downwards: 90 kNm at
// midspan against Mpl = Wpl fy = 628.4e3 mm3 x 235 N/mm2 = 147.67 kNm.
TEST(UnityPage, Eurocode3DrawsTheUnityLineOfASteelSection) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 5.381e-3, 8.356e-5, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 20.0, 20.0, 270.0);
  Job job = f.Build();
  job.SelfWeight = false;
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropModulusAbove] = row[PropModulusUnder] = 557.1e-6;
  row[PropMaxTension] = 235.0, row[PropMaxCompression] = -235.0;
  row[PropWpWe] = 628.4 / 557.1;
  auto& p = job.BeamProps;
  p.EC3SectionTypeFlags.IOrH = {true};
  p.EC3StrongAxisFlags.IOrH = {true};
  auto& d = p.EC3SectionDimensions;
  d.IWidth = {150}, d.IHeight = {300}, d.IWebThickness = {7.1}, d.IFlangeThickness = {10.7};
  d.IRootRadius = {15};
  job.ElasticStressCheck = false;
  job.StressCalculation = false;
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, 1, 2);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_NEAR(r.page.UnityMax, 90.0 / (628.4e-6 * 235e3), 1e-4);
  EXPECT_EQ(r.TextAt(100, 300), "<none>");
  const auto maximal = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Text && p.text.rfind(Text(2264) + " 0.609", 0) == 0;
  });
  ASSERT_EQ(maximal.size(), 1u);
  EXPECT_EQ(maximal[0]->font.Colour, ColourGreen);
  EXPECT_GT(r.Lines(ColourGreen, 2), 100u);
}

// ---- Reinforcement page -------------------------------------------------------------------

// A concrete beam 300 x 500 over 8 under 12.5 downwards: 100 kNm at midspan.
Job ConcreteBeam(double heightI = 0.5, double heightJ = 0.5) {
  return ConcreteBeam2D({12.5}, heightI, heightJ);
}

TEST(ReinforcementPage, ASaggingBeamNeedsReinforcementUnderOnly) {
  CheckPageRun r(ConcreteBeam());
  ASSERT_TRUE(r.Calculate());
  r.canvas.PlotFontName = "Arial";
  r.Draw(1, 0, true, StressTab, Tabs);
  ASSERT_EQ(r.page.Drawn, BeamPageKind2D::Reinforcement);
  EXPECT_EQ(r.TextAt(525, 27), Text(4841));
  EXPECT_EQ(r.TextAt(525, 45), Text(4842) + "Eurocode EN 1992-1-1");
  EXPECT_EQ(r.TextCount(Text(2008)), 0u);
  EXPECT_NEAR(r.page.ReinforcementUnder[102], 535.011, 535.011 * 1e-6);
  for (int i = 2; i <= 202; ++i) EXPECT_EQ(r.page.ReinforcementAbove[i], 0.0) << i;
  // ABOVE: the advice and no maximum; UNDER: the maximum, in Courier New.
  EXPECT_EQ(r.TextAt(525, 132), Text(4852) + Text(4854));
  EXPECT_EQ(r.TextCount(Text(4846)), 0u);
  const auto maximum = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Text && p.text.rfind(Text(4847), 0) == 0;
  });
  ASSERT_EQ(maximum.size(), 1u);
  EXPECT_EQ(maximum[0]->p1, QPoint(525, 159));
  EXPECT_EQ(maximum[0]->font.Name, "Courier New");
  EXPECT_GE(std::stod(maximum[0]->text.substr(Text(4847).size())), 535.0);
  // The node-J minimum is 0 (no moment there): the advice again.
  EXPECT_EQ(r.TextAt(525, 174), Text(4852) + Text(4853));
  // The plot font is back for everything after the labels.
  EXPECT_EQ(r.canvas.PlotFontName, "Arial");
  EXPECT_EQ(r.target.records.back().font.Name, "Arial");
  // The titles of the panels.
  EXPECT_EQ(r.TextAt(20, 218), "*** " + Text(4844) + "  [mm2] *** ");
}

TEST(ReinforcementPage, AHoggingCantileverNeedsReinforcementAboveOnly) {
  // A cantilever of 4 under 12.5: 100 kNm hogging at the fixed end.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0);
  f.Beam(1, 2, TSection2D{3e7, 0.15, 3.125e-3, 0.0, 0.2, 0.0});
  f.Tapered(1, 0.3, 0.5, 0.5);
  f.Fix(1);
  f.DistributedLoad(1, 1, 12.5, 12.5, 270.0);
  Job job = f.Build();
  const Job simple = ConcreteBeam();
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam = simple.BeamProps.ConcreteBeam;
  job.BeamProps.ReinforcementRows = simple.BeamProps.ReinforcementRows;
  job.BeamProps.MomentShiftOff = true;
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_NEAR(r.page.ReinforcementAbove[2], 535.011, 535.011 * 1e-6);
  for (int i = 2; i <= 202; ++i) EXPECT_EQ(r.page.ReinforcementUnder[i], 0.0) << i;
  EXPECT_EQ(r.TextAt(525, 174), Text(4852) + Text(4853));
  EXPECT_EQ(r.target.Find([](const PlotRecord& p) {
                       return p.kind == PlotRecord::Kind::Text && p.text.rfind(Text(4846), 0) == 0;
                     }).size(),
            1u);
}

TEST(ReinforcementPage, ATaperedBeamTakesTheHeightAtEachPlace) {
  // Heights 0.4 and 0.6 meet 0.5 at midspan, where the moment is the same.
  CheckPageRun r(ConcreteBeam(0.4, 0.6));
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_NEAR(r.page.ReinforcementUnder[102], 535.011, 535.011 * 1e-6);
  r.run.job.ConcreteByEurocode = false;
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_EQ(r.TextAt(525, 45), Text(4842) + "NEN 6720 (VBC 1995)");
}

TEST(ReinforcementPage, ShiftedLinesKeepTheSaggingSteelAndItsMinimumUnder) {
  // With the shifted lines the sagging moment reaches node J (the shift
  // carries it towards the support), where the bars under need at least
  // 0.26 fctm / fyk b d = 0.26 x 2.896 / 500 x 300 x 450 = 203.3 mm2; above
  // nothing is needed anywhere.
  Job job = ConcreteBeam();
  job.BeamProps.MomentShiftOff = false;
  CheckPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  for (int i = 2; i <= 202; ++i) EXPECT_EQ(r.page.ReinforcementAbove[i], 0.0) << i;
  EXPECT_GT(r.page.ReinforcementUnder[102], 500.0);
  const auto minimum = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Text && p.text.rfind(Text(4849), 0) == 0;
  });
  ASSERT_EQ(minimum.size(), 1u);
  const double fctm = 0.30 * std::pow(30.0, 2.0 / 3.0);
  EXPECT_NEAR(std::stod(minimum[0]->text.substr(Text(4849).size())), 0.26 * fctm / 500.0 * 300 * 450,
              0.5);
}

TEST(ReinforcementPage, ShiftedLinesNotAvailableGiveTheNotice) {
  Job job = ConcreteBeam();
  job.BeamProps.MomentShiftOff = false;
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_EQ(r.TextAt(100, 420), Text(9024));
  EXPECT_EQ(r.TextCount(Text(4847)), 0u);
  // With the design code's shifted lines the page is drawn.
  CheckPageRun shifted(job);
  ASSERT_TRUE(shifted.Calculate());
  shifted.Draw(1, 0, true, StressTab, Tabs);
  EXPECT_EQ(shifted.TextCount(Text(9024)), 0u);
  EXPECT_GT(shifted.page.ReinforcementUnder[102], 500.0);
}

}  // namespace
}  // namespace quorv::check_pages_2d_test
