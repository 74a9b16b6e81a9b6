// The program's allocations on large pages where they are large (see
// model/large_pages.h). Linked into the program and the benchmarks, not
// into the core library: a test program may replace these itself (to count
// allocations).
#include <cstdlib>
#include <new>

#include "model/large_pages.h"

// The library's other forms (arrays, nothrow) call these.
void* operator new(std::size_t bytes) {
  for (;;) {
    if (void* p = std::malloc(bytes ? bytes : 1)) {
      quorv::AdviseLargePages(p, bytes);
      return p;
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
