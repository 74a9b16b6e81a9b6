// The numbers and texts of the 3D window's view controls, checked by hand:
// track bars, rotation boxes, eye angle, plane views, the rotation about an
// axis, the up-down scales, the mark boxes, the tab hint and the help context.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "view3d/view_controls_3d.h"

namespace quorv::view_controls_3d_test {
namespace {

TEST(ViewControls3D, BoxesAndTrackBarsWriteTheirFixedForms) {
  EXPECT_EQ(RotationBoxExitText3D("2.5"), " 1.000");
  EXPECT_EQ(RotationBoxExitText3D("-7"), "-1.000");
  EXPECT_EQ(RotationBoxExitText3D("0.25"), " 0.250");
  EXPECT_EQ(RotationBoxExitText3D("abc"), " 0.000");
  EXPECT_EQ(RotationTrackText3D(0), "-1.000");
  EXPECT_EQ(RotationTrackText3D(10), "1.000");
  EXPECT_EQ(RotationTrackText3D(6), "0.200");
  for (double reference : {12.5, -3.0, 0.0}) EXPECT_EQ(ViewTrackText3D(reference, -1), "   0.000");
  EXPECT_EQ(ViewTrackText3D(12.5, 0), "  12.500");
  EXPECT_EQ(ViewTrackText3D(12.5, 2), "  37.500");
}

TEST(ViewControls3D, EyeAngleTrackBarSixteenthsOfTheBase) {
  const double base = 0.8;
  EXPECT_DOUBLE_EQ(EyeAngleFromTrack3D(base, 0), base / 16);
  EXPECT_DOUBLE_EQ(EyeAngleFromTrack3D(base, 15), base);
  EXPECT_DOUBLE_EQ(EyeAngleFromTrack3D(base, 14), base * 15 / 16);
  EXPECT_DOUBLE_EQ(EyeAngleFromTrack3D(base, 30), base * 31 / 16);
}

// The eye over the centre on the plane's normal, on the default eye's side
// and at its distance from the centre (here 100 sqrt 3 = 173.205); a centre
// coordinate of 0 is given as the small value, since an eye coordinate of 0
// means "none".
TEST(ViewControls3D, PlaneViewsPutTheEyeOnTheNormalThroughTheCentre) {
  const std::array<double, 3> centre{5.0, 0.0, 12.0};
  using Boxes = std::vector<std::pair<int, std::string>>;
  const std::string c0 = "     5.000", c1 = "     0.000", c2 = "    12.000";
  const std::array<double, 3> above{105.0, 100.0, 112.0};
  EXPECT_EQ(PlaneViewBoxes3D(0, centre, above),
            (Boxes{{4, c0}, {5, "0.00001"}, {6, "   185.205"}, {1, c0}, {2, c1}, {3, c2}, {8, "-1.0"}}));
  EXPECT_EQ(PlaneViewBoxes3D(1, centre, above),
            (Boxes{{4, c0}, {5, "   173.205"}, {6, c2}, {1, c0}, {2, c1}, {3, c2}, {9, "1.000"}}));
  EXPECT_EQ(PlaneViewBoxes3D(2, centre, above),
            (Boxes{{4, "   178.205"}, {5, "0.00001"}, {6, c2}, {1, c0}, {2, c1}, {3, c2}}));
  // An eye on the other side of the centre looks from there.
  const std::array<double, 3> below{-95.0, -100.0, -88.0};
  EXPECT_EQ(PlaneViewBoxes3D(1, centre, below)[1], (std::pair<int, std::string>{5, "  -173.205"}));
}

TEST(ViewControls3D, RotationStartsWhereTheEyeStandsInEveryQuadrant) {
  // cos 6 deg = 0.99452, sin 6 deg = 0.10453.
  struct Case {
    double a, b, first, second;
  } cases[] = {{10, 0, 9.945, 1.045},   {5, 5, 4.450, 5.495},    {0, 10, -1.045, 9.945},
               {-10, 0, -9.945, -1.045}, {-5, -5, -4.450, -5.495}, {0, -10, 1.045, -9.945}};
  for (const Case& c : cases) {
    RotationAngle3D r = StartRotation3D(c.a, c.b);
    EXPECT_DOUBLE_EQ(r.Step, std::numbers::pi / 30);
    EXPECT_DOUBLE_EQ(r.Radius, std::hypot(c.a, c.b));
    const auto [u, v] = RotationTick3D(r);
    EXPECT_NEAR(u, c.first, 5e-4) << c.a << "," << c.b;
    EXPECT_NEAR(v, c.second, 5e-4) << c.a << "," << c.b;
  }
  EXPECT_DOUBLE_EQ(StartRotation3D(0, 10).Angle, std::numbers::pi / 2);
  // Sixty ticks make a turn and the angle stays within one.
  RotationAngle3D r = StartRotation3D(3, 0);
  for (int k = 0; k < 61; ++k) RotationTick3D(r);
  EXPECT_LE(r.Angle, 2 * std::numbers::pi);
  EXPECT_EQ(RotationInterval3D(1000), 1);
  EXPECT_EQ(RotationInterval3D(1), 1000);
}

TEST(ViewControls3D, UpDownScales) {
  EXPECT_DOUBLE_EQ(SectionScaleOfUpDown1(0), 0.001);
  EXPECT_DOUBLE_EQ(SectionScaleOfUpDown1(10), 1.0);
  EXPECT_DOUBLE_EQ(SectionScaleOfUpDown1(25), 2.5);
  // Six steps up from the neutral 15: the sixth doubles the multiplier.
  UpDownScale3D up;
  double v = 0.0;
  for (int pos = 15; pos < 21; ++pos) v = ScaleStepOfUpDown2(up, pos);
  EXPECT_DOUBLE_EQ(up.Multiplier, 2.0);
  EXPECT_DOUBLE_EQ(v, (1.0 + 5.0 / 15.0) * 2.0);
  // Six down halve it; the scale never drops below 0.04.
  UpDownScale3D down;
  for (int pos = 15; pos > 9; --pos) v = ScaleStepOfUpDown2(down, pos);
  EXPECT_DOUBLE_EQ(down.Multiplier, 0.5);
  for (int pos = 9; pos >= 0; --pos) v = ScaleStepOfUpDown2(down, pos);
  EXPECT_DOUBLE_EQ(v, 0.04);
  EXPECT_DOUBLE_EQ(DisplacementOfUpDown3(100.0, 1.0, 14), 100.0);
  EXPECT_DOUBLE_EQ(DisplacementOfUpDown3(100.0, 1.0, 29), 200.0);
  EXPECT_DOUBLE_EQ(DisplacementOfUpDown3(100.0, 1.0, 0), 100.0 / 15);
  EXPECT_DOUBLE_EQ(DisplacementOfUpDown3(0.01, 1.0, 0), 0.001);  // never below
}

TEST(ViewControls3D, MarkNumbersAreClampedToTheCount) {
  EXPECT_EQ(MarkNumber3D(-1, "9999", 12), 12);
  EXPECT_EQ(MarkNumber3D(-1, "abc", 12), 1);
  EXPECT_EQ(MarkNumber3D(-1, "", 12), 1);
  EXPECT_EQ(MarkNumber3D(-1, "-4", 12), 1);
  EXPECT_EQ(MarkNumber3D(4, "whatever", 12), 5);
  EXPECT_EQ(MarkNumber3D(-1, "1e300", 12), 12);
}

TEST(ViewControls3D, CaseTabHints) {
  ScopedLanguage english{2};
  Job job;
  job.BaseCaseCount = 2;
  job.BaseCaseTexts = {"", "  dead  ", "  roof  "};
  job.CombinationCount = 1;
  job.CombinationTexts = {"", " ULS 1 "};
  EXPECT_EQ(CaseTabHint3D(job, true, 1, false, PlotBeamLoads), "roof");
  EXPECT_EQ(CaseTabHint3D(job, true, 2, true, PlotBeamLoads), Text(4633));
  EXPECT_EQ(CaseTabHint3D(job, true, 2, false, PlotBeamLoads), std::nullopt);
  EXPECT_EQ(CaseTabHint3D(job, false, 0, false, PlotBeamForces), "ULS 1");
  EXPECT_EQ(CaseTabHint3D(job, true, 0, false, PlotEigenmodes3D), std::nullopt);
  EXPECT_EQ(CaseTabHint3D(job, true, -1, false, PlotBeamLoads), std::nullopt);
}

TEST(ViewControls3D, HelpContextByPlotKind) {
  struct Case {
    int kind;
    bool results, animate;
    int context;
  } cases[] = {{PlotGeometry, true, false, 3460},       {PlotNodalLoads, false, false, 3480},
               {PlotBeamLoads, false, false, 3500},     {PlotGeometry, false, false, 3520},
               {PlotBeamForces, true, false, 3580},     {PlotEigenmodes3D, true, true, 466},
               {PlotEigenmodes3D, true, false, 461},    {PlotDisplacements3D, true, false, 3460},
               {PlotNodalLoads, true, false, 3060}};
  for (const Case& c : cases) EXPECT_EQ(HelpContextOf3D(c.kind, c.results, c.animate), c.context) << c.kind;
}

}  // namespace
}  // namespace quorv::view_controls_3d_test
