// The arithmetic of the 2D geometry window: the lattice fit and drawing, the
// paint's title and font, zooming, the beam-height arrows, the mark number,
// the file names, the close checks and the job picture.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_paint_2d.h"
#include "draw2d/geometry_session.h"
#include "draw2d/geometry_window_logic.h"
#include "frame_fixtures.h"
#include "model/localized_texts.h"

namespace quorv::geometry_editor_test {
namespace {

using testing::Frame;
using testing::RecordedPlot;
using Kind = PlotRecord::Kind;

// Keeps the language fixed for each test, as many of the expected texts are written out in
// English.
class GeometryEditorTest : public ::testing::Test {
 protected:
  ScopedLanguage english{2};
};

// ---- Lattice fit ------------------------------------------------------------------------

TEST_F(GeometryEditorTest, LatticeFitAtOpening) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 2>> nodes;
    bool example, setByUser;
    // Worked example for X from 2 to 10: both ends x 1.15 give 2.3 and 11.5, and the step is a
    // twentieth of the range, 9.2 / 20 = 0.46. A minimum of 0 becomes a tenth of the maximum below
    // zero, so Y from 0 to 4 runs from -0.4 to 4.6 with steps of 0.25.
    double xMin, xMax, yMin, yMax, stepX, stepY;
  };
  // The start lattice is 0..10 with steps 1.
  const Case cases[] = {
      {"one node", {{3, 4}}, false, false, 0, 10, 0, 10, 1, 1},
      // All X equal: X takes the raw Y range; Y from 0 gives -0.1 x 5.
      {"vertical line", {{0, 0}, {0, 5}}, false, false, 0, 5, -0.5, 5.75, 0.25, 0.3125},
      // A positive minimum is scaled by 1.15 too.
      {"X from 2 to 10", {{2, 0}, {10, 4}}, false, false, 2.3, 11.5, -0.4, 4.6, 0.46, 0.25},
      {"set by the user", {{2, 0}, {10, 4}}, false, true, 0, 10, 0, 10, 1, 1},
      {"example overrides", {{2, 0}, {10, 4}}, true, true, 2.3, 11.5, -0.4, 4.6, 0.46, 0.25},
      // All Y equal: Y takes the X range.
      {"horizontal line", {{-2, 1}, {4, 1}}, false, false, -2.3, 4.6, -2.3, 4.6, 0.345, 0.345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Job job = Frame(c.nodes, {});
    JobDisplayState d;
    // Protects the lattice from the fit, but the example flag is stronger: the same two nodes are
    // fitted again once that is set.
    d.LatticeSetByUser = c.setByUser;
    FitLatticeAtOpening(job, c.example, d);
    EXPECT_NEAR(d.LatticeXMin, c.xMin, 1e-12);
    EXPECT_NEAR(d.LatticeXMax, c.xMax, 1e-12);
    EXPECT_NEAR(d.LatticeYMin, c.yMin, 1e-12);
    EXPECT_NEAR(d.LatticeYMax, c.yMax, 1e-12);
    EXPECT_NEAR(d.LatticeStepX, c.stepX, 1e-12);
    EXPECT_NEAR(d.LatticeStepY, c.stepY, 1e-12);
  }
  JobDisplayState d;
  // The vertical line of the table once more, with steps 0.25 and 0.3125: the fit sets the pick
  // radius too.
  FitLatticeAtOpening(Frame({{0, 0}, {0, 5}}, {}), false, d);
  EXPECT_NEAR(d.NodePickRadius, 0.0375, 1e-12);
}

// A lattice with a zero step is unusable even if the user set it. The mark is dropped and the fit
// runs as for any other job: the maximum of 10 becomes 11.5.
TEST_F(GeometryEditorTest, AZeroStepForgetsTheUsersLattice) {
  JobDisplayState d;
  d.LatticeSetByUser = true;
  d.LatticeStepY = 0.0;
  FitLatticeAtOpening(Frame({{2, 0}, {10, 4}}, {}), false, d);
  EXPECT_FALSE(d.LatticeSetByUser);
  EXPECT_NEAR(d.LatticeXMax, 11.5, 1e-12);
}

// ---- Lattice drawing --------------------------------------------------------------------

std::vector<const PlotRecord*> Squares(const RecordingPlotTarget& t, TColour colour, int side) {
  // Picks squares by pen colour and side. In the lattice a point on a node is blue with side 6 and
  // another point gray with side 4.
  return t.Find([&](const PlotRecord& r) {
    return r.kind == Kind::Rectangle && r.pen.Colour == colour && r.p2.x() - r.p1.x() == side;
  });
}

TEST_F(GeometryEditorTest, LatticePointsOnNodesAreBlueOnlyWhenExactlyEqual) {
  // X from 0 by 0.1: ten additions give 0.9999999999999999, not the node at 1.0.
  const Job job = Frame({{0, 0}, {1.0, 0}}, {{1, 2}});
  RecordedPlot p(job);
  // Drawn once for the mapping that DrawLattice2D needs; the records of that drawing are then
  // dropped so that the counts below are the lattice's own.
  p.Draw();
  p.target.Clear();
  JobDisplayState& d = p.state.Display;
  d.LatticeXMin = 0, d.LatticeXMax = 1.0, d.LatticeStepX = 0.1;
  d.LatticeYMin = 0, d.LatticeYMax = 0.5, d.LatticeStepY = 0.5;
  // Eleven columns in two rows. The points are compared exactly with the nodes, so (0, 0) is blue
  // and the point beside the node at 1.0 stays gray, which leaves 21 gray ones.
  EXPECT_EQ(DrawLattice2D(p.canvas, p.mapping, job, d), 22u);
  const auto blue = Squares(p.target, ColourBlue, 6);
  ASSERT_EQ(blue.size(), 1u);
  // Side 6 centred on the point, hence 3 pixels back in both directions.
  EXPECT_EQ(blue[0]->p1, QPoint(p.mapping.DeviceX(0) - 3, p.mapping.DeviceY(0) - 3));
  EXPECT_EQ(Squares(p.target, ColourGray, 4).size(), 21u);
  // 11 columns with one line up each, 10 columns with two lines across.
  EXPECT_EQ(p.target.LineCount(ColourSilver, 1), 31u);
  // The viewport is the drawing rectangle without clipping.
  EXPECT_EQ(blue[0]->origin, QPoint(p.mapping.PlotClipLeft, p.mapping.PlotClipTop));
}

// Values from a job file could ask for endless or millions of points: a step of 1e-9 over 10 m is
// ten thousand million columns, 0.01 both ways about a million points. Such a lattice is refused
// as a whole.
TEST_F(GeometryEditorTest, LatticeValuesThatCannotBeDrawnDrawNothing) {
  const Job job = Frame({{0, 0}, {10, 0}}, {{1, 2}});
  RecordedPlot p(job);
  p.Draw();
  struct Case {
    const char* what;
    double xMin, xMax, stepX, stepY;
  };
  const Case cases[] = {
      {"tiny step over 10 m", 0, 10, 1e-9, 1},  {"negative step", 0, 10, -1, 1},
      {"maximum below minimum", 10, 0, 1, 1},   {"too many points", 0, 10, 0.01, 0.01},
      {"not a number", 0, 10, std::nan(""), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.target.Clear();
    JobDisplayState& d = p.state.Display;
    d.LatticeXMin = c.xMin, d.LatticeXMax = c.xMax, d.LatticeStepX = c.stepX;
    d.LatticeYMin = 0, d.LatticeYMax = 10, d.LatticeStepY = c.stepY;
    // Nothing at all is recorded, so the check comes before the first point and not halfway
    // through the drawing.
    EXPECT_EQ(DrawLattice2D(p.canvas, p.mapping, job, d), 0u);
    EXPECT_TRUE(p.target.records.empty());
  }
  // A step of 0 becomes 1.0 and stays so.
  JobDisplayState& d = p.state.Display;
  d.LatticeXMin = 0, d.LatticeXMax = 2, d.LatticeStepX = 0;
  d.LatticeYMin = 0, d.LatticeYMax = 1, d.LatticeStepY = 1;
  // X at 0, 1 and 2 with Y at 0 and 1 makes six points. The display state is changed by the call,
  // and the next line reads the replaced step from it.
  EXPECT_EQ(DrawLattice2D(p.canvas, p.mapping, job, d), 6u);
  EXPECT_EQ(d.LatticeStepX, 1.0);
}

TEST_F(GeometryEditorTest, LatticeValidity) {
  // The order is minimum and maximum of X, the same for Y, the two steps, then the snap size. The
  // lines below spoil one condition at a time: sizes must be above zero and a maximum strictly
  // above its minimum.
  EXPECT_TRUE(LatticeValuesValid(0, 1, 0, 1, 0.1, 0.1, 0.01));
  EXPECT_FALSE(LatticeValuesValid(0, 1, 0, 1, 0.1, 0.1, 0));
  EXPECT_FALSE(LatticeValuesValid(0, 1, 0, 1, 0, 0.1, 0.01));
  EXPECT_FALSE(LatticeValuesValid(1, 1, 0, 1, 0.1, 0.1, 0.01));
  EXPECT_FALSE(LatticeValuesValid(0, 1, 2, 1, 0.1, 0.1, 0.01));
}

// ---- Paint ------------------------------------------------------------------------------

TEST_F(GeometryEditorTest, PaintTitleFontAndLattice) {
  const Job job = testing::PortalWithEverySupport();
  struct Case {
    bool portal, plane;
    int title;
  };
  for (const Case& c :
       {Case{false, false, 2150}, Case{true, false, 2148}, Case{false, true, 2149}}) {
    // A new plot per case, so that a title from the round before cannot be found.
    RecordedPlot p(job);
    PaintGeometryPlot2D(p.plot, p.state.Display, {false, c.portal, c.plane});
    // The title is looked up by its first 80 characters.
    EXPECT_EQ(p.target.Texts(Text(c.title).substr(0, 80)).size(), 1u) << c.title;
    // (600 + 1000) x 9 / 1000 = 14.4.
    EXPECT_EQ(p.canvas.PlotFontSize, 14);
    EXPECT_TRUE(Squares(p.target, ColourGray, 4).empty());
  }
  RecordedPlot p(job);
  // A fixed size replaces the computed one: 11 instead of the 14 found above on the same canvas.
  p.settings.PlotFontFixed = true;
  p.settings.PlotFontSize = 11;
  p.state.Display.LatticeOn = true;
  p.state.Display.LatticeXMin = 0, p.state.Display.LatticeXMax = 28;
  // X from 0 to 28 and Y from 0 to 4 in steps of 4 give 8 columns and 2 rows. Sums of whole
  // numbers are exact, so the comparison with the nodes holds at every point, unlike with steps of
  // 0.1.
  p.state.Display.LatticeYMin = 0, p.state.Display.LatticeYMax = 4;
  p.state.Display.LatticeStepX = 4, p.state.Display.LatticeStepY = 4;
  PaintGeometryPlot2D(p.plot, p.state.Display, {true, false, false});
  EXPECT_EQ(p.canvas.PlotFontSize, 11);
  // Every one of the 16 lattice points carries a node.
  EXPECT_EQ(Squares(p.target, ColourBlue, 6).size(), 16u);
}

// ---- Zoom ---------------------------------------------------------------------------------

TEST_F(GeometryEditorTest, ZoomSteps) {
  const QSize box(700, 400);
  double f = 1.0;
  ZoomResult r;
  // Each step starts from the factor the last one returned. 1.25 to the third power is 1.953125, a
  // number a double holds exactly, so it can be compared with EXPECT_EQ.
  for (int k = 0; k < 3; ++k) f = (r = ZoomStepResult(f, 1.25, true, box)).factor;
  EXPECT_EQ(f, 1.953125);
  EXPECT_EQ(r.label, "Zoom factor:  1.953");
  // 700 x 1.953125 = 1367.19 and 400 x 1.953125 = 781.25, rounded to whole pixels.
  EXPECT_EQ(r.ranges, QSize(1367, 781));
  EXPECT_TRUE(r.zoomOutEnabled);
  r = ZoomStepResult(1.25, 1.25, false, box);
  // Back at factor 1 the picture fits the window: no label, no scroll ranges, no further zooming
  // out.
  EXPECT_EQ(r.factor, 1.0);
  EXPECT_EQ(r.label, "");
  EXPECT_EQ(r.ranges, QSize(0, 0));
  EXPECT_FALSE(r.zoomOutEnabled);
  // 1.1 / 1.25 would be 0.88; the factor stops at 1.
  EXPECT_EQ(ZoomStepResult(1.1, 1.25, false, box).factor, 1.0);
  EXPECT_DOUBLE_EQ(ZoomStepResult(1.0, WheelZoomStep, true, box).factor, 1.05);
  // Forty steps in: the image stops growing at its limit and the factor stays.
  f = 1.0;
  int refused = 0;
  for (int k = 0; k < 40; ++k) {
    r = ZoomStepResult(f, 1.25, true, box);
    // A refused step returns the factor it was given, so the loop can go on without checking.
    refused += r.accepted ? 0 : 1;
    f = r.factor;
  }
  EXPECT_GT(refused, 0);
  EXPECT_LE(std::round(box.width() * f), MaxZoomImageSide);
  EXPECT_LE(std::round(box.width() * f) * std::round(box.height() * f), MaxZoomImagePixels);
  // The opposite bound: one more step would pass the pixel limit, so the zoom has not stopped too
  // early. The 0.99 leaves room for rounding to whole pixels.
  EXPECT_GT(f * 1.25 * box.width() * f * 1.25 * box.height(), MaxZoomImagePixels * 0.99);
}

TEST_F(GeometryEditorTest, RubberBandOnlyRightAndDown) {
  EXPECT_TRUE(ZoomRectangleAccepted({10, 10}, {20, 30}));
  EXPECT_FALSE(ZoomRectangleAccepted({10, 10}, {5, 30}));
  EXPECT_FALSE(ZoomRectangleAccepted({10, 10}, {20, 5}));
  // No width at all is refused too: the end point must lie strictly right of the start and
  // strictly below it.
  EXPECT_FALSE(ZoomRectangleAccepted({10, 10}, {10, 30}));
}

// ---- Beam heights, mark -----------------------------------------------------------------

TEST_F(GeometryEditorTest, BeamHeightArrowsDoubleAndHalveOnEverySixthStep) {
  // Keeps its state between calls. The factor is position / 15 times a multiplier, which starts at
  // 1 and changes on every sixth call.
  BeamHeightArrows arrows;
  struct Step {
    int position;
    double factor;
  };
  const Step steps[] = {
      {16, 16 / 15.0},
      {17, 17 / 15.0},
      {18, 18 / 15.0},
      {19, 19 / 15.0},
      {20, 20 / 15.0},
      {21, 21 / 15.0 * 2},  // sixth step, upwards: x 2
      {20, 20 / 15.0 * 2},
      {19, 19 / 15.0 * 2},
      {18, 18 / 15.0 * 2},
      {17, 17 / 15.0 * 2},
      {16, 16 / 15.0 * 2},
      {15, 1.0},  // twelfth step, downwards: / 2; position 15 shows the
                  // multiplier
      {14, 14 / 15.0},
  };
  // The order of the list is part of the test, as each result depends on the number of calls
  // before it.
  for (const Step& s : steps) EXPECT_DOUBLE_EQ(arrows.Change(s.position), s.factor) << s.position;
  // The sixth step goes down after five up: it halves, as it is lower than
  // the position at the fifth change.
  BeamHeightArrows turning;
  for (int position : {16, 17, 18, 19, 20}) turning.Change(position);
  // Five changes up and one down: the sixth halves the multiplier to 0.5, and 19 / 15 / 2 is about
  // 0.633.
  EXPECT_DOUBLE_EQ(turning.Change(19), 19 / 15.0 / 2);
  EXPECT_EQ(turning.Multiplier(), 0.5);
  BeamHeightArrows fresh;
  // Position 0 would make the factor 0 and the beams would have no height, so 0.01 is returned
  // instead.
  EXPECT_EQ(fresh.Change(0), 0.01);
  // Written with three decimals and a leading blank. Reading ignores blanks around the number and
  // gives no value for text that is not one.
  EXPECT_EQ(BeamHeightText(2.5), " 2.500");
  EXPECT_EQ(ParseBeamHeightText(" 2.5 "), 2.5);
  EXPECT_FALSE(ParseBeamHeightText("abc").has_value());
  EXPECT_FALSE(ParseBeamHeightText("").has_value());
}

// An entry chosen from the list counts from 0 and wins: index 1 is number 2. With -1 the typed
// text is used, kept between 1 and the count; text that is no number gives 1.
TEST_F(GeometryEditorTest, MarkNumberStaysWithinTheCount) {
  struct Case {
    int chosen;
    const char* typed;
    int count, expected;
  };
  const Case cases[] = {{-1, "", 5, 1},   {-1, "0", 5, 1}, {-1, "-3", 5, 1}, {-1, "9", 5, 5},
                        {-1, " 3", 5, 3}, {-1, "x", 5, 1}, {1, "", 5, 2},    {4, "", 5, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(MarkNumber(c.chosen, c.typed, c.count), c.expected) << c.chosen << " " << c.typed;
}

// ---- Names ------------------------------------------------------------------------------

TEST_F(GeometryEditorTest, PictureAndPortalFileNames) {
  // The extension makes way for "2.svg". Only a dot in the last part of the path counts as one, so
  // the dot in the folder /jobs.old stays.
  EXPECT_EQ(JobPicturePath("/jobs/Job.qvi"), "/jobs/Job2.svg");
  EXPECT_EQ(JobPicturePath("/jobs.old/Hall"), "/jobs.old/Hall2.svg");
  EXPECT_EQ(JobPicturePath(""), "");
  struct Case {
    const char* typed;
    bool ok;
    const char* result;
  };
  const Case cases[] = {{"/p/portal", true, "/p/portal.qp3"},
                        {"/p/portal.QP3", true, "/p/portal.QP3"},
                        {"/p.dir/portal", true, "/p.dir/portal.qp3"},
                        {"/p/portal.txt", false, "/p/portal.txt"}};
  for (const Case& c : cases) {
    // A modifiable copy, as the check may extend the name in place. A missing extension is added,
    // .QP3 passes whatever its case, and a name with another extension is refused and left as
    // typed.
    std::string name = c.typed;
    EXPECT_EQ(CheckPortalFileName(name), c.ok) << c.typed;
    EXPECT_EQ(name, c.result);
  }
}

// The metric units alternate between m and mm; the others repeat in, ft and yd after every third
// number.
TEST_F(GeometryEditorTest, LengthUnitsAndLatticeLabels) {
  struct Case {
    bool iso;
    int no;
    const char* unit;
  };
  for (const Case& c :
       {Case{true, 1, "m"}, Case{true, 2, "mm"}, Case{true, 3, "m"}, Case{true, 4, "mm"},
        Case{false, 1, "in"}, Case{false, 2, "ft"}, Case{false, 3, "yd"}, Case{false, 4, "in"},
        Case{false, 5, "ft"}, Case{false, 6, "yd"}})
    EXPECT_EQ(LengthUnitName(TUnitSystem{c.iso, static_cast<std::uint8_t>(c.no)}), c.unit);
  using L = std::array<int, 6>;
  // The usual six text numbers. Among these five calls they change just where the first argument
  // is true, the second is 0 or 1 and the third is false.
  EXPECT_EQ(LatticeRowLabels(false, 0, false), (L{2393, 2394, 2395, 2396, 2397, 2398}));
  EXPECT_EQ(LatticeRowLabels(true, 0, false), (L{2395, 2396, 2399, 2400, 2398, 2401}));
  EXPECT_EQ(LatticeRowLabels(true, 1, false), (L{2393, 2394, 2399, 2400, 2397, 2401}));
  EXPECT_EQ(LatticeRowLabels(true, 2, false), (L{2393, 2394, 2395, 2396, 2397, 2398}));
  EXPECT_EQ(LatticeRowLabels(true, 0, true), (L{2393, 2394, 2395, 2396, 2397, 2398}));
}

// ---- Closing ----------------------------------------------------------------------------

TEST_F(GeometryEditorTest, CloseChecksAndCopies) {
  // Beam 2 runs from node 3 to itself. The message names the beam, padded to three places, and the
  // node.
  Job job = Frame({{0, 0}, {0, 4}, {4, 4}}, {{1, 2}, {3, 3}, {2, 3}});
  EXPECT_EQ(EqualEndNodesMessage(job), "At beam   2 is node i equal to node j (3)");
  // Beams 2 and 3 now join the same nodes. That is no matter for this check, which compares the
  // two ends of one beam.
  job.BeamNodes[1] = {2, 3};
  EXPECT_FALSE(EqualEndNodesMessage(job).has_value());

  job.DeviatedCoords = {{0.01, 0}, {0.02, 4}, {4.03, 4}};
  // A copy with the switches still off: its deviated coordinates must come through untouched.
  Job plain = job;
  RefreshDeviatedCoordinates(plain);
  EXPECT_EQ(plain.DeviatedCoords[0][0], 0.01);
  job.GeomNonLinear = true;
  job.MarkedDeviation = true;
  RefreshDeviatedCoordinates(job);
  // The coordinates as entered win: the node coordinates stay.
  EXPECT_EQ(job.NodeCoords[2][0], 4.0);
  for (int k = 0; k < 3; ++k) {
    // With both switches on, the deviated coordinates are overwritten by the entered ones, so 4.03
    // becomes 4.
    EXPECT_EQ(job.NodeCoords[k][0], job.DeviatedCoords[k][0]);
    EXPECT_EQ(job.NodeCoords[k][1], job.DeviatedCoords[k][1]);
  }

  GeometrySession session;
  session.PortalCoupledNodes = {true, false, true};
  AddPortalCouplingBeams(job, session);
  // Two flags are set, so two beams join the three there were. The flag list itself grows from
  // three entries to four.
  EXPECT_EQ(job.BeamCount, 5);
  EXPECT_EQ(session.PortalCoupledNodeCount, 2);
  EXPECT_EQ(session.PortalCoupledNodes.size(), 4u);
}

// ---- Job picture ------------------------------------------------------------------------

TEST_F(GeometryEditorTest, JobPictureIsAnSvgOfTheGeometryPlot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Job job = testing::PortalWithEverySupport();
  ProgramState state;
  // The name serves twice: the picture goes beside it as Hall2.svg, and the drawing carries it as
  // "Job: Hall". Hall2.svg is also used at the end as if it were a folder, which a file of that
  // name prevents.
  state.JobFileName = dir.filePath("Hall.qvi").toStdString();
  const std::string path = JobPicturePath(state.JobFileName);
  ASSERT_TRUE(WriteJobPicture2D(job, state, path, QSize(640, 360)));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  // Reading the bytes back through Qt shows that they form a valid SVG, with the requested size as
  // its own.
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), QSize(640, 360));
  EXPECT_TRUE(svg.contains("GEOMETRY of the quorvel (incl. type of supports)"));
  EXPECT_TRUE(svg.contains("Job: Hall"));
  // Every fill or clip the picture refers to is defined in it.
  const QString text = QString::fromUtf8(svg);
  QStringList dangling;
  // Finds each url(#id) and captures the id, which the loop then looks for as an id attribute
  // elsewhere in the text.
  static const QRegularExpression reference(QStringLiteral("url\\(#([^)]+)\\)"));
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const QString id = it.next().captured(1);
    if (!text.contains(QStringLiteral("id=\"%1\"").arg(id))) dangling << id;
  }
  EXPECT_TRUE(dangling.isEmpty()) << dangling.join(' ').toStdString();
  // The supports' hatching is drawn as lines, which every reader shows: Qt's
  // own reader knows no pattern fills and warns of each.
  EXPECT_FALSE(text.contains("url(#")) << "the supports' hatching is no pattern fill";
  // A folder that cannot be written leaves nothing behind.
  EXPECT_FALSE(WriteJobPicture2D(job, state, dir.filePath("Hall2.svg/x/Job2.svg").toStdString()));
  // An empty path is what JobPicturePath gives for a job without a name.
  EXPECT_FALSE(WriteJobPicture2D(job, state, ""));
}

// Every number on the job picture is written by the program's own formatter,
// with a decimal point, even while the user's locale writes commas.
TEST_F(GeometryEditorTest, JobPictureNumbersKeepTheDecimalPointUnderACommaLocale) {
  // The default locale belongs to the whole process. It is kept here and put back at the end,
  // since later tests would otherwise format numbers the German way; the checks in between do not
  // end the test early.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Job job = Frame({{0, 4}, {0, 0}, {6, 0}, {6, 4}}, {{1, 2}, {2, 3}, {3, 4}});
  ProgramState state;
  Settings settings;
  for (int language : {1, 2, 3})
  for (bool scientific : {true, false}) {
    // Takes the place of the fixture's English for one pass. Three languages with two number
    // formats make six pictures.
    const ScopedLanguage inLanguage(language);
    settings.ScientificFormat = scientific;
    const QString svg = QString::fromUtf8(RenderGeometrySvg(job, state, settings, QSize(706, 453)));
    // Matches the content of a text element that holds at least one digit, so plain words with a
    // comma in them are not counted.
    static const QRegularExpression textElement(QStringLiteral(">([^<>]*[0-9][^<>]*)</text>"));
    QStringList numbers, withComma;
    for (auto it = textElement.globalMatch(svg); it.hasNext();) {
      const QString t = it.next().captured(1);
      numbers << t;
      if (t.contains(',')) withComma << t;
    }
    // Without a minimum, a picture with no numbers would pass the comma check below for lack of
    // anything to look at.
    EXPECT_GE(numbers.size(), 10) << "the rulers are labelled";
    EXPECT_TRUE(withComma.isEmpty()) << withComma.join(" | ").toStdString();
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace quorv::geometry_editor_test
