// The options dialog of the 2D load and result plots without its widgets:
// which boxes it enables, shows and ticks when it is created and each time
// it becomes active, what its boxes change at once and what Apply sets and
// stores. The options are program-wide flags every 2D plot reads at its
// next paint; the dialog changes no job data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace quorv {

class SettingsStore;
struct PlotWindowState;
struct ProgramState;
struct Settings;

// What the dialog's start depends on beyond the program's flags.
struct PlotOptionsContext2D {
  bool StaticCalculation = true;
  // The result options window is open ...
  bool ResultOptionsOpen = false;
  // ... with its elastic-stress choice visible and selected.
  bool ElasticStressChosen = false;
};

struct PlotOptionBox2D {
  bool Enabled = true;
  bool Visible = true;
  bool Ticked = false;
};

enum PlotOptionControl2D : std::int32_t {
  NodeNumbersBox2D,      // CheckBox1
  BeamNumbersBox2D,      // CheckBox2
  WholeScreenBox2D,      // CheckBox3
  ValuesBox2D,           // CheckBox4
  HatchingBox2D,         // CheckBox5
  RainbowBox2D,          // CheckBox6
  SameScaleBox2D,        // CheckBox7
  VectorClipboardBox2D,  // CheckBox8
  ScientificBox2D,       // CheckBox9
  FixedFontBox2D,        // CheckBox10
  SmoothLinesBox2D,      // CheckBox20
  PortraitRadio2D,       // RadioButton1
  LandscapeRadio2D,      // RadioButton2
  ColourPanel2D,         // Panel3 with RadioGroup1
  PlotOptionControlCount2D
};

class PlotOptions2D {
 public:
  PlotOptions2D(ProgramState& state, Settings& settings, SettingsStore& store);

  std::array<PlotOptionBox2D, PlotOptionControlCount2D> Boxes{};
  std::int32_t ColourItem = 0;  // RadioGroup1: 0 colours, 1 grey shades

  void FormCreate(const PlotOptionsContext2D& context);
  // Every activation reads the stored plot and load-scale settings again.
  void FormActivate();

  // The boxes that act at once.
  void SetShowValues(bool ticked);            // values
  void SetSameScaleForAllCases(bool ticked);  // same scale for all cases
  void SetVectorClipboard(bool ticked);       // vector clipboard format
  void SetScientificFormat(bool ticked);      // scientific format
  void SetFixedFontSize(bool ticked);         // fixed font size
  void SetSmoothLines(bool ticked);           // anti-aliased lines
  void ChooseReportColours(int item);
  // The font dialog's answer: the chosen name and size, or nothing when it
  // was cancelled (the fixed size is then off).
  void FontChosen(const std::optional<std::pair<std::string, int>>& font);

  // Apply sets the flags from the boxes and stores them. `loadWindow` is
  // the load and result window's state while it is open; true when the
  // dialog is to close (no such window to repaint).
  bool Apply(PlotWindowState* loadWindow);

 private:
  void ShowColourPanel();

  ProgramState& state_;
  Settings& settings_;
  SettingsStore& store_;
  bool staticCalculation_ = true;
};

}  // namespace quorv
