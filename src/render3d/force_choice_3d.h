// The chooser of the whole-frame result plot of a 3D job: which result the
// force plot shows on every beam (a stress resultant, the required
// reinforcement, the support reactions or the unity check), whether as
// envelopes over several cases, and what a click on a beam does. The logic
// lives here, without widgets; the window (render3d/ui/) shows it and hands
// its clicks to the handlers, and the 3D window and the windows round it
// are reached through the peers.
//
// Each handler settles what it will write first and writes afterwards, so a
// handler that fails half-way (an exception from a peer) leaves no
// half-set state behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/model_types.h"

namespace quorv {

struct Job;
struct ProgramState;
struct View3DState;
class SettingsStore;

// ---- The item layout -----------------------------------------------------------------
// With reinforcement data: 0 N, 1 Vy, 2 Vz, 3 Mx, 4 My, 5 reinforcement Y,
// 6 Mz, 7 reinforcement Z, 8 reactions. Without: 0-4 as before, 5 Mz,
// 6 reactions, 7 the unity check (only with stresses calculated). Every
// reader takes the meaning of an index from these functions.

// The text numbers of the items, in order.
std::vector<int> ForceChoiceItemTexts3D(const Job& job);
// The index of bending about z and of the support reactions.
std::int32_t BendingZItem3D(const Job& job);
std::int32_t SupportReactionsItem3D(const Job& job);
// An index of the layout in force; any other reads as bending Z.
std::int32_t SettledForceItem3D(const Job& job, std::int32_t item);
// Items 5 and 7 with reinforcement data.
bool ReinforcementItem3D(const Job& job, std::int32_t item);
// The unity item (7 without reinforcement data).
bool UnityItem3D(const Job& job, std::int32_t item);
// The kind tab of the per-beam and envelope windows for an item: 1 forces,
// 0 moments, 2 the unity check; -1 leaves the tab as it is.
std::int32_t KindTabOfItem3D(const Job& job, std::int32_t item);

// The setting WaardenOpSchermTonen (values at the mouse cursor), read and
// written whatever the start-up rights test said; false when absent.
bool ReadShowValuesAtCursorSetting(const SettingsStore& store);
void WriteShowValuesAtCursorSetting(SettingsStore& store, bool value);

// ---- The windows round the chooser -----------------------------------------------------
struct ForceChoicePeers3D {
  std::function<bool()> window3DOpen;
  std::function<void()> createWindow3D;  // a new 3D window owned by the chooser
  std::function<void()> repaintWindow3D;
  std::function<void(bool)> setLoadCaseListVisible;  // ComboBox3
  std::function<void(bool)> setCaseTabsVisible;      // TabSet1
  std::function<void(const std::vector<std::string>&)> setCaseTabs;
  std::function<void(int)> setCaseTabIndex;
  std::function<bool()> perBeamWindowOpen;
  std::function<void()> closePerBeamWindow;
  std::function<void(int)> setPerBeamKindTab;
  std::function<bool()> envelopeWindowOpen;
  std::function<void()> closeEnvelopeWindow;
  std::function<void(int)> setEnvelopeKindTab;
  std::function<void()> closeWindow3D;  // only a window the chooser created
  std::function<void(const char*, bool)> setMainItemEnabled;
  std::function<void(bool)> setHatching;
  std::function<bool()> hatching;
};

// What the window shows.
struct ForceChoiceControls3D {
  std::vector<int> ItemTexts;
  std::int32_t Item = 0;
  bool EnvelopesTicked = false;
  bool EnvelopesEnabled = true;
  bool LoadCasesEnabled = false;  // "Load cases"
  bool ClickPanelVisible = true;  // the two click-mode buttons
  bool ValuesAtCursor = false;    // RadioButton1 selected (else RadioButton2)
  bool ValuesAtCursorEnabled = true;
};

class ForceChoiceModel3D {
 public:
  ForceChoiceModel3D(const Job& job, ProgramState& state, View3DState& view,
                     SettingsStore& store, ForceChoicePeers3D peers);

  // Creation: the layout, bending Z chosen, envelopes off with every case
  // in the lists, the click mode from the setting.
  void Create();
  // "&Open": the 3D window opened on the choice, or repainted.
  void Open();
  void ChooseItem(std::int32_t item);
  void TickEnvelopes(bool ticked);
  void ChooseValuesAtCursor(bool valuesAtCursor);
  // After the load-case window stored new lists.
  void LoadCasesStored() { Open(); }
  // The case tab of the 3D window, which follows every tab click there.
  void SetCaseTab(std::int32_t tab);
  // Closing by any route.
  void Closed();

  const ForceChoiceControls3D& Controls() const { return controls_; }
  // The range texts of the envelope lists at creation (the earthquake case
  // is not named in the base-case text).
  const std::string& BaseCaseRangeText() const { return baseRange_; }
  const std::string& CombinationRangeText() const { return combinationRange_; }
  std::int32_t EnvelopeLastBaseIndex() const { return lastBase_; }
  std::int32_t EnvelopeLastCombinationIndex() const { return lastCombination_; }
  bool ShowValuesAtCursor() const { return showValuesAtCursor_; }
  bool Closing() const { return closed_; }

 private:
  bool Window3DOpen() const { return peers_.window3DOpen && peers_.window3DOpen(); }
  void Repaint() const;
  void FollowKindTabs(std::int32_t item) const;
  void ApplyTick(bool ticked);

  const Job& job_;
  ProgramState& state_;
  View3DState& view_;
  SettingsStore& store_;
  ForceChoicePeers3D peers_;
  ForceChoiceControls3D controls_;
  std::int32_t earthquakeExtra_ = 0;
  bool savedTick_ = false;
  bool savedHatching_ = true;
  bool showValuesAtCursor_ = false;
  bool closed_ = false;
  std::string baseRange_, combinationRange_;
  std::int32_t lastBase_ = 0, lastCombination_ = 0;
};

}  // namespace quorv
