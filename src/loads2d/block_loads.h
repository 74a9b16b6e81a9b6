// Block loads on 2D beams: the kind's part of the shared load grid
// (columns Xi, Qi, Xj, Qj and angle, units, model record, checks, the
// projection conversion that also moves the places), its window model with
// the drop of wind loads, and its generation window.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

class BlockLoadKind : public LoadKindSpec {
 public:
  int Kind() const override { return 2; }
  int ValueColumnCount() const override { return 5; }  // Xi, Qi, Xj, Qj, angle
  std::vector<int> ConvertedColumns() const override { return {1, 3}; }
  std::vector<int> DividedColumns() const override { return {0, 2}; }
  int CaptionText() const override { return 479; }
  int PlotCaptionText() const override { return 478; }
  std::string Caption(bool plotOpen) const override;
  int HeadingText() const override { return 500; }
  std::pair<std::string, std::string> BeamHeader() const override;
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override;
  std::string LengthUnit(const Job& job) const override;
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override;
  std::string SheetBeamCaption() const override;
  // Every kind declares the same steps of LoadKindSpec; the bodies are its own.
  int SheetNumberFormatLastColumn() const override { return 6; }
  void SizeModel(Job& job) const override;
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override;
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override;
  bool CheckLoadRows(const Job& job, const WorkingLoadCase& loads,
                     UserInterface& ui) const override;
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override;
};

const BlockLoadKind& BlockLoads2D();

// The block-load window's model (Form27).
class BlockLoadWindowModel : public LoadGridWindowModel {
 public:
  BlockLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui, LoadWindowEnvironment env);
  // While the wind window is open only its values are taken, on Qi and Qj.
  bool AcceptsDrop(int col, int row) const override;
  void DropGeneratorValue(int col, int row) override;
};

// The block-load generation window (Form36). It closes itself after every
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
