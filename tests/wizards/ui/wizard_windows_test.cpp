// The wizard windows offscreen on the real widgets: the beam wizards' span
// grid writing the frame at every edit, their buttons and closing, the
// load-case windows' calls, and the grillage wizard's enabling and refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "../../host/ui/recording_input_host.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "wizards/ui/wizard_windows.h"

namespace quorv::wizard_windows_test {
namespace {

// With QUORV_GRAB_DIR set, the window is saved there as a picture to look at.
void GrabForLooking(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Builds the wizards on a recording host and on links that only note the names of windows opened
// and closed, so a test can check which window a button asks for without creating it.
struct WizardWindowFixture : ::testing::Test {
  void SetUp() override {
    NewJobDefaults(job, state);
    // With this on, the wizard also asks the host for the geometry window, which the first test
    // counts.
    AppSettings().NumericPlusGraphic = true;
    AppSettings().SoundOnWarnings = false;
    links.openWindow = [this](std::string_view n) {
      opened.emplace_back(n);
      return true;
    };
    // No window ever counts as open, so what the wizard opened itself is all it can know of.
    links.windowOpen = [](std::string_view) { return false; };
    links.closeWindow = [this](std::string_view n) { closed.emplace_back(n); };
  }
  BeamWizardWindow* Beam(BeamWizardKind kind) {
    // The window is not owned by the fixture: a test deletes it, or lets it close itself.
    auto* w = new BeamWizardWindow(kind, job, state, ui, host, links);
    w->show();
    return w;
  }
  template <typename T = QPushButton>
  static T* Part(QWidget* w, const char* name) {
    return w->findChild<T*>(name);
  }
  // The user types `text` into a span cell.
  static void Type(InputGrid& g, int col, int row, const std::string& text) {
    // The grid gets the same two steps as from a user: the cell's editor opens, then its text
    // changes, and the wizard reacts to the second.
    g.EditorOpened(col, row);
    g.EditorTextEdited(col, row, text);
  }
  static void Count(QLineEdit* box, const char* text) {
    box->setText(text);
    // setText alone does not send textEdited, so the signal is sent by hand to make the wizard
    // read the count.
    emit box->textEdited(box->text());
  }

  ScopedSettings settingsScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  host_test::RecordingInputHost host;
  WizardWindowLinks links;
  std::vector<std::string> opened, closed;
};

TEST_F(WizardWindowFixture, ContinuousBeamWizardWritesTheFrameAsLengthsAreTyped) {
  BeamWizardWindow* w = Beam(BeamWizardKind::ContinuousBeam);
  EXPECT_EQ(WizardDoorgaandeLiggers.data(), w);
  EXPECT_TRUE(state.Display.ContinuousBeamWizardOn);
  // Two heading rows and one span row; the row count is always the number of spans plus two here.
  EXPECT_EQ(w->Grid().RowCount(), 3);
  EXPECT_EQ(w->Grid().Cell(0, 2), "  1");
  EXPECT_EQ(w->CountEdit()->text(), "1");
  // Both buttons stay disabled while a span has no positive length.
  EXPECT_FALSE(Part(w, "Button3")->isEnabled());
  EXPECT_FALSE(Part(w, "Button4")->isEnabled());

  Count(w->CountEdit(), "3");
  ASSERT_EQ(w->Grid().RowCount(), 5);
  EXPECT_EQ(w->Grid().Cell(0, 4), "  3");
  // Three spans need 3 + 1 nodes, and the frame follows the count even before lengths are typed.
  EXPECT_EQ(job.NodeCount, 4);
  Type(w->Grid(), 1, 2, "4");
  Type(w->Grid(), 1, 3, "6");
  EXPECT_FALSE(Part(w, "Button3")->isEnabled());  // span 3 still 0
  Type(w->Grid(), 1, 4, "4");
  EXPECT_TRUE(Part(w, "Button3")->isEnabled());
  // The last node, index 3, lies at the sum of the spans: 4 + 6 + 4 = 14.
  EXPECT_DOUBLE_EQ(job.NodeCoords[3][0], 14.0);
  GrabForLooking(w, "continuous_beam_wizard");
  // Several edits have been made by now, yet the geometry window was asked for only once.
  EXPECT_EQ(host.Count("OpenGeometryWindow"), 1);  // numeric plus graphic
  // One negative length is enough to disable the buttons again, although the other spans are
  // valid.
  Type(w->Grid(), 1, 3, "-4");
  EXPECT_FALSE(Part(w, "Button4")->isEnabled());
  // The comma is dropped while typing and not taken as a decimal sign, so 5,5 becomes 55.
  Type(w->Grid(), 1, 2, "5,5");
  EXPECT_EQ(w->Grid().Cell(1, 2), "55");

  // "Equal ^" copies the first length to every span.
  Type(w->Grid(), 1, 2, "3");
  Part(w, "Button22")->click();
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(WizardReal(w->Grid().Cell(1, row)), 3.0);
  // Three spans of 3 put the last node at 9, so the button also rewrites the frame and not just
  // the cells.
  EXPECT_DOUBLE_EQ(job.NodeCoords[3][0], 9.0);

  // A count that is not positive shows one span.
  Count(w->CountEdit(), "0");
  EXPECT_EQ(w->CountEdit()->text(), "1");
  EXPECT_EQ(w->Grid().RowCount(), 3);
  EXPECT_EQ(job.NodeCount, 1);
  delete w;
}

TEST_F(WizardWindowFixture, ButtonsLeadThroughTheInputWindows) {
  BeamWizardWindow* w = Beam(BeamWizardKind::ContinuousBeam);
  Count(w->CountEdit(), "2");
  Type(w->Grid(), 1, 2, "5");
  Type(w->Grid(), 1, 3, "5");
  // Fills the case box with numbers padded to three places, while the box itself shows a plain 1.
  w->ShowBaseCaseCount(3);
  auto* cases = Part<QComboBox>(w, "ComboBox1");
  ASSERT_EQ(cases->count(), 3);
  EXPECT_EQ(cases->itemText(2), "  3");
  EXPECT_EQ(cases->currentText(), "1");
  EXPECT_EQ(Part<QLabel>(w, "Label2")->text(), "3");
  w->ShowCombinationCount(4);
  EXPECT_EQ(Part<QLabel>(w, "Label3")->text(), "4");
  // Typed with its padding, the number is still read as case 2, which the job holds as index 1.
  cases->setEditText("  2");
  Part(w, "Button4")->click();
  EXPECT_EQ(job.LoadCaseIndex, 1);
  // Button4 goes through the wizard's own links, while Button3 and Button1 below run main menu
  // commands through the host.
  EXPECT_EQ(opened, std::vector<std::string>{"distributedLoads2D"});
  EXPECT_TRUE(host.items.ItemChecked("Staafbelastingen1"));
  Part(w, "Button3")->click();
  EXPECT_EQ(host.Count("RunMenuCommand(Staafeigenschappen1)"), 1);
  EXPECT_TRUE(host.items.ItemChecked("Staafeigenschappen1"));
  Part(w, "Button1")->click();
  EXPECT_EQ(host.Count("RunMenuCommand(Basisbelastinggevallen1)"), 1);
  delete w;
}

TEST_F(WizardWindowFixture, CloseBoxAsksOkDoesNot) {
  BeamWizardWindow* w = Beam(BeamWizardKind::ContinuousBeam);
  QPointer<BeamWizardWindow> alive(w);
  // The answer waits in the queue for the question that close() raises; No has to keep the window
  // alive.
  ui.answers.push_back(Answer::No);
  w->close();
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4430});
  // Cleared so that the empty list checked below speaks for the OK button alone.
  ui.events.clear();
  Part(w, "BitBtn1")->click();
  QApplication::processEvents();
  // Deferred deletions have to be sent explicitly, as processEvents() does not deliver them
  // outside a running event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(WizardDoorgaandeLiggers.isNull());
  EXPECT_TRUE(host.items.ItemChecked("Coordinaten"));
  // Beam 1 still starts at node 1: leaving with OK keeps the frame that the wizard wrote.
  EXPECT_EQ(job.BeamNodes[0][0], 1);
  // The wizard opened no load window: none is closed with it.
  EXPECT_EQ(std::find(closed.begin(), closed.end(), "distributedLoads2D"), closed.end());
}

TEST_F(WizardWindowFixture, SpringWizardHasAStiffnessColumnAndItsOwnButtons) {
  BeamWizardWindow* w = Beam(BeamWizardKind::SpringSupported);
  EXPECT_EQ(WizardVerendOndersteund2D.data(), w);
  EXPECT_TRUE(state.Display.SpringBeamWizardOn);
  EXPECT_EQ(w->Grid().ColCount(), 3);
  EXPECT_EQ(w->Grid().Cell(2, 0), Text(4363));
  Count(w->CountEdit(), "2");
  Type(w->Grid(), 1, 2, "5");
  Type(w->Grid(), 1, 3, "5");
  Type(w->Grid(), 2, 2, "1000");
  // Copies the stiffness of the first span down to the next, so row 3 reads 1000 without being
  // typed.
  Part(w, "Button5")->click();
  EXPECT_EQ(WizardReal(w->Grid().Cell(2, 3)), 1000.0);
  EXPECT_EQ(job.SpringBeamCount, 2);
  // Index 1 is the second span, so the copied value has reached the job as well as the grid.
  EXPECT_DOUBLE_EQ(job.SpringBeams.Moduli[1][1], 1000.0);
  EXPECT_TRUE(Part(w, "Button7")->isEnabled());
  GrabForLooking(w, "spring_beam_wizard");
  Part(w, "Button7")->click();
  EXPECT_EQ(host.Count("RunMenuCommand(Verendondersteundeknopen1)"), 1);
  // Opening the other beam wizard closes this one.
  QPointer<BeamWizardWindow> spring(w);
  BeamWizardWindow* other = Beam(BeamWizardKind::ContinuousBeam);
  // The global pointer is cleared as soon as the other wizard opens, though the window object
  // itself may still exist.
  EXPECT_TRUE(WizardVerendOndersteund2D.isNull());
  delete other;
  // The guarded pointer is null if the window is already gone, and deleting null does nothing;
  // otherwise the window is freed here.
  delete spring.data();
}

// The arrows step from the count the box shows, also one typed, and never
// below one span.
TEST_F(WizardWindowFixture, CountArrowsStepFromTheTypedCount) {
  BeamWizardWindow* beam = Beam(BeamWizardKind::ContinuousBeam);
  Count(beam->CountEdit(), "4");
  Part<QToolButton>(beam, "UpDown1Up")->click();
  EXPECT_EQ(beam->CountEdit()->text(), "5");
  // Five spans give 6 nodes and, with the two heading rows, 7 grid rows.
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(beam->Grid().RowCount(), 7);
  Count(beam->CountEdit(), "1");
  Part<QToolButton>(beam, "UpDown1Down")->click();
  EXPECT_EQ(beam->CountEdit()->text(), "1");
  // The down arrow stops at one span, and the frame keeps its single beam too.
  EXPECT_EQ(job.BeamCount, 1);
  delete beam;

  job.FrameMode = FrameMode3D;
  auto* grillage = new GrillageWizardWindow(job, state, ui, host, links);
  grillage->show();
  Count(grillage->CountEdit(1), "3");
  // The UpDown2 arrows belong to count box 1: from 3 down to 2 spans, which gives 2 + 2 = 4 grid
  // rows.
  Part<QToolButton>(grillage, "UpDown2Down")->click();
  EXPECT_EQ(grillage->CountEdit(1)->text(), "2");
  EXPECT_EQ(grillage->Grid(1).RowCount(), 4);
  EXPECT_EQ(grillage->CountEdit(0)->text(), "1");  // the other direction untouched
  delete grillage;
}

TEST_F(WizardWindowFixture, GrillageButtonsWaitForEveryLength) {
  job.FrameMode = FrameMode3D;
  auto* w = new GrillageWizardWindow(job, state, ui, host, links);
  w->show();
  EXPECT_EQ(WizardBalkrooster.data(), w);
  Count(w->CountEdit(0), "2");
  // Two spans one way and one the other make 3 x 2 = 6 nodes. The beams are 2 lines of 2 plus 3
  // lines of 1, together 7.
  EXPECT_EQ(job.NodeCount, 6);
  EXPECT_EQ(job.BeamCount, 7);
  Type(w->Grid(0), 1, 2, "3");
  Type(w->Grid(0), 1, 3, "3");
  // The first direction is complete, but the second still lacks its length, and the buttons need
  // both.
  EXPECT_FALSE(Part(w, "Button6")->isEnabled());
  Type(w->Grid(1), 1, 2, "4");
  for (const char* b : {"Button3", "Button4", "Button6", "Button7"})
    EXPECT_TRUE(Part(w, b)->isEnabled()) << b;
  ASSERT_TRUE(w->ReadAndGenerate());
  GrabForLooking(w, "grillage_wizard");
  // Index 5 is the last node, in the corner farthest from the start: 3 + 3 = 6 one way and 4 the
  // other.
  EXPECT_DOUBLE_EQ(job.NodeCoords[5][0], 6.0);
  EXPECT_DOUBLE_EQ(job.NodeCoords[5][1], 4.0);
  // A length set back to 0 makes the grillage incomplete, so the buttons are disabled again.
  Type(w->Grid(1), 1, 2, "0");
  EXPECT_FALSE(Part(w, "Button3")->isEnabled());
  delete w;
  EXPECT_TRUE(WizardBalkrooster.isNull());
}

}  // namespace
}  // namespace quorv::wizard_windows_test
