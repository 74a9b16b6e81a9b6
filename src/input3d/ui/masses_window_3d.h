// The concentrated masses window of a 3D job (ConcentratedMassesWindow3D): per node a mass and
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

class ConcentratedMassesWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  ConcentratedMassesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                             InputWindowHost& host, QWidget* parent = nullptr);
  ~ConcentratedMassesWindow3D() override;

  void FormCreate();
  void RefreshGrid();
  void StoreGridToModel();
  void AcceptMasses();   // OK
  void CancelChanges();  // Cancel

  InputGrid& Grid() { return grid_; }
  KeyedGridView* StringGrid1() const { return view_; }

 protected:
  void Closing() override;

 private:
  InputGrid grid_;
  std::vector<std::array<double, 4>> massesAtOpen_;
  KeyedGridView* view_ = nullptr;
};

extern QPointer<ConcentratedMassesWindow3D> concentratedMasses3D;

}  // namespace quorv
