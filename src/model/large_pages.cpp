#include "model/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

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

}  // namespace quorv
