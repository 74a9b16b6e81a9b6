// The 2D beam-properties window as a user drives it: a click on a cell and
// keys, the selected value typed over, Tab and Return from cell to cell, the
// "Equal ^" buttons, the design list's count box, OK, the job saved and read
// back, and the job read equal to the job typed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../beam_props_test_support.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_context.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::beam_props_typing_test {
namespace {

namespace user = user_input;
using input2d_test::Click;
using input2d_test::Settle;

class BeamPropsTyping : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().SoundOnWarnings = false;
    AppSettings().NumericPlusGraphic = false;
  }
  // Opens the window on `j` through its menu command, as the user does.
  void Open(Job j) {
    job = std::move(j);
    OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties2D;
    ASSERT_TRUE(window);
    user::Activate(window);
  }
  // Clicks the cell, types `text` and leaves it with `end` (Tab or Return).
  void TypeIntoCell(InputGridView* view, int col, int row, const QString& text, int end) {
    user::ClickCell(view, col, row);
    user::Type(view, text);
    if (end == Qt::Key_Tab)
      user::Tab(view);
    else
      user::Return(view);
  }
  // Saves the job and reads it back into a job of its own.
  Job SavedAndRead() {
    QTemporaryDir folder;
    const std::string file = folder.filePath("typed.qvi").toStdString();
    EXPECT_TRUE(WriteJob2D(file, job, state, ui).done());
    Job read;
    ProgramState readState;
    bool failed = false;
    EXPECT_TRUE(ReadJob2D(file, read, readState, ui, failed, ProgramWallMesher()).done());
    return read;
  }
  MemorySpreadsheetLink link;
};

// The General page: a description, the density over the selected 7850.000,
// the E-modulus, Vi and Vj each after a Tab, a value of another beam after a
// click; "Equal ^" of the density column; OK stores what the grid shows, and
// the file holds it.
TEST_F(BeamPropsTyping, TheGeneralPageStoresWhatIsTypedAndTheFileHoldsIt) {
  Open(SteelBeams(3));
  InputGridView* view = window->Grid(PageGeneral);
  TypeIntoCell(view, 1, 2, "Column HEA 200", Qt::Key_Tab);
  for (const char* typed : {"7800", "2.1E8", "0.00538"}) {
    user::Type(view, typed);
    user::Tab(view);
  }
  user::Type(view, "8.36E-5");
  user::Return(view);
  TypeIntoCell(view, 4, 3, "0.0039", Qt::Key_Return);
  TypeIntoCell(view, 1, 4, "Rafter IPE 240", Qt::Key_Tab);
  const InputGrid& grid = window->Model().General();
  EXPECT_EQ(grid.Cell(1, 2), "Column HEA 200");
  EXPECT_EQ(grid.Cell(2, 2), "7800");
  EXPECT_EQ(grid.Cell(3, 2), "2.1E8");
  EXPECT_EQ(grid.Cell(4, 2), "0.00538");
  EXPECT_EQ(grid.Cell(5, 2), "8.36E-5");
  EXPECT_EQ(grid.Cell(4, 3), "0.0039");
  // Beam 1's density for every beam.
  Click(window, "Button1");
  Click(window, "BitBtn1");
  Settle();
  ASSERT_FALSE(beamProperties2D);
  const TStEig& p = job.BeamProps;
  EXPECT_EQ(p.Descriptions[0], "Column HEA 200");
  EXPECT_EQ(p.Descriptions[2], "Rafter IPE 240");
  for (int b = 0; b < 3; ++b) EXPECT_EQ(p.PropertyRows[static_cast<std::size_t>(b)][PropDensity], 7800.0) << b;
  EXPECT_EQ(p.PropertyRows[0][PropEModulus], 2.1e8);
  EXPECT_EQ(p.PropertyRows[0][PropVi], 0.00538);
  EXPECT_EQ(p.PropertyRows[0][PropVj], 8.36e-5);
  EXPECT_EQ(p.PropertyRows[1][PropVi], 0.0039);

  const Job read = SavedAndRead();
  ASSERT_EQ(read.BeamCount, job.BeamCount);
  for (std::size_t b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(read.BeamProps.Descriptions[b], p.Descriptions[b]);
    EXPECT_EQ(read.BeamProps.PropertyRows[b], p.PropertyRows[b]);
    EXPECT_EQ(read.BeamProps.Prismatic[b + 1], p.Prismatic[b + 1]);
  }
}

// The other beam pages: section moduli typed and copied by the arrows,
// stresses, a shape factor and Poisson's ratio, plastic moments typed over
// their defaults with an "Equal ^" after them; every page reaches the job by
// OK and the file holds it.
TEST_F(BeamPropsTyping, TheOtherPagesStoreWhatIsTypedAndTheFileHoldsIt) {
  // Plastic hinges on, so that the file carries their data.
  Job plasticJob = SteelBeams(3);
  plasticJob.PlasticHinges = true;
  plasticJob.CombinationCount = 0;
  Open(std::move(plasticJob));
  window->Notebook()->setCurrentIndex(PageStresses);
  Settle();
  InputGridView* stresses = window->Grid(PageStresses);
  TypeIntoCell(stresses, 1, 2, "5.15E-4", Qt::Key_Tab);
  TypeIntoCell(stresses, 1, 3, "3.24E-4", Qt::Key_Return);
  // The right half of the arrows copies the modulus above into the one under.
  auto* arrows = window->findChild<QWidget*>("UpDown4");
  ASSERT_NE(arrows, nullptr);
  user::ClickAt(arrows, QPoint(arrows->width() - 4, arrows->height() / 2));
  TypeIntoCell(stresses, 4, 2, "235", Qt::Key_Tab);
  user::Type(stresses, "-235");
  user::Return(stresses);

  window->Notebook()->setCurrentIndex(PageShear);
  Settle();
  InputGridView* shear = window->Grid(PageShear);
  TypeIntoCell(shear, 1, 3, "1.2", Qt::Key_Tab);
  user::Type(shear, "0.3");
  user::Return(shear);

  window->Notebook()->setCurrentIndex(PagePlastic);
  Settle();
  InputGridView* plastic = window->Grid(PagePlastic);
  TypeIntoCell(plastic, 1, 3, "150", Qt::Key_Tab);
  user::Type(plastic, "120");
  user::Return(plastic);
  Click(window, "Button16");  // Mp at node I of beam 1 for every beam

  Click(window, "BitBtn1");
  Settle();
  ASSERT_FALSE(beamProperties2D);
  const TStEig& p = job.BeamProps;
  EXPECT_EQ(p.PropertyRows[0][PropModulusAbove], 5.15e-4);
  EXPECT_EQ(p.PropertyRows[0][PropModulusUnder], 5.15e-4);
  EXPECT_EQ(p.PropertyRows[1][PropModulusAbove], 3.24e-4);
  EXPECT_EQ(p.PropertyRows[1][PropModulusUnder], 3.24e-4);
  EXPECT_EQ(p.PropertyRows[0][PropMaxTension], 235.0);
  EXPECT_EQ(p.PropertyRows[0][PropMaxCompression], -235.0);
  EXPECT_EQ(p.PropertyRows[1][PropShearFactor], 1.2);
  EXPECT_EQ(p.PropertyRows[1][PropPoisson], 0.3);
  for (std::size_t b = 0; b < 3; ++b) EXPECT_EQ(p.PlasticData[b].PlastMomNodeI, 150.0) << b;
  EXPECT_EQ(p.PlasticData[0].PlastMomNodeJ, 120.0);

  const Job read = SavedAndRead();
  ASSERT_EQ(read.BeamProps.PropertyRows.size(), p.PropertyRows.size());
  ASSERT_EQ(read.BeamProps.PlasticData.size(), p.PlasticData.size());
  for (std::size_t b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(read.BeamProps.PropertyRows[b], p.PropertyRows[b]);
    EXPECT_EQ(read.BeamProps.PlasticData[b], p.PlasticData[b]);
  }
}

// The reinforcement page of a tapered concrete beam between two prismatic
// ones: the calculation switched on with its box, the concrete grade, the
// steel and both covers typed with Tab and Return, OK; the job and the file
// hold them, and the prismatic beams keep no reinforcement.
TEST_F(BeamPropsTyping, TheReinforcementPageStoresWhatIsTypedAndTheFileHoldsIt) {
  Job concrete = SteelBeams(3);
  concrete.StaticCalculation = true;
  concrete.StressCalculation = true;
  concrete.BeamProps.Prismatic[2] = false;  // beam 2 tapered
  concrete.BeamProps.PropertyRows[1][PropWidth] = 0.3;
  Open(std::move(concrete));
  window->Notebook()->setCurrentIndex(PageReinforcement);
  Settle();
  auto* box = window->findChild<QCheckBox*>("CheckBox3");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEnabled());
  user::ClickAt(box, QPoint(box->height() / 2, box->height() / 2));
  ASSERT_TRUE(box->isChecked());
  InputGridView* view = window->Grid(PageReinforcement);
  TypeIntoCell(view, 1, 3, "30", Qt::Key_Tab);
  for (const char* typed : {"500", "0.05"}) {
    user::Type(view, typed);
    user::Tab(view);
  }
  user::Type(view, "0.04");
  user::Return(view);
  Click(window, "BitBtn1");
  Settle();
  ASSERT_FALSE(beamProperties2D) << ::testing::PrintToString(ui.TextNumbers());
  EXPECT_TRUE(job.ReinforcementCalc);
  const ReinforcementRow typed{0.0, 30.0, 500.0, 0.05, 0.04, 0.0, 0.0, 0.0};
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1], typed);
  const Job read = SavedAndRead();
  EXPECT_TRUE(read.ReinforcementCalc);
  ASSERT_GE(read.BeamProps.ReinforcementRows.size(), 3u);
  EXPECT_EQ(read.BeamProps.ReinforcementRows[1], typed);
  for (std::size_t b : {0, 2}) EXPECT_EQ(read.BeamProps.ReinforcementRows[b], ReinforcementRow{}) << b;
}

// The design list: a count typed into its box and left with Tab or Return
// gives the rows at once, the spin goes on from it, names and areas typed
// into the rows reach the job and the file.
TEST_F(BeamPropsTyping, TheDesignListCountBoxAndTypedSectionsReachTheFile) {
  Open(SteelBeams(3));
  window->Notebook()->setCurrentIndex(PageDesignList);
  Settle();
  QLineEdit* box = window->DesignCountBox();
  user::ClickAt(box, box->rect().center());
  user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);
  user::Type(box, "3");
  user::Tab(box);
  EXPECT_EQ(job.DesignOption.DesignListCount, 3);
  InputGridView* view = window->Grid(PageDesignList);
  EXPECT_EQ(view->Grid().RowCount(), 5);
  // Return takes the count as well, and the spin goes on from the box.
  user::ClickAt(box, box->rect().center());
  user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);
  user::Type(box, "5");
  user::Return(box);
  EXPECT_EQ(job.DesignOption.DesignListCount, 5);
  EXPECT_EQ(view->Grid().RowCount(), 7);
  EXPECT_EQ(box->text().trimmed(), "5");
  Click(window, "SpinButton1Down");
  EXPECT_EQ(job.DesignOption.DesignListCount, 4);
  EXPECT_EQ(view->Grid().RowCount(), 6);
  EXPECT_EQ(box->text().trimmed(), "4");
  const char* names[] = {"IPE 200", "IPE 220", "IPE 240", "IPE 270"};
  const char* areas[] = {"0.00285", "0.00334", "0.00391", "0.00459"};
  for (int k = 0; k < 4; ++k) {
    TypeIntoCell(view, 1, k + 2, names[k], Qt::Key_Tab);
    user::Type(view, areas[k]);
    user::Return(view);
  }
  Click(window, "BitBtn1");
  Settle();
  ASSERT_FALSE(beamProperties2D);
  const auto& d = job.DesignOption;
  ASSERT_EQ(d.DesignListCount, 4);
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(d.DesignListNames[k], names[k - 1]) << k;
    EXPECT_EQ(d.DesignListProps2D[k].Area, std::stod(areas[k - 1])) << k;
  }
  const Job read = SavedAndRead();
  EXPECT_EQ(read.DesignOption.DesignListCount, d.DesignListCount);
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(read.DesignOption.DesignListNames[k], d.DesignListNames[k]) << k;
    EXPECT_EQ(read.DesignOption.DesignListProps2D[k], d.DesignListProps2D[k]) << k;
  }
}

}  // namespace
}  // namespace quorv::beam_props_typing_test
