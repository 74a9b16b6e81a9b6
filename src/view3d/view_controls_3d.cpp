/*
 * Computes what the view controls show and set, as numbers and texts, without touching a widget.
 * Positions, box texts and job data come in as arguments, and the results go back to the caller to
 * be written into boxes or the camera. Two parts carry state from call to call: a rotation is set
 * up once by StartRotation3D and then turned by RotationTick3D, and UpDownScale3D counts the steps
 * that change its multiplier. The caller keeps both objects.
 */
#include "view3d/view_controls_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "view3d/double_click_edits_3d.h"

namespace quorv {

namespace {

std::string TrimmedText(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string RotationBoxExitText3D(const std::string& text) {
  return FormatFixed(std::clamp(BoxValue3D(text), -1.0, 1.0), 6, 3);
}

std::string RotationTrackText3D(int position) {
  return FormatFixed((position - 5) / 5.0, 5, 3);
}

std::string ViewTrackText3D(double reference, int position) {
  return FormatFixed(reference * (1.0 + position), 8, 3);
}

double EyeAngleFromTrack3D(double base, int position) {
  // Base 0.8 gives a step of 0.05: position 0 gives 0.05, 15 the base 0.8 and 30 gives 31 steps,
  // 1.55.
  const double step = base / 16.0;
  const int d = std::abs(position - 15);
  double used = 0.0;
  // In whole steps, so that position 0 gives the step itself exactly.
  if (position <= 15) {
    used = step * (16 - d);
    if (used <= step) used = step;
  } else {
    used = step * (16 + d);
    if (std::abs(used) <= step) used = step;
  }
  return used;
}

std::vector<std::pair<int, std::string>> PlaneViewBoxes3D(int plane, const std::array<double, 3>& c,
                                                          const std::array<double, 3>& eye) {
  const auto centre = [&](int k) { return FormatFixed(c[static_cast<std::size_t>(k)], 10, 3); };
  // The eye stands over the model's centre on the plane's normal, on the
  // default eye's side and as far from the centre as the default eye, so
  // that the eye angle still takes in the whole frame: an eye on the global
  // axis while the view point stays at the centre would see the frame edge
  // on. An eye coordinate of 0 stands for "not given", hence the small value.
  const auto over = [&](int k) {
    const double v = c[static_cast<std::size_t>(k)];
    return std::fabs(v) < 0.0005 ? std::string("0.00001") : centre(k);
  };
  double distance = 0.0;
  for (std::size_t k = 0; k < 3; ++k) distance += (eye[k] - c[k]) * (eye[k] - c[k]);
  distance = std::sqrt(distance);
  const auto out = [&](int k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // For centre (0, 0, 0) and default eye (3, 4, 12) the distance is 13, so plane 0 puts 13.000
    // into box 6.
    return FormatFixed(c[i] + (eye[i] < c[i] ? -distance : distance), 10, 3);
  };
  std::vector<std::pair<int, std::string>> boxes;
  switch (plane) {
    case 0:
      boxes = {{4, over(0)}, {5, over(1)}, {6, out(2)}, {8, "-1.0"}};
      break;
    case 1:
      boxes = {{4, over(0)}, {5, out(1)}, {6, over(2)}, {9, "1.000"}};
      break;
    default:
      boxes = {{4, out(0)}, {5, over(1)}, {6, over(2)}};
      break;
  }
  // Boxes 1 to 3 go in behind the three eye entries, which each case supplies, and before a
  // rotation box if there is one.
  for (int k = 0; k < 3; ++k) boxes.insert(boxes.begin() + 3 + k, {1 + k, centre(k)});
  return boxes;
}

RotationAngle3D StartRotation3D(double a, double b) {
  RotationAngle3D r;
  // The full-circle angle: the eye starts where it stands in every quadrant.
  r.Angle = a == 0.0 && b == 0.0 ? 0.0 : std::atan2(b, a);
  r.Step = std::numbers::pi / 30.0;
  r.Radius = std::sqrt(a * a + b * b);
  return r;
}

std::pair<double, double> RotationTick3D(RotationAngle3D& r) {
  // From (0, 10) the angle starts at 90 degrees with radius 10; the first tick gives 96 degrees
  // and (-1.045, 9.945).
  r.Angle += r.Step;
  if (r.Angle > 2.0 * std::numbers::pi) r.Angle -= 2.0 * std::numbers::pi;
  return {r.Radius * std::cos(r.Angle), r.Radius * std::sin(r.Angle)};
}

int RotationInterval3D(int speed) {
  // A higher speed shortens the interval: 1 gives 1000 ms and 1000 gives 1 ms, never 0.
  return 1001 - std::clamp(speed, 1, 1000);
}

double SectionScaleOfUpDown1(int position) {
  const double v = 1.0 - (10 - position) / 10.0;
  return v <= 0.0 || v < 0.001 ? 0.001 : v;
}

double ScaleStepOfUpDown2(UpDownScale3D& s, int position) {
  s.StepCount += 1;
  // The multiplier changes before the scale is formed from it, and a position equal to the last
  // one counts as down. Position 18 with multiplier 2 gives 1.2 x 2 = 2.4.
  if (s.StepCount > 5) {
    s.StepCount = 0;
    if (position > s.LastPos)
      s.Multiplier *= 2.0;
    else
      s.Multiplier *= 0.5;
  }
  double v = (1.0 - (15 - position) / 15.0) * s.Multiplier;
  if (v <= 0.0 || v < 0.04) v = 0.04;
  s.LastPos = position;
  return v;
}

double DisplacementOfUpDown3(double base, double multiplier, int position) {
  const double v = (1.0 - (14 - position) / 15.0) * base * multiplier;
  return v <= 0.0 || v < 0.001 ? 0.001 : v;
}

int MarkNumber3D(int itemIndex, const std::string& typed, int count) {
  int n = 1;
  if (itemIndex >= 0) {
    n = itemIndex + 1;
  } else {
    const double v = BoxValue3D(typed);
    // A NaN fails this test and leaves 1. The cut at 1e9 comes before the cast, as an int cannot
    // hold every double; 3.9 becomes 3.
    if (v >= 1.0) n = v > 1e9 ? 1000000000 : static_cast<int>(v);
  }
  // The upper bound is at least 1, because clamp needs ordered bounds; an empty job gives 1.
  return std::clamp(n, 1, std::max(1, count));
}

std::optional<std::string> CaseTabHint3D(const Job& job, bool showBaseCases, int tab, bool earthquakeTab,
                                         int plotKind) {
  if (plotKind == PlotEigenmodes3D || tab < 0) return std::nullopt;
  const auto k = static_cast<std::size_t>(tab) + 1;
  if (showBaseCases) {
    if (tab + 1 <= job.BaseCaseCount) {
      // The texts are counted from 1. A case without an entry gives an empty hint, which differs
      // from no hint.
      if (k < job.BaseCaseTexts.size()) return TrimmedText(job.BaseCaseTexts[k]);
      return std::string();
    }
    if (earthquakeTab) return Text(4633);
    return std::nullopt;
  }
  if (tab + 1 <= job.CombinationCount && k < job.CombinationTexts.size())
    return TrimmedText(job.CombinationTexts[k]);
  return std::nullopt;
}

int HelpContextOf3D(int plotKind, bool resultsShown, bool animateEigenmodes) {
  if (plotKind == PlotDisplacements3D) return 3460;
  // Geometry with results has to be tested before plain geometry further down, or it would get
  // 3520.
  if (plotKind == PlotGeometry && resultsShown) return 3460;
  if (plotKind == PlotNodalLoads && !resultsShown) return 3480;
  if (plotKind == PlotBeamLoads && !resultsShown) return 3500;
  if (plotKind == PlotGeometry) return 3520;
  if (plotKind == PlotBeamForces) return 3580;
  if (plotKind == PlotEigenmodes3D) return animateEigenmodes ? 466 : 461;
  return 3060;
}

}  // namespace quorv
