// The whole-frame result plots on results of the real engine: header,
// legend, scale, force diagrams, envelopes, support reactions and the
// dispatcher, recorded primitive by primitive; the numbers are checked
// against statics worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "../draw2d/frame_fixtures.h"
#include "../engine2d/report_run_2d.h"
#include "engine2d/beam_result_store_2d.h"
#include "design/point_checks_2d.h"
#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "plotwindow2d/envelope_ranges.h"
#include "plotwindow2d/frame_result_plots_2d.h"

namespace quorv::frame_result_plots_2d_test {
namespace {

constexpr double Free = 1.1e28;
constexpr double L = 8.0;
constexpr double Q = 10.0;

// Each test writes its own output file: the tests run side by side.
std::string OutputName(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string("b08_") + info->name() + name + ".out";
}

// A calculated job and a recorded plot of it at 1000 x 600.
struct ResultPlot {
  ReportRun2D run;
  testing::RecordedPlot rec;
  FrameResultPlotState s;

  explicit ResultPlot(const Job& job, const std::string& name = "")
      : run(job, OutputName(name)), rec(run.job) {
    EXPECT_TRUE(run.Run());
    rec.settings.ScientificFormat = false;
    rec.settings.RainbowColoursOn = false;
    rec.canvas.RainbowColoursOn = false;
    rec.canvas.HatchingOn = false;
    rec.canvas.BeginPlotCanvas();
    s.OptionsOpen = true;
  }
  ~ResultPlot() {
    // The run's output file and its plot information beside it.
    std::remove(run.path.c_str());
    std::remove((run.path.substr(0, run.path.rfind('.')) + ".qvp").c_str());
  }
  Results& results() { return run.state.results; }
  void Paint(FrameResultKind kind) {
    s.Kind = kind;
    rec.target.Clear();
    rec.plot.Notices.clear();
    PlotForceDiagrams2D(rec.plot, results(), s);
  }
  std::vector<const PlotRecord*> TextsIn(TColour colour) const {
    return rec.target.Find([colour](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.font.Colour == colour;
    });
  }
  bool HasNotice(int textNo) const {
    for (const PlotNotice& n : rec.plot.Notices)
      if (n.TextNo == textNo) return true;
    return false;
  }
};

Job SimpleBeam(double q, int cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, q, q, 270.0);
  return f.Build();
}

std::string Fixed(double v) {
  return FormatFixed(v, 8, 3);
}

// ---- Range texts --------------------------------------------------------------------------

TEST(EnvelopeRanges, TableOfTexts) {
  struct Row {
    const char* text;
    int limit;
    bool combinations;
    std::vector<std::int32_t> list;  // accepted
    int textNo;                      // refused
  };
  const std::vector<Row> rows = {
      {"1,3-6", 6, false, {1, 3, 4, 5, 6}, 0},
      {"6-3", 6, false, {6, 5, 4, 3}, 0},
      {"1-3,2-4", 6, false, {1, 2, 3, 2, 3, 4}, 0},
      {"2,,3", 6, false, {}, 1418},
      {"2,3,", 6, false, {}, 1418},
      {"", 6, false, {}, 1418},
      {"3-0", 6, false, {}, 1418},
      {"1.5", 6, false, {}, 1417},
      {"1 3", 6, false, {}, 1417},
      {"7", 6, false, {}, 1419},
      {"7", 7, false, {7}, 0},  // the earthquake case counts in the limit
      {"70000", 6, false, {}, 1419},
      {"123456789", 6, false, {}, 1419},
      {"99999999999999", 6, false, {}, 1419},
      {"1-3-5", 6, false, {}, 4378},
      {"3", 2, true, {}, 1421},
  };
  for (const Row& r : rows) {
    const EnvelopeRangeResult got = ParseEnvelopeRange(r.text, r.limit, r.combinations);
    EXPECT_EQ(got.Error, r.textNo != 0) << r.text;
    EXPECT_EQ(got.TextNo, r.textNo) << r.text;
    if (r.textNo == 0) {
      EXPECT_EQ(got.List, r.list) << r.text;
    }
  }
  const EnvelopeRangeResult big = ParseEnvelopeRange("7", 6, false);
  EXPECT_EQ(big.Text, Text(1419) + Text(1420) + "6");
  EXPECT_EQ(ParseEnvelopeRange("3", 2, true).Text, Text(1421) + Text(1422) + "2");
}

TEST(EnvelopeRanges, FiftyOnePiecesAtMost) {
  std::string text = "1";
  for (int k = 1; k < 51; ++k) text += ",1";
  EXPECT_FALSE(ParseEnvelopeRange(text, 3, false).Error);
  EXPECT_EQ(ParseEnvelopeRange(text + ",1", 3, false).TextNo, 9000);
}

TEST(EnvelopeRanges, AllCases) {
  EXPECT_EQ(AllCasesRangeText(0), "");
  EXPECT_EQ(AllCasesRangeText(1), "1");
  EXPECT_EQ(AllCasesRangeText(6), "1-6");
}

// ---- Header, legend, scale -----------------------------------------------------------------

TEST(FrameResultHeader, CaseLineAndDescription) {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  Job job = f.Build();
  job.BaseCaseTexts.assign(4, "");
  job.BaseCaseTexts[2] = "  Wind  ";
  job.CombinationCount = 1;
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  job.CombinationTexts.assign(2, "");
  testing::RecordedPlot rec(job);
  rec.canvas.BeginPlotCanvas();
  FrameResultPlotState s;
  const int fs = rec.canvas.PlotFontSize;

  s.LoadCaseIndex = 1;
  DrawPlotHeader2D(rec.plot, s);
  auto head = rec.target.Texts("BASE load case:   2");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0]->AbsoluteP1(), QPoint(750, 5));
  EXPECT_EQ(head[0]->font.Size, fs - 1);
  ASSERT_EQ(rec.target.Texts("Wind").size(), 1u);
  EXPECT_EQ(rec.target.Texts("Wind")[0]->AbsoluteP1(), QPoint(750, 25));

  rec.target.Clear();
  s.LoadCaseIndex = 0;
  DrawPlotHeader2D(rec.plot, s);
  EXPECT_EQ(rec.target.Texts(Text(2049)).size(), 1u);

  // Beyond the last case: pulled back.
  rec.target.Clear();
  s.LoadCaseIndex = 7;
  DrawPlotHeader2D(rec.plot, s);
  EXPECT_EQ(s.LoadCaseIndex, 2);

  // A geometrically non-linear job shows its failure case.
  rec.target.Clear();
  job.GeomNonLinear = true;
  job.FailureBaseCase = 3;
  s.LoadCaseIndex = 0;
  DrawPlotHeader2D(rec.plot, s);
  EXPECT_EQ(rec.target.Texts("BASE load case:   3").size(), 1u);
  job.GeomNonLinear = false;

  // A combination without description: one line only.
  rec.target.Clear();
  s.BaseCasesShown = false;
  s.LoadCaseIndex = 0;
  DrawPlotHeader2D(rec.plot, s);
  EXPECT_EQ(rec.target.Count(PlotRecord::Kind::Text), 1u);
  EXPECT_EQ(rec.target.Texts("LOAD CASE COMB.:   1").size(), 1u);
  EXPECT_EQ(s.Eval.Work.ShownCombination, 1);
}

TEST(FrameResultLegend, BoxesValuesAndUnityBand) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  const Job job = f.Build();
  testing::RecordedPlot rec(job);
  rec.settings.ScientificFormat = false;
  rec.canvas.BeginPlotCanvas();
  DrawColourLegend(rec.plot, false, 1000, 600, 10.0, -4.0, "Moments");
  const double values[] = {10, 8, 6, 4, 2, 0, -2, -4};
  for (int k = 0; k < 8; ++k) {
    const auto t = rec.target.Texts(Fixed(values[k]));
    ASSERT_EQ(t.size(), 1u) << k;
    EXPECT_EQ(t[0]->AbsoluteP1().x(), DeviceRound((0.19 + k * (0.4 / 7 + 0.01)) * 1000)) << k;
  }
  EXPECT_EQ(rec.target.Texts("LEGEND Moments").size(), 1u);

  rec.target.Clear();
  DrawColourLegend(rec.plot, false, 1000, 600, 3.0, 3.0 + 1e-11, "x");
  EXPECT_EQ(rec.target.Count(PlotRecord::Kind::Line), 1u);

  // Unity mode with a top of at least 1: boxes 0 and 1 red, 2..7 green,
  // and the band stays green afterwards.
  rec.target.Clear();
  DrawColourLegend(rec.plot, true, 1000, 600, 1.2, 0.0, "u");
  const auto boxes = rec.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Width == 5;
  });
  ASSERT_EQ(boxes.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    const TColour c = boxes[static_cast<std::size_t>(k)]->pen.Colour;
    if (k < 2) {
      EXPECT_GT(RedOf(c), GreenOf(c)) << k;
    } else {
      EXPECT_GT(GreenOf(c), RedOf(c)) << k;
    }
  }
  EXPECT_EQ(rec.canvas.RainbowWavelengthMin, 495);
  EXPECT_EQ(rec.canvas.RainbowWavelengthMax, 570);
}

TEST(FrameResultScale, WorkedByHand) {
  PlotMapping m;
  m.PlotXMin = -1, m.PlotXMax = 11.5, m.PlotYMin = -0.5, m.PlotYMax = 5.75;
  TUnitSystem kNm;
  // S = 18.75, R = |10| + |-10| = 20: k = |18.75 (1.15 + 0.575) / 320| / 2.
  EXPECT_NEAR(ForceDiagramScale(m, kNm, 10, -10, false, 1.0), 0.050537109375, 1e-12);
  // Equal extremes: R = 1, except for the single-case normal forces.
  EXPECT_NEAR(ForceDiagramScale(m, kNm, 5, 5, false, 1.0), 20 * 0.050537109375, 1e-12);
  EXPECT_NEAR(ForceDiagramScale(m, kNm, 5, 5, true, 1.0), 2 * 0.050537109375, 1e-12);
  TUnitSystem kNmm;
  kNmm.UnitNo = 2;
  EXPECT_NEAR(ForceDiagramScale(m, kNmm, 10, -10, false, 2.0), 2 * 0.050537109375 / 1000, 1e-15);
}

// ---- Force diagrams -------------------------------------------------------------------------

TEST(FrameForceDiagrams, SimplySupportedBeamUnderUniformLoad) {
  ResultPlot p(SimpleBeam(Q));
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  EXPECT_EQ(p.s.Caption, Text(2028));
  EXPECT_EQ(p.rec.target.Texts(Text(2029)).size(), 1u);
  const double stored = p.s.Eval.DistributionM[100];
  EXPECT_NEAR(std::fabs(stored), Q * L * L / 8, 1e-9);
  // One label: the ends carry no moment. It shows the negated stored value.
  const int labelSize = p.rec.canvas.PlotFontSize - 4;
  const auto labels = p.rec.target.Find([labelSize](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Text && r.font.Size == labelSize &&
           (r.font.Colour == ColourRed || r.font.Colour == ColourBlue);
  });
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, Fixed(-stored));
  EXPECT_EQ(labels[0]->font.Colour, stored > 0 ? ColourRed : ColourBlue);
  // The line lies at Y - k M (world Y down the screen): sagging under a
  // downward load is drawn below the beam when M < 0 is stored.
  const PlotMapping& m = p.rec.mapping;
  const int yBeam = m.DeviceY(0.0);
  const int yMid = m.DeviceY(0.0 - p.s.DiagramValueScale * stored);
  EXPECT_EQ(stored < 0, yMid > yBeam);
  const auto atMid = p.rec.target.Find([&](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.p2.y() == yMid &&
           r.p2.x() == m.DeviceX(L / 2);
  });
  EXPECT_FALSE(atMid.empty());
}

TEST(FrameForceDiagrams, FixedBeamLabelsAtEndsAndMiddleAndRainbowLegend) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, Q, Q, 270.0);
  ResultPlot p(f.Build());
  p.Paint(FrameResultKind::Moments);
  const double end = Q * L * L / 12, mid = Q * L * L / 24;
  EXPECT_NEAR(std::fabs(p.s.Eval.DistributionM[0]), end, 1e-9);
  EXPECT_NEAR(std::fabs(p.s.Eval.DistributionM[100]), mid, 1e-9);
  EXPECT_EQ(p.rec.target.Texts(Fixed(-p.s.Eval.DistributionM[0])).size(), 2u);
  EXPECT_EQ(p.rec.target.Texts(Fixed(-p.s.Eval.DistributionM[100])).size(), 1u);
  // With rainbow colours: black labels and the legend of the moments.
  p.rec.canvas.RainbowColoursOn = true;
  p.Paint(FrameResultKind::Moments);
  const auto mids = p.rec.target.Texts(Fixed(-p.s.Eval.DistributionM[100]));
  ASSERT_FALSE(mids.empty());
  EXPECT_EQ(mids.back()->font.Colour, ColourBlack);
  EXPECT_EQ(p.rec.target.Texts("LEGEND " + Text(1852)).size(), 1u);
}

// The box a recorded text takes, as the canvas measures a text on a target
// that only records.
QRect BoxOf(const PlotRecord& r) {
  const int size = std::max(1, r.font.Size);
  return QRect(r.AbsoluteP1(), QSize((static_cast<int>(r.text.size()) * size * 4 + 4) / 5,
                                     (size * 4 + 2) / 3));
}

TEST(FrameForceDiagrams, ValueLabelsKeepClearOfEachOtherAndOfTheNodeNumbers) {
  // A portal with fixed feet under a wind load and a load on the rafter: at
  // the corners the labels of the columns' and the rafter's ends meet the
  // node numbers.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(0, 4), f.Node(6, 4), f.Node(6, 0);
  f.Beam(1, 2), f.Beam(2, 3), f.Beam(3, 4);
  f.Fix(1), f.Fix(4);
  f.NodalLoad(1, 2, 12.0, 0.0, 0.0);
  f.DistributedLoad(1, 2, Q, Q, 270.0);
  for (const FrameResultKind kind :
       {FrameResultKind::Moments, FrameResultKind::ShearForces, FrameResultKind::NormalForces}) {
    ResultPlot p(f.Build());
    p.rec.state.Display.ShowPlotValues = true;
    p.rec.state.Display.ShowNodeNumbers = true;
    p.Paint(kind);
    std::vector<const PlotRecord*> values, nodes;
    for (const PlotRecord& r : p.rec.target.records) {
      if (r.kind != PlotRecord::Kind::Text) continue;
      if (r.font.Bold && r.font.Colour == ColourBlue && r.text.find_first_not_of(" 0123456789") == std::string::npos)
        nodes.push_back(&r);
      else if (!r.font.Bold && (r.font.Colour == ColourRed || r.font.Colour == ColourBlue))
        values.push_back(&r);
    }
    ASSERT_EQ(nodes.size(), 4u);
    ASSERT_GE(values.size(), 4u) << static_cast<int>(kind);
    for (std::size_t a = 0; a < values.size(); ++a) {
      for (std::size_t b = a + 1; b < values.size(); ++b)
        EXPECT_FALSE(BoxOf(*values[a]).intersects(BoxOf(*values[b])))
            << static_cast<int>(kind) << ": " << values[a]->text << " / " << values[b]->text;
      for (const PlotRecord* n : nodes)
        EXPECT_FALSE(BoxOf(*values[a]).intersects(BoxOf(*n)))
            << static_cast<int>(kind) << ": " << values[a]->text << " over node " << n->text;
    }
  }
}

TEST(FrameForceDiagrams, AFrameWithoutBeamsDrawsItsBaseOnly) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  const Job job = f.Build();
  testing::RecordedPlot rec(job);
  rec.canvas.BeginPlotCanvas();
  rec.canvas.RainbowColoursOn = true;
  FrameResultPlotState s;
  s.OptionsOpen = true;
  Results results;
  PlotForceDiagrams2D(rec.plot, results, s);
  EXPECT_TRUE(rec.plot.Notices.empty());
  EXPECT_EQ(s.FrameMMax, -1e35);
  EXPECT_EQ(s.FrameMMin, 1e35);
  EXPECT_TRUE(rec.target.Texts("LEGEND " + Text(1852)).empty());
  EXPECT_EQ(rec.target.Texts(Text(2029)).size(), 1u);
}

TEST(FrameForceDiagrams, HatchingEveryTenthSectionInSilver) {
  ResultPlot p(SimpleBeam(Q));
  p.rec.canvas.HatchingOn = true;
  p.Paint(FrameResultKind::ShearForces);
  // Sections 10 .. 190: 19 silver hatch lines.
  EXPECT_EQ(p.rec.target.LineCount(ColourSilver, 1), 19u);
}

TEST(FrameForceDiagrams, TensionOnlyBeamsAndGapsInTheNormalForce) {
  // A two-beam chain pulled at its free end: N is the same along both; the
  // second beam is tension-only.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(4, 0), f.Node(8, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Fix(1);
  f.Support(2, Free, 0.0, Free);
  f.Support(3, Free, 0.0, Free);
  f.NodalLoad(1, 3, 20.0, 0.0, 0.0);
  Job job = f.Build();
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[1].IsThread = true;
  ResultPlot p(job);
  // Moments and shear: nothing on the tension-only beam (and nothing on the
  // other, which carries none: no label at all).
  p.Paint(FrameResultKind::NormalForces);
  // Both beams, three labels each, but the two at node 2 are one: the same
  // value at the same place is written once, not over itself.
  EXPECT_EQ(p.rec.target.Texts(Fixed(20.0)).size(), 5u);
  p.run.job.BeamProps.ThreadBeams[1].SwitchedOffInCase.assign(1, true);
  p.Paint(FrameResultKind::NormalForces);
  EXPECT_EQ(p.rec.target.Texts(Fixed(20.0)).size(), 3u);
}

TEST(FrameForceDiagrams, ZeroNormalForceLeavesAGap) {
  // A cantilever with an axial point load at mid-length: N = 0 beyond it.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.PointLoad(1, 1, L / 2, 10.0, 0.0);
  ResultPlot p(f.Build());
  p.Paint(FrameResultKind::NormalForces);
  const PlotMapping& m = p.rec.mapping;
  const int xHalf = m.DeviceX(L / 2 + 0.1), xEnd = m.DeviceX(L);
  const auto beyond = p.rec.target.Find([&](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && (r.pen.Colour == ColourRed || r.pen.Colour == ColourBlue) &&
           std::min(r.p1.x(), r.p2.x()) > xHalf && std::max(r.p1.x(), r.p2.x()) <= xEnd;
  });
  EXPECT_TRUE(beyond.empty());
  // Labels at sections 0 and 100 (the load acts at its own section); none at 200.
  EXPECT_EQ(p.rec.target.Texts(Fixed(-10.0)).size() + p.rec.target.Texts(Fixed(10.0)).size(), 2u);
}

TEST(FrameForceDiagrams, SameDeviceDiagramInMetresAndMillimetres) {
  auto portal = [](double unit) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(0, 4 * unit), f.Node(6 * unit, 4 * unit), f.Node(6 * unit, 0);
    TSection2D sec;
    sec.E = 2.1e8 / (unit * unit);
    sec.A = 1e-2 * unit * unit;
    sec.I = 1e-4 * unit * unit * unit * unit;
    f.Beam(1, 2, sec), f.Beam(2, 3, sec), f.Beam(3, 4, sec);
    f.Fix(1), f.Fix(4);
    f.NodalLoad(1, 2, 10.0, 0.0, 0.0);
    Job job = f.Build();
    if (unit != 1.0) job.UnitSystem.UnitNo = 2;
    return job;
  };
  ResultPlot metres(portal(1.0), "m");
  ResultPlot millimetres(portal(1000.0), "mm");
  metres.Paint(FrameResultKind::Moments);
  millimetres.Paint(FrameResultKind::Moments);
  auto diagram = [](const ResultPlot& p) {
    std::vector<QPoint> points;
    for (const PlotRecord* r : p.rec.target.Find([](const PlotRecord& r) {
           return r.kind == PlotRecord::Kind::Line &&
                  (r.pen.Colour == ColourRed || r.pen.Colour == ColourBlue) && r.pen.Width == 1;
         }))
      points.push_back(r->AbsoluteP2());
    return points;
  };
  const auto a = diagram(metres), b = diagram(millimetres);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 600u);
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_NEAR(a[k].x(), b[k].x(), 1) << k;
    EXPECT_NEAR(a[k].y(), b[k].y(), 1) << k;
  }
}

// ---- Envelopes ------------------------------------------------------------------------------

TEST(FrameEnvelopes, TwoCasesGiveTheTwoClosedFormLines) {
  ResultPlot p([] {
    FrameBuilder2D g(2);
    g.Node(0, 0), g.Node(L, 0);
    g.Beam(1, 2);
    g.Pin(1);
    g.Support(2, Free, 0.0, Free);
    g.DistributedLoad(1, 1, Q, Q, 270.0);
    g.DistributedLoad(2, 1, -Q / 2, -Q / 2, 270.0);
    return g.Build();
  }());
  p.rec.state.Display.EnvelopesChosen = true;
  p.s.EnvelopeMode = true;
  PlotNoticeMessages messages(p.rec.plot);
  p.rec.state.Display.EnvelopeBaseCases = {1};
  ComputeBeamEnvelope2D(p.rec.plot, p.results(), p.s, messages, 0, 1);
  for (int i = 0; i <= 200; ++i) EXPECT_EQ(p.s.EnvMMax[i], p.s.EnvMMin[i]) << i;
  const double sign = p.s.EnvMMax[100] < 0 ? -1.0 : 1.0;

  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  ComputeBeamEnvelope2D(p.rec.plot, p.results(), p.s, messages, 0, 1);
  for (int i = 0; i <= 200; ++i) {
    const double x = i * L / 200;
    const double m1 = sign * Q * x * (L - x) / 2, m2 = -sign * Q / 2 * x * (L - x) / 2;
    EXPECT_NEAR(p.s.EnvMMax[i], std::max(m1, m2), 1e-9) << i;
    EXPECT_NEAR(p.s.EnvMMin[i], std::min(m1, m2), 1e-9) << i;
  }

  // The plot: the yellow band of width 5, max and min labels, no legend,
  // and the rainbow colours off for good.
  p.rec.canvas.HatchingOn = true;
  p.rec.canvas.RainbowColoursOn = true;
  p.rec.settings.RainbowColoursOn = true;
  p.Paint(FrameResultKind::Moments);
  EXPECT_EQ(p.rec.target.LineCount(MakeRGB(255, 255, 0), 5), 201u);
  EXPECT_EQ(p.rec.target.Texts(Fixed(-sign * Q * L * L / 8)).size(), 1u);
  EXPECT_EQ(p.rec.target.Texts(Fixed(sign * Q * L * L / 16)).size(), 1u);
  EXPECT_FALSE(p.rec.canvas.RainbowColoursOn);
  EXPECT_FALSE(p.rec.settings.RainbowColoursOn);
  EXPECT_EQ(p.rec.target.Find([](const PlotRecord& r) {
              return r.kind == PlotRecord::Kind::Text && r.text.rfind("LEGEND", 0) == 0;
            }).size(),
            0u);
  EXPECT_TRUE(p.s.EnvMMax.empty());  // released at the end
}

// Scripted point checks: beam 1 gives 0.7 everywhere.
class ScriptedChecks : public BeamPointChecks2D {
 public:
  bool UnityCheckAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t beam, std::int32_t,
                           double, double, double, double, double,
                           std::vector<TKnikKipMaatgevend>&, TPointCheck2D& out) override {
    if (throws) throw std::runtime_error("check failed");
    out.Unity = beam == 1 ? 0.7 : 0.3;
    return true;
  }
  bool throws = false;
};

TEST(FrameEnvelopes, ABeamWithoutSectionModuliContributesNoStaleUnity) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0), f.Node(2 * L, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(2, Free, 0.0, Free), f.Support(3, Free, 0.0, Free);
  f.DistributedLoad(1, 1, Q, Q, 270.0);
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) row[PropModulusAbove] = row[PropModulusUnder] = 1e-3;
  job.BeamProps.PropertyRows[1][PropModulusAbove] = 0.0;
  job.ElasticStressCheck = true;
  ResultPlot p(job);
  ScriptedChecks checks;
  p.s.Checks = &checks;
  p.rec.state.Display.EnvelopeBaseCases = {1};
  PlotNoticeMessages messages(p.rec.plot);
  ComputeBeamEnvelope2D(p.rec.plot, p.results(), p.s, messages, 0, 1);
  EXPECT_DOUBLE_EQ(p.s.EnvUnityMax[50], 0.7);
  ComputeBeamEnvelope2D(p.rec.plot, p.results(), p.s, messages, 0, 2);
  for (int i = 0; i <= 200; ++i) {
    EXPECT_EQ(p.s.EnvUnityMax[i], 0.0) << i;
    EXPECT_EQ(p.s.EnvStressAboveMax[i], 0.0) << i;
  }
  // Closed options window: nothing is computed.
  p.s.OptionsOpen = false;
  p.s.EnvUnityMax.assign(201, 5.0);
  ComputeBeamEnvelope2D(p.rec.plot, p.results(), p.s, messages, 0, 1);
  EXPECT_EQ(p.s.EnvUnityMax[0], 5.0);
}


// ---- Check plots ----------------------------------------------------------------------------------

constexpr double Span = 6.0;

// A simply supported steel beam of 6 m (kN, m): A 5e-3 m2, both moduli
// 4.5e-4 m3, allowable stresses +200 and -200 N/mm2, elastic checks.
Job CheckedBeam(double q, int cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(Span, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, q, q, 270.0);
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
    row[PropMaxTension] = 200.0;
    row[PropMaxCompression] = -200.0;
  }
  job.ElasticStressCheck = true;
  return job;
}

// The lines of the plot over the frame base: those after its case header
// (all of them when it has none).
std::vector<const PlotRecord*> PlotLines(const ResultPlot& p,
                                         const std::function<bool(const PlotRecord&)>& match) {
  const auto& records = p.rec.target.records;
  std::size_t from = 0;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].kind == PlotRecord::Kind::Text &&
        (records[i].text.rfind(Text(2024), 0) == 0 || records[i].text.rfind(Text(2025), 0) == 0))
      from = i;
  std::vector<const PlotRecord*> lines;
  for (std::size_t i = from; i < records.size(); ++i)
    if (records[i].kind == PlotRecord::Kind::Line && match(records[i])) lines.push_back(&records[i]);
  return lines;
}

// The unity lines: pen width 1, red or green.
std::vector<const PlotRecord*> UnityPieces(const ResultPlot& p) {
  return PlotLines(p, [](const PlotRecord& r) {
    return r.pen.Width == 1 && (r.pen.Colour == ColourRed || r.pen.Colour == ColourGreen);
  });
}

// k of the force diagrams by hand: |S (0.1 XMax + 0.1 YMax) / (16 R)| / 2.
double HandScale(const PlotMapping& m, double R) {
  const double S = std::fabs(m.PlotXMax) + std::fabs(m.PlotYMax) + std::fabs(m.PlotXMin) +
                   std::fabs(m.PlotYMin);
  return std::fabs(S * (0.1 * m.PlotXMax + 0.1 * m.PlotYMax) / (16.0 * R)) * 0.5;
}

// The piece that ends at the device point of value u at distance x along
// the beam, on the side (-sin, cos) = (0, 1).
const PlotRecord* PieceAt(const ResultPlot& p, double x, double k, double u) {
  const PlotMapping& m = p.rec.mapping;
  for (const PlotRecord* r : UnityPieces(p))
    if (r->p2 == QPoint(m.DeviceX(x), m.DeviceY(k * u)) && r->p1 != r->p2) return r;
  return nullptr;
}

TEST(FrameUnityPlot, SimpleBeamByHand) {
  DesignPointChecks2D checks;
  {
    ResultPlot p(CheckedBeam(10.0));
    p.s.Checks = &checks;
    p.Paint(FrameResultKind::UnityChecks);
    EXPECT_TRUE(p.rec.plot.Notices.empty());
    // M = qL2/8 = 45 kNm at mid-span, 0.001 x 45 / 4.5e-4 = 100 N/mm2: u = 0.5;
    // at a quarter (section 50) M = 33.75, u = 0.375. R = 0.5 + 0.
    const double k = HandScale(p.rec.mapping, 0.5);
    EXPECT_NEAR(p.s.DiagramValueScale, k, 1e-12);
    const PlotRecord* mid = PieceAt(p, Span / 2, k, 0.5);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->pen.Colour, ColourGreen);
    EXPECT_NE(PieceAt(p, Span / 4, k, 0.375), nullptr);
    // One label: the ends have no unity value.
    EXPECT_EQ(p.rec.target.Texts("   0.500").size(), 1u);
    EXPECT_EQ(p.rec.target.Texts(Text(2024) + "  1").size(), 1u);
    EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);
    EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);
  }
  {
    // Twice the load: u = 1 at mid-span, drawn red; with rainbow colours in
    // the band from 620 nm, the legend from 0 to 1.
    ResultPlot p(CheckedBeam(20.0));
    p.s.Checks = &checks;
    p.Paint(FrameResultKind::UnityChecks);
    const double k = HandScale(p.rec.mapping, 1.0);
    const PlotRecord* mid = PieceAt(p, Span / 2, k, 1.0);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->pen.Colour, ColourRed);
    EXPECT_EQ(p.rec.target.Texts("   1.000").size(), 1u);
    p.rec.canvas.RainbowColoursOn = true;
    p.Paint(FrameResultKind::UnityChecks);
    PlotCanvas band;
    band.RainbowWavelengthMin = 620;
    band.RainbowWavelengthMax = 750;
    const PlotMapping& m = p.rec.mapping;
    const auto top = p.rec.target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.p2 == QPoint(m.DeviceX(Span / 2), m.DeviceY(k)) &&
             r.pen.Colour == band.RainbowColourOf(1.0) && r.pen.Width == 3;
    });
    EXPECT_FALSE(top.empty());
    EXPECT_EQ(p.rec.target.Texts(Text(4459) + Text(1876)).size(), 1u);
    EXPECT_GE(p.rec.target.Texts("   0.000").size(), 1u);  // the legend's bottom
    EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);
    EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);
  }
}

// The same beam in kN, m and in kN, mm (coordinates, sections and load
// converted): the unity line lies at the same device points.
TEST(FrameUnityPlot, SameDevicePictureInMetresAndMillimetres) {
  auto beam = [](double unit) {
    FrameBuilder2D f;
    f.Node(0, 0), f.Node(Span * unit, 0);
    TSection2D sec;
    sec.E = 2.1e8 / (unit * unit);
    sec.A = 5e-3 * unit * unit;
    sec.I = 1e-4 * unit * unit * unit * unit;
    f.Beam(1, 2, sec);
    f.Pin(1);
    f.Support(2, Free, 0.0, Free);
    f.DistributedLoad(1, 1, 10.0 / unit, 10.0 / unit, 270.0);
    Job job = f.Build();
    for (auto& row : job.BeamProps.PropertyRows) {
      row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4 * unit * unit * unit;
      row[PropMaxTension] = 200.0;
      row[PropMaxCompression] = -200.0;
    }
    job.ElasticStressCheck = true;
    if (unit != 1.0) job.UnitSystem.UnitNo = 2;
    return job;
  };
  DesignPointChecks2D checks;
  ResultPlot metres(beam(1.0), "m");
  ResultPlot millimetres(beam(1000.0), "mm");
  metres.s.Checks = millimetres.s.Checks = &checks;
  metres.Paint(FrameResultKind::UnityChecks);
  millimetres.Paint(FrameResultKind::UnityChecks);
  EXPECT_EQ(millimetres.rec.target.Texts("   0.500").size(), 1u);
  const auto a = UnityPieces(metres), b = UnityPieces(millimetres);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 200u);
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_NEAR(a[k]->AbsoluteP2().x(), b[k]->AbsoluteP2().x(), 1) << k;
    EXPECT_NEAR(a[k]->AbsoluteP2().y(), b[k]->AbsoluteP2().y(), 1) << k;
  }
}


// A combination 1.5 x case 1 + 0.9 x case 2 is checked on the summed
// distributions: M = 1.5 x 45 + 0.9 x 90 = 148.5 kNm, 330 N/mm2, u = 1.65.
TEST(FrameUnityPlot, CombinationOfTwoCasesByHand) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(Span, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.DistributedLoad(2, 1, 20.0, 20.0, 270.0);
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
    row[PropMaxTension] = 200.0;
    row[PropMaxCompression] = -200.0;
  }
  job.ElasticStressCheck = true;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.5, 0.9});
  DesignPointChecks2D checks;
  ResultPlot p(job);
  p.s.Checks = &checks;
  p.s.BaseCasesShown = false;
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  EXPECT_EQ(p.rec.target.Texts(Text(2025) + "  1").size(), 1u);
  const double k = HandScale(p.rec.mapping, 1.65);
  EXPECT_NEAR(p.s.DiagramValueScale, k, 1e-9);
  const PlotRecord* mid = PieceAt(p, Span / 2, k, 1.65);
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->pen.Colour, ColourRed);
  EXPECT_EQ(p.rec.target.Texts("   1.650").size(), 1u);
}


// The Eurocode 3 mode as a script: the shape once per beam, then the point
// check of each place by the beam's kind; the values are drawn as given.
class ScriptedEC3 : public BeamPointChecks2D {
 public:
  bool ClassifyDistributionShape(const Job&, std::int32_t count, const TKrachtsverdeling&,
                                 char& shape) override {
    ++shapes;
    lastCount = count;
    shape = 'B';
    return true;
  }
  bool UnityCheckEC3Point(const Job&, const TBeamEvaluation2D&, std::int32_t, std::int32_t,
                          double, double, double, char shape, std::vector<TKnikKipMaatgevend>&,
                          TPointCheck2D& out) override {
    ++prismatic;
    EXPECT_EQ(shape, 'B');
    out.Unity = 0.5;
    return true;
  }
  bool PlasticCheckTaperedPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t, double,
                                  double, double, double, double, TPointCheck2D& out) override {
    ++tapered;
    out.Unity = 0.25;
    return true;
  }
  int shapes = 0, lastCount = 0, prismatic = 0, tapered = 0;
};

TEST(FrameUnityPlot, EurocodeThreeModeTakesTheChecksOfEachKind) {
  FrameBuilder2D f;
  for (int b = 0; b < 2; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + Span, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Pin(2 * b + 1), f.Support(2 * b + 2, Free, 0.0, Free);
    f.DistributedLoad(1, b + 1, 10.0, 10.0, 270.0);
  }
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
  job.BeamProps.Prismatic[2] = false;
  job.BeamProps.PropertyRows[1][PropVi] = job.BeamProps.PropertyRows[1][PropVj] = 0.5;
  job.BeamProps.PropertyRows[1][PropWidth] = 0.3;
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;
  ScriptedEC3 checks;
  ResultPlot p(job);
  p.s.Checks = &checks;
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_EQ(checks.shapes, 2);
  EXPECT_EQ(checks.lastCount, 200);
  EXPECT_EQ(checks.prismatic, 201);
  EXPECT_EQ(checks.tapered, 201);
  const double k = HandScale(p.rec.mapping, 0.5);
  EXPECT_NE(PieceAt(p, Span / 2, k, 0.5), nullptr);
  EXPECT_NE(PieceAt(p, 8.0 + Span / 2, k, 0.25), nullptr);
}


// A tension-only beam switched off in case 2: left out of the case-2 unity
// and stress plots and of a combination with case 2, drawn by the unity
// envelope.
TEST(FrameUnityPlot, TensionOnlyBeamSwitchedOffInACase) {
  FrameBuilder2D f(2);
  for (int b = 0; b < 2; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + Span, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Pin(2 * b + 1), f.Support(2 * b + 2, Free, 0.0, Free);
    f.DistributedLoad(1, b + 1, 10.0, 10.0, 270.0);
    f.DistributedLoad(2, b + 1, 10.0, 10.0, 270.0);
  }
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropVj] = 9e-5;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
    row[PropMaxTension] = 200.0;
    row[PropMaxCompression] = -200.0;
  }
  job.ElasticStressCheck = true;
  job.CombinationCount = 1;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2}, {1.0, 1.0});
  DesignPointChecks2D checks;
  ResultPlot p(job);
  p.s.Checks = &checks;
  p.s.DiagramScaleText = "1";
  // As the tension-only iteration leaves it.
  p.run.job.ThreadBeamsOn = true;
  p.run.job.BeamProps.ThreadBeams.resize(2);
  p.run.job.BeamProps.ThreadBeams[1] = TDraad{true, {false, true}};
  const PlotMapping& m = p.rec.mapping;
  const auto onBeam2 = [&](const std::vector<const PlotRecord*>& lines) {
    std::size_t n = 0;
    for (const PlotRecord* r : lines)
      if (r->p2.x() > m.DeviceX(8.0) && r->p2.x() < m.DeviceX(8.0 + Span)) ++n;
    return n;
  };
  const auto bands = [&] { return PlotLines(p, [](const PlotRecord& r) { return r.pen.Width == 2; }); };
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_GT(onBeam2(UnityPieces(p)), 0u);
  p.s.LoadCaseIndex = 1;
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_EQ(onBeam2(UnityPieces(p)), 0u);
  EXPECT_GT(UnityPieces(p).size(), 0u);
  p.Paint(FrameResultKind::ElasticStresses);
  EXPECT_EQ(onBeam2(bands()), 0u);
  EXPECT_EQ(bands().size(), 1500u);
  p.s.LoadCaseIndex = 0;
  p.s.BaseCasesShown = false;
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_EQ(onBeam2(UnityPieces(p)), 0u);
  p.s.BaseCasesShown = true;
  p.s.EnvelopeMode = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_GT(onBeam2(UnityPieces(p)), 0u);
}


TEST(FrameUnityPlot, ReinforcedBeamsUnjudgedPlacesAndBeamsWithoutModuli) {
  // Three simple beams of 6 m side by side, 2 m apart.
  FrameBuilder2D f;
  for (int b = 0; b < 3; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + Span, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Pin(2 * b + 1), f.Support(2 * b + 2, Free, 0.0, Free);
    f.DistributedLoad(1, b + 1, 10.0, 10.0, 270.0);
  }
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
    row[PropMaxTension] = 200.0;
    row[PropMaxCompression] = -200.0;
  }
  // Beam 2 has no allowable stresses (unjudged), beam 3 no section modulus.
  job.BeamProps.PropertyRows[1][PropMaxTension] = 0.0;
  job.BeamProps.PropertyRows[2][PropModulusAbove] = 0.0;
  job.ElasticStressCheck = true;
  DesignPointChecks2D checks;
  ResultPlot p(job);
  p.s.Checks = &checks;
  p.Paint(FrameResultKind::UnityChecks);
  // Beam 1's 0.5 alone sets the scale; beam 2 draws nothing, beam 3 lies at 0.
  const double k = HandScale(p.rec.mapping, 0.5);
  EXPECT_NEAR(p.s.DiagramValueScale, k, 1e-12);
  const PlotMapping& m = p.rec.mapping;
  std::size_t onBeam2 = 0, onBeam3 = 0;
  for (const PlotRecord* r : UnityPieces(p)) {
    const int x = r->p2.x();
    if (x > m.DeviceX(8.0) && x < m.DeviceX(8.0 + Span)) ++onBeam2;
    if (x > m.DeviceX(16.0) && x < m.DeviceX(16.0 + Span)) {
      ++onBeam3;
      EXPECT_EQ(r->p2.y(), m.DeviceY(0.0));
    }
  }
  EXPECT_EQ(onBeam2, 0u);
  EXPECT_GT(onBeam3, 0u);
  EXPECT_EQ(p.rec.target.Texts("   0.500").size(), 1u);
  EXPECT_TRUE(p.rec.target.Texts(Text(4863)).empty());

  // Beam 1 a tapered concrete beam with reinforcement: 0.9999999 green and
  // the note in blue at (0.2 W, 0.08 H) of 1000 x 600, the title red bold.
  Job concrete = CheckedBeam(10.0);
  concrete.BeamProps.Prismatic[1] = false;
  concrete.BeamProps.PropertyRows[0][PropVi] = 0.5;
  concrete.BeamProps.PropertyRows[0][PropVj] = 0.5;
  concrete.BeamProps.PropertyRows[0][PropWidth] = 0.3;
  concrete.BeamProps.ConcreteBeam.assign(2, true);
  concrete.ReinforcementCalc = true;
  ResultPlot r(concrete);
  r.s.Checks = &checks;
  r.Paint(FrameResultKind::UnityChecks);
  ASSERT_FALSE(Text(4863).empty());
  const auto note = r.rec.target.Texts(Text(4863));
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0]->font.Colour, ColourBlue);
  EXPECT_EQ(note[0]->AbsoluteP1(), QPoint(200, 48));
  const auto title = r.rec.target.Texts(Text(2024) + "  1");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->font.Colour, ColourRed);
  EXPECT_TRUE(title[0]->font.Bold);
  const double kr = HandScale(r.rec.mapping, 0.9999999);
  const PlotRecord* mid = PieceAt(r, Span / 2, kr, 0.9999999);
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->pen.Colour, ColourGreen);
}

TEST(FrameUnityPlot, EnvelopeOfTwoCasesLeavesOutZeroPlaces) {
  DesignPointChecks2D checks;
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(Span, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.DistributedLoad(2, 1, 20.0, 20.0, 270.0);
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
    row[PropMaxTension] = 200.0;
    row[PropMaxCompression] = -200.0;
  }
  job.ElasticStressCheck = true;
  ResultPlot p(job);
  p.s.Checks = &checks;
  p.s.EnvelopeMode = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  p.Paint(FrameResultKind::UnityChecks);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  // Largest 1.0 (case 2), smallest 0: R = 1. Both lines, no header.
  const double k = HandScale(p.rec.mapping, 1.0);
  EXPECT_NEAR(p.s.DiagramValueScale, k, 1e-12);
  EXPECT_NE(PieceAt(p, Span / 2, k, 1.0), nullptr);
  EXPECT_NE(PieceAt(p, Span / 2, k, 0.5), nullptr);
  EXPECT_TRUE(p.rec.target.Texts(Text(2024) + "  1").empty());
  // The ends (u = 0) draw no piece to the axis.
  const PlotMapping& m = p.rec.mapping;
  for (const PlotRecord* r : UnityPieces(p)) {
    EXPECT_NE(r->p2, QPoint(m.DeviceX(0.0), m.DeviceY(0.0)));
    EXPECT_NE(r->p2, QPoint(m.DeviceX(Span), m.DeviceY(0.0)));
  }
  // One case: the line of the largest values only.
  p.rec.state.Display.EnvelopeBaseCases = {1};
  p.Paint(FrameResultKind::UnityChecks);
  const double k1 = HandScale(p.rec.mapping, 0.5);
  EXPECT_NE(PieceAt(p, Span / 2, k1, 0.5), nullptr);
  EXPECT_EQ(p.rec.target.Texts("   0.500").size(), 1u);
}

TEST(FrameStressPlot, FibreStressesByHandAndPenWidths) {
  Job job = CheckedBeam(10.0);
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropVi] = 5e-3;
  row[PropModulusAbove] = 4e-4;
  row[PropModulusUnder] = 5e-4;
  // N = -100 kN, M = 20 kNm: above -20 - 50 = -70, under -20 + 40 = 20 N/mm2.
  FibreStresses2D f = FibreStressesPrismatic2D(job, 1, 1.0, -100.0, 20.0);
  EXPECT_NEAR(f.Above, -70.0, 1e-9);
  EXPECT_NEAR(f.Under, 20.0, 1e-9);
  f = FibreStressesPrismatic2D(job, 1, 0.0, -100.0, 20.0);
  EXPECT_NEAR(f.Above, -20.0, 1e-9);
  EXPECT_NEAR(f.Under, -20.0, 1e-9);
  // In cwt and inches (area in in2): 100 N / A lb/in2.
  job.UnitSystem = {false, 4};
  row[PropVi] = 10.0;
  f = FibreStressesPrismatic2D(job, 1, 0.0, 3.0, 0.0);
  EXPECT_NEAR(f.Above, 30.0, 1e-9);
  // A tapered section 0.3 wide and 0.5 deep (kN, m): N/(b h) and M/W.
  job.UnitSystem = TUnitSystem{};
  row[PropWidth] = 0.3;
  const double W = 0.5 * 0.5 * 0.3 / 6.0;
  f = FibreStressesTapered2D(job, 1, 1.0, 150.0, 25.0, W, 0.5);
  EXPECT_NEAR(f.Above, 0.001 * (150.0 / 0.15 - 25.0 / W), 1e-9);
  EXPECT_NEAR(f.Under, 0.001 * (150.0 / 0.15 + 25.0 / W), 1e-9);

  const std::pair<const char*, int> widths[] = {{"2.4", 3}, {"2.5", 3}, {"3.5", 5}, {"0", 1},
                                                {"-2", 1},  {"x", 1},   {"", 1},    {" 1 ", 2}};
  for (const auto& [text, width] : widths) EXPECT_EQ(StressPenWidth2D(text), width) << text;
}

// The outermost line above (t = 1, pen width 2) of segment `i` of the beam
// along X, `depth` above it.
const PlotRecord* OuterAbove(const ResultPlot& p, int i, double depth) {
  const PlotMapping& m = p.rec.mapping;
  const double x = Span * i / 50.0;
  for (const PlotRecord& r : p.rec.target.records)
    if (r.kind == PlotRecord::Kind::Line && r.pen.Width == 2 &&
        r.p1 == QPoint(m.DeviceX(x), m.DeviceY(-depth)))
      return &r;
  return nullptr;
}

TEST(FrameStressPlot, BandsDepthsColoursAndEnvelope) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(Span, 0);
  f.Beam(1, 2);
  f.Pin(1);
  f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.DistributedLoad(2, 1, -20.0, -20.0, 270.0);
  Job job = f.Build();
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  const double A = 5e-3, I = 9e-5, Wa = 4.5e-4, Wu = 6e-4;
  row[PropVi] = A;
  row[PropVj] = I;
  row[PropModulusAbove] = Wa;
  row[PropModulusUnder] = Wu;
  ResultPlot p(job);
  p.s.DiagramScale = 2.0;
  p.s.DiagramScaleText = "1";  // pen width 2
  p.Paint(FrameResultKind::ElasticStresses);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);
  EXPECT_EQ(p.rec.target.Texts(Text(4459) + Text(4317)).size(), 1u);
  // 50 segments x 15 lines x 2 sides of width 2.
  EXPECT_EQ(PlotLines(p, [](const PlotRecord& r) { return r.pen.Width == 2; }).size(), 1500u);
  // The band above is F I / Wa = 0.4 deep.
  const double depth = 2.0 * I / Wa;
  const PlotRecord* top = OuterAbove(p, 25, depth);
  ASSERT_NE(top, nullptr);
  // M = q x (L - x) / 2 = 45 kNm at mid-span (segment 25 of 50); N = 0. The
  // plotted fibre stresses are 0.001 M / Wa above and -0.001 M / Wu under,
  // 0 at the ends: the range runs from the one to the other.
  const double M = p.s.Eval.DistributionM[25];
  ASSERT_NEAR(std::fabs(M), 45.0, 1e-9);
  const auto colourOf = [](double v, double lo, double hi) {
    PlotCanvas band;
    band.RainbowWavelengthMin = 400;
    band.RainbowWavelengthMax = 725;
    return band.RainbowColourOf((v - lo) / (hi - lo));
  };
  const double a = 0.001 * M / Wa, u = -0.001 * M / Wu;
  EXPECT_EQ(top->pen.Colour, colourOf(a, std::min({0.0, a, u}), std::max({0.0, a, u})));
  // Case 2 (-2 q): -2 a above, over the range of -2a and -2u.
  p.s.LoadCaseIndex = 1;
  p.Paint(FrameResultKind::ElasticStresses);
  ASSERT_NE(OuterAbove(p, 25, depth), nullptr);
  const TColour case2 = OuterAbove(p, 25, depth)->pen.Colour;
  EXPECT_EQ(case2, colourOf(-2 * a, std::min(-2 * a, -2 * u), std::max(-2 * a, -2 * u)));
  // The envelope of +M and -2M takes the -2M stresses at every segment, and
  // its range (both cases) is that of case 2: the colours of case 2.
  p.s.LoadCaseIndex = 0;
  p.s.EnvelopeMode = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  p.Paint(FrameResultKind::ElasticStresses);
  ASSERT_NE(OuterAbove(p, 25, depth), nullptr);
  EXPECT_EQ(OuterAbove(p, 25, depth)->pen.Colour, case2);
  EXPECT_TRUE(p.rec.target.Texts(Text(2024) + "  1").empty());
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);
}

TEST(FrameStressPlot, UnloadedCaseAndBeamsWithoutModuli) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(Span, 0), f.Node(2 * Span, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(2, Free, 0.0, Free), f.Support(3, Free, 0.0, Free);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.DistributedLoad(1, 2, 10.0, 10.0, 270.0);
  Job job = f.Build();
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = 5e-3;
    row[PropVj] = 9e-5;
    row[PropModulusAbove] = row[PropModulusUnder] = 4.5e-4;
  }
  job.BeamProps.PropertyRows[1][PropModulusUnder] = 0.0;
  ResultPlot p(job);
  p.s.DiagramScaleText = "1";
  p.Paint(FrameResultKind::ElasticStresses);
  // Beam 2 has no band: the 50 x 15 x 2 lines of beam 1, all left of node 2.
  const auto bandLines = [](const ResultPlot& r) {
    return PlotLines(r, [](const PlotRecord& x) { return x.pen.Width == 2; });
  };
  const auto lines = bandLines(p);
  EXPECT_EQ(lines.size(), 1500u);
  for (const PlotRecord* r : lines) EXPECT_LE(r->p2.x(), p.rec.mapping.DeviceX(Span));

  // A case that carries nothing: one colour (the band's low end), no NaN,
  // one box in the legend.
  ResultPlot unloaded(CheckedBeam(10.0, 2));
  unloaded.run.job.BeamProps.PropertyRows[0][PropVj] = 9e-5;
  unloaded.s.DiagramScaleText = "1";
  unloaded.s.LoadCaseIndex = 1;
  unloaded.Paint(FrameResultKind::ElasticStresses);
  PlotCanvas band;
  band.RainbowWavelengthMin = 400;
  band.RainbowWavelengthMax = 725;
  EXPECT_EQ(bandLines(unloaded).size(), 1500u);
  for (const PlotRecord* r : bandLines(unloaded)) EXPECT_EQ(r->pen.Colour, band.RainbowColourOf(0.0));
  EXPECT_EQ(PlotLines(unloaded, [](const PlotRecord& r) { return r.pen.Width == 5; }).size(), 1u);
  for (const PlotRecord& r : unloaded.rec.target.records)
    EXPECT_EQ(r.text.find("Nan"), std::string::npos) << r.text;
}

// A tapered concrete girder (0.3 x 0.5 m, C30, steel 500, covers 0.03 m)
// whose moment and shear lines the design code shifts.
Job ConcreteGirder() {
  Job job = CheckedBeam(10.0);
  job.BeamProps.Prismatic[1] = false;
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropVi] = row[PropVj] = 0.5;
  row[PropWidth] = 0.3;
  job.BeamProps.ConcreteBeam.assign(2, true);
  job.BeamProps.ReinforcementRows.assign(1, ReinforcementRow{0.0, 30.0, 500.0, 0.03, 0.03});
  job.ReinforcementCalc = true;
  return job;
}

TEST(FrameForceDiagrams, ReinforcedBeamsDrawTheirShiftedLinesWithTheirNotes) {
  DesignPointChecks2D checks;
  ResultPlot p(ConcreteGirder());
  p.s.Checks = &checks;
  const auto linePoints = [&] {
    std::set<std::pair<int, int>> points;
    for (const PlotRecord* r : p.rec.target.Find([](const PlotRecord& x) {
           return x.kind == PlotRecord::Kind::Line && x.pen.Width == 1 &&
                  (x.pen.Colour == ColourRed || x.pen.Colour == ColourBlue);
         }))
      points.insert({r->p2.x(), r->p2.y()});
    return points;
  };
  p.run.job.BeamProps.MomentShiftOff = true;
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.target.Texts(Text(4895)).empty());
  const auto plain = linePoints();
  p.run.job.BeamProps.MomentShiftOff = false;
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  ASSERT_FALSE(Text(4895).empty());
  ASSERT_FALSE(Text(4896).empty());
  const auto note = p.rec.target.Texts(Text(4895));
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0]->AbsoluteP1(), QPoint(450, 5));
  // The M line as before, and the shifted lines beside it.
  const auto shifted = linePoints();
  for (const auto& point : plain) EXPECT_EQ(shifted.count(point), 1u);
  EXPECT_GT(shifted.size(), plain.size());
  p.Paint(FrameResultKind::ShearForces);
  EXPECT_EQ(p.rec.target.Texts(Text(4896)).size(), 1u);
  p.run.job.ConcreteByEurocode = false;
  p.Paint(FrameResultKind::ShearForces);
  EXPECT_TRUE(p.rec.target.Texts(Text(4896)).empty());
}


// The design code's reinforcement as a script: ABOVE = 100 + i and
// UNDER = 2 i at place i; the moment lines unshifted.
class ScriptedReinforcement : public BeamPointChecks2D {
 public:
  bool CalcReinforcement2D(const Job&, const TBeamEvaluation2D&, std::int32_t place,
                           const TKrachtsverdeling&, const TKrachtsverdeling&, double, double,
                           double, const TKrachtsverdeling&, double, double, double, double,
                           TReinforcementAtPoint2D& out) override {
    if (++calls == throwAt) throw std::runtime_error("reinforcement failed");
    out.Reinforcement1 = 100.0 + place;
    out.Reinforcement2 = 2.0 * place;
    return true;
  }
  int calls = 0;
  int throwAt = -1;
};

TEST(FrameReinforcementPlot, ScaleLinesLabelsAndNote) {
  // Two girders of 6 m side by side.
  FrameBuilder2D f;
  for (int b = 0; b < 2; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + Span, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Pin(2 * b + 1), f.Support(2 * b + 2, Free, 0.0, Free);
    f.DistributedLoad(1, b + 1, 10.0, 10.0, 270.0);
  }
  Job job = f.Build();
  for (int b = 1; b <= 2; ++b) job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = false;
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = row[PropVj] = 0.5;
    row[PropWidth] = 0.3;
  }
  job.BeamProps.ConcreteBeam.assign(3, true);
  job.BeamProps.MomentShiftOff = true;
  job.ReinforcementCalc = true;
  ResultPlot p(job);
  ScriptedReinforcement checks;
  p.s.Checks = &checks;
  p.rec.state.Display.ShowPlotValues = true;
  p.Paint(FrameResultKind::Reinforcement);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  // Both passes: 26 places, then 201, for each beam.
  EXPECT_EQ(checks.calls, 2 * (26 + 201));
  // The scale from the coarse pass: 125 + 100 + 50 + 0.
  const double k = HandScale(p.rec.mapping, 275.0);
  EXPECT_NEAR(p.s.DiagramValueScale, k, 1e-12);
  const PlotMapping& m = p.rec.mapping;
  // ABOVE negated on the moment side (up), UNDER down; 201 places each.
  const auto at = [&](TColour colour, double x, double v) {
    return p.rec.target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour && r.pen.Width == 1 &&
             r.p2 == QPoint(m.DeviceX(x), m.DeviceY(k * v));
    }).size();
  };
  EXPECT_GE(at(ColourRed, Span / 2, -200.0), 1u);
  EXPECT_GE(at(ColourBlue, Span / 2, 200.0), 1u);
  EXPECT_GE(at(ColourRed, 8.0 + Span, -300.0), 1u);
  // Labels: the magnitude of ABOVE in red, UNDER in blue; none where 0.
  const auto red = p.rec.target.Texts(" 300.000");
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(red[0]->font.Colour, ColourRed);
  const auto blue = p.rec.target.Texts(" 400.000");
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_EQ(blue[0]->font.Colour, ColourBlue);
  EXPECT_EQ(p.rec.target.Texts(" 200.000").size(), 4u);  // both lines at mid-span
  const auto note = p.rec.target.Texts(Text(4843));
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0]->AbsoluteP1(), QPoint(450, 5));
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);

  // With rainbow colours: the legend from max(0, 100, 0) down to max(0, 125, 50).
  p.rec.canvas.RainbowColoursOn = true;
  p.Paint(FrameResultKind::Reinforcement);
  EXPECT_EQ(p.rec.target.Texts(Text(4459) + Text(2067)).size(), 1u);
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);

  // A check that fails while the rainbow band is changed: the paint ends
  // with 4466 once, and the band is as it was.
  checks.calls = 0;
  checks.throwAt = 2 * 26 + 30;
  p.Paint(FrameResultKind::Reinforcement);
  ASSERT_EQ(p.rec.plot.Notices.size(), 1u);
  EXPECT_EQ(p.rec.plot.Notices[0].TextNo, 4466);
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMin, 400);
  EXPECT_EQ(p.rec.canvas.RainbowWavelengthMax, 730);
  checks.throwAt = -1;

  // Without qualifying beams: no lines, no labels, no note.
  p.rec.canvas.RainbowColoursOn = false;
  p.run.job.ReinforcementCalc = false;
  checks.calls = 0;
  p.Paint(FrameResultKind::Reinforcement);
  EXPECT_EQ(checks.calls, 0);
  EXPECT_TRUE(p.rec.target.Texts(Text(4843)).empty());
  EXPECT_TRUE(PlotLines(p, [](const PlotRecord& r) {
                return r.pen.Width == 1 && (r.pen.Colour == ColourRed || r.pen.Colour == ColourBlue);
              }).empty());
}


TEST(FrameReinforcementPlot, EnvelopeOverTheChosenBeams) {
  FrameBuilder2D f(2);
  for (int b = 0; b < 3; ++b) {
    f.Node(8.0 * b, 0), f.Node(8.0 * b + Span, 0);
    f.Beam(2 * b + 1, 2 * b + 2);
    f.Pin(2 * b + 1), f.Support(2 * b + 2, Free, 0.0, Free);
    f.DistributedLoad(1, b + 1, 10.0, 10.0, 270.0);
  }
  Job job = f.Build();
  for (int b = 1; b <= 3; ++b) job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = false;
  for (auto& row : job.BeamProps.PropertyRows) {
    row[PropVi] = row[PropVj] = 0.5;
    row[PropWidth] = 0.3;
  }
  job.BeamProps.ConcreteBeam.assign(4, true);
  job.BeamProps.MomentShiftOff = true;
  job.ReinforcementCalc = true;
  job.StressCalculation = true;
  ResultPlot p(job);
  ScriptedReinforcement checks;
  p.s.Checks = &checks;
  p.s.EnvelopeMode = true;
  p.rec.state.Display.ShowPlotValues = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  p.rec.settings.RainbowColoursOn = true;
  p.rec.canvas.RainbowColoursOn = true;
  const auto blackLines = [&] {
    return PlotLines(p, [](const PlotRecord& r) {
      return r.pen.Colour == ColourBlack && r.pen.Width == 1;
    });
  };
  struct RangeCase {
    TBereik range;
    std::size_t beams;
  };
  // The frame base draws black lines of its own: the four lines of a beam
  // (202 pieces each) are counted over those of the empty choice.
  p.rec.state.Display.OutputBeamRange = {0, 99};
  p.Paint(FrameResultKind::Reinforcement);
  const std::size_t base = blackLines().size();
  for (const RangeCase& c : {RangeCase{{}, 3u}, RangeCase{{3}, 1u}, RangeCase{{0, 99}, 0u}}) {
    p.rec.state.Display.OutputBeamRange = c.range;
    checks.calls = 0;
    p.Paint(FrameResultKind::Reinforcement);
    EXPECT_TRUE(p.rec.plot.Notices.empty());
    // Two passes (26 and 201 places) over two cases per beam.
    EXPECT_EQ(checks.calls, static_cast<int>(c.beams) * 2 * (26 + 201));
    EXPECT_EQ(blackLines().size() - base, c.beams * 4 * 202);
    // Labels of the largest values only, without decimals.
    EXPECT_EQ(p.rec.target.Texts("     300").size(), c.beams);
    EXPECT_EQ(p.rec.target.Texts("     400").size(), c.beams);
    EXPECT_EQ(p.rec.target.Texts("     100").size(), c.beams);
    EXPECT_FALSE(p.rec.canvas.RainbowColoursOn);
    EXPECT_FALSE(p.rec.settings.RainbowColoursOn);
  }
  // The scale: 12 in the formula, and the coarse pass's 125 + 100 + 50 + 0.
  p.rec.state.Display.OutputBeamRange = {};
  p.Paint(FrameResultKind::Reinforcement);
  EXPECT_NEAR(p.s.DiagramValueScale, HandScale(p.rec.mapping, 275.0) * 16.0 / 12.0, 1e-12);
  // Only beam 3 listed: its lines, at ABOVE 300 negated at its far end.
  p.rec.state.Display.OutputBeamRange = {3};
  p.Paint(FrameResultKind::Reinforcement);
  const PlotMapping& m = p.rec.mapping;
  const double k = p.s.DiagramValueScale;
  EXPECT_FALSE(PlotLines(p, [&](const PlotRecord& r) {
                 return r.pen.Colour == ColourBlack && r.p2 == QPoint(m.DeviceX(16.0 + Span),
                                                                       m.DeviceY(-k * 300.0));
               }).empty());
}

// ---- Support reactions ------------------------------------------------------------------------

TEST(FrameSupportReactions, SimpleBeamArrowsOfFullLength) {
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Pin(1), f.Support(2, Free, 0.0, Free);
  f.PointLoad(1, 1, L / 2, 30.0, 270.0);
  ResultPlot p(f.Build());
  p.Paint(FrameResultKind::SupportReactions);
  EXPECT_EQ(p.s.Caption, Text(4442));
  ASSERT_EQ(p.results().CaseReactions.size(), 1u);
  const double ry = p.results().CaseReactions[0][0][1];
  EXPECT_NEAR(std::fabs(ry), 15.0, 1e-6);
  EXPECT_NEAR(p.results().CaseReactions[0][1][1], ry, 1e-6);
  const PlotMapping& m = p.rec.mapping;
  const double ly = std::fabs(m.PlotYMax - m.PlotYMin) / 10;
  // Both shafts (red, from the node) reach ly: the largest reaction has the full length.
  for (const double x : {0.0, L}) {
    const auto shaft = p.rec.target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourRed &&
             r.p1 == QPoint(m.DeviceX(x), m.DeviceY(0.0)) && r.p1.x() == r.p2.x();
    });
    ASSERT_EQ(shaft.size(), 1u) << x;
    EXPECT_EQ(shaft[0]->p2.y(), m.DeviceY(ry > 0 ? ly : -ly)) << x;
  }
  EXPECT_EQ(p.rec.target.Texts(Text(2057)).size(), 2u);
  EXPECT_EQ(p.rec.target.Texts(Text(4445)).size(), 0u);
}

TEST(FrameSupportReactions, PortalUnderHorizontalLoadsByAntisymmetry) {
  const double H = 20.0, h = 4.0, l = 6.0;
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(0, h), f.Node(l, h), f.Node(l, 0);
  f.Beam(1, 2), f.Beam(2, 3), f.Beam(3, 4);
  f.Pin(1), f.Pin(4);
  f.NodalLoad(1, 2, H / 2, 0.0, 0.0);
  f.NodalLoad(1, 3, H / 2, 0.0, 0.0);
  ResultPlot p(f.Build());
  const auto& r = p.results().CaseReactions[0];
  EXPECT_NEAR(r[0][0], -H / 2, 1e-6);
  EXPECT_NEAR(r[3][0], -H / 2, 1e-6);
  EXPECT_NEAR(std::fabs(r[0][1]), H * h / l, 1e-6);
  EXPECT_NEAR(r[0][1], -r[3][1], 1e-6);
  p.Paint(FrameResultKind::SupportReactions);
  const PlotMapping& m = p.rec.mapping;
  const double lx = std::fabs(m.PlotXMax - m.PlotXMin) / 15;
  // Rx < 0 points to -X; its label sits 0.75 lx further back.
  const auto navy = p.rec.target.Find([&](const PlotRecord& rec) {
    return rec.kind == PlotRecord::Kind::Line && rec.pen.Colour == ColourNavy &&
           rec.p1 == QPoint(m.DeviceX(0.0), m.DeviceY(0.0)) && rec.p1.y() == rec.p2.y();
  });
  ASSERT_EQ(navy.size(), 1u);
  EXPECT_EQ(navy[0]->p2.x(), m.DeviceX(-lx));
  const auto labels = p.rec.target.Texts(Fixed(-H / 2));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->p1.x(), m.DeviceX(-lx - 0.75 * lx));
}

TEST(FrameSupportReactions, ScaleOverCasesNotKeptNothingAndTinyValues) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Pin(1), f.Support(2, Free, 0.0, Free);
  f.PointLoad(1, 1, L / 2, 40.0, 270.0);
  f.PointLoad(2, 1, L / 2, 10.0, 270.0);
  ResultPlot p(f.Build());
  const PlotMapping& m = p.rec.mapping;
  auto shaftEnd = [&] {
    p.Paint(FrameResultKind::SupportReactions);
    const auto shaft = p.rec.target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourRed &&
             r.p1 == QPoint(m.DeviceX(0.0), m.DeviceY(0.0)) && r.p1.x() == r.p2.x();
    });
    return shaft.empty() ? -1 : shaft[0]->p2.y();
  };
  p.s.LoadCaseIndex = 1;
  const int own = shaftEnd();
  const double ly = std::fabs(m.PlotYMax - m.PlotYMin) / 10;
  const double sign = p.results().CaseReactions[1][0][1] > 0 ? 1.0 : -1.0;
  EXPECT_EQ(own, m.DeviceY(sign * ly));
  p.rec.settings.ScaleLoadsOverCases = true;
  EXPECT_EQ(shaftEnd(), m.DeviceY(sign * ly / 4));
  p.rec.settings.ScaleLoadsOverCases = false;

  // A reaction of 1e-11: no symbol, but no "no reactions" message either.
  auto& reactions = p.results().CaseReactions;
  for (auto& node : reactions[1]) node = {0.0, 0.0, 0.0};
  reactions[1][0][1] = 1e-11;
  EXPECT_EQ(shaftEnd(), -1);
  EXPECT_EQ(p.rec.target.Texts(Text(4445)).size(), 0u);
  reactions[1][0][1] = 0.0;
  shaftEnd();
  EXPECT_EQ(p.rec.target.Texts(Text(4445)).size(), 1u);
  // Not kept: 4446 only.
  reactions.clear();
  shaftEnd();
  ASSERT_EQ(p.rec.target.Texts(Text(4446)).size(), 1u);
  EXPECT_EQ(p.rec.target.Texts(Text(4446))[0]->AbsoluteP1(), QPoint(200, 300));
}

TEST(FrameSupportReactions, PlasticMomentAndEnvelopes) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Fix(1);
  f.PointLoad(1, 1, L, 10.0, 270.0);
  f.PointLoad(2, 1, L, -5.0, 270.0);
  ResultPlot p(f.Build());
  p.rec.state.Display.ShowPlotValues = true;
  const double M = p.results().CaseReactions[0][0][2];
  EXPECT_NEAR(std::fabs(M), 10.0 * L, 1e-6);
  auto circles = [&](TColour colour) {
    return p.rec.target.Find([colour](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Ellipse && r.pen.Colour == colour;
    });
  };
  p.Paint(FrameResultKind::SupportReactions);
  EXPECT_EQ(circles(ColourGreen).size(), 1u);
  // A plastic-hinge job whose nodal-load flag marks the support moment.
  p.run.job.PlasticHinges = true;
  p.run.job.NodalLoadsPresent.assign(2, std::vector<bool>(6, false));
  p.run.job.NodalLoadsPresent[0][2] = true;
  p.Paint(FrameResultKind::SupportReactions);
  EXPECT_EQ(circles(ColourPurple).size(), 1u);
  EXPECT_EQ(p.rec.target.Texts(Fixed(M) + "P").size(), 1u);
  p.run.job.PlasticHinges = false;

  // Envelopes: over one case the largest values only, over two the smallest too.
  p.s.EnvelopeMode = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1};
  p.Paint(FrameResultKind::SupportReactions);
  EXPECT_EQ(circles(ColourGreen).size(), 1u);
  p.rec.state.Display.EnvelopeBaseCases = {1, 2};
  p.Paint(FrameResultKind::SupportReactions);
  ASSERT_EQ(circles(ColourGreen).size(), 2u);
  const double lo = std::min(M, p.results().CaseReactions[1][0][2]);
  const PlotMapping& m = p.rec.mapping;
  const double ls = std::fabs(m.PlotXMax - m.PlotXMin) / 15 + std::fabs(m.PlotYMax - m.PlotYMin) / 10;
  const auto low = p.rec.target.Texts(Fixed(lo));
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0]->p1, QPoint(m.DeviceX(0.15 * ls), m.DeviceY(-0.5 * ls)));
  // An empty list: no symbol, only the message.
  p.rec.state.Display.EnvelopeBaseCases.clear();
  p.Paint(FrameResultKind::SupportReactions);
  EXPECT_EQ(p.rec.target.Count(PlotRecord::Kind::Ellipse), 0u);
  EXPECT_EQ(p.rec.target.Texts(Text(4445)).size(), 1u);
}

// ---- Dispatcher -------------------------------------------------------------------------------

TEST(FrameResultDispatcher, ZeroJobIsRefusedWithMoreThanOneBeam) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0), f.Node(2 * L, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(2, Free, 0.0, Free), f.Support(3, Free, 0.0, Free);
  f.DistributedLoad(1, 1, Q, Q, 270.0);
  Job job = f.Build();
  job.CombinationCount = 1;
  SetCombination(job, 1, {2}, {1.0});
  ResultPlot p(job);
  p.s.LoadCaseIndex = 1;
  p.Paint(FrameResultKind::Moments);
  ASSERT_EQ(p.rec.plot.Notices.size(), 1u);
  EXPECT_EQ(p.rec.plot.Notices[0].Text,
            "At load case no. 2 all the displacement vectors are equal to zero. You have been "
            "input a 'zero job'; this is rather meaningless, plots therefore cannot be shown !!");
  EXPECT_EQ(p.rec.target.records.size(), 0u);
  // As a combination, or as an envelope: drawn without a warning.
  p.s.BaseCasesShown = false;
  p.s.LoadCaseIndex = 0;
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  EXPECT_GT(p.rec.target.records.size(), 0u);
  p.s.BaseCasesShown = true;
  p.s.LoadCaseIndex = 1;
  p.s.EnvelopeMode = true;
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
}

TEST(FrameResultDispatcher, OneBeamZeroJobIsPlotted) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2);
  f.Pin(1), f.Support(2, Free, 0.0, Free);
  f.DistributedLoad(1, 1, Q, Q, 270.0);
  ResultPlot p(f.Build());
  p.s.LoadCaseIndex = 1;
  p.Paint(FrameResultKind::Moments);
  EXPECT_TRUE(p.rec.plot.Notices.empty());
  EXPECT_EQ(p.rec.target.Texts(Text(2029)).size(), 1u);
}

TEST(FrameResultDispatcher, RowsTitlesBeamLinesAndFailures) {
  ResultPlot p(SimpleBeam(Q));
  auto beamLines = [&] {
    return p.rec.target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourGreen && r.pen.Width == 2;
    }).size();
  };
  struct Row {
    FrameResultKind kind;
    int caption;
    std::string title;
  };
  for (const Row& r : {Row{FrameResultKind::ShearForces, 2030, Text(2031)},
                       Row{FrameResultKind::NormalForces, 2032, Text(2033)},
                       Row{FrameResultKind::UnityChecks, 2034, Text(2035)},
                       Row{FrameResultKind::Reinforcement, 4864,
                           "**** " + Text(4864) + " [mm2]  ****"}}) {
    p.Paint(r.kind);
    EXPECT_EQ(p.s.Caption, Text(r.caption));
    EXPECT_EQ(p.rec.target.Texts(r.title).size(), 1u) << r.title;
    EXPECT_GT(beamLines(), 0u);
  }
  EXPECT_TRUE(p.rec.target.Texts(Text(9024)).empty());
  p.Paint(FrameResultKind::ElasticStresses);
  EXPECT_EQ(beamLines(), 0u);
  EXPECT_TRUE(p.rec.windows.FrameBeamLinesOn);
  p.Paint(FrameResultKind::Moments);
  EXPECT_GT(beamLines(), 0u);

  // The options window closed: only the preparation.
  p.s.OptionsOpen = false;
  p.Paint(FrameResultKind::Moments);
  EXPECT_EQ(p.rec.target.records.size(), 0u);
  p.s.OptionsOpen = true;

  // A plot routine that throws: the paint ends, 4466 once.
  ScriptedChecks checks;
  checks.throws = true;
  p.run.job.ElasticStressCheck = true;
  for (auto& row : p.run.job.BeamProps.PropertyRows) row[PropModulusAbove] = row[PropModulusUnder] = 1e-3;
  p.s.Checks = &checks;
  p.s.EnvelopeMode = true;
  p.rec.state.Display.EnvelopesChosen = true;
  p.rec.state.Display.EnvelopeBaseCases = {1};
  p.Paint(FrameResultKind::Moments);
  ASSERT_EQ(p.rec.plot.Notices.size(), 1u);
  EXPECT_EQ(p.rec.plot.Notices[0].TextNo, 4466);
  EXPECT_TRUE(p.s.EnvMMax.empty());
}

}  // namespace
}  // namespace quorv::frame_result_plots_2d_test
