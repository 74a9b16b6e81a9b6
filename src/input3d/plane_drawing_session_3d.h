// The work of the tool that draws a plane part in the 2D geometry window and
// places it into the 3D frame, without its window: the generations, the
// placement of a new drawing or of a copy of the last generation, moving
// and removing a generation, on the program's generation store.
//
// While the job holds the built frame the job is the truth and the store is
// refreshed from it before each change; while it holds a drawing the store
// is, and the job gets the frame back at the next placement or when the
// tool closes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "input3d/generation_store_3d.h"

namespace quorv {

enum class PlacementOutcome {
  Placed,        // a new drawing went into the frame
  Copied,        // the last generation was copied to the new place
  SamePlace,     // the copy would lie on the last generation: refused (3645)
  TooLarge,      // the frame would pass the ceilings: refused
  Cancelled,     // placed, then taken out again at the coincidence question
  NothingDrawn,  // no drawing and no generation to copy
};

class PlaneDrawingSession3D {
 public:
  // The tool opens: the store takes the job's frame unless the job holds a
  // drawing of the other tool.
  PlaneDrawingSession3D(GenerationStore3D& store, const Job& job);

  // "Open 2D window": a new drawing starts.
  void StartDrawing(const Job& job);
  // "To 3D window" / "Copy to 3D". `cancelAtCoincidence(i, j)` is asked for
  // every pair of nodes at one place; true removes the generation again.
  PlacementOutcome Place(Job& job, const Placement3D& placement,
                         const std::function<bool(std::int32_t, std::int32_t)>& cancelAtCoincidence);
  // "Change": generation `number` (1-based) placed anew; false outside 1..count.
  bool Change(Job& job, std::int32_t number, const Placement3D& placement);
  // Removes generation `number`; false outside 1..count.
  bool Remove(Job& job, std::int32_t number);
  // The tool closes: a drawing never placed gives the job its frame back.
  void Close(Job& job);

  bool Drawing() const { return drawing_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(generations_.size()); }
  const std::vector<PlaneGeneration3D>& Generations() const { return generations_; }
  const GenerationStore3D& Store() const { return store_; }

 private:
  // The store follows the job while the job holds the frame.
  void RefreshFromJob(const Job& job);
  void Rebuild(Job& job);

  GenerationStore3D& store_;
  std::vector<PlaneGeneration3D> generations_;
  bool drawing_ = false;
};

}  // namespace quorv
