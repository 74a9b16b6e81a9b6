// The envelope window (envelopeWindow, "Plot envelopes"): the MDI child that shows,
// for one beam at a time, the envelope pages over a list of base load cases
// or combinations, chosen in its case choice (envelopeChoiceDialog). The beam is chosen in
// the beam box or handed over by a click in another window; the page on the
// tabs under the plot. The page is copied to the clipboard, printed through
// the print choices (printChoiceDialog) and drawn in the font its options (the font
// options window) set. Every paint computes the envelopes afresh; the
// window keeps only its choices (EnvelopeWindowState).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "beamplot2d/print_choice_owner.h"
#include "diagrams/envelope_pages_2d.h"
#include "diagrams/envelope_window_model.h"
#include "diagrams/envelopes_3d.h"
#include "diagrams/force_pages_3d.h"
#include "grids/ui/plot_area.h"
#include "grids/ui/plot_window_services.h"

class QComboBox;
class QDialog;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTabBar;

namespace quorv {

class DesignPointChecks2D;
class PlotTarget;
class SettingsStore;
class TFontOmhullenden;
class EnvelopeChoiceDialog;
class UserInterface;
class View3DLink;
struct ProgramState;
struct Settings;

struct EnvelopeWindowServices : PlotWindowServices {
  // Every child of the document area to its normal size.
  std::function<void()> allChildrenNormal;
  // The main window's "Envelopes per beam" item.
  std::function<void(std::string_view, bool)> setMainItemEnabled;
  // The print choices of the window (the shell makes printChoiceDialog).
  std::function<QDialog*(PrintChoiceOwner&, QWidget* parent)> openPrintChoices;
  // The 3D window of a 3D job; View3D() when null.
  View3DLink* view3D = nullptr;
  // The width of the screen the font is scaled by; 0: the primary screen's.
  int screenWidth = 0;
  // The font dialog of the font options; empty: the platform's. True for OK.
  std::function<bool(std::string& name, int& size)> fontDialog;
};

class EnvelopeWindow : public QWidget, public PlotPictureSource, public PrintChoiceOwner {
  Q_OBJECT

 public:
  explicit EnvelopeWindow(EnvelopeWindowServices services, QWidget* parent = nullptr);
  ~EnvelopeWindow() override;

  // ---- Window fields ----------------------------------------------------------------
  EnvelopeWindowState Envelope;
  std::int32_t ShownBeamNo = 1;
  std::int32_t EarthquakeExtra = 0;
  bool MetafileMode = false;
  bool PrintingPlot = false;

  // ---- Handlers -----------------------------------------------------------------------
  void FormPaint() override;
  void ChooseBeam(int item = -1);
  void ShowChosenDiagramTab();
  void CopyPlotToClipboard();  // clipboard
  void OpenPrintChoices();     // print choices
  void OpenFontOptions();      // font options
  void OpenCaseChoice();       // case choice
  void CloseWithCaseChoice();  // close

  // ---- What other windows do with it ---------------------------------------------
  // The beam, the list, its kind and text, the case label and the kind tab
  // (-1 keeps the tab), then one paint.
  void HandOver(const EnvelopeHandOver& handOver, int kindTab = -1);
  // Beam `beam` (1-based) chosen elsewhere, as the beam box does.
  void ShowBeam(std::int32_t beam);
  void SetLabel1(int textNo);

  // ---- The print choices -------------------------------------------------------------
  const Job& PrintedJob() const override { return ShownJob(); }
  std::int32_t PrintedBeam() const override { return ShownBeamNo; }
  void SetPrintedBeam(std::int32_t beam) override { ShownBeamNo = beam; }
  void SetPrintingPlot(bool on) override { PrintingPlot = on; }
  void PaintOnPrinter(PlotTarget& printer) override;
  void PrintingDone(bool allBeams) override;
  Settings& PrintSettings() override { return *services_.settings; }
  SettingsStore& PrintSettingsStore() override { return *services_.store; }
  UserInterface& PrintMessages() override { return *services_.ui; }
  std::function<bool(QPrinter&)> PrintDialog() const override { return services_.printDialog; }
  int PrintHelpTopic() const override { return 440; }

  // ---- For the windows round it and the tests ------------------------------------------
  const Job& ShownJob() const;
  const QImage& Image() const override { return image_; }
  const QByteArray& Metafile() const { return metafile_; }
  PlotCanvas& Canvas() { return canvas_; }
  const EnvelopePage2D& Page2D() const { return page2D_; }
  int HelpContext() const { return helpContext_; }
  int PaintCount() const override { return paintCount_; }
  QTabBar* TabSet2() const { return tabSet2_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QLabel* Label1() const { return label1_; }
  QScrollArea* ScrollBox1() const { return scrollBox_; }
  const EnvelopeWindowServices& Services() const { return services_; }
  QPointer<EnvelopeChoiceDialog> envelopeChoiceDialog;
  QPointer<QDialog> printChoiceDialog;
  QPointer<TFontOmhullenden> FontOmhullenden;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void Paint(PlotTarget* target, bool printing);
  void Paint3D(const Job& job, UserInterface& messages);
  void ShowNotices();
  bool Sounds() const;
  View3DLink& Link3D() const;
  void FormClose();

  EnvelopeWindowServices services_;
  std::unique_ptr<DesignPointChecks2D> checks_;
  PlotCanvas canvas_;
  PlotMapping mapping_;
  EnvelopePage2D page2D_;
  TBeamEvaluation2D eval2D_;
  MemberPage3D page3D_;
  TBeamEvaluation3D eval3D_;
  StressEnvelopes3D stress3D_;
  QImage image_;
  QByteArray metafile_;
  int helpContext_ = 443;
  int paintCount_ = 0;
  bool painting_ = false;
  bool closed_ = false;

  QMenuBar* menuBar_ = nullptr;
  QComboBox* comboBox1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label4_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  PlotArea* image1_ = nullptr;
  QTabBar* tabSet2_ = nullptr;
};

// The open envelope window; null while it is closed.
extern QPointer<EnvelopeWindow> envelopeWindow;

// Opens the window (an open one is closed first) placed by the services.
EnvelopeWindow* OpenEnvelopeWindow(const EnvelopeWindowServices& services);

// The window as the program's other windows reach it (the click of the load
// and result window, the geometry window's beam choice, the 3D window).
void InstallProgramEnvelopeLink(const EnvelopeWindowServices& services);

class WindowHost;
// Registers "envelopeWindow" for "Envelopes per beam" and installs the link.
void InstallEnvelopeWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                           std::function<QDialog*(PrintChoiceOwner&, QWidget*)> openPrintChoices);

}  // namespace quorv
