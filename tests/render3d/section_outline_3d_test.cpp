// The cross-section outlines of the 3D geometry plot, their lines in model
// space against outlines worked out by hand, and the gates that leave a
// beam without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render3d/segment_3d.h"
#include "render_fixture_3d.h"

namespace quorv::section_outline_3d_test {
namespace {

// One beam from (0, 0, 0) to (4, 0, 0) in N and mm, Beta 0, scale 1, with
// Izz 1000 over WzAbove 100 and WzUnder 50 (y -10..20) and Iyy 2000 over
// Wy 100 (z -20..20).
struct OutlineScene : Scene3D {
  OutlineScene() {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Beam(1, 2);
    job = f.Build();
    job.UnitSystem = {true, 2};
    job.PlotLayout3D.SectionHeightScale = 1.0;
    job.BeamProps.PropertyRows[0][Prop3Izz] = 1000.0;
    job.BeamProps.PropertyRows[0][Prop3Iyy] = 2000.0;
    job.BeamProps.PropertyRows[0][Prop3Area] = 1000.0;
    job.BeamProps.PropertyRows[0][Prop3Beta] = 0.0;
    job.BeamProps.Moduli3D.assign(1, {100.0, 100.0, 100.0, 50.0, 0.0});
    job.BeamPlotState3D.assign(1, TBeamPlotState3D{});
    job.BeamPlotState3D[0].Visible = true;
    settings.ShowSectionHeight3D = true;
    settings.ShowBeamLengths3D = true;
    view.Window3DOpen = true;
    state.PlotKind = PlotGeometry;
  }
  void Shape(std::vector<bool> TEC3SectionTypeFlags::*flag) {
    auto& f = job.BeamProps.EC3SectionTypeFlags;
    for (auto* v : {&f.IOrH, &f.RectangularHollow, &f.RectangularSolid, &f.CircularHollow, &f.UShape})
      v->assign(1, false);
    (f.*flag)[0] = true;
  }
  void Dim(std::vector<double> TEC3SectionDimensions::*dim, double mm) {
    (job.BeamProps.EC3SectionDimensions.*dim).assign(1, mm);
  }
  std::vector<TSectionLine3D> Draw() {
    std::vector<TSectionLine3D> lines;
    Render3DContext& c = Begin();
    CopyModel();
    SetUpView();
    c.SectionLineLog = &lines;
    std::int32_t code = 2;
    DrawBeamSection3D(c, {0, 0, 0}, {4, 0, 0}, code, 0.0);
    lines_ = lines;
    return lines;
  }
  std::size_t Count(TColour colour, bool dotted) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const TSectionLine3D& l) {
      return l.Colour == colour && l.Dotted == dotted;
    }));
  }
  std::vector<TSectionLine3D> lines_;
};

// The local (y, z) of a model point at station x along the beam: the beam
// lies along global X, local y along global Y and local z along Z.
double Y(const Point3D& p) { return p[1]; }
double Z(const Point3D& p) { return p[2]; }

TEST(SectionOutline3D, PlainRectangleAlongAndAtMidLength) {
  OutlineScene s;
  const auto along = s.Draw();
  ASSERT_EQ(along.size(), 12u);
  EXPECT_EQ(s.Count(ColourGray, false), 8u);
  EXPECT_EQ(s.Count(ColourSilver, false), 4u);
  double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
  for (const TSectionLine3D& l : along)
    for (const Point3D& p : {l.A, l.B}) {
      ymin = std::min(ymin, Y(p));
      ymax = std::max(ymax, Y(p));
      zmin = std::min(zmin, Z(p));
      zmax = std::max(zmax, Z(p));
    }
  EXPECT_DOUBLE_EQ(ymin, -10.0);
  EXPECT_DOUBLE_EQ(ymax, 20.0);
  EXPECT_DOUBLE_EQ(zmin, -20.0);
  EXPECT_DOUBLE_EQ(zmax, 20.0);
  // The first line: (y1, z1)-(y2, z1) at PointI; the silver edges run I to J.
  EXPECT_EQ(along[0].A, (Point3D{0, -10, -20}));
  EXPECT_EQ(along[0].B, (Point3D{0, 20, -20}));
  EXPECT_EQ(along[8].A, (Point3D{0, -10, -20}));
  EXPECT_EQ(along[8].B, (Point3D{4, -10, -20}));
  s.settings.ShowBeamLengths3D = false;
  const auto mid = s.Draw();
  ASSERT_EQ(mid.size(), 4u);
  for (const TSectionLine3D& l : mid) {
    EXPECT_DOUBLE_EQ(l.A[0], 2.0);
    EXPECT_DOUBLE_EQ(l.B[0], 2.0);
  }
}

TEST(SectionOutline3D, ShapesLineByLine) {
  struct Case {
    const char* name;
    std::vector<bool> TEC3SectionTypeFlags::*flag;
    std::vector<std::pair<std::vector<double> TEC3SectionDimensions::*, double>> dims;
    std::size_t along, alongDotted, mid;
  };
  using D = TEC3SectionDimensions;
  const Case cases[] = {
      {"I", &TEC3SectionTypeFlags::IOrH,
       {{&D::IWidth, 30}, {&D::IHeight, 40}, {&D::IWebThickness, 2}, {&D::IFlangeThickness, 3}}, 32, 4, 10},
      {"RHS", &TEC3SectionTypeFlags::RectangularHollow,
       {{&D::RHSWidth, 30}, {&D::RHSHeight, 40}, {&D::RHSThickness, 2}}, 24, 12, 8},
      {"rectangle", &TEC3SectionTypeFlags::RectangularSolid, {{&D::RectWidth, 30}, {&D::RectHeight, 40}}, 12, 0, 4},
      {"CHS", &TEC3SectionTypeFlags::CircularHollow, {{&D::CHSThickness, 5}}, 50, 20, 30},
      {"U", &TEC3SectionTypeFlags::UShape,
       {{&D::U1, 30}, {&D::U2, 40}, {&D::U3, 2}, {&D::U4, 3}}, 22, 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutlineScene s;
    s.Shape(c.flag);
    for (const auto& [dim, mm] : c.dims) s.Dim(dim, mm);
    const auto along = s.Draw();
    EXPECT_EQ(along.size(), c.along);
    EXPECT_EQ(std::count_if(along.begin(), along.end(), [](const TSectionLine3D& l) { return l.Dotted; }),
              static_cast<std::ptrdiff_t>(c.alongDotted));
    s.settings.ShowBeamLengths3D = false;
    EXPECT_EQ(s.Draw().size(), c.mid);
    // A required dimension of 0: no outline at all.
    s.settings.ShowBeamLengths3D = true;
    s.Dim(c.dims.back().first, 0.0);
    EXPECT_TRUE(s.Draw().empty());
  }
}

TEST(SectionOutline3D, WebEdgesCircleRadiiAndTheTurnOfBeta) {
  OutlineScene s;
  s.Shape(&TEC3SectionTypeFlags::IOrH);
  using D = TEC3SectionDimensions;
  s.Dim(&D::IWidth, 30);
  s.Dim(&D::IHeight, 40);
  s.Dim(&D::IWebThickness, 2);
  s.Dim(&D::IFlangeThickness, 3);
  const auto i = s.Draw();
  // The last four: dotted web edges at y = +-1 between the flanges' inner faces.
  for (std::size_t k = 28; k < 32; ++k) {
    EXPECT_TRUE(i[k].Dotted);
    EXPECT_DOUBLE_EQ(std::fabs(Y(i[k].A)), 1.0);
    EXPECT_DOUBLE_EQ(std::fabs(Z(i[k].A)), 17.0);
  }

  OutlineScene c;
  c.Shape(&TEC3SectionTypeFlags::CircularHollow);
  c.Dim(&D::CHSThickness, 5);
  const auto circle = c.Draw();
  ASSERT_EQ(circle.size(), 50u);
  // A = pi (D - t) t: R = (A / (pi t) + t) / 2.
  EXPECT_NEAR(std::hypot(Y(circle[0].A), Z(circle[0].A)), 34.331, 5e-4);
  EXPECT_NEAR(std::hypot(Y(circle[49].A), Z(circle[49].A)), 29.331, 5e-4);

  OutlineScene b;
  b.job.BeamProps.PropertyRows[0][Prop3Beta] = std::numbers::pi / 2;  // radians
  const auto turned = b.Draw();
  ASSERT_EQ(turned.size(), 12u);
  // Local y now lies along global Z: the extent -10..20 shows in Z.
  double zmin = 1e9, zmax = -1e9;
  for (const TSectionLine3D& l : turned) {
    zmin = std::min({zmin, Z(l.A), Z(l.B)});
    zmax = std::max({zmax, Z(l.A), Z(l.B)});
  }
  EXPECT_NEAR(std::max(std::fabs(zmin), std::fabs(zmax)), 20.0, 1e-9);
  EXPECT_NEAR(zmax - zmin, 30.0, 1e-9);
}

TEST(SectionOutline3D, ImperialWallsInchesConverted) {
  // ft: the wall of 6 inches lies half a foot inside.
  OutlineScene s;
  s.job.UnitSystem = {false, 2};
  s.Shape(&TEC3SectionTypeFlags::RectangularHollow);
  using D = TEC3SectionDimensions;
  s.Dim(&D::RHSWidth, 30);
  s.Dim(&D::RHSHeight, 40);
  s.Dim(&D::RHSThickness, 6);
  const auto lines = s.Draw();
  ASSERT_EQ(lines.size(), 24u);
  // The first inner line: (y2 - t, z1 + t)-(y1 + t, z1 + t) at PointI.
  EXPECT_DOUBLE_EQ(Y(lines[12].A), 19.5);
  EXPECT_DOUBLE_EQ(Z(lines[12].A), -19.5);
  EXPECT_DOUBLE_EQ(Y(lines[12].B), -9.5);
}

TEST(SectionOutline3D, GatesLeaveTheBeamWithoutOutline) {
  {
    OutlineScene s;
    s.job.BeamPlotState3D[0].Visible = false;
    EXPECT_TRUE(s.Draw().empty());
  }
  {
    OutlineScene s;
    s.state.PlotKind = PlotBeamLoads;
    EXPECT_TRUE(s.Draw().empty());
  }
  {
    OutlineScene s;
    s.job.BeamProps.PropertyRows.clear();
    s.job.BeamProps.Moduli3D.clear();
    s.job.BeamProps.EC3SectionTypeFlags = {};
    EXPECT_TRUE(s.Draw().empty());
    // The options window is closed: outlines off from here on, for the window to note.
    EXPECT_TRUE(s.ctx->SectionHeightsSwitchedOff3D);
    EXPECT_FALSE(s.ctx->ShowSectionHeight3D);
    EXPECT_FALSE(s.ctx->SectionModuliWarning3D);
  }
  {
    OutlineScene s;
    s.job.BeamProps.Moduli3D[0][3] = 0.0;
    s.view.PlotOptionsWindowOpen3D = true;
    EXPECT_TRUE(s.Draw().empty());
    EXPECT_TRUE(s.ctx->SectionModuliWarning3D);
    EXPECT_TRUE(s.ctx->ShowSectionHeight3D);
    s.Begin().BeamInputMode = true;
    s.CopyModel();
    s.SetUpView();
    std::int32_t code = 2;
    DrawBeamSection3D(*s.ctx, {0, 0, 0}, {4, 0, 0}, code, 0.0);
    EXPECT_FALSE(s.ctx->SectionModuliWarning3D);
  }
  {
    // A circle with an area of 0 has no radius: nothing.
    OutlineScene s;
    s.Shape(&TEC3SectionTypeFlags::CircularHollow);
    s.Dim(&TEC3SectionDimensions::CHSThickness, 5);
    s.job.BeamProps.PropertyRows[0][Prop3Area] = 0.0;
    EXPECT_TRUE(s.Draw().empty());
  }
}

}  // namespace
}  // namespace quorv::section_outline_3d_test
