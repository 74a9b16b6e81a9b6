// The fast band kernel: its reading of the engines' band layout as LAPACK's
// lower band, its substitutions, the pivots it refuses and its threads.
#include "model/band_cholesky.h"
#include "model/processor_cores.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace quorv::band_cholesky_test {
namespace {

using Dense = std::vector<std::vector<double>>;

// A symmetric, diagonally dominant matrix with a half band of bw - 1 whose
// entries differ everywhere, so that a transposed or shifted reading shows.
Dense BandMatrix(int n, int bw) {
  Dense a(n, std::vector<double>(n, 0.0));
  for (int i = 0; i < n; ++i) {
    a[i][i] = 20.0 + 1.5 * i;
    for (int k = 1; k < bw && i + k < n; ++k)
      a[i][i + k] = a[i + k][i] = (k % 2 ? 1.0 : -1.0) * (1.0 + 0.37 * i + 0.11 * k * k);
  }
  return a;
}

// Rows of the upper band, bw entries each, as the engines store them.
std::vector<double> RowsOfUpperBand(const Dense& a, int bw) {
  const int n = static_cast<int>(a.size());
  std::vector<double> band(static_cast<std::size_t>(n * bw), 0.0);
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < bw && r + k < n; ++k) band[r * bw + k] = a[r][r + k];
  return band;
}

// The textbook Cholesky A = L L^T, dense.
Dense DenseCholesky(const Dense& a) {
  const int n = static_cast<int>(a.size());
  Dense l(n, std::vector<double>(n, 0.0));
  for (int j = 0; j < n; ++j) {
    double d = a[j][j];
    for (int k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
    l[j][j] = std::sqrt(d);
    for (int i = j + 1; i < n; ++i) {
      double s = a[i][j];
      for (int k = 0; k < j; ++k) s -= l[i][k] * l[j][k];
      l[i][j] = s / l[j][j];
    }
  }
  return l;
}

TEST(FastBandCholesky, ReadsTheRowsOfTheUpperBandAsLapacksLowerBand) {
  struct Shape {
    int n, bw;
  };
  // Bands of 3 and 5 entries, and one wider than the matrix.
  for (const Shape shape : {Shape{6, 3}, Shape{9, 5}, Shape{3, 5}}) {
    const Dense a = BandMatrix(shape.n, shape.bw);
    std::vector<double> band = RowsOfUpperBand(a, shape.bw);
    std::vector<double> scratch;
    ASSERT_TRUE(FastBandCholesky(band.data(), shape.n, shape.bw, scratch));
    const Dense l = DenseCholesky(a);
    // Row r, slot k holds R(r, r + k) = L(r + k, r); slots past the last
    // column stay 0.
    for (int r = 0; r < shape.n; ++r)
      for (int k = 0; k < shape.bw; ++k) {
        const double v = band[r * shape.bw + k];
        if (r + k < shape.n)
          EXPECT_NEAR(v, l[r + k][r], 1e-14 * l[0][0]) << shape.n << "/" << shape.bw;
        else
          EXPECT_EQ(v, 0.0) << "slot past the last column";
      }

    // Two right-hand sides three entries apart more than a system: the
    // forward substitution leaves R^T y = b in place, the back one A x = b.
    const int stride = shape.n + 3;
    std::vector<double> b(2 * stride, 7.0);
    for (int i = 0; i < shape.n; ++i) {
      b[i] = 1.0 + i;
      b[stride + i] = std::cos(i);
    }
    std::vector<double> x = b;
    FastBandForward(band.data(), shape.n, shape.bw, x.data(), 2, stride);
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < shape.n; ++i) {
        double s = 0.0;
        for (int k = 0; k <= i; ++k) s += l[i][k] * x[c * stride + k];
        EXPECT_NEAR(s, b[c * stride + i], 1e-13);
      }
    FastBandBackward(band.data(), shape.n, shape.bw, x.data(), 2, stride);
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < shape.n; ++i) {
        double s = 0.0;
        for (int k = 0; k < shape.n; ++k) s += a[i][k] * x[c * stride + k];
        EXPECT_NEAR(s, b[c * stride + i], 1e-12);
      }
      for (int g = shape.n; g < stride; ++g) EXPECT_EQ(x[c * stride + g], 7.0) << "the gap";
    }
  }
}

TEST(FastBandCholesky, GivesUpOnEveryPivotTheReferenceMustJudge) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    double a11, a12, a22;
    bool accepted;
  };
  const std::vector<Row> rows = {
      {"sound", 4.0, 1.0, 3.0, true},
      {"a pivot 1e-6 of its diagonal", 1.0, 1.0, 1.0 + 1e-6, true},
      {"a pivot 1e-12 of its diagonal", 1.0, 1.0, 1.0 + 1e-12, false},
      {"a pivot of exactly 0", 1.0, 1.0, 1.0, false},
      {"a negative pivot", 1.0, 2.0, 1.0, false},
      {"an empty row", 0.0, 0.0, 1.0, false},
      {"not a number", 1.0, nan, 1.0, false},
  };
  std::vector<double> scratch;
  for (const Row& r : rows) {
    std::vector<double> band = {r.a11, r.a12, r.a22, 0.0};
    const FastBandTally before = FastBandCounts();
    EXPECT_EQ(FastBandCholesky(band.data(), 2, 2, scratch), r.accepted) << r.name;
    const FastBandTally after = FastBandCounts();
    EXPECT_EQ(after.accepted - before.accepted, r.accepted ? 1 : 0) << r.name;
    EXPECT_EQ(after.gaveUp - before.gaveUp, r.accepted ? 0 : 1) << r.name;
  }
}

TEST(FastBandCholesky, ThreadsOnlyForALargeBandAndOnlyOnFreeCores) {
  ScopedMachineFreeCores six(6);
  EXPECT_EQ(BandSolverThreads(30000, ThreadedHalfBand), 1) << "half band one below the rule";
  EXPECT_EQ(BandSolverThreads(30000, ThreadedHalfBand + 1), 6);
  EXPECT_EQ(BandSolverThreads(100, 1000), 1) << "a band wider than its 100 rows";
  EXPECT_EQ(BandSolverThreads(30000, 1260, 3), 3);
}

TEST(FastBandCholesky, ThePoolOpenBlasStartedIsShutAsTheProgramStarts) {
  // Found by name in the installed OpenBLAS: a version without them would
  // start every small job with a spinning worker on every core again.
  EXPECT_TRUE(BlasStartsOnOneThread());
}

// The processors this process may run on, as "2 3 4".
std::string OwnProcessors() {
  cpu_set_t own;
  CPU_ZERO(&own);
  if (sched_getaffinity(0, sizeof own, &own) != 0) return "?";
  std::string list;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &own)) list += (list.empty() ? "" : " ") + std::to_string(cpu);
  return list;
}

// The processors of this process and of its parent ("Cpus_allowed_list" of
// /proc/PID/status, as "0-3,6").
std::vector<int> ProcessorsHereAndAbove() {
  std::vector<int> cpus;
  std::istringstream own(OwnProcessors());
  for (int cpu; own >> cpu;) cpus.push_back(cpu);
  std::ifstream status("/proc/" + std::to_string(getppid()) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Cpus_allowed_list:", 0) != 0) continue;
    std::istringstream ranges(line.substr(line.find(':') + 1));
    for (std::string range; std::getline(ranges, range, ',');) {
      const std::size_t dash = range.find('-');
      const int first = std::stoi(range.substr(0, dash));
      const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
      for (int cpu = first; cpu <= last; ++cpu) cpus.push_back(cpu);
    }
  }
  std::sort(cpus.begin(), cpus.end());
  cpus.erase(std::unique(cpus.begin(), cpus.end()), cpus.end());
  return cpus;
}

// Run by the test below in a process of its own.
TEST(FastBandCholesky, DISABLED_PrintsTheProcessorsItRunsOn) {
  std::printf("processors: %s\n", OwnProcessors().c_str());
}

// A program runs on one processor while the libraries initialise, so that
// OpenBLAS starts no workers; it must have every processor it was started
// with back before anything of the program runs, else every factorisation
// would share one core. A process started on two processors (the last two
// that this one or its parent may use) shows it.
TEST(FastBandCholesky, TheProgramRunsOnTheProcessorsItWasStartedWith) {
  const std::vector<int> cpus = ProcessorsHereAndAbove();
  if (cpus.size() < 2) GTEST_SKIP() << "one processor only";
  const int a = cpus[cpus.size() - 2], b = cpus.back();
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const std::string command = "taskset -c " + std::to_string(a) + "," + std::to_string(b) +
                              " '" + self +
                              "' --gtest_also_run_disabled_tests "
                              "--gtest_filter=FastBandCholesky.DISABLED_PrintsTheProcessorsItRunsOn";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, child)) out += buffer;
  EXPECT_EQ(pclose(child), 0) << out;
  const std::string expected = "processors: " + std::to_string(a) + " " + std::to_string(b) + "\n";
  EXPECT_NE(out.find(expected), std::string::npos) << expected << out;
}

}  // namespace
}  // namespace quorv::band_cholesky_test
