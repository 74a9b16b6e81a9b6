#include "render3d/plot_options_3d.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

namespace {

std::string Stripped(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::int32_t LatticeCountFromText(const std::string& text) {
  double v = 0.0;
  if (!ParseReal(Stripped(text), v) || !std::isfinite(v)) return 2;
  // Far past any lattice the window draws: a count that still fits.
  if (v > 1e6) return 1000000;
  return std::max<std::int32_t>(2, static_cast<std::int32_t>(std::trunc(v)));
}

std::string ZAxisBoxText(const std::string& boxText, bool reversed) {
  double v = 0.0;
  if (!ParseReal(Stripped(boxText), v) || !std::isfinite(v)) v = 0.0;
  return FormatFixed(reversed ? -std::fabs(v) : std::fabs(v), 5, 3);
}

PlotOptionsStart3D PlotOptionsAtCreation3D(const PlotOptionsContext3D& c,
                                           const JobDisplayState& d, const Settings& s,
                                           bool smoothLines) {
  PlotOptionsStart3D start;
  auto& b = start.Boxes;
  const int kind = c.PlotKind;
  b[ReversedXBox].Visible = b[ReversedYBox].Visible = false;
  // 2.
  b[LoadValuesBox].Enabled = kind == 1 || kind == 2 || kind == 3 || kind == 6;
  // 3.
  b[ReversedXBox].Ticked = !d.AxisNormalDirection[0];
  b[ReversedYBox].Ticked = !d.AxisNormalDirection[1];
  b[ReversedZBox].Ticked = !d.AxisNormalDirection[2];
  b[HingesBox].Ticked = s.ShowHinges3D;
  b[SupportsBox].Ticked = s.ShowSupports3D;
  b[AxisMarkersBox].Ticked = s.ShowAxisDivision3D;
  b[FontButton].Visible = c.OptionsFrom3DWindow;
  b[HingesBox].Enabled = c.StaticCalculation3D;
  b[SmoothLinesBox].Ticked = smoothLines;
  // 4.
  if (c.SupportReactionsChosen3D) {
    b[SupportsBox].Enabled = b[RainbowBox].Enabled = b[HatchingBox].Enabled = false;
  } else {
    b[SupportsBox].Enabled = true;
    b[HatchingBox].Enabled = b[RainbowBox].Enabled = kind == 3;
  }
  // 5.
  if (kind != 0) {
    b[LatticeBox].Ticked = false;
    if (kind == 7) {
      b[LatticeBox].Enabled = true;
      b[LatticeBox].Ticked = s.ShowLattice3D;
      b[LatticeCountsPanel].Visible = b[LatticeBox].Ticked;
    } else {
      b[LatticeBox].Enabled = false;
      b[LatticeCountsPanel].Visible = false;
    }
    for (auto k : {AxisMarkersBox, SectionHeightBox, AlongLengthRadio, MidLengthRadio})
      b[k].Enabled = false;
  } else {
    for (auto k : {LatticeBox, AxisMarkersBox, SectionHeightBox, AlongLengthRadio, MidLengthRadio})
      b[k].Enabled = true;
    b[LatticeBox].Ticked = s.ShowLattice3D;
    b[LatticeCountsPanel].Visible = s.ShowLattice3D;
    b[SectionHeightBox].Ticked = s.ShowSectionHeight3D;
    b[AlongLengthRadio].Enabled = b[MidLengthRadio].Enabled = s.ShowSectionHeight3D;
  }
  b[AlongLengthRadio].Ticked = s.ShowBeamLengths3D;
  b[MidLengthRadio].Ticked = !s.ShowBeamLengths3D;
  // 7.
  b[VectorClipboardBox].Ticked = s.VectorFormatToClipboard;
  // 8.
  b[SameScaleBox].Visible = kind == 1 || kind == 2 || c.ForceChooserOnItem6;
  // 9.
  b[ScientificBox].Ticked = s.ScientificFormat;
  b[ScientificBox].Enabled = s.ShowLoadValues3D;
  b[FixedFontBox].Ticked = s.PlotFontFixed;
  // 10.
  start.Landscape = s.PlotPrinterLandscape;
  // 11: the boxes the activation sets from their globals.
  b[NodeNumbersBox].Ticked = d.ShowNodeNumbers;
  b[BeamNumbersBox].Ticked = d.ShowBeamNumbers;
  b[LocalAxesBox].Ticked = s.PlotLocalAxes;
  b[LocalDirectionBox].Ticked = s.ShowLocalAxisDirection;
  b[HatchingBox].Ticked = s.HatchingOn;
  b[RainbowBox].Ticked = s.RainbowColoursOn;
  b[WholeScreenBox].Ticked = s.FullScreen3D;
  b[SameScaleBox].Ticked = s.ScaleLoadsOverCases3D;
  b[LoadValuesBox].Ticked = s.ShowLoadValues3D;
  // 12: the envelopes decide over step 4.
  b[RainbowBox].Enabled = !d.EnvelopesChosen;
  // 13.
  b[ColourGroup].Visible = c.PlotColourChoice && !s.VectorFormatToClipboard;
  start.ColourItem = d.ReportPictureColours;
  return start;
}

void SavePlotOptions3D(SettingsStore& store, const JobDisplayState& display,
                       const Settings& settings) {
  WriteHatchingSetting(store, settings);
  WriteRainbowColoursSetting(store, settings);
  WriteGraphicsDirectionSetting(store, settings);
  WriteLoadScale3DSetting(store, settings);
  WriteLoadValues3DSetting(store, settings);
  WriteFontSettings(store, settings);
  WritePlot3DSettings(store, display, settings);
}

}  // namespace quorv
