// Concentrated moments on 2D beams: the kind's part of the shared load grid
// (columns Xm and M, no global column), its window model and the generation
// window that fills a range of beams.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The kind's part of the shared load grid.
const LoadKindSpec& MomentLoads2D();

// "kN.m" and the like: the moment unit of the job's units.
std::string MomentUnitName(const Job& job);

// The moment-load window's model (momentLoads2D): typed values go into the working
// copy at once, and leaving the count box or the window reads every row.
class MomentLoadWindowModel : public LoadGridWindowModel {
 public:
  MomentLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui, LoadWindowEnvironment env);
  void FormActivate() override;
};

// The moment generation window (momentLoadGeneration2D).
class MomentGenerationModel : public LoadGenerationModel {
 public:
  MomentGenerationModel(const Job& job, UserInterface& ui, MomentLoadWindowModel* window);
  std::string XmLabel() const;
  std::string MLabel() const;
  bool HasAngle() const override { return false; }

 protected:
  void Generated() override;
};

}  // namespace quorv
