// The block (Form27), triangular (Form28) and point (Form29) load windows
// of a 2D job, opened by the beam-load chooser, with their generation
// windows (Form36, Form34, Form32).
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "grids/ui/load_window_parts.h"
#include "loads2d/block_loads.h"
#include "loads2d/point_loads.h"
#include "loads2d/triangular_loads.h"
#include "loads2d/ui/load_grid_window.h"
#include "loads2d/ui/load_windows_2d.h"

namespace quorv {

// What the three generation windows share: the start, first and last
// boxes, one box per value and Generation, Close and Help.
class LoadGenerationWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LoadGenerationWindow(QWidget* owner);

 protected:
  // The boxes over `model`, the value boxes with their labels (the angle's
  // is text 956).
  void Build(LoadGenerationModel& model, int caption, const std::vector<QString>& valueLabels);
  // After Generation (generated or refused).
  virtual void AfterGenerate(bool generated) = 0;
};

class TForm27;
class TForm28;
class TForm29;
class TForm32;
class TForm34;
class TForm36;
extern QPointer<TForm27> Form27;
extern QPointer<TForm28> Form28;
extern QPointer<TForm29> Form29;
extern QPointer<TForm32> Form32;
extern QPointer<TForm34> Form34;
extern QPointer<TForm36> Form36;

// The beam-load windows of the kinds with a model and a generation window
// of their own (block, triangular, point, moment, temperature). `Self` is
// the window's own class, which the program holds in `self`; `Generation`
// is its generation window, held in `generation`. The window keeps its
// texts, widths and extra buttons. A plain template under each window's
// own Qt class.
template <class Self, class KindModel, class Generation>
class OwnModelLoadWindow : public LoadGridWindow {
 public:
  KindModel& Model() { return *model_; }

 protected:
  OwnModelLoadWindow(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                     QPointer<Self>& self, QPointer<Generation>& generation, QWidget* parent)
      : LoadGridWindow(parent),
        c_(c),
        model_(std::make_unique<KindModel>(c.job, c.state, c.ui,
                                           ProgramLoadWindowEnvironment(chooser))),
        self_(self),
        generation_(generation) {}

  bool GenerationOpen() const override { return model_->generationOpen; }
  void OpenGeneration() override {
    if (generation_) generation_->close();
    auto* g = new Generation(c_.job, c_.ui, static_cast<Self*>(this));
    generation_ = g;
    g->show();
  }
  void CloseOwned() override {
    if (generation_) generation_->close();
  }
  void Forget() override {
    if (self_ == static_cast<Self*>(this)) self_ = nullptr;
  }
  // The first step of the window's destructor: the generation window and
  // the grid view go while the window and its model are whole.
  void TearDown() {
    DeleteSatellitesAndGridViews(this);
    Forget();
  }

  LoadWindowsContext c_;
  std::unique_ptr<KindModel> model_;

 private:
  QPointer<Self>& self_;
  QPointer<Generation>& generation_;
};

class TForm27 : public OwnModelLoadWindow<TForm27, BlockLoadWindowModel, TForm36> {
  Q_OBJECT
 public:
  TForm27(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm27() override;
  void Refresh() override;
};

class TForm28 : public OwnModelLoadWindow<TForm28, TriangularLoadWindowModel, TForm34> {
  Q_OBJECT
 public:
  TForm28(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm28() override;
};

class TForm29 : public OwnModelLoadWindow<TForm29, PointLoadWindowModel, TForm32> {
  Q_OBJECT
 public:
  TForm29(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm29() override;
};

class TForm36 : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TForm36(const Job& job, UserInterface& ui, TForm27* owner);
  ~TForm36() override;
  BlockGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<BlockGenerationModel> model_;
  QPointer<TForm27> owner_;
};

class TForm34 : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TForm34(const Job& job, UserInterface& ui, TForm28* owner);
  ~TForm34() override;
  TriangularGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<TriangularGenerationModel> model_;
  QPointer<TForm28> owner_;
};

class TForm32 : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TForm32(const Job& job, UserInterface& ui, TForm29* owner);
  ~TForm32() override;
  PointGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<PointGenerationModel> model_;
  QPointer<TForm29> owner_;
};

// Creates the window of chooser kind 2 (block), 3 (triangular) or 4 (point)
// owned by the chooser; false for another kind.
bool OpenBeamLoadWindow2D(int kind, const LoadWindowsContext& c, BeamLoadChooserModel& chooser);
// The open grid window of chooser kind 1..4, or null.
LoadGridWindowModel* BeamLoadGrid2D(int kind);
// Closes the open windows of these kinds without asking (the chooser goes).
void CloseBeamLoadWindows2D();

}  // namespace quorv
