/*
 * Prints a recorded frame plot through a QPrinter into a temporary PDF, checks the plot area
 * against fixed shares of the page, then reads the PDF back as text with the external pdftotext.
 */
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "../frame_fixtures.h"
#include "draw2d/frame_plot_2d.h"
#include "draw2d/ui/printer_plot_target.h"
#include "model/localized_texts.h"

namespace quorv::printer_plot_test {
namespace {

// The portal fixture printed onto a PDF page: the printed plot area of a
// landscape page, and the title in the file's text.
TEST(PrinterPlotTarget, PortalFramePrintsOnALandscapePage) {
  ScopedLanguage english{2};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("portal.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);

  const Job job = testing::PortalWithEverySupport();
  testing::RecordedPlot p(job);
  {
    // The target lives only in this block, because a PDF is complete only once painting on the
    // printer has ended, and the file is read below.
    PrinterPlotTarget target(printer);
    ASSERT_TRUE(target.Active());
    EXPECT_TRUE(target.Landscape());
    p.canvas.PrinterCanvas = &target;
    p.canvas.PrintingPlot = true;
    p.canvas.ScreenSize = QSize(1920, 1080);
    p.canvas.LogoFileName =
        (std::filesystem::path(QUORV_TEST_DATA_DIR).parent_path().parent_path().parent_path() /
         "resources/Logo16.bmp")
            .string();
    p.state.Display.DiagramBackgroundFill = true;
    p.Draw(1, "Printed portal frame");
    const QSize page = target.PageSize();
    // On a page 10000 wide the plot takes 8500 after an offset of 1000, leaving 500 at the right;
    // the screen size set above must not enter.
    EXPECT_EQ(p.canvas.PlotWidth, DeviceRound(0.85 * page.width()));
    EXPECT_EQ(p.canvas.PlotHeight, DeviceRound(0.8 * page.height()));
    EXPECT_EQ(p.canvas.PageOffsetX, DeviceRound(0.1 * page.width()));
    // The plot outlives the target, whose address its canvas holds, so this comes before the block
    // ends.
    p.canvas.ForgetTarget(&target);
  }
  // Copied before the possible skip, so the dump needs no pdftotext; QFile::copy never overwrites,
  // so an existing portal.pdf stays.
  if (const char* dump = std::getenv("QUORV_PLOT_DUMP_DIR"))
    QFile::copy(file, QString(dump) + "/portal.pdf");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  // The "-" sends the text to standard output, which is read below.
  process.start(pdftotext, {file, "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Printed portal frame")) << text.toStdString();
  EXPECT_TRUE(text.contains("Fixed support(s)"));
}

}  // namespace
}  // namespace quorv::printer_plot_test
