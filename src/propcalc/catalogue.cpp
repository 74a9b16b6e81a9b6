/*
 * Turns the compiled-in catalogue texts into trees and a value table. LoadCalculatorCatalogues
 * fetches each text through CatalogueResource and parses resources 1 to 9 as trees; a resource
 * that does not open yields an empty text.
 */
#include "propcalc/catalogue.h"

#include <QFile>
#include <algorithm>

#include "model/cp1252.h"

namespace quorv {

CatalogueTree ParseCatalogueTree(std::string_view text) {
  CatalogueTree tree;
  std::vector<int> lastAtDepth;  // the latest node of each depth
  for (const std::string& line : SplitJobFileLines(text)) {
    std::size_t tabs = 0;
    while (tabs < line.size() && line[tabs] == '\t') ++tabs;
    // The cap keeps lastAtDepth[depth - 1] valid: after a single top-level line, a line with 3
    // tabs gets depth min(3, 1) = 1 and hangs from that node.
    const std::size_t depth = std::min(tabs, lastAtDepth.size());
    CatalogueNode node;
    node.text = line.substr(tabs);
    node.depth = static_cast<int>(depth);
    node.parent = depth == 0 ? -1 : lastAtDepth[depth - 1];
    // Dropping the deeper entries keeps later lines from hanging under a finished branch.
    lastAtDepth.resize(depth);
    lastAtDepth.push_back(static_cast<int>(tree.size()));
    tree.push_back(std::move(node));
  }
  return tree;
}

std::string CatalogueResource(int number) {
  const QString name = number == 11 ? QStringLiteral(":/propcalc/values.txt")
                                    : QStringLiteral(":/propcalc/tree_%1.txt").arg(number);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

CalculatorCatalogues LoadCalculatorCatalogues() {
  CalculatorCatalogues c;
  for (int i = 0; i < CatalogueTreeCount; ++i)
    c.trees[static_cast<std::size_t>(i)] = ParseCatalogueTree(CatalogueResource(i + 1));
  c.valueTable = SplitJobFileLines(CatalogueResource(11));
  return c;
}

}  // namespace quorv
