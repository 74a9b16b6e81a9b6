// The node coordinates window of a 3D job (NodeCoordinatesWindow3D): the number of nodes and
// X, Y, Z of every node in a grid where row n holds node n; removal and
// insertion of single nodes with everything that names a node renumbered;
// the search for nodes on one another, which it can merge; the step
// generator (NodeStepGenerationWindow3D); the spreadsheet copy and paste.
//
// The model is written while the user works; Cancel writes back the whole
// node state taken at opening (counts, coordinates, beam ends, supports,
// loads, masses, springs and the coordinates-entered flag).
#pragma once

#include <QPointer>

#include "grids/input_grid.h"
#include "grids/ui/grid_window_3d.h"
#include "input3d/node_input_3d.h"
#include "model/node_edits.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorv {

class CountBox;
class InputGridView;
class NumberChoiceBox;
class SpreadsheetLink;

class NodeCoordinatesWindow3D : public GridWindow3D {
  Q_OBJECT

 public:
  NodeCoordinatesWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          SpreadsheetLink& link, QWidget* parent = nullptr);
  ~NodeCoordinatesWindow3D() override;

  // Opening, once the window is among the child windows.
  void FormCreate();
  // What the main-menu command fills after creating the window: count box,
  // rows (at least 2), headers with the length unit, numbers and coordinates.
  void FillCoordinateGrid3D();

  // ---- Public refreshes (the 3D window calls them after graphical edits) -----------
  Q_INVOKABLE void RefreshGrid();
  Q_INVOKABLE void RefreshCount();

  // ---- Handlers ---------------------------------------------------------------------
  void ApplyNodeCount(bool modified);
  void AddNode();
  void RemoveLastNode();
  void RemoveNodeAt(const QString& text);  // remove
  void InsertNodeAt(const QString& text);  // insert
  // The search for coincident nodes; with `ask` each pair is put to the user
  // until a Yes, which merges them. True when nodes were merged.
  bool CheckCoincidentNodes(bool ask);
  void AcceptNodeCoordinates();  // OK
  void CancelChanges();          // Cancel
  void OpenNodeGeneration();     // Generation
  void NaarExcelClick();
  void VanExcelClick();
  // Node arrays sized for NodeCount.
  void GrowNodeArrays();
  // Rows 1..NodeCount into NodeCoords, and the 3D window repainted.
  void StoreGridToModel();

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  CountBox* Count() const { return countBox_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  QPushButton* BitBtn4() const { return bitBtn4_; }
  QPushButton* VanExcel() const { return vanExcel_; }
  std::int32_t NodeCountAtOpen() const { return countAtOpen_; }

 protected:
  void Closing() override;

 private:
  void BuildControls();
  void StoreTypedCoordinate(int col, int row, const std::string& text);
  void Refill(int numberWidth);
  void FillBoxes();
  void WriteRow(int n, int numberWidth);
  void ReadRow(int n);
  void EnsureCoordinates();
  void RefuseAboveLimit();
  // NodeCount := count; the nodes added get free supports.
  void ResizeNodes(std::int32_t count);

  SpreadsheetLink& link_;
  InputGrid grid_;
  std::int32_t countAtOpen_ = 1;
  NodeEditSnapshot snapshot_;
  // The derived support rows too, which growing lengthens.
  std::vector<std::array<double, 6>> calcSupportsAtOpen_;
  std::vector<double> calcRollAngleAtOpen_;
  bool enteredAtOpen_ = false;

  InputGridView* view_ = nullptr;
  CountBox* countBox_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QComboBox* comboBox1_ = nullptr;
  QComboBox* comboBox2_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  QPushButton* vanExcel_ = nullptr;
};

// The step generator of the coordinate window (NodeStepGenerationWindow3D): one coordinate of
// a range of nodes along a step scheme.
class NodeStepGenerationWindow3D : public QWidget {
  Q_OBJECT

 public:
  NodeStepGenerationWindow3D(Job& job, UserInterface& ui, NodeCoordinatesWindow3D& owner,
                             QWidget* parent = nullptr);
  ~NodeStepGenerationWindow3D() override;

  void GenerateForRange();  // Generation

  QLineEdit* BeginBox() const { return begin_; }
  QLineEdit* EndBox() const { return end_; }
  QLineEdit* StartBox() const { return start_; }
  QLineEdit* StepBox() const { return step_; }
  QRadioButton* Direction(int axis) const { return radio_[axis]; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<NodeCoordinatesWindow3D> owner_;
  QLineEdit* begin_ = nullptr;
  QLineEdit* end_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* step_ = nullptr;
  QRadioButton* radio_[3] = {nullptr, nullptr, nullptr};
};

extern QPointer<NodeCoordinatesWindow3D> nodeCoordinates3D;
extern QPointer<NodeStepGenerationWindow3D> nodeStepGeneration3D;

}  // namespace quorv
