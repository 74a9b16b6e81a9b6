// The beam connections window of a 2D frame (BeamConnectionsWindow2D): how each end of each
// beam is joined to its node, rigid (the fixed letter), hinged (the hinge
// letter) or by a flexural and an axial spring. Every keystroke writes the
// whole grid into the model and renews the hinge list; OK (and a drop)
// checks the stiffnesses and the hinge patterns at the nodes; Cancel gives
// back the records and the hinge list of the opening.
//
// Its generation window (BeamConnectionGenerationWindow2D) sets one stiffness for a range of beams.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "input2d/connection_input.h"
#include "input2d/ui/beam_range_generator.h"
#include "input2d/ui/support_input_window.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;

namespace quorv {

class InputGridView;
class BeamConnectionGenerationWindow2D;

class BeamConnectionsWindow2D : public SupportInputWindow {
  Q_OBJECT

 public:
  BeamConnectionsWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          QWidget* parent = nullptr);
  ~BeamConnectionsWindow2D() override;

  // Rebuilds the grid and the colour tags from the model (also the entry of
  // the generation window and of the geometry window's undo).
  void RefreshGrid();
  // The grid into the model with every check; each failure is shown. The
  // hinge list is renewed only when none failed. True when one failed.
  bool Toekennen();
  // Undo and redo: the grid into the model without checks, the hinge list,
  // the geometry window repainted.
  void GridToConnections();
  // Another window became active: the grid into the model, the hinge list.
  void FormDeactivate();
  void FixAllConnections();         // all connections fixed
  void OpenConnectionGeneration();  // generation
  void AcceptConnections();         // OK
  void CancelChanges();             // Cancel

  QPushButton* BitBtn3() const { return bitBtn3_; }
  // The colour tag of a value cell as the last rebuild set it.
  ConnectionColour Tag(int col, int row) const;

 protected:
  void FormClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ReadWithoutChecks();
  void ApplyTags();

  ConnectionSnapshot snapshot_;
  std::vector<std::array<ConnectionColour, 4>> tags_;  // by row - 2
  QPushButton* bitBtn3_ = nullptr;
  bool watchingFrame_ = false;
};

extern QPointer<BeamConnectionsWindow2D> beamConnections2D;

// The beam-connection generation window, on top of its owner.
class BeamConnectionGenerationWindow2D : public BeamRangeGenerator {
  Q_OBJECT

 public:
  BeamConnectionGenerationWindow2D(Job& job, UserInterface& ui, BeamConnectionsWindow2D& owner);
  ~BeamConnectionGenerationWindow2D() override;

  void GenerateForRange() override;  // generation
  QLabel* Label5() const { return label5_; }

 protected:
  void Activated() override;
  void TypeChosen() override;
  QString ValueLabel() const override;
  void FormClose() override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<BeamConnectionsWindow2D> owner_;
  QLabel* label5_ = nullptr;
};

// The generation window, null while it is closed.
extern QPointer<BeamConnectionGenerationWindow2D> beamConnectionGeneration2D;

}  // namespace quorv
