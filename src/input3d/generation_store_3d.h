// The 3D frame the plane-frame tools build (GenerationStore3D of the program
// state) and the generations of the tool that draws in a 2D plane: the
// store filled from the job and given back to it, the placement of a 2D
// part by three rotations and a translation, appending, moving and removing
// a generation, and the search for nodes at the same place.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/beam_edits.h"
#include "model/generation_store_3d.h"
#include "model/job.h"

namespace quorv {

// Own text: a generation that would number more nodes or beams than a job
// can hold is not made.
inline constexpr int GenerationTooLargeText = 9731;

// A beam names its nodes in 16 bits: no generation goes beyond these.
inline constexpr std::int64_t MaxGeneratedNodes = MaxNodeCount;
inline constexpr std::int64_t MaxGeneratedBeams = MaxBeamCount;

// The free support component the plane tool writes (the readers take 1e28
// and above as free).
inline constexpr double PlaneToolFree = 1e28;

// The store takes the job's 3D frame (nothing of a 2D job) and a copy of
// the job for everything else.
void FillGenerationStore(GenerationStore3D& store, const Job& job);

// A tool starts a 2D drawing: unless the job already holds one, the store
// first takes the job's frame as it is now.
void BeginGenerationDrawing(GenerationStore3D& store, const Job& job);

// The job rebuilt from the kept copy and the store's frame (every per-node
// and per-beam array sized, every beam shown); the job holds the frame again.
void ApplyGenerationStore(Job& job, GenerationStore3D& store);

// A tool closes: a drawing never placed gives the job its frame back.
void EndGenerationSession(Job& job, GenerationStore3D& store);

// ---- Placement ----------------------------------------------------------------

struct Placement3D {
  double TX = 0.0, TY = 0.0, TZ = 0.0;  // translation, length unit
  double AX = 0.0, AY = 0.0, AZ = 0.0;  // rotations about global X, Y, Z, degrees
  bool operator==(const Placement3D&) const = default;
};

using Matrix4 = std::array<std::array<double, 4>, 4>;

struct PlacementMatrices {
  Matrix4 Rx{}, Ry{}, Rz{}, T{};
  Matrix4 Combined{};  // T * Rz * Ry * Rx
};
PlacementMatrices BuildPlacementMatrices(const Placement3D& placement);
// The 3D point of the 2D point (x, y) of the drawing plane.
std::array<double, 3> PlacePoint(const PlacementMatrices& m, double x, double y);

// One placed 2D part: what it was drawn as and where it went.
struct PlaneGeneration3D {
  std::int32_t BeamCount = 0;
  std::int32_t NodeCount = 0;
  std::int32_t FirstBeam = 1;
  std::int32_t FirstNode = 1;
  std::vector<std::array<double, 2>> Coords;            // by 2D node number - 1
  std::vector<std::array<std::int32_t, 2>> BeamEnds;    // by 2D beam number - 1
  std::vector<std::array<double, 3>> Supports;          // by 2D node number
  std::vector<GeneratedBeamProps> Props;                // by 2D beam number - 1
  std::vector<std::string> Descriptions;                // by 2D beam number - 1
  Placement3D Place;
};

// The 2D part the job holds as drawn (nodes, supports, beams and their
// first eleven property values and descriptions).
PlaneGeneration3D GenerationFromDrawing(const Job& job);

// Places generation `g` at its first node and beam: the store grows to
// hold it, its nodes get their placed coordinates and the supports of the
// drawing (clamped: all fixed; pinned: translations fixed; else free), its
// beams their ends and properties. False, and nothing changed, when the
// store would pass the ceilings.
bool AppendGeneration(GenerationStore3D& store, const PlaneGeneration3D& g);

// Generation `g` placed anew: only its coordinates move.
void ReplaceGeneration(GenerationStore3D& store, const PlaneGeneration3D& g);

// Removes generation `number` (1-based; nothing outside 1..count): its nodes
// and beams leave the store (and the kept job, where it held them), later
// nodes and beams move down, later generations are renumbered.
void RemoveGeneration(GenerationStore3D& store, std::vector<PlaneGeneration3D>& generations,
                      std::int32_t number);

// Every pair of nodes i < j at exactly the same place, in the order i
// ascending, then j; `cancel(i, j)` is asked for each until it says true.
// True when cancelled. Equal places are found through a hash of the
// coordinates, so a large frame costs no comparison of all pairs.
bool CheckCoincidentNodes(const GenerationStore3D& store,
                          const std::function<bool(std::int32_t i, std::int32_t j)>& cancel);

// Colour markers: every beam blue, the beams of `g` red (none for null).
void MarkGenerationBeams(Job& job, const PlaneGeneration3D* g);

}  // namespace quorv
