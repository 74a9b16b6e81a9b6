// The 2D geometry window: the MDI child that shows the geometry plot of the
// 2D frame and in which it is edited with the mouse on a lattice. It holds
// the tool bars and the menu of the input modes, zooms (buttons, wheel,
// rubber band), prints, copies to the clipboard, writes the job picture in
// save-picture mode, steers the depicted beam heights and checks the frame
// when it closes. Other windows repaint it through requestRepaint().
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/geometry_editing_2d.h"
#include "draw2d/geometry_input_modes.h"
#include "draw2d/geometry_session.h"
#include "draw2d/geometry_window_logic.h"
#include "grids/ui/plot_area.h"
#include "host/geometry_window_link.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace quorv {

class BeamPropertiesDialog;
class LatticeDialog;
class NodePropertiesDialog;
class PlotOptionsDialog;
class WindowHost;
class MarkDialog;
class PlotTarget;
class SettingsStore;
class SnapSizeDialog;
struct Job;
struct ProgramState;
struct Settings;
class UserInterface;
class WallMesher;

// What the window needs of the program round it. Every function may be
// empty.
struct GeometryWindowServices {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;        // AppSettings() when null
  SettingsStore* store = nullptr;      // AppSettingsStore() when null
  GeometrySession* session = nullptr;  // the program's own when null
  GenerationWindows2D* generation = nullptr;
  WallMesher* mesher = nullptr;  // ProgramWallMesher() when null
  GeometryInputHooks hooks;
  // The main window's plot command and its tool button.
  std::function<void(bool)> setPlotCommandEnabled;
  // The main window's input menu is enabled (else the frame is only shown).
  std::function<bool()> inputMenuEnabled;
  // Puts a child window (this window and its MDI dialogs) into the
  // document area; without it they are windows of their own.
  std::function<void(QWidget*)> placeChild;
  // The print dialog; true for OK. Default: QPrintDialog.
  std::function<bool(QPrinter&)> printDialog;
  // The portal file dialogs: the chosen name, empty for Cancel. Default:
  // QFileDialog.
  std::function<std::string(bool save, const std::string& folder, const std::string& proposed)>
      choosePortalFile;
  // The target a screen paint draws on, given the window's picture.
  // Default: the picture itself; tests record the paint with it.
  std::function<std::unique_ptr<PlotTarget>(QImage&)> screenTarget;
  // Ticks an item of the main window's input menu (the node, beam and
  // beam-property items once the drawing edited them).
  std::function<void(std::string_view item)> checkMenuItem;
};

class DrawingArea;

class GeometryWindow2D : public QWidget, public PlotPictureSource, public GeometryWindowLink2D {
  Q_OBJECT

 public:
  explicit GeometryWindow2D(GeometryWindowServices services, QWidget* parent = nullptr);
  ~GeometryWindow2D() override;

  // Repaints the plot; the one entry for the windows that change the model.
  void requestRepaint() { FormPaint(); }
  // What other rooms' windows reach of it (GeometryWindowLink2D).
  void RepaintGeometry() override;
  void CloseGeometry() override;
  void SetGeometryImageHint(const std::string& hint) override;
  void FormPaint() override;
  void FormActivate();
  void ResetZoom2D();
  void ZoomIn(double step);
  void ZoomOut(double step);
  void PrintPlot();
  void CopyToClipboard();
  void LoadPortal();
  void SavePortal();
  // The close button: refused while a beam has equal end nodes.
  bool CheckBeamsAndClose();

  // The mode table and the widgets it drives (by object name).
  GeometryInputModes& Modes() { return *modes_; }
  QToolButton* Button(std::string_view name) const;
  QAction* MenuItem(std::string_view name) const;
  QWidget* Part(std::string_view name) const;  // panels, labels, images
  void ClickButton(std::string_view name);
  void ClickMenu(std::string_view name);
  // Enables or disables a control through the mode table (a button set
  // directly would be overwritten at the next mode change).
  void SetControlEnabled(std::string_view name, bool enabled);

  // Node number - 1 of the node last picked by the roll-at-angle tool; -1
  // while none. The roll-support angle dialog reads it.
  int PickedNode = -1;
  // Records the support the roll-support angle dialog confirmed on node
  // `node` (number - 1) as one undo step.
  void PushSupportUndo2D(int node);

  // The undo and redo of the pressed input mode (also Ctrl+Z, Ctrl+Y).
  void UndoButtonClick();
  void RedoButtonClick();
  GeometryEditStores2D& Stores() { return *stores_; }
  const std::vector<int>& SelectedBeams() const { return edit_.SelectedBeams; }
  const std::vector<int>& SelectedNodes() const { return edit_.SelectedNodes; }
  // The beam under the pointer at the last move (index -1 when none) and
  // the relative position a split there takes.
  const BeamHit& HoveredBeam() const { return edit_.Hovered; }
  double SnappedT() const { return edit_.SnappedT; }
  // The rubber line (beam input, tape measure), the tape's circle and the
  // free crosshair, painted over the picture.
  struct Overlay {
    bool Line = false, Dotted = false, Circle = false, Crosshair = false;
    QPoint From, To, Cross;
    std::vector<std::pair<QPoint, QPoint>> SelectedBeams;
    std::vector<QPoint> SelectedNodes;
    // The marks of the picks since the last paint: filled squares on nodes
    // (in drawing order), beams drawn red (a double click, a beam chosen
    // for the plot windows) and the beam just drawn, in blue.
    struct Square {
      QPoint At;
      int HalfSide = 3;
      Qt::GlobalColor Colour = Qt::red;
    };
    std::vector<Square> Squares;
    std::vector<std::pair<QPoint, QPoint>> RedBeams, BlueBeams;
  };
  Overlay CurrentOverlay() const;

  double ZoomFactor() const { return zoomFactor_; }
  double BeamHeightFactor() const { return beamHeightFactor_; }
  const QImage& Image() const override { return image_; }
  DrawingArea* Image1() const { return image1_; }
  QScrollArea* ScrollBox1() const { return scrollBox_; }
  QLabel* Label1() const { return label1_; }
  QLineEdit* MaskEdit1() const { return maskEdit1_; }
  QSpinBox* UpDown1() const { return upDown1_; }
  FramePlotWindows& PlotWindows() { return windows_; }
  FramePlot2D& Plot() { return plot_; }
  int PaintCount() const override { return paintCount_; }
  // The owned dialogs, null while closed.
  QPointer<LatticeDialog> latticeDialog;
  QPointer<SnapSizeDialog> snapSizeDialog;
  QPointer<MarkDialog> Markeren2D;
  QPointer<NodePropertiesDialog> nodePropertiesDialog;
  QPointer<BeamPropertiesDialog> beamPropertiesDialog;
  QPointer<PlotOptionsDialog> plotOptionsDialog;
  // Opens the plot options (an open one is closed first).
  void OpenPlotOptions();

  // Pointer handling of the zoom (device points on the drawing).
  // Shift held with a press picks items for the Delete key.
  void DrawingPress(QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void DrawingMove(QPoint at);
  void DrawingRelease(QPoint at, Qt::MouseButton button);
  void DrawingDoubleClick(QPoint at);
  // One zoom step of WheelZoomStep per notch (angle delta 120).
  void DrawingWheel(int angleDelta);
  static constexpr int WheelNotch = 120;
  bool RubberBandActive() const { return rubberBandActive_; }
  QRect RubberRect() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // The buttons of the input modes the editing asks for.
  static constexpr const char* NodeInputButton = "SpeedButton8";
  static constexpr const char* BeamInputButton = "SpeedButton9";
  static constexpr const char* SupportsButton = "SpeedButton7";
  static constexpr const char* HingesButton = "SpeedButton14";
  static constexpr const char* WallOutlineButton = "SpeedButton22";
  static constexpr const char* Supports3DButton = "SpeedButton21";
  static constexpr const char* CouplingButton = "SpeedButton18";
  static constexpr const char* TapeButton = "SpeedButton25";
  // The pointer state of the editing (world points in model units, device
  // points on the drawing).
  struct EditPointer {
    WorldPoint World, Down;
    QPoint DownDevice;
    int HoveredNode = 0;  // 1-based
    BeamHit Hovered;
    double SnappedT = 0.0;
    int StartNode = 0, EndNode = 0;  // 1-based, 0 none
    bool StartPicked = false, EndPicked = false, StartFromSplit = false;
    int DragNode = 0;  // 1-based
    bool DragArmed = false, Dragged = false;
    int PropertySource = -2, PropertyTarget = -2;
    bool LeftHeld = false;
    bool SelectionMode = false, SelectionResetPending = false;
    std::vector<int> SelectedBeams, SelectedNodes;
    bool RubberLine = false;
    QPoint RubberEnd;
    bool CrosshairShown = false;
    QPoint Crosshair;
    bool DoubleClicked = false;
    bool ZoomedByBand = false;
    // The pick marks until the next paint (node and beam numbers, 1-based).
    struct NodeMark {
      int Node = 0;
      int HalfSide = 3;
      Qt::GlobalColor Colour = Qt::red;
    };
    std::vector<NodeMark> NodeMarks;
    std::vector<int> RedBeams, BlueBeams;
  };
  void DrawingClick();
  void NodeInputClick();
  void BeamInputClick();
  void SupportClick();
  void HingeClick();
  void ChooseBeamForPlotWindows();
  void DeleteSelection();
  void OpenNodeDialog(int node);
  void OpenBeamDialog(int beam);
  void CloseItemDialogs();
  void MarkNode(int node, int halfSide, Qt::GlobalColor colour);
  void CheckMenuItem(std::string_view item);
  void FinishDrawnBeam();
  void UpdateUndoButtons();
  // The input window that shows what the pressed mode's undo and redo
  // change (its refresh hook; an empty one outside those modes).
  const std::function<void()>& ModeWindowRefresh() const;
  void ClearBeamPicks();
  void Caption(const std::string& extra);
  void Guarded(const std::function<void()>& handler);
  void Refresh(const std::function<void()>& hook);
  void Changed();
  bool InputAllowed() const;
  bool BeamChoiceOpen() const;
  double Radius() const;
  void MovePointer(QPoint at);
  void BuildControls();
  void LocalizeControls();
  void ApplyControls();
  void RunEffects();
  void LayoutControls();
  QSize BoxSize() const;
  void ApplyZoom(const ZoomResult& r);
  void SizeImageToBox();
  void PaintNow();
  void Defer(std::function<void()> action);
  void OpenLatticeOrSnapDialog(bool lattice);
  void OpenMarkDialog();
  // A chosen portal file name: its folder becomes the default one; false
  // (with the message) for a name that is no portal file, or for Cancel.
  // The check may complete the name.
  bool TakePortalFileName(std::string& name);
  void PlaceDialog(QWidget* dialog);
  void BeamHeightTyped(const QString& text);
  void BeamHeightArrowsMoved(int position);
  void UpdateCursor();
  bool Sounds() const;

  GeometryWindowServices services_;
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  Settings& settings_;
  GeometrySession& session_;
  PlotCanvas canvas_;
  PlotMapping mapping_;
  FramePlotWindows windows_;
  FramePlot2D plot_;
  std::unique_ptr<GeometryInputModes> modes_;
  std::unique_ptr<GeometryEditStores2D> stores_;
  EditPointer edit_;
  BeamHeightArrows arrows_;

  QImage image_;
  double zoomFactor_ = 1.0;
  double beamHeightFactor_ = 1.0;
  bool paintedOnce_ = false;
  bool activatedOnce_ = false;
  bool painting_ = false;
  bool closing_ = false;
  bool portalSaved_ = false;
  bool pictureWritten_ = false;
  int paintCount_ = 0;
  std::array<int, 5> countsAtOpening_{};
  bool rubberBandActive_ = false;
  QPoint rubberStart_, rubberEnd_;
  QPoint lastPointer_;
  int wheelDelta_ = 0;  // wheel turned since the last whole notch

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  DrawingArea* image1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  QSpinBox* upDown1_ = nullptr;
  std::map<std::string, QToolButton*, std::less<>> buttons_;
  std::map<std::string, QAction*, std::less<>> menuItems_;
  std::map<std::string, QWidget*, std::less<>> parts_;
};

// The drawing: the cached plot image with the rubber band over it.
class DrawingArea : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingArea(GeometryWindow2D& owner, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  GeometryWindow2D& owner_;
};

// The geometry window, null while it is closed.
extern QPointer<GeometryWindow2D> geometry2D;

// Opens the window (once) for a 2D job, or for a 3D job while a generation
// window is open; in save-picture mode its first paint writes the job
// picture and closes it. Returns the window, null when none was opened.
GeometryWindow2D* OpenGeometryWindow2D(const GeometryWindowServices& services, bool savePicture);

// Connects the main window's plot command and its tool button to the
// geometry window and keeps the window's activation in step. `hooks` are
// what the input windows offer the geometry window (its menu items that
// reopen the node and beam windows). The plot command shows the geometry
// plot (PlotKind := PlotGeometry) and opens the window when none is open.
void InstallGeometryWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                             GeometryInputHooks hooks = {});

// Opens the geometry window with the services of the installed one (none
// open before); null when nothing was installed or the job has none.
GeometryWindow2D* OpenProgramGeometryWindow2D();

}  // namespace quorv
