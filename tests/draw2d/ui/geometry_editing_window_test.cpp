// The graphical editing of the 2D geometry window driven with mouse and
// key events on a small frame: nodes, beams, splits, supports, hinges, node
// and property drags, selection and deletion, undo and redo, the overlays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "../frame_fixtures.h"
#include "draw2d/ui/geometry_dialogs_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "model/localized_texts.h"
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
    if (Form43) delete Form43.data();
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
    delete Form43.data();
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
  ASSERT_FALSE(w->Form57.isNull());
  EXPECT_EQ(w->Form57->StringGrid1->item(0, 1)->text(), "    [ft]");
  EXPECT_EQ(w->Form57->StringGrid1->item(1, 1)->text(), "     2.000");
  w->Form57->StringGrid1->item(1, 1)->setText("2.5");
  w->Form57->StringGrid1->item(2, 1)->setText("abc");  // not a number: 0
  w->Form57->BitBtn1Click();
  EXPECT_EQ(job.NodeCoords[2][0], 2.5);
  EXPECT_EQ(job.NodeCoords[2][1], 0.0);
  EXPECT_EQ(job.DeviatedCoords[2], (std::array<double, 2>{2.5, 0.0}));
  EXPECT_EQ(mesher.walls, std::vector<int>{1});
  QApplication::processEvents();
  EXPECT_TRUE(w->Form57.isNull());
  job.CalculateShearWalls = false;

  // Deleting node 3: beams 1-2 and 3-4, the data of old 4 and 5 on 3 and 4.
  MouseDoubleClick(w->Image1(), At(2.5, 0));
  ASSERT_FALSE(w->Form57.isNull());
  w->Form57->CheckBox1->setChecked(true);
  w->Form57->BitBtn1Click();
  ASSERT_EQ(job.NodeCount, 4);
  EXPECT_EQ(job.BeamNodes[1], (std::array<NodeNumber, 2>{3, 4}));
  EXPECT_EQ(SupportOf(3)[0], 4.0);
  EXPECT_EQ(SupportOf(4)[0], 5.0);
  EXPECT_EQ(job.NodalLoads[0][6], 40.0);
  // A connected node is refused with 522.
  QApplication::processEvents();
  MouseDoubleClick(w->Image1(), At(1, 0));
  ASSERT_FALSE(w->Form57.isNull());
  w->Form57->CheckBox1->setChecked(true);
  w->Form57->BitBtn1Click();
  EXPECT_EQ(job.NodeCount, 4);
  EXPECT_EQ(ui.events.back().textNo, 522);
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
    dialog.BitBtn1Click();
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
    dialog.BitBtn4Click();
    EXPECT_FALSE(dialog.CheckBox10->isChecked());
    EXPECT_FALSE(s.PlotFontFixed);
  }
  // From the window: Apply clears the zoom rectangle and marks the options.
  ASSERT_NE(Open(), nullptr);
  w->PlotWindows().GeometryWindow.ZoomRectActive = true;
  w->ClickButton("SpeedButton4");
  ASSERT_FALSE(w->Form45.isNull());
  EXPECT_TRUE(w->PlotWindows().OptionsDialogOpen);
  w->Form45->BitBtn1Click();
  EXPECT_TRUE(w->PlotWindows().PlotOptionsApplied);
  EXPECT_FALSE(w->PlotWindows().GeometryWindow.ZoomRectActive);
}

}  // namespace
}  // namespace quorv::geometry_editing_window_test
