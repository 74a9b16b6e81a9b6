/*
 * Draws a 2D frame on a plot canvas: title band, legends, rulers, wall meshes, beams, section
 * figures and nodes, then the symbols of supports, springs, hinges, masses and foundations.
 * PreparePlotModel2D must run before each DrawFrameBase2D, because it fills the beam-end records
 * that the symbols read and DrawFrameBase2D discards at its end. The drawing steps share one
 * FramePlot2D, which carries the job, the mapping, the canvas and the window states. Messages met
 * while drawing are queued in it and shown later by ShowPlotNotices. Per-beam and per-node arrays
 * differ in whether they start at slot 0 or 1, so check the index used for each.
 */
#include "draw2d/frame_plot_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

#include "draw2d/frame_drawing_helpers.h"
#include "draw2d/frame_symbols.h"
#include "draw2d/plot_text_width.h"
#include "model/beam_geometry.h"
#include "model/beam_section_2d.h"
#include "model/caption_text.h"
#include "model/deviated_nodes.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Counted in characters, not bytes, since Utf8Prefix does the cutting.
constexpr std::size_t MaxTitleLength = 80;

// The signed index lets callers pass beam - 1 or node - 1 unchecked: number 0 gives -1, which is
// refused before the cast to an unsigned size.
template <typename T>
bool Has(const std::vector<T>& v, long long index) {
  return index >= 0 && static_cast<std::size_t>(index) < v.size();
}

// A missing entry reads as false, so short flag arrays need no special care from callers.
bool Flag(const std::vector<bool>& v, long long index) {
  return Has(v, index) && v[index];
}

// A missing value reads as 0, which SectionDimensionsComplete then treats as a dimension not
// given.
double PlotValueAt(const std::vector<double>& v, long long index) {
  return Has(v, index) ? v[index] : 0.0;
}

// The first `count` characters of UTF-8 text.
std::string Utf8Prefix(const std::string& s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < s.size() && n < count; ++n) {
    // Steps over one lead byte and its continuation bytes (10xxxxxx), so a cut never splits a
    // character: a two-byte letter counts as one.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Node numbers count from 1 and coordinates from slot 0. Both the node count and the array size
// are tested because they are kept separately and may differ.
bool ValidNode(const Job& job, int node) {
  return node >= 1 && node <= job.NodeCount && Has(job.NodeCoords, node - 1);
}

// Does no checking of its own; the node must have passed ValidNode.
Point NodeCoordsOf(const Job& job, int node) {
  const auto& c = job.NodeCoords[static_cast<std::size_t>(node - 1)];
  return {c[0], c[1]};
}

bool Deviated(const Job& job) {
  return job.GeomNonLinear && job.MarkedDeviation;
}

// Where a node is drawn: moved by its initial deviation while the deviated
// frame is shown; its kept coordinates in a job that marks its deviations;
// else the coordinates as entered.
Point NodePosition(const FramePlot2D& p, int node) {
  const Job& job = p.job;
  // The display switch wins over the job's kept coordinates: while it is on, the position is
  // computed afresh and DeviatedCoords is not read.
  if (p.State.Display.DeviationsShown) {
    const auto at = DeviatedNodePosition(job, node, true);
    return {at[0], at[1]};
  }
  if (Deviated(job) && Has(job.DeviatedCoords, node - 1)) {
    const auto& c = job.DeviatedCoords[static_cast<std::size_t>(node - 1)];
    return {c[0], c[1]};
  }
  return NodeCoordsOf(job, node);
}

// A beam's ends as drawn: nodes at their drawn positions (or as entered),
// moved by the eccentric offsets where they count.
struct BeamEnds {
  Point nodeI, nodeJ;  // the nodes
  Point i, j;          // the beam's ends
  bool eccentric = false;
  double length = 0.0, cos = 1.0, sin = 0.0;
};

// Returns false before touching `ends` when the beam or one of its nodes is unusable. Callers
// reuse one BeamEnds over their loops, so after a false result it still holds an earlier beam and
// must not be read.
bool EndsOf(const FramePlot2D& p, int beam, bool eccentricCounts, bool asDrawn, BeamEnds& ends) {
  const Job& job = p.job;
  if (beam < 1 || beam > job.BeamCount || !Has(job.BeamNodes, beam - 1)) return false;
  const auto& nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
  if (nodes[0] == 0 || nodes[1] == 0 || !ValidNode(job, nodes[0]) || !ValidNode(job, nodes[1]))
    return false;
  ends.nodeI = asDrawn ? NodePosition(p, nodes[0]) : NodeCoordsOf(job, nodes[0]);
  ends.nodeJ = asDrawn ? NodePosition(p, nodes[1]) : NodeCoordsOf(job, nodes[1]);
  ends.i = ends.nodeI;
  ends.j = ends.nodeJ;
  ends.eccentric = false;
  if (eccentricCounts && job.EccentricConnectionsPresent && Has(job.BeamEccentricities, beam - 1)) {
    const auto& e = job.BeamEccentricities[static_cast<std::size_t>(beam - 1)];
    ends.i = {ends.i.x + e[0], ends.i.y + e[1]};
    ends.j = {ends.j.x + e[2], ends.j.y + e[3]};
    // Offsets of zero do not count as eccentric, so callers draw no link lines of zero length
    // between node and beam end.
    ends.eccentric = e[0] != 0.0 || e[1] != 0.0 || e[2] != 0.0 || e[3] != 0.0;
  }
  const double dx = ends.j.x - ends.i.x;
  const double dy = ends.j.y - ends.i.y;
  ends.length = std::hypot(dx, dy);
  // Guards the division. With length 0 Along gives end i for whatever direction is stored.
  if (ends.length != 0.0) {
    ends.cos = dx / ends.length;
    ends.sin = dy / ends.length;
  } else {
    ends.cos = 1.0;
    ends.sin = 1.0;
  }
  return true;
}

Point Along(const BeamEnds& b, double fraction) {
  return {b.i.x + fraction * b.length * b.cos, b.i.y + fraction * b.length * b.sin};
}

void PlotLine(FramePlot2D& p, Point a, Point b) {
  p.Canvas.WorldLine(p.Mapping, a.x, a.y, b.x, b.y);
}

// Makes the plot rectangle the drawing area. Device positions are then relative to its corner,
// which is why code that needs window pixels adds PlotClipLeft and PlotClipTop.
void DrawingViewport(FramePlot2D& p, bool clip) {
  const PlotMapping& m = p.Mapping;
  SetPlotViewport(p.Canvas, m.PlotClipLeft, m.PlotClipTop, m.PlotClipRight, m.PlotClipBottom, clip);
}

// The prismatic marks are indexed by the beam number itself, unlike the property rows and most
// other beam arrays here, which use beam - 1.
bool Prismatic(const Job& job, int beam) {
  return Flag(job.BeamProps.Prismatic, beam);
}

// Null when the beam has no row; callers must supply their own fallback. The pointer refers into
// the job's array and is good only until that array is resized.
const PropertyRow* RowOf(const Job& job, int beam) {
  return Has(job.BeamProps.PropertyRows, beam - 1)
             ? &job.BeamProps.PropertyRows[static_cast<std::size_t>(beam - 1)]
             : nullptr;
}

// Beams numbered above the count taken before the walls were added belong to the wall meshes. With
// 20 beams before, beam 21 is the first of them; such beams get no number and no axis arrow.
bool WallMeshBeam(const Job& job, int beam) {
  return job.CalculateShearWalls && job.BeamCountBeforeWalls > 0 && beam > job.BeamCountBeforeWalls;
}

// Ten walls have their own colour; an eleventh and later wall falls back to red, the colour of
// wall 1.
TColour WallColour(int wall) {
  static constexpr TColour colours[] = {ColourRed,     ColourNavy,  ColourBlack,  ColourBlue,
                                        ColourFuchsia, ColourOlive, ColourPurple, ColourTeal,
                                        ColourMaroon,  ColourLime};
  return wall >= 1 && wall <= 10 ? colours[wall - 1] : ColourRed;
}

// The point of a wall mesh node: a model node once the meshes are numbered
// into the model, else a point of the wall's own mesh.
bool MeshNodePoint(const Job& job, int wall, int element, int corner, Point& point, int& index) {
  if (job.WallMeshMerged) {
    if (!Has(job.WallNodesTotal, wall - 1)) return false;
    const auto& total = job.WallNodesTotal[static_cast<std::size_t>(wall - 1)];
    if (!Has(total.TriangleNodes, element)) return false;
    // Here `index` is a slot in the model's NodeCoords, so its node number is index + 1. In the
    // unmerged branch below it is a slot in this wall's own point list. Callers that print numbers
    // must tell the two apart. `corner` is not checked and must be 0 to 5.
    index =
        total.TriangleNodes[static_cast<std::size_t>(element)][static_cast<std::size_t>(corner)];
    if (!Has(job.NodeCoords, index)) return false;
    point = {job.NodeCoords[static_cast<std::size_t>(index)][0],
             job.NodeCoords[static_cast<std::size_t>(index)][1]};
    return true;
  }
  if (!Has(job.WallMeshes, wall - 1)) return false;
  const auto& mesh = job.WallMeshes[static_cast<std::size_t>(wall - 1)];
  if (!Has(mesh.Triangles, element)) return false;
  index = mesh.Triangles[static_cast<std::size_t>(element)][static_cast<std::size_t>(corner)];
  if (!Has(mesh.Points, index)) return false;
  point = {mesh.Points[static_cast<std::size_t>(index)].X,
           mesh.Points[static_cast<std::size_t>(index)].Y};
  return true;
}

// The unmerged mesh keeps its triangle count apart from the array, so the smaller of the two is
// used; a wall without a mesh gives 0 and its drawing loops do nothing.
int ElementCount(const Job& job, int wall) {
  if (job.WallMeshMerged)
    return Has(job.WallNodesTotal, wall - 1)
               ? static_cast<int>(
                     job.WallNodesTotal[static_cast<std::size_t>(wall - 1)].TriangleNodes.size())
               : 0;
  if (!Has(job.WallMeshes, wall - 1)) return 0;
  const auto& mesh = job.WallMeshes[static_cast<std::size_t>(wall - 1)];
  return std::min<int>(mesh.TriangleCount, static_cast<int>(mesh.Triangles.size()));
}

// Joins consecutive nodes and does not close the figure itself: five stored nodes give four lines,
// so a closed outline has to repeat its first node at the end.
void PolygonThroughNodes(FramePlot2D& p, const TypeKnopenSchijven& polygon, bool numbers) {
  const Job& job = p.job;
  const int count = std::min<int>(polygon.Count, static_cast<int>(polygon.Nodes.size()));
  for (int k = 0; k + 1 < count; ++k) {
    const int a = polygon.Nodes[static_cast<std::size_t>(k)];
    const int b = polygon.Nodes[static_cast<std::size_t>(k + 1)];
    // A segment with an unusable node is left out, but its number is still used up: the labels
    // come from k, so the later segments keep theirs.
    if (!ValidNode(job, a) || !ValidNode(job, b)) continue;
    const Point pa = NodeCoordsOf(job, a);
    const Point pb = NodeCoordsOf(job, b);
    PlotLine(p, pa, pb);
    if (numbers) {
      p.Canvas.SetPlotFont(p.Canvas.PlotFontSize - 3, ColourRed, false);
      p.Canvas.TextOutWorld(p.Mapping, "(" + FormatInt(k + 1) + ")", 0.5 * (pa.x + pb.x),
                            0.5 * (pa.y + pb.y));
    }
  }
}

void DrawShearWalls(FramePlot2D& p) {
  const Job& job = p.job;
  PlotCanvas& c = p.Canvas;
  const PlotMapping& m = p.Mapping;
  const FramePlotWindows& w = p.Windows;
  DrawingViewport(p, false);
  // Half the arm length of the node crosses, taken per axis from the visible range so that the
  // crosses keep their screen size under zoom: a range of 30 gives 0.2 to either side.
  const double crossX = std::fabs(m.PlotXMax - m.PlotXMin) / 150.0;
  const double crossY = std::fabs(m.PlotYMax - m.PlotYMin) / 150.0;
  // Running totals of the walls already passed, which make element and node numbers continue from
  // wall to wall. After a wall of 40 elements the next one starts at (41).
  int elementsBefore = 0;
  int nodesBefore = 0;
  for (int wall = 1; wall <= job.ShearWallCount; ++wall) {
    c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
    if (w.WallSupportWindowOpen && wall == w.WallSupportChosenWall)
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 3);
    // The wall chosen in the support window stands out by a thick solid outline; the holes go back
    // to the thin dotted pen below.
    if (!job.WallMeshMerged) {
      if (Has(job.WallOutlines, wall - 1))
        PolygonThroughNodes(p, job.WallOutlines[static_cast<std::size_t>(wall - 1)],
                            w.WallSupportWindowOpen);
      c.SetPlotPen(ColourRed, PenDot, PenModeCopy, 1);
      if (Has(job.WallHoles, wall - 1))
        for (const auto& hole : job.WallHoles[static_cast<std::size_t>(wall - 1)])
          PolygonThroughNodes(p, hole, false);
    }
    const int elements = ElementCount(job, wall);
    // While the wall support window is open the mesh is hidden and only the outlines, with their
    // numbered edges, remain.
    if (!w.WallSupportWindowOpen && elements > 0) {
      for (int e = 0; e < elements; ++e) {
        if (w.LoadPlotActive)
          c.SetPlotPen(ColourGray, PenDot, PenModeCopy, 1);
        else
          c.SetPlotPen(WallColour(wall), PenSolid, PenModeCopy, 1);
        std::array<Point, 3> corners;
        bool complete = true;
        for (int k = 0; k < 3; ++k) {
          int index = 0;
          // The call stands before `complete` so that the short circuit cannot skip it: the
          // remaining corners are still fetched after one has failed.
          complete = MeshNodePoint(job, wall, e, k, corners[static_cast<std::size_t>(k)], index) &&
                     complete;
        }
        // The first three nodes are the triangle's vertices; (k + 1) % 3 joins the last back to
        // the first. An incomplete triangle gets no lines, though its findable nodes still get
        // crosses below.
        if (complete)
          for (int k = 0; k < 3; ++k) PlotLine(p, corners[k], corners[(k + 1) % 3]);
        double lx = 0.0, ly = 0.0;
        if (w.PlotShearWallNumbers && WallElementLabelPoint(job, wall, e, lx, ly)) {
          c.SetPlotFont(c.PlotFontSize - 3, ColourBlue, false);
          c.TextOutWorld(m, "(" + FormatInt(1 + elementsBefore + e) + ")", lx, ly);
        }
      }
      c.SetPlotPen(ColourGray, PenSolid, PenModeCopy, 1);
      c.SetPlotFont(c.PlotFontSize - 3, ColourGray, false);
      for (int e = 0; e < elements; ++e) {
        // An element has six nodes. Nodes shared by neighbouring elements are drawn once per
        // element, at the same place.
        for (int k = 0; k < 6; ++k) {
          Point q;
          int index = 0;
          if (!MeshNodePoint(job, wall, e, k, q, index)) continue;
          PlotLine(p, {q.x - crossX, q.y}, {q.x + crossX, q.y});
          PlotLine(p, {q.x, q.y - crossY}, {q.x, q.y + crossY});
          if (!w.PlotWallMeshNodes) continue;
          // A merged index is already model-wide. Otherwise the points of earlier walls are added:
          // 25 points before and index 4 give node 30.
          const int number = job.WallMeshMerged ? index + 1 : 1 + nodesBefore + index;
          // Notice drops repeats, so however many nodes exceed the count, one message is queued.
          if (number > job.WallNodeCount) p.Notice(0, "Iets fout");
          if (job.WallMeshMerged)
            c.TextOutWorld(m, FormatInt(number), q.x, q.y);
          else
            c.TextOutWorld(m, FormatInt(number), q.x, q.y + 0.6 * crossY);
        }
      }
    }
    // Advanced outside the drawing branch, so the numbering does not depend on whether this wall's
    // mesh was shown.
    elementsBefore += elements;
    if (Has(job.WallMeshes, wall - 1))
      nodesBefore += job.WallMeshes[static_cast<std::size_t>(wall - 1)].PointCount;
  }
}

// Tapered beams stand out in maroon and thicker, but only in a static job; in other jobs they look
// like prismatic ones.
void BeamPen(FramePlot2D& p, int beam, int style) {
  const Job& job = p.job;
  if (Prismatic(job, beam) || !job.StaticCalculation)
    p.Canvas.SetPlotPen(ColourGreen, style, PenModeCopy, 2);
  else
    p.Canvas.SetPlotPen(ColourMaroon, style, PenModeCopy, 3);
}

// Dotted reference under the deviated frame: EndsOf is asked for the coordinates as entered, while
// DrawBeams asks for the positions as drawn.
void DrawUndeviatedOutline(FramePlot2D& p) {
  const Job& job = p.job;
  PlotCanvas& c = p.Canvas;
  const bool eccentric = job.StaticCalculation;
  BeamEnds b;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!EndsOf(p, beam, eccentric, false, b)) continue;
    BeamPen(p, beam, PenDot);
    PlotLine(p, b.i, b.j);
    if (b.eccentric) {
      c.SetPlotPen(ColourGreen, PenDot, PenModeCopy, 3);
      PlotLine(p, b.nodeI, b.i);
      PlotLine(p, b.nodeJ, b.j);
    }
  }
}

void DrawBeams(FramePlot2D& p, double ax, double ay) {
  const Job& job = p.job;
  PlotCanvas& c = p.Canvas;
  const PlotMapping& m = p.Mapping;
  const JobDisplayState& d = p.State.Display;
  const bool deviated = Deviated(job) || d.DeviationsShown;
  // A negative shift in model units, 2 percent of the visible height, that keeps the number off
  // the beam line at the same screen distance for any zoom.
  const double numberShift = -0.02 * std::fabs(m.PlotYMax - m.PlotYMin);
  const bool axes = p.PlotModelMode == 1 && p.Options.ShowLocalAxisDirection;
  BeamEnds b;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!EndsOf(p, beam, job.StaticCalculation, true, b)) continue;
    // Pen choice by rank: the marked beam first, then thread beams, then the pen of the beam's
    // kind. A marked thread beam is therefore drawn solid red.
    const bool marked = d.MarkBeamOn && beam == d.MarkedBeamNo;
    if (marked)
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 3);
    else if (job.ThreadBeamsOn && Has(job.BeamProps.ThreadBeams, beam - 1) &&
             job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)].IsThread)
      c.SetPlotPen(ColourGreen, PenDash, PenModeCopy, 1);
    else
      BeamPen(p, beam, PenSolid);
    if (p.Windows.FrameBeamLinesOn) PlotLine(p, b.i, b.j);
    // The links from the nodes to the offset beam ends; dotted while the frame is shown deviated.
    if (b.eccentric && p.Windows.FrameBeamLinesOn) {
      c.SetPlotPen(ColourGreen, deviated ? PenDot : PenSolid, PenModeCopy, 3);
      PlotLine(p, b.nodeI, b.i);
      PlotLine(p, b.nodeJ, b.j);
    }
    const bool meshBeam = WallMeshBeam(job, beam);
    if (axes && !meshBeam) {
      c.SetPlotPen(ColourTeal, PenSolid, PenModeCopy, 1);
      const double alpha = std::atan2(b.j.y - b.i.y, b.j.x - b.i.x);
      const Point mid{0.5 * (b.i.x + b.j.x), 0.5 * (b.i.y + b.j.y)};
      // Two strokes from the midpoint form an arrowhead that points from end i to end j. For a
      // horizontal beam running to the right alpha is 0, the sines are -0.707 and 0.707, and both
      // strokes go back to the left, one to either side of the beam. ax and ay differ so that the
      // size can follow each axis's own scale.
      const double q = std::numbers::pi / 4;
      PlotLine(p, mid, {mid.x + ax * std::sin(alpha - q), mid.y - ay * std::sin(alpha + q)});
      PlotLine(p, mid, {mid.x - ax * std::sin(alpha + q), mid.y - ay * std::sin(alpha - q)});
    }
    if (d.ShowBeamNumbers && !p.Windows.WallSupportWindowOpen && !meshBeam) {
      std::string number = FormatInt(beam);
      // Longer numbers are cut, not rounded: beam 123456 shows as 12345.
      if (number.size() > 5) number.resize(5);
      c.SetPlotFont(c.PlotFontSize - 2, ColourFuchsia, false);
      // Off the midpoint, where the axis arrow and the section figure are drawn.
      const Point at = Along(b, 0.6);
      c.TextOutWorld(m, "(" + number + ")", at.x, at.y + numberShift);
    }
  }
}

// ---- Cross sections round a beam's midpoint ----------------------------------

struct SectionPen {
  // Draws in coordinates relative to the beam's midpoint, in model units. Turning swaps x and y of
  // both line ends, so one description of a section serves the strong and the weak axis.
  FramePlot2D& p;
  Point mid;
  bool turned;  // x and y exchanged: the figure turned by 90 degrees
  void L(double x1, double y1, double x2, double y2) {
    if (turned) {
      std::swap(x1, y1);
      std::swap(x2, y2);
    }
    PlotLine(p, {mid.x + x1, mid.y + y1}, {mid.x + x2, mid.y + y2});
  }
  // Takes half sizes, measured from the midpoint.
  void Rect(double hx, double hy) {
    L(-hx, -hy, hx, -hy);
    L(hx, -hy, hx, hy);
    L(hx, hy, -hx, hy);
    L(-hx, hy, -hx, -hy);
  }
};

// Returns whether a figure was drawn; on false the caller draws a plain rectangle instead. The
// type flags are tested independently, so a beam carrying two flags gets both figures. A solid
// rectangular section has no figure here and so ends up with that plain rectangle.
bool DrawSection(FramePlot2D& p, int beam, Point mid) {
  const Job& job = p.job;
  const auto& flags = job.BeamProps.EC3SectionTypeFlags;
  const auto& strong = job.BeamProps.EC3StrongAxisFlags;
  const auto& dim = job.BeamProps.EC3SectionDimensions;
  const long long k = beam - 1;
  const double f = p.Windows.BeamHeightFactor;
  // Reads a section dimension of this beam, converts it to the model's length unit and enlarges it
  // by the display factor.
  const auto D = [&](const std::vector<double>& v) {
    return f * SectionDimensionToModelUnit(job, PlotValueAt(v, k));
  };
  PlotCanvas& c = p.Canvas;
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  bool drawn = false;
  if (Flag(flags.IOrH, k)) {
    const double b = D(dim.IWidth), h = D(dim.IHeight), tw = D(dim.IWebThickness),
                 tf = D(dim.IFlangeThickness);
    // Flanges across the section's y direction (horizontal for the strong axis).
    SectionPen s{p, mid, !Flag(strong.IOrH, k)};
    // Both passes together give two flanges and the two faces of the web. With height 200 and
    // flange thickness 10 the flange faces lie at 100 and 90 on either side, and the web runs
    // between -90 and 90.
    const double outer = 0.5 * h, inner = 0.5 * h - tf, hb = 0.5 * b, hw = 0.5 * tw;
    for (const double sign : {-1.0, 1.0}) {
      s.L(-hb, sign * outer, hb, sign * outer);
      s.L(-hb, sign * inner, hb, sign * inner);
      s.L(sign * hw, -inner, sign * hw, inner);
      s.L(-hb, sign * outer, -hb, sign * inner);
      s.L(hb, sign * outer, hb, sign * inner);
    }
    drawn = true;
  }
  if (Flag(flags.RectangularHollow, k)) {
    double b = D(dim.RHSWidth), h = D(dim.RHSHeight);
    const double t = D(dim.RHSThickness);
    // Swapping width and height has the same effect as turning the pen, which is why the pen below
    // is not turned.
    if (!Flag(strong.RectangularHollow, k)) std::swap(b, h);
    SectionPen s{p, mid, false};
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    s.Rect(0.5 * b, 0.5 * h);
    c.SetPlotPen(ColourBlack, PenDot, PenModeCopy, 1);
    // The dotted rectangle runs along the middle of the wall, not its inner face: width 100 and
    // thickness 10 give 45, between the outer face at 50 and the inner at 40.
    s.Rect(0.5 * b - 0.5 * t, 0.5 * h - 0.5 * t);
    c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    drawn = true;
  }
  if (Flag(flags.CircularHollow, k)) {
    // Kept without the display factor, because it is combined with the unscaled area below; the
    // factor is applied to the finished radius.
    const double t = SectionDimensionToModelUnit(job, PlotValueAt(dim.CHSThickness, k));
    const PropertyRow* row = RowOf(job, beam);
    // A circular hollow section is a prismatic beam's.
    const double area = row != nullptr ? BeamSection2D(*row, true).Area() : 0.0;
    // The thickness is a divisor in the radius, so without one nothing is drawn and the caller
    // falls back to the rectangle.
    if (t > 0.0) {
      // No diameter is read; it follows from area = pi * t * (d - t), hence d = area / (pi * t) +
      // t. Thickness 5 and area 1492 give d = 100, so with factor 1 the radii are 50 and 45.
      const double outer = 0.5 * f * (area / (std::numbers::pi * t) + t);
      for (const double radius : {outer, outer - f * t}) {
        // The circle is drawn as a polygon of 15 sides.
        for (int i = 0; i < 15; ++i) {
          const double a1 = 2.0 * std::numbers::pi * i / 15.0;
          const double a2 = 2.0 * std::numbers::pi * (i + 1) / 15.0;
          PlotLine(p, {mid.x + radius * std::cos(a1), mid.y + radius * std::sin(a1)},
                   {mid.x + radius * std::cos(a2), mid.y + radius * std::sin(a2)});
        }
      }
      drawn = true;
    }
  }
  if (Flag(flags.UShape, k)) {
    const double b = D(dim.U1), h = D(dim.U2), tw = D(dim.U3), tf = D(dim.U4), e = D(dim.U6);
    // The web stands across the section's y direction, flanges towards +x
    // (turned: the web lies horizontal and the flanges point to growing Y).
    SectionPen s{p, mid, !Flag(strong.UShape, k)};
    // U6 is the distance from the back of the web to the midpoint. Width 80, web 6 and U6 = 20 put
    // the back at -20, the inner web face at -14 and the flange tips at 60.
    const double back = -e, face = -(e - tw), tip = b - e;
    const double outer = 0.5 * h, inner = 0.5 * h - tf;
    s.L(back, -outer, back, outer);
    s.L(face, -inner, face, inner);
    for (const double sign : {-1.0, 1.0}) {
      s.L(back, sign * outer, tip, sign * outer);
      s.L(face, sign * inner, tip, sign * inner);
      s.L(tip, sign * outer, tip, sign * inner);
    }
    drawn = true;
  }
  return drawn;
}

void DrawBeamHeights(FramePlot2D& p) {
  const Job& job = p.job;
  FramePlotWindows& w = p.Windows;
  const double factor = w.BeamHeightFactor;
  BeamEnds b;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!EndsOf(p, beam, job.EccentricConnectionsPresent, true, b)) continue;
    const PropertyRow* row = RowOf(job, beam);
    const PropertyRow none{};
    const PropertyRow& r = row != nullptr ? *row : none;
    // Distances from the beam axis to its outer faces: e and f on one side at ends i and j, g and
    // h on the other. The starting values do not reach the drawing, since a beam either sets all
    // four or is marked missing and skipped.
    double e = 0.1, f = 0.1, g = 0.1, h = 0.1;
    const bool prismatic = Prismatic(job, beam);
    const BeamSection2D section(r, prismatic);
    bool missing = false;
    if (prismatic) {
      // For a prismatic beam the distance is inertia divided by section modulus: 8000 / 800 = 10,
      // times the factor. A zero modulus would divide by zero, so it marks the beam as missing.
      if (r[PropModulusAbove] != 0.0)
        e = f = factor * section.Inertia() / r[PropModulusAbove];
      else
        missing = true;
      if (r[PropModulusUnder] != 0.0)
        g = h = factor * section.Inertia() / r[PropModulusUnder];
      else
        missing = true;
    } else {
      // A tapered beam is drawn symmetrically about its axis, half of each end's height to either
      // side, so e pairs with g and f with h.
      if (section.HeightI() != 0.0)
        e = g = factor * 0.5 * section.HeightI();
      else
        missing = true;
      if (section.HeightJ() != 0.0)
        f = h = factor * 0.5 * section.HeightJ();
      else
        missing = true;
    }
    if (missing) {
      // With the options dialog closed the option is switched off for good, not just for this
      // beam; the loop still finishes this drawing. With the dialog open the user is warned
      // instead, once, because the pending flag is cleared here, and not while the beam input
      // button is down.
      if (!w.OptionsDialogOpen) {
        p.Options.ShowSectionHeight2D = false;
        w.BeamHeightControlsVisible = false;
      } else if (w.SectionWarningPending != nullptr && *w.SectionWarningPending &&
                 !w.BeamInputButtonDown) {
        p.Notice(4323, Text(4323));
        *w.SectionWarningPending = false;
      }
      continue;
    }
    if (job.ThreadBeamsOn && Has(job.BeamProps.ThreadBeams, beam - 1)) {
      const TDraad& thread = job.BeamProps.ThreadBeams[static_cast<std::size_t>(beam - 1)];
      // A thread beam that is switched off in the current load case shows no section; its line is
      // still drawn by DrawBeams.
      if (thread.IsThread && Flag(thread.SwitchedOffInCase, job.LoadCaseIndex)) continue;
    }
    if (p.Options.ShowBeamLengths2D) {
      DrawBeamOutline2D(p, beam, true, e, f, g, h);
      continue;
    }
    const Point mid{0.5 * (b.i.x + b.j.x), 0.5 * (b.i.y + b.j.y)};
    // The order of the tests matters: DrawSection may assume complete dimensions. When one test
    // fails, or no figure exists for the section type, the plain rectangle is drawn.
    const bool drawn =
        prismatic && SectionDimensionsComplete(job, beam) && DrawSection(p, beam, mid);
    if (!drawn) DrawBeamOutline2D(p, beam, false, e, f, g, h);
  }
}

void DrawNodes(FramePlot2D& p) {
  const Job& job = p.job;
  PlotCanvas& c = p.Canvas;
  const PlotMapping& m = p.Mapping;
  DrawingViewport(p, false);
  // The stored screen positions are left as they were while a portal is being generated. Otherwise
  // they are rebuilt with one slot per node number; slot 0 is unused and a skipped node keeps (0,
  // 0).
  const bool store = !p.Windows.PortalGenerationActive;
  if (store) p.NodeScreenPositions.assign(static_cast<std::size_t>(job.NodeCount) + 1, {0, 0});
  int highest = job.NodeCount;
  // Once the wall meshes are merged, nodes numbered above the highest one used by a beam are not
  // marked. If the beams use nodes up to 30, node 31 is skipped here.
  if (job.WallMeshMerged) {
    highest = 0;
    const int beams = std::min<int>(job.BeamCount, static_cast<int>(job.BeamNodes.size()));
    for (int b = 0; b < beams; ++b)
      highest = std::max({highest, static_cast<int>(job.BeamNodes[static_cast<std::size_t>(b)][0]),
                          static_cast<int>(job.BeamNodes[static_cast<std::size_t>(b)][1])});
  }
  const double shiftX = -0.02 * std::fabs(m.PlotXMax - m.PlotXMin);
  const double shiftY = -0.02 * std::fabs(m.PlotYMax - m.PlotYMin);
  const bool numbers = p.State.Display.ShowNodeNumbers;
  for (int n = 1; n <= job.NodeCount; ++n) {
    if (!ValidNode(job, n)) continue;
    if (job.WallMeshMerged && n > highest) continue;
    const Point at = NodePosition(p, n);
    int dx = 0, dy = 0;
    NodeMark2D(p, dx, dy, n, at.x, at.y);
    // NodeMark2D reports positions inside the viewport; adding the viewport's corner gives pixels
    // of the whole picture, the same frame that BeamEndsOnScreen2D returns.
    if (store)
      p.NodeScreenPositions[static_cast<std::size_t>(n)] = {dx + m.PlotClipLeft,
                                                            dy + m.PlotClipTop};
    // Nodes added for the walls keep their mark and stored position but get no number here;
    // DrawShearWalls numbers mesh nodes under its own option.
    const bool meshNode =
        job.CalculateShearWalls && job.NodeCountBeforeWalls > 0 && n > job.NodeCountBeforeWalls;
    if (!numbers || meshNode) continue;
    c.SetPlotFont(c.PlotFontSize - 2, ColourBlue, true);
    if (job.WallMeshMerged)
      c.TextOutWorld(m, FormatInt(n), at.x + shiftX, at.y + shiftY);
    else
      c.TextOutDevice(dx, dy, FormatInt(n));
  }
}

// Spring entries per node, in their stored order, found once per plot.
std::vector<int> SpringEntriesByNode(const Job& job) {
  const auto& springs = job.SpringNodes;
  // Entries count from 1 with slot 0 unused, hence the - 1: arrays of 9 and 11 slots hold at most
  // 8 usable entries.
  const int count =
      std::min<int>(job.SpringNodeCount,
                    static_cast<int>(std::min(springs.Nodes.size(), springs.Constants.size())) - 1);
  std::vector<int> entries;
  for (int k = 1; k <= count; ++k) entries.push_back(k);
  // The sort is stable, so several springs on one node are drawn in the order they were stored.
  std::stable_sort(entries.begin(), entries.end(), [&](int a, int b) {
    return springs.Nodes[static_cast<std::size_t>(a)] < springs.Nodes[static_cast<std::size_t>(b)];
  });
  return entries;
}

// Nodes and sorted spring entries are walked side by side. `next` only moves forward, so the
// springs are passed over once instead of being searched for each node.
void DrawNodeSymbols(FramePlot2D& p) {
  const Job& job = p.job;
  const std::vector<int> springs = SpringEntriesByNode(job);
  std::size_t next = 0;
  for (int n = 1; n <= job.NodeCount; ++n) {
    // Also passes the entries of nodes that were skipped as invalid, so that they cannot hold up
    // later ones.
    while (next < springs.size() &&
           job.SpringNodes.Nodes[static_cast<std::size_t>(springs[next])] < n)
      ++next;
    if (!ValidNode(job, n)) continue;
    const Point at = NodePosition(p, n);
    // Supports are indexed by the node number itself, not by node - 1. Their symbols give way when
    // support reactions are displayed; the spring symbols stay.
    const bool supported = Has(job.NodeSupports, n);
    if (!p.State.Display.SupportReactionsChosen && supported) SupportSymbol(p, n, at.x, at.y);
    for (std::size_t s = next;
         s < springs.size() && job.SpringNodes.Nodes[static_cast<std::size_t>(springs[s])] == n;
         ++s) {
      const auto& k = job.SpringNodes.Constants[static_cast<std::size_t>(springs[s])];
      // A spring shows only in a direction the support leaves free, as a fixed direction makes it
      // ineffective. Without a support record the three directions count as free. Support
      // directions 0 to 2 go with spring constants 1 to 3.
      const auto free = [&](int d) {
        return !supported || job.NodeSupports[static_cast<std::size_t>(n)][d] > FreeSupport;
      };
      if (free(0)) SpringNodeXSymbol(p, at.x, at.y, k[1]);
      if (free(1)) SpringNodeYSymbol(p, at.x, at.y, k[2]);
      if (free(2)) SpringNodeRotationSymbol(p, at.x, at.y, k[3]);
    }
  }
}

// Both bounds are excluded: a stiffness of 0 and one from FreeThreshold upwards get no spring
// symbol.
bool IsSpring(double v) {
  return v > 0.0 && v < FreeThreshold;
}

// The symbols of a static job; false when a hinge entry ended them.
bool DrawStaticSymbols(FramePlot2D& p) {
  const Job& job = p.job;
  PlotCanvas& c = p.Canvas;
  const PlotMapping& m = p.Mapping;
  BeamEnds b;
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    // The records are indexed by beam number and exist only between PreparePlotModel2D and the end
    // of DrawFrameBase2D; without them the spring symbols are left out.
    if (!EndsOf(p, beam, true, true, b) || !Has(p.BeamEndPlotData, beam)) continue;
    if (b.length == 0.0) b.length = 1e-30;
    const BeamEndPlotRecord& r = p.BeamEndPlotData[static_cast<std::size_t>(beam)];
    // Symbols sit 5 percent inside the ends, clear of the node marks and of symbols of other beams
    // at the same node.
    const Point nearI = Along(b, 0.05);
    const Point nearJ = Along(b, 0.95);
    if (IsSpring(r.FlexuralI)) RotationalSpringSymbol(p, nearI.x, nearI.y);
    if (IsSpring(r.AxialI)) AxialSpringSymbol(p, nearI.x, nearI.y);
    if (IsSpring(r.FlexuralJ)) RotationalSpringSymbol(p, nearJ.x, nearJ.y);
    if (IsSpring(r.AxialJ)) AxialSpringSymbol(p, nearJ.x, nearJ.y);
  }

  if (job.InfluenceLineCount > 0 && !p.State.InfluenceLinesPending) {
    const auto& lines = job.InfluenceLines;
    // As with the springs, slot 0 of these arrays is unused, so the usable count is one less than
    // the shorter array.
    const int count =
        std::min<int>(job.InfluenceLineCount,
                      static_cast<int>(std::min(lines.Beams.size(), lines.Places.size())) - 1);
    DrawingViewport(p, false);
    for (int line = 1; line <= count; ++line) {
      double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
      BeamGeometry2D(job, lines.Beams[static_cast<std::size_t>(line)], length, xi, yi, xj, yj);
      if (length == 0.0) continue;
      // The stored place is a distance from end i. Place 1.5 on a beam of length 6 gives t = 0.25,
      // a quarter of the way along.
      const double t = lines.Places[static_cast<std::size_t>(line)] / length;
      const Point at{xi + t * (xj - xi), yi + t * (yj - yi)};
      c.SetPlotPen(ColourRed, PenSolid, PenModeCopy, 1);
      c.SetPlotBrush(BrushSolid, ColourRed);
      c.CircleWorld(m, R(0.01 * c.PlotWidth), at.x, at.y);
      c.SetPlotBrush(BrushBackwardDiagonal, ColourWhite);
      c.SetPlotPen(ColourBlue, PenSolid, PenModeCopy, 1);
      c.SetPlotFont(c.PlotFontSize - 2, ColourRed, true);
      c.TextOutWorld(m, FormatInt(line), 1.02 * at.x, 1.02 * at.y);
    }
    c.SetPlotFont(c.PlotFontSize - 1, ColourRed, false);
  }

  const int hinges = std::min<int>(job.HingeCount, static_cast<int>(job.HingeList.size()));
  for (int k = 0; k < hinges; ++k) {
    const THingeEntry& entry = job.HingeList[static_cast<std::size_t>(k)];
    const int beam = entry.Beam;
    if (beam < 1 || beam > job.BeamCount || !Has(job.BeamNodes, beam - 1)) continue;
    const auto& nodes = job.BeamNodes[static_cast<std::size_t>(beam - 1)];
    // This ends the whole function, not just this hinge: the remaining hinges, the plastic hinges
    // and the coupled-node marks are left out as well, and the caller then stops its own symbols
    // too.
    if (nodes[0] > job.NodeCount || nodes[1] > job.NodeCount) return false;
    if (!EndsOf(p, beam, true, true, b)) continue;
    const BeamEndPlotRecord r = Has(p.BeamEndPlotData, beam)
                                    ? p.BeamEndPlotData[static_cast<std::size_t>(beam)]
                                    : BeamEndPlotRecord{};
    // End code 1 is end i, 2 is end j and 3 is both, so code 3 passes both tests.
    if (entry.EndCode == 1 || entry.EndCode == 3) {
      const Point at = Along(b, 0.05);
      HingeSymbol(p, r.PlasticI != 0, at.x, at.y);
    }
    if (entry.EndCode == 2 || entry.EndCode == 3) {
      const Point at = Along(b, 0.95);
      HingeSymbol(p, r.PlasticJ != 0, at.x, at.y);
    }
  }

  // These hinges come from the stiffness data and need no entry in the hinge list. Where both
  // exist the plastic symbol is drawn last, at the same place.
  if (job.PlasticHinges) {
    for (int beam = 1; beam <= job.BeamCount; ++beam) {
      if (!Has(job.BeamEndStiffness2D, beam - 1) || !EndsOf(p, beam, true, true, b)) continue;
      const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[static_cast<std::size_t>(beam - 1)];
      if (s.PlasticHingeI) {
        const Point at = Along(b, 0.05);
        HingeSymbol(p, true, at.x, at.y);
      }
      if (s.PlasticHingeJ) {
        const Point at = Along(b, 0.95);
        HingeSymbol(p, true, at.x, at.y);
      }
    }
  }

  const FramePlotWindows& w = p.Windows;
  // Marks the nodes coupled to the 3D model. This flag array counts from slot 0, and the marks
  // stand at the coordinates as entered, not at deviated positions.
  if (w.Window3DOpen && !w.DrawIn2DCopyTo3DOpen) {
    DrawingViewport(p, false);
    c.SetPlotBrush(BrushSolid, ColourBlue);
    for (int n = 1; n <= job.NodeCount; ++n) {
      if (!Flag(w.PortalCoupledNodes, n - 1) || !ValidNode(job, n)) continue;
      const Point at = NodeCoordsOf(job, n);
      c.SquareMarkWorld(m, ColourBlue, 4, at.x, at.y);
    }
  }
  return true;
}

}  // namespace

// Number and text must both match for a notice to count as a repeat, so drawing loops may call
// this freely.
void FramePlot2D::Notice(int textNo, const std::string& text) {
  for (const PlotNotice& n : Notices)
    if (n.TextNo == textNo && n.Text == text) return;
  Notices.push_back({textNo, text});
}

// A notice with a text number is a warning, one numbered 0 is information. The list is emptied
// afterwards, so the next drawing can report the same thing again.
void ShowPlotNotices(FramePlot2D& plot, UserInterface& ui) {
  for (const PlotNotice& n : plot.Notices)
    ui.Show(n.TextNo != 0 ? MessageKind::Warning : MessageKind::Information, n.TextNo, n.Text);
  plot.Notices.clear();
}

void DrawFrameBase2D(FramePlot2D& plot, int kind, const std::string& title, bool showTicks) {
  PlotMapping& m = plot.Mapping;
  // The window kind in the mapping is borrowed for this drawing, since PlotGeometry2D reads it to
  // decide on a refit; it is put back at the end.
  const std::uint8_t savedKind = m.PlotWindowKind;
  m.PlotWindowKind = static_cast<std::uint8_t>(kind);
  const PlotWindowState* window = plot.Windows.Window(kind);
  // An open window is rescaled on each drawing unless a zoom rectangle is active, whose chosen
  // range would otherwise be lost.
  if (window != nullptr && window->Open && !window->ZoomRectActive) m.RescalePlot = true;
  m.FillPlotWindow = plot.State.Display.FillPlotWindow;
  DrawGeometryAndSymbols2D(plot, kind, title, showTicks);
  // The shrink gives back the memory too. The next drawing therefore needs PreparePlotModel2D
  // again.
  plot.BeamEndPlotData.clear();
  plot.BeamEndPlotData.shrink_to_fit();
  m.PlotWindowKind = savedKind;
}

void PreparePlotModel2D(FramePlot2D& plot) {
  const Job& job = plot.job;
  // One slot more than there are beams, so the beam number is the index. A negative count is taken
  // as 0 and still gives one slot.
  plot.BeamEndPlotData.assign(static_cast<std::size_t>(std::max(0, job.BeamCount)) + 1, {});
  for (int beam = 1; beam <= job.BeamCount; ++beam) {
    if (!Has(job.BeamEndStiffness2D, beam - 1)) continue;
    const TBeamEndStiffness2D& s = job.BeamEndStiffness2D[static_cast<std::size_t>(beam - 1)];
    BeamEndPlotRecord& r = plot.BeamEndPlotData[static_cast<std::size_t>(beam)];
    r.FlexuralI = s.FlexuralI;
    r.FlexuralJ = s.FlexuralJ;
    // A job with plastic hinges stores the hinge marks and leaves the axial values at their
    // defaults; other jobs do the reverse.
    if (job.PlasticHinges) {
      r.PlasticI = s.PlasticHingeI ? 1 : 0;
      r.PlasticJ = s.PlasticHingeJ ? 1 : 0;
    } else {
      r.AxialI = s.AxialI;
      r.AxialJ = s.AxialJ;
    }
  }
  plot.Mapping.AspectFractionX = 1.0;
  plot.Mapping.AspectFractionY = 1.0;
  // Mode 1 turns on the axis legend, and the axis arrows if their option is set.
  plot.PlotModelMode = 1;
}

void DrawGeometryAndSymbols2D(FramePlot2D& plot, int, const std::string& title, bool showTicks) {
  // Must come first: it begins the canvas and settles the mapping that the symbols are then placed
  // with.
  PlotGeometry2D(plot, title, "", showTicks);
  plot.SymbolsStopped = false;
  const Job& job = plot.job;
  DrawNodeSymbols(plot);
  if (job.StaticCalculation) {
    if (!DrawStaticSymbols(plot)) {
      // Leaves a trace for the caller that the picture is incomplete; the foundation symbols below
      // are skipped as well.
      plot.SymbolsStopped = true;
      return;
    }
  } else if (job.MassesPresent) {
    for (int n = 1; n <= job.NodeCount; ++n) {
      if (!Has(job.NodeMasses, n - 1) || !ValidNode(job, n)) continue;
      const auto& mass = job.NodeMasses[static_cast<std::size_t>(n - 1)];
      // One positive value is enough for the symbol. It is drawn at the coordinates as entered.
      if (mass[0] > 0.0 || mass[1] > 0.0) {
        const Point at = NodeCoordsOf(job, n);
        MassSymbol(plot, at.x, at.y);
      }
    }
  }
  // These arrays count from slot 0, unlike the spring nodes. They store beam numbers from 1, while
  // FoundationSymbol is handed the number less 1.
  const int foundations = std::min<int>(
      job.SpringBeamCount,
      static_cast<int>(std::min(job.SpringBeams.Beams.size(), job.SpringBeams.Moduli.size())));
  for (int k = 0; k < foundations; ++k)
    if (job.SpringBeams.Moduli[static_cast<std::size_t>(k)][1] > 0.0)
      FoundationSymbol(plot, job.SpringBeams.Beams[static_cast<std::size_t>(k)] - 1);
}

void PlotGeometry2D(FramePlot2D& plot, const std::string& title, const std::string& subtitle,
                    bool showTicks) {
  PlotCanvas& c = plot.Canvas;
  PlotMapping& m = plot.Mapping;
  const Job& job = plot.job;
  const JobDisplayState& d = plot.State.Display;
  const FramePlotWindows& w = plot.Windows;

  // ---- Frame and title band ----
  c.BeginPlotCanvas();
  const int W = c.PlotWidth;
  const int H = c.PlotHeight;
  SetPlotViewport(c, 0, 0, W, H, true);
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 2);
  c.SetPlotBrush(BrushClear, ColourWhite);
  c.RectangleDevice(0, 0, W, H);
  // For a height of 800 the title band is 100 high and the bottom margin 80. The top margin is
  // doubled to 200 once the band is finished, which makes room for the legends, so code that
  // places things in the band must run before that.
  m.PlotMarginTop = R(0.125 * H);
  m.PlotMarginBottom = R(0.1 * H);
  c.DeviceLine(0, m.PlotMarginTop, W, m.PlotMarginTop);
  if (d.DiagramBackgroundFill) {
    const TColour fill = MakeRGB(d.DiagramFillR, d.DiagramFillG, d.DiagramFillB);
    if (c.HasPixelAccess()) {
      // The fill spreads until it meets black, so the border and the line under the band have to
      // be drawn before it. The starting point at 5 percent of the height lies inside the band,
      // which ends at 12.5 percent.
      c.FloodFillDevice(R(0.1 * W), R(0.05 * H), ColourBlack, FillBorder, fill, BrushSolid);
    } else {
      // Vector targets cannot flood-fill: the band is
      // filled as a rectangle inside the border lines instead.
      const PlotPen pen = c.Pen();
      // Keeps the rectangle off the border lines by their own pen width, since it would otherwise
      // paint over them. Pen and brush are set back afterwards for the caption box.
      const int inset = std::max(1, pen.Width);
      c.RestorePen(PlotPen{fill, PenSolid, PenModeCopy, 1});
      c.SetPlotBrush(BrushSolid, fill);
      c.RectangleDevice(inset, inset, W - inset + 1, m.PlotMarginTop - inset / 2);
      c.SetPlotBrush(BrushClear, ColourWhite);
      c.RestorePen(pen);
    }
  }
  c.DrawLogoBitmap();
  c.RectangleDevice(R(0.75 * W), R(0.6 * m.PlotMarginTop), W, m.PlotMarginTop);
  c.SetPlotFont(c.PlotFontSize - 3, ColourRed, false);
  c.TextOutDevice(R(0.75 * W) + 5, R(0.65 * m.PlotMarginTop),
                  JobCaptionName(plot.State.JobFileName));
  {
    // A long title in a narrow window is set smaller, down to a readable
    // least size, rather than run off the right edge of the frame.
    const std::string shown = Utf8Prefix(title, MaxTitleLength);
    const int x = R(0.025 * W) + 4;
    // With a plot font of 12 the title is tried at 11 and may shrink to 7; the floor of 6 applies
    // to small plot fonts. The measured width runs from x to 4 pixels before the right edge.
    SetFittingPlotFont(c, c.PlotFontSize - 1, std::max(6, c.PlotFontSize - 5), ColourRed, true, x, W - 4,
                       shown);
    c.TextOutDevice(x, R(0.008 * H), shown);
  }

  // ---- Envelope caption ----
  if (w.EnvelopeCaptionShown) {
    const std::string caption = w.EnvelopeBaseCaseChoice
                                    ? Text(4591) + w.EnvelopeBaseCaseRangeText
                                    : Text(4592) + w.EnvelopeCombinationRangeText;
    c.SetPlotFont(c.PlotFontSize - 3, ColourBlue, true);
    c.TextOutDevice(R(0.55 * W) + 4, R(0.01 * H), caption);
    if (d.EnvelopesChosen && w.EnvelopeReinforcementChoice) {
      const int x1 = R(0.5 * W), x2 = R(0.55 * W);
      // Two colour samples at 8 and 10 percent of the height. The last number raises the text by
      // that many pixels so that it lines up with its thick line.
      for (const auto& [colour, fy, textNo, up] : {std::tuple{ColourSkyBlue, 0.08, 4865, 10},
                                                   std::tuple{ColourMoneyGreen, 0.1, 4866, 6}}) {
        const int y = R(fy * H);
        c.SetPlotPen(colour, PenSolid, PenModeCopy, 5);
        c.DeviceLine(x1, y, x2, y);
        c.SetPlotFont(c.PlotFontSize - 4, colour, true);
        c.TextOutDevice(x2 + 5, y - up, Text(textNo));
      }
    }
  }

  // ---- Legends ----
  m.PlotMarginTop *= 2;
  if (d.ShowBeamNumbers) {
    c.SetPlotFont(c.PlotFontSize - 3, ColourFuchsia, false);
    c.TextOutDevice(R(0.016 * W), R(0.045 * H), Text(1988));
  }
  if (d.ShowNodeNumbers) {
    c.SetPlotFont(c.PlotFontSize - 3, ColourBlue, false);
    c.TextOutDevice(R(0.0162 * W), R(0.075 * H), Text(1989));
  }
  if (plot.PlotModelMode == 1) {
    c.SetPlotFont(c.PlotFontSize - 3, ColourTeal, false);
    c.TextOutDevice(R(0.825 * W), R(0.02 * H), Text(1990));
  }
  if (!subtitle.empty()) {
    c.SetPlotFont(c.PlotFontSize - 1, ColourRed, false);
    c.TextOutDevice(R(0.016 * W), R(0.085 * H), Utf8Prefix(subtitle, 50));
  }
  c.SetPlotFont(c.PlotFontSize - 1, ColourRed, false);

  // ---- Mapping and rulers ----
  const int kind = m.PlotWindowKind;
  // The range changes only when the window of this kind asked for it, so a user's zoom survives
  // ordinary repaints. It must come before the rulers and the arrow sizes, which both use the new
  // range.
  if ((kind == 1 && w.GeometryWindow.RefitRequested) ||
      (kind == 2 && w.LoadResultWindow.RefitRequested))
    FitPlotToModel(m, c, job, d, w);
  DrawScaleRulers(c, m, w, plot.Options.ScientificFormat, showTicks);
  // Arrow size per axis: a visible x range of 50 gives ax = 1, and the same range in y gives ay =
  // 1.5.
  const double ax = 0.5 * std::fabs(m.PlotXMax - m.PlotXMin) / 25.0;
  const double ay = 0.75 * std::fabs(m.PlotYMax - m.PlotYMin) / 25.0;

  // Walls come before the beams, so that beam lines and numbers lie on top of the mesh.
  if (job.CalculateShearWalls && job.ShearWallCount >= 1 && job.WallMeshesGenerated)
    DrawShearWalls(plot);

  // Beams stay inside the frame rectangle.
  DrawingViewport(plot, true);
  if (Deviated(job) || plot.State.Display.DeviationsShown) DrawUndeviatedOutline(plot);
  DrawBeams(plot, ax, ay);
  if (plot.Options.ShowSectionHeight2D && w.GeometryWindow.Open) DrawBeamHeights(plot);

  // Also leaves the viewport unclipped, so the symbols drawn after this function may cross the
  // edge of the plot rectangle.
  DrawNodes(plot);
  if (job.NodeCount < 1 && job.BeamCount < 1) {
    // The text is placed by fractions of the whole picture, so the viewport has to go back from
    // the plot rectangle first.
    SetPlotViewport(c, 0, 0, W, H, true);
    c.SetPlotFont(c.PlotFontSize, ColourRed, true);
    c.TextOutDevice(R(0.3 * W), R(0.4 * H), Text(4386));
    c.SetPlotFont(c.PlotFontSize - 1, ColourRed, false);
  }
}

// Draws either the beam's side view along its axis or a rectangle round its midpoint, from the
// four face distances that DrawBeamHeights works out.
void DrawBeamOutline2D(FramePlot2D& plot, int beam, bool alongLength, double e, double f, double g,
                       double h) {
  const Job& job = plot.job;
  BeamEnds b;
  if (!EndsOf(plot, beam, job.EccentricConnectionsPresent, true, b)) return;
  PlotCanvas& c = plot.Canvas;
  if (alongLength) {
    c.SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
    // (sin, -cos) is the beam's normal. For a beam along x it is (0, -1), so e and f go towards
    // smaller y and g and h towards larger y.
    const Point i1{b.i.x + b.sin * e, b.i.y - b.cos * e};
    const Point j1{b.j.x + b.sin * f, b.j.y - b.cos * f};
    const Point i2{b.i.x - b.sin * g, b.i.y + b.cos * g};
    const Point j2{b.j.x - b.sin * h, b.j.y + b.cos * h};
    PlotLine(plot, i1, j1);
    PlotLine(plot, i2, j2);
    PlotLine(plot, i1, i2);
    PlotLine(plot, j1, j2);
    return;
  }
  c.SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
  const Point mid{0.5 * (b.i.x + b.j.x), 0.5 * (b.i.y + b.j.y)};
  // A prismatic beam has no width to read here, so its rectangle is one model unit wide; a tapered
  // beam uses its own width times the factor.
  double l = 1.0;
  if (!Prismatic(job, beam)) {
    const PropertyRow* row = RowOf(job, beam);
    l = plot.Windows.BeamHeightFactor * (row != nullptr ? BeamSection2D(*row, false).Width() : 0.0);
  }
  // Averages the two ends, as the rectangle stands for the section at midspan: e = 10 and f = 20
  // give 15.
  const double top = mid.y - 0.5 * (e + f);
  const double bottom = mid.y + 0.5 * (g + h);
  const double left = mid.x - 0.5 * l;
  const double right = mid.x + 0.5 * l;
  PlotLine(plot, {left, top}, {right, top});
  PlotLine(plot, {right, top}, {right, bottom});
  PlotLine(plot, {right, bottom}, {left, bottom});
  PlotLine(plot, {left, bottom}, {left, top});
}

// On false, `from` and `to` are left unchanged. The ends follow the eccentric offsets and the
// drawn positions, so the result matches the lines on screen.
bool BeamEndsOnScreen2D(const FramePlot2D& plot, int beam, std::array<int, 2>& from,
                        std::array<int, 2>& to) {
  const Job& job = plot.job;
  BeamEnds b;
  if (!EndsOf(plot, beam, job.EccentricConnectionsPresent, true, b)) return false;
  const PlotMapping& m = plot.Mapping;
  from = {m.DeviceX(b.i.x) + m.PlotClipLeft, m.DeviceY(b.i.y) + m.PlotClipTop};
  to = {m.DeviceX(b.j.x) + m.PlotClipLeft, m.DeviceY(b.j.y) + m.PlotClipTop};
  return true;
}

bool SectionDimensionsComplete(const Job& job, int beam) {
  const auto& flags = job.BeamProps.EC3SectionTypeFlags;
  const auto& d = job.BeamProps.EC3SectionDimensions;
  const long long k = beam - 1;
  const auto positive = [k](std::initializer_list<const std::vector<double>*> values) {
    // Written as not greater than 0, so that a NaN fails as well as a zero, negative or missing
    // value.
    for (const auto* v : values)
      if (!(PlotValueAt(*v, k) > 0.0)) return false;
    return true;
  };
  if (Flag(flags.IOrH, k) &&
      !positive({&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness}))
    return false;
  if (Flag(flags.RectangularHollow, k) && !positive({&d.RHSWidth, &d.RHSHeight, &d.RHSThickness}))
    return false;
  if (Flag(flags.RectangularSolid, k) && !positive({&d.RectWidth, &d.RectHeight})) return false;
  if (Flag(flags.CircularHollow, k) && !positive({&d.CHSThickness})) return false;
  // U6 is not demanded here, because a zero is usable: it puts the back of the web on the beam's
  // midpoint. A beam without type flags passes too, and DrawSection then reports that it drew
  // nothing.
  if (Flag(flags.UShape, k) && !positive({&d.U1, &d.U2, &d.U3, &d.U4})) return false;
  return true;
}

// Brings a section dimension in millimetres to the model's length: 200 becomes 0.2 in the two
// systems that use metres and stays 200 in those that use millimetres.
double SectionDimensionToModelUnit(const Job& job, double value) {
  if (!job.UnitSystem.ISO_units) return 0.0;
  switch (job.UnitSystem.UnitNo) {
    case 1:  // kN, m
    case 3:  // N, m
      return value * 0.001;
    default:  // the systems in mm
      return value;
  }
}

// Places the label where two lines through the element's nodes cross. False means that a node is
// missing or no finite crossing exists; x and y may have been written even then, so use them only
// on true.
bool WallElementLabelPoint(const Job& job, int wall, int element, double& x, double& y) {
  std::array<Point, 6> n;
  for (int k = 0; k < 6; ++k) {
    int index = 0;
    if (!MeshNodePoint(job, wall, element, k, n[static_cast<std::size_t>(k)], index)) return false;
  }
  // The line through a and b (b's X nudged when the line would be vertical)
  // as y = slope x + offset.
  struct Straight {
    double slope, offset;
  };
  const auto through = [](Point a, Point b, bool nudge) {
    // The tiny shift keeps the division below from meeting a zero difference when both points
    // share the same x.
    if (nudge) b.x += 1e-6;
    const double slope = (b.y - a.y) / (b.x - a.x);
    return Straight{slope, a.y - slope * a.x};
  };
  const auto meet = [&](Straight s, Straight t) {
    // Parallel lines have no crossing. For y = x and y = -x + 2 the formula gives x = (2 - 0) / (1
    // + 1) = 1 and then y = 1.
    if (s.slope == t.slope) return false;
    x = (t.offset - s.offset) / (s.slope - t.slope);
    y = s.slope * x + s.offset;
    return std::isfinite(x) && std::isfinite(y);
  };
  // Nodes are stored 1 to 6; the array counts from 0.
  if (n[2].x == n[3].x) return meet(through(n[1], n[5], true), through(n[0], n[4], true));
  // The remaining cases avoid a vertical line: this side is known not to be one, and the second
  // line is switched to the one through the first and fifth node when the usual choice would be
  // vertical.
  const Straight side = through(n[2], n[3], false);
  if (n[1].x == n[5].x) return meet(side, through(n[0], n[4], false));
  return meet(side, through(n[1], n[5], false));
}

}  // namespace quorv
