// The section kinds and plate dimensions of 3D beams for torsion with
// restrained warping (TProfielTypenElastisch3D), owned by the
// beam-properties window: the widgets over the model of beamprops3d.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "beamprops3d/warping_section_types_3d.h"

class QPushButton;
class QTabWidget;

namespace quorv {

class CodeDataGridView;

class TProfielTypenElastisch3D : public QWidget {
  Q_OBJECT

 public:
  TProfielTypenElastisch3D(Job& job, UserInterface& ui, QWidget* owner);
  ~TProfielTypenElastisch3D() override;

  WarpingSectionTypes3DModel& Model() { return model_; }
  // The choice grid (-1) or the dimension grid of a kind (EC3Grid).
  CodeDataGridView* View(int grid) const;
  QTabWidget* Notebook() const { return notebook_; }
  QPushButton* UndoButton(int grid) const { return undo_[static_cast<std::size_t>(grid)]; }
  QPushButton* RedoButton(int grid) const { return redo_[static_cast<std::size_t>(grid)]; }

  // The grids anew from the job (a generation wrote the beams).
  void LoadGrids();
  void AcceptSectionTypes();    // OK
  void CancelChanges();         // Cancel
  void OpenStandardSections();  // standard steel sections

 private:
  void Sync();
  void UndoButtons();
  CodeDataGridView* MakeDimensionGrid(int grid, QWidget* parent);

  Job& job_;
  WarpingSectionTypes3DModel model_;
  CodeDataGridView* type_ = nullptr;
  std::array<CodeDataGridView*, EC3DimensionGrids> views_{};
  std::array<QPushButton*, EC3DimensionGrids> undo_{}, redo_{};
  QTabWidget* notebook_ = nullptr;
  QPushButton* standard_ = nullptr;
  bool syncing_ = false;
};

extern QPointer<TProfielTypenElastisch3D> ProfielTypenElastisch3D;

// Opens the window owned by `owner` when none is open (an open one stays).
TProfielTypenElastisch3D* OpenWarpingSectionTypes3D(Job& job, UserInterface& ui, QWidget* owner,
                                                    const std::function<void(QWidget*)>& place = {});
// What the generation window reaches of this window while it is open.
void InstallWarpingSectionTypes3D();

}  // namespace quorv
