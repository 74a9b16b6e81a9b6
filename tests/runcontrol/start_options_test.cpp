// The start dialog's options without its window: what opens for each kind of
// job (and what opening changes in the job), the base-case choice, the
// ultimate-load box and OK's reading of the fields.
#include "runcontrol/start_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::start_options_test {
namespace {

// Open builds the fields, and the tests then hand them to CheckBaseCaseChoice, SetUltimateLoad or
// ReadStartOptions. Those calls write into job_ and state_, so a later step in the same test sees
// what an earlier one left there.
class StartOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A refused base case is expected to beep once, and that depends on this switch.
    AppSettings().SoundOnWarnings = true;
    // With three base cases, "  3" is the last accepted choice and "4" the first one that is too
    // large.
    job_.BaseCaseCount = 3;
  }

  // Opening is not a pure read: it changes the job and the program state as well as returning the
  // fields. Set up job_ first, and call it again after changing the kind of job.
  StartDialogFields Open() { return PrepareStartDialog(job_, state_); }

  ScopedSettings settings_;
  // The message test compares a literal English sentence, so the language has to be fixed here.
  ScopedLanguage english_{2};
  Job job_;
  ProgramState state_;
  RecordingUserInterface ui_;
};

TEST_F(StartOptionsTest, EachKindOfJobOpensItsOwnForm) {
  struct Case {
    const char* name;
    // Applied to a fresh job and state, so a case lists just what differs from a plain linear 2D
    // job.
    std::function<void(Job&, ProgramState&)> set;
    bool nonLinear, plasticSprings, iterations, numberingEnabled, numberingTicked;
    int height, captionNo;
    bool close3D;
  };
  const Case cases[] = {
      {"linear 2D", [](Job&, ProgramState&) {}, false, false, false, true, true, 125, 3730, false},
      {"geometrically non-linear", [](Job& j, ProgramState&) { j.GeomNonLinear = true; }, true,
       false, false, true, true, 286, 3868, false},
      {"plastic hinges", [](Job& j, ProgramState&) { j.PlasticHinges = true; }, true, false, false,
       true, true, 286, 3867, false},
      {"plastic nodal springs only",
       [](Job& j, ProgramState&) {
         // Springs alone do not make the job non-linear; the plastic flag does. One node with the
         // flag gives the 286 form, while the next case has two nodes without it and keeps 125.
         // The caption stays 3730, because neither geometric non-linearity nor plastic hinges are
         // on.
         j.SpringNodeCount = 1;
         j.SpringNodes.PlasticPresent = true;
       },
       true, true, false, true, true, 286, 3730, false},
      {"springs without plastic properties", [](Job& j, ProgramState&) { j.SpringNodeCount = 2; },
       false, false, false, true, true, 125, 3730, false},
      {"walls",
       [](Job& j, ProgramState&) {
         j.CalculateShearWalls = true;
         j.ShearWallCount = 1;
       },
       false, false, false, true, true, 125, 3730, false},
      {"walls not calculated", [](Job& j, ProgramState&) { j.ShearWallCount = 1; }, false, false,
       false, true, true, 125, 3730, false},
      {"design option recalculating",
       [](Job& j, ProgramState&) {
         // Both switches are needed before the iteration limit appears; the next case sets
         // SwitchedOn alone and shows none. The form does not grow for it and stays at 125.
         j.DesignOption.SwitchedOn = true;
         j.DesignOption.Recalculation = true;
       },
       false, false, true, true, true, 125, 3730, false},
      {"design option without recalculation",
       [](Job& j, ProgramState&) { j.DesignOption.SwitchedOn = true; }, false, false, false, true,
       true, 125, 3730, false},
      {"3D static, view saved",
       [](Job& j, ProgramState& s) {
         j.FrameMode = FrameMode3D;
         s.PlotLayoutStored = true;
       },
       false, false, false, true, true, 125, 3730, false},
      {"3D eigenfrequencies, no view saved",
       [](Job& j, ProgramState&) {
         // Eigenfrequencies disable the numbering box but leave it ticked, so the engines still
         // get the numbering switched on.
         j.FrameMode = FrameMode3D;
         j.StaticCalculation3D = false;
       },
       false, false, false, false, true, 125, 3730, true},
      {"3D example",
       [](Job& j, ProgramState& s) {
         j.FrameMode = FrameMode3D;
         // The stored view kept the 3D window open in the static case above; a loaded example
         // closes it even so. The 2D example below shows that this needs the 3D frame mode.
         s.PlotLayoutStored = true;
         s.ExampleLoaded = true;
       },
       false, false, false, true, true, 125, 3730, true},
      {"2D example", [](Job&, ProgramState& s) { s.ExampleLoaded = true; }, false, false, false,
       true, true, 125, 3730, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Job and state are rebuilt in each round, because opening and the previous case have both
    // written into them.
    job_ = Job{};
    job_.BaseCaseCount = 3;
    // This factor and the two state switches below start at the opposite of what opening must
    // leave, so the expectations further down prove that opening wrote them.
    job_.NonLinearFactor = 0.0;
    state_ = ProgramState{};
    state_.LogToProgressWindow = false;
    state_.Display.SavePictureMode = true;
    c.set(job_, state_);
    const StartDialogFields f = Open();
    EXPECT_EQ(f.NonLinearJob, c.nonLinear);
    EXPECT_EQ(f.PlasticSprings, c.plasticSprings);
    EXPECT_EQ(f.DesignIterationsShown, c.iterations);
    EXPECT_EQ(f.NumberingEnabled, c.numberingEnabled);
    EXPECT_EQ(f.OptimiseNumbering, c.numberingTicked);
    // The tick reaches both engines at opening already, before OK has been pressed.
    EXPECT_EQ(state_.results.Engine2D.Renumbering.OptimiseNumbering, c.numberingTicked);
    EXPECT_EQ(state_.results.Engine3D.Renumbering.OptimiseNumbering, c.numberingTicked);
    EXPECT_EQ(f.ClientHeight, c.height);
    EXPECT_EQ(f.Caption, Text(c.captionNo));
    EXPECT_EQ(f.Close3DWindow, c.close3D);
    // A factor of 0 counts as 1 in every job.
    EXPECT_EQ(job_.NonLinearFactor, 1.0);
    EXPECT_TRUE(state_.LogToProgressWindow);
    EXPECT_FALSE(state_.Display.SavePictureMode);
    EXPECT_EQ(f.BaseCaseText, "  1");
    EXPECT_FALSE(f.UltimateLoad);
    EXPECT_FALSE(f.UpperFactorEnabled);
    EXPECT_EQ(f.UpperFactorText, "");
    EXPECT_EQ(f.FactorLabel, Text(3865));
    // The items are filled for non-linear jobs alone, as numbers padded to three characters. A
    // linear job gets an empty list although its base-case text is still "  1".
    EXPECT_EQ(f.BaseCaseItems, c.nonLinear ? (std::vector<std::string>{"  1", "  2", "  3"})
                                           : std::vector<std::string>{});
  }
}

TEST_F(StartOptionsTest, OpeningShowsTheJobsValuesOrOneForALinearJob) {
  job_.NonLinearFactor = 1.23456;
  job_.BreakOffCriterion = 2.5e-4;
  job_.MaxDesignIterations = 25;
  job_.BaseCaseCount = 12;
  StartDialogFields linear = Open();
  // The job itself is changed, not just the text: a linear job loses its stored 1.23456 on
  // opening.
  EXPECT_EQ(job_.NonLinearFactor, 1.0);
  EXPECT_EQ(linear.FactorText, "   1.000");

  job_.PlasticHinges = true;
  // Set once more, because the linear opening above replaced it with 1.0. Now that the job is
  // non-linear, the value survives.
  job_.NonLinearFactor = 1.23456;
  const StartDialogFields f = Open();
  EXPECT_EQ(job_.NonLinearFactor, 1.23456);
  EXPECT_EQ(f.FactorText, "   1.235");      // 8 characters, 3 decimals
  EXPECT_EQ(f.BreakOffText, "0.000250");    // 8 characters, 6 decimals
  EXPECT_EQ(f.DesignIterationsText, "25");  // a plain integer
  EXPECT_EQ(f.BaseCaseItems.size(), 12u);
  EXPECT_EQ(f.BaseCaseItems.back(), " 12");
  EXPECT_EQ(f.BaseCaseLimitText, "( <= 12 )");
}

TEST_F(StartOptionsTest, AnEarthquakeJobIsForcedDynamicAndLinear) {
  job_.FrameMode = FrameMode3D;
  job_.Earthquake.SwitchedOn = true;
  job_.Earthquake.ModeCount = 7;
  // Both switches start the wrong way round, so the expectations below hold only if opening clears
  // them.
  job_.StaticCalculation3D = true;
  job_.GeomNonLinear = true;
  const StartDialogFields f = Open();
  EXPECT_FALSE(job_.StaticCalculation3D);
  EXPECT_FALSE(job_.GeomNonLinear);
  // The mode count of the earthquake data is copied into the state's own count.
  EXPECT_EQ(state_.EigenModeCount3D, 7);
  // The numbering box stays as it was designed, and the caption follows
  // the cleared switch.
  EXPECT_TRUE(f.NumberingEnabled);
  EXPECT_EQ(f.Caption, Text(3730));
}

TEST_F(StartOptionsTest, BaseCaseChoiceByLeadingDigits) {
  struct Case {
    const char* text;
    int item;
    // The number left in job_.FailureBaseCase, also when the choice is refused.
    int baseCase;
    int messageNo;  // 0: accepted
  };
  const Case cases[] = {
      {"", -1, 1, 0},
      {"  2", -1, 2, 0},
      {"2abc", -1, 2, 0},
      {"+3", -1, 3, 0},
      {"x", -1, 0, 3877},
      {"-1", -1, -1, 3877},
      {" 0", -1, 0, 3877},
      {"4", -1, 4, 3878},
      {"99999999999", -1, std::numeric_limits<std::int32_t>::max(), 3878},
      {"  3", 2, 3, 0},
      {"  1", 0, 1, 0},
  };
  // Leading blanks and a plus sign are accepted, and reading stops at the first character that is
  // no digit, so "2abc" gives 2. Empty text counts as 1, but "x" gives 0 and is refused. Numbers
  // below 1 get message 3877, numbers above the count 3878. A value too long for 32 bits is held
  // at the maximum and so ends up as too large instead of wrapping round.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh recorder per case, so that one message and one beep can be expected for each
    // refusal.
    ui_ = RecordingUserInterface{};
    StartDialogFields f = Open();
    f.BaseCaseText = c.text;
    f.BaseCaseItem = c.item;
    f.BaseCaseChoiceInvalid = c.messageNo == 0;  // the check clears or sets it itself
    CheckBaseCaseChoice(job_, ui_, f);
    // A refused number is stored all the same: "-1" leaves -1 in the job. It is the flag checked
    // next, not the stored number, that marks the choice as invalid.
    EXPECT_EQ(job_.FailureBaseCase, c.baseCase);
    EXPECT_EQ(f.BaseCaseChoiceInvalid, c.messageNo != 0);
    if (c.messageNo == 0) {
      EXPECT_TRUE(ui_.events.empty());
      EXPECT_EQ(ui_.beeps, 0);
    } else {
      // This has to stop the test on failure, since the next line reads the first event.
      ASSERT_EQ(ui_.TextNumbers(), std::vector<int>{c.messageNo});
      EXPECT_EQ(ui_.events[0].kind, MessageKind::Error);
      EXPECT_EQ(ui_.beeps, 1);
    }
  }
}

TEST_F(StartOptionsTest, TooLargeABaseCaseNamesTheCountInThreeCharacters) {
  StartDialogFields f = Open();
  f.BaseCaseText = "4";
  CheckBaseCaseChoice(job_, ui_, f);
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].text, "The base-load number may not be larger than   3.");
  // The count is appended in three characters, which is why the sentence above has three blanks
  // before the 3.
  EXPECT_EQ(ui_.events[0].text, Text(3878) + "  3.");

  // Without the warning sound there is no beep, but the message stays.
  AppSettings().SoundOnWarnings = false;
  f.BaseCaseText = "0";
  CheckBaseCaseChoice(job_, ui_, f);
  // The recorder was not reset, so the second message joins the first while the beep count stays
  // at 1.
  EXPECT_EQ(ui_.TextNumbers(), (std::vector<int>{3878, 3877}));
  EXPECT_EQ(ui_.beeps, 1);
}

TEST_F(StartOptionsTest, UltimateLoadBoxSwitchesLabelAndFactorsToFourDecimals) {
  job_.GeomNonLinear = true;
  job_.NonLinearFactor = 1.25;
  job_.FailureLowerFactor = 1.1;
  job_.FailureUpperFactor = 2.35;
  StartDialogFields f = Open();
  EXPECT_EQ(f.FactorText, "   1.250");

  // Ticking the box turns the factor field into the lower factor: 1.25 gives way to 1.1, and the
  // upper field is filled with 2.35.
  SetUltimateLoad(job_, f, true);
  EXPECT_TRUE(job_.FailureCalculation);
  EXPECT_EQ(f.FactorLabel, Text(3879));
  EXPECT_EQ(f.FactorText, "  1.1000");
  EXPECT_EQ(f.UpperFactorText, "  2.3500");
  EXPECT_TRUE(f.UpperFactorEnabled);

  SetUltimateLoad(job_, f, false);
  EXPECT_FALSE(job_.FailureCalculation);
  EXPECT_EQ(f.FactorLabel, Text(3865));
  // The job's own factor returns, but with four decimals, where opening showed it with three.
  EXPECT_EQ(f.FactorText, "  1.2500");
  EXPECT_FALSE(f.UpperFactorEnabled);

  // Plastic springs keep the upper factor disabled.
  job_.SpringNodeCount = 1;
  job_.SpringNodes.PlasticPresent = true;
  // The springs were added after f was prepared, so the fields have to be built anew to know of
  // them.
  f = Open();
  SetUltimateLoad(job_, f, true);
  EXPECT_FALSE(f.UpperFactorEnabled);
}

TEST_F(StartOptionsTest, IterationLimitOfZeroOrLessShowsThousandAndDoesNotStart) {
  job_.DesignOption.SwitchedOn = true;
  job_.DesignOption.Recalculation = true;
  // A marker: the break-off field below is set to 0.5, so finding 3e-5 afterwards shows that OK
  // stopped before reading it.
  job_.BreakOffCriterion = 3e-5;
  struct Case {
    const char* text;
    bool starts;
    int limit;
  };
  // The limit is read from leading digits like the base case: "12x" gives 12, and text without a
  // number counts as 0.
  const Case cases[] = {{"0", false, 1000},   {"-5", false, 1000}, {"", false, 1000},
                        {"abc", false, 1000}, {"12x", true, 12},   {" 250", true, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartDialogFields f = Open();
    f.DesignIterationsText = c.text;
    f.BreakOffText = "0.5";
    EXPECT_EQ(ReadStartOptions(job_, state_, ui_, f), c.starts);
    // A refused limit still leaves 1000 in the job, matching the text put into the field.
    EXPECT_EQ(job_.MaxDesignIterations, c.limit);
    if (!c.starts) {
      EXPECT_EQ(f.DesignIterationsText, "1000");
      // OK stopped before anything else was read.
      EXPECT_EQ(job_.BreakOffCriterion, 3e-5);
    }
    // An accepted case has just stored 0.5; the marker must be back before the next round.
    job_.BreakOffCriterion = 3e-5;
  }
  // This refusal is silent: the 1000 in the field is the only sign the user gets.
  EXPECT_TRUE(ui_.events.empty());
}

TEST_F(StartOptionsTest, AnInvalidBaseCaseStopsOk) {
  job_.PlasticHinges = true;
  job_.BreakOffCriterion = 3e-5;
  StartDialogFields f = Open();
  f.BaseCaseText = "0";
  CheckBaseCaseChoice(job_, ui_, f);
  // A valid value that must not arrive in the job, since OK has to stop at the base case first.
  f.BreakOffText = "0.5";
  EXPECT_FALSE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_EQ(job_.BreakOffCriterion, 3e-5);
  // The message was given when the choice was made, not again.
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3877});

  // A text that reached the fields without the change check is checked by
  // OK itself, and it does not start either.
  f = Open();
  f.BaseCaseText = "7";
  EXPECT_FALSE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_EQ(ui_.TextNumbers(), (std::vector<int>{3877, 3878}));

  // Until the choice is changed again OK stays refused.
  f.BaseCaseText = "  2";
  // The text is valid now, but the flag of the earlier refusal is still set, and OK goes by the
  // flag.
  EXPECT_FALSE(ReadStartOptions(job_, state_, ui_, f));
  CheckBaseCaseChoice(job_, ui_, f);
  EXPECT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_EQ(job_.FailureBaseCase, 2);
}

TEST_F(StartOptionsTest, RealFieldsThatAreNotNumbersKeepTheirOpeningValues) {
  job_.GeomNonLinear = true;
  job_.NonLinearFactor = 1.5;
  job_.FailureLowerFactor = 1.2;
  job_.FailureUpperFactor = 1.8;
  job_.BreakOffCriterion = 2e-6;
  struct Case {
    const char* text;
    // Zero and negative numbers are valid input but no usable criterion, so 1e-5 takes their
    // place. The factor field has no such rule and takes 0 and -0.1 as they are.
    double breakOff;  // read from the break-off field
    double factor;    // the same text in the factor field
  };
  const Case cases[] = {
      {"abc", 2e-6, 1.5},     {"inf", 2e-6, 1.5},   {"nan", 2e-6, 1.5},   {"1,5", 2e-6, 1.5},
      {"", 2e-6, 1.5},        {"0", 1e-5, 0.0},     {"-0.1", 1e-5, -0.1}, {"0.0001", 1e-4, 1e-4},
      {" 1e-3 ", 1e-3, 1e-3}, {"2.75", 2.75, 2.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Opening records the job's present values as the ones to fall back to, so "abc" yields 2e-6
    // and 1.5.
    StartDialogFields f = Open();
    f.BreakOffText = c.text;
    f.FactorText = c.text;
    // Unlike a bad base case or iteration limit, an unreadable real number does not stop OK.
    ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
    EXPECT_EQ(job_.BreakOffCriterion, c.breakOff);
    EXPECT_EQ(job_.NonLinearFactor, c.factor);
    EXPECT_FALSE(job_.FailureCalculation);
    // Restored before the next opening, which would otherwise use this round's result as its
    // fallback. After the "0" case it would even turn the factor into 1.
    job_.NonLinearFactor = 1.5;
    job_.BreakOffCriterion = 2e-6;
  }

  // With the ultimate load: the lower and upper factors, each falling back
  // to its own opening value.
  StartDialogFields f = Open();
  SetUltimateLoad(job_, f, true);
  f.FactorText = "1.3";
  f.UpperFactorText = "nan";
  ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_TRUE(job_.FailureCalculation);
  EXPECT_EQ(job_.FailureLowerFactor, 1.3);
  EXPECT_EQ(job_.FailureUpperFactor, 1.8);
  // With the box ticked, the typed 1.3 went to the lower factor, so the ordinary factor is
  // untouched.
  EXPECT_EQ(job_.NonLinearFactor, 1.5);
  EXPECT_TRUE(ui_.events.empty());
}

TEST_F(StartOptionsTest, FieldsAsTheyOpenReadBackTheJobsOwnValues) {
  // Values that the shown decimals would round: untouched fields keep them.
  job_.GeomNonLinear = true;
  job_.NonLinearFactor = 1.23456;
  job_.BreakOffCriterion = 1.5e-7;  // shown as "0.000000"
  job_.FailureLowerFactor = 1.00005;
  job_.FailureUpperFactor = 1.99995;
  StartDialogFields f = Open();
  EXPECT_EQ(f.BreakOffText, "0.000000");
  ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  // Reading the shown "   1.235" back would have lost digits; an untouched field has to return the
  // stored value.
  EXPECT_EQ(job_.NonLinearFactor, 1.23456);
  EXPECT_EQ(job_.BreakOffCriterion, 1.5e-7);
  EXPECT_EQ(job_.FailureBaseCase, 1);

  f = Open();
  SetUltimateLoad(job_, f, true);
  // The same rule holds after the box has rewritten the texts: four decimals cannot show either
  // factor in full.
  ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_EQ(job_.FailureLowerFactor, 1.00005);
  EXPECT_EQ(job_.FailureUpperFactor, 1.99995);

  // A linear job reads no factor: the 1.0 of opening stays.
  Job linear;
  StartDialogFields g = PrepareStartDialog(linear, state_);
  g.FactorText = "5";
  ASSERT_TRUE(ReadStartOptions(linear, state_, ui_, g));
  EXPECT_EQ(linear.NonLinearFactor, 1.0);
  EXPECT_FALSE(linear.FailureCalculation);
}

TEST_F(StartOptionsTest, OkTakesTheNumberingChoiceIntoBothEnginesAndClearsDesignChanged) {
  StartDialogFields f = Open();
  // Set after opening, so that it is OK which has to clear both flags.
  state_.results.Engine2D.DesignChanged = true;
  state_.results.Engine3D.DesignChanged = true;
  f.OptimiseNumbering = false;
  ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_FALSE(state_.results.Engine2D.Renumbering.OptimiseNumbering);
  EXPECT_FALSE(state_.results.Engine3D.Renumbering.OptimiseNumbering);
  EXPECT_FALSE(state_.results.Engine2D.DesignChanged);
  EXPECT_FALSE(state_.results.Engine3D.DesignChanged);
  f.OptimiseNumbering = true;
  // The same fields can be read a second time, here with the choice reversed.
  ASSERT_TRUE(ReadStartOptions(job_, state_, ui_, f));
  EXPECT_TRUE(state_.results.Engine2D.Renumbering.OptimiseNumbering);
}

}  // namespace
}  // namespace quorv::start_options_test
