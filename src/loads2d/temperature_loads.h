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

class TemperatureLoadKind : public LoadKindSpec {
 public:
  int Kind() const override { return 6; }
  int ValueColumnCount() const override { return 3; }  // mean, gradient, coefficient
  int CaptionText() const override { return 2624; }
  int PlotCaptionText() const override { return 2625; }
  int HeadingText() const override { return 2626; }
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override;
  std::string LengthUnit(const Job&) const override { return {}; }
  std::vector<int> SheetCaptionTexts() const override { return {2633, 2634, 2635}; }
  int SheetNumberFormatLastColumn() const override { return 4; }
  // Every kind declares the same steps of LoadKindSpec; the bodies are its own.
  std::vector<SheetWidth> SheetColumnWidths() const override;
  // A case holds at least BeamCount + 1 entries, and more when its count is
  // larger (a job file, a generation or a paste): nothing is ever cut.
  void SizeModel(Job& job) const override;
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override;
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override;
  // Three passes (a repeated beam, a beam out of range, a zero coefficient);
  // the first message ends the check.
  bool CheckLoadRows(const Job& job, const WorkingLoadCase& loads,
                     UserInterface& ui) const override;
  bool HasGlobalColumn() const override { return false; }
  bool HasLengthColumn() const override { return false; }
  int SheetFirstRow() const override { return 2; }
  bool SheetNumberFormat() const override { return false; }
  bool LowersBeamInWorkingCopy() const override { return false; }
  // A stored coefficient of exactly 0 is shown, and kept, as 1.0.
  void PrepareShownEntry(WorkingLoadCase& w, int entry) const override;
};

const TemperatureLoadKind& TemperatureLoads2D();

// "  [°C/m]" or, in the imperial systems, "  [F/ft]" and the like.
std::string TemperatureGradientUnit(const Job& job);

// The temperature window's model (Form37).
class TemperatureLoadWindowModel : public LoadGridWindowModel {
 public:
  TemperatureLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                             LoadWindowEnvironment env);
  void FormActivate() override;
  // Reads every row back (beams above BeamCount lowered), then repaints the
  // plot window, also when the grid is not loaded.
  void FormDeactivate() override;
  void StringGrid1Click() { FormDeactivate(); }
  // A count above BeamCount is lowered to it with a message.
  void CountBoxExit(bool modified) override;
  void SpinUp() override;
  // Asks nothing; every case goes back to its state at opening, so that
  // Undo, Redo and the plot's live writes do not outlive a Cancel.
  void Cancel() override;
};

// The temperature generation window (Form38).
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
