/*
 * Checks the 3D reinforcement design against closed-form values: shifted moment lines, shear
 * cut-off, beam chains, biaxial factor, steel areas and table headings. Most tests build a job
 * with ConcreteJob, the tests of the lines on one beam add a loaded beam from SimplySupported, and
 * each then calls the design routine directly. The chain tests take their frames from
 * FrameBuilder3D instead, and the two-beam test also takes its force lines from PlotStore3D.
 * Lengths and forces are in the job's own units, so a test that runs in two units scales its input
 * and divides the result back. The heading tests switch the global RtfOutput setting, which is the
 * state shared between tests here.
 */
#include "design/reinforcement_lines_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../render3d/plot_distributions_fixture_3d.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::reinforcement_lines_3d_test {
namespace {

// Divides the 10 m beam into steps of 0.05 m, so depths such as 0.45 m fall on a whole number of
// places and expected values can be read by index.
constexpr std::int32_t Divisions = 200;

// A 10 m beam (or 10000 mm) in a job of the given unit number with one
// reinforcement row: width b, covers left/right cw, height h, covers
// above/under ch, fck 30, fyk 500.
Job ConcreteJob(std::uint8_t unitNo, double b, double h, double cw, double ch) {
  // The caller passes b, h and the covers already in the job's length unit; fck and fyk stay 30
  // and 500 in every unit. The tests read the row by index: 0 is the width, 3 the height, 4 and 5
  // the covers above and under. Combination number -1 keeps the beam out of any chain.
  Job job;
  job.BeamCount = 1;
  job.UnitSystem = {true, unitNo};
  job.ReinforcementData3D = true;
  job.BeamProps.ReinforcementRows = {{b, cw, cw, h, ch, ch, 30.0, 500.0}};
  job.BeamProps.ReinforcementCombinationNo = {-1};
  return job;
}

// M and V are handed to the routine separately from the state, so a test can change the shear or
// pass another moment line without touching the state.
struct Lines {
  TBeamEvaluation3D state;
  TKrachtsverdeling M, V;
};

// q x (L - x) / 2 and q (L/2 - x) at 200 intervals, x in the job's length
// unit (`lf` job units per metre), q = 10 kN/m given in the job's force
// unit (`ff` per kN).
Lines SimplySupported(double lf, double ff) {
  Lines l;
  l.state.DivisionCount = Divisions;
  // The load per length scales with force over length: for N and mm, lf and ff are both 1000, so q
  // is 10 N/mm and L is 10000. The end shear is then 50000 N, again 50 kN after division by ff.
  const double L = 10.0 * lf, q = 10.0 * ff / lf;
  for (std::int32_t i = 0; i <= Divisions; ++i) {
    const double x = i * L / Divisions;
    l.M.push_back(q * x * (L - x) / 2.0);
    l.V.push_back(q * (L / 2.0 - x));
  }
  // The moments in the state are zero but have the same 201 places as M and V.
  l.state.DistributionMy.assign(Divisions + 1, 0.0);
  l.state.DistributionMz.assign(Divisions + 1, 0.0);
  return l;
}

TEST(ShiftedMomentLines3D, PeakCarriedOverTheEffectiveDepthOnBothSides) {
  // h 0.5 m, covers 0.05 m: d = 0.45 m = 9 places of 0.05 m.
  const Job job = ConcreteJob(1, 0.3, 0.5, 0.05, 0.05);
  Lines l = SimplySupported(1.0, 1.0);
  Results results;
  RecordingUserInterface ui;
  TShiftedLines3D out;
  ASSERT_TRUE(ComputeDeflectionLine3D(job, results, l.state, ui, 1, l.M, l.V, 10.0, 0.5, 0.05, 0.05,
                                      true, out));
  ASSERT_EQ(out.LineMax.size(), 201u);
  for (std::size_t i = 0; i <= 200; ++i) {
    // Each place takes the largest moment within 9 places on either side. Up to place 90 that is
    // the value 9 places towards midspan; place 91 already reaches the peak at 100 and place 109
    // is the last that does, which gives a flat top. From 110 the line falls again, starting with
    // M[101].
    const double expected = i <= 90 ? l.M[i + 9] : i < 110 ? l.M[100] : l.M[i - 9];
    EXPECT_DOUBLE_EQ(out.LineMax[i], expected) << i;
    EXPECT_EQ(out.LineMin[i], 0.0) << i;
  }
  // A constant moment is not shifted; below 1e-10 nothing moves either.
  for (const double m : {5.0, -5.0, 1e-11}) {
    TKrachtsverdeling c(201, m);
    ASSERT_TRUE(ComputeDeflectionLine3D(job, results, l.state, ui, 1, c, l.V, 10.0, 0.5, 0.05, 0.05,
                                        true, out));
    for (std::size_t i = 0; i <= 200; ++i) {
      EXPECT_EQ(out.LineMax[i], m > 0.0 ? m : 0.0);
      EXPECT_EQ(out.LineMin[i], m > 0.0 ? 0.0 : m);
    }
  }
}

// The cut-off of the shear line over 2z from the ends: z = d of the
// shear's own plane.
TEST(ShiftedMomentLines3D, ShearCutOffNearTheEnds) {
  // One case of the shear cut-off. The section is given in metres and the expected shear in kN
  // whatever the job's unit; the indices in at differ per row because the cut-off length follows
  // the depth.
  struct Row {
    const char* what;
    std::uint8_t unitNo;
    double lf, ff;       // job units per m and per kN
    double b, h;         // m
    bool axisY;          // the My/Vy call (Vy cut with the width) or Mz/Vz (Vz with the height)
    double sign;         // of the shear passed in
    std::array<double, 5> at;       // places 0, 4, 9, 18, 200
    std::array<double, 5> expected;  // kN
  };
  // Within 2z of an end the expected shear is Vref + a / 2z * (V - Vref), where Vref is the shear
  // at 2z and a is the distance to the end, at least z/2. In the first row place 4 has V = 48 and
  // a = 225 mm, so 41 + 0.25 * 7 = 42.75; place 9 has V = 45.5 and a = 450 mm, so 41 + 0.5 * 4.5 =
  // 43.25. The line may thus rise again away from the support, and it meets the plain shear at 2z.
  const Row rows[] = {
      // z = 450 mm, m = 18: Vref 41, a = z/2 up to 225 mm, then x.
      {"Vz kN-m", 1, 1.0, 1.0, 0.3, 0.5, false, 1.0, {0, 4, 9, 18, 200}, {43.25, 42.75, 43.25, 41.0, -43.25}},
      {"Vz N-mm", 4, 1000.0, 1000.0, 0.3, 0.5, false, 1.0, {0, 4, 9, 18, 200}, {43.25, 42.75, 43.25, 41.0, -43.25}},
      {"Vz sign kept", 1, 1.0, 1.0, 0.3, 0.5, false, -1.0, {0, 4, 9, 18, 200}, {-43.25, -42.75, -43.25, -41.0, 43.25}},
      // 300 x 600: Vy with d = 0.25 m (m = 10), Vz with d = 0.55 m (m = 22).
      {"Vy width", 1, 1.0, 1.0, 0.3, 0.6, true, 1.0, {0, 5, 10, 11, 200}, {46.25, 46.25, 45.0, 44.5, -46.25}},
      {"Vz height", 1, 1.0, 1.0, 0.3, 0.6, false, 1.0, {0, 5, 22, 23, 200}, {41.75, 41.125, 39.0, 38.5, -41.75}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Job job = ConcreteJob(r.unitNo, r.b * r.lf, r.h * r.lf, 0.05 * r.lf, 0.05 * r.lf);
    Lines l = SimplySupported(r.lf, r.ff);
    // Reversing the shear alone shows that the cut-off works on the magnitude and gives the sign
    // back.
    for (double& v : l.V) v *= r.sign;
    const ReinforcementRow& row = job.BeamProps.ReinforcementRows[0];
    Results results;
    RecordingUserInterface ui;
    TShiftedLines3D out;
    // The depth passed belongs to the moment, not to the shear: the height for My, the width for
    // Mz. The shear of the same call is cut with the other dimension, which is why the 300 x 600
    // rows differ, with z = 0.25 m for Vy and 0.55 m for Vz.
    const double depth = r.axisY ? row[3] : row[0];
    ASSERT_TRUE(ComputeDeflectionLine3D(job, results, l.state, ui, 1, l.M, l.V, 10.0 * r.lf, depth,
                                        0.05 * r.lf, 0.05 * r.lf, r.axisY, out));
    for (std::size_t k = 0; k < r.at.size(); ++k)
      EXPECT_NEAR(out.ShearLine[static_cast<std::size_t>(r.at[k])] / r.ff, r.expected[k], 1e-9)
          << "place " << r.at[k];
    // Midspan lies far outside both cut-off lengths, so the zero shear there must survive.
    EXPECT_NEAR(out.ShearLine[100], 0.0, 1e-9);
    // Without the Eurocode concrete factors the plain shear.
    job.ConcreteByEurocode = false;
    ASSERT_TRUE(ComputeDeflectionLine3D(job, results, l.state, ui, 1, l.M, l.V, 10.0 * r.lf, depth,
                                        0.05 * r.lf, 0.05 * r.lf, r.axisY, out));
    // Exact equality: with the factors off the line is the input itself, not a recomputed one.
    EXPECT_EQ(out.ShearLine, l.V);
  }
}

// Two collinear beams of 5 m designed as one member give the lines of one
// 10 m beam with the same moment line: the joint is one place.
TEST(ShiftedMomentLines3D, ChainOfTwoBeamsEqualsOneBeam) {
  // One beam of 10 m, 400 intervals, moment line from its node-J forces.
  FrameBuilder3D one(1);
  one.Node(0, 0, 0);
  one.Node(10, 0, 0);
  one.Beam(1, 2);
  Job single = one.Build();
  single.SelfWeight = false;
  PlotStore3D a(single);
  const std::array<double, 12> endsA{0, 0, 0, 0, 0, 0, 0, 30.0, 8.0, 0, 40.0, 60.0};
  a.SetEnds(0, 1, endsA);
  // 400 intervals over 10 m give the same 0.025 m step as 200 over each 5 m beam, so places can be
  // compared one to one without interpolation.
  ASSERT_TRUE(a.Base(1, 1, 400));
  const TKrachtsverdeling& myA = a.d.Evaluation.DistributionMy;
  const TKrachtsverdeling& vyA = a.d.Evaluation.DistributionVy;

  FrameBuilder3D two(1);
  two.Node(0, 0, 0);
  two.Node(5, 0, 0);
  two.Node(10, 0, 0);
  two.Beam(1, 2);
  two.Beam(2, 3);
  Job chained = two.Build();
  chained.SelfWeight = false;
  chained.ReinforcementData3D = true;
  chained.BeamProps.ReinforcementRows.assign(2, {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30.0, 500.0});
  // Two neighbouring positive numbers join the beams into one chain; with -1, as in ConcreteJob,
  // each would be designed alone.
  chained.BeamProps.ReinforcementCombinationNo = {1, 2};
  PlotStore3D c(chained);
  // Beam 1 ends where the single beam has its middle: its node-J forces
  // are the single beam's resultants there.
  std::array<double, 12> ends1 = endsA;
  for (std::size_t k = 0; k < 6; ++k) ends1[6 + k] = a.line(k)[200];
  c.SetEnds(0, 1, ends1);
  c.SetEnds(0, 2, endsA);
  ASSERT_TRUE(c.Base(1, 1));
  // Confirms that the first half carries the same moments as the single beam before the shifted
  // lines are compared; otherwise a difference below could come from the input.
  ASSERT_NEAR(c.d.Evaluation.DistributionMy[0], myA[0], 1e-9);
  ASSERT_NEAR(c.d.Evaluation.DistributionMy[200], myA[200], 1e-9);

  const ReinforcementRow& row = chained.BeamProps.ReinforcementRows[0];
  for (const std::int32_t beam : {1, 2}) {
    SCOPED_TRACE(beam);
    ASSERT_TRUE(c.Base(1, beam));
    // A copy taken before the call, since the routine works with the evaluation that also holds
    // the moment and shear lines passed in.
    const TBeamEvaluation3D before = c.d.Evaluation;
    TShiftedLines3D chain;
    // Declared inside the loop, so the count of formed lines starts afresh for each beam.
    TShiftedChainCache3D cache;
    ASSERT_TRUE(ComputeDeflectionLine3D(chained, c.results, c.d.Evaluation, c.ui, beam,
                                        c.d.Evaluation.DistributionMy, c.d.Evaluation.DistributionVy,
                                        5.0, row[3], row[4], row[5], true, chain, &cache));
    // The caller's distributions are left as they were.
    const auto six = SixLines(before);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(c.line(k), *six[k]) << k;

    // The single beam with the same section, 400 intervals.
    TBeamEvaluation3D state = a.d.Evaluation;
    TShiftedLines3D whole;
    Job singleConcrete = single;
    singleConcrete.BeamProps.ReinforcementRows = {row};
    singleConcrete.BeamProps.ReinforcementCombinationNo = {-1};
    ASSERT_TRUE(ComputeDeflectionLine3D(singleConcrete, a.results, state, a.ui, 1, myA, vyA, 10.0,
                                        row[3], row[4], row[5], true, whole));
    // Place 200 of the whole line is both the last place of beam 1 and the first of beam 2. With a
    // shift of 0.45 m, or 18 places, values near the joint come from the neighbouring beam, so
    // this comparison fails if a beam is shifted on its own.
    const std::size_t offset = beam == 1 ? 0 : 200;
    for (std::size_t i = 0; i <= 200; ++i) {
      EXPECT_NEAR(chain.LineMax[i], whole.LineMax[offset + i], 1e-9) << i;
      EXPECT_NEAR(chain.LineMin[i], whole.LineMin[offset + i], 1e-9) << i;
      EXPECT_NEAR(chain.ShearLine[i], whole.ShearLine[offset + i], 1e-9) << i;
    }
    // The other beam of the chain asks the cache, which formed the line once.
    TShiftedLines3D again;
    ASSERT_TRUE(ComputeDeflectionLine3D(chained, c.results, c.d.Evaluation, c.ui, beam,
                                        c.d.Evaluation.DistributionMy, c.d.Evaluation.DistributionVy,
                                        5.0, row[3], row[4], row[5], true, again, &cache));
    // Two calls with the same cache leave the count at 1, so the second one reused the stored
    // line.
    EXPECT_EQ(cache.Formed, 1);
    EXPECT_EQ(again.LineMax, chain.LineMax);
  }
}

TEST(ReinforcementChain3D, OrderAlongTheLineByXAndYOnly) {
  struct Row {
    const char* what;
    std::vector<std::array<double, 3>> nodes;
    std::vector<std::array<std::int32_t, 2>> beams;
    std::vector<std::int32_t> numbers;
    std::int32_t beam;
    std::vector<std::int32_t> expected;
  };
  // The first row lists beam 2 first because it starts at X = 0 while beam 1 starts at X = 4. In
  // the vertical row X and Y are equal everywhere, so height plays no part and the numbering
  // decides. A number of -1 or 0 separates beams even when they are collinear and share a node.
  const Row rows[] = {
      {"numbered backwards along X", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {{2, 3}, {1, 2}}, {1, 2}, 1, {2, 1}},
      {"vertical line keeps beam order", {{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}, {{2, 3}, {1, 2}}, {1, 2}, 2, {1, 2}},
      {"outside a run", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {{1, 2}, {2, 3}}, {-1, 2}, 2, {2}},
      {"run ended by a non-positive entry", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}},
       {{1, 2}, {2, 3}, {3, 4}}, {1, 2, 0}, 2, {1, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    FrameBuilder3D f(1);
    for (const auto& n : r.nodes) f.Node(n[0], n[1], n[2]);
    for (const auto& b : r.beams) f.Beam(b[0], b[1]);
    Job job = f.Build();
    job.BeamProps.ReinforcementCombinationNo = r.numbers;
    EXPECT_EQ(ReinforcementChain3D(job, r.beam), r.expected);
  }
}

TEST(BiaxialFactor3D, ExponentOfTheNormalForceRatio) {
  // The factor is 2 to the power 1/a, where a runs linearly from 1.0 at ratio 0.1 through 1.5 at
  // 0.7 to 2.0 at 1.0. At 0.7 this gives 2^(1/1.5) = 1.587401. Below 0.1 the factor is 1, so it
  // jumps to 2 at that bound, and above 1.0 it stays at the last value.
  const std::pair<double, double> rows[] = {
      {0.05, 1.0}, {0.1, 2.0}, {0.7, 1.587401}, {1.0, 1.414214}, {1.2, 1.414214}};
  for (const auto& [ratio, factor] : rows) EXPECT_NEAR(BiaxialFactor3D(ratio), factor, 1e-6) << ratio;
}

// b 300, h 500, covers 50 mm, fck 30, fyk 500, kN-m: M = 100 kNm about y
// needs 534.08 mm2 at the face above (rectangular stress block).
TEST(ComputeReinforcementAtPlace3D, BothAxesAndTheBiaxialFactor) {
  const Job job = ConcreteJob(1, 0.3, 0.5, 0.05, 0.05);
  // Three equal values stand for a line of two intervals; the tests look at the middle place,
  // index 1.
  const auto line = [](double v) { return TKrachtsverdeling(3, v); };
  struct Row {
    const char* what;
    double My, Mz, N;
    bool reduced;
  };
  // The factor needs bending about both axes and enough compression. The first row has no Mz and
  // the second no normal force, so both must keep 1.0. Compression is negative.
  const Row rows[] = {{"about y only", 100.0, 0.0, -200.0, false},
                      {"both axes, no normal force", 100.0, 40.0, 0.0, false},
                      {"both axes under compression", 100.0, 80.0, -400.0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const TKrachtsverdeling my = line(r.My), mz = line(r.Mz), n = line(r.N), zero = line(0.0);
    TReinforcementInputs3D in{&my, &my, &mz, &mz, &n, &zero, &zero, &zero, 2, false};
    TReinforcementPlaces3D out;
    out.Resize(2);
    TWapening3D w;
    AllocReinforcementResults3D(job, w, 2);
    ASSERT_TRUE(ComputeReinforcementAtPlace3D(job, in, 1, 1, 500.0, 30.0, out, w));
    // The same as the section routine called directly.
    ReinforcementLines lines{&my, &my, &zero, 1, 2};
    ReinforcementSection3D s{true, 30.0, 500.0, r.N, 0.0, 0.05, 0.05, 0.5, 0.3};
    TWapening3D w2;
    EXPECT_DOUBLE_EQ(out.RebarYFirst[1], CalcReinforcement3D(job, lines, s, w2, 1).Reinforcement1);
    if (!r.reduced) {
      EXPECT_EQ(out.BiaxialFactor[1], 1.0);
      continue;
    }
    ASSERT_GT(out.RebarYFirst[1] + out.RebarYSecond[1], 0.0);
    ASSERT_GT(out.RebarZFirst[1] + out.RebarZSecond[1], 0.0);
    const double As = out.RebarYFirst[1] + out.RebarYSecond[1] + out.RebarZFirst[1] + out.RebarZSecond[1];
    // Worked out in N and mm: 20 is the design concrete strength 30 / 1.5, and As is the steel of
    // both axes together. The concrete alone gives 3,000,000 N, so 400 kN is a ratio of at most
    // 0.133.
    const double NRd = 300.0 * 500.0 * 20.0 + As * 500.0;
    EXPECT_NEAR(out.BiaxialFactor[1], BiaxialFactor3D(4e5 / NRd), 1e-12);
    // Between ratios 0.1 and 0.133 the factor lies between 2.0 and about 1.96. This bound
    // therefore also catches a ratio that dropped below 0.1, where the factor would be 1.
    EXPECT_GT(out.BiaxialFactor[1], 1.9);
  }
  {
    const TKrachtsverdeling my = line(100.0), zero = line(0.0);
    TReinforcementInputs3D in{&my, &my, &zero, &zero, &zero, &zero, &zero, &zero, 2, false};
    TReinforcementPlaces3D out;
    out.Resize(2);
    TWapening3D w;
    ASSERT_TRUE(ComputeReinforcementAtPlace3D(job, in, 1, 1, 500.0, 30.0, out, w));
    // Check by hand: 534.08 mm2 at 500 / 1.15 N/mm2 gives 232.2 kN, a stress block 38.7 mm high
    // and a lever arm of 450 - 19.35 = 430.65 mm, so 100 kNm. The tolerance is 0.2 percent.
    EXPECT_NEAR(out.RebarYFirst[1], 534.08, 534.08 * 0.002);
  }
}

TEST(ReinforcementRowUsable3D, MissingOrImpossibleSections) {
  struct Row {
    const char* what;
    std::vector<ReinforcementRow> rows;
    bool usable;
  };
  // A cover equal to the full height or width is already refused, because no effective depth
  // remains.
  const Row rows[] = {{"a good row", {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500}}, true},
                      {"no row", {}, false},
                      {"no width", {{0.0, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500}}, false},
                      {"cover through the height", {{0.3, 0.05, 0.05, 0.5, 0.5, 0.05, 30, 500}}, false},
                      {"cover through the width", {{0.3, 0.05, 0.3, 0.5, 0.05, 0.05, 30, 500}}, false}};
  for (const Row& r : rows) {
    Job job = ConcreteJob(1, 0.3, 0.5, 0.05, 0.05);
    job.BeamProps.ReinforcementRows = r.rows;
    EXPECT_EQ(ReinforcementRowUsable3D(job, 1), r.usable) << r.what;
  }
}

// Writes one heading to a file in memory and returns its bytes. Values 0 and 1 of which select the
// envelope table about Y or Z, 2 and 3 the tables per beam. RtfOutput is global and must be set
// before writing; it is left at true afterwards, whatever it was before.
std::string Headings(const Job& job, int which, bool none, bool rtf) {
  AppSettings().RtfOutput = rtf;
  OutputTextFile f;
  f.CreateInMemory();
  if (which == 0) WriteReinforcementEnvelopeTable3D(job, f, 0, none, 10);
  if (which == 1) WriteReinforcementEnvelopeTable3D(job, f, 1, none, 10);
  if (which == 2) WriteReinforcementTableY3D(job, f, none, 10);
  if (which == 3) WriteReinforcementTableZ3D(job, f, none, 10);
  AppSettings().RtfOutput = true;
  return f.MemoryBytes();
}

TEST(ReinforcementHeadings3D, PlainTextByteForByte) {
  // The two jobs differ in length unit, which changes the unit texts and their padding, while the
  // steel area stays in mm2.
  Job m = ConcreteJob(1, 0.3, 0.5, 0.05, 0.05);
  Job mm = ConcreteJob(4, 300, 500, 50, 50);
  const std::string title = "*** Calculated reinforcement around Y-axis (loads into Z-direction)\r\n";
  const std::string rule = "-----------+-----+----------------+--------------------+--------------+--------------\r\n";
  EXPECT_EQ(Headings(m, 0, false, false),
            title + "Place      |ABOVE Min. Reinforc.  Max. Reinforc. |UNDER Min. Reinforc. Max. Reinforc.\r\n"
                    "   [m]     |        [mm2]            [mm2]       |        [mm2]           [mm2]\r\n" + rule);
  EXPECT_EQ(Headings(mm, 1, false, false),
            "\r\n*** Calculated reinforcement around Z-axis (loads into Y-direction)\r\n"
            "Place      |LEFT  Min. Reinforc.  Max. Reinforc. |RIGHT Min. Reinforc. Max. Reinforc.\r\n"
            "   [mm]    |        [mm2]            [mm2]       |        [mm2]           [mm2]\r\n" + rule);
  const std::string none =
      "No calculated necessary reinforcement; do apply a practical percentage of reinforcement\r\n";
  EXPECT_EQ(Headings(m, 0, true, false), title + none);
  // Without reinforcement the heading stops after the title, so the note about the shifted line,
  // which the mm job prints further on, is absent too.
  EXPECT_EQ(Headings(m, 2, true, false), title + none);

  const std::string yRule =
      "-------------+------------------+---------------+-------------------+-------------+----------+--------------\r\n";
  const std::string yHead =
      "Beam  Place  |Reinforc. ABOVE Compr.zone BOTTOM |Reinforc. UNDER Compr.zone TOP   Dbl.bending Shear reinforc.\r\n";
  const std::string shifted = "(shifted line of moments included; anchor lengths reinforcement excluded)\r\n";
  EXPECT_EQ(Headings(mm, 2, false, false),
            title + shifted + yHead +
                "       [mm]  |     [mm2]           [mm]         |   [mm2]          [mm]             [-]         [mm2/mm']\r\n" +
                yRule);
  // Stays off for the remaining checks on this job, so the Z table below is expected without the
  // note as well.
  m.ShiftedMomentLines3D = false;
  EXPECT_EQ(Headings(m, 2, false, false),
            title + yHead +
                "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]         [mm2/m']\r\n" +
                yRule);
  EXPECT_EQ(Headings(m, 3, false, false),
            "*** Calculated reinforcement around Z-axis (loads into Y-direction)\r\n"
            "Beam  Place  |Reinforc.LEFT Compr.zone RIGHT    |Reinforc. RIGHT  Compr.zone LEFT Dbl.bending Shear reinforc.\r\n"
            "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]         [mm2/m']\r\n"
            "-------------+------------------+---------------+--------------------+------------+-----------+-------------\r\n");
  // Rich text: each run with its prefix, each paragraph with its mark.
  EXPECT_EQ(Headings(m, 3, true, true),
            "\\par \\plain\\f3\\fs20\\cf0\\b *** Calculated reinforcement around Z-axis (loads into "
            "Y-direction)\r\n\\par \\plain\\f3\\fs22\\cf0\\b\\i " + none);
}

}  // namespace
}  // namespace quorv::reinforcement_lines_3d_test
