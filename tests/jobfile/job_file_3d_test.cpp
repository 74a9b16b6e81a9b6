// The 3D job file: the golden fixture, written by hand from the line
// layouts, read, written and read again; older and hand-made layouts; the
// values the format does not carry both ways; the steps around the read.
#include "jobfile/job_file_3d.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "job_file_test_support.h"
#include "jobfile/job_file_errors.h"
#include "jobfile/job_sections_3d.h"
#include "model/job_clearing.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "robustness_harness.h"

namespace quorv::job_file_3d_test {
namespace {

using testing::FixtureBytes;
using testing::LinesOf;
using testing::TempFolder;

// The expectations compare this value with EXPECT_EQ, so the text in the file must parse back to
// the very same double; a nearby value would not do.
constexpr double F = 1.1e28;

// Every 3D test reads and writes settings on a store of its own.
class JobFile3DTest : public ::testing::Test {
 protected:
  // The store's file lies in settingsDir_, so that folder must already exist here. Members are
  // built in the order they are declared, which is why settingsDir_ has to stay above store_.
  JobFile3DTest() : store_(settingsDir_.filePath("settings.ini")) {}

  SettingsStore& Store() { return store_.Store(); }

  // Puts the bytes in a real file and reads it through ReadJob3D, so file access is tested along
  // with the parsing. The file name is the same on each call, and ui_ is shared by the reads of
  // one test; a test that wants the events of a single read needs a recorder of its own, as the
  // failure table has.
  JobRead3DStatus ReadBytes(const std::string& bytes, Job& job, ProgramState& state) {
    const std::string path = folder_.Path("job.q3i");
    testing::WriteFileBytes(path, bytes);
    return ReadJob3D(path, job, state, ui_, Store());
  }
  // File text given with LF line ends.
  JobRead3DStatus ReadText(const std::string& text, Job& job, ProgramState& state) {
    // Bytes that already have CRLF line ends, such as a fixture or the writer's output, go to
    // ReadBytes directly.
    return ReadBytes(ToCrLf(text), job, state);
  }
  JobRead3DStatus ReadFixture(const std::string& name, Job& job, ProgramState& state) {
    return ReadBytes(FixtureBytes(name), job, state);
  }

  QTemporaryDir settingsDir_;
  ScopedSettingsStore store_;
  TempFolder folder_;
  // Records what the code under test sends to the user interface, so a test can check that a good
  // read stays silent.
  RecordingUserInterface ui_;
};

// The job is taken by value because writing may fill in codes or drop rows in the job it is given;
// those changes end with the copy and the caller's job stays as it was. The round trip passes the
// state of its read as well, since the fixture has a plot layout and the default state is a fresh
// one.
std::string Bytes3D(Job job, const ProgramState& state = {}) {
  return JobFileBytes(JobSections3D(), job, state);
}

// ---- The golden fixture ---------------------------------------------------------------------

TEST_F(JobFile3DTest, GoldenFixtureReadsIntoTheModel) {
  // The expected values are written out here instead of being taken from the writer, so an error
  // that the reader and the writer share cannot cancel out as it could in a round trip.
  Job job;
  ProgramState state;
  const JobRead3DStatus read = ReadFixture("full_3d.q3i", job, state);
  // Stops the test on a failed read, because the checks below index into vectors that would then
  // be empty.
  ASSERT_TRUE(read.status.done()) << read.status.message;
  EXPECT_FALSE(read.Failed);

  // In the model a header line ends in a lone CR, not in CRLF, and an empty line is a CR by
  // itself. The three header lines therefore give three CRs, two of them in a row after the first
  // text.
  EXPECT_EQ(job.HeaderText, "Hall frame \u2013 3D test\r\rSecond line\r");
  const TPlotLayout3D& l = job.PlotLayout3D;
  EXPECT_TRUE(l.ViewStateFlag);
  EXPECT_EQ(l.EyeAngle, 0.5);
  EXPECT_EQ(l.Zoom, 1.25);
  EXPECT_EQ(l.PanX, -12.0);
  EXPECT_EQ(l.PanY, 7.5);
  EXPECT_EQ(l.RotationVector, (std::array<double, 3>{0, 0, 1}));
  EXPECT_EQ(l.EyePoint, (std::array<double, 3>{10, 20, 30}));
  EXPECT_EQ(l.ViewPoint, (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(l.ScrollRangeH, 800);
  EXPECT_EQ(l.PictureHeight, 768);
  EXPECT_EQ(l.SectionHeightScale, 2.5);
  // A layout in the file sets two flags, one on the state and one on its display part. The test of
  // the older layouts checks that both are off when the file has none.
  EXPECT_TRUE(state.PlotLayoutStored);
  EXPECT_TRUE(state.Display.PlotLayoutRead);

  const TAardbeving& q = job.Earthquake;
  EXPECT_TRUE(q.SwitchedOn);
  EXPECT_EQ(q.SpectrumType, 2);
  EXPECT_EQ(q.GroundType, 'C');
  EXPECT_EQ(q.BehaviourFactor, 2.0);
  EXPECT_EQ(q.ImportanceFactor, 1.2);
  EXPECT_EQ(q.ModeCount, 8);
  EXPECT_EQ(q.MaxEigenfrequencies, 12);
  EXPECT_TRUE(q.ExtendedOutput);
  EXPECT_EQ(q.UserSpectrumType1[0], (TSpectrumRow{1.1, 0.16, 0.41, 2.1}));
  EXPECT_EQ(q.UserSpectrumType2[4], (TSpectrumRow{1.6, 0.05, 0.25, 1.3}));

  EXPECT_EQ(job.NodeCount, 5);
  EXPECT_EQ(job.BeamCount, 6);
  EXPECT_EQ(job.UnitSystem, (TUnitSystem{false, 3}));
  EXPECT_EQ(job.FrameMode, "Quorv3D");
  EXPECT_TRUE(job.StaticCalculation3D);
  EXPECT_TRUE(job.LumpedMassMatrix);
  // Slot 0 is an unused empty text, so case k stands at index k and three cases need four entries.
  EXPECT_EQ(job.BaseCaseTexts,
            (std::vector<std::string>{"", "Dead load", "Live load", "Wind \u2013 X"}));
  EXPECT_EQ(job.EnteredBaseCaseCount, 3);
  EXPECT_EQ(job.CombinationCases[1], (std::vector<std::uint16_t>{3, 1, 2}));
  // Index 4 is the fifth and last node: coordinates and beam ends are stored from 0, while the
  // node numbers held inside BeamNodes count from 1.
  EXPECT_EQ(job.NodeCoords[4], (std::array<double, 3>{3, 2, 5}));
  EXPECT_EQ(job.BeamNodes[5], (std::array<NodeNumber, 2>{3, 4}));

  // The geometry row of beam 2 stands as area, Ixx, warping, Iyy, Izz, Beta, polar.
  const TStEig& p = job.BeamProps;
  const PropertyRow& row = p.PropertyRows[1];
  EXPECT_EQ(row[Prop3Area], 0.002);
  EXPECT_EQ(row[Prop3Ixx], 2e-7);
  EXPECT_EQ(row[Prop3Warping], 4e-9);
  EXPECT_EQ(row[Prop3Iyy], 6e-6);
  EXPECT_EQ(row[Prop3Izz], 8e-6);
  EXPECT_EQ(row[Prop3Beta], 0.1);
  EXPECT_EQ(row[Prop3Polar], 1.4e-5);
  EXPECT_EQ(row[Prop3Density], 78.5);
  EXPECT_EQ(row[Prop3EModulus], 2.1e8);
  EXPECT_EQ(row[Prop3ShearModulus], 8.1e7);
  EXPECT_EQ(row[Prop3ShearFactorY], 1.2);
  EXPECT_EQ(row[Prop3WpWeZ], 1.5);
  EXPECT_EQ(job.SectionCode3D, (std::vector<char>{'B', 'L', 'R', 'F', 'b', 'B'}));
  EXPECT_EQ(p.Descriptions[0], "Column A");
  EXPECT_EQ(p.Descriptions[2], "");
  EXPECT_EQ(p.Moduli3D[1][4], 6e-6);
  EXPECT_EQ(p.StressLimits3D[5].MaxCompression, 12000.0);
  EXPECT_FALSE(p.TorsionalBucklingIncluded);
  EXPECT_EQ(p.GammaM1, 1.05);

  // One shape per beam, beam 6 of no determined type.
  const TEC3SectionTypeFlags& f = p.EC3SectionTypeFlags;
  // The flags are one vector per shape, not one shape per beam. Reading down a column gives the
  // beam: the first column is set in RectangularSolid alone, the last in Undetermined alone.
  EXPECT_EQ(f.RectangularSolid, (std::vector<bool>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.IOrH, (std::vector<bool>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(f.RectangularHollow, (std::vector<bool>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(f.CircularHollow, (std::vector<bool>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(f.UShape, (std::vector<bool>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(f.Undetermined, (std::vector<bool>{0, 0, 0, 0, 0, 1}));
  const TEC3SectionDimensions& d = p.EC3SectionDimensions;
  EXPECT_EQ(d.IRootRadius[1], 0.021);
  EXPECT_EQ(d.RHSRadius[2], 0.015);
  EXPECT_EQ(d.CHSThickness[3], 0.008);
  EXPECT_EQ(d.U5[4], 0.01);
  EXPECT_EQ(d.CentreOfGravity[4], 0.02);
  EXPECT_EQ(d.ShearCentre[4], 0.035);
  EXPECT_EQ(job.Buckling2D.BucklingRatioByProgram, (std::vector<bool>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(job.Buckling2D.InteractionFactorMethod, 1);
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut[5], 0.5);

  // Timber data of beam 6, and c + 1 load-duration rows with the earthquake on.
  EXPECT_TRUE(job.TimberCheckEC5);
  EXPECT_TRUE(job.BucklingCheckEC5);
  // The material kind is kept as nine flags with one of them set, and the service class below in
  // the same way with three. Index 5 is beam 6, as these rows count from 0.
  EXPECT_EQ(p.TimberMaterialKind[5], (std::array<bool, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.TimberMaterialFactor[5], 1.3);
  EXPECT_TRUE(job.Buckling2D.TimberRectangularSection[5]);
  EXPECT_FALSE(job.Buckling2D.TimberHardwood[5]);
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[5], 0.9);
  EXPECT_EQ(p.TimberServiceClass[5], (std::array<bool, 3>{0, 1, 0}));
  // Three base cases and the earthquake row make 3 + 1 = 4. The assertion also guards the access
  // to row 3 that follows.
  ASSERT_EQ(p.LoadDurationClass.size(), 4u);
  EXPECT_EQ(p.LoadDurationClass[3], (std::array<bool, 5>{0, 0, 0, 0, 1}));

  EXPECT_TRUE(job.ReinforcementData3D);
  EXPECT_FALSE(job.ShiftedMomentLines3D);
  EXPECT_EQ(p.ReinforcementRows[2][3], 0.7);
  EXPECT_EQ(p.ReinforcementRows[5][7], 435000.0);
  EXPECT_EQ(job.Ec2ConcreteConstants[5], 0.12);
  EXPECT_EQ(job.ShearReinforcementAngle, 80.0);
  EXPECT_EQ(job.CompressionDiagonalAngle, 40.0);

  const TOntwerpOptie& o = job.DesignOption;
  EXPECT_TRUE(o.SwitchedOn);
  EXPECT_EQ(o.DesignListCount, 5);
  // The two leading blanks belong to the expected name. Design list names keep them, unlike beam
  // descriptions and base case texts, which come back trimmed.
  EXPECT_EQ(o.DesignListNames[2], "  RHS 100x50");
  // Five sections give six entries, because slot 0 is unused and section n stands at index n. The
  // shape flags of the design list below are laid out in the same way.
  EXPECT_EQ(o.DesignListActive, (std::vector<bool>{0, 1, 1, 0, 1, 1}));
  // The comparison is exact, so the expectation stays a sum: the literal 0.00211 need not be the
  // same double as the result of this addition.
  EXPECT_EQ(o.DesignListProps3D[2].WpWeZ, 0.002 + 11e-5);
  const TDesignListEC3Data& e = o.DesignListEC3Data;
  EXPECT_EQ(e.IOrH, (std::vector<bool>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(e.RectangularHollow, (std::vector<bool>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(e.RectangularSolid, (std::vector<bool>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(e.CircularHollow, (std::vector<bool>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(e.UShape, (std::vector<bool>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(e.IRootRadius[1], 0.012);
  EXPECT_EQ(e.RHSHeight[2], 0.05);
  EXPECT_EQ(e.RectHeight[3], 0.4);
  EXPECT_EQ(e.CHSThickness[4], 0.008);
  EXPECT_EQ(e.U1[5], 0.075);
  EXPECT_EQ(p.DesignChangeable, (std::vector<bool>{0, 0, 1, 0, 1, 0, 0}));  // by number
  EXPECT_TRUE(job.ShearDeformation);
  EXPECT_TRUE(job.MassesPresent);
  // Mass rows count from 0, so index 1 is node 2 and index 4 is the last of the five nodes.
  EXPECT_EQ(job.NodeMasses[1], (std::array<double, 4>{10, 1, 2, 3}));
  EXPECT_EQ(job.NodeMasses[4][0], 25.5);

  // Support rows are indexed by node number, unlike the coordinates and the masses, so this is
  // node 4. The values mix F with an ordinary number, and both must survive next to each other.
  EXPECT_EQ(job.NodeSupports[4], (std::array<double, 6>{F, F, 0.002, F, F, F}));
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'V', '3'}));
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{'7', 'V'}));
  EXPECT_TRUE(job.EccentricConnections3D);
  EXPECT_EQ(job.BeamEccentricities[4][4], -0.1);
  // Node 5 in case 2: components at 6 x (5 - 1).
  EXPECT_EQ(job.NodalLoads[1][26], -10.0);
  // 6 x (5 - 1) = 24 is the first of the six components of node 5, so 26 is its third and 27 its
  // fourth. The next check reads the same place in case 1 and finds 0, which shows that the load
  // did not land in the wrong case.
  EXPECT_EQ(job.NodalLoads[1][27], 2.0);
  EXPECT_EQ(job.NodalLoads[0][26], 0.0);

  const TVerdeeldeStaafBel3D& dl = job.DistLoads3D;
  EXPECT_EQ(dl.LoadZ[0][5], (TVerdeeldeStaafBel3D::Pair{-3, -4}));
  EXPECT_TRUE(dl.Global[0][4]);
  EXPECT_FALSE(dl.Global[0][5]);
  EXPECT_EQ(dl.ShearCentreDistZ[0][4], 0.02);
  EXPECT_EQ(dl.LoadY[2][0], (TVerdeeldeStaafBel3D::Pair{1, 2}));
  // The counts run X, Y, Z for one base case: case 1 has two point loads in Y and none in the
  // other directions. They are found under the same indices, case 0 and direction 1, in
  // PointLoads3D.
  EXPECT_EQ(job.PointLoadCounts3D[0], (std::array<std::int32_t, 3>{0, 2, 0}));
  ASSERT_EQ(job.PointLoads3D[0][1].size(), 2u);
  EXPECT_EQ(job.PointLoads3D[0][1][0], (TPuntBel3D{5, 1.5, -7, 0.01, true}));
  EXPECT_EQ(job.PointLoads3D[0][1][1], (TPuntBel3D{6, 2, 3.5, 0, false}));
  EXPECT_EQ(job.PointLoads3D[1][0][0].FP, 2.0);
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_EQ(job.TempLoads3D[0][0], (TTempBel3DValues{20, 5, 0, 1.2e-5}));
  EXPECT_EQ(job.TempLoads3D[2][5].GradientZ, -8.0);
  EXPECT_TRUE(job.ArbitraryLoadsEntered3D);
  const WilStaafBelTypN3D& a = job.ArbitraryLoads3D[1].Directions[2][0];
  EXPECT_TRUE(a.Global);
  EXPECT_EQ(a.Points[3], -3.0);
  EXPECT_EQ(a.ShearCentreDistance, 0.03);
  EXPECT_EQ(job.ArbitraryLoads3D[1].Directions[1][3].Points[2], 1.5);

  EXPECT_EQ(job.SpringNodeCount, 2);
  // Spring nodes are stored from index 1, with row 0 unused, so the second spring node is at index
  // 2 and this is the first. Spring beams, a few lines down, are stored from index 0.
  EXPECT_EQ(job.SpringNodes.Nodes[1], 3);
  EXPECT_EQ(job.SpringNodes.Constants[1][3], F);
  EXPECT_EQ(job.SpringNodes.Constants[2][3], 1500.0);
  EXPECT_EQ(job.SpringBeamCount, 1);
  EXPECT_TRUE(job.SpringBeamsPresent);
  EXPECT_EQ(job.SpringBeams.Beams[0], 5);
  EXPECT_EQ(job.SpringBeams.Moduli[0][1], 500.0);
  EXPECT_EQ(job.SpringBeams.Moduli[0][2], 0.0);
  EXPECT_EQ(job.GraphicalLattice, (std::array<std::int32_t, 3>{12, 8, 5}));
  // A successful read reports nothing to the user; a message or question added to the normal path
  // would fail here.
  EXPECT_TRUE(ui_.events.empty());
}

TEST_F(JobFile3DTest, GoldenFixtureRoundTripsByteForByte) {
  const std::string fixture = FixtureBytes("full_3d.q3i");
  Job job;
  ProgramState state;
  ASSERT_TRUE(ReadBytes(fixture, job, state).status.done());

  // The copy is taken before writing, because WriteJob3D gets the job by reference and may change
  // it. The second read has to match what the first one gave, not the job as the writer left it.
  const Job firstRead = job;
  const std::string path = folder_.Path("written.q3i");
  ASSERT_TRUE(WriteJob3D(path, job, state, ui_).done());
  const std::string written = testing::ReadFileBytes(path);
  const std::vector<std::string> expected = LinesOf(fixture), actual = LinesOf(written);
  // Comparing line by line first names the line where the two differ. The loop stops at the end of
  // the shorter text, so missing or extra lines and differing line ends are left to the comparison
  // of the whole bytes after it.
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(written, fixture);

  Job again;
  ProgramState againState;
  ASSERT_TRUE(ReadBytes(written, again, againState).status.done());
  EXPECT_TRUE(again == firstRead);
  // Writes the second read once more, this time in memory through JobFileBytes, so the file writer
  // and the byte builder are held to the same output.
  EXPECT_EQ(Bytes3D(again, againState), fixture);
}

// ---- Older and hand-made layouts ------------------------------------------------------------

TEST_F(JobFile3DTest, OlderAndHandMadeLayoutsRead) {
  Job job;
  job.UnitSystem = {true, 2};  // the open job's units, which clearing keeps
  ProgramState state;
  state.PlotLayoutStored = true;  // left from the open job
  const JobRead3DStatus read = ReadFixture("variants_3d.q3i", job, state);
  ASSERT_TRUE(read.status.done()) << read.status.message;

  // No plot layout in the file.
  EXPECT_FALSE(state.PlotLayoutStored);
  EXPECT_FALSE(state.Display.PlotLayoutRead);
  // Earthquake keywords in another order; a missing one keeps its default.
  const TAardbeving& q = job.Earthquake;
  EXPECT_TRUE(q.SwitchedOn);
  EXPECT_TRUE(q.ExtendedOutput);
  EXPECT_EQ(q.SpectrumType, 2);
  EXPECT_EQ(q.GroundType, ' ');  // the letter stood in column 4
  EXPECT_EQ(q.BehaviourFactor, 3.5);
  EXPECT_EQ(q.ImportanceFactor, 1.0);
  EXPECT_EQ(q.UserSpectrumType2[3], (TSpectrumRow{4, 0.1, 0.2, 1.5}));
  EXPECT_EQ(q.UserSpectrumType1, RecommendedSpectrumType1);
  // "UnitNo" without "ChoiceOfUnits" is not looked for.
  EXPECT_EQ(job.UnitSystem, (TUnitSystem{true, 2}));
  EXPECT_FALSE(job.StaticCalculation3D);

  // Six geometry values: no polar moment; an empty code line gives "B".
  const TStEig& p = job.BeamProps;
  // The six columns carry six different numbers (2, 3, 10, 4, 5, 6), so a value that slipped into
  // a neighbouring column would show.
  EXPECT_EQ(p.PropertyRows[0][Prop3Area], 2.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Ixx], 3.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Warping], 10.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Iyy], 4.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Izz], 5.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Beta], 6.0);
  EXPECT_EQ(p.PropertyRows[0][Prop3Polar], 0.0);
  EXPECT_EQ(p.PropertyRows[1][Prop3Polar], 0.0);
  EXPECT_EQ(job.SectionCode3D, (std::vector<char>{'B', 'L'}));

  // A U block without its centre line hands its next line to beam 2.
  const TEC3SectionTypeFlags& f = p.EC3SectionTypeFlags;
  EXPECT_EQ(f.UShape, (std::vector<bool>{1, 0}));
  EXPECT_EQ(f.IOrH, (std::vector<bool>{0, 1}));
  EXPECT_EQ(p.EC3SectionDimensions.U2[0], 0.2);
  EXPECT_EQ(p.EC3SectionDimensions.CentreOfGravity[0], 0.0);
  EXPECT_EQ(p.EC3SectionDimensions.IRootRadius[1], 0.021);
  // Neither beam falls back to the undetermined type: the line handed on was recognised as the
  // start of the shape of beam 2.
  EXPECT_EQ(f.Undetermined, (std::vector<bool>{0, 0}));
  // One buckling-length answer for every beam.
  EXPECT_EQ(job.Buckling2D.BucklingRatioByProgram, (std::vector<bool>{1, 1}));

  // Sixteen reinforcement values over two lines.
  EXPECT_EQ(p.ReinforcementRows[0][7], 435000.0);
  // With eight values a beam, the eighth number closes row 0 and the ninth opens row 1. Checking
  // both sides of that step shows that the values are counted through, whatever line they stand
  // on.
  EXPECT_EQ(p.ReinforcementRows[1][0], 0.4);
  EXPECT_EQ(p.ReinforcementRows[1][7], 500000.0);
  EXPECT_EQ(job.ShearReinforcementAngle, 80.0);
  // Masses of an eigenfrequency job, all 0.
  EXPECT_EQ(job.NodeMasses.size(), 2u);
  // The flag tells whether a mass differs from 0, not whether rows were read: both rows are there,
  // yet it stays off.
  EXPECT_FALSE(job.MassesPresent);

  // Hinge rows shorter than two characters: what is missing is fixed; the
  // characters count as they stand.
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'3', 'V'}));
  EXPECT_EQ(job.BeamHingeCodes3D[1], (TBeamHingeCodes3D{' ', '5'}));
  EXPECT_EQ(job.GraphicalLattice, (std::array<std::int32_t, 3>{4, 5, 6}));
  EXPECT_EQ(job.FrameMode, "Quorv3D");
}

// The spectrum type is a byte; the ground type is the value line's first
// character as it stands.
TEST_F(JobFile3DTest, EarthquakeValuesAsTheModelHoldsThem) {
  // The value that a case does not mention must stay at its default, so each row checks both: type
  // 1 and ground type 'A' are what remains when the keyword is absent.
  struct Case {
    const char* lines;
    int spectrumType;
    char groundType;
  };
  // The number is cut to its low eight bits: 258 - 256 = 2 and -255 + 256 = 1. Text after the
  // number is ignored. "Dense soil" starts in the first column, so its 'D' is taken, while a
  // letter further in would give a blank.
  for (const Case& c : std::vector<Case>{
           {"  Spectrum_Type\n258\n", 2, 'A'},
           {"  Spectrum_Type\n   -255   rest\n", 1, 'A'},
           {"  Ground_Type\nDense soil\n", 1, 'D'},
       }) {
    SCOPED_TRACE(c.lines);
    Job job;
    ProgramState state;
    // The identification line and one section are enough for a successful read, so the outcome of
    // a case depends on its own lines alone.
    const std::string text =
        std::string(JobFileIdentification) + "\n&EarthQuake_data\n" + c.lines + "&End\n";
    ASSERT_TRUE(ReadText(text, job, state).status.done());
    EXPECT_EQ(job.Earthquake.SpectrumType, c.spectrumType);
    EXPECT_EQ(job.Earthquake.GroundType, c.groundType);
  }
}

// ---- What the format does not carry both ways -------------------------------------------------

// Two nodes, one beam, one base case.
Job SmallJob() {
  // Fills in the members that must agree with the counts and leaves the rest empty. The writer
  // accepts this, so a test has to add just the data it is about, and a job without such rows is
  // covered as well.
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = 1;
  job.NodeCoords = {{0, 0, 0}, {0, 0, 3}};
  job.BeamNodes = {{1, 2}};
  job.BaseCaseTexts = {"", "G"};
  return job;
}

// Compares whole lines, so leading blanks count: a keyword has to be given with the indentation it
// has in the file.
bool HasLine(const std::string& bytes, const std::string& line) {
  const std::vector<std::string> lines = LinesOf(bytes);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line after the first line that is `keyword`.
std::string LineAfter(const std::string& bytes, const std::string& keyword, int offset = 1) {
  // Gives "<missing>" when the keyword is absent or the file ends first, so a failed lookup shows
  // up as a readable difference. With the keyword on the last line, end - it is 1, which is not
  // more than the offset 1, and nothing is read past the end.
  const std::vector<std::string> lines = LinesOf(bytes);
  const auto it = std::find(lines.begin(), lines.end(), keyword);
  if (it == lines.end() || lines.end() - it <= offset) return "<missing>";
  return *(it + offset);
}

// Each row changes a fresh small job, which is written to bytes and read back. The flag line shows
// what the writer decided, and the check shows what a reader gets from it; for the lossy rows this
// is deliberately not what was put in.
TEST_F(JobFile3DTest, OneWayLossesAndAvailabilityFlags) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need must
    // come in through the job.
    void (*change)(Job&);
    const char* keyword;  // the line before the flag
    // Where the line after the keyword is not a Y or N answer, this holds the row itself. The case
    // text "  Snow  " is written in full behind three blanks, hence five before the word; it is
    // the reader that trims it.
    const char* flag;     // the flag line written
    void (*check)(const Job&);
  };
  const std::vector<Case> cases{
      {"Wp/We about z taken from y",
       [](Job& j) {
         j.BeamProps.PropertyRows.assign(1, {});
         // Only the y ratio is set. The file carries one ratio for the beam, so the reader puts
         // 1.2 into both y and z, and the 0 that z had here is lost.
         j.BeamProps.PropertyRows[0][Prop3WpWeY] = 1.2;
       },
       "  Ratio_Modulus_Plastic/Elastic_Available", "   Y",
       [](const Job& j) {
         EXPECT_EQ(j.BeamProps.PropertyRows[0][Prop3WpWeY], 1.2);
         EXPECT_EQ(j.BeamProps.PropertyRows[0][Prop3WpWeZ], 1.2);
       }},
      {"Wp/We below 1.0 not written",
       [](Job& j) {
         j.BeamProps.PropertyRows.assign(1, {});
         // Just under the limit of 1.0: the ratio counts as not entered, the answer is "N", and
         // 0.0 comes back instead of 0.99.
         j.BeamProps.PropertyRows[0][Prop3WpWeY] = 0.99;
       },
       "  Ratio_Modulus_Plastic/Elastic_Available", "   N",
       [](const Job& j) { EXPECT_EQ(j.BeamProps.PropertyRows[0][Prop3WpWeY], 0.0); }},
      {"all moduli 0", [](Job& j) { j.BeamProps.Moduli3D.assign(1, {}); }, "  ModulusAvailable",
       "   N", [](const Job& j) { EXPECT_EQ(j.BeamProps.Moduli3D[0][0], 0.0); }},
      {"one torsion modulus",
       [](Job& j) {
         // A single modulus other than 0, here the fifth and last one given, is enough for the
         // table to be written.
         j.BeamProps.Moduli3D.assign(1, {0, 0, 0, 0, 2.5e-6});
       },
       "  ModulusAvailable", "   Y",
       [](const Job& j) { EXPECT_EQ(j.BeamProps.Moduli3D[0][4], 2.5e-6); }},
      {"no descriptions", [](Job&) {}, "  DescriptionsAvailable", "   N",
       [](const Job& j) { EXPECT_EQ(j.BeamProps.Descriptions[0], ""); }},
      {"descriptions come back trimmed",
       [](Job& j) {
         j.BeamProps.Descriptions = {"  Column  ", ""};
       },
       "  DescriptionsAvailable", "   Y",
       [](const Job& j) { EXPECT_EQ(j.BeamProps.Descriptions[0], "Column"); }},
      {"case texts come back trimmed", [](Job& j) { j.BaseCaseTexts[1] = "  Snow  "; },
       "  DescriptiveTextBaseLoads", "     Snow  ",
       [](const Job& j) { EXPECT_EQ(j.BaseCaseTexts[1], "Snow"); }},
      {"zero distributed values lose the global flag",
       [](Job& j) {
         j.DistLoads3D.resize(1, 2);
         // The loads keep the 0 they get from resize and only the flag is set. The writer decides
         // by the values, so it leaves out the table and the flag goes with it.
         j.DistLoads3D.Global.assign(2, std::vector<bool>(2, true));
       },
       "  DistributedLoadsAvailable", "   N",
       [](const Job& j) { EXPECT_FALSE(j.DistLoads3D.Global[0][0]); }},
      {"zero arbitrary values lose their flag",
       [](Job& j) {
         j.ArbitraryLoadsEntered3D = true;
         j.ArbitraryLoads3D.resize(1);
         for (auto& d : j.ArbitraryLoads3D[0].Directions) d.assign(1, {true, {}, 0.5});
       },
       "  ArbitrayBeamLoadsAvailable", "   N",
       [](const Job& j) {
         // Whether arbitrary loads were entered travels as an answer of its own and survives. The
         // row contents, the global flag and the distance of 0.5, are gone because all the load
         // values are 0.
         EXPECT_TRUE(j.ArbitraryLoadsEntered3D);
         EXPECT_FALSE(j.ArbitraryLoads3D[0].Directions[0][0].Global);
         EXPECT_EQ(j.ArbitraryLoads3D[0].Directions[0][0].ShearCentreDistance, 0.0);
       }},
      {"zero codes come back as B and VV",
       [](Job& j) {
         // A zero character stands for a code that was never set. The writer puts the defaults in
         // its place, so the reader sees ordinary letters.
         j.SectionCode3D = {'\0'};
         j.BeamHingeCodes3D = {{'\0', '\0'}, {}};
       },
       " HingeCodeI/HingeCodeJ", "VV",
       [](const Job& j) {
         EXPECT_EQ(j.SectionCode3D[0], 'B');
         EXPECT_EQ(j.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'V', 'V'}));
       }},
      {"no temperature loads", [](Job&) {}, "  TemperatureLoadsEntered", "   N",
       [](const Job& j) { EXPECT_FALSE(j.TempLoadsEntered3D); }},
      {"no springs and no offsets", [](Job&) {}, "  NumberOfSpringSupportedNodes", "   0",
       [](const Job& j) {
         EXPECT_EQ(j.SpringNodeCount, 0);
         EXPECT_FALSE(j.SpringBeamsPresent);
         EXPECT_FALSE(j.EccentricConnections3D);
       }},
      {"earthquake data kept while it is off",
       [](Job& j) {
         // These differ from the defaults on purpose: a reader or writer that skipped the section
         // while the earthquake is off would bring the defaults back.
         j.Earthquake.BehaviourFactor = 4.0;
         j.Earthquake.GroundType = 'E';
         j.Earthquake.UserSpectrumType2[1] = {2, 0.1, 0.3, 1.4};
       },
       "  SwitchedON", "0",
       [](const Job& j) {
         EXPECT_FALSE(j.Earthquake.SwitchedOn);
         EXPECT_EQ(j.Earthquake.BehaviourFactor, 4.0);
         EXPECT_EQ(j.Earthquake.GroundType, 'E');
         EXPECT_EQ(j.Earthquake.UserSpectrumType2[1], (TSpectrumRow{2, 0.1, 0.3, 1.4}));
       }},
      {"a static job without earthquake has no masses", [](Job&) {}, "  ShearDeformation",
       "   ShearDeformationCalculation", [](const Job& j) { EXPECT_TRUE(j.NodeMasses.empty()); }},
      {"free and rigid markers read back exactly",
       [](Job& j) {
         // Three rows for two nodes, since rows go by node number and row 0 is unused. A plain 0
         // and -0.025 stand between the F values, so the columns cannot be confused with one
         // another.
         j.NodeSupports.assign(3, {F, 0, F, F, -0.025, F});
         j.SpringNodeCount = 1;
         j.SpringNodes.resize(1);
         j.SpringNodes.Nodes[1] = 2;
         j.SpringNodes.Constants[1] = {0, F, 1, F, 2, F, 3};
       },
       "  NumberOfSpringSupportedNodes", "   1",
       [](const Job& j) {
         EXPECT_EQ(j.NodeSupports[2], (std::array<double, 6>{F, 0, F, F, -0.025, F}));
         EXPECT_EQ(j.SpringNodes.Constants[1], (std::array<double, 7>{0, F, 1, F, 2, F, 3}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh job for each row, so the changes of one case do not reach the next.
    Job job = SmallJob();
    c.change(job);
    const std::string bytes = Bytes3D(job);
    EXPECT_EQ(LineAfter(bytes, c.keyword), c.flag);
    Job read;
    ProgramState state;
    ASSERT_TRUE(ReadBytes(bytes, read, state).status.done());
    c.check(read);
  }
}

// The writer takes the job by reference and tidies it before writing. The checks pin down which
// members that touches: unset codes get their defaults, reinforcement rows go when the job has no
// reinforcement, and the plot state is sized to the one beam.
TEST_F(JobFile3DTest, WriterChangesTheJobOnlyWhereItMust) {
  Job job = SmallJob();
  job.SectionCode3D = {'\0'};
  job.BeamHingeCodes3D = {{'\0', '4'}};
  job.BeamProps.ReinforcementRows = {{1, 2, 3, 4, 5, 6, 7, 8}};
  job.ReinforcementData3D = false;
  const std::string path = folder_.Path("small.q3i");
  ASSERT_TRUE(WriteJob3D(path, job, {}, ui_).done());
  EXPECT_EQ(job.SectionCode3D, (std::vector<char>{'B'}));
  // The two ends are treated separately: the unset one becomes 'V' and the '4' that was given
  // stays.
  EXPECT_EQ(job.BeamHingeCodes3D[0], (TBeamHingeCodes3D{'V', '4'}));
  // The rows were filled in above, but ReinforcementData3D is off, so the writer discards them in
  // the caller's job as well.
  EXPECT_TRUE(job.BeamProps.ReinforcementRows.empty());
  EXPECT_EQ(job.BeamPlotState3D.size(), 1u);
  const std::vector<std::string> lines = LinesOf(testing::ReadFileBytes(path));
  EXPECT_EQ(lines.front(), JobFileIdentification);
  // The last three lines are the lattice keyword, its values and the closing "&End". Nothing may
  // follow, not even an empty line.
  EXPECT_EQ(lines[lines.size() - 3], "  GraphicalLattice");
  EXPECT_EQ(lines.back(), "&End");
}

TEST_F(JobFile3DTest, MassesFollowTheKindOfCalculation) {
  // Masses are written when the job is not static or when the earthquake is on. The three rows
  // cover static alone (no), not static (yes), and static with earthquake (yes).
  for (const auto& [statical, quake, written] : std::vector<std::tuple<bool, bool, bool>>{
           {true, false, false}, {false, false, true}, {true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "static " << statical << " earthquake " << quake);
    Job job = SmallJob();
    job.StaticCalculation3D = statical;
    job.Earthquake.SwitchedOn = quake;
    job.NodeMasses = {{0, 0, 0, 0}, {4, 0.5, 0.25, 0.125}};
    const std::string bytes = Bytes3D(job);
    EXPECT_EQ(HasLine(bytes, "  Mass    Inertia X-axis   Inertia Y-axis   Inertia Z-axis"),
              written);
    Job read;
    ProgramState state;
    ASSERT_TRUE(ReadBytes(bytes, read, state).status.done());
    // The masses are in the job each time, so when they come back as absent it is the writer's
    // choice that dropped them.
    EXPECT_EQ(read.MassesPresent, written);
    if (written) {
      EXPECT_EQ(read.NodeMasses[1], (std::array<double, 4>{4, 0.5, 0.25, 0.125}));
    }
  }
}

// Without the rows a group may end on, the line that stands there instead
// must reach the next group: the point loads after the distributed loads,
// and the next section after the arbitrary loads.
TEST_F(JobFile3DTest, GroupsHandTheirLastLineOn) {
  Job job = SmallJob();
  job.DistLoads3D.resize(1, 2);
  job.DistLoads3D.LoadZ[0][0] = {-2, -3};
  job.PointLoadCounts3D = {{1, 0, 0}};
  job.PointLoads3D = {{std::vector<TPuntBel3D>{{1, 0.5, 4, 0, false}}, {}, {}}};
  job.ArbitraryLoadsEntered3D = true;
  job.ArbitraryLoads3D.resize(1);
  for (auto& d : job.ArbitraryLoads3D[0].Directions) d.assign(1, {});
  // One value other than 0, because an arbitrary load case with only zeros would be written as "N"
  // and without the table that this test shortens.
  job.ArbitraryLoads3D[0].Directions[1][0].Points[1] = 6.0;
  // The springs stand in a section after the loads. Reading their constant correctly proves that
  // the reader found its way on after the arbitrary group ended early.
  job.SpringNodeCount = 1;
  job.SpringNodes.resize(1);
  job.SpringNodes.Nodes[1] = 2;
  job.SpringNodes.Constants[1][1] = 750.0;
  const std::string bytes = Bytes3D(job);

  // Each variant drops a keyword or heading with the rows under it.
  auto without = [&](const std::string& keyword, int rows) {
    std::vector<std::string> lines = LinesOf(bytes);
    const auto it = std::find(lines.begin(), lines.end(), keyword);
    // This has to be EXPECT and not ASSERT: the lambda returns a string, and ASSERT leaves the
    // function with a plain return. The test of the iterator below keeps erase away from the end.
    EXPECT_NE(it, lines.end()) << keyword;
    // Removes the keyword itself and the given number of lines below it; with rows = 1 that is two
    // lines.
    if (it != lines.end()) lines.erase(it, it + 1 + rows);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  };
  // The unchanged file comes first, as the reference. The second variant lacks the shear-centre
  // table of the distributed loads, the third that of the arbitrary loads, and all three have to
  // read the same loads.
  for (const std::string& variant :
       {bytes, without("  DistanceShearCenterToCenterOfGravity", 1),
        without("   Beam no. Dist. SC--Xaxis  SC--Yaxis  SC--Zaxis", 1)}) {
    Job read;
    ProgramState state;
    ASSERT_TRUE(ReadBytes(variant, read, state).status.done());
    EXPECT_EQ(read.DistLoads3D.LoadZ[0][0], (TVerdeeldeStaafBel3D::Pair{-2, -3}));
    ASSERT_EQ(read.PointLoads3D.size(), 1u);
    ASSERT_EQ(read.PointLoads3D[0][0].size(), 1u);
    EXPECT_EQ(read.PointLoads3D[0][0][0].FP, 4.0);
    EXPECT_EQ(read.ArbitraryLoads3D[0].Directions[1][0].Points[1], 6.0);
    ASSERT_EQ(read.SpringNodes.Constants.size(), 2u);
    EXPECT_EQ(read.SpringNodes.Constants[1][1], 750.0);
  }
}

// An arbitrary group that does not end on its shear-centre table leaves the
// line it stopped at for the pass: the section's "&End" (then the next
// section is still found) or a group that follows in a hand-made order.
TEST_F(JobFile3DTest, ArbitraryGroupLeavesTheLineItStoppedAt) {
  for (const bool entered : {false, true}) {
    Job job = SmallJob();
    // The temperature loads serve as the group that must still be found. In the moved variant they
    // come right after the arbitrary group, so a line swallowed there would lose their keyword.
    job.TempLoadsEntered3D = true;
    job.TempLoads3D = {{{20, 5, 0, 1.2e-5}, {}}, {}};
    // Entered but all zero: the case is written with "N".
    job.ArbitraryLoadsEntered3D = entered;
    job.SpringNodeCount = 1;
    job.SpringNodes.resize(1);
    job.SpringNodes.Nodes[1] = 2;
    job.SpringNodes.Constants[1][1] = 750.0;
    const std::vector<std::string> lines = LinesOf(Bytes3D(job));
    // The keyword is spelled here as the file has it. The search compares whole lines, so the
    // spelling and the leading blank must match.
    const auto group = std::find(lines.begin(), lines.end(), " ArbitrayBeamLoads");
    // Searching from the group onwards finds the "&End" of its own section; a search from the top
    // would stop at that of an earlier one.
    const auto end = std::find(group, lines.end(), "&End");
    const auto temperature = std::find(lines.begin(), lines.end(), " TemperatureLoads");
    ASSERT_NE(end, lines.end());
    // The ranges below are cut at these positions and need them in this order, temperature loads,
    // arbitrary group, "&End"; otherwise they would run backwards.
    ASSERT_LT(temperature, group);

    // The group keyword right before "&End".
    std::vector<std::string> bare(lines.begin(), group + 1);
    // Whatever stood between the group keyword and "&End" is left out, so the group meets the end
    // of its section where it looks for its first row.
    bare.insert(bare.end(), end, lines.end());
    // The whole group before the temperature loads.
    std::vector<std::string> moved(lines.begin(), temperature);
    // Swaps two neighbouring blocks: the arbitrary group goes in front, and the lines from the
    // temperature loads up to it follow. No line is lost or repeated.
    moved.insert(moved.end(), group, end);
    moved.insert(moved.end(), temperature, group);
    moved.insert(moved.end(), end, lines.end());

    auto check = [&](const char* name, const std::vector<std::string>& variant) {
      SCOPED_TRACE(::testing::Message() << name << ", entered " << entered);
      std::string text;
      for (const std::string& line : variant) text += line + "\r\n";
      Job read;
      ProgramState state;
      ASSERT_TRUE(ReadBytes(text, read, state).status.done());
      EXPECT_TRUE(read.TempLoadsEntered3D);
      ASSERT_EQ(read.TempLoads3D.size(), 2u);
      EXPECT_EQ(read.TempLoads3D[0][0], (TTempBel3DValues{20, 5, 0, 1.2e-5}));
      // The springs come after the "&End" that the group stopped at. If the group kept that line
      // to itself, the section that follows would not be found.
      EXPECT_EQ(read.SpringNodeCount, 1);
      ASSERT_EQ(read.SpringNodes.Constants.size(), 2u);
      EXPECT_EQ(read.SpringNodes.Constants[1][1], 750.0);
    };
    check("bare keyword", bare);
    check("moved group", moved);
  }
}

TEST_F(JobFile3DTest, BadCountsAndNumbersAreRefused) {
  const std::string fixture = FixtureBytes("full_3d.q3i");
  // Edits the first place where the text occurs. The search strings include line ends or
  // neighbouring columns to hit the intended row, and a string that is no longer in the fixture is
  // reported by the expectation.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = fixture;
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
  };
  struct Case {
    std::string bytes;
    int textNo;
  };
  // Counts are refused when they are below 0 or larger than the file could hold, so a count like
  // 99999999 is turned down and not used to size a vector. Numbers kept in 16 bits reach 65535 at
  // most; 65536 is the first one outside.
  for (const Case& c : std::vector<Case>{
           {replaced("  NumberOfSpringSupportedNodes\r\n   2",
                     "  NumberOfSpringSupportedNodes\r\n   -2"),
            TextCountNegative},
           {replaced("  NumberSpringSupportedBeams\r\n   1",
                     "  NumberSpringSupportedBeams\r\n   999999"),
            TextCountBeyondFile},
           {replaced("  NumberOfDesignSections\r\n   5", "  NumberOfDesignSections\r\n   -5"),
            TextCountNegative},
           {replaced("    0                   2 ", "    0                   99999999 "),
            TextCountBeyondFile},
           {replaced("    1       5\r\n", "    1       65536\r\n"), TextNumberOutside16Bits},
           {replaced("    3         1.00000000000000E+0000",
                     "    70000         1.00000000000000E+0000"),
            TextNumberOutside16Bits},
       }) {
    Job job = SmallJob();
    ProgramState state;
    const JobRead3DStatus read = ReadBytes(c.bytes, job, state);
    EXPECT_EQ(read.status.textNo, c.textNo) << read.status.message;
    // A refused file must leave the open job exactly as it was, although much of the file had been
    // read by then.
    EXPECT_TRUE(job == SmallJob());
  }
}

// ---- The steps around the read ----------------------------------------------------------------

std::string WithFrameModeLines(const std::string& fixture, const std::string& replacement) {
  // Replaces the keyword line together with its value line, and an empty replacement removes both.
  // The text passed in must contain them: find would otherwise return npos, for which replace
  // throws.
  const std::string lines = "  WhichFrameMode\r\n   Quorv3D\r\n";
  std::string bytes = fixture;
  bytes.replace(bytes.find(lines), lines.size(), replacement);
  return bytes;
}

TEST_F(JobFile3DTest, JobKindIsThreeDWhateverTheFileSays) {
  const std::string fixture = FixtureBytes("full_3d.q3i");
  // The right kind, the other kind, unknown text, an empty value, and no lines at all must give
  // the same job.
  for (const std::string lines :
       {"  WhichFrameMode\r\n   Quorv3D\r\n", "  WhichFrameMode\r\n   Quorv2D\r\n",
        "  WhichFrameMode\r\n   Garbage text\r\n", "  WhichFrameMode\r\n   \r\n", ""}) {
    SCOPED_TRACE(lines);
    Job job;
    // Starts from the 2D kind, so the result cannot simply be what the job held before.
    job.FrameMode = FrameMode2D;
    ProgramState state;
    ASSERT_TRUE(ReadBytes(WithFrameModeLines(fixture, lines), job, state).status.done());
    EXPECT_EQ(job.FrameMode, "Quorv3D");
    // The values after the line are read all the same.
    EXPECT_TRUE(job.LumpedMassMatrix);
    EXPECT_EQ(job.NodalLoads[1][26], -10.0);
  }
  // A failed read keeps the open job's kind.
  Job open;
  open.FrameMode = FrameMode2D;
  ProgramState state;
  // The file was never created, so the read fails before there is anything to take over.
  const JobRead3DStatus failed = ReadJob3D(folder_.Path("missing.q3i"), open, state, ui_, Store());
  EXPECT_TRUE(failed.Failed);
  EXPECT_EQ(open.FrameMode, "Quorv2D");
}

TEST_F(JobFile3DTest, ViewDirectionAndUnitsReachTheSettings) {
  const std::string fixture = FixtureBytes("full_3d.q3i");
  const std::string axisGroup = std::string(MainSettingsKey) + "/NormaleRichtingAssen3";
  const std::string unitsGroup = std::string(MainSettingsKey) + "/ISO_units";
  for (const bool changed : {true, false}) {
    for (const bool usable : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "changed " << changed << " usable " << usable);
      // The four passes share one store. What an earlier pass saved has to go, or the checks that
      // a group does not exist would find it.
      Store().RemoveGroup(MainSettingsKey);
      Store().RegistryUsable = usable;
      std::string bytes = fixture;
      if (changed) {
        const std::string n = "  ViewDirectionChanged\r\n   N\r\n";
        bytes.replace(bytes.find(n), n.size(), "  ViewDirectionChanged\r\n   Y\r\n");
      }
      Job job;
      ProgramState state;
      ASSERT_TRUE(ReadBytes(bytes, job, state).status.done());
      EXPECT_EQ(state.Display.ViewDirectionChanged, changed);
      // A changed view direction turns the third axis off and leaves the other two on.
      EXPECT_EQ(state.Display.AxisNormalDirection, (std::array<bool, 3>{true, true, !changed}));
      if (changed && usable) {
        // The axis setting is stored when the direction changed and the store is usable. In the
        // other three passes its group must not even be created.
        EXPECT_EQ(Store().ReadBool(axisGroup, "NormaleRichtingAssen3"), false);
      } else {
        EXPECT_FALSE(Store().GroupExists(axisGroup));
      }
      if (usable) {
        // Begins with units unlike those in the file, {true, 1} against {false, 3}, so the
        // comparison passes only if the values really came out of the store.
        TUnitSystem stored{true, 1};
        ReadUnitsSetting(Store(), stored);
        EXPECT_EQ(stored, (TUnitSystem{false, 3}));
      } else {
        // The read itself still succeeds with an unusable store; it just leaves no settings
        // behind.
        EXPECT_FALSE(Store().GroupExists(unitsGroup));
      }
      // The state a read leaves for the main window.
      EXPECT_TRUE(state.Display.CoordinatesEntered);
      EXPECT_FALSE(state.CalculationDone);
      EXPECT_FALSE(state.StructureUnstable);
    }
  }
  Store().RegistryUsable = true;
}

TEST_F(JobFile3DTest, FailuresLeaveTheOpenJobAndSettings) {
  const std::string fixture = FixtureBytes("full_3d.q3i");
  Job open = SmallJob();
  open.HeaderText = "Open job\r";
  // The flags and the axis directions are set so that a read which touched the state before
  // failing would be noticed by the comparison at the end.
  ProgramState openState;
  openState.CalculationDone = true;
  openState.PlotLayoutStored = true;
  openState.Display.AxisNormalDirection = {true, true, true};

  // One more point load in Y of case 1 than the rows that follow: the count
  // runs into the next keyword line, which is no number.
  std::string longCount = fixture;
  const std::string counts = "    0                   2                   0\r\n";
  longCount.replace(longCount.find(counts), counts.size(),
                    "    0                   3                   0\r\n");
  // Works out the expected error line from the fixture, so the number follows when the fixture
  // changes. The second heading with this text is the one below the point loads; index i is line i
  // + 1. The counter moves only on a matching line, because && stops early on the others.
  const int distanceLine = [&] {
    const std::vector<std::string> lines = LinesOf(fixture);
    int seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == "  Distance to shear centre" && ++seen == 2) return static_cast<int>(i + 1);
    }
    return 0;
  }();
  // A bad real inside the reinforcement line.
  std::string badReal = fixture;
  const std::string value = " 4.35000000000000E+0005 ";
  // Searches from the end, so the last place with this value is the one damaged. The "x" sits in
  // the exponent, where the start of the number still looks valid: the whole text has to be a
  // number, not just its beginning.
  badReal.replace(badReal.rfind(value), value.size(), " 4.35000000000000E+00x5 ");
  const int reinforcementLine = [&] {
    const std::vector<std::string> lines = LinesOf(fixture);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("Width  CoverLeft", 0) == 0) return static_cast<int>(i + 2);
    }
    return 0;
  }();
  // Both searches return 0 when their heading is absent; stopping here keeps that from passing as
  // an expected line number.
  ASSERT_GT(distanceLine, 0);
  ASSERT_GT(reinforcementLine, 0);

  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    int textNo;
    int line;
  };
  for (const Case& c : std::vector<Case>{
           {"missing file", "", TextDataFileNotFound, 0},
           {"point-load count beyond its rows", longCount, TextInvalidNumericInput, distanceLine},
           {"bad real in the reinforcement", badReal, TextInvalidNumericInput, reinforcementLine},
       }) {
    SCOPED_TRACE(c.name);
    // Starts without stored settings, so that finding the group absent at the end of the pass
    // shows that the failed read stored nothing.
    Store().RemoveGroup(MainSettingsKey);
    Job job = open;
    ProgramState state = openState;
    RecordingUserInterface ui;
    const std::string path = folder_.Path(c.bytes.empty() ? "absent.q3i" : "bad.q3i");
    if (!c.bytes.empty()) testing::WriteFileBytes(path, c.bytes);
    const JobRead3DStatus read = ReadJob3D(path, job, state, ui, Store());
    EXPECT_FALSE(read.status.done());
    EXPECT_EQ(read.status.textNo, c.textNo);
    // Failed is set for the missing file only. A file that opens but has bad contents reports its
    // error through the status, with Failed left off, so a caller has to look at both.
    EXPECT_EQ(read.Failed, c.bytes.empty());
    EXPECT_EQ(read.status.line, c.line);
    if (!c.bytes.empty()) {
      // The message must help the user find the place: it names the kind of error, the file and
      // the line number.
      EXPECT_NE(read.status.message.find("Invalid numeric input"), std::string::npos);
      EXPECT_NE(read.status.message.find(path), std::string::npos);
      EXPECT_NE(read.status.message.find(std::to_string(c.line)), std::string::npos);
    }
    EXPECT_TRUE(job == open);
    EXPECT_TRUE(testing::SameProgramState(state, openState));
    EXPECT_TRUE(state.CalculationDone);
    EXPECT_FALSE(Store().GroupExists(MainSettingsKey));
    // Other events are allowed on a failure, but not a question: the read has to end without
    // waiting for an answer.
    for (const auto& event : ui.events) {
      EXPECT_NE(event.type, RecordingUserInterface::Event::Type::Ask);
    }
  }
}

TEST_F(JobFile3DTest, OnlyTheWriterChecksTheNameLength) {
  // The last part of the path is 264 characters long, 260 letters and the extension, while the
  // folder itself exists.
  const std::string longName = folder_.Folder() + "/" + std::string(260, 'a') + ".q3i";
  Job job = SmallJob();
  ProgramState state;
  RecordingUserInterface ui;
  EXPECT_EQ(WriteJob3D(longName, job, state, ui).textNo, TextFileNameTooLong);
  // The reader goes on to the file, which this system cannot have.
  const JobRead3DStatus read = ReadJob3D(longName, job, state, ui, Store());
  EXPECT_EQ(read.status.textNo, TextDataFileNotFound);
  EXPECT_TRUE(read.Failed);
}

TEST_F(JobFile3DTest, RobustnessHarnessOnTheGoldenFixture) {
  Job open = SmallJob();
  open.HeaderText = "Open job\r";
  ProgramState openState;
  // Values unlike those of a fresh state, handed to the harness with the open job as the starting
  // point, so that a change made by a failed read can be seen.
  openState.Display.LatticeXMax = 33.0;
  openState.PlotLayoutStored = true;
  openState.results.BeamResultStore.assign(10, 1.5);
  // Storing the unit setting after each of the many reads would make the
  // run slow; the failure table checks that a failed read stores nothing.
  SettingsStore& store = Store();
  store.RegistryUsable = false;
  // Adapts ReadJob3D to the signature the harness calls: it supplies the settings store and passes
  // on the status part of the result. The store is captured by reference and outlives the run.
  const testing::JobFileReader read = [&store](const std::string& name, Job& job,
                                               ProgramState& state, UserInterface& ui) {
    return ReadJob3D(name, job, state, ui, store).status;
  };
  const testing::RobustnessReport report =
      testing::RunRobustnessHarness(FixtureBytes("full_3d.q3i"), read, WriteJob3D, open, openState);
  // Reports the problems one by one without stopping, so a single run shows the whole list.
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  // Lower bounds for both outcomes guard against a run that proves little, for example one in
  // which nearly all inputs fail at once or hardly any of them do.
  EXPECT_GT(report.succeeded, 100);
  EXPECT_GT(report.failed, 20);
}

}  // namespace
}  // namespace quorv::job_file_3d_test
