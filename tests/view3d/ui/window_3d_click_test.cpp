// The click on a painted 3D window on the offscreen platform: a press and
// release at a recorded node position is one click before the release
// handler, a double click gives no second click, and the click's sections
// reach the job, the history and the program round the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv::window_3d_click_test {
namespace {

struct Click3D : ::testing::Test {
  Click3D() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    links->checkMenuItem = [this](std::string_view name) { checked.emplace_back(name); };
    links->supportsChanged = [this] { ++supportsChanged; };
    services.clickLinks = links;
  }
  ~Click3D() override {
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
  static void Send(Window3D* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->Image1()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w->Image1(), &e);
  }
  static void Move(Window3D* w, QPoint at) { Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  static void Press(Window3D* w, QPoint at) { Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
  static void Release(Window3D* w, QPoint at) {
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  static void ClickAt(Window3D* w, QPoint at) {
    Move(w, at);
    Press(w, at);
    Release(w, at);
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
  std::shared_ptr<ClickLinks3D> links = std::make_shared<ClickLinks3D>();
  std::vector<std::string> checked;
  int supportsChanged = 0;
};

TEST_F(Click3D, PressAndReleaseOnTwoNodesDrawABeam) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
  ASSERT_TRUE(w->ButtonDown("SpeedButton1"));
  const int beams = job.BeamCount;
  // Node 1 at the base, node 8 at the opposite top corner: no beam joins them.
  ClickAt(w, NodeAt(1));
  EXPECT_TRUE(w->ClickState().line.FirstPointOfLineSet);
  EXPECT_EQ(w->Flags().FirstNodeOfLine, 1);
  EXPECT_FALSE(w->Hits().LeftButtonDown3D);  // the release handler ran after the click
  ClickAt(w, NodeAt(8));
  ASSERT_EQ(job.BeamCount, beams + 1);
  EXPECT_EQ(job.BeamNodes[static_cast<std::size_t>(beams)], (std::array<NodeNumber, 2>{1, 8}));
  EXPECT_EQ(checked, std::vector<std::string>{"Liggingstaven"});
  EXPECT_EQ(w->ClickState().history.BeamHistoryTop, beams + 1);
  EXPECT_TRUE(w->Part("UndoButton")->isEnabled());
  EXPECT_FALSE(state.JobSaved);
  // A release away from the press's picture makes no click.
  Move(w, NodeAt(1));
  Press(w, NodeAt(1));
  Release(w, QPoint(-20, -20));
  EXPECT_FALSE(w->ClickState().line.FirstPointOfLineSet);
}

TEST_F(Click3D, DoubleClickGivesOneClick) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  static_cast<QAbstractButton*>(w->Part("SpeedButton3"))->click();  // supports, fixed
  ASSERT_TRUE(w->ButtonDown("SpeedButton5"));
  const QPoint at = NodeAt(5);
  Move(w, at);
  Press(w, at);
  Release(w, at);
  Send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  Release(w, at);
  // The click fixed the node and the double click, in support mode, took
  // the support away again; a second click would have fixed it once more.
  EXPECT_EQ(w->ClickState().history.SupportHistoryPos, 2);
  EXPECT_EQ(supportsChanged, 2);
  EXPECT_EQ(job.NodeSupports[5], (std::array<double, 6>{1.1e28, 1.1e28, 1.1e28, 1.1e28, 1.1e28, 1.1e28}));
}

// Nodes placed on lattice points are ends of beams drawn by clicking, with
// the lattice still shown; a beam selected with Shift and deleted comes
// back with Redo, by the button or Ctrl+Y, where Undo has nothing to take
// back. The keys and clicks take the road of a user's: Shift pressed on the
// picture, the click, Shift released, Delete, Ctrl+Z, Ctrl+Y.
TEST_F(Click3D, LatticeNodesEndBeamsAndADeletedBeamComesBackWithRedo) {
  TData3Dplot& p = state.Plot3D;
  p.LatticePlaneActive = true;
  p.LatticePlaneKind = LatticePlaneXY;
  p.LatticePlaneCoord = 3.5;
  p.PlaneXMin = 0, p.PlaneXMax = 12, p.PlaneXStep = 3;
  p.PlaneYMin = 0, p.PlaneYMax = 6, p.PlaneYStep = 3;
  int notices = 0;
  links->showSnapFailureNotice = [&notices] { ++notices; };
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const auto lattice = [&](double x, double y) {
    for (std::size_t k = 1; k < p.LatticePoints3D.size(); ++k)
      if (p.LatticePoints3D[k][0] == x && p.LatticePoints3D[k][1] == y)
        return QPoint(p.LatticeScreenPoints3D.X[k], p.LatticeScreenPoints3D.Y[k]);
    ADD_FAILURE() << "no lattice point " << x << "," << y;
    return QPoint(-100, -100);
  };
  const QPoint farPoint = lattice(12, 0), nearPoint = lattice(12, 6), thirdPoint = lattice(9, 3);
  w->SetButtonDown("FEMenuSpeedButton2", true);
  const int nodes = job.NodeCount, beams = job.BeamCount;
  for (QPoint at : {farPoint, nearPoint, thirdPoint}) ClickAt(w, at);
  ASSERT_EQ(job.NodeCount, nodes + 3);
  EXPECT_EQ(job.NodeCoords[static_cast<std::size_t>(nodes)], (std::array<double, 3>{12, 0, 3.5}));
  // The lattice points stay where they were drawn, the new nodes on them.
  EXPECT_EQ(lattice(12, 0), farPoint);
  EXPECT_EQ(NodeAt(nodes + 1), farPoint);
  EXPECT_EQ(NodeAt(nodes + 3), thirdPoint);
  w->SetButtonDown("FEMenuSpeedButton2", false);
  static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
  QApplication::processEvents();
  // New node to new node, new node to a node of the frame (6, 6, 3.5).
  const std::int32_t corner = 8;
  ASSERT_EQ(job.NodeCoords[corner - 1], (std::array<double, 3>{6, 6, 3.5}));
  for (auto [from, to] : {std::pair{nodes + 1, nodes + 2}, std::pair{nodes + 3, corner}}) {
    ClickAt(w, NodeAt(from));
    ClickAt(w, NodeAt(to));
  }
  EXPECT_EQ(notices, 0);
  ASSERT_EQ(job.BeamCount, beams + 2);
  const std::array<NodeNumber, 2> drawn{static_cast<NodeNumber>(nodes + 1), static_cast<NodeNumber>(nodes + 2)};
  EXPECT_EQ(job.BeamNodes[static_cast<std::size_t>(beams)], drawn);
  EXPECT_EQ(job.BeamNodes[static_cast<std::size_t>(beams + 1)],
            (std::array<NodeNumber, 2>{static_cast<NodeNumber>(nodes + 3), corner}));

  // Shift and a click on the first drawn beam select it; Delete takes it.
  const Job before = job;
  const QPoint middle = (NodeAt(nodes + 1) + NodeAt(nodes + 2)) / 2;
  const auto key = [w](QEvent::Type type, int k, Qt::KeyboardModifiers m, const QString& text = {}) {
    QKeyEvent e(type, k, m, text);
    QApplication::sendEvent(w->Image1(), &e);
  };
  key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  ClickAt(w, middle);
  key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  ASSERT_EQ(w->ClickState().selection.SelectedBeamCount3D, 1);
  key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  key(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
  ASSERT_EQ(job.BeamCount, beams + 1);
  EXPECT_EQ(job.BeamNodes[static_cast<std::size_t>(beams)], before.BeamNodes[static_cast<std::size_t>(beams + 1)]);
  EXPECT_TRUE(w->Part("RedoButton")->isEnabled());
  // Ctrl+Z has nothing to take back: the deletion is what Redo undoes.
  const Job deleted = job;
  key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  key(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z");
  key(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier, "z");
  EXPECT_EQ(job, deleted);
  key(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, "y");
  key(QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, "y");
  key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  EXPECT_EQ(job.BeamCount, before.BeamCount);
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
  EXPECT_EQ(job.BeamProps, before.BeamProps);
}

// Not a check: with QUORV_CLICK_LOOK_DIR set, a small frame edited by clicks
// (two nodes on lattice points, a split beam, a drawn beam) is written as
// pictures in the three languages, to be looked at.
TEST(Click3DLook, SplitNodesAndABeamInThreeLanguages) {
  const QString dir = qEnvironmentVariable("QUORV_CLICK_LOOK_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "QUORV_CLICK_LOOK_DIR not set";
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    Job job = BuildingFrame3D(2, 1, 1);
    ProgramState state;
    TData3Dplot& p = state.Plot3D;
    p.LatticePlaneActive = true;
    p.LatticePlaneKind = LatticePlaneXY;
    p.LatticePlaneCoord = 3.5;
    p.PlaneXMin = 0, p.PlaneXMax = 12, p.PlaneXStep = 3;
    p.PlaneYMin = 0, p.PlaneYMax = 6, p.PlaneYStep = 3;
    View3DState view;
    RecordingUserInterface ui;
    Settings settings = AppSettings();
    settings.SoundOnWarnings = false;
    Window3DServices services;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    Window3D* w = OpenWindow3D(services);
    ASSERT_NE(w, nullptr);
    w->resize(1100, 800);
    w->show();
    QApplication::processEvents();
    w->FormActivate();
    QApplication::processEvents();
    auto lattice = [&](double x, double y) {
      for (std::size_t k = 1; k < p.LatticePoints3D.size(); ++k)
        if (p.LatticePoints3D[k][0] == x && p.LatticePoints3D[k][1] == y)
          return QPoint(p.LatticeScreenPoints3D.X[k], p.LatticeScreenPoints3D.Y[k]);
      return QPoint(-1, -1);
    };
    auto node = [&](int n) {
      return QPoint(p.ScreenPoints3D.X[static_cast<std::size_t>(n)], p.ScreenPoints3D.Y[static_cast<std::size_t>(n)]);
    };
    w->SetButtonDown("FEMenuSpeedButton2", true);
    Click3D::ClickAt(w, lattice(3, 3));
    Click3D::ClickAt(w, lattice(9, 3));
    w->SetButtonDown("FEMenuSpeedButton2", false);
    static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
    QApplication::processEvents();
    // The middle of the first top beam along X, then the node at (3, 3, 3.5).
    const int b = 2 * 3 + 0;  // columns first: beam 7 runs along X on the top floor
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b)];
    const QPoint mid = (node(ends[0]) + node(ends[1])) / 2;
    Click3D::ClickAt(w, mid);
    Click3D::Move(w, node(job.NodeCount - 2));
    QApplication::processEvents();
    w->grab().save(dir + QString("/click_rubber_%1.png").arg(language));
    Click3D::ClickAt(w, node(job.NodeCount - 2));
    QApplication::processEvents();
    w->grab().save(dir + QString("/click_done_%1.png").arg(language));
    EXPECT_EQ(job.NodeCount, 15);
    delete w;
  }
}
}  // namespace
}  // namespace quorv::window_3d_click_test
