// The warping-section window of 3D beams on the real widgets, offscreen:
// opened by its button in the beam-properties window, the choice by mouse,
// typing, OK and Cancel, the scroll coupling and the reload a generation asks.
#include "beamprops3d/ui/warping_section_window_3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/code_data_grid_view.h"
#include "host/input_window_context.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::warping_section_window_3d_test {
namespace {

using input2d_test::Settle;

// Elastic stress check; beam 1 has restrained warping.
Job WarpedBeams(int beams) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  // The counts must be set before these calls, which get nothing but the job to size its arrays
  // from; the loop below then writes entries 0 to beams - 1.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= beams; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    // The beams form a chain in which beam b runs from node b to node b + 1, so 3 beams need 4
    // nodes.
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.1e8;
    // G = E / (2 (1 + nu)) with a Poisson ratio of 0.3, so about 8.08e7.
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 2.1e8 / 2.6;
    job.SectionCode3D[i] = 'F';
  }
  // This has to follow the loop, which gives every beam an 'F'.
  job.SectionCode3D[0] = 'B';
  job.BeamProps.PropertyRows[0][Prop3Warping] = 1e-9;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  job.UnitSystem.ISO_units = true;
  return job;
}

// Clicks the middle of a cell. visualRect gives viewport coordinates, so both events go to the
// viewport and not to the view itself. sendEvent delivers at once, so the caller can check the
// result on its next line. The cell must be laid out and scrolled into sight, or the point misses
// it.
void PressCell(CodeDataGridView* view, int col, int row) {
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
}

// Opens the warping window the way a user reaches it, through the beam-properties window. Both
// work on the fixture's job, so a test reads there what a click or OK has stored.
class WarpingWindow3DTest : public input2d_test::InputWindowTest<BeamPropertiesWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    InputWindowTest::TearDown();
    // placeFile is static and outlives the test, while the directory it points into is removed
    // together with the fixture.
    BeamPropertiesWindow3D::placeFile.clear();
  }
  // The beam-properties window on page 2, and its warping button pressed.
  TProfielTypenElastisch3D* OpenWarping(Job j) {
    job = std::move(j);
    OpenBeamPropertiesWindow3D(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties3D;
    if (!window) return nullptr;
    window->show();
    window->Notebook()->setCurrentIndex(Page3Stresses1);
    Settle();
    auto* button = window->findChild<QPushButton*>("BitBtn13");
    // A widget on a page that is not current counts as invisible, hence the show() and the page
    // change above. A null result stops the test at its ASSERT_NE.
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) return nullptr;
    button->click();
    Settle();
    return ProfielTypenElastisch3D;
  }
  QTemporaryDir places;
  MemorySpreadsheetLink link;
};

TEST_F(WarpingWindow3DTest, TheButtonOpensOneWindowOwnedByTheBeamPropertiesWindow) {
  TProfielTypenElastisch3D* w = OpenWarping(WarpedBeams(3));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), window.data());
  EXPECT_EQ(w->windowTitle(), TextQ(4566));
  EXPECT_EQ(w->Notebook()->count(), 5);
  EXPECT_EQ(w->Notebook()->currentIndex(), 1);
  EXPECT_FALSE(w->UndoButton(GridIOrH)->isEnabled());
  EXPECT_EQ(w->UndoButton(GridIOrH)->toolTip(), TextQ(4349) + QStringLiteral(" (cltr-Z)"));
  // A second press while it is open opens no second window.
  window->findChild<QPushButton*>("BitBtn13")->click();
  Settle();
  // The pointer alone would miss a second window that was never assigned to it, so the children
  // are counted too.
  EXPECT_EQ(ProfielTypenElastisch3D.data(), w);
  EXPECT_EQ(window->findChildren<TProfielTypenElastisch3D*>().size(), 1);
  // It goes with its owner.
  delete window.data();
  Settle();
  // Qt deletes a child widget with its parent, and the guarded pointer then reads null.
  EXPECT_FALSE(ProfielTypenElastisch3D);
}

TEST_F(WarpingWindow3DTest, AChosenAndTypedIOrHIsStoredByOk) {
  TProfielTypenElastisch3D* w = OpenWarping(WarpedBeams(2));
  ASSERT_NE(w, nullptr);
  w->show();
  Settle();
  // View(-1) is the choice grid; the dimension grids have the numbers from 0. A kind in choice
  // column c has dimension grid c - 1, so column 3 leads to GridRectHollow.
  CodeDataGridView* choice = w->View(-1);
  PressCell(choice, 3, 0);  // a header: the page only
  EXPECT_EQ(w->Notebook()->currentIndex(), GridRectHollow);
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.RectangularHollow[0]);
  PressCell(choice, 2, 2);
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH[0]);
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.Undetermined[0]);
  EXPECT_EQ(w->Notebook()->currentIndex(), GridIOrH);

  // Beam 2 is no I or H: its cells cannot be chosen.
  CodeDataGridView* ih = w->View(GridIOrH);
  ih->setFocus();
  ih->SetCurrentCell(1, 3);
  EXPECT_NE(ih->currentRow(), 3);
  // Width, height, web thickness, flange thickness and root radius, in the order of columns 1 to
  // 5.
  const char* values[] = {"100", "200", "5.6", "8.5", "12"};
  for (int c = 1; c <= 5; ++c) {
    ih->SetCurrentCell(c, 2);
    ASSERT_NE(ih->Editor(), nullptr) << c;
    // With the old text selected, typing replaces it instead of adding to it.
    ih->Editor()->selectAll();
    input2d_test::Type(ih->Editor(), QString::fromLatin1(values[c - 1]));
  }
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IWidth[0], 0.0);  // typing stores nothing
  w->findChild<QPushButton*>("BitBtn1")->click();
  Settle();
  EXPECT_FALSE(ProfielTypenElastisch3D);
  // No message means that every check of OK passed.
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.IWebThickness[0], 5.6);
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.IRootRadius[0], 12.0);
  EXPECT_TRUE(job.BeamProps.EC3DataValid);
}

TEST_F(WarpingWindow3DTest, CancelPutsTheKindsBackAndAGenerationReloadsTheOpenWindow) {
  TProfielTypenElastisch3D* w = OpenWarping(WarpedBeams(12));
  ASSERT_NE(w, nullptr);
  w->show();
  Settle();
  // The choice grid and the dimension grids scroll together.
  w->resize(900, 260);
  Settle();
  QScrollBar* choice = w->View(-1)->verticalScrollBar();
  ASSERT_GT(choice->maximum(), 0);
  choice->setValue(2);
  EXPECT_EQ(w->View(GridU)->verticalScrollBar()->value(), 2);

  // A generation wrote beam 3 as an I or H: the open window shows it.
  job.BeamProps.EC3DataValid = true;
  // Index 2 is beam 3, shown in grid row 4.
  job.BeamProps.EC3SectionTypeFlags.IOrH[2] = true;
  job.BeamProps.EC3SectionDimensions.IWidth[2] = 100;
  // The hook can be empty, so it is tested before it is called.
  ASSERT_TRUE(BeamPropsWindowHooks3D().warpingOpen && BeamPropsWindowHooks3D().warpingOpen());
  BeamPropsWindowHooks3D().loadWarpingGrids();
  // The model's Cell takes column then row, the view's item row then column; both lines read the
  // same cell.
  EXPECT_EQ(w->Model().Grid(GridIOrH).Cell(1, 4), "100.000");
  EXPECT_EQ(w->View(GridIOrH)->item(4, 1)->text(), QStringLiteral("100.000"));

  PressCell(w->View(-1), 5, 4);  // beam 3 a U, then Cancel
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.UShape[2]);
  w->findChild<QPushButton*>("BitBtn2")->click();
  Settle();
  EXPECT_FALSE(ProfielTypenElastisch3D);
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH[2]);
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.UShape[2]);
}

}  // namespace
}  // namespace quorv::warping_section_window_3d_test
