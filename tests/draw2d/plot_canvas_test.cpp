/*
 * Checks the drawing canvas in two ways: on a real image, whose pixels are read back, and on a
 * recording target, which keeps the points, pens and colours of each primitive. In both, the
 * target is hung on the canvas first, BeginPlotCanvas then makes it current, and pens, brushes,
 * fonts and viewport are set before anything is drawn. The image tests read their pixels after the
 * target is destroyed or its Finish has run, so that painting has ended. The rest checks free
 * functions for colours, checked powers, text widths and fitted headings, against numbers worked
 * out by hand where possible.
 */
#include "draw2d/plot_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "draw2d/plot_mapping.h"
#include "draw2d/plot_text_width.h"
#include "draw2d/recording_plot_target.h"
#include "frame_fixtures.h"

namespace quorv::plot_canvas_test {
namespace {

// A new QImage holds uninitialised memory, so the fill is needed before any pixel can be compared.
// Format_RGB32 keeps 0xFF in the top byte, which is why the tests mask pixels with 0xFFFFFF.
QImage WhiteImage(int w = 40, int h = 30) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

// A canvas drawing on an image, with the viewport over the whole image.
struct ImageCanvas {
  // The image must outlive this object, because the target paints on it by reference.
  // BeginPlotCanvas has to come before the viewport call: setting ImageMain alone leaves the
  // canvas without a current target.
  explicit ImageCanvas(QImage& image) : target(image) {
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    SetPlotViewport(canvas, 0, 0, image.width(), image.height(), false);
  }
  // Declared before the canvas, which keeps a pointer to it: members are destroyed in reverse
  // order, so the canvas goes first.
  ImagePlotTarget target;
  PlotCanvas canvas;
};

// A line from x = 0 to 10 covers the ten pixels 0 to 9 and leaves pixel 10 white. The inner scope
// ends the painting before the pixels are read.
TEST(DeviceLine, LeavesOutItsEndPixel) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    c.canvas.DeviceLine(0, 0, 10, 0);
  }
  for (int x = 0; x < 10; ++x) EXPECT_EQ(image.pixel(x, 0) & 0xFFFFFF, 0u) << x;
  EXPECT_EQ(image.pixel(10, 0) & 0xFFFFFF, 0xFFFFFFu);
}

// At y = -2.3 the line lies between rows -3 and -2. The row above comes from rounding down, not
// towards zero: floor gives -3 with a fraction of 0.7, so row -2 gets weight 0.7 and row -3 gets
// 0.3. Cutting off towards zero would start at row -2 and blend the wrong pair.
TEST(DeviceLine, SmoothLineBlendsWithWeightsAlsoLeftOfAndAboveTheOrigin) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    // Moves the origin to image pixel (10, 10) without clipping, so that negative coordinates
    // still land on the image: row -3 is image row 7.
    SetPlotViewport(c.canvas, 10, 10, 40, 30, false);
    c.canvas.SmoothLines = true;
    c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 3);
    c.canvas.DrawAntialiasedLine(ColourBlack, -2.0, -2.3, 5.0, -2.3);
  }
  // Black on white: a pixel of weight t keeps round(255 (1 - t)).
  const auto expected = [](double t) { return 255.0 * (1.0 - t); };
  const auto channel = [&](int column, int row) {
    return qRed(image.pixel(10 + column, 10 + row));
  };
  for (int column = -1; column <= 4; ++column) {
    EXPECT_NEAR(channel(column, -3), expected(0.3), 1.0) << column;
    EXPECT_NEAR(channel(column, -2), expected(0.7), 1.0) << column;
  }
  // Both ends lie on whole columns, where half a pixel is covered, so the weights are halved: 0.3
  // becomes 0.15 and 0.7 becomes 0.35.
  for (const int column : {-2, 5}) {
    EXPECT_NEAR(channel(column, -3), expected(0.15), 1.0) << column;
    EXPECT_NEAR(channel(column, -2), expected(0.35), 1.0) << column;
  }
  // One pixel beyond either end, and the row below the pair, stay white. The pen width of 3
  // therefore has no effect on a blended line.
  EXPECT_EQ(channel(-3, -3), 255);
  EXPECT_EQ(channel(6, -2), 255);
  EXPECT_EQ(channel(0, -1), 255);
}

// Steeper than 45 degrees, so the line steps by row and blends two columns: x = 2.3 gives column 2
// the weight 0.7 and column 3 the weight 0.3. At 0.7 the green is 0.3 x 255 + 0.7 x 128 = 166,
// while the red, which teal lacks, falls to about 76. SmoothLines is not set: a direct call blends
// without it.
TEST(DeviceLine, SteepSmoothLineWalksDownTheRowsAndBlendsEachChannel) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    c.canvas.DrawAntialiasedLine(ColourTeal, 2.3, 0.0, 2.3, 7.0);
  }
  // Teal (0, 128, 128) over white with weight t: round((1 - t) 255 + t c).
  const auto expect = [&](int x, int y, double t) {
    const QRgb p = image.pixel(x, y);
    EXPECT_NEAR(qRed(p), (1 - t) * 255, 1.0) << x << "," << y;
    EXPECT_NEAR(qGreen(p), (1 - t) * 255 + t * 128, 1.0) << x << "," << y;
    EXPECT_NEAR(qBlue(p), (1 - t) * 255 + t * 128, 1.0) << x << "," << y;
  };
  for (int y = 1; y <= 6; ++y) {
    expect(2, y, 0.7);
    expect(3, y, 0.3);
  }
  for (const int y : {0, 7}) {  // the ends with their gaps of one half
    expect(2, y, 0.35);
    expect(3, y, 0.15);
  }
  expect(2, 8, 0.0);
  expect(1, 3, 0.0);
}

TEST(DeviceLine, SmoothSolidPenDrawsThroughTheBlendingOnlyDashedPensDoNot) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    c.canvas.SmoothLines = true;
    c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 3);
    c.canvas.DeviceLine(2, 5, 30, 5);  // one pixel wide
    c.canvas.SetPlotPen(ColourBlack, PenDash, PenModeCopy, 1);
    c.canvas.DeviceLine(2, 20, 30, 20);  // the platform's dashes
  }
  // On a whole row the blending gives row 5 the full weight and its neighbours none. A line drawn
  // with the pen's width of 3 would have darkened rows 4 and 6 too.
  EXPECT_EQ(qRed(image.pixel(15, 5)), 0);
  EXPECT_EQ(qRed(image.pixel(15, 4)), 255);
  EXPECT_EQ(qRed(image.pixel(15, 6)), 255);
  // Counts the white pixels along the dashed line. One is enough, as the dash pattern belongs to
  // the platform; a blended line would leave none.
  int gaps = 0;
  for (int x = 2; x < 30; ++x) gaps += qRed(image.pixel(x, 20)) == 255;
  EXPECT_GT(gaps, 0);
}

// Follows from the end pixel being left out: with start and end equal, no pixel remains. The
// blended line needs the same rule for equal ends that are not whole numbers.
TEST(DeviceLine, ZeroLengthLineDrawsNothingInEitherMode) {
  for (const bool smooth : {false, true}) {
    QImage image = WhiteImage();
    {
      ImageCanvas c(image);
      c.canvas.SmoothLines = smooth;
      c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
      c.canvas.DeviceLine(7, 7, 7, 7);
      c.canvas.DrawAntialiasedLine(ColourBlack, 3.4, 3.4, 3.4, 3.4);
    }
    EXPECT_TRUE(AllWhite(image)) << smooth;
  }
}

// The drawing calls pass by returning at all: stepping pixel by pixel towards 1e300 would never
// finish. In the WorldLine call the scaling itself overflows, as 1e300 times 1e300 is infinite in
// a double.
TEST(DeviceLine, HugeAndNonFiniteEndsDoNotHang) {
  QImage image = WhiteImage();
  ImageCanvas c(image);
  c.canvas.SmoothLines = true;
  c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  c.canvas.DrawAntialiasedLine(ColourBlack, -1e300, 5, 1e300, 6);
  c.canvas.DrawAntialiasedLine(ColourBlack, NAN, 5, 10, 6);
  PlotMapping map;
  map.PlotScaleX = 1e300;
  c.canvas.WorldLine(map, -1e300, 0, INFINITY, NAN);
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so NaN becomes 0
  // and large values stop at 10000000. Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives
  // -4.
  EXPECT_EQ(DeviceRound(NAN), 0);
  EXPECT_EQ(DeviceRound(1e300), 10000000);
  EXPECT_EQ(DeviceRound(2.5), 2);
  EXPECT_EQ(DeviceRound(-3.5), -4);
}

TEST(FloodFillDevice, BorderFillStaysInsideTheOutline) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    c.canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    // The clear brush leaves the inside of the rectangle white, so just the outline is drawn and
    // the fill has something to colour.
    c.canvas.SetPlotBrush(BrushClear, ColourWhite);
    c.canvas.RectangleDevice(5, 5, 20, 15);  // outline 5..19 x 5..14
    // With FillBorder the colour argument is the one that stops the fill: it spreads from (10, 10)
    // until it meets black. The fill takes its own brush as arguments and must leave the canvas
    // brush as it was.
    c.canvas.FloodFillDevice(10, 10, ColourBlack, FillBorder, ColourRed, BrushSolid);
    EXPECT_EQ(c.canvas.Brush(), (PlotBrush{BrushClear, ColourWhite}));
  }
  // QImage keeps red in the high byte and TColour in the low one, so ColourRed, 0x0000FF, reads
  // back as 0xFF0000. Without the conversion the fill would show as blue.
  EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(18, 13) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(19, 14) & 0xFFFFFF, 0u);         // the outline itself
  EXPECT_EQ(image.pixel(20, 10) & 0xFFFFFF, 0xFFFFFFu);  // right edge left out
  EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(30, 25) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(FloodFillDevice, SurfaceFillTakesOneColourRegion) {
  QImage image = WhiteImage();
  {
    ImageCanvas c(image);
    c.canvas.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
    c.canvas.SetPlotBrush(BrushSolid, ColourBlue);
    c.canvas.RectangleDevice(0, 0, 10, 30);  // a blue column at the left
    // With FillSurface the colour argument is the one being replaced: the fill spreads over
    // connected white pixels and stops at any other colour. It reaches the far corner (39, 29) but
    // not the blue column, which covers x = 0 to 9.
    c.canvas.FloodFillDevice(25, 10, ColourWhite, FillSurface, ColourLime, BrushSolid);
  }
  EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(25, 10) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(image.pixel(39, 29) & 0xFFFFFF, 0x00FF00u);
}

// Calls the primitives and setters before BeginPlotCanvas has run. They must return without
// touching the null current target, even though ImageMain is already set.
TEST(PlotCanvas, WithoutATargetEveryPrimitiveDoesNothing) {
  QImage image = WhiteImage();
  ImagePlotTarget target(image);
  PlotCanvas canvas;
  canvas.ImageMain = &target;  // chosen only by BeginPlotCanvas
  PlotMapping map;
  DiagramOutline outline{};
  canvas.SmoothLines = true;
  canvas.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  canvas.SetPlotBrush(BrushSolid, ColourBlack);
  canvas.SetPlotFont(10, ColourBlack, true);
  SetPlotViewport(canvas, 0, 0, 10, 10, true);
  canvas.DeviceLine(0, 0, 30, 20);
  canvas.DrawAntialiasedLine(ColourBlack, 0, 0, 30, 20);
  canvas.WorldLine(map, 0, 0, 30, 20);
  canvas.TextOutDevice(2, 2, "text");
  canvas.TextOutWorld(map, "text", 2, 2);
  canvas.CrossMarkDevice(ColourBlack, 5, 5);
  canvas.CrossMarkWorld(map, ColourBlack, 5, 5);
  canvas.CircleDevice(10, 10, 8);
  canvas.CircleWorld(map, 8, 10, 10);
  canvas.RectangleDevice(1, 1, 20, 20);
  canvas.SquareMarkWorld(map, ColourBlack, 4, 10, 10);
  canvas.FloodFillDevice(5, 5, ColourBlack, FillBorder, ColourRed, BrushSolid);
  canvas.DrawLogoBitmap();
  canvas.DrawDiagramPolyline(map, outline, 0, 20, true, true, 200);
  EXPECT_EQ(canvas.Current(), nullptr);
  target.Finish();
  EXPECT_TRUE(AllWhite(image));
}

// The order of choice is printer, metafile, offscreen image, window. Each flag takes effect at the
// next BeginPlotCanvas, and a printing flag without a printer falls through to the next choice.
TEST(BeginPlotCanvas, ChoosesTheTargetFromTheFlags) {
  RecordingPlotTarget svg(QSize(10, 10)), printer(QSize(30, 30)), offscreen(QSize(40, 40)),
      window(QSize(50, 60));
  PlotCanvas c;
  c.PlotMetafileCanvas = &svg;
  c.Image1 = &offscreen;
  c.ImageMain = &window;
  c.BeginPlotCanvas();
  EXPECT_EQ(c.Current(), &window);
  EXPECT_EQ(QSize(c.PlotWidth, c.PlotHeight), QSize(50, 60));
  c.DrawOffscreen = true;
  c.BeginPlotCanvas();
  EXPECT_EQ(c.Current(), &offscreen);
  EXPECT_EQ(c.PlotWidth, 50);  // the plot area is still the window's
  c.MetafileMode = true;
  c.BeginPlotCanvas();
  EXPECT_EQ(c.Current(), &svg);
  c.PrintingPlot = true;  // no printer: nothing changes
  c.BeginPlotCanvas();
  EXPECT_EQ(c.Current(), &svg);
  c.PrinterCanvas = &printer;
  c.BeginPlotCanvas();
  EXPECT_EQ(c.Current(), &printer);
  // Forgetting a target clears both the current pointer and the field that held it, so neither is
  // left pointing at a destroyed target. No other target takes its place until BeginPlotCanvas
  // runs again.
  c.ForgetTarget(&printer);
  EXPECT_EQ(c.Current(), nullptr);
  EXPECT_EQ(c.PrinterCanvas, nullptr);
}

using testing::PageTarget;

TEST(SetPlotPen, WidthScalesWithThePageOnlyWhilePrinting) {
  PageTarget page(QSize(4960, 7016), false);
  PlotCanvas c;
  c.PrinterCanvas = &page;
  c.ImageMain = &page;
  // While printing, the pen grows by page width plus height over screen width plus height: (4960 +
  // 7016) / (1920 + 1080) = 3.99, rounded to 4. Before PrintingPlot is set, the same page leaves
  // width 1 alone.
  c.ScreenSize = QSize(1920, 1080);
  c.BeginPlotCanvas();
  c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
  EXPECT_EQ(c.Pen(), (PlotPen{ColourRed, PenDot, PenModeCopy, 1}));
  c.PrintingPlot = true;
  c.BeginPlotCanvas();
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
  EXPECT_EQ(c.Pen().Width, 4);  // round(11976 / 3000)
  // Zero times any scale stays 0, so the result is raised to 1.
  c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 0);
  EXPECT_EQ(c.Pen().Width, 1);
}

// The arms reach 3 pixels either side of (20, 30) and use a solid pen of width 2 in the mark's
// colour. The caller's pen must come back whole, including its style and width.
TEST(CrossMarkDevice, DrawsTwoArmsAndRestoresThePen) {
  RecordingPlotTarget t(QSize(100, 100));
  PlotCanvas c;
  c.ImageMain = &t;
  c.BeginPlotCanvas();
  c.SetPlotPen(ColourTeal, PenDot, PenModeCopy, 5);
  c.CrossMarkDevice(ColourBlue, 20, 30);
  ASSERT_EQ(t.records.size(), 2u);
  EXPECT_EQ(t.records[0].p1, QPoint(17, 30));
  EXPECT_EQ(t.records[0].p2, QPoint(23, 30));
  EXPECT_EQ(t.records[1].p1, QPoint(20, 27));
  EXPECT_EQ(t.records[0].pen, (PlotPen{ColourBlue, PenSolid, PenModeCopy, 2}));
  EXPECT_EQ(c.Pen(), (PlotPen{ColourTeal, PenDot, PenModeCopy, 5}));
}

TEST(CircleAndSquareMarks, FollowTheirCornerRules) {
  RecordingPlotTarget t(QSize(100, 100));
  PlotCanvas c;
  c.ImageMain = &t;
  c.BeginPlotCanvas();
  PlotMapping map;
  map.PlotXMin = 1.0;
  map.PlotScaleX = map.PlotScaleY = 10.0;
  // The size 11 is a diameter. The left edge is 50 - 6 = 44, and the right edge is 44 + 11 = 55,
  // not 50 + 6.
  c.CircleDevice(50, 50, 11);        // r = round(5.5) = 6
  // World (3, 2) maps to device (20, 20), since X counts from PlotXMin: (3 - 1) x 10. The corner
  // 14.5 rounds to the even 14, and 14 + 11 gives 25.
  c.CircleWorld(map, 11, 3.0, 2.0);  // round(20 - 5.5), round(20 - 5.5)
  // Here the size 4 is half the side, unlike the circle's diameter: 20 - 4 = 16 to 20 + 4 = 24.
  c.SquareMarkWorld(map, ColourBlue, 4, 3.0, 2.0);
  ASSERT_EQ(t.records.size(), 3u);
  EXPECT_EQ(t.records[0].p1, QPoint(44, 44));
  EXPECT_EQ(t.records[0].p2, QPoint(55, 55));
  EXPECT_EQ(t.records[1].p1, QPoint(14, 14));
  EXPECT_EQ(t.records[1].p2, QPoint(25, 25));
  EXPECT_EQ(t.records[2].p1, QPoint(16, 16));
  EXPECT_EQ(t.records[2].p2, QPoint(24, 24));
  EXPECT_EQ(t.records[2].pen.Colour, ColourBlue);
}

TEST(DrawLogoBitmap, DrawsTheLogoInTheCornerAndNothingWithoutTheFile) {
  RecordingPlotTarget t(QSize(1000, 600));
  PlotCanvas c;
  c.ImageMain = &t;
  c.BeginPlotCanvas();
  c.LogoFileName = "/nonexistent/Logo16.bmp";
  c.DrawLogoBitmap();
  EXPECT_TRUE(t.records.empty());
  // The resources folder is looked up three levels above the test data folder. The second call
  // must read the new name: the earlier failure to load may not be remembered.
  c.LogoFileName =
      (std::filesystem::path(QUORV_TEST_DATA_DIR).parent_path().parent_path().parent_path() /
       "resources/Logo16.bmp")
          .string();
  c.DrawLogoBitmap();
  ASSERT_EQ(t.Count(PlotRecord::Kind::Picture), 1u);
  EXPECT_EQ(t.records[0].p1, QPoint(2, 2));
  EXPECT_EQ(t.records[0].p2, QPoint(25, 25));
}

TEST(TextOutDevice, TopLeftCornerAtThePointWithoutSmoothing) {
  QImage image = WhiteImage(120, 60);
  {
    ImageCanvas c(image);
    c.canvas.SetPlotFont(12, ColourRed, false);
    c.canvas.TextOutDevice(10, 20, "Hg");
    c.canvas.TextOutDevice(10, 20, "Hg");  // a legend written again at its place
  }
  // The bounds start inside out, so an image without any ink fails the checks below instead of
  // passing them.
  int top = image.height(), left = image.width(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      if (p == 0xFFFFFF) continue;
      // Writing the text twice makes this strict: smoothed edges would blend again with each pass
      // and show as shades between white and red.
      EXPECT_EQ(p, 0xFF0000u) << x << "," << y;  // no blended edge pixels
      top = std::min(top, y);
      left = std::min(left, x);
      bottom = std::max(bottom, y);
    }
  // The glyphs hang below the point, not above it as from a baseline.
  EXPECT_GE(top, 20);
  // Leaves six rows for the space a font keeps above its capitals, which varies with the installed
  // font.
  EXPECT_LE(top, 26);
  EXPECT_GE(left, 10);
  EXPECT_GT(bottom, 30);
}

TEST(DrawLogoBitmap, StretchedIntoTheSquareWithoutItsRightAndBottomEdges) {
  QImage image = WhiteImage(60, 60);
  {
    ImageCanvas c(image);
    // Set after BeginPlotCanvas, which takes the width from the target. The small image thus gets
    // the logo of a plot 1000 wide, which ends before pixel 25.
    c.canvas.PlotWidth = 1000;  // r = round(0.025 x 1000) = 25
    c.canvas.LogoFileName =
        (std::filesystem::path(QUORV_TEST_DATA_DIR).parent_path().parent_path().parent_path() /
         "resources/Logo16.bmp")
            .string();
    c.canvas.DrawLogoBitmap();
  }
  // The logo's border rows are tinted: columns and rows 2 to 24 are covered.
  for (const QPoint p : {QPoint(2, 2), QPoint(24, 2), QPoint(2, 24), QPoint(24, 24)})
    EXPECT_NE(image.pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(25, 2), QPoint(2, 25), QPoint(1, 1)})
    EXPECT_EQ(image.pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();
}

TEST(MakeRGB, RedInTheLowByte) {
  EXPECT_EQ(MakeRGB(255, 0, 0), ColourRed);
  EXPECT_EQ(MakeRGB(0, 0, 255), ColourBlue);
  EXPECT_EQ(MakeRGB(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
  // Sky blue has three different channels, so swapping red and blue in the conversion would show:
  // the TColour value is 0xF0CAA6.
  EXPECT_EQ(ToQColor(ColourSkyBlue), QColor(0xA6, 0xCA, 0xF0));
}

TEST(RainbowColour, KnownValuesAndSymmetry) {
  struct Case {
    double t;
    int r, g, b;
  };
  // Worked by hand from the wavelength bands: T 0.25 is 482.5 nm, where
  // green is (482.5 - 440) / 50; T 0.5 is 565 nm; T 0.75 is 647.5 nm; T 1
  // is 730 nm with the intensity 0.3 + 0.7 x 50 / 80.
  const Case cases[] = {{0.0, 131, 0, 181}, {0.25, 0, 224, 255}, {0.5, 210, 255, 0},
                        {0.75, 255, 0, 0},  {1.0, 200, 0, 0},    {-0.5, 210, 255, 0},
                        {1.5, 200, 0, 0},   {-7.0, 200, 0, 0}};
  // The expected values are the band's fraction to the power 0.8, times 255: at T 0.25 green is
  // 0.85^0.8 x 255 = 224. Negative T takes the colour of its absolute value, and values beyond 1
  // take that of T 1, so -7 gives 200, 0, 0.
  for (const Case& c : cases) {
    std::uint8_t r = 1, g = 1, b = 1;
    RainbowColour(r, g, b, c.t);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{c.r, c.g, c.b})) << c.t;
  }
  // 439.5 nm rounds into the 440-489 band, whose green formula is negative there.
  std::uint8_t r = 1, g = 1, b = 1;
  // T 0.5 of the range 439 to 440 is 439.5. Green would be (439.5 - 440) / 50 = -0.01, and a
  // negative number to a fractional power is NaN, so it must be cut to 0 first. Red 0 shows that
  // the upper band was taken; the lower one still has some red.
  RainbowColour(r, g, b, 0.5, 439, 440);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 255);
}

TEST(PowerChecked, CodesAndResults) {
  struct Case {
    double base, exponent, result;
    int code;
  };
  // Code 2 marks a negative base, even where the power exists, as for (-1)^2, and code 1 a result
  // that is too large, here e^70. Both return 0. A tiny result such as e^-72 counts as 0 without
  // an error.
  const Case cases[] = {{0.0, 2.0, 0.0, 0},
                        {-1.0, 2.0, 0.0, 2},
                        {std::exp(35.0), 2.0, 0.0, 1},
                        {std::exp(-36.0), 2.0, 0.0, 0},
                        {2.0, 10.0, 1024.0, 0}};
  for (const Case& c : cases) {
    // Starts at a value that is no code, to show that success is written as well as failure.
    int code = -1;
    EXPECT_NEAR(PowerChecked(code, c.base, c.exponent), c.result, 1e-9) << c.base;
    EXPECT_EQ(code, c.code) << c.base;
  }
}

struct DiagramFixture : ::testing::Test {
  DiagramFixture() : target(QSize(800, 600)) {
    canvas.ImageMain = &target;
    canvas.BeginPlotCanvas();
    map.PlotScaleX = 1.0;
    map.PlotScaleY = 1.0;
    map.PlotYMax = 100.0;
    // The outline counts from 1, so element 0 stays unused. 200 divisions need 203 points, which
    // make 202 segments.
    for (int i = 1; i <= 203; ++i) outline[static_cast<std::size_t>(i)] = {double(i), 50.0};
  }
  std::size_t Lines(TColour colour) const { return target.LineCount(colour); }
  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping map;
  DiagramOutline outline{};
};

TEST_F(DiagramFixture, DrawsDivisionCountPlusTwoSegments) {
  // The outline is placed from (10, 300): point 1 lands at x = 10 + 1 and y = 300 - 50, and point
  // 203 at x = 213.
  canvas.DrawDiagramPolyline(map, outline, 10, 300, false, false, 200);
  EXPECT_EQ(target.Count(PlotRecord::Kind::Line), 202u);
  EXPECT_EQ(Lines(ColourMaroon), 202u);
  EXPECT_EQ(target.records.front().p1, QPoint(11, 250));  // Y grows up from BaseY
  EXPECT_EQ(target.records.back().p2, QPoint(213, 250));
}

TEST_F(DiagramFixture, HatchesEveryFifthPointOrEveryPointInRainbowColours) {
  canvas.HatchingOn = true;
  canvas.DrawDiagramPolyline(map, outline, 0, 300, true, true, 200);
  EXPECT_EQ(Lines(ColourSilver), 40u);  // i - 2 = 5, 10, ..., 200
  EXPECT_EQ(Lines(ColourRed), 202u);
  target.Clear();
  canvas.RainbowColoursOn = true;
  canvas.PlotPenWidth = 4;
  canvas.DrawDiagramPolyline(map, outline, 0, 300, true, true, 200);
  // In rainbow colours each of the points 2 to 202 gets a hatch line, 201 in all, instead of the
  // 40 before.
  EXPECT_EQ(target.Count(PlotRecord::Kind::Line), 202u + 201u);
  // The points stand at 50 with PlotYMax at 100, hence the colour of 0.5. The first segment is not
  // in this colour and width, so 201 of the 202 segments are counted.
  const TColour half = canvas.RainbowColourOf(0.5);
  EXPECT_EQ(target.LineCount(half, 4), 201u + 201u);  // segments 2..202 and their hatches
}

TEST_F(DiagramFixture, EnvelopeWindowSwitchesRainbowColoursOff) {
  canvas.RainbowColoursOn = true;
  canvas.EnvelopeWindowPainting = true;
  canvas.DrawDiagramPolyline(map, outline, 0, 300, false, false, 200);
  // The flag itself is cleared on the canvas, so later diagrams are drawn without rainbow colours
  // too until someone sets it again.
  EXPECT_FALSE(canvas.RainbowColoursOn);
  EXPECT_EQ(Lines(ColourMaroon), 202u);
}

// Works on a copy, so a neighbouring size can be measured without changing the canvas font.
PlotFont FontOfSize(PlotFont font, int size) {
  font.Size = size;
  return font;
}

TEST(PlotTextWidth, IsTheWidthTheTextIsDrawnIn) {
  // The right end of the inked pixels lies within the measured width, and
  // close to it; a longer text of the same font measures wider.
  QImage image = WhiteImage(600, 40);
  ImageCanvas c(image);
  c.canvas.SetPlotFont(9, ColourBlack, true);
  const std::string text = "Basisbelastinggeval nr.:  1";
  c.canvas.TextOutDevice(10, 5, text);
  // Measured while the target paints, as the plots measure.
  const int width = PlotTextWidth(&c.target, c.canvas.Font(), text);
  const int shorter = PlotTextWidth(&c.target, c.canvas.Font(), "Base load case no.:  1");
  c.target.Finish();
  int right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) right = std::max(right, x);
  EXPECT_LE(right, 10 + width);
  // The last glyph may keep a little space on its right, so the ink can end up to 4 pixels short
  // of the measured width.
  EXPECT_GE(right, 10 + width - 4);
  EXPECT_GT(width, shorter);
  // Without a painter: an average character.
  RecordingPlotTarget recording(QSize(600, 40));
  // A recording target has no painter to measure with, so the width is estimated from the number
  // of characters: five at size 9 give 36, or 7.2 each.
  EXPECT_EQ(PlotTextWidth(&recording, c.canvas.Font(), "abcde"), 36);
}

TEST(SetFittingPlotFont, AHeadingTooLongForTheRoomIsSetSmallerDownToItsLeastSize) {
  QImage image = WhiteImage(760, 40);
  ImageCanvas c(image);
  const std::string heading = "BASIS belastinggeval: 1";
  const int right = 756;
  // Room enough: the size asked for.
  SetFittingPlotFont(c.canvas, 9, 5, ColourRed, true, 10, right, heading);
  EXPECT_EQ(c.canvas.Font().Size, 9);
  EXPECT_TRUE(c.canvas.Font().Bold);
  // Twenty pixels short of room: smaller, by as few steps as make it end inside.
  const int left = right - PlotTextWidth(&c.target, c.canvas.Font(), heading) + 20;
  SetFittingPlotFont(c.canvas, 9, 5, ColourRed, true, left, right, heading);
  EXPECT_LT(c.canvas.Font().Size, 9);
  EXPECT_LE(left + PlotTextWidth(&c.target, c.canvas.Font(), heading), right);
  // One size larger would still overrun, which shows that the search stopped at the first size
  // that fits.
  EXPECT_GT(left + PlotTextWidth(&c.target, FontOfSize(c.canvas.Font(), c.canvas.Font().Size + 1), heading),
            right);
  // No room at all: the least size, never smaller.
  SetFittingPlotFont(c.canvas, 9, 6, ColourRed, true, 740, right, heading);
  // The room is just 756 - 740 = 16 pixels, so no size down to 6 fits and the heading is allowed
  // to overrun.
  EXPECT_EQ(c.canvas.Font().Size, 6);
  c.target.Finish();
}

}  // namespace
}  // namespace quorv::plot_canvas_test
