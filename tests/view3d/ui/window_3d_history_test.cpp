// The 3D window's edit history on the offscreen platform: the Undo and Redo
// buttons, the keys that reach the window from its controls, the Delete key
// and Cancel with its question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv::window_3d_history_test {
namespace {

// Checks how edits are taken back and restored in a 3D window, through its buttons, through keys
// sent to its controls and through Cancel. The fixture lends the window its job, state and view
// and counts the refill and print callbacks. A test opens the window, makes an edit with FixNode2
// or a set selection, puts a mode button down to choose the kind of history, and then presses or
// keys. Questions are answered from a queue in the recording interface, which must be filled
// before the press that asks.
struct History3DWindow : ::testing::Test {
  History3DWindow() : store(dir.filePath("settings.ini")) {
    job = BuildingFrame3D(1, 1, 1);
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    state.JobSaved = true;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    // Returning false calls the dialog off, so print requests are counted and nothing is printed.
    services.printDialog = [this](QPrinter&) {
      ++prints;
      return false;
    };
    // Reads the flag at the moment of the call, so a test can switch wizardOpen while the window
    // is open.
    services.grillageWizardOpen = [this] { return wizardOpen; };
    links->supportsChanged = [this] { ++supportsRefilled; };
    links->distLoadsChanged = [this] { ++distRefilled; };
    services.clickLinks = links;
  }
  ~History3DWindow() override {
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      w->resize(1000, 700);
      QApplication::processEvents();
    }
    return w;
  }
  // A key event the widget does not accept passes on to its parents, which is how a key sent to
  // the picture can reach the window.
  static void Key(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers m, const QString& text = {}) {
    QKeyEvent e(type, key, m, text);
    QApplication::sendEvent(to, &e);
  }
  // Node 2 of the window's job fixed by a support click, as the click records it.
  void FixNode2(Window3D* w) {
    const auto before = job.NodeSupports[2];
    job.NodeSupports[2].fill(0.0);
    // Recording follows the change: the old values go in as an argument, and the job passed along
    // already holds the new ones.
    RecordSupportUndo3D(w->ClickState().history, job, 2, before);
    w->SetButtonEnabled("UndoButton", true);  // as the click leaves it
    state.JobSaved = false;
  }
  // click does nothing on a disabled button, so a press works only if the button was enabled
  // before.
  static void Press(Window3D* w, const char* button) { static_cast<QAbstractButton*>(w->Part(button))->click(); }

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
  int prints = 0, supportsRefilled = 0, distRefilled = 0;
  bool wizardOpen = false;
};

TEST_F(History3DWindow, ButtonsUndoAndRedoTheKindThatIsDown) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const auto free = job.NodeSupports[2];
  FixNode2(w);
  // The mode button must match the edit: with SpeedButton3 down, Undo and Redo work on the
  // supports.
  w->SetButtonDown("SpeedButton3", true);
  Press(w, "UndoButton");
  EXPECT_EQ(job.NodeSupports[2], free);
  EXPECT_FALSE(w->Part("UndoButton")->isEnabled());
  EXPECT_TRUE(w->Part("RedoButton")->isEnabled());
  Press(w, "RedoButton");
  EXPECT_EQ(job.NodeSupports[2], (std::array<double, 6>{}));
  EXPECT_FALSE(w->Part("RedoButton")->isEnabled());
  // One refill for the undo and one for the redo.
  EXPECT_EQ(supportsRefilled, 2);
}

TEST_F(History3DWindow, KeysReachTheWindowFromItsControls) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const auto free = job.NodeSupports[2];
  FixNode2(w);
  w->SetButtonDown("SpeedButton3", true);
  QWidget* picture = w->Image1();
  // Taken with the node already fixed, so it is both the state the ignored keys must leave and the
  // one redo must bring back.
  const Job fixed = job;
  // Ctrl+Z acts on its release, plain z never.
  Key(picture, QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z");
  EXPECT_EQ(job, fixed);
  Key(picture, QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z");
  EXPECT_EQ(job, fixed);
  Key(picture, QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier, "z");
  EXPECT_EQ(job.NodeSupports[2], free);  // once, though the key passed the picture and the window
  Key(w, QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, "y");
  EXPECT_EQ(job, fixed);
  // Ctrl+Y at the top changes nothing, whatever the button shows.
  Key(w, QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, "y");
  EXPECT_EQ(job, fixed);
  // Shift on a press, cleared by any release.
  Key(picture, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(w->Flags().ShiftDown3D);
  // This release still carries the Shift modifier and yet clears the flag, so the flag does not
  // simply follow the modifiers.
  Key(picture, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
  EXPECT_FALSE(w->Flags().ShiftDown3D);
  // Ctrl+P prints.
  Key(w, QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier, "p");
  EXPECT_EQ(prints, 1);
  // Delete with nothing selected.
  Key(picture, QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  EXPECT_EQ(job, fixed);
}

TEST_F(History3DWindow, DeleteKeyTakesTheShiftSelectedBeams) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetButtonDown("SpeedButton1", true);
  const Job before = job;
  Selection3D& s = w->ClickState().selection;
  // The count of 2 covers the first two entries and leaves out the closing 0, so two beams go.
  s.SelectedBeams3D = {2, 1, 0};
  s.SelectedBeamCount3D = 2;
  Key(w, QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  EXPECT_EQ(job.BeamCount, before.BeamCount - 2);
  EXPECT_FALSE(w->Part("UndoButton")->isVisible());
  EXPECT_TRUE(w->Part("RedoButton")->isEnabled());
  // Each press brings one deleted beam back, so it takes two before the lists equal the old ones.
  Press(w, "RedoButton");
  Press(w, "RedoButton");
  EXPECT_EQ(job.BeamNodes, before.BeamNodes);
  EXPECT_EQ(job.BeamProps, before.BeamProps);
}

TEST_F(History3DWindow, CancelAsksThenTakesBackTheEditsAndCloses) {
  const Job opening = job;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // The QPointer turns null when the window is deleted, so it can still be asked once w no longer
  // points to anything.
  QPointer<Window3D> window = w;
  FixNode2(w);
  ui.answers.push_back(Answer::No);
  // Answered with No, the window stays and the edit is kept.
  Press(w, "BitBtn8");
  EXPECT_NE(job, opening);
  ASSERT_FALSE(window.isNull());
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4230);
  EXPECT_EQ(ui.events[0].buttons, Buttons::YesNo);
  ui.answers.push_back(Answer::Yes);
  Press(w, "BitBtn8");
  // A delayed deletion waits for an event loop, and none runs here, so its event is delivered by
  // hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(job.NodeSupports, opening.NodeSupports);
  // The flag was true at the start and FixNode2 cleared it, so Cancel has to bring it back along
  // with the supports.
  EXPECT_TRUE(state.JobSaved);
  EXPECT_EQ(distRefilled, 1);  // the open load window refilled
}

TEST_F(History3DWindow, CancelUnderTheGrillageWizardKeepsTheEdits) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<Window3D> window = w;
  FixNode2(w);
  const Job edited = job;
  wizardOpen = true;
  Press(w, "BitBtn8");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  // No answer was queued, and no question may be asked: the window closes at once and node 2 stays
  // fixed.
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(job.NodeSupports, edited.NodeSupports);
}

}  // namespace
}  // namespace quorv::window_3d_history_test
