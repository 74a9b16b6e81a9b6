// Asking for large pages never harms a block: whatever its size and
// alignment, the whole block stays the program's to write and read, and
// nothing outside it is touched.
#include "model/large_pages.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorv::large_pages_test
