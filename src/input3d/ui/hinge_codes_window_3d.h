// The hinge codes window of a 3D job (HingeCodesWindow3D) and its generator
// (HingeCodeGenerationWindow3D): per beam how each end is connected, fixed or with one of the seven
// rotation releases. The codes are stored on cell selection, on leaving the
// grid, after undo and redo and on OK, never per keystroke.
#pragma once

#include <QPointer>
#include <vector>

#include "grids/grid_tools.h"
#include "grids/ui/grid_window_3d.h"
#include "grids/ui/widget_declarations.h"
#include "model/job.h"

namespace quorv {

class HingeCodeGenerationWindow3D;

class HingeCodesWindow3D : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  HingeCodesWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                     QWidget* parent = nullptr);
  ~HingeCodesWindow3D() override;

  // Opening, once the window is among the child windows.
  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  // The public refresh: the code cells from the model.
  Q_INVOKABLE void RefreshGrid();
  // Every activation: the row count and the node-number columns.
  void FormActivate();
  void StoreHingeCodes();
  void FixAllConnections();         // all connections fixed
  void AcceptConnections();         // OK
  void CancelChanges();             // Cancel
  void OpenConnectionGeneration();  // the generator

  HingeCodeGenerationWindow3D* Generator() const { return generator_; }

 protected:
  void Closing() override;
  // Undo and redo have buttons only.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();

  KeyColumns keys_{{1, 3}};
  std::vector<TBeamHingeCodes3D> codesAtOpen_;
  QPointer<HingeCodeGenerationWindow3D> generator_;
};

// The generator: one code for one end of a range of beams; it stays open.
class HingeCodeGenerationWindow3D : public QWidget {
  Q_OBJECT

 public:
  HingeCodeGenerationWindow3D(Job& job, UserInterface& ui, HingeCodesWindow3D& owner);
  ~HingeCodeGenerationWindow3D() override;

  void GenerateForRange();  // generate

  QLineEdit* MaskEdit1() const { return range_; }
  QButtonGroup* Kind() const { return kind_; }
  QButtonGroup* WhichNode() const { return node_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<HingeCodesWindow3D> owner_;
  QLineEdit* range_ = nullptr;
  QButtonGroup* kind_ = nullptr;
  QButtonGroup* node_ = nullptr;
};

extern QPointer<HingeCodesWindow3D> hingeCodes3D;

}  // namespace quorv
