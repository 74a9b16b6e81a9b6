// The moments and forces pages of a 3D beam on the results of the 3D
// engine: a simply supported beam of 8 m under 10 kN/m along its local z,
// whose midspan moment qL^2/8 = 80 and end shears qL/2 = 40 are worked by
// hand; the measuring of an outline; the header block with its case
// descriptions; and the same page on an image, an SVG and a PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>

#include "member_page_fixture_3d.h"
#include "diagrams/force_pages_3d.h"
#include "draw2d/plot_target.h"
#include "draw2d/recording_plot_target.h"
#include "draw2d/svg_picture.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/end_forces_3d.h"
#include "model/localized_texts.h"

namespace quorv::force_pages_3d_test {
namespace {

TEST(ForcePages3D, OutlineBoundsHoldTheAxisAndRoundTheExtents) {
  struct Row {
    const char* name;
    std::vector<double> values;
    double yMin, yMax, valueMin, valueMax;
  };
  const Row rows[] = {
      {"all positive", {1, 2, 3, 4, 5}, 0.0, 5.0, 1.0, 5.0},
      {"all zero", {0, 0, 0, 0, 0}, 0.0, 0.0001, 0.0, 0.0},
      {"both signs", {-2.3, 0.1, 2.5, 4.9, 7.3}, -3.0, 8.0, -2.3, 7.3},
  };
  PlotCanvas canvas;
  PlotMapping mapping;
  Settings settings;
  ProgramState state;
  MemberPage3D page{canvas, mapping, state, settings};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FillOutline3D(page.Outline, r.values, 0.5, 4);
    ComputeOutlineBounds3D(page, 4);
    EXPECT_DOUBLE_EQ(mapping.PlotXMin, 0.0);
    EXPECT_DOUBLE_EQ(mapping.PlotXMax, 2.0);
    EXPECT_DOUBLE_EQ(mapping.PlotYMin, r.yMin);
    EXPECT_DOUBLE_EQ(mapping.PlotYMax, r.yMax);
    EXPECT_DOUBLE_EQ(page.DiagramValueMin, r.valueMin);
    EXPECT_DOUBLE_EQ(page.DiagramValueMax, r.valueMax);
  }
}

TEST(ForcePages3D, MomentsPageShowsTheMidspanMomentWorkedByHand) {
  MemberPageRun3D run(SimplySupportedBeam());
  run.Draw(0);
  // qL^2/8 = 10 x 64 / 8 = 80 kNm at midspan, positive for a load along +z.
  EXPECT_EQ(run.TextAt(285, 135), "Max. Moment Y:");
  EXPECT_EQ(run.TextAt(415, 135), "    80.000");
  EXPECT_EQ(run.TextAt(285, 165), "Min. Moment Y.:");
  EXPECT_EQ(run.TextAt(415, 165), "     0.000");
  // No torsion and no bending about z.
  EXPECT_EQ(run.TextAt(285, 60), "Max. Moment X:");
  EXPECT_EQ(run.TextAt(415, 60), "     0.000");
  EXPECT_EQ(run.TextAt(415, 240), "     0.000");
  EXPECT_EQ(run.TextAt(520, 6), "** MOMENTS X (torsion)    [kN.m]  **");
  EXPECT_EQ(run.TextAt(20, 306), "** MOMENTS Y (bending)     [kN.m]  **");
  EXPECT_EQ(run.TextAt(520, 306), "** MOMENTS Z (bending)     [kN.m]  **");
  // The header block of the moments and forces pages.
  EXPECT_EQ(run.TextAt(10, 90), "Beam no.:   1");
  EXPECT_EQ(run.TextAt(10, 120), "from node no.   1  till   2");
  EXPECT_NE(run.TextAt(10, 30), "<none>");
  EXPECT_EQ(run.TextAt(10, 150), "Base load case no.:  1");
  EXPECT_EQ(run.TextAt(10, 168), "Self weight load");
  EXPECT_EQ(run.TextAt(285, 30), "Maximum/minimum");
  EXPECT_EQ(run.TextAt(10, 210), "(with respect to local beam-axis)");
  EXPECT_EQ(run.TextAt(10, 180), "<none>");  // no earthquake: no note
  // The page draws with the arrays of the evaluation and leaves them empty.
  EXPECT_TRUE(run.st.DistributionMy.empty());

  // The torsion and Mz diagrams are zero: their range is 0 .. 0.0001.
  ASSERT_TRUE(ComputeBeamForceDistribution3D(run.job, run.results, run.st, run.ui, 1, 0, true,
                                             false));
  EXPECT_NEAR(run.st.DistributionMy[100], 80.0, 1e-9 * 80.0);
  for (const TKrachtsverdeling* line : {&run.st.DistributionM, &run.st.DistributionMz}) {
    FillOutline3D(run.page.Outline, *line, run.st.Work.DiagramStep, 200);
    ComputeOutlineBounds3D(run.page, 200);
    EXPECT_DOUBLE_EQ(run.mapping.PlotYMin, 0.0);
    EXPECT_DOUBLE_EQ(run.mapping.PlotYMax, 0.0001);
  }
}

TEST(ForcePages3D, ForcesPageShowsTheEndShearsWorkedByHand) {
  MemberPageRun3D run(SimplySupportedBeam());
  run.Draw(1);
  // qL/2 = 40 kN: +40 at node I, -40 at node J; no normal force.
  EXPECT_EQ(run.TextAt(285, 210), Text(3516));
  EXPECT_EQ(run.TextAt(415, 210), "    40.000");
  EXPECT_EQ(run.TextAt(415, 240), "   -40.000");
  EXPECT_EQ(run.TextAt(415, 60), "     0.000");
  EXPECT_EQ(run.TextAt(415, 90), "     0.000");
  EXPECT_EQ(run.TextAt(520, 6), "** NORMAL FORCE    [kN]  **");
  EXPECT_EQ(run.TextAt(520, 306), "** SHEAR FORCE  Z  [kN]  **");
  // Without reinforcement data no shifted line and no cut-off note.
  EXPECT_EQ(run.TextRecord(Text(4892)), nullptr);
}

TEST(ForcePages3D, UnitsOfTheTitlesFollowTheJob) {
  MemberPageRun3D run(SimplySupportedBeam(4));
  run.Draw(0);
  EXPECT_EQ(run.TextAt(20, 306), "** MOMENTS Y (bending)     [N.mm]  **");
  run.Draw(1);
  EXPECT_EQ(run.TextAt(520, 6), "** NORMAL FORCE    [N]  **");
}

TEST(ForcePages3D, OtherTabsAndAClosedWindowDrawNothing) {
  MemberPageRun3D run(SimplySupportedBeam());
  run.Draw(2);
  EXPECT_TRUE(run.target.records.empty());
  run.page.WindowOpen = false;
  run.Draw(0);
  EXPECT_TRUE(run.target.records.empty());
}

TEST(ForcePages3D, AdjustedBeamIsShownOnlyWhenTheDesignChangedIt) {
  MemberPageRun3D run(SimplySupportedBeam());
  const auto adjusted = [&] {
    const PlotRecord* r = run.TextRecord(Text(1996));
    return r != nullptr && r->font.Colour == ColourRed;
  };
  run.Draw(0);
  EXPECT_FALSE(adjusted());
  run.job.BeamProps.AdjustedBeam.assign(3, false);
  run.job.BeamProps.AdjustedBeam[1] = true;
  run.Draw(0);
  EXPECT_FALSE(adjusted());  // the design did not change anything
  run.results.Engine3D.DesignChanged = true;
  run.Draw(0);
  EXPECT_TRUE(adjusted());
  run.job.BeamProps.AdjustedBeam[1] = false;
  run.Draw(0);
  EXPECT_FALSE(adjusted());
}

TEST(ForcePages3D, HeaderNumbersAndCaseDescriptions) {
  Job job;
  job.BeamCount = 7;
  job.BeamNodes.assign(7, {1, 2});
  job.BeamNodes[6] = {12, 3};
  job.BaseCaseCount = 3;
  job.BaseCaseTexts = {"", "", " wind ", "snow"};
  job.CombinationCount = 2;
  job.CombinationTexts = {"", " ULS 1 "};  // the entry of combination 2 is missing
  job.CombinationSizes = {2, 2};
  job.CombinationCases = {{1, 2}, {1, 4}};
  job.CombinationFactors = {{1.35, 1.5}, {1.0, 1.0}};

  RecordingPlotTarget target({1000, 600});
  PlotCanvas canvas;
  canvas.ImageMain = &target;
  canvas.BeginPlotCanvas();
  PlotMapping mapping;
  Settings settings;
  ProgramState state;
  MemberPage3D page{canvas, mapping, state, settings};
  TBeamEvaluation3D st;
  st.Work.CurBeam = 7;
  st.Work.ShowBaseCases = false;
  st.Work.ShownCombination = 1;
  DrawMemberHeader3D(page, job, st, MemberHeaderLayout3D::Forces);
  const auto at = [&](int x, int y) {
    for (const PlotRecord& r : target.records)
      if (r.kind == PlotRecord::Kind::Text && r.p1 == QPoint(x, y)) return r.text;
    return std::string("<none>");
  };
  EXPECT_EQ(at(10, 90), "Beam no.:   7");
  EXPECT_EQ(at(10, 120), "from node no.  12  till   3");
  EXPECT_EQ(at(10, 150), "Load COMBINATION no.:  1");
  EXPECT_EQ(at(10, 168), "ULS 1");

  struct Row {
    const char* name;
    bool base, quake;
    std::int32_t shown;
    int caseTab;
    std::string description;
    bool note;
  };
  const std::string quakeIncluded = Text(4633) + " " + Text(4678);
  const Row rows[] = {
      {"first base case without a text", true, false, 1, 0, Text(2049), false},
      {"base case 2, trimmed", true, false, 2, 1, "wind", false},
      {"the earthquake case", true, true, 2, 1, Text(4633), true},
      {"another case with the earthquake on", true, true, 3, 2, "snow", false},
      {"a combination", false, false, 1, 0, "ULS 1", false},
      {"a combination whose text is missing", false, false, 2, 1, "", false},
      {"a combination without the earthquake", false, true, 1, 0, "", false},
      {"a combination with the earthquake", false, true, 2, 1, quakeIncluded, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    job.Earthquake.SwitchedOn = r.quake;
    job.Earthquake.EarthquakeCaseNo = 2;
    st.Work.ShowBaseCases = r.base;
    st.Work.ShownBaseCase = st.Work.ShownCombination = r.shown;
    EXPECT_EQ(CaseDescription3D(job, st, r.caseTab), r.description);
    EXPECT_EQ(ShowsEarthquake3D(job, st, r.caseTab), r.note);
  }
  // Nothing was resized to read the missing entry.
  EXPECT_EQ(job.CombinationTexts.size(), 2u);
}

// A cantilever along X with warping restrained at its fixed end (node 1)
// and free at node 2, where a torque T acts. Vlasov: Tsv(x) = T [1 -
// cosh(lambda (L - x)) / cosh(lambda L)], Tw = T - Tsv, B(0) = -+T
// tanh(lambda L) / lambda, B(L) = 0. `mm` builds the same beam in N and mm.
constexpr double CantileverLength = 4.0, Torque = 5.0;
constexpr double SteelE = 2.1e8, SteelG = 8.1e7, SteelIt = 2e-7, SteelIw = 2e-7;

// The cantilever in a unit system of `unit` whose length unit is `l` of
// the metre and whose force unit `f` of the kN.
Job ConvertedCantilever(TUnitSystem unit, double l, double f, char code = 'L',
                        double iw = SteelIw) {
  FrameBuilder3D f3;
  f3.Node(0, 0, 0);
  f3.Node(CantileverLength * l, 0, 0);
  TSection3D s;
  s.E = SteelE * f / (l * l);
  s.G = SteelG * f / (l * l);
  s.A = 5e-3 * l * l;
  s.It = SteelIt * l * l * l * l;
  s.Iy = 8e-5 * l * l * l * l;
  s.Iz = 6e-6 * l * l * l * l;
  s.Iw = iw * l * l * l * l * l * l;
  f3.Beam(1, 2, s);
  f3.WarpingCode(1, code);
  f3.Fix(1);
  f3.NodalLoad(1, 2, {0.0, 0.0, 0.0, Torque * f * l, 0.0, 0.0});
  Job& job = f3.job();
  job.UnitSystem = unit;
  return f3.Build();
}

Job WarpingCantilever(bool mm = false, char code = 'L', double iw = SteelIw) {
  const double l = mm ? 1000.0 : 1.0;
  return ConvertedCantilever({true, static_cast<std::uint8_t>(mm ? 4 : 1)}, l, l, code, iw);
}

TEST(ForcePages3D, TorsionSplitFollowsTheVlasovSolution) {
  const double lambda = std::sqrt(SteelG * SteelIt / (SteelE * SteelIw));
  const double lL = lambda * CantileverLength;
  MemberPageRun3D run(WarpingCantilever());
  ASSERT_TRUE(ComputeBeamForceDistribution3D(run.job, run.results, run.st, run.ui, 1, 0, true,
                                             false));
  const TKrachtsverdeling mx = run.st.DistributionM;
  run.Draw(0);
  ASSERT_TRUE(run.page.TorsionSplit);
  ASSERT_TRUE(run.page.WarpingCurves);
  const auto& tsv = run.page.StVenantMoment;
  const auto& tw = run.page.WarpingMoment;
  const auto& b = run.page.Bimoment;
  ASSERT_EQ(tsv.size(), 201u);
  // The sign of the torque in the beam's own convention, from the torsion line.
  const double T = mx[100] > 0.0 ? Torque : -Torque;
  EXPECT_NEAR(std::abs(mx[100]), Torque, 1e-9 * Torque);
  for (int i = 0; i <= 200; i += 10) {
    SCOPED_TRACE("place " + std::to_string(i));
    const double x = i * CantileverLength / 200.0;
    const auto at = static_cast<std::size_t>(i);
    EXPECT_NEAR(tsv[at], T * (1.0 - std::cosh(lambda * (CantileverLength - x)) / std::cosh(lL)),
                1e-6 * Torque);
    EXPECT_NEAR(tw[at], T - tsv[at], 1e-6 * Torque);
    EXPECT_NEAR(tsv[at] + tw[at], mx[at], 1e-6 * Torque);
  }
  EXPECT_NEAR(std::abs(b[0]), Torque * std::tanh(lL) / lambda, 1e-6 * Torque / lambda);
  EXPECT_NEAR(b[200], 0.0, 1e-9 * Torque / lambda);
  // The legend, with the bi-moment's unit, and the three curves.
  EXPECT_NE(run.TextRecord(Text(4550)), nullptr);
  EXPECT_NE(run.TextRecord("Bi-moment  [kN.m2]"), nullptr);
  EXPECT_NE(run.TextRecord(Text(4551)), nullptr);
  EXPECT_NE(run.TextRecord(Text(4552)), nullptr);
  EXPECT_GE(run.target.LineCount(ColourBlue, 1), 200u);
  EXPECT_GE(run.target.LineCount(ColourGreen, 1), 200u);

  // The same beam in N and mm draws the same curves in N mm and N mm2.
  MemberPageRun3D mm(WarpingCantilever(true));
  mm.Draw(0);
  ASSERT_TRUE(mm.page.TorsionSplit);
  for (std::size_t i = 0; i <= 200; i += 20) {
    EXPECT_NEAR(mm.page.StVenantMoment[i], tsv[i] * 1e6, 1e-6 * Torque * 1e6);
    EXPECT_NEAR(mm.page.Bimoment[i], b[i] * 1e9, 1e-6 * Torque / lambda * 1e9);
  }
  EXPECT_NE(mm.TextRecord("Bi-moment  [N.mm2]"), nullptr);

  // In lb and ft (1 kN = 224.8089 lb, 1 m = 3.280840 ft) the curves are the
  // same ones in lb.ft and lb.ft2.
  const double lb = 1000.0 / 4.4482216152605, ft = 1.0 / 0.3048;
  MemberPageRun3D imperial(ConvertedCantilever({false, 2}, ft, lb));
  imperial.Draw(0);
  ASSERT_TRUE(imperial.page.TorsionSplit);
  ASSERT_TRUE(imperial.page.WarpingCurves);
  for (std::size_t i = 0; i <= 200; i += 20) {
    EXPECT_NEAR(imperial.page.StVenantMoment[i], tsv[i] * lb * ft, 1e-6 * Torque * lb * ft);
    EXPECT_NEAR(imperial.page.WarpingMoment[i], tw[i] * lb * ft, 1e-6 * Torque * lb * ft);
    EXPECT_NEAR(imperial.page.Bimoment[i], b[i] * lb * ft * ft,
                1e-6 * Torque / lambda * lb * ft * ft);
  }
  EXPECT_NE(imperial.TextRecord("Bi-moment  [lb.ft2]"), nullptr);
}

TEST(ForcePages3D, TorsionStaysPlainWithoutWarping) {
  {
    SCOPED_TRACE("free warping: the St. Venant curve on the axis, no legend");
    MemberPageRun3D run(WarpingCantilever(false, 'F'));
    run.Draw(0);
    ASSERT_TRUE(run.page.TorsionSplit);
    EXPECT_FALSE(run.page.WarpingCurves);
    for (double v : run.page.StVenantMoment) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(run.TextRecord(Text(4550)), nullptr);
    EXPECT_EQ(run.target.LineCount(ColourGreen, 1), 0u);
  }
  {
    SCOPED_TRACE("no warping constant");
    MemberPageRun3D run(WarpingCantilever(false, 'L', 0.0));
    run.Draw(0);
    EXPECT_FALSE(run.page.TorsionSplit);
    EXPECT_EQ(run.TextRecord(Text(4550)), nullptr);
  }
  {
    SCOPED_TRACE("the envelope window is open");
    MemberPageRun3D run(WarpingCantilever());
    run.page.EnvelopeWindowOpen = true;
    run.Draw(0);
    EXPECT_FALSE(run.page.TorsionSplit);
    EXPECT_EQ(run.TextRecord(Text(4550)), nullptr);
  }
}

TEST(ForcePages3D, TheSamePageOnAnImageAnSvgAndAPdf) {
  MemberPageRun3D run(SimplySupportedBeam());
  const Job before = run.job;
  QImage image(1000, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ImagePlotTarget target(image);
    run.canvas.ImageMain = &target;
    run.Draw(0);
    run.canvas.ImageMain = nullptr;
  }
  int red = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) ++red;
  EXPECT_GT(red, 100);

  const QByteArray svg = RenderSvgPicture({1000, 600}, "page", [&](PlotTarget& target) {
    run.canvas.ImageMain = &target;
    run.Draw(0);
    run.canvas.ImageMain = nullptr;
  });
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_TRUE(svg.contains("MOMENTS Y"));

  QTemporaryDir dir;
  const QString pdf = dir.filePath("page.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    PainterPlotTarget target(writer);
    run.canvas.ImageMain = &target;
    run.Draw(0);
    run.canvas.ImageMain = nullptr;
  }
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (!pdftotext.isEmpty()) {
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_TRUE(p.readAllStandardOutput().contains("MOMENTS"));
  }
  EXPECT_TRUE(run.job == before);
}

}  // namespace
}  // namespace quorv::force_pages_3d_test
