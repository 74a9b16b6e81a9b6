/*
 * Drives the calculation log and the progress notice through QtUserInterface, the way a
 * calculation uses them, and then checks the layout of both windows in three languages. The
 * interface owns the view of what is open: after a close the tests ask it for the window again
 * instead of using the earlier pointer. Closing the log also leaves a stop request in the
 * interface, which lasts until a new log is opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "model/calculation_log.h"
#include "model/localized_texts.h"
#include "model/ui/qt_user_interface.h"

namespace quorv::calculation_windows_test {
namespace {

int OpenLogWindows() {
  // A window released with deleteLater stays among the top-level widgets until its deferred delete
  // event is delivered, and no event loop runs here to do that. Without this line a closed log
  // could still be counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<CalculationLogWindow*>(w)) ++n;
  return n;
}

class CalculationWindows : public ::testing::Test {
 protected:
  // The tests compare literal English captions, so the language has to hold for the whole test
  // body.
  ScopedLanguage english{2};
};

TEST_F(CalculationWindows, TheLogShowsItsLinesAndItsButtonStopsAndCloses) {
  QtUserInterface ui;
  // A fixed clock makes the first log line predictable: 14, 2, 9 has to appear as 14:02:09, padded
  // to two digits.
  OpenCalculationLog(ui, [] { return TimeOfDay{14, 2, 9}; });
  CalculationLogWindow* window = ui.LogWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Information about the calculation"));
  EXPECT_EQ(window->size(), QSize(668, 225));
  EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("&Close"));
  EXPECT_FALSE(window->Label2->isVisible());

  ui.AppendLog("Beam 1 of 300");
  // Index of the line just added. Opening the log wrote three lines, so the count is now 4 and
  // this line is number 3, counted from 0. Later appends do not shift it.
  const int progress = ui.LogLineCount() - 1;
  ui.AppendLog("Solving");
  ui.RewriteLogLine(progress, "Beam 300 of 300");
  ui.AppendLog("Element 1");
  ui.RewriteLastLogLine("Element 9");
  EXPECT_EQ(window->Lines(),
            (QStringList{"START calculation at: 14:02:09", " ", "Initialization of the memory.",
                         "Beam 300 of 300", "Solving", "Element 9"}));

  BeginDesignLoop(ui);
  EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("Abort"));
  EXPECT_FALSE(ui.StopRequested());
  ASSERT_TRUE(DesignIterationFinished(ui, 1));
  EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("Close"));
  EXPECT_TRUE(window->Label2->isVisible());
  EXPECT_EQ(window->Label3->text(), QStringLiteral("1"));
  EXPECT_EQ(window->Lines().last(), QStringLiteral("OPTIMISATION iteration no.:  1"));

  ui.ShowLogEarthquakeLine();
  EXPECT_TRUE(window->LabelEffect1->isVisible());

  // One click has two effects: the window goes and the stop request is set. The request is read
  // from the interface, which outlives the window, and a later append must do nothing.
  window->BitBtn1->click();
  EXPECT_EQ(ui.LogWindow(), nullptr);
  EXPECT_TRUE(ui.StopRequested());
  ui.AppendLog("skipped once the log is closed");
  EXPECT_EQ(OpenLogWindows(), 0);

  // The next calculation gets a fresh log and no stop request.
  ui.OpenLog();
  ASSERT_NE(ui.LogWindow(), nullptr);
  EXPECT_FALSE(ui.StopRequested());
  EXPECT_TRUE(ui.LogWindow()->Lines().isEmpty());
}

TEST_F(CalculationWindows, StartingAnotherLogClosesTheOpenOne) {
  QtUserInterface ui;
  ui.OpenLog();
  ui.AppendLog("first calculation");
  // Replacing the log closes a window too, but must not pass for the user closing it.
  ui.OpenLog();
  EXPECT_EQ(OpenLogWindows(), 1);
  EXPECT_FALSE(ui.StopRequested()) << "replacing the log is no stop request";
  EXPECT_TRUE(ui.LogWindow()->Lines().isEmpty());
  // The close box closes it as well.
  ui.LogWindow()->close();
  EXPECT_EQ(ui.LogWindow(), nullptr);
  EXPECT_TRUE(ui.StopRequested());
}

TEST_F(CalculationWindows, TheNoticeShowsItsStepsOnTopAndKeepsItsPlace) {
  QTemporaryDir dir;
  const QString placeFile = dir.filePath(QStringLiteral("SettingsQuorvel.ini"));
  QtUserInterface ui;
  ui.SetNoticePlaceFile(placeFile);
  ui.OpenProgressNotice(Text(1378));
  ProgressNotice* notice = ui.Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->windowTitle(), QStringLiteral("Information"));
  EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(notice->size(), QSize(639, 125));
  EXPECT_EQ(notice->Label2->text(), QStringLiteral("Progress of the preparation for the output"));
  EXPECT_EQ(notice->Label1->text(), QStringLiteral("The plot will be printed NOW"));
  EXPECT_FALSE(notice->LabelEffect1->isVisible());

  // The text ends with its own separator, so the number is appended directly.
  ui.SetProgressNoticeStep(Text(1771) + "3");
  EXPECT_EQ(notice->Label1->text(), QStringLiteral("Base load case no.: 3"));
  ui.ShowProgressNoticeEarthquakeLine();
  EXPECT_TRUE(notice->LabelEffect1->isVisible());

  ui.CloseProgressNotice();
  EXPECT_EQ(ui.Notice(), nullptr);
  // Only the presence of the key is checked, since the stored geometry depends on the screen.
  EXPECT_TRUE(QSettings(placeFile, QSettings::IniFormat).contains("progressNotice/geometry"));
}

// Every text of the window fits its label, and no two controls cover each
// other (the raised bevels are backgrounds), in each language.
void ExpectLaidOutCleanly(const QWidget& window) {
  const QRect client(QPoint(0, 0), window.size());
  std::vector<const QWidget*> controls;
  for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child of a window that is not on screen reports isVisible as false but isHidden as false
    // too, so isHidden finds just the controls that were really hidden. The meta-object is
    // compared exactly because QLabel derives from QFrame: a cast would skip the labels along with
    // the bevels.
    if (w->isHidden() || w->metaObject() == &QFrame::staticMetaObject) continue;
    EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    controls.push_back(w);
  }
  // This search is recursive, unlike the one above, so labels inside panels are measured as well.
  for (const QLabel* label : window.findChildren<QLabel*>())
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
  // Each pair is compared once; controls that merely touch do not intersect.
  for (std::size_t a = 0; a < controls.size(); ++a)
    for (std::size_t b = a + 1; b < controls.size(); ++b)
      EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
          << controls[a]->metaObject()->className() << " and "
          << controls[b]->metaObject()->className();
}

TEST(CalculationWindowLayout, EveryTextFitsInEveryLanguage) {
  for (const int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    ScopedLanguage scoped(language);
    CalculationLogWindow log;
    log.ShowDesignIteration(12);
    log.ShowEarthquakeLine();
    ExpectLaidOutCleanly(log);
    QTemporaryDir dir;
    ProgressNotice notice(nullptr, dir.filePath(QStringLiteral("place.ini")));
    notice.SetStep(QString::fromStdString(Text(1378)));
    notice.ShowEarthquakeLine();
    ExpectLaidOutCleanly(notice);
  }
}

}  // namespace
}  // namespace quorv::calculation_windows_test
