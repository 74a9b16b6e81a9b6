// The properties of a beam double-clicked in the 3D window: what it shows,
// storing with the Poisson check, deleting the beam and copying its
// properties to a range.
#include <gtest/gtest.h>

#include <numbers>

#include "beamprops3d/clicked_beam_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::clicked_beam_3d_test {
namespace {

// Beam b: nodes (b, b + 1), E 1000 b, G for Poisson 0.25, A 0.01 b, Ip 9 b,
// description "S<b>", hinge codes ('1', '2') on beam 3 only.
Job Beams(int beams, TUnitSystem units = {true, 1}) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.UnitSystem = units;
  // The beams form a chain, so there is one node more than there are beams. Both counts are set
  // before the length calls below, because the loop then writes to arrays that must already have
  // their sizes.
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= beams; ++b) {
    // Beam numbers count from 1 and the arrays from 0, so beam 3 is found at index 2.
    const std::size_t i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    PropertyRow& r = job.BeamProps.PropertyRows[i];
    r[Prop3EModulus] = 1000.0 * b;
    // G = E / (2 (1 + 0.25)) = E / 2.5, so beam 2 with E 2000 gets G 800.
    r[Prop3ShearModulus] = 1000.0 * b / 2.5;
    r[Prop3Density] = 7850;
    r[Prop3Area] = 0.01 * b;
    r[Prop3Ixx] = 1e-6 * b;
    r[Prop3Iyy] = 2e-5 * b;
    r[Prop3Izz] = 1e-5 * b;
    r[Prop3ShearFactorY] = 1.2;
    // Ip is a value of its own, not Iyy + Izz, and differs for each beam, so that the copy test
    // can tell a kept Ip from a copied one.
    r[Prop3Polar] = 9.0 * b;
    job.BeamProps.Descriptions[i] = "S" + std::to_string(b);
    job.BeamProps.Moduli3D[i] = {1.0 * b, 2.0 * b, 3.0 * b, 4.0 * b, 5.0 * b};
    job.BeamProps.StressLimits3D[i] = {100.0 * b, -100.0 * b};
    // Beam 3 alone has code 'B', which lets the tests follow it when beams move down or are
    // copied.
    job.SectionCode3D[i] = b == 3 ? 'B' : 'F';
  }
  job.BeamHingeCodes3D[2] = {'1', '2'};
  return job;
}

// Holds the job and the collaborators of one window and counts what the window asks of the
// program. The links capture this, so a Fixture must not be copied or moved once it is built.
struct Fixture {
  // The index counts from 0 like the arrays: index 2 opens beam 3. FormCreate runs in the body,
  // when the counters and switches declared after the window have their values too.
  explicit Fixture(Job j, int index)
      : job(std::move(j)), window(job, state, ui, settings, Links(), index) {
    window.FormCreate();
  }
  ClickedBeamLinks3D Links() {
    ClickedBeamLinks3D l;
    l.repaint3D = [this] { ++repaints; };
    l.window3DOpen = [this] { return open3D; };
    l.beamPositionsOpen = [this] { return positionsOpen; };
    l.refreshBeamPositions = [this] { ++positionRefreshes; };
    return l;
  }
  // Row 2 holds the values; row 0 has the names and row 1 the units.
  void Cell(InputGrid& g, int col, const std::string& text) { g.SetCell(col, 2, text); }
  // Takes the beam number from 1, unlike the constructor's index.
  const PropertyRow& Row(int b) const { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }

  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  Settings settings;
  // Stays below job, state, ui and settings, because members are initialised in the order of
  // declaration and the window is given these.
  ClickedBeamWindow3D window;
  int repaints = 0, positionRefreshes = 0;
  // The links read these switches at each call, so a test can still set them after the window is
  // built.
  bool open3D = true, positionsOpen = false;
};

TEST(ClickedBeam3D, OpensOnlyForABeamOfTheJob) {
  const Job job = Beams(5);
  // Five beams have the indices 0 to 4; index 5 is the first one past the end.
  for (int index : {-1, 5, 6}) EXPECT_FALSE(ClickedBeamWindow3D::CanOpen(job, index)) << index;
  for (int index : {0, 4}) EXPECT_TRUE(ClickedBeamWindow3D::CanOpen(job, index)) << index;
}

TEST(ClickedBeam3D, ShowsTheBeamWithItsUnitsAndFormats) {
  Job job = Beams(5);
  // Poisson follows from E / (2 G) - 1, which has no value for G 0; the cell then shows a plain 0.
  job.BeamProps.PropertyRows[1][Prop3ShearModulus] = 0.0;
  // The job keeps Beta in radians and the grid shows degrees, so pi / 6 must appear as 30.
  job.BeamProps.PropertyRows[1][Prop3Beta] = 30.0 * std::numbers::pi / 180.0;
  Fixture f(std::move(job), 1);
  EXPECT_EQ(f.window.beamNumber, "  2");
  EXPECT_EQ(f.window.startNode, "2");
  EXPECT_EQ(f.window.endNode, "3");
  EXPECT_EQ(f.window.description, "S2");
  // The range starts out as the whole job, here beams 1 to 5.
  EXPECT_EQ(f.window.copyRange, "1-5");
  InputGrid& m = f.window.Material();
  EXPECT_EQ(m.Cell(0, 0), Text(739));
  EXPECT_EQ(m.Cell(1, 1), "  [kN/m2]");
  EXPECT_EQ(m.Cell(0, 2), "  7850.000");
  EXPECT_EQ(m.Cell(1, 2), "      2000");
  EXPECT_EQ(m.Cell(2, 2), "0");  // G 0
  InputGrid& g = f.window.Geometry();
  EXPECT_EQ(g.Cell(0, 1), "  [m2]");
  EXPECT_EQ(g.Cell(0, 2), " 2.0000E-02");
  EXPECT_EQ(g.Cell(4, 0), "  " + Text(3070));
  EXPECT_EQ(g.Cell(4, 2), " 3.0000E+01");

  struct Case {
    TUnitSystem units;
    const char *eModulus, *area, *inertia;
  };
  const Case cases[] = {
      {{true, 2}, "  [kN/mm2]", "  [mm2]", "  [mm4]"}, {{true, 3}, "  [N/m2]", "  [m2]", "  [m4]"},
      {{true, 4}, "  [N/mm2]", "  [mm2]", "  [mm4]"},  {{false, 1}, "  [lb/in2]", "  [in2]", "  [in4]"},
      {{false, 5}, "  [cwt/ft2]", "  [ft2]", "  [ft4]"}, {{false, 6}, "  [cwt/yd2]", "  [yd2]", "  [yd4]"},
  };
  for (const Case& c : cases) {
    Fixture u(Beams(2, c.units), 0);
    EXPECT_EQ(u.window.Material().Cell(1, 1), c.eModulus);
    EXPECT_EQ(u.window.Material().Cell(0, 1), c.units.ISO_units ? "  [kg/m3]" : "  [lb/in3]");
    EXPECT_EQ(u.window.Geometry().Cell(0, 1), c.area);
    EXPECT_EQ(u.window.Geometry().Cell(3, 1), c.inertia);
    // 1000 / (2 * 400) - 1 = 0.25. The ratio has no unit, so it reads the same in each system.
    EXPECT_EQ(u.window.Material().Cell(2, 2), "0.250");
  }
}

TEST(ClickedBeam3D, StoreWithThePoissonCheck) {
  Fixture f(Beams(5), 2);
  f.Cell(f.window.Material(), 1, "2.1E8");
  // 0.5 is the upper bound and still passes: G becomes 2.1E8 / (2 * 1.5) = 7E7.
  f.Cell(f.window.Material(), 2, "0.5");
  f.Cell(f.window.Geometry(), 0, "3.5E-3");
  f.Cell(f.window.Geometry(), 4, "30");
  EXPECT_TRUE(f.window.AcceptClickedBeam());
  EXPECT_TRUE(f.ui.events.empty());
  EXPECT_EQ(f.Row(3)[Prop3EModulus], 2.1e8);
  EXPECT_DOUBLE_EQ(f.Row(3)[Prop3ShearModulus], 2.1e8 / 3.0);
  EXPECT_EQ(f.Row(3)[Prop3Area], 3.5e-3);
  EXPECT_DOUBLE_EQ(f.Row(3)[Prop3Beta], 30.0 * std::numbers::pi / 180.0);
  EXPECT_EQ(f.repaints, 1);
  // The next opening shows Beta in degrees again.
  Fixture again(f.job, 2);
  EXPECT_EQ(again.window.Geometry().Cell(4, 2), " 3.0000E+01");

  // One value just above the upper bound and one below zero.
  for (const char* v : {"0.51", "-0.1"}) {
    Fixture p(Beams(5), 2);
    p.settings.SoundOnWarnings = true;
    p.Cell(p.window.Material(), 1, "5000");
    p.Cell(p.window.Material(), 2, v);
    p.Cell(p.window.Geometry(), 3, "7E-5");
    EXPECT_FALSE(p.window.AcceptClickedBeam()) << v;  // the window stays open
    EXPECT_EQ(p.ui.TextNumbers(), std::vector<int>{3503}) << v;
    EXPECT_EQ(p.ui.beeps, 1);
    EXPECT_EQ(p.Row(3)[Prop3EModulus], 5000);        // stored before the check
    EXPECT_EQ(p.Row(3)[Prop3Izz], 7e-5);             // and after it
    // The G of beam 3 stays 1200 although its E is now 5000, since a refused Poisson gives no new
    // G.
    EXPECT_EQ(p.Row(3)[Prop3ShearModulus], 3000 / 2.5);  // G kept
  }
}

TEST(ClickedBeam3D, DeleteMovesTheLaterBeamsDown) {
  Fixture f(Beams(5), 1);
  f.positionsOpen = true;
  f.window.deleteBeam = true;
  EXPECT_TRUE(f.window.AcceptClickedBeam());
  EXPECT_EQ(f.job.BeamCount, 4);
  for (int b = 2; b <= 4; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    // Beam b now holds what beam b + 1 held. The node numbers themselves do not change: the new
    // beam 2 still runs from node 3.
    EXPECT_EQ(f.job.BeamNodes[i][0], b + 1) << b;
    EXPECT_EQ(f.job.BeamProps.Descriptions[i], "S" + std::to_string(b + 1));
    EXPECT_EQ(f.Row(b)[Prop3EModulus], 1000.0 * (b + 1));
  }
  // The hinge codes and the section code of beam 3 have to move along with its nodes and
  // properties, to beam 2.
  EXPECT_EQ(f.job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'1', '2'}));
  EXPECT_EQ(f.job.SectionCode3D[1], 'B');
  EXPECT_EQ(f.positionRefreshes, 1);
  EXPECT_EQ(f.repaints, 1);
}

TEST(ClickedBeam3D, CopyToARangeSkipsTheClickedBeamAndKeepsIp) {
  Fixture f(Beams(5), 2);
  f.Cell(f.window.Material(), 1, "2.1E8");
  f.Cell(f.window.Material(), 2, "0.3");
  f.window.copyRange = "1-5";
  EXPECT_TRUE(f.window.CopyToBeams());
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{4119});
  // Copying leaves the 3D window as drawn, unlike storing, which repaints once.
  EXPECT_EQ(f.repaints, 0);
  // The loop includes beam 3 itself, which must hold the typed E as well.
  for (int b = 1; b <= 5; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    EXPECT_EQ(f.Row(b)[Prop3EModulus], 2.1e8) << b;
    // The source is beam 3, so its area 0.01 * 3 reaches each target; likewise 5 * 3 = 15 for the
    // last modulus and 100 * 3 = 300 for the tension limit below.
    EXPECT_EQ(f.Row(b)[Prop3Area], 0.03) << b;
    EXPECT_EQ(f.Row(b)[Prop3ShearFactorY], 1.2) << b;
    EXPECT_EQ(f.Row(b)[Prop3Polar], 9.0 * b) << b;  // Ip stays the target's
    EXPECT_EQ(f.job.BeamProps.Descriptions[i], "S3") << b;
    EXPECT_EQ(f.job.SectionCode3D[i], 'B') << b;
    EXPECT_EQ(f.job.BeamProps.Moduli3D[i][4], 15.0) << b;
    EXPECT_EQ(f.job.BeamProps.StressLimits3D[i].MaxTension, 300.0) << b;
  }

  // A refused range or Poisson, or a closed 3D window: nothing copied.
  struct Case {
    const char *range, *poisson;
    bool open;
  };
  // Each case breaks one condition: a range from below beam 1, a range past beam 5, a Poisson
  // above 0.5, and a closed 3D window.
  for (const Case& c : {Case{"0-2", "0.3", true}, Case{"1-9", "0.3", true},
                        Case{"1-5", "0.7", true}, Case{"1-5", "0.3", false}}) {
    Fixture r(Beams(5), 2);
    r.open3D = c.open;
    r.Cell(r.window.Material(), 2, c.poisson);
    r.window.copyRange = c.range;
    EXPECT_FALSE(r.window.CopyToBeams()) << c.range;
    EXPECT_EQ(r.Row(1)[Prop3Area], 0.01) << c.range;
    // Other messages may appear, but not 4119, which the completed copy above gives.
    for (int no : r.ui.TextNumbers()) EXPECT_NE(no, 4119);
  }
}

// How the time grows with the range is measured in bench/.
TEST(ClickedBeam3D, CopyOverALargeRangeReachesEveryBeam) {
  // Beam 1 is the source with area 0.01, while beam 20000 starts with 200, so a beam left out
  // would show.
  Fixture f(Beams(20000), 0);
  f.window.copyRange = "1-20000";
  EXPECT_TRUE(f.window.CopyToBeams());
  for (int b : {2, 10000, 20000}) EXPECT_EQ(f.Row(b)[Prop3Area], 0.01) << b;
}

}  // namespace
}  // namespace quorv::clicked_beam_3d_test
