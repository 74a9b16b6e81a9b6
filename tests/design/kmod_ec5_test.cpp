/*
 * Checks that the timber strength factor comes out as kmod / gamma M for one beam, for a single
 * base case or for a combination. Each test sizes a small job, sets flags for material kind,
 * service class and load duration, and lets GetKmodEC5 pick the table entry. Kind and service
 * class belong to the beam, duration to the base case, so a combination has to weigh the durations
 * of its cases. Expected values come from a table written out separately here.
 */
#include "design/kmod_ec5.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quorv::kmod_ec5_test {
namespace {

// The counts must be set before the length helpers run, since these size the arrays that the tests
// then index directly. Beams and cases are numbered from 1 in calls but stored from index 0.
Job TimberJob(std::int32_t cases) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  return job;
}

// EN 1995-1-1 Table 3.1 as printed (service classes 1, 2, 3; durations
// permanent .. instantaneous), the rows this program uses; a dash is 0.
struct Row {
  const char* material;
  // Indexed by service class first, then by duration, both from 0.
  std::array<std::array<double, 5>, 3> kmod;
  double gammaM;  // Table 2.3, fundamental combinations
};
// The order of the rows is the order of the kind flags: the sweep below uses one index for both,
// so a moved row would compare different materials.
const std::vector<Row>& Table31() {
  static const std::vector<Row> rows = {
      {"solid timber EN 14081-1",
       {{{0.60, 0.70, 0.80, 0.90, 1.10},
         {0.60, 0.70, 0.80, 0.90, 1.10},
         {0.50, 0.55, 0.65, 0.70, 0.90}}},
       1.3},
      {"glued laminated timber EN 14080",
       {{{0.60, 0.70, 0.80, 0.90, 1.10},
         {0.60, 0.70, 0.80, 0.90, 1.10},
         {0.50, 0.55, 0.65, 0.70, 0.90}}},
       1.25},
      {"LVL EN 14374",
       {{{0.60, 0.70, 0.80, 0.90, 1.10},
         {0.60, 0.70, 0.80, 0.90, 1.10},
         {0.50, 0.55, 0.65, 0.70, 0.90}}},
       1.2},
      {"plywood EN 636 Part 3",
       {{{0.60, 0.70, 0.80, 0.90, 1.10},
         {0.60, 0.70, 0.80, 0.90, 1.10},
         {0.50, 0.55, 0.65, 0.70, 0.90}}},
       1.2},
      {"OSB/3, OSB/4 EN 300",
       {{{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {0, 0, 0, 0, 0}}},
       1.2},
      {"particleboard EN 312 Parts 6, 7",
       {{{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {0, 0, 0, 0, 0}}},
       1.3},
      {"hardboard EN 622-2 HB.HLA",
       {{{0.30, 0.45, 0.65, 0.85, 1.10}, {0.20, 0.30, 0.45, 0.60, 0.80}, {0, 0, 0, 0, 0}}},
       1.3},
      {"medium board EN 622-3 MBH.HLS",
       {{{0.20, 0.40, 0.60, 0.80, 1.10}, {0, 0, 0, 0.45, 0.80}, {0, 0, 0, 0, 0}}},
       1.3},
      {"MDF EN 622-5 MDF.HLS",
       {{{0.20, 0.40, 0.60, 0.80, 1.10}, {0, 0, 0, 0.45, 0.80}, {0, 0, 0, 0, 0}}},
       1.3},
  };
  return rows;
}

TEST(GetKmodEC5, EveryKindServiceClassAndDurationOfABaseCase) {
  const auto& rows = Table31();
  for (int kind = 0; kind < 9; ++kind)
    for (int sc = 0; sc < 3; ++sc)
      for (int duration = 0; duration < 5; ++duration) {
        // A fresh job for each step keeps flags of earlier steps from remaining set.
        Job job = TimberJob(1);
        job.BeamProps.TimberMaterialKind[0][kind] = true;
        job.BeamProps.TimberServiceClass[0][sc] = true;
        job.BeamProps.LoadDurationClass[0][duration] = true;
        WorkValues work;
        work.ShownBaseCase = 1;
        const double kmod = rows[kind].kmod[sc][duration];
        // A dash in the table means the use is not allowed, for which 1.0 is expected instead of
        // 0. Otherwise OSB in class 2 under permanent load gives 0.30 / 1.2 = 0.25.
        const double expected = kmod == 0.0 ? 1.0 : kmod / rows[kind].gammaM;
        EXPECT_NEAR(GetKmodEC5(job, work, 1, true), expected, 1e-12)
            << rows[kind].material << " service class " << sc + 1 << " duration " << duration;
      }
}

TEST(GetKmodEC5, EnteredFactorsAndDefaults) {
  Job job = TimberJob(1);
  WorkValues work;
  // No kind, class or duration flag: solid timber, class 1, permanent.
  EXPECT_NEAR(GetKmodEC5(job, work, 1, true), 0.60 / 1.3, 1e-12);
  job.BeamProps.TimberMaterialKind[0][1] = true;
  // The entered 1.4 must replace the 1.25 that belongs to glued laminated timber.
  job.BeamProps.TimberMaterialFactor[0] = 1.4;
  job.BeamProps.LoadDurationClass[0][3] = true;
  EXPECT_NEAR(GetKmodEC5(job, work, 1, true), 0.90 / 1.4, 1e-12);
  // OSB in service class 3 is not allowed: 1.0 for every duration.
  Job osb = TimberJob(1);
  osb.BeamProps.TimberMaterialKind[0][4] = true;
  osb.BeamProps.TimberServiceClass[0][2] = true;
  for (int d = 0; d < 5; ++d) {
    // The row is cleared first so that exactly one duration is set in each pass.
    osb.BeamProps.LoadDurationClass[0] = {};
    osb.BeamProps.LoadDurationClass[0][d] = true;
    EXPECT_EQ(GetKmodEC5(osb, work, 1, true), 1.0) << d;
  }
}

TEST(GetKmodEC5, CombinationTakesTheShortestDurationOfItsCases) {
  Job job = TimberJob(3);
  job.BeamProps.LoadDurationClass[0][0] = true;  // permanent
  job.BeamProps.LoadDurationClass[1][4] = true;  // instantaneous
  // case 3 has no flag set
  WorkValues work;
  // A combination is selected while the job has none, so the permanent duration is expected.
  work.ShownCombination = 1;
  EXPECT_NEAR(GetKmodEC5(job, work, 1, false), 0.60 / 1.3, 1e-12) << "no combinations";
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  // Case 2 is instantaneous and decides despite its factor: 1.10 / 1.3, not 0.60 / 1.3.
  SetCombination(job, 1, {1, 2}, {1.2, 0.0});  // a factor of 0 counts too
  // Case 3 has no duration and must not displace the permanent case 1, so 0.60 remains.
  SetCombination(job, 2, {3, 1}, {1.0, 1.0});
  EXPECT_NEAR(GetKmodEC5(job, work, 1, false), 1.10 / 1.3, 1e-12);
  work.ShownCombination = 2;
  EXPECT_NEAR(GetKmodEC5(job, work, 1, false), 0.60 / 1.3, 1e-12);
  // Combination 2 stays selected, but the true argument makes the base case count: case 2 gives
  // 1.10.
  work.ShownBaseCase = 2;
  EXPECT_NEAR(GetKmodEC5(job, work, 1, true), 1.10 / 1.3, 1e-12);
}

}  // namespace
}  // namespace quorv::kmod_ec5_test
