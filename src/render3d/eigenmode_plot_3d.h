// The shape of one eigenmode on the 3D frame: on every beam the axial line
// straight between the end values and the two bending lines as Hermite
// cubics through the end translations with the end rotations (turned into
// the beam's local axes) as slopes. The lines are computed once per mode in
// model space; a picture, or a frame of the animation, only scales them and
// draws them through the pass's camera. The animation swings the shape from
// +1 to -1 and back in 20 steps each way.
#pragma once

#include <cstdint>
#include <vector>

#include "render3d/render_context_3d.h"

namespace quorv {

struct Results;

// Intervals along each beam by the beam count: 60 up to 50 beams, down to
// 10 above 250.
std::int32_t EigenmodeIntervalCount3D(std::int32_t beamCount);

// v(x) = A x^3 + B x^2 + SI x + VI through VI and VJ with the end slopes SI
// and SJ on a beam of length L (> 0).
double ModeShapeCubic3D(double x, double L, double VI, double VJ, double SI, double SJ);

// The mode's lines of every beam, in model space: per beam Divisions + 1
// rest places and the mode's displacement there in global axes.
struct TModeShapeLines3D {
  std::int32_t Mode = 0;
  std::int32_t Divisions = 0;
  std::vector<std::int32_t> Beams;  // the beam (0-based) of each block
  std::vector<Point3D> Base;
  std::vector<Point3D> Shape;
};

// The lines of mode `mode` (1-based) for every beam of the job whose two
// nodes have their mode values and whose length is not 0; translations as
// the eigen run stores them, rotations times the run's length factor of the
// unit system. Empty for a mode the results do not hold.
void ComputeModeShapeLines3D(const Job& job, const Results& results, std::int32_t mode,
                             std::int32_t divisions, TModeShapeLines3D& lines);

// One picture of the lines at `factor` times the mode: red segments, the
// beam index as code.
void DrawModeShapeFrame3D(Render3DContext& ctx, const TModeShapeLines3D& lines, double factor);

// The frames of the animation: the frame index over the frame count is the
// fraction of the full amplitude drawn.
struct TModeAnimation3D {
  static constexpr std::int32_t Frames = 20;
  std::int32_t Count = 1;
  std::int32_t Index = 1;
  bool Descending = false;
  // The first frame of a new swing: full amplitude, then downwards.
  void Start() {
    Count = Index = Frames;
    Descending = false;
  }
  double Fraction() const { return Count != 0 ? static_cast<double>(Index) / Count : 0.0; }
  // One step on; at either extreme it turns and steps back once, so each
  // extreme is drawn twice.
  void Step();
};

// What a frame drawn after the pass needs of it: the plot rectangle, its
// mapping, the model box and the camera.
struct TModeShapeView3D {
  int PlotWidth = 0, PlotHeight = 0, PageOffsetX = 0, PageOffsetY = 0;
  TPlotRect3D PlotRect3D;
  TDeviceWindow3D DeviceWindow3D;
  TModelBox3D ModelBox3D{};
  TCamera3D Camera;
};
TModeShapeView3D KeepModeShapeView3D(const Render3DContext& ctx);
void ApplyModeShapeView3D(Render3DContext& ctx, const TModeShapeView3D& view);

// The content of plot kind 7 without animation: mode ctx.EigenmodeNo3D at
// the full amplitude ctx.EigenmodeAmplitude3D (the results of ctx.State).
void DrawEigenmodeShape3D(Render3DContext& ctx);

}  // namespace quorv
