// The design-list page and the undo buttons of the 3D beam-properties
// window on the real widgets, offscreen: open and import through the page's
// buttons, the Eurocode 3 data of the list, a grade chosen and undone by
// the keyboard on key release.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <deque>
#include <optional>

#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "host/file_chooser.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"
#include "sections/design_list_file.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_ratio_window.h"
#include "sections/ui/design_list_selection_window.h"

namespace quorv::design_list_form_3d_test {
namespace {

using input2d_test::Child;
using input2d_test::Click;
using input2d_test::Settle;

// Answers file dialogs from a queue: an open or a save request takes the front entry, in the order
// the test listed them. With the queue empty it returns nothing, so a dialog the test did not
// expect gets no file name.
class TableChooser : public FileChooser {
 public:
  std::deque<std::string> answers;
  int filter = 1;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return Next(); }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return Next(); }
  int LastFilterIndex() const override { return filter; }

 private:
  std::optional<std::string> Next() {
    if (answers.empty()) return std::nullopt;
    // Copied before pop_front, because front() is a reference into the deque and the pop would
    // destroy the string it points to.
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
};

// Builds a chain of beams: beam b runs from node b to node b + 1, so 3 beams need 4 nodes. The
// counts are set first because the three length calls get nothing but the job to size its arrays
// from.
Job Beams(int count, bool concrete) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= count; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.1e8;
    // The shear modulus follows from G = E / (2(1 + v)) with v = 0.3, which gives E / 2.6, about
    // 8.08e7.
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 2.1e8 / 2.6;
    job.BeamProps.ReinforcementRows[i][7] = 400;
    job.SectionCode3D[i] = 'F';
  }
  job.StressCalculation3D = true;
  // The flag gives either an elastic check or reinforcement data, not both; the tests choose the
  // kind of stress page with it.
  job.ElasticStressCheck = !concrete;
  job.ReinforcementData3D = concrete;
  return job;
}

void WriteFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  // The open mode has no Text flag, so the \r\n endings in the bytes reach the file unchanged on
  // each platform. A failed assertion here leaves this helper, not the calling test.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void Grab(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  if (!dir.isEmpty()) w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

// The job, the window and the chooser live in the fixture: Open fills the job and gives the window
// references to it, so a test can act on the widgets and then read the result straight from job.
class DesignListForm3DTest : public input2d_test::InputWindowTest<BeamPropertiesWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    // placeFile is static and outlives a test, so it points into this test's temporary directory
    // and is cleared again in TearDown, when that directory is about to go.
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    // Deleting a null pointer does nothing, so this also serves the tests that did not open the
    // window or have already deleted it.
    delete Eurocode3ExtraData.data();
    InputWindowTest::TearDown();
    BeamPropertiesWindow3D::placeFile.clear();
  }
  // Moves the job into the fixture before the window opens, since the window context refers to
  // that member. The chooser is attached right after, before a test can click a button that asks
  // for a file.
  void Open(Job j) {
    job = std::move(j);
    OpenBeamPropertiesWindow3D(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties3D;
    ASSERT_TRUE(window);
    window->chooser = &chooser;
    window->resize(1100, 600);
    window->show();
    Settle();
  }
  void KeyUp(int key) {
    // Only the release is sent, with Ctrl held and no press before it, so an undo that follows
    // proves it hangs on the release. sendEvent returns after the window has handled the event, so
    // the result can be checked at once.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(window, &release);
  }
  QTemporaryDir places;
  MemorySpreadsheetLink link;
  TableChooser chooser;
};

TEST_F(DesignListForm3DTest, OpenImportsATableAndLoadsAList) {
  Open(Beams(3, false));
  window->Notebook()->setCurrentIndex(Page3DesignList);
  Settle();
  EXPECT_TRUE(Child<QPushButton>(window, "BitBtn21")->isEnabled());  // the selection of sections
  auto* open = Child<QPushButton>(window, "BitBtn22");
  EXPECT_TRUE(open->isEnabled());
  EXPECT_EQ(open->toolTip(), TextQ(3059));
  const QString table = places.filePath(QStringLiteral("ipe.Section"));
  WriteFile(table,
            "IPE\r\nIPE_SECTION\r\nSI_system\r\n"
            "IPE 200\r\n28.5 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n"
            "IPE 300\r\n53.8 8356 603.8 20.12 557.1 80.5 0.1259 628.4 125.2 150 300 7.1 10.7 15\r\n"
            "IPE 400\r\n84.5 23130 1318 51.08 1156 146.4 0.4902 1307 229 180 400 8.6 13.5 21\r\n");
  chooser.answers = {table.toStdString()};
  // The filter index goes with the kind of file: 2 for the section table here, 1 for the saved
  // list further down.
  chooser.filter = 2;
  Click(window, "BitBtn22");
  Settle();
  EXPECT_TRUE(ui.TextNumbers().empty());
  InputGridView* grid = window->Grid(Grid3DesignList);
  // Two heading rows plus the three sections. Section n therefore stands in grid row n + 1: IPE
  // 300 is number 2 and is found in row 3.
  ASSERT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(3, 1)->text(), QStringLiteral("IPE 300"));
  EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("  2"));
  // The table gives the area in cm2 and the job uses m2: 53.8 x 1E-4 = 5.38E-03.
  EXPECT_EQ(grid->item(3, 2)->text(), QStringLiteral(" 5.38000E-03"));
  EXPECT_EQ(Child<QLineEdit>(window, "MaskEdit1")->text(), QStringLiteral("3"));
  // Entry 0 is not a section; the flags of the three imported sections start at index 1.
  EXPECT_EQ(job.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true, true}));
  Grab(window, "design_list_3d_import.png");

  // The list saved and read back through the buttons.
  chooser.answers = {places.filePath(QStringLiteral("ipe")).toStdString(),
                     places.filePath(QStringLiteral("ipe.DesignList3D")).toStdString()};
  // The name for saving has no extension while the name for opening ends in .DesignList3D, so the
  // reading back works only if the save adds that extension.
  chooser.filter = 1;
  Click(window, "BitBtn23");
  // Spoils the name in the model after the save, so that IPE 200 can come back only from the file.
  // SetCell takes column before row, item() row before column: both calls mean the first section.
  window->Model().DesignList().SetCell(1, 2, "changed");
  Click(window, "BitBtn22");
  Settle();
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("IPE 200"));
  EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("   1"));
  Grab(window, "design_list_3d_load.png");
}

// Return in the count box takes the count typed at once, as leaving the
// box does: job, grid and box agree, and the box keeps the focus.
TEST_F(DesignListForm3DTest, ReturnInTheCountBoxTakesTheCountTyped) {
  Open(Beams(3, false));
  window->Notebook()->setCurrentIndex(Page3DesignList);
  Settle();
  auto* box = Child<QLineEdit>(window, "MaskEdit1");
  ASSERT_NE(box, nullptr);
  // Keyboard focus needs an active window, and offscreen no window system activates one. Without
  // this the focus check at the end would have nothing to find.
  QApplication::setActiveWindow(window);
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  // With the old count selected, the typed 5 replaces it instead of being added to its digits.
  box->selectAll();
  input2d_test::Type(box, QStringLiteral("5"));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &press);
  Settle();
  EXPECT_EQ(job.DesignOption.DesignListCount, 5);
  // Five list rows under the two heading rows.
  EXPECT_EQ(window->Grid(Grid3DesignList)->rowCount(), 7);
  EXPECT_EQ(box->text().trimmed(), QStringLiteral("5"));
  EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(DesignListForm3DTest, EurocodeDataOfTheListOpensForTheListInTheSteelMode) {
  Open(Beams(2, false));
  window->Model().SetMode(Mode3Steel);
  // The mode was set on the model, past the widgets, so the window has to be brought in line
  // before its buttons can be relied on.
  window->Sync();
  window->Notebook()->setCurrentIndex(Page3DesignList);
  Settle();
  Click(window, "BitBtn26");
  ASSERT_TRUE(Eurocode3ExtraData);
  EXPECT_TRUE(window->Model().CodeDataForDesignList);
  EXPECT_TRUE(Eurocode3ExtraData->Model().DesignList());
  EXPECT_EQ(Eurocode3ExtraData->parentWidget(), window.data());
  // The elastic check has no code data for the list.
  delete Eurocode3ExtraData.data();
  window->Model().SetMode(Mode3Elastic);
  window->Sync();
  Settle();
  auto* button = window->findChild<QPushButton*>("BitBtn26");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(DesignListForm3DTest, AChosenGradeIsUndoneAndRedoneOnKeyRelease) {
  Open(Beams(2, true));
  window->Notebook()->setCurrentIndex(Page3Stresses2);
  Settle();
  auto* box = window->findChild<QComboBox*>("ComboBox1");
  ASSERT_NE(box, nullptr);
  // Column 2, row 3: with two heading rows this is beam 2, whose data is at index 1 in the job.
  // The choice box shows once its cell is current.
  window->Grid(Grid3Grades)->SetCurrentCell(2, 3);
  Settle();
  ASSERT_TRUE(box->isVisible());
  // Qt sends textActivated for a choice made by the user, not for one set by code, so the signal
  // is emitted by hand to stand for the user's choice.
  emit box->textActivated(QStringLiteral(" 500"));
  Settle();
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 500.0);
  auto* undo = Child<QPushButton>(window, "UndoButton4");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->toolTip(), TextQ(4349) + QStringLiteral(" (cltr-Z)"));
  KeyUp(Qt::Key_Z);
  // Both the grid text and the job value are checked, because an undo that restored one of them
  // would leave the screen and the data apart.
  EXPECT_EQ(window->Grid(Grid3Grades)->item(3, 2)->text(), QStringLiteral(" 400"));
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 400.0);
  EXPECT_TRUE(Child<QPushButton>(window, "RedoButton4")->isEnabled());
  KeyUp(Qt::Key_Y);
  EXPECT_EQ(window->Grid(Grid3Grades)->item(3, 2)->text(), QStringLiteral(" 500"));
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1][7], 500.0);
  // The button of the other history on the page did nothing.
  EXPECT_FALSE(Child<QPushButton>(window, "UndoButton8")->isEnabled());
}

// With QUORV_GRAB_DIR set, every page of the window is saved in each
// language at its opening size, shrunk to its least size and at the size of
// a whole screen, for the eye: texts must read whole and the grids scroll.
TEST_F(DesignListForm3DTest, EveryPageInEveryLanguageAndSize) {
  if (qgetenv("QUORV_GRAB_DIR").isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  for (int language : {1, 2, 3}) {
    // Set before Open, so the window builds its texts in this language, and held until both kinds
    // of job are done.
    ScopedLanguage keep(language);
    const char* tag = language == 1 ? "nl" : language == 2 ? "en" : "de";
    for (bool concrete : {false, true}) {
      Open(Beams(12, concrete));
      // The least size depends on the texts and so on the language; it is asked of the window just
      // opened.
      const QSize sizes[] = {QSize(1100, 600), window->minimumSizeHint(), QSize(1600, 1000)};
      const char* sizeTags[] = {"normal", "small", "large"};
      for (int s = 0; s < 3; ++s) {
        window->resize(sizes[s]);
        for (int page = 0; page < window->Notebook()->count(); ++page) {
          window->Notebook()->setCurrentIndex(page);
          Settle();
          // For example beam_props_3d_en_steel_small_page0.png.
          const std::string name = std::string("beam_props_3d_") + tag + (concrete ? "_concrete_" : "_steel_") +
                                   sizeTags[s] + "_page" + std::to_string(page) + ".png";
          Grab(window, name.c_str());
        }
      }
      // Closed before the next Open moves another job into the member this window refers to.
      window->close();
      Settle();
    }
  }
}

// The ratio window over the real window: it opens when page 4 is reached
// with stresses and a check that is not elastic, stands directly above the
// window and follows it, scrolls with the design-list grid both ways, and
// closes when page 4 is left.
TEST_F(DesignListForm3DTest, TheRatioWindowStandsAboveThePageAndScrollsWithItsGrid) {
  // The hooks are global to the program, so a copy is kept and put back at the end for the tests
  // that follow.
  const SectionLibraryHooks savedHooks = SectionLibraryLinks();
  InstallSectionLibraryWindows(job, ui, chooser);
  Job j = Beams(3, false);
  j.ElasticStressCheck = false;
  j.DesignOption.DesignListCount = 40;
  // The list arrays run from index 1, so 40 sections need 41 entries.
  j.DesignOption.DesignListNames.assign(41, "IPE");
  j.DesignOption.DesignListProps2D.assign(41, TDesignListProps2D{});
  j.DesignOption.DesignListProps3D.assign(41, TDesignListProps3D{});
  j.DesignOption.DesignListActive.assign(41, true);
  // A value that stands out in section 7; below it is looked for in column 1, row 8, after the two
  // heading rows.
  j.DesignOption.DesignListProps3D[7].WpWeY = 1.135;
  Open(std::move(j));
  // In the main window's document area, as the program shows it.
  QWidget main;
  main.setGeometry(100, 100, 1300, 900);
  auto* area = new QMdiArea(&main);
  area->setGeometry(0, 120, 1300, 780);
  // The sub-window takes the form as its child, so from here the form belongs to main and goes
  // with it when the test ends.
  QMdiSubWindow* frame = area->addSubWindow(window);
  frame->setGeometry(40, 300, 1100, 460);
  main.show();
  Settle();
  window->Notebook()->setCurrentIndex(Page3DesignList);
  Settle();
  TAanvullendDesignList3DForm* ratios = AanvullendDesignList3DForm.data();
  ASSERT_NE(ratios, nullptr);
  EXPECT_EQ(ratios->RowCount(), 42);
  EXPECT_EQ(ratios->Model().Grid().Cell(1, 8), " 1.135");
  // Directly above the frame, left aligned, whichever of the two moves.
  const auto expectAbove = [&](const char* after) {
    // The frame's position counts from the viewport of the area, the ratio window's from the
    // screen, so one has to be mapped before they can be compared.
    const QPoint frameTop = area->viewport()->mapToGlobal(frame->geometry().topLeft());
    // QRect::bottom() is the last row of pixels inside the rectangle (top + height - 1), so
    // windows that touch differ by one.
    EXPECT_EQ(ratios->frameGeometry().bottom() + 1, frameTop.y()) << after;
    EXPECT_EQ(ratios->frameGeometry().left(), frameTop.x()) << after;
  };
  expectAbove("opening");
  frame->move(90, 330);
  Settle();
  expectAbove("the frame moved");
  main.move(160, 60);
  Settle();
  expectAbove("the main window moved");

  InputGridView* list = window->Grid(Grid3DesignList);
  QScrollBar* own = ratios->StringGrid1->verticalScrollBar();
  // A bar that could not reach 6 would clamp the value set below, and the checks would then say
  // nothing about following.
  ASSERT_GT(list->verticalScrollBar()->maximum(), 6);
  ASSERT_GT(own->maximum(), 6);
  // The cells move, not only the bars: the row at the top of each grid.
  list->verticalScrollBar()->setValue(6);
  EXPECT_EQ(own->value(), 6);
  EXPECT_EQ(ratios->StringGrid1->rowAt(0), 6);
  // A value other than 6, set on the other grid, so that the list has to move to pass.
  own->setValue(3);
  EXPECT_EQ(list->verticalScrollBar()->value(), 3);
  EXPECT_EQ(list->rowAt(0), 3);

  window->Notebook()->setCurrentIndex(Page3Stresses2);
  Settle();
  EXPECT_FALSE(AanvullendDesignList3DForm);
  SectionLibraryLinks() = savedHooks;
}

}  // namespace
}  // namespace quorv::design_list_form_3d_test
