// The camera of the 3D pictures: device window, look-at camera, pan,
// defaults, model box, lattice points and the renderer's beam axes, against
// values worked out by hand.
#include "render3d/camera_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine3d/beam_axes_3d.h"
#include "model/node_renumbering.h"
#include "render_fixture_3d.h"

namespace quorv::camera_3d_test {
namespace {

constexpr double Pi = std::numbers::pi;

TEST(DeviceWindow3D, MapsTheProjectedSquareOntoThePlotBelowTheTitleBand) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  SetDeviceWindow3D(ctx);
  EXPECT_EQ(ctx.PlotRect3D.Left, 1);
  EXPECT_EQ(ctx.PlotRect3D.Top, 60);
  EXPECT_EQ(ctx.PlotRect3D.Right, 799);
  EXPECT_EQ(ctx.PlotRect3D.Bottom, 599);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.sx, 399.0);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.ox, 400.0);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.sy, -269.5);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.oy, 329.5);

  struct Case {
    double x, y;
    int dx, dy;
  };
  // (0, 0) gives oy = 329.5 exactly, which rounds to the even 330.
  for (const Case& c : {Case{0, 0, 400, 330}, Case{1, 1, 799, 60}, Case{-1, -1, 1, 599},
                        Case{0.5, 0, 600, 330}, Case{-0.5, 0, 200, 330}}) {
    int dx = 0, dy = 0;
    ProjectedToDevice3D(ctx, dx, dy, c.x, c.y);
    EXPECT_EQ(dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(dy, c.dy) << c.x << "," << c.y;
  }
  // Absurd projected values reach the device clamped, never as overflow.
  int dx = 0, dy = 0;
  ProjectedToDevice3D(ctx, dx, dy, 1e300, std::nan(""));
  EXPECT_EQ(dx, 10000000);
  EXPECT_EQ(dy, 0);

  ctx.PageOffsetX = 100;
  ctx.PageOffsetY = 50;
  SetDeviceWindow3D(ctx);
  EXPECT_EQ(ctx.PlotRect3D.Left, 101);
  EXPECT_EQ(ctx.PlotRect3D.Top, 110);
  EXPECT_EQ(ctx.PlotRect3D.Right, 899);
  EXPECT_EQ(ctx.PlotRect3D.Bottom, 649);
}

// Without "fill window" both axes take the smaller scale about the same
// centre, so that projected distances keep their proportions on screen.
TEST(DeviceWindow3D, FillWindowOffGivesBothAxesTheSmallerScale) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  ctx.FillPlotWindow = false;
  SetDeviceWindow3D(ctx);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.sx, 269.5);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.sy, -269.5);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.ox, 400.0);
  EXPECT_DOUBLE_EQ(ctx.DeviceWindow3D.oy, 329.5);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ProjectedToDevice3D(ctx, x0, y0, 0.0, 0.0);
  ProjectedToDevice3D(ctx, x1, y1, 0.6, 0.4);  // a 6 x 4 rectangle's corner
  EXPECT_NEAR(static_cast<double>(x1 - x0) / (y0 - y1), 1.5, 0.01);
  // The display flag reaches the context.
  ProgramState state;
  state.Display.FillPlotWindow = false;
  const Job job;
  const Settings settings;
  EXPECT_FALSE(Render3DContext(job, state, settings, nullptr).FillPlotWindow);
}

TEST(DeviceWindow3D, ResetsTheFreeComponentsOfTheRotationVector) {
  Scene3D scene;
  scene.state.Plot3D.UpVector3D = {0.3, 0.4, 0.5};
  scene.state.Plot3D.UserViewFixed[6] = true;  // X kept
  scene.state.Display.AxisNormalDirection[2] = false;
  SetDeviceWindow3D(scene.Begin());
  EXPECT_EQ(scene.state.Plot3D.UpVector3D, (Point3D{0.3, 0.0, -1.0}));
  scene.state.Display.AxisNormalDirection[2] = true;
  SetDeviceWindow3D(scene.Begin());
  EXPECT_EQ(scene.state.Plot3D.UpVector3D, (Point3D{0.3, 0.0, 1.0}));
}

// A camera set by hand (after the device window, which resets the up vector).
void LookAt(Render3DContext& ctx, const Point3D& eye, const Point3D& view, const Point3D& up,
            double angle) {
  SetDeviceWindow3D(ctx);
  TData3Dplot& p = ctx.State.Plot3D;
  p.EyePoint3D = eye;
  p.ViewPoint3D = view;
  p.UpVector3D = up;
  p.EyeAngleUsed3D = angle;
  SetupCamera3D(ctx);
}

void ExpectNear(const Point3D& a, const Point3D& b, double tol = 1e-12) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tol) << k;
}

TEST(Camera3D, LookAtTableByHand) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  LookAt(ctx, {0, 0, 10}, {0, 0, 0}, {0, 1, 0}, Pi / 2);
  ExpectNear(ctx.Camera.u, {1, 0, 0});
  ExpectNear(ctx.Camera.v, {0, 1, 0});
  ExpectNear(ctx.Camera.w, {0, 0, -1});
  EXPECT_NEAR(ctx.Camera.Offset[2], 10.0, 1e-12);
  EXPECT_NEAR(ctx.Camera.FocalFactor, 1.0, 1e-12);

  struct Case {
    Point3D p;
    double x, y;
    int dx, dy;
  };
  const auto check = [&](const Case& c) {
    const TCameraPoint3D cp = CameraCoordinates3D(ctx, c.p);
    double x = 0, y = 0;
    PerspectiveDivide3D(cp.X, cp.Y, cp.W, x, y);
    EXPECT_NEAR(x, c.x, 1e-5);
    EXPECT_NEAR(y, c.y, 1e-5);
    int dx = 0, dy = 0;
    ProjectPoint3D(ctx, c.p, dx, dy);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
  };
  check({{1, 2, 0}, 0.1, 0.2, 440, 276});
  check({{1, 2, 5}, 0.2, 0.4, 480, 222});

  LookAt(ctx, {10, 0, 0}, {0, 0, 0}, {0, 0, 1}, Pi / 3);
  EXPECT_NEAR(ctx.Camera.FocalFactor, std::sqrt(3.0), 1e-12);
  check({{0, 2, 3}, 0.34641, 0.51962, 538, 189});
  check({{5, 2, 3}, 0.69282, 1.03923, 676, 49});
}

TEST(Camera3D, PanIsAddedOnceBeforeTheDivision) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  scene.state.Plot3D.PanX3D = 1.0;
  scene.state.Plot3D.PanY3D = 1.0;
  LookAt(ctx, {0, 0, 10}, {0, 0, 0}, {0, 1, 0}, Pi / 2);
  // Camera coordinates carry no pan; the projection adds X + 1, Y - 1.
  const TCameraPoint3D cp = CameraCoordinates3D(ctx, {1, 2, 0});
  EXPECT_NEAR(cp.X, 1.0, 1e-12);
  EXPECT_NEAR(cp.Y, 2.0, 1e-12);
  int dx = 0, dy = 0;
  ProjectPoint3D(ctx, {1, 2, 0}, dx, dy);
  int ex = 0, ey = 0;
  ProjectedToDevice3D(ctx, ex, ey, 0.2, 0.1);
  EXPECT_EQ(dx, ex);
  EXPECT_EQ(dy, ey);
}

TEST(Camera3D, DegenerateCamerasGiveDefinedValues) {
  Scene3D scene;
  Render3DContext& ctx = scene.Begin();
  // Eye on the view point, up along nothing, angle 0: the first paint keeps
  // the start axes, the angle becomes 0.087.
  LookAt(ctx, {3, 3, 3}, {3, 3, 3}, {0, 0, 0}, 0.0);
  EXPECT_DOUBLE_EQ(scene.state.Plot3D.EyeAngleUsed3D, 0.087);
  ExpectNear(ctx.Camera.u, {1, 0, 0});
  ExpectNear(ctx.Camera.w, {0, 0, 1});
  int dx = 0, dy = 0;
  ProjectPoint3D(ctx, {1, 2, 3}, dx, dy);
  // A real view, then an up vector along the viewing direction: u and v stay.
  LookAt(ctx, {0, 0, 10}, {0, 0, 0}, {0, 1, 0}, Pi / 2);
  LookAt(ctx, {0, 0, 10}, {0, 0, 0}, {0, 0, 1}, Pi / 2);
  ExpectNear(ctx.Camera.u, {1, 0, 0});
  ExpectNear(ctx.Camera.v, {0, 1, 0});
  // A non-finite angle and a non-finite eye leave finite axes.
  LookAt(ctx, {1e308, 1e308, 1e308}, {0, 0, 0}, {0, 0, 1}, std::nan(""));
  EXPECT_DOUBLE_EQ(scene.state.Plot3D.EyeAngleUsed3D, 0.087);
  for (double c : ctx.Camera.u) EXPECT_TRUE(std::isfinite(c));
  ProjectPoint3D(ctx, {1, 2, 3}, dx, dy);  // clamped, no overflow
}

// One beam (0, 0, 0)-(10, 0, 0) through the camera steps of a pass.
Render3DContext& OneBeamAlongX(Scene3D& scene, bool wholeWindow) {
  scene.settings.FullScreen3D = wholeWindow;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(10, 0, 0);
  f.Beam(1, 2);
  scene.job = f.Build();
  Render3DContext& ctx = scene.Begin();
  scene.CopyModel();
  scene.SetUpView();
  return ctx;
}

TEST(ViewDefaults3D, OneBeamAlongXWholeWindow) {
  Scene3D scene;
  Render3DContext& ctx = OneBeamAlongX(scene, true);
  const TData3Dplot& p = scene.state.Plot3D;
  EXPECT_EQ(ctx.ModelBox3D, (TModelBox3D{0, 10, 0, 0, 0, 0}));
  EXPECT_EQ(p.ViewPoint3D, (Point3D{5, 0, 0}));
  EXPECT_EQ(p.EyePoint3D, (Point3D{500, 400, 600}));
  EXPECT_EQ(p.LastDefaultEye3D, (Point3D{500, 400, 600}));
  EXPECT_EQ(p.ModelCentre3D, (Point3D{5, 0, 0}));
  EXPECT_NEAR(p.EyeAngle3D, 0.011433, 1e-6);
  EXPECT_EQ(p.EyeAngleUsed3D, p.EyeAngle3D);
  EXPECT_NEAR(p.EyeAngle3D * 180 / Pi, 0.655, 5e-4);

  struct Case {
    Point3D p;
    double x, y;
    int dx, dy;
  };
  for (const Case& c : {Case{{0, 0, 0}, 0.62651, 0.53185, 650, 186},
                        Case{{10, 0, 0}, -0.63058, -0.53530, 148, 474}}) {
    const TCameraPoint3D cp = CameraCoordinates3D(ctx, c.p);
    EXPECT_NEAR(cp.X / cp.W, c.x, 1e-5);
    EXPECT_NEAR(cp.Y / cp.W, c.y, 1e-5);
    int dx = 0, dy = 0;
    ProjectPoint3D(ctx, c.p, dx, dy);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
  }
}

TEST(ViewDefaults3D, CubeOnTheSpaceDiagonalWithoutWholeWindow) {
  Scene3D scene;
  Render3DContext& ctx = OneBeamAlongX(scene, false);
  const TData3Dplot& p = scene.state.Plot3D;
  EXPECT_EQ(ctx.ModelBox3D, (TModelBox3D{0, 10, 0, 10, 0, 10}));
  EXPECT_EQ(p.ViewPoint3D, (Point3D{5, 5, 5}));
  // D = 17.3205, 50 D = 866.03 rounded to 866; Y 692.8 and Z 1039.2 average to 866.
  EXPECT_NEAR(p.EyePoint3D[0], 866.0, 1e-9);
  EXPECT_NEAR(p.EyePoint3D[1], 866.0, 1e-9);
  EXPECT_NEAR(p.EyePoint3D[2], 866.0, 1e-9);
  EXPECT_NEAR(p.EyeAngle3D * 180 / Pi, 0.665, 5e-4);

  // With view edits the view point and eye stay where the user put them.
  scene.state.Plot3D.ViewEditsChanged = true;
  scene.state.Plot3D.ViewPoint3D = {1, 2, 3};
  scene.SetUpView();
  EXPECT_EQ(p.ViewPoint3D, (Point3D{1, 2, 3}));
  EXPECT_NEAR(p.EyePoint3D[1], 0.8 * 866.0, 1e-9);
}

TEST(ViewDefaults3D, UserFixedComponentsSurviveAPaint) {
  Scene3D scene;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(10, 4, 2);
  f.Beam(1, 2);
  scene.job = f.Build();
  TData3Dplot& p = scene.state.Plot3D;
  p.UserViewFixed[0] = true;  // view X
  p.ViewPoint3D = {7.5, 99, 99};
  p.UserViewFixed[3] = true;  // eye X
  p.EyePoint3D = {300, 0, 0};
  p.UserViewFixed[9] = true;  // eye angle
  p.EyeAngle3D = 0.2;
  p.EyeAngleUsed3D = 0.2;
  Render3DContext& ctx = scene.Begin();
  scene.CopyModel();
  for (int paint = 0; paint < 2; ++paint) {
    scene.SetUpView();
    EXPECT_EQ(p.ViewPoint3D, (Point3D{7.5, 2, 1}));
    EXPECT_EQ(p.EyePoint3D, (Point3D{300, 240, 360}));
    EXPECT_EQ(p.EyeAngle3D, 0.2);
  }
  // An eye angle fixed at 0 still gets the default, from the box diagonal
  // also with the eye X fixed.
  p.EyeAngle3D = 0.0;
  scene.SetUpView();
  const double D = std::sqrt(100.0 + 16.0 + 4.0);
  const double dist = std::hypot(300 - 7.5, 240 - 2.0, 360 - 1.0);
  EXPECT_NEAR(p.EyeAngle3D, std::atan(D / dist), 1e-15);
  EXPECT_EQ(ctx.Camera.FocalFactor, std::cos(p.EyeAngle3D / 2) / std::sin(p.EyeAngle3D / 2));
}

TEST(ModelBox3D, LatticePlanesAndLooseNodes) {
  struct Case {
    std::int32_t kind;
    double coord;
    TModelBox3D box;
  };
  // Lattice rectangle X 0..10 step 2.5, Y 0..4 step 2, Z 0..6 step 3.
  for (const Case& c : {Case{LatticePlaneXZ, 4.0, {0, 10, 0, 0, 0, 6}},
                        Case{LatticePlaneXY, 2.0, {0, 10, 0, 4, 2, 3}},
                        Case{LatticePlaneYZ, 5.0, {5, 6, 0, 4, 0, 6}}}) {
    Scene3D scene;
    TData3Dplot& p = scene.state.Plot3D;
    p.LatticePlaneActive = true;
    p.LatticePlaneKind = c.kind;
    p.LatticePlaneCoord = c.coord;
    p.PlaneXMin = 0, p.PlaneXMax = 10, p.PlaneXStep = 2.5;
    p.PlaneYMin = 0, p.PlaneYMax = 4, p.PlaneYStep = 2;
    p.PlaneZMin = 0, p.PlaneZMax = 6, p.PlaneZStep = 3;
    Render3DContext& ctx = scene.Begin();
    ComputeModelBox3D(ctx, true);
    EXPECT_EQ(ctx.ModelBox3D, c.box) << c.kind;
    EXPECT_EQ(scene.job.GraphicalLattice, (std::array<std::int32_t, 3>{10, 10, 10}));
  }

  Scene3D scene;
  TData3Dplot& p = scene.state.Plot3D;
  p.LatticePlaneActive = true;
  p.LatticePlaneKind = LatticePlaneXY;
  p.PlaneXMin = 0, p.PlaneXMax = 10, p.PlaneXStep = 2.5;
  p.PlaneYMin = 0, p.PlaneYMax = 4, p.PlaneYStep = 2;
  EXPECT_EQ(LatticeIntervalCounts3D(p)[0], 4);
  EXPECT_EQ(LatticeIntervalCounts3D(p)[1], 2);
  Render3DContext& ctx = scene.Begin();
  ComputeModelBox3D(ctx, true);
  ASSERT_EQ(p.LatticePointCount, 15);
  ASSERT_EQ(p.LatticePoints3D.size(), 16u);
  // Numbered from 1, the outer loop over X.
  EXPECT_EQ(p.LatticePoints3D[1], (Point3D{0, 0, 0}));
  EXPECT_EQ(p.LatticePoints3D[2], (Point3D{0, 2, 0}));
  EXPECT_EQ(p.LatticePoints3D[4], (Point3D{2.5, 0, 0}));
  EXPECT_EQ(p.LatticePoints3D[15], (Point3D{10, 4, 0}));
  // Only in the geometry plot.
  ctx.PlotKind = PlotBeamLoads;
  ComputeModelBox3D(ctx, true);
  EXPECT_EQ(ctx.ModelBox3D[0], 1e32);

  // A step that gives no count, and a count that would not fit in memory.
  p.PlaneXStep = 0.0;
  p.PlaneYStep = 1e-12;
  EXPECT_EQ(LatticeIntervalCounts3D(p)[0], 0);
  EXPECT_EQ(LatticeIntervalCounts3D(p)[1], MaxLatticeIntervals3D);

  // A node that no beam uses widens the box; a node of a beam counts only
  // through the plot copy.
  Scene3D loose;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(1, 0, 0);
  f.Node(0, 0, -7);
  f.Beam(1, 2);
  loose.job = f.Build();
  Render3DContext& lc = loose.Begin();
  lc.PlotNodes3D = {Point3D{}, Point3D{0, 0, 0}, Point3D{1, 0, 0}};
  ComputeModelBox3D(lc, true);
  EXPECT_EQ(lc.ModelBox3D, (TModelBox3D{0, 1, 0, 0, -7, 0}));
  ComputeModelBox3D(lc, false);
  EXPECT_EQ(lc.ModelBox3D, (TModelBox3D{-7, 1, -7, 1, -7, 1}));
  lc.BeamInputMode = true;
  ComputeModelBox3D(lc, false);
  EXPECT_EQ(lc.ModelBox3D, (TModelBox3D{0, 1, 0, 0, -7, 0}));
}

// ---- Beam axes -------------------------------------------------------------------

struct AxesCase {
  Point3D from, to;
  double beta;
  Point3D x, y, z;
};

TEST(RenderBeamAxes3D, TableByHandAndAgainstTheEngine) {
  const double tilt = 0.5e-5;  // off vertical by less than 1e-5 L
  for (const AxesCase& c : {
           AxesCase{{0, 0, 0}, {4, 0, 0}, 0.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
           AxesCase{{0, 0, 0}, {0, 5, 0}, 0.0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
           AxesCase{{0, 0, 0}, {0, 0, 3}, 0.0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
           AxesCase{{0, 0, 0}, {4, 0, 0}, Pi / 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
           AxesCase{{1, 1, 0}, {1 + tilt, 1, 1}, 0.0, {tilt, 0, 1}, {0, 1, 0}, {-1, 0, tilt}},
           AxesCase{{1, 2, 3}, {-2, 6, 15}, 0.7, {}, {}, {}},
       }) {
    FrameBuilder3D f;
    f.Node(c.from[0], c.from[1], c.from[2]);
    f.Node(c.to[0], c.to[1], c.to[2]);
    TSection3D s;
    s.Beta = c.beta;
    f.Beam(1, 2, s);
    Scene3D scene;
    scene.job = f.Build();
    Render3DContext& ctx = scene.Begin();
    RenderBeamAxes3D(ctx, 0);
    const TCurrentBeam3D& b = ctx.Beam;

    TEngineState3D engine;
    SetIdentityNodeOrder(scene.job, engine.Renumbering.Order);
    ComputeBeamAxes3D(scene.job, engine, 1);
    const TDirectionCosines3D d = BeamDirectionCosines3D(engine);
    const Point3D ex{d.lx, d.mx, d.nx}, ey{d.ly, d.my, d.ny}, ez{d.lz, d.mz, d.nz};
    ExpectNear(b.BeamRotation[0], ex, 1e-15);
    ExpectNear(b.BeamRotation[1], ey, 1e-15);
    ExpectNear(b.BeamRotation[2], ez, 1e-15);
    const Rotation3D R = BeamRotation3D(engine);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(b.BeamRotationT[i][j], R[i][j], 1e-15);

    if (c.x != Point3D{}) {
      ExpectNear(b.BeamRotation[0], c.x, 1e-9);
      ExpectNear(b.BeamRotation[1], c.y, 1e-9);
      ExpectNear(b.BeamRotation[2], c.z, 1e-9);
    }
    // Orthonormal rows with x cross y = z.
    Point3D cross{};
    CrossProduct3D(b.BeamRotation[0], b.BeamRotation[1], cross);
    ExpectNear(cross, b.BeamRotation[2], 1e-12);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(DotProduct3D(b.BeamRotation[i], b.BeamRotation[j]), i == j ? 1.0 : 0.0, 1e-12);
  }
}

TEST(RenderBeamAxes3D, EndsSlopeAndEarlyStops) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(3, 4, 0);
  f.Node(3, 4, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);  // coinciding ends
  f.Eccentric(1, {0, 0, 1, 0, 0, 1});
  Scene3D scene;
  scene.job = f.Build();
  scene.job.BeamProps.PropertyRows.resize(1);  // no row for beam 2
  Render3DContext& ctx = scene.Begin();
  RenderBeamAxes3D(ctx, 0);
  const TCurrentBeam3D& b = ctx.Beam;
  // Offsets count only with eccentric connections.
  EXPECT_EQ(b.BeamZI, scene.job.EccentricConnections3D ? 1.0 : 0.0);
  EXPECT_DOUBLE_EQ(b.BeamLength, 5.0);
  EXPECT_DOUBLE_EQ(b.BeamSinPlan, 0.8);
  EXPECT_DOUBLE_EQ(b.BeamCosPlan, 0.6);
  EXPECT_DOUBLE_EQ(b.BeamSinSlope, 0.0);
  EXPECT_DOUBLE_EQ(b.BeamCosSlope, 1.0);

  // Coinciding ends: the ends move, slope, Beta and rotation stay.
  const TCurrentBeam3D before = ctx.Beam;
  RenderBeamAxes3D(ctx, 1);
  EXPECT_EQ(ctx.Beam.BeamXI, 3.0);
  EXPECT_EQ(ctx.Beam.BeamLength, 0.0);
  EXPECT_EQ(ctx.Beam.BeamSinSlope, before.BeamSinSlope);
  EXPECT_EQ(ctx.Beam.BeamCosBeta, before.BeamCosBeta);
  EXPECT_EQ(ctx.Beam.BeamRotation, before.BeamRotation);

  // Indexes outside the beams change nothing.
  const TCurrentBeam3D kept = ctx.Beam;
  RenderBeamAxes3D(ctx, -1);
  RenderBeamAxes3D(ctx, 2);
  EXPECT_EQ(ctx.Beam.BeamXI, kept.BeamXI);
  EXPECT_EQ(ctx.Beam.BeamLength, kept.BeamLength);
}

TEST(RenderBeamAxes3D, ShortArraysAndNodesBeyondTheCount) {
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 2);
  f.Beam(1, 2, TSection3D{.Beta = 1.0});
  Scene3D scene;
  scene.job = f.Build();
  scene.job.BeamProps.PropertyRows.clear();  // Beta 0
  scene.job.EccentricConnections3D = true;
  scene.job.BeamEccentricities.clear();  // no offsets
  Render3DContext& ctx = scene.Begin();
  RenderBeamAxes3D(ctx, 0);
  EXPECT_EQ(ctx.Beam.BeamCosBeta, 1.0);
  EXPECT_EQ(ctx.Beam.BeamZJ, 2.0);
  EXPECT_EQ(ctx.Beam.BeamSinSlope, -1.0);

  // Node J beyond NodeCount keeps the J values of the last beam.
  Scene3D again;
  again.job = scene.job;
  again.job.BeamNodes[0][1] = 9;
  Render3DContext& c2 = again.Begin();
  c2.Beam.BeamXJ = 42.0;
  RenderBeamAxes3D(c2, 0);
  EXPECT_EQ(c2.Beam.BeamXJ, 42.0);
  EXPECT_EQ(c2.Beam.BeamXI, 0.0);
}

}  // namespace
}  // namespace quorv::camera_3d_test
