// Every line of a 3D picture goes through DrawSegment3D: it takes the two
// ends in camera coordinates, adds the pan, clips the segment against the
// view pyramid |X| <= W, |Y| <= W, divides by the depth, maps the ends to
// device pixels and draws them in the style of the kind code's first letter
// (pen, arrow heads, labels, values), recording the device positions that
// the mouse handling reads. Draw3DBeam takes model points, turns them into
// camera coordinates and adds the eccentric links of a frame beam.
//
// Kinds: "G" frame beam ("G" + node I + "," + node J + ","), "R" lattice
// lines, "E" mass-cube edges, "H" section outlines, "a" plain lines, "B"
// foundation lines, "L" local axes, "X" "Y" "Z" global axes (never
// clipped), "K" nodal loads, "P" "Q" "W" "C" beam loads, "N" "D" "M" force
// diagrams, "w" reinforcement diagrams, "A" displacement lines, "S" hinges,
// "V" springs; any other letter draws nothing.
//
// Nothing is allocated per segment apart from label texts. Messages of a
// failing step are collected in the context and shown after the pass.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw2d/plot_colours.h"
#include "render3d/render_context_3d.h"

namespace quorv {

// The device end points of the segment being drawn; Cut1 and Cut2 tell
// that the clip moved that end onto the edge of the picture.
struct TDeviceSegment3D {
  int DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0;
  bool Cut1 = false, Cut2 = false;
};

// 1 X < -W, 2 X > W, 4 Y < -W, 8 Y > W.
int ClipOutcode3D(double X, double Y, double W);
// Clips the segment (pan already added) in place; false when nothing is
// left: wholly outside, wholly behind the eye, a zero denominator, a
// parameter that is not finite, or more than eight cuts.
bool ClipSegment3D(double& X1, double& Y1, double& W1, double& X2, double& Y2, double& W2);

void DrawSegment3D(Render3DContext& ctx, std::int32_t& code, TColour colour, TColour colour2,
                   double X1, double Y1, double W1, double X2, double Y2, double W2,
                   std::string_view kind, bool arrow, bool useColour2, bool link, double value);

// ---- Drawing steps, on device points -------------------------------------------------
// Strokes of 0.01 PlotWidth at +-45 degrees from the tip (x2, y2) back
// towards (x1, y1); with doubleHead a second head with its tip at 90 % of
// the segment. Nothing when an end lies left of or above the plot or beyond
// PlotWidth / PlotHeight.
void DrawArrowHead3D(Render3DContext& ctx, bool doubleHead, int x1, int y1, int x2, int y2);
// A green head at the middle of the segment, pointing from end 1 to end 2.
void DrawDirectionArrow3D(Render3DContext& ctx, const TDeviceSegment3D& s);
// The axis `letter` ('X', 'Y', 'Z') lengthened by a tenth, with its arrow
// head, its label and, in the geometry plot with the axis division on, the
// unit and the scale marks over NodeExtents3D.
void DrawGlobalAxis3D(Render3DContext& ctx, const TDeviceSegment3D& s, char letter,
                      TColour colour);
// A black local axis `letter` ('x', 'y', 'z'); z shows the Beta of CurBeam.
void DrawLocalAxis3D(Render3DContext& ctx, const TDeviceSegment3D& s, char letter);
void DrawPlainLine3D(Render3DContext& ctx, const TDeviceSegment3D& s);
// The device points of the two end nodes named in a "G" kind into
// ScreenPoints3D; nothing for a link, a code of no beam or node numbers that
// do not parse or lie outside the nodes.
void RecordBeamEndPositions3D(Render3DContext& ctx, const TDeviceSegment3D& s, std::int32_t code,
                              std::string_view kind, bool link);

// ---- Points ------------------------------------------------------------------------------
// Projects, draws and records one node or lattice point: a lattice point
// (not highlighted, with a lattice plane active) into LatticeScreenPoints3D,
// a node into ScreenPoints3D.
void DrawNode3D(Render3DContext& ctx, const Point3D& point, std::int32_t number, bool highlight);
// The lattice points of the active plane, gathered by ComputeModelBox3D,
// drawn with the camera of this pass (geometry plot only).
void DrawLatticePoints3D(Render3DContext& ctx);

// ---- Model-space lines -------------------------------------------------------------------
// The camera coordinates of the two ends (no pan: DrawSegment3D adds it).
void SegmentToCamera3D(const Render3DContext& ctx, const Point3D& a, const Point3D& b,
                       TCameraPoint3D& ca, TCameraPoint3D& cb);
// One model-space segment. With withBeam, code is twice the beam number:
// the beam is drawn between its ends shifted by its eccentricities (while
// the job has eccentric connections) and every eccentric end gets a green
// link; withSection adds the cross-section outline on pointI and pointJ.
void Draw3DBeam(Render3DContext& ctx, const Point3D& pointI, const Point3D& pointJ,
                std::int32_t& code, TColour colour, TColour colour2, std::string_view kind,
                bool arrow, bool useColour2, bool withBeam, bool withSection, double value);
// The cross-section outline of the beam of `code` placed on the two points.
void DrawBeamSection3D(Render3DContext& ctx, const Point3D& pointI, const Point3D& pointJ,
                       std::int32_t& code, double value);

}  // namespace quorv
