// The supports window of a 3D job (SupportsWindow3D): per node the prescribed
// displacements along X, Y, Z and rotations about them, or the free mark.
// Every edit stores the whole grid; the preset boxes (fixed, pinned, free)
// and "All nodes free" write the model directly. Cancel writes back the
// supports of opening.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/grid_window_3d.h"
#include "input3d/support_codes_3d.h"

class QComboBox;
class QPushButton;

namespace quorv {

class InputGridView;

class SupportsWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  SupportsWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                   QWidget* parent = nullptr);
  ~SupportsWindow3D() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  // The public refresh: the whole grid from the model.
  Q_INVOKABLE void RefreshGrid();
  // A preset box (0 fixed, 1 pinned, 2 free) chose `text`.
  void PresetChosen(int box, const QString& text);
  void FreeAllNodes();    // all nodes free
  void AcceptSupports();  // OK
  void CancelChanges();   // Cancel

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  QComboBox* PresetBox(int box) const { return presets_[static_cast<std::size_t>(box)]; }
  // Whether the grid draws the cell in red (the free mark).
  bool DrawnRed(int col, int row) const;

 protected:
  void Closing() override;

 private:
  void BuildControls();
  void StoreTypedSupport(int col, int row, const std::string& text);
  void ColourCell(int col, int row);
  void ColourAll();

  InputGrid grid_;
  std::int32_t countAtOpen_ = 0;
  std::vector<std::array<double, 6>> supportsAtOpen_;
  InputGridView* view_ = nullptr;
  std::array<QComboBox*, 3> presets_{};
};

extern QPointer<SupportsWindow3D> supports3D;

}  // namespace quorv
