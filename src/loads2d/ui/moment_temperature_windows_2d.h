// The moment (Form30) and temperature (Form37) load windows of a 2D job,
// opened by the beam-load chooser, with their generation windows (Form33,
// Form38).
#pragma once

#include <QPointer>
#include <memory>

#include "loads2d/moment_loads.h"
#include "loads2d/temperature_loads.h"
#include "loads2d/ui/beam_load_windows_2d.h"

namespace quorv {

class TForm30;
class TForm33;
class TForm37;
class TForm38;
extern QPointer<TForm30> Form30;
extern QPointer<TForm33> Form33;
extern QPointer<TForm37> Form37;
extern QPointer<TForm38> Form38;

class TForm30 : public OwnModelLoadWindow<TForm30, MomentLoadWindowModel, TForm33> {
  Q_OBJECT
 public:
  TForm30(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm30() override;
};

class TForm37 : public OwnModelLoadWindow<TForm37, TemperatureLoadWindowModel, TForm38> {
  Q_OBJECT
 public:
  TForm37(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent = nullptr);
  ~TForm37() override;
};

class TForm33 : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TForm33(const Job& job, UserInterface& ui, TForm30* owner);
  ~TForm33() override;
  MomentGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<MomentGenerationModel> model_;
  QPointer<TForm30> owner_;
};

class TForm38 : public LoadGenerationWindow {
  Q_OBJECT
 public:
  TForm38(const Job& job, UserInterface& ui, TForm37* owner);
  ~TForm38() override;
  TemperatureGenerationModel& Model() { return *model_; }

 protected:
  void AfterGenerate(bool generated) override;

 private:
  std::unique_ptr<TemperatureGenerationModel> model_;
  QPointer<TForm37> owner_;
};

// Creates the window of chooser kind 5 (moment) or 6 (temperature) owned by
// the chooser; false for another kind.
bool OpenMomentTemperatureWindow2D(int kind, const LoadWindowsContext& c,
                                   BeamLoadChooserModel& chooser);
void CloseMomentTemperatureWindows2D();

}  // namespace quorv
