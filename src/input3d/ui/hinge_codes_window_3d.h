// The hinge codes window of a 3D job (TForm98) and its generator (TForm105):
// per beam how each end is connected, fixed or with one of the seven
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

class TForm105;

class TForm98 : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  TForm98(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
          QWidget* parent = nullptr);
  ~TForm98() override;

  // Opening, once the window is among the child windows.
  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  // The public refresh: the code cells from the model.
  Q_INVOKABLE void StringGrid1Enter();
  // Every activation: the row count and the node-number columns.
  void FormActivate();
  void StoreHingeCodes();
  void Button1Click();  // all connections fixed
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  void BitBtn3Click();  // the generator

  TForm105* Generator() const { return generator_; }

 protected:
  void Closing() override;
  // Undo and redo have buttons only.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();

  KeyColumns keys_{{1, 3}};
  std::vector<TBeamHingeCodes3D> codesAtOpen_;
  QPointer<TForm105> generator_;
};

// The generator: one code for one end of a range of beams; it stays open.
class TForm105 : public QWidget {
  Q_OBJECT

 public:
  TForm105(Job& job, UserInterface& ui, TForm98& owner);
  ~TForm105() override;

  void BitBtn1Click();  // generate

  QLineEdit* MaskEdit1() const { return range_; }
  QButtonGroup* Kind() const { return kind_; }
  QButtonGroup* WhichNode() const { return node_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<TForm98> owner_;
  QLineEdit* range_ = nullptr;
  QButtonGroup* kind_ = nullptr;
  QButtonGroup* node_ = nullptr;
};

extern QPointer<TForm98> Form98;

}  // namespace quorv
