// The fading notice driven through its timer handlers: the fading byte, the
// colour steps, the close after four seconds, and which jobs get the second
// line.
#include "grids/ui/fading_notice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

#include "model/localized_texts.h"

namespace quorv::fading_notice_test {
namespace {

// The offscreen platform cannot show opacity and says so at every step; the
// window keeps the value, which is what the tests read.
void QuietAboutOpacity(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("window opacity"))) return;
  // An installed handler replaces Qt's own output, so the other messages must be written here or
  // they would be lost.
  fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class FadingNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHandler_ = qInstallMessageHandler(QuietAboutOpacity);
    main_.setGeometry(100, 80, 1200, 800);
    main_.show();
  }
  void TearDown() override {
    // The pointer may already be empty here, as after the test that closes the notice. Deleting
    // before the handler is put back keeps opacity messages filtered to the end.
    if (VluchtigeInformatie) delete VluchtigeInformatie.data();
    qInstallMessageHandler(previousHandler_);
  }

  // The notice with its timers stopped: the test is the clock.
  TVluchtigeInformatie* Open(const Job& job) {
    TVluchtigeInformatie* notice = ShowFadingNotice(job, &main_);
    notice->Timer1->stop();
    notice->Timer2->stop();
    notice->Timer3->stop();
    return notice;
  }

  static int AppliedAlpha(const TVluchtigeInformatie* notice) {
    // Qt gives opacity as a fraction from 0 to 1. Rounding rather than truncating keeps a product
    // just below a whole number, such as 253.999, from reading one step too low.
    return static_cast<int>(std::lround(notice->windowOpacity() * 255.0));
  }

  static QColor Label1Colour(const TVluchtigeInformatie* notice) {
    // A label draws its text in the WindowText role of its palette, so this is the colour on
    // screen.
    return notice->Label1->palette().color(QPalette::WindowText);
  }

  // Declared before the main window, so the language is set before that window is built and
  // restored after it is gone.
  ScopedLanguage english_{2};
  QMainWindow main_;
  QtMessageHandler previousHandler_ = nullptr;
};

Job JobOf(const char* mode, bool reinforcement) {
  Job job;
  job.FrameMode = mode;
  job.ReinforcementCalc = reinforcement;
  return job;
}

TEST_F(FadingNoticeTest, OpensAsAnOrangeStripCentredOnTheMainWindow) {
  TVluchtigeInformatie* notice = Open(JobOf(FrameMode2D, false));
  EXPECT_EQ(VluchtigeInformatie.data(), notice);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(notice->size(), QSize(801, 97));
  EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 152, 0));
  EXPECT_EQ(notice->frameGeometry().center(), main_.frameGeometry().center());
  EXPECT_EQ(notice->Label1->text().toStdString(), Text(2916));
  EXPECT_EQ(notice->Label2->text().toStdString(), Text(4839));
  // Stopping a QTimer leaves its interval in place, so the intervals can still be read after Open.
  EXPECT_EQ(notice->Timer1->interval(), 4000);
  EXPECT_EQ(notice->Timer2->interval(), 16);
  EXPECT_EQ(notice->Timer3->interval(), 500);
  EXPECT_EQ(notice->Opacity(), 255);
  EXPECT_EQ(AppliedAlpha(notice), 255);
}

TEST_F(FadingNoticeTest, SecondLineOnlyForA3DJobWithReinforcement) {
  struct Row {
    const char* mode;
    bool reinforcement;
    bool shown;
  };
  for (const Row& row : {Row{FrameMode3D, true, true}, Row{FrameMode3D, false, false},
                         Row{FrameMode2D, true, false}, Row{FrameMode2D, false, false}}) {
    TVluchtigeInformatie* notice = Open(JobOf(row.mode, row.reinforcement));
    // isVisibleTo asks whether the label would show if the notice did, so the result doesn't
    // depend on the state of the windows above it.
    EXPECT_EQ(notice->Label2->isVisibleTo(notice), row.shown)
        << row.mode << " " << row.reinforcement;
    // Each row starts without the notice of the row before.
    delete notice;
  }
}

TEST_F(FadingNoticeTest, OpacityIsAByteCountedDownWithoutApplyingZero) {
  TVluchtigeInformatie* notice = Open(JobOf(FrameMode3D, true));
  notice->FadeOneStep();
  EXPECT_EQ(notice->Opacity(), 254);
  EXPECT_EQ(AppliedAlpha(notice), 254);
  notice->FadeOneStep();
  EXPECT_EQ(AppliedAlpha(notice), 253);
  // Steps 3 to 254 are 252 calls; with the two above that makes 254, and 255 - 254 leaves 1.
  for (int step = 3; step <= 254; ++step) notice->FadeOneStep();
  EXPECT_EQ(notice->Opacity(), 1);
  EXPECT_EQ(AppliedAlpha(notice), 1);
  notice->FadeOneStep();  // reaches 0: the window keeps alpha 1
  EXPECT_EQ(notice->Opacity(), 0);
  EXPECT_EQ(AppliedAlpha(notice), 1);
  notice->FadeOneStep();  // wraps
  EXPECT_EQ(notice->Opacity(), 255);
  EXPECT_EQ(AppliedAlpha(notice), 255);
}

TEST_F(FadingNoticeTest, FirstLineTurnsRedGreenBlackAtOneTwoThreeSeconds) {
  TVluchtigeInformatie* notice = Open(JobOf(FrameMode2D, false));
  const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 128, 0), black(0, 0, 0);
  // The colour after each 500 ms step.
  const QColor expected[] = {blue, red, red, green, green, black, black, black};
  // The starting colour is checked apart, because expected[0] already belongs to the first step,
  // at 500 ms.
  EXPECT_EQ(Label1Colour(notice), blue);
  for (int step = 0; step < 8; ++step) {
    notice->StepFirstLineColour();
    // Index and time are one step apart: step 1 ends at 1000 ms and expects red, step 3 at 2000 ms
    // green, step 5 at 3000 ms black.
    EXPECT_EQ(notice->ElapsedMs(), 500 * (step + 1));
    EXPECT_EQ(Label1Colour(notice), expected[step]) << notice->ElapsedMs() << " ms";
  }
}

TEST_F(FadingNoticeTest, ClosesAndFreesItselfAfterFourSeconds) {
  // A QPointer doesn't own the notice but becomes null when it is destroyed, which lets the last
  // check see the deletion without touching freed memory.
  QPointer<TVluchtigeInformatie> notice = Open(JobOf(FrameMode2D, false));
  notice->CloseNotice();
  // The global pointer is empty as soon as the notice closes, before the deferred deletion below
  // is delivered.
  EXPECT_TRUE(VluchtigeInformatie.isNull());
  // No event loop runs in this test, so the pending deletion has to be delivered by hand; a null
  // receiver means the events of all objects.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(notice.isNull());
}

}  // namespace
}  // namespace quorv::fading_notice_test
