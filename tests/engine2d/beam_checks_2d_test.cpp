// The check pass along a 2D beam with a scripted set of point checks: which
// routine runs for which beam and setting, the extremes it keeps, the
// concrete-beam rules and the views it works for.
#include "engine2d/beam_checks_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "beam_evaluation_fixture.h"

namespace quorv::beam_checks_2d_test {
namespace {

// Answers every point check from the place's forces: unity |M| / 100, the
// stresses N / 10 and M / 20 (above) and M / 40 (under); NaN at one place
// when asked. Counts the calls per routine.
class ScriptedChecks : public BeamPointChecks2D {
 public:
  // One name per call in calling order, so tests can check how often a routine ran and also that
  // no other one did.
  std::vector<std::string> calls;
  // Places run from 0 to 200, so -1 matches none and no NaN is given unless a test asks for it.
  std::int32_t nanPlace = -1;

  bool UnityCheckAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t, std::int32_t place,
                           double, double, double, double M, double N,
                           std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out) override {
    Note("elastic", marks);
    out.SigmaN = N / 10, out.SigmaAbove = M / 20, out.SigmaUnder = M / 40;
    out.Unity = place == nanPlace ? std::numeric_limits<double>::quiet_NaN() : std::abs(M) / 100;
    return true;
  }
  // The shape letter goes into the recorded name. Finding "ec3 C" therefore shows that the shape
  // from ClassifyDistributionShape was passed on to the point check.
  bool UnityCheckEC3Point(const Job&, const TBeamEvaluation2D&, std::int32_t, std::int32_t,
                          double M, double, double, char shape,
                          std::vector<TKnikKipMaatgevend>& marks, TPointCheck2D& out) override {
    Note(std::string("ec3 ") + shape, marks);
    out.Unity = std::abs(M) / 100;
    // Kind 4 here and 6 in the tapered plastic check tell the tests whose result was kept; the
    // elastic routines leave the field alone.
    out.UnityCheckKind = 4;
    return true;
  }
  // Takes no marks, so it records its name directly and not through Note, which would check their
  // length.
  bool StressesAtPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t, double N, double M,
                         double W, double, TPointCheck2D& out) override {
    calls.push_back("tapered elastic");
    out.SigmaN = N / 10, out.SigmaM = M / W;
    out.Unity = std::abs(M) / 100;
    return true;
  }
  bool PlasticCheckTaperedPoint2D(const Job&, const TBeamEvaluation2D&, std::int32_t, double,
                                  double, double M, double, double, TPointCheck2D& out) override {
    calls.push_back("tapered plastic");
    out.Unity = std::abs(M) / 100;
    out.UnityCheckKind = 6;
    return true;
  }
  // The second line is the first with its sign turned, which gives the two lines different
  // extremes and lets a mix-up show.
  bool ShiftedMomentLines2D(const Job&, const TBeamEvaluation2D&, std::int32_t,
                            const TKrachtsverdeling& M, const TKrachtsverdeling& V, double,
                            TKrachtsverdeling& line1, TKrachtsverdeling& line2,
                            TKrachtsverdeling& shear) override {
    calls.push_back("shifted");
    line1 = M, line2 = M, shear = V;
    for (double& v : line2) v = -v;
    return true;
  }
  // Works from the two shifted lines and not from M itself, so its results also show that the
  // lines arrived in the right order.
  bool CalcReinforcement2D(const Job&, const TBeamEvaluation2D&, std::int32_t place,
                           const TKrachtsverdeling& line1, const TKrachtsverdeling& line2, double,
                           double, double, const TKrachtsverdeling&, double, double, double,
                           double, TReinforcementAtPoint2D& out) override {
    calls.push_back("reinforcement");
    out.Reinforcement1 = line1[static_cast<std::size_t>(place)] / 10;
    out.Reinforcement2 = line2[static_cast<std::size_t>(place)] / 10;
    return true;
  }
  bool ClassifyDistributionShape(const Job&, std::int32_t, const TKrachtsverdeling&,
                                 char& shape) override {
    calls.push_back("shape");
    shape = 'C';
    return true;
  }

  std::size_t Count(const std::string& name) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
  }

 private:
  // The marks must have one entry for each of the 201 places before any check that takes them is
  // called.
  void Note(const std::string& name, std::vector<TKnikKipMaatgevend>& marks) {
    calls.push_back(name);
    EXPECT_EQ(marks.size(), 201u);
  }
};

constexpr double L = 6.25, q = 10.0;

// A simply supported beam under q (M = q x (L - x) / 2, at most 48.83),
// prismatic with positive moduli, or tapered, or concrete; case 2 under 2 q.
std::unique_ptr<BeamEvaluationRun> Beam(const std::string& kind) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(L, 0);
  f.Beam(1, 2, {2.1e8, 1e-2, 2e-4});
  f.Pin(1), f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.DistributedLoad(1, 1, q, q, 270.0);
  f.DistributedLoad(2, 1, 2 * q, 2 * q, 270.0);
  PropertyRow& p = f.job().BeamProps.PropertyRows[0];
  // For "no moduli" only the upper modulus becomes zero while the lower one stays positive: one
  // missing modulus is enough to skip the checks.
  p[PropModulusAbove] = kind == "no moduli" ? 0.0 : 1e-3;
  p[PropModulusUnder] = 2e-3;
  if (kind == "tapered" || kind == "concrete") {
    f.Tapered(1, 0.3, 0.6, 0.4);
    p[PropEModulus] = 3e7;
  }
  if (kind == "concrete") {
    f.job().ReinforcementCalc = true;
    f.job().BeamProps.ConcreteBeam[0] = true;
  }
  f.job().CombinationCount = 1;
  SetCombination(f.job(), 1, {1, 2}, {1.5, 0.5});
  auto run = std::make_unique<BeamEvaluationRun>(f.Build());
  // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a function that
  // returns one.
  EXPECT_TRUE(run->Calculate());
  return run;
}

// Prismatic beams go to the elastic or the EC3 routine by setting. A tapered beam with the elastic
// check off goes to the plastic routine.
TEST(BeamChecks2D, EachBeamKindRunsItsPointCheck) {
  struct Row {
    std::string kind;
    bool elastic, ec3;
    std::string routine;
  };
  const Row rows[] = {{"prismatic", true, false, "elastic"},
                      {"prismatic", false, true, "ec3 C"},
                      {"tapered", true, false, "tapered elastic"},
                      {"tapered", false, false, "tapered plastic"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.routine);
    auto run = Beam(r.kind);
    // The settings change after the solve. They only steer the check pass, so the forces need no
    // new calculation.
    run->run.job.ElasticStressCheck = r.elastic;
    run->run.job.BucklingCheckEC3 = r.ec3;
    ScriptedChecks checks;
    run->s.Checks = &checks;
    run->Base(1, 1, false);
    EXPECT_EQ(checks.Count(r.routine), 201u);
    // The shape belongs to the whole moment line, so it is found once per pass and not at each
    // place.
    EXPECT_EQ(checks.Count("shape"), r.ec3 ? 1u : 0u);
    // The total rules out calls to any other routine besides the expected one.
    EXPECT_EQ(checks.calls.size(), 201u + (r.ec3 ? 1u : 0u));
    // 10 x 6.25^2 / 8 = 48.83 at midspan, so the largest unity is 0.4883. The minimum lies at the
    // supports, where M is zero apart from rounding.
    EXPECT_TRUE(Relative(run->s.UnityCheck, q * L * L / 8 / 100, 1e-9));
    EXPECT_NEAR(run->s.UnityCheckMin, 0.0, 1e-12);
    EXPECT_EQ(run->s.UnityCheckKind, r.elastic ? 0 : (r.kind == "tapered" ? 6 : 4));
    EXPECT_FALSE(run->s.ChecksNotAvailable);
  }
}

TEST(BeamChecks2D, FibreStressesAndANotANumberPlace) {
  for (const bool stresses : {true, false}) {
    auto run = Beam("prismatic");
    run->run.job.StressCalculation = stresses;
    ScriptedChecks checks;
    // Place 7 lies inside the span, with finite values on both sides. They neither bring the
    // minimum back to a number nor lose the maximum at midspan.
    checks.nanPlace = 7;
    run->s.Checks = &checks;
    run->Base(1, 1, false);
    const double mMax = q * L * L / 8;
    // A NaN replaces the minimum, never the maximum.
    EXPECT_TRUE(std::isnan(run->s.UnityCheckMin));
    EXPECT_TRUE(Relative(run->s.UnityCheck, mMax / 100, 1e-9));
    if (!stresses) {
      // Without stress calculation the extremes keep their start values: 1e28 for a minimum, -1e28
      // for a maximum.
      EXPECT_EQ(run->s.FibreStress1Min, 1e28);
      EXPECT_EQ(run->s.FibreStress2Max, -1e28);
      continue;
    }
    // N = 0: stress 1 = -M / 40, stress 2 = M / 20.
    EXPECT_TRUE(Relative(run->s.FibreStress1Min, -mMax / 40, 1e-9));
    EXPECT_NEAR(run->s.FibreStress1Max, 0.0, 1e-12);
    EXPECT_TRUE(Relative(run->s.FibreStress2Max, mMax / 20, 1e-9));
  }
}

TEST(BeamChecks2D, ConcreteBeamsAndBeamsWithoutModuliRunNoCheck) {
  for (const std::string kind : {"concrete", "no moduli"}) {
    SCOPED_TRACE(kind);
    auto run = Beam(kind);
    ScriptedChecks checks;
    run->s.Checks = &checks;
    run->s.UnityCheck = 0.3;
    run->Base(1, 1, false);
    EXPECT_TRUE(checks.calls.empty());
    // A concrete beam lifts a lower unity to just under 1, here from 0.3, while a beam without
    // moduli leaves it as it was. The 1.7 set next is higher already and survives in both cases.
    EXPECT_EQ(run->s.UnityCheck, kind == "concrete" ? 0.9999999 : 0.3);
    run->s.UnityCheck = 1.7;
    run->Base(1, 1, false);
    EXPECT_EQ(run->s.UnityCheck, 1.7);
  }
}

TEST(BeamChecks2D, ForceAndReinforcementViews) {
  {
    // The force view: the shifted lines of a concrete beam and nothing else.
    auto run = Beam("concrete");
    ScriptedChecks checks;
    run->s.Checks = &checks;
    run->s.View = BeamCheckView2D::ForceActions;
    run->Base(1, 1, false);
    EXPECT_EQ(checks.calls, std::vector<std::string>{"shifted"});
    // The scripted first line is a copy of M, so equality shows that it was stored as DiagExtra1
    // unchanged.
    EXPECT_EQ(run->s.DiagExtra1, run->s.DistributionM);
    auto steel = Beam("prismatic");
    // The steel run shares the checks object of the concrete one, so the count must stay at the
    // single "shifted" call made before.
    steel->s.Checks = &checks;
    steel->s.View = BeamCheckView2D::ForceActions;
    steel->s.UnityCheck = 0.4;
    steel->Base(1, 1, false);
    EXPECT_EQ(checks.calls.size(), 1u) << "no check on the force view";
    EXPECT_EQ(steel->s.UnityCheck, 0.4);
  }
  {
    // The reinforcement view: both lines and their extremes.
    auto run = Beam("concrete");
    ScriptedChecks checks;
    run->s.Checks = &checks;
    run->s.View = BeamCheckView2D::Reinforcement;
    run->Base(1, 1, false);
    EXPECT_EQ(checks.Count("shifted"), 1u);
    EXPECT_EQ(checks.Count("reinforcement"), 201u);
    const double mMax = q * L * L / 8;
    // Index 100 of 0 to 200 is midspan, where the scripted reinforcement is 48.83 / 10 = 4.883.
    EXPECT_TRUE(Relative(run->s.ReinforcementLine1[100], mMax / 10, 1e-9));
    EXPECT_TRUE(Relative(run->s.Reinforcement1Max, mMax / 10, 1e-9));
    // The second line is -M, so its extreme is a minimum of -4.883 at midspan and its maximum is
    // the zero at the supports.
    EXPECT_TRUE(Relative(run->s.Reinforcement2Min, -mMax / 10, 1e-9));
    EXPECT_NEAR(run->s.Reinforcement2Max, 0.0, 1e-12);
  }
}

TEST(BeamChecks2D, CombinationIsCheckedOnItsSummedForces) {
  auto run = Beam("prismatic");
  ScriptedChecks checks;
  run->s.Checks = &checks;
  // Case 1 brings 1.5 x 48.83 = 73.24 and case 2 brings 0.5 x 97.66 = 48.83. Together that is
  // 122.07, a unity of 1.2207.
  run->Combination(1, 1, false);
  // 1.5 q + 0.5 x 2 q = 2.5 q.
  EXPECT_TRUE(Relative(run->s.UnityCheck, 2.5 * q * L * L / 8 / 100, 1e-9));
}

TEST(BeamChecks2D, WithoutPointChecksNothingIsAvailable) {
  auto run = Beam("prismatic");
  run->s.UnityCheck = 0.2;
  run->Base(1, 1, false);
  EXPECT_TRUE(run->s.ChecksNotAvailable);
  // The 0.2 is gone because the pass resets the maximum to its start value and then finds nothing
  // to raise it. A beam without moduli keeps its old value, as no pass starts there.
  EXPECT_EQ(run->s.UnityCheck, -1e28) << "a pass ran without values";
  // With moment shifting off the shifted lines are plain copies.
  auto concrete = Beam("concrete");
  concrete->run.job.BeamProps.MomentShiftOff = true;
  concrete->s.View = BeamCheckView2D::ForceActions;
  concrete->Base(1, 1, false);
  // Plain copies need no point checks, so the missing object does not count as unavailable here.
  // DiagExtra2 equals M itself, not the -M of the scripted routine.
  EXPECT_FALSE(concrete->s.ChecksNotAvailable);
  EXPECT_EQ(concrete->s.DiagExtra2, concrete->s.DistributionM);
  EXPECT_EQ(concrete->s.DiagPlot, concrete->s.DistributionV);
}

}  // namespace
}  // namespace quorv::beam_checks_2d_test
