// The eccentric connections window of a 3D job (TQV2_3D_Exct) and its
// generator (TQV2_3Dgexct): per beam the offsets, in global axes, from each
// node to where the beam starts. Every keystroke assigns the whole grid to
// the model; with the earthquake switched on eccentric connections are
// warned about (they are kept).
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/grid_tools.h"
#include "grids/ui/grid_window_3d.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class TQV2_3Dgexct;

class TQV2_3D_Exct : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  TQV2_3D_Exct(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
               QWidget* parent = nullptr);
  ~TQV2_3D_Exct() override;

  void FormCreate();
  // The public refresh (the offsets skipped after a node column was selected).
  void RefreshGrid();
  void Toekennen();
  void ToekennenAndRepaint();
  void ZeroAllEccentricities();       // all eccentricities zero
  void AcceptEccentricities();        // OK
  void CancelChanges();               // Cancel
  void OpenEccentricityGeneration();  // the generator

  TQV2_3Dgexct* Generator() const { return generator_; }
  int LastColumn() const { return lastCol_; }

 protected:
  void Closing() override;

 private:
  void BuildControls();

  KeyColumns keys_{{1, 5}};
  int lastCol_ = 0;
  std::vector<std::array<double, 6>> offsetsAtOpen_;
  bool flagAtOpen_ = false;
  QPointer<TQV2_3Dgexct> generator_;
};

// The generator: one offset component for a range of beams. A tool window
// on top of the others, owned by the eccentricity window.
class TQV2_3Dgexct : public QWidget {
  Q_OBJECT

 public:
  TQV2_3Dgexct(Job& job, UserInterface& ui, TQV2_3D_Exct& owner);
  ~TQV2_3Dgexct() override;

  // Every activation: the last item, the whole range, the count, value 0.
  void FormActivate();
  void ChooseComponent(int item);
  void GenerateForRange();  // generate

  QLineEdit* RangeBox() const { return range_; }
  QLineEdit* ValueBox() const { return value_; }
  QButtonGroup* Kind() const { return kind_; }
  QLabel* ValueLabel() const { return valueLabel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<TQV2_3D_Exct> owner_;
  int lastItem_ = 0;
  QLineEdit* range_ = nullptr;
  QLineEdit* value_ = nullptr;
  QButtonGroup* kind_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* valueLabel_ = nullptr;
};

extern QPointer<TQV2_3D_Exct> QV2_3D_Exct;

}  // namespace quorv
