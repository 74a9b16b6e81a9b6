// The generator window of mobile beam loads (TQv2MobieleLast): a fixed-size
// child window over MobileLoadWindowModel, opened by the "Mobile loads"
// button of the 2D and the 3D beam-load chooser and owned by it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "grids/input_grid.h"
#include "loadcases/mobile_load_window_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quorv {

class InputGridView;

class WindowHost;

struct MobileLoadWindowContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  // The main window (null in tests that show the window on its own).
  WindowHost* host = nullptr;
};

class TQv2MobieleLast : public QWidget {
  Q_OBJECT
 public:
  TQv2MobieleLast(const MobileLoadWindowContext& c, MobileLoadChooserHooks hooks, QWidget* owner);
  ~TQv2MobieleLast() override;
  MobileLoadWindowModel& Model() { return *model_; }
  // The tables and boxes from the model again.
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillBeamTable();
  void FillLoadTable();
  void Blink();
  void CloseFrame();

  MobileLoadWindowContext c_;
  std::unique_ptr<MobileLoadWindowModel> model_;
  // The two tables type as every input grid does: a click selects the
  // cell's text so that typing replaces it, Tab and Return go on to the
  // next cell that takes typing.
  InputGrid beamGrid_{MobileLoadWindowModel::BeamColumns, 2, 3, 2};
  InputGrid loadGrid_{MobileLoadWindowModel::LoadColumns, 3, 1, 2};
  InputGridView* beams_ = nullptr;
  InputGridView* loads_ = nullptr;
  QLabel* beamCount_ = nullptr;
  QLabel* caseTotal_ = nullptr;
  QCheckBox* along_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLineEdit* angle_ = nullptr;
  QWidget* anglePanel_ = nullptr;
  QWidget* directionPanel_ = nullptr;
  QRadioButton* directions_[3] = {};
  QLabel* arrowRight_ = nullptr;
  QLabel* arrowLeft_ = nullptr;
  QTimer* timer_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* close_ = nullptr;
  bool filling_ = false;
  bool yellow_ = false;
};

extern QPointer<TQv2MobieleLast> Qv2MobieleLast;

// Opens a new window for the chooser `owner` (an open one closed first).
TQv2MobieleLast* OpenMobileLoadWindow(const MobileLoadWindowContext& c, MobileLoadChooserHooks hooks,
                                      QWidget* owner);
// Installs the choosers' opener for the program's job.
void InstallMobileLoadWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
