/*
 * Mirrors the options in plain box values and carries each change back to the program state, the
 * settings or the settings store. Construction fills the boxes, the click methods write through at
 * once, and Apply copies the remaining boxes back. Hatching and rainbow have no click method here,
 * so they reach the settings and the store only through Apply.
 */
#include "beamplot2d/per_beam_options.h"

#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv {

PerBeamOptions::PerBeamOptions(ProgramState& state, Settings& settings, SettingsStore& store,
                               bool* showValues, bool combinationBeamMode)
    : state_(state), settings_(settings), store_(store), showValues_(showValues) {
  NumberBoxesEnabled = combinationBeamMode;
  NodeNumbers = state_.BeamPlotNodeNumbers;
  BeamNumbers = state_.BeamPlotBeamNumbers;
  if (showValues_ != nullptr) Values = *showValues_;
  // Must come before VectorFormat is copied and before ShowColourChoice, which both use the
  // setting read here.
  ReadClipboardFormatSetting(store_, settings_);
  VectorFormat = settings_.VectorFormatToClipboard;
  FixedFontSize = settings_.PlotFontFixed;
  ShowColourChoice();
  Activate();
}

void PerBeamOptions::Activate() {
  // Reading the store again replaces ticks for hatching and rainbow that were not applied yet.
  ReadPlotColourSettings(store_, settings_);
  Hatching = settings_.HatchingOn;
  Rainbow = settings_.RainbowColoursOn;
}

void PerBeamOptions::ShowColourChoice() {
  ColourChoiceVisible = state_.PlotColourChoice && !settings_.VectorFormatToClipboard;
  // While the choice is hidden, PictureColours keeps its previous value.
  if (ColourChoiceVisible) PictureColours = state_.Display.ReportPictureColours;
}

void PerBeamOptions::ClickNodeNumbers() {
  NodeNumbers = !NodeNumbers;
  state_.BeamPlotNodeNumbers = !state_.BeamPlotNodeNumbers;
}

void PerBeamOptions::ClickBeamNumbers() {
  BeamNumbers = !BeamNumbers;
  state_.BeamPlotBeamNumbers = !state_.BeamPlotBeamNumbers;
}

void PerBeamOptions::ClickValues() {
  Values = !Values;
  if (showValues_ != nullptr) *showValues_ = !*showValues_;
}

void PerBeamOptions::ClickVectorFormat(bool on) {
  VectorFormat = on;
  // Set before ShowColourChoice runs, because that tests the setting and not the box.
  settings_.VectorFormatToClipboard = on;
  WriteClipboardFormatSetting(store_, settings_);
  if (state_.PlotColourChoice) ShowColourChoice();
}

void PerBeamOptions::ClickFixedFontSize(bool on) {
  FixedFontSize = on;
  settings_.PlotFontFixed = on;
  WriteFontSettings(store_, settings_);
}

void PerBeamOptions::ChoosePictureColours(int item) {
  PictureColours = item;
  state_.Display.ReportPictureColours = item;
}

void PerBeamOptions::FontChosen(bool ok, const std::string& name, int size) {
  if (ok) {
    settings_.PlotFontName = name;
    settings_.PlotFontSize = size;
  }
  // Cancel switches the fixed font off but leaves the stored name and size as they were.
  settings_.PlotFontFixed = ok;
  FixedFontSize = ok;
  WriteFontSettings(store_, settings_);
}

bool PerBeamOptions::Apply() {
  state_.BeamPlotNodeNumbers = NodeNumbers;
  state_.BeamPlotBeamNumbers = BeamNumbers;
  if (showValues_ != nullptr) *showValues_ = Values;
  settings_.HatchingOn = Hatching;
  settings_.RainbowColoursOn = Rainbow;
  WritePlotColourSettings(store_, settings_);
  return !state_.CalcReportInEditor;
}

}  // namespace quorv
