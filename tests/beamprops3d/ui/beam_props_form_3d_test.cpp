// The 3D beam-properties window on the real widgets, offscreen.
#include "beamprops3d/ui/beam_props_form_3d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops3d/ui/euler_buckling_window_3d.h"
#include "beamprops3d/ui/stress_generation_window_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "design/ui/timber_buckling_windows.h"
#include "grids/ui/column_strip.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "host/file_chooser.h"
#include "jobfile/spreadsheet_link.h"
#include "propcalc/ui/property_calculator_window.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/user_library_window.h"

namespace quorv::beam_props_form_3d_test {
namespace {

using input2d_test::Settle;

// Runs the 3D beam-properties window as a user would and reads the outcome from the fixture's job,
// the window's grids, the host and the message numbers the test ui collects. Each test first fills
// the job, then opens the window by its menu command and takes it from the global
// beamProperties3D. Two heading rows stand above the beams, so beam b is grid row b + 1 but index
// b - 1 in the job's arrays: row 3 is beam 2, index 1. Most actions are followed by Settle, so
// that pending events have run before the checks.
Job ThreeBeams() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 4;
  job.BeamCount = 3;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t i = 0; i < 3; ++i) {
    // The beams form a chain: beam i + 1 runs from node i + 1 to node i + 2, so three beams use
    // exactly the four nodes counted above.
    job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.1e8;
    // G = E / (2 (1 + 0.3)), about 8.08e7, so that E and G agree with a Poisson's ratio of 0.3.
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 2.1e8 / 2.6;
  }
  return job;
}

// A left press at `at`, in the widget's own pixels.
void PressAt(QWidget* w, QPoint at) {
  // Only the press is sent, without a release, and sendEvent returns after the widget has handled
  // it, so a caller can check the effect on the next line.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Three beams that pass every check of OK but the code data of the mode.
Job CheckedBeams() {
  Job job = ThreeBeams();
  for (std::size_t i = 0; i < 3; ++i) {
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    r[Prop3Density] = 7850;
    r[Prop3WpWeY] = 1.1;
    r[Prop3WpWeZ] = 1.1;
    job.BeamProps.Moduli3D[i] = {1e-4, 1e-4, 5e-5, 5e-5, 1e-5};
    // Tension is positive and compression negative, so the second limit carries a minus sign.
    job.BeamProps.StressLimits3D[i] = {235, -235};
    job.SectionCode3D[i] = 'F';
  }
  job.SelfWeight = true;
  job.StressCalculation3D = true;
  return job;
}

// Gives each test a settings file in a temporary directory and a context over the fixture's own
// job, so what the window stores can be read straight from `job`.
class BeamPropsForm3DTest : public input2d_test::InputWindowTest<BeamPropertiesWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    // These settings outlive a single test, and the companion-window test switches this one to
    // true, so it is set again before every test.
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    InputWindowTest::TearDown();
    // The path is static and names a file in this fixture's temporary directory, so it must not
    // stay behind for a later test. It is cleared after the base teardown, which may still need
    // it.
    BeamPropertiesWindow3D::placeFile.clear();
  }
  QTemporaryDir places;
  InputWindowContext Context() { return InputWindowContext{job, state, ui, host, link, ProgramWallMesher()}; }
  MemorySpreadsheetLink link;
};

// First a 3D job without beams, which gives message 290 and no window, then the same command with
// three beams.
TEST_F(BeamPropsForm3DTest, TheCommandOpensTheWindowAndRefusesAJobWithoutBeams) {
  job.FrameMode = FrameMode3D;
  state.JobSaved = true;
  OpenBeamPropertiesWindow3D(Context());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{290});
  EXPECT_FALSE(beamProperties3D);

  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  // Set to true above, so the false here comes from opening the window.
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(window->windowTitle(), TextQ(3043));
  EXPECT_EQ(window->Notebook()->count(), 6);
  EXPECT_EQ(window->Notebook()->tabText(1), TextQ(3045));
  // Three beam rows plus the two heading rows.
  EXPECT_EQ(window->Grid(0)->rowCount(), 5);
  // The menu item is disabled while the window is open; the test of OK checks that it comes back
  // enabled and ticked.
  EXPECT_FALSE(host.items.ItemEnabled("Staafeigenschappen1"));
  EXPECT_FALSE(window->StatusPanel()->text().isEmpty());
}

TEST_F(BeamPropsForm3DTest, OpeningBesideTheViewAndAnotherWindowClosesTheOthers) {
  // With the 3D window beside it this window allows one companion only:
  // two other windows open (three with this one) are asked to close.
  const struct {
    bool graphic;
    int children;  // this window included
    bool closes;
  } table[] = {{true, 2, false}, {true, 3, true}, {false, 1, false}, {false, 2, true}};
  // The limit is two windows with the 3D view and one without it. So {true, 2} stays quiet, while
  // {true, 3} and {false, 2} each give message 423 and one call that closes the others and keeps
  // this window.
  for (const auto& t : table) {
    AppSettings().NumericPlusGraphic = t.graphic;
    job = ThreeBeams();
    ui.events.clear();
    host.calls.clear();
    host.items.childWindows = t.children;
    OpenBeamPropertiesWindow3D(Context());
    window = beamProperties3D;
    ASSERT_TRUE(window);
    EXPECT_EQ(host.Count("CloseChildWindowsExcept"), t.closes ? 1 : 0) << t.children;
    EXPECT_EQ(ui.TextNumbers(), t.closes ? std::vector<int>{423} : std::vector<int>{}) << t.children;
    if (t.closes) {
      EXPECT_EQ(host.kept, window.data());
    }
    // Each row of the table needs a newly opened window, because the check under test runs on
    // opening.
    delete window.data();
    Settle();
  }
}

TEST_F(BeamPropsForm3DTest, APageSwitchStoresThePageThatWasLeftAndGridsScrollTogether) {
  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  window->show();
  Settle();
  window->Model().Shear().SetCell(1, 3, "1.25");
  // Two switches are needed: the first leaves the material page, and only the second leaves the
  // shear page, whose value for beam 2 is checked.
  window->Notebook()->setCurrentIndex(Page3Shear);
  window->Notebook()->setCurrentIndex(Page3Material);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3ShearFactorY], 1.25);
  EXPECT_EQ(window->Notebook()->currentIndex(), Page3Material);

  // Made low so that five rows may no longer fit. Where they still fit there is nothing to scroll,
  // and the check below is skipped.
  window->resize(600, 200);
  Settle();
  QScrollBar* material = window->Grid(0)->verticalScrollBar();
  if (material->maximum() > 0) {
    material->setValue(1);
    EXPECT_EQ(window->Grid(1)->verticalScrollBar()->value(), 1);
  }
}

TEST_F(BeamPropsForm3DTest, OkStoresClosesAndTicksTheMenuItem) {
  job = ThreeBeams();
  for (auto& r : job.BeamProps.PropertyRows) {
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    r[Prop3Density] = 7850;
  }
  // With stresses off, OK accepts beams whose section moduli, stress limits and code data were
  // never filled in.
  job.StressCalculation3D = false;
  job.SelfWeight = true;
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  window->AcceptBeamProperties();
  // Lets the closing finish; the global pointer turns null only once the window has really been
  // destroyed.
  Settle();
  EXPECT_FALSE(beamProperties3D);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{732});
  EXPECT_TRUE(host.items.ItemEnabled("Staafeigenschappen1"));
  EXPECT_TRUE(host.items.ItemChecked("Staafeigenschappen1"));
}

TEST_F(BeamPropsForm3DTest, CancelYesStaysRestoredWhenTheGridLosesFocus) {
  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  window->show();
  window->activateWindow();
  Settle();
  InputGridView* grid = window->Grid(0);
  grid->setFocus();
  // Row 2 is beam 1 and column 2 its density.
  grid->SetCurrentCell(2, 2);
  QLineEdit* editor = grid->Editor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  input2d_test::Type(editor, "123");
  // Typing stores at once, before the cell is left, so cancelling has to put the old value back in
  // the job and not merely drop the editor's text.
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][Prop3Density], 123.0);
  // Queued beforehand, because the question is asked and answered inside CancelChanges.
  ui.answers = {Answer::Yes};
  window->CancelChanges();
  Settle();
  EXPECT_FALSE(beamProperties3D);
  // The editor still held 123 when the window closed, and losing the focus must not store it again
  // over the restored value. ThreeBeams sets no density, hence 0.
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[0][Prop3Density], 0.0);
}

TEST_F(BeamPropsForm3DTest, EqualButtonsAndArrowsActOnTheGridsAndTheJob) {
  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  window->show();
  Settle();
  // Only beam 1 gets the value; the button must carry it down to beam 3, in row 4 of the grid and
  // index 2 of the job.
  window->Model().Material().SetCell(2, 2, "7000");
  auto* density = window->findChild<QPushButton*>("Button1");
  ASSERT_NE(density, nullptr);
  density->click();
  EXPECT_EQ(window->Model().Material().Cell(2, 4), "7000");
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[2][Prop3Density], 7000);

  // The arrows: the press's side in the control's own pixels.
  window->Notebook()->setCurrentIndex(Page3Stresses1);
  Settle();
  auto* arrows = window->findChild<ColumnCopyArrows*>("UpDown2");
  ASSERT_NE(arrows, nullptr);
  InputGrid& moduli = window->Model().Moduli();
  moduli.SetCell(1, 3, "0.5");
  // A press at x = 17 copies column 1 to column 2, and one at x = 16 copies column 2 to column 1,
  // so the pair fixes the border between the two halves to the pixel.
  PressAt(arrows, QPoint(17, 5));
  EXPECT_EQ(moduli.Cell(2, 3), "0.5");
  EXPECT_DOUBLE_EQ(job.BeamProps.Moduli3D[1][1], 0.5);
  // A new value in column 2, since after the first copy both columns hold 0.5 and a copy back
  // would not show.
  moduli.SetCell(2, 3, "0.25");
  PressAt(arrows, QPoint(16, 5));
  EXPECT_EQ(moduli.Cell(1, 3), "0.25");
  EXPECT_DOUBLE_EQ(job.BeamProps.Moduli3D[1][0], 0.25);
  EXPECT_EQ(arrows->toolTip(), TextQ(817));
}

TEST_F(BeamPropsForm3DTest, TheLetterBoxLiesOverItsCellAndStores) {
  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  window->show();
  window->Notebook()->setCurrentIndex(Page3Geometry);
  Settle();
  auto* box = window->findChild<QComboBox*>("ComboBox3");
  ASSERT_NE(box, nullptr);
  // Column 4 of the geometry grid is the one the box covers; row 3 makes the choice land in beam
  // 2.
  window->Grid(1)->SetCurrentCell(4, 3);
  Settle();
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->count(), 4);
  box->setCurrentIndex(2);
  // Qt emits textActivated only for a choice made by the user, not for setCurrentIndex, so the
  // signal is sent by hand.
  emit box->textActivated(box->currentText());
  EXPECT_EQ(job.SectionCode3D[1], 'R');
  window->Grid(1)->SetCurrentCell(1, 3);
  Settle();
  EXPECT_FALSE(box->isVisible());
}

TEST_F(BeamPropsForm3DTest, OkWithACodeDataGapReopensItsWindowOwnedByThisWindow) {
  struct Case {
    bool elastic, timber;
    // A function rather than a pointer, because the window it returns does not exist yet when the
    // table is built and is replaced during the case.
    std::function<QWidget*()> window;
  };
  const std::vector<Case> cases = {{false, false, [] { return Eurocode3ExtraData.data(); }},
                                   {true, true, [] { return Eurocode5ExtraData.data(); }},
                                   {true, false, [] { return QV2KnikAanvullendElastisch3D.data(); }}};
  for (const Case& c : cases) {
    // Built anew for each case, so that the flags and gaps of one way of checking do not carry
    // over into the next.
    job = CheckedBeams();
    job.ElasticStressCheck = c.elastic;
    job.TimberCheckEC5 = c.timber;
    if (!c.elastic) job.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;  // an I without sizes
    if (c.elastic && !c.timber) {
      // The program finds the lengths, but the check still wants a ratio.
      job.ElasticBucklingCheck = true;
      job.Buckling2D.BucklingRatioByProgram.assign(3, true);
      job.Buckling2D.BucklingRatioIn.assign(3, 0.0);
    }
    OpenBeamPropertiesWindow3D(Context());
    window = beamProperties3D;
    ASSERT_TRUE(window);
    window->AcceptBeamProperties();
    Settle();
    ASSERT_TRUE(beamProperties3D);
    QWidget* opened = c.window();
    ASSERT_NE(opened, nullptr) << c.timber;
    EXPECT_EQ(opened->parentWidget(), window.data());
    // The code-data button opens the window anew.
    auto* button = window->findChild<QPushButton*>("BitBtn25");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    Settle();
    // Asked for again instead of using `opened`, which may point to a window that the click has
    // destroyed.
    EXPECT_NE(c.window(), nullptr);
    EXPECT_EQ(c.window()->parentWidget(), window.data());
    // Qt deletes child widgets with their parent, so the code-data window must go too, and its
    // global pointer must be null.
    delete window.data();
    Settle();
    EXPECT_EQ(c.window(), nullptr);
  }
}

TEST_F(BeamPropsForm3DTest, StressGenerationWritesTheGridAndStaysOpen) {
  job = ThreeBeams();
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  auto* generation = window->findChild<QPushButton*>("BitBtn12");
  ASSERT_NE(generation, nullptr);
  generation->click();
  // A QPointer to the first window, which turns null when that window is destroyed; this is how
  // the test tells a new window from the old one being shown again.
  QPointer<TGenMaxMinSpanningen3D> first = GenMaxMinSpanningen3D;
  ASSERT_TRUE(first);
  generation->click();
  Settle();
  EXPECT_FALSE(first);  // opened anew
  ASSERT_TRUE(GenMaxMinSpanningen3D);
  TGenMaxMinSpanningen3D* g = GenMaxMinSpanningen3D;
  EXPECT_EQ(g->parentWidget(), window.data());
  EXPECT_EQ(g->windowTitle(), TextQ(3157));
  const char* typed[] = {"2", "3", "275", "-275"};
  for (int k = 0; k < 4; ++k) g->Box(k)->setText(QString::fromLatin1(typed[k]));
  // Drops the messages given so far, so that 3165 is the only one the next click may add.
  ui.events.clear();
  g->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3165});
  // The third entry arrives in column 1 of the stress grid and the fourth as MaxCompression, both
  // checked for beam 3: row 4, index 2.
  EXPECT_EQ(window->Model().Stresses().Cell(1, 4), "275");
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[2].MaxCompression, -275);
  EXPECT_TRUE(GenMaxMinSpanningen3D);
  g->findChild<QPushButton*>("BitBtn2")->click();
  Settle();
  EXPECT_FALSE(GenMaxMinSpanningen3D);
}

// No file dialog answers.
class NoFileChooser : public FileChooser {
 public:
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

// Whether the material grid took the drag on entering, over the cell and at the drop.
bool DroppedOn(InputGridView* grid, int row, const QMimeData& data) {
  // The centre of the number cell in column 0. visualRect gives viewport coordinates, which is why
  // the events go to the viewport and not to the grid itself.
  const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  // All three events are sent even when an earlier one was refused, so a drop is also tried on a
  // grid that declined the drag.
  return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

// Compares by value, so that a cell's way of writing a number does not matter. A cell without a
// number makes stod throw, which fails the test.
double CellNumber(const InputGrid& g, int col, int row) { return std::stod(g.Cell(col, row)); }

// A section of the 3D user library and an item of the section calculator,
// each dragged onto a beam row of the material grid through the grid's real
// drop path with the data their own windows make. The values land by name
// (the library's and the calculator's moduli come in different orders);
// what the source does not carry stays the beam's own. A drag of another
// type or of another program run changes nothing.
TEST_F(BeamPropsForm3DTest, LibrarySectionsAndCalculatorItemsDropOnTheMaterialGrid) {
  // Installing the library windows below replaces these shared hooks with ones made from this
  // test's chooser, so the old ones are kept and put back at the end.
  const SectionLibraryHooks savedHooks = SectionLibraryLinks();
  QTemporaryDir sections;
  AppSettings().SectionsDirectory = sections.path().toStdString() + "/";
  // The stream is a temporary, so the file is written and closed at the end of the statement,
  // before the library reads it.
  std::ofstream(sections.filePath(QStringLiteral("Default.USection3D")).toStdString(), std::ios::binary)
      << "Columns\r\n\tHEB 200\r\n";
  // Slots 1-5, 7-15: density, E, Poisson, A, Ixx, Iyy, Izz, Beta, the shape
  // factors, Wy above, Wy under, Wz above, Wz under.
  std::ofstream(sections.filePath(QStringLiteral("Default.DT3")).toStdString(), std::ios::binary)
      << "HEB 200\r\n 7850 2.1E8 0.3 0.00781 5.96E-7 5.7E-5 2.0E-5 0 1.2 1.3 5.7E-4 5.6E-4 2.0E-4 1.9E-4\r\n";
  NoFileChooser chooser;
  InstallSectionLibraryWindows(job, ui, chooser);
  job = CheckedBeams();
  // Something for beam 1 to keep: the calculator item dropped on it later has no warping value.
  job.BeamProps.PropertyRows[0][Prop3Warping] = 3.3e-9;
  OpenBeamPropertiesWindow3D(Context());
  window = beamProperties3D;
  ASSERT_TRUE(window);
  BeamPropsWindow3D& m = window->Model();
  InputGridView* grid = window->Grid(Grid3Material);

  OpenUserLibrary(true, window.data(), ui);
  UserLibraryWindow* library = DrieD_Gebruikersprofielen.data();
  ASSERT_NE(library, nullptr);
  for (const LibraryNode* n : library->Library().TreeOrder())
    if (n->Text == "HEB 200") library->SelectLibraryNode(n->Id);
  // The caller owns the drag data; the drop events only borrow it.
  const std::unique_ptr<QMimeData> section(library->TreeView1->DragData());
  ASSERT_TRUE(section);
  const std::string stresses = m.Stresses().Cell(1, 3), ratio = m.Stresses().Cell(3, 3);
  EXPECT_TRUE(DroppedOn(grid, 3, *section));
  EXPECT_EQ(job.BeamProps.Descriptions[1], "HEB 200");
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3Area], 0.00781);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3Iyy], 5.7e-5);
  // The library line has no shear modulus, so it follows from E and Poisson's ratio: 2.1e8 / 2 /
  // (1 + 0.3).
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][Prop3ShearModulus], 2.1e8 / 2.0 / 1.3);
  EXPECT_DOUBLE_EQ(CellNumber(m.Shear(), 2, 3), 1.3);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 1, 3), 5.7e-4);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 2, 3), 5.6e-4);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 3, 3), 2.0e-4);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 4, 3), 1.9e-4);
  // The library has no stresses and ratios: the beam keeps its own.
  EXPECT_EQ(m.Stresses().Cell(1, 3), stresses);
  EXPECT_EQ(m.Stresses().Cell(3, 3), ratio);

  TQV2_property_edit* calculator = OpenPropertyCalculatorWindow(job, ui, window.data(), nullptr);
  ASSERT_NE(calculator, nullptr);
  CalcSectionValues& c = calculator->CalcSection();
  c = {};
  c.Area = 1000.0;  // mm2
  c.InertiaY = 100.0;  // cm4, shown under Izz
  c.InertiaZ = 50.0;  // cm4, shown under Iyy
  c.ModulusAbove = 10.0;  // cm3: Ky above, Ky under, Kz left, Kz right
  c.ModulusUnder = 8.0;
  c.ModulusLeft = 4.0;
  c.ModulusRight = 3.0;
  c.TorsionConstant = 42666.67;  // mm4
  ASSERT_TRUE(calculator->AddSection("", "tube"));
  // Goes to another column first, so that the step to the number cell is a change of cell
  // whichever one was current before.
  calculator->StringGrid1->setCurrentCell(1, 2);
  calculator->StringGrid1->setCurrentCell(1, 0);  // the number cell arms the drag
  ASSERT_TRUE(calculator->DragArmed());
  const std::unique_ptr<QMimeData> item(calculator->DragData());
  const std::string warping = m.Geometry().Cell(3, 2);
  const std::string ownStress = m.Stresses().Cell(2, 2);
  EXPECT_TRUE(DroppedOn(grid, 2, *item));
  EXPECT_EQ(job.BeamProps.Descriptions[0], "tube");
  const PropertyRow& r = job.BeamProps.PropertyRows[0];
  EXPECT_DOUBLE_EQ(r[Prop3Density], 7850.0);
  EXPECT_DOUBLE_EQ(r[Prop3EModulus], 2.1e8);
  // From the calculator's units to metres: 1000 mm2 x 1e-6 = 1e-3 m2.
  EXPECT_DOUBLE_EQ(r[Prop3Area], 1e-3);
  // 42666.67 mm4 x 1e-12 = 4.266667e-8 m4, which arrives rounded to four digits.
  EXPECT_DOUBLE_EQ(r[Prop3Ixx], 4.267e-8);
  // The axes change places: InertiaZ, 50 cm4 x 1e-8, becomes Iyy, and InertiaY, 100 cm4, becomes
  // Izz = 1e-6.
  EXPECT_DOUBLE_EQ(r[Prop3Iyy], 5e-7);
  EXPECT_DOUBLE_EQ(r[Prop3Izz], 1e-6);
  EXPECT_DOUBLE_EQ(r[Prop3Warping], 3.3e-9);  // the calculator has none
  EXPECT_EQ(m.Geometry().Cell(3, 2), warping);
  EXPECT_DOUBLE_EQ(CellNumber(m.Material(), 4, 2), 0.29);
  EXPECT_DOUBLE_EQ(CellNumber(m.Shear(), 1, 2), 0.0);
  // 10 cm3 x 1e-6 = 1e-5 m3; the other three follow in the order above, under, left, right.
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 1, 2), 1e-5);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 2, 2), 8e-6);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 3, 2), 4e-6);
  EXPECT_DOUBLE_EQ(CellNumber(m.Moduli(), 4, 2), 3e-6);
  EXPECT_EQ(m.Stresses().Cell(2, 2), ownStress);

  // Refused: plain text, and the calculator's data of another run.
  const Job before = job;
  QMimeData text;
  text.setText(QStringLiteral("tube"));
  QByteArray bytes = item->data(QLatin1String(CalculatorDragMimeType3D));
  // Only the run mark is exchanged. The type and the rest of the data stay the calculator's own,
  // so the refusal can come only from the mark.
  bytes.replace(QByteArray::fromStdString(DragRunMark()), QByteArrayLiteral("run 0123456789abcdef"));
  QMimeData otherRun;
  otherRun.setData(QLatin1String(CalculatorDragMimeType3D), bytes);
  EXPECT_FALSE(DroppedOn(grid, 4, text));
  EXPECT_FALSE(DroppedOn(grid, 4, otherRun));
  // Compares the whole job, so a change to any beam would show, not only to beam 3 under the drop.
  EXPECT_EQ(job, before);

  // These windows go before the local chooser does; the beam-properties window itself lives on
  // until the fixture's teardown.
  delete calculator;
  delete library;
  SectionLibraryLinks() = savedHooks;
}

}  // namespace
}  // namespace quorv::beam_props_form_3d_test
