// The program's allocations on large pages where they are large (see
// model/large_pages.h). Linked into the program and the benchmarks, not
// into the core library: a test program may replace these itself (to count
// allocations).
//
// Every form of the global operator new and operator delete is replaced, so
// that memory from any of them goes back through the matching one (malloc and
// free, or the aligned kin of malloc): the library's own forms would pair a
// block of theirs with a free of ours, which a sanitizer rightly reports.
#include <cstdlib>
#include <new>

#include "model/large_pages.h"

namespace {

// Plain blocks: malloc, the standard new-handler loop, large pages.
void* Allocate(std::size_t bytes) {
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

// Over-aligned blocks: the alignment is a power of two (the language sees
// to it) and at least that of a pointer for posix_memalign.
void* AllocateAligned(std::size_t bytes, std::align_val_t alignment) {
  std::size_t align = static_cast<std::size_t>(alignment);
  if (align < sizeof(void*)) align = sizeof(void*);
  for (;;) {
    void* p = nullptr;
    if (::posix_memalign(&p, align, bytes ? bytes : 1) == 0) {
      quorv::AdviseLargePages(p, bytes);
      return p;
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

template <class F>
void* WithoutThrowing(F allocate) noexcept {
  try {
    return allocate();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return WithoutThrowing([bytes] { return Allocate(bytes); });
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return WithoutThrowing([bytes] { return Allocate(bytes); });
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
  return AllocateAligned(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
  return AllocateAligned(bytes, alignment);
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return WithoutThrowing([=] { return AllocateAligned(bytes, alignment); });
}
void* operator new[](std::size_t bytes, std::align_val_t alignment,
                     const std::nothrow_t&) noexcept {
  return WithoutThrowing([=] { return AllocateAligned(bytes, alignment); });
}

// posix_memalign's blocks are freed by free, like malloc's.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
