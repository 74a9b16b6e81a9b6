// The load dialogs of a 3D window on the offscreen platform: modeless, on
// top and owned by the window; they show the case and direction the window
// moves to, write on OK what their cells hold into the case shown at the
// press, and leave the job alone on Cancel. With QUORV_GRAB_DIR set, the
// five dialogs are written as pictures in each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/load_dialogs_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv::window_3d_load_dialogs_test {
namespace {

// Drives a 3D window and its five load input dialogs through widgets found by object name, then
// compares the whole job before and after. The fixture owns the job, state, settings and view, and
// the window reaches them through raw pointers in services, so a window must be gone before the
// fixture's members are. A test opens the window, picks a direction, opens a dialog for a beam or
// node, types into its cells and presses a button. The two link callbacks log into refreshed which
// kind of load was reported as changed. The last two tests write pictures and run only when the
// output directory is set.
struct LoadDialogs3D : ::testing::Test {
  // Members are built in the order they are declared, so dir already exists when store takes its
  // file path from it.
  LoadDialogs3D() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    job.BaseCaseCount = 2;
    // The load arrays are sized by the case count, so this has to follow the change of
    // BaseCaseCount.
    SetCaseArrayLengths(job);
    state.PlotKind = PlotBeamLoads;
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    links->loadWindowChanged = [this](BeamLoadDialogKind3D k) { refreshed.push_back(static_cast<int>(k)); };
    // 100 marks the nodal callback in the same list that holds the beam dialog kinds cast to int,
    // so one vector shows both what was called and in which order.
    links->nodalLoadWindowChanged = [this] { refreshed.push_back(100); };
    services.clickLinks = links;
  }
  ~LoadDialogs3D() override {
    // A window still open at the end of a test is deleted here, while the job and state it points
    // to are still alive. The test is needed because a window may already have been closed or
    // deleted.
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  // Returns null when no window comes up, which callers check with ASSERT_NE. Events run once
  // after the resize, so the layout has its final size before FormActivate, and again so that what
  // the activation queued is done before the test goes on.
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      w->resize(1000, 700);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
    }
    return w;
  }
  // The direction item as a click on it sets it, whatever the kind buttons enable.
  static void Direction(Window3D* w, int item) {
    QButtonGroup* g = w->Part("RadioGroup1")->findChild<QButtonGroup*>();
    g->button(item)->setChecked(true);
    // setChecked alone does not emit idClicked, and click() would do nothing on a disabled button,
    // so the signal is sent by hand after the state is set.
    Q_EMIT g->idClicked(item);
  }
  static void Click(QWidget* dialog, const char* button) {
    // A failed ASSERT here leaves only this helper; the calling test continues.
    auto* b = dialog->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
    // A dialog that closed is deleted once the event loop runs.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Takes column before row, while QTableWidget::item wants row first. Type(d, 1, 0, "2.5")
  // therefore fills the second column of the top row.
  static void Type(QWidget* dialog, int col, int row, const char* text) {
    dialog->findChild<QTableWidget*>("StringGrid1")->item(row, col)->setText(QString::fromUtf8(text));
  }
  static QString BoxText(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name)->text(); }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
  std::shared_ptr<ClickLinks3D> links = std::make_shared<ClickLinks3D>();
  std::vector<int> refreshed;
};

TEST_F(LoadDialogs3D, PointDialogFollowsTheWindowAndWritesTheCaseShownAtOk) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  Direction(w, 0);
  // Set by hand as a found beam would leave it, so that the check after OK can see that closing
  // the dialog clears it.
  w->Hits().BeamHitFound3D = true;
  // Beams are passed counting from 0 and shown counting from 1: index 2 appears in Edit1 as "  3",
  // and load case 0 in Edit5 as "   1".
  w->OpenLoadDialog(BeamLoadDialogKind3D::Point, 2);
  QPointer<TGrafischeInvoer3DPuntlastStaafbelasting> d = w->ClickState().GrafischeInvoer3DPuntlastStaafbelasting;
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(d->parentWidget(), w);
  EXPECT_TRUE(w->LoadDialogOpen(BeamLoadDialogKind3D::Point));
  EXPECT_EQ(BoxText(d, "Edit1"), "  3");
  EXPECT_EQ(BoxText(d, "Edit5"), "   1");
  // The window moves on: the dialog shows it, its cells stay.
  w->SelectCaseTab(1);
  Direction(w, 1);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(BoxText(d, "Edit5"), "   2");
  EXPECT_EQ(d->findChild<QLabel*>("Label6")->text(), "Loads in Y-direction");
  Type(d, 1, 0, "2.5");
  Type(d, 1, 1, "-8");
  Click(d, "BitBtn1");
  EXPECT_FALSE(d);
  EXPECT_FALSE(w->ClickState().GrafischeInvoer3DPuntlastStaafbelasting);
  EXPECT_FALSE(w->Hits().BeamHitFound3D);
  // The first index is the load case and the second the direction. The dialog was opened at case
  // 0, direction 0, but the load lands in [1][1], where the window stood when OK was pressed.
  ASSERT_EQ(job.PointLoads3D[1][1].size(), 1u);
  EXPECT_EQ(job.PointLoads3D[1][1][0], (TPuntBel3D{3, 2.5, -8.0, 0.0, true}));
  EXPECT_TRUE(job.PointLoads3D[0][0].empty());
  // The undo history is one flat list with three directions per case: case 1, direction 1 gives 1
  // * 3 + 1 = 4.
  EXPECT_EQ(w->ClickState().history.Loads.Point[1 * 3 + 1].Level, 1);
  EXPECT_EQ(refreshed, std::vector<int>{1});
}

TEST_F(LoadDialogs3D, CancelAndRefusalsLeaveTheJob) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  Direction(w, 0);
  // Copied after the window is open and the direction set, so that the comparisons below see only
  // what the dialogs do.
  const Job before = job;
  w->OpenLoadDialog(BeamLoadDialogKind3D::Point, 0);
  QPointer<QDialog> d = w->ClickState().GrafischeInvoer3DPuntlastStaafbelasting.data();
  Type(d, 1, 0, "99");  // beyond the beam
  Click(d, "BitBtn1");
  // The refused value raises message 385 and the dialog stays open, so the user can correct the
  // cell or cancel.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{385});
  EXPECT_TRUE(d && d->isVisible());
  Click(d, "BitBtn2");
  EXPECT_FALSE(w->LoadDialogOpen(BeamLoadDialogKind3D::Point));
  EXPECT_EQ(job, before);
  // With all directions drawn, OK names the rule and writes nothing.
  w->OpenLoadDialog(BeamLoadDialogKind3D::Distributed, 0);
  // Item 3 stands for all directions at once. It is chosen after the dialog opened, so the refusal
  // depends on the window's direction at the press of OK.
  Direction(w, 3);
  QDialog* dist = w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting;
  Type(dist, 1, 0, "4");
  Click(dist, "BitBtn1");
  EXPECT_EQ(ui.TextNumbers().back(), 4913);
  EXPECT_EQ(job, before);
  EXPECT_TRUE(w->LoadDialogOpen(BeamLoadDialogKind3D::Distributed));
  // The callbacks must stay silent too: neither a refusal nor Cancel may report a load change.
  EXPECT_TRUE(refreshed.empty());
}

TEST_F(LoadDialogs3D, OnePickPerKindAndTheWindowsCloseTakesThemAll) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  Direction(w, 2);
  w->OpenLoadDialog(BeamLoadDialogKind3D::Distributed, 0);
  QPointer<QDialog> first = w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting.data();
  w->OpenLoadDialog(BeamLoadDialogKind3D::Distributed, 1);
  w->OpenLoadDialog(BeamLoadDialogKind3D::Temperature, 1);
  w->OpenLoadDialog(BeamLoadDialogKind3D::Arbitrary, 1);
  // The nodal dialog takes its node from the window's hit state instead of an argument, so the
  // index must be set before the call.
  w->Hits().HitIndex3D = 3;
  w->OpenNodalDialog();
  // The replaced dialog may be hidden but not yet deleted, since deferred deletion waits for the
  // event loop. Either state counts as closed.
  EXPECT_TRUE(first == nullptr || !first->isVisible());
  EXPECT_EQ(BoxText(w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting, "Edit1"), "  2");
  std::vector<QPointer<QDialog>> open = {
      w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting.data(),
      w->ClickState().GrafischeInvoer3DTempStaafbelasting.data(),
      w->ClickState().Qv2_3DGrafischeInvoerWillekurigeStaafBelasting.data(),
      w->ClickState().Qv2_3DGRafischPuntlasten.data()};
  for (const auto& d : open) EXPECT_TRUE(d && d->isVisible());
  w->close();
  QApplication::processEvents();
  // processEvents does not deliver deferred deletes here, so they are sent explicitly. The
  // QPointers in open turn null for a dialog that is deleted.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& d : open) EXPECT_TRUE(!d || !d->isVisible());
}

TEST_F(LoadDialogs3D, NodalDialogOkBouncesTheTabAndCloses) {
  state.PlotKind = PlotNodalLoads;
  // With two cases OK switches the tab to 1 and back to 0, giving two signals. With one case there
  // is no other tab to visit, so none is expected.
  for (int cases : {2, 1}) {
    SCOPED_TRACE(cases);
    job.BaseCaseCount = cases;
    SetCaseArrayLengths(job);
    job.LoadCaseIndex = 0;
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    static_cast<QAbstractButton*>(w->Part("SpeedButton18"))->click();  // nodal loads
    static_cast<QAbstractButton*>(w->Part("SpeedButton21"))->click();  // force Z
    ASSERT_TRUE(w->ModeButtons().Components[2]);
    std::vector<int> tabs;
    QObject::connect(w->TabSet1(), &QTabBar::currentChanged, [&tabs](int i) { tabs.push_back(i); });
    // These four values stand in for a pick of a node in the picture: which node, that one was
    // found, and the caption and value the dialog starts with.
    w->Hits().HitIndex3D = 4;
    w->ClickState().selection.PickedNodeFound3D = true;
    w->ClickState().NodalDialogCaption3D = Text(3454);
    w->ClickState().NodalDialogValue3D = -2.0;
    w->OpenNodalDialog();
    QPointer<TQv2_3DGRafischPuntlasten> d = w->ClickState().Qv2_3DGRafischPuntlasten;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Input nodal forces 3D");
    EXPECT_EQ(BoxText(d, "Edit1"), "    -2.000");
    EXPECT_EQ(d->findChild<QLabel*>("Label13")->text(), " 1");
    const Job before = job;
    d->findChild<QLineEdit*>("Edit1")->setText("12.5");
    Click(d, "BitBtn1");
    EXPECT_FALSE(d);
    EXPECT_FALSE(w->ClickState().selection.PickedNodeFound3D);
    EXPECT_EQ(tabs, cases == 2 ? (std::vector<int>{1, 0}) : std::vector<int>{});
    EXPECT_EQ(job.LoadCaseIndex, 0);
    // Starting from the full copy and changing one number proves that OK touched nothing else in
    // the job.
    Job expected = before;
    // Each node has six components and HitIndex3D counts from 1, so node 4 with force Z, component
    // 2, is at (4 - 1) * 6 + 2 = 20.
    expected.NodalLoads[0][3 * 6 + 2] = 12.5;
    EXPECT_EQ(job, expected);
    EXPECT_EQ(w->ClickState().history.Loads.Nodal[0].Entries.size(), 1u);
    // The window goes before tabs leaves scope, because the connected lambda holds a reference to
    // it. The next pass then opens a window for its own case count.
    delete w;
    QApplication::processEvents();
  }
}

// Pictures of the five dialogs for a look, in each language.
TEST_F(LoadDialogs3D, LookPictures) {
  const QString out = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (out.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  QDir().mkpath(out);
  for (int language : {1, 2, 3}) {
    // Must precede Open, so that the window and its dialogs are built with the texts of this
    // language.
    ScopedLanguage lang{language};
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    Direction(w, 1);
    // Case 0, beam index 1: the beam the temperature dialog is opened for below, so its picture
    // shows filled cells.
    job.TempLoads3D[0][1] = {15.0, 2.0, 0.0, 1.2};
    w->OpenLoadDialog(BeamLoadDialogKind3D::Distributed, 1);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Point, 1);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Temperature, 1);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Arbitrary, 1);
    w->Hits().HitIndex3D = 4;
    w->ClickState().NodalDialogCaption3D = Text(3454);
    w->OpenNodalDialog();
    QApplication::processEvents();
    const std::vector<std::pair<const char*, QDialog*>> dialogs = {
        {"distributed", w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting},
        {"point", w->ClickState().GrafischeInvoer3DPuntlastStaafbelasting},
        {"temperature", w->ClickState().GrafischeInvoer3DTempStaafbelasting},
        {"arbitrary", w->ClickState().Qv2_3DGrafischeInvoerWillekurigeStaafBelasting},
        {"nodal", w->ClickState().Qv2_3DGRafischPuntlasten}};
    for (const auto& [name, d] : dialogs) {
      ASSERT_NE(d, nullptr) << name;
      // The two-argument arg fills %1 and %2 together and the second call fills %3, for example
      // dialog_point_2.png.
      d->grab().save(QStringLiteral("%1/dialog_%2_%3.png").arg(out, name).arg(language));
    }
    delete w;
    QApplication::processEvents();
  }
}

// The five dialogs over the running window on the example space frame, as
// a user sees the screen: at the window's first size and maximized, in
// each language. Meant for a real display (QT_QPA_PLATFORM=xcb), where the
// dialogs take their places over the window.
TEST_F(LoadDialogs3D, LookOverTheRunningWindow) {
  const QString out = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (out.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  QDir().mkpath(out);
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang{language};
    ASSERT_EQ(ReadJob3D(QUORV_EXAMPLES_DIR "/space-frame.q3i", job, state, ui, store.Store()).status.outcome,
              JobFileStatus::Outcome::Done);
    // Set after the read, which is also handed state, so that the window opens on the beam loads
    // plot whatever the read leaves there.
    state.PlotKind = PlotBeamLoads;
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    Direction(w, 2);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Distributed, 0);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Point, 1);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Temperature, 2);
    w->OpenLoadDialog(BeamLoadDialogKind3D::Arbitrary, 3);
    w->Hits().HitIndex3D = 4;
    w->ClickState().NodalDialogCaption3D = Text(3454);
    w->OpenNodalDialog();
    // Spread out as a user would place them, so that each can be read.
    const std::vector<QDialog*> dialogs = {w->ClickState().GrafischeInvoer3DVerdeeldeStaafbelasting,
                                           w->ClickState().GrafischeInvoer3DPuntlastStaafbelasting,
                                           w->ClickState().GrafischeInvoer3DTempStaafbelasting,
                                           w->ClickState().Qv2_3DGrafischeInvoerWillekurigeStaafBelasting,
                                           w->ClickState().Qv2_3DGRafischPuntlasten};
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) w->showMaximized();
      // A real display answers moves, resizes and maximizing asynchronously, so several rounds of
      // events are run before the screen is grabbed.
      for (int k = 0; k < 20; ++k) QApplication::processEvents();
      QScreen* screen = QGuiApplication::primaryScreen();
      // Window id 0 grabs the whole screen, dialogs included. In the first pass this is taken
      // before any move, so it shows the places the dialogs took themselves.
      screen->grabWindow(0).save(QStringLiteral("%1/running_%2_%3.png").arg(out).arg(pass ? "max" : "normal").arg(language));
      int y = 0;
      for (std::size_t k = 0; k < dialogs.size(); ++k) {
        ASSERT_NE(dialogs[k], nullptr) << k;
        // Three dialogs are stacked at the left edge and two at the right. With frame heights 200,
        // 150 and 100 the left ones get y = 0, 200 and 350; y then restarts at 0 and the fifth
        // goes below the fourth. frameGeometry counts the title bar and borders, which keeps the
        // stacked frames from overlapping.
        dialogs[k]->move(k < 3 ? 0 : screen->geometry().width() - dialogs[k]->frameGeometry().width(),
                         k == 3 ? 0 : y);
        y = k == 2 ? 0 : y + dialogs[k]->frameGeometry().height();
      }
      for (int k = 0; k < 20; ++k) QApplication::processEvents();
      screen->grabWindow(0).save(QStringLiteral("%1/spread_%2_%3.png").arg(out).arg(pass ? "max" : "normal").arg(language));
      // Unlike the screen grab, this renders only the window itself; the dialogs are top-level
      // windows and do not appear in it.
      w->grab().save(QStringLiteral("%1/window_%2_%3.png").arg(out).arg(pass ? "max" : "normal").arg(language));
    }
    delete w;
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace quorv::window_3d_load_dialogs_test
