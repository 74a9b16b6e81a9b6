// The 3D frame that the two plane-frame tools of the 3D input build (the
// generation from 2D portals and the drawing in a 2D plane): while a tool
// lets the user draw a plane part in the 2D geometry window, the job holds
// that drawing and this store holds the 3D frame. Both tools share the one
// store of the program state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

// The first eleven values of a 3D beam-property row, the part the tools
// carry from the drawn beams to the generated ones.
using GeneratedBeamProps = std::array<double, 11>;

struct GenerationStore3D {
  std::int32_t NodeCount = 0;
  std::int32_t BeamCount = 0;
  std::vector<std::array<double, 3>> NodeCoords;    // by number - 1: X, Y, Z
  std::vector<std::array<double, 6>> NodeSupports;  // by number
  std::vector<std::array<std::int32_t, 2>> BeamEnds;  // by number - 1: node I, node J
  std::vector<GeneratedBeamProps> BeamProps;           // by number - 1
  std::vector<std::string> BeamDescriptions;           // by number - 1
  // Everything of the job beside its frame (hinge codes, eccentricities,
  // loads, springs, masses, code data), kept while the job holds a drawing;
  // a placement rebuilds the job from it and the store.
  Job KeptJob;
  // The job holds a 2D drawing of a tool, not the built frame.
  bool JobHoldsDrawing = false;
};

// The program's store: it outlives a job and both tools' windows, like the
// geometry editor's session (each tool refills it from the job when it opens).
GenerationStore3D& AppGenerationStore3D();

}  // namespace quorv
