// The evaluations along beams run per beam and case in the whole-frame plots,
// the envelopes and the design option: once the evaluation state has its
// arrays they allocate nothing. The program's operator new counts here.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "beam_evaluation_fixture.h"

namespace quorv::beam_evaluation_allocations_2d_test {
std::atomic<long> allocations{0};
}  // namespace quorv::beam_evaluation_allocations_2d_test

// The replacement stands at global scope, where the language looks for it.
// Every form that gives or takes back a block of malloc's is replaced, so
// that no block of the library's own forms comes back to a free of ours (a
// sanitizer reports the pair); the aligned forms stay the library's, pair
// with each other and are not counted.
namespace quorv::beam_evaluation_allocations_2d_test {
inline void* Counted(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
}  // namespace quorv::beam_evaluation_allocations_2d_test

void* operator new(std::size_t n) {
  if (void* p = quorv::beam_evaluation_allocations_2d_test::Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = quorv::beam_evaluation_allocations_2d_test::Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return quorv::beam_evaluation_allocations_2d_test::Counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return quorv::beam_evaluation_allocations_2d_test::Counted(n);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace quorv::beam_evaluation_allocations_2d_test {
namespace {

TEST(BeamEvaluationAllocations2D, EvaluationsAllocateNothingOnceTheStateIsSized) {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(6, 0), f.Node(12, 0);
  f.Beam(1, 2, {2.1e8, 1e-2, 2e-4});
  f.Beam(2, 3, {2.1e8, 1e-2, 2e-4});
  f.Fix(1), f.Pin(3);
  f.Hinge(2, 1);
  for (int b = 1; b <= 2; ++b) {
    f.DistributedLoad(1, b, 3.0, 5.0, 270.0);
    f.PointLoad(1, b, 2.0, 7.0, 270.0);
    f.BlockLoad(2, b, 1.0, 2.0, 4.0, 3.0, 270.0);
    f.MomentLoad(2, b, 3.0, 4.0);
    f.TriangularLoad(2, b, 2.5, 6.0, 270.0);
    f.ArbitraryLoad(1, b, 270.0, {{0, 2}, {3, 2}, {5, 1}});
    f.TemperatureLoad(2, b, 0.0, 10.0, 1.2);
  }
  f.job().CombinationCount = 1;
  SetCombination(f.job(), 1, {1, 2}, {1.35, 1.5});
  f.job().SelfWeight = true;
  f.job().BeamProps.PropertyRows[0][PropDensity] = 7850.0;
  BeamEvaluationRun run(f.Build());
  ASSERT_TRUE(run.Calculate());
  const auto all = [&] {
    for (int b = 1; b <= 2; ++b) {
      for (int c = 1; c <= 2; ++c) {
        run.Base(b, c);
        run.Deflection(b);
      }
      run.Combination(b, 1);
      run.Deflection(b);
    }
  };
  all();  // sizes the state's arrays
  const long before = allocations.load();
  all();
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace quorv::beam_evaluation_allocations_2d_test
