// The per-beam page on a recording canvas of 1000 x 600: the forces page of
// a fixed-fixed beam against its closed form, titles by unit system, the
// header, thread-like, switched-off and concrete beams, the page choice by
// kind tab, and the pages still to come.
#include <gtest/gtest.h>

#include "beam_page_fixture.h"
#include <QLine>
#include <string>
#include <vector>

#include "model/localized_texts.h"

namespace quorv::beam_page_2d_test {
namespace {

TEST(ForcesPage, FixedFixedBeamShowsItsClosedFormExtremes) {
  BeamPageRun r(FixedFixedBeamUnderUniformLoad());
  ASSERT_TRUE(r.Calculate());
  r.Draw(1);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::Forces);
  // Labels at (0.285, ..) and values at (0.415, ..) of the page.
  EXPECT_EQ(r.TextAt(285, 60), "Max. Moment:");
  EXPECT_EQ(r.TextAt(415, 60), "13.333");   // qL^2/12 with the moment sign turned
  EXPECT_EQ(r.TextAt(415, 90), "-6.667");   // -qL^2/24
  EXPECT_EQ(r.TextAt(285, 135), Text(2256));
  EXPECT_EQ(r.TextAt(415, 135), "20.000");  // qL/2
  EXPECT_EQ(r.TextAt(415, 165), "-20.000");
  // No normal force (up to the solver's rounding): both labels 0, ticks
  // from 0 to 0.0001.
  EXPECT_NEAR(std::stod(r.TextAt(415, 210)), 0.0, 1e-12);
  EXPECT_NEAR(std::stod(r.TextAt(415, 240)), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(r.mapping.PlotYMin, 0.0);
  EXPECT_DOUBLE_EQ(r.mapping.PlotYMax, 0.0001);
  EXPECT_EQ(r.target.Texts("  -0.000").size(), 0u);
  // Titles, with the unit of the job.
  EXPECT_EQ(r.TextAt(520, 6), "** MOMENTS distribution [kN.m]   **");
  EXPECT_EQ(r.TextAt(20, 306), "** SHEAR FORCES distribution [kN]  **");
  EXPECT_EQ(r.TextAt(520, 306), "** NORMAL FORCES distribution [kN]**");
  // The three diagram lines: red, width 2; the moment line's ends lie on
  // the panel's base line (PlotYMin at y 246).
  EXPECT_GT(r.target.LineCount(ColourRed, 2), 600u);
}

// Every tick value of the three panels stands at its tick: under an X tick,
// centred on it, or beside a Y tick, centred on its height (the box of a
// text as the canvas measures it on a target that only records).
TEST(ForcesPage, TickValuesStandAtTheirTicks) {
  BeamPageRun r(FixedFixedBeamUnderUniformLoad());
  ASSERT_TRUE(r.Calculate());
  r.Draw(1);
  std::vector<QLine> ticks;
  for (const PlotRecord& rec : r.target.records)
    if (rec.kind == PlotRecord::Kind::Line && rec.pen.Colour == ColourBlack) {
      const QLine l(rec.AbsoluteP1(), rec.AbsoluteP2());
      if ((l.dx() == 0 || l.dy() == 0) && std::abs(l.dx() + l.dy()) <= 20) ticks.push_back(l);
    }
  int values = 0;
  for (const PlotRecord& rec : r.target.records) {
    if (rec.kind != PlotRecord::Kind::Text || rec.font.Colour != ColourMaroon ||
        rec.font.Size != r.canvas.PlotFontSize - 3 ||
        rec.text.find_first_not_of(" -+.0123456789E") != std::string::npos)
      continue;
    ++values;
    const int size = rec.font.Size;
    const QRect box(rec.AbsoluteP1(), QSize((static_cast<int>(rec.text.size()) * size * 4 + 4) / 5,
                                            (size * 4 + 2) / 3));
    bool atTick = false;
    for (const QLine& t : ticks) {
      if (t.dx() == 0)  // an X tick: the value under it, centred
        atTick |= std::abs(t.x1() - box.center().x()) <= 1 &&
                  box.top() - std::max(t.y1(), t.y2()) >= 0 &&
                  box.top() - std::max(t.y1(), t.y2()) <= 3;
      else  // a Y tick: the value right of it, centred on its height
        atTick |= std::abs(t.y1() - box.center().y()) <= 1 &&
                  box.left() - std::max(t.x1(), t.x2()) >= 0 &&
                  box.left() - std::max(t.x1(), t.x2()) <= 4;
    }
    EXPECT_TRUE(atTick) << rec.text << " at " << box.x() << "," << box.y();
  }
  EXPECT_GE(values, 30);  // six values on each of the six axes, the origin's shared
}

TEST(ForcesPage, HeaderTextsStandAtTheirFractions) {
  Job job = FixedFixedBeamUnderUniformLoad();
  job.BaseCaseTexts = {"", "  dead load  "};
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.run.state.JobFileName = "/tmp/portal frame.qvi";
  r.Draw(1);
  EXPECT_EQ(r.TextAt(10, 90), Text(1783).substr(0, Text(1783).find_last_not_of(' ') + 1) + "   1");
  EXPECT_EQ(r.TextAt(10, 120), Text(1991) + "  1" + Text(2007) + "  2");
  EXPECT_EQ(r.TextAt(10, 30), Text(1987) + "portal frame");
  EXPECT_EQ(r.TextAt(285, 30), Text(2008));
  EXPECT_EQ(r.TextAt(10, 150), Text(1771) + " 1");
  EXPECT_EQ(r.TextAt(10, 168), "dead load");
  EXPECT_EQ(r.TextAt(10, 195), Text(1995));
  EXPECT_EQ(r.TextAt(10, 210), "<none>");  // not an adjusted beam
  // Base case 1 without a description is the self weight.
  r.run.job.BaseCaseTexts.clear();
  r.Draw(1);
  EXPECT_EQ(r.TextAt(10, 168), Text(2049));
}

TEST(ForcesPage, UnitLabelsFollowTheUnitSystem) {
  const struct {
    bool si;
    int no;
    const char* moment;
    const char* force;
  } cases[] = {{true, 1, "[kN.m]", "[kN]"},   {true, 2, "[kN.mm]", "[kN]"},
               {true, 3, "[N.m]", "[N]"},     {true, 4, "[N.mm]", "[N]"},
               {false, 1, "[lb.in]", "[lb]"}, {false, 3, "[lb.yd]", "[lb]"},
               {false, 4, "[cwt.in]", "[cwt]"}, {false, 6, "[cwt.yd]", "[cwt]"}};
  for (const auto& c : cases) {
    Job job;
    job.UnitSystem = {c.si, static_cast<std::uint8_t>(c.no)};
    EXPECT_EQ(MomentUnitLabel(job), c.moment) << c.no;
    EXPECT_EQ(ForceUnitLabel(job), c.force) << c.no;
  }
}

TEST(ForcesPage, AThreadLikeBeamShowsItsNormalForceOnly) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(3, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.Support(2, 1e30, 0.0, 0.0);  // free along the beam
  f.NodalLoad(1, 2, 12.0, 0.0, 0.0);
  Job job = f.Build();
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[0].IsThread = true;
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1);
  EXPECT_EQ(r.TextCount(Text(2270)), 2u);
  EXPECT_EQ(r.TextAt(600, 150), Text(2270));
  EXPECT_EQ(r.TextAt(100, 450), Text(2270));
  EXPECT_EQ(r.TextCount("Max. Moment:"), 0u);
  EXPECT_EQ(r.TextCount(Text(2256)), 0u);
  EXPECT_EQ(r.TextCount(Text(2259)), 1u);
}

TEST(ForcesPage, ASwitchedOffBeamIsOneLineOfText) {
  Job job = FixedFixedBeamUnderUniformLoad();
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[0].IsThread = true;
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.run.job.BeamProps.ThreadBeams[0].SwitchedOffInCase = {true};
  r.Draw(1);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::SwitchedOff);
  ASSERT_EQ(r.target.records.size(), 1u);
  EXPECT_EQ(r.target.records[0].p1, QPoint(150, 300));
  EXPECT_EQ(r.target.records[0].text, Text(347) + "1" + Text(2265));
  EXPECT_EQ(r.target.records[0].font.Colour, ColourRed);
  EXPECT_EQ(r.target.records[0].font.Size, 11);
}

TEST(ForcesPage, AConcreteBeamsTitlesCarryTheReinforcementNotes) {
  Job job = FixedFixedBeamUnderUniformLoad();
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam.assign(2, false);
  job.BeamProps.ConcreteBeam[0] = true;
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.run.job.BeamProps.Prismatic[1] = false;
  r.Draw(1);
  EXPECT_EQ(r.TextAt(520, 6), Text(2267) + "[kN.m] " + Text(2266) + "   **");
  EXPECT_EQ(r.TextAt(20, 306), Text(2268) + "[kN]" + Text(4892) + "  **");
  r.run.job.ConcreteByEurocode = false;
  r.Draw(1);
  EXPECT_EQ(r.TextAt(20, 306), Text(2268) + "[kN]  **");
  r.run.job.BeamProps.MomentShiftOff = true;
  r.Draw(1);
  EXPECT_EQ(r.TextAt(520, 6), Text(2267) + "[kN.m]   **");
}

TEST(BeamPageChoice, KindTabsAndCheckModes) {
  Job job = FixedFixedBeamUnderUniformLoad();
  const struct {
    bool elastic, stress, reinforcement;
    int tab;
    BeamPageKind2D page;
  } cases[] = {
      {true, true, false, 0, BeamPageKind2D::Forces},
      {true, true, false, 1, BeamPageKind2D::Stresses},
      {true, true, false, 2, BeamPageKind2D::UnityCheck},
      {false, true, false, 1, BeamPageKind2D::UnityCheck},
      {true, false, true, 1, BeamPageKind2D::Stresses},
      {true, false, true, 2, BeamPageKind2D::UnityCheck},
      {true, false, false, 1, BeamPageKind2D::None},
      {false, false, false, 1, BeamPageKind2D::UnityCheck},
  };
  for (const auto& c : cases) {
    job.ElasticStressCheck = c.elastic;
    job.StressCalculation = c.stress;
    job.ReinforcementCalc = c.reinforcement;
    EXPECT_EQ(ChooseBeamPage2D(job, 1, c.tab, 3), c.page) << c.elastic << c.stress << c.tab;
  }
  job.ReinforcementCalc = true;
  job.BeamProps.Prismatic[1] = false;
  job.BeamProps.ConcreteBeam.assign(2, false);
  job.BeamProps.ConcreteBeam[0] = true;
  EXPECT_EQ(ChooseBeamPage2D(job, 1, 1, 3), BeamPageKind2D::Reinforcement);
}

TEST(BeamPageChoice, APageWithoutItsChecksDrawsFrameHeaderAndItsNotice) {
  Job job = FixedFixedBeamUnderUniformLoad();
  job.StressCalculation = true;
  job.BeamProps.PropertyRows[0][PropModulusAbove] = 1e-4;
  job.BeamProps.PropertyRows[0][PropModulusUnder] = 1e-4;
  BeamPageRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw(1, 0, true, 1, 3);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::Stresses);
  EXPECT_EQ(r.TextAt(100, 420), Text(9024));
  EXPECT_EQ(r.TextAt(100, 135), Text(1771) + " 1");
  EXPECT_EQ(r.TextCount("Max. Moment:"), 0u);
  // The header band's line at 0.35 and the title band's at 0.4.
  EXPECT_EQ(r.target.Find([](const PlotRecord& p) {
                       return p.kind == PlotRecord::Kind::Line && p.p1 == QPoint(0, 210) &&
                              p.p2 == QPoint(1000, 210);
                     }).size(),
            1u);
  r.Draw(1, 0, true, 2, 3);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_EQ(r.TextAt(100, 300), Text(9024));
  // An elastic job without stresses: tab 1 is an empty page.
  r.run.job.StressCalculation = false;
  r.Draw(1, 0, true, 1, 2);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::None);
  EXPECT_TRUE(r.target.records.empty());
}

TEST(BeamPageChoice, ATinyPageDrawsItsTextsAtSizeOne) {
  BeamPageRun r(FixedFixedBeamUnderUniformLoad(), QSize(40, 30));
  ASSERT_TRUE(r.Calculate());
  r.canvas.PlotFontSize = 0;
  r.Draw(1);
  for (const PlotRecord& p : r.target.records)
    if (p.kind == PlotRecord::Kind::Text) {
      EXPECT_GE(p.font.Size, 1) << p.text;
    }
}

}  // namespace
}  // namespace quorv::beam_page_2d_test
