// The 2D load and result window (loadResult2D): the MDI child in which the loads
// of a 2D job are drawn (plot kinds 1 and 2) and which hosts the whole-frame
// result plots, the displacements, the eigenmodes and the influence lines
// (kinds 3 to 5, drawn through PlotKindHooks). Its logic is
// LoadResultWindowModel; this widget shows the model's controls and passes
// the user's actions to it.
//
// For the windows built on it:
//  - open it with OpenLoadResultWindow2D after setting ProgramState::PlotKind
//    (it closes an open one first);
//  - choose a case with SelectCaseTab (runs the tab handlers) and base cases
//    or combinations with CheckBaseCases / CheckCombinations;
//  - redraw it with requestRepaint();
//  - read the case shown from Model().ShownCaseIndex() and the factors from
//    the model's fields (DiagramScale, ModeMagnification, ...);
//  - the canvas and mapping of the paint are Model().Plot().
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "grids/ui/plot_area.h"
#include "grids/ui/plot_window_services.h"
#include "plotwindow2d/load_result_window_model.h"

class QAction;
class QComboBox;
class QCursor;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QTabBar;
class QTimer;
class QToolButton;

namespace quorv {

class LoadPlotWindow;
class WindowHost;
class SettingsStore;
struct Job;
struct ProgramState;
struct Settings;
class UserInterface;

// What the window needs of the program round it.
struct LoadResultWindowServices : PlotWindowServices {
  // The windows round it; the program's own (the load windows, the main
  // window's items) when null.
  LoadResultWindowHost* host = nullptr;
  const PlotLoadSources* sources = nullptr;
};

class GraphicalLoadInput;
class LoadResultWindow2D;

// The result the plot draws for a kind of the whole-frame options (resultOptions2D).
enum class FrameResultKind;
ResultChoice2D ResultChoiceOfKind2D(FrameResultKind kind);

// The editors that a click of graphical input opens, by kind: 0 the nodal
// editor, 1..7 the beam-load kinds (1 distributed .. 7 arbitrary). An opener
// closes an open editor of its kind and opens a new one owned by the window
// for its PickedBeam (PickedNode, NodalInputCase) and case; it returns false
// when it cannot open one.
using LoadEditorOpener = std::function<bool(LoadResultWindow2D&)>;
void RegisterLoadEditor2D(int kind, LoadEditorOpener opener);
// The window's own editors (moment, temperature, arbitrary).
void RegisterOwnLoadEditors2D();
// The editors of graphical input close and forget the window.
void CloseLoadEditors2D();

class LoadResultWindow2D : public QWidget, public PlotPictureSource, private PlotAreaPointer {
  Q_OBJECT

 public:
  explicit LoadResultWindow2D(LoadResultWindowServices services, QWidget* parent = nullptr);
  ~LoadResultWindow2D() override;

  LoadResultWindowModel& Model() { return *model_; }
  const LoadResultWindowServices& Services() const { return services_; }
  // Paints the plot of the current kind and case.
  void requestRepaint() { FormPaint(); }
  void FormPaint() override;
  void FormActivate();

  // ---- What other windows do with it ------------------------------------------------------
  // Selects tab `index` as a click does; false for an index outside the tabs.
  bool SelectCaseTab(int index);
  void CheckBaseCases();
  void CheckCombinations();
  // One paint with a beam or a node drawn marked.
  void RepaintMarkedBeam(int beam);
  void RepaintMarkedNode(int node);
  void PressKindButton(int kind);  // 1 distributed .. 7 arbitrary
  bool Zoomed() const;

  // ---- Commands -----------------------------------------------------------------------------
  void ZoomIn();
  void ZoomOut();
  void ResetZoom();
  void Wheel(int angleDelta);
  void CopyToClipboard();
  void PrintPlot();
  void OpenOptions();
  void CloseButton();

  const QImage& Image() const override { return image_; }
  QWidget* Control(std::string_view name) const;
  QAction* MenuItem(std::string_view name) const;
  QTabBar* TabSet1() const { return tabs_; }
  QComboBox* ComboBox1() const { return combo_; }
  QLineEdit* Edit1() const { return edit1_; }
  QLineEdit* MaskEdit1() const { return maskEdit1_; }
  QTimer* Timer1() const { return timer_; }
  int PaintCount() const override { return paintCount_; }
  // One tick of Timer1: the next step of an animated eigenmode over the
  // static plot.
  void AnimationTick();

  // ---- Graphical load input ---------------------------------------------------------------
  // Runs a pointer handler: a failure warns once the handler has returned;
  // the image's cursor and hint follow the input state.
  void Pointer(const std::function<void(GraphicalLoadInput&)>& handler);
  // The beam (0-based) drawn red over the plot.
  void DrawBeamMarked(int beam);
  void UndoButtonClick();
  void RedoButtonClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyControls();
  void LayoutControls();
  void Defer(std::function<void()> action);
  void Warn4466();
  bool OpenLoadEditor(int kind);
  void ShowPointerState();
  QToolButton* AddButton(QWidget* bar, const char* name, int hint, const QString& face,
                         bool checkable);
  // The pointer on the plot, for graphical load input and zooming.
  void PointerDown(bool left, bool right, QPoint at) override;
  void PointerOver() override;
  void PointerMove(QPoint at) override;
  void PointerClick(QPoint at) override;
  void PointerUp(bool left, QPoint at) override;
  void PointerDoubleClick(QPoint at) override;
  void PointerWheel(int angleDelta) override;
  void PaintOver(QPainter& painter) override;

  LoadResultWindowServices services_;
  std::unique_ptr<LoadResultWindowHost> ownHost_;
  std::unique_ptr<PlotLoadSources> ownSources_;
  std::unique_ptr<LoadResultWindowModel> model_;
  QImage image_;
  // The static eigenmode plot the animation steps are drawn over.
  QImage animationBase_;
  bool syncing_ = false;
  bool painting_ = false;
  bool closing_ = false;
  bool shownOnce_ = false;
  int paintCount_ = 0;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  PlotArea* image1_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  QRadioButton* radio1_ = nullptr;
  QRadioButton* radio2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label6_ = nullptr;
  QTimer* timer_ = nullptr;
  std::map<std::string, QWidget*, std::less<>> controls_;
  std::map<std::string, QAction*, std::less<>> menuItems_;
};

// The cursors of graphical load input, by their numbers: 110 distributed,
// 111 block, 112 triangular, 113 arbitrary, 114 point, 115 moment,
// 116 temperature load on a beam; 117 horizontal, 118 vertical force and
// 119 moment on a node. A cross for any other number or a missing picture.
const QCursor& LoadInputCursor(int number);

// The window, null while it is closed.
extern QPointer<LoadResultWindow2D> loadResult2D;

// Closes an open window (unless `closeOpen` is false: the open one stays
// beside the new one) and opens a new one for ProgramState::PlotKind.
LoadResultWindow2D* OpenLoadResultWindow2D(const LoadResultWindowServices& services,
                                           bool closeOpen = true);
// Opens it with the services of the installed window; null before.
LoadResultWindow2D* OpenProgramLoadResultWindow2D(bool closeOpen = true);

// The window as the 2D load windows see it (the one InstallLoadResultWindow2D
// registers with them).
LoadPlotWindow& LoadResultWindowForLoadWindows();

// "plot Beam loads" and "plot Nodal loads" of a 2D job (menu items and tool
// buttons), the window's activation, and the load windows' view of it.
void InstallLoadResultWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
