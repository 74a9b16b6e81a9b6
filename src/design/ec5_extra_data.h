// The Eurocode 5 extra-data window without widgets: per beam the kind of
// timber material, an optional user material factor and the service class,
// per base load case the load-duration class, and per beam the buckling and
// lateral-buckling data, in the 2D or the 3D layout.
//
// Grids with two header rows hold beam b in row b + 1; the load-duration
// grid has one header row and holds case c in row c (the earthquake case has
// no row but is kept with the others). Flags reach the job at once, texts at
// OK and after each undo or redo; Cancel puts back what the job held before
// the window opened, the defaults of the opening included.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/beam_properties.h"

namespace quorv {

struct Job;
class UserInterface;

class Eurocode5ExtraDataModel {
 public:
  enum GridId : int { Material = 0, ServiceClass = 1, LoadDuration = 2, Buckling = 3 };
  static constexpr int UserFactorColumn = 10;

  Eurocode5ExtraDataModel(Job& job, UserInterface& ui);

  void FormCreate();
  InputGrid& Grid(int g) { return *grids_[static_cast<std::size_t>(g)]; }
  const InputGrid& Grid(int g) const { return *grids_[static_cast<std::size_t>(g)]; }
  UndoHistory& History() { return history_; }
  bool ThreeD() const { return threeD_; }
  int BeamCount() const { return beams_; }
  int CaseCount() const { return cases_; }  // the earthquake case included

  // ---- Display ------------------------------------------------------------------
  bool BucklingPanelVisible() const;
  bool OutOfPlaneOn() const;  // the 2D box (always off in 3D)
  bool IsCheckCell(int g, int col, int row) const;
  bool Ticked(int g, int col, int row) const;
  // The background of a check-box cell: light grey, or the warm colour of
  // the 2D rectangular and hardwood cells while out-of-plane buckling is off.
  bool WarmBackground(int col, int row) const;
  bool Greyed(int col, int row) const;  // buckling grid text in silver
  bool CanSelect(int g, int col, int row) const;
  std::string HintAt(int g, int col, int row) const;
  bool Armed() const { return armed_; }
  // Whether an Equal button under buckling column `col` is enabled.
  bool BucklingEqualEnabled(int col) const;

  // ---- Events ----------------------------------------------------------------------
  void Click(int g, int col, int row);
  void Disarm() { armed_ = false; }
  bool Drop(int row);
  void SetOutOfPlane(bool on);
  void EditorOpened(int g, int col, int row);
  void TextEdited(int g, int col, int row, const std::string& text);
  void Equal(int g, int col);
  void Undo();
  void Redo();
  // The grids read into the job as at OK, without the check.
  void ReadGrids();

  bool AcceptTimberData();  // OK: true when the window closes
  void CancelChanges();     // Cancel

 private:
  bool DataRow(int g, int row) const;
  int ItemOf(int g, int row) const { return g == LoadDuration ? row : row - 1; }
  bool ByProgram(int b) const;
  bool Recorded(int col) const;
  void Toggle(int g, int col, int row);
  bool Allowed(int kindColumn, int serviceColumn) const;
  void FillBuckling();
  Job& job_;
  UserInterface& ui_;
  bool threeD_;
  int beams_ = 0, cases_ = 0;
  InputGrid material_, service_, duration_, buckling_;
  std::array<InputGrid*, 4> grids_;
  UndoHistory history_{false};
  bool armed_ = false;
  std::array<double, 2> dragged_{};

  struct Copies {
    std::vector<std::array<bool, 9>> kinds;
    std::vector<double> factors;
    std::vector<std::array<bool, 3>> classes;
    std::vector<std::array<bool, 5>> durations;
    std::vector<bool> rectangular, hardwood, byProgram;
    std::vector<double> in, out, inertia, torsion, lateral;
    bool outOfPlane = false;
  } copies_;
};

}  // namespace quorv
