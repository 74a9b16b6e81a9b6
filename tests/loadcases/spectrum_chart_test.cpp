// The design spectrum chart against EN 1998-1 3.2.2.5, expressions
// (3.13)-(3.16) with Tables 3.2-3.4, worked by hand, and what its drawing
// puts on the canvas.
#include <gtest/gtest.h>

#include "draw2d/recording_plot_target.h"
#include "loadcases/spectrum_chart.h"
#include "model/localized_texts.h"

namespace quorv::spectrum_chart_test {
namespace {

// Only the fields the curve depends on are set here, so PeakAcceleration and ImportanceFactor keep
// their defaults. LowerBound is the floor under the falling end of the curve: 0.2 for a horizontal
// spectrum, and 0.9 * 0.2 = 0.18 for a vertical one of type 1.
TAardbeving Quake(char ground, int type, double q) {
  TAardbeving e;
  e.GroundType = ground;
  e.SpectrumType = static_cast<std::uint8_t>(type);
  e.BehaviourFactor = q;
  e.LowerBound = 0.2;
  return e;
}

// k is both the tenths of a second and the index into the chart's points, which works because the
// curve is sampled at a fixed step of 0.1 s starting from T = 0.
struct Point {
  int k;  // T = k / 10
  double y;
};

// The expected ordinates are Sd(T)/ag, so they carry no unit. Ground A, type 1, q 1.5 has its
// plateau at 2.5 / 1.5 = 1.666667; at T = 0.5 it has dropped to 1.666667 * 0.4 / 0.5 = 1.333333,
// and at T = 3 the formula gives 0.148, so the floor of 0.2 holds.
struct CurveRow {
  const char* name;
  TAardbeving quake;
  bool vertical;
  std::vector<Point> points;
  // In these rows the top is the next whole number above the peak: 1.916667 gives 2, 2.25 gives 3
  // and 0.75 gives 1. With q 4 the peak is the start value 0.666667, not the plateau of 0.625.
  double yMax;  // the left axis' top
};

TEST(SpectrumChart, CurveFollowsTheDesignSpectrumOfTheStandard) {
  const std::vector<CurveRow> rows = {
      {"A type 1 horizontal", Quake('A', 1, 1.5), false,
       {{0, 0.666667}, {1, 1.333333}, {2, 1.666667}, {4, 1.666667}, {5, 1.333333},
        {10, 0.666667}, {20, 0.333333}, {30, 0.2}, {50, 0.2}},
       2.0},
      {"C type 1 horizontal", Quake('C', 1, 1.5), false,
       {{1, 1.341667}, {6, 1.916667}, {10, 1.15}, {25, 0.368}}, 2.0},
      {"D type 1 horizontal (small letter)", Quake('d', 1, 1.5), false, {{8, 2.25}}, 3.0},
      {"B type 2 horizontal", Quake('B', 2, 3.0), false,
       {{0, 0.9}, {1, 1.125}, {5, 0.5625}, {10, 0.28125}, {15, 0.2}}, 2.0},
      {"type 1 vertical", Quake('A', 1, 1.5), true,
       {{0, 0.6}, {1, 1.5}, {2, 1.125}, {5, 0.45}, {10, 0.225}, {15, 0.18}, {50, 0.18}}, 2.0},
      {"type 1 vertical, q 4 limited to 1.5", Quake('A', 1, 4.0), true,
       {{1, 1.5}, {5, 0.45}, {15, 0.18}}, 2.0},
      {"type 1 horizontal, q 4", Quake('A', 1, 4.0), false, {{3, 0.625}}, 1.0},
      {"type 2 vertical", Quake('E', 2, 1.5), true,
       {{1, 0.75}, {3, 0.375}, {10, 0.1125}, {30, 0.09}}, 1.0},
  };
  for (const CurveRow& row : rows) {
    SCOPED_TRACE(row.name);
    const SpectrumChart chart = BuildSpectrumChart(row.quake, row.vertical);
    ASSERT_TRUE(chart.usable);
    // This must stop the test, because the loop below indexes the points by k up to 50.
    ASSERT_EQ(chart.points.size(), 51u);
    EXPECT_EQ(chart.points[50].first, 5.0);
    for (const Point& p : row.points) {
      EXPECT_DOUBLE_EQ(chart.points[static_cast<std::size_t>(p.k)].first, p.k / 10.0);
      // The expected values are rounded to six decimals, so the tolerance is half a unit of the
      // last one.
      EXPECT_NEAR(chart.points[static_cast<std::size_t>(p.k)].second, p.y, 5e-7) << "k " << p.k;
    }
    EXPECT_EQ(chart.xMin, 0.0);
    EXPECT_EQ(chart.xMax, 5.0);
    EXPECT_EQ(chart.yMin, 0.0);
    EXPECT_EQ(chart.yMax, row.yMax);
  }
}

// The ordinate is divided by ag, so even a peak acceleration of 0 must leave a usable curve. The
// points are compared exactly, since neither field may take part in the calculation.
TEST(SpectrumChart, GroundAccelerationAndImportanceDoNotEnterTheCurve) {
  const SpectrumChart plain = BuildSpectrumChart(Quake('C', 1, 1.5), false);
  TAardbeving other = Quake('C', 1, 1.5);
  other.PeakAcceleration = 0.0;
  other.ImportanceFactor = 3.0;
  EXPECT_EQ(BuildSpectrumChart(other, false).points, plain.points);
}

TEST(SpectrumChart, DataWithoutASpectrumGiveNoCurveButTheReason) {
  ScopedLanguage english(2);
  TAardbeving bad = Quake('A', 1, 0.0);
  TAardbeving badRow = Quake('B', 1, 1.5);
  // Row 1 is ground B, the ground this quake uses, and column 2 is TC in the order S, TB, TC, TD.
  badRow.UserSpectrumType1[1][2] = 0.1;  // TC below TB
  for (const TAardbeving& q : {bad, badRow}) {
    const SpectrumChart chart = BuildSpectrumChart(q, false);
    EXPECT_FALSE(chart.usable);
    EXPECT_TRUE(chart.points.empty());
    // Without points the axes still get a valid range, 0 to 5 by 0 to 1, so the empty chart can be
    // drawn.
    EXPECT_EQ(chart.yMax, 1.0);
    EXPECT_EQ(chart.xMax, 5.0);
    RecordingPlotTarget target(QSize(480, 420));
    DrawSpectrumChartOn(target, chart, target.Size(),
                        [](const std::string& s, const PlotFont&) {
                          return QSize(7 * static_cast<int>(s.size()), 13);
                        });
    EXPECT_EQ(target.LineCount(ColourBlack, 2), 0u);
    // rfind with position 0 matches only at the start of the text, so this looks for the message's
    // opening words.
    EXPECT_FALSE(target.Find([](const PlotRecord& r) {
                   return r.kind == PlotRecord::Kind::Text && r.text.rfind("The earthquake", 0) == 0;
                 }).empty());
  }
}

// Text of 7 pixels a character and 13 high, so the box is known exactly.
QSize FixedMeasure(const std::string& s, const PlotFont&) {
  return QSize(7 * static_cast<int>(s.size()), 13);
}

// The legend is told from the axis texts by its red font. The tests index the result by legend
// line, so the order in which the lines are drawn matters.
std::vector<const PlotRecord*> RedTexts(const RecordingPlotTarget& t) {
  return t.Find([](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourRed;
  });
}

TEST(SpectrumChart, DrawingHasOneCurveWithMarkersAndTheLegendBox) {
  ScopedLanguage english(2);
  for (const bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    const SpectrumChart chart = BuildSpectrumChart(Quake('A', 1, 1.5), vertical);
    RecordingPlotTarget target(QSize(600, 500));
    DrawSpectrumChartOn(target, chart, target.Size(), FixedMeasure);
    // 51 points are joined by 50 segments, and the wide black pen is used for nothing else in the
    // drawing.
    EXPECT_EQ(target.LineCount(ColourBlack, 2), 50u);
    const auto markers = target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Width == 1 &&
             std::abs(r.p2.x() - r.p1.x()) == 7 && std::abs(r.p2.y() - r.p1.y()) >= 6;
    });
    // Two crossing strokes at each of the 51 points make 102 lines.
    EXPECT_EQ(markers.size(), 102u);
    const auto legend = RedTexts(target);
    // The vertical legend has one line more, the avg line at index 4, which moves the behaviour
    // factor from index 4 to 5.
    ASSERT_EQ(legend.size(), vertical ? 7u : 6u);
    EXPECT_EQ(legend[0]->text, vertical ? "VERTICAL Design spectrum" : "HORIZONTAL Design spectrum");
    EXPECT_EQ(legend[3]->text, "reference peak ground acceleration on type A ground (agR):1.000");
    EXPECT_EQ(legend[vertical ? 5 : 4]->text, "Behaviour factor: 1.500");
    if (vertical) {
      EXPECT_EQ(legend[4]->text, "avg = 0.900*agR");
    }
    // The box: right at the field's right - 6, its lines one step d = 15 apart.
    const QRect field = SpectrumPlotField(target.Size());
    const auto boxes = target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Rectangle && r.brush.Colour == ColourWhite &&
             r.pen.Colour == ColourBlack;
    });
    ASSERT_EQ(boxes.size(), 1u);
    int w = 0;
    for (const PlotRecord* r : legend) w = std::max(w, 7 * static_cast<int>(r->text.size()));
    // The box is as wide as its longest line plus margins. The agR line alone has 63 characters,
    // so 441 pixels at 7 each.
    EXPECT_EQ(boxes[0]->p1, QPoint(field.right() - 7 - w - 14, field.top() + 6));
    EXPECT_EQ(boxes[0]->p2,
              QPoint(field.right() - 6, field.top() + static_cast<int>(legend.size()) * 15 + 8));
    EXPECT_EQ(legend[1]->p1 - legend[0]->p1, QPoint(0, 15));
    // Labels of the bottom axis, 0 to 5 in 11 ticks.
    EXPECT_EQ(target.Texts("2.5").size(), 1u);
    EXPECT_EQ(target.Texts("Sd(T)/ag").size(), 1u);
  }
}

// At 300 pixels wide the target cannot hold the 441 pixels of the agR line, so the whole legend is
// dropped while the curve keeps its 50 segments.
TEST(SpectrumChart, LegendBoxIsLeftOutWhenItDoesNotFit) {
  ScopedLanguage english(2);
  const SpectrumChart chart = BuildSpectrumChart(Quake('A', 1, 1.5), false);
  RecordingPlotTarget target(QSize(300, 200));
  DrawSpectrumChartOn(target, chart, target.Size(), FixedMeasure);
  EXPECT_TRUE(RedTexts(target).empty());
  EXPECT_EQ(target.LineCount(ColourBlack, 2), 50u);
}

}  // namespace
}  // namespace quorv::spectrum_chart_test
