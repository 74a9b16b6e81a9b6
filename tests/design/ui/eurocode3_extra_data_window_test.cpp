// The Eurocode 3 data window and the design list's out-of-plane window on
// the real widgets, offscreen.
#include "design/ui/eurocode3_extra_data_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QMouseEvent>
#include <QThread>
#include <string_view>

#include "../../beamprops2d/beam_props_test_support.h"
#include "../../grids/ui/user_input.h"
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

class Eurocode3WindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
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
  OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
  window = beamProperties2D;
  ASSERT_TRUE(window);
  window->SetPage(PageStresses);
  window->ApplyPageRules();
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
  window->AcceptBeamProperties();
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

// On a screen of 1024 x 768 the window takes no more than the area a window
// may have there (1024 x 740 beside a task bar), its buttons in view, and
// every part of it can be scrolled into view and typed into; OK keeps what
// was typed. In English and German, whose texts are longer.
TEST_F(Eurocode3WindowTest, FitsASmallScreenAndKeepsWhatIsTyped) {
  for (int language : {2, 3}) {
    ScopedLanguage shown{language};
    job = SteelJob(1);
    job.FrameMode = FrameMode3D;
    TEurocode3ExtraData* w = OpenEurocode3ExtraData(job, ui, false, nullptr);
    const QRect area(0, 0, 1024, 740);
    w->FitInto(area);
    w->show();
    Settle();
    EXPECT_TRUE(area.contains(w->frameGeometry())) << language;
    EXPECT_LT(w->width(), w->ScrollBox()->widget()->sizeHint().width()) << "the content is wider than the area";
    for (QWidget* b : {static_cast<QWidget*>(w->OkButton()), static_cast<QWidget*>(w->CancelButton())})
      EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size()))) << language;
    // The rectangular solid section for the beam, then its width and height
    // in the page that shows, each cell scrolled into view and typed into.
    ClickCell(w->View(GridType), 1, 2);
    ASSERT_EQ(w->Notebook()->currentIndex(), GridRectSolid);
    CodeDataGridView* dims = w->View(GridRectSolid);
    for (const auto& [col, text] : {std::pair{1, "120"}, std::pair{2, "240.5"}}) {
      user_input::Activate(dims);
      const QRect cell = dims->visualRect(dims->model()->index(2, col));
      const QPoint centre = dims->viewport()->mapTo(w->ScrollBox()->widget(), cell.center());
      w->ScrollBox()->ensureVisible(centre.x(), centre.y(), cell.width(), cell.height());
      Settle();
      const QPoint inWindow = dims->viewport()->mapTo(w, cell.center());
      EXPECT_TRUE(w->ScrollBox()->geometry().contains(inWindow)) << col;
      user_input::ClickCell(dims, col, 2);
      user_input::Type(dims, QString::fromLatin1(text));
      user_input::Return(dims);
    }
    ui.events.clear();
    w->OkButton()->click();
    Settle();
    EXPECT_FALSE(Eurocode3ExtraData) << testing::PrintToString(ui.TextNumbers());
    EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
    EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RectWidth[0], 120.0);
    EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RectHeight[0], 240.5);
    if (Eurocode3ExtraData) delete Eurocode3ExtraData.data();
  }
}

// Not a check: with QUORV_GRAB_DIR set, the window of a 3D job as it opens
// on the screen, then maximised, in English and German, saved there as
// pictures of the whole screen (with the window system's frame).
TEST_F(Eurocode3WindowTest, LookOnTheScreen) {
  const QString folder = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (int language : {2, 3}) {
    ScopedLanguage shown{language};
    job = SteelJob(3);
    job.FrameMode = FrameMode3D;
    TEurocode3ExtraData* w = OpenEurocode3ExtraData(job, ui, false, nullptr);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString size = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
    for (const char* state : {"opened", "maximised"}) {
      if (std::string_view(state) == "maximised") w->showMaximized();
      for (int k = 0; k < 20; ++k) {
        QApplication::processEvents();
        QThread::msleep(25);
      }
      screen->grabWindow(0).save(folder + QStringLiteral("/ec3_%1_%2_%3.png").arg(size, QString::fromLatin1(state)).arg(language));
    }
    delete w;
  }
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
