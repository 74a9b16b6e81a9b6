// The teardown of a window's grid views before the grids they show.
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include "grid_teardown_probe.h"
#include "grids/input_grid.h"
#include "grids/ui/input_grid_view.h"

namespace quorv::grids_test {
namespace {

// A window that shows two grids, the first in a frame of its own (views at
// any depth count), with or without the teardown call in its destructor.
class TeardownTestWindow : public QWidget {
  Q_OBJECT

 public:
  TeardownTestWindow(InputGrid& first, InputGrid& second, bool tearDownFirst)
      : tearDownFirst_(tearDownFirst) {
    auto* frame = new QWidget(this);
    auto* inner = new QVBoxLayout(frame);
    one = new InputGridView(first, frame);
    inner->addWidget(one);
    two = new InputGridView(second, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(two);
  }
  ~TeardownTestWindow() override {
    if (tearDownFirst_) DeleteGridViews(this);
  }

  InputGridView* one = nullptr;
  InputGridView* two = nullptr;

 private:
  bool tearDownFirst_;
};

TEST(GridViewTeardown, ViewsGoWhileTheWindowIsWhole) {
  for (bool tearDownFirst : {true, false}) {
    SCOPED_TRACE(tearDownFirst);
    InputGrid first(3, 4, 1, 1);
    InputGrid second(3, 4, 1, 1);
    auto* window = new TeardownTestWindow(first, second, tearDownFirst);
    GridTeardownProbe probe(window);
    EXPECT_EQ(probe.Watched(), 2);
    EXPECT_TRUE(first.onCellsChanged);
    delete window;
    // Left to QWidget, the views outlive the window's own part: what the
    // probe is there to catch.
    EXPECT_EQ(probe.LateViews(), tearDownFirst ? 0 : 2);
    // Either way the views let go of the grids they showed.
    EXPECT_FALSE(first.onCellsChanged);
    EXPECT_FALSE(second.onCellsChanged);
  }
}

}  // namespace
}  // namespace quorv::grids_test

#include "grid_view_teardown_test.moc"
