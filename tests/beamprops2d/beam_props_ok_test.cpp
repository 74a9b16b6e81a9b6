// OK, Cancel and the storing of the beam-properties window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "beam_props_test_support.h"
#include "model/settings.h"

namespace quorv::beam_props_ok_test {
namespace {

// One row of the OK table. setUp changes the job before the window exists and inWindow acts on the
// opened window, so a case can choose whether its value passes through the opening or is typed
// afterwards.
struct OkCase {
  const char* name;
  int beams;
  std::function<void(Job&)> setUp;
  std::function<void(BeamPropsWindow&)> inWindow;  // after opening, may be empty
  std::string expected;                             // the first error; empty: OK passes
  int page;                                         // the page selected afterwards
};

// Formats the beam number as most composed messages carry it. The thread and circular hollow cases
// expect the bare number instead.
std::string Pad(int b) { return FormatInt(b, 3); }

// The lambdas in the table capture by value because the helpers they use are locals of this
// function and are gone once the table is returned.
std::vector<OkCase> OkCases() {
  // An empty std::function tests as false, which is how the test loop knows that there is nothing
  // to do in the window.
  auto none = std::function<void(BeamPropsWindow&)>{};
  auto stresses = [](BeamPropsWindow& w) { w.SetStressBox(true); };
  // The reference return type is needed: with a deduced type the lambda would return a copy of the
  // row, and the assignments in the cases would not reach the job.
  auto row = [](Job& j, int b) -> PropertyRow& {
    return j.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
  };
  auto eurocode3 = [](Job& j) {
    j.ElasticStressCheck = false;
    GiveISections(j);
  };
  return {
      {"prismatic area 0", 3, [=](Job& j) { row(j, 3)[PropVi] = 0.0; }, none,
       Composed(657, Pad(3), 656), PageGeneral},
      {"tapered height 0", 3,
       [=](Job& j) { MakeTapered(j, 3, 0.0, 0.4, 0.2); }, none, Composed(658, Pad(3), 656),
       PageGeneral},
      {"tapered width negative", 2, [=](Job& j) { MakeTapered(j, 2, 0.3, 0.4, 0.2); },
       [](BeamPropsWindow& w) { w.General().EditorTextEdited(7, 3, "-0.2"); },
       Composed(661, Pad(2), 656), PageGeneral},
      {"E-modulus 0", 2, [=](Job& j) { row(j, 2)[PropEModulus] = 0.0; }, none,
       Composed(655, Pad(2), 656), PageGeneral},
      {"negative density", 2, [=](Job& j) { row(j, 1)[PropDensity] = -1.0; }, none,
       Composed(652, Pad(1), 439), PageGeneral},
      {"tapered beam with a negative modulus passes", 2,
       [=](Job& j) {
         // The section modulus is not held against a tapered beam. The same negative value on a
         // prismatic beam is refused two cases further on.
         MakeTapered(j, 2, 0.3, 0.4, 0.2);
         row(j, 2)[PropModulusUnder] = -5.0;
         j.StressCalculation = true;
       },
       stresses, "", PageGeneral},
      {"modulus under 0 with stresses", 2,
       [=](Job& j) {
         // A zero modulus ends in text 664 with the stresses on. The next case has the stresses
         // off and a value below zero, and ends in 663.
         row(j, 2)[PropModulusUnder] = 0.0;
         j.StressCalculation = true;
       },
       stresses, Composed(665, Pad(2), 664), PageGeneral},
      {"modulus under below 0", 2, [=](Job& j) { row(j, 2)[PropModulusUnder] = -1e-4; }, none,
       Composed(665, Pad(2), 663), PageGeneral},
      {"Eurocode 3 ratio 0.99", 2,
       [=](Job& j) {
         // The ratio must be at least 1 under Eurocode 3: 0.99 is refused and 1.0 in the next case
         // passes. The elastic check accepts even 0.5.
         eurocode3(j);
         row(j, 2)[PropWpWe] = 0.99;
       },
       none, Composed(666, Pad(2), 667), PageStresses},
      {"Eurocode 3 ratio 1.0", 2,
       [=](Job& j) {
         eurocode3(j);
         row(j, 2)[PropWpWe] = 1.0;
       },
       none, "", PageGeneral},
      {"elastic ratio 0.5", 2, [=](Job& j) { row(j, 2)[PropWpWe] = 0.5; }, none, "", PageGeneral},
      {"no tension stress", 2,
       [=](Job& j) {
         j.StressCalculation = true;
         row(j, 1)[PropMaxTension] = 0.0;
       },
       stresses, Composed(668, Pad(1), 669), PageStresses},
      {"Poisson 0.5", 2, [=](Job& j) { row(j, 2)[PropPoisson] = 0.5; }, none, "", PageGeneral},
      {"Poisson 0.51", 2, [=](Job& j) { row(j, 2)[PropPoisson] = 0.51; }, none,
       Composed(677, Pad(2), 678), PageShear},
      {"alpha 1 beta 0 and 1", 2,
       [=](Job& j) {
         // The last two numbers of each record are Alpha and Beta. Beta may be 0 or 1, both ends
         // included, and Alpha may be exactly 1.
         j.PlasticHinges = true;
         j.BeamProps.PlasticData = {{100, 100, 1e3, 1e3, 1.0, 0.0}, {100, 100, 1e3, 1e3, 1.0, 1.0}};
       },
       none, "", PageGeneral},
      {"alpha 0.99", 2,
       [=](Job& j) {
         // Beam 1 has a valid Alpha of 1.0, so the message has to name beam 2.
         j.PlasticHinges = true;
         j.BeamProps.PlasticData = {{100, 100, 1e3, 1e3, 1.0, 0.5}, {100, 100, 1e3, 1e3, 0.99, 0.5}};
       },
       none, Composed(687, Pad(2), 688), PagePlastic},
      {"beta 1.1", 1,
       [=](Job& j) {
         j.PlasticHinges = true;
         j.BeamProps.PlasticData = {{100, 100, 1e3, 1e3, 1.0, 1.1}};
       },
       none, Composed(689, Pad(1), 690), PagePlastic},
      {"thread-like and spring-supported", 3,
       [=](Job& j) {
         // ThreadBeams counts from 0, so index 1 is beam 2, while SpringBeams holds beam numbers.
         // Beam 2 alone is in both, and the text must name it and not beam 3.
         j.BeamProps.ThreadBeams[1].IsThread = true;
         j.SpringBeamCount = 2;
         j.SpringBeams.resize(2);
         j.SpringBeams.Beams = {3, 2};
       },
       none, Text(347) + "2" + Text(693), PageThread},
      {"plastic hinges with Euler buckling", 2,
       [=](Job& j) {
         j.PlasticHinges = true;
         j.ElasticBucklingCheck = true;
       },
       none, Text(694), PagePlastic},
      {"plastic hinges with Eurocode 3", 2,
       [=](Job& j) {
         j.PlasticHinges = true;
         eurocode3(j);
       },
       none, Text(695), PagePlastic},
      {"design option without beams to adjust", 2,
       [=](Job& j) {
         // The list has one filled entry, so what is lacking is a beam marked as changeable. The
         // refusal lands on the design list page.
         j.StressCalculation = true;
         j.DesignOption.SwitchedOn = true;
         j.DesignOption.DesignListCount = 2;
         j.DesignOption.DesignListProps2D.resize(3);
         j.DesignOption.DesignListProps2D[1].Area = 1e-3;
         j.BeamProps.DesignChangeable.assign(3, false);
       },
       stresses, Text(675), PageDesignList},
      {"circular hollow wall 0 on beam 4", 4,
       [=](Job& j) {
         eurocode3(j);
         j.BeamProps.EC3SectionTypeFlags.IOrH[3] = false;
         j.BeamProps.EC3SectionTypeFlags.CircularHollow.assign(4, false);
         j.BeamProps.EC3SectionTypeFlags.CircularHollow[3] = true;
       },
       none, Composed(703, "4", 714), PageStresses},
      {"imperial with Eurocode 3", 1,
       [=](Job& j) {
         // Eurocode 3 with imperial units is refused as a whole, so the text has no beam number.
         eurocode3(j);
         j.UnitSystem = {false, 1};
       },
       none, Text(4153), PageGeneral},
  };
}

TEST(BeamPropsOk, EveryCheckShowsItsComposedTextAndSelectsItsPage) {
  ScopedSettings keep;
  AppSettings().SoundOnWarnings = true;
  for (const OkCase& c : OkCases()) {
    SCOPED_TRACE(c.name);
    Job job = SteelBeams(c.beams);
    c.setUp(job);
    // The job is moved into the fixture. From here on the stored values are found in f.job.
    WindowFixture f(std::move(job));
    f.Open();
    // Calling an empty std::function throws, so cases without a window step are skipped here.
    if (c.inWindow) c.inWindow(f.window);
    // Messages and beeps from the opening or from inWindow are dropped, so the checks below see
    // what OK itself produced.
    f.ui.events.clear();
    f.ui.beeps = 0;
    const bool closed = f.window.AcceptBeamProperties();
    // A passed OK can still show information notes, so errors are picked out by kind and the bare
    // number of events is not used.
    std::vector<std::string> errors;
    for (const auto& e : f.ui.events)
      if (e.kind == MessageKind::Error) errors.push_back(e.text);
    if (c.expected.empty()) {
      EXPECT_TRUE(closed);
      // The streamed part is evaluated on failure alone, so front() is not reached while the list
      // is empty.
      EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
      EXPECT_FALSE(closed);
      // Stops the test before errors[0] is read from an empty list. Exactly one error is expected,
      // because OK stops at the first refusal.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], c.expected);
      EXPECT_GE(f.ui.beeps, 1);  // errors beep first
      EXPECT_TRUE(f.window.InputError());
    }
    // Cases that pass expect PageGeneral, the page the window opened on, so a passed OK must not
    // switch pages.
    EXPECT_EQ(f.window.Page(), c.page);
    EXPECT_FALSE(f.window.AskOnClose());  // OK never asks when closing afterwards
  }
}

// Unlike the table cases, this OK gives two refusals in one go. The plastic hinges (4820) come
// first and the thread beams (4819) second, both behind the same opening text 4818.
TEST(BeamPropsOk, ANonLinearJobShowsBothOfItsRefusals) {
  Job job = SteelBeams(2);
  job.GeomNonLinear = true;
  job.PlasticHinges = true;
  job.BeamProps.ThreadBeams[0].IsThread = true;
  WindowFixture f(std::move(job));
  f.Open();
  f.ui.events.clear();
  EXPECT_FALSE(f.window.AcceptBeamProperties());
  ASSERT_EQ(f.ui.events.size(), 2u);
  EXPECT_EQ(f.ui.events[0].text, Text(4818) + Text(4820));
  EXPECT_EQ(f.ui.events[1].text, Text(4818) + Text(4819));
}

TEST(BeamPropsOk, ReinforcementInImperialUnitsAsksForTheUnitsWindowAndStoresNothing) {
  Job job = SteelBeams(2);
  job.UnitSystem = {false, 1};
  job.ReinforcementCalc = true;
  MakeTapered(job, 1, 12.0, 16.0, 8.0);
  job.BeamProps.ReinforcementRows[0] = {0, 4000, 60000, 1.5, 1.5};
  WindowFixture f(std::move(job));
  f.Open();
  // Unticking the box makes it differ from the job, so the last check can tell whether a refused
  // OK stored it.
  f.window.SetSelfWeightBox(false);
  f.ui.events.clear();
  EXPECT_FALSE(f.window.AcceptBeamProperties());
  // The reinforcement note comes before the units refusal.
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{696, 4194}));
  // The refusal also opens the units window, so the user can change the units from there.
  EXPECT_EQ(f.windows.opened, (std::vector<OwnedWindow>{OwnedWindow::Units}));
  EXPECT_TRUE(f.job.SelfWeight);  // the box is stored only by a passed OK
}

TEST(BeamPropsOk, NoToTheZeroDensityQuestionKeepsTheWindowOpenAndYesStillChecksTheBeam) {
  Job job = SteelBeams(3);
  // Index 1 is beam 2. A density of exactly 0 leads to a question, whereas the table above shows a
  // negative one refused outright.
  job.BeamProps.PropertyRows[1][PropDensity] = 0.0;
  {
    // The fixture gets a copy, so the second half of the test starts again from the zero density.
    WindowFixture f(job);
    f.Open();
    f.ui.answers = {Answer::No};
    EXPECT_FALSE(f.window.AcceptBeamProperties());
    ASSERT_EQ(f.ui.events.size(), 1u);
    EXPECT_EQ(f.ui.events[0].text, Composed(653, Pad(2), 654));
    EXPECT_EQ(f.ui.beeps, 0);  // questions come without the beep
  }
  // The same beam now has a second mistake. Yes accepts the zero density but does not skip the
  // other checks of the beam, so 653 is followed by the refusal 655.
  job.BeamProps.PropertyRows[1][PropEModulus] = 0.0;
  WindowFixture f(job);
  f.Open();
  f.ui.answers = {Answer::Yes};
  EXPECT_FALSE(f.window.AcceptBeamProperties());
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{653, 655}));
  EXPECT_EQ(f.ui.events[1].text, Composed(655, Pad(2), 656));
}

// A timber rectangle b = 0.1, h = 0.2: I = b h^3 / 12 = 6.6667e-5 and
// W = b h^2 / 6 = 6.6667e-4 give back h = 2I/W = 0.2 and w = 12I/h^3 = 0.1,
// so the area must lie within 5 % of 0.02.
TEST(BeamPropsOk, TheTimberRectangleTestComparesTheAreaWithTheDerivedRectangle) {
  struct Case {
    double area, modulus;
    bool fits;
  };
  // Five percent around 0.02 gives 0.019 to 0.021, so 0.0209 fits and 0.0211 does not. The third
  // case has the right area but a zero modulus under, for which 2I/W would divide by zero; it has
  // to count as not fitting.
  for (const Case c : {Case{0.0209, 6.6667e-4, true}, Case{0.0211, 6.6667e-4, false},
                       Case{0.02, 0.0, false}}) {
    SCOPED_TRACE(c.area);
    Job job = SteelBeams(1);
    PropertyRow& p = job.BeamProps.PropertyRows[0];
    p[PropVi] = c.area;
    p[PropVj] = 6.6667e-5;
    p[PropModulusAbove] = 6.6667e-4;
    p[PropModulusUnder] = c.modulus;
    job.StaticCalculation = false;  // the stresses check of a zero modulus does not run
    job.StressCalculation = true;
    job.ElasticStressCheck = job.TimberCheckEC5 = true;
    job.BucklingCheckEC5 = true;
    job.Buckling2D.BucklingOutOfPlane = true;
    job.Buckling2D.TimberRectangularSection = {true};
    WindowFixture f(std::move(job));
    f.Open();
    f.ui.events.clear();
    // The return value is left aside, because the test is about whether 723 is the first message
    // and not about whether the window closes.
    f.window.AcceptBeamProperties();
    const std::vector<int> numbers = f.ui.TextNumbers();
    const bool refused = !numbers.empty() && numbers[0] == 723;
    EXPECT_EQ(refused, !c.fits);
    if (refused) {
      EXPECT_EQ(f.ui.events[0].text, Text(723) + "1" + Text(731));
      EXPECT_EQ(f.windows.opened.front(), OwnedWindow::Eurocode5Data);
    }
    // The zero modulus must not leave a NaN behind in the stored row.
    for (double v : f.job.BeamProps.PropertyRows[0]) EXPECT_FALSE(std::isnan(v));
  }
}

TEST(BeamPropsOk, AMinimumCompressionAboveZeroIsStoredWithItsSignReversed) {
  // The sign is turned on both routes, with plastic hinges and without. A typed 150 means a
  // compression of 150 and is stored as -150.
  for (bool plastic : {false, true}) {
    Job job = SteelBeams(1);
    job.BeamProps.PropertyRows[0][PropMaxCompression] = 150.0;
    job.PlasticHinges = plastic;
    job.StressCalculation = plastic;  // with plastic hinges on the stresses are not checked
    WindowFixture f(std::move(job));
    f.Open();
    f.window.SetStressBox(plastic);
    EXPECT_TRUE(f.window.AcceptBeamProperties());
    EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropMaxCompression], -150.0);
  }
}

TEST(BeamPropsOk, TheClosingNotesFollowTheStressesSelfWeightAndBucklingFlags) {
  ScopedSettings keep;
  AppSettings().SoundOnWarnings = true;
  struct Case {
    bool stresses, self, eurocode3, buckling;
    std::vector<int> notes;
  };
  // The flags select at most one note. Stresses without self-weight give 733, the reverse gives
  // 732 and neither gives 734. With both on, missing buckling gives 735 under Eurocode 3 and 736
  // under the elastic check. With everything on there is no note.
  for (const Case& c : {Case{false, true, false, false, {732}}, Case{true, false, false, true, {733}},
                        Case{false, false, false, false, {734}},
                        Case{true, true, true, false, {735}}, Case{true, true, false, false, {736}},
                        Case{true, true, true, true, {}}}) {
    Job job = SteelBeams(1);
    job.StressCalculation = c.stresses;
    job.SelfWeight = c.self;
    if (c.eurocode3) {
      job.ElasticStressCheck = false;
      GiveISections(job);
      job.BucklingCheckEC3 = c.buckling;
      // The buckling ratios are filled in for every case, because OK has to pass before a closing
      // note can appear.
      job.Buckling2D.BucklingRatioIn = {1.0};
      job.Buckling2D.BucklingRatioOut = {1.0};
    } else {
      job.ElasticBucklingCheck = c.buckling;
      job.Buckling2D.BucklingRatioIn = {1.0};
      job.Buckling2D.BucklingRatioOut = {1.0};
      // The elastic route gets an out-of-plane inertia as well, which the Eurocode 3 branch does
      // without here.
      job.Buckling2D.InertiaOutOfPlane = {1e-5};
    }
    WindowFixture f(std::move(job));
    f.Open();
    f.window.SetStressBox(c.stresses);
    f.ui.events.clear();
    f.ui.beeps = 0;
    EXPECT_TRUE(f.window.AcceptBeamProperties());
    EXPECT_EQ(f.ui.TextNumbers(), c.notes);
    // Each note beeps once, so the case without notes must stay silent.
    EXPECT_EQ(f.ui.beeps, static_cast<int>(c.notes.size()));
    for (const auto& e : f.ui.events) EXPECT_EQ(e.kind, MessageKind::Information);
  }
}

TEST(BeamPropsOk, StoringTakesTheDesignListNamesAndValuesAndKeepsActiveAndOutOfPlane) {
  Job job = SteelBeams(1);
  job.DesignOption.DesignListCount = 1;  // becomes 2 when the window opens
  WindowFixture f(std::move(job));
  f.Open();
  // Grid row 2 is list entry 1. Column 1 holds the name and column 2 the area.
  f.window.DesignList().EditorTextEdited(1, 2, "HEA 200");
  f.window.DesignList().EditorTextEdited(2, 2, "5.38E-03");
  // These two values are put into the job after the opening and not typed in the grid. Storing
  // must merge the grid into the entries; rebuilding them from the grid would lose both.
  f.job.DesignOption.DesignListActive = {false, true, false};
  f.job.DesignOption.DesignListProps2D[1].InertiaOutOfPlane = 3e-5;
  EXPECT_TRUE(f.window.AcceptBeamProperties());
  const TOntwerpOptie& d = f.job.DesignOption;
  EXPECT_EQ(d.DesignListCount, 2);
  EXPECT_EQ(d.DesignListNames[1], "HEA 200");
  EXPECT_DOUBLE_EQ(d.DesignListProps2D[1].Area, 5.38e-3);
  // No ratio was typed, so the entry must come out with 1.0 and not with 0.
  EXPECT_DOUBLE_EQ(d.DesignListProps2D[1].WpWe, 1.0);
  EXPECT_DOUBLE_EQ(d.DesignListProps2D[1].InertiaOutOfPlane, 3e-5);
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, true, false}));
}

TEST(BeamPropsCancel, TheSnapshotComesBackWithTheCombinationsButTheBoxOptionsStay) {
  Job job = SteelBeams(2);
  job.CombinationCount = 3;
  // Sizes the combination arrays to the count just set, so the snapshot taken by the window holds
  // a consistent set.
  SetCombinationArrayLengths(job);
  WindowFixture f(std::move(job));
  f.Open();
  // Row 3 is beam 2. The edit reaches the job at once, as the check below shows, so Cancel has to
  // restore the job and cannot simply drop the grids.
  f.window.General().EditorTextEdited(2, 3, "2400");
  f.window.General().EditorTextEdited(1, 3, "concrete");
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[1][PropDensity], 2400.0);
  // What the plastic-hinge switch does to the job, and the way of check.
  f.job.PlasticHinges = true;
  f.job.CombinationCount = 0;
  f.window.SetWay(WayEurocode5);
  // Answering No leaves the window open with the changes in place. The question is put again at
  // the second Cancel, hence 4230 twice.
  f.ui.answers = {Answer::No};
  EXPECT_FALSE(f.window.CancelChanges());
  EXPECT_FALSE(f.window.AskOnClose());  // a later close asks nothing
  f.ui.answers = {Answer::Yes};
  EXPECT_TRUE(f.window.CancelChanges());
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{4230, 4230}));
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[1][PropDensity], 7850.0);
  EXPECT_EQ(f.job.BeamProps.Descriptions[1], "IPE 300");
  // The combination count and the hinge switch were changed directly in the job, and they return
  // with the snapshot too.
  EXPECT_EQ(f.job.CombinationCount, 3);
  EXPECT_FALSE(f.job.PlasticHinges);
  EXPECT_TRUE(f.job.TimberCheckEC5);  // the way of check stays as chosen
}

}  // namespace
}  // namespace quorv::beam_props_ok_test
