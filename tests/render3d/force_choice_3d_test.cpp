/*
 * Puts the force chooser's model through creation, item choice, envelope ticking, click modes and
 * closing, and checks its control states together with the display and view state it writes. The
 * model reaches the windows round it through callbacks; Chooser fills these with lambdas that flip
 * flags and record calls, so no window is made. The job's flags must be set before Make(), because
 * creation derives the item list, the chosen item and the envelope ranges from them. The functions
 * that translate item indexes are tested on bare jobs without a model.
 */
#include "render3d/force_choice_3d.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "model/job.h"
#include "model/program_state.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"

namespace quorv::force_choice_3d_test {
namespace {

// The chooser with recorded windows round it.
struct Chooser {
  Job job;
  ProgramState state;
  View3DState view;
  // Declared before store, whose initialiser takes its path from here. The directory is deleted
  // with the Chooser, so settings written by one test do not reach the next.
  QTemporaryDir dir;
  SettingsStore store{dir.filePath("quorv.ini")};
  bool open3D = false, perBeamOpen = false;
  int repaints = 0, created = 0, closed3D = 0;
  std::vector<int> perBeamTabs;
  // Holds only names switched on; the peer drops the calls that switch an item off.
  std::vector<std::string> enabledItems;
  bool tabsVisible = true, listVisible = true;
  bool hatching = true;
  // Last member, so it is destroyed before the job, the states and the store it was built with.
  std::unique_ptr<ForceChoiceModel3D> model;

  Chooser(bool reinforcement, bool stresses, std::int32_t bases, std::int32_t combinations,
          bool quake = false) {
    job.ReinforcementData3D = reinforcement;
    job.StressCalculation3D = stresses;
    job.BaseCaseCount = bases;
    job.CombinationCount = combinations;
    job.Earthquake.SwitchedOn = quake;
  }
  // Wires the peers to this struct's members, then runs Create() and returns the model, which the
  // Chooser keeps owning. The lambdas hold this, so a Chooser must not be moved or copied
  // afterwards.
  ForceChoiceModel3D& Make() {
    ForceChoicePeers3D p;
    p.window3DOpen = [this] { return open3D; };
    p.createWindow3D = [this] {
      // Marks the window open as well as counting, so the next window3DOpen() query answers as it
      // would after a real creation.
      ++created;
      open3D = true;
    };
    p.repaintWindow3D = [this] { ++repaints; };
    p.setCaseTabsVisible = [this](bool v) { tabsVisible = v; };
    p.setLoadCaseListVisible = [this](bool v) { listVisible = v; };
    p.perBeamWindowOpen = [this] { return perBeamOpen; };
    p.closePerBeamWindow = [this] { perBeamOpen = false; };
    p.setPerBeamKindTab = [this](int t) { perBeamTabs.push_back(t); };
    p.setMainItemEnabled = [this](const char* n, bool e) {
      if (e) enabledItems.emplace_back(n);
    };
    p.closeWindow3D = [this] { ++closed3D; };
    p.hatching = [this] { return hatching; };
    p.setHatching = [this](bool h) { hatching = h; };
    model = std::make_unique<ForceChoiceModel3D>(job, state, view, store, p);
    model->Create();
    return *model;
  }
};

TEST(ForceChoiceModel3D, CreationByTheJob) {
  struct Row {
    const char* what;
    bool reinforcement, stresses, quake;
    std::int32_t bases, combinations;
    std::size_t items;
    std::int32_t chosen;
    bool boxEnabled;
    TBereik baseList;
    std::string baseText, combinationText;
  };
  // Bending Z is chosen at first in both layouts: index 6 with reinforcement data, 5 without, with
  // the same text number. In the earthquake row the list gains a fourth case for the earthquake,
  // while the text shows just the three base cases, "1-3".
  const Row rows[] = {
      {"reinforcement data", true, false, false, 2, 4, 9, 6, true, {1, 2}, "1-2", "1-4"},
      {"plain", false, false, false, 2, 1, 7, 5, true, {1, 2}, "1-2", "1"},
      {"stresses", false, true, false, 2, 0, 8, 5, true, {1, 2}, "1-2", ""},
      {"one base case", false, false, false, 1, 0, 7, 5, false, {1}, "1", ""},
      {"earthquake", false, false, true, 3, 0, 7, 5, true, {1, 2, 3, 4}, "1-3", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Chooser c(r.reinforcement, r.stresses, r.bases, r.combinations, r.quake);
    ForceChoiceModel3D& m = c.Make();
    EXPECT_EQ(m.Controls().ItemTexts.size(), r.items);
    EXPECT_EQ(m.Controls().Item, r.chosen);
    EXPECT_EQ(m.Controls().ItemTexts[static_cast<std::size_t>(r.chosen)], 3346);
    EXPECT_EQ(m.Controls().EnvelopesEnabled, r.boxEnabled);
    EXPECT_FALSE(c.state.Display.EnvelopesChosen);
    EXPECT_EQ(c.state.Display.EnvelopeBaseCases, r.baseList);
    EXPECT_EQ(m.BaseCaseRangeText(), r.baseText);
    EXPECT_EQ(m.CombinationRangeText(), r.combinationText);
    EXPECT_EQ(c.view.ForceTypeItem, r.chosen);
  }
}

TEST(ForceChoiceModel3D, ItemIndexesOfTheLayoutInForce) {
  Job plain, reinforced;
  plain.StressCalculation3D = true;
  reinforced.ReinforcementData3D = true;
  // item: kind tab with, without reinforcement data
  const std::array<std::array<int, 3>, 10> rows{{{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 0, 0}, {4, 0, 0},
                                                {5, 0, 0}, {6, 0, -1}, {7, 0, 2}, {8, -1, 0}, {42, 0, 0}}};
  // -1 stands for item 6 without and item 8 with reinforcement data. An index outside both
  // layouts, such as 42, gives tab 0.
  for (const auto& r : rows) {
    EXPECT_EQ(KindTabOfItem3D(reinforced, r[0]), r[1]) << r[0];
    EXPECT_EQ(KindTabOfItem3D(plain, r[0]), r[2]) << r[0];
  }
  // An index of the other layout reads as bending Z, never as its meaning there.
  EXPECT_EQ(SettledForceItem3D(plain, 8), 5);
  // Without reinforcement data item 7 exists only while stresses are calculated, so a kept 7 falls
  // back to 5 once they are off.
  plain.StressCalculation3D = false;
  EXPECT_EQ(SettledForceItem3D(plain, 7), 5);
  EXPECT_FALSE(UnityItem3D(reinforced, 7));
  EXPECT_TRUE(ReinforcementItem3D(reinforced, 7));
}

TEST(ForceChoiceModel3D, EnvelopeBoxWithTheEarthquakeLoad) {
  {
    SCOPED_TRACE("reinforcement data");
    Chooser c(true, false, 3, 0, true);
    ForceChoiceModel3D& m = c.Make();
    m.ChooseItem(4);
    m.TickEnvelopes(true);
    for (const std::int32_t item : {5, 7}) {
      m.ChooseItem(item);
      EXPECT_FALSE(m.Controls().EnvelopesTicked);
      EXPECT_FALSE(m.Controls().EnvelopesEnabled);
      EXPECT_FALSE(c.state.Display.EnvelopesChosen);
      EXPECT_FALSE(m.Controls().ValuesAtCursorEnabled);
    }
    // The test does not tick the box again: the model remembers the tick made on item 4 through
    // the two items that refuse envelopes, and restores it here.
    m.ChooseItem(4);
    EXPECT_TRUE(m.Controls().EnvelopesTicked);
    EXPECT_TRUE(m.Controls().EnvelopesEnabled);
    EXPECT_TRUE(c.state.Display.EnvelopesChosen);
  }
  {
    SCOPED_TRACE("no reinforcement data: item 5 is bending Z");
    Chooser c(false, false, 3, 0, true);
    ForceChoiceModel3D& m = c.Make();
    m.TickEnvelopes(true);
    m.ChooseItem(5);
    EXPECT_TRUE(m.Controls().EnvelopesTicked);
    EXPECT_TRUE(m.Controls().EnvelopesEnabled);
  }
}

TEST(ForceChoiceModel3D, HandlersAndClosing) {
  Chooser c(false, true, 2, 2);
  // Must be written before Make(), because the stored mode is read while the model is created.
  c.store.WriteBool("QUORV2.Instel/WaardenOpSchermTonen", "WaardenOpSchermTonen", true);
  ForceChoiceModel3D& m = c.Make();
  // The stored click mode, selected at creation.
  EXPECT_TRUE(m.Controls().ValuesAtCursor);
  EXPECT_EQ(c.created, 0);
  m.Open();
  EXPECT_EQ(c.created, 1);
  EXPECT_TRUE(c.tabsVisible);
  // Ticking hides the click modes and the case tabs, unticking gives the
  // hatching back.
  c.hatching = true;
  m.TickEnvelopes(true);
  EXPECT_FALSE(m.Controls().ClickPanelVisible);
  EXPECT_TRUE(m.Controls().LoadCasesEnabled);
  EXPECT_FALSE(c.tabsVisible);
  EXPECT_FALSE(m.ShowValuesAtCursor());
  // Cleared by hand, so that the true found after unticking can only come from the model's own
  // setHatching call.
  c.hatching = false;
  m.TickEnvelopes(false);
  EXPECT_TRUE(m.Controls().ClickPanelVisible);
  EXPECT_TRUE(c.tabsVisible);
  EXPECT_TRUE(c.hatching);
  // The per-beam window follows the kind tab of the item.
  c.perBeamOpen = true;
  m.ChooseItem(4);
  m.ChooseItem(1);
  EXPECT_EQ(c.perBeamTabs, (std::vector<int>{0, 1}));
  // The click mode goes into the setting; values at the cursor close the
  // per-beam window; an open 3D window is repainted.
  const int before = c.repaints;
  // The 3D window counts as open since Open(), which is why a repaint is due; the test leaves the
  // number of repaints free.
  m.ChooseValuesAtCursor(false);
  EXPECT_FALSE(ReadShowValuesAtCursorSetting(c.store));
  EXPECT_GT(c.repaints, before);
  m.ChooseValuesAtCursor(true);
  EXPECT_TRUE(ReadShowValuesAtCursorSetting(c.store));
  EXPECT_FALSE(c.perBeamOpen);
  // Closing.
  c.state.Display.ResultPlot3D = true;
  // Both flags are raised first, so that the false values after Closed() show a reset and not an
  // initial state.
  c.view.SupportReactionsChosen3D = true;
  m.Closed();
  EXPECT_TRUE(c.state.Display.EnvelopeBaseCases.empty());
  EXPECT_TRUE(c.state.Display.EnvelopeCombinations.empty());
  EXPECT_FALSE(c.state.Display.ResultPlot3D);
  EXPECT_FALSE(c.view.SupportReactionsChosen3D);
  EXPECT_FALSE(c.view.ForceTypeWindowOpen);
  EXPECT_EQ(c.enabledItems, (std::vector<std::string>{"perStaaf1", "Combinatiestaaf1"}));
  EXPECT_EQ(c.closed3D, 1);
}

TEST(ForceChoiceModel3D, AFailingPeerLeavesNoHalfSetItem) {
  Chooser c(true, false, 2, 0);
  ForceChoiceModel3D& m = c.Make();
  c.open3D = true;
  // Only two peers are given and Create() is not run, so the runtime_error has to come from the
  // repaint, the last step of the choice.
  ForceChoicePeers3D p;
  p.window3DOpen = [] { return true; };
  p.repaintWindow3D = [] { throw std::runtime_error("paint"); };
  ForceChoiceModel3D failing(c.job, c.state, c.view, c.store, p);
  EXPECT_THROW(failing.ChooseItem(4), std::runtime_error);
  // The item and its view state were written together before the repaint.
  EXPECT_EQ(failing.Controls().Item, 4);
  EXPECT_EQ(c.view.ForceTypeItem, 4);
  (void)m;
}

}  // namespace
}  // namespace quorv::force_choice_3d_test
