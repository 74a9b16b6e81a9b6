// The rules of the 2D plot options dialog without its widgets, on a real
// settings store in a folder of this test's process: which boxes the
// dialog enables at its creation and activation, what acts at once, and
// what Apply sets and stores.
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>

#include "draw2d/plot_mapping.h"
#include "model/plot_line_choice.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/plot_options_2d.h"

namespace quorv::plot_options_2d_test {
namespace {

// Members are initialised in the order of declaration, so folder must stay above store, which
// builds its path from it. The constructor body then clears what an earlier process with the same
// number may have left behind, so each test starts without stored settings.
struct OptionsFixture : ::testing::Test {
  OptionsFixture() {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
  }
  ~OptionsFixture() override { QDir(folder).removeRecursively(); }
  // The process number keeps test programs running side by side out of each other's folder.
  QString folder = QDir::tempPath() + "/quorv_plot_options_" +
                   QString::number(QCoreApplication::applicationPid());
  SettingsStore store{folder + "/quorv.ini"};
  ProgramState state;
  Settings settings;
};

// Each row sets the plot kind and the state, creates a dialog and compares three boxes. For beam
// forces, showing the reactions turns hatching and rainbow off and the same scale on. With the
// result window open, chosen stresses or envelopes take away the rainbow but leave hatching; with
// it closed, envelopes alone change nothing.
TEST_F(OptionsFixture, BoxesEnabledByPlotKindReactionsAndTheResultWindow) {
  struct Case {
    int plotKind;
    bool reactions, resultWindow, stressChosen, envelopes;
    bool hatching, rainbow, sameScale;
  };
  const Case cases[] = {
      {PlotBeamLoads, false, false, false, false, false, false, true},
      {PlotNodalLoads, false, false, false, false, false, false, true},
      {PlotBeamForces, false, false, false, false, true, true, false},
      {PlotBeamForces, true, false, false, false, false, false, true},
      {PlotBeamForces, false, true, true, false, true, false, false},
      {PlotBeamForces, false, true, false, true, true, false, false},
      {PlotBeamForces, false, false, false, true, true, true, false},  // no result window
      {PlotDisplacements2D, false, false, false, false, false, false, false},
  };
  for (const Case& t : cases) {
    state.PlotKind = t.plotKind;
    state.Display.SupportReactionsChosen = t.reactions;
    state.Display.EnvelopesChosen = t.envelopes;
    // A new dialog for each row keeps the boxes of the previous row from carrying over.
    PlotOptions2D o(state, settings, store);
    PlotOptionsContext2D context;
    context.ResultOptionsOpen = t.resultWindow;
    context.ElasticStressChosen = t.stressChosen;
    o.FormCreate(context);
    EXPECT_EQ(o.Boxes[HatchingBox2D].Enabled, t.hatching) << t.plotKind << t.reactions;
    EXPECT_EQ(o.Boxes[RainbowBox2D].Enabled, t.rainbow) << t.plotKind << t.stressChosen;
    EXPECT_EQ(o.Boxes[SameScaleBox2D].Enabled, t.sameScale) << t.plotKind << t.reactions;
  }
}

TEST_F(OptionsFixture, ImmediateBoxesAndTheColourChoice) {
  state.Display.ShowPlotValues = true;
  state.PlotColourChoice = true;
  settings.VectorFormatToClipboard = false;
  // The store and the settings start out agreeing on the format that is not vector, so the colour
  // panel can be visible at first.
  WriteClipboardFormatSetting(store, settings);
  PlotOptions2D o(state, settings, store);
  o.FormCreate({});
  EXPECT_TRUE(o.Boxes[ScientificBox2D].Enabled);
  EXPECT_TRUE(o.Boxes[ColourPanel2D].Visible);
  // Unticking the values disables the scientific box at once.
  o.SetShowValues(false);
  EXPECT_FALSE(state.Display.ShowPlotValues);
  EXPECT_FALSE(o.Boxes[ScientificBox2D].Enabled);
  // The scientific format and the clipboard format are stored at once.
  o.SetScientificFormat(false);
  Settings stored;
  // Preset to the opposite of what is expected, so a reader that finds nothing stored fails the
  // test. The later reads use the same trick.
  stored.ScientificFormat = true;
  ReadScientificSetting(store, stored);
  EXPECT_FALSE(stored.ScientificFormat);
  o.SetVectorClipboard(true);
  EXPECT_FALSE(o.Boxes[ColourPanel2D].Visible) << "vector pictures have no colour choice";
  Settings read;
  read.VectorFormatToClipboard = false;
  ReadClipboardFormatSetting(store, read);
  EXPECT_TRUE(read.VectorFormatToClipboard);
  // With the vector format stored, the colour choice stays hidden also when asked for.
  PlotOptions2D again(state, settings, store);
  again.FormCreate({});
  EXPECT_FALSE(again.Boxes[ColourPanel2D].Visible);
  o.SetSmoothLines(true);
  EXPECT_TRUE(SmoothLinesChosen());
  // This choice is reached through a function and not held by the fixture, so it is put back by
  // hand for the tests that follow.
  SmoothLinesChosen() = false;
  o.ChooseReportColours(1);
  EXPECT_EQ(state.Display.ReportPictureColours, 1);
}

// The font dialog's answer arrives as a name with a size, or as nullopt when cancelled. A cancel
// drops only the fixed size: the name chosen before it is still in the store.
TEST_F(OptionsFixture, FontDialogAnswers) {
  PlotOptions2D o(state, settings, store);
  o.FormCreate({});
  o.FontChosen(std::make_pair(std::string("Courier New"), 14));
  EXPECT_EQ(settings.PlotFontName, "Courier New");
  EXPECT_EQ(settings.PlotFontSize, 14);
  EXPECT_TRUE(settings.PlotFontFixed);
  EXPECT_TRUE(o.Boxes[FixedFontBox2D].Ticked);
  // Cancelled: the fixed size goes, in the box and in the store.
  o.FontChosen(std::nullopt);
  EXPECT_FALSE(settings.PlotFontFixed);
  EXPECT_FALSE(o.Boxes[FixedFontBox2D].Ticked);
  Settings read;
  read.PlotFontFixed = true;
  ReadFontSettings(store, read);
  EXPECT_FALSE(read.PlotFontFixed);
  EXPECT_EQ(read.PlotFontName, "Courier New");
}

// Follows a box from the store to the dialog and back. FormActivate loads the ticks from the
// store, a changed tick lives only in the dialog until Apply, and Apply writes it to the state or
// settings as well as the store.
TEST_F(OptionsFixture, ActivationReadsTheStoreAndApplyWritesIt) {
  state.Display.ShowNodeNumbers = false;
  // Stores the unticked value first, as activation takes the tick from there.
  WritePlot2DSettings(store, state.Display, settings);
  PlotOptions2D o(state, settings, store);
  o.FormCreate({});
  o.FormActivate();
  EXPECT_FALSE(o.Boxes[NodeNumbersBox2D].Ticked);
  EXPECT_TRUE(o.Boxes[PortraitRadio2D].Ticked);
  // A box changed but not applied is lost at the next activation.
  o.Boxes[NodeNumbersBox2D].Ticked = true;
  o.FormActivate();
  EXPECT_FALSE(o.Boxes[NodeNumbersBox2D].Ticked);

  o.Boxes[NodeNumbersBox2D].Ticked = true;
  o.Boxes[HatchingBox2D].Ticked = false;
  // The radio entries are plain data without a widget group, so ticking one does not untick the
  // other and the test sets both.
  o.Boxes[LandscapeRadio2D].Ticked = true;
  o.Boxes[PortraitRadio2D].Ticked = false;
  o.SetSameScaleForAllCases(true);
  PlotWindowState window;
  // An active zoom makes the effect of Apply visible: it drops the zoom rectangle and asks for a
  // refit.
  window.ZoomRectActive = true;
  EXPECT_FALSE(o.Apply(&window)) << "the load window repaints, the dialog stays";
  EXPECT_FALSE(window.ZoomRectActive);
  EXPECT_TRUE(window.RefitRequested);
  EXPECT_TRUE(state.Display.ShowNodeNumbers);
  EXPECT_TRUE(settings.PlotPrinterLandscape);
  Settings read;
  // Fresh objects show that the values come from the store and not from the state Apply has just
  // changed. One Apply is checked through four readers, since each reads its own group of
  // settings.
  JobDisplayState display;
  display.ShowNodeNumbers = false;
  read.HatchingOn = true;
  read.PlotPrinterLandscape = false;
  ReadPlot2DSettings(store, display, read);
  ReadPlotColourSettings(store, read);
  ReadGraphicsDirectionSetting(store, read);
  ReadLoadScaleSetting(store, read);
  EXPECT_TRUE(display.ShowNodeNumbers);
  EXPECT_FALSE(read.HatchingOn);
  EXPECT_TRUE(read.PlotPrinterLandscape);
  EXPECT_TRUE(read.ScaleLoadsOverCases);
  // Without the load window, Apply closes the dialog.
  EXPECT_TRUE(o.Apply(nullptr));
}

// Two conditions act separately. A job without static calculation keeps the values box disabled
// throughout, while the landscape choice is disabled only as long as eigenmodes are animated.
TEST_F(OptionsFixture, EigenfrequencyJobs) {
  state.AnimateEigenmodes = true;
  PlotOptions2D o(state, settings, store);
  PlotOptionsContext2D context;
  context.StaticCalculation = false;
  o.FormCreate(context);
  o.FormActivate();
  EXPECT_FALSE(o.Boxes[ValuesBox2D].Enabled);
  EXPECT_FALSE(o.Boxes[LandscapeRadio2D].Enabled);
  state.AnimateEigenmodes = false;
  // Activation alone brings the landscape choice back, without another FormCreate.
  o.FormActivate();
  EXPECT_TRUE(o.Boxes[LandscapeRadio2D].Enabled);
  EXPECT_FALSE(o.Boxes[ValuesBox2D].Enabled);
}

}  // namespace
}  // namespace quorv::plot_options_2d_test
