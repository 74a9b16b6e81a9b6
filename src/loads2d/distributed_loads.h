// Distributed loads on 2D beams: the kind's part of the shared load grid
// (columns Di, Dj and angle, units, model record, checks) and the
// generation window that fills a range of beams.
#pragma once

#include <memory>
#include <string>

#include "loads2d/load_grid_window_model.h"

namespace quorv {

// Unit texts of the job's unit system.
std::string LengthUnitName(const Job& job);  // "m", "mm", "in", "ft", "yd"
std::string ForceUnitName(const Job& job);   // "kN", "N", "lb", "cwt"

// The kind's part of the shared load grid.
const LoadKindSpec& DistributedLoads2D();

// While the continuous-beam or spring-beam wizard runs, the current case of
// the model gets one global load at 90 degrees on every beam (values kept)
// before the window takes its working copy.
void PrepareDistributedCaseForWizards(Job& job);

// The distributed-load window's model (distributedLoads2D).
class DistributedLoadWindowModel : public LoadGridWindowModel {
 public:
  DistributedLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                             LoadWindowEnvironment env);
  bool SnowWindButtonsEnabled() const;

 protected:
  // The beam wizards' load plot.
  void AfterStore() override;
};

// The generation window (distributedLoadGeneration2D).
class DistributedGenerationModel {
 public:
  // `window` is the open distributed window, or null.
  DistributedGenerationModel(Job& job, UserInterface& ui, DistributedLoadWindowModel* window);

  std::string position, first, last, qi, qj, angle;  // the six boxes
  std::string QiLabel() const;
  std::string QjLabel() const;
  std::string AngleLabel() const;  // text 956, empty outside Dutch
  std::string BeamCountLabel() const;

  // Runs every check (each with its beep and message); without a fault
  // fills the working copy of the current case and says so. True when
  // generated.
  bool Generate();

 private:
  Job& job_;
  UserInterface& ui_;
  DistributedLoadWindowModel* window_;
};

}  // namespace quorv
