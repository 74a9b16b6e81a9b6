// The displacements of a node do not depend on how the user numbered the
// nodes, nor on the renumbering, for small and large jobs.
#include <gtest/gtest.h>

#include "engine_3d_fixture.h"

namespace quorv::node_numbering_3d_test {
namespace {

constexpr double E = 2.1e8, Iy = 1e-4, P = 10.0;

// A straight cantilever of `elements` beams along X, fixed at node 1, with
// a tip load along Z at node elements + 1.
Job StraightCantilever(std::int32_t elements, double length) {
  FrameBuilder3D f;
  for (std::int32_t n = 0; n <= elements; ++n) f.Node(length * n / elements, 0, 0);
  for (std::int32_t n = 1; n <= elements; ++n) f.Beam(n, n + 1);
  f.Fix(1);
  f.NodalLoad(1, elements + 1, {0, 0, P, 0, 0, 0});
  return f.Build();
}

// The number a shuffle gave the node that had number `node`.
std::int32_t Renumbered(const Job& before, const Job& after, std::int32_t node) {
  const auto& c = before.NodeCoords[static_cast<std::size_t>(node - 1)];
  for (std::int32_t n = 1; n <= after.NodeCount; ++n)
    if (after.NodeCoords[static_cast<std::size_t>(n - 1)] == c) return n;
  return 0;
}

TEST(NodeNumbering3D, LongCantileversGiveTheTipDeflectionWhateverTheNumbering) {
  for (std::int32_t elements : {255, 300}) {
    // Beams of unit length keep the stiffness terms of one order; the condition of
    // a chain grows with the fourth power of its length, so its round-off reaches 1e-7.
    const double L = elements;
    const double tip = P * L * L * L / (3 * E * Iy);
    const Job plain = StraightCantilever(elements, L);
    Job shuffled = plain;
    ShuffleNodeNumbers3D(shuffled, 12345);
    const std::int32_t shuffledTip = Renumbered(plain, shuffled, elements + 1);
    ASSERT_NE(shuffledTip, 0);
    for (bool renumber : {true, false}) {
      EngineRun3D a(plain, renumber);
      ASSERT_TRUE(a.Run()) << elements << " renumber " << renumber;
      EXPECT_TRUE(Relative(a.D(elements + 1, 2), tip, 1e-6)) << elements;
      EngineRun3D b(shuffled, renumber);
      ASSERT_TRUE(b.Run()) << elements << " shuffled, renumber " << renumber;
      EXPECT_TRUE(Relative(b.D(shuffledTip, 2), tip, 1e-6)) << elements << " shuffled";
    }
  }
}

TEST(NodeNumbering3D, SeparateCantileversEachGiveTheirOwnDeflection) {
  const double L = 2.0;
  FrameBuilder3D f;
  for (std::int32_t i = 0; i < 200; ++i) {
    const auto base = f.Node(i, 0, 0);
    const auto tip = f.Node(i, L, 0);
    f.Beam(base, tip);
    f.Fix(base);
    f.NodalLoad(1, tip, {0, 0, P * (1 + i % 3), 0, 0, 0});
  }
  EngineRun3D run(f.Build());
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.ui.TextNumbers(), std::vector<int>{4447});  // the separate parts
  for (std::int32_t i = 0; i < 200; ++i)
    ASSERT_TRUE(Relative(run.D(2 * i + 2, 2), P * (1 + i % 3) * L * L * L / (3 * E * Iy), 1e-9))
        << "cantilever " << i + 1;
}

TEST(NodeNumbering3D, BuildingFrameIsTheSameShuffledAndRenumbered) {
  const Job plain = BuildingFrame3D(3, 2, 3);
  Job shuffled = plain;
  ShuffleNodeNumbers3D(shuffled, 7);
  EngineRun3D reference(plain, false);
  ASSERT_TRUE(reference.Run());
  for (bool renumber : {true, false}) {
    EngineRun3D run(shuffled, renumber);
    ASSERT_TRUE(run.Run());
    for (std::int32_t n = 1; n <= plain.NodeCount; ++n)
      for (int k = 0; k < 6; ++k) {
        const double expected = reference.D(n, k);
        ASSERT_NEAR(run.D(Renumbered(plain, shuffled, n), k), expected,
                    1e-9 * std::abs(expected) + 1e-15)
            << "node " << n << " component " << k;
      }
  }
}

}  // namespace
}  // namespace quorv::node_numbering_3d_test
