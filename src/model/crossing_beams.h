// The search for beams that cross without a node between them and for end
// nodes that lie inside another beam, with the offer to connect them by
// splitting beams. It runs after beams are entered or drawn, in the whole
// model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

class UserInterface;

using Point2 = std::array<double, 2>;
using Point3 = std::array<double, 3>;

// The closest points Pa = A + t (B - A) and Pb = C + s (D - C) of the lines
// AB and CD. `tol` becomes the pair's tolerance: the sum of the two lengths
// divided by 1,000,000, kept in [0.00001, 0.001]. Returns false (parallel)
// for a line without length or when the lines are parallel within the
// tolerance; the other outputs are not written then.
bool ClosestPoints2D(const Point2& a, const Point2& b, const Point2& c, const Point2& d, Point2& pa,
                     Point2& pb, double& t, double& s, double& tol);
bool ClosestPoints3D(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Point3& pa,
                     Point3& pb, double& t, double& s, double& tol);

// What the search needs of the windows.
class CrossingSearchHost {
 public:
  virtual ~CrossingSearchHost() = default;
  // The beam-position window is open: every crossing is asked about.
  virtual bool BeamPositionWindowOpen() { return false; }
  // Redraws the 2D geometry window when it is open.
  virtual void Repaint2D() {}
  // Refills the 3D window's beam-number list (its text cleared) and redraws
  // the window, when it is open.
  virtual void RefillAndRepaint3D(const std::vector<std::string>& beamNumbers) {}
};

struct CrossingSearchResult {
  // A crossing was met before any question was answered; FirstBeam and
  // SecondBeam are then the last such pair.
  bool Found = false;
  std::int32_t FirstBeam = 0;
  std::int32_t SecondBeam = 0;
};

// Searches the pairs (1,2), (1,3) .. (n-1,n), beams added by a connection
// included. A crossing is asked about when askBeam is -1, or `ask` is set and
// the second beam is askBeam or the beam-position window is open; a node on
// a beam is asked about until the answer is Yes, which connects every later
// one without a question. Once any question is answered, later crossings of
// the search are passed over. Cancel ends the search; with Yes in force the
// windows are redrawn and text 4435 is shown at the end.
CrossingSearchResult CheckCrossingBeams2D(Job& job, UserInterface& ui, CrossingSearchHost& host,
                                          bool ask, std::int32_t askBeam);
CrossingSearchResult CheckCrossingBeams3D(Job& job, UserInterface& ui, CrossingSearchHost& host,
                                          bool ask, std::int32_t askBeam);

// A beam of the job before a search that a connection split, as it was.
struct CrossingSplit {
  std::int32_t Beam = 0;
  std::array<NodeNumber, 2> EndsBefore{};
  TBeamHingeCodes3D HingesBefore;  // 3D jobs
  bool operator==(const CrossingSplit&) const = default;
};

// What the searches after a drawn beam changed, for the edit history: the
// beams split (each once, in the order they were met) and the counts before
// and after; nodes and beams above the counts before were added.
struct NewBeamCrossings {
  std::vector<CrossingSplit> SplitBeams;
  std::int32_t NodeCountBefore = 0, NodeCountAfter = 0;
  std::int32_t BeamCountBefore = 0, BeamCountAfter = 0;
};

// After a beam drawn with the mouse (the last beam): a silent search, then,
// when its last crossing has the new beam as second beam, one asking about
// crossings with that beam.
NewBeamCrossings CheckCrossingsOfNewBeam2D(Job& job, UserInterface& ui, CrossingSearchHost& host);
NewBeamCrossings CheckCrossingsOfNewBeam3D(Job& job, UserInterface& ui, CrossingSearchHost& host);

namespace crossing_detail {
// The same search over every pair of beams, without the candidate grid: the
// reference the grid search must match.
CrossingSearchResult CheckCrossingBeamsAllPairs(Job& job, UserInterface& ui,
                                                CrossingSearchHost& host, bool ask,
                                                std::int32_t askBeam, bool is3D);
}  // namespace crossing_detail

}  // namespace quorv
