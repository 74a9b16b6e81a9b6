// The combination-beam page of a 3D job on a 1000 x 600 page (mX 70,
// mB 42, rows at 42, 228 and 414, bands of 24, ticks of 6, X ticks every 86).
//
// The girder: beam 1 of 4 m and beam 2 of 6 m along X, continuous over the
// middle support, q = 10 kN/m along local z on both. By the three-moment
// equation the support moment is q (L1^3 + L2^3) / (8 (L1 + L2)) = 35 kNm
// (hogging); the end reaction of the long span is qL2/2 - 35/L2 = 24.167 kN,
// so its span moment is 24.167^2 / (2q) = 29.20 kNm, shown as the range
// -35 .. 30 once rounded for display.
#include <gtest/gtest.h>

#include <QSvgRenderer>

#include <cmath>
#include <cstdlib>

#include "diagrams/combination_beam_3d.h"
#include "draw2d/svg_picture.h"
#include "member_page_fixture_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "render3d/beam_results_3d.h"

namespace quorv::combination_beam_3d_test {
namespace {

Job Girder() {
  FrameBuilder3D f(1);
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Node(10, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Support(1, {0.0, 0.0, 0.0, 0.0, FreeSupport3D, FreeSupport3D});
  f.Support(2, {FreeSupport3D, 0.0, 0.0, FreeSupport3D, FreeSupport3D, FreeSupport3D});
  f.Support(3, {FreeSupport3D, 0.0, 0.0, FreeSupport3D, FreeSupport3D, FreeSupport3D});
  Job& job = f.job();
  job.UnitSystem = {true, 1};
  for (std::size_t b = 0; b < 2; ++b) {
    job.DistLoads3D.LoadZ[0][b] = {10.0, 10.0};
    job.DistLoads3D.Global[0][b] = false;
  }
  return f.Build();
}

struct ChainRun : MemberPageRun3D {
  explicit ChainRun(const Job& j) : MemberPageRun3D(j) {}
  void Draw(const std::string& text, const TBereik& items, int tab, int caseTab = 0,
            bool base = true, const Job* shown = nullptr) {
    target.Clear();
    state.Display.RangeItems = items;
    state.Display.CombinationBeamText = text;
    chain.KindTab = tab;
    chain.BaseCaseMode = base;
    DrawCombinationBeamPage3D(chain, shown != nullptr ? *shown : job, results, st, ui, caseTab);
    EXPECT_TRUE(chain.Notices.empty());
  }
  std::vector<const PlotRecord*> Lines(TColour colour, int width, int style = PenSolid) const {
    return target.Find([&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour &&
             r.pen.Width == width && r.pen.Style == style;
    });
  }
  bool HasLine(QPoint a, QPoint b, TColour colour) const {
    for (const PlotRecord& r : target.records)
      if (r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour && r.p1 == a && r.p2 == b)
        return true;
    return false;
  }
  std::size_t Count(const std::string& text) const { return target.Texts(text).size(); }
  // Value labels (red, bold, with decimals: not the node numbers that
  // take the font a label left) between two heights.
  std::size_t ValueLabels(int y0, int y1) const {
    return target
        .Find([&](const PlotRecord& r) {
          return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourRed && r.font.Bold &&
                 r.text.find('.') != std::string::npos && r.p1.y() >= y0 && r.p1.y() < y1;
        })
        .size();
  }
  // The distributions of one beam on their own, as the per-beam page computes them.
  TBeamEvaluation3D Alone(std::int32_t beam, std::int32_t c = 0, bool base = true) {
    TBeamEvaluation3D e;
    EXPECT_TRUE(ComputeBeamForceDistribution3D(job, results, e, ui, beam, c, base, false));
    return e;
  }
  CombinationBeamPage3D chain{canvas, mapping, state, settings};
};

// A point check of the driver that returns values set by hand per place.
class ScriptedCheck : public PlaceCheck3D {
 public:
  std::vector<double> MaxStress = std::vector<double>(201, 100.0);
  std::vector<double> MinStress = std::vector<double>(201, -100.0);
  std::vector<double> Unity = std::vector<double>(201, 0.5);
  bool CheckPlace(const Job&, const Results&, TBeamEvaluation3D&, TPointChecks3D&,
                  std::int32_t Place, const TBeamMomentShapes3D&, double, double,
                  TPlaceCheck3D& out) override {
    const auto i = static_cast<std::size_t>(Place);
    out.MaxStress = MaxStress[i];
    out.MinStress = MinStress[i];
    out.Unity = Unity[i];
    return true;
  }
};

Job CheckedBeam(bool elastic) {
  Job job = SimplySupportedBeam();
  job.StressCalculation3D = true;
  job.ElasticStressCheck = elastic;
  job.ElasticBucklingCheck = true;
  job.BeamProps.Moduli3D.assign(1, {4e-4, 4e-4, 4e-4, 4e-4, 1e-5});
  job.BeamProps.StressLimits3D.assign(1, {235.0, -235.0});
  return job;
}

// ---- The ranges ---------------------------------------------------------------------

TEST(ChainRanges3D, SettledByTheRulesInTheirOrder) {
  struct Case {
    const char* what;
    bool reinforcement;
    int tab;
    double lo, hi;  // the chain extremes of one force before settling
    double wantLo, wantHi;
  };
  const Case cases[] = {
      {"N = 5 everywhere", false, 1, 5.0, 5.0, 0.0, 5.0001},
      {"Mx = 0 everywhere", false, 0, 0.0, 0.0, 0.0, 0.0001},
      {"Mx = 0 with reinforcement data", true, 0, 0.0, 0.0, -1.0, 1.0},
      {"negative only: the maximum becomes 0", false, 0, -12.3, -4.0, -13.0, 0.0},
      {"both signs are kept", false, 0, -20.0, 30.0, -20.0, 30.0},
      {"never widened (empty chain)", false, 0, 1e35, -1e35, -1.0, 1.0},
      {"tiny on both ends", true, 1, -2e-6, 3e-6, -1.0, 1.0},
  };
  for (const Case& c : cases) {
    Job job;
    job.ReinforcementData3D = c.reinforcement;
    ChainRanges3D r;
    for (ChainRange2D& f : r.Forces) f = {c.lo, c.hi};
    SettleChainRanges3D(r, job, c.tab);
    EXPECT_NEAR(r.Forces[ChainN].Min, c.wantLo, 1e-12) << c.what;
    EXPECT_NEAR(r.Forces[ChainN].Max, c.wantHi, 1e-12) << c.what;
  }

  Job elastic;
  elastic.StressCalculation3D = true;
  ChainRanges3D r;
  r.Stress = {150.0, 150.0, -80.0, -80.0, 0.6};
  SettleChainRanges3D(r, elastic, 2);
  EXPECT_DOUBLE_EQ(r.Stress.MinOfMaxStress, 150.0);
  EXPECT_DOUBLE_EQ(r.Stress.MaxOfMaxStress, 150.0 + 1e-5);
  EXPECT_DOUBLE_EQ(r.Stress.MaxOfMinStress, -80.0 + 1e-5);
  EXPECT_DOUBLE_EQ(r.Stress.Unity, 0.6);  // the elastic unity is not rounded

  Job steel = elastic;
  steel.ElasticStressCheck = false;
  r.Stress.Unity = 0.9999999;
  SettleChainRanges3D(r, steel, 2);
  EXPECT_DOUBLE_EQ(r.Stress.Unity, 1.0);

  Job concrete;
  concrete.ReinforcementData3D = true;
  r.Reinforcement = {-3.0, 534.08, 0.0, 12.0, -1e28, 0.0041};
  SettleChainRanges3D(r, concrete, 2);
  EXPECT_DOUBLE_EQ(r.Reinforcement[0], 0.0);
  EXPECT_DOUBLE_EQ(r.Reinforcement[1], 535.0);
  EXPECT_DOUBLE_EQ(r.Reinforcement[4], 0.0);
  EXPECT_DOUBLE_EQ(r.Reinforcement[5], 0.005);
}

// ---- The girder along the chain -----------------------------------------------------

TEST(CombinationBeamPage3D, GirderTwoThenOneIsDrawnFromTheDistributionsOfEachBeam) {
  ChainRun run(Girder());
  run.Draw("2,1", {2, 1}, 0);
  const CombinationBeamPage3D& p = run.chain;
  EXPECT_DOUBLE_EQ(p.ChainLength, 10.0);
  EXPECT_EQ(p.Segments, 2);
  EXPECT_EQ(run.mapping.PlotMarginX, 70);
  EXPECT_EQ(run.mapping.PlotMarginBottom, 42);
  EXPECT_EQ(p.RowTop1, 42);
  EXPECT_EQ(p.RowTop2, 228);
  EXPECT_EQ(p.RowTop3, 414);
  EXPECT_EQ(p.BandHeight, 24);
  EXPECT_EQ(p.PanelTop2, 300);
  EXPECT_DOUBLE_EQ(p.Ranges.Forces[ChainMy].Min, -35.0);
  EXPECT_DOUBLE_EQ(p.Ranges.Forces[ChainMy].Max, 30.0);
  EXPECT_NEAR(p.Ranges.Forces[ChainMx].Min, 0.0, 1e-12);
  EXPECT_NEAR(p.Ranges.Forces[ChainMx].Max, 0.0001, 1e-12);

  const TBeamEvaluation3D beam1 = run.Alone(1), beam2 = run.Alone(2);
  EXPECT_NEAR(beam1.DistributionMy[200], -35.0, 1e-6);
  EXPECT_NEAR(beam2.DistributionMy[0], -35.0, 1e-6);
  double spanMax = -1e9;
  for (const double v : beam2.DistributionMy) spanMax = std::max(spanMax, v);
  EXPECT_NEAR(spanMax, 24.1667 * 24.1667 / 20.0, 0.01);

  // Row 1: its X axis, Y axis and ticks.
  EXPECT_TRUE(run.HasLine({35, 201}, {965, 201}, ColourBlack));
  EXPECT_TRUE(run.HasLine({35, 201}, {35, 87}, ColourBlack));
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(run.TextAt(70 + 86 * k + 1, 202), FormatFixed(k * 1.0, 8, 3)) << k;
    EXPECT_EQ(run.TextAt(70 + 86 * k + 1, 388), FormatFixed(k * 1.0, 8, 3)) << k;  // row 2
  }
  // Row 2: -35 .. 30 in five steps of 13, from the bottom tick up.
  const char* labels[] = {" -35.000", " -22.000", "  -9.000", "   4.000", "  17.000", "  30.000"};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(run.TextAt(1, 366 - 14 * k), labels[k]) << k;

  // Row 2 (My): beam 2 from x(0) to x(6), then beam 1 from x(6) to x(10),
  // every place at the row's scale: y(v) = 372 - [(v + 35) x 78 / 65].
  const auto x = [](double X) { return DeviceRound(X * 86.0) + 70; };
  const auto y = [](double v) { return 372 - DeviceRound((v + 35.0) * 78.0 / 65.0); };
  int missing = 0;
  for (int i = 0; i < 200; ++i) {
    const double a = i * 0.03, b = (i + 1) * 0.03;
    if (!run.HasLine({x(a), y(beam2.DistributionMy[i])}, {x(b), y(beam2.DistributionMy[i + 1])},
                     ColourRed))
      ++missing;
    const double c = 6.0 + i * 0.02, d = 6.0 + (i + 1) * 0.02;
    if (!run.HasLine({x(c), y(beam1.DistributionMy[i])}, {x(d), y(beam1.DistributionMy[i + 1])},
                     ColourRed))
      ++missing;
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(x(6.0), 586);
  EXPECT_EQ(x(10.0), 930);

  // Every drawn point of a row lies between the row's minimum and maximum
  // level: Y0 + 24 + 42 .. Y1 - 42.
  const int tops[] = {42, 228, 414, 600};
  for (const PlotRecord* r : run.Lines(ColourRed, 1)) {
    const int y0 = std::min(r->p1.y(), r->p2.y());
    if (y0 < 60) continue;  // the header line
    int row = 0;
    while (row < 2 && y0 >= tops[row + 1]) ++row;
    for (const QPoint q : {r->p1, r->p2}) {
      EXPECT_GE(q.y(), tops[row] + 66);
      EXPECT_LE(q.y(), tops[row + 1] - 42);
    }
  }
  // The support moment is labelled at both sides of the inner boundary
  // (the first value of beam 2 and the last of beam 1); the zero ends of
  // row 2 get no label, the torsion row gets its four zeros.
  EXPECT_EQ(run.Count(" -35.000"), 2u + 1u);  // with the bottom tick label of row 2
  EXPECT_EQ(run.ValueLabels(228, 414), 2u);
  EXPECT_EQ(run.ValueLabels(42, 228), 4u);
  EXPECT_EQ(run.ValueLabels(414, 600), 0u);
  // Node J of beam 2 takes the red bold font of its first value label.
  EXPECT_EQ(run.TextRecord("3")->font.Colour, ColourFuchsia);  // row 1 draws it fuchsia
  bool redNode = false;
  for (const PlotRecord* r : run.target.Texts("3")) redNode = redNode || r->font.Colour == ColourRed;
  EXPECT_TRUE(redNode);
  // Node numbers and beam numbers of both segments; the header.
  EXPECT_EQ(run.Count("(2)"), 3u);
  EXPECT_EQ(run.Count("(1)"), 3u);
  EXPECT_EQ(run.TextAt(50, DeviceRound(0.0375 * 600)), Text(2281) + "2,1");
  EXPECT_EQ(run.TextAt(50, 5), Text(1771) + " 1");
  EXPECT_EQ(run.TextAt(350, 42 + 5), Text(3519) + MomentUnit3D(run.job) + " ***");
  // The six distributions are left empty.
  EXPECT_TRUE(run.st.DistributionMy.empty());
}

TEST(CombinationBeamPage3D, ABeamListedTwiceIsDrawnAndCountedTwice) {
  ChainRun run(Girder());
  run.Draw("2,2", {2, 2}, 1);
  EXPECT_DOUBLE_EQ(run.chain.ChainLength, 12.0);
  EXPECT_EQ(run.chain.Segments, 2);
  for (int k = 0; k <= 10; ++k)
    EXPECT_EQ(run.TextAt(70 + 86 * k + 1, 202), FormatFixed(k * 1.2, 8, 3)) << k;
  EXPECT_EQ(run.TextAt(70 + 860 + 1, 202), "  12.000");
  EXPECT_EQ(run.Count("(2)"), 6u);
  // The shear at the inner support of beam 2 (node I): 30 + 35/6 = 35.833.
  const TBeamEvaluation3D beam2 = run.Alone(2);
  EXPECT_NEAR(std::fabs(beam2.DistributionVz[0]), 30.0 + 35.0 / 6.0, 1e-6);
}

TEST(CombinationBeamPage3D, CombinationScalesAreThoseOfTheSummedMembers) {
  Job job = SimplySupportedBeam(1, 2);
  job.DistLoads3D.LoadZ[1][0] = {-4.0, -4.0};
  job.DistLoads3D.Global[1][0] = false;
  job.CombinationCount = 1;
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.35, 1.5}};
  job.CombinationTexts = {"", "ULS"};
  ChainRun run(job);
  run.Draw("1", {1}, 0, 0, false);
  // 1.35 x 80 - 1.5 x 32 = 60 at midspan: the row's range is 0 .. 60, not
  // the 108 of the largest factored member.
  EXPECT_DOUBLE_EQ(run.chain.Ranges.Forces[ChainMy].Min, 0.0);
  EXPECT_DOUBLE_EQ(run.chain.Ranges.Forces[ChainMy].Max, 60.0);
  const TBeamEvaluation3D alone = run.Alone(1, 0, false);
  EXPECT_NEAR(alone.DistributionMy[100], 60.0, 1e-6);
  // The midspan point x(4) = 500 lies on the row's maximum level 228 + 66.
  bool onTop = false;
  for (const PlotRecord* r : run.Lines(ColourRed, 1)) onTop = onTop || r->p2 == QPoint(500, 294);
  EXPECT_TRUE(onTop);
  EXPECT_EQ(run.TextAt(50, 5), Text(1773) + " 1");
  EXPECT_EQ(run.TextAt(240, 5), "ULS");
}

// ---- Empty and zero-length chains, the header -------------------------------------

TEST(CombinationBeamPage3D, EmptyAndZeroLengthChainsDrawTheirFrameAndFiniteAxes) {
  ChainRun run(Girder());
  for (const bool empty : {true, false}) {
    Job flat = run.job;
    for (auto& node : flat.NodeCoords) node = {1.0, 2.0, 3.0};
    const TBereik items = empty ? TBereik{} : TBereik{1, 2};
    run.mapping.PlotScaleX = 1.0;
    run.Draw(empty ? "" : "1-2", items, 0, 0, true, &flat);
    EXPECT_EQ(run.chain.Segments, empty ? 0 : 2);
    EXPECT_DOUBLE_EQ(run.chain.ChainLength, 0.0);
    EXPECT_DOUBLE_EQ(run.mapping.PlotScaleX, 1.0);  // kept
    // Frame, header band, three title bands; the titles and the header.
    EXPECT_EQ(run.target.Count(PlotRecord::Kind::Rectangle), 5u);
    EXPECT_EQ(run.TextAt(350, 47), Text(3519) + MomentUnit3D(flat) + " ***");
    EXPECT_EQ(run.TextAt(50, 5), Text(1771) + " 1");
    // Every X label reads 0; the Y axes run from -1 to 1 when nothing was
    // computed.
    EXPECT_EQ(run.Count("   0.000") >= 33u, true);
    if (empty) {
      EXPECT_EQ(run.Count("  -1.000"), 3u);
      EXPECT_EQ(run.Count("   1.000"), 3u);
    }
    for (const PlotRecord& r : run.target.records) {
      for (const QPoint q : {r.p1, r.p2}) {
        EXPECT_LT(std::abs(q.x()), 100000);
        EXPECT_LT(std::abs(q.y()), 100000);
      }
      EXPECT_EQ(r.text.find("nan"), std::string::npos);
      EXPECT_EQ(r.text.find("inf"), std::string::npos);
    }
  }
}

TEST(CombinationBeamPage3D, HeaderTellsTheCaseTheEarthquakeAndTheChain) {
  Job job;
  job.BaseCaseCount = 3;
  job.BaseCaseTexts = {"", " ", "wind", "quake"};
  job.Earthquake.SwitchedOn = true;
  job.Earthquake.EarthquakeCaseNo = 3;
  job.CombinationCount = 1;
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 4}};
  job.CombinationFactors = {{1.0, 1.0}};
  job.EccentricConnections3D = true;
  ChainRun run(SimplySupportedBeam());
  const auto at = [&](int x, int y) { return run.TextAt(x, y); };
  run.Draw("", {}, 0, 2, true, &job);
  EXPECT_EQ(at(50, 5), Text(1771) + " 3");
  EXPECT_EQ(at(200, 5), Text(4633));
  EXPECT_EQ(at(200, 18), Text(4801));
  EXPECT_EQ(at(550, 9), Text(1994));
  run.Draw("", {}, 0, 0, false, &job);
  EXPECT_EQ(at(50, 5), Text(1773) + " 1");
  EXPECT_EQ(at(240, 5), Text(4633) + " " + Text(4678));
  EXPECT_EQ(at(240, 18), Text(4801));
  run.Draw("", {}, 0, 0, true, &job);
  EXPECT_EQ(at(200, 5), "Self weight load");
  EXPECT_EQ(at(200, 18), "<none>");
  job.EccentricConnections3D = false;
  run.Draw("2,1", {}, 1, 1, true, &job);
  EXPECT_EQ(at(200, 5), "wind");
  EXPECT_EQ(at(550, 9), Text(1995));
  EXPECT_EQ(run.TextRecord(Text(2281) + "2,1")->p1.x(), 50);
}

// ---- Stresses and unity checks through a scripted driver --------------------------

struct CheckedRun : ChainRun {
  explicit CheckedRun(bool elastic) : ChainRun(CheckedBeam(elastic)) {
    chain.Member.Driver = std::make_unique<UnityAlongBeam3D>(check);
    for (std::size_t i = 40; i <= 60; ++i) check.Unity[i] = 2.0;
  }
  ScriptedCheck check;
};

TEST(CombinationBeamPage3D, UnityOfTheDriverIsDrawnAlsoWhereBucklingGoverns) {
  CheckedRun run(true);
  run.Draw("1", {1}, 3);
  EXPECT_EQ(run.chain.Drawn, ChainPage3D::UnityCheck);
  // The stresses alone give 100 / 235; the driver's unity (buckling) 2.0
  // at places 40 .. 60 is what the page draws and scales.
  EXPECT_DOUBLE_EQ(run.chain.Ranges.Stress.Unity, 2.0);
  std::size_t red = 0;
  for (const PlotRecord* r : run.Lines(ColourRed, 1))
    if (r->p1.y() > 100) ++red;
  EXPECT_EQ(red, 21u);
  EXPECT_GT(run.Lines(ColourGreen, 1).size(), 150u);
  // U = 2: the dotted line at 1.0 (yB 558, top 120, y(1) = 558 - 219) from
  // mX to W - mX, and the axis labelled 0 .. 2 in steps of 0.2.
  EXPECT_TRUE(run.HasLine({70, 339}, {930, 339}, ColourRed));
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(run.TextAt(1, 558 - 44 * k), FormatFixed(0.2 * k, 8, 3));
  EXPECT_NE(run.TextRecord(Text(1835) + " " + Text(3529) + " " + Text(3531)), nullptr);

  // Below 1.0 everywhere: green only and no line at 1.0.
  std::fill(run.check.Unity.begin(), run.check.Unity.end(), 0.5);
  run.Draw("1", {1}, 3);
  EXPECT_EQ(run.Lines(ColourRed, 1, PenDot).size(), 0u);
}

TEST(CombinationBeamPage3D, StressPanelsWithTheirBasesAndTheMinimumStressGap) {
  CheckedRun run(true);
  for (std::size_t i = 0; i <= 200; ++i) {
    run.check.MaxStress[i] = 50.0 + i;
    run.check.MinStress[i] = -20.0 - 0.5 * i;
  }
  run.Draw("1", {1}, 2);
  const ChainStressExtremes3D& s = run.chain.Ranges.Stress;
  EXPECT_DOUBLE_EQ(s.MinOfMaxStress, 50.0);
  EXPECT_DOUBLE_EQ(s.MaxOfMaxStress, 250.0);
  EXPECT_DOUBLE_EQ(s.MaxOfMinStress, -20.0);
  EXPECT_DOUBLE_EQ(s.MinOfMinStress, -120.0);
  std::size_t upper = 0, lower = 0;
  for (const PlotRecord* r : run.Lines(ColourRed, 1)) {
    if (r->p1.y() < 60) continue;
    (r->p1.y() < 300 ? upper : lower) += 1;
  }
  EXPECT_EQ(upper, 202u);
  EXPECT_EQ(lower, 202u - 21u);  // no line to the places before 40 .. 60
  // The base lines: the maximum stress at the panel's bottom 258, the
  // minimum stress at its top 300 + 24 + 42.
  EXPECT_TRUE(run.HasLine({930, 258}, {70, 258}, ColourMaroon));
  EXPECT_TRUE(run.HasLine({930, 366}, {70, 366}, ColourMaroon));
  // The minimum-stress X axis 10 above H - [0.5 mB].
  EXPECT_TRUE(run.HasLine({42, 569}, {972, 569}, ColourBlack));
  EXPECT_EQ(run.TextAt(350, DeviceRound(0.07 * 600) + 5), Text(3535) + "  [N/mm2]  ***");
  EXPECT_EQ(run.TextAt(350, 300 + 5), Text(3536) + "  [N/mm2]  ***");
  // Labels at both ends of both panels.
  EXPECT_EQ(run.Count("  50.000"), 1u + 1u);   // with the bottom tick label
  EXPECT_EQ(run.Count(" 250.000"), 1u + 1u);
}

TEST(CombinationBeamPage3D, EurocodeThreeUnityIsRoundedAndHatchedEveryTenthPlace) {
  CheckedRun run(false);
  run.canvas.HatchingOn = true;
  for (std::size_t i = 40; i <= 60; ++i) run.check.Unity[i] = 0.9999999;
  run.Draw("1", {1}, 2);
  EXPECT_EQ(run.chain.Drawn, ChainPage3D::UnityCheck);
  EXPECT_DOUBLE_EQ(run.chain.Ranges.Stress.Unity, 1.0);
  EXPECT_EQ(run.Lines(ColourSilver, 1).size(), 20u);
  EXPECT_EQ(run.Lines(ColourRed, 1, PenDot).size(), 0u);  // U is not above 1.0
  EXPECT_NE(run.TextRecord(Text(1835) + " " + Text(3533)), nullptr);
}

// ---- Rows without values and hatching -------------------------------------------

TEST(CombinationBeamPage3D, SmallValuesOfTheOuterRowsGetNoLabel) {
  ChainRun run(SimplySupportedBeam());
  run.canvas.HatchingOn = true;
  run.Draw("1", {1}, 0);
  // Torsion is 0: labelled "0.000" at both ends; My and Mz are 0 at the
  // supports and everywhere.
  EXPECT_EQ(run.ValueLabels(42, 228), 2u);
  EXPECT_EQ(run.ValueLabels(228, 600), 0u);
  EXPECT_EQ(run.Lines(ColourSilver, 1).size(), 60u);  // 20 per row
}

// ---- Reinforcement ----------------------------------------------------------------

TEST(CombinationBeamPage3D, ReinforcementSegmentLabelsTheEndsOfItsStretch) {
  ChainRun run(SimplySupportedBeam());
  CombinationBeamPage3D& p = run.chain;
  run.canvas.BeginPlotCanvas();
  run.mapping.PlotMarginX = 70;
  run.mapping.PlotScaleX = 860.0 / 8.0;
  p.KindTab = 2;
  p.ChainBeamStart = 0.0;
  std::vector<double> v(201, 0.0);
  for (std::size_t i = 50; i <= 80; ++i) v[i] = 100.0;
  FillChainOutline3D(p, v, 0.0, 0.04, 200);
  DrawChainSegmentReinforcement3D(p, run.job, 1, 200, 168, 100.0);
  // The panel is [0.1375H] = 82 high: 100 at 168 - 82 = 86.
  const auto labels = run.target.Texts(" 100.000");
  ASSERT_EQ(labels.size(), 2u);
  const auto crosses = run.target.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourBlack;
  });
  ASSERT_FALSE(crosses.empty());
  for (const PlotRecord* c : crosses) EXPECT_NEAR((c->p1.y() + c->p2.y()) / 2.0, 86.0, 6.0);
  const auto place = [](int i) { return DeviceRound(i * 0.04 * 860.0 / 8.0) + 70; };
  EXPECT_NEAR(labels[0]->p1.x() + 20, place(50), 5);
  EXPECT_NEAR(labels[1]->p1.x() + 20, place(80), 5);

  run.target.Clear();
  std::fill(v.begin(), v.end(), 0.0);
  FillChainOutline3D(p, v, 0.0, 0.04, 200);
  DrawChainSegmentReinforcement3D(p, run.job, 1, 200, 168, 0.0);
  EXPECT_EQ(run.ValueLabels(0, 600), 0u);
}

Job ConcreteGirder() {
  Job job = Girder();
  job.ReinforcementData3D = true;
  job.ShiftedMomentLines3D = true;
  const ReinforcementRow row{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0};
  job.BeamProps.ReinforcementRows = {row, row};
  job.BeamProps.ReinforcementCombinationNo = {-1, -1};
  return job;
}

TEST(CombinationBeamPage3D, ConcreteChainTakesTheReinforcementOfEachBeam) {
  ChainRun run(ConcreteGirder());
  run.Draw("1,2", {1, 2}, 2);
  EXPECT_EQ(run.chain.Drawn, ChainPage3D::Reinforcement);
  EXPECT_EQ(run.TextAt(200, 19), Text(4843));
  // Each face's chain maximum is the largest of the beams' own
  // reinforcement (the force plot's routine), rounded for display.
  std::array<double, 4> largest{0.0, 0.0, 0.0, 0.0};
  for (const std::int32_t beam : {1, 2}) {
    TBeamEvaluation3D e = run.Alone(beam);
    TBeamResultsPass3D pass;
    ReinforcementOfCase3D(run.job, run.results, e, run.ui, ReinforcementAxes3D::Both, pass);
    for (std::size_t f = 0; f < 4; ++f)
      for (const double v : pass.Required[f]) largest[f] = std::max(largest[f], v);
  }
  for (std::size_t f = 0; f < 4; ++f) {
    RoundForDisplay(largest[f]);
    EXPECT_DOUBLE_EQ(run.chain.Ranges.Reinforcement[f], largest[f]) << f;
  }
  EXPECT_GT(largest[0] + largest[1], 100.0);  // the girder needs steel in bending about y
  EXPECT_NE(run.TextRecord(Text(1720) + " " + Text(4870) + Text(4876)), nullptr);

  run.Draw("1,2", {1, 2}, 3);
  EXPECT_EQ(run.chain.Drawn, ChainPage3D::ShearReinforcement);
  EXPECT_NE(run.TextRecord(Text(2067) + " [mm2] /'m"), nullptr);
  EXPECT_NE(run.TextRecord(Text(4888) + Text(4877)), nullptr);
  run.Draw("1,2", {1, 2}, 0);
  EXPECT_EQ(run.TextAt(200, 19), Text(4898));
  run.Draw("1,2", {1, 2}, 1);
  EXPECT_EQ(run.TextAt(200, 19), Text(4897));
}

TEST(CombinationBeamPage3D, ThePageIsAValidSvgPicture) {
  ChainRun run(Girder());
  const Job before = run.job;
  run.state.Display.RangeItems = {1, 2};
  run.state.Display.CombinationBeamText = "1-2";
  const QByteArray svg = RenderSvgPicture({1000, 600}, "chain", [&](PlotTarget& target) {
    run.canvas.ImageMain = &target;
    DrawCombinationBeamPage3D(run.chain, run.job, run.results, run.st, run.ui, 0);
    run.canvas.ImageMain = nullptr;
  });
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_TRUE(svg.contains("MOMENTS Y"));
  EXPECT_TRUE(run.job == before);
}

}  // namespace
}  // namespace quorv::combination_beam_3d_test
