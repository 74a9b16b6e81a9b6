// The calculator's compiled-in catalogues: the nine trees' shapes and node
// grammars, the value table's families and line positions, and the pages'
// lookup rules (an exact, first match in fixed line ranges) finding every
// section once and no group heading.
#include <gtest/gtest.h>

#include <regex>

#include "model/number_format.h"
#include "propcalc/catalogue.h"

namespace quorv::catalogue_test {
namespace {

// Loaded on the first call and kept for the whole run, so the tests share one read-only copy.
const CalculatorCatalogues& Catalogues() {
  static const CalculatorCatalogues c = LoadCalculatorCatalogues();
  return c;
}
// Resources count from 1 and the trees from 0. There is no range check, so resource must name an
// existing tree.
const CatalogueTree& Tree(int resource) { return Catalogues().trees[static_cast<std::size_t>(resource - 1)]; }

int CountAtDepth(const CatalogueTree& t, int depth) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const CatalogueNode& n) { return n.depth == depth; }));
}

TEST(CalculatorCatalogue, ParserHangsNodesByTheirTabs) {
  // The text mixes \r\n with one bare \n after d, so both line ends are covered, and the final one
  // must not add a seventh node. Parents are indices into the flat list: c hangs from b at 1, d
  // from a at 0.
  const CatalogueTree t = ParseCatalogueTree("a\r\n\tb\r\n\t\tc\r\n\td\ne\r\n\t\t\tf\r\n");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[2].parent, 1);
  EXPECT_EQ(t[3].parent, 0);
  EXPECT_EQ(t[4].depth, 0);
  EXPECT_EQ(t[5].depth, 1);  // a jump of two levels hangs from the deepest node there is
  EXPECT_EQ(t[5].parent, 4);
  EXPECT_EQ(t[5].text, "f");
}

TEST(CalculatorCatalogue, TreesHaveTheirLinesLevelsAndGrammars) {
  // lines is the sum of perDepth, such as 2 + 34 + 154 = 190 for resource 4, so a node at an
  // unlisted depth would make the counts disagree. The \1 in some patterns demands equal sides:
  // T25x25x3.5 fits, T25x30x3.5 doesn't.
  struct Case {
    int resource, lines;
    std::vector<int> perDepth;
    const char* first;
    std::regex leaf;  // the deepest level's texts
  } cases[] = {
      {1, 92, {28, 64}, "Custom-designed section", std::regex(R"(\d+x\d+x\d+(\.\d+)?)")},
      {2, 68, {17, 51}, "Custom-designed section",
       std::regex(R"((\d+ )?(\d+/)?\d+" pipe diameter:\d+(,\d+)?x\d+,\d+)")},
      {3, 37, {37}, "Custom-designed section", std::regex(R"(R\.S\. section :(\d+)x\1|Custom-designed section)")},
      {4, 190, {2, 34, 154}, "Hot rolled U section", std::regex(R"(CR U\d+x\d+x\d+(\.\d+)?)")},
      {5, 87, {4, 83}, "Hot rolled I section",
       std::regex(R"(HR I\d+x\d+|IPE \d+x\d+|IPB;HE-B \d+x\d+|I PBI;\(HE-A\) \d+ \d+x\d+)")},
      {6, 12, {12}, "T20x20x3", std::regex(R"(T(\d+)x\1x\d+(\.\d+)?)")},
      {7, 128, {21, 107}, "Custom-designed section", std::regex(R"(R\. section \d+x\d+)")},
      {8, 40, {40}, "Custom-designed section",
       std::regex(R"(Circ\.solid section diameter:\d+|Custom-designed section)")},
      {9, 204, {2, 31, 171}, "Hot rolled L section", std::regex(R"((CR )?L section \d+x\d+x\d+(\.\d+)?)")},
  };
  for (const Case& c : cases) {
    const CatalogueTree& t = Tree(c.resource);
    ASSERT_EQ(static_cast<int>(t.size()), c.lines) << c.resource;
    for (std::size_t d = 0; d < c.perDepth.size(); ++d)
      EXPECT_EQ(CountAtDepth(t, static_cast<int>(d)), c.perDepth[d]) << c.resource << " depth " << d;
    EXPECT_EQ(t[0].text, c.first);
    // Trees 3 and 8 have one level, so their first entry, "Custom-designed section", is itself a
    // leaf and their patterns have to allow it.
    const int deepest = static_cast<int>(c.perDepth.size()) - 1;
    for (const CatalogueNode& n : t)
      if (n.depth == deepest) {
        EXPECT_TRUE(std::regex_match(n.text, c.leaf)) << c.resource << ": " << n.text;
      }
  }
  // The nodes the pages' first visits select, and the entries the pages name.
  EXPECT_EQ(Tree(1)[1].text, "20x20");
  EXPECT_EQ(Tree(9)[0].text, "Hot rolled L section");
  const auto has = [](int r, const std::string& text) {
    const CatalogueTree& t = Tree(r);
    return std::any_of(t.begin(), t.end(), [&](const CatalogueNode& n) { return n.text == text; });
  };
  const std::pair<int, const char*> named[] = {
      {1, "40x20"}, {1, "40x20x2"}, {1, "120x60x4"}, {2, "1/2\" pipe diameter:21,3"},
      {2, "1/2\" pipe diameter:21,3x2,3"}, {3, "R.S. section :5x5"}, {3, "R.S. section :20x20"},
      {3, "R.S. section :180x180"}, {8, "Circ.solid section diameter:4"},
      {8, "Circ.solid section diameter:20"}, {8, "Circ.solid section diameter:200"},
      {7, "Ribbon section 10x..."}, {7, "Ribbon section 20x..."}, {7, "R. section 10x3"},
      {7, "R. section 20x5"}, {7, "R. section 140x20"}, {4, "Cold rolled U section"},
      {4, "CR U20x..."}, {4, "CR U20x20x1.5"}, {4, "HR U50x38"}, {5, "I section IPE;EUR 19"},
      {5, "I section IPB;EUR 53(HE-B)"}, {5, "I section I PBI;EUR 53(HE-A)"}, {5, "IPE 80x46"},
      {5, "IPB;HE-B 100x100"}, {5, "I PBI;(HE-A) 100 96x100"}, {5, "I PBI;(HE-A) 1000 990x300"},
      {6, "T25x25x3.5"}, {6, "T100x100x11"}, {9, "L section 20x..."}, {9, "Cold rolled L section"},
      {9, "CR L section 30x30x2"}, {9, "CR L section 40x20x2"}, {9, "L section 25x40x4"}};
  for (const auto& [r, text] : named) EXPECT_TRUE(has(r, text)) << text;
}

// Lines [from, to] of the table where `text` stands.
int Occurrences(const std::vector<std::string>& table, const std::string& text,
                const std::vector<std::pair<int, int>>& ranges) {
  // Counts on instead of stopping at the first hit, so that a duplicate shows. Ranges include both
  // ends and are cut at the last line: [2150, 3450] ends at 3430 in a table of 3431.
  int found = 0;
  for (const auto& [from, to] : ranges)
    for (int i = from; i <= std::min(to, static_cast<int>(table.size()) - 1); ++i)
      if (table[static_cast<std::size_t>(i)] == text) ++found;
  return found;
}

TEST(CalculatorCatalogue, ValueTableHoldsTheFamiliesWhereThePagesLook) {
  const std::vector<std::string>& table = Catalogues().valueTable;
  ASSERT_EQ(table.size(), 3431u);
  EXPECT_EQ(table[0], "HR U50x38");
  EXPECT_EQ(table[1202], "IPE 80x46");
  // A family fills its lines, both ends included, with records of a name followed by record - 1
  // numbers. The HR U family has 112 lines, thus 14 sections of 8. Each family starts right after
  // the one before, and the last ends at 3430, so together they cover the whole table.
  struct Family {
    int from, to, record;
    std::regex name;
  } families[] = {
      {0, 111, 8, std::regex("HR U.*")},          {112, 247, 8, std::regex("HR I.*")},
      {248, 343, 8, std::regex("T.*")},           {344, 1071, 7, std::regex("L section .*")},
      {1072, 1201, 2, std::regex(".* mm steel plate")}, {1202, 1345, 8, std::regex("IPE .*")},
      {1346, 1537, 8, std::regex("IPB;HE-B .*")}, {1538, 1729, 8, std::regex("I PBI;\\(HE-A\\) .*")},
      {1730, 2198, 7, std::regex("CR L section .*")}, {2199, 3430, 8, std::regex("CR U.*")},
  };
  for (const Family& f : families) {
    for (int i = f.from; i <= f.to; i += f.record) {
      EXPECT_TRUE(std::regex_match(table[static_cast<std::size_t>(i)], f.name)) << i;
      for (int k = 1; k < f.record; ++k) {
        // Only the success of the parse counts. A line too many or too few shifts the records
        // after it, so a name lands where a number is expected.
        double v = 0.0;
        EXPECT_TRUE(ParseReal(table[static_cast<std::size_t>(i + k)], v)) << i + k;
      }
    }
  }
  EXPECT_EQ(table[1072], "0.5 mm steel plate");
  EXPECT_EQ(table[1073], "3.925");
  // Every L record bends more easily about its vertical axis.
  for (int i : {344, 1730})
    for (int r = i; r < (i == 344 ? 1072 : 2199); r += 7) {
      double iy = 0, iz = 0;
      ParseReal(table[static_cast<std::size_t>(r + 3)], iy);
      ParseReal(table[static_cast<std::size_t>(r + 4)], iz);
      EXPECT_GE(iy, iz) << table[static_cast<std::size_t>(r)];
    }

  // The pages' lookups: each section once in its page's ranges, no heading.
  const std::pair<int, std::vector<std::pair<int, int>>> pages[] = {
      {4, {{0, 500}, {2150, 3450}}}, {5, {{0, 300}, {1200, 1800}}}, {6, {{0, 500}}}, {9, {{0, 3430}}}};
  for (const auto& [resource, ranges] : pages) {
    const CatalogueTree& t = Tree(resource);
    for (std::size_t k = 0; k < t.size(); ++k) {
      // A node is a heading if the next one lies deeper, so the last node can't be one. Headings
      // must not occur in the searched ranges, or a lookup by text would take a group for a
      // section.
      const bool heading = k + 1 < t.size() && t[k + 1].depth > t[k].depth;
      EXPECT_EQ(Occurrences(table, t[k].text, ranges), heading ? 0 : 1) << t[k].text;
    }
  }
}

// The load's time is measured in bench/.
TEST(CalculatorCatalogue, LoadsTheWholeValueTable) {
  // A fresh load, not the copy the other tests share.
  const CalculatorCatalogues c = LoadCalculatorCatalogues();
  EXPECT_EQ(c.valueTable.size(), 3431u);
}

}  // namespace
}  // namespace quorv::catalogue_test
