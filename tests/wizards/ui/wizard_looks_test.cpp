// Not a check: with QUORV_GRAB_DIR set, both beam wizards, the grillage
// wizard, the portal generator with a drawn portal and the plane-drawing
// tool with two generations are grabbed in Dutch, English and German, each
// as opened, made small and maximized, for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>

#include "../../input2d/ui/input_window_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "draw2d/geometry_session.h"
#include "host/view3d_link.h"
#include "input3d/ui/plane_drawing_window_3d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "wizards/ui/portal_generator_window.h"
#include "wizards/ui/wizard_windows.h"

namespace quorv::wizard_looks_test {
namespace {

// Only says that a 3D window is open; the remaining calls fall to the base class, since nothing
// here checks them.
struct Open3D : View3DLink {
  bool IsOpen() const override { return true; }
};

struct WizardLooks : ::testing::Test {
  void SetUp() override {
    NewJobDefaults(job, state);
    AppSettings().ScientificFormat = false;
    AppSettings().SoundOnWarnings = false;
    AppSettingsStore().RegistryUsable = false;
    links.openWindow = [](std::string_view) { return true; };
    links.windowOpen = [](std::string_view) { return false; };
    links.closeWindow = [](std::string_view) {};
    InstallView3DLink(&view);
  }
  void TearDown() override { InstallView3DLink(nullptr); }
  static void Grab(QWidget* w, const QString& name) {
    QApplication::processEvents();
    // The variable is read without a check because the test skips itself before the first grab
    // when it is unset.
    w->grab().save(QString::fromLocal8Bit(std::getenv("QUORV_GRAB_DIR")) + "/" + name + ".png");
  }
  static void GrabSizes(QWidget* w, const QString& name) {
    // Shown first, then grabbed three times in turn: at its preferred size, at 360 by 240, and at
    // the size of the screen's free area. The suffix keeps the three pictures apart.
    w->show();
    w->resize(w->sizeHint());
    Grab(w, name);
    w->resize(360, 240);
    Grab(w, name + QStringLiteral("_small"));
    // Without a window manager a maximized window keeps its size: the
    // screen's size stands in for it.
    w->resize(w->screen()->availableGeometry().size());
    Grab(w, name + QStringLiteral("_max"));
  }
  // The user types `text` into a cell of grid `grid` of window `w`.
  static void Type(QWidget* w, const char* grid, int col, int row, const QString& text) {
    w->show();
    auto* view = w->findChild<InputGridView*>(QString::fromLatin1(grid));
    // Moving to the cell is expected to open its editor, which the next line checks before the
    // text goes in.
    view->SetCurrentCell(col, row);
    // A failed assertion leaves only this helper; the calling test goes on and grabs the window
    // without that entry.
    ASSERT_NE(view->Editor(), nullptr);
    // With the old content selected, the typed text replaces it instead of being added to it.
    view->Editor()->selectAll();
    input2d_test::Type(view->Editor(), text);
  }
  static void Count(QLineEdit* box, const char* text) {
    box->setText(text);
    // QLineEdit sends textEdited only for input by the user, not for setText, so the signal is
    // sent by hand to make the window react to the new count.
    emit box->textEdited(box->text());
  }
  // The geometry window's part: a portal of two columns and a girder.
  void DrawPortal() {
    // Simpler than a portal meant for checking: no connecting beams, no coupled nodes, and
    // supports that are free at all four nodes, since only the picture matters.
    job.NodeCount = 4;
    job.BeamCount = 3;
    SetNodeArrayLengths(job);
    SetBeamArrayLengths(job);
    const std::array<double, 3> xy[] = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    for (int n = 0; n < 4; ++n) job.NodeCoords[n] = xy[n];
    for (int n = 1; n <= 4; ++n) job.NodeSupports[n].fill(FreeMarker);
    // Node numbers count from 1: the beams run 1 to 2, 2 to 3 and 3 to 4.
    for (int b = 0; b < 3; ++b) job.BeamNodes[b] = {NodeNumber(b + 1), NodeNumber(b + 2)};
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  input2d_test::RecordingInputHost host;
  WizardWindowLinks links;
  GenerationStore3D store;
  GeometrySession session;
  Open3D view;
};

TEST_F(WizardLooks, GrabbedInEachLanguage) {
  if (std::getenv("QUORV_GRAB_DIR") == nullptr) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  // The number selects the language and the tag ends the file names, so the pictures of one
  // language do not overwrite those of another.
  for (const auto& [languageNo, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    ScopedLanguage language(languageNo);
    const QString t = QString::fromLatin1(tag);
    // The previous language left its frame in the job, so each pass starts again from the
    // defaults.
    NewJobDefaults(job, state);
    for (const BeamWizardKind kind : {BeamWizardKind::ContinuousBeam, BeamWizardKind::SpringSupported}) {
      auto* w = new BeamWizardWindow(kind, job, state, ui, host, links);
      Count(w->CountEdit(), "3");
      // Spans start at grid row 2, below two heading rows; the three lengths become 4, 6 and 4.
      for (int row = 2; row <= 4; ++row) Type(w, "StringGrid1", 1, row, row == 3 ? "6" : "4");
      // Only the spring-supported wizard has the stiffness column 2; its first span is filled and
      // the others stay as they were.
      if (kind == BeamWizardKind::SpringSupported) Type(w, "StringGrid1", 2, 2, "1000");
      GrabSizes(w, (kind == BeamWizardKind::SpringSupported ? "spring_wizard_" : "continuous_wizard_") + t);
      delete w;
    }
    // The grillage wizard needs a 3D job, so the mode is switched before it is built.
    job.FrameMode = FrameMode3D;
    auto* grillage = new GrillageWizardWindow(job, state, ui, host, links);
    Count(grillage->CountEdit(0), "2");
    // Two spans of 3 in the first direction and one of 4 in the second, whose count is left as it
    // opens.
    Type(grillage, "StringGrid1", 1, 2, "3");
    Type(grillage, "StringGrid1", 1, 3, "3");
    Type(grillage, "StringGrid2", 1, 2, "4");
    GrabSizes(grillage, QStringLiteral("grillage_wizard_") + t);
    delete grillage;

    NewJobDefaults(job, state);
    job.FrameMode = FrameMode3D;
    // A fresh store, so that nothing kept from an earlier tool or language reaches this one.
    store = GenerationStore3D{};
    PortalGeneratorWindow* portal =
        OpenPortalGenerator3D(PortalGeneratorContext{job, state, ui, host, store, session}, {});
    // The order a user goes through: start drawing, have the portal in the job, then release the
    // generator so that it takes the portal back.
    portal->findChild<QPushButton*>("BitBtn1")->click();
    QApplication::processEvents();
    DrawPortal();
    portal->ReleaseGenerator();
    GrabSizes(portal, QStringLiteral("portal_generator_") + t);
    delete portal;

    NewJobDefaults(job, state);
    job.FrameMode = FrameMode3D;
    store = GenerationStore3D{};
    TQv2_3D_2Dschermen* plane =
        OpenPlaneDrawingTool3D(PlaneDrawingContext{job, state, ui, host, store, session}, nullptr);
    plane->findChild<QPushButton*>("BitBtn1")->click();
    QApplication::processEvents();
    DrawPortal();
    plane->ReleaseGenerator();
    plane->findChild<QPushButton*>("BitBtn2")->click();
    // The second generation gets another value in placement box 1, so the two copies do not share
    // one place.
    plane->PlacementEdit(1)->setText("5");
    plane->findChild<QPushButton*>("BitBtn2")->click();
    GrabSizes(plane, QStringLiteral("plane_tool_") + t);
    delete plane;
  }
}

}  // namespace
}  // namespace quorv::wizard_looks_test
