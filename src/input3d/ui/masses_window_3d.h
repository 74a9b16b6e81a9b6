// The concentrated masses window of a 3D job (TForm93): per node a mass and
// the mass moments of inertia about the global X, Y and Z axes. Every
// keystroke stores the whole grid; OK checks for negative values and decides
// whether the job has masses.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/grid_window_3d.h"

namespace quorv {

class KeyedGridView;

class TForm93 : public GridWindow3D {
  Q_OBJECT

 public:
  TForm93(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
          QWidget* parent = nullptr);
  ~TForm93() override;

  void FormCreate();
  void StringGrid1Enter();
  void StoreGridToModel();
  void BitBtn2Click();  // OK
  void BitBtn1Click();  // Cancel

  InputGrid& Grid() { return grid_; }
  KeyedGridView* StringGrid1() const { return view_; }

 protected:
  void Closing() override;

 private:
  InputGrid grid_;
  std::vector<std::array<double, 4>> massesAtOpen_;
  KeyedGridView* view_ = nullptr;
};

extern QPointer<TForm93> Form93;

}  // namespace quorv
