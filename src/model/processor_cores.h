// The cores a multithreaded factorisation may take: those the process may
// run on (its affinity mask, no more than its cgroup's processor quota) less
// those other programs keep busy now.
//
// "Busy now" comes from the processors' own idle times (/proc/stat) over a
// short window, processor by processor within the mask, this process's own
// threads not counted. The machine-wide load average would neither see that
// the processors of the mask are idle while the others are busy, nor follow
// a load that came or went in the last minute. BLAS threads that wait for a
// core make a factorisation several times slower than one thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorv {

// What the rule reads of the machine.
struct CoreSample {
  // The processor numbers of the affinity mask.
  std::vector<int> Allowed;
  // The cgroup quota in cores (quota / period), 0 without one.
  double QuotaCores = 0.0;
  // By processor number: the share of the window (0 .. 1) that processor
  // was busy; a processor without a share counts as idle.
  std::vector<double> BusyShare;
  // The cores this process's own threads kept busy over the window (its
  // processor time / the window), which are not other programs' work.
  double OwnCores = 0.0;
};

// The free cores of a sample, at least 1: the idle share summed over the
// processors of the mask, this process's own use given back, rounded to
// the nearest core; at most the quota (rounded down) where there is one.
int FreeCores(const CoreSample& sample);

// The machine's free cores now, by FreeCores; the sample is taken over the
// time since the previous one, when that lies between a few milliseconds
// and a second ago, or else over a short wait.
int MachineFreeCores();

// Tests: MachineFreeCores answers `cores` while this lives.
class ScopedMachineFreeCores {
 public:
  explicit ScopedMachineFreeCores(int cores);
  ~ScopedMachineFreeCores();
  ScopedMachineFreeCores(const ScopedMachineFreeCores&) = delete;
  ScopedMachineFreeCores& operator=(const ScopedMachineFreeCores&) = delete;

 private:
  int before_;
};

// The readers of the machine's files, apart so that tests can feed them.

// Per processor number, the idle (idle + iowait) and total ticks of the
// "cpuN" lines of /proc/stat (the summary line "cpu" is not a processor).
struct ProcessorTicks {
  std::vector<std::uint64_t> Idle;
  std::vector<std::uint64_t> Total;
};
ProcessorTicks ParseProcessorTicks(std::string_view procStat);
// The busy share of each processor between two readings (0 for a
// processor that did not advance).
std::vector<double> BusyShares(const ProcessorTicks& before, const ProcessorTicks& after);

// A quota in cores from cgroup v2's cpu.max ("max 100000", "150000 100000")
// or from cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us (a quota of -1:
// none); 0 where there is none or the text is not understood.
double CpuMaxCores(std::string_view cpuMax);
double CfsQuotaCores(std::string_view quotaUs, std::string_view periodUs);

}  // namespace quorv
