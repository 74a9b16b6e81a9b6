/*
 * Draws small frame jobs on a recording target and checks the drawing calls that come out, by
 * kind, pen, font, text and position. A test shapes a job, wraps it in a RecordedPlot, changes
 * display state or settings, calls Draw and then filters the target's records. Expected positions
 * go through the plot's own mapping, which holds usable scales only after Draw. Node and beam
 * numbers start at 1, but some job arrays are filled from index 0 and others from index 1, so each
 * index has to be read with its array. The last tests paint on a real image and into an SVG file
 * instead.
 */
#include "draw2d/frame_plot_2d.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <cmath>
#include <numbers>

#include "frame_fixtures.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::frame_plot_2d_test {
namespace {

using testing::Frame;
using testing::Free;
using testing::PortalWithEverySupport;
using testing::RecordedPlot;

using Kind = PlotRecord::Kind;

// Counts the lines whose pen matches in colour, width and style together. The tests tell beams,
// springs, offsets and outlines apart by these three values alone, so a changed pen shows up here
// as a wrong count.
std::size_t Lines(const RecordingPlotTarget& t, TColour colour, int width, int style) {
  return t
      .Find([&](const PlotRecord& r) {
        return r.kind == Kind::Line && r.pen.Colour == colour && r.pen.Width == width &&
               r.pen.Style == style;
      })
      .size();
}

std::size_t TextsIn(const RecordingPlotTarget& t, TColour colour) {
  return t
      .Find([&](const PlotRecord& r) { return r.kind == Kind::Text && r.font.Colour == colour; })
      .size();
}

class FramePlotTest : public ::testing::Test {
 protected:
  // The expected strings are looked up by their wording, so the language must be set before a test
  // draws. As a fixture member it is in place for the whole test body.
  ScopedLanguage english{2};
};

TEST_F(FramePlotTest, EmptyJobShowsFrameBandAndNotice) {
  const Job job;
  RecordedPlot p(job);
  p.state.Display.DiagramBackgroundFill = true;
  p.Draw(1, "Geometry");
  const RecordingPlotTarget& t = p.target;
  // This has to be an assertion that stops the test, because records 0 to 2 are indexed directly
  // below.
  ASSERT_GE(t.records.size(), 3u);
  // The order of the records is the order of painting: border first, then the line at the band's
  // lower edge, then the fill.
  EXPECT_EQ(t.records[0].kind, Kind::Rectangle);
  EXPECT_EQ(t.records[0].p1, QPoint(0, 0));
  EXPECT_EQ(t.records[0].p2, QPoint(1000, 600));
  EXPECT_EQ(t.records[0].pen, (PlotPen{ColourBlack, PenSolid, PenModeCopy, 2}));
  EXPECT_EQ(t.records[1].kind, Kind::Line);
  EXPECT_EQ(t.records[1].p1, QPoint(0, 75));
  // Without pixels the band is filled as a rectangle in the fill colour.
  EXPECT_EQ(t.records[2].kind, Kind::Rectangle);
  EXPECT_EQ(t.records[2].brush, (PlotBrush{BrushSolid, MakeRGB(224, 255, 255)}));
  const auto notice = t.Texts("Nothing has been entered yet");
  ASSERT_EQ(notice.size(), 1u);
  // On the 1000 x 600 target this is 0.3 of the width and 0.4 of the height.
  EXPECT_EQ(notice[0]->AbsoluteP1(), QPoint(300, 240));
  EXPECT_EQ(notice[0]->font, (PlotFont{"Arial", 10, ColourRed, true}));
  // The fixture's job file is /jobs/portal.qv2; the folder and the extension are dropped from the
  // label.
  ASSERT_EQ(t.Texts("Job: portal").size(), 1u);
  EXPECT_EQ(t.Texts("Job: portal")[0]->AbsoluteP1(), QPoint(755, 49));
  EXPECT_EQ(t.Texts("Geometry")[0]->AbsoluteP1(), QPoint(29, 5));
  // One entry remains even without nodes: the array is indexed by node number, so slot 0 exists
  // but belongs to no node.
  EXPECT_EQ(p.plot.NodeScreenPositions.size(), 1u);
}

TEST_F(FramePlotTest, TitleIsCutTo80Characters) {
  const Job job;
  RecordedPlot p(job);
  // The X is character 81. Texts compares whole strings, so the 80 Ts are found only if the cut
  // falls exactly before the X.
  const std::string title = std::string(80, 'T') + "X";
  p.Draw(1, title);
  EXPECT_EQ(p.target.Texts(std::string(80, 'T')).size(), 1u);
}

TEST_F(FramePlotTest, PortalFrameWithEverySupportKind) {
  const Job job = PortalWithEverySupport();
  RecordedPlot p(job);
  p.state.Display.FillPlotWindow = false;
  p.Draw();
  const RecordingPlotTarget& t = p.target;
  // Eight columns and seven girders make 15. Frame marks no beam as prismatic, and such beams get
  // the maroon pen of width 3.
  EXPECT_EQ(Lines(t, ColourMaroon, 3, PenSolid), 15u);  // every beam, none prismatic
  EXPECT_EQ(t.Texts("Fixed support(s)").size(), 1u);
  EXPECT_EQ(t.Texts("Pinned support").size(), 1u);
  EXPECT_EQ(t.Texts("Roll-support").size(), 1u);
  EXPECT_EQ(t.Texts("Prescribed displ.").size(), 5u);  // two rollers, three values
  // Nodes: 16 blue marks with their numbers; beams numbered in fuchsia.
  const auto marks = t.Find([](const PlotRecord& r) {
    // Width 8 and the clear brush single out the node marks from other blue rectangles.
    return r.kind == Kind::Rectangle && r.pen.Colour == ColourBlue && r.p2.x() - r.p1.x() == 8 &&
           r.brush.Style == BrushClear;
  });
  EXPECT_EQ(marks.size(), 16u);
  EXPECT_EQ(t.Texts("16").size(), 1u);
  EXPECT_EQ(t.Texts("(15)").size(), 1u);
  EXPECT_EQ(t.Texts("Beam numbers: '(n)'").size(), 1u);
  EXPECT_EQ(t.Texts("local beam axis: >").size(), 1u);
  EXPECT_EQ(Lines(t, ColourTeal, 1, PenSolid), 30u);  // two per beam
  // The frame is 28 x 4 at equal scales: 800 / 28 pixels a unit.
  const PlotMapping& m = p.mapping;
  EXPECT_NEAR(m.PlotScaleX, 800.0 / 28.0, 1e-12);
  EXPECT_EQ(m.PlotScaleY, m.PlotScaleX);
  // 16 nodes plus the unused slot 0.
  ASSERT_EQ(p.plot.NodeScreenPositions.size(), 17u);
  // Node 16 is the top of the last column, at (4 * 7, 0). DeviceX and DeviceY count from the
  // corner of the clip area, so the clip offsets must be added to get a position on the whole
  // target.
  EXPECT_EQ(p.plot.NodeScreenPositions[16],
            (std::array{m.PlotClipLeft + m.DeviceX(28.0), m.PlotClipTop + m.DeviceY(0.0)}));
}

TEST_F(FramePlotTest, SupportReactionsHideSupportsButNotNodeSprings) {
  Job job = PortalWithEverySupport();
  job.SpringNodeCount = 1;
  // Unlike SpringBeams further down, the spring nodes are filled from index 1, although the length
  // asked for is 1.
  job.SpringNodes.resize(1);
  job.SpringNodes.Nodes[1] = 2;
  // Slot 0 is not used; slots 1 to 3 are X, Y and rotation. X = 100 gives a dotted line, Y = 0
  // gives nothing and rotation = 5 gives an ellipse, hence two labels.
  job.SpringNodes.Constants[1] = {0, 100, 0, 5};
  RecordedPlot p(job);
  p.state.Display.SupportReactionsChosen = true;
  p.Draw();
  EXPECT_TRUE(p.target.Texts("Fixed support(s)").empty());
  EXPECT_EQ(p.target.Texts("Spring nodes").size(), 2u);      // X and rotation
  EXPECT_EQ(Lines(p.target, ColourFuchsia, 1, PenDot), 1u);  // X only: Y's constant is 0
  EXPECT_EQ(p.target
                .Find([](const PlotRecord& r) {
                  return r.kind == Kind::Ellipse && r.pen.Colour == ColourFuchsia;
                })
                .size(),
            1u);
}

// Two columns and a beam with a hinge at each end of the beam, a rotational
// spring at the beam's I end, and masses on the top nodes.
Job HingedPortal() {
  // Nodes 1 and 4 are the column feet, nodes 2 and 3 the tops. Beam 2 is the girder.
  Job job = Frame({{0, 4}, {0, 0}, {6, 0}, {6, 4}}, {{1, 2}, {2, 3}, {3, 4}});
  testing::Support(job, 1, 0, 0, 0);
  testing::Support(job, 4, 0, 0, 0);
  job.HingeCount = 1;
  // An entry is a beam number followed by a code for its hinged ends: 3 means both ends, 1 a
  // single end.
  job.HingeList = {{2, 3}};
  // The end stiffnesses are indexed from 0, so index 1 is beam 2. Both its bending stiffnesses are
  // zeroed to agree with the hinge entry.
  job.BeamEndStiffness2D[1].FlexuralI = 0.0;
  job.BeamEndStiffness2D[1].FlexuralJ = 0.0;
  // Beam 1's J end is node 2, the node from which the girder starts. A value between zero and
  // rigid makes it a spring connection.
  job.BeamEndStiffness2D[0].FlexuralJ = 5000.0;
  job.MassesPresent = true;
  // Node masses also count from index 0, so these two belong to nodes 2 and 3.
  job.NodeMasses[1] = {2.0, 0, 0, 0};
  job.NodeMasses[2] = {0, 1.0, 0, 0};
  return job;
}

TEST_F(FramePlotTest, HingesAndSpringsInStaticJobsMassesInEigenfrequencyJobs) {
  Job job = HingedPortal();
  {
    RecordedPlot p(job);
    p.Draw();
    const auto& t = p.target;
    EXPECT_EQ(t.Texts("H").size(), 2u);
    EXPECT_EQ(t.Texts("Spring connection").size(), 1u);
    EXPECT_TRUE(t.Texts("Added mass").empty());
    // Hinges at 5 % and 95 % of the 6-unit beam.
    const auto hinges = t.Find(
        [](const PlotRecord& r) { return r.kind == Kind::Ellipse && r.pen.Colour == ColourOlive; });
    ASSERT_EQ(hinges.size(), 2u);
    // The hinge circle is 1.1 % of the plot's width, 11 pixels here. An ellipse is recorded by its
    // corner, so half the diameter is added to get the centre, with the same rounding as the
    // drawing. The centres are 0.05 * 6 = 0.3 and 0.95 * 6 = 5.7.
    const int d = DeviceRound(0.011 * 1000);
    EXPECT_EQ(hinges[0]->p1.x() + DeviceRound(0.5 * d), p.mapping.DeviceX(0.3));
    EXPECT_EQ(hinges[1]->p1.x() + DeviceRound(0.5 * d), p.mapping.DeviceX(5.7));
  }
  // The job is changed only after the first plot has gone out of scope; the second plot starts
  // with an empty recorder.
  job.StaticCalculation = false;
  RecordedPlot p(job);
  p.Draw();
  const auto& t = p.target;
  EXPECT_TRUE(t.Texts("H").empty());
  EXPECT_TRUE(t.Texts("Spring connection").empty());
  EXPECT_EQ(t.Texts("Added mass").size(), 2u);
  EXPECT_EQ(Lines(t, ColourGreen, 2, PenSolid), 3u);  // beams of an eigenfrequency job
}

TEST_F(FramePlotTest, HingeEntryBeyondTheNodesEndsTheSymbols) {
  Job job = HingedPortal();
  job.HingeCount = 3;
  job.HingeList = {{7, 1}, {2, 3}, {1, 1}};  // beam 7 does not exist: skipped
  job.SpringBeamCount = 1;
  job.SpringBeams.resize(1);
  job.SpringBeams.Beams[0] = 2;
  job.SpringBeams.Moduli[0] = {0, 1000, 0};
  {
    RecordedPlot p(job);
    p.Draw();
    // Beam 7 adds nothing, {2, 3} adds two hinges and {1, 1} adds one: 0 + 2 + 1 = 3.
    EXPECT_EQ(p.target.Texts("H").size(), 3u);
    EXPECT_EQ(p.target.Texts("Spring subgrade(s)").size(), 1u);
  }
  // Beam 1 now exists but points to a node that does not. That differs from an unknown beam
  // number: the third hinge entry reaches this beam and ends the symbol drawing, so the spring
  // subgrade, which comes later, is not drawn either.
  job.BeamNodes[0] = {1, 9};  // beyond NodeCount
  RecordedPlot p(job);
  p.Draw();
  EXPECT_TRUE(p.plot.SymbolsStopped);
  EXPECT_EQ(p.target.Texts("H").size(), 2u);  // the entry before it
  EXPECT_TRUE(p.target.Texts("Spring subgrade(s)").empty());
  EXPECT_EQ(Lines(p.target, ColourMaroon, 3, PenSolid), 2u);  // the bad beam is skipped
}

TEST_F(FramePlotTest, BeamPens) {
  Job job =
      Frame({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 5}});
  job.BeamProps.Prismatic[2] = true;  // beam 2
  job.ThreadBeamsOn = true;
  job.BeamProps.ThreadBeams[2].IsThread = true;
  job.BeamProps.ThreadBeams[3].IsThread = true;
  RecordedPlot p(job);
  // Beams 1 to 4 each end up with a pen of their own, so every count below is 1. The marked beam 4
  // is drawn in red. Beam 5 starts at node 0, which is no node, and gets no line.
  p.state.Display.MarkBeamOn = true;
  p.state.Display.MarkedBeamNo = 4;
  p.Draw();
  const auto& t = p.target;
  EXPECT_EQ(Lines(t, ColourMaroon, 3, PenSolid), 1u);  // beam 1; beam 5 has node 0
  EXPECT_EQ(Lines(t, ColourGreen, 2, PenSolid), 1u);
  EXPECT_EQ(Lines(t, ColourGreen, 1, PenDash), 1u);
  EXPECT_EQ(Lines(t, ColourRed, 3, PenSolid), 1u);
}

TEST_F(FramePlotTest, EccentricConnectionsAndTheUndeviatedOutline) {
  Job job = Frame({{0, 0}, {6, 0}}, {{1, 2}});
  job.EccentricConnectionsPresent = true;
  job.BeamEccentricities[0] = {0.5, 0, -0.5, 0, 0, 0};
  {
    RecordedPlot p(job);
    p.Draw();
    EXPECT_EQ(Lines(p.target, ColourGreen, 3, PenSolid), 2u);
    const auto beam = p.target.Find(
        [](const PlotRecord& r) { return r.kind == Kind::Line && r.pen.Colour == ColourMaroon; });
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_EQ(beam[0]->p1.x(), p.mapping.DeviceX(0.5));
    EXPECT_EQ(beam[0]->p2.x(), p.mapping.DeviceX(5.5));
  }
  job.GeomNonLinear = job.MarkedDeviation = true;
  // These are full positions, not offsets: the solid frame starts at Y = 0.2 while the dotted one
  // stays on the entered Y = 0.
  job.DeviatedCoords = {{0, 0.2}, {6, 0.4}};
  RecordedPlot p(job);
  p.Draw();
  const auto& t = p.target;
  const auto dotted = t.Find([](const PlotRecord& r) {
    return r.kind == Kind::Line && r.pen.Colour == ColourMaroon && r.pen.Style == PenDot;
  });
  const auto solid = t.Find([](const PlotRecord& r) {
    return r.kind == Kind::Line && r.pen.Colour == ColourMaroon && r.pen.Style == PenSolid;
  });
  ASSERT_EQ(dotted.size(), 1u);
  ASSERT_EQ(solid.size(), 1u);
  // Find returns pointers into the record list, so subtracting its first element gives the
  // position in painting order. The dotted outline must come first or it would cover the frame.
  EXPECT_LT(dotted[0] - &t.records[0], solid[0] - &t.records[0]);  // under the frame
  EXPECT_EQ(dotted[0]->p1.y(), p.mapping.DeviceY(0.0));
  EXPECT_EQ(solid[0]->p1.y(), p.mapping.DeviceY(0.2));
  EXPECT_EQ(Lines(t, ColourGreen, 3, PenDot), 4u);  // offsets of both outlines
}

// While the deviated frame is shown, every node is drawn at its coordinates
// plus its deviation, over the frame as entered, and the plot's extents take
// the moved nodes in; the coordinates stay as entered.
TEST_F(FramePlotTest, ShownDeviationsMoveTheDrawnNodesOnly) {
  Job job = Frame({{0, 0}, {6, 0}}, {{1, 2}});
  job.GeomNonLinear = job.MarkedDeviation = true;
  // Equal to the entered coordinates, so the shift checked below can come only from
  // NodeDeviations.
  job.DeviatedCoords = {{0, 0}, {6, 0}};
  // These are increments: node 2 at (6, 0) is drawn at (6 + 0.3, 0 + 2) = (6.3, 2).
  job.NodeDeviations = {{0.0, 0.0}, {0.3, 2.0}};
  // Copied before drawing, to show at the end that the shift was not written back into the job.
  const auto coords = job.NodeCoords;
  RecordedPlot p(job);
  p.state.Display.DeviationsShown = true;
  p.Draw();
  const auto& t = p.target;
  const auto solid = t.Find([](const PlotRecord& r) {
    return r.kind == Kind::Line && r.pen.Colour == ColourMaroon && r.pen.Style == PenSolid;
  });
  const auto dotted = t.Find([](const PlotRecord& r) {
    return r.kind == Kind::Line && r.pen.Colour == ColourMaroon && r.pen.Style == PenDot;
  });
  ASSERT_EQ(solid.size(), 1u);
  ASSERT_EQ(dotted.size(), 1u);
  EXPECT_EQ(solid[0]->p2.x(), p.mapping.DeviceX(6.3));
  EXPECT_EQ(solid[0]->p2.y(), p.mapping.DeviceY(2.0));
  EXPECT_EQ(dotted[0]->p2.x(), p.mapping.DeviceX(6.0));
  EXPECT_EQ(dotted[0]->p2.y(), p.mapping.DeviceY(0.0));
  EXPECT_GE(p.mapping.PlotXMax, 6.3);
  EXPECT_GE(p.mapping.PlotYMax, 2.0);
  EXPECT_EQ(job.NodeCoords, coords);
}

TEST_F(FramePlotTest, InfluencePointsOnlyWhileNoInfluenceModelIsPending) {
  Job job = Frame({{0, 0}, {8, 0}}, {{1, 2}});
  job.InfluenceLineCount = 1;
  // Slot 0 is left unused, so one influence line needs two slots.
  job.InfluenceLines.resize(2);
  job.InfluenceLines.Beams[1] = 1;
  // The place is measured along the beam from its first node, which lies at X = 0, so the dot is
  // expected at X = 2.
  job.InfluenceLines.Places[1] = 2.0;
  RecordedPlot p(job);
  p.Draw();
  const auto dots = p.target.Find([](const PlotRecord& r) {
    return r.kind == Kind::Ellipse && r.brush == PlotBrush{BrushSolid, ColourRed};
  });
  ASSERT_EQ(dots.size(), 1u);
  // The ellipse is recorded by its corner; 5 pixels lead to its centre.
  EXPECT_EQ(dots[0]->p1.x() + 5, p.mapping.DeviceX(2.0));
  EXPECT_EQ(p.target.Texts("1").size(), 2u);  // the point's number and node 1
  // Records pile up over successive Draw calls; without clearing, the texts of the first paint
  // would be counted again.
  p.target.Clear();
  p.state.InfluenceLinesPending = true;
  p.Draw();
  EXPECT_EQ(p.target.Texts("1").size(), 1u);
}

// One wall with a two-element mesh over the square (0, 0)-(4, 4).
Job WallJob() {
  Job job = Frame({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
  job.CalculateShearWalls = true;
  job.ShearWallCount = 1;
  job.WallMeshesGenerated = true;
  // The outline names frame nodes and is closed by repeating node 1, so four sides take five
  // entries.
  job.WallOutlines = {{5, {1, 2, 3, 4, 1}}};
  job.WallHoles = {{}};
  TypePlotDriehoekenMesh mesh;
  // Points are referred to from index 0. A triangle lists its three corners and then the midpoints
  // of sides 1-2, 2-3 and 3-1. For the first one, point 3 at (2, 0) lies halfway between (0, 0)
  // and (4, 0). The triangles share points 1, 2 and 4 on the diagonal.
  mesh.Points = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {2, 2}, {0, 2}, {4, 4}, {4, 2}, {2, 4}};
  mesh.PointCount = 9;
  mesh.Triangles = {{0, 1, 2, 3, 4, 5}, {1, 6, 2, 7, 8, 4}};
  mesh.TriangleCount = 2;
  mesh.CornerCount = 6;
  job.WallMeshes = {mesh};
  job.WallNodeCount = 13;
  return job;
}

// The label point is where two lines from a corner to the middle of the opposite side meet, the
// triangle's centroid. The expected values solve the line equations: 4 - 2x = 2 - x / 2 gives x =
// 4/3.
TEST_F(FramePlotTest, WallElementLabelPointWorkedByHand) {
  const Job job = WallJob();
  double x = 0, y = 0;
  // Element 1: line 3-4 is y = 4 - 2x, line 2-6 is y = 2 - x / 2.
  ASSERT_TRUE(WallElementLabelPoint(job, 1, 0, x, y));
  EXPECT_NEAR(x, 4.0 / 3.0, 1e-12);
  EXPECT_NEAR(y, 4.0 / 3.0, 1e-12);
  // Element 2: line 3-4 is y = 4 - x / 2, line 2-6 is y = x.
  ASSERT_TRUE(WallElementLabelPoint(job, 1, 1, x, y));
  EXPECT_NEAR(x, 8.0 / 3.0, 1e-12);
  EXPECT_NEAR(y, 8.0 / 3.0, 1e-12);
  // Nodes 3 and 4 on one vertical: the lines 2-6 and 1-5 meet at the
  // centroid (2, 4/3) of the triangle (0, 0), (4, 0), (2, 4).
  Job other = job;
  other.WallMeshes[0].Points = {{0, 0}, {4, 0}, {2, 4}, {2, 0}, {3, 2}, {1, 2}};
  other.WallMeshes[0].Triangles = {{0, 1, 2, 3, 4, 5}};
  ASSERT_TRUE(WallElementLabelPoint(other, 1, 0, x, y));
  EXPECT_NEAR(x, 2.0, 1e-5);
  EXPECT_NEAR(y, 4.0 / 3.0, 1e-5);
  // Walls are numbered from 1 but elements from 0: index 2 is past the two elements, and wall 2
  // does not exist. Both must give false.
  EXPECT_FALSE(WallElementLabelPoint(job, 1, 2, x, y));
  EXPECT_FALSE(WallElementLabelPoint(job, 2, 0, x, y));
}

TEST_F(FramePlotTest, WallMeshElementsNumbersAndNodes) {
  const Job job = WallJob();
  RecordedPlot p(job);
  p.windows.PlotShearWallNumbers = true;
  p.windows.PlotWallMeshNodes = true;
  p.Draw();
  const auto& t = p.target;
  // Only lines recorded relative to the plot area's corner count, which keeps lines with the same
  // pen but another origin out of the totals.
  const auto inFrame = [&](TColour colour, int style) {
    return t
        .Find([&](const PlotRecord& r) {
          return r.kind == Kind::Line && r.pen.Colour == colour && r.pen.Style == style &&
                 r.pen.Width == 1 &&
                 r.origin == QPoint(p.mapping.PlotClipLeft, p.mapping.PlotClipTop);
        })
        .size();
  };
  EXPECT_EQ(inFrame(ColourRed, PenDot), 4u);    // the outline
  // Three sides per triangle; the shared diagonal is drawn twice and counts twice.
  EXPECT_EQ(inFrame(ColourRed, PenSolid), 6u);  // two triangles in wall 1's colour
  const auto label = t.Find([](const PlotRecord& r) {
    return r.kind == Kind::Text && r.text == "(2)" && r.font.Colour == ColourBlue;
  });
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->p1, QPoint(p.mapping.DeviceX(8.0 / 3.0), p.mapping.DeviceY(8.0 / 3.0)));
  // Nodes are marked per element, so 2 elements * 6 nodes = 12 marks although the mesh has only 9
  // points.
  EXPECT_EQ(Lines(t, ColourGray, 1, PenSolid), 2u * 12u);  // a cross per element node
  EXPECT_EQ(TextsIn(t, ColourGray), 12u);
  EXPECT_TRUE(p.plot.Notices.empty());
  // A mesh node numbered beyond the wall nodes is reported once, after the paint.
  Job bad = job;
  // The mesh has 9 points, so a limit of 8 is exceeded.
  bad.WallNodeCount = 8;
  RecordedPlot q(bad);
  q.windows.PlotWallMeshNodes = true;
  q.Draw();
  ASSERT_EQ(q.plot.Notices.size(), 1u);
  RecordingUserInterface ui;
  // Painting only collects notices. They are handed to the user interface afterwards, and that
  // empties the list, so a notice is not shown twice.
  ShowPlotNotices(q.plot, ui);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, "Iets fout");
  EXPECT_TRUE(q.plot.Notices.empty());
}

// One horizontal prismatic beam of length 4 with stiffness data that gives
// half-depths of 0.1 and a section kind of its own.
Job SectionBeam() {
  Job job = Frame({{0, 0}, {4, 0}}, {{1, 2}});
  // The prismatic flags are indexed by beam number, whereas the property row and the section
  // arrays below keep beam 1 at index 0.
  job.BeamProps.Prismatic[1] = true;
  auto& row = job.BeamProps.PropertyRows[0];
  // The half-depth is the stiffness divided by the section modulus on that side: 1e-4 / 1e-3 =
  // 0.1.
  row[PropVj] = 1e-4;
  row[PropModulusAbove] = 1e-3;
  row[PropModulusUnder] = 1e-3;
  auto& d = job.BeamProps.EC3SectionDimensions;
  // Each array gets one zeroed entry and each kind flag is off, so a test can write to index 0
  // directly and switch on just the kind it needs.
  for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.RHSWidth,
                  &d.RHSHeight, &d.RHSThickness, &d.CHSThickness, &d.U1, &d.U2, &d.U3, &d.U4, &d.U6,
                  &d.RectWidth, &d.RectHeight})
    v->assign(1, 0.0);
  auto& f = job.BeamProps.EC3SectionTypeFlags;
  for (auto* v : {&f.IOrH, &f.RectangularHollow, &f.CircularHollow, &f.UShape, &f.RectangularSolid})
    v->assign(1, false);
  auto& s = job.BeamProps.EC3StrongAxisFlags;
  for (auto* v : {&s.IOrH, &s.RectangularHollow, &s.UShape, &s.RectangularSolid})
    v->assign(1, true);
  return job;
}

// Draws a section job in its constructor, so the mapping is ready for use in expectations. Node
// and beam numbers are switched off to keep the records down to the shapes under test.
struct SectionPlot {
  explicit SectionPlot(const Job& job) : p(job) {
    p.settings.ShowSectionHeight2D = true;
    p.state.Display.ShowBeamNumbers = false;
    p.state.Display.ShowNodeNumbers = false;
    p.Draw();
  }
  std::vector<const PlotRecord*> Black(int style = PenSolid) const {
    return p.target.Find([style](const PlotRecord& r) {
      return r.kind == Kind::Line && r.pen.Colour == ColourBlack && r.pen.Width == 1 &&
             r.pen.Style == style;
    });
  }
  RecordedPlot p;
};

TEST_F(FramePlotTest, SectionOutlinesOfTheSteelKinds) {
  Job job = SectionBeam();
  auto& d = job.BeamProps.EC3SectionDimensions;
  auto& f = job.BeamProps.EC3SectionTypeFlags;
  {
    Job i = job;
    // Each block works on its own copy, because a kind flag left on from another block would mix
    // two sections.
    i.BeamProps.EC3SectionTypeFlags.IOrH[0] = true;
    auto& id = i.BeamProps.EC3SectionDimensions;
    id.IWidth[0] = 200, id.IHeight[0] = 400, id.IWebThickness[0] = 10, id.IFlangeThickness[0] = 20;
    const SectionPlot s(i);
    const auto lines = s.Black();
    ASSERT_EQ(lines.size(), 10u);
    // kN, m: 400 mm is 0.4 m, so the outer flange lies 0.2 above the midpoint (2, 0).
    EXPECT_EQ(lines[0]->p1, QPoint(s.p.mapping.DeviceX(1.9), s.p.mapping.DeviceY(-0.2)));
    // Half the 200 mm width on either side of the beam's midpoint: 2 - 0.1 and 2 + 0.1.
    EXPECT_EQ(lines[0]->p2, QPoint(s.p.mapping.DeviceX(2.1), s.p.mapping.DeviceY(-0.2)));
  }
  {
    Job r = job;
    r.BeamProps.EC3SectionTypeFlags.RectangularHollow[0] = true;
    r.BeamProps.EC3SectionDimensions.RHSWidth[0] = 100;
    r.BeamProps.EC3SectionDimensions.RHSHeight[0] = 200;
    r.BeamProps.EC3SectionDimensions.RHSThickness[0] = 10;
    const SectionPlot s(r);
    EXPECT_EQ(s.Black(PenSolid).size(), 4u);
    EXPECT_EQ(s.Black(PenDot).size(), 4u);
  }
  {
    // D = 200 mm, t = 10 mm: A = pi (D - t) t, and the outer radius 0.5 D.
    Job c = job;
    c.BeamProps.EC3SectionTypeFlags.CircularHollow[0] = true;
    c.BeamProps.EC3SectionDimensions.CHSThickness[0] = 10;
    // No diameter is given for a round tube; it follows from the area and the thickness: D = A /
    // (pi t) + t = 0.19 + 0.01 = 0.2 m.
    c.BeamProps.PropertyRows[0][PropVi] = std::numbers::pi * 0.19 * 0.01;
    const SectionPlot s(c);
    const auto lines = s.Black();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0]->p1, QPoint(s.p.mapping.DeviceX(2.1), s.p.mapping.DeviceY(0.0)));
    EXPECT_EQ(lines[15]->p1, QPoint(s.p.mapping.DeviceX(2.09), s.p.mapping.DeviceY(0.0)));
  }
  {
    Job u = job;
    u.BeamProps.EC3SectionTypeFlags.UShape[0] = true;
    auto& ud = u.BeamProps.EC3SectionDimensions;
    // U6 = 20 mm puts the web's back 0.02 left of the beam's midpoint, and the 80 mm width then
    // puts the flange tips at 0.08 - 0.02 = 0.06 to the right.
    ud.U1[0] = 80, ud.U2[0] = 200, ud.U3[0] = 6, ud.U4[0] = 11, ud.U6[0] = 20;
    const SectionPlot s(u);
    const auto lines = s.Black();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0]->p1.x(), s.p.mapping.DeviceX(2.0 - 0.02));  // the web's back
    EXPECT_EQ(lines[2]->p2.x(), s.p.mapping.DeviceX(2.0 + 0.06));  // a flange tip
  }
  {
    // Incomplete dimensions or a solid rectangle: the beam's outline box.
    Job box = job;
    f.RectangularSolid[0] = true;
    d.RectWidth[0] = 100;
    box.BeamProps.EC3SectionTypeFlags.RectangularSolid[0] = true;
    box.BeamProps.EC3SectionDimensions.RectWidth[0] = 100;
    box.BeamProps.EC3SectionDimensions.RectHeight[0] = 300;
    const SectionPlot s(box);
    EXPECT_EQ(s.Black().size(), 4u);
    EXPECT_TRUE(SectionDimensionsComplete(box, 1));
    // A zero counts as a missing dimension, so the width alone is not enough for a solid
    // rectangle.
    box.BeamProps.EC3SectionDimensions.RectHeight[0] = 0;
    EXPECT_FALSE(SectionDimensionsComplete(box, 1));
  }
}

TEST_F(FramePlotTest, BeamHeightsAlongTheLength) {
  // No section kind is flagged, so the edges come from the half-depths of 0.1 in the stiffness
  // data.
  Job job = SectionBeam();
  RecordedPlot p(job);
  p.settings.ShowSectionHeight2D = true;
  p.settings.ShowBeamLengths2D = true;
  p.Draw();
  const auto edges = p.target.Find(
      [](const PlotRecord& r) { return r.kind == Kind::Line && r.pen.Colour == ColourSilver; });
  ASSERT_EQ(edges.size(), 4u);
  // Side 1 lies above a beam drawn from left to right: 0.1 to smaller Y.
  EXPECT_EQ(edges[0]->p1, QPoint(p.mapping.DeviceX(0.0), p.mapping.DeviceY(-0.1)));
  EXPECT_EQ(edges[1]->p2, QPoint(p.mapping.DeviceX(4.0), p.mapping.DeviceY(0.1)));
}

TEST_F(FramePlotTest, MissingStiffnessDataWarnsOnceOrSwitchesBeamHeightsOff) {
  Job job = Frame({{0, 0}, {4, 0}, {8, 0}}, {{1, 2}, {2, 3}});
  // Both beams are prismatic, but Frame fills in only the E modulus, so no half-depth can be
  // worked out for them.
  job.BeamProps.Prismatic[1] = job.BeamProps.Prismatic[2] = true;
  {
    // The program's one warning flag: given once for both beams, then
    // cleared; while beams are entered it waits.
    bool pending = true;
    RecordedPlot p(job);
    p.settings.ShowSectionHeight2D = true;
    p.windows.OptionsDialogOpen = true;
    p.windows.SectionWarningPending = &pending;
    p.windows.BeamInputButtonDown = true;
    p.Draw();
    EXPECT_TRUE(p.plot.Notices.empty());
    EXPECT_TRUE(pending);
    // The same plot is painted again with the button released: now the waiting warning is given
    // and the flag cleared, while the height setting stays on.
    p.windows.BeamInputButtonDown = false;
    p.Draw();
    ASSERT_EQ(p.plot.Notices.size(), 1u);
    EXPECT_EQ(p.plot.Notices[0].TextNo, 4323);
    EXPECT_FALSE(pending);
    EXPECT_TRUE(p.settings.ShowSectionHeight2D);
    // Emptied by hand, so that a notice found after the third paint could only be a new one.
    p.plot.Notices.clear();
    p.Draw();
    EXPECT_TRUE(p.plot.Notices.empty());
  }
  // With no options dialog open the outcome differs: no notice, but the plot itself turns the
  // height setting off and hides its controls.
  RecordedPlot p(job);
  p.settings.ShowSectionHeight2D = true;
  p.Draw();
  EXPECT_TRUE(p.plot.Notices.empty());
  EXPECT_FALSE(p.settings.ShowSectionHeight2D);
  EXPECT_FALSE(p.windows.BeamHeightControlsVisible);
}

TEST(SectionDimensionToModelUnit, ByUnitSystem) {
  struct Case {
    bool iso;
    int unit;
    double expected;
  };
  // 250 mm becomes 0.25 for units 1 and 3, stays 250 for units 2 and 4, and gives 0 outside the
  // ISO system.
  const Case cases[] = {{true, 1, 0.25}, {true, 2, 250}, {true, 3, 0.25},
                        {true, 4, 250},  {false, 1, 0},  {false, 6, 0}};
  for (const Case& c : cases) {
    Job job;
    job.UnitSystem = {c.iso, static_cast<std::uint8_t>(c.unit)};
    EXPECT_DOUBLE_EQ(SectionDimensionToModelUnit(job, 250), c.expected) << c.unit;
  }
}

TEST_F(FramePlotTest, AbsurdCoordinatesDrawWithoutCrashing) {
  Job job = Frame({{0, 0}, {1e300, -1e300}, {NAN, 2}, {INFINITY, 1}}, {{1, 2}, {2, 3}, {3, 4}});
  testing::Support(job, 2, 0, 0, 0);
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImagePlotTarget target(image);
  RecordedPlot p(job);
  // RecordedPlot points the canvas at its own recorder, so the image target has to be set after
  // construction. A real image is used here so that the huge, NaN and infinite coordinates reach
  // the actual painting code.
  p.canvas.ImageMain = &target;
  p.canvas.SmoothLines = true;
  p.Draw();
  // There is nothing to compare: getting this far is the result.
  SUCCEED();
}

TEST_F(FramePlotTest, SameFixtureOnAnImageAndInAnSvgFile) {
  const Job job = PortalWithEverySupport();
  const QSize size(1000, 600);
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    ImagePlotTarget target(image);
    RecordedPlot p(job);
    p.canvas.ImageMain = &target;
    p.state.Display.DiagramBackgroundFill = true;
    p.Draw(1, "Portal frame title");
  }
  // The band is filled up to its black border; the frame area stays white.
  EXPECT_EQ(image.pixel(700, 8) & 0xFFFFFF, 0xE0FFFFu);
  EXPECT_EQ(image.pixel(960, 560) & 0xFFFFFF, 0xFFFFFFu);
  // The image is saved for viewing only when this environment variable is set.
  if (const char* dump = std::getenv("QUORV_PLOT_DUMP_DIR"))
    image.save(QString(dump) + "/portal.png");

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // QSvgGenerator completes its output when painting on it ends, so the generator and its target
    // live in an inner scope that closes before the buffer is read.
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(90);  // the renderer reads the size in mm at 90 dpi
    PainterPlotTarget target(svg);
    RecordedPlot p(job);
    // In metafile mode the plot goes to the metafile canvas instead of ImageMain, which still
    // points at the recorder.
    p.canvas.MetafileMode = true;
    p.canvas.PlotMetafileCanvas = &target;
    p.Draw(1, "Portal frame title");
  }
  QSvgRenderer renderer(buffer.data());
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
  EXPECT_NEAR(renderer.defaultSize().width(), size.width(), 1);  // stored in mm
  // Finding the title in the raw bytes shows that it is stored as text and not as drawn outlines.
  EXPECT_TRUE(buffer.data().contains("Portal frame title"));
}

}  // namespace
}  // namespace quorv::frame_plot_2d_test
