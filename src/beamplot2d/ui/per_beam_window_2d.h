// The per-beam plot window (perBeamPlot) of a 2D job: the MDI child that shows
// one beam of the calculated frame for one base load case or combination,
// page by page (the kind tabs), and copies or prints it. It chooses beam,
// case and page and hands its canvas to ComputeBeam2D; the drawing is the
// page's. It reads the job and never changes it: the case it shows is its
// own (LoadCaseIndex), which other windows ask it for.
//
// For the windows round it:
//  - SelectCaseTab, SelectKindTab, CheckBaseCases, CheckCombinations and
//    SetBeamText run the same handlers as the user's click or typing;
//  - FormPaint repaints it; PaintOnPrinter draws the page on a printer job;
//  - the options of the whole-frame plots choose its kind tab with
//    SelectKindTab and close it with close().
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "beamplot2d/beam_page_2d.h"
#include "beamplot2d/print_choice_owner.h"
#include "diagrams/force_pages_3d.h"
#include "engine2d/beam_distribution_2d.h"
#include "engine3d/beam_distribution_3d.h"
#include "grids/ui/plot_area.h"
#include "grids/ui/plot_window_services.h"

class QComboBox;
class QLabel;
class QMenuBar;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QTabBar;
class QToolButton;
class QPushButton;

namespace quorv {

class DesignPointChecks2D;
struct CombinationBeamPage2D;
struct CombinationBeamPage3D;
class WindowHost;
class PlotTarget;
class SettingsStore;
class PrintChoiceDialog;
class UserInterface;
class View3DLink;
struct Job;
struct ProgramState;
struct Settings;

// The 2D geometry window as the per-beam window reaches it: open, one
// paint (the beam mark is the display state's), closed, the hint of its
// image. An empty member reaches the open geometry window itself
// (GeometryWindowLink2D); without one open it is closed and does nothing.
struct PerBeamGeometryWindow {
  std::function<bool()> isOpen;
  std::function<void()> paint;
  std::function<void()> close;
  std::function<void(const std::string&)> setImageHint;
};

struct PerBeamWindowServices : PlotWindowServices {
  // The main window's items "per Beam" and "Combination beam".
  std::function<void(std::string_view, bool)> setMainItemEnabled;
  // The options window of the whole-frame plots is open; closed when empty.
  std::function<bool()> resultOptionsOpen;
  // The main window's "plot Beam loads" command.
  std::function<void()> plotBeamLoads;
  // The 2D geometry window; closed when empty.
  PerBeamGeometryWindow geometry;
  // The 3D window of a 3D job; View3D() when null.
  View3DLink* view3D = nullptr;
  // The 3D force-choice window (forceChoice3D) is open; closed when empty.
  std::function<bool()> forceChoiceOpen;
};

class PerBeamPlotWindow : public QWidget, public PlotPictureSource, public PrintChoiceOwner {
  Q_OBJECT

 public:
  explicit PerBeamPlotWindow(PerBeamWindowServices services, QWidget* parent = nullptr);
  ~PerBeamPlotWindow() override;

  // ---- Window fields ----------------------------------------------------------------
  bool PaintReady = false;
  int CombinationTab = -1;
  int BasePenWidth = 3;
  int ExtraEarthquakeCase = 0;
  std::int32_t BeamNo = 1;
  bool BaseCaseMode = true;
  bool ShowValues = true;
  bool FollowTabs3D = true;
  // The case the window shows (0-based): a base case or a combination.
  int LoadCaseIndex = 0;
  bool MetafileMode = false;
  bool PrintingPlot = false;
  // Opened by a click on a beam of the load and result window, which owns
  // it: it closes with that window.
  bool OpenedByClick = false;

  // ---- Handlers -------------------------------------------------------------------------
  void FormActivate();
  void FormPaint() override;
  void FormResize();
  void ChooseBeam(int item = -1);
  void ShowBaseCases();
  void ShowCombinations();
  void ShowChosenCase();
  void ChooseCaseFromList(int item);
  void ShowCaseTabHint();
  void ShowChosenKindPage();
  void CopyPlotToClipboard();  // clipboard
  void OpenPrintChoices();     // print choices
  void OpenDrawingOptions();   // drawing options
  // Hatching and rainbow colours as the settings now hold them, and a paint.
  void ApplyPlotOptions();
  void CloseAndRestoreBeamMenu();  // close

  // ---- Set from code, as the user does --------------------------------------------------
  bool SelectCaseTab(int index);
  bool SelectKindTab(int index);
  void CheckBaseCases();
  void CheckCombinations();
  void SetBeamText(const std::string& text);

  // The page on a printer job that the caller began.
  void PaintOnPrinter(PlotTarget& printer) override;

  // ---- For the print choices ------------------------------------------------------------
  const Job& PrintedJob() const override { return ShownJob(); }
  std::int32_t PrintedBeam() const override { return BeamNo; }
  void SetPrintedBeam(std::int32_t beam) override { BeamNo = beam; }
  void SetPrintingPlot(bool on) override { PrintingPlot = on; }
  void PrintingDone(bool allBeams) override;
  Settings& PrintSettings() override;
  SettingsStore& PrintSettingsStore() override;
  UserInterface& PrintMessages() override;
  std::function<bool(QPrinter&)> PrintDialog() const override;
  int PrintHelpTopic() const override;

  // ---- For the windows round it and the tests -------------------------------------------
  const Job& ShownJob() const;
  const QImage& Image() const override { return image_; }
  const TBeamEvaluation2D& Evaluation() const { return eval_; }
  const BeamPlotPage2D& Page() const { return page_; }
  // The page of the chain in combination-beam mode.
  const CombinationBeamPage2D& ChainPage() const { return *chainPage_; }
  const CombinationBeamPage3D& ChainPage3D() const { return *chainPage3D_; }
  const MemberPage3D& Page3D() const { return page3D_; }
  const TBeamEvaluation3D& Evaluation3D() const { return eval3D_; }
  // The help topic of the page shown.
  int HelpContext() const;
  PlotCanvas& Canvas() { return canvas_; }
  QTabBar* TabSet1() const { return tabSet1_; }
  QTabBar* TabSet2() const { return tabSet2_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  QRadioButton* RadioButton1() const { return radio1_; }
  QRadioButton* RadioButton2() const { return radio2_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QScrollArea* ScrollBox1() const { return scrollBox_; }
  QPointer<PrintChoiceDialog> printChoiceDialog;
  int PaintCount() const override { return paintCount_; }
  const PerBeamWindowServices& Services() const { return services_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void FillCaseTabs();
  void ShowFirstCaseTab();
  void FillBeamBox();
  void AanpassingHint();
  void Warn4466();
  void Paint(PlotTarget* target, bool printing);
  void SetLabel2(int caseNo);
  bool Sounds() const;
  bool GeometryWindowOpen() const;
  bool Is3D() const;
  View3DLink& Link3D() const;
  bool ForceChoiceOpen() const;
  void Paint3D(const Job& job, UserInterface& messages);
  void PaintChain(const Job& job, UserInterface& messages);

  PerBeamWindowServices services_;
  // The point checks of the check pages, whose state lives with the window.
  std::unique_ptr<DesignPointChecks2D> checks_;
  PlotCanvas canvas_;
  PlotMapping mapping_;
  BeamPlotPage2D page_;
  std::unique_ptr<CombinationBeamPage2D> chainPage_;
  std::unique_ptr<CombinationBeamPage3D> chainPage3D_;
  TBeamEvaluation2D eval_;
  // The pages of a 3D beam and the along-beam state they draw from.
  MemberPage3D page3D_;
  TBeamEvaluation3D eval3D_;
  QImage image_;
  QByteArray metafile_;
  int paintCount_ = 0;
  int beamBoxCount_ = -1;
  bool painting_ = false;
  bool closing_ = false;
  bool activated_ = false;
  bool warned_ = false;

  QMenuBar* menuBar_ = nullptr;
  QComboBox* comboBox1_ = nullptr;
  QComboBox* comboBox2_ = nullptr;
  QRadioButton* radio1_ = nullptr;
  QRadioButton* radio2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label4_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  PlotArea* image1_ = nullptr;
  QTabBar* tabSet1_ = nullptr;
  QTabBar* tabSet2_ = nullptr;
};

// The window, null while it is closed.
extern QPointer<PerBeamPlotWindow> perBeamPlot;

// The load and result window's view of it: open, its case tab chosen
// there, its base cases or combinations chosen there (nothing while closed).
bool PerBeamWindowOpen2D();
void PerBeamFollowCaseTab(int tab);
void PerBeamFollowBaseCases(bool baseCases);

// Closes an open window and opens a new one.
PerBeamPlotWindow* OpenPerBeamWindow2D(const PerBeamWindowServices& services);

// A click on beam `beam` (0-based) of the whole-frame result plots: a new
// window on that beam and case tab, showing the kind of diagram `kind`
// (KindMeaning2D of plotwindow2d/result_beam_pick_2d.h; a kind the window
// has no tab for leaves the tab as created).
PerBeamPlotWindow* OpenPerBeamOnBeam2D(const PerBeamWindowServices& services, int beam, int caseTab,
                                       int kind);
// A click on beam `beam` (0-based) while the window is open outside the
// combination-beam mode: the window shows that beam. False when it did not.
bool PerBeamShowPickedBeam2D(int beam);

// The "per Beam" command of a 2D job: text 298 for a nearly collapsed
// non-linear structure; else the per-beam pick of the load and result
// window, the beam-load plot first with "Numerical plus graphical", and the
// window opened anew. Its 3D branch is the 3D window's.
void PerBeamCommand2D(const PerBeamWindowServices& services);

// What a per-beam window of the program is opened with: the main window's
// items, child area and commands, and the geometry window (the program's
// InputWindowHost's unless `geometry` gives its own).
PerBeamWindowServices ProgramPerBeamServices(WindowHost& main, Job& job, ProgramState& state,
                                              UserInterface& ui,
                                              PerBeamGeometryWindow geometry = {});

// Connects "per Beam" of the main window to the command. The geometry
// window's open and paint are the program's InputWindowHost's unless
// `geometry` gives its own.
void InstallPerBeamWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                            PerBeamGeometryWindow geometry = {});

}  // namespace quorv
