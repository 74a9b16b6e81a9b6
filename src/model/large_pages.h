// Large blocks of memory on the kernel's large (2 MiB) pages.
//
// The big arrays of a large frame (the job's per-beam tables, the result
// arrays, the sparse factor of about a gigabyte) are written once from end
// to end, and the factor is then read and written all over. On 4 KiB pages
// that costs a page fault per page on the first write and a translation
// miss on nearly every scattered access; on large pages the 50 x 50 x 10
// building computed in three quarters of the time. The kernel gives large
// pages to ordinary memory only where a program asks for them (the usual
// "madvise" setting of transparent huge pages), so every allocation of at
// least a large page asks: the program's own through the global operator
// new of app/large_page_allocations.cpp, CHOLMOD's through its allocation
// hooks.
#pragma once

#include <cstddef>

namespace quorv {

inline constexpr std::size_t LargePageBytes = std::size_t{2} << 20;

// Asks for large pages over the whole large pages inside [p, p + bytes);
// a request the kernel does not take changes nothing.
void AdviseLargePages(void* p, std::size_t bytes);

}  // namespace quorv
