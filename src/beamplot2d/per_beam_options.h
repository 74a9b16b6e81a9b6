// The options of the per-beam plots as the options window shows them,
// without widgets: which numbers and values the combination-beam page
// writes, hatching and rainbow colours, the clipboard format, the plot
// font and the colour depth of plots pasted into the output text. The box
// states are the window's; each control's effect on the options and the
// settings store is here, so that tests drive it as the user would.
#pragma once

#include <string>

namespace quorv {

struct ProgramState;
struct Settings;
class SettingsStore;

class PerBeamOptions {
 public:
  // `showValues`: the open per-beam window's field, null while it is closed;
  // `combinationBeamMode`: the node, beam and values boxes are offered.
  PerBeamOptions(ProgramState& state, Settings& settings, SettingsStore& store, bool* showValues,
                 bool combinationBeamMode);

  // The boxes as the user sees them.
  bool NodeNumbers = false, BeamNumbers = false, Values = false;  // CheckBox1..3
  bool Hatching = false, Rainbow = false;                         // CheckBox4, CheckBox5
  bool VectorFormat = false;                                       // CheckBox8
  bool FixedFontSize = false;                                      // CheckBox10
  int PictureColours = 0;                                          // RadioGroup1
  bool NumberBoxesEnabled = false;
  bool ColourChoiceVisible = false;  // Panel3

  // Showing the options changes none of them.
  void Activate();  // hatching and rainbow read again from the store

  // The controls' immediate effects.
  void ClickNodeNumbers();
  void ClickBeamNumbers();
  void ClickValues();
  void ClickVectorFormat(bool on);
  void ClickFixedFontSize(bool on);
  void ChoosePictureColours(int item);
  // The font dialog's answer: OK with the chosen font, or Cancel.
  void FontChosen(bool ok, const std::string& name = {}, int size = 0);

  // Apply: every box into its option, hatching and rainbow written; true
  // when the window is to close (the output is no calculation report in
  // the editor).
  bool Apply();

  void SetShowValues(bool* showValues) { showValues_ = showValues; }

 private:
  void ShowColourChoice();
  ProgramState& state_;
  Settings& settings_;
  SettingsStore& store_;
  bool* showValues_;
};

}  // namespace quorv
