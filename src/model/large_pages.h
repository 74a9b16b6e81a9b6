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

// The first write of fresh memory costs a page fault per page, in which the
// kernel (and on a virtual machine the host too) finds and clears the page,
// one page after the other when one thread writes the block. On the 8-core
// test machine the sparse factor of the 50 x 50 x 10 building (1.05 GB)
// factorised in 4.3 s on fresh memory and in 3.0 s with the memory first
// written by eight threads at once; the 30 x 30 x 10 building's (300 MB) in
// 1.13 s and 0.85 s; for the 20 x 20 x 10 building's (106 MB) the gain was
// lost in the spread of the timings. Blocks of at least ParallelTouchBytes
// are therefore first written by several threads before their owner
// writes them.
inline constexpr std::size_t ParallelTouchBytes = std::size_t{128} << 20;
// Writes a zero byte on every page of a fresh block [p, p + bytes) (one
// whose contents do not matter yet, or are zero) from `threads` threads;
// nothing for smaller blocks or a single thread.
void TouchInParallel(void* p, std::size_t bytes, int threads);

}  // namespace quorv
