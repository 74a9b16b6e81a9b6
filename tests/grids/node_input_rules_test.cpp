/*
 * Checks the texts and rules behind node input: unit texts, nodal masses and coinciding nodes. The
 * node tests fill a job in a fixed order: the count first, then the array lengths, then the
 * entries. Entries are stored from index 0, while results name nodes from 1.
 */
#include "grids/node_input_rules.h"

#include <gtest/gtest.h>

namespace quorv::node_input_rules_test {
namespace {

TEST(NodeInputRules, UnitTextsOfEveryUnitSystem) {
  struct Case {
    bool iso;
    int no;
    const char *length, *mass, *inertia;
  };
  const Case cases[] = {
      {true, 1, "[m]", "  [kg]", "      [kg.m2]"},    {true, 2, "[mm]", "  [kg]", "      [kg.mm2]"},
      {true, 3, "[m]", "  [kg]", "      [kg.m2]"},    {true, 4, "[mm]", "  [kg]", "      [kg.mm2]"},
      {false, 1, "[in]", "  [lb]", "      [lb.in2]"},  {false, 2, "[ft]", "  [lb]", "      [lb.ft2]"},
      {false, 3, "[yd]", "  [lb]", "      [lb.yd2]"},  {false, 4, "[in]", "  [cwt]", "      [cwt.in2]"},
      {false, 5, "[ft]", "  [cwt]", "      [cwt.ft2]"}, {false, 6, "[yd]", "  [cwt]", "      [cwt.yd2]"},
  };
  for (const Case& c : cases) {
    const TUnitSystem u{c.iso, static_cast<std::uint8_t>(c.no)};
    // The comparison is exact, so the leading blanks of the mass and inertia texts count too.
    EXPECT_EQ(BracketedLengthUnit(u), c.length);
    EXPECT_EQ(MassUnitRow(u), c.mass);
    EXPECT_EQ(InertiaUnitRow(u), c.inertia);
  }
}

Job Masses(std::initializer_list<std::array<double, 2>> values) {
  Job job;
  job.NodeCount = static_cast<int>(values.size());
  SetNodeArrayLengths(job);
  int n = 0;
  for (const auto& v : values) job.NodeMasses[n++] = {v[0], v[1], 0, 0};
  return job;
}

TEST(NodeInputRules, FirstNegativeMassAndMassesPresent) {
  // Node order decides before the kind of mass: node 2 is reported for its second value (1593),
  // although node 3 has a negative first value. In the next check both values of node 2 are
  // negative and the first one wins (1592).
  EXPECT_EQ(FirstNegativeMass(Masses({{0, 0}, {0, -1}, {-1, 0}})), (std::pair<int, std::int32_t>{1593, 2}));
  EXPECT_EQ(FirstNegativeMass(Masses({{1, 0}, {-1, -1}})), (std::pair<int, std::int32_t>{1592, 2}));
  EXPECT_EQ(FirstNegativeMass(Masses({{0, 0}, {5, 2}})), (std::pair<int, std::int32_t>{0, 0}));
  EXPECT_FALSE(MassesFromValues(Masses({{0, 0}, {0, 0}})));
  EXPECT_TRUE(MassesFromValues(Masses({{0, 0}, {0, 0.5}})));
}

TEST(NodeInputRules, EqualCoordinatesAreExact) {
  Job job;
  job.NodeCount = 4;
  SetNodeArrayLengths(job);
  job.NodeCoords[0] = {1.0, 2.0, 0};
  job.NodeCoords[1] = {1.0, 2.0, 0};
  job.NodeCoords[2] = {1.000001, 2.0, 0};
  job.NodeCoords[3] = {1.0, 2.0, 0};
  using P = std::pair<std::int32_t, std::int32_t>;
  // Three equal nodes give every pair once, lower number first; node 3, off by 0.000001, matches
  // none.
  EXPECT_EQ(EqualCoordinatePairs(job), (std::vector<P>{{1, 2}, {1, 4}, {2, 4}}));
}

}  // namespace
}  // namespace quorv::node_input_rules_test
