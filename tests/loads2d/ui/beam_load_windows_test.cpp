// The block, triangular and point load windows as a user meets them:
// opened from the real chooser, typed into, generated and closed, offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <cstdlib>
#include <functional>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../load_window_fakes.h"
#include "grids/ui/input_grid_view.h"
#include "loads2d/ui/arbitrary_loads_window_2d.h"
#include "loads2d/ui/beam_load_windows_2d.h"
#include "loads2d/load_window_services.h"
#include "loads2d/ui/moment_temperature_windows_2d.h"

namespace quorv::beam_load_windows_test {
namespace {

using input2d_test::Click;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

struct BeamLoadWindows : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  Job job = loads_test::Frame(2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form27, Form28, Form29, Form26, Form25})
      delete w;
    Settle();
  }
  TForm25* Chooser() {
    auto* chooser = new TForm25(LoadWindowsContext{job, state, ui, host});
    Form25 = chooser;
    chooser->show();
    return chooser;
  }
  void Choose(TForm25* chooser, int kind) {
    auto* r = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(kind));
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->isEnabled()) << kind;
    r->setChecked(true);
    Click(chooser, "BitBtn1");
  }
};

TEST_F(BeamLoadWindows, ChooserOpensEachKindAndOkStoresWhatWasTyped) {
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    TForm25* chooser = Chooser();
    Choose(chooser, 4);
    ASSERT_TRUE(Form29) << lang;
    EXPECT_FALSE(chooser->findChild<QRadioButton*>("RadioButton4")->isEnabled());
    EXPECT_EQ(Form29->windowTitle().toStdString(), Text(2291));
    PointLoadWindowModel& p = Form29->Model();
    p.SpinUp();
    p.TextEdited(4, 2, "2");
    p.TextEdited(5, 2, "0.5");
    p.TextEdited(6, 2, "7");
    // A letter other than the flag letters is filtered out of a value cell.
    EXPECT_EQ(p.TextEdited(6, 2, "7q"), "7");
    Form29->Refresh();
    Grab(Form29, "point_" + std::to_string(lang));
    Click(Form29, "BitBtn1");
    Settle();
    EXPECT_FALSE(Form29) << lang;
    EXPECT_EQ(job.PointLoadCounts[0], 1);
    EXPECT_EQ(job.PointLoads[0].Size[0], 7.0);
    EXPECT_TRUE(chooser->Model().KindPresent(4));

    Choose(chooser, 2);
    ASSERT_TRUE(Form27);
    EXPECT_EQ(Form27->windowTitle().toStdString(), Text(479));
    EXPECT_EQ(Form27->View()->columnCount(), 13);
    Grab(Form27, "block_" + std::to_string(lang));
    // Resized, the grid takes the room.
    const int gridHeight = Form27->View()->height();
    Form27->resize(1200, 800);
    Settle();
    EXPECT_GT(Form27->View()->height(), gridHeight + 200);
    Grab(Form27, "block_large_" + std::to_string(lang));
    Choose(chooser, 3);
    ASSERT_TRUE(Form28);
    EXPECT_EQ(Form28->View()->columnCount(), 11);
    Grab(Form28, "triangular_" + std::to_string(lang));
    // The chooser's Close closes both through their own handling (4430 each).
    ui.answers.assign(4, Answer::Yes);
    Click(chooser, "BitBtn2");
    Settle();
    EXPECT_FALSE(Form25);
    EXPECT_FALSE(Form27);
    EXPECT_FALSE(Form28);
    job = loads_test::Frame(2);
  }
}

TEST_F(BeamLoadWindows, GenerationWindowsTheirLabelsAndLifetimes) {
  for (int lang : {1, 2}) {
    SetLanguage(CurrentLanguage(), lang);
    TForm25* chooser = Chooser();
    Choose(chooser, 4);
    ASSERT_TRUE(Form29);
    Click(Form29, "BitBtn4");
    ASSERT_TRUE(Form32);
    EXPECT_FALSE(Form29->findChild<QPushButton*>("BitBtn4")->isEnabled());
    const std::string angle = Form32->findChild<QLabel*>("FieldLabel6")->text().toStdString();
    EXPECT_EQ(angle, lang == 1 ? "Hoek [graden]" : "") << lang;
    EXPECT_EQ(Form32->findChild<QLabel*>("FieldLabel4")->text().toStdString(), "Xp [m]");
    Grab(Form32, "point_generation_" + std::to_string(lang));
    Click(Form32, "BitBtn1");  // 1 .. 6 over beams 1 .. 6
    Settle();
    ASSERT_TRUE(Form32);  // stays open
    EXPECT_EQ(Form29->Model().Working(0).Count, 6);
    EXPECT_EQ(ui.events.back().textNo, 1230);
    Click(Form32, "BitBtn2");
    Settle();
    EXPECT_FALSE(Form32);
    EXPECT_TRUE(Form29->findChild<QPushButton*>("BitBtn4")->isEnabled());

    Choose(chooser, 2);
    ASSERT_TRUE(Form27);
    Click(Form27, "BitBtn4");
    ASSERT_TRUE(Form36);
    EXPECT_EQ(Form36->windowTitle().toStdString(), lang == 1 ? Text(955) : "");
    EXPECT_FALSE(Form27->View()->isEnabled());
    Grab(Form36, "block_generation_" + std::to_string(lang));
    Click(Form36, "BitBtn1");
    Settle();
    EXPECT_FALSE(Form36);  // closes itself
    EXPECT_TRUE(Form27->View()->isEnabled());
    EXPECT_EQ(Form27->Model().Working(0).Count, 6);

    Choose(chooser, 3);
    ASSERT_TRUE(Form28);
    Click(Form28, "BitBtn4");
    ASSERT_TRUE(Form34);
    EXPECT_EQ(Form34->findChild<QLabel*>("FieldLabel6")->text().toStdString(),
              lang == 1 ? "Hoek [graden]" : "");
    EXPECT_EQ(Form34->findChild<QLabel*>("FieldLabel5")->text().toStdString(), "Qd [kN/m]");
    // The owner's close takes its generation window along.
    ui.answers.assign(4, Answer::Yes);
    Click(chooser, "BitBtn2");
    Settle();
    EXPECT_FALSE(Form34);
    EXPECT_FALSE(Form28);
    job = loads_test::Frame(2);
  }
}

// Each kind's window deleted with its generation window open: the
// generation window and the grid go while the window and its model are whole.
TEST_F(BeamLoadWindows, WindowsDeletedWithTheirGenerationOpenDeleteTheirGridFirst) {
  struct Kind {
    int kind;
    std::function<QWidget*()> window;
    std::function<bool()> generationOpen;
  };
  const Kind kinds[] = {
      {1, [] { return Form26.data(); }, [] { return !Form35.isNull(); }},
      {2, [] { return Form27.data(); }, [] { return !Form36.isNull(); }},
      {3, [] { return Form28.data(); }, [] { return !Form34.isNull(); }},
      {4, [] { return Form29.data(); }, [] { return !Form32.isNull(); }},
      {5, [] { return Form30.data(); }, [] { return !Form33.isNull(); }},
      {6, [] { return Form37.data(); }, [] { return !Form38.isNull(); }},
      {7, [] { return Form89.data(); }, {}},
  };
  TForm25* chooser = Chooser();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    Choose(chooser, k.kind);
    QWidget* w = k.window();
    ASSERT_NE(w, nullptr);
    if (k.generationOpen) {
      Click(w, "BitBtn4");
      ASSERT_TRUE(k.generationOpen());
    }
    grids_test::GridTeardownProbe probe(w);
    delete w;
    probe.ExpectViewsWentFirst();
    if (k.generationOpen) {
      EXPECT_FALSE(k.generationOpen());
    }
    Settle();
  }
}

// The wind window as the grids see it while it is open.
struct OpenWindWindow : LoadDropSources {
  bool WindWindowOpen() override { return true; }
  std::string DragValueText() override { return text; }
  bool DragPerpendicular() override { return perpendicular; }
  std::string text;
  bool perpendicular = true;
};

// A drag of `data` moved over and dropped on cell (col, row); whether the
// grid accepted it.
bool DropOn(InputGridView* view, QMimeData& data, int col, int row) {
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &drop);
  return drop.isAccepted();
}

TEST_F(BeamLoadWindows, BlockGridTakesAWindResultDroppedOnIt) {
  OpenWindWindow wind;
  SetProgramLoadDropSources(&wind);
  struct Uninstall {
    ~Uninstall() { SetProgramLoadDropSources(nullptr); }
  } uninstall;
  TForm25* chooser = Chooser();
  Choose(chooser, 2);
  ASSERT_TRUE(Form27);
  LoadGridWindowModel& m = Form27->GridModel();
  m.SpinUp();
  Form27->Refresh();
  Form27->resize(1200, 800);  // every column in sight
  Settle();
  InputGridView* view = Form27->View();
  QMimeData data;
  data.setData(LoadValueMimeType, "5.220\n1");
  wind.text = " 5.220";
  const int qi = m.ValueColumn(1), angle = m.ValueColumn(4);
  ASSERT_TRUE(DropOn(view, data, qi, 2));
  EXPECT_EQ(view->item(2, qi)->text().trimmed(), "5.220");
  EXPECT_EQ(view->item(2, angle)->text().trimmed(), "90");
  EXPECT_EQ(view->item(2, m.GlobalColumn())->text().toStdString(), Text(490));
  // Friction acts along the beam: angle 0.
  wind.text = " 0.095";
  wind.perpendicular = false;
  ASSERT_TRUE(DropOn(view, data, m.ValueColumn(3), 2));
  EXPECT_EQ(view->item(2, angle)->text().trimmed(), "0");
  // Only the value columns take it, and only a drag of the wind format.
  EXPECT_FALSE(DropOn(view, data, angle, 2));
  QMimeData other;
  other.setText("7");
  EXPECT_FALSE(DropOn(view, other, qi, 2));
  SetProgramLoadDropSources(nullptr);
  EXPECT_FALSE(DropOn(view, data, qi, 2));
  ui.answers.assign(2, Answer::Yes);
}

}  // namespace
}  // namespace quorv::beam_load_windows_test
