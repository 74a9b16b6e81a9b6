/*
 * Keeps the option boxes of the 2D plot window in step with the display state, the settings and
 * their store. FormCreate and FormActivate fill the boxes; the setters pass a single choice on at
 * once, some of them to the store as well. Node and beam numbers, whole screen, hatching, rainbow
 * and print direction are taken from the boxes only in Apply. The boxes must therefore be filled
 * by FormActivate before Apply runs, or it would store ticks that were never loaded.
 */
#include "plotwindow2d/plot_options_2d.h"

#include "draw2d/plot_mapping.h"
#include "model/plot_line_choice.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

PlotOptions2D::PlotOptions2D(ProgramState& state, Settings& settings, SettingsStore& store)
    : state_(state), settings_(settings), store_(store) {}

// The context is needed only here, apart from StaticCalculation, which is kept for FormActivate.
void PlotOptions2D::FormCreate(const PlotOptionsContext2D& context) {
  staticCalculation_ = context.StaticCalculation;
  const JobDisplayState& d = state_.Display;
  // Hatching and rainbow colours belong to the beam-force plots.
  const bool forces = !d.SupportReactionsChosen && state_.PlotKind == PlotBeamForces;
  Boxes[HatchingBox2D].Enabled = forces;
  // Rainbow is stricter than hatching: with the result options open, elastic stresses or envelopes
  // also switch it off.
  Boxes[RainbowBox2D].Enabled =
      forces && !(context.ResultOptionsOpen && (context.ElasticStressChosen || d.EnvelopesChosen));
  // Each setting is read from the store before its box is ticked from it. ShowColourPanel comes
  // last because it depends on the clipboard format read here.
  ReadClipboardFormatSetting(store_, settings_);
  Boxes[VectorClipboardBox2D].Ticked = settings_.VectorFormatToClipboard;
  ReadScientificSetting(store_, settings_);
  Boxes[ScientificBox2D].Ticked = settings_.ScientificFormat;
  Boxes[ScientificBox2D].Enabled = d.ShowPlotValues;
  Boxes[SameScaleBox2D].Enabled = d.SupportReactionsChosen ||
                                  state_.PlotKind == PlotBeamLoads ||
                                  state_.PlotKind == PlotNodalLoads;
  Boxes[FixedFontBox2D].Ticked = settings_.PlotFontFixed;
  Boxes[SmoothLinesBox2D].Ticked = SmoothLinesChosen();
  ShowColourPanel();
}

void PlotOptions2D::ShowColourPanel() {
  // The colour choice is hidden while the vector format is on, even if colours can be chosen.
  Boxes[ColourPanel2D].Visible = state_.PlotColourChoice && !settings_.VectorFormatToClipboard;
  ColourItem = state_.Display.ReportPictureColours;
}

void PlotOptions2D::FormActivate() {
  JobDisplayState& d = state_.Display;
  // Both reads precede the ticks, which are taken from the display state and settings as the reads
  // leave them.
  ReadPlot2DSettings(store_, d, settings_);
  ReadLoadScaleSetting(store_, settings_);
  Boxes[LandscapeRadio2D].Ticked = settings_.PlotPrinterLandscape;
  Boxes[PortraitRadio2D].Ticked = !settings_.PlotPrinterLandscape;
  Boxes[NodeNumbersBox2D].Ticked = d.ShowNodeNumbers;
  Boxes[BeamNumbersBox2D].Ticked = d.ShowBeamNumbers;
  Boxes[WholeScreenBox2D].Ticked = d.FillPlotWindow;
  Boxes[ValuesBox2D].Ticked = d.ShowPlotValues;
  Boxes[HatchingBox2D].Ticked = settings_.HatchingOn;
  Boxes[RainbowBox2D].Ticked = settings_.RainbowColoursOn;
  Boxes[SameScaleBox2D].Ticked = settings_.ScaleLoadsOverCases;
  // The scientific format only means something while values are drawn.
  Boxes[ScientificBox2D].Enabled = d.ShowPlotValues;
  // Without a static calculation the values box is locked; the direction radios are locked only if
  // eigenmodes are being animated too.
  const bool radios = staticCalculation_ || !state_.AnimateEigenmodes;
  Boxes[ValuesBox2D].Enabled = staticCalculation_;
  Boxes[PortraitRadio2D].Enabled = radios;
  Boxes[LandscapeRadio2D].Enabled = radios;
}

// Takes effect in the display state at once, but reaches the store only through Apply.
void PlotOptions2D::SetShowValues(bool ticked) {
  Boxes[ValuesBox2D].Ticked = ticked;
  state_.Display.ShowPlotValues = ticked;
  Boxes[ScientificBox2D].Enabled = ticked;
}

// Changes the setting directly, so Apply does not read this box again; it only writes the setting
// to the store.
void PlotOptions2D::SetSameScaleForAllCases(bool ticked) {
  Boxes[SameScaleBox2D].Ticked = ticked;
  settings_.ScaleLoadsOverCases = ticked;
}

// Stored at once. The panel is refreshed because its visibility depends on this setting; without a
// colour choice it is hidden anyway.
void PlotOptions2D::SetVectorClipboard(bool ticked) {
  Boxes[VectorClipboardBox2D].Ticked = ticked;
  settings_.VectorFormatToClipboard = ticked;
  WriteClipboardFormatSetting(store_, settings_);
  if (state_.PlotColourChoice) ShowColourPanel();
}

void PlotOptions2D::SetScientificFormat(bool ticked) {
  Boxes[ScientificBox2D].Ticked = ticked;
  settings_.ScientificFormat = ticked;
  WriteScientificSetting(store_, settings_);
}

void PlotOptions2D::SetFixedFontSize(bool ticked) {
  Boxes[FixedFontBox2D].Ticked = ticked;
  settings_.PlotFontFixed = ticked;
  WriteFontSettings(store_, settings_);
}

void PlotOptions2D::SetSmoothLines(bool ticked) {
  Boxes[SmoothLinesBox2D].Ticked = ticked;
  // SmoothLinesChosen gives access to the choice itself, so assigning to the call changes it.
  SmoothLinesChosen() = ticked;
}

void PlotOptions2D::ChooseReportColours(int item) {
  ColourItem = item;
  state_.Display.ReportPictureColours = item;
}

// No font means the fixed font is switched off, while the last name and size are kept for later
// use.
void PlotOptions2D::FontChosen(const std::optional<std::pair<std::string, int>>& font) {
  if (font) {
    settings_.PlotFontName = font->first;
    settings_.PlotFontSize = font->second;
  }
  settings_.PlotFontFixed = font.has_value();
  Boxes[FixedFontBox2D].Ticked = font.has_value();
  WriteFontSettings(store_, settings_);
}

// Copies the ticks first and writes to the store afterwards, so that the new values are the ones
// saved. Returns true when no load window was passed.
bool PlotOptions2D::Apply(PlotWindowState* loadWindow) {
  JobDisplayState& d = state_.Display;
  d.ShowNodeNumbers = Boxes[NodeNumbersBox2D].Ticked;
  d.ShowBeamNumbers = Boxes[BeamNumbersBox2D].Ticked;
  d.FillPlotWindow = Boxes[WholeScreenBox2D].Ticked;
  d.ShowPlotValues = Boxes[ValuesBox2D].Ticked;
  settings_.HatchingOn = Boxes[HatchingBox2D].Ticked;
  settings_.RainbowColoursOn = Boxes[RainbowBox2D].Ticked;
  SmoothLinesChosen() = Boxes[SmoothLinesBox2D].Ticked;
  // The direction chosen here is the one the plots print in.
  if (Boxes[LandscapeRadio2D].Ticked != Boxes[PortraitRadio2D].Ticked)
    settings_.PlotPrinterLandscape = Boxes[LandscapeRadio2D].Ticked;
  // With a load window, a zoom rectangle is dropped as well, since the refit is to show
  // everything.
  if (loadWindow != nullptr) {
    // The next paint fits the whole frame again.
    loadWindow->ZoomRectActive = false;
    loadWindow->RefitRequested = true;
  }
  WritePlotColourSettings(store_, settings_);
  WriteGraphicsDirectionSetting(store_, settings_);
  WritePlot2DSettings(store_, d, settings_);
  WriteLoadScaleSetting(store_, settings_);
  return loadWindow == nullptr;
}

}  // namespace quorv
