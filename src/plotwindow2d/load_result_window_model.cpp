/*
 * Holds the state and rules behind the 2D load and result window: which tabs exist, which case is
 * shown, which controls are visible, enabled or pressed, and which factor scales the drawing.
 * FormCreate sets the starting state and FormActivate rebuilds the tabs for the current plot kind;
 * until an activation has followed creation, painting leaves the image white. User actions change
 * the control record or a factor and then call the repaint callback, and the paint ends in
 * Dispatch, which picks the drawing. The job's case index, the program state and one
 * application-wide session are shared with other windows, so the order of updates matters.
 */
#include "plotwindow2d/load_result_window_model.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_window_logic.h"
#include "draw2d/plot_target.h"
#include "draw2d/plot_target_in_use.h"
#include "host/window_host.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/load_plot_2d.h"
#include "plotwindow2d/plot_helpers_2d.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv {

// The answer of a host that does not override this: moments.
ResultChoice2D LoadResultWindowHost::ResultOptionsChoice() const { return ResultChoice2D::Moments; }

namespace {

// The wait cursor for one paint, restored on every way out of it.
class PaintWaitCursor {
 public:
  explicit PaintWaitCursor(UserInterface& ui) : ui_(ui) { ui_.SetWaitCursor(true); }
  ~PaintWaitCursor() { ui_.SetWaitCursor(false); }
  // A copy would switch the wait cursor off a second time, while the first object still needs it.
  PaintWaitCursor(const PaintWaitCursor&) = delete;
  PaintWaitCursor& operator=(const PaintWaitCursor&) = delete;

 private:
  UserInterface& ui_;
};

// Each kind button with the text number of its caption. The order must match KindItems, because
// KindButtonClick and KindMenuItemClick use one index, button - 11, for both tables: button 13 is
// entry 2 in each.
constexpr std::array<std::pair<const char*, int>, 7> KindButtons{{{"SpeedButton11", 1950},
                                                                   {"SpeedButton12", 1951},
                                                                   {"SpeedButton13", 1952},
                                                                   {"SpeedButton14", 1953},
                                                                   {"SpeedButton15", 1954},
                                                                   {"SpeedButton16", 1955},
                                                                   {"SpeedButton17", 1956}}};
// The menu items of the kind buttons 11..17.
constexpr std::array<const char*, 7> KindItems{"Verdeeldebelasting1", "Blokbelasting1",
                                               "Driehoeksbelasting1", "Puntlast1",
                                               "Moment2",             "Temperatuurbelasting1",
                                               "WillekeurigeBel1"};
// Parallel to DirectionItems: index button - 7 addresses both, so button 8 and its menu item are
// entry 1.
constexpr std::array<const char*, 3> DirectionButtons{"SpeedButton7", "SpeedButton8", "SpeedButton9"};
constexpr std::array<const char*, 3> DirectionItems{"Xrichting1", "Yrichting1", "Moment1"};

}  // namespace

// ---- Session, bookkeeping, small formulas ------------------------------------------------

LoadResultSession& AppLoadResultSession() {
  // Created at the first call and kept until the program ends, so zoom step, step counter and
  // scale multiplier carry over from one window to the next.
  static LoadResultSession session;
  return session;
}

// Assigns a fresh value to the same object, so references handed out earlier stay valid and see
// the reset.
void ResetLoadResultSession() {
  AppLoadResultSession() = LoadResultSession{};
}

PlotKindHooks& AppPlotKindHooks() {
  static PlotKindHooks hooks;
  return hooks;
}

// The number of loads of one kind in case `c`, 0-based. An unknown kind, a case outside the count
// array or a negative count gives 0, so callers need no range check of their own.
int ModelLoadCount(const Job& job, int kind, int c) {
  const TBereik* counts = nullptr;
  switch (kind) {
    case 1: counts = &job.DistributedLoadCounts; break;
    case 2: counts = &job.BlockLoadCounts; break;
    case 3: counts = &job.TriangularLoadCounts; break;
    case 4: counts = &job.PointLoadCounts; break;
    case 5: counts = &job.MomentLoadCounts; break;
    case 6: counts = &job.TemperatureLoadCounts; break;
    default: return 0;
  }
  return Has(*counts, c) ? std::max(0, (*counts)[static_cast<std::size_t>(c)]) : 0;
}

// Takes the present load counts as the base that undo can not go below, and empties the history of
// every case. It has to run whenever the number of base cases is set anew, since all six lists are
// sized here and the queries answer "nothing" for a case beyond them.
void LoadUndoBookkeeping::Reset(const Job& job) {
  const std::size_t cases = static_cast<std::size_t>(std::max(0, job.BaseCaseCount));
  UndoBaseCount.assign(cases, {});
  UndoAddedCount.assign(cases, {});
  // Kinds index their slot directly from 1. The counts are stored in 16 bits, so a larger one is
  // held at 65535 instead of wrapping round to a small number.
  for (std::size_t c = 0; c < cases; ++c)
    for (int kind = 1; kind <= 6; ++kind)
      UndoBaseCount[c][static_cast<std::size_t>(kind)] = static_cast<std::uint16_t>(
          std::min(65535, ModelLoadCount(job, kind, static_cast<int>(c))));
  ArbitraryRecordCount.assign(cases, 0);
  NodalRecordCount.assign(cases, 0);
  ArbitraryUndoPos.assign(cases, 0);
  NodalUndoPos.assign(cases, 0);
}

// Two flags from the base count b, the added count r and the present count: whether loads above
// the base are still there, and whether some added ones have been taken back. With b = 3 and r =
// 2, count 5 gives {true, false}, count 4 gives {true, true} and count 3 gives {false, true}.
// Without added loads both are false.
LoadUndoBookkeeping::Enabled LoadUndoBookkeeping::ForKind(int kind, int c, int count) const {
  if (kind < 1 || kind > 6 || !Has(UndoAddedCount, c)) return {};
  const int r = UndoAddedCount[static_cast<std::size_t>(c)][static_cast<std::size_t>(kind)];
  const int b = UndoBaseCount[static_cast<std::size_t>(c)][static_cast<std::size_t>(kind)];
  if (r < 1) return {};
  return {b < count, count < r + b};
}

namespace {
// The same pair of flags for a history kept as records with a position in it, the position running
// from 0 to the record count. With 3 records, position 0 gives {false, true}, position 2 gives
// {true, true} and position 3 gives {true, false}.
LoadUndoBookkeeping::Enabled RecordsEnabled(const std::vector<std::int32_t>& records,
                                            const std::vector<std::int32_t>& pos, int c) {
  if (!Has(records, c) || !Has(pos, c)) return {};
  const int r = records[static_cast<std::size_t>(c)], u = pos[static_cast<std::size_t>(c)];
  if (r < 1) return {};
  return {u >= 1, u < r};
}
}  // namespace

LoadUndoBookkeeping::Enabled LoadUndoBookkeeping::ForArbitrary(int c) const {
  return RecordsEnabled(ArbitraryRecordCount, ArbitraryUndoPos, c);
}
LoadUndoBookkeeping::Enabled LoadUndoBookkeeping::ForNodal(int c) const {
  return RecordsEnabled(NodalRecordCount, NodalUndoPos, c);
}

// Scales the font with the image's width plus height relative to the screen width, with 10 as the
// lower limit. On a screen 1920 wide an image of 1900 x 1000 gives 13.59, so 14; one of 1200 x 800
// gives 9.4, which is raised to 10. An unknown screen width also gives 10, which avoids a division
// by zero.
int LoadPlotFontSize(QSize image, int screenWidth) {
  if (screenWidth <= 0) return 10;
  const double v = (image.height() + image.width()) * 9.0 / screenWidth;
  return std::max<int>(10, static_cast<int>(RoundHalfEven(v)));
}

// The saved width holds for a box 550 wide and grows in proportion, with 3 as the lower limit: a
// saved width of 2 in a box of 1100 gives 4, in a box of 550 it gives 3.
int LoadPlotPenWidth(int boxWidth, int savedPenWidth) {
  return std::max<int>(3, static_cast<int>(RoundHalfEven(boxWidth / 550.0 * savedPenWidth)));
}

// A starting factor for influence lines, the inverse of the mean of the load system's third
// values. A frame whose nodes all share one height gets 20 / mean, any other 1 / mean: a mean of
// 100 gives 0.20 or 0.01.
double InfluenceLineFactor(const Job& job) {
  bool level = true;
  // Node n is stored at n - 1, so this compares nodes 2 and up with node 1. A frame of one node,
  // or of none, counts as level.
  for (int n = 2; n <= job.NodeCount && Has(job.NodeCoords, n - 1); ++n)
    if (job.NodeCoords[static_cast<std::size_t>(n - 1)][1] != job.NodeCoords[0][1]) level = false;
  double sum = 0.0;
  int count = 0;
  // Unlike the nodes, the load system entries are read from slot 1, so slot 0 does not enter the
  // mean.
  for (int k = 1; k <= job.LoadSystemCount && Has(job.LoadSystem, k); ++k) {
    sum += job.LoadSystem[static_cast<std::size_t>(k)][2];
    ++count;
  }
  const double m = count > 0 ? sum / count : 0.0;
  // A mean of 0, which an empty load system also gives, would divide by zero and takes 0.05
  // instead.
  double f = m == 0.0 ? 0.05 : (level ? 20.0 / m : 1.0 / m);
  f = static_cast<double>(RoundHalfEven(100.0 * f)) / 100.0;
  // Rounding to two decimals can give 0 and a negative mean gives a negative factor; both end at
  // 0.01, so the lines keep a height and their sign.
  if (f <= 0.01) f = 0.01;
  return f;
}

// A starting magnification of 5 percent of the diagonal of the box round all nodes, rounded to a
// whole number and at least 1. A frame of 300 by 400 has a diagonal of 500 and gets 25.
double EigenmodeFactor(const Job& job) {
  double x0 = 1e35, x1 = -1e35, y0 = 1e35, y1 = -1e35;
  for (int n = 1; n <= job.NodeCount && Has(job.NodeCoords, n - 1); ++n) {
    const auto& p = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    x0 = std::min(x0, p[0]);
    x1 = std::max(x1, p[0]);
    y0 = std::min(y0, p[1]);
    y1 = std::max(y1, p[1]);
  }
  // The limits are still crossed only when the loop met no node at all.
  if (x1 < x0) return 1.0;
  const double d = std::hypot(x1 - x0, y1 - y0);
  return std::max(1.0, static_cast<double>(RoundHalfEven(0.05 * d)));
}

// Reads a typed factor, tolerating blanks and tabs behind it. Text that is no number, or a value
// that is infinite or not a number, gives an empty result, on which the Apply methods keep the
// factor they had.
std::optional<double> ParseFactorText(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  double v = 0.0;
  if (!ParseReal(t, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

// FormatFixed pads to the width with leading blanks; an edit box needs the number without them.
std::string TrimmedFixed(double x, int width, int decimals) {
  std::string s = FormatFixed(x, width, decimals);
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

// A control without an entry counts as visible, so the map need only hold names that were set. Ask
// through this method and not through Visible[n], which would add a missing name as false and hide
// the control.
bool LoadResultControls::IsVisible(std::string_view n) const {
  auto it = Visible.find(n);
  return it == Visible.end() || it->second;
}
// As for visibility, a missing entry means enabled.
bool LoadResultControls::IsEnabled(std::string_view n) const {
  auto it = Enabled.find(n);
  return it == Enabled.end() || it->second;
}
// Here a missing entry means not pressed, the opposite default of the two above.
bool LoadResultControls::IsDown(std::string_view n) const {
  auto it = Down.find(n);
  return it != Down.end() && it->second;
}

// ---- The model ---------------------------------------------------------------------------

LoadResultWindowModel::LoadResultWindowModel(Job& job, ProgramState& state, Settings& settings,
                                             SettingsStore* store, UserInterface& ui,
                                             LoadResultWindowHost& host,
                                             const PlotLoadSources& sources, PlotKindHooks hooks)
    : job_(job),
      state_(state),
      settings_(settings),
      store_(store),
      ui_(ui),
      host_(host),
      sources_(sources),
      hooks_(std::move(hooks)),
      plot_(canvas_, mapping_, job, state, settings, windows_),
      input_(std::make_unique<GraphicalLoadInput>(*this)) {
  // The unscaled pen width, taken before FormResize first changes the canvas's own.
  SavedPenWidth = canvas_.PlotPenWidth;
}

// Defined here because unique_ptr needs the complete GraphicalLoadInput to destroy it.
LoadResultWindowModel::~LoadResultWindowModel() = default;

// The plastic flag of the spring nodes counts only while the job has spring nodes, so a flag left
// behind by deleted springs does not make the job non-linear.
bool LoadResultWindowModel::NonLinearJob() const {
  return job_.GeomNonLinear || job_.PlasticHinges ||
         (job_.SpringNodeCount > 0 && job_.SpringNodes.PlasticPresent);
}

// With this true the window follows FailureBaseCase instead of the chosen tab: BuildTab makes a
// tab for that case alone, and ShownCaseIndex returns it.
bool LoadResultWindowModel::SingleCaseResults() const {
  return NonLinearJob() && host_.ResultWindowOpen();
}

// Kind 0 means not chosen yet and reads as the beam loads. This leaves the state as it is;
// FormActivate is what writes the 1 back.
int LoadResultWindowModel::PlotKind() const {
  return state_.PlotKind == 0 ? 1 : state_.PlotKind;
}

bool LoadResultWindowModel::Sounds() const {
  return settings_.SoundOnWarnings;
}

void LoadResultWindowModel::Changed() {
  if (controlsChanged) controlsChanged();
}

// The 0-based case to draw. While the window's PrintingPlot is set it is WindowCaseIndex, so the
// tabs play no part; with single-case results it is the 1-based FailureBaseCase less one. A tab
// index of -1, no tab, reads as case 0.
int LoadResultWindowModel::ShownCaseIndex() const {
  if (PrintingPlot) return WindowCaseIndex;
  if (job_.StaticCalculation && SingleCaseResults()) return std::max(0, job_.FailureBaseCase - 1);
  return std::max(0, c_.TabIndex);
}

QSize LoadResultWindowModel::ScreenSizeForFont() const {
  return canvas_.EffectiveScreenSize();
}

// Brings controls, factors and flags to their opening state for the current plot kind. The order
// counts: the scale and the settings are in place before the base-case choice runs a first
// activation, and the case index, pen width and activation flag are set again after it.
void LoadResultWindowModel::FormCreate() {
  const int kind = PlotKind();
  auto& V = c_.Visible;
  auto& E = c_.Enabled;
  c_.DocPanel3Width = 147;
  MetafileMode = false;
  EnvelopeMode = false;
  // The colour choice of pasted pictures belongs to options opened from the
  // output text window, not to this window's.
  state_.PlotColourChoice = false;
  // Kinds 3 and 4 show results and leave the undo history alone; for the others the loads present
  // now become the base.
  if (kind != 3 && kind != 4) Undo.Reset(job_);
  // An empty history: nothing to undo or redo yet.
  E["UndoButton"] = false;
  E["RedoButton"] = false;
  AutoMagnificationDone = false;
  FitLatticeAtOpening(job_, state_.ExampleLoaded, state_.Display);
  V["Panel2"] = false;
  c_.Label6 = Text(4088);
  DiagramScale = 1.0;
  if (store_ != nullptr) ReadPlot2DSettings(*store_, state_.Display, settings_);
  // Used up by the first ShowChosenCase that finds the per-beam window open, which then leaves
  // that window's tab where it is.
  SkipPerBeamTabSync = true;
  c_.Label1 = Text(1901);
  for (const char* n : {"DocPanel1", "DocPanel2", "Panel3", "Panel1"}) V[n] = false;
  // Checking the base-case choice runs its handling, and with it the
  // first activation.
  c_.RadioButton2 = false;
  if (!c_.RadioButton1) {
    c_.RadioButton1 = true;
    ShowBaseCases();
  }
  // Combinations need at least one combination, a plot kind from 1 to 4 and a linear job.
  // CheckRadioButton2 refuses the choice while this is off.
  E["RadioButton2"] = job_.CombinationCount >= 1 && kind >= 1 && kind <= 4 && !NonLinearJob();
  if (host_.ChooserOpen()) job_.LoadCaseIndex = std::max(0, host_.ChooserTabIndex());
  host_.SetMainItemEnabled("plotStaafbelastingen1", false);
  PrintingPlot = false;
  ZoomFactor = 1.0;
  c_.Label3.clear();
  E["SpeedButton2"] = false;
  E["UITzoemen1"] = false;
  windows_.LoadResultWindow.ZoomRectActive = false;
  windows_.LoadResultWindow.RefitRequested = true;
  canvas_.PlotFontName = settings_.PlotFontName.empty() ? "Arial" : settings_.PlotFontName;

  // Three layouts follow. A static job without influence lines uses the display settings as read;
  // one with influence lines and an eigenmode job each compute a starting factor and show it in
  // Edit1, the first in DisplacementFactor, the second in ModeMagnification.
  const bool influence = job_.InfluenceLineCount > 0;
  if (job_.StaticCalculation && !influence) {
    if (kind != 3 && kind != 4) {
      V["Panel4"] = false;
      V["Panel6"] = (kind == 1 || kind == 2) && !AppWindowCommandFlags().BeamPickForOutput;
    } else {
      V["Panel4"] = kind == 4;
      V["Panel6"] = true;
    }
  } else if (job_.StaticCalculation) {
    V["Panel4"] = true;
    V["Panel6"] = false;
    state_.Display.DisplacementFactor = InfluenceLineFactor(job_);
    c_.Edit1 = TrimmedFixed(state_.Display.DisplacementFactor, 8, 3);
  } else {
    V["Panel6"] = false;
    ModeMagnification = EigenmodeFactor(job_);
    c_.Edit1 = TrimmedFixed(ModeMagnification, 7, 2);
    V["Panel4"] = true;
    ModeNumber = 1;
  }
  // Takes back the activation that the base-case choice may have run above. FormPaint and
  // PaintOnPrinter draw nothing until FormActivate runs once more.
  WasActivated = false;
  // A provisional size; FormPaint computes the real one from the image. With a fixed font the
  // user's own size is used there.
  if (!settings_.PlotFontFixed) canvas_.PlotFontSize = 10;
  host_.ReactivateBeamLoadGrids();
  V["SpeedButton3"] = job_.StaticCalculation || !state_.AnimateEigenmodes;
  WindowCaseIndex = 0;
  SavedPenWidth = canvas_.PlotPenWidth;
  // 0 marks that no base is held, so the next StepMagnification reads it from Edit1.
  MagnificationBase = 0.0;
  state_.Work.ShowBaseCases = true;
  if (state_.Display.ResultPlot2D) c_.DocPanel3Width = 130;
  windows_.LoadResultWindow.Open = true;
  Changed();
}

void LoadResultWindowModel::BuildTab(int n, int k, int component) {
  if (!job_.StaticCalculation) {
    c_.ComboItems.push_back(FormatInt(n));
    c_.Tabs.push_back("Mode nr. " + FormatInt(n));
  } else if (job_.InfluenceLineCount > 0) {
    c_.ComboItems.push_back(FormatInt(k));
    const std::string comp = component == 1 ? "N" : component == 2 ? Text(4028) : "M";
    c_.Tabs.push_back(Text(1898) + FormatInt(k) + "(" + comp + ")");
  } else if (NonLinearJob() && (host_.ResultWindowOpen() || PlotKind() == 4)) {
    // Only the case FailureBaseCase gets a tab, so tab 0 then stands for that case and not for
    // case 1.
    if (n == job_.FailureBaseCase) {
      c_.ComboItems.push_back(FormatInt(n));
      c_.Tabs.push_back(Text(1399) + FormatInt(n));
    }
  } else {
    // Envelopes cover all cases at once, so there are no tabs and the list box is hidden.
    EnvelopeMode = host_.ResultOptionsOpen() && state_.Display.EnvelopesChosen;
    c_.Visible["ComboBox1"] = !EnvelopeMode;
    if (!EnvelopeMode) {
      c_.ComboItems.push_back(FormatInt(n));
      c_.Tabs.push_back(Text(1399) + FormatInt(n));
    }
  }
  // The settings are read again for each tab built, even when the branch above added none. Without
  // a store the values in memory stay.
  if (store_ != nullptr) {
    ReadGraphicsDirectionSetting(*store_, settings_);
    ReadPlot2DSettings(*store_, state_.Display, settings_);
    ReadLoadScaleSetting(*store_, settings_);
  }
}

// Appends to the lists, so they must be empty before; FormActivate clears them. Setting
// ShowBaseCases first matters, as LowerCaseIndex reads it to choose which count applies.
void LoadResultWindowModel::BaseTabs() {
  state_.Work.ShowBaseCases = true;
  for (int n = 1; n <= job_.BaseCaseCount; ++n) BuildTab(n, 0, 0);
  LowerCaseIndex();
}

void LoadResultWindowModel::CombinationTabs() {
  state_.Work.ShowBaseCases = false;
  for (int n = 1; n <= job_.CombinationCount; ++n) BuildTab(n, 0, 0);
  LowerCaseIndex();
}

// Keeps both case indexes within the present number of cases: index 4 with 3 cases becomes 2.
// Without cases the result is -1, which FormActivate raises to 0 again before it uses either
// index.
void LoadResultWindowModel::LowerCaseIndex() {
  const int cases = state_.Work.ShowBaseCases ? job_.BaseCaseCount : job_.CombinationCount;
  if (job_.LoadCaseIndex > cases - 1) job_.LoadCaseIndex = cases - 1;
  if (WindowCaseIndex > cases - 1) WindowCaseIndex = cases - 1;
}

// Rebuilds the tabs for the plot kind and then settles, in this order, the case index, the chosen
// tab, the captions and the session's scale. It runs on every switch between base cases and
// combinations too, so it must cope with being repeated. After FormClose it does nothing.
void LoadResultWindowModel::FormActivate() {
  if (closed_) return;
  auto& V = c_.Visible;
  auto& E = c_.Enabled;
  c_.Tabs.clear();
  c_.ComboItems.clear();
  c_.TabIndex = -1;
  c_.ComboIndex = -1;
  if (state_.PlotKind == 0) state_.PlotKind = 1;
  const int kind = PlotKind();
  const bool eigen = !job_.StaticCalculation;
  switch (kind) {
    case 1:
      // In a geometrically non-linear job this kind offers no combination tabs.
      if (c_.RadioButton1)
        BaseTabs();
      else if (!job_.GeomNonLinear)
        CombinationTabs();
      V["GrafischeinvoerKnoopbelastingen1"] = false;
      V["GrafischeinvoerStaafbel1"] = true;
      V["SpeedButton6"] = false;
      V["SpeedButton10"] = !AppWindowCommandFlags().BeamPickForOutput;
      if (host_.ChooserOpen() && (!NonLinearJob() || !host_.ResultWindowOpen())) {
        job_.LoadCaseIndex = host_.ChooserTabIndex();
        if (Has(c_.Tabs, job_.LoadCaseIndex)) c_.TabIndex = job_.LoadCaseIndex;
      }
      job_.LoadCaseIndex = std::max(0, job_.LoadCaseIndex);
      // FailureBaseCase counts from 1 and LoadCaseIndex from 0.
      if (SingleCaseResults()) job_.LoadCaseIndex = job_.FailureBaseCase - 1;
      break;
    case 2:
      if (c_.RadioButton1)
        BaseTabs();
      else
        CombinationTabs();
      V["GrafischeinvoerKnoopbelastingen1"] = true;
      V["SpeedButton6"] = true;
      V["GrafischeinvoerStaafbel1"] = false;
      V["SpeedButton10"] = false;
      break;
    case 3:
    case 4:
      for (const char* n : {"GrafischeinvoerKnoopbelastingen1", "GrafischeinvoerStaafbel1",
                            "SpeedButton6", "SpeedButton10", "Splitter1"})
        V[n] = false;
      c_.DocPanel3Width = 130;
      if (kind == 3) {
        if (!EnvelopeMode) {
          if (c_.RadioButton1)
            BaseTabs();
          else
            CombinationTabs();
        }
      } else {
        host_.SetMainItemEnabled("Vervormingen1", false);
        if (NonLinearJob()) E["RadioButton2"] = false;
        if (!eigen) {
          if (c_.RadioButton1)
            BaseTabs();
          else
            CombinationTabs();
        } else {
          // One tab per computed mode. ModeNumber counts from 1, so its tab is ModeNumber - 1, and
          // the mode shown before stays chosen if it still exists.
          for (int n = 1; n <= state_.EigenModeCount2D; ++n) BuildTab(n, 0, 0);
          if (Has(c_.Tabs, ModeNumber - 1)) c_.TabIndex = ModeNumber - 1;
        }
        host_.SetMainItemEnabled("Eigenfrequenties1", false);
        host_.SetMainItemEnabled("EigenfrequentiesAnimatie1", false);
        CombinationsAllowed = host_.ThreadBeamCombinationsOk();
        if (!CombinationsAllowed) E["RadioButton2"] = false;
      }
      break;
    case 5:
      for (const char* n : {"GrafischeinvoerKnoopbelastingen1", "GrafischeinvoerStaafbel1",
                            "SpeedButton6", "SpeedButton10"})
        V[n] = false;
      if (!eigen) {
        // Three tabs per influence line: normal force, shear force, moment.
        // The edited job keeps the cases the user entered; the calculation
        // made three of its own per line, and those are what the tabs show.
        int k = 1, comp = 1;
        state_.Work.ShowBaseCases = true;
        for (int n = 1; n <= 3 * std::max(job_.InfluenceLineCount, 0); ++n) {
          BuildTab(n, k, comp);
          if (++comp > 3) {
            comp = 1;
            ++k;
          }
        }
        LowerCaseIndex();
      }
      host_.SetMainItemEnabled("Eigenfrequenties1", false);
      host_.SetMainItemEnabled("EigenfrequentiesAnimatie1", false);
      break;
    default:
      break;
  }
  // Has to follow the switch above, which may just have made these two input buttons visible.
  if (host_.InputLocked()) {
    V["SpeedButton6"] = false;
    V["SpeedButton10"] = false;
  }
  // LowerCaseIndex leaves -1 when there are no cases, and a negative index must not reach the code
  // that reads the case arrays.
  job_.LoadCaseIndex = std::max(0, job_.LoadCaseIndex);
  if (EnvelopeMode || SingleCaseResults()) {
    c_.Label2 = FormatInt(job_.FailureBaseCase);
  } else {
    // WindowCaseIndex survives the clearing of the tabs and puts the user back on the same tab.
    // When that tab no longer exists, TabIndex can stay -1, the job's index is left alone and the
    // label shows 1.
    WindowCaseIndex = std::max(0, WindowCaseIndex);
    if (!eigen) {
      if (Has(c_.Tabs, WindowCaseIndex)) c_.TabIndex = WindowCaseIndex;
    } else if (Has(c_.Tabs, ModeNumber - 1)) {
      c_.TabIndex = ModeNumber - 1;
    }
    if (c_.TabIndex >= 0) job_.LoadCaseIndex = c_.TabIndex;
    c_.Label2 = FormatInt(std::max(0, c_.TabIndex) + 1);
  }
  // The list box holds the same entries as the tabs, so one index serves both.
  c_.ComboIndex = c_.TabIndex;

  switch (kind) {
    case 1:
    case 2:
      c_.Caption = Text(kind == 1 ? 1899 : 1900);
      for (const char* n : {"plotStaafbelastingen1", "plotKnoopbelastingen1", "ToolButton8",
                            "ToolButton9"})
        host_.SetMainItemEnabled(n, false);
      V["BitBtn2"] = true;
      break;
    case 3:
      c_.Caption.clear();
      c_.Label1 = Text(c_.RadioButton1 ? 1901 : 1902);
      V["BitBtn2"] = true;
      break;
    case 4:
      if (!eigen) {
        c_.Caption = Text(1903);
        // At most one tab was built, for the failure case, so it is the one to choose.
        if (SingleCaseResults() && !c_.Tabs.empty()) c_.TabIndex = 0;
        c_.Label1 = Text(c_.RadioButton1 ? 1901 : 1902);
      } else {
        c_.Caption = Text(state_.AnimateEigenmodes ? 1904 : 1905);
      }
      break;
    case 5:
      c_.Caption = Text(1906);
      c_.Label1 = Text(1907);
      c_.Label2 = FormatInt(job_.LoadCaseIndex / 3 + 1);
      break;
    default:
      break;
  }

  windows_.LoadResultWindow.RefitRequested = true;
  LoadResultSession& session = AppLoadResultSession();
  session.DiagramStepCount = 0;
  // The session outlives this window, so the flag records that the multiplier came from here; the
  // branch below depends on it.
  if (kind == 5) {
    session.ScaleMultiplier = eigen ? ModeMagnification : state_.Display.DisplacementFactor;
    session.ScaleFromInfluenceLines = true;
  } else if (session.ScaleFromInfluenceLines) {
    // Another window's steps would be multiplied by the influence lines'
    // factor (one step up from 125 gave some 2700): they start from 1.
    session.ScaleMultiplier = 1.0;
    session.ScaleFromInfluenceLines = false;
  }
  AppLoadResultSession().LastDiagramPosition = 1;
  // The reference for ShowChosenCase, which tells the load windows about a case only when it
  // differs from this one.
  lastCaseIndex_ = job_.LoadCaseIndex;
  Changed();
  if (WasActivated) {
    if (repaint) repaint();
  } else {
    // The paint that follows the first activation draws.
    WasActivated = true;
  }
}

// ---- Painting ------------------------------------------------------------------------------

void LoadResultWindowModel::FormPaint(QImage& image, PlotTarget* imageTarget) {
  // Paints the window on `image`, through the caller's target or, when that is null, through one
  // made here. The font size is settled before anything is drawn, since it depends on the size of
  // this image.
  const PaintWaitCursor wait(ui_);
  if (!settings_.PlotFontFixed) {
    canvas_.PlotFontSize = LoadPlotFontSize(image.size(), ScreenSizeForFont().width());
  } else {
    canvas_.PlotFontSize = settings_.PlotFontSize;
  }
  // During beam load input the caption names the pressed load kind, also after another step has
  // changed the caption.
  if (c_.IsDown("SpeedButton10"))
    for (const auto& [name, textNo] : KindButtons)
      if (c_.IsDown(name)) c_.Caption = Text(textNo);
  // The mode follows the chosen tab, except while printing, when ModeNumber keeps the value it
  // has.
  if (!PrintingPlot && !job_.StaticCalculation) ModeNumber = std::max(0, c_.TabIndex) + 1;
  // Comes before the activation check, so a window that is not ready shows white instead of an
  // earlier picture.
  image.fill(Qt::white);
  if (!WasActivated) return;
  // Declared outside the block below so that it outlives the canvas's use of it.
  std::unique_ptr<PlotTarget> own;
  if (imageTarget == nullptr) {
    own = std::make_unique<ImagePlotTarget>(image);
    imageTarget = own.get();
  }
  {
    const TargetInUse inUse(canvas_, *imageTarget);
    canvas_.ImageMain = imageTarget;
    canvas_.PrintingPlot = false;
    // The nested scope matters: the recording target has to be finished and gone, and the canvas
    // back on the image target, before the buffer is closed and the SVG is read.
    if (MetafileMode) {
      // The plot is recorded as SVG, then the recording is drawn on the image.
      PlotMetafile.clear();
      QBuffer buffer(&PlotMetafile);
      buffer.open(QIODevice::WriteOnly);
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(image.size());
      svg.setViewBox(QRect(QPoint(0, 0), image.size()));
      {
        PainterPlotTarget target(svg);
        const TargetInUse recording(canvas_, target);
        canvas_.MetafileMode = true;
        canvas_.PlotMetafileCanvas = &target;
        // The canvas's metafile flag has no guard object, so it is cleared by hand on a throw;
        // otherwise the next plain paint would still act as a recording.
        try {
          Dispatch();
        } catch (...) {
          canvas_.MetafileMode = false;
          throw;
        }
        canvas_.MetafileMode = false;
        target.Finish();
      }
      buffer.close();
      QSvgRenderer renderer(PlotMetafile);
      // Drawing the recording needs a target with pixels. For one without, the recording stays in
      // PlotMetafile and nothing is put on the target.
      if (imageTarget->Pixels() != nullptr) {
        QImage& pixels = *imageTarget->Pixels();
        // The image's own painter may be active: draw through a copy.
        QImage drawn(pixels.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
        painter.end();
        imageTarget->StretchDraw(QPoint(0, 0), QPoint(image.width(), image.height()), drawn);
      }
    } else {
      Dispatch();
    }
  }
  // Reached only after a complete drawing. When the window was not yet activated or the drawing
  // threw, the request stays up for the next paint.
  windows_.LoadResultWindow.RefitRequested = false;
}

// Draws the same plot on a printer. It sets the canvas's PrintingPlot, not the window's own flag
// of that name, which ShownCaseIndex reads to choose the case.
void LoadResultWindowModel::PaintOnPrinter(PlotTarget& printer) {
  const TargetInUse inUse(canvas_, printer);
  canvas_.PrinterCanvas = &printer;
  canvas_.PrintingPlot = true;
  // A guard object, so that the canvas forgets the printer even when the drawing throws. The
  // printer belongs to the caller and may be gone after this call.
  struct Restore {
    PlotCanvas& c;
    ~Restore() {
      c.PrintingPlot = false;
      c.PrinterCanvas = nullptr;
    }
  } restore{canvas_};
  if (WasActivated) Dispatch();
}

// The one place that picks the drawing, used for the image, the SVG recording and the printer
// alike. Kinds 1 and 2 are drawn here directly; the others go through hooks, and a hook that is
// not set draws nothing.
void LoadResultWindowModel::Dispatch() {
  const int kind = PlotKind();
  const int shown = ShownCaseIndex();
  switch (kind) {
    case 1:
    case 2:
      if (job_.StaticCalculation) {
        // The view is filled from the window, because the drawing takes its case from here and not
        // from the job.
        LoadPlotView view;
        view.PlotKind = kind;
        view.ShowBaseCases = state_.Work.ShowBaseCases;
        view.CaseIndex = shown;
        view.WindowOpen = true;
        DrawLoadPlot2D(plot_, view, sources_);
      }
      break;
    case 3:
      c_.Visible["Panel1"] = true;
      if (host_.ResultOptionsOpen() && state_.Display.EnvelopesChosen)
        for (const char* n : {"Label1", "Label2", "Bevel1"}) c_.Visible[n] = false;
      if (hooks_.ResultPlot) hooks_.ResultPlot(plot_, *this);
      // Written straight into the record and not through SetMaskEdit1, which would ask for a
      // repaint from within a paint.
      c_.MaskEdit1 = FormatFixed(DiagramScale, 6, 3);
      break;
    case 4:
      if (job_.StaticCalculation) {
        if (hooks_.Displacements) hooks_.Displacements(plot_, *this);
      } else if (hooks_.Eigenmode) {
        hooks_.Eigenmode(plot_, *this);
      }
      break;
    case 5:
      if (hooks_.InfluenceLines) hooks_.InfluenceLines(plot_, *this);
      break;
    default:
      break;
  }
}

// ---- Tabs and choices -------------------------------------------------------------------------

bool LoadResultWindowModel::SelectTab(int index) {
  // False means there is no such tab. Choosing the tab already shown succeeds without any work, so
  // callers can not use this to force a refresh.
  if (!Has(c_.Tabs, index)) return false;
  if (index == c_.TabIndex) return true;
  // Gets the new index while TabIndex still holds the old one.
  PrepareCaseTabChange(index);
  c_.TabIndex = index;
  ShowChosenCase();
  return true;
}

void LoadResultWindowModel::PrepareCaseTabChange(int t) {
  AutoMagnificationDone = false;
  SetUndoRedoForTab(t);
}

void LoadResultWindowModel::SetUndoRedoForTab(int t) {
  input_->ApplyTabRule(t);
}

// Carries a new tab through to the job, the labels and the other windows. TabIndex must be set
// before the call. In a static job the tab is a case; in an eigenmode job it is a mode, and the
// case indexes are not touched.
void LoadResultWindowModel::ShowChosenCase() {
  if (c_.IsVisible("ComboBox1")) c_.ComboIndex = c_.TabIndex;
  if (job_.StaticCalculation) {
    bool changed = false;
    if (SingleCaseResults()) {
      // The tab does not decide here: with FailureBaseCase 3 the job's index becomes 2 although
      // the single tab is index 0.
      job_.LoadCaseIndex = job_.FailureBaseCase - 1;
    } else {
      job_.LoadCaseIndex = c_.TabIndex;
      // Compared before lastCaseIndex_ is renewed below; renewing it first would hide the change
      // from the load windows.
      changed = job_.LoadCaseIndex != lastCaseIndex_;
    }
    WindowCaseIndex = job_.LoadCaseIndex;
    job_.LoadCaseIndex = std::max(0, job_.LoadCaseIndex);
    // For influence lines the label is the line number, three cases to a line; otherwise it is the
    // 1-based case, 3 wide.
    c_.Label2 = job_.InfluenceLineCount > 0 ? FormatInt(job_.LoadCaseIndex / 3 + 1)
                                            : FormatInt(job_.LoadCaseIndex + 1, 3);
    if (changed) host_.LoadWindowsFollowCase(job_.LoadCaseIndex);
    lastCaseIndex_ = job_.LoadCaseIndex;
    if (host_.PerBeamWindowOpen()) {
      if (c_.TabIndex < 0 && !c_.Tabs.empty()) c_.TabIndex = 0;
      if (!SkipPerBeamTabSync) host_.SelectPerBeamTab(c_.TabIndex);
      SkipPerBeamTabSync = false;
    }
    // From here the window keeps the tab, which differs from the job's index when single-case
    // results are shown.
    WindowCaseIndex = c_.TabIndex;
  } else {
    ModeNumber = c_.TabIndex + 1;
  }
  Changed();
  if (repaint) repaint();
  // Editors count cases from 1, so tab 0 is case 1.
  host_.SetEditorCase(c_.TabIndex + 1);
  if (editorCase) editorCase(c_.TabIndex + 1);
  // The run of diagram steps that leads to a doubling starts again, and a base of 0 makes the next
  // magnification step read Edit1 anew.
  AppLoadResultSession().DiagramStepCount = 0;
  MagnificationBase = 0.0;
}

void LoadResultWindowModel::ChooseCaseFromList(int index) {
  SelectTab(index);
}

// The hint is the description of the case on the current tab, without surrounding blanks. The
// texts are stored from slot 1, so tab 0 reads slot 1; a missing or blank text gives an empty
// hint. On modes, influence lines or without a tab the old hint stays.
void LoadResultWindowModel::UpdateTabHint() {
  if (!job_.StaticCalculation || job_.InfluenceLineCount > 0 || c_.TabIndex < 0) return;
  const auto& texts = state_.Work.ShowBaseCases ? job_.BaseCaseTexts : job_.CombinationTexts;
  std::string hint = Has(texts, c_.TabIndex + 1) ? texts[static_cast<std::size_t>(c_.TabIndex + 1)]
                                                 : std::string();
  const auto b = hint.find_first_not_of(' ');
  const auto e = hint.find_last_not_of(' ');
  c_.TabHint = b == std::string::npos ? std::string() : hint.substr(b, e - b + 1);
}

// Both flags are set before ShowBaseCases, because the activation inside it reads RadioButton1 to
// decide which tabs to build.
void LoadResultWindowModel::CheckRadioButton1() {
  if (c_.RadioButton1) return;
  c_.RadioButton1 = true;
  c_.RadioButton2 = false;
  ShowBaseCases();
}

void LoadResultWindowModel::CheckRadioButton2() {
  if (c_.RadioButton2 || !c_.IsEnabled("RadioButton2")) return;
  c_.RadioButton2 = true;
  c_.RadioButton1 = false;
  ShowCombinations();
}

// Rebuilds the tabs for base cases and goes to the first one. FormActivate has to come before
// SelectTab, which would otherwise work on the tabs of the combinations.
void LoadResultWindowModel::ShowBaseCases() {
  state_.Work.ShowBaseCases = true;
  c_.DocPanel3Width = 170;
  c_.Label1 = Text(1901);
  FormActivate();
  if (host_.PerBeamWindowOpen()) host_.SetPerBeamBaseCases(true);
  if (!EnvelopeMode) SelectTab(0);
  const int kind = PlotKind();
  if (kind == 1) {
    // The input switch keeps its pressed state while combinations are shown, so its panels come
    // back here if it was on.
    const bool on = c_.IsDown("SpeedButton10");
    c_.Visible["DocPanel2"] = on;
    if (on) c_.Visible["Panel2"] = true;
  } else if (kind == 2) {
    const bool on = c_.IsDown("SpeedButton6");
    c_.Visible["DocPanel1"] = on;
    if (on) c_.Visible["Panel2"] = true;
  }
  host_.CloseEnvelopeWindow();
  Changed();
}

// A non-linear job has no combinations to show, so for it this only closes the envelope window and
// reports the change.
void LoadResultWindowModel::ShowCombinations() {
  if (!NonLinearJob()) {
    // Done while the tabs are still the old ones: in a static job it brings WindowCaseIndex to 0,
    // so the activation below opens on the first combination.
    if (!EnvelopeMode) SelectTab(0);
    state_.Work.ShowBaseCases = false;
    c_.DocPanel3Width = 130;
    c_.Label1 = Text(1902);
    c_.Label2 = FormatInt(job_.LoadCaseIndex + 1, 3);
    FormActivate();
    if (host_.PerBeamWindowOpen()) host_.SetPerBeamBaseCases(false);
    const int kind = PlotKind();
    if (kind == 1) {
      // Loads are entered in base cases, so the input panels go. The buttons stay pressed, and
      // ShowBaseCases uses that to restore the panels.
      c_.Visible["DocPanel2"] = false;
      c_.Visible["Panel2"] = false;
    } else if (kind == 2) {
      c_.Visible["DocPanel1"] = false;
      c_.Visible["Panel2"] = false;
    }
  }
  host_.CloseEnvelopeWindow();
  Changed();
}

// ---- Factors ------------------------------------------------------------------------------

void LoadResultWindowModel::SetEdit1(const std::string& text) {
  // Unchanged text ends here, so setting the same value again costs no repaint.
  if (text == c_.Edit1) return;
  c_.Edit1 = text;
  ApplyMagnificationText();
}

void LoadResultWindowModel::SetMaskEdit1(const std::string& text) {
  if (text == c_.MaskEdit1) return;
  c_.MaskEdit1 = text;
  ApplyDiagramScaleText();
}

// The one factor box serves two values: the displacement factor in a static job, the mode
// magnification otherwise. Unreadable text, such as a half-typed number, leaves the factor as it
// was and the text in the box.
void LoadResultWindowModel::ApplyMagnificationText() {
  const std::optional<double> v = ParseFactorText(c_.Edit1);
  if (!v) return;
  if (job_.StaticCalculation)
    state_.Display.DisplacementFactor = *v;
  else
    ModeMagnification = *v;
  if (repaint) repaint();
}

void LoadResultWindowModel::ApplyDiagramScaleText() {
  const std::optional<double> v = ParseFactorText(c_.MaskEdit1);
  if (!v) return;
  DiagramScale = *v;
  if (repaint) repaint();
}

// The factor is base x multiplier x (p + 1) / 15, with p the position before this step moves it.
// The first step reads the base from Edit1 and starts at p = 15: a base of 30 and a multiplier of
// 1 give 32, and a step at p = 16 gives 34.
void LoadResultWindowModel::StepMagnification(bool up) {
  LoadResultSession& s = AppLoadResultSession();
  int p = c_.UpDown2;
  if (MagnificationBase == 0.0) {
    MagnificationBase = ParseFactorText(c_.Edit1).value_or(0.0);
    c_.UpDown2 = 15;
    p = 15;
  }
  // FormActivate stores the influence factor itself in the multiplier, and the base read from
  // Edit1 already holds it; multiplying both would count it twice.
  if (job_.InfluenceLineCount > 0) s.ScaleMultiplier = 1.0;
  double f = (1.0 - (14.0 - p) / 15.0) * MagnificationBase * s.ScaleMultiplier;
  // A base of 0, which unreadable text also gives, or a negative one must not flatten or mirror
  // the drawing.
  if (f <= 0.0) f = 0.001;
  if (job_.StaticCalculation)
    state_.Display.DisplacementFactor = f;
  else
    ModeMagnification = f;
  c_.UpDown2 = std::clamp(p + (up ? 1 : -1), 0, 500);
  // Applies the text again, so the factor ends as the value shown, with four decimals, and the
  // repaint comes from there. When the text stays the same, the value assigned above stands.
  SetEdit1(TrimmedFixed(f, 8, 4));
  Changed();
}

// The scale is multiplier x (p + 1) / 15, so with a multiplier of 1 position 14 gives 1 and
// position 29 gives 2. It uses the position before this step moves it.
void LoadResultWindowModel::StepDiagramScale(bool up) {
  LoadResultSession& s = AppLoadResultSession();
  const int p = c_.UpDown1;
  // Every sixth step also doubles or halves the multiplier, so a long run of clicks speeds up. The
  // direction comes from comparing this position with the one of the step before.
  if (++s.DiagramStepCount > 5) {
    s.DiagramStepCount = 0;
    s.ScaleMultiplier = p > s.LastDiagramPosition ? s.ScaleMultiplier * 2.0 : s.ScaleMultiplier / 2.0;
  }
  DiagramScale = (1.0 - (14.0 - p) / 15.0) * s.ScaleMultiplier;
  if (DiagramScale <= 0.0) DiagramScale = 0.001;
  if (repaint) repaint();
  // Stored after the comparison above; storing it earlier would make the two equal, and the
  // multiplier would then be halved each time.
  s.LastDiagramPosition = p;
  c_.UpDown1 = std::clamp(p + (up ? 1 : -1), 0, 500);
  Changed();
}

bool LoadResultWindowModel::Animating() const {
  return state_.AnimateEigenmodes && !job_.StaticCalculation && PlotKind() == 4 && WasActivated;
}

void LoadResultWindowModel::AnimateEigenmodeStep(PlotTarget* animation) {
  // Recorded before the checks, so a tick counts even when nothing can be drawn.
  timerTicked_ = true;
  if (animation == nullptr || !Animating() || !hooks_.AnimateEigenmode) return;
  try {
    // Inside the try block, so a throw gives the canvas back before the handler ends.
    const TargetInUse inUse(canvas_, *animation);
    canvas_.ImageMain = animation;
    canvas_.PrintingPlot = false;
    canvas_.MetafileMode = false;
    // The step draws on the image as it is: choosing the canvas clears nothing.
    canvas_.BeginPlotCanvas();
    hooks_.AnimateEigenmode(plot_, *this);
  } catch (...) {
    // A frame that cannot be drawn is skipped; the next tick tries again.
  }
}

// ---- Input switches -------------------------------------------------------------------------

void LoadResultWindowModel::ToggleBeamLoadInput(bool down) {
  // Opens or closes the input of beam loads. Closing clears the menu checks but not the pressed
  // kind button, so the next opening goes on with the same kind.
  auto& V = c_.Visible;
  c_.Down["SpeedButton10"] = down;
  if (down) {
    V["DocPanel2"] = true;
    c_.Caption = Text(1965);
    // Input needs one kind to work with; the first button is pressed only when none is down
    // already.
    bool any = false;
    for (const auto& [name, textNo] : KindButtons) any = any || c_.IsDown(name);
    if (!any) c_.Down["SpeedButton11"] = true;
    V["Panel2"] = true;
    V["Panel3"] = true;
  } else {
    for (const char* n : KindItems) c_.Checked[n] = false;
    c_.Enabled["Sluiteninvoerstaafbelastingen1"] = false;
    c_.Caption = Text(1967);
    V["DocPanel2"] = false;
    V["Panel2"] = false;
    V["Panel3"] = false;
  }
  Changed();
}

void LoadResultWindowModel::ToggleNodalLoadInput(bool down) {
  auto& V = c_.Visible;
  c_.Down["SpeedButton6"] = down;
  if (down) {
    V["DocPanel1"] = true;
    c_.Caption = Text(1959);
    // A direction armed before stays armed.
    V["Panel2"] = true;
    c_.Label6 = Text(4095);
    V["Panel3"] = true;
  } else {
    V["DocPanel1"] = false;
    c_.Caption = Text(1900);
    for (const char* n : {"Xrichting1", "Yrichting1", "Moment1"}) c_.Checked[n] = false;
    c_.Enabled["Sluiteninvoerknoopbelastingen1"] = false;
    V["Panel2"] = false;
    V["Panel3"] = false;
  }
  Changed();
}

// Makes the three direction buttons and their menu items act as one choice: the clicked one goes
// on, the others off. Numbers outside 7 to 9 are ignored, which also keeps the table index in
// range.
void LoadResultWindowModel::NodalDirectionClick(int button) {
  if (button < 7 || button > 9) return;
  const std::size_t k = static_cast<std::size_t>(button - 7);
  for (std::size_t j = 0; j < 3; ++j) c_.Down[DirectionButtons[j]] = j == k;
  c_.Caption = Text(1961 + static_cast<int>(k));
  for (std::size_t j = 0; j < 3; ++j) c_.Checked[DirectionItems[j]] = j == k;
  c_.Enabled["Sluiteninvoerknoopbelastingen1"] = true;
  Changed();
}

// One choice out of seven, kept equal in buttons and menu items. The chooser counts kinds from 1,
// so button 14 is entry 3 of the tables and kind 4 there.
void LoadResultWindowModel::KindButtonClick(int button) {
  if (button < 11 || button > 17) return;
  const std::size_t k = static_cast<std::size_t>(button - 11);
  for (std::size_t j = 0; j < KindButtons.size(); ++j) {
    c_.Down[KindButtons[j].first] = j == k;
    c_.Checked[KindItems[j]] = j == k;
  }
  c_.Caption = Text(KindButtons[k].second);
  host_.ChooserCheckKind(button - 10);
  if (button != 16) c_.Visible["Panel2"] = true;
  if (button == 11) c_.Enabled["Sluiteninvoerstaafbelastingen1"] = true;
  Changed();
  if (repaint) repaint();
}

void LoadResultWindowModel::KindMenuItemClick(int button) {
  if (button < 11 || button > 17) return;
  const std::size_t k = static_cast<std::size_t>(button - 11);
  // A click turns the item over. An item not used before has no entry yet, which the lookup
  // creates as unchecked, so its first click checks it.
  const bool checked = !c_.Checked[KindItems[k]];
  c_.Checked[KindItems[k]] = checked;
  if (checked) {
    c_.Visible["DocPanel2"] = true;
    for (std::size_t j = 0; j < KindButtons.size(); ++j) {
      if (j != k) c_.Checked[KindItems[j]] = false;
      c_.Down[KindButtons[j].first] = j == k;
    }
    c_.Down["SpeedButton10"] = true;
    c_.Enabled["Sluiteninvoerstaafbelastingen1"] = true;
  } else {
    c_.Visible["DocPanel2"] = false;
  }
  if (button == 11) ToggleBeamLoadInput(true);
  Changed();
}

// The menu's way to a direction, with the same table index as the buttons. Checking one item
// releases the other two and presses the input switch; unchecking it hides the panel and releases
// the switch.
void LoadResultWindowModel::DirectionMenuItemClick(int button) {
  if (button < 7 || button > 9) return;
  const std::size_t k = static_cast<std::size_t>(button - 7);
  const bool checked = !c_.Checked[DirectionItems[k]];
  c_.Checked[DirectionItems[k]] = checked;
  if (checked) {
    c_.Visible["DocPanel1"] = true;
    for (std::size_t j = 0; j < 3; ++j) {
      if (j != k) c_.Checked[DirectionItems[j]] = false;
      c_.Down[DirectionButtons[j]] = j == k;
    }
    c_.Down["SpeedButton6"] = true;
    c_.Enabled["Sluiteninvoerknoopbelastingen1"] = true;
    static constexpr std::array<int, 3> captions{1961, 1962, 1964};
    c_.Caption = Text(captions[k]);
  } else {
    c_.Visible["DocPanel1"] = false;
    c_.Down["SpeedButton6"] = false;
  }
  Changed();
}

void LoadResultWindowModel::CloseNodalLoadInput() {
  c_.Down["SpeedButton6"] = false;
  for (const char* n : DirectionItems) c_.Checked[n] = false;
  c_.Enabled["Sluiteninvoerknoopbelastingen1"] = false;
  ToggleNodalLoadInput(false);
}

void LoadResultWindowModel::CloseBeamLoadInput() {
  c_.Down["SpeedButton10"] = false;
  for (const char* n : KindItems) c_.Checked[n] = false;
  c_.Enabled["Sluiteninvoerstaafbelastingen1"] = false;
  ToggleBeamLoadInput(false);
}

// ---- Layout and zoom ---------------------------------------------------------------------------

void LoadResultWindowModel::FormResize(QSize box) {
  box_ = box;
  // Scaled from the saved width and not from the canvas's current one, so repeated resizing does
  // not add up.
  canvas_.PlotPenWidth = LoadPlotPenWidth(box.width(), SavedPenWidth);
  windows_.LoadResultWindow.RefitRequested = true;
  if (repaint) repaint();
}

QSize LoadResultWindowModel::ImageSize() const {
  if (ZoomFactor <= 1.0) return box_;
  return QSize(static_cast<int>(RoundHalfEven(box_.width() * ZoomFactor)),
               static_cast<int>(RoundHalfEven(box_.height() * ZoomFactor)));
}

// A refused step changes nothing, not even the label. Above factor 1 the label shows the factor
// and zooming out is enabled; at 1 the label is empty and both controls are off.
void LoadResultWindowModel::ApplyZoomResult(double factor, bool zoomedIn, bool accepted) {
  if (!accepted) return;
  ZoomFactor = factor;
  const bool above = factor > 1.0;
  c_.Label3 = above ? Text(zoomedIn ? 1957 : 1958) + FormatFixed(factor, 6, 3) : std::string();
  c_.Enabled["SpeedButton2"] = above;
  c_.Enabled["UITzoemen1"] = above;
  windows_.LoadResultWindow.RefitRequested = true;
  Changed();
  if (repaint) repaint();
}

// The result tells MouseWheel whether another step makes sense.
bool LoadResultWindowModel::ZoomIn() {
  const ZoomResult r = ZoomStepResult(ZoomFactor, AppLoadResultSession().ZoomStep, true, box_);
  ApplyZoomResult(r.factor, true, r.accepted);
  return r.accepted;
}

void LoadResultWindowModel::ZoomOut() {
  const ZoomResult r = ZoomStepResult(ZoomFactor, AppLoadResultSession().ZoomStep, false, box_);
  ApplyZoomResult(r.factor, false, true);
}

void LoadResultWindowModel::MouseWheel(int angleDelta) {
  if (angleDelta == 0) return;
  // Stored in the shared session, so later zoom steps by other means use the wheel's step as well
  // until it is set again.
  AppLoadResultSession().ZoomStep = LoadResultWheelZoomStep;
  // A notch is 120; the parts of a notch that fine wheels send add up.
  if ((wheelDelta_ < 0) != (angleDelta < 0)) wheelDelta_ = 0;
  // Whole notches are used up and the rest waits: a sum of 250 makes two steps and leaves 10. A
  // change of direction drops the rest first, so 100 followed by -30 counts as -30.
  wheelDelta_ += angleDelta;
  while (wheelDelta_ >= 120) {
    wheelDelta_ -= 120;
    // Once a step in is refused, the other notches of this turn are not tried now.
    if (!ZoomIn()) break;
  }
  while (wheelDelta_ <= -120) {
    wheelDelta_ += 120;
    ZoomOut();
  }
}

void LoadResultWindowModel::ResetZoom() {
  windows_.LoadResultWindow.ZoomRectActive = false;
  ApplyZoomResult(1.0, false, true);
}

// ---- Closing -------------------------------------------------------------------------------------

void LoadResultWindowModel::RecountLoadsAndClose() {
  // Brings the nodal load arrays to the size of the job and counts the non-zero loads of each
  // case. The closing itself is left to FormClose.
  const std::size_t cases = static_cast<std::size_t>(std::max(0, job_.BaseCaseCount)) + 1;
  // Three values per node and one spare slot at the end: 4 nodes give 13, of which 12 hold loads.
  // The cases have such a spare too, and both loops below stop before it.
  const std::size_t row = static_cast<std::size_t>(3 * std::max(0, job_.NodeCount)) + 1;
  job_.NodalLoadCounts.resize(cases, 0);
  job_.NodalLoads.resize(cases);
  job_.NodalLoadsPresent.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    // Rows only grow here, with zeros, so loads already entered keep their place.
    if (job_.NodalLoads[c].size() < row) job_.NodalLoads[c].resize(row, 0.0);
    if (job_.NodalLoadsPresent[c].size() < row) job_.NodalLoadsPresent[c].resize(row, false);
  }
  for (std::size_t c = 0; c + 1 < cases; ++c) {
    int count = 0;
    for (std::size_t k = 0; k + 1 < row; ++k) {
      if (job_.NodalLoads[c][k] != 0.0) ++count;
      // The presence flags are cleared for every value, also where a load stands; only the count
      // records the loads.
      job_.NodalLoadsPresent[c][k] = false;
    }
    job_.NodalLoadCounts[c] = count;
  }
}

// Gives back what the window took: main menu items, the canvas's pen width and the undo history. A
// second call does nothing, and closed_ also stops a late FormActivate from using the released
// state.
void LoadResultWindowModel::FormClose() {
  if (closed_) return;
  closed_ = true;
  const int kind = PlotKind();
  if (kind == 1 || kind == 2) {
    host_.SetMainItemEnabled("plotStaafbelastingen1", true);
    host_.SetMainItemEnabled("plotKnoopbelastingen1", true);
    // These two buttons come back only in a static job; the menu items above come back in either
    // case.
    if (job_.StaticCalculation) {
      host_.SetMainItemEnabled("ToolButton8", true);
      host_.SetMainItemEnabled("ToolButton9", true);
    }
  } else if (kind == 4 || kind == 5) {
    for (const char* n : {"Vervormingen1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"})
      host_.SetMainItemEnabled(n, true);
  }
  // FormResize scaled the canvas's pen to the box; this puts the original width back.
  canvas_.PlotPenWidth = SavedPenWidth;
  Undo.Release();
  state_.Display.ResultPlot2D = false;
  windows_.LoadResultWindow.Open = false;
}

void LoadResultWindowModel::FormMouseMove() {
  // Chosen again at each mouse move, so help fits the plot even after the kind or the calculation
  // changed in an open window.
  const int kind = PlotKind();
  if (kind == 1) c_.HelpTopic = 365;
  else if (kind == 2) c_.HelpTopic = 370;
  else if (kind == 3) c_.HelpTopic = 442;
  else if (kind == 4 || kind == 5) {
    // Animation is asked first, so its topic wins whatever calculation the job has.
    if (state_.AnimateEigenmodes)
      c_.HelpTopic = 465;
    else if (!job_.StaticCalculation)
      c_.HelpTopic = 460;
    else
      c_.HelpTopic = job_.InfluenceLineCount > 0 ? 447 : 445;
  }
}

}  // namespace quorv
