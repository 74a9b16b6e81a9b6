// The 3D distributed beam-load window (DistributedLoadInputWindow3D) over its logic
// (DistributedLoadsWindow3D), and the "Beam loads" command of a 3D job that
// opens it until the 3D beam-load chooser takes that place.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "loads2d/beam_load_copy.h"
#include "loads3d/distributed_loads_window_3d.h"

class QCheckBox;
class QRadioButton;

namespace quorv {

class LoadDropSources;
class LoadWizards;
class WindowHost;
class SpreadsheetLink;

// What the window needs beyond the job and the host: the spreadsheet link,
// the snow and wind windows as drop sources, and the wizards.
struct DistLoadsFormLinks3D {
  SpreadsheetLink& sheet;
  LoadDropSources& drops;
  LoadWizards& wizards;
};

// The grid of the window: the row drag starts on columns 0-1 and the drop
// targets follow the open generator windows; a click on a conversion cell
// toggles its switch; a double click toggles the Global cell.
class DistLoadGridView3D : public RowDragGridView3D {
 public:
  DistLoadGridView3D(DistributedLoadsWindow3D& model, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  DistributedLoadsWindow3D& model_;
};

class DistributedLoadInputWindow3D : public GridWindow3D, public BeamLoadCopyOwner {
  Q_OBJECT

 public:
  DistributedLoadInputWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                               InputWindowHost& host, DistLoadsFormLinks3D links,
                               QWidget* parent = nullptr);
  ~DistributedLoadInputWindow3D() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  // The public refresh of the current case (also the grid's enter event).
  Q_INVOKABLE void RefreshGrid();
  void ChooseCase(int index);
  void GridToDistributedLoads();
  void ShowBeamRow(int c, int beam);
  void UndoButtonClick();
  void RedoButtonClick();
  void AcceptDistributedLoads();         // OK
  void CancelChanges();                  // Cancel
  void OpenDistributedLoadGeneration();  // Generation: a new DistributedLoadGenerationWindow3D
                                         // owned by this window
  // The generator closed: Generation is enabled again.
  void GeneratorClosed();
  // Opened from the 3D beam-load chooser, which keeps the other windows
  // open: no child-window rule.
  bool openedByChooser = false;

  DistributedLoadsWindow3D& Model() { return *model_; }

  // The copy window stores the grid before it copies and refills it after.
  Kind CopyKind() const override { return Kind::Distributed3D; }
  void StoreGridIntoJob() override { GridToDistributedLoads(); }
  void RefillGrid() override { RefreshGrid(); }
  DistLoadGridView3D* StringGrid1() const { return view_; }
  QTabBar* TabSet1() const { return tabs_; }

 protected:
  void Closing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowRadios();
  void ShowConversionState();
  void ShowHistoryButtons();
  void PlaceEqualButtons();
  void FitColumnsToTexts();

  DistLoadsFormLinks3D links_;
  std::unique_ptr<DistributedLoadsWindow3D> model_;
  DistLoadGridView3D* view_ = nullptr;
  CaseTabs caseTabs_;
  QTabBar* tabs_ = nullptr;
  int shownTab_ = 0;  // Qt reports a tab switch after it happened
  QComboBox* cases_ = nullptr;
  QLabel* caseLabel_ = nullptr;
  QLabel* conversionLabel_ = nullptr;
  QRadioButton* allGlobal_ = nullptr;
  QRadioButton* allLocal_ = nullptr;
  QCheckBox* conversion_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  QWidget* equalStrip_ = nullptr;
  std::vector<QPushButton*> equal_;
};

extern QPointer<DistributedLoadInputWindow3D> distributedLoadInput3D;

// The distributed-load choice of the 3D beam-load chooser: an open window
// closed for the new one, which closes with `owner` when given.
DistributedLoadInputWindow3D* OpenDistributedLoadWindow3D(Job& job, ProgramState& state,
                                                          UserInterface& ui, InputWindowHost& host,
                                                          DistLoadsFormLinks3D links,
                                                          QObject* owner);

// Connects "Beam loads" of a 3D job (the 3D beam-load chooser) to the main
// window. `openEarthquake` opens the earthquake window owned by the chooser
// it is given (the load cases' window); empty, that kind opens nothing.
void InstallLoadWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                          std::function<QWidget*(QWidget* owner)> openEarthquake = {});

}  // namespace quorv
