// The polygon section calculator (TQV2_Doorsnede): the .DSI file commands,
// the calculation with its report, the input and graphic windows, and the
// copy of the results through the axis choice (TKeuzeTraagheidsmoment) into
// the windows that opened it.
#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "sections/polygon_section_calculator.h"

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QPushButton;
class QToolButton;

namespace quorv {

class FileChooser;
class TDoorsnedeGrafisch;
class TDoorsnedeInvoer;
class UserInterface;
class WindowHost;
struct ProgramState;
struct Settings;

class TKeuzeTraagheidsmoment;

class TQV2_Doorsnede : public QWidget {
  Q_OBJECT

 public:
  // `host` places the windows in the main window (null in tests: own
  // windows); `chooser` gives the file dialogs.
  TQV2_Doorsnede(Job& job, ProgramState& state, PolygonSection& section, Settings& settings,
                 UserInterface& ui, WindowHost* host, FileChooser* chooser,
                 QWidget* parent = nullptr);
  ~TQV2_Doorsnede() override;

  PolygonCalculator& Calculator() { return calc_; }

  void FormActivate();
  void NewSection();
  void OpenItemClick();
  void OpenBtnClick();
  void SaveItemClick();
  void SaveSectionAs();
  void CalculateSection();
  void OpenGeometryInput();
  void PlotGeometry();
  void CalculateForCopy();
  // The graphic window, owned by `owner` (this window or the input window).
  TDoorsnedeGrafisch* OpenGraphicWindow(TDoorsnedeInvoer* input);

  QLabel *LabelEffect1 = nullptr, *LabelEffect2 = nullptr;
  QMenu *FileMenu = nullptr, *InvoerControle1 = nullptr, *Help1 = nullptr;
  QAction *Nieuwprobleem1 = nullptr, *OpenItem = nullptr, *SaveItem = nullptr,
          *BewaarAls1 = nullptr, *Berekening1 = nullptr, *ExitItem = nullptr,
          *Geometrieprofiel1 = nullptr, *Plottengeometrie1 = nullptr, *HelpItem = nullptr;
  QToolButton *OpenBtn = nullptr, *SaveBtn = nullptr, *ExitBtn = nullptr, *SpeedButton1 = nullptr,
              *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool Open(bool fromButton);
  void Place(QWidget* window);
  FileChooser& Chooser();

  Job& job_;
  ProgramState& state_;
  PolygonSection& section_;
  Settings& settings_;
  UserInterface& ui_;
  WindowHost* host_;
  FileChooser* chooser_;
  QTemporaryDir reportFolder_;
  PolygonCalculator calc_;
};

// The axis choice of a 2D copy: which principal moment becomes the beam's
// in-plane moment of inertia.
class TKeuzeTraagheidsmoment : public QWidget {
  Q_OBJECT

 public:
  TKeuzeTraagheidsmoment(ProgramState& state, PolygonCalculator& calc, QWidget* parent);
  void CopyChosenInertia();

  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 private:
  ProgramState& state_;
  PolygonCalculator& calc_;
};

extern QPointer<TQV2_Doorsnede> QV2_Doorsnede;
extern QPointer<TKeuzeTraagheidsmoment> KeuzeTraagheidsmoment;

// Installs the opener that the generation windows' "Arbitrary section" buttons use.
void InstallPolygonCalculator(WindowHost& host, Job& job, ProgramState& state, Settings& settings,
                              UserInterface& ui, FileChooser& chooser);

}  // namespace quorv
