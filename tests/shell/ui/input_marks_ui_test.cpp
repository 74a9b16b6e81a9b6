// The input check marks of the main menu: a click on a marked item never
// flips the mark by itself, and an input window opened from the menu on a
// job read from file and left with OK or Cancel without a change leaves the
// job and every mark as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/support_windows_2d.h"
#include "input3d/ui/input_windows_3d.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "main_window_fixture.h"

namespace quorv::shell_test::input_marks_ui_test {
namespace {

using InputMarksTest = MainWindowFixture;

constexpr const char* MarkItems[] = {"TekstBovenUitvoer",
                                     "Coordinaten",
                                     "Liggingstaven",
                                     "Staafeigenschappen1",
                                     "Opgelegdeverplaatsingen1",
                                     "Aardstaafaansluitingen1",
                                     "Excentrischeaansluitingen1",
                                     "Knoopbelastingen1",
                                     "Staafbelastingen1",
                                     "Verendondersteundestaven1",
                                     "Basisbelastinggevallen1",
                                     "BelastingCombinaties1",
                                     "Geconcentreerdemassas1",
                                     "Gekoppeldeknopen1",
                                     "Invloedslijnen1",
                                     "Verendondersteundeknopen1",
                                     "Voorspanning1"};

void Settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Each mark as the program reports it and as the menu shows it.
std::map<std::string, std::pair<bool, bool>> Marks(const MainWindow& w) {
  std::map<std::string, std::pair<bool, bool>> marks;
  for (const char* item : MarkItems)
    marks[item] = {w.ItemChecked(item), w.MenuAction(item)->isChecked()};
  return marks;
}

QWidget* NewestChild(MainWindow& w) {
  const QList<QMdiSubWindow*> frames = w.findChild<QMdiArea*>()->subWindowList();
  return frames.isEmpty() ? nullptr : frames.back()->widget();
}

class InputMarksJobTest : public InputMarksTest {
 protected:
  // Reads `source` (relative to the test data folders) as the user would.
  MainWindow& StartOn(const char* source, const char* name) {
    MainWindow& w = Start();
    InstallInputWindows2D(w, job, state, ui);
    InstallSupportWindows2D(w, job, state, ui);
    InstallInputWindows3D(w, job, state, ui);
    InstallConnectionWindows3D(w, job, state, ui);
    // The input windows alone, without the geometry plot beside them.
    AppSettings().NumericPlusGraphic = false;
    const std::string target = File(name);
    EXPECT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../") +
                                            QString::fromUtf8(source)),
                            QString::fromStdString(target)));
    QFile::setPermissions(QString::fromStdString(target),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                              QFile::WriteUser);
    ReadThroughMenu(target);
    return w;
  }

  // Opens `item`'s window from the menu and leaves it by `button` (BitBtn1
  // OK, BitBtn2 Cancel, whose question is answered Yes).
  void OpenAndLeave(MainWindow& w, const char* item, const char* button) {
    const int before = w.ChildWindowCount();
    ASSERT_TRUE(w.MenuAction(item)->isEnabled()) << item;
    Trigger(item);
    Settle();
    ASSERT_EQ(w.ChildWindowCount(), before + 1) << item << " " << testing::PrintToString(ui.TextNumbers());
    QWidget* child = NewestChild(w);
    ASSERT_NE(child, nullptr);
    auto* leave = child->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(leave, nullptr) << item << " " << button;
    ui.answers = {Answer::Yes, Answer::Yes};
    leave->click();
    Settle();
    EXPECT_EQ(w.ChildWindowCount(), before) << item << " " << button;
  }

  // The job as the next save writes it (the windows may size arrays beyond
  // the counts, which no file holds).
  QByteArray Saved() {
    Job copy = job;
    const std::string file = File("saved.txt");
    RecordingUserInterface quiet;
    const JobFileStatus status = WritesAs3D(copy) ? WriteJob3D(file, copy, state, quiet)
                                                  : WriteJob2D(file, copy, state, quiet);
    EXPECT_TRUE(status.done()) << status.message;
    QFile written(QString::fromStdString(file));
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    return written.readAll();
  }

  void ExpectUntouchedByEveryWindow(MainWindow& w, std::initializer_list<const char*> items) {
    const QByteArray read = Saved();
    const auto supports = job.NodeSupports;
    const auto marks = Marks(w);
    for (const char* item : items) {
      for (const char* button : {"BitBtn2", "BitBtn1"}) {
        OpenAndLeave(w, item, button);
        EXPECT_EQ(Saved(), read) << item << " " << button;
        EXPECT_EQ(job.NodeSupports, supports) << item << " " << button;
        EXPECT_EQ(Marks(w), marks) << item << " " << button;
        EXPECT_TRUE(w.MenuAction(item)->isEnabled()) << item << " " << button;
      }
    }
  }
};

// The command behind a marked item reads the mark as it stood before the
// click, and the menu keeps showing it; only the program's rules change it.
TEST_F(InputMarksTest, AClickNeverFlipsAMarkByItself) {
  MainWindow& w = Start();
  const char* item = "TekstBovenUitvoer";
  QAction* action = w.MenuAction(item);
  for (bool mark : {true, false}) {
    w.SetItemChecked(item, mark);
    std::vector<std::pair<bool, bool>> seen;
    const auto connection = QObject::connect(action, &QAction::triggered, [&] {
      seen.emplace_back(w.ItemChecked(item), action->isChecked());
    });
    action->trigger();
    QObject::disconnect(connection);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{mark, mark}})) << mark;
    EXPECT_EQ(w.ItemChecked(item), mark);
    EXPECT_EQ(action->isChecked(), mark);
    delete NewestChild(w);
    Settle();
  }
  // The program's own setting still shows at once.
  w.SetItemChecked(item, true);
  EXPECT_TRUE(action->isChecked());
  EXPECT_TRUE(w.ItemChecked(item));
}

TEST_F(InputMarksJobTest, TwoDimensionalWindowsLeftUnchangedKeepJobAndMarks) {
  MainWindow& w = StartOn("engine2d/data/fixed_fixed_beam.qvi", "Beam.qvi");
  ASSERT_EQ(job.NodeCount, 3);
  ASSERT_TRUE(w.ItemChecked("Coordinaten"));
  ASSERT_TRUE(w.ItemChecked("Liggingstaven"));
  // The beam positions first: the windows after them refuse without its mark.
  ExpectUntouchedByEveryWindow(w, {"Liggingstaven", "Coordinaten", "Opgelegdeverplaatsingen1",
                                   "Aardstaafaansluitingen1", "Excentrischeaansluitingen1"});
}

TEST_F(InputMarksJobTest, ThreeDimensionalWindowsLeftUnchangedKeepJobAndMarks) {
  MainWindow& w = StartOn("jobfile/data/full_3d.q3i", "Frame.Q3I");
  ASSERT_GT(job.NodeCount, 1);
  ASSERT_TRUE(w.ItemChecked("Coordinaten"));
  ASSERT_TRUE(w.ItemChecked("Liggingstaven"));
  // Eccentric connections are closed to this job (earthquake or not static).
  EXPECT_FALSE(w.MenuAction("Excentrischeaansluitingen1")->isEnabled())
      << job.Earthquake.SwitchedOn << job.StaticCalculation3D;
  ExpectUntouchedByEveryWindow(w, {"Liggingstaven", "Coordinaten", "Opgelegdeverplaatsingen1",
                                   "Aardstaafaansluitingen1"});
}

}  // namespace
}  // namespace quorv::shell_test::input_marks_ui_test
