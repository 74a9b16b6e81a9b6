// The three input windows of the shear walls of a 2D job:
//   - TFormSchijfNumeriekInvoer: the walls' outlines and holes as lists of
//     frame nodes, the mesh refinement, whether beams join the mesh, and the
//     mesh of one wall;
//   - TQV2_SchijvenRandvoorwaarden: the prescribed displacements of every
//     outline side, or "free";
//   - TQV2_SchijfEigenschappen: thickness, E-modulus, Poisson and density of
//     every wall, and plane stress or plane strain.
// Each edits the job directly and keeps a copy for its Cancel.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "model/job.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QTimer;
class QToolButton;

namespace quorv {

class InputGridView;
class WindowHost;
class WallMesher;

// The program-wide polygon-check switch of the outline window: on when the
// program starts, flipped by the window's check box.
bool& WallPolygonCheckOn();

class TFormSchijfNumeriekInvoer : public InputWindow {
  Q_OBJECT

 public:
  TFormSchijfNumeriekInvoer(Job& job, ProgramState& state, UserInterface& ui,
                            InputWindowHost& host, WallMesher& mesher, QWidget* parent = nullptr);
  ~TFormSchijfNumeriekInvoer() override;

  void CloseOthers();

  // The current wall and hole, 1-based; 0 when there is none.
  int CurrentWall() const;
  int CurrentHole() const;

  void ChooseWall(int wall);
  void ChooseHole(int hole);
  void ApplyWallCount();
  void ApplyHoleCount();
  void ApplyOutlinePointCount();
  void ApplyHolePointCount();
  void StepOutlinePointCount(bool up);
  void StepHolePointCount(bool up);
  void StepWallCount(bool up);
  void StepHoleCount(bool up);
  void GenerateMesh();     // generate mesh
  void RemoveAllMeshes();  // remove all
  void TogglePolygonCheck();
  void SetBeamsFixedToMesh();
  void AcceptWallOutlines();  // OK
  void CancelChanges();       // Cancel
  void BlinkRefinementArrows();

  // The polygon test of one wall, with its error message; true when it passes.
  bool TestPolygon(int wall);

  InputGrid& Grid1() { return grid1_; }
  InputGrid& Grid2() { return grid2_; }
  InputGridView* StringGrid1() const { return view1_; }
  InputGridView* StringGrid2() const { return view2_; }
  QLineEdit* MaskEdit1() const { return maskEdit1_; }
  QLineEdit* MaskEdit2() const { return maskEdit2_; }
  QLineEdit* Edit1() const { return edit1_; }
  QLineEdit* Edit2() const { return edit2_; }
  QTabBar* TabSet1() const { return tabSet1_; }
  QTabBar* TabSet2() const { return tabSet2_; }
  QSlider* TrackBar1() const { return trackBar1_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QCheckBox* CheckBox2() const { return checkBox2_; }
  QLabel* LabelEffect1() const { return labelEffect1_; }
  bool ArrowsYellow() const { return yellow_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();
  void RebuildWallTabs();
  void RebuildHoleTabs();
  void FillOutlineGrid();
  void FillHoleGrid();
  void ShowTitle();
  void ReadOutlineGrid();
  void ReadHoleGrid();
  void StoreRefinement();
  void SizeWallLists();
  TypeKnopenSchijven* CurrentOutline();
  TypeKnopenSchijven* CurrentHolePolygon();
  static void RaiseToFour(TypeKnopenSchijven& p);
  static void FillPolygonGrid(InputGrid& grid, const TypeKnopenSchijven& p);

  WallMesher& mesher_;
  InputGrid grid1_;
  InputGrid grid2_;
  InputGridView* view1_ = nullptr;
  InputGridView* view2_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  QLineEdit* maskEdit2_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QTabBar* tabSet1_ = nullptr;
  QTabBar* tabSet2_ = nullptr;
  QSlider* trackBar1_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QCheckBox* checkBox2_ = nullptr;
  QLabel* label8_ = nullptr;
  QLabel* label9_ = nullptr;
  QLabel* labelEffect1_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool yellow_ = false;
  bool filling_ = false;

  // What Cancel puts back.
  struct Copy {
    std::int32_t wallCount = 0;
    std::vector<TypeKnopenSchijven> outlines;
    std::vector<std::vector<TypeKnopenSchijven>> holes;
    std::vector<TypePlotDriehoekenMesh> meshes;
    std::vector<std::int32_t> coarseness;
    std::vector<bool> toBeams;
    std::vector<TWallProperties> properties;
    bool generated = false;
  } copy_;
};

class TQV2_SchijvenRandvoorwaarden : public InputWindow {
  Q_OBJECT

 public:
  TQV2_SchijvenRandvoorwaarden(Job& job, ProgramState& state, UserInterface& ui,
                               InputWindowHost& host, QWidget* parent = nullptr);
  ~TQV2_SchijvenRandvoorwaarden() override;

  void CloseOthers();
  int CurrentWall() const;
  void ChooseWall(int wall);
  void RefitGeometryWindow();
  void EqualizeDeltaXColumn();  // DX column equal
  void EqualizeDeltaYColumn();  // DY column equal
  void AcceptSideSupports();    // OK
  void CancelChanges();         // Cancel

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  QTabBar* TabSet1() const { return tabSet1_; }
  QLabel* LabelEffect1() const { return labelEffect1_; }

 protected:
  void FormClose() override;

 private:
  void FillGrid();
  void ReadSides();
  void ShowChosenWall();

  InputGrid grid_;
  InputGridView* view_ = nullptr;
  QTabBar* tabSet1_ = nullptr;
  QLabel* labelEffect1_ = nullptr;
  std::vector<std::vector<std::array<double, 2>>> copy_;
};

class TQV2_SchijfEigenschappen : public InputWindow {
  Q_OBJECT

 public:
  TQV2_SchijfEigenschappen(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                           QWidget* parent = nullptr);
  ~TQV2_SchijfEigenschappen() override;

  void CloseOthers();
  void ChoosePlaneStressOrStrain(int item);  // 0 plane stress, 1 plane strain
  void AcceptWallMaterials();                // OK
  void CancelChanges();                      // Cancel

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  QRadioButton* PlaneStress() const { return planeStress_; }
  QRadioButton* PlaneStrain() const { return planeStrain_; }

 protected:
  void FormClose() override;

 private:
  void FillGrid();

  InputGrid grid_;
  InputGridView* view_ = nullptr;
  QRadioButton* planeStress_ = nullptr;
  QRadioButton* planeStrain_ = nullptr;
  std::vector<TWallProperties> copy_;
};

extern QPointer<TFormSchijfNumeriekInvoer> FormSchijfNumeriekInvoer;
extern QPointer<TQV2_SchijvenRandvoorwaarden> QV2_SchijvenRandvoorwaarden;
extern QPointer<TQV2_SchijfEigenschappen> QV2_SchijfEigenschappen;

// Opens a new window of each kind; nothing in a 3D job.
void OpenWallOutlineWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                           WallMesher& mesher);
void OpenWallBoundaryWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host);
void OpenWallMaterialWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host);

// The three windows behind their menu rows.
void InstallWallWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
