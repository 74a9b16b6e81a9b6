/*
 * Finds what lies under the mouse cursor on the 3D picture and turns it into hint texts, cursor
 * shapes and hit records. CursorMove3D takes one mouse move: depending on the plot kind, the mode
 * buttons and the drag in progress it passes the move to a readout or a hover function. These
 * search the recorded screen positions, with a radius for points and by projection for beams. What
 * they find goes into CursorHits3D, which carries drags and picks from move to move; what the
 * window must show goes into the returned MoveFeedback3D. Nothing is painted here, and a later
 * section of a move may replace what an earlier one set.
 */
#include "view3d/cursor_picks_3d.h"

#include <algorithm>
#include <cmath>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/results.h"
#include "engine3d/result_store_3d.h"
#include "render3d/beam_loads_3d.h"

namespace quorv {

namespace {

// The hit test rejects only larger distances, so a cursor exactly 2 pixels off the line still
// hits.
constexpr double BeamHitDistance = 2.0;  // pixels

bool InTable(const std::vector<std::int32_t>& v, std::int64_t k) {
  return k >= 0 && static_cast<std::size_t>(k) < v.size();
}

// Width and decimals shape only the fixed form; the pattern shapes only the scientific one.
std::string Number(double x, int width, int decimals, bool scientific, std::string_view pattern) {
  return scientific ? FormatFloat(x, pattern) : FormatFixed(x, width, decimals);
}

// A load value as the hint shows it, 9:3 (or the short scientific form);
// empty when the text reads as 0.
std::string LoadValueText3D(double value, int width, bool scientific) {
  // The test for 0 is made on the text and not on the value: 0.0004 prints as 0.000 with three
  // decimals and so gives an empty hint.
  std::string text = Number(value, width, 3, scientific, FloatFmtE2);
  double shown = 0.0;
  const auto first = text.find_first_not_of(' ');
  // The fixed form may be padded with blanks, so parsing starts at the first other character. A
  // text that does not parse is kept as it is.
  if (first == std::string::npos || (ParseReal(text.substr(first), shown) && shown == 0.0)) text.clear();
  return text;
}

// The recorded position of node n, or false when the tables do not hold it.
bool NodePosition(const TScreenPoints3D& points, std::int32_t n, std::int32_t& x, std::int32_t& y) {
  // Node numbers start at 1, so entry 0 is refused. On false x and y keep what the caller put in
  // them.
  if (n < 1 || !InTable(points.X, n) || !InTable(points.Y, n)) return false;
  x = points.X[static_cast<std::size_t>(n)];
  y = points.Y[static_cast<std::size_t>(n)];
  return true;
}

}  // namespace

// ---- Searches ------------------------------------------------------------------------

std::int64_t PositionSearch3D(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys,
                              std::int64_t first, std::int64_t last, std::int32_t x, std::int32_t y,
                              std::int32_t radius) {
  // The bound last is inclusive and is cut to the shorter of the two tables; with an empty table
  // end becomes -1 and the loop does not run.
  const std::int64_t end =
      std::min<std::int64_t>(last, static_cast<std::int64_t>(std::min(xs.size(), ys.size())) - 1);
  for (std::int64_t k = std::max<std::int64_t>(first, 0); k <= end; ++k) {
    // The differences are taken in 64 bits because their squares could overflow 32 bits.
    const std::int64_t dx = std::int64_t{xs[static_cast<std::size_t>(k)]} - x;
    const std::int64_t dy = std::int64_t{ys[static_cast<std::size_t>(k)]} - y;
    const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // The distance is rounded before it is compared. With radius 4 an offset of (4, 2) is 4.47
    // away, rounds to 4 and hits, while (3, 4) is 5 away and misses. The lowest index within the
    // radius wins, even if a later point is nearer.
    if (RoundHalfEven(distance) <= radius) return k;
  }
  return -1;
}

std::int32_t NodeAtCursor3D(const TScreenPoints3D& points, std::int32_t nodeCount, std::int32_t x,
                            std::int32_t y, std::int32_t radius) {
  // The search starts at entry 1, which leaves 0 free to mean that no node was hit.
  const std::int64_t k = PositionSearch3D(points.X, points.Y, 1, nodeCount, x, y, radius);
  return k < 0 ? 0 : static_cast<std::int32_t>(k);
}

void ClampNodePositions3D(TScreenPoints3D& points, std::int32_t nodeCount, std::int32_t width,
                          std::int32_t height) {
  // Entry 0 and the entries above nodeCount keep their values; only node positions are moved.
  const std::int64_t end =
      std::min<std::int64_t>(nodeCount, static_cast<std::int64_t>(std::min(points.X.size(), points.Y.size())) - 1);
  for (std::int64_t n = 1; n <= end; ++n) {
    auto& px = points.X[static_cast<std::size_t>(n)];
    auto& py = points.Y[static_cast<std::size_t>(n)];
    // A node outside the picture is put on its border, and the table keeps that value, so later
    // beam hit tests use the border point too. std::clamp needs an upper bound not below the lower
    // one, hence the max with 0.
    px = std::clamp(px, 0, std::max(0, width));
    py = std::clamp(py, 0, std::max(0, height));
  }
}

BeamHit3D HitTestBeam3D(const Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y) {
  BeamHit3D hit;
  // A table in which every node stands at (0, 0) counts as not painted yet. Without this check
  // each beam would shrink to a point in the corner and a cursor there would hit the first one.
  // One node with a nonzero coordinate is enough to go on.
  bool painted = false;
  for (std::int32_t n = 1; n <= job.NodeCount && !painted; ++n) {
    std::int32_t nx = 0, ny = 0;
    painted = NodePosition(points, n, nx, ny) && (nx != 0 || ny != 0);
  }
  if (!painted) return hit;
  const std::int32_t beams = std::min<std::int32_t>(job.BeamCount, static_cast<std::int32_t>(job.BeamNodes.size()));
  for (std::int32_t b = 0; b < beams; ++b) {
    const auto& ends = job.BeamNodes[static_cast<std::size_t>(b)];
    std::int32_t xi = 0, yi = 0, xj = 0, yj = 0;
    // A beam with an end that has no recorded position is passed over; the search goes on with the
    // next one.
    if (!NodePosition(points, ends[0], xi, yi) || !NodePosition(points, ends[1], xj, yj)) continue;
    // The foot of the cursor on the line through the ends, by projection:
    // exact on horizontal and vertical lines, where a slope form loses the
    // pixel that decides a hit at 2.
    const double ex = xj - xi, ey = yj - yi;
    const double length2 = ex * ex + ey * ey;
    // t runs from 0 at the first end to 1 at the second. For ends (10, 20) and (110, 20) and a
    // cursor at (35, 21), t is 25 * 100 / 10000 = 0.25, the foot is (35, 20) and the distance 1, a
    // hit. Ends on the same pixel give length2 = 0; t is then 0 and the foot is that pixel.
    const double t = length2 > 0.0 ? ((x - xi) * ex + (y - yi) * ey) / length2 : 0.0;
    double footX = xi + t * ex, footY = yi + t * ey;
    // This measures the distance to the endless line; whether the foot lies between the ends is
    // tested separately below.
    if (std::hypot(x - footX, y - footY) > BeamHitDistance) continue;
    // On a horizontal or vertical beam the range test below has zero width in one direction, so
    // the foot must equal the end coordinate exactly there.
    if (yi == yj) footY = yi;
    if (xi == xj) footX = xi;
    // A foot beyond an end is no hit, even when the cursor is within 2 pixels of the end node.
    if (footX < std::min(xi, xj) || footX > std::max(xi, xj) || footY < std::min(yi, yj) ||
        footY > std::max(yi, yj))
      continue;
    // The first beam in list order that passes wins; beams drawn over each other are not compared
    // by distance.
    hit.Found = true;
    hit.Index = b;
    hit.FootX = footX;
    hit.FootY = footY;
    hit.XI = xi;
    hit.YI = yi;
    hit.XJ = xj;
    hit.YJ = yj;
    const double length = std::sqrt(length2);
    // The share is measured on the screen from the first end. A beam of zero screen length keeps
    // the initial Fraction.
    if (length > 0.0) hit.Fraction = std::hypot(footX - xi, footY - yi) / length;
    // A foot on the second end gives 0.99, so a hit always reports a fraction below 1.
    if (hit.Fraction >= 1.0) hit.Fraction = 0.99;
    return hit;
  }
  return hit;
}

// ---- Beam input -----------------------------------------------------------------------

double SnapBeamFraction3D(double fraction, double distance, double length, const BeamSnap3D& snap) {
  // The negated comparison also turns away a NaN size. The cursor's own fraction then stays as it
  // is.
  if (!snap.Enabled || !(snap.Size > 0.0)) return fraction;
  // Halfway wins over the step size, but still needs snapping to be enabled and a positive Size.
  if (snap.Halfway) return 0.5;
  // A relative size is a share of the beam: 0.1 on a length of 6 gives steps of 0.6.
  const double step = snap.Relative ? snap.Size * length : snap.Size;
  if (!(step > 0.0) || !(std::abs(length) > 1e-20) || !(distance >= 0.0) || !std::isfinite(distance))
    return fraction;
  // The steps 0, s, 2s, ... stop once a step's end reaches the beam's
  // length; the step that holds the cursor is the k-th, reached while k s
  // lies below the length.
  double k = std::floor(distance / step);
  // A cursor exactly on a step's end belongs to the step below. With step 0.5 and distance and
  // length both 3, k goes from 6 to 5, the step runs from 2.5 to 3.0 and the result is 1; with k =
  // 6 the next test would return the fraction unsnapped.
  if (k >= 1.0 && k * step == distance) k -= 1.0;
  const double a = k * step, b = a + step;
  if (k >= 1.0 && a >= length) return fraction;
  // The nearer end of the step wins, and a tie goes to the lower one. For length 6, step 0.5 and
  // distance 2.3 the step is 2.0 to 2.5; 0.3 is more than 0.2, so 2.5 is taken and the fraction
  // becomes 0.4167. The upper end may lie past the beam, so a result above 1 is possible.
  const double snapped = distance - a > b - distance ? b : a;
  const double t = snapped / length;
  // Snapping to the first node returns -1 instead of 0. Both this and a result above 1 fail the
  // range test for SplitPointValid in CursorMove3D.
  return t > 0.0 ? t : -1.0;
}

// The beam index is 0-based, while the node numbers in its ends are 1-based. When the beam or one
// of its nodes is not in the job, the place comes back as initialised, and callers see that from
// its Length if that is 0.
BeamPlace3D PlaceOnBeam3D(const Job& job, std::int32_t beam, double fraction) {
  BeamPlace3D place;
  if (beam < 0 || static_cast<std::size_t>(beam) >= job.BeamNodes.size()) return place;
  const auto& ends = job.BeamNodes[static_cast<std::size_t>(beam)];
  const auto coords = [&](std::int32_t n, std::array<double, 3>& c) {
    if (n < 1 || static_cast<std::size_t>(n) > job.NodeCoords.size()) return false;
    c = job.NodeCoords[static_cast<std::size_t>(n - 1)];
    return true;
  };
  std::array<double, 3> i{}, j{};
  if (!coords(ends[0], i) || !coords(ends[1], j)) return place;
  // The first three eccentricities shift the start of the beam and the last three its end, so
  // Point, Distance and Length are all measured along the shifted axis.
  if (job.EccentricConnections3D && static_cast<std::size_t>(beam) < job.BeamEccentricities.size()) {
    const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beam)];
    for (std::size_t k = 0; k < 3; ++k) {
      i[k] += e[k];
      j[k] += e[3 + k];
    }
  }
  double d2 = 0.0, l2 = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    place.Point[k] = i[k] + (j[k] - i[k]) * fraction;
    d2 += (place.Point[k] - i[k]) * (place.Point[k] - i[k]);
    l2 += (j[k] - i[k]) * (j[k] - i[k]);
  }
  place.Distance = std::sqrt(d2);
  place.Length = std::sqrt(l2);
  place.NodeI = ends[0];
  return place;
}

std::string BeamInputHint3D(const BeamPlace3D& place, bool scientific) {
  const auto n10 = [&](double v) { return Number(v, 10, 3, scientific, FloatFmtE3); };
  const std::string d = Number(place.Distance, 7, 3, scientific, FloatFmtE3);
  std::string meaning;
  // The distance from the first node is shown only between one tenth and nine tenths of the
  // length. At 3.0 on a length of 6 the ratio is 0.5 and the distance appears; at 0.5 it is 0.083
  // and text 4500 takes its place. A zero length leaves this part empty and avoids the division.
  if (place.Length != 0.0) {
    const double r = place.Distance / place.Length;
    meaning = r < 0.1 || r > 0.9 ? Text(4500)
                                 : Text(4499) + std::to_string(place.NodeI) + ": " + d + " (" + Text(380) +
                                       n10(place.Length) + ")";
  }
  return Text(1971) + " (" + n10(place.Point[0]) + "," + n10(place.Point[1]) + "," + n10(place.Point[2]) +
         "); " + meaning;
}

// ---- Modes ---------------------------------------------------------------------------------

ModeHint3D RefreshModeHint3D(const ModeButtons3D& b, const WindowView3D& w) {
  // The blocks run from weak to strong: a later one overwrites the hint and caption of an earlier
  // one. KeepHint tells the caller to leave the shown hint alone.
  ModeHint3D m;
  // Number 0 stands for an empty hint, which still replaces the shown one, unlike KeepHint.
  const auto set = [&m](int hint) { m.Hint = hint == 0 ? std::string() : Text(hint); };
  if (b.Beams || w.SupportKindsVisible) {
    if (b.Beams) {
      set(3151);
      m.Caption = 3467;
    }
    // With the beam button down as well, the support hint and caption replace those of beam input.
    if (w.SupportKindsVisible) {
      set(3468);
      m.Caption = 3469;
    }
  } else {
    switch (w.PlotKind) {
      case PlotGeometry:
        set(w.EnvelopeWindowOpen && !w.CombinationBeamMode ? 3458 : 3459);
        break;
      case PlotBeamLoads:
        m.Caption = 3461;
        if (w.PerBeamWindowOpen && w.CombinationBeamMode)
          set(0);
        else if (w.ShowBaseCases)
          set(w.PerBeamWindowOpen ? 3458 : b.BeamLoads ? 3460 : 3463);
        else
          set(w.PerBeamWindowOpen ? 3458 : 4439);
        break;
      case PlotNodalLoads:
        m.Caption = 3462;
        set(!w.ShowBaseCases ? 4439 : b.NodalLoads ? 3464 : 3463);
        break;
      case PlotBeamForces:
        set(w.ValuesAtCursor ? 3400 : 4496);
        m.Caption = 3465;
        break;
      default:
        // Other plot kinds have no hint of their own, so the one shown stays.
        m.KeepHint = true;
        break;
    }
    // Results on the geometry plot replace the hint chosen in the switch above.
    if (w.PlotKind == PlotGeometry && w.Results) {
      set(3400);
      m.KeepHint = false;
      m.Caption = 3466;
    }
  }
  // Hinge input comes last because it overrides every mode above, and it must clear KeepHint or
  // its hint would not be shown.
  if (b.Hinges) {
    set(3470);
    m.KeepHint = false;
    m.Caption = 3471;
    m.Colour = HintColour3D::Yellow;
  }
  return m;
}

std::int32_t ModeCursor3D(const ModeButtons3D& b, const WindowView3D& w, const CursorHits3D& hits) {
  // The load plots take the default cursor whatever button is down, unless they show base cases.
  // From here on the order of the tests is the priority of the modes.
  if ((w.PlotKind == PlotBeamLoads || w.PlotKind == PlotNodalLoads) && !w.ShowBaseCases)
    return CursorDefault3D;
  if (b.Lattice) return 99;
  if (b.Supports && b.Fixed) return 100;
  if (b.Supports && b.Pinned) return 101;
  if (b.Beams) return 102;
  if (b.Hinges) return 103;
  if (b.NodalLoads) {
    if (hits.NodeUnderCursor) return CursorCross3D;
    // The first chosen component decides: index 0 gives cursor 104 and index 5 gives 109.
    for (std::size_t c = 0; c < 6; ++c)
      if (b.Components[c]) return 104 + static_cast<std::int32_t>(c);
    return CursorDefault3D;
  }
  if (w.PlotKind == PlotNodalLoads && w.ShowBaseCases && hits.NodeUnderCursor) return CursorCross3D;
  if (b.BeamLoads) {
    if (hits.BeamUnderCursor3D) return CursorCross3D;
    // The cursor numbers do not rise with the index of LoadKinds, so they come from a table: index
    // 1 gives 112 and index 3 gives 111.
    constexpr std::int32_t kinds[] = {110, 112, 113, 111};
    for (std::size_t k = 0; k < 4; ++k)
      if (b.LoadKinds[k]) return kinds[k];
    return CursorDefault3D;
  }
  return b.Measure ? 114 : CursorDefault3D;
}

// ---- One mouse move --------------------------------------------------------------------

DragRotation3D DragRotationOf3D(std::int32_t downX, std::int32_t downY, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height) {
  // The turn is measured from the point where the button went down, not from the previous move. On
  // a width of 800, a drag from 400 to 200 gives X = (800 - 400) / 800 = 0.5; dragging to the
  // right gives a negative X. The max with 1 prevents a division by zero.
  DragRotation3D r;
  r.X = (2.0 * downX - 2.0 * x) / std::max(1, width);
  r.Y = (2.0 * downY - 2.0 * y) / std::max(1, height);
  // The track position has its middle at 5 and is held between 0 and 10: X = 0.5 gives 7.5, which
  // rounds half to even to 8. Only the track is limited; X itself can reach 2 in size within the
  // picture.
  r.Track3 = static_cast<std::int32_t>(std::clamp<double>(RoundHalfEven((r.X + 1.0) * 5.0), 0, 10));
  r.Track4 = static_cast<std::int32_t>(std::clamp<double>(RoundHalfEven((r.Y + 1.0) * 5.0), 0, 10));
  return r;
}

namespace {

void SetHint(MoveFeedback3D& fb, std::string text, HintColour3D colour = HintColour3D::Normal) {
  // HintSet tells an empty hint set on purpose apart from no hint at all; BeamHover relies on
  // that.
  fb.HintSet = true;
  fb.Hint = std::move(text);
  fb.Colour = colour;
}

// The force-type window is open: support reactions, values at the cursor,
// or the beam a click opens the per-beam window of.
void ResultReadout(const MoveInput3D& in, CursorHits3D& hits, MoveFeedback3D& fb) {
  const Job& job = *in.job;
  const TScreenPoints3D& points = in.plot->ScreenPoints3D;
  // The three readouts exclude each other, tested in this order; the first two return before any
  // beam is hit-tested.
  if (in.SupportReactionsChosen) {
    SetHint(fb, in.ShowLoadValues3D ? std::string() : Text(4611) + Text(2108) + "/" + Text(1288));
    return;
  }
  if (in.view.ValuesAtCursor) {
    // The beam picks are cleared before the search, so no beam from an earlier move stays picked
    // while values are read.
    hits.ResultBeamUnderCursor3D = -1;
    hits.BeamUnderCursor3D = false;
    // Both ends of every beam answer, the J end of the last one too.
    const std::int64_t k = PositionSearch3D(points.X, points.Y, 0, 2 * std::int64_t{job.BeamCount} - 1,
                                            in.X, in.Y, in.SnapRadius);
    if (k < 0) {
      SetHint(fb, Text(3400));
      return;
    }
    hits.HitIndex3D = static_cast<std::int32_t>(k);
    // The letter recorded with the position tells which end was hit. First-end values are indexed
    // by k, the others by k - BeamCount: with 5 beams, k = 7 without an 'I' reads entry 2 of
    // EndValuesJ. An index outside the list falls back to the general hint.
    const bool endI = static_cast<std::size_t>(k) < points.First.size() && points.First[static_cast<std::size_t>(k)] == 'I';
    const std::vector<double>* values = endI ? in.EndValuesI : in.EndValuesJ;
    const std::int64_t at = endI ? k : k - job.BeamCount;
    if (values == nullptr || at < 0 || static_cast<std::size_t>(at) >= values->size()) {
      SetHint(fb, Text(3400));
      return;
    }
    fb.Screen = ScreenCursor3D::Cross;
    SetHint(fb, Text(4608) + Number((*values)[static_cast<std::size_t>(at)], 9, 3, in.Scientific, FloatFmtE3),
            HintColour3D::Aqua);
    return;
  }
  hits.BeamUnderCursor3D = false;
  hits.CursorX3D = in.X;
  hits.CursorY3D = in.Y;
  const BeamHit3D hit = HitTestBeam3D(job, points, in.X, in.Y);
  hits.BeamUnderCursor3D = hit.Found;
  hits.HitBeamIndex3D = hit.Index;
  if (hit.Found) {
    // HitBeam3D is written only on a hit and so remembers the last beam found, while
    // HitBeamIndex3D and ResultBeamUnderCursor3D follow every move.
    hits.HitBeam3D = hit.Index;
    fb.Screen = ScreenCursor3D::Cross;
    SetHint(fb, Text(347) + std::to_string(hit.Index + 1));
    hits.ResultBeamUnderCursor3D = hit.Index;
  } else {
    SetHint(fb, Text(4496));
    hits.ResultBeamUnderCursor3D = -1;
  }
}

std::string CoordinateHint(const std::array<double, 3>& c, bool scientific) {
  const auto n = [&](double v) { return Number(v, 10, 3, scientific, FloatFmtE3); };
  return Text(1971) + " (" + n(c[0]) + "," + n(c[1]) + "," + n(c[2]) + ")";
}

// A node or lattice point lies under the cursor.
void NodeHover(const MoveInput3D& in, CursorHits3D& hits, MoveFeedback3D& fb) {
  const ModeButtons3D& b = in.buttons;
  // HitIndex3D was set by the caller; it is a lattice point number when LatticePointHit is set and
  // a node number otherwise.
  if (hits.LeftButtonDown3D) {
    if (b.NodalLoads)
      hits.DragNodalLoads = true;
    else
      hits.DragBeamProperties = hits.DragBeamLoads = hits.DragNodalLoads = false;
    if (hits.DragNodalLoads) {
      // The target is reset to -2 on each move over a node and set again below, so it names the
      // node under the cursor now. On the move that starts the drag it stays -2.
      hits.DragTargetNode = -2;
      // Node numbers start at 1, so a source below 1 means that the drag has not begun; the first
      // node met becomes the source.
      if (hits.DragSourceNode < 1) {
        hits.DragSourceNode = hits.HitIndex3D;
        fb.Screen = ScreenCursor3D::MultiDrag;
        SetHint(fb, Text(4096) + std::to_string(hits.DragSourceNode));
      } else if (hits.HitIndex3D >= 0) {
        hits.DragTargetNode = hits.HitIndex3D;
        if (hits.DragTargetNode != hits.DragSourceNode) {
          fb.Screen = ScreenCursor3D::MultiDrag;
          SetHint(fb, Text(4096) + std::to_string(hits.DragSourceNode) + Text(4097) +
                          std::to_string(hits.DragTargetNode));
        }
      }
    } else {
      fb.Screen = ScreenCursor3D::Cross;
      const std::string n = std::to_string(hits.HitIndex3D);
      SetHint(fb, b.Supports ? Text(3473) + n + Text(3474) : Text(3472) + n);
      // With the beam button down this replaces the hint just set.
      if (b.Beams) SetHint(fb, Text(3475));
    }
  } else if (!b.Measure && (in.view.PlotKind == PlotGeometry || in.view.PlotKind == PlotNodalLoads)) {
    const Job& job = *in.job;
    const TData3Dplot& p = *in.plot;
    std::array<double, 3> c{};
    const auto at = static_cast<std::size_t>(hits.HitIndex3D);
    if (hits.LatticePointHit) {
      // Lattice points are indexed by their number itself, nodes by their number less 1. A number
      // outside its list shows zeros.
      if (at < p.LatticePoints3D.size()) c = p.LatticePoints3D[at];
    } else if (hits.HitIndex3D >= 1 && at <= job.NodeCoords.size()) {
      c = job.NodeCoords[at - 1];
    }
    SetHint(fb, CoordinateHint(c, in.Scientific));
    fb.Screen = ScreenCursor3D::Cross;
  }
  if (!hits.DragNodalLoads) fb.Screen = ScreenCursor3D::Cross;
}

std::string BeamDescription(const Job& job, std::int32_t beam) {
  const auto& d = job.BeamProps.Descriptions;
  return beam >= 0 && static_cast<std::size_t>(beam) < d.size() ? d[static_cast<std::size_t>(beam)]
                                                                 : std::string();
}

// A beam lies under the cursor (or none does).
void BeamHover(const MoveInput3D& in, CursorHits3D& hits, const InputFlags3D& flags, MoveFeedback3D& fb) {
  const ModeButtons3D& b = in.buttons;
  const Job& job = *in.job;
  hits.NodeUnderCursor = false;
  // Measuring and nodal-load input do not pick beams, but hinge input does even when one of them
  // is on. On this return BeamUnderCursor3D stays as CursorMove3D cleared it.
  if (!(flags.TwoNodesPresent && ((!b.Measure && !b.NodalLoads) || b.Hinges))) return;
  const BeamHit3D hit = HitTestBeam3D(job, in.plot->ScreenPoints3D, in.X, in.Y);
  hits.HitBeamIndex3D = hit.Index;
  hits.BeamUnderCursor3D = hit.Found;
  hits.HitBeamFraction = hit.Fraction;
  if (!hit.Found) {
    // Moving off every beam drops the target, so a drag has one only while the cursor is on a
    // beam.
    hits.DragTargetBeam = -2;
    if (b.Beams)
      SetHint(fb, Text(4497));
    else if ((fb.HintSet ? fb.Hint : in.CurrentHint).empty())
      SetHint(fb, Text(3459));
    return;
  }
  hits.HitBeam3D = hit.Index;
  fb.Picture = CursorCross3D;
  if (b.Beams) {
    const BeamPlace3D place = PlaceOnBeam3D(job, hit.Index, hit.Fraction);
    SetHint(fb, BeamInputHint3D(place, in.Scientific));
    // The place is worked out from the unsnapped fraction, so the hint follows the cursor, while
    // the stored fraction, which a split is judged by, is the snapped one.
    hits.HitBeamFraction = SnapBeamFraction3D(hit.Fraction, place.Distance, place.Length, in.Snap);
  }
  if (hits.LeftButtonDown3D && !hits.DragNodalLoads && in.view.DragStripVisible) {
    const std::string beam = std::to_string(hit.Index + 1);
    // Beam numbers in a drag are 1-based, so a source below 1 means that no drag has begun.
    if (hits.DragSourceBeam < 1) {
      fb.Screen = ScreenCursor3D::MultiDrag;
      // What is dragged is settled on the first beam and kept for the whole drag: loads when the
      // load kinds are visible and one is chosen in beam-load input, properties otherwise.
      hits.DragBeamLoads = in.view.BeamLoadKindsVisible && b.BeamLoads && b.AnyLoadKind();
      hits.DragBeamProperties = !hits.DragBeamLoads;
      SetHint(fb, Text(hits.DragBeamLoads ? 4087 : 4084) + beam);
      hits.DragSourceBeam = hit.Index + 1;
      hits.DragTargetBeam = -2;
    } else {
      hits.DragTargetBeam = hit.Index + 1;
      if (hits.DragTargetBeam != hits.DragSourceBeam) {
        if (fb.Screen != ScreenCursor3D::MultiDrag) fb.Screen = ScreenCursor3D::Cross;
        SetHint(fb, Text(hits.DragBeamLoads ? 4087 : 4084) + std::to_string(hits.DragSourceBeam) + Text(4070) +
                        beam);
      }
    }
  } else {
    fb.Screen = ScreenCursor3D::Cross;
  }
  if (!b.Beams && !hits.DragBeamProperties && !hits.DragBeamLoads && !hits.DragNodalLoads) {
    fb.Screen = ScreenCursor3D::Cross;
    SetHint(fb, Text(347) + std::to_string(hit.Index + 1) + " (" + BeamDescription(job, hit.Index) + ")");
  }
  // This comes last so that the hinge hint replaces the plain beam hint.
  if (b.Hinges) {
    fb.Screen = ScreenCursor3D::Cross;
    SetHint(fb, Text(3477));
  }
}

}  // namespace

namespace {

// The text of a load value as the hint shows it: empty when it reads as 0,
// else with the words of its axes.
std::string BeamLoadValueText3D(double value, int width, bool scientific, bool global) {
  const std::string text = LoadValueText3D(value, width, scientific);
  if (text.empty()) return {};
  return text + (global ? Text(3478) + ")" : Text(3479));
}

// The distributed-load arrows, then the point-load arrows of the chosen
// direction: the value under the cursor as the hint; with a double click
// pending the value window opens on it.
void BeamLoadValueHover(const MoveInput3D& in, CursorHits3D& hits, InputFlags3D& flags, MoveFeedback3D& fb) {
  const Job& job = *in.job;
  const TData3Dplot& p = *in.plot;
  hits.BeamUnderCursor3D = false;
  const std::int32_t d = in.Direction;
  // A negative tab is read as the first case for the lists, while the self-weight test uses the
  // tab as given.
  const std::size_t tab = static_cast<std::size_t>(std::max(0, in.Tab));
  // Shared by distributed and point loads. ValueWindowPointLoad3D tells the value window which of
  // the two HitIndex3D refers to. Clearing the pending double click makes it open the window once.
  const auto found = [&](const std::string& text, bool pointLoad) {
    hits.BeamUnderCursor3D = true;
    fb.Screen = ScreenCursor3D::Cross;
    SetHint(fb, text, HintColour3D::Aqua);
    if (flags.DoubleClickPending) {
      hits.ValueWindowNodal3D = false;
      hits.ValueWindowPointLoad3D = pointLoad;
      fb.OpenValueWindow = true;
      flags.DoubleClickPending = false;
    }
  };

  // Self weight belongs to base case 1 and is drawn along the gravity axis
  // only; its arrows carry the code b at node I and b + BeamCount at node J.
  const std::int32_t gravity = job.GravityAxis3D == 'X' ? 0 : job.GravityAxis3D == 'Y' ? 1 : job.GravityAxis3D == 'Z' ? 2 : -1;
  if (in.Tab == 0 && job.SelfWeight && d == gravity) {
    const TScreenPoints3D& weights = p.SelfWeightTips3D;
    const std::int64_t w = PositionSearch3D(weights.X, weights.Y, 0, 2 * std::int64_t{job.BeamCount} - 1, in.X,
                                            in.Y, in.SnapRadius);
    // Self weight is computed and not entered, so it shows its value but does not go through
    // found: no value window opens, and a pending double click stays pending.
    if (w >= 0) {
      hits.BeamUnderCursor3D = true;
      fb.Screen = ScreenCursor3D::Cross;
      const std::int32_t beam = static_cast<std::int32_t>(w >= job.BeamCount ? w - job.BeamCount : w);
      SetHint(fb, LoadValueText3D(BeamSelfWeight3D(job, beam), 9, in.Scientific), HintColour3D::Aqua);
      return;
    }
  }

  // Distributed loads: the tip at node I of beam k, or at node J of beam k - BeamCount.
  const TScreenPoints3D& tips = p.DistributedLoadTips3D;
  const std::int64_t k = PositionSearch3D(tips.X, tips.Y, 0, 2 * std::int64_t{job.BeamCount} - 1, in.X, in.Y,
                                          in.SnapRadius);
  if (k >= 0) {
    hits.HitIndex3D = static_cast<std::int32_t>(k);
    // Global axes are assumed until the flag of this beam and case is found.
    hits.ValueIsGlobal3D = true;
    std::string text;
    // With 5 beams, k = 7 is the second end of beam index 2, so entry 1 of its pair is read.
    // HitIndex3D keeps the 7, end included.
    const bool atJ = k >= job.BeamCount;
    const std::size_t beam = static_cast<std::size_t>(atJ ? k - job.BeamCount : k);
    const TVerdeeldeStaafBel3D& q = job.DistLoads3D;
    const std::array<const std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>*, 3> lists{&q.LoadX, &q.LoadY,
                                                                                         &q.LoadZ};
    if (d >= 0 && d <= 2 && tab < lists[static_cast<std::size_t>(d)]->size() &&
        beam < (*lists[static_cast<std::size_t>(d)])[tab].size()) {
      const double value = (*lists[static_cast<std::size_t>(d)])[tab][beam][atJ ? 1 : 0];
      if (tab < q.Global.size() && beam < q.Global[tab].size()) hits.ValueIsGlobal3D = q.Global[tab][beam];
      text = BeamLoadValueText3D(value, 9, in.Scientific, hits.ValueIsGlobal3D);
    }
    // The hit counts even when the text is empty, so a value that reads as 0 can still be opened
    // by a double click.
    found(text, false);
    return;
  }

  // Point loads of the chosen direction: the tip of record k of its list.
  if (d >= 0 && d <= 2 && tab < job.PointLoads3D.size()) {
    const std::vector<TPuntBel3D>& list = job.PointLoads3D[tab][static_cast<std::size_t>(d)];
    // Records beyond the stored count do not answer, even if the list is longer.
    std::int64_t n = static_cast<std::int64_t>(list.size());
    if (tab < job.PointLoadCounts3D.size())
      n = std::min<std::int64_t>(n, job.PointLoadCounts3D[tab][static_cast<std::size_t>(d)]);
    const std::int64_t r =
        n > 0 ? PositionSearch3D(p.PointLoadTips3D.X, p.PointLoadTips3D.Y, 0, n - 1, in.X, in.Y, in.SnapRadius) : -1;
    if (r >= 0) {
      const TPuntBel3D& load = list[static_cast<std::size_t>(r)];
      hits.HitIndex3D = static_cast<std::int32_t>(r);
      hits.ValueIsGlobal3D = load.Global;
      found(BeamLoadValueText3D(load.FP, 10, in.Scientific, load.Global), true);
      return;
    }
  }
  if (!hits.DragBeamLoads) fb.Screen = ScreenCursor3D::Default;
}

}  // namespace

namespace {

// The displacement plot: the three translations of the node under the
// cursor in the shown case or combination.
void DisplacementReadout(const MoveInput3D& in, CursorHits3D& hits, MoveFeedback3D& fb) {
  const Job& job = *in.job;
  // The prompt is set first and stays when no node is hit or when its displacements are not
  // available.
  SetHint(fb, Text(3400));
  hits.NodeUnderCursor = false;
  const std::int32_t node = NodeAtCursor3D(in.plot->ScreenPoints3D, job.NodeCount, in.X, in.Y, in.SnapRadius);
  if (node < 1) {
    fb.Screen = ScreenCursor3D::Default;
    return;
  }
  hits.NodeUnderCursor = true;
  hits.HitIndex3D = node;
  std::array<double, 3> u{};
  if (in.results == nullptr ||
      !NodeDisplacementAtCursor3D(job, *in.results, node, in.Tab, !in.view.ShowBaseCases, u))
    return;
  const auto n = [&](double v) { return Number(v, 9, 6, in.Scientific, FloatFmtE3); };
  SetHint(fb, "(" + n(u[0]) + "," + n(u[1]) + "," + n(u[2]) + ")", HintColour3D::Aqua);
  fb.Screen = ScreenCursor3D::Cross;
}

}  // namespace

bool NodeDisplacementAtCursor3D(const Job& job, const Results& results, std::int32_t node, std::int32_t tab,
                                bool combinations, std::array<double, 3>& u) {
  // The result is cleared first, so every return of false leaves zeros.
  u = {};
  if (node < 1 || node > job.NodeCount || tab < 0) return false;
  // Displacements are stored in the renumbered order of the solver, six per node. A node at place
  // 4 starts at 18, and its translations are 18, 19 and 20.
  const std::int32_t place = results.Engine3D.Renumbering.Order.PositionOf(node);
  if (place < 1 || place > job.NodeCount) return false;
  const std::int64_t dof = 6 * std::int64_t{place - 1};
  // Tests that the case lies within the base cases plus the extra ones, and that the third
  // translation of the node is still inside the stored vector.
  const auto holds = [&](std::int32_t slot) {
    return slot >= 0 && slot < job.BaseCaseCount + std::max(0, results.Engine3D.ExtraCases3D) &&
           NodeVectorIndex3D(job, slot, dof + 2) < static_cast<std::int64_t>(results.NodeDisplacements3D.size());
  };
  if (!combinations) {
    if (!holds(tab)) return false;
    for (std::int64_t c = 0; c < 3; ++c) u[static_cast<std::size_t>(c)] = GetNodeDisplacement3D(job, results, tab, dof + c);
    return true;
  }
  // The sums, factors and case stay here: the case into which the load
  // windows write and the shown factor and combination are not touched.
  const std::vector<TLoadMember3D> members = CombinationMembers3D(job, tab);
  if (members.empty()) return false;
  // All members are checked before summing, so a case without results gives false and not a
  // partial sum.
  for (const TLoadMember3D& m : members)
    if (!holds(m.Case)) return false;
  // The supports are indexed by the node number itself, unlike the coordinates, which use the
  // number less 1.
  const std::array<double, 6>* supports =
      static_cast<std::size_t>(node) < job.NodeSupports.size() ? &job.NodeSupports[static_cast<std::size_t>(node)] : nullptr;
  for (const TLoadMember3D& m : members)
    for (std::size_t c = 0; c < 3; ++c) {
      const double value = GetNodeDisplacement3D(job, results, m.Case, dof + static_cast<std::int64_t>(c));
      const bool supported = supports != nullptr && (*supports)[c] <= 1e20;
      // A free direction sums value times factor: 0.01 and 0.02 with factors 1.2 and 1.5 give
      // 0.012 + 0.03 = 0.042. In a supported direction, a support entry up to 1e20, each member
      // overwrites the last one without its factor, so the same values give 0.02.
      u[c] = supported ? value : u[c] + value * m.Factor;
    }
  return true;
}

MoveFeedback3D CursorMove3D(const MoveInput3D& in, CursorHits3D& hits, InputFlags3D& flags) {
  MoveFeedback3D fb;
  // The screen cursor stays what it is unless the move sets it: a drag keeps
  // its multi-drag cursor over empty space and on to the target.
  fb.Screen = in.Screen;
  if (in.job == nullptr || in.plot == nullptr) return fb;
  const Job& job = *in.job;
  TData3Dplot& p = *in.plot;
  const ModeButtons3D& b = in.buttons;
  const WindowView3D& w = in.view;
  // With the force-type window open the readout is the whole move; none of the input sections
  // below run.
  if (in.ForceTypeWindowOpen) {
    ResultReadout(in, hits, fb);
    return fb;
  }
  // Both are cleared on each move, so a split point found on an earlier beam cannot outlive the
  // move that found it.
  hits.SplitPointValid = false;
  hits.HitBeamFraction = 0.0;
  if (w.PlotKind == PlotEigenmodes3D) return fb;

  // A drag that turns the view.
  if (hits.LeftButtonDown3D && !hits.DragBeamProperties && !hits.BeamUnderCursor3D && !b.Beams &&
      !b.Supports && !b.Hinges && !b.BeamLoads && !b.NodalLoads && !b.Measure) {
    fb.Screen = ScreenCursor3D::SizeAll;
    // A turning drag returns before any hit test, so the picks of the previous move stay as they
    // are.
    p.ViewEditsChanged = true;
    const DragRotation3D r =
        DragRotationOf3D(hits.MouseDownX3D, hits.MouseDownY3D, in.X, in.Y, in.Width, in.Height);
    fb.Rotate = true;
    fb.RotateX = r.X;
    fb.RotateY = r.Y;
    fb.Track3 = r.Track3;
    fb.Track4 = r.Track4;
    return fb;
  }

  if (!in.WindowPainted) return fb;
  if (!w.GenerationWindowOpen) {
    const bool anyDrag = hits.DragBeamProperties || hits.DragBeamLoads || hits.DragNodalLoads;
    // The mode hint goes first so that the hover sections below can replace it. NodeUnderCursor is
    // still that of the previous move here, so the first move off a node does not refresh the
    // hint.
    if (!b.Beams && !b.Supports && !b.Hinges && !hits.NodeUnderCursor && !anyDrag) {
      const ModeHint3D m = RefreshModeHint3D(b, w);
      fb.Caption = m.Caption;
      if (!m.KeepHint) SetHint(fb, m.Hint, m.Colour);
    }
    hits.CursorX3D = in.X;
    hits.CursorY3D = in.Y;
    const bool hover = ((w.PlotKind == PlotGeometry || w.PlotKind == PlotNodalLoads) && !w.Results) ||
                       (w.PlotKind == PlotBeamLoads && b.BeamLoads);
    if (hover) {
      hits.NodeUnderCursor = false;
      hits.BeamUnderCursor3D = false;
      // During a beam drag or with Shift down the node search is skipped, so a beam can be picked
      // right up to its end nodes.
      if (!(hits.DragBeamProperties || hits.DragBeamLoads || flags.ShiftDown3D)) {
        if (!hits.DragNodalLoads) fb.Screen = ScreenCursor3D::Default;
        TScreenPoints3D& points = p.ScreenPoints3D;
        // The tables grow to the nodal-load tips; nothing they hold is lost.
        const std::size_t size = 6 * static_cast<std::size_t>(std::max(0, job.NodeCount)) + 7;
        if (points.X.size() < size) points.X.resize(size, 0);
        if (points.Y.size() < size) points.Y.resize(size, 0);
        // The clamping must come before the search, which reads the same table; it brings nodes
        // outside the picture within reach at its border.
        ClampNodePositions3D(points, job.NodeCount, in.Width, in.Height);
        const std::int32_t node = NodeAtCursor3D(points, job.NodeCount, in.X, in.Y, in.SnapRadius);
        if (node > 0) {
          hits.NodeUnderCursor = true;
          hits.LatticePointHit = false;
          hits.HitIndex3D = node;
        } else if (b.Lattice && !in.LatticeApplyPaint && p.LatticeScreenPoints3D.Size() > 0) {
          const std::int64_t k = PositionSearch3D(p.LatticeScreenPoints3D.X, p.LatticeScreenPoints3D.Y, 1,
                                                  p.LatticePointCount, in.X, in.Y, in.SnapRadius);
          if (k > 0) {
            hits.NodeUnderCursor = true;
            hits.LatticePointHit = true;
            hits.HitIndex3D = static_cast<std::int32_t>(k);
          }
        }
        if (hits.NodeUnderCursor) {
          NodeHover(in, hits, fb);
          // A node beats any beam under it. The move ends here, so the sections below, rubber band
          // and mode cursor included, do not run.
          return fb;
        }
      }
      BeamHover(in, hits, flags, fb);
    }
  }

  // The value of the nodal-load arrow under the cursor; every component of
  // every node answers, the last one of the last node too.
  if (w.PlotKind == PlotNodalLoads && w.ShowBaseCases) {
    hits.NodeUnderCursor = false;
    const TScreenPoints3D& points = p.ScreenPoints3D;
    const std::int64_t k = PositionSearch3D(points.X, points.Y, 0, 6 * std::int64_t{job.NodeCount} - 1, in.X,
                                            in.Y, in.SnapRadius);
    if (k >= 0) {
      hits.NodeUnderCursor = true;
      // In this section HitIndex3D holds the index of a load component, counted from 0 over all
      // nodes, and not a node number. The same index reads the row of the shown case.
      hits.HitIndex3D = static_cast<std::int32_t>(k);
    }
    if (k >= 0 && !b.NodalLoads) {
      fb.Picture = CursorCross3D;
      // A case or component that is not in the lists reads as 0 and gives an empty hint.
      double value = 0.0;
      if (in.Tab >= 0 && static_cast<std::size_t>(in.Tab) < job.NodalLoads.size()) {
        const std::vector<double>& row = job.NodalLoads[static_cast<std::size_t>(in.Tab)];
        if (static_cast<std::size_t>(k) < row.size()) value = row[static_cast<std::size_t>(k)];
      }
      SetHint(fb, LoadValueText3D(value, 9, in.Scientific), HintColour3D::Aqua);
      // A zero value opens no window and leaves the double click pending.
      if (flags.DoubleClickPending && value != 0.0) {
        hits.ValueWindowNodal3D = true;
        fb.OpenValueWindow = true;
        flags.DoubleClickPending = false;
      }
    } else if (!hits.DragNodalLoads) {
      fb.Screen = ScreenCursor3D::Default;
    }
  }

  // The value of the beam-load arrow under the cursor.
  if (w.PlotKind == PlotBeamLoads && w.ShowBaseCases && !b.BeamLoads && !w.PerBeamWindowOpen)
    BeamLoadValueHover(in, hits, flags, fb);

  // The graphical beam-load input: the beam under the cursor.
  if (w.PlotKind == PlotBeamLoads && w.ShowBaseCases && b.BeamLoads && b.AnyLoadKind()) {
    const BeamHit3D hit = HitTestBeam3D(job, p.ScreenPoints3D, in.X, in.Y);
    // Without a hit the beam found last stays in HitBeam3D.
    if (hit.Found) {
      hits.HitBeam3D = hit.Index;
      fb.Picture = CursorCross3D;
    }
  }

  // The displacements of the node under the cursor.
  if (w.PlotKind == PlotDisplacements3D && w.Results) DisplacementReadout(in, hits, fb);

  // The rubber band of a beam or measure line from its first node.
  if ((b.Beams || b.Measure) && flags.RubberBandActive3D) {
    std::int32_t fx = 0, fy = 0;
    // If the first node has no recorded position no line is drawn, but the end of the band is
    // still stored below.
    if (NodePosition(p.ScreenPoints3D, flags.FirstNodeOfLine, fx, fy)) {
      fb.RubberBand = true;
      fb.RubberBandDotted = b.Measure;
      fb.RubberBandLine = {fx, fy, in.X, in.Y};
    }
    hits.RubberBandEnd3D = {in.X, in.Y};
    // A split needs the cursor well inside the beam: the snapped fraction must lie strictly
    // between 0.1 and 0.9. Without a beam under the cursor the flag keeps the false set at the
    // start of the move.
    if (hits.BeamUnderCursor3D) hits.SplitPointValid = hits.HitBeamFraction > 0.1 && hits.HitBeamFraction < 0.9;
  }

  // A beam chosen for the text picture of the per-beam window.
  if (w.PerBeamWindowOpen && w.PlotForTextInsert) {
    const BeamHit3D hit = HitTestBeam3D(job, p.ScreenPoints3D, in.X, in.Y);
    hits.HitBeamIndex3D = hit.Index;
    hits.BeamHitFound3D = hit.Found;
    hits.HitBeamFraction = hit.Fraction;
    if (hit.Found) hits.HitBeam3D = hit.Index;
    // The mode cursor below is skipped while this window is open, so this choice stands; otherwise
    // it replaces the picture cursor set by the sections above, except during a drag of beam
    // properties.
    fb.Picture = hit.Found ? CursorCross3D : CursorDefault3D;
  }

  // The cursor of the mode.
  if (!hits.DragBeamProperties && !w.PerBeamWindowOpen && !w.PlotForTextInsert)
    fb.Picture = ModeCursor3D(b, w, hits);
  return fb;
}

}  // namespace quorv
