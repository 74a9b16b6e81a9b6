// The section calculator window on its real widgets: opening and closing
// with its owner, the layout of each job mode, the tab change, the material
// filters as typed, the add sequence, the drag arming and the closing
// warning.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include "model/job.h"
#include "model/recording_user_interface.h"
#include "propcalc/calculator_links.h"
#include "propcalc/ui/property_calculator_window.h"

namespace quorv::property_calculator_window_test {
namespace {

// Types `keys` into a line edit one key at a time, as the user would.
void Type(QLineEdit* edit, const char* keys) {
  for (const char* k = keys; *k; ++k) {
    const bool back = *k == '\b';
    QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : 0, Qt::NoModifier,
                    back ? QString() : QString(QLatin1Char(*k)));
    QApplication::sendEvent(edit, &press);
  }
}

class PropertyCalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TQV2_property_edit::placeFile = places.filePath("SettingsQuorvel.ini");
    job.ElasticStressCheck = true;
  }
  void TearDown() override {
    delete owner;
    TQV2_property_edit::placeFile.clear();
  }
  TQV2_property_edit* Open(bool is3D) {
    job.FrameMode = is3D ? FrameMode3D : FrameMode2D;
    if (!owner) owner = new QWidget;
    return OpenPropertyCalculatorWindow(job, ui, owner, nullptr);
  }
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
  QWidget* owner = nullptr;
};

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
    w->resize(500, 700);
    EXPECT_EQ(w->width(), c.width);
    EXPECT_EQ(w->StringGrid1->columnCount(), c.columns);
    EXPECT_EQ(w->Edit40->isVisibleTo(w), c.stressFields);
    EXPECT_EQ(w->Edit43->isVisibleTo(w), c.stressFields);
    EXPECT_EQ(w->BitBtn11->text().toStdString(), c.rotation);
    EXPECT_EQ(w->BitBtn11->isVisibleTo(w), !c.is3D);
    w->grab();
    EXPECT_EQ(w->HelpContext(), c.help);
    EXPECT_EQ(w->TabControl1->tabText(0), "Rectangular Hollow Section");
    EXPECT_EQ(w->StatusPanels[0]->text().toStdString(),
              "Name of job - " + ProgramCalculatorSession().ItemListName + " -");
  }
}

TEST_F(PropertyCalculatorWindowTest, TabChangeSetsTheAngleDisplayAndClearsTheTorsion) {
  TQV2_property_edit* w = Open(false);
  w->Page(0).SetPictureAngle(29.6);
  w->TabControl1Change();
  EXPECT_EQ(w->Panel45->text(), "30 degrees");
  w->CalcSection().TorsionConstant = 5.0;
  w->TabControl1->setCurrentIndex(1);
  EXPECT_EQ(w->CalcSection().TorsionConstant, 0.0);
  EXPECT_EQ(w->Panel45->text(), "0 degrees");
  EXPECT_FALSE(w->BitBtn11->isEnabled());
  EXPECT_EQ(w->TabControl1->tabText(0), "RH Section");
  EXPECT_EQ(w->TabControl1->tabText(1), "Circular Hollow Section");
  w->TabControl1->setCurrentIndex(0);
  EXPECT_TRUE(w->BitBtn11->isEnabled());
  EXPECT_EQ(w->Panel45->text(), "30 degrees");
  // Switched off, a tab change only clears the torsion constant.
  w->TabChangeEnabled = 0;
  w->TabControl1->setCurrentIndex(1);
  EXPECT_EQ(w->TabControl1->tabText(1), "CH Section");
}

TEST_F(PropertyCalculatorWindowTest, FirstVisitsSelectTheFirstEntryOfEachTree) {
  QElapsedTimer clock;
  clock.start();
  TQV2_property_edit* w = Open(false);
  EXPECT_LT(clock.elapsed(), 1500);  // generous: the test programs run side by side
  struct Case {
    int tab;
    const char* selected;
  } cases[] = {{0, "20x20"}, {2, "R.S. section :5x5"}, {5, "Hot rolled L section"},
               {6, "T20x20x3"}, {8, "Hot rolled I section"}};
  for (const Case& c : cases) {
    w->TabControl1->setCurrentIndex(c.tab);
    ASSERT_TRUE(w->Trees[static_cast<std::size_t>(c.tab)]->currentItem()) << c.tab;
    EXPECT_EQ(w->Trees[static_cast<std::size_t>(c.tab)]->currentItem()->text(0), c.selected);
  }
  EXPECT_EQ(w->Trees[0]->topLevelItemCount(), 28);
  EXPECT_EQ(w->Trees[5]->topLevelItem(0)->child(0)->text(0), "L section 20x...");
}

TEST_F(PropertyCalculatorWindowTest, MaterialBoxesFilterAsTyped) {
  TQV2_property_edit* w = Open(false);
  // A typed text replaces the selected list item.
  w->ComboBox1->lineEdit()->selectAll();
  ui.beeps = 0;
  Type(w->ComboBox1->lineEdit(), "21a0");
  EXPECT_EQ(w->ComboBox1->currentText(), "210");
  EXPECT_EQ(w->Materials().eModulus.text, "210");
  EXPECT_EQ(ui.beeps, 1);
  w->ComboBox3->lineEdit()->selectAll();
  Type(w->ComboBox3->lineEdit(), "0.2.9");
  EXPECT_EQ(w->ComboBox3->currentText(), "0.29");
  Type(w->ComboBox3->lineEdit(), "\b\b\b\b");
  EXPECT_EQ(w->ComboBox3->currentText(), "0.3");
  w->Edit40->setText("5");
  w->Edit40->end(false);
  Type(w->Edit40, "\b");
  EXPECT_EQ(w->Edit40->text(), "120");
  w->Edit43->setText("5");
  w->Edit43->end(false);
  Type(w->Edit43, "\b");
  EXPECT_EQ(w->Edit43->text(), "-120");
  w->ComboBox2->setCurrentIndex(1);
  EXPECT_EQ(w->ComboBox2->currentText(), "Aluminium : 2700");
  EXPECT_EQ(w->Materials().density.text, "Aluminium : 2700");
}

TEST_F(PropertyCalculatorWindowTest, AddsShowTheRowAndArmTheDragFromTheNumberCell) {
  TQV2_property_edit* w = Open(false);
  w->ComboBox1->lineEdit()->setText("205000000");
  for (const char* d : {"one", "two", "three"}) ASSERT_TRUE(Add(w, d));
  EXPECT_EQ(w->StringGrid1->item(3, 2)->text(), "three");
  EXPECT_EQ(w->StringGrid1->item(2, 3)->text(), " 2.050E+08");
  EXPECT_EQ(w->ComboBox1->findText("205000000") >= 0, true);
  EXPECT_EQ(w->ComboBox1->count(), 9);
  EXPECT_EQ(w->ComboBox4->count(), 3);
  EXPECT_EQ(w->ComboBox4->currentText(), "  3");
  EXPECT_TRUE(w->BitBtn12->isEnabled());
  EXPECT_EQ(w->StringGrid1->currentRow(), 3);

  w->StringGrid1->setCurrentCell(1, 0);
  w->StringGrid1->setCurrentCell(3, 0);
  EXPECT_TRUE(w->DragArmed());
  EXPECT_EQ(w->ComboBox4->currentText(), "3");
  w->StringGrid1->setCurrentCell(3, 2);
  EXPECT_FALSE(w->DragArmed());
  w->StringGrid1->setCurrentCell(6, 0);  // an empty row carries nothing
  EXPECT_FALSE(w->DragArmed());

  // A refused add focuses its field and leaves the count.
  w->Edit40->setText("0");
  EXPECT_FALSE(Add(w, "four"));
  EXPECT_EQ(w->List().ItemCount(), 3);
}

TEST_F(PropertyCalculatorWindowTest, ClosingWarnsOutsideTheStressChecksAndTheNameOutlivesIt) {
  job.ElasticStressCheck = false;
  job.TimberCheckEC5 = false;
  TQV2_property_edit* w = Open(false);
  ProgramCalculatorSession().ItemListName = "Hall";
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QV2_property_edit.isNull());
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().textNo, 4131);
  job.ElasticStressCheck = true;
  ui.events.clear();
  w = Open(false);
  EXPECT_EQ(w->StatusPanels[0]->text(), "Name of job - Hall -");
  w->close();
  EXPECT_TRUE(ui.events.empty());
  ProgramCalculatorSession().ItemListName.clear();
}

}  // namespace
}  // namespace quorv::property_calculator_window_test
