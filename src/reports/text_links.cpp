/*
 * Scans a text for http, https and mailto addresses and finds the one under a given position;
 * FindLinks returns them in text order without overlap, so LinkAt can return the first that fits.
 */
#include "reports/text_links.h"

#include <QRegularExpression>

namespace quorv {

std::vector<TextLink> FindLinks(const QString& text) {
  static const QRegularExpression address(
      QStringLiteral(R"((?<![\w.+-])(?:https?://|mailto:)[^\s<>"'{}|\\^`\[\]]+)"),
      QRegularExpression::CaseInsensitiveOption);
  std::vector<TextLink> links;
  for (auto it = address.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString found = m.captured(0);
    // Punctuation that ends a sentence is not part of the address.
    while (!found.isEmpty() && QStringLiteral(".,;:!?)").contains(found.back())) found.chop(1);
    const int schemeEnd = static_cast<int>(found.indexOf(QLatin1Char(':'))) + 1;
    const QString rest = found.mid(schemeEnd);
    if (rest.isEmpty() || rest == QLatin1String("//")) continue;
    links.push_back({static_cast<int>(m.capturedStart(0)), static_cast<int>(found.size()), found});
  }
  return links;
}

const TextLink* LinkAt(const std::vector<TextLink>& links, int position) {
  for (const TextLink& link : links)
    if (position >= link.start && position < link.start + link.length) return &link;
  return nullptr;
}

}  // namespace quorv
