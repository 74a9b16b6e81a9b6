// The thread rule's count of free cores: the affinity mask, the cgroup
// quota and the processors' busy shares, and the readers of the files the
// machine tells them in.
#include "model/processor_cores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorv::processor_cores_test {
namespace {

// Range(8, 4) is the mask 8, 9, 10, 11; a count of 0 gives an empty mask.
std::vector<int> Range(int first, int count) {
  std::vector<int> v;
  for (int p = first; p < first + count; ++p) v.push_back(p);
  return v;
}

// Busy shares of a 16-processor machine: processors [first, first + count)
// at `share`, the rest idle.
std::vector<double> Busy(int first, int count, double share) {
  // Indexed by processor number, not by position in the mask, and written without a bounds check:
  // first + count must not exceed 16.
  std::vector<double> v(16, 0.0);
  for (int p = first; p < first + count; ++p) v[static_cast<std::size_t>(p)] = share;
  return v;
}

TEST(FreeCores, MaskQuotaAndLoad) {
  struct Row {
    const char* name;
    CoreSample sample;
    int free;
  };
  // Each sample holds the mask, the quota in cores (0 for none), the busy shares and the cores
  // used by the process itself. Own use is taken off the load: 8 masked cores all busy, 3.0 of
  // them with own threads, leave 8 - (8 - 3) = 3. A load of 16 * 0.02 = 0.32 leaves 15.68, which
  // counts as 16, while a quota of 1.5 is cut to 1. Rows with nothing left still expect one.
  const std::vector<Row> rows = {
      {"idle machine, all 16", {Range(0, 16), 0, Busy(0, 0, 0), 0}, 16},
      {"six of a busy machine, those six idle", {Range(0, 6), 0, Busy(6, 10, 1.0), 0}, 6},
      {"six of a busy machine, four of them busy", {Range(0, 6), 0, Busy(2, 14, 1.0), 0}, 2},
      {"mask in the middle", {Range(8, 4), 0, Busy(0, 8, 1.0), 0}, 4},
      {"half busy everywhere", {Range(0, 16), 0, Busy(0, 16, 0.5), 0}, 8},
      {"a little noise is no core", {Range(0, 16), 0, Busy(0, 16, 0.02), 0}, 16},
      {"every core busy: still one", {Range(0, 16), 0, Busy(0, 16, 1.0), 0}, 1},
      {"own threads are not others' work", {Range(0, 8), 0, Busy(0, 8, 1.0), 3.0}, 3},
      {"own use never above the mask", {Range(0, 4), 0, Busy(0, 0, 0), 9.0}, 4},
      {"quota of two cores", {Range(0, 16), 2.0, Busy(0, 0, 0), 0}, 2},
      {"quota of 1.5 cores", {Range(0, 16), 1.5, Busy(0, 0, 0), 0}, 1},
      {"quota of half a core", {Range(0, 16), 0.5, Busy(0, 0, 0), 0}, 1},
      {"quota above the free cores", {Range(0, 16), 12.0, Busy(0, 10, 1.0), 0}, 6},
      {"quota above the mask", {Range(0, 4), 8.0, Busy(0, 0, 0), 0}, 4},
      {"no shares read: all idle", {Range(0, 6), 0, {}, 0}, 6},
      {"share not a number counts idle", {Range(0, 2), 0, {std::nan(""), 1.0}, 0}, 1},
      {"empty mask", {{}, 0, {}, 0}, 1},
  };
  for (const Row& r : rows) EXPECT_EQ(FreeCores(r.sample), r.free) << r.name;
}

TEST(FreeCores, ProcessorTicksAndTheirBusyShares) {
  // There is no cpu2 line, but results are indexed by processor number, so four entries are
  // expected and entry 2 shows no load. The first line, the sum over the processors, gets no
  // entry.
  const std::string before =
      "cpu  900 0 300 8000 100 0 0 0 0 0\n"
      "cpu0 100 0 0 800 0 0 0 0 0 0\n"
      "cpu1 500 0 100 400 0 0 0 0 0 0\n"
      "cpu3 0 0 0 1000 0 0 0 0\n"
      "intr 1 2 3\n";
  const std::string after =
      "cpu  1000 0 400 9000 100 0 0 0 0 0\n"
      "cpu0 100 0 0 900 0 0 0 0 0 0\n"   // 100 ticks, all idle
      "cpu1 580 0 110 410 0 0 0 0 0 0\n"  // 100 ticks, 10 idle
      "cpu3 25 0 25 1020 30 0 0 0\n"      // 100 ticks, 20 idle and 30 waiting
      "ctxt 5\n";
  const ProcessorTicks a = ParseProcessorTicks(before), b = ParseProcessorTicks(after);
  ASSERT_EQ(b.Total.size(), 4u);
  // Waiting counts as idle: 1020 + 30 = 1050. The total of cpu3 goes from 1000 to 1100 and its
  // idle ticks from 1000 to 1050, so its busy share is 1 - 50 / 100 = 0.5.
  EXPECT_EQ(b.Idle[3], 1050u);
  const std::vector<double> busy = BusyShares(a, b);
  ASSERT_EQ(busy.size(), 4u);
  EXPECT_DOUBLE_EQ(busy[0], 0.0);
  EXPECT_DOUBLE_EQ(busy[1], 0.9);
  EXPECT_DOUBLE_EQ(busy[2], 0.0) << "no line: no advance";
  EXPECT_DOUBLE_EQ(busy[3], 0.5);
  EXPECT_TRUE(ParseProcessorTicks("").Total.empty());
}

TEST(FreeCores, CgroupQuotas) {
  struct Row {
    const char* text;
    double cores;
  };
  // Quota divided by period, with 0.0 for no limit. A missing period is taken as 100000, so 50000
  // alone gives 0.5; a zero period gives no limit.
  for (const Row& r : std::vector<Row>{{"max 100000\n", 0.0},
                                      {"200000 100000\n", 2.0},
                                      {"150000 100000", 1.5},
                                      {"50000", 0.5},
                                      {"", 0.0},
                                      {"garbage 100000", 0.0},
                                      {"100000 0", 0.0}})
    EXPECT_DOUBLE_EQ(CpuMaxCores(r.text), r.cores) << r.text;
  EXPECT_DOUBLE_EQ(CfsQuotaCores("-1\n", "100000\n"), 0.0);
  EXPECT_DOUBLE_EQ(CfsQuotaCores("400000\n", "100000\n"), 4.0);
  EXPECT_DOUBLE_EQ(CfsQuotaCores("", ""), 0.0);
}

TEST(FreeCores, TheMachineAnswersWithinItsMask) {
  // The real count depends on the machine that runs the test, so only the lower bound of one is
  // asserted.
  const int free = MachineFreeCores();
  EXPECT_GE(free, 1);
  {
    ScopedMachineFreeCores six(6);
    EXPECT_EQ(MachineFreeCores(), 6);
  }
  EXPECT_GE(MachineFreeCores(), 1);
}

}  // namespace
}  // namespace quorv::processor_cores_test
