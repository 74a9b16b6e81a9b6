// The report of a plastic-hinge run read back against statics: a freed
// support carries the plastic moment, and the moments printed at a joint
// whose two ends both yielded balance the joint.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../runcontrol/report_rows.h"
#include "report_run_2d.h"

namespace quorv::plastic_report_2d_test {
namespace {

constexpr double PrE = 2.1e8, PrA = 1e-2, PrI = 1e-4, PrMp = 100.0;

void PrPlastic(Job& job) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    job.BeamProps.PlasticData[static_cast<std::size_t>(b - 1)] = {PrMp, PrMp, 0.0, 0.0, 1.0, 0.0};
  job.PlasticHinges = true;
  job.FailureBaseCase = 1;
  job.SelfWeight = false;
}

// The numbers printed before " plast." in the beam actions, in report order.
std::vector<double> PrPlasticMoments(const std::string& report) {
  std::vector<double> found;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    const std::size_t mark = line.find(" plast.");
    if (mark == std::string::npos || mark == 0) continue;
    const std::size_t start = line.find_last_of(' ', mark - 1);
    found.push_back(std::stod(line.substr(start + 1, mark - start - 1)));
  }
  return found;
}

// Plain English reports with fixed numbers.
class PlasticReport2D : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }
  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

TEST_F(PlasticReport2D, FreedSupportCarriesThePlasticMoment) {
  // Propped cantilever L = 5 under q = 40 kN/m, between first yield
  // 8 Mp / L^2 = 32 and collapse 2(3 + 2 sqrt2) Mp / L^2 = 46.6: the fixed
  // end yields, and statics of the beam with Mp there gives the prop
  // R = qL/2 - Mp/L = 80 kN (span moment R^2/2q = 80 < Mp) and the fixed
  // end V = qL/2 + Mp/L = 120 kN.
  const double L = 5.0, q = 40.0;
  FrameBuilder2D f;
  f.Node(0, 0);
  f.Node(L, 0);
  f.Beam(1, 2, {PrE, PrA, PrI});
  f.DistributedLoad(1, 1, q, q, -90.0);
  f.Fix(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  PrPlastic(job);
  ReportRun2D run(job, "plastic_report_support.out");
  ASSERT_TRUE(run.Run());
  ASSERT_FALSE(run.state.StructureUnstable);
  const std::string report = run.Report();
  const std::vector<double> fixed = ReportRow(report, Text(2497), "1");
  ASSERT_EQ(fixed.size(), 3u) << report;
  EXPECT_NEAR(fixed[1], q * L / 2 + PrMp / L, 2e-3);
  EXPECT_NEAR(std::abs(fixed[2]), PrMp, 2e-3) << "the support takes the plastic moment";
  const std::vector<double> prop = ReportRow(report, Text(2497), "2");
  ASSERT_GE(prop.size(), 2u);
  EXPECT_NEAR(prop[1], q * L / 2 - PrMp / L, 2e-3);
}

TEST_F(PlasticReport2D, MomentsAtAYieldedJointBalanceIt) {
  // Two spans of 4 m, pinned and rolled, P at each midspan: the middle
  // support (elastic 3PL/16) yields first at P = 16 Mp / 3L = 133, both
  // its ends at once; the spans collapse at 6 Mp / L = 150. At P = 140 the
  // joint's two ends print Mp with opposite signs (the free rotation there
  // leaves no moment to the support), and each span's midspan moment is
  // PL/4 - Mp/2 = 90 < Mp.
  FrameBuilder2D f;
  for (int n = 0; n < 3; ++n) f.Node(4.0 * n, 0.0);
  f.Beam(1, 2, {PrE, PrA, PrI});
  f.Beam(2, 3, {PrE, PrA, PrI});
  f.PointLoad(1, 1, 2.0, 140.0, -90.0);
  f.PointLoad(1, 2, 2.0, 140.0, -90.0);
  f.Pin(1);
  f.Support(2, FreeMarker, 0.0, FreeMarker);
  f.Support(3, FreeMarker, 0.0, FreeMarker);
  Job job = f.Build();
  PrPlastic(job);
  ReportRun2D run(job, "plastic_report_joint.out");
  ASSERT_TRUE(run.Run());
  ASSERT_FALSE(run.state.StructureUnstable);
  const std::string report = run.Report();
  const std::vector<double> moments = PrPlasticMoments(report);
  ASSERT_EQ(moments.size(), 2u) << report;
  EXPECT_NEAR(std::abs(moments[0]), PrMp, 2e-3);
  EXPECT_NEAR(moments[0] + moments[1], 0.0, 2e-3) << "the joint is out of balance";
  const std::vector<double> middle = ReportRow(report, Text(2497), "2");
  ASSERT_GE(middle.size(), 2u);
  // The middle support: 2 (P/2 + Mp/L) = 190 kN.
  EXPECT_NEAR(middle[1], 2.0 * (70.0 + PrMp / 4.0), 2e-3);
}

}  // namespace
}  // namespace quorv::plastic_report_2d_test
