/*
 * Drives the 3D beam-properties window and its helpers without a screen and checks what ends up in
 * the grids, the job and the list of messages. Most tests build a job, hand it to the fixture,
 * which creates the window on it, then act and read the job back. Typing goes through the editor
 * calls and can store at once, whereas a plain cell write changes the grid alone and waits for a
 * button or OK. In the beam grids beam b is row b + 1 and its job entry is index b - 1, because
 * two header rows come first. Settings and language are shared by the whole program, so they are
 * reset before each test.
 */
#include "beamprops3d/beam_props_window_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "beamprops2d/beam_copy.h"
#include "beamprops3d/beam_copy_refresh_3d.h"
#include "beamprops3d/euler_buckling_data_3d.h"
#include "beamprops3d/stress_generation_3d.h"
#include "design/code_data_checks.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "sections/section_library_links.h"

namespace quorv::beam_props_window_3d_test {
namespace {

// Keeps the calls in order, so a test can tell a full repaint from the marking of one beam. Close
// also clears the open flag, which is how the OK test sees that the view was closed.
class RecordingView : public View3DLink {
 public:
  bool open = true;
  std::vector<std::string> calls;
  bool IsOpen() const override { return open; }
  void Close() override {
    calls.push_back("Close");
    open = false;
  }
  void Repaint() override { calls.push_back("Repaint"); }
  void RepaintMarkBeam(int index) override { calls.push_back("MarkBeam " + std::to_string(index)); }
};

// A 3D job of `beams` beams, each a valid steel-like member: E 2.1e8 kN/m2,
// G for Poisson 0.3, A 0.01, Ixx 1e-6, Iyy 2e-5, Izz 1e-5, moduli and
// stresses set, letter F.
Job Beams(int beams) {
  Job job;
  job.FrameMode = FrameMode3D;
  // The beams form a chain, beam b from node b to node b + 1, so there is one node more than there
  // are beams.
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.DesignOption.DesignListCount = 2;
  for (int b = 1; b <= beams; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3EModulus] = 2.1e8;
    // G = E / (2 (1 + 0.3)) = E / 2.6, about 8.0769e7.
    r[Prop3ShearModulus] = 2.1e8 / 2.6;
    r[Prop3Density] = 7850;
    r[Prop3Area] = 0.01;
    r[Prop3Ixx] = 1e-6;
    r[Prop3Iyy] = 2e-5;
    r[Prop3Izz] = 1e-5;
    r[Prop3WpWeY] = 1.1;
    r[Prop3WpWeZ] = 1.5;
    job.BeamProps.Moduli3D[i] = {1e-4, 1e-4, 5e-5, 5e-5, 1e-5};
    job.BeamProps.StressLimits3D[i] = {235, -235};
    job.SectionCode3D[i] = 'F';
  }
  job.SelfWeight = true;
  job.StressCalculation3D = true;
  job.ElasticStressCheck = true;
  return job;
}

class BeamProps3DTest : public ::testing::Test {
 protected:
  // Starts from default settings and language, since both are global and the expected texts depend
  // on them. The sound is off, so tests that count beeps switch it on themselves.
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
  }
  BeamPropsWindow3D& Open(Job j) {
    // The window works on the fixture's job itself and not on a copy, so tests can read results
    // here, or change the job behind the window's back.
    job = std::move(j);
    model = std::make_unique<BeamPropsWindow3D>(
        job, state,
        BeamPropsLinks3D{ui, view, nullptr, [this] { return portal; }, [] { return false; },
                         [this] { ++portalWrites; }, [this] { ++unitsOpened; }});
    model->FormCreate();
    return *model;
  }
  // Types one character at a time and goes on with the text the editor returns, so a character the
  // grid refuses or changes counts for the next one too. The cell thus passes through unfinished
  // texts such as "-" or "3e". An empty text has no characters, so clearing a cell needs its own
  // call.
  void Type(InputGrid& g, int col, int row, const std::string& text) {
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
    if (text.empty()) g.EditorTextEdited(col, row, "");
  }
  // Takes the beam number counted from 1 and gives a reference into the job, so it always reads
  // the current value.
  PropertyRow& Row(int b) { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }
  // OK with the answers given; the text numbers shown and asked.
  std::vector<int> Ok(std::deque<Answer> answers = {}) {
    ui.events.clear();
    ui.answers = std::move(answers);
    okResult = model->AcceptBeamProperties();
    return ui.TextNumbers();
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingView view;
  // What the window is told when it asks through the first of its yes/no links; a test may change
  // it while the window is open.
  bool portal = false;
  int portalWrites = 0, unitsOpened = 0;
  bool okResult = false;
  std::unique_ptr<BeamPropsWindow3D> model;
};

// ---- Creation ------------------------------------------------------------------------------

TEST_F(BeamProps3DTest, CreateShowsTheStoredValues) {
  Job j = Beams(4);
  j.SectionCode3D[1] = 26;
  j.SectionCode3D[2] = 0;
  j.BeamProps.PropertyRows[1][Prop3ShearModulus] = 0.0;           // G 0
  j.BeamProps.PropertyRows[2][Prop3ShearModulus] = 2.1e8;         // ratio -0.5
  j.BeamProps.PropertyRows[3][Prop3WpWeY] = 0.8;                  // shown as 1.000
  j.BeamProps.PropertyRows[0][Prop3ShearModulus] = 8.0769231e7;
  j.BeamProps.PropertyRows[0][Prop3Beta] = std::numbers::pi / 2;
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(m.Material().RowCount(), 6);
  EXPECT_EQ(m.Material().Cell(4, 2), "0.300");
  EXPECT_EQ(m.Material().Cell(4, 3), "0.001");
  EXPECT_EQ(m.Material().Cell(4, 4), "0.000");
  EXPECT_EQ(m.Material().Cell(3, 2), " 2.100E+08");
  EXPECT_EQ(m.Material().Cell(2, 2), "  7850.000");
  EXPECT_EQ(m.Material().Cell(0, 3), "   2");
  EXPECT_EQ(m.Geometry().Cell(4, 3), "   F");
  EXPECT_EQ(m.Geometry().Cell(4, 4), "   F");
  // The unusable letters 26 and 0 are replaced in the job as well as in the grid, so opening alone
  // already changes the job.
  EXPECT_EQ(job.SectionCode3D[1], 'F');
  EXPECT_EQ(job.SectionCode3D[2], 'F');
  EXPECT_EQ(m.Geometry().Cell(7, 2), " 90.000");
  EXPECT_EQ(m.Geometry().Cell(1, 2), " 1.00000E-02");
  EXPECT_EQ(m.Stresses().Cell(3, 5), "1.000");
  EXPECT_EQ(m.Stresses().Cell(4, 5), "1.500");
  // Without the polar column, which a static job does not get.
  EXPECT_EQ(m.Geometry().ColCount(), 8);
  EXPECT_EQ(m.PageTitle(2), "Stresses(1)");
  EXPECT_EQ(m.Controls().mode, Mode3Elastic);
  EXPECT_TRUE(m.Controls().gravityEnabled);
  EXPECT_TRUE(m.Controls().positiveEnabled[2]);
  EXPECT_FALSE(m.Controls().positiveEnabled[0]);
  EXPECT_EQ(m.Controls().status1, "Stresses will be calculated");
}

// The grids need at least one row, so the window adds a beam to an empty job. That beam belongs to
// the session: Cancel must take it away again together with its array entries.
TEST_F(BeamProps3DTest, JobWithoutBeamsOpensWithOne) {
  Job j = Beams(0);
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(job.BeamCount, 1);
  EXPECT_EQ(m.Material().RowCount(), 3);
  EXPECT_EQ(job.BeamNodes.size(), 1u);
  // Property rows are kept one longer than the number of beams, the same as the 4 rows for 3 beams
  // in the next test.
  EXPECT_GE(job.BeamProps.PropertyRows.size(), 2u);
  EXPECT_GE(job.BeamProps.Moduli3D.size(), 1u);
  // Cancel gives the job back without the beam the window added.
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(m.CancelChanges());
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_TRUE(job.BeamNodes.empty());
}

// A job may arrive with arrays shorter than its beam count. They must be lengthened before the
// grids are filled, or the fill would read past their end.
TEST_F(BeamProps3DTest, ShortArraysAreSizedBeforeTheyAreRead) {
  Job j = Beams(3);
  j.BeamProps.PropertyRows.resize(1);
  j.BeamProps.Moduli3D.clear();
  j.BeamProps.StressLimits3D.clear();
  j.SectionCode3D.clear();
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(job.BeamProps.PropertyRows.size(), 4u);
  EXPECT_GE(job.BeamProps.Moduli3D.size(), 3u);
  EXPECT_EQ(m.Geometry().Cell(4, 4), "   F");
}

// An eigenfrequency job has no stresses, so four page titles read "n.a." and a user who picks such
// a page is sent to the geometry page. The refusal starts with FormActivate; until then page
// changes go through.
TEST_F(BeamProps3DTest, EigenfrequencyJobShowsIpAndRefusesTheStressPages) {
  Job j = Beams(2);
  j.StaticCalculation3D = false;
  j.BeamProps.PropertyRows[0][Prop3Polar] = 3e-5;
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(m.Geometry().ColCount(), 9);
  EXPECT_EQ(m.Geometry().Cell(8, 0), "Ip (polar)");
  EXPECT_EQ(m.Geometry().Cell(8, 2), " 3.00000E-05");
  for (int p = 2; p <= 5; ++p) EXPECT_EQ(m.PageTitle(p), "n.a.");
  EXPECT_FALSE(m.Controls().selfWeightEnabled);
  m.SelectPageByUser(Page3Stresses2);  // not yet activated: allowed
  EXPECT_EQ(m.Page(), Page3Stresses2);
  m.SelectPageByUser(Page3Material);
  m.FormActivate();
  m.SelectPageByUser(Page3Stresses2);
  EXPECT_EQ(ui.TextNumbers().back(), 4822);
  EXPECT_EQ(m.Page(), Page3Geometry);
  // Ip is typed into the job only in an eigenfrequency job.
  Type(m.Geometry(), 8, 3, "7e-5");
  EXPECT_DOUBLE_EQ(Row(2)[Prop3Polar], 7e-5);
}

// The values of a reinforcement row are width, two covers, height, two covers, and the two grades.
// Beam 1 has zeros throughout, so derived sizes and the grades 35 and 500 appear; beam 2 shows
// what it has stored.
TEST_F(BeamProps3DTest, ConcreteModeFillsTheConcreteGridsAndRefusesTheDesignPage) {
  Job j = Beams(2);
  j.ReinforcementData3D = true;
  j.ElasticStressCheck = false;
  j.BeamProps.ReinforcementRows[1] = {0.3, 0.03, 0.03, 0.5, 0.03, 0.03, 30, 400};
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(m.Controls().mode, Mode3Concrete);
  EXPECT_TRUE(m.Controls().concretePanels);
  // Beam 1 has no sizes: the rectangle of its area and inertias.
  EXPECT_EQ(m.ConcreteSizes().Cell(1, 2), " 1.095E-01");  // sqrt(12 * 1e-5 / 0.01)
  EXPECT_EQ(m.ConcreteSizes().Cell(4, 2), " 1.549E-01");  // sqrt(12 * 2e-5 / 0.01)
  EXPECT_EQ(m.ConcreteSizes().Cell(1, 3), " 3.000E-01");
  EXPECT_EQ(m.ConcreteSizes().Cell(1, 1), "  [m]");
  EXPECT_EQ(m.Grades().Cell(1, 2), "  35");
  EXPECT_EQ(m.Grades().Cell(2, 2), " 500");
  EXPECT_EQ(m.Grades().Cell(2, 3), " 400");
  // The design list has no meaning for concrete, so the choice is answered with a message and the
  // first stress page.
  m.SelectPageByUser(Page3DesignList);
  EXPECT_EQ(ui.TextNumbers().back(), 4151);
  EXPECT_EQ(m.Page(), Page3Stresses1);
  EXPECT_FALSE(m.Controls().bucklingVisible);
  EXPECT_EQ(m.Controls().codeDataButtonTextNo, 820);
}

// The table crosses both unit families with their numbers. The density and stress units follow the
// family alone, while lengths and forces also follow the number: SI 2 and 4 use mm, and imperial 3
// and 6 use yards.
TEST_F(BeamProps3DTest, UnitTextsOfEveryUnitSystem) {
  const struct {
    bool si;
    int no;
    const char *density, *forceArea, *area, *inertia, *warping, *volume, *stress;
  } table[] = {
      {true, 1, " [kg/m3]", " [kN/m2]", " [m2]", " [m4]", " [m6]", " [m3]", "   [N/mm2]"},
      {true, 2, " [kg/m3]", " [kN/mm2]", " [mm2]", " [mm4]", " [mm6]", " [mm3]", "   [N/mm2]"},
      {true, 3, " [kg/m3]", " [N/m2]", " [m2]", " [m4]", " [m6]", " [m3]", "   [N/mm2]"},
      {true, 4, " [kg/m3]", " [N/mm2]", " [mm2]", " [mm4]", " [mm6]", " [mm3]", "   [N/mm2]"},
      {false, 1, " [lb/in3]", " [lb/in2]", " [in2]", " [in4]", " [in6]", " [in3]", "   [lb/in2]"},
      {false, 2, " [lb/in3]", " [lb/ft2]", " [ft2]", " [ft4]", " [ft6]", " [ft3]", "   [lb/in2]"},
      {false, 3, " [lb/in3]", " [lb/yd2]", " [yd2]", " [yd4]", " [yd6]", " [yd3]", "   [lb/in2]"},
      {false, 4, " [lb/in3]", " [cwt/in2]", " [in2]", " [in4]", " [in6]", " [in3]", "   [lb/in2]"},
      {false, 5, " [lb/in3]", " [cwt/ft2]", " [ft2]", " [ft4]", " [ft6]", " [ft3]", "   [lb/in2]"},
      {false, 6, " [lb/in3]", " [cwt/yd2]", " [yd2]", " [yd4]", " [yd6]", " [yd3]", "   [lb/in2]"},
  };
  for (const auto& t : table) {
    Job j = Beams(1);
    j.UnitSystem = {t.si, static_cast<std::uint8_t>(t.no)};
    BeamPropsWindow3D& m = Open(std::move(j));
    const std::string what = std::to_string(t.si) + "/" + std::to_string(t.no);
    EXPECT_EQ(m.Material().Cell(2, 1), t.density) << what;
    EXPECT_EQ(m.Material().Cell(3, 1), t.forceArea) << what;
    EXPECT_EQ(m.Geometry().Cell(1, 1), t.area) << what;
    EXPECT_EQ(m.Geometry().Cell(2, 1), t.inertia) << what;
    EXPECT_EQ(m.Geometry().Cell(3, 1), t.warping) << what;
    EXPECT_EQ(m.Geometry().Cell(4, 1), "(B,L,R,F)") << what;
    // Drops the leading blank of the unit so that the header's own padding can be put before it.
    EXPECT_EQ(m.Moduli().Cell(1, 1), "ABOVE   " + std::string(t.volume).substr(1)) << what;
    EXPECT_EQ(m.Moduli().Cell(5, 1), "   " + std::string(t.volume).substr(1)) << what;
    EXPECT_EQ(m.DesignList().Cell(7, 1), " ABOVE" + std::string(t.volume)) << what;
    // The way of check names the limits before their unit.
    EXPECT_EQ(m.Stresses().Cell(1, 1), Text(841) + " " + std::string(t.stress).substr(3)) << what;
  }
}

// ---- Typing and the stores -------------------------------------------------------------------

TEST_F(BeamProps3DTest, TypingReachesTheModelColumnByColumn) {
  BeamPropsWindow3D& m = Open(Beams(2));
  struct Case {
    InputGrid* grid;
    int col;
    const char* text;
    std::function<double()> stored;
    double expected;
  };
  // The order matters for the third row: Poisson 0.25 is turned into G with the E typed just
  // before it, 3e7 / (2 * 1.25) = 1.2e7, and not with the E of the fixture.
  const Case table[] = {
      {&m.Material(), 2, "2500", [&] { return Row(2)[Prop3Density]; }, 2500},
      {&m.Material(), 3, "3e7", [&] { return Row(2)[Prop3EModulus]; }, 3e7},
      {&m.Material(), 4, "0.25", [&] { return Row(2)[Prop3ShearModulus]; }, 3e7 / 2.5},
      {&m.Geometry(), 1, "0.02", [&] { return Row(2)[Prop3Area]; }, 0.02},
      {&m.Geometry(), 2, "4e-6", [&] { return Row(2)[Prop3Ixx]; }, 4e-6},
      {&m.Geometry(), 3, "1e-9", [&] { return Row(2)[Prop3Warping]; }, 1e-9},
      {&m.Geometry(), 5, "3e-5", [&] { return Row(2)[Prop3Iyy]; }, 3e-5},
      {&m.Geometry(), 6, "4e-5", [&] { return Row(2)[Prop3Izz]; }, 4e-5},
      {&m.Geometry(), 7, "90", [&] { return Row(2)[Prop3Beta]; }, std::numbers::pi / 2},
      {&m.Shear(), 1, "1.2", [&] { return Row(2)[Prop3ShearFactorY]; }, 1.2},
      {&m.Shear(), 2, "1.3", [&] { return Row(2)[Prop3ShearFactorZ]; }, 1.3},
      {&m.Moduli(), 3, "6e-5", [&] { return job.BeamProps.Moduli3D[1][2]; }, 6e-5},
      {&m.Moduli(), 5, "2e-5", [&] { return job.BeamProps.Moduli3D[1][4]; }, 2e-5},
      {&m.Stresses(), 1, "300", [&] { return job.BeamProps.StressLimits3D[1].MaxTension; }, 300},
      {&m.Stresses(), 2, "-200", [&] { return job.BeamProps.StressLimits3D[1].MaxCompression; }, -200},
      // The ratios are not stored while typing in the elastic mode.
      {&m.Stresses(), 3, "1.3", [&] { return Row(2)[Prop3WpWeY]; }, 1.1},
  };
  for (const Case& c : table) {
    Type(*c.grid, c.col, 3, c.text);
    // The tolerance is relative, because the values run from 1e-9 to 3e7.
    EXPECT_NEAR(c.stored(), c.expected, std::abs(c.expected) * 1e-12) << c.col << " " << c.text;
  }
  // The letter is stored as typed, in lower case, with the blank skipped. An emptied cell is
  // stored as B, not as no letter at all.
  Type(m.Geometry(), 4, 3, " b");
  EXPECT_EQ(job.SectionCode3D[1], 'b');
  Type(m.Geometry(), 4, 3, "");
  EXPECT_EQ(job.SectionCode3D[1], 'B');
  Type(m.Material(), 1, 3, "Column");
  EXPECT_EQ(job.BeamProps.Descriptions[1], "Column");
  // Leaving the stresses page stores the ratio anyway.
  m.SelectPageByUser(Page3Stresses2);
  m.SelectPageByUser(Page3Shear);
  EXPECT_DOUBLE_EQ(Row(2)[Prop3WpWeY], 1.3);
  // In the Eurocode 3 mode the ratio is stored at once.
  m.SetMode(Mode3Steel);
  Type(m.Stresses(), 4, 2, "1.4");
  EXPECT_DOUBLE_EQ(Row(1)[Prop3WpWeZ], 1.4);
  EXPECT_FALSE(view.calls.empty());  // Beta redrew the 3D window
}

// Typing "-5" passes through "-", and a ratio of -1 would make G = E / (2 (1 - 1)) a division by
// zero. The store limits the ratio instead, while the cell keeps the text so the user can go on
// typing.
TEST_F(BeamProps3DTest, PoissonNeverGivesAnInfiniteShearModulus) {
  BeamPropsWindow3D& m = Open(Beams(1));
  for (const char* text : {"-1", "-", "-5", "0.7"}) {
    Type(m.Material(), 4, 2, text);
    EXPECT_TRUE(std::isfinite(Row(1)[Prop3ShearModulus])) << text;
    EXPECT_EQ(m.Material().Cell(4, 2), text);
  }
  EXPECT_DOUBLE_EQ(Row(1)[Prop3ShearModulus], 2.1e8 / 3.0);  // 0.7 taken as 0.5
  // Leaving the page must not bring the typed 0.7 back into the calculation: the ratio in use
  // stays at 0.5.
  m.SelectPageByUser(Page3Geometry);
  EXPECT_DOUBLE_EQ(m.PoissonRatio(1), 0.5);
  Type(m.Material(), 4, 2, "0.7");
  EXPECT_EQ(Ok(), std::vector<int>{3084});  // OK still refuses the typed value
}

// The view gets an index counted from 0, so row 4, beam 3, is marked as 2. While the portal link
// answers yes, the property grids mark nothing, but the grid of adjustable beams still does.
TEST_F(BeamProps3DTest, SelectingARowMarksItsBeam) {
  BeamPropsWindow3D& m = Open(Beams(3));
  m.GridCellSelected(m.Geometry(), 4);
  EXPECT_EQ(view.calls.back(), "MarkBeam 2");
  portal = true;
  view.calls.clear();
  m.GridCellSelected(m.Material(), 3);
  EXPECT_TRUE(view.calls.empty());
  m.GridCellSelected(m.Adjustable(), 3);
  EXPECT_EQ(view.calls.back(), "MarkBeam 1");
}

// ---- Boxes and the check mode -------------------------------------------------------------------

TEST_F(BeamProps3DTest, ModesWriteTheirFlags) {
  BeamPropsWindow3D& m = Open(Beams(1));
  const struct {
    int mode;
    bool elastic, timber, concrete;
    int modeLabel;
  } table[] = {{Mode3Timber, true, true, false, 843},
               {Mode3Steel, false, false, false, 842},
               {Mode3Concrete, false, false, true, 4150},
               {Mode3Elastic, true, false, false, 841}};
  for (const auto& t : table) {
    m.SetMode(t.mode);
    EXPECT_EQ(job.ElasticStressCheck, t.elastic) << t.mode;
    EXPECT_EQ(job.TimberCheckEC5, t.timber) << t.mode;
    EXPECT_EQ(job.ReinforcementData3D, t.concrete) << t.mode;
    EXPECT_EQ(m.Controls().modeLabelTextNo, t.modeLabel) << t.mode;
  }
  m.SetMode(Mode3Steel);
  // The box serves two checks, and the mode decides which flag it sets: in the steel mode the
  // Eurocode 3 flag, with the elastic buckling flag left off.
  m.SetBucklingBox(true);
  EXPECT_TRUE(job.BucklingCheckEC3);
  EXPECT_FALSE(job.ElasticBucklingCheck);
  EXPECT_EQ(m.Controls().status3, "WITH buckling");
  m.SetGravityPositive(2, true);
  EXPECT_TRUE(job.GravityPositive3D);
  // Without stresses there is nothing to check, so the choice of mode is closed as well.
  m.SetStressCalculation(false);
  EXPECT_FALSE(job.StressCalculation3D);
  EXPECT_FALSE(m.Controls().modeEnabled);
  EXPECT_EQ(m.Controls().status1, "Stresses will NOT be calculated");
  m.SetSelfWeight(false);
  EXPECT_FALSE(m.Controls().gravityEnabled);
}

// The Eurocode 3 mode needs SI units. Setting it before activation gives no message, but
// activation catches up: it warns, goes to the page with the modes and opens the units window
// once.
TEST_F(BeamProps3DTest, EurocodeModeInAnImperialJobWarnsOnceActivated) {
  Job j = Beams(1);
  j.UnitSystem = {false, 1};
  BeamPropsWindow3D& m = Open(std::move(j));
  m.SetMode(Mode3Steel);  // not activated yet: silent
  EXPECT_TRUE(ui.events.empty());
  m.FormActivate();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4153});
  EXPECT_EQ(m.Page(), Page3Stresses1);
  EXPECT_EQ(unitsOpened, 1);
}

// ---- OK -----------------------------------------------------------------------------------------

TEST_F(BeamProps3DTest, OkRefusesEachFaultWithItsMessageAndPage) {
  struct Case {
    const char* name;
    std::function<void(BeamPropsWindow3D&)> edit;
    std::vector<int> texts;
    int page;
  };
  // Makes an edit out of a grid accessor and a cell. It uses SetCell, so the bad text is first
  // read when OK is pressed, and not limited or stored by typing.
  const auto cell = [](InputGrid& (BeamPropsWindow3D::*grid)(), int col, int row, std::string t) {
    return [=](BeamPropsWindow3D& m) { (m.*grid)().SetCell(col, row, t); };
  };
  const Case table[] = {
      {"negative density", cell(&BeamPropsWindow3D::Material, 2, 3, "-1"), {652}, Page3Material},
      {"E zero", cell(&BeamPropsWindow3D::Material, 3, 2, "0"), {655}, Page3Material},
      {"Poisson zero", cell(&BeamPropsWindow3D::Material, 4, 2, "0"), {3084}, Page3Material},
      {"Poisson 0.5001", cell(&BeamPropsWindow3D::Material, 4, 2, "0.5001"), {3084}, Page3Material},
      {"area", cell(&BeamPropsWindow3D::Geometry, 1, 2, "0"), {657}, Page3Geometry},
      {"Ixx", cell(&BeamPropsWindow3D::Geometry, 2, 2, "0"), {3086}, Page3Geometry},
      {"H negative", cell(&BeamPropsWindow3D::Geometry, 3, 2, "-1"), {3087}, Page3Geometry},
      {"Iyy", cell(&BeamPropsWindow3D::Geometry, 5, 2, "0"), {3088}, Page3Geometry},
      {"Izz", cell(&BeamPropsWindow3D::Geometry, 6, 2, "0"), {3089}, Page3Geometry},
      {"Beta -360.5", cell(&BeamPropsWindow3D::Geometry, 7, 2, "-360.5"), {4374}, Page3Geometry},
      {"shape factor", cell(&BeamPropsWindow3D::Shear, 2, 2, "-1"), {3091}, Page3Shear},
      {"modulus", cell(&BeamPropsWindow3D::Moduli, 4, 2, "0"), {3095}, Page3Stresses1},
      {"torsion modulus", cell(&BeamPropsWindow3D::Moduli, 5, 2, "-1"), {3096}, Page3Stresses1},
      {"max stress negative", cell(&BeamPropsWindow3D::Stresses, 1, 2, "-1"), {3098}, Page3Stresses2},
      {"min stress positive", cell(&BeamPropsWindow3D::Stresses, 2, 2, "1"), {3099}, Page3Stresses2},
      {"max stress zero", cell(&BeamPropsWindow3D::Stresses, 1, 2, "0"), {3107}, Page3Stresses2},
      {"shape factor above 2", cell(&BeamPropsWindow3D::Shear, 1, 2, "2.5"), {4452}, Page3Shear},
  };
  for (const Case& c : table) {
    // A new window for each case, since an OK that is refused may have stored part of the grids
    // already.
    BeamPropsWindow3D& m = Open(Beams(2));
    c.edit(m);
    EXPECT_EQ(Ok(), c.texts) << c.name;
    EXPECT_FALSE(okResult) << c.name;
    EXPECT_EQ(m.Page(), c.page) << c.name;
    // A refused OK also takes away the question on closing, so this must not be mistaken for a
    // finished window.
    EXPECT_FALSE(m.AskOnClose()) << c.name;
  }
}

// The messages are put together from text parts around the beam number. The number is padded to
// three places in the first one and not padded in the second, so whole sentences are compared.
TEST_F(BeamProps3DTest, OkMessagesReadAsJoined) {
  BeamPropsWindow3D& m = Open(Beams(1));
  m.Material().SetCell(4, 2, "0");
  Ok();
  EXPECT_EQ(ui.events.back().text, "The constant of Poisson of beam no.   1 has to be larger than zero.");
  m.Material().SetCell(4, 2, "0.5");  // the limit passes
  m.Stresses().SetCell(1, 2, "0");
  Ok();
  EXPECT_EQ(ui.events.back().text,
            "For the calculation of stresses for the maximal allowable stress for beam no. 1 a "
            "value unequal to zero has to be entered");
}

TEST_F(BeamProps3DTest, OkPassesTheLimitsAndStores) {
  BeamPropsWindow3D& m = Open(Beams(2));
  m.Geometry().SetCell(3, 2, "0");        // H 0 passes
  m.Geometry().SetCell(7, 2, "-360");     // Beta -360 passes
  m.Geometry().SetCell(4, 3, "  xr");     // the last warping letter counts
  m.Material().SetCell(4, 2, "0.5");
  m.Shear().SetCell(2, 3, "1.2");
  m.Material().SetCell(1, 2, "Girder");
  EXPECT_EQ(Ok(), std::vector<int>{});
  EXPECT_TRUE(okResult);
  // With the limit of 0.5 G = 2.1e8 / (2 * 1.5), which is E / 3.
  EXPECT_DOUBLE_EQ(Row(1)[Prop3ShearModulus], 2.1e8 / 3.0);
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Beta], -2.0 * std::numbers::pi);
  EXPECT_EQ(job.SectionCode3D[1], 'r');
  // Nothing sets this flag directly: one shape factor above zero, here that of beam 2, switches
  // the shear deformation on.
  EXPECT_TRUE(job.ShearDeformation);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "Girder");
  EXPECT_FALSE(view.open);  // the 3D window closed
}

// In a static job the polar column is not shown, so OK finds no cell to read. It has to leave the
// stored value alone and not write a 0 over it.
TEST_F(BeamProps3DTest, OkKeepsIpOfAHiddenColumn) {
  Job j = Beams(1);
  j.BeamProps.PropertyRows[0][Prop3Polar] = 4.25e-3;
  Open(std::move(j));
  ASSERT_EQ(Ok(), std::vector<int>{});
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Polar], 4.25e-3);
}

// Questions, unlike refusals, leave the choice to the user, and the answer decides whether OK goes
// on. The same window can be accepted after a No, as the density question shows.
TEST_F(BeamProps3DTest, OkQuestionsAndNotes) {
  // Density 0 with self weight: Yes goes on, No stops on page 0.
  BeamPropsWindow3D& m = Open(Beams(1));
  m.Material().SetCell(2, 2, "0");
  EXPECT_EQ(Ok({Answer::No}), std::vector<int>{653});
  EXPECT_FALSE(okResult);
  EXPECT_EQ(Ok({Answer::Yes}), std::vector<int>{653});
  EXPECT_TRUE(okResult);

  // The torsion question per beam until Cancel.
  Open(Beams(3));
  // 1e-12 is far below the other inertias, so all three beams would raise the question. Ok answers
  // for beam 1 and Cancel for beam 2 ends the asking: beam 3 is not asked about, and the whole is
  // still accepted.
  for (int r = 2; r <= 4; ++r) model->Geometry().SetCell(2, r, "1e-12");
  EXPECT_EQ(Ok({Answer::Ok, Answer::Cancel}), (std::vector<int>{3104, 3104}));
  EXPECT_TRUE(okResult);

  // All beams restrained with H: the question; No keeps the values and the window.
  Open(Beams(2));
  for (int r = 2; r <= 3; ++r) {
    model->Geometry().SetCell(3, r, "1e-9");
    model->Geometry().SetCell(4, r, "   B");
  }
  model->Material().SetCell(1, 2, "kept");
  EXPECT_EQ(Ok({Answer::No}), std::vector<int>{4835});
  EXPECT_FALSE(okResult);
  EXPECT_EQ(model->Page(), Page3Geometry);
  // By the time this question comes the grids have already been stored, so a No keeps the window
  // open with the new values in the job.
  EXPECT_EQ(job.BeamProps.Descriptions[0], "kept");
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Warping], 1e-9);

  // The infos of a static job.
  const struct {
    bool stresses, weight;
    int text;
  } notes[] = {{false, true, 732}, {true, false, 733}, {false, false, 734}};
  // Each note is shown while OK goes through: one for missing stresses, one for missing self
  // weight, and a single combined one when both are off.
  for (const auto& n : notes) {
    Open(Beams(1));
    model->SetStressCalculation(n.stresses);
    model->SetSelfWeight(n.weight);
    EXPECT_EQ(Ok(), std::vector<int>{n.text});
    EXPECT_EQ(job.SelfWeight, n.weight);
  }
}

// The unit system matters to the Eurocode 3 check alone: the same imperial job is refused with the
// elastic check off and accepted with it on.
TEST_F(BeamProps3DTest, OkUnitsAndJobKinds) {
  Job imperial = Beams(1);
  imperial.UnitSystem = {false, 1};
  imperial.ElasticStressCheck = false;
  Open(imperial);
  EXPECT_EQ(Ok(), std::vector<int>{4153});
  EXPECT_EQ(unitsOpened, 1);
  imperial.ElasticStressCheck = true;
  Open(imperial);
  EXPECT_EQ(Ok(), std::vector<int>{});

  // An eigenfrequency job skips the shear, moduli and stress checks.
  Job eigen = Beams(1);
  eigen.StaticCalculation3D = false;
  Open(eigen);
  // A zero modulus and a positive compression limit would stop a static job with 3095 and 3099.
  // Here they must pass, because these pages are not in use.
  model->Moduli().SetCell(1, 2, "0");
  model->Stresses().SetCell(2, 2, "5");
  EXPECT_EQ(Ok(), std::vector<int>{});
  EXPECT_TRUE(okResult);
}

// The design option needs something to change and something to choose from, and OK asks for them
// one at a time: first an adjustable beam, then an active entry in the list.
TEST_F(BeamProps3DTest, OkChecksTheDesignOptionAndTheCodeData) {
  Job j = Beams(2);
  j.DesignOption.SwitchedOn = true;
  Open(j);
  EXPECT_EQ(Ok(), std::vector<int>{3105});
  EXPECT_EQ(model->Page(), Page3DesignList);
  model->ToggleBeamAdjustable(3);
  EXPECT_EQ(Ok(), std::vector<int>{3106});
  model->ToggleDesignListActive(2);
  EXPECT_EQ(Ok(), std::vector<int>{});

  // Buckling ratios of the elastic buckling check.
  Job k = Beams(1);
  k.ElasticBucklingCheck = true;
  Open(k);
  // The fixture sets no buckling ratios, so switching the check on is enough to make the first
  // axis of beam 1 fail.
  EXPECT_EQ(Ok(), std::vector<int>{3110});
  EXPECT_EQ(ui.events.back().text, "For beam no. 1 for the local Y-axis the buckling length ratio "
                                   "has not been entered (Additional geometrical data)");
}

// A stored job with the elastic check off is checked as steel, the way the
// window shows it, even when its timber flag is still set: OK stops on the
// steel data's gap and reopens their window.
TEST_F(BeamProps3DTest, OkChecksTheSteelDataOfAJobWhoseElasticCheckIsOff) {
  Job j = Beams(1);
  j.ElasticStressCheck = false;
  j.TimberCheckEC5 = true;
  j.BeamProps.GammaM0 = 0.0;
  // The steel check is run on a separate copy with its own message list, so the expected numbers
  // come from the check itself and the window's job is not touched before the test.
  Job alone = j;
  RecordingUserInterface own;
  ASSERT_TRUE(CheckEurocode3Data(alone, own, false));
  Open(j);
  int reopened = 0;
  // The link is set after opening, as the window takes it from its links at the moment it is
  // needed.
  model->Links().reopenEurocode3Window = [&reopened] { ++reopened; };
  EXPECT_EQ(Ok(), own.TextNumbers());
  EXPECT_FALSE(okResult);
  EXPECT_EQ(reopened, 1);
}

// ---- Cancel and closing --------------------------------------------------------------------------

TEST_F(BeamProps3DTest, CancelYesGivesTheJobAsItWasAtOpening) {
  BeamPropsWindow3D& m = Open(Beams(2));
  // Taken after opening, so this test covers the user's edits; what opening itself writes is
  // covered by another test further on.
  const Job opened = job;
  Type(m.Material(), 1, 2, "new description");
  Type(m.Moduli(), 2, 3, "9");
  m.SetGravityPositive(2, true);
  m.SetMode(Mode3Timber);
  m.SetBucklingBox(true);
  m.ToggleBeamAdjustable(2);
  m.SetShiftedMomentLines(false);
  m.SetStressCalculation(false);
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(m.CancelChanges());
  EXPECT_TRUE(job == opened);
}

// The question is asked once per round. After a No the next close goes through without asking, and
// that attempt sets the question up again for the one after it, which gives 4430.
TEST_F(BeamProps3DTest, CancelNoKeepsTheEditsAndTheNextCloseAsksNothing) {
  BeamPropsWindow3D& m = Open(Beams(1));
  EXPECT_TRUE(m.AskOnClose());
  Type(m.Material(), 1, 2, "edited");
  ui.answers = {Answer::No};
  EXPECT_FALSE(m.CancelChanges());
  EXPECT_EQ(job.BeamProps.Descriptions[0], "edited");
  ui.events.clear();
  EXPECT_TRUE(m.RequestClose());
  EXPECT_TRUE(ui.events.empty());
  // Every close attempt arms the question again.
  ui.answers = {Answer::No};
  EXPECT_FALSE(m.RequestClose());
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4430});
}

// ---- Polar moment of inertia ----------------------------------------------------------------------

struct Section {
  enum Kind { Rect, IH, RHS, CHS, IHAndRHS } kind;
  double a = 0.0, b = 0.0;  // the rectangle's width and height
};

// Puts one section, or two at once, into the code-check data of beam 1. The sizes are in mm for SI
// jobs and in inches for imperial ones, whatever length unit the job uses.
Job SectionJob(Section s, TUnitSystem units) {
  Job job = Beams(1);
  job.UnitSystem = units;
  auto& k = job.BeamProps.EC3SectionTypeFlags;
  auto& d = job.BeamProps.EC3SectionDimensions;
  if (s.kind == Section::Rect) {
    k.RectangularSolid[0] = true;
    d.RectWidth[0] = s.a;
    d.RectHeight[0] = s.b;
  }
  if (s.kind == Section::IH || s.kind == Section::IHAndRHS) {
    k.IOrH[0] = true;
    d.IWidth[0] = 100;
    d.IHeight[0] = 200;
    d.IWebThickness[0] = 5.6;
    d.IFlangeThickness[0] = 8.5;
  }
  if (s.kind == Section::RHS || s.kind == Section::IHAndRHS) {
    k.RectangularHollow[0] = true;
    d.RHSWidth[0] = 100;
    d.RHSHeight[0] = 50;
    d.RHSThickness[0] = 5;
  }
  if (s.kind == Section::CHS) k.CircularHollow[0] = true;
  return job;
}

// The rectangle 300 x 500 gives 150000 * 340000 / 12 = 4.25e9 mm4, or 4.25e-3 in m4. The rectangle
// 12 x 20 gives 240 * 544 / 12 = 10880 in4, divided by 12^4 for feet and by 36^4 for yards. The
// hollow section is outer minus inner: 5208333 - 2910000 = 2298333 mm4.
TEST(PolarInertia, ClosedFormValuesInTheJobsLengthUnit) {
  // A rectangle b x d about its centre: b d (b^2 + d^2) / 12; the I section
  // by the parallel-axis rule over web and flanges.
  const struct {
    Section s;
    TUnitSystem units;
    double expected;
  } table[] = {
      {{Section::Rect, 300, 500}, {true, 1}, 4.25e-3},
      {{Section::Rect, 300, 500}, {true, 4}, 4.25e9},
      {{Section::Rect, 300, 500}, {true, 3}, 4.25e-3},
      {{Section::Rect, 300, 500}, {true, 2}, 4.25e9},
      {{Section::IH, 0, 0}, {true, 1}, 1.9875247e-5},
      {{Section::IH, 0, 0}, {true, 4}, 1.9875247e7},
      {{Section::RHS, 0, 0}, {true, 1}, 2.2983333e-6},
      {{Section::IHAndRHS, 0, 0}, {true, 1}, 2.2983333e-6},  // the later kind wins
      {{Section::Rect, 12, 20}, {false, 1}, 10880},
      {{Section::Rect, 12, 20}, {false, 4}, 10880},
      {{Section::Rect, 12, 20}, {false, 2}, 0.5246914},
      {{Section::Rect, 12, 20}, {false, 5}, 0.5246914},
      {{Section::Rect, 12, 20}, {false, 3}, 6.4776711e-3},
      {{Section::Rect, 12, 20}, {false, 6}, 6.4776711e-3},
      {{Section::CHS, 0, 0}, {true, 1}, 1e-6},  // Ixx of the property row
  };
  for (const auto& t : table) {
    const Job job = SectionJob(t.s, t.units);
    // Relative again, as the same section runs from 1e-3 to 1e9 depending on the unit.
    EXPECT_NEAR(PolarInertiaFromSection(job, 1), t.expected, t.expected * 1e-7)
        << t.s.kind << " " << t.units.ISO_units << int(t.units.UnitNo);
  }
  // 0 stands for "not known": without a section kind there is nothing to calculate from.
  EXPECT_EQ(PolarInertiaFromSection(Beams(1), 1), 0.0);  // no kind set
}

// Ip is 0 in the job, the code-check data is marked valid and the job needs Ip, so opening fills
// it from the section. It goes into the job and the grid together.
TEST_F(BeamProps3DTest, CreateCalculatesMissingIpFromTheSection) {
  Job j = SectionJob({Section::Rect, 300, 500}, {true, 1});
  j.StaticCalculation3D = false;
  j.BeamProps.EC3DataValid = true;
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_NEAR(Row(1)[Prop3Polar], 4.25e-3, 1e-12);
  EXPECT_EQ(m.Geometry().Cell(8, 2), " 4.25000E-03");
}

TEST_F(BeamProps3DTest, CancelYesAlsoUndoesWhatOpeningWroteIntoTheJob) {
  // Opening computes a missing Ip and turns an empty warping letter into F;
  // Cancel gives the job back as it was before the window touched it.
  Job j = SectionJob({Section::Rect, 300, 500}, {true, 1});
  j.StaticCalculation3D = false;
  j.BeamProps.EC3DataValid = true;
  j.SectionCode3D[0] = 0;
  // Arrays already as long as the window sizes them, so only its writes differ.
  j.DesignOption.DesignListCount = 2;
  j.DesignOption.DesignListNames.resize(3);
  j.DesignOption.DesignListProps3D.resize(3);
  j.DesignOption.DesignListActive.resize(3);
  SetBeamArrayLengths(j);
  // Copied before the window exists, unlike in the earlier Cancel test, so the saved state must
  // have been taken ahead of the window's first write.
  const Job before = j;
  BeamPropsWindow3D& m = Open(std::move(j));
  ASSERT_GT(Row(1)[Prop3Polar], 0.0);
  ASSERT_EQ(job.SectionCode3D[0], 'F');
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(m.CancelChanges());
  EXPECT_EQ(Row(1)[Prop3Polar], 0.0);
  EXPECT_EQ(job.SectionCode3D[0], 0);
  EXPECT_TRUE(job == before);
}

// The copy window on a 3D job: with reinforcement data the 8 values of the
// row move and the moduli and stress limits stay; the open window's rows
// show the copied values, Poisson's ratio as E / (2 G) - 1.
TEST_F(BeamProps3DTest, CopyOfAllDataRefreshesTheTargetRows) {
  Job j = Beams(3);
  j.StressCalculation3D = false;
  j.ReinforcementData3D = true;
  j.BeamProps.ReinforcementRows[0] = {0.3, 0.5, 0.03, 0.03, 0.04, 0.04, 0, 0};
  // E / (2 G) - 1 = 2.5 / 2 - 1 = 0.25, which differs from the 0.300 of the other beams and so
  // proves that row 4 was rewritten.
  j.BeamProps.PropertyRows[0][Prop3ShearModulus] = 2.1e8 / 2.5;  // Poisson 0.25
  j.BeamProps.Moduli3D[0] = {9e-4, 9e-4, 9e-4, 9e-4, 9e-4};
  BeamPropsWindow3D& w = Open(std::move(j));
  BeamCopyWindow copy(job, ui);
  copy.FormCreate();
  // Called with the number of each beam that was copied to; this is the one tie between the copy
  // window and the properties window.
  copy.onTargetCopied = [&](std::int32_t t) { RefreshCopiedBeam3D(w, job, t); };
  copy.FilterTargetBeams("3");
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(copy.CopyBeamProperties());
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2], job.BeamProps.ReinforcementRows[0]);
  EXPECT_EQ(job.BeamProps.Moduli3D[2][0], 1e-4);
  EXPECT_EQ(w.Material().Cell(4, 4), "0.250");
  // The copied grades are 0, so the grid shows the defaults 35 and 500, although the job itself
  // holds zeros.
  EXPECT_EQ(w.Grades().Cell(1, 4), "  35");
  EXPECT_EQ(w.Grades().Cell(2, 4), " 500");
}

// ---- Editing aids -------------------------------------------------------------------------

TEST_F(BeamProps3DTest, EqualButtonsCopyRowTwoAndStoreEveryBeam) {
  struct Case {
    int grid, col;
    const char* first;
    std::function<double(const Job&, std::size_t)> value;
    double expected;
  };
  // Gives a reader for one property, so the table can name the column to check for any beam.
  const auto row = [](int k) {
    return [k](const Job& j, std::size_t i) { return j.BeamProps.PropertyRows[i][static_cast<std::size_t>(k)]; };
  };
  const auto modulus = [](int k) {
    return [k](const Job& j, std::size_t i) { return j.BeamProps.Moduli3D[i][static_cast<std::size_t>(k)]; };
  };
  const std::vector<Case> cases = {
      {Grid3Material, 2, "7000", row(Prop3Density), 7000},
      {Grid3Material, 3, "1e8", row(Prop3EModulus), 1e8},
      {Grid3Geometry, 1, "0.02", row(Prop3Area), 0.02},
      {Grid3Geometry, 2, "3e-6", row(Prop3Ixx), 3e-6},
      {Grid3Geometry, 3, "4e-9", row(Prop3Warping), 4e-9},
      {Grid3Geometry, 5, "5e-5", row(Prop3Iyy), 5e-5},
      {Grid3Geometry, 6, "6e-5", row(Prop3Izz), 6e-5},
      {Grid3Geometry, 7, "90", row(Prop3Beta), std::numbers::pi / 2},
      {Grid3Shear, 1, "1.2", row(Prop3ShearFactorY), 1.2},
      {Grid3Shear, 2, "1.3", row(Prop3ShearFactorZ), 1.3},
      {Grid3Moduli, 1, "1e-3", modulus(0), 1e-3},
      {Grid3Moduli, 2, "2e-3", modulus(1), 2e-3},
      {Grid3Moduli, 3, "3e-3", modulus(2), 3e-3},
      {Grid3Moduli, 4, "4e-3", modulus(3), 4e-3},
      {Grid3Moduli, 5, "5e-3", modulus(4), 5e-3},
      {Grid3Stresses, 1, "355", [](const Job& j, std::size_t i) { return j.BeamProps.StressLimits3D[i].MaxTension; }, 355},
      {Grid3Stresses, 2, "-355", [](const Job& j, std::size_t i) { return j.BeamProps.StressLimits3D[i].MaxCompression; }, -355},
  };
  for (const Case& c : cases) {
    BeamPropsWindow3D& m = Open(Beams(3));
    InputGrid& g = c.grid == Grid3Material   ? m.Material()
                   : c.grid == Grid3Geometry ? m.Geometry()
                   : c.grid == Grid3Shear    ? m.Shear()
                   : c.grid == Grid3Moduli   ? m.Moduli()
                                             : m.Stresses();
    g.SetCell(c.col, 2, c.first);
    m.EqualClick(c.grid, c.col);
    EXPECT_EQ(g.Cell(c.col, 4), c.first) << c.grid << "/" << c.col;
    // Beta is the reason for a tolerance: its 90 degrees pass through a conversion before they are
    // compared.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(c.value(job, i), c.expected, std::abs(c.expected) * 1e-9) << c.grid << "/" << c.col;
  }
  // Description and warping letter.
  BeamPropsWindow3D& m = Open(Beams(3));
  m.Material().SetCell(1, 2, "HE 200 A");
  m.EqualClick(Grid3Material, 1);
  EXPECT_EQ(job.BeamProps.Descriptions[2], "HE 200 A");
  // Of several letters the last one counts, here B, the same rule as on OK.
  m.Geometry().SetCell(4, 2, "  fB");
  m.EqualClick(Grid3Geometry, 4);
  EXPECT_EQ(job.SectionCode3D[2], 'B');
}

// Unlike typing, the button rewrites the first cell with the limited ratio and copies that. "-" is
// not a number and 1e400 is too large for a double, so both count as 0.
TEST_F(BeamProps3DTest, PoissonEqualClampsTheFirstCellAndGivesGFromEachBeamsE) {
  struct Case {
    const char* typed;
    const char* shown;
    double ratio;
  };
  for (const Case& c : {Case{"0.3", "0.300", 0.3}, Case{"-0.1", "0.000", 0.0}, Case{"0.7", "0.500", 0.5},
                        Case{"-", "0.000", 0.0}, Case{"1e400", "0.000", 0.0}}) {
    Job j = Beams(3);
    // A different E for beam 3 shows that the ratio is copied and not G: with 0.3 beam 3 gets 1e7
    // / 2.6 and beam 1 gets 2.1e8 / 2.6.
    j.BeamProps.PropertyRows[2][Prop3EModulus] = 1e7;
    BeamPropsWindow3D& m = Open(std::move(j));
    m.Material().SetCell(4, 2, c.typed);
    m.EqualClick(Grid3Material, 4);
    EXPECT_EQ(m.Material().Cell(4, 2), c.shown) << c.typed;
    EXPECT_EQ(m.Material().Cell(4, 4), c.shown) << c.typed;
    EXPECT_DOUBLE_EQ(m.PoissonRatio(3), c.ratio);
    EXPECT_NEAR(Row(1)[Prop3ShearModulus], 2.1e8 / 2.0 / (1.0 + c.ratio), 1e-3);
    EXPECT_NEAR(Row(3)[Prop3ShearModulus], 1e7 / 2.0 / (1.0 + c.ratio), 1e-6);
  }
  EXPECT_NEAR(2.1e8 / 2.0 / 1.3, 8.0769231e7, 1.0);
  // One beam: nothing to copy, the column is still stored.
  BeamPropsWindow3D& m = Open(Beams(1));
  m.Geometry().SetCell(1, 2, "0.5");
  m.EqualClick(Grid3Geometry, 1);
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Area], 0.5);
}

// One arrow control serves a pair of columns, and the side of the press gives the direction: 16 is
// still the left half and copies right to left, 17 is the right half and copies left to right.
TEST_F(BeamProps3DTest, ArrowsCopyByTheSideOfThePress) {
  struct Case {
    int control, x, grid, from, to;
    bool stored;
  };
  for (const Case& c : {Case{2, 17, Grid3Moduli, 1, 2, true}, Case{2, 16, Grid3Moduli, 2, 1, true},
                        Case{3, 17, Grid3Moduli, 3, 4, true}, Case{5, 17, Grid3DesignList, 7, 8, true},
                        Case{5, 16, Grid3DesignList, 8, 7, true}, Case{1, 16, Grid3DesignList, 10, 9, true},
                        Case{4, 16, Grid3Concrete, 3, 2, false}, Case{4, 17, Grid3Concrete, 2, 3, false},
                        Case{6, 16, Grid3Concrete, 6, 5, false}, Case{6, 17, Grid3Concrete, 5, 6, false}}) {
    Job j = Beams(2);
    j.ReinforcementData3D = true;
    j.ElasticStressCheck = false;
    BeamPropsWindow3D& m = Open(std::move(j));
    InputGrid& g = c.grid == Grid3Moduli ? m.Moduli() : c.grid == Grid3DesignList ? m.DesignList() : m.ConcreteSizes();
    const auto concreteBefore = job.BeamProps.ReinforcementRows;
    g.SetCell(c.from, 3, "0.125");
    m.UpDownMouseDown(c.control, c.x);
    EXPECT_EQ(g.Cell(c.to, 3), "0.125") << c.control << " at " << c.x;
    if (c.grid == Grid3Moduli) {
      EXPECT_DOUBLE_EQ(job.BeamProps.Moduli3D[1][static_cast<std::size_t>(c.to - 1)], 0.125);
    }
    if (c.grid == Grid3DesignList) {
      const TDesignListProps3D& p = job.DesignOption.DesignListProps3D[2];
      // Columns 7 to 10 of the design list hold these four moduli in this order, so column minus 7
      // is the index. Grid row 3 is entry 2.
      const double values[] = {p.WyAbove, p.WyUnder, p.WzAbove, p.WzUnder};
      EXPECT_DOUBLE_EQ(values[c.to - 7], 0.125);
    }
    // The arrows over the concrete covers change the grid alone; the job gets the covers with a
    // later store.
    if (!c.stored) {
      EXPECT_EQ(job.BeamProps.ReinforcementRows, concreteBefore);
    }
  }
}

// A press on the number column arms the drag with that beam, and the drop writes its values over
// the target row in all grids and in the job. Beam 3 is given other values than beam 1 in each
// group, so a group that is not carried over shows up.
TEST_F(BeamProps3DTest, MaterialDropWritesTheWholeBeamAndItsCodeData) {
  Job j = Beams(3);
  j.ElasticStressCheck = false;  // Eurocode 3: the section kinds go with a drop
  j.BeamProps.EC3SectionTypeFlags.IOrH[2] = true;
  j.BeamProps.EC3SectionDimensions.IWidth[2] = 200;
  j.BeamProps.Descriptions[2] = "IPE 300";
  j.BeamProps.PropertyRows[2][Prop3Area] = 0.005;
  j.BeamProps.PropertyRows[2][Prop3Beta] = std::numbers::pi / 2;
  j.BeamProps.Moduli3D[2] = {7e-4, 6e-4, 5e-4, 4e-4, 3e-4};
  j.BeamProps.StressLimits3D[2] = {275, -275};
  j.SectionCode3D[0] = 'B';
  BeamPropsWindow3D& m = Open(std::move(j));
  view.calls.clear();
  m.GridMouseDown(Grid3Material, 0, 4);
  EXPECT_TRUE(m.DragArmed(Grid3Material));
  // While a drag is armed, the grid's hint changes to the text for the drag.
  EXPECT_EQ(m.GridHint(Grid3Material, 2, 3), Text(4451));
  EXPECT_FALSE(m.GridAcceptsDrop(Grid3Material, 0, 1, true));  // a header row
  EXPECT_FALSE(m.GridAcceptsDrop(Grid3Material, 2, 2, true));  // not the number column
  EXPECT_FALSE(m.GridAcceptsDrop(Grid3Stresses, 0, 2, false));  // a tree onto another grid
  m.GridDrop(Grid3Material, 2);
  // A drop uses the drag up, so a second drop needs a new press.
  EXPECT_FALSE(m.DragArmed(Grid3Material));
  EXPECT_EQ(m.Material().Cell(1, 2), "IPE 300");
  EXPECT_EQ(m.Geometry().Cell(1, 2), " 5.00000E-03");
  EXPECT_EQ(m.Geometry().Cell(7, 2), " 90.000");
  EXPECT_EQ(m.Moduli().Cell(1, 2), " 7.0000E-04");
  EXPECT_EQ(m.Stresses().Cell(1, 2), "   275.000");
  EXPECT_EQ(m.Stresses().Cell(3, 2), "1.100");
  EXPECT_EQ(job.BeamProps.Descriptions[0], "IPE 300");
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Area], 0.005);
  EXPECT_NEAR(Row(1)[Prop3Beta], std::numbers::pi / 2, 1e-6);
  EXPECT_NEAR(Row(1)[Prop3ShearModulus], 2.1e8 / 2.6, 1e-3);
  EXPECT_EQ(job.SectionCode3D[0], 'B');  // the target's own letter
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH[0]);
  EXPECT_DOUBLE_EQ(job.BeamProps.EC3SectionDimensions.IWidth[0], 200);
  // One repaint for the whole drop, not one for each value written.
  EXPECT_EQ(view.calls, std::vector<std::string>{"Repaint"});

  // A section from a library carries no code-check data.
  SectionDragBuffer3D record;
  record.Description = "library";
  record.Area = 0.25;
  record.EModulus = 3e7;
  record.Poisson = 0.2;
  m.DropSectionOnMaterial(3, record);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "library");
  EXPECT_DOUBLE_EQ(Row(2)[Prop3Area], 0.25);
  EXPECT_NEAR(Row(2)[Prop3ShearModulus], 3e7 / 2.4, 1e-6);
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.IOrH[1]);
}

// Each grid has its own drop, and they differ in what they carry and in what they store, so
// copying one grid's behaviour to another would break this test.
TEST_F(BeamProps3DTest, OtherGridDropsWriteAndStoreTheirOwnColumns) {
  Job j = Beams(2);
  j.BeamProps.Moduli3D[0] = {7e-4, 6e-4, 5e-4, 4e-4, 3e-4};
  j.BeamProps.PropertyRows[0][Prop3Area] = 0.05;
  BeamPropsWindow3D& m = Open(std::move(j));
  // The geometry drop carries the pressed beam's own moduli.
  m.GridMouseDown(Grid3Geometry, 0, 2);
  m.GridMouseDown(Grid3Geometry, 3, 2);  // a press elsewhere disarms
  EXPECT_FALSE(m.DragArmed(Grid3Geometry));
  m.GridMouseDown(Grid3Geometry, 0, 2);
  m.GridDrop(Grid3Geometry, 3);
  EXPECT_DOUBLE_EQ(Row(2)[Prop3Area], 0.05);
  EXPECT_EQ(m.Moduli().Cell(1, 3), " 7.0000E-04");
  // The stress drop stores the two limits only.
  m.Stresses().SetCell(1, 2, "300");
  m.Stresses().SetCell(3, 2, "1.4");
  m.GridMouseDown(Grid3Stresses, 0, 2);
  m.GridDrop(Grid3Stresses, 3);
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[1].MaxTension, 300);
  EXPECT_EQ(m.Stresses().Cell(3, 3), "1.400");
  // The grid shows the ratio 1.4 that came with the drop, yet the job keeps 1.1, since the elastic
  // mode does not store ratios here.
  EXPECT_DOUBLE_EQ(Row(2)[Prop3WpWeY], 1.1);
  // The grade drop writes both grades four wide and stores nothing.
  const auto before = job.BeamProps.ReinforcementRows;
  m.Grades().SetCell(1, 2, "45");
  m.Grades().SetCell(2, 2, "400");
  m.GridMouseDown(Grid3Grades, 0, 2);
  m.GridDrop(Grid3Grades, 3);
  EXPECT_EQ(m.Grades().Cell(1, 3), "  45");
  EXPECT_EQ(m.Grades().Cell(2, 3), " 400");
  EXPECT_EQ(job.BeamProps.ReinforcementRows, before);
}

// Checks the formulas for a section of 300 x 500 and for a square, then compares the torsion
// constant with the exact series.
TEST(RectangleProperties, ClosedFormsAndSaintVenantsSeries) {
  // St. Venant's torsion constant of a rectangle a x b (a >= b): beta a b^3.
  const auto series = [](double a, double b) {
    double sum = 0.0;
    // Only odd terms occur, and they fall with the fifth power of n, so stopping at 99 is far more
    // exact than the 0.5 percent allowed below.
    for (int n = 1; n <= 99; n += 2)
      sum += std::tanh(n * std::numbers::pi * a / (2.0 * b)) / std::pow(n, 5);
    return (1.0 - 192.0 / std::pow(std::numbers::pi, 5) * (b / a) * sum) / 3.0 * a * b * b * b;
  };
  const RectangleProperties3D r = RectangleProperties(300, 500);
  EXPECT_DOUBLE_EQ(r.area, 150000);
  EXPECT_NEAR(r.iyy, 3.125e9, 1);
  EXPECT_NEAR(r.izz, 1.125e9, 1);
  EXPECT_NEAR(r.polar, 4.25e9, 1);
  // Within half a percent of the series but not equal to it, because the function uses a short
  // approximation: 1/3 - 0.21 (b/a) (1 - (b/a)^4 / 12), times a b^3. With b/a = 0.6 the factor is
  // 0.208694, and times 500 * 300^3 that is 2.81737e9.
  EXPECT_NEAR(r.ixx, 2.81737e9, 1e5);
  EXPECT_NEAR(r.ixx / series(500, 300), 1.0, 0.005);
  const RectangleProperties3D sq = RectangleProperties(200, 200);
  // For a square the same factor is 1/3 - 0.21 * 11/12 = 0.1408333, and 200^4 = 1.6e9.
  EXPECT_NEAR(sq.ixx, 0.1408333 * 1.6e9, 1e3);
  EXPECT_NEAR(sq.ixx / series(200, 200), 1.0, 0.005);
  // A zero side gives zeros and must not lead to a division by it.
  EXPECT_EQ(RectangleProperties(0, 500).ixx, 0.0);
  EXPECT_EQ(RectangleProperties(0, 0).area, 0.0);
}

// In the concrete mode the sizes rule the geometry page: width and height give the area and
// inertias, and the warping constant becomes 0.
TEST_F(BeamProps3DTest, ConcreteSizesWriteTheRectangleIntoTheGeometryPage) {
  Job j = Beams(2);
  j.ReinforcementData3D = true;
  j.ElasticStressCheck = false;
  BeamPropsWindow3D& m = Open(std::move(j));
  InputGrid& c = m.ConcreteSizes();
  // The height is set first, without an effect on the job; typing the width is what triggers the
  // calculation, and it needs both. The area is 0.3 * 0.5 = 0.15.
  c.SetCell(4, 2, "0.5");
  Type(c, 1, 2, "0.3");
  EXPECT_NEAR(Row(1)[Prop3Area], 0.15, 1e-12);
  EXPECT_NEAR(Row(1)[Prop3Iyy], 0.3 * 0.125 / 12, 1e-12);
  EXPECT_EQ(Row(1)[Prop3Warping], 0.0);
  EXPECT_EQ(m.Geometry().Cell(1, 2), " 1.50000E-01");
  EXPECT_DOUBLE_EQ(job.BeamProps.ReinforcementRows[0][0], 0.3);
  // An empty width changes nothing.
  const PropertyRow before = Row(2);
  const auto sizesBefore = job.BeamProps.ReinforcementRows[1];
  c.SetCell(1, 3, "");
  c.SetCell(4, 3, "0.9");
  m.RectanglePropertiesFromConcrete(3);
  EXPECT_EQ(Row(2), before);
  EXPECT_EQ(job.BeamProps.ReinforcementRows[1], sizesBefore);
  // Equal on cover left: every beam's rectangle from its own sizes.
  c.SetCell(1, 3, "0.2");
  c.SetCell(4, 3, "0.4");
  c.SetCell(2, 2, "0.035");
  // The button copies the cover and also recalculates each beam. Beam 2 must use its own 0.2 x
  // 0.4, giving 0.08, and not the sizes of beam 1.
  m.EqualClick(Grid3Concrete, 2);
  EXPECT_DOUBLE_EQ(job.BeamProps.ReinforcementRows[1][1], 0.035);
  EXPECT_NEAR(Row(2)[Prop3Area], 0.08, 1e-12);
  // The grade grid's typing and choice box.
  Type(m.Grades(), 2, 3, "400");
  EXPECT_DOUBLE_EQ(job.BeamProps.ReinforcementRows[1][7], 400);
  EXPECT_TRUE(m.GridSelectCell(Grid3Grades, 1, 2));
  EXPECT_TRUE(m.GradeList().visible);
  EXPECT_EQ(m.GradeList().items.size(), 14u);
  m.ChooseGradeValue(" 30");
  m.StoreGradeValue();
  EXPECT_DOUBLE_EQ(job.BeamProps.ReinforcementRows[0][6], 30);
  // A right click puts the choice box away.
  m.GridRightMouseUp(Grid3Grades);
  EXPECT_FALSE(m.GradeList().visible);
}

// A choice box appears over a cell when it is selected, if the column, the mode and the units
// offer presets for it. Selecting a cell in another column hides it again.
TEST_F(BeamProps3DTest, ChoiceBoxesOverTheLetterAndStressCells) {
  BeamPropsWindow3D& m = Open(Beams(2));
  EXPECT_TRUE(m.GridSelectCell(Grid3Geometry, 4, 3));
  EXPECT_TRUE(m.LetterList().visible);
  EXPECT_EQ(m.LetterList().text, "F");
  m.ChooseWarpingLetter(" L ");
  EXPECT_EQ(job.SectionCode3D[1], 'L');
  EXPECT_EQ(m.GridHint(Grid3Geometry, 4, 3), Text(4554));
  EXPECT_EQ(m.GridHint(Grid3Geometry, 1, 3), Text(764));
  m.GridSelectCell(Grid3Geometry, 1, 3);
  EXPECT_FALSE(m.LetterList().visible);
  // Elastic: no presets, the ratios cannot be selected.
  m.GridSelectCell(Grid3Stresses, 1, 2);
  EXPECT_FALSE(m.StressList().visible);
  // A false answer keeps the cell from being selected at all. The ratios are closed in the elastic
  // mode and open in the steel mode.
  EXPECT_FALSE(m.GridSelectCell(Grid3Stresses, 3, 2));
  m.SetMode(Mode3Steel);
  EXPECT_TRUE(m.GridSelectCell(Grid3Stresses, 3, 2));
  m.GridSelectCell(Grid3Stresses, 2, 3);
  ASSERT_TRUE(m.StressList().visible);
  // The presets of the compression column carry a minus sign, so a choice meets the rule that this
  // limit is not positive.
  EXPECT_EQ(m.StressList().items.front(), " -235.000");
  m.ChooseStressValue(" -355.000");
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[1].MaxCompression, -355);
  m.SetMode(Mode3Timber);
  m.GridSelectCell(Grid3Stresses, 1, 2);
  EXPECT_EQ(m.StressList().items.back(), " 70.000");
  // Changed in the job behind the window, which must look at the units anew each time a cell is
  // selected: the presets are in N/mm2 and do not fit an imperial job.
  job.UnitSystem.ISO_units = false;
  m.GridSelectCell(Grid3Stresses, 1, 2);
  EXPECT_FALSE(m.StressList().visible);
}

// A box placed on its cell before the grid was refilled (the stress
// generation, a page entry) shows and stores what the cell holds now, never
// the text the cell had when the box was placed.
TEST_F(BeamProps3DTest, AChoiceBoxFollowsARefillOfItsCell) {
  BeamPropsWindow3D& m = Open(Beams(2));
  m.SetMode(Mode3Steel);
  m.GridSelectCell(Grid3Stresses, 1, 2);
  ASSERT_TRUE(m.StressList().visible);
  // The job is changed directly, the way another window would do it; refilling the grid must take
  // the visible box along. Otherwise storing the box would put the old 235 back over the 355.
  job.BeamProps.StressLimits3D[0].MaxTension = 355;
  m.RefillStresses();
  EXPECT_EQ(m.StressList().text, "   355.000");
  m.StoreStressValue();
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[0].MaxTension, 355);
}

// Goes through the four modes in one window. Each mode has its own button text, label, stress
// header and code-data window, and the window kinds are collected to compare them in order.
TEST_F(BeamProps3DTest, ModeTableSetsHeadersColoursAndCodeDataWindows) {
  std::vector<CodeDataWindow3D> opened;
  Job j = Beams(2);
  BeamPropsWindow3D& m = Open(std::move(j));
  m.Links().openCodeDataWindow = [&](CodeDataWindow3D k) { opened.push_back(k); };
  struct Case {
    int mode, button, label;
    bool ratiosRed;
    int header;
  };
  for (const Case& c : {Case{Mode3Steel, 750, 751, true, 3117}, Case{Mode3Timber, 752, 753, false, 841},
                        Case{Mode3Concrete, 820, 4152, true, 3117}, Case{Mode3Elastic, 4570, 749, false, 841}}) {
    m.SetMode(c.mode);
    EXPECT_EQ(m.Controls().codeDataButtonTextNo, c.button);
    EXPECT_EQ(m.Controls().codeDataLabelTextNo, c.label);
    // Red ink on the ratio cells goes with the steel and concrete modes, the two that also change
    // the header from 841 to 3117.
    EXPECT_EQ(m.StressCellInk(3, 2) == BeamPropsWindow3D::CellInk::Red, c.ratiosRed) << c.mode;
    EXPECT_EQ(m.Stresses().Cell(1, 1), Text(c.header) + " [N/mm2]");
    EXPECT_EQ(m.Controls().bucklingVisible, c.mode != Mode3Concrete);
    m.OpenCodeDataWindow();
  }
  EXPECT_FALSE(job.TimberCheckEC5);  // timber, then another mode
  EXPECT_EQ(opened, (std::vector<CodeDataWindow3D>{CodeDataWindow3D::Eurocode3Data, CodeDataWindow3D::Eurocode5Data,
                                                    CodeDataWindow3D::ConcreteFactors, CodeDataWindow3D::EulerData}));
  EXPECT_FALSE(m.CodeDataForDesignList);
  // The warping button: elastic, a beam with a letter other than F and H not 0.
  EXPECT_FALSE(m.Controls().warpingButtonVisible);
  job.SectionCode3D[1] = 'B';
  Row(2)[Prop3Warping] = 1e-9;
  // The two lines above changed the job directly, so the controls have to be worked out again
  // before the button can appear.
  m.ApplyWayOfCheck();
  EXPECT_TRUE(m.Controls().warpingButtonVisible);
  m.SetMode(Mode3Steel);
  EXPECT_FALSE(m.Controls().warpingButtonVisible);
  EXPECT_TRUE(m.Controls().ratioEqualEnabled);
}

// The counterpart of the imperial case: in an SI job the Eurocode 3 mode has nothing to ask, so it
// closes the units window, but not before the window has been activated.
TEST_F(BeamProps3DTest, EurocodeInAnSiJobClosesTheUnitsWindowOnceActivated) {
  int closed = 0;
  BeamPropsWindow3D& m = Open(Beams(1));
  m.Links().closeUnitsWindow = [&] { ++closed; };
  m.SetMode(Mode3Steel);
  m.SetMode(Mode3Elastic);
  EXPECT_EQ(closed, 0);
  m.FormActivate();
  m.SetMode(Mode3Steel);
  EXPECT_EQ(closed, 1);
}

// Follows the design list page in one window: switching the option on, the two all/none buttons,
// the count box and the spin button. Entry k is at index k and in row k + 1, and the list does not
// go below two entries.
TEST_F(BeamProps3DTest, DesignListPageControls) {
  BeamPropsWindow3D& m = Open(Beams(3));
  // Count 1 refuses the option without a beep.
  job.DesignOption.DesignListCount = 1;
  ui.events.clear();
  m.ApplyDesignOption(true);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{908});
  EXPECT_FALSE(job.DesignOption.SwitchedOn);
  EXPECT_FALSE(m.Controls().designOn);
  // With the stress box off: 891 and the page of the box.
  job.DesignOption.DesignListCount = 2;
  m.SetStressCalculation(false);
  ui.events.clear();
  m.ApplyDesignOption(true);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{891});
  EXPECT_EQ(m.Page(), Page3Stresses1);
  // Unlike the refusal for a short list, this is a reminder: the option stays on while the user is
  // taken to the stress box.
  EXPECT_TRUE(job.DesignOption.SwitchedOn);
  EXPECT_EQ(job.BeamProps.DesignChangeable.size(), 4u);
  // All / None.
  m.ToggleAllAdjustableBeams();
  // The button's text changes with each press, since it names what the next press will do.
  EXPECT_EQ(m.Controls().adjustableAllNoneTextNo, 869);
  EXPECT_FALSE(job.BeamProps.DesignChangeable[3]);
  m.ToggleAllAdjustableBeams();
  EXPECT_EQ(m.Controls().adjustableAllNoneTextNo, 4350);
  EXPECT_TRUE(job.BeamProps.DesignChangeable[3]);
  m.ToggleAllDesignListEntries();
  EXPECT_FALSE(job.DesignOption.DesignListActive[2]);
  m.ToggleAllDesignListEntries();
  EXPECT_TRUE(job.DesignOption.DesignListActive[2]);
  // The count box.
  struct Case {
    const char* typed;
    int count;
  };
  // The box drops what is not a digit inside a number, so "1x2" is 12. Zero, empty and negative
  // input gives the minimum of 2, and not the 12 left by the case before; 70000 is cut to 9999.
  for (const Case& c : {Case{"1x2", 12}, Case{"0", 2}, Case{"", 2}, Case{"70000", 9999}, Case{"-5", 2}}) {
    m.ShowDesignListCount();
    EXPECT_EQ(m.Controls().designCount, FormatInt(job.DesignOption.DesignListCount, 3));
    m.TypeDesignListCount(c.typed);
    m.ApplyDesignListCount();
    EXPECT_EQ(job.DesignOption.DesignListCount, c.count) << c.typed;
    // The entries count from 1, so the arrays are one longer than the count.
    EXPECT_EQ(job.DesignOption.DesignListProps3D.size(), static_cast<std::size_t>(c.count) + 1);
    m.RefreshDesignListGrid();
    EXPECT_EQ(m.DesignList().RowCount(), c.count + 2);
  }
  // A count read back keeps the typed entries; new ones are empty and active.
  m.DesignList().SetCell(1, 3, "HE 100 A");
  m.ShowDesignListCount();
  m.TypeDesignListCount("4");
  m.ApplyDesignListCount();
  EXPECT_EQ(job.DesignOption.DesignListNames[2], "HE 100 A");
  EXPECT_EQ(job.DesignOption.DesignListNames[4], "");
  // The spin button from the minimum list: three entries, all active.
  job.DesignOption.DesignListCount = 2;
  // All entries are off here, so three active ones afterwards show that adding from the shortest
  // list switches the old entries on as well.
  job.DesignOption.DesignListActive.assign(3, false);
  m.RefreshDesignListGrid();
  m.AddDesignListEntry();
  EXPECT_EQ(job.DesignOption.DesignListCount, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(job.DesignOption.DesignListActive[static_cast<std::size_t>(k)]);
  m.RemoveLastDesignListEntry();
  // The second removal meets the minimum of two entries and changes nothing.
  m.RemoveLastDesignListEntry();
  EXPECT_EQ(job.DesignOption.DesignListCount, 2);
  m.ToggleDesignListActive(3);
  EXPECT_FALSE(job.DesignOption.DesignListActive[2]);
}

// All faults of the boxes are reported in one go, and nothing is written unless there are none.
// With ten beams, "0" and "99" break the range at both ends, and "11" with "4" is a first beam
// that is too high and a last one below it.
TEST_F(BeamProps3DTest, StressGenerationChecksEveryBoxBeforeItWrites) {
  struct Case {
    StressGenerationBoxes3D boxes;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {{"", "", "", ""}, {3158}},
      {{"0", "99", "-5", "3"}, {3158, 3162, 3163, 3164}},
      {{"11", "4", "", ""}, {3159, 3161}},
      {{"4000000000", "2", "0", "0"}, {3158}},  // beyond an integer: 0
  };
  for (const Case& c : cases) {
    BeamPropsWindow3D& m = Open(Beams(10));
    const auto before = job.BeamProps.StressLimits3D;
    ui.events.clear();
    EXPECT_FALSE(GenerateStressLimits3D(job, ui, c.boxes, &m.Stresses()));
    EXPECT_EQ(ui.TextNumbers(), c.shown) << c.boxes.first << "/" << c.boxes.last;
    EXPECT_EQ(job.BeamProps.StressLimits3D, before);
  }
  BeamPropsWindow3D& m = Open(Beams(10));
  ui.events.clear();
  // Without a grid the generator still checks and reports, so it does not need the properties
  // window to be open.
  GenerateStressLimits3D(job, ui, {"0", "99", "-5", "3"}, nullptr);
  EXPECT_EQ(ui.events[1].text, Text(3162) + "10" + Text(3160));
  // First = last = BeamCount writes that beam; the texts go in as typed.
  ui.events.clear();
  EXPECT_TRUE(GenerateStressLimits3D(job, ui, {"10", "10", "355.0 ", "-355"}, &m.Stresses()));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3165});
  EXPECT_EQ(m.Stresses().Cell(1, 11), "355.0 ");
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[9].MaxTension, 355);
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[9].MaxCompression, -355);
  EXPECT_DOUBLE_EQ(job.BeamProps.StressLimits3D[8].MaxTension, 235);  // the fixture's own
  // The beam next to the range keeps its limits, in the grid as in the job.
  EXPECT_EQ(m.Stresses().Cell(1, 10), "   235.000");
}

// ---- Euler buckling data of 3D beams -----------------------------------------------------------

class EulerData3DTest : public BeamProps3DTest {
 protected:
  // The ratio arrays have one entry per beam counted from 0 and start at 0, meaning not entered,
  // so the tests see which values opening fills in.
  EulerBucklingData3DModel& OpenEuler(int beams) {
    job = Beams(beams);
    job.Buckling2D.BucklingRatioIn.assign(static_cast<std::size_t>(beams), 0.0);
    job.Buckling2D.BucklingRatioOut.assign(static_cast<std::size_t>(beams), 0.0);
    job.Buckling2D.BucklingRatioByProgram.assign(static_cast<std::size_t>(beams), false);
    return Reopen();
  }
  // Builds a new window on the same job, so a test can change the job between two openings.
  EulerBucklingData3DModel& Reopen() {
    euler = std::make_unique<EulerBucklingData3DModel>(job, ui);
    euler->FormCreate();
    return *euler;
  }
  std::unique_ptr<EulerBucklingData3DModel> euler;
};

// Opening writes 0.5 into the job for a missing ratio, so Cancel has to restore the zeros, and the
// by-program flag that a press in column 3 changed at once.
TEST_F(EulerData3DTest, OpeningGivesDefaultsThatCancelTakesBack) {
  EulerBucklingData3DModel& e = OpenEuler(2);
  EXPECT_EQ(e.Grid().ColCount(), 4);
  EXPECT_EQ(e.Grid().Cell(1, 2), "0.5000");
  EXPECT_EQ(e.Grid().Cell(2, 3), "0.5000");
  EXPECT_EQ(e.Grid().Cell(1, 1), Text(3843));
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioIn[1], 0.5);
  e.Press(3, 2);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[0]);
  e.CancelChanges();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], 0.0);
  EXPECT_FALSE(job.Buckling2D.BucklingRatioByProgram[0]);

  // A negative Y ratio is kept for OK to report; a negative Z ratio becomes 0.5.
  job.Buckling2D.BucklingRatioIn[0] = -1.0;
  job.Buckling2D.BucklingRatioOut[1] = -1.0;
  Reopen();
  EXPECT_EQ(euler->Grid().Cell(1, 2), "-1.0000");
  EXPECT_EQ(euler->Grid().Cell(2, 3), "0.5000");
  // Sound is off in the fixture; it is switched on here so that the beep of the refusal can be
  // counted.
  AppSettings().SoundOnWarnings = true;
  ui.events.clear();
  EXPECT_FALSE(euler->AcceptBucklingData());
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{3845});
  EXPECT_EQ(ui.events.back().text, Text(3845) + "1" + Text(3846));
  EXPECT_EQ(ui.beeps, 1);
}

// OK goes through the beams in order and stores as it goes. Beam 1 is stored, beam 2 fails on its
// Z ratio, and beam 4 keeps its 0.5 although its cell says 0.
TEST_F(EulerData3DTest, OkStopsAtTheFirstFailureAndSkipsByProgramBeams) {
  EulerBucklingData3DModel& e = OpenEuler(4);
  InputGrid& g = e.Grid();
  g.SetCell(2, 3, "0");     // beam 2, Z
  g.SetCell(1, 5, "0");     // beam 4, Y: never read
  g.SetCell(2, 2, "0.7");
  e.Press(3, 4);            // beam 3 by program
  // No number, but beam 3 is left to the program, so the cell is not read. The second OK succeeds
  // with the text still in place.
  g.SetCell(1, 4, "abc");
  ui.events.clear();
  EXPECT_FALSE(e.AcceptBucklingData());
  EXPECT_EQ(ui.events.back().text, Text(3845) + "2" + Text(3847));
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioOut[0], 0.7);
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut[1], 0.0);  // the failing one is kept
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioIn[3], 0.5);
  g.SetCell(2, 3, "1");
  g.SetCell(1, 5, "1");
  ui.events.clear();
  EXPECT_TRUE(e.AcceptBucklingData());
  EXPECT_TRUE(ui.events.empty());
  // The same flag closes the ratio cells of that row to the user.
  EXPECT_FALSE(e.CanSelect(1, 4));
  EXPECT_TRUE(e.CanSelect(1, 3));
}

// Dragging a ratio changes the grid and waits for OK, while undo and redo also store. The test
// relies on that difference to the last line.
TEST_F(EulerData3DTest, DragEqualAndUndo) {
  EulerBucklingData3DModel& e = OpenEuler(3);
  InputGrid& g = e.Grid();
  g.SetCell(1, 2, "0.7000");
  e.Press(3, 4);  // beam 3 by program
  e.Press(0, 2);
  EXPECT_TRUE(e.Armed());
  EXPECT_FALSE(e.AcceptsDrop(0, 4));  // a by-program row
  EXPECT_FALSE(e.AcceptsDrop(1, 3));  // a value cell
  EXPECT_FALSE(e.AcceptsDrop(0, 1));  // a header row
  const auto before = job.Buckling2D.BucklingRatioIn;
  EXPECT_TRUE(e.Drop(3));
  EXPECT_EQ(g.Cell(1, 3), "0.7000");
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn, before);  // stored on OK only
  // Equal of the flags copies beam 1's, off as it is.
  e.Equal(3);
  EXPECT_FALSE(job.Buckling2D.BucklingRatioByProgram[2]);
  // Undo of an edit writes the old text back and stores it.
  g.EditorOpened(2, 3);
  g.EditorTextEdited(2, 3, "0.9");
  EXPECT_TRUE(e.History().CanUndo());
  e.Undo();
  EXPECT_EQ(g.Cell(2, 3), "0.5000");
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioOut[1], 0.5);
  e.Redo();
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioOut[1], 0.9);
  // This 0.7 came with the earlier drop, which stored nothing. The store after an undo or redo
  // step takes the other ratio of the beam along too.
  EXPECT_DOUBLE_EQ(job.Buckling2D.BucklingRatioIn[1], 0.7);
}

TEST_F(BeamProps3DTest, RatioWindowStandsAbovePageFourUnlessTheCheckIsElastic) {
  // The library links are shared by the whole program, and the functions set below refer to local
  // variables of this test. They must be put back before it ends, or a later test would call into
  // variables that no longer exist.
  const SectionLibraryHooks saved = SectionLibraryLinks();
  bool open = false;
  int openings = 0;
  SectionLibraryLinks().openRatioWindow = [&] { open = true, ++openings; };
  SectionLibraryLinks().closeRatioWindow = [&] { open = false; };
  SectionLibraryLinks().ratioWindowOpen = [&] { return open; };
  Job j = Beams(2);
  j.ElasticStressCheck = false;  // the Eurocode 3 check
  BeamPropsWindow3D& m = Open(std::move(j));
  m.SelectPageByUser(Page3DesignList);
  EXPECT_TRUE(open);
  m.SelectPageByUser(Page3DesignList);
  // The window asks whether the ratio window is already open, so choosing the same page again does
  // not open a second one.
  EXPECT_EQ(openings, 1);
  m.SelectPageByUser(Page3Material);
  EXPECT_FALSE(open);
  // Changed in the job directly; the page change reads the flag anew, and with the elastic check
  // on it leaves the ratio window closed.
  job.ElasticStressCheck = true;
  m.SelectPageByUser(Page3DesignList);
  EXPECT_FALSE(open);
  SectionLibraryLinks() = saved;
}

}  // namespace
}  // namespace quorv::beam_props_window_3d_test
