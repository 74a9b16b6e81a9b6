// The beam positions window (BeamPositionsWindow) of 2D and 3D jobs: per beam its node I
// and node J in a grid where row n holds beam n, the number of beams,
// insertion and removal of single beams with everything that belongs to
// them, the removal of nodes no beam uses, the generation of node series
// (BeamGenerationWindow) and the subdivision of a beam (TStaafDelen), the spreadsheet copy
// and paste, and on OK the checks of the node numbers and of beams joining
// the same two nodes.
//
// The model is written while the user works; the window takes a copy of the
// whole job when it opens (after giving a job without beams its first beam)
// and Cancel gives it back. It closes the other windows when it opens, so
// Cancel undoes only what happened while it was open.
#pragma once

#include <QPointer>
#include <optional>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"
#include "model/job.h"

namespace quorv {

class SpreadsheetLink;
class BeamGenerationWindow;
class TStaafDelen;

class BeamPositionsWindow : public InputWindow {
  Q_OBJECT

 public:
  BeamPositionsWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                      SpreadsheetLink& link, QWidget* parent = nullptr);
  ~BeamPositionsWindow() override;

  // ---- Entries the rest of the program calls -----------------------------------
  // The opening steps: runs once the window is among the child windows.
  void Open();
  // Fills the window from the model; with fewer than 2 nodes it cancels the
  // window and opens the node window instead.
  void FillBeamGrid();
  // Rebuilds the grid from BeamNodes (the geometry windows call it after
  // graphical changes of beams, the subdivision after a split).
  Q_INVOKABLE void RefreshGrid();
  // The count box shows BeamCount; Generation is enabled with beams.
  Q_INVOKABLE void RefreshCount();
  // The row of the current cell holds node 0 (the geometry window does not
  // paint such a half-typed beam).
  bool RowBeingTyped() const;

  // ---- The window's handlers (the buttons and boxes run them) -----------------------
  void ApplyBeamCount(bool modified);
  void AddBeam();
  void RemoveLastBeam();
  // The insert and remove boxes act on a number chosen from the list or
  // confirmed with Return or by leaving the box.
  void InsertBeamAt(const QString& text);  // insert
  void RemoveBeamAt(const QString& text);  // remove
  void RemoveLooseNodes();                 // remove loose nodes
  void AcceptBeamPositions();              // OK
  void CancelChanges();                    // Cancel
  void OpenBeamGeneration();               // generation
  void OpenBeamSubdivision();              // subdivision
  void NaarExcelClick();
  void VanExcelClick();
  // The hint over a cell; no value keeps the hint shown before.
  std::optional<QString> CellHint(int col, int row) const;
  // The generation window closed: Generation is enabled again.
  void GenerationClosed();
  // Boxes, count and grid after a subdivision.
  void RefreshAfterSplit();
  // Closes the window for a new one that takes its place: no question, and
  // the geometry windows stay open.
  void CloseForReplacement();

  InputGrid& Grid() { return grid_; }
  InputGridView* StringGrid1() const { return view_; }
  CountBox* Count() const { return countBox_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QPushButton* BitBtn4() const { return bitBtn4_; }
  QPushButton* VanExcel() const { return vanExcel_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  std::int32_t CountAtOpening() const { return countAtOpening_; }
  const Job& Snapshot() const { return snapshot_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();
  void StoreTypedBeamNode(int col, int row, const std::string& text);
  void NewBeamDefaults(int first, int last);
  void ReadRowsIntoModel();
  void WriteBackAll();
  void FillBoxes();
  void WriteRow(int row);
  void RemoveBeam(int beam);
  void RepaintJobWindow();
  void RefuseTooManyBeams();
  void Failure();

  SpreadsheetLink& link_;
  InputGrid grid_;
  std::int32_t countAtOpening_ = 0;
  std::int32_t nodeCountAtOpening_ = 0;
  bool noBeamAtOpening_ = false;
  bool cancelled_ = false;
  bool replaced_ = false;
  Job snapshot_;

  InputGridView* view_ = nullptr;
  CountBox* countBox_ = nullptr;
  QLabel* nodeCount_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QComboBox* comboBox1_ = nullptr;
  QComboBox* comboBox2_ = nullptr;
  QPushButton* bitBtn4_ = nullptr;
  QPushButton* vanExcel_ = nullptr;
};

// The windows, null while they are closed.
extern QPointer<BeamPositionsWindow> beamPositionsWindow;
extern QPointer<BeamGenerationWindow> beamGeneration;
extern QPointer<TStaafDelen> StaafDelen;

}  // namespace quorv
