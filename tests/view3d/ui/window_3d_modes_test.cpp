// The 3D window as an editor on the offscreen platform: the tool buttons
// as input modes with their refusals, captions and menu checks, "New
// node:", the snap-failure notice, and the mouse over a painted picture
// (hints, the drag that turns the view, the rubber band, the cursors).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPixmap>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "shell/ui/main_window.h"
#include "view3d/ui/beam_snap_window_3d.h"
#include "view3d/ui/cursors_3d.h"
#include "view3d/ui/snap_failure_notice.h"
#include "view3d/ui/window_3d.h"

namespace quorv::window_3d_modes_test {
namespace {

struct Modes3D : ::testing::Test {
  Modes3D() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
  }
  ~Modes3D() override {
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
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
  static void Click(Window3D* w, const char* name) { static_cast<QAbstractButton*>(w->Part(name))->click(); }
  static bool Shown(Window3D* w, const char* part) { return w->Part(part)->isVisibleTo(w); }
  static std::string Caption(Window3D* w) { return w->windowTitle().toStdString(); }
  static void Move(Window3D* w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->Image1()->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w->Image1(), &e);
  }
  static void Press(Window3D* w, QPoint at) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), w->Image1()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Image1(), &e);
  }
  QPoint NodeAt(int node) const {
    return {state.Plot3D.ScreenPoints3D.X[static_cast<std::size_t>(node)],
            state.Plot3D.ScreenPoints3D.Y[static_cast<std::size_t>(node)]};
  }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
};

TEST_F(Modes3D, ModeButtonsWithTheirRefusalsCaptionsAndMenuChecks) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Beam mode: the snap window comes and goes with it.
  Click(w, "SpeedButton1");
  EXPECT_EQ(Caption(w), Text(3467));
  EXPECT_TRUE(w->MenuItem("Staafinvoermode1")->isChecked());
  EXPECT_TRUE(SnapGrootteStaaf);
  EXPECT_EQ(static_cast<QLabel*>(w->Part("Label18"))->text().toStdString(), Text(4354));
  EXPECT_TRUE(w->Flags().TwoNodesPresent);
  // The supports button takes its group over: beam mode up, the fixed kind down.
  Click(w, "SpeedButton3");
  EXPECT_FALSE(w->ButtonDown("SpeedButton1"));
  EXPECT_TRUE(w->ButtonDown("SpeedButton5"));
  EXPECT_TRUE(Shown(w, "Panel4"));
  EXPECT_EQ(Caption(w), Text(3469));
  // Unchecking "Fixed supports" releases the supports and puts pinned down.
  QAction* fixed = w->MenuItem("Vasteondersteuning1");
  ASSERT_TRUE(fixed->isChecked());
  fixed->trigger();
  EXPECT_FALSE(w->ButtonDown("SpeedButton3"));
  EXPECT_FALSE(w->ButtonDown("SpeedButton5"));
  EXPECT_TRUE(w->ButtonDown("SpeedButton6"));
  EXPECT_FALSE(Shown(w, "Panel4"));
  // Lattice mode closes the snap window and marks where a plane copy starts.
  Click(w, "SpeedButton1");
  ASSERT_TRUE(SnapGrootteStaaf);
  Click(w, "FEMenuSpeedButton2");
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName().toStdString(), "PopupMenu1");
  popup->close();
  EXPECT_FALSE(SnapGrootteStaaf);
  EXPECT_EQ(Caption(w), Text(4200));
  EXPECT_EQ(view.LatticeStartNode, job.NodeCount - 1);
  EXPECT_EQ(view.LatticeStartBeam, job.BeamCount - 1);
  // Tape measure: the notice's second line and the zoom.
  state.Plot3D.Zoom3D = 1.25;
  Click(w, "SpeedButton26");
  EXPECT_EQ(Caption(w), Text(4501));
  EXPECT_FALSE(view.BeamDrawingNotMeasure);
  EXPECT_FALSE(w->ButtonDown("FEMenuSpeedButton2"));
  Click(w, "SpeedButton26");
  EXPECT_TRUE(view.BeamDrawingNotMeasure);
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.0);
  // Hinges with beams say nothing and show the mode's yellow hint.
  Click(w, "SpeedButton4");
  EXPECT_TRUE(ui.events.empty());
  w->RefreshModeHint3D();
  EXPECT_EQ(w->PictureHint().toStdString(), Text(3470));
  EXPECT_EQ(w->PictureHintColour(), HintColour3D::Yellow);
  w->MenuItem("Invoerenscharnieren1")->trigger();
  EXPECT_FALSE(w->ButtonDown("SpeedButton4"));
  EXPECT_EQ(Caption(w), Text(3385));
}

TEST_F(Modes3D, RefusalsLeaveTheModeOn) {
  job.NodeCount = 1;
  job.BeamCount = 0;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  Click(w, "SpeedButton1");
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 3480);
  EXPECT_TRUE(w->ButtonDown("SpeedButton1"));
  EXPECT_FALSE(w->Flags().TwoNodesPresent);
  Click(w, "SpeedButton4");
  EXPECT_EQ(ui.events.back().textNo, 3482);
  EXPECT_TRUE(w->ButtonDown("SpeedButton4"));
}

TEST_F(Modes3D, LoadModesInTheirPlots) {
  state.PlotKind = PlotBeamLoads;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Beam loads with no kind down leave the distributed kind down.
  Click(w, "SpeedButton13");
  EXPECT_TRUE(w->ButtonDown("SpeedButton14"));
  EXPECT_TRUE(Shown(w, "Panel9"));
  EXPECT_FALSE(Shown(w, "Panel2"));
  // The kind group cannot be all up; temperature has no direction.
  Click(w, "SpeedButton14");
  EXPECT_TRUE(w->ButtonDown("SpeedButton14"));
  Click(w, "SpeedButton16");
  EXPECT_FALSE(w->ButtonDown("SpeedButton14"));
  EXPECT_FALSE(w->Part("RadioGroup1")->isEnabled());
  Click(w, "SpeedButton15");
  EXPECT_EQ(Caption(w), Text(3487));
  EXPECT_TRUE(w->Part("RadioGroup1")->isEnabled());
  delete w;
  state.PlotKind = PlotNodalLoads;
  w = Open();
  ASSERT_NE(w, nullptr);
  Click(w, "SpeedButton18");
  EXPECT_TRUE(Shown(w, "Panel11"));
  EXPECT_TRUE(state.Plot3D.UserViewFixed[9]);
  Click(w, "SpeedButton24");
  EXPECT_EQ(Caption(w), Text(3501));
  Click(w, "SpeedButton18");
  EXPECT_FALSE(Shown(w, "Panel11"));
}

TEST_F(Modes3D, NewNodeFromTheBoxes) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const int count = job.NodeCount;
  const auto type = [&](double x, double y, double z) {
    static_cast<QLineEdit*>(w->Part("Edit11"))->setText(QString::number(x));
    static_cast<QLineEdit*>(w->Part("Edit13"))->setText(QString::number(y));
    static_cast<QLineEdit*>(w->Part("Edit14"))->setText(QString::number(z));
    Click(w, "Button1");
  };
  const auto at = job.NodeCoords[1];
  const Job before = job;
  type(at[0], at[1], at[2]);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Text(3483) + "2");
  EXPECT_EQ(job.NodeCount, before.NodeCount);
  EXPECT_EQ(job.NodeCoords, before.NodeCoords);
  // Three nodes at one place: three messages.
  job.NodeCoords[2] = job.NodeCoords[3] = at;
  type(at[0], at[1], at[2]);
  EXPECT_EQ(ui.events.size(), 4u);
  type(1.5, -2.0, 7.25);
  ASSERT_EQ(job.NodeCount, count + 1);
  EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(count)], (std::array<double, 3>{1.5, -2.0, 7.25}));
  for (double s : job.NodeSupports[static_cast<std::size_t>(count + 1)]) EXPECT_EQ(s, FreeMarker);
  EXPECT_EQ(static_cast<QToolButton*>(w->Part("Button1"))->text().toStdString(),
            Text(3150) + std::to_string(count + 2));
  // A text that is not a number reads 0.
  static_cast<QLineEdit*>(w->Part("Edit11"))->setText("abc");
  static_cast<QLineEdit*>(w->Part("Edit13"))->setText("0");
  static_cast<QLineEdit*>(w->Part("Edit14"))->setText("99");
  Click(w, "Button1");
  EXPECT_EQ(job.NodeCoords.back(), (std::array<double, 3>{0.0, 0.0, 99.0}));
}

TEST_F(Modes3D, SnapFailureNotice) {
  EXPECT_EQ(SnapNoticePlace(QRect(0, 0, 1024, 768)), QPoint(663, 77));
  QWidget main;
  QPointer<TSnapWaarschuwing> n = ShowSnapFailureNotice(&main, false);
  ASSERT_TRUE(n);
  EXPECT_EQ(SnapWaarschuwing.data(), n.data());
  EXPECT_EQ(n->Label1()->text().toStdString(), Text(366));
  EXPECT_EQ(n->Label2()->text().toStdString(), Text(4234));
  EXPECT_EQ(n->size(), QSize(336, 50));
  EXPECT_TRUE(n->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(n->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(n->Timer1()->interval(), 4000);
  n->BlinkNotice();
  EXPECT_EQ(n->Colour(), QColor(255, 200, 0));
  n->BlinkNotice();
  EXPECT_EQ(n->Colour(), QColor(Qt::black));
  // A second failure gets a notice of its own; each closes on its own time.
  QPointer<TSnapWaarschuwing> second = ShowSnapFailureNotice(&main, true);
  EXPECT_EQ(second->Label2()->text().toStdString(), Text(367));
  second->CloseAfterTimeout();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(second);
  EXPECT_FALSE(SnapWaarschuwing);
  EXPECT_TRUE(n);
  n->CloseAfterTimeout();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(n);
}

TEST_F(Modes3D, MouseOverThePaintedPicture) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(view.WindowPainted3D);
  // Before anything is pressed the mode hint of the geometry.
  Move(w, QPoint(1, 1));
  EXPECT_EQ(w->PictureHint().toStdString(), Text(3459));
  // Over node 5: its coordinates, the cross.
  Move(w, NodeAt(5) + QPoint(1, 1));
  EXPECT_TRUE(w->Hits().NodeUnderCursor);
  EXPECT_EQ(w->Hits().HitIndex3D, 5);
  EXPECT_EQ(w->PictureHint().toStdString().rfind(Text(1971) + " (", 0), 0u);
  EXPECT_TRUE(w->HoldsScreenCursor());
  // Leaving the picture gives the screen cursor back.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w->Image1(), &leave);
  EXPECT_FALSE(w->HoldsScreenCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Beam mode: the picture cursor of the mode, and the rubber band from
  // the first node of the line over the kept picture.
  Click(w, "SpeedButton1");
  Move(w, QPoint(2, 2));
  EXPECT_EQ(w->PictureCursor(), 102);
  const QImage kept = w->Image();
  w->Flags().RubberBandActive3D = true;
  w->Flags().FirstNodeOfLine = 5;
  Move(w, QPoint(40, 30));
  Move(w, QPoint(60, 50));
  ASSERT_TRUE(w->Overlay());
  EXPECT_EQ(w->Hits().RubberBandEnd3D, (std::array<int, 2>{60, 50}));
  EXPECT_EQ(w->Image(), kept);
  Click(w, "SpeedButton1");
  w->Flags().RubberBandActive3D = false;
  w->ClearOverlay();

  // A drag from the middle to the left edge turns the view by 1.0 in X.
  const Job before = job;
  const auto eye = state.Plot3D.UpVector3D;
  const int width = w->Image().width();
  Move(w, QPoint(1, 1));
  ASSERT_FALSE(w->Hits().BeamUnderCursor3D);
  Press(w, QPoint(width / 2, 10));
  EXPECT_EQ(w->PictureHint().toStdString(), Text(3484));
  if (width % 2 == 0) {
    Move(w, QPoint(0, 10), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(w->EditText(7)).trimmed().toStdString(), "1.000");
    EXPECT_EQ(static_cast<QSlider*>(w->Part("TrackBar3"))->value(), 10);
    EXPECT_NE(state.Plot3D.UpVector3D, eye);
  }
  EXPECT_EQ(job.NodeCoords, before.NodeCoords);
  EXPECT_EQ(job.NodeCount, before.NodeCount);
  delete w;
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Cursors3D, EveryModeHasAPictureOfItsOwn) {
  // The pictures as the source tree holds them beside the 2D cursors.
  const std::filesystem::path folder =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "resources" / "cursors";
  std::set<std::string> names;
  std::vector<QImage> pictures;
  for (int n = 99; n <= 114; ++n) {
    const char* name = CursorPictureName3D(n, false);
    ASSERT_NE(name, nullptr) << n;
    names.insert(name);
    const QImage image(QString::fromStdString((folder / (std::string(name) + ".png")).string()));
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.size(), QSize(32, 32)) << name;
    pictures.push_back(image);
  }
  EXPECT_EQ(names.size(), 16u);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
  // The hinge follows the language; numbers outside the table have none.
  EXPECT_STRNE(CursorPictureName3D(103, true), CursorPictureName3D(103, false));
  EXPECT_EQ(CursorPictureName3D(98, false), nullptr);
  // None is the 2D load window's picture of the same number.
  EXPECT_EQ(names.count("verdeelde_belasting"), 0u);
}

// The case tab and the load direction reach the open windows by their names.
TEST(CaseSeam3D, TabAndDirectionReachTheOpenWindows) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job = BuildingFrame3D(1, 1, 1);
  ProgramState state;
  state.PlotKind = PlotBeamLoads;
  RecordingUserInterface ui;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  auto main = std::make_unique<MainWindow>(job, state, ui, std::move(options));
  InstallWindow3D(*main, job, state, ui);
  // Stand-ins of the point-load and per-beam windows, with the controls
  // the seam reaches.
  const auto window = [](const char* name) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    auto* tabs = new QTabBar(w.get());
    tabs->setObjectName("TabSet1");
    for (int i = 0; i < 3; ++i) tabs->addTab(QString::number(i + 1));
    return w;
  };
  auto points = window("DrieDPuntLastInvoer");
  auto* pages = new QTabWidget(points.get());
  pages->setObjectName("TabbedNotebook1");
  for (int i = 0; i < 3; ++i) pages->addTab(new QWidget, QString::number(i));
  auto* label = new QLabel(points.get());
  label->setObjectName("Label1");
  auto perBeam = window("perBeamPlot");
  Window3D* w = OpenProgramWindow3D();
  ASSERT_NE(w, nullptr);
  w->resize(1000, 700);
  QApplication::processEvents();
  points->findChild<QTabBar*>("TabSet1")->setCurrentIndex(2);
  perBeam->findChild<QTabBar*>("TabSet1")->setCurrentIndex(2);
  w->ChooseCaseTab(0);
  EXPECT_EQ(points->findChild<QTabBar*>("TabSet1")->currentIndex(), 0);
  EXPECT_EQ(perBeam->findChild<QTabBar*>("TabSet1")->currentIndex(), 0);
  auto* group = w->Part("RadioGroup1");
  auto buttons = group->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 4);
  buttons[0]->click();
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(label->text().toStdString(), Text(370));
  buttons[3]->click();
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(label->text().toStdString(), Text(4420));
  delete w;
  main.reset();
  QApplication::processEvents();
}

}  // namespace
}  // namespace quorv::window_3d_modes_test
