#include "draw2d/plot_mapping.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "draw2d/plot_canvas.h"
#include "draw2d/recording_plot_target.h"
#include "frame_fixtures.h"
#include "model/localized_texts.h"

namespace quorv::plot_mapping_test {
namespace {

using testing::Frame;

// A plot area of 1000 x 600 with the frame plot's margins: a drawing
// rectangle of 800 x 390 from (100, 150).
struct MappingFixture : ::testing::Test {
  MappingFixture() : target(QSize(1000, 600)) {
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    map.PlotMarginTop = 150;
    map.PlotMarginBottom = 60;
    windows.GeometryWindow.Open = true;
  }
  void Fit(const Job& job) { FitPlotToModel(map, canvas, job, display, windows); }
  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping map;
  JobDisplayState display;
  PlotWindowFields windows;
};

TEST_F(MappingFixture, DegenerateExtents) {
  struct Case {
    std::vector<std::array<double, 2>> nodes;
    double xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {{{0, 0}}, 0, 0.01, 0, 0.01},            // all zero
      {{{1, 3}, {5, 3}, {9, 3}}, 1, 9, 0, 3},  // a row at Y = 3
      {{{0, 0}, {4, 0}}, 0, 4, -2, 2},         // a row on the X axis
      {{{2, 1}, {2, 7}}, 0, 2, 1, 7},          // a column at X = 2
      {{{0, -1}, {0, 5}}, -3, 3, -1, 5},       // a column on the Y axis
  };
  for (const Case& c : cases) {
    map.RescalePlot = true;
    Fit(Frame(c.nodes, {}));
    EXPECT_DOUBLE_EQ(map.PlotXMin, c.xMin) << c.nodes.size();
    EXPECT_DOUBLE_EQ(map.PlotXMax, c.xMax) << c.nodes.size();
    EXPECT_DOUBLE_EQ(map.PlotYMin, c.yMin) << c.nodes.size();
    EXPECT_DOUBLE_EQ(map.PlotYMax, c.yMax) << c.nodes.size();
  }
}

TEST_F(MappingFixture, ModelWithoutNodesKeepsTheOpenExtents) {
  Fit(Frame({}, {}));
  EXPECT_EQ(map.PlotXMin, 1e35);
  EXPECT_EQ(map.PlotXMax, -1e35);
}

TEST_F(MappingFixture, ExtentsCountEccentricEndsDeviationsAndTheLattice) {
  Job job = Frame({{0, 0}, {4, 2}}, {{1, 2}});
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0] = {-1, 0, 0, 1, 0, 0};
  job.GeomNonLinear = job.MarkedDeviation = true;
  job.DeviatedCoords = {{0, 0}, {5, 2}};
  Fit(job);
  EXPECT_DOUBLE_EQ(map.PlotXMin, -1);
  EXPECT_DOUBLE_EQ(map.PlotXMax, 5);
  EXPECT_DOUBLE_EQ(map.PlotYMax, 3);
  windows.NodeInputOnLattice = true;
  display.LatticeXMax = 10;
  map.RescalePlot = true;
  Fit(job);
  EXPECT_DOUBLE_EQ(map.PlotXMax, 10);
  EXPECT_DOUBLE_EQ(map.PlotYMax, 10);
}

TEST_F(MappingFixture, EqualScalesLeaveTheFrameInTheUpperPart) {
  // 800 x 800 of drawing area and a frame twice as wide as high.
  canvas.PlotHeight = 800 + 210;
  map.FillPlotWindow = false;
  Fit(Frame({{0, 0}, {20, 10}}, {}));
  EXPECT_DOUBLE_EQ(map.PlotScaleX, 40.0);
  EXPECT_DOUBLE_EQ(map.PlotScaleY, 40.0);
  EXPECT_DOUBLE_EQ(map.AspectFractionX, 1.0);
  EXPECT_DOUBLE_EQ(map.AspectFractionY, 0.5);
  EXPECT_EQ(map.PlotMarginX, 100);
  EXPECT_EQ((std::array{map.PlotClipLeft, map.PlotClipTop, map.PlotClipRight, map.PlotClipBottom}),
            (std::array{100, 150, 901, 951}));
  map.FillPlotWindow = true;
  map.RescalePlot = true;
  Fit(Frame({{0, 0}, {20, 10}}, {}));
  EXPECT_DOUBLE_EQ(map.PlotScaleY, 80.0);
  EXPECT_DOUBLE_EQ(map.AspectFractionY, 1.0);
}

TEST_F(MappingFixture, ZoomRectangleWorkedByHandAndAppliedTwice) {
  const Job job = Frame({{0, 0}, {8, 3.9}}, {});
  Fit(job);
  // Device 300..500 of the 800-pixel width from x = 100 is a quarter to a
  // half; 150..345 of the 390-pixel height from y = 150 the upper half.
  windows.GeometryWindow.ZoomRectActive = true;
  windows.GeometryWindow.ZoomRectangle = {300, 150, 500, 345};
  Fit(job);
  EXPECT_FALSE(map.RescalePlot);
  EXPECT_DOUBLE_EQ(map.PlotXMin, 2.0);
  EXPECT_DOUBLE_EQ(map.PlotXMax, 4.0);
  EXPECT_DOUBLE_EQ(map.PlotYMin, 0.0);
  EXPECT_DOUBLE_EQ(map.PlotYMax, 1.95);
  EXPECT_DOUBLE_EQ(map.PlotScaleX, 400.0);
  Fit(job);  // the same rectangle again zooms into the view now shown
  EXPECT_DOUBLE_EQ(map.PlotXMin, 2.5);
  EXPECT_DOUBLE_EQ(map.PlotXMax, 3.0);
  EXPECT_DOUBLE_EQ(map.PlotYMax, 0.975);
  // While printing the view last shown is kept.
  canvas.PrintingPlot = true;
  Fit(job);
  EXPECT_DOUBLE_EQ(map.PlotXMin, 2.5);
}

TEST_F(MappingFixture, ZoomIntoANarrowFrameAwayFromTheOrigin) {
  // X 10..12 at equal scales fills a quarter of the width (200 pixels);
  // pixels 40..160 of it are X 10.4..11.6.
  map.FillPlotWindow = false;
  const Job job = Frame({{10, 0}, {12, 3.9}}, {});
  Fit(job);
  ASSERT_DOUBLE_EQ(map.AspectFractionX, 0.25);
  windows.GeometryWindow.ZoomRectActive = true;
  windows.GeometryWindow.ZoomRectangle = {140, 150, 260, 345};
  Fit(job);
  EXPECT_NEAR(map.PlotXMin, 10.4, 1e-12);
  EXPECT_NEAR(map.PlotXMax, 11.6, 1e-12);
}

TEST_F(MappingFixture, RulersWriteOneLabelPerTick) {
  ScopedLanguage english{2};
  const Job job = Frame({{0, 0}, {8, 4}}, {});
  for (const auto& [fill, labels] : {std::pair{true, 22u}, std::pair{false, 12u}}) {
    target.Clear();
    map.FillPlotWindow = fill;
    map.RescalePlot = true;
    Fit(job);
    DrawScaleRulers(canvas, map, windows, false, true);
    const auto black = target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourBlack;
    });
    EXPECT_EQ(black.size(), labels) << fill;
  }
  ASSERT_EQ(target.Texts("   0.000").size(), 2u);
  EXPECT_EQ(target.Texts("X-axis").size(), 1u);
  EXPECT_EQ(target.Texts("Y-axis").size(), 1u);
  EXPECT_EQ(canvas.Font().Size, canvas.PlotFontSize - 1);
  target.Clear();
  DrawScaleRulers(canvas, map, windows, true, false);
  EXPECT_EQ(target.Texts(" 0.00E+0").size(), 2u);  // the two lower ends
  EXPECT_EQ(target.Texts(" 8.00E+0").size(), 1u);
}

TEST_F(MappingFixture, AxisNamesFollowThePortalGenerationDirection) {
  ScopedLanguage english{2};
  const std::pair<const char*, const char*> names[] = {
      {"Y-axis", "Z-axis"}, {"X-axis", "Z-axis"}, {"X-axis", "Y-axis"}};
  for (int direction = 0; direction < 3; ++direction) {
    target.Clear();
    windows.PortalGenerationDirection = direction;
    Fit(Frame({{0, 0}, {8, 4}}, {}));
    DrawScaleRulers(canvas, map, windows, false, false);
    const auto texts = target.Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.font.Colour == ColourRed;
    });
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, names[direction].first);
    EXPECT_EQ(texts[1]->text, names[direction].second);
  }
}

using testing::PageTarget;

TEST(PrinterPageLayout, PortraitAndLandscapeAreas) {
  for (const bool landscape : {false, true}) {
    PageTarget page(landscape ? QSize(7000, 5000) : QSize(5000, 7000), landscape);
    PlotCanvas c;
    c.PrinterCanvas = &page;
    c.PrintingPlot = true;
    c.BeginPlotCanvas();
    if (landscape)
      EXPECT_EQ(QSize(c.PlotWidth, c.PlotHeight), QSize(5950, 4000));
    else
      EXPECT_EQ(QSize(c.PlotWidth, c.PlotHeight), QSize(4000, 2800));
    EXPECT_EQ(c.PageOffsetX, landscape ? 700 : 500);
    EXPECT_EQ(c.PageOffsetY, landscape ? 500 : 700);
    // The viewport and its clip move by the page offsets.
    SetPlotViewport(c, 10, 20, 110, 220, true);
    c.DeviceLine(0, 0, 5, 5);
    ASSERT_EQ(page.records.size(), 1u);
    EXPECT_EQ(page.records[0].origin, QPoint(c.PageOffsetX + 10, c.PageOffsetY + 20));
    EXPECT_EQ(page.records[0].clip, QRect(c.PageOffsetX + 10, c.PageOffsetY + 20, 100, 200));
  }
}

TEST(SetPlotViewport, ClipRectangleIsAbsoluteNotMovedByTheOrigin) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ImagePlotTarget target(image);
    PlotCanvas c;
    c.ImageMain = &target;
    c.BeginPlotCanvas();
    SetPlotViewport(c, 10, 10, 20, 20, true);
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.DeviceLine(-10, 5, 30, 5);  // absolute row 15
    SetPlotViewport(c, 10, 10, 20, 20, false);
    c.DeviceLine(-10, 15, 30, 15);  // absolute row 25, clipped by the plot area only
  }
  EXPECT_EQ(qRed(image.pixel(9, 15)), 255);
  EXPECT_EQ(qRed(image.pixel(10, 15)), 0);
  EXPECT_EQ(qRed(image.pixel(19, 15)), 0);
  EXPECT_EQ(qRed(image.pixel(20, 15)), 255);
  EXPECT_EQ(qRed(image.pixel(0, 25)), 0);
  EXPECT_EQ(qRed(image.pixel(39, 25)), 0);
}

// The SVG generator writes no clip: the target keeps lines inside the clip
// rectangle and leaves out texts and figures wholly outside it.
TEST(SetPlotViewport, SvgFileKeepsToTheClipRectangle) {
  const QSize size(200, 100);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    PainterPlotTarget target(svg);
    PlotCanvas c;
    c.ImageMain = &target;
    c.BeginPlotCanvas();
    SetPlotViewport(c, 50, 20, 150, 80, true);
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.SetPlotBrush(BrushSolid, ColourBlack);
    c.DeviceLine(-50, 30, 150, 30);  // absolute row 50, across the whole image
    c.RectangleDevice(-40, -15, -20, 0);
    c.SetPlotFont(10, ColourBlack, false);
    c.TextOutDevice(110, 5, "outside");
  }
  QSvgRenderer renderer(buffer.data());
  ASSERT_TRUE(renderer.isValid());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  EXPECT_LT(qRed(image.pixel(100, 50)), 128);
  // The renderer smooths edges: a pixel's margin round the clip is allowed.
  const QRect clip = QRect(50, 20, 100, 60).adjusted(-1, -1, 1, 1);
  int outside = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      outside += !clip.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace quorv::plot_mapping_test
