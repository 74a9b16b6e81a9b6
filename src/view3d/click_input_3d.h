// A single click on the 3D picture as a graphical edit: the sections that
// act on the hit record the last mouse move left (beam input with splitting
// and the tape measure, supports, hinges and the choice of a beam in an open
// per-beam window, the beam-load and nodal-load picks, nodes on lattice
// points and the Shift selection for the Delete key), the result click that
// opens the per-beam plot of a beam, and the edit history Undo and Redo
// work from. The window hands in the state of its controls and carries out
// what the sections ask of it through ClickActions3D.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/beam_edits.h"
#include "model/job.h"
#include "view3d/cancel_journal_3d.h"
#include "view3d/cursor_picks_3d.h"
#include "view3d/load_history_3d.h"

namespace quorv {

class CrossingSearchHost;
class UserInterface;
struct ProgramState;
struct View3DState;

// ---- The line of beam input and the tape measure -------------------------------------

// The points of the line being drawn; the first node, the rubber band and
// its end live in InputFlags3D and CursorHits3D, which the move reads too.
struct LineState3D {
  bool FirstPointOfLineSet = false;
  bool SecondPointOfLineSet = false;
  std::int32_t SecondNodeOfLine = 0;
};

// ---- The Shift selection -----------------------------------------------------------------

// Beam and node numbers collected by Shift clicks, each once; the lists
// hold count + 1 entries while collecting.
struct Selection3D {
  std::vector<std::int32_t> SelectedBeams3D = std::vector<std::int32_t>(1, 0);
  std::int32_t SelectedBeamCount3D = 0;
  std::vector<std::int32_t> SelectedNodes3D = std::vector<std::int32_t>(1, 0);
  std::int32_t SelectedNodeCount3D = 0;
  std::int32_t PickedNode3D = 0;
  bool PickedNodeFound3D = false;
};

// ---- The edit history ------------------------------------------------------------------------

// One beam row as an edit found or left it.
struct BeamRow3D {
  std::int32_t Beam = 0;
  std::array<NodeNumber, 2> Ends{};
  TBeamHingeCodes3D Hinges;
  std::string Description;
  bool operator==(const BeamRow3D&) const = default;
};

struct NodeRow3D {
  std::int32_t Node = 0;
  std::array<double, 3> Coords{};
  std::array<double, 6> Supports{};
  bool operator==(const NodeRow3D&) const = default;
};

// Every datum of one node, so that a node taken away by Undo or Delete comes
// back as it was: coordinates, supports, masses, deviations and its loads
// of every case.
struct NodeRecord3D {
  std::int32_t Node = 0;  // number when taken
  std::array<double, 3> Coords{};
  std::array<double, 6> Supports{};
  bool RollSupport = false;
  double RollAngle = 0.0;
  std::array<double, 4> Masses{};
  std::array<double, 2> Deviations{};
  std::array<double, 2> DeviatedCoords{};
  std::vector<std::vector<double>> Loads;   // per case: the node's components
  std::vector<std::vector<bool>> Present;   // per case, as Loads
  // The node's entries of the spring list, each at the place it held there.
  struct Spring {
    std::size_t Position = 0;  // 1-based in SpringNodes
    std::array<double, 7> Constants{};
    TSpringLimits LimitsX, LimitsY, LimitsRotation;
    bool PlasticX = false, PlasticY = false, PlasticRotation = false;
  };
  std::vector<Spring> Springs;
};

// One user edit of the beam list: a split on a click, or a drawn beam with
// the splits its crossing check made. Before holds the rows of beams that
// existed and were changed; After those rows and every beam added, as the
// edit left them; the nodes added are the nodes above NodeCountBefore.
struct BeamEdit3D {
  std::int32_t NodeCountBefore = 0, BeamCountBefore = 0;
  std::vector<BeamRow3D> Before;
  std::vector<BeamRow3D> After;
  std::vector<NodeRow3D> AddedNodes;
  // The changed beams as the edit found them, where taken (a split on a
  // click); the others go back to their Before rows.
  std::vector<BeamRecord3D> BeforeRecords;
  // Taken by Undo for Redo: the beams and nodes the edit added and the
  // changed beams as the edit left them.
  std::vector<BeamRecord3D> RedoAdded, RedoChanged;
  std::vector<NodeRecord3D> RedoNodes;
  // The length of BeamNodes before and after the edit: the crossing check
  // leaves a spare entry that Undo and Redo give back as they found it.
  std::size_t BeamNodesBefore = 0, BeamNodesAfter = 0;
};

struct SupportEdit3D {
  std::int32_t Node = 0;
  std::array<double, 6> Before{}, After{};
};

struct HingeEdit3D {
  std::int32_t Beam = 0;  // number
  TBeamHingeCodes3D Before, After;
};

// The counters and arrays Undo and Redo read, beside the entries that keep
// the values each edit replaced and wrote. Levels and tops are 1-based
// counts; the node and beam levels are NodeCount and BeamCount.
struct EditHistory3D {
  std::int32_t NodeUndoFloor = 0, NodeHistoryTop = 0;
  std::vector<std::array<double, 3>> NodeHistoryCoords;  // by node number - 1
  std::int32_t BeamUndoFloor = 0, BeamHistoryTop = 0;
  std::vector<std::array<NodeNumber, 2>> BeamHistoryEnds;  // by beam number - 1
  std::vector<TBeamHingeCodes3D> HingeHistoryCodes;         // by beam number - 1
  std::vector<std::string> BeamHistoryTexts;                // by beam number - 1
  std::int32_t SupportHistoryPos = 0, SupportHistoryTop = 0;
  std::vector<std::int32_t> SupportHistoryNodes;             // by position, entry 0 unused
  std::vector<std::array<double, 6>> SupportHistoryValues;  // by node number
  std::int32_t HingeHistoryPos = 0, HingeHistoryTop = 0;
  std::vector<std::int32_t> HingeHistoryBeams;  // beam number, entry k - 1 for position k

  std::vector<NodeRow3D> NodeEdits;          // by node number - NodeUndoFloor - 1
  std::vector<BeamEdit3D> BeamEdits;         // in the order made
  std::vector<SupportEdit3D> SupportEdits;   // entry k - 1 for position k
  std::vector<HingeEdit3D> HingeEdits;       // entry k - 1 for position k
  LoadHistory3D Loads;                       // nodal and beam loads
  CancelJournal3D Journal;                   // every change since the window opened

  // How many of BeamEdits are in force.
  std::int32_t BeamEditLevel = 0;
  // What the last Delete took away, lowest number first; Redo puts them
  // back one at a time and empties their records (Beam, Node 0).
  std::vector<BeamRecord3D> DeletedBeams;
  std::vector<NodeRecord3D> DeletedNodes;

  bool UndoEnabled = false;
  bool UndoVisible = false;
  bool RedoEnabled = false;
};

// The history of a window just created: floors and tops at the job's
// counts, every other counter 0, no entries, an empty Cancel journal that
// the load recorders write to as well (the history must stay where it is
// while the window lives).
void ResetUndoHistory3D(EditHistory3D& history, const Job& job);

// Node `node` (1-based) was added.
void RecordNodeUndo3D(EditHistory3D& history, const Job& job, std::int32_t node);
// Beam `beam` (1-based) was added: its ends, hinge codes and description.
void RecordBeamUndo3D(EditHistory3D& history, Selection3D& selection, const Job& job,
                      std::int32_t beam);
// The supports of node `node` were changed from `before`.
void RecordSupportUndo3D(EditHistory3D& history, const Job& job, std::int32_t node,
                         const std::array<double, 6>& before);
// The hinge codes of beam `index` (0-based) were changed from `before`.
void RecordHingeUndo3D(EditHistory3D& history, const Job& job, std::int32_t index,
                       const TBeamHingeCodes3D& before);

// The row of beam `beam` (1-based) as the job holds it now.
BeamRow3D BeamRowOf3D(const Job& job, std::int32_t beam);

// ---- Selection helpers -------------------------------------------------------------------------

void ResetBeamSelection3D(Selection3D& selection, CursorHits3D& hits, View3DState& view);
void ResetNodeSelection3D(Selection3D& selection, EditHistory3D& history, const Job& job,
                          View3DState& view);
// No beam ends at `node`.
bool IsLooseNode3D(const Job& job, std::int32_t node);

// ---- What a click asks of the window ---------------------------------------------------------

enum class MarkColour3D { Red, Yellow };

// The windows a result click or a beam click reaches: the per-beam plot and
// the envelope window.
enum class PerBeamWindow3D { PerBeam, Envelope };

class PerBeamLink3D {
 public:
  virtual ~PerBeamLink3D() = default;
  virtual bool IsOpen(PerBeamWindow3D) const { return false; }
  virtual void Create(PerBeamWindow3D) {}
  virtual void Close(PerBeamWindow3D) {}
  virtual void SetCaseTab(PerBeamWindow3D, int) {}
  // The kind tab (0 moments, 1 forces, 2 the third); KindTabClick runs its click.
  virtual void SetKindTab(PerBeamWindow3D, int) {}
  virtual void KindTabClick(PerBeamWindow3D) {}
  // The beam box at beam index `index` (0-based, the text index + 1);
  // BeamChange runs its change handler.
  virtual void SetBeam(PerBeamWindow3D, int) {}
  virtual void BeamChange(PerBeamWindow3D) {}
};

// The program's per-beam windows, which the room of those windows installs
// once at start; null until then (both windows count as closed).
std::shared_ptr<PerBeamLink3D>& ProgramPerBeamLink3D();

// The beam-load kinds of the picks: the graphical dialogs.
enum class BeamLoadDialogKind3D { Distributed = 0, Point = 1, Temperature = 2, Arbitrary = 3 };

class ClickActions3D {
 public:
  virtual ~ClickActions3D() = default;
  // Paints.
  virtual void Paint() {}
  virtual void ResetZoomAndRepaint() {}
  virtual void RepaintMarkNode(int) {}
  virtual void ApplyViewBoxes() {}
  // The zoom label emptied and zoom-out disabled, the picture kept at its size.
  virtual void ZoomControlsAtOne() {}
  // Marks over the picture until the next paint.
  virtual void MarkLine(int, int, int, int, MarkColour3D, int /*width*/, bool /*dotted*/) {}
  virtual void MarkSquare(int, int, int /*half side*/, int /*width*/) {}
  virtual void SetPictureHint(const std::string&) {}
  // The window's controls and main-menu check marks.
  virtual void RefillBeamMarkCombo() {}
  virtual void RefillNodeMarkCombo() {}
  virtual void SetNewNodeCaption(const std::string&) {}
  virtual void CheckMenuItem(const std::string& /*name*/) {}
  virtual void ShowUndoButton() {}
  virtual void EnableUndoButton() {}
  virtual void ShowSnapFailureNotice() {}
  virtual void ClearCombinationBeamMode() {}
  // The input windows that show what a click changed.
  virtual void BeamPositionsChanged() {}  // the beam-position window: count box and grid
  virtual bool BeamPropertyWindowOpen() const { return false; }
  virtual void BeamPropertiesGrown() {}  // its two grids to BeamCount + 2 rows
  virtual void NodesChanged() {}         // the 3D node window
  virtual void SupportsChanged() {}
  virtual void HingesChanged() {}
  // The graphical load dialogs.
  virtual bool LoadDialogOpen(BeamLoadDialogKind3D) const { return false; }
  virtual void CloseLoadDialog(BeamLoadDialogKind3D) {}
  virtual void OpenLoadDialog(BeamLoadDialogKind3D, int /*beam index*/) {}
  virtual bool NodalDialogOpen() const { return false; }
  virtual void CloseNodalDialog() {}
  virtual void OpenNodalDialog() {}
};

// The state of the window's controls at the click.
struct ClickControls3D {
  ModeButtons3D buttons;
  bool BeamLoadInputVisible = false;
  bool NodalLoadInputVisible = false;
  bool PerBeamWindowOpen = false;  // as the link answers, read once per click
  bool EnvelopeWindowOpen = false;
  bool CombinationBeamMode = false;
  bool LatticeWindowOpen = false;
  // The press that ends this click turned the view.
  bool EndsDragRotation = false;
  std::int32_t Width = 0, Height = 0;  // of the picture
  std::int32_t SnapRadius = 4;
  std::int32_t LoadDirection = 0;  // RadioGroup1: 0 X, 1 Y, 2 Z, 3 all
  std::int32_t CaseTab = 0;        // TabSet1
  bool Scientific = false;
  bool Sounds = false;
};

// What a click works on besides the job.
struct ClickContext3D {
  Job& job;
  ProgramState& state;
  View3DState& view;
  UserInterface& ui;
  CrossingSearchHost& crossings;
  ClickActions3D& actions;
  PerBeamLink3D& perBeam;
};

// The window's records a click reads and writes.
struct ClickRecords3D {
  CursorHits3D& hits;
  InputFlags3D& flags;
  LineState3D& line;
  Selection3D& selection;
  EditHistory3D& history;
  std::string& NodalDialogCaption3D;
  double& NodalDialogValue3D;
};

// The click: the sections in their fixed order, several of them on one
// click when their gates hold. An exception ends it with a beep and 4466;
// what it changed before stays.
void PictureClick3D(const ClickControls3D& controls, ClickContext3D& context,
                    ClickRecords3D& records);

// The hint of the tape measure for distance `d` in the job's units.
std::string MeasureHint3D(const Job& job, double d, bool scientific);

// The kind tab of the per-beam window for item `item` of the force-type
// chooser; -1 leaves it.
int ResultKindTab3D(int item, bool reinforcementData);

}  // namespace quorv
