// What the envelope window and its case choice decide without a widget:
// the tabs by job kind and flags, the envelope entry of each tab, the font
// size of a paint, the beam box, the help topics, the start list, the
// hand-over and the case choice's ranges.
#include "diagrams/envelope_window_model.h"

#include <gtest/gtest.h>

#include "model/localized_texts.h"

namespace quorv::envelope_window_model_test {
namespace {

// The defaults of five base cases and two combinations are the bounds that the case choice runs
// into: 7 lies beyond the one and 3 beyond the other. Only counts and the frame mode are set here;
// each test switches on the flags it needs.
Job Job2D(std::int32_t baseCases = 5, std::int32_t combinations = 2) {
  Job job;
  job.FrameMode = "Quorv2D";
  job.BaseCaseCount = baseCases;
  job.CombinationCount = combinations;
  job.BeamCount = 12;
  return job;
}

// Differs from the 2D job in FrameMode alone, so a different outcome for the two comes from the
// frame kind and not from the counts.
Job Job3D() {
  Job job = Job2D();
  job.FrameMode = "Quorv3D";
  return job;
}

TEST(EnvelopeWindowModel, TabsByJobKindAndFlags) {
  struct Row {
    const char* name;
    bool threeD, stress3D, reinforcement3D, elastic, stress2D, reinforcement2D, earthquake;
    std::vector<std::string> tabs;
    int hint;
  };
  // The captions are looked up by number, so the expected tabs follow the text table instead of a
  // wording repeated here.
  const std::string moments = Text(1852), forces = Text(1853), stresses = Text(766),
                    unity = Text(1835), reinforcement = Text(2067), actions = Text(1848);
  // The rows fix an order of precedence. In 3D, reinforcement replaces the stress and unity tabs,
  // and the earthquake then takes the reinforcement tab away again. Without the stress calculation
  // the elastic flag adds nothing. In 2D the elastic check or the reinforcement gives three tabs
  // and hint 1849, otherwise there are two tabs and hint 1850.
  const Row rows[] = {
      {"3D reinforcement with earthquake", true, true, true, false, false, false, true,
       {moments, forces}, 1851},
      {"3D reinforcement", true, true, true, false, false, false, false,
       {moments, forces, reinforcement}, 1851},
      {"3D elastic with stresses", true, true, false, true, false, false, false,
       {moments, forces, stresses, unity}, 1851},
      {"3D Eurocode 3", true, true, false, false, false, false, false, {moments, forces, unity}, 1851},
      {"3D without stresses", true, false, false, true, false, false, false, {moments, forces}, 1851},
      {"2D reinforcement", false, false, false, false, false, true, false,
       {actions, stresses + "/" + reinforcement, unity}, 1849},
      {"2D elastic", false, false, false, true, true, false, false, {actions, stresses, unity}, 1849},
      {"2D Eurocode 3", false, false, false, false, true, false, false, {actions, unity}, 1850},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Job job = r.threeD ? Job3D() : Job2D();
    job.StressCalculation3D = r.stress3D;
    job.ReinforcementData3D = r.reinforcement3D;
    job.ElasticStressCheck = r.elastic;
    job.StressCalculation = r.stress2D;
    job.ReinforcementCalc = r.reinforcement2D;
    job.Earthquake.SwitchedOn = r.earthquake;
    const EnvelopeTabs tabs = EnvelopeWindowTabs(job);
    EXPECT_EQ(tabs.Captions, r.tabs);
    EXPECT_EQ(tabs.HintTextNo, r.hint);
  }
}

TEST(EnvelopeWindowModel, DispatchOfEveryTab) {
  using E = EnvelopeEntry;
  struct Row {
    const char* name;
    bool threeD, stress3D, reinforcement3D, elastic;
    std::vector<E> entries;  // tabs 0 .. 3
  };
  // A tab number has no fixed meaning in 3D: tab 2 is reinforcement, stresses or unity depending
  // on the flags. The second row has both reinforcement and elastic on, to show that reinforcement
  // wins and leaves tab 3 without an entry.
  const Row rows[] = {
      {"2D", false, false, false, true, {E::Beam2D, E::Beam2D, E::Beam2D, E::Beam2D}},
      {"3D reinforcement first", true, true, true, true,
       {E::Forces3D, E::Forces3D, E::Reinforcement3D, E::None}},
      {"3D elastic", true, true, false, true, {E::Forces3D, E::Forces3D, E::Stresses3D, E::Unity3D}},
      {"3D Eurocode 3", true, true, false, false, {E::Forces3D, E::Forces3D, E::Unity3D, E::None}},
      {"3D no stresses", true, false, false, true, {E::Forces3D, E::Forces3D, E::None, E::None}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Job job = r.threeD ? Job3D() : Job2D();
    job.StressCalculation3D = r.stress3D;
    job.ReinforcementData3D = r.reinforcement3D;
    job.ElasticStressCheck = r.elastic;
    // All four numbers are tried even where the window has fewer tabs, so a number past the last
    // 3D tab must give None. Each row therefore needs four entries.
    for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(EnvelopeDispatch(job, tab), r.entries[static_cast<std::size_t>(tab)]) << tab;
  }
}

TEST(EnvelopeWindowModel, FontSizeBeamBoxAndHelpTopics) {
  // 9 x (640 + 480) / 1920 = 5.25 -> 5 -> at least 10, for a vector copy 7.
  EXPECT_EQ(EnvelopePlotFontSize({640, 480}, 1920, false), 10);
  EXPECT_EQ(EnvelopePlotFontSize({640, 480}, 1920, true), 7);
  EXPECT_EQ(EnvelopePlotFontSize({1600, 1200}, 1920, false), 13);  // 13.125
  EXPECT_EQ(EnvelopePlotFontSize({640, 480}, 0, false), 10);       // no screen: no division by 0

  // An index of -1 means that no list entry is chosen, and the typed text decides. The result
  // stays within 1 to the beam count: 999 becomes 12, and text without a number becomes 1.
  EXPECT_EQ(EnvelopeBeamChoice(-1, "999", 12), 12);
  EXPECT_EQ(EnvelopeBeamChoice(-1, "x", 12), 1);
  EXPECT_EQ(EnvelopeBeamChoice(-1, "", 12), 1);
  EXPECT_EQ(EnvelopeBeamChoice(-1, "  7", 12), 7);
  EXPECT_EQ(EnvelopeBeamChoice(-1, "0", 12), 1);
  // This number is too large even for 64 bits; it must end at the last beam and not wrap round to
  // some other one.
  EXPECT_EQ(EnvelopeBeamChoice(-1, "99999999999999999999", 12), 12);
  // A chosen index counts from 0 and goes before the text: index 4 is beam 5, whatever the box
  // says.
  EXPECT_EQ(EnvelopeBeamChoice(4, "whatever", 12), 5);
  EXPECT_EQ(EnvelopeBeamChoice(40, "", 12), 12);

  EXPECT_EQ(EnvelopeHelpTopic(Job2D(), 2), 443);
  EXPECT_EQ(EnvelopeHelpTopic(Job3D(), 2), 4120);
  EXPECT_EQ(EnvelopeHelpTopic(Job3D(), 0), 3400);
  EXPECT_EQ(EnvelopeHelpTopic(Job3D(), 3), 3400);
}

TEST(EnvelopeWindowModel, StartListAndHandOver) {
  Job job = Job2D(5);
  job.Earthquake.SwitchedOn = true;
  EnvelopeWindowState w;
  StartEnvelopeWindowState(job, w);
  // The five base cases are followed by the earthquake as number 6, so the last index, counted
  // from 0, is 5.
  EXPECT_EQ(w.CaseList, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(w.LastIndex, 5);
  EXPECT_EQ(w.RangeText, "1-6,");
  EXPECT_FALSE(w.ShowCombinations);

  // D19's click: base cases 1, 2 and 4.
  EnvelopeHandOver h;
  h.Beam = 3;
  h.Cases = {1, 2, 4};
  h.ListText = "1,2,4";
  // The returned text number tells the two kinds apart, 1423 for base cases and 1424 for
  // combinations. The list text is taken over as it is, without the closing comma that the start
  // text has.
  EXPECT_EQ(ApplyEnvelopeHandOver(h, w), 1423);
  EXPECT_EQ(w.CaseList, (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_EQ(w.LastIndex, 2);
  EXPECT_EQ(w.RangeText, "1,2,4");
  h.Combinations = true;
  h.Cases = {2};
  EXPECT_EQ(ApplyEnvelopeHandOver(h, w), 1424);
  EXPECT_TRUE(w.ShowCombinations);
  // An empty hand-over list keeps the window's own.
  h.Cases.clear();
  ApplyEnvelopeHandOver(h, w);
  // The 2 comes from the second hand-over, so these steps share one window state and must keep
  // their order.
  EXPECT_EQ(w.CaseList, std::vector<std::int32_t>{2});
}

TEST(EnvelopeWindowModel, CaseChoiceRanges) {
  struct Row {
    const char* text;
    bool combinations;
    bool accepted;
    std::vector<std::int32_t> list;
    int textNo;
    std::string message;
    bool beep;
  };
  // An item with nothing in it gives 1418 wherever it stands: as the whole text, between two
  // commas or after the last one. A descending range keeps its direction, so 5-3 lists 5, 4, 3.
  // Numbers beyond the job's cases end the message with the highest one allowed, 5 or 2.
  const Row rows[] = {
      {"1,3-5", false, true, {1, 3, 4, 5}, 0, "", false},
      {"5-3", false, true, {5, 4, 3}, 0, "", false},
      {"4-4", false, true, {4}, 0, "", false},
      {"1-2-5", false, false, {}, 4378, Text(4378), false},  // refused, as every range reader does
      {"", false, false, {}, 1418, Text(1418), false},
      {"1,,2", false, false, {}, 1418, Text(1418), false},
      {"1,", false, false, {}, 1418, Text(1418), false},
      {"1 ,2", false, false, {}, 1417, Text(1417), true},
      {"7", false, false, {}, 1419, Text(1419) + Text(1420) + "5", true},
      {"123456789", false, false, {}, 1419, Text(1419) + Text(1420) + "5", true},
      {"1-99999999", false, false, {}, 1419, Text(1419) + Text(1420) + "5", true},
      {"3", true, false, {}, 1421, Text(1421) + Text(1422) + "2", true},
      {"2,1", true, true, {2, 1}, 0, "", false},
  };
  const Job job = Job2D(5, 2);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EnvelopeWindowState w;
    StartEnvelopeWindowState(job, w);
    // Taken after the start list is filled in, so that a refused text is compared with real
    // contents and not with an empty state.
    const EnvelopeWindowState before = w;
    const EnvelopeRangeVerdict v = AcceptEnvelopeRange(job, r.text, r.combinations, w);
    EXPECT_EQ(v.Accepted, r.accepted);
    if (r.accepted) {
      EXPECT_EQ(w.CaseList, r.list);
      EXPECT_EQ(w.LastIndex, static_cast<std::int32_t>(r.list.size()) - 1);
      EXPECT_EQ(w.RangeText, std::string(r.text) + ",");
      EXPECT_EQ(w.ShowCombinations, r.combinations);
    } else {
      // These three are compared for refused texts only; in the accepted rows their values are
      // just fill.
      EXPECT_EQ(v.TextNo, r.textNo);
      EXPECT_EQ(v.Message, r.message);
      EXPECT_EQ(v.Beep, r.beep);
      // A refused text changes nothing.
      EXPECT_EQ(w.CaseList, before.CaseList);
      EXPECT_EQ(w.LastIndex, before.LastIndex);
      EXPECT_EQ(w.RangeText, before.RangeText);
    }
  }
  // The range reader's own example, on six base cases.
  EnvelopeWindowState six;
  ASSERT_TRUE(AcceptEnvelopeRange(Job2D(6, 0), "1,3-6", false, six).Accepted);
  EXPECT_EQ(six.CaseList, (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
  EXPECT_EQ(six.RangeText, "1,3-6,");

  // 52 items are too many.
  std::string many;
  // The comma goes before each item but the first, so no item is empty and each 1 is a valid case.
  // Only the count can cause the refusal, and repeated numbers count separately.
  for (int i = 0; i < 52; ++i) many += (i > 0 ? "," : "") + std::string("1");
  EnvelopeWindowState w;
  EXPECT_EQ(AcceptEnvelopeRange(job, many, false, w).TextNo, 9000);

  // With the earthquake on the earthquake case is the sixth base case.
  Job quake = job;
  quake.Earthquake.SwitchedOn = true;
  EXPECT_EQ(EnvelopeDefaultRange(quake, false), "1-6");
  EXPECT_TRUE(AcceptEnvelopeRange(quake, "6", false, w).Accepted);
  Job one = Job2D(1, 1);
  one.Earthquake.SwitchedOn = true;
  // With a single base case the default stays 1 even with the earthquake on, unlike the 1-6 of
  // five base cases.
  EXPECT_EQ(EnvelopeDefaultRange(one, false), "1");
  EXPECT_EQ(EnvelopeDefaultRange(one, true), "1");
  EXPECT_EQ(EnvelopeDefaultRange(job, true), "1-2");
}

}  // namespace
}  // namespace quorv::envelope_window_model_test
