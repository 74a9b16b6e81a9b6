// The 2D load and result window without its widgets: the plot kind it
// shows, the case tabs with the base-case/combination choice, activation,
// the paint and its dispatch by plot kind, zoom, the magnifying factor and
// the force-diagram scale, the input switches, the Close button's recount
// of the nodal loads and the undo bookkeeping that creation resets.
//
// The widget (ui/load_result_window_2d.h) shows what this model holds: the
// controls are named as the other windows know them ("SpeedButton10",
// "Panel4", "RadioButton1", ...) and their state lives in Controls(). Every
// change a caller makes goes through a handler here, so that a programmatic
// change (another window choosing a tab or a radio button, or writing a
// factor) runs the same steps as the user's action.
//
// Plot kinds (ProgramState::PlotKind):
//   1 beam loads, 2 nodal loads      drawn here (DrawLoadPlot2D)
//   3 whole-frame result plots       PlotKindHooks::ResultPlot
//   4 displacements / eigenmodes     PlotKindHooks::Displacements, ::Eigenmode
//   5 influence lines                PlotKindHooks::InfluenceLines
// A hook that is empty draws nothing beyond the cleared image.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d/frame_plot_2d.h"
#include "plotwindow2d/plot_load_copy.h"

namespace quorv {

struct Job;
struct ProgramState;
struct Settings;
class SettingsStore;
class UserInterface;
class PlotTarget;
class LoadResultWindowModel;
class GraphicalLoadInput;
class LoadGridWindowModel;
class NodalLoadsWindowModel;
class ArbitraryLoadsWindowModel;
enum class ResultChoice2D;

// State of the window that outlives one window: the zoom step (1.25 until
// the first wheel event, 1.05 from then on for the rest of the process) and
// the arrows of the force-diagram scale.
struct LoadResultSession {
  double ZoomStep = 1.25;
  int DiagramStepCount = 0;    // steps since the last doubling or halving
  double ScaleMultiplier = 1.0;
  // ScaleMultiplier holds the influence-line window's factor, taken at its
  // activation: it is for that window alone.
  bool ScaleFromInfluenceLines = false;
  int LastDiagramPosition = 1;
  // The range texts of the envelope cases as last accepted, shown in the
  // title of the envelope plots.
  std::string EnvelopeBaseCaseRangeText;
  std::string EnvelopeCombinationRangeText;
};
LoadResultSession& AppLoadResultSession();
// Back to the start values (tests).
void ResetLoadResultSession();

inline constexpr double LoadResultWheelZoomStep = 1.05;

// Per base case, what graphical load input has added since the window
// opened, from which Undo and Redo are enabled. Kinds 1..6 are the
// count-based beam loads (distributed, block, triangular, point, moment,
// temperature).
struct LoadUndoBookkeeping {
  std::vector<std::array<std::uint16_t, 7>> UndoBaseCount;  // [case][kind]
  std::vector<std::array<std::int32_t, 7>> UndoAddedCount;  // [case][kind]
  std::vector<std::int32_t> ArbitraryRecordCount, ArbitraryUndoPos;
  std::vector<std::int32_t> NodalRecordCount, NodalUndoPos;

  // Base counts from the job, nothing added, no records.
  void Reset(const Job& job);
  void Release() { *this = LoadUndoBookkeeping{}; }
  struct Enabled {
    bool Undo = false;
    bool Redo = false;
  };
  // Kind 1..6 in case `c` (0-based), whose current count is `count`.
  Enabled ForKind(int kind, int c, int count) const;
  Enabled ForArbitrary(int c) const;
  Enabled ForNodal(int c) const;
};

// The job's count of beam-load kind 1..6 in base case `c` (0-based).
int ModelLoadCount(const Job& job, int kind, int c);

// What the window reaches of the windows round it. Every default is
// "that window is closed" or "nothing to do".
class LoadResultWindowHost {
 public:
  virtual ~LoadResultWindowHost() = default;
  // The per-beam window, the combination-beam window or the options of
  // the whole-frame plots is open.
  virtual bool ResultWindowOpen() const { return false; }
  // The options of the whole-frame plots (envelopes are chosen there).
  virtual bool ResultOptionsOpen() const { return false; }
  virtual bool PerBeamWindowOpen() const { return false; }
  virtual void SelectPerBeamTab(int tab) {}
  virtual void SetPerBeamBaseCases(bool baseCases) {}
  // The beam-load chooser and its tab.
  virtual bool ChooserOpen() const { return false; }
  virtual int ChooserTabIndex() const { return 0; }
  // The main window's input menu is disabled.
  virtual bool InputLocked() const { return false; }
  // A main-menu item or tool button by name.
  virtual void SetMainItemEnabled(std::string_view name, bool enabled) {}
  // The open load windows follow case `caseIndex` (0-based).
  virtual void LoadWindowsFollowCase(int caseIndex) {}
  // The open beam-load grids are activated again.
  virtual void ReactivateBeamLoadGrids() {}
  virtual void CloseEnvelopeWindow() {}
  // The check of thread-like beams in combinations (it warns itself).
  virtual bool ThreadBeamCombinationsOk() { return true; }
  // The open load editors show case `caseNo` (1-based).
  virtual void SetEditorCase(int caseNo) {}
  // The count of kind 1..6 in case `c` in its open grid window; nothing
  // while that window is closed.
  virtual std::optional<int> GridLoadCount(int kind, int c) const { return std::nullopt; }
  // The result the open options of the whole-frame plots have chosen.
  virtual ResultChoice2D ResultOptionsChoice() const;
  // A click on beam `beam` (0-based) of the result plots: a new per-beam
  // window on that beam, case tab `caseTab` and the kind of diagram `kind`
  // (KindMeaning2D); false when none could be opened.
  virtual bool OpenPerBeamOnBeam(int beam, int caseTab, int kind) { return false; }
  // The open per-beam window shows beam `beam` (0-based); false when it did not.
  virtual bool PerBeamShowBeam(int beam) { return false; }
  // The open grid window of kind 1..6, the nodal-load and the arbitrary-load
  // window, whose working copies graphical input edits; null while closed.
  virtual LoadGridWindowModel* BeamLoadGrid(int kind) const { return nullptr; }
  virtual NodalLoadsWindowModel* NodalGrid() const { return nullptr; }
  virtual ArbitraryLoadsWindowModel* ArbitraryGrid() const { return nullptr; }
  // The open beam-load chooser checks the radio button of kind 1..7.
  virtual void ChooserCheckKind(int kind) {}
};

// The drawings of the plot kinds this window hosts but does not draw
// itself. Each gets the prepared frame plot and the window model (its case,
// DiagramScale, factors).
struct PlotKindHooks {
  std::function<void(FramePlot2D&, LoadResultWindowModel&)> ResultPlot;      // kind 3
  std::function<void(FramePlot2D&, LoadResultWindowModel&)> Displacements;   // kind 4, static
  std::function<void(FramePlot2D&, LoadResultWindowModel&)> Eigenmode;       // kind 4, eigen
  std::function<void(FramePlot2D&, LoadResultWindowModel&)> InfluenceLines;  // kind 5
  // One animation step, drawn on the target the window lends (the static
  // picture already put back on it).
  std::function<void(FramePlot2D&, LoadResultWindowModel&)> AnimateEigenmode;
};
// The hooks every new window gets; the result plots register theirs here.
PlotKindHooks& AppPlotKindHooks();

// The state of the window's controls, by the names the other windows use.
struct LoadResultControls {
  std::vector<std::string> Tabs;
  std::vector<std::string> ComboItems;
  int TabIndex = -1;
  int ComboIndex = -1;
  bool RadioButton1 = false;
  bool RadioButton2 = false;
  std::string Caption, Label1, Label2, Label3, Label6, Edit1, MaskEdit1, TabHint;
  int UpDown1 = 15, UpDown2 = 15;
  int DocPanel3Width = 147;
  int HelpTopic = 0;
  std::map<std::string, bool, std::less<>> Visible, Enabled, Down, Checked;
  bool IsVisible(std::string_view n) const;
  bool IsEnabled(std::string_view n) const;
  bool IsDown(std::string_view n) const;
};

class LoadResultWindowModel {
 public:
  LoadResultWindowModel(Job& job, ProgramState& state, Settings& settings, SettingsStore* store,
                        UserInterface& ui, LoadResultWindowHost& host,
                        const PlotLoadSources& sources, PlotKindHooks hooks = AppPlotKindHooks());
  ~LoadResultWindowModel();

  // ---- Window fields ----------------------------------------------------------------
  int WindowCaseIndex = 0;
  int SavedPenWidth = 3;
  bool WasActivated = false;
  bool SkipPerBeamTabSync = true;
  double ZoomFactor = 1.0;
  double ModeMagnification = 1.0;
  bool AutoMagnificationDone = false;
  bool EnvelopeMode = false;
  int ModeNumber = 1;
  double DiagramScale = 1.0;
  double MagnificationBase = 0.0;
  bool CombinationsAllowed = false;
  bool MetafileMode = false;
  bool PrintingPlot = false;
  QByteArray PlotMetafile;  // the SVG of the last paint in metafile mode
  LoadUndoBookkeeping Undo;

  LoadResultControls& Controls() { return c_; }
  const LoadResultControls& Controls() const { return c_; }
  FramePlot2D& Plot() { return plot_; }
  PlotCanvas& Canvas() { return canvas_; }
  PlotMapping& Mapping() { return mapping_; }
  FramePlotWindows& Windows() { return windows_; }
  PlotWindowState& WindowState() { return windows_.LoadResultWindow; }
  Job& job() { return job_; }
  ProgramState& State() { return state_; }
  LoadResultWindowHost& Host() const { return host_; }
  UserInterface& Ui() { return ui_; }
  Settings& Options() { return settings_; }
  // Graphical load input: pointer, hit tests, clicks, drags, undo store.
  GraphicalLoadInput& Input() { return *input_; }
  bool NonLinearJob() const;
  bool SingleCaseResults() const;
  int PlotKind() const;
  // The case the plot shows (0-based): the tab, or the failure case with
  // single-case results; while printing the case the print set.
  int ShownCaseIndex() const;

  // ---- Handlers -----------------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  // Draws the plot into `image` (which the caller sized). `imageTarget`
  // replaces the image's own painter target (tests record with it).
  void FormPaint(QImage& image, PlotTarget* imageTarget = nullptr);
  // Draws the plot on a printer page that the caller opened.
  void PaintOnPrinter(PlotTarget& printer);
  // Setting the tab index from code: Change, then Click; false (and
  // nothing done) for an index outside the tabs.
  bool SelectTab(int index);
  void PrepareCaseTabChange(int newIndex);
  void ShowChosenCase();
  void ChooseCaseFromList(int index);
  void UpdateTabHint();
  // Checking a radio button from code runs its click when it was not checked.
  void CheckRadioButton1();
  void CheckRadioButton2();
  void ShowBaseCases();
  void ShowCombinations();
  // Writing the factor boxes from code runs their change handlers when the
  // text changes.
  void SetEdit1(const std::string& text);
  void SetMaskEdit1(const std::string& text);
  void ApplyMagnificationText();
  void ApplyDiagramScaleText();
  void StepDiagramScale(bool up);
  void StepMagnification(bool up);
  // A tick of the animation timer; `animation` is the window image with the
  // static plot put back, on which an animating eigenmode plot draws its step.
  void AnimateEigenmodeStep(PlotTarget* animation = nullptr);
  // The window animates the eigenmode it shows.
  bool Animating() const;
  int TimerInterval() const { return timerTicked_ ? 100 : 1000; }
  void ToggleBeamLoadInput(bool down);
  void ToggleNodalLoadInput(bool down);
  void NodalDirectionClick(int button);  // 7, 8 or 9
  void KindButtonClick(int button);      // 11..17
  // The menu items of the kinds (button 11..17) and directions (7..9):
  // each toggles its own check mark.
  void KindMenuItemClick(int button);
  void DirectionMenuItemClick(int button);
  void CloseNodalLoadInput();
  void CloseBeamLoadInput();
  // The window's box (its scroll area) got a new size.
  void FormResize(QSize box);
  // Zoom steps; false when the enlarged image would be too large (nothing
  // changed then).
  bool ZoomIn();
  void ZoomOut();
  void MouseWheel(int angleDelta);
  void ResetZoom();
  QSize ImageSize() const;  // the image: the box times the zoom
  // The Close button: the nodal loads recounted, then the window closes.
  void RecountLoadsAndClose();
  void FormClose();
  // The cursor is over the window: the help topic.
  void FormMouseMove();

  // What the window wants of its widget after a handler.
  std::function<void()> repaint;            // paint now
  std::function<void()> controlsChanged;    // show Controls() again
  std::function<void(int caseNo)> editorCase;  // the open load editors show case caseNo
  QSize ScreenSizeForFont() const;

 private:
  void BuildTab(int n, int k, int component);
  void BaseTabs();
  void CombinationTabs();
  void LowerCaseIndex();
  void Paint();
  void Dispatch();
  void Changed();
  void ApplyZoomResult(double factor, bool zoomedIn, bool accepted);
  void SetUndoRedoForTab(int t);
  bool Sounds() const;

  Job& job_;
  ProgramState& state_;
  Settings& settings_;
  SettingsStore* store_;
  UserInterface& ui_;
  LoadResultWindowHost& host_;
  const PlotLoadSources& sources_;
  PlotKindHooks hooks_;
  LoadResultControls c_;
  PlotCanvas canvas_;
  PlotMapping mapping_;
  FramePlotWindows windows_;
  FramePlot2D plot_;
  QSize box_{600, 400};
  int lastCaseIndex_ = 0;
  bool timerTicked_ = false;
  int wheelDelta_ = 0;
  bool closed_ = false;
  std::unique_ptr<GraphicalLoadInput> input_;
};

// The plot font of an image on a screen `screenWidth` pixels wide:
// round((height + width) x 9 / screen width), at least 10.
int LoadPlotFontSize(QSize image, int screenWidth);
// The pen of result plots for a box `boxWidth` wide: round(width / 550 x
// saved), at least 3.
int LoadPlotPenWidth(int boxWidth, int savedPenWidth);
// The amplitude factor of influence lines and the eigenmode factor a new
// window starts with.
double InfluenceLineFactor(const Job& job);
double EigenmodeFactor(const Job& job);
// A factor typed into a box; nothing for a text that is not a finite number.
std::optional<double> ParseFactorText(const std::string& text);
// Str(x:w:d) without its leading blanks.
std::string TrimmedFixed(double x, int width, int decimals);

}  // namespace quorv
