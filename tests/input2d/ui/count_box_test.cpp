// The count box: digits only, the exit routine, the blinking arrows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "input_window_test_support.h"
#include "grids/ui/input_window.h"

namespace quorv::input2d_test::count_box_test {
namespace {

// Checks the count box on its own, without an input window around it: typing lets only digits
// through, Return reports through onExit whether the text was changed, and each timer tick
// switches the colour of the arrows.
TEST(CountBox, FiltersDigitsAndReportsTheExit) {
  CountBox box;
  box.show();
  std::vector<bool> exits;
  box.onExit = [&](bool modified) { exits.push_back(modified); };
  // The count is right-aligned in three places.
  box.ShowCount(5, 3);
  EXPECT_EQ(box.Edit()->text(), "  5");
  box.Edit()->setFocus();
  box.Edit()->selectAll();
  Type(box.Edit(), "1x2");
  EXPECT_EQ(box.Edit()->text(), "12");
  Press(box.Edit(), Qt::Key_Return);
  Press(box.Edit(), Qt::Key_Return);
  // The first report also clears the modified state, so a second Return without typing gives
  // false.
  EXPECT_EQ(exits, (std::vector<bool>{true, false}));
}

TEST(CountBox, ArrowsBlinkAfterASlowFirstTick) {
  CountBox box;
  EXPECT_EQ(box.Timer()->interval(), 1000);
  EXPECT_TRUE(box.Timer()->isActive());
  auto* arrow = box.findChild<QLabel*>("Label3");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->text(), "---->");
  // Ticks are called by hand to avoid waiting; the first one shortens the interval from 1000 to
  // 250.
  box.BlinkCountArrows();
  EXPECT_EQ(box.Timer()->interval(), 250);
  EXPECT_TRUE(box.ArrowsYellow());
  EXPECT_EQ(arrow->palette().color(QPalette::Window), QColor(Qt::yellow));
  box.BlinkCountArrows();
  EXPECT_FALSE(box.ArrowsYellow());
  EXPECT_EQ(arrow->palette().color(QPalette::Window), box.palette().color(QPalette::Button));
}

}  // namespace
}  // namespace quorv::input2d_test::count_box_test
