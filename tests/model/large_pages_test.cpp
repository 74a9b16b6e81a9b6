// Asking for large pages, or writing a block first from several threads,
// never harms it: the whole block stays the program's, with its contents,
// and nothing outside it is touched.
#include "model/large_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quorv::large_pages_test {
namespace {

TEST(LargePages, BlocksOfEverySizeAndAlignmentStayWhole) {
  EXPECT_NO_FATAL_FAILURE(AdviseLargePages(nullptr, 3 * LargePageBytes));
  const std::size_t sizes[] = {
      0, 1, LargePageBytes - 1, LargePageBytes, LargePageBytes + 4097, 4 * LargePageBytes + 123};
  const std::size_t offsets[] = {0, 8, 4096 + 8};
  for (const std::size_t size : sizes) {
    for (const std::size_t offset : offsets) {
      // A guard byte on either side of the block.
      auto* raw = static_cast<unsigned char*>(std::malloc(size + offset + 2));
      ASSERT_NE(raw, nullptr);
      unsigned char* block = raw + offset + 1;
      block[-1] = 0xA5;
      block[size] = 0x5A;
      AdviseLargePages(block, size);
      std::memset(block, 0x3C, size);
      for (std::size_t i = 0; i < size; i += 4093) ASSERT_EQ(block[i], 0x3C) << size << " " << i;
      if (size > 0) {
        EXPECT_EQ(block[size - 1], 0x3C);
      }
      EXPECT_EQ(block[-1], 0xA5);
      EXPECT_EQ(block[size], 0x5A);
      std::free(raw);
    }
  }
}

// A block first written in parallel keeps the zeros it was given, to its
// last byte, whatever the number of threads.
TEST(LargePages, ATouchedBlockStaysZero) {
  const std::size_t size = ParallelTouchBytes + 4097;
  for (const int threads : {1, 3, 8}) {
    auto* block = static_cast<unsigned char*>(std::calloc(size, 1));
    ASSERT_NE(block, nullptr);
    AdviseLargePages(block, size);
    TouchInParallel(block, size, threads);
    EXPECT_EQ(std::count(block, block + size, 0), static_cast<std::ptrdiff_t>(size)) << threads;
    std::free(block);
  }
  EXPECT_NO_FATAL_FAILURE(TouchInParallel(nullptr, size, 4));
}

}  // namespace
}  // namespace quorv::large_pages_test
