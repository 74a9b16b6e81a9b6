/*
 * Holds the state behind the result chooser and passes each choice on to the program state, the 3D
 * view state and the neighbouring windows. The free functions define what an item index means for
 * the job; the model settles an index through them before using it. Create must run first, as it
 * fills the controls and the envelope lists. After that ChooseItem and ApplyTick carry most
 * changes, and Open brings the 3D window in line with them. Each peer is an optional callback that
 * is tested before it is called.
 */
#include "render3d/force_choice_3d.h"

#include <utility>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

constexpr std::string_view ValuesAtCursorName = "WaardenOpSchermTonen";

// Gives an empty text for 0, "1" for 1 and "1-5" for 5.
std::string AllCases(std::int32_t count) {
  if (count <= 0) return {};
  if (count == 1) return "1";
  return "1-" + std::to_string(count);
}

}  // namespace

std::vector<int> ForceChoiceItemTexts3D(const Job& job) {
  // With reinforcement data the layout is fixed at nine items, and the stress setting plays no
  // part.
  if (job.ReinforcementData3D) return {3341, 3342, 3343, 3344, 3345, 4879, 3346, 4880, 4444};
  std::vector<int> items{3341, 3342, 3343, 3344, 3345, 3346, 4444};
  // Appended last, so the unity check gets index 7 and the indices before it stay the same with or
  // without stresses.
  if (job.StressCalculation3D) items.push_back(1876);
  return items;
}

std::int32_t BendingZItem3D(const Job& job) { return job.ReinforcementData3D ? 6 : 5; }

std::int32_t SupportReactionsItem3D(const Job& job) { return job.ReinforcementData3D ? 8 : 6; }

std::int32_t SettledForceItem3D(const Job& job, std::int32_t item) {
  const auto count = static_cast<std::int32_t>(ForceChoiceItemTexts3D(job).size());
  // Example: without reinforcement data or stresses there are seven items, so item 7 is out of
  // range and becomes 5, bending about z.
  return item >= 0 && item < count ? item : BendingZItem3D(job);
}

bool ReinforcementItem3D(const Job& job, std::int32_t item) {
  return job.ReinforcementData3D && (item == 5 || item == 7);
}

bool UnityItem3D(const Job& job, std::int32_t item) {
  return !job.ReinforcementData3D && job.StressCalculation3D && item == 7;
}

std::int32_t KindTabOfItem3D(const Job& job, std::int32_t item) {
  // Settling comes first so that the comparisons below see only indices of the present layout. The
  // reactions are tested before the final return, which would otherwise class them as moments.
  item = SettledForceItem3D(job, item);
  if (item <= 2) return 1;
  if (item == SupportReactionsItem3D(job)) return -1;
  if (UnityItem3D(job, item)) return 2;
  return 0;
}

bool ReadShowValuesAtCursorSetting(const SettingsStore& store) {
  // The same name serves as the last part of the group and as the value inside it; reading and
  // writing must build it alike.
  const std::string group = std::string(MainSettingsKey) + "/" + std::string(ValuesAtCursorName);
  return store.ReadBool(group, ValuesAtCursorName).value_or(false);
}

void WriteShowValuesAtCursorSetting(SettingsStore& store, bool value) {
  const std::string group = std::string(MainSettingsKey) + "/" + std::string(ValuesAtCursorName);
  store.WriteBool(group, ValuesAtCursorName, value);
}

// The job, states and store are held by reference and must outlive the model; the peers are moved
// in and belong to it.
ForceChoiceModel3D::ForceChoiceModel3D(const Job& job, ProgramState& state, View3DState& view,
                                       SettingsStore& store, ForceChoicePeers3D peers)
    : job_(job), state_(state), view_(view), store_(store), peers_(std::move(peers)) {}

void ForceChoiceModel3D::Repaint() const {
  // The flag is set even with the 3D window closed; only the repaint call depends on the window.
  state_.Plot3D.ViewEditsChanged = true;
  if (Window3DOpen() && peers_.repaintWindow3D) peers_.repaintWindow3D();
}

void ForceChoiceModel3D::FollowKindTabs(std::int32_t item) const {
  const std::int32_t tab = KindTabOfItem3D(job_, item);
  // With both windows open the per-beam window wins: the envelope window is closed here, and the
  // second block asks again whether it is still open. A tab of -1 leaves the kind tab alone.
  if (peers_.perBeamWindowOpen && peers_.perBeamWindowOpen()) {
    if (peers_.envelopeWindowOpen && peers_.envelopeWindowOpen() && peers_.closeEnvelopeWindow)
      peers_.closeEnvelopeWindow();
    if (tab >= 0 && peers_.setPerBeamKindTab) peers_.setPerBeamKindTab(tab);
  }
  if (peers_.envelopeWindowOpen && peers_.envelopeWindowOpen()) {
    if (peers_.perBeamWindowOpen && peers_.perBeamWindowOpen() && peers_.closePerBeamWindow)
      peers_.closePerBeamWindow();
    if (tab >= 0 && peers_.setEnvelopeKindTab) peers_.setEnvelopeKindTab(tab);
  }
}

void ForceChoiceModel3D::Create() {
  // Counts as one additional base case behind the job's own when the earthquake load is on.
  earthquakeExtra_ = job_.Earthquake.SwitchedOn ? 1 : 0;
  // The envelope choice: every base case (the earthquake case too) and
  // every combination, envelopes off.
  JobDisplayState& d = state_.Display;
  TBereik bases, combinations;
  for (std::int32_t k = 1; k <= job_.BaseCaseCount + earthquakeExtra_; ++k) bases.push_back(k);
  for (std::int32_t k = 1; k <= job_.CombinationCount; ++k) combinations.push_back(k);
  controls_ = {};
  controls_.ItemTexts = ForceChoiceItemTexts3D(job_);
  controls_.EnvelopesEnabled = job_.BaseCaseCount != 1;
  d.EnvelopesChosen = false;
  d.EnvelopeBaseCases = std::move(bases);
  d.EnvelopeCombinations = std::move(combinations);
  // Example: three base cases plus the earthquake case give a last index of 3, while the range
  // text reads "1-3".
  lastBase_ = job_.BaseCaseCount + earthquakeExtra_ - 1;
  lastCombination_ = std::max(job_.CombinationCount - 1, 0);
  baseRange_ = job_.BaseCaseCount < 2 ? std::string("1") : AllCases(job_.BaseCaseCount);
  combinationRange_ = AllCases(job_.CombinationCount);
  view_.ForceTypeWindowOpen = true;
  // The controls and lists must be filled by now, since both calls read controls_ and may repaint
  // an open 3D window. The cursor choice read from the store is also written back to it.
  ChooseItem(BendingZItem3D(job_));
  ChooseValuesAtCursor(ReadShowValuesAtCursorSetting(store_));
  // Starting values for what ChooseItem and ApplyTick later restore. Without a hatching peer the
  // initial value is kept.
  savedTick_ = controls_.EnvelopesTicked;
  savedHatching_ = peers_.hatching ? peers_.hatching() : savedHatching_;
}

void ForceChoiceModel3D::Open() {
  state_.Display.EnvelopesChosen = controls_.EnvelopesTicked;
  if (Window3DOpen()) {
    Repaint();
  } else {
    if (peers_.createWindow3D) peers_.createWindow3D();
    // A new window has not seen the current choice, so the item is chosen again to set its case
    // tabs and repaint it.
    ChooseItem(controls_.Item);
  }
  // The creating peer may be absent or may not have opened a window; then there is nothing to show
  // or hide.
  if (!Window3DOpen()) return;
  const bool listHidden = controls_.EnvelopesTicked && controls_.Item == 6;
  if (peers_.setLoadCaseListVisible) peers_.setLoadCaseListVisible(!listHidden);
  if (peers_.setCaseTabsVisible) peers_.setCaseTabsVisible(!state_.Display.EnvelopesChosen);
}

void ForceChoiceModel3D::ChooseItem(std::int32_t item) {
  // Settle first, then write.
  const std::int32_t chosen = SettledForceItem3D(job_, item);
  const bool reinforcement = ReinforcementItem3D(job_, chosen);
  const bool boxAllowed = job_.BaseCaseCount != 1;
  bool tick = controls_.EnvelopesTicked, enabled = boxAllowed, saved = savedTick_;
  // With the earthquake load the reinforcement items have no envelope: the
  // box is unticked and disabled there and gets its tick back after.
  if (job_.Earthquake.SwitchedOn && reinforcement) {
    // The tick is saved only while the box is still enabled. Example: ticked at Mz, then item 5,
    // then item 7: the first step saves true, the second finds the box disabled and leaves it, and
    // going back to Mz restores the tick.
    if (controls_.EnvelopesEnabled) saved = controls_.EnvelopesTicked;
    tick = false;
    enabled = false;
  } else if (job_.Earthquake.SwitchedOn && !controls_.EnvelopesEnabled) {
    // Reached on leaving a reinforcement item; with a single base case the box stays unticked.
    tick = savedTick_ && boxAllowed;
  }
  // The tab texts are built before any member is written, so a failure while building them changes
  // nothing.
  std::vector<std::string> tabs;
  if (Window3DOpen() && job_.Earthquake.SwitchedOn && state_.Display.ResultPlot3D)
    for (std::int32_t k = 1; k <= job_.BaseCaseCount + earthquakeExtra_; ++k)
      tabs.push_back(Text(1399) + std::to_string(k));

  controls_.Item = chosen;
  controls_.ValuesAtCursorEnabled = !reinforcement;
  controls_.ClickPanelVisible = !controls_.EnvelopesTicked;
  // Written before ApplyTick runs. ApplyTick does not test this field, so the forced untick goes
  // through with the box disabled.
  controls_.EnvelopesEnabled = enabled;
  savedTick_ = saved;
  view_.ForceTypeItem = chosen;
  view_.SupportReactionsChosen3D = false;
  if (Window3DOpen() && job_.Earthquake.SwitchedOn) {
    if (!tabs.empty() && peers_.setCaseTabs) peers_.setCaseTabs(tabs);
    if (peers_.setCaseTabIndex) peers_.setCaseTabIndex(0);
  }
  // ApplyTick closes the per-beam and envelope windows, so it is called only when the tick really
  // changes.
  if (tick != controls_.EnvelopesTicked) ApplyTick(tick);
  Repaint();
  FollowKindTabs(chosen);
}

void ForceChoiceModel3D::TickEnvelopes(bool ticked) {
  // Only ticking is refused on a disabled box; unticking is accepted at any time.
  if (ticked && !controls_.EnvelopesEnabled) return;
  ApplyTick(ticked);
}

void ForceChoiceModel3D::ApplyTick(bool ticked) {
  // Read before anything is written, because the peer may throw.
  const bool hatching = peers_.hatching ? peers_.hatching() : savedHatching_;
  controls_.EnvelopesTicked = ticked;
  controls_.ClickPanelVisible = !ticked;
  controls_.LoadCasesEnabled = ticked;
  if (ticked) {
    showValuesAtCursor_ = false;
    view_.ForceTypeValuesAtCursor = false;
    // Ticking remembers the hatching of the ordinary plot, and unticking hands that value back.
    savedHatching_ = hatching;
  } else if (peers_.setHatching) {
    peers_.setHatching(savedHatching_);
  }
  // Both windows are closed at a change of tick, whichever way it goes.
  if (peers_.envelopeWindowOpen && peers_.envelopeWindowOpen() && peers_.closeEnvelopeWindow)
    peers_.closeEnvelopeWindow();
  if (peers_.perBeamWindowOpen && peers_.perBeamWindowOpen() && peers_.closePerBeamWindow)
    peers_.closePerBeamWindow();
  state_.Display.EnvelopesChosen = ticked;
  state_.Plot3D.ViewEditsChanged = true;
  view_.SupportReactionsChosen3D = controls_.Item == SupportReactionsItem3D(job_);
  if (!Window3DOpen()) return;
  if (peers_.setCaseTabsVisible) peers_.setCaseTabsVisible(!ticked);
  if (peers_.setLoadCaseListVisible) peers_.setLoadCaseListVisible(!ticked);
  if (peers_.repaintWindow3D) peers_.repaintWindow3D();
}

void ForceChoiceModel3D::ChooseValuesAtCursor(bool valuesAtCursor) {
  controls_.ValuesAtCursor = valuesAtCursor;
  showValuesAtCursor_ = valuesAtCursor;
  view_.ForceTypeValuesAtCursor = valuesAtCursor;
  if (valuesAtCursor && peers_.perBeamWindowOpen && peers_.perBeamWindowOpen() &&
      peers_.closePerBeamWindow)
    peers_.closePerBeamWindow();
  // Each choice is stored at once, not when the window closes.
  WriteShowValuesAtCursorSetting(store_, valuesAtCursor);
  if (Window3DOpen()) Open();
}

void ForceChoiceModel3D::SetCaseTab(std::int32_t tab) {
  // A tab index of -1, meaning no tab, is kept as 0.
  view_.ForceTypeCaseTab = std::max(0, tab);
}

void ForceChoiceModel3D::Closed() {
  // The flag is set before any peer is called, so a peer that closes a window and thereby comes
  // back here returns at once.
  if (closed_) return;
  closed_ = true;
  state_.Plot3D.ViewEditsChanged = false;
  state_.Display.ResultPlot3D = false;
  view_.SupportReactionsChosen3D = false;
  view_.ForceTypeWindowOpen = false;
  if (peers_.setMainItemEnabled) {
    peers_.setMainItemEnabled("perStaaf1", true);
    peers_.setMainItemEnabled("Combinatiestaaf1", true);
  }
  state_.Display.EnvelopesChosen = false;
  // The lists were filled by Create and are emptied here, so a later chooser has to fill them
  // again.
  state_.Display.EnvelopeBaseCases.clear();
  state_.Display.EnvelopeCombinations.clear();
  if (peers_.closeWindow3D) peers_.closeWindow3D();
  if (peers_.envelopeWindowOpen && peers_.envelopeWindowOpen() && peers_.closeEnvelopeWindow)
    peers_.closeEnvelopeWindow();
}

}  // namespace quorv
