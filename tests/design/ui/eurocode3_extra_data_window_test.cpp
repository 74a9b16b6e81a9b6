// The Eurocode 3 data window and the design list's out-of-plane window on
// the real widgets, offscreen.
#include "design/ui/eurocode3_extra_data_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QMouseEvent>

#include "../../beamprops2d/beam_props_test_support.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::eurocode3_extra_data_window_test {
namespace {

using input2d_test::Settle;

void ClickCell(QTableWidget* view, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at = view->visualRect(view->model()->index(row, col)).center();
  const QPointF global = view->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
}

class Eurocode3WindowTest : public input2d_test::InputWindowTest<TForm12> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = false;
  }
  void TearDown() override {
    if (Eurocode3ExtraData) delete Eurocode3ExtraData.data();
    if (QV2KnikAanvullendOntwerpoptie) delete QV2KnikAanvullendOntwerpoptie.data();
    InputWindowTest::TearDown();
  }
  Job SteelJob(int beams) {
    Job j = SteelBeams(beams);
    j.StressCalculation = true;
    j.ElasticStressCheck = false;
    j.TimberCheckEC5 = false;
    j.BucklingCheckEC3 = true;
    j.UnitSystem.UnitNo = 2;
    const auto n = static_cast<std::size_t>(beams);
    j.Buckling2D.BucklingRatioIn.assign(n, 1.0);
    j.Buckling2D.BucklingRatioOut.assign(n, 1.0);
    j.Buckling2D.BucklingRatioByProgram.assign(n, false);
    return j;
  }
  MemorySpreadsheetLink link;
};

TEST_F(Eurocode3WindowTest, OpenedPerBeamFromTheCodeDataButtonAndEditedThroughItsControls) {
  job = SteelJob(2);
  Staafeigenschappen1Click(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
  window = Form12;
  ASSERT_TRUE(window);
  window->SetPage(PageStresses);
  window->TabbedNotebook1Click();
  auto* button = window->findChild<QPushButton*>(QStringLiteral("BitBtn25"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->click();
  Settle();
  ASSERT_TRUE(Eurocode3ExtraData);
  TEurocode3ExtraData* w = Eurocode3ExtraData;
  EXPECT_EQ(w->parentWidget(), window.data());
  EXPECT_EQ(w->windowTitle(), TextQ(3750));
  EXPECT_EQ(ui.TextNumbers().back(), 3748);  // no valid data yet
  button->click();  // open: nothing happens
  Settle();
  EXPECT_EQ(Eurocode3ExtraData.data(), w);

  const Job before = job;
  // The I or H type for beam 2 through the type grid; its page shows.
  ClickCell(w->View(GridType), 2, 3);
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH[1]);
  EXPECT_EQ(w->Notebook()->currentIndex(), GridIOrH);
  // The by-program box of beam 1 greys its ratio at once.
  ClickCell(w->View(GridBuckling), 2, 2);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[0]);
  EXPECT_EQ(w->View(GridBuckling)->item(2, 1)->foreground().color(), QColor(192, 192, 192));
  // Cancel puts the job back as it was.
  w->CancelButton()->click();
  Settle();
  EXPECT_FALSE(Eurocode3ExtraData);
  EXPECT_TRUE(job == before);

  // OK with a missing I or H height: the window stays with the check's message.
  button->click();
  Settle();
  w = Eurocode3ExtraData;
  ASSERT_TRUE(w);
  ClickCell(w->View(GridType), 2, 2);
  w->Model().Grid(GridIOrH).SetCell(1, 2, "100");
  ui.events.clear();
  w->OkButton()->click();
  Settle();
  ASSERT_TRUE(Eurocode3ExtraData);
  EXPECT_FALSE(ui.TextNumbers().empty());
  EXPECT_FALSE(job.BeamProps.EC3DataValid);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IWidth[0], 100.0);

  // The beam-properties window's OK finds a ratio gap and opens the window anew.
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.IHeight[0] = 200, d.IWebThickness[0] = 5.6, d.IFlangeThickness[0] = 8.5, d.IRootRadius[0] = 12;
  job.Buckling2D.BucklingRatioOut[1] = 0.0;
  QPointer<TEurocode3ExtraData> old = w;
  ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  window->BitBtn1Click();
  Settle();
  EXPECT_FALSE(old) << testing::PrintToString(ui.TextNumbers());
  EXPECT_EQ(ui.TextNumbers().back(), 727);
  EXPECT_TRUE(Eurocode3ExtraData);
}

TEST_F(Eurocode3WindowTest, ThreeDJobOpenedDirectly) {
  job = SteelJob(1);
  job.FrameMode = FrameMode3D;
  TEurocode3ExtraData* w = OpenEurocode3ExtraData(job, ui, false, nullptr);
  w->show();
  Settle();
  // The buckling grid shows all its columns without scrolling sideways.
  EXPECT_EQ(w->View(GridBuckling)->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(w->View(GridU)->columnCount(), 8);
  EXPECT_EQ(w->View(GridRectSolid)->columnCount(), 3);
  EXPECT_FALSE(w->OutOfPlaneBox()->isVisible());
  EXPECT_FALSE(w->EqualButton(QStringLiteral("Button5"))->isVisible());
  EXPECT_FALSE(w->StandardSectionsButton()->isEnabled());
  job.Buckling2D.BucklingOutOfPlane = true;
  job.BeamProps.EC3DataValid = true;
  job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0] = true;
  FillEurocode3Grids();  // the window reloads and retakes its copies
  w->Model().Grid(GridRectSolid).SetCell(1, 2, "100");
  w->Model().Grid(GridRectSolid).SetCell(2, 2, "200");
  w->OkButton()->click();
  Settle();
  EXPECT_FALSE(Eurocode3ExtraData);
  EXPECT_FALSE(job.Buckling2D.BucklingOutOfPlane);
  EXPECT_TRUE(job.BeamProps.EC3DataValid);
  FillEurocode3Grids();  // closed: nothing
}

TEST_F(Eurocode3WindowTest, OutOfPlaneWindowStoresUpToTheFirstRefusedValue) {
  job = SteelJob(1);
  job.DesignOption.DesignListCount = 2;
  job.DesignOption.DesignListProps2D.resize(3);
  job.DesignOption.DesignListProps2D[2].InertiaOutOfPlane = 4e-5;
  TQV2KnikAanvullendOntwerpoptie* w = OpenOutOfPlaneList(job, ui, nullptr);
  Settle();
  EXPECT_EQ(w->windowTitle(), TextQ(1382));
  {  // the inertia column is as wide as its header
    const QAbstractItemView* v = w->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    ASSERT_TRUE(v);
    EXPECT_GE(static_cast<const QTableView*>(v)->columnWidth(1), v->sizeHintForColumn(1));
  }
  w->Model().Grid().SetCell(1, 2, "2.0E-5");
  w->Model().Grid().SetCell(1, 3, "0");
  w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  Settle();
  ASSERT_TRUE(QV2KnikAanvullendOntwerpoptie);
  EXPECT_EQ(job.DesignOption.DesignListProps2D[1].InertiaOutOfPlane, 2.0e-5);
  EXPECT_EQ(job.DesignOption.DesignListProps2D[2].InertiaOutOfPlane, 4e-5);
  const Job before = job;
  w->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
  Settle();
  EXPECT_FALSE(QV2KnikAanvullendOntwerpoptie);
  EXPECT_TRUE(job == before);
}

}  // namespace
}  // namespace quorv::eurocode3_extra_data_window_test
