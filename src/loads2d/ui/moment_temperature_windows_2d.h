// The moment (momentLoads2D) and temperature (temperatureLoads2D) load windows of a 2D job,
// opened by the beam-load chooser, with their generation windows (momentLoadGeneration2D,
// temperatureLoadGeneration2D).
#pragma once

#include <QPointer>
#include <memory>

#include "loads2d/moment_loads.h"
#include "loads2d/temperature_loads.h"
#include "loads2d/ui/beam_load_windows_2d.h"

namespace quorv {

// The globals and the base class arguments below name these classes before their definitions, so
// they have to be declared first.
class MomentLoadsWindow2D;
class MomentLoadGenerationWindow2D;
class TemperatureLoadsWindow2D;
class TemperatureLoadGenerationWindow2D;
// Each pointer turns null when its window is destroyed, so test it before use.
extern QPointer<MomentLoadsWindow2D> momentLoads2D;
extern QPointer<MomentLoadGenerationWindow2D> momentLoadGeneration2D;
extern QPointer<TemperatureLoadsWindow2D> temperatureLoads2D;
extern QPointer<TemperatureLoadGenerationWindow2D> temperatureLoadGeneration2D;

// The class passes itself to its base template, together with its model type and its generation
// window, which is still only declared at this point.
class MomentLoadsWindow2D : public OwnModelLoadWindow<MomentLoadsWindow2D, MomentLoadWindowModel,
                                                      MomentLoadGenerationWindow2D> {
  Q_OBJECT
 public:
  MomentLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                      QWidget* parent = nullptr);
  ~MomentLoadsWindow2D() override;
};

class TemperatureLoadsWindow2D
    : public OwnModelLoadWindow<TemperatureLoadsWindow2D, TemperatureLoadWindowModel,
                                TemperatureLoadGenerationWindow2D> {
  Q_OBJECT
 public:
  TemperatureLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                           QWidget* parent = nullptr);
  ~TemperatureLoadsWindow2D() override;
};

class MomentLoadGenerationWindow2D : public LoadGenerationWindow {
  Q_OBJECT
 public:
  MomentLoadGenerationWindow2D(const Job& job, UserInterface& ui, MomentLoadsWindow2D* owner);
  ~MomentLoadGenerationWindow2D() override;
  MomentGenerationModel& Model() { return *model_; }

 protected:
  // Runs with false when nothing was generated; the owner's grid is then left as it is.
  void AfterGenerate(bool generated) override;

 private:
  // Declared before owner_ and so initialised first, which is why the constructor builds it from
  // the owner parameter and not from the member.
  std::unique_ptr<MomentGenerationModel> model_;
  // The load window is not owned here. It may be destroyed first, so each use tests for null.
  QPointer<MomentLoadsWindow2D> owner_;
};

class TemperatureLoadGenerationWindow2D : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TemperatureLoadGenerationWindow2D(const Job& job, UserInterface& ui,
                                    TemperatureLoadsWindow2D* owner);
  ~TemperatureLoadGenerationWindow2D() override;
  TemperatureGenerationModel& Model() { return *model_; }

 protected:
  // Gives the focus back to the owner's grid and refreshes it, but only after a successful
  // generation.
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<TemperatureGenerationModel> model_;
  QPointer<TemperatureLoadsWindow2D> owner_;
};

// Creates the window of chooser kind 5 (moment) or 6 (temperature) owned by
// the chooser; false for another kind.
bool OpenMomentTemperatureWindow2D(int kind, const LoadWindowsContext& c,
                                   BeamLoadChooserModel& chooser);
// Closes the two load windows if they are open; the generation windows are not closed from here
// directly.
void CloseMomentTemperatureWindows2D();

}  // namespace quorv
