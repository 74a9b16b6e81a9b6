// The whole 2D job: pinned rows, the one-way losses stored files rely on,
// the state after a read, the wall mesher, failures and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_file_2d_full_support.h"
#include "jobfile/job_file_errors.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "robustness_harness.h"

namespace quorv::job_file_2d_full_cases_test {
namespace {

using testing::FixtureBytes;
using testing::LinesOf;
using testing::ReadEnvironment;
using testing::ReadResult;
using testing::RecordingWallMesher;

// The check on node 2's support after a read uses this value with exact equality, so the literal
// must give the same double as the decimal text in the file.
constexpr double F = 1.1e28;

// A frame of `beams` beams in a row, every beam prismatic steel.
Job SmallJob(int beams = 1) {
  // The counts must be set before the three SetXxxArrayLengths calls, which size the per-node,
  // per-beam and per-case arrays from the job. The tests then index entries such as NodeMasses[0]
  // and BaseCaseTexts[1] directly, without growing anything themselves.
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  // Nodes are numbered from 1 but stored from 0: SmallJob(2) puts nodes 1, 2 and 3 at X 0, 2 and 4
  // on the line Y = 0.
  for (int n = 0; n <= beams; ++n) job.NodeCoords.push_back({2.0 * n, 0.0, 0.0});
  for (int b = 1; b <= beams; ++b) {
    // Beam b runs from node b to node b + 1, so SmallJob(2) holds the beams 1-2 and 2-3. The
    // numbers stored are 1-based node numbers, not indices into NodeCoords.
    job.BeamNodes.push_back({static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)});
  }
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  return job;
}

// The lines between a section's line and its "&End".
std::vector<std::string> SectionLines(const std::string& bytes, const std::string& section) {
  const std::vector<std::string> lines = LinesOf(bytes);
  auto begin = std::find(lines.begin(), lines.end(), section);
  // A section that is not there gives one odd line instead of an empty list. A comparison then
  // fails with the section's name in its output, and an empty result proves that the section
  // stands in the bytes without any lines.
  if (begin == lines.end()) return {"(no " + section + ")"};
  ++begin;
  return {begin, std::find(begin, lines.end(), "&End")};
}

// The bytes with the first `from` after `after` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& after, const std::string& from,
                     const std::string& to) {
  // The search for `from` begins where `after` begins, not behind it, so a caller may pass the
  // same text for both to replace its first occurrence. The checks are EXPECT because gtest's
  // ASSERT macros return without a value and cannot stand in a function that returns a string.
  const std::size_t start = bytes.find(after);
  EXPECT_NE(start, std::string::npos) << after;
  const std::size_t at = bytes.find(from, start == std::string::npos ? 0 : start);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// The 1-based line on which `text` first stands after `after`.
int LineOf(const std::string& bytes, const std::string& after, const std::string& text) {
  // Counts the line ends before the match and adds one. Both texts must occur in the bytes: a
  // position of npos would put the end of the counted range outside the string.
  const std::size_t at = bytes.find(text, bytes.find(after));
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n'));
}

// Taken by value, so writing cannot alter the caller's job, and a test can go on changing it or
// write it twice.
std::string Bytes(Job job) {
  return testing::Bytes2D(std::move(job));
}

// Compares written rows character by character, so a change of a column width, a digit count or a
// heading, its misspellings included, fails here. Files already stored carry the same layout.
TEST(JobFile2DFullCasesTest, PinnedRows) {
  Job masses = SmallJob();
  masses.NodeMasses[0] = {2.5, 0.0004};
  // Extreme and negative values for the number format: 15 significant digits and an exponent of at
  // least four digits, so 1e40 ends in E+0040. A minus sign takes the place of a blank, which
  // keeps the columns aligned.
  masses.NodeMasses[1] = {1e40, -1.5};
  EXPECT_EQ(
      SectionLines(Bytes(masses), "&ConcentratedMasses"),
      (std::vector<std::string>{"         Mass         MassInertionMoment",
                                "    2.50000000000000E+0000  4.00000000000000E-0004",
                                "    1.00000000000000E+0040 -1.50000000000000E+0000"}));

  Job wall = SmallJob(3);
  wall.ShearWallCount = 1;
  // The outline is its number of points followed by the node numbers. SmallJob(3) has exactly the
  // four nodes it names, so the row becomes the count 4 and then 1 2 3 4.
  wall.WallOutlines = {{4, {1, 2, 3, 4}}};
  const std::vector<std::string> geometry = SectionLines(Bytes(wall), "&ShearWallsGeometry");
  ASSERT_GE(geometry.size(), 6u);
  EXPECT_EQ(geometry[5], "   4                      1 2 3 4 ");

  Job tying = SmallJob();
  tying.TyingCount = 1;
  // Tyings count from 1, so one tying needs two entries and entry 0 stays unused.
  tying.Tyings.resize(2);
  // The first two fields are written in swapped order: {2, 1} gives the row with 1 first and 2
  // second. The nine matrix values follow row by row on one line. Of each pair in the vector only
  // the first value is written; the 9s are there to show up if the second one ever were.
  tying.Tyings[1] = {2, 1, {{{1, 0, 0}, {0, 1, -2.5}, {0, 0, 1}}}, {{{0.5, 9}, {0, 9}, {-1, 9}}}};
  // Each number carries its own leading and trailing blank, so two neighbours are two blanks
  // apart. Before a negative number the minus sign replaces the leading blank, as in the -2.5 of
  // the matrix.
  const std::string z = " 0.00000000000000E+0000 ";
  const std::string one = " 1.00000000000000E+0000 ";
  EXPECT_EQ(
      SectionLines(Bytes(tying), "&Tyings"),
      (std::vector<std::string>{
          "  NumberOfTyedNodes", "   1", "  IndepentNode    DepentNode", "   1               2",
          "Matrix T", one + z + z + z + one + "-2.50000000000000E+0000 " + z + z + one, "Vector C",
          " 5.00000000000000E-0001 " + z + "-1.00000000000000E+0000 "}));
}

// Sections and blocks at their smallest, and the two shape chains.
TEST(JobFile2DFullCasesTest, EdgeCasesOfTheLayout) {
  const std::string small = Bytes(SmallJob(2));
  EXPECT_EQ(SectionLines(small, "&SpringSupportedNodes"),
            (std::vector<std::string>{"  NumberOfSprings", "   0"}));
  EXPECT_EQ(
      SectionLines(small, "&ShearWallsGeometry"),
      (std::vector<std::string>{"  CalculateShearWalls", "   N", "  NumberOfShearWalls", "   0"}));
  // Empty here means present without lines: for a section that was not written, SectionLines would
  // return its "(no ...)" entry and the check would fail.
  EXPECT_TRUE(SectionLines(small, "&ShearWallsSupports").empty());
  EXPECT_TRUE(SectionLines(small, "&ShearWallsProperties").empty());
  // 0 design sections: the count 0 and every heading without rows.
  const std::vector<std::string> props = SectionLines(small, "&BeamProperties");
  const auto count = std::find(props.begin(), props.end(), "  NumberOfDesignSections");
  ASSERT_NE(count, props.end());
  EXPECT_EQ(
      std::vector<std::string>(count + 1, count + 8),
      (std::vector<std::string>{
          "   0", "  Description",
          "Area    Moment of inertia   ModulusAbove    ModulusUnder Moment of inertia OUT plane "
          " Wp/WE  Active",
          "Moment of inertia OUT of plane   Torsion moment of inertia",
          "  Additional geometrical data",
          "  SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot",
          "  Changeable beams design option"}));

  // A U design section answers the four earlier questions "N" (the circular
  // one without indent) before its five values.
  Job u = SmallJob();
  TOntwerpOptie& design = u.DesignOption;
  // The design lists count from 1 as well: one section means two entries in each list that is
  // filled, the first a dummy. DesignListCount leaves that dummy out.
  design.DesignListCount = 1;
  design.DesignListNames = {"", "UNP 100"};
  design.DesignListProps2D.resize(2);
  design.DesignListActive = {false, true};
  design.DesignListEC3Data.UShape = {false, true};
  design.DesignListEC3Data.StrongUShape = {false, true};
  design.DesignListEC3Data.U1 = {0, 0.05};
  const std::vector<std::string> uLines = SectionLines(Bytes(u), "&BeamProperties");
  // This heading is the last one before the section's own lines. Eleven lines follow it: four
  // questions answered N and one answered Y, two lines each, and then the row of values.
  const auto chain =
      std::find(uLines.begin(), uLines.end(),
                "  SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot");
  ASSERT_NE(chain, uLines.end());
  const std::string z = "  0.00000000000000E+0000";
  EXPECT_EQ(
      std::vector<std::string>(chain + 1, chain + 12),
      (std::vector<std::string>{
          "  Is this I-or_H section shape (Y/N)", "   N", "  Is this RectangularHollow shape (Y/N)",
          "   N", "  Is this massive rectangular shape (Y/N)", "   N",
          "  Is this circular hollow shape (Y/N)", "N", "  Is this U_shape (Y/N)", "   Y",
          " 5.00000000000000E-0002" + z + z + z + z + " Y"}));
  // Reads the same bytes back. The Y at the end of the value row returns as StrongUShape, and the
  // five values include U1 as 0.05 exactly, since its 15 digits parse to the same double.
  ReadEnvironment env;
  const ReadResult back = env.ReadBytes(Bytes(u));
  ASSERT_TRUE(back.status.done()) << back.status.message;
  EXPECT_TRUE(back.job.DesignOption.DesignListEC3Data.UShape[1]);
  EXPECT_TRUE(back.job.DesignOption.DesignListEC3Data.StrongUShape[1]);
  EXPECT_EQ(back.job.DesignOption.DesignListEC3Data.U1[1], 0.05);
}

// What a written job does not get back when it is read again, and only that.
TEST(JobFile2DFullCasesTest, OneWayLosses) {
  // One change to a small job before it is written and one check after it is read back. Both are
  // plain function pointers, so the lambdas cannot capture and must work on the job they are given
  // alone.
  struct Case {
    const char* name;
    void (*change)(Job&);
    void (*check)(const Job&);
  };
  const Case cases[] = {
      {"reinforcement column 0 is not carried",
       [](Job& job) {
         // Of the five values only the first, 7.0, is lost and comes back as 0. ConcreteBeam is
         // not set by this change, but it must be true after the read.
         job.ReinforcementCalc = true;
         job.BeamProps.ReinforcementRows[0] = {7.0, 25.0, 400.0, 0.03, 0.035};
       },
       [](const Job& job) {
         EXPECT_EQ(job.BeamProps.ReinforcementRows[0],
                   (ReinforcementRow{0, 25.0, 400.0, 0.03, 0.035}));
         EXPECT_TRUE(job.BeamProps.ConcreteBeam[0]);
       }},
      {"descriptions and case texts are trimmed, design names are not",
       [](Job& job) {
         // Descriptions is indexed by beam from 0, while BaseCaseTexts and DesignListNames count
         // from 1. Hence the different indices for the first item of each.
         job.BeamProps.Descriptions[0] = "  Column  ";
         job.BaseCaseTexts[1] = " Dead load ";
         job.DesignOption.DesignListCount = 1;
         job.DesignOption.DesignListNames = {"", "  HEA 100  "};
       },
       [](const Job& job) {
         EXPECT_EQ(job.BeamProps.Descriptions[0], "Column");
         EXPECT_EQ(job.BaseCaseTexts[1], "Dead load");
         EXPECT_EQ(job.DesignOption.DesignListNames[1], "  HEA 100  ");
       }},
      {"masses keep the digits of the other tables",
       [](Job& job) {
         // Both values need fewer than 15 significant digits, so the written text gives back the
         // same doubles and exact comparison is right. MassesPresent is not set here; the check
         // expects it to be true after the read.
         job.NodeMasses[0] = {0.0004, 1234.56789};
       },
       [](const Job& job) {
         EXPECT_EQ(job.NodeMasses[0][0], 0.0004);
         EXPECT_EQ(job.NodeMasses[0][1], 1234.56789);
         EXPECT_TRUE(job.MassesPresent);
       }},
      {"the timber check makes the elastic stress check",
       [](Job& job) {
         // The job is written with the stress check off and comes back with it on, because the
         // timber check is on.
         job.TimberCheckEC5 = true;
         job.ElasticStressCheck = false;
       },
       [](const Job& job) { EXPECT_TRUE(job.ElasticStressCheck); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = SmallJob();
    c.change(job);
    ReadEnvironment env;
    const ReadResult back = env.ReadBytes(Bytes(job));
    ASSERT_TRUE(back.status.done()) << back.status.message;
    c.check(back.job);
  }

  // The fifth value of a stress row is written but Wp/We comes from its own lines.
  Job job = SmallJob();
  // The value 1.25 is written in the stress row and also in the lines of its own. Only the one in
  // the stress row is changed to 9, so reading 1.25 back shows that the stress row's copy is
  // ignored.
  job.BeamProps.PropertyRows[0][PropWpWe] = 1.25;
  const std::string changed =
      Replaced(Bytes(job), "  Stresses", " 1.25000000000000E+0000", " 9.00000000000000E+0000");
  ReadEnvironment env;
  const ReadResult back = env.ReadBytes(changed);
  ASSERT_TRUE(back.status.done()) << back.status.message;
  EXPECT_EQ(back.job.BeamProps.PropertyRows[0][PropWpWe], 1.25);
}

// The job and the state are filled beforehand with values that differ from those the file should
// give. Anything the read forgets to reset or replace therefore shows up as a leftover.
TEST(JobFile2DFullCasesTest, StateAfterARead) {
  ReadEnvironment env;
  const std::string older = FixtureBytes("full_2d_older.qvi");
  ReadResult r;
  // Five nodes and four beams, one more of each than the file holds. Arrays that kept their old
  // length would fail the size checks further down.
  r.job = SmallJob(4);
  r.job.FrameMode = FrameMode3D;
  r.job.BreakOffCriterion = 0.25;  // left alone by clearing; a linear file has none
  r.job.ShearDeformation = true;   // no 2D file carries it
  r.state.Display.EditorSetFilter = true;
  r.state.Display.CoordinatesEntered = false;
  r.state.CalculationDone = true;
  r.state.StructureUnstable = true;
  const std::string path = env.Path("older.qvi");
  testing::WriteFileBytes(path, older);
  UnavailableWallMesher stub;
  // Calls the reader directly instead of through ReadBytes, so that the prepared job and state are
  // the ones it works on.
  r.status = ReadJob2D(path, r.job, r.state, env.ui, r.failed, stub);
  ASSERT_TRUE(r.status.done()) << r.status.message;
  EXPECT_FALSE(r.failed);
  const Job& job = r.job;

  EXPECT_EQ(job.FrameMode, FrameMode2D);
  EXPECT_EQ(job.BreakOffCriterion, 0.25);
  EXPECT_FALSE(job.ShearDeformation);
  EXPECT_FALSE(r.state.Display.EditorSetFilter);
  EXPECT_TRUE(r.state.Display.CoordinatesEntered);
  EXPECT_FALSE(r.state.CalculationDone);
  EXPECT_FALSE(r.state.StructureUnstable);
  EXPECT_EQ(job.EnteredBaseCaseCount, 1);
  EXPECT_EQ(job.BeamCountBeforeWalls, 3);
  EXPECT_EQ(job.NodeCountBeforeWalls, 4);
  EXPECT_FALSE(job.ThreadBeamsOn);
  // The nodal-load components of each case are counted: one in case 1.
  ASSERT_GE(job.NodalLoadCounts.size(), 1u);
  // Cases count from 0 in this array, so entry 0 is base case 1.
  EXPECT_EQ(job.NodalLoadCounts[0], 1);
  // Working supports equal the supports for every node.
  ASSERT_EQ(job.CalcSupports.size(), 5u);
  ASSERT_EQ(job.CalcRollAngle.size(), 5u);
  for (int n = 1; n <= 4; ++n) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(job.CalcSupports[n][k], job.NodeSupports[n][k]);
    EXPECT_EQ(job.CalcRollAngle[n], job.NodeRollAngle[n]);
  }
  EXPECT_EQ(job.CalcSupports[2][0], F);
  // The unit setting is the file's unit system.
  TUnitSystem stored{true, 1};
  ReadUnitsSetting(env.Store(), stored);
  EXPECT_EQ(stored, (TUnitSystem{false, 3}));
  EXPECT_EQ(job.UnitSystem, stored);
  EXPECT_TRUE(env.ui.events.empty());

  // Tension-only beams: the flag and one switch per base case each.
  const ReadResult main = env.ReadBytes(FixtureBytes("full_2d.qvi"));
  ASSERT_TRUE(main.status.done());
  EXPECT_TRUE(main.job.ThreadBeamsOn);
  for (const TDraad& thread : main.job.BeamProps.ThreadBeams) {
    // The main fixture has two base cases, so each tension-only beam must have two switches, both
    // off.
    EXPECT_EQ(thread.SwitchedOffInCase, std::vector<bool>(2, false));
  }
  EXPECT_EQ(main.job.EnteredBaseCaseCount, 2);
}

// The recording mesher keeps the arguments of each call, which shows what the reader hands over
// for each wall, in which order, and how its answer decides WallMeshesGenerated.
TEST(JobFile2DFullCasesTest, WallsAreMeshedRightAfterTheirGeometry) {
  ReadEnvironment env;
  RecordingWallMesher mesher;
  const ReadResult r = env.ReadBytes(FixtureBytes("full_2d.qvi"), mesher);
  ASSERT_TRUE(r.status.done()) << r.status.message;
  ASSERT_EQ(mesher.calls.size(), 2u);
  EXPECT_EQ(mesher.calls[0].wall, 1);
  EXPECT_EQ(mesher.calls[1].wall, 2);
  // Outlines from this file are closed, with the first node repeated at the end: 1 2 3 4 1 for a
  // wall of four corners. The hole 7 8 9 7 follows the same rule.
  EXPECT_EQ(mesher.calls[0].outline.Nodes, (std::vector<std::int32_t>{1, 2, 3, 4, 1}));
  EXPECT_EQ(mesher.calls[0].coarseness, 6);
  EXPECT_TRUE(mesher.calls[0].holes.empty());
  EXPECT_EQ(mesher.calls[1].coarseness, 8);
  ASSERT_EQ(mesher.calls[1].holes.size(), 1u);
  EXPECT_EQ(mesher.calls[1].holes[0].Nodes, (std::vector<std::int32_t>{7, 8, 9, 7}));
  EXPECT_FALSE(mesher.calls[0].meshConnectedKnown);
  EXPECT_TRUE(r.job.WallMeshesGenerated);
  EXPECT_TRUE(env.ui.events.empty());

  // Meshes exist only when every wall was meshed.
  RecordingWallMesher failing;
  // A failed mesh is not a failed read: the status is still done and the second wall is still
  // tried after the first one failed. Only the flag for the meshes stays false.
  failing.answer = WallMeshOutcome::Failed;
  const ReadResult f = env.ReadBytes(FixtureBytes("full_2d.qvi"), failing);
  ASSERT_TRUE(f.status.done());
  EXPECT_EQ(failing.calls.size(), 2u);
  EXPECT_FALSE(f.job.WallMeshesGenerated);

  // Walls that are not calculated are not meshed.
  RecordingWallMesher unused;
  const ReadResult off = env.ReadBytes(FixtureBytes("full_2d_older.qvi"), unused);
  ASSERT_TRUE(off.status.done());
  EXPECT_TRUE(unused.calls.empty());
  EXPECT_FALSE(off.job.WallMeshesGenerated);
}

// The file has two calculated walls, but the user gets one notice for the whole read, not one for
// each wall. The read itself succeeds, only without meshes.
TEST(JobFile2DFullCasesTest, TheMesherOfThisVersionGivesOneNotice) {
  ReadEnvironment env;
  const ReadResult r = env.ReadBytes(FixtureBytes("full_2d.qvi"));
  ASSERT_TRUE(r.status.done()) << r.status.message;
  EXPECT_FALSE(r.job.WallMeshesGenerated);
  EXPECT_EQ(env.ui.TextNumbers(), std::vector<int>{TextWallsNotMeshed});
  ASSERT_EQ(env.ui.events.size(), 1u);
  EXPECT_EQ(env.ui.events[0].kind, MessageKind::Information);
  EXPECT_EQ(env.ui.events[0].text, Text(TextWallsNotMeshed));
}

// Headings and labels that do not match are no error: a compared one skips
// its rows, an unchecked one does not matter, and the read goes on to the
// sections after it.
TEST(JobFile2DFullCasesTest, LinesThatDoNotMatch) {
  const std::string fixture = FixtureBytes("full_2d.qvi");
  struct Case {
    // The text is replaced at its first occurrence only, since `from` is also passed as the place
    // to start the search.
    const char* name;
    std::string from, to;
    void (*check)(const Job&);
  };
  const Case cases[] = {
      {"timber heading (compared)", "   Beam no. Solid timber", "   Beam no. solid timber",
       [](const Job& job) {
         // The rows under the changed heading are skipped, so the flags and the factors keep the
         // values of a beam without timber data.
         EXPECT_EQ(job.BeamProps.TimberMaterialKind[0], (std::array<bool, 9>{}));
         EXPECT_EQ(job.BeamProps.TimberMaterialFactor[1], 0.0);
       }},
      {"spring heading (compared)", "  Node no.  X-direction", "  Node nr.  X-direction",
       [](const Job& job) {
         // The limits belong to the same keyword's pass and are lost with it.
         EXPECT_EQ(job.SpringNodes.Nodes[1], 0);
         EXPECT_FALSE(job.SpringNodes.PlasticPresent);
         // The springs on beams come from another group, which must still be read although the
         // node springs were lost.
         EXPECT_EQ(job.SpringBeams.Moduli[0][1], 1.5e4);
       }},
      {"plastic spring headings (unchecked)", "  NonLinearX-axis", "  Something else",
       [](const Job& job) { EXPECT_EQ(job.SpringNodes.LimitsX[1].Maximum, 50.0); }},
      {"linear spring group missing (the limits still find their springs)",
       "  LinearProperties\r\n"
       "  Node no.  X-direction            Y-direction             AngleRotation\r\n"
       "   4        1.00000000000000E+0004  2.00000000000000E+0004  0.00000000000000E+0000\r\n"
       "   6        5.00000000000000E+0003  1.10000000000000E+0028  0.00000000000000E+0000\r\n",
       "",
       [](const Job& job) {
         // Three entries are the unused entry 0 and the two springs that the count announced.
         // Their node numbers stay 0 because those rows are gone, but the limits still land at
         // springs 1 and 2.
         ASSERT_EQ(job.SpringNodes.Nodes.size(), 3u);
         EXPECT_EQ(job.SpringNodes.Nodes[2], 0);
         EXPECT_EQ(job.SpringNodes.LimitsX[1].Maximum, 50.0);
         EXPECT_EQ(job.SpringNodes.LimitsY[1].Minimum, -80.0);
         EXPECT_EQ(job.SpringNodes.LimitsX[2].Minimum, -40.0);
       }},
      {"matrix label (unchecked)", "Matrix T", "Matrix X",
       [](const Job& job) { EXPECT_EQ(job.Tyings[1].T[2][2], 1.0); }},
      {"angle heading (unchecked)", "    Const7                  Const8", "    Angles",
       [](const Job& job) { EXPECT_EQ(job.CompressionDiagonalAngle, 40.0); }},
      {"influence-line heading (compared)", "  Beam No.  Place", "  Beam no.  Place",
       [](const Job& job) {
         EXPECT_EQ(job.InfluenceLines.Beams[1], 0);
         // The rows shift the group's fresh lines: the load system is lost too.
         EXPECT_TRUE(job.LoadSystem.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadEnvironment env;
    const ReadResult r = env.ReadBytes(Replaced(fixture, c.from, c.from, c.to));
    ASSERT_TRUE(r.status.done()) << r.status.message;
    c.check(r.job);
    // The wall properties must be complete in every case, which shows that the mismatch did not
    // stop the read or throw it out of step for the rest of the file.
    EXPECT_EQ(r.job.WallProperties.size(), 2u);
    EXPECT_TRUE(r.job.WallPlaneStress);
  }
}

// A section that holds fewer items than its count ends at its "&End": the
// groups still to be read do not take the lines of the next section.
TEST(JobFile2DFullCasesTest, AShortSectionLeavesTheNextOneAlone) {
  ReadEnvironment env;
  // The count says three tyings while the section holds one. The count is kept as read, entry 1 is
  // filled from the file and entry 2 keeps its default values.
  const ReadResult r =
      env.ReadBytes(Replaced(FixtureBytes("full_2d.qvi"), "NumberOfTyedNodes", "   1", "   3"));
  ASSERT_TRUE(r.status.done()) << r.status.message;
  EXPECT_EQ(r.job.TyingCount, 3);
  EXPECT_EQ(r.job.Tyings[1].DependentNode, 3);
  EXPECT_EQ(r.job.Tyings[2], NGekoppeldeKNP{});
  // The influence lines that follow are read whole.
  EXPECT_EQ(r.job.InfluenceLineCount, 1);
  EXPECT_EQ(r.job.InfluenceLines.Places[1], 1.5);
  EXPECT_EQ(r.job.LoadSystemCount, 2);
  EXPECT_TRUE(r.job.ReversedWalkingDirection);
}

// Every failure leaves the open job, the state and the settings; the reader
// asks nothing and shows no notice of its own.
TEST(JobFile2DFullCasesTest, FailuresChangeNothing) {
  const std::string fixture = FixtureBytes("full_2d.qvi");
  const std::string timberRow = "    1 1 0 0 0 0 0 0 0 0 1 0 ";
  // There are two kinds of failure. A Refused file sets the failed flag and its text goes to the
  // user interface. A Failed read leaves the flag false and reports its text, path and line in the
  // status, without any message shown.
  struct Case {
    const char* name;
    std::string bytes;  // the file's bytes; empty: no file
    std::string path;   // a name of its own, else "job.qvi" in the test folder
    JobFileStatus::Outcome outcome;
    bool failed;
    int textNo;
    int line;
  };
  // Expected lines are looked up in the unchanged fixture; that is valid because no replacement
  // adds or removes a line end. The long path is 5 + 247 + 4 = 256 characters. The bad numbers
  // hold a letter O for a zero, a second decimal point, an x, or a comma for the point.
  const std::vector<Case> cases = {
      {"missing file", "", "", JobFileStatus::Outcome::Refused, true, TextDataFileNotFound, 0},
      {"path of 256 characters", fixture, "/tmp/" + std::string(247, 'a') + ".qvi",
       JobFileStatus::Outcome::Refused, true, TextFileNameTooLong, 0},
      {"bad number in a timber row",
       Replaced(fixture, timberRow, timberRow + " 1.30000000000000E+0000",
                timberRow + " 1.3O000000000000E+0000"),
       "", JobFileStatus::Outcome::Failed, false, TextInvalidNumericInput,
       LineOf(fixture, "Kind of timber material", timberRow)},
      {"bad number in a tying matrix",
       Replaced(fixture, "Matrix T", " 0.00000000000000E+0000", " 0.0.0000000000000E+0000"), "",
       JobFileStatus::Outcome::Failed, false, TextInvalidNumericInput,
       LineOf(fixture, "Matrix T", " 1.00000000000000E+0000")},
      {"bad point of a wall outline",
       Replaced(fixture, "PolynomalPoints", "1 2 3 4 1", "1 2 x 4 1"), "",
       JobFileStatus::Outcome::Failed, false, TextInvalidNumericInput,
       LineOf(fixture, "PolynomalPoints", "1 2 3 4 1")},
      {"bad EC3 dimension", Replaced(fixture, "Extra properties", " 2.0", " 2,0"), "",
       JobFileStatus::Outcome::Failed, false, TextInvalidNumericInput,
       LineOf(fixture, "Extra properties", " 2.0")},
      {"negative spring count", Replaced(fixture, "NumberOfSprings", "   2", "   -2"), "",
       JobFileStatus::Outcome::Failed, false, TextCountNegative,
       LineOf(fixture, "NumberOfSprings", "   2")},
      {"design sections beyond the file",
       Replaced(fixture, "NumberOfDesignSections", "   5", "   900000000"), "",
       JobFileStatus::Outcome::Failed, false, TextCountBeyondFile,
       LineOf(fixture, "NumberOfDesignSections", "   5")},
      {"hole points beyond the file", Replaced(fixture, "HolePoints", "    4 ", "    90000000 "),
       "", JobFileStatus::Outcome::Failed, false, TextCountBeyondFile,
       LineOf(fixture, "HolePoints", "    4 ")},
      {"tyings beyond the file", Replaced(fixture, "NumberOfTyedNodes", "   1", "   70000000"), "",
       JobFileStatus::Outcome::Failed, false, TextCountBeyondFile,
       LineOf(fixture, "NumberOfTyedNodes", "   1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadEnvironment env;
    // The store holds units the file does not have.
    WriteUnitsSetting(env.Store(), TUnitSystem{false, 5});
    const std::string path = !c.path.empty() ? c.path : env.Path("job.qvi");
    if (!c.bytes.empty()) testing::WriteFileBytes(path, c.bytes);
    Job job = SmallJob(2);
    // The job, the state and the unit setting all hold values that are not the defaults, so a
    // partial clearing or an early store would be seen as well as data taken from the file.
    job.HeaderText = "Open job\r";
    ProgramState state;
    state.CalculationDone = true;
    state.Display.EditorSetFilter = true;
    const Job openJob = job;
    const ProgramState openState = state;

    // Starts as the opposite of the expected answer, so the reader has to set the flag itself in
    // both kinds of failure.
    bool failed = !c.failed;
    RecordingWallMesher mesher;
    const JobFileStatus status = ReadJob2D(path, job, state, env.ui, failed, mesher);
    EXPECT_EQ(status.outcome, c.outcome);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(status.textNo, c.textNo);
    EXPECT_EQ(status.line, c.line);
    if (c.outcome == JobFileStatus::Outcome::Failed) {
      EXPECT_NE(status.message.find(path), std::string::npos) << status.message;
      // The message must begin with the text of the error, of which the first eight characters are
      // compared; the path may stand anywhere in it.
      EXPECT_EQ(status.message.find(Text(c.textNo).substr(0, 8)), 0u) << status.message;
      EXPECT_TRUE(env.ui.events.empty());
    } else {
      EXPECT_EQ(env.ui.TextNumbers(), std::vector<int>{c.textNo});
    }
    EXPECT_EQ(job, openJob);
    EXPECT_TRUE(testing::SameProgramState(state, openState));
    EXPECT_EQ(state.CalculationDone, openState.CalculationDone);
    TUnitSystem stored;
    ReadUnitsSetting(env.Store(), stored);
    EXPECT_EQ(stored, (TUnitSystem{false, 5}));
    for (const auto& event : env.ui.events) {
      EXPECT_NE(event.type, RecordingUserInterface::Event::Type::Ask);
    }
  }
}

// Runs the reader and the writer through the shared harness, starting from the main fixture. The
// harness collects what goes wrong as problems, and each one is reported as a failure of its own.
TEST(JobFile2DFullCasesTest, RobustnessOnTheMainFixture) {
  ReadEnvironment env;
  // The unit setting is left out here: each stored setting is synced to the
  // disk, which would make the thousand reads slow without testing more.
  env.Store().RegistryUsable = false;
  UnavailableWallMesher stub;
  // Fits ReadJob2D to the four arguments the harness passes: the stub mesher is captured by
  // reference and must outlive the run. The failed flag is dropped, as the returned status carries
  // the outcome.
  auto read = [&](const std::string& path, Job& job, ProgramState& state, UserInterface& ui) {
    bool failed = false;
    return ReadJob2D(path, job, state, ui, failed, stub);
  };
  auto write = [](const std::string& path, Job& job, const ProgramState& state, UserInterface& ui) {
    return WriteJob2D(path, job, state, ui);
  };
  // The open job and state get recognisable values, among them ten stored beam results, so that a
  // change to them can be told from a fresh default.
  Job open = SmallJob(2);
  open.HeaderText = "Open job\r";
  open.BreakOffCriterion = 0.25;
  ProgramState openState;
  openState.Display.LatticeXMax = 33.0;
  openState.results.BeamResultStore.assign(10, 1.5);
  const testing::RobustnessReport report =
      testing::RunRobustnessHarness(FixtureBytes("full_2d.qvi"), read, write, open, openState);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  // The lower limits guard the test itself: a harness that ran too few reads, or only reads of one
  // outcome, would report no problems and yet prove little.
  EXPECT_GT(report.succeeded, 100);
  EXPECT_GT(report.failed, 20);
}

}  // namespace
}  // namespace quorv::job_file_2d_full_cases_test
