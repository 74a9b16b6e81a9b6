// The combination-beam page on a recording canvas of 1000 x 600, on
// results of the 2D engine and the design code's point checks: the range
// rules of the chain, a two-span continuous girder whose chain carries the
// moments and shears of its beams (qL^2/8 over the middle support, 9qL^2/128
// in the spans, 3qL/8 and 5qL/8 shears), its stresses M/W and unity checks
// sigma/f as steel beams, the reinforcement of a sagging concrete beam, and
// the pages of an empty chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "beam_page_fixture.h"
#include "beamplot2d/combination_beam_2d.h"
#include "beamplot2d/diagram_scaling.h"
#include "design/point_checks_2d.h"
#include "draw2d/plot_text_width.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv::combination_beam_2d_test {
namespace {

TEST(ChainRange, EachBeamIsMadeSymmetricBeforeFoldingAndRoundedAfter) {
  struct Case {
    double lo, hi;
    bool moment;
    double min, max;
  };
  const Case cases[] = {
      {5, 10, false, -10, 10},          // positive everywhere
      {-10, -5, false, -10, 10},        // negative everywhere
      {5, 5, false, -5, 5},             // constant
      {0, 0, true, 0.0001, 0},          // no moment: the zero line at the panel's top
      {0, 0, false, 0, 0.0001},         // no shear: the zero line at the base
      {-20, 11.232, true, -20, 12},     // rounded for display
  };
  for (const Case& c : cases) {
    ChainRange2D r;
    FoldSymmetricRange(r, c.lo, c.hi);
    FinishChainRange(r, c.moment);
    EXPECT_DOUBLE_EQ(r.Min, c.min) << c.lo << " " << c.hi;
    EXPECT_DOUBLE_EQ(r.Max, c.max) << c.lo << " " << c.hi;
  }
  ChainRange2D never;
  FinishChainRange(never, false);
  EXPECT_DOUBLE_EQ(never.Min, 0.0);
  EXPECT_DOUBLE_EQ(never.Max, 0.0001);
  double unity = 0.9999999;
  RoundForDisplay(unity);
  EXPECT_DOUBLE_EQ(unity, 1.0);
}

TEST(ChainRange, LabelsThatRoundToZeroHaveNoSign) {
  EXPECT_EQ(DiagramTickText(-1e-15, false), "   0.000");
  EXPECT_EQ(DiagramLabelText(-1e-15, false), "     0.000");
  EXPECT_EQ(DiagramTickText(-0.001, false), "  -0.001");
  EXPECT_EQ(DiagramLabelText(-20.0, false), "   -20.000");
}

std::string Trimmed(const std::string& t) {
  const auto b = t.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : t.substr(b);
}

// Two beams of 4 on three supports under 10 downwards.
Job TwoSpanGirder(double load = 10.0) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(8, 0);
  const TSection2D steel{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0};
  f.Beam(1, 2, steel), f.Beam(2, 3, steel);
  f.Pin(1), f.Roll(2, 0.0), f.Roll(3, 0.0);
  f.DistributedLoad(1, 1, load, load, 270.0);
  f.DistributedLoad(1, 2, load, load, 270.0);
  Job job = f.Build();
  for (PropertyRow& row : job.BeamProps.PropertyRows) {
    row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
    row[PropMaxTension] = 235.0;
    row[PropMaxCompression] = -235.0;
  }
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
  return job;
}

struct ChainRun : BeamPageRun {
  explicit ChainRun(const Job& j) : BeamPageRun(j) {
    s.Checks = &checks;
    checks.State.ChainResults = &run.state.results;
    checks.State.ChainMessages = &messages;
  }
  void Draw(const TBereik& chain, const std::string& text, int tab = 0, int caseIndex = 0,
            bool base = true) {
    target.Clear();
    run.state.Display.RangeItems = chain;
    run.state.Display.CombinationBeamText = text;
    chainPage.KindTab = tab;
    chainPage.BaseCaseMode = base;
    DrawCombinationBeam2D(chainPage, run.job, run.state.results, s, messages, caseIndex);
  }
  // The red curve lines of a panel between two heights, in drawing order.
  std::vector<const PlotRecord*> Curve(int top, int bottom, TColour colour = ColourRed) const {
    return target.Find([&](const PlotRecord& p) {
      return p.kind == PlotRecord::Kind::Line && p.pen.Colour == colour && p.pen.Width == 1 &&
             p.pen.Style == PenSolid && p.p1.y() >= top && p.p1.y() <= bottom &&
             p.p2.y() >= top && p.p2.y() <= bottom;
    });
  }
  DesignPointChecks2D checks;
  CombinationBeamPage2D chainPage{canvas, mapping, run.state, settings};
};

TEST(CombinationBeamPage, TheChainOfATwoSpanGirderCarriesTheMomentsOfItsBeams) {
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  r.Draw({1, 2}, "1-2");
  ASSERT_TRUE(r.chainPage.Notices.empty());
  const CombinationBeamPage2D& p = r.chainPage;
  EXPECT_EQ(p.Segments, 2);
  EXPECT_DOUBLE_EQ(p.ChainLength, 8.0);
  // qL^2/8 = 20 over the middle support, 11.232 at the place of the coarse
  // pass nearest to 1.5 (11.25 there), rounded up to 12.
  EXPECT_DOUBLE_EQ(std::fabs(p.RangeM.Min) + std::fabs(p.RangeM.Max), 32.0);
  EXPECT_DOUBLE_EQ(std::max(std::fabs(p.RangeM.Min), std::fabs(p.RangeM.Max)), 20.0);
  EXPECT_LT(p.RangeM.Min * p.RangeM.Max, 0.0);
  // 5qL/8 = 25 at the middle support, 3qL/8 = 15 at the ends.
  EXPECT_DOUBLE_EQ(p.RangeV.Min, -25.0);
  EXPECT_DOUBLE_EQ(p.RangeV.Max, 25.0);
  EXPECT_DOUBLE_EQ(p.RangeN.Min, 0.0);
  EXPECT_DOUBLE_EQ(p.RangeN.Max, 0.0001);

  // Geometry of the page.
  EXPECT_EQ(r.mapping.PlotMarginX, 50);
  EXPECT_EQ(r.mapping.PlotMarginBottom, 30);
  EXPECT_EQ(p.PanelTop1, 42);
  EXPECT_EQ(p.PanelTop2, 216);
  EXPECT_EQ(p.PanelTop3, 414);
  EXPECT_EQ(p.PanelTitleHeight, 24);
  EXPECT_EQ(p.AxisXStep, 90);
  // The moment axis at 216 - rnd(19.5) = 196, its ticks 17 apart from 181;
  // the labels show -M.
  EXPECT_EQ(r.target.Find([](const PlotRecord& q) {
                      return q.kind == PlotRecord::Kind::Line && q.p1 == QPoint(25, 196) &&
                             q.p2 == QPoint(975, 196);
                    }).size(),
            1u);
  // Base and top of the panel, with the sign of the moment labels.
  EXPECT_EQ(r.TextAt(1, 181), Trimmed(FormatFixed(0.0 - p.RangeM.Min, 8, 3)));
  EXPECT_EQ(r.TextAt(1, 181 - 5 * 17), Trimmed(FormatFixed(0.0 - p.RangeM.Max, 8, 3)));
  for (int j = 0; j <= 10; ++j) {
    const std::string label = FormatFixed(j * 0.8, 8, 3);
    EXPECT_EQ(r.TextAt(51 + 90 * j, 197), Trimmed(label)) << j;
  }

  // Every place of each segment lies where the beam's own distribution
  // puts it: 201 places per beam, the second beam shifted by 4.
  const std::vector<const PlotRecord*> moment = r.Curve(p.PanelTop1, p.PanelTop2 - 1);
  ASSERT_EQ(moment.size(), 2u * 201u);
  const double scale = 90.0 / (p.RangeM.Max - p.RangeM.Min);
  for (std::int32_t beam = 1; beam <= 2; ++beam) {
    TBeamEvaluation2D own;
    ComputeBeam2D(r.run.job, r.run.state.results, own, r.messages, beam, 0, true, true, 0, 0, 0);
    for (int i = 0; i <= 200; ++i) {
      const QPoint at = moment[static_cast<std::size_t>((beam - 1) * 201 + i)]->p2;
      EXPECT_EQ(at.x(), 50 + DeviceRound((4.0 * (beam - 1) + i * 0.02) * 900.0 / 8.0));
      EXPECT_EQ(at.y(), 186 - DeviceRound((own.DistributionM[static_cast<std::size_t>(i)] -
                                           p.RangeM.Min) * scale));
    }
    EXPECT_NEAR(std::fabs(own.DistributionM[beam == 1 ? 200 : 0]), 20.0, 1e-9);
    EXPECT_NEAR(std::fabs(own.DistributionM[beam == 1 ? 75 : 125]), 11.25, 1e-9);
  }
  // The header names the chain and the case.
  EXPECT_EQ(r.TextAt(50, 22), Text(2281) + "1-2");
  EXPECT_EQ(r.TextAt(50, 5), Text(1771) + " 1");
  EXPECT_EQ(r.TextCount("(1)"), 3u);
  EXPECT_EQ(r.TextCount("(2)"), 3u);
}

TEST(CombinationBeamPage, TheCaseDescriptionStandsClearOfTheCaseLine) {
  // On the header's first line the description of the case stands at
  // 0.23 W, or further right where the case line of a language runs longer.
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  r.run.job.BaseCaseTexts = {"", "dead load"};
  for (int language : {1, 2, 3}) {
    ScopedLanguage scoped(language);
    r.Draw({1, 2}, "1-2");
    const std::vector<const PlotRecord*> line = r.target.Find([](const PlotRecord& q) {
      return q.kind == PlotRecord::Kind::Text && q.p1.y() == 5;
    });
    const auto find = [&line](const std::string& text) -> const PlotRecord* {
      for (const PlotRecord* q : line)
        if (q->text == text) return q;
      return nullptr;
    };
    const PlotRecord* caseLine = find(Text(1771) + " 1");
    const PlotRecord* description = find("dead load");
    ASSERT_TRUE(caseLine && description) << language;
    const int end = caseLine->p1.x() + PlotTextWidth(&r.target, caseLine->font, caseLine->text);
    EXPECT_GE(description->p1.x(), std::max(230, end)) << language;
    if (language == 2) {
      EXPECT_EQ(description->p1.x(), 230) << "the place the page gives it";
    }
  }
}

TEST(CombinationBeamPage, ABeamListedTwiceIsDrawnTwiceAndCountedTwice) {
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  r.Draw({1, 2, 1}, "1,2,1");
  EXPECT_DOUBLE_EQ(r.chainPage.ChainLength, 12.0);
  EXPECT_EQ(r.chainPage.Segments, 3);
  EXPECT_EQ(r.TextCount("(1)"), 6u);
  EXPECT_EQ(r.TextAt(51 + 900, 197), "12.000");
}

TEST(CombinationBeamPage, StressesAndUnityChecksOfSteelBeams) {
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  r.Draw({1, 2}, "1-2", 1);
  ASSERT_EQ(r.chainPage.Drawn, ChainPage2D::Stresses);
  ASSERT_TRUE(r.chainPage.Notices.empty());
  // M/W = 20 kNm / 1e-4 m3 = 200 N/mm2 over the middle support, 112.32
  // at the coarse place in the span (rounded to 113), the two fibres with
  // opposite signs.
  for (const ChainRange2D& fibre : {r.chainPage.RangeStressAbove, r.chainPage.RangeStressUnder}) {
    EXPECT_DOUBLE_EQ(std::max(std::fabs(fibre.Min), std::fabs(fibre.Max)), 200.0);
    EXPECT_DOUBLE_EQ(std::min(std::fabs(fibre.Min), std::fabs(fibre.Max)), 113.0);
  }
  EXPECT_DOUBLE_EQ(r.chainPage.RangeStressAbove.Max, -r.chainPage.RangeStressUnder.Min);
  EXPECT_EQ(r.chainPage.StressPanelTop2, 321);
  EXPECT_EQ(r.TextCount(Text(747)), 0u);

  r.Draw({1, 2}, "1-2", 2);
  ASSERT_EQ(r.chainPage.Drawn, ChainPage2D::UnityCheck);
  EXPECT_EQ(r.chainPage.UnityPanelTop, 120);
  EXPECT_EQ(r.chainPage.UnityPanelBase, 570);
  // 200 / 235 = 0.8511 below 1: all green, no line at 1.0.
  EXPECT_NEAR(r.chainPage.ChainUnityMax, 0.9, 1e-12);
  EXPECT_EQ(r.Curve(0, 600, ColourRed).size(), 0u);
  EXPECT_EQ(r.Curve(0, 600, ColourGreen).size(), 2u * 201u);
  const auto dotted = [&] {
    return r.target.Find([](const PlotRecord& q) {
      return q.kind == PlotRecord::Kind::Line && q.pen.Colour == ColourMaroon &&
             q.pen.Style == PenDot && q.p1.x() == 50 && q.p2.x() == 950;
    });
  };
  EXPECT_TRUE(dotted().empty());

  // 1.3 times the load: 1.1064 at the support, red there, the line at 1.0.
  ChainRun heavy(TwoSpanGirder(13.0));
  ASSERT_TRUE(heavy.Calculate());
  heavy.Draw({1, 2}, "1-2", 2);
  EXPECT_GT(heavy.Curve(0, 600, ColourRed).size(), 0u);
  const auto line = heavy.target.Find([](const PlotRecord& q) {
    return q.kind == PlotRecord::Kind::Line && q.pen.Colour == ColourMaroon &&
           q.pen.Style == PenDot && q.p1.x() == 50 && q.p2.x() == 950;
  });
  ASSERT_FALSE(line.empty());
  const double top = heavy.chainPage.ChainUnityMax;
  EXPECT_GE(top, 1.1064);
  EXPECT_EQ(line[0]->p1.y(), 570 - DeviceRound(450.0 / top));
}

TEST(CombinationBeamPage, ABeamWithoutSectionModuliShowsFlatSegmentsAndNoCheck) {
  Job job = TwoSpanGirder();
  job.BeamProps.PropertyRows[1][PropModulusAbove] = 0.0;
  ChainRun r(job);
  ASSERT_TRUE(r.Calculate());
  r.Draw({1, 2}, "1-2", 1);
  EXPECT_EQ(r.TextCount(Text(747)), 2u);
  r.Draw({1, 2}, "1-2", 2);
  EXPECT_EQ(r.TextCount(Text(2275)), 1u);
  // The Eurocode 3 mode puts the unity page on every tab but 0.
  r.run.job.ElasticStressCheck = false;
  for (int tab : {1, 2, 3}) {
    r.Draw({1, 2}, "1-2", tab);
    EXPECT_EQ(r.chainPage.Drawn, ChainPage2D::UnityCheck) << tab;
    EXPECT_EQ(r.TextCount(Text(2278)), 1u) << tab;
  }
}

// A concrete beam 300 x 500 over 8 under 12.5: 100 kNm at midspan, the
// worked example of the reinforcement routine (C30, B500, covers 50),
// and an unloaded steel beam beside it.
Job ConcreteAndSteel() {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(8, 0), f.Node(12, 0), f.Node(16, 0);
  f.Beam(1, 2, TSection2D{3e7, 0.15, 3.125e-3, 0.0, 0.2, 0.0});
  f.Beam(3, 4, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Tapered(1, 0.3, 0.5, 0.5);
  f.Pin(1), f.Roll(2, 0.0), f.Pin(3), f.Roll(4, 0.0);
  f.DistributedLoad(1, 1, 12.5, 12.5, 270.0);
  Job job = f.Build();
  job.ReinforcementCalc = true;
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
  job.BeamProps.ConcreteBeam.assign(2, false);
  job.BeamProps.ConcreteBeam[0] = true;
  job.BeamProps.ReinforcementRows.assign(2, ReinforcementRow{});
  ReinforcementRow& rr = job.BeamProps.ReinforcementRows[0];
  rr[1] = 30.0, rr[2] = 500.0, rr[3] = 0.05, rr[4] = 0.05;
  job.BeamProps.MomentShiftOff = true;
  PropertyRow& steel = job.BeamProps.PropertyRows[1];
  steel[PropModulusAbove] = steel[PropModulusUnder] = 1e-4;
  steel[PropMaxTension] = 235.0;
  steel[PropMaxCompression] = -235.0;
  return job;
}

TEST(CombinationBeamPage, AConcreteBeamShowsItsReinforcementAndAUnityOfOne) {
  ChainRun r(ConcreteAndSteel());
  ASSERT_TRUE(r.Calculate());
  r.Draw({1, 2}, "1-2", 3);
  ASSERT_EQ(r.chainPage.Drawn, ChainPage2D::Reinforcement);
  ASSERT_TRUE(r.chainPage.Notices.empty());
  // The steel beam was drawn last: a flat line with "n.a.".
  EXPECT_EQ(r.TextCount(Text(863)), 2u);
  // Re-evaluate beam 1 for its midspan: the UNDER side carries the worked
  // example, exactly what the design code's routine gives there.
  r.run.state.Display.RangeItems = {1};
  r.Draw({1}, "1", 3);
  EXPECT_NEAR(r.chainPage.ReinfUnder[100], 535.01, 535.01 * 0.002);
  EXPECT_EQ(r.chainPage.ReinfAbove[100], 0.0);
  EXPECT_GE(r.chainPage.RangeReinfUnder.Max, 535.0);
  // One label pair at most per panel, each with its cross.
  const auto labels = r.target.Find([](const PlotRecord& q) {
    return q.kind == PlotRecord::Kind::Text && q.font.Colour == ColourRed && q.font.Bold &&
           q.p1.y() > 321;
  });
  EXPECT_LE(labels.size(), 2u);
  EXPECT_GE(labels.size(), 1u);

  // On the unity page the concrete beam is 0.99999999 on one scale of at
  // least 1 for both segments.
  r.Draw({2, 1}, "2,1", 2);
  EXPECT_GE(r.chainPage.ChainUnityMax, 1.0);
  const auto green = r.Curve(0, 600, ColourGreen);
  ASSERT_EQ(green.size(), 2u * 201u);
  const int y = 570 - DeviceRound(0.99999999 * 450.0 / r.chainPage.ChainUnityMax);
  for (std::size_t i = 201; i < green.size(); ++i) EXPECT_EQ(green[i]->p2.y(), y) << i;
}

TEST(CombinationBeamPage, AnEmptyChainDrawsThePageWithoutSegments) {
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  for (int tab : {0, 1, 2, 3}) {
    r.Draw({}, "", tab);
    EXPECT_TRUE(r.chainPage.Notices.empty()) << tab;
    EXPECT_EQ(r.chainPage.Segments, 0) << tab;
    EXPECT_EQ(r.TextAt(50, 22), Text(2281)) << tab;
    for (const PlotRecord& q : r.target.records) {
      EXPECT_LT(std::abs(q.p1.x()) + std::abs(q.p1.y()) + std::abs(q.p2.x()) + std::abs(q.p2.y()),
                10000)
          << tab;
      EXPECT_EQ(q.text.find("nan"), std::string::npos) << tab;
    }
  }
  r.Draw({}, "", 0);
  EXPECT_EQ(r.TextAt(51, 197), "0.000");
}

// A check that fails the way a fault deep inside would.
class ThrowingChecks : public DesignPointChecks2D {
 public:
  bool UnityCheckAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t, std::int32_t,
                           double, double, double, double, double,
                           std::vector<TKnikKipMaatgevend>&, TPointCheck2D&) override {
    throw std::runtime_error("check failed");
  }
};

TEST(CombinationBeamPage, AFailureEndsThePageWithOneNotice) {
  ChainRun r(TwoSpanGirder());
  ASSERT_TRUE(r.Calculate());
  ThrowingChecks throwing;
  r.s.Checks = &throwing;
  r.Draw({1, 2}, "1-2", 2);
  ASSERT_EQ(r.chainPage.Notices.size(), 1u);
  EXPECT_EQ(r.chainPage.Notices[0].TextNo, 4466);
  EXPECT_EQ(r.chainPage.Segments, 0);
}

}  // namespace
}  // namespace quorv::combination_beam_2d_test
