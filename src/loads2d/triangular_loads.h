// Triangular loads on 2D beams: the kind's part of the shared load grid
// (columns Xtop, Qtop and angle, units, model record, checks, the
// projection conversion), its window model and its generation window.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The kind's part of the shared load grid.
const LoadKindSpec& TriangularLoads2D();

// The triangular-load window's model (triangularLoads2D): typed values go into the
// typed-value record and the working copy alike.
class TriangularLoadWindowModel : public LoadGridWindowModel {
 public:
  TriangularLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                            LoadWindowEnvironment env);

 protected:
  void ShowBlankRow(int row) override;
};

// The triangular-load generation window (triangularLoadGeneration2D).
class TriangularGenerationModel : public LoadGenerationModel {
 public:
  TriangularGenerationModel(const Job& job, UserInterface& ui, TriangularLoadWindowModel* window);
  std::string XtopLabel() const;
  std::string QtopLabel() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
