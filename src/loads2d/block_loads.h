// Block loads on 2D beams: the kind's part of the shared load grid
// (columns Xi, Qi, Xj, Qj and angle, units, model record, checks, the
// projection conversion that also moves the places), its window model with
// the drop of wind loads, and its generation window.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The kind's part of the shared load grid.
const LoadKindSpec& BlockLoads2D();

// The block-load window's model (blockLoads2D).
class BlockLoadWindowModel : public LoadGridWindowModel {
 public:
  BlockLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui, LoadWindowEnvironment env);
  // While the wind window is open only its values are taken, on Qi and Qj.
  bool AcceptsDrop(int col, int row) const override;
  void DropGeneratorValue(int col, int row) override;
};

// The block-load generation window (blockLoadGeneration2D). It closes itself after every
// press of Generation.
class BlockGenerationModel : public LoadGenerationModel {
 public:
  BlockGenerationModel(const Job& job, UserInterface& ui, BlockLoadWindowModel* window);
  std::string XiLabel() const;
  std::string QiLabel() const;
  std::string XjLabel() const;
  std::string QjLabel() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
