#include "model/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace quorv {

void AdviseLargePages(void* p, std::size_t bytes) {
  if (!p || bytes < LargePageBytes) return;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t first = (start + LargePageBytes - 1) & ~(LargePageBytes - 1);
  const std::uintptr_t end = (start + bytes) & ~(LargePageBytes - 1);
  // Fresh blocks this large come straight from mmap, untouched: the pages
  // are large from their first write.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void TouchInParallel(void* p, std::size_t bytes, int threads) {
  if (!p || bytes < ParallelTouchBytes || threads <= 1) return;
  constexpr std::size_t Page = 4096;
  auto* bytesOf = static_cast<volatile unsigned char*>(p);
  const std::size_t pages = (bytes + Page - 1) / Page;
  const auto count = static_cast<std::size_t>(threads);
  const auto touch = [=](std::size_t part) {
    for (std::size_t page = pages * part / count; page < pages * (part + 1) / count; ++page)
      bytesOf[page * Page] = 0;
  };
  // Called from CHOLMOD's allocations, where nothing may throw: a thread
  // that cannot be started leaves its part to this one.
  std::vector<std::thread> team;
  std::size_t started = 0;
  try {
    team.reserve(count);
    for (; started + 1 < count; ++started) team.emplace_back(touch, started);
  } catch (...) {
  }
  for (std::size_t part = started; part < count; ++part) touch(part);
  for (std::thread& thread : team) thread.join();
}

}  // namespace quorv
