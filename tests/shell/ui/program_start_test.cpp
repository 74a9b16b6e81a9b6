// The start of the program with its recent-file lists and the file named on
// its command line, on the same road as the program itself: the window is
// built with the arguments and activated.
#include <gtest/gtest.h>

#include <QRect>
#include <QSettings>
#include <functional>
#include <utility>

#include "main_window_fixture.h"
#include "model/window_place_keys.h"
#include "reports/ui/output_text_window.h"

namespace quorv::shell_test::program_start_test {
namespace {

// Checks what the program does with its recent-file lists and command-line file when it starts.
// Configuration and job files are written to disk first, Start then builds the window from them,
// and the tests read the result from the menu, the job, the state and the recorded messages. What
// is put off until activation shows after a call of FormActivate, and the lists reach the disk
// again when the window is destroyed. The fixture owns the window, so the order is files, Start,
// activation, reset.
class ProgramStartTest : public MainWindowFixture {
 protected:
  // Call this before Start, which reads the files. An earlier file of the same name is truncated,
  // and the QFile destructor closes the file, so its text is on disk at return. A failed open ends
  // this helper but not the test that called it.
  void WriteConfig(const char* name, const QByteArray& text) {
    QDir().mkpath(ConfigFolder());
    QFile file(ConfigFolder() + QLatin1Char('/') + QString::fromUtf8(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // This and Shown go through the window, so neither may be called before Start or after
  // window.reset().
  QString Item(const char* name) { return window->MenuAction(name)->text(); }
  bool Shown(const char* name) { return window->MenuAction(name)->isVisible(); }
};

TEST_F(ProgramStartTest, RecentListsComeFromTheConfigurationFolderAndGoBackAtTheEnd) {
  WriteConfig("TEXTEDIT.INI", "[MRU]\n0=/texts/one.txt\n1=/texts/two words.txt\n");
  WriteConfig("GEGEVENS.INI", "[MRUG]\n0=/jobs/a.qvi\n1=/jobs/b.qvi\n");
  MainWindow& w = Start();
  // Keys count from 0 and menu items from 1, so MRU/0 becomes MRU1. The editor list has digits as
  // access keys and the job list has letters, which makes the second job "&b".
  EXPECT_EQ(Item("MRU1"), QStringLiteral("&1 /texts/one.txt"));
  EXPECT_EQ(Item("MRU2"), QStringLiteral("&2 /texts/two words.txt"));
  EXPECT_EQ(Item("MRUG2"), QStringLiteral("&b /jobs/b.qvi"));
  for (const char* shown : {"MRU1", "MRU2", "MRUG1", "MRUG2", "Wissenlijst1", "Wissenlijst2"})
    EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"MRU3", "MRU5", "MRUG3", "MRUG10"})
    EXPECT_FALSE(Shown(hidden)) << hidden;

  // Clearing the job list leaves the store alone until the window goes.
  ui.answers = {Answer::Yes};
  Trigger("Wissenlijst1");
  EXPECT_FALSE(Shown("MRUG1"));
  EXPECT_FALSE(Shown("Wissenlijst1"));
  // The new name goes in front and pushes the others down: three.txt takes slot 0, one.txt slot 1
  // and "two words.txt" slot 2. The stored slots are compared with this order further down.
  w.Shell().recent.Editor.Update("/texts/three.txt");
  const QString jobs = ConfigFolder() + QStringLiteral("/GEGEVENS.INI");
  EXPECT_EQ(QSettings(jobs, QSettings::IniFormat).value(QStringLiteral("MRUG/0")).toString(),
            QStringLiteral("/jobs/a.qvi"));

  // Destroying the window is what writes both lists, so the stores are opened after it.
  window.reset();
  QSettings jobStore(jobs, QSettings::IniFormat);
  // The job list has ten slots. The test for the key is needed because value() gives an empty
  // string for a missing key as well.
  for (int k = 0; k <= 9; ++k) {
    const QString key = QStringLiteral("MRUG/%1").arg(k);
    EXPECT_TRUE(jobStore.contains(key)) << k;  // empty entries are written too
    EXPECT_EQ(jobStore.value(key).toString(), QString()) << k;
  }
  QSettings textStore(ConfigFolder() + QStringLiteral("/TEXTEDIT.INI"), QSettings::IniFormat);
  EXPECT_EQ(textStore.value(QStringLiteral("MRU/0")).toString(),
            QStringLiteral("/texts/three.txt"));
  EXPECT_EQ(textStore.value(QStringLiteral("MRU/2")).toString(),
            QStringLiteral("/texts/two words.txt"));
  // Three names fill slots 0 to 2, so a key for slot 4 shows that the editor list writes its empty
  // slots too.
  EXPECT_TRUE(textStore.contains(QStringLiteral("MRU/4")));
}

TEST_F(ProgramStartTest, AJobOnTheCommandLineIsReadListedAndReportedOnce) {
  WriteConfig("GEGEVENS.INI", "[MRUG]\n0=/jobs/a.qvi\n");
  const std::string beam = CopyJob("Beam.qvi");
  MainWindow& w = Start({beam});
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.BeamCount, 2);
  EXPECT_EQ(state.JobFileName, beam);
  EXPECT_EQ(state.JobBaseName, File("Beam"));
  EXPECT_TRUE(w.windowTitle().endsWith(QString::fromStdString(beam)));
  EXPECT_TRUE(w.MenuAction("Coordinaten")->isChecked());
  EXPECT_TRUE(w.MenuAction("SchrijvenGeg")->isEnabled());
  EXPECT_TRUE(w.MenuAction("BerekeningStarten")->isEnabled());
  // The job just read takes slot 0 and the entry from the configuration file moves to slot 1. The
  // letter belongs to the slot, so the new job gets "&a".
  EXPECT_EQ(w.RecentFiles().Jobs.Entries()[0], beam);
  EXPECT_EQ(w.RecentFiles().Jobs.Entries()[1], "/jobs/a.qvi");
  EXPECT_EQ(Item("MRUG1").toStdString(), "&a " + beam);
  EXPECT_TRUE(ui.events.empty());  // nothing asked at start

  // The first activation reports the job and the second must add nothing. Comparing the whole
  // vector catches a missing report as well as a double one.
  w.FormActivate();
  w.FormActivate();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{306});
  EXPECT_EQ(ui.events[0].text, Text(306) + beam);
  EXPECT_FALSE(state.JobSaved);
}

// A job named on the command line that is not there says so, naming it,
// and the program starts with an empty job.
TEST_F(ProgramStartTest, AMissingJobOnTheCommandLineIsNamedInTheMissingFileMessage) {
  const std::string missing = File("Nowhere") + ".qvi";
  Start({missing});
  // The message is there straight after Start, without a further activation. The assertion stops
  // the test before events[0] is read from an empty list.
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{1443});
  EXPECT_EQ(ui.events[0].text, Text(1443) + ": " + missing);
  EXPECT_EQ(state.JobFileName, "");
}

// Closing the message activates the main window again before the message
// call returns; that activation must not report the job a second time.
TEST_F(ProgramStartTest, TheJobReadAtStartIsReportedOnceAlsoWhenTheMessageReactivates) {
  // Show records the message first and then runs onShow. The exchange empties onShow before the
  // call, so a message shown during the reactivation is recorded without starting another one.
  struct ReactivatingUi : RecordingUserInterface {
    std::function<void()> onShow;
    void Show(MessageKind kind, int textNo, const std::string& text) override {
      RecordingUserInterface::Show(kind, textNo, text);
      if (auto reactivate = std::exchange(onShow, nullptr)) reactivate();
    }
  } reactivating;
  // The window is built by hand here because it has to receive this user interface instead of the
  // fixture's own.
  MainWindowOptions options;
  options.store = &Store();
  options.arguments = {CopyJob("Beam.qvi")};
  options.isUserAdmin = [] { return false; };
  options.chooser = &chooser;
  options.errors = &errors;
  window = std::make_unique<MainWindow>(job, state, reactivating, std::move(options));
  // Set after construction because the callback uses the window member, which is assigned only
  // when make_unique has returned.
  reactivating.onShow = [this] { window->FormActivate(); };
  window->FormActivate();
  EXPECT_EQ(reactivating.TextNumbers(), std::vector<int>{306});
}

TEST_F(ProgramStartTest, AnOutputFileOnTheCommandLineOpensAtTheFirstActivation) {
  for (const bool jobPresent : {true, false}) {
    // Each pass needs a fresh fixture, so the second one cannot find the window, files or job of
    // the first.
    TearDown();
    SetUp();
    ui.events.clear();
    job = Job();
    const std::string output = WriteText(jobPresent ? "Beam.qvu" : "Lone.qvu", "results\n");
    if (jobPresent) CopyJob("Beam.qvi");
    MainWindow& w = Start({output});
    // With Beam.qvi beside Beam.qvu the job is read along with the output file, giving 3 nodes.
    // Lone.qvu has no job beside it, so the count stays 0.
    EXPECT_EQ(job.NodeCount, jobPresent ? 3 : 0) << jobPresent;
    if (jobPresent) {
      EXPECT_EQ(state.JobBaseName, File("Beam"));
      EXPECT_TRUE(w.windowTitle().endsWith(QString::fromStdString(output)));
    }
    // The start only remembers the output file. Its window opens at the first activation, and the
    // second must not open another, so the count goes from 0 to 1.
    EXPECT_EQ(w.ChildWindowCount(), 0) << jobPresent;

    w.FormActivate();
    w.FormActivate();
    ASSERT_NE(EditForm(), nullptr) << jobPresent;
    EXPECT_EQ(EditForm()->FileName().toStdString(), output);
    EXPECT_EQ(w.ChildWindowCount(), 1) << jobPresent;
    EXPECT_EQ(w.RecentFiles().Editor.Entry(0), output);
    for (int n : ui.TextNumbers()) EXPECT_NE(n, 306) << jobPresent;
  }
}

TEST_F(ProgramStartTest, AWindowPlaceKeptUnderAnOldNameIsMovedToTheWindowsNameAtStart) {
  const MovedPlaceKey& key = MovedWindowPlaceKeys().front();
  const QString from = QString::fromLatin1(key.from);
  // The old key has the form section/name. It is split at the slash because an INI file keeps the
  // section in brackets and the name on a line below. The @Rect text is how QSettings writes a
  // QRect.
  WriteConfig("SettingsQuorvel.ini", "[" + from.section('/', 0, 0).toLatin1() + "]\n" +
                                         from.section('/', 1).toLatin1() +
                                         "=@Rect(10 20 640 480)\n");
  Start();
  const QSettings place(ConfigFolder() + QStringLiteral("/SettingsQuorvel.ini"),
                        QSettings::IniFormat);
  EXPECT_EQ(place.value(QString::fromLatin1(key.to)), QVariant(QRect(10, 20, 640, 480)));
  // The place has to be moved, not copied, so the old key must be gone.
  EXPECT_FALSE(place.contains(from));
}

}  // namespace
}  // namespace quorv::shell_test::program_start_test
