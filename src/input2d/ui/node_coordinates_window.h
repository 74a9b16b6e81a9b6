// The node coordinates window of a 2D frame (NodeCoordinatesWindow2D): the number of nodes,
// their X and Y in a grid where row n holds node n, insertion and removal of
// single nodes with the renumbering of everything that names a node, the
// sign reversal of Y, the node generators, the spreadsheet copy and paste,
// and on OK the check for nodes with equal coordinates, which it can merge.
//
// The model is written while the user works (the edited row, the count box,
// insertion, removal, generation, paste); Cancel writes the snapshot taken
// at opening back. The window keeps the other windows open.
#pragma once

#include <QPointer>
#include <memory>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"
#include "model/node_edits.h"

namespace quorv {

class SpreadsheetLink;
class WallMesher;
class NodeGenerationChoiceWindow;

class NodeCoordinatesWindow2D : public InputWindow {
  Q_OBJECT

 public:
  NodeCoordinatesWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          SpreadsheetLink& link, WallMesher& mesher, QWidget* parent = nullptr);
  ~NodeCoordinatesWindow2D() override;

  // ---- Entries the rest of the program calls -----------------------------------
  // Fills the window from the model: count box, rows (at least 2), headers,
  // numbers and coordinates.
  void FillGrid();
  // The count box shows NodeCount (width 3).
  void RefreshCount();
  // Rebuilds the grid from NodeCoords (a grid left with one row has no fixed
  // row); writes no headers.
  void RefreshGrid();

  // ---- The window's handlers (the buttons and boxes run them) -----------------------
  void ApplyNodeCount(bool modified);
  void AddNode();
  void RemoveLastNode();
  // The remove and insert boxes act on a number chosen from the list or
  // confirmed with Return or by leaving the box.
  void RemoveNodeAt(const QString& text);
  void InsertNodeAt(const QString& text);
  void FlipYCoordinates();       // reverse Y
  void OpenNodeGeneration();     // generation
  void AcceptNodeCoordinates();  // OK
  void CancelChanges();          // Cancel
  void NaarExcelClick();
  void VanExcelClick();
  // The generators' end: count box, boxes and grid from the model.
  void RefreshFromModel();
  // Closes the window for a new one that takes its place: no question, and
  // the geometry window stays open.
  void CloseForReplacement();

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  CountBox* Count() const { return countBox_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QPushButton* BitBtn1() const { return bitBtn1_; }
  QPushButton* BitBtn4() const { return bitBtn4_; }
  QPushButton* VanExcel() const { return vanExcel_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  std::int32_t CountAtOpening() const { return countAtOpening_; }
  const NodeEditSnapshot& Snapshot() const { return snapshot_; }
  int InsertedRow() const { return insertedRow_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();
  void StoreTypedCoordinate(int col, int row, const std::string& text);
  void WriteBackAll();
  void FillBoxes();
  void WriteRow(int row);
  // Grid row n into node n (cells still showing the model's value keep it).
  void ReadRow(int n);
  void Repaint();
  // NodeCount := count; the nodes added get free supports.
  void ResizeNodes(std::int32_t count);

  SpreadsheetLink& link_;
  WallMesher& mesher_;
  InputGrid grid_;
  std::int32_t countAtOpening_ = 0;
  NodeEditSnapshot snapshot_;
  int insertedRow_ = 0;
  bool replaced_ = false;

  InputGridView* view_ = nullptr;
  CountBox* countBox_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QComboBox* comboBox1_ = nullptr;
  QComboBox* comboBox2_ = nullptr;
  QPushButton* bitBtn1_ = nullptr;
  QPushButton* bitBtn2_ = nullptr;
  QPushButton* bitBtn3_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  QPushButton* bitBtn5_ = nullptr;
  QPushButton* naarExcel_ = nullptr;
  QPushButton* vanExcel_ = nullptr;
};

// The window, null while it is closed.
extern QPointer<NodeCoordinatesWindow2D> nodeCoordinates2D;

// Fills the node window after it was created: in a 2D job, or while a 3D
// drawing tool is open, nodeCoordinates2D; the 3D node window is filled by its own entry.
void FillCoordinateGrid(const Job& job, InputWindowHost& host);

}  // namespace quorv
