// The options of the per-beam plots with their settings in a store of a
// temporary folder: showing them changes nothing, the number boxes act at
// once and only in combination-beam mode, Apply writes every box and
// closes unless a calculation report is in the editor, the font dialog's
// two answers, and the colour choice beside the clipboard format.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>

#include "beamplot2d/per_beam_options.h"
#include "beamplot2d/ui/per_beam_options_window.h"
#include "host/window_host.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv::per_beam_options_window_test {
namespace {

struct OptionsFixture : ::testing::Test {
  OptionsFixture() : store(dir.filePath("quorv.ini")) {
    AppWindowCommandFlags() = {};
    // The settings and the store start with the same values, so a difference read back later comes
    // from the options under test.
    settings.HatchingOn = true;
    settings.RainbowColoursOn = false;
    settings.VectorFormatToClipboard = false;
    WritePlotColourSettings(store.Store(), settings);
    WriteClipboardFormatSetting(store.Store(), settings);
  }
  ~OptionsFixture() override {
    if (perBeamPlotOptions) delete perBeamPlotOptions.data();
    AppWindowCommandFlags() = {};
  }
  QTemporaryDir dir;
  ScopedSettingsStore store;
  Settings settings;
  ProgramState state;
  // Passed by address, so a click on the values box changes this variable itself.
  bool showValues = true;
};

TEST_F(OptionsFixture, ShowingAndClosingChangesNoOption) {
  // Copies taken before the options exist, to compare with after they are destroyed.
  const Settings before = settings;
  const ProgramState was = state;
  {
    PerBeamOptions o(state, settings, store.Store(), &showValues, true);
    o.Activate();
    EXPECT_TRUE(o.NodeNumbers);
    EXPECT_TRUE(o.BeamNumbers);
    EXPECT_TRUE(o.Values);
    EXPECT_TRUE(o.Hatching);
    EXPECT_FALSE(o.Rainbow);
  }
  EXPECT_EQ(settings.HatchingOn, before.HatchingOn);
  EXPECT_EQ(settings.RainbowColoursOn, before.RainbowColoursOn);
  EXPECT_EQ(settings.PlotFontFixed, before.PlotFontFixed);
  EXPECT_EQ(state.BeamPlotNodeNumbers, was.BeamPlotNodeNumbers);
  EXPECT_TRUE(showValues);
}

TEST_F(OptionsFixture, TheNumberBoxesActAtOnceAndApplyWritesEveryBox) {
  // The last argument decides NumberBoxesEnabled. ClickNodeNumbers still switches the node numbers
  // off when it is false: the flag describes the boxes and does not block the call.
  PerBeamOptions o(state, settings, store.Store(), &showValues, false);
  EXPECT_FALSE(o.NumberBoxesEnabled);
  o.ClickNodeNumbers();
  EXPECT_FALSE(state.BeamPlotNodeNumbers);
  o.ClickValues();
  EXPECT_FALSE(showValues);
  // Hatching and Rainbow are held in the options object until Apply, unlike the number boxes,
  // whose clicks reach the state directly.
  o.Hatching = false;
  o.Rainbow = true;
  EXPECT_TRUE(settings.HatchingOn);  // on Apply only
  // Apply answers whether the window may close: true without a calculation report in the editor,
  // false with one.
  state.CalcReportInEditor = false;
  EXPECT_TRUE(o.Apply());
  EXPECT_FALSE(state.BeamPlotNodeNumbers);
  EXPECT_TRUE(state.BeamPlotBeamNumbers);
  EXPECT_FALSE(showValues);
  // Read into fresh settings, so the values prove that Apply wrote the store and not just the
  // settings in memory.
  Settings read;
  ReadPlotColourSettings(store.Store(), read);
  EXPECT_FALSE(read.HatchingOn);
  EXPECT_TRUE(read.RainbowColoursOn);
  state.CalcReportInEditor = true;
  EXPECT_FALSE(o.Apply());
}

TEST_F(OptionsFixture, TheFontDialogFixesTheSizeOrLetsItFollowTheWindow) {
  PerBeamOptions o(state, settings, store.Store(), nullptr, true);
  // An accepted dialog fixes the size and writes the font to the store without waiting for Apply.
  o.FontChosen(true, "Courier New", 14);
  EXPECT_EQ(settings.PlotFontName, "Courier New");
  EXPECT_EQ(settings.PlotFontSize, 14);
  EXPECT_TRUE(settings.PlotFontFixed);
  Settings read;
  ReadFontSettings(store.Store(), read);
  EXPECT_TRUE(read.PlotFontFixed);
  EXPECT_EQ(read.PlotFontSize, 14);
  // The other answer of the dialog only ends the fixed size, in the settings and in the store; the
  // font name chosen before remains.
  o.FontChosen(false);
  EXPECT_FALSE(settings.PlotFontFixed);
  EXPECT_FALSE(o.FixedFontSize);
  ReadFontSettings(store.Store(), read);
  EXPECT_FALSE(read.PlotFontFixed);
  EXPECT_EQ(settings.PlotFontName, "Courier New");
}

TEST_F(OptionsFixture, TheColourChoiceHidesBesideTheVectorFormat) {
  state.PlotColourChoice = true;
  state.Display.ReportPictureColours = 1;
  settings.VectorFormatToClipboard = true;
  // Settings and store are made to agree on the vector format before the options are built.
  WriteClipboardFormatSetting(store.Store(), settings);
  PerBeamOptions o(state, settings, store.Store(), nullptr, false);
  EXPECT_TRUE(o.VectorFormat);
  EXPECT_FALSE(o.ColourChoiceVisible);
  // Switching the vector format off brings the colour choice back with the value 1 from the state,
  // and the store has the new format at once, without Apply.
  o.ClickVectorFormat(false);
  EXPECT_TRUE(o.ColourChoiceVisible);
  EXPECT_EQ(o.PictureColours, 1);
  Settings read;
  ReadClipboardFormatSetting(store.Store(), read);
  EXPECT_FALSE(read.VectorFormatToClipboard);
}

TEST_F(OptionsFixture, TheWindowShowsTheOptionsAndTheOutputRoadHidesClose) {
  AppWindowCommandFlags().CombinationBeamMode = true;
  // This copies the dialog function and does not open a dialog. The function outlives the test, so
  // the last line puts it back for later tests.
  const auto dialog = PerBeamPlotOptionsWindow::FontDialog();
  // Answers at once with Courier New 12, as a real font dialog would wait for a user.
  PerBeamPlotOptionsWindow::FontDialog() = [](QFont& f, QWidget*) {
    f = QFont("Courier New", 12);
    return true;
  };
  PerBeamPlotOptionsWindow* w = OpenPerBeamOptionsForOutput(state, settings, store.Store());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(state.PlotColourChoice);
  // The mode was switched on above, so opening for output has ended it; that is also why box 1 is
  // disabled below.
  EXPECT_FALSE(AppWindowCommandFlags().CombinationBeamMode);
  EXPECT_TRUE(state.PerBeamPlotFlag);
  EXPECT_TRUE(w->BitBtn2()->isHidden());
  EXPECT_FALSE(w->CheckBox(1)->isEnabled());
  EXPECT_TRUE(w->CheckBox(4)->isChecked());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // The fixture starts with the vector format off, so one click turns it on.
  w->CheckBox(8)->click();  // vector format on: no colour choice
  EXPECT_TRUE(w->Panel3()->isHidden());
  w->ChoosePlotFont();
  // The accepted font ticks box 10 as well as setting PlotFontFixed, so window and settings agree.
  EXPECT_TRUE(w->CheckBox(10)->isChecked());
  EXPECT_TRUE(settings.PlotFontFixed);
  PerBeamPlotOptionsWindow::FontDialog() = dialog;
}

}  // namespace
}  // namespace quorv::per_beam_options_window_test
