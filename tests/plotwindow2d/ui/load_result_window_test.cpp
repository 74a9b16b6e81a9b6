// The 2D load and result window on the offscreen platform: opening, the
// clipboard, printing and a print that fails, the tab handlers run from
// another window, and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTemporaryDir>

#include "../plot_load_fixtures.h"
#include "loads2d/load_window_services.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "shell/ui/main_window.h"

namespace quorv::plot_test::load_result_window_test {
namespace {

// Each test drives a real LoadResultWindow2D over a two-beam frame with two load cases and then
// reads the outcome back from the window, its model, the job, the state and the recording user
// interface. The constructor fills a services record with pointers to the fixture's own members,
// and Open hands that record over, so settings and the print callback are arranged before Open is
// called. The open window is also reachable through the global loadResult2D, which outlives a
// single test. For that reason the session is reset at the start and a remaining window is deleted
// at the end.
struct WindowFixture : ::testing::Test {
  WindowFixture() {
    ResetLoadResultSession();
    job = LoadedFrame({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, 2);
    AddPoint(job, 1, 1, 5.0, 10.0);
    AddDistributed(job, 2, 2, 3.0, 3.0);
    // The kind is chosen before opening because the window's title depends on it: text 1899 for
    // beam loads, 1900 for nodal loads.
    state.PlotKind = PlotBeamLoads;
    settings.SoundOnWarnings = true;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
  }
  // This body runs before the members are destroyed, so the window goes while the job, state and
  // store it was given pointers to still exist. A window that a test has already closed leaves
  // loadResult2D null and is not deleted twice.
  ~WindowFixture() override {
    if (loadResult2D) delete loadResult2D.data();
  }
  // Opening can yield null, so callers assert on the result. The event passes after the resize let
  // pending layout and paint events run; sizes and PaintCount are meaningful only after that.
  LoadResultWindow2D* Open() {
    LoadResultWindow2D* w = OpenLoadResultWindow2D(services);
    if (w != nullptr) {
      w->resize(800, 600);
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }
    return w;
  }
  QTemporaryDir dir;
  Job job;
  ProgramState state;
  Settings settings;
  // Members are initialised in declaration order, so dir has to stay above store, whose path comes
  // from it.
  SettingsStore store{dir.filePath("quorv.ini")};
  RecordingUserInterface ui;
  LoadResultWindowServices services;
};

TEST_F(WindowFixture, OpensOnTheFirstBaseCaseAndDrawsItsLoads) {
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(loadResult2D.data(), w);
  EXPECT_EQ(w->TabSet1()->count(), 2);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(1899));
  EXPECT_GT(w->PaintCount(), 0);
  // A second opening replaces the window.
  LoadResultWindow2D* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(loadResult2D.data(), again);
}

TEST_F(WindowFixture, TheUnzoomedPlotFitsItsBoxWithoutScrollBars) {
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  auto* box = w->findChild<QScrollArea*>("ScrollBox1");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->widget(), nullptr);
  // An image a frame's width too large brings up both scroll bars and cuts
  // off the right and bottom edges of the plot.
  EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(box->verticalScrollBar()->isVisible());
  // Equal sizes ask for more than hidden scroll bars: a plot smaller than its box would hide them
  // too.
  EXPECT_EQ(box->widget()->size(), box->viewport()->size());
}

TEST_F(WindowFixture, AnotherWindowChoosingATabRunsTheTabHandlers) {
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  const int paints = w->PaintCount();
  // Tab indexes count from 0, so 1 is the second base case. No event pass follows, so the repaint
  // checked below has to happen inside this call.
  ASSERT_TRUE(w->SelectCaseTab(1));
  EXPECT_EQ(job.LoadCaseIndex, 1);
  EXPECT_EQ(w->Model().WindowCaseIndex, 1);
  EXPECT_EQ(w->TabSet1()->currentIndex(), 1);
  EXPECT_GT(w->PaintCount(), paints);
  // With two tabs only 0 and 1 exist; index 5 is refused and the current case stays as it was.
  EXPECT_FALSE(w->SelectCaseTab(5));
  EXPECT_EQ(w->Model().WindowCaseIndex, 1);
}

TEST_F(WindowFixture, LoadWindowsTakeTheWindowBackToBaseCasesBeforeLockingTheChoice) {
  Combination(job, 1, {1, 2}, {1.35, 1.5});
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->CheckCombinations();
  // Confirms that the window really shows combinations first; otherwise the return to base cases
  // below would prove nothing.
  ASSERT_FALSE(state.Work.ShowBaseCases);
  LoadPlotWindow& plot = LoadResultWindowForLoadWindows();
  EXPECT_TRUE(plot.IsOpen());
  plot.DisableCombinationChoice();
  EXPECT_TRUE(state.Work.ShowBaseCases);
  EXPECT_TRUE(w->Model().Controls().RadioButton1);
  EXPECT_FALSE(w->Model().Controls().IsEnabled("RadioButton2"));
  // Two tabs mean the two base cases again, as the job has just one combination.
  EXPECT_EQ(w->TabSet1()->count(), 2);
}

TEST_F(WindowFixture, ClipboardFormats) {
  for (bool vector : {true, false}) {
    settings.VectorFormatToClipboard = vector;
    LoadResultWindow2D* w = Open();
    ASSERT_NE(w, nullptr);
    // The beep counter runs on across both passes, so each pass compares with its own starting
    // value. The beep itself depends on SoundOnWarnings, which the fixture turns on.
    const int beeps = ui.beeps;
    w->CopyToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // The plain image is offered in both passes, the SVG form only when the vector setting is on.
    EXPECT_EQ(data->hasFormat("image/svg+xml"), vector);
    if (vector) {
      EXPECT_TRUE(QSvgRenderer(data->data("image/svg+xml")).isValid());
    }
    EXPECT_FALSE(w->Model().MetafileMode);
    EXPECT_EQ(ui.beeps, beeps + 1);
  }
}

TEST_F(WindowFixture, PrintingDrawsOnePageWithTheLoadTitle) {
  const QString pdf = dir.filePath("loads.pdf");
  // Takes the place of the print dialog: it directs the printer to a PDF file, and returning true
  // means the user accepted.
  services.printDialog = [pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->PrintPlot();
  EXPECT_FALSE(w->Model().PrintingPlot);
  EXPECT_FALSE(ui.noticeOpen);
  ASSERT_FALSE(ui.noticeSteps.empty());
  EXPECT_EQ(ui.noticeSteps[0], Text(1378));
  EXPECT_EQ(settings.PrintHeaderText, "Quorvel 2-dimensional");
  ASSERT_TRUE(QFile::exists(pdf));
  // The checks above need no outside programs; the page count and the text are read with command
  // line tools, so the test is skipped from here on without them.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished());
  const QString about = QString::fromUtf8(info.readAllStandardOutput());
  // The newline directly after the 1 keeps a count such as 10 from matching.
  EXPECT_TRUE(about.contains(QRegularExpression("Pages:\\s+1\\n")));
  EXPECT_TRUE(about.contains("Quorvel 2-dimensional"));
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QByteArray out = text.readAllStandardOutput();
  EXPECT_TRUE(out.contains("BEAM LOADS on the quorvel"));
  EXPECT_TRUE(out.contains("BASE load case: 1"));
}

TEST_F(WindowFixture, APrintThatCannotBeWrittenLeavesNothingHalfSet) {
  services.printDialog = [this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the printer cannot create its file although the dialog was
    // accepted.
    printer.setOutputFileName(dir.filePath("missing/folder/loads.pdf"));
    return true;
  };
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  w->PrintPlot();
  EXPECT_FALSE(w->Model().PrintingPlot);
  EXPECT_FALSE(ui.noticeOpen);
  // Running events first makes sure that a message posted for later is counted too; exactly one
  // message, 4466, is expected.
  for (int k = 0; k < 3; ++k) QApplication::processEvents();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4466});
  // The window goes on painting.
  const int paints = w->PaintCount();
  w->requestRepaint();
  // One request gives exactly one paint, and it happens before requestRepaint returns.
  EXPECT_EQ(w->PaintCount(), paints + 1);
}

TEST_F(WindowFixture, CtrlPPrintsOnKeyRelease) {
  int dialogs = 0;
  services.printDialog = [&dialogs](QPrinter&) {
    ++dialogs;
    // Returning false acts as a cancelled dialog, so the test counts how often printing is asked
    // for without printing.
    return false;
  };
  LoadResultWindow2D* w = Open();
  ASSERT_NE(w, nullptr);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier);
  // The key goes to the tab bar rather than the window, so the shortcut must also work while a
  // child control receives the keyboard input.
  QApplication::sendEvent(w->TabSet1(), &release);
  EXPECT_EQ(dialogs, 1);
  QKeyEvent plain(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier);
  QApplication::sendEvent(w->TabSet1(), &plain);
  EXPECT_EQ(dialogs, 1);
}

// The main window's load plot commands open the window in the document
// area for beam loads or nodal loads, replace an open one, and stay
// disabled while it is open.
TEST_F(WindowFixture, LoadPlotCommandsOfTheMainWindow) {
  ScopedSettings keep;
  ScopedSettingsStore scoped(dir.filePath("main.ini"));
  MainWindowOptions options;
  options.store = &scoped.Store();
  options.isUserAdmin = [] { return false; };
  MainWindow main(job, state, ui, std::move(options));
  InstallLoadResultWindow2D(main, job, state, ui);
  QAction* beams = main.MenuAction("plotStaafbelastingen1");
  QAction* nodes = main.MenuAction("plotKnoopbelastingen1");
  ASSERT_NE(beams, nullptr);
  ASSERT_NE(nodes, nullptr);
  // Triggering a disabled QAction does nothing, so the command is enabled by hand; the same goes
  // for the nodal command further down, which the open window has disabled.
  beams->setEnabled(true);
  beams->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(loadResult2D.isNull());
  EXPECT_EQ(state.PlotKind, PlotBeamLoads);
  EXPECT_EQ(main.mdiArea()->subWindowList().back()->widget(), loadResult2D.data());
  EXPECT_TRUE(loadResult2D->Model().Windows().LoadPlotActive);
  EXPECT_FALSE(beams->isEnabled());
  EXPECT_FALSE(nodes->isEnabled());
  // A second guarded pointer keeps watching the first window after loadResult2D has moved on to
  // its replacement.
  QPointer<LoadResultWindow2D> first(loadResult2D);
  nodes->setEnabled(true);
  nodes->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(first.isNull());
  ASSERT_FALSE(loadResult2D.isNull());
  EXPECT_EQ(state.PlotKind, PlotNodalLoads);
  EXPECT_EQ(loadResult2D->windowTitle().toStdString(), Text(1900));
  loadResult2D->close();
  QApplication::processEvents();
  EXPECT_TRUE(loadResult2D.isNull());
  EXPECT_TRUE(beams->isEnabled());
  EXPECT_TRUE(nodes->isEnabled());
}

}  // namespace
}  // namespace quorv::plot_test::load_result_window_test
