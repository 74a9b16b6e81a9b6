#include "model/processor_cores.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace quorv {

namespace {

std::atomic<int> forcedFreeCores{0};

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> Number(std::string_view s) {
  s = Trimmed(s);
  double v = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int> AffinityProcessors() {
  std::vector<int> allowed;
  for (int size = 1024; size <= 65536; size *= 4) {
    cpu_set_t* set = CPU_ALLOC(size);
    if (!set) break;
    const std::size_t bytes = CPU_ALLOC_SIZE(size);
    CPU_ZERO_S(bytes, set);
    if (sched_getaffinity(0, bytes, set) == 0) {
      for (int p = 0; p < size; ++p)
        if (CPU_ISSET_S(p, bytes, set)) allowed.push_back(p);
      CPU_FREE(set);
      return allowed;
    }
    CPU_FREE(set);
  }
  const unsigned n = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned p = 0; p < n; ++p) allowed.push_back(static_cast<int>(p));
  return allowed;
}

// The smallest quota of the process's cgroup and those above it.
double CgroupQuotaCores() {
  std::istringstream lines(FileText("/proc/self/cgroup"));
  std::string line;
  double quota = 0.0;
  const auto take = [&quota](double q) {
    if (q > 0.0) quota = quota > 0.0 ? std::min(quota, q) : q;
  };
  const auto walk = [](std::string path, auto&& visit) {
    for (;;) {
      visit(path);
      if (path.empty() || path == "/") break;
      const std::size_t slash = path.find_last_of('/');
      path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
  };
  while (std::getline(lines, line)) {
    // hierarchy-ID:controller-list:cgroup-path
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      walk(path, [&](const std::string& p) {
        take(CpuMaxCores(FileText("/sys/fs/cgroup" + (p == "/" ? "" : p) + "/cpu.max")));
      });
      continue;
    }
    std::istringstream names(controllers);
    std::string name;
    bool cpu = false;
    while (std::getline(names, name, ',')) cpu = cpu || name == "cpu";
    if (!cpu) continue;
    for (const std::string& mount : {"/sys/fs/cgroup/" + controllers, std::string("/sys/fs/cgroup/cpu")})
      walk(path, [&](const std::string& p) {
        const std::string dir = mount + (p == "/" ? "" : p);
        take(CfsQuotaCores(FileText(dir + "/cpu.cfs_quota_us"),
                           FileText(dir + "/cpu.cfs_period_us")));
      });
  }
  return quota;
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One reading of the machine: the processors' ticks, this process's
// processor time and the time it was taken.
struct Reading {
  ProcessorTicks ticks;
  double ownSeconds = 0.0;
  std::chrono::steady_clock::time_point at;
};

Reading Read() {
  Reading r;
  r.ticks = ParseProcessorTicks(FileText("/proc/stat"));
  r.ownSeconds = ProcessSeconds();
  r.at = std::chrono::steady_clock::now();
  return r;
}

// The shortest window that the kernel's tick (10 ms) resolves to a few
// steps per processor, and the oldest reading still taken as "now".
constexpr std::chrono::milliseconds ShortestWindow{20};
constexpr std::chrono::milliseconds OldestWindow{1000};

std::mutex readingLock;
std::optional<Reading> lastReading;

// A first reading as the program starts, so that the first factorisation
// that asks seldom waits for its window.
[[maybe_unused]] const bool startReading = [] {
  std::lock_guard<std::mutex> lock(readingLock);
  lastReading = Read();
  return true;
}();

}  // namespace

int FreeCores(const CoreSample& sample) {
  const int allowed = std::max(1, static_cast<int>(sample.Allowed.size()));
  double idle = 0.0;
  for (int p : sample.Allowed) {
    const double busy = p >= 0 && static_cast<std::size_t>(p) < sample.BusyShare.size()
                            ? sample.BusyShare[static_cast<std::size_t>(p)]
                            : 0.0;
    // Written so that a share that is not a number counts as idle.
    idle += 1.0 - (busy > 0.0 ? std::min(busy, 1.0) : 0.0);
  }
  if (sample.OwnCores > 0.0) idle += sample.OwnCores;
  int free = static_cast<int>(std::lround(std::min(idle, static_cast<double>(allowed))));
  if (sample.QuotaCores > 0.0)
    free = std::min(free, static_cast<int>(std::floor(sample.QuotaCores + 1e-9)));
  return std::clamp(free, 1, allowed);
}

int MachineFreeCores() {
  if (const int forced = forcedFreeCores.load(); forced > 0) return forced;
  std::lock_guard<std::mutex> lock(readingLock);
  const auto now = std::chrono::steady_clock::now();
  if (!lastReading || now - lastReading->at < ShortestWindow || now - lastReading->at > OldestWindow) {
    lastReading = Read();
    std::this_thread::sleep_for(ShortestWindow);
  }
  const Reading after = Read();
  CoreSample sample;
  sample.Allowed = AffinityProcessors();
  sample.QuotaCores = CgroupQuotaCores();
  sample.BusyShare = BusyShares(lastReading->ticks, after.ticks);
  const double window = std::chrono::duration<double>(after.at - lastReading->at).count();
  if (window > 0.0) sample.OwnCores = std::max(0.0, after.ownSeconds - lastReading->ownSeconds) / window;
  lastReading = after;
  return FreeCores(sample);
}

ScopedMachineFreeCores::ScopedMachineFreeCores(int cores) : before_(forcedFreeCores.load()) {
  forcedFreeCores = cores;
}

ScopedMachineFreeCores::~ScopedMachineFreeCores() {
  forcedFreeCores = before_;
}

ProcessorTicks ParseProcessorTicks(std::string_view procStat) {
  ProcessorTicks t;
  while (!procStat.empty()) {
    const std::size_t end = std::min(procStat.find('\n'), procStat.size());
    std::string_view line = procStat.substr(0, end);
    procStat.remove_prefix(std::min(end + 1, procStat.size()));
    if (line.size() < 4 || line.substr(0, 3) != "cpu" || line[3] < '0' || line[3] > '9') continue;
    line.remove_prefix(3);
    std::size_t cpu = 0;
    const auto [afterNumber, error] = std::from_chars(line.data(), line.data() + line.size(), cpu);
    if (error != std::errc() || cpu > 65535) continue;
    line.remove_prefix(static_cast<std::size_t>(afterNumber - line.data()));
    // user nice system idle iowait irq softirq steal (guest times are
    // already within user and nice).
    std::uint64_t fields[8] = {};
    int read = 0;
    for (; read < 8; ++read) {
      line = Trimmed(line);
      const auto [next, bad] = std::from_chars(line.data(), line.data() + line.size(), fields[read]);
      if (bad != std::errc()) break;
      line.remove_prefix(static_cast<std::size_t>(next - line.data()));
    }
    if (read < 4) continue;
    if (t.Total.size() <= cpu) {
      t.Total.resize(cpu + 1, 0);
      t.Idle.resize(cpu + 1, 0);
    }
    std::uint64_t total = 0;
    for (int k = 0; k < read; ++k) total += fields[k];
    t.Total[cpu] = total;
    t.Idle[cpu] = fields[3] + fields[4];
  }
  return t;
}

std::vector<double> BusyShares(const ProcessorTicks& before, const ProcessorTicks& after) {
  std::vector<double> shares(after.Total.size(), 0.0);
  for (std::size_t p = 0; p < after.Total.size() && p < before.Total.size(); ++p) {
    if (after.Total[p] <= before.Total[p]) continue;
    const double total = static_cast<double>(after.Total[p] - before.Total[p]);
    const double idle =
        after.Idle[p] >= before.Idle[p] ? static_cast<double>(after.Idle[p] - before.Idle[p]) : 0.0;
    shares[p] = std::clamp(1.0 - idle / total, 0.0, 1.0);
  }
  return shares;
}

double CpuMaxCores(std::string_view cpuMax) {
  cpuMax = Trimmed(cpuMax);
  const std::size_t blank = cpuMax.find(' ');
  const std::string_view quota = cpuMax.substr(0, blank);
  if (quota == "max" || quota.empty()) return 0.0;
  const std::optional<double> q = Number(quota);
  const std::optional<double> period =
      blank == std::string_view::npos ? std::optional<double>(100000.0) : Number(cpuMax.substr(blank + 1));
  if (!q || !period || !(*q > 0.0) || !(*period > 0.0)) return 0.0;
  return *q / *period;
}

double CfsQuotaCores(std::string_view quotaUs, std::string_view periodUs) {
  const std::optional<double> q = Number(quotaUs), period = Number(periodUs);
  if (!q || !period || !(*q > 0.0) || !(*period > 0.0)) return 0.0;
  return *q / *period;
}

}  // namespace quorv
