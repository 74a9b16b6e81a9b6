// The input check marks of the main menu: a click on a marked item never
// flips the mark by itself, and an input window opened from the menu on a
// job read from file and left with OK or Cancel without a change leaves the
// job and every mark as they were; so do the section libraries and the
// design-list selection windows opened from the beam-properties windows.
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

#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops2d/ui/generation_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/generation_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/support_windows_2d.h"
#include "input3d/ui/input_windows_3d.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "main_window_fixture.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/user_library_window.h"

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

// The section libraries and the design-list selection windows of a job read
// from file: each opened from its window, its file dialog cancelled, then
// closed, leaves the job deep-equal and the marks as they stood; the
// beam-properties window left with Cancel then leaves the job as read.
class SectionWindowsMarksTest : public InputMarksJobTest {
 protected:
  void TearDown() override {
    InputMarksJobTest::TearDown();
    SectionLibraryLinks() = savedHooks;
  }
  MainWindow& StartWithSections(const char* source, const char* name) {
    MainWindow& w = StartOn(source, name);
    InstallBeamPropsWindow2D(w, job, state, ui);
    InstallBeamPropsWindow3D(w, job, state, ui);
    InstallCodeDataWindows();
    InstallSectionLibraryWindows(job, ui, chooser);
    AppSettings().SectionsDirectory = dir.filePath(QStringLiteral("sections/")).toStdString();
    QDir().mkpath(dir.filePath(QStringLiteral("sections")));
    return w;
  }
  // Cancels the library's open dialog and closes it.
  void CancelAndClose(QWidget* library) {
    ASSERT_NE(library, nullptr);
    auto* l = static_cast<UserLibraryWindow*>(library);
    chooser.openAnswers.clear();
    l->OpenLibraryFile();
    l->BitBtn2->click();
    Settle();
  }
  static QWidget* Library(bool is3D) {
    return is3D ? static_cast<QWidget*>(DrieD_Gebruikersprofielen.data())
                : static_cast<QWidget*>(QV2ProfielenDoorGebruiker.data());
  }
  void CancelAndClose(DesignListSelectionWindow* selection, bool is3D) {
    ASSERT_NE(selection, nullptr);
    chooser.openAnswers.clear();
    selection->LoadStandardSections();
    selection->OpenUserLibrary();  // its library, owned by it
    CancelAndClose(Library(is3D));
    selection->BitBtn2->click();
    Settle();
  }
  QWidget* OpenCentral(MainWindow& w, bool is3D) {
    EXPECT_TRUE(w.MenuAction("Staafeigenschappen1")->isEnabled());
    Trigger("Staafeigenschappen1");
    Settle();
    return is3D ? static_cast<QWidget*>(beamProperties3D.data())
                : static_cast<QWidget*>(beamProperties2D.data());
  }
  void CancelCentral(QWidget* central) {
    ui.answers = {Answer::Yes, Answer::Yes};
    central->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    Settle();
  }
  void ExpectSectionWindowsLeaveTheJob(MainWindow& w, bool is3D) {
    // The beam-properties window settles a few values when it opens (a
    // design list of at least two entries, a width of 1 where there is
    // none), which its Cancel keeps: a first opening lets them land, so
    // that the second measures the library and selection windows alone.
    QWidget* central = OpenCentral(w, is3D);
    ASSERT_NE(central, nullptr) << testing::PrintToString(ui.TextNumbers());
    CancelCentral(central);
    const QByteArray read = Saved();
    const auto marksBefore = Marks(w);
    central = OpenCentral(w, is3D);
    ASSERT_NE(central, nullptr);
    const auto marksOpen = Marks(w);
    const Job opened = job;

    // BitBtn21's command (its page is closed while the design list is off).
    OpenDesignListSelection(is3D, central, ui);
    CancelAndClose(ShownSelectionWindow(is3D), is3D);
    EXPECT_EQ(job, opened);
    EXPECT_EQ(Marks(w), marksOpen);

    // The generation window's own library.
    (is3D ? central->findChild<QPushButton*>(QStringLiteral("BitBtn4"))
          : beamProperties2D->GenerationButton())
        ->click();
    Settle();
    QWidget* generation = is3D ? static_cast<QWidget*>(beamPropertiesGeneration3D.data())
                               : static_cast<QWidget*>(beamPropertiesGeneration2D.data());
    ASSERT_NE(generation, nullptr);
    const Job withGeneration = job;
    generation->findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
    CancelAndClose(Library(is3D));
    EXPECT_EQ(job, withGeneration);
    EXPECT_EQ(Marks(w), marksOpen);
    generation->close();
    Settle();

    CancelCentral(central);
    EXPECT_EQ(Saved(), read);
    EXPECT_EQ(Marks(w), marksBefore);
  }
  SectionLibraryHooks savedHooks = SectionLibraryLinks();
};

TEST_F(SectionWindowsMarksTest, TwoDimensionalLibraryAndSelectionKeepJobAndMarks) {
  MainWindow& w = StartWithSections("engine2d/data/fixed_fixed_beam.qvi", "Beam.qvi");
  ExpectSectionWindowsLeaveTheJob(w, false);
}

TEST_F(SectionWindowsMarksTest, ThreeDimensionalLibraryAndSelectionKeepJobAndMarks) {
  MainWindow& w = StartWithSections("jobfile/data/full_3d.q3i", "Frame.Q3I");
  ExpectSectionWindowsLeaveTheJob(w, true);
}

}  // namespace
}  // namespace quorv::shell_test::input_marks_ui_test
