// The node generators: coordinates for a range of node numbers along a step
// scheme in X or Y, or on an arc of a circle. Each checks its inputs first
// (every failed check gives its message, after the warning beep when the
// sound is on) and writes nothing unless all passed; then it raises the node
// count to the end node when needed, sets the range's supports free and
// writes the coordinates.
#pragma once

#include <cstdint>
#include <vector>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

struct StepGeneration {
  bool directionY = false;  // false: X
  std::int32_t beginNode = 1;
  std::int32_t endNode = 1;
  double start = 0.0;
  double step = 0.0;
};

struct CircleGeneration {
  std::int32_t beginNode = 1;
  std::int32_t endNode = 1;
  double radius = 1.0;
  double centreX = 0.0;
  double centreY = 0.0;
  double startAngle = 0.0;  // degrees
  double endAngle = 360.0;  // degrees
};

// The text numbers of the failed checks, in the order they are reported:
// 1008 (begin >= end), 1009 (circle: radius <= 0), 1010 (begin < 1), 1011
// (end < 1); an end node above MaxNodeCount gives our 9320.
std::vector<int> CheckStepGeneration(const StepGeneration& g);
std::vector<int> CheckCircleGeneration(const CircleGeneration& g);

// Runs the checks (beep and message each), then generates. True when
// generated; `countRaised` tells whether NodeCount grew.
bool GenerateStepNodes(Job& job, const StepGeneration& g, UserInterface& ui, bool sound,
                       bool& countRaised);
bool GenerateCircleNodes(Job& job, const CircleGeneration& g, UserInterface& ui, bool sound,
                         bool& countRaised);

// pi / 180 as the generators have always used it.
inline constexpr double DegreesToRadians = 0.017453292519943295769;

}  // namespace quorv
