// The error-list window as the input checks fill it: numbered lines, a new
// list after closing, the beeps, the layout on resize and the kept placement.
#include "runcontrol/ui/error_list_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::error_list_window_test {
namespace {

// Tests build their ErrorList on area_ with the recorder and the placement file. The window
// appears with the first finding, and its pointer is null again as soon as the window closes.
class ErrorListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Wider and taller than the largest window size the tests ask for.
    area_.resize(1400, 900);
    area_.show();
    AppSettings().SoundOnWarnings = true;
  }

  // The folder is new for each test, so a placement carries over between two lists of one test but
  // not between tests.
  QString PlaceFile() const { return dir_.filePath(QStringLiteral("SettingsQuorvel.ini")); }

  // Reads the live window, so a finding must have been added since the last close; otherwise the
  // pointer is null.
  static QStringList Lines(const ErrorList& list) {
    return list.errorListWindow->Memo1->toPlainText().split(QLatin1Char('\n'));
  }

  ScopedSettings settings_;
  ScopedLanguage english_{2};
  QTemporaryDir dir_;
  QMdiArea area_;
  RecordingUserInterface ui_;
};

TEST_F(ErrorListWindowTest, NumbersFindingsAndStartsAgainAfterClosing) {
  ErrorList list(&area_, ui_, PlaceFile());
  // Building the list opens nothing; the first finding does.
  EXPECT_TRUE(list.errorListWindow.isNull());
  list.AddErrorMessage("Node 3 has no beam");
  list.AddErrorMessage("Beam 2 has length 0");
  list.AddErrorMessage("No supports");
  ASSERT_FALSE(list.errorListWindow.isNull());
  EXPECT_EQ(Lines(list),
            (QStringList{"1: Node 3 has no beam", "2: Beam 2 has length 0", "3: No supports"}));
  // A second check while the window is open goes on counting in it.
  ErrorListWindow* first = list.errorListWindow;
  list.AddErrorMessage("Again");
  EXPECT_EQ(list.errorListWindow, first);
  EXPECT_EQ(Lines(list).last(), QStringLiteral("4: Again"));
  EXPECT_EQ(list.ErrorMessageCount, 4);

  // Closed by its button: gone at once, the next finding opens a new list.
  list.errorListWindow->BitBtn1->click();
  // The pointer is cleared during the click, while the window object itself is still waiting to be
  // deleted.
  EXPECT_TRUE(list.errorListWindow.isNull());
  // No event loop runs here, so the pending deletion has to be carried out by hand before the area
  // can be seen to be empty.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area_.subWindowList().isEmpty());
  list.AddErrorMessage("First again");
  list.AddErrorMessage("Second");
  ASSERT_FALSE(list.errorListWindow.isNull());
  // Numbering starts from 1 again in the new window, although the same ErrorList had counted to 4.
  EXPECT_EQ(Lines(list), (QStringList{"1: First again", "2: Second"}));
  EXPECT_EQ(area_.subWindowList().size(), 1);

  // Closed through the window frame as well.
  list.errorListWindow->close();
  EXPECT_TRUE(list.errorListWindow.isNull());
  list.AddErrorMessage("Third");
  EXPECT_EQ(Lines(list), QStringList{"1: Third"});
  list.errorListWindow->close();
}

TEST_F(ErrorListWindowTest, FirstFindingBeepsTwiceWithSoundOnAndNeverWithItOff) {
  {
    // The inner scope ends this list before the sound is switched off for the second one.
    ErrorList list(&area_, ui_, PlaceFile());
    list.AddErrorMessage("a");
    list.AddErrorMessage("b");
    // Both beeps belong to the finding that opens the window; the second finding adds none.
    EXPECT_EQ(ui_.beepKinds,
              (std::vector<MessageKind>{MessageKind::Warning, MessageKind::Information}));
    list.errorListWindow->close();
  }
  // Clears the kinds but not the total, which therefore still stands at 2 at the end.
  ui_.beepKinds.clear();
  AppSettings().SoundOnWarnings = false;
  ErrorList list(&area_, ui_, PlaceFile());
  list.AddErrorMessage("a");
  list.AddErrorMessage("b");
  EXPECT_TRUE(ui_.beepKinds.empty());
  EXPECT_EQ(ui_.beeps, 2);  // the two of the first list only
  list.errorListWindow->close();
}

TEST_F(ErrorListWindowTest, ShowsItsTextsAndColours) {
  ErrorList list(&area_, ui_, PlaceFile());
  list.AddErrorMessage("x");
  ErrorListWindow* w = list.errorListWindow;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Something has been entered wrongly !!!"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Error and warning information:"));
  EXPECT_EQ(w->BitBtn1->text(), QStringLiteral("&Close"));
  EXPECT_EQ(w->mdiArea(), &area_);
  EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
  // The opening size belongs to the inner widget, not to the window with its frame.
  EXPECT_EQ(w->widget()->size(), QSize(901, 243));

  EXPECT_TRUE(w->Memo1->isReadOnly());
  EXPECT_EQ(w->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w->Memo1->palette().color(QPalette::Base), QColor(255, 255, 128));
  EXPECT_EQ(w->Memo1->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_TRUE(w->Memo1->font().bold());
  EXPECT_EQ(w->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(w->Label1->font().bold());
  EXPECT_EQ(w->Image5->pixmap().size(), QSize(16, 16));
  w->close();
}

TEST_F(ErrorListWindowTest, ResizePlacesTheControlsFromTheOuterSize) {
  ErrorList list(&area_, ui_, PlaceFile());
  list.AddErrorMessage("x");
  ErrorListWindow* w = list.errorListWindow;
  // The controls keep fixed distances to the right and lower edges. At 700 by 400 the list becomes
  // 680 by 301, the button sits at (580, 338) and the picture at (664, 345).
  for (const QSize size : {QSize(700, 400), QSize(1000, 300)}) {
    w->resize(size);
    const int W = w->width(), H = w->height();
    // Both sizes must lie above the minimum, or the window would not take them and the sums below
    // would use other numbers.
    EXPECT_EQ(size, QSize(W, H));
    EXPECT_EQ(w->Memo1->size(), QSize(W - 20, H - 99));
    EXPECT_EQ(w->BitBtn1->pos(), QPoint(W - 120, H - 62));
    EXPECT_EQ(w->Image5->pos(), QPoint(W - 36, H - 55));
  }
  // Below the minimum the window stops shrinking and the list keeps a size.
  w->resize(10, 10);
  EXPECT_EQ(w->size(), w->minimumSize());
  EXPECT_GT(w->Memo1->width(), 0);
  EXPECT_GT(w->Memo1->height(), 0);
  w->close();
}

TEST_F(ErrorListWindowTest, KeepsItsPlacementBetweenSessions) {
  const QRect placed(40, 30, 720, 360);
  {
    ErrorList list(&area_, ui_, PlaceFile());
    list.AddErrorMessage("x");
    list.errorListWindow->setGeometry(placed);
    // Closing comes before the second list is built, which then finds the placement through the
    // same file and stands for the next session.
    list.errorListWindow->close();
  }
  ErrorList list(&area_, ui_, PlaceFile());
  list.AddErrorMessage("y");
  EXPECT_EQ(list.errorListWindow->geometry(), placed);
  // The restored size goes through the layout too: 720 - 20 = 700 and 360 - 99 = 261.
  EXPECT_EQ(list.errorListWindow->Memo1->size(), QSize(700, 261));
  list.errorListWindow->close();
}

}  // namespace
}  // namespace quorv::error_list_window_test
