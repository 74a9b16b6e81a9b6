// The graphical editing of the 2D geometry window driven with mouse and
// key events on a small frame: nodes, beams, splits, supports, hinges, node
// and property drags, selection and deletion, undo and redo, the overlays.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "../frame_fixtures.h"
#include "draw2d/ui/beam_properties_dialog_2d.h"
#include "draw2d/ui/geometry_dialogs_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "model/localized_texts.h"
#include "model/plot_line_choice.h"
#include "model/qt_text.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/wall_mesher_interface.h"

namespace quorv::geometry_editing_window_test {
namespace {

using testing::Free;

// Mouse events as the platform sends them to the drawing.
Qt::KeyboardModifiers modifiers = Qt::NoModifier;
void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, modifiers);
  QApplication::sendEvent(to, &e);
}
Qt::MouseButtons held = Qt::NoButton;
void MouseMove(QWidget* to, QPoint at) {
  Send(to, QEvent::MouseMove, at, Qt::NoButton, held);
}
void MousePress(QWidget* to, QPoint at) {
  held = Qt::LeftButton;
  Send(to, QEvent::MouseButtonPress, at, Qt::LeftButton, held);
}
void MouseRelease(QWidget* to, QPoint at) {
  held = Qt::NoButton;
  Send(to, QEvent::MouseButtonRelease, at, Qt::LeftButton, held);
}
void MouseClick(QWidget* to, QPoint at) {
  MousePress(to, at);
  MouseRelease(to, at);
}
// Press, release, then the double click and its release, as the platform
// sends a double click.
void MouseDoubleClick(QWidget* to, QPoint at) {
  MouseClick(to, at);
  held = Qt::LeftButton;
  Send(to, QEvent::MouseButtonDblClick, at, Qt::LeftButton, held);
  MouseRelease(to, at);
}

class RecordingMesher : public WallMesher {
 public:
  std::vector<int> walls;
  WallMeshOutcome GenerateWallMesh(Job&, int wall, UserInterface&) override {
    walls.push_back(wall);
    return WallMeshOutcome::Meshed;
  }
};

struct EditingFixture : ::testing::Test {
  EditingFixture() : storeFile(dir.filePath("settings.ini")), store(storeFile) {
    // Four nodes, three beams: a column, a beam and a cantilever; two base
    // cases with nodal loads.
    job = testing::Frame({{0, 4}, {0, 0}, {8, 0}, {16, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    job.BaseCaseCount = 2;
    SetCaseArrayLengths(job);
    for (int c = 0; c < 2; ++c) job.NodalLoads[c][3] = 5.0 + c;
    testing::Support(job, 1, 0, 0, 0);
    state.Display.LatticeSetByUser = true;
    state.Display.LatticeXMin = -2, state.Display.LatticeXMax = 18;
    state.Display.LatticeYMin = -2, state.Display.LatticeYMax = 6;
    state.Display.LatticeStepX = state.Display.LatticeStepY = 1.0;
    state.Display.NodePickRadius = 0.25;
    state.Display.SnapStaaf_Ingeschakeld = false;
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.session = &session;
    services.mesher = &mesher;
    services.hooks.refreshCoordinateWindow = [this] { ++coordinateRefills; };
    services.hooks.refreshBeamWindow = [this] { ++beamRefills; };
    services.hooks.refreshSupportsWindow = [this] { ++supportRefills; };
    services.hooks.refreshConnectionsWindow = [this] { ++connectionRefills; };
    services.hooks.checkCrossingsOfNewBeam = [this](Job& j) { crossingSearches.push_back(j.BeamCount); };
  }
  ~EditingFixture() override {
    modifiers = Qt::NoModifier;
    if (geometry2D) delete geometry2D.data();
  }
  GeometryWindow2D* Open() {
    w = OpenGeometryWindow2D(services, false);
    if (w != nullptr) {
      w->resize(706, 480);
      w->show();
      QApplication::processEvents();
      w->requestRepaint();
    }
    return w;
  }
  // The device point of a world point on the drawing.
  QPoint At(double x, double y) const {
    const PlotMapping& m = w->Plot().Mapping;
    return {m.DeviceX(x) + m.PlotClipLeft, m.DeviceY(y) + m.PlotClipTop};
  }
  void Click(double x, double y) {
    const QPoint p = At(x, y);
    MouseMove(w->Image1(), p);
    MouseClick(w->Image1(), p);
  }
  void Drag(QPoint from, QPoint to) {
    MouseMove(w->Image1(), from);
    MousePress(w->Image1(), from);
    MouseMove(w->Image1(), (from + to) / 2);
    MouseMove(w->Image1(), to);
    MouseRelease(w->Image1(), to);
  }
  void KeyRelease(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    if (key == Qt::Key_Shift) modifiers = Qt::NoModifier;
    QKeyEvent e(QEvent::KeyRelease, key, m);
    QApplication::sendEvent(w, &e);
  }
  void KeyPress(Qt::Key key) {
    if (key == Qt::Key_Shift) modifiers = Qt::ShiftModifier;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  std::array<double, 3> SupportOf(int n) const {
    const auto& s = job.NodeSupports[static_cast<std::size_t>(n)];
    return {s[0], s[1], s[2]};
  }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  QString storeFile;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  Settings settings;
  GeometrySession session;
  RecordingUserInterface ui;
  RecordingMesher mesher;
  GeometryWindowServices services;
  GeometryWindow2D* w = nullptr;
  int coordinateRefills = 0, beamRefills = 0, supportRefills = 0, connectionRefills = 0;
  std::vector<int> crossingSearches;
};

TEST_F(EditingFixture, NodesDrawnOnTheLatticeWithUndoAndRedo) {
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton8");
  Click(4.1, 2.1);  // lattice point (4, 2)
  ASSERT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.NodeCoords[4][0], 4.0);
  EXPECT_EQ(job.NodeCoords[4][1], 2.0);
  EXPECT_EQ(SupportOf(5), (std::array<double, 3>{Free, Free, Free}));
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(job.NodalLoads[c][12], 0.0);
    EXPECT_EQ(job.NodalLoads[c][3], 5.0 + c);
  }
  EXPECT_EQ(coordinateRefills, 1);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_TRUE(session.GeometryModified);
  Click(4.4, 2.0);   // no lattice point within the radius
  Click(0.1, -0.1);  // the lattice point (0, 0) holds node 2
  EXPECT_EQ(job.NodeCount, 5);
  Click(5, 2);
  Click(6, 2);
  EXPECT_EQ(job.NodeCount, 7);
  EXPECT_TRUE(w->Button("UndoButton")->isEnabled());
  KeyRelease(Qt::Key_Z, Qt::ControlModifier);
  w->UndoButtonClick();
  w->RedoButtonClick();
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(job.NodeCoords[5][0], 5.0);
  EXPECT_TRUE(w->Button("RedoButton")->isEnabled());

  // A beam on the newest node keeps it from being taken back.
  w->ClickButton("SpeedButton8");
  w->ClickButton("SpeedButton9");
  Click(5, 2);
  Click(4, 2);
  ASSERT_EQ(job.BeamCount, 4);
  w->ClickButton("SpeedButton9");
  w->ClickButton("SpeedButton8");
  w->UndoButtonClick();
  EXPECT_EQ(job.NodeCount, 6);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 522);
  EXPECT_FALSE(w->Button("UndoButton")->isEnabled());
}

TEST_F(EditingFixture, BeamsDrawnSplitAndRefused) {
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  Click(0, 4);
  Click(8, 0);  // 1-3: a new beam
  ASSERT_EQ(job.BeamCount, 4);
  EXPECT_EQ(job.BeamNodes[3], (std::array<NodeNumber, 2>{1, 3}));
  EXPECT_EQ(job.BeamEndStiffness2D[3], RigidBeamEnds2D());
  EXPECT_EQ(crossingSearches, std::vector<int>{4});
  EXPECT_EQ(beamRefills, 1);
  Click(0, 4);
  Click(8, 0);  // 1-3 again
  Click(8, 0);
  Click(0, 4);  // 3-1
  EXPECT_EQ(job.BeamCount, 4);
  // Start at node 4, end in the split zone of beam 2 (2-3) at x = 5.
  Click(16, 0);
  MouseMove(w->Image1(), At(5, 0));
  EXPECT_TRUE(w->HoveredBeam().SplitZone());
  Click(5, 0);
  ASSERT_EQ(job.NodeCount, 5);
  EXPECT_NEAR(job.NodeCoords[4][0], 5.0, 0.05);
  EXPECT_EQ(job.BeamCount, 6);  // the split's part and the drawn beam
  EXPECT_EQ(job.BeamNodes[5], (std::array<NodeNumber, 2>{4, 5}));
  EXPECT_EQ(crossingSearches, std::vector<int>{4});  // not after an end from a split
  // Undo takes the drawn beam back, never the beams of the opening.
  w->UndoButtonClick();
  EXPECT_EQ(job.BeamCount, 5);
  for (int k = 0; k < 4; ++k) w->UndoButtonClick();
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_FALSE(w->Button("UndoButton")->isEnabled());
}

// A beam-input click on neither a node nor a beam shows the snap-failure
// notice; a click on a beam near its end, or with the tape measure on,
// does not; a double click closes a shown notice.
TEST_F(EditingFixture, AClickOffEveryNodeAndBeamShowsTheSnapNotice) {
  int shown = 0, closed = 0;
  services.hooks.showSnapFailureNotice = [&shown] { ++shown; };
  services.hooks.snapFailureNoticeShown = [&shown, &closed] { return shown > closed; };
  services.hooks.closeSnapFailureNotice = [&closed] { ++closed; };
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  const Job before = job;
  Click(10, 3);
  EXPECT_EQ(shown, 1);
  Click(8.3, 0);  // on beam 3, outside its split zone
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(job, before);
  // The double click's first click shows one more, which the double click closes.
  MouseDoubleClick(w->Image1(), At(10, 3));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(closed, 1);
  w->ClickButton("SpeedButton25");
  Click(10, 3);
  EXPECT_EQ(shown, 2);
}

TEST_F(EditingFixture, BeamSnappingSplitsAtTheSnappedPoint) {
  state.Display.SnapStaaf_Ingeschakeld = true;
  state.Display.SnapStaaf_AardsnapGrRelatiefStaaf = true;
  state.Display.SnapStaaf_SnapGrootte = 0.25;
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  MouseMove(w->Image1(), At(13.1, 0));  // beam 3, 8 long: 5.1 from node 3
  EXPECT_NEAR(w->SnappedT() * 8, 6.0, 1e-9);
  Click(13.1, 0);
  ASSERT_EQ(job.NodeCount, 5);
  EXPECT_NEAR(job.NodeCoords[4][0], 14.0, 1e-9);
}

TEST_F(EditingFixture, SupportsAndHingesWithTheirUndo) {
  int angleDialogs = 0;
  services.hooks.openRollAngleDialog = [&angleDialogs] { ++angleDialogs; };
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton7");
  w->ClickButton("SpeedButton11");  // pinned
  Click(0, 4);                      // node 1, fixed before
  EXPECT_EQ(SupportOf(1), (std::array<double, 3>{0, 0, Free}));
  EXPECT_EQ(supportRefills, 1);
  w->ClickButton("SpeedButton12");  // roll X
  Click(16, 0);
  EXPECT_EQ(SupportOf(4), (std::array<double, 3>{Free, 0, Free}));
  w->UndoButtonClick();
  w->UndoButtonClick();
  EXPECT_EQ(SupportOf(1), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(SupportOf(4), (std::array<double, 3>{Free, Free, Free}));
  w->RedoButtonClick();
  EXPECT_EQ(SupportOf(1), (std::array<double, 3>{0, 0, Free}));
  // A roll at an angle (its dialog not confirmed) keeps the roll mark.
  w->ClickButton("SpeedButton15");
  Click(8, 0);
  EXPECT_EQ(SupportOf(3), (std::array<double, 3>{0, Free, Free}));
  EXPECT_TRUE(job.NodeRollSupport[2]);
  EXPECT_EQ(w->PickedNode, 2);
  EXPECT_EQ(angleDialogs, 1);
  w->ClickButton("SpeedButton7");

  w->ClickButton("SpeedButton14");
  MouseMove(w->Image1(), At(6.5, 0));
  Click(6.5, 0);  // beam 2, nearer node J
  EXPECT_EQ(job.BeamEndStiffness2D[1].FlexuralJ, 0.0);
  ASSERT_EQ(job.HingeCount, 1);
  EXPECT_EQ(job.HingeList[0], (THingeEntry{2, 2}));
  EXPECT_EQ(connectionRefills, 1);
  w->UndoButtonClick();
  EXPECT_EQ(job.HingeCount, 0);
  w->RedoButtonClick();
  EXPECT_EQ(job.HingeCount, 1);
  const QPoint p = At(6.5, 0);
  MouseDoubleClick(w->Image1(), p);
  EXPECT_EQ(job.BeamEndStiffness2D[1].FlexuralJ, FreeMarker);
  EXPECT_EQ(job.HingeCount, 0);
}

TEST_F(EditingFixture, NodeDragsInViewMode) {
  // The snap size rounds the dropped node; a snap size of 0 from a job file
  // takes the pointer as it is.
  for (double radius : {0.25, 0.0}) {
    state.Display.NodePickRadius = radius;
    job.NodeCoords[2] = {8, 0, 0};
    ASSERT_NE(Open(), nullptr);
    coordinateRefills = 0;
    const QPoint to = At(8.1, 1.1);
    const auto pointer = PointerWorld(w->Plot().Mapping, to);
    ASSERT_TRUE(pointer.has_value());
    Drag(At(8, 0), to);
    EXPECT_DOUBLE_EQ(job.NodeCoords[2][0], RoundToStep(pointer->X, radius)) << radius;
    EXPECT_DOUBLE_EQ(job.NodeCoords[2][1], RoundToStep(pointer->Y, radius)) << radius;
    EXPECT_NEAR(job.NodeCoords[2][1], 1.0, 0.25);
    EXPECT_GE(coordinateRefills, 1);
    delete geometry2D.data();
  }
}

TEST_F(EditingFixture, ANodeDraggedWithWallsMeshesThemAgain) {
  job.CalculateShearWalls = true;
  job.ShearWallCount = 2;
  ASSERT_NE(Open(), nullptr);
  Drag(At(16, 0), At(16, 1));
  EXPECT_EQ(mesher.walls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(job.WallMeshesGenerated);
}

TEST_F(EditingFixture, PropertiesDroppedOnAnotherBeam) {
  job.BeamProps.Descriptions[1] = "girder";
  job.BeamProps.PropertyRows[1][PropEModulus] = 3.0e7;
  ASSERT_NE(Open(), nullptr);
  Drag(At(4, 0), At(12, 0));
  EXPECT_EQ(job.BeamProps.Descriptions[2], "girder");
  EXPECT_EQ(job.BeamProps.PropertyRows[2][PropEModulus], 3.0e7);
  EXPECT_EQ(job.NodeCoords[2][0], 8.0);  // no node moved
  // Onto empty space: nothing.
  Drag(At(4, 0), At(4, 3));
  EXPECT_EQ(job.BeamProps.Descriptions[0], "");
}

TEST_F(EditingFixture, SelectedBeamsAndLooseNodesAreDeletedAndComeBack) {
  job.BeamProps.Descriptions = {"a", "b", "c", ""};
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  KeyPress(Qt::Key_Shift);
  Click(12, 0);  // beam 3
  Click(0, 2);   // beam 1
  EXPECT_EQ(w->SelectedBeams(), (std::vector<int>{3, 1}));
  EXPECT_EQ(w->CurrentOverlay().SelectedBeams.size(), 2u);  // drawn red
  KeyPress(Qt::Key_Delete);
  KeyPress(Qt::Key_Delete);  // the selection is spent: nothing more goes
  KeyRelease(Qt::Key_Shift);
  ASSERT_EQ(job.BeamCount, 1);
  EXPECT_EQ(job.BeamNodes[0], (std::array<NodeNumber, 2>{2, 3}));
  EXPECT_FALSE(w->Button("UndoButton")->isVisible());
  EXPECT_EQ(beamRefills, 1);
  w->RedoButtonClick();
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "a");
  w->RedoButtonClick();
  EXPECT_EQ(job.BeamCount, 3);
  EXPECT_EQ(job.BeamProps.Descriptions[2], "c");
  EXPECT_EQ(job.BeamNodes[2], (std::array<NodeNumber, 2>{3, 4}));

  // A loose node in node input.
  w->ClickButton("SpeedButton9");
  w->ClickButton("SpeedButton8");
  Click(4, 3);
  ASSERT_EQ(job.NodeCount, 5);
  KeyPress(Qt::Key_Shift);
  Click(4, 3);
  Click(8, 0);  // node 3 carries beams: not selected
  EXPECT_EQ(w->SelectedNodes(), std::vector<int>{5});
  KeyPress(Qt::Key_Delete);
  EXPECT_EQ(job.NodeCount, 4);
}

TEST_F(EditingFixture, TheRubberLineIsOneRedLineToThePointer) {
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  Click(0, 4);
  const QPoint first = At(4, 3), second = At(12, 3);
  MouseMove(w->Image1(), first);
  MouseMove(w->Image1(), second);
  const GeometryWindow2D::Overlay o = w->CurrentOverlay();
  ASSERT_TRUE(o.Line);
  EXPECT_FALSE(o.Dotted);
  EXPECT_EQ(o.To, second);
  const QImage shown = w->Image1()->grab().toImage();
  const auto red = [&shown](QPoint p) {
    const QColor c = shown.pixelColor(p);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  };
  // On the line to the second pointer position, not on the one to the first.
  const QPoint onSecond = o.From + (second - o.From) * 0.75;
  const QPoint onFirst = o.From + (first - o.From) * 0.75;
  bool near = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) near = near || red(onSecond + QPoint(dx, dy));
  EXPECT_TRUE(near);
  EXPECT_FALSE(red(onFirst));
}

TEST_F(EditingFixture, NodeDialogMovesOrDeletesTheNode) {
  job = testing::Frame({{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 0}}, {{1, 2}, {4, 5}});
  job.BaseCaseCount = 1;
  SetCaseArrayLengths(job);
  for (int n = 1; n <= 5; ++n) {
    testing::Support(job, n, n, 0, Free);
    job.NodalLoads[0][3 * (n - 1)] = 10.0 * n;
  }
  job.UnitSystem.ISO_units = false;
  job.UnitSystem.UnitNo = 5;
  job.GeomNonLinear = job.MarkedDeviation = true;
  job.CalculateShearWalls = true;
  job.ShearWallCount = 1;
  ASSERT_NE(Open(), nullptr);
  // A double click on node 3 in view mode.
  MouseDoubleClick(w->Image1(), At(2, 2));
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  EXPECT_EQ(w->nodePropertiesDialog->StringGrid1->item(0, 1)->text(), "    [ft]");
  EXPECT_EQ(w->nodePropertiesDialog->StringGrid1->item(1, 1)->text(), "     2.000");
  w->nodePropertiesDialog->StringGrid1->item(1, 1)->setText("2.5");
  w->nodePropertiesDialog->StringGrid1->item(2, 1)->setText("abc");  // not a number: 0
  w->nodePropertiesDialog->AcceptNodeProperties();
  EXPECT_EQ(job.NodeCoords[2][0], 2.5);
  EXPECT_EQ(job.NodeCoords[2][1], 0.0);
  EXPECT_EQ(job.DeviatedCoords[2], (std::array<double, 2>{2.5, 0.0}));
  EXPECT_EQ(mesher.walls, std::vector<int>{1});
  QApplication::processEvents();
  EXPECT_TRUE(w->nodePropertiesDialog.isNull());
  job.CalculateShearWalls = false;

  // Deleting node 3: beams 1-2 and 3-4, the data of old 4 and 5 on 3 and 4.
  MouseDoubleClick(w->Image1(), At(2.5, 0));
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  w->nodePropertiesDialog->CheckBox1->setChecked(true);
  w->nodePropertiesDialog->AcceptNodeProperties();
  ASSERT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 4}));
  EXPECT_EQ(SupportOf(3)[0], 4.0);
  EXPECT_EQ(SupportOf(4)[0], 5.0);
  EXPECT_EQ(job.NodalLoads[0][6], 40.0);
  // A connected node is refused with 522.
  QApplication::processEvents();
  MouseDoubleClick(w->Image1(), At(1, 0));
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  w->nodePropertiesDialog->CheckBox1->setChecked(true);
  w->nodePropertiesDialog->AcceptNodeProperties();
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(ui.events.back().textNo, 522);
}

// Undo and Redo over click and dialog edits: a node drawn, then moved in
// the node dialog, then deleted there. The dialog's edits are not in the
// history, so it ends at them: no Redo brings the deleted node back at the
// place it was drawn, and no Undo takes away a node the dialog moved.
TEST_F(EditingFixture, RedoNeverReplaysANodeTheDialogChanged) {
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton8");
  Click(4.1, 2.1);
  Click(5.1, 2.1);
  ASSERT_EQ(job.NodeCount, 6);
  w->UndoButtonClick();  // node 6 undone: there is something to redo
  ASSERT_EQ(job.NodeCount, 5);
  ASSERT_TRUE(w->Button("RedoButton")->isEnabled());
  w->ClickButton("SpeedButton8");  // view mode: a double click opens the dialog
  MouseDoubleClick(w->Image1(), At(4, 2));
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  w->nodePropertiesDialog->StringGrid1->item(1, 1)->setText("7");
  w->nodePropertiesDialog->AcceptNodeProperties();
  QApplication::processEvents();
  ASSERT_EQ(job.NodeCoords[4][0], 7.0);
  EXPECT_FALSE(w->Button("RedoButton")->isEnabled());
  w->RedoButtonClick();
  EXPECT_EQ(job.NodeCount, 5) << "node 6 came back after the dialog's move";
  w->UndoButtonClick();
  EXPECT_EQ(job.NodeCount, 5) << "Undo took away the node the dialog moved";
  // Deleted in the dialog: neither button brings it back.
  MouseDoubleClick(w->Image1(), At(7, 2));
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  w->nodePropertiesDialog->CheckBox1->setChecked(true);
  w->nodePropertiesDialog->AcceptNodeProperties();
  QApplication::processEvents();
  ASSERT_EQ(job.NodeCount, 4);
  w->RedoButtonClick();
  w->UndoButtonClick();
  w->RedoButtonClick();
  EXPECT_EQ(job.NodeCount, 4);
  // What is drawn after it has its own history again.
  w->ClickButton("SpeedButton8");
  Click(6.1, 2.1);
  ASSERT_EQ(job.NodeCount, 5);
  w->UndoButtonClick();
  EXPECT_EQ(job.NodeCount, 4);
  w->RedoButtonClick();
  ASSERT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.NodeCoords[4][0], 6.0);
}

TEST_F(EditingFixture, PlotOptionsReloadTheStoredValuesAndStoreOnApply) {
  SettingsStore& st = store.Store();
  JobDisplayState display;
  Settings s;
  s.ShowSectionHeight2D = false;
  s.ShowBeamLengths2D = true;
  WritePlot2DSettings(st, display, s);
  const auto targets = [&] {
    PlotOptionsDialog::Targets t;
    t.display = &display;
    t.settings = &s;
    t.store = &st;
    return t;
  };
  {
    // Changes without Apply are forgotten: the next opening reloads.
    display.ShowNodeNumbers = false;
    PlotOptionsDialog dialog(targets());
    EXPECT_TRUE(dialog.CheckBox1->isChecked());
    // Beam heights off: both ways of drawing them disabled; on: the stored one.
    EXPECT_FALSE(dialog.RadioButton3->isEnabled());
    dialog.CheckBox7->click();
    EXPECT_TRUE(dialog.RadioButton3->isEnabled());
    EXPECT_TRUE(dialog.RadioButton3->isChecked());
  }
  {
    // Apply with the geometry window closed stores every setting.
    PlotOptionsDialog dialog(targets());
    dialog.CheckBox1->setChecked(false);
    dialog.CheckBox3->setChecked(false);
    dialog.RadioButton2->setChecked(true);
    dialog.ApplyPlotOptions();
    EXPECT_TRUE(s.PlotPrinterLandscape);
    JobDisplayState readDisplay;
    Settings read;
    ReadPlot2DSettings(st, readDisplay, read);
    EXPECT_FALSE(readDisplay.ShowNodeNumbers);
    EXPECT_FALSE(readDisplay.FillPlotWindow);
    ReadGraphicsDirectionSetting(st, read);
    EXPECT_TRUE(read.PlotPrinterLandscape);
  }
  {
    // A cancelled font choice lets the size follow the window again.
    s.PlotFontFixed = true;
    PlotOptionsDialog::Targets t = targets();
    t.chooseFont = [](std::string&, int&) { return false; };
    PlotOptionsDialog dialog(std::move(t));
    EXPECT_TRUE(dialog.CheckBox10->isChecked());
    dialog.ChoosePlotFont();
    EXPECT_FALSE(dialog.CheckBox10->isChecked());
    EXPECT_FALSE(s.PlotFontFixed);
  }
  // From the window: Apply clears the zoom rectangle and marks the options.
  ASSERT_NE(Open(), nullptr);
  w->PlotWindows().GeometryWindow.ZoomRectActive = true;
  w->ClickButton("SpeedButton4");
  ASSERT_FALSE(w->plotOptionsDialog.isNull());
  EXPECT_TRUE(w->PlotWindows().OptionsDialogOpen);
  // The fixture's beams have no heights: with beam heights on, the warning
  // Apply arms again comes once after the paint and clears the program's flag.
  state.SectionWarningPending = false;
  w->plotOptionsDialog->CheckBox7->setChecked(true);
  w->plotOptionsDialog->ApplyPlotOptions();
  EXPECT_FALSE(w->PlotWindows().GeometryWindow.ZoomRectActive);
  QApplication::processEvents();
  const auto warnings = [this] {
    return std::count_if(ui.events.begin(), ui.events.end(),
                         [](const auto& e) { return e.textNo == 4323; });
  };
  EXPECT_EQ(warnings(), 1);
  EXPECT_FALSE(state.SectionWarningPending);
  w->requestRepaint();
  QApplication::processEvents();
  EXPECT_EQ(warnings(), 1);
  // Anti-aliasing is the program's one choice, which the load window reads
  // too; drawing beams switches it off.
  ASSERT_FALSE(w->plotOptionsDialog.isNull());
  if (!w->plotOptionsDialog->CheckBox20->isChecked()) w->plotOptionsDialog->CheckBox20->click();
  EXPECT_TRUE(SmoothLinesChosen());
  w->ClickButton("SpeedButton9");
  EXPECT_FALSE(SmoothLinesChosen());
}

// ---- The beam dialog -----------------------------------------------------------------------

// Five beams in a row; beam 3 carries a section of its own.
struct BeamDialogFixture : EditingFixture {
  BeamDialogFixture() {
    job = testing::Frame({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {20, 0}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    auto& p = job.BeamProps;
    for (int k = 0; k < 12; ++k) p.PropertyRows[2][static_cast<std::size_t>(k)] = 10.0 + k;
    p.Prismatic[3] = true;
    p.Descriptions[2] = "HE 200 A";
    p.ReinforcementRows[2] = {7, 25, 400, 0.03, 0.04, 0, 0, 0};
    state.Display.NodePickRadius = 0.25;
  }
  // A double click on beam `b` (1-based) half way, in view mode.
  BeamPropertiesDialog* OpenOn(int b) {
    MouseDoubleClick(w->Image1(), At(4.0 * b - 2.0, 0.0));
    return w->beamPropertiesDialog.data();
  }
};

TEST_F(BeamDialogFixture, ShowsTheBeamMarksItRedAndCancelChangesNothing) {
  ASSERT_NE(Open(), nullptr);
  BeamPropertiesDialog* d = OpenOn(3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Beam(), 3);
  EXPECT_EQ(d->MaskEdit8->text(), "  3");
  EXPECT_EQ(d->MaskEdit9->text(), "  4");
  EXPECT_EQ(d->Label15->text(), "HE 200 A");
  EXPECT_EQ(d->StringGrid1->item(1, 1)->text(), "11.0000000000");
  EXPECT_EQ(d->StringGrid1->item(1, 0)->text(), T(2081) + "[m2]");
  EXPECT_EQ(d->MaskEdit2->text(), " 14.0000000");  // 11:7 for a prismatic beam
  EXPECT_EQ(d->MaskEdit10->text(), "1-5");
  EXPECT_EQ(d->TabbedNotebook1->tabText(1), T(2076));
  EXPECT_EQ(d->TabbedNotebook1->tabText(3), T(863));
  EXPECT_TRUE(d->Panel1->isHidden());
  // The clicked beam is drawn red from node 3 to node 4.
  const GeometryWindow2D::Overlay o = w->CurrentOverlay();
  ASSERT_EQ(o.RedBeams.size(), 1u);
  EXPECT_EQ(o.RedBeams[0].first, At(8, 0));
  EXPECT_EQ(o.RedBeams[0].second, At(12, 0));

  // Edits and a cleared prismatic box, then Cancel: the job as it was.
  const Job before = job;
  d->StringGrid1->item(0, 1)->setText("9e9");
  d->CheckBox2->click();
  EXPECT_EQ(d->StringGrid1->item(1, 0)->text(), T(2079) + "[m]");
  EXPECT_FALSE(d->Panel1->isHidden());
  EXPECT_EQ(d->TabbedNotebook1->tabText(3), T(2067));
  d->BitBtn2->click();
  QApplication::processEvents();
  EXPECT_TRUE(w->beamPropertiesDialog.isNull());
  EXPECT_TRUE(job == before);

  // OK stores what was typed; text that is no number reads 0.
  d = OpenOn(3);
  ASSERT_NE(d, nullptr);
  d->StringGrid1->item(0, 1)->setText("2.5e8");
  d->MaskEdit3->setText("abc");
  d->MaskEdit6->setText("235");
  d->AcceptBeamProperties();
  QApplication::processEvents();
  EXPECT_TRUE(w->beamPropertiesDialog.isNull());
  const auto& row = job.BeamProps.PropertyRows[2];
  EXPECT_EQ(row[PropEModulus], 2.5e8);
  EXPECT_EQ(row[PropModulusUnder], 0.0);
  EXPECT_EQ(row[PropMaxTension], 235.0);
  EXPECT_EQ(row[PropVi], 11.0);
  EXPECT_EQ(row[PropWpWe], 21.0);
  // A prismatic beam keeps its reinforcement values through OK.
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2][1], 25.0);
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2][4], 0.04);
  EXPECT_FALSE(state.JobSaved);
  // The repaint after OK takes the red beam away.
  EXPECT_TRUE(w->CurrentOverlay().RedBeams.empty());
}

TEST_F(BeamDialogFixture, ARedBeamFollowsItsEccentricEnds) {
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities.assign(5, {0.0, 0.0, 0.0, 0.0});
  job.BeamEccentricities[2] = {0.0, 0.2, 0.0, 0.2};
  ASSERT_NE(Open(), nullptr);
  MouseDoubleClick(w->Image1(), At(10.0, 0.1));
  ASSERT_NE(w->beamPropertiesDialog.data(), nullptr);
  const GeometryWindow2D::Overlay o = w->CurrentOverlay();
  ASSERT_EQ(o.RedBeams.size(), 1u);
  EXPECT_EQ(o.RedBeams[0].first, At(8, 0.2));
  EXPECT_EQ(o.RedBeams[0].second, At(12, 0.2));
}

TEST_F(BeamDialogFixture, CopiesToTheRangeButNotToItself) {
  ASSERT_NE(Open(), nullptr);
  BeamPropertiesDialog* d = OpenOn(3);
  ASSERT_NE(d, nullptr);
  // A refused range: its message, nothing copied, the dialog's own values stored.
  d->MaskEdit10->setText("1-9");
  d->CopyToBeamRange();
  EXPECT_NE(ui.events.back().textNo, 4119);
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropVi], 0.0);
  d->MaskEdit10->setText("1-5");
  d->CopyToBeamRange();
  EXPECT_EQ(ui.events.back().textNo, 4119);
  EXPECT_FALSE(w->beamPropertiesDialog.isNull());
  const auto& p = job.BeamProps;
  for (int t : {0, 1, 3, 4}) {
    const auto i = static_cast<std::size_t>(t);
    SCOPED_TRACE(t + 1);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(p.PropertyRows[i][k], p.PropertyRows[2][k]);
    EXPECT_EQ(p.Descriptions[i], "HE 200 A");
    EXPECT_TRUE(p.Prismatic[i + 1]);
    EXPECT_EQ(p.ReinforcementRows[i][1], 25.0);
    EXPECT_EQ(p.ReinforcementRows[i][2], 400.0);
    EXPECT_EQ(p.ReinforcementRows[i][4], 0.04);
    EXPECT_EQ(p.ReinforcementRows[i][0], 0.0);  // the first value stays
    EXPECT_TRUE(p.ConcreteBeam[i]);
  }
}

TEST_F(BeamDialogFixture, TheCentralWindowIsStoredBeforeAndShownAfter) {
  std::vector<std::string> calls;
  services.hooks.beamPropertiesWindowOpen = [] { return true; };
  services.hooks.storeBeamPropertiesWindow = [&] {
    calls.push_back("store E=" + std::to_string(static_cast<int>(job.BeamProps.PropertyRows[2][0])));
  };
  services.hooks.refillBeamPropertiesWindow = [&](int beam) {
    calls.push_back("show " + std::to_string(beam) + " E=" +
                    std::to_string(static_cast<int>(job.BeamProps.PropertyRows[2][0])));
  };
  services.hooks.beamPropertiesWindowPage = [&](int page) {
    calls.push_back("page " + std::to_string(page));
  };
  ASSERT_NE(Open(), nullptr);
  BeamPropertiesDialog* d = OpenOn(3);
  ASSERT_NE(d, nullptr);
  d->TabbedNotebook1->setCurrentIndex(2);
  // The reinforcement page reads "n.a." for a prismatic beam: General instead.
  d->TabbedNotebook1->setCurrentIndex(3);
  EXPECT_EQ(d->TabbedNotebook1->currentIndex(), 0);
  d->StringGrid1->item(0, 1)->setText("77");
  d->AcceptBeamProperties();
  EXPECT_EQ(calls, (std::vector<std::string>{"store E=10", "page 0", "page 2", "page 0",
                                             "store E=10", "show 3 E=77"}));
  // Deleting a beam shows every row again.
  calls.clear();
  QApplication::processEvents();
  d = OpenOn(1);
  ASSERT_NE(d, nullptr);
  d->CheckBox1->setChecked(true);
  d->AcceptBeamProperties();
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(calls.back().rfind("show 0 ", 0), 0u);
  EXPECT_EQ(beamRefills, 1);
}

TEST_F(BeamDialogFixture, AnEigenfrequencyJobHasOnlyTheGeneralPage) {
  job.StaticCalculation = false;
  ASSERT_NE(Open(), nullptr);
  BeamPropertiesDialog* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(d->TabbedNotebook1->tabText(page), T(863));
  EXPECT_TRUE(d->CheckBox2->isHidden());
  EXPECT_TRUE(d->Panel1->isHidden());
  EXPECT_EQ(d->StringGrid1->item(1, 0)->text(), T(2081) + "[m2]");
  d->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(d->TabbedNotebook1->currentIndex(), 0);
  // Deleting the last beam.
  d->close();
  QApplication::processEvents();
  d = OpenOn(5);
  ASSERT_NE(d, nullptr);
  d->CheckBox1->setChecked(true);
  d->AcceptBeamProperties();
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_EQ(beamRefills, 1);
}

// ---- Pick marks and menu checks ------------------------------------------------------------

TEST_F(EditingFixture, BeamPicksAreMarkedInRedWhiteAndBlue) {
  std::vector<std::string> checked;
  services.checkMenuItem = [&](std::string_view item) { checked.emplace_back(item); };
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  const auto squares = [this] {
    std::vector<std::pair<QPoint, Qt::GlobalColor>> out;
    for (const auto& q : w->CurrentOverlay().Squares) out.emplace_back(q.At, q.Colour);
    return out;
  };
  using Marks = std::vector<std::pair<QPoint, Qt::GlobalColor>>;
  Click(0, 0);  // node 2: a start, red
  EXPECT_EQ(squares(), (Marks{{At(0, 0), Qt::red}}));
  EXPECT_EQ(checked, std::vector<std::string>{"Liggingstaven"});
  const QImage shown = w->Image1()->grab().toImage();
  const QColor c = shown.pixelColor(At(0, 0) + QPoint(2, 2));
  EXPECT_EQ(c, QColor(Qt::red));
  Click(0, 0);  // the same node again: the start is painted over
  EXPECT_EQ(squares(), (Marks{{At(0, 0), Qt::red}, {At(0, 0), Qt::white}}));
  // Beam 1-2 again: both ends back to plain node squares.
  w->requestRepaint();
  Click(0, 4);
  Click(0, 0);
  EXPECT_EQ(job.BeamCount, 3);
  const Marks duplicate = squares();
  ASSERT_EQ(duplicate.size(), 6u);
  EXPECT_EQ(duplicate[2], std::pair(At(0, 4), Qt::white));
  EXPECT_EQ(duplicate[3], std::pair(At(0, 4), Qt::blue));
  EXPECT_EQ(duplicate.back(), std::pair(At(0, 0), Qt::blue));
  // A new beam repaints: no marks are left.
  Click(16, 0);
  Click(0, 4);
  EXPECT_EQ(job.BeamCount, 4);
  EXPECT_TRUE(squares().empty());
  // Node input ticks the coordinates item; a double click, which enters no
  // beam property, ticks nothing.
  w->ClickButton("SpeedButton9");
  w->ClickButton("SpeedButton8");
  Click(4, 2);
  EXPECT_EQ(checked.back(), "Coordinaten");
  const std::size_t before = checked.size();
  MouseDoubleClick(w->Image1(), At(4, 2));
  EXPECT_EQ(checked.size(), before);
  ASSERT_FALSE(w->nodePropertiesDialog.isNull());
  EXPECT_EQ(squares(), (Marks{{At(4, 2), Qt::red}}));
}

// The menu marks follow what was entered: a support placed ticks the
// supports item, a double click on a beam (its dialog shown, nothing
// stored) ticks no beam properties.
TEST_F(EditingFixture, MenuMarksFollowWhatWasEntered) {
  std::vector<std::string> checked;
  services.checkMenuItem = [&](std::string_view item) { checked.emplace_back(item); };
  ASSERT_NE(Open(), nullptr);
  const auto ticked = [&](const char* item) {
    return std::find(checked.begin(), checked.end(), item) != checked.end();
  };
  MouseDoubleClick(w->Image1(), At(4, 0));  // on beam 2-3: its dialog
  ASSERT_FALSE(w->beamPropertiesDialog.isNull());
  w->beamPropertiesDialog->close();
  QApplication::processEvents();
  EXPECT_FALSE(ticked("Staafeigenschappen1"));
  w->ClickButton("SpeedButton7");
  w->ClickButton("SpeedButton11");  // pinned
  EXPECT_FALSE(ticked("Opgelegdeverplaatsingen1"));
  Click(16, 0);
  EXPECT_TRUE(ticked("Opgelegdeverplaatsingen1"));
}

TEST_F(EditingFixture, AClickChoosesTheBeamOfAnOpenPlotWindow) {
  std::vector<int> chosen;
  services.hooks.beamChoiceWindowOpen = [] { return true; };
  services.hooks.chooseBeam = [&](int beam) { chosen.push_back(beam); };
  ASSERT_NE(Open(), nullptr);
  w->ClickButton("SpeedButton9");
  Click(4, 0);
  Click(0, 2);
  EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
  EXPECT_EQ(job.BeamCount, 3);  // a choice, not a beam input
  // Each press shows the whole frame again; the chosen beam stays red.
  const GeometryWindow2D::Overlay o = w->CurrentOverlay();
  ASSERT_EQ(o.RedBeams.size(), 1u);
  EXPECT_EQ(o.RedBeams[0], std::pair(At(0, 4), At(0, 0)));
}

// Pictures of the beam dialog in each language and of the window with its
// red beam, for a person to look at: only when QUORV_GRAB_DIR names a folder.
TEST_F(BeamDialogFixture, LookInEveryLanguage) {
  const QString dir = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  ASSERT_NE(Open(), nullptr);
  for (const int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    BeamPropertiesDialog* d = OpenOn(3);
    ASSERT_NE(d, nullptr);
    for (int page = 0; page < d->TabbedNotebook1->count(); ++page) {
      d->TabbedNotebook1->setCurrentIndex(page);
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      d->grab().save(QStringLiteral("%1/beam_dialog_%2_page%3.png").arg(dir).arg(language).arg(page));
    }
    w->grab().save(QStringLiteral("%1/geometry_window_%2.png").arg(dir).arg(language));
    d->BitBtn2->click();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace quorv::geometry_editing_window_test
