// The distributed-load window as a user drives it: a count typed into its
// box and left with Tab or Return, the spin buttons after it, loads typed
// cell by cell with Tab and Return, OK, the job saved and read back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <tuple>
#include <vector>

#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../load_window_fakes.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "jobfile/job_file_2d.h"
#include "loads2d/ui/load_windows_2d.h"

namespace quorv::load_window_typing_test {
namespace {

namespace user = user_input;
using input2d_test::Click;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

// The distributed loads of case `c` as the job counts them.
std::vector<std::tuple<int, double, double, double, bool>> Loads(const Job& job, int c) {
  const auto k = static_cast<std::size_t>(c);
  const TStaafVerdeeldeBelasting& d = job.DistributedLoads[k];
  std::vector<std::tuple<int, double, double, double, bool>> out;
  for (std::size_t i = 0; i < static_cast<std::size_t>(job.DistributedLoadCounts[k]); ++i)
    out.emplace_back(d.Beam[i], d.SizeI[i], d.SizeJ[i], d.Angle[i], d.Global[i]);
  return out;
}

struct LoadWindowTyping : ::testing::Test {
  void SetUp() override {
    AppSettings().SoundOnWarnings = false;
    AppSettings().NumericPlusGraphic = false;
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{distributedLoads2D, beamLoadChooser2D})
      delete w;
    Settle();
  }
  // The chooser's OK opens the distributed-load window.
  DistributedLoadsWindow2D* OpenDistributed() {
    auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, host});
    beamLoadChooser2D = chooser;
    chooser->show();
    Click(chooser, "BitBtn1");
    EXPECT_TRUE(distributedLoads2D);
    if (distributedLoads2D) user::Activate(distributedLoads2D);
    return distributedLoads2D;
  }
  int Rows(DistributedLoadsWindow2D* w) { return w->Model().Grid().RowCount() - 2; }
  QLineEdit* Box(DistributedLoadsWindow2D* w) { return w->findChild<QLineEdit*>("MaskEdit1"); }
  void TypeCount(DistributedLoadsWindow2D* w, const QString& count, int end) {
    QLineEdit* box = Box(w);
    user::ClickAt(box, box->rect().center());
    user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);  // the whole text, as a user selects it
    user::Type(box, count);
    if (end == Qt::Key_Tab)
      user::Tab(box);
    else
      user::Return(box);
  }
  void Spin(DistributedLoadsWindow2D* w, const char* button) {
    auto* b = w->findChild<QToolButton*>(button);
    ASSERT_NE(b, nullptr);
    user::ClickAt(b, b->rect().center());
  }

  ScopedSettings settings;
  ScopedLanguage language;
  Job job = loads_test::Frame(2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
};

// The box and the grid agree after every way of changing the count: a
// count typed and left with Tab or Return, a spin press after a typed count
// that was not left, and the spin buttons alone.
TEST_F(LoadWindowTyping, TheCountBoxAndItsGridAgree) {
  DistributedLoadsWindow2D* w = OpenDistributed();
  ASSERT_NE(w, nullptr);
  TypeCount(w, "2", Qt::Key_Tab);
  EXPECT_EQ(Rows(w), 2);
  EXPECT_EQ(Box(w)->text().trimmed(), "2");
  Spin(w, "SpinButton1Up");
  EXPECT_EQ(Rows(w), 3);
  EXPECT_EQ(Box(w)->text().trimmed(), "3");
  TypeCount(w, "1", Qt::Key_Return);
  EXPECT_EQ(Rows(w), 1);
  EXPECT_EQ(Box(w)->text().trimmed(), "1");
  // Typed and not left: the spin steps from what was typed.
  QLineEdit* box = Box(w);
  user::ClickAt(box, box->rect().center());
  user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);
  user::Type(box, "4");
  Spin(w, "SpinButton1Down");
  EXPECT_EQ(Rows(w), 3);
  EXPECT_EQ(Box(w)->text().trimmed(), "3");
}

// Loads typed key by key into the cells, OK, the job written and read
// back: the file holds what was typed, and the job read is the job saved.
TEST_F(LoadWindowTyping, TypedLoadsReachTheFileAsTyped) {
  DistributedLoadsWindow2D* w = OpenDistributed();
  ASSERT_NE(w, nullptr);
  TypeCount(w, "2", Qt::Key_Tab);
  ASSERT_EQ(Rows(w), 2);
  auto* view = w->findChild<InputGridView*>("StringGrid1");
  ASSERT_NE(view, nullptr);
  const int beam = w->Model().BeamColumn();
  struct Typed {
    int col, row;
    const char* text;
  };
  const Typed typed[] = {{beam, 2, "2"},           {beam + 1, 2, "10"},  {beam + 2, 2, "7.5"},
                         {beam, 3, "4"},           {beam + 1, 3, "0.75"}, {beam + 2, 3, "0.75"},
                         {beam + 3, 3, "30"}};
  for (const Typed& t : typed) {
    user::ClickCell(view, t.col, t.row);
    user::Type(view, t.text);
    user::Tab(view);
  }
  Click(w, "BitBtn1");
  Settle();
  ASSERT_FALSE(distributedLoads2D);
  const TStaafVerdeeldeBelasting& loads = job.DistributedLoads[0];
  ASSERT_EQ(job.DistributedLoadCounts[0], 2);
  EXPECT_EQ(loads.Beam[0], 2);
  EXPECT_EQ(loads.SizeI[0], 10.0);
  EXPECT_EQ(loads.SizeJ[0], 7.5);
  EXPECT_EQ(loads.Beam[1], 4);
  EXPECT_EQ(loads.SizeI[1], 0.75);
  EXPECT_EQ(loads.SizeJ[1], 0.75);
  EXPECT_EQ(loads.Angle[1], 30.0);

  QTemporaryDir folder;
  const std::string file = folder.filePath("typed.qvi").toStdString();
  ASSERT_TRUE(WriteJob2D(file, job, state, ui).done());
  Job read;
  ProgramState readState;
  bool failed = false;
  ASSERT_TRUE(ReadJob2D(file, read, readState, ui, failed, ProgramWallMesher()).done());
  ASSERT_EQ(read.BaseCaseCount, job.BaseCaseCount);
  for (int c = 0; c < job.BaseCaseCount; ++c) {
    SCOPED_TRACE(c);
    const auto k = static_cast<std::size_t>(c);
    ASSERT_EQ(read.DistributedLoadCounts[k], job.DistributedLoadCounts[k]);
    EXPECT_EQ(Loads(read, c), Loads(job, c));
  }
}

}  // namespace
}  // namespace quorv::load_window_typing_test
