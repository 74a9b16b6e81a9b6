// The options of the whole-frame result plots of a 2D job (resultOptions2D,
// "Options graphical output data") and the load cases of the envelopes
// (OmhulTotSetUp, "Load cases for envelopes"), both MDI children.
//
// resultOptions2D chooses the result kind and whether envelopes are drawn; its Open
// (re)opens the load and result window on kind 3, which it then owns:
// closing resultOptions2D closes that window and the envelope case window. It never
// changes the job: envelopes with reinforcement switch a plot-side stress
// override on instead of the job's stress flag.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "grids/ui/widget_declarations.h"
#include "plotwindow2d/frame_result_plots_2d.h"

class QRadioButton;

namespace quorv {

class WindowHost;
class SettingsStore;
class LoadResultWindow2D;
struct Job;
struct ProgramState;
struct Settings;
class UserInterface;

// The windows round the options that are built elsewhere: the per-beam
// window, the envelope window of one beam and the 3D force-type window.
// Every default is "that window is closed".
class ResultOptionsPeers {
 public:
  virtual ~ResultOptionsPeers() = default;
  virtual bool PerBeamWindowOpen() { return false; }
  // Selects the per-beam window's kind tab (0 forces, 1 stresses, 2 unity).
  virtual void SelectPerBeamKindTab(int tab) {}
  virtual void ClosePerBeamWindow() {}
  virtual void CloseEnvelopeWindow() {}
  virtual bool ForceTypeWindow3DOpen() { return false; }
  virtual void OpenForceTypeWindow3D() {}
};

struct ResultOptionsServices {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  UserInterface* ui = nullptr;
  Settings* settings = nullptr;    // AppSettings() when null
  SettingsStore* store = nullptr;  // AppSettingsStore() when null
  ResultOptionsPeers* peers = nullptr;  // none open when null
  // Puts a window into the document area; a window of its own without it.
  std::function<void(QWidget*)> placeChild;
  // Opens the load and result window (it closes an open one first); the
  // program's own when empty.
  std::function<LoadResultWindow2D*()> openPlotWindow;
  // Enables or disables a main-menu item or tool button.
  std::function<void(std::string_view, bool)> setMainItemEnabled;
};

class TOmhulTotSetUp;

class ResultOptionsWindow2D : public QWidget {
  Q_OBJECT

 public:
  explicit ResultOptionsWindow2D(ResultOptionsServices services, QWidget* parent = nullptr);
  ~ResultOptionsWindow2D() override;

  // The chosen kind, and whether the plots take stresses as calculated
  // (envelopes with reinforcement).
  FrameResultKind ChosenKind() const;
  bool StressCalculationOverride() const { return stressOverride_; }

  // ---- Handlers, also called by the windows round it --------------------------------
  void RadioClick(FrameResultKind kind);
  void ChooseEnvelopes();
  void Open();       // BitBtn1
  void LoadCases();  // BitBtn4
  void CloseButton();  // BitBtn2

  QRadioButton* Radio(FrameResultKind kind) const;
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QPushButton* BitBtn1() const { return open_; }
  QPushButton* BitBtn4() const { return loadCases_; }
  LoadResultWindow2D* OwnedPlotWindow() const { return owned44_.data(); }
  TOmhulTotSetUp* OwnedSetUp() const { return ownedSetUp_.data(); }
  const ResultOptionsServices& Services() const { return services_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void SetItems(bool enabled, bool all);

  ResultOptionsServices services_;
  ResultOptionsPeers ownPeers_;
  QButtonGroup* group_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QPushButton* loadCases_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* help_ = nullptr;
  bool savedStress_ = false;
  bool stressOverride_ = false;
  bool creating_ = false;
  bool closed_ = false;
  QPointer<LoadResultWindow2D> owned44_;
  QPointer<TOmhulTotSetUp> ownedSetUp_;
};

class TOmhulTotSetUp : public QWidget {
  Q_OBJECT

 public:
  explicit TOmhulTotSetUp(ResultOptionsServices services, QWidget* parent = nullptr);
  ~TOmhulTotSetUp() override;

  // OK: both texts parsed; on success the lists and texts are stored, the
  // plots opened again and the window closes. False: refused, left open.
  bool AcceptEnvelopeRanges();
  QLineEdit* Edit1() const { return edit1_; }  // combinations
  QLineEdit* Edit2() const { return edit2_; }  // base load cases
  QLabel* Label4() const { return label4_; }

 private:
  ResultOptionsServices services_;
  ResultOptionsPeers ownPeers_;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLabel* label4_ = nullptr;
  int extraCase_ = 0;
};

// The windows, null while closed.
extern QPointer<ResultOptionsWindow2D> resultOptions2D;
extern QPointer<TOmhulTotSetUp> OmhulTotSetUp;

// Closes an open resultOptions2D and opens a new one.
ResultOptionsWindow2D* OpenResultOptionsWindow2D(const ResultOptionsServices& services);

// The whole-frame command of a 2D job: PlotKind 3 and the result view set,
// then a new resultOptions2D; refused with text 298 for an unstable non-linear job.
void WholeFrameCommand2D(const ResultOptionsServices& services);

// The whole-frame command "Totalequorvel1" and the tool button
// "ToolButton12" (while the job has no influence lines) of the main
// window, and the whole-frame plots as kind 3 of the load and result window.
void InstallResultOptionsWindow2D(WindowHost& main, Job& job, ProgramState& state,
                                  UserInterface& ui);

}  // namespace quorv
