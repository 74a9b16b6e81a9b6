// Concentrated moments on 2D beams: the kind's part of the shared load grid
// (columns Xm and M, no global column), its window model and the generation
// window that fills a range of beams.
#pragma once

#include "loads2d/load_generation.h"
#include "loads2d/load_grid_window_model.h"

namespace quorv {

class MomentLoadKind : public LoadKindSpec {
 public:
  int Kind() const override { return 5; }
  int ValueColumnCount() const override { return 2; }  // Xm, M
  int CaptionText() const override { return 1605; }
  int PlotCaptionText() const override { return 1604; }
  std::string Caption(bool plotOpen) const override;
  int HeadingText() const override { return 1609; }
  std::pair<std::string, std::string> BeamHeader() const override;
  std::vector<std::pair<std::string, std::string>> ValueHeaders(const Job& job) const override;
  std::string LengthUnit(const Job& job) const override;
  std::vector<int> SheetCaptionTexts() const override { return {}; }
  std::vector<std::string> SheetValueCaptions() const override;
  std::string SheetBeamCaption() const override;
  int SheetNumberFormatLastColumn() const override { return 3; }
  // Every kind declares the same steps of LoadKindSpec; the bodies are its own.
  std::vector<SheetWidth> SheetColumnWidths() const override;
  // Every moment this window stores carries no plastic mark: the marks are
  // set only on the copy a calculation works on.
  void SizeModel(Job& job) const override;
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override;
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override;
  bool CheckLoadRows(const Job& job, const WorkingLoadCase& loads,
                     UserInterface& ui) const override;
  bool CheckAndCorrectLoadRows(const Job& job, WorkingLoadCase& loads,
                               UserInterface& ui) const override;
  bool HasGlobalColumn() const override { return false; }
  bool LimeBeamColumn() const override { return false; }
  bool TabSkipsBeamColumn() const override { return false; }
  std::string NodeHeader() const override { return "Kn."; }
  int SheetFirstRow() const override { return 2; }
};

const MomentLoadKind& MomentLoads2D();

// "kN.m" and the like: the moment unit of the job's units.
std::string MomentUnitName(const Job& job);

// The moment-load window's model (Form30): typed values go into the working
// copy at once, and leaving the count box or the window reads every row.
class MomentLoadWindowModel : public LoadGridWindowModel {
 public:
  MomentLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui, LoadWindowEnvironment env);
  void FormActivate() override;
};

// The moment generation window (Form33).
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
