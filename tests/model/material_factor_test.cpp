#include "model/material_factor.h"

#include <gtest/gtest.h>

namespace quorv::material_factor_test {
namespace {

Job OneTimberBeam() {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  return job;
}

TEST(GetMaterialFactor, DefaultsByTheFirstKindSet) {
  // Kind index -> gamma M of EN 1995-1-1 Table 2.3.
  const std::vector<std::pair<int, double>> table = {
      {0, 1.3}, {1, 1.25}, {2, 1.2}, {3, 1.2}, {4, 1.2}, {5, 1.3}, {6, 1.3}, {7, 1.3}, {8, 1.3},
  };
  for (const auto& [kind, gamma] : table) {
    Job job = OneTimberBeam();
    job.BeamProps.TimberMaterialKind[0][kind] = true;
    EXPECT_DOUBLE_EQ(GetMaterialFactor(job, 1), gamma) << "kind " << kind;
  }
  Job none = OneTimberBeam();
  EXPECT_DOUBLE_EQ(GetMaterialFactor(none, 1), 1.3) << "no kind set is solid timber";
  Job two = OneTimberBeam();
  two.BeamProps.TimberMaterialKind[0][4] = true;  // OSB
  two.BeamProps.TimberMaterialKind[0][1] = true;  // glulam comes first
  EXPECT_DOUBLE_EQ(GetMaterialFactor(two, 1), 1.25);
}

TEST(GetMaterialFactor, TakesAnEnteredFactorAboveZeroOnly) {
  Job job = OneTimberBeam();
  job.BeamProps.TimberMaterialKind[0][1] = true;
  job.BeamProps.TimberMaterialFactor[0] = 1.4;
  EXPECT_DOUBLE_EQ(GetMaterialFactor(job, 1), 1.4);
  job.BeamProps.TimberMaterialFactor[0] = -1.0;
  EXPECT_DOUBLE_EQ(GetMaterialFactor(job, 1), 1.25);
  // A beam the arrays do not reach reads as solid timber, nothing out of range.
  EXPECT_DOUBLE_EQ(GetMaterialFactor(job, 7), 1.3);
  EXPECT_DOUBLE_EQ(GetMaterialFactor(job, 0), 1.3);
}

}  // namespace
}  // namespace quorv::material_factor_test
