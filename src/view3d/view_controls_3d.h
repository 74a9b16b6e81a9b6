// The view controls of the 3D window as numbers and texts: what the track
// bars and the rotation boxes write, the eye angle of its track bar, the
// plane views, the rotation animation about a global axis, the up-down
// scales, the mark boxes, the case tab's hint and the help context of the
// plot shown. The window writes what these give into its boxes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorv {

struct Job;

// A rotation box left: its value limited to -1 .. 1 in 6:3.
std::string RotationBoxExitText3D(const std::string& text);
// TrackBar3-5 (0 .. 10): (position - 5) / 5 in 5:3.
std::string RotationTrackText3D(int position);
// TrackBar6-11: reference x (1 + position) in 8:3.
std::string ViewTrackText3D(double reference, int position);
// TrackBar12 (0 .. 30, 15 neutral): the eye angle (radians) from its base.
double EyeAngleFromTrack3D(double base, int position);

// The boxes a plane view writes (box number, text); plane 0 X-Y, 1 X-Z, 2 Y-Z:
// the view point at the model's centre, the eye over it on the plane's
// normal at the default eye's coordinate along that normal.
std::vector<std::pair<int, std::string>> PlaneViewBoxes3D(int plane, const std::array<double, 3>& centre,
                                                          const std::array<double, 3>& defaultEye);

// ---- The rotation animation about one axis ---------------------------------------------------

struct RotationAngle3D {
  double Angle = 0.0, Step = 0.0, Radius = 0.0;
};
// From the two eye coordinates across the axis (a, b): the angle of the
// eye about the axis, a step of 6 degrees and the distance from the axis.
RotationAngle3D StartRotation3D(double a, double b);
// One step: the angle turned on (back by a full turn past it) and the two
// eye coordinates across the axis.
std::pair<double, double> RotationTick3D(RotationAngle3D& r);
// The tick interval in ms of speed 1 .. 1000.
int RotationInterval3D(int speed);

// ---- The up-down scales (the position is the one before the step) -------------------------------

// UpDown1: the section-height scale, at least 0.001.
double SectionScaleOfUpDown1(int position);

struct UpDownScale3D {
  double Multiplier = 1.0;  // UpDownMultiplier3D
  int LastPos = 1;          // UpDownLastPos3D
  int StepCount = 0;        // UpDownStepCount3D
};
// UpDown2: every sixth step doubles (up) or halves (down) the multiplier;
// the scale, at least 0.04.
double ScaleStepOfUpDown2(UpDownScale3D& s, int position);
// UpDown3: the displacement factor from its base, at least 0.001.
double DisplacementOfUpDown3(double base, double multiplier, int position);

// ---- Marks, hints and help -------------------------------------------------------------------

// The beam or node a mark box names: the item + 1, else the typed number
// (1 for none or no number), limited to 1 .. count.
int MarkNumber3D(int itemIndex, const std::string& typed, int count);

// The hint of the case tab `tab` (0-based): the trimmed text of its case,
// the earthquake text, or none (kind 7, no tab, no such case).
std::optional<std::string> CaseTabHint3D(const Job& job, bool showBaseCases, int tab, bool earthquakeTab,
                                         int plotKind);

// The help context of the window for the plot shown.
int HelpContextOf3D(int plotKind, bool resultsShown, bool animateEigenmodes);

}  // namespace quorv
