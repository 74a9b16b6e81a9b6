// The polygon section drawing on the recording target: outline and holes
// with their labels, the centroid and axes only once calculated, the world
// window of odd outlines and the hatching as one odd-even area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d/plot_canvas.h"
#include "draw2d/recording_plot_target.h"
#include "model/localized_texts.h"
#include "sections/polygon_section_plot.h"

namespace quorv::polygon_section_plot_test {
namespace {

// Fills the working polygons and not the store, because those are what the drawing reads. The
// counts include the closing point, so the 7 outline points give 6 edges and the 5 hole points
// give 4. The hole lies inside the bottom leg, which is 1 thick.
PolygonSection Angle() {
  PolygonSection s;
  const PolygonPoint p[] = {{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 8}, {0, 8}, {0, 0}};
  for (int i = 0; i < 7; ++i) s.Work.PolygonWorkPoints[i + 1] = p[i];
  s.Work.PolygonWorkCount = 7;
  const PolygonPoint h[] = {{3, 0.2}, {4, 0.2}, {4, 0.6}, {3, 0.6}, {3, 0.2}};
  for (int i = 0; i < 5; ++i) s.Work.PolygonWorkHoles[1][i + 1] = h[i];
  s.Work.PolygonWorkHoleCounts[1] = 5;
  s.PolygonFileName = "/d/sec/Angle.DSI";
  return s;
}

// The canvas needs its target before BeginPlotCanvas is called, so the constructor sets that
// first. The state is kept from one drawing to the next, so a switch a test sets, such as
// SectionHatch, holds for its later drawings as well.
struct Plot {
  RecordingPlotTarget target{QSize(800, 600)};
  PlotCanvas canvas;
  SectionPlotState state;
  Plot() {
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
  }
  void Draw(const PolygonSection& s, bool backgroundFill = true) {
    // Without clearing, the records of an earlier drawing would be counted again in tests that
    // draw more than once.
    target.Clear();
    state.SectionRescale = true;
    SectionPlotFrame frame;
    frame.BackgroundFill = backgroundFill;
    DrawArbitrarySection(canvas, s, state, frame, Text(3736), true);
  }
};

// Lines drawn inside the section box (its origin) in a pen colour.
std::size_t SectionLines(const Plot& p, TColour colour) {
  // The section is drawn with its origin at the left margin and below the title band. Comparing
  // the origin keeps out lines of the same colour that were drawn elsewhere on the sheet.
  const QPoint box(p.state.Margin, p.state.TitleBand);
  return p.target
      .Find([&](const PlotRecord& r) {
        return r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour && r.origin == box;
      })
      .size();
}

TEST(SectionDrawing, OutlineRedAndNumberedHolesBlueWithTheirLabels) {
  Plot p;
  p.Draw(Angle());
  EXPECT_EQ(SectionLines(p, ColourRed), 6u);
  EXPECT_EQ(SectionLines(p, ColourBlue), 4u);
  for (const char* label : {"1", "2", "3", "4", "5", "6"}) {
    const auto texts = p.target.Texts(label);
    ASSERT_EQ(texts.size(), 1u) << label;
    EXPECT_EQ(texts[0]->font.Colour, ColourRed);
  }
  EXPECT_TRUE(p.target.Texts("7").empty());  // the closing point is not labelled
  for (const char* label : {"1;1", "1;2", "1;3", "1;4"}) {
    const auto texts = p.target.Texts(label);
    ASSERT_EQ(texts.size(), 1u) << label;
    EXPECT_EQ(texts[0]->font.Colour, ColourBlue);
  }
  // The title shows only the file's own name; the folder /d/sec is left out.
  EXPECT_EQ(p.target.Texts(Text(4018) + "Angle.DSI").size(), 1u);
  EXPECT_EQ(p.target.Texts(Text(3736)).size(), 1u);
  EXPECT_EQ(p.target.Texts(Text(1986)).size(), 1u);  // the X axis of a 2D job
}

TEST(SectionDrawing, CentroidAndPrincipalAxesOnlyOnceCalculated) {
  Plot p;
  PolygonSection s = Angle();
  // The results are filled in before the flag is set, so the first drawing shows that it is the
  // flag, and not the presence of values, that decides whether the centroid and the axes appear.
  s.Results.PolygonCentroidX = 3.147;
  s.Results.PolygonCentroidY = 2.147;
  s.Results.PolygonAngle = -32.047;
  const auto greens = [&] {
    return p.target.Find([](const PlotRecord& r) { return r.pen.Colour == ColourGreen; }).size();
  };
  p.Draw(s);
  EXPECT_EQ(greens(), 0u);
  EXPECT_TRUE(p.target.Texts(Text(4022)).empty());
  s.PolygonCalculated = true;
  p.Draw(s);
  EXPECT_EQ(p.target.Count(PlotRecord::Kind::Ellipse), 1u);
  EXPECT_EQ(p.target.Texts(Text(4022)).size(), 1u);
  EXPECT_EQ(p.target.Texts(Text(4023)).size(), 1u);
  EXPECT_EQ(SectionLines(p, ColourGreen), 6u);  // two axes with two arrow strokes each
  // The I1 axis at a negative angle runs toward smaller Y as X grows: up on the screen.
  const auto axis = p.target.Find([&](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourGreen;
  });
  ASSERT_FALSE(axis.empty());
  // Screen Y grows downward, so an end point with a smaller y lies higher on the screen.
  EXPECT_GT(axis[0]->p2.x(), axis[0]->p1.x());
  EXPECT_LT(axis[0]->p2.y(), axis[0]->p1.y());
}

TEST(SectionDrawing, WholeScreenFillsTheBoxAndOtherwiseKeepsTheShape) {
  PolygonSection s;
  const PolygonPoint r[] = {{0, 0}, {1, 0}, {1, 4}, {0, 4}, {0, 0}};
  for (int i = 0; i < 5; ++i) s.Work.PolygonWorkPoints[i + 1] = r[i];
  s.Work.PolygonWorkCount = 5;
  const auto rulerTexts = [](const Plot& p) {
    return p.target.Find([](const PlotRecord& t) {
      return t.kind == PlotRecord::Kind::Text && t.font.Colour == ColourGray;
    }).size();
  };
  Plot keep;
  keep.state.SectionFillWindow = false;
  keep.Draw(s);
  // The section is 1 wide and 4 high. To keep its shape both directions must use one scale, so the
  // height sets the limit and the width of the box is not filled.
  EXPECT_DOUBLE_EQ(keep.state.Map.PlotScaleX, keep.state.Map.PlotScaleY);
  EXPECT_EQ(rulerTexts(keep), 2u * 6u);
  // SectionFillWindow is not set here, so this drawing also shows that filling the box is the
  // default.
  Plot fill;
  fill.Draw(s);
  // 800 wide less two margins of 80 over 1; 600 high less both bands over 4.
  EXPECT_DOUBLE_EQ(fill.state.Map.PlotScaleX, 640.0);
  // The bands of 150 and 45 leave 405 of the 600 pixels, so the scale is 405 / 4 = 101.25, against
  // 640 across.
  EXPECT_DOUBLE_EQ(fill.state.Map.PlotScaleY, (600.0 - 150.0 - 45.0) / 4.0);
  EXPECT_EQ(rulerTexts(fill), 2u * 11u);
}

TEST(SectionDrawing, WorldWindowOfDegenerateOutlines) {
  struct Case {
    std::vector<PolygonPoint> points;
    double xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {{{0, 0}}, 0.0, 0.01, 0.0, 0.01},
      {{{0, 0}, {2, 0}, {0, 0}}, 0.0, 2.0, -1.0, 1.0},
      {{{3, 1}, {3, 5}, {3, 1}}, -2.0, 2.0, 1.0, 5.0},
  };
  for (const Case& c : cases) {
    PolygonSectionWork w;
    for (std::size_t i = 0; i < c.points.size(); ++i) w.PolygonWorkPoints[i + 1] = c.points[i];
    w.PolygonWorkCount = static_cast<int>(c.points.size());
    SectionPlotState state;
    FitSectionPlot(state, w, 800, 600);
    EXPECT_DOUBLE_EQ(state.Map.PlotXMin, c.xMin);
    EXPECT_DOUBLE_EQ(state.Map.PlotXMax, c.xMax);
    EXPECT_DOUBLE_EQ(state.Map.PlotYMin, c.yMin);
    EXPECT_DOUBLE_EQ(state.Map.PlotYMax, c.yMax);
    // This is the purpose of the widened windows: neither scale may become infinite or undefined.
    EXPECT_TRUE(std::isfinite(state.Map.PlotScaleX) && std::isfinite(state.Map.PlotScaleY));
  }
}

TEST(SectionDrawing, HatchingIsOneOddEvenAreaOfOutlineAndHoles) {
  Plot p;
  p.Draw(Angle());
  const auto rings = p.target.Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Rings; });
  ASSERT_EQ(rings.size(), 1u);
  // Outline and hole are two rings of one record. With the odd-even rule a point inside the hole
  // lies within two rings and stays empty; filled as separate areas, the hole would be hatched
  // over.
  EXPECT_EQ(rings[0]->rings.size(), 2u);
  EXPECT_EQ(rings[0]->rings[0].size(), 7u);
  EXPECT_EQ(rings[0]->brush.Style, BrushBackwardDiagonal);
  EXPECT_EQ(rings[0]->brush.Colour, ColourMaroon);
  // Drawn before the outline, so that the lines stay on top.
  const auto first = std::find_if(p.target.records.begin(), p.target.records.end(),
                                  [](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Rings; });
  // Looks only at the records before the hatching. The assertion on the number of rings above
  // makes sure that there is such a record; otherwise the search would run over the whole drawing.
  EXPECT_TRUE(std::none_of(p.target.records.begin(), first, [&](const PlotRecord& r) {
    return r.kind == PlotRecord::Kind::Line && r.pen.Colour == ColourRed &&
           r.origin == QPoint(p.state.Margin, p.state.TitleBand);
  }));
  p.state.SectionHatch = false;
  p.Draw(Angle());
  EXPECT_EQ(p.target.Count(PlotRecord::Kind::Rings), 0u);
  // Switched on again, so that the missing hatching below can only be due to the background-fill
  // setting.
  p.state.SectionHatch = true;
  p.Draw(Angle(), false);  // the background-fill setting off
  EXPECT_EQ(p.target.Count(PlotRecord::Kind::Rings), 0u);
}

}  // namespace
}  // namespace quorv::polygon_section_plot_test
