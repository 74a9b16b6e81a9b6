// The 2D input and load windows as a user drives them, opened from the main
// window's menu on a job read from file: a click on a cell and keys (the
// value the click selected is typed over), Tab, Return and the arrow keys
// to the next cell, count boxes, the Equal buttons, OK; the job then saved
// with "Save input As", read back and compared whole with the job as the
// user meant it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../../grids/ui/user_input.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/nonlinear_settings_window.h"
#include "input2d/ui/spring_nodes_window.h"
#include "input2d/ui/status_and_header_windows.h"
#include "input2d/ui/support_windows_2d.h"
#include "input2d/ui/tyings_window.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_frame.h"
#include "jobfile/job_sections_2d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads2d/ui/load_windows_2d.h"
#include "main_window_fixture.h"
#include "model/node_edits.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/rich_text.h"

namespace quorv::shell_test::input_windows_typing_test {
namespace {

namespace user = user_input;

// Each round first delivers the posted deferred deletes, which processEvents alone leaves waiting,
// then runs the other events. Handling one event can post another, such as a close that schedules
// a deletion, so three rounds are run rather than one.
void Settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Finds a window by its object name wherever it sits, as a child of the main window or as a
// top-level tool window. isHidden looks at the widget's own state and not at its ancestors'. The
// null result serves both ways: the tests use it to see that a window failed to open and that OK
// really closed it.
QWidget* ShownWindow(const char* name) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String(name) && !w->isHidden()) return w;
  return nullptr;
}

// The job file's lines of `job`, CR LF cut off.
std::vector<std::string> FileLines(Job job, const ProgramState& state) {
  const std::string bytes = JobFileBytes(JobSections2D(), job, state);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A file that ends in a line feed gives no empty last line: "a\r\nb\r\n" yields "a" and "b",
  // because start then equals the size. A last line without a line feed is still kept.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The key that ends typing in a cell or box. None sends no key, so the entry stays open until the
// next click, usually on a button, takes the focus away; the tests use both routes on purpose.
enum class End { None, Tab, Return, Down };

// The child window holding `w` moved left or up as far as needed to show
// `w` inside the main window: the test screen is smaller than a desktop.
void IntoView(QWidget* w) {
  // For a widget in an MDI child window, window() is the main window, as the child frame is no
  // window of its own. The loop below climbs until it meets that frame or runs out of parents
  // below the top.
  QWidget* top = w->window();
  QWidget* frame = w;
  while (frame->parentWidget() != nullptr && frame->parentWidget() != top &&
         qobject_cast<QMdiSubWindow*>(frame) == nullptr)
    frame = frame->parentWidget();
  // A widget in a top-level tool window has no MDI frame around it and is left where it is.
  if (qobject_cast<QMdiSubWindow*>(frame) == nullptr) return;
  const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
  // The min with 0 allows moves to the left only, and the next line upward only. With a main
  // window 800 wide and a right edge at 850, dx is 800 - 8 - 850 = -58; with the edge at 700 it
  // would be 92 and becomes 0.
  const int dx = std::min(0, top->width() - 8 - r.right());
  const int dy = std::min(0, top->height() - 8 - r.bottom());
  if (dx != 0 || dy != 0) frame->move(frame->pos() + QPoint(dx, dy));
  // The move must have taken effect before the caller works out where to click.
  QApplication::processEvents();
}

// The typing helpers are static, so the lambdas in the case tables can call them without capturing
// the fixture. Their ASSERT checks leave only the helper itself: after a failed one the test goes
// on with the next step, so later failures may just follow from the first.
class InputWindowsTyping : public MainWindowFixture {
 protected:
  // The child windows go first, while the main window and the job they were installed with still
  // exist.
  void TearDown() override {
    CloseAll();
    MainWindowFixture::TearDown();
  }
  void StartOn(const char* example) {
    MainWindow& w = Start();
    // The nested call runs first: the input windows are installed, and what that returns is handed
    // on to the geometry window.
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallSupportWindows2D(w, job, state, ui);
    InstallTyingsWindow(w, job, state, ui);
    InstallSpringWindows2D(w, job, state, ui);
    InstallStatusAndHeaderWindows(w, job, state, ui);
    InstallNonLinearSettingsWindows(w, job, state, ui);
    InstallLoadCaseWindows(w, job, state, ui);
    InstallLoadWindows2D(w, job, state, ui);
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    QFile in(QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/") +
                             QString::fromUtf8(example)));
    // A failure here leaves StartOn but not the test, which is why the callers check counts such
    // as job.NodeCount before they build on the example.
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << example;
    // The job is read from a file written with the example's bytes, through the menu as a user
    // would, so the windows start from a job that was really loaded.
    ReadThroughMenu(WriteText(example, in.readAll()));
    window->show();
    user::Activate(window.get());
  }
  void CloseAll() {
    if (!window) return;
    // Deleting one frame can take another with it. QPointer turns null when its frame dies, and
    // deleting null does nothing, so no frame is deleted twice.
    std::vector<QPointer<QMdiSubWindow>> frames;
    for (QMdiSubWindow* frame : window->findChild<QMdiArea*>()->subWindowList())
      frames.emplace_back(frame);
    for (const QPointer<QMdiSubWindow>& frame : frames) delete frame.data();
    Settle();
  }
  QWidget* Open(const char* item, const char* name) {
    Trigger(item);
    Settle();
    QWidget* w = ShownWindow(name);
    // Only an EXPECT, since a function that returns a value cannot use ASSERT; callers must check
    // the result for null themselves before using it.
    EXPECT_NE(w, nullptr) << name;
    if (w != nullptr) user::Activate(w);
    return w;
  }
  // Takes a plain QWidget so that grids, tables and line edits share it. The key goes to the
  // widget as a whole; in a grid it is the current cell that is left.
  static void Finish(QWidget* view, End end) {
    switch (end) {
      case End::None:
        break;
      case End::Tab:
        user::Tab(view);
        break;
      case End::Return:
        user::Return(view);
        break;
      case End::Down:
        user::Key(view, Qt::Key_Down);
        break;
    }
  }
  // A click on the cell, its value typed over, and the key that leaves it.
  static void Cell(QWidget* w, const char* grid, int col, int row, const char* text, End end) {
    auto* view = w->findChild<InputGridView*>(QString::fromLatin1(grid));
    ASSERT_NE(view, nullptr) << grid;
    // Done before the click, because a cell outside the main window could not be reached by it.
    IntoView(view);
    user::ClickCell(view, col, row);
    user::Type(view, QString::fromUtf8(text));
    Finish(view, end);
  }
  // Keys into the cell the last key went to, without a click.
  static void Keys(QWidget* w, const char* grid, const char* text, End end) {
    // The text lands in whichever cell the previous key moved to, so a chain of Cell and Keys also
    // tests where Tab and Return go. A wrong step would put a value in the wrong column and show
    // up in the saved job.
    auto* view = w->findChild<InputGridView*>(QString::fromLatin1(grid));
    ASSERT_NE(view, nullptr) << grid;
    user::Type(view, QString::fromUtf8(text));
    Finish(view, end);
  }
  // A count typed over the box's text and left with Tab.
  static void Count(QWidget* w, const char* box, const char* text) {
    auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    IntoView(edit);
    user::ClickAt(edit, edit->rect().center());
    // Ctrl+A selects the old text, so the typed count replaces it instead of being added to it.
    user::Key(edit, Qt::Key_A, "a", Qt::ControlModifier);
    user::Type(edit, QString::fromUtf8(text));
    // Leaving the box is part of entering the count; the callers do this before they type into the
    // rows that the count provides.
    user::Tab(edit);
  }
  // A box's text typed over, then `end` (Tab, Return or none).
  static void Box(QLineEdit* edit, const char* text, End end) {
    // Edit reports a box it can't find but still returns null, so the null has to be stopped here,
    // before IntoView uses it.
    ASSERT_NE(edit, nullptr);
    IntoView(edit);
    user::ClickAt(edit, edit->rect().center());
    user::Key(edit, Qt::Key_A, "a", Qt::ControlModifier);
    user::Type(edit, QString::fromUtf8(text));
    Finish(edit, end);
  }
  static void Press(QWidget* w, const char* button) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    IntoView(b);
    user::ClickAt(b, b->rect().center());
    // The press may open or close a window, or schedule a deletion. Settling here lets the caller
    // ask ShownWindow for the outcome straight away.
    Settle();
  }
  // The window `name` that a press on `button` of `w` opened, made the
  // active one (generators are tool windows of their own).
  static QWidget* Opened(QWidget* w, const char* button, const char* name) {
    Press(w, button);
    QWidget* opened = ShownWindow(name);
    EXPECT_NE(opened, nullptr) << name;
    // Without this the keys typed next could go to the window that was active before the press.
    if (opened != nullptr) user::Activate(opened);
    return opened;
  }
  static QLineEdit* Edit(QWidget* w, const char* name) {
    auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
  }
  // A click on a radio button or check box where it takes clicks: its mark.
  static void Tick(QWidget* w, const char* name) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    IntoView(b);
    // The mark is taken to be a square at the left end, as high as the button: with a height of 20
    // the click falls on (10, 10). The centre of a wide button could lie past its text, where a
    // click has no effect.
    user::ClickAt(b, QPoint(b->height() / 2, b->height() / 2));
  }

  // Saved through "Save input As" and read back.
  Job SavedAndReadBack() {
    const std::string file = File("typed.qvi");
    // The answer for the file dialog has to be in place before the menu item is triggered, since
    // the item asks for a name while it runs.
    chooser.saveAnswers = {file};
    Trigger("SchrijvenGegAls");
    Settle();
    Job back;
    // The file is read into a new job with its own program state and user interface, so nothing
    // left in the fixture can make up for something the file lacks.
    ProgramState backState;
    RecordingUserInterface readUi;
    bool failed = false;
    EXPECT_TRUE(ReadJob2D(file, back, backState, readUi, failed, ProgramWallMesher()).done());
    return back;
  }
  // `meant` as the file keeps it: written and read back.
  Job ThroughFile(Job meant) {
    // The expected job takes the same way through a file as the typed one, so whatever writing and
    // reading do to a value happens on both sides and only real differences remain. The job comes
    // in by value, so the caller's own is not touched by the writing.
    const std::string file = File("meant.qvi");
    RecordingUserInterface fileUi;
    EXPECT_TRUE(WriteJob2D(file, meant, state, fileUi).done());
    Job back;
    ProgramState backState;
    bool failed = false;
    EXPECT_TRUE(ReadJob2D(file, back, backState, fileUi, failed, ProgramWallMesher()).done());
    return back;
  }
  void ExpectSameJob(const Job& back, const Job& meant) {
    // The comparison of the whole job decides; the lines below serve to show where two jobs
    // differ. A difference in something the file does not hold would fail here and leave all lines
    // equal.
    EXPECT_TRUE(back == meant);
    const std::vector<std::string> a = FileLines(back, state), b = FileLines(meant, state);
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
      const std::string x = k < a.size() ? a[k] : "<none>", y = k < b.size() ? b[k] : "<none>";
      EXPECT_EQ(x, y) << "line " << k + 1;
    }
  }
};

// One step of the test: `type` does something in the window and `meant` makes the same change
// directly in the expected job. The two must be kept in step, for a change in one alone fails the
// comparison at the end.
struct WindowCase {
  const char* what;
  const char* item;  // the menu item that opens it
  const char* name;  // the window
  // Not the same in each window: some have OK on BitBtn1, others on BitBtn2.
  const char* ok;    // its OK button
  std::function<void(QWidget*)> type;
  std::function<void(Job&)> meant;
};

double& Load(Job& job, int c, int node, int k) {
  // The case counts from 0, the node from 1, and each node has three values in a row. For node 4
  // and k = 2 the index is 3 * 3 + 2 = 11, the last one in a job of four nodes.
  return job.NodalLoads[static_cast<std::size_t>(c)][static_cast<std::size_t>(3 * (node - 1) + k)];
}

TEST_F(InputWindowsTyping, WhatIsTypedIntoThe2DInputWindowsIsSavedAsMeant) {
  StartOn("portal-frame.qvi");
  ASSERT_EQ(job.NodeCount, 4);
  // Copied before anything is typed, so that afterwards the two jobs differ only by what the cases
  // do.
  Job meant = job;
  using T = InputWindowsTyping;
  // The order matters. All cases work on one job, which is not read again in between, so later
  // ones build on earlier ones: the spring node generator appends to the node typed before it, and
  // the status window counts the tying entered earlier. Moving or removing a case can change what
  // others must expect.
  const WindowCase cases[] = {
      {"node coordinates: overtyping, Return and Tab", "Coordinaten", "nodeCoordinates2D",
       "BitBtn1",
       [](QWidget* w) {
         // Here the row number is the node number, while NodeCoords counts from 0: row 3 is node 3
         // and lands in NodeCoords[2].
         T::Cell(w, "StringGrid1", 1, 3, "6.5", End::Return);
         T::Cell(w, "StringGrid1", 2, 4, "4.25", End::Tab);
       },
       [](Job& j) {
         j.NodeCoords[2][0] = 6.5;
         j.NodeCoords[3][1] = 4.25;
       }},
      {"node coordinates: the step generator run from the node window", "Coordinaten",
       "nodeCoordinates2D", "BitBtn1",
       [](QWidget* w) {
         QWidget* choice = T::Opened(w, "BitBtn4", "nodeGenerationChoice");
         ASSERT_NE(choice, nullptr);
         QWidget* step = T::Opened(choice, "BitBtn1", "nodeStepGeneration2D");
         ASSERT_NE(step, nullptr);
         T::Tick(step, "RadioButton2");  // Y
         T::Box(T::Edit(step, "MaskEdit1"), "3", End::Tab);
         T::Box(T::Edit(step, "MaskEdit3"), "4", End::Tab);
         T::Box(T::Edit(step, "MaskEdit2"), "0.5", End::Tab);
         // Nodes 3 to 4 start at 0.5 with a step of 3.25, so node 3 gets 0.5 and node 4 gets 0.5 +
         // 3.25 = 3.75. That replaces the 4.25 typed in the case before, while the 6.5 in the
         // other direction stays.
         T::Box(T::Edit(step, "MaskEdit4"), "3.25", End::None);
         T::Press(step, "BitBtn1");
         // Generating closes the step window by itself; the choice window stays and is closed by
         // its own button below.
         EXPECT_EQ(ShownWindow("nodeStepGeneration2D"), nullptr);
         T::Press(choice, "BitBtn4");
         user::Activate(w);
       },
       [](Job& j) {
         j.NodeCoords[2][1] = 0.5;
         j.NodeCoords[3][1] = 3.75;
         // A generated node starts free.
         j.NodeSupports[3] = {FreeMarker, FreeMarker, FreeMarker};
         // NodeSupports is indexed by node number, unlike NodeCoords above, so nodes 3 and 4 are
         // entries 3 and 4 here.
         j.NodeSupports[4] = {FreeMarker, FreeMarker, FreeMarker};
         // Needed after each direct change of NodeSupports: it brings the supports derived from
         // them into line, which the comparison of the whole job also covers.
         SyncCalcSupports(j);
       }},
      {"supports: Tab to the next cell, a letter and a value", "Opgelegdeverplaatsingen1",
       "supports2D", "BitBtn1",
       [](QWidget* w) {
         // In this grid row 3 is node 2, one row lower than in the coordinate grid. Tab moves to
         // column 2, where the second 0 is typed.
         T::Cell(w, "StringGrid1", 1, 3, "0", End::Tab);
         T::Keys(w, "StringGrid1", "0", End::Return);
         T::Cell(w, "StringGrid1", 2, 5, "0.01", End::Down);
       },
       [](Job& j) {
         j.NodeSupports[2][0] = 0.0;
         j.NodeSupports[2][1] = 0.0;
         // Row 5 is node 4. The generator case before set this node free, so only this one
         // direction gets a value.
         j.NodeSupports[4][1] = 0.01;
         SyncCalcSupports(j);
       }},
      {"beam connections: a spring and a hinge", "Aardstaafaansluitingen1", "beamConnections2D",
       "BitBtn1",
       [](QWidget* w) {
         T::Cell(w, "StringGrid1", 2, 2, "2500", End::Return);
         T::Cell(w, "StringGrid1", 5, 3, "0", End::Tab);
       },
       [](Job& j) {
         j.BeamEndStiffness2D[0].FlexuralI = 2500.0;
         // Row 2 is beam 1 and row 3 is beam 2, so these are entries 0 and 1. A typed 0 stands for
         // the hinge.
         j.BeamEndStiffness2D[1].FlexuralJ = 0.0;
       }},
      {"beam connections: hinges at node J generated for a typed range", "Aardstaafaansluitingen1",
       "beamConnections2D", "BitBtn1",
       [](QWidget* w) {
         QWidget* generator = T::Opened(w, "BitBtn3", "beamConnectionGeneration2D");
         ASSERT_NE(generator, nullptr);
         T::Tick(generator, "RadioGroup1Item2");  // flexural, node J
         T::Box(T::Edit(generator, "MaskEdit1"), "1", End::Tab);
         // The letter h is typed in place of a number and must come out as stiffness 0. The range
         // holds beam 1 alone, whose 2500 at the other end, typed in the previous case, has to
         // survive.
         T::Box(T::Edit(generator, "MaskEdit3"), "h", End::None);
         T::Press(generator, "BitBtn1");
         T::Press(generator, "BitBtn2");
         user::Activate(w);
       },
       [](Job& j) { j.BeamEndStiffness2D[0].FlexuralJ = 0.0; }},
      {"eccentricities: Tab and the down arrow", "Excentrischeaansluitingen1", "eccentricities2D",
       "BitBtn1",
       [](QWidget* w) {
         T::Cell(w, "StringGrid1", 3, 2, "0.15", End::Tab);
         T::Cell(w, "StringGrid1", 6, 4, "-0.1", End::Down);
       },
       [](Job& j) {
         // Column 3 goes with index 1 and column 6 with index 3, so the column numbers do not
         // follow the array index by a fixed distance.
         j.BeamEccentricities[0][1] = 0.15;
         j.BeamEccentricities[2][3] = -0.1;
       }},
      {"concentrated masses", "Geconcentreerdemassas1", "concentratedMasses2D", "BitBtn2",
       [](QWidget* w) {
         T::Cell(w, "StringGrid1", 1, 3, "500", End::Tab);
         T::Keys(w, "StringGrid1", "20", End::Return);
       },
       [](Job& j) {
         j.NodeMasses[1][0] = 500.0;
         j.NodeMasses[1][1] = 20.0;
       }},
      {"nodal loads: typed cells, an Equal button and the copy to other nodes", "Knoopbelastingen1",
       "nodalLoads2D", "BitBtn2",
       [](QWidget* w) {
         T::Cell(w, "StringGrid1", 1, 5, "10", End::Tab);
         T::Keys(w, "StringGrid1", "-5", End::Return);
         // Row 2 is node 1, the first row, whose value the Equal button copies to all rows. It is
         // pressed before the copy to other nodes, so node 4 already has the moment 2.5 when its
         // loads are copied.
         T::Cell(w, "StringGrid1", 3, 2, "2.5", End::Return);
         T::Press(w, "Button2");  // under the moment
         // Node 4's loads copied to nodes 1 and 2.
         T::Press(w, "BitBtn24");
         QWidget* copy = ShownWindow("KopieerKnoopBelastingen");
         ASSERT_NE(copy, nullptr);
         user::Activate(copy);
         auto* source = copy->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
         ASSERT_NE(source, nullptr);
         T::Box(source->lineEdit(), "4", End::Tab);
         // A range: nodes 1 and 2.
         T::Box(copy->findChild<QLineEdit*>(QStringLiteral("Edit2")), "1-2", End::None);
         T::Press(copy, "BitBtn1");
         T::Press(copy, "BitBtn2");
         user::Activate(w);
       },
       [](Job& j) {
         // Nodes 1, 2 and 4 end up with both forces, node 3 with none. The moment came through the
         // Equal button and so stands at all four nodes.
         for (int n : {1, 2, 4}) {
           Load(j, 0, n, 0) = 10.0;
           Load(j, 0, n, 1) = -5.0;
         }
         for (int n = 1; n <= 4; ++n) Load(j, 0, n, 2) = 2.5;
       }},
      {"tyings: the count, the node pair, then its matrix", "Gekoppeldeknopen1", "tyingsWindow",
       "BitBtn1",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 0, 1, "1", End::Tab);
         T::Keys(w, "StringGrid1", "4", End::Return);
         T::Cell(w, "StringGrid2", 0, 1, "1", End::Return);
       },
       [](Job& j) {
         j.TyingCount = 1;
         // The tyings are numbered from 1, so one tying needs two entries, and entry 0 is not
         // used.
         j.Tyings.resize(2);
         j.Tyings[1].IndependentNode = 1;
         j.Tyings[1].DependentNode = 4;
         j.Tyings[1].T[0][0] = 1.0;
         j.TyingsPresent = true;
       }},
      {"spring supported beams: the count box, then the spring", "Verendondersteundestaven1",
       "foundationBeams2D", "BitBtn1",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 1, 2, "2", End::Tab);
         T::Keys(w, "StringGrid1", "5000", End::Return);
       },
       [](Job& j) {
         j.SpringBeamCount = 1;
         j.SpringBeams.resize(1);
         // Here the beams count from 0, but the values of one beam are written from index 1.
         j.SpringBeams.Beams[0] = 2;
         j.SpringBeams.Moduli[0][1] = 5000.0;
       }},
      {"spring supported nodes: the count box, then the springs", "Verendondersteundeknopen1",
       "springNodes2D", "BitBtn1",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 1, 2, "3", End::Tab);
         T::Keys(w, "StringGrid1", "1000", End::Tab);
         T::Keys(w, "StringGrid1", "2000", End::Return);
       },
       [](Job& j) {
         j.SpringNodeCount = 1;
         j.SpringNodes.resize(1);
         // Unlike the spring beams, the first node is entry 1 although resize is given the plain
         // count of 1.
         j.SpringNodes.Nodes[1] = 3;
         j.SpringNodes.Constants[1][1] = 1000.0;
         j.SpringNodes.Constants[1][2] = 2000.0;
       }},
      {"spring supported nodes: two more appended by the generator", "Verendondersteundeknopen1",
       "springNodes2D", "BitBtn1",
       [](QWidget* w) {
         QWidget* generator = T::Opened(w, "BitBtn4", "springNodeGeneration2D");
         ASSERT_NE(generator, nullptr);
         // The list is taken in the order typed: node 4 becomes the second spring node and node 1
         // the third, after node 3 from the case before, which makes the count 1 + 2 = 3.
         T::Box(T::Edit(generator, "MaskEdit1"), "4,1", End::Tab);
         T::Box(T::Edit(generator, "MaskEdit3"), "500", End::Tab);
         T::Box(T::Edit(generator, "MaskEdit6"), "20", End::None);
         T::Press(generator, "BitBtn1");
         T::Press(generator, "BitBtn2");
         user::Activate(w);
       },
       [](Job& j) {
         j.SpringNodeCount = 3;
         j.SpringNodes.resize(3);
         j.SpringNodes.Nodes[2] = 4;
         j.SpringNodes.Nodes[3] = 1;
         // Entry 0 of the constants is not used: the typed 500 is constant 1 and the 20 is
         // constant 3, with the others 0.
         for (std::size_t p : {2, 3})
           j.SpringNodes.Constants[p] = {0.0, 500.0, 0.0, 20.0, 0.0, 0.0, 0.0};
       }},
      {"beam positions: a beam turned round by its two node cells", "Liggingstaven",
       "beamPositionsWindow", "BitBtn1",
       [](QWidget* w) {
         T::Cell(w, "StringGrid1", 1, 2, "3", End::Tab);
         T::Keys(w, "StringGrid1", "2", End::Return);
       },
       [](Job& j) {
         // Row 2 is beam 2 in this grid, so its node pair is entry 1.
         j.BeamNodes[1] = {3, 2};
       }},
      {"beam positions: beam 1 turned round by two generation runs", "Liggingstaven",
       "beamPositionsWindow", "BitBtn1",
       [](QWidget* w) {
         QWidget* generator = T::Opened(w, "BitBtn4", "beamGeneration");
         ASSERT_NE(generator, nullptr);
         // Node I of beams 1 and 2 from node 2 on, then node J from node 1 on.
         T::Box(T::Edit(generator, "MaskEdit1"), "1", End::Tab);
         T::Box(T::Edit(generator, "MaskEdit2"), "2", End::Tab);
         T::Box(T::Edit(generator, "MaskEdit3"), "2", End::Tab);
         T::Box(T::Edit(generator, "MaskEdit4"), "1", End::None);
         T::Press(generator, "BitBtn1");
         user::Activate(generator);
         T::Tick(generator, "RadioButton2");
         T::Box(T::Edit(generator, "MaskEdit3"), "1", End::None);
         T::Press(generator, "BitBtn1");
         T::Press(generator, "BitBtn2");
         user::Activate(w);
       },
       [](Job& j) {
         // Beam 2 comes out as 3 to 2, just what the case before left, so only beam 1 changes in
         // the expected job.
         j.BeamNodes[0] = {2, 1};
       }},
      {"text above the output: typed over, two lines", "TekstBovenUitvoer", "textAboveOutput",
       "BitBtn1",
       [](QWidget* w) {
         auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
         ASSERT_NE(memo, nullptr);
         IntoView(memo);
         user::ClickAt(memo, memo->rect().center());
         user::Key(memo, Qt::Key_A, "a", Qt::ControlModifier);
         user::Type(memo, QStringLiteral("Hall 2, frame B"));
         // Return starts the second line here instead of leaving the field, as a multi-line text
         // box takes it.
         user::Return(memo);
         user::Type(memo, QStringLiteral("checked 19-12"));
       },
       [](Job& j) {
         j.HeaderText = JoinHeaderText({"Hall 2, frame B", "checked 19-12"});
       }},
      {"input status: the counts of what was typed, read only", "Status1", "inputStatus", "BitBtn1",
       [](QWidget* w) {
         auto* grid = w->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
         auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
         ASSERT_NE(grid, nullptr);
         ASSERT_NE(memo, nullptr);
         // item takes the row first, so this is row 18, column 1; ClickCell below takes the column
         // first, so that click is on column 1, row 8.
         ASSERT_NE(grid->item(18, 1), nullptr);
         EXPECT_EQ(grid->item(18, 1)->text().trimmed(), "1");  // the tying
         // The nodal loads of case 1: forces at three nodes, moments at four.
         IntoView(grid);
         user::ClickCell(grid, 1, 8);
         // Node 1 has its force of 10 only through the copy from node 4, so this also shows that
         // the copied loads reached the job. The spaces are part of the expected layout.
         EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("   1          10")))
             << memo->toPlainText().toStdString();
       },
       [](Job&) {}},
  };
  // Answers laid in ahead, so that a question asked by a window does not hold up the run.
  ui.answers.assign(40, Answer::Yes);
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* w = Open(c.item, c.name);
    ASSERT_NE(w, nullptr);
    c.type(w);
    Press(w, c.ok);
    // If the window is still there after OK, the numbers of the recorded texts are printed, as
    // they tell what it objected to.
    EXPECT_EQ(ShownWindow(c.name), nullptr) << ::testing::PrintToString(ui.TextNumbers());
    // Several cases open the same window. Removing the old one makes sure that the next
    // ShownWindow finds a new window, filled from the job.
    CloseAll();
    c.meant(meant);
  }
  ExpectSameJob(SavedAndReadBack(), ThroughFile(meant));
}

// As WindowCase, but without a menu item or OK button: these windows all open from the one chooser
// and all have OK on BitBtn1.
struct LoadCase {
  const char* what;
  int kind;          // the chooser's radio button
  const char* name;  // the load window
  std::function<void(QWidget*)> type;
  std::function<void(Job&)> meant;
};

// Loads of every beam-load kind typed into the first case, each window opened
// from the beam-load chooser; a new load shows local axes and an angle of 0,
// and that is what it keeps when those cells are not typed into.
TEST_F(InputWindowsTyping, WhatIsTypedIntoThe2DBeamLoadWindowsIsSavedAsMeant) {
  StartOn("portal-frame.qvi");
  Job meant = job;
  using T = InputWindowsTyping;
  const LoadCase cases[] = {
      {"block load", 2, "blockLoads2D",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         // Row 2 is the first load. The cells before column 4 are passed over, so they keep what a
         // new load shows.
         T::Cell(w, "StringGrid1", 4, 2, "2", End::Tab);
         T::Keys(w, "StringGrid1", "1", End::Tab);
         T::Keys(w, "StringGrid1", "5", End::Tab);
         T::Keys(w, "StringGrid1", "4", End::Tab);
         T::Keys(w, "StringGrid1", "5.5", End::Return);
       },
       [](Job& j) {
         j.BlockLoadCounts[0] = 1;
         TStaafBlokBelasting& l = j.BlockLoads[0];
         l.resize(1);
         l.Beam[0] = 2;
         l.DistanceLeft[0] = 1.0;
         l.SizeLeft[0] = 5.0;
         l.DistanceRight[0] = 4.0;
         l.SizeRight[0] = 5.5;
         l.Angle[0] = 0.0;
         l.Global[0] = false;
       }},
      {"block loads generated over beams 1 to 3 after the typed one", 2, "blockLoads2D",
       [](QWidget* w) {
         QWidget* generator = T::Opened(w, "BitBtn4", "blockLoadGeneration2D");
         ASSERT_NE(generator, nullptr);
         const char* typed[] = {"2", "1", "3", "0.5", "3", "2", "3.5", "0"};
         // The eight boxes are filled in order: the load number to start at, first and last beam,
         // left distance and size, right distance and size, and the angle. The name built for each
         // box lives until the whole statement ends, so the pointer into it holds while Edit
         // searches.
         for (int k = 0; k < 8; ++k)
           T::Box(T::Edit(generator, QStringLiteral("MaskEdit%1").arg(k + 1).toLatin1().constData()),
                  typed[k], End::Tab);
         T::Press(generator, "BitBtn1");
         EXPECT_EQ(ShownWindow("blockLoadGeneration2D"), nullptr);
         user::Activate(w);
       },
       [](Job& j) {
         j.BlockLoadCounts[0] = 4;
         TStaafBlokBelasting& l = j.BlockLoads[0];
         l.resize(4);
         // The loads start at number 2, so entry 0 keeps the typed load and entries 1 to 3 get
         // beams 1 to 3: four loads in all.
         for (std::size_t k = 1; k < 4; ++k) {
           l.Beam[k] = static_cast<BeamNumber16>(k);
           l.DistanceLeft[k] = 0.5;
           l.SizeLeft[k] = 3.0;
           l.DistanceRight[k] = 2.0;
           l.SizeRight[k] = 3.5;
           l.Angle[k] = 0.0;
           l.Global[k] = false;
         }
       }},
      {"triangular load", 3, "triangularLoads2D",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 4, 2, "3", End::Tab);
         T::Keys(w, "StringGrid1", "2", End::Tab);
         T::Keys(w, "StringGrid1", "8", End::Return);
       },
       [](Job& j) {
         j.TriangularLoadCounts[0] = 1;
         TStaafDriehoekBelasting& l = j.TriangularLoads[0];
         l.resize(1);
         l.Beam[0] = 3;
         l.Distance[0] = 2.0;
         l.Size[0] = 8.0;
         l.Angle[0] = 0.0;
         l.Global[0] = false;
       }},
      {"point loads, one Equal button", 4, "pointLoads2D",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "2");
         T::Cell(w, "StringGrid1", 4, 2, "2", End::Tab);
         T::Keys(w, "StringGrid1", "3", End::Tab);
         T::Keys(w, "StringGrid1", "-20", End::Return);
         T::Cell(w, "StringGrid1", 4, 3, "2", End::Tab);
         T::Keys(w, "StringGrid1", "1.5", End::Tab);
         // Typed only to be overwritten: the Equal button puts the -20 of the first load in this
         // row too, while both distances stay as typed.
         T::Keys(w, "StringGrid1", "10", End::Down);
         T::Press(w, "Button1");  // under Fp
       },
       [](Job& j) {
         j.PointLoadCounts[0] = 2;
         TStaafPuntBelasting& l = j.PointLoads[0];
         l.resize(2);
         for (std::size_t k = 0; k < 2; ++k) {
           l.Beam[k] = 2;
           l.Size[k] = -20.0;  // Equal: the first load's value in every row
           l.Angle[k] = 0.0;
           l.Global[k] = false;
         }
         l.Distance[0] = 3.0;
         l.Distance[1] = 1.5;
       }},
      {"moment load", 5, "momentLoads2D",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 4, 2, "1", End::Tab);
         T::Keys(w, "StringGrid1", "2", End::Tab);
         T::Keys(w, "StringGrid1", "15", End::Return);
       },
       [](Job& j) {
         j.MomentLoadCounts[0] = 1;
         TStaafMomentBelasting& l = j.MomentLoads[0];
         l.resize(1);
         l.Beam[0] = 1;
         l.Distance[0] = 2.0;
         l.Size[0] = 15.0;
       }},
      {"temperature load", 6, "temperatureLoads2D",
       [](QWidget* w) {
         T::Count(w, "MaskEdit1", "1");
         T::Cell(w, "StringGrid1", 3, 2, "2", End::Tab);
         T::Keys(w, "StringGrid1", "20", End::Tab);
         T::Keys(w, "StringGrid1", "5", End::Tab);
         T::Keys(w, "StringGrid1", "1.2", End::Return);
       },
       [](Job& j) {
         j.TemperatureLoadCounts[0] = 1;
         // The first argument is the case, counted from 0, the second its number of loads.
         j.TemperatureLoads.resizeLoads(0, 1);
         j.TemperatureLoads.Beams[0][0] = 2;
         j.TemperatureLoads.Values[0][0] = {20.0, 5.0, 1.2};
       }},
      {"arbitrary load on beam 2, copied to beams 1 and 3", 7, "arbitraryLoads2D",
       [](QWidget* w) {
         // One row per beam: no count box; the flag cell takes Y or N.
         T::Cell(w, "StringGrid1", 4, 3, "y", End::Tab);
         T::Keys(w, "StringGrid1", "-90", End::Tab);
         T::Keys(w, "StringGrid1", "1", End::Tab);
         T::Keys(w, "StringGrid1", "5", End::Tab);
         T::Keys(w, "StringGrid1", "3.5", End::Tab);
         T::Keys(w, "StringGrid1", "7.25", End::Return);
         // Return has left the row after column 9, so columns 10 and 11 are each clicked anew.
         T::Cell(w, "StringGrid1", 10, 3, "4", End::Down);
         T::Cell(w, "StringGrid1", 11, 3, "2", End::Return);
         T::Press(w, "BitBtn24");
         QWidget* copy = ShownWindow("KopieerBelastingen");
         ASSERT_NE(copy, nullptr);
         user::Activate(copy);
         auto* source = copy->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
         ASSERT_NE(source, nullptr);
         T::Box(source->lineEdit(), "2", End::Tab);
         // A list this time, not a range, and not in ascending order; with beam 2 as the source
         // all three beams then carry the same load.
         T::Box(copy->findChild<QLineEdit*>(QStringLiteral("Edit1")), "3,1", End::None);
         T::Press(copy, "BitBtn1");
         T::Press(copy, "BitBtn2");
         user::Activate(w);
       },
       [](Job& j) {
         j.ArbitraryLoads.resize(static_cast<std::size_t>(j.BaseCaseCount),
                                 static_cast<std::size_t>(j.BeamCount));
         // One flag more than there are cases, so 3 for the two cases here, with the first case at
         // index 0.
         j.ArbitraryLoadsPresent.resize(static_cast<std::size_t>(j.BaseCaseCount) + 1);
         j.ArbitraryLoadsPresent[0] = true;
         for (std::size_t b = 0; b < 3; ++b) {
           j.ArbitraryLoads.Global[0][b] = true;
           // The angle typed in column 5 is point value 1, and the columns after it follow in
           // order up to value 7 in column 11. Value 0 is left alone.
           std::array<double, 22>& p = j.ArbitraryLoads.Points[0][b];
           p[1] = -90.0;
           p[2] = 1.0;
           p[3] = 5.0;
           p[4] = 3.5;
           p[5] = 7.25;
           p[6] = 4.0;
           p[7] = 2.0;
         }
       }},
  };
  ui.answers.assign(40, Answer::Yes);
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* chooser = Open("Staafbelastingen1", "beamLoadChooser2D");
    ASSERT_NE(chooser, nullptr);
    auto* kind = chooser->findChild<QAbstractButton*>(QStringLiteral("RadioButton%1").arg(c.kind));
    ASSERT_NE(kind, nullptr);
    IntoView(kind);
    // On its circle: a radio button takes clicks on its circle and its text only.
    user::ClickAt(kind, QPoint(kind->height() / 2, kind->height() / 2));
    // Checked before going on, since a click that missed the circle would open the load window of
    // another kind.
    ASSERT_TRUE(kind->isChecked());
    Press(chooser, "BitBtn1");
    QWidget* w = ShownWindow(c.name);
    ASSERT_NE(w, nullptr);
    user::Activate(w);
    c.type(w);
    Press(w, "BitBtn1");
    EXPECT_EQ(ShownWindow(c.name), nullptr) << ::testing::PrintToString(ui.TextNumbers());
    // The chooser may or may not be there after the load window closes; both are accepted.
    if (QWidget* open = ShownWindow("beamLoadChooser2D"))
      Press(open, "BitBtn2");  // the chooser's Close
    CloseAll();
    c.meant(meant);
  }
  ExpectSameJob(SavedAndReadBack(), ThroughFile(meant));
}

// The mobile-load generator opened from the beam-load chooser: a beam
// checked and its number of places typed over, a system of two point loads
// typed into its table after its count, the angle typed over, Generate and
// Close; the cases it made, saved and read back, are those worked out by hand
// for the system moving over beam 2 (6 m, places at 0, 3 and 6 m; a load
// within the end zone of 0.001 L moved into the beam, one beyond the end
// dropped).
TEST_F(InputWindowsTyping, WhatIsTypedIntoTheMobileLoadWindowIsGeneratedAsMeant) {
  StartOn("portal-frame.qvi");
  // The three generated cases must come after two existing ones, as the indexes further down count
  // on it.
  ASSERT_EQ(job.BaseCaseCount, 2);
  window->resize(1200, 900);  // the generator is wider than the test screen
  Job meant = job;
  ui.answers.assign(40, Answer::Yes);
  QWidget* chooser = Open("Staafbelastingen1", "beamLoadChooser2D");
  ASSERT_NE(chooser, nullptr);
  Press(chooser, "BitBtn4");
  QWidget* w = ShownWindow("Qv2MobieleLast");
  ASSERT_NE(w, nullptr);
  user::Activate(w);
  auto* beams = w->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
  auto* loads = w->findChild<QTableWidget*>(QStringLiteral("StringGrid2"));
  ASSERT_NE(beams, nullptr);
  ASSERT_NE(loads, nullptr);
  // The tables in this window are QTableWidgets, which the fixture's Cell and Keys do not look
  // for, so these two lambdas do the same work on them.
  const auto cell = [](QTableWidget* t, int col, int row, const char* text, End end) {
    IntoView(t);
    user::ClickCell(t, col, row);
    user::Type(t, QString::fromUtf8(text));
    Finish(t, end);
  };
  const auto keys = [](QTableWidget* t, const char* text, End end) {
    user::Type(t, QString::fromUtf8(text));
    Finish(t, end);
  };
  IntoView(beams);
  user::ClickCell(beams, 3, 3);  // beam 2's check box
  cell(beams, 4, 3, "3", End::Return);
  // The number of loads in the system has to be given first, so that the table has rows for both.
  Box(w->findChild<QLineEdit*>(QStringLiteral("MaskEdit3")), "2", End::Tab);
  cell(loads, 1, 2, "0", End::Tab);
  keys(loads, "-10", End::Tab);
  // Tab at the end of the first row has gone on to the second: the first load is -10 at 0, the
  // second -5 at 1.5 m behind it.
  keys(loads, "1.5", End::Tab);
  keys(loads, "-5", End::Return);
  Box(w->findChild<QLineEdit*>(QStringLiteral("MaskEdit1")), "-90", End::Tab);
  auto* along = w->findChild<QAbstractButton*>(QStringLiteral("CheckBox1"));
  ASSERT_NE(along, nullptr);
  IntoView(along);
  // A click on a disabled box would do nothing, and the check after the click would then fail
  // without showing why.
  ASSERT_TRUE(along->isEnabled()) << job.MobileLoadSystem.LoadCount;
  user::ClickAt(along, QPoint(along->height() / 2, along->height() / 2));
  ASSERT_FALSE(along->isChecked());
  Press(w, "BitBtn1");
  // One new case for each of the three places: 2 + 3 = 5.
  ASSERT_EQ(job.BaseCaseCount, 5) << ::testing::PrintToString(ui.TextNumbers());
  Press(w, "BitBtn4");
  EXPECT_EQ(ShownWindow("Qv2MobieleLast"), nullptr);
  // The point-load window the generation opened, closed with OK.
  if (QWidget* points = ShownWindow("pointLoads2D")) Press(points, "BitBtn1");
  if (QWidget* open = ShownWindow("beamLoadChooser2D")) Press(open, "BitBtn2");
  CloseAll();

  meant.BaseCaseCount = 5;
  // Must follow the new case count and come before the entries of cases 3 to 5 are written,
  // because it gives the arrays per case their length.
  SetCaseArrayLengths(meant);
  const std::string text = Text(4071) + "2";
  // Place 0 puts the loads at 0 and 1.5, and the first is moved in to 0.001 * 6 = 0.006. Place 3
  // gives 3 and 4.5. Place 6 gives 6, moved back to 6 - 0.006 = 5.994, and 7.5, which is past the
  // end and dropped, so this case has one load.
  const std::vector<std::vector<std::pair<double, double>>> placed = {
      {{0.006, -10.0}, {1.5, -5.0}}, {{3.0, -10.0}, {4.5, -5.0}}, {{5.994, -10.0}}};
  for (std::size_t k = 0; k < placed.size(); ++k) {
    // The texts count the cases from 1 and the loads from 0, so the third case has text 3 but load
    // entry 2.
    meant.BaseCaseTexts[k + 3] = text;
    meant.PointLoadCounts[k + 2] = static_cast<std::int32_t>(placed[k].size());
    TStaafPuntBelasting& l = meant.PointLoads[k + 2];
    l.resize(placed[k].size());
    for (std::size_t i = 0; i < placed[k].size(); ++i) {
      l.Beam[i] = 2;
      l.Distance[i] = placed[k][i].first;
      l.Size[i] = placed[k][i].second;
      l.Angle[i] = -90.0;
      l.Global[i] = true;
    }
  }
  ExpectSameJob(SavedAndReadBack(), ThroughFile(meant));
}

}  // namespace
}  // namespace quorv::shell_test::input_windows_typing_test
