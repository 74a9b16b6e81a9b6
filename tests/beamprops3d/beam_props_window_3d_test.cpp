#include "beamprops3d/beam_props_window_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "beamprops2d/beam_copy.h"
#include "beamprops3d/beam_copy_refresh_3d.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::beam_props_window_3d_test {
namespace {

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
  void SetUp() override {
    AppSettings() = Settings();
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage() = LanguageState();
  }
  BeamPropsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<BeamPropsWindow3D>(
        job, state,
        BeamPropsLinks3D{ui, view, nullptr, [this] { return portal; }, [] { return false; },
                         [this] { ++portalWrites; }, [this] { ++unitsOpened; }});
    model->FormCreate();
    return *model;
  }
  void Type(InputGrid& g, int col, int row, const std::string& text) {
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
    if (text.empty()) g.EditorTextEdited(col, row, "");
  }
  PropertyRow& Row(int b) { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }
  // OK with the answers given; the text numbers shown and asked.
  std::vector<int> Ok(std::deque<Answer> answers = {}) {
    ui.events.clear();
    ui.answers = std::move(answers);
    okResult = model->BitBtn1Click();
    return ui.TextNumbers();
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingView view;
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
  EXPECT_EQ(job.SectionCode3D[1], 'F');
  EXPECT_EQ(job.SectionCode3D[2], 'F');
  EXPECT_EQ(m.Geometry().Cell(7, 2), " 90.000");
  EXPECT_EQ(m.Geometry().Cell(1, 2), " 1.00000E-02");
  EXPECT_EQ(m.Stresses().Cell(3, 5), "1.000");
  EXPECT_EQ(m.Stresses().Cell(4, 5), "1.500");
  EXPECT_EQ(m.Geometry().ColCount(), 8);
  EXPECT_EQ(m.PageTitle(2), "Stresses(1)");
  EXPECT_EQ(m.Controls().mode, Mode3Elastic);
  EXPECT_TRUE(m.Controls().gravityEnabled);
  EXPECT_TRUE(m.Controls().positiveEnabled[2]);
  EXPECT_FALSE(m.Controls().positiveEnabled[0]);
  EXPECT_EQ(m.Controls().status1, "Stresses will be calculated");
}

TEST_F(BeamProps3DTest, JobWithoutBeamsOpensWithOne) {
  Job j = Beams(0);
  BeamPropsWindow3D& m = Open(std::move(j));
  EXPECT_EQ(job.BeamCount, 1);
  EXPECT_EQ(m.Material().RowCount(), 3);
  EXPECT_EQ(job.BeamNodes.size(), 1u);
  EXPECT_GE(job.BeamProps.PropertyRows.size(), 2u);
  EXPECT_GE(job.BeamProps.Moduli3D.size(), 1u);
  // Cancel gives the job back without the beam the window added.
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(m.BitBtn2Click());
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_TRUE(job.BeamNodes.empty());
}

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
  m.SelectPageByUser(Page3DesignList);
  EXPECT_EQ(ui.TextNumbers().back(), 4151);
  EXPECT_EQ(m.Page(), Page3Stresses1);
  EXPECT_FALSE(m.Controls().bucklingVisible);
  EXPECT_EQ(m.Controls().codeDataButtonTextNo, 820);
}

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
    EXPECT_EQ(m.Moduli().Cell(1, 1), "ABOVE   " + std::string(t.volume).substr(1)) << what;
    EXPECT_EQ(m.Moduli().Cell(5, 1), "   " + std::string(t.volume).substr(1)) << what;
    EXPECT_EQ(m.DesignList().Cell(7, 1), " ABOVE" + std::string(t.volume)) << what;
    EXPECT_EQ(m.Stresses().Cell(1, 1), t.stress) << what;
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
    EXPECT_NEAR(c.stored(), c.expected, std::abs(c.expected) * 1e-12) << c.col << " " << c.text;
  }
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

TEST_F(BeamProps3DTest, PoissonNeverGivesAnInfiniteShearModulus) {
  BeamPropsWindow3D& m = Open(Beams(1));
  for (const char* text : {"-1", "-", "-5", "0.7"}) {
    Type(m.Material(), 4, 2, text);
    EXPECT_TRUE(std::isfinite(Row(1)[Prop3ShearModulus])) << text;
    EXPECT_EQ(m.Material().Cell(4, 2), text);
  }
  EXPECT_DOUBLE_EQ(Row(1)[Prop3ShearModulus], 2.1e8 / 3.0);  // 0.7 taken as 0.5
  m.SelectPageByUser(Page3Geometry);
  EXPECT_DOUBLE_EQ(m.PoissonRatio(1), 0.5);
  Type(m.Material(), 4, 2, "0.7");
  EXPECT_EQ(Ok(), std::vector<int>{3084});  // OK still refuses the typed value
}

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
  m.SetBucklingBox(true);
  EXPECT_TRUE(job.BucklingCheckEC3);
  EXPECT_FALSE(job.ElasticBucklingCheck);
  EXPECT_EQ(m.Controls().status3, "WITH buckling");
  m.SetGravityPositive(2, true);
  EXPECT_TRUE(job.GravityPositive3D);
  m.SetStressCalculation(false);
  EXPECT_FALSE(job.StressCalculation3D);
  EXPECT_FALSE(m.Controls().modeEnabled);
  EXPECT_EQ(m.Controls().status1, "Stresses will NOT be calculated");
  m.SetSelfWeight(false);
  EXPECT_FALSE(m.Controls().gravityEnabled);
}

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
    BeamPropsWindow3D& m = Open(Beams(2));
    c.edit(m);
    EXPECT_EQ(Ok(), c.texts) << c.name;
    EXPECT_FALSE(okResult) << c.name;
    EXPECT_EQ(m.Page(), c.page) << c.name;
    EXPECT_FALSE(m.AskOnClose()) << c.name;
  }
}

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
  EXPECT_DOUBLE_EQ(Row(1)[Prop3ShearModulus], 2.1e8 / 3.0);
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Beta], -2.0 * std::numbers::pi);
  EXPECT_EQ(job.SectionCode3D[1], 'r');
  EXPECT_TRUE(job.ShearDeformation);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "Girder");
  EXPECT_FALSE(view.open);  // the 3D window closed
}

TEST_F(BeamProps3DTest, OkKeepsIpOfAHiddenColumn) {
  Job j = Beams(1);
  j.BeamProps.PropertyRows[0][Prop3Polar] = 4.25e-3;
  Open(std::move(j));
  ASSERT_EQ(Ok(), std::vector<int>{});
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Polar], 4.25e-3);
}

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
  EXPECT_EQ(job.BeamProps.Descriptions[0], "kept");
  EXPECT_DOUBLE_EQ(Row(1)[Prop3Warping], 1e-9);

  // The infos of a static job.
  const struct {
    bool stresses, weight;
    int text;
  } notes[] = {{false, true, 732}, {true, false, 733}, {false, false, 734}};
  for (const auto& n : notes) {
    Open(Beams(1));
    model->SetStressCalculation(n.stresses);
    model->SetSelfWeight(n.weight);
    EXPECT_EQ(Ok(), std::vector<int>{n.text});
    EXPECT_EQ(job.SelfWeight, n.weight);
  }
}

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
  model->Moduli().SetCell(1, 2, "0");
  model->Stresses().SetCell(2, 2, "5");
  EXPECT_EQ(Ok(), std::vector<int>{});
  EXPECT_TRUE(okResult);
}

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
  EXPECT_EQ(Ok(), std::vector<int>{3110});
  EXPECT_EQ(ui.events.back().text, "For beam no. 1 for the local Y-axis the buckling length ratio "
                                   "has not been entered (Additional geometrical data)");
}

// ---- Cancel and closing --------------------------------------------------------------------------

TEST_F(BeamProps3DTest, CancelYesGivesTheJobAsItWasAtOpening) {
  BeamPropsWindow3D& m = Open(Beams(2));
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
  ASSERT_TRUE(m.BitBtn2Click());
  EXPECT_TRUE(job == opened);
}

TEST_F(BeamProps3DTest, CancelNoKeepsTheEditsAndTheNextCloseAsksNothing) {
  BeamPropsWindow3D& m = Open(Beams(1));
  EXPECT_TRUE(m.AskOnClose());
  Type(m.Material(), 1, 2, "edited");
  ui.answers = {Answer::No};
  EXPECT_FALSE(m.BitBtn2Click());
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
    EXPECT_NEAR(PolarInertiaFromSection(job, 1), t.expected, t.expected * 1e-7)
        << t.s.kind << " " << t.units.ISO_units << int(t.units.UnitNo);
  }
  EXPECT_EQ(PolarInertiaFromSection(Beams(1), 1), 0.0);  // no kind set
}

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
  const Job before = j;
  BeamPropsWindow3D& m = Open(std::move(j));
  ASSERT_GT(Row(1)[Prop3Polar], 0.0);
  ASSERT_EQ(job.SectionCode3D[0], 'F');
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(m.BitBtn2Click());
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
  j.BeamProps.PropertyRows[0][Prop3ShearModulus] = 2.1e8 / 2.5;  // Poisson 0.25
  j.BeamProps.Moduli3D[0] = {9e-4, 9e-4, 9e-4, 9e-4, 9e-4};
  BeamPropsWindow3D& w = Open(std::move(j));
  BeamCopyWindow copy(job, ui);
  copy.FormCreate();
  copy.onTargetCopied = [&](std::int32_t t) { RefreshCopiedBeam3D(w, job, t); };
  copy.Edit2Change("3");
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(copy.BitBtn1Click());
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2], job.BeamProps.ReinforcementRows[0]);
  EXPECT_EQ(job.BeamProps.Moduli3D[2][0], 1e-4);
  EXPECT_EQ(w.Material().Cell(4, 4), "0.250");
  EXPECT_EQ(w.Grades().Cell(1, 4), "  35");
  EXPECT_EQ(w.Grades().Cell(2, 4), " 500");
}

}  // namespace
}  // namespace quorv::beam_props_window_3d_test
