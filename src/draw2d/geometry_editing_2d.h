// The graphical editing of the 2D geometry window without widgets: the
// pointer in world units, the node and beam hit tests, the lattice point of
// a new node, beam snapping, the model changes of the input modes (nodes,
// beams, supports, hinges, property copies, deletions) and the undo and
// redo stores of one opening of the window. Every change goes through the
// node and beam edits of the model, so that each datum moves with its node
// or beam.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorv {

class PlotMapping;
class UserInterface;
class WallMesher;
struct Job;
struct JobDisplayState;
struct ProgramState;

struct WorldPoint {
  double X = 0.0, Y = 0.0;
};

// The world point under a device point; nothing while a plot scale is 0.
std::optional<WorldPoint> PointerWorld(const PlotMapping& mapping, QPoint device);

// The first (lowest-numbered) node within `radius` of (x, y), 1-based; 0
// when none.
int FirstNodeWithin(const Job& job, double x, double y, double radius);
// The last (highest-numbered) such node; 0 when none.
int LastNodeWithin(const Job& job, double x, double y, double radius);
// The first node whose screen position (clamped to the image) lies within 4
// device pixels of `p`, 1-based; 0 when none.
int HoveredNode(const std::vector<std::array<int, 2>>& screen, int nodeCount, QPoint p,
                QSize image);

struct BeamHit {
  int Beam = -1;  // number - 1; -1 when none
  double Length = 0.0;
  double T = 0.0;  // relative position of the foot point, below 1
  double FootX = 0.0, FootY = 0.0;
  bool Found() const { return Beam >= 0; }
  // A pick here splits the beam.
  bool SplitZone() const { return Found() && T > 0.1 && T < 0.9; }
};

// The first beam whose foot of the perpendicular from (x, y) lies within
// `radius` and inside the beam's box. The search stops at a beam whose end
// numbers are outside the node list; `blocked` (the section window is open,
// the editor's set filter is on) finds nothing.
BeamHit FindBeamAtPoint2D(const Job& job, double x, double y, double radius, bool blocked);

// The lattice point nearest in loop order: the last point (x outer, y
// inner) within the snap size of (x, y); nothing without one, and nothing
// for steps or a snap size of 0 or below.
std::optional<WorldPoint> LatticePointNear(const JobDisplayState& display, double x, double y);

// v rounded to a multiple of `step`; v itself for a step of 0 or below.
double RoundToStep(double v, double step);

struct BeamSnap {
  bool Enabled = true;
  bool Halfway = false;
  bool Relative = true;
  double Size = 0.1;
};
// The beam snapping the display state and the halfway setting ask for.
BeamSnap BeamSnapOf(const JobDisplayState& display, bool halfway);
// The relative position a pick at relative position t of a beam of length
// `length` snaps to; t when snapping is off, its size is 0 or no interval
// takes the pick.
double SnappedBeamT(double t, double length, const BeamSnap& snap);

// ---- Model changes ----------------------------------------------------------------------

// A new node NodeCount + 1 at (x, y): free support, no roll support, no
// loads in any case; in a job with marked deviations its deviated
// coordinates too. False when the job holds no more nodes.
bool AddNode2D(Job& job, double x, double y);
// Moves node n (1-based) to (x, y), the deviated coordinates with it.
void MoveNode2D(Job& job, int n, double x, double y);

enum class BeamDrawing { Made, Duplicate, Refused };
// A new beam BeamCount + 1 from node i to node j (1-based), rigidly
// connected, without offsets. With one beam before, beam 1 becomes
// prismatic; then the previous beam's properties are copied to it. A pair
// already joined (either way) makes no beam.
BeamDrawing AddBeam2D(Job& job, ProgramState& state, int i, int j);

enum class SupportKind { Fixed, Pinned, RollX, RollY, RollAngle };
// The support of node n (1-based) as the kind places it; the plain kinds
// clear the roll mark, the roll at an angle sets it.
void PlaceSupport2D(Job& job, int n, SupportKind kind);
// A free support for node n, without roll mark.
void FreeSupport2D(Job& job, int n);

// The end of the hit beam the pick is nearer to: 1 (node I) or 2 (node J).
int NearerBeamEnd(const BeamHit& hit);
// Makes that end a hinge (or rigid again) and lists the hinges anew.
void SetBeamEndHinge2D(Job& job, int beam, int end, bool hinge);

// Copies the properties drag and drop moves from beam `source` to beam
// `target` (1-based): design data, description, the 12 values of the
// property row, reinforcement columns 1 to 4 (the concrete mark following
// column 1), the tension-only mark and the prismatic mark.
void CopyBeamProperties2D(Job& job, int source, int target);

// No beam ends at node n.
bool NodeIsLoose(const Job& job, int n);

// After a node moved in a job with shear walls: every wall meshed again;
// WallMeshesGenerated tells whether all of them were. Without walls it is
// cleared. False when the job has no walls to mesh.
bool RemeshWalls2D(Job& job, WallMesher& mesher, UserInterface& ui);

// "(X,Y)" as the window's caption and labels show a point: " 0.00E+0"
// with the scientific setting, else Str(8:3).
std::string PointText(double x, double y, bool scientific);
// A length of the hints: FloatFmtE3 with the scientific setting, else
// Str(10:3).
std::string LengthText(double v, bool scientific);

// ---- Undo and redo ---------------------------------------------------------------------

// What one support placement changed on a node: its triple, roll mark and
// roll angle before and after.
struct SupportRecord {
  int Node = 0;  // 1-based
  std::array<double, 3> Before{}, After{};
  bool RollBefore = false, RollAfter = false;
  double AngleBefore = 0.0, AngleAfter = 0.0;
};

struct HingeRecord {
  int Beam = 0;  // 1-based
  int End = 1;   // 1 node I, 2 node J
  double Before = 0.0, After = 0.0;
};

// The stores of one opening of the geometry window.
class GeometryEditStores2D {
 public:
  GeometryEditStores2D(int nodeCount, int beamCount);
  ~GeometryEditStores2D();

  // ---- Recording
  void NodeDrawn(const Job& job);  // node NodeCount was drawn
  void BeamDrawn(const Job& job);  // beam BeamCount was drawn
  // Before and after a support placement on node n (1-based).
  void SupportPlacing(const Job& job, int n);
  // `angleInDegrees`: the angle dialog records before it turns the typed
  // degrees into radians.
  void SupportPlaced(const Job& job, bool angleInDegrees = false);
  void HingePlaced(int beam, int end, double before, double after);

  // ---- Deletion of selected items (numbers as selected, 1-based)
  // Removes the beams one by one in selection order. Each removal lowers the
  // later selected numbers above it. False when nothing was removed.
  bool DeleteBeams(Job& job, ProgramState& state, const std::vector<int>& selected);
  // Removes the loose nodes likewise; a node still used stops the deletion
  // there (its reason in `refusal`: 522 for a beam, 9321 for a tying or a
  // wall).
  bool DeleteNodes(Job& job, const std::vector<int>& selected, int& refusal);
  bool BeamDeletionPending() const;
  bool NodeDeletionPending() const;
  void ForgetDeletions();

  // An edit made outside these stores (the node dialog's move or deletion)
  // ends the history there: what was recorded before it no longer holds, so
  // neither Undo nor Redo may replay it. A move cuts the node history; a
  // deletion, which renumbers the nodes above it, cuts every history.
  void CutHistory(const Job& job, bool renumbered);

  // ---- Undo and redo per mode; false when nothing changed. `refusal` gets
  // 522 when a node undo stops at a node in use.
  bool UndoNode(Job& job, int& refusal);
  bool RedoNode(Job& job);
  bool UndoBeam(Job& job);
  bool RedoBeam(Job& job, ProgramState& state);
  bool UndoSupport(Job& job);
  bool RedoSupport(Job& job);
  bool UndoHinge(Job& job);
  bool RedoHinge(Job& job);

  // What the buttons show.
  bool CanUndoNode(const Job& job) const;
  bool CanRedoNode(const Job& job) const;
  bool CanUndoBeam(const Job& job) const;
  bool CanRedoBeam(const Job& job) const;
  bool CanUndoSupport() const { return supportTop_ > 0; }
  bool CanRedoSupport() const { return supportTop_ < static_cast<int>(supports_.size()); }
  bool CanUndoHinge() const { return hingeTop_ > 0; }
  bool CanRedoHinge() const { return hingeTop_ < static_cast<int>(hinges_.size()); }

  int NodeFloor() const { return nodeFloor_; }
  int NodeCeiling() const { return nodeCeiling_; }
  int BeamFloor() const { return beamFloor_; }
  int BeamCeiling() const { return beamCeiling_; }

 private:
  struct SavedNode {
    std::array<double, 2> Coords{};
    std::array<double, 3> Support{};
  };
  struct SavedBeam;
  struct Deletion;

  int nodeFloor_, nodeCeiling_, beamFloor_, beamCeiling_;
  std::vector<SavedNode> nodes_;  // by number - 1
  std::vector<std::unique_ptr<SavedBeam>> beams_;
  std::vector<SupportRecord> supports_;
  int supportTop_ = 0;
  SupportRecord pendingSupport_;
  std::vector<HingeRecord> hinges_;
  int hingeTop_ = 0;
  std::unique_ptr<Deletion> beamDeletion_, nodeDeletion_;
};

}  // namespace quorv
