// Typing into the grids of real input windows the way a user does: the
// window in the document area of a main window, a click on a cell, keys,
// Return or Tab, every event through the window system's road. The first key
// after the click lands, what is typed replaces the value the click
// selected, and text columns read from the left, in 2D and in 3D windows.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "../../input2d/ui/input_window_test_support.h"
#include "../../input3d/ui/input3d_test_support.h"
#include "grids/ui/input_grid_view.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "input2d/ui/node_coordinates_window.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/ui/load_case_windows.h"
#include "model/job.h"
#include "user_input.h"

namespace quorv::grids_test::grid_typing_test {
namespace {

namespace user = user_input;

// A main window whose document area holds the windows of a test.
struct Desk {
  Desk() {
    main.setCentralWidget(area);
    main.resize(1200, 800);
    main.show();
    user::Activate(&main);
  }
  // Puts `w` into the document area as the active child window.
  template <class W>
  W* Place(W* w) {
    QMdiSubWindow* frame = area->addSubWindow(w);
    frame->show();
    area->setActiveSubWindow(frame);
    QCoreApplication::processEvents();
    return w;
  }
  QMainWindow main;
  QMdiArea* area = new QMdiArea;
};

InputGridView* GridOf(QWidget* w) {
  auto* view = w->findChild<InputGridView*>("StringGrid1");
  EXPECT_NE(view, nullptr);
  return view;
}

// Clicks the cell, types `text` and ends with `end` (Return or Tab).
void TypeIntoCell(InputGridView* view, int col, int row, const QString& text, int end) {
  user::ClickCell(view, col, row);
  user::Type(view, text);
  if (end == Qt::Key_Tab)
    user::Tab(view);
  else
    user::Return(view);
}

class GridTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    AppSettings().NumericPlusGraphic = false;
    CurrentLanguage() = LanguageState();
  }
  void TearDown() override {
    delete QVSBelastingCombinaties.data();
    delete baseLoadCases.data();
    delete nodeCoordinates3D.data();
    input2d_test::Settle();
  }
  ScopedSettings settings;
  ScopedLanguage language;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  input2d_test::RecordingInputHost host;
};

// The base cases' descriptions: the first key after each click is kept, a
// text replaces the one the click selected, and the column reads from the
// left; what OK stores is what was typed.
TEST_F(GridTyping, ADescriptionTypedIntoTheBaseCasesIsKeptWhole) {
  job.BaseCaseCount = 2;
  SetCaseArrayLengths(job);
  job.BaseCaseTexts[1] = "old one";
  Desk desk;
  auto* w = desk.Place(new BaseLoadCasesWindow(job, ui, host.items));
  baseLoadCases = w;
  InputGridView* view = GridOf(w);
  TypeIntoCell(view, 1, 1, "Dead", Qt::Key_Return);
  EXPECT_EQ(w->Model().Grid().Cell(1, 1), "Dead");
  // Return closed the editor; a click on the same cell opens it at once.
  TypeIntoCell(view, 1, 1, "Dead load + self weight", Qt::Key_Return);
  EXPECT_EQ(w->Model().Grid().Cell(1, 1), "Dead load + self weight");
  // The focus in the count box and back by a click on the current cell.
  TypeIntoCell(view, 1, 2, "Wind", Qt::Key_Return);
  auto* box = w->findChild<QLineEdit*>("MaskEdit1");
  ASSERT_NE(box, nullptr);
  user::ClickAt(box, box->rect().center());
  ASSERT_EQ(QApplication::focusWidget(), box);
  TypeIntoCell(view, 1, 2, "Live", Qt::Key_Tab);
  EXPECT_EQ(w->Model().Grid().Cell(1, 2), "Live");
  // Keys typed after Return, without a click, replace the cell too.
  user::ClickCell(view, 1, 2);
  user::Return(view);
  user::Type(view, "Live load");
  user::Return(view);
  EXPECT_EQ(w->Model().Grid().Cell(1, 2), "Live load");
  EXPECT_TRUE(view->item(1, 1)->textAlignment() & Qt::AlignLeft);
  input2d_test::Click(w, "BitBtn1");
  input2d_test::Settle();
  EXPECT_EQ(job.BaseCaseTexts[1], "Dead load + self weight");
  EXPECT_EQ(job.BaseCaseTexts[2], "Live load");
}

// A factor typed over the selected 1.000 replaces it, in every cell and
// however the cell was left; the description's first key lands too.
TEST_F(GridTyping, AFactorTypedOverTheSelectedOneReplacesIt) {
  job.BaseCaseCount = 3;
  SetCaseArrayLengths(job);
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  for (int i = 0; i < 2; ++i) {
    job.CombinationSizes[static_cast<std::size_t>(i)] = 3;
    job.CombinationCases[static_cast<std::size_t>(i)] = {1, 2, 3};
    job.CombinationFactors[static_cast<std::size_t>(i)] = {1.0, 1.0, 1.0};
  }
  Desk desk;
  auto* w = desk.Place(new TQVSBelastingCombinaties(job, ui, host.items));
  QVSBelastingCombinaties = w;
  InputGridView* view = GridOf(w);
  InputGrid& grid = w->Model().Grid();
  const int f1 = CombinationsWindowModel::FactorColumn(1);
  const int f2 = CombinationsWindowModel::FactorColumn(2);
  const int f3 = CombinationsWindowModel::FactorColumn(3);
  ASSERT_EQ(grid.Cell(f1, 2), "1.000");
  // Every heading is whole: its column is at least as wide as its text.
  const QFontMetrics metrics(view->font());
  for (int c = 0; c < view->columnCount(); ++c)
    for (int r = 0; r < 2; ++r)
      EXPECT_GE(view->columnWidth(c), metrics.horizontalAdvance(view->item(r, c)->text()))
          << view->item(r, c)->text().toStdString();
  struct Typed {
    int col, row;
    const char* text;
    int end;
  };
  const Typed typed[] = {{f1, 2, "1.35", Qt::Key_Return}, {f2, 2, "1.5", Qt::Key_Tab},
                         {f3, 2, "0.75", Qt::Key_Return}, {f1, 3, "0.75", Qt::Key_Tab},
                         {f3, 3, "1.2", Qt::Key_Return}};
  for (const Typed& t : typed) TypeIntoCell(view, t.col, t.row, t.text, t.end);
  for (const Typed& t : typed) EXPECT_EQ(grid.Cell(t.col, t.row), t.text) << t.col << "," << t.row;
  TypeIntoCell(view, 1, 2, "ULS 1", Qt::Key_Return);
  EXPECT_EQ(grid.Cell(1, 2), "ULS 1");
  EXPECT_TRUE(view->item(2, 1)->textAlignment() & Qt::AlignLeft);
  EXPECT_TRUE(view->item(2, f1)->textAlignment() & Qt::AlignRight);
  input2d_test::Click(w, "BitBtn1");
  input2d_test::Settle();
  EXPECT_EQ(job.CombinationTexts[1], "ULS 1");
  EXPECT_EQ(job.CombinationFactors[0], (std::vector<double>{1.35, 1.5, 0.75}));
  EXPECT_EQ(job.CombinationFactors[1], (std::vector<double>{0.75, 1.0, 1.2}));
}

// The 3D node grid under the same rule: a coordinate typed over the
// selected value replaces it and reaches the job at once.
TEST_F(GridTyping, ACoordinateTypedIntoThe3DNodeGridReplacesTheSelectedValue) {
  job = input3d_test::Frame3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  input3d_test::ScopedView3D view3d;
  MemorySpreadsheetLink link;
  Desk desk;
  auto* w = desk.Place(new NodeCoordinatesWindow3D(job, state, ui, host, link));
  nodeCoordinates3D = w;
  w->FormCreate();
  FillCoordinateGrid(job, host);
  InputGridView* view = GridOf(w);
  ASSERT_EQ(w->Grid().Cell(1, 2), "     1.000");
  TypeIntoCell(view, 1, 2, "0.75", Qt::Key_Tab);
  TypeIntoCell(view, 2, 3, "2.5", Qt::Key_Return);
  EXPECT_EQ(w->Grid().Cell(1, 2), "0.75");
  EXPECT_EQ(w->Grid().Cell(2, 3), "2.5");
  EXPECT_EQ(job.NodeCoords[1][0], 0.75);
  EXPECT_EQ(job.NodeCoords[2][1], 2.5);
}

}  // namespace
}  // namespace quorv::grids_test::grid_typing_test
