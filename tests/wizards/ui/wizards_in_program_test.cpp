// The wizards and the 3D plane-frame tools inside the program, with the real
// windows they open: what a wizard opened closes with it while the windows
// opened from the main menu stay, the load plot that a load window's OK
// opens for a wizard, and a job read from file that opening and leaving a
// wizard or tool keeps as it was, check marks included.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "../../shell/ui/main_window_fixture.h"
#include "../job_diff.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "grids/input_grid.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/spring_nodes_window.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/plane_drawing_window_3d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads2d/ui/load_windows_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "shell/ui/example_commands_install.h"
#include "view3d/ui/window_3d.h"
#include "wizards/ui/portal_generator_window.h"
#include "wizards/ui/wizard_windows.h"

namespace quorv::wizards_in_program_test {
namespace {

void Settle() {
  for (int k = 0; k < 4; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class WizardsInProgram : public shell_test::MainWindowFixture {
 protected:
  MainWindow& StartProgram() {
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallInputWindows3D(w, job, state, ui);
    InstallWindow3D(w, job, state, ui);
    InstallBeamPropsWindow2D(w, job, state, ui);
    InstallBeamPropsWindow3D(w, job, state, ui);
    InstallLoadCaseWindows(w, job, state, ui);
    InstallLoadWindows2D(w, job, state, ui);
    InstallSpringWindows2D(w, job, state, ui);
    InstallLoadResultWindow2D(w, job, state, ui);
    InstallExampleCommands(w, job, state, ui);
    InstallWizardWindows(w, job, state, ui);
    InstallPortalGenerator3D(w, job, state, ui);
    InstallPlaneDrawingTool3D(w, job, state, ui);
    return w;
  }
  // The user types `text` into a span cell of the wizard.
  static void TypeSpan(BeamWizardWindow* w, int row, const std::string& text) {
    w->Grid().EditorOpened(1, row);
    w->Grid().EditorTextEdited(1, row, text);
  }
  static void Spans(BeamWizardWindow* w, const char* count) {
    w->CountEdit()->setText(count);
    emit w->CountEdit()->textEdited(w->CountEdit()->text());
  }
  static QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  // Every check mark of the main window's menus and tool buttons.
  std::map<QString, bool> CheckMarks() {
    std::map<QString, bool> marks;
    // The help button blinks on a clock for the first seconds after start:
    // its state is the clock's, not a mark the job or a window set.
    for (QAction* a : window->findChildren<QAction*>())
      if (!a->objectName().isEmpty() && a->isCheckable() && a->objectName() != "ToolButton17")
        marks[a->objectName()] = a->isChecked();
    return marks;
  }
  void ReadExample(const char* example) {
    const QString source = QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/") +
                                           QString::fromUtf8(example));
    const std::string target = File(example);
    ASSERT_TRUE(QFile::copy(source, QString::fromStdString(target))) << example;
    QFile::setPermissions(QString::fromStdString(target), QFile::ReadOwner | QFile::WriteOwner);
    ReadThroughMenu(target);
    ASSERT_GT(job.BeamCount, 0) << example;
  }
};

// The geometry window and the distributed-load window the continuous-beam
// wizard opened close with it; the base-case window, opened through the
// main menu's command, stays open.
TEST_F(WizardsInProgram, WhatTheWizardOpenedClosesWithItTheMenusWindowsStay) {
  AppSettings().NumericPlusGraphic = true;
  StartProgram();
  Trigger("Wizarddoorgaandebalk1");
  Settle();
  ASSERT_TRUE(WizardDoorgaandeLiggers);
  BeamWizardWindow* w = WizardDoorgaandeLiggers;
  Button(w, "Button1")->click();  // base cases: the main menu's command
  Settle();
  ASSERT_TRUE(baseLoadCases);
  Spans(w, "2");
  TypeSpan(w, 2, "5");
  TypeSpan(w, 3, "5");
  Settle();
  ASSERT_TRUE(geometry2D) << "the geometry window opens beside the wizard";
  Button(w, "Button4")->click();
  Settle();
  ASSERT_TRUE(distributedLoads2D);
  EXPECT_TRUE(window->Commands().WindowOpen("distributedLoads2D"));

  ui.answers.assign(4, Answer::Yes);  // the load window's emergency question
  Button(w, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(WizardDoorgaandeLiggers.isNull());
  EXPECT_TRUE(geometry2D.isNull());
  EXPECT_TRUE(distributedLoads2D.isNull());
  EXPECT_FALSE(window->Commands().WindowOpen("distributedLoads2D"));
  EXPECT_TRUE(baseLoadCases) << "a window opened from the main menu stays";
  EXPECT_EQ(job.BeamCount, 2);
}

// DistributedLoadsWindow2D's OK in the continuous-beam wizard opens the load plot on the
// case chosen in the wizard, beam loads shown.
TEST_F(WizardsInProgram, TheLoadWindowsOkOpensThePlotOnTheWizardsCase) {
  AppSettings().NumericPlusGraphic = true;
  StartProgram();
  Trigger("Wizarddoorgaandebalk1");
  Settle();
  ASSERT_TRUE(WizardDoorgaandeLiggers);
  BeamWizardWindow* w = WizardDoorgaandeLiggers;
  Spans(w, "2");
  TypeSpan(w, 2, "4");
  TypeSpan(w, 3, "6");
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  w->ShowBaseCaseCount(2);
  w->findChild<QComboBox*>("ComboBox1")->setEditText("  2");
  Button(w, "Button4")->click();
  Settle();
  ASSERT_TRUE(distributedLoads2D);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_TRUE(loadResult2D.isNull());
  Button(distributedLoads2D, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(distributedLoads2D.isNull());
  ASSERT_TRUE(loadResult2D) << ::testing::PrintToString(ui.TextNumbers());
  EXPECT_EQ(state.PlotKind, PlotBeamLoads);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  // The wizard closes the plot window with it.
  ui.answers.assign(2, Answer::Yes);
  Button(w, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(loadResult2D.isNull());
}

// A wizard command answered No at 4418 and a tool opened and closed on a
// job read from file: the job and the check marks are as they were.
TEST_F(WizardsInProgram, OpeningAndLeavingAWizardOrToolKeepsTheJobRead) {
  AppSettings().NumericPlusGraphic = false;
  StartProgram();
  struct Step {
    const char* example;
    const char* what;
    std::function<void()> openAndLeave;
    std::vector<int> texts;
  };
  const auto wizardNo = [this](const char* item) {
    return [this, item] {
      ui.answers = {Answer::No};
      Trigger(item);
      Settle();
    };
  };
  const Step steps[] = {
      {"continuous-beam.qvi", "continuous-beam wizard", wizardNo("Wizarddoorgaandebalk1"), {4418}},
      {"continuous-beam.qvi", "spring-supported beam wizard",
       wizardNo("Wizardverendondersteundedoogaandebalken1"), {4418}},
      {"portal-frame.qvi", "grillage wizard in a 2D job", wizardNo("Wizardbalkrooster1"),
       {GrillageNeeds3DJobText}},
      {"space-frame.q3i", "grillage wizard", wizardNo("Wizardbalkrooster1"), {4418}},
      {"space-frame.q3i", "portal generator",
       [this] {
         OpenPortalGenerator3D();
         Settle();
         ASSERT_TRUE(portalGenerator);
         Button(portalGenerator, "BitBtn3")->click();
         Settle();
       },
       {}},
      {"space-frame.q3i", "plane-drawing tool",
       [this] {
         OpenPlaneDrawingTool3D(nullptr);
         Settle();
         ASSERT_TRUE(Qv2_3D_2Dschermen);
         Button(Qv2_3D_2Dschermen, "BitBtn3")->click();
         Settle();
       },
       {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ReadExample(s.example);
    const Job before = job;
    const std::map<QString, bool> marks = CheckMarks();
    s.openAndLeave();
    EXPECT_EQ(ui.TextNumbers(), s.texts);
    EXPECT_EQ(examples_test::DifferingFields(before, job), std::vector<std::string>{});
    EXPECT_EQ(CheckMarks(), marks);
    EXPECT_TRUE(WizardDoorgaandeLiggers.isNull() && WizardVerendOndersteund2D.isNull() &&
                WizardBalkrooster.isNull() && portalGenerator.isNull() &&
                Qv2_3D_2Dschermen.isNull());
    ui.events.clear();
    QFile::remove(QString::fromStdString(File(s.example)));
  }
}

}  // namespace
}  // namespace quorv::wizards_in_program_test
