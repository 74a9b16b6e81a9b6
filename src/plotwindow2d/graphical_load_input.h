// Graphical load input in the 2D load window, without its widgets: the
// pointer in world coordinates, the node and beam hit tests, what a press, a
// move, a release, a click and a double click do in the load plots (zoom
// rectangle, placeholders, editors, drag-and-drop copies), the undo store
// behind Undo and Redo, and the places a load is read and written: the open
// grid window's working copy of its kind, else the job.
//
// Graphical input works on base load cases only: while combinations are
// shown nothing here changes a load.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorv {

struct Job;
class LoadResultWindowModel;
struct WorkingLoadCase;

// The end points of beam `beam` (0-based) with its eccentric offsets when
// the job has eccentric connections; rows of offsets that are absent read 0.
struct BeamEnds2D {
  double XI = 0.0, YI = 0.0, XJ = 0.0, YJ = 0.0;
};
BeamEnds2D PlotBeamEnds(const Job& job, int beam);

// The node within `radius` of (x, y), the highest number of several
// (0-based); nothing when none is.
std::optional<int> NodeWithin(const Job& job, double x, double y, double radius);
// The beam within `radius` of (x, y) whose foot of the perpendicular lies in
// the beam's axis-parallel box, the lowest number of several (0-based).
std::optional<int> BeamWithin(const Job& job, double x, double y, double radius);
// Beams of equal length for a copy of kind 1..7: |L2 - L1| / |L1 + L2| <
// 0.01 (eccentric offsets included); distributed and temperature loads
// (kinds 1 and 6) whatever the lengths.
bool LoadBeamLengthsMatch(const Job& job, int kind, int source, int target);

// The count box of a grid window written by an editor shows the count in
// this many characters (undo and redo show it in 3).
inline constexpr int EditorCountWidth = 4;

// One entry of a list kind as the undo store keeps it.
struct SavedLoadEntry {
  std::int32_t Beam = 0;
  std::vector<double> Values;
  bool Global = false;
};
// An arbitrary load of one beam: the global flag and values 0..21.
struct ArbitraryLoadState {
  bool Global = false;
  std::array<double, 22> Points{};
  bool operator==(const ArbitraryLoadState&) const = default;
};

// What Undo and Redo bring back beyond the counts of LoadUndoBookkeeping.
struct LoadUndoStore {
  // [kind][case]: saved entries by list position (empty where no save wrote).
  std::array<std::vector<std::vector<std::optional<SavedLoadEntry>>>, 7> Saved;
  // [kind][case]: the count the last recorded change, undo or redo left;
  // -1 before the first.
  std::array<std::vector<std::int32_t>, 7> LastCount;
  struct ArbitraryRecord {
    int Beam = 0;  // 0-based
    ArbitraryLoadState Before, After;
  };
  struct NodalRecord {
    int Node = 0;       // 0-based
    int Component = 0;  // 0 X, 1 Y, 2 moment
    double Before = 0.0, After = 0.0;
  };
  std::vector<std::vector<ArbitraryRecord>> Arbitrary;  // [case]
  std::vector<std::vector<NodalRecord>> Nodal;          // [case]
};

// The graphical input of one window. It reads and writes the window model's
// controls, mapping and bookkeeping.
class GraphicalLoadInput {
 public:
  explicit GraphicalLoadInput(LoadResultWindowModel& window);

  // ---- Pointer state ---------------------------------------------------------------
  double PointerWorldX = 0.0, PointerWorldY = 0.0;
  bool BeamHit = false;
  int PickedBeam = 0;      // 0-based
  int PickedNode = 0;      // 0-based
  int NodalInputCase = 0;  // 0-based
  bool LeftButtonDown = false;
  bool DraggingBeamLoads = false, DraggingNodalLoads = false;
  int DragSourceBeam = -2, DragTargetBeam = -2, DragSourceNode = -2, DragTargetNode = -2;
  bool RubberBandActive = false;
  int ZoomStartX = 0, ZoomStartY = 0, ZoomEndX = 0, ZoomEndY = 0;
  // The rubber band to draw over the image, while one is dragged.
  std::optional<std::array<int, 4>> RubberBand;
  // The image hint and the cursor the image shows: 0 default, 1 cross,
  // 2 drag, 110..119 the cursor of the armed kind or direction.
  std::string ImageHint;
  int ImageCursor = 0;
  bool DragCursor = false;
  // The beam (0-based) under the pointer at the last move while the options
  // of the whole-frame result plots are open; -1 for none. A click opens
  // the per-beam or envelope window on it.
  int HoveredResultBeam = -1;

  // ---- Handlers ----------------------------------------------------------------------
  void PointerToWorld(int x, int y);
  bool HitTestNode(int& node);
  void HitTestBeam(int x, int y);
  void MouseDown(bool left, bool right, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(bool left, int x, int y);
  // The click of a left release without a drag, before that release's
  // handler; the double click, at image pixel (x, y).
  void Click(int x, int y);
  void DblClick(int x, int y);
  void UndoButtonClick();
  void RedoButtonClick();

  // ---- The copies ----------------------------------------------------------------------
  // Kind 1..7, beams 1-based, in the window's case; the message of the kind
  // when the source has none.
  void CopyBeamLoadsOfKind(int source, int target, int kind);
  // Nodes 1-based; every component whose value changes is recorded.
  void CopyNodalLoads(int source, int target);

  // ---- The store ------------------------------------------------------------------------
  // Entry `index` of kind 1..6 in case `c` as just stored (from the grid's
  // working copy when open); `isNew` counts it as added.
  void PushBeamLoadEntry(int kind, int c, int index, bool isNew);
  // After a drag copy of a list kind: one added load, the case's list saved.
  void SaveListToRedoStore(int kind, int c);
  void SaveDistributedToRedoStore(int c) { SaveListToRedoStore(1, c); }
  // Beam `beam` (0-based) of case `c` was `before` and is now as the job holds it.
  void PushArbitraryRecord(int c, int beam, const ArbitraryLoadState& before);
  // Component `component` of node `node` (0-based) in case `c` was `before`
  // and is now as the working copy or the job holds it.
  void PushNodalUndoRecord(int c, int node, int component, double before);
  // The enable rule of a tab change for case `c`, with a history restarted
  // where the count of the armed list kind changed elsewhere.
  void ApplyTabRule(int c);

  // ---- Where loads live ------------------------------------------------------------------
  // The list of kind 1..6 in case `c`: the grid's working case, or a copy of
  // the job's that StoreList writes back. Moment marks follow the entries
  // through `marks` (job lists only).
  WorkingLoadCase ReadList(int kind, int c, std::vector<bool>* marks = nullptr) const;
  // With the grid window of the kind open, its count box shows the count of
  // the case it shows in `countWidth` characters (the editors 4, undo and
  // redo 3).
  void StoreList(int kind, int c, const WorkingLoadCase& loads, const std::vector<bool>* marks = nullptr,
                 int countWidth = 3);
  double NodalValue(int c, int node, int component) const;
  void SetNodalValue(int c, int node, int component, double value);
  ArbitraryLoadState ArbitraryOf(int c, int beam) const;
  void SetArbitrary(int c, int beam, const ArbitraryLoadState& load);

  // The editor of kind 1..7 (0 the nodal editor) is to open; false when it
  // does not exist, which shows the window-not-available text.
  std::function<bool(int kind)> openEditor;
  // The red beam over the plot.
  std::function<void(int beam)> drawBeamMarked;
  // The open grid window of kind 1..6 shows `text` in its count box.
  std::function<void(int kind, const std::string& text)> showGridCount;

  LoadUndoStore& Store() { return store_; }
  // The window paints again (after an editor stored a load).
  void RepaintWindow() { Repaint(); }
  // The open arbitrary-load window shows the job's loads again.
  void RefreshArbitraryGrid();
  // The open nodal-load window shows its working copy again.
  void RefreshNodalGrid();
  // The nodal component the window's buttons arm (0 X, 1 Y, 2 moment); -1
  // while nodal input is off or no direction is down.
  int ArmedNodalComponent() const;
  // The job the plot draws: the calculated one in the result plots (kinds
  // 3 to 5) when there is one, else the job as entered.
  const Job& ShownJob() const;
  void EnableUndoButton();

 private:
  int ArmedKind() const;  // 1..7, 0 none
  int InputCase() const;
  bool BaseCases() const;
  void Repaint();
  void Changed();
  bool StartHistoryAgain(int kind, int c, int count);
  // The move's and the click's branches of beam picking in the result
  // plots, which run before any load input; true when they took the event.
  bool PickResultBeamMove(int x, int y);
  // A left drag outside load input stretches the zoom rectangle.
  void FollowRubberBand(int x, int y);
  bool PickResultBeamClick(int x, int y);
  // The beam of the job the plot draws (the calculated one in the result
  // plots) within the pick radius of (x, y); BeamHit and PickedBeam.
  void HitTestShownBeam(int x, int y);
  void SetImageHint();
  void SetHint(int textNo);
  void SetHint(std::string text);
  void EnsureCases();

  LoadResultWindowModel& w_;
  LoadUndoStore store_;
  int hintNo_ = 0;  // the text ImageHint holds; 0 a composed one
};

}  // namespace quorv
