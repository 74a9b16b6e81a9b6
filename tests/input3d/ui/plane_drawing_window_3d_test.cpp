// The draw-in-2D tool offscreen: two generations placed from one drawing,
// the coincidence question, the refusal of a copy on the same place, moving
// and removing by number, and what closing gives back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "../../host/ui/recording_input_host.h"
#include "draw2d/geometry_session.h"
#include "host/view3d_link.h"
#include "input3d/ui/plane_drawing_window_3d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::plane_drawing_window_3d_test {
namespace {

// With QUORV_GRAB_DIR set, the window is saved there as a picture to look at.
void GrabForLooking(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  if (dir.isEmpty()) return;
  // Pending layout and paint events are handled first, so that the picture shows the window in its
  // current state.
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Stands in for a 3D window that is open all the time. It counts saved views and rebuilds, and
// keeps the last state and hint set for each button, so a test sees the final value and not the
// order of the calls.
struct Open3DWindow : View3DLink {
  bool IsOpen() const override { return true; }
  void Recreate() override { ++recreated; }
  void SetButtonEnabled(std::string_view name, bool enabled) override {
    buttons[std::string(name)] = enabled;
  }
  void SetButtonHint(std::string_view name, const std::string& hint) override {
    hints[std::string(name)] = hint;
  }
  void SaveView() override { ++savedViews; }
  int recreated = 0;
  int savedViews = 0;
  std::map<std::string, bool> buttons;
  std::map<std::string, std::string> hints;
};

struct PlaneWindowFixture : ::testing::Test {
  void SetUp() override {
    NewJobDefaults(job, state);
    job.FrameMode = FrameMode3D;
    AppSettings().SoundOnWarnings = false;
    InstallView3DLink(&view);
  }
  // The tool is deleted while the link is still installed, because it uses the link to give the
  // buttons and the view back when it closes.
  void TearDown() override {
    if (Qv2_3D_2Dschermen) delete Qv2_3D_2Dschermen.data();
    InstallView3DLink(nullptr);
  }
  TQv2_3D_2Dschermen* Open() {
    return OpenPlaneDrawingTool3D(PlaneDrawingContext{job, state, ui, host, store, session}, nullptr);
  }
  // The 2D window: a column of two nodes drawn, then the tool released.
  void Draw(TQv2_3D_2Dschermen* w) {
    // The click has to come first: the tool then sets the current frame aside, and what the job
    // holds afterwards counts as the drawing. The lines below write that drawing straight into the
    // job, and ReleaseGenerator hands it over for placing.
    w->findChild<QPushButton*>("BitBtn1")->click();
    QApplication::processEvents();
    job.NodeCount = 2;
    job.BeamCount = 1;
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    job.NodeCoords[0] = {0, 0, 0};
    job.NodeCoords[1] = {0, 3, 0};
    job.BeamNodes[0] = {1, 2};
    job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
    w->ReleaseGenerator();
  }
  // Sets the first placement field alone. The others keep their values, so a rotation filled in
  // beforehand still applies.
  void Place(TQv2_3D_2Dschermen* w, double tx) {
    w->PlacementEdit(0)->setText(QString::number(tx));
    w->findChild<QPushButton*>("BitBtn2")->click();
  }

  ScopedSettings settingsScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  host_test::RecordingInputHost host;
  GenerationStore3D store;
  GeometrySession session;
  Open3DWindow view;
};

TEST_F(PlaneWindowFixture, PlacesCopiesAndRefusesTheSamePlace) {
  TQv2_3D_2Dschermen* w = Open();
  EXPECT_FALSE(view.buttons["SpeedButton25"]);
  // There is nothing to place until a drawing has been released.
  EXPECT_FALSE(w->findChild<QPushButton*>("BitBtn2")->isEnabled());
  Draw(w);
  EXPECT_EQ(host.Count("OpenGeometryWindow"), 1);
  auto* place = w->findChild<QPushButton*>("BitBtn2");
  EXPECT_TRUE(place->isEnabled());
  w->BlinkPlaceButton();
  EXPECT_FALSE(place->styleSheet().isEmpty());  // blinking while it waits
  Place(w, 0);
  EXPECT_EQ(place->text().toStdString(), Text(3644));
  EXPECT_EQ(view.savedViews, 1) << "each placement keeps the new view";
  EXPECT_EQ(job.NodeCount, 2);
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit4")->text(), "   2");
  // A copy on exactly the same place is refused with text 3645 and no question, so the job keeps
  // its two nodes.
  Place(w, 0);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3645});
  EXPECT_EQ(job.NodeCount, 2);
  Place(w, 4);
  EXPECT_EQ(job.NodeCount, 4);
  // The second copy adds nodes 3 and 4. The top of the column, drawn at (0, 3), comes out at (4,
  // 3).
  EXPECT_DOUBLE_EQ(job.NodeCoords[3][0], 4.0);
  EXPECT_DOUBLE_EQ(job.NodeCoords[3][1], 3.0);
  // The beam placed last has another colour than the one before it, so an earlier copy must be
  // recoloured when a new one arrives.
  EXPECT_EQ(job.BeamPlotState3D[1].Colour, 255);
  EXPECT_EQ(job.BeamPlotState3D[0].Colour, 16711680);
  EXPECT_EQ(w->findChild<QComboBox*>("ComboBox1")->count(), 2);
  GrabForLooking(w, "plane_drawing_tool");
  EXPECT_TRUE(host.items.ItemChecked("Liggingstaven"));
}

TEST_F(PlaneWindowFixture, CoincidentNodesAskAndYesTakesTheGenerationOut) {
  TQv2_3D_2Dschermen* w = Open();
  Draw(w);
  Place(w, 0);
  // Rotated half a turn about Z, the column's foot lands on the first one's.
  w->PlacementEdit(5)->setText("180");
  ui.answers.push_back(Answer::Yes);
  Place(w, 0);
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{505});
  EXPECT_NE(ui.events[0].text.find(Text(3643)), std::string::npos);
  // Yes takes out the whole second copy, not just the node that coincides. Both the job and the
  // session are back at one column.
  EXPECT_EQ(job.NodeCount, 2);
  EXPECT_EQ(w->Session().Count(), 1);
}

TEST_F(PlaneWindowFixture, RemoveAndChangeByNumber) {
  TQv2_3D_2Dschermen* w = Open();
  Draw(w);
  for (double tx : {0.0, 5.0, 10.0}) Place(w, tx);
  ASSERT_EQ(job.NodeCount, 6);
  auto* remove = w->findChild<QComboBox*>("ComboBox1");
  remove->setCurrentIndex(0);
  ui.answers.push_back(Answer::Yes);
  // Setting the index from code does not emit activated in Qt, so the test sends the signal
  // itself.
  emit remove->activated(0);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3646});
  EXPECT_EQ(job.NodeCount, 4);
  // The columns at 5 and 10 move down in number, and the one at 5 now starts at node 1.
  EXPECT_DOUBLE_EQ(job.NodeCoords[0][0], 5.0);
  auto* change = w->findChild<QComboBox*>("ComboBox2");
  change->setCurrentIndex(0);
  emit change->activated(0);
  // Choosing a copy loads its placement into the fields. Pressing BitBtn5 then moves that copy to
  // 7, while the column at 10 stays.
  EXPECT_DOUBLE_EQ(w->PlacementEdit(0)->text().toDouble(), 5.0);
  w->PlacementEdit(0)->setText("7");
  w->findChild<QPushButton*>("BitBtn5")->click();
  EXPECT_DOUBLE_EQ(job.NodeCoords[0][0], 7.0);
  EXPECT_DOUBLE_EQ(job.NodeCoords[2][0], 10.0);
}

TEST_F(PlaneWindowFixture, ClosingGivesTheButtonsAndAnUnplacedFrameBack) {
  // Three nodes exist before the tool opens and Draw overwrites them with two. Closing without
  // placing must bring the three back.
  job.NodeCount = 3;
  SetNodeArrayLengths(job);
  TQv2_3D_2Dschermen* w = Open();
  Draw(w);
  w->findChild<QPushButton*>("BitBtn3")->click();
  EXPECT_TRUE(Qv2_3D_2Dschermen.isNull());
  EXPECT_EQ(job.NodeCount, 3);
  for (const char* b : {"SpeedButton1", "SpeedButton25", "SpeedButton2"}) EXPECT_TRUE(view.buttons[b]) << b;
  EXPECT_EQ(view.hints["SpeedButton1"], Text(3151));
  EXPECT_EQ(view.hints["SpeedButton3"], Text(3152));
  EXPECT_EQ(view.hints["SpeedButton4"], Text(3153));
  EXPECT_EQ(view.savedViews, 1);
  EXPECT_TRUE(host.items.ItemEnabled("InvoerControle"));
}

// While a job picture is being saved the closing tool leaves the view alone.
TEST_F(PlaneWindowFixture, ClosingInPictureModeKeepsTheView) {
  TQv2_3D_2Dschermen* w = Open();
  // The mode is set after opening, so it is the closing step that has to look at it. Otherwise one
  // view would be saved, as in the test above.
  state.Display.SavePictureMode = true;
  w->findChild<QPushButton*>("BitBtn3")->click();
  EXPECT_TRUE(Qv2_3D_2Dschermen.isNull());
  EXPECT_EQ(view.savedViews, 0);
}

}  // namespace
}  // namespace quorv::plane_drawing_window_3d_test
