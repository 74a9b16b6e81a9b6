// The arithmetic of the 2D geometry window that needs no widget: zooming and
// its scroll ranges, the beam-height arrows, the mark number, the names of
// 2D portal files and of the job picture, the titles, and the checks and
// copies of closing.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>
#include <string>

namespace quorv {

struct Job;
struct GeometrySession;
struct TUnitSystem;

inline constexpr double WheelZoomStep = 1.05;
// The enlarged drawing is an image of the scroll box times the zoom factor;
// a zoom step that would make it larger than this is refused.
inline constexpr int MaxZoomImageSide = 16384;
inline constexpr long long MaxZoomImagePixels = 24'000'000;

struct ZoomResult {
  bool accepted = true;  // false: the image would be too large, nothing changed
  double factor = 1.0;
  QSize ranges{0, 0};  // both scroll ranges; 0 at factor 1
  bool zoomOutEnabled = false;
  std::string label;  // "Zoom factor: " and the factor above 1, else empty
};

// One zoom step from `factor` by `step` (in) or 1 / step (out, never below
// exactly 1.0), for a scroll box of `box`.
ZoomResult ZoomStepResult(double factor, double step, bool zoomIn, QSize box);
std::string ZoomLabel(double factor);
// A rubber band is kept only when it was dragged right and down.
bool ZoomRectangleAccepted(QPoint start, QPoint end);

// The arrows beside the beam-height box. Every change counts a step; every
// sixth step doubles the multiplier when the position went up since the
// previous change and halves it otherwise. Position 15 shows the multiplier.
class BeamHeightArrows {
 public:
  static constexpr int Minimum = 0, Maximum = 500, Start = 15;
  // The factor for the arrows moved to `position`.
  double Change(int position);
  double Multiplier() const { return multiplier_; }
  void Reset() { *this = BeamHeightArrows{}; }

 private:
  int steps_ = 0;
  int previous_ = Start;
  double multiplier_ = 1.0;
};

// The factor typed into the beam-height box; nothing for a text that is not
// a number.
std::optional<double> ParseBeamHeightText(const std::string& text);
// Str(6:3).
std::string BeamHeightText(double factor);

// The number the mark dialog marks: the chosen item + 1, else the typed
// number (1 when empty or not a number), kept within 1 .. count.
int MarkNumber(int chosenItem, const std::string& typed, int count);

// The paint's font size for an image: (height + width) x 9 / 1000, rounded.
int GeometryPlotFontSize(QSize image);
// The title of the geometry plot (texts 2148, 2149, 2150).
std::string GeometryPlotTitle(bool portalGeneratorOpen, bool planeToolOpen);

// The job picture beside the job: the job file name without its extension
// followed by "2.svg"; empty without a job file name.
std::string JobPicturePath(const std::string& jobFileName);

// A 2D portal file name as typed: ".qp3" added when it has no extension.
// False (and the name unchanged) when it has another extension.
bool CheckPortalFileName(std::string& name);

// The message that stops the close at the first beam whose two end nodes
// are the same ("At beam   2 is node i equal to node j (3)"); nothing when
// every beam has two different ends.
std::optional<std::string> EqualEndNodesMessage(const Job& job);

// In a job with geometric non-linearity and marked deviations the
// coordinates of the nodes as entered (the node coordinates, which every
// generator and the node window write, and which a calculation never
// changes: it works on a copy) are copied into the deviated coordinates the
// geometry window draws and edits besides them.
void RefreshDeviatedCoordinates(Job& job);

// Closing in portal generation: one coupling beam per portal-coupled node.
void AddPortalCouplingBeams(Job& job, GeometrySession& session);

// The length unit of the unit system: "m", "mm", "in", "ft" or "yd".
std::string LengthUnitName(const TUnitSystem& units);
// The text numbers of the lattice dialog's rows 1-6 (minimum and maximum of
// the first and second axis, the two step sizes): X and Y, or the axes of
// the portal generator's direction (0: Y and Z, 1: X and Z); the
// plane-drawing tool keeps X and Y.
std::array<int, 6> LatticeRowLabels(bool portalGeneratorOpen, int direction, bool planeToolOpen);

}  // namespace quorv
