// The 3D nodal-load window offscreen: the command, typing, the case tabs,
// the generator and the copy window, OK and Cancel.
#include "loads3d/ui/nodal_loads_form_3d.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "../../input3d/ui/input3d_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/nodal_load_copy_dialog.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::input3d_test::nodal_loads_form_3d_test {
namespace {

class NodalLoadsFormTest : public input2d_test::InputWindowTest<TForm100> {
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
    Knoopbelastingen1Click3D(job, state, ui, host, sheet);
    window = Form100.data();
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
  window->BitBtn1Click();  // Cancel asks nothing
  input2d_test::Settle();
  EXPECT_TRUE(ui.TextNumbers().empty());
  EXPECT_DOUBLE_EQ(Load(2, 2, 2), 0.0);
  EXPECT_FALSE(Form100);
  EXPECT_TRUE(host.items.ItemEnabled("Knoopbelastingen1"));
}

TEST_F(NodalLoadsFormTest, GeneratorAndCopyWindowBelongToTheWindow) {
  Command();
  ASSERT_TRUE(window);
  window->Generation()->click();
  ASSERT_TRUE(Form106);
  EXPECT_FALSE(window->Generation()->isEnabled());
  EXPECT_EQ(Form106->windowTitle(), QStringLiteral("Generatie knoopkrachten"));
  Form106->Model().value = "3";
  ASSERT_TRUE(Form106->Model().Generate());
  EXPECT_DOUBLE_EQ(Load(1, 3, 0), 3.0);
  Form106->close();
  input2d_test::Settle();
  EXPECT_FALSE(Form106);
  EXPECT_TRUE(window->Generation()->isEnabled());

  window->findChild<QPushButton*>("BitBtn24")->click();
  ASSERT_TRUE(KopieerKnoopBelastingen);
  KopieerKnoopBelastingen->Model().targets = "1-2";
  KopieerKnoopBelastingen->Model().SourceChanged("3");
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(KopieerKnoopBelastingen->Model().Copy());
  EXPECT_DOUBLE_EQ(Load(1, 1, 0), 3.0);
  window->BitBtn2Click();  // OK
  input2d_test::Settle();
  EXPECT_FALSE(Form100);
  EXPECT_FALSE(KopieerKnoopBelastingen);  // destroyed with its owner
  EXPECT_TRUE(host.items.ItemChecked("Knoopbelastingen1"));
}

TEST_F(NodalLoadsFormTest, ClosingWithBothSatellitesOpenReleasesThem) {
  Command();
  ASSERT_TRUE(window);
  window->Generation()->click();
  window->findChild<QPushButton*>("BitBtn24")->click();
  ASSERT_TRUE(Form106);
  ASSERT_TRUE(KopieerKnoopBelastingen);
  window->BitBtn1Click();
  input2d_test::Settle();
  EXPECT_FALSE(Form100);
  EXPECT_FALSE(Form106);
  EXPECT_FALSE(KopieerKnoopBelastingen);
}

}  // namespace
}  // namespace quorv::input3d_test::nodal_loads_form_3d_test
