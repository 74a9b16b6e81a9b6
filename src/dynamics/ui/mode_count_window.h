// The small windows that ask how many eigenmodes an eigenfrequency run is
// to report: ModeCountWindow2D for a 2D job, ModeCountWindow3D for a 3D job. They open after
// the input echo, keep a copy of the calculation's job and its numbered
// degrees of freedom, and run the analysis from OK. Cancel or the close box
// computes nothing.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <cstdint>

#include "dynamics/eigen_runs.h"
#include "dynamics/eigen_solver.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace quorv {

class ModeCountWindow : public QMdiSubWindow {
 public:
  ~ModeCountWindow() override;

  // The largest count that may be asked for (shown in Label2).
  std::int32_t Maximum() const { return maximum_; }
  // The job the run will compute, the window's own copy.
  const Job& CalculationJob() const { return job_; }

  QWidget* Client = nullptr;
  // The controls keep their form's names (BitBtn1 OK, BitBtn2 Cancel, BitBtn3
  // Help), as every dialog's do.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;

  void ComputeEigenmodes();
  void CancelAndClose();

 protected:
  ModeCountWindow(QMdiArea* area, const Job& job, ProgramState& state, UserInterface& ui,
                  EigenRunSteps steps, bool threeD);
  void closeEvent(QCloseEvent* event) override;
  // Escape is Cancel.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate(QMdiArea* area);

  Job job_;
  ProgramState& state_;
  UserInterface& ui_;
  EigenRunSteps steps_;
  bool threeD_;
  EigenArrays arrays_;
  std::int32_t maximum_ = 0;
  // OK has taken the count: closing the window is part of the run.
  bool ran_ = false;
};

class ModeCountWindow2D : public ModeCountWindow {
 public:
  ModeCountWindow2D(QMdiArea* area, const Job& job, ProgramState& state, UserInterface& ui,
                    EigenRunSteps steps)
      : ModeCountWindow(area, job, state, ui, std::move(steps), false) {}
  ~ModeCountWindow2D() override;
};

class ModeCountWindow3D : public ModeCountWindow {
 public:
  ModeCountWindow3D(QMdiArea* area, const Job& job, ProgramState& state, UserInterface& ui,
                    EigenRunSteps steps)
      : ModeCountWindow(area, job, state, ui, std::move(steps), true) {}
  ~ModeCountWindow3D() override;
};

// The open windows, nil while closed.
extern QPointer<ModeCountWindow2D> modeCount2D;
extern QPointer<ModeCountWindow3D> modeCount3D;

// Opens the window of the job's kind on a copy of `job` in `area` (an open
// one of that kind is closed first) and returns it.
ModeCountWindow* OpenModeCountWindow(QMdiArea* area, const Job& job, ProgramState& state,
                                     UserInterface& ui, EigenRunSteps steps);

}  // namespace quorv
