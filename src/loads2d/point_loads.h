// Point loads on 2D beams: the kind's part of the shared load grid
// (columns Xp, Fp and angle, units, model record, checks), its window
// model and the generation window that fills a range of beams.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

class PointLoadKind : public LoadKindSpec {
 public:
  int Kind() const override { return 4; }
  int ValueColumnCount() const override { return 3; }  // Xp, Fp, angle
  int CaptionText() const override { return 2291; }
  int PlotCaptionText() const override { return 2290; }
  std::string Caption(bool plotOpen) const override;
  int HeadingText() const override { return 2296; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override;
  std::string LengthUnit(const Job& job) const override;
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override;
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

const PointLoadKind& PointLoads2D();

// The point-load window's model (Form29). It keeps no typed-value record:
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

// The point-load generation window (Form32).
class PointGenerationModel : public LoadGenerationModel {
 public:
  PointGenerationModel(const Job& job, UserInterface& ui, PointLoadWindowModel* window);
  std::string XpLabel() const;
  std::string FpLabel() const;

 protected:
  void Generated() override;
};

}  // namespace quorv
