// The generation window and its section picker on the real widgets, offscreen.
#include "beamprops2d/ui/generation_window_2d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../../host/host_test_doubles.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../beam_props_test_support.h"
#include "beamprops2d/ui/beam_props_links_2d.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/section_preview.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/settings_store.h"
#include "propcalc/calculator_links.h"
#include "propcalc/ui/property_calculator_window.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/user_library_window.h"
#include "sections/ui/section_picker_window.h"

namespace quorv::generation_window_2d_test {
namespace {

using input2d_test::Settle;

// Opens the beam-properties window on twelve steel beams and drives the windows that hang from it:
// the generation window, the section picker, the property calculator and the user library. A
// section reaches the beams either through the generation window's fields or by a drop on the
// general grid, and the tests follow it into fields, grid and job. The windows are found through
// global pointers that turn null on deletion, so a test settles the event loop after a close
// before checking them. The hooks that join the windows are shared by the whole process, so a test
// that replaces one puts it back or empties it.
class GenerationWindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    // The generation window reaches the picker through this hook; with an empty hook no picker
    // appears.
    BeamPropsWindowHooks2D().showSectionPicker = ShowSectionPicker;
    AppSettings().NumericPlusGraphic = false;
    SetSectionPicturesFolder(QStringLiteral(QUORV_RESOURCES_DIR "/sections"));
    job = SteelBeams(12);
    OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties2D;
    ASSERT_TRUE(window);
  }
  // The window goes before the base is torn down, while the job and link it works on still exist.
  // A test may have closed it already, hence the check.
  void TearDown() override {
    if (beamProperties2D) beamProperties2D->CloseForReplacement();
    Settle();
    InputWindowTest::TearDown();
  }
  MemorySpreadsheetLink link;
};

TEST_F(GenerationWindowTest, TheCentralButtonOpensOneGenerationWindowThatWritesItsGrid) {
  QPushButton* button = window->GenerationButton();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isEnabled());
  button->click();
  QPointer<BeamPropertiesGenerationWindow2D> first = beamPropertiesGeneration2D;
  ASSERT_TRUE(first);
  // The generation window is a child of the central window, which is why it goes when that one
  // closes.
  EXPECT_EQ(first->parentWidget(), window.data());
  // The beam range starts as the whole job, here twelve beams.
  EXPECT_EQ(first->Edit2->text(), QStringLiteral("1-12"));
  button->click();  // a second opening replaces the first
  // The replaced window is deleted in the event loop; before that the guarded pointer could still
  // be set.
  Settle();
  EXPECT_FALSE(first);
  ASSERT_TRUE(beamPropertiesGeneration2D);

  BeamPropertiesGenerationWindow2D& g = *beamPropertiesGeneration2D;
  // Narrowed to beams 2 and 3, so that beam 4 can show that the write keeps to its range.
  g.Edit2->setText(QStringLiteral("2-3"));
  g.Edit1->setText(QStringLiteral("Kolom"));
  g.MaskEdits[3]->setText(QStringLiteral("9.5E-5"));
  g.MaskEdits[8]->setText(QStringLiteral("1.2"));
  g.Buttons[0]->click();
  EXPECT_EQ(ui.TextNumbers().back(), 1111);
  // PropertyRows counts from 0: index 1 is beam 2, inside the range, and index 3 is beam 4, which
  // keeps its old Vj.
  EXPECT_EQ(job.BeamProps.PropertyRows[1][PropVj], 9.5e-5);
  EXPECT_EQ(job.BeamProps.PropertyRows[3][PropVj], 8.36e-5);
  // Column 5, row 3 is Vj of beam 2. The grid of the central window shows the new value at once,
  // with a space in place of a sign.
  EXPECT_EQ(window->Model().General().Cell(5, 3), " 9.50000E-05");

  // Typing filters the value fields.
  g.MaskEdits[2]->setFocus();
  g.MaskEdits[2]->clear();
  input2d_test::Type(g.MaskEdits[2], QStringLiteral("1,5a"));
  // The comma and the letter are both dropped and the digits stay, so "1,5a" leaves 15 and not
  // 1.5.
  EXPECT_EQ(g.MaskEdits[2]->text(), QStringLiteral("15"));

  // The generation window closes with its owner.
  QPointer<BeamPropertiesGenerationWindow2D> open = beamPropertiesGeneration2D;
  window->CloseForReplacement();
  Settle();
  EXPECT_FALSE(open);
}

TEST_F(GenerationWindowTest, ThePickerCopiesTheChosenSectionWholeIntoTheFields) {
  window->GenerationButton()->click();
  ASSERT_TRUE(beamPropertiesGeneration2D);
  BeamPropertiesGenerationWindow2D& g = *beamPropertiesGeneration2D;
  const auto path = std::filesystem::temp_directory_path() / "quorv-picker-test.Section";
  // Three heading lines, then for each section a line with its name and a line with its numbers.
  // The last five numbers are the dimensions the picker shows.
  std::ofstream(path, std::ios::binary)
      << "HE\r\nHE_SECTION\r\nSI_system\r\n"
         "HE 100 A\r\n21.24 349.2 133.8 5.24 72.76 26.76 0.00258 83.01 41.14 100 96 5 8 12\r\n"
         "HE 200 B\r\n78.08 5696 2003 59.28 569.6 200.3 0.1711 642.5 305.8 200 200 9 15 18\r\n";
  // Loaded through the model, so no file dialog comes in between.
  ASSERT_TRUE(g.Model().LoadSectionTable(path.string()));
  Settle();
  ASSERT_FALSE(g.ComboBox1->isVisible());
  std::array<int, 9> widths{};
  // Measured before the steel-grade lists appear, to compare with the widths after them.
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = g.MaskEdits[i]->width();
  g.ShowPicker();
  ASSERT_TRUE(sectionPicker);
  SectionPickerWindow& p = *sectionPicker;
  EXPECT_EQ(p.windowTitle(), TextQ(2236));
  EXPECT_EQ(p.Label3->text(), QStringLiteral("quorv-picker-test.Section"));
  EXPECT_EQ(p.ComboBox1->count(), 2);
  EXPECT_TRUE(p.RadioButton1->isChecked());
  // 21.24 cm2 is 0.002124 m2; times 7850 that is 16.67 kg for each metre.
  EXPECT_EQ(p.Edit3->text(), QStringLiteral(" 1.667E+01"));  // 21.24 cm2 x 7850 kg/m3
  EXPECT_EQ(p.DimensionLabels[0]->text(), TextQ(4514) + QStringLiteral(" 100.0 [mm]"));
  p.ComboBox1->setCurrentIndex(1);
  // The choice reaches the generation model as soon as the list changes, before the picker's
  // button is pressed.
  EXPECT_EQ(g.Model().SelectedSectionIndex(), 1);
  // Label 3 takes the fourth dimension, the 15 in "200 200 9 15 18" of HE 200 B.
  EXPECT_EQ(p.DimensionLabels[3]->text(), TextQ(4517) + QStringLiteral("  15.0 [mm]"));
  p.ComboBox1->setCurrentIndex(0);
  // The other radio button chooses the weak axis, so the stiffness copied below is the table's
  // second inertia and not its first.
  p.RadioButton2->click();
  p.BitBtn1->click();
  Settle();
  EXPECT_FALSE(sectionPicker);
  // The steel-grade lists appear beside the stress fields; no value box
  // loses width to them, and every value is whole ("0E+08" was what showed).
  EXPECT_TRUE(g.ComboBox1->isVisible());
  for (std::size_t i = 0; i < widths.size(); ++i) {
    QLineEdit* box = g.MaskEdits[i];
    // A box that is not shown has no layout to be judged by.
    if (!box->isVisible()) continue;
    EXPECT_EQ(box->width(), widths[i]) << i;
    // The sample has a minus sign, five decimals and an exponent, as long as the values these
    // boxes have to show whole.
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000E+00")))
        << i;
  }
  EXPECT_EQ(g.Edit1->text(), QStringLiteral("HE 100 A"));
  // 133.8 cm4 is 133.8E-8 m4, written as 1.3380E-06.
  EXPECT_EQ(g.MaskEdits[3]->text(), QStringLiteral(" 1.3380E-06"));  // Iz
  EXPECT_EQ(g.MaskEdits[0]->text(), QStringLiteral("7850"));
  EXPECT_EQ(window->Model().SectionDescription, "HE 100 A");
  EXPECT_FALSE(g.Model().StrongAxisChosen());

  // Closing the central window with the picker open closes all three.
  g.ShowPicker();
  // Guarded pointers taken while both windows are open, because the globals could also be null for
  // a window that had not opened.
  QPointer<SectionPickerWindow> picker = sectionPicker;
  QPointer<BeamPropertiesGenerationWindow2D> generation = beamPropertiesGeneration2D;
  ASSERT_TRUE(picker);
  window->CloseForReplacement();
  Settle();
  EXPECT_FALSE(picker);
  EXPECT_FALSE(generation);
  std::filesystem::remove(path);
}

TEST_F(GenerationWindowTest, WithoutAnInstalledPickerTheStandardSectionsShowNoPicker) {
  window->GenerationButton()->click();
  ASSERT_TRUE(beamPropertiesGeneration2D);
  BeamPropertiesGenerationWindow2D& g = *beamPropertiesGeneration2D;
  const auto path = std::filesystem::temp_directory_path() / "quorv-no-picker-test.Section";
  std::ofstream(path, std::ios::binary)
      << "HE\r\nHE_SECTION\r\nSI_system\r\n"
         "HE 100 A\r\n21.24 349.2 133.8 5.24 72.76 26.76 0.00258 83.01 41.14 100 96 5 8 12\r\n";
  ASSERT_TRUE(g.Model().LoadSectionTable(path.string()));
  // An empty hook stands for a program in which no picker was installed.
  BeamPropsWindowHooks2D().showSectionPicker = {};
  g.ShowPicker();
  // Put back before the checks, since the hook outlives this test.
  BeamPropsWindowHooks2D().showSectionPicker = ShowSectionPicker;
  EXPECT_FALSE(sectionPicker);
  // Doing without the picker must leave the generation window itself open.
  EXPECT_TRUE(beamPropertiesGeneration2D);
  std::filesystem::remove(path);
}

// The calculator button: refused outside the SI units, else one calculator
// owned by the generation window; the calculator's copy fills the fields.
TEST_F(GenerationWindowTest, TheCalculatorOpensOwnedHereAndItsCopyFillsTheFields) {
  // The hook captures this fixture, so it is emptied at the end of the test; a later call would
  // otherwise reach a fixture that is gone.
  PropertyCalculatorHooks().open = [this](QWidget* owner) {
    OpenPropertyCalculatorWindow(job, ui, owner, nullptr);
  };
  window->GenerationButton()->click();
  ASSERT_TRUE(beamPropertiesGeneration2D);
  // In these units the button answers with message 1120 and opens nothing; the SI units are set
  // next and the same button is pressed again.
  job.UnitSystem = {false, 1};
  beamPropertiesGeneration2D->Buttons[5]->click();
  EXPECT_EQ(ui.TextNumbers().back(), 1120);
  EXPECT_FALSE(QV2_property_edit);
  job.UnitSystem = {true, 1};
  beamPropertiesGeneration2D->Buttons[5]->click();
  ASSERT_TRUE(QV2_property_edit);
  EXPECT_EQ(QV2_property_edit->parentWidget(), beamPropertiesGeneration2D.data());

  TQV2_property_edit& calc = *QV2_property_edit;
  // Both sections get the same numbers and differ in their description, which therefore tells
  // which of them was copied.
  for (const char* d : {"one", "HE 200 A calc"}) {
    CalcSectionValues& s = calc.CalcSection();
    // Cleared first, so that nothing of the previous section stays in the values added next.
    s = {};
    s.Area = 5380;
    s.InertiaY = 3690;
    s.ModulusAbove = s.ModulusUnder = 389;
    ASSERT_TRUE(calc.AddSection("", d));
  }
  // Chooses the second section of the list, the one described as "HE 200 A calc".
  calc.ComboBox4->setCurrentText(QStringLiteral("2"));
  calc.CopyToDesignList();
  BeamPropertiesGenerationWindow2D& g = *beamPropertiesGeneration2D;
  EXPECT_EQ(g.Edit1->text(), QStringLiteral("HE 200 A calc"));
  EXPECT_EQ(window->Model().SectionDescription, "HE 200 A calc");
  // Asks whether the field would show inside its window, whatever the state of the windows around
  // it.
  EXPECT_TRUE(g.MaskEdits[4]->isVisibleTo(&g));
  EXPECT_TRUE(g.MaskEdits[5]->isVisibleTo(&g));
  EXPECT_EQ(g.MaskEdits[7]->text(), QStringLiteral("-300"));
  EXPECT_EQ(g.MaskEdits[6]->text(), QStringLiteral("300"));
  // The area of 5380 mm2 arrives as 5.380E-03 m2. Searching for the digits leaves the padding
  // around them free.
  EXPECT_NE(g.MaskEdits[2]->text().indexOf(QStringLiteral("5.380E-03")), -1);

  // Closing the generation window takes the calculator along.
  beamPropertiesGeneration2D->close();
  Settle();
  EXPECT_FALSE(QV2_property_edit);
  PropertyCalculatorHooks().open = {};
}

// An item dragged out of the calculator lands on a beam row of the general
// grid and switches the calculator's dragging off.
TEST_F(GenerationWindowTest, ACalculatorItemDropsOnTheGeneralGrid) {
  bool stopped = false;
  // The lambda holds a reference to a local variable, so the hook is emptied before the test
  // returns.
  PropertyCalculatorHooks().stopDragging = [&stopped] { stopped = true; };
  SectionDragRecord2D r;
  r.Description = "RHS 100x50x4";
  r.Density = 7850;
  r.EModulus = 2.1e8;
  r.Vi = 1.1e-3;
  r.Vj = 1.4e-6;
  r.ModulusAbove = r.ModulusUnder = 2.8e-5;
  r.MaxTension = 300;
  r.MinCompression = -300;
  r.Source = SectionDragSource::PropertyCalculator;
  QMimeData data;
  // The drag travels as encoded text under the program's own type, the form in which the grid's
  // drop handler has to read it.
  data.setData(QLatin1String(SectionDragMimeType), QByteArray::fromStdString(EncodeDragRecord2D(r)));
  InputGridView* grid = window->Grid(PageGeneral);
  // Row 3 is beam 2, whose description and properties stand at index 1. The middle of the cell
  // keeps the point clear of the neighbouring rows.
  const QPoint at = grid->visualRect(grid->model()->index(3, 0)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The events go to the viewport, the part of a scrolling view that receives mouse and drag
  // events.
  QApplication::sendEvent(grid->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "RHS 100x50x4");
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVi], 1.1e-3);
  EXPECT_TRUE(stopped);
  PropertyCalculatorHooks().stopDragging = {};
}


// What a grid's viewport made of a drag: taken on entering, over the cell,
// and at the drop.
struct DragSeen {
  bool entered = false, moved = false, dropped = false;
};

// Sends enter, move and drop in the order of a real drag and records each answer. The later events
// are sent even after a refusal, so a drop is tested on its own and not merely kept away by a
// refused enter.
DragSeen DragOnto(InputGridView* grid, int row, const QMimeData& data) {
  const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
  DragSeen seen;
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &enter);
  seen.entered = enter.isAccepted();
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  seen.moved = move.isAccepted();
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  seen.dropped = drop.isAccepted();
  return seen;
}

// The user libraries beside the beam-properties window, in a folder of
// their own, saving into one file.
class LibraryBesideBeamPropsTest : public GenerationWindowTest {
 protected:
  void SetUp() override {
    GenerationWindowTest::SetUp();
    job.ElasticStressCheck = true;
    // The folder's path has no slash at its end, so one is added for file names to follow.
    AppSettings().SectionsDirectory = folder.path().toStdString() + "/";
    // A name of its own for every save: a save over an earlier one asks first.
    for (int k = 1; k <= 4; ++k) {
      const QString name = QStringLiteral("Saved%1.USection").arg(k);
      chooser.saveAnswers.push_back(folder.filePath(name).toStdString());
    }
    InstallSectionLibraryWindows(job, ui, chooser);
    // The flag is shared by the whole process; a value left by another test would make a library
    // ask on closing.
    LibraryChanged(false) = false;
  }
  // The base goes first because it closes windows whose closing still uses the library hooks; the
  // saved hooks are put back after that.
  void TearDown() override {
    GenerationWindowTest::TearDown();
    SectionLibraryLinks() = savedHooks;
    LibraryChanged(false) = false;
  }
  // Writes one library as two files: the tree, with sections indented under their group, and the
  // values listed under the same section names. Box 2 has Vi 0.004 and Vj 3.5E-5.
  void WriteDefault() {
    std::ofstream(folder.filePath(QStringLiteral("Default.USection")).toStdString(), std::ios::binary)
        << "Steel\r\n\tBox 1\r\n\tBox 2\r\n";
    std::ofstream(folder.filePath(QStringLiteral("Default.DT2")).toStdString(), std::ios::binary)
        << "Box 1\r\n 7850 2.1E8 0.003 2.5E-5 2.0E-4 1.9E-4 235 -235\r\n"
           "Box 2\r\n 7850 2.1E8 0.004 3.5E-5 2.5E-4 2.4E-4 235 -235\r\n";
  }
  // Returns the first node with this text in tree order. A missing text is recorded as a failure
  // and gives 0, and the test goes on.
  int IdOf(UserLibraryWindow& w, const std::string& text) {
    for (const LibraryNode* n : w.Library().TreeOrder())
      if (n->Text == text) return n->Id;
    ADD_FAILURE() << text;
    return 0;
  }
  // Copied when the fixture is constructed, before SetUp installs the windows over these hooks.
  SectionLibraryHooks savedHooks = SectionLibraryLinks();
  QTemporaryDir folder;
  host_test::FakeFileChooser chooser;
};

// The generation window and the beam-properties window take their library
// windows along only after those asked about their changes; a library that
// stays open keeps its owner open.
TEST_F(LibraryBesideBeamPropsTest, OwnersLetAChangedLibraryAskBeforeItGoes) {
  window->GenerationButton()->click();
  ASSERT_TRUE(beamPropertiesGeneration2D);
  beamPropertiesGeneration2D->Buttons[4]->click();  // BitBtn5: the user library
  QPointer<TQV2ProfielenDoorGebruiker> library = QV2ProfielenDoorGebruiker;
  ASSERT_TRUE(library);
  EXPECT_EQ(library->parentWidget(), beamPropertiesGeneration2D.data());
  // Marked as changed by hand; no section has to be edited for the library to ask.
  LibraryChanged(false) = true;
  ui.events.clear();
  {
    const auto real = SectionLibraryLinks().closeLibrariesOf;
    // Stands for a user who keeps the library open: the hook answers false, and the owner's close
    // has to fail with it.
    SectionLibraryLinks().closeLibrariesOf = [](QWidget*) { return false; };
    EXPECT_FALSE(beamPropertiesGeneration2D->close());
    // The real hook must be back before the next close, which is expected to ask and to save.
    SectionLibraryLinks().closeLibrariesOf = real;
  }
  ASSERT_TRUE(beamPropertiesGeneration2D);
  EXPECT_TRUE(beamPropertiesGeneration2D->isVisible());
  beamPropertiesGeneration2D->Buttons[1]->click();  // BitBtn2 closes
  Settle();
  EXPECT_FALSE(beamPropertiesGeneration2D);
  EXPECT_FALSE(library);
  // One question and one saved file: the refused close above asked nothing, as its hook was
  // replaced.
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2205});
  EXPECT_EQ(chooser.saveRequests.size(), 1u);
  EXPECT_FALSE(LibraryChanged(false));

  // The beam-properties window closing with a generation window and a
  // selection window open, each with its library.
  for (bool fromSelection : {false, true}) {
    // The first turn uses the window still open from above; that turn closes it, so the second
    // opens a new one.
    if (!window) {
      OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
      window = beamProperties2D;
      ASSERT_TRUE(window);
    }
    if (fromSelection) {
      // BitBtn21's command (its page is closed while the design list is off).
      OpenDesignListSelection(false, window.data(), ui);
      ASSERT_TRUE(QV2_2DInlezenOntwerp);
      QV2_2DInlezenOntwerp->OpenUserLibrary();
    } else {
      window->GenerationButton()->click();
      beamPropertiesGeneration2D->Buttons[4]->click();
    }
    library = QV2ProfielenDoorGebruiker;
    ASSERT_TRUE(library);
    // The save of the previous round cleared the flag, so each round sets it again.
    LibraryChanged(false) = true;
    ui.events.clear();
    window->CloseForReplacement();
    Settle();
    EXPECT_FALSE(library) << fromSelection;
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2205}) << fromSelection;
    // Each closing adds one save to the one made above: two after the generation window's turn,
    // three after the selection window's.
    EXPECT_EQ(chooser.saveRequests.size(), fromSelection ? 3u : 2u);
  }
}

// A section dragged out of the library lands on a beam row of the general
// grid through the grid's real drop path; a drag another program offers,
// under another type or under ours with data not made by this run, is
// refused and changes nothing.
TEST_F(LibraryBesideBeamPropsTest, LibrarySectionsDropOnTheGeneralGridAndForeignDragsAreRefused) {
  WriteDefault();
  OpenUserLibrary(false, window.data(), ui);
  UserLibraryWindow* library = QV2ProfielenDoorGebruiker.data();
  ASSERT_NE(library, nullptr);
  library->SelectLibraryNode(IdOf(*library, "Box 2"));
  // The caller owns the drag data, which no real drag takes over here.
  const std::unique_ptr<QMimeData> data(library->TreeView1->DragData());
  ASSERT_TRUE(data);
  InputGridView* grid = window->Grid(PageGeneral);
  // Prismatic counts from 1, so index 2 is beam 2, the beam of row 3. It is made tapered first, so
  // that the drop has something to change.
  job.BeamProps.Prismatic[2] = false;
  const DragSeen seen = DragOnto(grid, 3, *data);
  EXPECT_TRUE(seen.entered && seen.moved && seen.dropped);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "Box 2");
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVi], 0.004);
  EXPECT_DOUBLE_EQ(job.BeamProps.PropertyRows[1][PropVj], 3.5e-5);
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);  // a library section is prismatic
  EXPECT_EQ(window->Model().General().Cell(1, 3), "Box 2");

  // The whole job is kept, so that a refused drag can be shown to have changed nothing in it.
  const Job before = job;
  const std::string general = window->Model().General().Cell(1, 4);
  QMimeData text;
  text.setText(QStringLiteral("Box 1"));
  QByteArray otherRun = data->data(QLatin1String(SectionDragMimeType));
  const QByteArray mark = QByteArray::fromStdString(DragRunMark());
  // Without the mark in the data the replacement would do nothing, and the drag would still count
  // as one of this run.
  ASSERT_TRUE(otherRun.contains(mark));
  otherRun.replace(mark, QByteArrayLiteral("run 0123456789abcdef"));
  QMimeData foreign;
  // Our own type with another run's mark: the type alone must not be enough to be accepted.
  foreign.setData(QLatin1String(SectionDragMimeType), otherRun);
  for (const QMimeData* d : {static_cast<const QMimeData*>(&text), static_cast<const QMimeData*>(&foreign)}) {
    const DragSeen refused = DragOnto(grid, 4, *d);
    // All three stages have to refuse, the drop too, which is sent although the enter was turned
    // down.
    EXPECT_FALSE(refused.entered || refused.moved || refused.dropped);
  }
  EXPECT_EQ(job, before);
  EXPECT_EQ(window->Model().General().Cell(1, 4), general);
}

}  // namespace
}  // namespace quorv::generation_window_2d_test
