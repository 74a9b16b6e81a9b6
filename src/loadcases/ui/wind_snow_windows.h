// The wind-load window (TECWindbelasting), its structural-factor window
// (TBepalingCsCd) and the snow-load window (TECSneeuwBelastingen): fixed-size
// calculators whose results the user drags into a load grid. Each is owned
// by the window that opened it and goes when that one goes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "loadcases/snow_loads.h"
#include "loadcases/structural_factor.h"
#include "loadcases/wind_loads.h"
#include "loads2d/load_window_services.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace quorv {

class UserInterface;
struct SnowAnnexUnitFlags;

// A calculator's result as drag data of LoadValueMimeType.
QMimeData* LoadValueMimeData(const std::string& text, bool perpendicular);

// What the windows need of the program: the snow annex flags that outlive
// the window, messages, whether the job is a 2D one, and how a new window
// is shown (the document area in the program; tests show it on its own).
struct LoadGeneratorContext {
  SnowAnnexUnitFlags* annexFlags = nullptr;
  UserInterface* ui = nullptr;
  std::function<bool()> job2D;
  std::function<void(QWidget*)> place;
};

class TBepalingCsCd;

class TECWindbelasting : public QWidget {
  Q_OBJECT
 public:
  TECWindbelasting(const LoadGeneratorContext& context, QWidget* owner);
  ~TECWindbelasting() override;
  WindLoadModel& Model() { return model_; }
  // The model's texts into the boxes (only where they differ).
  void ShowModel();
  // SpeedButton2: the structural-factor window, when none is open.
  void OpenStructuralFactorWindow();

  std::array<QLineEdit*, WindBoxCount> Edit{};
  QComboBox* ComboBox1 = nullptr;  // terrain category
  QComboBox* ComboBox2 = nullptr;  // surface for friction
  QToolButton* SpeedButton2 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* Label15 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();

  LoadGeneratorContext context_;
  WindLoadModel model_;
};

class TBepalingCsCd : public QWidget {
  Q_OBJECT
 public:
  TBepalingCsCd(TECWindbelasting& wind, const LoadGeneratorContext& context);
  ~TBepalingCsCd() override;
  StructuralFactorModel& Model() { return *model_; }
  void ShowModel();

  std::array<QLineEdit*, StructuralFactorBoxCount> Edit{};
  std::array<QRadioButton*, 2> RadioGroup1{};  // the two procedures
  QWidget* Panel1 = nullptr;                  // Gy, Gz
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();

  QPointer<TECWindbelasting> wind_;
  std::unique_ptr<StructuralFactorModel> model_;
};

class TECSneeuwBelastingen : public QWidget {
  Q_OBJECT
 public:
  // `loader` replaces the picture loader (tests make it fail).
  TECSneeuwBelastingen(const LoadGeneratorContext& context, QWidget* owner,
                       SnowLoadModel::PictureLoader loader = {});
  ~TECSneeuwBelastingen() override;
  SnowLoadModel& Model() { return *model_; }
  void ShowModel();

  std::array<QLineEdit*, SnowBoxCount> Edit{};
  QTabWidget* PageControl2 = nullptr;  // roof shapes
  QTabWidget* PageControl1 = nullptr;  // climate regions
  QComboBox* ComboBox1 = nullptr;      // region
  QComboBox* ComboBox2 = nullptr;      // exposure
  QComboBox* ComboBox3 = nullptr;      // pitched-roof case
  QWidget* Panel2 = nullptr;
  std::array<QCheckBox*, SnowAnnexCount> CheckBox{};
  QLabel* Label25 = nullptr;  // zone hint
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  bool LoadPicture(const std::string& name);

  LoadGeneratorContext context_;
  std::array<QLabel*, SnowRegionCount + 1> maps_{};
  QLabel* resultPicture_ = nullptr;
  std::array<QLabel*, SnowBoxCount> boxLabels_{};
  QLabel* zoneLabel_ = nullptr;
  QLabel* altitudeLabel_ = nullptr;
  QLabel* altitudeUnit_ = nullptr;
  bool showing_ = false;
  std::unique_ptr<SnowLoadModel> model_;
};

// The open windows (null while closed).
extern QPointer<TECWindbelasting> ECWindbelasting;
extern QPointer<TBepalingCsCd> BepalingCsCd;
extern QPointer<TECSneeuwBelastingen> ECSneeuwBelastingen;

// A wind or snow window owned by `owner`, when none is open (else null).
TECWindbelasting* OpenWindLoadWindow(QWidget* owner, const LoadGeneratorContext& context);
TECSneeuwBelastingen* OpenSnowLoadWindow(QWidget* owner, const LoadGeneratorContext& context);
// The same with the program's context (InstallLoadGeneratorWindows).
TECWindbelasting* OpenWindLoadWindow(QWidget* owner);
TECSneeuwBelastingen* OpenSnowLoadWindow(QWidget* owner);

class WindowHost;
struct ProgramState;
void InstallLoadGeneratorWindows(WindowHost& main, ProgramState& state, UserInterface& ui,
                                 std::function<bool()> job2D);

}  // namespace quorv
