// The portal generator offscreen: a portal drawn while the window is open,
// handed back by the geometry window's close, generated into the 3D frame;
// the refusal of a bad start node and the frame given back on closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "../../host/ui/recording_input_host.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "draw2d/geometry_session.h"
#include "draw2d/program_generation_windows.h"
#include "dynamics/wall_mesher.h"
#include "grids/input_grid.h"
#include "host/view3d_link.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/portal_file.h"
#include "jobfile/spreadsheet_link.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "wizards/ui/portal_generator_window.h"

namespace quorv::portal_generator_window_test {
namespace {

// With QUORV_GRAB_DIR set, the window is saved there as a picture to look at.
void GrabForLooking(QWidget* w, const char* name) {
  // An unset and an empty variable both come back as an empty array, so the helper does nothing in
  // an ordinary run.
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  if (dir.isEmpty()) return;
  // Pending layout and paint events are handled first, so the picture shows the window as the last
  // step left it.
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// An open 3D window that records what the tools ask of it.
struct Open3DWindow : View3DLink {
  bool IsOpen() const override { return true; }
  void Recreate() override { ++recreated; }
  void SetButtonEnabled(std::string_view name, bool enabled) override {
    // The last call for a name wins, so a test sees the state a button was left in and not how it
    // got there.
    buttons[std::string(name)] = enabled;
  }
  void SetNewNodeCaption(const std::string& caption) override { newNode = caption; }
  void SetButtonHint(std::string_view name, const std::string& hint) override {
    hints[std::string(name)] = hint;
  }
  void SaveView() override { ++savedViews; }
  int recreated = 0;
  int savedViews = 0;
  // A name that was never set reads as false through operator[], so the checks that a button is
  // enabled again need a real call from the tool.
  std::map<std::string, bool> buttons;
  std::map<std::string, std::string> hints;
  std::string newNode;
};

// The program's host as the 3D beam-properties window asks it: the portal
// generator counts as open while its window is.
struct PortalToolHost : host_test::RecordingInputHost {
  // Answered from the same global pointer the tests watch, so host and test cannot disagree on
  // whether the window exists.
  bool PortalToolOpen() override { return !portalGenerator.isNull(); }
};

// Keeps the job, state, store and session as members, so a test can prepare them before Open() and
// inspect them after the window has worked on them. DrawPortal() stands in for the geometry
// window, which the recording host does not really open.
struct PortalWindowFixture : ::testing::Test {
  void SetUp() override {
    NewJobDefaults(job, state);
    // Set after NewJobDefaults, so the defaults cannot overwrite the 3D mode.
    job.FrameMode = FrameMode3D;
    InstallView3DLink(&view);
    AppSettingsStore().RegistryUsable = false;
  }
  void TearDown() override {
    // The window goes first, while the link is still installed and the members it was opened with
    // still exist. A test that closed the window itself leaves the pointer null, and nothing is
    // deleted.
    if (portalGenerator) delete portalGenerator.data();
    // The link points at a member of this fixture, so it must be taken out before that member is
    // destroyed.
    InstallView3DLink(nullptr);
  }
  PortalGeneratorWindow* Open() {
    // The new window is also reachable through the global portalGenerator, which TearDown() uses
    // to delete it; a test need not do so itself.
    PortalGeneratorWindow* w =
        OpenPortalGenerator3D(PortalGeneratorContext{job, state, ui, host, store, session}, {});
    return w;
  }
  // The geometry window's part: the portal drawn, its top nodes coupled and
  // two connecting beams added, then the generator released.
  void DrawPortal(PortalGeneratorWindow* w) {
    // Two columns 3 high stand 4 apart with a girder between their tops. The beam count of 5 is
    // the three beams drawn plus the two connecting beams.
    job.NodeCount = 4;
    job.BeamCount = 5;
    // The arrays take their length from the counts, so both counts are set first and the elements
    // are filled afterwards.
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    const std::array<double, 3> xy[] = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    // Coordinates are indexed from 0 but supports from 1: node 1 has NodeCoords[0] and
    // NodeSupports[1].
    for (int n = 0; n < 4; ++n) job.NodeCoords[n] = xy[n];
    for (int n = 1; n <= 4; ++n) job.NodeSupports[n].fill(FreeMarker);
    // Only the feet, nodes 1 and 4, get 0 in their first three entries; their other entries and
    // the top nodes keep FreeMarker.
    for (int n : {1, 4}) job.NodeSupports[n][0] = job.NodeSupports[n][1] = job.NodeSupports[n][2] = 0;
    // Beams hold node numbers counted from 1, so beam index 0 runs from node 1 to 2, index 1 from
    // 2 to 3 and index 2 from 3 to 4.
    for (int b = 0; b < 3; ++b) job.BeamNodes[b] = {NodeNumber(b + 1), NodeNumber(b + 2)};
    // Indexed from 0 like the coordinates: entries 1 and 2 are the top nodes 2 and 3. The count on
    // the next line has to match the number of true entries.
    session.PortalCoupledNodes = {false, true, true, false, false};
    session.PortalCoupledNodeCount = 2;
    // Comes last, when job and session hold the whole portal; from here on the generate button
    // BitBtn2 is enabled.
    w->ReleaseGenerator();
  }
  static QLineEdit* Box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
  static QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

  // Declared first and so destroyed last: it is in place before SetUp() changes the settings and
  // outlives the other members.
  ScopedSettings settingsScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  PortalToolHost host;
  GenerationStore3D store;
  GeometrySession session;
  Open3DWindow view;
};

// Follows one full round: the boxes as opened, drawing started with BitBtn1, the portal handed
// back, then generation with BitBtn2. The steps depend on this order, since BitBtn2 stays disabled
// until a portal has been released.
TEST_F(PortalWindowFixture, DrawnPortalIsGeneratedIntoTheFrame) {
  PortalGeneratorWindow* w = Open();
  EXPECT_EQ(portalGenerator.data(), w);
  // The window opens with two portals, 10 apart, starting at node 1. The texts are compared with
  // their leading blanks.
  EXPECT_EQ(Box(w, "Edit1")->text(), "  2");
  EXPECT_EQ(Box(w, "Edit2")->text(), "  10.000");
  EXPECT_EQ(Box(w, "Edit4")->text(), "  1");
  EXPECT_FALSE(Button(w, "BitBtn2")->isEnabled());
  EXPECT_FALSE(view.buttons["SpeedButton1"]);  // beam input locked while it is open
  for (const char* b : {"SpeedButton1", "SpeedButton3", "SpeedButton4"}) EXPECT_EQ(view.hints[b], Text(3136)) << b;

  Button(w, "BitBtn1")->click();
  QApplication::processEvents();
  EXPECT_TRUE(w->PortalInputMode());
  EXPECT_EQ(host.Count("OpenGeometryWindow"), 1);
  // From now on the job holds the drawing instead of the frame, which closing without generating
  // has to undo.
  EXPECT_TRUE(store.JobHoldsDrawing);
  DrawPortal(w);
  EXPECT_TRUE(Button(w, "BitBtn2")->isEnabled());

  // Three portals at a spacing of 5; the numbers checked below follow from these two entries.
  Box(w, "Edit1")->setText("3");
  Box(w, "Edit2")->setText("5");
  Button(w, "BitBtn2")->click();
  EXPECT_TRUE(ui.TextNumbers().empty()) << ::testing::PrintToString(ui.TextNumbers());
  // Three portals of four nodes each give 12 nodes.
  EXPECT_EQ(job.NodeCount, 12);
  // Three portals of three beams make 9, and two connecting beams in each of the two gaps add 4,
  // together 13.
  EXPECT_EQ(job.BeamCount, 13);
  // Index 8 is node 9, the first node of the third portal, which stands two spacings of 5 from the
  // start.
  EXPECT_DOUBLE_EQ(job.NodeCoords[8][0], 10.0);
  // The start numbers move on to the first free ones: node 12 + 1 = 13 and beam 13 + 1 = 14.
  EXPECT_EQ(Box(w, "Edit4")->text(), " 13");
  EXPECT_EQ(Box(w, "Edit5")->text(), " 14");
  // The drawn portal is used up by generating, so another has to be drawn with BitBtn1 before
  // BitBtn2 works again.
  EXPECT_FALSE(Button(w, "BitBtn2")->isEnabled());
  EXPECT_TRUE(Button(w, "BitBtn1")->isEnabled());
  EXPECT_GE(view.recreated, 1);
  EXPECT_EQ(view.savedViews, 1) << "the new frame's view is kept in the job";
  GrabForLooking(w, "portal_generator");
  // Only the last two characters are compared, so the words before the node number may differ.
  EXPECT_EQ(view.newNode.substr(view.newNode.size() - 2), "13");
  EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
  EXPECT_FALSE(state.Display.AxisNormalDirection[2]);
  EXPECT_FALSE(state.JobSaved);
}

TEST_F(PortalWindowFixture, BadStartNodeIsRefusedWithItsText) {
  PortalGeneratorWindow* w = Open();
  Button(w, "BitBtn1")->click();
  QApplication::processEvents();
  DrawPortal(w);
  // Nodes are numbered from 1, so 0 is outside the range and generation must stop before it
  // touches the job.
  Box(w, "Edit4")->setText("0");
  Button(w, "BitBtn2")->click();
  // Comparing the whole list also shows that no second message follows the refusal.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{PortalStartNodeText});
  EXPECT_EQ(job.NodeCount, 4);  // the portal still drawn
}

TEST_F(PortalWindowFixture, ClosingWithAnUngeneratedPortalGivesTheFrameBack) {
  // A frame of one beam, from node 1 to node 2 at x = 6, is in the job before the tool opens;
  // these values differ from the portal's, so the checks can tell the two apart.
  job.NodeCount = 2;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeCoords[1] = {6, 0, 0};
  job.BeamNodes[0] = {1, 2};
  PortalGeneratorWindow* w = Open();
  Button(w, "BitBtn1")->click();
  QApplication::processEvents();
  DrawPortal(w);
  Button(w, "BitBtn3")->click();
  EXPECT_TRUE(portalGenerator.isNull());
  // DrawPortal() had put 4 nodes and 5 beams in the job; the counts 2 and 1 and x = 6 show that
  // the earlier frame is back.
  EXPECT_EQ(job.NodeCount, 2);
  EXPECT_EQ(job.BeamCount, 1);
  EXPECT_DOUBLE_EQ(job.NodeCoords[1][0], 6.0);
  EXPECT_TRUE(view.buttons["SpeedButton1"]);
  EXPECT_TRUE(view.buttons["SpeedButton25"]);
  // While the tool was open the three buttons shared hint 3136; on closing each gets its own text
  // back.
  EXPECT_EQ(view.hints["SpeedButton1"], Text(3151));
  EXPECT_EQ(view.hints["SpeedButton3"], Text(3152));
  EXPECT_EQ(view.hints["SpeedButton4"], Text(3153));
}

// The geometry window's close on a drawn portal opens the 3D beam
// properties with the positive-Z box ticked; their OK writes the session's
// portal file again with the properties just entered, and without a file
// name writes none.
TEST_F(PortalWindowFixture, BeamPropertiesOfADrawnPortalRewriteItsFile) {
  QTemporaryDir dir;
  // A static member that outlives this test: it points into the temporary directory here and is
  // cleared again at the end.
  BeamPropertiesWindow3D::placeFile = dir.filePath(QStringLiteral("places.ini"));
  MemorySpreadsheetLink link;
  const InputWindowContext props{job, state, ui, host, link, ProgramWallMesher()};
  ProgramGenerationWindows2D windows(state, session, ui);
  SetProgramGenerationWindows(&windows);
  GenerationToolHooks& hooks = ProgramGenerationTools();
  // The hooks are shared by the whole program. The second one captures the local props by
  // reference, so both are emptied before this test returns.
  hooks.portal.open = [] { return !portalGenerator.isNull(); };
  hooks.setBeamPropertiesPortalBox = [&props](bool portal) { OpenBeamPropertiesForDrawing3D(props, portal); };
  AppSettings().NumericPlusGraphic = false;
  AppSettings().SoundOnWarnings = false;

  PortalGeneratorWindow* w = Open();
  Button(w, "BitBtn1")->click();
  QApplication::processEvents();
  DrawPortal(w);
  // Each beam starts with a full set of properties, so the area typed further down is the only
  // value entered in the window.
  for (PropertyRow& r : job.BeamProps.PropertyRows) {
    r[Prop3EModulus] = 2.1e8;
    r[Prop3ShearModulus] = 2.1e8 / 2.6;
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    r[Prop3Density] = 7850;
  }
  job.StressCalculation3D = false;
  // Starts as false so that the check in the loop can show that opening with the portal box ticked
  // sets it.
  job.GravityPositive3D = false;
  const std::string file = dir.filePath(QStringLiteral("portal.qp3")).toStdString();
  session.PortalFileName = file;

  // The pass with a file name comes first and removes its file, so a file found in the second pass
  // could only have been written without a name.
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named);
    if (!named) session.PortalFileName.clear();
    windows.SetBeamPropertiesPortalBox(true);  // what the geometry window's close does
    ASSERT_TRUE(beamProperties3D);
    EXPECT_TRUE(beamProperties3D->findChild<QCheckBox*>("CheckBox4")->isChecked());
    EXPECT_TRUE(job.GravityPositive3D);
    // Beam 2's area typed anew.
    InputGrid& geometry = beamProperties3D->Model().Geometry();
    // Beam 2 is grid row 3 but PropertyRows[1]. Each pass types another area, so the second one
    // cannot succeed on the value left by the first.
    geometry.SetCell(1, 3, named ? "0.02" : "0.03");
    beamProperties3D->AcceptBeamProperties();
    QApplication::processEvents();
    // processEvents() leaves deferred deletions posted when no event loop is running, so they are
    // sent explicitly before the pointer is expected to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(beamProperties3D.isNull()) << ::testing::PrintToString(ui.TextNumbers());
    EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3Area], named ? 0.02 : 0.03);
    QFile written(QString::fromStdString(file));
    if (named) {
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      const PortalCoupling coupling{session.PortalCoupledNodes, session.PortalCoupledNodeCount};
      // The expected bytes are built from the job after OK, so they include the area just typed; a
      // file written before the new properties were stored would differ.
      EXPECT_EQ(written.readAll().toStdString(), PortalFileBytes(job, state.Display, coupling, false));
      written.close();
      QFile::remove(QString::fromStdString(file));
    } else {
      EXPECT_FALSE(written.exists());
    }
  }
  hooks.portal = {};
  hooks.setBeamPropertiesPortalBox = {};
  SetProgramGenerationWindows(nullptr);
  BeamPropertiesWindow3D::placeFile.clear();
}

// The box works inversely: ticking it makes the third axis direction false, and clearing it makes
// the direction true again.
TEST_F(PortalWindowFixture, ReversedZAxisFollowsTheCheckBox) {
  PortalGeneratorWindow* w = Open();
  w->findChild<QCheckBox*>("CheckBox1")->click();
  EXPECT_FALSE(state.Display.AxisNormalDirection[2]);
  w->findChild<QCheckBox*>("CheckBox1")->click();
  EXPECT_TRUE(state.Display.AxisNormalDirection[2]);
}

}  // namespace
}  // namespace quorv::portal_generator_window_test
