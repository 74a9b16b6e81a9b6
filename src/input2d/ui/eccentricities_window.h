// The eccentric connections window of a 2D frame (TForm21): per beam the
// rigid offsets of its ends from their nodes in global X and Y. Every edit
// writes the grid into the model and keeps EccentricConnectionsPresent in
// step; Cancel gives back the offsets of the opening.
//
// Its generation window (TForm22) sets one offset for a range of beams.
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

class TForm21 : public SupportInputWindow {
  Q_OBJECT

 public:
  TForm21(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
          QWidget* parent = nullptr);
  ~TForm21() override;

  // Rebuilds the grid; after a refused selection of a node cell the offset
  // cells keep their texts.
  void StringGrid1Enter();
  // The grid into the offsets and the flag.
  void Toekennen();
  // Undo and redo: Toekennen, then the geometry window repainted.
  void AssignAndRepaint();
  void Button1Click();  // all eccentricities zero
  // After the model's offsets were set from outside the grid (the button
  // above, the generation window): every offset cell shows the model, then
  // the rebuild.
  void ShowOffsetsAndRebuild();
  void BitBtn3Click();  // generation
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel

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

extern QPointer<TForm21> Form21;

// The generation window of the offsets, on top of its owner.
class TForm22 : public BeamRangeGenerator {
  Q_OBJECT

 public:
  TForm22(Job& job, UserInterface& ui, TForm21& owner);
  ~TForm22() override;

  void BitBtn1Click() override;  // generation

 protected:
  void Activated() override;
  QString ValueLabel() const override;
  void FormClose() override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<TForm21> owner_;
};

extern QPointer<TForm22> Form22;

}  // namespace quorv
