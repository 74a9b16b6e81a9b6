// The 2D load windows over their models: the beam-load chooser (beamLoadChooser2D),
// the distributed-load window (distributedLoads2D) with its generation window
// (distributedLoadGeneration2D), the nodal-load window (nodalLoads2D) with its generation window
// (nodalLoadGeneration2D), and the main-menu commands "Beam loads" and "Nodal loads" of a 2D job.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "grids/ui/widget_declarations.h"
#include "loads2d/beam_load_chooser_model.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/nodal_loads_window_model.h"
#include "loads2d/ui/load_grid_window.h"

class QRadioButton;
class QTabBar;

namespace quorv {

class InputWindowHost;
class WindowHost;

// What every load window of the program works with.
struct LoadWindowsContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
};

class DistributedLoadsWindow2D;

// The neighbours of a load window in the running program.
LoadWindowEnvironment ProgramLoadWindowEnvironment(BeamLoadChooserLink* chooser);

class BeamLoadChooserWindow2D : public QWidget {
  Q_OBJECT
 public:
  BeamLoadChooserWindow2D(const LoadWindowsContext& c, QWidget* parent = nullptr);
  ~BeamLoadChooserWindow2D() override;
  BeamLoadChooserModel& Model() { return *model_; }
  void Refresh();
  // Checks the radio button of kind 1..7 (graphical input armed it).
  void CheckKind(int kind);
  // "Mobile loads": the generator of moving point-load systems.
  void OpenMobileLoads();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // A double click on a kind opens it as "Open" does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LoadWindowsContext c_;
  std::unique_ptr<BeamLoadChooserModel> model_;
  QTabBar* tabs_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QComboBox* cases_ = nullptr;
  std::array<QRadioButton*, BeamLoadChooserModel::KindCount + 1> kinds_{};
  bool refreshing_ = false;
};

class DistributedLoadsWindow2D : public LoadGridWindow {
  Q_OBJECT
 public:
  DistributedLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                           QWidget* parent = nullptr);
  ~DistributedLoadsWindow2D() override;
  DistributedLoadWindowModel& Model() { return *model_; }
  void SetGenerationOpen(bool open);

 protected:
  bool GenerationOpen() const override;
  void OpenGeneration() override;
  void CloseOwned() override;
  void Forget() override;

 private:
  LoadWindowsContext c_;
  std::unique_ptr<DistributedLoadWindowModel> model_;
};

class DistributedLoadGenerationWindow2D : public QWidget {
  Q_OBJECT
 public:
  DistributedLoadGenerationWindow2D(const LoadWindowsContext& c, DistributedLoadsWindow2D* owner);
  ~DistributedLoadGenerationWindow2D() override;

 private:
  std::unique_ptr<DistributedGenerationModel> model_;
  QPointer<DistributedLoadsWindow2D> owner_;
};

class NodalLoadsWindow2D : public QWidget {
  Q_OBJECT
 public:
  NodalLoadsWindow2D(const LoadWindowsContext& c, QWidget* parent = nullptr);
  ~NodalLoadsWindow2D() override;
  NodalLoadsWindowModel& Model() { return *model_; }
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  LoadWindowsContext c_;
  std::unique_ptr<NodalLoadsWindowModel> model_;
  InputGridView* view_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  QPushButton* paste_ = nullptr;
  QPushButton* generation_ = nullptr;
  bool refreshing_ = false;
};

class NodalLoadGenerationWindow2D : public QWidget {
  Q_OBJECT
 public:
  NodalLoadGenerationWindow2D(const LoadWindowsContext& c, NodalLoadsWindow2D* owner);
  ~NodalLoadGenerationWindow2D() override;

 private:
  std::unique_ptr<NodalGenerationModel> model_;
  QPointer<NodalLoadsWindow2D> owner_;
};

extern QPointer<BeamLoadChooserWindow2D> beamLoadChooser2D;
extern QPointer<DistributedLoadsWindow2D> distributedLoads2D;
extern QPointer<DistributedLoadGenerationWindow2D> distributedLoadGeneration2D;
extern QPointer<NodalLoadsWindow2D> nodalLoads2D;
extern QPointer<NodalLoadGenerationWindow2D> nodalLoadGeneration2D;

// "Beam loads" (Staafbelastingen1) and "Nodal loads" (Knoopbelastingen1)
// for 2D jobs.
void InstallLoadWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
