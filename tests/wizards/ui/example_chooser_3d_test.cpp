// The 3D example chooser, driven offscreen on a stand-in main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../../shell/shell_test_support.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/example_commands.h"
#include "wizards/ui/example_chooser_3d.h"

namespace quorv::example_chooser_3d_test {
namespace {

const std::string kExamples = std::string(QUORV_RESOURCES_DIR) + "/examples/";

// The shell fixture supplies the job, program state, main window and message recorder; this one
// adds the chooser's services and throwaway settings. Tests open the chooser, click, call Settle
// and then inspect the recorders.
struct ChooserFixture : ::testing::Test, shell_test::ShellFixture {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SetLanguage(CurrentLanguage(), 2);
    AppSettings().SoundOnWarnings = true;
    services.store = &storeScope.Store();
    // The services only note their names, so a test can check both whether they ran and in which
    // order.
    services.plotGeometry = [this] { order.push_back("plot"); };
    services.closeAllWindows = [this] { order.push_back("close all"); };
    // The caption is read from the state when asked for, so it shows a file name set later by the
    // example.
    window.captionSource = [this] { return state.JobFileName; };
    // A 2D job of the user's, saved under its own name.
    job = shell_test::Cantilever2D();
    state.JobFileName = "portal.qvi";
    state.JobBaseName = "portal";
  }
  void TearDown() override {
    // Some tests end with the chooser still open. The global pointer outlives the fixture, so the
    // window is deleted here rather than carried into the next test.
    if (RekenVoorbeelden3D) delete RekenVoorbeelden3D.data();
  }
  TRekenVoorbeelden3D* Open(const std::string& folder) {
    // The caller does not own this pointer: the chooser is deleted after it closes, so after
    // Settle tests look at the global pointer instead.
    auto* chooser = new TRekenVoorbeelden3D(ExampleContextOf(shell), services, folder,
                                            QString::fromStdString(std::string(QUORV_RESOURCES_DIR) + "/wizards/"),
                                            dir.filePath(QStringLiteral("place.ini")));
    chooser->show();
    return chooser;
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      // Qt does not run deferred deletes from a plain processEvents call outside an event loop, so
      // they are sent explicitly. Repeating the pair lets events posted in one round be handled in
      // the next.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& e : ui.events) numbers.push_back(e.textNo);
    return numbers;
  }

  // The folder must be declared before storeScope, whose initialiser uses its path. Destruction
  // runs in reverse, so the store goes before the folder is removed.
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedSettingsStore storeScope{dir.filePath(QStringLiteral("quorv.ini"))};
  LoadExampleServices services;
  std::vector<std::string> order;
};

TEST_F(ChooserFixture, OpensOnTheArchBridgeAndThePictureFollowsTheItem) {
  TRekenVoorbeelden3D* chooser = Open(kExamples);
  EXPECT_EQ(RekenVoorbeelden3D.data(), chooser);
  EXPECT_EQ(chooser->windowTitle().toStdString(), Text(3648));
  EXPECT_EQ(chooser->RadioGroup1->title().toStdString(), Text(3649));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chooser->Items[i]->text().toStdString(), Text(3650 + i));
  EXPECT_EQ(chooser->ItemIndex(), 0);
  EXPECT_FALSE(chooser->BitBtn2->isVisible());
  EXPECT_EQ(chooser->BitBtn1->text(), QStringLiteral("&OK"));
  EXPECT_EQ(chooser->BitBtn3->text().toStdString(), Text(383));
  const QLabel* images[3] = {chooser->Image1, chooser->Image2, chooser->Image3};
  // The round starts on the item already selected and ends by returning to it, so pictures must be
  // hidden again as well as shown.
  for (int item : {0, 2, 1, 0}) {
    chooser->Items[item]->click();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->isVisible(), i == item) << item << " " << i;
    EXPECT_FALSE(images[item]->pixmap().isNull()) << item;
  }
}

TEST_F(ChooserFixture, TheWorkshopIsReadAndTheMainWindowEntersTheExampleState) {
  TRekenVoorbeelden3D* chooser = Open(kExamples);
  chooser->Items[1]->click();
  chooser->BitBtn1->click();
  // The click only starts the closing; the chooser's deletion has to be run before the pointer
  // below can be null.
  Settle();
  EXPECT_TRUE(RekenVoorbeelden3D.isNull());
  EXPECT_TRUE(job.Is3D());
  EXPECT_EQ(job.NodeCount, 20);
  EXPECT_TRUE(job.StaticCalculation);
  EXPECT_FALSE(job.GeomNonLinear);
  EXPECT_TRUE(state.ExampleLoaded);
  EXPECT_EQ(state.JobFileName, "Example.Q3I");
  EXPECT_EQ(state.JobBaseName, "Example");
  EXPECT_TRUE(state.Display.LatticeSetByUser);
  EXPECT_TRUE(state.Display.AxisNormalDirection[2]);
  EXPECT_EQ(Shown(), std::vector<int>{3654});
  ASSERT_FALSE(window.captions.empty());
  EXPECT_EQ(window.captions.back(), "Example.Q3I");
  // Open windows are closed before the new plot is made, and each happens once.
  EXPECT_EQ(order, (std::vector<std::string>{"close all", "plot"}));
  EXPECT_GE(window.Count("CloseGeometryWindows"), 1);
  EXPECT_EQ(window.Count("SetMenusForCalculationType(true)"), 1);
  // These items stay disabled for a freshly loaded example, while the group below must be usable
  // at once.
  for (const char* item : {"Grafisch1", "Rapportgenerator1", "Eigenfrequenties1"})
    EXPECT_FALSE(window.ItemEnabled(item)) << item;
  for (const char* item : {"ToolButton2", "SchrijvenGeg", "Controleplots1"})
    EXPECT_TRUE(window.ItemEnabled(item)) << item;
}

TEST_F(ChooserFixture, TheArchBridgeIsBuiltOverA2DJob) {
  TRekenVoorbeelden3D* chooser = Open(kExamples);
  // No item is clicked first, so this also shows that OK acts on the preselected item 0.
  chooser->BitBtn1->click();
  Settle();
  EXPECT_EQ(job.FrameMode, FrameMode3D);
  EXPECT_EQ(job.NodeCount, 64);
  EXPECT_TRUE(state.ExampleLoaded);
  EXPECT_EQ(Shown(), std::vector<int>{3654});
  EXPECT_TRUE(state.PlotLayoutStored);
}

TEST_F(ChooserFixture, CancelAndEscapeLeaveTheJobAsItWas) {
  // Taken once, before both rounds, so a change left by the Cancel round would also fail the
  // Escape round.
  const Job before = job;
  for (const bool escape : {false, true}) {
    TRekenVoorbeelden3D* chooser = Open(kExamples);
    // A different example is selected first, to show that selecting alone does not touch the job.
    chooser->Items[2]->click();
    if (escape) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // The key goes straight to the chooser, so the test does not depend on which window has
      // focus offscreen.
      QApplication::sendEvent(chooser, &esc);
    } else {
      chooser->BitBtn3->click();
    }
    Settle();
    EXPECT_TRUE(RekenVoorbeelden3D.isNull());
    EXPECT_EQ(job.FrameMode, FrameMode2D);
    EXPECT_TRUE(job == before);
    EXPECT_EQ(state.JobFileName, "portal.qvi");
    EXPECT_FALSE(state.ExampleLoaded);
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST_F(ChooserFixture, AMissingPylonSays3653AndLeavesNoExampleState) {
  QTemporaryDir empty;
  const Job before = job;
  // Only the examples folder is replaced by an empty one; the chooser's own resources still come
  // from the usual place.
  TRekenVoorbeelden3D* chooser = Open(empty.path().toStdString());
  chooser->Items[2]->click();
  chooser->BitBtn1->click();
  Settle();
  // The chooser closes after a failed read too, not only after success.
  EXPECT_TRUE(RekenVoorbeelden3D.isNull());
  EXPECT_EQ(Shown(), std::vector<int>{3653});
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(job == before);
  EXPECT_EQ(state.JobFileName, "portal.qvi");
  EXPECT_FALSE(state.ExampleLoaded);
  // Neither service ran, so the failure was met before any window was closed or plot made.
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(window.Count("UpdateMainCaption"), 0);
}

TEST_F(ChooserFixture, TheExampleCommandOpensTheChooserAndKeepsItsPlace) {
  storeScope.Store().WriteString("QUORV2.Instel/ExampleDirectory", "ExampleDirectory",
                                 dir.filePath(QStringLiteral("examples")).toStdString());
  ProgramExamples examples(ExampleContextOf(shell), services);
  // The chooser is requested with the job already in 3D mode; the empty event list below shows
  // that no message came up.
  job.FrameMode = FrameMode3D;
  LoadExample(shell, true, examples, services);
  ASSERT_FALSE(RekenVoorbeelden3D.isNull());
  EXPECT_TRUE(ui.events.empty());
  // Opening it again replaces the open one.
  TRekenVoorbeelden3D* first = RekenVoorbeelden3D.data();
  // A guarded pointer turns null when its window is deleted. Comparing addresses would prove less,
  // since the new chooser could reuse the old memory.
  QPointer<TRekenVoorbeelden3D> watch(first);
  LoadExample(shell, true, examples, services);
  Settle();
  EXPECT_TRUE(watch.isNull());
  ASSERT_FALSE(RekenVoorbeelden3D.isNull());
  // The 2D builders build.
  job = Job();
  job.StaticCalculation = false;
  // With false the example is built within the call, without a chooser, so the result can be
  // checked without Settle.
  LoadExample(shell, false, examples, services);
  EXPECT_EQ(job.NodeCount, 14);
  EXPECT_EQ(state.JobFileName, "Example.QVI");
}

}  // namespace
}  // namespace quorv::example_chooser_3d_test
