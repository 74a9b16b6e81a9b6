// The mobile-load generator as a user reaches it: the "Mobile loads" button
// of the real 2D beam-load chooser opens it, a beam is checked and given its
// places in the table, the load system typed, and Generate makes the cases,
// which the chooser then shows with the point-load window open on the
// first new one. With QUORV_GRAB_DIR set the window is drawn into PNG files
// in each language.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../../loads2d/load_window_fakes.h"
#include "loadcases/ui/mobile_load_window.h"
#include "loads2d/ui/beam_load_windows_2d.h"
#include "loads2d/ui/load_windows_2d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::mobile_load_window_test {
namespace {

using input2d_test::Click;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;

struct MobileFromTheChooser : ::testing::Test {
  ScopedSettings settings;
  ScopedLanguage language;
  // Beam 1 of 4 m, beams 2 and 3 of 1 m; two base cases.
  Job job = loads_test::BeamsInARow(3, 4.0, 2);
  ProgramState state;
  RecordingUserInterface ui;
  RecordingInputHost host;
  MobileFromTheChooser() {
    ProgramMobileLoadOpener() = [this](QWidget* owner, MobileLoadChooserHooks hooks) {
      OpenMobileLoadWindow(MobileLoadWindowContext{job, state, ui, nullptr}, std::move(hooks), owner);
    };
  }
  ~MobileFromTheChooser() override {
    ProgramMobileLoadOpener() = nullptr;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Qv2MobieleLast, pointLoads2D, beamLoadChooser2D})
      delete w;
    Settle();
  }
  TQv2MobieleLast* OpenFromChooser() {
    auto* chooser = new BeamLoadChooserWindow2D(LoadWindowsContext{job, state, ui, host});
    beamLoadChooser2D = chooser;
    chooser->show();
    Click(chooser, "BitBtn4");
    return Qv2MobieleLast;
  }
  // Typed as a user does: a click on the cell, the keys, Return.
  static void SetCell(QTableWidget* t, int row, int col, const char* text) {
    ASSERT_NE(t->item(row, col), nullptr) << row << "," << col;
    user_input::Activate(t);
    user_input::ClickCell(t, col, row);
    user_input::Type(t, QString::fromLatin1(text));
    user_input::Return(t);
  }
};

TEST_F(MobileFromTheChooser, GenerateMakesTheCasesTheChooserThenShows) {
  TQv2MobieleLast* w = OpenFromChooser();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(4045));
  auto* beams = w->findChild<QTableWidget*>("StringGrid1");
  auto* loads = w->findChild<QTableWidget*>("StringGrid2");
  ASSERT_TRUE(beams && loads);
  // Rows: headings, units, then beam 1 in row 2; the check column is 3.
  emit beams->cellClicked(2, 3);
  EXPECT_TRUE(w->Model().BeamChecked(1));
  SetCell(beams, 2, 4, "3");
  SetCell(loads, 2, 1, "0");
  SetCell(loads, 2, 2, "100");
  Click(w, "BitBtn1");
  EXPECT_TRUE(ui.events.empty()) << ui.events.front().text;
  // Three places on the 4 m beam: 0.004 (the end zone), 2 and 3.996.
  ASSERT_EQ(job.BaseCaseCount, 5);
  const double places[] = {0.004, 2.0, 3.996};
  for (int c = 0; c < 3; ++c) {
    ASSERT_EQ(job.PointLoadCounts[std::size_t(c + 2)], 1) << c;
    const auto& p = job.PointLoads[std::size_t(c + 2)];
    EXPECT_EQ(p.Beam[0], 1);
    EXPECT_NEAR(p.Distance[0], places[c], 1e-12);
    EXPECT_EQ(p.Size[0], 100.0);
    EXPECT_EQ(p.Angle[0], 90.0);
    EXPECT_TRUE(p.Global[0]);
    EXPECT_EQ(job.BaseCaseTexts[std::size_t(c + 3)], Text(4071) + "1");
  }
  EXPECT_EQ(job.PointLoadCounts[0], 0);
  EXPECT_EQ(job.PointLoadCounts[1], 0);
  // The chooser shows the first new case with the point-load window open
  // on it and the plot of the beam loads asked for.
  ASSERT_TRUE(beamLoadChooser2D);
  EXPECT_EQ(beamLoadChooser2D->Model().SelectedTab(), 2);
  EXPECT_TRUE(pointLoads2D);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "RunMenuCommand(plotStaafbelastingen1)"),
            host.calls.end());
  // Close keeps the generation.
  Click(w, "BitBtn4");
  Settle();
  EXPECT_FALSE(Qv2MobieleLast);
  EXPECT_EQ(job.BaseCaseCount, 5);
}

TEST_F(MobileFromTheChooser, BothTablesShowTheirHeadingsWholeInEachLanguage) {
  for (int lang : {1, 2, 3}) {
    CurrentLanguage() = LanguageState();
    SetLanguage(CurrentLanguage(), lang);
    TQv2MobieleLast* w = OpenFromChooser();
    ASSERT_NE(w, nullptr);
    Settle();
    for (const char* name : {"StringGrid1", "StringGrid2"}) {
      auto* table = w->findChild<QTableWidget*>(name);
      ASSERT_NE(table, nullptr);
      int columns = 0;
      for (int c = 0; c < table->columnCount(); ++c) columns += table->columnWidth(c);
      EXPECT_GE(table->viewport()->width(), columns) << name << " in language " << lang;
    }
    delete Qv2MobieleLast.data();
    delete beamLoadChooser2D.data();
    Settle();
  }
}

TEST_F(MobileFromTheChooser, LookInEachLanguage) {
  const char* dir = std::getenv("QUORV_GRAB_DIR");
  if (dir == nullptr) GTEST_SKIP() << "pictures only with QUORV_GRAB_DIR";
  for (int lang : {1, 2, 3}) {
    CurrentLanguage() = LanguageState();
    SetLanguage(CurrentLanguage(), lang);
    TQv2MobieleLast* w = OpenFromChooser();
    ASSERT_NE(w, nullptr);
    emit w->findChild<QTableWidget*>("StringGrid1")->cellClicked(2, 3);
    w->Refresh();
    Settle();
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/mobile_%1.png").arg(lang));
    beamLoadChooser2D->grab().save(QString::fromLocal8Bit(dir) +
                                   QStringLiteral("/mobile_chooser_%1.png").arg(lang));
    delete Qv2MobieleLast.data();
    delete beamLoadChooser2D.data();
    Settle();
  }
}

}  // namespace
}  // namespace quorv::mobile_load_window_test
