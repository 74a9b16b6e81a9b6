// The block (blockLoads2D), triangular (triangularLoads2D) and point (pointLoads2D) load windows
// of a 2D job, opened by the beam-load chooser, with their generation
// windows (blockLoadGeneration2D, triangularLoadGeneration2D, pointLoadGeneration2D).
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

class BlockLoadsWindow2D;
class TriangularLoadsWindow2D;
class PointLoadsWindow2D;
class PointLoadGenerationWindow2D;
class TriangularLoadGenerationWindow2D;
class BlockLoadGenerationWindow2D;
extern QPointer<BlockLoadsWindow2D> blockLoads2D;
extern QPointer<TriangularLoadsWindow2D> triangularLoads2D;
extern QPointer<PointLoadsWindow2D> pointLoads2D;
extern QPointer<PointLoadGenerationWindow2D> pointLoadGeneration2D;
extern QPointer<TriangularLoadGenerationWindow2D> triangularLoadGeneration2D;
extern QPointer<BlockLoadGenerationWindow2D> blockLoadGeneration2D;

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

class BlockLoadsWindow2D : public OwnModelLoadWindow<BlockLoadsWindow2D, BlockLoadWindowModel,
                                                     BlockLoadGenerationWindow2D> {
  Q_OBJECT
 public:
  BlockLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                     QWidget* parent = nullptr);
  ~BlockLoadsWindow2D() override;
  void Refresh() override;
};

class TriangularLoadsWindow2D
    : public OwnModelLoadWindow<TriangularLoadsWindow2D, TriangularLoadWindowModel,
                                TriangularLoadGenerationWindow2D> {
  Q_OBJECT
 public:
  TriangularLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                          QWidget* parent = nullptr);
  ~TriangularLoadsWindow2D() override;
};

class PointLoadsWindow2D : public OwnModelLoadWindow<PointLoadsWindow2D, PointLoadWindowModel,
                                                     PointLoadGenerationWindow2D> {
  Q_OBJECT
 public:
  PointLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                     QWidget* parent = nullptr);
  ~PointLoadsWindow2D() override;
};

class BlockLoadGenerationWindow2D : public LoadGenerationWindow {
  Q_OBJECT
 public:
  BlockLoadGenerationWindow2D(const Job& job, UserInterface& ui, BlockLoadsWindow2D* owner);
  ~BlockLoadGenerationWindow2D() override;
  BlockGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<BlockGenerationModel> model_;
  QPointer<BlockLoadsWindow2D> owner_;
};

class TriangularLoadGenerationWindow2D : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TriangularLoadGenerationWindow2D(const Job& job, UserInterface& ui,
                                   TriangularLoadsWindow2D* owner);
  ~TriangularLoadGenerationWindow2D() override;
  TriangularGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<TriangularGenerationModel> model_;
  QPointer<TriangularLoadsWindow2D> owner_;
};

class PointLoadGenerationWindow2D : public LoadGenerationWindow {
  Q_OBJECT
 public:
  PointLoadGenerationWindow2D(const Job& job, UserInterface& ui, PointLoadsWindow2D* owner);
  ~PointLoadGenerationWindow2D() override;
  PointGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<PointGenerationModel> model_;
  QPointer<PointLoadsWindow2D> owner_;
};

// Creates the window of chooser kind 2 (block), 3 (triangular) or 4 (point)
// owned by the chooser; false for another kind.
bool OpenBeamLoadWindow2D(int kind, const LoadWindowsContext& c, BeamLoadChooserModel& chooser);
// The open grid window of chooser kind 1..4, or null.
LoadGridWindowModel* BeamLoadGrid2D(int kind);
// Closes the open windows of these kinds without asking (the chooser goes).
void CloseBeamLoadWindows2D();

}  // namespace quorv
