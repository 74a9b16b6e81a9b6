// The start dialog as the user meets it: the controls and size of each kind
// of job, the button rule, the base-case box and the ultimate-load box, OK
// handing the typed options to the run and closing by its outcome, Cancel
// and Esc, the entry filters and the kept placement.
#include "model/help_service.h"
#include "runcontrol/ui/start_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::start_dialog_test {
namespace {

// Needed only to construct the run services; it drops whatever it is given.
class NoFindings : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

// Open creates the dialog on area_ and publishes it in StartBerekening, which turns null when the
// dialog closes. Tests use that pointer to tell whether a button or a run has closed it.
class StartDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    area_.resize(1200, 800);
    area_.show();
    AppSettings().SoundOnWarnings = true;
    job_.BaseCaseCount = 3;
  }
  void TearDown() override {
    // A test may end with its dialog still open. It is closed and really deleted here, while the
    // job, state and recorder it was given still exist; the fixture's members go only after this.
    if (StartBerekening) StartBerekening->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TStartBerekening* Open() {
    auto* dialog = new TStartBerekening(&area_, job_, state_, ui_, services_,
                                        dir_.filePath(QStringLiteral("SettingsQuorvel.ini")));
    // The tests and TearDown follow the dialog through this pointer, so close one dialog before
    // opening the next.
    StartBerekening = dialog;
    return dialog;
  }

  // A run that records the options it was given and ends as told.
  void FakeRun(TStartBerekening* dialog, RunResult result) {
    // The result is captured by value because the function outlives this call. Calling FakeRun
    // again on the same dialog replaces the outcome.
    dialog->run = [this, result](Job&, ProgramState&, UserInterface&, RunServices&,
                                 StartDialogFields& f) {
      // A copy of the fields at the moment of OK; later edits in the dialog do not change it.
      runs_.push_back(f);
      return result;
    };
  }

  ScopedSettings settings_;
  ScopedLanguage english_{2};
  QTemporaryDir dir_;
  QMdiArea area_;
  Job job_;
  ProgramState state_;
  RecordingUserInterface ui_;
  NoFindings sink_;
  // Never called: every test puts a run of its own in place.
  EngineRunServices services_{sink_};
  std::vector<StartDialogFields> runs_;
};

void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // Delivered straight to the widget and handled before the call returns, so neither focus nor an
  // event loop is needed.
  QCoreApplication::sendEvent(w, &press);
}

// Types `text` into `w` key by key, as the keyboard would.
void Type(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    // The key code is 0 because the character travels in the event's text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &press);
  }
}

// Asks whether the control itself was hidden. isVisible would also depend on its parents being
// shown.
bool Shown(const QWidget* w) {
  return !w->isHidden();
}

TEST_F(StartDialogTest, EachKindOfJobShowsItsControlsSizeAndCaption) {
  struct Case {
    const char* name;
    std::function<void(Job&)> set;
    int height;
    int captionNo;
    // The last flag is compared only for jobs that show the non-linear group, so its value for the
    // other two cases has no effect.
    bool group, iterations, numberingEnabled, factorsEnabled;
  };
  const Case cases[] = {
      {"linear 2D", [](Job&) {}, 125, 3730, false, false, true, true},
      {"geometrically non-linear", [](Job& j) { j.GeomNonLinear = true; }, 286, 3868, true, false,
       true, true},
      {"plastic hinges, design option recalculating",
       [](Job& j) {
         j.PlasticHinges = true;
         j.DesignOption.SwitchedOn = true;
         j.DesignOption.Recalculation = true;
       },
       286, 3867, true, true, true, true},
      {"plastic nodal springs",
       [](Job& j) {
         j.SpringNodeCount = 1;
         j.SpringNodes.PlasticPresent = true;
       },
       286, 3730, true, false, true, false},
      {"3D eigenfrequencies",
       [](Job& j) {
         j.FrameMode = FrameMode3D;
         j.StaticCalculation3D = false;
       },
       125, 3730, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening and the dialog write into the job, so each case starts from a new one.
    job_ = Job{};
    job_.BaseCaseCount = 3;
    c.set(job_);
    TStartBerekening* d = Open();
    EXPECT_EQ(d->Client->height(), c.height);
    EXPECT_EQ(d->windowTitle(), QString::fromStdString(Text(c.captionNo)));
    // The button rule, whatever the height.
    EXPECT_EQ(d->BitBtn1->geometry().top(), c.height - 31);
    EXPECT_EQ(d->BitBtn2->geometry().top(), c.height - 31);
    EXPECT_EQ(d->BitBtn3->geometry().top(), c.height - 64);
    EXPECT_EQ(d->BitBtn2->text(), QString::fromStdString(Text(383)));
    EXPECT_EQ(d->BitBtn3->text(), QString::fromStdString(Text(363)));
    // The casts give the braced list one common pointer type, without which the loop would not
    // compile.
    for (const QWidget* w : {static_cast<QWidget*>(d->Label1), static_cast<QWidget*>(d->Label2),
                             static_cast<QWidget*>(d->CheckBox1)}) {
      EXPECT_TRUE(Shown(w));
    }
    EXPECT_EQ(d->CheckBox1->isEnabled(), c.numberingEnabled);
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_EQ(Shown(d->Label9), c.iterations);
    EXPECT_EQ(Shown(d->MaskEdit4), c.iterations);
    for (const QWidget* w :
         {static_cast<QWidget*>(d->Label3), static_cast<QWidget*>(d->ComboBox1),
          static_cast<QWidget*>(d->Bevel2), static_cast<QWidget*>(d->CheckBox2),
          static_cast<QWidget*>(d->MaskEdit3), static_cast<QWidget*>(d->MaskEdit2)}) {
      EXPECT_EQ(Shown(w), c.group);
    }
    if (c.group) {
      // Everything of the group lies inside the client area.
      EXPECT_LE(d->Bevel2->geometry().bottom(), c.height);
      EXPECT_EQ(d->ComboBox1->count(), 3);
      EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("  1"));
      EXPECT_EQ(d->Label7->text(), QStringLiteral("( <= 3 )"));
      EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("   1.000"));
      // The 1e-5 of a fresh job, shown with six decimals.
      EXPECT_EQ(d->MaskEdit2->text(), QStringLiteral("0.000010"));
      // Plastic springs show the group but lock the ultimate-load box and the factor in it.
      EXPECT_EQ(d->CheckBox2->isEnabled(), c.factorsEnabled);
      EXPECT_EQ(d->MaskEdit3->isEnabled(), c.factorsEnabled);
      // The upper factor stays empty and locked until the ultimate-load box is ticked.
      EXPECT_FALSE(d->MaskEdit1->isEnabled());
      EXPECT_EQ(d->MaskEdit1->text(), QString());
    }
    d->close();
    EXPECT_TRUE(StartBerekening.isNull());
    // Closing only schedules the deletion. Without this call the closed windows would pile up in
    // the area and the final check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(area_.subWindowList().isEmpty());
}

TEST_F(StartDialogTest, UltimateLoadBoxSwitchesFactorsAndBaseCaseBoxChecksTheChoice) {
  job_.GeomNonLinear = true;
  job_.FailureLowerFactor = 1.0;
  job_.FailureUpperFactor = 2.0;
  TStartBerekening* d = Open();
  d->CheckBox2->click();
  EXPECT_TRUE(job_.FailureCalculation);
  EXPECT_EQ(d->Label5->text(), QString::fromStdString(Text(3879)));
  EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("  1.0000"));
  EXPECT_EQ(d->MaskEdit1->text(), QStringLiteral("  2.0000"));
  EXPECT_TRUE(d->MaskEdit1->isEnabled());
  EXPECT_TRUE(d->Label6->isEnabled());
  d->CheckBox2->click();
  EXPECT_FALSE(job_.FailureCalculation);
  EXPECT_EQ(d->Label5->text(), QString::fromStdString(Text(3865)));
  // The ordinary factor is back, now with the four decimals that the box brought in.
  EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("  1.0000"));
  EXPECT_FALSE(d->MaskEdit1->isEnabled());

  // Typing in the base-case box checks every change; choosing an item too.
  d->ComboBox1->setEditText(QStringLiteral("4"));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3878});
  EXPECT_TRUE(d->Fields().BaseCaseChoiceInvalid);
  d->ComboBox1->setEditText(QString());
  // An empty box is a valid choice and counts as base case 1, so it clears the flag that "4" had
  // set.
  EXPECT_FALSE(d->Fields().BaseCaseChoiceInvalid);
  EXPECT_EQ(job_.FailureBaseCase, 1);
  d->ComboBox1->setCurrentIndex(1);
  // Qt sends this signal for a choice by the user, not for setCurrentIndex, so the test has to
  // emit it. Index 1 is the second item, base case 2.
  emit d->ComboBox1->activated(1);
  EXPECT_EQ(job_.FailureBaseCase, 2);
  // Still the one message from "4": neither emptying the box nor choosing an item added another.
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3878});
}

TEST_F(StartDialogTest, OkHandsTheTypedOptionsToTheRunAndClosesByItsOutcome) {
  job_.PlasticHinges = true;
  TStartBerekening* d = Open();
  // This outcome must leave the dialog open, which the second OK further down relies on.
  FakeRun(d, {RunEnd::Refused, false});
  d->CheckBox1->setChecked(false);
  d->ComboBox1->setEditText(QStringLiteral("  3"));
  d->MaskEdit3->setText(QStringLiteral("1.75"));
  d->MaskEdit2->setText(QStringLiteral("0.001"));
  d->BitBtn1->click();
  ASSERT_EQ(runs_.size(), 1u);
  EXPECT_FALSE(runs_[0].OptimiseNumbering);
  // The run receives the texts exactly as typed, padding included; turning them into numbers is
  // left to ReadStartOptions.
  EXPECT_EQ(runs_[0].BaseCaseText, "  3");
  EXPECT_EQ(runs_[0].FactorText, "1.75");
  EXPECT_EQ(runs_[0].BreakOffText, "0.001");
  // A run that leaves the dialog open: OK can be pressed again.
  EXPECT_FALSE(StartBerekening.isNull());

  FakeRun(d, {RunEnd::Completed, true});
  // Return acts as OK: the run is called a second time, and this outcome closes the dialog.
  Key(d, Qt::Key_Return);
  EXPECT_EQ(runs_.size(), 2u);
  EXPECT_TRUE(StartBerekening.isNull());
}

TEST_F(StartDialogTest, IterationLimitOfZeroShowsThousandAndStaysOpen) {
  job_.DesignOption.SwitchedOn = true;
  job_.DesignOption.Recalculation = true;
  TStartBerekening* d = Open();
  bool calculated = false;
  // This run uses the real ReadStartOptions, so the corrected limit travels back through the
  // fields into the dialog; only the calculation is replaced by a flag.
  d->run = [&](Job& j, ProgramState& s, UserInterface& u, RunServices&, StartDialogFields& f) {
    if (!ReadStartOptions(j, s, u, f)) return RunResult{RunEnd::Refused, false};
    calculated = true;
    return RunResult{};
  };
  d->MaskEdit4->setText(QStringLiteral("0"));
  d->BitBtn1->click();
  EXPECT_FALSE(calculated);
  // The refused run changed the field text, and the dialog has to show it again in its control.
  EXPECT_EQ(d->MaskEdit4->text(), QStringLiteral("1000"));
  EXPECT_FALSE(StartBerekening.isNull());
  // Pressed again without typing: the 1000 now in the field is accepted and the run goes through.
  d->BitBtn1->click();
  EXPECT_TRUE(calculated);
  EXPECT_TRUE(StartBerekening.isNull());
}

TEST_F(StartDialogTest, CancelEscapeAndHelp) {
  TStartBerekening* d = Open();
  std::vector<int> topics;
  // The call returns the previous handler, which is put back right after the click because this
  // one refers to the local list.
  const HelpHandler before =
      SetHelpHandler([&](HelpTopic topic) { topics.push_back(HelpContextNumber(topic)); });
  d->BitBtn3->click();
  SetHelpHandler(before);
  EXPECT_EQ(topics, std::vector<int>{3072});
  d->BitBtn2->click();
  EXPECT_TRUE(StartBerekening.isNull());

  d = Open();
  // Escape must not start a run; a recording one is in place so that the empty list below can
  // prove it.
  FakeRun(d, {});
  Key(d, Qt::Key_Escape);
  EXPECT_TRUE(StartBerekening.isNull());
  EXPECT_TRUE(runs_.empty());
}

TEST_F(StartDialogTest, NumberFieldsTakeOnlyNumberCharacters) {
  job_.GeomNonLinear = true;
  job_.DesignOption.SwitchedOn = true;
  job_.DesignOption.Recalculation = true;
  TStartBerekening* d = Open();
  d->MaskEdit2->clear();
  Type(d->MaskEdit2, QStringLiteral("1x.5e-3;"));
  // The "x" and ";" are dropped, while the point, the exponent and its minus sign pass, so a value
  // such as 1.5e-3 can be typed.
  EXPECT_EQ(d->MaskEdit2->text(), QStringLiteral("1.5e-3"));
  d->MaskEdit4->clear();
  Type(d->MaskEdit4, QStringLiteral("2-5.0"));
  // The iteration limit is a whole number and takes digits alone: the minus sign and the point
  // vanish and 250 remains.
  EXPECT_EQ(d->MaskEdit4->text(), QStringLiteral("250"));
}

TEST_F(StartDialogTest, PlacementIsKeptBetweenOpenings) {
  TStartBerekening* d = Open();
  d->move(37, 52);
  const QRect placed = d->geometry();
  d->close();
  // The first dialog is fully gone before the second opens, so the position can only come from
  // what was stored.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  d = Open();
  EXPECT_EQ(d->geometry().topLeft(), placed.topLeft());
}

}  // namespace
}  // namespace quorv::start_dialog_test
