// The addresses in a text that the output text window shows as links and
// opens when clicked: web pages (http, https) and mail addresses (mailto).
// Addresses of any other kind stay plain text, so that a click in a report
// never starts a program or opens a local file.
#pragma once

#include <QString>
#include <vector>

namespace quorv {

struct TextLink {
  int start = 0;  // in the text, in UTF-16 units
  int length = 0;
  QString address;
};

std::vector<TextLink> FindLinks(const QString& text);

// The link of `links` that holds `position`, or null.
const TextLink* LinkAt(const std::vector<TextLink>& links, int position);

}  // namespace quorv
