// Undo and redo of the eight grids of the 3D beam-properties window: one
// history per grid (the grid's own), the store of that grid after each step,
// the keyboard's choice of history and the choice boxes' edits.
#include <string>

#include "beamprops3d/beam_props_window_3d.h"

namespace quorv {

void BeamPropsWindow3D::WireHistories() {
  // Only the material grid passes over the first opening of its editor
  // after the window opened; the others record it.
  material_.SetUndoHistory(UndoHistory(true));
  for (InputGrid* g : {&geometry_, &concrete_, &grades_, &shear_, &moduli_, &stresses_})
    g->SetUndoHistory(UndoHistory(false));
}

InputGrid& BeamPropsWindow3D::HistoryGrid(int history) {
  switch (history) {
    case 1: return material_;
    case 2: return geometry_;
    case 3: return concrete_;
    case 4: return grades_;
    case 5: return designList_;
    case 6: return shear_;
    case 7: return moduli_;
    default: return stresses_;
  }
}

void BeamPropsWindow3D::StoreOfHistory(int history) {
  switch (history) {
    case 1: StoreMaterialGrid(); break;
    case 2: StoreGeometryGrid(); break;
    case 3: StoreConcreteSizeGrid(); break;
    case 4: StoreConcreteGradeGrid(); break;
    case 5: StoreDesignListGrid(); break;
    case 6: StoreShearGrid(); break;
    case 7: StoreModuliGrid(); break;
    case 8: StoreStressLimitGrid(); break;
    default: break;
  }
}

int BeamPropsWindow3D::HistoryOfPage(int page) const {
  switch (page) {
    case Page3Material: return 1;
    case Page3Geometry: return 2;
    case Page3Stresses1: return job_.ReinforcementData3D ? 3 : 7;
    case Page3Stresses2: return job_.ReinforcementData3D ? 4 : 8;
    case Page3DesignList: return 5;
    case Page3Shear: return 6;
    default: return 0;
  }
}

void BeamPropsWindow3D::RecordChoice(InputGrid& grid, int col, int row, const std::string& text) {
  UndoHistory& h = grid.Undo();
  if (h.Writing()) return;
  h.EditorOpened(col, row, grid.Cell(col, row));
  h.TextEdited(col, row, text);
}

}  // namespace quorv
