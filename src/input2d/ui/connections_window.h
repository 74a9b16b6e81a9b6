// The beam connections window of a 2D frame (TForm19): how each end of each
// beam is joined to its node, rigid (the fixed letter), hinged (the hinge
// letter) or by a flexural and an axial spring. Every keystroke writes the
// whole grid into the model and renews the hinge list; OK (and a drop)
// checks the stiffnesses and the hinge patterns at the nodes; Cancel gives
// back the records and the hinge list of the opening.
//
// Its generation window (TForm20) sets one stiffness for a range of beams.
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
class TForm20;

class TForm19 : public SupportInputWindow {
  Q_OBJECT

 public:
  TForm19(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
          QWidget* parent = nullptr);
  ~TForm19() override;

  // Rebuilds the grid and the colour tags from the model (also the entry of
  // the generation window and of the geometry window's undo).
  void StringGrid1Enter();
  // The grid into the model with every check; each failure is shown. The
  // hinge list is renewed only when none failed. True when one failed.
  bool Toekennen();
  // Undo and redo: the grid into the model without checks, the hinge list,
  // the geometry window repainted.
  void GridToConnections();
  // Another window became active: the grid into the model, the hinge list.
  void FormDeactivate();
  void Button1Click();  // all connections fixed
  void BitBtn3Click();  // generation
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel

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

extern QPointer<TForm19> Form19;

// The beam-connection generation window, on top of its owner.
class TForm20 : public BeamRangeGenerator {
  Q_OBJECT

 public:
  TForm20(Job& job, UserInterface& ui, TForm19& owner);
  ~TForm20() override;

  void BitBtn1Click() override;  // generation
  QLabel* Label5() const { return label5_; }

 protected:
  void Activated() override;
  void TypeChosen() override;
  QString ValueLabel() const override;
  void FormClose() override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<TForm19> owner_;
  QLabel* label5_ = nullptr;
};

// The generation window, null while it is closed.
extern QPointer<TForm20> Form20;

}  // namespace quorv
