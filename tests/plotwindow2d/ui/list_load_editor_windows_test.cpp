// The distributed and nodal load editors and the plot options dialog over
// the real 2D load window on the offscreen platform: a click on a beam or a
// double click on a node opens the editor, Enter stores, and the options
// dialog follows its opener. With QUORV_GRAB_DIR set the editors and the
// dialog are drawn into PNG files in each language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdlib>

#include "../../host/ui/recording_input_host.h"
#include "../plot_load_fixtures.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "loads2d/ui/beam_load_windows_2d.h"
#include "loads2d/ui/load_windows_2d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/list_load_editors_2d.h"
#include "plotwindow2d/plot_options_2d.h"
#include "plotwindow2d/ui/list_load_editor_windows_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/plot_options_window_2d.h"

namespace quorv::plot_test::list_load_editor_windows_test {
namespace {

// Takes the list editors and the options dialog through whole user actions: open the load window,
// arm a kind, click the plot, type, and confirm or leave. The fixture lends its job, state,
// settings and store to the windows, and the tests compare what a window shows with what reaches
// the job or the store. When a grid window of the same kind is open, an editor writes into that
// window's working copy, and the job changes only on that window's own OK. Closing goes through
// deferred deletion, so Flush has to run before a test checks that a window is gone.
struct EditorsFixture : ::testing::Test {
  EditorsFixture() {
    ResetLoadResultSession();
    // Beams 1 (0,0)-(10,0), 2 (10,0)-(10,5) and 3 (0,5)-(10,5).
    job = LoadedFrame({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{1, 2}, {2, 3}, {4, 3}}, 2);
    // The order matters: the load on beam 3 comes first, so the only distributed load of beam 1 is
    // second in the list of the case.
    AddDistributed(job, 1, 3, 2.0, 3.0);
    AddDistributed(job, 1, 1, 1.0, 1.0);
    AddPoint(job, 1, 1, 4.0, 10.0);
    // Each node has three values in a row. Node 3 has index 2, so its second value is at 3 * 2 + 1
    // = 7.
    job.NodalLoads[0][3 * 2 + 1] = 2.5;  // node 3, F-Y
    state.PlotKind = PlotBeamLoads;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.store = &store;
  }
  // The windows use the members by address and must be gone before those are destroyed. Both
  // globals are guarded pointers, so a window that a test has already closed is null here and is
  // not deleted twice.
  ~EditorsFixture() override {
    if (plotOptions2D) delete plotOptions2D.data();
    if (loadResult2D) delete loadResult2D.data();
  }
  LoadResultWindow2D* Open() {
    LoadResultWindow2D* w = OpenLoadResultWindow2D(services);
    w->resize(800, 600);
    w->show();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    return w;
  }
  // Valid only after a paint at the current size, which is why Open pumps events before it
  // returns. The rounded offset is moved by the clip origin: an offset of 2.5 at a scale of 40
  // gives 100, plus a PlotClipLeft of 12 makes 112.
  static QPoint At(LoadResultWindow2D* w, double x, double y) {
    const PlotMapping& m = w->Model().Mapping();
    return QPoint(static_cast<int>(std::lround((x - m.PlotXMin) * m.PlotScaleX)) + m.PlotClipLeft,
                  static_cast<int>(std::lround((y - m.PlotYMin) * m.PlotScaleY)) + m.PlotClipTop);
  }
  // The left button is the cause of each event sent here. buttons tells what is held afterwards,
  // so a release passes none.
  static void Send(LoadResultWindow2D* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    QWidget* image = w->Control("Image1");
    QMouseEvent e(type, QPointF(p), image->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(image, &e);
  }
  static void LeftClick(LoadResultWindow2D* w, QPoint p) {
    Send(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
  }
  static void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  static void Button(LoadResultWindow2D* w, const char* name) {
    static_cast<QToolButton*>(w->Control(name))->click();
  }
  // A window closed with deleteLater waits for a DeferredDelete event, which processEvents can
  // leave in the queue when no event loop is running. Sending those events first makes the guarded
  // pointers null, and the second call handles what the deletion posted, such as repaints.
  static void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // Held for the whole test, because one test compares a tab caption with a literal English text.
  ScopedLanguage english{2};
  QTemporaryDir dir;
  Job job;
  ProgramState state;
  Settings settings;
  // Must stay below dir, since members are initialised in the order of declaration and the path
  // comes from dir.
  SettingsStore store{dir.filePath("quorv.ini")};
  RecordingUserInterface ui;
  LoadResultWindowServices services;
};

TEST_F(EditorsFixture, ABeamClickOpensTheDistributedEditorAndEnterStores) {
  LoadResultWindow2D* w = Open();
  Button(w, "SpeedButton10");
  Button(w, "SpeedButton11");
  LeftClick(w, At(w, 5, 0));
  ASSERT_TRUE(distributedLoadEditor2D);
  EXPECT_EQ(distributedLoadEditor2D->windowTitle().toStdString(), Text(2199));
  EXPECT_EQ(distributedLoadEditor2D->parentWidget(), w);
  auto* tabs = distributedLoadEditor2D->TabSet1();
  ASSERT_EQ(tabs->count(), 2);
  // The tab carries the position in the list of the whole case, not the position on the beam: the
  // load of beam 1 is its first but the second of the case.
  EXPECT_EQ(tabs->tabText(0).toStdString(), "Pos nr. 2");
  // With one load on the beam, index 1 is the Add tab, whose cells start at zero.
  tabs->setCurrentIndex(1);
  // The program's input grid: typing keeps the characters of a number.
  InputGridView* grid = distributedLoadEditor2D->StringGrid1();
  EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "     0.000");
  EXPECT_EQ(grid->Grid().EditorTextEdited(1, 0, "4a"), "4");
  grid->Grid().EditorTextEdited(1, 1, "6");
  // A second guarded pointer follows this very editor, so the check after Enter proves that the
  // object was destroyed and not just that the global was cleared.
  QPointer<DistributedLoadEditorWindow2D> editor = distributedLoadEditor2D;
  Press(editor, Qt::Key_Return);
  Flush();
  EXPECT_TRUE(editor.isNull());
  // Two loads were there before, so the new one is at position 2. Its 6 from row 1 is the value
  // SizeJ.
  ASSERT_EQ(job.DistributedLoadCounts[0], 3);
  EXPECT_EQ(job.DistributedLoads[0].Beam[2], 1);
  EXPECT_EQ(job.DistributedLoads[0].SizeJ[2], 6.0);
  EXPECT_TRUE(w->Control("UndoButton")->isEnabled());
  // Esc leaves without a change; closing the window takes an editor along.
  LeftClick(w, At(w, 5, 5));
  ASSERT_TRUE(distributedLoadEditor2D);
  Press(distributedLoadEditor2D, Qt::Key_Escape);
  Flush();
  EXPECT_FALSE(distributedLoadEditor2D);
  Button(w, "SpeedButton14");
  LeftClick(w, At(w, 5, 0));
  ASSERT_TRUE(pointLoadEditor2D);
  w->close();
  Flush();
  EXPECT_FALSE(pointLoadEditor2D);
}

TEST_F(EditorsFixture, ANodeDoubleClickOpensTheNodalEditor) {
  // Set before Open, so the window starts with the nodal loads.
  state.PlotKind = PlotNodalLoads;
  LoadResultWindow2D* w = Open();
  Button(w, "SpeedButton6");
  Button(w, "SpeedButton8");
  const QPoint node3 = At(w, 10, 5);
  // Qt reports a double click as press, release, double click, release, with the double click in
  // place of the second press. The same order is sent here by hand.
  LeftClick(w, node3);
  Send(w, QEvent::MouseButtonDblClick, node3, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, node3, Qt::NoButton);
  ASSERT_TRUE(nodalLoadEditor2D);
  EXPECT_EQ(nodalLoadEditor2D->windowTitle().toStdString(), Text(2019));
  auto* value = nodalLoadEditor2D->findChild<QLineEdit*>("MaskEdit1");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->text().toStdString(), "     2.500");
  value->setText("4");
  nodalLoadEditor2D->findChild<QPushButton*>("BitBtn1")->click();
  Flush();
  EXPECT_FALSE(nodalLoadEditor2D);
  // The same slot that the fixture filled with 2.5 now holds the typed 4, so the editor wrote to
  // the picked node and component.
  EXPECT_EQ(job.NodalLoads[0][3 * 2 + 1], 4.0);
}

TEST_F(EditorsFixture, OptionsFromTheLoadWindowApplyAndRepaint) {
  LoadResultWindow2D* w = Open();
  w->OpenOptions();
  ASSERT_TRUE(plotOptions2D);
  EXPECT_EQ(plotOptions2D->parentWidget(), w);
  // isVisibleTo asks whether the control would show if the dialog did, so the answer does not
  // depend on the dialog being on screen.
  EXPECT_FALSE(plotOptions2D->Control("GroupBox2")->isVisibleTo(plotOptions2D));
  EXPECT_TRUE(plotOptions2D->Control("BitBtn2")->isVisibleTo(plotOptions2D));
  EXPECT_TRUE(plotOptions2D->Control("CheckBox7")->isEnabled());
  EXPECT_FALSE(plotOptions2D->Control("CheckBox5")->isEnabled());
  // A second opening replaces the first dialog.
  QPointer<PlotOptionsWindow2D> first = plotOptions2D;
  w->OpenOptions();
  // Checked without Flush: opening again has to destroy the old dialog at once and not by deferred
  // deletion.
  EXPECT_TRUE(first.isNull());
  auto* values = static_cast<QCheckBox*>(plotOptions2D->Control("CheckBox4"));
  // The box may start either way, so it is brought to checked first. The click after that surely
  // clears it, and CheckBox9 must follow both states.
  if (!values->isChecked()) values->click();
  EXPECT_TRUE(plotOptions2D->Control("CheckBox9")->isEnabled());
  values->click();
  EXPECT_FALSE(plotOptions2D->Control("CheckBox9")->isEnabled());
  // The flag is set directly in place of a dragged zoom. Apply must clear it and repaint.
  w->Model().WindowState().ZoomRectActive = true;
  const int paints = w->PaintCount();
  static_cast<QPushButton*>(plotOptions2D->Control("BitBtn1"))->click();
  Flush();
  EXPECT_FALSE(w->Zoomed());
  EXPECT_GT(w->PaintCount(), paints);
  ASSERT_TRUE(plotOptions2D) << "Apply keeps the dialog beside the load window";
  w->close();
  Flush();
  EXPECT_FALSE(plotOptions2D);
}

TEST_F(EditorsFixture, OptionsFromTheOutputWindowCloseOnApply) {
  // A plain widget stands for the opener. It is declared before the dialog and outlives it, since
  // Apply closes the dialog within the test.
  QWidget output;
  // Set to true so that the check below proves that opening the dialog clears it.
  state.Display.SupportReactionsChosen = true;
  settings.VectorFormatToClipboard = false;
  // The value goes to the settings and to the store, so both agree when the dialog opens.
  WriteClipboardFormatSetting(store, settings);
  PlotOptionsServices2D s{&job, &state, &settings, &store, {}};
  PlotOptionsWindow2D* d = OpenPlotOptionsFromOutput2D(output, s);
  ASSERT_TRUE(plotOptions2D);
  EXPECT_EQ(d->parentWidget(), &output);
  // Opening alone changes the state, before any control is touched: the colour choice is on and
  // the kind has moved from beam loads to beam forces.
  EXPECT_TRUE(state.PlotColourChoice);
  EXPECT_EQ(state.PlotKind, PlotBeamForces);
  EXPECT_FALSE(state.Display.SupportReactionsChosen);
  // The reverse of the dialog opened from the load window: GroupBox2 is shown, BitBtn2 is hidden
  // and CheckBox5 can be used.
  EXPECT_TRUE(d->Control("GroupBox2")->isVisibleTo(d));
  EXPECT_FALSE(d->Control("BitBtn2")->isVisibleTo(d));
  EXPECT_TRUE(d->Control("Panel3")->isVisibleTo(d));
  EXPECT_TRUE(d->Control("CheckBox5")->isEnabled());
  static_cast<QCheckBox*>(d->Control("CheckBox8"))->click();
  EXPECT_FALSE(d->Control("Panel3")->isVisibleTo(d));
  static_cast<QRadioButton*>(d->Control("RadioButton2"))->click();
  static_cast<QPushButton*>(d->Control("BitBtn1"))->click();
  Flush();
  EXPECT_FALSE(plotOptions2D);
  // Read back into a fresh object, so the landscape choice must have reached the store and not
  // only the settings in memory.
  Settings read;
  ReadGraphicsDirectionSetting(store, read);
  EXPECT_TRUE(read.PlotPrinterLandscape);
}

TEST_F(EditorsFixture, TheOpenGridWindowShowsTheCountAtOnceAndTheColourChoiceEnds) {
  // A grid window of the point kind as the load windows build it: its count
  // box under its own name.
  QWidget points;
  points.setObjectName("pointLoads2D");
  auto* box = new CountBox(&points);
  box->Edit()->setText("  2");
  // Set as the options of the output window leave it, so that opening the load window has
  // something to end.
  state.PlotColourChoice = true;
  LoadResultWindow2D* w = Open();
  EXPECT_FALSE(state.PlotColourChoice) << "the choice belongs to options of the output window";
  // Calling an empty function object would throw, so the test stops here if the window has not set
  // it.
  ASSERT_TRUE(w->Model().Input().showGridCount);
  // Kind 4 reaches the box of the point window, and the text is taken over as passed, padding
  // included.
  w->Model().Input().showGridCount(4, "   3");
  EXPECT_EQ(box->Edit()->text(), "   3");
  w->Model().Input().showGridCount(1, "  9");  // another kind's window
  EXPECT_EQ(box->Edit()->text(), "   3");
}

// The load windows of a main window: they go into its document area.
class DocumentAreaHost : public host_test::RecordingInputHost {
 public:
  // Only a reference is kept, so the area has to outlive the host. In the test below the main
  // window owns the area and is declared first.
  explicit DocumentAreaHost(QMdiArea& area) : area_(area) {}
  // addSubWindow wraps the window in a QMdiSubWindow and returns that frame, which is what must be
  // shown. The frame becomes the parent of the window, and the test relies on this to activate
  // windows.
  void PlaceChildWindow(QWidget* window) override { area_.addSubWindow(window)->show(); }

 private:
  QMdiArea& area_;
};

// The open grid windows as the plot's editors write into them.
struct OpenGridWindows : LoadResultWindowHost {
  // Through this override the plot's editors find the model of an open grid window and store into
  // its working copy.
  LoadGridWindowModel* BeamLoadGrid(int kind) const override { return BeamLoadGrid2D(kind); }
};

TEST_F(EditorsFixture, APointWindowBesideThePlotKeepsTheEditorsCount) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1400, 900);
  main.show();
  DocumentAreaHost loadHost(*area);
  auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, loadHost});
  // The chooser is created directly here, so the global pointer is set by hand.
  beamLoadChooser2D = chooser;
  loadHost.PlaceChildWindow(chooser);
  auto* pointKind = chooser->findChild<QRadioButton*>("RadioButton4");
  ASSERT_NE(pointKind, nullptr);
  // The choice has to be made before OK is clicked, as OK opens the window of the checked kind.
  pointKind->setChecked(true);
  static_cast<QPushButton*>(chooser->findChild<QPushButton*>("BitBtn1"))->click();
  Flush();
  ASSERT_TRUE(pointLoads2D);
  auto* box = pointLoads2D->findChild<CountBox*>();
  ASSERT_NE(box, nullptr);
  OpenGridWindows grids;
  // The host and the placement must be in services before the plot opens. placeChild puts the plot
  // into the same area as the point window, so the two can take turns in front.
  services.host = &grids;
  services.placeChild = [area](QWidget* window) { area->addSubWindow(window)->show(); };
  LoadResultWindow2D* w = OpenLoadResultWindow2D(services);
  ASSERT_NE(w, nullptr);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  // As after a click on the plot: the keys go to the plot, not to a box of
  // the point window.
  w->Control("Image1")->setFocus();
  Flush();
  // A second point load on beam 1 through the editor's Add tab.
  Button(w, "SpeedButton10");
  Button(w, "SpeedButton14");
  LeftClick(w, At(w, 5, 0));
  ASSERT_TRUE(pointLoadEditor2D);
  // The Add tab is the last one: with one point load on beam 1 there are two tabs, and count - 1
  // gives index 1.
  pointLoadEditor2D->TabSet1()->setCurrentIndex(pointLoadEditor2D->TabSet1()->count() - 1);
  pointLoadEditor2D->StringGrid1()->Grid().EditorTextEdited(1, 0, "2");
  pointLoadEditor2D->StringGrid1()->Grid().EditorTextEdited(1, 1, "7");
  Press(pointLoadEditor2D, Qt::Key_Return);
  Flush();
  ASSERT_FALSE(pointLoadEditor2D);
  // The editor's load is in the working copy, which now counts two, while the job still has the
  // one from the fixture.
  EXPECT_EQ(pointLoads2D->Model().Working(0).Count, 2);
  EXPECT_EQ(job.PointLoadCounts[0], 1) << "the open window's working copy takes it";
  // The padding tells who wrote the text: the editor fills to four characters, the point window
  // itself to three.
  EXPECT_EQ(box->Edit()->text(), "   2");
  EXPECT_EQ(pointLoads2D->View()->rowCount(), 4);
  // The main window active again as the editor goes: the point window
  // behind the plot keeps what the editor showed ...
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&main, &activate);
  EXPECT_EQ(box->Edit()->text(), "   2");
  // ... until it comes in front, which shows the case as its activation does.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pointLoads2D->parentWidget()));
  Flush();
  EXPECT_EQ(box->Edit()->text(), "  2");
  EXPECT_EQ(pointLoads2D->Model().Working(0).Count, 2);
  // Its OK stores both loads.
  ui.answers.assign(2, Answer::Yes);
  static_cast<QPushButton*>(pointLoads2D->findChild<QPushButton*>("BitBtn1"))->click();
  Flush();
  EXPECT_EQ(job.PointLoadCounts[0], 2);
  // The added load is second in the list, at position 1, with the 7 typed in row 1 as its size.
  EXPECT_EQ(job.PointLoads[0].Size[1], 7.0);
}

// Pictures of the editors and the dialog in each language, to look at.
TEST_F(EditorsFixture, LookInEachLanguage) {
  const char* grabDir = std::getenv("QUORV_GRAB_DIR");
  if (grabDir == nullptr) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  const QString folder = QString::fromLocal8Bit(grabDir);
  for (int language : {1, 2, 3}) {
    ScopedLanguage scoped(language);
    const QString tag = QStringLiteral("_%1.png").arg(language);
    LoadResultWindow2D* w = Open();
    Button(w, "SpeedButton10");
    // Each kind has its own editor pointer, so the four editors opened on beam 1 can be collected
    // and drawn together below.
    for (const char* kind : {"SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton14"}) {
      Button(w, kind);
      LeftClick(w, At(w, 5, 0));
    }
    QApplication::processEvents();
    const std::pair<QWidget*, const char*> editors[] = {
        {distributedLoadEditor2D.data(), "distributed"},
        {blockLoadEditor2D.data(), "block"},
        {triangularLoadEditor2D.data(), "triangular"},
        {pointLoadEditor2D.data(), "point"}};
    for (const auto& [editor, name] : editors)
      if (editor != nullptr) {
        editor->adjustSize();
        editor->grab().save(folder + "/editor_" + name + tag);
      }
    job.NodalLoads[0][3 * 2 + 1] = 2.5;
    // The nodal editor is built directly and not by a double click, so the node and the case it
    // reads are set first. Both count from 0: 2 is node 3 and 0 is case 1.
    w->Model().Input().PickedNode = 2;
    w->Model().Input().NodalInputCase = 0;
    Button(w, "SpeedButton6");
    Button(w, "SpeedButton8");
    auto* nodal = new NodalLoadEditorWindow2D(*w);
    nodal->show();
    nodal->adjustSize();
    nodal->grab().save(folder + "/editor_nodal" + tag);
    w->OpenOptions();
    plotOptions2D->adjustSize();
    plotOptions2D->grab().save(folder + "/options_load_window" + tag);
    QWidget output;
    PlotOptionsServices2D s{&job, &state, &settings, &store, {}};
    PlotOptionsWindow2D* d = OpenPlotOptionsFromOutput2D(output, s);
    d->adjustSize();
    d->grab().save(folder + "/options_output_window" + tag);
    // Deleted before its parent widget goes out of scope at the end of the pass.
    delete d;
    // Closed in each pass, so that the next window and its editors are built in the next language.
    w->close();
    Flush();
  }
}

}  // namespace
}  // namespace quorv::plot_test::list_load_editor_windows_test
