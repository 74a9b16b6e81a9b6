// The calculator's built-in catalogues: nine trees of section names (one
// node a line, its depth the number of leading tabs) and the value table the
// pages look sections up in. They are compiled into the program as
// resources (":/propcalc/tree_<n>.txt", ":/propcalc/values.txt").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

struct CatalogueNode {
  std::string text;
  int depth = 0;
  int parent = -1;  // index of the parent node; -1 at the top level
};

// The nodes in load order: the flat index the pages scan.
using CatalogueTree = std::vector<CatalogueNode>;

// A tree from its text; a line deeper than one below its predecessor hangs
// from the deepest node there is.
CatalogueTree ParseCatalogueTree(std::string_view text);

inline constexpr int CatalogueTreeCount = 9;

struct CalculatorCatalogues {
  std::array<CatalogueTree, CatalogueTreeCount> trees;  // resource 1 .. 9
  std::vector<std::string> valueTable;                  // one entry a line
};

// The bytes of a compiled-in catalogue: tree 1 .. 9, or 11 for the value
// table; empty when there is none.
std::string CatalogueResource(int number);
CalculatorCatalogues LoadCalculatorCatalogues();

}  // namespace quorv
