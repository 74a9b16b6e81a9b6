// The camera of the 3D pictures: a true perspective from the eye point
// towards the view point, the rotation vector fixing which way is up and the
// eye angle the opening. At every pass the plot rectangle is sized, the box
// round the model gathered, every view component the user has not fixed
// given its default, and the camera axes built; model points then go to
// camera coordinates, are divided by their depth and mapped onto the plot
// rectangle, rounding halves to even (DeviceRound), with the pan added once
// before the division.
//
// The default eye stands 50 model diagonals away, so a default picture is
// nearly a parallel projection. Nothing here draws: the drawing steps are in
// segment_3d.h.
#pragma once

#include <array>
#include <cstdint>

#include "render3d/render_context_3d.h"

namespace quorv {

struct TData3Dplot;

// ---- Vectors ---------------------------------------------------------------
double VectorLength3D(const Point3D& v);
void VectorDifference3D(const Point3D& a, const Point3D& b, Point3D& r);  // r = a - b
void CrossProduct3D(const Point3D& a, const Point3D& b, Point3D& r);      // r = a x b
double DotProduct3D(const Point3D& a, const Point3D& b);
// r = v / length; r is left as it was when the length is 0 or not finite.
void NormalizeVector3D(const Point3D& v, Point3D& r, double length);

// ---- Device window -------------------------------------------------------------
// PlotRect3D and DeviceWindow3D from the plot size, the page offsets and the
// left margin (the top tenth stays free for titles and the legend); the
// free components of the rotation vector back to (0, 0, +-1).
void SetDeviceWindow3D(Render3DContext& ctx);
// rnd(sx x + ox), rnd(sy y + oy).
void ProjectedToDevice3D(const Render3DContext& ctx, int& devX, int& devY, double x, double y);

// ---- Model box and view defaults ---------------------------------------------------
// |rnd((max - min) / step)| for X, Y and Z of the lattice rectangle; 0 for a
// step that gives no finite count, and at most MaxLatticeIntervals3D.
inline constexpr std::int32_t MaxLatticeIntervals3D = 1000;
std::array<std::int32_t, 3> LatticeIntervalCounts3D(const TData3Dplot& plot);
// ModelBox3D from the active lattice plane (geometry plot only; its points
// are generated into Plot3D.LatticePoints3D and drawn later by
// DrawLatticePoints3D), the plot copy of the nodes and the nodes that no
// beam uses; a cube unless NoCube or beams are being entered.
void ComputeModelBox3D(Render3DContext& ctx, bool noCube);
// ComputeModelBox3D, then the default view point.
void ComputeViewPoint3D(Render3DContext& ctx);
// The default eye point and eye angle.
void ComputeEyePoint3D(Render3DContext& ctx);
// The focal factor, the camera axes and their offsets.
void SetupCamera3D(Render3DContext& ctx);

// ---- Projection ------------------------------------------------------------------
// X = F (u.P + tu), Y = F (v.P + tv), W = w.P + tw; without the pan.
TCameraPoint3D CameraCoordinates3D(const Render3DContext& ctx, const Point3D& p);
// x = X / W, y = Y / W, or X and Y themselves when W is 0.
void PerspectiveDivide3D(double X, double Y, double W, double& x, double& y);
// A model point to device pixels: camera coordinates, the pan, the division.
void ProjectPoint3D(const Render3DContext& ctx, const Point3D& p, int& devX, int& devY);

// ---- Current beam -----------------------------------------------------------------
// The renderer's current beam for beam index `beam` (0-based): nothing for an
// index outside the beams; an end whose node lies outside the nodes keeps its
// values; stops before the plan values when the plan length is 0 and the
// beam is not vertical, before the slope when the length is 0.
void RenderBeamAxes3D(Render3DContext& ctx, std::int32_t beam);

}  // namespace quorv
