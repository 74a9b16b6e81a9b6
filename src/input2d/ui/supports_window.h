// The supports window of a 2D frame (SupportsWindow2D): per node what is prescribed
// for dX, dY and the rotation (free, fixed or a value), and the sloping roll
// supports. Every keystroke, drop and choice writes the model at once, so
// that the geometry window beside it always draws the current supports;
// Cancel gives back the supports, angles and roll marks of the opening.
//
// The roll-support angle dialog (RollSupportAngleDialog) asks the angle of the roll
// support the geometry window's roll tool has just set on its picked node,
// or removes that roll support.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "grids/input_grid.h"
#include "input2d/code_letters.h"
#include "input2d/support_input.h"
#include "input2d/ui/support_input_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

class InputGridView;

class SupportsWindow2D : public SupportInputWindow {
  Q_OBJECT

 public:
  SupportsWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                   QWidget* parent = nullptr);
  ~SupportsWindow2D() override;

  // Rebuilds the whole grid from the model and repaints the geometry window
  // (also the entry of the geometry window's support undo).
  void RefreshGrid();
  // The grid into the model, then the calculation copies.
  void Toekennen();
  // The choice boxes: fixed, pinned, make free and sloping roll support.
  void ComboBoxClick(int box);
  void ComboBoxEnter(int box);
  void FreeAllNodes();    // all nodes free
  void AcceptSupports();  // OK
  void CancelChanges();   // Cancel

  // ComboBox1 .. ComboBox4 by number.
  QComboBox* ComboBox(int box) const { return boxes_[static_cast<std::size_t>(box - 1)]; }
  const SupportSnapshot& Snapshot() const { return snapshot_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();
  void ColourCell(int col, int row);

  CodeLetter freeLetter_{2587};
  SupportSnapshot snapshot_;
  std::array<QComboBox*, 4> boxes_{};
  bool choosing_ = false;
};

extern QPointer<SupportsWindow2D> supports2D;

// The roll-support angle dialog, a stay-on-top window of its own.
class RollSupportAngleDialog : public QDialog {
  Q_OBJECT

 public:
  RollSupportAngleDialog(Job& job, InputWindowHost& host, QWidget* parent = nullptr);
  ~RollSupportAngleDialog() override;

  void ApplyRollAngle();  // OK
  void CancelAndClose();  // Cancel: closes

  QLineEdit* Edit1() const { return edit1_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QLabel* Label3() const { return label3_; }

 private:
  Job& job_;
  InputWindowHost& host_;
  QLineEdit* edit1_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QLabel* label3_ = nullptr;
};

extern QPointer<RollSupportAngleDialog> rollSupportAngleDialog;

// Replaces an open angle dialog by a new one for the geometry window's
// picked node; the roll-at-angle tool calls it after it set the roll
// support.
RollSupportAngleDialog* OpenRollAngleDialog(Job& job, InputWindowHost& host);

}  // namespace quorv
