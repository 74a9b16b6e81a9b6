// The paint pass of the 3D pictures on a recording canvas of 800 x 600: the
// title band with its texts and places, the order in which the plot kinds
// call their drawings, the nodes no beam uses, the camera written back into
// the view boxes, and the geometry plot (beams, lattice grid, masses).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "model/caption_text.h"
#include "model/job_clearing.h"
#include "render3d/frame_symbols_3d.h"
#include "render3d/geometry_plot_3d.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/visible_beams_3d.h"
#include "render_fixture_3d.h"

namespace quorv::plot_pass_3d_test {
namespace {

// Paints small frames on a recording canvas and checks what was drawn by searching the records for
// texts, pen colours and places. Most tests put a job and plot settings in a Scene3D, wrap it in a
// Pass and run the complete paint. Others begin the scene themselves, prepare the plot arrays, set
// up the view and then call a single drawing function, an order those functions rely on. Camera
// values go to a map of numbered boxes that also counts its writes. Tests that compare two
// pictures clear the recording in between.
class Edits : public CameraEdits3D {
 public:
  std::string EditText(int n) const override {
    // A box never written reads as empty text, which lets tests tell it from a box holding a zero.
    const auto it = text.find(n);
    return it == text.end() ? std::string() : it->second;
  }
  void SetEditText(int n, const std::string& t) override {
    text[n] = t;
    // Counts calls, not changes: writing the same text again still raises it, so an unchanged
    // count proves that no write took place.
    ++writes;
  }
  std::map<int, std::string> text;
  int writes = 0;
};

// A pass of the scene's job as the 3D window runs it.
struct Pass {
  // The window keeps a pointer to this object's own edits, so a copied Pass would still write into
  // the boxes of the first. The scene is held by reference and has to outlive the pass.
  explicit Pass(Scene3D& s) : scene(s) {
    s.view.Window3DOpen = true;
    window.Open = true;
    window.Edits = &edits;
    window.LogoFileName = "/nonexistent/logo.bmp";
  }
  Render3DContext& Run() {
    // Every run begins the scene anew, so changes to the job, view or settings made between runs
    // go into the next picture. A test that sets context fields by hand calls the drawing function
    // directly instead.
    Render3DContext& ctx = scene.Begin();
    Paint3DPlot(ctx, window);
    return ctx;
  }
  Scene3D& scene;
  Edits edits;
  PlotPassWindow3D window;
};

const PlotRecord* TextRecord(const RecordingPlotTarget& r, const std::string& text) {
  const auto found = r.Texts(text);
  // Takes the first match when a text was drawn more than once. The result points at a record of
  // the recording, so it is read before the recording is cleared.
  return found.empty() ? nullptr : found.front();
}

QPoint TextAt(const RecordingPlotTarget& r, const std::string& text) {
  const PlotRecord* t = TextRecord(r, text);
  // A missing text gives (-1, -1), a place none of the tests expects, so the comparison fails with
  // a readable message instead of following a null pointer.
  return t == nullptr ? QPoint(-1, -1) : t->p1;
}

// Two columns and a beam: nodes 1-4, beams 1-3.
Job Portal() {
  // All nodes have Y = 0, so the model box is 6 x 0 x 4 with diagonal sqrt(52) = 7.211, the number
  // behind the pan step and the mass cube below. Nodes 1 and 4 belong to one beam each, which the
  // tests with hidden beams use.
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(0, 0, 4);
  f.Node(6, 0, 4);
  f.Node(6, 0, 0);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(3, 4);
  return f.Build();
}

std::size_t LinesOf(const RecordingPlotTarget& r, TColour colour) {
  // Selects by pen colour alone, whichever drawing made the line. The tests can therefore tell
  // frame, masses and lattice apart only as long as these use different colours.
  return r.Find([colour](const PlotRecord& p) {
            return p.kind == PlotRecord::Kind::Line && p.pen.Colour == colour;
          }).size();
}

// ---- The band -----------------------------------------------------------------------------

TEST(TitleBand3D, EmptyJobDrawsFrameBandAndNoticeOnly) {
  Scene3D s;
  s.state.JobFileName = "/tmp/Hall.q3i";
  s.state.Display.DiagramBackgroundFill = true;
  Pass pass(s);
  Render3DContext& ctx = pass.Run();
  const RecordingPlotTarget& r = s.recording;
  EXPECT_EQ(ctx.PlotRect3D.Left, 1);
  EXPECT_EQ(ctx.PlotRect3D.Top, 60);
  EXPECT_EQ(ctx.PlotRect3D.Right, 799);
  EXPECT_EQ(ctx.PlotRect3D.Bottom, 599);
  const auto rects = r.Find([](const PlotRecord& p) { return p.kind == PlotRecord::Kind::Rectangle; });
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0]->p1, QPoint(0, 0));
  EXPECT_EQ(rects[0]->p2, QPoint(796, 596));
  // The band's fill, inside the frame.
  EXPECT_EQ(rects[1]->brush.Style, BrushSolid);
  EXPECT_EQ(rects[1]->brush.Colour, MakeRGB(224, 255, 255));
  const auto lines = r.Find([](const PlotRecord& p) { return p.kind == PlotRecord::Kind::Line; });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->p1, QPoint(0, 59));
  EXPECT_EQ(lines[0]->p2, QPoint(800, 59));
  EXPECT_EQ(lines[1]->p1, QPoint(559, 0));
  EXPECT_EQ(lines[1]->p2, QPoint(559, 59));
  EXPECT_EQ(TextAt(r, JobCaptionName("/tmp/Hall.q3i")), QPoint(571, 36));
  // The notice stands at 0.3 of the canvas width and half its height: 0.3 x 800 = 240 and 0.5 x
  // 600 = 300.
  EXPECT_EQ(TextAt(r, Text(4386)), QPoint(240, 300));
  EXPECT_EQ(TextAt(r, Text(3381)), QPoint(29, 8));
  // The window is open and has edits, yet an empty job must leave the view boxes untouched.
  EXPECT_EQ(pass.edits.writes, 0);
}

TEST(TitleBand3D, LegendsMoveForTextInsertAndPageOffsetsShiftAllButTheNotice) {
  Scene3D s;
  s.job.SpringBeamsPresent = true;
  Pass pass(s);
  Render3DContext& ctx = pass.Run();
  EXPECT_EQ(TextAt(s.recording, Text(3382)), QPoint(447, 36));
  EXPECT_EQ(TextAt(s.recording, Text(3383)), QPoint(447, 18));
  EXPECT_EQ(TextAt(s.recording, Text(3384)), QPoint(447, 3));

  s.recording.Clear();
  // The two flags are set together, and the text-insert one is cleared again before the page
  // offsets are tried, so the two effects are not mixed.
  ctx.PlotForTextInsert = true;
  ctx.VectorFormatToClipboard = true;
  DrawPlotTitles3D(ctx, pass.window);
  // The title moves from 29 to 5 and the legend from 447 to 415, so the two do not shift by the
  // same distance.
  EXPECT_EQ(TextAt(s.recording, Text(3381)).x(), 5);
  EXPECT_EQ(TextAt(s.recording, Text(3382)).x(), 415);

  s.recording.Clear();
  ctx.PlotForTextInsert = false;
  ctx.PageOffsetX = 100;
  ctx.PageOffsetY = 50;
  // Brings the new offsets into the plot rectangle, from which the titles take their places, so it
  // has to run before they are drawn.
  SetDeviceWindow3D(ctx);
  DrawPlotTitles3D(ctx, pass.window);
  EXPECT_EQ(TextAt(s.recording, Text(3382)), QPoint(547, 86));
  EXPECT_EQ(TextAt(s.recording, JobCaptionName("")), QPoint(671, 86));
  // The title moves by 103, not 100, because its X is a fraction of the right edge added to the
  // left one: 0.035 x 799 + 1 = 28.965 gives 29 without the offset, while here 132.465 gives 132.
  EXPECT_EQ(TextAt(s.recording, Text(3381)), QPoint(132, 58));  // N(0.035 x 899 + 101)
  EXPECT_EQ(TextAt(s.recording, Text(4386)), QPoint(240, 300));
}

TEST(TitleBand3D, TitlesOfThePlotKinds) {
  struct Case {
    int kind;
    bool displacements;
    int direction;
    int title;  // 0: none
    int extra;  // a further text of the kind, 0: none
  };
  // Kind 0 appears twice because the displacement view changes its title. Kind 1 appears three
  // times because its extra text follows the direction item: 0, 1 and 3 give three different
  // texts.
  const Case cases[] = {
      {0, false, 2, 3381, 0},   {0, true, 2, 3380, 0},    {1, false, 0, 3371, 3373},
      {1, false, 1, 3371, 3374}, {1, false, 3, 3371, 4420}, {2, false, 2, 3377, 0},
      {6, false, 2, 3381, 450},  {3, false, 2, 0, 0},       {7, false, 2, 0, 557},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Scene3D s;
    s.state.PlotKind = c.kind;
    s.view.DisplacementView3D = c.displacements;
    s.state.Display.DisplacementFactor = 50.0;
    Pass pass(s);
    pass.window.DirectionItem = c.direction;
    pass.Run();
    for (int t : {3381, 3380, 3371, 3377})
      EXPECT_EQ(TextRecord(s.recording, Text(t)) != nullptr, t == c.title) << t;
    if (c.extra == 450) {
      EXPECT_EQ(TextAt(s.recording, Text(450) + FormatFixed(50.0, 8, 2)), QPoint(29, 30));
    } else if (c.extra == 557) {
      EXPECT_NE(TextRecord(s.recording, Text(557) + "1"), nullptr);
    } else if (c.extra != 0) {
      EXPECT_EQ(TextAt(s.recording, Text(c.extra)), QPoint(21, 33));
    }
  }
}

TEST(TitleBand3D, SelfWeightNoteOnlyForTheGravityDirection) {
  for (int direction : {0, 2, 3}) {
    Scene3D s;
    s.state.PlotKind = PlotBeamLoads;
    s.job.SelfWeight = true;
    s.job.GravityAxis3D = 'Z';
    Pass pass(s);
    pass.window.DirectionItem = direction;
    pass.Run();
    // With gravity along Z the note has to appear for items 2 and 3 and stay away for item 0.
    EXPECT_EQ(TextRecord(s.recording, Text(3376)) != nullptr, direction != 0) << direction;
  }
}

TEST(TitleBand3D, CaseDescriptionsAndLoadLabels) {
  {
    Scene3D s;  // base case 1 without a text
    // The texts are indexed by the 1-based case number, so entry 0 is a filler and entry 1 belongs
    // to case 1. It holds blanks only, which has to count as no text and give the default
    // description.
    s.job.BaseCaseTexts = {"", "  "};
    s.state.PlotKind = PlotNodalLoads;
    Pass pass(s);
    pass.Run();
    EXPECT_EQ(TextAt(s.recording, Text(2049)), QPoint(571, 21));
    EXPECT_EQ(TextAt(s.recording, Text(3372) + "1"), QPoint(571, 3));
  }
  {
    Scene3D s;  // the earthquake case shows the earthquake text, not its own
    s.job.BaseCaseCount = 1;
    s.job.BaseCaseTexts = {"", "Wind", "own text"};
    s.job.Earthquake.SwitchedOn = true;
    s.job.Earthquake.EarthquakeCaseNo = 2;
    s.state.PlotKind = PlotBeamForces;
    Pass pass(s);
    // The tab is 0-based, so 1 selects case 2, the earthquake case. Its entry in the texts is
    // \"own text\", which must not be shown.
    pass.window.TabIndex = 1;
    pass.Run();
    EXPECT_NE(TextRecord(s.recording, Text(4633)), nullptr);
    EXPECT_EQ(TextRecord(s.recording, "own text"), nullptr);
    EXPECT_NE(TextRecord(s.recording, Text(3372) + "2"), nullptr);
    // The job's current case is the user's: a paint does not set it.
    EXPECT_EQ(s.job.LoadCaseIndex, 0);
  }
  {
    Scene3D s;  // a displacement combination holding the earthquake case
    s.job.BaseCaseCount = 2;
    s.job.CombinationCount = 2;
    // With two base cases, number 3 is the one after them. Combination 2 contains it and
    // combination 1 does not, so the earthquake text has to appear on tab 1 and be gone on tab 0.
    s.job.CombinationCases = {{1, 2}, {1, 3}};
    s.job.CombinationSizes = {2, 2};
    s.job.Earthquake.SwitchedOn = true;
    s.view.DisplacementView3D = true;
    s.state.PlotKind = PlotDisplacements3D;
    Pass pass(s);
    // With the base-case button off, the tab index counts combinations instead of base cases.
    pass.window.BaseCasesButton = false;
    pass.window.TabIndex = 1;
    pass.Run();
    EXPECT_NE(TextRecord(s.recording, Text(4633) + " " + Text(4678)), nullptr);
    EXPECT_NE(TextRecord(s.recording, Text(3379) + "2"), nullptr);
    s.recording.Clear();
    pass.window.TabIndex = 0;
    pass.Run();
    EXPECT_EQ(TextRecord(s.recording, Text(4633) + " " + Text(4678)), nullptr);
  }
}

TEST(TitleBand3D, EnvelopeHeadingAndTheCqcNoteOfTheEarthquakeCase) {
  {
    Scene3D s(QSize(1000, 600));
    s.state.PlotKind = PlotBeamForces;
    s.state.Display.EnvelopesChosen = true;
    Pass pass(s);
    pass.window.EnvelopeBaseCaseRange = "1-3";
    pass.window.EnvelopeCombinationRange = "2";
    Render3DContext& ctx = pass.Run();
    // x(0.075) of the plot's width, y(0.5) of the band (a tenth of 600).
    const int x = DeviceRound(0.075 * (ctx.PlotRect3D.Right - ctx.PlotRect3D.Left));
    const PlotRecord* t = TextRecord(s.recording, Text(4591) + "1-3");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->p1, QPoint(x, 30));
    EXPECT_EQ(t->font.Colour, ColourBlue);
    EXPECT_TRUE(t->font.Bold);
    s.recording.Clear();
    // The same button chooses between the two ranges: with it off, the combination range replaces
    // the base-case one, and the old heading must be gone.
    pass.window.BaseCasesButton = false;
    pass.Run();
    EXPECT_NE(TextRecord(s.recording, Text(4592) + "2"), nullptr);
    EXPECT_EQ(TextRecord(s.recording, Text(4591) + "1-3"), nullptr);
  }
  struct Row {
    const char* name;
    std::int32_t item;  // of the force-type window, without reinforcement data
    bool open;
    std::int32_t tab;
    bool note;
  };
  // The first row is the one that gets the note. Each other row changes one condition of it, the
  // item, the open window or the tab, so a failure shows which condition was lost.
  for (const Row& r : {Row{"moments of the earthquake case", 5, true, 1, true},
                       Row{"its reactions", 6, true, 1, false},
                       Row{"its unity checks", 7, true, 1, false},
                       Row{"the force-type window closed", 5, false, 1, false},
                       Row{"another case", 5, true, 0, false}}) {
    SCOPED_TRACE(r.name);
    Scene3D s;
    s.job.BaseCaseCount = 1;
    s.job.Earthquake.SwitchedOn = true;
    s.job.Earthquake.EarthquakeCaseNo = 2;
    s.state.PlotKind = PlotBeamForces;
    s.view.ForceTypeWindowOpen = r.open;
    s.view.ForceTypeItem = r.item;
    Pass pass(s);
    pass.window.TabIndex = r.tab;
    pass.Run();
    const PlotRecord* t = TextRecord(s.recording, Text(4821));
    ASSERT_EQ(t != nullptr, r.note);
    if (t != nullptr) {
      // A third of the way down the band, more exactly 0.35 x 60 = 21.
      EXPECT_EQ(t->p1, QPoint(4, DeviceRound(0.35 * 60)));
      EXPECT_EQ(t->font.Colour, ColourGray);
    }
  }
}

TEST(TitleBand3D, EigenmodeBlockFromTheEigenvalue) {
  // L = 0.01: f = sqrt(100) / 2 pi = 1.591549 Hz, T = 0.628319 s.
  for (bool scientific : {false, true}) {
    Scene3D s;
    s.settings.ScientificFormat = scientific;
    s.state.PlotKind = PlotEigenmodes3D;
    // The value is stored as negative and the expected numbers come from its size: a square root
    // of the signed value would give no frequency at all.
    s.state.results.DynWork = {-0.01};
    Pass pass(s);
    pass.Run();
    // The leading blanks are part of the expected text: the fixed form fills 10 characters and the
    // scientific one 12. Dropping the padding would make the search miss the line.
    const std::string f = scientific ? " 1.59155E+00" : "  1.591549";
    const std::string t = scientific ? " 6.28319E-01" : "  0.628319";
    EXPECT_NE(TextRecord(s.recording, Text(559) + f + " Hz"), nullptr) << scientific;
    EXPECT_NE(TextRecord(s.recording, Text(4639) + "= " + t + " [s]"), nullptr) << scientific;
  }
}

// ---- Dispatch ---------------------------------------------------------------------------

struct Recorder {
  PlotHooks3D hooks;
  std::vector<std::string> calls;
  Recorder() {
    // Each hook just notes its name and draws nothing, so lines found on the canvas do not come
    // from the hooked drawings. The hooks hold the address of this recorder, so a copy of it would
    // still add to the first one's list.
    const auto rec = [this](const char* name) {
      return [this, name](Render3DContext&) { calls.push_back(name); };
    };
    hooks.LatticeAxesBedding = rec("axes");
    hooks.Supports = rec("supports");
    hooks.Springs = rec("springs");
    hooks.Hinges = rec("hinges");
    hooks.BeamLoads = rec("beamloads");
    hooks.NodalLoads = rec("nodalloads");
    hooks.ForcePlot = rec("forces");
    hooks.Displacements = rec("displacements");
    hooks.Eigenmodes = rec("eigenmodes");
  }
};

TEST(Dispatch3D, OrderOfTheDrawingsPerPlotKind) {
  const std::vector<std::string> common{"axes", "supports", "springs"};
  struct Case {
    int kind;
    std::vector<std::string> after;  // after the frame
  };
  // Portal() fixes no node, yet the supports drawing is expected for every kind: the pass calls it
  // whatever the job contains. Kinds 4 and 5 add nothing beyond the hinges.
  const Case cases[] = {
      {0, {"hinges"}},         {1, {"beamloads"}},          {2, {"nodalloads"}},
      {3, {"hinges", "forces"}}, {4, {"hinges"}},            {5, {"hinges"}},
      {6, {"hinges", "displacements"}}, {7, {"hinges", "eigenmodes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Scene3D s;
    s.job = Portal();
    s.state.PlotKind = c.kind;
    s.view.DisplacementView3D = c.kind == 6;
    Recorder rec;
    Pass pass(s);
    pass.window.Hooks = &rec.hooks;
    pass.Run();
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(rec.calls, expected);
    // The frame between springs and hinges.
    EXPECT_GT(LinesOf(s.recording, ColourBlue), 0u);
  }
}

TEST(Dispatch3D, SkipsAndTheSecondFramePass) {
  Scene3D s;
  s.job = Portal();
  Recorder rec;
  Pass pass(s);
  pass.window.Hooks = &rec.hooks;
  s.view.SupportReactionsChosen3D = true;
  pass.Run();
  // Choosing the support reactions suppresses the supports even though their own setting has not
  // been switched off yet.
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "supports"), 0);
  s.view.SupportReactionsChosen3D = false;
  s.settings.ShowSupports3D = false;
  s.settings.ShowHinges3D = false;
  rec.calls.clear();
  pass.Run();
  // The two settings remove the supports and the hinges and nothing else: axes and springs are
  // still called.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"axes", "springs"}));

  // The eigenmodes are the animation's while it runs.
  s.state.PlotKind = PlotEigenmodes3D;
  s.state.AnimateEigenmodes = true;
  rec.calls.clear();
  pass.Run();
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "eigenmodes"), 0);

  // The per-beam window: the frame once more, recording only.
  s.state.PlotKind = PlotGeometry;
  s.state.AnimateEigenmodes = false;
  s.recording.Clear();
  pass.Run();
  const std::size_t once = LinesOf(s.recording, ColourBlue);
  s.recording.Clear();
  pass.window.PerBeamWindowOpen = true;
  Render3DContext& ctx = pass.Run();
  // The extra pass must fill the screen points without drawing, so the number of blue lines stays
  // the same. The recording flag has to be off again afterwards, or later drawings on this context
  // would be lost.
  EXPECT_EQ(LinesOf(s.recording, ColourBlue), once);
  EXPECT_FALSE(ctx.RecordOnlyPass3D);
  EXPECT_NE(s.state.Plot3D.ScreenPoints3D.X[3], 0);
}

TEST(Dispatch3D, DisplacementGeometryIsDarkGreenWithoutMassesAndPanStepFromTheDiagonal) {
  Scene3D s;
  s.job = Portal();
  s.job.StaticCalculation3D = false;
  // Masses are present and the calculation is not static, so the geometry plot would show them.
  // The displacement view is what has to keep the maroon cubes out.
  s.job.MassesPresent = true;
  s.job.NodeMasses.assign(4, {1.0, 0, 0, 0});
  s.view.DisplacementView3D = true;
  Pass pass(s);
  Render3DContext& ctx = pass.Run();
  EXPECT_GT(LinesOf(s.recording, ColourGreen), 0u);
  EXPECT_EQ(LinesOf(s.recording, ColourBlue), 0u);
  EXPECT_EQ(LinesOf(s.recording, ColourMaroon), 0u);
  EXPECT_NE(TextRecord(s.recording, Text(3380)), nullptr);
  // The model box: 6 x 0 x 4.
  EXPECT_DOUBLE_EQ(s.view.PanStepX3D, 0.2 * std::sqrt(52.0));
  (void)ctx;
}

// ---- Nodes, beams and the read-only rule -------------------------------------------------

TEST(Pass3D, NodesWithoutBeamsAreEmphasisedAndTheCameraIsWrittenBack) {
  Scene3D s;
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  f.Node(5, 2, 1);
  s.job = f.Build();
  // With node numbers switched off, the numbers found below can come from the emphasis on unused
  // nodes alone.
  s.state.Display.ShowNodeNumbers = false;
  Pass pass(s);
  pass.Run();
  for (const char* n : {"1", "2"}) {
    const PlotRecord* t = TextRecord(s.recording, n);
    ASSERT_NE(t, nullptr) << n;
    EXPECT_TRUE(t->font.Bold);
    EXPECT_EQ(t->font.Colour, ColourRed);
  }
  // Twice the normal circle: 0.01 x 800.
  const auto circles = s.recording.Find([](const PlotRecord& p) {
    // The extent is 8 pixels, so an ordinary node circle of 4 is not counted. Both nodes are
    // without beams and give two circles.
    return p.kind == PlotRecord::Kind::Ellipse && p.p2.x() - p.p1.x() == 8;
  });
  EXPECT_EQ(circles.size(), 2u);
  // Box 1 holds the first coordinate of the view point, box 4 that of the eye point and box 10 the
  // eye angle.
  EXPECT_EQ(pass.edits.text[1], FormatFixed(s.state.Plot3D.ViewPoint3D[0], 8, 3));
  EXPECT_EQ(pass.edits.text[4], FormatFixed(s.state.Plot3D.EyePoint3D[0], 8, 3));
  EXPECT_FALSE(pass.edits.text[10].empty());
  EXPECT_TRUE(s.state.Plot3D.CameraShown);
  // The camera is written once: the next pass leaves the boxes alone.
  const int writes = pass.edits.writes;
  pass.Run();
  EXPECT_EQ(pass.edits.writes, writes);
}

TEST(Pass3D, ABeamPastTheLastNodeIsDrawnToItAndNoPassChangesTheJob) {
  Scene3D s;
  FrameBuilder3D f;
  for (int n = 0; n < 7; ++n) f.Node(n, n % 2, 0);
  f.Beam(1, 2);
  f.Beam(3, 4);
  f.Beam(2, 5);
  f.Beam(5, 6);
  s.job = f.Build();
  // The frame has 7 nodes, so 9 lies past the end of the coordinates. The drawing has to use the
  // last node instead of reading beyond the list, and it must not repair the job's own value.
  s.job.BeamNodes[2][1] = 9;  // beam 3 now runs from node 2 to node 9
  Pass pass(s);
  Render3DContext& ctx = pass.Run();
  EXPECT_EQ(TextRecord(s.recording, "9"), nullptr);
  // Beam 3 is a blue line from node 2 to node 7.
  QPoint from, to;
  // Coordinates are 0-based, so entries 1 and 6 are nodes 2 and 7. Projecting them with the
  // context of the finished paint gives the same pixels as the recorded line.
  ProjectPoint3D(ctx, s.job.NodeCoords[1], from.rx(), from.ry());
  ProjectPoint3D(ctx, s.job.NodeCoords[6], to.rx(), to.ry());
  const auto beam3 = s.recording.Find([&](const PlotRecord& p) {
    return p.kind == PlotRecord::Kind::Line && p.pen.Colour == ColourBlue && p.p1 == from &&
           p.p2 == to;
  });
  EXPECT_EQ(beam3.size(), 1u);
  for (int kind = 0; kind <= 7; ++kind) {
    s.state.PlotKind = kind;
    // The copy is taken after PlotKind is set and before the paint, so the comparison covers the
    // whole job for each of the eight kinds.
    const Job before = s.job;
    pass.Run();
    EXPECT_TRUE(s.job == before) << kind;
  }
}

TEST(Pass3D, PlotArraysKeepHiddenBeamsOutAndNodeZeroAsOne) {
  Scene3D s;
  s.job = Portal();
  s.job.BeamPlotState3D[0].Visible = true;
  s.job.BeamPlotState3D[2].Visible = true;
  s.job.BeamNodes[2][0] = 0;
  Render3DContext& ctx = s.Begin();
  PreparePlotArrays3D(ctx);
  // Entry 0 is unused, then each beam has two places: the start node as a positive number and the
  // end node as a negative one. Beam 1 gives 1, -2, the hidden beam 2 gives 0, 0 and beam 3 gives
  // 1, -4, its node 0 having become 1.
  EXPECT_EQ(ctx.PlotEnds3D, (std::vector<std::int32_t>{0, 1, -2, 0, 0, 1, -4, 0}));
  // Hidden beams keep their places, so the count is 2 x 3 = 6 and a beam's position still follows
  // from its number.
  EXPECT_EQ(ctx.PlotEndCount3D, 6);
  // Largest then smallest value per axis: X 6 and 0, Y 0 and 0, Z 4 and 0.
  EXPECT_EQ(ctx.NodeExtents3D, (std::array<double, 6>{6, 0, 0, 0, 4, 0}));
}

// A result plot draws the calculated copy of the job, whose beam states are
// those of the run; the beams the user chose since come with the context.
TEST(Pass3D, TheUsersChoiceOfBeamsHoldsForTheCalculatedCopy) {
  Scene3D s;
  s.job = Portal();
  const std::vector<TBeamPlotState3D> chosen{{false, 0}, {true, 0}, {false, 0}};
  Render3DContext& ctx = s.Begin();
  // The context keeps a pointer, so the list has to live as long as the context is used. When it
  // is set it wins over the job's own beam states, here leaving beam 2 as the only one shown.
  ctx.ShownBeams = &chosen;
  PreparePlotArrays3D(ctx);
  EXPECT_EQ(ctx.PlotEnds3D, (std::vector<std::int32_t>{0, 0, 0, 2, -3, 0, 0, 0}));
  EXPECT_FALSE(BeamShown3D(ctx, 1));
  EXPECT_TRUE(BeamShown3D(ctx, 2));
}

TEST(Pass3D, HiddenBeamIsNotDrawnAndItsNodesAreNotRecorded) {
  Scene3D s;
  s.job = Portal();
  s.job.BeamPlotState3D = {{true, 0}, {true, 0}, {false, 0}};
  Pass pass(s);
  pass.Run();
  // Node 4 belongs to the hidden beam only.
  EXPECT_EQ(s.state.Plot3D.ScreenPoints3D.X[4], 0);
  EXPECT_EQ(s.state.Plot3D.ScreenPoints3D.Y[4], 0);
  EXPECT_NE(s.state.Plot3D.ScreenPoints3D.X[3], 0);
  EXPECT_EQ(TextRecord(s.recording, "(3)"), nullptr);
  EXPECT_NE(TextRecord(s.recording, "(2)"), nullptr);
}

TEST(Pass3D, MarkerRedWinsOverTheAlternativeColour) {
  Scene3D s;
  s.job = Portal();
  s.job.BeamPlotState3D[1].Colour = 255;
  Render3DContext& ctx = s.Begin();
  PreparePlotArrays3D(ctx);
  s.SetUpView();
  // Passing true asks for the alternative colour. Beam 2 carries 255, which is drawn in red, and
  // keeps it, while the other beams turn green and no line stays blue.
  DrawFrameLines3D(ctx, true);
  EXPECT_GT(LinesOf(s.recording, ColourRed), 0u);
  EXPECT_GT(LinesOf(s.recording, ColourGreen), 0u);
  EXPECT_EQ(LinesOf(s.recording, ColourBlue), 0u);
}

// ---- Lattice and masses ------------------------------------------------------------------

std::vector<const PlotRecord*> LatticeLines(const RecordingPlotTarget& r, TColour colour) {
  return r.Find([colour](const PlotRecord& p) {
    // The width of 1 is part of the filter, so thicker lines in the same colour are left out of
    // the count.
    return p.kind == PlotRecord::Kind::Line && p.pen.Colour == colour && p.pen.Width == 1;
  });
}

TEST(GeometryPlot3D, LatticeGridOfThePlaneAndItsCopy) {
  Scene3D s;
  TData3Dplot& p = s.state.Plot3D;
  p.LatticePlaneActive = true;
  p.LatticePlaneKind = LatticePlaneXY;
  p.PlaneXMin = 0, p.PlaneXMax = 10, p.PlaneXStep = 2.5;
  p.PlaneYMin = 0, p.PlaneYMax = 4, p.PlaneYStep = 2;
  p.LatticePlaneCoord = 1.0;
  s.view.LatticeCopyFrom = {1.0, 0.0, 0.0};
  s.view.LatticeCopyTo = {3.0, 0.0, 0.0};
  Render3DContext& ctx = s.Begin();
  PreparePlotArrays3D(ctx);
  s.SetUpView();
  DrawLatticeGrid3D(ctx, false);
  // From 0 to 10 in steps of 2.5 gives five lines and from 0 to 4 in steps of 2 gives three; both
  // limits carry a line. The copy is not drawn without the second argument, hence no green.
  EXPECT_EQ(LatticeLines(s.recording, ColourSilver).size(), 8u);  // 5 along Y, 3 along X
  EXPECT_EQ(LatticeLines(s.recording, ColourGreen).size(), 0u);
  s.recording.Clear();
  DrawLatticeGrid3D(ctx, true);
  const auto silver = LatticeLines(s.recording, ColourSilver);
  const auto green = LatticeLines(s.recording, ColourGreen);
  ASSERT_EQ(silver.size(), 8u);
  ASSERT_EQ(green.size(), 8u);
  // The copy lies at another Z: the same grid, moved on the picture.
  EXPECT_NE(silver[0]->p1, green[0]->p1);
}

TEST(GeometryPlot3D, MassCubes) {
  {
    Scene3D s;  // one node: the diagonal is 0
    FrameBuilder3D f;
    f.Node(1, 2, 3);
    s.job = f.Build();
    s.job.StaticCalculation3D = false;
    s.job.MassesPresent = true;
    s.job.NodeMasses = {{0, 0, 0, 0}};
    Render3DContext& ctx = s.Begin();
    PreparePlotArrays3D(ctx);
    s.SetUpView();
    // With a diagonal of 0 the cube would have no size, so a fixed half edge of 5 takes its place.
    EXPECT_DOUBLE_EQ(MassCubeHalfEdge3D(ctx), 5.0);
    DrawAddedMasses3D(ctx);
    EXPECT_EQ(LinesOf(s.recording, ColourMaroon), 0u);
    // The masses are all 0 and no cube is drawn, but the caption still appears because the job
    // says masses are present.
    EXPECT_NE(TextRecord(s.recording, "Added mass"), nullptr);
  }
  {
    Scene3D s;  // only the third mass value of node 2
    s.job = Portal();
    s.job.StaticCalculation3D = false;
    s.job.MassesPresent = true;
    s.job.NodeMasses.assign(4, {0, 0, 0, 0});
    s.job.NodeMasses[1][2] = 4.0;
    Pass pass(s);
    Render3DContext& ctx = pass.Run();
    // One cube has 12 edges, so exactly one node got a cube. A single nonzero value among the four
    // of a node is enough, even when the first is 0.
    EXPECT_EQ(LinesOf(s.recording, ColourMaroon), 12u);
    // The half edge is 0.0075 x 7.211 = 0.0541, so the cube scales with the model.
    EXPECT_DOUBLE_EQ(MassCubeHalfEdge3D(ctx), 0.0075 * std::sqrt(52.0));
    const PlotRecord* caption = TextRecord(s.recording, "Added mass");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->p1, QPoint(200, 36));  // N(0.25 x 798), N(0.6 x 60)
  }
}

// ---- Camera write-back --------------------------------------------------------------------

TEST(CameraWriteBack3D, DefaultsForEmptyVectorsAndTheEyeAngleBoxRule) {
  struct Case {
    Point3D view, eye, up;
    bool viewDefault, eyeDefault;
    double upZ;
    bool axisZNormal;
  };
  // A view point of (0, 0, 0) is replaced, while (0, 0, 1) is kept because one nonzero coordinate
  // is enough. The eye point (10, 0, 5) is replaced by the default. An up vector with Z = 0 gets 1
  // or -1, depending on the direction of the Z axis.
  const Case cases[] = {
      {{0, 0, 0}, {100, 80, 120}, {0, 0, 1}, true, false, 1, true},
      {{0, 0, 1}, {100, 80, 120}, {0, 0, 1}, false, false, 1, true},
      {{1, 1, 1}, {10, 0, 5}, {0, 0, 1}, false, true, 1, true},
      {{1, 1, 1}, {100, 80, 120}, {1, 0, 0}, false, false, 1, true},
      {{1, 1, 1}, {100, 80, 120}, {1, 0, 0}, false, false, -1, false},
  };
  for (const Case& c : cases) {
    Scene3D s;
    s.job = Portal();
    Render3DContext& ctx = s.Begin();
    ctx.AxisNormalDirection[2] = c.axisZNormal;
    PreparePlotArrays3D(ctx);
    s.SetUpView();
    TData3Dplot& p = s.state.Plot3D;
    s.view.Window3DOpen = true;
    // Setting up the view has just filled in the default camera. It has to be saved here, before
    // the next lines overwrite it with the case's own vectors.
    const Point3D defaultView = p.ViewPoint3D;
    const Point3D defaultEye = p.EyePoint3D;
    p.ViewPoint3D = c.view;
    p.EyePoint3D = c.eye;
    p.UpVector3D = c.up;
    Edits e;
    WriteCameraToEdits3D(ctx, e);
    EXPECT_EQ(p.ViewPoint3D, c.viewDefault ? defaultView : c.view);
    EXPECT_EQ(p.EyePoint3D, c.eyeDefault ? defaultEye : c.eye);
    // A nonzero Z of the up vector is kept as it stands; just a zero is replaced by the sign of
    // the axis.
    EXPECT_EQ(p.UpVector3D[2], c.up[2] == 0 ? c.upZ : c.up[2]);
    EXPECT_EQ(e.text[9], FormatFixed(p.UpVector3D[2], 8, 3));
  }
  // The eye angle box is written when it reads as 0 only.
  for (const auto& [before, written] : std::vector<std::pair<std::string, bool>>{
           {"0", true}, {"", true}, {"nan", true}, {"12.5", false}}) {
    Scene3D s;
    s.job = Portal();
    Render3DContext& ctx = s.Begin();
    PreparePlotArrays3D(ctx);
    s.SetUpView();
    s.view.Window3DOpen = true;
    s.view.SaveReferenceView3D = true;
    Edits e;
    e.text[10] = before;
    WriteCameraToEdits3D(ctx, e);
    EXPECT_EQ(e.text[10] != before, written) << before;
    if (written) {
      // The angle is held in radians and shown in degrees.
      EXPECT_EQ(e.text[10], FormatFixed(s.state.Plot3D.EyeAngle3D * 180 / std::numbers::pi, 6, 3));
    }
    // The reference view once.
    EXPECT_FALSE(s.view.SaveReferenceView3D);
    EXPECT_EQ(s.view.ReferenceView3D[3], s.state.Plot3D.EyePoint3D[0]);
    // Moving the eye after the first write shows that the reference view is a saved copy: the flag
    // is cleared by now, so the second call must not refresh it.
    s.state.Plot3D.EyePoint3D[0] += 1;
    WriteCameraToEdits3D(ctx, e);
    EXPECT_NE(s.view.ReferenceView3D[3], s.state.Plot3D.EyePoint3D[0]);
  }
}

TEST(CameraWriteBack3D, ViewBoxTextsThatAreNoNumberReadAsZero) {
  // Overflow, infinity and a decimal comma are refused as a whole: \"1,5\" gives 0, not 1. Leading
  // blanks are accepted, as the next lines show.
  for (const char* t : {"", "abc", "inf", "nan", "1e999", "-Inf", "1,5"}) EXPECT_EQ(ViewEditValue3D(t), 0.0) << t;
  EXPECT_EQ(ViewEditValue3D("  12.500"), 12.5);
  EXPECT_EQ(ViewEditValue3D(" 1.0E+0001"), 10.0);
}

// ---- Visible beams --------------------------------------------------------------------------

TEST(VisibleBeams3D, RangeTextSetsTheFlagsAndABadOneChangesNothing) {
  FrameBuilder3D f;
  // Twelve beams in a row need 13 nodes, so beam b runs from node b to node b + 1.
  for (int n = 0; n <= 12; ++n) f.Node(n, 0, 0);
  for (int b = 1; b <= 12; ++b) f.Beam(b, b + 1);
  Job job = f.Build();
  View3DState view;
  RecordingUserInterface ui;
  EXPECT_EQ(VisibleBeamsStartText(job, view), "1-12");
  ASSERT_TRUE(ApplyVisibleBeams3D(job, view, "3,4,7-10,2", ui));
  std::vector<int> shown;
  for (int b = 1; b <= 12; ++b)
    if (job.BeamPlotState3D[static_cast<std::size_t>(b - 1)].Visible) shown.push_back(b);
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 7, 8, 9, 10}));
  // The window starts with the text as the user typed it, neither sorted nor merged, although the
  // flags it set are in beam order.
  EXPECT_EQ(VisibleBeamsStartText(job, view), "3,4,7-10,2");
  const std::vector<TBeamPlotState3D> kept = job.BeamPlotState3D;
  // One number above the last beam, one below the first, a wrong separator and a missing one. Each
  // has to be refused before any flag is changed and has to raise a message.
  for (const char* bad : {"13", "0", "3;4", "3-4 7"}) {
    ui.events.clear();
    EXPECT_FALSE(ApplyVisibleBeams3D(job, view, bad, ui)) << bad;
    ASSERT_FALSE(ui.events.empty()) << bad;
    EXPECT_EQ(job.BeamPlotState3D, kept);
    EXPECT_EQ(view.VisibleBeamsText, "3,4,7-10,2");
  }
  ui.events.clear();
  ApplyVisibleBeams3D(job, view, "13", ui);
  EXPECT_EQ(ui.events.front().textNo, 1124);
  // Another frame, after the job was cleared: its own beams.
  ProgramState state;
  // Clearing gets the job and the program state but not the view, which was last given the old
  // range. The start text must still follow the new beam count and not offer beams the new frame
  // lacks.
  ClearJobData(job, state);
  job.BeamCount = 5;
  EXPECT_EQ(VisibleBeamsStartText(job, view), "1-5");
}

}  // namespace
}  // namespace quorv::plot_pass_3d_test
