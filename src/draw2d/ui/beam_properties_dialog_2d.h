// "Input properties of beam": the properties of the beam double-clicked in
// the geometry window (material, section, section moduli, stress limits,
// shear deformation, reinforcement), its deletion, and the copy of its
// properties to a range of beams. The dialog keeps its edits until OK;
// Cancel and the close box change nothing. With the central
// beam-properties window open it keeps that window's grids in step.
#pragma once

#include <QWidget>
#include <functional>

#include "draw2d/beam_properties_edit_2d.h"
#include "draw2d/geometry_session.h"
#include "grids/ui/widget_declarations.h"

class QTableWidget;

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

class BeamPropertiesDialog : public QWidget {
  Q_OBJECT

 public:
  // `beam` is the beam's number - 1. `changed` runs after the model was
  // changed; `deleted` tells whether the beam went.
  BeamPropertiesDialog(Job& job, ProgramState& state, UserInterface& ui, int beam,
                       GeometryInputHooks hooks, std::function<void(bool deleted)> changed,
                       QWidget* parent = nullptr);

  int Beam() const { return beam_; }  // 1-based

  void AcceptBeamProperties();  // OK: the deletion or the values; the dialog closes
  void CopyToBeamRange();       // copy to the beams of the range; the dialog stays
  void SetPrismatic();
  // The notebook's page chosen (by the user or from code).
  void ShowChosenPage(int page);

  QLineEdit *MaskEdit1 = nullptr, *MaskEdit8 = nullptr, *MaskEdit9 = nullptr;
  QLabel* Label15 = nullptr;  // the description
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;  // E, area or height I, inertia or height J, mass
  QWidget* Panel1 = nullptr;            // the width of a beam given by its heights
  QLineEdit* Edit1 = nullptr;
  QLineEdit *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;  // section moduli
  QLineEdit *MaskEdit4 = nullptr, *MaskEdit5 = nullptr;  // form factor, Poisson
  QLineEdit *MaskEdit6 = nullptr, *MaskEdit7 = nullptr;  // stress limits
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;  // concrete and steel grade
  QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;          // covers
  QLabel* Label21 = nullptr;
  QLineEdit* MaskEdit10 = nullptr;  // the copy range
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 private:
  void BuildControls();
  void ShowValues(const BeamDialogValues2D& v);
  BeamDialogValues2D ReadValues() const;
  // Row labels, page captions and the width panel for the prismatic box.
  void ApplyPrismatic(bool prismatic);
  bool CentralOpen() const;
  bool Static() const;

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  int beam_;
  GeometryInputHooks hooks_;
  std::function<void(bool)> changed_;
  BeamDialogValues2D shown_;  // what the dialog showed; kept where no control edits it
  bool turning_ = false;      // a page change made by the page rule itself
};

}  // namespace quorv
