// A click on the 3D picture after the moves that found what lies under the
// cursor: beams by two clicks with splitting and the crossing check, the
// tape measure, nodes on lattice points, supports, hinges, the load picks,
// the result click, the Shift selection and the edit history.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine3d/building_frames_3d.h"
#include "model/crossing_beams.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/click_input_3d.h"

namespace quorv::click_input_3d_test {
namespace {

// One MarkLine call, with the fields in the order of its parameters, so the recorder can fill a
// Mark from a plain brace list.
struct Mark {
  int x1, y1, x2, y2;
  MarkColour3D colour;
  int width;
  bool dotted;
};

// Stands in for the window's actions. Most overrides count the call or append its arguments; the
// dialog overrides also change openKind, openBeam and nodalOpen, so a later click sees a dialog as
// open just as an earlier click left it.
struct RecordingActions : ClickActions3D {
  int paints = 0, zoomResets = 0, snapNotices = 0, undoShown = 0, beamCombo = 0, nodeCombo = 0;
  int beamPositions = 0, nodesChanged = 0, supportsChanged = 0, hingesChanged = 0, viewBoxes = 0;
  int zoomAtOne = 0;
  std::vector<Mark> lines;
  std::vector<std::array<int, 4>> squares;  // x, y, half side, width
  std::vector<std::string> checked, hints, captions;
  std::vector<int> markNodes;
  // Makes Paint throw after it has counted the call, so a test can follow a failure in the middle
  // of a click.
  bool throwOnPaint = false;
  // Dialogs: the kind open (-1 none) and its beam; calls in order.
  int openKind = -1, openBeam = -1;
  // Close and open calls share one list, because the tests check that an open dialog is closed
  // before it is opened again for another pick. The numbers are the kind as an integer and then
  // the zero-based beam.
  std::vector<std::string> dialogCalls;
  bool nodalOpen = false;
  void Paint() override {
    ++paints;
    if (throwOnPaint) throw std::runtime_error("paint");
  }
  void ResetZoomAndRepaint() override { ++zoomResets; }
  void RepaintMarkNode(int n) override { markNodes.push_back(n); }
  void ApplyViewBoxes() override { ++viewBoxes; }
  void ZoomControlsAtOne() override { ++zoomAtOne; }
  void MarkLine(int a, int b, int c, int d, MarkColour3D colour, int w, bool dotted) override {
    lines.push_back({a, b, c, d, colour, w, dotted});
  }
  void MarkSquare(int x, int y, int half, int w) override { squares.push_back({x, y, half, w}); }
  void SetPictureHint(const std::string& h) override { hints.push_back(h); }
  void RefillBeamMarkCombo() override { ++beamCombo; }
  void RefillNodeMarkCombo() override { ++nodeCombo; }
  void SetNewNodeCaption(const std::string& c) override { captions.push_back(c); }
  void CheckMenuItem(const std::string& name) override { checked.push_back(name); }
  void ShowUndoButton() override { ++undoShown; }
  void ShowSnapFailureNotice() override { ++snapNotices; }
  void BeamPositionsChanged() override { ++beamPositions; }
  void NodesChanged() override { ++nodesChanged; }
  void SupportsChanged() override { ++supportsChanged; }
  void HingesChanged() override { ++hingesChanged; }
  // One openKind serves all kinds, so at most one load dialog counts as open. Opening another kind
  // replaces it without a close entry in dialogCalls.
  bool LoadDialogOpen(BeamLoadDialogKind3D k) const override { return openKind == static_cast<int>(k); }
  void CloseLoadDialog(BeamLoadDialogKind3D k) override {
    dialogCalls.push_back("close " + std::to_string(static_cast<int>(k)));
    openKind = -1;
  }
  void OpenLoadDialog(BeamLoadDialogKind3D k, int beam) override {
    dialogCalls.push_back("open " + std::to_string(static_cast<int>(k)) + " " + std::to_string(beam));
    openKind = static_cast<int>(k);
    openBeam = beam;
  }
  bool NodalDialogOpen() const override { return nodalOpen; }
  void CloseNodalDialog() override {
    dialogCalls.push_back("close nodal");
    nodalOpen = false;
  }
  void OpenNodalDialog() override {
    dialogCalls.push_back("open nodal");
    nodalOpen = true;
  }
};

// Records the calls to the two per-beam windows as text in the order they arrive. Create and Close
// also change the open flags that IsOpen reports, so the code under test meets a window that
// behaves as if it had really been opened.
struct RecordingLink : PerBeamLink3D {
  bool perBeamOpen = false, envelopeOpen = false, creatable = true;
  std::vector<std::string> calls;
  // The short tag that ends up in the recorded calls: "51" for the per-beam window, "75" for the
  // envelope window. The expected lists in the tests are written with these tags.
  static const char* Name(PerBeamWindow3D w) { return w == PerBeamWindow3D::PerBeam ? "51" : "75"; }
  bool IsOpen(PerBeamWindow3D w) const override {
    return w == PerBeamWindow3D::PerBeam ? perBeamOpen : envelopeOpen;
  }
  void Create(PerBeamWindow3D w) override {
    calls.push_back(std::string("create ") + Name(w));
    if (creatable) (w == PerBeamWindow3D::PerBeam ? perBeamOpen : envelopeOpen) = true;
  }
  void Close(PerBeamWindow3D w) override {
    calls.push_back(std::string("close ") + Name(w));
    (w == PerBeamWindow3D::PerBeam ? perBeamOpen : envelopeOpen) = false;
  }
  void SetCaseTab(PerBeamWindow3D w, int t) override {
    calls.push_back(std::string("case ") + Name(w) + " " + std::to_string(t));
  }
  void SetKindTab(PerBeamWindow3D w, int t) override {
    calls.push_back(std::string("kind ") + Name(w) + " " + std::to_string(t));
  }
  void KindTabClick(PerBeamWindow3D w) override { calls.push_back(std::string("kindclick ") + Name(w)); }
  void SetBeam(PerBeamWindow3D w, int b) override {
    calls.push_back(std::string("beam ") + Name(w) + " " + std::to_string(b));
  }
  void BeamChange(PerBeamWindow3D w) override { calls.push_back(std::string("change ") + Name(w)); }
};

// The window around a click: a job painted into a 600 x 500 picture at
// x = 100 + 50 X, y = 400 - 50 Y, the move before each click, and the
// recording windows.
struct Clicks {
  // The members from here on live as long as the fixture, so what one click leaves behind, such as
  // a started line, a selection or the history, is what the next click finds.
  Job job;
  ProgramState state;
  View3DState view;
  RecordingUserInterface ui;
  CrossingSearchHost crossings;
  RecordingActions actions;
  RecordingLink link;
  CursorHits3D hits;
  InputFlags3D flags;
  LineState3D line;
  Selection3D selection;
  EditHistory3D history;
  std::string caption;
  double value = 0.0;
  ClickControls3D controls;

  // Nodes 1 (0,0,0), 2 (4,0,0), 3 (8,0,0), 4 (0,3,0), 5 (8,3,0); beams 1-2, 2-3, 1-4.
  Clicks() {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Node(8, 0, 0);
    f.Node(0, 3, 0);
    f.Node(8, 3, 0);
    f.Beam(1, 2);
    f.Beam(2, 3);
    f.Beam(1, 4);
    Use(f.Build());
    controls.Width = 600;
    controls.Height = 500;
    controls.buttons.Beams = true;
  }
  // Replaces the job and brings the recorded screen points and the undo history into line with it.
  // A test that writes to `job` directly afterwards gets neither, so it must call Repaint itself
  // if the moved or added nodes have to be found at their new place.
  void Use(const Job& j) {
    job = j;
    Repaint();
    ResetUndoHistory3D(history, job);
  }
  // What a paint records: every node's position.
  void Repaint() {
    // Screen points are indexed by node number, so slot 0 stays unused and the arrays need
    // NodeCount + 1 entries, while NodeCoords starts at 0 for node 1. Node 4 at (0, 3, 0) is read
    // from NodeCoords[3] and lands in slot 4 as (100, 250).
    state.Plot3D.ScreenPoints3D.Resize(static_cast<std::size_t>(job.NodeCount) + 1);
    for (int n = 1; n <= job.NodeCount; ++n) {
      const auto& c = job.NodeCoords[static_cast<std::size_t>(n - 1)];
      state.Plot3D.ScreenPoints3D.X[static_cast<std::size_t>(n)] = static_cast<int>(std::lround(100 + 50 * c[0]));
      state.Plot3D.ScreenPoints3D.Y[static_cast<std::size_t>(n)] = static_cast<int>(std::lround(400 - 50 * c[1]));
    }
  }
  // Must use the same scale as Repaint, or the clicks would miss what was painted. Z plays no
  // part: the point (4, 3) gives pixel (300, 250) at any depth.
  static std::array<int, 2> At(double x, double y) {
    return {static_cast<int>(std::lround(100 + 50 * x)), static_cast<int>(std::lround(400 - 50 * y))};
  }
  // Builds the move input afresh from the job, the buttons and the plot, while `hits` and `flags`
  // carry over from move to move and hold what the click then reads.
  void Move(int x, int y) {
    MoveInput3D in;
    in.job = &job;
    in.plot = &state.Plot3D;
    in.buttons = controls.buttons;
    in.view.PlotKind = state.PlotKind;
    in.WindowPainted = true;
    in.Width = controls.Width;
    in.Height = controls.Height;
    in.SnapRadius = controls.SnapRadius;
    // With snapping off, the hit depends on the pixel the test gives and not on a snapped
    // position.
    in.Snap.Enabled = false;
    // Set again at each move, since a click may have added nodes since the last one.
    flags.TwoNodesPresent = job.NodeCount >= 2;
    in.X = x;
    in.Y = y;
    CursorMove3D(in, hits, flags);
  }
  // Clicks with the hit record as it stands. Tests that fill `hits` by hand call this directly,
  // because a Move before it would hand the record to CursorMove3D again.
  void ClickHere() {
    ClickContext3D context{job, state, view, ui, crossings, actions, link};
    ClickRecords3D records{hits, flags, line, selection, history, caption, value};
    PictureClick3D(controls, context, records);
  }
  void Click(int x, int y) {
    Move(x, y);
    ClickHere();
  }
  void ClickModel(double x, double y) {
    const auto p = At(x, y);
    Click(p[0], p[1]);
  }
  // Takes the place from the job's present coordinates, so a node added by an earlier click can be
  // clicked by its number.
  void ClickNode(int n) {
    const auto& c = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    ClickModel(c[0], c[1]);
  }
  // Counts how often the user interface was asked to show one text number; the comparison adds 1
  // for a match and 0 otherwise.
  int Shown(int textNo) const {
    int k = 0;
    for (const auto& e : ui.events) k += e.textNo == textNo;
    return k;
  }
};

TEST(ClickBeams3D, TwoNodesMakeOneBeamAndDuplicatesNone) {
  Clicks c;
  // Kept to show that drawing a beam between existing nodes leaves the supports alone.
  const auto supports = c.job.NodeSupports;
  c.ClickNode(3);
  c.ClickNode(3);  // the first node again keeps the line open
  EXPECT_TRUE(c.line.FirstPointOfLineSet);
  EXPECT_TRUE(c.flags.RubberBandActive3D);
  EXPECT_EQ(c.job.BeamCount, 3);
  c.ClickNode(5);
  ASSERT_EQ(c.job.BeamCount, 4);
  EXPECT_EQ(c.job.BeamNodes[3][0], 3);
  EXPECT_EQ(c.job.BeamNodes[3][1], 5);
  EXPECT_EQ(c.job.BeamHingeCodes3D[3], (TBeamHingeCodes3D{'V', 'V'}));
  EXPECT_TRUE(c.job.BeamPlotState3D[3].Visible);
  EXPECT_FALSE(c.line.FirstPointOfLineSet);
  EXPECT_FALSE(c.flags.RubberBandActive3D);
  EXPECT_EQ(c.actions.checked, std::vector<std::string>{"Liggingstaven"});
  EXPECT_EQ(c.actions.beamPositions, 1);
  EXPECT_EQ(c.actions.zoomResets, 1);
  ASSERT_EQ(c.actions.lines.size(), 1u);  // the yellow line of the new beam
  EXPECT_EQ(c.actions.lines[0].colour, MarkColour3D::Yellow);
  EXPECT_EQ(c.job.NodeSupports, supports);
  EXPECT_FALSE(c.state.JobSaved);

  // 5 then 3 with 3-5 present: nothing added, the line closed.
  c.state.JobSaved = true;
  // Copied after JobSaved is set, so the duplicate beam has to leave both the job and the saved
  // mark as they are.
  const Job before = c.job;
  c.ClickNode(5);
  c.ClickNode(3);
  EXPECT_EQ(c.job, before);
  EXPECT_FALSE(c.line.FirstPointOfLineSet);
  EXPECT_FALSE(c.flags.RubberBandActive3D);
  EXPECT_TRUE(c.state.JobSaved);
}

TEST(ClickBeams3D, NewBeamTakesOverTheBeamBeforeItAndGetsEmptyLoads) {
  FrameBuilder3D f(2);
  for (int k = 0; k < 8; ++k) f.Node(k, 0, 0);
  f.Node(0, 4, 0);
  // The third section value differs per beam (0.01 for beam 1, 0.07 for beam 7), so equal property
  // rows further down can come from beam 7 alone.
  for (int k = 1; k <= 7; ++k) f.Beam(k, k + 1, TSection3D{2.1e8, 8.1e7, 0.01 * k});
  Clicks c;
  c.Use(f.Build());
  c.job.BeamProps.Descriptions[6] = "HEA 200";
  c.job.TempLoadsEntered3D = c.job.ArbitraryLoadsEntered3D = true;
  SetCaseArrayLengths(c.job);
  SetBeamArrayLengths(c.job);
  // Stale entries past the last beam must not leak into the new one.
  for (auto& row : c.job.TempLoads3D) row.assign(9, {5.0, 1.0, 2.0, 3.0});
  for (auto& kase : c.job.ArbitraryLoads3D)
    for (auto& list : kase.Directions) {
      // Nine entries leave room past the seven beams. Index 7 is the slot that beam 8 will take,
      // and it is filled with values that would show up if the new beam did not clear it.
      list.resize(9);
      list[7].Points.fill(4.0);
      list[7].Global = true;
    }
  for (auto& row : c.job.DistLoads3D.LoadZ) row[7] = {-3.0, -3.0};
  // Node 9 lies at (0, 4, 0), off the row of beams, so the line from node 1 touches the others at
  // node 1 alone and exactly one beam is added.
  c.ClickNode(1);
  c.ClickNode(9);
  ASSERT_EQ(c.job.BeamCount, 8);
  EXPECT_EQ(c.job.BeamProps.PropertyRows[7], c.job.BeamProps.PropertyRows[6]);
  EXPECT_EQ(c.job.BeamProps.Descriptions[7], "HEA 200");
  for (int k = 0; k < 2; ++k) {
    const auto kase = static_cast<std::size_t>(k);
    // An empty temperature load is not all zeros: its fourth value is 1.
    EXPECT_EQ(c.job.TempLoads3D[kase][7], (TTempBel3DValues{0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(c.job.DistLoads3D.LoadZ[kase][7], (std::array<double, 2>{0.0, 0.0}));
    for (const auto& list : c.job.ArbitraryLoads3D[kase].Directions) {
      EXPECT_FALSE(list[7].Global);
      for (int p = 0; p < 20; ++p) EXPECT_EQ(list[7].Points[static_cast<std::size_t>(p)], 0.0);
    }
  }
}

// Beam 1-2 with offsets (0, 0, 1) at I and (0, 0, 0.5) at J: its end
// points (0, 0, 1) and (4, 0, 0.5), the middle (2, 0, 0.75).
TEST(ClickBeams3D, SplitsOnTheFirstAndTheSecondClick) {
  Clicks c;
  c.job.EccentricConnections3D = true;
  c.job.BeamEccentricities[0] = {0, 0, 1, 0, 0, 0.5};
  c.ClickModel(2.0, 0.0);
  ASSERT_EQ(c.job.NodeCount, 6);
  ASSERT_EQ(c.job.BeamCount, 4);
  EXPECT_NEAR(c.job.NodeCoords[5][0], 2.0, 1e-12);
  EXPECT_NEAR(c.job.NodeCoords[5][1], 0.0, 1e-12);
  EXPECT_NEAR(c.job.NodeCoords[5][2], 0.75, 1e-12);
  // The split keeps beam 1 as the part from node 1 to the new node 6 and appends the rest, 6 to 2,
  // as beam 4. Code that holds beam numbers must expect the old number to mean the shorter part.
  EXPECT_EQ(c.job.BeamNodes[0][1], 6);
  EXPECT_EQ(c.job.BeamNodes[3][0], 6);
  EXPECT_EQ(c.job.BeamNodes[3][1], 2);
  EXPECT_EQ(c.flags.FirstNodeOfLine, 6);
  EXPECT_TRUE(c.line.FirstPointOfLineSet);
  EXPECT_EQ(c.actions.zoomResets, 1);
  EXPECT_EQ(c.actions.captions, std::vector<std::string>{"New node: 7"});
  // The shortened beam and the added node belong to one history entry, so they go back together.
  ASSERT_EQ(c.history.BeamEdits.size(), 1u);
  EXPECT_EQ(c.history.BeamEdits[0].Before.size(), 1u);
  EXPECT_EQ(c.history.BeamEdits[0].Before[0].Ends, (std::array<NodeNumber, 2>{1, 2}));
  ASSERT_EQ(c.history.BeamEdits[0].AddedNodes.size(), 1u);
  EXPECT_EQ(c.history.BeamEdits[0].AddedNodes[0].Node, 6);
  EXPECT_EQ(c.history.BeamEdits[0].AddedNodes[0].Supports[0], FreeMarker);

  // The second click inside beam 2-3 (hovered during the rubber band): split
  // there without a zoom reset; the new beam 6-7 follows with its own.
  c.Repaint();
  // Cleared so that the count below covers the second click alone.
  c.actions.zoomResets = 0;
  c.ClickModel(6.0, 0.0);
  ASSERT_EQ(c.job.NodeCount, 7);
  ASSERT_EQ(c.job.BeamCount, 6);
  EXPECT_EQ(c.job.BeamNodes[5][0], 6);
  EXPECT_EQ(c.job.BeamNodes[5][1], 7);
  EXPECT_EQ(c.actions.zoomResets, 1);
  EXPECT_EQ(c.history.BeamEdits.size(), 3u);  // split, split, beam
}

TEST(ClickBeams3D, ClicksThatDoNotCountChangeNothing) {
  struct Case {
    const char* what;
    int x, y;
    // The expected number of snap failure notices. It also tells whether the click ran to its end,
    // since SelectionRestart3D is set when no notice was shown.
    int notices;
  };
  const Case cases[] = {
      {"near the end of a beam", 110, 400, 0},  // fraction 0.05 of beam 1-2
      {"empty space", 400, 300, 1},
      {"empty space in the top tenth", 400, 40, 0},
      {"outside the picture", 700, 300, 0},
  };
  for (const Case& k : cases) {
    Clicks c;
    // Set beforehand so that a click that wrongly marks the job as changed is noticed even if the
    // job itself is equal.
    c.state.JobSaved = true;
    const Job before = c.job;
    c.Click(k.x, k.y);
    EXPECT_EQ(c.job, before) << k.what;
    EXPECT_EQ(c.actions.snapNotices, k.notices) << k.what;
    EXPECT_FALSE(c.line.FirstPointOfLineSet) << k.what;
    EXPECT_TRUE(c.state.JobSaved) << k.what;
    // The snap failure ends the whole click: no later step runs.
    EXPECT_EQ(c.view.SelectionRestart3D, k.notices == 0) << k.what;
  }
  // A failure resets a line that was started.
  Clicks c;
  c.ClickNode(1);
  c.Click(400, 300);
  EXPECT_FALSE(c.line.FirstPointOfLineSet);
  EXPECT_FALSE(c.flags.RubberBandActive3D);
}

TEST(ClickBeams3D, CrossingBeamsConnectedOrNot) {
  // Beam 1 (1-2) along X; beam 2 (4-5) elsewhere; the drawn beam 3-4 crosses beam 1 at (2, 0, 0).
  for (const bool connect : {true, false}) {
    // The drawn line runs from (2, -2, 0) to (2, 2, 0) and meets beam 1 at its middle. Beams 1 and
    // 2 get different sections and descriptions, so the origin of a part can be told afterwards.
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Node(2, -2, 0);
    f.Node(2, 2, 0);
    f.Node(6, 4, 0);
    f.Beam(1, 2, TSection3D{2.1e8, 8.1e7, 0.01});
    f.Beam(4, 5, TSection3D{2.1e8, 8.1e7, 0.02});
    Clicks c;
    c.Use(f.Build());
    c.job.BeamProps.Descriptions[0] = "CROSSED";
    c.job.BeamProps.Descriptions[1] = "BEFORE";
    // The answer has to be queued before the clicks, since the question comes up during the second
    // one.
    c.ui.answers.push_back(connect ? Answer::Yes : Answer::No);
    c.ClickNode(3);
    c.ClickNode(4);
    EXPECT_EQ(c.Shown(347), 1) << connect;  // the question about beams 1 and 3
    const auto& d = c.job.BeamProps.Descriptions;
    const auto& rows = c.job.BeamProps.PropertyRows;
    // Without a connection the drawn beam stays whole as beam 3 and takes its description and
    // properties from beam 2, the last one before it, not from the beam it crosses.
    if (!connect) {
      ASSERT_EQ(c.job.BeamCount, 3);
      EXPECT_EQ(d[2], "BEFORE");
      EXPECT_EQ(rows[2], rows[1]);
      continue;
    }
    // Two beams and the drawn one make three; the shared node 6 cuts the crossed and the drawn
    // beam in two, which gives five.
    ASSERT_EQ(c.job.BeamCount, 5);
    ASSERT_EQ(c.job.NodeCount, 6);
    // Every beam at the new node keeps the row of the beam it came from.
    int crossed = 0, drawn = 0;
    for (int b = 0; b < 5; ++b) {
      const auto i = static_cast<std::size_t>(b);
      const bool atNew = c.job.BeamNodes[i][0] == 6 || c.job.BeamNodes[i][1] == 6;
      // Skips beam 2, which does not touch node 6. It is also described as "BEFORE" and would
      // otherwise be counted as a part of the drawn beam.
      if (!atNew) continue;
      if (d[i] == "CROSSED") {
        ++crossed;
        EXPECT_EQ(rows[i], rows[0]);
      } else {
        ++drawn;
        EXPECT_EQ(d[i], "BEFORE");
        EXPECT_EQ(rows[i], rows[1]);
      }
    }
    EXPECT_EQ(crossed, 2);
    EXPECT_EQ(drawn, 2);
    // One edit: the crossed and the drawn beam before, every part after.
    ASSERT_EQ(c.history.BeamEdits.size(), 1u);
    const BeamEdit3D& e = c.history.BeamEdits[0];
    // The drawn beam did not exist before the click, so the state before holds beam 1 alone, with
    // its old ends 1 and 2.
    ASSERT_EQ(e.Before.size(), 1u);
    EXPECT_EQ(e.Before[0].Beam, 1);
    EXPECT_EQ(e.Before[0].Ends, (std::array<NodeNumber, 2>{1, 2}));
    EXPECT_EQ(e.AddedNodes.size(), 1u);
    EXPECT_EQ(e.After.size(), 1u + 3u);  // beam 1 and the added beams 3, 4, 5
    EXPECT_GE(c.history.BeamHistoryTop, 5);
  }
}

TEST(ClickMeasure3D, DistanceHintInTheJobsUnits) {
  struct Case {
    bool iso;
    int unit;
    // Puts the coordinate itself in the job's unit: 3 m is stored as 3000 in the millimetre case,
    // and the hint shows that number unconverted. The plain format pads to seven characters, so
    // "3000.000" with its eight stands directly after the colon.
    double scale;
    bool scientific;
    const char* hint;
  };
  const Case cases[] = {
      {true, 1, 1.0, false, "Distance:  3.000 [m]"},
      {true, 2, 1000.0, false, "Distance:3000.000 [mm]"},
      {true, 1, 1.0, true, "Distance: 3.000E+00 [m]"},
      {false, 2, 1.0, false, "Distance:  3.000 [ft]"},
  };
  for (const Case& k : cases) {
    Clicks c;
    c.job.UnitSystem = {k.iso, static_cast<std::uint8_t>(k.unit)};
    // Changes the job without a repaint, so node 4 is still found at its recorded pixel (100, 250)
    // while the distance comes from the new coordinate.
    c.job.NodeCoords[3][1] = 3.0 * k.scale;  // node 4 three units above node 1
    c.controls.buttons.Beams = false;
    c.controls.buttons.Measure = true;
    c.controls.Scientific = k.scientific;
    c.state.JobSaved = true;
    const Job before = c.job;
    c.Click(100, 400);
    c.Click(100, 250);
    // One hint for two clicks: the first sets the start of the measurement and the second reports
    // it and closes the line.
    ASSERT_EQ(c.actions.hints.size(), 1u);
    EXPECT_EQ(c.actions.hints[0], k.hint);
    ASSERT_EQ(c.actions.lines.size(), 1u);
    EXPECT_TRUE(c.actions.lines[0].dotted);
    EXPECT_EQ(c.job, before);
    EXPECT_TRUE(c.state.JobSaved);
    EXPECT_FALSE(c.line.FirstPointOfLineSet);
  }
}

// A lattice of three points: (4, 3, 0), which node 4 does not hold, the
// place of node 4 (0, 3, 0), and (6, 3, 0).
struct LatticeClicks : Clicks {
  // Fills the lattice by hand, with its screen points on the same scale as the nodes. Entry 0 of
  // the points is a placeholder, as lattice points are numbered from 1, so three points need
  // arrays of four. Use() leaves the lattice alone, so a test may change the job afterwards.
  LatticeClicks() {
    controls.buttons.Beams = false;
    controls.buttons.Lattice = true;
    TData3Dplot& p = state.Plot3D;
    p.LatticePlaneActive = true;
    p.LatticePoints3D = {{0, 0, 0}, {4, 3, 0}, {0, 3, 0}, {6, 3, 0}};
    p.LatticePointCount = 3;
    p.LatticeScreenPoints3D.Resize(4);
    for (std::size_t k = 1; k <= 3; ++k) {
      const auto s = At(p.LatticePoints3D[k][0], p.LatticePoints3D[k][1]);
      p.LatticeScreenPoints3D.X[k] = s[0];
      p.LatticeScreenPoints3D.Y[k] = s[1];
    }
  }
};

TEST(ClickNodes3D, LatticePointsAddNodesOnce) {
  LatticeClicks c;
  const Job before = c.job;
  c.ClickModel(0, 3);  // node 4's place
  EXPECT_EQ(c.job, before);
  c.ClickModel(4, 3);
  ASSERT_EQ(c.job.NodeCount, 6);
  // NodeCoords counts from 0 and NodeSupports from 1, so the new node 6 is entry 5 here and entry
  // 6 in the next check.
  EXPECT_EQ(c.job.NodeCoords[5], (std::array<double, 3>{4, 3, 0}));
  for (double s : c.job.NodeSupports[6]) EXPECT_EQ(s, FreeMarker);
  EXPECT_EQ(c.history.NodeHistoryTop, 6);
  ASSERT_EQ(c.history.NodeEdits.size(), 1u);
  EXPECT_EQ(c.actions.captions, std::vector<std::string>{"New node: 7"});
  EXPECT_EQ(c.actions.checked, std::vector<std::string>{"Coordinaten"});
  EXPECT_EQ(c.actions.nodesChanged, 1);
  EXPECT_FALSE(c.state.JobSaved);
  // The same place again is a node now; and a beam starts from it at once,
  // before any paint recorded it.
  c.ClickModel(4, 3);
  EXPECT_EQ(c.job.NodeCount, 6);
  c.controls.buttons.Lattice = false;
  c.controls.buttons.Beams = true;
  c.ClickModel(4, 3);
  EXPECT_TRUE(c.line.FirstPointOfLineSet);
  EXPECT_EQ(c.flags.FirstNodeOfLine, 6);
}

TEST(ClickSupports3D, FixedThenPinnedAndTheirHistory) {
  Clicks c;
  c.controls.buttons.Beams = false;
  c.controls.buttons.Supports = c.controls.buttons.Fixed = true;
  // A copy of the node's state before any support, compared later with what the history kept.
  // NodeSupports is indexed by the node number itself.
  const std::array<double, 6> free = c.job.NodeSupports[4];
  c.ClickNode(4);
  c.controls.buttons.Fixed = false;
  c.controls.buttons.Pinned = true;
  c.ClickNode(4);
  // Pinning a fixed node leaves its rotations as they are, so all six values stay 0. The second
  // click is still recorded as an edit, with the fixed state as its state before.
  EXPECT_EQ(c.job.NodeSupports[4], (std::array<double, 6>{}));
  ASSERT_EQ(c.history.SupportEdits.size(), 2u);
  EXPECT_EQ(c.history.SupportEdits[0].Before, free);
  EXPECT_EQ(c.history.SupportEdits[1].Before, (std::array<double, 6>{}));
  EXPECT_EQ(c.history.SupportHistoryPos, 2);
  // The entry for position 2 sits at index 2 here, whereas the hinge history in the next test
  // keeps its first entry at index 0.
  EXPECT_EQ(c.history.SupportHistoryNodes[2], 4);
  EXPECT_EQ(c.actions.supportsChanged, 2);
  // Pinned on a free node keeps its rotations free.
  c.ClickNode(5);
  EXPECT_EQ(c.job.NodeSupports[5], (std::array<double, 6>{0, 0, 0, FreeMarker, FreeMarker, FreeMarker}));
  // Off every node: nothing.
  const Job before = c.job;
  // Pixel (350, 150) is the point (5, 5), well away from all five nodes.
  c.Click(350, 150);
  EXPECT_EQ(c.job, before);
}

TEST(ClickHinges3D, NearerEndAndThePerBeamWindow) {
  // Beam 1-2 is drawn from (100, 400) to (300, 400).
  struct Case {
    int x;
    TBeamHingeCodes3D codes;
  };
  // '7' marks the hinged end. The beam's middle is at x = 200: 180 is nearer to I, 220 nearer to
  // J, and the exact middle goes to J.
  const Case cases[] = {{180, {'7', 'V'}}, {220, {'V', '7'}}, {200, {'V', '7'}}};
  for (const Case& k : cases) {
    Clicks c;
    c.controls.buttons.Beams = false;
    c.controls.buttons.Hinges = true;
    c.Click(k.x, 400);
    EXPECT_EQ(c.job.BeamHingeCodes3D[0], k.codes) << k.x;
    EXPECT_EQ(c.history.HingeHistoryPos, 1);
    EXPECT_EQ(c.history.HingeHistoryBeams[0], 1);
    EXPECT_EQ(c.actions.hingesChanged, 1);
    EXPECT_EQ(c.state.Plot3D.Zoom3D, 1.0);
  }
  // The per-beam window open: the beam is chosen there, no hinge.
  Clicks c;
  c.controls.buttons.Beams = false;
  c.controls.buttons.Hinges = true;
  c.link.perBeamOpen = true;
  const Job before = c.job;
  c.Click(400, 400);  // beam 2-3
  EXPECT_EQ(c.job, before);
  // The window takes a zero-based beam, so beam 2 is sent as 1, and the change call must follow
  // the choice.
  EXPECT_EQ(c.link.calls, (std::vector<std::string>{"beam 51 1", "change 51"}));
  ASSERT_EQ(c.actions.lines.size(), 1u);
  EXPECT_EQ(c.actions.lines[0].width, 2);
  // In combination-beam mode the per-beam window keeps its beam.
  c.link.calls.clear();
  c.controls.CombinationBeamMode = true;
  c.Click(400, 400);
  EXPECT_TRUE(c.link.calls.empty());
  EXPECT_EQ(c.job, before);
}

TEST(ClickLoadPicks3D, BeamLoadDialogs) {
  Clicks c;
  c.state.PlotKind = PlotBeamLoads;
  // Clears all buttons, including Beams, which the fixture's constructor switches on.
  c.controls.buttons = {};
  c.controls.buttons.BeamLoads = true;
  c.controls.buttons.LoadKinds[1] = true;  // point loads
  c.controls.LoadDirection = 3;            // all directions
  c.Click(400, 400);
  // A point load needs one direction, so with all directions chosen the user gets text 4913 and no
  // dialog.
  EXPECT_EQ(c.Shown(4913), 1);
  EXPECT_TRUE(c.actions.dialogCalls.empty());
  EXPECT_TRUE(c.state.Plot3D.UserViewFixed[9]);
  c.controls.buttons.LoadKinds = {false, false, true, false};  // temperature
  // LoadDirection is still 3 here: for temperature loads that is no obstacle and the dialog opens.
  // The pixel lies on beam 2, which gives the zero-based 1 in "open 2 1".
  c.Click(400, 400);
  EXPECT_EQ(c.actions.dialogCalls, std::vector<std::string>{"open 2 1"});
  // Distributed: a pick on beam 2 while the dialog shows beam 1.
  c.actions.dialogCalls.clear();
  c.controls.LoadDirection = 2;
  c.controls.buttons.LoadKinds = {true, false, false, false};
  c.Click(200, 400);
  c.Click(400, 400);
  EXPECT_EQ(c.actions.dialogCalls, (std::vector<std::string>{"open 0 0", "close 0", "open 0 1"}));
  // The release that ends a drag of loads opens nothing.
  c.actions.dialogCalls.clear();
  c.hits.DragBeamLoads = true;
  // No move goes before this click, so the drag flag set by hand is what the click sees.
  c.ClickHere();
  EXPECT_TRUE(c.actions.dialogCalls.empty());
}

TEST(ClickLoadPicks3D, NodalLoadDialogReadsTheCasesValue) {
  Clicks c;
  FrameBuilder3D f(2);
  for (int k = 0; k < 6; ++k) f.Node(k, 0, 0);
  c.Use(f.Build());
  // Six values per node in one row: node 6, component 5 is (6 - 1) * 6 + 5 = 35. The first index
  // is the load case, matching LoadCaseIndex 1 below.
  c.job.NodalLoads[1][35] = -12.5;
  c.job.LoadCaseIndex = 1;
  c.state.PlotKind = PlotNodalLoads;
  c.controls.buttons = {};
  c.controls.buttons.NodalLoads = true;
  c.controls.buttons.Components[5] = true;
  // The hit record as the move leaves it over node 6.
  c.hits.NodeUnderCursor = true;
  c.hits.HitIndex3D = 6;
  // An open dialog must be closed and opened again for the new pick, hence the two calls expected
  // below.
  c.actions.nodalOpen = true;
  c.ClickHere();
  EXPECT_EQ(c.caption, Text(3457));
  EXPECT_EQ(c.value, -12.5);
  EXPECT_EQ(c.actions.markNodes, std::vector<int>{6});
  EXPECT_EQ(c.actions.dialogCalls, (std::vector<std::string>{"close nodal", "open nodal"}));
  // A node outside the job or a drag of nodal loads: nothing.
  c.actions.dialogCalls.clear();
  // The job has six nodes, so 7 is just past the last one.
  c.hits.HitIndex3D = 7;
  c.ClickHere();
  c.hits.HitIndex3D = 6;
  c.hits.DragNodalLoads = true;
  c.ClickHere();
  EXPECT_TRUE(c.actions.dialogCalls.empty());
}

TEST(ClickResults3D, PerBeamAndEnvelopeWindows) {
  // The chosen result item and the two modes decide which window opens and on which kind tab. Item
  // 0 leads to tab 1 of either window, item 7 to tab 2, and with reinforcement it is item 5 that
  // leads to tab 2. An empty list means that the item has no per-beam view, and then
  // PlotForTextInsert must stay false too.
  struct Case {
    int item;
    bool reinforcement;
    bool envelopes;
    std::vector<std::string> calls;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {4, false, false, {"create 51", "case 51 2", "kind 51 0", "kindclick 51", "beam 51 1", "kind 51 0", "change 51"}},
      {0, false, false, {"create 51", "case 51 2", "kind 51 0", "kindclick 51", "beam 51 1", "kind 51 1", "change 51"}},
      {7, false, false, {"create 51", "case 51 2", "kind 51 0", "kindclick 51", "beam 51 1", "kind 51 2", "change 51"}},
      {6, false, false, none},
      {5, true, false, {"create 51", "case 51 2", "kind 51 0", "kindclick 51", "beam 51 1", "kind 51 2", "change 51"}},
      {8, true, false, none},
      {0, false, true, {"create 75", "beam 75 1", "kind 75 0", "kindclick 75", "kind 75 1", "change 75"}},
  };
  for (const Case& k : cases) {
    Clicks c;
    c.view.ForceTypeWindowOpen = true;
    c.view.ForceTypeItem = k.item;
    c.job.ReinforcementData3D = k.reinforcement;
    c.state.Display.EnvelopesChosen = k.envelopes;
    // Passed on unchanged to the per-beam window as "case 51 2"; the envelope window gets no case
    // call.
    c.controls.CaseTab = 2;
    c.hits.BeamUnderCursor3D = true;
    // Already zero-based: it reaches the window as "beam 51 1" without a shift.
    c.hits.ResultBeamUnderCursor3D = 1;
    c.ClickHere();
    EXPECT_EQ(c.link.calls, k.calls) << k.item << " " << k.reinforcement << " " << k.envelopes;
    EXPECT_EQ(c.view.PlotForTextInsert, !k.calls.empty()) << k.item;
  }
  // Empty space, and the click that ends a drag rotation: nothing opens.
  Clicks c;
  c.view.ForceTypeWindowOpen = true;
  c.ClickHere();
  c.hits.BeamUnderCursor3D = true;
  c.controls.EndsDragRotation = true;
  c.ClickHere();
  EXPECT_TRUE(c.link.calls.empty());
  EXPECT_FALSE(c.view.PlotForTextInsert);
}

TEST(ClickSelection3D, ShiftCollectsBeamsAndLooseNodesOnce) {
  Clicks c;
  FrameBuilder3D f;
  for (int k = 0; k < 9; ++k) f.Node(k, 0, 0);
  f.Node(4, 4, 0);  // node 10, loose
  for (int k = 1; k <= 8; ++k) f.Beam(k, k + 1);
  c.Use(f.Build());
  c.flags.ShiftDown3D = true;
  // Node k lies at x = k - 1, so x = 2.5 is on beam 3 and x = 6.5 on beam 7. The last click
  // repeats beam 7 and must not add it twice.
  for (double x : {2.5, 6.5, 4.5, 6.5}) c.ClickModel(x, 0);  // beams 3, 7, 5, 7
  EXPECT_EQ(c.selection.SelectedBeamCount3D, 3);
  // Compared over the counted part alone, since the array is longer than the selection. The beams
  // stay in the order they were picked, not sorted.
  EXPECT_EQ(std::vector<std::int32_t>(c.selection.SelectedBeams3D.begin(), c.selection.SelectedBeams3D.begin() + 3),
            (std::vector<std::int32_t>{3, 7, 5}));
  EXPECT_EQ(c.actions.lines.size(), 3u);
  // A click without Shift restarts the next selection.
  c.flags.ShiftDown3D = false;
  c.controls.buttons.Beams = false;
  // A point away from all nodes and beams, so that the click does nothing but mark the selection
  // for a restart.
  c.Click(10, 480);
  EXPECT_TRUE(c.view.SelectionRestart3D);
  EXPECT_GE(c.actions.undoShown, 1);
  c.flags.ShiftDown3D = true;
  c.controls.buttons.Beams = true;
  c.ClickModel(1.5, 0);
  // The restart takes place at the next Shift click: the count goes back to 1 and the new beam
  // overwrites slot 0.
  EXPECT_EQ(c.selection.SelectedBeamCount3D, 1);
  EXPECT_EQ(c.selection.SelectedBeams3D[0], 2);
  // Node mode: the loose node 10 is taken, a beam's node not.
  c.controls.buttons.Beams = false;
  c.controls.buttons.Lattice = true;
  c.view.SelectionRestart3D = true;
  c.ClickModel(4, 4);
  c.ClickModel(3, 0);
  c.ClickModel(4, 4);
  EXPECT_EQ(c.selection.SelectedNodeCount3D, 1);
  EXPECT_EQ(c.selection.SelectedNodes3D[0], 10);
  ASSERT_EQ(c.actions.squares.size(), 1u);
  // Node 10 at (4, 4) is drawn at pixel (300, 200), with half side 3 and line width 6.
  EXPECT_EQ(c.actions.squares[0], (std::array<int, 4>{300, 200, 3, 6}));
  EXPECT_EQ(c.history.NodeHistoryCoords.size(), 10u);
  EXPECT_EQ(c.history.NodeHistoryCoords[0][0], FreeMarker);
}

TEST(ClickHistory3D, CountersOfASequenceOfEdits) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(4, 0, 0);
  f.Node(8, 0, 0);
  f.Node(0, 3, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(1, 4);
  LatticeClicks c;
  // This job has four nodes, not the fixture's five, so the first lattice click creates node 5.
  // Use() also resets the history, which gives the counters below a known start.
  c.Use(f.Build());
  c.ClickModel(4, 3);  // node 5
  c.ClickModel(6, 3);  // node 6
  c.controls.buttons.Lattice = false;
  c.controls.buttons.Beams = true;
  c.Repaint();
  c.ClickNode(5);
  c.ClickNode(6);  // beam 4
  c.controls.buttons.Beams = false;
  // Fixed alone is enough for a support click here; the Supports button stays off.
  c.controls.buttons.Fixed = true;
  c.ClickNode(5);
  c.ClickNode(6);
  c.controls.buttons.Fixed = false;
  c.controls.buttons.Hinges = true;
  c.ClickModel(1, 0);
  const EditHistory3D& h = c.history;
  // The node and beam tops include what the job started with: 4 + 2 nodes and 3 + 1 beams. The
  // support and hinge counters start from zero and count the edits alone.
  EXPECT_EQ(h.NodeHistoryTop, 6);
  EXPECT_EQ(h.BeamHistoryTop, 4);
  EXPECT_EQ(h.SupportHistoryPos, 2);
  EXPECT_EQ(h.SupportHistoryTop, 2);
  EXPECT_EQ(h.HingeHistoryPos, 1);
  EXPECT_EQ(h.HingeHistoryTop, 1);
  EXPECT_TRUE(h.UndoEnabled);
  EXPECT_EQ(h.BeamHistoryEnds[3], (std::array<NodeNumber, 2>{5, 6}));
  EXPECT_EQ(h.NodeHistoryCoords[5], (std::array<double, 3>{6, 3, 0}));
  ASSERT_EQ(h.HingeEdits.size(), 1u);
  EXPECT_EQ(h.HingeEdits[0].Before, (TBeamHingeCodes3D{'V', 'V'}));
  EXPECT_EQ(h.HingeEdits[0].After, (TBeamHingeCodes3D{'7', 'V'}));
}

TEST(ClickDispatch3D, GatesAndFailures) {
  // While the job picture is written nothing happens.
  Clicks c;
  c.state.Display.SavePictureMode = true;
  // Serves as a probe: a click that passes the picture gate clears this flag, so its staying true
  // shows that the click was turned away at once.
  c.state.Display.PlotLayoutRead = true;
  const Job before = c.job;
  c.ClickNode(1);
  EXPECT_FALSE(c.line.FirstPointOfLineSet);
  EXPECT_TRUE(c.state.Display.PlotLayoutRead);
  EXPECT_EQ(c.job, before);
  // A click that ends a drag rotation takes the view and nothing else.
  c.state.Display.SavePictureMode = false;
  // Tells the click that the view was edited; it must then apply the view boxes once, even though
  // it ends a drag and selects nothing.
  c.state.Plot3D.ViewEditsChanged = true;
  c.controls.EndsDragRotation = true;
  c.ClickNode(1);
  EXPECT_EQ(c.actions.viewBoxes, 1);
  EXPECT_FALSE(c.line.FirstPointOfLineSet);
  EXPECT_FALSE(c.state.Display.PlotLayoutRead);
  // An exception: a beep and 4466, the change before it kept.
  Clicks d;
  d.controls.buttons.Beams = false;
  d.controls.buttons.Fixed = true;
  d.controls.Sounds = true;
  d.actions.throwOnPaint = true;
  d.ClickNode(2);
  // The support is set before the paint that throws, and the failure does not take it back.
  EXPECT_EQ(d.job.NodeSupports[2], (std::array<double, 6>{}));
  EXPECT_EQ(d.Shown(4466), 1);
  EXPECT_EQ(d.ui.beeps, 1);
}

}  // namespace
}  // namespace quorv::click_input_3d_test
