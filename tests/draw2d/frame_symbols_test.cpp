/*
 * Draws frame symbols (supports, springs, masses, foundations, hinges, node marks) onto a
 * recording target and compares the records left behind with expected shapes, pens, texts and
 * positions. The shared fixture holds one small job and one plot whose scale and clip rectangle
 * are set by hand, so expected pixels can be worked out on paper. Tests pass world coordinates or
 * a beam index to a symbol function and then read the records back. Records pile up from call to
 * call, so a test that draws in several rounds clears the target wherever a later check must see
 * only the last round.
 */
#include "draw2d/frame_symbols.h"

#include <gtest/gtest.h>

#include "frame_fixtures.h"
#include "model/localized_texts.h"

namespace quorv::frame_symbols_test {
namespace {

using testing::Frame;
using testing::Free;
using testing::RecordedPlot;

// Symbols at W = 1000, H = 600, node 1 at world (2, 1), device (200, 100)
// from the drawing rectangle's corner (100, 150).
struct SymbolFixture : ::testing::Test {
  // Coordinates come first, then beams as pairs of node numbers counted from 1: the single beam
  // runs from node 1 to node 2, level at y = 1. Node 3 belongs to no beam.
  SymbolFixture() : job(Frame({{2, 1}, {6, 1}, {2, 3}}, {{1, 2}})), plot(job) {
    plot.canvas.BeginPlotCanvas();
    PlotMapping& m = plot.mapping;
    // 100 pixels per world unit: (2, 1) lands on (200, 100) and the beam's far end (6, 1) on (600,
    // 100).
    m.PlotScaleX = m.PlotScaleY = 100.0;
    m.PlotClipLeft = 100;
    m.PlotClipTop = 150;
    // Measured from the left and top edges these give a clip rectangle 801 wide (901 - 100) and
    // 391 high (541 - 150), the size the foundation test expects.
    m.PlotClipRight = 901;
    m.PlotClipBottom = 541;
  }
  RecordingPlotTarget& t() { return plot.target; }
  // Returns pointers to records, not copies, so the tests finish with them before they clear the
  // target or draw again.
  std::vector<const PlotRecord*> Shapes() {
    return t().Find([](const PlotRecord& r) { return r.kind != PlotRecord::Kind::Text; });
  }
  // The shapes drawn, as letters: R(x, y) a rectangle with its first corner
  // from the node, E<d> an ellipse of diameter d, L a line.
  std::string Signature() {
    std::string s;
    for (const PlotRecord* r : Shapes()) {
      // Taken relative to node 1, so a signature reads as an offset: a corner at (182, 104)
      // becomes R(-18,4), 18 pixels left of the node and 4 below it, as device y grows downwards.
      const QPoint d = r->p1 - QPoint(200, 100);
      if (r->kind == PlotRecord::Kind::Rectangle)
        s += "R(" + std::to_string(d.x()) + "," + std::to_string(d.y()) + ")";
      else if (r->kind == PlotRecord::Kind::Ellipse)
        s += "E" + std::to_string(r->p2.x() - r->p1.x());
      else if (r->kind == PlotRecord::Kind::Line)
        s += "L";
    }
    return s;
  }
  // First member, so the language is set before the job and the plot are built; the expected
  // legends are the English ones.
  ScopedLanguage english{2};
  // Must stay declared before plot: members are built in this order, and plot is constructed from
  // job.
  Job job;
  RecordedPlot plot;
};

// Runs one node through combinations of held, free and prescribed values. Rows 1 and 5 have the
// same values {Free, 0, Free} and differ just in the roll flag, which shows that the flag is
// decided before the values are looked at.
TEST_F(SymbolFixture, SupportChoiceFirstMatchWins) {
  struct Case {
    // Displacement in x, in y, then rotation. Zero holds the direction, Free releases it, and
    // another number such as 0.001 is a prescribed movement.
    std::array<double, 3> values;
    bool roll;
    std::string signature;
    // Empty means that no legend may appear; the colour is then not looked at.
    std::string legend;
    TColour legendColour;
  };
  const Case cases[] = {
      {{Free, 0, Free}, true, "E8LLLL", "Roll-support", ColourTeal},
      {{0, 0, 0}, false, "R(-18,4)", "Fixed support(s)", ColourRed},
      {{0, 0, Free}, false, "E10LLR(-18,10)", "Pinned support", ColourRed},
      {{0, Free, Free}, false, "E8LLLL", "Prescribed displ.", ColourRed},
      {{Free, 0, Free}, false, "E10LLLL", "Prescribed displ.", ColourRed},
      {{Free, 0, 0}, false, "R(-18,4)L", "", 0},
      {{0, Free, 0}, false, "R(3,-10)L", "", 0},
      {{0, 0, 0.001}, false, "LLLLLLE18LL", "Prescribed displ.", ColourPurple},
  };
  // Node 1 is at index 1 here but at index 0 in NodeRollSupport below. 0.5 rad is 28.65 degrees,
  // which the label shows as 29.
  job.NodeRollAngle[1] = 0.5;
  for (const Case& c : cases) {
    // Cleared at the start of a round and not at its end, so the records of row 8 are still there
    // for the checks after the loop.
    t().Clear();
    testing::Support(job, 1, c.values[0], c.values[1], c.values[2]);
    job.NodeRollSupport[0] = c.roll;
    SupportSymbol(plot.plot, 1, 2, 1);
    EXPECT_EQ(Signature(), c.signature) << c.signature;
    const auto legends = t().Find([](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.origin == QPoint(0, 0);  // the title band
    });
    if (c.legend.empty()) {
      EXPECT_TRUE(legends.empty()) << c.signature;
    } else {
      ASSERT_FALSE(legends.empty()) << c.signature;
      // The last text in the band is compared, so anything written there earlier does not matter.
      // The assertion above keeps back() off an empty list.
      EXPECT_EQ(legends.back()->text, c.legend);
      EXPECT_EQ(legends.back()->font.Colour, c.legendColour);
    }
    if (c.roll) {
      EXPECT_EQ(t().Texts(" 29\u00B0").size(), 1u);  // 0.5 rad
    }
  }
  // Row 8 writes both displacements as zero and the rotation in degrees.
  EXPECT_EQ(t().Texts(" 0.00E+0").size(), 2u);
  // 0.001 rad x 180 / pi = 0.0573 degrees.
  EXPECT_EQ(t().Texts(" 5.73E-2").size(), 1u);
  t().Clear();
  testing::Support(job, 1, Free, Free, Free);
  job.NodeRollSupport[0] = false;
  SupportSymbol(plot.plot, 1, 2, 1);
  EXPECT_TRUE(t().records.empty());
}

TEST_F(SymbolFixture, FixedAndPinnedSupportsAtTheirSizes) {
  FixedSupportSymbol(plot.plot, 2, 1);
  const auto fixed =
      t().Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Rectangle; });
  ASSERT_EQ(fixed.size(), 1u);
  // The same symbol as R(-18,4) in the table above: 35 pixels wide and 10 high, with its top 4
  // pixels below the node.
  EXPECT_EQ(fixed[0]->p1, QPoint(182, 104));
  EXPECT_EQ(fixed[0]->p2, QPoint(217, 114));
  EXPECT_EQ(fixed[0]->pen, (PlotPen{ColourBlue, PenSolid, PenModeCopy, 1}));
  EXPECT_EQ(fixed[0]->brush, (PlotBrush{BrushBackwardDiagonal, ColourRed}));
  // Shapes are recorded relative to the corner of the drawing rectangle, so this corner lies at
  // (282, 254) on the whole canvas.
  EXPECT_EQ(fixed[0]->origin, QPoint(100, 150));
  t().Clear();
  PinnedSupportSymbol(plot.plot, 1, 2, 1);
  const auto shapes = Shapes();
  // In drawing order: circle, two lines, base rectangle, the E10LLR of the table above. The checks
  // below pick them by that index.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0]->p1, QPoint(195, 95));  // diameter round(10.5) = 10
  EXPECT_EQ(shapes[0]->p2, QPoint(205, 105));
  EXPECT_EQ(shapes[3]->p1, QPoint(182, 110));
  EXPECT_EQ(shapes[3]->p2, QPoint(217, 117));
  // Pen and font as the next symbol expects them.
  EXPECT_EQ(plot.canvas.Pen(), (PlotPen{ColourRed, PenSolid, PenModeCopy, 1}));
  EXPECT_EQ(plot.canvas.Font().Size, plot.canvas.PlotFontSize - 1);
  EXPECT_EQ(plot.canvas.Font().Colour, ColourRed);
  EXPECT_FALSE(plot.canvas.Font().Bold);
}

// The note depends on the difference between the support as entered and the support as calculated:
// the entered one leaves the rotation free in both draws, and the text appears once the calculated
// one holds it.
TEST_F(SymbolFixture, PinnedSupportNotesAPlasticHingeAtTheSupport) {
  job.PlasticHinges = true;
  // The copy also gives CalcSupports its rows, so that row 1 can be written below.
  job.CalcSupports = job.NodeSupports;
  testing::Support(job, 1, 0, 0, Free);
  job.CalcSupports[1] = {0, 0, Free};
  PinnedSupportSymbol(plot.plot, 1, 2, 1);
  EXPECT_TRUE(t().Texts("Plast.").empty());
  job.CalcSupports[1][2] = 0.0;
  PinnedSupportSymbol(plot.plot, 1, 2, 1);
  // The target was not cleared in between; the count of one therefore belongs to the second draw,
  // as the first had written none.
  EXPECT_EQ(t().Texts("Plast.").size(), 1u);
}

TEST_F(SymbolFixture, LegendsOnlyInTheGeometryWindow) {
  struct Legend {
    std::string text;
    QPoint at;
    TColour colour;
  };
  // Eleven symbols in one go, called once per window kind so that the two sets of records can be
  // compared.
  const auto drawAll = [&] {
    FixedSupportSymbol(plot.plot, 2, 1);
    PinnedSupportSymbol(plot.plot, 1, 2, 1);
    RollerXSymbol(plot.plot, 2, 1);
    InclinedRollerSymbol(plot.plot, 1, 2, 1);
    PrescribedRotationSymbol(plot.plot, 2, 1, 0.2);
    AxialSpringSymbol(plot.plot, 2, 1);
    RotationalSpringSymbol(plot.plot, 2, 1);
    MassSymbol(plot.plot, 2, 1);
    FoundationSymbol(plot.plot, 0);
    SpringNodeXSymbol(plot.plot, 2, 1, 5.0);
    HingeSymbol(plot.plot, false, 2, 1);
  };
  drawAll();
  const Legend expected[] = {
      {"Fixed support(s)", {470, 27}, ColourRed},     {"Pinned support", {610, 27}, ColourRed},
      {"Prescribed displ.", {240, 27}, ColourRed},    {"Roll-support", {240, 56}, ColourTeal},
      {"Prescribed displ.", {240, 27}, ColourPurple}, {"Spring connection", {610, 45}, ColourBlue},
      {"Added mass", {470, 45}, ColourPurple},        {"Spring subgrade(s)", {240, 45}, ColourNavy},
      {"Spring nodes", {610, 56}, ColourFuchsia},     {"H=Hinge", {470, 45}, ColourOlive},
  };
  for (const Legend& l : expected) {
    const auto found = t().Find([&](const PlotRecord& r) {
      // The text alone is not enough: "Prescribed displ." is expected at the same spot in red and
      // in purple, from different symbols.
      return r.kind == PlotRecord::Kind::Text && r.text == l.text && r.font.Colour == l.colour;
    });
    ASSERT_FALSE(found.empty()) << l.text;
    EXPECT_EQ(found[0]->AbsoluteP1(), l.at) << l.text;
    EXPECT_EQ(found[0]->origin, QPoint(0, 0)) << l.text;
    EXPECT_EQ(found[0]->font.Size, plot.canvas.PlotFontSize - 3) << l.text;
  }
  // Counted before the records are cleared. The other window kind must give the same number of
  // shapes, so that leaving out the legends costs no part of a symbol.
  const std::size_t shapesInKind1 = Shapes().size();
  t().Clear();
  plot.mapping.PlotWindowKind = 2;
  drawAll();
  const auto texts = t().Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Text; });
  ASSERT_EQ(texts.size(), 1u);  // the hinge's own letter, no legend, no value
  EXPECT_EQ(texts[0]->text, "H");
  EXPECT_EQ(Shapes().size(), shapesInKind1);
}

// Two colours in one line of text are made by overprinting: the full legend goes down in red, then
// its first part again in olive at the same point, which leaves "PH=Plastic hinge" red. The order
// of the records matters, as the reverse would cover the olive. The third text is the mark at the
// hinge itself.
TEST_F(SymbolFixture, PlasticHingeLegendIsOverwrittenInOlive) {
  job.PlasticHinges = true;
  HingeSymbol(plot.plot, true, 2, 1);
  const auto texts = t().Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Text; });
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, "H=Hinge; PH=Plastic hinge");
  EXPECT_EQ(texts[0]->font.Colour, ColourRed);
  EXPECT_EQ(texts[1]->text, "H=Hinge; ");
  EXPECT_EQ(texts[1]->font.Colour, ColourOlive);
  EXPECT_EQ(texts[1]->AbsoluteP1(), texts[0]->AbsoluteP1());
  EXPECT_EQ(texts[2]->text, "PH");
  const auto circle =
      t().Find([](const PlotRecord& r) { return r.kind == PlotRecord::Kind::Ellipse; });
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0]->pen.Colour, ColourRed);
  EXPECT_EQ(circle[0]->p2.x() - circle[0]->p1.x(), 11);
}

TEST_F(SymbolFixture, MarkNodeEnlargesOnlyTheMarkedNode) {
  plot.state.Display.MarkNodeOn = true;
  plot.state.Display.MarkedNodeNo = 2;
  int x = 0, y = 0;
  // x and y are outputs: NodeMark2D returns the device position of the node it has marked.
  NodeMark2D(plot.plot, x, y, 1, 2, 1);
  EXPECT_EQ(QPoint(x, y), QPoint(200, 100));
  NodeMark2D(plot.plot, x, y, 2, 6, 1);
  const auto marks = Shapes();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0]->p1, QPoint(196, 96));  // round(3.5) = 4
  EXPECT_EQ(marks[0]->pen, (PlotPen{ColourBlue, PenSolid, PenModeCopy, 1}));
  // Node 2 at (6, 1) lies at (600, 100). As the marked node it gets a square reaching 5 pixels
  // either way instead of 4, and a red pen of width 6 instead of 1.
  EXPECT_EQ(marks[1]->p1, QPoint(595, 95));
  EXPECT_EQ(marks[1]->p2, QPoint(605, 105));
  EXPECT_EQ(marks[1]->pen, (PlotPen{ColourRed, PenSolid, PenModeCopy, 6}));
}

// A stiffness of 1e-10, zero or a negative one draws nothing, while 2e-10 already gives the
// symbol.
TEST_F(SymbolFixture, NodeSpringsNeedAStiffness) {
  SpringNodeXSymbol(plot.plot, 2, 1, 1e-10);
  SpringNodeYSymbol(plot.plot, 2, 1, 0.0);
  SpringNodeRotationSymbol(plot.plot, 2, 1, -5.0);
  EXPECT_TRUE(t().records.empty());
  SpringNodeYSymbol(plot.plot, 2, 1, 2e-10);
  const auto lines = Shapes();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen.Style, PenDot);
  // 0.03 x 600 = 18 pixels below the node at y = 100. The solid line that follows starts at this
  // same height, 15 pixels to the right.
  EXPECT_EQ(lines[0]->p2, QPoint(200, 118));  // round(0.03 H)
  EXPECT_EQ(lines[1]->pen.Style, PenSolid);
  EXPECT_EQ(lines[1]->p1, QPoint(215, 118));
}

TEST_F(SymbolFixture, FoundationTicksCrossTheBeam) {
  // The argument is a beam index from 0, so 5 lies past the single beam of this job.
  FoundationSymbol(plot.plot, 5);  // no such beam
  EXPECT_TRUE(t().records.empty());
  FoundationSymbol(plot.plot, 0);  // (200, 100) to (600, 100)
  const auto lines = Shapes();
  // One dotted line along the beam and nine ticks at tenths of its length: 400 pixels give a tick
  // every 40, from x = 240 to x = 560.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0]->pen, (PlotPen{ColourNavy, PenDot, PenModeCopy, 1}));
  EXPECT_EQ(lines[0]->clip, QRect(100, 150, 801, 391));
  EXPECT_EQ(lines[1]->p1, QPoint(240, 108));  // 0.008 W either side
  EXPECT_EQ(lines[1]->p2, QPoint(240, 92));
  EXPECT_EQ(lines[9]->p1.x(), 560);
  // A beam with a bad end node is skipped, and so is its foundation.
  for (const std::array<NodeNumber, 2> ends : {std::array<NodeNumber, 2>{0, 2}, {1, 9}}) {
    t().Clear();
    // Node 0 is below the first node number and node 9 beyond the three nodes of the job.
    job.BeamNodes[0] = ends;
    FoundationSymbol(plot.plot, 0);
    EXPECT_TRUE(t().records.empty()) << ends[0] << "-" << ends[1];
  }
}

}  // namespace
}  // namespace quorv::frame_symbols_test
