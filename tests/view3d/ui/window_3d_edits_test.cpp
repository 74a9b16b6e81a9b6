// The double click, the node and value windows, the drop and the view
// controls on a painted 3D window on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "render3d/visible_beams_3d.h"
#include "view3d/ui/node_value_windows_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/cursor_picks_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv::window_3d_edits_test {
namespace {

// Drives a 3D window over a small frame with made-up mouse, key and button input, then checks the
// job, the view state and the recorded callbacks. The fixture owns the job, state, view and
// settings and lends the window their addresses, so a test can change one side and read the other.
// Open has to run before a test asks for a screen position, because NodeAt and MiddleOf read the
// points kept in the shared state. The callbacks only count or store their arguments. The
// destructor deletes a window still open while the lent objects are alive.
struct Edits3D : ::testing::Test {
  Edits3D() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    // The links are held by a shared pointer, so what is filled in here reaches the same object
    // the services get below.
    links->nodesChanged = [this] { ++nodesChanged; };
    links->supportsChanged = [this] { ++supportsChanged; };
    services.clickLinks = links;
    services.openClickedBeamProperties = [this](QWidget*, int beam) { clickedBeams.push_back(beam); };
    services.showHelp = [this](int context) { helpShown.push_back(context); };
  }
  // A destructor's body runs before the members go, so the window is gone before job and state
  // are. The null check covers tests that deleted the window themselves.
  ~Edits3D() override {
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      // The pixel limits in the tests, such as a spread of more than 100, count on this size.
      w->resize(1000, 700);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
    }
    return w;
  }
  // The position is in the picture's own pixels and the global one is worked out from it. held is
  // the button state after the event, as Qt reports it, so a release of the only button passes
  // none. sendEvent delivers at once, so the effect can be checked on the next line.
  static void Send(Window3D* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->Image1()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w->Image1(), &e);
  }
  // Follows Qt's order for a double click: the second press arrives as a double click event, after
  // a full press and release. The handlers for a single click therefore run first on the same
  // point, and their effects are part of what the tests see.
  static void DoubleClickAt(Window3D* w, QPoint at) {
    Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  // Node numbers run from 1 and index the screen arrays directly, while the job's NodeCoords start
  // at 0: node 5 is X[5] here and NodeCoords[4] there.
  QPoint NodeAt(int node) const {
    return {state.Plot3D.ScreenPoints3D.X[static_cast<std::size_t>(node)],
            state.Plot3D.ScreenPoints3D.Y[static_cast<std::size_t>(node)]};
  }
  // The beam number is taken down by one for BeamNodes, but the node numbers found there go to
  // NodeAt as they are. The result is the middle of the two screen points, rounded to a whole
  // pixel. Another beam may cross there, so a hit test need not return the beam asked for.
  QPoint MiddleOf(int beam) const {
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
    return (NodeAt(ends[0]) + NodeAt(ends[1])) / 2;
  }
  // Sends keys because setText does not raise textEdited in a QLineEdit. With everything selected,
  // the first character replaces the old text.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // The cast is unchecked, so name must belong to a line edit.
  static QLineEdit* Box(Window3D* w, const char* name) { return static_cast<QLineEdit*>(w->Part(name)); }

  ScopedLanguage english{2};
  // Must stay ahead of store, whose settings file lies in this folder: members are built in the
  // order they are declared.
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
  std::shared_ptr<ClickLinks3D> links = std::make_shared<ClickLinks3D>();
  std::vector<int> clickedBeams, helpShown;
  int nodesChanged = 0, supportsChanged = 0;
};

TEST_F(Edits3D, DoubleClickOnANodeOpensTheNodeWindow) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  DoubleClickAt(w, NodeAt(5));
  ASSERT_TRUE(w->clickedNode3D);
  // Opening the node window uses up the pending flag; in beam mode, in the next test, it stays
  // set.
  EXPECT_FALSE(w->Flags().DoubleClickPending);
  // Node 5 is entry 4, and boxes 1 to 3 show its entries 0 to 2.
  const auto& c = job.NodeCoords[4];
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(w->clickedNode3D->Edit(k)->text().toStdString(),
              FormatFixed(c[static_cast<std::size_t>(k - 1)], 8, 3));
  EXPECT_EQ(w->clickedNode3D->Label(5)->text(), "5");
  EXPECT_EQ(w->clickedNode3D->windowTitle().toStdString(), Text(3347));
  // New coordinates reach the coordinates window and the job.
  w->clickedNode3D->Edit(3)->setText("12.5");
  // Box 3 is the third coordinate, so entry 2 of the node changes. One accept must give one
  // notice, not one for each box.
  w->clickedNode3D->AcceptNodeEdit();
  QApplication::processEvents();
  EXPECT_FALSE(w->clickedNode3D);
  EXPECT_EQ(job.NodeCoords[4][2], 12.5);
  EXPECT_EQ(nodesChanged, 1);
}

TEST_F(Edits3D, DoubleClickInBeamModeOpensNothingAndAddsNoBeam) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
  // Taken once the mode is on and before the clicks, so a beam added by either click would show.
  const int beams = job.BeamCount;
  DoubleClickAt(w, NodeAt(5));
  EXPECT_FALSE(w->clickedNode3D);
  EXPECT_EQ(job.BeamCount, beams);
  EXPECT_TRUE(w->Flags().DoubleClickPending);  // stays until a value consumes it
  // No line may be left half begun, or a later click could complete a beam nobody asked for.
  EXPECT_FALSE(w->ClickState().line.FirstPointOfLineSet);
}

TEST_F(Edits3D, DoubleClickOnABeamOpensItsPropertiesWithARedLine) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const QPoint at = MiddleOf(3);
  // The first beam under the point, in index order, as the hit rule takes it.
  const BeamHit3D hit = HitTestBeam3D(job, state.Plot3D.ScreenPoints3D, at.x(), at.y());
  ASSERT_TRUE(hit.Found);
  DoubleClickAt(w, at);
  // The expected number comes from the hit test and not from the 3 above, since beams can overlap
  // on the screen. Comparing the whole list also rules out a second call from the same double
  // click.
  ASSERT_EQ(clickedBeams, std::vector<int>{hit.Index});
  ASSERT_EQ(w->ClickState().marks.size(), 1u);
  EXPECT_EQ(w->ClickState().marks[0].Colour, MarkColour3D::Red);
  EXPECT_EQ(w->ClickState().marks[0].Width, 2);
  w->FormPaint();  // the next paint takes the line away
  // A mark belongs to the paint whose number was stored with it. FormPaint moves the count on, so
  // unequal numbers mean the red line is out of date.
  EXPECT_NE(w->ClickState().marksPaint, w->PaintCount());
}

TEST_F(Edits3D, DoubleClickInSupportModeFreesTheNode) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  static_cast<QAbstractButton*>(w->Part("SpeedButton3"))->click();  // supports, fixed
  // Set by hand so that the false checked below can only come from the edit.
  state.JobSaved = true;
  DoubleClickAt(w, NodeAt(6));
  // NodeSupports is indexed by the node number itself, so node 6 is entry 6, unlike NodeCoords.
  for (double v : job.NodeSupports[6]) EXPECT_EQ(v, FreeMarker);
  const auto& edits = w->ClickState().history.SupportEdits;
  ASSERT_FALSE(edits.empty());
  // The single click inside the double click may record an edit of its own, so only the last one
  // is checked. The count of notices below is a lower limit for the same reason.
  EXPECT_EQ(edits.back().Node, 6);
  for (double v : edits.back().After) EXPECT_EQ(v, FreeMarker);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_GE(supportsChanged, 1);
}

TEST_F(Edits3D, NodeWindowDeletesTheLastFreeNode) {
  // The count goes up before the arrays are resized, and only then is back() the new node. No beam
  // refers to it, which is what lets it be deleted.
  job.NodeCount += 1;
  SetNodeArrayLengths(job);
  job.NodeCoords.back() = {50.0, 50.0, 50.0};
  job.NodeSupports.back().fill(FreeMarker);
  SetCaseArrayLengths(job);
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const int n = job.NodeCount;
  // The hit is set by hand, so the test does not depend on where the node falls on the screen.
  w->Hits().NodeUnderCursor = true;
  w->Hits().HitIndex3D = n;
  w->EditItemUnderCursor();
  ASSERT_TRUE(w->clickedNode3D);
  w->clickedNode3D->CheckBox1()->setChecked(true);
  w->clickedNode3D->AcceptNodeEdit();
  EXPECT_EQ(job.NodeCount, n - 1);
  // The frame has 2 x 2 x 2 = 8 nodes and the added one makes n 9. After the deletion 8 are left,
  // and the button shows 9 again, the number the next node would get.
  EXPECT_EQ(static_cast<QAbstractButton*>(w->Part("Button1"))->text().toStdString(), Text(3150) + std::to_string(n));
  // A node a beam uses: 522, the job as it was, the window closed.
  w->Hits().HitIndex3D = 1;
  w->EditItemUnderCursor();
  ASSERT_TRUE(w->clickedNode3D);
  // A whole copy, so a refused deletion that had already changed some part of the job would show.
  const Job before = job;
  w->clickedNode3D->CheckBox1()->setChecked(true);
  w->clickedNode3D->AcceptNodeEdit();
  QApplication::processEvents();
  EXPECT_EQ(job, before);
  ASSERT_FALSE(ui.TextNumbers().empty());
  EXPECT_EQ(ui.TextNumbers().back(), 522);
  EXPECT_FALSE(w->clickedNode3D);
  // An index outside the nodes opens nothing.
  w->Hits().HitIndex3D = job.NodeCount + 3;
  w->EditItemUnderCursor();
  EXPECT_FALSE(w->clickedNode3D);
}

TEST_F(Edits3D, ValueWindowEditsOneNodalForceAndCancelTakesItBack) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->Hits().ValueWindowNodal3D = true;
  // There are six values to a node: 22 = 3 * 6 + 4, which is the fourth node and its value 4,
  // counted from 0.
  w->Hits().HitIndex3D = 22;  // node 4, moment about Y
  state.Plot3D.ScreenPoints3D.Second[22] = 'y';
  w->OpenValueWindow3D();
  ASSERT_TRUE(w->clickedValue3D);
  EXPECT_EQ(w->clickedValue3D->Label(1)->text().toStdString(), Text(3354) + "[kN.m]");
  EXPECT_EQ(w->clickedValue3D->Label(5)->text(), "4");
  w->clickedValue3D->Edit1()->setText("2.75");
  w->clickedValue3D->AcceptValue();
  EXPECT_EQ(job.NodalLoads[0][22], 2.75);
  // The accept left one journal entry, so one change is taken back and the load returns to its
  // value before the edit.
  EXPECT_EQ(CancelJournalChanges3D(w->ClickState().history.Journal, job), 1);
  EXPECT_EQ(job.NodalLoads[0][22], 0.0);
}

// A drag from beam to beam through mouse events: the copy cursor of the
// first move stays on to the target, and the release copies.
TEST_F(Edits3D, DropCopiesBeamPropertiesAndTheRightButtonResetsTheView) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetPanelVisible("Panel14", true);
  const QPoint from = MiddleOf(1), to = MiddleOf(2);
  const BeamHit3D source = HitTestBeam3D(job, state.Plot3D.ScreenPoints3D, from.x(), from.y());
  const BeamHit3D target = HitTestBeam3D(job, state.Plot3D.ScreenPoints3D, to.x(), to.y());
  // The two beams must differ, or finding the text on the target would prove nothing.
  ASSERT_TRUE(source.Found && target.Found && source.Index != target.Index);
  // Descriptions is indexed by the beam number, without the step down that BeamNodes needs.
  job.BeamProps.Descriptions[static_cast<std::size_t>(source.Index)] = "IPE 300";
  Send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // A move with the button held at the starting point comes before the move to the target, so the
  // drag begins over the source beam.
  Send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(job.BeamProps.Descriptions[static_cast<std::size_t>(target.Index)], "IPE 300");
  EXPECT_FALSE(w->Hits().DragBeamProperties);
  EXPECT_FALSE(w->HoldsScreenCursor());
  w->ZoomIn();
  ASSERT_NE(state.Plot3D.Zoom3D, 1.0);
  // The right click must reset both zoom and selection, so both are moved off their resting values
  // first.
  w->ClickState().selection.SelectedBeamCount3D = 2;
  Send(w, QEvent::MouseButtonPress, to, Qt::RightButton, Qt::RightButton);
  Send(w, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.0);
  EXPECT_EQ(w->ClickState().selection.SelectedBeamCount3D, 0);
  // With envelopes chosen the release does nothing.
  state.Display.EnvelopesChosen = true;
  w->ZoomIn();
  Send(w, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  EXPECT_NE(state.Plot3D.Zoom3D, 1.0);
}

// A new job of as many beams starts with all beams visible; the same job
// opened again keeps the text.
TEST_F(Edits3D, ANewJobStartsTheVisibleBeamsAgain) {
  ASSERT_NE(Open(), nullptr);
  // The choice is kept in view, which outlives the window, so closing and opening again does not
  // lose it.
  ASSERT_TRUE(ApplyVisibleBeams3D(job, view, "3-5", ui));
  delete PlotGeometrie3D.data();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(VisibleBeamsStartText(job, view), "3-5");
  delete PlotGeometrie3D.data();
  // The clearing gets the job and the state but not the view, so the old text must be dropped when
  // the window opens on the new job.
  ClearJobData(job, state);
  job = BuildingFrame3D(1, 1, 1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(VisibleBeamsStartText(job, view), "1-" + std::to_string(job.BeamCount));
}

TEST_F(Edits3D, ViewBoxesAndTrackBars) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // The handlers' own texts, before a paint writes the camera back.
  w->ViewEditsLocked = true;
  // Edit8 is held between -1 and 1: 2.5 becomes 1.000 and -7 becomes -1.000. Leaving the box pads
  // the text to six characters, hence the blank in front of 1.000.
  Box(w, "Edit8")->setText("2.5");
  w->EditExit(8);
  EXPECT_EQ(Box(w, "Edit8")->text(), " 1.000");
  Box(w, "Edit8")->setText("-7");
  w->EditExit(8);
  EXPECT_EQ(Box(w, "Edit8")->text(), "-1.000");
  // Positions 10 and 0 give 1 and -1, the two limits of the box. The bar writes its text without
  // padding.
  static_cast<QSlider*>(w->Part("TrackBar4"))->setValue(10);
  EXPECT_EQ(Box(w, "Edit8")->text(), "1.000");
  static_cast<QSlider*>(w->Part("TrackBar4"))->setValue(0);
  EXPECT_EQ(Box(w, "Edit8")->text(), "-1.000");
  static_cast<QSlider*>(w->Part("TrackBar9"))->setValue(-1);
  EXPECT_EQ(Box(w, "Edit4")->text(), "   0.000");
  EXPECT_TRUE(state.Plot3D.ViewEditsChanged);
  w->ViewEditsLocked = false;
  // Typing a view value in beam mode moves the camera and adds no beam.
  static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
  const int beams = job.BeamCount;
  const int paints = w->PaintCount();
  // One key is enough: the value takes effect while typing, without leaving the box.
  Type(Box(w, "Edit1"), "7");
  EXPECT_EQ(state.Plot3D.ViewPoint3D[0], 7.0);
  EXPECT_GT(w->PaintCount(), paints);
  EXPECT_EQ(job.BeamCount, beams);
}

TEST_F(Edits3D, EyeAngleTrackBarInSixteenths) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const double base = w->EyeAngleBase();
  ASSERT_GT(base, 0.0);
  auto* bar = static_cast<QSlider*>(w->Part("TrackBar12"));
  // A position p gives (p + 1) / 16 of the base: 0 gives 1/16, 15 would give the base itself and
  // 30 gives 31/16.
  bar->setValue(0);
  EXPECT_NEAR(state.Plot3D.EyeAngleUsed3D, base / 16, 2e-5);
  EXPECT_DOUBLE_EQ(w->EyeAngleBase(), base);  // the bar keeps counting from its base
  bar->setValue(30);
  EXPECT_NEAR(state.Plot3D.EyeAngleUsed3D, 31 * base / 16, 2e-5);
  EXPECT_TRUE(state.Plot3D.UserViewFixed[9]);
}

// A plane view looks at the frame along the plane's normal, from the side
// of the default eye: the plan or the elevation, not the frame seen edge on.
TEST_F(Edits3D, PlaneViewsShowThePlanAndTheElevations) {
  // Two bays along X, one along Y, two storeys: 3 x 2 x 3 nodes.
  job = BuildingFrame3D(2, 1, 2);
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* button;
    int normal;  // the global axis looked along
  } cases[] = {{"BitBtn4", 2}, {"BitBtn5", 1}, {"BitBtn6", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int paints = w->PaintCount();
    static_cast<QAbstractButton*>(w->Part(c.button))->click();
    QApplication::processEvents();
    // The rescale's paint and one for the boxes, not one per box written.
    EXPECT_LE(w->PaintCount() - paints, 3);
    EXPECT_FALSE(w->ViewEditsLocked);
    const TData3Dplot& p = state.Plot3D;
    // The allowance of 0.0005 is the most that rounding to three decimals can shift a value.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.ViewPoint3D[k], p.ModelCentre3D[k], 5e-4) << k;
    std::array<double, 3> sight{};
    double length = 0;
    for (int k = 0; k < 3; ++k) {
      // The line from the eye to the point looked at is brought to length 1, so its parts can be
      // compared with 1 along the normal and 0 across it, however far off the eye is. The sign is
      // dropped, so this check accepts either side of the frame.
      sight[k] = p.ViewPoint3D[k] - p.EyePoint3D[k];
      length += sight[k] * sight[k];
    }
    length = std::sqrt(length);
    ASSERT_GT(length, 0.0);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(std::fabs(sight[k] / length), k == c.normal ? 1.0 : 0.0, 1e-6) << k;
    // Nodes one behind the other along the normal fall on one point (but
    // for the perspective of an eye 50 model sizes away); the picture
    // spreads over both screen directions.
    const auto& x = p.ScreenPoints3D.X;
    const auto& y = p.ScreenPoints3D.Y;
    // The search starts from node 1, as entry 0 belongs to no node. Screen y grows downwards, so
    // top takes the smallest value.
    int left = x[1], right = x[1], top = y[1], bottom = y[1];
    for (int n = 1; n <= job.NodeCount; ++n) {
      left = std::min(left, x[n]);
      right = std::max(right, x[n]);
      top = std::min(top, y[n]);
      bottom = std::max(bottom, y[n]);
      for (int m = n + 1; m <= job.NodeCount; ++m) {
        const auto& a = job.NodeCoords[static_cast<std::size_t>(n - 1)];
        const auto& b = job.NodeCoords[static_cast<std::size_t>(m - 1)];
        // Two nodes count as behind one another when both coordinates across the normal are equal.
        // The 18 nodes fall on 6 points of three for BitBtn4, 9 points of two for BitBtn5 and 6
        // points of three for BitBtn6.
        bool behind = true;
        for (int k = 0; k < 3; ++k)
          if (k != c.normal && a[k] != b[k]) behind = false;
        if (behind) {
          EXPECT_NEAR(x[n], x[m], 4) << n << " " << m;
          EXPECT_NEAR(y[n], y[m], 4) << n << " " << m;
        }
      }
    }
    // A frame seen edge on would shrink to a line in one direction, and one of these two limits
    // would fail.
    EXPECT_GT(right - left, 100);
    EXPECT_GT(bottom - top, 100);
  }
}

TEST_F(Edits3D, RotationAnimationAboutZ) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  Box(w, "Edit4")->setText("0");
  Box(w, "Edit5")->setText("10");
  static_cast<QSlider*>(w->Part("TrackBar1"))->setValue(1000);
  static_cast<QAbstractButton*>(w->Part("SpeedButton29"))->click();
  ASSERT_TRUE(w->ButtonDown("SpeedButton29"));
  EXPECT_TRUE(w->Part("TrackBar1")->isEnabled());
  const int paints = w->PaintCount();
  // The handler is called directly and the test runs no events in between, so the started timer
  // adds no turns of its own and exactly one paint is expected.
  w->RotationTimer(2);
  // Eye (0, 10) about Z starts at 90 degrees: the first step of 6 degrees.
  EXPECT_NEAR(state.Plot3D.EyePoint3D[0], -1.045, 1e-3);
  EXPECT_NEAR(state.Plot3D.EyePoint3D[1], 9.945, 1e-3);
  EXPECT_EQ(w->PaintCount(), paints + 1);
  EXPECT_EQ(w->Timer(3)->interval(), 1);
  static_cast<QAbstractButton*>(w->Part("SpeedButton29"))->click();  // released
  EXPECT_FALSE(w->Part("TrackBar1")->isEnabled());
  const auto eye = state.Plot3D.EyePoint3D;
  // With the button up, a late tick must leave the eye where it is.
  w->RotationTimer(2);
  EXPECT_EQ(state.Plot3D.EyePoint3D, eye);
  // Refused in an input mode.
  static_cast<QAbstractButton*>(w->Part("SpeedButton1"))->click();
  static_cast<QAbstractButton*>(w->Part("SpeedButton27"))->click();
  EXPECT_FALSE(w->ButtonDown("SpeedButton27"));
  EXPECT_EQ(ui.TextNumbers().back(), 4498);
}

TEST_F(Edits3D, ArrowHeldRepeatsThroughTimer1) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const double x0 = state.Plot3D.PanX3D;
  w->ArrowHeld(PanDirection3D::Right, true);
  // The press and three ticks come to six steps in all, and the tick after the release adds none.
  for (int k = 0; k < 3; ++k) w->PanWhileArrowHeld();
  w->ArrowHeld(PanDirection3D::Right, false);
  w->PanWhileArrowHeld();
  // The allowance grows with the step and has a small fixed part, so it still works for a step
  // near zero.
  EXPECT_NEAR(state.Plot3D.PanX3D - x0, 6 * view.PanStepX3D, 1e-9 * std::abs(view.PanStepX3D) + 1e-12);
}

TEST_F(Edits3D, UpDownsTakeThePositionBeforeTheStep) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  auto* up1 = static_cast<QSpinBox*>(w->Part("UpDown1"));
  // Moving from 10 to 11 still gives the scale that belongs to 10, which is 1.0.
  up1->setValue(11);  // from 10
  EXPECT_DOUBLE_EQ(job.PlotLayout3D.SectionHeightScale, 1.0);
  EXPECT_EQ(Box(w, "Edit15")->text(), "1.000");
  Box(w, "Edit12")->setText("100");
  // With the base at 0, the next step takes it from the box, here 100.
  view.DisplacementFactorBase = 0.0;
  auto* up3 = static_cast<QSpinBox*>(w->Part("UpDown3"));
  up3->setValue(14);  // takes the base of 100 and sets itself to 15
  EXPECT_EQ(up3->value(), 15);
  EXPECT_EQ(view.DisplacementFactorBase, 100.0);
  // Each step gives (p + 1) / 15 of the base, p being the position before it: from 15 that is
  // 16/15, or 106.667, and from 14 it is 15/15, back to 100.
  up3->setValue(14);  // from 15: (1 + 1/15) x 100
  up3->setValue(13);  // from 14
  EXPECT_EQ(Box(w, "Edit12")->text(), " 100.000");
  EXPECT_EQ(state.Display.DisplacementFactor, 100.0);
}

TEST_F(Edits3D, MarkBoxesAndHelpContexts) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  auto* beams = static_cast<QComboBox*>(w->Part("ComboBox1"));
  beams->setCurrentIndex(-1);
  beams->setEditText("9999");
  w->MarkChosenBeam();
  // 9999 lies past the last beam and is brought back to it. The mark counts from 0, hence
  // BeamCount - 1.
  EXPECT_EQ(state.Plot3D.MarkedBeam3D, job.BeamCount - 1);
  w->FormMouseMove();
  EXPECT_EQ(w->HelpContext3D, 3520);
  w->ShowHelpContext();
  // The camera picture stands in the right-hand column; a press on it is
  // the camera's help.
  QWidget* camera = w->Part("Label3D1");
  ASSERT_NE(camera, nullptr);
  // isHidden asks about this label alone, whereas isVisible would also need its parents to be
  // shown.
  EXPECT_FALSE(camera->isHidden());
  EXPECT_FALSE(static_cast<QLabel*>(camera)->pixmap().isNull());
  EXPECT_EQ(camera->toolTip(), QString::fromStdString(Text(3401)));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), camera->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // Sent to the label itself, since Send aims at the picture.
  QApplication::sendEvent(camera, &press);
  EXPECT_EQ(helpShown, (std::vector<int>{3520, 3040}));
}

// Pictures of the two small windows and a turned view in each language,
// written only when QUORV_GRAB_DIR names a folder.
TEST_F(Edits3D, LookOfTheSmallWindows) {
  const QString folder = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (int language : {1, 2, 3}) {
    // Hides the fixture's language for one pass. The window is deleted at the end of the pass, so
    // the next language gets a newly built one.
    ScopedLanguage shown{language};
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    w->show();
    w->Hits().NodeUnderCursor = true;
    w->Hits().HitIndex3D = 5;
    w->EditItemUnderCursor();
    ASSERT_TRUE(w->clickedNode3D);
    QApplication::processEvents();
    w->clickedNode3D->grab().save(folder + QStringLiteral("/node_window_%1.png").arg(language));
    w->Hits().ValueWindowNodal3D = true;
    w->Hits().HitIndex3D = 22;
    state.Plot3D.ScreenPoints3D.Second[22] = 'y';
    w->OpenValueWindow3D();
    ASSERT_TRUE(w->clickedValue3D);
    QApplication::processEvents();
    w->clickedValue3D->grab().save(folder + QStringLiteral("/value_window_%1.png").arg(language));
    static_cast<QAbstractButton*>(w->Part("SpeedButton29"))->click();
    for (int k = 0; k < 8; ++k) w->RotationTimer(2);
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/turned_%1.png").arg(language));
    w->showMaximized();
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/turned_max_%1.png").arg(language));
    delete w;
  }
}

}  // namespace
}  // namespace quorv::window_3d_edits_test
