#include "input3d/plane_drawing_session_3d.h"

namespace quorv {

PlaneDrawingSession3D::PlaneDrawingSession3D(GenerationStore3D& store, const Job& job)
    : store_(store) {
  RefreshFromJob(job);
}

void PlaneDrawingSession3D::RefreshFromJob(const Job& job) {
  if (!store_.JobHoldsDrawing) FillGenerationStore(store_, job);
}

void PlaneDrawingSession3D::Rebuild(Job& job) {
  if (!store_.JobHoldsDrawing) ApplyGenerationStore(job, store_);
}

void PlaneDrawingSession3D::StartDrawing(const Job& job) {
  BeginGenerationDrawing(store_, job);
  drawing_ = true;
}

PlacementOutcome PlaneDrawingSession3D::Place(
    Job& job, const Placement3D& placement,
    const std::function<bool(std::int32_t, std::int32_t)>& cancelAtCoincidence) {
  PlaneGeneration3D g;
  const bool fresh = drawing_;
  if (fresh) {
    g = GenerationFromDrawing(job);
  } else {
    if (generations_.empty()) return PlacementOutcome::NothingDrawn;
    if (generations_.back().Place == placement) return PlacementOutcome::SamePlace;
    RefreshFromJob(job);
    g = generations_.back();
  }
  g.Place = placement;
  g.FirstNode = store_.NodeCount + 1;
  g.FirstBeam = store_.BeamCount + 1;
  if (!AppendGeneration(store_, g)) return PlacementOutcome::TooLarge;
  generations_.push_back(g);
  ApplyGenerationStore(job, store_);
  drawing_ = false;
  MarkGenerationBeams(job, &generations_.back());
  if (cancelAtCoincidence && CheckCoincidentNodes(store_, cancelAtCoincidence)) {
    RemoveGeneration(store_, generations_, Count());
    ApplyGenerationStore(job, store_);
    MarkGenerationBeams(job, nullptr);
    return PlacementOutcome::Cancelled;
  }
  return fresh ? PlacementOutcome::Placed : PlacementOutcome::Copied;
}

bool PlaneDrawingSession3D::Change(Job& job, std::int32_t number, const Placement3D& placement) {
  if (number < 1 || number > Count()) return false;
  RefreshFromJob(job);
  PlaneGeneration3D& g = generations_[static_cast<std::size_t>(number - 1)];
  g.Place = placement;
  ReplaceGeneration(store_, g);
  Rebuild(job);
  return true;
}

bool PlaneDrawingSession3D::Remove(Job& job, std::int32_t number) {
  if (number < 1 || number > Count()) return false;
  RefreshFromJob(job);
  RemoveGeneration(store_, generations_, number);
  Rebuild(job);
  return true;
}

void PlaneDrawingSession3D::Close(Job& job) {
  EndGenerationSession(job, store_);
  drawing_ = false;
}

}  // namespace quorv
