// Point loads on 2D beams: the kind's part of the shared load grid
// (columns Xp, Fp and angle, units, model record, checks), its window
// model and the generation window that fills a range of beams.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The kind's part of the shared load grid.
const LoadKindSpec& PointLoads2D();

// The point-load window's model (pointLoads2D). It keeps no typed-value record:
// every typed value goes into the working copy at once, and leaving the
// count box or the window reads every row back.
class PointLoadWindowModel : public LoadGridWindowModel {
 public:
  PointLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui, LoadWindowEnvironment env);
  // Returns at once once the window is closing, so that a case change
  // during the close does not rebuild a grid that is going away.
  void FormActivate() override;

 protected:
  void ShowBlankRow(int row) override;
};

// The point-load generation window (pointLoadGeneration2D).
class PointGenerationModel : public LoadGenerationModel {
 public:
  PointGenerationModel(const Job& job, UserInterface& ui, PointLoadWindowModel* window);
  std::string XpLabel() const;
  std::string FpLabel() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
