// The 3D nodal-load window offscreen: the command, typing, the case tabs,
// the generator and the copy window, OK and Cancel.
#include "loads3d/ui/nodal_loads_form_3d.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input3d/ui/input3d_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/nodal_load_copy_dialog.h"
#include "jobfile/spreadsheet_link.h"
#include "model/number_format.h"

namespace quorv::input3d_test::nodal_loads_form_3d_test {
namespace {

class NodalLoadsFormTest : public input2d_test::InputWindowTest<NodalLoadInputWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    job = Frame3D({{0, 0, 0}, {3, 0, 4}, {0, 0, 2}}, 2);
    SetCaseArrayLengths(job);
    for (auto& s : job.NodeSupports) s.fill(1.1e28);
  }
  void Command() {
    OpenNodalLoadsWindow3D(job, state, ui, host, sheet);
    window = nodalLoadInput3D.data();
  }
  double Load(int c, int node, int k) const {
    return job.NodalLoads[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(6 * (node - 1) + k)];
  }
  MemorySpreadsheetLink sheet;
};

TEST_F(NodalLoadsFormTest, TypingWritesTheShownCaseAndCancelPutsItBack) {
  state.JobSaved = true;
  Command();
  ASSERT_TRUE(window);
  EXPECT_FALSE(state.JobSaved);
  EXPECT_EQ(window->windowTitle(), TextQ(3238) + "; " + TextQ(4065));
  EXPECT_EQ(window->TabSet1()->count(), 2);
  EXPECT_FALSE(host.items.ItemEnabled("Knoopbelastingen1"));
  window->TabSet1()->setCurrentIndex(1);
  EXPECT_EQ(job.LoadCaseIndex, 1);
  window->StringGrid1()->SetCurrentCell(3, 3);
  QLineEdit* editor = window->StringGrid1()->Editor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  Type(editor, "-4.5");
  EXPECT_DOUBLE_EQ(Load(2, 2, 2), -4.5);
  window->CancelChanges();  // Cancel asks nothing
  input2d_test::Settle();
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_DOUBLE_EQ(Load(2, 2, 2), 0.0);
  EXPECT_FALSE(nodalLoadInput3D);
  EXPECT_TRUE(host.items.ItemEnabled("Knoopbelastingen1"));
}

// The 3D window reaches the window's refreshes by their names: after a drop
// of nodal loads there the grid is built again for the current case, and
// the window's own opening state (its Cancel) is not taken anew.
TEST_F(NodalLoadsFormTest, TheThreeDWindowRebuildsTheGridByName) {
  Command();
  ASSERT_TRUE(window);
  window->TabSet1()->setCurrentIndex(1);
  job.NodalLoads[1][6 * (3 - 1) + 2] = 7.5;  // force Z of node 3, as a drop writes it
  const std::string before = window->Model().Grid().Cell(3, 3 + 1);
  ASSERT_TRUE(QMetaObject::invokeMethod(window, "RebuildGrid"));
  EXPECT_NE(window->Model().Grid().Cell(3, 3 + 1), before);
  double shown = 0.0;
  ASSERT_TRUE(ParseReal(window->Model().Grid().Cell(3, 3 + 1), shown));
  EXPECT_DOUBLE_EQ(shown, 7.5);
  EXPECT_EQ(window->TabSet1()->currentIndex(), 1);
  EXPECT_TRUE(nodalLoadInput3D);
  window->CancelChanges();  // Cancel gives back what the window opened with
  input2d_test::Settle();
  EXPECT_DOUBLE_EQ(Load(2, 3, 2), 0.0);
}

TEST_F(NodalLoadsFormTest, GeneratorAndCopyWindowBelongToTheWindow) {
  Command();
  ASSERT_TRUE(window);
  window->Generation()->click();
  ASSERT_TRUE(nodalLoadGeneration3D);
  EXPECT_FALSE(window->Generation()->isEnabled());
  EXPECT_EQ(nodalLoadGeneration3D->windowTitle(), QStringLiteral("Generatie knoopkrachten"));
  nodalLoadGeneration3D->Model().value = "3";
  ASSERT_TRUE(nodalLoadGeneration3D->Model().Generate());
  EXPECT_DOUBLE_EQ(Load(1, 3, 0), 3.0);
  nodalLoadGeneration3D->close();
  input2d_test::Settle();
  EXPECT_FALSE(nodalLoadGeneration3D);
  EXPECT_TRUE(window->Generation()->isEnabled());

  window->findChild<QPushButton*>("BitBtn24")->click();
  ASSERT_TRUE(KopieerKnoopBelastingen);
  KopieerKnoopBelastingen->Model().targets = "1-2";
  KopieerKnoopBelastingen->Model().SourceChanged("3");
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(KopieerKnoopBelastingen->Model().Copy());
  EXPECT_DOUBLE_EQ(Load(1, 1, 0), 3.0);
  window->AcceptNodalLoads();  // OK
  input2d_test::Settle();
  EXPECT_FALSE(nodalLoadInput3D);
  EXPECT_FALSE(KopieerKnoopBelastingen);  // destroyed with its owner
  EXPECT_TRUE(host.items.ItemChecked("Knoopbelastingen1"));
}

TEST_F(NodalLoadsFormTest, ClosingWithBothSatellitesOpenReleasesThem) {
  Command();
  ASSERT_TRUE(window);
  window->Generation()->click();
  window->findChild<QPushButton*>("BitBtn24")->click();
  ASSERT_TRUE(nodalLoadGeneration3D);
  ASSERT_TRUE(KopieerKnoopBelastingen);
  window->CancelChanges();
  input2d_test::Settle();
  EXPECT_FALSE(nodalLoadInput3D);
  EXPECT_FALSE(nodalLoadGeneration3D);
  EXPECT_FALSE(KopieerKnoopBelastingen);
}

TEST_F(NodalLoadsFormTest, DeletedWithBothSatellitesOpenItsGridGoesFirst) {
  Command();
  ASSERT_TRUE(window);
  // The copy window first this time, the generator after it.
  window->findChild<QPushButton*>("BitBtn24")->click();
  window->Generation()->click();
  ASSERT_TRUE(KopieerKnoopBelastingen && nodalLoadGeneration3D);
  grids_test::GridTeardownProbe probe(window);
  delete window.data();
  probe.ExpectViewsWentFirst();
  EXPECT_FALSE(nodalLoadGeneration3D);
  EXPECT_FALSE(KopieerKnoopBelastingen);
}

}  // namespace
}  // namespace quorv::input3d_test::nodal_loads_form_3d_test
