// What the 3D plot-options window decides apart from its controls: the
// lattice counts typed into it, the rotation-vector box of a reversed Z
// axis, the enabled, shown and ticked states its boxes start with, and the
// settings its Apply and its at-once boxes write.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorv {

class SettingsStore;
struct JobDisplayState;
struct Settings;

// A lattice count from its box: the whole value, at least 2; a text that is
// not a finite number gives 2.
std::int32_t LatticeCountFromText(const std::string& text);

// The rotation-vector Z box after Apply: -|value| with the Z axis reversed,
// else |value|, in 5:3; a box that holds no number reads 0.
std::string ZAxisBoxText(const std::string& boxText, bool reversed);

// The flags the window's start depends on.
struct PlotOptionsContext3D {
  std::int32_t PlotKind = 0;
  bool OptionsFrom3DWindow = false;
  bool StaticCalculation3D = true;
  bool SupportReactionsChosen3D = false;
  bool PlotColourChoice = false;
  bool ForceChooserOnItem6 = false;  // the force-type window open on its item 6
};

struct OptionBox3D {
  bool Enabled = true;
  bool Visible = true;
  bool Ticked = false;
};

// The boxes by control, as the window starts.
enum PlotOptionControl3D : std::int32_t {
  NodeNumbersBox,       // CheckBox1
  BeamNumbersBox,       // CheckBox2
  LocalAxesBox,         // CheckBox3
  LocalDirectionBox,    // CheckBox4
  ReversedXBox,         // CheckBox5 (never shown)
  ReversedYBox,         // CheckBox6 (never shown)
  ReversedZBox,         // CheckBox7
  HingesBox,            // CheckBox8
  SupportsBox,          // CheckBox9
  HatchingBox,          // CheckBox10
  RainbowBox,           // CheckBox11
  LatticeBox,           // CheckBox12
  SectionHeightBox,     // CheckBox13
  AlongLengthRadio,     // RadioButton3
  MidLengthRadio,       // RadioButton4
  WholeScreenBox,       // CheckBox14
  AxisMarkersBox,       // CheckBox15
  SameScaleBox,         // CheckBox17
  LoadValuesBox,        // CheckBox18
  ScientificBox,        // CheckBox19
  SmoothLinesBox,       // CheckBox20
  FixedFontBox,         // CheckBox21
  VectorClipboardBox,   // CheckBox16
  FontButton,           // BitBtn4
  LatticeCountsPanel,   // the three count boxes
  ColourGroup,          // RadioGroup1
  PlotOptionControlCount3D
};

struct PlotOptionsStart3D {
  std::array<OptionBox3D, PlotOptionControlCount3D> Boxes{};
  bool Landscape = false;
  std::int32_t ColourItem = 0;
};

// The states of the creation, from the globals (`smoothLines` is the
// canvas's); the settings it reads are read before.
PlotOptionsStart3D PlotOptionsAtCreation3D(const PlotOptionsContext3D& context,
                                           const JobDisplayState& display, const Settings& settings,
                                           bool smoothLines);

// Writes what Apply and the at-once boxes store: hatching, rainbow colours,
// the printing direction, the load scale over cases, the load values, the
// font and the 3D plot flags.
void SavePlotOptions3D(SettingsStore& store, const JobDisplayState& display,
                       const Settings& settings);

}  // namespace quorv
