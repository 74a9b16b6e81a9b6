// The DXF import from the main window's menu, and the factor window a
// drawing without units opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "jobfile/dxf_import.h"
#include "main_window_fixture.h"
#include "shell/ui/dxf_factor_window.h"

namespace quorv::shell_test::dxf_import_window_test {
namespace {

using DxfImportWindowTest = MainWindowFixture;

// Queues the drawing's path as the file chooser's answer, triggers the import and then works the
// factor window that the import leaves open. The refused factor 0 must leave both the window and
// the coordinates as they were, so that the later 0.001 still applies to 5000 and gives 5.
TEST_F(DxfImportWindowTest, DrawingWithoutUnitsIsScaledByTheFactorWindow) {
  MainWindow& main = Start();
  InstallDxfImport(main, job, state, ui);
  chooser.openAnswers.push_back(std::string(QUORV_TEST_DATA_DIR) +
                                "/../../jobfile/data/square_lwpolyline.dxf");
  main.MenuAction("ImporterenDXF1")->trigger();
  ASSERT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.NodeCoords[1][0], 5000.0);
  ASSERT_TRUE(ConversieDXF_Quorvel);
  TConversieDXF_Quorvel* w = ConversieDXF_Quorvel;
  EXPECT_EQ(w->windowTitle().toStdString(), Text(3714));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(w->MaskEdit1->text(), "1.000");

  w->MaskEdit1->setText("0");
  w->BitBtn1->click();
  EXPECT_EQ(ui.TextNumbers().back(), TextDxfFactorNotPositive);
  EXPECT_TRUE(ConversieDXF_Quorvel);
  EXPECT_EQ(job.NodeCoords[1][0], 5000.0);

  w->MaskEdit1->setText("0.001");
  w->BitBtn1->click();
  // Pending events run before the last checks, which expect the window's global pointer to be
  // null.
  QApplication::processEvents();
  EXPECT_EQ(ui.TextNumbers().back(), TextDxfFactorApplied);
  EXPECT_DOUBLE_EQ(job.NodeCoords[1][0], 5.0);
  // The factor reaches the second coordinate as well, and a negative value keeps its sign.
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][1], -5.0);
  EXPECT_FALSE(ConversieDXF_Quorvel);
}

}  // namespace
}  // namespace quorv::shell_test::dxf_import_window_test
