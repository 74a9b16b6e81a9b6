// The small load dialogs a click in the 3D window opens on one beam or one
// node, without their widgets: the distributed, point, temperature and
// arbitrary beam loads and the nodal force. Each reads its beam (or node)
// once, when it opens, and shows its data and load; OK, delete, copy and
// remove act on that beam or node in the case (and direction or component)
// the 3D window shows when the button is pressed. Every change goes into
// the job at once, into the window's load history where Undo reaches it,
// and into the window's Cancel journal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/job.h"

namespace quorv {

class UserInterface;
struct EditHistory3D;
struct ProgramState;

// What a dialog's buttons work on besides the job.
struct LoadDialogContext3D {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  EditHistory3D& history;
  bool sounds = false;
};

// Own texts: the dialog's beam or node no longer is what it opened on.
inline constexpr int TextDialogBeamGone3D = 9728;
inline constexpr int TextDialogNodeGone3D = 9729;

// The frame the four beam-load dialogs share: the beam's fields, the case
// and direction they show, and the check that the beam is still there.
class BeamLoadDialog3D {
 public:
  BeamLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction);
  virtual ~BeamLoadDialog3D() = default;

  // Edit1 beam number (3), Edit2 length node to node (8:3), Edit3 and
  // Edit4 the end nodes (4), Edit5 the case number (4); Label1 "Length beam
  // [m]:", Label6 "Loads in " and the direction.
  std::string Edit1, Edit2, Edit3, Edit4, Edit5, Label1, Label6;
  // The 3D window's tab and direction moved; the cells keep their values.
  void ShowCase(int caseIndex);
  void ShowDirection(int direction);

  // False (after the own text, for the caller to close) when beam
  // DialogBeam has been removed or renumbered since the dialog opened.
  bool BeamStillThere(LoadDialogContext3D& x) const;

 protected:
  int DialogBeam = 0;  // 0-based
  std::array<NodeNumber, 2> ends_{};
  double length_ = 0.0;      // node to node, as Edit2 shows it
  double loadLength_ = 0.0;  // between the end points the loads act on
};

// The distributed load: the pair of one direction and the axes flag.
class DistLoadDialog3D : public BeamLoadDialog3D {
 public:
  DistLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction);
  int DistDialogBeam3D() const { return DialogBeam; }
  std::array<std::string, 2> RowCaptions;  // "Di        [kN/m]", "Dj ..."
  std::array<std::string, 2> Cells;        // 9:3
  bool Global = false;                     // CheckBox2
  bool DeleteLoad = false;                 // CheckBox1
  std::string RangeText;                   // MaskEdit1
  // True when the dialog closes.
  bool Ok(LoadDialogContext3D& x, int caseIndex, int direction);
  // True when something was copied or removed.
  bool CopyToBeams(LoadDialogContext3D& x, int caseIndex, int direction);
  bool RemoveFromBeams(LoadDialogContext3D& x, int caseIndex, int direction);
};

// The point load: the beam's last entry in the list of a case and direction.
class PointLoadDialog3D : public BeamLoadDialog3D {
 public:
  PointLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction);
  int PointDialogBeam3D() const { return DialogBeam; }
  // The 1-based list position shown at opening; 0: the beam had none.
  int PointDialogEntry3D = 0;
  std::array<std::string, 2> RowCaptions;  // "Xp        [m]", "Fp        [kN]"
  std::array<std::string, 2> Cells;        // place 9:4, force 9:3
  bool Global = true;
  bool DeleteLoad = false;
  bool Ok(LoadDialogContext3D& x, int caseIndex, int direction);
};

// The temperature load of the beam in a case: mean, two gradients and the
// expansion coefficient.
class TempLoadDialog3D : public BeamLoadDialog3D {
 public:
  // A coefficient 0 is made 1.0 in the job at once (into the journal).
  TempLoadDialog3D(LoadDialogContext3D& x, int beamIndex, int caseIndex);
  int TempDialogBeam3D() const { return DialogBeam; }
  std::array<std::string, 4> RowCaptions;
  std::array<std::string, 4> Cells;  // 8:3, the coefficient 8:4
  bool DeleteLoad = false;
  std::string RangeText;
  bool Ok(LoadDialogContext3D& x, int caseIndex);
  bool CopyToBeams(LoadDialogContext3D& x, int caseIndex);
  bool RemoveFromBeams(LoadDialogContext3D& x, int caseIndex);

 private:
  TTempBel3DValues CellValues() const;
};

// The arbitrary load: ten pairs of place and value in one direction, in a
// row of 21 cells after the axes cell.
class ArbitraryLoadDialog3D : public BeamLoadDialog3D {
 public:
  ArbitraryLoadDialog3D(const Job& job, int beamIndex, int caseIndex, int direction);
  int ArbitraryDialogBeam3D() const { return DialogBeam; }
  double ArbitraryDialogBeamLength3D() const { return loadLength_; }
  std::array<std::string, 21> HeaderRow;  // "Global", "X-coord. 1", "value 1", ...
  std::array<std::string, 21> UnitRow;    // "Y/N", "  [m]", " [kN/m]", ...
  std::string AxesCell;                   // " Y" / " N"
  std::array<std::string, 20> Cells;      // 10:3
  bool DeleteLoad = false;
  bool Ok(LoadDialogContext3D& x, int caseIndex, int direction);
};

// The ten places (entries 0, 2, ... 18 of `points`) of an arbitrary load
// in `direction`: every place below 0 its message, then the first of
// beyond the length, only one place, not ascending. True when they pass.
bool CheckArbitraryLoadPlaces3D(const std::array<double, 21>& points, double length,
                                int direction, UserInterface& ui, bool sounds);

// The nodal-force dialog: one component of one node's nodal load.
class NodalForceDialog3D {
 public:
  // `caption` and `value` as the pick prepared them.
  NodalForceDialog3D(const Job& job, int node, const std::string& caption, double value);
  int NodalDialogNode3D() const { return node_; }
  std::string Label1, Label5, Label10, Label13, Edit1, RangeText;
  void ShowCase(int caseIndex);  // Label13
  bool NodeStillThere(LoadDialogContext3D& x) const;
  // OK: component `component` (0..5) of the node in `caseIndex`, with its
  // history entry. True when the dialog closes.
  bool Ok(LoadDialogContext3D& x, int caseIndex, int component);
  bool CopyToNodes(LoadDialogContext3D& x, int caseIndex, int component);
  bool RemoveFromNodes(LoadDialogContext3D& x, int caseIndex, int component);

 private:
  double Value() const;
  int node_ = 0;
  std::array<double, 3> coords_{};
};

}  // namespace quorv
