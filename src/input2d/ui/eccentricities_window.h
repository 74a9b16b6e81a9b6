// The eccentric connections window of a 2D frame (EccentricitiesWindow2D): per beam the
// rigid offsets of its ends from their nodes in global X and Y. Every edit
// writes the grid into the model and keeps EccentricConnectionsPresent in
// step; Cancel gives back the offsets of the opening.
//
// Its generation window (EccentricityGenerationWindow2D) sets one offset for a range of beams.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "grids/input_grid.h"
#include "input2d/eccentricity_input.h"
#include "input2d/ui/beam_range_generator.h"
#include "input2d/ui/support_input_window.h"

class QPushButton;

namespace quorv {

class InputGridView;

class EccentricitiesWindow2D : public SupportInputWindow {
  Q_OBJECT

 public:
  EccentricitiesWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         QWidget* parent = nullptr);
  ~EccentricitiesWindow2D() override;

  // Rebuilds the grid; after a refused selection of a node cell the offset
  // cells keep their texts.
  void RefreshGrid();
  // The grid into the offsets and the flag.
  void Toekennen();
  // Undo and redo: Toekennen, then the geometry window repainted.
  void AssignAndRepaint();
  void ZeroAllEccentricities();  // all eccentricities zero
  // After the model's offsets were set from outside the grid (the button
  // above, the generation window): every offset cell shows the model, then
  // the rebuild.
  void ShowOffsetsAndRebuild();
  void OpenEccentricityGeneration();  // generation
  void AcceptEccentricities();        // OK
  void CancelChanges();               // Cancel

  QPushButton* BitBtn3() const { return bitBtn3_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();

  EccentricitySnapshot snapshot_;
  int lastSelectedCol_ = 2;
  std::string nodeCellText_;
  QPushButton* bitBtn3_ = nullptr;
};

extern QPointer<EccentricitiesWindow2D> eccentricities2D;

// The generation window of the offsets, on top of its owner.
class EccentricityGenerationWindow2D : public BeamRangeGenerator {
  Q_OBJECT

 public:
  EccentricityGenerationWindow2D(Job& job, UserInterface& ui, EccentricitiesWindow2D& owner);
  ~EccentricityGenerationWindow2D() override;

  void GenerateForRange() override;  // generation

 protected:
  void Activated() override;
  QString ValueLabel() const override;
  void FormClose() override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<EccentricitiesWindow2D> owner_;
};

extern QPointer<EccentricityGenerationWindow2D> eccentricityGeneration2D;

}  // namespace quorv
