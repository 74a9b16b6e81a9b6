// Undo, Redo, Delete and Cancel of the 3D window's graphical edits, on the
// job and the window's history: every kind whose mode button is down takes
// one step, in the fixed order nodes, beams, supports, hinges, nodal loads,
// distributed, point, arbitrary and temperature loads. Entries give back the
// values they replaced (Undo) or wrote (Redo); every step also goes into the
// Cancel journal, so that Cancel takes back exactly this window's edits.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "view3d/click_input_3d.h"

namespace quorv {

// ---- Whole nodes --------------------------------------------------------------------------

// The record of node `node` (1 .. NodeCount); Node 0 outside.
NodeRecord3D TakeNodeRecord3D(const Job& job, std::int32_t node);
// A beam, a tying or a wall names the node.
bool NodeInUse3D(const Job& job, std::int32_t node);
// Inserts the node of `record` at number `position` (later nodes move up)
// with every datum the record holds. Its spring entries go back to the
// places they held, less the entries of `missing` (records taken away with
// it and not yet back) that lay before them. False, and nothing changed,
// outside 1 .. NodeCount + 1 or at the node limit.
bool InsertNodeRecord3D(Job& job, std::int32_t position, const NodeRecord3D& record,
                        const std::vector<const NodeRecord3D*>& missing = {});
// Removes the listed nodes (each once, none in use) in one renumbering; false,
// and nothing changed, otherwise.
bool DeleteNodesInPlace3D(Job& job, const std::vector<std::int32_t>& nodes);

// ---- Beam edits ---------------------------------------------------------------------------

// The rows and counts the edit left are still in the job.
bool BeamEditInForce3D(const Job& job, const BeamEdit3D& edit);
// Takes the edit back: the beams and nodes it added removed with all their
// data, the beams it changed as it found them; the records Redo needs are
// kept in the edit. False, and nothing changed, when the edit is not in force.
bool UndoBeamEdit3D(Job& job, ProgramState& state, BeamEdit3D& edit);
// Makes an edit taken back by UndoBeamEdit3D again; false, and nothing
// changed, when its beam or node numbers no longer fit the job.
bool RedoBeamEdit3D(Job& job, ProgramState& state, const BeamEdit3D& edit);

// The journal entries of a beam edit made (`redo`: by the click or a Redo)
// or taken back, and of a node the window added.
void JournalBeamEdit3D(EditHistory3D& history, ProgramState& state, const BeamEdit3D& edit, bool redo);
void JournalNodeAdded3D(EditHistory3D& history, std::int32_t node, const std::array<double, 3>& coords);

// ---- The window's steps --------------------------------------------------------------------

// What a step asks of the window round it.
class HistoryActions3D {
 public:
  virtual ~HistoryActions3D() = default;
  virtual void Paint() {}
  virtual void ResetZoomAndRepaint() {}
  virtual void HideUndoButton() {}
  virtual void RefillMarkCombos() {}
  // The numeric windows, when open.
  virtual void NodesChanged() {}  // the 3D coordinates window
  virtual void BeamsChanged() {}  // the beam-position window
  virtual void SupportsChanged() {}
  virtual void HingesChanged() {}
  virtual void NodalLoadsChanged() {}
  virtual void DistLoadsChanged() {}
  virtual void PointLoadsChanged(std::int32_t /*count*/) {}
  virtual void ArbitraryLoadsChanged() {}
  virtual void TempLoadsChanged() {}
};

struct HistoryContext3D {
  Job& job;
  ProgramState& state;
  View3DState& view;
  UserInterface& ui;
  EditHistory3D& history;
  Selection3D& selection;
  HistoryActions3D& actions;
  ModeButtons3D buttons;
  std::int32_t CaseIndex = 0;  // the base case of the tab, 0-based
  std::int32_t Direction = 0;  // RadioGroup1: 0 X, 1 Y, 2 Z, 3 all
};

void UndoButtonClick3D(HistoryContext3D& context);
void RedoButtonClick3D(HistoryContext3D& context);
// The Delete key: the Shift-selected beams (beam mode) or loose nodes (node
// mode). False when there was nothing to delete.
bool DeleteSelection3D(HistoryContext3D& context);

// The Undo and Redo states of the load mode that is down for base case
// `caseIndex` (nodal loads, or the distributed, point or arbitrary kind in
// `direction`); none when no such mode is down.
std::optional<std::pair<bool, bool>> LoadUndoButtons3D(const EditHistory3D& history,
                                                      const ModeButtons3D& buttons,
                                                      std::int32_t caseIndex, std::int32_t direction);

// ---- Cancel -------------------------------------------------------------------------------

// A fingerprint of the job data the input windows edit, to tell at Cancel
// whether another window changed the job while this one was open.
std::uint64_t JobFingerprint3D(const Job& job);

// Takes back the window's own edits (its journal, newest first); JobSaved
// goes back to `openingSaved` only when the job is then as it was at
// opening (`openingFingerprint`), else it stays cleared.
void CancelWindowEdits3D(EditHistory3D& history, Job& job, ProgramState& state, bool openingSaved,
                         std::uint64_t openingFingerprint);

}  // namespace quorv
