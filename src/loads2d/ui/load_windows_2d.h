// The 2D load windows over their models: the beam-load chooser (Form25),
// the distributed-load window (Form26) with its generation window (Form35),
// the nodal-load window (Form23) with its generation window (Form24), and
// the main-menu commands "Beam loads" and "Nodal loads" of a 2D job.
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

class TForm26;

// The neighbours of a load window in the running program.
LoadWindowEnvironment ProgramLoadWindowEnvironment(BeamLoadChooserLink* chooser);

class TForm25 : public QWidget {
  Q_OBJECT
 public:
  TForm25(const LoadWindowsContext& c, QWidget* parent = nullptr);
  ~TForm25() override;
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

class TForm26 : public LoadGridWindow {
  Q_OBJECT
 public:
  TForm26(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm26() override;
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

class TForm35 : public QWidget {
  Q_OBJECT
 public:
  TForm35(const LoadWindowsContext& c, TForm26* owner);
  ~TForm35() override;

 private:
  std::unique_ptr<DistributedGenerationModel> model_;
  QPointer<TForm26> owner_;
};

class TForm23 : public QWidget {
  Q_OBJECT
 public:
  TForm23(const LoadWindowsContext& c, QWidget* parent = nullptr);
  ~TForm23() override;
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

class TForm24 : public QWidget {
  Q_OBJECT
 public:
  TForm24(const LoadWindowsContext& c, TForm23* owner);
  ~TForm24() override;

 private:
  std::unique_ptr<NodalGenerationModel> model_;
  QPointer<TForm23> owner_;
};

extern QPointer<TForm25> Form25;
extern QPointer<TForm26> Form26;
extern QPointer<TForm35> Form35;
extern QPointer<TForm23> Form23;
extern QPointer<TForm24> Form24;

// "Beam loads" (Staafbelastingen1) and "Nodal loads" (Knoopbelastingen1)
// for 2D jobs.
void InstallLoadWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
