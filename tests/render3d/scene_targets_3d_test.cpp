// One 3D scene with every kind of segment, drawn on a bitmap, into an SVG
// file and on a PDF page through the same canvas; and the engine's building
// frames as pictures (written to QUORV_PLOT_DUMP_DIR when it is set).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "render3d/legend_3d.h"
#include "render3d/segment_3d.h"
#include "render_fixture_3d.h"

namespace quorv::scene_targets_3d_test {
namespace {

// A portal of two columns and a beam with an eccentric beam end, a loose
// node and a hinge.
Job SmallFrame() {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 4);
  f.Node(6, 0, 4);
  f.Node(6, 0, 0);
  f.Node(3, 3, 0);  // used by no beam
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(3, 4);
  f.Hinges(2, '7', 'V');
  f.Eccentric(3, {0, 0, 0, 0, 0.5, 0});
  return f.Build();
}

// The global axes of length L and the beams of the frame, as the geometry
// plot draws them.
void DrawAxesAndBeams(Render3DContext& ctx, const Job& job, double L, bool withSection) {
  std::int32_t code = -1;
  for (int axis = 0; axis < 3; ++axis) {
    Point3D end{};
    end[static_cast<std::size_t>(axis)] = L;
    const char kind[2] = {static_cast<char>('X' + axis), '\0'};
    Draw3DBeam(ctx, {0, 0, 0}, end, code, ColourBlack, ColourBlack, kind, true, false, false, false,
               0);
  }
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto& n = job.BeamNodes[static_cast<std::size_t>(b - 1)];
    code = 2 * b;
    Draw3DBeam(ctx, job.NodeCoords[n[0] - 1u], job.NodeCoords[n[1] - 1u], code, ColourBlue,
               ColourBlue, "G" + std::to_string(n[0]) + "," + std::to_string(n[1]) + ",", true,
               false, true, withSection, 0);
  }
}

// The steps of one pass, in their order, and a segment of every kind.
void DrawScene(Scene3D& s) {
  Render3DContext& ctx = *s.ctx;
  s.CopyModel();
  s.SetUpView();
  const Job& job = s.job;
  DrawAxesAndBeams(ctx, job, 2.0, true);
  const auto seg = [&](Point3D a, Point3D b, std::int32_t c, TColour colour, const char* kind,
                       bool arrow, double value) {
    Draw3DBeam(ctx, a, b, c, colour, ColourTeal, kind, arrow, false, false, false, value);
  };
  seg({0, 0, 5.5}, {0, 0, 4}, 1, ColourRed, "KZ", true, -10);
  seg({1.5, 0, 4}, {1.5, 1.5, 4}, 2, ColourRed, "Kx", true, 5);
  seg({3, 0, 5.5}, {3, 0, 4}, 3, ColourBlue, "PZ", true, 12);
  seg({2, 0, 5}, {2, 0, 4}, 4, ColourRed, "QZI", true, 3);
  seg({2, 0, 5}, {4, 0, 5}, 5, ColourRed, "QZM", false, 0);
  seg({4, 0, 5}, {4, 0, 4}, 6, ColourRed, "QZJ", true, 3);
  seg({5, 0, 4.5}, {5, 0, 4}, 7, ColourGray, "WZI", true, 1);
  seg({0, 0, 2}, {-1, 0, 2}, 8, ColourBlue, "NXI", true, 2);
  seg({6, 0, 2}, {6, 1, 2}, 9, ColourBlue, "DYI", true, -4);
  seg({3, 0, 4}, {3, 0, 3}, 10, ColourBlue, "MZJ", true, 7);
  seg({1, 0, 4}, {1, 0, 3.5}, 11, ColourBlue, "wBI", true, 1.5);
  seg({0, 0, 4}, {0.4, 0, 4.2}, 12, ColourRed, "AA", false, 0);
  seg({6, 0, 4}, {6.4, 0, 4.2}, 13, ColourRed, "AP", false, 0.4);
  seg({0.3, 0, 4}, {0, 0, 4}, 2, ColourNavy, "SI", true, 0);
  seg({6, 0, 0}, {6.3, 0, 0}, 1, ColourRed, "VX", false, 0);
  seg({3, 0, 4}, {3.8, 0, 4}, -1, ColourBlack, "LX", true, 0);
  seg({3, 0, 4}, {3, 0.8, 4}, -1, ColourBlack, "LY", true, 0);
  seg({3, 0, 4}, {3, 0, 4.8}, -1, ColourBlack, "LZ", true, 0);
  seg({0, -1, 0}, {6, -1, 0}, -1, ColourBlack, "BY", false, 0);
  seg({0, 0, 0}, {0, 6, 0}, -1, ColourSilver, "R", true, 0);
  seg({3, 3, 0}, {3.3, 3, 0}, -1, ColourMaroon, "E", false, 0);
  seg({0, 0, 1}, {6, 0, 1}, -1, ColourOlive, "H", false, 0);
  seg({0, 0, 3}, {6, 0, 3}, -1, ColourBlack, "a", false, 0);
  DrawNode3D(ctx, job.NodeCoords[4], 5, false);
  DrawLatticePoints3D(ctx);
  DrawLegend3D(ctx, false, ctx.PlotWidth, ctx.PlotHeight, 10.0, -2.0, "N [kN]");
}

Scene3D& Prepare(Scene3D& s, Job job) {
  s.job = std::move(job);
  s.settings.ShowAxisDivision3D = true;
  s.settings.ShowLoadValues3D = true;
  s.settings.ShowLocalAxisDirection = true;
  return s;
}

std::size_t ColouredPixels(const QImage& image, QRgb colour) {
  std::size_t n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

void Dump(const QImage& image, const char* name) {
  if (const char* dir = std::getenv("QUORV_PLOT_DUMP_DIR"))
    image.save(QString(dir) + "/" + name + ".png");
}

TEST(Scene3D, SameSceneOnABitmapAnSvgFileAndAPdfPage) {
  const QSize size(800, 600);
  // Bitmap.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    Scene3D s(size);
    Prepare(s, SmallFrame());
    ImagePlotTarget target(image);
    s.Begin(&target);
    DrawScene(s);
    s.canvas.ForgetTarget(&target);
  }
  Dump(image, "scene3d");
  EXPECT_GT(ColouredPixels(image, qRgb(0, 0, 255)), 500u);  // the blue beams
  EXPECT_GT(ColouredPixels(image, qRgb(0, 128, 0)), 10u);   // the green link

  // The same scene recorded: every primitive inside the plot (the far axis
  // end apart), and what the mouse handling reads.
  Scene3D recorded(size);
  Prepare(recorded, SmallFrame());
  recorded.Begin();
  DrawScene(recorded);
  for (const PlotRecord& r : recorded.recording.records) {
    EXPECT_TRUE(QRect(-50, -50, 900, 700).contains(r.p1)) << r.text << " " << r.p1.x() << "," << r.p1.y();
  }
  const TScreenPoints3D& points = recorded.state.Plot3D.ScreenPoints3D;
  for (std::size_t n = 1; n <= 5; ++n) {
    EXPECT_GT(points.X[n], 0) << n;
    EXPECT_GT(points.Y[n], 60) << n;
  }
  EXPECT_FALSE(recorded.recording.Texts("X-axis [m]").empty());
  EXPECT_FALSE(recorded.recording.Texts("H(7)").empty());

  // SVG.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    Scene3D s(size);
    Prepare(s, SmallFrame());
    PainterPlotTarget target(svg);
    s.Begin(&target);
    DrawScene(s);
    s.canvas.ForgetTarget(&target);
  }
  QSvgRenderer renderer(buffer.data());
  EXPECT_TRUE(renderer.isValid());
  QImage fromSvg(size, QImage::Format_RGB32);
  fromSvg.fill(Qt::white);
  {
    QPainter painter(&fromSvg);
    renderer.render(&painter);
  }
  Dump(fromSvg, "scene3d_svg");
  EXPECT_GT(ColouredPixels(fromSvg, qRgb(0, 0, 255)), 200u);
  const QByteArray text = buffer.data();
  EXPECT_TRUE(text.contains("X-axis [m]"));
  EXPECT_TRUE(text.contains("LEGEND N [kN]"));

  // PDF.
  QTemporaryDir dir;
  const QString file = dir.filePath("scene3d.pdf");
  {
    QPdfWriter pdf(file);
    pdf.setResolution(96);
    Scene3D s(size);
    Prepare(s, SmallFrame());
    PainterPlotTarget target(pdf);
    s.Begin(&target);
    DrawScene(s);
    s.canvas.ForgetTarget(&target);
  }
  if (const char* dump = std::getenv("QUORV_PLOT_DUMP_DIR"))
    QFile::copy(file, QString(dump) + "/scene3d.pdf");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start(pdftotext, {file, "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString words = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(words.contains("X-axis")) << words.toStdString();
  EXPECT_TRUE(words.contains("LEGEND"));
}

TEST(Scene3D, BuildingFramesFromTheirDefaultViews) {
  struct Case {
    int nx, ny, nz;
    bool wholeWindow;
    const char* name;
  };
  for (const Case& c : {Case{2, 2, 3, true, "building_2x2x3"}, Case{3, 2, 4, false, "building_3x2x4_cube"},
                        Case{6, 4, 10, true, "building_6x4x10"}}) {
    const QSize size(1000, 700);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Scene3D s(size);
    s.job = BuildingFrame3D(c.nx, c.ny, c.nz);
    s.settings.FullScreen3D = c.wholeWindow;
    s.state.Display.ShowNodeNumbers = c.nx * c.ny * c.nz < 20;
    s.state.Display.ShowBeamNumbers = c.nx * c.ny * c.nz < 20;
    {
      ImagePlotTarget target(image);
      Render3DContext& ctx = s.Begin(&target);
      s.CopyModel();
      s.SetUpView();
      DrawAxesAndBeams(ctx, s.job, 5.0, false);
      s.canvas.ForgetTarget(&target);
    }
    Dump(image, c.name);
    // Every node was recorded inside the plot rectangle below the title band.
    const TScreenPoints3D& p = s.state.Plot3D.ScreenPoints3D;
    for (std::int32_t n = 1; n <= s.job.NodeCount; ++n) {
      const auto k = static_cast<std::size_t>(n);
      EXPECT_GE(p.X[k], s.ctx->PlotRect3D.Left) << c.name << " node " << n;
      EXPECT_LE(p.X[k], s.ctx->PlotRect3D.Right) << c.name << " node " << n;
      EXPECT_GE(p.Y[k], s.ctx->PlotRect3D.Top) << c.name << " node " << n;
      EXPECT_LE(p.Y[k], s.ctx->PlotRect3D.Bottom) << c.name << " node " << n;
    }
    EXPECT_GT(ColouredPixels(image, qRgb(0, 0, 255)), 1000u) << c.name;
  }
}

}  // namespace
}  // namespace quorv::scene_targets_3d_test
