// What the 3D plot-options window starts with per plot kind and flag, and
// the numbers it reads from its boxes.
#include <gtest/gtest.h>

#include "model/program_state.h"
#include "model/settings.h"
#include "render3d/plot_options_3d.h"

namespace quorv::plot_options_3d_test {
namespace {

TEST(PlotOptions3D, LatticeCountsAndTheZAxisBox) {
  EXPECT_EQ(LatticeCountFromText("7"), 7);
  EXPECT_EQ(LatticeCountFromText(" 12.8 "), 12);
  for (const char* t : {"1", "0", "-5", "", "abc", "nan", "inf", "1e999"})
    EXPECT_EQ(LatticeCountFromText(t), 2) << t;
  EXPECT_EQ(ZAxisBoxText("1.000", true), "-1.000");
  EXPECT_EQ(ZAxisBoxText("-1.000", false), "1.000");
  EXPECT_EQ(ZAxisBoxText("-0.5", true), "-0.500");
  EXPECT_EQ(ZAxisBoxText("x", true), "0.000");
}

TEST(PlotOptions3D, CreationStatesPerPlotKindAndFlag) {
  JobDisplayState d;
  Settings s;
  s.ShowLattice3D = true;
  s.ShowSectionHeight3D = true;
  s.ShowBeamLengths3D = false;
  s.ShowLoadValues3D = false;
  struct Case {
    int kind;
    bool reactions, envelopes, colourChoice, vector;
    // load values enabled, same scale shown, lattice enabled, lattice ticked,
    // heights enabled, hatching enabled, rainbow enabled, supports enabled,
    // colour group shown
    bool values, sameScale, lattice, latticeTicked, heights, hatching, rainbow, supports, colours;
  };
  const Case cases[] = {
      {0, false, false, false, false, false, false, true, true, true, false, true, true, false},
      {1, false, false, false, false, true, true, false, false, false, false, true, true, false},
      {2, false, false, false, false, true, true, false, false, false, false, true, true, false},
      {3, false, false, false, false, true, false, false, false, false, true, true, true, false},
      {7, false, false, false, false, false, false, true, true, false, false, true, true, false},
      // Reactions: no supports, no hatching; the rainbow follows the envelopes alone.
      {3, true, false, false, false, true, false, false, false, false, false, true, false, false},
      {3, false, true, false, false, true, false, false, false, false, true, false, true, false},
      {0, false, false, true, false, false, false, true, true, true, false, true, true, true},
      {0, false, false, true, true, false, false, true, true, true, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.reactions ? " reactions" : "")
                                    << (c.envelopes ? " envelopes" : "") << (c.colourChoice ? " colours" : "")
                                    << (c.vector ? " vector" : ""));
    PlotOptionsContext3D ctx;
    ctx.PlotKind = c.kind;
    ctx.SupportReactionsChosen3D = c.reactions;
    ctx.PlotColourChoice = c.colourChoice;
    d.EnvelopesChosen = c.envelopes;
    s.VectorFormatToClipboard = c.vector;
    const PlotOptionsStart3D start = PlotOptionsAtCreation3D(ctx, d, s, true);
    const auto& b = start.Boxes;
    EXPECT_EQ(b[LoadValuesBox].Enabled, c.values);
    EXPECT_EQ(b[SameScaleBox].Visible, c.sameScale);
    EXPECT_EQ(b[LatticeBox].Enabled, c.lattice);
    EXPECT_EQ(b[LatticeBox].Ticked, c.latticeTicked);
    EXPECT_EQ(b[LatticeCountsPanel].Visible, c.latticeTicked);
    EXPECT_EQ(b[SectionHeightBox].Enabled, c.heights);
    EXPECT_EQ(b[AlongLengthRadio].Enabled, c.heights);
    EXPECT_EQ(b[HatchingBox].Enabled, c.hatching);
    EXPECT_EQ(b[RainbowBox].Enabled, c.rainbow);
    EXPECT_EQ(b[SupportsBox].Enabled, c.supports);
    EXPECT_EQ(b[ColourGroup].Visible, c.colours);
    EXPECT_EQ(b[VectorClipboardBox].Ticked, c.vector);
    EXPECT_FALSE(b[ReversedXBox].Visible);
    EXPECT_FALSE(b[ReversedYBox].Visible);
    EXPECT_TRUE(b[SmoothLinesBox].Ticked);
    EXPECT_FALSE(b[ScientificBox].Enabled);  // the values are off
    EXPECT_TRUE(b[MidLengthRadio].Ticked);
  }
  // The force chooser on its item 6 shows "same scale" in the force plot too;
  // the font button only for the 3D window; hinges only for a static job.
  PlotOptionsContext3D ctx;
  ctx.PlotKind = 3;
  ctx.ForceChooserOnItem6 = true;
  ctx.StaticCalculation3D = false;
  EXPECT_TRUE(PlotOptionsAtCreation3D(ctx, d, s, false).Boxes[SameScaleBox].Visible);
  EXPECT_FALSE(PlotOptionsAtCreation3D(ctx, d, s, false).Boxes[FontButton].Visible);
  EXPECT_FALSE(PlotOptionsAtCreation3D(ctx, d, s, false).Boxes[HingesBox].Enabled);
  d.AxisNormalDirection = {true, true, false};
  EXPECT_TRUE(PlotOptionsAtCreation3D(ctx, d, s, false).Boxes[ReversedZBox].Ticked);
}

}  // namespace
}  // namespace quorv::plot_options_3d_test
