// The 3D window: the MDI child that shows every 3D plot of the job (the
// geometry, beam loads, nodal loads, beam forces, displacements and
// eigenmodes) through one perspective camera. It keeps the picture of its
// last paint and shows it; overlays (a rubber band, crosshairs, animation
// frames) are drawn over that picture and removed by showing it again. The
// view boxes on the right hold the camera; the job keeps the view when the
// window closes. The rest of the program reaches it through View3D().
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d/plot_canvas.h"
#include "render3d/plot_pass_3d.h"
#include "view3d/cursor_picks_3d.h"
#include "view3d/view_commands_3d.h"
#include "view3d/view_controls_3d.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPainter;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabBar;
class QTimer;
class QToolButton;

namespace quorv {

class WindowHost;
class PlotTarget;
class SettingsStore;
class UserInterface;
class VisibleBeamsWindow3D;
class NodeWindow3D;
class ValueWindow3D;
struct SmallWindowLinks3D;
struct ClickLinks3D;
struct Job;
struct ProgramState;
struct Settings;
struct View3DState;
struct WindowClickState3D;
enum class BeamLoadDialogKind3D;

// What the window needs of the program round it; every function may be empty.
struct Window3DServices {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;    // AppSettings() when null
  SettingsStore* store = nullptr;  // AppSettingsStore() when null
  View3DState* view = nullptr;     // AppView3DState() when null
  // Main-window items by name (plotGeometrie1, ToolButton7, ...).
  std::function<void(std::string_view, bool)> setItemEnabled;
  std::function<bool(std::string_view)> itemEnabled;
  std::function<void(QWidget*)> placeChild;
  // Windows of later work that creation and close reach.
  std::function<bool()> generationWindowOpen;  // the 3D generation window
  std::function<bool()> drawIn2DToolOpen;
  std::function<bool()> perBeamWindowOpen;  // the per-beam force window
  std::function<bool()> combinationBeamMode;  // the per-beam plot shows a combination beam
  std::function<void()> checkCrossingBeams;  // OK of the geometry plot
  // The open 3D load windows and dialogs: the case tab (0-based) and the
  // load direction (0 X, 1 Y, 2 Z, 3 all).
  std::function<void(int tab, int direction)> setInputWindowCaseTabs;
  // The print dialog; true for OK. Default: QPrintDialog.
  std::function<bool(QPrinter&)> printDialog;
  // Opens the 3D plot-options window owned by `owner` (an open one closed
  // first); empty: the program's.
  std::function<void(QWidget* owner)> openPlotOptions;
  // The two drawing tools the tool buttons open (owner: the 3D window), the
  // clicked-beam properties window they close first, the count box of the
  // 3D node window after "New node:", and the value window of a double
  // click that found a load value.
  std::function<void()> openGenerationWindow;
  std::function<void(QWidget* owner)> openDrawIn2DTool;
  std::function<void()> closeClickedBeamProperties;
  std::function<void()> nodeCountChanged;
  std::function<void(QWidget* owner)> openValueWindow;  // empty: the window's own clickedValue3D
  // The grillage wizard is open: Cancel then closes the window, keeping its edits.
  std::function<bool()> grillageWizardOpen;
  // The clicked-beam properties window of a double click on beam
  // `beamIndex` (0-based), owned by the 3D window (an open one closed first).
  std::function<void(QWidget* owner, int beamIndex)> openClickedBeamProperties;
  // The help page of a context number; empty: the program's help service.
  std::function<void(int context)> showHelp;
  // The target a screen paint draws on, given the window's picture.
  // Default: the picture itself; tests record the paint with it.
  std::function<std::unique_ptr<PlotTarget>(QImage&)> screenTarget;
  // What a click on the picture reaches beyond the window; null: nothing.
  std::shared_ptr<ClickLinks3D> clickLinks;
  // The INI file that keeps the window's place in the document area, as
  // the program's small windows keep theirs; empty: "SettingsQuorvel.ini"
  // beside the settings store.
  QString placeFile;
};

class DrawingArea3D;
class EigenmodeAnimation3D;

class Window3D : public QWidget, public CameraEdits3D {
  Q_OBJECT

 public:
  explicit Window3D(Window3DServices services, QWidget* parent = nullptr);
  ~Window3D() override;

  // ---- Entries of the rest of the program ----------------------------------------
  void FormPaint();
  void FormActivate();
  // One paint with beam `beamIndex` (0-based) red and 3 pixels wide.
  void RepaintMarkBeam3D(int beamIndex);
  // A paint, then a red square round node `node` (1-based; none outside 1..NodeCount).
  void RepaintMarkNode3D(int node);
  void Rescale();
  // OK / Close: the crossing check of the geometry plot, then close.
  void CheckCrossingsAndClose();
  void OpenVisibleBeams();

  // ---- Commands that change what is shown -------------------------------------------
  void ZoomIn();
  void ZoomOut();
  // Zoom 1, the default view flag, the eye angle fixed, the mark combos
  // emptied, then a paint: what the editing commands call after an edit.
  void ResetZoomAndRepaint3D();
  // The moving-figure arrows; the clicks in one direction move 1, 2, 3 ... steps.
  void Pan(PanDirection3D direction);
  void ChooseCaseTab(int index);
  void BaseCasesClick();
  void CombinationsClick();
  void SetDisplacementFactor(const QString& text);
  void ChooseLoadDirection(int item);
  // The Undo and Redo buttons of the load mode that is down, for the case
  // of tab `tabIndex` and the direction of RadioGroup1.
  void UpdateLoadUndoButtons3D(int tabIndex);

  // ---- The edit history ---------------------------------------------------------------------
  void UndoButtonClick();
  void RedoButtonClick();
  // Cancel: the window's own edits taken back after the question, then closed.
  void CancelChanges();
  // The keys of the window and its controls: a press sets the Shift state
  // and deletes the selection on Delete; a release with Ctrl prints (P),
  // undoes (Z) or redoes (Y); every release clears the Shift state.
  void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void CopyToClipboard();
  void OpenPlotOptions();
  void PrintPlot();
  // The lattice menu: the plane kind, then a new lattice window.
  void OpenLatticeWindow(int planeKind);
  // The view into the job as the close keeps it.
  void SaveViewNow();
  // The mark-node list 1..NodeCount again, or disabled without nodes.
  void RefillNodeList();
  QPointer<QWidget> WaardeCoordinaat;

  // ---- Input modes (the tool buttons and their menu items) ------------------------------
  void ApplyBeamInputMode();
  void ToggleBeamInputModeFromMenu();
  void ReleaseHingeAndFixedButtons();
  void ApplySupportInputMode();
  void ChooseFixedSupport();
  void ChoosePinnedSupport();
  void ChooseFixedSupportFromMenu();
  void ChoosePinnedSupportFromMenu();
  void ApplyHingeInputMode();
  void ToggleHingeInputModeFromMenu();
  // `menuAt`: the click came from the button, whose menu pops up.
  void ApplyLatticeNodeMode(bool menuAt);
  void ApplyBeamLoadMode();
  void LoadKindClick(int kind);  // SpeedButton14-17: distributed, point, temperature, arbitrary
  void ApplyNodalLoadMode();
  void ComponentClick(int component);  // SpeedButton19-24
  void ApplyTapeMeasureMode();
  void OpenSpaceGeneration();
  void OpenPlaneDrawingTool();
  void AddNodeAtTypedPoint();
  void RefreshModeHint3D();
  bool ButtonDown(std::string_view name) const;
  // Down or up from code: the group's other buttons go up, no handler runs.
  void SetButtonDown(std::string_view name, bool down);
  ModeButtons3D ModeButtons() const;

  // ---- The mouse on the picture ---------------------------------------------------------------
  void NotePicturePress(Qt::MouseButton button, QPoint at);
  void TrackPictureCursor(QPoint at);
  // The drop of a drag, after the click.
  void DropOnPicture(Qt::MouseButton button = Qt::LeftButton);
  // The second press of a double click: the item under the cursor edited.
  void EditItemUnderCursor();
  // The value window on the load value the hit record names.
  void OpenValueWindow3D();
  QPointer<NodeWindow3D> clickedNode3D;
  QPointer<ValueWindow3D> clickedValue3D;
  void ResetPictureCursor();
  // The view boxes read back into the camera, then a paint.
  void ApplyViewBoxes();
  // A left press and release inside the picture is one click, delivered
  // before the release handler; a double click gives no second click.
  void HandlePicturePress(Qt::MouseButton button, QPoint at);
  void HandlePictureRelease(Qt::MouseButton button, QPoint at);
  void HandlePictureDoubleClick(Qt::MouseButton button, QPoint at);
  void ApplyPictureClick();
  WindowClickState3D& ClickState() { return *click_; }
  CursorHits3D& Hits() { return hits_; }
  InputFlags3D& Flags() { return flags_; }
  const QString& PictureHint() const { return pictureHint_; }
  HintColour3D PictureHintColour() const { return hintColour_; }
  int PictureCursor() const { return pictureCursor_; }
  bool HoldsScreenCursor() const { return screenCursorHeld_; }
  int SnapRadius3D = 4;

  // ---- The view controls -------------------------------------------------------------------
  void EditChange(int n);  // Edit1-Edit9
  void EditExit(int n);    // Edit7-Edit9
  void SetEyeAngleFromBox();
  void TrackBarChange(int n, int position);  // TrackBar3-TrackBar11
  void SetEyeAngleFromBar(int position);
  void PlaneView(int plane);  // BitBtn4-6: 0 X-Y, 1 X-Z, 2 Y-Z
  void RotationButtonClick(int axis);  // SpeedButton27-29: 0 X, 1 Y, 2 Z
  void RotationTimer(int axis);        // Timer4, Timer5, Timer3
  void StepPictureScale(int position);
  void SetPictureScale();
  void StepSectionHeightScale(int position);
  void SetSectionHeightScale();
  void StepDisplacementFactor(int position);
  void MarkChosenBeam();
  void MarkChosenNode();
  void ChooseCaseFromBox(int index);
  void ShowCaseTabHint(int tab);
  void FormMouseMove();
  void ShowHelpContext();  // F1
  void ShowViewHelp();
  void ArrowHeld(PanDirection3D direction, bool held);
  void PanWhileArrowHeld();
  void StepEigenmodeAnimation();
  QTimer* Timer(int n) const;
  bool ViewEditsLocked = false;
  bool EyeAngleFromEdit = true;  // each paint takes the bar's base from Edit10
  std::array<RotationAngle3D, 3> RotationAngles3D{};  // RotationAngleX, Y, Z
  UpDownScale3D UpDownScale;
  int HelpContext3D = 0;

  // ---- The view boxes (CameraEdits3D) ---------------------------------------------------
  std::string EditText(int n) const override;
  void SetEditText(int n, const std::string& text) override;

  // ---- Overlays over the kept picture ------------------------------------------------------
  void SetOverlay(std::function<void(QPainter&)> overlay);
  void ClearOverlay();
  const std::function<void(QPainter&)>& Overlay() const { return overlay_; }

  // ---- For the tests and the link ------------------------------------------------------
  const QImage& Image() const { return image_; }
  QWidget* Part(std::string_view name) const;
  QAction* MenuItem(std::string_view name) const;
  QTabBar* TabSet1() const { return tabSet_; }
  QComboBox* ComboBox3() const { return combo3_; }
  QScrollArea* ScrollBox1() const { return scrollBox_; }
  DrawingArea3D* Image1() const { return image1_; }
  int PaintCount() const { return paintCount_; }
  double EyeAngleBase() const { return eyeAngleBase_; }
  int SavedPenWidth() const { return savedPenWidth_; }
  PlotCanvas& Canvas() { return canvas_; }
  // The eigenmode animation with its timer (Timer2), and the amplitude of
  // the mode shape the height box holds (1 where it holds no number).
  EigenmodeAnimation3D& Animation() { return *animation_; }
  double EigenmodeFactor3D() const;
  void SetPanelVisible(std::string_view name, bool visible);
  void SetButtonEnabled(std::string_view name, bool enabled);
  bool PartVisible(std::string_view name) const;
  void PressButton(std::string_view name);
  void SelectCaseTab(int index);
  void SetDirectionItem(int item);
  void SetNewNodeCaption(const std::string& caption);
  QPointer<VisibleBeamsWindow3D> SelectieStaven3D;

  // ---- The load dialogs of the picks --------------------------------------------------------
  // One dialog per kind on beam `beamIndex` (0-based), an open one of the
  // kind closed first by the pick; the nodal-force dialog on HitIndex3D.
  void OpenLoadDialog(BeamLoadDialogKind3D kind, int beamIndex);
  bool LoadDialogOpen(BeamLoadDialogKind3D kind) const;
  void CloseLoadDialog(BeamLoadDialogKind3D kind);
  void OpenNodalDialog();
  bool NodalDialogOpen() const;
  void CloseNodalDialog();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class EigenmodeAnimation3D;
  void BuildControls();
  void LocalizeControls();
  void FillControls();
  void FillTabs();
  void LayoutControls();
  void SizePicture();
  void PaintNow();
  void PaintOn(PlotTarget* target, bool metafile);
  void SyncCaseBox(int index);
  void ShowScrollBars(bool on);
  void PassCaseToInputWindows(int index);
  void ZoomControls(double zoom);
  void ConnectModeButtons();
  void ModeButtonClicked(const std::string& name);
  void Refuse(int text);
  void ShowPictureHint(const QString& hint, HintColour3D colour, QPoint at);
  void SetScreenCursor(ScreenCursor3D cursor);
  void SetPictureCursor(int cursor);
  void SetCaptionText(int text);
  void ShowPanel14ForBeamLoads();
  WindowView3D ViewForModes() const;
  void Defer(std::function<void()> action);
  void ShowLater(std::vector<Render3DNotice> notices);
  void ShowLater(Render3DMessages messages);
  const Job& PlotJob() const;
  bool Sounds() const;
  void InitClickInput();
  void InitEditHistory();
  void SyncHistoryButtons();
  template <typename Step>
  void HistoryStep(Step step);
  friend class WindowLoadDialogHost3D;
  // The open load dialogs show the case and direction; they close with the window.
  void PassCaseToLoadDialogs(int index);
  void CloseLoadDialogs();
  void DrawClickMarks(QPainter& painter) const;
  void BuildViewControls();
  void ConnectViewControls();
  SmallWindowLinks3D SmallLinks();

  Window3DServices services_;
  Job& job_;
  ProgramState& state_;
  View3DState& view_;
  UserInterface& ui_;
  Settings& settings_;
  PlotCanvas canvas_;

  QImage image_;
  std::function<void(QPainter&)> overlay_;
  bool painting_ = false;
  bool closing_ = false;
  bool resizedOnce_ = false;
  bool activatedOnce_ = false;
  bool tabClickArmed_ = false;
  bool baseCaseClickArmed_ = false;
  bool factorEditArmed_ = false;
  bool latticeOpened_ = false;
  PanCounters3D pan_;
  CursorHits3D hits_;
  InputFlags3D flags_;
  std::unique_ptr<WindowClickState3D> click_;
  bool openingJobSaved_ = false;
  std::uint64_t openingFingerprint_ = 0;
  QString pictureHint_;
  HintColour3D hintColour_ = HintColour3D::Normal;
  int pictureCursor_ = CursorDefault3D;
  bool screenCursorHeld_ = false;
  ScreenCursor3D screenCursor_ = ScreenCursor3D::Default;
  QMenu* latticeMenu_ = nullptr;
  bool totalFrameMenuState_ = true;
  int savedPenWidth_ = 3;
  double eyeAngleBase_ = 0.0;
  int earthquakeTabCount_ = 0;
  int paintCount_ = 0;
  int markNode_ = 0;
  std::array<bool, 4> arrowHeld_{};  // left, right, up, down
  std::array<QTimer*, 6> timers_{};   // Timer1 .. Timer5 by number
  std::array<int, 4> upDownLast_{0, 10, 15, 15};  // UpDown1-3 before the step
  bool timerTickRunning_ = false;
  QSize pictureSize_;  // a stored picture size, empty: the scroll box

  EigenmodeAnimation3D* animation_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  DrawingArea3D* image1_ = nullptr;
  QTabBar* tabSet_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QButtonGroup* directions_ = nullptr;
  std::map<int, QLineEdit*> edits_;
  std::map<std::string, QWidget*, std::less<>> parts_;
  std::map<std::string, QAction*, std::less<>> menuItems_;
};

// The picture: the kept image with the overlay over it.
class DrawingArea3D : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingArea3D(Window3D& owner, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Window3D& owner_;
};

// The 3D window, null while it is closed; set once it is created.
extern QPointer<Window3D> PlotGeometrie3D;

// Opens a 3D window for a 3D job (none is open); null when none was opened.
Window3D* OpenWindow3D(const Window3DServices& services);
// The same with the program's services, on the plot kind the state holds;
// null before InstallWindow3D or while a window is open.
Window3D* OpenProgramWindow3D();
// Closes the open window (its view goes into the job).
void CloseWindow3D();

// Connects "plot Geometry" and its tool button to the 3D window for 3D jobs,
// keeps its activation in step and installs the program's link to it.
void InstallWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
