// Temperature loads on 2D beams: the kind's part of the shared load grid
// (mean value, gradient and expansion coefficient, no length and no global
// column), its window model and the generation window.
//
// The expansion coefficient is kept in units of 1E-5 per degree: a typed 1.2
// is stored as 1.2 and the analysis scales it.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The kind's part of the shared load grid.
const LoadKindSpec& TemperatureLoads2D();

// "  [°C/m]" or, in the imperial systems, "  [F/ft]" and the like.
std::string TemperatureGradientUnit(const Job& job);

// The temperature window's model (temperatureLoads2D).
class TemperatureLoadWindowModel : public LoadGridWindowModel {
 public:
  TemperatureLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                             LoadWindowEnvironment env);
  void FormActivate() override;
  // Reads every row back (beams above BeamCount lowered), then repaints the
  // plot window, also when the grid is not loaded.
  void FormDeactivate() override;
  void StoreGridOnClick() { FormDeactivate(); }
  // A count above BeamCount is lowered to it with a message.
  void CountBoxExit(bool modified) override;
  void SpinUp() override;
  // Asks nothing; every case goes back to its state at opening, so that
  // Undo, Redo and the plot's live writes do not outlive a Cancel.
  void Cancel() override;
};

// The temperature generation window (temperatureLoadGeneration2D).
class TemperatureGenerationModel : public LoadGenerationModel {
 public:
  TemperatureGenerationModel(const Job& job, UserInterface& ui, TemperatureLoadWindowModel* window);
  bool HasAngle() const override { return false; }
  // The three value labels.
  std::vector<std::string> ValueLabels() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
