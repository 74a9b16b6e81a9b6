// Triangular loads on 2D beams: the kind's part of the shared load grid
// (columns Xtop, Qtop and angle, units, model record, checks, the
// projection conversion), its window model and its generation window.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

class TriangularLoadKind : public LoadKindSpec {
 public:
  int Kind() const override { return 3; }
  int ValueColumnCount() const override { return 3; }  // Xtop, Qtop, angle
  // The conversion divides the top's place and multiplies its intensity.
  std::vector<int> ConvertedColumns() const override { return {1}; }
  std::vector<int> DividedColumns() const override { return {0}; }
  int CaptionText() const override { return 541; }
  int PlotCaptionText() const override { return 540; }
  std::string Caption(bool plotOpen) const override;
  int HeadingText() const override { return 542; }
  std::pair<std::string, std::string> BeamHeader() const override;
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override;
  std::string LengthUnit(const Job& job) const override;
  std::vector<int> SheetCaptionTexts() const override { return {532, 535, 533}; }
  std::string SheetBeamCaption() const override;
  // Every kind declares the same steps of LoadKindSpec; the bodies are its own.
  std::vector<SheetWidth> SheetColumnWidths() const override;
  void SizeModel(Job& job) const override;
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override;
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override;
  bool CheckLoadRows(const Job& job, const WorkingLoadCase& loads,
                     UserInterface& ui) const override;
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override;
};

const TriangularLoadKind& TriangularLoads2D();

// The triangular-load window's model (Form28): typed values go into the
// typed-value record and the working copy alike.
class TriangularLoadWindowModel : public LoadGridWindowModel {
 public:
  TriangularLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                            LoadWindowEnvironment env);

 protected:
  void ShowBlankRow(int row) override;
};

// The triangular-load generation window (Form34).
class TriangularGenerationModel : public LoadGenerationModel {
 public:
  TriangularGenerationModel(const Job& job, UserInterface& ui, TriangularLoadWindowModel* window);
  std::string XtopLabel() const;
  std::string QtopLabel() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
