// The envelope pages of a 2D beam, drawn from the real engine's results of
// the simply supported beam of 4 m: case 1 q = 10 kN/m down, case 2 P = 30
// kN down at midspan, case 3 q = 5 kN/m up. By hand: midspan moments 20 and
// 30 sagging, 10 hogging; end shears 20, 15 and -10 at node I in the sense
// of case 1 (so the shear bounds over the beam are 20 and -20); no normal
// force. The steel beam (W = 1e-4 m3) gives M/W = 300 and 100 N/mm2.
#include "diagrams/envelope_pages_2d.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "../beamplot2d/beam_page_fixture.h"
#include "design/point_checks_2d.h"
#include "draw2d/plot_colours.h"
#include "draw2d/plot_target.h"
#include "draw2d/svg_picture.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::envelope_pages_2d_test {
namespace {

constexpr double L = 4.0;
constexpr TColour Yellow = MakeRGB(255, 255, 0);

Job ThreeCaseBeam() {
  FrameBuilder2D f(3);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Pin(1), f.Roll(2, 0.0);
  f.DistributedLoad(1, 1, 10.0, 10.0, 270.0);
  f.PointLoad(2, 1, L / 2, 30.0, 270.0);
  f.DistributedLoad(3, 1, 5.0, 5.0, 90.0);
  return f.Build();
}

Job SteelBeam() {
  Job job = ThreeCaseBeam();
  ElasticSteelChecks2D(job);
  return job;
}

struct PageRun : BeamEvaluationRun {
  explicit PageRun(const Job& j) : BeamEvaluationRun(j), target(QSize(1000, 600)) {
    EXPECT_TRUE(Calculate());
    canvas.ImageMain = &target;
    canvas.PlotFontSize = 10;
    settings.ScientificFormat = false;
    window.Open = true;
    List({1, 2, 3});
  }
  void List(std::vector<std::int32_t> cases) {
    window.CaseList = std::move(cases);
    window.LastIndex = static_cast<std::int32_t>(window.CaseList.size()) - 1;
    window.RangeText = "1-3,";
  }
  std::int32_t Draw(int tab, std::int32_t beam = 1) {
    target.Clear();
    window.SelectedTab = tab;
    return DrawBeamEnvelopes2D(page, run.job, run.state.results, s, checks, messages, window,
                               window.ShowCombinations, beam);
  }
  std::size_t Count(int textNo) const { return target.Texts(Text(textNo)).size(); }
  // The value written beside a label (the next text record), trimmed.
  std::string After(const std::string& label) const {
    for (std::size_t i = 0; i + 1 < target.records.size(); ++i)
      if (target.records[i].kind == PlotRecord::Kind::Text && target.records[i].text == label) {
        const std::string& v = target.records[i + 1].text;
        return v.substr(v.find_first_not_of(' '));
      }
    return "<none>";
  }
  std::vector<std::string> ValuesAfter(const std::string& label) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < target.records.size(); ++i)
      if (target.records[i].kind == PlotRecord::Kind::Text && target.records[i].text == label) {
        const std::string& v = target.records[i + 1].text;
        out.push_back(v.substr(v.find_first_not_of(' ')));
      }
    return out;
  }
  // No device coordinate of a page ran away (a division by a zero range).
  bool AllPointsOnThePage() const {
    for (const PlotRecord& r : target.records)
      for (const QPoint p : {r.p1, r.p2})
        if (std::abs(p.x()) > 100000 || std::abs(p.y()) > 100000) return false;
    return true;
  }

  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping mapping;
  Settings settings;
  DesignPointChecks2D checks;
  EnvelopeWindowState window;
  EnvelopePage2D page{canvas, mapping, run.state, settings};
};

TEST(EnvelopePages2D, ForcesPageShowsTheBoundsWorkedByHand) {
  PageRun r(ThreeCaseBeam());
  AppSettings().RainbowColoursOn = true;
  EXPECT_EQ(r.Draw(0), 3);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::Forces);
  EXPECT_EQ(r.mapping.PlotWindowKind, 4);
  EXPECT_FALSE(AppSettings().RainbowColoursOn);  // off from the first envelope paint on
  EXPECT_FALSE(r.canvas.EnvelopeWindowPainting);  // only for the paint
  EXPECT_EQ(r.target.Texts(Text(2004) + "  [kN.m]").size(), 1u);
  EXPECT_EQ(r.target.Texts(Text(2005) + "  [kN]").size(), 1u);
  EXPECT_EQ(r.target.Texts(Text(2006) + "  [kN]").size(), 1u);
  EXPECT_EQ(r.Count(1992), 1u);
  EXPECT_EQ(r.target.Texts("1-3,").size(), 1u);  // with its trailing comma
  EXPECT_EQ(r.target.Texts(Text(1783) + "  1").size(), 1u);
  EXPECT_EQ(r.Count(2008), 1u);
  // The moments are shown with the opposite sign of the stored ones; either
  // way the bounds are 30 sagging and 10 hogging. Each panel's labels are
  // written twice (the two passes).
  const auto mMax = r.ValuesAfter("Max. Moment:"), mMin = r.ValuesAfter("Min. Moment:");
  ASSERT_EQ(mMax.size(), 2u);
  ASSERT_EQ(mMin.size(), 2u);
  const std::pair<std::string, std::string> moment{mMax[1], mMin[1]};
  EXPECT_TRUE((moment == std::pair<std::string, std::string>{"30.000", "-10.000"} ||
               moment == std::pair<std::string, std::string>{"10.000", "-30.000"}))
      << moment.first << " " << moment.second;
  EXPECT_EQ(r.After(Text(2256)), "20.000");
  EXPECT_EQ(r.After(Text(2257)), "-20.000");
  // N is 0 everywhere: the panel measures 0 .. 0.0001 and labels 0.
  EXPECT_EQ(r.After(Text(2259)), "0.000");
  EXPECT_EQ(r.After(Text(2260)), "0.000");
  // The band: 201 yellow strokes of width 4 in each of the three panels.
  EXPECT_EQ(r.target.LineCount(Yellow, 4), 3u * 201u);
  EXPECT_TRUE(r.AllPointsOnThePage());

  // Combinations 1.35 x 1 + 1.5 x 2 and 1 + 1.5 x 3: 72 and 5 kNm, both
  // sagging, so both moment bounds have one sign.
  r.run.job.CombinationCount = 2;
  r.run.job.CombinationTexts = {"", "", ""};
  r.run.job.CombinationSizes = {2, 2};
  r.run.job.CombinationCases = {{1, 2}, {1, 3}};
  r.run.job.CombinationFactors = {{1.35, 1.5}, {1.0, 1.5}};
  r.window.ShowCombinations = true;
  r.List({1, 2});
  r.Draw(0);
  EXPECT_EQ(r.Count(1993), 1u);
  const auto cMax = r.ValuesAfter("Max. Moment:"), cMin = r.ValuesAfter("Min. Moment:");
  ASSERT_EQ(cMax.size(), 2u);
  const std::pair<std::string, std::string> comb{cMax[1], cMin[1]};
  EXPECT_TRUE((comb == std::pair<std::string, std::string>{"0.000", "-72.000"} ||
               comb == std::pair<std::string, std::string>{"72.000", "0.000"}))
      << comb.first << " " << comb.second;
  EXPECT_EQ(r.After(Text(2256)), "49.500");
}

TEST(EnvelopePages2D, StressAndUnityPagesOfASteelBeam) {
  PageRun r(SteelBeam());
  r.Draw(1);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::Stresses);
  EXPECT_EQ(r.Count(2010), 1u);
  EXPECT_EQ(r.Count(2011), 1u);
  EXPECT_EQ(r.target.Texts(Text(2008) + " (   235.000 /  -235.000)").size(), 1u);
  // Two panels with their bands.
  EXPECT_EQ(r.target.LineCount(Yellow, 4), 2u * 201u);

  r.Draw(2);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::UnityCheck);
  EXPECT_EQ(r.Count(2001), 1u);  // no buckling check
  // 300 / 235 at midspan, in red above 1, and the dotted line at 1.0.
  const auto values = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Text && p.text == "    1.2766";
  });
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back()->font.Colour, ColourRed);
  EXPECT_GT(r.target.Find([](const PlotRecord& p) {
                  return p.kind == PlotRecord::Kind::Line && p.pen.Style == PenDot && p.pen.Colour == ColourRed &&
                         p.p1.y() == p.p2.y() && p.p2.x() - p.p1.x() > 300;
                }).size(),
            0u);
  // Allowables both 0: the heading without values.
  r.run.job.BeamProps.PropertyRows[0][PropMaxTension] = 0.0;
  r.run.job.BeamProps.PropertyRows[0][PropMaxCompression] = 0.0;
  r.Draw(1);
  EXPECT_EQ(r.Count(2008), 1u);
}

TEST(EnvelopePages2D, BeamKindsGetTheirTexts) {
  struct Row {
    const char* name;
    bool noModulus, thread, switchedOff;
    // Counts on the forces, stress and unity pages.
    std::size_t thread1997Forces, thread2009, no2003Stress, no2003Unity, thread1997Stress;
    bool normalPanel;
  };
  const Row rows[] = {
      {"without modulus", true, false, false, 0, 0, 2, 1, 0, true},
      {"switched-off thread", false, true, true, 3, 0, 0, 0, 2, false},
      {"active thread", false, true, false, 0, 2, 0, 0, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The flags are set on the calculated job: the pages read them as the
    // engine left them.
    PageRun r(SteelBeam());
    Job& job = r.run.job;
    if (row.noModulus) job.BeamProps.PropertyRows[0][PropModulusAbove] = 0.0;
    if (row.thread) {
      job.ThreadBeamsOn = true;
      job.BeamProps.ThreadBeams[0].IsThread = true;
    }
    if (row.switchedOff) job.BeamProps.ThreadBeams[0].SwitchedOffInCase.assign(3, true);
    r.Draw(0);
    EXPECT_EQ(r.Count(1997), row.thread1997Forces);
    EXPECT_EQ(r.Count(2009), row.thread2009);
    EXPECT_EQ(r.ValuesAfter(Text(2259)).empty(), !row.normalPanel);
    if (row.thread && !row.switchedOff) {
      // Flat moment and shear panels without band; the normal force's band.
      EXPECT_EQ(r.target.LineCount(Yellow, 4), 201u);
      EXPECT_EQ(r.After("Max. Moment:"), "0.000");
    }
    r.Draw(1);
    EXPECT_EQ(r.Count(2003), row.no2003Stress);
    EXPECT_EQ(r.Count(1997), row.thread1997Stress);
    r.Draw(2);
    EXPECT_EQ(r.Count(2003), row.no2003Unity);
    if (row.noModulus) {
      EXPECT_EQ(r.Count(2001), 0u);  // no title
    }
    EXPECT_TRUE(r.AllPointsOnThePage());
  }
}

TEST(EnvelopePages2D, ConcreteBeamShowsReinforcementAndAFlatUnityLine) {
  // 300 x 500 over 8 m, 100 and 60 kNm at midspan: UNDER 535.01 mm2 for the
  // larger; the ABOVE side is 0 everywhere (one value: no zero range).
  Job job = ConcreteBeam2D({12.5, 7.5});
  job.ConcreteByEurocode = true;
  PageRun r(job);
  r.List({1, 2});
  r.Draw(1);
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::Reinforcement);
  EXPECT_EQ(r.Count(4841), 1u);
  EXPECT_EQ(r.target.Texts(Text(4842) + "Eurocode EN 1992-1-1").size(), 1u);
  EXPECT_EQ(r.Count(4834), 1u);
  EXPECT_EQ(r.Count(4856), 1u);
  EXPECT_EQ(r.Count(2008), 0u);  // no allowables heading for concrete
  EXPECT_EQ(r.target.LineCount(Yellow, 4), 2u * 201u);
  EXPECT_TRUE(r.AllPointsOnThePage());
  EXPECT_NEAR(r.page.Env.ReinfUnder.Max[100], 535.011, 535.011 * 2e-3);

  r.Draw(2);
  const auto one = r.target.Find([](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Text && p.text == "    1.0000";
  });
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one.back()->font.Colour, ColourGreen);
  EXPECT_EQ(r.Count(2002), 1u);
  EXPECT_TRUE(r.target.Find([](const PlotRecord& p) {
                 return p.kind == PlotRecord::Kind::Line && p.pen.Style == PenDot && p.pen.Colour == ColourRed &&
                        p.p1.y() == p.p2.y() && p.p2.x() - p.p1.x() > 300;
               }).empty());
}

TEST(EnvelopePages2D, EmptyListClosedWindowAndBeamOutsideTheJob) {
  PageRun r(SteelBeam());
  r.List({});
  for (int tab : {0, 1, 2}) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(r.Draw(tab), 0);
    // The frame, the header and the titles; no diagram, band nor label.
    EXPECT_EQ(r.Count(1992), 1u);
    EXPECT_EQ(r.target.LineCount(Yellow, 4), 0u);
    EXPECT_TRUE(r.ValuesAfter("Max. Moment:").empty());
    EXPECT_TRUE(r.target.Texts("-1e28").empty());
    EXPECT_TRUE(r.AllPointsOnThePage());
  }
  r.List({1});
  r.Draw(0, 2);  // no beam 2: the page frame only
  EXPECT_EQ(r.Count(1992), 0u);
  EXPECT_GT(r.target.records.size(), 0u);
  r.window.Open = false;
  EXPECT_EQ(r.Draw(0), 0);
  EXPECT_TRUE(r.target.records.empty());
  EXPECT_EQ(r.page.Drawn, BeamPageKind2D::None);
}

TEST(EnvelopePages2D, OnePageOnImageSvgAndPdf) {
  PageRun r(SteelBeam());
  r.window.SelectedTab = 0;
  const auto draw = [&](PlotTarget& target) {
    r.canvas.ImageMain = &target;
    DrawBeamEnvelopes2D(r.page, r.run.job, r.run.state.results, r.s, r.checks, r.messages,
                        r.window, false, 1);
    r.canvas.ImageMain = nullptr;
  };
  QImage image(1100, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ImagePlotTarget target(image);
    draw(target);
  }
  int yellow = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 255, 0)) ++yellow;
  EXPECT_GT(yellow, 1000);

  const QByteArray svg = RenderSvgPicture({1100, 700}, "page", draw);
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_TRUE(svg.contains("Envelope MOMENTS"));

  QTemporaryDir dir;
  const QString pdf = dir.filePath("page.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    PainterPlotTarget target(writer);
    draw(target);
  }
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (!pdftotext.isEmpty()) {
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QByteArray text = p.readAllStandardOutput();
    EXPECT_TRUE(text.contains("Envelope MOMENTS"));
    EXPECT_TRUE(text.contains("Envelope SHEAR"));
  }
}

}  // namespace
}  // namespace quorv::envelope_pages_2d_test
