// A whole 2D job: the main fixture uses every section and block and reads,
// writes and reads again unchanged; the second fixture holds the alternatives
// (Dutch-code reinforcement, no Eurocode 3 or timber data, walls not
// calculated, the older single buckling flag).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_file_2d_full_support.h"
#include "model/job_clearing.h"

namespace quorv::job_file_2d_full_test {
namespace {

using testing::FixtureBytes;
using testing::LinesOf;
using testing::ReadEnvironment;
using testing::ReadResult;

// Compared for exact equality with values read for a spring constant and a wall support, so the
// reader has to return the very double of this literal, not merely a close one.
constexpr double F = 1.1e28;

// Uses EXPECT, as gtest's ASSERT macros cannot stand in a function that returns a value. After a
// failed read the calling test therefore goes on with whatever the job holds.
ReadResult ReadMain(ReadEnvironment& env) {
  ReadResult r = env.ReadBytes(FixtureBytes("full_2d.qvi"));
  EXPECT_TRUE(r.status.done()) << r.status.message;
  return r;
}

TEST(JobFile2DFullTest, MainFixtureWritesBackByteForByteAndRereadsTheSameJob) {
  ReadEnvironment env;
  const std::string fixture = FixtureBytes("full_2d.qvi");
  ReadResult first = ReadMain(env);
  // Copied before the write: WriteAndReadBack takes the job by non-const reference, so a later
  // comparison with first.job would not prove equality with what was read.
  const Job asRead = first.job;

  const std::string written = env.WriteAndReadBack(first.job, first.state);
  EXPECT_EQ(LinesOf(written), LinesOf(fixture));  // shows the first differing line
  // Lines are compared without their line ends, so only this byte comparison notices a changed
  // line end.
  EXPECT_EQ(written, fixture);

  // ReadFile starts from a new Job and ProgramState, so nothing of the first reading can hide a
  // value missing from the written file.
  ReadResult second = env.ReadBytes(written);
  ASSERT_TRUE(second.status.done()) << second.status.message;
  EXPECT_EQ(second.job, asRead);
  // The second write closes the loop: a value that reads alike but is held differently would show
  // up here as other bytes.
  EXPECT_EQ(env.WriteAndReadBack(second.job, second.state), fixture);
}

// The older fixture holds the single buckling flag, which is written back in
// the per-beam form; from then on the file is stable.
TEST(JobFile2DFullTest, OlderFixtureIsStableAfterOneNormalisingWrite) {
  ReadEnvironment env;
  ReadResult first = env.ReadBytes(FixtureBytes("full_2d_older.qvi"));
  ASSERT_TRUE(first.status.done()) << first.status.message;
  // The fixture's one flag is spread over its three beams, giving an entry for each.
  EXPECT_EQ(first.job.Buckling2D.BucklingRatioByProgram, std::vector<bool>(3, true));
  const Job firstRead = first.job;

  const std::string normalised = env.WriteAndReadBack(first.job, first.state);
  const std::vector<std::string> lines = LinesOf(normalised);
  // Finds the whole line, so the result points at the heading itself; the beams' flags follow it,
  // one to a line.
  const auto perBeam =
      std::find(lines.begin(), lines.end(), "   InPlaneCalculationBucklingLengthPerBeam");
  ASSERT_NE(perBeam, lines.end());
  // The range is half-open: perBeam + 1 up to, but not including, perBeam + 4 gives the three flag
  // lines.
  EXPECT_EQ(std::vector<std::string>(perBeam + 1, perBeam + 4),
            (std::vector<std::string>{"    Y", "    Y", "    Y"}));
  // std::count compares whole lines, so the per-beam heading, which begins with the same text,
  // does not count as the older one.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "   InPlaneCalculationBucklingLength"), 0);
  // Apart from the buckling flag and the masses, now in the digits of the
  // other tables, the normalised file is the fixture.
  std::vector<std::string> expected = LinesOf(FixtureBytes("full_2d_older.qvi"));
  const auto single =
      std::find(expected.begin(), expected.end(), "   InPlaneCalculationBucklingLength");
  ASSERT_NE(single, expected.end());
  *single = "   InPlaneCalculationBucklingLengthPerBeam";
  // The heading is followed by one flag, so single + 2 is the place just after it; two more lines
  // make three flags for three beams. The insertion may move the vector's storage, which is why
  // the heading is replaced first and the iterator not used again.
  expected.insert(single + 2, {"    Y", "    Y"});
  for (std::string& line : expected) {
    // Matches only a row with both masses zero, blanks included; any other row stays as the
    // fixture has it and must already agree.
    if (line == "          0.000        0.000")
      line = "    0.00000000000000E+0000  0.00000000000000E+0000";
  }
  EXPECT_EQ(lines, expected);

  ReadResult second = env.ReadBytes(normalised);
  ASSERT_TRUE(second.status.done());
  const Job asRead = second.job;
  // Per-beam flags must give the same job as the single flag did: the normalising write changes
  // the file's form, not the model.
  EXPECT_EQ(second.job, firstRead);
  // The job goes through one more write and read; the copy made above is the reference, since
  // writing gets the job by non-const reference.
  ReadResult third = env.ReadBytes(env.WriteAndReadBack(second.job, second.state));
  EXPECT_EQ(third.job, asRead);
}

TEST(JobFile2DFullTest, MainFixtureFillsTheModelInItsOwnOrder) {
  ReadEnvironment env;
  const ReadResult r = ReadMain(env);
  const Job& job = r.job;
  const TStEig& p = job.BeamProps;
  // Asserted rather than expected, because the checks below index beam rows up to 4 without
  // testing the sizes.
  ASSERT_EQ(job.BeamCount, 5);

  // Property row: density, E, Vi, Vj, prismatic, width in the file.
  const PropertyRow& tapered = p.PropertyRows[1];
  EXPECT_EQ(tapered[PropDensity], 2500.0);
  EXPECT_EQ(tapered[PropEModulus], 3.0e7);
  EXPECT_EQ(tapered[PropVi], 0.6);
  EXPECT_EQ(tapered[PropVj], 0.3);
  EXPECT_EQ(tapered[PropWidth], 0.25);
  // Indexed by beam number, unlike the property rows: the false at index 2 belongs to beam 2,
  // whose row 1 above has 0.6 at one end and 0.3 at the other.
  EXPECT_EQ(p.Prismatic, (std::vector<bool>{false, true, false, true, true, true}));
  // Stress rows and the Wp/We lines.
  const PropertyRow& tie = p.PropertyRows[4];
  EXPECT_EQ(tie[PropModulusAbove], 1.0e-5);
  EXPECT_EQ(tie[PropModulusUnder], 1.2e-5);
  EXPECT_EQ(tie[PropMaxTension], 235000.0);
  EXPECT_EQ(tie[PropMaxCompression], 235000.0);
  EXPECT_EQ(tie[PropWpWe], 1.18);
  EXPECT_EQ(p.PropertyRows[3][PropShearFactor], 2.0);
  EXPECT_EQ(p.PropertyRows[1][PropPoisson], 0.2);
  EXPECT_EQ(p.Descriptions[1], "Roof beam");

  // One Eurocode 3 shape per beam, with its strong-axis flag.
  const TEC3SectionTypeFlags& types = p.EC3SectionTypeFlags;
  // Each shape has its own list with an entry per beam, indexed by number - 1. Beams 1 to 5 take
  // the five shapes in turn, so a flag stored in the wrong list or at the wrong beam fails here.
  EXPECT_EQ(types.RectangularSolid, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(types.IOrH, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(types.RectangularHollow, (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(types.CircularHollow, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(types.UShape, (std::vector<bool>{false, false, false, false, true}));
  const TEC3SectionDimensions& d = p.EC3SectionDimensions;
  EXPECT_EQ(d.RectHeight[0], 0.4);
  EXPECT_EQ(d.IRootRadius[1], 0.021);
  EXPECT_EQ(d.RHSRadius[2], 0.012);
  EXPECT_EQ(d.CHSThickness[3], 0.0071);
  EXPECT_EQ(d.U6[4], 0.0201);
  EXPECT_TRUE(p.EC3StrongAxisFlags.RectangularSolid[0]);
  EXPECT_TRUE(p.EC3StrongAxisFlags.IOrH[1]);
  EXPECT_FALSE(p.EC3StrongAxisFlags.RectangularHollow[2]);
  EXPECT_FALSE(p.EC3StrongAxisFlags.UShape[4]);
  EXPECT_EQ(p.GammaM1, 1.1);

  const TKnikEnKip2D& b = job.Buckling2D;
  // One entry per beam: the flag is off for the second and fifth, and the in-plane ratio 0.7
  // checked below is the second beam's.
  EXPECT_EQ(b.BucklingRatioByProgram, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ(b.InteractionFactorMethod, 1);
  EXPECT_EQ(b.BucklingRatioIn[1], 0.7);
  EXPECT_EQ(b.BucklingRatioOut[2], 0.5);
  EXPECT_EQ(b.InertiaOutOfPlane[3], 4.0e-6);

  // Timber rows.
  EXPECT_EQ(p.TimberMaterialKind[3], (std::array<bool, 9>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(b.TimberRectangularSection, (std::vector<bool>{true, true, false, false, true}));
  EXPECT_EQ(b.TimberHardwood, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(p.TimberMaterialFactor[1], 1.25);
  EXPECT_EQ(b.TimberTorsionInertia[0], 2.5e-6);
  EXPECT_EQ(b.LateralBucklingRatio[4], 0.8);
  // A choice is held as an array with a single true: here the third of three, and in the next line
  // the third of five.
  EXPECT_EQ(p.TimberServiceClass[2], (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(p.LoadDurationClass[1], (std::array<bool, 5>{false, false, true, false, false}));

  // The design list: props in the model's order, timber inertias out of
  // plane first in the file, one section of each shape.
  const TOntwerpOptie& design = job.DesignOption;
  EXPECT_TRUE(design.SwitchedOn);
  EXPECT_TRUE(design.Recalculation);
  EXPECT_FALSE(design.SmallerBeamsToo);
  // Sections are indexed by number from 1, so the last is at index 5: index 2 is the RHS in the
  // names and the rectangular hollow section in the shape flags below.
  ASSERT_EQ(design.DesignListCount, 5);
  // The blanks on both sides belong to the name; trimming them on reading would change the line
  // written back.
  EXPECT_EQ(design.DesignListNames[2], "  RHS 150x100x8  ");
  EXPECT_EQ(design.DesignListProps2D[1].WpWe, 1.1);
  EXPECT_EQ(design.DesignListProps2D[1].InertiaOutOfPlane, 1.34e-5);
  EXPECT_EQ(design.DesignListActive, (std::vector<bool>{false, true, true, false, true, true}));
  // The first index picks the kind of inertia. Storing the two in file order would exchange 5.8e-6
  // and 1.2e-5.
  EXPECT_EQ(b.DesignListTimberInertia[1][1], 5.8e-6);  // out of plane
  EXPECT_EQ(b.DesignListTimberInertia[0][1], 1.2e-5);  // torsion
  const TDesignListEC3Data& e = design.DesignListEC3Data;
  EXPECT_TRUE(e.IOrH[1] && e.StrongIOrH[1]);
  EXPECT_EQ(e.IRootRadius[1], 0.018);
  EXPECT_TRUE(e.RectangularHollow[2] && !e.StrongRectangularHollow[2]);
  EXPECT_TRUE(e.RectangularSolid[3] && e.StrongRectangularSolid[3]);
  EXPECT_EQ(e.RectHeight[3], 0.3);
  EXPECT_TRUE(e.CircularHollow[4]);
  EXPECT_EQ(e.CHSThickness[4], 0.005);
  EXPECT_TRUE(e.UShape[5] && e.StrongUShape[5]);
  EXPECT_EQ(e.U5[5], 0.0201);
  EXPECT_EQ(p.DesignChangeable, (std::vector<bool>{false, true, true, false, true, false}));

  // Reinforcement columns 1 to 4; concrete data only where the grade is set.
  EXPECT_EQ(p.ReinforcementRows[1], (ReinforcementRow{0.0, 30.0, 500.0, 0.035, 0.04, 0, 0, 0}));
  // Goes with the reinforcement rows, not with the beam numbers as Prismatic does: row 1 has 30.0
  // in column 1 and flag 1 is set. Five beams have six entries, the last one spare.
  EXPECT_EQ(p.ConcreteBeam, (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_TRUE(job.ConcreteByEurocode);
  EXPECT_EQ(job.Ec2ConcreteConstants[4], 0.18);
  EXPECT_EQ(job.CompressionDiagonalAngle, 40.0);

  EXPECT_TRUE(job.PlasticHinges);
  EXPECT_TRUE(job.NormalForceDependent);
  EXPECT_EQ(p.PlasticData[2].PlastForceNodeI, 900.0);
  EXPECT_TRUE(p.ThreadBeams[4].IsThread);

  // Springs with their limits, by spring number.
  ASSERT_EQ(job.SpringNodeCount, 2);
  EXPECT_TRUE(job.SpringNodes.PlasticPresent);
  EXPECT_EQ(job.SpringNodes.Nodes[2], 6);
  EXPECT_EQ(job.SpringNodes.Constants[2][2], F);
  EXPECT_EQ(job.SpringNodes.LimitsY[1].Minimum, -80.0);
  EXPECT_EQ(job.SpringNodes.LimitsRotation[1].Maximum, 10.0);
  ASSERT_EQ(job.SpringBeamCount, 1);
  EXPECT_TRUE(job.SpringBeamsPresent);
  // Beam springs count from 0, unlike the node springs above: the only one is entry 0 and lies on
  // beam 2.
  EXPECT_EQ(job.SpringBeams.Beams[0], 2);
  EXPECT_EQ(job.SpringBeams.Moduli[0][1], 1.5e4);

  EXPECT_TRUE(job.MassesPresent);
  EXPECT_EQ(job.NodeMasses[2][1], 0.125);

  ASSERT_EQ(job.TyingCount, 1);
  EXPECT_TRUE(job.TyingsPresent && job.TyingsEntered);
  // Tyings count from 1. The two nodes differ, so exchanging the independent and the dependent one
  // would show.
  EXPECT_EQ(job.Tyings[1].IndependentNode, 2);
  EXPECT_EQ(job.Tyings[1].DependentNode, 3);
  EXPECT_EQ(job.Tyings[1].T[1][1], 1.0);
  EXPECT_EQ(job.Tyings[1].T[1][0], 0.0);

  ASSERT_EQ(job.InfluenceLineCount, 1);
  EXPECT_EQ(job.InfluenceLines.Beams[1], 2);
  EXPECT_EQ(job.InfluenceLines.Places[1], 1.5);
  ASSERT_EQ(job.LoadSystemCount, 2);
  // Both indices of the load system start at 1: this is the second load, with its values in
  // columns 1 and 2.
  EXPECT_EQ(job.LoadSystem[2][1], 1.5);
  EXPECT_EQ(job.LoadSystem[2][2], 50.0);
  EXPECT_TRUE(job.ReversedWalkingDirection);

  // Walls: closed outlines, k - 1 support rows, the hole of wall 2.
  ASSERT_EQ(job.ShearWallCount, 2);
  EXPECT_TRUE(job.CalculateShearWalls);
  EXPECT_EQ(job.WallOutlines[1].Count, 5);
  // The first node is repeated at the end, so a wall with four corners has a count of 5; the hole
  // below likewise lists three corners as four nodes.
  EXPECT_EQ(job.WallOutlines[1].Nodes, (std::vector<std::int32_t>{4, 3, 5, 6, 4}));
  EXPECT_EQ(job.WallMeshCoarseness, (std::vector<std::int32_t>{6, 8}));
  EXPECT_EQ(job.WallMeshes[1].HoleCount, 1);
  ASSERT_EQ(job.WallHoles[1].size(), 1u);
  EXPECT_EQ(job.WallHoles[1][0].Nodes, (std::vector<std::int32_t>{7, 8, 9, 7}));
  EXPECT_EQ(job.WallMeshToBeams, (std::vector<bool>{true, false}));
  // A closed outline of k nodes has k - 1 edges, so four rows go with k = 5. The assertion guards
  // the index 3 used next.
  ASSERT_EQ(job.WallMeshes[0].SegmentSupports.size(), 4u);
  EXPECT_EQ(job.WallMeshes[0].SegmentSupports[3][0], F);
  EXPECT_EQ(job.WallMeshes[0].SegmentSupports[3][1], 0.0);
  EXPECT_EQ(job.WallProperties[1].Density, 2400.0);
  EXPECT_TRUE(job.WallPlaneStress);
}

TEST(JobFile2DFullTest, OlderFixtureTakesTheAlternatives) {
  ReadEnvironment env;
  const ReadResult r = env.ReadBytes(FixtureBytes("full_2d_older.qvi"));
  ASSERT_TRUE(r.status.done()) << r.status.message;
  const Job& job = r.job;
  EXPECT_FALSE(job.BeamProps.EC3DataValid);
  // Without Eurocode 3 data the list is empty rather than filled with false, so code indexing it
  // by beam has to look at EC3DataValid first.
  EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.IOrH.empty());
  EXPECT_FALSE(job.TimberCheckEC5);
  EXPECT_FALSE(job.ElasticStressCheck);
  EXPECT_FALSE(job.ConcreteByEurocode);
  EXPECT_FALSE(job.NenConcreteDefaultsInForce);
  EXPECT_EQ(job.NenConcreteConstants[3], 0.735);
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2][1], 25.0);
  // Three beams give four entries, the spare one at the end and false.
  EXPECT_EQ(job.BeamProps.ConcreteBeam, (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(job.PlasticHinges);
  EXPECT_TRUE(job.BeamProps.PlasticData.empty());
  EXPECT_EQ(job.SpringNodeCount, 0);
  EXPECT_EQ(job.TyingCount, 0);
  EXPECT_FALSE(job.TyingsPresent);
  EXPECT_FALSE(job.CalculateShearWalls);
  // Walls are kept although their calculation is off: the wall and its thickness are read, only
  // the mesh is not generated.
  EXPECT_EQ(job.ShearWallCount, 1);
  EXPECT_EQ(job.WallProperties[0].Thickness, 6.0);
  EXPECT_FALSE(job.WallMeshesGenerated);
  EXPECT_EQ(job.DesignOption.DesignListCount, 0);
}

// A new job writes and reads back as the same job.
TEST(JobFile2DFullTest, EmptyJobWritesAndReadsBack) {
  ReadEnvironment env;
  Job job;
  ProgramState state;
  NewJobDefaults(job, state);
  const std::string written = env.WriteAndReadBack(job, state);
  ReadResult first = env.ReadBytes(written);
  ASSERT_TRUE(first.status.done()) << first.status.message;
  EXPECT_EQ(first.job.NodeCount, 0);
  EXPECT_EQ(first.job.BeamCount, 0);
  // A new job has one base case, not none, while its other counts checked here are zero.
  EXPECT_EQ(first.job.BaseCaseCount, 1);
  EXPECT_EQ(first.job.ShearWallCount, 0);
  const Job asRead = first.job;
  // Writing the job just read must give the same bytes, so reading an empty job adds nothing that
  // a later save would store.
  EXPECT_EQ(env.WriteAndReadBack(first.job, first.state), written);
  ReadResult second = env.ReadBytes(written);
  EXPECT_EQ(second.job, asRead);
}

}  // namespace
}  // namespace quorv::job_file_2d_full_test
