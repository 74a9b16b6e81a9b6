// The section calculator window on its real widgets: opening and closing
// with its owner, the layout of each job mode, the tab change, the material
// filters as typed, the add sequence, the drag arming and the closing
// warning.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>
#include <QTreeWidget>

#include "../../host/host_test_doubles.h"
#include "host/file_chooser.h"
#include "model/job.h"
#include "model/recording_user_interface.h"
#include "propcalc/calculator_links.h"
#include "propcalc/ui/property_calculator_window.h"
#include "propcalc/ui/section_picture.h"

namespace quorv::property_calculator_window_test {
namespace {

// Types `keys` into a line edit one key at a time, as the user would.
void Type(QLineEdit* edit, const char* keys) {
  // Each character goes out as its own event, because the window filters after every key; setText
  // would put the whole string in at once and never meet the key filter.
  for (const char* k = keys; *k; ++k) {
    const bool back = *k == '\b';
    // A backspace is recognised by its key code and carries no text, while a printing character is
    // sent with key code 0 and is known by its text alone.
    QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : 0, Qt::NoModifier,
                    back ? QString() : QString(QLatin1Char(*k)));
    // sendEvent delivers before it returns, so the tests can read the field straight after Type
    // without running the event loop.
    QApplication::sendEvent(edit, &press);
  }
}

// The fixture owns the job, the recorder of messages and the widget that owns the window. The
// window goes with that widget in TearDown, before the members it was given are destroyed.
class PropertyCalculatorWindowTest : public ::testing::Test {
 protected:
  // placeFile is static and therefore shared by all tests in the program, so it is pointed into
  // this test's own folder before a window opens. ElasticStressCheck is on because closing the
  // window without a stress check brings a message, which only the closing test wants.
  void SetUp() override {
    TQV2_property_edit::placeFile = places.filePath("SettingsQuorvel.ini");
    job.ElasticStressCheck = true;
  }
  // Deleting the owner deletes a window that is still open. With no owner made, or with the
  // pointer set back to null by the test, the delete does nothing.
  void TearDown() override {
    delete owner;
    TQV2_property_edit::placeFile.clear();
  }
  // The owner is made once and kept, so a second call in the same test replaces the window opened
  // before; pointers to the earlier window are then dangling.
  TQV2_property_edit* Open(bool is3D) {
    job.FrameMode = is3D ? FrameMode3D : FrameMode2D;
    if (!owner) owner = new QWidget;
    return OpenPropertyCalculatorWindow(job, ui, owner, nullptr);
  }
  // Writes the computed section values directly and so tests the list without going through a
  // page. The values are reset first, since what an earlier page or add left there would otherwise
  // reach the list. Returns false when the window refuses the add.
  bool Add(TQV2_property_edit* w, const std::string& description) {
    CalcSectionValues& s = w->CalcSection();
    s = {};
    s.Area = 1000.0;
    s.InertiaY = 100.0;
    s.ModulusAbove = s.ModulusUnder = 10.0;
    return w->AddSection("", description);
  }

  QTemporaryDir places;
  Job job;
  RecordingUserInterface ui;
  // A test that deletes the owner itself must set this to null, or TearDown deletes it a second
  // time.
  QWidget* owner = nullptr;
};

// The QPointer becomes null only when the first window is really destroyed. Comparing addresses
// would not do, since the second window could be allocated where the first one stood.
TEST_F(PropertyCalculatorWindowTest, OneWindowOwnedByItsCallerClosesWithIt) {
  TQV2_property_edit* first = Open(false);
  ASSERT_EQ(QV2_property_edit, first);
  QPointer<TQV2_property_edit> kept(first);
  TQV2_property_edit* second = Open(false);
  EXPECT_TRUE(kept.isNull());
  EXPECT_EQ(QV2_property_edit, second);
  delete owner;
  owner = nullptr;
  EXPECT_TRUE(QV2_property_edit.isNull());
}

TEST_F(PropertyCalculatorWindowTest, LayoutFollowsTheJobMode) {
  // The help number and the caption of the rotation button are part of each mode, so a change to
  // one layout has to be made in its row here.
  struct Case {
    bool is3D;
    int width, columns;
    bool stressFields;
    const char* rotation;
    int help;
  } cases[] = {{false, 785, 12, true, "Rotate section :", 4050},
               {true, 950, 15, false, "Angle Beta", 4053}};
  for (const Case& c : cases) {
    TQV2_property_edit* w = Open(c.is3D);
    EXPECT_EQ(w->width(), c.width);
    // The width asked for, 500, must be ignored: in both modes the window has a fixed width, and
    // only its height can follow a resize.
    w->resize(500, 700);
    EXPECT_EQ(w->width(), c.width);
    EXPECT_EQ(w->StringGrid1->columnCount(), c.columns);
    // The window has not been shown, so isVisible would be false for every child. isVisibleTo asks
    // whether the field would appear once the window does.
    EXPECT_EQ(w->Edit40->isVisibleTo(w), c.stressFields);
    EXPECT_EQ(w->Edit43->isVisibleTo(w), c.stressFields);
    EXPECT_EQ(w->BitBtn11->text().toStdString(), c.rotation);
    EXPECT_EQ(w->BitBtn11->isVisibleTo(w), !c.is3D);
    // Makes the window paint itself in this mode without being put on the screen; the picture
    // itself is dropped.
    w->grab();
    EXPECT_EQ(w->HelpContext(), c.help);
    EXPECT_EQ(w->TabControl1->tabText(0), "Rectangular Hollow Section");
    EXPECT_EQ(w->StatusPanels[0]->text().toStdString(),
              "Name of job - " + ProgramCalculatorSession().ItemListName + " -");
  }
}

TEST_F(PropertyCalculatorWindowTest, TabChangeSetsTheAngleDisplayAndClearsTheTorsion) {
  TQV2_property_edit* w = Open(false);
  // The page keeps 29.6 while the panel shows it rounded to 30. Setting the page's angle is
  // followed by ShowChosenSectionKind, which brings the panel up to date.
  w->Page(0).SetPictureAngle(29.6);
  w->ShowChosenSectionKind();
  EXPECT_EQ(w->Panel45->text(), "30 degrees");
  // A value other than 0 is needed here, or the clearing by the tab change could not be seen.
  w->CalcSection().TorsionConstant = 5.0;
  w->TabControl1->setCurrentIndex(1);
  EXPECT_EQ(w->CalcSection().TorsionConstant, 0.0);
  // The angle belongs to a page: tab 1 shows its own 0 and not the 30 of tab 0. A circular section
  // looks the same at every angle, so the rotate button is off there.
  EXPECT_EQ(w->Panel45->text(), "0 degrees");
  EXPECT_FALSE(w->BitBtn11->isEnabled());
  // The chosen tab carries the long caption and goes back to the short one when it is left.
  EXPECT_EQ(w->TabControl1->tabText(0), "RH Section");
  EXPECT_EQ(w->TabControl1->tabText(1), "Circular Hollow Section");
  w->TabControl1->setCurrentIndex(0);
  EXPECT_TRUE(w->BitBtn11->isEnabled());
  // Page 0 kept its angle while another tab was chosen, so coming back shows 30 again.
  EXPECT_EQ(w->Panel45->text(), "30 degrees");
  // Switched off, a tab change only clears the torsion constant.
  w->TabChangeEnabled = 0;
  w->TabControl1->setCurrentIndex(1);
  // The short caption is the proof that the handler stopped early; in full it would have written
  // "Circular Hollow Section".
  EXPECT_EQ(w->TabControl1->tabText(1), "CH Section");
}

TEST_F(PropertyCalculatorWindowTest, FirstVisitsSelectTheFirstEntryOfEachTree) {
  TQV2_property_edit* w = Open(false);
  struct Case {
    int tab;
    const char* selected;
  } cases[] = {{0, "20x20"}, {2, "R.S. section :5x5"}, {5, "Hot rolled L section"},
               {6, "T20x20x3"}, {8, "Hot rolled I section"}};
  // Tab 0 is already the current one after opening, so setting it again signals no change; its
  // first entry must have been selected by the opening itself. The other rows are selected by the
  // first visit to their tab.
  for (const Case& c : cases) {
    w->TabControl1->setCurrentIndex(c.tab);
    // An assertion that ends the test, since the next line dereferences the current item.
    ASSERT_TRUE(w->Trees[static_cast<std::size_t>(c.tab)]->currentItem()) << c.tab;
    EXPECT_EQ(w->Trees[static_cast<std::size_t>(c.tab)]->currentItem()->text(0), c.selected);
  }
  EXPECT_EQ(w->Trees[0]->topLevelItemCount(), 28);
  // This tree has more than one level: below the heading "Hot rolled L section" come groups by leg
  // size, whereas tab 0 selects a size at its top level.
  EXPECT_EQ(w->Trees[5]->topLevelItem(0)->child(0)->text(0), "L section 20x...");
}

TEST_F(PropertyCalculatorWindowTest, MaterialBoxesFilterAsTyped) {
  TQV2_property_edit* w = Open(false);
  // A typed text replaces the selected list item.
  w->ComboBox1->lineEdit()->selectAll();
  // Beeps from before the typing must not be counted.
  ui.beeps = 0;
  // The 2 and the 1 are taken, the letter is refused with one beep, and the 0 is added behind
  // them, which gives 210.
  Type(w->ComboBox1->lineEdit(), "21a0");
  EXPECT_EQ(w->ComboBox1->currentText(), "210");
  EXPECT_EQ(w->Materials().eModulus.text, "210");
  EXPECT_EQ(ui.beeps, 1);
  w->ComboBox3->lineEdit()->selectAll();
  // The second decimal point is dropped and the 9 after it is still taken, so 0.2.9 ends as 0.29.
  Type(w->ComboBox3->lineEdit(), "0.2.9");
  EXPECT_EQ(w->ComboBox3->currentText(), "0.29");
  // Four backspaces take away the four characters of 0.29. An emptied field does not stay empty
  // but gets its default, here 0.3.
  Type(w->ComboBox3->lineEdit(), "\b\b\b\b");
  EXPECT_EQ(w->ComboBox3->currentText(), "0.3");
  w->Edit40->setText("5");
  // The cursor has to stand behind the 5, so that the backspace removes it and leaves the field
  // empty.
  w->Edit40->end(false);
  Type(w->Edit40, "\b");
  EXPECT_EQ(w->Edit40->text(), "120");
  w->Edit43->setText("5");
  w->Edit43->end(false);
  Type(w->Edit43, "\b");
  // The same rule as for Edit40, but the default of this field is negative.
  EXPECT_EQ(w->Edit43->text(), "-120");
  w->ComboBox2->setCurrentIndex(1);
  EXPECT_EQ(w->ComboBox2->currentText(), "Aluminium : 2700");
  // The material keeps the whole entry, name and number together, and not the number alone.
  EXPECT_EQ(w->Materials().density.text, "Aluminium : 2700");
}

TEST_F(PropertyCalculatorWindowTest, AddsShowTheRowAndArmTheDragFromTheNumberCell) {
  TQV2_property_edit* w = Open(false);
  // setText is no typed key, so this value arrives whole, without passing the key filter one
  // character at a time.
  w->ComboBox1->lineEdit()->setText("205000000");
  for (const char* d : {"one", "two", "three"}) ASSERT_TRUE(Add(w, d));
  EXPECT_EQ(w->StringGrid1->item(3, 2)->text(), "three");
  // item takes the row first: this is row 2, column 3, the modulus in its list format with a
  // leading space.
  EXPECT_EQ(w->StringGrid1->item(2, 3)->text(), " 2.050E+08");
  EXPECT_EQ(w->ComboBox1->findText("205000000") >= 0, true);
  EXPECT_EQ(w->ComboBox1->count(), 9);
  EXPECT_EQ(w->ComboBox4->count(), 3);
  // An add writes the number padded to three places; picking a row, further down, writes it
  // without padding.
  EXPECT_EQ(w->ComboBox4->currentText(), "  3");
  EXPECT_TRUE(w->BitBtn12->isEnabled());
  EXPECT_EQ(w->StringGrid1->currentRow(), 3);

  // The adds left the current cell in row 3. Going to row 1 first makes the step back to row 3 a
  // change that the grid signals.
  w->StringGrid1->setCurrentCell(1, 0);
  w->StringGrid1->setCurrentCell(3, 0);
  EXPECT_TRUE(w->DragArmed());
  EXPECT_EQ(w->ComboBox4->currentText(), "3");
  // Same row, other column: the drag starts from the number cell in column 0 and not from the
  // description.
  w->StringGrid1->setCurrentCell(3, 2);
  EXPECT_FALSE(w->DragArmed());
  w->StringGrid1->setCurrentCell(6, 0);  // an empty row carries nothing
  EXPECT_FALSE(w->DragArmed());

  // A refused add focuses its field and leaves the count.
  w->Edit40->setText("0");
  // Add supplies the same valid section values as before, so the 0 in Edit40 is what causes the
  // refusal.
  EXPECT_FALSE(Add(w, "four"));
  EXPECT_EQ(w->List().ItemCount(), 3);
}

// Every value of a listed item stands whole in its column (no "…"), the
// headings stand over their columns and go along when the list is
// scrolled sideways, and the window keeps its width.
TEST_F(PropertyCalculatorWindowTest, ValuesStandWholeUnderHeadingsThatScrollAlong) {
  for (const bool is3D : {false, true}) {
    TQV2_property_edit* w = Open(is3D);
    w->ComboBox1->lineEdit()->setText("210000000");
    ASSERT_TRUE(Add(w, "one"));
    // Column widths and viewport positions are settled once the window is shown and its pending
    // events have run; measured earlier they need not be final.
    w->show();
    QApplication::processEvents();
    QTableWidget* grid = w->StringGrid1;
    const QFontMetrics metrics(grid->font());
    // Starts at column 3, the modulus, which is the first of the number columns; the free text of
    // the description in column 2 is left out.
    for (int c = 3; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* item = grid->item(1, c);
      // A column of width 0 is hidden in this mode, so its text need not fit.
      if (!item || item->text().isEmpty() || grid->columnWidth(c) == 0) continue;
      EXPECT_GT(grid->columnWidth(c), metrics.horizontalAdvance(item->text()) + 4)
          << (is3D ? "3D" : "2D") << " column " << c << " " << item->text().toStdString();
    }
    EXPECT_EQ(grid->item(1, 3)->text(), " 2.100E+08");
    // The headings are labels in a strip of their own, found by object name, and not the header of
    // the grid. Strip position plus label position must equal the column's place in the viewport,
    // both before and after scrolling. Columns without a label are passed over.
    const auto headingsOverColumns = [&] {
      QHeaderView* header = grid->horizontalHeader();
      for (int c = 0; c < grid->columnCount(); ++c) {
        auto* label = w->HeadingStrip->findChild<QLabel*>(QStringLiteral("Heading%1").arg(c));
        if (!label) continue;
        EXPECT_EQ(w->HeadingStrip->x() + label->x(), header->sectionViewportPosition(c))
            << (is3D ? "3D" : "2D") << " column " << c;
      }
    };
    headingsOverColumns();
    QScrollBar* sideways = grid->horizontalScrollBar();
    // Without anything to scroll, the checks below would pass and prove nothing.
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    // The strip moves to the left as a whole, so its own position becomes negative while the
    // labels keep their places in it.
    EXPECT_LT(w->HeadingStrip->x(), 0);
    headingsOverColumns();
    EXPECT_EQ(w->width(), is3D ? 950 : 785);
  }
}

TEST_F(PropertyCalculatorWindowTest, ClosingWarnsOutsideTheStressChecksAndTheNameOutlivesIt) {
  // With both checks off the close brings message 4131; switching the elastic check on, further
  // down, is enough to keep it silent.
  job.ElasticStressCheck = false;
  job.TimberCheckEC5 = false;
  TQV2_property_edit* w = Open(false);
  ProgramCalculatorSession().ItemListName = "Hall";
  w->close();
  // A closed window is deleted through a deferred delete, and no event loop runs here to carry
  // that out, so the event is sent by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QV2_property_edit.isNull());
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 4131);
  job.ElasticStressCheck = true;
  ui.events.clear();
  w = Open(false);
  // A new window reads the name from the session, where it stayed after the first window was
  // destroyed.
  EXPECT_EQ(w->StatusPanels[0]->text(), "Name of job - Hall -");
  w->close();
  EXPECT_TRUE(ui.events.empty());
  // The session belongs to the whole program; a name left in it would show up in the tests that
  // follow.
  ProgramCalculatorSession().ItemListName.clear();
}



// "New job" and "Exit" from the window's own menu ask "Save changes to
// job ?" only while the list holds items, and save through the dialog only
// on Yes; "New job" then empties the list and asks the list's name, "Exit"
// closes the window.
TEST_F(PropertyCalculatorWindowTest, NewJobAndExitAskToSaveOnlyAListWithItems) {
  // Each row gives the command, the number of items, the answer to the question, whether it is
  // asked and how many save dialogs follow. With two items and No, "New job" asks, saves nothing
  // and still empties the list.
  struct Case {
    bool exit;
    int items;
    Answer answer;
    bool asks;
    int saves;
  } cases[] = {{false, 0, Answer::Yes, false, 0}, {false, 2, Answer::Yes, true, 1},
               {false, 2, Answer::No, true, 0},   {true, 0, Answer::Yes, false, 0},
               {true, 2, Answer::Yes, true, 1},   {true, 2, Answer::No, true, 0}};
  for (const Case& c : cases) {
    const std::string tag = std::string(c.exit ? "exit " : "new ") + std::to_string(c.items) +
                            (c.answer == Answer::Yes ? " yes" : " no");
    TQV2_property_edit* w = Open(false);
    // After "Exit" w points to a destroyed window, so this pointer is the one to ask.
    QPointer<TQV2_property_edit> open(w);
    host_test::FakeFileChooser chooser;
    // More answers than a row needs, so that a save asked twice shows up in the count of requests.
    chooser.saveAnswers.assign(4, places.filePath(QStringLiteral("List.PropCalc2D")).toStdString());
    w->SetFileChooser(&chooser);
    std::vector<QString> asked;
    // Stands in for the name dialog, which would wait for a user, and notes the title of every
    // question.
    w->askText = [&asked](const QString& title, const QString&, const QString&) {
      asked.push_back(title);
      return std::optional<std::string>("Hall 2");
    };
    for (int i = 0; i < c.items; ++i) ASSERT_TRUE(Add(w, "item")) << tag;
    // The adds may have recorded events too; after clearing, the first event must be the save
    // question.
    ui.events.clear();
    ui.answers = {c.answer};
    (c.exit ? w->ActionExit : w->ActionNew)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool asked2Save = !ui.events.empty() && ui.events.front().text == "Save changes to job ?";
    EXPECT_EQ(asked2Save, c.asks) << tag;
    EXPECT_EQ(chooser.saveRequests.size(), static_cast<std::size_t>(c.saves)) << tag;
    if (c.exit) {
      EXPECT_TRUE(open.isNull()) << tag;
      EXPECT_TRUE(QV2_property_edit.isNull()) << tag;
      continue;
    }
    ASSERT_FALSE(open.isNull()) << tag;
    EXPECT_EQ(w->List().ItemCount(), 0) << tag;
    // Row 0 is not an item row, so an empty list puts its next item in row 1.
    EXPECT_EQ(w->List().NextItemRow(), 1) << tag;
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("Name of job")}) << tag;
    EXPECT_EQ(w->StatusPanels[0]->text(), "Name of job - Hall 2 -") << tag;
    // The chooser and the list of titles are locals of this pass and the window refers to both, so
    // it has to go before they do.
    delete w;
  }
  ProgramCalculatorSession().ItemListName.clear();
}

// The flat index of `text` in tab `tab`'s tree.
int NodeOf(TQV2_property_edit* w, int tab, const std::string& text) {
  // CalculatorTabs numbers its catalogues from 1, the trees are stored from 0. The index returned
  // counts through the tree's flat list, which is what SelectNode takes. If the text is missing,
  // the test is marked failed and -1 is returned.
  const CatalogueTree& t =
      w->Catalogues().trees[static_cast<std::size_t>(CalculatorTabs[tab].catalogue - 1)];
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].text == text) return static_cast<int>(i);
  ADD_FAILURE() << text;
  return -1;
}

// Column first, then row, the other way round from QTableWidget::item.
std::string CellText(TQV2_property_edit* w, int col, int row) { return w->List().Cell(col, row); }

TEST_F(PropertyCalculatorWindowTest, PagesAddIntoTheListWithTheirRotation) {
  TQV2_property_edit* w = Open(false);
  w->TabControl1->setCurrentIndex(0);
  w->SelectNode(0, NodeOf(w, 0, "40x20x2"));
  EXPECT_EQ(w->DataGroups[0]->title(), "40x20x2 Rectangular hollow section");
  ASSERT_TRUE(w->Kind[0].add->isEnabled());
  w->Kind[0].add->click();
  w->Kind[0].add->click();  // nothing touched: the page computes again before the writer
  EXPECT_EQ(CellText(w, 2, 1), "40x20x2 R.H. section");
  // Worked for 40x20x2 in mm and listed in m: the area is 40·20 - 36·16 = 224 mm², the second
  // moment (40·20³ - 36·16³)/12 = 14379 mm⁴, and divided by half the height, 10 mm, it gives 1438
  // mm³ above and under alike. The second row must show the same, so the first add may not leave
  // converted values behind.
  for (int row : {1, 2}) {
    EXPECT_EQ(CellText(w, 5, row), " 2.240E-04") << row;
    EXPECT_EQ(CellText(w, 6, row), " 1.438E-08") << row;
    EXPECT_EQ(CellText(w, 7, row), " 1.438E-06") << row;
    EXPECT_EQ(CellText(w, 8, row), " 1.438E-06") << row;
  }
  w->RotateSection("30");
  EXPECT_EQ(w->Panel45->text(), "30 degrees");
  w->Kind[0].add->click();
  EXPECT_EQ(CellText(w, 2, 3), "40x20x2 R.H. section Rotate :30 deg.");

  w->TabControl1->setCurrentIndex(7);  // the U page keeps its own angle
  EXPECT_EQ(w->Panel45->text(), "0 degrees");
  EXPECT_EQ(w->Page(7).PictureAngle(), 0.0);
  w->SelectNode(7, NodeOf(w, 7, "HR U50x38"));
  w->RotateSection("90");
  w->Kind[7].add->click();
  EXPECT_EQ(CellText(w, 2, 4), "HR U50x38 section Rotate :90 deg.");
  w->TabControl1->setCurrentIndex(4);
  w->SelectNode(4, NodeOf(w, 4, "R. section 20x5"));
  w->RotateSection("30");
  w->Kind[4].add->click();
  EXPECT_EQ(CellText(w, 2, 5), "R. section 20x5 Rotate :30 deg.");
  // The circular solid page writes first and computes again after.
  w->TabControl1->setCurrentIndex(3);
  w->SelectNode(3, 0);
  EXPECT_EQ(w->Kind[3].fields[0]->text(), "20");
  w->Kind[3].add->click();
  EXPECT_EQ(CellText(w, 2, 6), "Circ.solid section diam.:20");
  // π·20²/4 = 314.16 in mm², since the page has computed again after the writer.
  EXPECT_NEAR(w->CalcSection().Area, 314.16, 0.005);
}

TEST_F(PropertyCalculatorWindowTest, In3DTheListTakesTheQuarterTurnCrosswise) {
  TQV2_property_edit* w = Open(true);
  w->TabControl1->setCurrentIndex(0);
  w->SelectNode(0, NodeOf(w, 0, "40x20x2"));
  EXPECT_TRUE(w->Kind[0].sideGroup->isVisibleTo(w));
  w->Kind[0].add->click();
  // The thin-walled tube about its mean line of 38 by 18 mm: 4·(38·18)²·2 / (2·(38 + 18)) = 33418
  // mm⁴.
  EXPECT_EQ(CellText(w, 6, 1), " 3.342E-08");
  EXPECT_EQ(CellText(w, 7, 1), " 1.438E-08");
  // About the other axis the section is 40 mm high: (20·40³ - 16·36³)/12 = 44459 mm⁴, and divided
  // by 20 mm it gives the 2.22E-06 of columns 13 and 14.
  EXPECT_EQ(CellText(w, 8, 1), " 4.446E-08");
  EXPECT_EQ(CellText(w, 11, 1), " 1.44E-06");
  EXPECT_EQ(CellText(w, 12, 1), " 1.44E-06");
  EXPECT_EQ(CellText(w, 13, 1), " 2.22E-06");
  EXPECT_EQ(CellText(w, 14, 1), " 2.22E-06");
  w->TabControl1->setCurrentIndex(2);
  w->SelectNode(2, NodeOf(w, 2, "R.S. section :20x20"));
  w->Kind[2].add->click();
  EXPECT_EQ(CellText(w, 6, 2), " 2.249E-08");  // a solid bar has a torsion constant
}

TEST_F(PropertyCalculatorWindowTest, RotationAnswersAndTheOverlay) {
  TQV2_property_edit* w = Open(false);
  w->TabControl1->setCurrentIndex(0);
  w->RotateSection("45");
  ASSERT_TRUE(w->Overlay());
  EXPECT_EQ(w->Overlay()->Angle(), 45.0);
  EXPECT_EQ(w->Overlay()->parentWidget(), w->Kind[0].picturePanel);
  ui.events.clear();
  // Every one of these answers brings one message and leaves the angle at 45; 360 is already out
  // of range.
  for (const char* bad : {"360", "-1", "abc", "4.5", ""}) w->RotateSection(bad);
  EXPECT_EQ(ui.events.size(), 5u);
  EXPECT_EQ(ui.events.front().text, "Error. Wrong data ! ");
  // No answer at all leaves the page, the panel and the overlay as they were.
  w->RotateSection(std::nullopt);  // Cancel
  EXPECT_EQ(w->Page(0).PictureAngle(), 45.0);
  EXPECT_EQ(w->Panel45->text(), "45 degrees");
  EXPECT_EQ(w->Overlay()->Angle(), 45.0);
  // At 100 degrees the overlay is taken away, and an accepted 0 brings it back.
  w->RotateSection("100");
  EXPECT_FALSE(w->Overlay());
  w->RotateSection("0");
  ASSERT_TRUE(w->Overlay());

  // Painted once: the axes cross the picture's middle at 45°, not at 0°.
  for (const double degrees : {0.0, 45.0}) {
    QImage image(237, 158, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintAxesOverlay(p, *SectionAxesOverlay(degrees, 237, 158));
    p.end();
    // Two booleans are compared: the sampled point must be navy at 45 degrees and must not be at
    // 0.
    EXPECT_EQ(image.pixelColor(60, 79) == QColor(0, 0, 128), degrees != 0.0) << degrees;
    EXPECT_NE(image.pixelColor(8, 8), QColor(Qt::white));  // "ABOVE" on silver
  }
}

TEST_F(PropertyCalculatorWindowTest, AHeldKeyInTheTreeComputesOnceOnRelease) {
  TQV2_property_edit* w = Open(false);
  w->show();
  w->TabControl1->setCurrentIndex(5);
  QTreeWidget* tree = w->Trees[5];
  // The arrow key steps over visible items only, so collapsed groups would upset the count of
  // steps.
  tree->expandAll();
  const int start = NodeOf(w, 5, "L section 20x20x3");
  w->SelectNode(5, start);
  const int before = w->Page(5).Computations();
  const auto key = [tree](QEvent::Type type, bool repeat) {
    QKeyEvent e(type, Qt::Key_Down, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(tree, &e);
  };
  key(QEvent::KeyPress, false);
  // A held key arrives as pairs of release and press, both marked as repeats. One first press and
  // nine repeated ones make the ten steps checked below.
  for (int i = 0; i < 9; ++i) {
    key(QEvent::KeyRelease, true);
    key(QEvent::KeyPress, true);
  }
  EXPECT_EQ(w->SelectedNode(5), start + 10);
  EXPECT_EQ(w->Page(5).Computations(), before);
  // The release without the repeat mark is the real one, and it alone starts the computation.
  key(QEvent::KeyRelease, false);
  EXPECT_EQ(w->Page(5).Computations(), before + 1);
}

TEST_F(PropertyCalculatorWindowTest, TypedFieldsKeepTheirCharactersAndPaintThePicture) {
  TQV2_property_edit* w = Open(false);
  w->TabControl1->setCurrentIndex(0);
  w->SelectNode(0, 0);
  QLineEdit* a = w->Kind[0].fields[0];
  ASSERT_TRUE(a->isEnabled());
  a->selectAll();
  Type(a, "12a");
  EXPECT_EQ(a->text(), "12");
  // The title follows the typed field at once; 20 and 1 are the other sizes of the first entry,
  // 20x20.
  EXPECT_EQ(w->DataGroups[0]->title(), "12x20x1 Rectangular hollow section");
  // The label is painted into the picture (silver under navy text).
  const QImage& labelled = w->Kind[0].picture->Labelled();
  EXPECT_EQ(labelled.pixelColor(113, 2), QColor(Qt::lightGray));
  w->TabControl1->setCurrentIndex(3);
  w->SelectNode(3, 0);
  QLineEdit* d = w->Kind[3].fields[0];
  d->end(false);
  Type(d, "x");
  EXPECT_EQ(d->text(), "20");
  EXPECT_EQ(ui.events.back().text, "Only integer !");
}


// With QUORV_GRAB_DIR set, every page is saved there as a picture: a
// section of each kind at 0 and 30 degrees in 2D and once in 3D.
TEST_F(PropertyCalculatorWindowTest, EveryPageAsTheUserSeesIt) {
  const char* dir = std::getenv("QUORV_GRAB_DIR");
  // Without a folder there is nothing to write, so an ordinary run reports the test as skipped.
  if (!dir) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  const char* nodes[9] = {"40x20x2", "1/2\" pipe diameter:21,3x2,3", "R.S. section :20x20",
                          "Circ.solid section diameter:20", "R. section 20x5", "L section 25x40x4",
                          "T20x20x3", "HR U50x38", "HR I80x42"};
  for (const bool is3D : {false, true}) {
    TQV2_property_edit* w = Open(is3D);
    w->show();
    for (int t = 0; t < 9; ++t) {
      w->TabControl1->setCurrentIndex(t);
      w->SelectNode(t, NodeOf(w, t, nodes[t]));
      // The first three tabs also add their section, so that the list in the pictures has rows.
      if (t < 3) w->Kind[static_cast<std::size_t>(t)].add->click();
      QApplication::processEvents();
      const QString base = QString::fromLocal8Bit(dir) + QStringLiteral("/calc_%1_tab%2").arg(is3D ? "3d" : "2d").arg(t);
      w->grab().save(base + "_0.png");
      if (!is3D && CalculatorTabs[t].rotatable) {
        w->RotateSection("30");
        QApplication::processEvents();
        w->grab().save(base + "_30.png");
      }
    }
    w->TabControl1->setCurrentIndex(0);
    w->SelectNode(0, 0);
    w->resize(w->width(), 900);
    QApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/calc_%1_custom_tall.png").arg(is3D ? "3d" : "2d"));
    QScrollBar* sideways = w->StringGrid1->horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/calc_%1_sideways.png").arg(is3D ? "3d" : "2d"));
    // With QUORV_LOOK_DIALOG set the maximized 2D window stays open with the
    // rotation question, for a picture of the screen.
    if (!is3D && std::getenv("QUORV_LOOK_DIALOG")) {
      w->showMaximized();
      w->TabControl1->setCurrentIndex(7);
      w->SelectNode(7, NodeOf(w, 7, "HR U50x38"));
      w->AskAndRotateSection();
    }
  }
}

}  // namespace
}  // namespace quorv::property_calculator_window_test
